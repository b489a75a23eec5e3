#pragma once

#include "epc/xml/SapDataGroups.h"
#include "epc/xml/SapDataVariants.h"
#include "epc/xml/SapReportGroups.h"
#include "sapmodel/SapEnumerations.h"

class TSAP_V99_Dwelling;

// "SAP-Energy-Source", "SAP-Ventilation", "SAP-Special-Features" and "SAP-Cooling" of the
// SAP-Report (schema 17) and of the schema 15 document (the rows of SapDetailsVariant), and the
// photovoltaic array that both the energy sources and the flue-gas heat recovery of the heating
// write.

// One array: Direction and Pitch in the dwelling's numbering (SolarTankDirections,
// SolarPannelPitchs), Connection 2 when the array is connected to the dwelling's meter, else 1,
// Overshading 0 heavy to 3 very little, PeakPower in kWp. The pitch and the connection are
// written as Written says.
struct PvArrayElements {
    bool Pitch = true;
    bool Connection = true;
};
SapPvArrayFields SapPvArrayOf(int Direction, int Pitch, int Connection, int Overshading,
                              double PeakPower, PvArrayElements Written);

// The elements of an array Dwelling's documents for Register in Schema write: the pitch but in
// Northern Ireland's SAP 2009 SAP-Reports, the connection only in the SAP-Report's others.
PvArrayElements PvArrayElementsOf(const TSAP_V99_Dwelling& Dwelling, LodgementRegister Register,
                                  LodgementSchema Schema);

// The children of "SAP-Energy-Source": up to three arrays (two in schema 15; none written when
// the first two have no power), the wind turbines, the lighting, the electricity tariff and the
// hydro-electric generation.
void WriteSapEnergySource(XmlWritingIo& Io, const TSAP_V99_Dwelling& Dwelling,
                          LodgementRegister Register,
                          LodgementSchema Schema = LodgementSchema::SapReport);

// "Ventilation-Type" by the dwelling's ventilation, its extract fans and its passive vents.
int VentilationTypeCode(BuildingVentilationsV98 Type, int Fans, int PassiveVents);
// "Pressure-Test" of the dwelling's air permeability: 4 without testing or calculated, 2 as
// designed, 5 not tested itself, 1 tested, 3 assumed.
int PressureTestCode(const TSAP_V99_Dwelling& Dwelling);

// "Pressure-Test", then "Air-Permeability" unless calculated or not tested, and the elements of
// a calculated air permeability (floor and wall type, draught lobby and stripping). Outside
// Scotland an as-built document of an as-designed test shows the message "Error in ventilation -
// Project is "as-built" but pressure test is "as designed"." first.
void WriteSapAirTightness(XmlWritingIo& Io, const TSAP_V99_Dwelling& Dwelling,
                          LodgementRegister Register);
// "Mechanical-Vent-System-Index-Number" of the dwelling's database unit (decentralised or
// central), then, when it has none (0 or less), the message "Error -
// Mechanical-Vent-System-Index-Number".
void WriteMechanicalVentSystemIndex(XmlWritingIo& Io, const TSAP_V99_Dwelling& Dwelling);
// "Mechanical-Vent-Duct-Type" by the dwelling's duct type: 0 gives 1, 3 gives 3 where rigid ducts
// are written (not in schema 15), any other 2.
int MechanicalVentDuctTypeCode(int DuctType, bool RigidDucts = true);
// The decentralised extract fans of the dwelling.
SapDecentralisedFanFields DecentralisedFansOf(const TSAP_V99_Dwelling& Dwelling);

// The children of "SAP-Ventilation". Outside Scotland an as-built document (data type other than
// 1) of a dwelling whose pressure test is as designed shows the message "Error in ventilation -
// Project is "as-built" but pressure test is "as designed"."; a database ventilation unit without
// an index number shows "Error - Mechanical-Vent-System-Index-Number" (the message seam). The
// writing goes on after either.
void WriteSapVentilation(XmlWritingIo& Io, const TSAP_V99_Dwelling& Dwelling,
                         LodgementRegister Register,
                         LodgementSchema Schema = LodgementSchema::SapReport);

// Whether Dwelling has special features: a technology of its own (a description not blank) or
// Appendix Q rows.
bool HasSapSpecialFeatures(const TSAP_V99_Dwelling& Dwelling);

// The children of "SAP-Special-Features": the dwelling's own technology first, then one feature
// per Appendix Q row, an emissions feature for a row with local emissions saved or created
// (schema 15: every feature's energies flat, no emissions features).
void WriteSapSpecialFeatures(XmlWritingIo& Io, const TSAP_V99_Dwelling& Dwelling,
                             LodgementSchema Schema = LodgementSchema::SapReport);

// The children of "SAP-Cooling": the cooled area, the data source, type, energy efficiency ratio
// or class letter, and control.
void WriteSapCooling(XmlWritingIo& Io, const TSAP_V99_Dwelling& Dwelling);
