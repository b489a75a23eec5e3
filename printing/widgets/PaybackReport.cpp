/*
 * Prints the payback report one page per call, as text rows, wrapped notes and a chart. The entry
 * point draws the headers, sets the font, line height and left edge in gPrint, and then hands the
 * dwelling to the routine for the page. The sections share gPrint's print position and column
 * table: they print from the current height downwards, so their order in the code is their order
 * on paper. A section sets the columns to its own text widths before printing its rows, because
 * the table still holds those of the section before.
 */
#include "printing/widgets/PaybackReport.h"

#include "core/Common.h"
#include "core/print/PageFurniture.h"
#include "core/print/PrintCanvas.h"
#include "core/print/PrintState.h"
#include "core/print/WorksheetRows.h"
#include "core/text/NumberFormat.h"
#include "printing/sapreport/SharedPageBlocks.h"
#include "printing/widgets/PaybackCharts.h"
#include "printing/widgets/PaybackReportTexts.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/project/ProjectFinders.h"

#include <QChart>

namespace {

QString pounds(double value) {
    return QStringLiteral("£") + FormatFixed(value, 2);
}

QString kWhPerYear(double value) {
    return FormatFixed(value, 1) + QStringLiteral(" kWh/year");
}

// A row of label and value at columns 0 and 1, with a second pair at columns 2 and 3.
void row(const QString& label, const QString& value, const QString& label2 = {},
         const QString& value2 = {}) {
    PrintWorksheetRow(label, value, label2, value2, {}, {}, false);
}

// The print position steps back one line after the rule, so the heading starts a line higher than
// the rule left it, and a quarter line is kept free below.
void heading(const QString& text) {
    PrintWorksheetRule(0.5);
    AdvanceLines(-1);
    PrintWorksheetHeading(text);
    AdvanceLines(0.25);
}

// Each column after column 0 the width of its text further on.
void setColumns(std::initializer_list<const char*> widths) {
    auto& columns = gPrint.GlobalWorksheetColumns;
    // The texts are samples that are measured and not printed; their trailing X's are the gap to
    // the next column. With "XX" and "Peak kwXXX", column 1 starts one "XX" after column 0, and
    // column 2 one "Peak kwXXX" after column 1. A list of n texts sets columns 0 to n and leaves
    // later ones as they were, so it must be shorter than the column table.
    columns[0] = gPrint.GlobalPrintX;
    std::size_t c = 1;
    for (const char* text : widths) {
        columns[c] = columns[c - 1] + TextWidthInches(QString::fromUtf8(text));
        ++c;
    }
}

void systemSummary(const TSAP_V99_Dwelling& d) {
    // The first and third samples are the longest labels of the left and right pairs. A longer
    // label needs a longer sample here, or it runs into its value.
    setColumns({"Installed cost of system:XXX", "XXXXXX.XkWh/yearXXX",
                "Year 1 exported electricity income:XXX", "XXXXXX.XkWh/yearXXX"});
    heading(QStringLiteral("System Summary"));
    row(QStringLiteral("Wind output:"), kWhPerYear(d.TotalSystemOutputWind),
        QStringLiteral("Year 1 Feed-in Tariff income:"), pounds(d.Year1FeedinTarrif));
    row(QStringLiteral("PV output:"), kWhPerYear(d.TotalSystemOutputPV),
        QStringLiteral("Year 1 exported electricity income:"), pounds(d.Year1ExportIncome));
    row(QStringLiteral("Total system output:"), kWhPerYear(d.TotalSystemOutput),
        QStringLiteral("Year 1 electricity saving:"), pounds(d.Year1CostOfEnergySaved));
    row(QStringLiteral("Installed cost of system:"),
        pounds(d.getAR(RealValue::PaybackInstalledCost)), QStringLiteral("Year 1 total benefit:"),
        pounds(d.Year1TotalBenefit));
    row(QStringLiteral("Payback period:"), PaybackPeriodText(d.PaybackPeriod),
        QStringLiteral("CO² saved over 25 years"),
        FormatFixed(d.SavedCO2Over25Years, 2) + QStringLiteral(" kg"));
}

void photovoltaics(const TSAP_V99_Dwelling& d) {
    setColumns({"XX", "Peak kwXXX", "XXDegreesXXX", "OvershadingXXX"});
    row(QStringLiteral("Photovoltaics"), {});
    PrintWorksheetRow({}, QStringLiteral("Peak kw"), QStringLiteral("Pitch"),
                      QStringLiteral("Direction"), QStringLiteral("Overshading"), {}, false);
    // One shape for both arrays, so that a single loop can print them although the dwelling keeps
    // the first in fields of its own and the second among its numbered values.
    struct Array {
        double Peak;
        int Pitch;
        int Direction;
        int Overshading;
    };
    const Array arrays[] = {
        {d.PhotovoltaicsPeakkW, static_cast<int>(d.PVPitch), static_cast<int>(d.PVDirection),
         d.PVOvershading},
        {d.getAR(RealValue::PV2PeakPower), d.getAI(IntValue::PV2Pitch),
         d.getAI(IntValue::PV2Direction), d.getAI(IntValue::PV2Overshading)},
    };
    int number = 0;
    for (const Array& array : arrays) {
        // Counted before the test below, so an array keeps its number when the other is left out:
        // with only the second one present, its row is marked 2.
        ++number;
        // An array without peak power gets no row; with neither present only the column titles are
        // printed.
        if (array.Peak <= 0)
            continue;
        PrintWorksheetRow(QString::number(number), FormatFixed(array.Peak, 2),
                          PaybackPitchName(array.Pitch), PaybackDirectionName(array.Direction),
                          PaybackOvershadingName(array.Overshading), {}, false);
    }
}

void windTurbines(const TSAP_V99_Dwelling& d) {
    setColumns({"XX", "Number of turbinesXX", "Rotor diameter (m)XX",
                "Height of turbine hub above ridge of roof (m)XX"});
    row(QStringLiteral("Micro wind turbines on the building or within its curtilage"), {});
    PrintWorksheetRow({}, QStringLiteral("Number of turbines"),
                      QStringLiteral("Rotor diameter (m)"),
                      QStringLiteral("Height of turbine hub above ridge of roof (m)"),
                      QStringLiteral("Terrain type"), {}, false);
    // Printed without a test on the number, so a dwelling with no turbines still gets a row,
    // showing 0.
    PrintWorksheetRow({}, QString::number(d.WindTurbines_NumberOfTurbines),
                      FormatFixed(d.WindTurbines_m_TurbineRotorDiameter, 3),
                      FormatFixed(d.WindTurbines_m_TurbineAboveRidge, 3),
                      PaybackTerrainName(d.WindTurbineTerrainType), {}, false);
}

void costs(const TSAP_V99_Dwelling& d) {
    setColumns({"% of generation used with-in the dwelling:XXX", "XXX", "XXX", "XXX"});
    row(QStringLiteral("Costs"), {});
    row(QStringLiteral("Total installed costs of system:"),
        FormatMoney(d.getAR(RealValue::PaybackInstalledCost)));
    struct Rate {
        const char* Label;
        // The number under which getAR finds the figure, not the figure itself.
        int Value;
        int Decimals;
    };
    // Kept apart from the loop below because the interest rate is printed ahead of the table, with
    // the "Interest added" row between them.
    const auto rate = [&d](const Rate& r) {
        row(QString::fromUtf8(r.Label), FormatFixed(d.getAR(r.Value), r.Decimals));
    };
    rate({"Interest rate on loan (%):", RealValue::PaybackLoanInterest, 3});
    // Any value other than 0 means monthly.
    row(QStringLiteral("Interest added:"), d.getAI(IntValue::PaybackInterestMonthly) != 0
                                               ? QStringLiteral("Monthly")
                                               : QStringLiteral("Yearly"));
    // The rows print in this order; the last number of each is its decimals, so a period of 12.5
    // years keeps its half year.
    const Rate rates[] = {
        {"Assessment period (years):", RealValue::PaybackAssessmentYears, 1},
        {"Unit price of electricity (p/Kw.h):", RealValue::PaybackElectricityPrice, 3},
        {"Export tariff (p/Kw.h):", RealValue::PaybackExportTariff, 3},
        {"Feed-in tariff (p/Kw.h):", RealValue::PaybackFeedInTariff, 3},
        {"% of generation used with-in the dwelling:", RealValue::PaybackPercentUsedInDwelling, 3},
        {"% of generation exported:", RealValue::PaybackPercentExported, 3},
        {"Panel degradation over 30 years (%):", RealValue::PaybackPanelDegradation30Years, 3},
        {"System losses (%):", RealValue::PVSystemLossPercent, 3},
        {"Inflation rate (%):", RealValue::PaybackRPI, 3},
        {"Energy inflation rate (%):", RealValue::PaybackEnergyInflation, 3},
        {"Saved elec. emmisions kg CO²/kWh:", RealValue::PaybackSavedElectricityCO2, 3},
        {"Sold-back elec. emmisions kg CO²/kWh:", RealValue::PaybackSoldBackElectricityCO2, 3},
    };
    for (const Rate& r : rates)
        rate(r);
}

// A note: its heading in bold (when it has one), then the text wrapped between the margins.
void note(const QString& title, const QString& text) {
    const QString font = BasePrintFont().Name;
    if (!title.isEmpty()) {
        SetPrintFont(font, FontStyle::Bold, 8);
        PrintTextAt(title, -1, false, gPrint.GlobalWorksheetColumns[0], gPrint.GlobalPrintY);
        AdvanceLines(1);
    }
    // Set again without bold, which would otherwise carry over from the title into the text.
    SetPrintFont(font, {}, 8);
    const double left = LeftMarginInches(false);
    // What is left between the margins: an 8-inch page with margins of half an inch gives 7
    // inches.
    const double width = gPrint.GlobalPageWidthInches - RightMarginInches(false) - left;
    PrintWrappedText(gPrint.GlobalPrintY, text, true, left, width, {});
}

void drawPageOne(const TSAP_V99_Dwelling& d) {
    systemSummary(d);
    heading(QStringLiteral("Input Data"));
    photovoltaics(d);
    AdvanceLines(0.5);
    windTurbines(d);
    AdvanceLines(0.5);
    costs(d);
    PrintWorksheetRule(0.5);
    AdvanceLines(3);
    note(QStringLiteral("PV Systems"), PaybackPVNote());
    AdvanceLines(0.5);
    note(QStringLiteral("Wind & Turbine Systems"), PaybackWindNote());
    AdvanceLines(0.5);
    // The empty title leaves out the bold line, so this reads on as a further paragraph of the
    // wind note.
    note({}, PaybackWindMonitoringNote());
}

// The chart 135 mm wide below the print line, keeping its proportions; the bottom of its
// rectangle in pixels.
int drawChart(const TSAP_V99_Dwelling& d, int Page) {
    // The rectangle is worked out even while measuring, so the height returned is the same in both
    // passes; only building and drawing the chart is skipped. At 300 pixels per inch, 135 mm is
    // 5.315 inches or 1594 pixels, and the square image makes the height match the width. The
    // print position is read here but not moved.
    const int ppiX = gPrint.GlobalPixelsPerInchX;
    const int ppiY = gPrint.GlobalPixelsPerInchY;
    const QSize image(PaybackChartImagePixels, PaybackChartImagePixels);
    const int top = static_cast<int>(gPrint.GlobalPrintY * ppiY);
    const int left = static_cast<int>(gPrint.GlobalWorksheetColumns[0] * ppiX);
    const int width = static_cast<int>(MMToInches(PaybackChartWidthMM) * ppiX);
    const double scale = Over(width, image.width());
    const PixelRect box{left, top, left + width, static_cast<int>(top + image.height() * scale)};
    PrintDevice* canvas = gPrint.GlobalPrintCanvas;
    if (canvas != nullptr && !gPrint.GlobalMeasureOnly) {
        // The generation chart is asked for year 1, which already carries one year's degradation:
        // 300 kWh with 20 percent over 30 years is drawn as 298.
        const std::unique_ptr<QChart> chart =
            Page == 2 ? MakeGenerationChart(d, 1) : MakePaybackChart(d);
        canvas->drawPicture(box, RecordChartPicture(*chart, image));
    }
    return box.Bottom;
}

void firstYearSummary(const TSAP_V99_Dwelling& d) {
    AdvanceLines(1);
    heading(QStringLiteral("Summary"));
    setColumns({"Year 1 exported electricity income:XXX", "XXXXXX.XkWh/yearXXX"});
    row(QStringLiteral("Year 1 Feed-in Tariff income:"), pounds(d.Year1FeedinTarrif));
    row(QStringLiteral("Year 1 exported electricity income:"), pounds(d.Year1ExportIncome));
    row(QStringLiteral("Year 1 electricity saving:"), pounds(d.Year1CostOfEnergySaved));
    row(QStringLiteral("Year 1 total benefit:"), pounds(d.Year1TotalBenefit));
    row(QStringLiteral("Payback period:"), PaybackPeriodText(d.PaybackPeriod));
    PrintWorksheetRule(0.5);
}

void drawChartPage(const TSAP_V99_Dwelling& d, int Page) {
    // No section has set the columns on this page yet, and drawChart takes the chart's left edge
    // from column 0.
    gPrint.GlobalWorksheetColumns[0] = gPrint.GlobalPrintX;
    heading(Page == 2 ? QStringLiteral("Electricity Generation") : QStringLiteral("Payback"));
    const int bottom = drawChart(d, Page);
    if (Page != 3)
        return;
    // Turns the chart's bottom from pixels back into inches, 2100 at 300 per inch being 7. Without
    // this the summary would print over the chart, as the position is still at its top.
    gPrint.GlobalPrintY = Over(bottom, gPrint.GlobalPixelsPerInchY);
    firstYearSummary(d);
}

} // namespace

// Whole years and the months left over: 30 gives "2y 6m" and 12 gives "1y 0m", while 0 and
// negative values give "n/a".
QString PaybackPeriodText(int Months) {
    if (Months < 1)
        return QStringLiteral("n/a");
    return QStringLiteral("%1y %2m").arg(Months / 12).arg(Months % 12);
}

void DrawPVPaybackReport(int Page) {
    if (gPrint.PrintHeader)
        PrintPageHeader();
    DrawProjectHeader(false, KivoProducts::id_CalvixSAPV98);
    const TSAP_V99_Dwelling* dwelling = SelectedV99Dwelling(0);

    // The font comes before the line height, which is measured from a sample with a tall letter
    // and a descender in the current font.
    SetBasePrintFont();
    gPrint.GlobalLineHeight = TextHeightInches(QStringLiteral("Xy"));
    if (PrintDevice* canvas = gPrint.GlobalPrintCanvas)
        canvas->setTextAlignment(TextAlignment::Left);
    // Has to be set before a page routine runs, since setColumns and drawChartPage start column 0
    // from it.
    gPrint.GlobalPrintX = LeftMarginInches(false);
    // With no dwelling selected the page ends here, after its headers.
    if (dwelling == nullptr)
        return;
    if (Page == 1)
        drawPageOne(*dwelling);
    else if (Page == 2 || Page == 3)
        drawChartPage(*dwelling, Page);
}
