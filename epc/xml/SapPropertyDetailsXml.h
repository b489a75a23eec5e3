#pragma once

#include "epc/xml/SapDataGroups.h"
#include "epc/xml/SapDataVariants.h"
#include "epc/xml/SapReportGroups.h"

#include <vector>

class TSAP_V99_Dwelling;

// "SAP-Property-Details" of the SAP-Report (schema 17): its frame elements in document order and
// the building fabric of its one building part (openings, roofs, floor dimensions, thermal
// bridges, walls) with the opening types. Northern Ireland's document ("SAP09-Data") and a SAP
// 2009 dwelling's take the dwelling type from the StaticEPCRecord, a SAP 2012 dwelling's from the
// dwelling itself. The groups of heating (epc/xml/SapHeatingXml.h), energy sources, ventilation,
// special features and cooling (epc/xml/SapEnergySourceXml.h) stand in their places in the frame
// (special features only when the dwelling has any, cooling only with fixed air conditioning).

// Schema 15's "SAP-Property-Details" is the same frame with the schema 15 rows of
// SapDetailsVariant and SapHeatingVariant (LodgementSchema::Schema15).
// The openings of Dwelling for Register in element order: with RooflightPitch, a roof light under
// 70 degrees with its pitch (horizontal, 9, without one), except in Northern Ireland's SAP 2009
// documents (schema 15 writes neither).
std::vector<SapOpeningFields> SapOpeningsOf(const TSAP_V99_Dwelling& Dwelling,
                                            LodgementRegister Register, bool RooflightPitch = true);
// The opening types of Dwelling, one per opening in the same order; the U-value of every data
// source with UValueForEverySource (else as schema 15 writes them).
std::vector<SapOpeningTypeFields> SapOpeningTypesOf(const TSAP_V99_Dwelling& Dwelling,
                                                    bool UValueForEverySource = true);
// The roofs and the walls of Dwelling in element order.
std::vector<SapRoofFields> SapRoofsOf(const TSAP_V99_Dwelling& Dwelling);
std::vector<SapWallFields> SapWallsOf(const TSAP_V99_Dwelling& Dwelling);

// The floor dimensions of Dwelling: its ground and basement floors, then its storey rows, which
// carry the exposed floors over each storey (those of storey 0 or below with the first row).
// Schema 15 writes a storey row for every exposed floor too, and each storey row's floor area
// holds the exposed floors it carries: the element's own area and the running heat-loss area, an
// exposed floor's own area counted once.
std::vector<SapFloorDimensionFields>
SapFloorDimensionsOf(const TSAP_V99_Dwelling& Dwelling,
                     LodgementSchema Schema = LodgementSchema::SapReport);

// The thermal bridges of Dwelling for Register: the code by what the dwelling says of its
// junctions and y-value, the y-value of code 4, the junctions of code 5 with a code and a length
// (Northern Ireland's SAP 2009 documents name a junction by its lodgement type code, the others
// by its junction code).
SapThermalBridgesFields SapThermalBridgesOf(const TSAP_V99_Dwelling& Dwelling,
                                            LodgementRegister Register,
                                            LodgementSchema Schema = LodgementSchema::SapReport);

// Writes the children of "SAP-Property-Details" of Dwelling for Register; the building part was
// built in ConstructionYear. Thermal-bridge code 3 shows the plain message "Thermal-Bridge-Code"
// (the message seam) and the writing goes on. Writing the heating sets the dwelling's
// ObjectToUseForHotwater (WriteSapHeating).
void WriteSapPropertyDetails(XmlWritingIo& Io, TSAP_V99_Dwelling& Dwelling,
                             LodgementRegister Register, int ConstructionYear,
                             LodgementSchema Schema = LodgementSchema::SapReport);
