/*
 * Checks the ground floor editing and the tapered layer editing without showing a window.
 * EditGroundFloor receives a scripted dialog object, which notes what it was shown and hands back
 * a prepared answer; the tests then compare the result code and the construction. The codes are 1
 * for an accepted standard dialog, 2 for an accepted Australian one and -1 when nothing was
 * accepted. The tapered test needs no dialog: it reads the areas into text grids, edits the text
 * as a user would and applies it to the same roof and layer.
 */
#include "app/commands/uvalue/GroundFloorEdit.h"
#include "uvalue/model/TaperedAreaValues.h"
#include "tests/app/commands/uvalue/UvalueCommandFixtures.h"

#include <gtest/gtest.h>

namespace {

// The dialogs answered by the test; each records the element the construction had while shown.
class ScriptedGroundFloorDialogs final : public GroundFloorDialogs {
public:
    Answer standard = Answer::Accepted;
    bool australianOk = true;
    AuzGroundFloorValues australianAnswer;
    AuzGroundFloorValues australianShown;
    std::vector<UElementTypes> shownWith;
    int australianRuns = 0;
    Answer RunGroundFloorDialog(TConstruction& Construction) override {
        // The element has to be noted here, during the call, because EditGroundFloor puts the old
        // one back before it returns.
        shownWith.push_back(Construction.ConstructionElement);
        return standard;
    }
    bool RunAustralianGroundFloor(AuzGroundFloorValues& Values) override {
        ++australianRuns;
        // Copied before the answer overwrites Values, so the test can still see what the dialog
        // was opened with.
        australianShown = Values;
        // On Cancel the values stay as they were passed in.
        if (australianOk)
            Values = australianAnswer;
        return australianOk;
    }
};

} // namespace

// The standard dialog's results; the element passed only for the dialog's time.
TEST(EditGroundFloor, StandardDialogResults) {
    using A = GroundFloorDialogs::Answer;
    struct Row {
        const char* name;
        UValueRegions region;
        UElementTypes passed;
        A answer;
        int result;
    };
    // The last row shows that the region alone does not select the Australian dialog: a solid
    // floor there still gets the standard one and gives 1.
    const std::vector<Row> rows = {
        {"accepted", UValueRegions::id_UK_UvalueRegion, UElementTypes::id_USuspendedGroundFloor,
         A::Accepted, 1},
        {"cancelled", UValueRegions::id_UK_UvalueRegion, UElementTypes::id_USolidGroundFloorz,
         A::Cancelled, -1},
        {"no dialog in the program", UValueRegions::id_UK_UvalueRegion,
         UElementTypes::id_BasementFloor, A::NoDialog, -1},
        {"an Australian solid floor", UValueRegions::id_Australia_UvalueRegion,
         UElementTypes::id_USolidGroundFloorz, A::Accepted, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Starts as a type that no row passes, so a missing restore of the element would show up
        // in the check after the call.
        auto floor = CommandWall(UElementTypes::id_UFloor);
        floor->ConstructionProjectRegion = row.region;
        ScriptedGroundFloorDialogs dialogs;
        dialogs.standard = row.answer;
        EXPECT_EQ(EditGroundFloor(floor.get(), row.passed, dialogs), row.result);
        ASSERT_EQ(dialogs.shownWith.size(), 1u);
        EXPECT_EQ(dialogs.shownWith[0], row.passed);
        EXPECT_EQ(floor->ConstructionElement, UElementTypes::id_UFloor);
        EXPECT_EQ(dialogs.australianRuns, 0);
    }
    ScriptedGroundFloorDialogs dialogs;
    // A null construction gives -1 before a dialog is opened.
    EXPECT_EQ(EditGroundFloor(nullptr, UElementTypes::id_USolidGroundFloorz, dialogs), -1);
    EXPECT_TRUE(dialogs.shownWith.empty());
}

// The Australian suspended floor: the air-film layer before the last layer with the entered
// resistances, the ground's on the last layer, the first layer unchanged; bad numbers are 0.
TEST(EditGroundFloor, AustralianSuspendedFloor) {
    auto floor = CommandWall(UElementTypes::id_USuspendedGroundFloor);
    // New Zealand takes the same route as Australia when the floor is suspended.
    floor->ConstructionProjectRegion = UValueRegions::id_NewZealand_UvalueRegion;
    floor->AuzOutwardSubfloorAirfilmResistance = 0.16;
    floor->AuzVentedGroundFloor = AuzVentedGroundFloorTypes::id_Vented;
    const double firstBefore = floor->Layer(0)->getResistance();
    const int layersBefore = floor->LayerCount();
    ScriptedGroundFloorDialogs dialogs;
    // The first two texts are the air film's outward and inward resistances, the next two those of
    // the last layer. "x" does not parse and becomes 0. The 1 selects non-vented and the final 0
    // leaves the cavity emissivity type undefined.
    dialogs.australianAnswer = {{QStringLiteral("0.210"), QStringLiteral("0.150"),
                                 QStringLiteral("1.5"), QStringLiteral("x")},
                                1,
                                0};
    EXPECT_EQ(EditGroundFloor(floor.get(), UElementTypes::id_USuspendedGroundFloor, dialogs), 2);
    // The stored 0.16 is shown with three decimals, and the vented type appears as choice 2.
    EXPECT_EQ(dialogs.australianShown.Resistances[0], QStringLiteral("0.160"));
    EXPECT_EQ(dialogs.australianShown.Vented, 2);
    ASSERT_EQ(floor->LayerCount(), layersBefore + 1);
    // The film sits directly before the last layer, hence the count minus 2; the last layer itself
    // must stay last.
    const TLayer* film = floor->Layer(floor->LayerCount() - 2);
    EXPECT_EQ(film->LayerName, QStringLiteral("Subfloor Air Film"));
    EXPECT_EQ(film->GetLayerType(), LayerTypes::id_AuzSubfloorAirFilm);
    EXPECT_TRUE(film->TLayer_AustralianProductCB);
    EXPECT_DOUBLE_EQ(film->TLayer_OutwardThermalResistance, 0.21);
    EXPECT_DOUBLE_EQ(film->TLayer_InwardThermalResistance, 0.15);
    const TLayer* last = floor->Layer(floor->LayerCount() - 1);
    EXPECT_DOUBLE_EQ(last->TLayer_OutwardThermalResistance, 1.5);
    EXPECT_DOUBLE_EQ(last->TLayer_InwardThermalResistance, 0);
    EXPECT_DOUBLE_EQ(floor->Layer(0)->getResistance(), firstBefore);
    EXPECT_EQ(floor->AuzVentedGroundFloor, AuzVentedGroundFloorTypes::id_NonVented);
    EXPECT_EQ(floor->AuzEmmGroundFloorCavity,
              AuzEmmGroundFloorCavityTypes::id_UndefinedAuzEmmGroundFloorCavity);

    // A second OK replaces the air film rather than adding another.
    EXPECT_EQ(EditGroundFloor(floor.get(), UElementTypes::id_USuspendedGroundFloor, dialogs), 2);
    EXPECT_EQ(floor->LayerCount(), layersBefore + 1);

    dialogs.australianOk = false;
    // Taken after the two accepted edits, so Cancel is compared with a floor that already holds
    // the air film.
    const ConstructionSnapshot before(*floor);
    EXPECT_EQ(EditGroundFloor(floor.get(), UElementTypes::id_USuspendedGroundFloor, dialogs), -1);
    EXPECT_TRUE(before.matches(*floor));
}

// The tapered areas go into the grid of their type and come back in type order; empty rows
// are skipped, unparsable numbers are 0.
TEST(EditTaperedLayer, GridsFilledAndReadBack) {
    auto roof = CommandWall(UElementTypes::id_UFlatRoof);
    TLayer* layer = roof->AddLayer(2, false,
                                   TLayer(CommandLayer(QStringLiteral("Tapered Insulation"), 25,
                                                       0.025, -1, LayerTypes::id_TapperedLayer)));
    // Builds an area with a fixed minimum thickness of 25 mm and lambda 0.025; type, name,
    // thickness and area vary.
    const auto area = [](TaperTypes Type, const char* Name, double Mm, double Area) {
        TTaperedAreaInputs inputs;
        inputs.TaperType = Type;
        inputs.TaperDescription = QString::fromUtf8(Name);
        inputs.mmTaperThickness = Mm;
        inputs.TaperArea = Area;
        inputs.mmTaperMinThickness = 25;
        inputs.TaperLambda = 0.025;
        return std::make_unique<TTaperedArea>(inputs);
    };
    // The names run A, B, C while the types run the other way through the grids, so an area placed
    // by name order instead of type would land in the wrong grid.
    roof->TaperedAreas.add(QStringLiteral("A sump"),
                           area(TaperTypes::id_SumpGullyFlatArea, "A sump", 60, 1.5));
    roof->TaperedAreas.add(QStringLiteral("B hip"),
                           area(TaperTypes::id_TriangThickAtApex, "B hip", 150, 12.25));
    roof->TaperedAreas.add(QStringLiteral("C main"),
                           area(TaperTypes::id_RectArea, "C main", 120, 40));
    TaperedAreaValues values = TaperedAreaValuesOf(*roof, *layer);
    EXPECT_EQ(values.Description, QStringLiteral("Tapered Insulation"));
    EXPECT_EQ(values.Lambda, QStringLiteral("0.025"));
    EXPECT_EQ(values.MinThickness, QStringLiteral("25.0"));
    // Grids have 200 rows whatever the number of areas, so rows 5 and 6 can be written below
    // without resizing.
    for (const auto& grid : values.Grids)
        EXPECT_EQ(grid.size(), 200u);
    // The columns are description, thickness, area, minimum thickness and lambda. Thicknesses get
    // one decimal, the area two and lambda three.
    EXPECT_EQ(values.Grids[0][0], (TaperedGridRow{"C main", "120.0", "40.00", "25.0", "0.025"}));
    EXPECT_EQ(values.Grids[1][0][2], QStringLiteral("12.25"));
    EXPECT_EQ(values.Grids[3][0][0], QStringLiteral("A sump"));
    EXPECT_TRUE(values.Grids[2][0][0].isEmpty());

    values.Description = QStringLiteral("Falls");
    values.MinThickness = QStringLiteral("30");
    // Blanks count as empty, and the filled fourth and fifth columns do not save the row.
    values.Grids[2][5] = {"  ", " ", "", "99", "1"};       // first three empty: skipped
    values.Grids[2][6] = {"", "80", "2.5", "bad", "0.03"}; // no description: kept
    ApplyTaperedAreaValues(*roof, *layer, values);
    EXPECT_EQ(layer->LayerName, QStringLiteral("Falls"));
    EXPECT_DOUBLE_EQ(layer->GetmmThickness(), 30);
    // Three areas read back from their grids plus the one from row 6. The old list is replaced,
    // since appending would give seven.
    ASSERT_EQ(roof->TaperedAreas.count(), 4);
    int found = -1;
    // The row without a description is stored under an empty name. Its "bad" minimum thickness
    // reads as 0, while the 80 beside it is kept.
    ASSERT_TRUE(roof->TaperedAreas.find(QString(), found));
    const TTaperedArea& added = *roof->TaperedAreas.object(found);
    EXPECT_EQ(added.TaperType, TaperTypes::id_TriangThinAtApexz);
    EXPECT_DOUBLE_EQ(added.mmTaperThickness, 80);
    EXPECT_DOUBLE_EQ(added.mmTaperMinThickness, 0);
    ASSERT_TRUE(roof->TaperedAreas.find(QStringLiteral("B hip"), found));
    // The area survives the trip through text: 12.25 became "12.25" and is parsed back to the same
    // value.
    EXPECT_DOUBLE_EQ(roof->TaperedAreas.object(found)->TaperArea, 12.25);
}
