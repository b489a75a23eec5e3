// Emissions, primary energy and environmental impact of a SAP 2009/2012 worksheet run: the nine
// energy slots with their CO2 emission and primary energy factors, boxes (261) to (273), the
// community section (372) to (376), the dwelling emission rate, its split for the reports, the
// primary energy, the delivered energy per m2, the EPC stars and the environmental impact (274).

#include "sap2012/worksheet/Sap2012Worksheet.h"

#include "core/Common.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sap2012/worksheet/EpcContentSeam.h"
#include "sap2012/worksheet/WorksheetBoxSlots.h"
#include "sapmodel/community/HeatSourcePasses.h"
#include "sapmodel/community/HeatSourceRows.h"
#include "sapmodel/formulas/WorksheetResultFormulas.h"
#include "sapmodel/lookups/SapFuelFactors.h"
#include "sapmodel/lookups/SapFuelLookups.h"
#include "sapmodel/lookups/SapFuelSearches.h"
#include "sapmodel/lookups/SapHeatingLookups.h"

#include <algorithm>
#include <optional>

namespace {

using Kind = V98SAPTypes;
using Source = HotWaterSources;

// The nine energy slots of CO2emmFactors (emission factor in entry k, primary energy factor in
// entry k + kPrimaryFactorOffset) and CO2Energys (kWh/year).
enum Slot : int {
    MainSpaceHeating = 0,
    SecondarySpaceHeating = 1,
    WaterHeatingSlot = 2,
    PumpsAndFans = 3,
    Lighting = 4,
    Photovoltaics = 5,
    AppendixQSaved = 6,
    SummerImmersion = 7,
    AppendixQUsed = 8,
};
constexpr int kSlotCount = 9;
constexpr int kPrimaryFactorOffset = 9;

constexpr V98FuelIDs kStandardTariff = V98FuelIDs::id_StandardTarriff_V98FuelID;

} // namespace

double Sap2012Worksheet::EmissionFactor(V98FuelIDs Fuel) const {
    return CalcEmissionFactorV99(Fuel, d.Country, d.V98SAPType, 0, version());
}

double Sap2012Worksheet::PrimaryFactor(V98FuelIDs Fuel) const {
    return FuelPrimaryEnergyFactorV99(Fuel, version(), 0);
}

// Stage 21.
void Sap2012Worksheet::EmissionsAndPrimaryEnergy() {
    IndexedArray<double, 7, 409>& box = d.Box;
    auto& factor = d.CO2emmFactors;
    auto& energy = d.CO2Energys;
    factor = {};
    energy = {};
    // Written only with a summer immersion; nothing of an earlier run may show through.
    d.WaterHeatingBoilerCO2 = 0;
    d.WaterHeatingImmersionCO2 = 0;
    const bool community = d.PrimeHeatingGroup == HeatingSystemGroups::id_zCommunityHeatingscheme;
    const double tfa = d.TotalFloorArea;

    double secondSystemPrimary = 0;
    CommunityPrimaryEnergy communityPrimary;
    if (community) {
        communityPrimary = CommunityHeatingEmissions();
    } else {
        secondSystemPrimary = IndividualHeatingEmissions();
        if (d.HotWaterSource == Source::id_HotWaterCommunityDHWOnly)
            communityPrimary = WaterOnlySchemeOfIndividualHeating();
    }

    // Pumps, fans and keep-hot (267), space cooling (266) and lighting (268), all at the
    // standard tariff.
    const double standardEF = EmissionFactor(kStandardTariff);
    const double standardPEF = PrimaryFactor(kStandardTariff);
    factor[PumpsAndFans] = standardEF;
    factor[PumpsAndFans + kPrimaryFactorOffset] = standardPEF;
    energy[PumpsAndFans] = community ? box[331] : box[231];
    box[267] = energy[PumpsAndFans] * factor[PumpsAndFans];
    d.NI_Epf = box[267];
    const double cooling = community ? box[315] : box[221];
    box[266] = cooling * standardEF;
    const double coolingPrimary = cooling * standardPEF;
    factor[Lighting] = standardEF;
    factor[Lighting + kPrimaryFactorOffset] = standardPEF;
    energy[Lighting] = d.El;
    box[268] = d.El * factor[Lighting];
    d.NI_El = box[268];

    // Photovoltaics (269) and hydro-electricity displace grid electricity.
    const int v = version();
    factor[Photovoltaics] = DisplacedElectricityEmissionFactorV99(v);
    factor[Photovoltaics + kPrimaryFactorOffset] = DisplacedElectricityPrimaryEnergyFactorV99(v);
    energy[Photovoltaics] = -d.CreditedPVGeneration;
    box[269] = energy[Photovoltaics] * factor[Photovoltaics];
    d.EmmissionFactorOfHydroElectric = factor[Photovoltaics];
    d.PrimaryFactorOfHydroElectric = factor[Photovoltaics + kPrimaryFactorOffset];
    const double hydro = d.getAR(RealValue::HydroElectricGeneration);
    const double hydroEmissions = -hydro * d.EmmissionFactorOfHydroElectric;
    const double hydroPrimary = -hydro * d.PrimaryFactorOfHydroElectric;

    // The dwelling's own Appendix Q feature (270), (271): its fuels are fuel table positions.
    factor[AppendixQSaved] = EmissionFactor(d.AltTechFuelTypeSaved);
    factor[AppendixQSaved + kPrimaryFactorOffset] =
        PrimaryFactor(FuelRecordAtPosition(d.AltTechFuelTypeSaved).V98FuelID);
    energy[AppendixQSaved] = -d.AltTechEnergySaved;
    box[270] = energy[AppendixQSaved] * factor[AppendixQSaved];
    factor[AppendixQUsed] = EmissionFactor(d.AltTechFuelTypeUsed);
    factor[AppendixQUsed + kPrimaryFactorOffset] =
        PrimaryFactor(FuelRecordAtPosition(d.AltTechFuelTypeUsed).V98FuelID);
    energy[AppendixQUsed] = d.AltTechEnergyUsed;
    box[271] = energy[AppendixQUsed] * factor[AppendixQUsed];

    // (272) and the DER (273); the micro-CHP water heating counts in (265) only.
    box[272] = box[261] + box[262] + box[263] + box[264] + box[266] + box[267] + box[268] +
               box[269] + hydroEmissions + d.MicroCHPFuelSoldBackEmmPerYear - d.EWindEmmissions +
               box[270] + box[271] + d.AltAddTechTotalEmissionSaved +
               d.AltAddTechTotalEmissionUsed + d.WaterHeatingBoilerCO2 +
               d.WaterHeatingImmersionCO2 + box[376] + communityPrimary.WaterSchemeEmissions;
    box[273] = Over(box[272], tfa);
    d.ActualDCER = box[273];
    d.kgOfCO2PerYearPerm2 = box[273];
    d.TonnesOfCO2PerYear = box[272] / 1000;

    // The split of the reports: lighting, pumps and fans, and the rest (from SAP 2012 without
    // the pumps and fans).
    d.zCl_value = Over(box[268], tfa);
    d.Cp_value = Over(box[267], tfa);
    const double heating = box[272] - box[268] - (v >= SAPVersions::SAP2012 ? box[267] : 0);
    d.Ch_value = Over(heating, tfa);

    // Primary energy.
    double primary = 0;
    for (int k = 0; k < kSlotCount; ++k)
        primary += factor[k + kPrimaryFactorOffset] * energy[k];
    primary += d.MicroCHPFuelSoldBackPrimePerYear + d.microCHPWinterPrime + d.microCHPSummerPrime -
               d.EWindPrimEnergyFactorPerYear + d.AltAddTechTotalPrimaryEnergySaved +
               d.AltAddTechTotalPrimaryEnergyUsed + secondSystemPrimary + coolingPrimary +
               hydroPrimary + communityPrimary.Total;
    d.TotalPrimaryEnergy = primary;
    d.TotalPrimaryEnergyPerm2 = Over(primary, tfa);
    // Main system 2 heats space as main system 1 does: its primary energy is part of the space
    // and water heating, as its emissions (262) are part of (265).
    d.TotalSpaceHeatingAndWater =
        secondSystemPrimary +
        factor[MainSpaceHeating + kPrimaryFactorOffset] * energy[MainSpaceHeating] +
        factor[SecondarySpaceHeating + kPrimaryFactorOffset] * energy[SecondarySpaceHeating] +
        factor[WaterHeatingSlot + kPrimaryFactorOffset] * energy[WaterHeatingSlot] +
        factor[SummerImmersion + kPrimaryFactorOffset] * energy[SummerImmersion] +
        d.microCHPWinterPrime + d.microCHPSummerPrime + communityPrimary.SpaceAndWater +
        communityPrimary.Secondary;
    d.EnergyDeliveredCurrent = Over(community ? box[338] : box[238], tfa);

    if (isKind(Kind::Ratings_V98SAPTypes) || isKind(Kind::ImprovedDwelling_V98SAPType) ||
        isKind(Kind::ImprovedEPCCostEmmAndPrimEnergy_V98SAPType)) {
        EpcContent().CalcHeatingStars(d);
        EpcContent().CalcHotWaterStars(d);
    }
    EnvironmentalImpact();
}

// Slots 0 (main system 1), 1 (secondary) and 2 (water heating), with (261) to (265).
double Sap2012Worksheet::IndividualHeatingEmissions() {
    IndexedArray<double, 7, 409>& box = d.Box;
    auto& factor = d.CO2emmFactors;
    auto& energy = d.CO2Energys;
    // Above 0 under SAP 2012 the caller's factor replaces the main and water heating fuels'
    // emission factors, never their primary energy factors.
    const bool passedFactor = m_flags.PassedEmissionFactor > 0 && version() >= SAPVersions::SAP2012;

    const V98FuelIDs mainFuel = d.MainFuel.OffPeak;
    factor[MainSpaceHeating] =
        passedFactor ? m_flags.PassedEmissionFactor : EmissionFactor(mainFuel);
    factor[MainSpaceHeating + kPrimaryFactorOffset] = PrimaryFactor(mainFuel);
    energy[MainSpaceHeating] = box[211];
    box[261] = box[211] * factor[MainSpaceHeating];

    double secondSystemPrimary = 0;
    if (d.SecondMainHeatingSystemObjectToUse) {
        const V98FuelIDs fuel = d.SecondMainFuel.OffPeak;
        box[262] = box[213] * EmissionFactor(fuel);
        secondSystemPrimary = box[213] * PrimaryFactor(fuel);
    }
    box[BoxSlot::SecondMainSystemPrimaryEnergy] = secondSystemPrimary;

    // Without a secondary fuel the secondary heating is electric at the dwelling's tariff.
    const V98FuelIDs secondaryFuel =
        d.SecondFuelName.isEmpty() ? d.TariffOnPeakFuelId : d.SecondaryFuel.AsNamed;
    factor[SecondarySpaceHeating] = EmissionFactor(secondaryFuel);
    factor[SecondarySpaceHeating + kPrimaryFactorOffset] = PrimaryFactor(secondaryFuel);
    energy[SecondarySpaceHeating] = box[215];
    box[263] = box[215] * factor[SecondarySpaceHeating];

    const V98FuelIDs waterFuel = WaterHeatingFuel();
    factor[WaterHeatingSlot] = EmissionFactor(waterFuel);
    factor[WaterHeatingSlot + kPrimaryFactorOffset] = PrimaryFactor(waterFuel);
    if (passedFactor)
        factor[WaterHeatingSlot] = m_flags.PassedEmissionFactor;

    const Source source = d.HotWaterSource;
    energy[WaterHeatingSlot] = box[219];
    if (d.SummerImmersionHeater ||
        (source == Source::id_HotWaterFromMicroCHPOrDBHeatPump && d.MicroCHPHasSummerImmersion)) {
        // The boiler part and the summer immersion part have emissions of their own; (264) stays
        // 0.
        energy[WaterHeatingSlot] = d.WaterHeatingFuelBoiler;
        energy[SummerImmersion] = d.WaterHeatingFuelImmersion;
        factor[SummerImmersion] = EmissionFactor(kStandardTariff);
        factor[SummerImmersion + kPrimaryFactorOffset] = PrimaryFactor(kStandardTariff);
        d.WaterHeatingBoilerCO2 = energy[WaterHeatingSlot] * factor[WaterHeatingSlot];
        d.WaterHeatingImmersionCO2 = energy[SummerImmersion] * factor[SummerImmersion];
    } else if (source != Source::id_HotWaterCommunityDHWOnly) {
        if (source == Source::id_HotWaterFromMicroCHPOrDBHeatPump) {
            factor[WaterHeatingSlot] = factor[MainSpaceHeating];
            factor[WaterHeatingSlot + kPrimaryFactorOffset] =
                factor[MainSpaceHeating + kPrimaryFactorOffset];
        }
        box[264] = energy[WaterHeatingSlot] * factor[WaterHeatingSlot];
    } else {
        // A hot-water-only community scheme: its emissions come from the community section.
        factor[WaterHeatingSlot + kPrimaryFactorOffset] = 0;
        factor[SummerImmersion] = 0;
        factor[SummerImmersion + kPrimaryFactorOffset] = 0;
    }

    box[265] = box[261] + box[262] + box[263] + box[264] + d.WaterHeatingBoilerCO2 +
               d.WaterHeatingImmersionCO2 + d.microCHPWinterEmmisions + d.microCHPSummerEmmisions;
    return secondSystemPrimary;
}

V98FuelIDs Sap2012Worksheet::WaterHeatingFuel() const {
    const Source source = d.HotWaterSource;
    // Electric heaters at the point of use take the standard tariff; an undefined fuel has no
    // factors.
    if (source == Source::id_HotWaterInstantAtPointOfUse)
        return InstWaterHeaterFuelID(d.InstWaterHeaterFuel, kStandardTariff, kStandardTariff);
    const bool multiPoint = source == Source::id_HotWaterMultiPoint;
    const double volume = d.TankVolumeRealToUseInCalculation;
    if (!HasHotWaterStore() || (multiPoint && volume > 0))
        return multiPoint && volume == 0 ? V98FuelIDs::id_GasMains_V98FuelID : d.MainFuel.OffPeak;
    if (d.TankHeaterToUseInCalculation() == HotWaterHeatings::id_HotWaterOnlyBoiler)
        // The boiler's fuel choice (its boiler index is not a fuel choice).
        return d.WaterOnlyBoilerFuelId;
    // A combi heats the store it has (a flue gas heat recovery device's) with its own fuel.
    if (d.TankHeaterToUseInCalculation() == HotWaterHeatings::id_BoilerFeedz ||
        source == Source::id_HotWaterFromMicroCHPOrDBHeatPump ||
        source == Source::id_HotWaterCombiBoiler) {
        const bool fromSecondSystem = d.getAB(BoolValue::TwoMainHeatingSystems) &&
                                      d.getAB(BoolValue::HotWaterFromSecondMainSystem) &&
                                      !isKind(Kind::SecondMainHeating_V98SAPTypes) &&
                                      d.SecondMainHeatingSystemObjectToUse;
        return fromSecondSystem ? d.SecondMainFuel.OffPeak : d.MainFuel.OffPeak;
    }
    return kStandardTariff;
}

// Boxes (372) to (376) of a community scheme, with the sums of its heat sources kept before
// zeroing, and the emissions and primary energy of a hot-water-only scheme beside it.
Sap2012Worksheet::CommunityPrimaryEnergy Sap2012Worksheet::CommunityHeatingEmissions() {
    IndexedArray<double, 7, 409>& box = d.Box;
    // The Scottish fuel table serves the actual dwelling and its notional dwelling. Only the
    // actual run gets here in practice: every notional dwelling is given an individual wet
    // system, also for a community-heated dwelling, whose targets come from its heat sources'
    // fuel packages. The notional kind stays in the rule so that the two runs always price
    // community heat alike.
    const bool scottishFuelTable =
        d.Country == Countries::id_Scotland &&
        (isKind(Kind::ActualDER_V98SAPTypes) || isKind(Kind::TargetTER_V98_SAPTypes));
    HeatSourceEmissionTotals totals;
    AddHeatSourceEmissionsAndPrimaryEnergy(
        scottishFuelTable, d.CommunityHeatingHeatSourceCollection, totals, version());
    d.SpaceAndWaterEmmsionBeforeZeroing = totals.TotalEmissions;
    d.SpaceAndWaterPrimaryEnergyBeforeZeroing = totals.TotalPrimaryEnergy;
    d.SpaceAndWaterEmmsionForZC5BeforeZeroing = totals.BiofuelEmissions;
    NameCommunityMainFuel();

    // Electricity for heat distribution (372).
    box[372] = box[313] * EmissionFactor(kStandardTariff);
    const double distributionPrimary = box[313] * PrimaryFactor(kStandardTariff);
    d.SpaceAndWaterEmmsionBeforeZeroing += box[372];
    d.SpaceAndWaterPrimaryEnergyBeforeZeroing += distributionPrimary;

    // (373): a CHP credit never makes the space and water heating negative, except in the
    // improved dwelling of an actual dwelling that meets its fabric energy efficiency target.
    const TSAP_V99_Dwelling* parent = d.ParentSAP_V99_Dwelling;
    const bool keepsNegative =
        isKind(Kind::ImprovedDwelling_V98SAPType) && parent && parent->ActualFEE <= parent->TFEE;
    box[373] = d.SpaceAndWaterEmmsionBeforeZeroing;
    if (box[373] < 0 && !keepsNegative)
        box[373] = 0;
    CommunityPrimaryEnergy primary;
    primary.SpaceAndWater = std::max(0.0, d.SpaceAndWaterPrimaryEnergyBeforeZeroing);

    // Water heated outside the scheme (375) and the secondary heating (374).
    double waterPrimary = 0;
    std::optional<V98FuelIDs> waterFuel;
    if (IsImmersionHeater(d.TankHeaterToUseInCalculation()))
        waterFuel = ElectricityTariffOfNamedMainFuel();
    else if (d.HotWaterSource == Source::id_HotWaterInstantAtPointOfUse)
        waterFuel =
            InstWaterHeaterFuelID(d.InstWaterHeaterFuel, d.MainFuel.AsNamed, d.MainFuel.OffPeak);
    if (waterFuel) {
        box[375] = box[312] * EmissionFactor(*waterFuel);
        waterPrimary = box[312] * PrimaryFactor(*waterFuel);
    }
    if (!d.SecondFuelName.isEmpty()) {
        const V98FuelIDs secondary = d.SecondaryFuel.AsNamed;
        box[374] = box[309] * EmissionFactor(secondary);
        primary.Secondary = box[309] * PrimaryFactor(secondary);
    }
    box[BoxSlot::CommunitySecondaryPrimaryEnergy] = primary.Secondary;
    box[BoxSlot::CommunityWaterHeaterPrimaryEnergy] = waterPrimary;
    box[376] = box[373] + box[374] + box[375];
    // A scheme of its own for the hot water is worked out after the main scheme, outside (373)
    // and (376), and counts in the dwelling's total emissions (383) and primary energy.
    const HeatSourceEmissionTotals water = WaterOnlySchemeEmissions();
    primary.WaterSchemeEmissions = std::max(0.0, water.TotalEmissions);
    primary.Total = primary.SpaceAndWater + primary.Secondary + waterPrimary +
                    std::max(0.0, water.TotalPrimaryEnergy);
    return primary;
}

// The heat sources of a hot-water-only scheme and the electricity distributing its heat; nothing
// when the water comes from elsewhere.
HeatSourceEmissionTotals Sap2012Worksheet::WaterOnlySchemeEmissions() {
    HeatSourceEmissionTotals totals;
    if (d.HotWaterSource != Source::id_HotWaterCommunityDHWOnly)
        return totals;
    const bool scottishFuelTable =
        d.Country == Countries::id_Scotland &&
        (isKind(Kind::ActualDER_V98SAPTypes) || isKind(Kind::TargetTER_V98_SAPTypes));
    AddHeatSourceEmissionsAndPrimaryEnergy(
        scottishFuelTable, d.DHWOnlyCommunityHeatingHeatSourceCollection, totals, version());
    totals.TotalEmissions += d.DHWOnlyBox313 * EmissionFactor(kStandardTariff);
    totals.TotalPrimaryEnergy += d.DHWOnlyBox313 * PrimaryFactor(kStandardTariff);
    return totals;
}

// (373) and (376) of a dwelling heated by its own systems whose hot water comes from a
// hot-water-only scheme: the scheme's emissions, never below 0, count in the DER.
Sap2012Worksheet::CommunityPrimaryEnergy Sap2012Worksheet::WaterOnlySchemeOfIndividualHeating() {
    const HeatSourceEmissionTotals water = WaterOnlySchemeEmissions();
    d.SpaceAndWaterEmmsionBeforeZeroing = water.TotalEmissions;
    d.SpaceAndWaterPrimaryEnergyBeforeZeroing = water.TotalPrimaryEnergy;
    d.SpaceAndWaterEmmsionForZC5BeforeZeroing = water.BiofuelEmissions;
    d.Box[373] = std::max(0.0, water.TotalEmissions);
    d.Box[376] = d.Box[373];
    CommunityPrimaryEnergy primary;
    primary.SpaceAndWater = std::max(0.0, water.TotalPrimaryEnergy);
    primary.Total = primary.SpaceAndWater;
    return primary;
}

// The main fuel of a community-heated dwelling becomes the fuel of the heat source with the
// largest heat fraction (the first of equal ones), or of the last source burning gas in boilers.
void Sap2012Worksheet::NameCommunityMainFuel() {
    const StringList<>& sources = d.CommunityHeatingHeatSourceCollection;
    int largest = -1;
    int gasBoilers = -1;
    for (int i = 0; i < sources.count(); ++i) {
        const QString& row = sources.key(i);
        if (largest < 0 ||
            HeatSourceHeatFraction(row) > HeatSourceHeatFraction(sources.key(largest)))
            largest = i;
        if (static_cast<V98FuelIDs>(HeatSourceFuel(row)) ==
            V98FuelIDs::id_HeatFromBoilersGas_V98FuelID)
            gasBoilers = i;
    }
    const int naming = gasBoilers >= 0 ? gasBoilers : largest;
    if (naming < 0)
        return;
    d.PrimeFuelNameSetByRun =
        FuelNameByFuelID(static_cast<V98FuelIDs>(HeatSourceFuel(sources.key(naming))));
    d.MainFuel = ResolveFuelName(d.PrimeFuelNameToUseInCalculation());
}

V98FuelIDs Sap2012Worksheet::ElectricityTariffOfNamedMainFuel() const {
    if (d.getAS(StringValue::ElectricityTariff) != QLatin1String("Default"))
        return d.TariffOnPeakFuelId;
    const V98FuelIDs main = d.MainFuel.AsNamed;
    return FuelRecordByFuelID(main).FuelGroup == FuelGroups::id_Electric ? main : kStandardTariff;
}

void Sap2012Worksheet::EnvironmentalImpact() {
    d.EIValue = EnvironmentalImpactOfEmissions(d.Box[272], d.TotalFloorArea);
}
