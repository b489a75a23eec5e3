/*
 * Drives the material editor form and its sub-dialogs through their controls, then compares the
 * boxes, the layer or product behind them and the shared lists. A typical test fills a form from a
 * fixture, shows it so that its conversions start to act, edits boxes and then closes it or reads
 * the values back. Messages are collected by TestUser(), and modal dialogs are answered by steps
 * queued on a ScriptedModalRunner, which has to be in place before the click that opens them.
 * Tests with saved fastener or bridge rows add these before creating the form, whose combos are
 * filled at that point.
 */
#include "uvalueui/material/TzEditMaterial.h"

#include "core/Common.h"
#include "core/TSingleton.h"
#include "corewidgets/ControlHelpers.h"
#include "corewidgets/dialogs/ModalRunner.h"
#include "tests/support/ScriptedUserInteraction.h"
#include "tests/uvalueui/material/MaterialEditorFixtures.h"
#include "uvalue/TUvalueSingle.h"
#include "uvalueui/material/MaterialEditorRules.h"
#include "uvalueui/material/MaterialHelpDialogs.h"
#include "uvalueui/material/TEditCorrectionsForm.h"
#include "uvalueui/material/TEditStandardBridgeDlg.h"
#include "uvalueui/material/TSmallAirspaceResistanceDlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

using namespace material_fixtures;

namespace {

// The loops count from 0 to this value and cast each number to a type. A type added behind it is
// left out of them until this constant is moved.
constexpr int kLastLayerType = static_cast<int>(LayerTypes::id_AuzSubfloorAirFilm);

// A shown editor of a layer (the show steps ran, Showing is over).
struct LayerEditor {
    // The form works on this layer and may write to it even before OK.
    std::unique_ptr<TLayer> layer;
    // Made separately from the same fixture and not given to the form, so it still holds the
    // starting values for comparison.
    std::unique_ptr<TLayer> original;
    // Declared last so that it is destroyed first. The form keeps hold of the layer it was filled
    // from, as its writes during typing show, and so must not outlive it.
    TzEditMaterial form;

    explicit LayerEditor(LayerTypes Type) : layer(MakeLayer(Type)), original(MakeLayer(Type)) {
        // Filling has to come before showing: it leaves Showing on, which holds the conversions
        // back, and the show steps then turn it off.
        form.FillControls(*layer);
        form.show();
    }
};

} // namespace

// ---- Round trips ----

TEST(TzEditMaterial, EveryLayerTypeLoadedAndSavedUnchangedIsEqual) {
    for (int t = 0; t <= kLastLayerType; ++t) {
        const auto type = static_cast<LayerTypes>(t);
        const auto layer = MakeLayer(type);
        const auto original = MakeLayer(type);
        // A new form for each type, so that nothing left in a box by the type before can hide a
        // value that was not transferred. It is not shown, so the two transfers are tested without
        // the show steps.
        TzEditMaterial form;
        form.FillControls(*layer);
        form.GetControls(*layer);
        EXPECT_TRUE(layer->SameInputs(*original)) << "layer type " << t;
        EXPECT_EQ(layer->lambda, 0.0355) << "layer type " << t; // not rounded to "0.036"
    }
}

TEST(TzEditMaterial, AShownNormalLayerClosedWithOkIsUnchanged) {
    // The show steps recompute the proportion (38 / 600) and keep every box as filled.
    LayerEditor editor(LayerTypes::id_Normal);
    // The recomputed box holds 0.06333, while the layer has 38 / 600 in full. That rewrite must
    // not count as the user's edit, or closing would cut the stored proportion to five decimals.
    editor.form.GetControls(*editor.layer);
    EXPECT_TRUE(editor.layer->SameInputs(*editor.original));
}

TEST(TzEditMaterial, EveryProductTypeLoadedAndSavedUnchangedIsEqual) {
    for (int t = 0; t <= kLastLayerType; ++t) {
        const auto type = static_cast<LayerTypes>(t);
        const auto product = MakeProduct(type);
        // The product is written in place, so its saved line has to be taken before the form
        // touches it.
        const QString before = product->ProductLine();
        TzEditMaterial form;
        form.FillControlsFromProduct(*product);
        // Despite its name this writes the boxes into the product; it is the counterpart of
        // GetControls for a layer.
        form.GetControlsFromProduct(*product);
        EXPECT_EQ(product->ProductLine(), before) << "product type " << t;
    }
}

TEST(TzEditMaterial, TypeButtonsOfEachType) {
    TzEditMaterial form;
    // The types that have a button of their own. For a type not listed here the loop below expects
    // no button to be checked.
    const std::pair<LayerTypes, QRadioButton*> buttons[] = {
        {LayerTypes::id_Normal, form.NormalRB},
        {LayerTypes::id_Composite, form.CompositeRB},
        {LayerTypes::id_UnVentedClearCavityz, form.ClearCavityCB},
        {LayerTypes::id_Membrane, form.MembraneCB},
        {LayerTypes::id_BridgedCavity, form.BridgedCavityCB},
        {LayerTypes::id_VentedClearCavityz, form.VentedCavityCB},
        {LayerTypes::id_FixedVPRes, form.FixedVPResRB},
        {LayerTypes::id_VentedClearCavity6946_2007, form.VentedCavity6946_2007CB},
        {LayerTypes::id_SlightlyVentedCavity6946_2007, form.SlightlyVentedCavity6946_2007CB},
    };
    for (int t = 0; t <= kLastLayerType; ++t) {
        const auto layer = MakeLayer(static_cast<LayerTypes>(t));
        // One form is refilled for every type, so a type without a button must also clear the
        // button the previous type left checked. An exclusive button group does not do that by
        // itself.
        form.FillControls(*layer);
        QRadioButton* expected = nullptr;
        for (const auto& [type, button] : buttons)
            if (static_cast<int>(type) == t)
                expected = button;
        EXPECT_EQ(form.TypeGroup->checkedButton(), expected) << "layer type " << t;
    }
    // A product of type Fixed Vapour Resistance opens with that button checked; a product
    // cannot be a slightly ventilated cavity.
    TzEditMaterial productForm;
    // A product goes through its own fill method, so the type button has to be tested separately
    // from the layers above.
    productForm.FillControlsFromProduct(*MakeProduct(LayerTypes::id_FixedVPRes));
    EXPECT_TRUE(productForm.FixedVPResRB->isChecked());
    EXPECT_TRUE(productForm.SlightlyVentedCavity6946_2007CB->isHidden());
    EXPECT_TRUE(productForm.ShortCodeEC->isEnabled());
    EXPECT_EQ(productForm.ShortCodeEC->text(), QStringLiteral("PIR100"));
}

TEST(TzEditMaterial, LayerTypeVisibility) {
    TzEditMaterial form;
    const auto layer = MakeLayer(LayerTypes::id_Normal);
    form.FillControls(*layer);
    // A row gives the boxes that are shown once its button is checked. The vapour resistance has
    // no column, because it must be shown for every button.
    const struct {
        QRadioButton* button;
        bool thickness, conductivity, resistance, resistivity, bridgeType, airspace, opening;
    } rows[] = {
        {form.NormalRB, true, true, true, true, true, false, false},
        {form.CompositeRB, true, false, true, false, true, false, false},
        {form.ClearCavityCB, true, false, true, false, false, true, false},
        {form.MembraneCB, false, false, false, false, false, false, false},
        {form.BridgedCavityCB, true, false, true, false, true, true, false},
        {form.VentedCavityCB, true, false, true, false, false, false, false},
        {form.FixedVPResRB, true, true, true, false, true, false, false},
        {form.VentedCavity6946_2007CB, true, false, true, false, false, false, false},
        {form.SlightlyVentedCavity6946_2007CB, true, false, false, false, true, false, true},
    };
    for (const auto& row : rows) {
        // The form is not refilled between rows, so each step is a change from the type before it.
        // Boxes that were hidden have to come back as well: the conductivity is hidden by
        // CompositeRB and the four cavity and membrane rows after it, and returns with
        // FixedVPResRB.
        row.button->setChecked(true);
        const std::string name = row.button->objectName().toStdString();
        // The form itself is not shown here, so isVisible() would be false for every box.
        // isHidden() tells whether the box was hidden explicitly.
        EXPECT_EQ(!form.ThicknessEC->isHidden(), row.thickness) << name;
        EXPECT_EQ(!form.ThermalConductivityEC->isHidden(), row.conductivity) << name;
        EXPECT_EQ(!form.ThermalResistanceEC->isHidden(), row.resistance) << name;
        EXPECT_EQ(!form.VapourResistivityEC->isHidden(), row.resistivity) << name;
        EXPECT_FALSE(form.VapourResistanceEC->isHidden()) << name;
        EXPECT_EQ(!form.BridgeTypeRG->isHidden(), row.bridgeType) << name;
        EXPECT_EQ(!form.SmallAirSpaceResistanceBT->isHidden(), row.airspace) << name;
        EXPECT_EQ(!form.VentedCavityOpeningAreaEC->isHidden(), row.opening) << name;
        if (!row.bridgeType) {
            // The fixture's Normal layer starts with bridge type 1. Hiding the group alone would
            // leave a bridge in force that the user can no longer see.
            EXPECT_EQ(form.BridgeType->checkedId(), 0) << name; // set to "None"
            EXPECT_TRUE(form.ThermalBridgeGB->isHidden()) << name;
        }
    }
}

// ---- Conversions typed with the keyboard ----

TEST(TzEditMaterial, TypingThicknessConductivityAndResistance) {
    LayerEditor editor(LayerTypes::id_Normal);
    TzEditMaterial& form = editor.form;
    // Takes out the fixture's 0.0355 and 2.8169 first, so the results below come from the typed
    // text.
    form.ThermalConductivityEC->setText(QStringLiteral("0"));
    form.ThermalResistanceEC->setText(QStringLiteral("0"));
    TypeText(form.ThicknessEC, QStringLiteral("100"));
    // The label for the bridge's thickness follows the thickness box, as a bridge is as thick as
    // its layer here.
    EXPECT_EQ(form.BridgeThicknessLB->text(), QStringLiteral("100mm"));
    // 100 mm at 0.040 gives 2.500 ...
    TypeText(form.ThermalConductivityEC, QStringLiteral("0.040"));
    EXPECT_EQ(form.ThermalResistanceEC->text(), QStringLiteral("2.500"));
    // ... then resistance 2 gives 0.1 / 2 = 0.050, and the key drops the airspace direction
    // at once.
    ASSERT_EQ(editor.layer->SmallAirSpace_HeatFlowDirection, 0);
    // The box typed into last decides: the resistance goes from 2.500 to 2, and the conductivity
    // moves from 0.040 to 0.050. On a change of thickness it is the conductivity that stands.
    TypeText(form.ThermalResistanceEC, QStringLiteral("2"));
    EXPECT_EQ(form.ThermalConductivityEC->text(), QStringLiteral("0.050"));
    // A resistance typed by hand no longer comes from the airspace calculator, so the direction
    // goes to -1, which stands for none. The layer has it already, with no OK pressed.
    EXPECT_EQ(editor.layer->SmallAirSpace_HeatFlowDirection, -1);
}

TEST(TzEditMaterial, ThicknessChangeWithConductivityZeroAndTheVapourPair) {
    // A layer known by its resistance alone: conductivity 0, resistance 2.5, no thickness yet.
    auto layer = MakeLayer(LayerTypes::id_Normal);
    layer->lambda = 0;
    layer->SetmmThickness(0);
    layer->SetThermalResistance(2.5, AustralianHeatflowInOutTypes::id_ReturnUK);
    TzEditMaterial form;
    form.FillControls(*layer);
    form.show();
    // The conductivity is derived only if its box reads 0, so this has to hold before the
    // thickness is set.
    ASSERT_EQ(form.ThermalConductivityEC->text(), QStringLiteral("0.000"));
    // The thickness pasted in at once: conductivity 0, so 0.1 / 2.5.
    form.ThicknessEC->setText(QStringLiteral("100"));
    // One setText makes one change, from 0 straight to 100; typed key by key the thickness would
    // pass through smaller values on the way.
    EXPECT_EQ(form.ThermalConductivityEC->text(), QStringLiteral("0.040"));
    // Vapour resistivity 50 at 100 mm: 50 x 0.1; resistivity 0 with vapour resistance 5: 5 / 0.1.
    form.VapourResistivityEC->setText(QStringLiteral("50"));
    EXPECT_EQ(form.VapourResistanceEC->text(), QStringLiteral("5.000"));
    // Goes to 0 first, so that the 50.000 expected below cannot be left over from the line above.
    form.VapourResistivityEC->setText(QStringLiteral("0"));
    form.VapourResistanceEC->setText(QStringLiteral("5"));
    EXPECT_EQ(form.VapourResistivityEC->text(), QStringLiteral("50.000"));
}

TEST(TzEditMaterial, NoConversionWhileTheCallerFillsTheForm) {
    TzEditMaterial form;
    const auto layer = MakeLayer(LayerTypes::id_Normal);
    form.FillControls(*layer);
    // The filled resistance (2.8169) is not replaced by 0.1 / 0.0355 while Showing.
    EXPECT_EQ(form.ThermalResistanceEC->text(), QStringLiteral("2.817"));
    EXPECT_TRUE(form.Showing);
    // Called directly because this form is not shown. Until it runs, boxes can be filled one after
    // another without one of them rewriting another.
    form.FormShow();
    EXPECT_FALSE(form.Showing);
}

// ---- Close steps and Cancel ----

TEST(TzEditMaterial, OkWithNoTypeCheckedStaysOpen) {
    LayerEditor editor(LayerTypes::id_LoftSpace); // a type without a button
    // Drops whatever was collected before, so that the comparison below sees this click's messages
    // alone.
    TestUser().clear();
    // Clicks the real button, found by its object name, so its connection to the close steps is
    // tested too.
    editor.form.findChild<QPushButton*>(QStringLiteral("OKBtn"))->click();
    EXPECT_TRUE(editor.form.isVisible());
    EXPECT_EQ(TestUser().messageTexts(),
              QStringList{QStringLiteral("Please select a material Type.")});
}

TEST(TzEditMaterial, VentedOpeningAreaBoundsOnOk) {
    const struct {
        const char* area;
        bool closes;
    } rows[] = {{"499", false}, {"500", true}, {"1500", true}, {"1501", false}};
    for (const auto& row : rows) {
        // A new editor for each row, because an accepted one is hidden afterwards. The layer
        // already has this type when shown, so the cavity details are not asked for and do not get
        // in the way of the area check.
        LayerEditor editor(LayerTypes::id_SlightlyVentedCavity6946_2007);
        // The fixture has fastener numbers other than zero, such as 0.8 for alpha, and these
        // require a description. With one in place the opening area decides whether the form
        // closes.
        editor.form.MechanicalFastenerCorrectionEC->setText(QStringLiteral("SS ties"));
        editor.form.VentedCavityOpeningAreaEC->setText(QString::fromLatin1(row.area));
        editor.form.accept();
        EXPECT_EQ(!editor.form.isVisible(), row.closes) << row.area;
    }
}

TEST(TzEditMaterial, ASlightlyVentedCavityChosenAsksForItsDetailsAtOnce) {
    LayerEditor editor(LayerTypes::id_Normal);
    // The layer was Normal when shown, so this counts as newly chosen and its details are still
    // missing.
    editor.form.SlightlyVentedCavity6946_2007CB->setChecked(true);
    // 800 lies between 500 and 1500, so the area is not what keeps the form open below.
    editor.form.VentedCavityOpeningAreaEC->setText(QStringLiteral("800"));
    ScriptedModalRunner runner;
    runner.queue([](QDialog& dialog) {
        // The runner hands over a plain QDialog, and the cast is not checked at run time. The
        // steps must therefore be queued in the order in which the dialogs open; the class name is
        // compared further down.
        auto& calculator = static_cast<TSmallAirspaceResistanceDlg&>(dialog);
        calculator.dEC->setText(QStringLiteral("30"));
        calculator.HeatFlowDirection->button(1)->setChecked(true);
        return int(QDialog::Accepted);
    });
    TestUser().clear();
    // The first OK does not close the form: it gives the message and opens the calculator straight
    // away. Confirming the calculator sets CavityDetailsCompleted, and that lets the second OK
    // through.
    editor.form.accept();
    EXPECT_TRUE(editor.form.isVisible());
    EXPECT_EQ(TestUser().messageTexts(), QStringList{kCompleteCavityDetails});
    EXPECT_EQ(runner.opened(), QStringList{QStringLiteral("TSmallAirspaceResistanceDlg")});
    EXPECT_TRUE(editor.form.CavityDetailsCompleted);
    // The calculator's d is the depth of the cavity, so it becomes the layer's thickness.
    EXPECT_EQ(editor.form.ThicknessEC->text(), QStringLiteral("30"));
    editor.form.accept();
    EXPECT_FALSE(editor.form.isVisible());
}

TEST(TzEditMaterial, CancelWritesNothingButTheTwoImmediateWrites) {
    // A bridged cavity is one of the types that show the button for the airspace calculator, which
    // this test needs.
    LayerEditor editor(LayerTypes::id_BridgedCavity);
    TzEditMaterial& form = editor.form;
    form.ThicknessEC->setText(QStringLiteral("60"));
    form.DescriptionEC->setText(QStringLiteral("Changed"));
    // The calculator confirmed from the resistance's button stores its inputs at once.
    ScriptedModalRunner runner;
    runner.queue([](QDialog& dialog) {
        auto& calculator = static_cast<TSmallAirspaceResistanceDlg&>(dialog);
        calculator.bEC->setText(QStringLiteral("100"));
        calculator.HeatFlowDirection->button(2)->setChecked(true);
        return int(QDialog::Accepted);
    });
    form.SmallAirSpaceResistanceBT->click();
    // One more edit that must be lost: the type change stays in the form when it is cancelled.
    form.NormalRB->setChecked(true);
    EXPECT_EQ(editor.layer->SmallAirSpace_mm_b, 100);
    // Not the 60 now in the thickness box: that edit has not been saved, and the calculator's d
    // was not changed.
    EXPECT_EQ(editor.layer->SmallAirSpace_mm_d, 25); // the layer's own d
    EXPECT_EQ(editor.layer->SmallAirSpace_HeatFlowDirection, 2);
    form.reject();
    EXPECT_FALSE(form.isVisible());
    // Everything else is as it was.
    TLayer& original = *editor.original;
    // Puts the two confirmed values into the untouched copy as well. SameInputs then fails on
    // another difference, such as the thickness 60 or the name "Changed".
    original.SmallAirSpace_mm_b = 100;
    original.SmallAirSpace_HeatFlowDirection = 2;
    EXPECT_TRUE(editor.layer->SameInputs(original));
}

// ---- Fasteners ----

TEST(TzEditMaterial, EditingAFastenerRowKeepsItsIndex) {
    // Taken before the list is used and held to the end of the test, since the rows are added
    // while no form exists yet.
    SingletonRef<TUvalueSingle> shared;
    StringList<>& list = *gUvalueShared.MechFastCorrList;
    for (const QString& row : TUvalueSingle::BuiltInMechFastCorrEntries())
        list.add(row);
    TzEditMaterial form;
    form.FillControls(*MakeLayer(LayerTypes::id_Normal));
    // Kept to show that the edit replaces a row and does not add one.
    const int count = list.count();
    // Edit the third row (combo index 3: "~None" comes first).
    form.MechanicalFastenerCorrectionCB->setCurrentIndex(3);
    ScriptedModalRunner runner;
    runner.queue([](QDialog& dialog) {
        auto& row = static_cast<TEditCorrectionsForm&>(dialog);
        row.DescriptionEC->setText(QStringLiteral("Edited ties"));
        return int(QDialog::Accepted);
    });
    form.EditDatabaseEC->click();
    ASSERT_EQ(list.count(), count);
    // Combo index 3 is list index 2, because "~None" takes place 0 in the combo alone. The field
    // number counts from 1, so this is the description.
    EXPECT_EQ(GetDelimitedField(list.key(2), u"|", 1), QStringLiteral("Edited ties"));
    // The changed text has to appear in the combo without losing the selection, although the row's
    // text is no longer the one that was chosen.
    EXPECT_EQ(form.MechanicalFastenerCorrectionCB->currentIndex(), 3);
    EXPECT_EQ(form.MechanicalFastenerCorrectionCB->currentText(), QStringLiteral("Edited ties"));
}

TEST(TzEditMaterial, NewFastenerRowRefusesABar) {
    TzEditMaterial form;
    // The button first asks for a description and then opens the row dialog, so the answer has to
    // be waiting before the click.
    TestUser().queuePromptAnswer(QStringLiteral("Screws"));
    ScriptedModalRunner runner;
    // The row dialog opens with the 0.8 of a new fastener row. The bar put in here makes its close
    // check refuse the OK.
    runner.queue([](QDialog& dialog) {
        auto& row = static_cast<TEditCorrectionsForm&>(dialog);
        EXPECT_EQ(row.AlphaEC->text(), QStringLiteral("0.8"));
        row.FastenerpmEC->setText(QStringLiteral("4|5"));
        return int(QDialog::Accepted);
    });
    // Answers the same dialog again after the refusal and does not open a second one: one opened
    // dialog is counted at the end, though two steps have run.
    runner.queue([](QDialog& dialog) {
        static_cast<TEditCorrectionsForm&>(dialog).FastenerpmEC->setText(QStringLiteral("4.5"));
        return int(QDialog::Accepted);
    });
    form.NewMechCorrBT->click();
    EXPECT_EQ(runner.refusedCloses(), 1);
    // The list starts empty in this test, so a count of one also shows that the refused attempt
    // added nothing.
    ASSERT_EQ(gUvalueShared.MechFastCorrList->count(), 1);
    // The empty third field is the fastener's conductivity; 4.5 comes fourth. Fields left blank
    // keep their bars, so the later ones stay in place.
    EXPECT_EQ(gUvalueShared.MechFastCorrList->key(0), QStringLiteral("Screws|0.8||4.5|||"));
    // A blank description asks nothing more.
    TestUser().queuePromptAnswer(QStringLiteral("  "));
    form.NewMechCorrBT->click();
    EXPECT_EQ(runner.opened().size(), 1);
}

TEST(TzEditMaterial, ChoosingAFastenerRowFillsTheBoxesAndPointTransmittanceRule) {
    SingletonRef<TUvalueSingle> shared;
    gUvalueShared.MechFastCorrList->add(QStringLiteral("Brackets|0.8|0.05|2|1|0|on"));
    TzEditMaterial form;
    form.FillControls(*MakeLayer(LayerTypes::id_Normal));
    form.MechanicalFastenerCorrectionCB->setCurrentIndex(1);
    // QComboBox sends activated when a user picks an entry, not when setCurrentIndex is called, so
    // the test has to send it.
    emit form.MechanicalFastenerCorrectionCB->activated(1);
    EXPECT_EQ(form.MechanicalFastenerCorrectionEC->text(), QStringLiteral("Brackets"));
    EXPECT_EQ(form.FastenerTCEC->text(), QStringLiteral("0.05"));
    // The row's seventh field, "on", checks this box. The 0.05 is then a point transmittance and
    // not a conductivity, so its label changes and alpha is disabled.
    EXPECT_TRUE(form.UsePointThermalTransmittanceCB->isChecked());
    EXPECT_EQ(form.FastenerTCST->text(), QStringLiteral("Point thermal transmittance"));
    EXPECT_FALSE(form.AlphaEC->isEnabled());
    // Going back to the first entry must empty the boxes, or the numbers of the brackets would
    // stay behind under "~None".
    form.MechanicalFastenerCorrectionCB->setCurrentIndex(0);
    emit form.MechanicalFastenerCorrectionCB->activated(0);
    EXPECT_EQ(form.MechanicalFastenerCorrectionEC->text(), QStringLiteral("~None"));
    EXPECT_TRUE(form.AlphaEC->text().isEmpty());
}

// ---- Repeating thermal bridges ----

TEST(TzEditMaterial, ProportionsTypedIntoTheDimensions) {
    LayerEditor editor(LayerTypes::id_Normal);
    TzEditMaterial& form = editor.form;
    // The dimensions drive the proportion only while it is not specified by the user.
    form.UserDefinedProportionCB->setChecked(false);
    form.BridgeType->button(1)->setChecked(true);
    TypeText(form.BridgeWidthEC, QStringLiteral("38"));
    TypeText(form.NonBridgeWidthEC, QStringLiteral("562"));
    EXPECT_EQ(form.ProportionBridgedEC->text(), QStringLiteral("0.06333"));

    // Button 2 is the two-way bridge: the height box joins in, and the second bridge, which
    // belongs to the one-way type, goes away.
    form.BridgeType->button(2)->setChecked(true);
    EXPECT_FALSE(form.NonBridgeHeightEC->isHidden());
    EXPECT_TRUE(form.SecondBridgeCB->isHidden());
    TypeText(form.BridgeWidthEC, QStringLiteral("10"));
    TypeText(form.NonBridgeWidthEC, QStringLiteral("440"));
    TypeText(form.NonBridgeHeightEC, QStringLiteral("215"));
    EXPECT_EQ(form.ProportionBridgedEC->text(), QStringLiteral("0.06568"));
    // Moves the width off 10 and with it the proportion off 0.06568. QLineEdit sends no
    // textChanged when the same text is set again, so without this step the next line would do
    // nothing.
    form.BridgeWidthEC->setText(QStringLiteral("1"));
    form.ProportionBridgedEC->setText(QStringLiteral("0.06568"));
    EXPECT_EQ(form.BridgeWidthEC->text(), QStringLiteral("10.000"));

    form.BridgeType->button(0)->setChecked(true);
    EXPECT_TRUE(form.ThermalBridgeGB->isHidden());
}

TEST(TzEditMaterial, ASecondBridgeSharesTheWidth) {
    LayerEditor editor(LayerTypes::id_Normal);
    TzEditMaterial& form = editor.form;
    form.BridgeType->button(1)->setChecked(true);
    form.SecondBridgeCB->setChecked(true);
    EXPECT_FALSE(form.SecondBridgeGB->isHidden());
    // The order of these three does not matter for the first proportion, which is worked out again
    // as the widths change: 38 / (38 + 400 + 38) = 0.07983.
    form.SecondBridgeWidthEC->setText(QStringLiteral("38"));
    form.BridgeWidthEC->setText(QStringLiteral("38"));
    form.NonBridgeWidthEC->setText(QStringLiteral("400"));
    EXPECT_EQ(form.ProportionBridgedEC->text(), QStringLiteral("0.07983"));
    // The box already holds 38, and setting the same text again would send no change. The step
    // through 0 makes the second proportion be worked out with the new widths.
    form.SecondBridgeWidthEC->setText(QStringLiteral("0"));
    form.SecondBridgeWidthEC->setText(QStringLiteral("38"));
    EXPECT_EQ(form.SecondProportionBridgedEC->text(), QStringLiteral("0.07983"));
}

TEST(TzEditMaterial, SpecifyProportionHidesTheDimensions) {
    LayerEditor editor(LayerTypes::id_Normal);
    TzEditMaterial& form = editor.form;
    form.SecondBridgeCB->setChecked(true);
    // Gives the second bridge a width, so that its removal can be seen below.
    form.SecondBridgeWidthEC->setText(QStringLiteral("20"));
    form.UserDefinedProportionCB->setChecked(true);
    for (QWidget* hidden :
         std::initializer_list<QWidget*>{form.BridgeWidthEC, form.NonBridgeWidthEC,
                                         form.NonBridgeHeightEC, form.SecondBridgeCB})
        EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
    // A second bridge that is out of sight must not go on counting, so it is unchecked and its
    // width set back to 0.
    EXPECT_FALSE(form.SecondBridgeCB->isChecked());
    EXPECT_EQ(form.SecondBridgeWidthEC->text(), QStringLiteral("0"));
    // The width has to stay put while the proportion is specified. Otherwise 0.2 beside the 562 mm
    // of the fixture would turn it into 562 x 0.2 / 0.8 = 140.5.
    const QString width = form.BridgeWidthEC->text();
    form.ProportionBridgedEC->setText(QStringLiteral("0.2"));
    EXPECT_EQ(form.BridgeWidthEC->text(), width);
    form.UserDefinedProportionCB->setChecked(false);
    EXPECT_FALSE(form.BridgeWidthEC->isHidden());
    EXPECT_FALSE(form.SecondBridgeCB->isHidden());
}

TEST(TzEditMaterial, SteelStudsInEitherCase) {
    for (const char* name : {"Steel studs", "steel studs"}) {
        LayerEditor editor(LayerTypes::id_Normal);
        // Each round expects exactly one message, so those of the round before have to go.
        TestUser().clear();
        // No activated signal is sent here: the change of the text alone must set off the lookup,
        // as it would for a typed name.
        editor.form.BridgeNameCB->setCurrentText(QString::fromLatin1(name));
        EXPECT_EQ(editor.form.BridgeConductivityEC->text(), QStringLiteral("50")) << name;
        EXPECT_EQ(TestUser().messageTexts(), QStringList{kLightSteelFrameMessage}) << name;
        // 0.1 m / 50.
        EXPECT_EQ(editor.form.BridgeResistanceEC->text(), QStringLiteral("0.00200")) << name;
    }
}

TEST(TzEditMaterial, StandardBridgeRows) {
    SingletonRef<TUvalueSingle> shared;
    // Has to be added before the form is created, so that the combo's first filling includes it.
    gUvalueShared.GlobalUserStandardBridgeList->add(QStringLiteral("My steel|Steel|0.05|50|1"));
    TzEditMaterial form;
    const auto layer = MakeLayer(LayerTypes::id_Normal);
    form.FillControls(*layer);
    form.show();
    QComboBox* combo = form.StandardBridgeFractionsCB;
    // One empty entry, the 18 built-in rows and one user row. The user row therefore has index 19,
    // which the next lines rely on.
    ASSERT_EQ(combo->count(), 1 + 18 + 1);
    EXPECT_TRUE(combo->itemText(0).isEmpty());
    // Italics are how the user tells the rows that can be edited, and the refusal message further
    // down refers to them.
    EXPECT_TRUE(combo->itemData(19, Qt::FontRole).value<QFont>().italic());
    EXPECT_GE(combo->view()->minimumWidth(), 400);

    // A user row: proportion third, conductivity fourth; "Specify proportion" and the message.
    ASSERT_FALSE(form.UserDefinedProportionCB->isChecked());
    TestUser().clear();
    combo->setCurrentIndex(19);
    emit combo->activated(19);
    // Both numbers arrive as written in the row, without being formatted again.
    EXPECT_EQ(form.BridgeConductivityEC->text(), QStringLiteral("50"));
    EXPECT_EQ(form.ProportionBridgedEC->text(), QStringLiteral("0.05"));
    EXPECT_TRUE(form.UserDefinedProportionCB->isChecked());
    EXPECT_EQ(TestUser().messageTexts(), QStringList{kLightSteelFrameMessage});

    // A built-in row cannot be edited; nor can the empty row.
    ScriptedModalRunner runner;
    // Clears the steel frame message, so that the two refusals are compared alone. No step is
    // queued on the runner at this point, because neither click may open a dialog.
    TestUser().clear();
    combo->setCurrentIndex(1);
    form.EditStandardBridgeEC->click();
    combo->setCurrentIndex(0);
    form.EditStandardBridgeEC->click();
    EXPECT_EQ(TestUser().messageTexts(),
              (QStringList{QStringLiteral("You can only edit items in italics."),
                           QStringLiteral("Select a type to edit.")}));
    EXPECT_TRUE(runner.opened().isEmpty());

    // A user row edited takes its sorted place and stays chosen; a proportion of 0 is refused.
    gUvalueShared.GlobalUserStandardBridgeList->add(QStringLiteral("Other|Timber|0.1|0.13|1"));
    // The combo is filled when the form is created; a new row refills it.
    runner.queue([](QDialog& dialog) {
        auto& row = static_cast<TEditStandardBridgeDlg&>(dialog);
        row.StandardBridgeFractionsEC->setText(QStringLiteral("Aardvark studs"));
        row.BridgeNameEC->setText(QStringLiteral("Steel"));
        // This 0 makes the first OK fail. The next step changes the proportion alone, so the other
        // three boxes must still hold what was entered here.
        row.ProportionBridgedEC->setText(QStringLiteral("0"));
        row.BridgeConductivityEC->setText(QStringLiteral("50"));
        return int(QDialog::Accepted);
    });
    runner.queue([](QDialog& dialog) {
        static_cast<TEditStandardBridgeDlg&>(dialog).ProportionBridgedEC->setText(
            QStringLiteral("0.04"));
        return int(QDialog::Accepted);
    });
    form.NewStandardBridgeBT->click();
    EXPECT_EQ(runner.refusedCloses(), 1);
    // The refused attempt left no row with a proportion of 0, and the new row stands first because
    // the list is sorted.
    EXPECT_EQ(gUvalueShared.GlobalUserStandardBridgeList->keys(),
              (QStringList{QStringLiteral("Aardvark studs|Steel|0.04|50|1"),
                           QStringLiteral("My steel|Steel|0.05|50|1"),
                           QStringLiteral("Other|Timber|0.1|0.13|1")}));
    // "Other" was added behind the form's back and shows up only now, as the new row made the
    // combo fill itself again.
    ASSERT_EQ(combo->count(), 1 + 18 + 3);
    // Looked up by the full row text, which the entries carry as their data, because an index
    // shifts whenever a row is sorted in ahead of it.
    combo->setCurrentIndex(combo->findData(QStringLiteral("Other|Timber|0.1|0.13|1")));
    runner.queue([](QDialog& dialog) {
        auto& row = static_cast<TEditStandardBridgeDlg&>(dialog);
        // The dialog must take the numbers in the user order, proportion third and conductivity
        // fourth; swapped, these two would read 0.13 and 0.1.
        EXPECT_EQ(row.ProportionBridgedEC->text(), QStringLiteral("0.1"));
        EXPECT_EQ(row.BridgeConductivityEC->text(), QStringLiteral("0.13"));
        row.StandardBridgeFractionsEC->setText(QStringLiteral("Battens"));
        return int(QDialog::Accepted);
    });
    form.EditStandardBridgeEC->click();
    EXPECT_EQ(gUvalueShared.GlobalUserStandardBridgeList->keys(),
              (QStringList{QStringLiteral("Aardvark studs|Steel|0.04|50|1"),
                           QStringLiteral("Battens|Timber|0.1|0.13|1"),
                           QStringLiteral("My steel|Steel|0.05|50|1")}));
    // The edited row moves from index 21 to 20, ahead of "My steel". Keeping the old index would
    // leave the wrong row chosen, so the choice has to follow the text.
    EXPECT_EQ(combo->currentData().toString(), QStringLiteral("Battens|Timber|0.1|0.13|1"));
}

// ---- The sub-dialogs ----

TEST(TSmallAirspaceResistanceDlg, CalculatesOnEveryChangeAndChecksB) {
    TSmallAirspaceResistanceDlg dialog;
    // The order is d, b, hro, the two 0.9 values and the direction, which differs from the
    // argument order of CalculateAirspace.
    dialog.loadFrom({QStringLiteral("25"), QStringLiteral("1000"), QStringLiteral("5.7"),
                     QStringLiteral("0.9"), QStringLiteral("0.9"), 0});
    EXPECT_EQ(dialog.CalculatedResistance(), QStringLiteral("0.169"));
    EXPECT_TRUE(dialog.WarningST->isHidden());
    dialog.bEC->setText(QStringLiteral("100"));
    EXPECT_EQ(dialog.CalculatedResistance(), QStringLiteral("0.182"));
    EXPECT_FALSE(dialog.WarningST->isHidden());
    // Unchecks the whole group, which an exclusive group does not allow by clicking, to reach the
    // state without a direction.
    UncheckAllButtons(dialog.HeatFlowDirection);
    // Makes the dialog calculate again. A width of 90 is below 10 x 25 = 250 and would bring the
    // warning if a direction were set.
    dialog.bEC->setText(QStringLiteral("90"));
    EXPECT_EQ(dialog.CalculatedResistance(), QStringLiteral("n/a"));
    EXPECT_TRUE(dialog.WarningST->isHidden());

    ScriptedModalRunner runner;
    runner.queue([](QDialog& d) {
        static_cast<TSmallAirspaceResistanceDlg&>(d).bEC->setText(QStringLiteral("0"));
        return int(QDialog::Accepted);
    });
    TestUser().clear();
    // The only step enters b = 0 and is refused. With no step left to answer, the dialog ends as
    // rejected.
    EXPECT_EQ(RunModal(dialog), int(QDialog::Rejected));
    EXPECT_EQ(runner.refusedCloses(), 1);
    EXPECT_EQ(TestUser().messageTexts(),
              QStringList{QStringLiteral("Enter a value for \"Airspace width, b (mm)\"")});
}

TEST(TEditCorrectionsForm, PointTransmittanceRuleAndRow) {
    TEditCorrectionsForm form;
    form.loadFrom(FastenerCorrectionRow::FromText(QStringLiteral("Brackets|0.8|0.05|2|1|0|on")));
    // Applied by hand after loading; further down, changing the check box is enough to apply it.
    form.PointTransmittanceRule();
    EXPECT_EQ(form.FastenerTCST->text(), QStringLiteral("Point thermal transmittance"));
    EXPECT_EQ(form.FastenerTCSTU->text(), QStringLiteral("W/K"));
    EXPECT_FALSE(form.RecessEC->isEnabled());
    form.UsePointThermalTransmittanceCB->setChecked(false);
    EXPECT_EQ(form.FastenerTCST->text(), QStringLiteral("Fastener lambda"));
    EXPECT_TRUE(form.RecessEC->isEnabled());
    FastenerCorrectionRow row;
    form.saveTo(row);
    // Only the flag has changed, from "on" to an empty last field. The recess keeps its 0,
    // although its box was disabled for a while.
    EXPECT_EQ(row.Text(), QStringLiteral("Brackets|0.8|0.05|2|1|0|"));
}

TEST(MaterialHelpDialogs, CaptionsAndPicture) {
    TThermalBridgeDlg bridges;
    TGapHelpDlg gap;
    TMechFastersHelpDlg fasteners;
    EXPECT_EQ(bridges.windowTitle(), QStringLiteral("Thermal Bridge Types"));
    EXPECT_EQ(gap.windowTitle(), QStringLiteral("Air Gap Correction"));
    EXPECT_EQ(fasteners.windowTitle(), QStringLiteral("Correction for mechanical fasteners"));
    // Found by object name, and checked for null before it is used below.
    const auto* picture = bridges.findChild<QLabel*>(QStringLiteral("BridgeTypesImage"));
    ASSERT_NE(picture, nullptr);
    // A picture that could not be loaded would leave a null pixmap and an empty window, with no
    // other sign of it.
    EXPECT_FALSE(picture->pixmap().isNull());
    EXPECT_TRUE(bridges.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

TEST(TzEditMaterial, InsulationTypeWritesItsDecreaseAndBridgeHelpStepsAside) {
    LayerEditor editor(LayerTypes::id_Normal);
    TzEditMaterial& form = editor.form;
    // Neighbouring rows differ in their index, because setting the current index again sends no
    // signal. Rows 4 and 0 must write 0.000 and not leave the percentage of the row before.
    const struct {
        int row;
        const char* percent;
    } rows[] = {{3, "0.520"}, {1, "0.650"}, {2, "0.390"}, {4, "0.000"}, {0, "0.000"}};
    for (const auto& row : rows) {
        form.AuzInsulationTypesCB->setCurrentIndex(row.row);
        EXPECT_EQ(form.AuzInsulationDecreasePercentEC->text(), QString::fromLatin1(row.percent))
            << row.row;
    }
    // The picture window opens modeless and on top, 515 x 330, 5 pixels further each time.
    form.BridgeHelpBT->click();
    ASSERT_NE(form.ThermalBridgeWindow, nullptr);
    EXPECT_TRUE(form.ThermalBridgeWindow->isVisible());
    // The editor must stay usable while the picture is open.
    EXPECT_FALSE(form.ThermalBridgeWindow->isModal());
    EXPECT_EQ(form.ThermalBridgeWindow->size(), QSize(515, 330));
    // The position is taken after the first click, so the test depends on the step between clicks
    // and not on where the window first appears.
    const QPoint first = form.ThermalBridgeWindow->pos();
    form.BridgeHelpBT->click();
    EXPECT_EQ(form.ThermalBridgeWindow->pos(), first + QPoint(5, 5));
}

TEST(MaterialEditorValues, TheInsulationMarkIsTheSignOfTheMoistureCode) {
    // A negative code means insulation. Setting or clearing the mark changes the sign and keeps
    // the size, so 3 becomes -3 and -3 becomes 3; a code that already agrees with the mark is left
    // as it is.
    const struct {
        int code;
        bool insulation;
        int stored;
    } rows[] = {
        {3, true, -3},  {-3, false, 3},
        {-3, true, -3}, {0, true, -1}, // a code of 0 could carry no mark
        {0, false, 0},
    };
    for (const auto& row : rows) {
        const auto layer = MakeLayer(LayerTypes::id_Normal);
        layer->SetMoistSensAndPatCodez(row.code);
        MaterialEditorValues values = MaterialValuesFromLayer(*layer);
        // Has to be copied before the edit. The transfer back gets both sets and can tell a
        // changed value from an untouched one by comparing them; a copy taken later would hide the
        // edit.
        const MaterialEditorValues filled = values;
        values.insulation = row.insulation;
        MaterialValuesToLayer(values, filled, *layer);
        EXPECT_EQ(layer->GetMoistSensAndPatCodez(), row.stored)
            << row.code << " " << row.insulation;
    }
}
