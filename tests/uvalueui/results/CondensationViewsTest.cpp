/*
 * Tests two windows that show condensation results for a construction: the monthly ISO table and
 * the temperature and dew point graph. Both are given a construction they do not own, and must
 * show nothing once it has been freed. The table tests write recognisable figures into the layers
 * and read them back from the grid by interface and month. The graph tests compare the window's
 * layout with an axis worked out separately from the design conditions, then check that the
 * picture and the chart agree with it.
 */
#include "uvalueui/results/TzCondensationGraphWindow.h"
#include "uvalueui/results/TzISOCondensationForm.h"

#include "corewidgets/StringGrid.h"
#include "corewidgets/dialogs/ModalRunner.h"
#include "printing/uvaluereport/CondensationGraph.h"
#include "tests/printing/uvaluereport/UvaluePageFixtures.h"
#include "uvalue/engine/VapourPressure.h"

#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QDialog>
#include <QFile>
#include <QLineSeries>
#include <QListWidget>
#include <QPdfWriter>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QValueAxis>
#include <gtest/gtest.h>

namespace {

// ---- The ISO condensation table ----

TEST(ISOCondensationFormTest, InterfacesBetweenTheSurfacesAndTwelveMonthsFromTheFirst) {
    const auto wall = BridgedTwoSeasonWall(); // five layers between the two surfaces
    TLayer& cavity = *wall->Layer(2);
    // The values tell their month and layer apart. The arrays count from 0 for January, so October
    // is m = 9, with a buildup of 10 / 3 and a cumulative value of 109.
    for (int m = 0; m < 12; ++m) {
        wall->Layer(1)->WaterBuildup[static_cast<std::size_t>(m)] = m + 1;
        cavity.WaterBuildup[static_cast<std::size_t>(m)] = (m + 1) / 3.0;
        cavity.CumlativeBuildup[static_cast<std::size_t>(m)] = 100 + m;
    }
    // Starting months count from 1, so 10 is October, while 0 means that there is none.
    cavity.StartingMonth = 10;
    wall->Layer(1)->StartingMonth = 0;
    TzISOCondensationForm form;
    form.setConstruction(wall.get());
    form.show();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("ISO Condensation Table"));
    // Five layers between the surfaces meet at four interfaces. The faces towards the surfaces are
    // not listed.
    ASSERT_EQ(form.LayersListBox->count(), 4);
    EXPECT_EQ(form.LayersListBox->item(0)->text(), QStringLiteral("Brick outer leaf / Cavity"));
    EXPECT_EQ(form.LayersListBox->item(3)->text(),
              QStringLiteral("Wool between studs / Plasterboard"));
    // No interface has been chosen yet, so the grid has no month to show.
    EXPECT_TRUE(GridCell(form.ConditionsSG, 0, 1).isEmpty());

    // The second interface: the cavity's, from October to September.
    form.LayersListBox->setCurrentRow(1);
    EXPECT_EQ(GridCell(form.ConditionsSG, 1, 0), QStringLiteral("gc (g/m²)"));
    EXPECT_EQ(GridCell(form.ConditionsSG, 2, 0), QStringLiteral("Ma (g/m²)"));
    EXPECT_EQ(GridCell(form.ConditionsSG, 0, 1), QStringLiteral("Oct"));
    EXPECT_EQ(GridCell(form.ConditionsSG, 1, 1), QStringLiteral("3.33")); // 10 / 3
    EXPECT_EQ(GridCell(form.ConditionsSG, 2, 1), QStringLiteral("109.00"));
    EXPECT_EQ(GridCell(form.ConditionsSG, 0, 3), QStringLiteral("Dec"));
    // The months wrap round after December: column c shows month (10 + c - 2) % 12 + 1, so column
    // 3 gives 12 and column 4 gives 1.
    EXPECT_EQ(GridCell(form.ConditionsSG, 0, 4), QStringLiteral("Jan"));
    EXPECT_EQ(GridCell(form.ConditionsSG, 1, 4), QStringLiteral("0.33")); // 1 / 3
    EXPECT_EQ(GridCell(form.ConditionsSG, 0, 12), QStringLiteral("Sep"));
    // Without a starting month the year starts in January.
    form.LayersListBox->setCurrentRow(0);
    EXPECT_EQ(GridCell(form.ConditionsSG, 0, 1), QStringLiteral("Jan"));
    // With January first, column 12 is December, where m = 11 and the buildup is 12.
    EXPECT_EQ(GridCell(form.ConditionsSG, 1, 12), QStringLiteral("12.00"));
}

// The form must notice that the construction has gone without being told by the caller. Both a new
// selection and a new show have to manage without reading it.
TEST(ISOCondensationFormTest, FreedConstructionListsNothing) {
    auto wall = BridgedTwoSeasonWall();
    TzISOCondensationForm form;
    form.setConstruction(wall.get());
    form.show();
    ASSERT_EQ(form.LayersListBox->count(), 4);
    // The list keeps its four rows at this point, which is what lets the next line still choose
    // one of them.
    wall.reset();
    form.LayersListBox->setCurrentRow(1); // does nothing
    form.FormShow();
    EXPECT_EQ(form.LayersListBox->count(), 0);
    EXPECT_TRUE(GridCell(form.ConditionsSG, 0, 1).isEmpty());
}

TEST(ISOCondensationFormTest, PrintFormRunsThePrintDialogAndPrintsTheFormsImage) {
    const auto wall = BridgedTwoSeasonWall();
    TzISOCondensationForm form;
    form.setConstruction(wall.get());
    form.show();
    ScriptedModalRunner runner;
    bool disabledWhileOpen = false;
    // The queued function runs in place of the modal dialog, so it can look at the form while the
    // dialog counts as open. It answers Rejected, and the button must be enabled again after that
    // too.
    runner.queue([&](QDialog&) {
        disabledWhileOpen = !form.PrintFormBT->isEnabled();
        return int(QDialog::Rejected);
    });
    form.PrintFormBT->click();
    EXPECT_EQ(runner.opened(), QStringList{QStringLiteral("PrintDialog1")});
    EXPECT_TRUE(disabledWhileOpen);
    EXPECT_TRUE(form.PrintFormBT->isEnabled());

    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("form.pdf"));
    {
        // The inner block ends the writer before the file is opened for reading. Without it the
        // PDF might not yet be completely written.
        QPdfWriter pdf(file);
        EXPECT_TRUE(form.PrintFormImage(pdf));
    }
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().startsWith("%PDF"));
}

// ---- The condensation graph window ----

// The printed graph's axis of the season, from the design conditions.
GraphAxis axisOfSeason(const TConstruction& c, int Season) {
    const bool summer = Season == 1;
    // Vapour pressures are turned into dew points first, so that both lines of the graph are in
    // degrees and can share one axis.
    return CondensationGraphAxis(
        summer ? c.InternalSumTemp : c.InternalWntTemp,
        summer ? c.ExternalSumTemp : c.ExternalWntTemp,
        DewPointFromVapourPressure(summer ? c.InternalSumPress : c.InternalWntPress),
        DewPointFromVapourPressure(summer ? c.ExternalSumPress : c.ExternalWntPress));
}

// Tells the bottom from other sides only by orientation, and returns the first axis found that
// way. The result is null when there is none or when it is not a value axis, so callers check it
// before use.
QValueAxis* axisAt(QChart& Chart, Qt::Alignment Alignment) {
    const QList<QAbstractAxis*> axes =
        Chart.axes(Alignment == Qt::AlignBottom ? Qt::Horizontal : Qt::Vertical);
    return axes.isEmpty() ? nullptr : qobject_cast<QValueAxis*>(axes.front());
}

TEST(CondensationGraphWindowTest, ResizeSetsThePictureAndResolutionsAndTheChartFollowsTheLayout) {
    const auto wall = TwoSeasonWall();
    TzCondensationGraphWindow window;
    window.setConstruction(wall.get());
    window.show();
    window.resize(665, 351);
    // Called directly so that the check does not depend on when the resize event arrives.
    window.FormResize();
    // The picture takes the full width but 50 pixels less than the window's height: 351 - 50 =
    // 301.
    EXPECT_EQ(window.PreBits.size(), QSize(665, 301));
    EXPECT_EQ(window.PixelsPerInchX, 80);
    EXPECT_EQ(window.PixelsPerInchY, 26);
    ASSERT_FALSE(window.Layout.Empty);
    const GraphAxis winter = axisOfSeason(*wall, 0);
    EXPECT_EQ(window.Layout.Axis.Hi, winter.Hi);
    EXPECT_EQ(window.Layout.Axis.Lo, winter.Lo);

    // The picture holds the printed graph: its red temperature line.
    int red = 0;
    // Counts exact matches with pure red, so blended pixels at a line's edge are left out. One
    // match is enough to show that the line was drawn.
    for (int y = 0; y < window.PreBits.height(); ++y)
        for (int x = 0; x < window.PreBits.width(); ++x)
            red += window.PreBits.pixelColor(x, y) == QColor(Qt::red) ? 1 : 0;
    EXPECT_GT(red, 0);

    // The chart: the same axis, a tick per degree and every fifth one major, a band per layer
    // and the two lines.
    QChart& chart = *window.GraphView->chart();
    QValueAxis* temperature = axisAt(chart, Qt::AlignLeft);
    ASSERT_NE(temperature, nullptr);
    EXPECT_EQ(temperature->min(), winter.Lo);
    EXPECT_EQ(temperature->max(), winter.Hi);
    // Major intervals times the steps in each give the whole span in degrees. With four minor
    // ticks there are five steps, so a span of 25 degrees would need six major ticks: 5 × 5 = 25.
    EXPECT_EQ((temperature->tickCount() - 1) * (temperature->minorTickCount() + 1),
              winter.Hi - winter.Lo);
    EXPECT_EQ(temperature->minorTickCount(), 4);
    int areas = 0;
    QLineSeries* temperatureLine = nullptr;
    QLineSeries* dewLine = nullptr;
    // The series are told apart by type and name, not by position, so the order in which the chart
    // adds them does not matter.
    for (QAbstractSeries* series : chart.series()) {
        if (qobject_cast<QAreaSeries*>(series) != nullptr)
            ++areas;
        else if (series->name() == QStringLiteral("Temperature"))
            temperatureLine = qobject_cast<QLineSeries*>(series);
        else if (series->name() == QStringLiteral("Dewpoint"))
            dewLine = qobject_cast<QLineSeries*>(series);
    }
    EXPECT_EQ(areas, static_cast<int>(window.Layout.Bands.size()));
    ASSERT_NE(temperatureLine, nullptr);
    ASSERT_NE(dewLine, nullptr);
    EXPECT_EQ(temperatureLine->pen().color(), QColor(Qt::red));
    EXPECT_EQ(dewLine->pen().color(), QColor(Qt::blue));
    EXPECT_EQ(dewLine->pen().style(), Qt::DashLine);
    // The inside surface temperature starts the red line.
    EXPECT_NEAR(temperatureLine->at(0).y(), wall->Layer(wall->LayerCount() - 1)->InterfaceTempBelow,
                1e-6);

    // Summer redraws the summer graph in the same picture.
    window.SummerRB->click();
    // The size must not change with the season. The axis does have to follow, and is compared
    // below with the summer design conditions.
    EXPECT_EQ(window.PreBits.size(), QSize(665, 301));
    const GraphAxis summer = axisOfSeason(*wall, 1);
    EXPECT_EQ(window.Layout.Axis.Hi, summer.Hi);
    EXPECT_EQ(window.Layout.Axis.Lo, summer.Lo);
}

TEST(CondensationGraphWindowTest, FloorsTurnTheChartAndAFreedConstructionShowsNothing) {
    auto floor = BridgedSuspendedFloor(EdgeInsulationTypes::id_NoEdgeInsulation);
    TzCondensationGraphWindow window;
    bool visible = false;
    // The window writes its visibility through the first pointer when it is shown and closed. The
    // second may be null when the caller has no use for it.
    window.setFlags({&visible, nullptr});
    window.setConstruction(floor.get());
    window.show();
    EXPECT_TRUE(visible);
    // At 90 degrees the two axes change places. This is asserted first because the axis checks
    // below depend on it.
    ASSERT_EQ(window.Layout.Rotation, 90);
    QChart& chart = *window.GraphView->chart();
    QValueAxis* across = axisAt(chart, Qt::AlignBottom);
    QValueAxis* down = axisAt(chart, Qt::AlignLeft);
    ASSERT_NE(across, nullptr);
    ASSERT_NE(down, nullptr);
    EXPECT_EQ(across->min(), window.Layout.Axis.Lo); // the temperature runs across
    EXPECT_TRUE(down->isReverse());                  // the construction runs downwards

    floor.reset();
    // The freed floor comes to light at the next redraw: the layout becomes empty and the chart
    // loses its series.
    window.FormResize();
    EXPECT_TRUE(window.Layout.Empty);
    EXPECT_TRUE(window.GraphView->chart()->series().isEmpty());
    window.close();
    EXPECT_FALSE(visible);
}

} // namespace
