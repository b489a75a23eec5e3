/*
 * Checks the compliance checklist of a SAP 2005 dwelling, section by section, as rows of six texts
 * and six styles. CheckedHouse calculates the shared house once and then overwrites its results
 * with fixed figures, so the tests are about what is printed and not about the calculation. A test
 * changes some fields of such a house, asks for a section by its key and compares the rows, either
 * the whole list or a part of it. Pass or fail comes largely from flags on the dwelling, not from
 * comparing the printed figures, so a test sets both. Version text, locale and clock are fixed
 * where the title is printed.
 */
#include "sap2005/TSAP_V98_Dwelling.h"

#include "sapmodel/SapModelGlobals.h"
#include "sapmodel/lookups/SapFuelLookups.h"
#include "sapmodel/openings/TGlassElementV98.h"
#include "tests/sap2005/Sap2005ProductLines.h"
#include "tests/sap2005/Sap2005ReportRows.h"
#include "tests/sap2005/Sap2005ResultsAccess.h"
#include "tests/sap2005/Sap2005TestDwelling.h"
#include "tests/support/FixedClock.h"

#include <QCoreApplication>
#include <QLocale>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using Sap2005ReportRows::HasRun;
using Sap2005ReportRows::ListText;
using Sap2005ReportRows::Section;

// An expected checklist row: six texts (missing ones empty) and the six styles.
std::string C(std::initializer_list<const char*> Columns, const char* Styles = "......") {
    return Sap2005ReportRows::CheckRowText(Columns, Styles);
}

// One character for each column: the first text bold, the other five plain.
const char* const kBoldFirst = "B.....";

// The program's version text and the system locale of a test, put back at its end.
class FixedVersionAndLocale {
public:
    // The initialisers save the old version and locale before the body replaces them. The version
    // is printed in the title section, which expects exactly "version 3.1.4".
    FixedVersionAndLocale()
        : m_version(QCoreApplication::applicationVersion()), m_locale(QLocale()) {
        QCoreApplication::setApplicationVersion(QStringLiteral("3.1.4"));
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    }
    // Runs when the test's scope ends, also when a failed ASSERT returns early, so the settings do
    // not reach later tests.
    ~FixedVersionAndLocale() {
        QCoreApplication::setApplicationVersion(m_version);
        QLocale::setDefault(m_locale);
    }

private:
    QString m_version;
    QLocale m_locale;
};

// The shared house after its run, with the compliance results the checklist reports put in
// place (the worksheet's checks are not what these tests are about): emission rates, U-value
// summaries, efficiencies and cylinder losses of a compliant dwelling whose openings exceed
// their highest U-value.
std::unique_ptr<TSAP_V98_Dwelling> CheckedHouse() {
    auto house = MakeHeatedTwoStoreyHouse();
    // Has to come before the fixed results below, which replace what the run worked out.
    house->RecalcV98(false, false, false);
    house->BoilerMake = QStringLiteral("Acme");
    house->BoilerModel = QStringLiteral("Condens 30");
    house->LocationInCountry = 17; // Thames Valley

    // Only the worksheet boxes of the run stay; every other result is the test's.
    TSAP_V98_DwellingState& s = *house;
    // A copy, because the next line resets the state it is taken from.
    const auto boxes = s.Box;
    // Assigning through the base class reference resets that part of the dwelling alone. The
    // boiler make and model set above survive it, as the heating section expects them.
    s = TSAP_V98_DwellingState{};
    s.Box = boxes;
    // Set after the reset so that it cannot clear them. The first is printed as the air
    // permeability of 7.00, and the volume must not be 0, since a cylinder of no volume is
    // reported as no cylinder.
    house->L50ToUseInCalculation = TwoStoreyHouse::MeasuredQ50;
    house->TankVolumeRealToUseInCalculation = TwoStoreyHouse::CylinderVolume;
    s.Target_Ch = 20;
    s.zTarget_Cl = 2.5; // TER (1 x 20 + 2.5) x 0.8 = 18
    // The two dwellings get different results so that a row shows which one it read. The checklist
    // of the house prints SAP = 72 from its own 72.4, but DER = 16.50 from the ratings dwelling
    // when the country is England.
    Sap2005DwellingResultsAccess::SetResults(*house, 72.4, 17);
    Sap2005DwellingResultsAccess::SetResults(*house->RattingsSAP_V98_Dwelling, 70, 16.5);
    // Average and worst are the same for the opaque elements, so both columns of a row print one
    // figure against two different limits.
    s.WallsAreaWeightedUvalue = s.WallsWorstUvalue = TwoStoreyHouse::WallU;
    s.PartyWallsAreaWeightedUvalue = s.zPartyWallsWorstUvalue = TwoStoreyHouse::PartyWallU;
    s.FloorsAreaWeightedUvalue = s.FloorsWorstUvalue = TwoStoreyHouse::GroundFloorU;
    s.RoofsAreaWeightedUvalue = s.RoofsWorstUvalue = TwoStoreyHouse::RoofU;
    // The average of 2.1 keeps within its limit of 2.20, while the highest, 3.4, exceeds 3.30.
    s.WindowsAreaWeightedUvalue = 2.1;
    s.HighestWindowUvalue = 3.4;
    // This flag is what fails the openings row and the overall result; the figures above do not do
    // it by themselves. Clearing it later turns the overall result to OK with the 3.4 still in
    // place.
    s.ChecklistGlassToHighV98 = true;
    // Both systems beat their minimum, 90 against 86 and 85 against 63. The figures are printed
    // with two decimals and a percent sign.
    s.ChecklistPrimeBoilerEff = 90;
    s.ChecklistPrimeMinBoilerEff = 86;
    s.ChecklistSecondBoilerEff = 85;
    s.ChecklistSecondMinBoilerEff = 63;
    // Three decimals show the rounding, as the row prints 1.23.
    s.ChecklistCylinderLoss = 1.234;
    s.PermittedByDHCGCylinderLoss = 2.1;
    s.Tthreshold = 20;
    house->OverheatingTMP = 250;
    house->OverheatingEnterAirChangeValue = 4;
    return house;
}

} // namespace

// Every section of the shared house in England, its texts and styles column by column.
TEST(Sap2005CheckList, SectionsOfTheCheckedHouse) {
    const FixedVersionAndLocale fixed;
    // The title prints the date and time of the test clock, so it is set before any section is
    // asked for.
    TestClock().set(QDateTime(QDate(2026, 1, 15), QTime(10, 30)));
    const auto house = CheckedHouse();
    const std::string overshading = "Average or unknown (20-60 % sky blocked)";
    // The key is the section number in Great Britain without its dot, so 21 is section 2.1. Key 0
    // is the title and 50 the overall result, which prints no number. Key 99 is the Northern
    // Ireland page, expected to be empty here.
    const struct {
        int key;
        std::vector<std::string> rows;
    } sections[] = {
        {0,
         {C({"REGULATION COMPLIANCE CHECKLIST - Approved Document L1A, 2006 Edition"}, kBoldFirst),
          C({"assessed by program Calvix  version 3.1.4, printed on 15/01/2026 at 10:30"}), C({}),
          C({"Design q50 = 7.00"}, kBoldFirst), C({}), C({"DWELLING AS DESIGNED"}, kBoldFirst)}},
        {1,
         {C({"1 TER and DER"}, kBoldFirst),
          C({"Fuel for main heating system: Gas (mains) (fuel factor = 1.00)"}),
          C({"Target Carbon Dioxide Emission Rate", "", "", "TER = 18.00"}),
          // The ratings dwelling's DER, not the dwelling's own 17.
          C({"Dwelling Carbon Dioxide Emission Rate", "", "", "DER = 16.50", "", "OK"})}},
        {21,
         {C({"2.1 Fabric U-values"}, kBoldFirst),
          C({"", "Element", "Average", "Highest"}, ".UUU.."),
          C({"", "Wall", "0.28 (max. 0.35)", "0.28 (max. 0.70)", "", "OK"}),
          C({"", "Party Wall", "0.20 (max. 0.20)", "0.20 (max. 0.20)", "", "OK"}),
          C({"", "Curtain Wall", "0.00 (max. 2.2)", "0.00 (max. 2.2)", "", "OK"}),
          C({"", "Floor", "0.22 (max. 0.25)", "0.22 (max. 0.70)", "", "OK"}),
          C({"", "Roof", "0.16 (max. 0.25)", "0.16 (max. 0.35)", "", "OK"}),
          C({"", "Openings", "2.10 (max. 2.20)", "3.40 (max. 3.30)", "", "Fail"})}},
        {22, {C({"2.2 Common areas", "", "", "(builder's submission)"}, kBoldFirst)}},
        {23,
         {C({"2.3 Heating efficiency"}, kBoldFirst), C({"Main heating system:"}),
          C({"", "Central heating systems with radiators or underfloor heating"}),
          C({"Source of efficiency:", "from manufacturer"}), C({"", "Acme Condens 30"}),
          C({"", "", "Efficiency: 90.00%"}), C({"", "", "Minimum: 86.00%", "", "", "OK"}),
          C({"Secondary heating system:"}), C({"", "Room heater systems - Gas"}),
          C({"", "Condensing gas fire"}), C({"", "", "Efficiency: 85.00%"}),
          C({"", "", "Minimum: 63.00%", "", "", "OK"})}},
        {24,
         {C({"2.4 Cylinder insulation"}, kBoldFirst), C({"Hot water storage"}),
          C({"", "Calculated cylinder loss factor (kWh/day)", "", "", "1.23"}),
          C({"", "Permitted by DBSCG", "", "", "2.10", "OK"}),
          C({"Primary pipework insulated", "", "Yes", "", "", "OK"})}},
        {25,
         {C({"2.5 Controls"}, kBoldFirst),
          C({"(Also refer to \"Domestic Building Services Compliance Guide\" by the DCLG)"}),
          C({"Space heating controls", "", "Programmer, room thermostat and TRVs", "", "", "OK"}),
          C({"", "", "Cylinderstat - Yes", "", "", "OK"}),
          C({"", "", "Independent timer for DHW - Yes", "", "", "OK"})}},
        {26,
         {C({"2.6 Other provisions for heating", "", "", "(builder's submission)"}, kBoldFirst)}},
        {27,
         {C({"2.7 Fixed and external lighting", "", "", "(builder's submission)"}, kBoldFirst)}},
        {31,
         {C({"3.1 Summertime temperature"}, kBoldFirst),
          C({"Overheating risk (Thames Valley):", "", "", "", "", "OK"}),
          C({"", "", "", "Not significant", "", "OK"}), C({"Based on:"}),
          C({"   Thermal mass parameter :", "", "250.00"}),
          C({"   Overshading :", "", overshading.c_str()}), C({"Orientation : South"}),
          C({"   Ventilation rate :", "", "4.00"}), C({"   Blinds/curtains :"}),
          C({"   None with blinds/shutters closed 0.00% of daylight hours"})}},
        {41, {C({"4.1 Key features"}, kBoldFirst), C({"", "None"})}},
        {42, {C({"4.2 Accredited details", "", "", "(builder's submission)"}, kBoldFirst)}},
        {43, {C({"4.3 Non-accredited details", "", "", "(builder's submission)"}, kBoldFirst)}},
        {44, {C({"4.4 Site inspection checks", "", "", "(builder's submission)"}, kBoldFirst)}},
        {45,
         {C({"4.5 Design air permeability"}, kBoldFirst),
          C({"Air permeability at 50 pascals:", "", "", "7.00", "", "OK"}, kBoldFirst)}},
        {46, {C({"4.6 Sample pressure tests", "", "", "(builder's submission)"}, kBoldFirst)}},
        {47, {C({"4.7 Commissioning", "", "", "(builder's submission)"}, kBoldFirst)}},
        {50, {C({"Overall result:", "", "", "", "", "Fail"}, kBoldFirst)}},
        {51, {C({"5.1 SAP rating", "", "", "SAP =  72"}, kBoldFirst)}},
        {99, {}},
    };
    for (const auto& section : sections) {
        const std::vector<std::string> rows = Section(*house, section.key);
        // The sizes must match before the loop, which uses one index for both lists; a surplus row
        // would read past the end of the expected ones. The ASSERT leaves the test at the first
        // section that differs.
        ASSERT_EQ(rows.size(), section.rows.size()) << section.key << "\n" << ListText(rows);
        for (std::size_t i = 0; i < rows.size(); ++i)
            EXPECT_EQ(rows[i], section.rows[i]) << "section " << section.key << " row " << i;
    }
    // Asking for the sections must not mark the dwelling as needing another calculation.
    EXPECT_FALSE(house->NeedsRecalc);
}

TEST(Sap2005CheckList, AppendsKeyedRowsAndRefusesOtherKeys) {
    const auto house = CheckedHouse();
    CheckListLines lines;
    // A row already in the list shows that a section is appended to what is there and does not
    // replace it.
    lines.add(QStringLiteral("kept"), std::make_unique<TCheckListLine>(
                                          "a", "", "", "", "", "", FontStyles(), FontStyles(),
                                          FontStyles(), FontStyles(), FontStyles(), FontStyles()));
    // Sections 22 and 50 have one row each, so the count goes from 1 to 3, and the new rows carry
    // their section number as key.
    EXPECT_TRUE(house->getCheckListSectionLines(22, lines));
    EXPECT_TRUE(house->getCheckListSectionLines(50, lines));
    ASSERT_EQ(lines.count(), 3);
    EXPECT_EQ(lines.keys(), (QStringList{"kept", "22", "50"}));
    // Keys between and beyond the known ones, such as 28 after 27 or 100 after 99. The call
    // returns false and the list keeps its 3 rows.
    for (int key : {2, 3, 28, 40, 48, 52, 98, 100, -1})
        EXPECT_FALSE(house->getCheckListSectionLines(key, lines)) << key;
    EXPECT_EQ(lines.count(), 3);

    // Outside Northern Ireland the design features section is empty but answered.
    EXPECT_TRUE(house->getCheckListSectionLines(99, lines));
    EXPECT_EQ(lines.count(), 3);
}

TEST(Sap2005CheckList, SectionNumbersByCountry) {
    // No calculation is needed, because the number follows from the key and the country alone.
    TSAP_V98_Dwelling d(V98SAPTypes::ActualDER_V98SAPTypes);
    // Northern Ireland counts differently: section 1 stands for "1-5", 31 is 14 and not 13, 50 has
    // no number and 51 covers "22 - 23". In Britain key 50 does have the number 5.0, though its
    // row prints just "Overall result:".
    const struct {
        int key;
        const char* britain;
        const char* northernIreland;
    } rows[] = {
        {0, "", ""},       {1, "1", "1-5"},   {21, "2.1", "6"},       {22, "2.2", "7"},
        {23, "2.3", "8"},  {24, "2.4", "9"},  {25, "2.5", "10"},      {26, "2.6", "11"},
        {27, "2.7", "12"}, {31, "3.1", "14"}, {41, "4.1", "15"},      {42, "4.2", "16"},
        {43, "4.3", "17"}, {44, "4.4", "18"}, {45, "4.5", "19"},      {46, "4.6", "20"},
        {47, "4.7", "21"}, {50, "5.0", ""},   {51, "5.1", "22 - 23"}, {99, "", ""},
    };
    for (const auto& row : rows) {
        for (Countries country :
             {Countries::id_England, Countries::id_Wales, Countries::id_Scotland}) {
            d.Country = country;
            EXPECT_EQ(d.getCheckListSectionNumber(row.key), QString::fromLatin1(row.britain))
                << row.key << " " << static_cast<int>(country);
        }
        d.Country = Countries::id_NortherIreland;
        EXPECT_EQ(d.getCheckListSectionNumber(row.key), QString::fromLatin1(row.northernIreland))
            << row.key;
        // Other countries get the error text for each key, including 0 and 99, whose number is
        // blank elsewhere.
        for (Countries country :
             {Countries::id_SoutherIreland, Countries::id_Jersey, Countries::id_UndefinedCountry}) {
            d.Country = country;
            EXPECT_EQ(d.getCheckListSectionNumber(row.key),
                      QStringLiteral("Error (getCheckListSectionNumber > country)."));
        }
    }
}

// The title section by country and how the assessment is described.
TEST(Sap2005CheckList, TitleByCountry) {
    const FixedVersionAndLocale fixed;
    // A day, month, hour and minute below 10 show the leading zeros and the order of day and
    // month: 04/03/2026 at 09:05.
    TestClock().set(QDateTime(QDate(2026, 3, 4), QTime(9, 5)));
    // The two rows for Scotland set AsDesigned against the data type, false with 1 and true with
    // 2, so a title that went by the wrong field would print the opposite text.
    const struct {
        Countries country;
        bool asDesigned;
        int xmlDataType;
        const char* title;
        const char* assessed;
    } rows[] = {
        {Countries::id_Wales, true, 0,
         "REGULATION COMPLIANCE CHECKLIST - Approved Document L1A, 2006 Edition",
         "DWELLING AS DESIGNED"},
        {Countries::id_England, false, 1,
         "REGULATION COMPLIANCE CHECKLIST - Approved Document L1A, 2006 Edition",
         "DWELLING AS BUILT"},
        // Scotland goes by the lodgement data type, not by AsDesigned.
        {Countries::id_Scotland, false, 1,
         "REGULATION COMPLIANCE CHECKLIST - Domestic Handbook 2007, Section 6",
         "DWELLING AS DESIGNED"},
        {Countries::id_Scotland, true, 2,
         "REGULATION COMPLIANCE CHECKLIST - Domestic Handbook 2007, Section 6",
         "DWELLING AS BUILT"},
        {Countries::id_NortherIreland, true, 0,
         "REGULATION COMPLIANCE CHECKLIST - Technical Booklet F1, August 2006",
         "DWELLING AS DESIGNED"},
        {Countries::id_Jersey, true, 0, "Error (getCheckListSectionLines > country).",
         "DWELLING AS DESIGNED"},
    };
    for (const auto& row : rows) {
        // A new house for each row, so that no setting of one country carries over to the next.
        const auto house = CheckedHouse();
        house->Country = row.country;
        house->AsDesigned = row.asDesigned;
        house->XMLSAPDataTypeInt = row.xmlDataType;
        // The title prints L50Value, rounded to 4.57. The air permeability section prints a
        // different field, L50ToUseInCalculation, which keeps its 7 here.
        house->L50Value = 4.567;
        EXPECT_EQ(
            Section(*house, 0),
            (std::vector<std::string>{
                C({row.title}, kBoldFirst),
                C({"assessed by program Calvix  version 3.1.4, printed on 04/03/2026 at "
                   "09:05"}),
                C({}), C({"Design q50 = 4.57"}, kBoldFirst), C({}), C({row.assessed}, kBoldFirst)}))
            << static_cast<int>(row.country);
    }
}

// The DER of the regulations is the ratings dwelling's outside Scotland, the dwelling's own in
// Scotland, where the TER has no factors either.
TEST(Sap2005CheckList, TerAndDerByCountry) {
    // Taken from the fuel table because the dwelling stores its fuel by name. The ASSERT below
    // makes sure that the name is the one written in the expected fuel rows.
    const QString oil = FuelNameByFuelID(V98FuelIDs::id_HeatingOil_V98FuelID);
    // For Scotland the TER is the plain sum 20 + 2.5 = 22.50, yet the fuel row still prints the
    // factor 1.17. Since the DER also changes there, from 16.50 to 17.00, each expected row
    // belongs to its country.
    const struct {
        Countries country;
        const char* heading;
        const char* fuelRow;
        const char* ter;
        const char* der;
    } rows[] = {
        // (1.17 x 20 + 2.5) x 0.8 = 20.72
        {Countries::id_England, "1 TER and DER",
         "Fuel for main heating system: Heating oil (fuel factor = 1.17)", "TER = 20.72",
         "DER = 16.50"},
        {Countries::id_Scotland, "1 TER and DER",
         "Fuel for main heating system: Heating oil (fuel factor = 1.17)", "TER = 22.50",
         "DER = 17.00"},
        // (1.14 x 20 x 1.17 + 2.5) x 0.8 = 23.34
        {Countries::id_NortherIreland, "1-5 TER and DER",
         "Fuel for main heating system: Heating oil (fuel factor = 1.17)", "TER = 23.34",
         "DER = 16.50"},
    };
    ASSERT_EQ(oil, QStringLiteral("Heating oil"));
    for (const auto& row : rows) {
        const auto house = CheckedHouse();
        house->Country = row.country;
        house->PrimeFuelName = oil;
        house->SecondFuelName = oil;
        // The flag decides the verdict: the row reads Fail although 16.50 is below 20.72.
        house->ChecklistCIFail = true;
        EXPECT_EQ(Section(*house, 1),
                  (std::vector<std::string>{
                      C({row.heading}, kBoldFirst), C({row.fuelRow}),
                      C({"Target Carbon Dioxide Emission Rate", "", "", row.ter}),
                      C({"Dwelling Carbon Dioxide Emission Rate", "", "", row.der, "", "Fail"})}))
            << static_cast<int>(row.country);
    }

    // A dwelling without a ratings dwelling of its own (a sub-dwelling) reports its own DER.
    const auto house = CheckedHouse();
    TSAP_V98_Dwelling& ratings = *house->RattingsSAP_V98_Dwelling;
    // Guards the case itself: with a ratings dwelling of its own, this one would report that
    // dwelling's DER and the check would prove nothing.
    ASSERT_EQ(ratings.RattingsSAP_V98_Dwelling, nullptr);
    // The 16.50 is now the result stored on this dwelling itself. Its verdict is OK because no
    // failure flag was set on it.
    EXPECT_TRUE(HasRun(Section(ratings, 1), {C({"Dwelling Carbon Dioxide Emission Rate", "", "",
                                                "DER = 16.50", "", "OK"})}));
}

// The printed average limits are this dwelling's, by its country, whichever dwelling the
// program calculated last.
TEST(Sap2005CheckList, FabricLimitsOfTheDwellingsCountry) {
    const auto scottish = CheckedHouse();
    scottish->Country = Countries::id_Scotland;
    // 0.32 lies between the Scottish limit of 0.30 and the English 0.35, so the printed limit
    // tells whose was used. The roof works the same way, with 0.18 under 0.20 and 0.25.
    scottish->WallsAreaWeightedUvalue = 0.32;
    // Set by hand, because the section takes its verdict from the flags and does not compare the
    // figures.
    scottish->ChecklistAverageWallToHighV98 = true;
    scottish->RoofsAreaWeightedUvalue = 0.18;
    // An English dwelling calculated after it leaves the program-wide limits at 0.35 and 0.25.
    MakeHeatedTwoStoreyHouse()->RecalcV98(false, false, false);
    // Without these values in the program-wide limits, the checks below could pass even if the
    // section printed the limits of the last run.
    ASSERT_EQ(gSapModel.GlobalAverageWallUvalueLimit, 0.35);
    ASSERT_EQ(gSapModel.GlobalAverageRoofUvalueLimit, 0.25);

    const std::vector<std::string> rows = Section(*scottish, 21);
    EXPECT_TRUE(HasRun(rows, {C({"", "Wall", "0.32 (max. 0.30)", "0.28 (max. 0.70)", "", "Fail"})}))
        << ListText(rows);
    EXPECT_TRUE(HasRun(rows, {C({"", "Roof", "0.18 (max. 0.20)", "0.16 (max. 0.35)", "", "OK"})}))
        << ListText(rows);

    // Either flag of a group fails it.
    const auto english = CheckedHouse();
    // The party wall fails by its flag alone, at 0.20 against a limit of 0.20. The floor takes the
    // other route, through its flag for the average. The walls, curtain walls and roofs next to
    // them must stay OK.
    english->ChecklistPartyWallToHighV98 = true;
    english->ChecklistAverageFloorToHighV98 = true;
    const std::vector<std::string> englishRows = Section(*english, 21);
    EXPECT_TRUE(HasRun(englishRows,
                       {C({"", "Wall", "0.28 (max. 0.35)", "0.28 (max. 0.70)", "", "OK"}),
                        C({"", "Party Wall", "0.20 (max. 0.20)", "0.20 (max. 0.20)", "", "Fail"}),
                        C({"", "Curtain Wall", "0.00 (max. 2.2)", "0.00 (max. 2.2)", "", "OK"}),
                        C({"", "Floor", "0.22 (max. 0.25)", "0.22 (max. 0.70)", "", "Fail"}),
                        C({"", "Roof", "0.16 (max. 0.25)", "0.16 (max. 0.35)", "", "OK"})}))
        << ListText(englishRows);
}

// The heating efficiency section for each source of the efficiency and kind of system.
TEST(Sap2005CheckList, HeatingEfficiencyRows) {
    using Set = std::function<void(TSAP_V98_Dwelling&)>;
    // Looked up by its number, so that the name given to the dwelling and the one in the expected
    // warning are the same.
    const QString coal = FuelNameByFuelID(V98FuelIDs::id_HouseCoal_V98FuelID);
    // The expected warning starts with the name of the fuel. The two spaces before "if" belong to
    // the printed text.
    const std::string smoke = coal.toStdString() + " - Not permitted  if the dwelling is in a "
                                                   "Smoke Control Area.";
    // A case changes a few fields of the checked house and lists just the rows that concern it, so
    // the rest of the section is left to the test of all sections.
    const struct {
        const char* name;
        Set set;
        std::vector<std::string> expected;
    } cases[] = {
        {"database boiler",
         [](TSAP_V98_Dwelling& d) {
             // Supplies the product record that is printed in the row after the source. That row
             // shows the record's own 89.50%, while the efficiency row still prints the 90.00%
             // fixed in CheckedHouse.
             Sap2005ProductLines::SetProductRecords(d);
             d.SourceOfBoilerEff = SourceOfBoilerEffs::id_FromDatabaseSourceOfBoilerEffs;
         },
         {C({"Source of efficiency:", "from boiler database"}),
          C({"", "Eff 89.50%Acme Heating Ltd Acme Heating CD32C LPG GC 47-123 10641"}),
          C({"", "", "Efficiency: 90.00%"})}},
        {"default efficiency",
         [](TSAP_V98_Dwelling& d) {
             // The house still has its boiler make and model, but the expected rows go straight
             // from the source to the efficiency.
             d.SourceOfBoilerEff = SourceOfBoilerEffs::id_SourceOfBoilerEffsDefault;
         },
         {C({"Source of efficiency:", "default from Table 4 of SAP document"}),
          C({"", "", "Efficiency: 90.00%"})}},
        {"not needed",
         [](TSAP_V98_Dwelling& d) {
             // This source wins over the declared room heater: the group and the flag below are
             // set as in the next case, and still the row reads n/a.
             d.SourceOfBoilerEff = SourceOfBoilerEffs::id_NotNeededSourceOfBoilerEffs;
             d.PrimeHeatingGroup = HeatingSystemGroups::id_Room;
             d.PrimaryRoomHeatingUseManuSEDBUK = true;
         },
         {C({"Source of efficiency:", "n/a"}), C({"", "", "Efficiency: 90.00%"})}},
        {"room heater with a declared efficiency",
         [](TSAP_V98_Dwelling& d) {
             // The source is left undefined here, and the room heater group with its declared flag
             // gives "from manufacturer".
             d.SourceOfBoilerEff = SourceOfBoilerEffs::id_UndefinedSourceOfBoilerEffs;
             d.PrimeHeatingGroup = HeatingSystemGroups::id_Room;
             d.PrimaryRoomHeatingUseManuSEDBUK = true;
             // Make and model come from the room heater's own fields, so "Acme Condens 30" of the
             // shared house must not appear in their place.
             d.PrimaryRoomHeatingBoilerMake = QStringLiteral("Hearth Co");
             d.PrimaryRoomHeatingBoilerModel = QStringLiteral("HC5");
             // Method 2 is printed as BS EN 14785. The secondary heater below has -1, which prints
             // nothing after the words "BS Test Method".
             d.PrimaryRoomHeaterTestMethod = 2;
         },
         {C({"", "Room heater systems"}), C({"Source of efficiency:", "from manufacturer"}),
          C({"", "Hearth Co HC5 BS Test Method BS EN 14785"}), C({"", "", "Efficiency: 90.00%"})}},
        {"community heating and a single burner range cooker",
         [](TSAP_V98_Dwelling& d) {
             // For community heating the row with the minimum efficiency gives way to a reference
             // to section 2.6, which takes its verdict from the boiler flag.
             d.PrimeHeatingGroup = HeatingSystemGroups::id_zCommunityHeatingscheme;
             d.ChecklistPrimeBoilerFail = true;
             // Has a row of its own, so this failure is reported besides the boiler's.
             d.ChecklistSingleBurinerRangeCookerFail = true;
             d.SecondHeatingGroup = HeatingSystemGroups::id_UndefinedHeatingSystemGroup;
             // The row is made of "None - " and this name, so clearing it leaves the bare dash at
             // the end.
             d.SecondSubGroupName.clear();
         },
         {C({"", "Acme Condens 30"}), C({"", "See submission under 2.6", "", "", "", "Fail"}),
          C({"", "", "Range cookers must be twin burner", "", "", "Fail"}),
          C({"Secondary heating system:"}), C({"", "None - "})}},
        {"community hot water only",
         [](TSAP_V98_Dwelling& d) {
             // Community hot water is enough for the reference to section 2.6, though the space
             // heating is still the house's own boiler. The verdict is OK since the boiler flag is
             // not set.
             d.HotWaterSource = HotWaterSources::id_HotWaterCommunityDHWOnly;
         },
         {C({"", "See submission under 2.6", "", "", "", "OK"}), C({"Secondary heating system:"})}},
        {"no secondary system: electric heaters assumed",
         [](TSAP_V98_Dwelling& d) {
             // With no secondary group and an ordinary main system, electric room heaters are
             // assumed and the row passes.
             d.SecondHeatingGroup = HeatingSystemGroups::id_UndefinedHeatingSystemGroup;
         },
         {C({"Secondary heating system:"}),
          C({"", "Room heaters - electric (assumed)", "", "", "", "OK"})}},
        {"no secondary system with micro-CHP hot water",
         [](TSAP_V98_Dwelling& d) {
             d.SecondHeatingGroup = HeatingSystemGroups::id_UndefinedHeatingSystemGroup;
             // This source of hot water turns the assumption off: the row reads "None - x" and not
             // electric heaters.
             d.HotWaterSource = HotWaterSources::id_HotWaterFromMicroCHPOrDBHeatPump;
             d.SecondSubGroupName = QStringLiteral("x");
         },
         {C({"Secondary heating system:"}), C({"", "None - x"})}},
        {"declared secondary heater that fails, with a smoke failure",
         [coal](TSAP_V98_Dwelling& d) {
             d.SecondHeatingUseManuSEDBUK = true;
             d.SecondHeatingBoilerMake = QStringLiteral("Stove Ltd");
             d.SecondHeatingBoilerModel = QStringLiteral("S2");
             // A negative method has no name, so the expected row ends with the space after
             // "Method".
             d.SecondHeaterTestMethod = -1;
             // The flag fails the row although the printed 85.00% is above the minimum of 63.00%.
             d.ChecklistSecondBoilerFail = true;
             // The smoke warning names the main fuel, so the coal goes here and not into the
             // secondary fuel, even though this case is mainly about the secondary heater.
             d.PrimeFuelName = coal;
             d.ChecklistSmokeyFail = true;
         },
         {C({"Secondary heating system:"}), C({"", "Stove Ltd S2 BS Test Method "}),
          C({"", "Room heater systems - Gas"}), C({"", "Condensing gas fire"}),
          C({"", "", "Efficiency: 85.00%"}), C({"", "", "Minimum: 63.00%", "", "", "Fail"}),
          C({smoke.c_str(), "", "", "", "", "Fail"})}},
    };
    for (const auto& c : cases) {
        // The changes go on top of a newly made house, so they win over its fixed results and do
        // not reach the next case.
        const auto house = CheckedHouse();
        c.set(*house);
        const std::vector<std::string> rows = Section(*house, 23);
        EXPECT_TRUE(HasRun(rows, c.expected)) << c.name << "\n" << ListText(rows);
    }
}

// The cylinder and controls sections by the kind of hot water system.
TEST(Sap2005CheckList, CylinderAndControlsByHotWaterSystem) {
    using Set = std::function<void(TSAP_V98_Dwelling&)>;
    // Besides being an expected row, this text marks the cases whose cylinder section must be
    // compared as a whole.
    const std::string noCylinder = C({"Hot water storage", "No cylinder"});
    // The counterpart for the controls section, where it stands in place of the cylinder
    // thermostat and timer rows.
    const std::string noControls = C({"Hot water controls", "", "No cylinder"});
    const struct {
        const char* name;
        Set set;
        std::vector<std::string> cylinder; // after the heading
        std::vector<std::string> controls; // after the space heating controls
    } cases[] = {
        {"instantaneous at the point of use",
         [](TSAP_V98_Dwelling& d) {
             d.HotWaterSource = HotWaterSources::id_HotWaterInstantAtPointOfUse;
         },
         {noCylinder},
         {noControls}},
        {"instantaneous combination boiler from the database",
         [](TSAP_V98_Dwelling& d) {
             // Source and type are both needed: it is the instantaneous type that has no store.
             // This case takes the efficiency from the database and the next keeps the declared
             // one; neither may change the result.
             d.HotWaterSource = HotWaterSources::id_HotWaterCombiBoiler;
             d.CombiBoilerType = CombiBoilerTypes::id_CombiBoilerTypeInstantCombi;
             d.SourceOfBoilerEff = SourceOfBoilerEffs::id_FromDatabaseSourceOfBoilerEffs;
         },
         {noCylinder},
         {noControls}},
        {"instantaneous combination boiler of declared efficiency",
         [](TSAP_V98_Dwelling& d) {
             d.HotWaterSource = HotWaterSources::id_HotWaterCombiBoiler;
             d.CombiBoilerType = CombiBoilerTypes::id_CombiBoilerTypeInstantCombi;
         },
         {noCylinder},
         {noControls}},
        {"storage combination boiler with a secondary store",
         [](TSAP_V98_Dwelling& d) {
             d.HotWaterSource = HotWaterSources::id_HotWaterCombiBoiler;
             // This kind of storage boiler also counts as having no cylinder, although the house
             // still has a cylinder volume.
             d.CombiBoilerType = CombiBoilerTypes::id_CombiBoilerTypeStorageCombiSecond;
         },
         {noCylinder},
         {noControls}},
        {"CPSU with a declared loss, failing",
         [](TSAP_V98_Dwelling& d) {
             d.HotWaterSource = HotWaterSources::id_HotWaterCPSU;
             // A declared factor above 0 picks the row for the manufacturer's loss. The figure
             // printed there is still the checklist's own 1.23 and not this 1.5; without a
             // declared factor the next case prints the nominal loss.
             d.ManuDeclaredHotWaterTankLossFactorToUseInCalculation = 1.5;
             d.ChecklistCylinderLossFail = true;
             // The two control flags have separate rows, which turn from Yes and OK to No and
             // Fail.
             d.CheckListCylinderStatFail = true;
             d.CheckListNoIndTimeerForDHWFail = true;
         },
         {C({"Hot water storage"}),
          C({"", "Manufacturer's declared cylinder loss factor (kWh/day)", "", "", "1.23"}),
          C({"", "Permitted by DBSCG", "", "", "2.10", "Fail"}), C({"No primary pipework"})},
         {C({"", "", "Cylinderstat - No", "", "", "Fail"}),
          C({"", "", "Independent timer for DHW - No", "", "", "Fail"})}},
        {"CPSU with its nominal loss",
         [](TSAP_V98_Dwelling& d) { d.HotWaterSource = HotWaterSources::id_HotWaterCPSU; },
         {C({"Hot water storage"}), C({"", "Nominal CPSU loss", "", "", "1.23"})},
         {C({"", "", "Cylinderstat - Yes", "", "", "OK"})}},
        {"uninsulated primary pipework",
         [](TSAP_V98_Dwelling& d) { d.CheckListInsulatedPrimaryFail = true; },
         {C({"", "Permitted by DBSCG", "", "", "2.10", "OK"}),
          C({"Primary pipework insulated", "", "No", "", "", "Fail"})},
         {}},
        {"no store: a cylinder of no volume",
         [](TSAP_V98_Dwelling& d) { d.TankVolumeRealToUseInCalculation = 0; },
         {noCylinder},
         {noControls}},
        {"solar store too small",
         [](TSAP_V98_Dwelling& d) {
             // A panel area makes the section go on after the pipework row, with an empty row and
             // the solar storage rows.
             d.SolarPannelArea = 3;
             // Printed as the solar storage, 60.00, against the minimum of 75.50 set in the next
             // line. The flag after it gives the verdict.
             d.HBoxes[13] = 60;
             d.CheckListMinSolarHotWaterCylinderSize = 75.5;
             d.CheckListSolarHotWaterCylinderTooSmallFail = true;
         },
         {C({"Primary pipework insulated", "", "Yes", "", "", "OK"}), C({}),
          C({"Solar hot water storage", "", "60.00"}), C({"", "Minimum", "75.50", "", "", "Fail"})},
         {}},
    };
    for (const auto& c : cases) {
        const auto house = CheckedHouse();
        c.set(*house);
        const std::vector<std::string> cylinder = Section(*house, 24);
        // The heading is put in front once here, so that the cases list what follows it. The full
        // list is used where the section has to match exactly.
        std::vector<std::string> expected = {C({"2.4 Cylinder insulation"}, kBoldFirst)};
        expected.insert(expected.end(), c.cylinder.begin(), c.cylinder.end());
        // Calling front() needs at least one cylinder row in each case, so a new case must not
        // leave that list empty. The controls may be left empty and are tested for it first.
        if (c.cylinder.front() == noCylinder)
            EXPECT_EQ(cylinder, expected) << c.name; // the heading and the one row only
        else
            EXPECT_TRUE(HasRun(cylinder, c.cylinder)) << c.name << "\n" << ListText(cylinder);

        const std::vector<std::string> controls = Section(*house, 25);
        if (!c.controls.empty() && c.controls.front() == noControls) {
            // The four rows are the heading, the reference to the guide, the space heating
            // controls and the row saying there is no cylinder. The count shows that no thermostat
            // or timer row was added.
            EXPECT_EQ(controls.size(), 4u) << c.name << "\n" << ListText(controls);
            EXPECT_EQ(controls.back(), noControls) << c.name;
        } else {
            EXPECT_TRUE(HasRun(controls, c.controls)) << c.name << "\n" << ListText(controls);
        }
    }
}

// Overshading and blinds of the glazed openings: distinct texts, in alphabetical order.
TEST(Sap2005CheckList, SummertimeOpeningsListedOnceInOrder) {
    const auto house = CheckedHouse();
    // Counts the windows through all elements, not within one, so the numbers 1 to 4 hold however
    // they are spread over the walls.
    int window = 0;
    for (int e = 0; e < house->ElementCollection->count(); ++e) {
        const TElement& element = *house->ElementCollection->object(e);
        // An element without openings may have no glass collection, so the pointer is tested on
        // each pass before the count is read.
        for (int i = 0; element.GlassCollection && i < element.GlassCollection->count(); ++i) {
            TGlassElementV98* opening = element.GlassCollection->object(i)->v98();
            // Doors and rooflights are left as they are and not counted.
            if (opening->WindowRooflightDoorElement != WindowRooflightDoorElements::id_Window)
                continue;
            // The first and third windows heavily overshaded with dark curtains, the second
            // very little with light blinds, the fourth of no area left out.
            ++window;
            // Code 0 is printed as heavy overshading and 3 as very little; blinds 3 are the dark
            // curtain and 6 the light venetian blind. Windows 1 and 3 share one set of values,
            // which must be listed once.
            opening->Overshading = window == 2 ? 3 : 0;
            opening->OverheatingBlindsCurtainsAndShutters = window == 2 ? 6 : 3;
            opening->OverheatingFractionOfDaylightHoursClosed = window == 2 ? 0.5 : 0.25;
            if (window == 4)
                opening->SetGlassArea(0);
        }
    }
    // The expected texts rest on a second window that differs and a fourth without area, so the
    // house must have exactly four.
    ASSERT_EQ(window, 4);
    const std::vector<std::string> rows = Section(*house, 31);
    EXPECT_TRUE(HasRun(
        rows,
        {C({"   Overshading :", "", "Heavy (>80 % sky blocked), Very little  (<20 % sky blocked)"}),
         C({"Orientation : South"}), C({"   Ventilation rate :", "", "4.00"}),
         C({"   Blinds/curtains :"}),
         C({"   Dark-coloured curtain or roller blind with blinds/shutters closed 0.25% of "
            "daylight hours"}),
         C({"   Light-coloured venetian blind with blinds/shutters closed 0.50% of daylight "
            "hours"})}))
        << ListText(rows);
    // One more than the ten rows of the unchanged house: the second kind of blind adds a row,
    // while both overshading texts share one.
    EXPECT_EQ(rows.size(), 11u) << ListText(rows);

    house->CheckListSummerOverheatingFail = true;
    // Raised together with the flag. With the 20 of the shared house the same row reads "Not
    // significant".
    house->Tthreshold = 23.6;
    EXPECT_TRUE(HasRun(Section(*house, 31),
                       {C({"Overheating risk (Thames Valley):", "", "", "", "", "Fail"}),
                        C({"", "", "", "High", "", "Fail"})}));
}

// The key features: the fabric texts sorted without duplicates, then the other features in
// their order. Box 34 is recomputed from box 32 and kept.
TEST(Sap2005CheckList, KeyFeatures) {
    // Sets one trigger after another, so that the section lists the features together and their
    // order can be compared.
    const auto house = CheckedHouse();
    for (int e = 0; e < house->ElementCollection->count(); ++e) {
        TElement& element = *house->ElementCollection->object(e);
        if (element.ElementType == ElementTypes::id_ExposedWall)
            element.SetUvalue(0.25);
        for (int i = 0; element.GlassCollection && i < element.GlassCollection->count(); ++i) {
            TGlassElementV98* opening = element.GlassCollection->object(i)->v98();
            // Given to all openings first, and then replaced by 1.0 for solid doors. Windows that
            // share one description and U-value give one row between them.
            opening->SetGlassUvalue(1.6);
            if (opening->WindowRooflightDoorElement == WindowRooflightDoorElements::id_SolidDoor)
                opening->SetGlassUvalue(1.0);
        }
    }
    house->AllDetailsAreRobust = AllDetailsAreRobustType::id_AllDetailsAreNOTRobust;
    // The entered value is used only when the details are not all robust, so the two settings go
    // together. With 0.04 the thermal bridging is half of what 0.08 would give.
    house->EnterThermalBridgingYvalue = true;
    house->ThermalBridgingYvalue = 0.04;
    house->Box[32] = 200;
    // A wrong figure on purpose: if the section used the stored value, the row would read 99.00
    // and not 8.00.
    house->Box[34] = 99;
    // Below 7, which brings in the air permeability feature. The row names the limit of 7 and not
    // the 5 entered.
    house->L50ToUseInCalculation = 5;
    house->CheckListBoilerMoreThanFourPercentBetter = true;
    // A wood fuel brings the bio-fuel row, and the heating group in the next line the community
    // heating row.
    house->PrimeFuelName = FuelNameByFuelID(V98FuelIDs::id_BulkWoodPellets_V98FuelID);
    house->PrimeHeatingGroup = HeatingSystemGroups::id_zCommunityHeatingscheme;
    house->SolarPannelArea = 2;
    house->PhotovoltaicsPeakkW = 1;
    house->AltTechEnergySaved = 10;
    house->AltTechDescription = QStringLiteral("Grey water");
    // The specific fan power is listed when the default is not used, with the 0.80 set below. The
    // 1.10 and 88.00% come from the separate user-defined fields and have rows of their own.
    house->UseDefaultSFP = false;
    house->VentType = BuildingVentilationsV98::id_zV98WholeHouseExtracrVentilation;
    house->SpecificFanPowerToUseInCalculation = 0.8;
    house->SourceOfMechVentParams = 1;
    house->MechVentUserDefinedSPF = 1.1;
    house->MechVentUserDefinedEfficiency = 88;
    const std::vector<std::string> expected = {
        C({"4.1 Key features"}, kBoldFirst),
        C({"", "Double-glazed, air-filled, low-E, En=0.1, soft coat U-value 1.60 W/m²K"}),
        C({"", "Solid door U-value 1.00 W/m²K"}),
        C({"", "Walls U-value 0.25 W/m²K"}),
        // 200 m2 x 0.04 = 8 against 16
        C({"", "Thermal bridging (8.00) less than 0.08 * exposed area (200.00)"}),
        C({"", "Design air permeability less than 7 m³/h.m²"}),
        C({"", "Main heating efficiency more than 4% greater than compliance minimum"}),
        C({"", "Bio-fuel for main heating "}),
        C({"", "CHP or community heating"}),
        C({"", "Solar panel"}),
        C({"", "Photovoltaic array"}),
        C({"", "New energy-saving technology : Grey water"}),
        C({"", "Ventilation specific fan power : 0.80"}),
        C({"", "Balanced mechanical ventilation: Specific fan power 1.10 W/(l/s)"}),
        C({"", "Balanced mechanical ventilation: Heat recovery efficiency 88.00%"}),
    };
    // The section is asked for again to build the failure message. That is possible without a
    // change in the result because the recomputed box gives the same value each time.
    EXPECT_EQ(Section(*house, 41), expected) << ListText(Section(*house, 41));
    // The section writes back what it worked out: 200 x 0.04 = 8 replaces the 99.
    EXPECT_DOUBLE_EQ(house->Box[34], 8);

    // Accredited details match 0.08 exactly: no thermal bridging feature.
    const auto plain = CheckedHouse();
    plain->Box[32] = 200;
    plain->Box[34] = 99;
    // The feature needs less than the limit, and 200 x 0.08 = 16 only equals it. The air
    // permeability of 7 is not below 7 either, so the list falls back to "None".
    EXPECT_EQ(Section(*plain, 41),
              (std::vector<std::string>{C({"4.1 Key features"}, kBoldFirst), C({"", "None"})}));
    // The box is recomputed even though no feature comes of it.
    EXPECT_DOUBLE_EQ(plain->Box[34], 16);
}

// Northern Ireland: its provision of information and the design features page.
TEST(Sap2005CheckList, NorthernIrelandSections) {
    const auto house = CheckedHouse();
    // The country alone changes the numbering, adds rows to section 51 and fills section 99, which
    // is empty for the other countries.
    house->Country = Countries::id_NortherIreland;
    // Seen on the design features page, which then says "AS BUILT".
    house->AsDesigned = false;
    // Brings one feature into the design features page, in the same words as in section 4.1, so
    // the end of that page can be checked too.
    house->L50ToUseInCalculation = 5;
    EXPECT_EQ(Section(*house, 51),
              (std::vector<std::string>{C({"22 - 23 Provision of information"}, kBoldFirst),
                                        C({"O&M instructions", "", "", "(builder's submission)"}),
                                        C({"SAP rating", "", "", "SAP =  72"})}));
    EXPECT_EQ(Section(*house, 99),
              (std::vector<std::string>{C({"IMPORTANT DESIGN FEATURES"}, kBoldFirst), C({}),
                                        C({"Two-storey house"}, kBoldFirst), C({"12 Orchard Lane"}),
                                        C({"Kempton"}), C({"KT1 4QX"}), C({}),
                                        C({"DWELLING AS BUILT"}, kBoldFirst), C({}),
                                        C({"", "Design air permeability less than 7 m³/h.m²"})}));
    // The numbers of Northern Ireland also reach the headings: key 22 is printed as 7 and not 2.2.
    EXPECT_EQ(Section(*house, 22).front(),
              C({"7 Common areas", "", "", "(builder's submission)"}, kBoldFirst));
}

TEST(Sap2005CheckList, AirPermeabilityAndOverallResult) {
    const auto house = CheckedHouse();
    // The flag fails the row. The small development setting adds a note below it and does not
    // change the verdict.
    house->CheckListPressureTestFail = true;
    house->SmallDevelopmentNoPressureTesting = true;
    // Printed with two decimals as 9.88. L50Value, which the title prints, is not touched.
    house->L50ToUseInCalculation = 9.876;
    EXPECT_EQ(Section(*house, 45),
              (std::vector<std::string>{
                  C({"4.5 Design air permeability"}, kBoldFirst),
                  C({"Air permeability at 50 pascals:", "", "", "9.88", "", "Fail"}, kBoldFirst),
                  C({"(Small development - no pressure testing carried out)"}, kBoldFirst)}));

    // This flag is the failure built into the shared house. Both it and the pressure test flag set
    // above must be cleared before the dwelling complies.
    house->ChecklistGlassToHighV98 = false;
    house->CheckListPressureTestFail = false;
    // Confirms that no other failure is left, so the OK below comes from a dwelling that complies.
    ASSERT_EQ(house->getOverallCompliance(), QString());
    EXPECT_EQ(Section(*house, 50),
              (std::vector<std::string>{C({"Overall result:", "", "", "", "", "OK"}, kBoldFirst)}));
}
