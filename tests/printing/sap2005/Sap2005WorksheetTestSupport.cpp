/*
 * Turns the calls held by a recording print device back into worksheet rows a test can compare,
 * and prepares the dwelling whose sections are drawn. Each text is sorted into a row by its y and
 * into a cell by its x, measured against the columns the dispatcher would use. dwellingOfKind
 * reads the pointer that useHouse sets, so useHouse has to come first.
 */
#include "tests/printing/sap2005/Sap2005WorksheetTestSupport.h"

#include "core/print/PrintCanvas.h"
#include "core/print/PrintState.h"
#include "core/text/NumberFormat.h"
#include "printing/sap2005/Sap2005SectionDispatcher.h"
#include "printing/sapreport/ReportRunner.h"
#include "printing/sapreport/SapPageRoutine.h"
#include "printing/sapreport/SapReportState.h"
#include "sapmodel/fabric/TElement.h"
#include "sapmodel/openings/TGlassElementV98.h"
#include "sapmodel/texts/SapElementVocabulary.h"

#include <QTemporaryDir>
#include <cmath>
#include <map>

// GoogleTest calls this to show a row in a failure message, in the brace form in which an expected
// row can be written.
void PrintTo(const V98Row& Row, std::ostream* os) {
    *os << "{\"" << Row.Text.toStdString() << "\", \"" << Row.Column1.toStdString() << "\", \""
        << Row.C2.toStdString() << "\", \"" << Row.C3.toStdString() << "\", \""
        << Row.C4.toStdString() << "\", \"" << Row.Ref.toStdString() << "\"}";
}

WorksheetColumns DispatcherColumns(double Column0) {
    // The font comes first, because column 1 depends on the width of a text measured in the
    // current font.
    SetBasePrintFont();
    return {Column0, Column0 + TextWidthInches(QStringLiteral("House type   ")), Column0 + 3.5,
            Column0 + 4.5, Column0 + 5.75};
}

std::vector<PrintedRow> PrintedRows(const RecordingPrintDevice& Device,
                                    const WorksheetColumns& Columns) {
    const double dpi = Device.pixelsPerInchX();
    // Two pixels of tolerance absorb the rounding of inches to whole pixels: at 600 pixels per
    // inch a column at 1.5 inches accepts x from 898 to 902.
    const auto near = [dpi](int x, double inches) { return std::abs(x - inches * dpi) <= 2; };
    // The map sorts by y, so the rows come out top to bottom whatever the drawing order. Only
    // texts with exactly the same y share a row.
    std::map<int, PrintedRow> rows;
    for (const CanvasCall& call : Device.calls()) {
        int x = 0;
        int y = 0;
        if (call.Kind == CanvasCallKind::TextOut && !call.Points.isEmpty()) {
            x = call.Points.front().x();
            y = call.Points.front().y();
        } else if (call.Kind == CanvasCallKind::WrappedText) {
            x = call.Box.Left;
            y = call.Box.Top;
        } else {
            // Lines and other calls without a text position take no part in the rows.
            continue;
        }
        PrintedRow& row = rows[y];
        QString* cells[] = {&row.Text, &row.Column1, &row.C2, &row.C3, &row.C4};
        QString* cell = nullptr;
        const bool right = call.Alignment == TextAlignment::Right;
        for (std::size_t c = 0; c < Columns.size() && cell == nullptr; ++c)
            if (near(x, right ? Columns[c] + 0.5 : Columns[c]))
                cell = cells[c];
        // Position alone is not enough here: without the opening bracket the text falls through
        // and ends up marked as stray.
        if (cell == nullptr && near(x, Columns[4] + 0.75) && call.Text.startsWith(u'('))
            cell = &row.Ref;
        if (cell == nullptr && near(x, Columns[0] + 0.1))
            cell = &row.Text;
        if (cell == nullptr) {
            // A stray text stays visible in the row, so a comparison with the expected row fails
            // instead of passing over it.
            row.Text += u'?' + call.Text;
            continue;
        }
        *cell += call.Text;
    }
    std::vector<PrintedRow> result;
    for (const auto& [y, row] : rows)
        result.push_back(row);
    return result;
}

QString Fixed(double Value, int Decimals) {
    return FormatFixed(Value, Decimals);
}

QString BoxText(const TSAP_V98_Dwelling& Dwelling, int Box, int Decimals) {
    return FormatFixed(Dwelling.Box[Box], Decimals);
}

PrintedRow TextRow(const QString& Text) {
    return {Text, {}, {}, {}, {}, {}};
}

TSAP_V98_Dwelling& Sap2005WorksheetTest::useHouse(const HouseVariant& Change) {
    house = &addAndSelect(RunHeatedHouse(Change));
    return *house;
}

const TSAP_V98_Dwelling& Sap2005WorksheetTest::dwellingOfKind(int Kind) const {
    // Any kind other than 1 and 2 gives the house itself.
    if (Kind == 1)
        return *house->TargetSAP_V98_Dwelling2;
    if (Kind == 2)
        return *house->RattingsSAP_V98_Dwelling;
    return *house;
}

void Sap2005WorksheetTest::drawAlone(int Section, bool Preview, bool FirstOnPage) {
    lastResult = DrawSectionAlone(device, DrawSAP2005Section, Section, Preview, FirstOnPage);
}

std::vector<PrintedRow> Sap2005WorksheetTest::drawSection(int Section, bool SolarColumns) {
    drawAlone(Section);
    WorksheetColumns columns = DispatcherColumns(LeftMarginInches(false));
    if (SolarColumns) {
        // The shifts are added to the usual positions, so column 2 moves from 3.5 to 3.75 inches
        // right of column 0.
        columns[1] += 2.0;
        columns[2] += 0.25;
    }
    return PrintedRows(device, columns);
}

QString Sap2005WorksheetTest::reportPdfText(const QString& FileName) {
    QTemporaryDir folder;
    const QString file = folder.filePath(FileName);
    const ReportRunResult result = RunReportToPdf(file, ReportRun{});
    // An ASSERT macro returns without a value and cannot be used in a function that returns a
    // QString, hence EXPECT and the explicit return.
    EXPECT_TRUE(result.Ok) << result.ErrorText.toStdString();
    if (!result.Ok)
        return {};
    // The copy has to be made here, since the temporary folder and its files go when the function
    // returns.
    keepCopy(file);
    return pdfText(file);
}

// Count more small windows in the front wall, each described "Opening n".
void withManyWindows(TSAP_V98_Dwelling& d, int Count, const char* FrontWallGuid) {
    TElement& front = *d.ElementCollection->object(d.ElementCollection->indexOf(
        ElementSortKey(ElementTypes::id_ExposedWall, QString::fromLatin1(FrontWallGuid))));
    // The wall must exist and its first opening must have a v98 form. The model is fetched once,
    // so all copies come from the same window whatever the additions do to the order.
    const TGlassElementV98& window = *front.GlassCollection->object(0)->v98();
    for (int i = 0; i < Count; ++i) {
        auto* copy = new TGlassElementV98(window);
        copy->SetGlassArea(0.1);
        copy->ChangeDescription(QStringLiteral("Opening %1").arg(i));
        front.AddGlassElement(
            GlassElementSortKey(copy->NewGlassElementType, copy->WindowRooflightDoorElement), copy);
    }
}
