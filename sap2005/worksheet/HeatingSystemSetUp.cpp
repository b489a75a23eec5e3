// The heating-system stages of the SAP 2005 worksheet: the controls and system rows of the main
// and secondary heating with their efficiencies, responsiveness and pump and fan fields, and the
// micro-CHP results at the dwelling's plant size ratio.

#include "sap2005/worksheet/Sap2005Worksheet.h"

#include "core/Common.h"
#include "core/seams/UserInteraction.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sap2005/worksheet/SharedWorksheetSteps.h"
#include "sapmodel/formulas/ClimateFormulas.h"
#include "sapmodel/lookups/SapHeatingAdjustments.h"
#include "sapmodel/lookups/SapHeatingLookups.h"
#include "sapmodel/products/Boiler2005Record.h"
#include "sapmodel/tables/HeatingTablesForVersion.h"
#include "sapmodel/tables/SapVersionSet.h"

#include <cmath>

namespace {

// Main heating groups and sub-groups of the heating tables.
constexpr int kRoomHeaterGroup = 4;
constexpr int kGasBoilerSubGroup = 1;
constexpr int kHeatPumpSubGroup = 8;

// Design temperature difference (K) of the micro-CHP design heat loss.
constexpr double kDesignTemperatureDifference = 20;

// Responsiveness and Table 4 heating type of a wet boiler or heat pump by its emitter.
struct EmitterResponse {
    double Responsiveness;
    int HeatingType;
};
EmitterResponse ResponseOfEmitter(WetHeatingEmitters Emitter) {
    switch (Emitter) {
    case WetHeatingEmitters::id_WetUnderConcrete:
        return {0.25, 4};
    case WetHeatingEmitters::id_WetUnderScreed:
        return {0.75, 2};
    default:
        return {1.0, 1};
    }
}

// The sum of the storeys' floor areas (m2), as the dimensions stage works it out.
double StoreyFloorArea(const TSAP_V98_Dwelling& d) {
    double area = 0;
    for (int k = 1; k <= 7; ++k)
        area += d.zFloorAreaV98[k];
    return area;
}

// A whole number of days from an interpolated count, halves to the even neighbour.
int RoundDays(double Days) {
    return static_cast<int>(std::nearbyint(Days));
}

// Copies the bottom and top columns of the bracket into the Bot_Cogen and Top_Cogen fields.
void SetBracketColumns(TSAP_V98_Dwelling& d, const TCogenPlantSizeColumn& bot,
                       const TCogenPlantSizeColumn& tp) {
    d.Bot_CogenPlantSizeRatio = bot.CogenPlantSizeRatio;
    d.Bot_CogenAnnualHeatGeneratedForSpaceHeating = bot.CogenAnnualHeatGeneratedForSpaceHeating;
    d.Bot_CogenAnnualHeatGeneratedForDHW = bot.CogenAnnualHeatGeneratedForDHW;
    d.Bot_CogenAuxHeatRequired = bot.CogenAuxHeatRequired;
    d.Bot_CogenHeatingSeasonThermalEff = bot.CogenHeatingSeasonThermalEff;
    d.Bot_CogenSummerSeasonThermalEff = bot.CogenSummerSeasonThermalEff;
    d.Bot_CogenHeatingSeasonElecConsumed = bot.CogenHeatingSeasonElecConsumed;
    d.Bot_CogenSummerSeasonElecConsumed = bot.CogenSummerSeasonElecConsumed;
    d.Bot_CogenDaysOfExcessHeating16_9hrs = bot.CogenDaysOfExcessHeating16_9hrs;
    d.Bot_CogenDaysOfExcessHeating24_9hrs = bot.CogenDaysOfExcessHeating24_9hrs;
    d.Bot_CogenDaysOfExcessHeating24_16hrs = bot.CogenDaysOfExcessHeating24_16hrs;
    d.Top_CogenPlantSizeRatio = tp.CogenPlantSizeRatio;
    d.Top_CogenAnnualHeatGeneratedForSpaceHeating = tp.CogenAnnualHeatGeneratedForSpaceHeating;
    d.Top_CogenAnnualHeatGeneratedForDHW = tp.CogenAnnualHeatGeneratedForDHW;
    d.Top_CogenAuxHeatRequired = tp.CogenAuxHeatRequired;
    d.Top_CogenHeatingSeasonThermalEff = tp.CogenHeatingSeasonThermalEff;
    d.Top_CogenSummerSeasonThermalEff = tp.CogenSummerSeasonThermalEff;
    d.Top_CogenHeatingSeasonElecConsumed = tp.CogenHeatingSeasonElecConsumed;
    d.Top_CogenSummerSeasonElecConsumed = tp.CogenSummerSeasonElecConsumed;
    d.Top_CogenDaysOfExcessHeating16_9hrs = tp.CogenDaysOfExcessHeating16_9hrs;
    d.Top_CogenDaysOfExcessHeating24_9hrs = tp.CogenDaysOfExcessHeating24_9hrs;
    d.Top_CogenDaysOfExcessHeating24_16hrs = tp.CogenDaysOfExcessHeating24_16hrs;
}

const QString kControlsMessage = QStringLiteral("Error finding heating controls.");
const QString kSystemMessage = QStringLiteral("Error finding heating system.");

} // namespace

bool Sap2005Worksheet::HeatingControlsAndSystems() {
    LookUpControls();
    LookUpSystems();
    if (!HeatingRowsAllowRun())
        return false;
    SystemFields();
    return true;
}

void Sap2005Worksheet::LookUpControls() {
    m_mainControlsFound = FindHeatingControlsRecord(
        m_mainControls, static_cast<int>(d.PrimeHeatingGroup), d.PrimeControlsName,
        SAPVersions::SAP2005, true, d.PrimeTypeName, d.PrimeSubGroupName);
    if (!m_mainControlsFound && !m_options.SuppressMessages)
        ShowInformation(kControlsMessage);
    d.GlobalPrimHeatingControl = m_mainControls;
    const SecondaryHeatingNames secondary = d.SecondaryHeatingToUseInCalculation();
    m_secondControlsFound = FindHeatingControlsRecord(
        m_secondControls, static_cast<int>(secondary.Group), secondary.ControlsName,
        SAPVersions::SAP2005, true, d.PrimeTypeName, d.PrimeSubGroupName);
}

void Sap2005Worksheet::LookUpSystems() {
    HeatingAdjustmentInputsV98 in;
    in.SapVersion = SAPVersions::SAP2005;
    in.HeatPumpSupplementedByImmersion = d.HeatPumpSupplementedByImmersion;
    SetDwellingAdjustmentInputs(d, d.zCylinderStatToUseInCalculation,
                                d.CombiWithLoadCompensator || d.CombiWithWeatherCompensator, in);
    in.TotalFloorArea = StoreyFloorArea(d);
    in.LivingArea = d.LivingArea;
    in.Storeys = d.NumberOfStoreys;
    in.Boiler = d.Boiler.get();

    SetAdjustedSystem(in, d.PrimeHeatingGroup, d.PrimeSubGroupName, d.PrimeTypeName,
                      d.PrimeControlsName);
    in.Hetas = d.isHETASPrimSolidFuelRoomHeater;
    HeatingAdjustments main;
    m_mainSystemFound = HeatingSystemAdjustmentsV98(in, main);

    const SecondaryHeatingNames secondary = d.SecondaryHeatingToUseInCalculation();
    SetAdjustedSystem(in, secondary.Group, secondary.SubGroupName, secondary.TypeName,
                      secondary.ControlsName);
    in.Hetas = d.isHETASSecondSolidFuelRoomHeater;
    in.SecondSystem = true;
    in.SecondFuel = d.SecondaryFuel.AsNamed;
    HeatingAdjustments second;
    m_secondSystemFound = HeatingSystemAdjustmentsV98(in, second);

    m_mainSystem = main.System;
    m_secondSystem = second.System;
    d.ChecklistPrimeControlsFail = main.ChecklistControlsFail;
    d.ChecklistSecondControlsFail = second.ChecklistControlsFail;
    d.PrimSpaceEffPercentAdj = main.SpaceEfficiencyPercent;
    d.PrimWaterEffPercentAdj = main.WaterEfficiencyPercent;
    d.SecondSpaceEffPercentAdj = second.SpaceEfficiencyPercent;
    d.SecondWaterEffPercentAdj = second.WaterEfficiencyPercent;
    m_mainSpaceAdjustment = main.SpaceAdjustment;
    m_mainWaterAdjustment = main.WaterAdjustment;
    m_secondSpaceAdjustment = second.SpaceAdjustment;
    m_controlTemperatureAdjustment = main.TemperatureAdjustment;

    // One message for each system not found; the run goes on with the empty row.
    for (bool found : {m_mainSystemFound, m_secondSystemFound})
        if (!found && !m_options.SuppressMessages)
            ShowInformation(kSystemMessage);
}

bool Sap2005Worksheet::HeatingRowsAllowRun() {
    const bool hasMain = d.PrimeHeatingGroup != HeatingSystemGroups::id_UndefinedHeatingSystemGroup;
    const SecondaryHeatingNames secondary = d.SecondaryHeatingToUseInCalculation();
    const bool hasSecond = secondary.Group != HeatingSystemGroups::id_UndefinedHeatingSystemGroup;
    const int version = d.getSAPVersion();

    // A row that was not found has had its message and the run goes on with the empty row, but
    // its zero efficiencies would give figures that look valid: the dwelling has no rating. The
    // secondary controls are not needed for that (the Scottish panel heaters have none).
    HeatingRowsForRating missing;
    missing.MainSystem = {hasMain && !m_mainSystemFound, nullptr, d.PrimeTypeName};
    missing.MainControls = {hasMain && !m_mainControlsFound, nullptr, d.PrimeControlsName};
    missing.SecondarySystem = {hasSecond && !m_secondSystemFound, nullptr, secondary.TypeName};
    for (const QString& refusal : HeatingRowRefusals(missing, version))
        addProblem(refusal);

    // The rows found must be backed for the version, or the run stops here.
    HeatingRowsForRating rows;
    rows.MainSystem = {hasMain && m_mainSystemFound, &m_mainSystem, d.PrimeTypeName};
    rows.MainControls = {hasMain && m_mainControlsFound, &m_mainControls, d.PrimeControlsName};
    rows.SecondarySystem = {hasSecond && m_secondSystemFound, &m_secondSystem, secondary.TypeName};
    rows.SecondaryControls = {hasSecond && m_secondControlsFound, &m_secondControls,
                              secondary.ControlsName};
    const HeatingRowsCheck check = CheckHeatingRowsForRating(rows, version);
    if (check.CanRate)
        return true;
    addProblem(check.Refusal);
    if (!m_options.SuppressMessages)
        ShowError(check.Refusal);
    return false;
}

void Sap2005Worksheet::SystemFields() {
    d.PrimeControl = m_mainControls.ControlCode;
    d.PrimeControlEff = m_mainControls.Efficiency;
    d.PrimeControlTemp = m_mainControls.TempAdj;
    d.PrimeControlXMLCode = m_mainControls.XMLSystemCode;
    d.SecondControl = m_secondControls.ControlCode;
    d.SecondControlEff = m_secondControls.Efficiency;
    d.SecondControlTemp = m_secondControls.TempAdj;
    d.SecondControlXMLCode = m_secondControls.XMLSystemCode;

    // Declared efficiencies.
    if (d.SecondHeatingUseManuSEDBUK)
        m_secondSystem.SpaceEfficiency = d.SecondHeatingDeclaredSEDBUK;
    if (m_mainControls.GroupCode == kRoomHeaterGroup && d.PrimaryRoomHeatingUseManuSEDBUK)
        m_mainSystem.SpaceEfficiency = d.PrimaryRoomHeatingDeclaredSEDBUK;

    // A wet boiler or heat pump responds as its emitters do.
    if (d.PrimeHeatingGroup == HeatingSystemGroups::id_Wet &&
        (m_mainSystem.SubGroupCode == kGasBoilerSubGroup ||
         m_mainSystem.SubGroupCode == kHeatPumpSubGroup)) {
        const EmitterResponse response = ResponseOfEmitter(d.WetHeatingEmitter);
        m_mainSystem.Responsiveness = response.Responsiveness;
        m_mainSystem.Table4HeatingType = response.HeatingType;
    }

    d.PrimTable4HeatingType = m_mainSystem.Table4HeatingType;
    d.PrimeResponc = m_mainSystem.Responsiveness;
    d.PrimeNumberOfPumps = m_mainSystem.NumberOfPumps;
    if (d.SEDBUKFannedFlue)
        m_mainSystem.FanAssisted = true;
    d.PrimeFanAssisted = m_mainSystem.FanAssisted;
    d.GlobalPrimeHeatingSystem = m_mainSystem;
    d.GlobalSecondSystem = m_secondSystem;
    d.SecondTable4HeatingType = m_secondSystem.Table4HeatingType;
    d.SecondResponc = m_secondSystem.Responsiveness;
    d.SecondNumberOfPumps = m_secondSystem.NumberOfPumps;
    d.SecondFanAssisted = m_secondSystem.FanAssisted;

    d.SpaceHeatingUnadjustedEfficiency = m_mainSystem.SpaceEfficiency;
    m_mainSpaceEfficiency =
        d.PrimSpaceEffPercentAdj / 100 * m_mainSystem.SpaceEfficiency + m_mainSpaceAdjustment;
    m_secondSpaceEfficiency = m_secondSystem.SpaceEfficiency + m_secondSpaceAdjustment;
    d.PrimeWaterEff = m_mainSystem.SpaceEfficiency + m_mainWaterAdjustment;
}

void Sap2005Worksheet::MicroChpInterpolation() {
    // The entry resets the interpolated results; the columns used and the temperatures start
    // from nothing too, so that no run shows what an earlier one found.
    d.MicroCHPBottomGroupToUse = d.MicroCHPTopGroupToUse = 0;
    SetBracketColumns(d, TCogenPlantSizeColumn{}, TCogenPlantSizeColumn{});
    d.T16 = d.T9 = 0;
    if (d.HotWaterSource != HotWaterSources::id_HotWaterFromMicroCHPOrDBHeatPump)
        return;
    // A dwelling without the product's test results keeps every micro-CHP result at 0.
    if (!d.Boiler || d.Boiler->CogenColumns == TCogenColumns{})
        return;
    const TBoiler2005& chp = *d.Boiler;
    const auto& columns = chp.CogenColumns;

    d.MicroCHPDesignHeatLoss = d.Box[37] * kDesignTemperatureDifference;
    const double psr = Over(chp.CogenPackagePowerTop, d.MicroCHPDesignHeatLoss / 1000);
    d.MicroCHPPlantSizeRatio = psr;

    // Columns 1 to 4 (A to D); the first bracket holding the ratio wins, and a ratio outside A
    // to D uses column D at both ends.
    int bottom = 4;
    int top = 4;
    for (int i = 1; i <= 3; ++i) {
        const double low = columns[static_cast<std::size_t>(i - 1)].CogenPlantSizeRatio;
        const double high = columns[static_cast<std::size_t>(i)].CogenPlantSizeRatio;
        if (low <= psr && psr <= high) {
            bottom = i;
            top = i + 1;
            break;
        }
    }
    d.MicroCHPBottomGroupToUse = bottom;
    d.MicroCHPTopGroupToUse = top;
    const TCogenPlantSizeColumn& bot = columns[static_cast<std::size_t>(bottom - 1)];
    const TCogenPlantSizeColumn& tp = columns[static_cast<std::size_t>(top - 1)];

    SetBracketColumns(d, bot, tp);

    const double x1 = bot.CogenPlantSizeRatio;
    const double x2 = tp.CogenPlantSizeRatio;
    const auto at = [&](double Bottom, double Top) {
        return InterpolateLinear(Bottom, Top, x1, x2, psr);
    };
    d.MicroCHPAnualSpaceHeatingHeat =
        at(bot.CogenAnnualHeatGeneratedForSpaceHeating, tp.CogenAnnualHeatGeneratedForSpaceHeating);
    d.MicroCHPAnualWaterHeatingHeat =
        at(bot.CogenAnnualHeatGeneratedForDHW, tp.CogenAnnualHeatGeneratedForDHW);
    d.MicroCHPAuxHeatRequired = at(bot.CogenAuxHeatRequired, tp.CogenAuxHeatRequired);
    d.MicroCHPHeatingSeasonThermEff =
        at(bot.CogenHeatingSeasonThermalEff, tp.CogenHeatingSeasonThermalEff);
    d.MicroCHPSummerSeasonThermEff =
        at(bot.CogenSummerSeasonThermalEff, tp.CogenSummerSeasonThermalEff);
    d.MicroCHPHeatingSeasonElecConsumed =
        at(bot.CogenHeatingSeasonElecConsumed, tp.CogenHeatingSeasonElecConsumed);
    d.MicroCHPSummerSeasonElecConsumed =
        at(bot.CogenSummerSeasonElecConsumed, tp.CogenSummerSeasonElecConsumed);
    d.MicroCHPDays16InsteadOf9 =
        RoundDays(at(bot.CogenDaysOfExcessHeating16_9hrs, tp.CogenDaysOfExcessHeating16_9hrs));
    d.MicroCHPDays24InsteadOf9 =
        RoundDays(at(bot.CogenDaysOfExcessHeating24_9hrs, tp.CogenDaysOfExcessHeating24_9hrs));
    d.MicroCHPDays24InsteadOf16 =
        RoundDays(at(bot.CogenDaysOfExcessHeating24_16hrs, tp.CogenDaysOfExcessHeating24_16hrs));

    const LivingAreaTemperatures6And7 temperatures = LivingAreaTemperatureRows6And7(d.Box[38]);
    d.T16 = temperatures.Type6;
    d.T9 = temperatures.Type7;
}
