#pragma once

#include "epc/xml/XmlFieldIo.h"

class TSAP_V98_Dwelling;

// "SAP05-Data", the SAP 2005 dwelling's input data in a schema 14 document: its property
// details, heating and hot water (with the community heating of SAP 2005), energy sources, the
// one building part with its openings, exposed roofs, floors, thermal bridges and exposed walls,
// the opening types and the ventilation. Sap writes behind the prefix "SAP:"; XmlVersion is the
// lodgement XML version (its "Schema-Version" "LIG-14.0" or "LIG-15.0"); ConstructionYear is the
// building part's (this year). Fuels are written with their SAP 2005 lodgement codes.
void WriteSap05Data(XmlWritingIo& Sap, const TSAP_V98_Dwelling& Dwelling, int XmlVersion,
                    int ConstructionYear);
