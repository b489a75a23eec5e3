#pragma once

#include "printing/sapreport/SapReportTypes.h"

// The SAP 2005 report's list pages that run over as many pages as they need: the compliance
// checklist (section 58) and the input data (section 59). Each begins a page (page full when it
// is not first on its page, except in the section preview). The dry run places the checklist
// sections (by their position in CheckListSectionKeysV98, from 1) and the input rows (by index,
// from 0) on pages in SAPCheckListRowKeys and SAPInputDataRowKeys; each page draws the groups
// placed on it; the section preview draws them all. Complete while the print line is above the
// page's bottom limit (or the section preview), else the page is full and the list goes on.

// The regulation compliance checklist of the dwelling of the current worksheet kind: every
// checklist section, or only the key features when "key featurers only" is ticked. The first
// section carries the project information (and the company page header above the report's
// first page). A Northern Irish dwelling's closing notes always begin a page of their own.
SectionResult DrawV98ComplianceCheckList(SAPPageContext& Context);
// The input data of the dwelling of the current worksheet kind, from the top margin of later
// pages: the project information with the rating space (the company page header above the
// report's first page, except for the input-data PDF of a lodgement), for a dwelling in Scotland
// the summary of compliance with standard 6.1, the headings and the input rows (a blank row half
// a line; the fourth text word-wrapped up to the right margin).
SectionResult DrawV98InputData(SAPPageContext& Context);
// Section 63: draws nothing; complete while the print line is above the page's bottom limit (a
// line that does not compare counts as above) or the section is the first on its page.
SectionResult V98PageHasRoom(SAPPageContext& Context);
