/*
 * Draws sections 9 to 13 of the SAP 2005 rating, TER and DER worksheets and compares what was
 * printed with expected rows built here. Small helpers build one printed row each, and the row
 * functions assemble whole sections from the calculated fields of a dwelling, so the checks cover
 * layout, labels, rounding and choice of field, not the calculation. A test first prepares a
 * house, then in some cases overwrites stored results, and then draws a section by its number in
 * the report. Table-driven tests reset the fixture before each row, because the house and the
 * report state are shared. The last tests go past single rows, to the raw drawing calls and to a
 * finished PDF.
 */
#include "core/Common.h"
#include "core/CoreGlobals.h"
#include "core/print/PrintState.h"
#include "printing/sap2005/Sap2005SectionDispatcher.h"
#include "printing/sapreport/ReportRunner.h"
#include "printing/sapreport/SapReportState.h"
#include "printing/sapreport/WorksheetLabelTexts.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sapmodel/lookups/SapFuelLookups.h"
#include "sapmodel/tables/HeatingTablesReader.h"
#include "tests/printing/PrintingTestSupport.h"
#include "tests/printing/sap2005/Sap2005WorksheetTestSupport.h"
#include "tests/sap2005/Sap2005TestDwelling.h"

#include <QDir>
#include <QTemporaryDir>
#include <gmock/gmock.h>

using namespace Qt::StringLiterals;

namespace {

using ::testing::Contains;
using ::testing::ElementsAreArray;
using ::testing::Not;

// An empty reference stays empty instead of becoming "()", so rows without a reference compare
// equal to what is printed. Callers pass the bare number: "85a" becomes "(85a)".
QString ref(const QString& Ref) {
    return Ref.isEmpty() ? QString() : u'(' + Ref + u')';
}
// The value lands in the second value column; the first is left empty because it is used for
// labels that are set further in, such as "Water heating cost". Rows are compared field by field,
// so a value in the wrong column fails the test even when its text is right.
PrintedRow c2(const QString& Text, const QString& Value, const QString& Ref = {}) {
    return {Text, {}, Value, {}, {}, ref(Ref)};
}
PrintedRow c3(const QString& Text, const QString& Value, const QString& Ref = {}) {
    return {Text, {}, {}, Value, {}, ref(Ref)};
}
PrintedRow c4(const QString& Text, const QString& Value, const QString& Ref = {}) {
    return {Text, {}, {}, {}, Value, ref(Ref)};
}
// Fills three value columns in one row. Their meaning changes with the section: energy, price and
// cost in section 10, but energy, factor and result in sections 12 and 13.
PrintedRow values(const QString& Text, const QString& C2, const QString& C3, const QString& C4,
                  const QString& Ref = {}) {
    return {Text, {}, C2, C3, C4, ref(Ref)};
}
// A heading row has neither label nor reference, only column titles. Passing {} leaves a column
// blank, as in the second title row of section 10, where only the price column carries a unit.
PrintedRow titles(const QString& C2, const QString& C3, const QString& C4) {
    return {{}, {}, C2, C3, C4, {}};
}
// Expects a number that is already a percentage, so fractions must be multiplied by 100 first: a
// water heating efficiency of 0.8 is passed as 80 and gives "80.00%".
QString percent(double Value, int Decimals = 2) {
    return Fixed(Value, Decimals) + u'%';
}
// Cost / energy as pence per kWh, 0 for an energy that prints as 0.
QString pence(double Cost, double Energy) {
    // The factor 100 turns pounds into pence. A cost of 50 over 1000 kWh gives 0.05 pounds per
    // kWh, printed as "5.000".
    return Fixed(Over(Cost, Energy) * 100, 3);
}
// Takes the label from whichever column holds it. Some rows, among them the water heating costs,
// leave Text empty and put their label in the first column; without the fallback they would show
// up here as empty strings.
std::vector<QString> texts(const std::vector<PrintedRow>& Rows) {
    std::vector<QString> result;
    for (const PrintedRow& row : Rows)
        result.push_back(row.Text.isEmpty() ? row.Column1 : row.Text);
    return result;
}
// Returns the first row whose label matches exactly, in either label column, or null when there is
// none. The pointer refers into Rows, so it is valid only as long as that vector lives and is not
// changed.
const PrintedRow* rowOf(const std::vector<PrintedRow>& Rows, const QString& Text) {
    for (const PrintedRow& row : Rows)
        if (row.Text == Text || row.Column1 == Text)
            return &row;
    return nullptr;
}

// The expected fuel name comes from the same lookup table as the dwelling's fuel ids, so a renamed
// fuel needs no change in these tests.
QString fuelAt(V98FuelIDs Id) {
    return FuelRecordAtPosition(Id).FuelName;
}

// The worksheet sections 9 to 13 by worksheet: the number of section 9 in the report.
constexpr int kRatingSection9 = 9;
// The three worksheets lie 19 sections apart (9, 28, 47). Adding 1 to 4 to a start gives that
// worksheet's sections 10 to 13, so section 12 of the TER worksheet is 28 + 3 = 31.
constexpr int kTerSection9 = 28;
constexpr int kDerSection9 = 47;

using Sap2005WorksheetSections9To13Test = Sap2005WorksheetTest;

// ---- The house heated by its own gas boiler, with a gas room heater as secondary ----

std::vector<PrintedRow> ownEnergyRows(const TSAP_V98_Dwelling& d) {
    // The printed reference is not always the index of the box. Box 130 prints as (85a) and box
    // 131 as (86a), while box 51 prints without a reference. Boxes 83 and 84 already hold
    // percentages, but WaterHeatingEff and LowEnergyLightingFraction are fractions and are
    // multiplied by 100.
    return {
        TextRow(QStringLiteral("9a. Energy requirements")),
        titles({}, {}, QStringLiteral("kWh/year")),
        c4(QStringLiteral("Space heating requirement (useful)"), BoxText(d, 81), u"81"_s),
        c3(WorksheetLabel(168), BoxText(d, 82, 4), u"82"_s),
        c3(QStringLiteral("Efficiency of main heating system"), percent(d.Box[83]), u"83"_s),
        c3(QStringLiteral("Efficiency of secondary heating system"), percent(d.Box[84]), u"84"_s),
        c4(QStringLiteral("Space heating fuel (main)"), BoxText(d, 85), u"85"_s),
        c4(QStringLiteral("Space heating fuel (secondary)"), BoxText(d, 130), u"85a"_s),
        c2(QStringLiteral("Water heating requirement"), BoxText(d, 51)),
        c3(QStringLiteral("Efficiency of water heater"), percent(100 * d.WaterHeatingEff), u"86"_s),
        c4(QStringLiteral("Water heating fuel "), BoxText(d, 131), u"86a"_s),
        c4(QStringLiteral("Electricity for pumps and fans"), BoxText(d, 87), u"87"_s),
        c4(QStringLiteral("Electricity for lighting (%1 fixed LEL)")
               .arg(percent(100 * d.LowEnergyLightingFraction)),
           Fixed(d.El), u"87a"_s),
        TextRow(QStringLiteral("New energy-saving technology : ")),
        c4(QStringLiteral("   Energy saved (%1):").arg(fuelAt(d.AltTechFuelTypeSaved)),
           Fixed(d.AltTechEnergySaved, 3), u"87k"_s),
        c4(QStringLiteral("   Energy used (%1):").arg(fuelAt(d.AltTechFuelTypeUsed)),
           Fixed(d.AltTechEnergyUsed, 3), u"87l"_s),
    };
}

// Expected rows of section 10 for a dwelling with its own heating and a single water heating
// price. Main and secondary heating prices are worked back from cost and energy, whereas the pump
// and lighting prices are read from stored fields. A change to how a price is derived therefore
// shows up only in the first kind.
std::vector<PrintedRow> ownCostRows(const TSAP_V98_Dwelling& d) {
    const auto& box = d.Box;
    // Box 51 is the useful heat; dividing by the efficiency gives the energy bought. With 2000 kWh
    // at 0.8 that is 2500 kWh. The price in the same row is cost / box 51 * 100 * efficiency,
    // which is the same as cost over energy bought: a cost of 75 gives 75 / 2000 * 100 * 0.8 =
    // 3.000 pence.
    const double water = Over(box[51], d.WaterHeatingEff);
    return {
        TextRow(QStringLiteral("10a. Fuel costs")),
        titles(QStringLiteral("kWh/year"), QStringLiteral("Fuel price"), QStringLiteral("£/year")),
        titles({}, QStringLiteral("p/kWh"), {}),
        values(QStringLiteral("Space heating - main system"), Fixed(box[85], 3),
               pence(box[88], box[85]), Fixed(box[88]), u"88"_s),
        values(QStringLiteral("Space heating - secondary system"), Fixed(box[130], 3),
               pence(box[89], box[130]), Fixed(box[89]), u"89"_s),
        TextRow(WorksheetLabel(175)),
        {{},
         QStringLiteral("Water heating cost"),
         Fixed(water, 3),
         Fixed(Over(box[134], box[51]) * 100 * d.WaterHeatingEff, 3),
         Fixed(box[134]),
         u"(91b)"_s},
        values(QStringLiteral("Pump/fan energy cost"), Fixed(box[87], 3),
               Fixed(d.PumpFanEnergyCost, 3), Fixed(box[92]), u"92"_s),
        values(QStringLiteral("Energy for lighting"), Fixed(d.El, 3),
               Fixed(d.UnitCostOfLightingElectric, 3), Fixed(box[93]), u"93"_s),
        c4(QStringLiteral("Additional standing charges"), Fixed(box[94]), u"94"_s),
        values(QStringLiteral("   PVs 0.75 x 0.000 x %1 x %2")
                   .arg(Fixed(d.HBoxes5ForPV, 3), Fixed(d.HBoxes6ForPV, 3)),
               Fixed(box[95], 3), Fixed(0, 3), Fixed(box[135]), u"95a"_s),
        TextRow(QStringLiteral("New energy-saving technology : ")),
        values(QStringLiteral("   Energy saved (%1):").arg(fuelAt(d.AltTechFuelTypeSaved)),
               Fixed(d.AltTechEnergySaved, 3), Fixed(0, 3), Fixed(d.AltTechTotalEnergySaved),
               u"95a"_s),
        values(QStringLiteral("   Energy used (%1):").arg(fuelAt(d.AltTechFuelTypeUsed)),
               Fixed(d.AltTechEnergyUsed, 3), Fixed(0, 3), Fixed(d.AltTechTotalEnergyUsed),
               u"96a"_s),
        c4(QStringLiteral("Total energy cost"), Fixed(box[97])),
    };
}

// The SAP value is printed with decimals and the rating as a plain number, so the two rows differ
// in format even when they are numerically close. These rows suit only a dwelling that has a
// rating; without one, section 11 prints a reason instead.
std::vector<PrintedRow> ratingRows(TSAP_V98_Dwelling& d) {
    return {
        TextRow(QStringLiteral("11a. SAP rating")),
        c4(WorksheetLabel(184), BoxText(d, 98), u"98"_s),
        c4(WorksheetLabel(185), BoxText(d, 99), u"99"_s),
        c4(QStringLiteral("SAP value"), Fixed(d.getV98SAPvalue()), u"99a"_s),
        c4(WorksheetLabel(186), QString::number(d.getV98SAPrating()), u"100"_s),
        c4(QStringLiteral("SAP band"), d.getSAPBand()),
    };
}

// Energies and factors are parallel arrays: entry n of one belongs to entry n of the other. The
// last two pairs are 6 for the energy saved and 8 for the energy used; entry 7 is not printed
// here. References do not follow the boxes at the end: box 111 prints as (110) and box 167 as
// (111).
std::vector<PrintedRow> ownEmissionRows(const TSAP_V98_Dwelling& d) {
    const auto& e = d.CO2Energys;
    const auto& f = d.CO2emmFactors;
    // Emissions are passed in rather than multiplied out, because the section prints the stored
    // result. A stored value that differs from energy times factor must be printed as stored.
    const auto row = [](const QString& Text, double Energy, double Factor, double Emissions,
                        const QString& Ref) {
        return values(Text, Fixed(Energy), Fixed(Factor, 3), Fixed(Emissions), Ref);
    };
    return {
        TextRow(QStringLiteral("12a. Carbon dioxide emissions")),
        titles(QStringLiteral("Energy"), QStringLiteral("Emission factor"),
               QStringLiteral("Emissions")),
        titles(QStringLiteral("kWh/year"), QStringLiteral("kg CO2/kWh"),
               QStringLiteral("kg CO2/year")),
        row(QStringLiteral("Space heating, main"), e[0], f[0], d.Box[101], u"101"_s),
        row(QStringLiteral("Space heating, secondary"), e[1], f[1], d.Box[102], u"102"_s),
        row(QStringLiteral("Water heating"), e[2], f[2], d.Box[103], u"103"_s),
        c4(QStringLiteral("Space and water heating"), BoxText(d, 107), u"107"_s),
        row(QStringLiteral("Electricity for pumps and fans"), e[3], f[3], d.Box[108], u"108"_s),
        row(QStringLiteral("Electricity for lighting"), e[4], f[4], d.Box[109], u"109"_s),
        row(QStringLiteral("Electricity generated - PVs"), e[5], f[5], d.Box[110], u"110"_s),
        row(QStringLiteral("Electricity generated - µCHP"), d.MicroCHPFuelSoldBack,
            d.MicroCHPFuelSoldBackEmm, d.MicroCHPFuelSoldBackEmmPerYear, u"110"_s),
        TextRow(QStringLiteral("New energy-saving technology : ")),
        row(QStringLiteral("   Energy saved (%1):").arg(fuelAt(d.AltTechFuelTypeSaved)), e[6], f[6],
            d.Box[111], u"110"_s),
        row(QStringLiteral("   Energy used (%1):").arg(fuelAt(d.AltTechFuelTypeUsed)), e[8], f[8],
            d.Box[167], u"111"_s),
        c4(QStringLiteral("Total CO2, kg/year"), BoxText(d, 112), u"112"_s),
        titles({}, {}, QStringLiteral("kg/m²/year")),
        c4(QStringLiteral("CO2 emissions per m²"), BoxText(d, 113), u"113"_s),
        c4(QStringLiteral("EI value"), Fixed(d.getEIValue()), u"113a"_s),
        c4(QStringLiteral("EI rating"), QString::number(d.getEIRating()), u"114"_s),
        c4(QStringLiteral("EI band"), d.getEIBand()),
    };
}

// The primary energy factors sit in the same array as the emission factors, nine places further
// on: energy 0 uses factor 9, energy 5 uses factor 14, energy 6 uses 15 and energy 8 uses 17. The
// references repeat the numbers of section 12.
std::vector<PrintedRow> ownPrimaryRows(const TSAP_V98_Dwelling& d) {
    const auto& e = d.CO2Energys;
    const auto& f = d.CO2emmFactors;
    // Unlike section 12, the result is multiplied out here from the unrounded numbers, so 1000 kWh
    // at a factor of 1.15 gives 1150.00. The energy-saved row is built separately since only its
    // result changes sign: 200 kWh at 2.8 prints 200.00 and then -560.00. The wind row negates
    // both its energy and its result.
    const auto row = [](const QString& Text, double Energy, double Factor, const QString& Ref) {
        return values(Text, Fixed(Energy), Fixed(Factor, 3), Fixed(Energy * Factor), Ref);
    };
    return {
        TextRow(QStringLiteral("13a. Primary energy")),
        titles(QStringLiteral("Energy"), QStringLiteral("Primary"), QStringLiteral("P. Energy")),
        titles(QStringLiteral("kWh/year"), QStringLiteral("factor"), QStringLiteral("(kWh/year)")),
        row(QStringLiteral("Space heating, main"), e[0], f[9], u"101"_s),
        row(QStringLiteral("Space heating, secondary"), e[1], f[10], u"102"_s),
        row(QStringLiteral("Water heating"), e[2], f[11], u"103"_s),
        c4(QStringLiteral("Space and water heating"), Fixed(d.TotalSpaceHeatingAndWater), u"107"_s),
        row(QStringLiteral("Electricity for pumps/fans"), e[3], f[12], u"108"_s),
        row(QStringLiteral("Electricity for lighting"), e[4], f[13], u"109"_s),
        row(QStringLiteral("Energy produced or saved in dwelling"), e[5], f[14], u"110"_s),
        values(QStringLiteral("Electricity generated - µCHP"), Fixed(d.MicroCHPFuelSoldBack),
               Fixed(d.MicroCHPFuelSoldBackPrime, 3), Fixed(d.MicroCHPFuelSoldBackPrimePerYear),
               u"110"_s),
        values(QStringLiteral("Electricity generated - wind"), Fixed(-d.EWind),
               Fixed(d.EWindPrimEnergyFactor, 3), Fixed(-d.EWindPrimEnergyFactorPerYear), u"110"_s),
        TextRow(QStringLiteral("New energy-saving technology : ")),
        values(QStringLiteral("   Energy saved (%1):").arg(fuelAt(d.AltTechFuelTypeSaved)),
               Fixed(e[6]), Fixed(f[15], 3), Fixed(-(e[6] * f[15])), u"110"_s),
        row(QStringLiteral("   Energy used (%1):").arg(fuelAt(d.AltTechFuelTypeUsed)), e[8], f[17],
            u"111"_s),
        c4(QStringLiteral("Primary energy kWh/year"), Fixed(d.TotalPrimaryEnergy), u"112"_s),
        c4(QStringLiteral("Primary energy kWh/m²/year"), Fixed(d.TotalPrimaryEnergyPerm2),
           u"113"_s),
    };
}

// Compares each section as a whole, so a missing, extra or reordered row fails as well as a wrong
// number.
TEST_F(Sap2005WorksheetSections9To13Test, RatingWorksheetOfTheHouseRowByRow) {
    useHouse();
    // The rating worksheet shows the house itself (England).
    TSAP_V98_Dwelling& d = *house;
    // The expected rows hold only for this kind of house: rated, with secondary heating, and
    // without an electric keep-hot part, which would add and rename rows. Fatal checks stop the
    // test here if the house changes, instead of letting it report many misleading row
    // differences.
    ASSERT_TRUE(d.HasSAPRating());
    ASSERT_NE(d.SecondFraction, 0);
    ASSERT_EQ(d.ElectPartOfCombiLoss, 0);
    ASSERT_FALSE(d.SAP_981);
    EXPECT_THAT(drawSection(kRatingSection9), ElementsAreArray(ownEnergyRows(d)));
    EXPECT_EQ(lastResult, SectionResult::Complete);
    EXPECT_THAT(drawSection(kRatingSection9 + 1), ElementsAreArray(ownCostRows(d)));
    EXPECT_THAT(drawSection(kRatingSection9 + 2), ElementsAreArray(ratingRows(d)));
    EXPECT_THAT(drawSection(kRatingSection9 + 3), ElementsAreArray(ownEmissionRows(d)));
    EXPECT_THAT(drawSection(kRatingSection9 + 4), ElementsAreArray(ownPrimaryRows(d)));
    EXPECT_EQ(lastResult, SectionResult::Complete);
}

// The TER and DER worksheets: sections 10 and 11 only say they do not apply, section 13 prints
// nothing, section 12 ends with the worksheet's own emission rate.
TEST_F(Sap2005WorksheetSections9To13Test, TerAndDerWorksheets) {
    useHouse();
    // The target dwelling supplies the emissions per m² behind the TER, while the ratings dwelling
    // supplies the DER. Both hang off the selected house, so useHouse has to run before either
    // reference is taken.
    const TSAP_V98_Dwelling& target = dwellingOfKind(1);
    TSAP_V98_Dwelling& ratings = *house->RattingsSAP_V98_Dwelling;
    for (const int first : {kTerSection9, kDerSection9}) {
        SCOPED_TRACE(first);
        EXPECT_THAT(drawSection(first + 1),
                    ElementsAreArray({TextRow(QStringLiteral("10a. Does not apply"))}));
        EXPECT_THAT(drawSection(first + 2),
                    ElementsAreArray({TextRow(QStringLiteral("11a. Does not apply"))}));
        // Section 13 must draw no rows at all here and still report Complete, so that an empty
        // section is not mistaken for an unfinished one.
        EXPECT_THAT(drawSection(first + 4), ElementsAreArray(std::vector<PrintedRow>{}));
        EXPECT_EQ(lastResult, SectionResult::Complete);
        EXPECT_EQ(drawSection(first).front(), TextRow(QStringLiteral("9a. Energy requirements")));
    }
    // Only the last four rows are compared, since the ones before them are ordinary emission rows.
    // The size check has to come first, because stepping back four places in a shorter vector
    // would be undefined.
    const std::vector<PrintedRow> ter = drawSection(kTerSection9 + 3);
    ASSERT_GE(ter.size(), 4u);
    EXPECT_THAT(std::vector(ter.end() - 4, ter.end()),
                ElementsAreArray({
                    c4(QStringLiteral("Emissions per m² for space and water heating"),
                       Fixed(target.Target_Ch)),
                    c4(QStringLiteral("Emissions per m² for lighting"), Fixed(target.zTarget_Cl)),
                    c4(QStringLiteral("Target Carbon Dioxide Emission Rate (TER)"),
                       Fixed(house->getTCER())),
                    TextRow(QStringLiteral("= [ (%1 x %2) + %3 ] x 0.80")
                                .arg(Fixed(target.Target_Ch), Fixed(house->getFuelFactor()),
                                     Fixed(target.zTarget_Cl))),
                }));
    // The DER worksheet's later sections show the ratings dwelling (the exchanged rule).
    const std::vector<PrintedRow> der = drawSection(kDerSection9 + 3);
    // The final row is the emission rate itself, and its number comes from the ratings dwelling,
    // not from the selected house.
    EXPECT_EQ(der.back(), c4(QStringLiteral("Dwelling Carbon Dioxide Emission Rate (DER)"),
                             Fixed(ratings.getDCER()), u"113"_s));
}

// The working of the TER by the country of the dwelling.
TEST_F(Sap2005WorksheetSections9To13Test, TerWorkingByCountry) {
    // Each row pairs a country with the text of its working. The markers are numbered by meaning
    // and not by position, so a country may leave some out or use them in another order: Scotland
    // has neither %2 nor %4, and Northern Ireland starts with %4.
    struct Row {
        Countries Country;
        const char* Working; // %1 Ch, %2 fuel factor, %3 Cl, %4 the Northern Irish factor
    } rows[] = {
        {Countries::id_England, "= [ (%1 x %2) + %3 ] x 0.80"},
        {Countries::id_Wales, "= [ (%1 x %2) + %3 ] x 0.80"},
        {Countries::id_Scotland, "= %1 + %3"},
        {Countries::id_NortherIreland, "= [ (%4 * %1 x %2) + %3 ] x 0.80"},
        {Countries::id_Jersey, "Country error"},
    };
    for (const Row& row : rows) {
        resetForRow();
        useHouse([&row](TSAP_V98_Dwelling& d) { d.Country = row.Country; });
        const TSAP_V98_Dwelling& target = dwellingOfKind(1);
        QString working = QString::fromUtf8(row.Working);
        // The markers are replaced by name instead of with arg(), which fills the lowest number
        // still present. In the Scottish text "= %1 + %3", arg() would put the second value, the
        // fuel factor, where the lighting emissions belong. Replacing a marker that does not occur
        // changes nothing, so "Country error" passes through untouched.
        working.replace(u"%1"_s, Fixed(target.Target_Ch))
            .replace(u"%2"_s, Fixed(target.getFuelFactor()))
            .replace(u"%3"_s, Fixed(target.zTarget_Cl))
            .replace(u"%4"_s, Fixed(target.getNI_XtraFuelFactor()));
        // The working is the last row of the TER worksheet's section 12. The number of the country
        // is added to the message, since the loop runs the same check for each one.
        EXPECT_EQ(drawSection(kTerSection9 + 3).back(), TextRow(working))
            << static_cast<int>(row.Country);
    }
}

// Which rows the heating and hot water of a variant bring into sections 9, 10 and 12, and which
// they leave out.
TEST_F(Sap2005WorksheetSections9To13Test, RowsFollowTheHeatingAndHotWater) {
    // Present and Absent hold whole labels that are matched exactly. That lets a row demand "Water
    // heating cost (boiler)" and forbid "Water heating cost" at once: the split rows must replace
    // the single one, not stand beside it.
    struct Row {
        const char* Name;
        HouseVariant Change;
        int Section; // of the rating worksheet
        std::vector<QString> Present;
        std::vector<QString> Absent;
    };
    // Clears the group and both names together, so that no trace of the secondary system remains
    // in the dwelling.
    const auto noSecondary = [](TSAP_V98_Dwelling& d) {
        d.SecondHeatingGroup = HeatingSystemGroups::id_UndefinedHeatingSystemGroup;
        d.SecondSubGroupName.clear();
        d.SecondTypeName.clear();
    };
    // Several variants appear more than once, because each entry looks at one section only. An
    // empty Present or Absent list means that nothing is checked on that side.
    const std::vector<Row> rows = {
        {"no secondary heating",
         noSecondary,
         9,
         {u"No secondary heating system selected"_s, u"Space heating fuel (main)"_s},
         {u"Efficiency of secondary heating system"_s, u"Space heating fuel (secondary)"_s}},
        {"no secondary heating costs",
         noSecondary,
         10,
         {},
         {u"Space heating - secondary system"_s}},
        {"oil boiler without thermostat",
         AsOilBoilerWithoutThermostat,
         10,
         {u"Water heating cost"_s},
         {u"On-peak cost"_s}},
        {"electric CPSU on the 10-hour tariff",
         AsElectricCpsu,
         10,
         {u"On-peak percentage"_s, u"Off-peak percentage"_s, u"On-peak cost"_s, u"Off-peak cost"_s},
         {}},
        {"7-hour heat pump",
         AsSevenHourHeatPump,
         10,
         {u"On-peak percentage"_s, u"Off-peak cost"_s},
         {}},
        {"summer immersion",
         WithSummerImmersion,
         9,
         {u"Water heating requirement (boiler)"_s, u"Water heating fuel (immersion)"_s},
         {u"Water heating requirement"_s}},
        {"summer immersion costs",
         WithSummerImmersion,
         10,
         {u"Water heating cost (boiler)"_s, u"Water heating cost (immersion)"_s},
         {u"Water heating cost"_s}},
        {"summer immersion emissions",
         WithSummerImmersion,
         12,
         {u"Water heating (boiler)"_s, u"Water heating (immersion)"_s},
         {u"Water heating"_s}},
        {"micro-CHP",
         AsMicroChp,
         9,
         {u"Water heating requirement (winter)"_s, u"Water heating fuel (summer)"_s},
         {u"Electricity generated - µCHP"_s}},
        {"micro-CHP costs",
         AsMicroChp,
         10,
         {u"Water heating cost (winter)"_s, u"Water heating cost (summer)"_s, u"   µCHP"_s},
         {}},
        {"micro-CHP emissions",
         AsMicroChp,
         12,
         {u"Water heating (winter)"_s, u"Water heating (summer)"_s},
         {u"Water heating"_s}},
        {"photovoltaics",
         WithPhotovoltaics,
         9,
         {u"Energy saving/generation technologies"_s,
          QStringLiteral("   PVs 0.75 x 2.000 x %1 x %2")},
         {u"Wind generation "_s}},
        {"wind turbine",
         WithWindTurbine,
         9,
         {u"Energy saving/generation technologies"_s, u"Wind generation "_s},
         {}},
        {"wind turbine costs", WithWindTurbine, 10, {u"Electricity generated - wind"_s}, {}},
        {"wind turbine emissions", WithWindTurbine, 12, {u"Electricity generated - wind"_s}, {}},
    };
    for (const Row& row : rows) {
        resetForRow();
        // The change is different for each entry, so the house is built anew after the reset;
        // nothing set by the previous variant may reach this one.
        useHouse(row.Change);
        const std::vector<PrintedRow> printed = drawSection(row.Section);
        std::vector<QString> printedTexts = texts(printed);
        // Taken by value because the photovoltaic label still has markers to fill. Its last two
        // factors are known only once the house exists, so they cannot be written into the table;
        // the other labels contain no "%1" and are used as they stand.
        for (QString present : row.Present) {
            if (present.contains(u"%1"_s))
                present = present.arg(Fixed(house->HBoxes5ForPV, 3), Fixed(house->HBoxes6ForPV, 3));
            EXPECT_THAT(printedTexts, Contains(present)) << row.Name;
        }
        for (const QString& absent : row.Absent)
            EXPECT_THAT(printedTexts, Not(Contains(absent))) << row.Name;
    }
}

// Off-peak water heating: energy split by the on- and off-peak percentages at the two prices.
TEST_F(Sap2005WorksheetSections9To13Test, OffPeakWaterHeatingCostRows) {
    useHouse(AsElectricCpsu);
    const TSAP_V98_Dwelling& d = *house;
    const std::vector<PrintedRow> printed = drawSection(10);
    // Energy bought for water heating, before it is split. If this is 2500 kWh and the off-peak
    // percentage in box 132 is 20, the off-peak row shows 2500 * 20 / 100 = 500.000 kWh.
    const double energy = Over(d.Box[51], d.WaterHeatingEff);
    // The on-peak percentage is printed with three decimals, unlike the efficiencies of section 9
    // with two. Its label, like that of the off-peak cost, sits in the first column, so Text is
    // empty.
    EXPECT_THAT(printed,
                Contains(PrintedRow{
                    {}, u"On-peak percentage"_s, percent(d.Box[90], 3), {}, {}, u"(90)"_s}));
    EXPECT_THAT(printed, Contains(PrintedRow{{},
                                             u"Off-peak cost"_s,
                                             Fixed(energy * d.Box[132] / 100, 3),
                                             Fixed(d.OffPeakElecCost, 3),
                                             Fixed(d.Box[133]),
                                             u"(91a)"_s}));
}

// A combination boiler with an electric keep-hot facility: the keep-hot part comes off the water
// heating and the pumps and fans, and is shown on its own.
TEST_F(Sap2005WorksheetSections9To13Test, KeepHotElectricityRows) {
    useHouse([](TSAP_V98_Dwelling& d) { AsStorageCombi(d); });
    TSAP_V98_Dwelling& d = *house;
    // The stored keep-hot part the rows read; the section computes nothing of its own.
    d.ElectPartOfCombiLoss = 123.5;
    const std::vector<PrintedRow> energy = drawSection(9);
    // The keep-hot part is subtracted only in what is printed; boxes 51 and 87 keep their full
    // values. With 175 in box 87, the pumps and fans row would show 175 - 123.5 = 51.50 and the
    // keep-hot row 123.50.
    EXPECT_THAT(energy, Contains(c2(u"   less 123.50 provided by electric keep hot"_s,
                                    Fixed(d.Box[51] - 123.5))));
    // The two spaces before the bracket belong to the printed text: the plain label already ends
    // in a space.
    EXPECT_THAT(energy, Contains(c4(u"Water heating fuel  (not electricity)"_s, BoxText(d, 131),
                                    u"86a"_s)));
    EXPECT_THAT(energy, Contains(c4(u"Electricity for pumps and fans"_s, Fixed(d.Box[87] - 123.5),
                                    u"87"_s)));
    EXPECT_THAT(energy, Contains(c4(u"Electricity for electric keep-hot"_s, Fixed(123.5))));
    // Sections 10 and 13 do not split the energy but rename the pump row, so only the labels are
    // checked.
    EXPECT_THAT(texts(drawSection(10)), Contains(u"Pump/fan/keep-hot energy cost"_s));
    EXPECT_THAT(texts(drawSection(13)), Contains(u"Electricity for pumps/fans/keep-hot"_s));
}

// The community heating layouts of sections 9 to 13.
TEST_F(Sap2005WorksheetSections9To13Test, CommunityHeatingLayouts) {
    // Present12 and Absent12 apply to section 12 alone. They hold the beginnings of labels,
    // because some rows carry a value in the label itself, after "efficiency - " for example.
    struct Row {
        CommunityScheme Scheme;
        const char* Emissions; // the heading of section 12
        std::vector<QString> Present12;
        std::vector<QString> Absent12;
    } rows[] = {
        {CommunityScheme::ChpAndBoilers,
         "12b. Carbon dioxide emissions",
         {u"Electrical efficiency of CHP unit - "_s, u"CO2 emission factor for heat"_s,
          u"Water heated by CHP"_s, u"Space heating - CHP"_s,
          u"Total CO2 associated with boilers, CHP or recovered heat"_s},
         {u"Efficiency of community boilers - "_s}},
        {CommunityScheme::WasteHeatAndBoilers,
         "12b. Carbon dioxide emissions",
         {u"CO2 emission factor for heat"_s, u"Space heating - CHP"_s},
         {u"Electrical efficiency of CHP unit - "_s, u"Heat to Power ratio"_s}},
        {CommunityScheme::BoilersOnly,
         "12a. Carbon dioxide emissions",
         {u"Efficiency of community boilers - "_s, u"Energy for space heating"_s,
          u"Energy for water heating (boiler)"_s, u"Total CO2, kg/year"_s},
         {u"CO2 emission factor for heat"_s}},
        {CommunityScheme::WithSecondBoiler,
         "12a. Carbon dioxide emissions",
         {u"Boiler 2 efficiency - "_s, u"   Space heating 2"_s, u"   Water heating 2"_s,
          u"Boiler 1 efficiency - "_s, u"   Space heating 1"_s, u"   Water heating 1"_s},
         {u"Efficiency of community boilers - "_s}},
    };
    for (const Row& row : rows) {
        resetForRow();
        useHouse(
            [&row](TSAP_V98_Dwelling& d) { FillTwoStoreyHouseCommunityHeating(d, row.Scheme); });
        const TSAP_V98_Dwelling& d = *house;
        SCOPED_TRACE(row.Emissions);
        // Sections 9, 10, 11 and 13 take the "b" heading for each of the schemes. Section 12 is
        // different: it is "12b" with CHP or waste heat and "12a" with boilers only, which is why
        // its heading comes from the table.
        EXPECT_EQ(drawSection(9).front(), TextRow(u"9b. Energy requirements"_s));
        EXPECT_EQ(drawSection(10).front(), TextRow(u"10b. Fuel costs"_s));
        EXPECT_EQ(drawSection(11).front(), TextRow(u"11b. SAP rating"_s));
        EXPECT_EQ(drawSection(13).front(), TextRow(u"13b. Primary energy"_s));
        const std::vector<PrintedRow> emissions = drawSection(12);
        EXPECT_EQ(emissions.front(), TextRow(QString::fromUtf8(row.Emissions)));
        // The rows whose texts begin with those of the table.
        for (const QString& present : row.Present12)
            EXPECT_TRUE(std::ranges::any_of(emissions, [&present](const PrintedRow& printed) {
                return printed.Text.startsWith(present);
            })) << present.toStdString();
        // Matching by beginning makes this the stricter direction: no row may start with the text,
        // whatever value follows it.
        for (const QString& absent : row.Absent12)
            EXPECT_FALSE(std::ranges::any_of(emissions, [&absent](const PrintedRow& printed) {
                return printed.Text.startsWith(absent);
            })) << absent.toStdString();
        if (row.Scheme == CommunityScheme::ChpAndBoilers) {
            // The CHP layout's references carry an asterisk, from (101*) to (120*).
            EXPECT_EQ(rowOf(emissions, u"Heat to Power ratio"_s)->Ref, u"(106*)"_s);
            EXPECT_EQ(emissions.back(), c4(u"EI band"_s, house->getEIBand()));
            EXPECT_EQ(*rowOf(emissions, u"CO2 emissions per m²"_s),
                      c4(u"CO2 emissions per m²"_s, BoxText(d, 120), u"120*"_s));
            // The DER worksheet ends with its emission rate, and in the CHP layout that reference
            // carries the asterisk too.
            EXPECT_EQ(drawSection(kDerSection9 + 3).back().Ref, u"(120*)"_s);
            // Section 13 repeats the label without the asterisk. The vector returned by
            // drawSection is a temporary, so the pointer into it has to be used within this same
            // expression and must not be kept.
            EXPECT_EQ(rowOf(drawSection(13), u"Heat to Power ratio"_s)->Ref, u"(106)"_s);
        }
        if (row.Scheme == CommunityScheme::WithSecondBoiler) {
            // Boiler 2 comes before boiler 1 in sections 12 and 13.
            const std::vector<QString> order = texts(emissions);
            // Both searches run over the same vector, so the smaller iterator is the row printed
            // first.
            EXPECT_LT(std::ranges::find(order, u"   Space heating 2"_s),
                      std::ranges::find(order, u"   Space heating 1"_s));
            const std::vector<QString> primary = texts(drawSection(13));
            // Section 13 does not number the heating rows, so both boilers print the same label
            // and only the count shows that neither is missing. The order is checked through the
            // efficiency rows instead: the first one must be that of boiler 2, taken from box 174.
            EXPECT_EQ(std::ranges::count(primary, u"   Space heating"_s), 2);
            const auto first = std::ranges::find_if(
                primary, [](const QString& t) { return t.startsWith(u"Community boiler"_s); });
            ASSERT_NE(first, primary.end());
            // Only %1 is a marker; the second percent sign is printed. A value of 85 gives
            // "Community boiler 2 efficiency 85.00%".
            EXPECT_EQ(*first, u"Community boiler 2 efficiency %1%"_s.arg(Fixed(d.Box[174])));
        }
    }
}

// A negative total before zeroing prints the value found, then the zero it was set to.
TEST_F(Sap2005WorksheetSections9To13Test, NegativeTotalsPrintTheirZeroing) {
    useHouse();
    TSAP_V98_Dwelling& d = *house;
    // The pair is set by hand after the calculation: the box holds the final zero, and the second
    // field keeps the value found before. The section prints that earlier value under the box's
    // own reference and then the zero.
    d.Box[107] = 0;
    d.Box107BeforeZeroing = -12.5;
    const std::vector<PrintedRow> own = drawSection(12);
    const auto at = std::ranges::find(own, c4(u"Space and water heating"_s, u"-12.50"_s, u"107"_s));
    ASSERT_NE(at, own.end());
    // The zeroing row has to follow directly after the total and repeat its reference, hence the
    // check of the very next row.
    EXPECT_EQ(*(at + 1), c4(u"   Since it is negative, set to"_s, u"0.00"_s, u"107"_s));

    resetForRow();
    useHouse([](TSAP_V98_Dwelling& h) {
        FillTwoStoreyHouseCommunityHeating(h, CommunityScheme::ChpAndBoilers);
    });
    // The CHP total follows the same pattern with a different pair of fields, SavedBox115 and box
    // 115, and its references carry the asterisk.
    house->SavedBox115 = -3;
    house->Box[115] = 0;
    const std::vector<PrintedRow> chp = drawSection(12);
    const QString total = u"Total CO2 associated with boilers, CHP or recovered heat"_s;
    const auto found = std::ranges::find(chp, c4(total, u"-3.00"_s, u"115*"_s));
    ASSERT_NE(found, chp.end());
    EXPECT_EQ(*(found + 1), c4(u"   Since it is negative, set to"_s, u"0.00"_s, u"115*"_s));
}

// A price from a cost over an energy that prints as 0 shows 0.
TEST_F(Sap2005WorksheetSections9To13Test, ZeroDivisorPrintsZero) {
    useHouse();
    // Small enough to print as 0.000 but not equal to zero. Plain division would give 50 / 0.00004
    // * 100 = 125000000 pence; the price must be 0.000 instead, while the cost of 50.00 is still
    // shown.
    house->Box[85] = 0.00004;
    house->Box[88] = 50;
    const std::vector<PrintedRow> printed = drawSection(10);
    EXPECT_EQ(
        *rowOf(printed, u"Space heating - main system"_s),
        values(u"Space heating - main system"_s, u"0.000"_s, u"0.000"_s, u"50.00"_s, u"88"_s));
}

// With the shipped heating tables the SAP 2005 house has no rating: section 11 prints the
// reason whole in place of the rating, and no band.
TEST_F(Sap2005WorksheetSections9To13Test, DwellingWithoutRatingPrintsTheReasonWhole) {
    const QString data = QDir::cleanPath(QStringLiteral(CALVIX_TEST_FIXTURES "/../../../data"));
    ASSERT_TRUE(LoadHeatingTables(data).ok()) << data.toStdString();
    // The house is put together step by step here instead of through useHouse, because it has to
    // be calculated with the heating tables loaded just above. The tables must therefore be loaded
    // before the heating is filled in and recalculated.
    auto dwelling = MakeTwoStoreyHouse();
    FillTwoStoreyHouseHeating(*dwelling);
    {
        // The inner block limits the guard to the recalculation, so messages are back on for the
        // checks that follow.
        const SuppressMessagesGuard quiet;
        dwelling->RecalcV98(false, false, false);
    }
    // Ownership passes to the list of dwellings, and the local pointer is empty afterwards. From
    // here on the dwelling is reached only through house.
    house = &addAndSelect(std::move(dwelling));
    ASSERT_FALSE(house->HasSAPRating());
    const QString reason = house->getV98SAPratingAsStr(false);
    ASSERT_TRUE(reason.startsWith(u"No SAP rating: "_s)) << reason.toStdString();
    // This test reads the device's own drawing calls rather than assembled rows, since the reason
    // is drawn as wrapped text and not as a table row.
    drawAlone(11);
    const QStringList printed = device.texts();
    EXPECT_THAT(printed, Contains(WorksheetLabel(186)));
    EXPECT_THAT(printed, Not(Contains(u"SAP band"_s)));
    // The rating's label stays, but no text may consist of a bare -1: a number must not stand in
    // for the reason.
    EXPECT_THAT(printed, Not(Contains(u"-1"_s)));
    // The reason, word-wrapped, is all there.
    QString joined;
    for (const CanvasCall& call : device.calls())
        if (call.Kind == CanvasCallKind::WrappedText)
            joined += call.Text;
    // The pieces are joined without separators and must equal the whole reason, so lost words fail
    // the check, and so would any other wrapped text drawn in this section.
    EXPECT_EQ(joined, reason.trimmed());
}

// The whole report of the three worksheets as a PDF: its pages as laid out, each worksheet's
// title, the headings of sections 9 to 13 and its emission rate line.
TEST_F(Sap2005WorksheetSections9To13Test, WholeWorksheetsPdf) {
    useHouse();
    // Each worksheet has its own check box in the report state, and all three have to be set
    // before the run for their pages to be laid out.
    for (const SectionBox box :
         {SectionBox::zSAPWorksheetCB, SectionBox::PrintTERCB, SectionBox::PrintRegsWorkSheetCB})
        gSapReport.Sections.setChecked(box, true);
    QTemporaryDir folder;
    const QString file = folder.filePath(u"sap2005-worksheets.pdf"_s);
    const ReportRunResult result = RunReportToPdf(file, ReportRun{});
    ASSERT_TRUE(result.Ok) << result.ErrorText.toStdString();
    // The temporary folder is deleted with its object when the test ends, so a copy has to be
    // taken before that.
    keepCopy(file);
    const int pages = pdfPageCount(file);
    // A negative count means that the page tool could not be run. The report has been produced and
    // its result checked by then, so only the inspection of the PDF is skipped.
    if (pages < 0)
        GTEST_SKIP() << "pdfinfo is not installed";
    EXPECT_EQ(pages, gSapReport.PrintPageCount);
    const QString text = pdfText(file);
    // Position of the latest heading found. Each search starts there, which checks the order as
    // well as the presence: the second "9a. Energy requirements" has to come after "TER Worksheet"
    // and cannot be satisfied by the one in the rating worksheet.
    qsizetype at = 0;
    for (const char* expected :
         {"SAP Rating Worksheet", "9a. Energy requirements", "10a. Fuel costs", "11a. SAP rating",
          "12a. Carbon dioxide emissions", "EI rating", "13a. Primary energy",
          "Primary energy kWh/year", "TER Worksheet", "9a. Energy requirements",
          "10a. Does not apply", "11a. Does not apply", "12a. Carbon dioxide emissions",
          "Target Carbon Dioxide Emission Rate (TER)", "DER Worksheet",
          "12a. Carbon dioxide emissions", "Dwelling Carbon Dioxide Emission Rate (DER)"}) {
        const qsizetype found = text.indexOf(QString::fromUtf8(expected), at);
        // A missing text gives -1, which is below any position and fails. The position is then
        // left alone, so the remaining headings are still searched from the last good place and
        // one gap does not hide the others.
        EXPECT_GE(found, at) << expected;
        if (found >= 0)
            at = found;
    }
    // Only the rating worksheet prints section 13; a second heading would mean that the TER or DER
    // worksheet had printed it too.
    EXPECT_EQ(text.count(u"13a. Primary energy"_s), 1);
}

} // namespace
