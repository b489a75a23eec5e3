// Individual heating systems of a SAP 2009/2012 worksheet run, section 9a: the fractions of
// space heat (201) to (205), micro-CHP and database heat pumps, the efficiencies (206) to (208)
// and (216), the monthly fuel of the main, second main and secondary systems and of the water
// heater (211) to (219), the electric keep-hot of a combi, the high and low rate units of an
// electric CPSU and the annual totals.

#include "sap2012/worksheet/Sap2012Worksheet.h"

#include "core/Common.h"
#include "sap2012/HeatingEfficiencyV99.h"
#include "sap2012/HeatingSystemHelpers.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/formulas/ClimateFormulas.h"
#include "sapmodel/lookups/SapFuelFactors.h"
#include "sapmodel/lookups/SapFuelSearches.h"
#include "sapmodel/lookups/SapHeatingLookups.h"
#include "sapmodel/lookups/SapHeatingPeriods.h"
#include "sapmodel/products/PcdbTableRecords.h"
#include "sapmodel/tables/SapNumericTables.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

using Kind = V98SAPTypes;

// Efficiency (%) of a hot-water-only boiler by its id 0 to 14; higher ids 0.
constexpr std::array<double, 15> kHotWaterOnlyBoilerEfficiencies{65, 70, 55, 46, 50, 60, 65, 65,
                                                                 70, 60, 70, 75, 45, 55, 65};

double HotWaterOnlyBoilerEfficiency(int Id) {
    if (Id < 0 || Id >= static_cast<int>(kHotWaterOnlyBoilerEfficiencies.size()))
        return 0;
    return kHotWaterOnlyBoilerEfficiencies[static_cast<std::size_t>(Id)];
}

// Heat pump rows: the sub-group of a wet or warm-air main system.
constexpr int kWetHeatPumpSubGroup = 8;
// The group code of wet systems (boilers, heat pumps, micro-CHP) in the heating tables.
constexpr int kWetGroupCode = 1;
constexpr int kWarmAirHeatPumpSubGroup = 5;
// Electric CPSU rows.
constexpr int kElectricCPSUSubGroup = 7;
constexpr int kElectricCPSUSystemCode = 5;
// SAP 2012 heating codes of fixed water heater efficiency.
constexpr int kSecondaryWaterHeaterCode606 = 606;
constexpr int kMainSystemCode511 = 511;
constexpr int kMainSystemCode520 = 520;
// Database service provision codes of a micro-CHP unit or heat pump: space and water heating
// all year, space heating with water heating in the heating season only, and all year with a
// separate water circuit.
constexpr int kServiceAllYear = 1;
constexpr int kServiceHeatingSeasonWater = 2;
constexpr int kServiceAllYearSeparate = 4;
// A heat pump record whose vessel is inside the unit.
constexpr int kIntegralVesselCode = 1;

// The combined efficiency (217)m of a water heater that also gives the space heat s x (98)m at
// the space efficiency SpaceEff; WaterEff when it gives neither heat in the month.
double CombinedWaterHeaterEfficiency(double SpaceHeat, double WaterHeat, double SpaceEff,
                                     double WaterEff) {
    if (SpaceHeat == 0 && WaterHeat == 0)
        return WaterEff;
    return Over(SpaceHeat + WaterHeat, Over(SpaceHeat, SpaceEff) + Over(WaterHeat, WaterEff));
}

} // namespace

// (201) to (205), with the Scottish rule for two main systems under SAP 2009: all of the main
// heating on the system of the higher emission factor.
void Sap2012Worksheet::IndividualHeatingFractions() {
    IndexedArray<double, 7, 409>& box = d.Box;
    box[201] = d.SecondFraction;
    box[202] = 1 - box[201];
    box[203] = 1 - d.getAR(RealValue::MainSystem1Fraction);
    const TSAP_V99_Dwelling* second = d.SecondMainHeatingSystemObjectToUse;
    if (d.Country == Countries::id_Scotland && version() < SAPVersions::SAP2012 &&
        isKind(Kind::ActualDER_V98SAPTypes) && d.getAB(BoolValue::TwoMainHeatingSystems) &&
        second) {
        const double factor1 =
            CalcEmissionFactorV99(d.MainFuel.OffPeak, d.Country, d.V98SAPType, 0, version());
        const double factor2 =
            CalcEmissionFactorV99(d.SecondMainFuel.OffPeak, d.Country, d.V98SAPType, 0, version());
        if (factor1 != factor2)
            box[203] = factor1 < factor2 ? 1 : 0;
    }
    box[204] = (1 - box[203]) * box[202];
    box[205] = box[202] * box[203];
}

// Appendix N: a micro-CHP unit or database heat pump sets its own secondary fraction and
// efficiency, and its water heating fuel by season.
void Sap2012Worksheet::DatabaseMicroCHPOrHeatPump() {
    if (!d.isMicroCHPOrHeatPumpFromDatabase())
        return;
    IndexedArray<double, 7, 409>& box = d.Box;
    d.SecondFraction = d.MicroCHPSecondFraction;
    box[201] = d.SecondFraction;
    box[202] = 1 - box[201];
    if (d.SecondHeatingGroup == HeatingSystemGroups::id_UndefinedHeatingSystemGroup)
        d.SecondarySpaceHeatingEfficiency = 100;
    box[204] = (1 - box[203]) * box[202];
    box[205] = box[202] * box[203];
    d.MainSpaceHeatingEfficiency = d.MicroCHPHeatingSeasonThermEff;

    d.microCHRWinterWaterHeatingFuel =
        Over(d.microCHRWinterWaterHeatingOutput, d.MicroCHPHeatingSeasonThermEff / 100);
    d.microCHRSummerWaterHeatingFuel =
        Over(d.microCHRSummerWaterHeatingOutput, d.MicroCHPSummerSeasonThermEff / 100);
    const double emission =
        CalcEmissionFactorV99(d.MainFuel.OffPeak, d.Country, d.V98SAPType, 0, version());
    const double primary = FuelPrimaryEnergyFactorV99(d.MainFuel.OffPeak, version(), 0);
    d.microCHPWinterEmmFactor = emission;
    d.microCHPSummerEmmFactor = emission;
    d.microCHPWinterPrimeFactor = primary;
    d.microCHPSummerPrimeFactor = primary;
    d.microCHPWinterEmmisions = d.microCHRWinterWaterHeatingFuel * emission;
    d.microCHPSummerEmmisions = d.microCHRSummerWaterHeatingFuel * emission;
    d.microCHPWinterPrime = d.microCHRWinterWaterHeatingFuel * primary;
    d.microCHPSummerPrime = d.microCHRSummerWaterHeatingFuel * primary;
}

// (206) to (208): main system 2 is the dwelling that stands for it (its run leaves its own
// efficiency in GlobalPrimeHeatEff).
void Sap2012Worksheet::IndividualHeatingEfficiencies() {
    if (isKind(Kind::SecondMainHeating_V98SAPTypes))
        d.GlobalPrimeHeatEff = d.MainSpaceHeatingEfficiency;
    d.Box[206] = d.MainSpaceHeatingEfficiency;
    const TSAP_V99_Dwelling* second = d.SecondMainHeatingSystemObjectToUse;
    d.Box[207] = second ? second->GlobalPrimeHeatEff : 0;
    d.Box[208] = d.SecondarySpaceHeatingEfficiency;
}

// The water heater's efficiency (216), %, and whether every month takes it.
void Sap2012Worksheet::WaterHeaterEfficiency() {
    const TSAP_V99_Dwelling& hw = d.ObjectToUseForHotwater ? *d.ObjectToUseForHotwater : d;
    const HeatingSystemRecord& mainRow = d.MainHeatingSystemRow;
    const HotWaterSources source = d.HotWaterSource;
    const bool sap2012 = version() >= SAPVersions::SAP2012;
    const bool fromSecondMainSystem = d.getAB(BoolValue::HotWaterFromSecondMainSystem);

    double efficiency = 100;
    bool fixed = (d.isHeatPump() && d.TankHeater == HotWaterHeatings::id_BoilerFeedz) ||
                 (d.isHeatPumpFromDatabase() &&
                  source == HotWaterSources::id_HotWaterFromMicroCHPOrDBHeatPump) ||
                 IsImmersionHeater(d.TankHeater) ||
                 d.TankHeater == HotWaterHeatings::id_HotWaterOnlyBoiler;
    const bool heatPumpMainSystem = (d.PrimeHeatingGroup == HeatingSystemGroups::id_Wet &&
                                     mainRow.SubGroupCode == kWetHeatPumpSubGroup) ||
                                    (d.PrimeHeatingGroup == HeatingSystemGroups::id_WarmAir &&
                                     mainRow.SubGroupCode == kWarmAirHeatPumpSubGroup);

    if (source == HotWaterSources::id_HotWaterFromMicroCHPOrDBHeatPump) {
        efficiency = hw.MicroCHPSummerSeasonThermEff;
    } else if (d.TankHeater == HotWaterHeatings::id_HotWaterOnlyBoiler) {
        fixed = true;
        efficiency = HotWaterOnlyBoilerEfficiency(d.HotWaterOnlyBoiler_id);
    } else if (d.TankHeater == HotWaterHeatings::id_BoilerFeedz && heatPumpMainSystem &&
               !fromSecondMainSystem) {
        const double summer = hw.GlobalPrimeHeatingSystem.SpaceEfficiencySummer;
        if (d.HeatPumpSupplementedByImmersion) {
            d.HeatPumpSPFT = summer;
            efficiency = Over(100, Over(50, d.HeatPumpSPFT) + 0.5);
        } else {
            efficiency = sap2012 ? d.PrimWaterEffPercentAdj / 100 *
                                       hw.GlobalPrimeHeatingSystem.HeatPumpWaterHeatingEff_WasCost
                                 : 0.7 * summer;
            d.HeatPumpWaterEff = mainRow.SpaceEfficiencySummer;
        }
    } else if (source != HotWaterSources::id_HotWaterInstantAtPointOfUse) {
        const bool fghrsStore =
            d.getAB(BoolValue::FGHRSPresent) && d.FGHRSystem && d.FGHRSystem->Index > 0;
        const double fghrsVolume = fghrsStore ? d.FGHRSystem->HeatStoreTotalVolume : 0;
        const bool combi = source == HotWaterSources::id_HotWaterCombiBoiler;
        if (HasNoHotWaterStorage(source, d.CombiBoilerType, d.TankVolumeRealToUseInCalculation,
                                 fghrsVolume)) {
            efficiency = IsMultiPointHotWater(source) ? 65 : hw.PrimeWaterEff;
        } else if (d.TankHeater != HotWaterHeatings::id_BoilerFeedz && !combi) {
            if (IsMultiPointHotWater(source) && d.TankVolumeRealToUseInCalculation > 0) {
                efficiency = mainRow.zSystemName.contains(QLatin1String("pre 1998")) ? 65 : 73;
                fixed = true;
            } else {
                efficiency = 100;
            }
        } else if (d.getAB(BoolValue::HotWaterFromSecondaryHeating)) {
            efficiency = d.SecondWaterEff;
            // A secondary system's back boiler heats the water at its own fixed efficiency in
            // SAP 2009 as in SAP 2012, never blended with the main system's.
            if (d.SecondaryHeatingSystemRow.XMLSystemCode == kSecondaryWaterHeaterCode606) {
                efficiency = 65;
                fixed = true;
            }
        } else if (fromSecondMainSystem && hw.HeatPump2009) {
            fixed = true;
            d.HeatPumpWaterHeatingInUseFactor =
                hw.HeatPump2009->HWVessel != kIntegralVesselCode &&
                        d.TankVolumeRealUserEntered < hw.HeatPump2009->VesselVolume
                    ? 0.6
                    : 0.95;
            efficiency = hw.MicroCHPSummerSeasonThermEff * d.HeatPumpWaterHeatingInUseFactor;
        } else {
            // The water heater of this dwelling, or the boiler of main system 2 that heats the
            // water, at its own water efficiency.
            efficiency = hw.PrimeWaterEff;
            // A system of Table 4a with a water efficiency of its own (gas warm air heating the
            // water through its circulator, a back boiler) heats the water at it in every month:
            // the monthly blend with the space efficiency is that of boilers.
            const HeatingSystemRecord& waterRow = hw.MainHeatingSystemRow;
            if (waterRow.GroupCode != kWetGroupCode && waterRow.Efficiency2009Summer > 0)
                fixed = true;
        }
    } else {
        const bool electric =
            d.InstWaterHeaterFuel == InstHotWaterFuels::id_StdTarrifElecInstHotWaterFuel;
        efficiency = electric ? 100 : 70;
        if (electric)
            fixed = true;
    }
    if (sap2012 && (mainRow.XMLSystemCode == kMainSystemCode511 ||
                    mainRow.XMLSystemCode == kMainSystemCode520)) {
        efficiency = 74;
        fixed = true;
    }

    d.WaterHeatingEff = MainBoilerFromSEDBUK2009()
                            ? SEDBUK2009SeasonalEfficiency(efficiency, d.SummerSeasonalOffset) / 100
                            : efficiency / 100 + d.SummerSeasonalOffset / 100;
    d.HeatPumpWaterEff /= 100;
    d.Box[216] = d.WaterHeatingEff * 100;
    d.WaterHeaterEfficiencyFixed = fixed;
}

// (211)m to (219)m.
void Sap2012Worksheet::IndividualHeatingEnergies() {
    IndexedArray<double, 7, 409>& box = d.Box;
    Sap2012MonthlyBoxes& mb = d.Monthly;
    const bool sap2012 = version() >= SAPVersions::SAP2012;
    const double waterEff = box[216];
    const TSAP_V99_Dwelling* second = d.SecondMainHeatingSystemObjectToUse;

    // The share of space heat the water heater gives and its space efficiency, for a water
    // heater that is a main system.
    double share = box[204];
    double spaceEff = sap2012 ? d.PrimeHeatEffWithoutTable4cIncrementAdj : box[206];
    if (d.getAB(BoolValue::HotWaterFromSecondMainSystem) &&
        d.getAB(BoolValue::TwoMainHeatingSystems)) {
        share = box[205];
        spaceEff = second ? second->GlobalPrimeHeatingSystem.SpaceEfficiency : 0;
    } else {
        const bool combi = TypeNameIsCombi(d.PrimeTypeName);
        const SourceOfBoilerEffs effSource = d.SourceOfBoilerEff;
        if (combi && effSource == SourceOfBoilerEffs::id_FromDatabaseSourceOfBoilerEffs)
            spaceEff = d.SpaceHeatingUnadjustedEfficiency;
        if (d.isCPSUBoiler() && !d.DeclaredSEDBUKBoilerIsCondensing)
            spaceEff = d.SpaceHeatingUnadjustedEfficiency;
        if (d.ScottishTargetAdjustment)
            spaceEff = d.MainHeatingSystemRow.SpaceEfficiency + d.WinterSeasonalOffset;
        if (combi && ((effSource == SourceOfBoilerEffs::id_SourceOfBoilerEffsSEDBUK &&
                       d.getAI(IntValue::MainBoilerSEDBUKEdition) == SEDBUKEditions::SEDBUK2005) ||
                      effSource == SourceOfBoilerEffs::id_SourceOfBoilerEffsDefault))
            spaceEff = d.SpaceHeatingUnadjustedEfficiency;
    }

    // A micro-CHP unit or database heat pump heating the water: the service it provides.
    const bool fromUnit = d.HotWaterSource == HotWaterSources::id_HotWaterFromMicroCHPOrDBHeatPump;
    int service = 0;
    if (d.isMicroCHP() && d.Boiler)
        service = d.Boiler->ServiceProvision;
    else if (d.HeatPump2009)
        service = d.HeatPump2009->ServiceProvision;

    const bool keepHotFromDatabase =
        sap2012 && d.SourceOfBoilerEff == SourceOfBoilerEffs::id_FromDatabaseSourceOfBoilerEffs &&
        d.Boiler && d.Boiler->khPower > 0;

    for (std::size_t m = 0; m < 12; ++m) {
        const int month = static_cast<int>(m) + 1;
        const double days = DaysInMonthV99[m];
        const double space = mb.Box98[m];
        mb.Box211[m] = Over((space * box[204] + mb.Box210[m]) * 100, box[206]);
        mb.Box213[m] = Over((space * box[203] + mb.Box212[m]) * 100, box[207]) * box[202];
        mb.Box215[m] = Over((space * box[201] + mb.Box214[m]) * 100, box[208]);

        if (d.WaterHeaterEfficiencyFixed) {
            mb.Box217[m] = waterEff;
        } else if (!fromUnit) {
            mb.Box217[m] =
                CombinedWaterHeaterEfficiency(space * share, mb.Box64[m], spaceEff, waterEff);
        } else if (service == kServiceAllYear || service == kServiceAllYearSeparate ||
                   (service == kServiceHeatingSeasonWater && IsHeatingSeasonMonth(month))) {
            mb.Box217[m] =
                CombinedWaterHeaterEfficiency(space * box[204], mb.Box64[m], box[206], waterEff);
        } else {
            // A month the unit's service gives no combined figure for heats its water at the
            // unit's summer water efficiency, never at none.
            mb.Box217[m] = waterEff;
        }

        const double keepHot = keepHotFromDatabase ? days * 0.024 * d.Boiler->khPower : 0;
        mb.WaterheatingReqLessElecKeephot[m] = mb.Box64[m];
        if (d.ElectPartOfCombiLoss > 0)
            mb.LessProvidedByElectricKeepHot[m] =
                keepHot == 0 ? mb.Box61[m] : std::min(keepHot, mb.Box61[m]);
        else
            mb.LessProvidedByElectricKeepHot[m] = 0;
        mb.WaterheatingReqLessElecKeephot[m] -= mb.LessProvidedByElectricKeepHot[m];
        mb.Box219[m] =
            Over((mb.WaterheatingReqLessElecKeephot[m] + mb.Box218[m]) * 100, mb.Box217[m]);
    }
}

// An electric CPSU: the part of its space and water heating units taken at the high rate.
void Sap2012Worksheet::ElectricCPSUSplit() {
    const HeatingSystemRecord& row = d.MainHeatingSystemRow;
    const bool electricCPSU =
        d.PrimeHeatingGroup == HeatingSystemGroups::id_Wet &&
        ((row.SubGroupCode == kElectricCPSUSubGroup && row.SystemCode == kElectricCPSUSystemCode) ||
         row.zSystemName.contains(QLatin1String("Electric CPSU")));
    if (!electricCPSU)
        return;
    Sap2012MonthlyBoxes& mb = d.Monthly;
    d.CSPUisSecondaryHeating = true;
    d.Cmax = d.CPSUCylSize * 0.1456 * (d.CPSUOpTemp - 48);
    const bool sap2012 = version() >= SAPVersions::SAP2012;
    const bool postcodeClimate = sap2012 && UsesPostcodeClimate(d.V98SAPType);
    const bool eighteenHourTariff =
        d.MainFuel.OffPeak == V98FuelIDs::id_18HourTarriffOffPeak_V98FuelID;
    for (std::size_t m = 0; m < 12; ++m) {
        const int month = static_cast<int>(m) + 1;
        const double days = DaysInMonthV99[m];
        const double h = mb.Box39[m];
        mb.TminMonthly[m] =
            Over(mb.Box45[m] * 1000 / (24 * days) + h * mb.Box93[m] - d.Cmax - mb.Box95[m], h);
        double deltaT = 0;
        if (postcodeClimate) {
            if (d.ATable171PostcodeRegion2012)
                deltaT =
                    mb.TminMonthly[m] - d.ATable171PostcodeRegion2012->ExternalTemperaturers[m];
        } else {
            const double te = sap2012 ? AverageExternalTemperaturesSap2012[m]
                                      : AverageExternalTemperaturesSap2009[m];
            deltaT = mb.TminMonthly[m] - te;
        }
        if (!IsHeatingSeasonMonth(month))
            mb.Eonpeak[m] = 0;
        else if (deltaT != 0)
            mb.Eonpeak[m] = 0.024 * h * days * deltaT / (1 - std::exp(-deltaT));
        else
            mb.Eonpeak[m] = 0.024 * h * days;
        mb.ElecCPSUHighRateFraction[m] =
            eighteenHourTariff ? 0 : Over(mb.Eonpeak[m], mb.Box98[m] + mb.Box45[m]);
        const double fraction = mb.ElecCPSUHighRateFraction[m];
        mb.ElecCPSUHighRateUnits[m] = mb.Box211[m] * fraction;
        mb.ElecCPSULowRateUnits[m] = (1 - fraction) * mb.Box211[m];
        mb.ElectricCPSUWaterHeatingHighRateUnits[m] = mb.Box219[m] * fraction;
        mb.ElectricCPSUWaterHeatingLowRateUnits[m] = (1 - fraction) * mb.Box219[m];
    }
}

// The annual boxes (211) to (221) and the split of the water heating fuel with a summer
// immersion heater.
void Sap2012Worksheet::IndividualAnnualTotals() {
    IndexedArray<double, 7, 409>& box = d.Box;
    const Sap2012MonthlyBoxes& mb = d.Monthly;
    box[211] = SumOfMonths(mb.Box211);
    box[213] = SumOfMonths(mb.Box213);
    box[215] = SumOfMonths(mb.Box215);
    box[219] = SumOfMonths(mb.Box219);
    d.SummerImmersionWaterHeating = SumOfMonths(mb.Box64SummerImmersion);
    box[221] = d.DwellingHasFixedAirConditioning ? SumOfMonths(mb.Box221) : 0;
    if (d.SummerImmersionHeater ||
        (d.HotWaterSource == HotWaterSources::id_HotWaterFromMicroCHPOrDBHeatPump &&
         d.MicroCHPHasSummerImmersion)) {
        d.WaterHeatingFuelBoiler = box[219];
        d.WaterHeatingFuelImmersion = d.SummerImmersionWaterHeating;
    }
}
