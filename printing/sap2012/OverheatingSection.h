#pragma once

#include "printing/sapreport/SapReportTypes.h"

#include <QString>

// Section 65 of the SAP 2009/2012 report, the summer overheating assessment of the dwelling of
// the current worksheet kind (its energy-rating sub-dwelling): the heading, the facts the
// calculation used, the summer heat-loss rows, the overhang, solar shading and July solar gain
// tables of its windows and rooflights (each opening once per table over the pages,
// SAPOverheatingPart1RowKeys and SAPOverheatingPart2RowKeys), the "Total" row, and the June to
// August table ending in the likelihood of high internal temperature. The heading, facts, heat
// loss and "Total" rows are drawn on every page the section is drawn on; the June to August
// table needs twelve free lines after "Total", and without them the page is full and the next
// page carries it. A section that would go on to the next page and is not the first on its page
// begins the next page instead, so each of its rows is printed once. Complete while the print
// line is above the page's bottom limit and the June to August table is placed.
SectionResult DrawOverheatingSection(SAPPageContext& Context);

// The heading's data-type text and the texts of the dwelling facts' value tables; a value
// outside its table gives the empty text.
QString OverheatingLocationText(int LocationInCountry);
QString OverheatingOrientationText(int Orientation);
QString OverheatingOvershadingText(int Overshading);
