/*
 * Turns a dwelling's payback results into two Qt charts and records a chart as a picture for
 * printing. Each chart builder gets its numbers from a function that reads the dwelling, fills a
 * series, adds it and two axes to the chart, and attaches the axes last. Series and axes are made
 * with plain new and pass to the chart, which goes to the caller in a unique_ptr. Recording only
 * borrows a chart.
 */
#include "printing/widgets/PaybackCharts.h"

#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"

#include <QAbstractAxis>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QLineSeries>
#include <QPainter>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace {

const std::array<const char*, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// A value axis over [low, high] widened to take in 0, with round ticks.
QValueAxis* valueAxis(const QString& title, double low, double high) {
    auto* axis = new QValueAxis;
    axis->setTitleText(title);
    const double from = std::min(low, 0.0);
    const double to = std::max(high, 0.0);
    // With both ends at 0, as for a dwelling without generation, the range becomes 0 to 1 so that
    // the axis has some length. The rounding below works on this range and has to follow it.
    axis->setRange(from, to > from ? to : from + 1);
    axis->applyNiceNumbers();
    axis->setLabelFormat(QStringLiteral("%.0f"));
    return axis;
}

// Labels small enough for twelve month names along a 500-pixel chart.
void useSmallLabels(QAbstractAxis& axis) {
    QFont font = axis.labelsFont();
    font.setPointSize(7);
    axis.setLabelsFont(font);
}

std::unique_ptr<QChart> plainChart() {
    auto chart = std::make_unique<QChart>();
    // A chart may be recorded straight after it is built, when an animated one would not yet have
    // reached its final shape.
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setBackgroundRoundness(0);
    chart->setTheme(QChart::ChartThemeLight);
    return chart;
}

} // namespace

std::array<double, 12> PaybackGenerationForYear(const TSAP_V99_Dwelling& Dwelling, int Year) {
    const double degradation = Dwelling.getAR(RealValue::PaybackPanelDegradation30Years);
    std::array<double, 12> months{};
    for (std::size_t m = 0; m < months.size(); ++m) {
        const double first = Dwelling.EnergyGeneratedForMonth[m];
        // The loss is linear on the first year's value: 300 kWh with 20 percent over 30 years
        // loses 2 kWh a year, so year 15 gives 270.
        months[m] = first - first * degradation / 30 / 100 * Year;
    }
    return months;
}

std::vector<double> PaybackBalanceByMonth(const TSAP_V99_Dwelling& Dwelling) {
    const auto months = static_cast<std::size_t>(std::max(Dwelling.AssesmentPeriodMonths, 0));
    std::vector<double> balance;
    // Month 0 and the last month both count, so 120 months give 121 values unless the debt table
    // is shorter. The sign turns, so that money still owed lies below zero.
    for (std::size_t m = 0; m <= months && m < Dwelling.RunninSumDebt.size(); ++m)
        balance.push_back(-Dwelling.RunninSumDebt[m]);
    return balance;
}

std::unique_ptr<QChart> MakeGenerationChart(const TSAP_V99_Dwelling& Dwelling, int Year) {
    auto chart = plainChart();
    const std::array<double, 12> months = PaybackGenerationForYear(Dwelling, Year);
    auto* bars = new QBarSet(QStringLiteral("kWh generation per month"));
    QStringList names;
    for (std::size_t m = 0; m < months.size(); ++m) {
        bars->append(months[m]);
        names << QString::fromLatin1(kMonths[m]);
    }
    auto* series = new QBarSeries;
    series->append(bars);
    chart->addSeries(series);
    auto* bottom = new QBarCategoryAxis;
    bottom->append(names);
    bottom->setTitleText(QStringLiteral("Month"));
    const auto [low, high] = std::minmax_element(months.begin(), months.end());
    QValueAxis* left = valueAxis(QStringLiteral("kWh"), *low, *high);
    useSmallLabels(*bottom);
    useSmallLabels(*left);
    chart->addAxis(bottom, Qt::AlignBottom);
    chart->addAxis(left, Qt::AlignLeft);
    // An axis can be attached only once both it and the series belong to the chart.
    series->attachAxis(bottom);
    series->attachAxis(left);
    chart->legend()->setAlignment(Qt::AlignTop);
    return chart;
}

std::unique_ptr<QChart> MakePaybackChart(const TSAP_V99_Dwelling& Dwelling) {
    auto chart = plainChart();
    chart->setTitle(QStringLiteral("Payback"));
    chart->legend()->hide();
    const std::vector<double> balance = PaybackBalanceByMonth(Dwelling);
    auto* line = new QLineSeries;
    for (std::size_t m = 0; m < balance.size(); ++m)
        line->append(static_cast<double>(m) / 12, balance[m]);
    chart->addSeries(line);
    // The months run along the axis in years, a label at every twelfth month.
    const int years = std::max(1, static_cast<int>(std::ceil((balance.size() - 1) / 12.0)));
    auto* bottom = new QValueAxis;
    bottom->setTitleText(QStringLiteral("Years"));
    // For a 120-month period the last point is at 120 / 12 = 10 years; 126 months give 10.5,
    // rounded up to 11, so the line ends inside the axis.
    bottom->setRange(0, years);
    bottom->setLabelFormat(QStringLiteral("%d"));
    bottom->setTickType(QValueAxis::TicksDynamic);
    bottom->setTickAnchor(0);
    // A 25-year period is labelled 0, 5, 10 and so on, a 15-year one at every year.
    bottom->setTickInterval(years > 15 ? 5 : 1);
    double low = 0;
    double high = 0;
    if (!balance.empty()) {
        const auto [least, most] = std::minmax_element(balance.begin(), balance.end());
        low = *least;
        high = *most;
    }
    QValueAxis* left = valueAxis(QStringLiteral("£"), low, high);
    useSmallLabels(*bottom);
    useSmallLabels(*left);
    chart->addAxis(bottom, Qt::AlignBottom);
    chart->addAxis(left, Qt::AlignLeft);
    line->attachAxis(bottom);
    line->attachAxis(left);
    return chart;
}

QPicture RecordChartPicture(QChart& Chart, QSize Size) {
    QGraphicsScene scene;
    scene.addItem(&Chart);
    Chart.setGeometry(QRectF(QPointF(0, 0), QSizeF(Size)));
    // No event loop runs between the resize and the drawing, so the layout is brought up to date
    // here.
    if (QGraphicsLayout* layout = Chart.layout())
        layout->activate();
    QPicture picture;
    {
        // The inner block ends the painter, and with it the recording, before the picture is
        // finished and returned.
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF area(QPointF(0, 0), QSizeF(Size));
        scene.render(&painter, area, area);
    }
    // addItem gave the chart to the scene, whose destructor would delete it although the caller
    // still owns it.
    scene.removeItem(&Chart);
    picture.setBoundingRect(QRect(QPoint(0, 0), Size));
    return picture;
}
