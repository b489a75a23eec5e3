// The input checks of a SAP 2009/2012 dwelling over the shared SAP 2012 test dwelling, completed
// with the project data the checks ask for: the complete house passes every check, and each
// variant breaks one check and gives exactly its line.

#include "sap2012/validation/InputValidation.h"
#include "core/Common.h"
#include "core/CoreGlobals.h"
#include "sap2012/DwellingResolution.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/fabric/GlassElementRef.h"
#include "sapmodel/fabric/TElement.h"
#include "sapmodel/lookups/SapLookupGlobals.h"
#include "sapmodel/products/HeatPumpRecord.h"
#include "sapmodel/tables/HeatingTablesReader.h"
#include "tests/sap2012/support/Sap2012TestDwelling.h"

#include <QDir>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using Kind = V98SAPTypes;

// The fixtures path is a compile-time definition. The data folder lies three levels above it, and
// cleanPath folds the ".." steps by text alone, without looking at the disk.
const QString kValidationDataFolder =
    QDir::cleanPath(QStringLiteral(CALVIX_TEST_FIXTURES "/../../../data"));

// What the house needs besides the shared fixture to pass every check: the project data of an
// EPC, the summer air change inputs and the terrain of the site.
void CompleteForChecks(TSAP_V99_Dwelling& d) {
    // Apart from the user-defined flag, each value set here has a variant in BrokenChecks that
    // takes it away and expects a line. Leaving one out therefore adds that line to every test
    // that expects an empty or exact list. For the building form, the window opening and the
    // terrain -1 means not given, so 0 is a real choice there; for the project type and the air
    // change rate 0 is the missing value.
    d.ProjectAssessorCompanyRelatedPartDisclosure = QStringLiteral("No related party");
    d.EPCLanguage_id = 0;
    d.XMLSAPDataTypeInt = 1; // new dwelling as designed
    d.OverheatingEnterAirChangeUserDefined = false;
    d.OverheatingEnterAirChangeValue = 4;
    d.OverheatingBuildingForm = 0;
    d.OverheatingWindowOpening = 1;
    d.WindTurbineTerrainType = 1;
}

// Lines as one text, so that a failure shows them.
std::string Text(const QStringList& Lines) {
    return Lines.join(u'\n').toStdString();
}

// A heat-source row of a community scheme with its heat fraction (field 3).
QString HeatSourceRow(double Fraction) {
    // The row is the stored text form with four decimals: 0.5 gives
    // "0.0000|90.0000|0.5000|2|1|0.0000|0.0000|". A test fraction with more than four decimals
    // would be rounded before the check sees it.
    return QStringLiteral("0.0000|90.0000|%1|2|1|0.0000|0.0000|").arg(Fraction, 0, 'f', 4);
}

// Replaces the rows instead of adding to them, so a test can call a Make function first and then
// give its own fractions.
void SetRows(StringList<>& List, std::initializer_list<double> Fractions) {
    List.clear();
    for (double fraction : Fractions)
        List.add(HeatSourceRow(fraction));
}

// Community hot water only, complete: two sources of half the heat each, a distribution system
// and a charging method.
void MakeCommunityHotWaterOnly(TSAP_V99_Dwelling& d) {
    // The main heating is left as the house has it, so the space heating checks still see the
    // fixture's system. Note the different marks for a missing value: the distribution system uses
    // -1, so 0 is valid, while the charging method uses 0, so the complete scheme needs 1.
    d.HotWaterSource = HotWaterSources::id_HotWaterCommunityDHWOnly;
    SetRows(d.DHWOnlyCommunityHeatingHeatSourceCollection, {0.5, 0.5});
    d.DHWOnlyComunityHeatDistSystem = 0;
    d.SetAI(IntValue::DHWOnlyChargingMethod, 1);
}

// Community space and water heating, complete.
void MakeCommunityHeated(TSAP_V99_Dwelling& d) {
    // Space heating and hot water are switched together, because community space heating with
    // another hot water source can be refused: the variant that puts a CPSU here gets a line for
    // it. The controls must be a name that the heating tables hold for this group, and the rows
    // and distribution system complete the scheme so that a variant can remove one of them.
    d.PrimeHeatingGroup = HeatingSystemGroups::id_zCommunityHeatingscheme;
    d.PrimeControlsName = QStringLiteral("Flat rate charging, room thermostat only");
    d.HotWaterSource = HotWaterSources::id_HotWaterCommunityHeating;
    d.TankHeater = HotWaterHeatings::id_SingleElecImmersion;
    SetRows(d.CommunityHeatingHeatSourceCollection, {0.5, 0.5});
    d.ComunityHeatDistSystem = 0;
}

// An electric air-source heat pump of Table 4a with its heat-pump controls.
void MakeTable4aHeatPump(TSAP_V99_Dwelling& d) {
    // Sub-group, type, fuel and controls are names that the run looks up in the heating tables, so
    // they must be spelled as the tables have them. The efficiency comes from the table, not from
    // a product. Flow temperature code "4" is accepted for such a pump; code "3" is the one a
    // variant uses to be refused.
    d.PrimeSubGroupName = QStringLiteral("Heat pumps");
    d.PrimeTypeName = QStringLiteral("Electric Air source heat pump in other cases");
    d.PrimeFuelName = QStringLiteral("Standard tariff");
    d.PrimeControlsName = QStringLiteral("2204 Programmer and room thermostat");
    d.SourceOfBoilerEff = SourceOfBoilerEffs::id_SourceOfBoilerEffsDefault;
    d.SetAS(StringValue::EmitterFlowTemperature, QStringLiteral("4"));
}

// The same heat pump taken from the product database.
void MakeDatabaseHeatPump(TSAP_V99_Dwelling& d) {
    // Starts from the table pump and then overrides it, so this call has to stay first: the
    // efficiency source, the hot water source and the flow temperature code (from "4" to "1") are
    // set again below. The product record is a new, empty one held by the dwelling; tests fill in
    // the fields they need.
    MakeTable4aHeatPump(d);
    d.SourceOfBoilerEff = SourceOfBoilerEffs::id_FromDatabaseSourceOfBoilerEffs;
    d.HeatPump2009 = std::make_unique<THeatPump2009>();
    d.HotWaterSource = HotWaterSources::id_HotWaterFromMicroCHPOrDBHeatPump;
    d.SetAS(StringValue::EmitterFlowTemperature, QStringLiteral("1"));
}

// A party floor element of a storey.
void AddPartyFloor(TSAP_V99_Dwelling& d, int Storey, const char* Guid) {
    // The storey is not an argument of AddElement2012, so it is set on the element it returns.
    // Storeys count from 1 for the ground floor, which is why storey 0 is a wrong value in the
    // tests. Each caller gives a GUID of its own, since elements are found by GUID.
    AddElement2012(d, ElementTypes::id_PartyFloor, 0, 48, 0, Guid).RelativeStory = Storey;
}

// The fixture for all tests here. CalculatedHouse builds and runs a complete dwelling, a test then
// changes it, and Check runs the input checks. Check returns the lines, but it also leaves the
// status and text of each section in the global gSapLookups, which ExpectStatuses reads, so Check
// has to come first. Those globals outlast a test, so a test about an unchanged list must fill the
// list itself.
class Sap2012InputValidation : public ::testing::Test {
protected:
    // The tables are part of the repository: one missing or unreadable is a failure.
    void SetUp() override { ASSERT_TRUE(LoadHeatingTables(kValidationDataFolder).ok()); }

    // The complete house with Change made to its inputs, calculated (a nested run, which never
    // stops early), so that the computed areas and heating rows are those of its inputs.
    static std::unique_ptr<TSAP_V99_Dwelling>
    CalculatedHouse(const std::function<void(TSAP_V99_Dwelling&)>& Change = {}) {
        auto d = MakeSemiDetachedHouse2012();
        CompleteForChecks(*d);
        if (Change)
            Change(*d);
        // The run comes after Change, so that areas, heating rows and other results follow from
        // the changed inputs. Changes a test makes after this function returns are seen by the
        // checks only, beside results that still belong to the complete house.
        d->RecalcV99(true, false, false, false, false, false, 0);
        // The empty test record of a database heat pump has no plant size ratios, so its sizing
        // reads as too small; the sizing checks have rows of their own.
        if (d->isHeatPumpFromDatabase())
            d->HeatPumpPlantSizeRatioTooSmall = d->HeatPumpPlantSizeRatioTooLarge = false;
        return d;
    }

    // The checks of the dwelling alone, without run problems: its lines. The store's insulation
    // is checked as a run calculates with it, here as entered (a plain cylinder).
    static QStringList Check(TSAP_V99_Dwelling& d, std::span<const RunProblem> Problems = {}) {
        // Copied again at each check because a test may change the entered insulation after the
        // run. Without the two copies the variant with 0 mm would be checked with the value the
        // run had left, and no line would appear.
        d.HotWaterTankInsulationTypeToUseInCalculation = d.HotWaterTankInsulationType;
        d.HotWaterTankInsulationThicknessToUseInCalculation = d.HotWaterTankInsulationThickness;
        return CheckSap2012Inputs(d, SecondMainHeatingDwellingOf(d), Problems);
    }

    // Builds a line in the form of the global list: section 6 and a message give "6|message". The
    // section texts hold the message without this prefix.
    static QString Line(int Section, const QString& Message) {
        return QString::number(Section) + u'|' + Message;
    }

    // Every section passed all its checks but Failed, which has FailedStatus.
    static void ExpectStatuses(int Failed, int FailedStatus = 1) {
        // Sections are numbered from 1 and stored from 0, so section 7 is entry 6. Status 2 means
        // that all checks of a section passed. Passing 0 as Failed matches no section and so
        // expects every one of them to pass.
        for (int section = 1; section <= SapLookupGlobals::ValidationSectionCount; ++section) {
            const auto at = static_cast<std::size_t>(section - 1);
            EXPECT_EQ(gSapLookups.ValidationSectionStatus[at], section == Failed ? FailedStatus : 2)
                << "section " << section;
            // A passed section must also have an empty text. The text of the failed section is
            // left to the caller, who knows its message.
            if (section != Failed) {
                EXPECT_TRUE(gSapLookups.ValidationSectionTexts[at].isEmpty()) << section;
            }
        }
    }
};

TEST_F(Sap2012InputValidation, TheCompleteHousePassesEveryCheck) {
    auto d = CalculatedHouse();
    // A leftover line from an earlier check. The list must be empty afterwards, which shows that a
    // check clears the list before it adds its own lines.
    gSapLookups.GlobalAnomalyList.add(QStringLiteral("4|of the dwelling checked before"));
    EXPECT_EQ(Text(Check(*d)), Text(QStringList()));
    EXPECT_TRUE(gSapLookups.GlobalAnomalyList.isEmpty());
    // No section has number 0, so this expects status 2 and an empty text in all of them.
    ExpectStatuses(0);
}

// One variant per check: what it changes (before the run when the computed values or heating
// rows must follow, else after it), and its section and message.
struct BrokenCheck {
    // Shown as the trace of a failure, since one test runs all the variants.
    const char* Name;
    // True hands Change to CalculatedHouse, so the run works with it. False applies it to the
    // calculated house, which lets a variant overwrite a result such as TotalFloorArea: a run
    // afterwards would compute it again from the elements and storeys.
    bool BeforeRun;
    std::function<void(TSAP_V99_Dwelling&)> Change;
    // The section number that starts the expected line, also used to find the section's status and
    // text.
    int Section;
    // Compared with the check's text character by character, so a change of wording has to be made
    // in both places.
    QString Message;
    // The section's status: 1 when other checks of the section passed, 0 when it was the only
    // check made.
    int Status = 1;
};

// Builds the table on the first call and returns the same one afterwards. Each entry must break
// exactly one check, because the test compares the whole list with a single line. Where a change
// would trip a second check as well, the entry also sets the inputs that keep that one quiet. A
// new check gets its entry here, with BeforeRun set if it reads values that the run computes.
const std::vector<BrokenCheck>& BrokenChecks() {
    using D = TSAP_V99_Dwelling;
    using V = BuildingVentilationsV98;
    using S = HotWaterSources;
    using G = HeatingSystemGroups;
    // Gives the Scottish flat and maisonette variants their country, type and numbers of dwellings
    // above and below. For example, a top-floor flat with 1 above and 1 below is refused, because
    // it must have none above. The entries capture this lambda by copy: the static table outlives
    // the first call, and a reference to a local would not.
    const auto scottish = [](D& d, const char* HouseType, int Above, int Below) {
        d.Country = Countries::id_Scotland;
        d.HouseType = QString::fromLatin1(HouseType);
        d.SetAI(IntValue::DwellingsAbove, Above);
        d.SetAI(IntValue::DwellingsBelow, Below);
    };
    // The entries are grouped by section in the order of the sections, apart from a group of
    // impossible inputs for sections 2 and 3 further down. The order has no effect on the results,
    // since each entry gets a fresh house.
    static const std::vector<BrokenCheck> checks{
        // ---- 1 project data ----
        {"no house type", false, [](D& d) { d.HouseType.clear(); }, 1, "Undefined building type"},
        {"no location", false, [](D& d) { d.LocationInCountry = 0; }, 1,
         "Undefined location in country"},
        {"no disclosure", false,
         [](D& d) { d.ProjectAssessorCompanyRelatedPartDisclosure.clear(); }, 1,
         "Undefined related party disclosure"},
        {"no EPC language", false, [](D& d) { d.EPCLanguage_id = -1; }, 1,
         "Undefined EPC language"},
        // A declared efficiency would also be refused for a dwelling as built.
        {"no project type", false,
         [](D& d) {
             d.XMLSAPDataTypeInt = 0;
             d.SourceOfBoilerEff = SourceOfBoilerEffs::id_SourceOfBoilerEffsDefault;
         },
         1, "Undefined project type"},

        // ---- 2 dimensions and storeys ----
        {"no floor area", false, [](D& d) { d.TotalFloorArea = 0; }, 2,
         "Total floor area must be > zero"},
        {"no volume", false, [](D& d) { d.DwellingVolume = 0; }, 2,
         "Dwelling volume must be > zero"},
        {"no living area", false, [](D& d) { d.LivingArea = 0; }, 2, "Living area must be > zero"},
        {"no facing", false, [](D& d) { d.BuildingFaces = Orientations::id_UndefinedOrientation; },
         2, "Undefined building facing direction"},
        {"lighting fraction above 1", false, [](D& d) { d.LowEnergyLightingFraction = 1.25; }, 2,
         "Fraction of low energy lighting must be between 0 and 1"},
        {"no lighting outlets", false, [](D& d) { d.SetAI(IntValue::FixedLightingOutlets, 0); }, 2,
         "Total fixed lighting outlets must be > 0"},
        {"Scottish ground-floor flat without a dwelling above", false,
         [=](D& d) { scottish(d, "Ground-floor flat", 0, 0); }, 2,
         "Number of dwellings above must be > zero"},
        {"Scottish mid-floor maisonette without a dwelling below", false,
         [=](D& d) { scottish(d, "Mid-floor maisonette", 1, 0); }, 2,
         "Number of dwellings above and below must be > zero"},
        {"Scottish top-floor flat with one dwelling above", false,
         [=](D& d) { scottish(d, "Top-floor flat", 1, 1); }, 2,
         "Number of dwellings above must be zero and below must be > zero"},
        {"party floor of storey 0", false,
         [](D& d) { AddPartyFloor(d, 0, "{00000000-0000-0000-0000-0000000000F0}"); }, 2,
         "A party floor has a story other than 1, 2 or 3"},
        {"ground floor flagged without its element", false,
         [](D& d) { d.SetAB(BoolValue::GroundFloorPartyFloor, true); }, 2,
         "There is no ground floor party floor element defined"},
        {"first floor flagged without its element", false,
         [](D& d) { d.SetAB(BoolValue::FirstFloorPartyFloor, true); }, 2,
         "There is no 1st floor party floor element defined"},
        {"second floor flagged without its element", false,
         [](D& d) { d.SetAB(BoolValue::SecondFloorPartyFloor, true); }, 2,
         "There is no 2nd floor party floor element defined"},
        {"third floor flagged without its element", false,
         [](D& d) { d.SetAB(BoolValue::ThirdFloorPartyFloor, true); }, 2,
         "There is no 3rd floor party floor element defined"},
        {"fourth floor flagged without its element", false,
         [](D& d) { d.SetAB(BoolValue::HigherPartyFloor, true); }, 2,
         "There is no 4th or above floor party floor element defined"},
        {"storey 1 element, ground floor not flagged", false,
         [](D& d) { AddPartyFloor(d, 1, "{00000000-0000-0000-0000-0000000000F1}"); }, 2,
         "There is a story 1 party floor element defined but the ground floor is not a party "
         "floor"},
        {"storey 2 element, first floor not flagged", false,
         [](D& d) { AddPartyFloor(d, 2, "{00000000-0000-0000-0000-0000000000F2}"); }, 2,
         "There is a story 2 party floor element defined but the first floor is not a party "
         "floor"},
        {"storey 3 element, second floor not flagged", false,
         [](D& d) { AddPartyFloor(d, 3, "{00000000-0000-0000-0000-0000000000F3}"); }, 2,
         "There is a story 3 party floor element defined but the second floor is not a party "
         "floor"},
        {"storey 4 element, third floor not flagged", false,
         [](D& d) { AddPartyFloor(d, 4, "{00000000-0000-0000-0000-0000000000F4}"); }, 2,
         "There is a story 4 party floor element defined but the third floor is not a party "
         "floor"},
        {"storey 6 element, fourth floor not flagged", false,
         [](D& d) { AddPartyFloor(d, 6, "{00000000-0000-0000-0000-0000000000F6}"); }, 2,
         "There is a story 5 or above party floor element defined but the 4th or above floor is "
         "not a party floor"},

        // ---- 3 ventilation ----
        {"no ventilation type", false,
         [](D& d) { d.VentType = V::id_V98UndefinedBuildingVentilation; }, 3,
         "Undefined  ventilation type"},
        {"pressure test without q50", false, [](D& d) { d.L50Value = 0; }, 3, "q50 must be > zero"},
        {"calculated q50 without construction type", false,
         [](D& d) {
             // The house has a q50 from a pressure test, so the source is switched to the
             // calculated one before the construction type is emptied. The two variants below do
             // the same for the lobby and the floor. Each gives one line only, so the other inputs
             // of the calculation stay as the house has them.
             d.PressTest = PressTestsV98::id_CalculatedSourceOfQ50;
             d.ConstructionType = ConstructionTypes::id_UndefinedConstructionType;
         },
         3, "Undefined construction type"},
        {"calculated q50 without lobby type", false,
         [](D& d) {
             d.PressTest = PressTestsV98::id_CalculatedSourceOfQ50;
             d.DraughtLobby = DraughtLobbys::id_UndefinedDraughtLobby;
         },
         3, "Undefined lobby type"},
        {"calculated q50 without floor type", false,
         [](D& d) {
             d.PressTest = PressTestsV98::id_CalculatedSourceOfQ50;
             d.FloorType = FloorTypes::id_UndefinedFloorType;
         },
         3, "Undefined floor type"},
        {"database ventilation unit not chosen", false,
         [](D& d) {
             // Two settings are needed: a ventilation type that uses a unit, and 2 as the source
             // of its data, which stands for the product database. No product is put in, and that
             // is what the line reports.
             d.VentType = V::id_zV98WholeHouseExtracrVentilation;
             d.SourceOfMechVentParams = 2;
         },
         3, "Mechanical ventilation from database undefined"},
        {"marked as part of an exhaust-air heat pump without one", false,
         [](D& d) { d.SetAB(BoolValue::MechVentPartOfExhaustAirHeatPump, true); }, 3,
         "Exhaust air heat pump MEV/MVHR product index must match MEV/MVHR product selected from "
         "the database on the ventilation tab."},
        {"duct from the database not chosen", false,
         [](D& d) { d.SetAB(BoolValue::MVHRDuctFromDatabase, true); }, 3,
         "No duct from database selected."},

        // ---- 4 fabric ----
        {"no exposed surface", false, [](D& d) { d.TotalExposedSurfaceArea = 0; }, 4,
         "Total exposed surface area is zero"},
        {"a wall without U-value", false,
         [](D& d) {
             // The wall is looked up by its GUID and loses its U-value but not its area. The total
             // exposed surface from the run stays above zero, so the section's other area check
             // still passes.
             d.getElementByGUID(QString::fromLatin1(SemiDetachedHouse2012::SideWallGuid))
                 ->SetUvalue(0);
         },
         4, "Some opaque elements have zero UA"},
        {"robustness not given", false,
         [](D& d) {
             d.AllDetailsAreRobust = AllDetailsAreRobustType::id_AllDetailsAreRobustUndefined;
         },
         4, "Select whether the detailing is robust"},
        {"entered Htb of 0", false,
         [](D& d) {
             // The flag and the value are separate inputs: the entered Htb is examined once the
             // flag is on, and a value of 0 then counts as not given.
             d.UserSpecifiedHtb = true;
             d.UserSpecifiedHtbValue = 0;
         },
         4, "Htb is undefined"},
        {"entered y of 0", false, [](D& d) { d.ThermalBridgingYvalue = 0; }, 4,
         "Thermal bridging \"y\" is undefined"},
        {"y without its reference", false, [](D& d) { d.UserDefinedYCalcRef.clear(); }, 4,
         "User defined Y calculation reference is blank"},
        {"robust details without Htb or y", false,
         [](D& d) { d.EnterThermalBridgingYvalue = false; }, 4,
         "Select user defined Htb or y under thermal bridging. "},
        {"entered thermal mass without its construction type", false,
         [](D& d) {
             // This variant and the next are a pair. Here the value 250 is good and the type is
             // -1, so only the type is reported; below the type is 1 and the value is 0, so only
             // the value is. Setting both wrong would give two lines.
             d.SetAB(BoolValue::UserDefinedThermalMass, true);
             d.OverheatingTMP_Type = -1;
             d.OverheatingTMP = 250;
         },
         4, "Undefined construction type"},
        {"entered thermal mass of 0", false,
         [](D& d) {
             d.SetAB(BoolValue::UserDefinedThermalMass, true);
             d.OverheatingTMP_Type = 1;
             d.OverheatingTMP = 0;
         },
         4, "Undefined Thermal Mass Parameter"},
        {"internal floor without its ceiling", false,
         [](D& d) {
             // The floor names a ceiling by a GUID ending in A2, but no element with that GUID is
             // added, so the link leads nowhere. The floor's own GUID ends in A1.
             AddElement2012(d, ElementTypes::id_InternalFloor, 0, 48, 18,
                            "{00000000-0000-0000-0000-0000000000A1}")
                 .LinkedGUID = QStringLiteral("{00000000-0000-0000-0000-0000000000A2}");
         },
         4, "One or more internal floors doen't have a ceiling below defined."},

        // ---- 5 glazing ----
        {"no openings", false,
         [](D& d) {
             // Each opening is deleted before the list that holds it is cleared, and elements
             // without a glass list are passed over. With no openings left the section has nothing
             // more to check, so its status is 0 and not 1.
             for (int i = 0; i < d.ElementCollection->count(); ++i) {
                 TElement& element = *d.ElementCollection->object(i);
                 if (!element.GlassCollection)
                     continue;
                 for (int g = 0; g < element.GlassCollection->count(); ++g)
                     element.GlassCollection->object(g)->DeleteOpening();
                 element.ClearGlassElements();
             }
         },
         5, "There is no glazing", 0},
        // A window's effective U-value takes the curtains' resistance, so a door shows it.
        {"a door without U-value", false,
         [](D& d) {
             // Added after the run and beside the house's own openings, so the check for missing
             // glazing still passes and the section ends with status 1.
             AddOpening2012(
                 *d.getElementByGUID(QString::fromLatin1(SemiDetachedHouse2012::BackWallGuid)),
                 WindowRooflightDoorElements::id_SolidDoor,
                 GlassElementTypesNew::id_NewzUndefinedGlassElementType, 0, 900, 2000);
         },
         5, "Some glazing elements have zero UA"},

        // ---- 6 water heating ----
        {"no hot water source", false,
         [](D& d) { d.HotWaterSource = S::id_UndefinedHotWaterSource; }, 6,
         "Source of domestic hot water undefined"},
        {"no tank heater", false,
         [](D& d) { d.TankHeater = HotWaterHeatings::id_UndefinedHotWaterHeating; }, 6,
         "Hot water tank heater undefined"},
        {"primary pipework insulation not given", false,
         [](D& d) { d.SetAI(IntValue::PrimaryPipeworkInsulation, -1); }, 6,
         "Undefined primary pipework insulation."},
        {"water from a second main system that is not there", false,
         [](D& d) {
             // The flag alone is the fault, as the house has one main system. The tank heater is
             // set to an immersion so that this line stands alone.
             d.SetAB(BoolValue::HotWaterFromSecondMainSystem, true);
             d.TankHeater = HotWaterHeatings::id_SingleElecImmersion;
         },
         6,
         "Hot water cannot be supplied by second main system when no second main system is "
         "defined."},
        {"thermal store coupling not given", false,
         [](D& d) {
             // The coupling is emptied while the insulation thickness stays as entered; the next
             // variant does the reverse. In this way each of the two thermal store checks is met
             // on its own.
             d.HotWaterSource = S::id_HotWaterBoilerWithThermalStore;
             d.ThermalStoreCoupling = ThermalStoreCouplings::id_UndefinedThermalStoreCouplings;
         },
         6, "Thermal store coupling undefined"},
        {"integrated thermal store with 30 mm", false,
         [](D& d) {
             // 30 mm is more than 0, so the check for missing insulation passes, but it is below
             // the 38 mm that a store of this kind needs.
             d.HotWaterSource = S::id_HotWaterBoilerWithThermalStore;
             d.HotWaterTankInsulationThickness = 30;
         },
         6, "Tank insulation thickness must be 38mm or more"},
        {"community hot water without its distribution", false,
         [](D& d) {
             // The scheme is first made complete and then loses one input, so the call must come
             // before the line that breaks it. The other community variants follow the same order.
             MakeCommunityHotWaterOnly(d);
             d.DHWOnlyComunityHeatDistSystem = -1;
         },
         6, "Heat distribution used by community scheme undefined"},
        {"community hot water without its charging", false,
         [](D& d) {
             MakeCommunityHotWaterOnly(d);
             d.SetAI(IntValue::DHWOnlyChargingMethod, 0);
         },
         6, "Charging used by community scheme undefined"},
        {"community hot water fractions 0.5 and 0.4", false,
         [](D& d) {
             // The helper has already put in 0.5 and 0.5; these rows replace them and add up to
             // 0.9.
             MakeCommunityHotWaterOnly(d);
             SetRows(d.DHWOnlyCommunityHeatingHeatSourceCollection, {0.5, 0.4});
         },
         6,
         "Total summed heat fraction for all hot water only community heating heat sources must "
         "be equal to 1"},
        {"community hot water cylinder without volume", false,
         [](D& d) {
             MakeCommunityHotWaterOnly(d);
             // The volume is asked for because the flag puts a cylinder in the dwelling. The
             // complete scheme leaves the flag alone and needs no volume.
             d.ComunityHeatHotWaterCylInHousez = true;
             d.TankVolumeRealUserEntered = 0;
         },
         6, "Hot water tank volumn must be greater than zero"},
        {"database heat pump heating a tank", true,
         [](D& d) {
             // Changed before the run, because the checks look at the heating the run works out.
             // The helper chooses the matching hot water source, so the tank must be set after it.
             MakeDatabaseHeatPump(d);
             d.HotWaterSource = S::id_HotWaterTank;
         },
         6,
         "Hot water source should be \"MicroCHP or Heat Pump\" where the main heating system is "
         "a heat pump from the boiler database."},
        {"Table 4a heat pump as the hot water heat pump", true,
         [](D& d) {
             // The reverse of the variant above: the hot water source for a product pump, with a
             // pump that comes from Table 4a.
             MakeTable4aHeatPump(d);
             d.HotWaterSource = S::id_HotWaterFromMicroCHPOrDBHeatPump;
         },
         6,
         "Hot water source should not \"MicroCHP or Heat Pump\" unless the main heating system "
         "heat pump is selected from the boiler database."},
        {"database heat pump for space heating only", true,
         [](D& d) {
             // The record is still the empty one of the helper, so 3 is the one value that marks
             // the pump as a space heater. The hot water source stays the one that fits a database
             // pump.
             MakeDatabaseHeatPump(d);
             d.HeatPump2009->ServiceProvision = 3;
         },
         6, "The selected heat pump is for space heating only and does not supply water heating."},
        // A keep-hot setting left undefined still asks for an instantaneous combi.
        {"SEDBUK boiler with keep-hot undefined", false,
         [](D& d) { d.SEDBUKKeepHot = SEDBUKKeepHots::id_KeepHotUndefined; }, 6,
         "You need to select an Instantaneous Combination Boiler for Water Heating if you are "
         "specifying a keep-hot function"},
        {"community heating with a combi's hot water", false,
         [](D& d) {
             // Community space heating accepts its own hot water source, which the helper sets.
             // The CPSU then replaces it, so this must come after the call.
             MakeCommunityHeated(d);
             d.HotWaterSource = S::id_HotWaterCPSU;
         },
         6, "Water heating not compatible with community space heating"},
        {"boiler feed from a system without hot water", false,
         [](D& d) { d.MainHeatingSystemRow.SuppliesHotWater = false; }, 6,
         "The heating system does not supply boiler feed hot water"},
        {"combi hot water from a regular boiler", false,
         [](D& d) {
             // The type name of the main heating stays that of a regular boiler, so hot water and
             // heating disagree. The combi type is given, otherwise its absence would be a further
             // line.
             d.HotWaterSource = S::id_HotWaterCombiBoiler;
             d.CombiBoilerType = CombiBoilerTypes::id_CombiBoilerTypeInstantCombi;
         },
         6, "Heating should be from a combi boiler if the hot water source is a combi boiler"},
        {"combi type not given", false,
         [](D& d) {
             // Four settings leave one fault. The type name makes the heating a combi, so it
             // agrees with the hot water source, and keep-hot is set to none so that it asks for
             // nothing. What remains is the combi type, which is undefined.
             d.HotWaterSource = S::id_HotWaterCombiBoiler;
             d.PrimeTypeName = QStringLiteral("Condensing combi with automatic ignition");
             d.SEDBUKKeepHot = SEDBUKKeepHots::id_KeepHotNone;
             d.CombiBoilerType = CombiBoilerTypes::id_UndefinedCombiBoilerType;
         },
         6, "Undefined combi boiler type"},
        {"storage combi with default efficiency", false,
         [](D& d) {
             // A table efficiency goes with an instantaneous combi only. The heating and the hot
             // water source both name a combi, so the storage type is what is refused.
             d.HotWaterSource = S::id_HotWaterCombiBoiler;
             d.PrimeTypeName = QStringLiteral("Condensing combi with automatic ignition");
             d.SourceOfBoilerEff = SourceOfBoilerEffs::id_SourceOfBoilerEffsDefault;
             d.CombiBoilerType = CombiBoilerTypes::id_CombiBoilerTypeStorageCombiPrim;
         },
         6, "Combination boiler type must be \"instantaneous\" with default boiler efficiency"},
        {"cylinder without insulation", false, [](D& d) { d.HotWaterTankInsulationThickness = 0; },
         6, "Hot water tank insulation thickness must be greater than zero"},
        {"Irish cylinder with 20 mm", false,
         [](D& d) {
             // 20 mm is above 0 but below the 25 mm asked for in this country, so the general
             // check passes and the national one does not.
             d.Country = Countries::id_SoutherIreland;
             d.HotWaterTankInsulationThickness = 20;
         },
         6, "Insulation thickness must be greater 25mm or more"},
        {"cylinder insulation type not given", false,
         [](D& d) { d.HotWaterTankInsulationType = Jackets::id_UndefinedJacket; }, 6,
         "Undefined storage tank insulation"},
        {"storage combi without volume", false,
         [](D& d) {
             // The same combi setting as above, now with a valid storage type whose store needs a
             // volume. The volume is 0, which is the one fault left.
             d.HotWaterSource = S::id_HotWaterCombiBoiler;
             d.PrimeTypeName = QStringLiteral("Condensing combi with automatic ignition");
             d.SEDBUKKeepHot = SEDBUKKeepHots::id_KeepHotNone;
             d.CombiBoilerType = CombiBoilerTypes::id_CombiBoilerTypeStorageCombiSecond;
             d.TankVolumeRealUserEntered = 0;
         },
         6, "Tank volume must be greater than zero"},

        // ---- 7 main heating ----
        {"no main heating group", false,
         [](D& d) {
             // Without a main system the tank cannot be heated by it, so the heater is set to an
             // immersion and only the missing group is reported. The test of a run that stops
             // early uses the same pair.
             d.PrimeHeatingGroup = G::id_UndefinedHeatingSystemGroup;
             d.TankHeater = HotWaterHeatings::id_SingleElecImmersion;
         },
         7, "Primary heating group undefined"},
        {"FGHRS without its product", false, [](D& d) { d.SetAB(BoolValue::FGHRSPresent, true); },
         7, "No FGHRS system selected."},
        {"no main fuel", false, [](D& d) { d.PrimeFuelName.clear(); }, 7,
         "Primary heating fuel undefined"},
        {"controls not in the table", false,
         [](D& d) { d.PrimeControlsName = QStringLiteral("Thermostat of some other kind"); }, 7,
         "Error finding heating controls"},
        {"plant size ratio too large", false,
         [](D& d) {
             // The check reads the flag and prints the ratio with three decimals, so 2.34567
             // appears as 2.346. Both are set after the run, which would work them out itself.
             d.HeatPumpPlantSizeRatioTooLarge = true;
             d.MicroCHPPlantSizeRatio = 2.34567;
         },
         7, "Heat pump: Plant size ratio (2.346) is too large"},
        {"plant size ratio too small", false,
         [](D& d) {
             // The counterpart for a pump that is too small: 0.25 is printed with three decimals
             // as 0.250.
             d.HeatPumpPlantSizeRatioTooSmall = true;
             d.MicroCHPPlantSizeRatio = 0.25;
         },
         7, "Heat pump: Plant size ratio (0.250) is too small for a main heating system"},
        {"efficiency from the database without a boiler", false,
         [](D& d) {
             // The source says that a product is used, and the product is then removed. Setting
             // the source alone would leave whatever boiler the house holds.
             d.SourceOfBoilerEff = SourceOfBoilerEffs::id_FromDatabaseSourceOfBoilerEffs;
             d.Boiler.reset();
         },
         7, "No boiler selected form database"},
        {"heat pump from the database without one", true,
         [](D& d) {
             // The helper supplies the settings of a database pump, and the record is dropped
             // before the run. The source of the efficiency still says database, and that is what
             // makes the missing record an error.
             MakeDatabaseHeatPump(d);
             d.HeatPump2009.reset();
         },
         7, "No heat pump selected form database"},
        {"no SEDBUK value", false, [](D& d) { d.DeclaredSEDBUK = 0; }, 7,
         "No boiler SEDBUK value entered"},
        {"no emitters", false,
         [](D& d) { d.WetHeatingEmitter = WetHeatingEmitters::id_WetEmmitterUndefined; }, 7,
         "Undefined heat emmiters"},
        {"underfloor heating with TRVs", false,
         [](D& d) { d.WetHeatingEmitter = WetHeatingEmitters::id_WetUnderScreed; }, 7,
         "Controls including TRVs cannot be used with underfloor heating"},
        {"condensing boiler with flow temperature code 2", false,
         [](D& d) { d.SetAS(StringValue::EmitterFlowTemperature, QStringLiteral("2")); }, 7,
         "Design flow temperature should be \"> 45°C\" or \"> 35°C & <= 45°C\" or \"<= 35°C\" "
         "for database heat pumps and condensing boilers"},
        {"Table 4a heat pump with flow temperature code 3", true,
         [](D& d) {
             // The helper writes code "4", so the refused code has to be set after it. The run
             // then sees the pump with the code that is being tested.
             MakeTable4aHeatPump(d);
             d.SetAS(StringValue::EmitterFlowTemperature, QStringLiteral("3"));
         },
         7,
         "Design flow temperature should be \"> 35°C\" or \"<= 35°C\" for heat pumps from Table "
         "4a"},
        {"community heating without its distribution", false,
         [](D& d) {
             // -1 is the missing value, since 0 is a real distribution system. The complete scheme
             // is made first, so its sources and controls raise no line.
             MakeCommunityHeated(d);
             d.ComunityHeatDistSystem = -1;
         },
         7, "No community heat distribution system selected"},
        {"community heating fractions 0.5 and 0.4", false,
         [](D& d) {
             // The sum is 0.9. This is the space heating scheme, whose line belongs to section 7,
             // while the same fractions for hot water only are reported in section 6.
             MakeCommunityHeated(d);
             SetRows(d.CommunityHeatingHeatSourceCollection, {0.5, 0.4});
         },
         7, "Total summed heat fraction for all community heating heat sources must be equal to 1"},

        // ---- 8 secondary heating ----
        {"no secondary sub-group", false, [](D& d) { d.SecondSubGroupName.clear(); }, 8,
         "Secondary heating sub-group undefined"},
        {"no secondary system", false, [](D& d) { d.SecondTypeName.clear(); }, 8,
         "Secondary heating system undefined"},
        {"no secondary fuel", false, [](D& d) { d.SecondFuelName.clear(); }, 8,
         "Secondary heating fuel undefined"},
        {"24-hour main tariff with a gas fire", false,
         [](D& d) { d.PrimeFuelName = QStringLiteral("24-hour heating tariff"); }, 8,
         "The secondary heating needs to be \"Panel, convector or radiant heaters\" on a 24 hour "
         "tariff when the primary heating is on a 24 hour tariff"},
        {"flueless gas fire without one on the ventilation tab", false,
         [](D& d) { d.SecondaryHeatingSystemRow.XMLSystemCode = 613; }, 8,
         "The secondary heating is from a flueless gas fire but there are no flueless gas fires "
         "on the ventilation tab"},

        // ---- 9 cooling and overheating ----
        {"no summer air change rate", false, [](D& d) { d.OverheatingEnterAirChangeValue = 0; }, 9,
         "Undefined effective air change rate"},
        {"no building form", false, [](D& d) { d.OverheatingBuildingForm = -1; }, 9,
         "Undefined building form"},
        {"no window opening", false, [](D& d) { d.OverheatingWindowOpening = -1; }, 9,
         "Undefined window opening"},

        // ---- inputs no real dwelling has, in sections 2 and 3 ----
        {"negative storey area", false, [](D& d) { d.zFloorAreaV98[6] = -1; }, 2,
         "Storey 6 floor area must not be negative"},
        {"storey without a height", false,
         [](D& d) {
             // The arrays are indexed by storey number, as entry 6 is named storey 6 in the
             // message. The area of 10 passes the check for negative areas, so the height of 0 is
             // the only fault.
             d.zFloorAreaV98[6] = 10;
             d.zRoomHeightV98[6] = 0;
         },
         2, "Storey 6 room height must be > zero"},
        {"five sheltered sides", false, [](D& d) { d.NumberOfShelteredSides = 5; }, 3,
         "Number of sheltered sides must be between 0 and 4"},
        {"negative fans", false, [](D& d) { d.NumberOfFans = -1; }, 3,
         "Number of extract fans must not be negative"},
        {"no storeys", false, [](D& d) { d.NumberOfStoreys = 0; }, 3,
         "Number of storeys must be > zero"},

        // ---- 10 renewables and special features ----
        {"no terrain", false, [](D& d) { d.WindTurbineTerrainType = -1; }, 10,
         "Undefined terrain type (needed for the EPC even if there is no wind turbine at "
         "present)"},
        {"negative number of turbines", false, [](D& d) { d.WindTurbines_NumberOfTurbines = -1; },
         10, "Number of wind turbines must be zero or greater"},
    };
    return checks;
}

// Runs the table, with a new house for each entry so that no change carries over. Each entry is
// judged three ways: by the returned lines, by the text of its section and by the status of all
// sections.
TEST_F(Sap2012InputValidation, EachBrokenCheckGivesItsLineOnly) {
    for (const BrokenCheck& broken : BrokenChecks()) {
        SCOPED_TRACE(broken.Name);
        // An entry goes one way or the other: its change is made before the run inside
        // CalculatedHouse, or after it on the finished house.
        auto d = broken.BeforeRun ? CalculatedHouse(broken.Change) : CalculatedHouse();
        if (!broken.BeforeRun)
            broken.Change(*d);
        const QString line = Line(broken.Section, broken.Message);
        // Compares the whole list and not just the presence of the line, so a second check that
        // also reacts to the change makes the entry fail.
        EXPECT_EQ(Text(Check(*d)), Text(QStringList{line}));
        const auto at = static_cast<std::size_t>(broken.Section - 1);
        // The section text holds the bare message, without the number and the bar that start the
        // line.
        EXPECT_EQ(gSapLookups.ValidationSectionTexts[at].toStdString(),
                  broken.Message.toStdString());
        ExpectStatuses(broken.Section, broken.Status);
    }
}

// Fractions that make 1 on paper pass, though 0.6 + 0.3 + 0.1 is 0.9999999999999999 in double
// precision; fractions that do not make 1 fail, for both community schemes.
TEST_F(Sap2012InputValidation, HeatFractionsOfTheCommunitySchemesMakeOneOnPaper) {
    struct FractionCase {
        // An initializer_list only refers to its numbers. They live as long as the cases array,
        // because the array is initialised with them in braces; a list copied out of this scope
        // would refer to nothing.
        std::initializer_list<double> Fractions;
        bool Passes;
    };
    // The failing sums lie on both sides of 1: 0.5 + 0.4 is 0.9 and 0.7 + 0.4 is 1.1. A check for
    // too little heat alone would let the last one pass.
    const FractionCase cases[] = {
        {{0.5, 0.5}, true}, {{0.6, 0.3, 0.1}, true}, {{0.5, 0.4}, false}, {{0.7, 0.4}, false}};
    const QString hotWaterOnly =
        Line(6, QStringLiteral("Total summed heat fraction for all hot water only "
                               "community heating heat sources must be equal to 1"));
    const QString spaceAndWater =
        Line(7, QStringLiteral("Total summed heat fraction for all community heating heat sources "
                               "must be equal to 1"));
    for (const FractionCase& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::vector<double>(c.Fractions)));
        // Each scheme gets a house of its own, so that a line of one cannot show up in the
        // expected list of the other. SetRows then replaces the two halves that the helper put in.
        auto dhw = CalculatedHouse();
        MakeCommunityHotWaterOnly(*dhw);
        SetRows(dhw->DHWOnlyCommunityHeatingHeatSourceCollection, c.Fractions);
        EXPECT_EQ(Text(Check(*dhw)), Text(c.Passes ? QStringList() : QStringList{hotWaterOnly}));

        auto community = CalculatedHouse();
        MakeCommunityHeated(*community);
        SetRows(community->CommunityHeatingHeatSourceCollection, c.Fractions);
        EXPECT_EQ(Text(Check(*community)),
                  Text(c.Passes ? QStringList() : QStringList{spaceAndWater}));
    }
}

// Party floors of storeys 4 and above with their floors flagged pass (only a storey below 1 is
// "other than 1, 2 or 3"), and an entered thermal mass skips the party floor checks.
TEST_F(Sap2012InputValidation, PartyFloorsAboveTheThirdStoreyWithTheirFlagsPass) {
    // A storey and its floor flag are one apart, because the ground floor is storey 1: storey 4
    // needs the third floor flag, and storey 7 comes under the flag for the fourth floor and
    // above. Dropping either flag would give the line that BrokenChecks expects for it.
    auto d = CalculatedHouse();
    AddPartyFloor(*d, 4, "{00000000-0000-0000-0000-0000000000F4}");
    AddPartyFloor(*d, 7, "{00000000-0000-0000-0000-0000000000F7}");
    d->SetAB(BoolValue::ThirdFloorPartyFloor, true);
    d->SetAB(BoolValue::HigherPartyFloor, true);
    EXPECT_EQ(Text(Check(*d)), Text(QStringList()));

    // The storey 0 element and the first floor flag without an element would each give a line, as
    // their variants in BrokenChecks show. With an entered thermal mass neither does. The type and
    // the value must be valid, or the thermal mass checks would report them.
    auto entered = CalculatedHouse();
    AddPartyFloor(*entered, 0, "{00000000-0000-0000-0000-0000000000F0}");
    entered->SetAB(BoolValue::FirstFloorPartyFloor, true);
    entered->SetAB(BoolValue::UserDefinedThermalMass, true);
    entered->OverheatingTMP_Type = 1;
    entered->OverheatingTMP = 250;
    EXPECT_EQ(Text(Check(*entered)), Text(QStringList()));
}

// Robust details need a user-defined Htb or y; details marked not robust do not.
TEST_F(Sap2012InputValidation, OnlyRobustDetailsNeedAnEnteredHtbOrY) {
    // The same change as the variant "robust details without Htb or y", which gives a line. The
    // one difference is that the details are now marked as not robust, so that setting alone
    // accounts for the empty list.
    auto d = CalculatedHouse();
    d->EnterThermalBridgingYvalue = false;
    d->AllDetailsAreRobust = AllDetailsAreRobustType::id_AllDetailsAreNOTRobust;
    EXPECT_EQ(Text(Check(*d)), Text(QStringList()));
}

// An exhaust-air heat pump from the database with a ventilation product of its own needs that
// product as the ventilation unit, whatever the mark; the unit's index is the first field of
// its record line.
TEST_F(Sap2012InputValidation, ExhaustAirHeatPumpNeedsItsOwnVentilationUnit) {
    // Static, so the bytes outlive each dwelling whose pump record is given a text made from them.
    static const QByteArray kPumpsUnit("500321");
    const QString exhaustAir =
        Line(3, QStringLiteral("Exhaust air heat pump MEV/MVHR product index must match MEV/MVHR "
                               "product selected from the database on the ventilation tab."));
    struct UnitCase {
        const char* Name;
        const char* UnitLine;
        bool Marked;
        bool Passes;
    };
    // The first two cases differ only in the mark and both pass; the third has another product and
    // fails without the mark. Together they show that the product index decides. A mark without
    // such a pump is covered in BrokenChecks.
    const UnitCase cases[] = {
        {"its own unit, marked", "500321,0,2,1", true, true},
        {"its own unit, not marked", "500321,0,2,1", false, true},
        {"another unit, not marked", "500999,0,2,1", false, false},
    };
    for (const UnitCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The pump is put in before the run, because the heating must be that of a database pump.
        // The ventilation settings and the remaining record fields follow after it, so the run
        // does not calculate with them and only the check sees them.
        auto d = CalculatedHouse(MakeDatabaseHeatPump);
        d->HeatPump2009->NumberOfAirFlowRates = 2;
        d->HeatPump2009->HeatSource = 4;
        d->HeatPump2009->MEV_or_MVHR_ProductIndex = LineText(kPumpsUnit, false);
        d->VentType = BuildingVentilationsV98::id_V98BalancedMechWithRecover;
        d->SourceOfMechVentParams = 2;
        // The unit's record line and its index must agree, so the index is read from the line
        // itself instead of being typed again. Field 1 of "500321,0,2,1" is 500321, the same as
        // the pump's own unit; "500999,0,2,1" gives 500999, which does not match.
        d->zCentralMEV_MVHR_2009->OriginalStr = ProductLine(QString::fromLatin1(c.UnitLine));
        d->zCentralMEV_MVHR_2009->Index =
            GetDelimitedFieldAsInt(d->zCentralMEV_MVHR_2009->OriginalStr.toString(), u",", 1);
        d->SetAB(BoolValue::MechVentPartOfExhaustAirHeatPump, c.Marked);
        EXPECT_EQ(Text(Check(*d)), Text(c.Passes ? QStringList() : QStringList{exhaustAir}));
    }
}

// A Table 4a heat pump on a wet system passes with flow temperature code "4" (up to 35 C).
TEST_F(Sap2012InputValidation, Table4aHeatPumpWithFlowCodeFourPasses) {
    auto d = CalculatedHouse(MakeTable4aHeatPump);
    // Makes sure the names were found and the house really has a heat pump. Otherwise the list
    // could be empty simply because the heat pump checks were not reached.
    ASSERT_TRUE(d->isHeatPump());
    EXPECT_EQ(Text(Check(*d)), Text(QStringList()));
}

// The gaps in the program's data that the run and its nested runs met: one line each in section
// 7 (however many runs met it), a failed check each; other problems give no line.
TEST_F(Sap2012InputValidation, GapsInTheProgramsDataAreLinesOfSectionSeven) {
    auto d = CalculatedHouse();
    using Subject = RunProblemSubject;
    // Five problems give three lines. The first has no subject and is left out. The second and
    // third name the same fuel from two kinds of run and are merged. The product is named by its
    // number and the postcode by its text.
    const std::vector<RunProblem> problems{
        {Kind::ActualDER_V98SAPTypes, QStringLiteral("ventilation type not given")},
        {Kind::EPCCostEmmAndPrimEnergy_V98_SAPType, QStringLiteral("no EPC price"),
         Subject::FuelWithoutPrice, QStringLiteral("Gas (mains)"), 1},
        {Kind::ImprovedEPCCostEmmAndPrimEnergy_V98SAPType, QStringLiteral("no EPC price"),
         Subject::FuelWithoutPrice, QStringLiteral("Gas (mains)"), 1},
        {Kind::TargetTER_V98_SAPTypes, QStringLiteral("notional product"),
         Subject::NotionalProductMissing, QString(), 500123},
        {Kind::HeatDemand_V98_SAPTypes, QStringLiteral("no climate"),
         Subject::PostcodeWithoutClimate, QStringLiteral("ZZ9 9ZZ"), 0},
    };
    // The lines stand in the order in which the problems first occur, and the comparison depends
    // on it.
    const QStringList expected{
        Line(7, QStringLiteral("No unit price for fuel Gas (mains) (fuel 1) in the fuel prices")),
        Line(7, QStringLiteral("Product 500123 needed by the notional dwelling is not in the "
                               "product characteristics database")),
        Line(7, QStringLiteral("No climate data for the postcode ZZ9 9ZZ"))};
    EXPECT_EQ(Text(Check(*d, problems)), Text(expected));
    // Entry 6 is section 7. The text of a section joins its messages with a carriage return and
    // has no section numbers, so "7|a" and "7|b" become "a" and "b" with the return between them.
    EXPECT_EQ(gSapLookups.ValidationSectionTexts[6],
              expected.join(u'\r').remove(QStringLiteral("7|")));
    ExpectStatuses(7);
}

// A whole run of a Scottish SAP 2012 house whose notional boiler and waste water heat recovery
// products are not in the loaded product database (none is loaded here) lists each of them in
// section 7, and a run without the database's EPC prices lists its fuels there.
TEST_F(Sap2012InputValidation, AWholeRunListsTheProgramsMissingDataInSectionSeven) {
    auto d = MakeSemiDetachedHouse2012();
    CompleteForChecks(*d);
    d->Country = Countries::id_Scotland;
    d->RecalcV99(true, false, false, false, false, false, 0);
    // Looks for one whole line among the others. The run may meet further gaps in its data, so
    // this test asks for certain lines and does not compare the full list.
    const auto listed = [&](const QString& Text) { return d->AnomalyLines.contains(Text); };
    // One line is expected for each product, so a gap that is reported does not hide the next one.
    // A failure prints the index and all lines the dwelling kept.
    for (int index : {690103, 695101, 695102})
        EXPECT_TRUE(listed(Line(7, QStringLiteral("Product %1 needed by the notional dwelling is "
                                                  "not in the product characteristics database")
                                       .arg(index))))
            << index << '\n'
            << Text(d->AnomalyLines);
    // The nested EPC-figure runs price from the database, which holds no price table.
    EXPECT_TRUE(listed(
        Line(7, QStringLiteral("No unit price for fuel Gas (mains) (fuel 1) in the fuel prices"))))
        << Text(d->AnomalyLines);
    // The dwelling keeps a copy of the lines of its own check, in the same order as the global
    // list.
    EXPECT_EQ(gSapLookups.GlobalAnomalyList.keys(), d->AnomalyLines);
}

// A heat demand run of SAP 2012 without a climate row for its postcode records the postcode.
TEST_F(Sap2012InputValidation, APostcodeWithoutClimateIsRecordedWithThePostcode) {
    // The kind is fixed when the dwelling is constructed. The shared fill function then gives it
    // the inputs of the house, because MakeSemiDetachedHouse2012 takes no kind.
    auto heatDemand = std::make_unique<TSAP_V99_Dwelling>(Kind::HeatDemand_V98_SAPTypes);
    FillSemiDetachedHouse2012(*heatDemand);
    heatDemand->RecalcV99(true, false, false, false, false, false, 0);
    // An assertion that ends the test, because front() on an empty list is undefined.
    ASSERT_FALSE(heatDemand->getRunProblems().empty());
    const RunProblem& problem = heatDemand->getRunProblems().front();
    EXPECT_EQ(problem.Subject, RunProblemSubject::PostcodeWithoutClimate);
    EXPECT_EQ(problem.Name, QStringLiteral("HM4 2QT"));
}

// The runs of an actual or standard-case dwelling check it and keep the lines on the dwelling;
// a run for the ratings only, and the runs of the other kinds, leave the list as it was.
TEST_F(Sap2012InputValidation, OnlyFullRunsOfActualAndStandardCaseDwellingsCheck) {
    // A line that no check in this test produces. If it is still there after a run, the run has
    // not touched the list, as a check would have cleared it.
    const QStringList earlier{QStringLiteral("3|of the dwelling checked before")};
    const auto setEarlier = [&] {
        gSapLookups.GlobalAnomalyList.clear();
        for (const QString& line : earlier)
            gSapLookups.GlobalAnomalyList.add(line);
    };

    // The nested EPC-figure runs price from the product database's fuel price table.
    AddEpcFuelPriceTable();
    // The house type is removed so that a check has something to report. With a complete house an
    // unchanged list would prove less.
    auto actual = MakeSemiDetachedHouse2012();
    CompleteForChecks(*actual);
    actual->HouseType.clear();
    setEarlier();
    // This dwelling has not been checked before, so its own lines must be empty as well. The same
    // call further down shows that lines from an earlier check are kept.
    actual->RecalcV99(true, false, false, false, /*RatingsOnly*/ true, false, 0);
    EXPECT_EQ(Text(gSapLookups.GlobalAnomalyList.keys()), Text(earlier));
    EXPECT_TRUE(actual->AnomalyLines.isEmpty());

    // The same dwelling again, now with the ratings flag off. This run checks, and the line put in
    // by setEarlier has to disappear.
    actual->RecalcV99(true, false, false, false, false, false, 0);
    // The nested heat-demand and EPC-figure runs of SAP 2012 find no climate row for the
    // house's postcode among the test data: a gap of the program's data, listed once.
    const QStringList lines{Line(1, QStringLiteral("Undefined building type")),
                            Line(7, QStringLiteral("No climate data for the postcode HM4 2QT"))};
    // Compared as a full list, so the missing climate data must appear once although several
    // nested runs meet it. The fuel price table added above keeps the price line out.
    EXPECT_EQ(actual->AnomalyLines, lines);
    EXPECT_EQ(gSapLookups.GlobalAnomalyList.keys(), actual->AnomalyLines);

    // A run for the ratings only keeps the dwelling's lines of its last check.
    actual->RecalcV99(true, false, false, false, true, false, 0);
    EXPECT_EQ(actual->AnomalyLines, lines);

    for (const Kind kind :
         {Kind::TargetTER_V98_SAPTypes, Kind::Ratings_V98SAPTypes,
          Kind::zFabricEnergyEfficiency_V98SAPTypes, Kind::ImprovedDwelling_V98SAPType}) {
        SCOPED_TRACE(static_cast<int>(kind));
        // These dwellings are filled but not completed with CompleteForChecks, so a check of them
        // would have lines to give. That makes the unchanged list and the empty lines of the
        // dwelling a real sign that none was made.
        auto other = std::make_unique<TSAP_V99_Dwelling>(kind);
        FillSemiDetachedHouse2012(*other);
        // Restored for each kind, so that a kind which did change the list cannot spoil the result
        // of the next.
        setEarlier();
        other->RecalcV99(true, false, false, false, false, false, 0);
        EXPECT_EQ(Text(gSapLookups.GlobalAnomalyList.keys()), Text(earlier));
        EXPECT_TRUE(other->AnomalyLines.isEmpty());
    }
}

// A run that stops early for want of a main heating system still checks, so the list names what
// is missing.
TEST_F(Sap2012InputValidation, ARunThatStopsEarlyNamesWhatIsMissing) {
    gCore.GlobalStartupComplete = true;
    auto d = MakeSemiDetachedHouse2012();
    CompleteForChecks(*d);
    d->PrimeHeatingGroup = HeatingSystemGroups::id_UndefinedHeatingSystemGroup;
    d->TankHeater = HotWaterHeatings::id_SingleElecImmersion;
    // The first argument is false here, while the other runs in these tests pass true for a nested
    // run, which does not stop early. Only an ordinary run can show what happens when the main
    // heating is missing.
    d->RecalcV99(false, false, false, false, false, false, 0);
    // Asks for the one line that matters and not for the full list, as a run cut short may leave
    // other inputs to report.
    EXPECT_TRUE(gSapLookups.GlobalAnomalyList.contains(
        Line(7, QStringLiteral("Primary heating group undefined"))));
    EXPECT_EQ(Text(d->AnomalyLines), Text(gSapLookups.GlobalAnomalyList.keys()));
}

// The standard case checks itself in its own run; the actual dwelling's check that follows
// replaces its lines, so the list then describes the actual dwelling.
TEST_F(Sap2012InputValidation, TheActualDwellingsCheckReplacesTheStandardCases) {
    auto actual = MakeSemiDetachedHouse2012();
    CompleteForChecks(*actual);
    // A reference to a dwelling that belongs to the actual one, so it is valid only as long as
    // actual is. It has inputs of its own and has to be filled and completed separately.
    TSAP_V99_Dwelling& standardCase = *actual->CSHStandardCaseActual_V99_Dwelling;
    FillSemiDetachedHouse2012(standardCase);
    CompleteForChecks(standardCase);
    // The single fault, put into the standard case alone. The actual dwelling keeps its location,
    // so this line can be traced to the one it came from.
    standardCase.LocationInCountry = 0;
    standardCase.RecalcV99(true, false, false, false, false, false, 0);
    EXPECT_EQ(gSapLookups.GlobalAnomalyList.keys(),
              QStringList{Line(1, QStringLiteral("Undefined location in country"))});
    // The lines of the standard case are kept on its own object, not on the actual dwelling that
    // holds it.
    EXPECT_EQ(standardCase.AnomalyLines, gSapLookups.GlobalAnomalyList.keys());

    // Run second on purpose: the global list holds only the latest check, so the order of the two
    // runs decides which dwelling it describes.
    actual->RecalcV99(true, false, false, false, false, false, 0);
    EXPECT_FALSE(gSapLookups.GlobalAnomalyList.contains(
        Line(1, QStringLiteral("Undefined location in country"))));
    EXPECT_EQ(gSapLookups.GlobalAnomalyList.keys(), actual->AnomalyLines);
}

} // namespace
