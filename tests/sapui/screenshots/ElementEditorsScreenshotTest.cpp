#include "sapmodel/TBuilding.h"
#include "sapmodel/fabric/TElement.h"
#include "sapui/elements/TEditOpaqueElementDlg.h"
#include "sapui/elements/TEffectiveThermalResistanceRuDlg.h"
#include "tests/support/Screenshot.h"
#include "uvalue/model/TConstruction.h"
#include "uvalue/model/TUvalueProject.h"

#include <QRadioButton>
#include <gtest/gtest.h>

#include <memory>

namespace {

void ExpectEditorDrawn(QWidget& Window, const QString& Name, const QStringList& Controls) {
    const ScreenshotCheck check = TakeScreenshot(Window, Name, Controls);
    EXPECT_TRUE(check.ok()) << Name.toStdString() << ": "
                            << check.problems.join("; ").toStdString();
}

} // namespace

// A cavity wall of a SAP 2009/2012 dwelling, linked to a U-value calculation of the project.
TEST(ElementEditorsScreenshot, OpaqueElementEditorWithAWall) {
    TBuilding dwelling;
    dwelling.ElementAreasAreGross = true;
    TUvalueProject project;
    project.UvalueObjectsList.add(
        QStringLiteral("Cavity wall 100 mm full fill"),
        std::make_unique<TConstruction>(QStringLiteral("Cavity wall 100 mm full fill"), QString()));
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
    form.findChild<QRadioButton*>(QStringLiteral("RuInside1"))->setChecked(true);
    ExpectEditorDrawn(form, QStringLiteral("TEffectiveThermalResistanceRuDlg"),
                      {"RuInside1", "RuOutside1", "RuInside6", "OKBtn", "CancelBtn"});
}
