// Emissions, primary energy and environmental impact of the SAP 2009/2012 worksheet: the nine
// energy slots, (261) to (273), the community section (372) to (376), the DER and its split,
// primary energy, the EPC stars and (274), on small dwellings whose delivered energies the tests
// set. Factors are those of SAP Table 12 (SAP 2009 for 9.90, SAP 2012 for 9.92).

#include "sap2012/Sap2012Globals.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sap2012/worksheet/EpcContentSeam.h"
#include "sap2012/worksheet/WorksheetBoxSlots.h"
#include "sapmodel/lookups/SapFuelFactors.h"
#include "sapmodel/lookups/SapFuelLookups.h"
#include "sapmodel/products/HeatRecoveryRecords.h"
#include "tests/sap2012/worksheet/WorksheetStageAccess.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using Kind = V98SAPTypes;
using Fuel = V98FuelIDs;

// Table 12: CO2 emission factors (kg/kWh) and primary energy factors of mains gas, heating oil,
// standard-tariff electricity and electricity displaced from the grid.
struct Table12 {
    // Selects the calculation: it goes to SetSAPVersion and to the fuel factor lookups, and the
    // tests compare it with 992 where the two versions differ.
    int Version;
    double GasEF, GasPEF, OilEF, ElectricEF, ElectricPEF, DisplacedEF, DisplacedPEF;
};
// Grid and displaced electricity share both factors here, so this row cannot show whether the
// stage takes the right one of the two for generation. The 990 row can for CO2, with 0.517 against
// 0.529.
constexpr Table12 kSap2012{992, 0.216, 1.22, 0.298, 0.519, 3.07, 0.519, 3.07};
constexpr Table12 kSap2009{990, 0.198, 1.02, 0.274, 0.517, 2.92, 0.529, 2.92};

// The delivered energies of the gas-heated test dwelling, kWh/year.
constexpr double kFloorArea = 100;
// These energies are written straight into the boxes, because the tests run one stage and not the
// whole worksheet before it. They are round numbers, so an expected emission is easy to check by
// hand: 10000 x 0.216 = 2160 kg.
constexpr double kMainFuel = 10000;     // (211)
constexpr double kSecondaryFuel = 1000; // (215), electric room heaters at the standard tariff
constexpr double kWaterFuel = 3000;     // (219), from the boiler
constexpr double kPumpsAndFans = 150;   // (231)
constexpr double kLighting = 400;       // El
// Entered as a positive energy. The stage turns it into a negative emission in (269), and it also
// lowers the total primary energy.
constexpr double kPVGeneration = 500;   // credited PV generation

// A gas boiler heating the space and, through a cylinder, the water, with electric secondary
// heating, pumps, lighting and photovoltaics.
std::unique_ptr<TSAP_V99_Dwelling> MakeGasDwelling(int Version,
                                                   Kind K = Kind::Ratings_V98SAPTypes) {
    // The kind is fixed at construction and decides which parts of the stage apply, such as the
    // stars, so a test that needs another kind passes it here and does not change it later.
    auto d = std::make_unique<TSAP_V99_Dwelling>(K);
    d->SetSAPVersion(Version);
    d->Country = Countries::id_England;
    d->TotalFloorArea = kFloorArea;
    d->PrimeHeatingGroup = HeatingSystemGroups::id_Wet;
    d->PrimeFuelName = QStringLiteral("Gas (mains)");
    d->SecondFuelName.clear();
    d->SetAS(StringValue::ElectricityTariff, QStringLiteral("Standard tariff"));
    d->HotWaterSource = HotWaterSources::id_HotWaterTank;
    d->TankHeater = HotWaterHeatings::id_BoilerFeedz;
    d->TankVolumeRealToUseInCalculation = 150;
    d->Box[211] = kMainFuel;
    d->Box[215] = kSecondaryFuel;
    d->Box[219] = kWaterFuel;
    d->Box[231] = kPumpsAndFans;
    d->El = kLighting;
    d->CreditedPVGeneration = kPVGeneration;
    // Calculated: the results getters read what the stage leaves.
    d->NeedsRecalc = false;
    return d;
}

// Runs the emissions stage alone on the dwelling as it stands, so every energy it reads must have
// been set before. A passed factor of 0 means that none is given and the factors of the fuels
// apply.
void RunStage(TSAP_V99_Dwelling& d, double PassedEmissionFactor = 0) {
    Sap2012WorksheetTestAccess::EmissionsAndPrimaryEnergy(d, PassedEmissionFactor);
}

class Sap2012EmissionsByVersion : public testing::TestWithParam<Table12> {};

// The expected values are rebuilt from the Table 12 row and not read from the lookups, so this
// test also pins the factors themselves. Sums and products get a small tolerance for rounding;
// fields that should merely repeat a box are compared with EXPECT_DOUBLE_EQ.
TEST_P(Sap2012EmissionsByVersion, IndividualHeatingBoxesDERSplitPrimaryEnergyAndEI) {
    const Table12& t = GetParam();
    auto d = MakeGasDwelling(t.Version);
    RunStage(*d);
    const auto& box = d->Box;

    const double box261 = kMainFuel * t.GasEF;
    const double box263 = kSecondaryFuel * t.ElectricEF;
    const double box264 = kWaterFuel * t.GasEF;
    const double box267 = kPumpsAndFans * t.ElectricEF;
    const double box268 = kLighting * t.ElectricEF;
    const double box269 = -kPVGeneration * t.DisplacedEF;
    // For 992 this is 2160 + 519 + 648 + 77.85 + 207.6 - 259.5 = 3352.95 kg, or 33.5295 kg/m2 in
    // (273). The generation term is already negative, so it is added.
    const double box272 = box261 + box263 + box264 + box267 + box268 + box269;
    EXPECT_NEAR(box[261], box261, 1e-9);
    // No second main system is attached to this dwelling, so its box must be exactly 0.
    EXPECT_EQ(box[262], 0);
    EXPECT_NEAR(box[263], box263, 1e-9);
    EXPECT_NEAR(box[264], box264, 1e-9);
    // The subtotal covers space and water heating, 3327 kg for 992; pumps, lighting and generation
    // join in (272).
    EXPECT_NEAR(box[265], box261 + box263 + box264, 1e-9);
    EXPECT_EQ(box[266], 0);
    EXPECT_NEAR(box[267], box267, 1e-9);
    EXPECT_NEAR(box[268], box268, 1e-9);
    EXPECT_NEAR(box[269], box269, 1e-9);
    EXPECT_NEAR(box[272], box272, 1e-9);
    EXPECT_NEAR(box[273], box272 / kFloorArea, 1e-12);
    // The getter, the field and the box are three ways to the same rate and must agree after the
    // stage has run. The getter relies on NeedsRecalc being false, as MakeGasDwelling leaves it.
    EXPECT_DOUBLE_EQ(d->getDCER(), box[273]);
    EXPECT_DOUBLE_EQ(d->kgOfCO2PerYearPerm2, box[273]);
    EXPECT_NEAR(d->TonnesOfCO2PerYear, box272 / 1000, 1e-12);
    EXPECT_DOUBLE_EQ(d->NI_Epf, box[267]);
    EXPECT_DOUBLE_EQ(d->NI_El, box[268]);

    // The split: SAP 2012 takes the pumps and fans out of the heating part too.
    EXPECT_NEAR(d->zCl_value, box268 / kFloorArea, 1e-12);
    EXPECT_NEAR(d->Cp_value, box267 / kFloorArea, 1e-12);
    // The generation credit stays in the heating part in both versions. For 992 the three parts
    // add up to (273): 30.675 + 0.7785 + 2.076 = 33.5295. For 990 the pumps remain in the heating
    // part as well as in Cp_value, so the three add up to more than (273) by exactly that value.
    const double heating = box272 - box268 - (t.Version == 992 ? box267 : 0);
    EXPECT_NEAR(d->Ch_value, heating / kFloorArea, 1e-12);

    // For 992 this is 13000 x 1.22 + 1000 x 3.07 = 18930 kWh. It is kept apart because
    // TotalSpaceHeatingAndWater leaves out pumps, lighting and generation, while the total
    // includes them.
    const double spaceAndWater =
        kMainFuel * t.GasPEF + kSecondaryFuel * t.ElectricPEF + kWaterFuel * t.GasPEF;
    const double primary = spaceAndWater + (kPumpsAndFans + kLighting) * t.ElectricPEF -
                           kPVGeneration * t.DisplacedPEF;
    EXPECT_NEAR(d->TotalPrimaryEnergy, primary, 1e-9);
    EXPECT_NEAR(d->TotalPrimaryEnergyPerm2, primary / kFloorArea, 1e-12);
    EXPECT_NEAR(d->TotalSpaceHeatingAndWater, spaceAndWater, 1e-9);
    EXPECT_DOUBLE_EQ(d->EmmissionFactorOfHydroElectric, t.DisplacedEF);
    EXPECT_DOUBLE_EQ(d->PrimaryFactorOfHydroElectric, t.DisplacedPEF);

    // (274): CF below 28.3 takes the linear formula.
    const double cf = box272 / (kFloorArea + 45);
    // Guards the formula below: with other energies the factor could pass the limit and the linear
    // expectation would no longer hold. For 992 it is 3352.95 / 145 = 23.12, which gives a value
    // of about 69.0.
    ASSERT_LT(cf, 28.3);
    EXPECT_NEAR(d->getEIValue(), 100 - 1.34 * cf, 1e-9);
}

// Each instance is named after its version number. Instance names must be unique within a suite,
// so a second row with the same version would need another naming rule.
INSTANTIATE_TEST_SUITE_P(Sap2009And2012, Sap2012EmissionsByVersion,
                         testing::Values(kSap2009, kSap2012),
                         [](const auto& info) { return std::to_string(info.param.Version); });

// Compares two identical dwellings, one run with a passed factor and one without, so whatever
// differs comes from the factor. From 992, (261) becomes 10000 x 0.3 = 3000 and (264) becomes 900;
// for 990 they stay at 1980 and 594.
TEST(Sap2012Emissions, APassedEmissionFactorReplacesOnlyTheMainAndWaterFactorsFrom992) {
    constexpr double passed = 0.3;
    for (const Table12& t : {kSap2009, kSap2012}) {
        SCOPED_TRACE(t.Version);
        auto plain = MakeGasDwelling(t.Version);
        auto withFactor = MakeGasDwelling(t.Version);
        RunStage(*plain);
        RunStage(*withFactor, passed);
        const bool replaced = t.Version == 992;
        EXPECT_NEAR(withFactor->Box[261], kMainFuel * (replaced ? passed : t.GasEF), 1e-9);
        EXPECT_NEAR(withFactor->Box[264], kWaterFuel * (replaced ? passed : t.GasEF), 1e-9);
        // Secondary heating and pumps run on electricity and keep their own factor in both
        // versions.
        EXPECT_DOUBLE_EQ(withFactor->Box[263], plain->Box[263]);
        EXPECT_DOUBLE_EQ(withFactor->Box[267], plain->Box[267]);
        // No primary energy factor changes.
        EXPECT_DOUBLE_EQ(withFactor->TotalPrimaryEnergy, plain->TotalPrimaryEnergy);
        // CO2emmFactors holds the emission factors of the nine energy slots first and their
        // primary energy factors from index 9, in the same order: water heating, for example, is
        // at 2 and 11.
        for (int k = 0; k < 9; ++k)
            EXPECT_DOUBLE_EQ(withFactor->CO2emmFactors[9 + k], plain->CO2emmFactors[9 + k]);
    }
}

// With a summer immersion the water is heated by two fuels with different factors, so one box
// cannot hold energy times factor. The stage reads the two split energies instead of (219), which
// still holds 3000 here.
TEST(Sap2012Emissions, ASummerImmersionGivesTheWaterEmissionsInTwoFields) {
    constexpr double boilerPart = 2000;
    constexpr double immersionPart = 400;
    auto d = MakeGasDwelling(992);
    d->SummerImmersionHeater = true;
    d->WaterHeatingFuelBoiler = boilerPart;
    d->WaterHeatingFuelImmersion = immersionPart;
    RunStage(*d);
    const double boilerCO2 = boilerPart * kSap2012.GasEF;
    const double immersionCO2 = immersionPart * kSap2012.ElectricEF;
    // The box is 0, so any sum over the boxes has to add the two fields itself. With 432 and 207.6
    // kg, (265) is 2160 + 519 + 432 + 207.6 = 3318.6.
    EXPECT_EQ(d->Box[264], 0);
    EXPECT_NEAR(d->WaterHeatingBoilerCO2, boilerCO2, 1e-9);
    EXPECT_NEAR(d->WaterHeatingImmersionCO2, immersionCO2, 1e-9);
    EXPECT_NEAR(d->Box[265], d->Box[261] + d->Box[263] + boilerCO2 + immersionCO2, 1e-9);
    EXPECT_NEAR(d->Box[272],
                d->Box[261] + d->Box[263] + d->Box[267] + d->Box[268] + d->Box[269] + boilerCO2 +
                    immersionCO2,
                1e-9);
    // Each part of the water energy takes the primary factor of its own fuel: 12000 x 1.22 + 1400
    // x 3.07 = 18938 kWh.
    EXPECT_NEAR(d->TotalSpaceHeatingAndWater,
                (kMainFuel + boilerPart) * kSap2012.GasPEF +
                    (kSecondaryFuel + immersionPart) * kSap2012.ElectricPEF,
                1e-9);
}

TEST(Sap2012Emissions, MainSystemTwoTakesTheFuelOfItsOwnDwelling) {
    constexpr double secondSystemFuel = 2500; // (213)
    auto d = MakeGasDwelling(992, Kind::ActualDER_V98SAPTypes);
    // The test dereferences the nested dwelling directly after construction, so a dwelling of the
    // ActualDER kind has to come with one.
    TSAP_V99_Dwelling& second = *d->SecondMainHeatingSAP_V99_Dwelling;
    // Oil differs from the gas of the main system on purpose: (262) must be 2500 x 0.298 = 745 kg,
    // whereas the main system's factor would give 540.
    second.PrimeFuelName = QStringLiteral("Heating oil");
    // Main system 2 takes part through this pointer; the nested dwelling supplies the fuel, while
    // the energy (213) stays in the outer dwelling's boxes.
    d->SecondMainHeatingSystemObjectToUse = &second;
    d->Box[213] = secondSystemFuel;
    RunStage(*d);
    EXPECT_NEAR(d->Box[262], secondSystemFuel * kSap2012.OilEF, 1e-9);
    EXPECT_NEAR(d->Box[265], d->Box[261] + d->Box[262] + d->Box[263] + d->Box[264], 1e-9);
}

// Works with the difference between two runs, so the primary energy of everything else cancels out
// and what remains is the share of main system 2.
TEST(Sap2012Emissions, MainSystemTwoCountsInThePrimaryEnergyOfSpaceAndWaterHeating) {
    constexpr double secondSystemFuel = 2500; // (213), mains gas
    auto alone = MakeGasDwelling(992, Kind::ActualDER_V98SAPTypes);
    RunStage(*alone);
    auto d = MakeGasDwelling(992, Kind::ActualDER_V98SAPTypes);
    TSAP_V99_Dwelling& second = *d->SecondMainHeatingSAP_V99_Dwelling;
    second.PrimeFuelName = d->PrimeFuelName;
    d->SecondMainHeatingSystemObjectToUse = &second;
    d->Box[213] = secondSystemFuel;
    RunStage(*d);
    // Main system 2 adds (213) x the primary energy factor of gas to the total and to the space
    // and water heating alike.
    const double added = secondSystemFuel * kSap2012.GasPEF;
    // 2500 x 1.22 = 3050 kWh. The same amount is expected in both totals: missing from one of
    // them, it would make the space and water part disagree with the whole.
    EXPECT_NEAR(d->TotalPrimaryEnergy - alone->TotalPrimaryEnergy, added, 1e-9);
    EXPECT_NEAR(d->TotalSpaceHeatingAndWater - alone->TotalSpaceHeatingAndWater, added, 1e-9);
    // Kept for the row of main system 2 in the primary energy section.
    EXPECT_NEAR(d->Box[BoxSlot::SecondMainSystemPrimaryEnergy], added, 1e-9);
    EXPECT_EQ(alone->Box[BoxSlot::SecondMainSystemPrimaryEnergy], 0);
}

// The fuel of the water heating factor by the hot water system.
struct WaterHeatingCase {
    const char* Name;
    HotWaterSources Source;
    HotWaterHeatings Heater;
    InstHotWaterFuels InstantFuel;
    // Read for the water-only boiler; -1 in the rows of the other systems, where no choice is
    // made.
    int BoilerFuelChoice;
    // In litres, and 0 for the systems without a store.
    double TankVolume;
    // Used twice: for the dwelling, and for looking up the expected factors, so that both sides
    // follow the same table.
    int Version;
    Fuel Expected; // unidentified: factors 0
};

TEST(Sap2012Emissions, TheWaterHeatingFuelFollowsTheHotWaterSystem) {
    using S = HotWaterSources;
    using H = HotWaterHeatings;
    using I = InstHotWaterFuels;
    // Each row changes the hot water system alone; space heating stays on the mains gas boiler.
    // The heater is undefined where there is no cylinder, so the source decides the fuel, and for
    // a tank the heater decides it.
    const WaterHeatingCase cases[] = {
        {"instant gas", S::id_HotWaterInstantAtPointOfUse, H::id_UndefinedHotWaterHeating,
         I::id_MainsGasInstHotWaterFuel, -1, 0, 992, Fuel::id_GasMains_V98FuelID},
        {"instant LPG", S::id_HotWaterInstantAtPointOfUse, H::id_UndefinedHotWaterHeating,
         I::id_LPGInstHotWaterFuel, -1, 0, 992, Fuel::id_BulkLPGPropaneOrButane_V98FuelID},
        {"instant propane", S::id_HotWaterInstantAtPointOfUse, H::id_UndefinedHotWaterHeating,
         I::id_PropaneInstHotWaterFuel, -1, 0, 992, Fuel::id_BottledGasPropane_V98FuelID},
        {"instant electric", S::id_HotWaterInstantAtPointOfUse, H::id_UndefinedHotWaterHeating,
         I::id_StdTarrifElecInstHotWaterFuel, -1, 0, 992, Fuel::id_StandardTarriff_V98FuelID},
        {"instant undefined", S::id_HotWaterInstantAtPointOfUse, H::id_UndefinedHotWaterHeating,
         I::id_UndefinedInstHotWaterFuel, -1, 0, 992, Fuel::id_UnidentifiedV98FuelID},
        {"multi-point without store", S::id_HotWaterMultiPoint, H::id_UndefinedHotWaterHeating,
         I::id_UndefinedInstHotWaterFuel, -1, 0, 992, Fuel::id_GasMains_V98FuelID},
        {"combi", S::id_HotWaterCombiBoiler, H::id_UndefinedHotWaterHeating,
         I::id_UndefinedInstHotWaterFuel, -1, 0, 992, Fuel::id_GasMains_V98FuelID},
        // Choice 1 is heating oil for the dialogs before 9.92, bottled propane from 9.92.
        {"water-only boiler 9.90", S::id_HotWaterTank, H::id_HotWaterOnlyBoiler,
         I::id_UndefinedInstHotWaterFuel, 1, 150, 990, HotWaterOnlyBoilerFuelID(1)},
        {"water-only boiler 9.92", S::id_HotWaterTank, H::id_HotWaterOnlyBoiler,
         I::id_UndefinedInstHotWaterFuel, 1, 150, 992, HotWaterOnlyBoilerFuelID992(1)},
        {"immersion", S::id_HotWaterTank, H::id_SingleElecImmersion,
         I::id_UndefinedInstHotWaterFuel, -1, 150, 992, Fuel::id_StandardTarriff_V98FuelID},
    };
    for (const WaterHeatingCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new dwelling for each row, so no input or result carries over from the row before.
        auto d = MakeGasDwelling(c.Version);
        d->HotWaterSource = c.Source;
        d->TankHeater = c.Heater;
        d->InstWaterHeaterFuel = c.InstantFuel;
        d->HotWaterOnlyBoilerFuel_id = c.BoilerFuelChoice;
        // A boiler index that is no fuel choice: the fuel is read from the fuel choice.
        d->HotWaterOnlyBoiler_id = 7;
        d->TankVolumeRealToUseInCalculation = c.TankVolume;
        RunStage(*d);
        // The expected factors come from the lookups, so this test checks which fuel is chosen and
        // leaves the factor values to the test by version. For the unidentified fuel both factors
        // are 0, and (264) is then 0 although (219) holds 3000 kWh.
        const double ef = FuelEmissionFactorV99(c.Expected, c.Version, 0);
        EXPECT_DOUBLE_EQ(d->CO2emmFactors[2], ef);
        EXPECT_DOUBLE_EQ(d->CO2emmFactors[11],
                         FuelPrimaryEnergyFactorV99(c.Expected, c.Version, 0));
        EXPECT_NEAR(d->Box[264], kWaterFuel * ef, 1e-9);
    }

    // A combi heats the store of its flue gas heat recovery device with its own fuel, whatever
    // heater the cylinder input names.
    auto combi = MakeGasDwelling(990);
    combi->HotWaterSource = S::id_HotWaterCombiBoiler;
    combi->CombiBoilerType = CombiBoilerTypes::id_CombiBoilerTypeInstantCombi;
    // The conflicting input of this case: were the heater followed, the water would take an
    // electric factor, and (264) would be far above the expected 3000 x 0.198 = 594 kg.
    combi->TankHeater = H::id_DualElecImmersion;
    combi->TankVolumeRealToUseInCalculation = 0;
    combi->SetAB(BoolValue::FGHRSPresent, true);
    combi->FGHRSystem = std::make_unique<TFGHR>();
    // The device needs its index, a heat store and a volume besides the FGHRSPresent flag, while
    // the cylinder volume is 0, so the store in play is the device's.
    combi->FGHRSystem->Index = 1;
    combi->FGHRSystem->HeatStore = 1;
    combi->FGHRSystem->HeatStoreTotalVolume = 40;
    RunStage(*combi);
    EXPECT_NEAR(combi->Box[264], kWaterFuel * kSap2009.GasEF, 1e-9);
}

// The yearly totals do not depend on the area and stay positive, while each rate per m2 must come
// out as 0 instead of infinity or NaN.
TEST(Sap2012Emissions, AZeroFloorAreaGivesZeroRatesNotAnError) {
    auto d = MakeGasDwelling(992);
    d->TotalFloorArea = 0;
    RunStage(*d);
    EXPECT_GT(d->Box[272], 0);
    EXPECT_EQ(d->Box[273], 0);
    EXPECT_EQ(d->getDCER(), 0);
    EXPECT_EQ(d->TotalPrimaryEnergyPerm2, 0);
    EXPECT_EQ(d->zCl_value, 0);
    EXPECT_EQ(d->Cp_value, 0);
    EXPECT_EQ(d->Ch_value, 0);
    EXPECT_EQ(d->EnergyDeliveredCurrent, 0);
    // This rating divides by the area plus 45, so it has a usable divisor even here: 3352.95 / 45
    // = 74.5, which is above 28.3 and thus outside the linear formula.
    EXPECT_TRUE(std::isfinite(d->getEIValue()));
}

// ---- Community heating ----

// A CHP heat source giving all the heat: heat-to-power ratio 0.5 and 75 % overall efficiency,
// so 25 % heat and 50 % electricity; 1000 kWh of space heat (field 10) take 4000 kWh of mains
// gas and earn 2000 kWh of electricity.
const QString kCHPRow = QStringLiteral("0.5|75|1|4|1||||1|1000|0");
// 1000 kWh of heat / 0.25 heat efficiency.
constexpr double kCHPGas = 4000;
// 4000 kWh of gas x 0.50 electrical efficiency.
constexpr double kCHPElectricity = 2000;

// Turns the gas dwelling into a community-heated one and sets the individual energies, lighting
// and generation to 0, so that the results come from the community section alone. It overwrites
// the hot water source and the heater; a test that wants others must set them afterwards. The
// entered main fuel name is left as it was.
void MakeCommunity(TSAP_V99_Dwelling& d, const QStringList& Sources) {
    d.PrimeHeatingGroup = HeatingSystemGroups::id_zCommunityHeatingscheme;
    d.HotWaterSource = HotWaterSources::id_HotWaterCommunityHeating;
    d.TankHeater = HotWaterHeatings::id_UndefinedHotWaterHeating;
    d.Box[211] = d.Box[215] = d.Box[219] = d.Box[231] = 0;
    d.El = 0;
    d.CreditedPVGeneration = 0;
    // Emptied first, so that the heat source shares are those of the given rows and nothing else.
    d.CommunityHeatingHeatSourceCollection.clear();
    for (const QString& row : Sources)
        d.CommunityHeatingHeatSourceCollection.add(row);
}

TEST(Sap2012CommunityEmissions, ACHPCreditIsZeroedExceptInAnImprovedDwellingMeetingItsTarget) {
    // 4000 x 0.216 - 2000 x 0.519 = 864 - 1038 = -174 kg. The primary energy is likewise negative:
    // 4880 - 6140 = -1260 kWh.
    const double emissions = kCHPGas * kSap2012.GasEF - kCHPElectricity * kSap2012.DisplacedEF;
    const double primary = kCHPGas * kSap2012.GasPEF - kCHPElectricity * kSap2012.DisplacedPEF;
    // Both must be negative, or there would be no credit to set to zero and the cases below would
    // prove nothing.
    ASSERT_LT(emissions, 0);
    ASSERT_LT(primary, 0);

    struct Case {
        const char* Name;
        bool Improved;
        double ParentFEE;
        double Expected373;
    };
    constexpr double target = 45;
    // The first row meets the target with 40 against 45 and still gets 0, so meeting it is not
    // enough for the actual dwelling. The third row fixes the comparison as inclusive: 45 against
    // 45 keeps the credit.
    const Case cases[] = {
        {"actual dwelling", false, 40, 0},
        {"improved, parent meets its TFEE", true, 40, emissions},
        {"improved, parent equals its TFEE", true, target, emissions},
        {"improved, parent above its TFEE", true, 50, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto actual = MakeGasDwelling(992, Kind::ActualDER_V98SAPTypes);
        // Must come before the improved dwelling is dereferenced below.
        actual->CreateSubDwellings();
        // The energy efficiency and its target are set on the parent, also when the improved
        // dwelling is the one being run: that is where its condition is looked up.
        actual->ActualFEE = c.ParentFEE;
        actual->TFEE = target;
        // A reference into the object tree of the parent, which therefore has to stay alive until
        // the checks are done.
        TSAP_V99_Dwelling& d = c.Improved ? *actual->ImprovedDwellingSAP_V99_Dwelling : *actual;
        // Set on the dwelling under test itself, so the result does not hang on which inputs a
        // sub-dwelling receives from its parent.
        d.SetSAPVersion(992);
        d.Country = Countries::id_England;
        d.TotalFloorArea = kFloorArea;
        MakeCommunity(d, {kCHPRow});
        RunStage(d);
        // These two fields keep the negative sums in every case, whether or not the boxes are set
        // to zero.
        EXPECT_NEAR(d.SpaceAndWaterEmmsionBeforeZeroing, emissions, 1e-9);
        EXPECT_NEAR(d.SpaceAndWaterPrimaryEnergyBeforeZeroing, primary, 1e-9);
        EXPECT_NEAR(d.Box[373], c.Expected373, 1e-9);
        EXPECT_NEAR(d.Box[376], c.Expected373, 1e-9);
        EXPECT_NEAR(d.Box[272], c.Expected373, 1e-9);
        // The primary energy is always clamped at 0.
        EXPECT_EQ(d.TotalPrimaryEnergy, 0);
        EXPECT_EQ(d.TotalSpaceHeatingAndWater, 0);
    }
}

TEST(Sap2012CommunityEmissions, DistributionSecondaryAndImmersionBoxes) {
    constexpr double distribution = 120;                               // (313)
    constexpr double secondaryHeat = 800;                              // (309)
    constexpr double immersion = 900;                                  // (312)
    constexpr double pumps = 60;                                       // (331)
    const QString boilers = QStringLiteral("0|80|1|0|29||||1|1000|0"); // gas boilers, 80 %
    auto d = MakeGasDwelling(992);
    MakeCommunity(*d, {boilers});
    d->SecondFuelName = QStringLiteral("Standard tariff");
    // Has to follow MakeCommunity, which resets the heater and the source. The immersion puts the
    // hot water energy in (312) and its emissions in (375).
    d->TankHeater = HotWaterHeatings::id_SingleElecImmersion;
    d->HotWaterSource = HotWaterSources::id_HotWaterTank;
    d->Box[313] = distribution;
    d->Box[309] = secondaryHeat;
    d->Box[312] = immersion;
    d->Box[331] = pumps;
    RunStage(*d);
    // 1000 kWh of heat at 80 % takes 1250 kWh of fuel. The factor is looked up because heat from
    // community gas boilers is a fuel of its own in the tables.
    const double boilerCO2 =
        1000 / 0.8 * FuelEmissionFactorV99(Fuel::id_HeatFromBoilersGas_V98FuelID, 992, 0);
    const double box372 = distribution * kSap2012.ElectricEF;
    EXPECT_NEAR(d->Box[372], box372, 1e-9);
    // The distribution electricity, 120 x 0.519 = 62.28 kg, is part of (373) as well as being
    // shown in (372), so (376) must not add (372) again.
    EXPECT_NEAR(d->Box[373], boilerCO2 + box372, 1e-9);
    EXPECT_NEAR(d->Box[374], secondaryHeat * kSap2012.ElectricEF, 1e-9);
    EXPECT_NEAR(d->Box[375], immersion * kSap2012.ElectricEF, 1e-9);
    EXPECT_NEAR(d->Box[376], d->Box[373] + d->Box[374] + d->Box[375], 1e-9);
    // Their primary energies, kept for the rows (374) and (375) of the primary energy section.
    EXPECT_NEAR(d->Box[BoxSlot::CommunitySecondaryPrimaryEnergy],
                secondaryHeat * kSap2012.ElectricPEF, 1e-9);
    EXPECT_NEAR(d->Box[BoxSlot::CommunityWaterHeaterPrimaryEnergy],
                immersion * kSap2012.ElectricPEF, 1e-9);
    // For a community scheme the pumps come from (331); MakeCommunity has set (231) to 0.
    EXPECT_NEAR(d->Box[267], pumps * kSap2012.ElectricEF, 1e-9);
    EXPECT_NEAR(d->Box[272], d->Box[376] + d->Box[267], 1e-9);
    // Individual heating boxes stay 0.
    EXPECT_EQ(d->Box[261], 0);
    EXPECT_EQ(d->Box[265], 0);
}

// A hot-water-only scheme's heat sources and distribution electricity count in the DER and the
// primary energy. Beside individual heating they are the community section, (373) and (376);
// beside a community scheme for the space they are printed after that scheme's and stay out of
// its (373) and (376), as in the official worksheet of reference dwelling EW-6g.
TEST(Sap2012CommunityEmissions, AHotWaterOnlySchemeHasEmissionsAndPrimaryEnergy) {
    constexpr double distribution = 50; // its (313)
    const QString waterBoilers = QStringLiteral("0|80|1|0|29||||1|0|1000");
    const double boilerEF = FuelEmissionFactorV99(Fuel::id_HeatFromBoilersGas_V98FuelID, 990, 0);
    const double boilerPEF =
        FuelPrimaryEnergyFactorV99(Fuel::id_HeatFromBoilersGas_V98FuelID, 990, 0);
    // The water heat is in the last field of the row, 1000 kWh, and takes 1250 kWh of fuel; the
    // distribution adds 50 x 0.517 = 25.85 kg.
    const double emissions = 1000 / 0.8 * boilerEF + distribution * kSap2009.ElectricEF;
    const double primary = 1000 / 0.8 * boilerPEF + distribution * kSap2009.ElectricPEF;
    // Builds and runs one dwelling. The variant without sources has no distribution electricity
    // either, so subtracting it leaves exactly what the water scheme adds.
    const auto withWaterScheme = [&](bool communitySpace, bool withSources) {
        auto d = MakeGasDwelling(990);
        if (communitySpace)
            MakeCommunity(*d, {QStringLiteral("0|80|1|0|29||||1|1000|0")});
        // Set after MakeCommunity, which would otherwise replace it with the hot water of the
        // space heating scheme.
        d->HotWaterSource = HotWaterSources::id_HotWaterCommunityDHWOnly;
        d->TankHeater = HotWaterHeatings::id_UndefinedHotWaterHeating;
        d->DHWOnlyCommunityHeatingHeatSourceCollection.clear();
        if (withSources) {
            d->DHWOnlyCommunityHeatingHeatSourceCollection.add(waterBoilers);
            d->DHWOnlyBox313 = distribution;
        }
        RunStage(*d);
        return d;
    };
    for (const bool communitySpace : {false, true}) {
        SCOPED_TRACE(communitySpace ? "community space heating" : "individual space heating");
        const auto without = withWaterScheme(communitySpace, false);
        const auto with = withWaterScheme(communitySpace, true);
        // (272) and the total primary energy rise by the full amount in both arrangements; the
        // section boxes and the space and water total do so beside individual heating alone.
        const double inSection = communitySpace ? 0 : emissions;
        EXPECT_NEAR(with->Box[373] - without->Box[373], inSection, 1e-9);
        EXPECT_NEAR(with->Box[376] - without->Box[376], inSection, 1e-9);
        EXPECT_NEAR(with->Box[272] - without->Box[272], emissions, 1e-9);
        EXPECT_NEAR(with->TotalPrimaryEnergy - without->TotalPrimaryEnergy, primary, 1e-9);
        EXPECT_NEAR(with->TotalSpaceHeatingAndWater - without->TotalSpaceHeatingAndWater,
                    communitySpace ? 0 : primary, 1e-9);
        // The water heating slot of the individual boxes stays empty.
        EXPECT_EQ(with->Box[264], 0);
    }
}

// The run calculates with the name; the entered main fuel stays.
TEST(Sap2012CommunityEmissions, TheMainFuelIsNamedAfterTheLargestSourceOrAGasBoilerSource) {
    const QString oilBoilers = QStringLiteral("0|80|0.5|0|31||||0.5|500|0");
    const QString solidBoilers = QStringLiteral("0|80|0.5|0|33||||0.5|500|0");
    const QString smallGasBoilers = QStringLiteral("0|80|0.2|0|29||||0.2|200|0");
    const QString largeSolid = QStringLiteral("0|80|0.8|0|33||||0.8|800|0");

    // Equal largest fractions: the first in the list's order names the fuel.
    auto equal = MakeGasDwelling(992);
    MakeCommunity(*equal, {solidBoilers, oilBoilers});
    // The collection may order its rows differently from the order of adding, so the expected fuel
    // is read back from its first key. Section 4 counts from 0 and is the fifth field, the fuel
    // number.
    const QString first = equal->CommunityHeatingHeatSourceCollection.key(0);
    RunStage(*equal);
    EXPECT_EQ(equal->PrimeFuelNameToUseInCalculation(),
              FuelNameByFuelID(static_cast<Fuel>(first.section(QLatin1Char('|'), 4, 4).toInt())));

    auto largest = MakeGasDwelling(992);
    MakeCommunity(*largest, {QStringLiteral("0|80|0.2|0|31||||0.2|200|0"), largeSolid});
    // Kept for comparison after the run: the name used in the calculation is held apart from the
    // input, so running again starts from the same entry.
    const QString entered = largest->PrimeFuelName;
    RunStage(*largest);
    EXPECT_EQ(largest->PrimeFuelName, entered);
    EXPECT_EQ(largest->PrimeFuelNameToUseInCalculation(),
              FuelNameByFuelID(Fuel::id_HeatFromBoilersSolidFuel_V98FuelID));

    // Any gas-boiler source names the fuel, however small its share.
    auto gas = MakeGasDwelling(992);
    // The solid fuel source has 0.8 of the heat and would win by size; the gas boilers, with 0.2,
    // must override it.
    MakeCommunity(*gas, {largeSolid, smallGasBoilers});
    RunStage(*gas);
    EXPECT_EQ(gas->PrimeFuelNameToUseInCalculation(),
              FuelNameByFuelID(Fuel::id_HeatFromBoilersGas_V98FuelID));
}

// ---- EPC stars ----

struct CountingEpcContent : EpcContentSeam {
    // The overrides count their calls and work out nothing, so the test sees whether the stage
    // asks for the stars, not what they are.
    int HeatingStars = 0;
    int HotWaterStars = 0;
    void CalcHeatingStars(TSAP_V99_Dwelling&) override { ++HeatingStars; }
    void CalcHotWaterStars(TSAP_V99_Dwelling&) override { ++HotWaterStars; }
};

TEST(Sap2012Emissions, TheStarsAreWorkedOutForTheRatingsAndImprovedKindsOnly) {
    auto content = std::make_shared<CountingEpcContent>();
    // The stage reaches the star calculation through this global, so it has to be in place before
    // the first run. The test keeps its own shared pointer to read the counters afterwards.
    gSap2012.EpcContent = content;
    const Kind starred[] = {Kind::Ratings_V98SAPTypes, Kind::ImprovedDwelling_V98SAPType,
                            Kind::ImprovedEPCCostEmmAndPrimEnergy_V98SAPType};
    const Kind others[] = {Kind::TargetTER_V98_SAPTypes, Kind::EPCCostEmmAndPrimEnergy_V98_SAPType,
                           Kind::HeatDemand_V98_SAPTypes};
    for (Kind k : starred) {
        auto d = MakeGasDwelling(992, k);
        RunStage(*d);
    }
    for (Kind k : others) {
        auto d = MakeGasDwelling(992, k);
        RunStage(*d);
    }
    // One call for each starred kind; a call for any of the other three would push the count
    // higher.
    EXPECT_EQ(content->HeatingStars, 3);
    EXPECT_EQ(content->HotWaterStars, 3);
}

} // namespace
