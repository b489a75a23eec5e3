// The energy and fuel cost stage of the SAP 2005 worksheet for individual heating systems:
// the secondary fraction, the electric CPSU and micro-CHP cases, the space and water heating
// fuel (boxes 82 to 85, 130 and 131), pumps and fans (145, 121 to 125 and 87), the costs with
// their on-peak shares (88 to 94, 132 to 134), lighting and the total cost (box 97).

#include "sap2005/worksheet/Sap2005Worksheet.h"

#include "core/Common.h"
#include "sap2005/MechVentInUseFactors.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sap2005/worksheet/Sap2005EnergyTerms.h"
#include "sapmodel/formulas/ClimateFormulas.h"
#include "sapmodel/formulas/HotWaterFormulas.h"
#include "sapmodel/formulas/WorksheetResultFormulas.h"
#include "sapmodel/lookups/SapFuelLookups.h"
#include "sapmodel/lookups/SapFuelPrices.h"
#include "sapmodel/lookups/SapHeatingLookups.h"

#include <array>
#include <cstddef>

namespace {

using Fuel = V98FuelIDs;
using Group = HeatingSystemGroups;
using Source = HotWaterSources;

// Heating table sub-groups of the main system.
constexpr int kElectricBoilerSubGroup = 7;
// A system code inside sub-group 7, unlike its neighbours, which are sub-group codes. The same
// value in kWarmAirHeatPumpSubGroup belongs to another level and must not be swapped for it.
constexpr int kElectricCpsuSystem = 5;
// Sub-group codes repeat from one heating group to the next, so the tests below pair this one with
// the wet group and kWarmAirHeatPumpSubGroup with the warm air group.
constexpr int kWetHeatPumpSubGroup = 8;
constexpr int kMicroChpSubGroup = 11;
constexpr int kWarmAirHeatPumpSubGroup = 5;

// Pumps and fans (kWh a year): a central heating pump, the extra of an oil boiler's fuel pump,
// a boiler's flue fan, and the solar water heating pump.
constexpr double kPumpElectricity = 130;
// Added once for a wet oil system, however many heating pumps it has.
constexpr double kOilPumpElectricity = 100;
// For one boiler; PumpsAndFans multiplies it by the number of boilers.
constexpr double kFlueFanElectricity = 45;
constexpr double kSolarPumpElectricity = 75;
// Pumps run longer without a room thermostat or boiler interlock.
constexpr double kNoThermostatPumpFactor = 1.3;
// Warm air fans, per m3 of the dwelling.
constexpr double kWarmAirFanPerVolume = 0.6;

// Efficiency (percent) of a hot-water-only boiler by its choice 0 to 13 of the dialogs.
constexpr std::array<double, 14> kHotWaterOnlyBoilerEfficiency = {65, 70, 55, 46, 50, 60, 65,
                                                                  65, 70, 60, 70, 75, 45, 55};

// The share of an electric system's space heating at the on-peak rate, by the main system's
// "group|sub-group|system" codes (a code without a system stands for any system of the
// sub-group) and its tariff: the main fuel on its on-peak tariff, or as off-peak. The first
// matching row counts; none matching gives 0.
struct OnPeakSpaceShare {
    // Compared as a whole string, not as a prefix, so "1|8" stands for the sub-group and a row
    // with three codes for one system.
    const char* System;
    // Chooses which of the two ids of the main fuel is compared with Tariff: true takes the
    // off-peak id, false the fuel as named.
    bool ByOffPeakFuel;
    Fuel Tariff;
    // A fraction from 0 to 1, not a percentage like box 90.
    double Share;
};
// Rows for one system must stay ahead of the row for its sub-group. System "1|8|2" on the 7-hour
// tariff gets 0.8; with the "1|8" row first it would get 0.7.
constexpr OnPeakSpaceShare kOnPeakSpaceShares[] = {
    {"1|8|2", false, Fuel::id_7HourTarriffOnPeak_V98FuelID, 0.8},
    {"1|8|2", false, Fuel::id_10HourTarriffOnPeak_V98FuelID, 0.6},
    {"1|8|4", false, Fuel::id_7HourTarriffOnPeak_V98FuelID, 0.9},
    {"1|8|4", false, Fuel::id_10HourTarriffOnPeak_V98FuelID, 0.6},
    {"1|8", false, Fuel::id_7HourTarriffOnPeak_V98FuelID, 0.7},
    {"1|8", false, Fuel::id_10HourTarriffOnPeak_V98FuelID, 0.6},
    {"7|1|2", false, Fuel::id_7HourTarriffOnPeak_V98FuelID, 0.2},
    {"7|1|2", false, Fuel::id_10HourTarriffOnPeak_V98FuelID, 0.2},
    {"7|1|3", false, Fuel::id_7HourTarriffOnPeak_V98FuelID, 0.2},
    {"7|1|3", false, Fuel::id_10HourTarriffOnPeak_V98FuelID, 0.2},
    {"2|1|8", false, Fuel::id_7HourTarriffOnPeak_V98FuelID, 0.2},
    {"2|1|8", false, Fuel::id_10HourTarriffOnPeak_V98FuelID, 0.2},
    {"1|7|6", true, Fuel::id_7HourTarriffOffPeak_V98FuelID, 0.9},
    {"1|7|6", true, Fuel::id_10HourTarriffOffPeak_V98FuelID, 0.6},
};

// Builds the key in the format of the table above: group 1 and sub-group 8 give "1|8", and
// SystemCodes adds system 2 to make "1|8|2". A change of separator has to be made in the table and
// in SpaceHeatingCosts too.
QString SubGroupCodes(const HeatingSystemRecord& Row) {
    return QStringLiteral("%1|%2").arg(Row.GroupCode).arg(Row.SubGroupCode);
}

QString SystemCodes(const HeatingSystemRecord& Row) {
    return QStringLiteral("%1|%2").arg(SubGroupCodes(Row)).arg(Row.SystemCode);
}

// Tries the rows in order against both keys of the system. System "1|8|3" on the 10-hour on-peak
// tariff passes over the rows of systems 2 and 4 and ends at the "1|8" row with 0.6. On the
// standard tariff nothing matches, and the 0 makes SpaceHeatingCosts price all the heat at the
// off-peak id.
double OnPeakShareOf(const HeatingSystemRecord& Row, Fuel MainOn, Fuel MainOff) {
    const QString system = SystemCodes(Row);
    const QString subGroup = SubGroupCodes(Row);
    for (const OnPeakSpaceShare& share : kOnPeakSpaceShares) {
        const QLatin1String codes(share.System);
        if (codes != system && codes != subGroup)
            continue;
        // A row with the right codes but another tariff doesn't end the search, as the same codes
        // come again for the other tariff.
        if ((share.ByOffPeakFuel ? MainOff : MainOn) == share.Tariff)
            return share.Share;
    }
    return 0;
}

// The 24-hour heating tariff doesn't count here; WaterHeatingCosts has a branch of its own for it.
bool IsOffPeakOf7Or10HourTariff(Fuel F) {
    return F == Fuel::id_7HourTarriffOffPeak_V98FuelID ||
           F == Fuel::id_10HourTarriffOffPeak_V98FuelID;
}

bool IsOnPeakOf7Or10HourTariff(Fuel F) {
    return F == Fuel::id_7HourTarriffOnPeak_V98FuelID ||
           F == Fuel::id_10HourTarriffOnPeak_V98FuelID;
}

// Balanced systems are included because PumpsAndFans treats them apart on SAP 9.81 alone; on the
// other version they reach the general fan formula through this test.
bool IsMechanicalVentilation(BuildingVentilationsV98 Type) {
    using V = BuildingVentilationsV98;
    return IsBalancedVentilation(Type) || Type == V::id_PositiveInputFromOutside ||
           Type == V::id_zV98WholeHouseExtracrVentilation ||
           Type == V::id_V98DecentralizedWholeHouseExtracrVentilation;
}

// The kind of immersion the on-peak percentage is worked out for: single or dual.
HotWaterHeatings ImmersionKind(HotWaterHeatings TankHeater) {
    // Everything but a single immersion counts as dual, including a boiler feed, which comes here
    // when the boiler is on an off-peak tariff.
    return TankHeater == HotWaterHeatings::id_SingleElecImmersion
               ? HotWaterHeatings::id_SingleElecImmersion
               : HotWaterHeatings::id_DualElecImmersion;
}

} // namespace

// The steps hand results on through the dwelling's boxes and fields, so their order matters.
// ElectricCpsu and MicroChpFuelAndCosts replace the secondary fraction and efficiencies set before
// them, and SpaceHeatingFuel then reads the final values. PumpsAndFans must fill box 87 before the
// water heating costs, which may price it, and TotalCosts needs the cost boxes of all the steps
// before it.
void Sap2005Worksheet::IndividualHeatingEnergyAndCosts() {
    SecondaryFraction();
    ElectricCpsu();
    MicroChpFuelAndCosts();
    SpaceHeatingFuel();
    PumpsAndFans();
    WaterHeatingEfficiency();
    WaterHeatingFuel();
    SpaceHeatingCosts();
    // From the water heating costs on, a storage combination boiler heats its store as a boiler
    // feeds a cylinder (TankHeaterToUseInCalculation).
    WaterHeatingCosts();
    // Has to follow the water heating costs: for a heat pump it keeps the unit price that
    // OffPeakWaterHeatingCosts may have left in PumpFanEnergyCost.
    PumpsAndFansCost();
    StandingCharges();
    LightingCost();
    Renewables();
    TotalCosts();
}

void Sap2005Worksheet::SecondaryFraction() {
    // Cleared first, so a dwelling without a secondary system, or whose main system has no Table
    // 11 group, ends with all its space heating on the main system.
    d.SecondFraction = 0;
    const int group = m_mainSystem.Table11Column1Group;
    if (group > 0 &&
        d.SecondaryHeatingToUseInCalculation().Group != Group::id_UndefinedHeatingSystemGroup)
        d.SecondFraction = SecondaryHeatingFraction(group);
}

// An electric CPSU: the share of its space and water heating above what its store holds is
// bought at the on-peak rate, and counts as the secondary heating of the dwelling.
void Sap2005Worksheet::ElectricCpsu() {
    // Taken over before the early return below, so that every other system keeps the dwelling's
    // own pump counts for box 145.
    m_mainPumps = d.PrimeNumberOfPumps;
    m_secondPumps = d.SecondNumberOfPumps;
    // Recognised by its codes or by its name, so a system with the name but other codes is treated
    // as a CPSU too.
    m_electricCpsu = d.PrimeHeatingGroup == Group::id_Wet &&
                     ((m_mainSystem.SubGroupCode == kElectricBoilerSubGroup &&
                       m_mainSystem.SystemCode == kElectricCpsuSystem) ||
                      m_mainSystem.zSystemName.contains(u"Electric CPSU"));
    if (!m_electricCpsu)
        return;
    auto& box = d.Box;
    // The store's contribution grows with its size and with its temperature above 48. A size of
    // 300 at 88 gives 300 * 0.1456 * 40 = 1747.2; at 48 it gives nothing.
    const double storeHeat = d.CPSUCylSize * 0.1456 * (d.CPSUOpTemp - 48);
    // Stored heat lowers the temperature from which degree days are counted, and so the heat
    // bought on-peak. With box 37 at 200, the 1747.2 of the example lowers it by 8.736 degrees.
    const double baseTemperature =
        Over(box[39] / 8.76 - box[69] + box[37] * box[77] - storeHeat, box[37]);
    const double onPeakHeat = box[37] * 0.024 * DegreeDays(d.Country, baseTemperature);
    // On-peak heat of 1000 with boxes 81 and 39 adding up to 8000 gives a fraction of 0.125, and
    // so 12.5 in box 90. This replaces the fraction from SecondaryFraction.
    d.SecondFraction = Over(onPeakHeat, box[81] + box[39]);
    box[90] = d.SecondFraction * 100;

    const Fuel mainOn = d.MainFuel.AsNamed;
    // Either half of a 7-hour or 10-hour tariff leads to its on-peak half; any other main fuel
    // leaves the standard tariff.
    Fuel onPeak = Fuel::id_StandardTarriff_V98FuelID;
    if (mainOn == Fuel::id_7HourTarriffOnPeak_V98FuelID ||
        mainOn == Fuel::id_7HourTarriffOffPeak_V98FuelID)
        onPeak = Fuel::id_7HourTarriffOnPeak_V98FuelID;
    else if (mainOn == Fuel::id_10HourTarriffOnPeak_V98FuelID ||
             mainOn == Fuel::id_10HourTarriffOffPeak_V98FuelID)
        onPeak = Fuel::id_10HourTarriffOnPeak_V98FuelID;
    SecondaryHeatingNames none;
    none.FuelName = FuelNameByFuelID(onPeak);
    // The record set by the run and the resolved secondary fuel come from the same name, so they
    // agree, and box 89 prices the secondary share at this on-peak rate.
    d.SecondaryHeatingSetByRun = none;
    d.SecondaryFuel = ResolveFuelName(none.FuelName);

    // The secondary share comes from the same appliance, so box 130 must be worked out with the
    // main efficiency.
    m_secondSpaceEfficiency = m_mainSpaceEfficiency;
    // One pump whatever the dwelling's counts say: 130 kWh, or 169 when the factor of 1.3 applies.
    m_mainPumps = 1;
    m_secondPumps = 0;
}

// For a micro-CHP main system, works out the water heating fuel and cost by season, the
// electricity balance, and the emissions and primary energy. These stay in fields of their own,
// which TotalCosts and the emission stage add to the box totals. Other systems leave at once.
void Sap2005Worksheet::MicroChpFuelAndCosts() {
    if (d.PrimeHeatingGroup != Group::id_Wet || m_mainSystem.SubGroupCode != kMicroChpSubGroup)
        return;
    const auto& box = d.Box;
    // The auxiliary heat takes the place of a secondary system: 2000 of it beside 8000 from the
    // micro-CHP gives a fraction of 0.2.
    d.SecondFraction = Over(d.MicroCHPAuxHeatRequired,
                            d.MicroCHPAnualSpaceHeatingHeat + d.MicroCHPAuxHeatRequired);
    m_mainSpaceEfficiency = d.MicroCHPHeatingSeasonThermEff;
    // Summer water from an immersion heater turns electricity into heat one for one, so the summer
    // fuel equals the summer output.
    if (d.MicroCHPHasSummerImmersion)
        d.MicroCHPSummerSeasonThermEff = 100;

    // The seasonal efficiencies are percentages, hence the division by 100: an output of 1800 at
    // 45 percent takes 4000 of fuel.
    d.microCHRWinterWaterHeatingFuel =
        Over(d.microCHRWinterWaterHeatingOutput, d.MicroCHPHeatingSeasonThermEff / 100);
    d.microCHRSummerWaterHeatingFuel =
        Over(d.microCHRSummerWaterHeatingOutput, d.MicroCHPSummerSeasonThermEff / 100);
    const Fuel mainOff = d.MainFuel.OffPeak;
    const double winterFuel = d.microCHRWinterWaterHeatingFuel;
    const double summerFuel = d.microCHRSummerWaterHeatingFuel;
    d.microCHRWinterWaterHeatingFuelCost =
        price(mainOff, winterFuel, d.PrimeFuelName) * winterFuel / 100;
    // With a summer immersion the summer fuel is electricity, so it is bought at the standard
    // tariff and not at the price of the main fuel.
    const double summerPrice = d.MicroCHPHasSummerImmersion
                                   ? price(Fuel::id_StandardTarriff_V98FuelID, summerFuel)
                                   : price(mainOff, summerFuel, d.PrimeFuelName);
    d.microCHRSummerWaterHeatingFuelCost = summerFuel * summerPrice / 100;

    // Electricity generated.
    const double waterOutput =
        d.microCHRWinterWaterHeatingOutput + d.microCHRSummerWaterHeatingOutput;
    // Without a boiler record the service is 0, which leads to the space heating branch below.
    const int service = d.Boiler ? d.Boiler->CogenDHWService : 0;
    double generated = 0;
    if (service == 2)
        generated =
            Over(waterOutput * 0.66 + box[81] * (1 - d.SecondFraction),
                 d.MicroCHPAnualWaterHeatingHeat * 0.66 + d.MicroCHPAnualSpaceHeatingHeat) *
                d.MicroCHPHeatingSeasonElecConsumed +
            Over(waterOutput * d.MicroCHPSummerSeasonElecConsumed, d.MicroCHPAnualWaterHeatingHeat);
    else
        generated = Over(box[81] * m_mainSpaceEfficiency * d.MicroCHPHeatingSeasonElecConsumed,
                         d.MicroCHPAnualSpaceHeatingHeat);
    // The sign follows the electricity consumed fields: positive is electricity taken, negative is
    // electricity given out. The cost and emission figures below keep it, so the totals add them
    // and a negative one lowers the total.
    d.MicroCHPFuelSoldBack = generated;
    // Net consumption is priced at the standard tariff. Net generation is valued as 40 percent
    // bought electricity saved and 60 percent sold to the grid: at 10 and 5 a kWh that is 0.4 * 10
    // + 0.6 * 5 = 7, so -1000 kWh costs -70.
    d.MicroCHPFuelSoldBackUnitCost =
        generated > 0 ? price(Fuel::id_StandardTarriff_V98FuelID, generated)
                      : 0.4 * price(Fuel::id_StandardTarriff_V98FuelID, generated) +
                            0.6 * price(Fuel::id_ElectricitySoldToGrid_V98FuelID, generated);
    d.MicroCHPFuelSoldBackCostPerYear = generated * d.MicroCHPFuelSoldBackUnitCost / 100;
    d.MicroCHPFuelSoldBackEmm = d.getDisplacedElectricityEmissionFactor();
    d.MicroCHPFuelSoldBackPrime = d.getDisplacedElectricityPrimaryFactor();
    d.MicroCHPFuelSoldBackEmmPerYear = generated * d.MicroCHPFuelSoldBackEmm;
    d.MicroCHPFuelSoldBackPrimePerYear = generated * d.MicroCHPFuelSoldBackPrime;

    const V98FuelsRecord& mainFuel = d.MainFuel.row();
    d.microCHPWinterEmmFactor = d.microCHPSummerEmmFactor = mainFuel.Emissions;
    // The emission stage adds these to box 107 and sets box 103 to 0 when the micro-CHP heats the
    // water, so the same fuel isn't counted twice.
    d.microCHPWinterEmmisions = winterFuel * mainFuel.Emissions;
    d.microCHPSummerEmmisions = summerFuel * mainFuel.Emissions;
    d.microCHPWinterPrimeFactor = d.microCHPSummerPrimeFactor = mainFuel.PrimaryEnergyFactor;
    d.microCHPWinterPrime = winterFuel * mainFuel.PrimaryEnergyFactor;
    d.microCHPSummerPrime = summerFuel * mainFuel.PrimaryEnergyFactor;
}

// Box 82 is a fraction but boxes 83 and 84 are percentages, hence the factor of 100. With 10000 in
// box 81, a fraction of 0.1 and efficiencies of 80 and 100, box 85 is 11250 and box 130 is 1000.
void Sap2005Worksheet::SpaceHeatingFuel() {
    auto& box = d.Box;
    box[82] = d.SecondFraction;
    box[83] = m_mainSpaceEfficiency;
    box[84] = m_secondSpaceEfficiency;
    box[85] = Over((1 - box[82]) * box[81] * 100, box[83]);
    box[130] = Over(box[82] * box[81] * 100, box[84]);
}

void Sap2005Worksheet::PumpsAndFans() {
    auto& box = d.Box;
    const bool wet = d.PrimeHeatingGroup == Group::id_Wet;
    const bool oil = d.MainFuel.row().Table12Type == Table12V98Types::id_Table12V98Type_Oil;
    // Both the thermostat and the interlock must be missing for the longer running time; either
    // one keeps the factor at 1.
    const double f =
        wet && !m_mainControls.HasThermostat && !d.BoilerInterlock ? kNoThermostatPumpFactor : 1.0;
    // Two pumps with the factor of 1.3 give 338 kWh, and an oil system's fuel pump adds 130 to
    // that.
    box[145] = (m_mainPumps + m_secondPumps) * kPumpElectricity * f;
    if (wet && oil)
        box[145] += kOilPumpElectricity * f;

    const double flueFans = m_mainSystem.NumberOfBoilers * kFlueFanElectricity;
    box[121] = d.PrimeFanAssisted && !oil ? flueFans : 0;
    // Reached when the fan-assisted flag is off, so a boiler marked in both ways has its flue fans
    // counted once.
    if (d.DraughtTypeV98 == DraughtTypesV98::id_FannedDraughtType && !d.PrimeFanAssisted)
        box[121] += flueFans;

    const bool balanced = IsBalancedVentilation(d.VentType);
    // With balanced ventilation the air is already moved by the fans of box 123, so the warm air
    // fans add nothing. Otherwise a volume of 250 m3 gives 150 kWh.
    box[122] = d.PrimeHeatingGroup == Group::id_WarmAir && !balanced
                   ? d.DwellingVolume * kWarmAirFanPerVolume
                   : 0;
    box[123] = 0;
    // SAP 9.81 works out balanced systems with box 172 and twice the factor of the other branch. A
    // balanced system on the other version takes the general formula: a specific fan power of 1 in
    // 200 m3 gives 244 kWh.
    if (isSap981() && balanced) {
        box[123] = d.SpecificFanPowerToUseInCalculation * 2.44 * box[172] * d.DwellingVolume;
        if (d.SourceOfMechVentParams == 0)
            box[123] *= 2.5;
    } else if (IsMechanicalVentilation(d.VentType)) {
        box[123] = d.SpecificFanPowerToUseInCalculation * 1.22 * d.DwellingVolume;
    }
    box[124] = d.ElectPartOfCombiLoss;
    box[125] = d.SolarPannelArea > 0 && !d.SolarPoweredPump ? kSolarPumpElectricity : 0;
    // The total that box 92 prices and box 108 turns into emissions. A community scheme uses
    // several of these box numbers for other things, and its pumps and fans energy is read from
    // box 88.
    box[87] = box[145] + box[121] + box[122] + box[123] + box[124] + box[125];
}

// Finds the efficiency from the first case that fits, so the order of the tests counts: a
// hot-water-only boiler comes before the hot water source, and systems without storage before
// combination boilers with a store. The result is kept as a fraction.
void Sap2005Worksheet::WaterHeatingEfficiency() {
    const double V = d.TankVolumeRealToUseInCalculation;
    const bool heatPumpMain = (d.PrimeHeatingGroup == Group::id_Wet &&
                               m_mainSystem.SubGroupCode == kWetHeatPumpSubGroup) ||
                              (d.PrimeHeatingGroup == Group::id_WarmAir &&
                               m_mainSystem.SubGroupCode == kWarmAirHeatPumpSubGroup);
    const bool noStorage = HasNoHotWaterStorage(d.HotWaterSource, d.CombiBoilerType, V, 0);
    const bool multiPoint = d.HotWaterSource == Source::id_HotWaterMultiPoint;

    double efficiency = 0; // percent
    if (d.TankHeater == HotWaterHeatings::id_HotWaterOnlyBoiler) {
        const int choice = d.HotWaterOnlyBoiler_id;
        // The choice indexes the table, so it is checked against both ends; one outside 0 to 13
        // leaves the efficiency at 0.
        if (choice >= 0 && choice < static_cast<int>(kHotWaterOnlyBoilerEfficiency.size()))
            efficiency = kHotWaterOnlyBoilerEfficiency[static_cast<std::size_t>(choice)];
    } else if (d.TankHeater == HotWaterHeatings::id_BoilerFeedz && heatPumpMain) {
        if (d.HeatPumpSupplementedByImmersion) {
            d.HeatPumpSPFT = m_mainSystem.SpaceEfficiency;
            // Half the heat comes from the heat pump and half from the immersion at 100 percent. A
            // heat pump at 250 percent needs 50 / 250 + 0.5 = 0.7 of electricity per unit of heat,
            // which makes about 143 percent overall.
            efficiency = Over(100, Over(50, d.HeatPumpSPFT) + 0.5);
        } else {
            // Without the immersion the heat pump does all the water heating, at 0.7 of its space
            // heating efficiency: 250 percent becomes 175.
            efficiency = 0.7 * m_mainSystem.SpaceEfficiency;
            d.HeatPumpWaterEff = m_mainSystem.SpaceEfficiency;
        }
    } else if (d.HotWaterSource == Source::id_HotWaterInstantAtPointOfUse) {
        efficiency =
            d.InstWaterHeaterFuel == InstHotWaterFuels::id_StdTarrifElecInstHotWaterFuel ? 100 : 70;
    } else if (noStorage) {
        efficiency = multiPoint ? 65 : d.PrimeWaterEff;
    } else if (d.TankHeater == HotWaterHeatings::id_BoilerFeedz ||
               d.HotWaterSource == Source::id_HotWaterCombiBoiler) {
        efficiency = d.PrimeWaterEff;
    } else if (multiPoint && V > 0) {
        efficiency = m_mainSystem.zSystemName.contains(u"pre 1998") ? 65 : 73;
    } else {
        // What is left, such as an immersion heater, gives all its electricity to the water.
        efficiency = 100;
    }
    // From percent to a fraction, as the fuel and cost steps divide the heat by it directly.
    d.WaterHeatingEff = efficiency / 100;
    d.HeatPumpWaterEff /= 100;
}

void Sap2005Worksheet::WaterHeatingFuel() {
    auto& box = d.Box;
    const double eff = d.WaterHeatingEff;
    if (d.SummerImmersionHeater) {
        d.WaterHeatingFuelBoiler = Over(d.OutputFromWaterHeaterBoiler, eff);
        // The immersion turns its electricity wholly into heat, so its output is its fuel, while
        // the boiler's part is divided by the efficiency.
        d.WaterHeatingFuelImmersion = d.OutputFromWaterHeaterImmersion;
    } else {
        box[131] = Over(box[51], eff);
    }
    // The keep-hot electricity is counted with the pumps and fans (box 124).
    box[131] -= Over(d.ElectPartOfCombiLoss, eff);
    // Replaces the figure worked out above, keep-hot deduction included, and allows for the heat
    // lost in distribution.
    if (d.HotWaterSource == Source::id_HotWaterCommunityDHWOnly)
        box[131] = Over(box[51], eff) * d.DHWOnlyComunityHeatDistLoss;
}

void Sap2005Worksheet::SpaceHeatingCosts() {
    auto& box = d.Box;
    const Fuel mainOn = d.MainFuel.AsNamed;
    const Fuel mainOff = d.MainFuel.OffPeak;
    // Priced at the off-peak id of the main fuel, which for a fuel of one rate is the fuel itself.
    // The systems listed below replace this cost.
    box[88] = box[85] * price(mainOff, box[85], d.PrimeFuelName) / 100;

    // Electric systems buy a share of their heat at the on-peak rate.
    const QString system = SystemCodes(m_mainSystem);
    const int subGroup = m_mainSystem.SubGroupCode;
    const bool onPeakShare =
        (d.PrimeHeatingGroup == Group::id_Wet && subGroup == kWetHeatPumpSubGroup) ||
        (d.PrimeHeatingGroup == Group::id_WarmAir && subGroup == kWarmAirHeatPumpSubGroup) ||
        d.PrimeHeatingGroup == Group::id_ElectricUnderfloorHeating ||
        system == QLatin1String("2|1|8") || system == QLatin1String("1|7|6");
    if (onPeakShare) {
        const double w = OnPeakShareOf(m_mainSystem, mainOn, mainOff);
        // Weights the two rates by the share: with 0.7 on-peak at 10 and the rest at 4 the unit
        // price is 8.2, so 3000 kWh cost 246. A share of 0 leaves the off-peak rate alone.
        d.HeatPumpUnitPrice =
            price(mainOn, w * box[85], d.PrimeFuelName) * w +
            price(OffPeakFuelID(mainOn), (1 - w) * box[85], d.PrimeFuelName) * (1 - w);
        box[88] = d.HeatPumpUnitPrice / 100 * box[85];
    }

    const NamedFuel& second = d.SecondaryFuel;
    // Uses the secondary fuel as named, not its off-peak id, so the secondary share of an electric
    // CPSU is charged at the on-peak tariff chosen for it.
    box[89] = price(second.AsNamed, box[130], second.Name) * box[130] / 100;
}

// The cost goes to box 134, to boxes 91 and 133 for a split tariff, or to the boiler and immersion
// fields with a summer immersion. TotalCosts adds all of these, so box 134 is set to 0 where the
// cost is kept elsewhere.
void Sap2005Worksheet::WaterHeatingCosts() {
    auto& box = d.Box;
    const double V = d.TankVolumeRealToUseInCalculation;
    const double eff = d.WaterHeatingEff;
    const double fuel = Over(box[51], eff);
    const Fuel mainOn = d.MainFuel.AsNamed;
    const Fuel mainOff = d.MainFuel.OffPeak;
    const bool noStorage = HasNoHotWaterStorage(d.HotWaterSource, d.CombiBoilerType, V, 0);
    const bool boilerFed = d.TankHeaterToUseInCalculation() == HotWaterHeatings::id_BoilerFeedz;
    // A boiler on an off-peak tariff feeds the store partly on-peak, as an immersion does.
    const bool offPeakBoilerFeed = boilerFed && IsOffPeakOf7Or10HourTariff(mainOff);

    if (d.HotWaterSource == Source::id_HotWaterInstantAtPointOfUse) {
        const Fuel heater = InstWaterHeaterFuelID(d.InstWaterHeaterFuel, mainOn, mainOff);
        // A heater whose fuel isn't identified costs nothing.
        d.InstantWaterHeatingUnitFuelPrice =
            heater == Fuel::id_UnidentifiedV98FuelID ? 0 : price(heater, fuel);
        box[134] = fuel * d.InstantWaterHeatingUnitFuelPrice / 100;
    } else if (noStorage) {
        if (d.HotWaterSource == Source::id_HotWaterMultiPoint && V == 0)
            box[134] = fuel * price(Fuel::id_GasMains_V98FuelID, fuel) / 100;
        else {
            // The keep-hot electricity is already in box 87 and is paid for in box 92, so it is
            // taken off the heat here.
            const double withoutKeepHot = Over(box[51] - d.ElectPartOfCombiLoss, eff);
            box[134] = withoutKeepHot * price(mainOff, withoutKeepHot, d.PrimeFuelName) / 100;
        }
    } else if (d.HotWaterSource == Source::id_HotWaterCommunityDHWOnly) {
        const double unitPrice =
            d.DHWOnlyComunityHeatIsCHPz
                ? (m_flags.PriceForEPC ? price(Fuel::id_HeatFromCHP_V98FuelID, box[131]) : 1.39)
                : price(d.WaterOnlyCommunityFuel.OffPeak, box[131], d.WaterOnlyCommunityFuel.Name);
        box[134] = box[131] * unitPrice / 100;
    } else if (d.TankHeaterToUseInCalculation() == HotWaterHeatings::id_HotWaterOnlyBoiler) {
        box[134] = fuel * price(HotWaterOnlyBoilerFuelID(d.HotWaterOnlyBoilerFuel_id), fuel) / 100;
    } else if (!boilerFed || offPeakBoilerFeed || d.isHeatPump()) {
        // The order inside this branch matters: off-peak immersions, boilers on an off-peak tariff
        // and heat pumps go to the split rates before the single-rate cases are tried.
        if (d.OffPeakElecImmers || offPeakBoilerFeed || d.isHeatPump()) {
            OffPeakWaterHeatingCosts();
        } else if (mainOff == Fuel::id_24HourHeatingTarriff_V98FuelID) {
            box[134] = fuel * price(mainOff, fuel) / 100;
        } else if (d.HotWaterSource == Source::id_HotWaterMultiPoint && V > 0) {
            box[134] = fuel * price(mainOn, fuel, d.PrimeFuelName) / 100;
        } else if (d.HotWaterSource == Source::id_HotWaterFromMicroCHPOrDBHeatPump) {
            box[134] = 0; // the micro-CHP water heating costs are its own fields
        } else {
            box[134] = fuel * price(Fuel::id_StandardTarriff_V98FuelID, fuel) / 100;
        }
    } else if (d.SummerImmersionHeater) {
        // The immersion's part is bought at the standard tariff and the boiler's part at the price
        // of the main fuel.
        d.WaterHeatingUnitCostImmersion =
            price(Fuel::id_StandardTarriff_V98FuelID, d.WaterHeatingFuelImmersion);
        d.WaterHeatingUnitCostBoiler = price(mainOff, d.WaterHeatingFuelBoiler, d.PrimeFuelName);
        d.WaterHeatingCostImmersion =
            d.WaterHeatingUnitCostImmersion / 100 * d.WaterHeatingFuelImmersion;
        d.WaterHeatingCostBoiler = d.WaterHeatingUnitCostBoiler / 100 * d.WaterHeatingFuelBoiler;
        box[134] = 0;
    } else {
        box[134] = fuel * price(mainOff, fuel, d.PrimeFuelName) / 100;
    }
}

// Electric water heating partly at the on-peak and partly at the off-peak rate (boxes 90, 91,
// 132 and 133).
void Sap2005Worksheet::OffPeakWaterHeatingCosts() {
    auto& box = d.Box;
    const Fuel mainOn = d.MainFuel.AsNamed;
    const Fuel mainOff = d.MainFuel.OffPeak;
    const bool heatPump = d.isHeatPump();
    const double fuel = Over(box[51], d.WaterHeatingEff);

    // An electric CPSU keeps the percentage ElectricCpsu put in box 90, unless the heat pump case
    // below replaces it.
    if (!m_electricCpsu)
        box[90] =
            ImmersionOnPeakPercentageV98(ImmersionKind(d.TankHeaterToUseInCalculation()), mainOn,
                                         d.TankVolumeRealToUseInCalculation, d.TotalFloorArea);
    if (heatPump) {
        // On a tariff of one rate all the electricity counts as on-peak. On a 7-hour or 10-hour
        // tariff the on-peak share is 0.7, or 0.17 when an immersion heater helps.
        double w = 1.0;
        if (IsOnPeakOf7Or10HourTariff(mainOn))
            w = d.HeatPumpSupplementedByImmersion ? 0.17 : 0.7;
        box[90] = 100 * w;
    }
    // A negative percentage would push box 132 above 100 and make the on-peak cost negative.
    if (box[90] < 0)
        box[90] = 0;
    // The two percentages add up to 100, so no fuel is lost: 2000 kWh with 17 in box 90 splits
    // into 340 on-peak and 1660 off-peak.
    box[132] = 100 - box[90];
    const double onPeakFuel = fuel * box[90] / 100;
    const double offPeakFuel = fuel * box[132] / 100;

    Fuel onPeak = m_electricCpsu ? Fuel::id_10HourTarriffOnPeak_V98FuelID : mainOn;
    Fuel offPeak = m_electricCpsu ? Fuel::id_10HourTarriffOffPeak_V98FuelID : mainOff;
    if (heatPump && IsOnPeakOf7Or10HourTariff(mainOn)) {
        onPeak = mainOn;
        offPeak = OffPeakFuelID(mainOn);
    } else if (!heatPump && !m_electricCpsu && mainOn == mainOff) {
        // A main fuel of one rate (gas, oil, the standard tariff) has no off-peak rate: the
        // off-peak immersion is on the 7-hour tariff, whose standing charge box 94 adds.
        onPeak = Fuel::id_7HourTarriffOnPeak_V98FuelID;
        offPeak = Fuel::id_7HourTarriffOffPeak_V98FuelID;
    }
    d.OnPeakElecCost = price(onPeak, onPeakFuel, d.PrimeFuelName);
    d.OffPeakElecCost = price(offPeak, offPeakFuel, d.PrimeFuelName);
    // Prices the pumps and fans for PumpsAndFansCost, which leaves a heat pump's price alone
    // unless it is 0.
    if (heatPump)
        d.PumpFanEnergyCost = mainOff == Fuel::id_7HourTarriffOffPeak_V98FuelID
                                  ? price(mainOn, box[87], d.PrimeFuelName)
                                  : price(Fuel::id_StandardTarriff_V98FuelID, box[87]);
    box[91] = onPeakFuel * d.OnPeakElecCost / 100;
    box[133] = offPeakFuel * d.OffPeakElecCost / 100;
    box[134] = 0;
}

void Sap2005Worksheet::PumpsAndFansCost() {
    auto& box = d.Box;
    const Fuel mainOn = d.MainFuel.AsNamed;
    const bool heatPump = d.isHeatPump();
    if (!heatPump) {
        const Fuel pumps =
            IsOnPeakOf7Or10HourTariff(mainOn) ? mainOn : Fuel::id_StandardTarriff_V98FuelID;
        d.PumpFanEnergyCost = price(pumps, box[87]);
    }
    if (heatPump && d.HotWaterSource == Source::id_HotWaterTank)
        d.HeatPumpSupplyingAllHotWater =
            d.TankHeaterToUseInCalculation() == HotWaterHeatings::id_BoilerFeedz &&
            !d.SummerImmersionHeater && !d.HeatPumpSupplementedByImmersion;
    // A price of 0 is taken as not set, as for a heat pump whose water heating never reached the
    // split rates, and the standard tariff steps in.
    if (d.PumpFanEnergyCost == 0)
        d.PumpFanEnergyCost = price(Fuel::id_StandardTarriff_V98FuelID, box[87]);
    box[92] = box[87] * d.PumpFanEnergyCost / 100;
}

// Starts with the main fuel's charge and adds those of the other fuels in use. The comparisons
// with the main fuel, and for an instantaneous heater also with the secondary fuel, keep a shared
// supply from being charged twice.
void Sap2005Worksheet::StandingCharges() {
    const double V = d.TankVolumeRealToUseInCalculation;
    const Fuel mainOn = d.MainFuel.AsNamed;
    const Fuel mainOff = d.MainFuel.OffPeak;
    const QString& secondFuel = d.SecondaryFuel.Name;
    const Fuel secondOn = d.SecondaryFuel.AsNamed;
    const Fuel secondOff = d.SecondaryFuel.OffPeak;
    const bool instant = d.HotWaterSource == Source::id_HotWaterInstantAtPointOfUse;
    const bool storage = !HasNoHotWaterStorage(d.HotWaterSource, d.CombiBoilerType, V, 0);

    double charges = standingCharge(mainOff, d.PrimeFuelName);
    if (d.HotWaterSource == Source::id_HotWaterMultiPoint && V == 0 &&
        mainOn != Fuel::id_GasMains_V98FuelID)
        charges += standingCharge(Fuel::id_GasMains_V98FuelID);
    if (secondOff != mainOff)
        charges += standingCharge(secondOff, secondFuel);
    if (instant) {
        const Fuel heater = InstWaterHeaterFuelID(d.InstWaterHeaterFuel, mainOn, mainOff);
        if (heater != mainOff && heater != secondOn)
            charges += standingCharge(heater);
    }
    // The off-peak immersion needs a tariff of its own when neither the main nor the secondary
    // fuel is on an off-peak one already.
    if (!IsOffPeakOf7Or10HourTariff(mainOff) && !IsOffPeakOf7Or10HourTariff(secondOn) && !instant &&
        storage && d.OffPeakElecImmers &&
        d.TankHeaterToUseInCalculation() != HotWaterHeatings::id_BoilerFeedz)
        charges += FuelStandingCharge(11, d.Country);
    if (d.TankHeaterToUseInCalculation() == HotWaterHeatings::id_HotWaterOnlyBoiler) {
        const Fuel boiler = HotWaterOnlyBoilerFuelID(d.HotWaterOnlyBoilerFuel_id);
        if (boiler != mainOff)
            charges += standingCharge(boiler);
    }
    // Half the standing charge of the community fuel counts, as the scheme supplies hot water
    // alone.
    if (d.HotWaterSource == Source::id_HotWaterCommunityDHWOnly)
        charges +=
            standingCharge(d.WaterOnlyCommunityFuel.OffPeak, d.WaterOnlyCommunityFuel.Name) / 2;
    d.Box[94] = charges;
}

void Sap2005Worksheet::LightingCost() {
    // Lights are charged at the on-peak rate on the 7-hour tariff; with any other main fuel, the
    // 10-hour tariff included, they are at the standard rate.
    const Fuel lighting = d.MainFuel.OffPeak == Fuel::id_7HourTarriffOffPeak_V98FuelID
                              ? Fuel::id_7HourTarriffOnPeak_V98FuelID
                              : Fuel::id_StandardTarriff_V98FuelID;
    d.UnitCostOfLightingElectric = price(lighting, d.El);
    d.Box[93] = d.El * d.UnitCostOfLightingElectric / 100;
}

void Sap2005Worksheet::TotalCosts() {
    auto& box = d.Box;
    // Adds up every place a cost may have been left, so a step that doesn't apply must leave 0
    // there. SapRating turns this total into the rating.
    box[97] = d.AltTechTotalEnergyUsed + d.AltTechTotalEnergySaved + box[88] + box[89] + box[91] +
              box[133] + d.WaterHeatingCostImmersion + d.WaterHeatingCostBoiler + box[134] +
              box[92] + box[93] + box[94] + box[135] + box[136] +
              d.MicroCHPFuelSoldBackCostPerYear + d.microCHRWinterWaterHeatingFuelCost +
              d.microCHRSummerWaterHeatingFuelCost - d.EWindCost;
    d.AnnualLightingCost = box[93];
    // Box 135 enters the total with its own sign, so a saving is negative there and is turned
    // round to show as a positive amount.
    d.PVCostSaved = -box[135];
    // Includes the pumps, fans and standing charges. The yearly figures here don't add up to box
    // 97, which also holds items such as box 136, the alternative technology and the micro-CHP
    // electricity.
    d.AnnualHeatingCost = box[88] + box[89] + box[92] + box[94];
    d.AnnualHotwaterCost = d.WaterHeatingCostImmersion + d.WaterHeatingCostBoiler + box[91] +
                           box[133] + box[134] + d.microCHRWinterWaterHeatingFuelCost +
                           d.microCHRSummerWaterHeatingFuelCost;
}
