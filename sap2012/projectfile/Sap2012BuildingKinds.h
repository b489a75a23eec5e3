#pragma once

// Registers this library's kind of building with the project file (BuildingKindRegistry.h): the
// SAP 2009/2012 dwelling (kind 4), created as an actual dwelling, read and written by its section
// and listed in the project summary XML with its Code for Sustainable Homes results; it is also
// made from a building-model file (ImportBuildingModelFile).
void RegisterSap2012BuildingKinds();
