#include "tests/printing/PrintingTestSupport.h"

#include "core/Common.h"
#include "core/ProgramState.h"
#include "core/print/PrintCanvas.h"
#include "core/print/PrintState.h"
#include "printing/Printing.h"
#include "printing/sapreport/SapPageRoutine.h"
#include "printing/sapreport/SapReportState.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sap2005/sap970/TDwelling.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sapmodel/project/TMultipleDwelling.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "sapmodel/psi/TPsivalueCalculation.h"
#include "tests/support/ScriptedUserInteraction.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <cmath>

namespace {

// The page a row of the section was placed on in the dry run; 0 when not yet placed.
int placedPage(int section, int row) {
    const QString suffix = QStringLiteral("|%1|%2").arg(section).arg(row);
    for (const QString& key : gSapReport.SAPInputDataRowKeys)
        if (key.endsWith(suffix))
            return key.section(u'|', 0, 0).toInt();
    return 0;
}

} // namespace

std::set<int> SectionRange(int First, int Last) {
    std::set<int> sections;
    for (int s = First; s <= Last; ++s)
        sections.insert(s);
    return sections;
}

std::set<int> SectionsNotSkipped(SectionDispatcher Dispatcher, int Last) {
    std::set<int> selected;
    for (int section = 0; section <= Last; ++section) {
        SAPPageContext context;
        context.SectionNumber = section;
        context.DrawSection = false;
        Dispatcher(context);
        if (!context.SectionSkipped)
            selected.insert(section);
    }
    return selected;
}

void ExpectSectionsUnderEachBox(SectionDispatcher Dispatcher, int Last,
                                const std::set<int>& Uncontrolled,
                                const std::map<SectionBox, std::set<int>>& Expected) {
    gSapReport.Sections = SectionsToPrint{};
    EXPECT_EQ(SectionsNotSkipped(Dispatcher, Last), Uncontrolled) << "every box clear";
    for (int b = 0; b < SectionBoxCount; ++b) {
        const auto box = static_cast<SectionBox>(b);
        gSapReport.Sections = SectionsToPrint{};
        gSapReport.Sections.box(box).Checked = true;
        std::set<int> want = Uncontrolled;
        if (const auto found = Expected.find(box); found != Expected.end())
            want.insert(found->second.begin(), found->second.end());
        EXPECT_EQ(SectionsNotSkipped(Dispatcher, Last), want) << SectionBoxTexts(box).Name;
    }
}

QString popplerOutput(const QString& tool, const QStringList& arguments) {
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty())
        return {};
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

int pdfPageCount(const QString& file) {
    const QString info = popplerOutput(QStringLiteral("pdfinfo"), {file});
    for (const QString& line : info.split(u'\n'))
        if (line.startsWith(QStringLiteral("Pages:")))
            return line.mid(6).trimmed().toInt();
    return -1;
}

QString pdfText(const QString& file) {
    return popplerOutput(QStringLiteral("pdftotext"),
                         {QStringLiteral("-layout"), file, QStringLiteral("-")});
}

void keepCopy(const QString& file) {
    const QString folder = qEnvironmentVariable("CALVIX_KEEP_REPORT_PDFS");
    if (folder.isEmpty())
        return;
    const QString copy = QDir(folder).filePath(QFileInfo(file).fileName());
    QFile::remove(copy);
    QFile::copy(file, copy);
}

SectionResult StubReport::operator()(SAPPageContext& Context) {
    const auto found = Sections.find(Context.SectionNumber);
    if (found == Sections.end()) {
        Context.SectionSkipped = true;
        return SectionResult::Complete;
    }
    if (!Context.DrawSection)
        return SectionResult::Complete;
    const bool firstOnPage = gSapReport.SAPFirstSectionOnPage;
    gSapReport.SAPFirstSectionOnPage = false;
    const StubSection& section = found->second;
    const bool measuring = gPrint.GlobalMeasureOnly;
    if (!measuring)
        Drawn.emplace_back(Context.SectionNumber, Context.PageNumber);
    if (section.NeverFits)
        return SectionResult::PageFull;

    SetBasePrintFont();
    gPrint.GlobalLineHeight = TextHeightInches(QStringLiteral("Xy"));
    const double line = gPrint.GlobalLineHeight;
    const double limit = gPrint.GlobalPageBottomLimit;
    if (!section.RunsOverPages) {
        if (!firstOnPage && gPrint.GlobalPrintY + section.Rows * line > limit)
            return SectionResult::PageFull;
        for (int row = 0; row < section.Rows; ++row) {
            PrintTextAt(QStringLiteral("S%1 row %2").arg(Context.SectionNumber).arg(row), -1, false,
                        gPrint.GlobalPrintX, gPrint.GlobalPrintY);
            gPrint.GlobalPrintY += line;
        }
        return SectionResult::Complete;
    }
    const int page =
        measuring ? static_cast<int>(gSapReport.SAPPageStarts.size()) : Context.PageNumber;
    // Such a section opens a page of its own.
    if (measuring && !firstOnPage && placedPage(Context.SectionNumber, 0) == 0)
        return SectionResult::PageFull;
    bool placedOnThisPage = false;
    for (int row = 0; row < section.Rows; ++row) {
        const int placed = placedPage(Context.SectionNumber, row);
        if (measuring && placed == 0) {
            if (placedOnThisPage && gPrint.GlobalPrintY + line > limit)
                return SectionResult::PageFull;
            gSapReport.SAPInputDataRowKeys.append(
                QStringLiteral("%1|%2|%3").arg(page).arg(Context.SectionNumber).arg(row));
            placedOnThisPage = true;
            gPrint.GlobalPrintY += line;
        } else if (!measuring && placed == page) {
            PrintTextAt(QStringLiteral("S%1 row %2").arg(Context.SectionNumber).arg(row), -1, false,
                        gPrint.GlobalPrintX, gPrint.GlobalPrintY);
            gPrint.GlobalPrintY += line;
        } else if (!measuring && placed > page) {
            return SectionResult::PageFull;
        }
    }
    return SectionResult::Complete;
}

PrintingTest::PrintingTest() : m_savedVersion(QCoreApplication::applicationVersion()) {
    RegisterPrinting();
    QCoreApplication::setApplicationVersion(kTestProgramVersion);
}

PrintingTest::~PrintingTest() {
    QCoreApplication::setApplicationVersion(m_savedVersion);
    SetPrintCanvas(nullptr);
}

void PrintingTest::resetForRow() {
    ProgramState::resetAll();
    TestUser().clear();
    tree.selected.reset();
    SetProjectTreeSelection(&tree);
    device.clear();
    RegisterPrinting();
}

void PrintingTest::selectBuilding(TBuilding* building) {
    const BuildingList& buildings = *GlobalProject().Buildings;
    for (int i = 0; i < buildings.count(); ++i)
        if (buildings.object(i) == building)
            tree.selected = 1 + i;
}

template <typename T>
T& PrintingTest::addAndSelect(std::unique_ptr<T> building, const QString& key) {
    T& added = *building;
    GlobalProject().Buildings->add(key, std::move(building));
    selectBuilding(&added);
    return added;
}

TSAP_V99_Dwelling& PrintingTest::selectSap2012Dwelling(int version, Countries country) {
    auto dwelling = std::make_unique<TSAP_V99_Dwelling>(V98SAPTypes::ActualDER_V98SAPTypes);
    dwelling->SetSAPVersion(version);
    dwelling->Country = country;
    return addAndSelect(std::move(dwelling));
}

TSAP_V98_Dwelling& PrintingTest::selectSap2005Dwelling(bool sap981) {
    auto dwelling = std::make_unique<TSAP_V98_Dwelling>(V98SAPTypes::ActualDER_V98SAPTypes);
    dwelling->SAP_981 = sap981;
    return addAndSelect(std::move(dwelling));
}

TPsivalueCalculation& PrintingTest::selectPsiCalculation() {
    TUvalueAndSAPProject& project = GlobalProject();
    auto psi = std::make_unique<TPsivalueCalculation>(QStringLiteral("Eaves junction"));
    TPsivalueCalculation& added = *psi;
    project.PsiValueCalculationsObjectsList.add(added.PsiCalculationName, std::move(psi));
    // The tree lists the project, the buildings, the constructions, the water calculations and
    // then the psi-value calculations.
    tree.selected = 1 + project.Buildings->count() + project.UvalueObjectsList.count() +
                    project.WaterCalculationsObjectsList.count();
    return added;
}

int PrintingTest::layOutReport() {
    EXPECT_TRUE(
        DrawSAPPage(device, -1, 600, 600, -1, KivoProducts::id_CalvixSAPV98, false, false).Ok);
    return gSapReport.PrintPageCount;
}

void PrintingTest::drawReportPage(int Page) {
    device.clear();
    EXPECT_TRUE(
        DrawSAPPage(device, Page, 600, 600, -1, KivoProducts::id_CalvixSAPV98, false, false).Ok);
}

std::vector<CanvasCall> PrintingTest::textCalls(const QString& Text) const {
    std::vector<CanvasCall> result;
    for (const CanvasCall& call : device.callsOf(CanvasCallKind::TextOut))
        if (call.Text == Text)
            result.push_back(call);
    return result;
}

std::vector<CanvasCall> PrintingTest::textCallsStartingWith(const QString& Prefix) const {
    std::vector<CanvasCall> result;
    for (const CanvasCall& call : device.callsOf(CanvasCallKind::TextOut))
        if (call.Text.startsWith(Prefix))
            result.push_back(call);
    return result;
}

int PrintingTest::px(double inches) const {
    return static_cast<int>(std::nearbyint(inches * 600));
}

QPoint PrintingTest::atMM(double x, double y) const {
    return {px(MMToInches(x)), px(MMToInches(y))};
}

PixelRect PrintingTest::boxMM(double x1, double y1, double x2, double y2) const {
    return {px(MMToInches(x1)), px(MMToInches(y1)), px(MMToInches(x2)), px(MMToInches(y2))};
}

std::vector<PixelRect> PrintingTest::filledBoxes(QRgb Colour) const {
    std::vector<PixelRect> boxes;
    for (const CanvasCall& call : device.callsOf(CanvasCallKind::Rectangle))
        if (call.Brush.Style == BrushStyle::Solid && call.Brush.Colour == QColor::fromRgb(Colour))
            boxes.push_back(
                {call.Points[0].x(), call.Points[0].y(), call.Points[1].x(), call.Points[1].y()});
    return boxes;
}

QStringList PrintingTest::outlinedTexts() const {
    QStringList shown;
    for (const CanvasCall& call : device.callsOf(CanvasCallKind::OutlinedText))
        shown.append(call.Text);
    return shown;
}

QPoint PrintingTest::firstAt(const QString& Text) const {
    const std::vector<CanvasCall> calls = textCalls(Text);
    EXPECT_FALSE(calls.empty()) << Text.toStdString();
    return calls.empty() ? QPoint(-1, -1) : calls.front().Points[0];
}

template TSAP_V99_Dwelling& PrintingTest::addAndSelect(std::unique_ptr<TSAP_V99_Dwelling>,
                                                       const QString&);
template TSAP_V98_Dwelling& PrintingTest::addAndSelect(std::unique_ptr<TSAP_V98_Dwelling>,
                                                       const QString&);
template TDwelling& PrintingTest::addAndSelect(std::unique_ptr<TDwelling>, const QString&);
template TMultipleDwelling& PrintingTest::addAndSelect(std::unique_ptr<TMultipleDwelling>,
                                                       const QString&);

SectionResult DrawSectionAlone(RecordingPrintDevice& Device, SectionDispatcher Dispatcher,
                               int Section, bool Preview, bool FirstOnPage) {
    int page = 1;
    PrepareReportPage(Device, 600, 600, page);
    Device.clear();
    gSapReport.SAPSectionPreview = Preview;
    gSapReport.SAPFirstSectionOnPage = FirstOnPage;
    const double x0 = LeftMarginInches(false);
    gPrint.GlobalPrintX = x0;
    gPrint.GlobalWorksheetColumns[0] = x0;
    SAPPageContext context;
    context.SectionNumber = Section;
    return Dispatcher(context);
}
