#pragma once

#include "sap2012/TSAP_V99_Dwelling.h"

#include <QString>
#include <memory>

// SAP 2009/2012 dwellings of the tests of their project-file section.

// The shared semi-detached house at the version with every array of its value store filled
// (44 reals, 77 integers, 29 strings, 37 Booleans, three rows of 13), the "¬" and "|" lists, a
// product record line in each of string values 3 to 9, 13, 21, 23, 24, 25 and 28, a second main
// heating system (Boolean value 3) whose sub-dwelling has a store of its own, and its values as
// reading leaves them.
std::unique_ptr<TSAP_V99_Dwelling> FullStoreHouse(int Version);

// Fills every array of the store up to those lengths, each value telling its number and Seed.
void FillValueStore(TSAP_V99_Dwelling& Dwelling, int Seed);
