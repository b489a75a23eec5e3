/*
 * Checks how a folder of template projects becomes the "|"-separated lines and the categories of a
 * catalogue, and how these reach the combo boxes. The fixture writes real project files into a
 * temporary folder, and ReadTemplateCatalogue reads them back. Other tests take a single project
 * in memory to its lines, or go on from the catalogue to the boxes, where the chosen category
 * filters the full list. The open project and the layer clipboard are global state that reading
 * must leave as it was.
 */
#include "app/dialogs/TemplateCatalogue.h"

#include "app/dialogs/TemplateComboBoxes.h"
#include "tests/app/dialogs/TemplateFixtures.h"
#include "tests/support/ScriptedUserInteraction.h"
#include "uvalue/model/TLayer.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class TemplateCatalogueTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp() makes GoogleTest skip the test body, so no test runs on a
    // half-written folder.
    void SetUp() override { ASSERT_TRUE(template_fixtures::WriteCatalogueFolder(folder.path())); }
    // The lines contain full paths, and the folder's name differs from run to run, so expected
    // lines are put together with this.
    QString file(const char* name) const { return folder.filePath(QLatin1String(name)); }

    QTemporaryDir folder;
};

} // namespace

// Every offered calculation of the fixture folder, sorted as the lists sort ("|" after the
// letters, a "$" counted), and one category per readable file; nothing is said to the person.
TEST_F(TemplateCatalogueTest, ReadsEveryReadableTemplateIntoSortedLists) {
    // Writing the fixture folder came first; clearing here makes the final check on messages speak
    // for the reading alone.
    TestUser().clear();
    const TemplateCatalogue catalogue = ReadTemplateCatalogue(folder.path());
    // After an empty first field come the element type (empty for a dwelling), the text to show,
    // the file, the position in the project's own list, the category, and 1 for a construction or
    // 2 for a dwelling. "Semi-detached house" has position 1 because "Old house" sorts before it,
    // though that one gets no line itself.
    const QStringList expected = {
        QStringLiteral("|Flat roof|$Starter - $Flat roof deck|%1|0|$Starter|1")
            .arg(file("Dollar.CXT")),
        QStringLiteral("|Suspended ground floor|Masonry - Beam floor|%1|0|Masonry|1")
            .arg(file("more walls.cxt")),
        QStringLiteral("|Wall|Masonry - Cavity wall|%1|0|Masonry|1").arg(file("Walls.CXT")),
        // The buildings of Walls.CXT are "Old house", "Semi-detached house", "Terrace".
        QStringLiteral("||Semi-detached house|%1|1|Masonry|2").arg(file("Walls.CXT")),
    };
    EXPECT_EQ(catalogue.Lines, expected);
    // Equal categories are kept, one for each file: "Masonry" comes from both "Walls.CXT" and
    // "more walls.cxt". "Broken.CXT" adds none.
    EXPECT_EQ(catalogue.Categories,
              QStringList({QStringLiteral("$Starter"), QStringLiteral("Masonry"),
                           QStringLiteral("Masonry")}));
    EXPECT_TRUE(TestUser().messages().empty())
        << TestUser().messageTexts().join('\n').toStdString();
}

TEST_F(TemplateCatalogueTest, LinesOfAConstructionAndADwellingFieldByField) {
    const TemplateCatalogue catalogue = ReadTemplateCatalogue(folder.path());
    ASSERT_EQ(catalogue.Lines.size(), 4);
    const QString& wall = catalogue.Lines[2];
    const QString& house = catalogue.Lines[3];
    const QStringList wallFields = {
        "", "Wall", "Masonry - Cavity wall", file("Walls.CXT"), "0", "Masonry", "1"};
    const QStringList houseFields = {"",        "", "Semi-detached house", file("Walls.CXT"), "1",
                                     "Masonry", "2"};
    // Fields are counted from 1, the expected lists from 0.
    for (int field = 1; field <= 7; ++field) {
        EXPECT_EQ(TemplateLineField(wall, field), wallFields[field - 1]) << field;
        EXPECT_EQ(TemplateLineField(house, field), houseFields[field - 1]) << field;
    }
    // Asking past the last field gives an empty string.
    EXPECT_EQ(TemplateLineField(wall, 8), QString());
}

// Reading the templates touches neither the open project nor the layer clipboard.
TEST_F(TemplateCatalogueTest, LeavesTheOpenProjectAndTheLayerClipboardAlone) {
    GlobalProject().ProjectDescription = QStringLiteral("Open one");
    LayerClipboard = std::make_unique<TLayer>(TLayerCreationArgs{});
    // Kept to compare identity: the clipboard must still hold this very layer, not an equal one.
    const TLayer* clipped = LayerClipboard.get();
    ReadTemplateCatalogue(folder.path());
    EXPECT_EQ(LayerClipboard.get(), clipped);
    EXPECT_EQ(GlobalProject().ProjectDescription, QStringLiteral("Open one"));
    // Constructions read into the open project by mistake would be counted here.
    EXPECT_EQ(GlobalProject().UvalueObjectsList.count(), 0);
}

TEST(TemplateCatalogue, AnEmptyOrMissingFolderGivesEmptyLists) {
    // Three cases: a folder with nothing in it, a path that does not exist, and a null path.
    QTemporaryDir empty;
    for (const QString& folder :
         {empty.path(), empty.filePath(QStringLiteral("missing")), QString()}) {
        EXPECT_EQ(ReadTemplateCatalogue(folder), TemplateCatalogue{}) << folder.toStdString();
    }
}

// Only SAP 2005 and SAP 2009/2012 dwellings are offered of a project's buildings.
TEST(TemplateCatalogue, BuildingsOfOtherKindsGiveNoLines) {
    const struct {
        BuildingTypes type;
        bool offered;
    } rows[] = {
        {BuildingTypes::id_Dwelling, false},
        {BuildingTypes::id_NonDwelling, false},
        {BuildingTypes::id_SAP_V98_Dwellingz, true},
        {BuildingTypes::id_MultipleDwellingBuilding, false},
        {BuildingTypes::id_SAP_V99_Dwelling, true},
    };
    for (const auto& row : rows) {
        TUvalueAndSAPProject project{TUvalueAndSAPProject::ForReading{}};
        project.ProjectDescription = QStringLiteral("P");
        // A plain TBuilding with its type set by hand, so the type value alone decides, not the
        // C++ class. It is filled in before the move, after which the pointer is empty.
        auto building = std::make_unique<TBuilding>();
        building->BuildingType = row.type;
        building->BuildingDescription = QStringLiteral("B");
        project.Buildings->add(QStringLiteral("B"), std::move(building));
        // The path is only copied into the line; no such file has to exist.
        const QStringList lines = TemplateLinesOfProject(project, QStringLiteral("/t/x.CXT"));
        EXPECT_EQ(lines,
                  row.offered ? QStringList{QStringLiteral("||B|/t/x.CXT|0|P|2")} : QStringList{})
            << static_cast<int>(row.type);
    }
}

TEST(TemplateCatalogue, ElementTypeNamesByType) {
    EXPECT_EQ(UElementTypeName(UElementTypes::id_UndefinedUElementType), "Undefined");
    EXPECT_EQ(UElementTypeName(UElementTypes::id_UCathRoof),
              "Pitched roof, ceiling at rafter line");
    EXPECT_EQ(UElementTypeName(UElementTypes::id_BRE443PitchedRoofInsulationAtRafterFlatCeilingz),
              "BRE443 Pitched roof - insulation at rafter level, flat ceiling");
    // A number without a name gives an empty string.
    EXPECT_EQ(UElementTypeName(static_cast<UElementTypes>(12)), QString());
}

// The boxes: two equal categories, either of which lists the calculations of both files; a
// "$" is not shown but sorts.
TEST_F(TemplateCatalogueTest, EitherOfTwoEqualCategoriesListsTheTemplatesOfBoth) {
    QComboBox all;
    TemplateComboBox categories(TemplateComboBox::Shows::Category);
    TemplateComboBox templates(TemplateComboBox::Shows::Template);
    FillUvalueTemplateLists(all, categories);
    ASSERT_EQ(categories.count(), 3);
    EXPECT_EQ(categories.currentIndex(), -1);
    EXPECT_EQ(categories.itemText(0), QStringLiteral("$Starter"));
    EXPECT_EQ(categories.shownText(0), QStringLiteral("Starter"));
    // Rows 1 and 2 are the two "Masonry" entries. Each must list "Beam floor" from one file and
    // the wall and the dwelling from the other, so the match is by category text and not by file.
    for (int masonry : {1, 2}) {
        categories.setCurrentIndex(masonry);
        ShowTemplatesOfCategory(all, categories, templates);
        ASSERT_EQ(templates.count(), 3) << masonry;
        EXPECT_EQ(templates.shownText(0), QStringLiteral("Masonry - Beam floor"));
        EXPECT_EQ(templates.shownText(1), QStringLiteral("Masonry - Cavity wall"));
        EXPECT_EQ(templates.shownText(2), QStringLiteral("Semi-detached house"));
        // Refilling the box leaves nothing chosen.
        EXPECT_EQ(templates.currentIndex(), -1);
    }
    categories.setCurrentIndex(0);
    ShowTemplatesOfCategory(all, categories, templates);
    ASSERT_EQ(templates.count(), 1);
    // Only the leading "$" is hidden: "$Starter - $Flat roof deck" keeps its second one.
    EXPECT_EQ(templates.shownText(0), QStringLiteral("Starter - $Flat roof deck"));
    EXPECT_EQ(templates.view()->minimumWidth(), 800);
    EXPECT_EQ(templates.maxVisibleItems(), 30);
}
