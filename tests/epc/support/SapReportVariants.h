#pragma once

#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/community/HeatSourceRows.h"

// Variants of the shared SAP 2012 house for the SAP-Report documents: its renewables, solar water
// heating, cooling and special features. The lodgement tests and the benchmark of a whole
// document use them (so they need nothing of the test framework).

// Three photovoltaic arrays, each with its own direction, pitch, overshading and connection:
// 2.5 kWp south at 30 degrees, 1.25 kWp east or west at 45 degrees, 0.75 kWp north-east or
// north-west and vertical.
inline void AddThreePvArrays(TSAP_V99_Dwelling& d) {
    d.PhotovoltaicsPeakkW = 2.5;
    d.PVDirection = SolarTankDirections::id_SouthSolarTankDirection;
    d.PVPitch = SolarPannelPitchs::id_30SolarPannelPitch;
    d.PVOvershading = 3;
    d.SetAI(IntValue::PV1MeterConnection, 2);
    d.SetAR(RealValue::PV2PeakPower, 1.25);
    d.SetAI(IntValue::PV2Direction, 3);
    d.SetAI(IntValue::PV2Pitch, 3);
    d.SetAI(IntValue::PV2Overshading, 1);
    d.SetAI(IntValue::PV2MeterConnection, 1);
    d.SetAR(RealValue::PV3PeakPower, 0.75);
    d.SetAI(IntValue::PV3Direction, 4);
    d.SetAI(IntValue::PV3Pitch, 5);
    d.SetAI(IntValue::PV3Overshading, 0);
    d.SetAI(IntValue::PV3MeterConnection, 2);
}

// A flat-panel collector of 3.2 m2 with its declared efficiencies and a combined store.
inline void AddSolarWaterHeating(TSAP_V99_Dwelling& d) {
    d.SolarPannelArea = 3.2;
    d.SolarCollectorType = SolarCollectorTypes::id_FlatPannelSolarCollectorType;
    d.Solar_Panel_Collector_Data_Source = 2;
    d.SolarZeroLossEff = 0.8;
    d.SolarCollectorHeatLossCoef = 3.63;
    d.SetAR(RealValue::SolarSecondOrderLossCoefficient, 0.0125);
    d.SolarTankDirection = SolarTankDirections::id_SESWSolarTankDirection;
    d.SolarPannelPitch = SolarPannelPitchs::id_30SolarPannelPitch;
    d.SolarPannelsOvershading = 3;
    d.SolarPoweredPump = true;
    d.SeparateSolarCylinder = false;
    d.SolarTankVolume = 75;
    d.SetAI(IntValue::ShowerTypes, 1);
}

// The three arrays and a turbine of 1.75 m on a rural site.
inline void AddThreeArraysAndATurbine(TSAP_V99_Dwelling& d) {
    AddThreePvArrays(d);
    d.WindTurbines_NumberOfTurbines = 1;
    d.WindTurbines_m_TurbineRotorDiameter = 1.75;
    d.WindTurbines_m_TurbineAboveRidge = 2.5;
    d.WindTurbineTerrainType = 2;
}

// Fixed air conditioning of class C over a quarter of the floor, and three special features.
inline void AddCoolingAndFeatures(TSAP_V99_Dwelling& d) {
    d.DwellingHasFixedAirConditioning = true;
    d.SetAR(RealValue::CooledFraction, 0.25);
    d.SetAI(IntValue::CoolingEnergyLabelClass, 3);
    d.SetAI(IntValue::CoolingSystemType, 1);
    d.SetAI(IntValue::CoolingCompressorControl, 2);
    d.WindTurbineTerrainType = 1;
    // A technology of its own, one saving energy, one saving emissions.
    d.AltTechDescription = QStringLiteral("Heat recovery from grey water");
    d.AltTechEnergySaved = 350;
    d.AltTechFuelTypeSaved = V98FuelIDs::id_StandardTarriff_V98FuelID;
    d.AltTechEnergyUsed = 0;
    d.AppendixQCollection.add(QStringLiteral("Ventilation heat pump|120|30|15|30|0|0|0|0"));
    d.AppendixQCollection.add(QStringLiteral("Flue heat store|0|1|0|1|0.5|0|0|0"));
}

// A community heat-source row: heat-to-power ratio, efficiency (%), heat fraction, kind and fuel.
inline QString HeatSourceRow(double Ratio, double Efficiency, double Fraction, HeatSourceKinds Kind,
                             V98FuelIDs Fuel) {
    return QStringLiteral("%1|%2|%3|%4|%5|||")
        .arg(Ratio)
        .arg(Efficiency)
        .arg(Fraction)
        .arg(static_cast<int>(Kind))
        .arg(static_cast<int>(Fuel));
}

// The richest document of the house: every variant above at once.
inline void AddEveryReportVariant(TSAP_V99_Dwelling& d) {
    AddSolarWaterHeating(d);
    AddThreeArraysAndATurbine(d);
    AddCoolingAndFeatures(d);
}
