/*
 * Draws the payback report on a recording canvas and checks what was drawn: text, columns, rows,
 * chart boxes and, in the last test, the pages of a real PDF. The fixture loads the heating
 * tables, recalculates a sample house and selects it; each later drawing reads that selected
 * dwelling, so a test may change its fields between drawings. Expected figures are mostly taken
 * from the dwelling itself and formatted as the report prints them, so the tests check layout and
 * formatting rather than the calculation. The text tables and the chart builders are also called
 * directly, without a page.
 */
#include "printing/widgets/PaybackReport.h"
#include "printing/widgets/PaybackCharts.h"
#include "printing/widgets/PaybackReportTexts.h"
#include "printing/widgets/PrintingWidgets.h"

#include "core/Common.h"
#include "core/print/PrintCanvas.h"
#include "core/print/PrintState.h"
#include "core/text/NumberFormat.h"
#include "printing/sapreport/ReportRunner.h"
#include "printing/sapreport/SapPageRoutine.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/tables/HeatingTablesReader.h"
#include "tests/printing/PrintingTestSupport.h"
#include "tests/sap2012/support/Sap2012TestDwelling.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QDir>
#include <QLineSeries>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QValueAxis>
#include <gtest/gtest.h>

namespace {

namespace PaybackHouse = PaybackHouse2012;

// Shared set-up for the tests that need a calculated dwelling. The helpers look through the calls
// recorded by the base fixture's device, so a page has to be drawn before xOf or yOf can find
// anything.
class PaybackReportTest : public PrintingTest {
protected:
    // gtest builds a new fixture for each test, so the registration has run before any page of
    // this class is drawn.
    PaybackReportTest() { RegisterPrintingWidgets(); }

    // Loads the tables first, then recalculates, then hands the house over. The move gives up
    // ownership, so callers work on the returned reference. Values changed through it afterwards
    // are printed as they stand, because drawing a page does not bring back the calculated ones;
    // the test of the array rows depends on this.
    TSAP_V99_Dwelling& selectPaybackHouse() {
        // The fixture folder is a compile-time string literal joined to the relative part.
        // cleanPath then resolves the four steps up: /a/b/c/d/../../../../data becomes /data.
        const QString data =
            QDir::cleanPath(QStringLiteral(CALVIX_TEST_FIXTURES "/../../../../data"));
        // A failed load is reported with the folder tried, but EXPECT lets the set-up run on, so
        // later failures in the same test can follow from this one.
        EXPECT_TRUE(LoadHeatingTables(data).ok()) << data.toStdString();
        auto house = MakePaybackHouse2012();
        house->RecalcV99(false, false, false, false, false, false, 0);
        return addAndSelect(std::move(house));
    }

    // The x of the text-out call with the text; -1 when there is none.
    int xOf(const QString& text) const {
        // Only the first matching call counts. Where a text could be drawn more than once, a test
        // should check the number of calls before it relies on the position.
        const auto calls = textCalls(text);
        return calls.empty() ? -1 : calls.front().Points.value(0).x();
    }
    // Works as xOf does. Two texts with the same result stand on the same printed line, and a
    // larger result lies further down the page.
    int yOf(const QString& text) const {
        const auto calls = textCalls(text);
        return calls.empty() ? -1 : calls.front().Points.value(0).y();
    }
    // The width of the text in the report's base font, inches.
    double baseWidth(const QString& text) {
        // The width depends on the font in force, so the base font is set first, and it stays set
        // on the shared device afterwards. The device has 600 dots to the inch: a text 1500 dots
        // wide gives 2.5.
        device.setFont(BasePrintFont());
        return device.textWidth(text) / 600.0;
    }
};

// Checks the lookups without a dwelling or a canvas. Pitch and direction have their first name at
// code 1 and give an empty text for 0, while overshading and terrain start at 0. An unknown
// terrain gives "n/a" where the other tables give an empty text.
TEST(PaybackReportTextsTest, NameTablesAndThePaybackPeriod) {
    // The four name functions share one signature, so a plain function pointer lets a single loop
    // run through all of them.
    struct Row {
        QString (*name)(int);
        int code;
        const char* text;
    };
    // The rows take codes at the edges of each table as well as inside it. A new name in a table
    // moves its edge, and the row just past the old end then has to change.
    const Row rows[] = {
        {PaybackPitchName, 0, ""},
        {PaybackPitchName, 1, "Horizontal"},
        {PaybackPitchName, 5, "Vertical"},
        {PaybackPitchName, 6, ""},
        {PaybackDirectionName, 0, ""},
        {PaybackDirectionName, 2, "SE/SW"},
        {PaybackDirectionName, 5, "North"},
        {PaybackOvershadingName, 0, "Heavy (>80 % sky blocked)"},
        {PaybackOvershadingName, 3, "None or very little  (<20 % sky blocked)"},
        {PaybackOvershadingName, 4, ""},
        {PaybackTerrainName, -1, "n/a"},
        // Dense urban is a terrain of its own, not "n/a".
        {PaybackTerrainName, 0, "Dense urban"},
        {PaybackTerrainName, 1, "Low rise urban / suburan"},
        {PaybackTerrainName, 2, "Rural"},
        {PaybackTerrainName, 3, "n/a"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.name(row.code), QString::fromUtf8(row.text)) << row.code;

    struct Period {
        int months;
        const char* text;
    };
    // Whole years and the months left over: 30 is 2 x 12 + 6, so "2y 6m", and 12 leaves 0 months
    // but still prints them. Zero and negative periods count as no payback.
    for (const Period p : {Period{30, "2y 6m"}, Period{12, "1y 0m"}, Period{1, "0y 1m"},
                           Period{0, "n/a"}, Period{-1, "n/a"}})
        EXPECT_EQ(PaybackPeriodText(p.months), QString::fromLatin1(p.text)) << p.months;
}

// Rebuilds the column positions from the widths of the sample texts that set them, then compares
// them with where the labels and values were drawn. A changed label or spacing text in the report
// needs the same change here.
TEST_F(PaybackReportTest, PageOneTextsInTheirColumns) {
    const TSAP_V99_Dwelling& d = selectPaybackHouse();
    drawReportPage(1);

    // The lookups compare whole texts, so these two must give the same decimals, unit and currency
    // sign as the report. With another number of decimals a value would not be found, and its
    // position would come back as -1.
    const auto kWh = [](double v) { return FormatFixed(v, 1) + QStringLiteral(" kWh/year"); };
    const auto pounds = [](double v) { return QStringLiteral("£") + FormatFixed(v, 2); };
    for (const char* heading : {"System Summary", "Input Data", "Photovoltaics", "Costs"})
        EXPECT_EQ(textCalls(QString::fromLatin1(heading)).size(), 1u) << heading;

    // The summary: labels at column 0, values a label's width on, the second pairs beyond.
    const int col0 = xOf(QStringLiteral("Wind output:"));
    // xOf gives -1 for a missing text. Stopping here keeps the column sums below from starting at
    // a meaningless position and failing one after another.
    ASSERT_GT(col0, 0);
    const double c0 = col0 / 600.0;
    // Each column starts where the widest sample text of the column before it ends, and the
    // trailing X letters are part of the measured text and make the gap. The sums run in inches
    // from c0 to c3 and turn into dots only when compared.
    const double c1 = c0 + baseWidth(QStringLiteral("Installed cost of system:XXX"));
    const double c2 = c1 + baseWidth(QStringLiteral("XXXXXX.XkWh/yearXXX"));
    const double c3 = c2 + baseWidth(QStringLiteral("Year 1 exported electricity income:XXX"));
    // One dot of tolerance absorbs rounding between the sums in inches here and the whole dots in
    // the recorded calls.
    EXPECT_NEAR(xOf(kWh(d.TotalSystemOutputWind)), px(c1), 1);
    EXPECT_NEAR(xOf(kWh(d.TotalSystemOutputPV)), px(c1), 1);
    EXPECT_NEAR(xOf(kWh(d.TotalSystemOutput)), px(c1), 1);
    EXPECT_NEAR(xOf(QStringLiteral("Year 1 Feed-in Tariff income:")), px(c2), 1);
    EXPECT_NEAR(xOf(QStringLiteral("CO² saved over 25 years")), px(c2), 1);
    // The amount must be drawn once only, as the position checks that follow look at the first
    // match.
    EXPECT_EQ(textCalls(pounds(d.Year1TotalBenefit)).size(), 1u);
    EXPECT_NEAR(xOf(pounds(d.Year1TotalBenefit)), px(c3), 1);
    // Equal y values show that the benefit stands on the same line as the installed cost, as the
    // second pair of that row.
    EXPECT_EQ(yOf(pounds(d.Year1TotalBenefit)), yOf(QStringLiteral("Installed cost of system:")));
    EXPECT_NEAR(xOf(pounds(PaybackHouse::InstalledCost)), px(c1), 1);
    EXPECT_GT(d.PaybackPeriod, 0);
    EXPECT_EQ(textCalls(PaybackPeriodText(d.PaybackPeriod)).size(), 1u);
    EXPECT_EQ(textCalls(FormatFixed(d.SavedCO2Over25Years, 2) + QStringLiteral(" kg")).size(), 1u);

    // Both arrays, the turbine and the rates as the name tables and formats give them.
    for (const char* text : {"1",
                             "2.50",
                             "30 degrees",
                             "South",
                             "None or very little  (<20 % sky blocked)",
                             "2",
                             "1.25",
                             "45 degrees",
                             "East/West",
                             "Significant (>60-80 % sky blocked)",
                             "Micro wind turbines on the building or within its curtilage",
                             "1.750",
                             "2.500",
                             "Rural",
                             "Total installed costs of system:",
                             "£6,500.00",
                             "Interest added:",
                             "Yearly",
                             "Saved elec. emmisions kg CO²/kWh:",
                             "PV Systems",
                             "Wind & Turbine Systems"})
        EXPECT_FALSE(textCalls(QString::fromUtf8(text)).empty()) << text;
    // The feed-in tariff is a rate and prints with three decimals, unlike the amounts in pounds
    // with two.
    EXPECT_FALSE(textCalls(FormatFixed(d.getAR(RealValue::PaybackFeedInTariff), 3)).empty());
    // The three notes wrap between the margins.
    std::vector<CanvasCall> notes;
    // Size 8 tells the notes from other wrapped text on the page. Another wrapped text in that
    // size would be counted too and break the check for three.
    for (const CanvasCall& call : device.callsOf(CanvasCallKind::WrappedText))
        if (call.Font.Size == 8)
            notes.push_back(call);
    // ASSERT rather than EXPECT, because the first note is indexed next and an empty list would be
    // read out of range.
    ASSERT_EQ(notes.size(), 3u);
    EXPECT_TRUE(notes[0].Text.startsWith(QStringLiteral("The performance of solar PV")));
    EXPECT_EQ(notes[0].Font.Size, 8);
    EXPECT_EQ(notes[0].Box.Left, px(LeftMarginInches(false)));
}

// Each array row depends on its own peak power alone. With 0 and 1.25 the one printed row still
// carries the number 2, so the numbers belong to the arrays and are not counted up while printing.
TEST_F(PaybackReportTest, ArraysPrintedOnlyWithAPeakPowerAndPaybackBelowAMonthIsNotAvailable) {
    TSAP_V99_Dwelling& d = selectPaybackHouse();
    struct Row {
        double peak1, peak2;
        bool row1, row2;
    };
    for (const Row row :
         {Row{0, 0, false, false}, Row{0, 1.25, false, true}, Row{2.5, 0, true, false}}) {
        // The two peak powers live in different places, the first in a field and the second among
        // the numbered real values. Nothing is recalculated after the change, so the page is drawn
        // from exactly these values.
        d.PhotovoltaicsPeakkW = row.peak1;
        d.SetAR(RealValue::PV2PeakPower, row.peak2);
        d.PaybackPeriod = 0;
        drawReportPage(1);
        // The heading row and the wind label bound the table from above and below. The digits 1
        // and 2 can stand elsewhere on the page, so only calls strictly between the two heights
        // are collected.
        const int heading = yOf(QStringLiteral("Peak kw"));
        const int wind =
            yOf(QStringLiteral("Micro wind turbines on the building or within its curtilage"));
        // The rows between the table's heading row and the wind table.
        QStringList numbers;
        for (const CanvasCall& call : device.callsOf(CanvasCallKind::TextOut)) {
            const int y = call.Points.value(0).y();
            if (y > heading && y < wind && (call.Text == u"1" || call.Text == u"2"))
                numbers << call.Text;
        }
        // Built in printing order, so the comparison also fails when the rows are swapped or a
        // number is repeated.
        QStringList expected;
        if (row.row1)
            expected << QStringLiteral("1");
        if (row.row2)
            expected << QStringLiteral("2");
        EXPECT_EQ(numbers, expected) << row.peak1 << " " << row.peak2;
        // A period of 0 months prints "n/a". Counting exactly one works because the house has the
        // terrain "Rural"; an unknown terrain would print the same text a second time.
        EXPECT_EQ(textCalls(QStringLiteral("n/a")).size(), 1u);
    }
}

// The charts keep their 500-pixel square image 135 mm wide below the heading at every
// resolution; the summary of page 3 starts below the chart.
TEST_F(PaybackReportTest, ChartRectanglesAndTheFirstYearSummary) {
    // Runs at a printer's and a screen's resolution with a canvas of its own, as the base
    // fixture's device has a single resolution.
    const TSAP_V99_Dwelling& d = selectPaybackHouse();
    for (const int ppi : {600, 96}) {
        RecordingPrintDevice canvas(ppi, ppi);
        for (const int page : {2, 3}) {
            // The canvas serves both pages. Without clearing it, page 3 would also find the
            // picture of page 2 and the count of one would fail.
            canvas.clear();
            ASSERT_TRUE(
                DrawSAPPage(canvas, page, ppi, ppi, -1, KivoProducts::id_CalvixSAPV98, false, false)
                    .Ok);
            const auto pictures = canvas.callsOf(CanvasCallKind::Picture);
            ASSERT_EQ(pictures.size(), 1u) << page;
            const PixelRect box = pictures.front().Box;
            // Truncated to whole dots, not rounded: 135 mm is about 5.315 inches, which at 96 dots
            // to the inch is 510.2 and gives 510. Height and width share the value, so the chart
            // stays square.
            const int width = static_cast<int>(MMToInches(135) * ppi);
            EXPECT_EQ(box.width(), width);
            EXPECT_EQ(box.height(), width);
            EXPECT_EQ(box.Left, static_cast<int>(LeftMarginInches(false) * ppi));
            // The picture keeps its own 500 by 500 coordinates at both resolutions; only the box
            // it is drawn into grows with the resolution.
            EXPECT_EQ(pictures.front().Picture.boundingRect(), QRect(0, 0, 500, 500));
            const QString title =
                page == 2 ? QStringLiteral("Electricity Generation") : QStringLiteral("Payback");
            // -1 stands for "not drawn". Page 2 relies on it to show that it has no summary.
            int titleY = -1;
            int summaryY = -1;
            for (const CanvasCall& call : canvas.callsOf(CanvasCallKind::TextOut)) {
                if (call.Text == title)
                    titleY = call.Points.value(0).y();
                if (call.Text == u"Summary")
                    summaryY = call.Points.value(0).y();
            }
            EXPECT_GT(box.Top, titleY);
            if (page == 2) {
                EXPECT_EQ(summaryY, -1);
                continue;
            }
            EXPECT_GT(summaryY, box.Bottom);
            EXPECT_FALSE(canvas.texts()
                             .filter(QStringLiteral("£") + FormatFixed(d.Year1TotalBenefit, 2))
                             .isEmpty());
        }
    }
    // Another page draws the headers only.
    drawReportPage(4);
    // The project heading is still there on page 4, which shows that the page was drawn and that
    // the missing tables and charts are not just an empty canvas.
    EXPECT_FALSE(textCalls(QStringLiteral("Project Information")).empty());
    EXPECT_TRUE(textCalls(QStringLiteral("System Summary")).empty());
    EXPECT_TRUE(device.callsOf(CanvasCallKind::Picture).empty());
}

// Reads the values back from the chart objects, with no drawing involved. The unique_ptr owns the
// chart and the chart owns its series, so the plain pointers are good only while the chart lives.
TEST_F(PaybackReportTest, ChartsHoldTheDwellingsSeries) {
    const TSAP_V99_Dwelling& d = selectPaybackHouse();
    const std::unique_ptr<QChart> generation = MakeGenerationChart(d, 1);
    ASSERT_EQ(generation->series().size(), 1);
    const auto* bars = static_cast<QBarSeries*>(generation->series().front());
    ASSERT_EQ(bars->barSets().size(), 1);
    const QBarSet* set = bars->barSets().front();
    EXPECT_EQ(set->label(), QStringLiteral("kWh generation per month"));
    ASSERT_EQ(set->count(), 12);
    // The degradation is a percentage over 30 years, and one year's share is taken off each month.
    // With 15 % that share is 15 / 30 = 0.5 %, so a month of 100 kWh is plotted as 99.5.
    const double degradation = d.getAR(RealValue::PaybackPanelDegradation30Years);
    for (int m = 0; m < 12; ++m) {
        const double first = d.EnergyGeneratedForMonth[static_cast<std::size_t>(m)];
        EXPECT_DOUBLE_EQ(set->at(m), first - first * degradation / 30 / 100) << m;
    }
    // Index 5 is June, as January is 0. A month above zero shows that the comparisons in the loop
    // did not merely match zeros.
    EXPECT_GT(set->at(5), 0);
    EXPECT_EQ(generation->axes(Qt::Horizontal).front()->titleText(), QStringLiteral("Month"));
    EXPECT_EQ(generation->axes(Qt::Vertical).front()->titleText(), QStringLiteral("kWh"));

    const std::unique_ptr<QChart> payback = MakePaybackChart(d);
    EXPECT_EQ(payback->title(), QStringLiteral("Payback"));
    EXPECT_FALSE(payback->legend()->isVisible());
    const auto* line = static_cast<QLineSeries*>(payback->series().front());
    // One point for each month plus the starting point at month 0, hence the + 1. The x axis is in
    // years, so point 12 lies at x = 1.
    ASSERT_EQ(line->count(), d.AssesmentPeriodMonths + 1);
    // The line plots the debt with its sign turned: it starts at minus the installed cost and
    // rises above zero once the system has paid for itself.
    EXPECT_DOUBLE_EQ(line->at(0).y(), -PaybackHouse::InstalledCost);
    EXPECT_DOUBLE_EQ(line->at(12).x(), 1);
    EXPECT_DOUBLE_EQ(line->at(d.AssesmentPeriodMonths).y(),
                     -d.RunninSumDebt[static_cast<std::size_t>(d.AssesmentPeriodMonths)]);
    EXPECT_EQ(payback->axes(Qt::Horizontal).front()->titleText(), QStringLiteral("Years"));
    EXPECT_EQ(payback->axes(Qt::Vertical).front()->titleText(), QStringLiteral("£"));
}

// The three pages as a PDF: the tables, and the charts as vector drawing with their axes.
TEST_F(PaybackReportTest, ThreePagesToPdf) {
    // The page texts are read with pdftotext, so a machine without it skips the test instead of
    // failing it.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "poppler-utils missing";
    selectPaybackHouse();
    // The folder and the PDF in it are deleted when this object goes out of scope, so every check
    // on the file belongs inside the test.
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("Payback.pdf"));
    ReportRun run;
    run.Kind = KivoProducts::id_CalvixSAPV98;
    // The count is given up front, and the page texts checked below carry it as "of 3".
    run.FixedPageCount = 3;
    const ReportRunResult result = RunReportToPdf(file, run, 300);
    ASSERT_TRUE(result.Ok) << result.ErrorText.toStdString();
    EXPECT_EQ(result.PagesDrawn, 3);
    keepCopy(file);
    EXPECT_EQ(pdfPageCount(file), 3);
    const QString text = pdfText(file);
    // pdftotext ends each page with a form feed, so three pages split into four parts with the
    // last one empty. The check therefore asks for at least three.
    const QStringList pages = text.split(u'\f');
    ASSERT_GE(pages.size(), 3);
    for (const char* expected : {"System Summary", "Input Data", "Photovoltaics", "Rural",
                                 "£6,500.00", "PV Systems", "Page 1 of 3"})
        EXPECT_TRUE(pages[0].contains(QString::fromUtf8(expected))) << expected;
    for (const char* expected : {"Electricity Generation", "Month", "kWh", "Jan", "Jun", "Dec",
                                 "kWh generation per month", "Page 2 of 3"})
        EXPECT_TRUE(pages[1].contains(QString::fromUtf8(expected))) << expected;
    for (const char* expected : {"Payback", "Years", "£", "Summary",
                                 "Year 1 total benefit:", "Payback period:", "Page 3 of 3"})
        EXPECT_TRUE(pages[2].contains(QString::fromUtf8(expected))) << expected;
}

} // namespace
