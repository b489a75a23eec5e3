#include "corewidgets/dialogs/CodedLists.h"
#include "tests/support/Screenshot.h"
#include "tests/uvalue/model/LayerWizardFixtures.h"
#include "uvalueui/wizard/TWizDlg.h"

#include <QLabel>
#include <QListWidget>
#include <gtest/gtest.h>

// The wizard on the first list (notes with their red light, an alternative of two thicknesses
// chosen) and on the last (the one row left by the earlier choices, its single thickness hidden).
TEST(LayerWizardScreenshot, FirstAndLastList) {
    LayerWizardLists fixture;
    TWizDlg first;
    first.loadFrom(fixture.step(1));
    first.LayerLB->setCurrentRow(0);
    ExpectScreenshotDrawn(first, QStringLiteral("TWizDlg-first"),
                          {"ThisLayerST", "TotalLayersST", "DescriptionST", "LayerLB",
                           "ThicknessST", "ThicknessLB", "RedLightL", "LayerNotestST",
                           "LayerDescriptionST", "PreviuosBT", "NextBT", "CancelBtn"});
    first.hide();

    TWizDlg last;
    last.loadFrom(fixture.step(
        3, {QStringLiteral("PIR board (100.0mm)"), QStringLiteral("Plasterboard (12.5mm)")}));
    last.LayerLB->setCurrentRow(0);
    ExpectScreenshotDrawn(last, QStringLiteral("TWizDlg-last"),
                          {"ThisLayerST", "TotalLayersST", "DescriptionST", "LayerLB",
                           "LayerDescriptionST", "PreviuosBT", "NextBT", "CancelBtn"});
    last.hide();
}
