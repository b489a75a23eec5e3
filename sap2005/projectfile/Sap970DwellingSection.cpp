/*
 * Reads and writes the SAP 9.70 section of a dwelling through one shared field description, so
 * both directions keep the same line order. Boiler and manufacturer travel as text lines: the
 * reader rebuilds the records from them after the other values are corrected, then compares them
 * with the product database; the writer turns the records back into lines.
 */
#include "sap2005/projectfile/Sap970DwellingSection.h"

#include "core/seams/UserInteraction.h"
#include "sap2005/projectfile/Sap970SectionFields.h"
#include "sapmodel/products/ProductDatabaseLists.h"
#include "uvalue/projectfile/ProjectFileReader.h"
#include "uvalue/projectfile/ProjectFileWriter.h"

namespace {

// What older program versions left, put right.
void Correct(TDwelling& d) {
    // Fuels after propane (3) are electricity at the standard tariff.
    if (static_cast<int>(d.InstWaterHeaterFuel) > 3)
        d.InstWaterHeaterFuel = InstHotWaterFuels::id_StdTarrifElecInstHotWaterFuel;
    if (d.HotWaterSource == HotWaterSources::id_HotWaterCPSU)
        d.TankHeater = HotWaterHeatings::id_BoilerFeedz;
    // Both minimums apply whatever the hot water source is, so a dwelling without a CPSU that
    // stored 0 and 0 ends with 85 and 270.
    if (d.CPSUOpTemp < 85)
        d.CPSUOpTemp = 85;
    if (d.CPSUCylSize < 270)
        d.CPSUCylSize = 270;
}

// Replaces the dwelling's boiler and manufacturer by the product database's records of the same
// index where those are newer, and says so naming the dwelling.
void RefreshBoilerRecords(TDwelling& d) {
    bool boilerReplaced = false;
    const ProductList<TBoiler>& boilers = gProductDatabase.GlobalBoilerList;
    for (int i = 0; i < boilers.count(); ++i) {
        const TBoiler* record = boilers.object(i);
        // Any difference in the "updated" text counts, not only a later one. The loop runs on
        // after a match, so a further record with this index is compared with the replacement.
        if (record->Index == d.Boiler->Index && record->Updated != d.Boiler->Updated) {
            d.Boiler = std::make_unique<TBoiler>(record->OriginalStr);
            boilerReplaced = true;
        }
    }
    if (boilerReplaced)
        ShowInformation(QStringLiteral("\"%1\" - the boiler details have changed since this file "
                                       "was created. The new details will be used. You should "
                                       "review the calculation results.")
                            .arg(d.BuildingDescription));

    bool makerReplaced = false;
    const auto& makers = gProductDatabase.GlobalBoilerMakerList;
    for (int i = 0; i < makers.count(); ++i) {
        const TBoilerMaker* record = makers.object(i);
        // Manufacturers are compared by their whole line.
        if (record->Index == d.BoilerMaker->Index &&
            record->OriginalStr != d.BoilerMaker->OriginalStr) {
            d.BoilerMaker = std::make_unique<TBoilerMaker>(record->OriginalStr);
            makerReplaced = true;
        }
    }
    if (makerReplaced)
        ShowInformation(QStringLiteral("\"%1\" - the boiler details have changed since this file "
                                       "was created. The new details will be used.")
                            .arg(d.BuildingDescription));
}

} // namespace

int TruncatedLocation(double Value) {
    // Not a number fails both range comparisons below and would reach the cast, which is undefined
    // for it.
    if (std::isnan(Value))
        return 0;
    const double truncated = std::trunc(Value);
    // Limits are applied before the cast because converting an out-of-range double to int is
    // undefined: 3e9 gives 2147483647, while -2.7 passes through and gives -2.
    if (truncated <= std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    if (truncated >= std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    return static_cast<int>(truncated);
}

bool ReadSap970DwellingSection(ProjectFileReader& File, TDwelling& Dwelling) {
    ProjectRecordReader io(File);
    Sap970SectionRecordLines records;
    TransferSap970Section(io, Dwelling, records);
    if (File.failed())
        return false;
    Correct(Dwelling);
    // Both records must exist before the refresh, which dereferences them without a null check.
    Dwelling.Boiler = std::make_unique<TBoiler>(records.Boiler);
    Dwelling.BoilerMaker = std::make_unique<TBoilerMaker>(records.BoilerMaker);
    // One empty line is enough to skip the refresh of both records.
    if (!records.Boiler.isEmpty() && !records.BoilerMaker.isEmpty())
        RefreshBoilerRecords(Dwelling);
    return true;
}

void WriteSap970DwellingSection(ProjectFileWriter& File, const TDwelling& Dwelling) {
    ProjectRecordWriter io(File);
    // A missing record becomes an empty text, so its place in the section is still filled.
    Sap970SectionRecordLines records{
        .Boiler = Dwelling.Boiler ? Dwelling.Boiler->OriginalStr.toString() : QString(),
        .BoilerMaker =
            Dwelling.BoilerMaker ? Dwelling.BoilerMaker->OriginalStr.toString() : QString(),
    };
    TransferSap970Section(io, Dwelling, records);
}
