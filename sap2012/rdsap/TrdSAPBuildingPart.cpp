#include "sap2012/rdsap/TrdSAPBuildingPart.h"

#include "sap2012/Sap2012Logging.h"
#include "sapmodel/tables/SapNumericTables.h"

#include <array>

namespace {

// Rows of the default wall thickness table (IntegerTable11x9, numbered from 1) by wall
// construction code: the row for walls insulated as built (insulation type 4), the row for the
// others, and the addition in mm (stone walls: the Scottish addition instead).
struct WallThicknessRow {
    int WallConstruction;
    int RowAsBuilt;
    int RowOther;
    int Addition;
    bool ScottishStoneAddition;
};

constexpr std::array<WallThicknessRow, 7> kWallThicknessRows = {{
    {1, 1, 2, 0, true},   // stone
    {2, 1, 2, 0, true},   // stone
    {3, 3, 4, 0, false},  // solid brick
    {4, 5, 5, 50, false}, // cavity
    {5, 6, 7, 0, false},
    {8, 10, 11, 0, false},
    {9, 8, 9, 0, false},
}};

constexpr int kInsulatedAsBuilt = 4;

// Column 0 to 8 of the table for an age band letter: A to I, bands J and K in column I.
int AgeBandColumn(QChar Band) {
    const char16_t c = Band.toUpper().unicode();
    if (c >= u'A' && c <= u'I')
        return c - u'A';
    if (c == u'J' || c == u'K')
        return 8;
    return -1;
}

} // namespace

int TrdSAPBuildingPart::getmmWallThickness(Countries CountryToUse) const {
    if (WallThicknessMeasured)
        return mmWallThickness;
    const int column = AgeBandColumn(ConstructionAgeBand);
    for (const WallThicknessRow& row : kWallThicknessRows) {
        if (row.WallConstruction != WallConstruction)
            continue;
        if (column < 0) {
            qCWarning(lcSap2012) << "rdSAP building part" << Identifier << "has age band"
                                 << QString(ConstructionAgeBand)
                                 << "outside A to K: wall thickness 0";
            return 0;
        }
        const int tableRow =
            WallInsulationType == kInsulatedAsBuilt ? row.RowAsBuilt : row.RowOther;
        int addition = row.Addition;
        if (row.ScottishStoneAddition && CountryToUse == Countries::id_Scotland)
            addition = column <= 1 ? 200 : 50;
        return IntegerTable11x9[static_cast<std::size_t>(tableRow - 1)]
                               [static_cast<std::size_t>(column)] +
               addition;
    }
    qCWarning(lcSap2012) << "rdSAP building part" << Identifier << "has wall construction"
                         << WallConstruction << "without a default thickness: wall thickness 0";
    return 0;
}
