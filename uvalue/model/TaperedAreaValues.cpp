/*
 * Turns a construction's tapered areas into the texts of the form's four grids and back. The way
 * back rebuilds the whole list from the texts, so a round trip groups the areas by type and rounds
 * each number to the decimals shown: a lambda of 0.0254 becomes "0.025" and returns as 0.025.
 */
#include "uvalue/model/TaperedAreaValues.h"

#include "core/Common.h"
#include "uvalue/model/TConstruction.h"
#include "uvalue/model/TLayer.h"

TaperedAreaValues TaperedAreaValuesOf(const TConstruction& Construction, const TLayer& Layer) {
    TaperedAreaValues values;
    values.Description = Layer.LayerName;
    values.Lambda = QString::asprintf("%0.3f", Layer.lambda);
    values.MinThickness = QString::asprintf("%0.1f", Layer.GetmmThickness());
    for (auto& grid : values.Grids)
        grid.resize(TaperedGridRows);
    // The next free row of each grid: areas of types 0, 3, 0 go to row 0 of grid 0, row 0 of grid
    // 3 and row 1 of grid 0.
    std::array<int, 4> filled{};
    for (int i = 0; i < Construction.TaperedAreas.count(); ++i) {
        const TTaperedArea* area = Construction.TaperedAreas.object(i);
        const int type = static_cast<int>(area->TaperType);
        // The range tests must come first, since type indexes filled.
        if (type < 0 || type >= 4 || filled[type] >= TaperedGridRows)
            continue;
        values.Grids[type][filled[type]++] = {area->TaperDescription,
                                              QString::asprintf("%0.1f", area->mmTaperThickness),
                                              QString::asprintf("%0.2f", area->TaperArea),
                                              QString::asprintf("%0.1f", area->mmTaperMinThickness),
                                              QString::asprintf("%0.3f", area->TaperLambda)};
    }
    return values;
}

void ApplyTaperedAreaValues(TConstruction& Construction, TLayer& Layer,
                            const TaperedAreaValues& Values) {
    Layer.ChangeName(Values.Description);
    Layer.SetmmThickness(LeadingReal(Values.MinThickness.trimmed()));
    Layer.lambda = LeadingReal(Values.Lambda.trimmed());
    Construction.TaperedAreas.clear();
    for (int type = 0; type < 4; ++type) {
        for (const TaperedGridRow& row : Values.Grids[type]) {
            // A minimum thickness or lambda alone does not keep a row, while a description alone
            // does, with its empty numbers read as 0.
            if (row[0].trimmed().isEmpty() && row[1].trimmed().isEmpty() &&
                row[2].trimmed().isEmpty())
                continue;
            TTaperedAreaInputs inputs;
            // The grid's index is the ordinal of its type, so grid 2 gives id_TriangThinAtApexz.
            inputs.TaperType = static_cast<TaperTypes>(type);
            inputs.TaperDescription = row[0].trimmed();
            inputs.mmTaperThickness = LeadingReal(row[1].trimmed());
            inputs.TaperArea = LeadingReal(row[2].trimmed());
            inputs.mmTaperMinThickness = LeadingReal(row[3].trimmed());
            inputs.TaperLambda = LeadingReal(row[4].trimmed());
            // Only the inputs are carried over; TaperUvalue and UA restart at 0 until the next
            // calculation.
            Construction.TaperedAreas.add(inputs.TaperDescription,
                                          std::make_unique<TTaperedArea>(inputs));
        }
    }
}
