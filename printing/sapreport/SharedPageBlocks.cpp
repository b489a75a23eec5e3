/*
 * Draws the blocks that several report pages share: the project header, the draft marking, bold
 * and monthly table rows, and the summary list of a multiple dwelling. The blocks communicate
 * through gPrint, which holds the print line, line height and column positions in inches. A row
 * prints at the current line and then moves it down, so call order fixes the layout, and a changed
 * column affects whatever is printed next. Table rows are also copied to a spreadsheet row while
 * export is on. The dwelling list runs once to measure page breaks and again to draw them.
 */
#include "printing/sapreport/SharedPageBlocks.h"

#include "core/Common.h"
#include "core/CoreGlobals.h"
#include "core/print/PageFurniture.h"
#include "core/print/PrintCanvas.h"
#include "core/print/PrintState.h"
#include "core/print/WorksheetRows.h"
#include "core/seams/SpreadsheetSink.h"
#include "core/text/NumberFormat.h"
#include "printing/sapreport/SapReportState.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sap2005/sap970/TDwelling.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sapmodel/project/ProjectFinders.h"
#include "sapmodel/project/TMultipleDwelling.h"
#include "sapmodel/psi/TPsivalueCalculation.h"
#include "sapmodel/tables/SapNumericTables.h"
#include "sapmodel/tables/SapVersionSet.h"

#include <algorithm>

namespace {

// Returns a reference, so callers move a column by assigning to it. The change outlasts the call
// and applies to later rows until a column is set again.
double& column(int n) {
    return gPrint.GlobalWorksheetColumns[static_cast<std::size_t>(n)];
}

void setAlignment(TextAlignment alignment) {
    if (PrintDevice* canvas = gPrint.GlobalPrintCanvas)
        canvas->setTextAlignment(alignment);
}

// Without a canvas this answers Left, so a caller can save and restore the alignment without
// checking for one.
TextAlignment alignment() {
    const PrintDevice* canvas = gPrint.GlobalPrintCanvas;
    return canvas != nullptr ? canvas->textAlignment() : TextAlignment::Left;
}

void printAt(const QString& text, double x) {
    PrintTextAt(text, -1, false, x, gPrint.GlobalPrintY);
}

// A value at the column: a number right-aligned at the column + 0.5 inch, else from the column.
void printValue(const QString& text, double x, bool rightAligned) {
    // Right alignment makes x the right edge of the text, so numbers of different lengths line up
    // at their last digit. Alignment ends as Left whatever it was before.
    if (rightAligned) {
        setAlignment(TextAlignment::Right);
        printAt(text, x + 0.5);
        setAlignment(TextAlignment::Left);
    } else {
        printAt(text, x);
    }
}

void mirrorCell(QChar cell, const QString& text) {
    if (gPrint.GlobalExcelExportOn && gPrint.GlobalExcelApplication != nullptr)
        gPrint.GlobalExcelApplication->setCell(cell, gPrint.GlobalExcelRow, text);
}

// Advances whenever export is on, even if no spreadsheet is attached, whereas mirrorCell needs
// both. Call it once after all cells of a row, since mirrorCell writes to the current row.
void nextSheetRow() {
    if (gPrint.GlobalExcelExportOn)
        ++gPrint.GlobalExcelRow;
}

using HeaderTexts = ProjectHeaderTexts;

// The texts of the project header, from the building or the psi-value calculation.
HeaderTexts headerTexts(KivoProducts PageKind, const TBuilding* building) {
    // Both initialisers are positional, so their order must follow the members of
    // ProjectHeaderTexts. A missing building or calculation leaves the texts empty, and the header
    // then prints its labels without values.
    HeaderTexts texts;
    if (PageKind == KivoProducts::id_PsiValue) {
        if (const TPsivalueCalculation* psi = SelectedPsivalueCalculation()) {
            texts = {psi->PsiClient,     psi->PsiProjectStrs, psi->PsiProjectDate,
                     psi->PsiProjectRef, psi->PsiClientTel,   psi->PsiClientFax,
                     psi->PsiClientEmail};
        }
    } else if (building != nullptr) {
        texts = {building->BuildingClient,      building->BuildingProjectStrs,
                 building->BuildingProjectDate, building->BuildingProjectRef,
                 building->ClientTel,           building->ClientFax,
                 building->ClientEmail};
    }
    return texts;
}

bool isDwellingPage(KivoProducts PageKind) {
    return PageKind == KivoProducts::id_SAP || PageKind == KivoProducts::id_CalvixSAPV98;
}

// The rating line of a SAP 9.70 dwelling; empty for every other page.
QString ratingText(KivoProducts PageKind, const TBuilding* building) {
    // An id_CalvixSAPV98 page gets no rating text although it counts as a dwelling page;
    // drawRating still takes up its lines there.
    if (PageKind != KivoProducts::id_SAP)
        return {};
    TDwelling* dwelling = SelectedDwelling();
    if (dwelling == nullptr)
        return {};
    if (building != nullptr && building->Country == Countries::id_SoutherIreland)
        return QStringLiteral("HER Rating = %1").arg(dwelling->getCarbonIndexRatingAsStr());
    return QStringLiteral("SAP Rating = %1").arg(dwelling->getSAPratingAsStr());
}

void drawRating(KivoProducts PageKind, const TBuilding* building) {
    // The line height is measured again for the larger bold font, because both the spacing and the
    // frame below are built from it.
    const CanvasFont base = BasePrintFont();
    SetPrintFont(base.Name, FontStyle::Bold, 13);
    gPrint.GlobalLineHeight = TextHeightInches(QStringLiteral("Xy"));
    AdvanceLines(1);
    setAlignment(TextAlignment::Left);
    const QString text = ratingText(PageKind, building);
    if (!text.isEmpty()) {
        const double pageWidth = gPrint.GlobalPageWidthInches;
        printAt(text, (pageWidth - TextWidthInches(text)) / 2);
        // The frame is wider than the text by the padding "XXX " on both sides and is centred on
        // the page like the text. It begins half a line above the print line and is two lines
        // high. With a line height of 0.2 and the print line at 3.0, it spans 2.9 to 3.3, and the
        // closing advance of two lines puts the next text at 3.4, just below it.
        if (!gPrint.GlobalMeasureOnly) {
            const double W = TextWidthInches(QStringLiteral("XXX %1 XXX").arg(text));
            const double left = pageWidth / 2 - W / 2;
            const double right = left + W;
            const double top = gPrint.GlobalPrintY - gPrint.GlobalLineHeight / 2;
            const double bottom = top + 2 * gPrint.GlobalLineHeight;
            PrintLine(left, top, right, top);
            PrintLine(right, top, right, bottom);
            PrintLine(right, bottom, left, bottom);
            PrintLine(left, bottom, left, top);
        }
    }
    AdvanceLines(2);
}

QString fixed2(double value) {
    return FormatFixed(value, 2);
}

// The TER and DER of a member of the group, as the summary shows them.
void memberRates(TBuilding* member, const TMultipleDwelling& group, double& ter, double& der) {
    // Zeros are the answer for a null member or one that is not a TSAP_V98_Dwelling. From SAP 2009
    // on, or when the group is in Scotland, the DER comes from the dwelling itself. Otherwise it
    // comes from its ratings object, and stays 0 when there is none.
    ter = 0;
    der = 0;
    auto* dwelling = dynamic_cast<TSAP_V98_Dwelling*>(member);
    if (dwelling == nullptr)
        return;
    ter = dwelling->getTCER();
    if (IsSap2009OrLater(dwelling->getSAPVersion()) || group.Country == Countries::id_Scotland)
        der = dwelling->getDCER();
    else if (dwelling->RattingsSAP_V98_Dwelling)
        der = dwelling->RattingsSAP_V98_Dwelling->getDCER();
}

void drawSummaryTotals(TMultipleDwelling& group) {
    AdvanceLines(0.1);
    PrintLine(column(0), gPrint.GlobalPrintY, column(5), gPrint.GlobalPrintY);
    AdvanceLines(0.5);
    // An absolute position, not an offset from column 0, which brings the values closer to their
    // labels than in the table above. It is not put back, so the totals must be the last thing on
    // the page that uses the table's columns.
    column(3) = 3.0;
    auto row = [](const QString& label, const QString& value) {
        PrintWorksheetRow(label, QString(), QString(), value, QString(), QString(), false);
    };
    row(QStringLiteral("Total floor area"), fixed2(group.getTotalFloorArea()));
    AdvanceLines(0.5);
    row(QStringLiteral("Average TER"), fixed2(group.getAverageTER()));
    row(QStringLiteral("Average DER"), fixed2(group.getAverageDER()));
    row(QStringLiteral("Compliance"), group.getDERPassFail());
    if (group.getIncludes992Dwellings()) {
        AdvanceLines(0.5);
        row(QStringLiteral("Average TFEE"), fixed2(group.getAverageTFEE()));
        row(QStringLiteral("Average DFEE"), fixed2(group.getAverageDFEE()));
        row(QStringLiteral("Compliance"), group.getDFEEPassFail());
        AdvanceLines(0.5);
        PrintLine(column(0), gPrint.GlobalPrintY, column(5), gPrint.GlobalPrintY);
    }
}

// The cell text of a monthly value.
QString monthlyValueText(double value) {
    // Large values give up a decimal to fit the narrow cell: 1999.5 is shown with two decimals,
    // 2000 with one. The same limit applies below zero.
    return FormatFixed(value, value >= 2000 || value <= -2000 ? 1 : 2);
}

// Twelve framed cells of 13 mm by 5 mm from column 0 at the current line (1 mm down first).
template <typename CellText> double printMonthCells(CellText cellText) {
    // The print line is left at the top of the cells, not below them, so the caller must advance
    // it. That top is returned so that a reference can be printed level with the cells. Month m
    // goes to spreadsheet column QChar(64 + m), from A for January to L for December.
    gPrint.GlobalPrintY += MMToInches(1);
    const double top = gPrint.GlobalPrintY;
    const double bottom = top + MMToInches(5);
    const double width = MMToInches(13);
    double x = column(0);
    for (int m = 1; m <= 12; ++m) {
        const QString text = cellText(m);
        PrintTextBox(text, true, TextFormat(), true, x, top, width, bottom);
        mirrorCell(QChar(64 + m), text);
        x += width;
    }
    return top;
}

} // namespace

const std::array<QString, 12>& MonthNames() {
    static const std::array<QString, 12> names{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                               "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    return names;
}

// Index 0 is January, as in MonthNames, so month m is read at m - 1.
const std::array<int, 12>& DaysInMonth() {
    return DaysInMonthV99;
}

// Only ever moves the column right, so calling it for several texts leaves room for the widest.
// The added "XXX" is the gap to the next column.
void WidenColumnForText(double& Column, const QString& Text, double StartColumn) {
    const double right = StartColumn + TextWidthInches(Text + QStringLiteral("XXX"));
    if (right > Column)
        Column = right;
}

void PrintClientAndProjectLines(const ProjectHeaderTexts& texts) {
    const QString none;
    // The client block, then the project block beside it (or in its place when it is empty).
    const double blockTop = gPrint.GlobalPrintY;
    // Turned off by a client line or by a contact entry, since either one occupies the left block.
    // The "Client" label itself is printed only beside the first non-empty client line.
    bool clientEmpty = true;
    for (const QString& line : texts.Client) {
        if (line.isEmpty())
            continue;
        if (clientEmpty)
            printAt(QStringLiteral("Client"), column(0));
        clientEmpty = false;
        PrintWorksheetRow(none, line, none, none, none, none, false);
        WidenColumnForText(column(2), line, column(1));
    }
    const std::array<std::pair<QString, QString>, 3> contacts{{
        {QStringLiteral("Tel:"), texts.Tel},
        {QStringLiteral("Fax:"), texts.Fax},
        {QStringLiteral("Email:"), texts.Email},
    }};
    for (const auto& [label, text] : contacts) {
        if (text.isEmpty())
            continue;
        clientEmpty = false;
        PrintWorksheetRow(label, text, none, none, none, none, false);
    }
    // Runs for empty contacts too, so column 2 always ends up at least the "XXX" gap to the right
    // of column 1. It must follow the client lines and precede column 3, which is placed from the
    // final column 2.
    for (const auto& contact : contacts)
        WidenColumnForText(column(2), contact.second, column(1));
    const double clientBottom = gPrint.GlobalPrintY;
    // Back to the top of the block so that the project lines run beside the client lines.
    gPrint.GlobalPrintY = blockTop;

    column(3) = column(2) + TextWidthInches(QStringLiteral("ProjectXXX"));
    const double labelX = clientEmpty ? column(0) : column(2);
    const double lineX = clientEmpty ? column(1) : column(3);
    bool firstProjectLine = true;
    for (const QString& line : texts.Project) {
        if (line.isEmpty())
            continue;
        if (firstProjectLine)
            printAt(QStringLiteral("Project"), labelX);
        firstProjectLine = false;
        printAt(line, lineX);
        AdvanceLines(1);
    }
    // Continues below the longer block plus one blank line. With a line height of 0.2 and a start
    // at 2.0, four client rows of one line each end at 2.8 and two project lines at 2.4, so the
    // next text starts at 3.0.
    gPrint.GlobalPrintY = std::max(gPrint.GlobalPrintY, clientBottom) + gPrint.GlobalLineHeight;
}

void DrawProjectHeader(bool ShowRating, KivoProducts PageKind) {
    // Keeps messages quiet for the whole header, including the lookups of the selected building,
    // dwelling or calculation.
    const SuppressMessagesGuard quiet;
    const TextAlignment savedAlignment = alignment();
    setAlignment(TextAlignment::Left);
    SetBasePrintFont();
    gPrint.GlobalLineHeight = TextHeightInches(QStringLiteral("Xy"));

    gPrint.GlobalPrintX = LeftMarginInches(false);
    column(0) = gPrint.GlobalPrintX;
    column(1) = column(0) + TextWidthInches(QStringLiteral("ReferenceXXX"));
    // Columns 2 and 3 start at the left margin because WidenColumnForText can only move a column
    // right; an old position further right would otherwise survive.
    column(2) = column(0);
    column(3) = column(0);
    PrintWorksheetHeading(QStringLiteral("Project Information"));

    // Stays null for pages that are not dwelling pages, which skips the building type and plot
    // number. The remaining texts can still come from the psi-value calculation.
    const TBuilding* building = isDwellingPage(PageKind) ? SelectedBuilding() : nullptr;
    const HeaderTexts texts = headerTexts(PageKind, building);

    if (building != nullptr) {
        if (!building->HouseType.isEmpty()) {
            printAt(QStringLiteral("Building type"), column(0));
            printAt(building->HouseType, column(1));
            AdvanceLines(1.5);
        }
        if (!building->PlotNumber.isEmpty()) {
            printAt(QStringLiteral("Plot number"), column(0));
            PrintWrappedTextLeading(gPrint.GlobalPrintY, building->PlotNumber, true, column(1),
                                    gPrint.GlobalPageWidthInches - 0.75 - column(1), TextFormat());
        }
    }
    const QString none;
    PrintWorksheetRow(QStringLiteral("Reference"), texts.Reference, none, none, none, none, false);
    PrintWorksheetRow(QStringLiteral("Date"), texts.Date, none, none, none, none, false);

    PrintClientAndProjectLines(texts);

    if (ShowRating && isDwellingPage(PageKind))
        drawRating(PageKind, building);

    setAlignment(savedAlignment);
    // Replaces the columns fitted to the client texts with fixed ones, 3.5, 4.5, 5.5 and 6.5
    // inches from column 0, for the tables that follow. Column 1 keeps the width of
    // "ReferenceXXX".
    column(2) = column(0) + 3.5;
    column(3) = column(2) + 1;
    column(4) = column(3) + 1;
    column(5) = column(4) + 1;
}

void DrawDraftWatermark() {
    PrintDevice* canvas = gPrint.GlobalPrintCanvas;
    if (canvas == nullptr)
        return;
    // Changes the colour on a copy of the current font and sets that back, so name, size and style
    // are kept.
    auto setColour = [canvas](const QColor& colour) {
        CanvasFont font = canvas->font();
        font.Colour = colour;
        canvas->setFont(font);
    };
    canvas->setTransparentBackground(true);
    setColour(QColor(192, 192, 192));
    SetPrintFont(BasePrintFont().Name, FontStyle::Bold, 80);
    const double H = TextHeightInches(QStringLiteral("Xy"));
    canvas->setTextAlignment(TextAlignment::Centre);
    PrintRotatedText(450, QStringLiteral("DRAFT"), gPrint.GlobalPageWidthInches / 2 - H / 2,
                     gPrint.GlobalPageHeightInches / 2);

    // The grey must be replaced before the notices are printed. Centre alignment makes x their
    // middle, and the same x serves the top and bottom notice. On return the font is the plain 9
    // point Arial and the alignment is Left, whatever they were before.
    setColour(Qt::black);
    SetPrintFont(QStringLiteral("Arial"), FontStyles(), 9);
    canvas->setTextAlignment(TextAlignment::Centre);
    const double x =
        (gPrint.GlobalPageWidthInches - RightMarginInches(true) - LeftMarginInches(true)) / 2 +
        LeftMarginInches(false);
    gPrint.GlobalPrintX = x;
    const QString notice = QStringLiteral("PREVIEW - NOT FOR ISSUE");
    PrintTextAt(notice, -1, false, x, MMToInches(10) - PrinterOffsetXInches());
    PrintTextAt(notice, -1, false, x, MMToInches(286) - PrinterOffsetXInches());
    canvas->setTextAlignment(TextAlignment::Left);
}

void PrintWorksheetBoldRow(const QString& Label, const QString& Text, const QString& Value2,
                           const QString& Value3, const QString& Value4, bool Unused,
                           const QString& Ref) {
    (void)Unused;
    const CanvasFont base = BasePrintFont();
    SetPrintFont(base.Name, FontStyle::Bold, base.Size);
    if (Label.isEmpty() && Text.isEmpty() && Value2.isEmpty() && Value3.isEmpty() &&
        Value4.isEmpty())
        return;
    printAt(Label, column(0));
    printAt(Text, column(1));
    printValue(Value2, column(2), IsNumeric(Value2));
    printValue(Value3, column(3), IsNumeric(Value3));
    // A single character in the last value column is right-aligned as well, so that a lone sign or
    // letter lines up with the numbers above and below it.
    printValue(Value4, column(4), IsNumeric(Value4) || Value4.size() == 1);
    // The reference is printed in the base font, not in bold, so the font is switched back before
    // it.
    SetBasePrintFont();
    if (!Ref.isEmpty())
        printAt(u'(' + Ref + u')', column(4) + 0.75);
    AdvanceLines(1);
    if (gPrint.GlobalExcelExportOn) {
        mirrorCell(u'A', Label);
        mirrorCell(u'F', Text);
        mirrorCell(u'G', Value2);
        mirrorCell(u'H', Value3);
        mirrorCell(u'I', Value4);
        mirrorCell(u'J', Ref);
        nextSheetRow();
    }
}

// A first month that is not before the last wraps over the year end: 10 to 5 shows October to May
// and hides June to September. Equal months take the same branch and show all twelve.
bool MonthShown(int Month, int FirstMonth, int LastMonth) {
    if (FirstMonth < LastMonth)
        return FirstMonth <= Month && Month <= LastMonth;
    return Month >= FirstMonth || Month <= LastMonth;
}

// The advance is counted from the top of the cells. NoGap leaves out the extra millimetre so that
// the next row sits closer.
void PrintMonthsRow(bool NoGap, bool DayCounts) {
    printMonthCells([DayCounts](int m) {
        const auto index = static_cast<std::size_t>(m - 1);
        return DayCounts ? QString::number(DaysInMonth()[index]) : MonthNames()[index];
    });
    if (!NoGap)
        gPrint.GlobalPrintY += MMToInches(1);
    AdvanceLines(1);
    nextSheetRow();
}

// Hidden months print "-" instead of their value, on paper and in the spreadsheet alike. The
// reference stands at column 4 + 0.75, the same place as in PrintWorksheetBoldRow, but is not
// copied to the spreadsheet.
void PrintMonthlyValuesRow(std::array<double, 12> Values, const QString& Ref, int FirstMonth,
                           int LastMonth) {
    const double top = printMonthCells([&](int m) {
        return MonthShown(m, FirstMonth, LastMonth)
                   ? monthlyValueText(Values[static_cast<std::size_t>(m - 1)])
                   : QStringLiteral("-");
    });
    if (!Ref.isEmpty())
        PrintTextAt(u'(' + Ref + u')', -1, false, column(4) + 0.75, top);
    gPrint.GlobalPrintY += MMToInches(1);
    AdvanceLines(1);
    nextSheetRow();
}

// Depends on the worksheet kind in force, so the same call can give another dwelling once the
// dispatcher has moved on to a section with a different kind.
TSAP_V99_Dwelling* CurrentWorksheetDwelling() {
    return SelectedV99Dwelling(gSapReport.SAPWorksheetKind);
}

bool DrawMultiDwellingSummary(int& NextIndex, int Page) {
    setAlignment(TextAlignment::Left);
    SetBasePrintFont();
    gPrint.GlobalLineHeight = TextHeightInches(QStringLiteral("Xy"));
    // These positions stand only in the section preview. Otherwise DrawProjectHeader below sets
    // the columns again from the left margin.
    column(0) = 1.0;
    column(1) = column(0) + TextWidthInches(QStringLiteral("House type   "));
    column(2) = column(0) + 3.5;
    column(3) = column(2) + 1;
    column(4) = column(3) + 1.25;
    column(5) = column(4) + 1;

    TMultipleDwelling* group = nullptr;
    {
        const SuppressMessagesGuard quiet;
        group = SelectedMultipleDwelling();
    }
    const QStringList& starts = gSapReport.MultiDwellingPageStarts;
    // Page counts from 1, and entry Page - 1 holds the index of its first dwelling. When drawing,
    // the next entry ends the page, so the list needs one more entry than there are pages: a
    // missing one reads as 0, which makes last -1 and places no row. When measuring, the page may
    // run on to the last dwelling.
    const int first = starts.value(Page - 1).toInt();
    const int count = group != nullptr ? group->DwellingsCollection.count() : 0;
    const int last = gPrint.GlobalMeasureOnly ? count - 1 : starts.value(Page).toInt() - 1;

    const bool preview = gSapReport.SAPSectionPreview;
    if (gPrint.PrintHeader && !gPrint.GlobalMeasureOnly && !preview && Page == 1)
        PrintPageHeader();
    if (!preview)
        DrawProjectHeader(true, KivoProducts::id_CalvixSAPV98);

    column(0) += 0.5;
    const FontStyles bold = FontStyle::Bold;
    PrintWorksheetStyledRow(QStringLiteral("Dwelling"), QString(), QStringLiteral("TER"),
                            QStringLiteral("DER"), QStringLiteral("TFA (m²)"), QString(), bold,
                            bold, bold, bold, bold, bold);
    // NextIndex is left as the caller passed it when no group is selected.
    if (group == nullptr)
        return true;

    int i = first;
    bool full = false;
    // An empty group (or a page past its last dwelling) places no row.
    while (!full && i <= last && i < count) {
        TBuilding* member = group->DwellingsCollection.object(i);
        double ter = 0;
        double der = 0;
        memberRates(member, *group, ter, der);
        const auto* dwelling = dynamic_cast<const TSAP_V98_Dwelling*>(member);
        const double floorArea = dwelling != nullptr ? dwelling->TotalFloorArea : 0.0;
        AdvanceLines(0.1);
        PrintLine(column(0), gPrint.GlobalPrintY, column(5), gPrint.GlobalPrintY);
        AdvanceLines(0.1);
        PrintWorksheetRow6(member != nullptr ? member->BuildingDescription : QString(), QString(),
                           fixed2(ter), fixed2(der), fixed2(floorArea), QString(), QString(), false,
                           false);
        ++i;
        // Tested after the row is placed, keeping 6.5 lines free at the foot of the page. With a
        // limit of 10.5 and a line height of 0.2, the page is full once the print line passes 9.2.
        full = gPrint.GlobalPrintY > gPrint.GlobalPageBottomLimit - 6.5 * gPrint.GlobalLineHeight;
    }
    // The row that crossed the limit is handed to the next page. If dwelling 12 crosses while
    // measuring, NextIndex is 12; with that stored as the next start, the drawing pass stops at
    // dwelling 11 and dwelling 12 opens the new page.
    NextIndex = full ? i - 1 : i;
    if (Page == gSapReport.PrintPageCount)
        drawSummaryTotals(*group);
    return !full;
}
