/*
 * Drives the project tree of TCalvixMainForm: which rows it shows, what is selected, and what
 * deleting, renaming, clicking and double-clicking do to the project behind it. The fixture fills
 * GlobalProject(), rebuilds the tree and selects rows through the selection model; the handlers
 * then find their object from that selection and put questions to the scripted TestUser(). Row
 * numbers hold only if the project starts out empty, and a change made directly to the project
 * needs UpdateProjectManagerTreeView before its rows are used. The summary tests at the end call
 * the text functions without a window.
 */
#include "app/TCalvixMainForm.h"
#include "app/mainwindow/ProjectTreeModel.h"
#include "app/mainwindow/ProjectTreeSummary.h"
#include "app/startup/StartupGlobals.h"
#include "core/CoreGlobals.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sapmodel/fabric/TElement.h"
#include "sapmodel/project/TMultipleDwelling.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "tests/sap2005/Sap2005TestDwelling.h"
#include "tests/sap2012/support/Sap2012TestDwelling.h"
#include "tests/sapmodel/project/FakeBuildings.h"
#include "tests/support/ScriptedUserInteraction.h"
#include "tests/uvalue/engine/CalculationFixtures.h"
#include "uvalue/model/TLayer.h"

#include <QLabel>
#include <QStackedWidget>
#include <QTreeView>
#include <gtest/gtest.h>

namespace {

const QString DeleteQuestion =
    QStringLiteral("Are you sure you want to delete the selected item(s)?");

// A building that is no dwelling class, under its description.
FakeDwelling* AddBuilding(const QString& Name) {
    // The name serves as list key and as description. The tree shows the description, so the two
    // can be made to differ later.
    auto building = std::make_unique<FakeDwelling>(FakeDwelling::Kind::NoDwellingClass, Name);
    FakeDwelling* added = building.get();
    GlobalProject().Buildings->add(Name, std::move(building));
    return added;
}

// The project owns the construction; the pointer returned is only for looking at it and ends when
// the construction is deleted.
TConstruction* AddConstruction(const QString& Name, const QString& Description = {}) {
    auto construction = std::make_unique<TConstruction>(Name, Description);
    TConstruction* added = construction.get();
    GlobalProject().UvalueObjectsList.add(Name, std::move(construction));
    return added;
}

// The project of the tree's edge cases: rows 1 and 2 the buildings "Flat 1" and "Flat 2", 3 the
// construction "Wall", 4 the water calculation "Water use".
class ProjectTreeTest : public ::testing::Test {
protected:
    // The form is a member and so exists before this runs. That is why old messages are cleared
    // first and the tree is rebuilt last, once the objects are in the project.
    void SetUp() override {
        TestUser().clear();
        GlobalProject().ProjectDescription = QStringLiteral("Terrace");
        flat1 = AddBuilding(QStringLiteral("Flat 1"));
        flat2 = AddBuilding(QStringLiteral("Flat 2"));
        wall = AddConstruction(QStringLiteral("Wall"));
        GlobalProject().WaterCalculationsObjectsList.add(
            QStringLiteral("Water use"),
            std::make_unique<TWaterCalculation>(QStringLiteral("Water use"), QString()));
        form.UpdateProjectManagerTreeView();
    }
    // Makes exactly these rows the selection. Each step adds its row and makes it current, so the
    // last one given ends up as the current row; without the clearing, rows of an earlier call
    // would stay selected.
    void select(std::initializer_list<int> Rows) {
        form.ProjectTreeSelected->clearSelection();
        for (int row : Rows)
            form.ProjectTreeSelected->setCurrentIndex(form.ProjectTreeItems->IndexOfAbsolute(row),
                                                      QItemSelectionModel::Select);
    }
    QStringList rows() const { return form.ProjectTreeItems->Texts(); }
    // Gives -1 for a text that is not in the tree. Useful after a rename, which can move rows.
    int rowOf(const char* Text) const {
        return static_cast<int>(rows().indexOf(QLatin1String(Text)));
    }

    // These three point into the global project and dangle once a test has deleted the object.
    FakeDwelling* flat1 = nullptr;
    FakeDwelling* flat2 = nullptr;
    TConstruction* wall = nullptr;
    // Built anew for each test, before SetUp adds anything to the project.
    TCalvixMainForm form;
};

} // namespace

TEST_F(ProjectTreeTest, RowsInProjectOrderNameTheirObjects) {
    EXPECT_EQ(rows(), (QStringList{"Terrace", "Flat 1", "Flat 2", "Wall", "Water use"}));
    // The project row has to be open for its children to be seen.
    EXPECT_TRUE(form.ProjectManagerTreeView->isExpanded(form.ProjectTreeItems->IndexOfAbsolute(0)));
    // The view's selection is what the finders read.
    form.ProjectManagerTreeView->setCurrentIndex(form.ProjectTreeItems->IndexOfAbsolute(3));
    EXPECT_EQ(SelectedTreeIndex(), 3);
    EXPECT_EQ(form.SelectedConstruction(), wall);
    form.ProjectManagerTreeView->setCurrentIndex(form.ProjectTreeItems->IndexOfAbsolute(4));
    EXPECT_NE(SelectedWaterCalculation(), nullptr);
    // With a row of another kind selected the finder gives null, so a caller has to expect that.
    EXPECT_EQ(form.SelectedConstruction(), nullptr);
    // A deselected current row is no selection.
    form.ProjectTreeSelected->select(form.ProjectTreeItems->IndexOfAbsolute(4),
                                     QItemSelectionModel::Deselect);
    EXPECT_EQ(SelectedTreeIndex(), std::nullopt);

    // Row 4 opens the water mode.
    select({4});
    form.ProjectManagerTreeViewDblClick();
    EXPECT_EQ(form.CurrentProduct, Products::id_Kivo_WaterCalc);
    EXPECT_EQ(form.MainPages->currentWidget()->objectName(), QStringLiteral("WaterPanel"));
    // The row is remembered by its text and not by its number, which is how it is found again on
    // the way back.
    EXPECT_EQ(form.OldSelectedItem, QStringLiteral("Water use"));
    form.ProjectManagerBTClick();
    EXPECT_EQ(form.CurrentProduct, Products::id_Calvix);
    EXPECT_EQ(SelectedTreeIndex(), 4); // reselected by its text
}

// The finders read whichever selection model is registered, so model and selection can be used
// with no form at all. With no buildings in the project, "Roof" is row 1.
TEST(ProjectTreeSelection, WorksWithoutAView) {
    GlobalProject().UvalueObjectsList.add(
        QStringLiteral("Roof"), std::make_unique<TConstruction>(QStringLiteral("Roof"), QString()));
    ProjectTreeModel model;
    model.Rebuild();
    ProjectTreeSelectionModel selection(&model);
    SetProjectTreeSelection(&selection);
    // No selection is an empty optional and not 0, because 0 is the project's own row.
    EXPECT_EQ(SelectedTreeIndex(), std::nullopt);
    selection.SelectAbsolute(1);
    EXPECT_EQ(SelectedTreeIndex(), 1);
    EXPECT_EQ(selection.SelectedAbsoluteIndices(), QList<int>{1});
    // Unregistered before the local selection model goes out of scope, or the finders would be
    // left with a dangling pointer.
    SetProjectTreeSelection(nullptr);
}

TEST_F(ProjectTreeTest, DeleteRemovesExactlyTheSelectedObjects) {
    // Nothing selected, and the project itself.
    form.ProjectTreeSelected->clearCurrentIndex();
    // Current row and selection are separate things in Qt, so both have to be cleared for nothing
    // to be chosen.
    form.ProjectTreeSelected->clearSelection();
    form.DeleteSelectedItemClick();
    select({0});
    form.DeleteSelectedItemClick();
    // Both refusals come before any question is put, which is why no answer was queued for them.
    EXPECT_EQ(TestUser().messageTexts(),
              (QStringList{"Please select an item in the list to delete",
                           "You cannot delete the project, only the items within it."}));
    EXPECT_EQ(rows().size(), 5);

    // No: nothing goes.
    TestUser().clear();
    select({1, 2});
    TestUser().queueAnswer(MessageResult::No);
    form.DeleteSelectedItemClick();
    EXPECT_EQ(TestUser().messageTexts(), QStringList{DeleteQuestion});
    EXPECT_EQ(rows().size(), 5);

    // Two buildings of three, also taken out of the group that lists them.
    auto group = std::make_unique<TMultipleDwelling>();
    group->BuildingDescription = QStringLiteral("Block");
    group->DwellingsCollection.addReference(flat1->BuildingDescription, flat1);
    group->DwellingsCollection.addReference(flat2->BuildingDescription, flat2);
    // Kept because the project takes the group over on the next line, and its members are counted
    // after the deletion.
    TMultipleDwelling* block = group.get();
    GlobalProject().Buildings->add(QStringLiteral("Block"), std::move(group));
    form.UpdateProjectManagerTreeView();
    // Buildings are listed by name and not by when they were added, so "Block" goes first and the
    // flats move from rows 1 and 2 to rows 2 and 3.
    EXPECT_EQ(rows().mid(1, 3), (QStringList{"Block", "Flat 1", "Flat 2"}));
    select({2, 3});
    TestUser().queueAnswer(MessageResult::Yes);
    form.DeleteSelectedItemClick();
    EXPECT_EQ(rows(), (QStringList{"Terrace", "Block", "Wall", "Water use"}));
    // The group only refers to the flats. Entries left behind would point at deleted buildings.
    EXPECT_EQ(block->DwellingsCollection.count(), 0);
    EXPECT_TRUE(GlobalProject().getDirtyBit());

    // A construction and the water calculation go too, once each.
    gStartup.GlobalMultiUvalueObject = wall;
    // With the flats gone, rows 2 and 3 are the wall and the water calculation. They are
    // neighbours from two different lists, so a deletion that went by row number would miss one
    // after removing the other.
    select({2, 3});
    TestUser().queueAnswer(MessageResult::Yes);
    form.DeleteSelectedItemClick();
    EXPECT_EQ(rows(), (QStringList{"Terrace", "Block"}));
    EXPECT_EQ(gStartup.GlobalMultiUvalueObject, nullptr);
}

// Renaming touches three places: the object's own name, its key in the project's list, and for a
// construction the elements that link to it by name.
TEST_F(ProjectTreeTest, RenameKeepsNamesUniqueAndLinksUpdated) {
    AddConstruction(QStringLiteral("Roof"));
    auto dwelling = MakeEmptyDwellingAtVersion(992);
    dwelling->BuildingDescription = QStringLiteral("House");
    // The first element links to "Wall" exactly, while the second differs in case alone and must
    // be left as it is.
    AddElement2012(*dwelling, ElementTypes::id_ExposedWall, 0.3, 10, 60, "{E1}").UvalueFileName =
        QStringLiteral("Wall");
    // Elements link by the exact name only.
    AddElement2012(*dwelling, ElementTypes::id_ExposedWall, 0.3, 10, 60, "{E2}").UvalueFileName =
        QStringLiteral("wall");
    TBuilding* house = dwelling.get();
    GlobalProject().Buildings->add(QStringLiteral("House"), std::move(dwelling));
    form.UpdateProjectManagerTreeView();
    // Constructions are in name order too, so "Roof" takes row 4 and pushes "Wall" to row 5.
    ASSERT_EQ(rowOf("Wall"), 5);

    // "ROOF" is taken (any case): asked again with it filled in; then "Outer wall".
    select({5});
    // Two answers are queued because the first is refused and the prompt comes up again.
    TestUser().queuePromptAnswer(QStringLiteral("ROOF"));
    TestUser().queuePromptAnswer(QStringLiteral("Outer wall"));
    form.Renameselecteditem1Click();
    EXPECT_EQ(TestUser().messageTexts(),
              QStringList{"This project already contains an element named \"ROOF\". Please "
                          "enter a unique name."});
    EXPECT_EQ(TestUser().prompts().size(), 2);
    EXPECT_EQ(wall->ConstructionName, QStringLiteral("Outer wall"));
    EXPECT_EQ(house->ElementCollection->object(0)->UvalueFileName, QStringLiteral("Outer wall"));
    EXPECT_EQ(house->ElementCollection->object(1)->UvalueFileName, QStringLiteral("wall"));
    // The key changed along with the name, and the sorted list now has the renamed wall ahead of
    // "Roof".
    EXPECT_EQ(GlobalProject().UvalueObjectsList.keys(), (QStringList{"Outer wall", "Roof"}));
    EXPECT_TRUE(GlobalProject().getDirtyBit());

    // A building: the list entry follows the name, so the next test of uniqueness reads it.
    TestUser().clear();
    // Looked up by text, since a rename can change the order of the rows.
    select({rowOf("House")});
    TestUser().queuePromptAnswer(QStringLiteral("Cottage"));
    form.Renameselecteditem1Click();
    EXPECT_EQ(house->BuildingDescription, QStringLiteral("Cottage"));
    // Lookup in the list ignores case, so the lower-case name finds the new entry. The old key has
    // to be gone, or "House" would still count as taken.
    EXPECT_TRUE(GlobalProject().Buildings->contains(QStringLiteral("cottage")));
    EXPECT_FALSE(GlobalProject().Buildings->contains(QStringLiteral("House")));
    select({rowOf("Flat 1")});
    TestUser().queuePromptAnswer(QStringLiteral("Cottage"));
    // The second prompt is turned down, which ends the repeated asking and leaves the flat its old
    // name.
    TestUser().queuePromptAnswer(QString(), false);
    form.Renameselecteditem1Click();
    EXPECT_EQ(TestUser().messageTexts(),
              QStringList{"This project already contains a SAP named \"Cottage\". Please enter "
                          "a unique name."});
    EXPECT_EQ(flat1->BuildingDescription, QStringLiteral("Flat 1"));

    // A building may keep its own name, in another case too.
    TestUser().clear();
    select({rowOf("Cottage")});
    // The name differs from the building's own in case only, so the uniqueness test must leave out
    // the building being renamed.
    TestUser().queuePromptAnswer(QStringLiteral("COTTAGE"));
    form.Renameselecteditem1Click();
    EXPECT_TRUE(TestUser().messageTexts().isEmpty());
    EXPECT_EQ(house->BuildingDescription, QStringLiteral("COTTAGE"));

    // Water calculations keep their names.
    TestUser().clear();
    select({rowOf("Water use")});
    form.Renameselecteditem1Click();
    EXPECT_TRUE(TestUser().prompts().isEmpty());
}

TEST_F(ProjectTreeTest, ARebuildSelectsTheLowerOfTwoEqualTexts) {
    // Two buildings whose descriptions became equal (their list keys differ).
    flat2->BuildingDescription = QStringLiteral("Flat 1");
    form.OldSelectedItem = QStringLiteral("Flat 1");
    form.UpdateProjectManagerTreeView();
    // Lower means further down the tree: of the matching rows 1 and 2 the last one wins, and it
    // alone is selected.
    EXPECT_EQ(SelectedTreeIndex(), 2);
    EXPECT_EQ(form.ProjectTreeSelected->SelectedAbsoluteIndices(), QList<int>{2});
}

TEST_F(ProjectTreeTest, DoubleClickOnTheProjectAsksItsName) {
    select({0});
    // Row 0 opens no calculation; a double click on it asks for the project's description instead.
    TestUser().queuePromptAnswer(QStringLiteral("Terrace of four"));
    form.ProjectManagerTreeViewDblClick();
    EXPECT_EQ(GlobalProject().ProjectDescription, QStringLiteral("Terrace of four"));
    EXPECT_EQ(rows().value(0), QStringLiteral("Terrace of four"));
    EXPECT_TRUE(GlobalProject().getDirtyBit());
    // An empty answer changes nothing.
    GlobalProject().SetDirtyBit(false);
    // The dirty bit was reset just before, since the rename above had set it and would hide
    // whether the empty answer sets it again.
    TestUser().queuePromptAnswer(QString());
    form.ProjectManagerTreeViewDblClick();
    EXPECT_EQ(GlobalProject().ProjectDescription, QStringLiteral("Terrace of four"));
    EXPECT_FALSE(GlobalProject().getDirtyBit());
    // Nothing selected.
    TestUser().clear();
    form.ProjectTreeSelected->clearSelection();
    form.ProjectManagerTreeViewDblClick();
    EXPECT_EQ(TestUser().messageTexts(),
              QStringList{QStringLiteral("Please select an item in the list to edit")});
}

// Tried with the flag on and then off, because a handler that always left it at one fixed value
// would pass one of the two checks.
TEST_F(ProjectTreeTest, ClickShowsTheSummaryAndKeepsTheCallersSuppression) {
    select({3});
    gCore.GlobalSuppressMessages = true;
    form.ProjectManagerTreeViewClick();
    EXPECT_TRUE(gCore.GlobalSuppressMessages);
    gCore.GlobalSuppressMessages = false;
    form.ProjectManagerTreeViewClick();
    EXPECT_FALSE(gCore.GlobalSuppressMessages);
    // Only the start is compared, as a calculated figure may follow the name and kind.
    EXPECT_TRUE(
        form.SummaryST->text().startsWith(QStringLiteral("Wall - U-value calculation   - ")))
        << form.SummaryST->text().toStdString();
    EXPECT_EQ(form.OldSelectedItem, QStringLiteral("Wall"));
    select({1});
    form.ProjectManagerTreeViewClick();
    EXPECT_EQ(form.SummaryST->text(), QStringLiteral("Flat 1 - Non Dwelling calculation  "));
    // The hint belongs to the row last clicked; for a building it is a fixed text and not a list
    // of layers.
    EXPECT_EQ(form.ProjectTreeItems->Hint(), BuildingHint);
}

// The hint is the description and then one line for each material layer, each ended by a line
// break. The surfaces at either side are not listed.
TEST(ProjectTreeSummary, ConstructionHintListsTheLayersBetweenTheSurfaces) {
    TConstruction bare(QStringLiteral("Wall"), QStringLiteral("Cavity wall"));
    EXPECT_EQ(ConstructionHint(bare), QStringLiteral("Cavity wall\n"));
    TConstruction nameless(QStringLiteral("Wall"), QString());
    // Without a description there is no blank first line; the hint stays empty.
    EXPECT_EQ(ConstructionHint(nameless), QString());

    TConstruction wall(QStringLiteral("Wall"), QStringLiteral("Cavity wall"));
    AddInterior(wall, MaterialArgs("Brick", 102, 0.77, 50));
    AddInterior(wall, MaterialArgs("Mineral wool", 100, 0.04, 1, -1));
    const QStringList lines = ConstructionHint(wall).split(QLatin1Char('\n'));
    // One description and two layers make three lines, and the line break after the last one adds
    // an empty fourth part.
    ASSERT_EQ(lines.size(), 4) << ConstructionHint(wall).toStdString();
    EXPECT_EQ(lines.at(0), QStringLiteral("Cavity wall"));
    EXPECT_TRUE(lines.at(1).startsWith(QStringLiteral("102.0mm Brick ")))
        << lines.at(1).toStdString();
    EXPECT_FALSE(lines.at(1).endsWith(QStringLiteral(" (insulation)")));
    EXPECT_TRUE(lines.at(2).startsWith(QStringLiteral("100.0mm Mineral wool ")));
    // The wool at 0.04 carries the insulation mark, while the brick at 0.77 does not.
    EXPECT_TRUE(lines.at(2).endsWith(QStringLiteral(" (insulation)")));
    EXPECT_EQ(lines.at(3), QString());
}

// The summary of each kind: which dwelling of a SAP 2005 calculation gives which figure by
// country, the group's averages and the psi value.
TEST(ProjectTreeSummary, TextsOfEachKind) {
    for (const Countries country : {Countries::id_England, Countries::id_Scotland}) {
        // A new house for each country, so the second pass does not read results left by the
        // first.
        auto house = MakeHeatedTwoStoreyHouse();
        house->Country = country;
        house->SourceOfBoilerEff = SourceOfBoilerEffs::id_SourceOfBoilerEffsSEDBUK;
        const ProjectTreeSummary summary = SummarizeProjectObject(house.get(), false);
        // The summary read the figures of a run it started; they are read back the same way.
        TSAP_V98_Dwelling& ratings = *house->RattingsSAP_V98_Dwelling;
        const bool scotland = country == Countries::id_Scotland;
        // In England the rating comes from the house itself and the DER from its second dwelling;
        // in Scotland the two change places. The TER and Box[38] come from the house in both
        // cases.
        TSAP_V98_Dwelling& rated = scotland ? ratings : *house;
        TSAP_V98_Dwelling& derFrom = scotland ? *house : ratings;
        // qUtf8Printable points into a temporary that lasts only to the end of the statement, so
        // the calls stand inside asprintf and not in variables.
        const QString expected =
            QString::asprintf(" SAP = %s (%0.2f) TER = %s DER = %s",
                              qUtf8Printable(rated.getV98SAPratingAsStr(true)),
                              rated.getV98SAPvalue(), qUtf8Printable(house->getTCERAsStr()),
                              qUtf8Printable(derFrom.getDCERAsStr())) +
            QString::asprintf(" EI value = %0.2f  HLP = %0.2f", rated.getEIValue(), house->Box[38]);
        EXPECT_TRUE(summary.Results.startsWith(expected)) << summary.Results.toStdString() << "\n"
                                                          << expected.toStdString();
        EXPECT_TRUE(summary.Results.contains(QStringLiteral("  Reduction : ")));
        // The version is stored in hundredths, so 981 would read "SAP V9.81 calculation".
        EXPECT_EQ(summary.Kind,
                  QString::asprintf("SAP V%0.2f calculation", house->getSAPVersion() / 100.0));
        EXPECT_EQ(summary.BoilerEfficiency, QStringLiteral("SEDBUK eff."));
        EXPECT_EQ(summary.Hint, BuildingHint);
    }

    TMultipleDwelling group;
    group.BuildingType = BuildingTypes::id_MultipleDwellingBuilding;
    // A group without members must still give a summary: both averages show 0.00.
    const ProjectTreeSummary groupSummary = SummarizeProjectObject(&group, false);
    EXPECT_EQ(groupSummary.Kind, QStringLiteral("Multiple Dwellings Building"));
    EXPECT_EQ(groupSummary.Results, QStringLiteral(" - Average TER = 0.00 Avergar DER  = 0.00 ") +
                                        group.getDERPassFail());

    TPsivalueCalculation psi(QStringLiteral("Eaves"));
    const ProjectTreeSummary psiSummary = SummarizeProjectObject(&psi, false);
    // A psi calculation shows its value in the place of the kind and leaves the results empty.
    EXPECT_EQ(psiSummary.Kind, psi.getPsiValueAsStr());
    EXPECT_TRUE(psiSummary.Results.isEmpty());
    // The hint is absent here, which is not the same as an empty hint text.
    EXPECT_FALSE(psiSummary.Hint.has_value());

    TWaterCalculation water(QStringLiteral("Water"), QString());
    const ProjectTreeSummary waterSummary = SummarizeProjectObject(&water, false);
    EXPECT_TRUE(waterSummary.Kind.isEmpty() && waterSummary.Results.isEmpty());
}
