#include "app/TCalvixMainForm.h"
#include "app/commands/print/CheckPreviewLayout.h"
#include "app/commands/print/MailHandOver.h"
#include "app/commands/print/PrintCommandServices.h"
#include "app/dialogs/TMultiCalcContactDetailsForm.h"
#include "app/mainwindow/ProjectTreeModel.h"
#include "app/settings/ShellGlobals.h"
#include "core/CoreGlobals.h"
#include "printing/Printing.h"
#include "printing/sapreport/SapReportState.h"
#include "printing/uvaluereport/UvalueReportState.h"
#include "printing/widgets/PrintingWidgets.h"
#include "printing/widgets/TzCheckPreviewForm.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/project/ProjectFinders.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "sapmodel/psi/TPsivalueCalculation.h"
#include "tests/app/commands/CommandFakes.h"
#include "tests/printing/uvaluereport/UvaluePageFixtures.h"
#include "tests/sap2005/Sap2005TestDwelling.h"
#include "tests/sap2012/support/Sap2012TestDwelling.h"
#include "tests/support/ScriptedUserInteraction.h"
#include <QTabBar>

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The pages of a PDF as pdfinfo counts them; -1 without pdfinfo.
int pdfPages(const QString& File) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
        return -1;
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {File});
    info.waitForFinished(30000);
    for (const QString& line : QString::fromUtf8(info.readAllStandardOutput()).split('\n'))
        if (line.startsWith(QLatin1String("Pages:")))
            return line.mid(6).trimmed().toInt();
    return 0;
}

// The print commands' dialogs answered by the test; printing recorded, PDFs written for real.
class ScriptedPrintServices final : public PrintCommandServices {
public:
    bool sectionsOk = true;
    std::vector<SapSectionsSetup> sapSetups;
    int previews = 0;
    // The range the print dialog chooses; {0, 0}: all pages.
    std::pair<int, int> pages{0, 0};
    std::vector<ReportRun> printed;
    QStringList pdfs;
    ContactDetails contact;
    bool contactOk = true;

    bool RunSapSections(const SapSectionsSetup& Setup, const SectionsToPrintCommands&,
                        SectionsToPrint& Chosen) override {
        sapSetups.push_back(Setup);
        Chosen = Setup.Sections;
        return sectionsOk;
    }
    bool uvalueSectionsOk = true;
    UvalueSectionsAnswer RunUvalueSections(const UvalueSectionsRequest& Request) override {
        return {uvalueSectionsOk, Request.Base, std::nullopt};
    }
    // The preview lays the report out, as the program's does.
    bool RunPreview(const ReportRun& Run) override {
        ++previews;
        RenderReportPageImage(Run, 1, 96);
        return true;
    }
    bool RunPrintDialog(QPrinter& Printer, int) override {
        Printer.setOutputFormat(QPrinter::PdfFormat);
        Printer.setOutputFileName(folder.filePath(QStringLiteral("printer.pdf")));
        Printer.setPrintRange(pages.first > 0 ? QPrinter::PageRange : QPrinter::AllPages);
        Printer.setFromTo(pages.first, pages.second);
        return true;
    }
    ReportRunResult PrintReport(QPrinter&, const ReportRun& Run, const QString&) override {
        printed.push_back(Run);
        return {};
    }
    ReportRunResult WritePdf(const QString& FileName, const ReportRun& Run,
                             const QString&) override {
        return WriteBatchPdf(FileName, Run);
    }
    // With throwAfterLayout the run fails by an exception once the report is laid out.
    bool throwAfterLayout = false;
    ReportRunResult WriteBatchPdf(const QString& FileName, const ReportRun& Run) override {
        pdfs << FileName;
        if (throwAfterLayout) {
            RenderReportPageImage(Run, 1, 72);
            throw std::runtime_error("disk gone");
        }
        const ReportRunResult result = RunReportToPdf(FileName, Run, 72);
        // A folder named by CALVIX_KEEP_REPORT_PDFS gets a copy of each PDF, to look at.
        const QString keep = qEnvironmentVariable("CALVIX_KEEP_REPORT_PDFS");
        if (!keep.isEmpty())
            QFile::copy(FileName, QDir(keep).filePath(QFileInfo(FileName).fileName()));
        return result;
    }
    // "ShowGenericProductDataForAllRegions" while the products report was shown.
    std::vector<bool> productsReports;
    bool RunUvalueProductsReport() override {
        productsReports.push_back(gShell.ShowGenericProductDataForAllRegions);
        return true;
    }
    int paybackDialogs = 0;
    bool paybackOk = true;
    bool RunPaybackDetails(TSAP_V99_Dwelling&, const std::function<void()>&) override {
        ++paybackDialogs;
        return paybackOk;
    }
    // The details each "Contact Details" started with.
    std::vector<ContactDetails> offered;
    bool RunContactDetails(ContactDetails& Details) override {
        offered.push_back(Details);
        Details = contact;
        return contactOk;
    }
    QTemporaryDir folder;
};

class RecordingMail final : public MailProgram {
public:
    std::vector<QStringList> runs;
    MailProgramRun Run(const QString&, const QStringList& Arguments) override {
        runs.push_back(Arguments);
        return {true, 0, {}};
    }
};

class PrintCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterPrinting();
        RegisterPrintingWidgets();
        TestUser().clear();
        form.SetPrintServices(&print);
        form.SetCommandServices(&commands);
        GlobalProject().ProjectFileName = dir.filePath(QStringLiteral("Oak Lane.CXP"));
        gShell.OpenDestinationFolderAfterPrintToPDF = false;
    }
    void TearDown() override { SetMailProgram(nullptr); }
    // The row of the object in the tree.
    int rowOf(const QString& Text) const {
        return static_cast<int>(form.ProjectTreeItems->Texts().indexOf(Text));
    }
    int messagesSaying(const QString& Text) const {
        return static_cast<int>(TestUser().messageTexts().count(Text));
    }

    QTemporaryDir dir;
    ScriptedPrintServices print;
    ScriptedCommandServices commands;
    TCalvixMainForm form;
};

} // namespace

// A print of pages 2 to 3 prints those; the U-value PDF and the batch PDF after it still hold
// every page of the report.
TEST_F(PrintCommandsTest, PdfsAfterAPrintOfSomePagesHoldEveryPage) {
    auto wall = TimberFrameWall(30);
    wall->ChangeName(QStringLiteral("Wall: A/B"));
    Calculate(*wall);
    GlobalProject().UvalueObjectsList.add(QStringLiteral("Wall: A/B"), std::move(wall));
    form.UpdateProjectManagerTreeView();
    form.ProjectTreeSelected->SelectAbsolute(rowOf(QStringLiteral("Wall: A/B")));

    print.pages = {2, 3};
    form.FileUvaluePrintClick();
    ASSERT_EQ(print.printed.size(), 1u);
    EXPECT_EQ(print.printed.back().FirstPage, 2);
    EXPECT_EQ(print.printed.back().LastPage, 3);

    const QString single = dir.filePath(QStringLiteral("single.PDF"));
    TestUser().queueAnswer(MessageResult::No); // not opened when ready
    TestUser().queueChoice(single);
    form.FileCreatePDFClick();
    const int pages = gSapReport.PrintPageCount;
    ASSERT_GE(pages, 3) << "the fixture's report must run over three pages";
    const int singlePages = pdfPages(single);
    if (singlePages < 0)
        GTEST_SKIP() << "pdfinfo is not installed";
    EXPECT_EQ(singlePages, pages);

    form.PrintallUvaluecalculationsinthisProject1Click();
    const QString batch = dir.filePath(QStringLiteral("Oak Lane - Wall AB.PDF"));
    ASSERT_EQ(print.pdfs.last(), batch);
    EXPECT_EQ(pdfPages(batch), pages);
    EXPECT_EQ(messagesSaying(QStringLiteral("All done.")), 1);

    // Cancel in the sections dialog ends the command, with the condensation check off too.
    ASSERT_FALSE(form.CondensationRiskCB->isChecked());
    const int previews = print.previews;
    print.uvalueSectionsOk = false;
    form.FileUvaluePrintClick();
    form.PrintallUvaluecalculationsinthisProject1Click();
    EXPECT_EQ(print.previews, previews);
    EXPECT_EQ(print.printed.size(), 1u);
    print.uvalueSectionsOk = true;

    // A run stopped by an exception leaves no page lists behind.
    print.throwAfterLayout = true;
    EXPECT_THROW(form.PrintallUvaluecalculationsinthisProject1Click(), std::runtime_error);
    EXPECT_TRUE(gUvalueReport.CalculationPageList.isEmpty());
    EXPECT_EQ(messagesSaying(QStringLiteral("All done.")), 1);
}

// The batch of selected SAP calculations writes the SAP 2009/2012 dwellings' PDFs, skips the
// SAP 2005 one, and leaves all three selected.
TEST_F(PrintCommandsTest, SelectedSapBatchWritesTheSap2012DwellingsAndReselects) {
    TUvalueAndSAPProject& project = GlobalProject();
    for (const char* name : {"Plot 1", "Plot 2"}) {
        auto dwelling = MakeEmptyDwellingAtVersion(992);
        dwelling->BuildingDescription = QString::fromUtf8(name);
        project.Buildings->add(QString::fromUtf8(name), std::move(dwelling));
    }
    auto older = MakeTwoStoreyHouse();
    older->BuildingDescription = QStringLiteral("Plot 3");
    project.Buildings->add(QStringLiteral("Plot 3"), std::move(older));
    form.UpdateProjectManagerTreeView();
    QList<int> rows;
    for (const char* name : {"Plot 1", "Plot 2", "Plot 3"})
        rows << rowOf(QString::fromUtf8(name));
    for (const int row : rows)
        form.ProjectTreeSelected->select(form.ProjectTreeItems->IndexOfAbsolute(row),
                                         QItemSelectionModel::Select);

    form.PrintselectedSAPcalculationstoPDF1Click();
    EXPECT_EQ(print.pdfs, (QStringList{dir.filePath(QStringLiteral("Oak Lane - Plot 1.PDF")),
                                       dir.filePath(QStringLiteral("Oak Lane - Plot 2.PDF"))}));
    for (const QString& pdf : print.pdfs)
        EXPECT_TRUE(QFileInfo::exists(pdf)) << pdf.toStdString();
    EXPECT_EQ(form.ProjectTreeSelected->SelectedAbsoluteIndices(), rows);
    EXPECT_EQ(messagesSaying(QStringLiteral("All done.")), 1);
    ASSERT_EQ(print.sapSetups.size(), 1u);
    EXPECT_TRUE(print.sapSetups.front().Sections.checked(SectionBox::PartLcheckCB));

    // Cancel in the sections dialog writes nothing.
    print.sectionsOk = false;
    form.PrintselectedSAPcalculationstoPDF1Click();
    EXPECT_EQ(print.pdfs.size(), 2u);
}

// The payback PDF goes beside the project file, named by the product and the description.
TEST_F(PrintCommandsTest, PaybackPdfBesideTheProject) {
    auto payback = MakePaybackHouse2012();
    payback->BuildingDescription = QStringLiteral("Roof 1/2: south");
    GlobalProject().Buildings->add(QStringLiteral("Roof 1/2: south"), std::move(payback));
    form.UpdateProjectManagerTreeView();
    form.ProjectTreeSelected->SelectAbsolute(rowOf(QStringLiteral("Roof 1/2: south")));
    TestUser().queueAnswer(MessageResult::No);
    form.PaybackCreatePDFClick();
    const QString expected = dir.filePath(QStringLiteral("Calvix Roof 12 south.PDF"));
    ASSERT_EQ(print.pdfs, QStringList{expected});
    ASSERT_TRUE(QFileInfo::exists(expected));
    const int pages = pdfPages(expected);
    if (pages >= 0) {
        EXPECT_EQ(pages, 3);
    }
}

// "Email PDF": the mail handed over with the panel's PDF attached; an address read as an
// option starts nothing.
TEST_F(PrintCommandsTest, EmailPdfThroughTheMailProgram) {
    RecordingMail mail;
    SetMailProgram(&mail);
    auto* folder = new QLabel(dir.path() + QLatin1Char('/'), &form);
    folder->setObjectName(QStringLiteral("PDFFolderNameST"));
    auto* file = new QLabel(QStringLiteral("Wall.PDF"), &form);
    file->setObjectName(QStringLiteral("PDFFileNameST"));
    QFile pdf(dir.filePath(QStringLiteral("Wall.PDF")));
    ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
    pdf.close();

    print.contact = {QStringLiteral("site@example.org"), QStringLiteral("Wall"), QString()};
    form.EmailPDFBTClick();
    ASSERT_EQ(mail.runs.size(), 1u);
    EXPECT_TRUE(mail.runs.back().contains(dir.filePath(QStringLiteral("Wall.PDF"))));
    EXPECT_EQ(messagesSaying(QStringLiteral(
                  "Mail to \"site@example.org\" has been handed to your mail program.")),
              1);

    print.contact.EmailAddress = QStringLiteral("-x@y");
    form.EmailPDFBTClick();
    // The second e-mail starts with the first one's details.
    ASSERT_EQ(print.offered.size(), 2u);
    EXPECT_EQ(print.offered.back().EmailAddress, "site@example.org");
    EXPECT_EQ(mail.runs.size(), 1u);
    EXPECT_EQ(messagesSaying(QStringLiteral("Send mail failed : \"not an e-mail address: -x@y\".")),
              1);
}

// The psi project information: OK stores the texts; Cancel still marks the project changed.
TEST_F(PrintCommandsTest, PsiProjectInformationStoresAndCancelMarksChanged) {
    auto psi = std::make_unique<TPsivalueCalculation>(QStringLiteral("Sill"));
    TPsivalueCalculation& calculation = *psi;
    GlobalProject().PsiValueCalculationsObjectsList.add(QStringLiteral("Sill"), std::move(psi));
    form.UpdateProjectManagerTreeView();
    form.ProjectTreeSelected->SelectAbsolute(rowOf(QStringLiteral("Sill")));

    commands.infoAnswers.push_back(
        [](ProjectInfoValues& V) { V.Texts.client[0] = QStringLiteral("Ms Hollis"); });
    form.PsiProjectInformationClick();
    EXPECT_EQ(calculation.PsiClient[0], "Ms Hollis");

    GlobalProject().SetDirtyBit(false);
    form.PsiProjectInformationClick(); // nothing queued: Cancel
    EXPECT_EQ(calculation.PsiClient[0], "Ms Hollis");
    EXPECT_TRUE(GlobalProject().getDirtyBit());
}

// The compliance-check preview is made once, opened at the sender's tab, and freed by the return
// to the project manager.
TEST_F(PrintCommandsTest, CheckPreviewKeptUntilTheProjectManager) {
    auto dwelling = MakeEmptyDwellingAtVersion(992);
    dwelling->BuildingDescription = QStringLiteral("Plot 1");
    GlobalProject().Buildings->add(QStringLiteral("Plot 1"), std::move(dwelling));
    form.UpdateProjectManagerTreeView();
    form.ProjectTreeSelected->SelectAbsolute(rowOf(QStringLiteral("Plot 1")));

    form.ShowPreviewForm(PreviewSender::ResultsPanel);
    TzCheckPreviewForm* preview = form.CheckPreviewForm();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(form.CheckPreviewFormCreated);
    EXPECT_EQ(preview->TabSet->tabText(preview->TabSet->currentIndex()), "Improved");
    EXPECT_EQ(preview->verticalRange(), 16000);
    EXPECT_EQ(form.pos(), QPoint(5, 5));

    form.ShowPreviewForm(PreviewSender::DERWorksheet);
    EXPECT_EQ(form.CheckPreviewForm(), preview);
    EXPECT_EQ(preview->TabSet->currentIndex(), 2);

    form.ProjectManagerBTClick();
    EXPECT_EQ(form.CheckPreviewForm(), nullptr);
    EXPECT_FALSE(form.CheckPreviewFormCreated);
}

// The payback details: after OK the project is changed and the calculation run; Cancel changes
// nothing.
TEST_F(PrintCommandsTest, PaybackDetailsMarkChangedOnlyAfterOk) {
    auto payback = MakePaybackHouse2012();
    TSAP_V99_Dwelling& dwelling = *payback;
    payback->BuildingDescription = QStringLiteral("Roof");
    GlobalProject().Buildings->add(QStringLiteral("Roof"), std::move(payback));
    form.UpdateProjectManagerTreeView();
    form.ProjectTreeSelected->SelectAbsolute(rowOf(QStringLiteral("Roof")));
    GlobalProject().SetDirtyBit(false);

    print.paybackOk = false;
    form.PaybackDetailsClick();
    EXPECT_EQ(print.paybackDialogs, 1);
    EXPECT_FALSE(GlobalProject().getDirtyBit());

    print.paybackOk = true;
    dwelling.NeedsRecalc = true;
    form.PaybackDetailsClick();
    EXPECT_TRUE(GlobalProject().getDirtyBit());
    EXPECT_FALSE(dwelling.NeedsRecalc);
    EXPECT_FALSE(gCore.GlobalSuppressMessages);
    EXPECT_TRUE(TestUser().messages().empty());
}

// The SAP report: the sections set up for the selected dwelling, printed over the chosen pages;
// the PDF of a project never saved proposes " - name.PDF" and holds every page.
TEST_F(PrintCommandsTest, SapReportPrintAndPdf) {
    GlobalProject().ProjectFileName.clear();
    auto dwelling = MakeEmptyDwellingAtVersion(992);
    dwelling->BuildingDescription = QStringLiteral("Plot 1: \"east\"");
    dwelling->Country = Countries::id_Scotland;
    const QString name = dwelling->BuildingDescription;
    GlobalProject().Buildings->add(name, std::move(dwelling));
    form.UpdateProjectManagerTreeView();
    ASSERT_GT(rowOf(name), 0);
    form.ProjectTreeSelected->SelectAbsolute(rowOf(name));

    // Project information an EPC needs is missing: the check's messages, nothing printed.
    TSAP_V98_Dwelling& selected = *SelectedSAPDwelling(0);
    selected.SAP_981 = true;
    form.FileSAPPrintClick();
    EXPECT_TRUE(print.printed.empty());
    EXPECT_FALSE(TestUser().messages().empty());
    print.sapSetups.clear();

    selected.SAP_981 = false;
    print.pages = {1, 1};
    form.FileSAPPrintClick();
    ASSERT_EQ(print.sapSetups.size(), 1u);
    EXPECT_FALSE(print.sapSetups.back().Sections.box(SectionBox::FEEWorksheetCB).Visible);
    EXPECT_EQ(print.sapSetups.back().PartLcheckCaption, "Regulations Check&list");
    ASSERT_EQ(print.printed.size(), 1u);
    EXPECT_EQ(print.printed.back().Kind, KivoProducts::id_CalvixSAPV98);
    EXPECT_EQ(print.printed.back().LastPage, 1);

    const QString pdf = dir.filePath(QStringLiteral("Plot 1 east.PDF"));
    TestUser().queueAnswer(MessageResult::No);
    TestUser().queueChoice(pdf);
    form.CreateSAPPDFClick();
    ASSERT_FALSE(TestUser().fileChoosers().empty());
    EXPECT_EQ(TestUser().fileChoosers().back().suggestedName, " - Plot 1 east.PDF");
    ASSERT_EQ(print.pdfs, QStringList{pdf});
    EXPECT_EQ(print.sapSetups.size(), 2u);
    const int pages = pdfPages(pdf);
    if (pages >= 0) {
        EXPECT_EQ(pages, gSapReport.PrintPageCount);
    }

    // Cancel in the sections dialog: no preview, no output.
    const int previews = print.previews;
    print.sectionsOk = false;
    form.FileSAPPrintClick();
    EXPECT_EQ(print.previews, previews);
    EXPECT_EQ(print.printed.size(), 1u);
}

// The U-value products report shows the generic products of every region; the setting is put
// back afterwards.
TEST_F(PrintCommandsTest, ProductsReportShowsEveryRegionAndRestoresTheSetting) {
    gShell.ShowGenericProductDataForAllRegions = false;
    form.UvalueDatabaseReporting1Click();
    EXPECT_EQ(print.productsReports, std::vector<bool>{true});
    EXPECT_FALSE(gShell.ShowGenericProductDataForAllRegions);
}

// The multiple-dwelling PDF proposes the project's description, or "Kivo Multiple Dwelling",
// beside the project file; a cancelled name writes nothing.
TEST_F(PrintCommandsTest, MultipleDwellingPdfName) {
    for (const auto& [description, file] :
         {std::pair{QString(), QStringLiteral("Kivo Multiple Dwelling.PDF")},
          std::pair{QStringLiteral("Block A.v2"), QStringLiteral("Block A.PDF")}}) {
        GlobalProject().ProjectDescription = description;
        TestUser().queueAnswer(MessageResult::No);
        form.CreatePDF1Click();
        ASSERT_FALSE(TestUser().fileChoosers().empty());
        EXPECT_EQ(TestUser().fileChoosers().back().suggestedName, file);
        EXPECT_EQ(QDir(TestUser().fileChoosers().back().startFolder), QDir(dir.path()));
    }
    EXPECT_TRUE(print.pdfs.isEmpty());
}
