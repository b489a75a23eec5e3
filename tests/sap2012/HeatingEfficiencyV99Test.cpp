/*
 * Checks how a main heating system gets its space and water efficiency: the declared or table
 * value, the additions and deductions in percentage points, the percentages for heat pumps and the
 * controls temperature adjustment. Most tests build the semi-detached test house, change a few
 * inputs, turn its main system into a choice record and pass both to the calculation, which fills
 * a result structure and also writes flags and percentages back to the dwelling. These tests need
 * the heating tables loaded first, which the fixture does; the conversion of declared SEDBUK
 * values is tested on its own without them.
 */
#include "sap2012/HeatingEfficiencyV99.h"

#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/lookups/SapHeatingLookups.h"
#include "sapmodel/tables/HeatingTablesReader.h"
#include "tests/sap2012/support/Sap2012ProductLines.h"
#include "tests/sap2012/support/Sap2012TestDwelling.h"

#include <QDir>
#include <gtest/gtest.h>

#include <functional>

namespace {

using Fuel = V98FuelIDs;
using Combi = CombiBoilerTypes;
namespace House = SemiDetachedHouse2012;

// The fixtures macro is a string literal, joined to the rest at compile time; cleanPath then
// resolves the three steps up to the data folder.
const QString kShippedDataFolder =
    QDir::cleanPath(QStringLiteral(CALVIX_TEST_FIXTURES "/../../../data"));

// The main system of a dwelling as the worksheet asks for it.
HeatingSystemChoice MainSystemOf(const TSAP_V99_Dwelling& d) {
    // The values are given by position, so their order must follow the fields of the choice.
    // Callers build it anew after changing the dwelling, because it takes the names as they stand
    // at the call.
    return {d.PrimeHeatingGroup,
            d.PrimeSubGroupName,
            d.PrimeTypeName,
            d.PrimeControlsName,
            FuelIDFromName(d.PrimeFuelName, true),
            false,
            d.isHETASPrimSolidFuelRoomHeater};
}

// A heating control of the database with an efficiency bonus for boilers.
std::unique_ptr<THeatingControl> ControllerWithBonus(double Bonus) {
    // The bonus becomes the third field from the end of the comma-separated record. QString::arg
    // writes it with a decimal point in any locale, so 3.5 cannot split into two fields.
    return std::make_unique<THeatingControl>(
        QStringLiteral("$371,471"),
        QStringLiteral("710001,020020,1,2014/Jan/01 00:00,Zonal Ltd,Zonal,ZC-1,,2013,current,"
                       "1,1,1,,%1,0,0")
            .arg(Bonus));
}

// Loads the tables before each test, because the lookups by group, type and controls name read
// them. The ASSERT in SetUp makes a failed load end the test before its body runs, rather than
// give misleading efficiencies.
class HeatingEfficiencyV99 : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(LoadHeatingTables(kShippedDataFolder).ok()); }
};

} // namespace

TEST(SEDBUKToSeasonalEfficiency, DeclaredSEDBUK2005Values) {
    using W = SeasonalEfficiency;
    const struct {
        double sedbuk;
        Fuel fuel;
        Combi combi;
        bool condensing;
        bool modulating;
        // A CPSU is given with an undefined combi type, so this flag is what selects gas rows 13
        // and 14 instead of the regular boiler rows 1 to 4.
        bool cpsu;
        double annual;
        double winter;
        // The offsets are added to the annual value after its rounding. The LPG CPSU shows it:
        // 87.76 becomes 87.8, and 87.8 - 1.64 = 86.16 gives 86.2, while 87.76 - 1.64 = 86.12 would
        // give 86.1.
        double summer;
    } rows[] = {
        // Row 4: F 97.35 and P 101.68 after their reductions above 95.5 and 96.6.
        {90, Fuel::id_GasMains_V98FuelID, Combi::id_UndefinedCombiBoilerType, true, true, false,
         87.7, 88.7, 78.0},
        // Row 1: F and P held at 92 and 91.
        {80, Fuel::id_GasMains_V98FuelID, Combi::id_UndefinedCombiBoilerType, false, false, false,
         75.9, 76.8, 66.7},
        // Oil regular condensing (oil row 2): F = 90 / 0.937 + 1.1 = 97.15 reduced to 96.04,
        // P = 94.95; 0.5 x (F + P) x 0.937 - 1.1 = 88.38; offsets 1.1 and -10.6.
        {90, Fuel::id_HeatingOil_V98FuelID, Combi::id_UndefinedCombiBoilerType, true, false, false,
         88.4, 89.5, 77.8},
        // CPSU on LPG (row 14): F = 88.28 / 0.921 - 3.15 = 92.70, P = 99.00 reduced to 98.49;
        // 0.5 x (F + P) x 0.921 - 0.28 = 87.76; offsets 0.22 and -1.64.
        {88, Fuel::id_BulkLPGPropaneOrButane_V98FuelID, Combi::id_UndefinedCombiBoilerType, true,
         true, true, 87.8, 88.0, 86.2},
        // Each row of the gas (1-14) and oil (1-6) coefficient tables at a SEDBUK where its
        // k1, k2 and k3 all move the result: F = (SEDBUK - k1) / f + k2, P = (SEDBUK - k1) / f
        // - k2, with f 0.901 for mains gas and 0.937 for oil, reduced above 95.5 and 96.6 and
        // held at the limits; annual = 0.5 x (F + P) x f + k3 to one decimal; winter and summer
        // add the offsets of the boiler type, again to one decimal. For example gas row 1 at
        // 78.5: F = 85.0 / 0.901 + 3.8 = 98.14 held at 92, P = 94.34 - 3.8 = 90.54;
        // 0.5 x (92 + 90.54) x 0.901 - 6.5 = 75.73; offsets 0.9 and -9.2.
        // Gas row 1.
        {78.5, Fuel::id_GasMains_V98FuelID, Combi::id_UndefinedCombiBoilerType, false, false, false,
         75.7, 76.6, 66.5},
        // Gas row 3.
        {82.5, Fuel::id_GasMains_V98FuelID, Combi::id_UndefinedCombiBoilerType, false, true, false,
         80.3, 81.3, 70.6},
        // Gas row 2.
        {90.0, Fuel::id_GasMains_V98FuelID, Combi::id_UndefinedCombiBoilerType, true, false, false,
         86.8, 87.7, 77.6},
        // Gas row 4.
        {90.0, Fuel::id_GasMains_V98FuelID, Combi::id_UndefinedCombiBoilerType, true, true, false,
         87.7, 88.7, 78.0},
        // Gas row 5.
        {79.0, Fuel::id_GasMains_V98FuelID, Combi::id_CombiBoilerTypeInstantCombi, false, false,
         false, 75.4, 76.2, 66.9},
        // Gas row 7.
        {79.5, Fuel::id_GasMains_V98FuelID, Combi::id_CombiBoilerTypeInstantCombi, false, true,
         false, 76.3, 77.2, 67.1},
        // Gas row 6.
        {89.5, Fuel::id_GasMains_V98FuelID, Combi::id_CombiBoilerTypeInstantCombi, true, false,
         false, 87.9, 88.7, 79.4},
        // Gas row 8.
        {90.0, Fuel::id_GasMains_V98FuelID, Combi::id_CombiBoilerTypeInstantCombi, true, true,
         false, 87.6, 88.5, 78.4},
        // Gas row 9.
        {76.5, Fuel::id_GasMains_V98FuelID, Combi::id_CombiBoilerTypeStorageCombiPrim, false, false,
         false, 75.7, 76.4, 68.5},
        // Gas row 11.
        {82.5, Fuel::id_GasMains_V98FuelID, Combi::id_CombiBoilerTypeStorageCombiPrim, false, true,
         false, 80.5, 81.3, 72.2},
        // Gas row 10.
        {90.0, Fuel::id_GasMains_V98FuelID, Combi::id_CombiBoilerTypeStorageCombiPrim, true, false,
         false, 85.0, 85.7, 77.8},
        // Gas row 12.
        {90.0, Fuel::id_GasMains_V98FuelID, Combi::id_CombiBoilerTypeStorageCombiPrim, true, true,
         false, 87.8, 88.6, 79.5},
        // Gas row 13.
        {83.0, Fuel::id_GasMains_V98FuelID, Combi::id_UndefinedCombiBoilerType, false, true, true,
         81.6, 81.8, 80.0},
        // Gas row 14.
        {90.0, Fuel::id_GasMains_V98FuelID, Combi::id_UndefinedCombiBoilerType, true, true, true,
         88.9, 89.1, 87.3},
        // Oil row 1.
        {90.0, Fuel::id_HeatingOil_V98FuelID, Combi::id_UndefinedCombiBoilerType, false, false,
         false, 85.0, 86.1, 74.4},
        // Oil row 2.
        {90.0, Fuel::id_HeatingOil_V98FuelID, Combi::id_UndefinedCombiBoilerType, true, false,
         false, 88.4, 89.5, 77.8},
        // Oil row 3.
        {85.5, Fuel::id_HeatingOil_V98FuelID, Combi::id_CombiBoilerTypeInstantCombi, false, false,
         false, 83.8, 84.8, 75.3},
        // Oil row 4.
        {90.0, Fuel::id_HeatingOil_V98FuelID, Combi::id_CombiBoilerTypeInstantCombi, true, false,
         false, 88.7, 89.7, 80.2},
        // Oil row 5.
        {85.5, Fuel::id_HeatingOil_V98FuelID, Combi::id_CombiBoilerTypeStorageCombiPrim, false,
         false, false, 83.6, 84.5, 76.4},
        // Oil row 6.
        {89.5, Fuel::id_HeatingOil_V98FuelID, Combi::id_CombiBoilerTypeStorageCombiPrim, true,
         false, false, 88.6, 89.5, 81.4},
    };
    for (const auto& r : rows) {
        const auto seasonal = [&](W which) {
            return SEDBUKToSeasonalEfficiency(which, r.fuel, r.combi, r.condensing, r.modulating,
                                              r.cpsu, r.sedbuk);
        };
        EXPECT_DOUBLE_EQ(seasonal(W::Annual), r.annual) << r.sedbuk;
        EXPECT_DOUBLE_EQ(seasonal(W::Winter), r.winter) << r.sedbuk;
        EXPECT_DOUBLE_EQ(seasonal(W::Summer), r.summer) << r.sedbuk;
    }
}

TEST_F(HeatingEfficiencyV99, WithoutAHeatingGroupNothingIsAdjusted) {
    TSAP_V99_Dwelling d(V98SAPTypes::ActualDER_V98SAPTypes);
    // Set beforehand so that the check at the end proves the call clears it, even when there is no
    // system to adjust.
    d.IncrementControlStar = true;
    BoilerEfficiencyV99 out;
    EXPECT_TRUE(CalcBoilerEfficiencyV99(d, HeatingSystemChoice{}, out));
    EXPECT_EQ(out.SpaceAdjustment, 0);
    EXPECT_EQ(out.WaterAdjustment, 0);
    EXPECT_EQ(out.SpacePercent, 100);
    EXPECT_EQ(out.WaterPercent, 100);
    // The space percentage is stored on the dwelling too, and 100 is neutral: the efficiency is
    // neither raised nor lowered.
    EXPECT_EQ(d.PrimSpaceEffPercentAdj, 100);
    EXPECT_FALSE(d.IncrementControlStar);
}

TEST_F(HeatingEfficiencyV99, TheDeclaredEfficiencyByItsSEDBUKEdition) {
    auto house = MakeSemiDetachedHouse2012();
    house->DeclaredSEDBUK = 90;
    BoilerEfficiencyV99 out;
    ASSERT_TRUE(CalcBoilerEfficiencyV99(*house, MainSystemOf(*house), out));
    EXPECT_EQ(out.System.SpaceEfficiency, 90); // SEDBUK 2009 is the winter efficiency
    EXPECT_TRUE(out.System.FanAssisted);

    // Edition 1 marks the 90 as a SEDBUK 2005 value, which is converted by gas row 4 above: 87.7
    // annual, 88.7 winter and 78.0 summer. The space efficiency takes the winter figure, not the
    // annual one.
    house->SetAI(IntValue::MainBoilerSEDBUKEdition, 1);
    ASSERT_TRUE(CalcBoilerEfficiencyV99(*house, MainSystemOf(*house), out));
    EXPECT_DOUBLE_EQ(out.System.SpaceEfficiency, 88.7);
    EXPECT_DOUBLE_EQ(out.System.SpaceEfficiencySummer, 78.0);

    // A type that the tables do not hold makes the calculation return false, so callers must check
    // the result before using the efficiencies.
    house->PrimeTypeName = QStringLiteral("No such boiler");
    EXPECT_FALSE(CalcBoilerEfficiencyV99(*house, MainSystemOf(*house), out));
}

TEST_F(HeatingEfficiencyV99, WarmAirHeatsTheWaterAtItsOwnEfficiency) {
    // SAP 2009 Table 4a: a gas warm air unit heats the water through its circulator at 73 %
    // (65 % before 1998) whatever its space efficiency; a unit with flue heat recovery has no
    // water efficiency of its own and heats the water at its space efficiency.
    const struct {
        const char* type;
        double space;
        // Compared with the summer space efficiency, because that field carries the efficiency for
        // heating water; for the flue heat recovery unit both are 85.
        double water;
    } rows[] = {
        {"Ducted or stub-ducted, on/off control, 1998 or later", 76, 73},
        {"Ducted or stub-ducted, modulating control, pre 1998", 72, 65},
        {"Ducted or stub-ducted with flue heat recovery", 85, 85},
    };
    auto house = MakeSemiDetachedHouse2012();
    house->SetSAPVersion(SAPVersions::SAP2009);
    house->PrimeHeatingGroup = HeatingSystemGroups::id_WarmAir;
    house->PrimeSubGroupName = QStringLiteral("Gas-fired warm air with balanced or open flue");
    house->PrimeControlsName = QStringLiteral("Programmer and room thermostat");
    // The default source makes the efficiency come from the table row named by the type, instead
    // of a declared value.
    house->SourceOfBoilerEff = SourceOfBoilerEffs::id_SourceOfBoilerEffsDefault;
    for (const auto& row : rows) {
        house->PrimeTypeName = QString::fromLatin1(row.type);
        BoilerEfficiencyV99 out;
        ASSERT_TRUE(CalcBoilerEfficiencyV99(*house, MainSystemOf(*house), out)) << row.type;
        EXPECT_EQ(out.System.SpaceEfficiency, row.space) << row.type;
        EXPECT_EQ(out.System.SpaceEfficiencySummer, row.water) << row.type;
    }
}

TEST_F(HeatingEfficiencyV99, Table4cAdjustmentsAndHeatPumpPercentages) {
    using Setup = std::function<void(TSAP_V99_Dwelling&)>;
    const auto oilBoiler = [](TSAP_V99_Dwelling& d) {
        d.PrimeSubGroupName = QStringLiteral("Oil boilers");
        d.PrimeTypeName = QStringLiteral("Condensing boiler");
        d.PrimeFuelName = QStringLiteral("Heating oil");
    };
    // Returns a setup that holds only the pointer to the type name. The callers pass string
    // literals, which live for the whole program, so the pointer stays valid when the row runs
    // later.
    const auto heatPump = [](const char* Type) {
        return [Type](TSAP_V99_Dwelling& d) {
            d.PrimeSubGroupName = QStringLiteral("Heat pumps");
            d.PrimeTypeName = QString::fromUtf8(Type);
            d.PrimeFuelName = QStringLiteral("Standard tariff");
            d.PrimeControlsName = QStringLiteral("2204 Programmer and room thermostat");
            d.SetAB(BoolValue::MCSInstalledHeatPump, true);
        };
    };
    // A community scheme is graded by its controls: -10 points for order 1, -5 for order 3 and
    // none for order 5, and only on the space side.
    const auto community = [](const char* Controls) {
        return [Controls](TSAP_V99_Dwelling& d) {
            d.PrimeHeatingGroup = HeatingSystemGroups::id_zCommunityHeatingscheme;
            d.PrimeSubGroupName = QStringLiteral("All");
            d.PrimeTypeName = QStringLiteral("All");
            d.PrimeControlsName = QString::fromUtf8(Controls);
        };
    };
    const struct {
        const char* what;
        Setup setup;
        // The first two figures are percentage points added to the efficiency, where 0 changes
        // nothing; the next two are percentages that scale it, where 100 changes nothing.
        double space;
        double water;
        double spacePercent;
        double waterPercent;
        // True in just two rows: a compensator must add points, and underfloor emitters suppress
        // the mark even though the 3 points remain.
        bool star;
        // Set when a missing interlock also takes 5 points off the water side; the same loss
        // caused by the controls row leaves it false.
        bool interlockFlag;
    } rows[] = {
        {"the house", [](TSAP_V99_Dwelling&) {}, 0, 0, 100, 100, false, false},
        {"enhanced load compensator, mains gas",
         [](TSAP_V99_Dwelling& d) { d.SetAB(BoolValue::EnhancedLoadCompensator, true); }, 3, 0, 100,
         100, true, false},
        {"plain load compensator, mains gas",
         [](TSAP_V99_Dwelling& d) { d.CombiWithLoadCompensator = true; }, 0, 0, 100, 100, false,
         false},
        {"weather compensator, oil",
         [&](TSAP_V99_Dwelling& d) {
             // Oil gets half the gain of mains gas from a compensator, 1.5 points against 3.
             oilBoiler(d);
             d.CombiWithWeatherCompensator = true;
         },
         1.5, 0, 100, 100, true, false},
        {"compensator with underfloor emitters adds no star",
         [](TSAP_V99_Dwelling& d) {
             d.CombiWithWeatherCompensator = true;
             d.WetHeatingEmitter = WetHeatingEmitters::id_WetUnderScreed;
         },
         3, 0, 100, 100, false, false},
        {"compensator with FGHRS",
         [](TSAP_V99_Dwelling& d) {
             // With FGHRS present the compensator adds nothing, and the star stays off.
             d.CombiWithWeatherCompensator = true;
             d.SetAB(BoolValue::FGHRSPresent, true);
         },
         0, 0, 100, 100, false, false},
        {"underfloor before 9.92, instantaneous water heating",
         [](TSAP_V99_Dwelling& d) {
             // Before 9.92 underfloor heating earns 3 points only while the boiler does not heat
             // the water; the next row keeps the cylinder and gets 0.
             d.SetSAPVersion(991);
             d.WetHeatingEmitter = WetHeatingEmitters::id_WetUnderConcrete;
             d.HotWaterSource = HotWaterSources::id_HotWaterInstantAtPointOfUse;
         },
         3, 0, 100, 100, false, false},
        {"underfloor before 9.92, cylinder by the boiler",
         [](TSAP_V99_Dwelling& d) {
             d.SetSAPVersion(991);
             d.WetHeatingEmitter = WetHeatingEmitters::id_WetUnderConcrete;
         },
         0, 0, 100, 100, false, false},
        {"underfloor from 9.92",
         [](TSAP_V99_Dwelling& d) {
             d.WetHeatingEmitter = WetHeatingEmitters::id_WetUnderConcrete;
             d.HotWaterSource = HotWaterSources::id_HotWaterInstantAtPointOfUse;
         },
         0, 0, 100, 100, false, false},
        {"no boiler interlock", [](TSAP_V99_Dwelling& d) { d.BoilerInterlock = false; }, -5, -5,
         100, 100, false, true},
        {"no interlock on a combi",
         [](TSAP_V99_Dwelling& d) {
             // A combi loses 5 points for space only, and the flag stays false because the water
             // side is untouched.
             d.BoilerInterlock = false;
             d.PrimeTypeName = QStringLiteral("Condensing combi with automatic ignition");
         },
         -5, 0, 100, 100, false, false},
        {"the first controls row",
         [](TSAP_V99_Dwelling& d) {
             // These controls lack a room thermostat, so the 5 points go on both sides although
             // BoilerInterlock itself is left as the house has it.
             d.PrimeControlsName = QStringLiteral("No thermostatic control of room temperature");
         },
         -5, -5, 100, 100, false, false},
        {"community, controls order 1",
         community("Flat rate charging, no thermostatic control of room temperature"), -10, 0, 100,
         100, false, false},
        {"community, controls order 3", community("Flat rate charging, room thermostat only"), -5,
         0, 100, 100, false, false},
        {"community, controls order 5", community("Flat rate charging, programmer and TRVs"), 0, 0,
         100, 100, false, false},
        {"MCS heat pump 211",
         heatPump("Electric Ground source heat pump with flow temperature "
                  "<= 35\u00B0C"),
         0, 0, 139, 132, false, false},
        {"MCS heat pump 214",
         heatPump("Electric Air source heat pump with flow temperature "
                  "<= 35\u00B0C"),
         0, 0, 147, 103, false, false},
        {"MCS heat pump 221", heatPump("Electric Ground source heat pump in other cases"), 0, 0,
         132, 132, false, false},
        {"MCS heat pump 224", heatPump("Electric Air source heat pump in other cases"), 0, 0, 103,
         103, false, false},
        {"emitter code 3, mains gas",
         [](TSAP_V99_Dwelling& d) { d.SetAS(StringValue::EmitterFlowTemperature, "3"); }, 2.4, 0,
         100, 100, false, false},
        {"emitter code 4, mains gas",
         [](TSAP_V99_Dwelling& d) { d.SetAS(StringValue::EmitterFlowTemperature, "4"); }, 3.0, 0,
         100, 100, false, false},
        {"emitter code 4, oil",
         [&](TSAP_V99_Dwelling& d) {
             // Code 4 is worth 3.0 points on mains gas but 2.0 on oil.
             oilBoiler(d);
             d.SetAS(StringValue::EmitterFlowTemperature, "4");
         },
         2.0, 0, 100, 100, false, false},
        {"emitter code 4 with FGHRS",
         [](TSAP_V99_Dwelling& d) {
             d.SetAS(StringValue::EmitterFlowTemperature, "4");
             d.SetAB(BoolValue::FGHRSPresent, true);
         },
         0, 0, 100, 100, false, false},
        {"emitter code 4 before 9.92",
         [](TSAP_V99_Dwelling& d) {
             d.SetSAPVersion(991);
             d.SetAS(StringValue::EmitterFlowTemperature, "4");
         },
         0, 0, 100, 100, false, false},
        {"the larger controller bonus",
         [](TSAP_V99_Dwelling& d) {
             // The gains do not add up: of 2.4 from the emitter code and 3.5 and 1.0 from the
             // controllers, the largest, 3.5, is taken alone.
             d.SetAS(StringValue::EmitterFlowTemperature, "3");
             d.TTZCHeatingControl = ControllerWithBonus(3.5);
             d.CompensatingHeatingControl = ControllerWithBonus(1.0);
         },
         3.5, 0, 100, 100, false, false},
    };
    for (const auto& row : rows) {
        // Each row needs a new house, since a setup changes fields that later rows expect at their
        // defaults. The setup must run before MainSystemOf, which reads the names it changes.
        auto d = MakeSemiDetachedHouse2012();
        row.setup(*d);
        BoilerEfficiencyV99 out;
        EXPECT_TRUE(CalcBoilerEfficiencyV99(*d, MainSystemOf(*d), out)) << row.what;
        EXPECT_DOUBLE_EQ(out.SpaceAdjustment, row.space) << row.what;
        EXPECT_DOUBLE_EQ(out.WaterAdjustment, row.water) << row.what;
        EXPECT_EQ(out.SpacePercent, row.spacePercent) << row.what;
        EXPECT_EQ(out.WaterPercent, row.waterPercent) << row.what;
        EXPECT_EQ(d->IncrementControlStar, row.star) << row.what;
        EXPECT_EQ(d->WaterEffIncreasedByTable4c, row.interlockFlag) << row.what;
        EXPECT_EQ(d->PrimSpaceEffPercentAdj, row.spacePercent) << row.what;
    }
}

TEST_F(HeatingEfficiencyV99, TheControllerBonusCountsOnlyAboveTheEmitterBonus) {
    auto d = MakeSemiDetachedHouse2012();
    d->SetAS(StringValue::EmitterFlowTemperature, QStringLiteral("3"));
    BoilerEfficiencyV99 out;
    // The emitter code gives 2.4, so a bonus of 2.0 changes nothing and the marker is set; a bonus
    // of 3.0 then replaces the 2.4 and clears it.
    d->TTZCHeatingControl = ControllerWithBonus(2.0);
    CalcBoilerEfficiencyV99(*d, MainSystemOf(*d), out);
    EXPECT_DOUBLE_EQ(out.SpaceAdjustment, 2.4);
    EXPECT_TRUE(d->DontIncreaseStartForCompensator);
    d->TTZCHeatingControl = ControllerWithBonus(3.0);
    CalcBoilerEfficiencyV99(*d, MainSystemOf(*d), out);
    EXPECT_DOUBLE_EQ(out.SpaceAdjustment, 3.0);
    EXPECT_FALSE(d->DontIncreaseStartForCompensator);
    // A sub-dwelling reads the controllers and boiler of its actual dwelling.
    d->CreateSubDwellings();
    TSAP_V99_Dwelling& ratings = *d->RattingsSAP_V99_Dwelling;
    ratings.Clone(*d, true);
    // A controller without a bonus is put on the sub-dwelling as a decoy. If it were the one read,
    // the emitter's 2.4 would be left; the expected 3.0 can come only from the controller of the
    // actual dwelling.
    ratings.TTZCHeatingControl = ControllerWithBonus(0);
    CalcBoilerEfficiencyV99(ratings, MainSystemOf(ratings), out);
    EXPECT_DOUBLE_EQ(out.SpaceAdjustment, 3.0);
}

TEST_F(HeatingEfficiencyV99, HeatPumpsBefore992ByEmitter) {
    // An enhanced load compensator is a load compensator: entered with its own flag alone it
    // raises the heat pump's space percentage as the plain one does.
    const struct {
        WetHeatingEmitters emitter;
        bool compensator;
        double space;
        double water;
        // The default lets the other rows leave this field out; just one row sets it, with the
        // plain flag false, to show that it works alone.
        bool enhanced = false;
    } rows[] = {
        {WetHeatingEmitters::id_WetEmmitterRadsz, false, 70, 70},
        {WetHeatingEmitters::id_WetEmmitterRadsz, true, 75, 70},
        {WetHeatingEmitters::id_WetEmmitterRadsz, false, 75, 70, true},
        {WetHeatingEmitters::id_FanCoilUnitsHeatEmmiters, false, 85, 100},
        {WetHeatingEmitters::id_WetUnderScreed, false, 100, 100},
    };
    for (const auto& row : rows) {
        auto d = MakeSemiDetachedHouse2012();
        d->SetSAPVersion(991);
        d->PrimeSubGroupName = QStringLiteral("Heat pumps");
        d->PrimeTypeName = QStringLiteral("Air-to-water heat pump");
        d->PrimeFuelName = QStringLiteral("Standard tariff");
        d->WetHeatingEmitter = row.emitter;
        d->CombiWithLoadCompensator = row.compensator;
        d->SetAB(BoolValue::EnhancedLoadCompensator, row.enhanced);
        BoilerEfficiencyV99 out;
        CalcBoilerEfficiencyV99(*d, MainSystemOf(*d), out);
        // The compensator lifts the space percentage from 70 to 75 with radiators, but the water
        // percentage stays at 70.
        EXPECT_EQ(out.SpacePercent, row.space) << static_cast<int>(row.emitter) << row.enhanced;
        EXPECT_EQ(out.WaterPercent, row.water) << static_cast<int>(row.emitter);
    }
}

TEST_F(HeatingEfficiencyV99, ControlsChecklistByDwellingSizeAndTheTemperatureAdjustment) {
    auto d = MakeSemiDetachedHouse2012();
    // The expected values come from the same controls row that the calculation finds, so the test
    // follows the table when its figures change and checks just the choice made from them.
    HeatingControlsRecord controls;
    ASSERT_TRUE(FindHeatingControlsRecord(controls, 1, d->PrimeControlsName, 992, true,
                                          d->PrimeSubGroupName, d->PrimeTypeName));
    const struct {
        double floorArea;
        bool singleStorey;
        // Which of the three checklist flags applies depends on size: the house as built uses the
        // medium one, 200 m2 the large one and the single-storey case the small one.
        bool pass;
    } rows[] = {
        {House::StoreyArea * 2, false, controls.ChecklistControlsMediumPass},
        {200, false, controls.ChecklistControlsLargePass},
        // A single storey whose living area is 0.7 of the floor area or more.
        {House::LivingArea / 0.7, true, controls.ChecklistControlsSmallPass},
    };
    for (const auto& row : rows) {
        d->TotalFloorArea = row.floorArea;
        // A zero area for this storey makes the house single-storey. The last row also divides the
        // living area by 0.7, so that its share is just at the limit: 21 m2 would give 30 m2, and
        // 21 / 30 = 0.7.
        d->zFloorAreaV98[5] = row.singleStorey ? 0 : House::StoreyArea;
        BoilerEfficiencyV99 out;
        CalcBoilerEfficiencyV99(*d, MainSystemOf(*d), out);
        EXPECT_EQ(d->ChecklistPrimeControlsFail, !row.pass) << row.floorArea;
        EXPECT_DOUBLE_EQ(out.System.TemperatureAdjustment, controls.TempAdj);
    }
    // A CPSU's own store lowers the controls temperature adjustment by 0.1.
    d->HotWaterSource = HotWaterSources::id_HotWaterCPSU;
    BoilerEfficiencyV99 out;
    CalcBoilerEfficiencyV99(*d, MainSystemOf(*d), out);
    // Both the separate controls figure and the one in the system record are lowered, so code
    // reading either gets the same value.
    EXPECT_DOUBLE_EQ(out.ControlsTemperatureAdjustment, controls.TempAdj - 0.1);
    EXPECT_DOUBLE_EQ(out.System.TemperatureAdjustment, controls.TempAdj - 0.1);
}

TEST_F(HeatingEfficiencyV99, AnAddedDelayedStartThermostatLowersTheTemperatureOnce) {
    // Table 4e: a delayed start thermostat takes 0.15 K off the temperature of a boiler system;
    // controls that include one already have it in their own adjustment.
    const struct {
        const char* controls;
        // The flag asks for a separate thermostat besides the named controls. With controls that
        // include one, the result stays at -0.15 and does not double to -0.30.
        bool delayedStart;
        double adjustment;
    } rows[] = {
        {"Programmer + at least 2 room thermostats", false, 0},
        {"Programmer + at least 2 room thermostats", true, -0.15},
        {"Delayed start thermostat + programmer", false, -0.15},
        {"Delayed start thermostat + programmer", true, -0.15},
    };
    auto d = MakeSemiDetachedHouse2012();
    // One house serves the four rows, because both inputs that differ are set anew in each pass.
    for (const auto& row : rows) {
        d->PrimeControlsName = QString::fromLatin1(row.controls);
        d->DelayedStartThermostat = row.delayedStart;
        BoilerEfficiencyV99 out;
        ASSERT_TRUE(CalcBoilerEfficiencyV99(*d, MainSystemOf(*d), out)) << row.controls;
        EXPECT_NEAR(out.System.TemperatureAdjustment, row.adjustment, 1e-12)
            << row.controls << " delayed start " << row.delayedStart;
    }
}
