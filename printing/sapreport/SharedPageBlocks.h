#pragma once

#include "printing/sapreport/SapReportTypes.h"

#include <QString>
#include <array>

class TSAP_V99_Dwelling;

// The blocks the SAP report pages share, drawn on the print canvas at the current print line
// (gPrint.GlobalPrintY) in the worksheet columns (gPrint.GlobalWorksheetColumns, column 0
// first).

// The three-letter month names, January first.
const std::array<QString, 12>& MonthNames();
// Days of each month, January first, February always 28 (the SAP worksheet's month lengths).
const std::array<int, 12>& DaysInMonth();

// Moves Column to StartColumn plus the width of Text followed by "XXX" when that is further
// right; otherwise leaves it.
void WidenColumnForText(double& Column, const QString& Text, double StartColumn);

// The client, contact and project texts of a project information block.
struct ProjectHeaderTexts {
    std::array<QString, 6> Client;
    std::array<QString, 6> Project;
    QString Date;
    QString Reference;
    QString Tel;
    QString Fax;
    QString Email;
};

// The client block (the non-empty client lines at column 1, "Client" at column 0 on the first,
// then "Tel:", "Fax:" and "Email:" rows of the non-empty contacts) and, from the same line, the
// project block: "Project" and its non-empty lines at columns 2 and 3 (column 2 widened past the
// client texts, column 3 past "Project"), or at columns 0 and 1 when there is no client row.
// Leaves the print line one line below the longer of the two blocks.
void PrintClientAndProjectLines(const ProjectHeaderTexts& Texts);

// The "Project Information" block at the top of a report page: building type, plot number,
// reference, date, client and project lines of the selected building (page kinds id_SAP and
// id_CalvixSAPV98) or psi-value calculation (id_PsiValue). With ShowRating on a dwelling page
// it ends with three 13-point lines holding, for a SAP 9.70 dwelling, its rating in a box ("HER
// Rating = %s" in the Republic of Ireland, else "SAP Rating = %s"); the bold 13-point font
// stays. Leaves column 2 at column 0 + 3.5 inches and columns 3 to 5 one inch apart after it,
// the print line below the block. Shows no message.
void DrawProjectHeader(bool ShowRating, KivoProducts PageKind);

// The draft marks of a previewed certificate page: "DRAFT" in light grey, bold 80 points,
// turned 45 degrees about the page centre, and "PREVIEW - NOT FOR ISSUE" in black Arial 9 points
// centred between the margins 10 mm and 286 mm from the top. Leaves the font colour black and
// the alignment left.
void DrawDraftWatermark();

// A worksheet row in bold: Label at column 0, Text at column 1, the values at columns 2, 3 and
// 4 (a number right-aligned 0.5 inch right of its column, as is a one-character Value4), the
// reference as "(Ref)" in the base font at column 4 + 0.75 inch; one line down and, while the
// spreadsheet mirror is on, cells A, F, G, H, I and J of one sheet row. With all five texts
// empty nothing is printed, the line stays and the font stays bold.
void PrintWorksheetBoldRow(const QString& Label, const QString& Text, const QString& Value2,
                           const QString& Value3, const QString& Value4, bool Unused,
                           const QString& Ref);

// A row of twelve framed 13 mm month cells from column 0: the month names, or the days of the
// months with DayCounts. 1 mm down first; 1 mm down after unless NoGap; then one line.
void PrintMonthsRow(bool NoGap, bool DayCounts);
// A row of twelve framed month cells with the values of months FirstMonth to LastMonth (a range
// from a later to an earlier month wraps over the year end; equal months show all twelve), "-"
// in the others; a value of 2000 or more in size with one decimal, else two. "(Ref)" at column
// 4 + 0.75 inch on the cell line; 1 mm and one line down.
void PrintMonthlyValuesRow(std::array<double, 12> Values, const QString& Ref, int FirstMonth,
                           int LastMonth);
// Whether month m (1-12) is shown for the range FirstMonth to LastMonth.
bool MonthShown(int Month, int FirstMonth, int LastMonth);

// The sub-dwelling of the selected SAP 2009/2012 dwelling whose worksheet is being drawn
// (SAPWorksheetKind; 0 the dwelling itself).
TSAP_V99_Dwelling* CurrentWorksheetDwelling();

// One page of the multiple-dwelling summary of the selected group: the TER, DER and floor area
// of its dwellings from the page's first (MultiDwellingPageStarts), and on the last page
// (PrintPageCount) the totals and averages, the TFEE and DFEE ones when the group holds a SAP
// 2012 dwelling. In the dry run NextIndex receives the first dwelling of the next page. True
// when the last dwelling has been placed; with no group selected only the headers are drawn.
bool DrawMultiDwellingSummary(int& NextIndex, int Page);
