/*
 * Tests the print preview window and the settings behind it: reading the stored geometry, sizing
 * the page bitmap, paging, and writing the geometry back when the form is destroyed. The form
 * tests draw a stub report through the section hook, so the Sections table of a test decides how
 * many pages there are. Calling activate() lays the report out and shows page 1, so it has to come
 * before any question about pages. Settings go to files in a temporary folder, with one name for
 * reading and another for saving.
 */
#include "printing/widgets/PreviewWindowSettings.h"
#include "printing/widgets/TzPreviewForm.h"

#include "core/CoreGlobals.h"
#include "core/files/IniFile.h"
#include "corewidgets/dialogs/ModalRunner.h"
#include "printing/sapreport/ReportHooks.h"
#include "printing/sapreport/SapReportState.h"
#include "tests/printing/PrintingTestSupport.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Writes the same file name at each call and truncates it, so no value of an earlier row survives.
// The QFile closes when the function returns, so the text is on disk before the caller opens it.
QString writeSettings(const QTemporaryDir& dir, const QString& text) {
    const QString name = dir.filePath(QStringLiteral("settings.ini"));
    QFile file(name);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
    return name;
}

// Each stored value against its range on a 1920 by 1080 screen: width 20 to 1900, height 20 to
// 1040, top 0 to 1060, left 0 to 1900; outside the range (or missing) the default.
TEST(PreviewWindowSettingsTest, StoredValuesClampedByTheirRanges) {
    const QSize screen(1920, 1080);
    struct Row {
        const char* stored;
        QRect expected; // left, top, width, height
    };
    // A value out of range is replaced by the default, not moved to the nearest limit: height 10
    // gives 1040 and not 20. The limits themselves are accepted, as 20, 1060 and 1900 show. Where
    // the width is given twice both values are out of range, so the result does not depend on
    // which one is read.
    const Row rows[] = {
        {"", {10, 10, 1920 - 20, 1080 - 40}},
        {"PreviewWidth=800\nPreviewHeight=600\nPreviewTop=0\nPreviewLeft=1900",
         {1900, 0, 800, 600}},
        {"PreviewHeight=10", {10, 10, 1900, 1040}},
        {"PreviewHeight=1041", {10, 10, 1900, 1040}},
        {"PreviewHeight=20\nPreviewWidth=20", {10, 10, 20, 20}},
        {"PreviewWidth=1901\nPreviewWidth=19", {10, 10, 1900, 1040}},
        {"PreviewTop=1061\nPreviewLeft=-1", {10, 10, 1900, 1040}},
        {"PreviewTop=1060\nPreviewLeft=1901", {10, 1060, 1900, 1040}},
    };
    QTemporaryDir dir;
    for (const Row& row : rows) {
        const QString file = writeSettings(dir, QStringLiteral("[SAP_2]\n") +
                                                    QString::fromLatin1(row.stored) + u'\n');
        EXPECT_EQ(ReadPreviewWindowGeometry(IniFile(file), screen), row.expected) << row.stored;
    }
}

// Sizes are cut to whole pixels: 96 x 8.2677 = 793.7 gives 793. The height follows from that cut
// width, 793 x 11.6929 / 8.2677 = 1121.5, so 1121. The resolution is then worked back from the
// size, and 793 / 8.2677 = 95.9 rounds to 96 again.
TEST(PreviewWindowSettingsTest, PageBitmapIsAnA4PageAtTheResolution) {
    const PageBitmapSize at96 = A4PageBitmapSize(96);
    EXPECT_EQ(at96.Size, QSize(793, 1121));
    EXPECT_EQ(at96.PpiX, 96);
    EXPECT_EQ(at96.PpiY, 96);
    // 120 x 8.2677 = 992.1; 992 x 11.6929 / 8.2677 = 1402.97; 992 / 8.2677 and 1402 / 11.6929
    // round to 120.
    const PageBitmapSize at120 = A4PageBitmapSize(120);
    EXPECT_EQ(at120.Size, QSize(992, 1402));
    EXPECT_EQ(at120.PpiX, 120);
    EXPECT_EQ(at120.PpiY, 120);
}

class PreviewFormTest : public PrintingTest {
protected:
    PreviewFormTest() {
        // The hook holds a reference and not a copy, so the Sections a test assigns later reach
        // the drawing. The stub therefore has to live as long as the hook is in use.
        ReportHooks().DrawSAP2012Section = std::ref(report);
        selectSap2012Dwelling(992);
        // Neither file exists yet in the new folder, so the form starts without stored geometry,
        // and whatever the save file holds later was written by the form.
        gCore.GlobalIniFileName = settings.filePath(QStringLiteral("read.ini"));
        gCore.GlobalIniSaveFileName = settings.filePath(QStringLiteral("saved.ini"));
        gSapReport.PrintPageCount = -1;
    }

    StubReport report;
    QTemporaryDir settings;
};

// A report of one page: both page buttons off, "Page 1 of 1"; print ends the run with Accepted.
TEST_F(PreviewFormTest, OnePageReportHasBothPageButtonsOff) {
    report.Sections = {{1, {3}}};
    TzPreviewForm preview;
    preview.ProductToDraw = KivoProducts::id_CalvixSAPV98;
    ScriptedModalRunner runner;
    // The script acts as the user while the dialog runs. Its own result is Rejected on purpose:
    // the run can end with Accepted only because the click on Print closed the form first.
    runner.queue([](QDialog& d) {
        auto& form = static_cast<TzPreviewForm&>(d);
        form.show();
        form.activate();
        form.repaint();
        EXPECT_EQ(form.pageCount(), 1);
        EXPECT_FALSE(form.LeftPageSB->isEnabled());
        EXPECT_FALSE(form.RightPageSB->isEnabled());
        EXPECT_TRUE(form.PrintBT->isEnabled());
        EXPECT_EQ(form.PageDisplayST->text(), QStringLiteral("Page 1 of 1"));
        // The bitmap is compared with the A4 size for the form's own resolution, so the check does
        // not depend on the screen of the machine.
        EXPECT_EQ(form.pageImage().size(), A4PageBitmapSize(form.PpiX).Size);
        form.PrintBT->click();
        return int(QDialog::Rejected);
    });
    EXPECT_EQ(RunModal(preview), int(QDialog::Accepted));
}

// Paging on a three-page report stops at either end; activating the window again shows page 1.
TEST_F(PreviewFormTest, PagingNeverLeavesTheRange) {
    // Section 2 does not fit below section 1, section 3 not below section 2.
    report.Sections = {{1, {1}}, {2, {200}}, {3, {200}}};
    TzPreviewForm preview;
    preview.ProductToDraw = KivoProducts::id_CalvixSAPV98;
    preview.activate();
    const int count = preview.pageCount();
    ASSERT_EQ(count, 3);
    // Already on page 1, so the click must change nothing.
    preview.LeftPageSB->click();
    EXPECT_EQ(preview.page(), 1);
    // Two clicks lead from page 1 to page 3; the other three push against the end of the report.
    for (int i = 0; i < count + 2; ++i)
        preview.RightPageSB->click();
    EXPECT_EQ(preview.page(), count);
    // The page is drawn: S3's rows are on page 3 only.
    preview.LeftPageSB->click();
    EXPECT_EQ(preview.page(), count - 1);
    // Resizing scrolls back to the top and keeps the page.
    preview.ScrollBar1->setValue(300);
    // The event is sent straight to the form, which need not be visible for it, and sendEvent
    // returns only after it is handled. The scroll bar can therefore be checked at once.
    QResizeEvent resized(preview.size() + QSize(40, 0), preview.size());
    QCoreApplication::sendEvent(&preview, &resized);
    EXPECT_EQ(preview.ScrollBar1->value(), 0);
    EXPECT_EQ(preview.page(), count - 1);
    preview.activate();
    EXPECT_EQ(preview.page(), 1);
}

TEST_F(PreviewFormTest, SettingsWrittenBackUnlessRunningAsTheAutomationObject) {
    report.Sections = {{1, {1}}};
    {
        // The form saves its geometry when it is destroyed, so the block has to end before the
        // file is read. Top comes from the y of 40 and Left from the x of 30.
        TzPreviewForm preview;
        preview.resize(500, 400);
        preview.move(30, 40);
    }
    const IniFile saved(gCore.GlobalIniSaveFileName);
    EXPECT_EQ(saved.readInteger(QStringLiteral("SAP_2"), QStringLiteral("PreviewWidth"), 0), 500);
    EXPECT_EQ(saved.readInteger(QStringLiteral("SAP_2"), QStringLiteral("PreviewHeight"), 0), 400);
    EXPECT_EQ(saved.readInteger(QStringLiteral("SAP_2"), QStringLiteral("PreviewTop"), 0), 40);
    EXPECT_EQ(saved.readInteger(QStringLiteral("SAP_2"), QStringLiteral("PreviewLeft"), 0), 30);

    QFile::remove(gCore.GlobalIniSaveFileName);
    // The stored width differs from the 500 the form gets below, so any write would change the
    // text, and comparing the whole file catches it.
    const QString before = QStringLiteral("[SAP_2]\nPreviewWidth=123\n");
    writeSettings(settings, before);
    gCore.GlobalIniSaveFileName = settings.filePath(QStringLiteral("settings.ini"));
    gCore.GlobalRunningAsMode = RunningAsModes::id_ComObject;
    {
        TzPreviewForm preview;
        preview.resize(500, 400);
    }
    QFile file(gCore.GlobalIniSaveFileName);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(file.readAll()), before);
}

} // namespace
