#pragma once

#include "sapmodel/SapEnumerations.h"

#include <QString>

class TBoiler2009;
class TComHeatingNetwork;
class THeatPump2009;
class THeatingControl;
class TSAP_V99_Dwelling;

// Small routines about heating systems of the SAP 2009/2012 dwelling that the worksheet, the
// lodgement XML and the input dialogs share.

// Whether a heat generator and a controller go together. Also a reason when they do not.
enum class HeatGeneratorControlsCheck {
    Compatible,
    // The controller needs a control the heat generator does not offer.
    NotCompatible,
    // The two records are for different fuels (checked after the controls).
    DifferentFuels,
};
// Compatible unless both records are present, the heat generator lists its control
// capabilities, and the controller's requirements (a bit set) are not all among them or the two
// fuels differ.
HeatGeneratorControlsCheck CheckHeatGeneratorControlsResult(const TBoiler2009* Boiler,
                                                            const THeatingControl* Control);
// The same as a yes or no; on a no it shows "Heat generator and controller are not compatible."
// (or "... Different fuels.") unless messages are suppressed (GlobalSuppressMessages).
bool CheckHeatGeneratorControls(const TBoiler2009* Boiler, const THeatingControl* Control);

// Writes the heat sources of Network into string value StringValueNumber (11 or 12) of
// Dwelling: one entry "%0.4f|%0.4f|%0.4f|%d|%d|%0.4f|%0.4f|%s" per source (heat efficiency over
// power efficiency, their sum, heat fraction, source kind, fuel id, emission factor, fuel factor,
// fuel description), joined by "¬"; empty for a network without sources.
void HeatNetworkSourcesToWorksheet(const TComHeatingNetwork& Network, int StringValueNumber,
                                   TSAP_V99_Dwelling& Dwelling);

// Lodgement code of a community heat distribution system 0-5: 0-3 give 1-4, 4 gives 6, 5 gives
// 5; any other value v gives v + 1.
int CommunityHeatDistSystemToXML(int DistributionSystem);
// The inverse: 1-4 give 0-3, 5 gives 5, 6 gives 4; any other code v gives v - 1.
int CommunityHeatDistSystemFromXML(int Code);
// The lodgement "Thermal-Bridge-Type" code of a junction code of the junction table.
QString ThermalBridgeTypeToXML(const QString& JunctionCode);

// A heat pump record is present and its heat source code is above 3 (exhaust air).
bool HeatPumpUsesExhaustAir(const THeatPump2009* HeatPump);
// The heating type name is a combination boiler's: it holds "ombi".
bool TypeNameIsCombi(const QString& TypeName);

// The fuel (an on-peak tariff read as its off-peak fuel) is none of the biodiesels (fuel ids 7,
// 8, 9) and bioethanol (12).
bool FuelIsNotBiodieselOrBioethanol(V98FuelIDs FuelId);

// Hot water comes from the vessel of a database heat pump: IsHeatPump, the efficiency from the
// database, HeatPump present, the hot water source id_HotWaterFromMicroCHPOrDBHeatPump and the
// record's vessel code 1 (integral) or 2 (separate, specified); ...IsIntegral asks for code 1.
bool HeatPumpHotWaterVesselIsSpecified(HotWaterSources Source, SourceOfBoilerEffs EfficiencySource,
                                       bool IsHeatPump, const THeatPump2009* HeatPump);
bool HeatPumpHotWaterVesselIsIntegral(HotWaterSources Source, SourceOfBoilerEffs EfficiencySource,
                                      bool IsHeatPump, const THeatPump2009* HeatPump);
