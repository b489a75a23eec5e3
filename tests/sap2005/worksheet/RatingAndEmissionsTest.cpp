/*
 * Checks the worksheet's rating, running cost, emissions, primary energy, summer overheating and
 * zero carbon results against the same formulas worked out again from plain constants. A test
 * either runs the whole worksheet with RecalcV98 and reads the boxes, or writes chosen numbers
 * into a dwelling's boxes and calls a single stage, so that what it wrote is the input and what it
 * reads afterwards is the result. Box numbers are shared state whose meaning depends on the
 * heating path: box 107 is a sum of emissions for an individual system but the CO2 per kWh of CHP
 * heat in a CHP scheme. Inputs must therefore be set before the stage call and read back with the
 * right path in mind.
 */
#include "sap2005/TSAP_V98_Dwelling.h"

#include "core/CoreGlobals.h"
#include "sapmodel/SapModelGlobals.h"
#include "tests/sap2005/Sap2005TestDwelling.h"
#include "tests/sap2005/worksheet/ExpectClose.h"
#include "tests/sap2005/worksheet/Sap2005WorksheetStages.h"
#include "tests/support/ScriptedUserInteraction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using namespace TwoStoreyHouse;

// SAP 2005 factors of the fuel table: CO2 (kg/kWh) and primary energy.
constexpr double kGasCo2 = 0.194;
constexpr double kGasPrimary = 1.15;
constexpr double kElectricityCo2 = 0.422;
constexpr double kElectricityPrimary = 2.8;
constexpr double kGridCo2 = 0.568; // electricity displaced from the grid, and from CHP
// Equal to kElectricityPrimary in value but kept apart, because displaced electricity has its own
// entry in the factor arrays, and its CO2 factor (0.568) does differ from that of electricity used
// (0.422).
constexpr double kGridPrimary = 2.8;
constexpr double kOilCo2 = 0.265;
constexpr double kOilPrimary = 1.19;
// Lower than kOilPrimary (1.19) although the CO2 factor is the same 0.265: a community boiler on
// oil counts as a supplier of heat in the fuel table, which SecondCommunityBoiler relies on.
constexpr double kHeatFromOilBoilersPrimary = 1.1;
// SAP 9.80 and 9.81 prices (p/kWh) and the gas standing charge (pounds a year).
constexpr double kGasPrice = 1.63;
constexpr double kElectricityPrice = 7.12;
// In pounds, unlike the two prices above, so it is added to a cost without the division by 100
// that turns pence into pounds.
constexpr double kGasStandingCharge = 34;

// The SAP value of an energy cost factor and the environmental impact of emissions per
// (floor area + 45), as the worksheet gives them.
double SapValue(double Ecf) {
    // The logarithmic branch includes 3.4 itself, and as it starts there the logarithm never meets
    // zero or a negative number. A factor of 3.0 gives 100 - 41.88 = 58.12; a negative factor
    // takes the linear branch and gives more than 100. No limit is applied here, so callers that
    // compare with box 100 add the lower limit of 0 themselves.
    return Ecf >= 3.4 ? 111 - 110 * std::log10(Ecf) : 100 - 13.96 * Ecf;
}
double EnvironmentalImpact(double Co2PerArea) {
    // The branches meet at 28.3, where both give about 62.08. As with the SAP value, the result is
    // not limited: very high emissions give a negative number, which the rating derived from it
    // does not show.
    return Co2PerArea >= 28.3 ? 200 - 95 * std::log10(Co2PerArea) : 100 - 1.34 * Co2PerArea;
}

// A fresh actual dwelling of floor area Tfa with an individual system, for the rating stage on
// its own.
std::unique_ptr<TSAP_V98_Dwelling> StageDwelling(double Tfa) {
    // No worksheet run has filled the boxes of this dwelling, so a test has to write each box its
    // stage needs. The gas boiler, the cylinder it feeds and the cylinder volume are given because
    // the stage picks the water heating fuel from them; a test of another fuel or source
    // overwrites these fields before the stage call.
    auto d = std::make_unique<TSAP_V98_Dwelling>(V98SAPTypes::ActualDER_V98SAPTypes);
    d->PrimeHeatingGroup = HeatingSystemGroups::id_Wet;
    d->PrimeFuelName = QString::fromLatin1(GasFuel);
    d->HotWaterSource = HotWaterSources::id_HotWaterTank;
    d->TankHeater = HotWaterHeatings::id_BoilerFeedz;
    d->TankVolumeRealToUseInCalculation = CylinderVolume;
    d->TotalFloorArea = Tfa;
    return d;
}

} // namespace

// The full run supplies the heat demands (boxes 81 and 51) and the lighting energy; the fuel and
// cost boxes are then overwritten by hand and the rating stage alone is repeated. The expected
// figures thus rest on the constants of this test and not on what the earlier stages made of the
// fuel and cost boxes.
TEST(Sap2005RatingAndEmissions, TheHeatedHouseFirstCompleteRun) {
    const auto house = MakeHeatedTwoStoreyHouse();
    house->RecalcV98(false, false, false);
    auto& box = house->Box;
    const double A = 2 * StoreyArea;
    ASSERT_DOUBLE_EQ(house->TotalFloorArea, A);
    // Without a space heat demand and lighting energy above zero, many comparisons below would
    // hold as 0 against 0 and prove nothing.
    ASSERT_GT(box[81], 0);
    ASSERT_GT(house->El, 0);

    // What the individual systems stage gives the house: the gas fire takes 15 % of the space
    // heat (the boiler's secondary heating group 2); the boiler works at its SEDBUK 90 % for
    // space and water heating, the fire at 85 %; one pump (130 kWh) and the fanned flue (45 kWh);
    // everything on gas but the pump, the fan and the lighting, with the gas standing charge.
    box[85] = (1 - 0.15) * box[81] * 100 / DeclaredSEDBUK;
    box[130] = 0.15 * box[81] * 100 / SecondTableEfficiency;
    box[131] = box[51] / (DeclaredSEDBUK / 100);
    // Makes 175 kWh, the figure that the expected emissions, primary energy and energy by use
    // repeat below.
    box[87] = 130 + 45;
    // Photovoltaic output. Zero here is what makes box 110 come out as 0 further down.
    box[95] = 0;
    const double gasFuel = box[85] + box[130] + box[131];
    // The pump, the fan and the lighting are charged at the electricity price, the three heating
    // uses at the gas price. Both prices are in pence, hence the divisions by 100; the standing
    // charge is in pounds already.
    box[97] = gasFuel * kGasPrice / 100 + (box[87] + house->El) * kElectricityPrice / 100 +
              kGasStandingCharge;
    Sap2005WorksheetStages::RatingEmissionsAndPrimaryEnergy(*house);

    // The rating.
    EXPECT_DOUBLE_EQ(box[98], 0.91);
    // Box 98 (0.91) scales the cost before 30 pounds are taken off, and 45 is added to the floor
    // area, so the order of these steps matters: 600 pounds on 100 m2 gives (546 - 30) / 145 =
    // 3.56.
    const double ecf = (box[97] * 0.91 - 30) / (A + 45);
    ExpectClose(box[99], ecf, "box 99");
    ExpectClose(house->getV98SAPvalue(), SapValue(ecf), "SAP value");
    // Box 100 is the SAP value rounded to the nearest whole number. It is stored as a double,
    // while the rating getter returns the same number as an integer.
    EXPECT_DOUBLE_EQ(box[100], std::nearbyint(SapValue(ecf)));
    EXPECT_EQ(house->getV98SAPrating(), static_cast<int>(box[100]));

    // Emissions by use.
    ExpectClose(box[101], box[85] * kGasCo2, "box 101");
    ExpectClose(box[102], box[130] * kGasCo2, "box 102");
    ExpectClose(box[103], box[131] * kGasCo2, "box 103");
    ExpectClose(box[107], gasFuel * kGasCo2, "box 107");
    ExpectClose(box[108], 175 * kElectricityCo2, "box 108");
    ExpectClose(box[109], house->El * kElectricityCo2, "box 109");
    for (int b : {110, 111, 167})
        EXPECT_DOUBLE_EQ(box[b], 0) << b;
    const double co2 = gasFuel * kGasCo2 + (175 + house->El) * kElectricityCo2;
    ExpectClose(box[112], co2, "box 112");
    ExpectClose(box[113], co2 / A, "box 113");
    ExpectClose(house->getDCER(), co2 / A, "DER");
    ExpectClose(house->TonnesOfCO2PerYear, co2 / 1000, "tonnes");
    // The DER is split in two: this is the lighting share, and the next value is the remainder, so
    // the two add up to box 113.
    ExpectClose(house->zCl_value, house->El * kElectricityCo2 / A, "lighting per m2");
    ExpectClose(house->Ch_value, (co2 - house->El * kElectricityCo2) / A, "the rest per m2");
    ExpectClose(house->getEIValue(), EnvironmentalImpact(co2 / (A + 45)), "EI value");
    // Adding 0.49999 before cutting off the decimals sends an exact half down: 71.5 becomes
    // 71.99999 and gives 71, where the rounding of box 100 would give 72. The two ratings do not
    // share a rounding rule.
    EXPECT_EQ(house->getEIRating(), static_cast<int>(house->getEIValue() + 0.49999));

    // Primary energy, and the part of space and water heating.
    const double primary = gasFuel * kGasPrimary + (175 + house->El) * kElectricityPrimary;
    ExpectClose(house->TotalPrimaryEnergy, primary, "primary energy");
    ExpectClose(house->TotalPrimaryEnergyPerm2, primary / A, "primary energy per m2");
    // Takes in the main heating, the secondary heating and the water, but not the pump, the fan or
    // the lighting, which count in the total primary energy above.
    ExpectClose(house->TotalSpaceHeatingAndWater, gasFuel * kGasPrimary, "space and water");

    // The factors and energies by use.
    const auto& factor = house->CO2emmFactors;
    const auto& energy = house->CO2Energys;
    // The factor array holds two blocks: CO2 by use from index 0, and primary energy for the same
    // use 9 places further on. Uses 0 to 2 are main heating, secondary heating and water, 3 is
    // pumps and fans, 4 is lighting and 5 is electricity displaced from the grid, which explains
    // index 14 below.
    for (int use : {0, 1, 2}) {
        EXPECT_DOUBLE_EQ(factor[use], kGasCo2) << use;
        EXPECT_DOUBLE_EQ(factor[9 + use], kGasPrimary) << use;
    }
    for (int use : {3, 4}) {
        EXPECT_DOUBLE_EQ(factor[use], kElectricityCo2) << use;
        EXPECT_DOUBLE_EQ(factor[9 + use], kElectricityPrimary) << use;
    }
    EXPECT_DOUBLE_EQ(factor[5], kGridCo2);
    EXPECT_DOUBLE_EQ(factor[14], kGridPrimary);
    // The energies have the same index by use as the CO2 factors, so energy times factor at one
    // index is the emissions of that use.
    EXPECT_DOUBLE_EQ(energy[0], box[85]);
    EXPECT_DOUBLE_EQ(energy[1], box[130]);
    EXPECT_DOUBLE_EQ(energy[2], box[131]);
    EXPECT_DOUBLE_EQ(energy[3], 175);
    EXPECT_DOUBLE_EQ(energy[4], house->El);

    // Northern Ireland typical new build, at the SAP 9.81 prices of gas and electricity.
    ExpectClose(house->NI_Es, box[101] + box[102], "NI space heating");
    ExpectClose(house->NI_Ew, box[103], "NI water heating");
    ExpectClose(house->NI_Epf, box[108], "NI pumps and fans");
    ExpectClose(house->NI_El, box[109], "NI lighting");
    // Pounds per kg of CO2. The costs are recovered from emissions: dividing by the CO2 factor
    // gives back the kWh, and the price turns these into money. For gas that is 0.0163 / 0.194,
    // about 0.084 pounds per kg, and for electricity 0.0712 / 0.422, about 0.169. It works only
    // when the emissions of a box come from the one fuel.
    const double g = kGasPrice / 100 / kGasCo2;
    const double e = kElectricityPrice / 100 / kElectricityCo2;
    const double csandw = g * (box[101] + box[102] + box[103]) + box[108] * e;
    ExpectClose(house->NI_Csandw, csandw, "NI heating costs");
    ExpectClose(house->NI_Cl, box[109] * e, "NI lighting costs");
    // The factor 1.3338 applies to the heating costs alone, 0.8 to heating and lighting together.
    // After that come the steps of the ordinary energy cost factor: times 0.91, less 30, over the
    // floor area plus 45.
    const double c = ((csandw * 1.3338 + box[109] * e) * 0.8 * 0.91 - 30) / (A + 45);
    ExpectClose(house->NITypicalNewBuild, SapValue(c), "NI typical new build");
}

TEST(Sap2005RatingAndEmissions, SapRatingOfTheTotalCost) {
    // Total cost by the energy cost factor it gives for 100 m2: (cost x 0.91 - 30) / 145.
    const auto costFor = [](double Ecf) { return (Ecf * 145 + 30) / 0.91; };
    // At 600 the factor is 3.56 and the value 50.36, hence 50; at 3.4 it is 52.54, hence 53. A
    // cost of 20 gives (18.2 - 30) / 145 = -0.081 and a value of 101.14, so box 100 has no upper
    // limit of 100. A cost of 100000 gives a factor of about 627 and a value near -197, which box
    // 100 shows as 0.
    const struct {
        const char* name;
        double box97;
        double sap;
        int box100;
    } rows[] = {
        {"logarithmic", 600, 111 - 110 * std::log10((600 * 0.91 - 30) / 145), 50},
        {"linear", costFor(3.0), 100 - 13.96 * 3.0, 58},
        {"where the two meet", costFor(3.4), 111 - 110 * std::log10(3.4), 53},
        {"below 30 / 0.91", 20, 100 - 13.96 * ((20 * 0.91 - 30) / 145), 101},
        {"negative", 100000, 111 - 110 * std::log10((100000 * 0.91 - 30) / 145), 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A new dwelling for each row, so that no box or SAP value from the row before can stand
        // in for a result.
        const auto d = StageDwelling(100);
        d->Box[97] = row.box97;
        Sap2005WorksheetStages::RatingEmissionsAndPrimaryEnergy(*d);
        ExpectClose(d->Box[99], (row.box97 * 0.91 - 30) / 145, "box 99");
        // The getter is expected to return the value before rounding and before the lower limit.
        // In the last row it is well below zero while box 100 is 0.
        ExpectClose(d->getV98SAPvalue(), row.sap, "SAP value");
        EXPECT_DOUBLE_EQ(d->Box[100], row.box100);
    }
    // The worked example: 600 a year on 100 m2.
    const auto d = StageDwelling(100);
    d->Box[97] = 600;
    Sap2005WorksheetStages::RatingEmissionsAndPrimaryEnergy(*d);
    // Compared with literal numbers and not with the formula, so that a slip made alike in the
    // worksheet and in the rows above would still show.
    EXPECT_NEAR(d->Box[99], 3.5586, 5e-5);
    EXPECT_NEAR(d->getV98SAPvalue(), 50.36, 5e-3);
    // The formulas meet at 3.4 (about 52.54).
    EXPECT_NEAR(111 - 110 * std::log10(3.4), 100 - 13.96 * 3.4, 2e-3);
    EXPECT_NEAR(SapValue(3.4), 52.54, 5e-3);
}

TEST(Sap2005RatingAndEmissions, BoxOneHundredOfADwellingWithoutARating) {
    // A problem of the run takes the rating away; box 100 shows the getter's -1 while the SAP
    // value is still worked out.
    const auto house = MakeHeatedTwoStoreyHouse();
    // A ventilation type that is not given is the missing input that raises the run problem; the
    // rest of the house stays complete.
    house->VentType = BuildingVentilationsV98::id_V98UndefinedBuildingVentilation;
    house->RecalcV98(true, false, false);
    ASSERT_FALSE(house->HasSAPRating());
    EXPECT_DOUBLE_EQ(house->Box[100], -1);
    // The value is checked from the house's own box 99, because what matters is the step from cost
    // factor to SAP value after a problem, not the cost itself.
    ExpectClose(house->getV98SAPvalue(), SapValue(house->Box[99]), "SAP value");
}

// One sub-dwelling object goes through five runs with different inputs. Problems must be known by
// the time box 100 is written and must not carry over from the run before.
TEST(Sap2005RatingAndEmissions, BoxOneHundredOfASubDwellingReadsItsOwnRun) {
    const auto house = MakeHeatedTwoStoreyHouse();
    TSAP_V98_Dwelling& ratings = *house->RattingsSAP_V98_Dwelling;
    // The sub-dwelling gets the full set of inputs itself, since it is run directly below and not
    // through a whole run of the house that owns it.
    FillTwoStoreyHouse(ratings);
    FillTwoStoreyHouseHeating(ratings);
    // A missing input and a fuel without a price ("Peat" has none in the SAP 9.80 table) are
    // both problems of the run the box knows.
    const QString gas = ratings.PrimeFuelName;
    // The order of the rows is the point: a problem, none, the two kinds of problem in succession,
    // then none again. A good run after a bad one shows that the old problem is forgotten, and a
    // bad run after a good one shows that the old rating is.
    const struct {
        bool ventilationGiven;
        bool fuelPriced;
        bool rated;
    } runs[] = {{false, true, false},
                {true, true, true},
                {false, true, false},
                {true, false, false},
                {true, true, true}};
    for (const auto& run : runs) {
        // Both inputs are written on every pass, also when they are good, so that the outcome
        // depends on this row alone and not on what an earlier row left.
        ratings.VentType = run.ventilationGiven
                               ? BuildingVentilationsV98::id_V98NaturalWithIntermittentExtractFans
                               : BuildingVentilationsV98::id_V98UndefinedBuildingVentilation;
        ratings.PrimeFuelName = run.fuelPriced ? gas : QStringLiteral("Peat");
        Sap2005WorksheetStages::RunSubDwelling(*house, ratings);
        EXPECT_EQ(ratings.HasSAPRating(), run.rated);
        // With a rating, box 100 is the SAP value held at 0 or above and then rounded. Without one
        // it is -1, a number that this limit keeps from ever being a real rating.
        EXPECT_DOUBLE_EQ(ratings.Box[100],
                         run.rated ? std::nearbyint(std::max(0.0, ratings.getV98SAPvalue())) : -1)
            << "box 100 knows this run's problems, and only this run's";
    }
}

TEST(Sap2005RatingAndEmissions, EnvironmentalImpactOfTheEmissions) {
    // Main space heating fuel (kWh of gas) of 100 m2, whose CO2 per 145 m2 picks the formula.
    const struct { double gas; } rows[] = {{0}, {10000}, {28.3 * 145 / kGasCo2}, {30000}, {200000}};
    // The rows give 0, about 13.4, 28.3, about 40.1 and about 267.6 kg per m2 of the enlarged
    // area. The first two use the linear formula (13.4 gives 82.07), the last two the logarithmic
    // one, and the middle row sits at the change, where both agree closely.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.gas);
        const auto d = StageDwelling(100);
        d->Box[85] = row.gas;
        Sap2005WorksheetStages::RatingEmissionsAndPrimaryEnergy(*d);
        const double c = row.gas * kGasCo2 / 145;
        ExpectClose(d->getEIValue(), EnvironmentalImpact(c), "EI value");
        // The rating has a lower limit of 1 that the value lacks: 200000 kWh gives a value of
        // about -30.6, yet the rating must still be at least 1. Box 100 has its limit at 0
        // instead.
        EXPECT_GE(d->getEIRating(), 1);
    }
}

// The fuel is recognised by its factors, so the fuels the rows tell apart need different CO2
// figures. The hot water source decides first; the tank heater, the cylinder volume or the fuel of
// the instantaneous heaters count only for some sources.
TEST(Sap2005RatingAndEmissions, WaterHeatingFuelOfAnIndividualSystem) {
    using Source = HotWaterSources;
    using Heater = HotWaterHeatings;
    constexpr double kLpgCo2 = 0.234;
    constexpr double kLpgPrimary = 1.1;
    // An oil boiler, so that the main fuel shows; the cylinder as in the house unless said.
    const struct {
        const char* name;
        Source source;
        // Counts for a cylinder only. A heater that is not given there is taken as electric, while
        // the combination boiler rows name an immersion heater and still expect the boiler's oil.
        Heater heater;
        // Decides the fuel of the multi-point heater: gas at volume 0, the main fuel once there is
        // a store. For a combination boiler it changes nothing, which the row with a volume left
        // over shows.
        double volume;
        // Read for heaters at the point of use; the other rows leave it value-initialised. An
        // undefined fuel there gives factors of 0 and so no emissions, not a fall-back to the main
        // fuel.
        InstHotWaterFuels instant;
        double co2, primary; // CO2emmFactors[2] and [11]
    } rows[] = {
        {"cylinder fed by the boiler",
         Source::id_HotWaterTank,
         Heater::id_BoilerFeedz,
         CylinderVolume,
         {},
         kOilCo2,
         kOilPrimary},
        {"cylinder with an immersion",
         Source::id_HotWaterTank,
         Heater::id_SingleElecImmersion,
         CylinderVolume,
         {},
         kElectricityCo2,
         kElectricityPrimary},
        {"cylinder heater not given",
         Source::id_HotWaterTank,
         Heater::id_UndefinedHotWaterHeating,
         CylinderVolume,
         {},
         kElectricityCo2,
         kElectricityPrimary},
        {"gas water-heating-only boiler",
         Source::id_HotWaterTank,
         Heater::id_HotWaterOnlyBoiler,
         CylinderVolume,
         {},
         kGasCo2,
         kGasPrimary},
        {"combination boiler",
         Source::id_HotWaterCombiBoiler,
         Heater::id_SingleElecImmersion,
         0,
         {},
         kOilCo2,
         kOilPrimary},
        {"combination boiler, a cylinder volume left over",
         Source::id_HotWaterCombiBoiler,
         Heater::id_SingleElecImmersion,
         CylinderVolume,
         {},
         kOilCo2,
         kOilPrimary},
        {"multi-point heater without a store",
         Source::id_HotWaterMultiPoint,
         Heater::id_SingleElecImmersion,
         0,
         {},
         kGasCo2,
         kGasPrimary},
        {"multi-point heater with a store",
         Source::id_HotWaterMultiPoint,
         Heater::id_SingleElecImmersion,
         CylinderVolume,
         {},
         kOilCo2,
         kOilPrimary},
        {"gas heaters at the point of use", Source::id_HotWaterInstantAtPointOfUse,
         Heater::id_BoilerFeedz, 0, InstHotWaterFuels::id_MainsGasInstHotWaterFuel, kGasCo2,
         kGasPrimary},
        {"LPG heaters at the point of use", Source::id_HotWaterInstantAtPointOfUse,
         Heater::id_BoilerFeedz, 0, InstHotWaterFuels::id_LPGInstHotWaterFuel, kLpgCo2,
         kLpgPrimary},
        {"electric heaters at the point of use", Source::id_HotWaterInstantAtPointOfUse,
         Heater::id_BoilerFeedz, 0, InstHotWaterFuels::id_StdTarrifElecInstHotWaterFuel,
         kElectricityCo2, kElectricityPrimary},
        {"heaters of no fuel at the point of use", Source::id_HotWaterInstantAtPointOfUse,
         Heater::id_BoilerFeedz, 0, InstHotWaterFuels::id_UndefinedInstHotWaterFuel, 0, 0},
        {"hot water only from a gas scheme",
         Source::id_HotWaterCommunityDHWOnly,
         Heater::id_BoilerFeedz,
         CylinderVolume,
         {},
         kGasCo2,
         kGasPrimary},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto d = StageDwelling(100);
        d->PrimeFuelName = QStringLiteral("Heating oil");
        d->HotWaterSource = row.source;
        d->TankHeater = row.heater;
        d->TankVolumeRealToUseInCalculation = row.volume;
        d->InstWaterHeaterFuel = row.instant;
        d->HotWaterOnlyBoilerFuel_id = 0; // gas
        // The fuels of the water-only boiler and of the scheme are set in every row, also where
        // they do not apply. An oil or electric result therefore shows that they were passed over.
        d->DHWOnlyComunityHeatFuelz = QString::fromLatin1(GasFuel);
        // At 100 % the energy for water equals box 131, so box 103 can be checked as 2000 kWh
        // times the factor in every row, the scheme's included.
        d->DHWOnlyComunityHeatEfficiencyz = 100;
        d->Box[131] = 2000;
        Sap2005WorksheetStages::RatingEmissionsAndPrimaryEnergy(*d);
        // Water heating is use 2 for an individual system, so its primary energy factor is at 9 +
        // 2 = 11. For an electric row, box 103 is 2000 x 0.422 = 844 kg.
        EXPECT_DOUBLE_EQ(d->CO2emmFactors[2], row.co2);
        EXPECT_DOUBLE_EQ(d->CO2emmFactors[11], row.primary);
        ExpectClose(d->Box[103], 2000 * row.co2, "box 103");
    }
}

TEST(Sap2005RatingAndEmissions, RenewablesAlternativeTechnologyAndMicroChpLines) {
    // 1000 kWh of photovoltaic output, 500 kWh of oil saved, 200 kWh of electricity used, a wind
    // turbine and micro-CHP electricity sold back, on both paths.
    const auto fill = [](TSAP_V98_Dwelling& d) {
        // The signs differ by field. Output, energy saved and the wind figures are given as
        // positive amounts and subtracted by the stage, whereas the micro-CHP amounts sold back
        // are already negative and are added as they stand.
        d.Box[95] = 1000;
        d.AltTechEnergySaved = 500;
        d.AltTechFuelTypeSaved = V98FuelIDs::id_HeatingOil_V98FuelID;
        d.AltTechEnergyUsed = 200;
        d.AltTechFuelTypeUsed = V98FuelIDs::id_StandardTarriff_V98FuelID;
        d.EWindEmmissions = 50;
        d.EWindPrimEnergyFactorPerYear = 300;
        d.MicroCHPFuelSoldBackEmmPerYear = -20;
        d.MicroCHPFuelSoldBackPrimePerYear = -100;
    };
    const double savedCo2 = -500 * kOilCo2;
    const double usedCo2 = 200 * kElectricityCo2;

    // An individual system with nothing else to count.
    const auto d = StageDwelling(100);
    fill(*d);
    // The winter and summer parts are added: 7 + 3 = 10 for emissions and 40 + 20 = 60 for primary
    // energy. With no fuel in the heating boxes, they alone make up box 107 and the space and
    // water total.
    d->microCHPWinterEmmisions = 7;
    d->microCHPSummerEmmisions = 3;
    d->microCHPWinterPrime = 40;
    d->microCHPSummerPrime = 20;
    Sap2005WorksheetStages::RatingEmissionsAndPrimaryEnergy(*d);
    const auto& box = d->Box;
    EXPECT_DOUBLE_EQ(box[107], 10) << "the micro-CHP emissions";
    ExpectClose(box[110], -1000 * kGridCo2, "box 110");
    ExpectClose(box[111], savedCo2, "box 111");
    ExpectClose(box[167], usedCo2, "box 167");
    // In numbers: 10 - 568 - 132.5 + 84.4 - 20 - 50 = -676.1. The total of an individual system is
    // left negative here, not raised to zero.
    ExpectClose(box[112], 10 - 1000 * kGridCo2 + savedCo2 + usedCo2 - 20 - 50, "box 112");
    // Energies that reduce the total are stored negative, with their factors left positive. Uses 6
    // and 8 are the energy saved and the energy used, so their primary energy factors are at 15
    // and 17.
    EXPECT_DOUBLE_EQ(d->CO2Energys[5], -1000);
    EXPECT_DOUBLE_EQ(d->CO2Energys[6], -500);
    EXPECT_DOUBLE_EQ(d->CO2Energys[8], 200);
    EXPECT_DOUBLE_EQ(d->CO2emmFactors[15], kOilPrimary);
    EXPECT_DOUBLE_EQ(d->CO2emmFactors[17], kElectricityPrimary);
    // In numbers: -2800 - 595 + 560 - 100 + 60 - 300 = -3175.
    ExpectClose(d->TotalPrimaryEnergy,
                -1000 * kGridPrimary - 500 * kOilPrimary + 200 * kElectricityPrimary - 100 + 60 -
                    300,
                "primary energy");
    ExpectClose(d->TotalSpaceHeatingAndWater, 60, "space and water: the micro-CHP part");

    // A CHP scheme: the same lines in its own boxes.
    auto chp = MakeCommunityHeatedTwoStoreyHouse(CommunityScheme::ChpAndBoilers);
    // The full run comes first because the stage reads the heat shares and lighting energy of the
    // scheme; the extra lines are then filled in and the stage alone is repeated, so that the run
    // cannot overwrite them.
    chp->RecalcV98(true, false, false);
    fill(*chp);
    Sap2005WorksheetStages::RatingEmissionsAndPrimaryEnergy(*chp);
    const auto& c = chp->Box;
    // Positive here and subtracted in box 119, while the individual path keeps the same saving as
    // a negative number in box 110. Box 163 follows box 117, but boxes 168 and 170 carry their
    // minus sign themselves.
    ExpectClose(c[117], 1000 * kGridCo2, "box 117");
    ExpectClose(c[163], 1000 * kGridPrimary, "box 163");
    ExpectClose(c[168], savedCo2, "box 168");
    ExpectClose(c[170], -500 * kOilPrimary, "box 170");
    ExpectClose(c[169], usedCo2, "box 169");
    ExpectClose(c[171], 200 * kElectricityPrimary, "box 171");
    ExpectClose(c[119], c[115] + c[116] - c[117] + savedCo2 + usedCo2 - 50, "box 119");
    ExpectClose(c[165], c[161] + c[162] - c[163] - 100 + c[170] + c[171] - 300, "box 165");
}

// Covers a house with its own space heating whose hot water comes from a CHP scheme. The scheme's
// results go to boxes of their own (177 to 184 for CO2, 146 to 154 for primary energy) and then
// join the totals of the individual path.
TEST(Sap2005RatingAndEmissions, HotWaterOnlyFromAChpScheme) {
    const struct {
        double efficiency, ratio;
        bool clamped; // the CHP plant emits less than the grid per kWh of electricity
    } rows[] = {{HotWaterOnlySchemeEfficiency, HotWaterOnlyHeatToPowerRatio, false},
                {150, 2, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.efficiency);
        auto house = MakeTwoStoreyHouseWithHotWaterFromChp();
        house->RecalcV98(true, false, false);
        // Changed after the full run, as are the three energy boxes, so that the repeated stage
        // works from round numbers. Another full run at this point would replace the boxes.
        house->DHWOnlyComunityHeatEfficiencyz = row.efficiency;
        house->DHWOnlyComunityHeatCHPHeatToPowerRationz = row.ratio;
        auto& box = house->Box;
        box[85] = 10000;
        box[130] = 1000;
        box[131] = 3000; // the scheme's water heat delivered to the dwelling
        Sap2005WorksheetStages::RatingEmissionsAndPrimaryEnergy(*house);

        const double e = row.efficiency / 100;
        const double r = row.ratio;
        // The overall efficiency is divided between electricity and heat, heat being r times the
        // electricity. For 150 % and a ratio of 2, electricity gets 1.5 / 3 = 0.5 and heat 0.5 x 2
        // = 1.0, together the 1.5 again.
        EXPECT_DOUBLE_EQ(box[177], e / (r + 1));
        EXPECT_DOUBLE_EQ(box[146], box[177]);
        EXPECT_DOUBLE_EQ(box[178], box[177] * r);
        EXPECT_DOUBLE_EQ(box[147], box[178]);
        EXPECT_DOUBLE_EQ(box[179], kGasCo2);
        EXPECT_DOUBLE_EQ(box[148], kGasPrimary);
        EXPECT_DOUBLE_EQ(box[180], kGridCo2);
        EXPECT_DOUBLE_EQ(box[149], kGridPrimary);
        ExpectClose(box[181], kGasCo2 / box[177], "box 181");
        ExpectClose(box[151], kGasPrimary / box[146], "box 151");
        EXPECT_DOUBLE_EQ(box[182], r);
        EXPECT_DOUBLE_EQ(box[152], r);
        // Fuel emissions per kWh of electricity, less what that electricity displaces in the grid,
        // shared over the r kWh of heat that come with it. In the second row that is (0.194 / 0.5
        // - 0.568) / 2 = -0.09.
        const double co2PerHeat = (kGasCo2 / box[177] - kGridCo2) / r;
        const double primaryPerHeat = (kGasPrimary / box[146] - kGridPrimary) / r;
        // Makes sure the rows do reach both sides of zero, so that the lower limit in the next two
        // checks is exercised. In the second row the primary energy is negative as well: (2.3 -
        // 2.8) / 2 = -0.25.
        EXPECT_EQ(co2PerHeat < 0, row.clamped);
        ExpectClose(box[183], std::max(0.0, co2PerHeat), "box 183");
        ExpectClose(box[153], std::max(0.0, primaryPerHeat), "box 153");
        ExpectClose(box[184], 3000 * box[183], "box 184");
        ExpectClose(box[154], 3000 * box[153], "box 154");
        // The water's emissions are in box 184 instead; a figure here too would count them twice
        // in box 107.
        EXPECT_DOUBLE_EQ(box[103], 0);
        ExpectClose(box[107], (10000 + 1000) * kGasCo2 + box[184], "box 107");
        ExpectClose(house->NI_Ew, box[184], "NI water heating");
        // The water's energy is its heat over the scheme's efficiency, but its primary energy is
        // box 154 only.
        ExpectClose(house->CO2Energys[2], 3000 / e, "water heating energy");
        // A factor of zero keeps the water's energy in the list of energies while its product adds
        // nothing to primary energy, which box 154 already covers.
        EXPECT_DOUBLE_EQ(house->CO2emmFactors[11], 0);
        ExpectClose(house->TotalSpaceHeatingAndWater, 11000 * kGasPrimary + box[154],
                    "space and water");
    }
}

// On the CHP path the boxes from 101 on take other meanings than for an individual system: 101 and
// 102 are the plant's electrical and heat efficiency, and the total emissions are in box 119, not
// 112.
TEST(Sap2005RatingAndEmissions, CommunitySchemeWithChp) {
    const auto house = RunCommunityHeatedTwoStoreyHouse(CommunityScheme::ChpAndBoilers);
    const auto& box = house->Box;
    const double A = house->TotalFloorArea;
    // Box 86 is the space heat from CHP and box 145 the water heat from CHP. Both must be above
    // zero, or the products checked below would agree as zeros.
    ASSERT_GT(box[86], 0);
    ASSERT_GT(box[145], 0);

    EXPECT_DOUBLE_EQ(box[101], ChpElectricalEfficiency);
    EXPECT_DOUBLE_EQ(box[146], ChpElectricalEfficiency);
    EXPECT_DOUBLE_EQ(box[102], ChpHeatEfficiency);
    EXPECT_DOUBLE_EQ(box[147], ChpHeatEfficiency);
    EXPECT_DOUBLE_EQ(box[103], kGasCo2);
    EXPECT_DOUBLE_EQ(box[148], kGasPrimary);
    EXPECT_DOUBLE_EQ(box[104], kGridCo2);
    EXPECT_DOUBLE_EQ(box[149], kGridPrimary);
    // The ratio comes from the two efficiencies here, where the scheme for hot water only is given
    // it as an input.
    const double heatToPower = ChpHeatEfficiency / ChpElectricalEfficiency;
    const double co2PerHeat = (kGasCo2 / ChpElectricalEfficiency - kGridCo2) / heatToPower;
    const double primaryPerHeat =
        (kGasPrimary / ChpElectricalEfficiency - kGridPrimary) / heatToPower;
    ExpectClose(box[107], co2PerHeat, "box 107");
    ExpectClose(box[153], primaryPerHeat, "box 153");

    // Water heat from CHP and from the boilers (heat from gas boilers at 80 %), space heat from
    // CHP and from the boilers, no pumps or fans.
    const double fromBoilers = 100 / CommunityBoilerEfficiency;
    // CHP heat is multiplied by its factor directly, as that is already per kWh of heat. Heat from
    // the boilers needs 100 / 80 = 1.25 kWh of gas per kWh first.
    ExpectClose(box[108], co2PerHeat * box[145], "box 108");
    ExpectClose(box[154], primaryPerHeat * box[145], "box 154");
    EXPECT_DOUBLE_EQ(box[109], CommunityBoilerEfficiency);
    EXPECT_DOUBLE_EQ(box[155], CommunityBoilerEfficiency);
    ExpectClose(box[110], box[121] * fromBoilers * kGasCo2, "box 110");
    ExpectClose(box[156], box[121] * fromBoilers * kGasPrimary, "box 156");
    EXPECT_DOUBLE_EQ(box[111], 0);
    ExpectClose(box[112], box[86] * co2PerHeat, "box 112");
    ExpectClose(box[158], box[86] * primaryPerHeat, "box 158");
    ExpectClose(box[113], box[87] * fromBoilers * kGasCo2, "box 113");
    ExpectClose(box[159], box[87] * fromBoilers * kGasPrimary, "box 159");
    EXPECT_DOUBLE_EQ(box[114], 0);
    const double heating = box[108] + box[110] + box[112] + box[113];
    ASSERT_GT(heating, 0);
    ExpectClose(box[115], heating, "box 115");
    // Stays 0 because the heating total is positive. It is filled when a negative total is
    // replaced, which NegativeChpTotalsByVersion covers.
    EXPECT_DOUBLE_EQ(house->SavedBox115, 0);
    const double heatingPrimary = box[154] + box[156] + box[158] + box[159];
    ExpectClose(box[161], heatingPrimary, "box 161");
    ExpectClose(box[116], house->El * kElectricityCo2, "box 116");
    ExpectClose(box[162], house->El * kElectricityPrimary, "box 162");

    ExpectClose(box[119], heating + box[116], "box 119");
    ExpectClose(box[165], heatingPrimary + box[162], "box 165");
    ExpectClose(box[120], box[119] / A, "box 120");
    ExpectClose(house->getDCER(), box[119] / A, "DER");
    ExpectClose(house->getEIValue(), EnvironmentalImpact(box[119] / (A + 45)), "EI value");
    ExpectClose(house->TotalPrimaryEnergy, box[165], "primary energy");
    ExpectClose(house->TotalPrimaryEnergyPerm2, box[165] / A, "primary energy per m2");
    ExpectClose(house->TonnesOfCO2PerYear, box[119] / 1000, "tonnes");
    // The Northern Ireland parts belong to the path of individual systems and must be 0 here, not
    // figures made from CHP boxes of the same numbers.
    for (double part : {house->NI_Es, house->NI_Ew, house->NI_Epf, house->NI_El})
        EXPECT_DOUBLE_EQ(part, 0);
}

// The same object changes from its own boiler to a CHP scheme between two runs, so figures of the
// first heating system could linger unless the second run clears them.
TEST(Sap2005RatingAndEmissions, ChpPathWritesNoLightingShareOrSpaceAndWaterPrimary) {
    // A previous run of the same dwelling with its own boiler wrote them.
    auto house = MakeHeatedTwoStoreyHouse();
    house->RecalcV98(true, false, false);
    ASSERT_GT(house->zCl_value, 0);
    // Marker values other than zero, set by hand so that the zeros expected at the end can only
    // come from the second run.
    house->Ch_value = 4;
    house->TotalSpaceHeatingAndWater = 5;
    FillTwoStoreyHouseCommunityHeating(*house, CommunityScheme::ChpAndBoilers);
    house->RecalcV98(true, false, false);
    EXPECT_DOUBLE_EQ(house->zCl_value, 0);
    EXPECT_DOUBLE_EQ(house->Ch_value, 0);
    EXPECT_DOUBLE_EQ(house->TotalSpaceHeatingAndWater, 0);
}

TEST(Sap2005RatingAndEmissions, ChpHeatFactorsOfTheSchemesFuel) {
    const struct {
        const char* name;
        // Alters the fixture before it is run; the gas row passes nullptr because it wants the
        // scheme as it stands.
        void (*change)(TSAP_V98_Dwelling&);
        bool fixed;       // waste heat or geothermal: 0.018 and 1.05
        double fuelCo2;   // box 103 otherwise
        double fuelPrime; // box 148
    } rows[] = {
        {"gas CHP", nullptr, false, kGasCo2, kGasPrimary},
        {"waste heat from a power station",
         [](TSAP_V98_Dwelling& d) { d.CHPFuelName = QString::fromLatin1(WasteHeatFuel); }, true, 0,
         0},
        {"geothermal heat source",
         [](TSAP_V98_Dwelling& d) { d.CHPFuelName = QStringLiteral("Geothermal heat source"); },
         true, 0, 0},
        {"marked geothermal", [](TSAP_V98_Dwelling& d) { d.Geothermal = true; }, true, 0, 0},
        {"heat from CHP burning the second fuel",
         [](TSAP_V98_Dwelling& d) {
             // Names heat and not a fuel that is burnt, so the factors are expected from the
             // second space heating fuel, oil here, and then go through the ordinary CHP formula.
             d.CHPFuelName = QStringLiteral("Heat from CHP");
             d.PrimSpaceHeating2FuelName = QStringLiteral("Heating oil");
         },
         false, kOilCo2, kOilPrimary},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto house =
            RunCommunityHeatedTwoStoreyHouse(CommunityScheme::ChpAndBoilers, row.change);
        const auto& box = house->Box;
        if (row.fixed) {
            EXPECT_DOUBLE_EQ(box[107], 0.018);
            EXPECT_DOUBLE_EQ(box[153], 1.05);
            // With fixed factors nothing is derived from efficiencies or displaced electricity, so
            // the boxes holding those intermediate steps stay at 0.
            for (int b : {101, 102, 103, 104, 105, 106, 146, 147, 148, 149, 151, 152})
                EXPECT_DOUBLE_EQ(box[b], 0) << b;
        } else {
            EXPECT_DOUBLE_EQ(box[103], row.fuelCo2);
            EXPECT_DOUBLE_EQ(box[148], row.fuelPrime);
            ExpectClose(box[107],
                        (row.fuelCo2 / ChpElectricalEfficiency - kGridCo2) /
                            (ChpHeatEfficiency / ChpElectricalEfficiency),
                        "box 107");
        }
        // Checked for every row, because fixed or derived, the factor per kWh of heat is applied
        // to the space heat in the same way.
        ExpectClose(box[112], box[86] * box[107], "box 112");
        ExpectClose(box[158], box[86] * box[153], "box 158");
    }
    // The waste-heat variant of the fixture whatever its CHP efficiencies.
    const auto wasteHeat = RunCommunityHeatedTwoStoreyHouse(CommunityScheme::WasteHeatAndBoilers,
                                                            [](TSAP_V98_Dwelling& d) {
                                                                // Efficiencies that would show if they were used:
                                                                // with gas they give a ratio of 1 and (0.194 / 0.4 -
                                                                // 0.568) / 1 = -0.083 kg per kWh of heat. The fixed
                                                                // 0.018 must hold all the same.
                                                                d.ElecEffOfCHP = 0.4;
                                                                d.HeatEffOfCHP = 0.4;
                                                            });
    EXPECT_DOUBLE_EQ(wasteHeat->Box[107], 0.018);
    EXPECT_DOUBLE_EQ(wasteHeat->Box[153], 1.05);
}

TEST(Sap2005RatingAndEmissions, NegativeChpTotalsByVersion) {
    // A CHP unit of high electrical efficiency giving 90 % of the heat saves more CO2 and
    // primary energy than the scheme uses.
    const struct { bool sap981; } rows[] = {{true}, {false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.sap981 ? "9.81" : "9.80");
        auto house = MakeCommunityHeatedTwoStoreyHouse(CommunityScheme::ChpAndBoilers);
        // With 0.5 and 0.3 the ratio is 0.6, and a kWh of CHP heat counts (0.388 - 0.568) / 0.6 =
        // -0.3 kg of CO2 and (2.3 - 2.8) / 0.6 = -0.83 kWh of primary energy. At nine tenths of
        // the heat this outweighs the boilers.
        house->FractionHeatFromCHP = 0.9;
        house->ElecEffOfCHP = 0.5;
        house->HeatEffOfCHP = 0.3;
        house->SAP_981 = row.sap981;
        house->RecalcV98(true, false, false);
        const auto& box = house->Box;
        // Added up from the parts, since box 115 no longer shows the true sum once it has been
        // replaced.
        const double heating = box[108] + box[110] + box[111] + box[112] + box[113] + box[114];
        const double heatingPrimary =
            box[154] + box[156] + box[157] + box[158] + box[159] + box[160];
        ASSERT_LT(heating, 0);
        ASSERT_LT(heatingPrimary, 0);
        // Version 9.81 puts 0 in place of a negative total and keeps the true sum in SavedBox115,
        // from which the zero carbon test takes its fifth box. Version 9.80 puts 1 and saves
        // nothing.
        EXPECT_DOUBLE_EQ(box[115], row.sap981 ? 0 : 1.0);
        EXPECT_DOUBLE_EQ(house->SavedBox115, row.sap981 ? heating : 0);
        // Unlike the emissions, primary energy is replaced by 1 in both versions.
        EXPECT_DOUBLE_EQ(box[161], 1.0);
        // The replaced heating total is the one that counts, so the credit lost in box 115 does
        // not reappear in the dwelling's total.
        ExpectClose(box[119], box[115] + box[116], "box 119");
    }
}

// Without CHP the scheme uses the totals of the individual path (boxes 107 and 112), but its
// heating lines are 105 and 106 and box 104 is the boiler efficiency.
TEST(Sap2005RatingAndEmissions, CommunityBoilersWithoutChp) {
    const auto house = RunCommunityHeatedTwoStoreyHouse(CommunityScheme::BoilersOnly);
    const auto& box = house->Box;
    const auto& energy = house->CO2Energys;
    const double fromBoilers = 100 / CommunityBoilerEfficiency;
    ASSERT_GT(box[87], 0);
    EXPECT_DOUBLE_EQ(box[104], CommunityBoilerEfficiency);
    ExpectClose(energy[0], box[87] * fromBoilers, "space heating energy");
    ExpectClose(box[105], box[87] * fromBoilers * kGasCo2, "box 105");
    // Water heating is use 1 on this path.
    ExpectClose(energy[1], box[121] * fromBoilers, "water heating energy");
    ExpectClose(box[106], box[121] * fromBoilers * kGasCo2, "box 106");
    // Boxes of the second boiler and of the hot-water-only CHP scheme, neither of which this
    // scheme has.
    for (int b : {174, 175, 176, 184})
        EXPECT_DOUBLE_EQ(box[b], 0) << b;
    ExpectClose(box[107], box[105] + box[106], "box 107");
    EXPECT_DOUBLE_EQ(house->Box107BeforeZeroing, 0);
    ExpectClose(box[108], box[88] * kElectricityCo2, "box 108");
    ExpectClose(box[112], box[107] + box[108] + box[109], "box 112");
    ExpectClose(house->getDCER(), box[112] / house->TotalFloorArea, "DER");
    // Both heating energies are gas burnt after the boiler losses; the electricity for the scheme
    // and the lighting is added at the electricity factor.
    ExpectClose(house->TotalPrimaryEnergy,
                (energy[0] + energy[1]) * kGasPrimary + (box[88] + house->El) * kElectricityPrimary,
                "primary energy");
    // The Northern Ireland heating parts are not set on this path.
    EXPECT_DOUBLE_EQ(house->NI_Es, 0);
    EXPECT_DOUBLE_EQ(house->NI_Ew, 0);
    EXPECT_DOUBLE_EQ(house->NI_El, box[109]);
}

TEST(Sap2005RatingAndEmissions, SecondCommunityBoiler) {
    const auto house = RunCommunityHeatedTwoStoreyHouse(CommunityScheme::WithSecondBoiler);
    const auto& box = house->Box;
    const auto& secondFactor = house->CO2emmFactors_SecondComBoiler;
    const auto& secondEnergy = house->CO2Energys_SecondComBoiler;
    ASSERT_TRUE(house->UseSecondCommunityBoiler);
    const double fromSecond = 100 / SecondCommunityBoilerEfficiency;
    EXPECT_DOUBLE_EQ(box[174], SecondCommunityBoilerEfficiency);
    EXPECT_DOUBLE_EQ(secondFactor[0], kOilCo2);
    EXPECT_DOUBLE_EQ(secondFactor[9], kHeatFromOilBoilersPrimary);
    // Boxes 86 and 145, which hold the heat from CHP in a CHP scheme, hold the second boiler's
    // share here. The same split of the heat serves both kinds of scheme.
    ExpectClose(secondEnergy[0], box[86] * fromSecond, "second boiler space heating");
    ExpectClose(box[175], box[86] * fromSecond * kOilCo2, "box 175");
    ExpectClose(secondEnergy[1], box[145] * fromSecond, "second boiler water heating");
    ExpectClose(box[176], box[145] * fromSecond * kOilCo2, "box 176");
    ExpectClose(box[107], box[105] + box[106] + box[175] + box[176], "box 107");
    const auto& factor = house->CO2emmFactors;
    const auto& energy = house->CO2Energys;
    // The second boiler keeps its own factor and energy arrays, so a total over the dwelling has
    // to read both sets. Space heating is use 0 and water use 1, hence factors 9 and 10.
    ExpectClose(house->TotalSpaceHeatingAndWater,
                (secondEnergy[0] + secondEnergy[1]) * kHeatFromOilBoilersPrimary +
                    factor[9] * energy[0] + factor[10] * energy[1],
                "space and water");
}

TEST(Sap2005RatingAndEmissions, NegativeBoilerEmissionsAreKeptAndZeroed) {
    // Heat from CHP as the boilers' fuel has the factors -1 in the fuel table.
    const auto house =
        RunCommunityHeatedTwoStoreyHouse(CommunityScheme::BoilersOnly, [](TSAP_V98_Dwelling& d) {
            d.PrimeFuelName = QStringLiteral("Heat from CHP");
        });
    const auto& box = house->Box;
    const double sum = box[105] + box[106];
    // The case depends on a negative sum; with a positive one, box 107 would equal the sum and the
    // replacement would not be reached.
    ASSERT_LT(sum, 0);
    EXPECT_DOUBLE_EQ(box[107], 0);
    // Keeps the sum as it was before box 107 was raised to 0, so the amount is not lost. In the
    // ordinary case, tested in CommunityBoilersWithoutChp, this field is 0.
    EXPECT_DOUBLE_EQ(house->Box107BeforeZeroing, sum);
}

TEST(Sap2005RatingAndEmissions, EastWestFrontTakesTheWorstOrientation) {
    auto house = MakeHeatedTwoStoreyHouse();
    house->BuildingFaces = Orientations::id_EW;
    house->RecalcV98(true, false, false);
    // The run tries out orientations one by one but must leave the dwelling's own input as it was
    // given.
    EXPECT_EQ(house->BuildingFaces, Orientations::id_EW);
    const auto worst = house->WorstCaseBuildingOrientationForSummerOverheating;
    // Must be read before the loop below, because each pass writes Tthreshold of the same house
    // again.
    const double lastThreshold = house->Tthreshold;

    // Each orientation on its own, after the run: the first of the highest is the worst.
    double highest = -999;
    Orientations first = Orientations::id_UndefinedOrientation;
    double northWest = 0;
    RunProblems problems;
    // Works on the house itself and not on a copy, which is why the results of a pass can be read
    // from the house.
    Sap2005Worksheet pass(*house, {}, Sap2005RunOptions{}, problems);
    for (int o = 1; o <= 8; ++o) {
        pass.CalcSummerOverheating(static_cast<Orientations>(o));
        // Strictly greater, so of several equal thresholds the first one stays. A change to
        // "greater or equal" would turn the expected result for a dwelling without openings from
        // north to north-west.
        if (house->Tthreshold > highest) {
            highest = house->Tthreshold;
            first = static_cast<Orientations>(o);
        }
        northWest = house->Tthreshold;
    }
    // If north were the worst, code that simply kept the first orientation tried would pass as
    // well.
    ASSERT_NE(first, Orientations::id_N) << "the house's own orientations differ";
    EXPECT_EQ(worst, first);
    EXPECT_DOUBLE_EQ(lastThreshold, northWest) << "the last orientation tried stays";

    // Without openings every orientation gives the same threshold: the first (north) is kept.
    const auto bare = StageDwelling(100);
    bare->BuildingFaces = Orientations::id_EW;
    // Stand-alone figures for the overheating step, as no earlier stage has filled these boxes.
    bare->Box[55] = 500;
    bare->Box[35] = 100;
    Sap2005WorksheetStages::SummerOverheating(*bare);
    EXPECT_EQ(bare->WorstCaseBuildingOrientationForSummerOverheating, Orientations::id_N);
    EXPECT_EQ(bare->BuildingFaces, Orientations::id_EW);

    // A dwelling facing one way runs the step once and names no worst orientation.
    const auto south = StageDwelling(100);
    south->BuildingFaces = Orientations::id_S;
    Sap2005WorksheetStages::SummerOverheating(*south);
    EXPECT_EQ(south->WorstCaseBuildingOrientationForSummerOverheating,
              Orientations::id_UndefinedOrientation);
}

TEST(Sap2005RatingAndEmissions, ZeroCarbonTest) {
    const auto n = [](double Tfa) {
        // The fixed number below 43 m2 and the formula nearly meet: at 43 the exponent is -0.723
        // and the result about 1.4638, so the step at the limit is very small.
        return Tfa < 43 ? 1.464 : 2.844 * (1 - std::exp(-0.000391 * Tfa * Tfa));
    };
    const auto zc2 = [&](double Tfa) {
        // For 100 m2, n is about 2.787 and the whole comes to about 12.55 per m2. The division by
        // the floor area applies to the entire sum, the constant 72.65 included.
        const double N = n(Tfa);
        return (99.9 * std::pow(Tfa * N, 0.4714) - 3.267 * Tfa + 32.23 * N + 72.65) / Tfa;
    };
    const struct {
        const char* name;
        // The first two rows lie on either side of two limits at once: 42 and 43 m2 for the
        // formula of n, and 0.80, which passes, against 0.81, which does not, for the heat loss
        // parameter.
        double tfa, hlp, der, ratingsDer, ratingsBox115, exported;
        bool chp;
        bool hlpOk, derOk, netOk;
    } rows[] = {
        {"42 m2", 42, 0.8, 20, 18, 0, 0, false, true, false, false},
        {"43 m2", 43, 0.81, 20, 18, 0, 0, false, false, false, false},
        {"zero carbon", 100, 0.7, -3, 0, -500, 2000, false, true, true, true},
        {"a CHP scheme reads box 120", 100, 0.7, -3, -1, -500, 2000, true, true, true, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto d = StageDwelling(row.tfa);
        // The test compares two dwellings: the actual one gives the DER and the exported energy,
        // the ratings one gives its own DER and its saved heating emissions. Both must be filled
        // before the stage call.
        TSAP_V98_Dwelling& ratings = *d->RattingsSAP_V98_Dwelling;
        // The emission rate per m2 is in box 120 for a scheme with CHP and in box 113 otherwise,
        // and the same choice applies to both dwellings.
        const int k = row.chp ? 120 : 113;
        if (row.chp) {
            d->PrimeHeatingGroup = HeatingSystemGroups::id_zCommunityHeatingscheme;
            d->FractionHeatFromCHP = 0.5;
            d->Box[113] = ratings.Box[113] = 99; // not read
        }
        d->Box[38] = row.hlp;
        d->Box[k] = row.der;
        ratings.Box[k] = row.ratingsDer;
        ratings.SavedBox115 = row.ratingsBox115;
        d->ZCBox6 = row.exported;
        Sap2005WorksheetStages::ZeroCarbonTest(*d);

        const auto& zc = d->ZCBoxes;
        EXPECT_DOUBLE_EQ(zc[1], row.ratingsDer);
        ExpectClose(zc[2], zc2(row.tfa), "ZC2");
        ExpectClose(zc[3], row.ratingsDer + zc2(row.tfa), "ZC3");
        // Box 4 takes away again the rate that box 3 includes, so the ratings dwelling's DER
        // cancels out of the sum in box 8 and the actual DER remains.
        EXPECT_DOUBLE_EQ(zc[4], row.der - row.ratingsDer);
        ExpectClose(zc[5], row.ratingsBox115 / row.tfa, "ZC5");
        EXPECT_DOUBLE_EQ(zc[6], row.exported);
        ExpectClose(zc[7], -row.exported * kGridCo2, "ZC7");
        // For the row named zero carbon: 12.55 - 3 - 5 - 1136 = about -1131, so the net emissions
        // pass. In the first two rows the parts are positive and the check fails.
        ExpectClose(zc[8], zc[3] + zc[4] + zc[5] + zc[7], "ZC8");
        EXPECT_EQ(d->IsZeroCarbonDwellingHLPOK, row.hlpOk);
        EXPECT_EQ(d->IsZeroCarbonDwellingDEROK, row.derOk);
        EXPECT_EQ(d->IsZeroCarbonDwellingNETCO2OK, row.netOk);
        // The overall answer needs the three checks together; the 42 m2 row passes the heat loss
        // limit and is still not zero carbon.
        EXPECT_EQ(d->IsZeroCarbonDwelling, row.hlpOk && row.derOk && row.netOk);
    }
    // The two sides of 43 m2.
    EXPECT_DOUBLE_EQ(n(42), 1.464);
    // 1849 is 43 squared. The formula already applies at 43 itself, the fixed number only below
    // it.
    EXPECT_DOUBLE_EQ(n(43), 2.844 * (1 - std::exp(-0.000391 * 1849)));
}

TEST(Sap2005RatingAndEmissions, NoZeroCarbonTestAfterAnEarlyExit) {
    const struct {
        const char* name;
        void (*prepare)(TSAP_V98_Dwelling&);
    } rows[] = {
        {"no heating system",
         [](TSAP_V98_Dwelling& d) {
             gCore.GlobalMainFormShown = true;
             d.PrimeHeatingGroup = HeatingSystemGroups::id_UndefinedHeatingSystemGroup;
         }},
        {"heating rows not backed for the version",
         [](TSAP_V98_Dwelling&) {
             // Alters the shared heating table and not the dwelling, so here the run stops
             // although the house itself has complete heating inputs.
             gSapModel.GlobalHeatingSystemRows.HeatingSystemTable2009[0].BackedVersions =
                 SapVersionSet::fromText(u"990");
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto house = MakeHeatedTwoStoreyHouse();
        row.prepare(*house);
        // What the ratings dwelling holds from an earlier run: a zero carbon dwelling.
        house->RattingsSAP_V98_Dwelling->Box[113] = -5;
        // With the box 113 value above, these leftovers would put numbers other than zero in the
        // zero carbon boxes if the test were worked out after the early exit. The flag set next is
        // true for the same reason: finding it false shows that the run reset it.
        house->RattingsSAP_V98_Dwelling->SavedBox115 = -1000;
        house->IsZeroCarbonDwelling = true;
        house->RecalcV98(false, false, false);
        // Box 39 is filled in a complete run, so zero confirms that the early exit was taken.
        // Otherwise the zeros below could have some other cause.
        EXPECT_DOUBLE_EQ(house->Box[39], 0) << "the run went to its exit";
        for (int k = 1; k <= 8; ++k)
            EXPECT_DOUBLE_EQ(house->ZCBoxes[k], 0) << k;
        EXPECT_FALSE(house->IsZeroCarbonDwellingHLPOK);
        EXPECT_FALSE(house->IsZeroCarbonDwellingDEROK);
        EXPECT_FALSE(house->IsZeroCarbonDwellingNETCO2OK);
        EXPECT_FALSE(house->IsZeroCarbonDwelling);
        TestUser().clear();
    }
}
