// Community heating of a SAP 2009/2012 worksheet run: the charging and distribution loss factors
// and fractions that every run works out, the hot-water-only scheme, and section 9b of a
// dwelling heated by a community scheme, (308) to (313).

#include "sap2012/worksheet/Sap2012Worksheet.h"

#include "core/Common.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sap2012/worksheet/WorksheetBoxSlots.h"
#include "sapmodel/community/HeatSourcePasses.h"
#include "sapmodel/community/HeatSourceRows.h"
#include "sapmodel/lookups/SapFuelLookups.h"
#include "sapmodel/lookups/SapHeatingLookups.h"

#include <array>

namespace {

// Charging factors of the community heating controls codes: space (305) and water (305a).
struct ChargingFactors {
    int ControlsCode;
    double Space;
    double Water;
};
constexpr std::array<ChargingFactors, 12> kChargingFactors{{
    {2301, 1.10, 1.05},
    {2302, 1.10, 1.05},
    {2303, 1.05, 1.05},
    {2304, 1.05, 1.05},
    {2305, 1.05, 1.05},
    {2307, 1.05, 1.05},
    {2311, 1.05, 1.05},
    {2308, 1.10, 1.00},
    {2309, 1.10, 1.00},
    {2306, 1.00, 1.00},
    {2310, 1.00, 1.00},
    {2312, 1.00, 1.00},
}};

ChargingFactors ChargingFactorsOf(int ControlsCode) {
    for (const ChargingFactors& row : kChargingFactors)
        if (row.ControlsCode == ControlsCode)
            return row;
    return {ControlsCode, 0, 0};
}

// The charging methods of a hot-water-only scheme (integer value 19).
constexpr int kFlatRateCharging = 1;
constexpr int kChargingLinkedToUse = 2;

// The distribution loss factor (306) of a distribution system 0 to 5; 5 is the value
// calculated for the scheme; any other system 0.
constexpr std::array<double, 5> kDistributionLossFactors{1.20, 1.10, 1.10, 1.05, 1.50};
constexpr int kCalculatedDistributionLoss = 5;

double DistributionLossFactor(int System, double Calculated) {
    if (System == kCalculatedDistributionLoss)
        return Calculated;
    if (System < 0 || System >= static_cast<int>(kDistributionLossFactors.size()))
        return 0;
    return kDistributionLossFactors[static_cast<std::size_t>(System)];
}

// The secondary system's share of the space heat of a community-heated dwelling.
constexpr double kCommunitySecondaryFraction = 0.1;
// The electricity for distributing the heat: 1 % of the heat.
constexpr double kDistributionElectricity = 0.01;
// Efficiencies (%) of water heaters outside the scheme.
constexpr double kInstantFuelHeaterEfficiency = 70;
constexpr double kElectricWaterHeaterEfficiency = 100;

// A network record taken from the product database (an unchosen one is empty, index 0).
bool IsDatabaseNetwork(const std::unique_ptr<TComHeatingNetwork>& Network) {
    return Network && Network->Index > 0;
}

double SumOfSpaceHeatingEnergies(const StringList<>& Sources) {
    double sum = 0;
    for (int i = 0; i < Sources.count(); ++i)
        sum += HeatSourceSpaceHeatingEnergy(Sources.key(i));
    return sum;
}

double SumOfWaterHeatingEnergies(const StringList<>& Sources) {
    double sum = 0;
    for (int i = 0; i < Sources.count(); ++i)
        sum += HeatSourceWaterHeatingEnergy(Sources.key(i));
    return sum;
}

} // namespace

// The fuel, loss and charging factors of the schemes and the community fractions (301), (302).
void Sap2012Worksheet::CommunitySchemeFactors() {
    const bool waterOnlyScheme = d.HotWaterSource == HotWaterSources::id_HotWaterCommunityDHWOnly;
    if (waterOnlyScheme) {
        const StringList<>& sources = d.DHWOnlyCommunityHeatingHeatSourceCollection;
        double largest = 0;
        bool first = true;
        for (int i = 0; i < sources.count(); ++i) {
            const double fraction = HeatSourceHeatFraction(sources.key(i));
            if (first || fraction > largest) {
                largest = fraction;
                first = false;
                d.DHWOnlyComunityHeatFuelzSetByRun =
                    FuelRecordByFuelID(static_cast<V98FuelIDs>(HeatSourceFuel(sources.key(i))))
                        .FuelName;
            }
        }
        constexpr auto kGasBoilers = V98FuelIDs::id_HeatFromBoilersGas_V98FuelID;
        for (int i = 0; i < sources.count(); ++i)
            if (HeatSourceFuel(sources.key(i)) == static_cast<int>(kGasBoilers))
                d.DHWOnlyComunityHeatFuelzSetByRun = FuelRecordByFuelID(kGasBoilers).FuelName;
        d.WaterOnlyCommunityFuel = ResolveFuelName(d.DHWOnlyComunityHeatFuelzToUseInCalculation());
    }
    // The hot-water-only scheme's own loss has no calculated value.
    d.DHWOnlyComunityHeatDistLoss =
        d.DHWOnlyComunityHeatDistSystem == kCalculatedDistributionLoss
            ? 0
            : DistributionLossFactor(d.DHWOnlyComunityHeatDistSystem, 0);

    const ChargingFactors charging = ChargingFactorsOf(d.MainHeatingControlsRow.XMLSystemCode);
    d.Box[305] = charging.Space;
    d.Box[BoxSlot::Box305a] = charging.Water;
    if (waterOnlyScheme) {
        const int method = d.getAI(IntValue::DHWOnlyChargingMethod);
        if (method == kFlatRateCharging)
            d.Box[BoxSlot::Box305a] = 1.05;
        else if (method == kChargingLinkedToUse)
            d.Box[BoxSlot::Box305a] = 1.00;
    }

    d.Box[306] = DistributionLossFactor(d.ComunityHeatDistSystem,
                                        d.getAR(RealValue::CommunityDistributionLossFactor));
    d.DHWOnlyBox306 = DistributionLossFactor(d.DHWOnlyComunityHeatDistSystem,
                                             d.getAR(RealValue::DHWOnlyDistributionLossFactor));

    if (d.PrimeHeatingGroup == HeatingSystemGroups::id_zCommunityHeatingscheme)
        d.SecondFraction =
            d.SecondHeatingGroup != HeatingSystemGroups::id_UndefinedHeatingSystemGroup
                ? kCommunitySecondaryFraction
                : 0;
    d.Box[301] = d.SecondFraction;
    d.Box[302] = 1 - d.Box[301];
}

// The energies of the hot-water-only scheme's heat sources and its distribution electricity.
void Sap2012Worksheet::DHWOnlySchemeEnergies() {
    HeatSourceEnergyInputs in;
    in.SpaceRequirement = 0;
    in.CommunityFraction = d.Box[302];
    in.SpaceChargingFactor = d.Box[305];
    in.WaterChargingFactor = d.Box[BoxSlot::Box305a];
    in.LossFactor = d.DHWOnlyBox306;
    in.WaterRequirement = SumOfMonths(d.Monthly.Box64);
    AddHeatSourceEnergies(d.DHWOnlyCommunityHeatingHeatSourceCollection, true, in);
    d.DHWOnlyBox313 =
        d.HotWaterSource == HotWaterSources::id_HotWaterCommunityDHWOnly
            ? kDistributionElectricity *
                  SumOfWaterHeatingEnergies(d.DHWOnlyCommunityHeatingHeatSourceCollection)
            : 0;
    if (IsDatabaseNetwork(d.DHWOnlyHeatNetwork))
        d.DHWOnlyBox313 = d.DHWOnlyHeatNetwork->PumpingElectricalEnergyPerDwelling;
}

// Section 9b: the secondary system (308), (309), the heat sources' energies, the distribution
// electricity (313) and a water heater outside the scheme (311), (312).
void Sap2012Worksheet::CommunityHeatingEnergies() {
    IndexedArray<double, 7, 409>& box = d.Box;
    box[308] = d.SecondaryHeatingSystemRow.SpaceEfficiency;
    box[309] = Over(box[98] * box[301] * 100, box[308]);

    const bool waterOnlyScheme = d.HotWaterSource == HotWaterSources::id_HotWaterCommunityDHWOnly;
    const bool schemeHeatsWater =
        !IsImmersionHeater(d.TankHeater) &&
        d.HotWaterSource != HotWaterSources::id_HotWaterInstantAtPointOfUse;
    const double waterRequirement = SumOfMonths(d.Monthly.Box64);
    HeatSourceEnergyInputs in;
    in.SpaceRequirement = box[98];
    in.CommunityFraction = box[302];
    in.SpaceChargingFactor = box[305];
    in.WaterChargingFactor = box[BoxSlot::Box305a];
    in.LossFactor = box[306];
    in.WaterRequirement = waterOnlyScheme ? 0 : waterRequirement;
    AddHeatSourceEnergies(d.CommunityHeatingHeatSourceCollection, schemeHeatsWater, in);

    double distributed = SumOfSpaceHeatingEnergies(d.CommunityHeatingHeatSourceCollection);
    if (!waterOnlyScheme && d.TankHeater == HotWaterHeatings::id_BoilerFeedz)
        distributed += SumOfWaterHeatingEnergies(d.CommunityHeatingHeatSourceCollection);
    box[313] = kDistributionElectricity * distributed;
    if (IsDatabaseNetwork(d.HeatNetwork))
        box[313] = d.HeatNetwork->PumpingElectricalEnergyPerDwelling;

    d.WaterHeatingEff = 0;
    if (d.HotWaterSource == HotWaterSources::id_HotWaterInstantAtPointOfUse)
        d.WaterHeatingEff =
            d.InstWaterHeaterFuel == InstHotWaterFuels::id_StdTarrifElecInstHotWaterFuel
                ? kElectricWaterHeaterEfficiency
                : kInstantFuelHeaterEfficiency;
    else if (d.HotWaterSource == HotWaterSources::id_HotWaterTank &&
             IsImmersionHeater(d.TankHeater))
        d.WaterHeatingEff = kElectricWaterHeaterEfficiency;
    if (d.WaterHeatingEff > 0) {
        box[311] = d.WaterHeatingEff;
        box[312] = Over(waterRequirement * 100, box[311]);
    } else {
        box[311] = 0;
        box[312] = 0;
    }
}

// (330a) to (338): the pump and fan electricity, the lighting and the heat of the schemes.
void Sap2012Worksheet::CommunityDeliveredEnergy() {
    IndexedArray<double, 7, 409>& box = d.Box;
    box[BoxSlot::Box330a] = box[BoxSlot::Box230a];
    box[BoxSlot::Box330b] = box[BoxSlot::Box230b];
    box[BoxSlot::Box330g] = box[BoxSlot::Box230g];
    box[BoxSlot::Box330h] = box[BoxSlot::Box230h];
    box[331] = box[BoxSlot::Box330a] + box[BoxSlot::Box330b] + box[BoxSlot::Box330g] +
               box[BoxSlot::Box330h];
    box[332] = d.El;
    double total = SumOfSpaceHeatingEnergies(d.CommunityHeatingHeatSourceCollection);
    if (d.HotWaterSource == HotWaterSources::id_HotWaterCommunityHeating)
        total += SumOfWaterHeatingEnergies(d.CommunityHeatingHeatSourceCollection);
    if (d.HotWaterSource == HotWaterSources::id_HotWaterCommunityDHWOnly)
        total += SumOfWaterHeatingEnergies(d.DHWOnlyCommunityHeatingHeatSourceCollection);
    total += box[312] + box[331] + box[332] + box[309];
    // The distribution electricity of a database network is the network's own figure.
    if (!IsDatabaseNetwork(d.HeatNetwork))
        total += box[313];
    if (!IsDatabaseNetwork(d.DHWOnlyHeatNetwork))
        total += d.DHWOnlyBox313;
    box[338] = total - d.CreditedPVGeneration;
}
