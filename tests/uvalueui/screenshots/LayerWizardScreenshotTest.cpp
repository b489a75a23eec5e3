/*
 * Draws the layer wizard at two of its steps, and the three dialogs that edit a layer's
 * thicknesses, fastener details and exclusions. The wizard takes its contents from
 * LayerWizardLists through loadFrom, while the editors have their widgets filled directly. Each
 * window is hidden once it is drawn, before the next one is built.
 */
#include "corewidgets/dialogs/CodedLists.h"
#include "tests/support/Screenshot.h"
#include "tests/uvalue/model/LayerWizardFixtures.h"
#include "uvalueui/wizard/TLayerMechFastenerDetailsDlg.h"
#include "uvalueui/wizard/TLayerThicknessesForm.h"
#include "uvalueui/wizard/TMutuallyExclusiveLayersDlg.h"
#include "uvalueui/wizard/TWizDlg.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <gtest/gtest.h>

// The wizard on the first list (notes with their red light, an alternative of two thicknesses
// chosen) and on the last (the one row left by the earlier choices, its single thickness hidden).
TEST(LayerWizardScreenshot, FirstAndLastList) {
    LayerWizardLists fixture;
    TWizDlg first;
    first.loadFrom(fixture.step(1));
    // A row is selected after loading because the picture names controls that describe one layer,
    // such as the thickness list, the notes and the red light.
    first.LayerLB->setCurrentRow(0);
    ExpectScreenshotDrawn(first, QStringLiteral("TWizDlg-first"),
                          {"ThisLayerST", "TotalLayersST", "DescriptionST", "LayerLB",
                           "ThicknessST", "ThicknessLB", "RedLightL", "LayerNotestST",
                           "LayerDescriptionST", "PreviuosBT", "NextBT", "CancelBtn"});
    first.hide();

    TWizDlg last;
    // Step 3 is given the two choices made before it, each written as the layer's name with its
    // thickness in brackets. These texts have to match what the fixture expects for the earlier
    // choices to narrow the list to one row.
    last.loadFrom(fixture.step(
        3, {QStringLiteral("PIR board (100.0mm)"), QStringLiteral("Plasterboard (12.5mm)")}));
    last.LayerLB->setCurrentRow(0);
    // The thickness and note controls of the first picture are left out of this list, so nothing
    // is demanded of them here.
    ExpectScreenshotDrawn(last, QStringLiteral("TWizDlg-last"),
                          {"ThisLayerST", "TotalLayersST", "DescriptionST", "LayerLB",
                           "LayerDescriptionST", "PreviuosBT", "NextBT", "CancelBtn"});
    last.hide();
}

// The three editors of the alternatives' lists, each with rows in its lists.
TEST(LayerWizardScreenshot, ListEditors) {
    TLayerThicknessesForm thicknesses;
    // The entries are padded to ten characters, six spaces before 50.0, so that numbers of
    // different length line up on the right.
    thicknesses.ThicknessListsLB->addItems(
        {QStringLiteral("      50.0"), QStringLiteral("      75.0")});
    ExpectScreenshotDrawn(thicknesses, QStringLiteral("TLayerThicknessesForm"),
                          {"ThicknessEC", "ThicknessListsLB", "AddToListBT", "DeleteThicknessBT"});
    thicknesses.hide();

    TLayerMechFastenerDetailsDlg fasteners;
    // Ticked before the picture is taken, as the fastener and steel frame controls are among those
    // it must show.
    fasteners.LayerDefinesConstructionDetailsCB->setChecked(true);
    ExpectScreenshotDrawn(fasteners, QStringLiteral("TLayerMechFastenerDetailsDlg"),
                          {"LayerDefinesConstructionDetailsCB", "MechFastenersGB", "AlphaEC",
                           "FastenersxAreaEC", "LightSteelFrameGB", "StudDepthEC", "Flange80mm"});
    fasteners.hide();

    TMutuallyExclusiveLayersDlg exclusive;
    exclusive.NameOfThisLayerST->setText(QStringLiteral("PIR board"));
    // A row holds three parts split by bars, the last a number with one decimal, and 0.0 stands
    // for a layer without thickness. The rows go straight into the list widgets, so the add and
    // remove buttons play no part.
    exclusive.AllLayersListLB->addItems(
        {QStringLiteral("Lining|Plasterboard|12.5"), QStringLiteral("Decoration|Paint|0.0")});
    exclusive.ExcludedLayersListLB->addItem(QStringLiteral("Lining|Plaster|13.0"));
    ExpectScreenshotDrawn(exclusive, QStringLiteral("TMutuallyExclusiveLayersDlg"),
                          {"NameOfThisLayerST", "AllLayersListLB", "ExcludedLayersListLB",
                           "AddToExcludedBT", "RemoveFromExcludedBT"});
    exclusive.hide();
}
