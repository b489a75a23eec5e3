#pragma once

#include "sap2012/TSAP_V99_Dwelling.h"
#include "sapmodel/community/HeatSourceRows.h"

#include <span>

// The steps beside the fabric for transcribing the input listing of a reference print-out into a
// SAP 2009 dwelling: the assessment, ventilation and air permeability, the heating systems, the
// hot water store and the lighting, each given as the listing gives it.

// The assessment: a new dwelling in England at version 9.90.
struct ListedAssessment {
    const char16_t* Region; // as the dwelling's region list names it
    Orientations Faces;     // the front; id_EW when the listing leaves it unspecified
    bool AsDesigned;
    const char* HouseType;
    int TerrainType; // 0 dense urban, 1 low rise urban or suburban, 2 rural
    int LightingOutlets;
    int LowEnergyOutlets;
    bool LowWaterUse;   // at most 125 litres a person a day
    const char* Tariff; // the electricity tariff's fuel name
};
void SetListedAssessment(TSAP_V99_Dwelling& Dwelling, const ListedAssessment& Assessment);

// How the listing gives the air permeability q50.
enum class ListedQ50 {
    MeasuredInDwelling,     // "q50 measured in this dwelling"
    AverageForDwellingType, // "Average measured q50": not a test of this dwelling
    Design,                 // "Design q50" of a dwelling as designed
    Assumed,                // "Assumed q50 for the calculation", no pressure test
};

// The ventilation rows of the listing: the system, its chimneys, flues, fans and vents by
// heating system, and the air permeability.
struct ListedVentilation {
    BuildingVentilationsV98 Type =
        BuildingVentilationsV98::id_V98NaturalWithIntermittentExtractFans;
    int MainChimneys = 0;
    int SecondaryChimneys = 0;
    int MainOpenFlues = 0;
    int SecondaryOpenFlues = 0;
    int Fans = 0;
    int PassiveStacks = 0;
    // A flueless gas fire as secondary heating: the listing gives the fire, not a count.
    int FluelessGasFires = 0;
    int ShelteredSides = 2;
    double q50 = 0;
    ListedQ50 Source = ListedQ50::MeasuredInDwelling;
};
void SetListedVentilation(TSAP_V99_Dwelling& Dwelling, const ListedVentilation& Ventilation);

// A mechanical ventilation unit: of the product database (ProductIndex above 0; a decentralised
// system's fan counts are the fixture's), of the defaults of Table 4g, or of an Appendix Q data
// sheet (the efficiency and specific fan power; a decentralised system's fans are
// SetListedDecentralisedFans's). Returns false when the database holds no such product.
struct ListedVentilationUnit {
    int ProductIndex = 0;
    bool Table4gDefaults = false;
    int WetRooms = 0;            // the kitchen's other wet rooms: the database's configuration
    double Efficiency = 0;       // %, data sheet
    double SpecificFanPower = 0; // W/(l/s), data sheet
    bool RigidDucts = true;
    bool InsulatedDucts = false;
    bool ApprovedInstallation = false;
};
bool SetListedVentilationUnit(TSAP_V99_Dwelling& Dwelling, const ListedVentilationUnit& Unit);

// The fans of decentralised extract ventilation, each kind with its number and specific fan power
// (W/(l/s); a data sheet's, 0 for a database product's), as the listing gives them ("Fans in
// room: Kitchen: 1 fan with SFP = 0.27").
struct ListedFans {
    int Number = 0;
    double SpecificFanPower = 0;
};
struct ListedDecentralisedFans {
    ListedFans KitchenInRoom = {};
    ListedFans KitchenInDuct = {};
    ListedFans KitchenThroughWall = {};
    ListedFans OtherInRoom = {};
    ListedFans OtherInDuct = {};
    ListedFans OtherThroughWall = {};
};
void SetListedDecentralisedFans(TSAP_V99_Dwelling& Dwelling, const ListedDecentralisedFans& Fans);

// The main heating system as the dwelling's heating tables name it, of the product database when
// DatabaseBoiler or DatabaseHeatPump is above 0. One main system, heating pump in the heated
// space, boiler interlock, no secondary heating (SetListedSecondaryHeating adds one). Returns false
// when the database holds no such product.
struct ListedMainHeating {
    HeatingSystemGroups Group = HeatingSystemGroups::id_Wet;
    const char* SubGroup = "";
    const char* Type = "";
    const char* Fuel = "";
    const char* Controls = "";
    WetHeatingEmitters Emitter = WetHeatingEmitters::id_WetEmmitterUndefined;
    int DatabaseBoiler = 0;
    int DatabaseHeatPump = 0;
    // "Boiler interlock: Yes"; a listing whose controls have no room thermostat prints no
    // interlock, and there is none.
    bool BoilerInterlock = true;
    // "Underfloor heating (...) + radiators": the emitter is the underfloor heating.
    bool UnderfloorWithRadiators = false;
};
bool SetListedMainHeating(TSAP_V99_Dwelling& Dwelling, const ListedMainHeating& Heating);

// A room heater as secondary heating.
void SetListedSecondaryHeating(TSAP_V99_Dwelling& Dwelling, const char* SubGroup, const char* Type,
                               const char* Fuel);

// Fixed cooling of the part of the floor area given.
void SetListedCooling(TSAP_V99_Dwelling& Dwelling, int SystemType, int EnergyLabelClass,
                      double CooledFraction);

// A hot water cylinder: a measured loss (kWh/day) or, when none, factory insulation or a loose
// jacket (mm).
struct ListedCylinder {
    HotWaterHeatings Heater = HotWaterHeatings::id_BoilerFeedz;
    double Volume = 0; // litres
    double MeasuredLoss = 0;
    double FoamThickness = 0;
    bool SeparatelyTimed = true;
    bool InsulatedPrimary = true;
    bool Cylinderstat = true;
    double JacketThickness = 0;   // loose jacket, mm, when FoamThickness is 0
    double HeatExchangerArea = 0; // m2, 0 when the listing gives none
    bool InHeatedSpace = true;
};
void SetListedCylinder(TSAP_V99_Dwelling& Dwelling, const ListedCylinder& Cylinder);

// Waste water heat recovery: the products of the two systems (0 for none), each with one mixer
// shower in a room with a bath. Returns false when the database holds no such product.
bool SetListedWasteWaterHeatRecovery(TSAP_V99_Dwelling& Dwelling, int RoomsWithBathOrShower,
                                     int System1, int System2);

// One heat source of a community heating scheme as the listing gives it ("Heat source: CHP, Fuel:
// Mains gas (community), heat fraction 0.30, efficiency 75.0, Heat-to-power ratio 2.00").
struct ListedHeatSource {
    HeatSourceKinds Kind = HeatSourceKinds::Boilers;
    V98FuelIDs Fuel = V98FuelIDs::id_HeatFromBoilersGas_V98FuelID;
    double HeatFraction = 0;
    double Efficiency = 0;       // %
    double HeatToPowerRatio = 0; // CHP only
};
// The main scheme's heat sources, stored as the heat-source dialog stores them: one row
// "%0.4f|%0.4f|%0.4f|%d|%d|%0.4f|%0.4f|%s" a source, rows joined by "¬".
void SetListedHeatSources(TSAP_V99_Dwelling& Dwelling, std::span<const ListedHeatSource> Sources);

// Community heating as the main system: its controls (the name of the dwelling's controls table),
// heat sources and distribution system (an index of the distribution list); hot water from the
// scheme with no cylinder in the dwelling unless the fixture gives other water heating. With a
// CHP source the scheme's CHP and boiler figures are also kept as the dwelling keeps those of a
// scheme of one CHP plant and one boiler plant.
struct ListedCommunityHeating {
    const char* Controls = "";
    std::span<const ListedHeatSource> Sources;
    int DistributionSystem = 0;
};
void SetListedCommunityHeating(TSAP_V99_Dwelling& Dwelling, const ListedCommunityHeating& Scheme);

// A community scheme for hot water only ("950 From DHW-only community scheme"): its heat
// sources, stored as the main scheme's are, its distribution system (an index of the
// distribution list), whether charging is linked to heat use, and the cylinder in the dwelling
// (none when Cylinder is null).
struct ListedHotWaterOnlyScheme {
    std::span<const ListedHeatSource> Sources;
    int DistributionSystem = 0;
    bool ChargingLinkedToUse = false;
    const ListedCylinder* Cylinder = nullptr;
};
void SetListedHotWaterOnlyScheme(TSAP_V99_Dwelling& Dwelling,
                                 const ListedHotWaterOnlyScheme& Scheme);

// One special feature of the listing's list ("Special feature (App.Q): Technology 2, Energy saved
// or generated: 600 kWh (mains gas), Energy used: 45 kWh (Electricity)"); a fuel is given as
// its position in the fuel table, electricity as the dwelling's tariff.
struct ListedSpecialFeature {
    const char* Name;
    double EnergySaved = 0; // kWh a year
    V98FuelIDs FuelSaved = V98FuelIDs::id_UnidentifiedV98FuelID;
    double EnergyUsed = 0; // kWh a year
    V98FuelIDs FuelUsed = V98FuelIDs::id_UnidentifiedV98FuelID;
};
void SetListedSpecialFeatures(TSAP_V99_Dwelling& Dwelling,
                              std::span<const ListedSpecialFeature> Features);
