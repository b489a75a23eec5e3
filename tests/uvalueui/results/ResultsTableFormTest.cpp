/*
 * Tests the table of temperatures, pressures and condensation at the interfaces of a construction,
 * first as plain contents and then in the window. MakeResultsTableContents turns a construction
 * and a season into rows of text, with no window needed, so most figures are checked there. The
 * form tests check that those rows reach the grids, that the season buttons refill them and that
 * the window's state is passed on. MarkedWall supplies the values for both groups. The form does
 * not own its construction, and the last test shows that it survives the loss of it.
 */
#include "uvalueui/results/TzResultsTableForm.h"

#include "core/CoreGlobals.h"
#include "core/files/IniFile.h"
#include "corewidgets/StringGrid.h"
#include "tests/printing/uvaluereport/UvaluePageFixtures.h"
#include "uvalue/model/TUvalueProject.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Brick and insulation between the surfaces, with values at each face that show which face and
// season each cell reads.
std::unique_ptr<TConstruction> MarkedWall() {
    auto c = MakeConstruction(QStringLiteral("Marked wall"), UElementTypes::id_UWall);
    AddReportLayer(*c, ReportLayer(QStringLiteral("Brick"), 102.5, 0.77));
    // The calculation has to come before the loop, or it could overwrite the marks set there.
    Calculate(*c);
    for (int k = 0; k < c->LayerCount(); ++k) {
        TLayer& layer = *c->Layer(k);
        // The tens tell which field a cell was read from and the units which layer: 11 is the
        // winter temperature below layer 1, and 21 the summer one.
        layer.InterfaceTempAbove = 100 + k;
        layer.InterfaceTempBelow = 10 + k;
        layer.DewTempBelow = 5 + k;
        layer.VPBelow = 12.344;
        layer.SVPBelow = 20;
        layer.SumInterfaceTempBelow = 20 + k;
        // With 1.24 in winter and -0.5 in summer the annual figure is 0.74, shown as 0.7. Opposite
        // signs make it clear that the two are added.
        layer.SetWinterBuildupBelow(1.24);
        layer.SetSummerBuildupBelow(-0.5);
    }
    return c;
}

TEST(ResultsTableContentsTest, OneRowPerInterfaceFromTheFirstLayersUpperFace) {
    const auto wall = MarkedWall();
    ASSERT_EQ(wall->LayerCount(), 3); // two surfaces and the brick
    const ResultsTableContents winter = MakeResultsTableContents(wall.get(), true);
    // Three layers have four faces: the upper face of the first, then the lower face of each.
    ASSERT_EQ(winter.Rows.size(), 4U);
    EXPECT_EQ(winter.Descriptions.size(), 3);
    EXPECT_EQ(winter.SeasonLabel, QStringLiteral("Winter"));
    EXPECT_EQ(winter.Rows[0][1], QStringLiteral("100.0")); // the first layer's upper face
    // Row k reads the lower face of the layer at index k - 1, so row 2 shows 10 + 1 = 11.0.
    for (int k = 1; k <= 3; ++k) {
        const auto& row = winter.Rows[static_cast<std::size_t>(k)];
        EXPECT_EQ(row[1], QString::asprintf("%0.1f", 10.0 + k - 1)); // below layer k
        EXPECT_EQ(row[2], QString::asprintf("%0.1f", 5.0 + k - 1));
        // The stored 12.344 is divided by ten for display, giving 1.234.
        EXPECT_EQ(row[3], QStringLiteral("1.234")); // kPa, three decimals
        EXPECT_EQ(row[4], QStringLiteral("2.000"));
        EXPECT_EQ(row[5], QStringLiteral("1.2")); // %0.1f of 1.24
        EXPECT_EQ(row[6], QStringLiteral("0.7")); // winter + summer
    }
    const ResultsTableContents summer = MakeResultsTableContents(wall.get(), false);
    EXPECT_EQ(summer.SeasonLabel, QStringLiteral("Summer"));
    EXPECT_EQ(summer.Rows[1][1], QStringLiteral("20.0"));
    EXPECT_EQ(summer.Rows[1][5], QStringLiteral("-0.5"));
    // Column 6 does not depend on the season, unlike column 5 beside it.
    EXPECT_EQ(summer.Rows[1][6], QStringLiteral("0.7")); // the same annual figure
}

TEST(ResultsTableContentsTest, SaturatedInterfaceIsMarkedRedAtEquality) {
    auto wall = MarkedWall();
    struct Row {
        double VP;
        double SVP;
        const char* Mark;
    };
    // The mark is set when the vapour pressure reaches the saturation pressure, not just when it
    // passes it, so 20 against 20 gives "1". Layer 1's lower face is row 2 of the contents.
    for (const Row row : {Row{10, 20, "0"}, Row{20, 20, "1"}, Row{25, 20, "1"}}) {
        wall->Layer(1)->VPBelow = row.VP;
        wall->Layer(1)->SVPBelow = row.SVP;
        EXPECT_EQ(MakeResultsTableContents(wall.get(), true).Rows[2][0],
                  QString::fromLatin1(row.Mark))
            << row.VP << " against " << row.SVP;
    }
}

TEST(ResultsTableContentsTest, MonthlyPeaksOnlyByThe2003Method) {
    auto wall = MarkedWall();
    TLayer& brick = *wall->Layer(1);
    brick.PeakBuildup = 12.34;
    brick.PeakMonth = 1;
    brick.CumlativePeakBuildup = 40;
    // Months count from 1 here, so 0 stands for no peak. The cell then says "n/a" even though a
    // buildup of 40 is stored.
    brick.CumlativePeakMonth = 0;
    wall->Use2003CondensationMethod = true;
    ResultsTableContents contents = MakeResultsTableContents(wall.get(), true);
    EXPECT_TRUE(contents.ShowIsoHeadings);
    EXPECT_EQ(contents.Rows[2][7], QStringLiteral("12.3 in Jan"));
    EXPECT_EQ(contents.Rows[2][8], QStringLiteral("n/a"));
    EXPECT_TRUE(contents.Rows[0][7].isEmpty()); // the first face has no peaks
    // The peak values stay in the layer, so the empty cells below come from the method alone.
    wall->Use2003CondensationMethod = false;
    contents = MakeResultsTableContents(wall.get(), true);
    EXPECT_FALSE(contents.ShowIsoHeadings);
    for (const auto& row : contents.Rows) {
        EXPECT_TRUE(row[7].isEmpty());
        EXPECT_TRUE(row[8].isEmpty());
    }
}

TEST(ResultsTableContentsTest, GroundFloorsAndVariableLayersShowAMessageInstead) {
    const auto floor = SolidFloor();
    ResultsTableContents contents = MakeResultsTableContents(floor.get(), true);
    EXPECT_FALSE(contents.ShowResults);
    EXPECT_EQ(contents.Message,
              QStringLiteral("Hygro-thermal values are not valid for ground floors."));
    // The layer names are still listed when the results are withheld.
    EXPECT_EQ(contents.Descriptions.size(), floor->LayerCount());
    const auto variable = VariableLayerWall(2);
    contents = MakeResultsTableContents(variable.get(), true);
    EXPECT_FALSE(contents.ShowResults);
    EXPECT_EQ(contents.Message,
              QStringLiteral("Delete the variable layer to view hygro-thermal values"));
    // The wall is a temporary that is freed at the end of this statement. The contents hold their
    // own text, so they can still be read afterwards.
    contents = MakeResultsTableContents(ShortWall().get(), true);
    EXPECT_TRUE(contents.ShowResults);
    EXPECT_EQ(contents.Message, QStringLiteral("..."));
}

TEST(ResultsTableFormTest, ShowFillsTheGridsAndTheSeasonChoiceRefillsThem) {
    QTemporaryDir folder;
    // Points the settings at a temporary folder, so that the window's saved position goes there
    // and not into a real settings file.
    gCore.GlobalIniSaveFileName = folder.filePath(QStringLiteral("calvix.ini"));
    const auto wall = MarkedWall();
    TzResultsTableForm form;
    bool visible = false;
    bool onTop = false;
    form.setFlags({&visible, &onTop});
    form.setConstruction(wall.get());
    form.show();
    EXPECT_TRUE(visible);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Results Table"));
    // Column 0 holds the saturation mark, which is not meant for the reader, so the grid hides it.
    EXPECT_TRUE(form.ResultsSG->isColumnHidden(0));
    EXPECT_EQ(form.ResultsSG->rowCount(), 4);
    EXPECT_EQ(form.DescriptionSG->rowCount(), 3);
    EXPECT_EQ(GridCell(form.ResultsSG, 1, 1), QStringLiteral("10.0"));
    EXPECT_TRUE(form.WinterSummerLB->text().startsWith(QStringLiteral("Winter")));
    // A click, as a user would make it, has to change the season flag, the grid and the label
    // together.
    form.SummerRB->click();
    EXPECT_FALSE(form.WinterTime);
    EXPECT_EQ(GridCell(form.ResultsSG, 1, 1), QStringLiteral("20.0"));
    EXPECT_TRUE(form.WinterSummerLB->text().startsWith(QStringLiteral("Summer")));

    // Choosing an interface selects the layers on either side of it.
    form.ResultsSG->setCurrentCell(2, 1);
    // Row 2 is the face between the layers at index 1 and 2, so both rows are selected.
    EXPECT_EQ(SelectedGridRows(form.DescriptionSG), (GridRowRange{1, 2}));

    form.AlwaysOnTopCB->click();
    // The choice has to reach both the caller's flag and the window's own hint.
    EXPECT_TRUE(onTop);
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    form.move(70, 40);
    form.close();
    EXPECT_FALSE(visible);
    // Read back from the file after closing. The test asks just that a position was saved, not
    // that it is 70 and 40.
    const IniFile saved(gCore.GlobalIniSaveFileName);
    EXPECT_FALSE(
        saved.readString(QStringLiteral("SAP_2"), QStringLiteral("ResultsFormTop")).isEmpty());
    EXPECT_FALSE(
        saved.readString(QStringLiteral("SAP_2"), QStringLiteral("ResultsFormLeft")).isEmpty());
}

TEST(ResultsTableFormTest, GroundFloorShowsOnlyTheMessageAndTheLayerNames) {
    const auto floor = SolidFloor();
    TzResultsTableForm form;
    form.setConstruction(floor.get());
    form.show();
    EXPECT_FALSE(form.ResultsSG->isVisible());
    EXPECT_EQ(form.ErrorLB->text(),
              QStringLiteral("Hygro-thermal values are not valid for ground floors."));
    EXPECT_EQ(form.DescriptionSG->rowCount(), floor->LayerCount());
    // The two sides are equal when the panel has text under the 2003 method and none without it,
    // so the check holds whichever the floor uses.
    EXPECT_TRUE(form.WorstBuildupPanel->text().isEmpty() == !floor->Use2003CondensationMethod);
}

// The main window refreshes the open window after each change: a construction deleted from its
// project meanwhile leaves it empty, not reading freed memory.
TEST(ResultsTableFormTest, DeletedConstructionLeavesAnEmptyGrid) {
    TUvalueProject project;
    auto owned = MarkedWall();
    // The plain pointer is taken before ownership moves to the project, because owned is empty
    // after that.
    TConstruction* wall = owned.get();
    ASSERT_TRUE(project.UvalueObjectsList.add(wall->ConstructionName, std::move(owned)).added());
    TzResultsTableForm form;
    form.setConstruction(wall);
    form.show();
    ASSERT_EQ(form.ResultsSG->rowCount(), 4);
    // The list owns the construction, so removing the entry frees it. The wall pointer must not be
    // followed from here on.
    project.UvalueObjectsList.removeAt(project.UvalueObjectsList.indexOfObject(wall));
    EXPECT_EQ(form.construction(), nullptr);
    form.UpdateGrid();
    // No rows remain, not even those for the layer names, unlike the ground floor case where the
    // names stay.
    EXPECT_EQ(form.ResultsSG->rowCount(), 0);
    EXPECT_EQ(form.DescriptionSG->rowCount(), 0);
    // A project closed with the window open: its constructions freed with it.
    auto again = MarkedWall();
    // The same form takes a new construction after losing the first, and this one is freed without
    // any project list being involved.
    form.setConstruction(again.get());
    form.UpdateGrid();
    EXPECT_EQ(form.ResultsSG->rowCount(), 4);
    again.reset();
    form.UpdateGrid();
    EXPECT_EQ(form.ResultsSG->rowCount(), 0);
}

} // namespace
