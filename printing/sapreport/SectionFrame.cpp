/*
 * Wraps each report section in a common start and end. DispatchReportSection resets the print
 * state, settles whether the section is skipped, and calls its Draw. While drawing, a section can
 * ask SectionBeginsPage whether it may start here and SectionFitResult whether it fitted. Both
 * read SAPFirstSectionOnPage, which the dispatcher clears only after Draw returns, so their
 * answers hold only during Draw.
 */
#include "printing/sapreport/SectionFrame.h"

#include "core/print/PrintCanvas.h"
#include "core/print/PrintState.h"
#include "printing/sapreport/SapReportState.h"

void PrepareReportSection() {
    if (PrintDevice* canvas = gPrint.GlobalPrintCanvas) {
        canvas->setTransparentBackground(true);
        canvas->setTextAlignment(TextAlignment::Left);
    }
    SetBasePrintFont();
    if (PrintDevice* canvas = gPrint.GlobalPrintCanvas) {
        CanvasFont font = canvas->font();
        font.Colour = Qt::black;
        canvas->setFont(font);
    }
    // Measured after the base font is set, as the line height and column 1 depend on it. With
    // column 0 at 1.0 inch, columns 2 to 5 fall at 4.5, 5.5, 6.75 and 7.75.
    gPrint.GlobalLineHeight = TextHeightInches(QStringLiteral("Xy"));
    auto& columns = gPrint.GlobalWorksheetColumns;
    columns[1] = columns[0] + TextWidthInches(QStringLiteral("House type   "));
    columns[2] = columns[0] + 3.5;
    columns[3] = columns[2] + 1;
    columns[4] = columns[3] + 1.25;
    columns[5] = columns[4] + 1;
}

SectionResult DispatchReportSection(SAPPageContext& Context, const DispatchedSection& Section,
                                    const std::function<bool()>& SkippedForKind,
                                    const std::function<SectionResult()>& Draw) {
    gSapReport.SAPSuppressFooter = false;
    PrepareReportSection();
    Context.SectionSkipped = !gSapReport.SAPSectionPreview && !Section.SelectedInReport;
    // Set even for a section that is then skipped, because a later section with kind -1 inherits
    // it.
    if (Section.WorksheetKind >= 0)
        gSapReport.SAPWorksheetKind = static_cast<std::uint8_t>(Section.WorksheetKind);
    if (Section.AlwaysSkipped)
        Context.SectionSkipped = true;
    if (!Context.SectionSkipped && SkippedForKind && SkippedForKind())
        Context.SectionSkipped = true;

    SectionResult result = SectionResult::Complete;
    if (Context.DrawSection && !Context.SectionSkipped)
        result = Draw();
    // Cleared after drawing, and also when DrawSection is off, so a pass without drawing tracks
    // the page in the same way.
    if (!Context.SectionSkipped)
        gSapReport.SAPFirstSectionOnPage = false;
    return result;
}

// OrBox counts only beside a Box; given alone it is ignored and the section is selected.
bool SelectedByBoxes(std::optional<SectionBox> Box, std::optional<SectionBox> OrBox) {
    const SectionsToPrint& sections = gSapReport.Sections;
    return !Box || sections.checked(*Box) || (OrBox && sections.checked(*OrBox));
}

bool SectionBeginsPage() {
    return gSapReport.SAPFirstSectionOnPage || gSapReport.SAPSectionPreview;
}

// A line exactly on the limit is full: with a limit of 10.5, 10.49 fits and 10.5 does not.
SectionResult SectionFitResult(bool FirstOnPageFits) {
    const bool above = !(gPrint.GlobalPrintY >= gPrint.GlobalPageBottomLimit);
    const bool kept = FirstOnPageFits && gSapReport.SAPFirstSectionOnPage;
    return above || kept || gSapReport.SAPSectionPreview ? SectionResult::Complete
                                                         : SectionResult::PageFull;
}
