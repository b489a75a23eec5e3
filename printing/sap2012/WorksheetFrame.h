#pragma once

#include "core/print/PrintDevice.h"
#include "printing/sapreport/SapReportTypes.h"

#include <QString>
#include <array>
#include <span>

class TSAP_V99_Dwelling;

// What every section of a SAP 2009/2012 worksheet shares: the worksheet of the current kind
// (SAPWorksheetKind) is that of the selected dwelling's sub-dwelling of the kind; each page of a
// worksheet starts with the worksheet's title; a section ends with a blank line and fits when
// the print line is still above the page's bottom limit, or when it was first on its page (it
// then stays there however long it is). The rows stand in the worksheet columns the dispatcher
// sets: the label at column 0, the text column at 1, the values c1 to c3 at columns 2 to 4 (a
// number right-aligned 0.5 inch right of its column), the box "(n)" 0.75 inch right of c3.
//
// A section routine reads:
//     TSAP_V99_Dwelling* dwelling = BeginWorksheetSection();
//     if (dwelling == nullptr)
//         return SectionResult::Complete;
//     PrintWorksheetHeading(...);  rows ...
//     return EndWorksheetSection();

// Steps 1 to 3 of every section: the base font and left alignment, the worksheet dwelling of
// the current kind, and the worksheet title when the section is first on its page. Without that
// dwelling (the look-up has shown its message) nothing is drawn: the section is then complete.
TSAP_V99_Dwelling* BeginWorksheetSection();
// Sections 1 and 3 begin a page: false when the section is neither first on its page nor drawn
// for the section preview, and is to move to the next page before drawing anything.
bool WorksheetSectionMayBegin();
// The title of the current kind's worksheet as a heading, then a blank line.
void PrintWorksheetTitle();
// One blank line and the standard result: complete when the print line is above the page's
// bottom limit or the section was first on its page (or is drawn for the section preview),
// else the page is full.
SectionResult EndWorksheetSection();
// The end of sections whose lists run on over pages (3 and 6): complete only while the print
// line is above the page's bottom limit, first on the page or not.
SectionResult EndContinuedWorksheetSection();

// ---- The a-form and the b-form ----
// Sections 9 to 13 print their b-form for a dwelling heated by a community heating scheme.
bool UsesCommunityHeatingForm(const TSAP_V99_Dwelling& Dwelling);
// The section number with the letter of its form: "9a." or "9b.".
QString FormSectionNumber(int Number, bool CommunityForm);
// Of two box numbers joined by "|" ("266|377"), the second in the b-form, else the first.
QString FormBox(const QString& Pair, bool CommunityForm);
// A box number as printed, 100 higher in the b-form (233 becomes 333).
QString FormBoxNumber(int Number, bool CommunityForm);

// ---- Box values ----
// The value of a worksheet box by its label ("38", "6a"), found through the box slot table;
// 0 for a label of no box.
double WorksheetBoxValue(const TSAP_V99_Dwelling& Dwelling, const QString& BoxLabel);
// That value with the decimals ("%0.2f" by default).
QString WorksheetBoxText(const TSAP_V99_Dwelling& Dwelling, const QString& BoxLabel,
                         int Decimals = 2);

// The value a worksheet of the dwelling's version prints for a box in a section ("9a"), read where
// the program keeps it (sap2012/worksheet/PrintedBoxValues.h, shared with the comparison against
// printed worksheets); the rows of a hot-water-only scheme beside a space heating scheme
// (SeparateWaterScheme) read that scheme's. 0 for a box the dwelling keeps no value of.
double PrintedBoxValue(const TSAP_V99_Dwelling& Dwelling, const QString& BoxLabel,
                       const QString& Section, bool SeparateWaterScheme = false);

// ---- Row kinds ----
// A plain row: the label, the text column, the values c1 to c3 and the box; nothing when the
// label, text and values are all empty.
struct WorksheetRowText {
    QString Label;
    QString Text;
    QString C1;
    QString C2;
    QString C3;
    QString Box;
};
void PrintPlainRow(const WorksheetRowText& Row);
// The rows of a table, in order.
void PrintPlainRows(std::span<const WorksheetRowText> Rows);
// A row of the values of a box in c3, labelled, with the box as its reference.
void PrintBoxRow(const TSAP_V99_Dwelling& Dwelling, const QString& Label, const QString& BoxLabel,
                 int Decimals = 2);
// A bold column-head row: the texts in c1 to c3.
void PrintColumnHeadRow(const QString& C1, const QString& C2, const QString& C3);
// A line with only a label.
void PrintLabelLine(const QString& Label);
// A row in bold (totals and results).
void PrintBoldResultRow(const WorksheetRowText& Row);
// A sub-heading ("Space heating") in its own font style at column 0.
void PrintSubHeading(const QString& Label, FontStyles Style);

// ---- Monthly rows ----
// The months a monthly row shows values for; "-" stands in the others.
enum class MonthRange {
    All,          // January to December
    OctoberToMay, // the heating season
    JuneToAugust, // the cooling season
};
// A monthly row: the label on a line of its own when there is one, then the twelve cells and the
// box after them.
void PrintMonthlyRow(const QString& Label, const std::array<double, 12>& Values,
                     const QString& Box = QString(), MonthRange Range = MonthRange::All);
