#pragma once

#include "printing/sapreport/ReportRunner.h"

#include <QString>

// The certificate pages of the dwelling selected in the project tree alone, as a PDF file: the
// report is run with only "Energy Performance Certificate" of the sections to print ticked (the
// choice the user made is put back afterwards, also when the run fails). The file is written
// whole or not at all: a run that fails leaves an existing file as it was and makes none. Fails
// with its reason when no SAP 2005 or SAP 2009/2012 dwelling is selected or its country has no
// certificate.
ReportRunResult PrintEPCToPDF(const QString& FileName);

// The input-data section of the selected dwelling alone as a PDF file, in the same way, with the
// report state's PrintForXMLLandmarkSubmission set while it is made.
ReportRunResult PrintInputDataToPDF(const QString& FileName);

// Puts the printer of the two PDFs that lodgement documents embed into gEpc.PdfPrinter
// (epc/xml/LodgementPdfs.h). It prints only the dwelling selected in the project tree and
// refuses any other.
void RegisterLodgementPdfPrinter();
