// Ventilation of a SAP 2009/2012 worksheet run: the default specific fan power and in-use factor
// of mechanical ventilation, the ventilation rate, boxes (6a) to (25), with the Appendix Q air
// change rates and the mechanical-ventilation checklist.

#include "sap2012/worksheet/Sap2012Worksheet.h"

#include "core/Common.h"
#include "core/text/NumberFormat.h"
#include "sap2005/MechVentInUseFactors.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sap2012/worksheet/AirChangeRates.h"
#include "sap2012/worksheet/WorksheetBoxSlots.h"
#include "sapmodel/community/HeatSourceRows.h"
#include "sapmodel/formulas/ClimateFormulas.h"
#include "sapmodel/tables/SapVersionSet.h"

#include <algorithm>

namespace {

using Kind = V98SAPTypes;
using Vent = BuildingVentilationsV98;
// Where the data of a mechanical ventilation system come from; any other value: default data.
constexpr int kUserDefinedVentData = 1;
constexpr int kDatabaseVentData = 2;
// What an Appendix Q row's monthly values apply to: the effective air change rate.
constexpr int kAppliesToAirChangeRate = 0;

// Default data: the specific fan power (W/(l/s)) of a type, or none to keep the entered one.
double DefaultSpecificFanPower(Vent Type, double Entered) {
    // The types not listed, which include natural ventilation and positive input from the loft,
    // fall to the default branch and keep the entered figure.
    switch (Type) {
    case Vent::id_V98BalancedMechNoRecover:
    case Vent::id_V98BalancedMechWithRecover:
        return 2.0;
    case Vent::id_PositiveInputFromOutside:
    case Vent::id_zV98WholeHouseExtracrVentilation:
    case Vent::id_V98DecentralizedWholeHouseExtracrVentilation:
        return 0.8;
    default:
        return Entered;
    }
}

// Balanced, positive input from outside and extract systems move air mechanically: (23a) 0.5.
bool HasMechanicalAirChange(Vent Type) {
    // Positive input from the loft is left out on purpose of the formula:
    // EffectiveAirChangeRateV99 treats it like natural ventilation and never reads the system rate
    // for it.
    return Type == Vent::id_V98BalancedMechNoRecover ||
           Type == Vent::id_V98BalancedMechWithRecover ||
           Type == Vent::id_PositiveInputFromOutside ||
           Type == Vent::id_zV98WholeHouseExtracrVentilation ||
           Type == Vent::id_V98DecentralizedWholeHouseExtracrVentilation;
}

} // namespace

// An undefined type leaves (25)m unwritten: the validation reports the missing type.
bool EffectiveAirChangeRateV99(Vent Type, double Infiltration, double SystemRate,
                               double RecoveryPercent, double& Rate) {
    switch (Type) {
    case Vent::id_V98NaturalWithIntermittentExtractFans:
    case Vent::id_V98NaturalWithPassiveStack:
    case Vent::id_PositiveInputFromLoft:
        // The two branches meet at an infiltration of 1, where 0.5 + 0.5 x 1 is also 1. Below that
        // the rate flattens towards 0.5: an infiltration of 0.6 gives 0.5 + 0.5 x 0.36 = 0.68.
        Rate = Infiltration >= 1 ? Infiltration : 0.5 + 0.5 * Infiltration * Infiltration;
        return true;
    case Vent::id_V98BalancedMechNoRecover:
        Rate = Infiltration + SystemRate;
        return true;
    case Vent::id_V98BalancedMechWithRecover:
        // Only the heat that is not recovered counts as ventilation. With infiltration 0.2, a
        // system rate of 0.5 and 46.2% recovery the rate is 0.2 + 0.5 x 0.538 = 0.469.
        Rate = Infiltration + SystemRate * (1 - RecoveryPercent / 100);
        return true;
    case Vent::id_PositiveInputFromOutside:
    case Vent::id_zV98WholeHouseExtracrVentilation:
    case Vent::id_V98DecentralizedWholeHouseExtracrVentilation:
        // The system rate is the floor, and the branches meet where infiltration is half of it.
        // For a system rate of 0.5, infiltration 0.2 gives 0.5, and 0.3 gives 0.3 + 0.25 = 0.55.
        Rate = Infiltration < 0.5 * SystemRate ? SystemRate : Infiltration + 0.5 * SystemRate;
        return true;
    default:
        return false;
    }
}

// Stage 9: the specific fan power and in-use factor that the fans' energy and gains use.
void Sap2012Worksheet::MechanicalVentilationDefaults() {
    // A factor of 1 stays in force for entered and database data, whose fan power is settled
    // below; only default data raise it to 2.5.
    d.DefaultInUseFactor = 1;
    const int source = d.SourceOfMechVentParams;
    if (source != kUserDefinedVentData && source != kDatabaseVentData) {
        d.SpecificFanPowerToUseInCalculation =
            DefaultSpecificFanPower(d.VentType, d.SpecificFanPower);
        d.DefaultInUseFactor = 2.5;
        return;
    }
    // Decentralised extract takes its fan power from getSPFFromUserDefinedData even when the
    // source is the database. The other database systems multiply the unmodified database figure
    // by the in-use factor here, so DefaultInUseFactor must stay 1 for them or the correction
    // would count twice.
    if (source == kUserDefinedVentData ||
        d.VentType == Vent::id_V98DecentralizedWholeHouseExtracrVentilation)
        d.MechVentUserDefinedSPFToUseInCalculation = d.getSPFFromUserDefinedData();
    else
        d.MechVentUserDefinedSPFToUseInCalculation =
            SFPInUseFactor(
                d.VentType, d.zMechVentDuctType,
                ApprovedInstallation{d.getAB(BoolValue::ApprovedVentilationInstallation)},
                InsulatedDucting{d.MechVentInsulatedDuct}, version(),
                RigidForBalancedDucts{d.getDuctFromDatabase()}) *
            d.MechVentUnmodifiedSPFFromDB;
    d.SpecificFanPowerToUseInCalculation = d.MechVentUserDefinedSPFToUseInCalculation;
}

// Stage 13: boxes (6a) to (25).
void Sap2012Worksheet::Ventilation() {
    auto& box = d.Box;
    // Boxes (6a) to (7c) are air flows in m3 per hour: a fixed flow for each opening times the
    // number of such openings, with those of the secondary heating counted in.
    box[BoxSlot::Box6a] = 40 * (d.getAI(IntValue::SecondaryHeatingChimneys) + d.NumberOfChimneys +
                                d.getAI(IntValue::OtherChimneys));
    box[BoxSlot::Box6b] = 20 * (d.getAI(IntValue::SecondaryHeatingOpenFlues) + d.NumberOfFlues +
                                d.getAI(IntValue::OtherOpenFlues));
    box[BoxSlot::Box7a] = 10 * d.NumberOfFans;
    box[BoxSlot::Box7b] = 10 * d.getAI(IntValue::PassiveStackVentilators);
    box[BoxSlot::Box7c] = 40 * d.NumberOfFluelessGasFires;
    // Dividing by the volume turns the flows into air changes per hour: two fans give 20 m3/h,
    // which in a dwelling of 200 m3 is 0.1.
    box[8] = Over(box[BoxSlot::Box6a] + box[BoxSlot::Box6b] + box[BoxSlot::Box7a] +
                      box[BoxSlot::Box7b] + box[BoxSlot::Box7c],
                  d.DwellingVolume);

    box[9] = d.NumberOfStoreys;
    // Each storey above the first adds 0.1, so one storey gives 0 and three give 0.2.
    box[10] = (box[9] - 1) * 0.1;
    box[11] = d.ConstructionType == ConstructionTypes::id_Masonry ? 0.35 : 0.25;
    // A floor type other than these three leaves box (12) at the value it already had.
    if (d.FloorType == FloorTypes::id_NonTimber)
        box[12] = 0;
    else if (d.FloorType == FloorTypes::id_UnsealedTimber)
        box[12] = 0.2;
    else if (d.FloorType == FloorTypes::id_SealedTimber)
        box[12] = 0.1;
    box[13] = d.DraughtLobby == DraughtLobbys::id_DraughtLobby ? 0 : 0.05;
    box[14] = d.PercentDraughtStripped;
    // Full draught stripping gives 0.05 and none gives 0.25; box (14) is a percentage, not a
    // fraction.
    box[15] = 0.25 - 0.2 * box[14] / 100;
    // Boxes (9) and (14) are inputs to (10) and (15), so they are not terms of the sum.
    box[16] = box[8] + box[10] + box[11] + box[12] + box[13] + box[15];

    // A dwelling that was not pressure tested is assumed to be 2 m3/h.m2 leakier than its design
    // figure, except for the target dwelling and in Scotland.
    d.DwellingFailedPressureTestToUseInCalculation = false;
    d.L50ToUseInCalculation = d.L50Value;
    // An assumed air permeability is also exempt from the addition. For a design figure of 5 that
    // qualifies, box (17) becomes 7, while L50Value itself is left unchanged.
    if (d.getAB(BoolValue::NotPressureTested) && !isKind(Kind::TargetTER_V98_SAPTypes) &&
        d.Country != Countries::id_Scotland && d.PressTest != PressTestsV98::id_AssumedSourceOfQ50)
        d.L50ToUseInCalculation += 2;
    box[17] = d.L50ToUseInCalculation;
    const bool measuredOrAssumed = d.PressTest == PressTestsV98::id_PressTestSourceOfQ50 ||
                                   d.PressTest == PressTestsV98::id_AssumedSourceOfQ50;
    // With a measured or assumed permeability the estimate from the construction, box (16), is not
    // used: a figure of 7 gives 0.35 plus the openings of box (8). With other sources box (17) is
    // recorded but has no effect on (18).
    box[18] = measuredOrAssumed ? box[17] / 20 + box[8] : box[16];
    box[19] = d.NumberOfShelteredSides;
    // Each sheltered side takes 7.5% off the infiltration, so two sides give a factor of 0.85.
    box[20] = 1 - 0.075 * box[19];
    box[21] = box[18] * box[20];

    // This must come after box (21), which scales (22b)m, and before the monthly loop below, which
    // reads (22b)m as its infiltration.
    WindSpeeds();

    const bool mechanical = HasMechanicalAirChange(d.VentType);
    box[BoxSlot::Box23a] = mechanical ? 0.5 : 0;
    box[BoxSlot::Box23b] = box[BoxSlot::Box23a];
    // Box (23c) is written for this type alone, the only one for which EffectiveAirChangeRateV99
    // uses the recovery percentage.
    if (d.VentType == Vent::id_V98BalancedMechWithRecover)
        box[BoxSlot::Box23c] = HeatRecoveryEfficiency();

    for (std::size_t m = 0; m < 12; ++m) {
        double rate = 0;
        if (EffectiveAirChangeRateV99(d.VentType, d.Monthly.Box22b[m], box[BoxSlot::Box23b],
                                      box[BoxSlot::Box23c], rate))
            d.Monthly.Box25[m] = rate;
    }
    // Runs after the loop because it overwrites the (25)m just calculated; the other way round the
    // Appendix Q values would be lost.
    AppendixQAirChangeRates();
    MechanicalVentilationChecklist();
}

// (22)m by version and kind, (22a)m and (22b)m, with their sums.
void Sap2012Worksheet::WindSpeeds() {
    auto& box = d.Box;
    // Versions before SAP 2012 keep these speeds whatever the kind of run. Later ones use the SAP
    // 2012 table, or the postcode region's speeds for the kinds that use postcode climate.
    const Double12Array* speeds = &AverageWindSpeedsSap2009;
    if (IsSap2012OrLater(version())) {
        if (!UsesPostcodeClimate(d.V98SAPType))
            speeds = &AverageWindSpeedsSap2012;
        else
            speeds = d.ATable171PostcodeRegion2012 ? &d.ATable171PostcodeRegion2012->WindSpeeds
                                                   : nullptr;
    }
    for (std::size_t m = 0; m < 12; ++m) {
        // Without a postcode region the pointer is null and (22)m keeps the values it held; the
        // factors below are still derived from them.
        if (speeds)
            d.Monthly.Box22[m] = (*speeds)[m];
        // The wind factor is the speed relative to 4 m/s, so a month at 5 m/s raises the
        // infiltration of box (21) by a quarter.
        d.Monthly.Box22a[m] = d.Monthly.Box22[m] / 4;
        d.Monthly.Box22b[m] = box[21] * d.Monthly.Box22a[m];
        // The sums are added to and not reset here, so the three slots must be zero when this
        // method starts.
        box[BoxSlot::WindSpeedSum] += d.Monthly.Box22[m];
        box[BoxSlot::Box22aSum] += d.Monthly.Box22a[m];
        box[BoxSlot::Box22bSum] += d.Monthly.Box22b[m];
    }
}

// (23c), %: 46.2 with default data; the entered or the database unit's efficiency times the
// in-use factor of the system otherwise.
double Sap2012Worksheet::HeatRecoveryEfficiency() const {
    const int source = d.SourceOfMechVentParams;
    if (source != kUserDefinedVentData && source != kDatabaseVentData)
        return 46.2;
    double efficiency = d.MechVentUserDefinedEfficiency;
    // The database efficiency depends on the number of wet rooms. Without a database record it is
    // 0, and the system then counts as recovering no heat.
    if (source == kDatabaseVentData)
        efficiency = d.zCentralMEV_MVHR_2009
                         ? d.zCentralMEV_MVHR_2009->getEfficiency(d.MechVentNumberOfWetRooms)
                         : 0;
    return efficiency * MVHREffInUseFactor(d.VentType, d.zMechVentDuctType,
                                           ApprovedInstallation{
                                               d.getAB(BoolValue::ApprovedVentilationInstallation)},
                                           InsulatedDucting{d.MechVentInsulatedDuct}, version());
}

// An Appendix Q feature with monthly effective air change rates replaces (25)m; the last such
// feature counts.
void Sap2012Worksheet::AppendixQAirChangeRates() {
    for (int i = 0; i < d.AppendixQCollection.count(); ++i) {
        const QString& row = d.AppendixQCollection.key(i);
        // Rows without monthly values, or whose values apply to something else, are passed over.
        // There is no break after a match, so a later matching row overwrites all twelve months.
        if (!AltTechHasMonthlyValues(row) ||
            AltTechMonthlyValuesFor(row) != kAppliesToAirChangeRate)
            continue;
        // The feature's name is the part of the row before the first bar.
        d.UserDefinedAppendixQAirChangeRates = row.section(QLatin1Char('|'), 0, 0);
        for (int m = 1; m <= 12; ++m)
            d.Monthly.Box25[static_cast<std::size_t>(m - 1)] = AltTechMonthlyValue(row, m);
    }
}

// The checklist of the mechanical ventilation's fan power (and heat recovery efficiency).
void Sap2012Worksheet::MechanicalVentilationChecklist() {
    d.AchivedMechVentilationStr.clear();
    d.ChecklistMechVentFail = false;
    const int source = d.SourceOfMechVentParams;
    // The database figure is taken before its in-use factor, and the entered figure below likewise
    // replaces the calculated one; default data use the power set by
    // MechanicalVentilationDefaults, which must have run before.
    double power = source == kDatabaseVentData ? d.MechVentUnmodifiedSPFFromDB
                                               : d.SpecificFanPowerToUseInCalculation;
    if (source == kUserDefinedVentData)
        power = d.MechVentUserDefinedSPF;
    const QString fanPower = QStringLiteral("Specific fan power : %1");
    switch (d.VentType) {
    case Vent::id_V98BalancedMechNoRecover:
    case Vent::id_zV98WholeHouseExtracrVentilation:
        d.AchivedMechVentilationStr = fanPower.arg(FormatFixed(power, 2));
        d.MinMechVentilationStr = QStringLiteral("Maximum : 0.7W/(litre/sec)");
        // The limit itself passes: exactly 0.7 is no failure.
        d.ChecklistMechVentFail = power > 0.7;
        break;
    case Vent::id_V98BalancedMechWithRecover:
        d.AchivedMechVentilationStr =
            QStringLiteral("Specific fan power : %1   Efficiency : %2")
                .arg(FormatFixed(power, 2), FormatFixed(d.MechVentUserDefinedEfficiency, 2));
        d.MinMechVentilationStr =
            QStringLiteral("Maximum : 1.5W/(litre/sec) and efficiency not less than 70%");
        // Either condition alone fails the check; a power of 1.5 and an efficiency of 70 both
        // pass.
        d.ChecklistMechVentFail = power > 1.5 || d.MechVentUserDefinedEfficiency < 70;
        break;
    case Vent::id_PositiveInputFromOutside:
        d.AchivedMechVentilationStr =
            fanPower.arg(FormatFixed(d.SpecificFanPowerToUseInCalculation, 2));
        d.MinMechVentilationStr = QStringLiteral("Maximum : 0.5W/(litre/sec)");
        d.ChecklistMechVentFail = d.SpecificFanPowerToUseInCalculation > 0.5;
        break;
    case Vent::id_V98DecentralizedWholeHouseExtracrVentilation: {
        // The limit applies to each fan, so the highest of the six figures decides. Starting from
        // 0.0 means that fans left at zero do not affect the result.
        const double worst = std::max({0.0, d.Kit_Room_SPF, d.Kit_Duct_SPF, d.Kit_Wall_SPF,
                                       d.Other_Room_SPF, d.Other_Duct_SPF, d.Other_Wall_SPF});
        d.AchivedMechVentilationStr =
            QStringLiteral("Worst case specific fan power : %1").arg(FormatFixed(worst, 2));
        d.MinMechVentilationStr = QStringLiteral("Maximum : 0.7W/(litre/sec) for each fan");
        d.ChecklistMechVentFail = worst > 0.7;
        break;
    }
    // Natural ventilation and positive input from the loft have no fan power limit here: the
    // achieved text stays empty and the check does not fail.
    default:
        break;
    }
}
