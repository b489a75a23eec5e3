// The energy and fuel cost stage of the SAP 2005 worksheet for community heating: the scheme's
// heat split between its CHP plant (or second boiler) and its boilers, the dwelling's own pumps,
// fans, lighting and water heating, their prices, the renewables and the total cost, box 97.

#include "sap2005/worksheet/Sap2005Worksheet.h"

#include "core/Common.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sap2005/sap970/Sap970Rules.h"
#include "sap2005/worksheet/Sap2005EnergyTerms.h"
#include "sapmodel/formulas/HotWaterFormulas.h"

namespace {

using Fuel = V98FuelIDs;
using Source = HotWaterSources;
using Ventilation = BuildingVentilationsV98;

// The fixed prices (p/kWh) of community heat when the database's are not used: heat from CHP and
// heat from the scheme's boilers.
constexpr double kFixedChpHeatPrice = 1.39;
constexpr double kFixedBoilerHeatPrice = 1.99;

// Efficiencies of instantaneous water heaters at the point of use: electric and any other.
constexpr double kElectricInstantHeaterEfficiency = 1.0;
constexpr double kOtherInstantHeaterEfficiency = 0.7;

// Box 88 terms: the fan electricity factors of balanced and of extract or positive input
// ventilation with their default specific fan powers (W per l/s), the SAP 9.80 balanced
// ventilation factor (kWh per m3) and the solar water heating pump (kWh a year).
constexpr double kBalancedFanFactor = 2.44;
constexpr double kBalancedDefaultSfp = 2.0;
constexpr double kExtractFanFactor = 1.22;
constexpr double kExtractDefaultSfp = 0.8;
constexpr double kBalancedFanEnergyPerVolume980 = 0.6;
constexpr double kCommunitySolarPumpEnergy = 75;

// Box 88: the electricity (kWh a year) of the dwelling's ventilation fans and solar pump.
double CommunityPumpAndFanElectricity(const TSAP_V98_Dwelling& d) {
    const Ventilation vent = d.VentType;
    const bool balanced = vent == Ventilation::id_V98BalancedMechNoRecover ||
                          vent == Ventilation::id_V98BalancedMechWithRecover;
    const bool extractOrInput =
        vent == Ventilation::id_PositiveInputFromOutside ||
        vent == Ventilation::id_zV98WholeHouseExtracrVentilation ||
        vent == Ventilation::id_V98DecentralizedWholeHouseExtracrVentilation;
    const bool userSfp = d.SourceOfMechVentParams == 1 || d.SourceOfMechVentParams == 2;
    const double sfp = d.MechVentUserDefinedSPFToUseInCalculation;

    double fans = 0;
    if (d.SAP_981) {
        if (balanced)
            fans = (userSfp ? sfp : kBalancedDefaultSfp) * kBalancedFanFactor * d.Box[172] *
                   d.DwellingVolume;
        else if (extractOrInput)
            fans = (userSfp ? sfp : kExtractDefaultSfp) * kExtractFanFactor * d.DwellingVolume;
    } else if (balanced) {
        fans = d.DwellingVolume * kBalancedFanEnergyPerVolume980;
    }
    if (d.SolarPannelArea > 0 && !d.SolarPoweredPump)
        fans += kCommunitySolarPumpEnergy;
    return fans;
}

} // namespace

// Energy requirements and fuel costs of community heating, with the renewables.
void Sap2005Worksheet::CommunityHeatingEnergyAndCosts() {
    auto& box = d.Box;
    auto& costs = d.CommHeatFuelCosts;
    const bool epcPrices = m_flags.PriceForEPC;
    const Source water = d.HotWaterSource;
    const bool instant = water == Source::id_HotWaterInstantAtPointOfUse;
    const bool dhwOnly = water == Source::id_HotWaterCommunityDHWOnly;
    const bool dhwOnlyFromChp = dhwOnly && d.DHWOnlyComunityHeatIsCHPz;
    const bool immersion = IsElectricImmersion(d.TankHeater);
    const Fuel mainOn = d.MainFuel.AsNamed;
    const Fuel mainOff = d.MainFuel.OffPeak;

    d.UseSecondCommunityBoiler = !d.PrimSpaceHeating2FuelName.isEmpty() &&
                                 d.CommunityHeatingsBoiler2Efficiency > 0 &&
                                 d.Boiler1HeatFraction < 1;
    const bool second = d.UseSecondCommunityBoiler;

    // Shares of the heat and the distribution loss.
    box[82] = m_mainSpaceEfficiency;
    box[83] = second ? 1 - d.Boiler1HeatFraction : d.FractionHeatFromCHP;
    box[84] = 1 - box[83];
    // The distribution loss factors are those of SAP 9.70 (1.2, 1.1, 1.1, 1.05; 0 for a code
    // outside 0 to 3).
    box[85] = CommunityDistributionFactorV97(d.ComunityHeatDistSystem);
    const auto schemeHeat = [&](double Heat, double Share) {
        return Over(Heat * Share * 100, box[82]) * box[85];
    };

    // Space heat, then water heat, from the CHP plant (or second boiler) and from the boilers.
    box[86] = schemeHeat(box[81], box[83]);
    box[87] = schemeHeat(box[81], box[84]);
    d.CommunityHeatingWaterHeatingRequirement = box[51];
    d.WaterHeatingEff = 0;
    if (instant) {
        d.WaterHeatingEff =
            d.InstWaterHeaterFuel == InstHotWaterFuels::id_StdTarrifElecInstHotWaterFuel
                ? kElectricInstantHeaterEfficiency
                : kOtherInstantHeaterEfficiency;
        box[145] = Over(d.CommunityHeatingWaterHeatingRequirement, d.WaterHeatingEff);
        box[121] = 0;
    } else if (dhwOnly) {
        box[145] = 0;
        box[121] = box[51] * d.DHWOnlyComunityHeatDistLoss;
    } else {
        box[145] = schemeHeat(box[51], box[83]);
        box[121] = schemeHeat(box[51], box[84]);
    }

    box[88] = CommunityPumpAndFanElectricity(d);

    // The heat paid for at the CHP and at the boilers' price (a price the database lacks is a run
    // problem only when heat is paid for at it): the water heat of box 91 comes from the shares
    // of box 145 unless at the point of use or from a hot-water-only CHP scheme; a cylinder fed
    // by the scheme pays the boilers' price on box 121.
    const double sharedWaterHeat = instant || dhwOnlyFromChp ? 0 : box[145];
    const bool boilerFedStore = !instant && !immersion && !dhwOnlyFromChp &&
                                d.TankHeater == HotWaterHeatings::id_BoilerFeedz;
    const double chpHeat =
        (second ? 0 : box[86] + sharedWaterHeat) + (dhwOnlyFromChp ? box[121] : 0);
    const double boilerHeat =
        box[87] + (second ? box[86] + sharedWaterHeat : 0) + (boilerFedStore ? box[121] : 0);

    // Heat prices: [0] and [1] space heat from CHP and from boilers, [2] and [3] water heat.
    costs[1] = epcPrices ? price(Fuel::id_HeatFromBoilersGas_V98FuelID, boilerHeat)
                         : kFixedBoilerHeatPrice;
    const double chpPrice =
        epcPrices ? price(Fuel::id_HeatFromCHP_V98FuelID, chpHeat) : kFixedChpHeatPrice;
    costs[0] = second ? costs[1] : chpPrice;
    box[89] = box[86] * costs[0] * 0.01;
    box[90] = box[87] * costs[1] * 0.01;
    costs[3] = epcPrices ? costs[1] : kFixedBoilerHeatPrice;
    costs[2] = second ? costs[3] : chpPrice;

    if (instant)
        box[91] = 0;
    else if (dhwOnlyFromChp)
        box[91] = box[121] * chpPrice * 0.01;
    else
        box[91] = box[145] * costs[2] * 0.01;

    // Water heating in the dwelling: [4] and [5] its on-peak and off-peak price, [6] the pumps and
    // fans price, [7] the lighting price.
    for (int b : {93, 141, 137, 138, 139})
        box[b] = 0;
    // The pumps, fans and lighting pay the price of [4]: the standard tariff, or the one the
    // water heating below sets (its branches then price that electricity).
    const double pumpsFansAndLighting = box[88] + d.El;
    costs[4] =
        price(Fuel::id_StandardTarriff_V98FuelID, instant || immersion ? 0 : pumpsFansAndLighting);
    d.ComunityWaterHeatingEnergyRequirement = box[51];
    if (instant) {
        const Fuel heaterFuel = InstWaterHeaterFuelID(d.InstWaterHeaterFuel, mainOn, mainOff);
        d.InstantWaterHeatingUnitFuelPrice =
            heaterFuel == Fuel::id_UnidentifiedV98FuelID
                ? 0
                : price(heaterFuel, d.ComunityWaterHeatingEnergyRequirement);
        costs[4] = d.InstantWaterHeatingUnitFuelPrice;
        costs[5] = 0;
        box[137] = d.ComunityWaterHeatingEnergyRequirement * costs[4] * 0.01;
        costs[6] = price(Fuel::id_StandardTarriff_V98FuelID, pumpsFansAndLighting);
        costs[7] = costs[6];
    } else if (immersion) {
        if (d.OffPeakElecImmers) {
            box[93] =
                ImmersionOnPeakPercentageV98(d.TankHeater, mainOn,
                                             d.TankVolumeRealToUseInCalculation, d.TotalFloorArea) /
                100;
            box[141] = 1 - box[93];
            costs[4] = price(Fuel::id_7HourTarriffOnPeak_V98FuelID,
                             box[51] * box[93] + pumpsFansAndLighting);
            costs[5] = price(Fuel::id_7HourTarriffOffPeak_V98FuelID, box[51] * box[141]);
            box[137] = box[51] * box[93] * costs[4] * 0.01;
            box[138] = box[51] * box[141] * costs[5] * 0.01;
            d.ComunityWaterHeatingEnergyImersion = (box[93] + box[141]) * box[51];
        } else {
            box[93] = 1;
            costs[4] = price(Fuel::id_StandardTarriff_V98FuelID, box[51] + pumpsFansAndLighting);
            box[137] = box[51] * box[93] * costs[4] * 0.01;
            d.ComunityWaterHeatingEnergyImersion = box[51] * box[93];
        }
    } else if (d.TankHeater == HotWaterHeatings::id_BoilerFeedz) {
        box[92] = box[121] * costs[3] * 0.01;
        d.ComunityWaterHeatingEnergyRequirement *= box[85];
    }
    if (!instant) {
        costs[6] = costs[4];
        costs[7] = costs[4];
    }
    if (dhwOnlyFromChp)
        box[92] = 0;

    box[94] = box[88] * costs[6] * 0.01;
    box[142] = d.El * costs[7] * 0.01;
    box[139] = standingCharge(Fuel::id_HeatFromBoilersGas_V98FuelID);
    if (immersion)
        box[139] += standingCharge(mainOff, d.PrimeFuelName);

    Renewables();

    box[97] = box[89] + box[90] + box[91] + box[92] + box[137] + box[138] + box[94] + box[142] +
              box[139] + box[135] + box[136] + d.AltTechTotalEnergyUsed +
              d.AltTechTotalEnergySaved - d.EWindCost;
    d.AnnualLightingCost = box[142];
    d.AnnualHeatingCost = box[89] + box[90] + box[94] + box[139];
    d.AnnualHotwaterCost = box[91] + box[92] + box[137] + box[138];
}
