/*
 * Lays out one sheet per construction and fills it with condensation results for each climate
 * zone. WriteCondensationSheets reads the zones once, adds a sheet and calls WriteConstruction,
 * which writes the layers and the source of the conditions and then one result row per zone. For
 * that row it makes a fresh copy of the construction, has CalculateForClimateZone overwrite the
 * copy's conditions and run the calculation, and reads the peaks from the copy's layers. Row
 * positions depend on the number of layers and on whether design data is listed.
 */
#include "app/commands/export/CondensationSheets.h"

#include "core/seams/XlsxSpreadsheetSink.h"
#include "core/text/NumberFormat.h"
#include "sapmodel/project/SharedResultTexts.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "uvalue/engine/Condensation.h"
#include "uvalue/engine/UvalueCalculation.h"
#include "uvalue/model/TConstruction.h"
#include "uvalue/model/TLayer.h"
#include "uvalue/products/EnvironmentalPresetRecord.h"
#include "uvalue/products/UvalueDatabase.h"

#include <vector>

namespace {

// Column letters from "A" (0) on.
void Put(XlsxSpreadsheetSink& Sink, int Column, int Row, const QString& Text) {
    Sink.setCellAt(Column, Row, Text);
}

// Text that is not a number counts as 0.
double Real(const QString& Text) {
    return Text.trimmed().toDouble();
}

// The climate zones of the environmental conditions, in list order.
std::vector<EnvironmentalPresetRecord> ClimateZones() {
    std::vector<EnvironmentalPresetRecord> zones;
    const StringList<>& list = gUvalueDatabase.EnvironmentalConditionsList;
    for (int i = 0; i < list.count(); ++i) {
        EnvironmentalPresetRecord record = EnvironmentalPresetRecord::Parse(list.key(i));
        if (record.name.section(QLatin1Char(' '), 0, 0).startsWith(QStringLiteral("~CZ")))
            zones.push_back(std::move(record));
    }
    return zones;
}

// Everything below the layers moves with their number. With 5 layers they fill rows 8 to 12, so l
// is 13 and "Internal" stands in row 15. Without design data p is 15, the results headings are in
// rows 18 to 20 and the zones start in row 21. With design data the months take rows 17 to 28, p
// becomes 29 and the zones start in row 35.
void WriteConstruction(XlsxSpreadsheetSink& Sink, const TConstruction& Construction,
                       const std::vector<EnvironmentalPresetRecord>& Zones) {
    Put(Sink, 0, 2, QStringLiteral("Name:"));
    Put(Sink, 1, 2, Construction.ConstructionName);
    Put(Sink, 0, 4, QStringLiteral("Construction"));
    const char* headings[] = {"Layer No.", "Description", "Thickness (mm)", "R (in / out)",
                              "Vapour R"};
    for (int c = 0; c < 5; ++c)
        Put(Sink, c, 5, QString::fromLatin1(headings[c]));
    const TLayerList& layers = Construction.ConstructionLayers;
    const int n = layers.count();
    for (int i = 0; i < n; ++i) {
        const TLayer& layer = *layers.object(i);
        const int row = 8 + i;
        Put(Sink, 0, row, QString::number(i + 1));
        Put(Sink, 1, row, layer.LayerName);
        Put(Sink, 2, row, layer.GetmmThicknessStr());
        Put(Sink, 3, row, LayerResistanceStr(&Construction, layer));
        Put(Sink, 4, row, layer.GetVpResTStr());
    }
    const int l = 8 + n;
    Put(Sink, 0, l + 1, QStringLiteral("Source of data"));
    Put(Sink, 0, l + 2, QStringLiteral("Internal"));
    int p = l + 2;
    if (Construction.UseInternalDesignData) {
        Put(Sink, 1, l + 2, QStringLiteral("From design data"));
        Put(Sink, 2, l + 3, QStringLiteral("Int T (\u00b0C)"));
        Put(Sink, 3, l + 3, QStringLiteral("Int RH (%)"));
        // The first twelve entries of IntConditions are the monthly temperatures, the next twelve
        // the relative humidities.
        for (int m = 0; m < 12; ++m) {
            Put(Sink, 1, l + 4 + m, ShortMonthName(m + 1));
            Put(Sink, 2, l + 4 + m, FormatFixed(Construction.IntConditions[m], 2));
            Put(Sink, 3, l + 4 + m, FormatFixed(Construction.IntConditions[12 + m], 2));
        }
        p = l + 16;
    } else {
        Put(Sink, 1, l + 2, QStringLiteral("From ISO 13788"));
    }
    Put(Sink, 0, p + 1, QStringLiteral("External"));
    Put(Sink, 1, p + 1, QStringLiteral("Database"));
    Put(Sink, 0, p + 3, QStringLiteral("Results"));
    Put(Sink, 2, p + 3, QStringLiteral("Interfaces with condensation predicted"));
    // The interfaces between inner layers k and k + 1 (layers counted from 0): k = 1 to n - 3.
    const char* resultHeadings[] = {"Worst month", "Gc (g/m\u00b2)", "Highest total",
                                    "Ma (g/m\u00b2)"};
    // Each interface takes four columns from column 2 on: k = 1 uses 2 to 5, k = 2 uses 6 to 9.
    // Five layers give these two interfaces; three layers or fewer give none, as the first and
    // last layers are left out.
    for (int k = 1; k <= n - 3; ++k) {
        const int first = 2 + 4 * (k - 1);
        // Both names go in with one arg call, so a "%2" inside the first name is not replaced by
        // the second.
        Put(Sink, first, p + 4,
            QStringLiteral("%1 / %2").arg(layers.object(k)->LayerName,
                                          layers.object(k + 1)->LayerName));
        for (int c = 0; c < 4; ++c)
            Put(Sink, first + c, p + 5, QString::fromUtf8(resultHeadings[c]));
    }
    Put(Sink, 1, p + 5, QStringLiteral("Zone"));
    int row = p + 6;
    for (const EnvironmentalPresetRecord& zone : Zones) {
        Put(Sink, 1, row,
            QString(zone.name).remove(0, zone.name.startsWith(QLatin1Char('~')) ? 1 : 0));
        // A new copy for each zone, because the calculation changes its argument; no zone starts
        // from the results of the one before. The assignment through the base class copies the
        // input fields only.
        TConstruction copy(Construction.ConstructionName, Construction.ConstructionDescription);
        copy.Clone(Construction);
        static_cast<TConstructionInputs&>(copy) = Construction;
        CalculateForClimateZone(copy, zone);
        // The column position must match the headings above. The second bound keeps the index
        // valid if the copy holds fewer layers than the original.
        for (int k = 1; k <= n - 3 && k < copy.ConstructionLayers.count(); ++k) {
            const TLayer& layer = *copy.ConstructionLayers.object(k);
            const int first = 2 + 4 * (k - 1);
            // Month 0 means that no peak was recorded; the cells then stay empty instead of
            // showing a zero.
            if (layer.PeakMonth > 0) {
                Put(Sink, first, row, ShortMonthName(layer.PeakMonth));
                Put(Sink, first + 1, row, FormatFixed(layer.PeakBuildup, 5));
            }
            if (layer.CumlativePeakMonth > 0) {
                Put(Sink, first + 2, row, ShortMonthName(layer.CumlativePeakMonth));
                Put(Sink, first + 3, row, FormatFixed(layer.CumlativePeakBuildup, 5));
            }
        }
        // Moves on even when the zone gave no figures, so its name keeps a row of its own.
        ++row;
    }
}

} // namespace

QString ShortMonthName(int Month) {
    static const char* const names[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    return Month >= 1 && Month <= 12 ? QString::fromLatin1(names[Month - 1]) : QString();
}

// Old conditions are cleared first and the calculation comes last, after the conditions it works
// from. The zone holds its values as text, two runs of twelve months, and the same order is kept
// in ExtConditions. The first run is also kept apart as the temperatures from which
// MonthlyInternalConditions derives the indoor values.
void CalculateForClimateZone(TConstruction& Copy, const EnvironmentalPresetRecord& Zone) {
    Copy.ExtConditions = {};
    Copy.IntConditions = {};
    Copy.EnvironmentalOccupancy = 1;
    MonthlyReals temperatures{};
    for (int m = 0; m < 12; ++m) {
        temperatures[m] = Real(Zone.values[m]);
        Copy.ExtConditions[m] = temperatures[m];
        Copy.ExtConditions[12 + m] = Real(Zone.values[12 + m]);
    }
    Copy.EnvironmentalClimat = Zone.climate.trimmed().toInt();
    if (Copy.CalcIntBasedOnExt)
        MonthlyInternalConditions(Copy.IntConditions, temperatures, Copy.EnvironmentalOccupancy);
    CalculateUvalue(Copy, false);
}

QString WriteCondensationSheets(XlsxSpreadsheetSink& Sink, const TUvalueAndSAPProject& Project) {
    const std::vector<EnvironmentalPresetRecord> zones = ClimateZones();
    for (int i = 0; i < Project.UvalueObjectsList.count(); ++i) {
        const TConstruction& construction = *Project.UvalueObjectsList.object(i);
        // The new sheet must exist before its cells are written. A refused name ends the export
        // here, with the earlier sheets already in Sink.
        if (!Sink.addSheet(construction.ConstructionName))
            return Sink.errorString();
        WriteConstruction(Sink, construction, zones);
    }
    return {};
}
