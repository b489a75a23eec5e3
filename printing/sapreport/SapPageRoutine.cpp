/*
 * Lays out and draws the SAP-side report pages. DrawSAPPage prepares the canvas and hands over to
 * one routine per report kind. A call for page -1 measures: sections run in order, one that
 * answers PageFull opens a new page, and the page starts are kept as text in gSapReport. A later
 * call for a real page looks up its own start and the next one in that list, so a whole SAP
 * dwelling report needs its dry run first. The section preview fills the list from fixed groups
 * instead and needs no dry run.
 */
#include "printing/sapreport/SapPageRoutine.h"

#include "core/CoreGlobals.h"
#include "core/files/FileOpener.h"
#include "core/print/PageFurniture.h"
#include "core/print/PrintCanvas.h"
#include "core/print/PrintState.h"
#include "core/seams/SpreadsheetSink.h"
#include "core/seams/UserInteraction.h"
#include "printing/sapreport/PageFooter.h"
#include "printing/sapreport/PsiValuePage.h"
#include "printing/sapreport/ReportHooks.h"
#include "printing/sapreport/SapReportState.h"
#include "printing/sapreport/SharedPageBlocks.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sapmodel/project/ProjectFinders.h"
#include "sapmodel/tables/SapVersionSet.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <algorithm>
#include <exception>

namespace {

// Debug lines are written only when debug logging is switched on for the category.
Q_LOGGING_CATEGORY(lcReportPages, "calvix.printing.pages", QtWarningMsg)

constexpr int LastSap970Section = 26;
// Ends the dry run for both section dispatchers, SAP 2009/2012 included; sections above 137 are
// drawn through preview groups 10 and 11.
constexpr int LastSap2005Section = 137;

// Sections also drawn on the page of the section before them when that page holds it alone.
constexpr std::array sap2012FollowOn{3, 6, 17, 23, 26, 37, 40, 43, 46, 57, 60, 73, 76};
constexpr std::array sap2005FollowOn{3, 6, 16, 22, 25, 35, 38, 41, 44, 54, 57};

// The section preview's groups 0 to 11 of the SAP 2005 and 2009/2012 report: the two start
// entries; groups 3 and 4 depend on the dwelling (sectionGroupStarts).
struct GroupRow {
    int Group;
    int First;
    // One past the last section of the group: the entries 1 and 15 stand for sections 1 to 14.
    int Next;
    int WorksheetKind; // -1: SAPWorksheetKind as it is
};
// Rows are found by their Group value, not by position, and section numbers need not rise with the
// group: group 6 covers sections 97 to 106, while group 7 goes back to 82 to 94.
constexpr std::array<GroupRow, 10> fixedGroups{{
    {0, 1, 15, 2},
    {1, 21, 34, 1},
    {2, 41, 54, 0},
    {5, 71, 81, -1},
    {6, 97, 107, -1},
    {7, 82, 95, -1},
    {8, 108, 116, -1},
    {9, 117, 132, -1},
    {10, 133, 151, -1},
    {11, 152, 170, -1},
}};

// A dry run that keeps adding pages: the section that opens each new page never fits.
struct PageLimitReached {};

void appendPageStart(QStringList& starts, int first) {
    // The test comes before the append, so a start number 2001 is refused. End markers are
    // appended directly and bypass it, which lets a report of exactly 2000 pages be completed.
    if (starts.size() >= MaximumReportPages)
        throw PageLimitReached{};
    starts.append(QString::number(first));
}

int entryAt(const QStringList& list, qsizetype index) {
    // A missing entry, or one that is not a number, gives 0.
    return list.value(index).toInt();
}

// The first and next entries of page n of SAPPageStarts; false when the layout has no page n.
bool pageRange(int Page, int& first, int& next) {
    const QStringList& starts = gSapReport.SAPPageStarts;
    // Page n needs entries n-1 and n, so the end marker in the last place never counts as a page.
    // With starts 1, 5, 5, 27 page 2 gets first 5 and next 5, page 3 gets 5 and 27, and page 4 is
    // refused.
    if (Page < 1 || Page >= starts.size())
        return false;
    first = entryAt(starts, Page - 1);
    next = entryAt(starts, Page);
    return true;
}

// The print position and the first worksheet column are kept at the same x.
void setTextColumn(double x) {
    gPrint.GlobalPrintX = x;
    gPrint.GlobalWorksheetColumns[0] = x;
}

// ---- SAP 9.70 ----

SectionResult drawSap2001Section(int Section, int Page) {
    const auto& dispatcher = ReportHooks().DrawSAP2001Section;
    // Without an installed routine each section counts as complete, so the dry run ends after one
    // page instead of asking for new pages up to the limit.
    return dispatcher ? dispatcher(Section, Page) : SectionResult::Complete;
}

// Runs sections 1 to 26 in order and starts a new page at each one that answers PageFull. That
// section is asked again on the new page, so one that fills several pages is recorded as the start
// of each of them: if section 5 overflows page 1 and then page 2, the starts begin 1, 5, 5.
void layOutSap970() {
    gSapReport.SAPPageStarts.clear();
    gSapReport.clearContinuation();
    int section = 1;
    SectionResult result = SectionResult::Complete;
    do {
        // Has to be set again for each page. The summary pages, for one, answer PageFull while it
        // is false and would never find a place.
        gSapReport.SAPFirstSectionOnPage = true;
        appendPageStart(gSapReport.SAPPageStarts, section);
        do {
            result = drawSap2001Section(section, 1);
            ++section;
        } while (result == SectionResult::Complete && section <= LastSap970Section);
        if (result != SectionResult::Complete)
            --section; // it opens the next page
        // Later pages begin at the page 2 margin; the first page used the position that
        // PrepareReportPage set.
        gPrint.GlobalPrintY = TopMarginPage2Inches(false);
    } while (!(result != SectionResult::PageFull && section >= LastSap970Section));
    // The marker is one past the last section, so the last page's range ends at 26 by the same
    // rule as the other pages. It is not a page itself, hence the count of one less than the list.
    gSapReport.SAPPageStarts.append(QString::number(Sap970EndMarker));
    gSapReport.PrintPageCount = static_cast<int>(gSapReport.SAPPageStarts.size()) - 1;
}

void drawSap970Report(int Page, int SectionGroup, bool DryRun) {
    const bool preview = SectionGroup >= 0;
    if (gPrint.PrintSAPWatermark && !DryRun && !preview)
        DrawPageWatermark(static_cast<int>(KivoProducts::id_SAP));
    if (preview) {
        gPrint.GlobalPrintY = 0;
        setTextColumn(0.05);
        // Group 0 draws sections 1 to 12, group 1 section 19 and group 2 section 22. A higher
        // group gives an empty list, for which pageRange refuses the page.
        static const QList<QStringList> groups{{"1", "13"}, {"19", "20"}, {"22", "23"}};
        gSapReport.SAPPageStarts = groups.value(SectionGroup);
    } else {
        setTextColumn(LeftMarginInches(false));
    }
    // Only the whole report is laid out. A measuring call for a preview goes on to the section
    // loop, because its page starts are already known.
    if (DryRun && !preview) {
        layOutSap970();
        return;
    }
    int first = 0;
    int next = 0;
    if (pageRange(Page, first, next)) {
        gSapReport.SAPFirstSectionOnPage = true;
        // Next equals first when the section also opens the following page. The loop below would
        // then run zero times, so the section is drawn here.
        if (next - 1 < first)
            drawSap2001Section(first, Page);
        for (int section = first; section <= next - 1; ++section)
            drawSap2001Section(section, Page);
    }
    if (!DryRun && !preview)
        DrawPageFooter(Page, KivoProducts::id_SAP, false);
}

// ---- SAP 2005 and SAP 2009/2012 ----

enum class Dispatcher { None, Sap2005, Sap2012 };

SectionResult dispatch(Dispatcher which, SAPPageContext& context) {
    // Cleared before each section, so what drawReportSection reads afterwards was set by that
    // section alone.
    gSapReport.SAPSuppressFooter = false;
    const SapReportHooks& hooks = ReportHooks();
    const auto& routine = which == Dispatcher::Sap2005   ? hooks.DrawSAP2005Section
                          : which == Dispatcher::Sap2012 ? hooks.DrawSAP2012Section
                                                         : nullptr;
    // With no dispatcher or no installed routine the section counts as complete and not skipped. A
    // layout without a dwelling therefore starts at section 0 and ends as a single page, with the
    // starts 0 and 138.
    if (which == Dispatcher::None || !routine)
        return SectionResult::Complete;
    return routine(context);
}

// Works in two passes. The first asks the sections in turn, without drawing, until one is not
// skipped; the second places the sections from there on and opens a page at each PageFull, as for
// SAP 9.70. Without the first pass, page 1 could be recorded as starting at a section that is not
// printed.
void layOutSap2005Report(Dispatcher which, const EPCRecord& epc) {
    // These page numbers belong to the layout being replaced. clearContinuation empties only
    // lists, so the single values are reset here.
    gSapReport.SAPSolarTotalsPage = -1;
    gSapReport.SAPLightingResultsPage = -1;
    gSapReport.SAPPageStarts.clear();
    gSapReport.clearContinuation();
    gSapReport.FirstEPCPage = -1;
    int section = which == Dispatcher::Sap2005 ? 1 : 0;
    gSapReport.SAPFirstSectionOnPage = true;

    // The first selected section.
    SAPPageContext context;
    context.EPC = epc;
    do {
        context.SectionNumber = section;
        context.PageNumber = 1;
        context.SectionSkipped = false;
        context.DrawSection = false;
        dispatch(which, context);
        ++section;
    } while (context.SectionSkipped && section <= LastSap2005Section);
    // Takes back the last increment, so that section is the first selected one. If sections 1 and
    // 2 are skipped and 3 is not, the loop leaves 4 and this gives 3. If none is selected it gives
    // 137.
    --section;

    gPrint.GlobalPrintY = TopMarginInches(false);
    SectionResult result = SectionResult::Complete;
    do {
        gSapReport.SAPFirstSectionOnPage = true;
        appendPageStart(gSapReport.SAPPageStarts, section);
        do {
            context.SectionNumber = section;
            context.PageNumber = 1;
            // The context is reused from section to section, so the mark left by the one before
            // has to be cleared.
            context.SectionSkipped = false;
            context.DrawSection = true;
            result = dispatch(which, context);
            ++section;
        } while (result == SectionResult::Complete && section <= LastSap2005Section);
        // The section that answered PageFull is tried again at the top of the next page.
        if (result != SectionResult::Complete)
            --section;
        gPrint.GlobalPrintY = TopMarginPage2Inches(false);
    } while (!(result != SectionResult::PageFull && section >= LastSap2005Section));
    gSapReport.SAPPageStarts.append(QString::number(Sap2005EndMarker));
    gSapReport.PrintPageCount = static_cast<int>(gSapReport.SAPPageStarts.size()) - 1;
}

// Draws the section on page n; true when it asks for the page footer.
bool drawReportSection(Dispatcher which, const EPCRecord& epc, int section, int Page) {
    SAPPageContext context;
    context.SectionNumber = section;
    context.PageNumber = Page;
    context.DrawSection = true;
    context.EPC = epc;
    dispatch(which, context);
    // A skipped section asks for no footer, so a page whose sections are all skipped or suppress
    // it gets none.
    return !gSapReport.SAPSectionPreview && !gSapReport.SAPSuppressFooter &&
           !context.SectionSkipped;
}

// Chooses the dispatcher together with the record so that the two belong together. When the
// version fits neither family, or its dwelling is not found, the dispatcher is None and the record
// a default one; the caller needs to test only the dispatcher.
EPCRecord copyEPCRecord(int version, bool UseStaticEPC, Dispatcher& which) {
    const SuppressMessagesGuard quiet;
    const TSAP_V98_Dwelling* dwelling = nullptr;
    if (IsSap2005Version(version)) {
        dwelling = SelectedV98Dwelling(0);
        which = Dispatcher::Sap2005;
    } else if (IsSap2012Version(version)) {
        dwelling = SelectedV99Dwelling(0);
        which = Dispatcher::Sap2012;
    }
    if (dwelling == nullptr) {
        which = Dispatcher::None;
        return {};
    }
    return UseStaticEPC ? dwelling->StaticEPCRecord : dwelling->DynamicEPCRecord;
}

// Asks the SAP 2009/2012 dwelling and decides the shift of the preview groups, whereas
// selectedBuildingInScotland asks the selected building and decides the section of group 3.
bool selectedDwellingInScotland() {
    const SuppressMessagesGuard quiet;
    const TSAP_V99_Dwelling* dwelling = SelectedV99Dwelling(0);
    return dwelling != nullptr && dwelling->Country == Countries::id_Scotland;
}

bool selectedBuildingInScotland() {
    const SuppressMessagesGuard quiet;
    const TBuilding* building = SelectedBuilding();
    return building != nullptr && building->Country == Countries::id_Scotland;
}

void drawSap2005Report(int Page, int SectionGroup, bool UseStaticEPC, bool DryRun) {
    const bool preview = SectionGroup >= 0;
    // Reset on each call, so the whole report and the preview groups without a kind of their own
    // start from the dwelling itself, not from the kind the last page left behind.
    gSapReport.SAPWorksheetKind = 0;
    if (gPrint.PrintSAPWatermark && !DryRun && !preview)
        DrawPageWatermark(static_cast<int>(KivoProducts::id_CalvixSAPV98));
    const int version = SelectedSAPDwellingVersion();
    if (preview) {
        int group = SectionGroup;
        // Group 5, sections 71 to 80, becomes group 7, sections 82 to 94. A shifted number above
        // 11 has no row; the list then holds the end marker alone and no page is drawn.
        if (group > 4 && selectedDwellingInScotland())
            group += 2; // Scottish dwellings have no fabric-efficiency tabs
        gPrint.GlobalPrintY = 0;
        setTextColumn(0.5);
        gSapReport.SAPPageStarts = SectionGroupStarts(group, version, selectedBuildingInScotland());
        for (const GroupRow& row : fixedGroups)
            if (row.Group == group && row.WorksheetKind >= 0)
                gSapReport.SAPWorksheetKind = static_cast<std::uint8_t>(row.WorksheetKind);
        // For group 0 the list becomes 1, 15, 138, and page 1 draws sections 1 to 14.
        gSapReport.SAPPageStarts.append(QString::number(Sap2005EndMarker));
        gSapReport.PrintPageCount = static_cast<int>(gSapReport.SAPPageStarts.size()) - 1;
    } else {
        setTextColumn(LeftMarginInches(false));
    }

    Dispatcher which = Dispatcher::None;
    const EPCRecord epc = copyEPCRecord(version, UseStaticEPC, which);
    if (which == Dispatcher::None)
        ShowError(QStringLiteral("Error printing SAP."));

    if (DryRun && !preview) {
        layOutSap2005Report(which, epc);
        return;
    }
    int first = 0;
    int next = 0;
    if (!pageRange(Page, first, next))
        return;
    gSapReport.SAPFirstSectionOnPage = true;
    // The footer is drawn once per page, after its sections, when any of them asks for it.
    bool footer = false;
    // A group of one section, or a section that also opens the next page, has next equal to first.
    // The maximum makes the loop draw it once: for 61 and 61 it is max(61, 60), which is 61.
    const int last = std::max(first, next - 1);
    // The drawing call stands before the || on purpose. The other way round, the first section to
    // ask for a footer would keep the rest from being drawn.
    for (int section = first; section <= last; ++section)
        footer = drawReportSection(which, epc, section, Page) || footer;
    // When the page holds one section, a listed successor is drawn here too, although it also
    // opens the next page. With the starts 2 and 3 this page draws section 2 and then section 3.
    if (first == next - 1 && which != Dispatcher::None &&
        FollowsOnOneSectionPage(first + 1, which == Dispatcher::Sap2012))
        footer = drawReportSection(which, epc, first + 1, Page) || footer;
    if (footer && !preview)
        DrawPageFooter(Page, KivoProducts::id_CalvixSAPV98, false);
}

// ---- Multi-dwelling summary ----

void drawMultiDwellingReport(int Page, bool DryRun) {
    if (DryRun) {
        gSapReport.MultiDwellingPageStarts.clear();
        int index = 0;
        int page = 1;
        bool done = false;
        do {
            gPrint.GlobalPrintY = TopMarginInches(false);
            gSapReport.SAPFirstSectionOnPage = true;
            // Recorded before the call, because DrawMultiDwellingSummary moves index on to the
            // first dwelling of the next page. The value left after the last call closes the list.
            appendPageStart(gSapReport.MultiDwellingPageStarts, index);
            done = DrawMultiDwellingSummary(index, page);
            ++page;
        } while (!done);
        gSapReport.MultiDwellingPageStarts.append(QString::number(index));
        gSapReport.PrintPageCount = static_cast<int>(gSapReport.MultiDwellingPageStarts.size()) - 1;
        return;
    }
    gPrint.GlobalPrintY = TopMarginInches(false);
    setTextColumn(LeftMarginInches(false));
    gSapReport.SAPFirstSectionOnPage = true;
    int index = -1;
    DrawMultiDwellingSummary(index, Page);
    DrawPageFooter(Page, KivoProducts::id_CalvixMultiDwelling, false);
}

bool isPaybackCalculation() {
    const SuppressMessagesGuard quiet;
    const TSAP_V99_Dwelling* dwelling = SelectedV99Dwelling(0);
    // Worksheet Boolean 22 marks dwellings made as solar payback calculations.
    return dwelling != nullptr && dwelling->getAB(22);
}

void drawReportKind(KivoProducts ReportKind, int Page, int SectionGroup, bool UseStaticEPC,
                    bool payback) {
    // PrepareReportPage has to run first: it sets this flag and changes page -1 to 1, so the page
    // number no longer tells a dry run from a drawing.
    const bool dryRun = gPrint.GlobalMeasureOnly;
    switch (ReportKind) {
    case KivoProducts::id_SAP:
        drawSap970Report(Page, SectionGroup, dryRun);
        break;
    case KivoProducts::id_CalvixMultiDwelling:
        drawMultiDwellingReport(Page, dryRun);
        break;
    case KivoProducts::id_CalvixSAPV98:
        // Nothing is laid out on this path: the hook gets the page number as it is, and the page
        // count is the caller's to set.
        if (payback) {
            if (ReportHooks().DrawPVPaybackReport)
                ReportHooks().DrawPVPaybackReport(Page);
            DrawPageFooter(Page, KivoProducts::id_CalvixSAPV98, true);
        } else {
            drawSap2005Report(Page, SectionGroup, UseStaticEPC, dryRun);
        }
        break;
    case KivoProducts::id_PsiValue:
        DrawPsiValuePage(Page);
        DrawPageFooter(Page, KivoProducts::id_PsiValue, false);
        break;
    default:
        break; // nothing beyond the cleared page
    }
}

} // namespace

void PrepareReportPage(PrintDevice& Canvas, int PixelsPerInchX, int PixelsPerInchY, int& Page) {
    gPrint.GlobalPageWidthInches = PrintState::A4PageWidthInches;
    gPrint.GlobalPageHeightInches = PrintState::A4PageHeightInches;
    gPrint.GlobalPageRotation = 0;
    gPrint.GlobalPageBottomLimit = gPrint.GlobalPageHeightInches - BottomMarginInches(false);
    SetPrintCanvas(&Canvas);
    gPrint.GlobalPixelsPerInchX = PixelsPerInchX;
    gPrint.GlobalPixelsPerInchY = PixelsPerInchY;
    Canvas.setPen(CanvasPen{});
    Canvas.setBrush(CanvasBrush{Qt::white, BrushStyle::Solid});
    const QSize size = Canvas.pageSizePixels();
    Canvas.fillRect(PixelRect{0, 0, size.width(), size.height()});
    SetBasePrintFont();
    Canvas.setTransparentBackground(true);
    // Taken from Page before it is changed. Page is the caller's variable, so the routines that
    // run afterwards receive 1, not -1.
    gPrint.GlobalMeasureOnly = Page == -1;
    if (Page == -1)
        Page = 1;
    gPrint.GlobalPrintY = Page > 1 ? TopMarginPage2Inches(false) : TopMarginInches(false);
}

bool IsSap2012Version(int SAPVersion) {
    // Both editions use the V99 dwelling and the same dispatcher, so the page routines treat them
    // as one family.
    return IsSap2009(SAPVersion) || IsSap2012(SAPVersion);
}

bool IsSap2005Version(int SAPVersion) {
    return SAPVersion == SAPVersions::SAP2005 || SAPVersion == SAPVersions::SAP2005Revised;
}

QStringList SectionGroupStarts(int Group, int SAPVersion, bool Scotland) {
    const bool sap2012 = IsSap2012Version(SAPVersion);
    auto single = [](int section) {
        return QStringList{QString::number(section), QString::number(section)};
    };
    // Two equal entries mark a group of one section, which the section loop turns into a single
    // call. The country matters only here, and only for SAP 2005: section 59 in Scotland, 58
    // elsewhere.
    if (Group == 3)
        return single(sap2012 ? 61 : (Scotland ? 59 : 58));
    if (Group == 4)
        return single(sap2012 ? 65 : 62);
    for (const GroupRow& row : fixedGroups)
        if (row.Group == Group)
            return {QString::number(row.First), QString::number(row.Next)};
    return {};
}

bool FollowsOnOneSectionPage(int Section, bool Sap2012Dispatcher) {
    if (Sap2012Dispatcher)
        return std::ranges::find(sap2012FollowOn, Section) != sap2012FollowOn.end();
    return std::ranges::find(sap2005FollowOn, Section) != sap2005FollowOn.end();
}

ReportPageResult DrawSAPPage(PrintDevice& Canvas, int PageNumber, int PixelsPerInchX,
                             int PixelsPerInchY, int SectionGroup, KivoProducts ReportKind,
                             bool UseStaticEPC, bool ExportToExcel,
                             const ReportSpreadsheet& Spreadsheet) {
    qCDebug(lcReportPages) << "p001";
    gPrint.GlobalExcelExportOn = false;
    gPrint.GlobalScalePenWidth = true;
    gSapReport.SAPSectionPreview = SectionGroup >= 0;
    // Rows are mirrored only for a section preview with a sink; a whole report is never exported,
    // even when the caller asks for it.
    const bool mirror =
        ExportToExcel && gSapReport.SAPSectionPreview && Spreadsheet.Sink != nullptr;
    if (mirror) {
        gPrint.GlobalExcelRow = 1;
        gPrint.GlobalExcelApplication = Spreadsheet.Sink;
        gPrint.GlobalExcelExportOn = true;
    }
    const ReportBusyPointer busy;
    ReportPageResult outcome;
    // The page limit and standard exceptions become a result here, so the steps after the handlers
    // still run: the mirror is switched off and its sink finished.
    try {
        const bool payback = isPaybackCalculation();
        int page = PageNumber;
        PrepareReportPage(Canvas, PixelsPerInchX, PixelsPerInchY, page);
        drawReportKind(ReportKind, page, SectionGroup, UseStaticEPC, payback);
    } catch (const PageLimitReached&) {
        outcome = {false, QStringLiteral("The report was stopped at %1 pages: a section never "
                                         "fits on a page.")
                              .arg(MaximumReportPages)};
        // A list cut off by the limit has no end marker, yet pageRange would read it as a layout.
        // Once emptied, it makes pageRange refuse the page.
        gSapReport.SAPPageStarts.clear();
        gSapReport.MultiDwellingPageStarts.clear();
        gSapReport.PrintPageCount = 0;
        ShowError(outcome.ErrorText);
    } catch (const std::exception& error) {
        outcome = {false, QString::fromLocal8Bit(error.what())};
    }
    // User input stays queued, so a click or key press is not handled while this call is still
    // under way.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (mirror) {
        gPrint.GlobalExcelExportOn = false;
        gPrint.GlobalExcelApplication = nullptr;
        if (!Spreadsheet.Sink->finish()) {
            // The first error wins: a drawing failure is not replaced by a failure to finish the
            // workbook.
            if (outcome.Ok)
                outcome = {false, Spreadsheet.Sink->errorString()};
        } else if (!Spreadsheet.FileName.isEmpty()) {
            OpenFileWithDesktop(Spreadsheet.FileName);
        }
    }
    return outcome;
}
