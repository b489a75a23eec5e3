#pragma once

#include "epc/xml/SapReportXml.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

class TSAP_V99_Dwelling;

// The files the XML and HQM exports write.

// The file name of a dwelling's export: its description without "\" and "/", a leading "TEST "
// (any case) cut, then a leading "0" cut, and ".XML" added ("TEST 0123" gives "123.XML").
QString XmlExportFileName(const QString& Description);

// Writes an export document to Path atomically: a Scottish document as it was written, any other
// reformatted. The error text, empty when the file was written.
QString WriteXmlExportFile(const QString& Path, const QByteArray& Document, bool AsWritten);

// Builds the export document of one dwelling (its worksheet run first).
using XmlExportBuilder = std::function<LodgementXmlResult(TSAP_V99_Dwelling&)>;

struct XmlExportRun {
    QStringList Written; // the files, in the order written
    QStringList Skipped; // "description: reason" of each dwelling that gave no document
    QString Error;       // what ended the export; empty when it went through
};

// Exports every SAP 2009/2012 dwelling of Buildings, in list order, into Folder: a dwelling whose
// orientations contradict each other ends the export with that refusal; one whose run found the
// heat pump's plant size ratio too large, or that gives no document, is skipped.
XmlExportRun ExportAllDwellingsXml(const BuildingList& Buildings, const QString& Folder,
                                   const XmlExportBuilder& Build);
