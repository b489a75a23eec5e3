/*
 * Fills the printing windows with fixed data and passes them to TakeScreenshot with the names of
 * controls it has to find, failing with the joined list of problems. The project, the report
 * state, the printing state and the report hooks are program-wide, so a test sets what its window
 * needs before showing it. For the two kinds of preview, an object is added to the project and
 * selected in a scripted tree, then the form gets its product and size. The print preview is
 * activated after that and turned to the page wanted.
 */
#include "core/print/PrintCanvas.h"
#include "core/print/PrintState.h"
#include "core/print/WorksheetRows.h"
#include "core/text/NumberFormat.h"
#include "printing/Printing.h"
#include "printing/sapreport/ReportHooks.h"
#include "printing/sapreport/SapReportState.h"
#include "printing/widgets/PrintingWidgets.h"
#include "printing/widgets/TPrintAbort.h"
#include "printing/widgets/TSectionsToPrintDlg.h"
#include "printing/widgets/TzCheckPreviewForm.h"
#include "printing/widgets/TzPreviewForm.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "sapmodel/psi/TPsivalueCalculation.h"
#include "sapmodel/tables/HeatingTablesReader.h"
#include "tests/sap2012/support/Sap2012TestDwelling.h"
#include "tests/sapmodel/project/FakeBuildings.h"
#include "tests/support/Screenshot.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// The sections dialog as the print command shows it for a SAP 2012 dwelling that fails the
// requirements: every box, the summary box disabled with its hint.
TEST(PrintWindowsScreenshot, SectionsToPrintDialog) {
    ScriptedTreeSelection tree;
    auto dwelling = std::make_unique<TSAP_V99_Dwelling>(V98SAPTypes::ActualDER_V98SAPTypes);
    dwelling->OtherFail = true;
    GlobalProject().Buildings->add(QStringLiteral("House"), std::move(dwelling));
    // Selected after the dwelling has been added, because the selection is an index into what the
    // project holds.
    tree.selected = 1;
    SectionsToPrint value;
    value.checkAll();
    // Ticked by itself after checkAll, so the picture shows this box ticked whatever checkAll does
    // with it.
    value.setChecked(SectionBox::EnergyRatingNoticeCB, true);
    TSectionsToPrintDlg dialog;
    dialog.loadFrom(value);
    QStringList controls;
    // The box names come from the table of section texts, for values 0 to SectionBoxCount - 1, so
    // a new section is looked for here without an edit. The buttons have no such table and are
    // listed by hand.
    for (int b = 0; b < SectionBoxCount; ++b)
        controls << QString::fromLatin1(SectionBoxTexts(static_cast<SectionBox>(b)).Name);
    controls << "CheckAllBtn"
             << "UncheckAllBtn"
             << "Button1"
             << "Button2"
             << "Button3"
             << "OKBtn"
             << "CancelBtn";
    const ScreenshotCheck check =
        TakeScreenshot(dialog, QStringLiteral("TSectionsToPrintDlg"), controls);
    EXPECT_TRUE(check.ok()) << check.problems.join("; ").toStdString();
    // One disabled and one enabled box are checked together, so a dialog that disabled or enabled
    // everything would fail.
    EXPECT_FALSE(dialog.box(SectionBox::CertificateCB)->isEnabled());
    EXPECT_TRUE(dialog.box(SectionBox::PartLComplianceCB)->isEnabled());
}

// The print preview of the psi-value page (a report of one page) at a window size of its own.
TEST(PrintWindowsScreenshot, PrintPreview) {
    // Needed by the tests that draw pages; the two that only show a dialog do without it.
    RegisterPrinting();
    ScriptedTreeSelection tree;
    auto psi = std::make_unique<TPsivalueCalculation>(QStringLiteral("Eaves junction"));
    psi->DescriptionOfElement1 = QStringLiteral("External wall");
    psi->UvalueOfElement1 = 0.28;
    psi->Length1 = 1250;
    psi->DescriptionOfElement2 = QStringLiteral("Roof");
    psi->UvalueOfElement2 = 0.16;
    psi->Length2 = 1000;
    psi->UvalueFactor = 0.3;
    // The total is the sum of the two lengths above, 1250 + 1000 = 2250. Keep them in step when
    // one changes.
    psi->TotalLengthOf2Dmodel = 2250;
    // The list takes ownership and psi is null afterwards, so its fields are filled in before this
    // call.
    GlobalProject().PsiValueCalculationsObjectsList.add(QStringLiteral("Eaves junction"),
                                                        std::move(psi));
    tree.selected = 1;
    // The page total is given to the report state by hand before the preview is activated;
    // pageCount() is expected to return the same 1.
    gSapReport.PrintPageCount = 1;
    TzPreviewForm preview;
    preview.ProductToDraw = KivoProducts::id_PsiValue;
    preview.resize(700, 800);
    preview.activate();
    const ScreenshotCheck check = TakeScreenshot(
        preview, QStringLiteral("TzPreviewForm"),
        {"LeftPageSB", "RightPageSB", "PrintBT", "CloseSB", "PageDisplayST", "ScrollBar1"});
    EXPECT_TRUE(check.ok()) << check.problems.join("; ").toStdString();
    EXPECT_EQ(preview.pageCount(), 1);
}

// The payback variant of the shared SAP 2012 house, run and selected in the project tree.
void selectPaybackHouse(ScriptedTreeSelection& tree) {
    // cleanPath resolves the four parent steps in the text of the path, without looking at the
    // disk. The tables are loaded before the house is calculated.
    LoadHeatingTables(QDir::cleanPath(QStringLiteral(CALVIX_TEST_FIXTURES "/../../../../data")));
    auto house = MakePaybackHouse2012();
    // Calculated while the pointer is still owned here; the move into the project leaves it null.
    house->RecalcV99(false, false, false, false, false, false, 0);
    GlobalProject().Buildings->add(QStringLiteral("House"), std::move(house));
    tree.selected = 1;
}

// The print preview of the payback report on its last page: the payback chart and the summary.
TEST(PrintWindowsScreenshot, PrintPreviewOfThePaybackReport) {
    RegisterPrinting();
    RegisterPrintingWidgets();
    ScriptedTreeSelection tree;
    selectPaybackHouse(tree);
    gSapReport.PrintPageCount = 3;
    TzPreviewForm preview;
    preview.ProductToDraw = KivoProducts::id_CalvixSAPV98;
    preview.resize(700, 900);
    preview.activate();
    // The preview opens on page 1, so two steps lead to page 3 of the 3 set above, which the check
    // of page() confirms.
    preview.nextPage();
    preview.nextPage();
    const ScreenshotCheck check = TakeScreenshot(preview, QStringLiteral("TzPreviewForm-Payback"),
                                                 {"PrintBT", "CloseSB", "PageDisplayST"});
    EXPECT_TRUE(check.ok()) << check.problems.join("; ").toStdString();
    EXPECT_EQ(preview.page(), 3);
    EXPECT_TRUE(preview.LeftPageSB->isEnabled());
}

// The print progress dialog during page 2 of 3 of a PDF.
TEST(PrintWindowsScreenshot, PrintProgress) {
    TPrintAbort progress;
    // No print job runs: the texts are put straight into the labels, which keeps the picture the
    // same on each run.
    progress.setWindowTitle(QStringLiteral("SAP Worksheet"));
    progress.PageNumberLB->setText(QStringLiteral("Page 2 of 3"));
    progress.FileNameLB->setText(QStringLiteral("12 Beacon Rise.pdf"));
    const ScreenshotCheck check = TakeScreenshot(progress, QStringLiteral("TPrintAbort"),
                                                 {"PageNumberLB", "FileNameLB", "CancelBtn"});
    EXPECT_TRUE(check.ok()) << check.problems.join("; ").toStdString();
}

// The section preview beside the main window, on its "DER" tab: a stand-in dispatcher draws a
// heading and three worksheet rows for each section of the group.
TEST(PrintWindowsScreenshot, SectionPreview) {
    RegisterPrinting();
    ScriptedTreeSelection tree;
    auto dwelling = std::make_unique<TSAP_V99_Dwelling>(V98SAPTypes::ActualDER_V98SAPTypes);
    dwelling->SetSAPVersion(992);
    GlobalProject().Buildings->add(QStringLiteral("House"), std::move(dwelling));
    tree.selected = 1;
    // The lambda captures nothing, so the program-wide hook holds no reference to locals of this
    // test. It works from the context it is given and from gPrint.
    ReportHooks().DrawSAP2012Section = [](SAPPageContext& Context) {
        gPrint.GlobalWorksheetColumns[0] = 0.5;
        gPrint.GlobalWorksheetColumns[1] = 3.5;
        gPrint.GlobalWorksheetColumns[2] = 5.0;
        gPrint.GlobalWorksheetColumns[3] = 5.5;
        gPrint.GlobalWorksheetColumns[4] = 6.0;
        // The sample text has a capital and a descender, so the line height covers both.
        gPrint.GlobalLineHeight = TextHeightInches(QStringLiteral("Xy"));
        PrintWorksheetHeading(QStringLiteral("Section %1").arg(Context.SectionNumber));
        // The figures identify row and section in the picture: row 2 of section 7 shows 2 x 12.5 =
        // 25.00 and 7 x 10 + 2 = 72.
        for (int row = 1; row <= 3; ++row)
            PrintWorksheetRow(
                QStringLiteral("Row %1 of section %2").arg(row).arg(Context.SectionNumber), {},
                FormatFixed(row * 12.5, 2), {}, {},
                QString::number(Context.SectionNumber * 10 + row), false);
        return SectionResult::Complete;
    };
    TzCheckPreviewForm form;
    form.ProductToDisplay = KivoProducts::id_CalvixSAPV98;
    form.setTabs({QStringLiteral("Ratings"), QStringLiteral("TER"), QStringLiteral("DER"),
                  QStringLiteral("Compliance Checklist"), QStringLiteral("Overheating")});
    form.setVerticalRange(16000);
    form.resize(778, 800);
    // Tabs count from 0, so index 2 is "DER". The tabs must be set first, as a QTabBar ignores an
    // index it does not have.
    form.TabSet->setCurrentIndex(2);
    const ScreenshotCheck check =
        TakeScreenshot(form, QStringLiteral("TzCheckPreviewForm"),
                       {"SpeedButton1", "CopyToExcelCB", "TabSet", "PreviewScrollBox"});
    EXPECT_TRUE(check.ok()) << check.problems.join("; ").toStdString();
}

} // namespace
