/*
 * Fills one set of adjustment inputs from the looked-up system row and the dialog's choices, runs
 * the shared adjustment routine, and reduces its result to a single percentage. Nothing is kept
 * between calls, and -1 stands for every case without an efficiency to show.
 */
#include "sap2005/dialog/Sap2005BoilerEfficiency.h"

#include "sapmodel/lookups/SapHeatingAdjustments.h"
#include "sapmodel/lookups/SapHeatingLookups.h"

#include <algorithm>

namespace {

constexpr int kSap2005 = 980;

// The sub-group codes of central heating whose efficiency the dialog offers: the gas, CPSU, oil
// and solid fuel boilers and the range cookers.
bool OffersCentralHeatingEfficiency(int SubGroupCode) {
    return (SubGroupCode >= 1 && SubGroupCode <= 6) || SubGroupCode == 9 || SubGroupCode == 10;
}

} // namespace

double getBoilerEff(const Sap2005BoilerEfficiencyChoices& Choices, int HeatingGroup,
                    const QString& HeatingSubGroup, bool& FannedFlue,
                    const QString& HeatingSystem) {
    // A negative group is clamped to 0 for the cast; the tests at the end still compare the
    // unclamped HeatingGroup.
    const auto group = static_cast<HeatingSystemGroups>(std::max(0, HeatingGroup));
    HeatingSystemRecord row;
    if (!FindHeatingSystemRecordV98(row, group, HeatingSubGroup, kSap2005, HeatingSystem))
        return -1;

    HeatingAdjustmentInputsV98 inputs;
    inputs.SapVersion = kSap2005;
    inputs.Group = group;
    inputs.SubGroupName = HeatingSubGroup;
    inputs.TypeName = HeatingSystem;
    inputs.ControlsName = Choices.ControlsName;
    inputs.TankHeater = Choices.TankHeater;
    inputs.BoilerInterlock = Choices.BoilerInterlock;
    inputs.CylinderStat = Choices.CylinderStat;
    inputs.Compensator = Choices.Compensator;
    inputs.SEDBUKFannedFlue = Choices.FannedFlue;
    inputs.ThermalStoreType = Choices.ThermalStoreType;
    inputs.HotWaterSource = Choices.HotWaterSource;
    // The declared source shows the row's own efficiency with the adjustments.
    inputs.DeclaredSEDBUK = row.SpaceEfficiency;
    inputs.SourceOfBoilerEff = Choices.Source;
    inputs.WetHeatingEmitter = Choices.Emitter;
    inputs.HeatPumpSupplementedByImmersion = Choices.SupplementedByImmersion;
    inputs.Boiler = Choices.Boiler;
    HeatingAdjustments adjusted;
    HeatingSystemAdjustmentsV98(inputs, adjusted);

    // The percentage scales first and the adjustment is then added in points: 80 with 100 percent
    // and an adjustment of -5 gives 80 * 100 / 100 - 5 = 75.
    const double candidate =
        adjusted.System.SpaceEfficiency * adjusted.SpaceEfficiencyPercent / 100 +
        adjusted.SpaceAdjustment;
    // Set ahead of the refusals below, so a caller can receive -1 and still find FannedFlue
    // changed.
    FannedFlue = adjusted.System.FanAssisted;
    if (HeatingSystem.isEmpty())
        return -1;
    if ((HeatingGroup == 1 && OffersCentralHeatingEfficiency(row.SubGroupCode)) ||
        HeatingGroup == 3)
        return candidate;
    return -1;
}
