/*
 * Brings the about box and the two download dialogs into a fixed state and has each drawn, with a
 * list of the controls the picture must include. Nothing is transferred: the tests call the
 * dialogs' own display steps in the order of a download, start, progress, finish.
 */
#include "app/dialogs/TAboutBox.h"
#include "app/downloads/TDownloadBoilerDatabaseForm.h"
#include "app/downloads/TDownloadUvalueDatabaseForm.h"
#include "tests/support/Screenshot.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// The controls both download dialogs have in common; the boiler dialog's test adds one to a copy.
const QStringList DownloadControls = {"SourceST",       "TargetST", "ProgressBar1",  "ProgressBar2",
                                      "StartUpdateBtn", "OrLB",     "OpenFolderBtn", "CancelBtn"};

} // namespace

TEST(DownloadsScreenshot, AboutBox) {
    TAboutBox about;
    ExpectScreenshotDrawn(about, QStringLiteral("TAboutBox"),
                          {"ProductNameBlack", "ProductNameWhite", "ProductNameGray", "Version",
                           "WebBtn", "OKButton"});
    EXPECT_TRUE(about.Version->text().contains(QStringLiteral("9.90 & 9.92")));
}

// Part way: the second of three files, 40% of it in (a transfer of the dialog's own display
// steps, as the download drives them).
TEST(DownloadsScreenshot, ProductCharacteristicsDownloadPartWay) {
    TDownloadBoilerDatabaseForm form;
    form.show(); // the showing resets the display
    form.ShowFileStarted(0, QStringLiteral("https://pcdb.example/sap/data1/pcdf2009.dat"),
                         QStringLiteral("/home/assessor/Calvix/pcdf2009.dat"));
    // The first file must be finished before the second starts, which is what puts the second bar
    // at 1.
    form.ShowFileFinished();
    form.ShowFileStarted(1, QStringLiteral("https://pcdb.example/sap/data1/bedf2005.dat"),
                         QStringLiteral("/home/assessor/Calvix/bedf2005.dat"));
    // 410 of 1024 KB is 40.04%, the 40% the picture shows.
    form.ShowFileProgress(410 * 1024, 1024 * 1024);
    // The buttons are disabled by hand to fix their state for the picture.
    form.CancelBtn->setEnabled(false);
    form.StartUpdateBtn->setEnabled(false);
    QStringList controls = DownloadControls;
    controls << "WebsiteBtn";
    ExpectScreenshotDrawn(form, QStringLiteral("TDownloadBoilerDatabaseForm"), controls);
    EXPECT_EQ(form.ProgressBar2->value(), 1);
}

TEST(DownloadsScreenshot, UvalueProductsDownloadPartWay) {
    TDownloadUvalueDatabaseForm form;
    form.show();
    form.ShowFileStarted(0,
                         QStringLiteral("https://maker.example/downloads/category.txt?t="
                                        "19%2F12%2F2026%2011%3A40%3A00"),
                         QStringLiteral("/home/assessor/Calvix/category.txt"));
    // 3 of 8 KB puts the file at 37.5%, with no file finished yet.
    form.ShowFileProgress(3 * 1024, 8 * 1024);
    form.CancelBtn->setEnabled(false);
    form.StartUpdateBtn->setEnabled(false);
    ExpectScreenshotDrawn(form, QStringLiteral("TDownloadUvalueDatabaseForm"), DownloadControls);
}
