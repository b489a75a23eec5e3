// Internal gains, solar gains and the mean internal temperature of a SAP 2009/2012 worksheet run,
// boxes (66) to (93) month by month with their cooling-season variants: lighting and appliances
// (Appendix L), pumps and fans, the heating-period temperatures of the living area and the rest
// of the dwelling, the day-weighted temperatures of database heat pumps and micro-CHP units
// (Appendix N) and the zones of two main systems.

#include "sap2012/worksheet/Sap2012Worksheet.h"

#include "core/Common.h"
#include "sap2005/worksheet/DwellingOpenings.h"
#include "sap2005/worksheet/Sap2005Lighting.h"
#include "sap2012/HeatingSystemHelpers.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/formulas/ClimateFormulas.h"
#include "sapmodel/formulas/GainsFormulas.h"
#include "sapmodel/formulas/UtilisationFormulas.h"
#include "sapmodel/lookups/SapClimateLookups.h"
#include "sapmodel/lookups/SapFuelFactors.h"
#include "sapmodel/lookups/SapFuelSearches.h"
#include "sapmodel/lookups/SapHeatingPeriods.h"
#include "sapmodel/openings/OpeningFluxes.h"
#include "sapmodel/openings/TGlassElementV98.h"
#include "sapmodel/tables/SapNumericTables.h"
#include "sapmodel/texts/SapElementVocabulary.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

using Kind = V98SAPTypes;

// The heating temperature of the living area, degrees C.
constexpr double kLivingAreaTemperature = 21;
// The rest-of-dwelling temperature is worked out with the heat loss parameter at most this.
constexpr double kLargestHeatLossParameter = 6;
// Shares of the typical lighting and appliance gains that the reduced gains keep.
constexpr double kReducedLightingGains = 0.4;
constexpr double kReducedApplianceGains = 0.67;
// A database zone control with this controller type leaves the heating-off hours of the plain
// control type in place.
constexpr int kZoneControllerWithoutOverride = 1;

// Heating-off hours: two periods of weekdays, then two of weekends.
using OffHours = std::array<double, 4>;
// The living area is worked out with these hours whatever the control type. The 0 means that the
// first off period does not exist at weekends, so weekends come out warmer than weekdays.
constexpr OffHours kLivingAreaOffHours = {7, 8, 0, 8};
constexpr OffHours kTwoPeriodOffHours = {7, 8, 0, 8};
constexpr OffHours kControlType3OffHours = {9, 8, 9, 8};

// Every code but 3 takes the two-period hours, including the 0 that stands for a second system
// that is not there.
OffHours OffHoursOfControlType(int ControlType) {
    return ControlType == 3 ? kControlType3OffHours : kTwoPeriodOffHours;
}

// Five weekdays and two weekend days: 18 on weekdays and 19 at weekends give (90 + 38) / 7 =
// 18.29.
double WeekWeighted(double Weekday, double Weekend) {
    return (5 * Weekday + 2 * Weekend) / 7;
}

// The position of Month in the order the extended heating days are spread in.
std::size_t MonthOrderPosition(int Month) {
    // A month that is not in the table gives the position one past its end, and
    // DayWeightedTemperature indexes MonthlyIntegerPairsV99 with the result, so Month has to be
    // one the table holds.
    const auto* at = std::find(MonthOrderV99.begin(), MonthOrderV99.end(), Month);
    return static_cast<std::size_t>(at - MonthOrderV99.begin());
}

} // namespace

// Stage 18.
void Sap2012Worksheet::GainsAndMeanInternalTemperature() {
    // The order matters: this call fills the monthly lighting and appliance gains and the pump
    // gains that InternalAndSolarGains adds up, and MeanInternalTemperature in turn needs the
    // total gains of box (84).
    const double pumpAndFanGains = LightingAndApplianceGains();
    InternalAndSolarGains(pumpAndFanGains);
    MeanInternalTemperature();
}

// The kinds that take the reduced internal gains.
bool Sap2012Worksheet::HasReducedGains() const {
    // The benchmark flag is tested first, so it gives full gains to the kinds listed below as
    // well.
    if (m_flags.ForNIBenchmark)
        return false;
    return isKind(Kind::ActualDER_V98SAPTypes) || isKind(Kind::TargetTER_V98_SAPTypes) ||
           isKind(Kind::zFabricEnergyEfficiency_V98SAPTypes) ||
           isKind(Kind::StandardCase_V98SAPTypes) || isKind(Kind::zTER_FEE_V98_SAPTypes);
}

// Appendix L and the pump and fan gains; returns the fan gains (W).
double Sap2012Worksheet::LightingAndApplianceGains() {
    auto& m = d.Monthly;
    const double TFA = d.TotalFloorArea;
    const double N = d.AssumedOccupancy;
    const bool reduced = HasReducedGains();

    double lowEnergyFraction = d.LowEnergyLightingFraction;
    const bool outletKinds = isKind(Kind::ActualDER_V98SAPTypes) ||
                             isKind(Kind::Ratings_V98SAPTypes) ||
                             isKind(Kind::HeatDemand_V98_SAPTypes) ||
                             isKind(Kind::EPCCostEmmAndPrimEnergy_V98_SAPType) ||
                             isKind(Kind::ImprovedDwelling_V98SAPType) ||
                             isKind(Kind::ImprovedEPCCostEmmAndPrimEnergy_V98SAPType);
    // From SAP 2012 on, these kinds take the share from the counted outlets; the other kinds and
    // SAP 2009 keep the fraction stored with the dwelling.
    if (version() >= SAPVersions::SAP2012 && outletKinds)
        lowEnergyFraction = Over(d.getAI(IntValue::LowEnergyLightingOutlets),
                                 d.getAI(IntValue::FixedLightingOutlets));
    // The yearly lighting energy before corrections, in kWh: 100 m2 and 2.8 occupants give 59.73 *
    // 280^0.4714, about 851.
    d.Eb = 59.73 * std::pow(TFA * N, 0.4714);
    // Low-energy lighting can halve the demand at most: the factor is 1 with none of it and 0.5
    // when all outlets have it.
    d.C1 = 1 - 0.5 * lowEnergyFraction;

    using T = TransmittanceTypes;
    const bool actual = isKind(Kind::ActualDER_V98SAPTypes);
    double glazing = 0;
    ForEachOpening(d, [&](const TGlassElementV98& opening, const TElement& element) {
        // Openings that are neither windows nor rooflights add nothing to the daylight sum.
        if (!IsWindowOrRooflight(opening.getWindowRooflightDoorElement()))
            return;
        glazing += opening.getGlassArea() *
                   opening.getFrameFactor(T::id_LightTransmittanceType, element.CurtainWall,
                                          d.V98SAPType, true) *
                   0.9 * opening.getTransmittanceFactors(T::id_LightTransmittanceType) *
                   opening.getGlassSolarAccessFactorV98(
                       GlassSolarAccessFactorTypes::id_LightAccessFactorTypes, d.SAP_981, actual,
                       d.V98SAPType, d.Country, version());
    });
    d.Gl = Over(glazing, TFA);
    d.C2 = DaylightFactorC2(d.Gl);

    d.El_initial = d.Eb * d.C1 * d.C2;
    d.Ea_initial = 207.8 * std::pow(TFA * N, 0.4714);
    d.El_total = 0;
    d.Ea_total = 0;
    for (int month = 1; month <= 12; ++month) {
        const auto i = static_cast<std::size_t>(month - 1);
        const double days = DaysInMonthV99[i];
        // The cosine peaks just after the turn of the year. For January it is cos(2 pi * 0.8 / 12)
        // = 0.914, so the month takes 1.457 * 31 / 365 = 12.4 % of the yearly figure. The twelve
        // shares need not add up to exactly 1, which is why El_total is summed separately.
        m.Elm[i] = d.El_initial * (1 + 0.5 * std::cos(2 * std::numbers::pi * (month - 0.2) / 12)) *
                   days / 365;
        d.El_total += m.Elm[i];
        // Of the lighting energy 85 % becomes heat, and kWh a month turn into mean watts: 100 kWh
        // in 31 days give 100 * 0.85 * 1000 / 744 = 114 W.
        m.Glm[i] = m.Elm[i] * 0.85 * 1000 / (24 * days);
        // Copied before the reduction below, so the cooling calculation keeps the full lighting
        // gains for every kind of run.
        m.GlmCool[i] = m.Glm[i];
        if (reduced)
            m.Glm[i] *= kReducedLightingGains;
        // The same seasonal spread as for lighting, but with a smaller swing of 15.7 % and a peak
        // between January and February.
        m.Eam[i] = d.Ea_initial *
                   (1 + 0.157 * std::cos(2 * std::numbers::pi * (month - 1.78) / 12)) * days / 365;
        d.Ea_total += m.Eam[i];
        m.Gam[i] = m.Eam[i] * 1000 / (24 * days);
        // As with lighting, the unreduced value has to be saved before the next step scales it.
        m.GamCool[i] = m.Gam[i];
        if (reduced)
            m.Gam[i] *= kReducedApplianceGains;
    }
    d.El = d.El_total;
    // Emissions of the year's appliance electricity per m2 of floor area; it needs the Ea_total
    // summed by the loop above.
    d.EquL14 = Over(CalcEmissionFactorV99(V98FuelIDs::id_StandardTarriff_V98FuelID, d.Country,
                                          d.V98SAPType, 0, version()) *
                        d.Ea_total,
                    TFA);
    d.EquL16 = Over(24 * N + 119, TFA);

    PumpAndFanGainsInputsV99 pumps;
    pumps.NumberOfPumps = d.MainHeatingSystemRow.NumberOfPumps;
    pumps.MainHeatingGroup = d.PrimeHeatingGroup;
    const V98FuelsRecord* mainFuel = FindFuelRowByID(d.MainFuel.AsNamed);
    // A main fuel without a row in the fuel table counts as not oil.
    pumps.MainFuelIsOil = mainFuel && mainFuel->FuelGroup == FuelGroups::id_Oil;
    pumps.PumpInHeatedSpace = d.PumpInHeatedSpaceToUseInCalculation;
    pumps.OilPumpInHeatedSpace = d.OilPumpInHeatedSpaceToUseInCalculation;
    pumps.Ventilation = d.VentType;
    pumps.Volume = d.DwellingVolume;
    pumps.SapVersion = version();
    pumps.ThreeWattPumps = d.getAB(BoolValue::Pump2013OrLater);
    pumps.FanFactor1 = d.DefaultInUseFactor;
    pumps.FanFactor2 = d.SpecificFanPowerToUseInCalculation;
    const PumpAndFanGainsV99Result gains = PumpAndFanGainsV99(pumps);
    // The two pump gains are stored and not returned, because SecondMainSystemPumpGains compares
    // them with 0 and reads the same fields of the second system's dwelling. They must be set
    // before InternalAndSolarGains runs.
    d.GlobalWaterPumpGains = gains.HeatingPumpGains;
    d.GlobalOilPumpGains = gains.OilPumpGains;
    return gains.FanGains;
}

// The pump gains of main system 2 that this dwelling's gains take in.
double Sap2012Worksheet::SecondMainSystemPumpGains() const {
    const TSAP_V99_Dwelling* second = d.SecondMainHeatingSystemObjectToUse;
    if (!second)
        return 0;
    const bool scotland = d.Country == Countries::id_Scotland;
    const bool sap2012 = version() >= SAPVersions::SAP2012;
    // Runs of these four kinds leave out the pumps of system 2. The kind of the second system's
    // own run is among them, so that run does not add a further system to itself.
    const bool notTargetOrZone = !isKind(Kind::TargetTER_V98_SAPTypes) &&
                                 !isKind(Kind::zFabricEnergyEfficiency_V98SAPTypes) &&
                                 !isKind(Kind::SecondMainHeating_V98SAPTypes) &&
                                 !isKind(Kind::zTER_FEE_V98_SAPTypes);
    // Kinds 3, 4 and 6 only: the Scottish target of SAP 2009 takes them.
    const bool notZone = !isKind(Kind::zFabricEnergyEfficiency_V98SAPTypes) &&
                         !isKind(Kind::SecondMainHeating_V98SAPTypes) &&
                         !isKind(Kind::zTER_FEE_V98_SAPTypes);
    double gains = 0;
    bool waterPump = false;
    // From SAP 2012 on, the water pump of system 2 counts beside that of system 1 unless both
    // share one pump, and Scotland ignores that sharing flag. Under SAP 2009 it counts only where
    // this dwelling has no water pump gains of its own.
    if (sap2012)
        waterPump =
            notTargetOrZone && (scotland || !d.getAB(BoolValue::SecondSystemUsesSystem1Pump));
    else
        waterPump = d.GlobalWaterPumpGains == 0 && (scotland ? notZone : notTargetOrZone);
    if (waterPump)
        gains += second->GlobalWaterPumpGains;
    // The oil pump of system 2 counts in both versions only if system 1 has no oil pump gains, so
    // the two are not added together.
    const bool oilPump =
        d.GlobalOilPumpGains == 0 && (scotland && !sap2012 ? notZone : notTargetOrZone);
    if (oilPump)
        gains += second->GlobalOilPumpGains;
    return gains;
}

// Boxes (66) to (73), (83) and (84), and their cooling variants in June to August.
void Sap2012Worksheet::InternalAndSolarGains(double FanGains) {
    auto& m = d.Monthly;
    const double N = d.AssumedOccupancy;
    const bool reduced = HasReducedGains();
    const bool fabricKind = IsFabricEnergyEfficiencyRun(d.V98SAPType);
    // A fabric energy efficiency run takes no gains from pumps and fans at all.
    const double pumpsAndFans = fabricKind ? 0
                                           : FanGains + d.GlobalWaterPumpGains +
                                                 d.GlobalOilPumpGains + SecondMainSystemPumpGains();
    const bool actual = isKind(Kind::ActualDER_V98SAPTypes);

    // What each opening's solar gain takes that is the same in every month, in the order the
    // gains are summed; the fluxes once for each place.
    struct OpeningSolar {
        // A plain pointer to the dwelling's opening, not a copy: the openings must stay where they
        // are until the monthly loop below has finished.
        const TGlassElementV98* Opening;
        std::size_t Place;
        TGlassElementV98::SolarGainFactors Heating, Cooling;
    };
    OpeningFluxes fluxes(d.LocationInCountry, d.BuildingFaces, version(), d.V98SAPType,
                         d.ATable171PostcodeRegion2012, m_flags.ForRHI);
    std::vector<OpeningSolar> openings;
    std::size_t places = 0;
    ForEachOpening(d, [&](const TGlassElementV98& opening, const TElement& element) {
        const auto place = static_cast<std::size_t>(fluxes.placeOf(opening));
        // Place numbers start at 0, so the flux vectors need the highest number plus one: places 0
        // and 2 give a size of 3. Without openings the size is 0 and the solar gains come out as
        // 0.
        places = std::max(places, place + 1);
        // The heating and cooling factors differ in the solar access factor they are built with,
        // so each opening carries both sets.
        openings.push_back(
            {&opening, place,
             opening.getSolarGainFactorsV99(element.CurtainWall, actual, d.V98SAPType,
                                            GlassSolarAccessFactorTypes::id_SolarAccessFactorTypes,
                                            d.Country, version()),
             opening.getSolarGainFactorsV99(
                 element.CurtainWall, actual, d.V98SAPType,
                 GlassSolarAccessFactorTypes::id_SolarAccessFactorForSummerType, d.Country,
                 version())});
    });

    std::vector<double> heatingFlux(places), coolingFlux(places);
    for (int month = 1; month <= 12; ++month) {
        const auto i = static_cast<std::size_t>(month - 1);
        const double hours = 24.0 * DaysInMonthV99[i];
        // Watts from the occupants: 2.8 of them give 168 W, or 140 W with reduced gains.
        m.Box66[i] = reduced ? 50 * N : 60 * N;
        m.Box67[i] = m.Glm[i];
        m.Box68[i] = m.Gam[i];
        m.Box69[i] = reduced ? 23 + 5 * N : 35 + 7 * N;
        m.Box70[i] = pumpsAndFans;
        // Negative, as this box is a loss: 2.8 occupants take 112 W off the sum in box (73).
        m.Box71[i] = -40 * N;
        // Box (65) is a monthly energy in kWh and becomes mean watts here, so it has to be filled
        // before this stage.
        m.Box72[i] = m.Box65[i] * 1000 / hours;
        m.Box73[i] = m.Box66[i] + m.Box67[i] + m.Box68[i] + m.Box69[i] + m.Box70[i] + m.Box71[i] +
                     m.Box72[i];
        const bool cooling = IsCoolingMonth(month);
        // The cooling variants use the unreduced formulas for every kind of run. They are written
        // in the cooling months only; in other months this method leaves them as they were.
        if (cooling) {
            m.Box66Cool[i] = 60 * N;
            m.Box67Cool[i] = m.GlmCool[i];
            m.Box68Cool[i] = m.GamCool[i];
            m.Box69Cool[i] = 35 + 7 * N;
            // Pumps and fans are left out of the cooling gains; SummerHeatingGains below adds them
            // back for the summer temperatures.
            m.Box70Cool[i] = 0;
            m.Box71Cool[i] = -40 * N;
            m.Box72Cool[i] = m.Box72[i];
            m.Box73Cool[i] = m.Box66Cool[i] + m.Box67Cool[i] + m.Box68Cool[i] + m.Box69Cool[i] +
                             m.Box70Cool[i] + m.Box71Cool[i] + m.Box72Cool[i];
        }

        // The month's flux of each place, then the openings in their order.
        for (std::size_t p = 0; p < places; ++p) {
            // The flux depends on the place and month, not on the single opening, so it is worked
            // out once here and shared by the openings of that place.
            heatingFlux[p] =
                fluxes.flux(static_cast<int>(p), FluxSeasons::id_HeatingFluxSeason, month);
            if (cooling)
                coolingFlux[p] =
                    fluxes.flux(static_cast<int>(p), FluxSeasons::id_CoolingFluxSeason, month);
        }
        double solar = 0;
        double solarCool = 0;
        for (const OpeningSolar& o : openings)
            solar += o.Opening->MonthTotalGainsV99(heatingFlux[o.Place], o.Heating);
        if (cooling)
            for (const OpeningSolar& o : openings)
                solarCool += o.Opening->MonthTotalGainsV99(coolingFlux[o.Place], o.Cooling);
        m.Box83[i] = solar;
        m.Box84[i] = m.Box73[i] + m.Box83[i];
        if (cooling) {
            m.Box83Cool[i] = solarCool;
            m.Box84Cool[i] = m.Box73Cool[i] + m.Box83Cool[i];
            // Full gains plus the pumps and fans of box (70). MeanInternalTemperature uses this
            // sum, not box (84), for its cooling variants.
            m.SummerHeatingGains[i] = m.Box84Cool[i] + m.Box70[i];
        }
    }
}

// The temperature of a day-weighted month of a database heat pump or micro-CHP unit: weekdays
// and weekends at their heating-period temperatures, the extended days at Th all day.
double Sap2012Worksheet::DayWeightedTemperature(int Month, double Weekday, double Weekend,
                                                double Th) const {
    const std::size_t p = MonthOrderPosition(Month);
    // The pair holds the weekend days first and the weekdays second, and is stored by position in
    // the month order, not by calendar month.
    const double w = MonthlyIntegerPairsV99[p][0];
    const double days = MonthlyIntegerPairsV99[p][1];
    const auto i = static_cast<std::size_t>(Month - 1);
    const double A = d.Monthly.MicroCHP24InsteadOf16[i];
    const double B = d.Monthly.MicroCHP24InsteadOf9[i];
    const double C = d.Monthly.MicroCHP16InsteadOf9[i];
    // Weekdays extended to 16 hours (C) count as weekend days, and days extended to 24 hours (A
    // and B) stay at Th. With 23 weekdays, 8 weekend days, A = 8, B = 10 and C = 5 the weights are
    // 8, 5 and 18, together 31. HeatPumpsAndMicroCHP keeps the counts within the days of each
    // month it fills, so none of its weights turns negative.
    return Over((days - C - B) * Weekday + (C + w - A) * Weekend + (B + A) * Th, w + days);
}

// The heating temperature of the rest of the dwelling of a database heat pump or micro-CHP unit
// at heat loss parameter HLP (not capped).
double Sap2012Worksheet::MicroCogenHeatingTemperature(double HLP) const {
    // With control type 1 the temperature falls by half a degree for each unit of the parameter: 2
    // gives 20.
    if (d.PrimeControl == 1)
        return kLivingAreaTemperature - 0.5 * HLP;
    // A parameter of 2 gives 21 - 2 + 4 / 12 = 19.33 here, and 19.34 with the rounded coefficient
    // of SAP 2009 below.
    if (version() >= SAPVersions::SAP2012)
        return kLivingAreaTemperature - HLP + HLP * HLP / 12;
    return kLivingAreaTemperature - HLP + 0.085 * HLP * HLP;
}

// Boxes (85) to (93).
void Sap2012Worksheet::MeanInternalTemperature() {
    auto& box = d.Box;
    auto& m = d.Monthly;
    const int v = version();
    const bool sap2012 = v >= SAPVersions::SAP2012;
    const int region = LocationToClimateRegion(d.LocationInCountry);
    const bool postcodeKind = UsesPostcodeClimate(d.V98SAPType);
    const bool fabricKind = IsFabricEnergyEfficiencyRun(d.V98SAPType);
    // False in the second system's own run, so that run treats the dwelling as having a single
    // system.
    const bool twoSystems = d.getAB(BoolValue::TwoMainHeatingSystems) &&
                            !isKind(Kind::SecondMainHeating_V98SAPTypes) &&
                            !d.getAB(BoolValue::BothMainSystemsHeatWholeHouse);
    // May be null even with the two-system flag set, so each use below tests it.
    const TSAP_V99_Dwelling* second = d.SecondMainHeatingSystemObjectToUse;
    const double share1 = d.getAR(RealValue::MainSystem1Fraction);
    const bool dayWeighted = d.isMicroCHPOrHeatPumpFromDatabase() && !fabricKind;

    box[85] = kLivingAreaTemperature;
    box[91] = Over(d.LivingArea, d.TotalFloorArea);
    // A run for system 2 leaves its heating row here in its own dwelling object, and the main run
    // reads it through second, so the second system has to be worked out first.
    d.GlobalPrimeHeatingSystem = d.MainHeatingSystemRow;

    const double mainResponsiveness = d.MainHeatingSystemRow.Responsiveness;
    double R = mainResponsiveness;
    // Weighted by the share of heat: 0.7 from a system of responsiveness 1 and 0.3 from one of
    // 0.25 give 0.775.
    if (twoSystems && second)
        R = share1 * mainResponsiveness +
            (1 - share1) * second->GlobalPrimeHeatingSystem.Responsiveness;
    // SAP 2009 uses system 1 alone here, while the mixed value R still goes into the zone of
    // system 2 further down.
    const double livingR = sap2012 ? R : mainResponsiveness;

    // The comparison amounts to system 1's share being smaller than the living area fraction: with
    // a share of 0.2 and a living area of 0.25, system 2 heats the whole rest of the dwelling and
    // some of the living area. Its control type then governs the rest.
    d.SecondMainHeatingSystemHeatsMostOfHouse =
        d.getAB(BoolValue::TwoMainHeatingSystems) &&
        !d.getAB(BoolValue::BothMainSystemsHeatWholeHouse) && (1 - share1) > (1 - box[91]);
    const int secondControlType = second ? second->GlobalPrimHeatingControl.ControlCode : 0;
    const int restControlType =
        d.SecondMainHeatingSystemHeatsMostOfHouse ? secondControlType : d.PrimeControl;

    // The heating-off hours of the rest of the dwelling, with those of a database time and
    // temperature zone control that suits the heat generator; asked once a run, quietly (the
    // dialogs report controls that do not suit).
    OffHours restOffHours = OffHoursOfControlType(restControlType);
    const THeatingControl* zoneControl = d.TTZCHeatingControl.get();
    // The null test has to come first, and the compatibility check runs only when the cheaper
    // conditions hold. If any of them fails, the hours of the control type stand.
    if (zoneControl && zoneControl->Index >= 1 &&
        zoneControl->ControllerType != kZoneControllerWithoutOverride &&
        !isKind(Kind::zFabricEnergyEfficiency_V98SAPTypes) &&
        CheckHeatGeneratorControlsResult(d.Boiler.get(), zoneControl) ==
            HeatGeneratorControlsCheck::Compatible) {
        // Only the first off period of weekdays and of weekends is replaced; the second stays at 8
        // hours. A control with 9 hours off turns 7, 8, 0, 8 into 9, 8, 9, 8.
        restOffHours[0] = zoneControl->HoursHeatingOff;
        restOffHours[2] = zoneControl->HoursHeatingOff;
    }

    // Holds what is the same in every month; the loop adds only the heat loss parameter.
    MeanInternalTemperatureRun rest;
    rest.ControlType = restControlType;
    rest.Location = d.LocationInCountry;
    rest.PostcodeRegion = d.ATable171PostcodeRegion2012;
    rest.Kind = d.V98SAPType;
    rest.SapVersion = v;
    rest.RegionalClimate = m_flags.ForRHI;
    rest.Responsiveness = livingR;
    rest.HoursOff = restOffHours;

    for (int month = 1; month <= 12; ++month) {
        const auto i = static_cast<std::size_t>(month - 1);
        const bool cooling = IsCoolingMonth(month);
        // The time constant in hours: 250 in box (35) and a heat loss parameter of 2 give 250 /
        // 7.2 = 34.7, and so an alpha of 3.31 on the next line.
        m.tau[i] = Over(box[35], 3.6 * m.Box40[i]);
        m.alpha[i] = 1 + m.tau[i] / 15;
        m.yLimit[i] = (1 + m.alpha[i]) / m.alpha[i];

        // External temperatures.
        if (!sap2012)
            m.Box96[i] = m_flags.ForRHI ? RegionalExternalTemperature(month, region)
                                        : AverageExternalTemperaturesSap2009[i];
        else if (postcodeKind)
            m.Box96[i] = d.ATable171PostcodeRegion2012
                             ? d.ATable171PostcodeRegion2012->ExternalTemperaturers[i]
                             : 0;
        else
            m.Box96[i] = AverageExternalTemperaturesSap2012[i];
        // The summer temperature has a different source from the one above: the national average
        // for SAP 2012, even in runs by postcode, and the region's own for SAP 2009.
        if (cooling)
            m.Box96Cool[i] = sap2012 ? AverageExternalTemperaturesSap2012[i]
                                     : RegionalExternalTemperature(month, region);

        // The living area.
        UtilisationFactorInputs u;
        u.Month = month;
        u.ClimateRegion = region;
        u.RegionalClimate = m_flags.ForRHI;
        u.PostcodeRegion = d.ATable171PostcodeRegion2012;
        u.Kind = d.V98SAPType;
        u.SapVersion = v;
        u.a = m.alpha[i];
        u.G = m.Box84[i];
        u.H = m.Box39[i];
        u.Ti = box[85];
        m.Box86[i] = UtilisationFactorV99(u, m.yForMonth[i]);
        if (cooling) {
            // A copy, so that the given summer gains and regional temperature do not touch the
            // heating-season inputs.
            UtilisationFactorInputs c = u;
            c.UseGiven = true;
            c.GivenGains = m.SummerHeatingGains[i];
            c.GivenExternalTemperature = RegionalExternalTemperature(month, region);
            // The second call gets its own ratio, so yForMonth keeps the value of the heating
            // season.
            double ratio = 0;
            m.Box86Cool[i] = UtilisationFactorV99(c, ratio);
        }
        const double tc = 4 + 0.25 * m.tau[i];
        // The temperature the room would settle at without heating, blended with 19 for slow
        // systems. Responsiveness 0.75, useful gains of 500 W, 250 W/K and 5 degrees outside give
        // 0.25 * 19 + 0.75 * (2 + 5) = 10.
        const double Tsc =
            (1 - livingR) * 19 + livingR * (Over(m.Box86[i] * m.Box84[i], m.Box39[i]) + m.Box96[i]);
        const double TscCool =
            (1 - livingR) * 19 +
            livingR * (Over(m.Box86Cool[i] * m.SummerHeatingGains[i], m.Box39[i]) + m.Box96Cool[i]);
        // Each off period lowers the mean by its own reduction, and both are taken from 21.
        // HoursOff and TimeConstant are separate types, which keeps the two numbers from being
        // swapped.
        const auto reduced = [&](double tsc, double off1, double off2) {
            return kLivingAreaTemperature -
                   (TemperatureReduction(kLivingAreaTemperature, tsc, HoursOff(off1),
                                         TimeConstant(tc)) +
                    TemperatureReduction(kLivingAreaTemperature, tsc, HoursOff(off2),
                                         TimeConstant(tc)));
        };
        const OffHours& living = kLivingAreaOffHours;
        m.TweekdayLivingArea[i] = reduced(Tsc, living[0], living[1]);
        m.TweekendLivingArea[i] = reduced(Tsc, living[2], living[3]);
        m.TweekdayLivingAreaCool[i] = reduced(TscCool, living[0], living[1]);
        m.TweekendLivingAreaCool[i] = reduced(TscCool, living[2], living[3]);
        // Every month, as Appendix N weighs them: the extended days fall in the heating months,
        // so June to September are weighted by their weekdays and weekend days.
        const bool weighted = dayWeighted;
        m.Box87[i] = weighted
                         ? DayWeightedTemperature(month, m.TweekdayLivingArea[i],
                                                  m.TweekendLivingArea[i], kLivingAreaTemperature)
                         : WeekWeighted(m.TweekdayLivingArea[i], m.TweekendLivingArea[i]);
        // The living area's cooling variant uses the plain week even for database units, unlike
        // box (90) further down.
        m.Box87Cool[i] = WeekWeighted(m.TweekdayLivingAreaCool[i], m.TweekendLivingAreaCool[i]);

        // The rest of the dwelling.
        const MeanInternalTemperatureMonth values{.a = m.alpha[i],
                                                  .G = m.Box84[i],
                                                  .H = m.Box39[i],
                                                  .G2 = m.SummerHeatingGains[i],
                                                  .Te = m.Box96[i],
                                                  .Te2 = m.Box96Cool[i],
                                                  .tc = tc};
        // Capped for the general method only; MicroCogenHeatingTemperature below gets the
        // parameter as it is.
        rest.HLP = std::min(m.Box40[i], kLargestHeatLossParameter);
        MeanInternalTemperatureResults r;
        CalcMeanInternalTemperatures(rest, month, values, r);
        m.Box88[i] = r.Th2;
        m.Box89[i] = r.Eta1;
        m.Box89Cool[i] = r.Eta2;
        m.TweekdayRestOfHouse[i] = r.T1;
        m.TweekdayRestOfHouseCool[i] = r.T2;
        m.TweekendRestOfHouse[i] = r.T3;
        m.TweekendRestOfHouseCool[i] = r.T4;
        m.MicroCogenTh[i] = MicroCogenHeatingTemperature(m.Box40[i]);
        // The zone's temperature of its weekdays and weekends, heating season and cooling.
        const auto zoneTemperature = [&](double Weekday, double Weekend) {
            // The extended days of this zone stay at its own heating temperature and not at the
            // living area's 21.
            return weighted ? DayWeightedTemperature(month, Weekday, Weekend, m.MicroCogenTh[i])
                            : WeekWeighted(Weekday, Weekend);
        };
        m.Box90[i] = zoneTemperature(r.T1, r.T3);
        m.Box90Cool[i] = zoneTemperature(r.T2, r.T4);

        // Two main systems serving different parts: the zone of system 2 and the mix.
        if (twoSystems && !d.SecondMainHeatingSystemHeatsMostOfHouse) {
            // The results for system 1 are set aside first, because box (90) is overwritten with
            // the mix at the end of this block.
            m.Box90System1[i] = m.Box90[i];
            m.Box90CoolSystem1[i] = m.Box90Cool[i];
            m.TweekdayRestOfHouseSystem1[i] = r.T1;
            m.TweekdayRestOfHouseCoolSystem1[i] = r.T2;
            m.TweekendRestOfHouseSystem1[i] = r.T3;
            m.TweekendRestOfHouseCoolSystem1[i] = r.T4;

            // Copied after the month's heat loss parameter was set, so both zones share it;
            // control type, off hours and responsiveness are replaced below.
            MeanInternalTemperatureRun zone2 = rest;
            zone2.ControlType = d.PackageSource == ScottishPackageSource::MainFuel
                                    ? d.PrimeControl
                                    : secondControlType;
            // These hours follow from the control type alone: the off hours of a database zone
            // control belong to system 1 and must not carry over from the copy.
            zone2.HoursOff = OffHoursOfControlType(zone2.ControlType);
            zone2.Responsiveness = R;
            MeanInternalTemperatureResults r2;
            CalcMeanInternalTemperatures(zone2, month, values, r2);
            m.Box88System2[i] = r2.Th2;
            m.Box89System2[i] = r2.Eta1;
            m.Box89CoolSystem2[i] = r2.Eta2;
            m.TweekdayRestOfHouseSystem2[i] = r2.T1;
            m.TweekdayRestOfHouseCoolSystem2[i] = r2.T2;
            m.TweekendRestOfHouseSystem2[i] = r2.T3;
            m.TweekendRestOfHouseCoolSystem2[i] = r2.T4;
            m.Box90System2[i] = zoneTemperature(r2.T1, r2.T3);
            m.Box90CoolSystem2[i] = zoneTemperature(r2.T2, r2.T4);
            // System 1 heats the living area and what remains of its share goes to the rest. With
            // a share of 0.7 and a living area of 0.25 the weights are 0.3 / 0.75 = 0.4 for system
            // 2 and 0.45 / 0.75 = 0.6 for system 1. The condition of this block keeps the weight
            // of system 1 from falling below 0.
            const double w2 = Over(1 - share1, 1 - box[91]);
            const double w1 = Over(share1 - box[91], 1 - box[91]);
            m.Box90[i] = w1 * m.Box90System1[i] + w2 * m.Box90System2[i];
            m.Box90Cool[i] = w1 * m.Box90CoolSystem1[i] + w2 * m.Box90CoolSystem2[i];
        }

        // Weighted by floor area: a living area of 0.25 at 20 and a rest at 18 give 18.5.
        m.Box92[i] = box[91] * m.Box87[i] + (1 - box[91]) * m.Box90[i];
        m.Box92Cool[i] = box[91] * m.Box87Cool[i] + (1 - box[91]) * m.Box90Cool[i];
    }

    double adjustment = d.MainAdjustments.MeanInternalTemperature;
    // SAP 2012 replaces the dwelling's stored adjustment by that of the heating system's row,
    // mixed by heat share when two systems serve different parts.
    if (sap2012) {
        adjustment = d.MainHeatingSystemRow.TemperatureAdjustment;
        if (twoSystems && second)
            adjustment = share1 * adjustment +
                         (1 - share1) * second->GlobalPrimeHeatingSystem.TemperatureAdjustment;
    }
    // One adjustment shifts all twelve months, heating and cooling alike; box (92) keeps the
    // unadjusted value.
    for (std::size_t i = 0; i < 12; ++i) {
        m.Box93[i] = m.Box92[i] + adjustment;
        m.Box93Cool[i] = m.Box92Cool[i] + adjustment;
    }
}
