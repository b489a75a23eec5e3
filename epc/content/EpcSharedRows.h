#pragma once

#include "epc/content/EpcHeatingRows.h"

#include <QString>

class TSAP_V98_Dwelling;
struct HeatingSystemRecord;

// The parts of the EPC feature table that the SAP 2005 table (EpcHeatingRowsV98.h,
// EpcFeatureTableV98.h) and the SAP 2009/2012 table (EpcHeatingRows.h, EpcFeatureTable.h) build
// alike. Each takes the dwelling it reads as the SAP 2005 dwelling that both generations are.

// ---- Fabric, lighting and air tightness (EpcFeatureTable.cpp) ----
// "Average thermal transmittance %0.2f W/m²K|Trawsyriannedd thermol cyfartalog %0.2f W/m²K".
QString TransmittanceText(double U);
// The rating of a share (0 to 1) of low-energy fixed outlets: above 0.69 5, from 0.45 4, from
// 0.25 3, from 0.1 2, else 1.
int LightingRating(double LowEnergyFraction);
// "Low energy lighting in %0.0f%% of fixed outlets|..." of that share.
QString LowEnergyLightingText(double LowEnergyFraction);
// The rating of an air permeability (m³/h.m² at 50 Pa): below 3 5, below 7 4, below 13 3,
// below 20 2, else 1.
int AirTightnessRating(double AirPermeability);
// "Air permeability %0.1f m³/h.m²%s|Athreiddedd aer %0.1f m³/h.m²%s".
QString AirPermeabilityText(double AirPermeability, const QString& EnglishSuffix,
                            const QString& WelshSuffix);

// ---- Heating (EpcHeatingRows.cpp) ----
// A heat pump row of the heating tables: group and sub-group 1 and 8, or 3 and 5.
bool IsHeatPumpRecord(const HeatingSystemRecord& Row);
// The EPC name ("English|Welsh") of the main fuel, on-peak read as off-peak.
QString MainFuelEPCName(const TSAP_V98_Dwelling& Dwelling);
// The description of the main heating groups that the generations describe alike: storage
// heaters, room heaters and their fuel, the type of an other system, electric underfloor heating
// and the error text of a group outside 1 to 7. False, Text unchanged, for wet, warm air and
// community systems.
bool SharedMainHeatingDescription(const TSAP_V98_Dwelling& Dwelling, QString& Text);
// The fuel part of a warm air description: "|" and the main fuel's EPC name; for electricity
// "|electric|trydan" of a heat pump, else "|Electricaire|Electricaire".
QString WarmAirFuelText(const TSAP_V98_Dwelling& Dwelling, bool HeatPump);
// The wet and the warm air heat pump texts by the heating row's system code: 1, 2 and 5 ground,
// 3 and 7 water, 4 and 6 air source; empty for any other code.
QString WetHeatPumpBySystemCode(int SystemCode);
QString WarmAirHeatPumpBySystemCode(int SystemCode);
// The low and zero carbon source of a heat pump by the same system codes; empty for any other.
QString HeatPumpSourceBySystemCode(int SystemCode);

// ---- Hot water (EpcHeatingRows.cpp) ----
// Whether the certificate reports a hot water tank, before the rules of each generation: a
// store by HasNoHotWaterStorage, none for a storage combi or a CPSU.
bool HotWaterTankBeforeSystemRules(const TSAP_V98_Dwelling& Dwelling);
// The description of the sources the two generations describe alike: none (0 or above 9),
// instantaneous at the point of use, combi, micro-CHP or database heat pump, multi-point. True
// when the hot water source is one of them, Out then filled.
bool SharedHotWaterDescription(const TSAP_V98_Dwelling& Dwelling, HotWaterDescription& Out);
// Hot water from a community scheme for hot water only, ChpIndex the row of a CHP scheme.
void CommunityHotWaterOnlyDescription(const TSAP_V98_Dwelling& Dwelling, int ChpIndex,
                                      HotWaterDescription& Out);
// A hot-water-only boiler 0 to 14 (gas, oil, solid fuel, the three kinds of range cooker, the
// secondary system): its row and code.
void HotWaterOnlyBoilerDescription(int Id, HotWaterDescription& Out);
// The suffixes of a cylinder without its thermostat.
void NoCylinderThermostatSuffix(HotWaterDescription& Out);
// A cylinder heated by an immersion heater: off-peak or standard tariff, code 903.
void ImmersionDescription(const TSAP_V98_Dwelling& Dwelling, HotWaterDescription& Out);
