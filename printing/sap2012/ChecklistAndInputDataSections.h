#pragma once

#include "printing/sapreport/SapReportTypes.h"

// The SAP 2009/2012 report's list sections that run over as many pages as they need: the
// regulations compliance checklist (section 61) and the input data (section 62). Each begins a
// page (page full when it is not first on its page, except in the section preview). The dry run
// places the checklist groups (by their position in CheckListSectionKeysV99, from 1) and the
// input rows (by index, from 0) on pages in SAPCheckListRowKeys and SAPInputDataRowKeys; each
// page draws the groups placed on it; the section preview draws them all. Complete while the
// print line is above the page's bottom limit (or the section preview), else the page is full
// and the list goes on.

// The checklist of the dwelling of the current worksheet kind, group by group, or only the key
// features when "key featurers only" is ticked. The first group carries the project information
// (and the company page header above the report's first page). The first group placed on a page
// stays there however tall it is, so a group longer than a page never holds the report up. A
// SAP 9.92 dwelling whose data are not valid for a new-build check (a user-entered y-value of an
// imported dwelling, or, in Scotland, details not accredited) prints that as a heading instead.
SectionResult DrawPartLChecklistSection(SAPPageContext& Context);

// The input data of the dwelling of the current worksheet kind, from the top margin of later
// pages: the project information with the rating space (the company page header above the
// report's first page, except for the input-data PDF of a lodgement), for a dwelling in Scotland
// the summary of compliance with standard 6.1, the headings and the input rows (a blank row half
// a line; the fourth text word-wrapped up to the right margin).
SectionResult DrawInputDataSection(SAPPageContext& Context);

// The section numbers that print nothing: draws nothing, changes nothing, complete.
SectionResult DrawEmptySection(SAPPageContext& Context);
