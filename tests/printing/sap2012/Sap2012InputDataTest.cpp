/*
 * Pins the rows of text that the SAP 2012 input data report gives for one shared test house. One
 * test compares the whole list in order; a table of cases then changes the calculated house and
 * looks for short runs of rows. Both sides end up as strings: R() builds the expected rows, while
 * rowsOf() collects the dwelling's lines and turns them into text. The clock, heating tables and
 * model texts are global state, so they are set before the house is calculated. The last test
 * reads the rows through the base class and shows that they depend on a global hook.
 */
#include "printing/sap2012/Sap2012InputData.h"

#include "sap2012/Sap2012Globals.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sapmodel/SapModelGlobals.h"
#include "sapmodel/openings/TGlassElementV98.h"
#include "sapmodel/tables/HeatingTablesReader.h"
#include "tests/printing/PrintingTestSupport.h"
#include "tests/sap2005/Sap2005ReportRows.h"
#include "tests/sap2012/support/Sap2012TestDwelling.h"
#include "tests/support/FixedClock.h"

#include <QDir>

#include <functional>
#include <gmock/gmock.h>

namespace {

using Sap2005ReportRows::HasRun;
using ::testing::Contains;
using ::testing::ElementsAreArray;
using ::testing::Not;

// Expected rows hold from zero to four cells, and the same 4 is passed for each. So R({}), which
// stands for a blank row, is built in the same way as a full window row.
std::string R(std::initializer_list<const char*> Columns) {
    return Sap2005ReportRows::Row(Columns, 4);
}

// Fixture whose helper builds and calculates a new house on each call, so a test can change its
// house freely without touching the one another test or case gets.
class Sap2012InputDataTest : public PrintingTest {
protected:
    // The shared SAP 2012 house after a run, with the project texts the report quotes.
    std::unique_ptr<TSAP_V99_Dwelling> calculatedHouse() {
        // Three levels up from the fixtures folder, then into data. cleanPath() resolves the dots
        // in the text alone: /a/b/c/d/../../../data becomes /a/data.
        const QString data = QDir::cleanPath(QStringLiteral(CALVIX_TEST_FIXTURES "/../../../data"));
        // ASSERT macros need a void function and this one returns the house, so a failed load is
        // reported with its path and the set-up still carries on. Look at this message first when
        // later rows differ.
        EXPECT_TRUE(LoadHeatingTables(data).ok()) << data.toStdString();
        // The "Date of certificate" row comes from this clock, so without a fixed time the
        // expected list would change from day to day. The assessment date is a separate value,
        // ApplicationDate below; both are printed without their time of day.
        TestClock().set(QDateTime(QDate(2026, 3, 4), QTime(9, 0)));
        auto house = MakeSemiDetachedHouse2012();
        house->UPRN = QStringLiteral("100023456789");
        house->ApplicationDate = QDateTime(QDate(2026, 2, 20), QTime(14, 0));
        house->XMLSAPDataTypeInt = 1;
        // A text of fields split by bars. The report row shows just the second field, "No related
        // party", without the leading number.
        house->ProjectAssessorCompanyRelatedPartDisclosure = QStringLiteral("1|No related party|");
        gSapModel.PCDBRevision2012 = QStringLiteral("1234");
        // The run comes last, after the tables, the clock and the quoted texts are in place.
        // Fields that a test changes afterwards are not followed by another run from here.
        house->RecalcV99(false, false, false, false, false, false, 0);
        return house;
    }
    // Takes the base class by reference, so the same helper serves a TSAP_V99_Dwelling and one
    // seen as TSAP_V98_Dwelling. A false return from getInputDataLines() fails the calling test,
    // so use it only where rows are expected.
    static std::vector<std::string> rowsOf(const TSAP_V98_Dwelling& Dwelling) {
        InputDataLines lines;
        EXPECT_TRUE(Dwelling.getInputDataLines(lines));
        return Sap2005ReportRows::Texts(lines);
    }
};

TEST_F(Sap2012InputDataTest, TheSharedHouseGivesEveryRowInOrder) {
    auto house = calculatedHouse();
    // Several figures can be checked by hand. The living area fraction is 20.00 / (48.00 + 48.00)
    // = 0.208. The roof is 48.00 less the 0.76 rooflight, giving 47.24. The back wall is net of
    // its two north windows: 38.84 + 0.60 + 2.16 = 41.60, the same gross area as the front with
    // 36.62 + 1.44 + 1.44 + 2.10. A change to an opening in the shared house therefore moves wall
    // or roof rows as well.
    const std::vector<std::string> expected = {
        R({"12 Beacon Rise"}),
        R({"Hollowmere"}),
        R({"HM4 2QT"}),
        R({}),
        R({"Located in:", "England"}),
        R({"Region:", "South East England"}),
        R({"Postcode:", "HM4 2QT"}),
        R({"UPRN:", "100023456789"}),
        R({"Date of assessment:", "2026-02-20"}),
        R({"Date of certificate:", "2026-03-04"}),
        R({"Assessment type:", "New dwelling as designed"}),
        R({"Tenure:", "Unknown"}),
        R({"Transaction type:", "New dwelling"}),
        R({"Related party disclosure:", "No related party"}),
        R({"PCDF revision number:", "1234"}),
        R({}),
        R({"Property description"}),
        R({"Dwelling type:", "Semi-detached house"}),
        R({"Ground floor (1)", "area = 48.00m²", "storey height = 2.50m"}),
        R({"First floor", "area = 48.00m²", "storey height = 2.45m"}),
        R({}),
        R({"Living area:", "20.00 (fraction 0.208)"}),
        R({}),
        R({"Front of dwelling faces:", "South"}),
        R({}),
        R({"Doors"}),
        R({"  Solid door", "area = 2.10", "U = 1.20"}),
        R({}),
        R({"Windows"}),
        R({"  Window", "area = 1.44", "U = 1.40",
           " - Double-glazed, argon filled, low-E, En=0.1, soft coat (South)"}),
        R({"    Overshading:", "Average or unknown (20-60 % sky blocked)"}),
        R({}),
        R({"  Window", "area = 1.44", "U = 1.40",
           " - Double-glazed, argon filled, low-E, En=0.1, soft coat (South)"}),
        R({"    Overshading:", "Average or unknown (20-60 % sky blocked)"}),
        R({}),
        R({"  Window", "area = 0.60", "U = 1.40",
           " - Double-glazed, argon filled, low-E, En=0.1, soft coat (North)"}),
        R({"    Overshading:", "Average or unknown (20-60 % sky blocked)"}),
        R({}),
        R({"  Window", "area = 2.16", "U = 1.40",
           " - Double-glazed, argon filled, low-E, En=0.1, soft coat (North)"}),
        R({"    Overshading:", "Average or unknown (20-60 % sky blocked)"}),
        R({}),
        R({"  Window", "area = 1.08", "U = 1.40",
           " - Double-glazed, argon filled, low-E, En=0.1, soft coat (East)"}),
        R({"    Overshading:", "Average or unknown (20-60 % sky blocked)"}),
        R({}),
        R({"Rooflights"}),
        R({"  Rooflight at 70° or less", "area = 0.76", "U = 1.70",
           " - Double-glazed, argon filled, low-E, En=0.1, soft coat (n/a)"}),
        R({"    Overshading:", "Average or unknown (20-60 % sky blocked)"}),
        R({}),
        R({}),
        R({"Opaque Elements"}),
        R({"Roofs", "area = 47.24", "U = 0.13,  k = 9.0",
           "Pitched roof, insulated at ceiling level"}),
        R({"Walls", "area = 36.62", "U = 0.25,  k = 60.0", "Front cavity wall, full fill"}),
        R({"Walls", "area = 38.84", "U = 0.25,  k = 60.0", "Back cavity wall, full fill"}),
        R({"Walls", "area = 30.12", "U = 0.25,  k = 60.0", "Side cavity wall, full fill"}),
        R({"Ground floors", "area = 48.00", "U = 0.18,  k = 110.0",
           "Ground floor, insulated slab"}),
        R({}),
        R({"Thermal bridges:",
           "User entered y value (y = 0.0500) Reference: Junction schedule HH-2012-07"}),
        R({}),
        R({"Thermal mass:", "Calculated from k values"}),
        R({"Pressure test:", "Yes (q50 - 5.00) : measured in this dwelling : Yes"}),
        R({"Ventilation:", "Natural ventilation with intermittent extract fans"}),
        R({"Number of chimneys:", "0"}),
        R({"Number of open flues:", "0"}),
        R({"Number of intermittent fans:", "3"}),
        R({"Number of passive stacks:", "0"}),
        R({"Number of sides sheltered:", "1.00"}),
        R({"Measured/design q50:", "5.00"}),
        R({}),
        R({"Main heating system:", "Central heating systems with radiators or underfloor heating"}),
        R({"", "Gas boilers (including LPG) 1998 or later"}),
        R({"", "Condensing with automatic ignition"}),
        R({"", "Manufacturer's data"}),
        R({"", "Boiler Make : Hartwell Thermal"}),
        R({"", "Boiler Model : HT 24 System"}),
        R({"", "Declared SEDBUK : 89.50 (SEDBUK 2009)"}),
        R({"", "Keep-hot facility : None"}),
        R({"", "Keep-hot fuel : Main fuel"}),
        R({"", "Flue : Room sealed - Fanned"}),
        R({"", "Draught : Fanned"}),
        R({"", "Radiators"}),
        R({"", "Pump in heated space: Yes"}),
        R({"", "Boiler has load or weather compensator: No"}),
        R({"", "Boiler Interlock: Yes"}),
        R({"", "Design flow temperature : > 45°C"}),
        R({"", "Central heating pump 2013 or later"}),
        R({"", "Gas (mains)"}),
        R({"Main heating controls:", "Programmer + roomstat + TRVs"}),
        R({"Boiler has load compensator:", "No"}),
        R({"Boiler has weather compensator:", "No"}),
        R({"Boiler has emhanced load compensator:", "No"}),
        R({"Boiler interlock:", "Yes"}),
        R({}),
        R({"Secondary heating system:", "Room heater systems"}),
        R({"", "Gas"}),
        R({"", "Gas fire or wall heater, balanced flue"}),
        R({"", "Gas (mains)"}),
        R({}),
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
        R({"Water use <= 125 litres/person/day:", "Yes"}),
        R({}),
        R({"Low energy lights:", "75.0% of fixed lighting outlets"}),
        R({"Total fixed lighting outlets:", "12"}),
        R({"Electricity tariff:", "Standard tariff"}),
        R({"Photovoltaics 1:", "Peak kW: 0.00"}),
        R({"Photovoltaics 2:", "Peak kW: 0.00"}),
        R({"Photovoltaics 3:", "Peak kW: 0.00"}),
        R({"Conservatory:", "No"}),
        R({"Fixed air conditioning:", "No"}),
        R({"Smoke Control Area:", "Not specified"}),
        R({"Additional allowable electricity generation : 0.00kg/m²/year"}),
    };
    // Compares number, order and text, so one blank row too many or too few fails the test as
    // surely as a wrong value.
    EXPECT_THAT(rowsOf(*house), ElementsAreArray(expected));
}

// A change to the calculated house and rows that must then appear together (Present) or must
// not appear (Absent).
struct InputEdgeCase {
    // Shown in the failure trace, since the cases share one test body.
    const char* Name;
    // Runs on a house that is already calculated. A derived value such as TotalFloorArea can thus
    // be overwritten directly and is still in place when the rows are read.
    std::function<void(TSAP_V99_Dwelling&)> Change;
    // Rows in report order, with blank rows included. Two headings next to each other state that
    // nothing is printed between them.
    std::vector<std::string> Present;
    // Each row is searched for by itself in the whole report. An empty list checks nothing.
    std::vector<std::string> Absent;
};

TEST_F(Sap2012InputDataTest, EdgeCasesOfTheRows) {
    // Some cases guard a special value. A total floor area of 0 must print the fraction 0.000
    // rather than divide 20.00 by zero. Version 991 must join England and Wales in one name and
    // drop the PCDF revision row. The tariff text "Default" must print as "Standard tariff", while
    // another name is printed as it stands.
    const std::vector<InputEdgeCase> cases = {
        {"storeys 1 and 5 only",
         [](TSAP_V99_Dwelling& d) {
             // Overwrites storeys 1 to 7, so nothing of the shared house's own floors remains in
             // them. Storeys 1 and 5 get 40 m² at 2.4 m and the others zero; the expected run has
             // two floor rows side by side, so a storey of zero area gives no row.
             for (int storey = 1; storey <= 7; ++storey) {
                 d.zFloorAreaV98[storey] = storey == 1 || storey == 5 ? 40 : 0;
                 d.zRoomHeightV98[storey] = storey == 1 || storey == 5 ? 2.4 : 0;
             }
         },
         {R({"Dwelling type:", "Semi-detached house"}),
          R({"Basement floor", "area = 40.00m²", "storey height = 2.40m"}),
          R({"First floor", "area = 40.00m²", "storey height = 2.40m"}), R({})},
         {}},
        {"zero floor area",
         [](TSAP_V99_Dwelling& d) { d.TotalFloorArea = 0; },
         {R({"Living area:", "20.00 (fraction 0.000)"})},
         {}},
        {"window of U-value 0",
         [](TSAP_V99_Dwelling& d) {
             // Sets the U-value to 0 on windows alone, leaving rooflights and doors as they were.
             // The expected run has "Rooflights" directly after "Windows": such a window loses its
             // own row, its overshading row and the blank row after it, but the heading stays.
             for (int e = 0; e < d.ElementCollection->count(); ++e) {
                 TElement& element = *d.ElementCollection->object(e);
                 // An element may have no glass collection, so the pointer is tested before its
                 // count is read. The v98() result is tested too, and a null one is passed over.
                 for (int i = 0; element.GlassCollection && i < element.GlassCollection->count();
                      ++i)
                     if (TGlassElementV98* g = element.GlassCollection->object(i)->v98())
                         if (g->WindowRooflightDoorElement ==
                             WindowRooflightDoorElements::id_Window)
                             g->SetGlassUvalue(0);
             }
         },
         {R({"Windows"}), R({"Rooflights"})},
         {}},
        {"accredited details without a user y-value",
         [](TSAP_V99_Dwelling& d) {
             // The shared house starts with an entered y-value, as its full list shows, so both
             // user flags are turned off along with choosing the robust details. The heading must
             // then stand alone, with no text in its second cell.
             d.UserSpecifiedHtb = false;
             d.AllDetailsAreRobust = AllDetailsAreRobustType::id_AllDetailsAreRobust;
             d.EnterThermalBridgingYvalue = false;
         },
         {R({}), R({"Thermal bridges:"}), R({}), R({"Thermal mass:", "Calculated from k values"})},
         {}},
        {"SAP 9.91 names England with Wales",
         [](TSAP_V99_Dwelling& d) { d.SetSAPVersion(991); },
         {R({"Located in:", "England or Wales"})},
         {R({"PCDF revision number:", "1234"})}},
        {"the default tariff",
         [](TSAP_V99_Dwelling& d) { d.SetAS(1, QStringLiteral("Default")); },
         {R({"Electricity tariff:", "Standard tariff"})},
         {R({"Electricity tariff:", "Default"})}},
        {"a tariff other than the default",
         [](TSAP_V99_Dwelling& d) { d.SetAS(1, QStringLiteral("Off-peak 7 hour")); },
         {R({"Electricity tariff:", "Off-peak 7 hour"})},
         {}},
        {"photovoltaics 2 without array 1",
         [](TSAP_V99_Dwelling& d) {
             // Array 1 has no peak power and gives one row. Array 2 follows at once with 1.50 and
             // three detail rows, which come from the integers set here, and array 3 is back to a
             // single row. The arrays are thus judged separately: an empty first one does not hide
             // the second.
             d.PhotovoltaicsPeakkW = 0;
             d.SetAR(1, 1.5);
             d.SetAI(11, 2);
             d.SetAI(12, 1);
             d.SetAI(13, 3);
         },
         {R({"Photovoltaics 1:", "Peak kW: 0.00"}), R({"Photovoltaics 2:", "Peak kW: 1.50"}),
          R({"", "30 degrees"}), R({"", "South"}),
          R({"", "None or very little  (<20 % sky blocked)"}),
          R({"Photovoltaics 3:", "Peak kW: 0.00"})},
         {}},
        {"two technology entries",
         [](TSAP_V99_Dwelling& d) {
             // Entries are split by ¬ and their fields by bars. The expected run opens with a
             // block of zero energies and empty fuel names, and the "Heat store" block follows
             // with its second field, 120.5, printed to four decimals. Nothing is checked for the
             // second entry.
             d.SetAS(10, QStringLiteral("Heat store|120.5|1|30|30|0|0|-1|0¬"
                                        "Shower saver|40|1|2|30|0|0|-1|0"));
         },
         {R({"Special features / new energy-saving technologies"}), R({}),
          R({"", "Energy saved (kWh/year) : 0.0000"}), R({"", "Fuel saved : "}),
          R({"", "Energy used (kWh/year) : 0.0000"}), R({"", "Fuel used : "}),
          R({"", "Heat store"}), R({"", "Energy saved (kWh/year) : 120.5000"})},
         {}},
    };
    for (const InputEdgeCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Built anew for each case, so a change such as the zero floor area cannot reach the next
        // one.
        auto house = calculatedHouse();
        c.Change(*house);
        const std::vector<std::string> rows = rowsOf(*house);
        // HasRun() yields a plain bool, so the rows are added to the message; without them a
        // failure would not show what was printed.
        EXPECT_TRUE(HasRun(rows, c.Present)) << ::testing::PrintToString(rows);
        for (const std::string& absent : c.Absent)
            EXPECT_THAT(rows, Not(Contains(absent)));
        // Clears up before the next case. The house is still alive at this point, because its
        // unique_ptr leaves scope after this call.
        resetForRow();
    }
}

TEST_F(Sap2012InputDataTest, ASap2005PointerGivesTheDwellingsOwnRowsAndNoneWithoutTheHook) {
    auto house = calculatedHouse();
    // The static type changes but the object does not, so the rows must still be those of the SAP
    // 2012 dwelling.
    const TSAP_V98_Dwelling& asSap2005 = *house;
    const std::vector<std::string> rows = rowsOf(asSap2005);
    EXPECT_THAT(rows, Contains(R({"Boiler has emhanced load compensator:", "No"})));
    EXPECT_THAT(rows, Contains(R({"Date of certificate:", "2026-03-04"})));

    // Has to come after rowsOf(), which expects a true return. With the hook empty, the same call
    // on the same dwelling must return false.
    gSap2012.InputDataLinesHook = nullptr;
    // A new list, so a count of 0 shows that the failed call added no rows of its own.
    InputDataLines lines;
    EXPECT_FALSE(asSap2005.getInputDataLines(lines));
    EXPECT_EQ(lines.count(), 0);
}

} // namespace
