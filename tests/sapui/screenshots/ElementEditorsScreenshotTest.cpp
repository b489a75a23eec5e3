/*
 * These tests draw the element editors with realistic data and check the pictures. Each one builds
 * an element, gives the dialog the dwelling and project it works with, loads the element and
 * passes the window to ExpectEditorDrawn with the names of the controls that matter. The order
 * counts: the surroundings are set first and loadFrom comes last. The Ru form is the exception, as
 * it takes no element and only has a button ticked.
 */
#include "sapmodel/TBuilding.h"
#include "sapmodel/fabric/TElement.h"
#include "sapmodel/openings/TGlassElementOld.h"
#include "sapmodel/openings/TGlassElementV98.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "sapui/elements/TEditGlassElementDlg.h"
#include "sapui/elements/TEditGlassElementV98Dlg.h"
#include "sapui/elements/TEditOpaqueElementDlg.h"
#include "sapui/elements/TEffectiveThermalResistanceRuDlg.h"
#include "tests/sapui/elements/OpeningEditorFixtures.h"
#include "tests/support/Screenshot.h"
#include "uvalue/model/TConstruction.h"
#include "uvalue/model/TUvalueProject.h"

#include <QRadioButton>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Controls holds object names, the same kind that findChild takes below. On failure the message
// gives the window's name and all problems joined into one line, so one run tells everything that
// is wrong with the picture.
void ExpectEditorDrawn(QWidget& Window, const QString& Name, const QStringList& Controls) {
    const ScreenshotCheck check = TakeScreenshot(Window, Name, Controls);
    EXPECT_TRUE(check.ok()) << Name.toStdString() << ": "
                            << check.problems.join("; ").toStdString();
}

} // namespace

// A cavity wall of a SAP 2009/2012 dwelling, linked to a U-value calculation of the project.
TEST(ElementEditorsScreenshot, OpaqueElementEditorWithAWall) {
    // The dwelling and the project are declared before the dialog, which is given their addresses.
    // Locals are destroyed in reverse order, so both outlive it.
    TBuilding dwelling;
    dwelling.ElementAreasAreGross = true;
    TUvalueProject project;
    // The key has to match the link name passed to the wall below, letter for letter, or the wall
    // would refer to a calculation the project does not have.
    project.UvalueObjectsList.add(
        QStringLiteral("Cavity wall 100 mm full fill"),
        std::make_unique<TConstruction>(QStringLiteral("Cavity wall 100 mm full fill"), QString()));
    // The arguments go by position, so a value in the wrong place may still compile. The 190 that
    // ends the construction text is the same figure as the argument after it; change the two
    // together.
    const TElement wall(ElementTypes::id_ExposedWall, 0.28, 42.36, 0, 26.4,
                        QStringLiteral("Front and back walls, brick outer leaf"), 45.5,
                        QStringLiteral("Cavity wall 100 mm full fill"), 0, 0, -1, true, false,
                        QStringLiteral("2|Cavity wall: dense plaster, dense block, filled cavity, "
                                       "any outside structure|190"),
                        190, 0, 0, QStringLiteral("{W}"), QString());
    TEditOpaqueElementDlg dialog;
    dialog.NeedsHeatCap = true;
    dialog.Building = &dwelling;
    dialog.Project = &project;
    dialog.loadFrom(wall);
    ExpectEditorDrawn(dialog, QStringLiteral("TEditOpaqueElementDlg"),
                      {"AreaTypeReminderST", "ElementTypeCB", "ElementAreaEC", "ElementUvalueEC",
                       "ElementPerimeter", "ElementUvalueFactor", "Button1", "RuBT", "ElemetCostEC",
                       "HeatCapEC", "ConstructionCB", "CurtainWallCB", "DescriptionMemo",
                       "UvalueLinkCB", "LoadUvalueFromFileBT", "OKBtn", "CancelBtn"});
}

// The Ru values of integral garages, one of them chosen.
TEST(ElementEditorsScreenshot, RuForm) {
    TEffectiveThermalResistanceRuDlg form;
    // The button is found by name and used at once. findChild returns null for an unknown name, so
    // renaming RuInside1 in the form means renaming it here and in the list below.
    form.findChild<QRadioButton*>(QStringLiteral("RuInside1"))->setChecked(true);
    ExpectEditorDrawn(form, QStringLiteral("TEffectiveThermalResistanceRuDlg"),
                      {"RuInside1", "RuOutside1", "RuInside6", "OKBtn", "CancelBtn"});
}

// A double-glazed window of a SAP 2009/2012 dwelling with an overhang and curtains.
TEST(ElementEditorsScreenshot, OpeningEditorWithAWindow) {
    // The building type goes with the editor: this one takes a V99 dwelling and a V98 glass
    // element, while the rooflight test uses id_Dwelling and the old element. The pointer stays
    // owned here, and the dialog only borrows it.
    const auto dwelling = MakeOpeningEditorDwelling(BuildingTypes::id_SAP_V99_Dwelling);
    TUvalueAndSAPProject project;
    // Size and area agree: 915 mm by 1200 mm is 0.915 * 1.2 = 1.098 m2, the third argument.
    const TGlassElementV98 window(
        GlassElementTypesNew::id_DblArgonLowESoft, 1.6, 1.098, 1.0,
        NewBuildingOrientations::id_Front, NewSAPWindowFrames::id_PVCU, GlassSpaces::id_16mm,
        QStringLiteral("Living room bay window"), QString(), 0, 11, 915, 1200, 2,
        SourcesOfGlassUvalue::id_Table6e_SourceOfGlassUvalue,
        WindowRooflightDoorElements::id_Window, 0.63, 300, 1500, 4, 0.5, -1, false, 0, 0);
    TEditGlassElementV98Dlg dialog;
    dialog.Building = dwelling.get();
    dialog.Project = &project;
    dialog.ShowFrameFactor = true;
    dialog.BuildingBuildingFaces = 5;
    dialog.OwnerElementPosition = 0;
    dialog.loadFrom(window);
    ExpectEditorDrawn(dialog, QStringLiteral("TEditGlassElementV98Dlg"),
                      {"GlazingElementTypeCB",
                       "BelongsToCB",
                       "GlazingTypeCB",
                       "AirGapGB",
                       "FrameTypeRG",
                       "CompassRG",
                       "SourceOfUvalueGB",
                       "BFRC_GWindowEC",
                       "UserdefinedFrameFactorCB",
                       "ElementUvalueEC",
                       "ElementAreaEC",
                       "StdWindowsCB",
                       "WindowWidthEC",
                       "WindowHeightEC",
                       "OvershadingRG",
                       "OverhangDepthEC",
                       "OverhangWidthEC",
                       "BlindsCurtainsAndShuttersCB",
                       "FractionOfDaylightHoursClosedEC",
                       "DescriptionMemo",
                       "CopyToThisBuildingBT",
                       "CopyToWholeProjectBuildingBT",
                       "OKBtn",
                       "CancelBtn"});
}

// A rooflight of a SAP 9.70 dwelling in the garage roof.
TEST(ElementEditorsScreenshot, Sap970OpeningEditorWithARooflight) {
    const auto dwelling = MakeOpeningEditorDwelling(BuildingTypes::id_Dwelling);
    // Here the area is rounded: 550 mm by 1130 mm is 0.6215 m2, passed as 0.62.
    const TGlassElementOld rooflight(
        GlassElementTypesNew::id_DblAirLowEHard, 2.3, 0.62, 1.0, Orientations::id_N,
        NewSAPWindowFrames::id_Wood, GlassSpaces::id_12mm, QStringLiteral("Garage rooflight"),
        QString(), 0, -1, 550, 1130, 1.3, false, WindowRooflightDoorElements::id_RLightDblOver70);
    TEditGlassElementDlg dialog;
    // This editor takes its dwelling through a method and not a public member, but again before
    // loadFrom.
    dialog.setBuilding(dwelling.get());
    // Position 1 stands for the garage roof, where the window above used 0.
    dialog.OwnerElementPosition = 1;
    dialog.loadFrom(rooflight);
    ExpectEditorDrawn(dialog, QStringLiteral("TEditGlassElementDlg"),
                      {"GlazingElementTypeCB", "BelongsToCB", "GlazingTypeCB", "AirGapGB",
                       "FrameTypeRG", "CompassRG", "SolarAccessFactorEC",
                       "ManuDeclaredGlassUvalueCB", "ElementUvalueEC", "ElementAreaEC",
                       "StdWindowsCB", "WindowWidthEC", "WindowHeightEC", "DescriptionMemo",
                       "OKBtn", "CancelBtn"});
}
