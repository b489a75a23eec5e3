#pragma once

#include "printing/sapreport/SapReportTypes.h"

// Section 62 of the SAP 2005 report, the summer overheating assessment of the dwelling of the
// current worksheet kind: the heading block with the summer heat-loss figures, the solar shading
// table and the summer solar gains table of its windows and glazed doors (each opening once per
// table over the pages, SAPOverheatingPart1RowKeys and SAPOverheatingPart2RowKeys), and the
// closing block with the threshold temperature and the likelihood of high internal temperature.
// The closing block needs twelve free lines after the tables: without them the page is full and
// the block is printed, once, at the top of the next page (in the section preview it always
// follows the tables). Columns 1 and 2 stand 2 and 0.25 inch further right while it draws.
// Complete while the print line is above the page's bottom limit and the closing block is
// placed.
SectionResult DrawV98Overheating(SAPPageContext& Context);
