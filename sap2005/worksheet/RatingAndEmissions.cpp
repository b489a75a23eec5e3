// The rating stage of the SAP 2005 worksheet: the SAP rating from the total fuel cost (boxes 98
// to 100), the CO2 emissions and primary energy of every energy use with the dwelling emission
// rate (box 113, or box 120 for community heating with CHP), the Northern Ireland typical new
// build rating, the environmental impact and the zero carbon test of the actual dwelling.

#include "sap2005/worksheet/Sap2005Worksheet.h"

#include "core/Common.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sap2005/worksheet/Sap2005EnergyTerms.h"
#include "sapmodel/formulas/WorksheetResultFormulas.h"
#include "sapmodel/lookups/SapHeatingLookups.h"
#include "sapmodel/tables/SapFuelTables.h"

#include <algorithm>
#include <cmath>

namespace {

using Fuel = V98FuelIDs;
using Source = HotWaterSources;

// Box 98, the energy cost deflator, and the constants of the rating formulas.
constexpr double kEnergyCostDeflator = 0.91;
constexpr double kRatingCostOffset = 30;
constexpr double kRatingAreaOffset = 45;

// The Northern Ireland typical new build: weight of space and water heating and the share kept.
constexpr double kNorthernIrelandHeatingWeight = 1.3338;
constexpr double kNorthernIrelandShareKept = 0.8;

// The CHP figures of a scheme fed by waste heat from power stations or by geothermal heat:
// box 107 (kg CO2 per kWh of heat) and box 153 (primary energy per kWh of heat).
constexpr double kWasteHeatChpEmissionFactor = 0.018;
constexpr double kWasteHeatChpPrimaryFactor = 1.05;

// The fuel of an instantaneous water heater at the point of use for its emissions; none when
// the heater's fuel is not given.
Fuel InstantHeaterEmissionFuel(InstHotWaterFuels HeaterFuel) {
    switch (HeaterFuel) {
    case InstHotWaterFuels::id_MainsGasInstHotWaterFuel:
        return Fuel::id_GasMains_V98FuelID;
    case InstHotWaterFuels::id_LPGInstHotWaterFuel:
        return Fuel::id_BulkLPGPropaneOrButane_V98FuelID;
    case InstHotWaterFuels::id_PropaneInstHotWaterFuel:
        return Fuel::id_BottledGasPropane_V98FuelID;
    case InstHotWaterFuels::id_StdTarrifElecInstHotWaterFuel:
        return Fuel::id_StandardTarriff_V98FuelID;
    default:
        return Fuel::id_UnidentifiedV98FuelID;
    }
}

} // namespace

bool Sap2005Worksheet::isCommunityWithChp() const {
    return d.PrimeHeatingGroup == HeatingSystemGroups::id_zCommunityHeatingscheme &&
           d.FractionHeatFromCHP != 0;
}

// SAP rating, CO2 emissions, primary energy, Northern Ireland figures and environmental impact.
void Sap2005Worksheet::RatingEmissionsAndPrimaryEnergy() {
    SapRating();
    d.CO2emmFactors.fill(0);
    if (isCommunityWithChp()) {
        ChpEmissions();
    } else {
        if (d.PrimeHeatingGroup == HeatingSystemGroups::id_zCommunityHeatingscheme)
            CommunityBoilerEmissions();
        else
            IndividualSystemEmissions();
        CommonEmissionLines();
    }
    NorthernIrelandAndEnvironmentalImpact();
}

// Boxes 98 to 100 and ActualSAP.
void Sap2005Worksheet::SapRating() {
    auto& box = d.Box;
    box[98] = kEnergyCostDeflator;
    box[99] = Over(box[97] * box[98] - kRatingCostOffset, d.TotalFloorArea + kRatingAreaOffset);
    d.ActualSAP = SapValueOfEnergyCostFactorV98(box[99]);
    // NeedsRecalc is already false, so the getter reads this run's value.
    box[100] = d.getV98SAPrating();
}

// Boxes 101 to 103 and 107 of an individual heating system: main and secondary space heating
// and water heating.
void Sap2005Worksheet::IndividualSystemEmissions() {
    auto& box = d.Box;
    auto& factor = d.CO2emmFactors;
    auto& energy = d.CO2Energys;
    const Fuel mainOff = d.MainFuel.OffPeak;
    const Fuel secondOn = d.SecondaryFuel.AsNamed;
    const Source water = d.HotWaterSource;
    const double V = d.TankVolumeRealToUseInCalculation;

    factor[0] = EmissionFactorV98(mainOff);
    factor[9] = PrimaryEnergyFactorV98(mainOff);
    energy[0] = box[85];
    box[101] = energy[0] * factor[0];

    factor[1] = EmissionFactorV98(secondOn);
    factor[10] = PrimaryEnergyFactorV98(secondOn);
    energy[1] = box[130];
    box[102] = energy[1] * factor[1];

    // The water heating fuel.
    Fuel waterFuel = Fuel::id_UnidentifiedV98FuelID;
    if (!IsInstantHotWaterAtPointOfUse(water)) {
        const bool multiPoint = water == Source::id_HotWaterMultiPoint;
        // The cylinder's volume is the tank volume; the second volume of the test is 0 here.
        if ((HasNoHotWaterStorage(water, d.CombiBoilerType, V, 0) &&
             water != Source::id_HotWaterCommunityDHWOnly) ||
            (multiPoint && V > 0))
            waterFuel = multiPoint && V == 0 ? Fuel::id_GasMains_V98FuelID : mainOff;
        else if (water == Source::id_HotWaterCommunityDHWOnly)
            waterFuel = d.WaterOnlyCommunityFuel.OffPeak;
        else if (d.TankHeaterToUseInCalculation() == HotWaterHeatings::id_HotWaterOnlyBoiler)
            waterFuel = HotWaterOnlyBoilerFuelID(d.HotWaterOnlyBoilerFuel_id);
        else if (d.TankHeaterToUseInCalculation() == HotWaterHeatings::id_BoilerFeedz)
            waterFuel = mainOff;
        else
            waterFuel = Fuel::id_StandardTarriff_V98FuelID;
    } else {
        waterFuel = InstantHeaterEmissionFuel(d.InstWaterHeaterFuel);
    }
    factor[2] = EmissionFactorV98(waterFuel);
    factor[11] = PrimaryEnergyFactorV98(waterFuel);

    energy[2] = box[131];
    if (water == Source::id_HotWaterCommunityDHWOnly)
        energy[2] = Over(box[131], d.DHWOnlyComunityHeatEfficiencyz / 100);

    if (d.SummerImmersionHeater) {
        energy[2] = d.WaterHeatingFuelBoiler;
        energy[7] = d.WaterHeatingFuelImmersion;
        factor[7] = EmissionFactorV98(Fuel::id_StandardTarriff_V98FuelID);
        factor[16] = PrimaryEnergyFactorV98(Fuel::id_StandardTarriff_V98FuelID);
        d.WaterHeatingBoilerCO2 = energy[2] * factor[2];
        d.WaterHeatingImmersionCO2 = energy[7] * factor[7];
        box[107] = box[101] + box[102] + d.WaterHeatingBoilerCO2 + d.WaterHeatingImmersionCO2;
    } else if (water == Source::id_HotWaterCommunityDHWOnly && d.DHWOnlyComunityHeatIsCHPz) {
        factor[11] = 0;
        factor[16] = 0;
        HotWaterOnlyChpFactors();
        box[184] = box[131] * box[183];
        box[154] = box[131] * box[153];
        box[107] = box[101] + box[102] + box[184];
    } else {
        box[103] = energy[2] * factor[2];
        if (water == Source::id_HotWaterFromMicroCHPOrDBHeatPump)
            box[103] = energy[2] = factor[2] = 0;
        box[107] = box[101] + box[102] + box[103];
    }
    box[107] += d.microCHPWinterEmmisions + d.microCHPSummerEmmisions;

    d.NI_Es = box[101] + box[102];
    d.NI_Ew = box[103] + box[184];
}

void Sap2005Worksheet::HotWaterOnlyChpFactors() {
    auto& box = d.Box;
    const double e = d.DHWOnlyComunityHeatEfficiencyz / 100;
    const double r = d.DHWOnlyComunityHeatCHPHeatToPowerRationz;
    const Fuel chpFuel = d.WaterOnlyCommunityFuel.OffPeak;

    box[177] = box[146] = Over(e, r + 1);
    box[178] = box[147] = box[177] * r;
    box[179] = EmissionFactorV98(chpFuel);
    box[148] = PrimaryEnergyFactorV98(chpFuel);
    box[180] = EmissionFactorV98(Fuel::id_ElectricityFromCHP_V98FuelID);
    box[149] = PrimaryEnergyFactorV98(Fuel::id_ElectricityFromCHP_V98FuelID);
    box[181] = Over(box[179], box[177]);
    box[151] = Over(box[148], box[146]);
    box[182] = box[152] = r;
    box[183] = std::max(0.0, Over(box[181] - box[180], box[182]));
    box[153] = std::max(0.0, Over(box[151] - box[149], box[152]));
}

// Boxes 104 to 107 and 174 to 176 of a community scheme without CHP: its boilers (and second
// boiler) for space and water heating.
void Sap2005Worksheet::CommunityBoilerEmissions() {
    auto& box = d.Box;
    auto& factor = d.CO2emmFactors;
    auto& energy = d.CO2Energys;
    auto& secondFactor = d.CO2emmFactors_SecondComBoiler;
    auto& secondEnergy = d.CO2Energys_SecondComBoiler;
    const Fuel mainOn = d.MainFuel.AsNamed;
    const Fuel mainOff = d.MainFuel.OffPeak;
    const bool instant = d.HotWaterSource == Source::id_HotWaterInstantAtPointOfUse;
    const bool immersion = IsElectricImmersion(d.TankHeaterToUseInCalculation());

    box[104] = d.CommunityHeatingsBoilerEfficiency;
    factor[0] = EmissionFactorV98(mainOff);
    factor[9] = PrimaryEnergyFactorV98(mainOff);
    energy[0] = Over(box[87] * 100, box[104]);
    box[105] = energy[0] * factor[0];

    // Water heating is use 1 here.
    if (instant) {
        const Fuel heaterFuel = InstWaterHeaterFuelID(d.InstWaterHeaterFuel, mainOn, mainOff);
        factor[1] = EmissionFactorV98(heaterFuel);
        factor[10] = PrimaryEnergyFactorV98(heaterFuel);
        energy[1] = d.ComunityWaterHeatingEnergyRequirement;
    } else {
        const Fuel waterFuel =
            d.TankHeaterToUseInCalculation() == HotWaterHeatings::id_HotWaterOnlyBoiler
                ? HotWaterOnlyBoilerFuelID(d.HotWaterOnlyBoilerFuel_id)
                : mainOn;
        factor[1] = EmissionFactorV98(waterFuel);
        factor[10] = PrimaryEnergyFactorV98(waterFuel);
        if (!immersion) {
            energy[1] = Over(box[121] * 100, box[104]);
        } else {
            factor[1] = EmissionFactorV98(Fuel::id_StandardTarriff_V98FuelID);
            factor[10] = PrimaryEnergyFactorV98(Fuel::id_StandardTarriff_V98FuelID);
            energy[1] = d.ComunityWaterHeatingEnergyImersion;
        }
    }
    box[106] = energy[1] * factor[1];

    if (d.UseSecondCommunityBoiler) {
        box[174] = d.CommunityHeatingsBoiler2Efficiency;
        const Fuel secondOff = d.SecondCommunityBoilerFuel.OffPeak;
        secondFactor[0] = EmissionFactorV98(secondOff);
        secondFactor[9] = PrimaryEnergyFactorV98(secondOff);
        secondEnergy[0] = Over(box[86] * 100, box[174]);
        box[175] = secondEnergy[0] * secondFactor[0];
        if (!instant) {
            const Fuel secondOn = d.SecondCommunityBoilerFuel.AsNamed;
            secondFactor[1] = EmissionFactorV98(secondOn);
            secondFactor[10] = PrimaryEnergyFactorV98(secondOn);
            secondEnergy[1] =
                immersion ? d.ComunityWaterHeatingEnergyImersion : Over(box[145] * 100, box[174]);
            box[176] = secondEnergy[1] * secondFactor[1];
        }
    } else {
        box[174] = box[175] = box[176] = 0;
    }

    box[184] = 0;
    if (d.HotWaterSource == Source::id_HotWaterCommunityDHWOnly && d.DHWOnlyComunityHeatIsCHPz) {
        factor[11] = factor[16] = 0;
        energy[1] = 0;
        HotWaterOnlyChpFactors();
        box[184] = box[121] * box[183];
        box[154] = box[121] * box[153];
        box[106] = 0;
        box[176] = 0;
    }

    box[107] = box[105] + box[106] + box[175] + box[176] + box[184];
    if (box[107] > 0) {
        d.Box107BeforeZeroing = 0;
    } else {
        d.Box107BeforeZeroing = box[107];
        box[107] = 0;
    }
}

// Boxes 108 to 113 and 167 of both paths without CHP: pumps and fans, lighting, photovoltaics and
// alternative technology, the totals, the DER and the primary energy.
void Sap2005Worksheet::CommonEmissionLines() {
    auto& box = d.Box;
    auto& factor = d.CO2emmFactors;
    auto& energy = d.CO2Energys;
    const auto& secondFactor = d.CO2emmFactors_SecondComBoiler;
    const auto& secondEnergy = d.CO2Energys_SecondComBoiler;
    const double tfa = d.TotalFloorArea;
    const bool community = d.PrimeHeatingGroup == HeatingSystemGroups::id_zCommunityHeatingscheme;
    const double electricity = EmissionFactorV98(Fuel::id_StandardTarriff_V98FuelID);
    const double electricityPrimary = PrimaryEnergyFactorV98(Fuel::id_StandardTarriff_V98FuelID);

    factor[3] = electricity;
    factor[12] = electricityPrimary;
    energy[3] = community ? box[88] : box[87];
    box[108] = energy[3] * factor[3];
    d.NI_Epf = box[108];

    factor[4] = electricity;
    factor[13] = electricityPrimary;
    energy[4] = d.El;
    box[109] = energy[4] * factor[4];
    d.NI_El = box[109];

    factor[5] = d.getDisplacedElectricityEmissionFactor();
    factor[14] = d.getDisplacedElectricityPrimaryFactor();
    energy[5] = -box[95];
    box[110] = energy[5] * factor[5];

    const V98FuelsRecord& saved = FuelRecordAtPosition(d.AltTechFuelTypeSaved);
    factor[6] = saved.Emissions;
    factor[15] = saved.PrimaryEnergyFactor;
    energy[6] = -d.AltTechEnergySaved;
    box[111] = energy[6] * factor[6];

    const V98FuelsRecord& used = FuelRecordAtPosition(d.AltTechFuelTypeUsed);
    factor[8] = used.Emissions;
    factor[17] = used.PrimaryEnergyFactor;
    energy[8] = d.AltTechEnergyUsed;
    box[167] = energy[8] * factor[8];

    box[112] = box[107] + box[108] + box[109] + box[110] + box[111] + box[167] +
               d.MicroCHPFuelSoldBackEmmPerYear - d.EWindEmmissions;
    box[113] = Over(box[112], tfa);
    d.zCl_value = Over(box[109], tfa);
    d.Ch_value = Over(box[112] - box[109], tfa);
    d.ActualDCER = box[113];
    d.EIValue = box[112];

    const double secondBoilerPrimary =
        secondFactor[9] * secondEnergy[0] + secondFactor[10] * secondEnergy[1];
    double primary = secondBoilerPrimary;
    for (int use = 0; use <= 8; ++use)
        primary += factor[9 + use] * energy[use];
    const double microChpPrimary = d.microCHPWinterPrime + d.microCHPSummerPrime;
    d.TotalPrimaryEnergy = primary + d.MicroCHPFuelSoldBackPrimePerYear + microChpPrimary -
                           d.EWindPrimEnergyFactorPerYear + box[154];
    d.TotalPrimaryEnergyPerm2 = Over(d.TotalPrimaryEnergy, tfa);
    d.TonnesOfCO2PerYear = box[112] / 1000;
    d.TotalSpaceHeatingAndWater = secondBoilerPrimary + factor[9] * energy[0] +
                                  factor[10] * energy[1] + factor[11] * energy[2] +
                                  factor[16] * energy[7] + microChpPrimary + box[154];
}

// Boxes 101 to 120 and 146 to 171 of a community scheme with CHP.
void Sap2005Worksheet::ChpEmissions() {
    auto& box = d.Box;
    auto& factor = d.CO2emmFactors;
    auto& energy = d.CO2Energys;
    const double tfa = d.TotalFloorArea;
    const Fuel mainOff = d.MainFuel.OffPeak;
    const double electricity = EmissionFactorV98(Fuel::id_StandardTarriff_V98FuelID);
    const double electricityPrimary = PrimaryEnergyFactorV98(Fuel::id_StandardTarriff_V98FuelID);
    const V98FuelsRecord& saved = FuelRecordAtPosition(d.AltTechFuelTypeSaved);
    const V98FuelsRecord& used = FuelRecordAtPosition(d.AltTechFuelTypeUsed);

    factor[0] = factor[2] = EmissionFactorV98(mainOff);
    factor[1] = factor[3] = factor[4] = electricity;
    factor[5] = d.getDisplacedElectricityEmissionFactor();
    factor[6] = saved.Emissions;
    factor[8] = used.Emissions;
    factor[9] = factor[11] = PrimaryEnergyFactorV98(mainOff);
    factor[10] = factor[12] = factor[13] = electricityPrimary;
    factor[14] = d.getDisplacedElectricityPrimaryFactor();
    factor[15] = saved.PrimaryEnergyFactor;
    factor[17] = used.PrimaryEnergyFactor;

    // CO2 (box 107) and primary energy (box 153) per kWh of heat from the CHP plant.
    const Fuel chpFuel = d.ChpFuel.OffPeak;
    if (chpFuel == Fuel::id_WasteHeatFromPowerStations_V98FuelID ||
        chpFuel == Fuel::id_GeothermalHeatSource_V98FuelID || d.Geothermal) {
        box[107] = kWasteHeatChpEmissionFactor;
        box[153] = kWasteHeatChpPrimaryFactor;
    } else {
        box[101] = box[146] = d.ElecEffOfCHP;
        box[102] = box[147] = d.HeatEffOfCHP;
        const Fuel burnt = chpFuel == Fuel::id_HeatFromCHP_V98FuelID
                               ? d.SecondCommunityBoilerFuel.OffPeak
                               : chpFuel;
        box[103] = EmissionFactorV98(burnt);
        box[148] = PrimaryEnergyFactorV98(burnt);
        box[104] = EmissionFactorV98(Fuel::id_ElectricityFromCHP_V98FuelID);
        box[149] = PrimaryEnergyFactorV98(Fuel::id_ElectricityFromCHP_V98FuelID);
        box[105] = Over(box[103], box[101]);
        box[151] = Over(box[148], box[146]);
        box[106] = Over(box[102], box[101]);
        box[152] = Over(box[147], box[146]);
        box[107] = Over(box[105] - box[104], box[106]);
        box[153] = Over(box[151] - box[149], box[152]);
    }

    // Water heat from CHP and from the boilers, an immersion heater in the dwelling, space heat
    // from CHP and from the boilers, pumps and fans.
    box[108] = box[107] * box[145];
    box[154] = box[153] * box[145];
    box[109] = box[155] = d.CommunityHeatingsBoilerEfficiency;
    box[110] = Over(box[121] * 100, box[109]) * factor[0];
    box[156] = Over(box[121] * 100, box[155]) * factor[9];
    const bool immersion = IsElectricImmersion(d.TankHeaterToUseInCalculation());
    box[111] = immersion ? factor[1] * box[51] : 0;
    box[157] = immersion ? factor[10] * box[51] : 0;
    box[112] = box[86] * box[107];
    box[158] = box[86] * box[153];
    box[113] = Over(box[87] * 100, box[109]) * factor[2];
    box[159] = Over(box[87] * 100, box[155]) * factor[11];
    box[114] = box[88] * factor[3];
    box[160] = box[88] * factor[12];

    // The heating total: a negative one is kept for the zero carbon test and counts as 0 on
    // SAP 9.81, as 1 on SAP 9.80.
    box[115] = box[108] + box[110] + box[111] + box[112] + box[113] + box[114];
    d.SavedBox115 = 0;
    if (box[115] < 0) {
        if (isSap981()) {
            d.SavedBox115 = box[115];
            box[115] = 0;
        } else {
            box[115] = 1.0;
        }
    }
    box[161] = box[154] + box[156] + box[157] + box[158] + box[159] + box[160];
    if (box[161] < 0)
        box[161] = 1.0;

    // Lighting, photovoltaics and alternative technology.
    box[116] = d.El * factor[4];
    box[162] = d.El * factor[13];
    box[117] = box[95] * factor[5];
    box[163] = box[95] * factor[14];
    box[118] = box[164] = 0;
    energy[6] = -d.AltTechEnergySaved;
    box[168] = energy[6] * factor[6];
    box[170] = energy[6] * factor[15];
    energy[8] = d.AltTechEnergyUsed;
    box[169] = energy[8] * factor[8];
    box[171] = energy[8] * factor[17];

    box[119] = box[115] + box[116] - box[117] + box[118] + box[168] + box[169] - d.EWindEmmissions;
    box[165] = box[161] + box[162] - box[163] + box[164] + d.MicroCHPFuelSoldBackPrimePerYear +
               box[170] + box[171] - d.EWindPrimEnergyFactorPerYear;
    box[120] = Over(box[119], tfa);
    box[166] = Over(box[165], tfa);
    d.ActualDCER = box[120];
    d.EIValue = box[119];
    d.TotalPrimaryEnergy = box[165];
    d.TotalPrimaryEnergyPerm2 = box[166];
    d.TonnesOfCO2PerYear = box[119] / 1000;
}

// NITypicalNewBuild from the Northern Ireland parts at the SAP 9.81 prices of gas and standard
// tariff electricity (whatever the dwelling's version and prices), and EIValue turned from the
// CO2 emissions into the environmental impact rating.
void Sap2005Worksheet::NorthernIrelandAndEnvironmentalImpact() {
    const double tfa = d.TotalFloorArea;
    const V98FuelsRecord gas = FuelRecordByFuelID(Fuel::id_GasMains_V98FuelID);
    const V98FuelsRecord electricity = FuelRecordByFuelID(Fuel::id_StandardTarriff_V98FuelID);
    const double g = Over(gas.V981UnitPrice / 100, gas.Emissions);
    const double e = Over(electricity.V981UnitPrice / 100, electricity.Emissions);

    d.NI_Csandw = g * (d.NI_Es + d.NI_Ew) + d.NI_Epf * e;
    d.NI_Cl = d.NI_El * e;
    const double x =
        (d.NI_Csandw * kNorthernIrelandHeatingWeight + d.NI_Cl) * kNorthernIrelandShareKept;
    const double c = Over(x * d.Box[98] - kRatingCostOffset, tfa + kRatingAreaOffset);
    d.NITypicalNewBuild = SapValueOfEnergyCostFactorV98(c);

    d.EIValue = EnvironmentalImpactOfEmissions(d.EIValue, tfa);
}

// The zero carbon test of the actual dwelling (boxes ZC1 to ZC8), against the emission rate of
// its ratings dwelling.
void Sap2005Worksheet::ZeroCarbonTest() {
    const TSAP_V98_Dwelling* ratings = d.RattingsSAP_V98_Dwelling.get();
    if (!ratings)
        return;
    auto& zc = d.ZCBoxes;
    const double tfa = d.TotalFloorArea;
    const int derBox = isCommunityWithChp() ? 120 : 113;

    zc[1] = ratings->Box[derBox];
    zc[4] = d.Box[derBox] - zc[1];
    const double n = tfa < 43 ? 1.464 : 2.844 * (1 - std::exp(-0.000391 * tfa * tfa));
    zc[2] = Over(99.9 * std::pow(tfa * n, 0.4714) - 3.267 * tfa + 32.23 * n + 72.65, tfa);
    zc[3] = zc[1] + zc[2];
    zc[5] = Over(ratings->SavedBox115, tfa);
    zc[6] = d.ZCBox6;
    zc[7] = -zc[6] * d.getDisplacedElectricityEmissionFactor();
    zc[8] = zc[3] + zc[4] + zc[5] + zc[7];

    d.IsZeroCarbonDwellingHLPOK = d.Box[38] <= 0.8;
    d.IsZeroCarbonDwellingDEROK = zc[1] <= 0;
    d.IsZeroCarbonDwellingNETCO2OK = zc[8] <= 0;
    d.IsZeroCarbonDwelling = d.IsZeroCarbonDwellingHLPOK && d.IsZeroCarbonDwellingDEROK &&
                             d.IsZeroCarbonDwellingNETCO2OK;
}
