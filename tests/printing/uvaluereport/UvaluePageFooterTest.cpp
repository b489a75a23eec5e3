/*
 * Draws the U-value page footer onto a recording device and checks the wording, alignment and
 * position of the lines it leaves. The fixture constructor fills the shared print, report and
 * project state, and a test overrides just the globals it is about before calling draw(). Recorded
 * calls are then looked up by their exact text, so a changed wording shows up as a missing line.
 * Expected positions are worked out from the margins and the measured line height, not written as
 * fixed pixels.
 */
#include "printing/uvaluereport/UvaluePageFooter.h"

#include "core/CoreGlobals.h"
#include "core/print/PrintCanvas.h"
#include "core/print/PrintState.h"
#include "printing/sapreport/SapReportState.h"
#include "printing/uvaluereport/UvalueReportState.h"
#include "tests/printing/PrintingTestSupport.h"
#include "tests/support/FixedClock.h"
#include "uvalue/model/TConstruction.h"
#include "uvalue/model/TUvalueProject.h"

#include <QCoreApplication>

namespace {

class UvaluePageFooterTest : public PrintingTest {
protected:
    UvaluePageFooterTest() {
        SetPrintCanvas(&device);
        gSapReport.PrintPageCount = 3;
        TestClock().set(QDateTime(QDate(2026, 3, 9), QTime(9, 0)));
        SetPrintFont(BasePrintFont().Name, FontStyles(), 8);
        // The order counts here: L is measured in the 8 point font selected just before, and Y0,
        // the height of the footer's first line, is derived from L.
        L = TextHeightInches(QStringLiteral("Xy"));
        Y0 = gPrint.GlobalPageHeightInches - BottomMarginInches(false) + L;
        project.ProjectFileName = QStringLiteral("/home/a/Job 12.cvx");
        construction.ConstructionProjectRef = QStringLiteral("Ref 9");
    }
    // The count check is non-fatal, so a test goes on after a miss; an empty call is then
    // returned, because front() on an empty vector is undefined. With several matches the first
    // one is returned.
    CanvasCall only(const QString& Text) const {
        const std::vector<CanvasCall> calls = textCalls(Text);
        EXPECT_EQ(calls.size(), 1U) << Text.toStdString();
        return calls.empty() ? CanvasCall{} : calls.front();
    }
    void draw(int Page = 2, KivoProducts Kind = KivoProducts::id_UvaluePro2003) {
        DrawUvaluePageFooter(Page, Kind, &construction, &project);
    }

    double L = 0;
    double Y0 = 0;
    TConstruction construction{QStringLiteral("Wall"), QString()};
    TUvalueProject project;
};

TEST_F(UvaluePageFooterTest, LinesOfTheFooter) {
    gPrint.GlobalPrintX = 1.25;
    gPrint.GlobalPrintY = 4.5;
    // The index counts from 1, so 3 selects element 2 of the array. Set one gets a different text
    // so that picking the wrong set would be noticed.
    gCore.GlobalCompanyDetailsIndex = 3;
    gCore.GlobalCompanyDetails[2].DisclaimerUvalueText = QStringLiteral("  Set three disclaimer ");
    gCore.GlobalCompanyDetails[0].DisclaimerUvalueText = QStringLiteral("Set one disclaimer");
    draw();

    const CanvasCall version = only(QStringLiteral("Calvix Version 6.05.074 074"));
    EXPECT_EQ(version.Points.front(), QPoint(px(LeftMarginInches(false)), px(Y0)));
    const CanvasCall page = only(QStringLiteral("Page 2 of 3"));
    EXPECT_TRUE(page.Font.Style.testFlag(FontStyle::Bold));
    EXPECT_EQ(page.Alignment, TextAlignment::Centre);
    EXPECT_EQ(page.Points.front().y(), px(Y0 - 0.5 * L));
    const CanvasCall notice = only(QStringLiteral("Copyright Kivo Mar 2026"));
    EXPECT_EQ(notice.Alignment, TextAlignment::Right);
    EXPECT_EQ(notice.Points.front(),
              QPoint(px(gPrint.GlobalPageWidthInches - RightMarginInches(false)), px(Y0)));
    EXPECT_EQ(only(QStringLiteral("/home/a/Job 12.cvx Ref 9")).Points.front().y(), px(Y0 + 2 * L));
    // The disclaimer of the chosen set, trimmed, centred in its box from Y0 + 3L.
    const std::vector<CanvasCall> wrapped = device.callsOf(CanvasCallKind::WrappedText);
    ASSERT_EQ(wrapped.size(), 1U);
    EXPECT_EQ(wrapped.front().Text, QStringLiteral("Set three disclaimer"));
    EXPECT_EQ(wrapped.front().Box.Top, px(Y0 + 3 * L));
    // The print position is left as it was.
    EXPECT_DOUBLE_EQ(gPrint.GlobalPrintX, 1.25);
    EXPECT_DOUBLE_EQ(gPrint.GlobalPrintY, 4.5);
}

TEST_F(UvaluePageFooterTest, VersionIsTheProgramsOwn) {
    // The part after the last dot is printed again behind the version: 7.1.205 ends in "205", just
    // as 6.05.074 ends in "074" above.
    QCoreApplication::setApplicationVersion(QStringLiteral("7.1.205"));
    EXPECT_EQ(UvalueFooterVersionLine(), QStringLiteral("Calvix Version 7.1.205 205"));
}

TEST_F(UvaluePageFooterTest, OmittedFileAndDateAndOnePageReport) {
    gSapReport.PrintPageCount = 1;
    gPrint.OmitFilenameOnPrintout = true;
    gPrint.OmitDateOnPrintout = true;
    gCore.GlobalCompanyDetails[0].DisclaimerUvalueText = QStringLiteral("Disclaimer");
    draw(1);
    EXPECT_TRUE(textCallsStartingWith(QStringLiteral("/home")).empty());
    // The returned call is dropped because only() does the checking: the line must still be there
    // once, now without month and year.
    only(QStringLiteral("Copyright Kivo"));
    only(QStringLiteral("Page 1 of 1"));
    // The disclaimer still starts at Y0 + 3 lines.
    const std::vector<CanvasCall> wrapped = device.callsOf(CanvasCallKind::WrappedText);
    ASSERT_EQ(wrapped.size(), 1U);
    EXPECT_EQ(wrapped.front().Box.Top, px(Y0 + 3 * L));
}

TEST_F(UvaluePageFooterTest, MultiUvaluePdfPrintsThePdfPath) {
    gUvalueReport.Options.PrintingMultiUvaluePDF = true;
    gUvalueReport.Options.MultiUvaluePDFFileName = QStringLiteral("/tmp/out/All walls.pdf");
    draw();
    // This is an exact match, so it also shows that the construction's reference is not appended
    // to the PDF path.
    only(QStringLiteral("/tmp/out/All walls.pdf"));
    EXPECT_TRUE(textCallsStartingWith(QStringLiteral("/home")).empty());
}

TEST_F(UvaluePageFooterTest, OtherKindsHaveNoVersionReferenceOrDisclaimer) {
    gCore.GlobalCompanyDetails[0].DisclaimerUvalueText = QStringLiteral("Disclaimer");
    draw(1, KivoProducts::id_CalvixSAPV98);
    EXPECT_TRUE(textCallsStartingWith(QStringLiteral("Calvix Version")).empty());
    // Matching the bare path proves the reference is gone, since "Ref 9" would otherwise follow it
    // in the same text.
    only(QStringLiteral("/home/a/Job 12.cvx"));
    EXPECT_TRUE(device.callsOf(CanvasCallKind::WrappedText).empty());
}

} // namespace
