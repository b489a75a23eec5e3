/*
 * Builds constructions layer by layer, lets UvaluePanelFor turn them into grid rows, labels and
 * flags, and compares these with the construction's own results. The helpers insert materials
 * between the two surface layers, so layer 0 is the outside surface and the first material is
 * layer 1. Results such as the upper and lower limits are read after the panel call. The last two
 * tests go through the main window instead: the construction is handed to the global project, the
 * tree is refreshed and the entry selected before the window is asked to check or show it.
 */
#include "app/mainwindow/UvaluePanelContents.h"
#include "app/TCalvixMainForm.h"
#include "app/mainwindow/ProjectTreeModel.h"
#include "app/mainwindow/UvalueResultPanel.h"
#include "core/CoreGlobals.h"
#include "sapmodel/project/SharedResultTexts.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "tests/support/ScriptedUserInteraction.h"
#include "uvalue/model/TConstruction.h"

#include <QCheckBox>
#include <QLabel>
#include <QTableWidget>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Adds a layer just inside the last one and returns a reference to the layer the construction
// gives back. With the two surfaces present LayerCount() is 2, so the first material goes to index
// 1 and the inside surface moves to 2; calling in order from outside to inside therefore keeps
// that order.
TLayer& AddLayer(TConstruction& C, TLayerCreationArgs Args) {
    // Only the undefined type is replaced, so a caller's cavity, loft space or variable layer
    // keeps its kind.
    if (Args.NewLayerType == LayerTypes::id_NormalUndefinedLayerType)
        Args.NewLayerType = LayerTypes::id_Normal;
    // Args is a copy, so the caller's values are untouched. Density and heat capacity are
    // overwritten even if the caller gave them.
    Args.NewDensity = 1000;
    Args.NewSpecificHeatCapacity = 1000;
    return *C.AddLayer(C.LayerCount() - 1, false, TLayer(Args));
}

TLayer& Material(TConstruction& C, const char* Name, double Mm, double Lambda, int Moisture = 4) {
    // Designated initialisers must follow the member order of TLayerCreationArgs; members left out
    // take their defaults.
    return AddLayer(C, {.NewName = QLatin1String(Name),
                        .NewThickness = Mm,
                        .Newlambda = Lambda,
                        .NewVpResT = 5,
                        .NewMoistSens = Moisture});
}

// Insulation between studs of a bridge material, the bridge as thick as the layer.
TLayer& Studded(TConstruction& C, double BridgeLambda, double NonBridge, double Bridge) {
    // The widths set the share of the bridge: 585 of insulation and 15 of stud make 15 / 600, or
    // 2.5% of the area.
    return AddLayer(
        C, {.NewName = QStringLiteral("Mineral wool"),
            .NewBridgeName = QStringLiteral("Studs"),
            .NewThickness = 100,
            .Newlambda = 0.04,
            .NewBridgeLambda = BridgeLambda,
            .NewNonBridgeWidth = NonBridge,
            .NewBridgeWidth = Bridge,
            .NewBridgeType = 1,
            .NewBridgeThicknessFlag = BridgeThicknessFlags::id_BridgeThicknessFollowsMaterial,
            .NewMoistSens = -1});
}

// A masonry cavity wall: brick, insulation, block, plasterboard.
std::unique_ptr<TConstruction> CavityWall() {
    // Thickness over conductivity gives about 0.133 + 2.703 + 0.667 + 0.050 = 3.55 m²K/W before
    // the surfaces. The materials become layers 1 to 4, and the tests rely on brick being 1 and
    // the wool 2.
    auto c = std::make_unique<TConstruction>(QStringLiteral("Cavity wall"),
                                             QStringLiteral("Brick, full fill, block"));
    c->ConstructionProjectRef = QStringLiteral("W1");
    Material(*c, "Brick", 102.5, 0.77);
    Material(*c, "Mineral wool", 100, 0.037, -1);
    Material(*c, "Block", 100, 0.15);
    Material(*c, "Plasterboard", 12.5, 0.25);
    return c;
}

// Zero-based positions in the ten-column layer grid, used for both the headers and the cells.
constexpr int kResistanceColumn = 4;
constexpr int kPitchColumn = 7;

} // namespace

// The resistance header gains a suffix when a cell holds two values: "(uv/v)" for a slightly
// ventilated cavity, "(out/in)" for the regions that separate the heat flow directions. The latter
// also asks for a header height of 58; the other rows expect 0.
TEST(UvaluePanelContents, ResistanceHeaderByCavityAndRegion) {
    struct Row {
        const char* name;
        std::function<void(TConstruction&)> change;
        const char* suffix;
        int headerHeight;
    };
    const Row rows[] = {
        {"plain", [](TConstruction&) {}, "", 0},
        {"slightly ventilated cavity",
         [](TConstruction& C) {
             AddLayer(C, {.NewName = QStringLiteral("Cavity"),
                          .NewThickness = 50,
                          .NewResistance = 0.18,
                          .NewLayerType = LayerTypes::id_SlightlyVentedCavity6946_2007,
                          .NewMoistSens = 3});
         },
         "\n\r(uv/v)", 0},
        {"Australia",
         [](TConstruction& C) {
             C.ConstructionProjectRegion = UValueRegions::id_Australia_UvalueRegion;
         },
         "\n\r(out/in)", 58},
        {"Middle East",
         [](TConstruction& C) {
             C.ConstructionProjectRegion = UValueRegions::id_MiddleEast_UvalueRegionz;
         },
         "\n\r(out/in)", 58},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto wall = CavityWall();
        row.change(*wall);
        const UvaluePanelContents p = UvaluePanelFor(*wall, false, PanelSender::Other, false);
        // Fatal, because the lines below index into the list and must not read past its end.
        ASSERT_EQ(p.Layers.Headers.size(), 10);
        EXPECT_EQ(p.Layers.Headers[kResistanceColumn],
                  QStringLiteral("Thermal Resistance (m²K/W)") + QLatin1String(row.suffix));
        EXPECT_EQ(p.Layers.Headers[2], QStringLiteral("Thickness\n\r(mm)"));
        EXPECT_EQ(p.Layers.HeaderHeight, row.headerHeight);
    }
}

TEST(UvaluePanelContents, LayerCellsAndLabels) {
    auto wall = CavityWall();
    // Marks one layer, so the last column can be seen to say "True" for it and "False" for its
    // neighbour.
    wall->Layer(2)->Linked = true;
    const UvaluePanelContents p = UvaluePanelFor(*wall, false, PanelSender::Other, true);
    ASSERT_EQ(p.Layers.Rows.size(), static_cast<std::size_t>(wall->LayerCount()));
    const TLayer& wool = *wall->Layer(2);
    const QStringList& row = p.Layers.Rows[2];
    EXPECT_EQ(row[0], QStringLiteral("2"));
    EXPECT_EQ(row[1], QStringLiteral("Mineral wool"));
    EXPECT_EQ(row[2], wool.GetmmThicknessStr());
    EXPECT_EQ(row[3], wool.GetlambdaStr());
    EXPECT_EQ(row[kResistanceColumn], LayerResistanceStr(wall.get(), wool));
    EXPECT_EQ(row[kPitchColumn], QString());
    EXPECT_EQ(row[9], QStringLiteral("True"));
    EXPECT_EQ(p.Layers.Rows[1][9], QStringLiteral("False"));
    // Name, description, project reference and kind of element, joined by " | ". The kind was not
    // set by the helper, so "Wall" is what a new construction starts with.
    EXPECT_EQ(p.Details, QStringLiteral("Cavity wall | Brick, full fill, block | W1 | Wall"));
    EXPECT_EQ(p.VariableLayerCount, QStringLiteral("Variable layers : none"));
    EXPECT_FALSE(p.HasVariableLayers);
    EXPECT_TRUE(p.CombinedUvalue.Text.contains(
        QString::asprintf("%0.2f", wall->getCombinedMethodUvalue())));
    EXPECT_FALSE(p.CombinedUvalue.Hint.isEmpty());
    EXPECT_TRUE(p.Admittance.startsWith(QStringLiteral("Admittance")));
    EXPECT_TRUE(p.CondensationShown);
    EXPECT_TRUE(p.CondensationAllowed);
    EXPECT_TRUE(p.LimitRatioMessage.isEmpty());
    // The proportional column is hidden by the setting.
    EXPECT_EQ(p.VariableLayers.HiddenColumns, std::vector<int>{4});
    EXPECT_TRUE(UvaluePanelFor(*wall, false, PanelSender::Other, false)
                    .VariableLayers.HiddenColumns.empty());
}

// The pitch column is filled on pitched-roof kinds only, on the rows before the first loft space.
TEST(UvaluePanelContents, PitchBeforeTheLoftSpaceOfPitchedRoofs) {
    // The flat roof is the counterexample: it has the same layers and the same pitch but must show
    // none.
    for (const UElementTypes kind :
         {UElementTypes::id_UPitchedRoofz,
          UElementTypes::id_BRE443PitchedRoofInsulationAtRafterFlatCeilingz,
          UElementTypes::id_UFlatRoof}) {
        TConstruction roof(QStringLiteral("Roof"), QString());
        roof.ConstructionElement = kind;
        // Set for the flat roof as well, so its empty cells come from the kind of roof and not
        // from a missing pitch.
        roof.RoofPitch = 35;
        Material(roof, "Tiles", 15, 1.0);
        AddLayer(roof, {.NewName = QStringLiteral("Loft Space"),
                        .NewThickness = 500,
                        .NewResistance = 0.2,
                        .NewLayerType = LayerTypes::id_LoftSpace,
                        .NewMoistSens = 3});
        Material(roof, "Mineral wool", 270, 0.04, -1);
        const UvaluePanelContents p = UvaluePanelFor(roof, false, PanelSender::Other, false);
        const bool pitched = kind != UElementTypes::id_UFlatRoof;
        SCOPED_TRACE(static_cast<int>(kind));
        // Outside surface and tiles before the loft; the loft, wool and inside surface after.
        EXPECT_EQ(p.Layers.Rows[0][kPitchColumn], pitched ? QStringLiteral("35.0°") : QString());
        EXPECT_EQ(p.Layers.Rows[1][kPitchColumn], pitched ? QStringLiteral("35.0°") : QString());
        // Covers rows 2 to 4, as the loft space is the third row.
        for (std::size_t r = 2; r < p.Layers.Rows.size(); ++r)
            EXPECT_EQ(p.Layers.Rows[r][kPitchColumn], QString()) << r;
    }
}

// The message appears when the upper limit of resistance is more than 1.5 times the lower one,
// unless the panel is only being resized or the construction is marked as light steel frame or SCI
// P312. The rows after the first change one of these conditions each.
TEST(UvaluePanelContents, LimitRatioMessage) {
    const QString message = QStringLiteral("This calculation method is not applicable because the "
                                           "ratio of the upper to lower limit exceeds 1.5");
    struct Row {
        const char* name;
        std::function<void(TConstruction&)> change;
        PanelSender sender;
        bool shown;
    };
    const Row rows[] = {
        {"steel studs", [](TConstruction&) {}, PanelSender::Other, true},
        {"not on resize", [](TConstruction&) {}, PanelSender::Resize, false},
        {"light steel frame",
         [](TConstruction& C) {
             C.ConstructionSteelFrameType = static_cast<ConstructionSteelFrameTypes>(1);
         },
         PanelSender::Other, false},
        {"SCI P312", [](TConstruction& C) { C.isSCI_P312 = true; }, PanelSender::Other, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TConstruction wall(QStringLiteral("Steel stud wall"), QString());
        Material(wall, "Board", 12.5, 0.25);
        // Steel conducts so well that 2.5% of it dominates. The area-weighted conductivity is
        // 0.975 × 0.04 + 0.025 × 50 = 1.289 W/mK, so the layer falls from 2.5 to about 0.08 m²K/W
        // in the lower limit, far beyond the ratio.
        Studded(wall, 50, 585, 15);
        Material(wall, "Plasterboard", 12.5, 0.25);
        row.change(wall);
        const UvaluePanelContents p = UvaluePanelFor(wall, false, row.sender, false);
        // Proves that the ratio is exceeded in every row, so a missing message is due to the row's
        // condition and not to a harmless wall.
        ASSERT_GT(wall.UpperLimit / wall.LowerLimit, 1.5);
        EXPECT_EQ(p.LimitRatioMessage, row.shown ? message : QString());
    }
    // Timber studs are within the ratio.
    TConstruction timber(QStringLiteral("Timber stud wall"), QString());
    // With timber the same weighting gives 0.975 × 0.04 + 0.025 × 0.13 = 0.042 W/mK, or about 2.37
    // m²K/W, close to the 2.5 of unbridged wool.
    Studded(timber, 0.13, 585, 15);
    EXPECT_TRUE(
        UvaluePanelFor(timber, false, PanelSender::Other, false).LimitRatioMessage.isEmpty());
}

TEST(UvaluePanelContents, VariableLayersAndCondensationBox) {
    auto wall = CavityWall();
    // This layer is the place in the wall that the alternatives fill. VarLayer must point to it
    // before an alternative is added.
    AddLayer(*wall,
             {.NewName = QStringLiteral("Variable"), .NewLayerType = LayerTypes::id_VariableLayer});
    ASSERT_NE(wall->VarLayer, nullptr);
    TLayerCreationArgs pir{.NewName = QStringLiteral("PIR board"),
                           .NewThickness = 50,
                           .Newlambda = 0.022,
                           .NewLayerType = LayerTypes::id_Normal,
                           .NewMoistSens = -1};
    // The true argument adds the board to the variable layers and not to the wall's own sequence,
    // so the call bypasses the helper, which passes false. The construction keeps the layer and
    // the pointer is used just for reading.
    TLayer* board = wall->AddLayer(0, true, TLayer(pir));
    const UvaluePanelContents p = UvaluePanelFor(*wall, true, PanelSender::Other, false);
    EXPECT_TRUE(p.HasVariableLayers);
    EXPECT_FALSE(p.CondensationShown);
    EXPECT_FALSE(p.CondensationAllowed);
    EXPECT_EQ(p.VariableLayerCount, QStringLiteral("Variable layers : 1"));
    ASSERT_EQ(p.VariableLayers.Rows.size(), 1U);
    const QStringList& row = p.VariableLayers.Rows[0];
    EXPECT_EQ(row[1], QStringLiteral("PIR board"));
    // Columns 4 and 5 hold the proportional and the combined-method U-value of the wall with this
    // board, to three decimals. Column 4 can be read because the cells are filled whether or not
    // the column is hidden.
    EXPECT_EQ(row[4], QString::asprintf("%0.3f", board->GetVarLayerUvalue()));
    EXPECT_EQ(row[5], QString::asprintf("%0.3f", board->GetVarLayerCombinedMethodUvalue()));
    // Rules out a match between two zeros in the comparison above.
    EXPECT_GT(board->GetVarLayerCombinedMethodUvalue(), 0);

    // Ground floors and basements take no condensation check.
    auto floor = CavityWall();
    // The layers stay those of the wall, so the kind of element alone withdraws the check. The box
    // remains shown but is not allowed, which is why there are two flags.
    floor->ConstructionElement = UElementTypes::id_USolidGroundFloorz;
    const UvaluePanelContents f = UvaluePanelFor(*floor, false, PanelSender::Other, false);
    EXPECT_TRUE(f.CondensationShown);
    EXPECT_FALSE(f.CondensationAllowed);
}

TEST(UvaluePanelContents, AustralianRValues) {
    auto wall = CavityWall();
    wall->ConstructionProjectRegion = UValueRegions::id_Australia_UvalueRegion;
    const UvaluePanelContents p = UvaluePanelFor(*wall, false, PanelSender::Other, false);
    // Here the panel shows R-values, the reciprocals of the U-values: 0.25 W/m²K would read 4.000.
    // Outward and inward flow have their own U-values, so both are inverted separately.
    const double outward = 1 / wall->getCombinedMethodUvalueOutward();
    const double inward = 1 / wall->getCombinedMethodUvalueInward();
    EXPECT_EQ(p.CombinedUvalue.Text,
              QString::asprintf("R-value %0.3fm²K/W / %0.3fm²K/W (out/in)", outward, inward));
    EXPECT_EQ(p.CombinedUvalue.Hint,
              QString::asprintf("Out - %0.3fm²K/W\r\nIn - %0.3fm²K/W", outward, inward));
}

// The negative-values message on the selected construction, except in the automation mode.
TEST(UvaluePanelContents, NegativeValuesMessage) {
    auto wall = CavityWall();
    EXPECT_FALSE(HasNegativeLayerValues(*wall));
    // A negative thickness on the brick is enough to trip the check. This is done before the wall
    // is moved into the project, which leaves the local pointer null.
    wall->Layer(1)->SetmmThickness(-5);
    EXPECT_TRUE(HasNegativeLayerValues(*wall));
    GlobalProject().UvalueObjectsList.add(QStringLiteral("Cavity wall"), std::move(wall));
    TCalvixMainForm form;
    form.UpdateProjectManagerTreeView();
    // The check works on the selected construction, so the tree has to be filled first and the
    // entry selected after that.
    form.ProjectTreeSelected->SelectAbsolute(1);
    // Only what the check says (the window's start may have said something).
    TestUser().clear();
    form.CheckUvalueForNegValues();
    EXPECT_EQ(TestUser().messageTexts(), QStringList{NegativeValuesMessage()});
    // The mode is global, so it is saved and put back for whatever runs next in the same process.
    const RunningAsModes mode = gCore.GlobalRunningAsMode;
    gCore.GlobalRunningAsMode = RunningAsModes::id_ComObject;
    form.CheckUvalueForNegValues();
    gCore.GlobalRunningAsMode = mode;
    // The messages were not cleared in between, so a count of 1 is the first call's message and
    // shows that the second call added none.
    EXPECT_EQ(TestUser().messageTexts().size(), 1);
}

// The panel applied to the window's grids: the header row, the hidden column, the variable-layer
// grid shown only with variable layers.
TEST(UvaluePanelContents, AppliedToTheGrids) {
    auto wall = CavityWall();
    // Read before the move, after which the local pointer can no longer be used.
    const int layers = wall->LayerCount();
    GlobalProject().UvalueObjectsList.add(QStringLiteral("Cavity wall"), std::move(wall));
    TCalvixMainForm form;
    form.UpdateProjectManagerTreeView();
    form.ProjectTreeSelected->SelectAbsolute(1);
    form.resize(900, 600);
    form.ShowUvalueCalculation();
    // Fatal, because the controls are dereferenced further down.
    ASSERT_NE(form.UvaluePanelControls(), nullptr);
    // One more than the layers, as row 0 holds the headers: four materials and two surfaces make
    // seven rows.
    EXPECT_EQ(form.UvalueSG->rowCount(), layers + 1);
    EXPECT_EQ(form.UvalueSG->columnCount(), 10);
    EXPECT_EQ(form.UvalueSG->item(0, 3)->text(), QStringLiteral("Thermal Conductivity (W/mK)"));
    // isHidden tests the widget's own hidden state, so it does not depend on the window being on
    // screen, as isVisible would.
    EXPECT_TRUE(form.UvalueVarLayerSG->isHidden());
    EXPECT_TRUE(form.UvaluePanelControls()->UvalueDetailsST->text().startsWith(
        QStringLiteral("Cavity wall | ")));
}
