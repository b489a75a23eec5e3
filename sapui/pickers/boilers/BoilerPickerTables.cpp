/*
 * Turns boiler and heat pump records into grid text: for each table a list of headings and a
 * function that makes the matching row of cells. A picker maps its table key to a layout, takes
 * the headings of that layout, then asks for one row per record; headings and cells are tied by
 * position alone. Beside this, fuel names and ids are translated into the fuel codes of the
 * product database, and records are found by index and table. Apart from the lookups in
 * gProductDatabase, results depend on the arguments and on constant tables.
 */
#include "sapui/pickers/boilers/BoilerPickerTables.h"

#include "sapmodel/lookups/SapFuelLookups.h"
#include "sapmodel/lookups/SapFuelSearches.h"
#include "sapmodel/products/Boiler2009Record.h"
#include "sapmodel/products/BoilerRecord.h"
#include "sapmodel/products/HeatPumpRecord.h"
#include "sapmodel/products/PcdbTableKeys.h"
#include "sapmodel/products/ProductDatabaseLists.h"
#include "sapmodel/tables/SapTableLookup.h"
#include "sapmodel/texts/SapProductCodeNames.h"
#include "sapui/pickers/ProductPicker.h"

#include <array>

namespace {

// ---- Cells ----

template <std::size_t N> QString Coded(const std::array<QStringView, N>& Names, int Code) {
    // Codes are shifted by one: -1 asks for entry 0, 0 for entry 1, and so on. A code outside the
    // array gives an empty text, so an unknown code shows as a blank cell. Names that are indexed
    // by the code itself must go through TableEntry directly.
    return TableEntry(Names, Code + 1, QStringView()).toString();
}

QString Percent(double Value, int Decimals) {
    return GridReal(Value, Decimals) + QLatin1Char('%');
}

QString Kilowatts(double Value) {
    return GridReal(Value, 2) + QStringLiteral("kW");
}

// "n/a" for the store figures the database gives as -1.
QString StoreFigure(double Value) {
    return Value == -1 ? QStringLiteral("n/a") : GridReal(Value, 1);
}

// "n/a" for a fanned flue not given (a negative code).
QString FannedFlue(int Code) {
    // The negative test has to come before Coded, which would turn -1 into the first entry of
    // YesNoNames.
    return Code < 0 ? QStringLiteral("n/a") : Coded(YesNoNames, Code);
}

// The code is text, and toInt returns 0 when it fails. Without the number flag, a blank or
// unreadable code would be shown as "normal"; with it, such a code gives an empty cell, as does a
// number other than 0 and 1.
QString SubsidiaryType(const QString& Code) {
    bool number = false;
    const int code = Code.toInt(&number);
    if (number && code == 0)
        return QStringLiteral("normal");
    if (number && code == 1)
        return QStringLiteral("with integral PFGHRD");
    return {};
}

// ---- Fuel codes ----

struct FuelCodeRange {
    // Both ends belong to the range, so a single fuel is written with first equal to last.
    int first, last, code;
};

// The first range that contains the id wins, so the ranges of a table should not overlap. An id
// that falls in a gap gives -1, which OneCode turns into an empty list.
template <std::size_t N> int CodeOfFuel(const std::array<FuelCodeRange, N>& Ranges, int V98FuelID) {
    for (const FuelCodeRange& r : Ranges)
        if (V98FuelID >= r.first && V98FuelID <= r.last)
            return r.code;
    return -1;
}

// Several ids can share one code: 3, 4 and 5 all give 2, and 21 to 26 all give 39. The ids 17 and
// 20 are in no range and give -1.
constexpr std::array<FuelCodeRange, 16> kPcdb2009FuelCodes = {{{1, 2, 1},
                                                               {3, 5, 2},
                                                               {6, 6, 4},
                                                               {7, 7, 71},
                                                               {8, 8, 72},
                                                               {9, 9, 73},
                                                               {10, 10, 74},
                                                               {11, 11, 75},
                                                               {12, 12, 76},
                                                               {13, 13, 11},
                                                               {14, 14, 14},
                                                               {15, 15, 12},
                                                               {16, 16, 20},
                                                               {18, 18, 23},
                                                               {19, 19, 21},
                                                               {21, 26, 39}}};

// Narrower than the 2009 table: ids 2, 5, 7 to 12 and everything from 20 up give -1 here, though
// the 2009 table has codes for most of them. An id must therefore be looked up in the table of its
// own generation.
constexpr std::array<FuelCodeRange, 9> kPcdb2005FuelCodes = {{{1, 1, 1},
                                                              {3, 4, 2},
                                                              {6, 6, 4},
                                                              {13, 13, 11},
                                                              {14, 14, 14},
                                                              {15, 15, 12},
                                                              {16, 16, 20},
                                                              {18, 18, 23},
                                                              {19, 19, 21}}};

// SAP 9.70 fuel codes 1 to 4 (mains gas, the two LPG fuels, heating oil) by database code.
constexpr std::array<int, 4> kSap970FuelCodes = {1, 2, 2, 3};

// A negative code means that nothing was found and becomes an empty list. BoilerPicker::FuelListed
// finds no match in an empty list, whereas a list holding -1 would be a code to compare with.
std::vector<int> OneCode(int Code) {
    return Code < 0 ? std::vector<int>{} : std::vector<int>{Code};
}

// ---- Headings ----

QStringList Texts(std::initializer_list<const char*> Words) {
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(Words.size()));
    for (const char* word : Words)
        texts << QString::fromUtf8(word);
    return texts;
}

// Runs of headings that the boiler tables of both files share.
const QStringList kCondensingToClass =
    Texts({"Condensing", "Flue", "Fanned Flue", "Lower Power", "Upper Power", "Efficiency Band",
           "Efficiency Class"});
const QStringList kCategoryToStoreVolume =
    Texts({"Efficiency Category", "Test Gas for LPG", "SAP Equation Used", "Ignition",
           "Burner Control", "Electrical Power, Fired", "Electrical Power, not Fired", "Store Type",
           "Store Loss in Test", "Separate Store", "Store Volume"});

// Other layouts cut this row by position: "Brand" is at 3, "ID" at 6, "Fuel" at 10 and
// "Manufacturer id" last, at 40. Inserting or moving a heading among the first eleven changes the
// solid fuel, range cooker and micro-CHP headings as well. The list is made on the first call,
// after the constants above it exist.
const QStringList& Sap2005BoilerHeadingRow() {
    static const QStringList headings =
        Texts({"Ref.", "Manufacturer", "Original Manufacturer", "Brand", "Model", "Qualifier", "ID",
               "SAP Efficiency", "1st Year Made", "Final Year Made", "Fuel", "Mounting", "Exposure",
               "Type"})
        << kCondensingToClass << kCategoryToStoreVolume
        << Texts({"Store Insulation Thickness", "Store Insulation Type", "Store Temperature",
                  "Store Heat Loss", "\"Keep-hot\" Facility", "\"Keep-hot\" Timer",
                  "\"Keep-hot\" Electric Heater", "DB Entry Date", "Manufacturer id"});
    return headings;
}

// The solid fuel boilers' test headings, shared by both files' tables.
const QStringList kSolidFuelTests =
    Texts({"Measured fuel in @ full power", "Measured heat to water @ full power",
           "Measured heat to room @ full power", "Measured fuel in @ part power",
           "Measured heat to water @ part power", "Measured heat to room @ part power",
           "Ple test method", "Burner Control", "Electrical Power, Fired",
           "Electrical Power, not Fired", "Additional ventilation rate", "DB Entry Date"});

// The range cookers' run from the category to the entry date, shared by both files' tables.
const QStringList kCookerTail = Texts(
    {"Efficiency Category", "Test Gas for LPG", "SAP Equation Used", "Ignition", "Burner Control",
     "Electrical Power, Fired", "Electrical Power, not Fired", "DB Entry Date"});

// The cells of those runs.
QStringList SolidFuelTestCells(const TBoiler2005& B) {
    // Twelve cells in the order of kSolidFuelTests, from the fuel input at full power to the entry
    // date. Both SolidFuelRow and Sap2005BoilerRow end with them, so a change here has to fit
    // both.
    return {GridReal(B.FuelInAtFullPower, 3),
            GridReal(B.HeatToWaterAtFullPower, 3),
            GridReal(B.HeatToRoomAtFullPower, 3),
            GridReal(B.FuelInAtPartPower, 3),
            GridReal(B.HeatToWaterAtPartPower, 3),
            GridReal(B.HeatToRoomAtPartPower, 3),
            GridInt(B.PLETestMethod),
            Coded(BurnerControlNames, B.Burner),
            GridReal(B.Elect1, 1),
            GridReal(B.Elect2, 1),
            GridReal(B.AdditionalVentilationRate, 2),
            B.Updated};
}

// Eight cells in the order of kCookerTail. They begin with the efficiency category, so a row that
// ends with them must not add the category itself, unlike the solid fuel rows, which add it before
// their test cells.
QStringList CookerTailCells(const TBoiler2005& B) {
    return {Coded(EfficiencyCategoryNames, B.Category),
            Coded(GasKindNames, B.TestGasForLPG),
            GridReal(B.Equation, 1),
            GridInt(B.Ignition),
            Coded(BurnerControlNames, B.Burner),
            GridReal(B.Elect1, 1),
            GridReal(B.Elect2, 1),
            B.Updated};
}

// Reference, maker's reference, maker, brand, model and qualifier: the cells every table of
// the SAP 2009/2012 picker begins with.
QStringList Start2009(const TBoiler2005& B) {
    return {GridInt(B.Index), GridInt(B.ManuRef), B.Manu, B.Brand, B.Model, B.Quaifier};
}

// The headings of the six cells of Start2009. The heat pump and storage heater layouts don't use
// them, because they put the entry date between brand and model.
const QStringList kStart2009 =
    Texts({"Ref.", "Manufacturer id", "Manufacturer", "Brand", "Model", "Qualifier"});

// ---- SAP 2009/2012 rows ----

QStringList BoilerRow(const TBoiler2009& B) {
    // Gives 51 cells, as many as the boiler headings: 6 from Start2009, 12 up to the subsidiary
    // type index, 7 up to the class, 11 up to the store volume and 15 after it. The separate hot
    // water tests are looked up at the code itself, without the shift that Coded makes, so code 0
    // takes entry 0 there. The last two cells are blank and keep the row as long as its headings.
    return Start2009(B)
           << B.ID << Percent(B.SAPWinterSeasonalEfficiency, 1)
           << Percent(B.SAPSummerSeasonalEfficiency, 1) << B.Firstyear << B.Lastyear
           << FuelNameByTable191Fuel(B.Fuel) << Coded(MountingNames, B.Mounting)
           << Coded(LocationNames, B.Exposure) << Coded(BoilerTypeNames, B.Maintype)
           << SubsidiaryType(B.SubsiduaryType) << B.SubsiduaryTypeTable << B.SubsiduaryTypeIndex
           << Coded(YesNoNames, B.Condensing) << Coded(FlueTypeNames, B.FlueType)
           << FannedFlue(B.FanAssist) << Kilowatts(B.OutputLo) << Kilowatts(B.OutputHi) << B.Band
           << B.BoilerClass << Coded(EfficiencyCategoryNames, B.Category)
           << Coded(GasKindNames, B.TestGasForLPG) << GridReal(B.Equation, 0) << GridInt(B.Ignition)
           << Coded(BurnerControlNames, B.Burner) << GridReal(B.Elect1, 1) << GridReal(B.Elect2, 1)
           << Coded(StoreTypeNames, B.StoreType) << Coded(StoreInTestNames, B.LossInTest)
           << Coded(YesNoNames, B.SepStore) << GridReal(B.StoreVol, 3)
           << GridReal(B.StoreSolarVol, 3) << GridReal(B.InsThick, 1)
           << Coded(StoreInsulationNames, B.InsType) << StoreFigure(B.Temp)
           << StoreFigure(B.StoreLoss)
           << TableEntry(TestScheduleNames, B.SeparateDHWTests, QStringView()).toString()
           << GridReal(B.RejectedEnergy_R1_inHWTest1, 3) << GridReal(B.StorageLossFactor_F1, 3)
           << GridReal(B.RejectedEnergy_R2_inHWTest2, 3) << GridReal(B.StorageLossFactorF2, 3)
           << GridReal(B.StorageLossFactorF3, 3) << Coded(KeepHotNames, B.KeepHot)
           << Coded(YesNoNames, B.khTimer + 1) << QString() << QString();
}

// 33 cells: 6 at the start, 15 of its own and the 12 shared test cells. The efficiency comes from
// getEfficiencyz, not from the winter and summer fields that BoilerRow prints. The entry date is
// the last of the test cells, so it is not added here.
QStringList SolidFuelRow(const TBoiler2009& B) {
    return Start2009(B) << B.ID << Percent(B.getEfficiencyz(), 1) << B.Firstyear << B.Lastyear
                        << FuelNameByTable191Fuel(B.Fuel) << Coded(BoilerTypeNames, B.Maintype)
                        << Coded(FlueTypeNames, B.FlueType) << FannedFlue(B.FanAssist)
                        << GridInt(B.FuelFeed) << Kilowatts(B.OutputLo) << Kilowatts(B.OutputHi)
                        << Kilowatts(B.BoilerPowerAtMinBurnRate) << B.Band << B.BoilerClass
                        << Coded(EfficiencyCategoryNames, B.Category) << SolidFuelTestCells(B);
}

// 34 cells: 6 at the start, 20 of its own and the 8 of CookerTailCells. The first efficiency is
// the record's getSpaceEfficiency for winter, under the heading "SAP Efficiency"; the
// SAPWinterSeasonalEfficiency field has a column of its own further on, so the two should not be
// merged.
QStringList RangeCookerRow(const TBoiler2009& B) {
    return Start2009(B) << B.ID << Percent(B.getSpaceEfficiency(Seasons::id_Winter), 1)
                        << B.Firstyear << B.Lastyear << FuelNameByTable191Fuel(B.Fuel)
                        << Coded(BoilerTypeNames, B.Maintype) << Coded(YesNoNames, B.Condensing)
                        << Coded(FlueTypeNames, B.FlueType) << FannedFlue(B.FanAssist)
                        << Kilowatts(B.OutputLo) << Kilowatts(B.OutputHi)
                        << Kilowatts(B.CaseLossAtFullOutput) << Kilowatts(B.FullOutputPower)
                        << B.Band << B.BoilerClass << Percent(B.AnnualSeasonalEfficiency, 1)
                        << Percent(B.SAPWinterSeasonalEfficiency, 1)
                        << Percent(B.SAPSummerSeasonalEfficiency, 1)
                        << Percent(B.WaterHeatingEfficiency, 1)
                        << Percent(B.SAP2005SeasonalEfficiency, 1) << CookerTailCells(B);
}

// 21 cells. The blank one after the fuel stands under "Type" and keeps the condensing and flue
// cells beneath their own headings; dropping it would move everything after it one column to the
// left. No efficiency is shown in this layout.
QStringList MicroChpRow(const TBoiler2009& B) {
    return Start2009(B) << B.ID << B.Firstyear << B.Lastyear << FuelNameByTable191Fuel(B.Fuel)
                        << QString() << Coded(YesNoNames, B.Condensing)
                        << Coded(FlueTypeNames, B.FlueType)
                        << GridReal(B.CogenPackagePowerBottom, 3)
                        << GridReal(B.CogenPackagePowerTop, 3) << B.Band << B.BoilerClass
                        << GridInt(B.CogenDHWService) << GridInt(B.CogenSeperateDHWStore)
                        << GridInt(B.CogenSeperateCirculator) << B.Updated;
}

// 31 cells, 25 of them after the common start. This layout has no "ID" column, so the efficiency
// follows the qualifier directly, and only the upper output is shown. As in BoilerRow, the hot
// water tests are looked up without the shift of Coded.
QStringList WarmAirRow(const TBoiler2009& B) {
    return Start2009(B)
           << Percent(B.SAPWinterSeasonalEfficiency, 1) << B.Firstyear << B.Lastyear
           << FuelNameByTable191Fuel(B.Fuel) << Coded(MountingNames, B.Mounting)
           << Coded(YesNoNames, B.Condensing) << Coded(FlueTypeNames, B.FlueType)
           << FannedFlue(B.FanAssist) << GridInt(B.WA_FanPosition) << GridInt(B.WA_FlowDirection)
           << Kilowatts(B.OutputHi) << B.BoilerClass << GridInt(B.WA_IntegralWarmAirDistributionFan)
           << GridReal(B.WA_SpecificFanPower, 3) << GridInt(B.WA_WaterPump)
           << GridReal(B.WA_PumpElectrcity, 3) << GridInt(B.WA_HotWaterService)
           << GridReal(B.WA_StoreLossFactor, 3) << Percent(B.WA_WaterHeatingEff, 1)
           << TableEntry(TestScheduleNames, B.SeparateDHWTests, QStringView()).toString()
           << GridReal(B.RejectedEnergy_R1_inHWTest1, 3) << GridReal(B.StorageLossFactor_F1, 3)
           << GridReal(B.StorageLossFactorF2, 3) << GridReal(B.RejectedEnergy_R2_inHWTest2, 3)
           << B.Updated;
}

// 14 cells, written out in full because the entry date comes fifth, before the model, so Start2009
// does not fit. High heat retention reads "Yes" for 1 and "No" for every other value, a negative
// one included.
QStringList StorageHeaterRow(const TBoiler2009& B) {
    return {GridInt(B.Index),
            GridInt(B.ManuRef),
            B.Manu,
            B.Brand,
            B.Updated,
            B.Model,
            B.Quaifier,
            B.Firstyear,
            B.Lastyear,
            GridReal(B.StorageHeaters_StorageCapacity, 2),
            GridReal(B.StorageHeaters_OutputPower, 2),
            GridReal(B.StorageHeaters_BoostOutput, 2),
            GridReal(B.StorageHeaters_HeatRetention, 0),
            B.StorageHeaters_HighHeatRetention == 1 ? QStringLiteral("Yes") : QStringLiteral("No")};
}

// The plant size ratio columns of a heat pump: seven ratios, four figures each.
constexpr int kHeatPumpPlantSizeCells = 28;

} // namespace

// ---- Fuel codes ----

std::vector<int> Sap970DatabaseFuelCodes(const QString& FuelName) {
    // The fuel codes start at 1 and the array at 0, hence the minus one: code 3 reads entry 2,
    // which is 2, and the result is the list {2}. A code outside 1 to 4 takes the fallback -1 and
    // gives an empty list.
    const int code = FuelCodeFromNameV97(FuelName, false);
    return OneCode(TableEntry(kSap970FuelCodes, code - 1, -1));
}

// Goes from name to fuel id, from the id to its record, and from the record's V98FuelID to the
// database code. A V98FuelID of 4, for example, falls in the range 3 to 4 and gives {2}; one in no
// range gives an empty list.
std::vector<int> Sap2005DatabaseFuelCodes(const QString& FuelName) {
    const V98FuelsRecord& row = FuelRecordByFuelID(FuelIDFromName(FuelName, false));
    return OneCode(CodeOfFuel(kPcdb2005FuelCodes, static_cast<int>(row.V98FuelID)));
}

// Returns the bare code, -1 when the fuel has none, where the two functions above return a list.
// FuelListed rejects -1, so the result can be compared with a list without a check first.
int PcdbFuelCodeOfFuel(int V98FuelID) {
    return CodeOfFuel(kPcdb2009FuelCodes, V98FuelID);
}

// ---- SAP 9.70 ----

const QStringList& Sap970BoilerHeadings() {
    static const QStringList headings = [] {
        QStringList h = Sap2005BoilerHeadingRow();
        // The end goes first, but the two removals don't disturb each other: 41 headings become
        // 39, and index 3 is still "Brand" after the last one is gone. The list h is a copy, so
        // the SAP 2005 row keeps both columns.
        h.removeLast(); // "Manufacturer id"
        h.removeAt(3);  // "Brand"
        return h;
    }();
    return headings;
}

// 39 cells for the 39 headings of Sap970BoilerHeadings. The maker is passed in as text, while the
// record's own Manu goes under "Original Manufacturer". The fan is looked up through Coded
// directly, so a negative code is not turned into "n/a" as it is in the later tables.
QStringList Sap970BoilerRow(const TBoiler& B, const QString& Maker) {
    return {GridInt(B.Index),
            Maker,
            B.Manu,
            B.Model,
            B.Quaifier,
            B.ID,
            Percent(B.Efficiency, 2),
            B.Firstyear,
            B.Lastyear,
            Coded(BoilerFuelCodeNames, B.Fuel),
            Coded(MountingNames, B.Mounting),
            Coded(LocationNames, B.Exposure),
            Coded(BoilerTypeNames, B.Maintype),
            Coded(YesNoNames, B.Condensing),
            Coded(FlueTypeNames, B.FlueType),
            Coded(YesNoNames, B.FanAssist),
            Kilowatts(B.OutputLo),
            Kilowatts(B.OutputHi),
            B.Band,
            B.BoilerClass,
            Coded(EfficiencyCategoryNames, B.Category),
            Coded(GasKindNames, B.TestGas),
            GridReal(B.Equation, 1),
            GridInt(B.Ignition),
            Coded(BurnerControlNames, B.Burner),
            GridReal(B.Elect1, 1),
            GridReal(B.Elect2, 1),
            Coded(StoreTypeNames, B.StoreType),
            Coded(StoreInTestNames, B.LossInTest),
            Coded(YesNoNames, B.SepStore),
            GridReal(B.StoreVol, 3),
            GridReal(B.InsThick, 1),
            Coded(StoreInsulationNames, B.InsType),
            StoreFigure(B.Temp),
            StoreFigure(B.StoreLoss),
            Coded(KeepHotNames, B.KeepHot),
            Coded(YesNoNames, B.khTimer),
            GridReal(B.khPower, 1),
            B.Updated};
}

// ---- SAP 2005 ----

QStringList Sap2005BoilerHeadings(const QString& Key) {
    // Held by reference, but mid returns a new list, so the appending below never reaches the
    // shared row.
    const QStringList& boiler = Sap2005BoilerHeadingRow();
    if (Key == PcdbTable::T103_206)
        return boiler;
    // The first 11 headings, "Ref." to "Fuel", are common to the boiler, solid fuel and range
    // cooker tables. Mounting and exposure, which follow them in the boiler table, are left out
    // here.
    if (Key == PcdbTable::T121_221)
        return boiler.mid(0, 11) << Texts({"Type", "Flue", "Fanned Flue", "Lower Power",
                                           "Upper Power", "Power @ min burn rate",
                                           "Efficiency Band", "Efficiency Class",
                                           "Efficiency Category"})
                                 << kSolidFuelTests;
    if (Key == PcdbTable::T131_231)
        return boiler.mid(0, 11) << Texts({"Type", "Condensing", "Flue", "Fanned Flue",
                                           "Lower Power", "Upper Power", "Case loss @ full output",
                                           "Full output power", "Efficiency Band",
                                           "Efficiency Class"})
                                 << kCookerTail;
    // Cut after "ID", at 7 instead of 11, because this table has no efficiency column and the
    // years and the fuel follow the ID directly.
    if (Key == PcdbTable::T141_241)
        return boiler.mid(0, 7) << Texts(
                   {"1st Year Made", "Final Year Made", "Fuel", "Type", "Condensing", "Flue",
                    "Cogen package power (bottom of range)", "Cogen package power (top of range)",
                    "Efficiency Band", "Efficiency Class", "DHW service", "Separate DHW store",
                    "Separate circulator", "DB Entry Date"});
    // A key of no SAP 2005 table gives no headings at all, whereas Sap2005BoilerRow gives such a
    // record the boiler layout.
    return {};
}

// The layout follows the record's own TableStr, while the headings follow the key given to
// Sap2005BoilerHeadings. The two agree as long as the records shown are those of that key's table.
QStringList Sap2005BoilerRow(const TBoiler2005& B) {
    const QString fuel = Coded(BoilerFuelCodeNames2005, B.Fuel);
    // The second cell, under "Manufacturer", is left blank because the record's Manu belongs to
    // "Original Manufacturer". The maker's reference added at the end of the row is what ties the
    // record to its manufacturer.
    QStringList row = {GridInt(B.Index), QString(), B.Manu, B.Brand, B.Model, B.Quaifier, B.ID};
    if (B.TableStr == PcdbTable::T141_241) {
        row << B.Firstyear << B.Lastyear << fuel << QString() << Coded(YesNoNames, B.Condensing)
            << Coded(FlueTypeNames, B.FlueType) << GridReal(B.CogenPackagePowerBottom, 3)
            << GridReal(B.CogenPackagePowerTop, 3) << B.Band << B.BoilerClass
            << GridInt(B.CogenDHWService) << GridInt(B.CogenSeperateDHWStore)
            << GridInt(B.CogenSeperateCirculator);
    } else {
        // These four cells complete the 11 that the remaining tables share, matching the cut made
        // at 11 in Sap2005BoilerHeadings.
        row << Percent(B.getEfficiencyz(), 2) << B.Firstyear << B.Lastyear << fuel;
        if (B.TableStr == PcdbTable::T121_221)
            row << Coded(BoilerTypeNames, B.Maintype) << Coded(FlueTypeNames, B.FlueType)
                << FannedFlue(B.FanAssist) << Kilowatts(B.OutputLo) << Kilowatts(B.OutputHi)
                << Kilowatts(B.BoilerPowerAtMinBurnRate) << B.Band << B.BoilerClass
                << Coded(EfficiencyCategoryNames, B.Category) << SolidFuelTestCells(B);
        else if (B.TableStr == PcdbTable::T131_231)
            row << Coded(BoilerTypeNames, B.Maintype) << Coded(YesNoNames, B.Condensing)
                << Coded(FlueTypeNames, B.FlueType) << FannedFlue(B.FanAssist)
                << Kilowatts(B.OutputLo) << Kilowatts(B.OutputHi)
                << Kilowatts(B.CaseLossAtFullOutput) << Kilowatts(B.FullOutputPower) << B.Band
                << B.BoilerClass << CookerTailCells(B);
        else
            row << Coded(MountingNames, B.Mounting) << Coded(LocationNames, B.Exposure)
                << Coded(BoilerTypeNames, B.Maintype) << Coded(YesNoNames, B.Condensing)
                << Coded(FlueTypeNames, B.FlueType) << FannedFlue(B.FanAssist)
                << Kilowatts(B.OutputLo) << Kilowatts(B.OutputHi) << B.Band << B.BoilerClass
                << Coded(EfficiencyCategoryNames, B.Category)
                << Coded(GasKindNames, B.TestGasForLPG) << GridReal(B.Equation, 1)
                << GridInt(B.Ignition) << Coded(BurnerControlNames, B.Burner)
                << GridReal(B.Elect1, 1) << GridReal(B.Elect2, 1)
                << Coded(StoreTypeNames, B.StoreType) << Coded(StoreInTestNames, B.LossInTest)
                << Coded(YesNoNames, B.SepStore) << GridReal(B.StoreVol, 3)
                << GridReal(B.InsThick, 1) << Coded(StoreInsulationNames, B.InsType)
                << StoreFigure(B.Temp) << StoreFigure(B.StoreLoss) << Coded(KeepHotNames, B.KeepHot)
                << Coded(YesNoNames, B.khTimer) << GridReal(B.khPower, 1) << B.Updated;
    }
    // The rows have different lengths at this point: 20 cells for T141_241, 29 for T131_231, 32
    // for T121_221 and 40 for the rest. Filling up with blanks puts the maker's reference in the
    // same column for each table, so one column number can read it, provided no row has outgrown
    // kSap2005MakerColumn.
    while (row.size() < kSap2005MakerColumn)
        row << QString();
    // In the tables with fewer columns this cell lies beyond the last heading; only the boiler
    // table has "Manufacturer id" above it.
    row << GridInt(B.ManuRef);
    return row;
}

// ---- SAP 2009/2012 ----

Boiler2009Grid Boiler2009GridOfKey(const QString& Key) {
    using namespace PcdbTable;
    // Two keys can share a layout, as the tables of the two database files do for boilers, solid
    // fuel, heat pumps, range cookers and micro-CHP; T104_208 and T105_210 both give Boiler. A new
    // table needs an entry here, or its key ends as None.
    struct Layout {
        QLatin1String key;
        Boiler2009Grid grid;
    };
    static constexpr Layout kLayouts[] = {
        {T104_208, Boiler2009Grid::Boiler},        {T105_210, Boiler2009Grid::Boiler},
        {T121_227, Boiler2009Grid::SolidFuel},     {T122_224, Boiler2009Grid::SolidFuel},
        {T361_462, Boiler2009Grid::HeatPump},      {T362_464, Boiler2009Grid::HeatPump},
        {T131_232, Boiler2009Grid::RangeCooker},   {T131_233, Boiler2009Grid::RangeCooker},
        {T142_242, Boiler2009Grid::MicroChp},      {T143_243, Boiler2009Grid::MicroChp},
        {T391_491, Boiler2009Grid::StorageHeater}, {T381_481, Boiler2009Grid::WarmAir}};
    for (const Layout& layout : kLayouts)
        if (Key == layout.key)
            return layout.grid;
    // None is not an error to the functions below: Boiler2009Headings and Boiler2009Row both treat
    // it as the boiler layout.
    return Boiler2009Grid::None;
}

// The lists are made on the first call, all of them whatever Grid is, and kept until the program
// ends, so the returned reference stays valid. Each starts from a copy of kStart2009 or from a
// list of its own, which leaves the shared runs unchanged. The order of every list must match the
// row function of the same layout.
const QStringList& Boiler2009Headings(Boiler2009Grid Grid) {
    static const QStringList boiler =
        QStringList(kStart2009)
        << Texts({"ID", "SAP winter seasonal efficiency", "SAP summer seasonal efficiency",
                  "1st Year Made", "Final Year Made", "Fuel", "Mounting", "Exposure", "Type",
                  "Subsidiary type", "Subsidiary type table", "Subsidiary type index"})
        << kCondensingToClass << kCategoryToStoreVolume
        << Texts({"Store solar volume", "Store Insulation Thickness", "Store Insulation Type",
                  "Store Temperature", "Store Heat Loss", "Separate DHW tests",
                  "Rejected energy r1 in HW test 1", "Storage loss factor F1",
                  "Rejected energy r2 in HW test 2", "Storage loss factor F2",
                  "Storage loss factor F3", "\"Keep-hot\" Facility", "\"Keep-hot\" Timer",
                  "\"Keep-hot\" Electric Heater", "DB Entry Date"});
    static const QStringList solidFuel =
        QStringList(kStart2009) << Texts({"ID", "SAP Efficiency", "1st Year Made",
                                          "Final Year Made", "Fuel", "Type", "Flue", "Fanned Flue",
                                          "Fuel feed", "Lower Power", "Upper Power",
                                          "Power @ min burn rate", "Efficiency Band",
                                          "Efficiency Class", "Efficiency Category"})
                                << kSolidFuelTests;
    static const QStringList rangeCooker = QStringList(kStart2009)
                                           << Texts({"ID",
                                                     "SAP Efficiency",
                                                     "1st Year Made",
                                                     "Final Year Made",
                                                     "Fuel",
                                                     "Type",
                                                     "Condensing",
                                                     "Flue",
                                                     "Fanned Flue",
                                                     "Lower Power",
                                                     "Upper Power",
                                                     "Case loss @ full output",
                                                     "Full output power",
                                                     "Efficiency Band",
                                                     "Efficiency Class",
                                                     "Annual Seasonal Efficiency",
                                                     "SAP Winter Seasonal Efficiency",
                                                     "SAP Summer Seasonal Efficiency",
                                                     "Water Heating Efficiency",
                                                     "SAP 2005 Seasonal Efficiency"})
                                           << kCookerTail;
    static const QStringList microChp =
        QStringList(kStart2009) << Texts(
            {"ID", "1st Year Made", "Final Year Made", "Fuel", "Type", "Condensing", "Flue",
             "Cogen package power (bottom of range)", "Cogen package power (top of range)",
             "Efficiency Band", "Efficiency Class", "DHW service", "Separate DHW store",
             "Separate circulator", "DB Entry Date"});
    static const QStringList warmAir = QStringList(kStart2009)
                                       << Texts({"Seasonal heating efficiency",
                                                 "1st Year Made",
                                                 "Final Year Made",
                                                 "Fuel",
                                                 "Mounting",
                                                 "Condensing",
                                                 "Flue",
                                                 "Fanned Flue",
                                                 "Fan position",
                                                 "Flow direction",
                                                 "Output power (top of range)",
                                                 "Efficiency Class",
                                                 "Integral warm air distribution fan",
                                                 "Specific fan power",
                                                 "Water pump",
                                                 "Pump electricity",
                                                 "Hot water service",
                                                 "Store loss factor",
                                                 "Water heating efficiency",
                                                 "Separate DHW tests",
                                                 "Rejected energy r1 in HW test 1",
                                                 "Storage loss factor F1",
                                                 "Storage loss factor F2",
                                                 "Rejected energy r3",
                                                 "DB Entry Date"});
    // The entry date stands fifth here, as in StorageHeaterRow, and not at the end as in most
    // other layouts.
    static const QStringList storage =
        Texts({"Ref.", "Manufacturer id", "Manufacturer", "Brand", "DB entry date", "Model",
               "Qualifier", "1st Year Made", "Final Year Made", "Storage capacity", "Output power",
               "Boost output", "Heat retention", "High heat retention"});
    // The 37 fixed headings match the first 37 cells of HeatPump2009Row; the loop adds the plant
    // size columns after them.
    static const QStringList heatPump = [] {
        QStringList h = Texts({"Ref.",
                               "Manufacturer id",
                               "Manufacturer",
                               "Brand",
                               "DB Entry Date",
                               "Model",
                               "Qualifier",
                               "1st Year Made",
                               "Final Year Made",
                               "APM version number",
                               "Data quality",
                               "Fuel",
                               "Emitter type",
                               "Flue",
                               "Heat source",
                               "Service provision",
                               "HW vessel",
                               "Vessel volume",
                               "Vessel heat loss",
                               "Vessel heat exchanger",
                               "Energy efficiency class",
                               "Water heating efficiency (sch.2)",
                               "Net specific electricity consumed (sch.2)",
                               "Water heating efficiency (sch.3)",
                               "Net specific electricity consumed (sch.3)",
                               "Reversible",
                               "EER",
                               "Maximum output",
                               "Heating duration",
                               "MEV or MVHR product index",
                               "Compensator effect",
                               "Separate circulator",
                               "Number of air flow rates",
                               "Air flow rate 1",
                               "Air flow rate 2",
                               "Air flow rate 3",
                               "Number of plant size ratios"});
        // Seven letters with four titles each make 28 columns, from "A: Plant size ratio" to "G:
        // Running hours", 65 in all with the fixed ones. The count must stay equal to
        // kHeatPumpPlantSizeCells, and the titles must keep the order of the figures in
        // PlantSizeData.
        for (char letter = 'A'; letter <= 'G'; ++letter)
            for (const char* title :
                 {"Plant size ratio", "space heating efficiency",
                  "specific electricityconsumed (space heating)", "Running hours"})
                h << QStringLiteral("%1: %2").arg(QChar::fromLatin1(letter), QLatin1String(title));
        return h;
    }();
    switch (Grid) {
    case Boiler2009Grid::SolidFuel:
        return solidFuel;
    case Boiler2009Grid::HeatPump:
        return heatPump;
    case Boiler2009Grid::RangeCooker:
        return rangeCooker;
    case Boiler2009Grid::MicroChp:
        return microChp;
    case Boiler2009Grid::StorageHeater:
        return storage;
    case Boiler2009Grid::WarmAir:
        return warmAir;
    // Listed without a default label, so a compiler that warns about unhandled enum values can
    // point here when a layout is added.
    case Boiler2009Grid::Boiler:
    case Boiler2009Grid::None:
        break;
    }
    return boiler;
}

// Grid should be the value whose headings are in use, since the row is not compared with them. The
// choice depends on Grid alone and not on the record's TableStr, unlike the SAP 2005 rows.
QStringList Boiler2009Row(const TBoiler2009& B, Boiler2009Grid Grid) {
    switch (Grid) {
    case Boiler2009Grid::SolidFuel:
        return SolidFuelRow(B);
    case Boiler2009Grid::RangeCooker:
        return RangeCookerRow(B);
    case Boiler2009Grid::MicroChp:
        return MicroChpRow(B);
    case Boiler2009Grid::StorageHeater:
        return StorageHeaterRow(B);
    case Boiler2009Grid::WarmAir:
        return WarmAirRow(B);
    case Boiler2009Grid::Boiler:
    // Heat pumps have a record type of their own and get their cells from HeatPump2009Row. A
    // TBoiler2009 passed with this value falls to the boiler row, whose 51 cells do not fit the 65
    // heat pump headings.
    case Boiler2009Grid::HeatPump:
    case Boiler2009Grid::None:
        break;
    }
    return BoilerRow(B);
}

// Always gives 65 cells, 37 fixed and 28 for the plant sizes, however much plant size data the
// record has.
QStringList HeatPump2009Row(const THeatPump2009& P) {
    QStringList row = {
        GridInt(P.Index), GridInt(P.ManuRef), P.Manu, P.Brand, P.Updated, P.Model, P.Quaifier,
        P.Firstyear, P.Lastyear, P.APMVersionNumber, Coded(InstallerSchemeNames, P.DataQuality),
        FuelNameByTable191Fuel(P.Fuel), Coded(EmitterCodeNames, P.EmitterType),
        // The flue's word is taken at the code itself.
        TableEntry(FlueTypeNames, P.FlueType, QStringView()).toString(),
        Coded(HeatPumpSourceNames, P.HeatSource), Coded(ServiceProvisionNames, P.ServiceProvision),
        Coded(VesselKindNames, P.HWVessel), GridReal(P.VesselVolume, 3),
        GridReal(P.VesselHeatLoss, 3), GridReal(P.VesselHeatExchangerArea, 3),
        P.EnergyEfficiencyClass, GridReal(P.zWaterHeatingEfficiency_Schedule2, 3),
        GridReal(P.NetSpecificElectricityConsumed_Schedule2, 3),
        GridReal(P.WaterHeatingEfficiency_Schedule3, 3),
        GridReal(P.NetSpecificElectricityConsumed_Schedule3, 3), Coded(YesNoNames, P.Reversible),
        GridReal(P.EER, 3), GridReal(P.MaximumOutput, 3), P.HeatingDuration,
        P.MEV_or_MVHR_ProductIndex, Coded(YesNoNamesLower, P.CompensatorEffect),
        Coded(WithinOrSeparateNames, P.SeparateCirculator), GridInt(P.NumberOfAirFlowRates),
        GridReal(P.Air_flow_rate_1, 3), GridReal(P.Air_flow_rate_2, 3),
        GridReal(P.Air_flow_rate_3, 3), GridInt(P.Number_of_plant_size_ratios)};
    // The figures are kept as one text separated by commas and go into the grid as they are,
    // without GridReal. They run ratio by ratio, four at a time, so figure 5, counted from 0, is
    // the space heating efficiency of B.
    const QStringList plant = QString(P.PlantSizeData).split(QLatin1Char(','));
    // Counts to the fixed number of cells, not to the number of figures: a record with 8 figures
    // fills A and B and gets 20 blanks, and figures beyond the 28th are left out.
    // Number_of_plant_size_ratios plays no part in this.
    for (int i = 0; i < kHeatPumpPlantSizeCells; ++i)
        row << (i < plant.size() ? plant[i] : QString());
    return row;
}

// Records of T121_223 also count as belonging to T121_227. It does not work the other way: with
// T121_223 as the key, a record of T121_227 is refused. FindBoiler2009OfTable follows the same
// rule, so change both together, or a listed boiler may not be found again by its reference.
bool IsRecordOfTable(const QString& Table, const QString& Key) {
    return Table == Key || (Key == PcdbTable::T121_227 && Table == PcdbTable::T121_223);
}

const TBoiler2009* FindBoiler2009OfTable(int Index, const QString& Key) {
    const auto& list = gProductDatabase.GlobalBoiler2009List;
    // The key's own table is searched first, so if both solid fuel tables hold the same index, the
    // record of T121_227 is the one returned.
    const TBoiler2009* found = list.findByIndex(Index, Key);
    if (!found && Key == PcdbTable::T121_227)
        found = list.findByIndex(Index, QString(PcdbTable::T121_223));
    // Null when neither search finds the index, so the caller has to test the result before using
    // it.
    return found;
}

// Looks in the key's own table only; heat pumps have no second table to fall back on as T121_227
// does.
const THeatPump2009* FindHeatPumpOfTable(int Index, const QString& Key) {
    return gProductDatabase.GlobalHeatPump2009List.findByIndex(Index, Key);
}
