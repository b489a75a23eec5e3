#include "sap2005/TSAP_V98_Dwelling.h"

#include "core/Common.h"
#include "sap2005/worksheet/Sap2005Lighting.h"
#include "sap2005/worksheet/Sap2005Worksheet.h"
#include "sapmodel/SapModelGlobals.h"
#include "sapmodel/formulas/ClimateFormulas.h"
#include "sapmodel/openings/TGlassElementV98.h"
#include "sapmodel/texts/SapElementVocabulary.h"
#include "tests/sap2005/Sap2005TestDwelling.h"
#include "tests/support/ScriptedUserInteraction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using namespace TwoStoreyHouse;

// Table 6b to 6d figures of the house's openings: low-E (soft coat) double glazing in PVC-U
// frames under average overshading.
constexpr double kPvcFrameFactor = 0.7;
constexpr double kLowESoftSolarTransmittance = 0.63;
constexpr double kDoubleGlazingLightTransmittance = 0.8;
constexpr double kAverageSolarAccess = 0.77;
constexpr double kAverageLightAccess = 0.83;

// The house's four windows: their areas and whether each faces the front (south).
struct HouseWindow {
    double area;
    bool front;
};
constexpr HouseWindow kWindows[] = {{FrontWindowArea, true},
                                    {FrontWindowArea, true},
                                    {BackLargeWindowArea, false},
                                    {BackSmallWindowArea, false}};

// Heating-season flux (W/m2) on the front and back windows, read from a window of the house.
double WindowFlux(const TSAP_V98_Dwelling& House, bool Front) {
    for (int e = 0; e < House.ElementCollection->count(); ++e) {
        const TElement& element = *House.ElementCollection->object(e);
        if (element.Description != QLatin1String(Front ? "Front wall" : "Back wall"))
            continue;
        return element.GlassCollection->object(0)->v98()->GetFlux(FluxSeasons::id_HeatingFluxSeason,
                                                                  House.BuildingFaces);
    }
    return 0;
}

// Runs only the summer overheating step over Dwelling, as the worksheet does at its end.
void RunSummerStep(TSAP_V98_Dwelling& Dwelling) {
    RunProblems problems;
    Sap2005Worksheet(Dwelling, {}, Sap2005RunOptions{}, problems).CalcSummerOverheating();
}

} // namespace

TEST(Sap2005GainsAndSpaceHeating, TheHeatedHouse) {
    const auto house = MakeHeatedTwoStoreyHouse();
    house->RecalcV98(false, false, false);
    const auto& box = house->Box;
    const double A = 2 * StoreyArea;
    const double N = 0.035 * A - 0.000038 * A * A;

    EXPECT_DOUBLE_EQ(box[53], 74 + 2.66 * A + 75.5 * N);

    // Lighting over the four windows (the door admits no daylight).
    double windowArea = 0;
    for (const HouseWindow& w : kWindows)
        windowArea += w.area;
    const double Gl = 0.9 * windowArea * kPvcFrameFactor * kDoubleGlazingLightTransmittance *
                      kAverageLightAccess / A;
    EXPECT_NEAR(house->Gl, Gl, 1e-12);
    ASSERT_LT(Gl, 0.095);
    const double C1 = 1 - 0.5 * LowEnergyLightingFraction;
    const double C2 = 52.2 * Gl * Gl - 9.94 * Gl + 1.433;
    EXPECT_DOUBLE_EQ(house->C1, C1);
    EXPECT_NEAR(house->C2, C2, 1e-12);
    EXPECT_NEAR(house->El, A * 9.3 * C1 * C2, 1e-9);
    EXPECT_NEAR(house->DeltaEl, A * 9.3 * (1 - C1) * C2, 1e-9);
    EXPECT_NEAR(box[140], 0.15 * A * 9.3 * (1 - C1) * C2, 1e-9);

    EXPECT_DOUBLE_EQ(box[127], 10); // one pump in the heated space, natural ventilation
    EXPECT_DOUBLE_EQ(box[54], box[52] / 8.76);
    EXPECT_DOUBLE_EQ(box[55], box[53] + 10 + box[54] - box[140]);

    // Solar gains of the windows: 0.9 x area x flux x g x frame factor x access.
    double solar = 0;
    for (const HouseWindow& w : kWindows)
        solar += 0.9 * w.area * WindowFlux(*house, w.front) * kLowESoftSolarTransmittance *
                 kPvcFrameFactor * kAverageSolarAccess;
    EXPECT_NEAR(box[65], solar, 1e-9);
    EXPECT_DOUBLE_EQ(box[66], box[65] + box[55]);
    EXPECT_DOUBLE_EQ(box[67], box[66] / box[37]);
    EXPECT_DOUBLE_EQ(box[68], 1 - std::exp(-18 / box[67]));
    EXPECT_DOUBLE_EQ(box[69], box[66] * box[68]);

    // Temperatures: Table 8 for heating type 1, Table 9 for control type 2.
    EXPECT_DOUBLE_EQ(box[70], LivingAreaTemperature(1, box[38]));
    EXPECT_DOUBLE_EQ(box[71], MainControlTempAdj);
    EXPECT_DOUBLE_EQ(box[72], (box[69] / box[37] - 4) * 0.2 * 1);
    EXPECT_DOUBLE_EQ(box[73], box[70] + box[71] + box[72]);
    EXPECT_DOUBLE_EQ(box[74], TemperatureDifferenceBetweenZones(MainControlType, box[38]));
    EXPECT_DOUBLE_EQ(box[75], LivingArea / A);
    EXPECT_DOUBLE_EQ(box[76], 1 - LivingArea / A);
    EXPECT_DOUBLE_EQ(box[77], box[73] - box[74] * box[76]);
    EXPECT_DOUBLE_EQ(box[78], box[69] / box[37]);
    EXPECT_DOUBLE_EQ(box[79], box[77] - box[78]);
    EXPECT_DOUBLE_EQ(box[80], DegreeDays(Countries::id_England, box[79]));
    EXPECT_DOUBLE_EQ(house->SpaceHeatingRequirement, box[80] * 0.024 * box[37]);
    EXPECT_DOUBLE_EQ(house->RangeCookerAdj, -1);
    EXPECT_DOUBLE_EQ(box[81], house->SpaceHeatingRequirement);
    // The energy stage that follows gives the gas fire its Table 11 share (group 2).
    EXPECT_DOUBLE_EQ(house->SecondFraction, 0.15);
    EXPECT_DOUBLE_EQ(house->DHWOnlyComunityHeatDistLoss, 0); // no hot-water-only scheme
}

TEST(Sap2005GainsAndSpaceHeating, DaylightFactor) {
    const struct {
        double Gl, C2;
    } rows[] = {
        {0.095, 52.2 * 0.009025 - 0.9443 + 1.433}, // 0.959... by the quadratic
        {0.0951, 0.96},
        {0, 1.433},
    };
    for (const auto& row : rows)
        EXPECT_NEAR(DaylightFactorC2(row.Gl), row.C2, 1e-12) << row.Gl;
}

TEST(Sap2005GainsAndSpaceHeating, LowEnergyLightingFractionInScotland) {
    const struct {
        Countries country;
        V98SAPTypes kind;
        bool suppress;
        double C1;
    } rows[] = {
        {Countries::id_Scotland, V98SAPTypes::ActualDER_V98SAPTypes, false, 1 - 0.5 * 0.5},
        {Countries::id_Scotland, V98SAPTypes::ActualDER_V98SAPTypes, true, 1 - 0.5 * 1},
        {Countries::id_Scotland, V98SAPTypes::TargetTER_V98_SAPTypes, false, 1 - 0.5 * 1},
        {Countries::id_Scotland, V98SAPTypes::Ratings_V98SAPTypes, false, 1 - 0.5 * 1},
        {Countries::id_England, V98SAPTypes::ActualDER_V98SAPTypes, false, 1 - 0.5 * 1},
    };
    for (const auto& row : rows) {
        TSAP_V98_Dwelling d(row.kind);
        FillTwoStoreyHouse(d);
        FillTwoStoreyHouseHeating(d);
        InstallTwoStoreyHouseHeatingRows();
        d.Country = row.country;
        d.LowEnergyLightingFraction = 1;
        d.RecalcV98(true, false, row.suppress);
        EXPECT_DOUBLE_EQ(d.C1, row.C1) << static_cast<int>(row.kind);
    }
}

TEST(Sap2005GainsAndSpaceHeating, RangeCookerAdjustment) {
    // A range cooker boiler: the adjustment only with a SEDBUK or database efficiency.
    const struct {
        SourceOfBoilerEffs source;
        double adjustment;
    } rows[] = {
        {SourceOfBoilerEffs::id_SourceOfBoilerEffsSEDBUK, 1 - 2.0 / 8},
        {SourceOfBoilerEffs::id_SourceOfBoilerEffsDefault, -1},
    };
    for (const auto& row : rows) {
        const auto house = MakeHeatedTwoStoreyHouse();
        gSapModel.GlobalHeatingSystemRows.HeatingSystemTable2009[0].SubGroupCode = 9;
        house->PrimeSubGroupName = QStringLiteral("Range cooker boilers (mains gas and LPG)");
        house->SourceOfBoilerEff = row.source;
        house->RangeCookerEmissionFactor = 2;
        house->RangeCookerHeatTransferToWater = 8;
        house->RecalcV98(false, false, false);
        EXPECT_DOUBLE_EQ(house->RangeCookerAdj, row.adjustment);
        EXPECT_DOUBLE_EQ(house->Box[81], row.adjustment <= -1
                                             ? house->SpaceHeatingRequirement
                                             : house->SpaceHeatingRequirement * row.adjustment);
    }
}

TEST(Sap2005GainsAndSpaceHeating, HotWaterOnlyCommunityDistributionLoss) {
    const struct {
        int system;
        double loss;
    } rows[] = {{0, 1.2}, {1, 1.1}, {2, 1.1}, {3, 1.05}, {4, 0}, {-1, 0}};
    for (const auto& row : rows) {
        const auto house = MakeHeatedTwoStoreyHouse();
        house->DHWOnlyComunityHeatDistSystem = row.system;
        house->RecalcV98(false, false, false);
        EXPECT_DOUBLE_EQ(house->DHWOnlyComunityHeatDistLoss, row.loss) << row.system;
    }
}

TEST(Sap2005SolarWaterHeating, TheCollectorChain) {
    // 3 m2, zero-loss efficiency 0.8, loss coefficient 4, south at 30 degrees, modest
    // overshading; a 75-litre dedicated solar volume in a 210-litre combined cylinder with a
    // thermostat; box 39 + box 40 = 2500 and a daily demand of 120 litres.
    TSAP_V98_Dwelling d(V98SAPTypes::ActualDER_V98SAPTypes);
    d.SolarPannelArea = 3;
    d.SolarZeroLossEff = 0.8;
    d.SolarCollectorHeatLossCoef = 4;
    d.SolarPannelPitch = SolarPannelPitchs::id_30SolarPannelPitch;
    d.SolarTankDirection = SolarTankDirections::id_SouthSolarTankDirection;
    d.SolarPannelsOvershading = 2;
    d.SolarTankVolume = 75;
    d.SeparateSolarCylinder = false;
    d.zCylinderStat = true;
    d.TankHeater = HotWaterHeatings::id_BoilerFeedz;
    d.Box[39] = 2000;
    d.Box[40] = 500;

    double box50 = -1;
    d.getSolarValuesV98(3, 210, box50, 120, false);
    const auto& H = d.HBoxes;
    EXPECT_DOUBLE_EQ(H[4], 5);
    EXPECT_DOUBLE_EQ(H[5], 1042);
    EXPECT_DOUBLE_EQ(H[6], 0.8);
    EXPECT_NEAR(H[7], 3 * 0.8 * 1042 * 0.8, 1e-9); // 2000.64
    EXPECT_NEAR(H[8], 2000.64 / 2500, 1e-12);      // 0.800256
    EXPECT_NEAR(H[9], 1 - std::exp(-1 / 0.800256), 1e-12);
    EXPECT_NEAR(H[9], 0.71338, 5e-6);
    EXPECT_NEAR(H[10], 0.87 - 0.034 * 5 + 0.0006 * 25, 1e-12); // 0.715
    EXPECT_DOUBLE_EQ(H[11], 75);
    EXPECT_DOUBLE_EQ(H[12], 210);
    EXPECT_DOUBLE_EQ(H[13], 75 + 0.3 * (210 - 75)); // 115.5
    EXPECT_DOUBLE_EQ(H[14], 120);
    EXPECT_DOUBLE_EQ(H[15], 115.5 / 120); // 0.9625
    EXPECT_NEAR(H[16], 1 + 0.2 * std::log(0.9625), 1e-12);
    EXPECT_NEAR(H[16], 0.99236, 5e-6);
    EXPECT_DOUBLE_EQ(H[17], H[7] * H[9] * H[10] * H[16]);
    EXPECT_NEAR(box50, 1012.66, 0.005);
    EXPECT_DOUBLE_EQ(box50, H[17]);
    for (int h = 18; h <= 20; ++h)
        EXPECT_DOUBLE_EQ(H[h], 0);

    // Without a cylinder thermostat on a boiler-fed cylinder, 0.9 of the utilisation.
    d.zCylinderStat = false;
    d.getSolarValuesV98(3, 210, box50, 120, false);
    EXPECT_NEAR(H[9], 0.9 * (1 - std::exp(-1 / 0.800256)), 1e-12);

    // A separate solar cylinder: H13 is its own volume.
    d.SeparateSolarCylinder = true;
    d.getSolarValuesV98(3, 500, box50, 120, false);
    EXPECT_DOUBLE_EQ(H[13], 75);

    // A small demand: H15 = 2 would give 1 + 0.2 ln 2 = 1.1386; H16 is capped at 1.
    d.getSolarValuesV98(3, 500, box50, 37.5, false);
    EXPECT_DOUBLE_EQ(H[15], 2);
    EXPECT_DOUBLE_EQ(H[16], 1);

    // No collector area: every box 0.
    d.getSolarValuesV98(0, 210, box50, 120, false);
    EXPECT_DOUBLE_EQ(box50, 0);
    for (int h = 1; h <= 20; ++h)
        EXPECT_DOUBLE_EQ(H[h], 0) << "H" << h;
}

TEST(Sap2005SolarWaterHeating, PerformanceFactorAndMissingInputs) {
    const struct {
        double lossCoefficient; // with a zero-loss efficiency of 1, H4
        bool sap981;
        double H10;
    } rows[] = {
        {25, true, 0.604 - 0.0087 * 25},               // 0.3865
        {25, false, 0.87 - 0.034 * 25 + 0.0006 * 625}, // 0.395
        {19, true, 0.87 - 0.034 * 19 + 0.0006 * 361},  // below 20 the quadratic
    };
    for (const auto& row : rows) {
        TSAP_V98_Dwelling d(V98SAPTypes::ActualDER_V98SAPTypes);
        d.SolarPannelArea = 2;
        d.SolarZeroLossEff = 1;
        d.SolarCollectorHeatLossCoef = row.lossCoefficient;
        double box50 = 0;
        d.getSolarValuesV98(2, 150, box50, 100, row.sap981);
        EXPECT_NEAR(d.HBoxes[10], row.H10, 1e-12);
    }

    // An undefined pitch, an overshading code outside 0 to 3 or a zero-loss efficiency of 0
    // each make the solar input 0.
    const auto collector = [](TSAP_V98_Dwelling& d) {
        d.SolarPannelArea = 3;
        d.SolarZeroLossEff = 0.8;
        d.SolarCollectorHeatLossCoef = 4;
        d.SolarPannelPitch = SolarPannelPitchs::id_45SolarPannelPitch;
        d.SolarTankDirection = SolarTankDirections::idEastWestSolarTankDirection;
        d.SolarPannelsOvershading = 3;
        d.Box[39] = 2500;
    };
    const struct {
        const char* what;
        void (*spoil)(TSAP_V98_Dwelling&);
    } spoilt[] = {
        {"pitch",
         [](TSAP_V98_Dwelling& d) {
             d.SolarPannelPitch = SolarPannelPitchs::id_UndefinedSolarPannelPitch;
         }},
        {"overshading", [](TSAP_V98_Dwelling& d) { d.SolarPannelsOvershading = 4; }},
        {"efficiency", [](TSAP_V98_Dwelling& d) { d.SolarZeroLossEff = 0; }},
    };
    TSAP_V98_Dwelling d(V98SAPTypes::ActualDER_V98SAPTypes);
    collector(d);
    double box50 = 0;
    d.getSolarValuesV98(3, 150, box50, 100, false);
    EXPECT_DOUBLE_EQ(d.HBoxes[5], 829);
    EXPECT_DOUBLE_EQ(d.HBoxes[6], 1.0);
    EXPECT_GT(box50, 0);
    for (const auto& s : spoilt) {
        collector(d);
        s.spoil(d);
        d.getSolarValuesV98(3, 150, box50, 100, false);
        EXPECT_DOUBLE_EQ(box50, 0) << s.what;
    }
}

TEST(Sap2005SummerOverheating, TheWorkedCase) {
    // 250 m3 at 4 air changes an hour, box 35 = 100 W/K and 2150 W of gains without openings,
    // region 1, thermal mass parameter 5.
    TSAP_V98_Dwelling d(V98SAPTypes::ActualDER_V98SAPTypes);
    d.DwellingVolume = 250;
    d.OverheatingEnterAirChangeValue = 4;
    d.Box[35] = 100;
    d.Box[55] = 2150;
    d.OverheatingBuildingRegionz = 1;
    d.OverheatingTMP = 5;
    RunSummerStep(d);
    EXPECT_DOUBLE_EQ(d.HvSummer, 330);
    EXPECT_DOUBLE_EQ(d.HeatLossEoefficientUnderSummerConditions, 430);
    EXPECT_DOUBLE_EQ(d.TotalGSummerSolar, 0);
    EXPECT_DOUBLE_EQ(d.TotalSummerGains, 2150); // box 55 alone without openings
    EXPECT_DOUBLE_EQ(d.SummerGainLossRation, 5.0);
    EXPECT_DOUBLE_EQ(d.TeSummer, 17.0);
    EXPECT_DOUBLE_EQ(d.DeltaTMass, 1.0);
    EXPECT_DOUBLE_EQ(d.Tthreshold, 17.0 + 5.0 + 1.0);

    // No summer heat loss: a ratio of 0.
    d.DwellingVolume = 0;
    d.Box[35] = 0;
    RunSummerStep(d);
    EXPECT_DOUBLE_EQ(d.SummerGainLossRation, 0);
}

TEST(Sap2005SummerOverheating, RegionAndThermalMass) {
    const struct {
        int region;
        double tmp;
        int regionAfter; // the region of the run
        double TeSummer, DeltaTMass;
    } rows[] = {
        {8, 12, 8, 11.0, 0},   // heavy mass adds nothing
        {1, 0, 1, 17.0, 2.0},  // no mass
        {4, 10, 4, 14.0, 0},   // exactly 10
        {9, 5, 0, 15.5, 1.0},  // outside the table: region 0 in this run
        {-1, 5, 0, 15.5, 1.0}, // a new dwelling's undefined region
    };
    for (const auto& row : rows) {
        TSAP_V98_Dwelling d(V98SAPTypes::ActualDER_V98SAPTypes);
        d.TeSummer = 99; // what an earlier run left
        d.OverheatingBuildingRegionz = row.region;
        d.OverheatingTMP = row.tmp;
        RunSummerStep(d);
        EXPECT_EQ(d.OverheatingBuildingRegionzToUseInCalculation, row.regionAfter) << row.region;
        EXPECT_EQ(d.OverheatingBuildingRegionz, row.region); // the entry stays
        EXPECT_DOUBLE_EQ(d.TeSummer, row.TeSummer) << row.region;
        EXPECT_DOUBLE_EQ(d.DeltaTMass, row.DeltaTMass) << row.tmp;
    }
}

TEST(Sap2005SummerOverheating, OpeningsOfTheHouse) {
    // The summer gains are the openings' own, each with its element's curtain-wall flag.
    const auto house = MakeHeatedTwoStoreyHouse();
    house->RecalcV98(false, false, false);
    const auto summerGains = [&] {
        double sum = 0;
        for (int e = 0; e < house->ElementCollection->count(); ++e) {
            const TElement& element = *house->ElementCollection->object(e);
            for (int i = 0; element.GlassCollection && i < element.GlassCollection->count(); ++i)
                sum += element.GlassCollection->object(i)->v98()->getGSummerSolar(
                    false, false, element.CurtainWall, house->V98SAPType, 7, 0,
                    house->BuildingFaces, 980, nullptr, house->Country);
        }
        return sum;
    };
    const double ordinary = summerGains();
    EXPECT_GT(ordinary, 0);
    EXPECT_DOUBLE_EQ(house->TotalGSummerSolar, ordinary);
    EXPECT_DOUBLE_EQ(house->TotalSummerGains, ordinary + house->Box[55]);

    for (int e = 0; e < house->ElementCollection->count(); ++e)
        if (house->ElementCollection->object(e)->Description == QLatin1String("Front wall"))
            house->ElementCollection->object(e)->CurtainWall = true;
    RunSummerStep(*house);
    const double inCurtainWall = summerGains();
    EXPECT_NE(inCurtainWall, ordinary);
    EXPECT_DOUBLE_EQ(house->TotalGSummerSolar, inCurtainWall);
}

TEST(Sap2005FixedWorksheetTerms, SameForEveryDwelling) {
    // SAP 2005 Table 12: electricity displaced from the grid, 0.568 kg CO2/kWh and primary
    // energy factor 2.8.
    for (V98SAPTypes kind :
         {V98SAPTypes::ActualDER_V98SAPTypes, V98SAPTypes::Ratings_V98SAPTypes}) {
        TSAP_V98_Dwelling d(kind);
        d.SAP_981 = kind == V98SAPTypes::Ratings_V98SAPTypes;
        EXPECT_DOUBLE_EQ(d.getExtraEnergyForBox96(), 0);
        EXPECT_DOUBLE_EQ(d.getExtraEnergyPriceForBox96(), 0);
        EXPECT_DOUBLE_EQ(d.getDisplacedElectricityEmissionFactor(), 0.568);
        EXPECT_DOUBLE_EQ(d.getDisplacedElectricityPrimaryFactor(), 2.8);
    }
}
