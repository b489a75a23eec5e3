/*
 * Shows temperature and dewpoint through a construction as a Qt chart for the chosen season. A
 * show, resize or season change ends in Redraw(), which draws the report page into an off-screen
 * image, takes the graph layout for the same device and resolution, and has fillChart() build a
 * chart from it. The layout is in page coordinates, which chartPoint() turns back into millimetres
 * and degrees. setConstruction() alone does not redraw.
 */
#include "uvalueui/results/TzCondensationGraphWindow.h"

#include "core/Common.h"
#include "core/print/PainterPrintDevice.h"
#include "core/print/PrintCanvas.h"
#include "core/print/PrintState.h"
#include "printing/uvaluereport/UvaluePage.h"

#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QVBoxLayout>
#include <QValueAxis>
#include <array>
#include <cmath>

namespace {

// A point of the unturned layout as (millimetres across the construction, degrees).
struct ChartPoint {
    double Mm;
    double Degree;
};

// Linear in Y: H maps to Axis.Hi and J to Axis.Lo. With H 1, J 5 and an axis from -5 to 25, Y 2
// lies a quarter of the way from H to J and gives 25 - 7.5 = 17.5 degrees. Across, 2 units past S
// at Scale.M 10 give 2 * 25.4 * 10 = 508 mm. Equal H and J would divide by zero, so that case
// takes Axis.Lo.
ChartPoint chartPoint(const CondensationGraphLayout& g, double X, double Y) {
    const double height = g.J - g.H;
    const double degree =
        height != 0 ? g.Axis.Hi - (Y - g.H) / height * (g.Axis.Hi - g.Axis.Lo) : g.Axis.Lo;
    return {(X - g.S) * 25.4 * g.Scale.M, degree};
}

// Adds the point to a series whose x is the horizontal axis of the turned chart.
void addPoint(QXYSeries& Series, const CondensationGraphLayout& g, ChartPoint P) {
    if (g.Rotation == 0)
        Series.append(P.Mm, P.Degree);
    else
        Series.append(P.Degree, P.Mm);
}

QLineSeries* profile(const CondensationGraphLayout& g, const std::vector<GraphLine>& Lines,
                     const QString& Name, const QPen& Pen) {
    auto* series = new QLineSeries;
    series->setName(Name);
    series->setPen(Pen);
    for (const GraphLine& line : Lines) {
        addPoint(*series, g, chartPoint(g, line.X1, line.Y1));
        addPoint(*series, g, chartPoint(g, line.X2, line.Y2));
    }
    return series;
}

} // namespace

void FillCondensationChart(QChart& Chart, const CondensationGraphLayout& Layout) {
    const CondensationGraphLayout& g = Layout;
    if (g.Empty)
        return;
    auto* temperature = new QValueAxis;
    temperature->setRange(g.Axis.Lo, g.Axis.Hi);
    // For a range that is a multiple of 5 this puts a tick every 5 degrees: -5 to 25 gives 30 / 5
    // + 1 = 7 ticks, and the four minor ticks between them mark single degrees.
    temperature->setTickCount((g.Axis.Hi - g.Axis.Lo) / 5 + 1);
    temperature->setMinorTickCount(4);
    temperature->setMinorGridLineVisible(true);
    temperature->setMinorGridLineColor(QColor(215, 215, 215));
    temperature->setLabelFormat(QStringLiteral("%d"));
    temperature->setTitleText(QStringLiteral("Temperature (°C)"));
    auto* position = new QValueAxis;
    // Only the Mm of this point is used. A zero width falls back to 1 below, so that the axis
    // range is not empty.
    const double width = chartPoint(g, g.P, g.J).Mm;
    position->setRange(0, width > 0 ? width : 1);
    position->setLabelFormat(QStringLiteral("%.0f"));
    position->setTitleText(QStringLiteral("Inside to outside (mm)"));
    const bool upright = g.Rotation == 0;
    if (g.Rotation == 90)
        position->setReverse(true); // the construction runs downwards
    if (g.Rotation == -90)
        temperature->setReverse(true); // the temperature rises to the left
    Chart.addAxis(upright ? position : temperature, Qt::AlignBottom);
    Chart.addAxis(upright ? temperature : position, Qt::AlignLeft);

    // Translucent, so that the grid of the ticks shows through the bands.
    static const std::array<QColor, 2> fills = {QColor(160, 160, 160, 90),
                                                QColor(200, 200, 200, 60)};
    std::vector<QAbstractSeries*> added;
    for (std::size_t b = 0; b < g.Bands.size(); ++b) {
        const GraphBand& band = g.Bands[b];
        auto* upper = new QLineSeries;
        auto* lower = new QLineSeries;
        addPoint(*upper, g, chartPoint(g, band.Start, g.H));
        addPoint(*upper, g, chartPoint(g, band.End, g.H));
        addPoint(*lower, g, chartPoint(g, band.Start, g.J));
        addPoint(*lower, g, chartPoint(g, band.End, g.J));
        auto* area = new QAreaSeries(upper, lower);
        // The area does not own its boundary lines.
        upper->setParent(area);
        lower->setParent(area);
        area->setName(QString::number(band.Layer + 1));
        area->setBrush(fills[b % fills.size()]);
        area->setPen(QPen(Qt::black, 1));
        added.push_back(area);
    }
    QPen red(Qt::red, 2);
    QPen blue(Qt::blue, 2, Qt::DashLine);
    added.push_back(profile(g, g.Temperature, QStringLiteral("Temperature"), red));
    added.push_back(profile(g, g.DewPoint, QStringLiteral("Dewpoint"), blue));
    for (QAbstractSeries* series : added) {
        // attachAxis() works only for a series already in the chart, with axes the chart also has,
        // so this call comes first.
        Chart.addSeries(series);
        series->attachAxis(temperature);
        series->attachAxis(position);
    }
    // The legend names the two lines only.
    for (QLegendMarker* marker : Chart.legend()->markers())
        marker->setVisible(qobject_cast<QLineSeries*>(marker->series()) != nullptr);
}

WindowPlacement TzCondensationGraphWindow::Placement() {
    return {QStringLiteral("SAP_2"), QStringLiteral("GraphFormTop"),
            QStringLiteral("GraphFormLeft"), QString()};
}

TzCondensationGraphWindow::TzCondensationGraphWindow(QWidget* parent)
    : SeasonResultsWindow(Placement(), parent) {
    setObjectName(QStringLiteral("zCondensationGraphWindow"));
    setWindowTitle(QStringLiteral("Condensation Graph"));
    FChart = new QChart;
    GraphView = new QChartView(FChart, this);
    GraphView->setObjectName(QStringLiteral("GraphView"));
    GraphView->setRenderHint(QPainter::Antialiasing);
    contentLayout()->addWidget(GraphView);
    resize(615, 301); // the design client size
}

void TzCondensationGraphWindow::FormResize() {
    // At 615 by 301 the image is 615 by 251, which gives 74 and 21 pixels per inch for a page of
    // 8.2677 by 11.6929 inches. A window 50 high or less gives a null image, and Redraw() then
    // skips the drawing.
    PreBits = QImage(width(), std::max(height() - 50, 0), QImage::Format_RGB32);
    PixelsPerInchX = static_cast<int>(std::nearbyint(PreBits.width() / 8.2677));
    PixelsPerInchY = static_cast<int>(std::nearbyint(PreBits.height() / 11.6929));
    Redraw();
}

void TzCondensationGraphWindow::Redraw() {
    // Reset first, so that a skipped drawing or a null construction does not leave the previous
    // graph's layout in use.
    Layout = CondensationGraphLayout{};
    if (!PreBits.isNull() && PixelsPerInchX > 0 && PixelsPerInchY > 0) {
        // Point sizes become pixels through the image's resolution, so it is set before the
        // painter opens: 74 per inch is 74 / 0.0254, rounded to 2913 per metre.
        PreBits.setDotsPerMeterX(static_cast<int>(std::lround(PixelsPerInchX / 0.0254)));
        PreBits.setDotsPerMeterY(static_cast<int>(std::lround(PixelsPerInchY / 0.0254)));
        // The global print canvas is remembered and put back below, so that it does not keep
        // pointing at a device that ends with this block.
        PrintDevice* previous = gPrint.GlobalPrintCanvas;
        QPainter painter(&PreBits);
        PainterPrintDevice device(painter);
        // Page -2 reads neither the project nor the condensation switch.
        DrawUvaluePage(&device, -2, PreBits.width(), PreBits.height(), false, PixelsPerInchX,
                       PixelsPerInchY, -1, KivoProducts::id_CalvixSAP, season(), construction(),
                       nullptr, false, width(), height());
        if (const TConstruction* c = construction())
            Layout = LayOutGraphWindowPage(device, PixelsPerInchX, PixelsPerInchY, season(), *c,
                                           width(), height());
        painter.end();
        SetPrintCanvas(previous);
    }
    fillChart();
}

void TzCondensationGraphWindow::fillChart() {
    // A new chart each time: the view forgets the old one's axes and labels with it.
    auto* chart = new QChart;
    chart->legend()->setAlignment(Qt::AlignBottom);
    FillCondensationChart(*chart, Layout);
    GraphView->setChart(chart);
    // Deleted only after setChart(), since the view uses the old chart until then and afterwards
    // leaves its ownership to the caller.
    delete FChart;
    FChart = chart;
}

void TzCondensationGraphWindow::seasonChosen() {
    Redraw();
}

void TzCondensationGraphWindow::showEvent(QShowEvent* event) {
    SeasonResultsWindow::showEvent(event);
    // Needed even at an unchanged size, because the construction may have been replaced while the
    // window was hidden.
    FormResize();
}

void TzCondensationGraphWindow::resizeEvent(QResizeEvent* event) {
    SeasonResultsWindow::resizeEvent(event);
    FormResize();
}
