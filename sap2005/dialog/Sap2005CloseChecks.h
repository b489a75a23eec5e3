#pragma once

#include "core/seams/CloseCheckMessage.h"
#include "sapmodel/SapEnumerations.h"

#include <QString>

// The close checks of the SAP 2005 worksheet dialog as a function of what its controls hold.
// The dialog fills Sap2005CloseCheckFacts from its controls in one routine
// (FillSap2005CloseCheckFacts) and shows what CheckSap2005DialogClose returns through the close
// check walker; the dialog may close when no message that keeps it open was shown.

// A drop-down list as the checks see it: its text, its item (-1: no selection) and whether it is
// shown.
struct Sap2005ListFact {
    QString text;
    int item = -1;
    bool visible = true;

    bool chosen() const { return item >= 0; }
    bool operator==(const Sap2005ListFact&) const = default;
};

// Every control fact the checks read. Radio choices are the index of the chosen radio of their
// group, -1 when none is chosen; texts are the fields' texts, read as numbers by the checks.
struct Sap2005CloseCheckFacts {
    // The modal result is Cancel: only the question is asked.
    bool Cancelling = false;

    // ---- The dwelling ----
    Countries Country = Countries::id_England;
    bool Sap981 = false;
    // The index of the dwelling's database boiler record (-1: none chosen yet).
    int BoilerIndex = -1;

    // ---- Dimensions (page 0) ----
    QString LowEnergyLightingFraction;
    QString LivingArea;
    QString DwellingVolume; // the total volume shown
    int BuildingFacesItem = -1;

    // ---- Walls, roofs & floors (page 1) ----
    int DetailingItem = -1;
    bool EnterHtb = false;
    bool HtbVisible = false;
    QString Htb;
    bool EnterYvalue = false;
    QString Yvalue;
    QString YCalcReference;

    // ---- Water heating (page 3) ----
    Sap2005ListFact HotWaterSource;
    bool ThermalStoreCouplingVisible = false;
    int ThermalStoreCouplingItem = -1; // 0 "Yes", 1 "No"
    int KeepHotItem = -1;              // 0 "None", 1 "Timed", 2 "Un-timed"
    bool CombiTypeVisible = false;
    int CombiTypeItem = -1; // 0 "Instantaneous", 1 primary store, 2 secondary store
    bool TankHeaterVisible = false;
    int TankHeaterItem =
        -1; // 0 single, 1 dual immersion, 2 "Boiler feed", 3 "Hot water only boiler"
    Sap2005ListFact HotWaterOnlyBoiler;
    Sap2005ListFact HotWaterOnlyBoilerFuel;
    bool DHWOnlyCommunityVisible = false;
    Sap2005ListFact DHWOnlyCommunityFuel;
    Sap2005ListFact DHWOnlyCommunityDistribution;
    bool TankInsulationVisible = false;
    QString TankInsulationThickness;
    int TankInsulationTypeItem = -1; // 0 "Factory", 1 "Jacket"
    bool TankVolumeVisible = false;
    QString TankVolume;
    bool ThermalStoreTypeVisible = false;
    int ThermalStoreTypeItem = -1; // 0 "Hot water only", 1 "Integrated"
    bool SolarVisible = false;
    QString SolarArea;
    int SolarDirectionItem = -1;
    int SolarPitchItem = -1;
    int SolarCollectorTypeItem = -1;
    int SolarOvershadingItem = -1;
    QString SolarStorage;
    QString SolarZeroLossEfficiency;
    QString SolarHeatLossCoefficient;

    // ---- Primary heating (page 4) ----
    int SmokeControlItem = -1; // 0 "Yes", 1 "No", 2 "Don't know"
    Sap2005ListFact PrimaryGroup;
    Sap2005ListFact PrimarySubGroup;
    Sap2005ListFact PrimarySystem;
    Sap2005ListFact PrimaryFuel;
    Sap2005ListFact PrimaryFuel2; // "Boiler 2/CHP fuel"
    Sap2005ListFact CHPFuel;
    Sap2005ListFact PrimaryControls;
    bool BoilerEfficiencyVisible = false;
    int BoilerEfficiencySourceItem = -1; // 0 database, 1 declared SEDBUK, 2 default
    bool UseDefaultVisible = true;
    QString DeclaredSEDBUK;
    bool HeatEmittersVisible = false;
    int HeatEmitterItem = -1;
    bool FlueVisible = false;
    int FlueItem = -1;
    bool DraughtVisible = false;
    int DraughtItem = -1; // 0 "Un-known", 1 "Natural", 2 "Fanned"
    bool CommunityHeatingVisible = false;
    Sap2005ListFact CommunityDistribution;
    QString CommunityBoiler1Efficiency;
    QString CommunityBoiler2Efficiency;
    QString Boiler1HeatFraction;

    // ---- Secondary heating (page 5) ----
    Sap2005ListFact SecondaryGroup;
    Sap2005ListFact SecondarySubGroup;
    Sap2005ListFact SecondarySystem;
    Sap2005ListFact SecondaryFuel;
    bool SecondaryUseDeclared = false;
    int SecondaryTestMethodItem = -1;

    // ---- Ventilation (page 6) ----
    int Q50SourceItem = -1; // 0 "Pressure Test", 1 "Calculated ", 2 "Assumed"
    QString DesignQ50;
    int VentilationTypeItem = -1;
    bool ConstructionVisible = false;
    int ConstructionTypeItem = -1;
    int LobbyTypeItem = -1;
    int FloorTypeItem = -1;
    QString NumberOfStoreys;

    // ---- Overheating (page 7) ----
    int BuildingRegionItem = -1;
    QString EffectiveAirChangeRate;
    int ThermalMassRow = -1;
    QString ThermalMassParameter;

    // ---- PV & Alt.Tech. (page 8) ----
    int TerrainTypeItem = -1;
    QString AltTechDescription;
    int AltTechFuelSavedItem = -1;
    int AltTechFuelUsedItem = -1;
    QString NumberOfTurbines;
    QString RotorDiameter;
    QString HubAboveRidge;

    bool operator==(const Sap2005CloseCheckFacts&) const = default;
};

// The radio indexes of the facts.
namespace Sap2005CloseFacts {
inline constexpr int PressureTest = 0;
inline constexpr int DatabaseBoiler = 0;
inline constexpr int DeclaredSEDBUK = 1;
inline constexpr int DefaultEfficiency = 2;
inline constexpr int KeepHotNone = 0;
inline constexpr int InstantaneousCombi = 0;
inline constexpr int BoilerFeed = 2;
inline constexpr int HotWaterOnlyBoiler = 3;
inline constexpr int NaturalDraught = 1;
inline constexpr int IntegratedThermalStore = 1;
inline constexpr int CombinationBoilerSource = 2;
inline constexpr int MicroChpSource = 7;
inline constexpr int DHWOnlyCommunitySource = 8;
} // namespace Sap2005CloseFacts

// The messages the dialog shows when it is about to close, in order, each with the page it
// shows and the control it focuses. For Cancel: the question whether to lose the entries (No
// keeps the dialog open). Otherwise the reminder of the smoke control area (which does not keep
// the dialog open) and every failing check as the dialog reports it: a chain of the ventilation,
// efficiency and water heating checks that ends at its first failure, the tariff and controls
// checks, the chain of the combination boiler, tank and dimension checks, then the checks of the
// other pages, most of them only while nothing has failed.
CloseCheckMessages CheckSap2005DialogClose(const Sap2005CloseCheckFacts& Facts);
