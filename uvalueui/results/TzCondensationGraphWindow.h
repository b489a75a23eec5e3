#pragma once

#include "printing/uvaluereport/CondensationGraph.h"
#include "uvalueui/results/SeasonResultsWindow.h"

#include <QImage>

class QChart;
class QChartView;

// The condensation graph of a construction for winter or summer, beside the main window, which
// redraws it (FormResize) whenever its U-value display changes. FormResize draws page -2 of the
// U-value report into the off-screen picture PreBits (the window's width by its height less 50
// pixels, at Round(width / 8.2677) by Round(height / 11.6929) pixels per inch); the window shows
// that same layout as a chart: the layer bands as areas, the red temperature line, the blue
// dashed dew-point line and the temperature axis with its limits and ticks, turned for floors
// and roofs as the printed graph is. Placed at "GraphFormTop" and "GraphFormLeft"; the main
// window keeps "GraphVisible" and "GraphAlwaysOnTop" through the flags.
class TzCondensationGraphWindow final : public SeasonResultsWindow {
public:
    explicit TzCondensationGraphWindow(QWidget* parent = nullptr);

    static WindowPlacement Placement();

    // Sizes the picture to the window, sets the resolutions and redraws.
    void FormResize();
    // Draws the chosen season's graph into the picture and the chart, without resizing.
    void Redraw();

    QImage PreBits;
    int PixelsPerInchX = 96;
    int PixelsPerInchY = 96;
    // The layout the picture and the chart were drawn from (empty without a construction).
    CondensationGraphLayout Layout;

    QChartView* GraphView;

protected:
    void seasonChosen() override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fillChart();

    QChart* FChart;
};

// Fills a new chart with a graph layout (nothing for an empty one): a temperature axis from Axis.Lo
// to Axis.Hi with a tick per degree and every fifth one major, a position axis across the layer
// bands in millimetres of the construction, one area per band, the temperature line (red) and the
// dew-point line (blue, dashed). A layout turned by 90 degrees (floors) runs the construction
// downwards with the temperature rising to the right, one turned by -90 (roofs) upwards with it
// rising to the left.
void FillCondensationChart(QChart& Chart, const CondensationGraphLayout& Layout);
