/*
 * Checks the rows of the SAP 2012 compliance checklist, section by section, as exact texts and
 * styles. checkedHouse runs the calculation on a shared test house and then overwrites the results
 * with fixed figures; a test may change some fields before Section collects the rows of one key,
 * which are compared as a whole list or, through HasRun, as a group within it. The changes come
 * after the run and nothing is recalculated, so a test that wants another verdict must set the
 * pass or fail flag as well as the figure. The tests also lean on process-wide state: the default
 * locale, the test clock, the limits in gSapModel and the hook in gSap2012.
 */
#include "printing/sap2012/Sap2012CheckList.h"

#include "sap2012/Sap2012Globals.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/SapModelGlobals.h"
#include "sapmodel/openings/TGlassElementV98.h"
#include "sapmodel/tables/HeatingTablesReader.h"
#include "tests/printing/PrintingTestSupport.h"
#include "tests/sap2005/Sap2005ReportRows.h"
#include "tests/sap2012/support/Sap2012ProductLines.h"
#include "tests/sap2012/support/Sap2012TestDwelling.h"
#include "tests/support/FixedClock.h"

#include <QDir>
#include <QLocale>

#include <functional>
#include <gmock/gmock.h>

// Puts the stored emission rate of a worksheet run in place.
struct Sap2012DwellingResultsAccess {
    // The figure is stored as given and the pass flag stays as it was, so a rate above the target
    // still prints OK until ChecklistCIFail is set too.
    static void SetDER(TSAP_V99_Dwelling& d, double DER) { d.ActualDCER = DER; }
};

namespace {

using Sap2005ReportRows::HasRun;
using Sap2005ReportRows::ListText;
using Sap2005ReportRows::Section;
using ::testing::ElementsAreArray;

// An expected checklist row: six texts (missing ones empty) and the six styles.
std::string C(std::initializer_list<const char*> Columns, const char* Styles = "......") {
    return Sap2005ReportRows::CheckRowText(Columns, Styles);
}
// Styles the first of the six columns only. Some rows keep that column empty and still carry the
// style, such as the air permeability rows, so the style has to be expected even where no text
// shows it.
const char* const kBold = "B.....";

// Calls Change on every opening of the dwelling whose kind is Kind.
void ForOpenings(TSAP_V99_Dwelling& d, WindowRooflightDoorElements Kind,
                 const std::function<void(TGlassElementV98&)>& Change) {
    // An element may have no glass collection, and an opening may give no v98 object; both are
    // passed over. Change therefore gets a valid opening each time, and if no opening has the
    // kind, nothing is called and nothing is reported.
    for (int e = 0; e < d.ElementCollection->count(); ++e) {
        TElement& element = *d.ElementCollection->object(e);
        for (int i = 0; element.GlassCollection && i < element.GlassCollection->count(); ++i)
            if (TGlassElementV98* g = element.GlassCollection->object(i)->v98())
                if (g->WindowRooflightDoorElement == Kind)
                    Change(*g);
    }
}

// Gives the tests a fixed locale, a fixed clock and a calculated house with known results, so that
// the printed texts are the same on every machine and at every run.
class Sap2012CheckListTest : public PrintingTest {
protected:
    // The member initialiser runs before the body, so m_locale holds the default locale as it was
    // before the next line replaces it.
    Sap2012CheckListTest() : m_locale(QLocale()) {
        // Number texts such as "17.50" need a decimal point, which a default locale taken from the
        // machine might not give.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        // The first section prints the day and time of the report, which the expected rows spell
        // out to the minute.
        TestClock().set(QDateTime(QDate(2026, 3, 4), QTime(9, 5)));
    }
    // The default locale belongs to the whole process, so it is put back for the tests that
    // follow.
    ~Sap2012CheckListTest() override { QLocale::setDefault(m_locale); }

    // The shared SAP 2012 house in Country after a run, with the results the checklist reports
    // put in place (the worksheet's checks are not what these tests are about).
    std::unique_ptr<TSAP_V99_Dwelling> checkedHouse(Countries Country = Countries::id_England) {
        // The macro is a string literal joined to the relative path at compile time; cleanPath
        // then resolves the steps upwards.
        const QString data = QDir::cleanPath(QStringLiteral(CALVIX_TEST_FIXTURES "/../../../data"));
        // EXPECT and not ASSERT, because the fatal form returns from the function without a value
        // and so does not compile in one that returns a house.
        EXPECT_TRUE(LoadHeatingTables(data).ok()) << data.toStdString();
        auto house = MakeSemiDetachedHouse2012();
        // Must be set before the run, which leaves the limits of this country in gSapModel; the
        // test of the Scottish limits relies on that.
        house->Country = Country;
        house->XMLSAPDataTypeInt = 1;
        // Needs the heating tables loaded above. The run gives the house its worksheet boxes; the
        // results set further down replace what it found for the checklist.
        house->RecalcV99(false, false, false, false, false, false, 0);
        // The run's input check finds the test data incomplete, which would make the result
        // texts "n/a"; only the worksheet boxes of the run stay, every other result is the
        // test's.
        house->AnomalyLines.clear();
        // A reference to the base part of the house, so that the assignment below resets the
        // results held there and leaves the members of the derived class, among them the inputs
        // declared there, alone.
        TSAP_V98_DwellingState& s = *house;
        // Both sets of boxes are copied by value before the reset, since a reference would be
        // wiped together with the state.
        const auto boxes = s.Box;
        const auto solarBoxes = s.HBoxes;
        // Every result not set again below falls back to its initial value, so no figure or fail
        // flag of the run can slip into the expected rows.
        s = TSAP_V98_DwellingState{};
        s.Box = boxes;
        s.HBoxes = solarBoxes;
        TSAP_V99_Dwelling& d = *house;
        // TER: 1 x 14 + 1 + 2.5 in England and Wales, the community figure in Scotland;
        // Northern Ireland's is 0 without targets.
        d.Target_Ch = Country == Countries::id_NortherIreland ? 0 : 14;
        d.Target_Cp = 1;
        d.zTarget_Cl = Country == Countries::id_NortherIreland ? 0 : 2.5;
        d.CommunityTER = 18.25;
        Sap2012DwellingResultsAccess::SetDER(d, 16.8);
        // The verdict on the emission row follows this flag and not the two printed rates:
        // Northern Ireland shows a target of 0.00 against a rate of 16.80 and still reads OK.
        d.ChecklistCIFail = false;
        d.WallsAreaWeightedUvalue = 0.24;
        d.WallsWorstUvalue = 0.26;
        // A zero average leaves the row of that wall type out, so the fabric section has no party
        // or curtain wall row until a test gives them a value.
        d.PartyWallsAreaWeightedUvalue = 0;
        d.CurtainWallsAreaWeightedUvalue = 0;
        d.FloorsAreaWeightedUvalue = d.FloorsWorstUvalue = 0.18;
        d.RoofsAreaWeightedUvalue = d.RoofsWorstUvalue = 0.13;
        // This figure and the next differ on purpose: the checklist prints 1.45 for a SAP 2012
        // dwelling and 1.41 once the version is set to 990, so taking the wrong field shows.
        d.WindowsAreaWeightedUvalueFor992CheckList = 1.45;
        d.WindowsAreaWeightedUvalueForEPC = 1.41;
        d.HighestWindowUvalue = 1.7;
        d.L50ToUseInCalculation = 5;
        d.ChecklistPrimaryHeatingSystemAssessed = true;
        // The main system's efficiency prints with one decimal, "89.5%", while the secondary
        // system's 63 below prints with two, "63.00%".
        d.ChecklistPrimeBoilerEff = 89.5;
        d.ChecklistPrimeMinBoilerEff = 88;
        d.ChecklistSecondaryHeatingSystemAssessed = true;
        d.ChecklistSecondBoilerEff = 63;
        d.ChecklistSecondMinBoilerEff = 63;
        // Three decimals against two printed ones, so the row reads "1.23" and the rounding is
        // tested along with the value.
        d.ChecklistCylinderLoss = 1.234;
        d.PermittedByDHCGCylinderLoss = 2.1;
        // An empty text makes the ventilation section print "Not applicable" in place of the
        // achieved and required figures.
        d.AchivedMechVentilationStr.clear();
        d.OverheatingTMP = 250;
        d.OverheatingEnterAirChangeValue = 4;
        // The sub-dwelling is used without a null check, so it has to exist by now; this line
        // cannot move up before the house is set up.
        d.RattingsSAP_V99_Dwelling->Tthreshold = 20;
        // Overwrites one of the boxes just restored, so it has to follow the restoring. At 2.5 the
        // thermal bridging is well above the 0.04 below which it counts as a key feature, and no
        // such row appears.
        d.Box[36] = 2.5;
        d.TFEE = 48.3;
        d.ActualFEE = 45.1;
        // All windows get the same blinds and the same fraction, which the summertime section
        // merges into one row; 0.5 prints as "50.00%".
        ForOpenings(d, WindowRooflightDoorElements::id_Window, [](TGlassElementV98& g) {
            g.OverheatingBlindsCurtainsAndShutters = 4;
            g.OverheatingFractionOfDaylightHoursClosed = 0.5;
        });
        return house;
    }

private:
    // The default locale found at construction, held until the destructor puts it back.
    QLocale m_locale;
};

// What the sections of the four countries differ in.
struct CountryVariant {
    // Passed to checkedHouse, so both the run and the printing see this country.
    Countries Country;
    // Compared to the last character, so the space at the end of the Northern Irish title is part
    // of what is expected.
    const char* Title;
    // The numbers of sections 1 to 10, in key order.
    std::array<const char*, 10> Numbers;
    // The whole text of the target column, label included, because Scotland takes its figure from
    // the community target and not from the sum of the other targets.
    const char* Ter;
    // Average limits of walls, floors, roofs and openings.
    std::array<const char*, 4> Limits;
    // When false, the air permeability section ends after the measured value and has no row for
    // the limit of 10.
    bool MaximumAirPermeabilityRow;
    // When false, as for Scotland, the heating section stops at the secondary system's group and
    // leaves out its type, efficiency and minimum.
    bool SecondaryTypeRows;
    // When false, section 11 must have no rows at all, not even its heading.
    bool FabricEnergyEfficiency;
    // The one key feature of the house: Wales takes doors of 1.2 W/m2K for one.
    const char* KeyFeature;
};

// Builds the complete expected checklist of each country from its variant and compares the
// thirteen sections row by row, so an extra, missing or reordered row fails as well as a wrong
// text.
TEST_F(Sap2012CheckListTest, EverySectionInEachCountry) {
    const CountryVariant variants[] = {
        {Countries::id_England,
         "REGULATION COMPLIANCE REPORT - Approved Document L1A, 2012 Edition, England",
         {"1", "2b", "3", "4", "5", "6", "7", "8", "9", "10"},
         "TER = 17.50",
         {"0.30", "0.25", "0.20", "2.00"},
         true,
         true,
         true,
         "None"},
        {Countries::id_Wales,
         "REGULATION COMPLIANCE REPORT - Approved Document L1A, 2014 Edition, Wales",
         {"1", "2b", "3", "4", "5", "6", "7", "8", "9", "10"},
         "TER = 17.50",
         {"0.21", "0.18", "0.15", "1.60"},
         true,
         true,
         false,
         "Solid door U-value 1.20 W/m²K"},
        {Countries::id_Scotland,
         "REGULATION COMPLIANCE REPORT - Domestic Handbook 2015, Section 6",
         {"1", "4", "5", "6", "7", "8", "9", "10", "", "1b"},
         "TER = 18.25",
         {"0.22", "0.18", "0.15", "1.60"},
         false,
         false,
         false,
         "None"},
        {Countries::id_NortherIreland,
         "REGULATION COMPLIANCE REPORT - Technical Booklet F1, October 2012 ",
         {"1", "4", "5", "6", "7", "8", "9", "10", "", "1b"},
         "TER = 0.00",
         {"0.30", "0.25", "0.20", "2.00"},
         false,
         true,
         false,
         "None"},
    };
    for (const CountryVariant& v : variants) {
        SCOPED_TRACE(static_cast<int>(v.Country));
        // A fresh house for each country, since the country has to be in place before the run and
        // the results differ with it.
        auto house = checkedHouse(v.Country);
        // Keys start at 1 and the array at 0. For Scotland key 2 gives "4 Fabric U-values", while
        // key 9 has an empty number and so gives a title that starts with a space.
        const auto heading = [&](int Key, const char* Title) {
            return C(
                {(std::string(v.Numbers[static_cast<std::size_t>(Key - 1)]) + " " + Title).c_str()},
                kBold);
        };
        const auto withMax = [](const char* Value, const char* Limit) {
            return std::string(Value) + " (max. " + Limit + ")";
        };
        // The joined texts are kept in named strings because C takes plain character pointers,
        // which must stay valid while the rows below are built.
        const std::string wall = withMax("0.24", v.Limits[0]);
        const std::string floor = withMax("0.18", v.Limits[1]);
        const std::string roof = withMax("0.13", v.Limits[2]);
        const std::string openings = withMax("1.45", v.Limits[3]);

        // One list for each key from 0 to 12. A list that is not filled stays empty and then
        // demands a section without rows.
        std::vector<std::vector<std::string>> expected(13);
        expected[0] = {C({v.Title}, kBold),
                       C({"assessed by program Calvix  version 6.05.074, printed on 04/03/2026 at "
                          "09:05"}),
                       C({}), C({"New dwelling as designed"}, kBold)};
        expected[1] = {
            heading(1, "TER and DER"),
            C({"Fuel for main heating system: Gas (mains) (fuel factor = 1.00)"}),
            C({"Target Carbon Dioxide Emission Rate", "", "", v.Ter}),
            C({"Dwelling Carbon Dioxide Emission Rate", "", "", "DER = 16.80", "", "OK"})};
        // The column titles are underlined and not bold, hence the style string of their own. Only
        // the average limits vary by country; the limits on the highest values are the same in all
        // four.
        expected[2] = {heading(2, "Fabric U-values"),
                       C({"", "Element", "Average", "Highest"}, ".UUU.."),
                       C({"", "Wall", wall.c_str(), "0.26 (max. 0.70)", "", "OK"}),
                       C({"", "Floor", floor.c_str(), "0.18 (max. 0.70)", "", "OK"}),
                       C({"", "Roof", roof.c_str(), "0.13 (max. 0.35)", "", "OK"}),
                       C({"", "Openings", openings.c_str(), "1.70 (max. 3.30)", "", "OK"})};
        expected[3] = {heading(3, "Air permeability"),
                       C({"", "Air permeability at 50 pascals:", "", "5.00", "", "OK"}, kBold)};
        // Appended after the measured value because the order of the rows is compared too.
        if (v.MaximumAirPermeabilityRow)
            expected[3].push_back(C({"", "Maximum :", "", "10.00"}, kBold));
        expected[4] = {heading(4, "Heating efficiency"),
                       C({"Main heating system:"}),
                       C({"", "Boiler and radiators, mains gas"}),
                       C({"Source of efficiency:", "from manufacturer"}),
                       C({"", "Hartwell Thermal HT 24 System"}),
                       C({"", "", "Efficiency: 89.5% SEDBUK2009"}),
                       C({"", "", "Minimum: 88.0%", "", "", "OK"}),
                       C({"Secondary heating system:"}),
                       C({"", "Room heater systems - Gas"})};
        // These rows close the section, so they can be added at the end without disturbing the
        // rows before them.
        if (v.SecondaryTypeRows) {
            expected[4].push_back(C({"", "Gas fire or wall heater, balanced flue"}));
            expected[4].push_back(C({"", "", "Efficiency: 63.00%"}));
            expected[4].push_back(C({"", "", "Minimum: 63.00%", "", "", "OK"}));
        }
        expected[5] = {heading(5, "Cylinder insulation"), C({"Hot water storage"}),
                       C({"", "Calculated cylinder loss factor (kWh/day)", "", "", "1.23"}),
                       C({"", "Permitted by DBSCG", "", "", "2.10", "OK"}),
                       C({"Primary pipework insulated", "", "Yes", "", "", "OK"})};
        expected[6] = {
            heading(6, "Controls"),
            C({"(Also refer to \"Domestic Building Services Compliance Guide\" by the DCLG)"}),
            C({"Space heating controls", "", "Programmer + roomstat + TRVs", "", "", "OK"}),
            C({"", "", "Cylinderstat - Yes", "", "", "OK"}),
            C({"", "", "Independent timer for DHW - Yes", "", "", "OK"}),
            C({"Boiler Interlock", "", "Yes", "", "", "OK"})};
        // The share of low-energy lights equals the minimum of 75.0% exactly, and the row still
        // reads OK.
        expected[7] = {heading(7, "Low energy lights"),
                       C({"", "", "Percentage of fixed lights with low-energy fittings: 75.0%"}),
                       C({"", "", "Minimum: 75.0%", "", "", "OK"})};
        expected[8] = {heading(8, "Mechanical ventilation"), C({"", "", "Not applicable"})};
        expected[9] = {
            heading(9, "Summertime temperature"),
            C({"Overheating risk (South East England):", "", "", "", "", "OK"}),
            C({"", "", "", "Not significant", "", "OK"}),
            C({"Based on:"}),
            C({"   Thermal mass parameter :", "", "250.00"}),
            C({"   Overshading :", "", "Average or unknown (20-60 % sky blocked)"}),
            C({"Orientation : South"}),
            C({"   Ventilation rate :", "", "4.00"}),
            C({"   Blinds/curtains :"}),
            C({"   Light-coloured curtain or roller blind with blinds/shutters closed 50.00% of "
               "daylight hours"})};
        expected[10] = {heading(10, "Key features"), C({"", v.KeyFeature})};
        // The numbers of this section and the next are written into their titles, since the
        // variants number only keys 1 to 10.
        if (v.FabricEnergyEfficiency)
            expected[11] = {
                C({"1b TFEE and DFEE"}, kBold),
                C({"Target Fabric Energy Efficiency (TFEE)", "", "", "TFEE = 48.3"}),
                C({"Dwelling Fabric Energy Efficiency (DFEE)", "", "", "DFEE = 45.1", "", "OK"})};
        expected[12] = {C({"2a Thermal bridging"}, kBold),
                        C({"", "Thermal bridging calculated using default y-value of 0.15"})};

        // A mismatch is reported with the section and all of its rows, and the loop goes on, so
        // one run shows every section that differs.
        for (int key = 0; key <= 12; ++key) {
            const std::vector<std::string> rows = Section(*house, key);
            EXPECT_THAT(rows, ElementsAreArray(expected[static_cast<std::size_t>(key)]))
                << "section " << key << "\n"
                << ListText(rows);
        }
    }
}

// The caller's list is added to and never cleared: a row put in beforehand must still come first
// after a section has been written.
TEST_F(Sap2012CheckListTest, AppendsKeyedRowsAndRefusesOtherKeys) {
    auto house = checkedHouse();
    CheckListLines lines;
    lines.add(QStringLiteral("kept"), std::make_unique<TCheckListLine>(
                                          "a", "", "", "", "", "", FontStyles(), FontStyles(),
                                          FontStyles(), FontStyles(), FontStyles(), FontStyles()));
    EXPECT_TRUE(house->getCheckListSectionLines(8, lines));
    // Keys on either side of the valid range 0 to 12 are refused. The list is looked at only
    // afterwards, so this also proves that a refused key adds no row.
    for (int key : {13, 99, -1, 21, 50})
        EXPECT_FALSE(house->getCheckListSectionLines(key, lines)) << key;
    // Section 8 has two rows, its heading and "Not applicable", and both are filed under the same
    // key "8"; keys in the list may repeat.
    EXPECT_EQ(lines.keys(), (QStringList{"kept", "8", "8"}));

    // Outside England, and in England before SAP 2012, there is no fabric energy efficiency.
    auto scottish = checkedHouse(Countries::id_Scotland);
    EXPECT_TRUE(Section(*scottish, 11).empty());
    // Done last on this house, because the version stays changed for whatever comes after it.
    house->SetSAPVersion(991);
    EXPECT_TRUE(Section(*house, 11).empty());
}

// A change to the checked house, the section it shows in and rows that must appear in it
// together.
struct CheckEdgeCase {
    const char* Name;
    // Runs on a house whose results are already in place, so it has to set both the figures and
    // the flags that a calculation would otherwise have found.
    std::function<void(TSAP_V99_Dwelling&)> Change;
    int Key;
    std::vector<std::string> Present;
};

// Each case starts from the English house, changes a few fields and looks for a group of rows in
// one section; the other rows of that section are left to the test of the whole checklist.
TEST_F(Sap2012CheckListTest, EdgeCasesOfTheSections) {
    using K = WindowRooflightDoorElements;
    // Stands where the section number would be when the country has none, so the heading becomes
    // this text followed by the title.
    const std::string errorNumber = "Error (getCheckListSectionNumber > country).";
    const std::vector<CheckEdgeCase> cases = {
        {"excess emissions",
         [](TSAP_V99_Dwelling& d) {
             // Against the target of 17.50 the excess is 19.25 - 17.50 = 1.75, and 1.75 / 17.50
             // gives the printed 10.0%.
             Sap2012DwellingResultsAccess::SetDER(d, 19.25);
             d.ChecklistCIFail = true;
         },
         1,
         {C({"Dwelling Carbon Dioxide Emission Rate", "", "", "DER = 19.25", "", "Fail"}),
          C({"Excess emissions = 1.75kg/m² (10.0%)"})}},
        {"party and curtain walls",
         [](TSAP_V99_Dwelling& d) {
             d.PartyWallsAreaWeightedUvalue = 0.1;
             // The average of 0.10 lies under its limit of 0.20, yet the row reads Fail: the
             // verdict comes from this flag. A party wall has no highest value, so that column
             // shows a dash.
             d.ChecklistAveragePartyWallToHighV98 = true;
             d.CurtainWallsAreaWeightedUvalue = 1.5;
             d.CurtainWallsWorstUvalue = 1.9;
         },
         2,
         {C({"", "Wall", "0.24 (max. 0.30)", "0.26 (max. 0.70)", "", "OK"}),
          C({"", "Party Wall", "0.10 (max. 0.20)", "-", "", "Fail"}),
          C({"", "Curtain Wall", "1.50 (max. 2.20)", "1.90 (max. 2.20)", "", "OK"}),
          C({"", "Floor", "0.18 (max. 0.25)", "0.18 (max. 0.70)", "", "OK"})}},
        {"SAP 2009 openings and title",
         [](TSAP_V99_Dwelling& d) { d.SetSAPVersion(990); },
         2,
         {C({"", "Openings", "1.41 (max. 2.00)", "1.70 (max. 3.30)", "", "OK"})}},
        {"small development",
         [](TSAP_V99_Dwelling& d) {
             // Adds the note about the missing pressure test; the Fail beside the unchanged 5.00
             // comes from the separate flag on the next line.
             d.SmallDevelopmentNoPressureTesting = true;
             d.CheckListPressureTestFail = true;
         },
         3,
         {C({"", "Air permeability at 50 pascals:", "", "5.00", "", "Fail"}, kBold),
          C({"", "Maximum :", "", "10.00"}, kBold),
          C({"", "(Small development - no pressure testing carried out)"}, kBold)}},
        {"Table 4 default boiler",
         [](TSAP_V99_Dwelling& d) {
             d.SourceOfBoilerEff = SourceOfBoilerEffs::id_SourceOfBoilerEffsDefault;
         },
         4,
         {C({"Source of efficiency:", "default from Table 4 of SAP document"}),
          C({"SAP default data", "default from Table 4 of SAP document", "", "", "", "Fail"}),
          C({"", "", "Efficiency: 89.5% "}), C({"", "", "Minimum: 88.0%", "", "", "OK"})}},
        {"database boiler",
         [](TSAP_V99_Dwelling& d) {
             // With a product in place the section takes make, model and type from its record,
             // where the other cases print the name entered by the user.
             d.Boiler = std::make_unique<TBoiler2009>(QStringLiteral("$105,210"),
                                                      Sap2012ProductLines::Boiler2012());
             d.SourceOfBoilerEff = SourceOfBoilerEffs::id_FromDatabaseSourceOfBoilerEffs;
         },
         4,
         {C({"", "Hartwell HT 24"}), C({"Source of efficiency:", "from boiler database"}),
          C({"", "Hartwell HT 24 Combi condensing"}), C({"", "", "Efficiency: 89.5% SEDBUK2009"}),
          C({"", "", "Minimum: 88.0%", "", "", "OK"})}},
        {"second main heating system: a declared room heater",
         [](TSAP_V99_Dwelling& d) {
             d.SetAB(BoolValue::TwoMainHeatingSystems, true);
             // The second system is a dwelling of its own with its own results, so its efficiency,
             // minimum and assessed flag have to be set here apart from those of the main
             // dwelling.
             TSAP_V99_Dwelling& second = *d.SecondMainHeatingSAP_V99_Dwelling;
             second.PrimeHeatingGroup = HeatingSystemGroups::id_Room;
             // The source is set to the default, but the expected row says "from manufacturer", as
             // the room heater is marked below as having a declared efficiency.
             second.SourceOfBoilerEff = SourceOfBoilerEffs::id_SourceOfBoilerEffsDefault;
             second.PrimaryRoomHeatingUseManuSEDBUK = true;
             second.PrimaryRoomHeatingBoilerMake = QStringLiteral("Emberly");
             second.PrimaryRoomHeatingBoilerModel = QStringLiteral("Stove 5");
             second.PrimaryRoomHeaterTestMethod = 1;
             second.PrimeFuelName = QStringLiteral("Gas (mains)");
             second.ChecklistPrimaryHeatingSystemAssessed = true;
             // Lies exactly between two one-decimal values, and the expected "72.3%" shows that a
             // half is rounded up and not to the even digit.
             second.ChecklistPrimeBoilerEff = 72.25;
             second.ChecklistPrimeMinBoilerEff = 63;
         },
         4,
         {C({"Source of efficiency:", "from manufacturer"}),
          C({"", "Emberly Stove 5 BS Test Method BS EN 13240"}), C({"", "", "Efficiency: 72.3% "}),
          C({"", "", "Minimum: 63.0%", "", "", "OK"}), C({}), C({"Secondary heating system:"})}},
        {"SEDBUK 2005 figures and an unassessed system",
         [](TSAP_V99_Dwelling& d) {
             d.SetAI(IntValue::MainBoilerSEDBUKEdition, 1);
             // Without an assessment the type of the secondary system is still named, so the
             // expected rows run on to the type after the group.
             d.ChecklistSecondaryHeatingSystemAssessed = false;
             d.ChecklistSingleBurinerRangeCookerFail = true;
         },
         4,
         {C({"", "", "Efficiency: 89.5% SEDBUK2005"}), C({"", "", "Minimum: 88.0%", "", "", "OK"}),
          C({"", "", "Range cookers must be twin burner", "", "", "Fail"}),
          C({"Secondary heating system:"}), C({"", "Room heater systems - Gas"}),
          C({"", "Gas fire or wall heater, balanced flue"})}},
        {"no secondary system",
         [](TSAP_V99_Dwelling& d) {
             // The group and the type are both emptied, but the dash that joins them stays, hence
             // "None - " with nothing after it.
             d.SecondHeatingGroup = HeatingSystemGroups::id_UndefinedHeatingSystemGroup;
             d.SecondSubGroupName.clear();
         },
         4,
         {C({"", "", "Minimum: 88.0%", "", "", "OK"}), C({"Secondary heating system:"}),
          C({"", "None - "})}},
        {"combi without storage",
         [](TSAP_V99_Dwelling& d) {
             // A combi counts as having no cylinder only through these settings together: the
             // source, the instantaneous type and a volume of zero.
             d.HotWaterSource = HotWaterSources::id_HotWaterCombiBoiler;
             d.CombiBoilerType = CombiBoilerTypes::id_CombiBoilerTypeInstantCombi;
             d.TankVolumeRealToUseInCalculation = 0;
         },
         5,
         {C({"5 Cylinder insulation"}, kBold), C({"Hot water storage", "No cylinder"})}},
        {"combi without storage: controls",
         [](TSAP_V99_Dwelling& d) {
             d.HotWaterSource = HotWaterSources::id_HotWaterCombiBoiler;
             d.CombiBoilerType = CombiBoilerTypes::id_CombiBoilerTypeInstantCombi;
             d.TankVolumeRealToUseInCalculation = 0;
         },
         6,
         {C({"Space heating controls", "", "Programmer + roomstat + TRVs", "", "", "OK"}),
          C({"Hot water controls", "", "No cylinder"}),
          C({"Boiler Interlock", "", "Yes", "", "", "OK"})}},
        {"community hot water without a cylinder in the dwelling",
         [](TSAP_V99_Dwelling& d) {
             // The heat network supplies the hot water, so the flag below decides whether there is
             // a cylinder in the dwelling to report.
             d.HotWaterSource = HotWaterSources::id_HotWaterCommunityDHWOnly;
             d.ComunityHeatHotWaterCylInHousez = false;
         },
         5,
         {C({"5 Cylinder insulation"}, kBold), C({"Hot water storage", "No cylinder"})}},
        {"solar water heating in England",
         [](TSAP_V99_Dwelling& d) {
             // A panel area above zero brings in the solar rows, which follow the pipework row
             // after a blank one.
             d.SolarPannelArea = 3;
             // The two volumes differ so that a mix-up shows: England prints this one, 75.4 as "75
             // litres", and Scotland the 120 of the other box.
             d.HBoxes[11] = 75.4;
             d.HBoxes[13] = 120;
             d.CheckListMinSolarHotWaterCylinderSize = 60;
         },
         5,
         {C({"Primary pipework insulated", "", "Yes", "", "", "OK"}), C({}),
          C({"Solar water heating"}), C({"Dedicated solar volume", "", "75 litres"}),
          C({"", "Minimum", "60 litres", "", "", "OK"})}},
        {"solar water heating in Scotland",
         [](TSAP_V99_Dwelling& d) {
             // The country changes after the run and still takes effect, because the label and the
             // choice of volume are made when the section is printed.
             d.Country = Countries::id_Scotland;
             d.SolarPannelArea = 3;
             d.HBoxes[11] = 75.4;
             d.HBoxes[13] = 120;
             d.CheckListMinSolarHotWaterCylinderSize = 150;
             d.CheckListSolarHotWaterCylinderTooSmallFail = true;
         },
         5,
         {C({"Solar water heating"}), C({"Effective solar storage volume", "", "120 litres"}),
          C({"", "Minimum", "150 litres", "", "", "Fail"})}},
        {"declared cylinder loss and a CPSU",
         [](TSAP_V99_Dwelling& d) {
             d.HotWaterSource = HotWaterSources::id_HotWaterCPSU;
             // Switches the label to the manufacturer's declared loss. The printed figure stays
             // 1.23, the checklist's own result, and not the 1.1 set here.
             d.ManuDeclaredHotWaterTankLossFactorToUseInCalculation = 1.1;
         },
         5,
         {C({"Hot water storage"}),
          C({"", "Manufacturer's declared cylinder loss factor (kWh/day)", "", "", "1.23"}),
          C({"", "Permitted by DBSCG", "", "", "2.10", "OK"}), C({"No primary pipework"})}},
        {"mechanical ventilation",
         [](TSAP_V99_Dwelling& d) {
             d.AchivedMechVentilationStr = QStringLiteral("SFP 0.80 W/l/s");
             d.MinMechVentilationStr = QStringLiteral("Maximum 1.5 W/l/s");
         },
         8,
         {C({"8 Mechanical ventilation"}, kBold), C({"", "", "SFP 0.80 W/l/s"}),
          C({"", "", "Maximum 1.5 W/l/s", "", "", "OK"})}},
        {"no opening that loses heat",
         [](TSAP_V99_Dwelling& d) {
             // Windows without area drop out of the overshading and blinds lists, which leaves
             // those two labels without values; the orientation and ventilation rows do not depend
             // on them.
             ForOpenings(d, K::id_Window, [](TGlassElementV98& g) { g.SetGlassArea(0); });
         },
         9,
         {C({"   Overshading :"}), C({"Orientation : South"}),
          C({"   Ventilation rate :", "", "4.00"}), C({"   Blinds/curtains :"})}},
        {"overshading and blinds sorted without duplicates",
         [](TSAP_V99_Dwelling& d) {
             int n = 0;
             ForOpenings(d, K::id_Window, [&](TGlassElementV98& g) {
                 // Every second window, starting with the first, becomes heavily overshaded with
                 // dark curtains. Heavy is thus met before average, yet average is printed first,
                 // which shows that the texts are sorted and that repeats are merged.
                 if (n++ % 2 == 0) {
                     g.Overshading = 0;
                     g.OverheatingBlindsCurtainsAndShutters = 3;
                 }
             });
         },
         9,
         {C({"   Overshading :", "",
             "Average or unknown (20-60 % sky blocked), Heavy (>80 % sky "
             "blocked)"}),
          C({"Orientation : South"}), C({"   Ventilation rate :", "", "4.00"}),
          C({"   Blinds/curtains :"}),
          C({"   Dark-coloured curtain or roller blind with blinds/shutters closed 50.00% of "
             "daylight hours"}),
          C({"   Light-coloured curtain or roller blind with blinds/shutters closed 50.00% of "
             "daylight hours"})}},
        {"key features in sorted order, two openings of one type in one row",
         [](TSAP_V99_Dwelling& d) {
             int n = 0;
             ForOpenings(d, K::id_Window, [&](TGlassElementV98& g) {
                 // Two windows get the same low U-value, and since they give the same text they
                 // must share one row.
                 if (n++ < 2)
                     g.SetGlassUvalue(1.0);
             });
             ForOpenings(d, K::id_SolidDoor, [](TGlassElementV98& g) { g.SetGlassUvalue(1.0); });
             // Just below the 0.04 at which thermal bridging stops being a key feature. The three
             // fabric rows are sorted by text, while the rows from air permeability onwards follow
             // a fixed order.
             d.Box[36] = 0.03;
             // Another exact half: 3.25 is expected as "3.3".
             d.L50ToUseInCalculation = 3.25;
             d.DwellingHasFixedAirConditioning = true;
             d.PhotovoltaicsPeakkW = 1.5;
             d.WindTurbines_NumberOfTurbines = 1;
             d.SolarPannelArea = 3;
         },
         10,
         {C({"10 Key features"}, kBold),
          C({"", "Double-glazed, argon filled, low-E, En=0.1, soft coat U-value 1.00 W/m²K"}),
          C({"", "Solid door U-value 1.00 W/m²K"}),
          C({"", "Thermal bridging (0.03) less than 0.04"}),
          C({"", "Design air permeability 3.3 m³/h.m²"}), C({"", "Fixed cooling system"}),
          C({"", "Solar panel"}), C({"", "Photovoltaic array"}), C({"", "Wind turbine"})}},
        {"renewable fuels and new technology",
         [](TSAP_V99_Dwelling& d) {
             d.PrimeFuelName = QStringLiteral("Wood logs");
             // The secondary fuel's name gets a row of its own under its heading text; the main
             // fuel has only the heading text, so "Wood logs" does not appear between the two.
             d.SecondFuelName = QStringLiteral("Wood pellets (in bags, for secondary heating)");
             d.AltTechEnergySaved = 100;
             d.AltTechDescription = QStringLiteral("Heat store");
         },
         10,
         {C({"10 Key features"}, kBold), C({"", "Low-carbon or renewable for main heating fuel."}),
          C({"", "Low-carbon or renewable for secondary heating fuel."}),
          C({"", "Wood pellets (in bags, for secondary heating)"}),
          C({"", "New energy-saving technology : Heat store"})}},
        {"junctions entered",
         [](TSAP_V99_Dwelling& d) { d.UserSpecifiedHtb = true; },
         12,
         {C({"2a Thermal bridging"}, kBold),
          C({"", "Thermal bridging calculated from linear thermal transmittances for each "
                 "junction"})}},
        {"a country outside the four: title",
         [](TSAP_V99_Dwelling& d) { d.Country = Countries::id_Jersey; },
         0,
         {C({"Error (getCheckListSectionLines > country)."}, kBold)}},
        {"a country outside the four: air permeability",
         [](TSAP_V99_Dwelling& d) { d.Country = Countries::id_Jersey; },
         3,
         {C({(errorNumber + " Air permeability").c_str()}, kBold),
          C({"", "Air permeability at 50 pascals:", "", "5.00", "", "OK"}, kBold)}},
        {"a country outside the four: solar volume",
         [](TSAP_V99_Dwelling& d) {
             // Only the dedicated volume is set, so the row also shows that a country without
             // rules of its own is treated as England is here and not as Scotland.
             d.Country = Countries::id_Jersey;
             d.SolarPannelArea = 3;
             d.HBoxes[11] = 75.4;
         },
         5,
         {C({"Dedicated solar volume", "", "75 litres"})}},
    };
    for (const CheckEdgeCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new house for each case, as Change alters it and the next case must not inherit that.
        auto house = checkedHouse();
        c.Change(*house);
        const std::vector<std::string> rows = Section(*house, c.Key);
        EXPECT_TRUE(HasRun(rows, c.Present)) << ListText(rows);
        resetForRow();
    }
}

// The rows of a country outside the four: no air permeability maximum, no fabric energy
// efficiency rows.
TEST_F(Sap2012CheckListTest, ACountryOutsideTheFourLeavesRowsOut) {
    // The run was made for England and only the printing sees the other country, so the rows that
    // disappear are left out by the checklist itself.
    auto house = checkedHouse();
    house->Country = Countries::id_Jersey;
    // The heading and the measured value; a maximum would make it three.
    EXPECT_EQ(Section(*house, 3).size(), 2u);
    EXPECT_TRUE(Section(*house, 11).empty());
}

// The limits printed are the dwelling's own, by its country and version, whichever dwelling
// was calculated last.
TEST_F(Sap2012CheckListTest, ScottishLimitsAfterAnEnglishDwellingWasCalculated) {
    // The order matters: the English run must come second, so that the limits in gSapModel are no
    // longer the Scottish ones when the Scottish rows are printed.
    auto scottish = checkedHouse(Countries::id_Scotland);
    // The house is dropped at once; only what its run leaves in gSapModel is wanted.
    checkedHouse(Countries::id_England);
    // Makes sure that the English limit really is in place, since otherwise the rows below would
    // pass without proving anything.
    ASSERT_EQ(gSapModel.GlobalAverageWallUvalueLimit, 0.30);
    const std::vector<std::string> rows = Section(*scottish, 2);
    // The wall reads 0.24 against a limit of 0.22 and still OK, because the verdict is the stored
    // flag and only the limit is looked up when printing.
    EXPECT_TRUE(
        HasRun(rows, {C({"", "Wall", "0.24 (max. 0.22)", "0.26 (max. 0.70)", "", "OK"}),
                      C({"", "Floor", "0.18 (max. 0.18)", "0.18 (max. 0.70)", "", "OK"}),
                      C({"", "Roof", "0.13 (max. 0.15)", "0.13 (max. 0.35)", "", "OK"}),
                      C({"", "Openings", "1.45 (max. 1.60)", "1.70 (max. 3.30)", "", "OK"})}))
        << ListText(rows);

    // A Scottish SAP 2009 dwelling has the limits of SAP 2009.
    scottish->SetSAPVersion(990);
    // The same wall now shows 0.25 where it showed 0.22, so the limit follows the version at the
    // time of printing, without a new run.
    EXPECT_TRUE(HasRun(Section(*scottish, 2),
                       {C({"", "Wall", "0.24 (max. 0.25)", "0.26 (max. 0.70)", "", "OK"})}));
    EXPECT_EQ(Section(*scottish, 0).front(),
              C({"REGULATION COMPLIANCE REPORT - Domestic Handbook 2010, Section 6"}, kBold));
}

// The title names the data type of the dwelling's own ratings sub-dwelling, whichever dwelling
// is selected in the project tree.
TEST_F(Sap2012CheckListTest, TheDataTypeIsThatOfTheDwellingItself) {
    auto house = checkedHouse();
    // Only the ratings sub-dwelling is changed and the house itself keeps 1, so the title "as
    // built" can come from nowhere else.
    house->RattingsSAP_V99_Dwelling->XMLSAPDataTypeInt = 2;
    TSAP_V99_Dwelling& other = selectSap2012Dwelling(992);
    other.XMLSAPDataTypeInt = 1;
    // The ratings sub-dwelling of the other dwelling has to be created before the next line can
    // set its data type.
    other.CreateSubDwellings();
    other.RattingsSAP_V99_Dwelling->XMLSAPDataTypeInt = 1;
    // The dwelling type is the last row of the title section, so back() finds it whatever stands
    // before it.
    EXPECT_EQ(Section(*house, 0).back(), C({"New dwelling as built"}, kBold));
    // A sub-dwelling reports the data type of its actual dwelling's ratings.
    EXPECT_EQ(Section(*house->FabricSAP_V99_Dwelling, 0).back(),
              C({"New dwelling as built"}, kBold));
    // SAP 2009 names the calculation version of its time.
    house->SetSAPVersion(990);
    // The second row of the title section, which holds the program version and the time of
    // printing.
    EXPECT_EQ(Section(*house, 0)[1],
              C({"assessed by program Calvix  version 5.04x, printed on 04/03/2026 at 09:05"}));
}

TEST_F(Sap2012CheckListTest, ASap2005PointerGivesTheDwellingsOwnRowsAndNoneWithoutTheHook) {
    auto house = checkedHouse();
    // Seen through its base type, the dwelling must still give the SAP 2012 rows, which are
    // reached through the hook in gSap2012.
    TSAP_V98_Dwelling& asSap2005 = *house;
    CheckListLines lines;
    // Key 2 is no section of the SAP 2005 checklist.
    EXPECT_TRUE(asSap2005.getCheckListSectionLines(2, lines));
    // Fatal, because the next line takes the first row without checking that there is one.
    ASSERT_GT(lines.count(), 0);
    EXPECT_EQ(lines.object(0)->Col0Text, QStringLiteral("2b Fabric U-values"));
    // Key 11 lies past the ten numbered sections of the table above and gives "1b", the number in
    // the English fabric energy efficiency heading.
    EXPECT_EQ(asSap2005.getCheckListSectionNumber(10), QStringLiteral("10"));
    EXPECT_EQ(asSap2005.getCheckListSectionNumber(11), QStringLiteral("1b"));

    // Without the hook the call returns false and leaves the list empty. This comes last because
    // the calls above need the hook.
    gSap2012.CheckListLinesHook = nullptr;
    CheckListLines none;
    EXPECT_FALSE(asSap2005.getCheckListSectionLines(1, none));
    EXPECT_EQ(none.count(), 0);
}

} // namespace
