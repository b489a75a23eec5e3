/*
 * Draws the material editor for several kinds of layer and for a product, followed by its smaller
 * dialogs and help windows. Layers and products come from the material fixtures and are adjusted
 * before the form is filled from them. The form's tabs are then chosen by index, and each picture
 * lists the controls expected on the tab in view.
 */
#include "tests/support/Screenshot.h"
#include "tests/uvalueui/material/MaterialEditorFixtures.h"
#include "uvalueui/material/MaterialHelpDialogs.h"
#include "uvalueui/material/TEditCorrectionsForm.h"
#include "uvalueui/material/TEditStandardBridgeDlg.h"
#include "uvalueui/material/TSmallAirspaceResistanceDlg.h"
#include "uvalueui/material/TzEditMaterial.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <gtest/gtest.h>

using namespace material_fixtures;

namespace {

// Name is read as Latin-1, so picture names should keep to that character set. A failure is
// reported without ending the test, and hiding the window clears the way for the next picture.
void ExpectDrawn(QWidget& Window, const char* Name, const QStringList& Controls) {
    const ScreenshotCheck check = TakeScreenshot(Window, QString::fromLatin1(Name), Controls);
    EXPECT_TRUE(check.ok()) << Name << ": " << check.problems.join("; ").toStdString();
    Window.hide();
}

} // namespace

// The editor for a normal layer, on each of its tabs.
TEST(MaterialEditorScreenshot, NormalLayer) {
    const auto layer = MakeLayer(LayerTypes::id_Normal);
    TzEditMaterial form;
    form.FillControls(*layer);
    // Set explicitly, so the picture does not depend on the tab the form opens with.
    form.TabbedNotebook->setCurrentIndex(0);
    ExpectDrawn(form, "TzEditMaterial-NormalLayer",
                {"DescriptionEC", "ThicknessEC", "ThermalConductivityEC", "ThermalResistanceEC",
                 "VapourResistivityEC", "VapourResistanceEC", "NormalRB", "SourceIDLB", "OKBtn",
                 "CancelBtn"});
    // Reuses the form filled above. The tab between, index 1, is drawn by the bridged layer test,
    // which needs a layer with a second bridge.
    form.TabbedNotebook->setCurrentIndex(2);
    ExpectDrawn(form, "TzEditMaterial-CorrectionFactors",
                {"MechanicalFastenerCorrectionCB", "NewMechCorrBT", "EditDatabaseEC", "AlphaEC",
                 "FastenerTCEC", "AirGapDeltaULB"});
}

TEST(MaterialEditorScreenshot, SlightlyVentedCavity) {
    // No tab is chosen here, so the cavity controls must be on the tab the form shows once it is
    // filled.
    const auto layer = MakeLayer(LayerTypes::id_SlightlyVentedCavity6946_2007);
    TzEditMaterial form;
    form.FillControls(*layer);
    ExpectDrawn(form, "TzEditMaterial-SlightlyVentedCavity",
                {"VentedCavityOpeningAreaEC", "VentedCavityOpeningAreaST",
                 "SlighlyVentedCavityDetailsBT", "SlightlyVentedCavity6946_2007CB"});
}

TEST(MaterialEditorScreenshot, BridgedLayerOnTheThermalBridgesTab) {
    const auto layer = MakeLayer(LayerTypes::id_Normal);
    // The second bridge has to be set before FillControls, which reads the layer to fill the form.
    // The flag goes with the name, width and conductivity below, so the group for the second
    // bridge has values to show.
    layer->LayerHasSecondBridge = true;
    layer->SecondBridgeName = QStringLiteral("Hardwood (~700kg/m\u00b3)");
    layer->SecondBridgeWidth = 38;
    layer->SecondBridgeLambda = 0.18;
    TzEditMaterial form;
    form.FillControls(*layer);
    form.TabbedNotebook->setCurrentIndex(1);
    ExpectDrawn(form, "TzEditMaterial-ThermalBridges",
                {"BridgeTypeRG", "ThermalBridgeGB", "BridgeNameCB", "BridgeConductivityEC",
                 "BridgeWidthEC", "NonBridgeWidthEC", "ProportionBridgedEC",
                 "StandardBridgeFractionsCB", "SecondBridgeCB", "SecondBridgeGB",
                 "SecondBridgeWidthEC"});
}

TEST(MaterialEditorScreenshot, Product) {
    auto product = MakeProduct(LayerTypes::id_Normal);
    // Marks the product as a user's own before the form reads it, since FillControlsFromProduct is
    // given the product only once.
    product->UserProduct = true;
    TzEditMaterial form;
    form.FillControlsFromProduct(*product);
    ExpectDrawn(form, "TzEditMaterial-Product",
                {"DescriptionEC", "ShortCodeEC", "ThicknessEC", "RequisiteLayerCB", "NormalRB"});
}

TEST(MaterialEditorScreenshot, SubDialogs) {
    TSmallAirspaceResistanceDlg airspace;
    // The values are matched to the dialog's data by position, so their order matters. The first
    // five are texts, as a user would type them, and the last is a number.
    airspace.loadFrom({QStringLiteral("25"), QStringLiteral("100"), QStringLiteral("5.7"),
                       QStringLiteral("0.9"), QStringLiteral("0.9"), 0});
    ExpectDrawn(airspace, "TSmallAirspaceResistanceDlg",
                {"dEC", "bEC", "hroEC", "E1EC", "E2EC", "HeatFlowDirectionRG",
                 "CalculatedResistanceST", "WarningST", "OKBtn"});

    TEditStandardBridgeDlg bridge;
    bridge.loadFrom({QStringLiteral("Steel studs, 1.2 mm, 450 mm centres"), QStringLiteral("Steel"),
                     QStringLiteral("0.0025"), QStringLiteral("50")});
    ExpectDrawn(bridge, "TEditStandardBridgeDlg",
                {"StandardBridgeFractionsEC", "BridgeNameEC", "ProportionBridgedEC",
                 "BridgeConductivityEC", "OKBtn", "CancelBtn"});

    TEditCorrectionsForm corrections;
    // The text has six bars and so seven fields, the last of them empty. The comma belongs to the
    // description, because only bars separate fields.
    corrections.loadFrom(FastenerCorrectionRow::FromText(
        QStringLiteral("Wall ties, stainless steel|0.8|17|2.5|12.5|0|")));
    // Called after loadFrom, so the rule works on the loaded row and the picture shows its
    // outcome.
    corrections.PointTransmittanceRule();
    ExpectDrawn(corrections, "TEditCorrectionsForm",
                {"DescriptionEC", "AlphaEC", "FastenerTCEC", "FastenerpmEC", "FastenersxAreaEC",
                 "RecessEC", "UsePointThermalTransmittanceCB", "OKBtn"});

    // The three help windows are drawn as constructed, with no data loaded.
    TThermalBridgeDlg types;
    ExpectDrawn(types, "TThermalBridgeDlg", {"BridgeTypesImage", "CloseBtn"});
    TGapHelpDlg gap;
    ExpectDrawn(gap, "TGapHelpDlg", {"OKBtn", "CancelBtn"});
    TMechFastersHelpDlg fasteners;
    ExpectDrawn(fasteners, "TMechFastersHelpDlg", {"OKBtn"});
}
