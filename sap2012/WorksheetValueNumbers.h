#pragma once

#include "sapmodel/tables/SapVersionSet.h"

// The numbers of the worksheet value store (sap2012/WorksheetValueStore.h), one name each. A
// number never changes meaning with the SAP version; numbers without a name here are not used
// and exist only because the arrays are contiguous. Code names the value, never the bare number.

// Real values (A_R).
namespace RealValue {
inline constexpr int CooledFraction = 0;                // fraction of the floor area, 0-1
inline constexpr int PV2PeakPower = 1;                  // kWp
inline constexpr int PV2AnnualSolarRadiation = 2;       // kWh/m2/year, worksheet
inline constexpr int PV2OvershadingFactor = 3;          // worksheet, from IntValue::PV2Overshading
inline constexpr int MainSystem1Fraction = 4;           // of the main space heating
inline constexpr int HydroElectricGeneration = 5;       // kWh/year
inline constexpr int CoolingEER = 6;                    // user-defined (BoolValue::UserDefinedEER)
inline constexpr int StoreHeatExchangerArea = 7;        // m2
inline constexpr int FGHRSPVPeakPower = 8;              // kWp
inline constexpr int PaybackInstalledCost = 9;          // pounds
inline constexpr int PaybackFeedInTariff = 10;          // p/kWh
inline constexpr int PaybackElectricityPrice = 11;      // p/kWh
inline constexpr int PaybackExportTariff = 12;          // p/kWh
inline constexpr int PaybackPercentUsedInDwelling = 13; // %
inline constexpr int PaybackAssessmentYears = 14;       // years; 0 reads as 25
inline constexpr int PaybackRPI = 15;                   // %
inline constexpr int PaybackEnergyInflation = 16;       // %
inline constexpr int PaybackPanelDegradation30Years = 17;  // %
inline constexpr int PVSystemLossPercent = 19;             // %
inline constexpr int PaybackLoanInterest = 20;             // %
inline constexpr int PaybackSavedElectricityCO2 = 21;      // kg CO2/kWh
inline constexpr int PaybackSoldBackElectricityCO2 = 22;   // kg CO2/kWh
inline constexpr int SolarSecondOrderLossCoefficient = 24; // W/m2K2
inline constexpr int FourthStoreyFloorArea = 25;           // m2; a non-full clone keeps its own
inline constexpr int FourthStoreyHeight = 26;              // m
inline constexpr int PaybackPercentExported = 27;          // %
inline constexpr int RdSapInsulatedDoorU = 28;             // W/m2K
inline constexpr int RdSapWindowU = 29;                    // W/m2K
inline constexpr int RdSapWindowGValue = 30;
inline constexpr int WWHRSDedicatedStorageVolume = 31;        // litres
inline constexpr int XMLCooledArea = 32;                      // m2
inline constexpr int PV3PeakPower = 33;                       // kWp
inline constexpr int PV3AnnualSolarRadiation = 34;            // kWh/m2/year, worksheet
inline constexpr int PV3OvershadingFactor = 35;               // worksheet
inline constexpr int CommunityDistributionLossFactor = 36;    // main scheme, calculated
inline constexpr int DHWOnlyDistributionLossFactor = 37;      // DHW-only scheme, calculated
inline constexpr int XMLAppendixQEmissionsCreated = 38;       // kg CO2/year
inline constexpr int XMLAppendixQEmissionsSaved = 39;         // kg CO2/year
inline constexpr int CommunitySpecialFuelEmissionFactor = 41; // completes SAP 2012 heat sources
inline constexpr int CommunitySpecialFuelPrimaryFactor = 43;  // completes SAP 2012 heat sources
} // namespace RealValue

// Integer values (A_I).
namespace IntValue {
inline constexpr int PassiveStackVentilators = 0;
inline constexpr int SecondaryHeatingChimneys = 1;
inline constexpr int SecondaryHeatingOpenFlues = 2;
inline constexpr int OtherChimneys = 3;
inline constexpr int OtherOpenFlues = 4;
inline constexpr int MainBoilerSEDBUKEdition = 5;   // 0 none, 1 SEDBUK 2005, 2 SEDBUK 2009
inline constexpr int SecondarySEDBUKEdition = 7;    // nothing writes it
inline constexpr int CoolingEnergyLabelClass = 8;   // 0 undefined, 1-7 A-G, 8 ND
inline constexpr int CoolingSystemType = 9;         // 1 split, 2 packaged
inline constexpr int CoolingCompressorControl = 10; // 1 on/off, 2 modulating
inline constexpr int PV2Pitch = 11;                 // 1-5
inline constexpr int PV2Direction = 12;             // 1-5
inline constexpr int PV2Overshading = 13;           // 0-3
inline constexpr int WWHRSRoomsWithBathOrShower = 14;
inline constexpr int WWHRSSystem1ShowersWithBath = 15;
inline constexpr int WWHRSSystem1ShowersWithoutBath = 16;
inline constexpr int WWHRSSystem2ShowersWithoutBath = 17;
inline constexpr int WWHRSSystem2ShowersWithBath = 18;
inline constexpr int DHWOnlyChargingMethod = 19; // 1 flat rate, 2 linked to use
inline constexpr int FGHRSPVPitch = 20;
inline constexpr int FGHRSPVDirection = 21;
inline constexpr int FGHRSPVOvershading = 22;
inline constexpr int FixedLightingOutlets = 23;
inline constexpr int LowEnergyLightingOutlets = 24;
inline constexpr int CSHLevel = 27; // -1 before calculation
inline constexpr int PaybackInterestMonthly = 28;
inline constexpr int XMLTransactionType = 29;
inline constexpr int XMLReportType = 30;
inline constexpr int XMLPropertyType = 31;
inline constexpr int XMLBuiltForm = 32;
inline constexpr int RdSapMultipleGlazedPercent = 33;
inline constexpr int XMLExtensionsCount = 34;
inline constexpr int RdSapHabitableRooms = 36;
inline constexpr int RdSapHeatedHabitableRooms = 37;
inline constexpr int XMLLowEnergyLightingPercent = 38;
inline constexpr int RdSapMeasurementType = 39; // 1 internal, 2 external
inline constexpr int RdSapMechanicalVentilation = 40;
inline constexpr int RdSapOpenFireplaces = 41;
inline constexpr int RdSapConservatoryType = 42;
inline constexpr int SAPVersion = 43; // SAPVersions::SAP2009, SAP2009Revised or SAP2012
inline constexpr int XMLSecondaryFuelType = 44;
inline constexpr int XMLWaterHeatingFuel = 45;
inline constexpr int XMLSecondaryHeatingType = 46;
inline constexpr int XMLWaterHeatingCode = 47;
inline constexpr int XMLImmersionHeatingType = 48;
inline constexpr int XMLCylinderInsulationType = 49;
inline constexpr int RdSapDoors = 50;
inline constexpr int RdSapInsulatedDoors = 51;
inline constexpr int RdSapWindowsDataSource = 52;
inline constexpr int FourthOrHigherPartyFloorStorey = 53;
inline constexpr int PrimaryPipeworkInsulation = 54;
inline constexpr int XMLOvershading = 55;
inline constexpr int XMLSecondaryHeatingCategory = 56;
inline constexpr int XMLSecondaryHeatingDataSource = 57;
inline constexpr int XMLSecondaryHeatingCode = 58;
inline constexpr int XMLSecondaryHeatingFlueType = 59;
inline constexpr int XMLStoreHeatLossSource = 60;
inline constexpr int XMLGasOrOilBoilerType = 61;
inline constexpr int XMLSolidFuelBoilerType = 62;
inline constexpr int XMLBoilerFuelFeed = 63;
inline constexpr int ShowerTypes = 64; // 1 non-electric, 2 electric, 3 both, 4 bath only
inline constexpr int WWHRSBathsAndShowers = 65;
inline constexpr int WWHRSBathsAndShowersRouted = 66;
inline constexpr int PV1MeterConnection = 67; // 2 connected, 1 not connected, 0 never set
inline constexpr int PV2MeterConnection = 68;
inline constexpr int XMLWaterFuelType = 69;
inline constexpr int PV3Pitch = 70;
inline constexpr int PV3Direction = 71;
inline constexpr int PV3Overshading = 72;
inline constexpr int PV3MeterConnection = 73;
inline constexpr int FGHRSPVMeterConnection = 74;
inline constexpr int DwellingsBelow = 75;
inline constexpr int DwellingsAbove = 76;
} // namespace IntValue

// String values (A_S). The product record lines are the lines as read from the product
// characteristics database, without their table header.
namespace StringValue {
inline constexpr int ElectricityTariff = 1; // fuel name, or "Default"
inline constexpr int JunctionList = 2;      // thermal-bridge junctions (ThermalBridgeJunctions.h)
inline constexpr int BoilerLine = 3;        // TBoiler2009
inline constexpr int WWHRS1Line = 4;
inline constexpr int WWHRS2Line = 5;
inline constexpr int FGHRSLine = 6;
inline constexpr int CentralMEVLine = 7;
inline constexpr int DecentralMEVLine = 8;
inline constexpr int BoilerTableHeader = 9; // "$104,208" or "$105,210"
inline constexpr int AppendixQRows = 10;
inline constexpr int HeatNetworkSources = 11;
inline constexpr int DHWOnlyHeatNetworkSources = 12;
inline constexpr int HeatPumpLine = 13;
inline constexpr int CSHReductionText = 14;
inline constexpr int CSHLevelText = 15;
inline constexpr int XMLAddenda = 16; // the SAP XML addenda numbers, each followed by "|"
inline constexpr int RdSapMultipleGlazingType = 17;
inline constexpr int RdSapGlazedArea = 18;
inline constexpr int EmitterFlowTemperature = 19; // "0" to "4" or "NA"
inline constexpr int XMLMainHeatingCode = 20;
inline constexpr int TTZCLine = 21;
inline constexpr int DatabaseStorageHeaters = 22; // entries "count|product index"
inline constexpr int CompensatorLine = 23;
inline constexpr int DHWOnlyHeatNetworkLine = 24;
inline constexpr int HeatNetworkLine = 25;
inline constexpr int CommunitySpecialFuelName = 27; // completes SAP 2012 heat sources
inline constexpr int MVHRDuctLine = 28;
} // namespace StringValue

// Boolean values (A_B).
namespace BoolValue {
inline constexpr int LowWaterUse = 0; // at most 125 litres/person/day
inline constexpr int ModulatingBoiler = 1;
inline constexpr int UserDefinedThermalMass = 2;
inline constexpr int TwoMainHeatingSystems = 3;
inline constexpr int EnhancedLoadCompensator = 4;
inline constexpr int UnderfloorWithRadiators = 5;
inline constexpr int WWHRSPresent = 6;
inline constexpr int FGHRSPresent = 7;
inline constexpr int ApprovedVentilationInstallation = 8;
inline constexpr int NightVentilation = 9;
inline constexpr int UserDefinedEER = 10;
inline constexpr int VesselWithinMicroCHP = 11;
inline constexpr int NotPressureTested = 12;
inline constexpr int UnusedClearedByReader = 13;
inline constexpr int BothMainSystemsHeatWholeHouse = 14;
inline constexpr int HotWaterFromSecondMainSystem = 15;
inline constexpr int MechVentPartOfExhaustAirHeatPump = 16;
inline constexpr int FirstFloorPartyFloor = 17;
inline constexpr int SecondFloorPartyFloor = 18;
inline constexpr int ThirdFloorPartyFloor = 19;
inline constexpr int HotWaterFromSecondaryHeating = 20;
inline constexpr int GroundFloorPartyFloor = 21;
inline constexpr int PaybackCalculation = 22;
inline constexpr int RdSapCalculation = 23;
inline constexpr int RdSapSellerCommission = 24;
inline constexpr int RdSapSolarWaterHeating = 25;
inline constexpr int HigherPartyFloor = 26; // storey in IntValue::FourthOrHigherPartyFloorStorey
inline constexpr int Pump2013OrLater = 27;
inline constexpr int RdSapHasCylinder = 28;
inline constexpr int JunctionsInListForm = 29; // true from construction
inline constexpr int MCSInstalledHeatPump = 30;
inline constexpr int SecondSystemUsesSystem1Pump = 31;
inline constexpr int ImportedForEPCManualYValue = 32;
inline constexpr int PlateHeatExchanger = 33;
inline constexpr int JunctionsFromHtbCalculator = 34;
inline constexpr int MVHRDuctFromDatabase = 35;
inline constexpr int ImportedForEPCNotAccredited = 36;
} // namespace BoolValue

// The values of IntValue::MainBoilerSEDBUKEdition.
namespace SEDBUKEditions {
inline constexpr int None = 0;
inline constexpr int SEDBUK2005 = 1;
inline constexpr int SEDBUK2009 = 2;
} // namespace SEDBUKEditions
