#pragma once

#include "core/seams/CloseCheckMessage.h"
#include "sap2005/dialog/Sap2005CloseChecks.h"
#include "sapmodel/SapEnumerations.h"

#include <QString>

// The close checks of the SAP 9.70 worksheet dialog as a function of what its controls hold. The
// dialog fills Sap970CloseCheckFacts from its controls in one routine and shows what
// CheckSap970DialogClose returns through the close check walker.

// A drop-down list as the checks see it: text, item (-1 none) and whether it is shown.
using Sap970ListFact = Sap2005ListFact;

// Every control fact the checks read. Radio choices are the index of the chosen button of their
// group, -1 when none is chosen; texts are the fields' texts, read as numbers by the checks.
struct Sap970CloseCheckFacts {
    // ---- The dwelling ----
    Countries Country = Countries::id_England;
    // The index of the dwelling's database boiler record (-1: none chosen yet).
    int BoilerIndex = -1;

    // ---- Dimensions (page 0) ----
    QString LivingArea;
    QString DwellingVolume; // the total volume shown

    // ---- Water heating (page 3) ----
    Sap970ListFact HotWaterSource; // items as the list offers them, from 0
    QString SolarPanelArea;
    bool CloseCoupledVisible = false;
    int CloseCoupledItem = -1; // 0 "Yes", 1 "No"
    bool CombiTypeVisible = false;
    int CombiTypeItem = -1; // 0 "Instantaneous", 1 primary store, 2 secondary store
    bool TankHeaterVisible = false;
    int TankHeaterItem = -1; // 0 single, 1 dual immersion, 2 "Boiler feed"
    bool TankInsulationVisible = false;
    QString InsulationThickness;
    int InsulationTypeItem = -1; // 0 "Foam", 1 "Jacket"
    bool TankVolumeVisible = false;
    QString TankVolume;
    bool ThermalStoreTypeVisible = false;
    int ThermalStoreTypeItem = -1; // 0 "Hot water only", 1 "Integrated"

    // ---- Primary heating (page 4) ----
    bool EnglandPrimaryVisible = true;
    Sap970ListFact PrimaryGroup;
    Sap970ListFact PrimarySubGroup;
    Sap970ListFact PrimarySystem;
    Sap970ListFact PrimaryFuel;
    Sap970ListFact ChpFuel;
    Sap970ListFact PrimaryControls;
    bool SouthernIrelandPrimaryVisible = false;
    int SouthernIrelandSystemItem = -1;
    int SouthernIrelandControlsItem = -1;
    bool CommunityHeatingVisible = false;
    int DistributionSystemItem = -1;
    bool BoilerEfficiencyVisible = false;
    int EfficiencySourceItem = -1; // 0 default, 1 manufacturer's declared, 2 database
    bool UseDefaultVisible = false;
    QString DeclaredSedbuk;
    int KeepHotItem = -1; // 0 "None", 1 "Timed", 2 "Un-timed"

    // ---- Secondary heating (page 5) ----
    Sap970ListFact SecondaryGroup;
    Sap970ListFact SecondarySubGroup;
    Sap970ListFact SecondarySystem;
    Sap970ListFact SecondaryFuel;

    // ---- Ventilation (page 6) ----
    int PressureTestItem = -1; // 0 "Yes", 1 "No"
    QString PressureTestResult;
    int VentilationTypeItem = -1;
    bool ConstructionVisible = false;
    int ConstructionTypeItem = -1;
    int LobbyTypeItem = -1;
    int FloorTypeItem = -1;
    QString Storeys;
};

// Named items of the facts.
namespace Sap970CloseFacts {
inline constexpr int StorageTankSource = 0;
inline constexpr int PointOfUseSource = 1;
inline constexpr int CombinationBoilerSource = 2;
inline constexpr int CommunitySource = 3;
inline constexpr int BoilerFeed = 2;
inline constexpr int InstantaneousCombi = 0;
inline constexpr int IntegratedThermalStore = 1;
inline constexpr int DefaultEfficiency = 0;
inline constexpr int DeclaredEfficiency = 1;
inline constexpr int DatabaseEfficiency = 2;
inline constexpr int NoKeepHot = 0;
} // namespace Sap970CloseFacts

// The water heating's clash with the space heating that the checks report (0 none): 1 community
// heating with a source other than a storage tank, point-of-use heaters or the scheme; 2
// community heating with a storage tank fed by a boiler; 3 a boiler feed from a system that
// supplies no hot water; 4 a combination boiler source under a system whose name lacks "ombi".
// Each later rule overwrites the code of an earlier one.
int Sap970WaterHeatingClash(const Sap970CloseCheckFacts& Facts);

// The checks in their order: the message of the first that fails (shown in an information box on
// its page, with the focus on the control it names), or none when the dialog may close. A keep-hot
// function with an instantaneous combination boiler as the source lets the dialog close at once,
// without the checks that follow it.
CloseCheckMessages CheckSap970DialogClose(const Sap970CloseCheckFacts& Facts);
