// Water heating of the SAP 2009/2012 worksheet, boxes (42) to (65), on variants of the shared SAP
// 2012 test dwelling.

#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/products/HeatPumpRecord.h"
#include "sapmodel/products/HeatRecoveryRecords.h"
#include "tests/sap2012/support/Sap2012TestDwelling.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

// Checks the water heating boxes by filling the shared semi-detached dwelling, changing a few
// inputs, running the whole worksheet and comparing the results with formulas written out in the
// tests. Inputs must be set before the run, because the boxes only change when it is repeated.
// Many expected values are built from earlier boxes of the same run, such as (62) from (45), (46),
// (57) and (59), so those checks prove how boxes combine rather than their absolute size. The
// demand behind them, (43) to (45), is checked from first principles in the first two tests.
TEST(Sap2012WaterHeating, OccupancyAndDailyHotWaterUseByFloorArea) {
    struct Row {
        double storeyArea; // m2 of each of the house's two storeys
        double occupancy;
    };
    // Holds only above 13.9 m2, where it starts from exactly 1. Below that the squared term grows
    // again: for 10 m2 in all it would give about 1.004, so the row of two 5 m2 storeys shows that
    // the worksheet stops at one occupant instead of using the formula.
    const auto occupants = [](double tfa) {
        const double over = tfa - 13.9;
        return 1 + 1.76 * (1 - std::exp(-0.000349 * over * over)) + 0.0013 * over;
    };
    const Row rows[] = {
        {6.95, 1}, // 13.9 m2 in all: one occupant
        {5, 1},
        {SemiDetachedHouse2012::StoreyArea, occupants(2 * SemiDetachedHouse2012::StoreyArea)},
    };
    for (const Row& row : rows) {
        auto d = MakeSemiDetachedHouse2012();
        // Switched off so that box (43) is the full 25 N + 36, which is 61 litres a day for one
        // occupant. With it on, the 0.95 share tested further down would apply.
        d->SetAB(BoolValue::LowWaterUse, false);
        // Slots 2 and 5 hold the areas of the two storeys. Both must be replaced, since the
        // occupancy follows from their total.
        d->zFloorAreaV98[2] = row.storeyArea;
        d->zFloorAreaV98[5] = row.storeyArea;
        d->RecalcV99(true, false, false, false, false, false, 0);
        EXPECT_DOUBLE_EQ(d->AssumedOccupancy, row.occupancy) << row.storeyArea;
        EXPECT_DOUBLE_EQ(d->Box[42], row.occupancy) << row.storeyArea;
        EXPECT_DOUBLE_EQ(d->Box[43], 25 * row.occupancy + 36) << row.storeyArea;
    }
}

namespace {

// Must be called again after every change of input. References already taken to the dwelling's
// boxes then show the new figures.
void Recalc(TSAP_V99_Dwelling& d) {
    d.RecalcV99(true, false, false, false, false, false, 0);
}

constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
// The factors add up to 12, so the monthly figures of box (44) average out at the daily use of box
// (43).
constexpr std::array<double, 12> kUseFactors = {1.10, 1.06, 1.02, 0.98, 0.94, 0.90,
                                                0.90, 0.94, 0.98, 1.02, 1.06, 1.10};
// Temperature rise of the hot water in kelvin, January first.
constexpr std::array<double, 12> kRise = {41.2, 41.4, 40.1, 37.6, 36.4, 33.9,
                                          30.4, 33.4, 33.5, 36.3, 39.4, 39.9};
// Monthly multipliers for the primary circuit loss when solar heating shares the cylinder; the
// solar test applies them to box (59).
constexpr std::array<double, 12> kTableH5 = {1.0,  1.0,  0.94, 0.70, 0.45, 0.44,
                                             0.44, 0.48, 0.76, 0.94, 1.0,  1.0};

double Sum(const MonthlyBox& Months) {
    // The start value must be 0.0: an integer 0 would make the running total an int and cut off
    // the decimals at every step.
    return std::accumulate(Months.begin(), Months.end(), 0.0);
}

} // namespace

TEST(Sap2012WaterHeating, DemandByCountryAndVersion) {
    struct Row {
        Countries country;
        int version;
        double share; // of 25 N + 36
        // Heat capacity of water in kJ per litre and kelvin; 9.90 uses 4.19 and the later versions
        // 4.18.
        double k;
    };
    const Row rows[] = {
        {Countries::id_England, 992, 0.95, 4.18},
        {Countries::id_Wales, 991, 0.95, 4.18},
        {Countries::id_England, 990, 0.95, 4.19},
        {Countries::id_Scotland, 992, 1, 4.18}, // never the low-water-use share
    };
    for (const Row& row : rows) {
        auto d = MakeSemiDetachedHouse2012();
        d->Country = row.country;
        d->SetSAPVersion(row.version);
        Recalc(*d);
        // Built on the occupancy the run worked out, which the test above checks by itself.
        const double Vd = (25 * d->AssumedOccupancy + 36) * row.share;
        EXPECT_NEAR(d->Box[43], Vd, 1e-9) << static_cast<int>(row.country) << row.version;
        for (std::size_t i = 0; i < 12; ++i) {
            EXPECT_NEAR(d->Monthly.Box44[i], Vd * kUseFactors[i], 1e-9);
            // Dividing by 3600 turns kJ into kWh. For 100 litres a day, January at 4.18 gives 4.18
            // * 110 * 31 * 41.2 / 3600, about 163 kWh.
            EXPECT_NEAR(d->Monthly.Box45[i],
                        row.k * Vd * kUseFactors[i] * kDays[i] * kRise[i] / 3600, 1e-9);
            EXPECT_NEAR(d->Monthly.Box46[i], 0.15 * d->Monthly.Box45[i], 1e-12);
        }
        EXPECT_NEAR(d->Box[44], Sum(d->Monthly.Box44), 1e-9);
        EXPECT_NEAR(d->Box[45], Sum(d->Monthly.Box45), 1e-9);
    }
}

TEST(Sap2012WaterHeating, CylinderOfTheSharedHouseMonthByMonth) {
    auto d = MakeSemiDetachedHouse2012();
    Recalc(*d);
    // References, not copies: after each later run in this test, box and m read that run's
    // results.
    const auto& box = d->Box;
    const auto& m = d->Monthly;
    // 150 litres of 50 mm factory foam, thermostat, boiler fed, insulated primary pipework.
    EXPECT_DOUBLE_EQ(box[47], 150);
    // Thickness in mm; 50 mm gives about 0.0152 kWh per litre and day.
    EXPECT_NEAR(box[51], 0.005 + 0.55 / (50 + 4), 1e-12);
    EXPECT_NEAR(box[52], std::cbrt(120.0 / 150), 1e-12);
    // Only the sign of the temperature factor is checked. The next check takes its value from the
    // run, so a wrong but positive factor would pass both.
    EXPECT_GT(box[53], 0);
    EXPECT_NEAR(box[54], 150 * box[51] * box[52] * box[53], 1e-12);
    EXPECT_DOUBLE_EQ(box[55], box[54]);
    // The annual figure is not the sum of the months here: the monthly formula below gives 0.7504
    // kWh a day, about 274 kWh a year.
    EXPECT_DOUBLE_EQ(box[58], 360);
    for (std::size_t i = 0; i < 12; ++i) {
        const int month = static_cast<int>(i) + 1;
        EXPECT_NEAR(m.Box56[i], kDays[i] * box[55], 1e-12);
        // The two are equal because no part of this cylinder is set aside for solar heating.
        EXPECT_DOUBLE_EQ(m.Box57[i], m.Box56[i]);
        // Fully insulated pipework (p = 1), separately timed: 3 hours all year.
        EXPECT_NEAR(m.Box59[i], kDays[i] * 14 * (0.0091 * 3 + 0.0263), 1e-12) << month;
        EXPECT_DOUBLE_EQ(m.Box61[i], 0);
        // Only 85 % of the energy content (45) counts towards the requirement, while the losses
        // count in full. With no solar or heat recovery saving, the output (64) equals it.
        const double required = 0.85 * m.Box45[i] + m.Box46[i] + m.Box57[i] + m.Box59[i];
        EXPECT_NEAR(m.Box62[i], required, 1e-9);
        EXPECT_NEAR(m.Box64[i], required, 1e-9);
        // A quarter of the heat in the water itself becomes a gain, but 80 % of the losses from
        // distribution, store and primary circuit.
        EXPECT_NEAR(m.Box65[i],
                    0.25 * 0.85 * m.Box45[i] + 0.8 * (m.Box46[i] + m.Box57[i] + m.Box59[i]), 1e-9);
    }
    EXPECT_DOUBLE_EQ(d->CylinderSizeUsedForLoss, 150);
    EXPECT_FALSE(d->UseTableH5);

    // Outside the heated space the store loss is no gain.
    d->CylinderInHeatedSpace = false;
    Recalc(*d);
    EXPECT_NEAR(d->Monthly.Box65[0], 0.25 * 0.85 * m.Box45[0] + 0.8 * (m.Box46[0] + m.Box59[0]),
                1e-9);

    // A declared loss factor.
    d->ManuDeclaredHotWaterTankLossFactorUserEntered = 1.4;
    Recalc(*d);
    EXPECT_DOUBLE_EQ(box[48], 1.4);
    EXPECT_NEAR(box[50], 1.4 * box[49], 1e-12);
    EXPECT_DOUBLE_EQ(box[51], 0);
    EXPECT_DOUBLE_EQ(box[55], box[50]);
}

TEST(Sap2012WaterHeating, PrimaryLossByPipeworkTimingAndVersion) {
    struct Row {
        int version;
        int pipework; // integer value 54
        bool cylinderStat, separateTimer;
        double january, june;
    };
    // p is the insulated share of the pipework and h the hours of circulation a day. With p = 0.1
    // and h = 5 the loss is 14 * (0.02296 * 5 + 0.0263), about 1.98 kWh a day or 61 kWh in
    // January.
    const auto sap2012 = [](int days, double p, double h) {
        return days * 14 * ((0.0091 * p + 0.0245 * (1 - p)) * h + 0.0263);
    };
    // Codes 0, 2 and 3 stand for p = 0, 0.1 and 0.3. Winter hours are 3 with thermostat and
    // separate timing, 5 with the thermostat alone and 11 without a thermostat, even if separately
    // timed; June is 3 in each 9.92 row. The 9.90 and 9.91 rows instead spread an annual figure by
    // days, so 360 kWh gives about 30.6 in January.
    const Row rows[] = {
        {992, 0, true, true, 31 * 14 * (0.0245 * 3 + 0.0263), sap2012(30, 0, 3)},
        {992, 2, true, false, sap2012(31, 0.1, 5), sap2012(30, 0.1, 3)},
        {992, 3, false, true, sap2012(31, 0.3, 11), sap2012(30, 0.3, 3)},
        {991, 1, true, true, 360.0 / 365 * 31, 360.0 / 365 * 30},
        {990, 1, false, true, 610.0 / 365 * 31, 610.0 / 365 * 30},
    };
    for (const Row& row : rows) {
        auto d = MakeSemiDetachedHouse2012();
        d->SetSAPVersion(row.version);
        d->SetAI(IntValue::PrimaryPipeworkInsulation, row.pipework);
        d->zCylinderStat = row.cylinderStat;
        d->SeperateTimerForDHW = row.separateTimer;
        Recalc(*d);
        EXPECT_NEAR(d->Monthly.Box59[0], row.january, 1e-12) << row.version << row.pipework;
        EXPECT_NEAR(d->Monthly.Box59[5], row.june, 1e-12) << row.version << row.pipework;
    }
}

TEST(Sap2012WaterHeating, PointOfUseHeatersHaveNoStoreOrDistributionLoss) {
    auto d = MakeSemiDetachedHouse2012();
    d->HotWaterSource = HotWaterSources::id_HotWaterInstantAtPointOfUse;
    d->TankVolumeRealUserEntered = 150; // entered, but not a store
    Recalc(*d);
    // Covers the declared-loss route as well as the calculated one, so the entered 150 litres must
    // not reach any store box.
    for (int b = 47; b <= 55; ++b)
        EXPECT_DOUBLE_EQ(d->Box[b], 0) << b;
    for (std::size_t i = 0; i < 12; ++i) {
        EXPECT_DOUBLE_EQ(d->Monthly.Box46[i], 0);
        EXPECT_DOUBLE_EQ(d->Monthly.Box56[i], 0);
        EXPECT_DOUBLE_EQ(d->Monthly.Box59[i], 0);
        // With (46), (56) and (59) at zero, the requirement is just the 85 % of the energy
        // content.
        EXPECT_NEAR(d->Monthly.Box62[i], 0.85 * d->Monthly.Box45[i], 1e-9);
    }
    // The boiler-fed cylinder heater still entered gives no primary circuit.
    EXPECT_EQ(d->TankHeater, HotWaterHeatings::id_BoilerFeedz);
    EXPECT_DOUBLE_EQ(d->Box[58], 0);
}

TEST(Sap2012WaterHeating, CommunityHeatingWithoutCylinderAssumesOne) {
    auto d = MakeSemiDetachedHouse2012();
    d->PrimeHeatingGroup = HeatingSystemGroups::id_zCommunityHeatingscheme;
    d->HotWaterSource = HotWaterSources::id_HotWaterCommunityHeating;
    d->ComunityHeatHotWaterCylInHousez = false;
    // The 25 mm and the unheated location contradict the assumed cylinder on purpose, so the
    // checks can tell whether the run used the entered values or its own.
    d->HotWaterTankInsulationThickness = 25;
    d->CylinderInHeatedSpace = false;
    Recalc(*d);
    EXPECT_TRUE(d->CommunityAssumedCylinder);
    EXPECT_DOUBLE_EQ(d->TankVolumeRealToUseInCalculation, 110);
    EXPECT_DOUBLE_EQ(d->HotWaterTankInsulationThicknessToUseInCalculation, 50);
    EXPECT_EQ(d->HotWaterTankInsulationTypeToUseInCalculation, Jackets::id_Foam);
    // What the assessor entered stays.
    EXPECT_DOUBLE_EQ(d->HotWaterTankInsulationThickness, 25);
    EXPECT_FALSE(d->CylinderInHeatedSpace);
    EXPECT_DOUBLE_EQ(d->Box[47], 110);
    // An exact match with the rounded figure: the formula for 50 mm, 0.005 + 0.55 / 54, gives
    // 0.015185 and would fail here.
    EXPECT_DOUBLE_EQ(d->Box[51], 0.0152);
    EXPECT_NEAR(d->Box[52], std::cbrt(120.0 / 110), 1e-12);
    EXPECT_DOUBLE_EQ(d->Box[58], 360);
    // Community heating: fully insulated pipes, 3 hours; the assumed store's loss is a gain.
    EXPECT_NEAR(d->Monthly.Box59[0], 31 * 14 * (0.0091 * 3 + 0.0263), 1e-12);
    const auto& m = d->Monthly;
    EXPECT_NEAR(m.Box65[0], 0.25 * 0.85 * m.Box45[0] + 0.8 * (m.Box46[0] + m.Box57[0] + m.Box59[0]),
                1e-9);

    // An immersion in the dwelling's own cylinder is not the community's.
    auto immersion = MakeSemiDetachedHouse2012();
    immersion->PrimeHeatingGroup = HeatingSystemGroups::id_zCommunityHeatingscheme;
    immersion->HotWaterSource = HotWaterSources::id_HotWaterCommunityHeating;
    immersion->TankHeater = HotWaterHeatings::id_SingleElecImmersion;
    Recalc(*immersion);
    EXPECT_FALSE(immersion->CommunityAssumedCylinder);
    // The dwelling's own 150 litres stay in use instead of the assumed 110.
    EXPECT_DOUBLE_EQ(immersion->Box[47], 150);
}

TEST(Sap2012WaterHeating, SummerImmersionTakesJuneToSeptember) {
    auto d = MakeSemiDetachedHouse2012();
    d->SummerImmersionHeater = true;
    Recalc(*d);
    const auto& m = d->Monthly;
    for (int month = 1; month <= 12; ++month) {
        const auto i = static_cast<std::size_t>(month - 1);
        const bool summer = month >= 6 && month <= 9;
        if (summer) {
            EXPECT_DOUBLE_EQ(m.Box64[i], 0) << month;
            EXPECT_DOUBLE_EQ(m.Box59[i], 0) << month;
            // The requirement (62) is still worked out in summer, but without a primary loss. The
            // whole of it moves from (64) to the immersion's own box, so each month's output sits
            // in exactly one of the two.
            EXPECT_NEAR(m.Box64SummerImmersion[i], m.Box62[i], 1e-9) << month;
            EXPECT_DOUBLE_EQ(m.Box217SummerImmersion[i], 100) << month;
        } else {
            EXPECT_GT(m.Box59[i], 0) << month;
            EXPECT_NEAR(m.Box64[i], m.Box62[i], 1e-9) << month;
            EXPECT_DOUBLE_EQ(m.Box64SummerImmersion[i], 0) << month;
            EXPECT_DOUBLE_EQ(m.Box217SummerImmersion[i], 0) << month;
        }
    }
}

TEST(Sap2012WaterHeating, SolarCollectorOnACombinedCylinder) {
    auto d = MakeSemiDetachedHouse2012();
    d->SolarPannelArea = 3;
    d->SolarZeroLossEff = 0.8;
    d->SolarCollectorHeatLossCoef = 3.5;
    d->SolarCollectorType = SolarCollectorTypes::id_FlatPannelSolarCollectorType;
    d->SolarPannelPitch = SolarPannelPitchs::id_30SolarPannelPitch;
    d->SolarTankDirection = SolarTankDirections::id_SouthSolarTankDirection;
    d->SolarPannelsOvershading = 3;
    // 50 of the cylinder's 150 litres serve the solar collector. That leaves 100 as the size used
    // for the loss and makes (57) two thirds of (56).
    d->SolarTankVolume = 50;
    d->SeparateSolarCylinder = false;
    Recalc(*d);
    const auto& m = d->Monthly;
    EXPECT_DOUBLE_EQ(d->HBoxes[11], 50);
    // The daily hot water demand is box (43) unrounded (98.3 litres here, not 98).
    EXPECT_DOUBLE_EQ(d->HBoxes[14], d->Box[43]);
    // Guards the check above: if the demand happened to be a whole number, a rounded value would
    // pass it too.
    EXPECT_NE(d->HBoxes[14], std::nearbyint(d->Box[43]));
    // Solar savings are kept as negative numbers, both for the year and by month, so they are
    // added to the requirement rather than subtracted.
    EXPECT_LT(d->HBoxes[17], 0);
    EXPECT_NEAR(Sum(m.Box63), d->HBoxes[17], 1e-9);
    EXPECT_DOUBLE_EQ(d->CylinderSizeUsedForLoss, 100);
    EXPECT_TRUE(d->UseTableH5);
    for (std::size_t i = 0; i < 12; ++i) {
        EXPECT_NEAR(m.Box57[i], m.Box56[i] * (150 - 50) / 150, 1e-12);
        // In June this is 30 * 0.7504 * 0.44, about 9.9 kWh instead of 22.5.
        EXPECT_NEAR(m.Box59[i], kDays[i] * 14 * (0.0091 * 3 + 0.0263) * kTableH5[i], 1e-12);
        // The output stops at zero: a requirement of 100 kWh with a saving of -120 gives 0, not
        // -20.
        EXPECT_NEAR(m.Box64[i], std::max(0.0, m.Box62[i] + m.Box63[i]), 1e-9);
    }
}

TEST(Sap2012WaterHeating, FabricEnergyEfficiencyLeavesWaterHeatingOut) {
    // With a summer immersion the fabric worksheet keeps the store's boxes, but no loss of the
    // primary circuit either way: neither its months (59) nor its annual figure (58).
    for (const bool immersion : {false, true}) {
        SCOPED_TRACE(immersion ? "summer immersion" : "no summer immersion");
        // Constructed directly because the worksheet type is given to the constructor; the shared
        // inputs are filled in afterwards.
        TSAP_V99_Dwelling d(V98SAPTypes::zFabricEnergyEfficiency_V98SAPTypes);
        FillSemiDetachedHouse2012(d);
        d.SummerImmersionHeater = immersion;
        Recalc(d);
        for (std::size_t i = 0; i < 12; ++i) {
            EXPECT_GT(d.Monthly.Box45[i], 0);
            EXPECT_DOUBLE_EQ(d.Monthly.Box59[i], 0);
            EXPECT_DOUBLE_EQ(d.Monthly.Box62[i], 0);
            EXPECT_DOUBLE_EQ(d.Monthly.Box64[i], 0);
            // The demand (45) is still needed for this gain. No loss contributes to it, even when
            // the immersion keeps the store's boxes.
            EXPECT_NEAR(d.Monthly.Box65[i], 0.25 * 0.85 * d.Monthly.Box45[i], 1e-9);
        }
        EXPECT_DOUBLE_EQ(d.Box[58], 0);
        if (!immersion) {
            EXPECT_DOUBLE_EQ(d.Box[55], 0);
        }
    }
}

TEST(Sap2012WaterHeating, CombiBoilerLossAndNoStore) {
    auto d = MakeSemiDetachedHouse2012();
    d->HotWaterSource = HotWaterSources::id_HotWaterCombiBoiler;
    d->PrimeTypeName = QStringLiteral("Condensing combi with automatic ignition");
    d->CombiBoilerType = CombiBoilerTypes::id_CombiBoilerTypeInstantCombi;
    d->TankVolumeRealUserEntered = 0;
    d->SEDBUKKeepHot = SEDBUKKeepHots::id_KeepHotNone;
    Recalc(*d);
    const auto& m = d->Monthly;
    EXPECT_DOUBLE_EQ(d->Box[55], 0);
    EXPECT_DOUBLE_EQ(d->Box[58], 0);
    for (std::size_t i = 0; i < 12; ++i) {
        EXPECT_GT(m.Box61[i], 0);
        EXPECT_DOUBLE_EQ(m.Box59[i], 0);
        EXPECT_NEAR(m.Box62[i], 0.85 * m.Box45[i] + m.Box46[i] + m.Box61[i], 1e-9);
        // The combi loss belongs to the quarter share together with the water's own heat, unlike
        // store and primary losses, which count at 80 %.
        EXPECT_NEAR(m.Box65[i], 0.25 * (0.85 * m.Box45[i] + m.Box61[i]) + 0.8 * m.Box46[i], 1e-9);
    }
}

TEST(Sap2012WaterHeating, IntegralVesselHasNoPrimaryLossBefore992) {
    for (int version : {990, 991}) {
        auto d = MakeSemiDetachedHouse2012();
        d->SetSAPVersion(version);
        d->PrimeSubGroupName = QStringLiteral("Heat pumps");
        d->PrimeTypeName = QStringLiteral("Electric Air source heat pump in other cases");
        d->PrimeFuelName = QStringLiteral("Standard tariff");
        d->SourceOfBoilerEff = SourceOfBoilerEffs::id_FromDatabaseSourceOfBoilerEffs;
        d->HotWaterSource = HotWaterSources::id_HotWaterFromMicroCHPOrDBHeatPump;
        d->HeatPump2009 = std::make_unique<THeatPump2009>();
        // The vessel's 180 litres differ from the 150 entered for the shared house, so box (47)
        // shows which of the two the run took.
        d->HeatPump2009->HWVessel = 1;
        d->HeatPump2009->VesselVolume = 180;
        d->HeatPump2009->VesselHeatLoss = 1.2;
        Recalc(*d);
        EXPECT_TRUE(d->IntegralVessel);
        EXPECT_DOUBLE_EQ(d->Box[47], 180) << version;
        for (std::size_t i = 0; i < 12; ++i)
            EXPECT_DOUBLE_EQ(d->Monthly.Box59[i], 0) << version;
    }
}

TEST(Sap2012WaterHeating, WasteWaterHeatRecoveryReducesTheOutput) {
    auto d = MakeSemiDetachedHouse2012();
    d->SetAB(BoolValue::WWHRSPresent, true);
    d->WWHRSystem1->WWHRInstantaneousOrStorage = 1;
    d->WWHRSystem1->MixerShowerEfficiency = 60;
    d->WWHRSystem1->MixerShowerUtilisationFactor = 0.98;
    d->WWHRSystem1->WWHRWasteWaterFraction = 0.9;
    d->SetAI(IntValue::WWHRSRoomsWithBathOrShower, 1);
    d->SetAI(IntValue::WWHRSSystem1ShowersWithoutBath, 1);
    Recalc(*d);
    const auto& m = d->Monthly;
    for (std::size_t i = 0; i < 12; ++i) {
        EXPECT_LT(m.BoxG10[i], 0);
        // The saving in (G10) is negative and is added like the solar one. No lower limit of zero
        // is needed at this house's figures.
        EXPECT_NEAR(m.Box64[i], m.Box62[i] + m.Box63[i] + m.BoxG10[i], 1e-9);
    }
    // Without the switch the systems' saving stays out of the output.
    d->SetAB(BoolValue::WWHRSPresent, false);
    Recalc(*d);
    EXPECT_DOUBLE_EQ(d->Monthly.BoxG10[0], 0);
    EXPECT_NEAR(d->Monthly.Box64[0], d->Monthly.Box62[0], 1e-9);
}

// The photovoltaic module of a flue gas heat recovery device heats the cylinder: its (63)m is in
// the output (64)m beside the device's saving, at SAP 2009 and SAP 2012.
TEST(Sap2012WaterHeating, FlueGasHeatRecoveryModuleReducesTheOutput) {
    for (const int version : {990, 992}) {
        SCOPED_TRACE(version);
        auto d = MakeSemiDetachedHouse2012();
        d->SetSAPVersion(version);
        d->SetAB(BoolValue::FGHRSPresent, true);
        d->FGHRSystem = std::make_unique<TFGHR>();
        // The dwelling owns the record; R stays valid as long as d keeps it.
        TFGHR& R = *d->FGHRSystem;
        R.Index = 1;
        R.HeatStore = 0;
        R.NumberOfEquations = 1;
        R.Coefficients = {0, 0, 9, 0.2, -30, 4, 0.1, -10};
        R.PhotovoltaicModule = 1;
        R.CableLoss = 0.05;
        d->SetAR(RealValue::FGHRSPVPeakPower, 0.25);
        d->SetAI(IntValue::FGHRSPVPitch, 3);
        d->SetAI(IntValue::FGHRSPVDirection, 2);
        d->SetAI(IntValue::FGHRSPVOvershading, 2);
        Recalc(*d);
        const auto& m = d->Monthly;
        // Only the year's total must be a saving; single months are not checked for their sign.
        EXPECT_LT(Sum(m.Box63FGHRS), 0);
        for (std::size_t i = 0; i < 12; ++i)
            EXPECT_NEAR(m.Box64[i],
                        std::max(0.0, m.Box62[i] + m.Box63[i] + m.Box63FGHRS[i] + m.BoxG6[i]), 1e-9)
                << i;
    }
}
