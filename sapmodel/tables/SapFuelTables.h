#pragma once

#include "sapmodel/tables/V98FuelsRecord.h"

#include <QStringView>

#include <array>

// The fuel tables of every SAP generation. All of them are constant for the whole run.

// SAP 2005 and later (versions 9.80 to 9.92): 53 fuel rows. Row 0 is the empty row that
// searches give back when nothing matches (Table191Cat and Table191Fuel -1, Scottish fuel
// package 4, every other field 0 or empty); rows 1 to 52 are the fuels. Some rows share a name
// or a code (row 48 has the name of row 8 and the codes of row 9), so a search must take the
// first match in row order. Row 43 (heat from CHP) has -1 as its SAP 2005 emission and primary
// energy factors. Callers that hand a row on or change it take a copy.
inline constexpr int V98FuelsRowCount = 53;
const std::array<V98FuelsRecord, V98FuelsRowCount>& V98FuelsTable();

// SAP 9.70: a fuel code is the position 1 to 26 of the fuel's name in FuelNamesV97, so
// FuelNamesV97[code - 1] is its name. The other tables have one entry per code 0 to 26; entry
// 0 belongs to no fuel.
inline constexpr int FuelNamesV97Count = 26;
inline constexpr int FuelCodesV97Count = FuelNamesV97Count + 1;
// The SAP 9.70 fuel codes that the worksheet names, each a position in FuelNamesV97.
namespace FuelCodeV97 {
inline constexpr int GasMains = 1;                    // "Gas (mains)"
inline constexpr int HeatingOil = 4;                  // "Heating oil"
inline constexpr int OnPeakElectricity = 10;          // "Electricity (on-peak)"
inline constexpr int OffPeakElectricity = 11;         // "Electricity (off-peak)"
inline constexpr int StandardTariff = 12;             // "Electricity (standard tariff)"
inline constexpr int TenHourOnPeak = 13;              // "Electricity 10 hour tariff (on-peak)"
inline constexpr int TenHourOffPeak = 14;             // "Electricity 10 hour tariff (off-peak)"
inline constexpr int TwentyFourHourTariff = 15;       // "Electricity (24-hr heating tariff)"
inline constexpr int CommunityBoilers = 17;           // "Community scheme, Heat from boilers"
inline constexpr int Biomass = 19;                    // "Biomass"
inline constexpr int Biogas = 20;                     // "Biogas (landfill)"
inline constexpr int WasteHeatFromPowerStations = 21; // "Waste heat from power stations"
inline constexpr int AirSourceHeatPumpTariff = 22;    // "Standard tariff (air-source heat pump)"
inline constexpr int SevenHourHeatPumpTariff = 24;    // "7-hour off-peak tariff (ground or ..."
inline constexpr int HeatPumpOnPeak = 25;             // "Heat pump tariff (on-peak)"
inline constexpr int HeatPumpOffPeak = 26;            // "Heat pump tariff (off-peak)"
} // namespace FuelCodeV97
extern const std::array<QStringView, FuelNamesV97Count> FuelNamesV97;
// Unit prices in pounds per GJ and standing charges in pounds a year, for the UK and for
// Jersey (which has no prices for the codes 13 to 26).
extern const std::array<double, FuelCodesV97Count> FuelPricesV97;
extern const std::array<double, FuelCodesV97Count> FuelStandingChargesV97;
extern const std::array<double, FuelCodesV97Count> FuelPricesV97Jersey;
extern const std::array<double, FuelCodesV97Count> FuelStandingChargesV97Jersey;
// Emission factors in kg CO2 per GJ; -1 for the two community schemes (codes 17 and 18), whose
// factors come from the scheme.
extern const std::array<int, FuelCodesV97Count> FuelEmissionFactorsV97;
// Fuel group for the minimum boiler efficiency and the required Carbon Index: 1 mains gas,
// 2 bulk LPG, 3 heating oil, -1 for every other code.
extern const std::array<int, FuelCodesV97Count> FuelGroupCodesV97;

// Display names of the Scottish fuel packages 1 to 6 (ScotishTCERFuelFactorTypes), in that
// order: ScottishFuelPackageNames[package - 1].
extern const std::array<QStringView, 6> ScottishFuelPackageNames;
