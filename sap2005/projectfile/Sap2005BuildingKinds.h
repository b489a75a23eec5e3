#pragma once

// Registers this library's kinds of building with the project file (BuildingKindRegistry.h): the
// SAP 9.70 dwelling (kind 0) and the SAP 2005 dwelling (kind 2), each created as an actual
// dwelling and read and written by its section; the SAP 9.70 dwelling is also made from an old
// single-dwelling SAP file.
void RegisterSap2005BuildingKinds();
