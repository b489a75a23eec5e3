#pragma once

#include <QString>

class TSAP_V99_Dwelling;

// The SAP XML import: a lodgement or SAP XML file of versions 9.90, 9.91 and 9.92 (the schema 15
// request with its "Content" data node and the schema 17 SAP-Report) read into a SAP 2009/2012
// dwelling that the caller has created and added to the project.
//
// The file is read whole within the XML reader's size cap and parsed by the bounded reader
// (epc/xml/XmlElementTree.h). The data node's namespace is "DCLG-SAP", "DCLG-HIP" or
// "DCLG-SAP09", whichever holds its SAP-Version; a document without a data node (the
// SAP-Report) is read with any namespace. Then, in order: the version, the report header, the
// energy assessment's addenda, the SAP data element and its data type, the property details with
// the flat details, the tariff and the special features, the heating and hot water, cooling, the
// opening types and the building parts, ventilation, the energy source; then what is derived
// from them: the special features' fuels, the dwelling type, the heating names of both main
// systems, the hot water settings and the micro-CHP and range cooker names.
//
// All or nothing: the file is read into a dwelling of the import's own and copied into Dwelling
// only when the whole file has been read. A version other than 9.90, 9.91 and 9.92 gives
// "<version> not supported. Only V9.90 && V9.91 Supported" and reads nothing. Any other failure
// (the file cannot be read, the document is refused, a required element is missing, a strict
// number or a date does not convert, a duplicate building part or storey) gives
// "Error, Exception : " and why. In both cases Dwelling keeps what it had. The messages of the
// reading that do not stop it (an opening whose type is not in the file, the related party
// disclosures that could not be loaded, a product index the loaded database lacks) go through
// the message seam.
//
// Returns the message for the caller to show; empty when there is nothing to say.
QString ImportSAPXMLFile(const QString& FileName, TSAP_V99_Dwelling& Dwelling);
