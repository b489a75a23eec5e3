/*
 * Makes variations of one semi-detached test house. Each maker takes a fresh house from
 * MakeSemiDetachedHouse2012, overwrites the inputs its variant is about and passes ownership to
 * the caller, so changing one house leaves the next one as it was. The Scottish and Welsh makers
 * can also take over a house from another maker, which lets variants be stacked.
 * AddScottishNotionalProducts stands apart: it writes to the global product database, and nothing
 * here takes its products out again.
 */
#include "tests/sap2012/support/Sap2012TestVariants.h"

#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/products/Boiler2009Record.h"
#include "sapmodel/products/HeatRecoveryRecords.h"
#include "sapmodel/products/ProductDatabaseLists.h"
#include "tests/sap2012/support/Sap2012TestDwelling.h"
#include "tests/sap2012/support/reference/ReferenceServicesBuilder.h"

#include <span>

namespace {

// The house's own secondary heating, put back after a change of main system that removes it.
void AddTheGasFire(TSAP_V99_Dwelling& d) {
    SetListedSecondaryHeating(d, "Gas", "Gas fire or wall heater, balanced flue", "Gas (mains)");
}

std::unique_ptr<TSAP_V99_Dwelling> CommunityHouse(std::span<const ListedHeatSource> Sources) {
    using namespace CommunityHouse2012;
    auto house = MakeSemiDetachedHouse2012();
    SetListedCommunityHeating(
        *house,
        {.Controls = Controls, .Sources = Sources, .DistributionSystem = DistributionSystem});
    return house;
}

} // namespace

std::unique_ptr<TSAP_V99_Dwelling> MakeCommunityChpHouse2012() {
    using namespace CommunityHouse2012;
    // The heat fractions have to cover the whole scheme: 0.40 from CHP and 0.60 from boilers make
    // 1. The CHP efficiency counts heat and power together, so 75% at 1.80 units of heat per unit
    // of power is about 48.2% heat and 26.8% power.
    const ListedHeatSource sources[] = {
        {.Kind = HeatSourceKinds::CHP,
         .HeatFraction = ChpHeatFraction,
         .Efficiency = ChpEfficiency,
         .HeatToPowerRatio = ChpHeatToPowerRatio},
        {.Kind = HeatSourceKinds::Boilers,
         .HeatFraction = ChpBoilerHeatFraction,
         .Efficiency = ChpBoilerEfficiency},
    };
    auto house = CommunityHouse(sources);
    // Has to come after CommunityHouse, because the change of main system removes the secondary
    // heating and a fire set earlier would be lost.
    AddTheGasFire(*house);
    return house;
}

std::unique_ptr<TSAP_V99_Dwelling> MakeCommunityBoilersHouse2012() {
    using namespace CommunityHouse2012;
    // A single source carries the whole heat, hence the fraction of 1. The gas fire is not put
    // back, so this house stays without secondary heating.
    const ListedHeatSource sources[] = {
        {.Kind = HeatSourceKinds::Boilers, .HeatFraction = 1, .Efficiency = BoilersEfficiency},
    };
    return CommunityHouse(sources);
}

std::unique_ptr<TSAP_V99_Dwelling> MakeSecondMainSystemHouse2012() {
    using namespace SecondMainSystemHouse2012;
    auto house = MakeSemiDetachedHouse2012();
    // Dereferenced without a check: the house must already come with its second main dwelling
    // made.
    TSAP_V99_Dwelling& second = *house->SecondMainHeatingSAP_V99_Dwelling;
    // The full set of house inputs goes in first, so that the boiler inputs below stand whatever
    // the fill writes.
    FillSemiDetachedHouse2012(second);
    second.DeclaredSEDBUK = SecondBoilerSEDBUK;
    second.DeclaredSEDBUKBoilerIsCondensing = false;
    second.PrimeTypeName = QStringLiteral("Non-condensing with automatic ignition");
    // The flag and the fraction belong to the house and not to its second dwelling. A fraction of
    // 0.7 for the first system leaves 0.3 of the space heating to the second.
    house->SetAB(BoolValue::TwoMainHeatingSystems, true);
    house->SetAR(RealValue::MainSystem1Fraction, MainSystem1Fraction);
    return house;
}

std::unique_ptr<TSAP_V99_Dwelling> MakeHouseWithoutSecondary2012() {
    auto house = MakeSemiDetachedHouse2012();
    // Group, sub-group, type and fuel are emptied together, so that no part of the gas fire's
    // description is left behind.
    house->SecondHeatingGroup = HeatingSystemGroups::id_UndefinedHeatingSystemGroup;
    house->SecondSubGroupName.clear();
    house->SecondTypeName.clear();
    house->SecondFuelName.clear();
    return house;
}

std::unique_ptr<TSAP_V99_Dwelling> MakePhotovoltaicHouse2012() {
    using namespace PhotovoltaicHouse2012;
    auto house = MakeSemiDetachedHouse2012();
    house->PhotovoltaicsPeakkW = PeakPower;
    house->PVPitch = SolarPannelPitchs::id_30SolarPannelPitch;
    house->PVDirection = SolarTankDirections::id_SouthSolarTankDirection;
    house->PVOvershading = Overshading;
    return house;
}

std::unique_ptr<TSAP_V99_Dwelling> MakeWindTurbineHouse2012() {
    using namespace WindTurbineHouse2012;
    auto house = MakeSemiDetachedHouse2012();
    house->WindTurbines_NumberOfTurbines = Turbines;
    house->WindTurbines_m_TurbineRotorDiameter = RotorDiameter;
    house->WindTurbines_m_TurbineAboveRidge = HubAboveRidge;
    house->WindTurbineTerrainType = Terrain;
    return house;
}

std::unique_ptr<TSAP_V99_Dwelling> MakeAppendixQHouse2012() {
    using namespace AppendixQHouse2012;
    auto house = MakeSemiDetachedHouse2012();
    house->AltTechDescription = QString::fromLatin1(Technology);
    house->AltTechEnergySaved = TechnologySaved;
    house->AltTechFuelTypeSaved = V98FuelIDs::id_StandardTarriff_V98FuelID;
    // No energy is used, but a fuel is still named for it below, so both sides of the entry are
    // filled in.
    house->AltTechEnergyUsed = 0;
    house->AltTechFuelTypeUsed = V98FuelIDs::id_StandardTarriff_V98FuelID;
    // The values are positional: name, saving and its fuel, then use and its fuel. The 600 kWh of
    // gas and 45 kWh of electricity stay separate, as different fuels cannot be netted into one
    // figure.
    const ListedSpecialFeature features[] = {
        {Feature, FeatureSaved, V98FuelIDs::id_GasMains_V98FuelID, FeatureUsed,
         V98FuelIDs::id_StandardTarriff_V98FuelID},
    };
    SetListedSpecialFeatures(*house, features);
    return house;
}

std::unique_ptr<TSAP_V99_Dwelling> MakeAirConditionedHouse2012() {
    using namespace AirConditionedHouse2012;
    auto house = MakeSemiDetachedHouse2012();
    // System type (1) and label class (3) are both plain ints, so swapping them would still
    // compile.
    SetListedCooling(*house, SystemType, EnergyLabelClass, CooledFraction);
    return house;
}

namespace {

// Takes over Base, or makes a plain house when Base is null, and replaces whatever thermal
// bridging choice it had. The caller's pointer is empty afterwards.
std::unique_ptr<TSAP_V99_Dwelling> HouseWithJunctions(std::unique_ptr<TSAP_V99_Dwelling> Base) {
    auto house = Base ? std::move(Base) : MakeSemiDetachedHouse2012();
    house->EnterThermalBridgingYvalue = false;
    house->UserSpecifiedHtb = true;
    // Read as UTF-16 up to the terminating null. Length times psi gives 10.5 x 0.05 + 22 x 0.16 =
    // 4.045 W/K for the two junctions.
    house->SetAS(StringValue::JunctionList, QString::fromUtf16(TerHouses2012::Junctions));
    return house;
}

} // namespace

std::unique_ptr<TSAP_V99_Dwelling> MakeScottishHouse2012(std::unique_ptr<TSAP_V99_Dwelling> Base) {
    auto house = HouseWithJunctions(std::move(Base));
    // Country and region are separate inputs and have to be changed together. The other changes
    // made to Base remain.
    house->Country = Countries::id_Scotland;
    house->LocationInCountry = ScottishHouse2012::Region;
    return house;
}

std::unique_ptr<TSAP_V99_Dwelling> MakeWelshHouse2012(std::unique_ptr<TSAP_V99_Dwelling> Base) {
    auto house = HouseWithJunctions(std::move(Base));
    house->Country = Countries::id_Wales;
    house->LocationInCountry = WelshHouse2012::Region;
    return house;
}

void AddScottishNotionalProducts() {
    // The record is read by position, so the empty fields between commas matter, and so do the
    // commas where the string pieces join.
    gProductDatabase.GlobalBoiler2009List.add(
        QStringLiteral("notional dwelling"),
        std::make_unique<TBoiler2009>(
            QStringLiteral("$105,210"),
            QStringLiteral("690103,300901,1,2014/Sep/04 09:10,notional dwelling,notional "
                           "dwelling,Scotland 2015,mains gas,,2014,current,1,2,1,1,0,,,2,2,2,"
                           "11.82,11.82,,89,90,79.8,0,53.3,89.8,2,,,102,1,2,80,1.07,0,,,,0,,0,"
                           ",,0,,,,,,,,,,,,,0005")));
    // Both systems go in under the same key, so the key does not tell them apart; their first
    // fields, 695101 and 695102, do.
    for (const char* system : {"695101,300901,1,2015/Aug/17 12:52,notional dwelling,notional "
                               "dwelling,Scotland 2015,System A,2014,current,1,A,,45,0.92,0.9,"
                               ",,,0",
                               "695102,300901,1,2015/Aug/17 12:52,notional dwelling,notional "
                               "dwelling,Scotland 2015,System B,2014,current,1,B,,45,0.92,0.9,"
                               ",,,0"})
        gProductDatabase.GlobalWWHRList.add(
            QStringLiteral("notional dwelling"),
            std::make_unique<TWWHR>(QStringLiteral("$353,453"), QString::fromLatin1(system)));
}
