#pragma once

#include "sap2012/TSAP_V99_Dwelling.h"

#include <memory>

// Variants of the shared SAP 2012 test dwelling (MakeSemiDetachedHouse2012), each a new actual
// dwelling with its sub-dwellings made and not yet run. Every input a variant changes is named
// in its namespace, so a test works its expected values out from these and the house's.

// The house heated and given its hot water by a community scheme (no cylinder in the house),
// charged by use with TRVs, over the distribution system of modern pre-insulated piping.
namespace CommunityHouse2012 {
inline constexpr const char* Controls =
    "Charging system linked to use of community heating, programmer and TRVs";
inline constexpr int DistributionSystem = 2;
// The scheme with CHP: the CHP plant on mains gas and boilers on mains gas; the house keeps its
// gas fire as secondary heating.
inline constexpr double ChpHeatFraction = 0.40;
inline constexpr double ChpEfficiency = 75.0; // % overall
inline constexpr double ChpHeatToPowerRatio = 1.80;
inline constexpr double ChpBoilerHeatFraction = 0.60;
inline constexpr double ChpBoilerEfficiency = 88.0; // %
// The scheme of boilers alone, and no secondary heating.
inline constexpr double BoilersEfficiency = 90.0; // %
} // namespace CommunityHouse2012

std::unique_ptr<TSAP_V99_Dwelling> MakeCommunityChpHouse2012();
std::unique_ptr<TSAP_V99_Dwelling> MakeCommunityBoilersHouse2012();

// The house with a second main system: a second gas boiler of a lower declared efficiency
// heating a share of the space, the first boiler heating the water.
namespace SecondMainSystemHouse2012 {
inline constexpr double MainSystem1Fraction = 0.7;
inline constexpr double SecondBoilerSEDBUK = 84.0; // %, non-condensing
} // namespace SecondMainSystemHouse2012

std::unique_ptr<TSAP_V99_Dwelling> MakeSecondMainSystemHouse2012();

// The house without its gas fire: no secondary heating.
std::unique_ptr<TSAP_V99_Dwelling> MakeHouseWithoutSecondary2012();

// The house with one photovoltaic array: south at 30 degrees, no overshading.
namespace PhotovoltaicHouse2012 {
inline constexpr double PeakPower = 2.5; // kWp
inline constexpr int Overshading = 3;    // none or very little
} // namespace PhotovoltaicHouse2012

std::unique_ptr<TSAP_V99_Dwelling> MakePhotovoltaicHouse2012();

// The house with one wind turbine on a rural site.
namespace WindTurbineHouse2012 {
inline constexpr int Turbines = 1;
inline constexpr double RotorDiameter = 1.75; // m
inline constexpr double HubAboveRidge = 2.5;  // m
inline constexpr int Terrain = 2;             // rural
} // namespace WindTurbineHouse2012

std::unique_ptr<TSAP_V99_Dwelling> MakeWindTurbineHouse2012();

// The house with an Appendix Q technology of its own, saving electricity and using none, and one
// special feature of the list saving mains gas and using electricity.
namespace AppendixQHouse2012 {
inline constexpr const char* Technology = "Heat recovery from grey water";
inline constexpr double TechnologySaved = 350; // kWh/year of electricity
inline constexpr const char* Feature = "Flue heat store";
inline constexpr double FeatureSaved = 600; // kWh/year of mains gas
inline constexpr double FeatureUsed = 45;   // kWh/year of electricity
} // namespace AppendixQHouse2012

std::unique_ptr<TSAP_V99_Dwelling> MakeAppendixQHouse2012();

// The house with fixed air conditioning: a split system of energy label class C with on/off
// compressor control over a quarter of the floor.
namespace AirConditionedHouse2012 {
inline constexpr int SystemType = 1;       // split or multi-split
inline constexpr int EnergyLabelClass = 3; // C
inline constexpr double CooledFraction = 0.25;
} // namespace AirConditionedHouse2012

std::unique_ptr<TSAP_V99_Dwelling> MakeAirConditionedHouse2012();

// The house built in Scotland (West Scotland) and in Wales, for the target emission working.
// Their thermal bridging is a schedule of junctions rather than the house's own y-value: a report
// prints no notional dwelling's worksheet for a dwelling with a y-value of the user's.
namespace TerHouses2012 {
// Junction code, description, length (m), psi achieved (W/mK), source of the psi and junction
// type, as the junction list holds them.
inline constexpr const char16_t* Junctions = u"E2|Other lintels|10.5|0.05|1|0\u00AC"
                                             u"E5|Ground floor|22|0.16|0|0\u00AC";
} // namespace TerHouses2012
namespace ScottishHouse2012 {
inline constexpr int Region = 20; // West Scotland
} // namespace ScottishHouse2012
namespace WelshHouse2012 {
inline constexpr int Region = 18; // Wales
} // namespace WelshHouse2012

// The house, or Base (another variant of it) when given, moved to that country.
std::unique_ptr<TSAP_V99_Dwelling>
MakeScottishHouse2012(std::unique_ptr<TSAP_V99_Dwelling> Base = {});
std::unique_ptr<TSAP_V99_Dwelling> MakeWelshHouse2012(std::unique_ptr<TSAP_V99_Dwelling> Base = {});

// Puts into the loaded product database the products a Scottish notional dwelling of SAP 2012 is
// given (its gas boiler and its two waste water heat recovery systems), as the database file
// holds them, so that the notional dwelling of MakeScottishHouse2012 is worked out in full.
void AddScottishNotionalProducts();
