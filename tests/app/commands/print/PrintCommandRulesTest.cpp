#include "app/commands/modes/PlumbingCellDelegate.h"
#include "app/commands/modes/PsiProjectInfo.h"
#include "app/commands/print/CheckPreviewLayout.h"
#include "app/commands/print/MailHandOver.h"
#include "app/commands/print/PrintParameters.h"
#include "app/commands/print/ReportPdfNames.h"
#include "app/commands/print/SapSectionsSetup.h"
#include "app/dialogs/TMultiCalcContactDetailsForm.h"
#include "core/print/PrintState.h"
#include "sapmodel/psi/TPsivalueCalculation.h"

#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using enum SectionBox;

// A printer that writes a PDF, so no print service is asked.
void pdfPrinter(QPrinter& Printer) {
    Printer.setOutputFormat(QPrinter::PdfFormat);
    // The page range test expects this same 300 in the print state, so the two figures must change
    // together.
    Printer.setResolution(300);
}

} // namespace

// The pages a print draws follow the dialog's range, or all pages; the printer's resolution goes
// into the print state.
TEST(PrintParametersTest, PageRangeOfThePrintDialog) {
    struct Row {
        bool pagesChosen;
        int from, to, count;
        PrintPageRange expected;
    };
    // The range is kept inside the report: 4 to 9 of 5 pages becomes 4 to 5, and 0 to 0 becomes
    // the whole 1 to 5. A count of 0 gives 1 to 1 and not 1 to 0, so the last page does not fall
    // below the first.
    const Row rows[] = {
        {true, 2, 3, 5, {2, 3}},  // pages 2 to 3 of 5
        {false, 2, 3, 5, {1, 5}}, // "All"
        {true, 4, 9, 5, {4, 5}},  // beyond the last page
        {true, 0, 0, 5, {1, 5}},  // no pages entered
        {false, 0, 0, 0, {1, 1}}, // a report without a count
    };
    for (const Row& r : rows)
        EXPECT_EQ(PageRangeOf(r.pagesChosen, r.from, r.to, r.count), r.expected)
            << r.from << "-" << r.to << " of " << r.count;

    QPrinter printer;
    pdfPrinter(printer);
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(2, 3);
    // The call has two effects: it returns the range and it writes the printer's resolution into
    // gPrint. The two checks that follow therefore need this call before them.
    EXPECT_EQ(InitParameters(printer, 5), (PrintPageRange{2, 3}));
    EXPECT_EQ(gPrint.PrinterPixelsPerInchX, 300);
    EXPECT_EQ(gPrint.PrinterPixelsPerInchY, 300);
    // From and to are not set again here. With all pages chosen, the 2 and 3 set earlier must have
    // no influence and the count of 5 decides.
    printer.setPrintRange(QPrinter::AllPages);
    EXPECT_EQ(InitParameters(printer, 5), (PrintPageRange{1, 5}));
}

TEST(ReportPdfNamesTest, ProposedNames) {
    struct Row {
        QString project, object, expected;
    };
    // The project path loses its extension, then come " - ", the object's name without the
    // characters / : ? " < > | * and the ending ".PDF". So "Plot 3/:4" becomes "Plot 34". The last
    // row shows that a dot in a folder name is no extension: "v1.2" stays whole. An unsaved
    // project has an empty path, which leaves the name starting with " - ".
    const Row rows[] = {
        {"/home/a/Jobs/Oak Lane.CXP", "Plot 3/:4", "/home/a/Jobs/Oak Lane - Plot 34.PDF"},
        {"/home/a/Jobs/Oak Lane.CXP", "Is it warm?", "/home/a/Jobs/Oak Lane - Is it warm.PDF"},
        {"", "Plot 3", " - Plot 3.PDF"},
        {"/home/a/v1.2/Job", "Wall \"A\" <ext>|*", "/home/a/v1.2/Job - Wall A ext.PDF"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(ReportPdfFileName(r.project, r.object), r.expected) << r.object.toStdString();

    // An empty description falls back to a fixed name. Otherwise the text from the dot on is
    // dropped, "Block A.v2" giving "Block A", and the slash and colon are removed as in the report
    // names.
    EXPECT_EQ(MultipleDwellingPdfFileName(""), "Kivo Multiple Dwelling.PDF");
    EXPECT_EQ(MultipleDwellingPdfFileName("Block A.v2"), "Block A.PDF");
    EXPECT_EQ(MultipleDwellingPdfFileName("Flats 1/2: east"), "Flats 12 east.PDF");

    // The project's own folder wins; the second argument is used only when there is no project
    // path.
    EXPECT_EQ(PdfOutputFolder("/home/a/Jobs/Oak Lane.CXP", "/data"), "/home/a/Jobs");
    EXPECT_EQ(PdfOutputFolder("", "/data"), "/data");
    // Unlike the report names, this one takes a folder rather than the project file, and the
    // project's name does not appear in the result.
    EXPECT_EQ(PaybackPdfFileName("/home/a/Jobs", "Roof 1/2: south"),
              "/home/a/Jobs/Calvix Roof 12 south.PDF");
}

namespace {

// One case of the sections dialog. Going by the row texts, the four values of the dwelling are:
// SAP 9.70 or not, the validity (nullopt in the SAP 9.70 rows), the country, and SAP 9.81 or not.
struct SetupRow {
    const char* what;
    SapSectionsCase dwelling;
    SapReportOutput output;
    // The boxes' expected (ticked, enabled, shown), every box ticked before.
    std::vector<std::pair<SectionBox, SectionBoxState>> expected;
    const char* partLCaption;
};

// Starting with every flag true means that any false in the result was put there by the set-up. It
// also tells a box that was merely hidden from one that was hidden and unticked.
SectionsToPrint allTicked() {
    SectionsToPrint s;
    for (SectionBoxState& box : s.Boxes)
        box = {true, true, true};
    return s;
}

// The three values are ticked, enabled and shown, in that order.
constexpr SectionBoxState Ticked{true, true, true};
constexpr SectionBoxState Unticked{false, true, true};
constexpr SectionBoxState Disabled{false, false, true};
// Hidden boxes come in two kinds. This one loses its tick; HiddenTicked keeps it, so code that
// reads only the tick still finds that section chosen. Both stay enabled.
constexpr SectionBoxState Hidden{false, true, false};
constexpr SectionBoxState HiddenTicked{true, true, false};

} // namespace

// The sections dialog's set-up by generation, country, validity and output.
TEST(SapSectionsSetupTest, BoxesByDwellingCountryAndOutput) {
    using enum Countries;
    using O = SapReportOutput;
    // A row lists only the boxes that matter to its case, and a box left out is not checked. Rows
    // in pairs differ only in the output: for the dwelling that is not valid in England, the Part
    // L check is {false, false, true} for print and {false, true, true} for the PDF.
    const SetupRow rows[] = {
        {"valid 2012 England, print",
         {false, true, id_England, true},
         O::Print,
         {{PartLcheckCB, Ticked},
          {PrintTERCB, Ticked},
          {PriceCB, Hidden},
          {OmitCostRatingCB, Hidden},
          {FullEnergyReportCB, Hidden},
          {ApprovedOrganisationCB, Hidden},
          {KeyFeaturersOnlyCB, Hidden},
          {EnergyRatingNoticeCB, Ticked},
          {PEA_EPC_CB, Ticked},
          {zAssessmentOfZeroCarbonHomeCB, Ticked},
          {FEEWorksheetCB, Ticked}},
         "Regulations Check&list"},
        {"not valid 2012 England, print",
         {false, false, id_England, true},
         O::Print,
         {{PartLcheckCB, Disabled}, {PrintTERCB, Disabled}, {KeyFeaturersOnlyCB, Hidden}},
         "Regulations Check&list"},
        {"not valid 2012 England, PDF: the Part L check enabled again, unticked",
         {false, false, id_England, true},
         O::Pdf,
         {{PartLcheckCB, Unticked}, {PrintTERCB, Disabled}},
         "Regulations Check&list"},
        {"2005 without SAP 9.81, print: no certificate",
         {false, true, id_Wales, false},
         O::Print,
         {{EnergyRatingNoticeCB, Hidden}, {PEA_EPC_CB, Ticked}},
         "Regulations Check&list"},
        {"2005 without SAP 9.81, PDF: the certificate by country",
         {false, true, id_Wales, false},
         O::Pdf,
         {{EnergyRatingNoticeCB, Ticked}},
         "Regulations Check&list"},
        {"Scotland, print",
         {false, true, id_Scotland, true},
         O::Print,
         {{OmitCostRatingCB, Ticked},
          {FullEnergyReportCB, Ticked},
          {ApprovedOrganisationCB, Ticked},
          {PEA_EPC_CB, HiddenTicked},
          {FEEWorksheetCB, Hidden},
          {TER_FEE_WorksheetCB, Hidden},
          {zAssessmentOfZeroCarbonHomeCB, Ticked}},
         "Regulations Check&list"},
        {"Scotland, PDF: the FEE boxes as they were",
         {false, true, id_Scotland, true},
         O::Pdf,
         {{FEEWorksheetCB, Ticked}, {TER_FEE_WorksheetCB, Ticked}},
         "Regulations Check&list"},
        {"Northern Ireland valid, print",
         {false, true, id_NortherIreland, true},
         O::Print,
         {{KeyFeaturersOnlyCB, Ticked},
          {zAssessmentOfZeroCarbonHomeCB, HiddenTicked},
          {PEA_EPC_CB, HiddenTicked}},
         "Regulations Check&list"},
        {"Northern Ireland not valid: key features only with the PDF",
         {false, false, id_NortherIreland, true},
         O::Print,
         {{KeyFeaturersOnlyCB, Hidden}},
         "Regulations Check&list"},
        {"Northern Ireland not valid, PDF",
         {false, false, id_NortherIreland, true},
         O::Pdf,
         {{KeyFeaturersOnlyCB, Ticked}, {PartLcheckCB, Unticked}},
         "Regulations Check&list"},
        {"SAP 9.70, print",
         {true, std::nullopt, id_England, false},
         O::Print,
         {{InputDataCB, Disabled},
          {PrintTERCB, Disabled},
          {PrintRegsWorkSheetCB, Disabled},
          {PartLcheckCB, Ticked},
          {KeyFeaturersOnlyCB, HiddenTicked},
          {EnergyRatingNoticeCB, HiddenTicked},
          {OmitCostRatingCB, Hidden},
          {PEA_EPC_CB, Ticked}},
         "Part &L check"},
        {"SAP 9.70, PDF",
         {true, std::nullopt, id_England, false},
         O::Pdf,
         {{PEA_EPC_CB, Disabled}},
         "Part &L check"},
    };
    for (const SetupRow& r : rows) {
        // Each row gets a fresh set of ticked boxes, so the order of the rows has no influence on
        // the results.
        const SapSectionsSetup setup = SetUpSapSections(allTicked(), r.dwelling, r.output);
        for (const auto& [box, state] : r.expected)
            EXPECT_EQ(setup.Sections.box(box), state)
                << r.what << ": " << SectionBoxTexts(box).Name;
        EXPECT_EQ(setup.PartLcheckCaption, QString::fromUtf8(r.partLCaption)) << r.what;
    }
    // A SAP 2005 report after a SAP 9.70 one offers its input data and assessment boxes again.
    const SectionsToPrint after970 =
        SetUpSapSections(allTicked(), {true, std::nullopt, Countries::id_England, false},
                         SapReportOutput::Pdf)
            .Sections;
    // The input here is the result of the SAP 9.70 call, in which the PDF output disabled
    // PEA_EPC_CB. The set-up must enable such boxes itself and not just leave them alone, which
    // the table cannot show because its rows start with everything enabled.
    const SectionsToPrint after =
        SetUpSapSections(after970, {false, true, Countries::id_England, true}, SapReportOutput::Pdf)
            .Sections;
    EXPECT_TRUE(after.box(InputDataCB).Enabled);
    EXPECT_TRUE(after.box(PEA_EPC_CB).Enabled);
    EXPECT_EQ(SetUpSapSections(allTicked(), {false, true, Countries::id_England, true},
                               SapReportOutput::Print)
                  .PartLComplianceCaption,
              "Summer Overheating");
}

TEST(SapSectionsSetupTest, BatchOffersEveryOptionWithThePartLCheckTicked) {
    // The opposite start to allTicked: with every flag false, each true found below must come from
    // the batch set-up.
    SectionsToPrint before;
    for (SectionBoxState& box : before.Boxes)
        box = {false, false, false};
    const SapSectionsSetup setup = SetUpBatchSapSections(before);
    // The Part L check is ticked and enabled but not shown, so its tick counts although the user
    // does not see the box.
    EXPECT_EQ(setup.Sections.box(PartLcheckCB), (SectionBoxState{true, true, false}));
    EXPECT_TRUE(setup.Sections.box(PrintTERCB).Enabled);
    for (const SectionBox box :
         {OmitCostRatingCB, FullEnergyReportCB, ApprovedOrganisationCB, KeyFeaturersOnlyCB,
          EnergyRatingNoticeCB, zAssessmentOfZeroCarbonHomeCB, PEA_EPC_CB})
        EXPECT_TRUE(setup.Sections.box(box).Visible) << SectionBoxTexts(box).Name;
    EXPECT_EQ(setup.PartLcheckCaption, "Regulations Check&list");
}

TEST(CheckPreviewLayoutTest, TabsAndTheTabEachSenderOpens) {
    const QStringList england = CheckPreviewTabs(PreviewLayout::Sap2012, false);
    const QStringList scotland = CheckPreviewTabs(PreviewLayout::Sap2012, true);
    // Scotland has no DFFE and TFEE tabs, so tabs behind them move up. That is why the results
    // panel needs a different index there, 8, to reach the same "Improved" tab.
    EXPECT_EQ(england.size(), 12);
    EXPECT_TRUE(england.contains("DFFE") && england.contains("TFEE"));
    EXPECT_FALSE(scotland.contains("DFFE") || scotland.contains("TFEE"));
    // The order is part of the check, since the tabs are opened by their index in these lists.
    EXPECT_EQ(CheckPreviewTabs(PreviewLayout::Sap2005, false),
              (QStringList{"Ratings", "TER", "DER", "Compliance Checklist", "Overheating"}));
    EXPECT_EQ(CheckPreviewTabs(PreviewLayout::Sap970, false),
              (QStringList{"SAP Worksheet", "Compliance Check", "Target U-value"}));

    // The results panel opens "Improved" in both countries.
    const int inEngland =
        CheckPreviewOpeningTab(PreviewLayout::Sap2012, PreviewSender::ResultsPanel, false);
    const int inScotland =
        CheckPreviewOpeningTab(PreviewLayout::Sap2012, PreviewSender::ResultsPanel, true);
    EXPECT_EQ(inScotland, 8);
    // The text is looked up through the returned index, so a tab added to the list without
    // adjusting the opening index makes this fail.
    EXPECT_EQ(england.at(inEngland), "Improved");
    EXPECT_EQ(scotland.at(inScotland), "Improved");

    struct Row {
        PreviewLayout layout;
        PreviewSender sender;
        int tab;
    };
    using enum PreviewSender;
    // The numbers are indices from 0 into the list of the row's layout: AverageUvalue opens 2 in
    // SAP 9.70, which is "Target U-value". A sender without a tab of its own, Other, opens the
    // first one.
    const Row rows[] = {
        {PreviewLayout::Sap970, SAPWorksheet, 0},  {PreviewLayout::Sap970, CompliancePanel, 1},
        {PreviewLayout::Sap970, AverageUvalue, 2}, {PreviewLayout::Sap2012, DERWorksheet, 2},
        {PreviewLayout::Sap2012, TargetUvalue, 1}, {PreviewLayout::Sap2012, ComplianceChecklist, 3},
        {PreviewLayout::Sap2012, Overheating, 4},  {PreviewLayout::Sap2012, FEEButton, 5},
        {PreviewLayout::Sap2012, TFEEButton, 7},   {PreviewLayout::Sap2005, Other, 0},
    };
    for (const Row& r : rows)
        EXPECT_EQ(CheckPreviewOpeningTab(r.layout, r.sender, false), r.tab)
            << static_cast<int>(r.sender);

    // The SAP 2005 layout has 5 tabs: the results panel's 10 keeps the tab selected.
    EXPECT_EQ(SelectedCheckPreviewTab(10, 5, 3), 3);
    // The arguments are the wanted tab, the number of tabs and the current tab. With 5 tabs, 4 is
    // the last valid index and is taken.
    EXPECT_EQ(SelectedCheckPreviewTab(4, 5, 3), 4);
    EXPECT_EQ(CheckPreviewRange(true), 16000);
    EXPECT_EQ(CheckPreviewRange(false), 5000);
}

TEST(CheckPreviewLayoutTest, PlacementOnWideAndNarrowScreens) {
    struct Row {
        QRect screen;
        int mainWidth;
        bool topLeft;
        QRect preview;
    };
    // The main window stands at 5, 5, so a preview beside a width of 1000 starts at 1005. Against
    // the right edge it starts at 1920 - 775 = 1145, or 1024 - 775 = 249. The height is the
    // screen's less 5 above and 30 below: 1080 - 35 = 1045 and 768 - 35 = 733. On the narrow
    // screen the top left setting makes no difference.
    const Row rows[] = {
        // Room to the right: at most 780 wide, beside the main window, 30 short of the bottom.
        {{0, 0, 1920, 1080}, 1000, false, {1005, 5, 780, 1045}},
        // Only 715 pixels left: 775 wide against the right edge.
        {{0, 0, 1920, 1080}, 1200, false, {1145, 5, 775, 1045}},
        // "PreviewFormAtTopLeft".
        {{0, 0, 1920, 1080}, 1000, true, {5, 5, 780, 1045}},
        // No room: 775 wide against the right edge.
        {{0, 0, 1024, 768}, 1000, false, {249, 5, 775, 733}},
        {{0, 0, 1024, 768}, 1000, true, {249, 5, 775, 733}},
    };
    for (const Row& r : rows) {
        const CheckPreviewPlacement placed = PlaceCheckPreview(r.screen, r.mainWidth, r.topLeft);
        // The main window goes to the same place in every row, whatever the screen or the setting.
        EXPECT_EQ(placed.MainWindow, QPoint(5, 5));
        EXPECT_EQ(placed.Preview, r.preview) << r.screen.width() << " " << r.mainWidth;
    }
}

TEST(PlumbingCellDelegateTest, LevelsOfTheWaterGrid) {
    struct Row {
        QVariant level;
        PlumbingCellLook look;
    };
    // Only level 1 sets the flag. Levels 2 and 3 are indented by one space less than their number,
    // and other numbers show the text plain. A cell without a level shows nothing, although toInt
    // gives 0 for it too, so the empty variant must be told apart from level 0.
    const Row rows[] = {
        {1, {"Basin taps", true}},  {2, {" Basin taps", false}}, {3, {"  Basin taps", false}},
        {4, {"Basin taps", false}}, {0, {"Basin taps", false}},  {QVariant(), {"", false}},
    };
    for (const Row& r : rows)
        EXPECT_EQ(PlumbingCellLookOf(r.level, "Basin taps"), r.look) << r.level.toInt();
}

TEST(PsiProjectInfoTest, TextsRoundTripAndTheDialogsLayout) {
    TPsivalueCalculation psi(QStringLiteral("Sill"));
    for (int i = 0; i < 6; ++i) {
        // Each slot gets its own number, so texts stored in the wrong order are noticed as well as
        // lost ones.
        psi.PsiClient[static_cast<std::size_t>(i)] = QStringLiteral("Client %1").arg(i);
        psi.PsiProjectStrs[static_cast<std::size_t>(i)] = QStringLiteral("Site %1").arg(i);
    }
    psi.PsiProjectDate = QStringLiteral("3 May 2026");
    psi.PsiProjectRef = QStringLiteral("R-17");
    psi.PsiClientTel = QStringLiteral("01234");
    psi.PsiClientFax = QStringLiteral("05678");
    psi.PsiClientEmail = QStringLiteral("c@example.org");
    const ProjectInfoRequest request = PsiInfoRequest(psi);
    EXPECT_TRUE(request.Layout.Sap981 && request.Layout.PreApril1st2005 && request.Layout.Inherit);
    // The flags are joined by "or", so a single one turned on by mistake fails the check.
    EXPECT_FALSE(request.Layout.Region || request.Layout.Uprn || request.Layout.BuildingType ||
                 request.Layout.BuildingDetails || request.Layout.SoftLowE ||
                 request.Layout.EnterGrossAreas || request.Layout.RelaxCountryCheck ||
                 request.Layout.SetAsDefault || request.Layout.IsNewBuilding ||
                 request.Layout.CondensingBoilerExempt);

    TPsivalueCalculation copy(QStringLiteral("Sill"));
    StorePsiInfo(request.Values, copy);
    EXPECT_EQ(copy.PsiClient, psi.PsiClient);
    EXPECT_EQ(copy.PsiProjectStrs, psi.PsiProjectStrs);
    // Reading the copy back compares all the values at once. This covers the date, reference,
    // telephone, fax and e-mail, which have no check of their own here.
    EXPECT_EQ(PsiInfoRequest(copy).Values, request.Values);
}

namespace {

// Records what it is asked to run and answers as told.
class RecordingMailProgram final : public MailProgram {
public:
    // The default answer is a program that started and ended with exit code 0; the text is the
    // error reported when it could not start.
    MailProgramRun answer{true, 0, {}};
    QStringList programs;
    std::vector<QStringList> arguments;
    MailProgramRun Run(const QString& Program, const QStringList& Arguments) override {
        // Both lists grow by one entry per run, so their last entries belong to the same call.
        programs << Program;
        arguments.push_back(Arguments);
        return answer;
    }
};

} // namespace

TEST(MailHandOverTest, ArgumentsMessagesAndRefusals) {
    QTemporaryDir folder;
    const QString pdf = folder.filePath("Wall - A.PDF");
    {
        // The file lives in its own block so that it is closed, and its contents written, before
        // the mail is handed over.
        QFile file(pdf);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("%PDF-1.4\n");
    }
    // Quotes, line breaks and "--" in the texts must reach the program unchanged, each text as one
    // argument.
    const ContactDetails details{"site@example.org", "U-value \"wall A\" report",
                                 "Dear Sam,\n\nthe report is attached -- see page 2."};
    RecordingMailProgram mail;
    MailHandOverResult result = HandMailToProgram(details, pdf, &mail);
    EXPECT_TRUE(result.Handed);
    EXPECT_EQ(result.Message, "Mail to \"site@example.org\" has been handed to your mail program.");
    ASSERT_EQ(mail.programs, QStringList{"xdg-email"});
    // The address comes last, after all the options, and the PDF's path stays one argument despite
    // its spaces.
    EXPECT_EQ(mail.arguments.back(),
              (QStringList{"--utf8", "--subject", details.Subject, "--body", details.Body,
                           "--attach", pdf, "site@example.org"}));

    // A missing PDF is not attached.
    HandMailToProgram(details, folder.filePath("none.PDF"), &mail);
    EXPECT_FALSE(mail.arguments.back().contains("--attach"));
    EXPECT_EQ(mail.arguments.back().last(), "site@example.org");

    // Starting the program is not enough: an exit code other than 0 counts as a failure and is
    // named in the message.
    mail.answer = {true, 3, {}};
    result = HandMailToProgram(details, pdf, &mail);
    EXPECT_FALSE(result.Handed);
    EXPECT_EQ(result.Message, "Send mail failed : \"xdg-email ended with exit code 3\".");

    // The program did not start, so its error text is reported and the exit code of 0 is not taken
    // for success.
    mail.answer = {false, 0, "xdg-email was not found"};
    EXPECT_EQ(HandMailToProgram(details, pdf, &mail).Message,
              "Send mail failed : \"xdg-email was not found\".");
    // Without a mail program the result is a message like the other failures.
    EXPECT_EQ(HandMailToProgram(details, pdf, nullptr).Message,
              "Send mail failed : \"no mail program is available\".");

    // An address the opener would read as an option starts nothing.
    const int runs = static_cast<int>(mail.programs.size());
    ContactDetails option = details;
    option.EmailAddress = "-x@y";
    result = HandMailToProgram(option, pdf, &mail);
    EXPECT_FALSE(result.Handed);
    EXPECT_EQ(result.Message, "Send mail failed : \"not an e-mail address: -x@y\".");
    EXPECT_EQ(static_cast<int>(mail.programs.size()), runs);
}
