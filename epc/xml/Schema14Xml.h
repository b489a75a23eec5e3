#pragma once

#include "epc/content/EpcDataV98.h"
#include "epc/xml/LodgementRequestFrame.h"
#include "epc/xml/SapReportXml.h"

#include <QDateTime>
#include <QString>

class TSAP_V98_Dwelling;

// The assessor's name as the schema 14 report header carries it, from the settings
// ("AssessorPrefix", "AssessorFirstName", "AssessorLastName", "AssessorSuffix"); the caller reads
// them.
struct Schema14Assessor {
    QString Prefix;
    QString FirstName;
    QString LastName;
    QString Suffix;
};

// What a caller asks of a schema 14 document. The EPC request of a SAP 2005 dwelling embeds both
// printed PDFs and keeps the RRN; the XML export passes its options ("Include EPC PDF", "Include
// input data PDF", not "Include RRN") and names the schema location; the export of all to the
// spreadsheet as the export, always with the zero RRN.
struct Schema14Request {
    // The lodgement XML version (setting "GlobalLandmarkXMLVersion"): 14, or 15 for a Northern
    // Ireland document on the register's version 15.
    int XmlVersion = 14;
    // The installation flavour (setting "EPC_API_Selection"): 0 live, 1 development, 2 training.
    int InstallationFlavour = 0;
    bool IncludeEPCPdf = true;
    bool IncludeInputDataPdf = true;
    // The dwelling's RRN becomes "0000-0000-0000-0000-0000" and stays so.
    bool DummyRRN = false;
    // The root names SchemaLocation (setting "SchemaLocation") when it is not empty.
    bool UseSchemaLocation = false;
    QString SchemaLocation;
    // AccreditationSchemeIndex of the assessor's scheme: 1 for the program's scheme.
    int SchemeIndex = 0;
    Schema14Assessor Assessor;

    // The request of each caller.
    static Schema14Request ForLodgement();
    static Schema14Request ForXmlExport(bool IncludeEPCPdf, bool IncludeInputDataPdf,
                                        bool IncludeRRN);
    static Schema14Request ForSpreadsheetExport(bool IncludeEPCPdf, bool IncludeInputDataPdf);
};

// The schema 14 lodgement document (SAP 9.81 data, "SAP05-Data") of Dwelling, an actual SAP 2005
// dwelling (the main window passes the one selected in the project tree): its EPC data are
// filled afresh (FillEPCDataV98 with Recalc) and copied into its StaticEPCRecord, then written in
// a register request "ConditionReportCreateRequest_1" with the certificate PDF and the input-data
// PDF (LodgementPdfs.h: printed, or the blank one). No document, and the reason, for a dwelling
// without a SAP rating, for a PDF that cannot be made or read, and for a text that XML cannot
// carry. Every value is written trimmed and on one line.
LodgementXmlResult GenerateXML14(TSAP_V98_Dwelling& Dwelling, const Schema14Request& Request,
                                 const EpcRecalcV98& Recalc = RecalcForEPCV98);
