/*
 * Drives two ground floor dialogs and the rule functions for their views and closing checks. For
 * the first, a test stores an element type in the construction, opens the dialog, fills boxes and
 * confirms; a successful close writes the values and adds, updates or removes the deck layers
 * between the two surface layers. The construction outlives each dialog, so reopening starts from
 * what the last one stored. Answers to questions, prompts and the product picker must be queued
 * before the call that asks for them. The second dialog works without a construction and passes
 * its data as a plain set of values.
 */
#include "uvalueui/groundfloor/GroundFloorDialogRules.h"
#include "uvalueui/groundfloor/TAuzGroundFloorDialog.h"
#include "uvalueui/groundfloor/TzzGroundFloorDialog.h"

#include "corewidgets/dialogs/ModalRunner.h"
#include "tests/support/ScriptedUserInteraction.h"
#include "uvalue/TUvalueSingle.h"
#include "uvalue/model/TConstruction.h"
#include "uvalue/products/TUvalueProduct.h"
#include "uvalueui/products/TUvalueDatabaseDialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

using UE = UElementTypes;

// The declaration order matters: single exists before the construction is built and until after it
// is gone, and the dialog, which holds a plain pointer to the construction, is destroyed first.
class GroundFloorDialogTest : public testing::Test {
protected:
    void Open(UE Element) {
        // The element is set before the dialog is made, since it decides which choices are
        // offered. Calling Open again replaces the dialog but keeps the construction.
        c->ConstructionElement = Element;
        dlg = std::make_unique<TzzGroundFloorDialog>(c.get());
        dlg->FormShow();
    }
    // A fresh QDialog has a result of 0, so false means that a check stopped the close. After a
    // success, call Open again before testing a refusal, as the earlier result could still stand.
    bool Confirm() {
        dlg->done(QDialog::Accepted);
        return dlg->result() == QDialog::Accepted;
    }
    // The names of the layers between the two surfaces.
    QStringList InnerLayerNames() const {
        QStringList names;
        // Skips the first and last layer, which are the surfaces. Four layers give the names at 1
        // and 2; two layers give an empty list.
        for (int i = 1; i + 1 < c->LayerCount(); ++i)
            names << c->Layer(i)->LayerName;
        return names;
    }
    SingletonRef<TUvalueSingle> single;
    std::unique_ptr<TConstruction> c =
        std::make_unique<TConstruction>(QStringLiteral("Floor"), QStringLiteral("Ground floor"));
    std::unique_ptr<TzzGroundFloorDialog> dlg;
};

TEST_F(GroundFloorDialogTest, PerimeterAreaAndPOverAConvertBothWays) {
    c->PoverACalculated = true;
    Open(UE::id_USolidGroundFloorz);
    dlg->FloorPerimeterEC->setText(QStringLiteral("40"));
    dlg->FloorAreaEC->setText(QStringLiteral("100"));
    // 40 / 100 = 0.4, shown with five decimals. Typing 0.5 next works the other way: 0.5 x 100
    // gives a perimeter of 50.
    EXPECT_EQ(dlg->FloorPOverAEC->text(), QStringLiteral("0.40000"));
    dlg->FloorPOverAEC->setText(QStringLiteral("0.5"));
    EXPECT_EQ(dlg->FloorPerimeterEC->text(), QStringLiteral("50.000"));
    // Unchecked, every change works the perimeter out from P/A.
    dlg->PoverACalculatedCB->setChecked(false);
    // The dialog is never shown, so isVisible would be false regardless; isVisibleTo tells whether
    // the box would appear along with the dialog.
    EXPECT_FALSE(dlg->FloorPerimeterEC->isVisibleTo(dlg.get()));
    dlg->FloorAreaEC->setText(QStringLiteral("80"));
    // P/A stays at 0.5 and the area is now 80, so the perimeter becomes 0.5 x 80 = 40.
    EXPECT_EQ(dlg->FloorPerimeterEC->text(), QStringLiteral("40.000"));
}

TEST_F(GroundFloorDialogTest, POverAZeroIsRefusedAndAboveOneAsked) {
    Open(UE::id_USolidGroundFloorz);
    dlg->FloorPOverAEC->setText(QStringLiteral("0"));
    EXPECT_FALSE(Confirm());
    EXPECT_EQ(TestUser().messageTexts().last(), QStringLiteral("P/A must be greater than zero."));
    dlg->FloorPOverAEC->setText(QStringLiteral("1.2"));
    // A ratio above one is questioned, not refused: No keeps the dialog open and Yes stores 1.2 as
    // typed. Zero, above, gets no such choice.
    TestUser().queueAnswer(MessageResult::No);
    EXPECT_FALSE(Confirm());
    TestUser().queueAnswer(MessageResult::Yes);
    ASSERT_TRUE(Confirm());
    EXPECT_DOUBLE_EQ(c->FloorPOverA, 1.2);
}

TEST_F(GroundFloorDialogTest, CloseChecksInTheirOrder) {
    // Reads the last of the returned messages, and gives empty text when the checks have nothing
    // to say.
    const auto first = [](const GroundFloorCloseFacts& f) {
        const CloseCheckMessages m = GroundFloorCloseChecks(f);
        return m.empty() ? QString() : m.back().text;
    };
    GroundFloorCloseFacts f;
    f.pOverA = 0.4;
    f.edgeInsulationChosen = true;
    EXPECT_EQ(first(f), QStringLiteral("Please enter an insulation width or depth."));
    // Facts are filled in one group at a time, so each expectation shows the next check in line:
    // edge insulation first, then the beam, then the block.
    f.insulationWidthDepth = 600;
    f.blockAndBeam = f.calcDeck = true;
    EXPECT_EQ(first(f), QStringLiteral("The beam web width must be greater than zero."));
    f.webWidth = 60;
    f.beamConductivity = 1.13;
    f.blockWidth = 440;
    f.blockConductivity = 0.5;
    EXPECT_EQ(first(f), QStringLiteral("The block thickness must be greater than zero."));
    f.blockThickness = 100;
    EXPECT_EQ(first(f), QString());
    // Starts over from empty facts, so the block and beam values no longer count and the suspended
    // deck is checked alone, resistance before thickness.
    f = {};
    f.pOverA = 0.4;
    f.suspended = f.deckResistanceShown = true;
    EXPECT_EQ(first(f), QStringLiteral("Please enter a deck resistance."));
    f.deckResistance = 0.2;
    EXPECT_EQ(first(f), QStringLiteral("Please enter a deck thickness."));
}

TEST_F(GroundFloorDialogTest, BlockAndBeamDeckLayersAddedUpdatedAndRemoved) {
    c->FloorPOverA = 0.4;
    c->BlockConductivity = 0.5;
    c->BlockAndBeamDescription = QStringLiteral("T-beams");
    Open(UE::id_USolidGroundFloorz);
    ASSERT_TRUE(dlg->SolidRB->isChecked());
    dlg->BlockAndBeamRB->setChecked(true);
    // Choosing block and beam switches on the calculated deck by itself, and the layers checked
    // below come from that.
    EXPECT_TRUE(dlg->CalcDeckCB->isChecked());
    ASSERT_TRUE(Confirm());
    EXPECT_EQ(InnerLayerNames(), QStringList({QStringLiteral("Floor screed"),
                                              QStringLiteral("Bridged floor deck T-beams")}));
    // Layer 0 is a surface and layer 1 the screed, so the slab is at 2. The pointer is used only
    // before the next confirmation; after that the layers are fetched again by index.
    const TLayer* slab = c->Layer(2);
    EXPECT_EQ(slab->GetLayerType(), LayerTypes::id_BridgedFloorSlab);
    EXPECT_EQ(slab->GetBridgeName(), QStringLiteral("Concrete beams"));
    EXPECT_DOUBLE_EQ(slab->zBridgeWidth, 60);

    // Confirming again only changes their values.
    Open(UE::id_USolidGroundFloorz);
    dlg->mmBlockThicknessEC->setText(QStringLiteral("150"));
    dlg->mmScreedDepthEC->setText(QStringLiteral("75"));
    ASSERT_TRUE(Confirm());
    // Two surfaces, the screed and the deck make four. A higher number would mean that confirming
    // again had added layers instead of updating them.
    ASSERT_EQ(c->LayerCount(), 4);
    EXPECT_DOUBLE_EQ(c->Layer(1)->GetmmThickness(), 75);
    // Thickness is kept in millimetres and resistance needs metres: 75 mm is 0.075 m, divided by
    // the conductivity. The 150 mm block gives 0.15 / 0.5 = 0.3.
    EXPECT_NEAR(c->Layer(1)->getResistance(), 0.075 / c->ScreedConductivity, 1e-9);
    EXPECT_DOUBLE_EQ(c->Layer(2)->GetmmThickness(), 150);
    EXPECT_NEAR(c->Layer(2)->getResistance(), 0.15 / 0.5, 1e-9);
    // The beams bridge the whole depth of the slab, so their thickness has to follow the new 150
    // as well.
    EXPECT_DOUBLE_EQ(c->Layer(2)->BridgeThickness, 150);

    Open(UE::id_USolidGroundFloorz);
    dlg->SolidRB->setChecked(true);
    ASSERT_TRUE(Confirm());
    // Choosing a solid floor takes out both the deck and its screed, leaving the two surfaces.
    EXPECT_TRUE(InnerLayerNames().isEmpty());
}

TEST_F(GroundFloorDialogTest, SuspendedDeckLayerFollowsTheDeckResistance) {
    c->FloorPOverA = 0.4;
    Open(UE::id_USuspendedGroundFloor);
    EXPECT_FALSE(dlg->SolidRB->isEnabled());
    dlg->SuspendedRB->setChecked(true);
    dlg->DeckResistanceEC->setText(QStringLiteral("0.2"));
    dlg->DeckThicknessEC->setText(QStringLiteral("22"));
    dlg->DeckDescriptionEC->setText(QStringLiteral("chipboard"));
    ASSERT_TRUE(Confirm());
    ASSERT_EQ(InnerLayerNames(), QStringList({QStringLiteral("Floor deck chipboard")}));
    // The deck's resistance is the typed figure and is not worked out from the 22 mm thickness.
    EXPECT_DOUBLE_EQ(c->Layer(1)->getResistance(), 0.2);
    EXPECT_DOUBLE_EQ(c->Layer(1)->GetmmThickness(), 22);

    Open(UE::id_USuspendedGroundFloor);
    dlg->DeckResistanceEC->setText(QStringLiteral("0.25"));
    ASSERT_TRUE(Confirm());
    // Two surfaces and a single deck layer: the second confirmation changed the existing layer's
    // resistance from 0.2 to 0.25.
    ASSERT_EQ(c->LayerCount(), 3);
    EXPECT_DOUBLE_EQ(c->Layer(1)->getResistance(), 0.25);
}

TEST_F(GroundFloorDialogTest, WhatEachElementOffers) {
    // The true and false values follow the member order: solid, suspended, edge group, edge
    // choices, details. The basement wall keeps the group without its choices, while the basement
    // floor hides the group but still has a caption.
    const struct {
        UE element;
        bool solid, suspended, edgeGroup, edgeChoices, details;
        const char* edgeCaption;
    } rows[] = {
        {UE::id_USolidGroundFloorz, true, false, true, true, false, "Edge insulation"},
        {UE::id_USuspendedGroundFloor, false, true, true, true, true, "Edge insulation"},
        {UE::id_BasementWall, true, true, true, false, false, "Basement floor insulation"},
        {UE::id_BasementFloor, true, true, false, false, false, "Basement floor insulation"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.element));
        const GroundFloorElementView v = GroundFloorViewFor(row.element);
        EXPECT_EQ(v.solidAllowed, row.solid);
        EXPECT_EQ(v.suspendedAllowed, row.suspended);
        EXPECT_EQ(v.edgeGroupShown, row.edgeGroup);
        EXPECT_EQ(v.edgeChoicesShown, row.edgeChoices);
        EXPECT_EQ(v.suspendedDetailsShown, row.details);
        EXPECT_EQ(v.edgeCaption, QString::fromUtf8(row.edgeCaption));
    }
}

TEST_F(GroundFloorDialogTest, BasementWallHasNoEdgeChoicesAndNoWidthCheck) {
    c->FloorPOverA = 0.4;
    // With this type stored and no width given, a ground floor would be stopped by the insulation
    // width check. The basement wall leaves the button unchecked, so the confirmation below
    // passes.
    c->EdgeInsulationType = EdgeInsulationTypes::id_HorizEdgeInsulation;
    Open(UE::id_BasementWall);
    EXPECT_TRUE(dlg->EdgeInsulationGB->isVisibleTo(dlg.get()));
    EXPECT_EQ(dlg->EdgeInsulationGB->title(), QStringLiteral("Basement floor insulation"));
    EXPECT_FALSE(dlg->HorizEdgeInsulationRB->isVisibleTo(dlg.get()));
    EXPECT_FALSE(dlg->HorizEdgeInsulationRB->isChecked());
    EXPECT_TRUE(dlg->BasementHelp1ST->isVisibleTo(dlg.get()));
    EXPECT_TRUE(Confirm());
    Open(UE::id_BasementFloor);
    EXPECT_FALSE(dlg->EdgeInsulationGB->isVisibleTo(dlg.get()));
    EXPECT_TRUE(dlg->BasementHelp4ST->isVisibleTo(dlg.get()));
}

TEST_F(GroundFloorDialogTest, DeckProductOfNoThicknessAsksForOne) {
    auto product = std::make_unique<TUvalueProduct>(false);
    product->ProductCategory_ID = 12;
    product->Name = QStringLiteral("Chipboard");
    product->ProductType = LayerTypes::id_Normal;
    // A resistance per metre of thickness. With the 100 mm answered at the prompt it gives 5 x 0.1
    // = 0.5, the "0.500" expected below.
    product->zThResV = 5;
    // The key is taken first because the next line moves the product into the list, after which
    // the pointer is empty.
    const QString key = product->GetSortKey();
    gUvalueShared.UvalueProductList->add(key, std::move(product));
    Open(UE::id_USuspendedGroundFloor);
    dlg->SuspendedRB->setChecked(true);
    ScriptedModalRunner runner;
    const auto chooseFirst = [](QDialog& Dialog) {
        auto& picker = static_cast<TUvalueDatabaseDialog&>(Dialog);
        // The picker's rows are replaced by a single known one, so the choice does not depend on
        // how it fills its list.
        picker.ProductLB->clear();
        picker.ProductLB->addItem(QStringLiteral("Chipboard{0}"));
        picker.ProductLB->setCurrentRow(0);
        return int(QDialog::Accepted);
    };
    runner.queue(chooseFirst);
    TestUser().queuePromptAnswer(QStringLiteral("100"));
    dlg->DeckFromDatabase();
    EXPECT_EQ(dlg->DeckResistanceEC->text(), QStringLiteral("0.500"));
    EXPECT_EQ(dlg->DeckThicknessEC->text(), QStringLiteral("100"));
    EXPECT_EQ(dlg->DeckDescriptionEC->text(), QStringLiteral("Chipboard"));
    // The picker is back in its insertion state.
    EXPECT_FALSE(dlg->Picker->UseInFloorBT->isVisibleTo(dlg->Picker));
    // A cancelled thickness changes nothing more.
    runner.queue(chooseFirst);
    TestUser().queuePromptAnswer(QString(), false);
    // 18 differs from the 100 left by the first choice, so a thickness written in spite of the
    // cancel would be noticed.
    dlg->DeckThicknessEC->setText(QStringLiteral("18"));
    dlg->DeckFromDatabase();
    EXPECT_EQ(dlg->DeckThicknessEC->text(), QStringLiteral("18"));
}

TEST(AuzGroundFloorDialog, PresetsAndChecks) {
    TAuzGroundFloorDialog dlg;
    // The order is outward and inward airfilm, then outward and inward ground; the lists below
    // follow it.
    auto boxes = [&] {
        return QStringList{dlg.OutwardSubfloorAirfilmResistanceEC->text(),
                           dlg.InwardSubfloorAirfilmResistanceEC->text(),
                           dlg.OutwardGroundResistanceEC->text(),
                           dlg.IntwardGroundResistanceEC->text()};
    };
    dlg.done(QDialog::Accepted);
    EXPECT_EQ(TestUser().messageTexts().last(), QStringLiteral("Select a Ventilation."));
    dlg.VentedGroundFloorRB->setChecked(true);
    EXPECT_EQ(boxes(), QStringList({"0.08", "0.08", "0", "0"}));
    dlg.done(QDialog::Accepted);
    EXPECT_EQ(TestUser().messageTexts().last(),
              QStringLiteral("Select a Material facing the cavity."));
    // With a vented floor the cavity material leaves the pre-set figures alone; it makes a
    // difference only in the non-vented cases below.
    dlg.HighEmmGroundFloorCavityRB->setChecked(true);
    EXPECT_EQ(boxes(), QStringList({"0.08", "0.08", "0", "0"}));
    dlg.done(QDialog::Accepted);
    EXPECT_EQ(dlg.result(), QDialog::Accepted); // zero ground resistances accepted when ventilated
    dlg.NonVentedGroundFloorRB->setChecked(true);
    EXPECT_EQ(boxes(), QStringList({"0.16", "0.11", "0.58", "0.56"}));
    dlg.LowEmmGroundFloorCavityRB->setChecked(true);
    // Low emissivity raises just the two airfilm figures, from 0.16 and 0.11 to 0.80 and 0.23. The
    // ground figures depend on the ventilation and stay.
    EXPECT_EQ(boxes(), QStringList({"0.80", "0.23", "0.58", "0.56"}));
    const AuzGroundFloorValues v = dlg.values();
    EXPECT_EQ(v.Vented, AuzVentedGroundFloorTypes::id_NonVented);
    EXPECT_EQ(v.Emissivity, AuzEmmGroundFloorCavityTypes::id_LowEmmGroundFloorCavity);
    EXPECT_DOUBLE_EQ(v.InwardGroundResistance, 0.56);
    // Non-ventilated needs ground resistances.
    dlg.IntwardGroundResistanceEC->setText(QStringLiteral("0"));
    // The check is called directly with its facts; the final 0 is the inward ground resistance,
    // the one value missing.
    EXPECT_EQ(AuzGroundFloorCloseChecks({true, false, true, 0.8, 0.23, 0.58, 0}).front().text,
              QStringLiteral("Enter an inward Ground thermal resistance."));
    // Loading runs no pre-set.
    TAuzGroundFloorDialog loaded(v);
    // v was read before the box was set to 0, so the loaded dialog has to give back 0.56 for the
    // inward ground.
    EXPECT_EQ(loaded.values(), v);
}

} // namespace
