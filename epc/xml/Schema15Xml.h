#pragma once

#include "epc/xml/LodgementRequestFrame.h"
#include "epc/xml/SapReportXml.h"
#include "sapmodel/SapEnumerations.h"

#include <QString>

class TSAP_V99_Dwelling;

// The register host a schema 15 request of a dwelling in Country names in its namespace and
// schema location: Northern Ireland its own register; every other country the condition-report
// register, its test host for a test installation (InstallationFlavour 1 or 2) of the program's
// scheme (SchemeIndex 1); England and Wales then the England and Wales register in its place (its
// test host where the condition-report register's test host stood). The hosts are replaced as
// texts, ignoring case.
QString Schema15RequestHost(Countries Country, int InstallationFlavour, int SchemeIndex,
                            const LodgementRequestSettings& Settings);

// The EPC data of the schema 15 document of Dwelling for Register at lodgement XML version
// XmlVersion: the request's "SAP-EPC-Data", or the Scottish certificate's body, with its report
// header (completed yesterday, registered on Settings.Now) and the insurance details of the
// Scottish certificate.
SapReportFields Schema15FieldsOf(const TSAP_V99_Dwelling& Dwelling, LodgementRegister Register,
                                 int XmlVersion, const InsuranceDetailsFields& Insurance,
                                 const LodgementRequestSettings& Settings);

// The SAP data of Dwelling's schema 15 document for Register: the children of the "SAP-Property-
// Details" of its "SAP09-Data" (whose "Data-Type" and "Schema-Version" Schema15FieldsOf gives),
// every element behind the prefix Io carries: the dwelling, its heating, hot water and energy
// sources, its one building part of ConstructionYear with the opening types, ventilation, special
// features and cooling, in the schema 15 form (SapDetailsVariant, SapHeatingVariant). Thermal
// bridge code 3 and the ventilation's two errors are shown through the message seam and the
// writing goes on; writing the heating sets the dwelling's ObjectToUseForHotwater.
void WriteSchema15SapData(XmlWritingIo& Io, TSAP_V99_Dwelling& Dwelling, LodgementRegister Register,
                          int ConstructionYear);

// The schema 15 lodgement document of Dwelling, a SAP 2009/2012 dwelling of kind 0 (the lodgement
// command passes the one selected in the project tree), at lodgement XML version XmlVersion (12 to
// 15, setting "GlobalLandmarkXMLVersion"), for the installation flavour InstallationFlavour
// ("EPC_API_Selection") and the AccreditationSchemeIndex of the assessor's scheme, SchemeIndex.
// Its EPC data are filled afresh (FillEPCData) and copied into its StaticEPCRecord first. Scotland
// gets the certificate "Energy-Performance-Certificate", every element behind "SAP09:"; every
// other country the register request "ConditionReportCreateRequest_1" (Schema15RequestHost) with
// its identification (time stamped in universal time), configuration and the EPC data behind
// "SAP09:" in Northern Ireland and "SAP:" elsewhere. Every document declares and is UTF-8 and
// ends with CR LF. A dwelling without a SAP rating gets no document, and the result says why; so
// does a text that XML cannot carry.
LodgementXmlResult GenerateXML15(TSAP_V99_Dwelling& Dwelling, int XmlVersion,
                                 int InstallationFlavour, int SchemeIndex,
                                 const InsuranceDetailsFields& Insurance);
