/*
 * Draws the condensation graph, the monthly condensation table and the results table for walls
 * whose results have already been calculated. CondensingWall runs the calculation and passes the
 * wall on, so each window receives a finished construction through setConstruction. The tests own
 * the walls and declare them before the windows, which therefore go first. Besides the pictures,
 * they check that the graph and the tables really have contents.
 */
#include "tests/printing/uvaluereport/UvaluePageFixtures.h"
#include "tests/support/Screenshot.h"
#include "uvalueui/results/TzCondensationGraphWindow.h"
#include "uvalueui/results/TzISOCondensationForm.h"
#include "uvalueui/results/TzResultsTableForm.h"

#include <QListWidget>
#include <QRadioButton>
#include <QTableWidget>
#include <array>
#include <gtest/gtest.h>

namespace {

// The windows beside the main window, with the condensation risk calculated.
std::unique_ptr<TConstruction> CondensingWall(std::unique_ptr<TConstruction> Wall) {
    // Has to run after the layers and climate are complete, since the windows are given the wall
    // with its results. Taking the pointer by value and returning it lets a test build and
    // calculate a wall in one expression.
    CalculateUvalue(*Wall, true);
    return Wall;
}

// A timber frame wall by the monthly method: a tight sheathing on the cold side of the
// insulation, in a year with a cold winter (0 °C, 90 %), mild spring and autumn and a warm summer,
// 20 °C and 60 % inside.
std::unique_ptr<TConstruction> MonthlyWall() {
    auto c = MakeConstruction(QStringLiteral("Timber frame"), UElementTypes::id_UWall);
    c->Use2003CondensationMethod = true;
    AddReportLayer(*c, ReportLayer(QStringLiteral("Brick outer leaf"), 102.5, 0.77));
    AddReportLayer(*c, ReportLayer(QStringLiteral("Cavity"), 50, 0.3));
    // AddReportLayer returns the added layer, so its vapour resistance can be set at once. The
    // value of 60 against 1 for the wool and the plasterboard makes the sheathing the layer that
    // holds vapour back.
    AddReportLayer(*c, ReportLayer(QStringLiteral("OSB sheathing"), 9, 0.13))->SetVpResT(60);
    TLayerCreationArgs wool = ReportLayer(QStringLiteral("Wool between studs"), 140, 0.035);
    // Changes the creation arguments, so it must come before the layer is made from them.
    BridgeByTimber(wool);
    AddReportLayer(*c, wool)->SetVpResT(1);
    AddReportLayer(*c, ReportLayer(QStringLiteral("Plasterboard"), 12.5, 0.25))->SetVpResT(1);
    // Temperatures and humidities are paired by index: the four months at 0 °C have 90 %, the
    // three at 12 °C have 80 % and the five at 18 °C have 70 %.
    constexpr std::array<double, 12> te = {0, 0, 12, 12, 18, 18, 18, 18, 18, 12, 0, 0};
    constexpr std::array<double, 12> rhe = {90, 90, 80, 80, 70, 70, 70, 70, 70, 80, 90, 90};
    for (std::size_t m = 0; m < 12; ++m) {
        // Each array holds twelve temperatures followed by twelve humidities. For m = 2 the
        // outside temperature 12 goes to slot 2 and its humidity 80 to slot 14.
        c->ExtConditions[m] = te[m];
        c->ExtConditions[12 + m] = rhe[m];
        c->IntConditions[m] = 20;
        c->IntConditions[12 + m] = 60;
    }
    return CondensingWall(std::move(c));
}

TEST(ResultsWindowsScreenshot, CondensationGraphWindowWinterAndSummer) {
    const auto wall = CondensingWall(BridgedTwoSeasonWall());
    TzCondensationGraphWindow window;
    window.setConstruction(wall.get());
    // A fixed size keeps the graph's proportions the same from run to run.
    window.resize(760, 480);
    const QStringList controls{"ResultsToShowRG", "AlwaysOnTopCB", "CloseBT", "ErrorLB",
                               "GraphView"};
    ScreenshotCheck check = TakeScreenshot(window, "TzCondensationGraphWindow-Winter", controls);
    EXPECT_TRUE(check.ok()) << check.problems.join("; ").toStdString();
    // click() acts as a user's press and emits clicked as well as toggled, which setChecked would
    // not do.
    window.SummerRB->click();
    check = TakeScreenshot(window, "TzCondensationGraphWindow-Summer", controls);
    EXPECT_TRUE(check.ok()) << check.problems.join("; ").toStdString();
    // The controls can be present around a blank graph, so this confirms that the layout has
    // something to draw.
    EXPECT_FALSE(window.Layout.Empty);
}

TEST(ResultsWindowsScreenshot, ISOCondensationTableWithALayerChosen) {
    const auto wall = MonthlyWall();
    TzISOCondensationForm form;
    form.setConstruction(wall.get());
    form.show();
    form.LayersListBox->setCurrentRow(2); // the sheathing's cold face, where it condenses
    const ScreenshotCheck check =
        TakeScreenshot(form, "TzISOCondensationForm",
                       {"Label1", "LayersListBox", "ConditionsSG", "PrintFormBT", "CloseBT"});
    EXPECT_TRUE(check.ok()) << check.problems.join("; ").toStdString();
    // QTableWidget returns null for a cell that was never given an item, so this shows that the
    // table was filled below its first row.
    EXPECT_FALSE(form.ConditionsSG->item(1, 0) == nullptr);
}

TEST(ResultsWindowsScreenshot, ResultsTableWindow) {
    const auto wall = MonthlyWall();
    TzResultsTableForm form;
    form.setConstruction(wall.get());
    form.show();
    form.ResultsSG->setCurrentCell(2, 1);
    const ScreenshotCheck check = TakeScreenshot(
        form, "TzResultsTableForm",
        {"ResultsToShowRG", "AlwaysOnTopCB", "CloseBT", "ErrorLB", "DescriptionSG", "ResultsSG"});
    EXPECT_TRUE(check.ok()) << check.problems.join("; ").toStdString();
    // The table has one row more than the wall has layers, so five layers mean six rows.
    EXPECT_EQ(form.ResultsSG->rowCount(), wall->LayerCount() + 1);
}

} // namespace
