/*
 * Tests the on-screen section preview: its scroll keys, the tabs that each draw a group of
 * sections, and the export to a workbook. The fixture replaces the section hook with a stub that
 * records each section drawn, and the file opener with one that only notes the path. The tests can
 * so tell what a tab drew and how often a workbook was opened. Tab changes and redraw() both end
 * in a drawing, and while the Excel box is ticked each drawing exports as well.
 */
#include "printing/widgets/TzCheckPreviewForm.h"

#include "core/print/WorksheetRows.h"
#include "printing/sapreport/ReportHooks.h"
#include "printing/sapreport/SapPageRoutine.h"
#include "printing/sapreport/SapReportState.h"
#include "tests/printing/PrintingTestSupport.h"
#include "tests/support/ScriptedUserInteraction.h"
#include "tests/support/XlsxReadBack.h"

#include "core/files/FileOpener.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Page Up and Page Down move by 32, the arrow keys by 8. The rows come in pairs around each end:
// from 32 Page Up lands on 0 and from 33 on 1, from 968 Page Down lands on 1000 and from 967 on
// 999.
TEST(SectionPreviewKeysTest, ScrollingStopsExactlyAtBothEnds) {
    struct Row {
        int key, position, range, expected;
    };
    const Row rows[] = {
        {Qt::Key_PageUp, 100, 1000, 68},
        {Qt::Key_PageUp, 32, 1000, 0},
        {Qt::Key_PageUp, 33, 1000, 1},
        {Qt::Key_PageDown, 100, 1000, 132},
        {Qt::Key_PageDown, 968, 1000, 1000},
        {Qt::Key_PageDown, 967, 1000, 999},
        {Qt::Key_Up, 8, 1000, 0},
        {Qt::Key_Up, 9, 1000, 1},
        {Qt::Key_Down, 992, 1000, 1000},
        {Qt::Key_Down, 991, 1000, 999},
    };
    for (const Row& row : rows)
        EXPECT_EQ(ScrolledPosition(row.key, row.position, row.range), row.expected)
            << row.key << " " << row.position;
    // A key that does not scroll gives no value at all, which differs from staying at the same
    // position. Home belongs to these keys too.
    EXPECT_EQ(ScrolledPosition(Qt::Key_A, 100, 1000), std::nullopt);
    EXPECT_EQ(ScrolledPosition(Qt::Key_Home, 100, 1000), std::nullopt);
}

// The section preview of a SAP 2012 dwelling whose stub dispatcher draws a row per section.
class SectionPreviewTest : public PrintingTest {
protected:
    // Every section from 1 to 137 gets an entry, so whichever group a tab stands for has something
    // to draw. The hook is set before the form receives its tabs and its range.
    SectionPreviewTest() {
        selectSap2012Dwelling(992);
        for (int section = 1; section <= 137; ++section)
            report.Sections[section] = {2};
        ReportHooks().DrawSAP2012Section = std::ref(report);
        // Records the path in place of opening the workbook. The lambda uses this fixture, so the
        // destructor has to take it away before the members are gone.
        SetFileOpener([this](const QString& path) { opened << path; });
        form.ProductToDisplay = KivoProducts::id_CalvixSAPV98;
        form.setTabs({QStringLiteral("Ratings"), QStringLiteral("TER"), QStringLiteral("DER")});
        form.setVerticalRange(5000);
    }
    ~SectionPreviewTest() override { SetFileOpener({}); }

    // The sections drawn by the last drawing.
    std::vector<int> drawnSections() const {
        // Keeps the order of drawing, so front() is the section a group starts with.
        std::vector<int> sections;
        for (const auto& [section, page] : report.Drawn)
            sections.push_back(section);
        return sections;
    }

    StubReport report;
    TzCheckPreviewForm form;
    QStringList opened;
    QTemporaryDir folder;
};

// A tab change draws its group from the top, and every redraw draws the selected group again.
TEST_F(SectionPreviewTest, TabsDrawTheirGroupFromTheTop) {
    form.show();
    form.redraw();
    EXPECT_EQ(form.image().width(), 900);
    // The image is as high as the range set in the fixture, whatever the number of rows drawn.
    EXPECT_EQ(form.image().height(), 5000);
    ASSERT_FALSE(report.Drawn.empty());
    const std::vector<int> ratings = drawnSections();

    form.setScrollPosition(300);
    // Emptied so that the list holds only what the tab change draws, not the sections of the first
    // tab.
    report.Drawn.clear();
    // Changing the index draws at once, so the results can be checked without running an event
    // loop.
    form.TabSet->setCurrentIndex(2);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("DER"));
    EXPECT_EQ(form.scrollPosition(), 0);
    ASSERT_FALSE(report.Drawn.empty());
    EXPECT_NE(drawnSections(), ratings);
    // Group 2 belongs to the third tab, "DER", as both count from 0. The first entry of its starts
    // is the section where the drawing has to begin.
    const QStringList starts = SectionGroupStarts(2, 992, false);
    EXPECT_EQ(drawnSections().front(), starts.front().toInt());

    // Keys scroll the image and stop at the end.
    const int range = form.PreviewScrollBox->verticalScrollBar()->maximum();
    ASSERT_GT(range, 32);
    // Goes past the end on purpose: a range of 4500 gives 4500 / 32 = 140, so 142 presses would
    // move 4544. The last step must be cut short to land exactly on the maximum.
    for (int i = 0; i < 2 + range / 32; ++i) {
        QKeyEvent down(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
        QCoreApplication::sendEvent(form.PreviewScrollBox, &down);
    }
    EXPECT_EQ(form.scrollPosition(), range);
    form.SpeedButton1->click();
    EXPECT_FALSE(form.isVisible());
}

// Ticking "Copy to Excel" asks for the workbook and exports the open tab at once; while it stays
// ticked every redraw exports again; a cancelled file choice leaves the box clear.
TEST_F(SectionPreviewTest, CopyToExcelExportsEveryDrawing) {
    // This stub writes one worksheet row with the section's number, so the cells of the workbook
    // can be traced back to the section that drew them.
    ReportHooks().DrawSAP2012Section = [](SAPPageContext& Context) {
        PrintWorksheetRow(QStringLiteral("Row of section %1").arg(Context.SectionNumber), {}, {},
                          {}, {}, {}, false);
        return SectionResult::Complete;
    };
    TestUser().queueChoice(QString(), false);
    form.CopyToExcelCB->click();
    EXPECT_FALSE(form.CopyToExcelCB->isChecked());
    EXPECT_TRUE(opened.isEmpty());

    // Chosen without an extension, so the form has to add .xlsx itself.
    const QString workbook = folder.filePath(QStringLiteral("Ratings"));
    TestUser().queueChoice(workbook);
    form.CopyToExcelCB->click();
    ASSERT_TRUE(form.CopyToExcelCB->isChecked());
    EXPECT_EQ(form.excelFileName(), workbook + QStringLiteral(".xlsx"));
    ASSERT_EQ(opened, QStringList{form.excelFileName()});
    EXPECT_TRUE(QFileInfo::exists(form.excelFileName()));
    // The cancelled choice counts as well, which makes two.
    ASSERT_EQ(TestUser().fileChoosers().size(), 2u);
    EXPECT_EQ(TestUser().fileChoosers().back().mode, FileChoiceMode::Save);

    // The worksheet rows drawn are the workbook's rows.
    if (const QString unzip = UnzipProgram(); !unzip.isEmpty()) {
        const QMap<QString, SheetCell> cells = ReadFirstSheet(unzip, form.excelFileName());
        EXPECT_EQ(cells.value(QStringLiteral("A1")).Value, QStringLiteral("Row of section 1"));
    }

    // Ticking the box exported once, the redraw adds a second and the tab change a third.
    form.redraw();
    form.TabSet->setCurrentIndex(1);
    EXPECT_EQ(opened.size(), 3);
    form.CopyToExcelCB->click(); // unticked: later drawings export nothing
    form.redraw();
    EXPECT_EQ(opened.size(), 3);
}

} // namespace
