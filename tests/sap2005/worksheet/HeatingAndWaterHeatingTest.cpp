#include "sap2005/TSAP_V98_Dwelling.h"

#include "core/Common.h"
#include "core/CoreGlobals.h"
#include "sap2005/worksheet/Sap2005Worksheet.h"
#include "sapmodel/SapModelGlobals.h"
#include "sapmodel/formulas/ClimateFormulas.h"
#include "sapmodel/products/Boiler2005Record.h"
#include "tests/sap2005/Sap2005TestDwelling.h"
#include "tests/support/ScriptedUserInteraction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using namespace TwoStoreyHouse;
using Source = HotWaterSources;

const QString kControlsMessage = QStringLiteral("Error finding heating controls.");
const QString kSystemMessage = QStringLiteral("Error finding heating system.");

// The assumed occupancy of the house's 90 m2.
double HouseOccupancy() {
    const double A = 2 * StoreyArea;
    return 0.035 * A - 0.000038 * A * A;
}

// The row of the house's boiler in the installed table, to change a figure for one test.
HeatingSystemRecord& BoilerRow() {
    return gSapModel.GlobalHeatingSystemRows.HeatingSystemTable2009[0];
}

// A micro-CHP product whose columns A to D have the plant size ratios Ratios; every other
// figure of a column is its ratio times a factor of its own, so that a value shows its column.
std::unique_ptr<TBoiler2005> MicroChp(double PowerTop, std::array<double, 4> Ratios,
                                      std::array<int, 4> Days) {
    auto chp = std::make_unique<TBoiler2005>();
    chp->CogenPackagePowerTop = PowerTop;
    auto& columns = chp->CogenColumns.fill();
    for (std::size_t i = 0; i < 4; ++i) {
        auto& c = columns[i];
        const double r = Ratios[i];
        c.CogenPlantSizeRatio = r;
        c.CogenAnnualHeatGeneratedForSpaceHeating = 1000 * r;
        c.CogenAnnualHeatGeneratedForDHW = 100 * r;
        c.CogenAuxHeatRequired = 10 * r;
        c.CogenHeatingSeasonThermalEff = 80 + r;
        c.CogenSummerSeasonThermalEff = 70 + r;
        c.CogenHeatingSeasonElecConsumed = 2 * r;
        c.CogenSummerSeasonElecConsumed = 3 * r;
        c.CogenDaysOfExcessHeating16_9hrs = Days[i];
        c.CogenDaysOfExcessHeating24_9hrs = 2 * Days[i];
        c.CogenDaysOfExcessHeating24_16hrs = 3 * Days[i];
    }
    return chp;
}

} // namespace

TEST(Sap2005HeatingAndWaterHeating, TheHeatedHouse) {
    const auto house = MakeHeatedTwoStoreyHouse();
    house->RecalcV98(false, false, false);
    const auto& box = house->Box;
    EXPECT_TRUE(TestUser().messages().empty());
    EXPECT_TRUE(house->HasSAPRating());

    // Controls and systems: the SEDBUK value replaces the table's efficiency; radiators keep a
    // boiler's responsiveness 1 and heating type 1; nothing adjusts a condensing boiler with a
    // cylinder thermostat, interlock and radiators.
    EXPECT_EQ(house->PrimeControl, MainControlType);
    EXPECT_DOUBLE_EQ(house->PrimeControlTemp, MainControlTempAdj);
    EXPECT_EQ(house->PrimeControlXMLCode, MainControlsSapCode);
    EXPECT_EQ(house->SecondControl, SecondControlType);
    EXPECT_EQ(house->SecondControlXMLCode, SecondControlsSapCode);
    EXPECT_EQ(house->GlobalPrimHeatingControl.ControlsName, QLatin1String(MainControls));
    EXPECT_EQ(house->GlobalPrimeHeatingSystem.SystemCode, MainSapCode);
    EXPECT_DOUBLE_EQ(house->GlobalPrimeHeatingSystem.SpaceEfficiency, DeclaredSEDBUK);
    EXPECT_EQ(house->GlobalSecondSystem.SystemCode, SecondSapCode);
    EXPECT_DOUBLE_EQ(house->GlobalSecondSystem.SpaceEfficiency, SecondTableEfficiency);
    EXPECT_EQ(house->PrimTable4HeatingType, 1);
    EXPECT_DOUBLE_EQ(house->PrimeResponc, 1);
    EXPECT_EQ(house->PrimeNumberOfPumps, 1);
    EXPECT_TRUE(house->PrimeFanAssisted);
    EXPECT_EQ(house->SecondTable4HeatingType, SecondHeatingType);
    EXPECT_FALSE(house->SecondFanAssisted);
    EXPECT_DOUBLE_EQ(house->PrimSpaceEffPercentAdj, 100);
    EXPECT_DOUBLE_EQ(house->SecondSpaceEffPercentAdj, 100);
    EXPECT_DOUBLE_EQ(house->SpaceHeatingUnadjustedEfficiency, DeclaredSEDBUK);
    EXPECT_DOUBLE_EQ(house->PrimeWaterEff, DeclaredSEDBUK);
    EXPECT_FALSE(house->ChecklistPrimeControlsFail);

    // Water heating.
    const double N = HouseOccupancy();
    const double dailyUse = 25 * N + 38;
    EXPECT_DOUBLE_EQ(box[39], (61 * N + 92) * 0.85 * 8.76);
    EXPECT_DOUBLE_EQ(box[40], (61 * N + 92) * 0.15 * 8.76);
    EXPECT_DOUBLE_EQ(box[41], 0);
    EXPECT_DOUBLE_EQ(box[42], 0);
    EXPECT_DOUBLE_EQ(box[144], 0);
    EXPECT_DOUBLE_EQ(box[43], CylinderVolume);
    EXPECT_DOUBLE_EQ(box[44], 0.005 + 0.55 / (CylinderFoamThickness + 4)); // factory foam
    EXPECT_DOUBLE_EQ(box[128], std::cbrt(120 / CylinderVolume));
    const double temperatureFactor = 0.6 * 0.9; // cylinder thermostat, separately timed
    EXPECT_DOUBLE_EQ(box[129], temperatureFactor);
    EXPECT_NEAR(box[45], CylinderVolume * box[44] * box[128] * temperatureFactor * 365, 1e-9);
    EXPECT_DOUBLE_EQ(box[46], box[45]);
    EXPECT_DOUBLE_EQ(box[47], box[46]); // no solar store
    EXPECT_DOUBLE_EQ(box[48], 360);     // insulated primary with a cylinder thermostat
    EXPECT_DOUBLE_EQ(box[49], 0);
    EXPECT_DOUBLE_EQ(box[50], 0);
    EXPECT_DOUBLE_EQ(box[51], box[39] + box[40] + box[46] + 360);
    EXPECT_DOUBLE_EQ(box[52], 0.25 * box[39] + 0.8 * (box[40] + 360 + box[46]));
    EXPECT_DOUBLE_EQ(house->CylinderSizeUsedForLoss, CylinderVolume);
    EXPECT_DOUBLE_EQ(house->TotalWinter238Days, 0);
    EXPECT_DOUBLE_EQ(house->microCHRTotalWinterWaterHeatingEnergyReq, 0);
    for (int h = 1; h <= 20; ++h)
        EXPECT_DOUBLE_EQ(house->HBoxes[h], 0) << "H" << h;
    ASSERT_GT(dailyUse, 100);

    // A combination boiler instead: its loss of 600 kWh a year in full above 100 litres a day,
    // and no store or primary circuit.
    house->HotWaterSource = Source::id_HotWaterCombiBoiler;
    house->TankVolumeRealUserEntered = 0;
    house->RecalcV98(false, false, false);
    EXPECT_DOUBLE_EQ(box[49], 600);
    EXPECT_DOUBLE_EQ(box[48], 0);
    EXPECT_DOUBLE_EQ(box[46], 0);
}

TEST(Sap2005HeatingAndWaterHeating, ResponsivenessOfWetEmitters) {
    const struct {
        int subGroup;
        WetHeatingEmitters emitter;
        double responsiveness;
        int heatingType;
    } rows[] = {
        {8, WetHeatingEmitters::id_WetUnderScreed, 0.75, 2},   // heat pump
        {8, WetHeatingEmitters::id_WetUnderConcrete, 0.25, 4}, // heat pump
        {1, WetHeatingEmitters::id_WetUnderScreed, 0.75, 2},   // gas boiler
        {1, WetHeatingEmitters::id_WetEmmitterRadsz, 1.0, 1},
        {5, WetHeatingEmitters::id_WetUnderScreed, 0.5, 3}, // oil boiler: the row's own
    };
    for (const auto& row : rows) {
        const auto house = MakeHeatedTwoStoreyHouse();
        BoilerRow().SubGroupCode = row.subGroup;
        BoilerRow().Responsiveness = 0.5;
        BoilerRow().Table4HeatingType = 3;
        // The look-up finds the row under the sub-group of that code.
        const QString subGroups[] = {QString(),
                                     QStringLiteral("Gas boilers (including LPG) 1998 or later"),
                                     {},
                                     {},
                                     {},
                                     QStringLiteral("Oil boilers"),
                                     {},
                                     {},
                                     QStringLiteral("Heat pumps")};
        house->PrimeSubGroupName = subGroups[row.subGroup];
        house->WetHeatingEmitter = row.emitter;
        house->RecalcV98(false, false, false);
        EXPECT_DOUBLE_EQ(house->PrimeResponc, row.responsiveness) << row.subGroup;
        EXPECT_EQ(house->PrimTable4HeatingType, row.heatingType) << row.subGroup;
        EXPECT_DOUBLE_EQ(house->GlobalPrimeHeatingSystem.Responsiveness, row.responsiveness);
    }
}

TEST(Sap2005HeatingAndWaterHeating, DeclaredEfficiencies) {
    // A room heater as the main heating with a declared efficiency of 80.
    const auto house = MakeHeatedTwoStoreyHouse();
    house->PrimeHeatingGroup = HeatingSystemGroups::id_Room;
    house->PrimeSubGroupName = QString::fromLatin1(SecondSubGroup);
    house->PrimeTypeName = QString::fromLatin1(SecondType);
    house->PrimeControlsName = QString::fromLatin1(SecondControls);
    house->PrimaryRoomHeatingUseManuSEDBUK = true;
    house->PrimaryRoomHeatingDeclaredSEDBUK = 80;
    house->SecondHeatingUseManuSEDBUK = true;
    house->SecondHeatingDeclaredSEDBUK = 70;
    house->RecalcV98(false, false, false);
    EXPECT_DOUBLE_EQ(house->SpaceHeatingUnadjustedEfficiency, 80);
    EXPECT_DOUBLE_EQ(house->GlobalPrimeHeatingSystem.SpaceEfficiency, 80);
    EXPECT_DOUBLE_EQ(house->PrimeWaterEff, 80); // no water adjustment for a room heater
    EXPECT_DOUBLE_EQ(house->GlobalSecondSystem.SpaceEfficiency, 70);

    // Without the flag the table's figure stands.
    house->PrimaryRoomHeatingUseManuSEDBUK = false;
    house->RecalcV98(false, false, false);
    EXPECT_DOUBLE_EQ(house->SpaceHeatingUnadjustedEfficiency, SecondTableEfficiency);
}

TEST(Sap2005HeatingAndWaterHeating, LookUpMessages) {
    // The controls message for the main controls only; the system message once for each system
    // not found.
    const char* noSuch = "No such row";
    const struct {
        const char* controls;
        const char* mainType;
        const char* secondType;
        bool suppressed;
        QStringList messages;
        int problems; // each row not found takes the rating away
    } rows[] = {
        {noSuch, MainType, SecondType, false, {kControlsMessage}, 1},
        {noSuch, MainType, SecondType, true, {}, 1},
        {MainControls, noSuch, SecondType, false, {kSystemMessage}, 1},
        {MainControls, MainType, noSuch, false, {kSystemMessage}, 1},
        {noSuch, noSuch, noSuch, false, {kControlsMessage, kSystemMessage, kSystemMessage}, 3},
        {noSuch, noSuch, noSuch, true, {}, 3},
        {MainControls, MainType, SecondType, false, {}, 0},
    };
    for (const auto& row : rows) {
        TestUser().clear();
        gCore.GlobalSuppressMessages = row.suppressed;
        const auto house = MakeHeatedTwoStoreyHouse();
        house->PrimeControlsName = QString::fromLatin1(row.controls);
        house->PrimeTypeName = QString::fromLatin1(row.mainType);
        house->SecondTypeName = QString::fromLatin1(row.secondType);
        house->RecalcV98(false, false, false);
        EXPECT_EQ(TestUser().messageTexts(), row.messages)
            << row.controls << " / " << row.mainType << " / " << row.secondType;
        EXPECT_GT(house->Box[39], 0) << "the run goes on";
        EXPECT_EQ(OwnRunProblemCount(*house), static_cast<std::size_t>(row.problems));
        EXPECT_EQ(house->HasSAPRating(), row.problems == 0);
    }

    // The problem names the row.
    const auto house = MakeHeatedTwoStoreyHouse();
    house->PrimeTypeName = QStringLiteral("Steam engine");
    house->RecalcV98(true, false, false);
    ASSERT_EQ(OwnRunProblemCount(*house), 1u);
    EXPECT_EQ(house->getNoSAPRatingReason(),
              QStringLiteral("The main heating system \"Steam engine\" cannot be found in the "
                             "heating tables of SAP 9.80, so no SAP rating can be calculated."));
}

TEST(Sap2005HeatingAndWaterHeating, ARowNotBackedForTheVersionStopsTheRun) {
    const auto house = MakeHeatedTwoStoreyHouse();
    gSapModel.GlobalHeatingControlRows.HeatingControlsTable2009[1].BackedVersions =
        SapVersionSet::fromText(u"990,991");
    house->RecalcV98(false, false, false);
    const QString refusal =
        QStringLiteral("The published figures of the secondary heating controls \"%1\" are not "
                       "available for SAP 9.80, so no SAP rating can be calculated.")
            .arg(QLatin1String(SecondControls));
    EXPECT_EQ(TestUser().messageTexts(), QStringList{refusal});
    EXPECT_DOUBLE_EQ(house->Box[39], 0) << "the run went to its exit";
    EXPECT_FALSE(house->HasSAPRating());
    EXPECT_EQ(house->getNoSAPRatingReason(), refusal);

    // Suppressed: no message, and still no rating.
    TestUser().clear();
    gCore.GlobalSuppressMessages = true;
    house->RecalcV98(false, false, false);
    EXPECT_TRUE(TestUser().messages().empty());
    EXPECT_FALSE(house->HasSAPRating());
}

TEST(Sap2005HeatingAndWaterHeating, MicroChpPlantSize) {
    // The house's design heat loss is box 37 x 20 W; a package of P kW has the plant size ratio
    // P / (that in kW). Column i (1 to 4) holds the ratio of a package of i kW.
    const auto house = MakeHeatedTwoStoreyHouse();
    house->HotWaterSource = Source::id_HotWaterFromMicroCHPOrDBHeatPump;
    house->RecalcV98(false, false, false);
    const double designLoss = house->Box[37] * 20;
    const auto ratio = [&](double Kw) { return Over(Kw, designLoss / 1000); };

    const struct {
        double power;
        int bottom, top;
        double spaceKw; // the package whose space heating heat (1000 x its ratio) is expected
        int days16;     // days of 16 instead of 9 hours
    } rows[] = {
        {2.0, 1, 2, 2.0, 20},   // on column B: the first bracket wins, B's values
        {0.5, 4, 4, 4.0, 40},   // below A: column D at both ends
        {5.0, 4, 4, 4.0, 40},   // above D
        {1.5, 1, 2, 1.5, 15},   // half-way between A and B
        {2.25, 2, 3, 2.25, 21}, // a quarter of the way from B to C: 21.25 days
    };
    for (const auto& row : rows) {
        house->Boiler =
            MicroChp(row.power, {ratio(1), ratio(2), ratio(3), ratio(4)}, {10, 20, 25, 40});
        house->RecalcV98(false, false, false);
        EXPECT_DOUBLE_EQ(house->MicroCHPDesignHeatLoss, designLoss);
        EXPECT_DOUBLE_EQ(house->MicroCHPPlantSizeRatio, ratio(row.power));
        EXPECT_EQ(house->MicroCHPBottomGroupToUse, row.bottom) << row.power;
        EXPECT_EQ(house->MicroCHPTopGroupToUse, row.top) << row.power;
        EXPECT_NEAR(house->MicroCHPAnualSpaceHeatingHeat, 1000 * ratio(row.spaceKw), 1e-9)
            << row.power;
        EXPECT_EQ(house->MicroCHPDays16InsteadOf9, row.days16) << row.power;
        EXPECT_DOUBLE_EQ(house->Bot_CogenPlantSizeRatio, ratio(row.bottom));
        EXPECT_DOUBLE_EQ(house->Top_CogenPlantSizeRatio, ratio(row.top));
        const LivingAreaTemperatures6And7 t = LivingAreaTemperatureRows6And7(house->Box[38]);
        EXPECT_DOUBLE_EQ(house->T16, t.Type6);
        EXPECT_DOUBLE_EQ(house->T9, t.Type7);
    }

    // A product without test results, or none, leaves every micro-CHP result at 0.
    for (bool product : {true, false}) {
        house->Boiler = product ? std::make_unique<TBoiler2005>() : nullptr;
        house->RecalcV98(false, false, false);
        EXPECT_DOUBLE_EQ(house->MicroCHPPlantSizeRatio, 0);
        EXPECT_DOUBLE_EQ(house->MicroCHPAnualSpaceHeatingHeat, 0);
        EXPECT_EQ(house->MicroCHPBottomGroupToUse, 0);
        EXPECT_EQ(house->MicroCHPDays24InsteadOf16, 0);
    }
}

TEST(Sap2005HeatingAndWaterHeating, StorageAndPrimaryLosses) {
    const struct {
        const char* what;
        Source source;
        HotWaterHeatings heater;
        bool insulatedPrimary, cylinderStat;
        ThermalStoreCouplings coupling;
        double box48;
    } rows[] = {
        {"uninsulated, no thermostat", Source::id_HotWaterTank, HotWaterHeatings::id_BoilerFeedz,
         false, false, ThermalStoreCouplings::id_CloseCoupledThermalStore, 1220},
        {"uninsulated, thermostat", Source::id_HotWaterTank, HotWaterHeatings::id_BoilerFeedz,
         false, true, ThermalStoreCouplings::id_CloseCoupledThermalStore, 610},
        {"insulated, no thermostat", Source::id_HotWaterTank,
         HotWaterHeatings::id_HotWaterOnlyBoiler, true, false,
         ThermalStoreCouplings::id_CloseCoupledThermalStore, 610},
        {"immersion", Source::id_HotWaterTank, HotWaterHeatings::id_SingleElecImmersion, false,
         false, ThermalStoreCouplings::id_CloseCoupledThermalStore, 0},
        {"close-coupled store", Source::id_HotWaterBoilerWithThermalStore,
         HotWaterHeatings::id_BoilerFeedz, false, false,
         ThermalStoreCouplings::id_CloseCoupledThermalStore, 0},
        {"loose store, insulated", Source::id_HotWaterBoilerWithThermalStore,
         HotWaterHeatings::id_BoilerFeedz, true, true,
         ThermalStoreCouplings::id_LooseCoupledThermalStore, 280},
        {"loose store, uninsulated", Source::id_HotWaterBoilerWithThermalStore,
         HotWaterHeatings::id_BoilerFeedz, false, true,
         ThermalStoreCouplings::id_LooseCoupledThermalStore, 470},
        {"CPSU", Source::id_HotWaterCPSU, HotWaterHeatings::id_BoilerFeedz, false, false,
         ThermalStoreCouplings::id_CloseCoupledThermalStore, 0},
    };
    for (const auto& row : rows) {
        const auto house = MakeHeatedTwoStoreyHouse();
        house->HotWaterSource = row.source;
        house->TankHeater = row.heater;
        house->InsulatedPrimary = row.insulatedPrimary;
        house->zCylinderStat = row.cylinderStat;
        house->ThermalStoreCoupling = row.coupling;
        house->RecalcV98(false, false, false);
        EXPECT_DOUBLE_EQ(house->Box[48], row.box48) << row.what;
    }

    // A main system without a primary circuit.
    {
        const auto house = MakeHeatedTwoStoreyHouse();
        BoilerRow().XMLSystemCode = 191;
        house->RecalcV98(false, false, false);
        EXPECT_DOUBLE_EQ(house->Box[48], 0);
    }

    // A declared loss of 1.5 kWh a day at the temperature factor 0.6 (a cylinder thermostat, no
    // separate timer).
    {
        const auto house = MakeHeatedTwoStoreyHouse();
        house->ManuDeclaredHotWaterTankLossFactorUserEntered = 1.5;
        house->SeperateTimerForDHW = false;
        house->RecalcV98(false, false, false);
        const auto& box = house->Box;
        EXPECT_DOUBLE_EQ(box[41], 1.5);
        EXPECT_DOUBLE_EQ(box[144], 0.6);
        EXPECT_DOUBLE_EQ(box[42], 1.5 * 0.6 * 365); // 328.5
        EXPECT_NEAR(box[42], 328.5, 1e-12);
        EXPECT_DOUBLE_EQ(box[46], box[42]);
        for (int b : {44, 128, 129, 45})
            EXPECT_DOUBLE_EQ(box[b], 0) << b;
    }

    // A 120-litre cylinder shared with solar panels and 40 litres of it dedicated to them.
    {
        const auto house = MakeHeatedTwoStoreyHouse();
        house->TankVolumeRealUserEntered = 120;
        house->SolarPannelArea = 3;
        house->SolarTankVolume = 40;
        house->RecalcV98(false, false, false);
        EXPECT_NEAR(house->Box[47], 2.0 / 3 * house->Box[46], 1e-9);
        EXPECT_DOUBLE_EQ(house->CylinderSizeUsedForLoss, 80);
        // A separate solar cylinder keeps the whole loss.
        house->SeparateSolarCylinder = true;
        house->RecalcV98(false, false, false);
        EXPECT_DOUBLE_EQ(house->Box[47], house->Box[46]);
        EXPECT_DOUBLE_EQ(house->CylinderSizeUsedForLoss, 120);
    }

    // Instantaneous heaters at the point of use have no distribution or storage loss, whatever
    // volume is entered.
    {
        const auto house = MakeHeatedTwoStoreyHouse();
        house->HotWaterSource = Source::id_HotWaterInstantAtPointOfUse;
        house->TankHeater = HotWaterHeatings::id_UndefinedHotWaterHeating;
        house->RecalcV98(false, false, false);
        const auto& box = house->Box;
        for (int b : {40, 41, 144, 42, 43, 44, 128, 129, 45, 46, 47})
            EXPECT_DOUBLE_EQ(box[b], 0) << b;
        EXPECT_DOUBLE_EQ(box[51], box[39] + box[48] + box[49] - box[50]);
    }
}

TEST(Sap2005HeatingAndWaterHeating, CombiLossScalesWithASmallDailyUse) {
    // A 40 m2 flat: N = 0.035 x 40 - 0.000038 x 1600, daily use 25 N + 38 under 100 litres.
    const auto house = MakeHeatedTwoStoreyHouse();
    house->zFloorAreaV98[5] = 0;
    house->zFloorAreaV98[2] = 40;
    house->HotWaterSource = Source::id_HotWaterCombiBoiler;
    house->TankVolumeRealUserEntered = 0;
    house->RecalcV98(false, false, false);
    const double N = 0.035 * 40 - 0.000038 * 1600;
    const double dailyUse = 25 * N + 38;
    EXPECT_NEAR(house->Box[49], 600 * dailyUse / 100, 1e-9);
}

TEST(Sap2005HeatingAndWaterHeating, SeasonSplits) {
    // A summer immersion heater: the primary loss only in the heating season.
    {
        const auto house = MakeHeatedTwoStoreyHouse();
        house->SummerImmersionHeater = true;
        house->RecalcV98(false, false, false);
        const auto& box = house->Box;
        const double withoutPrimary = box[39] + box[40] + box[47];
        EXPECT_DOUBLE_EQ(house->PrimaryCircuitLossWinter, 360);
        EXPECT_DOUBLE_EQ(house->PrimaryCircuitLossSummer, 0);
        EXPECT_DOUBLE_EQ(house->TotalWinter238Days, (withoutPrimary + 360) * 238 / 365);
        EXPECT_DOUBLE_EQ(house->TotalSummer127Days, withoutPrimary * 127 / 365);
        EXPECT_DOUBLE_EQ(house->OutputFromWaterHeaterBoiler, house->TotalWinter238Days);
        EXPECT_DOUBLE_EQ(house->OutputFromWaterHeaterImmersion, house->TotalSummer127Days);
        // Without it, the next run leaves the six fields at 0.
        house->SummerImmersionHeater = false;
        house->RecalcV98(false, false, false);
        EXPECT_DOUBLE_EQ(house->TotalWinter238Days, 0);
        EXPECT_DOUBLE_EQ(house->OutputFromWaterHeaterBoiler, 0);
    }
    // Micro-CHP hot water from a cylinder, with solar input taken half in each season.
    {
        const auto house = MakeHeatedTwoStoreyHouse();
        house->HotWaterSource = Source::id_HotWaterFromMicroCHPOrDBHeatPump;
        house->SolarPannelArea = 3;
        house->SolarZeroLossEff = 0.8;
        house->SolarCollectorHeatLossCoef = 4;
        house->SolarPannelPitch = SolarPannelPitchs::id_30SolarPannelPitch;
        house->SolarTankDirection = SolarTankDirections::id_SouthSolarTankDirection;
        house->SolarTankVolume = 50;
        house->RecalcV98(false, false, false);
        const auto& box = house->Box;
        ASSERT_GT(box[50], 0);
        const double year = box[39] + box[40] + box[47] + box[48];
        EXPECT_DOUBLE_EQ(house->microCHRTotalWinterWaterHeatingEnergyReq, year * 238 / 365);
        EXPECT_DOUBLE_EQ(house->microCHRTotalSummerWaterHeatingEnergyReq, year * 127 / 365);
        EXPECT_DOUBLE_EQ(house->microCHRWinterWaterHeatingOutput, year * 238 / 365 - box[50] / 2);
        EXPECT_DOUBLE_EQ(house->microCHRSummerWaterHeatingOutput, year * 127 / 365 - box[50] / 2);
    }
}
