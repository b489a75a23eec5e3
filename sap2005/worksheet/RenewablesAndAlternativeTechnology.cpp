// The renewables of the SAP 2005 worksheet: the photovoltaic output and its value (boxes 95 and
// 135), the wind turbine's output, value, emissions and primary energy, the fixed terms of boxes
// 96 and 136 and the special technology's saved and used energy.

#include "sap2005/worksheet/Sap2005Worksheet.h"

#include "core/Common.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sap2005/worksheet/Sap2005EnergyTerms.h"
#include "sap2005/worksheet/SharedWorksheetSteps.h"
#include "sap2005/worksheet/SolarCollectorFactors.h"
#include "sapmodel/formulas/WorksheetResultFormulas.h"
#include "sapmodel/lookups/SapFuelLookups.h"
#include "sapmodel/lookups/SapFuelPrices.h"

namespace {

using Fuel = V98FuelIDs;

// Share of the wind turbine's electricity used in the dwelling (the rest is sold).
constexpr double kWindOwnUseShare = 0.7;
// Share of the photovoltaic electricity used in the dwelling, SAP 9.81 and 9.80.
constexpr double kPvOwnUseShare981 = 0.5;
constexpr double kPvOwnUseShare980 = 0.3;

} // namespace

// PhotovoltaicRadiation must run before PhotovoltaicOutputAndValue, which reads the radiation and
// overshading factors it stores in the dwelling.
void Sap2005Worksheet::Renewables() {
    PhotovoltaicRadiation();
    WindTurbine();
    PhotovoltaicOutputAndValue();
    auto& box = d.Box;
    box[96] = d.getExtraEnergyForBox96();
    // Reads box 96, so it must follow the line that fills it; the factor 0.01 turns pence into
    // pounds.
    box[136] = d.getExtraEnergyPriceForBox96() * box[96] * 0.01;
    AlternativeTechnology();
}

void Sap2005Worksheet::PhotovoltaicRadiation() {
    d.HBoxes5ForPV = PanelRadiationV98(d.PVPitch, d.PVDirection);
    d.HBoxes6ForPV = PanelOvershadingFactorV98(d.PVOvershading);
}

void Sap2005Worksheet::WindTurbine() {
    // The dwelling outlives a run, so the wind results are cleared first; a dwelling that is not
    // SAP 9.81 returns below with all of them at zero.
    for (double* value :
         {&d.AverageWindSpeed, &d.Pwind, &d.EWind, &d.EWindPrice, &d.EWindCost, &d.EWindEmmissions,
          &d.EWindPrimEnergyFactor, &d.EWindPrimEnergyFactorPerYear})
        *value = 0;
    if (!isSap981())
        return;

    WorkOutWindTurbines(d);
    // The unit price is a blend of bought and sold electricity: at 10 p and 5 p it is 0.7 * 10 +
    // 0.3 * 5 = 8.5 p, so 1000 kWh gives an EWindCost of 85 pounds, held as a positive figure.
    d.EWindPrice =
        kWindOwnUseShare * price(Fuel::id_StandardTarriff_V98FuelID, d.EWind) +
        (1 - kWindOwnUseShare) * price(Fuel::id_ElectricitySoldToGrid_V98FuelID, d.EWind);
    d.EWindCost = d.EWindPrice * d.EWind * 0.01;
    d.EWindEmmissions = d.EWind * d.getDisplacedElectricityEmissionFactor();
    d.EWindPrimEnergyFactor = d.getDisplacedElectricityPrimaryFactor();
    d.EWindPrimEnergyFactorPerYear = d.EWindPrimEnergyFactor * d.EWind;
}

void Sap2005Worksheet::PhotovoltaicOutputAndValue() {
    auto& box = d.Box;
    box[95] = PVAnnualOutput(isSap981(), d.HBoxes5ForPV, d.HBoxes6ForPV, d.PhotovoltaicsPeakkW);
    const Fuel mainOn = d.MainFuel.AsNamed;
    // AsNamed keeps on-peak and off-peak apart, so both are tested; either one values the
    // dwelling's own use at the on-peak price, and any other main fuel at the standard tariff.
    const Fuel bought = mainOn == Fuel::id_7HourTarriffOnPeak_V98FuelID ||
                                mainOn == Fuel::id_7HourTarriffOffPeak_V98FuelID
                            ? Fuel::id_7HourTarriffOnPeak_V98FuelID
                            : Fuel::id_StandardTarriff_V98FuelID;
    const double w = isSap981() ? kPvOwnUseShare981 : kPvOwnUseShare980;
    // Each price is looked up for the energy it covers. With w = 0.3 and 1000 kWh, 300 kWh are
    // used and 700 sold; at 10 p and 5 p the blend is 6.5 p, box 135 becomes -65 and PVCostSaved
    // 65.
    const double pvPrice =
        w * price(bought, w * box[95]) +
        (1 - w) * price(Fuel::id_ElectricitySoldToGrid_V98FuelID, (1 - w) * box[95]);
    box[135] = -pvPrice * box[95] * 0.01;
    d.PVCostSaved = -box[135];
}

void Sap2005Worksheet::AlternativeTechnology() {
    const auto unitPrice = [&](Fuel F, double Energy) {
        return checkedPrice(
            FuelUnitPriceV98(FuelRecordByFuelID(F), isSap981(), m_flags.PriceForEPC), Energy, F,
            QString(), "price");
    };
    // Savings are stored as negative pounds and use as positive: 100 kWh at 10 p gives -10 here
    // and +10 below.
    d.AltTechTotalEnergySaved =
        -0.01 * unitPrice(d.AltTechFuelTypeSaved, d.AltTechEnergySaved) * d.AltTechEnergySaved;
    d.AltTechTotalEnergyUsed =
        0.01 * unitPrice(d.AltTechFuelTypeUsed, d.AltTechEnergyUsed) * d.AltTechEnergyUsed;
}
