#pragma once

#include "sapmodel/SapEnumerations.h"
#include "sapmodel/tables/HeatingSystemRecord.h"

#include <QString>

class TBoiler;
class TBoiler2005;
class TFGHR;

// Hot-water storage losses of the SAP worksheets: the cylinder volume and loss factors, the
// temperature factor of the store loss (Table 2b) and the additional losses of combination
// boilers. The inputs are filled from the dwelling being calculated (a notional sub-dwelling
// when the run is one), never from the dwelling selected in the project tree. Divisions by a
// variable go through Over.

// (120 / V)^(1/3) for a cylinder of V litres; 0 when V is not above 0.
double CylinderVolumeFactor(double V);

// The cylinder, its insulation and what heats it.
struct CylinderInsulationInputs {
    Jackets InsulationType = Jackets::id_UndefinedJacket;
    CombiBoilerTypes CombiBoilerType = CombiBoilerTypes::id_UndefinedCombiBoilerType;
    ThermalStoreTypes ThermalStoreType = ThermalStoreTypes::id_UndefinedThermalStoreType;
    // The main fuel as the run resolved it: its SAP 9.70 code as named (CylinderLossFactor) and
    // its identity with an on-peak tariff read as off-peak (CylinderLossFactorV98).
    int MainFuelCodeV97 = 0;
    V98FuelIDs MainFuel = V98FuelIDs::id_UnidentifiedV98FuelID;
    bool InAiringCupboard = false;
    bool OffPeakImmersion = false;
    HotWaterSources HotWaterSource = HotWaterSources::id_UndefinedHotWaterSource;
    double Thickness = 0; // insulation, mm
};

// SAP 9.70 cylinder loss factor: 0.0945 for no insulation; otherwise the loose jacket value
// (1.26 / t from 25 mm, else 0.0945 - 0.00176 t) or the factory foam value (0.394 / t from 10
// mm, else 0.0945 - 0.0055 t), both 1.5 times with an off-peak immersion on the 10-hour tariff.
// Storage combis, thermal stores and CPSUs take a multiple of the foam value; -1 for an
// insulation type that is neither.
double CylinderLossFactor(const CylinderInsulationInputs& Cylinder);

// SAP 9.70 Southern Ireland cylinder loss: the table value by the floor area band of A (above
// 100, 75 to 100, 50 to under 75, under 50 m2) at the largest tabulated thickness of the
// insulation type not above t; 0 below the smallest thickness and for another type.
double CylinderLossSouthernIreland(Jackets InsulationType, double A, double t);

// SAP 2005 and 2009/2012 cylinder loss factor (kWh/litre/day): 0.022 for a CPSU whose main fuel
// (on-peak read as off-peak) is priced as electricity; else 0.005 + 0.55 / (t + 4) for factory
// foam, 0.005 + 1.76 / (t + 12.8) for a loose jacket, -1 for another type. The combi type,
// thermal store type, airing cupboard and off-peak flags are not read.
double CylinderLossFactorV98(const CylinderInsulationInputs& Cylinder);

// What the SAP 2005 temperature factor reads of the dwelling.
struct StorageTemperatureInputsV98 {
    HotWaterSources HotWaterSource = HotWaterSources::id_UndefinedHotWaterSource;
    double TankVolumeRealToUseInCalculation = 0; // V, litres
    bool zCylinderStat = false;
    bool SeperateTimerForDHW = false;
    HotWaterHeatings TankHeater = HotWaterHeatings::id_UndefinedHotWaterHeating;
    bool ThermalStoreOrCPSUHasSeperateTimerForHeatingStore = false;
    bool ThermalStoreOrCPSUInAiringCupboard = false;
    double CPSUOpTemp = 0; // degrees C
    CombiBoilerTypes CombiBoilerType = CombiBoilerTypes::id_UndefinedCombiBoilerType;
};

// What the SAP 2009/2012 temperature factor reads in addition.
struct StorageTemperatureInputsV99 : StorageTemperatureInputsV98 {
    bool FlueGasHeatRecovery = false; // worksheet boolean 7: the dwelling has an FGHRS
    bool PlateHeatExchanger = false;  // worksheet boolean 33: in community heating
    // The dwelling's flue gas heat recovery record (HeatStore, HeatStoreTotalVolume); nullptr
    // when it has none.
    const TFGHR* FGHR = nullptr;
};

// SAP 2005 temperature factor of the store loss: from a declared loss (DeclaredLoss) or from
// the table loss factor, by the hot-water source, the cylinder's thermostat and timing, the
// thermal store or CPSU (the main system's FuelGroup tells a gas CPSU from an electric one, whose
// factor follows its operating temperature) and the storage combi's volume.
double TemperatureFactorV98(const StorageTemperatureInputsV98& Dwelling, bool DeclaredLoss,
                            const HeatingSystemRecord& MainSystem);

// SAP 2009/2012 temperature factor: as SAP 2005 with the micro-CHP or database heat-pump store,
// the FGHRS heat store, the storage combi figures from version 992 and, from version 992, 1.0
// for community hot water through a plate heat exchanger.
double TemperatureFactorV99(const StorageTemperatureInputsV99& Dwelling, bool DeclaredLoss,
                            const HeatingSystemRecord& MainSystem, int SapVersion);

// What the combination boiler losses read of the dwelling. Boiler is the dwelling's product
// database boiler, nullptr when it has none.
struct CombiLossInputsV97 {
    SourceOfBoilerEffs SourceOfBoilerEff = SourceOfBoilerEffs::id_UndefinedSourceOfBoilerEffs;
    const TBoiler* Boiler = nullptr;
};
struct CombiLossInputsV98 {
    SourceOfBoilerEffs SourceOfBoilerEff = SourceOfBoilerEffs::id_UndefinedSourceOfBoilerEffs;
    const TBoiler2005* Boiler = nullptr;
    double TankVolumeRealToUseInCalculation = 0; // litres
    SEDBUKKeepHots SEDBUKKeepHot = SEDBUKKeepHots::id_KeepHotUndefined;
};

// SAP 9.70 keep-hot loss of a database gas or LPG combination boiler storing under 70 litres,
// 0 for any other: without keep-hot 0.8 when IncludeWithoutKeepHot, else 0; with keep-hot 0.8
// when it is timed, else 0.032 x its power. ElectricKeepHot is set when the record's keep-hot
// code is 2 or 3 and left as it was otherwise.
double CombiKeepHotLossV97(const CombiLossInputsV97& Dwelling, bool& ElectricKeepHot,
                           bool IncludeWithoutKeepHot);

struct CombiLossV98Result {
    double Loss = 0;                 // additional combi loss, kWh a year, not negative
    double ElectPartOfCombiLoss = 0; // 8.76 x the keep-hot power of a database boiler
};

// SAP 2005 additional loss of a combination boiler with daily hot-water use Vd (litres): for a
// database gas or LPG boiler by its store volume and keep-hot facility, for any other efficiency
// source by the dwelling's volume and SEDBUKKeepHot. ElectricKeepHot is set as by
// CombiKeepHotLossV97 for a database boiler storing under 15 litres.
CombiLossV98Result CombiLossV98(const CombiLossInputsV98& Dwelling, bool& ElectricKeepHot,
                                double Vd);
