/*
 * Pins down, row by row, the input data report that a SAP 2005 dwelling writes about itself. Each
 * test takes a fresh copy of the shared two-storey house, sets public fields or calls setters on
 * it, and has getInputDataLines fill a list. InputRows turns that list into one string per row,
 * and R builds the expected strings in the same form, so the two compare directly. Only the first
 * test runs the calculation beforehand. The others read an uncalculated house, so values that a
 * run would derive must be set by hand or are expected as zero.
 */
#include "sap2005/TSAP_V98_Dwelling.h"

#include "sapmodel/SapModelGlobals.h"
#include "sapmodel/lookups/SapFuelLookups.h"
#include "sapmodel/openings/TGlassElementV98.h"
#include "tests/sap2005/Sap2005ProductLines.h"
#include "tests/sap2005/Sap2005ReportRows.h"
#include "tests/sap2005/Sap2005TestDwelling.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using Sap2005ReportRows::HasRun;

// Builds one expected row. It takes C strings, so texts held in a std::string are passed with
// c_str(); the result is a std::string of its own and does not depend on those pointers
// afterwards. R({}) stands for a blank separator row.
std::string R(std::initializer_list<const char*> Columns) {
    // The 4 matches the four texts a TInputDataLine is made from, so a row given with fewer
    // columns is still built as a row of the four-column report.
    return Sap2005ReportRows::Row(Columns, 4);
}

// Runs the report on a const dwelling, so the tests read it through the same read-only call
// throughout. A false result is recorded as a failure but does not stop the test: whatever rows
// were written are still returned and compared.
std::vector<std::string> InputRows(const TSAP_V98_Dwelling& Dwelling) {
    InputDataLines lines;
    EXPECT_TRUE(Dwelling.getInputDataLines(lines));
    return Sap2005ReportRows::Texts(lines);
}

// Used only in failure messages, so that a mismatch shows the whole report and not just the row
// that differed.
std::string Joined(const std::vector<std::string>& Rows) {
    std::string text;
    for (const std::string& row : Rows)
        text += row + "\n";
    return text;
}

// The heated house of the shared fixture as its worksheet run leaves it.
std::unique_ptr<TSAP_V98_Dwelling> CalculatedHouse() {
    // The fixture arrives with NeedsRecalc set. The run below clears it, which the first test
    // relies on when it checks that reading the rows did not set it again.
    auto house = MakeHeatedTwoStoreyHouse();
    house->RecalcV98(false, false, false);
    return house;
}

// Walks the elements in collection order and each element's openings in list order, so "first"
// means the first match on the first element that has one. For windows that is a front wall
// window, since the report lists the front wall's windows ahead of the back wall's. The pointer
// leads into the dwelling itself, so a setter called on it changes that house in place.
TGlassElementV98* FirstOpening(TSAP_V98_Dwelling& Dwelling, WindowRooflightDoorElements Kind) {
    for (int e = 0; e < Dwelling.ElementCollection->count(); ++e) {
        const TElement& element = *Dwelling.ElementCollection->object(e);
        // An element may have no glass list at all, so the pointer is tested before count() is
        // called on it. The test sits in the loop condition, which makes such an element count as
        // one with no openings.
        for (int i = 0; element.GlassCollection && i < element.GlassCollection->count(); ++i) {
            // v98() can give null for an opening, and such an entry is skipped.
            TGlassElementV98* opening = element.GlassCollection->object(i)->v98();
            if (opening && opening->WindowRooflightDoorElement == Kind)
                return opening;
        }
    }
    // Reached when no element holds an opening of this kind. The tests ask only for kinds that the
    // shared house has.
    return nullptr;
}

// Finds by type alone, so with several walls it gives the first one. A test that needs a
// particular wall has to search by description instead.
TElement* FirstElement(TSAP_V98_Dwelling& Dwelling, ElementTypes Type) {
    for (int e = 0; e < Dwelling.ElementCollection->count(); ++e)
        if (Dwelling.ElementCollection->object(e)->ElementType == Type)
            return Dwelling.ElementCollection->object(e);
    // Null means the house has no element of this type.
    return nullptr;
}

} // namespace

// The report's whole content for the shared house: every text and its column.
TEST(Sap2005InputDataLines, RowsOfTheCalculatedHouse) {
    // The run has to come first here: the living area fraction of 0.20 divides by the total floor
    // area, and an uncalculated house shows 0.00 in that row.
    const auto house = CalculatedHouse();
    // The leading " - " is part of the report's text, and the facing direction is added in
    // brackets after it. South belongs to the front wall and north to the back, in line with the
    // row that says the front of the dwelling faces south.
    const std::string glazing = " - Double-glazed, air-filled, low-E, En=0.1, soft coat";
    const std::string south = glazing + " (South)";
    const std::string north = glazing + " (North)";
    const std::string average = "Average or unknown (20-60 % sky blocked)";
    // Order matters, as rows are compared by position. The wall areas can be worked out by hand:
    // 7.5 x 5.15 = 38.625 gross. The front loses two windows of 1.44 and a door of 1.80, leaving
    // 33.945, shown as 33.95. The back loses 0.60 and 2.16, leaving 35.865, shown as 35.87.
    // Headings such as "Rooflights" appear even with nothing under them.
    const std::vector<std::string> expected = {
        R({"12 Orchard Lane"}),
        R({"Kempton"}),
        R({"KT1 4QX"}),
        R({}),
        R({"Ground floor (1)", "area = 45.00", "room height = 2.50"}),
        R({"First floor", "area = 45.00", "room height = 2.40"}),
        R({}),
        R({"Living area fraction:", "0.20"}), // 18 m2 of 90 m2
        R({}),
        R({"Front of dwelling faces:", "South"}),
        R({}),
        R({"Doors"}),
        R({"  Solid door", "area = 1.80", "U = 3.00", ""}),
        R({}),
        R({"Windows"}),
        // The front wall's two windows, then the back wall's (each wall's list by its keys).
        R({"  Window", "area = 1.44", "U = 2.00", south.c_str()}),
        R({"    Overshading:", average.c_str()}),
        R({}),
        R({"  Window", "area = 1.44", "U = 2.00", south.c_str()}),
        R({"    Overshading:", average.c_str()}),
        R({}),
        R({"  Window", "area = 0.60", "U = 2.00", north.c_str()}),
        R({"    Overshading:", average.c_str()}),
        R({}),
        R({"  Window", "area = 2.16", "U = 2.00", north.c_str()}),
        R({"    Overshading:", average.c_str()}),
        R({}),
        R({"Rooflights"}),
        R({}),
        R({"Opaque Elements"}),
        R({"Roofs", "area = 45.00", "U = 0.16", "Pitched roof, insulated at ceiling level"}),
        // Net areas: 7.5 x 5.15 less two windows and the door; less the two back windows.
        R({"Walls", "area = 33.95", "U = 0.28", "Front wall"}),
        R({"Walls", "area = 35.87", "U = 0.28", "Back wall"}),
        R({"Walls", "area = 30.90", "U = 0.28", "Side wall"}),
        R({"Ground floors", "area = 45.00", "U = 0.22", "Ground floor slab"}),
        R({"Party walls", "area = 30.90", "U = 0.20", "Party wall"}),
        R({}),
        R({"Thermal bridges:", "Accredited Construction Details (y = 0.0800)"}),
        R({}),
        R({"Pressure test:", "Yes (q50 - 7.00)"}),
        R({"Ventilation:", "Natural ventilation with intermittent extract fans"}),
        R({"Number of chimneys:", "1"}),
        R({"Number of flues:", "0"}),
        R({"Number of fans:", "2"}),
        R({"Number of sides sheltered:", "2"}),
        R({"Measured/design q50:", "7.00"}),
        R({}),
        R({"Main heating system:", "Central heating systems with radiators or underfloor heating"}),
        R({"", "Gas boilers (including LPG) 1998 or later"}),
        R({"", "Regular condensing with automatic ignition"}),
        R({"", "Manufacturer's data"}),
        R({"", "Boiler Make : "}),
        R({"", "Boiler Model : "}),
        R({"", "Declared SEDBUK : 90.00"}),
        R({"", "Keep-hot facility : None"}),
        R({"", "Keep-hot fuel : Main fuel"}),
        R({"", "Flue : Unknown - Fanned"}),
        R({"", "Draught : Unknown"}),
        R({"", "Radiators"}),
        R({"", "Pump in heated space: Yes"}),
        R({"", "Boiler Interlock: Yes"}),
        R({"", "Gas (mains)"}),
        R({"", "Programmer, room thermostat and TRVs"}),
        R({}),
        R({"Secondary heating system:", "Room heater systems"}),
        R({"", "Gas"}),
        R({"", "Condensing gas fire"}),
        R({"", "Gas (mains)"}),
        R({"", "Appliance thermostats"}),
        R({}),
        R({"Water heating:", "Hot water storage tank"}),
        R({"", "Cylinder volume : 150.00"}),
        R({"", "Insulation type : Factory"}),
        R({"", "Insulation thickness : 50.00"}),
        R({"", "Cylinder heater : Boiler feed"}),
        R({"", "Cylinder in heated space: Yes"}),
        R({"", "Insulated primary: Yes"}),
        R({"", "Cylinder thermostat: Yes"}),
        R({"", "Separate timer for domestic hot water: Yes"}),
        R({"", "Solar panel: no"}),
        R({}),
        R({"Low energy lights:", "0.300 of fixed lighting outlets"}),
        R({"Photovoltaics:", "Peak kW: 0.00"}),
        R({"Conservatory:", "No"}),
        R({"Fixed air conditioning:", "No"}),
        R({"Smoke Control Area:", "Not specified"}),
    };
    const std::vector<std::string> rows = InputRows(*house);
    // A fatal check, because the loop below indexes both vectors with the same counter and would
    // run past the end of the shorter one if the sizes differed.
    ASSERT_EQ(rows.size(), expected.size()) << Joined(rows);
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i], expected[i]) << "row " << i;

    // Reading the rows leaves the calculation as it was.
    EXPECT_FALSE(house->NeedsRecalc);
}

// Starts from a list that already holds a row and from a house that still needs its calculation.
// The old row must be gone afterwards, and NeedsRecalc must still be set, which shows that the
// report neither appends nor triggers a run.
TEST(Sap2005InputDataLines, ReplacesTheCallersRowsAndNeverRecalculates) {
    const auto house = MakeHeatedTwoStoreyHouse();
    house->TotalFloorArea = 0; // never calculated: the fraction is Over's 0
    InputDataLines lines;
    // A leftover row that would be at the front if the report only appended. The check on
    // rows.front() below then finds the address line in its place.
    lines.add(QString(), std::make_unique<TInputDataLine>("old", "", "", ""));
    EXPECT_TRUE(house->getInputDataLines(lines));
    EXPECT_TRUE(house->NeedsRecalc);
    const std::vector<std::string> rows = Sap2005ReportRows::Texts(lines);
    EXPECT_EQ(rows.front(), R({"12 Orchard Lane"}));
    EXPECT_TRUE(HasRun(rows, {R({"Living area fraction:", "0.00"})}));
    // The rows are stored without keys, so callers can reach them by position only.
    for (int i = 0; i < lines.count(); ++i)
        EXPECT_TRUE(lines.key(i).isEmpty());
    // Rows 0 to 2 are the address lines and row 3 is the separator after them, so these two checks
    // see one blank row and one filled row.
    EXPECT_TRUE(lines.object(3)->isBlankLine());
    EXPECT_FALSE(lines.object(0)->isBlankLine());
}

// Storeys, openings and elements: what is listed and what is left out.
TEST(Sap2005InputDataLines, ListsOnlyStoreysAndFabricThatCount) {
    auto house = MakeHeatedTwoStoreyHouse();
    // Area and height are both cleared before one storey is filled in, so that nothing of the
    // fixture's two storeys can remain in the list.
    house->zFloorAreaV98.fill(0);
    house->zRoomHeightV98.fill(0);
    // The only storey left sits at index 2, yet its row is still expected under the label "Ground
    // floor (1)".
    house->zFloorAreaV98[2] = 60;
    house->zRoomHeightV98[2] = 2.5;
    // A window of no area, a door of U-value 0 and a wall of U-value 0 lose no heat.
    FirstOpening(*house, WindowRooflightDoorElements::id_SolidDoor)->SetGlassUvalue(0);
    // The first window is one of the two on the front wall. With its area at 0, just one
    // south-facing window row should remain before the north-facing ones.
    FirstOpening(*house, WindowRooflightDoorElements::id_Window)->SetGlassArea(0);
    TElement* sideWall = nullptr;
    // The type cannot tell the walls apart, so the side wall is found by its description. The loop
    // runs to the end, so a repeated description would give the last match.
    for (int e = 0; e < house->ElementCollection->count(); ++e)
        if (house->ElementCollection->object(e)->Description == QStringLiteral("Side wall"))
            sideWall = house->ElementCollection->object(e);
    // Stops the test here if the fixture's wall has been renamed, since the next line goes through
    // the pointer.
    ASSERT_NE(sideWall, nullptr);
    sideWall->SetUvalue(0);

    const std::vector<std::string> rows = InputRows(*house);
    // The address, one storey and the living area row follow each other with only blank rows
    // between, so the fixture's first floor row has no place left. The fraction is 0.00 because
    // this house has not been calculated.
    EXPECT_TRUE(HasRun(rows, {R({"KT1 4QX"}), R({}),
                              R({"Ground floor (1)", "area = 60.00", "room height = 2.50"}), R({}),
                              R({"Living area fraction:", "0.00"})}));
    // The "Doors" heading stays although its only door is left out, and it is followed at once by
    // the blank row and "Windows". One south-facing window of 1.44 then leads straight to the
    // north-facing 0.60, which shows that the window of no area was skipped along with its
    // overshading row.
    EXPECT_TRUE(
        HasRun(rows, {R({"Doors"}), R({}), R({"Windows"}),
                      R({"  Window", "area = 1.44", "U = 2.00",
                         " - Double-glazed, air-filled, low-E, En=0.1, soft coat (South)"}),
                      R({"    Overshading:", "Average or unknown (20-60 % sky blocked)"}), R({}),
                      R({"  Window", "area = 0.60", "U = 2.00",
                         " - Double-glazed, air-filled, low-E, En=0.1, soft coat (North)"})}))
        << Joined(rows);
    // This rules out one exact text only. The next check is the stronger one: the back wall is
    // followed directly by the ground floor, so no side wall row in any form can stand between
    // them.
    EXPECT_FALSE(HasRun(rows, {R({"Walls", "area = 30.90", "U = 0.00", "Side wall"})}));
    // The slab still shows 45.00 although the storey above was set to 60. Fabric rows take the
    // area of the element and storey rows take the storey's own area; neither is derived from the
    // other.
    EXPECT_TRUE(
        HasRun(rows, {R({"Walls", "area = 35.87", "U = 0.28", "Back wall"}),
                      R({"Ground floors", "area = 45.00", "U = 0.22", "Ground floor slab"})}));
}

// Single rows of the fabric, air tightness and ventilation by the inputs that decide them.
TEST(Sap2005InputDataLines, FabricAndVentilationRows) {
    using Set = std::function<void(TSAP_V98_Dwelling&)>;
    // Each case holds a label for failure messages, a function that changes a fresh house, and the
    // rows that must then appear together. Listing a neighbouring row as well proves that nothing
    // comes between the two.
    const struct {
        const char* name;
        Set set;
        std::vector<std::string> expected;
    } cases[] = {
        {"sheltered sides as a whole number",
         [](TSAP_V98_Dwelling& d) { d.NumberOfShelteredSides = 2.7; },
         {R({"Number of sides sheltered:", "2"})}},
        {"undefined pressure test source",
         [](TSAP_V98_Dwelling& d) {
             // An undefined source still gives a row: the answer is empty, and the text starts
             // with the space that would have followed it.
             d.PressTest = PressTestsV98::id_UndefinedSourceOfQ50;
             d.L50ToUseInCalculation = 7;
         },
         {R({"Pressure test:", " (q50 - 7.00)"})}},
        {"assumed q50",
         [](TSAP_V98_Dwelling& d) {
             // Assumed and calculated sources both print "No"; only the q50 value differs. The
             // calculated case after this one sets no value and the house is not calculated, so it
             // shows 0.00.
             d.PressTest = PressTestsV98::id_AssumedSourceOfQ50;
             d.L50ToUseInCalculation = 15;
         },
         {R({"Pressure test:", "No (q50 - 15.00)"})}},
        {"calculated q50",
         [](TSAP_V98_Dwelling& d) { d.PressTest = PressTestsV98::id_CalculatedSourceOfQ50; },
         {R({"Pressure test:", "No (q50 - 0.00)"})}},
        {"balanced ventilation shows its fan power",
         [](TSAP_V98_Dwelling& d) {
             // This kind of ventilation adds a fan power row between the ventilation and chimney
             // rows. In the loft input case those two rows are direct neighbours, so an extra row
             // there would fail.
             d.VentType = BuildingVentilationsV98::id_V98BalancedMechWithRecover;
             d.SpecificFanPower = 1.25;
         },
         {R({"Ventilation:", "Balanced whole house mechanical ventilation with heat recovery"}),
          R({"Specific Fan Power (W/(l/s)):", "1.25"}), R({"Number of chimneys:", "1"})}},
        {"positive input from the loft has no fan power row",
         [](TSAP_V98_Dwelling& d) {
             d.VentType = BuildingVentilationsV98::id_PositiveInputFromLoft;
         },
         {R({"Ventilation:", "Positive input ventilation from loft"}),
          R({"Number of chimneys:", "1"})}},
        {"undefined ventilation",
         [](TSAP_V98_Dwelling& d) {
             // The row keeps its place with an empty name and is not dropped.
             d.VentType = BuildingVentilationsV98::id_V98UndefinedBuildingVentilation;
         },
         {R({"Ventilation:", ""}), R({"Number of chimneys:", "1"})}},
        {"user Htb",
         [](TSAP_V98_Dwelling& d) {
             // Both ways of entering thermal bridges are switched on, and the Htb figure wins: no
             // y value appears in the row. Htb is shown to two decimals, so 12.345 becomes 12.35.
             d.UserSpecifiedHtb = true;
             d.UserSpecifiedHtbValue = 12.345;
             d.EnterThermalBridgingYvalue = true;
         },
         {R({"Thermal bridges:", "Htb = 12.35"})}},
        {"user y-value without accredited details",
         [](TSAP_V98_Dwelling& d) {
             // The y value is shown to four decimals, so 0.11234 becomes 0.1123, and the row says
             // that the user entered it. In the shared house, where no y value is entered, the row
             // has no such remark.
             d.AllDetailsAreRobust = AllDetailsAreRobustType::id_AllDetailsAreNOTRobust;
             d.EnterThermalBridgingYvalue = true;
             d.ThermalBridgingYvalue = 0.11234;
         },
         {R({"Thermal bridges:",
             "NOT Accredited Construction Details (y = 0.1123) (user entered y value)"})}},
        {"an unheated space next to a wall",
         [](TSAP_V98_Dwelling& d) {
             FirstElement(d, ElementTypes::id_GroundFloor)->SetThermalResOfUnheatedSpace(0.5);
         },
         // 1 / (1 / 0.22 + 0.5) = 0.198
         {R({"Ground floors", "area = 45.00", "U = 0.20 (Ru=0.50)", "Ground floor slab"})}},
    };
    for (const auto& c : cases) {
        // A new house for each case, so that one case's settings cannot leak into the next.
        const auto house = MakeHeatedTwoStoreyHouse();
        c.set(*house);
        const std::vector<std::string> rows = InputRows(*house);
        EXPECT_TRUE(HasRun(rows, c.expected)) << c.name << "\n" << Joined(rows);
    }
}

// The rows of each kind of heating and hot water, renewables and the SAP 9.81 rows.
TEST(Sap2005InputDataLines, RowsOfEachSystemKind) {
    using Set = std::function<void(TSAP_V98_Dwelling&)>;
    // Fuel names come from the lookup, so the expected texts follow the fuel table if its wording
    // changes. The QString form is assigned to the house's fields, and the std::string copies
    // below build the expected rows.
    const QString oil = FuelNameByFuelID(V98FuelIDs::id_HeatingOil_V98FuelID);
    const QString coal = FuelNameByFuelID(V98FuelIDs::id_HouseCoal_V98FuelID);
    const QString gas = FuelNameByFuelID(V98FuelIDs::id_GasMains_V98FuelID);
    const QString wood = FuelNameByFuelID(V98FuelIDs::id_WoodChips_V98FuelID);
    const std::string oilText = oil.toStdString();
    const std::string coalText = coal.toStdString();
    const std::string gasText = gas.toStdString();
    const std::string woodText = wood.toStdString();
    // The wording for a house whose smoke control area is not specified. When the area is set to
    // "Yes", as in the secondary heater case, the statement is cut short to " - Not permitted".
    const std::string coalStatement =
        coalText + " - Not permitted if the dwelling is in a Smoke Control Area.";
    const std::string boilerFuel = "Cylinder heater : Gas boiler/circulator Fuel : " + gasText;
    const std::string chpFuel = "CHP Fuel : " + woodText;
    const struct {
        const char* name;
        Set set;
        std::vector<std::string> expected;
        // Rows that must not appear, each looked up separately, since together they need not have
        // been neighbours.
        std::vector<std::string> absent;
    } cases[] = {
        {"community heating with CHP",
         [wood](TSAP_V98_Dwelling& d) {
             // The boiler efficiency source is left as the fixture has it, which is why
             // "Manufacturer's data" closes this run. The next case changes the source and expects
             // that row to be missing.
             d.PrimeHeatingGroup = HeatingSystemGroups::id_zCommunityHeatingscheme;
             d.ComunityHeatDistSystem = 2;
             d.CommunityHeatingsBoilerEfficiency = 80;
             d.FractionHeatFromCHP = 0.4;
             d.ElecEffOfCHP = 0.25;
             d.HeatEffOfCHP = 0.5;
             d.CHPFuelName = wood;
         },
         {R({"Main heating system:", "Community Heating Scheme"}),
          R({"CHP Heat distribution system",
             "Piping >= 1991, pre-insulated, medium temp, variable flow"}),
          R({"Community heating boiler efficiency (%)", "80.00"}),
          R({"Fraction of heat from CHP unit", "0.40"}),
          R({"Electrical efficiency of CHP unit", "0.25"}),
          R({"Heat efficiency of CHP unit", "0.50"}), R({"", "Manufacturer's data"})},
         {}},
        {"community heating without CHP and an unset distribution system",
         [](TSAP_V98_Dwelling& d) {
             d.PrimeHeatingGroup = HeatingSystemGroups::id_zCommunityHeatingscheme;
             // -1 means nothing chosen. The row stays with an empty text, whereas index 2 in the
             // case above gives the name of a pipework type.
             d.ComunityHeatDistSystem = -1;
             d.SourceOfBoilerEff = SourceOfBoilerEffs::id_NotNeededSourceOfBoilerEffs;
         },
         {R({"CHP Heat distribution system", ""})},
         {R({"", "Manufacturer's data"}), R({"", "Flue : Unknown - Fanned"})}},
        {"database boiler",
         [](TSAP_V98_Dwelling& d) {
             // Gives the dwelling the product records from which the index, manufacturer and model
             // rows are filled. They take the place of the typed-in make and model, and the flue
             // and draught rows are not expected before "Radiators" either.
             Sap2005ProductLines::SetProductRecords(d);
             d.SourceOfBoilerEff = SourceOfBoilerEffs::id_FromDatabaseSourceOfBoilerEffs;
         },
         {R({"", "Regular condensing with automatic ignition"}), R({"", "Index : 10641"}),
          R({"", "Manufacturer : Acme Heating Ltd / Acme Heating"}), R({"", "Model : CD32C / LPG"}),
          R({"", "Radiators"})},
         {}},
        {"default efficiency with an open flue, natural draught and a range cooker",
         [](TSAP_V98_Dwelling& d) {
             d.SourceOfBoilerEff = SourceOfBoilerEffs::id_SourceOfBoilerEffsDefault;
             // With the fan flag off, the flue row is the type alone. The shared house has an
             // unknown type with a fan and shows "Unknown - Fanned".
             d.zFlueTypeV98 = FlueTypesV98::id_OpenFlueType;
             d.SEDBUKFannedFlue = false;
             d.DraughtTypeV98 = DraughtTypesV98::id_NaturalDraughtType;
             // 0 is a real choice here and brings in the two range cooker rows. The loop at the
             // end sets -1 before each case, which keeps them out elsewhere.
             d.RangeCookerAdj = 0;
             d.RangeCookerEmissionFactor = 0.5;
             d.RangeCookerHeatTransferToWater = 0.25;
         },
         {R({"", "Boiler efficiency taken from values in Table 4."}), R({"", "Flue : Open"}),
          R({"", "Draught : Natural"}), R({"", "Range cooker emission factor : 0.50"}),
          R({"", "Range cooker heat transfer to water : 0.25"}), R({"", "Radiators"})},
         {}},
        {"room heater with a declared efficiency and coal",
         [coal](TSAP_V98_Dwelling& d) {
             d.PrimeHeatingGroup = HeatingSystemGroups::id_Room;
             d.PrimeSubGroupName = QStringLiteral("Solid fuel");
             d.PrimeTypeName = QStringLiteral("Closed room heater");
             d.PrimeFuelName = coal;
             // With the boiler's own source undefined, "Manufacturer's data" and the make and
             // model rows can come only from the room heater's declared efficiency flag set below.
             d.SourceOfBoilerEff = SourceOfBoilerEffs::id_UndefinedSourceOfBoilerEffs;
             d.PrimaryRoomHeatingUseManuSEDBUK = true;
             d.PrimaryRoomHeatingBoilerMake = QStringLiteral("Hearth Co");
             d.PrimaryRoomHeatingBoilerModel = QStringLiteral("HC5");
             d.PrimaryRoomHeatingDeclaredSEDBUK = 78.5;
             // An index into the test method names: 1 gives BS EN 13240 here, and 4 gives OFS A102
             // in the secondary heater case. The case after this one uses -1 and expects an empty
             // name in a row that is still there.
             d.PrimaryRoomHeaterTestMethod = 1;
             d.isHETASPrimSolidFuelRoomHeater = true;
         },
         {R({"", "Closed room heater"}),
          R({"", "Primary heating system : manufacturer's declared efficiency"}),
          R({"", "Manufacturer's data"}), R({"", "Boiler Make : Hearth Co"}),
          R({"", "Boiler Model : HC5"}), R({"", "Declared efficiency : 78.50"}),
          R({"", "BS Test Method : BS EN 13240"}),
          R({"", "Solid fuel room heater is HETAS approved: Yes"}), R({"", coalText.c_str()}),
          R({"", coalStatement.c_str()}), R({"", "Programmer, room thermostat and TRVs"})},
         {R({"", "Radiators"})}},
        {"declared room heater without a test method",
         [](TSAP_V98_Dwelling& d) {
             d.PrimeHeatingGroup = HeatingSystemGroups::id_Room;
             d.SourceOfBoilerEff = SourceOfBoilerEffs::id_UndefinedSourceOfBoilerEffs;
             d.PrimaryRoomHeatingUseManuSEDBUK = true;
             d.PrimaryRoomHeaterTestMethod = -1;
         },
         {R({"", "BS Test Method : "})},
         {}},
        {"oil boiler with a weather compensator",
         [oil](TSAP_V98_Dwelling& d) {
             // Oil adds a second pump row after the ordinary one. The two are set apart here: the
             // oil pump is outside the heated space while the other keeps the fixture's "Yes".
             d.PrimeFuelName = oil;
             d.PrimeTypeName = QStringLiteral("Condensing combi");
             d.CombiWithWeatherCompensator = true;
             d.OilPumpInHeatedSpace = false;
         },
         {R({"", "Radiators"}), R({"", "Pump in heated space: Yes"}),
          R({"", "Oil Pump in heated space: No"}),
          R({"", "Boiler has load or weather compensator: Yes"}), R({"", "Boiler Interlock: Yes"}),
          R({"", oilText.c_str()})},
         {}},
        {"secondary solid fuel heater with a declared efficiency in a smoke control area",
         [coal](TSAP_V98_Dwelling& d) {
             d.SecondFuelName = coal;
             // 2 is shown as "Yes" for the smoke control area, and 1 as "No". It matters in this
             // case because the coal statement depends on it.
             d.IntSmokelessArea = 2;
             d.SecondHeatingUseManuSEDBUK = true;
             d.SecondHeatingBoilerMake = QStringLiteral("Stove Ltd");
             d.SecondHeatingBoilerModel = QStringLiteral("S2");
             d.SecondHeatingDeclaredSEDBUK = 70;
             d.SecondHeaterTestMethod = 4;
         },
         {R({"", coalText.c_str()}), R({"", (coalText + " - Not permitted").c_str()}),
          R({"", "Appliance thermostats"}), R({"", "Solid fuel room heater is HETAS approved: No"}),
          R({"", "Secondary heating system : manufacturer's declared efficiency"}),
          R({"", "Manufacturer's data"}), R({"", "Boiler Make : Stove Ltd"}),
          R({"", "Boiler Model : S2"}), R({"", "Declared efficiency : 70.00"}),
          R({"", "BS Test Method : OFS A102"}), R({}),
          R({"Water heating:", "Hot water storage tank"})},
         {}},
        {"instantaneous water heating",
         [](TSAP_V98_Dwelling& d) {
             d.HotWaterSource = HotWaterSources::id_HotWaterInstantAtPointOfUse;
             d.InstWaterHeaterFuel = InstHotWaterFuels::id_PropaneInstHotWaterFuel;
             // A store volume is set on purpose: heating at the point of use must go straight from
             // the fuel row to the solar row and show no cylinder rows even then. The combination
             // boiler cases likewise run with the 150 set by the loop.
             d.TankVolumeRealToUseInCalculation = 150;
         },
         {R({"Water heating:", "Instantaneous water heating at point of use"}),
          R({"", "Fuel : Propane"}), R({"", "Solar panel: no"})},
         {}},
        {"instantaneous water heating of undefined fuel",
         [](TSAP_V98_Dwelling& d) {
             d.HotWaterSource = HotWaterSources::id_HotWaterInstantAtPointOfUse;
             d.InstWaterHeaterFuel = InstHotWaterFuels::id_UndefinedInstHotWaterFuel;
         },
         {R({"", "Fuel : "}), R({"", "Solar panel: no"})},
         {}},
        {"instantaneous combination boiler",
         [](TSAP_V98_Dwelling& d) {
             d.HotWaterSource = HotWaterSources::id_HotWaterCombiBoiler;
             d.CombiBoilerType = CombiBoilerTypes::id_CombiBoilerTypeInstantCombi;
         },
         {R({"Water heating:", "Combination boiler"}),
          R({"", "Combination boiler type : Instantaneous"}), R({"", "Solar panel: no"})},
         {}},
        {"combination boiler of undefined type",
         [](TSAP_V98_Dwelling& d) { d.HotWaterSource = HotWaterSources::id_HotWaterCombiBoiler; },
         {R({"", "Combination boiler type : "}), R({"", "Solar panel: no"})},
         {}},
        {"multi-point heater without a store",
         [](TSAP_V98_Dwelling& d) {
             d.HotWaterSource = HotWaterSources::id_HotWaterMultiPoint;
             // Overrides the 150 that the loop sets before each case, so the water heating row is
             // followed at once by the solar row.
             d.TankVolumeRealToUseInCalculation = 0;
         },
         {R({"Water heating:",
             "Multi-point gas water heater or heat exchange built into a gas warm air system"}),
          R({"", "Solar panel: no"})},
         {}},
        {"cylinder with a declared loss and a hot-water-only gas boiler",
         [](TSAP_V98_Dwelling& d) {
             d.TankVolumeRealToUseInCalculation = 120;
             // The factor of 1.2 and the box value of 1.44 differ so that the test can tell them
             // apart. The row prints the 1.44 from Box[41], which has to be set by hand because no
             // calculation fills it here.
             d.ManuDeclaredHotWaterTankLossFactorToUseInCalculation = 1.2;
             d.Box[41] = 1.44;
             // An undefined jacket prints "n/a", but the thickness row keeps the fixture's 50.00.
             d.HotWaterTankInsulationType = Jackets::id_UndefinedJacket;
             d.TankHeater = HotWaterHeatings::id_HotWaterOnlyBoiler;
             d.HotWaterOnlyBoiler_id = 0;
             d.HotWaterOnlyBoilerFuel_id = 0; // gas
         },
         {R({"", "Manufacturer's declared cylinder loss factor (kWh/day) 1.44"}),
          R({"", "Cylinder volume : 120.00"}), R({"", "Insulation type : n/a"}),
          R({"", "Insulation thickness : 50.00"}), R({"", boilerFuel.c_str()}),
          R({"", "Cylinder in heated space: Yes"})},
         {}},
        {"cylinder with dual immersion heaters",
         [](TSAP_V98_Dwelling& d) {
             d.TankVolumeRealToUseInCalculation = 150;
             d.TankHeater = HotWaterHeatings::id_DualElecImmersion;
             // The off-peak row comes between the heater row and the "Cylinder in heated space"
             // row. In the case without a heater those two are neighbours.
             d.OffPeakElecImmers = true;
             d.HotWaterTankInsulationType = Jackets::id_Jacket;
         },
         {R({"", "Insulation type : Jacket"}), R({"", "Insulation thickness : 50.00"}),
          R({"", "Cylinder heater : Dual electric immersion heater"}),
          R({"", "Off peak electricity immersion heaters: Yes"}),
          R({"", "Cylinder in heated space: Yes"})},
         {}},
        {"cylinder without a heater",
         [](TSAP_V98_Dwelling& d) {
             d.TankVolumeRealToUseInCalculation = 150;
             d.TankHeater = HotWaterHeatings::id_UndefinedHotWaterHeating;
         },
         {R({"", "Cylinder heater : n/a"}), R({"", "Cylinder in heated space: Yes"})},
         {}},
        {"heat pump feeding the cylinder",
         [](TSAP_V98_Dwelling& d) {
             d.TankVolumeRealToUseInCalculation = 150;
             d.PrimeSubGroupName = QStringLiteral("Heat pumps");
             d.PrimeTypeName = QStringLiteral("Ground-to-water heat pump");
             // The heater stays the fixture's boiler feed; the immersion heater is reported in a
             // row of its own after it.
             d.HeatPumpSupplementedByImmersion = true;
         },
         {R({"", "Cylinder heater : Boiler feed"}),
          R({"", "Supplemented by immersion heater: Yes"}),
          R({"", "Cylinder in heated space: Yes"})},
         {}},
        {"thermal store",
         [](TSAP_V98_Dwelling& d) {
             // A thermal store shows its type and coupling, and then shares the heating store
             // timer and airing cupboard rows with the CPSU. The timer is on here and the cupboard
             // off; the CPSU case has them the other way round, so swapped fields would be
             // noticed.
             d.HotWaterSource = HotWaterSources::id_HotWaterBoilerWithThermalStore;
             d.TankVolumeRealToUseInCalculation = 150;
             d.ThermalStoreType = ThermalStoreTypes::id_HotWaterOnlyThermalStoreType;
             d.ThermalStoreCoupling = ThermalStoreCouplings::id_LooseCoupledThermalStore;
             d.ThermalStoreOrCPSUHasSeperateTimerForHeatingStore = true;
         },
         {R({"", "Separate timer for domestic hot water: Yes"}),
          R({"", "Thermal store type: Hot water only"}), R({"", "Thermal Store close coupled: No"}),
          R({"", "Thermal store or CPSU has seperate timer for heating store: Yes"}),
          R({"", "CPSU/Thermal store in airing cupboard: No"}), R({"", "Solar panel: no"})},
         {}},
        {"CPSU",
         [](TSAP_V98_Dwelling& d) {
             d.HotWaterSource = HotWaterSources::id_HotWaterCPSU;
             // Shown again as the CPSU cylinder size, without decimals: 270, not 270.00. The
             // winter temperature of 85 is not set by this case.
             d.TankVolumeRealToUseInCalculation = 270;
             d.ThermalStoreOrCPSUInAiringCupboard = true;
         },
         {R({"", "Separate timer for domestic hot water: Yes"}),
          R({"", "CPSU Winter operating temperature: 85"}), R({"", "CPSU Cylinder size: 270"}),
          R({"", "Thermal store or CPSU has seperate timer for heating store: No"}),
          R({"", "CPSU/Thermal store in airing cupboard: Yes"}), R({"", "Solar panel: no"})},
         {}},
        {"solar panels",
         [](TSAP_V98_Dwelling& d) {
             // An area above zero replaces the single "Solar panel: no" row with the full list.
             // The run ends with a blank row, which closes the water heating section.
             d.SolarPannelArea = 3.5;
             d.SolarZeroLossEff = 0.8;
             d.SolarCollectorHeatLossCoef = 4;
             d.SolarTankVolume = 75;
             d.SeparateSolarCylinder = true;
             d.SolarCollectorType = SolarCollectorTypes::id_FlatPannelSolarCollectorType;
             d.SolarPannelPitch = SolarPannelPitchs::id_30SolarPannelPitch;
             d.SolarTankDirection = SolarTankDirections::id_SESWSolarTankDirection;
             // Overshading counts from the heaviest upwards: 3 is "None or very little" here, and
             // 0 is "Heavy" in the photovoltaics case. A 0 is therefore a real choice and -1 the
             // unset one.
             d.SolarPannelsOvershading = 3;
         },
         {R({"", "Separate timer for domestic hot water: Yes"}),
          R({"", "Solar panel aperture area of collector (net) (m²): 3.50"}),
          R({"", "Zero-loss collector efficiency: 0.80"}),
          R({"", "Collector heat loss coeffficient: 4.00"}),
          R({"", "Dedicated solar storage (litres): 75.00"}),
          R({"", "Separate solar cylinder: Yes"}), R({"", "Solar powered pump: No"}),
          R({"", "Solar collector type: Flat plate collector"}), R({"", "Pitch: 30 degrees"}),
          R({"", "Direction: SE/SW"}),
          R({"", "Overshading: None or very little  (<20 % sky blocked)"}), R({})},
         {}},
        {"photovoltaics",
         [](TSAP_V98_Dwelling& d) {
             // A peak above zero adds pitch, direction and overshading rows. With 0.00, as in the
             // shared house, the conservatory row follows directly.
             d.PhotovoltaicsPeakkW = 1.5;
             d.PVPitch = SolarPannelPitchs::id_45SolarPannelPitch;
             d.PVDirection = SolarTankDirections::id_SouthSolarTankDirection;
             d.PVOvershading = 0;
             d.IntSmokelessArea = 1;
         },
         {R({"Photovoltaics:", "Peak kW: 1.50"}), R({"", "45 degrees"}), R({"", "South"}),
          R({"", "Heavy (>80 % sky blocked)"}), R({"Conservatory:", "No"}),
          R({"Fixed air conditioning:", "No"}), R({"Smoke Control Area:", "No"})},
         {}},
        {"photovoltaics of unset pitch and overshading",
         [](TSAP_V98_Dwelling& d) {
             // The pitch is not set by this case and overshading is -1. Both still take up a row
             // with no text, so the direction keeps its place between them.
             d.PhotovoltaicsPeakkW = 1;
             d.PVDirection = SolarTankDirections::id_NorthSolarTankDirection;
             d.PVOvershading = -1;
         },
         {R({"Photovoltaics:", "Peak kW: 1.00"}), R({""}), R({"", "North"}), R({""}),
          R({"Conservatory:", "No"})},
         {}},
        {"special technology",
         [gas](TSAP_V98_Dwelling& d) {
             // The description and the saved and used energy form a section after the smoke
             // control row, which is otherwise the last one. Different fuels are used for saved
             // and used so that a mix-up would show.
             d.AltTechDescription = QStringLiteral("Heat recovery from grey water");
             d.AltTechEnergySaved = 500;
             d.AltTechFuelTypeSaved = V98FuelIDs::id_GasMains_V98FuelID;
             d.AltTechEnergyUsed = 20.5;
             d.AltTechFuelTypeUsed = V98FuelIDs::id_StandardTarriff_V98FuelID;
             d.SeparatedConservatoryWithFixedHeater = true;
             d.DwellingHasFixedAirConditioning = true;
             d.IntSmokelessArea = 2;
         },
         {R({"Conservatory:", "Yes"}), R({"Fixed air conditioning:", "Yes"}),
          R({"Smoke Control Area:", "Yes"}),
          R({"Special features / new energy-saving technologies"}),
          R({"", "Heat recovery from grey water"}), R({"", "Energy saved (kWh/year) : 500.00"}),
          R({"", ("Fuel saved : " + gasText).c_str()}), R({"", "Energy used (kWh/year) : 20.50"}),
          R({"", ("Fuel used : " +
                  FuelNameByFuelID(V98FuelIDs::id_StandardTarriff_V98FuelID).toStdString())
                     .c_str()})},
         {}},
        {"wind turbines of SAP 9.81",
         [](TSAP_V98_Dwelling& d) {
             // The turbine and extra generation rows belong to SAP 9.81 and follow the smoke
             // control row. The generation figure comes from ZCBox6 with two decimals: 3.456 is
             // shown as 3.46.
             d.SAP_981 = true;
             d.WindTurbines_NumberOfTurbines = 2;
             d.WindTurbineTerrainType = 1;
             d.WindTurbines_m_TurbineRotorDiameter = 1.75;
             d.WindTurbines_m_TurbineAboveRidge = 2;
             d.ZCBox6 = 3.456;
         },
         {R({"Smoke Control Area:", "Not specified"}),
          R({"Micro wind turbines on the building or within its curtilage"}),
          R({"", "Terrain type : Low rise urban / suburan"}), R({"", "Number of turbines : 2"}),
          R({"", "Rotor diameter : 1.75m"}),
          R({"", "Height of turbine hub above ridge of roof : 2.00m"}),
          R({"", "Additional allowable electricity generation : 3.46kg/m²/year"})},
         {}},
        {"SAP 9.81 without turbines, terrain unset",
         [](TSAP_V98_Dwelling& d) {
             // The extra generation row appears even with no turbines and a value of 0.00. Only
             // the turbine heading and its rows depend on the number of turbines.
             d.SAP_981 = true;
             d.WindTurbineTerrainType = -1;
         },
         {R({"Smoke Control Area:", "Not specified"}),
          R({"", "Additional allowable electricity generation : 0.00kg/m²/year"})},
         {R({"Micro wind turbines on the building or within its curtilage"})}},
        {"SAP 9.80 never shows the turbine and zero-carbon rows",
         [](TSAP_V98_Dwelling& d) {
             // Values are filled in but SAP_981 is not switched on, so neither section may appear.
             // There is no positive row to look for, hence the empty list of expected rows.
             d.WindTurbines_NumberOfTurbines = 2;
             d.ZCBox6 = 3;
         },
         {},
         {R({"Micro wind turbines on the building or within its curtilage"}),
          R({"", "Additional allowable electricity generation : 3.00kg/m²/year"})}},
    };
    for (const auto& c : cases) {
        const auto house = MakeHeatedTwoStoreyHouse();
        // Set before the case's own function, so that a case can override either value. An
        // uncalculated house needs the volume given directly for its cylinder rows.
        house->TankVolumeRealToUseInCalculation = 150;
        house->RangeCookerAdj = -1;
        c.set(*house);
        const std::vector<std::string> rows = InputRows(*house);
        EXPECT_TRUE(HasRun(rows, c.expected)) << c.name << "\n" << Joined(rows);
        for (const std::string& row : c.absent)
            EXPECT_FALSE(HasRun(rows, {row})) << c.name << ": " << row;
        // A case that expects no rows of its own would prove little by the run check alone. The
        // last row is therefore checked as well: with nothing added after it, the report ends at
        // the smoke control row.
        if (c.expected.empty()) {
            EXPECT_EQ(rows.back(), R({"Smoke Control Area:", "Not specified"})) << c.name;
        }
    }
}

// A wind turbine with an unset terrain shows an empty terrain name.
TEST(Sap2005InputDataLines, UnsetTerrainGivesAnEmptyName) {
    // Kept apart from the table because it needs a turbine and an unset terrain together. The
    // table's unset terrain case has no turbines and so never prints the terrain row.
    const auto house = MakeHeatedTwoStoreyHouse();
    house->SAP_981 = true;
    house->WindTurbines_NumberOfTurbines = 1;
    house->WindTurbineTerrainType = -1;
    EXPECT_TRUE(
        HasRun(InputRows(*house), {R({"", "Terrain type : "}), R({"", "Number of turbines : 1"})}));
}
