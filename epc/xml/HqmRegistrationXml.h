#pragma once

#include "epc/xml/SapReportXml.h"

#include <QString>

class TSAP_V99_Dwelling;

// The Home Quality Mark registration document of a SAP 2012 dwelling: the assessment frame of the
// scheme (section 2, category 2.02, issue 2.02.01, criterion 01-03) around the dwelling's SAP
// input data, in the CamelCase vocabulary of the SAP-Report (epc/xml/XmlTextWriter.h,
// kHqmProfile).

// What the document reads of the program's settings and state, read once at the writer's entry:
// the root's namespace and the year in which the document is written (the clock seam), which is
// the building part's construction year.
struct HqmSettings {
    QString Namespace;
    int Year = 0;

    static HqmSettings FromProgramState();
};

// The registration document of Dwelling (the main window passes the SAP 2009/2012 dwelling
// selected in the project tree, recalculated). The dwelling is only read. A dwelling without a
// SAP rating gets no document, and the result says why; so do an actual dwelling without its EPC
// sub-dwellings and a text that XML cannot carry. The energy use is read as the SAP-Report reads
// it: a SAP 2012 dwelling's from the EPC sub-dwellings of its last run.
// The ventilation's two messages go through the message seam and the writing goes on.
LodgementXmlResult GenerateHQMXML(const TSAP_V99_Dwelling& Dwelling);
LodgementXmlResult GenerateHQMXML(const TSAP_V99_Dwelling& Dwelling, const HqmSettings& Settings);
