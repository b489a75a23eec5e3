#pragma once

#include "sap2005/TSAP_V98_Dwelling.h"
#include "sap2005/sap970/TDwelling.h"

#include <QString>
#include <memory>

// Dwellings of the tests of the dwelling sections of the project file, with every part of their
// sections in use and their values already as reading leaves them.

// The shared two-storey house with seven storeys, an opening with a gap of its own, the
// secondary heater's declared efficiency, sixteen junctions, database boiler and ventilation
// records and a y-value.
std::unique_ptr<TSAP_V98_Dwelling> RichHouse();

// Boiler and manufacturer lines of the SAP 9.70 database, written by hand: the boiler of index
// 101 updated as given, its manufacturer 7 with the telephone number given.
QString Sap970BoilerLine(const char* updated = "2003/01/01");
QString Sap970MakerLine(const char* phone = "01234 567890");

// A SAP 9.70 dwelling "Cottage" with a wall holding a window and a solid door, a roof, the
// boiler records and values away from a new dwelling's.
std::unique_ptr<TDwelling> FilledSap970Dwelling();
