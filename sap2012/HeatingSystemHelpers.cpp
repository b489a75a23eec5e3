/*
 * Stateless helpers translate heating product records and codes into the yes/no answers, lodgement
 * codes and worksheet text that SAP 2012 calculations use. Product records arrive as pointers that
 * may be null, and a null one gives a neutral answer instead of being dereferenced. The hot water
 * vessel questions share one filter that decides whether the database heat pump counts at all.
 * Most results are simply returned, but the controls check can also show an error, and the heat
 * network conversion writes into the dwelling it is given.
 */
#include "sap2012/HeatingSystemHelpers.h"

#include "core/Common.h"
#include "core/CoreGlobals.h"
#include "core/seams/UserInteraction.h"
#include "core/text/NumberFormat.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sapmodel/community/HeatSourceRows.h"
#include "sapmodel/lookups/SapFuelSearches.h"
#include "sapmodel/lookups/SapJunctionLookups.h"
#include "sapmodel/products/HeatPumpRecord.h"

#include <array>

namespace {

// Heat source codes of heat pumps drawing on exhaust air.
constexpr int kLastNonExhaustAirSource = 3;

// Vessel codes of a heat pump record.
constexpr int kIntegralVessel = 1;
constexpr int kSeparateSpecifiedVessel = 2;

// The database heat pump that supplies the hot water from its vessel; none otherwise.
const THeatPump2009* HotWaterHeatPump(HotWaterSources Source, SourceOfBoilerEffs EfficiencySource,
                                      bool IsHeatPump, const THeatPump2009* HeatPump) {
    // All three conditions must hold before the record is used, so a heat pump that heats only the
    // space has no say over the vessel. The result can still be null when they do hold, because
    // HeatPump is passed on unchecked; callers test it.
    if (!IsHeatPump || EfficiencySource != SourceOfBoilerEffs::id_FromDatabaseSourceOfBoilerEffs ||
        Source != HotWaterSources::id_HotWaterFromMicroCHPOrDBHeatPump)
        return nullptr;
    return HeatPump;
}

// Lodgement codes of the distribution systems 0 to 5.
constexpr std::array kDistributionSystemCodes{1, 2, 3, 4, 6, 5};

} // namespace

HeatGeneratorControlsCheck CheckHeatGeneratorControlsResult(const TBoiler2009* Boiler,
                                                            const THeatingControl* Control) {
    using Check = HeatGeneratorControlsCheck;
    // A boiler that lists no control capabilities passes here, before the fuels are compared, so
    // it is Compatible even with a control for another fuel.
    if (!Boiler || !Control || Boiler->ControlCapabilities.isEmpty())
        return Check::Compatible;
    Check result = Check::Compatible;
    const int required = Control->getHeatGeneratorControlRequirementsAsInt();
    // Both values are bit masks, and every required bit must be present in the boiler's. Required
    // 5 against 4 leaves 4, so it fails; against 7 it leaves 5 and passes. A requirement of 0 is
    // always met.
    if ((required & Boiler->getControlCompatibilitiesAsInt()) != required)
        result = Check::NotCompatible;
    // Tested last so that a fuel mismatch replaces NotCompatible and decides which message the
    // user sees.
    if (Boiler->Fuel != Control->Fuel)
        result = Check::DifferentFuels;
    return result;
}

bool CheckHeatGeneratorControls(const TBoiler2009* Boiler, const THeatingControl* Control) {
    const HeatGeneratorControlsCheck result = CheckHeatGeneratorControlsResult(Boiler, Control);
    if (result == HeatGeneratorControlsCheck::Compatible)
        return true;
    // Suppression silences only the message; the caller still gets false.
    if (!gCore.GlobalSuppressMessages)
        ShowError(result == HeatGeneratorControlsCheck::DifferentFuels
                      ? QStringLiteral("Heat generator and controller are not compatible. "
                                       "Different fuels.")
                      : QStringLiteral("Heat generator and controller are not compatible."));
    return false;
}

void HeatNetworkSourcesToWorksheet(const TComHeatingNetwork& Network, int StringValueNumber,
                                   TSAP_V99_Dwelling& Dwelling) {
    QStringList entries;
    for (int source = 0; source < Network.NumberOfHeatSources; ++source) {
        const double heat = Network.getHeatEff(source);
        const double power = Network.getPowerEff(source);
        V98FuelsRecord fuel;
        GetFuelRecordByTable191Fuel(Network.getFuelCode(source), fuel);
        // Field order is the format of the entry: heat-to-power ratio, overall efficiency, heat
        // fraction, source kind, fuel, emission factor, fuel factor, description. Heat 0.45 and
        // power 0.30 start it with 1.5000|0.7500.
        entries << QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8")
                       .arg(FormatFixed(Over(heat, power), 4), FormatFixed(heat + power, 4),
                            FormatFixed(Network.getHeatFraction(source), 4),
                            QString::number(
                                HeatSourceKindFromXML(Network.getHeatSourceCode(source))),
                            QString::number(static_cast<int>(fuel.V98FuelID)),
                            FormatFixed(Network.getEmmFactor(source), 4),
                            FormatFixed(Network.getFuelFactor(source), 4),
                            Network.getFuelDescription(source));
    }
    // Entries are separated by the character U+00AC, as the bar already separates fields. A
    // network without sources stores an empty string.
    Dwelling.SetAS(StringValueNumber, entries.join(QChar(0x00AC)));
}

int CommunityHeatDistSystemToXML(int DistributionSystem) {
    if (DistributionSystem >= 0 &&
        DistributionSystem < static_cast<int>(kDistributionSystemCodes.size()))
        return kDistributionSystemCodes[static_cast<std::size_t>(DistributionSystem)];
    // Systems outside the table follow the plain offset of one, so 6 gives 7, which
    // CommunityHeatDistSystemFromXML turns back into 6.
    return DistributionSystem + 1;
}

int CommunityHeatDistSystemFromXML(int Code) {
    // The table is searched backwards from code to index because its last two codes are swapped:
    // code 6 gives system 4 and code 5 gives system 5.
    for (std::size_t system = 0; system < kDistributionSystemCodes.size(); ++system)
        if (kDistributionSystemCodes[system] == Code)
            return static_cast<int>(system);
    return Code - 1;
}

QString ThermalBridgeTypeToXML(const QString& JunctionCode) {
    return JunctionXMLTypeByCode(JunctionCode);
}

bool HeatPumpUsesExhaustAir(const THeatPump2009* HeatPump) {
    return HeatPump && HeatPump->HeatSource > kLastNonExhaustAirSource;
}

bool TypeNameIsCombi(const QString& TypeName) {
    // The match is case-sensitive, and leaving out the first letter lets it accept both "Combi"
    // and "combi".
    return TypeName.contains(QLatin1String("ombi"));
}

bool FuelIsNotBiodieselOrBioethanol(V98FuelIDs FuelId) {
    switch (FuelId) {
    case V98FuelIDs::id_BiodieselFromBiomass_V98FuelID:
    case V98FuelIDs::id_BiodieselCookingOil_V98FuelID:
    case V98FuelIDs::id_RapeseedOil_V98FuelID:
    case V98FuelIDs::id_BioethanolFromBiomass_V98FuelID:
        return false;
    default:
        return true;
    }
}

bool HeatPumpHotWaterVesselIsSpecified(HotWaterSources Source, SourceOfBoilerEffs EfficiencySource,
                                       bool IsHeatPump, const THeatPump2009* HeatPump) {
    const THeatPump2009* heatPump =
        HotWaterHeatPump(Source, EfficiencySource, IsHeatPump, HeatPump);
    // An integral vessel counts as specified too, so this is true whenever
    // HeatPumpHotWaterVesselIsIntegral is.
    return heatPump && (heatPump->HWVessel == kIntegralVessel ||
                        heatPump->HWVessel == kSeparateSpecifiedVessel);
}

bool HeatPumpHotWaterVesselIsIntegral(HotWaterSources Source, SourceOfBoilerEffs EfficiencySource,
                                      bool IsHeatPump, const THeatPump2009* HeatPump) {
    const THeatPump2009* heatPump =
        HotWaterHeatPump(Source, EfficiencySource, IsHeatPump, HeatPump);
    return heatPump && heatPump->HWVessel == kIntegralVessel;
}
