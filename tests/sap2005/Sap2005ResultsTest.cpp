/*
 * Checks the getters that derive compliance results from a dwelling's inputs and flags: the fuel
 * factor, the target emission rate built on it, the list of failed requirements, the smoke control
 * statement, thermal bridging and the source of the air permeability. Most tests start from a new
 * dwelling, change a few inputs and read the getter at once, without a worksheet run. A target
 * dwelling takes its heating inputs largely from its parent, so some tests set a parent and its
 * target to different fuels to see which is read.
 */
#include "sap2005/TSAP_V98_Dwelling.h"

#include "sap2005/worksheet/Sap2005EnergyTerms.h"
#include "sapmodel/lookups/SapFuelLookups.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using Fuel = V98FuelIDs;

QString FuelName(Fuel fuel) {
    // The names come from the fuel table, so the tests follow its spelling. An empty name would
    // pass for a dwelling without that fuel, hence the check.
    const QString name = FuelNameByFuelID(fuel);
    EXPECT_FALSE(name.isEmpty()) << static_cast<int>(fuel);
    return name;
}

std::unique_ptr<TSAP_V98_Dwelling> NewDwelling() {
    return std::make_unique<TSAP_V98_Dwelling>(V98SAPTypes::ActualDER_V98SAPTypes);
}

} // namespace

TEST(Sap2005Results, FuelFactorOfTheTarget) {
    const struct {
        const char* name;
        // Applied on top of an oil-heated dwelling, whose factor is 1.17. A row that gives 1.0
        // therefore shows that gas in any one of these uses is enough, even with oil as the main
        // fuel.
        std::function<void(TSAP_V98_Dwelling&)> set;
        double factor;
    } rows[] = {
        {"oil", [](TSAP_V98_Dwelling&) {}, 1.17},
        {"gas",
         [](TSAP_V98_Dwelling& d) { d.PrimeFuelName = FuelName(Fuel::id_GasMains_V98FuelID); },
         1.0},
        {"bulk LPG",
         [](TSAP_V98_Dwelling& d) {
             d.PrimeFuelName = FuelName(Fuel::id_BulkLPGPropaneOrButane_V98FuelID);
         },
         1.10},
        {"electricity",
         [](TSAP_V98_Dwelling& d) {
             d.PrimeFuelName = FuelName(Fuel::id_StandardTarriff_V98FuelID);
         },
         1.47},
        {"house coal",
         [](TSAP_V98_Dwelling& d) { d.PrimeFuelName = FuelName(Fuel::id_HouseCoal_V98FuelID); },
         1.28},
        {"no main fuel", [](TSAP_V98_Dwelling& d) { d.PrimeFuelName.clear(); }, -1},
        {"oil with gas secondary heating",
         [](TSAP_V98_Dwelling& d) { d.SecondFuelName = FuelName(Fuel::id_GasMains_V98FuelID); },
         1.0},
        {"oil with a gas multi-point heater",
         [](TSAP_V98_Dwelling& d) { d.HotWaterSource = HotWaterSources::id_HotWaterMultiPoint; },
         1.0},
        {"oil with gas instantaneous water heaters",
         [](TSAP_V98_Dwelling& d) {
             d.HotWaterSource = HotWaterSources::id_HotWaterInstantAtPointOfUse;
             d.InstWaterHeaterFuel = InstHotWaterFuels::id_MainsGasInstHotWaterFuel;
         },
         1.0},
        {"oil with electric instantaneous water heaters",
         [](TSAP_V98_Dwelling& d) {
             // InstWaterHeaterFuel keeps its default, which does not count as gas, so the factor
             // of oil stays.
             d.HotWaterSource = HotWaterSources::id_HotWaterInstantAtPointOfUse;
         },
         1.17},
        {"oil with a gas water-heating-only boiler",
         [](TSAP_V98_Dwelling& d) {
             d.HotWaterSource = HotWaterSources::id_HotWaterTank;
             d.TankHeater = HotWaterHeatings::id_HotWaterOnlyBoiler;
             d.HotWaterOnlyBoilerFuel_id = 0; // gas
         },
         1.0},
        {"oil with an oil water-heating-only boiler",
         [](TSAP_V98_Dwelling& d) {
             d.HotWaterSource = HotWaterSources::id_HotWaterTank;
             d.TankHeater = HotWaterHeatings::id_HotWaterOnlyBoiler;
             d.HotWaterOnlyBoilerFuel_id = 1; // oil
         },
         1.17},
        {"oil with gas community hot water",
         [](TSAP_V98_Dwelling& d) {
             d.HotWaterSource = HotWaterSources::id_HotWaterCommunityDHWOnly;
             d.DHWOnlyComunityHeatFuelz = FuelName(Fuel::id_GasMains_V98FuelID);
         },
         1.0},
        {"oil with community heat from power station waste heat",
         [](TSAP_V98_Dwelling& d) {
             d.CHPFuelName = FuelName(Fuel::id_WasteHeatFromPowerStations_V98FuelID);
         },
         1},
        {"no main fuel but geothermal community heat",
         [](TSAP_V98_Dwelling& d) {
             d.PrimeFuelName.clear();
             // Clearing the main fuel alone gives -1, as in the row above; the community heat
             // source is enough to give 1.
             d.CHPFuelName = FuelName(Fuel::id_GeothermalHeatSource_V98FuelID);
         },
         1},
    };
    for (const auto& row : rows) {
        const auto d = NewDwelling();
        d->PrimeFuelName = FuelName(Fuel::id_HeatingOil_V98FuelID);
        row.set(*d);
        EXPECT_DOUBLE_EQ(d->getFuelFactor(), row.factor) << row.name;
        // The extra factor for Northern Ireland is dropped only where the fuel factor is exactly
        // 1. It stays 1.14 even for the -1 of a dwelling without a main fuel.
        EXPECT_DOUBLE_EQ(d->getNI_XtraFuelFactor(), row.factor == 1 ? 1 : 1.14) << row.name;
    }
}

TEST(Sap2005Results, FuelFactorReadsTheParentsHeating) {
    const auto actual = NewDwelling();
    actual->PrimeFuelName = FuelName(Fuel::id_HeatingOil_V98FuelID);
    TSAP_V98_Dwelling& target = *actual->TargetSAP_V98_Dwelling2;
    target.PrimeFuelName = FuelName(Fuel::id_GasMains_V98FuelID);
    // The target's own gas would give 1.0; the parent's oil gives 1.17.
    EXPECT_DOUBLE_EQ(target.getFuelFactor(), 1.17);
    // The water-heating-only boiler fuel is the sub-dwelling's own.
    actual->HotWaterSource = HotWaterSources::id_HotWaterTank;
    actual->TankHeater = HotWaterHeatings::id_HotWaterOnlyBoiler;
    actual->HotWaterOnlyBoilerFuel_id = 1;
    target.HotWaterOnlyBoilerFuel_id = 0;
    // Both now have a water-heating-only boiler by the parent's settings, but each reads its own
    // fuel for it: gas for the target, oil for the parent.
    EXPECT_DOUBLE_EQ(target.getFuelFactor(), 1.0);
    EXPECT_DOUBLE_EQ(actual->getFuelFactor(), 1.17);

    const TSAP_V98_Dwelling orphan(V98SAPTypes::TargetTER_V98_SAPTypes);
    // With no parent to read the heating from, a target dwelling has no factor and answers -1.
    EXPECT_DOUBLE_EQ(orphan.getFuelFactor(), -1);
}

TEST(Sap2005Results, TargetEmissionRateByCountry) {
    constexpr double ch = 10;
    constexpr double cl = 2;
    constexpr double oil = 1.17;
    const struct {
        Countries country;
        double ter;
    } rows[] = {
        {Countries::id_England, (oil * ch + cl) * 0.8},
        {Countries::id_Wales, (oil * ch + cl) * 0.8},
        {Countries::id_Scotland, ch + cl},
        {Countries::id_NortherIreland, (1.14 * ch * oil + cl) * 0.8},
        {Countries::id_SoutherIreland, -1},
        {Countries::id_Jersey, -1},
    };
    for (const auto& row : rows) {
        const auto d = NewDwelling();
        d->PrimeFuelName = FuelName(Fuel::id_HeatingOil_V98FuelID);
        d->Target_Ch = ch;
        d->zTarget_Cl = cl;
        d->Country = row.country;
        // With oil, England gives (11.7 + 2) x 0.8 = 10.96. Scotland uses neither factor nor the
        // 0.8 and gives 12. Northern Ireland multiplies the heating part by 1.14 as well: (13.338
        // + 2) x 0.8 = 12.2704. Countries without a target give -1.
        EXPECT_DOUBLE_EQ(d->getTCER(), row.ter) << static_cast<int>(row.country);
    }
    const auto gas = NewDwelling();
    gas->PrimeFuelName = FuelName(Fuel::id_GasMains_V98FuelID);
    gas->Target_Ch = 21.5;
    gas->zTarget_Cl = 1.75;
    gas->Country = Countries::id_NortherIreland;
    // Gas has the factor 1, so the extra 1.14 falls away here: 23.25 x 0.8 = 18.6.
    EXPECT_DOUBLE_EQ(gas->getTCER(), (21.5 + 1.75) * 0.8);
    EXPECT_EQ(gas->getTCERAsStr(), QStringLiteral("18.60"));
}

TEST(Sap2005Results, OverallComplianceListsTheFailedRequirements) {
    const auto d = NewDwelling();
    EXPECT_EQ(d->getOverallCompliance(), QString());
    d->ChecklistCIFail = true;
    d->ChecklistLELFail = true;
    // Each entry ends with its own bar, the last one too, so a dwelling without failures gives an
    // empty text.
    EXPECT_EQ(d->getOverallCompliance(), QStringLiteral("TER/DER fail|LEL fail|"));

    // These two add nothing.
    d->ChecklistAveragePartyWallToHighV98 = true;
    d->ChecklistCurtainWallToHighV98 = true;
    EXPECT_EQ(d->getOverallCompliance(), QStringLiteral("TER/DER fail|LEL fail|"));

    // The flags set above stay set. The new entries are placed in a fixed order, not in the order
    // of setting: the other failure comes first and the lighting stays last.
    d->OtherFail = true;
    d->OtherFailStr = QStringLiteral("no boiler interlock");
    d->ChecklistRoofToHighV98 = true;
    d->ChecklistSmokeyFail = true;
    // The smoke entry repeats the smoke control statement, so it needs the area and a solid fuel
    // as well as the flag. The statement's closing space stays before the bar.
    d->IntSmokelessArea = 2;
    d->PrimeFuelName = FuelName(Fuel::id_HouseCoal_V98FuelID);
    d->ChecklistMechVentFail = true;
    EXPECT_EQ(
        d->getOverallCompliance(),
        QStringLiteral("Other fail - no boiler interlock|TER/DER fail|"
                       "Roof U-value too high|") +
            FuelName(Fuel::id_HouseCoal_V98FuelID) +
            QStringLiteral(" - Not permitted |Mechanical Ventilation SFP too high|LEL fail|"));
}

TEST(Sap2005Results, SmokeControlStatementOfTheSolidFuels) {
    const QString coal = FuelName(Fuel::id_HouseCoal_V98FuelID);
    const QString pellets = FuelName(Fuel::id_WoodPelletsInBags_V98FuelID);
    const QString gas = FuelName(Fuel::id_GasMains_V98FuelID);
    const struct {
        // 2 gives the plain statement, 0 adds the condition about the area, and 1 gives nothing
        // even for solid fuels. The double space in the row for 0 comes from joining the condition
        // to a statement that already ends in a space.
        int area;
        QString prime, second;
        QString statement;
    } rows[] = {
        {2, coal, gas, coal + QStringLiteral(" - Not permitted ")},
        {2, gas, pellets, pellets + QStringLiteral(" - Exempted appliances only ")},
        {2, coal, pellets,
         coal + QStringLiteral(" - Not permitted ") + pellets +
             QStringLiteral(" - Exempted appliances only ")},
        {0, coal, gas,
         coal + QStringLiteral(" - Not permitted  if the dwelling is in a Smoke Control Area.")},
        {0, gas, gas, QString()},
        {1, coal, pellets, QString()},
    };
    for (const auto& row : rows) {
        const auto d = NewDwelling();
        d->IntSmokelessArea = row.area;
        d->PrimeFuelName = row.prime;
        d->SecondFuelName = row.second;
        EXPECT_EQ(d->getSmokeyStatement(), row.statement) << row.area;
    }
}

// The getters read the fuels as the last run resolved them while the dwelling holds the names
// they were resolved from, and a fuel named since the run as it is named now.
TEST(Sap2005Results, GettersReadTheRunsFuelsForTheNamesHeldNow) {
    const QString coal = FuelName(Fuel::id_HouseCoal_V98FuelID);
    const QString gas = FuelName(Fuel::id_GasMains_V98FuelID);
    const QString oil = FuelName(Fuel::id_HeatingOil_V98FuelID);
    const auto actual = NewDwelling();
    TSAP_V98_Dwelling& target = *actual->TargetSAP_V98_Dwelling2;
    actual->IntSmokelessArea = 2;
    actual->PrimeFuelName = coal;
    ResolveRunFuels(*actual);
    // Stops the test if the run's fuel is not in place, since the checks below would then not show
    // a choice between it and the name.
    ASSERT_EQ(actual->MainFuel, ResolveFuelName(coal));
    EXPECT_EQ(actual->getSmokeyStatement(), coal + QStringLiteral(" - Not permitted "));
    EXPECT_DOUBLE_EQ(target.getFuelFactor(), 1.28);

    actual->PrimeFuelName = oil;
    // Only the name has changed, and MainFuel still holds coal from ResolveRunFuels. Reading that
    // would keep the coal statement and the factor 1.28.
    EXPECT_EQ(actual->getSmokeyStatement(), QString());
    EXPECT_DOUBLE_EQ(target.getFuelFactor(), 1.17);
    actual->SecondFuelName = gas;
    EXPECT_DOUBLE_EQ(target.getFuelFactor(), 1.0);
}

TEST(Sap2005Results, ThermalBridgesAndTheSourceOfTheAirPermeability) {
    const auto d = NewDwelling();
    // The area of 100 is multiplied by a y-value: 0.15 by default or when the details are not
    // robust, 0.08 when they are. An entered y-value takes the place of both.
    EXPECT_DOUBLE_EQ(d->getEffectOfNonReopeatingThermalBridges(100), 15);
    d->AllDetailsAreRobust = AllDetailsAreRobustType::id_AllDetailsAreRobust;
    EXPECT_DOUBLE_EQ(d->getEffectOfNonReopeatingThermalBridges(100), 8);
    d->AllDetailsAreRobust = AllDetailsAreRobustType::id_AllDetailsAreNOTRobust;
    EXPECT_DOUBLE_EQ(d->getEffectOfNonReopeatingThermalBridges(100), 15);
    d->EnterThermalBridgingYvalue = true;
    d->ThermalBridgingYvalue = 0.05;
    EXPECT_DOUBLE_EQ(d->getEffectOfNonReopeatingThermalBridges(100), 5);
    d->UserSpecifiedHtb = true;
    d->UserSpecifiedHtbValue = 12.3;
    // The user's own total goes before the y-value, which is still set, and is not multiplied by
    // the area.
    EXPECT_DOUBLE_EQ(d->getEffectOfNonReopeatingThermalBridges(100), 12.3);

    const struct {
        PressTestsV98 source;
        bool valid;
    } rows[] = {
        {PressTestsV98::id_UndefinedSourceOfQ50, false},
        {PressTestsV98::id_CalculatedSourceOfQ50, false},
        {PressTestsV98::id_PressTestSourceOfQ50, true},
        {PressTestsV98::id_AssumedSourceOfQ50, true},
    };
    for (const auto& row : rows) {
        d->PressTest = row.source;
        // Only a pressure test or an assumed value will do; a calculated one is turned down like
        // an undefined source.
        EXPECT_EQ(d->isValidForBuildingRegulations(), row.valid) << static_cast<int>(row.source);
    }
}
