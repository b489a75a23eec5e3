#pragma once

#include "epc/xml/XmlFieldIo.h"

class TSAP_V99_Dwelling;

// The groups of the HQM registration document's "PropertyDetails" that describe the fabric, the
// ventilation and the services, each writing its element and children through the HQM profile.
// They only read the dwelling.

// "BuildingParts": one building part, built in ConstructionYear, with its openings, roofs (left
// out without roofs), floor dimensions, thermal bridges and walls (also when empty).
void WriteHqmBuildingParts(XmlWritingIo& Io, const TSAP_V99_Dwelling& Dwelling,
                           int ConstructionYear);
// "OpeningTypes": one opening type per opening, in the order of the openings.
void WriteHqmOpeningTypes(XmlWritingIo& Io, const TSAP_V99_Dwelling& Dwelling);
// "Ventilation". Outside Scotland an as-built document whose pressure test is as designed shows
// "Error in ventilation - Project is "as-built" but pressure test is "as designed"."; a database
// ventilation unit without an index number shows "Error - Mechanical-Vent-System-Index-Number".
void WriteHqmVentilation(XmlWritingIo& Io, const TSAP_V99_Dwelling& Dwelling);
// "Heating": the water heating, secondary heating, hot-water store, community heating, the one or
// two main heating systems, declared values, solar water heating and waste-water heat recovery.
void WriteHqmHeating(XmlWritingIo& Io, const TSAP_V99_Dwelling& Dwelling);
// "EnergySource": photovoltaic arrays, wind turbines, lighting, tariff and hydro-electric
// generation.
void WriteHqmEnergySource(XmlWritingIo& Io, const TSAP_V99_Dwelling& Dwelling);
