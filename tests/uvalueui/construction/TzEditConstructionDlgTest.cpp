/*
 * Tests the construction dialog on two levels: its rules as plain functions on tables of values,
 * and the dialog itself on a real wall. The dialog tests open the dialog on a TConstruction,
 * change controls, then press OK or Cancel and look at what reached the construction. Edits live
 * in the controls until OK passes the close checks, so a refused or cancelled dialog must leave
 * the inputs as they were. Questions, messages and nested dialogs are answered by scripted
 * helpers, whose answers have to be queued before the action that asks.
 */
#include "uvalueui/construction/TzEditConstructionDlg.h"

#include "core/Common.h"
#include "core/TSingleton.h"
#include "corewidgets/StringGrid.h"
#include "corewidgets/dialogs/CodedLists.h"
#include "corewidgets/dialogs/ModalRunner.h"
#include "tests/support/ScriptedUserInteraction.h"
#include "uvalue/TUvalueSingle.h"
#include "uvalue/engine/UvalueCalculation.h"
#include "uvalue/model/TConstruction.h"
#include "uvalue/products/UvalueDatabase.h"
#include "uvalueui/construction/ConstructionDialogRules.h"
#include "uvalueui/material/TEditCorrectionsForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

using UE = UElementTypes;

// The resistance is derived from thickness and lambda: brick of 102 mm at 0.77 gives 0.102 / 0.77,
// about 0.132. A lambda of 0, as the cavity has, gives resistance 0 instead of a division by zero.
TLayer Layer(const QString& Name, LayerTypes Type, double mm, double Lambda) {
    return TLayer(TLayerCreationArgs{.NewName = Name,
                                     .NewThickness = mm,
                                     .Newlambda = Lambda,
                                     .NewResistance = Lambda > 0 ? mm / 1000 / Lambda : 0,
                                     .NewLayerType = Type});
}

// A cavity wall from the outside: brick, mineral wool, block, plaster; with
// WellVented a ventilated cavity between brick and insulation.
std::unique_ptr<TConstruction> Wall(bool WellVented = false) {
    auto c = std::make_unique<TConstruction>(QStringLiteral("Wall"), QString());
    c->ConstructionProjectRegion = UValueRegions::id_UK_UvalueRegion;
    // Places count from 1, with the surfaces outside the inserted layers: brick is layer 1,
    // mineral wool 2, block 3 and plaster 4. With the cavity in place 2, everything behind it
    // moves up by one, which is why the place is counted and not written out.
    int at = 1;
    c->AddLayer(at++, false, Layer(QStringLiteral("Brick"), LayerTypes::id_Normal, 102, 0.77));
    if (WellVented)
        c->AddLayer(
            at++, false,
            Layer(QStringLiteral("Cavity"), LayerTypes::id_VentedClearCavity6946_2007, 50, 0));
    c->AddLayer(at++, false,
                Layer(QStringLiteral("Mineral wool"), LayerTypes::id_Normal, 100, 0.0355));
    c->AddLayer(at++, false, Layer(QStringLiteral("Block"), LayerTypes::id_Normal, 100, 0.11));
    c->AddLayer(at++, false, Layer(QStringLiteral("Plaster"), LayerTypes::id_Normal, 13, 0.57));
    // Values whose boxes round: an untouched box must not write its text back.
    c->FastenerTC = 17.00005;
    c->Fastenerpm = 2.125;
    c->Alpha = 0.8;
    return c;
}

// The member order matters, because members are destroyed in reverse: the dialog goes first, then
// the construction it points to, and the reference to the shared U-value state last. That
// reference also keeps lists such as MechFastCorrList alive for the whole test.
class ConstructionDialogTest : public testing::Test {
protected:
    SingletonRef<TUvalueSingle> single;
    std::unique_ptr<TConstruction> c = Wall();
    std::unique_ptr<TzEditConstructionDlg> dlg;

    // Each call builds a new dialog, so nothing typed into the last one carries over. The
    // construction has to be set before FormShow, which fills the controls from it. The window
    // itself is never shown, so the tests ask isHidden; isVisible would be false for every
    // control.
    void Open(TConstruction& Target) {
        dlg = std::make_unique<TzEditConstructionDlg>();
        dlg->Construction = &Target;
        dlg->FormShow();
    }
    // The rule is called directly after the selection, so its effects are in place whatever
    // signals the box sends.
    void ChooseElement(int Code) {
        dlg->ElementTypeCB->selectCode(QString::number(Code));
        dlg->ElementRule();
    }
    // OK as a person presses it: the close checks, then the close handler.
    bool PressOk() {
        // done() may be refused by the close checks. The dialog's result then is not Accepted, and
        // the caller gets false and can go on using the same dialog.
        dlg->done(QDialog::Accepted);
        return dlg->result() == QDialog::Accepted;
    }
    // Counting, rather than just finding one, shows up a loft space that was added beside an old
    // one instead of replacing it.
    int LoftLayers(const TConstruction& Target) const {
        int n = 0;
        for (int i = 0; i < Target.LayerCount(); ++i)
            n += Target.Layer(i)->GetLayerType() == LayerTypes::id_LoftSpace ? 1 : 0;
        return n;
    }
    // Gives the first loft space from the start of the list, or null when there is none. The tests
    // assert a count of 1 before they use the pointer.
    const TLayer* LoftLayer(const TConstruction& Target) const {
        for (int i = 0; i < Target.LayerCount(); ++i)
            if (Target.Layer(i)->GetLayerType() == LayerTypes::id_LoftSpace)
                return Target.Layer(i);
        return nullptr;
    }
};

// A copy of a construction's inputs, layers and external element rows, for telling later whether
// the dialog changed anything. It must be taken before the dialog opens.
struct Snapshot {
    TConstructionInputs inputs;
    std::vector<std::unique_ptr<TLayer>> layers;
    QStringList external;
    // Copying into the base type takes just the TConstructionInputs part. The layers need copies
    // of their own: with pointers to the originals, an edited layer would be compared with itself
    // and always match.
    explicit Snapshot(const TConstruction& C) : inputs(C), external(C.ExternalElements.keys()) {
        for (int i = 0; i < C.LayerCount(); ++i)
            layers.push_back(CopyLayer(*C.Layer(i), nullptr));
    }
    bool Same(const TConstruction& C) const {
        // The cast selects the comparison of the inputs part. The layer counts are compared here,
        // before the loop, so that the index into the copied layers stays in range when a layer
        // was added.
        if (!(static_cast<const TConstructionInputs&>(C) == inputs) ||
            C.LayerCount() != static_cast<int>(layers.size()) ||
            C.ExternalElements.keys() != external)
            return false;
        for (int i = 0; i < C.LayerCount(); ++i)
            if (!C.Layer(i)->SameInputs(*layers[static_cast<std::size_t>(i)]))
                return false;
        return true;
    }
};

} // namespace

// ---- The surface resistance table ----

TEST(ConstructionDialogRules, SurfaceResistanceTable) {
    using R = UValueRegions;
    using D = HeatFlowClass;
    constexpr auto H = Emmissivitys::HighEmmissivity;
    constexpr auto L = Emmissivitys::LowEmmissivity;
    struct Case {
        R region;
        D direction;
        Emmissivitys internal, external;
        bool cavity;
        SurfaceResistanceValues expected; // Rsi, Rsi inward, Rse, Rse inward
    };
    // On the UK row the inward value 0.12 belongs to horizontal flow at high emissivity only; the
    // other directions and low emissivity give 0. With a well-ventilated cavity each side still
    // uses its own emissivity: high inside and low outside gives 0.13 and 0.30, not 0.13 twice.
    const Case cases[] = {
        // The UK row: BS EN ISO 6946 values, low emissivity per side.
        {R::id_UK_UvalueRegion, D::Horizontal, H, H, false, {0.13, 0.12, 0.04, 0}},
        {R::id_UK_UvalueRegion, D::Horizontal, L, L, false, {0.30, 0, 0.07, 0}},
        {R::id_UK_UvalueRegion, D::Upward, H, L, false, {0.10, 0, 0.05, 0}},
        {R::id_UK_UvalueRegion, D::Upward, L, H, false, {0.22, 0, 0.04, 0}},
        {R::id_UK_UvalueRegion, D::SuspendedFloor, L, L, false, {0.55, 0, 0.09, 0}},
        {R::id_UK_UvalueRegion, D::Downward, H, H, false, {0.17, 0, 0.04, 0}},
        // A well-ventilated cavity: the external side takes the internal values.
        {R::id_UK_UvalueRegion, D::Horizontal, H, H, true, {0.13, 0.12, 0.13, 0.12}},
        {R::id_UK_UvalueRegion, D::Horizontal, H, L, true, {0.13, 0.12, 0.30, 0}},
        // Ireland, Asia and Europe share the UK row.
        {R::id_Europe_UvalueRegion, D::Downward, L, H, false, {0.55, 0, 0.04, 0}},
        // Australia and the Middle East: one value whatever the emissivity.
        {R::id_Australia_UvalueRegion, D::Upward, L, L, false, {0.11, 0.16, 0.03, 0.04}},
        {R::id_MiddleEast_UvalueRegionz, D::Horizontal, H, H, false, {0.12, 0.12, 0.03, 0.04}},
        {R::id_Australia_UvalueRegion, D::SuspendedFloor, H, H, true, {0.16, 0.11, 0.16, 0.11}},
        // New Zealand.
        {R::id_NewZealand_UvalueRegion, D::Downward, L, L, false, {0.09, 0.09, 0.03, 0.03}},
    };
    for (const Case& c : cases) {
        const SurfaceResistanceValues got =
            TableSurfaceResistances(c.region, c.direction, c.internal, c.external, c.cavity);
        SCOPED_TRACE(testing::Message() << "region " << static_cast<int>(c.region) << " direction "
                                        << static_cast<int>(c.direction) << " cavity " << c.cavity);
        // The fields are compared one by one so that a failure names the side and the direction
        // that is wrong.
        EXPECT_DOUBLE_EQ(got.internalOutward, c.expected.internalOutward);
        EXPECT_DOUBLE_EQ(got.internalInward, c.expected.internalInward);
        EXPECT_DOUBLE_EQ(got.externalOutward, c.expected.externalOutward);
        EXPECT_DOUBLE_EQ(got.externalInward, c.expected.externalInward);
    }
}

TEST(ConstructionDialogRules, HeatFlowByElementCode) {
    // Code 0 is listed as well and expects Downward, like 3, 7 and 9. Code 6 has a class of its
    // own, since the resistance table has separate rows for a suspended floor.
    const std::pair<int, HeatFlowClass> cases[] = {
        {1, HeatFlowClass::Upward},     {4, HeatFlowClass::Upward},
        {5, HeatFlowClass::Upward},     {10, HeatFlowClass::Upward},
        {11, HeatFlowClass::Upward},    {2, HeatFlowClass::Horizontal},
        {8, HeatFlowClass::Horizontal}, {6, HeatFlowClass::SuspendedFloor},
        {3, HeatFlowClass::Downward},   {7, HeatFlowClass::Downward},
        {9, HeatFlowClass::Downward},   {0, HeatFlowClass::Downward},
    };
    for (const auto& [code, direction] : cases)
        EXPECT_EQ(HeatFlowOfElement(code), direction) << code;
}

// ---- Close checks ----

namespace {

// An SCI P312 wall that passes every check.
ConstructionCloseFacts PassingP312() {
    // Several values sit right on their limit: 1.3 fasteners, 40 for rail width and depth, 25 for
    // the profile depth, and a spacing of 1201 just over the excluded 1200. A test can therefore
    // break one limit by changing one field.
    ConstructionCloseFacts f;
    f.sciP312 = true;
    f.railLayerChosen = true;
    f.compressed = true;
    f.secondLayerChosen = true;
    f.alpha = 1.6;
    f.fastenerLambda = 50;
    f.perSquareMetre = 1.3;
    f.crossSection = 10;
    f.elementCode = 2;
    f.railSpacing = 1201;
    f.railWidth = 40;
    f.railDepth = 40;
    f.profileWidth = 90;
    f.profileDepth = 25;
    f.profileCentres = 600;
    return f;
}

// Reduces the messages to their texts, in order, so that whole lists can be compared. The flags
// keepsOpen and stopsWalk are dropped here and need checks of their own.
QStringList Texts(const CloseCheckMessages& Messages) {
    QStringList texts;
    for (const CloseCheckMessage& m : Messages)
        texts << m.text;
    return texts;
}

} // namespace

TEST(ConstructionDialogRules, P312LimitsAtTheirEdges) {
    EXPECT_TRUE(ConstructionChecksAfterReview(PassingP312()).empty());
    struct Case {
        // A pointer to member lets one table vary any of the double fields; the loop writes
        // through it into a fresh set of facts.
        double ConstructionCloseFacts::*field;
        double value;
        QString message; // empty: accepted
    };
    const QString spacing = QStringLiteral("Rail spacing must be > 1200");
    const QString width = QStringLiteral("Rail width must be > 0 and <= 40");
    const QString depth = QStringLiteral("Rail depth must be > 0 and <= 40");
    const QString number = QStringLiteral("Fasteners per square metre must be > 0 and <= 1.3");
    const QString profile = QStringLiteral(
        "For profiles deeper than 25mm, un-check \"Insulation is compressed by inner or outer "
        "sheet\" and use the compressed insulation thickness in the main calculation.");
    const Case cases[] = {
        {&ConstructionCloseFacts::railSpacing, 1200, spacing},
        {&ConstructionCloseFacts::railSpacing, 1201, {}},
        {&ConstructionCloseFacts::railWidth, 40.1, width},
        {&ConstructionCloseFacts::railWidth, 0, width},
        {&ConstructionCloseFacts::railDepth, 40.1, depth},
        {&ConstructionCloseFacts::perSquareMetre, 1.31, number},
        {&ConstructionCloseFacts::perSquareMetre, 1.3, {}},
        {&ConstructionCloseFacts::profileDepth, 26, profile},
        {&ConstructionCloseFacts::profileDepth, 25, {}},
    };
    for (const Case& c : cases) {
        // Starting again from passing facts keeps the limit broken by one case from adding its
        // message to the next.
        ConstructionCloseFacts facts = PassingP312();
        facts.*(c.field) = c.value;
        const QStringList got = Texts(ConstructionChecksAfterReview(facts));
        // An accepted value expects a list with no entries, which is not the same as a list
        // holding one empty text.
        EXPECT_EQ(got, c.message.isEmpty() ? QStringList{} : QStringList{c.message})
            << c.message.toStdString() << " at " << c.value;
    }

    // Every failing limit is shown, one after the other; the sheet profile
    // is not checked after them.
    ConstructionCloseFacts all = PassingP312();
    // All four limits are broken at once, and so is the profile depth with 30 over 25. Only the
    // four texts are expected, in the order spacing, width, depth, number.
    all.railSpacing = 1200;
    all.railWidth = 41;
    all.railDepth = 0;
    all.perSquareMetre = 2;
    all.profileDepth = 30;
    const CloseCheckMessages messages = ConstructionChecksAfterReview(all);
    EXPECT_EQ(Texts(messages), (QStringList{spacing, width, depth, number}));
    for (std::size_t i = 0; i < messages.size(); ++i) {
        EXPECT_TRUE(messages[i].keepsOpen);
        // Only the last message may stop the walk. If an earlier one did, the user would see the
        // first broken limit and none of the others, though every one of them keeps the dialog
        // open.
        EXPECT_EQ(messages[i].stopsWalk, i + 1 == messages.size());
    }
}

// ---- The dialog on a real construction ----

TEST_F(ConstructionDialogTest, UkWallShowsRsiAndRseAndCavityTakesRsi) {
    Open(*c);
    EXPECT_EQ(dlg->windowTitle(), QStringLiteral("U-value Construction"));
    EXPECT_EQ(dlg->ElementTypeCB->currentCode(), QStringLiteral("2"));
    // Running the table rule by hand puts the table's values in the boxes, whatever resistances
    // the construction came with.
    dlg->SurfaceTableRule();
    EXPECT_EQ(dlg->InternalSurfaceResistanceEC->text(), QStringLiteral("0.130"));
    EXPECT_EQ(dlg->ExternalSurfaceResistanceEC->text(), QStringLiteral("0.040"));
    // The UK row does have an inward value, 0.12, but the box for it stays hidden in this region.
    EXPECT_TRUE(dlg->InwardInternalSurfaceResistanceEC->isHidden());

    // The same wall with a ventilated cavity: the external side now takes the internal value, so
    // its box goes from 0.040 to 0.130.
    auto vented = Wall(true);
    Open(*vented);
    dlg->SurfaceTableRule();
    EXPECT_EQ(dlg->ExternalSurfaceResistanceEC->text(), QStringLiteral("0.130"));
}

TEST_F(ConstructionDialogTest, FloorSwapsCaptionsAndTakesTheDownwardColumn) {
    Open(*c);
    ChooseElement(3);
    // For a floor the two groups change roles while the control names stay. The control named
    // External then stands for the inside and shows the downward 0.170, and the one named Internal
    // shows the outside value 0.040. Code that reads these boxes has to take the element type into
    // account.
    EXPECT_EQ(dlg->ExternalSurfaceGB->title(), QStringLiteral("Internal Surface"));
    EXPECT_EQ(dlg->InternalSurfaceGB->title(), QStringLiteral("External Surface"));
    EXPECT_EQ(dlg->ExternalSurfaceResistanceEC->text(), QStringLiteral("0.170"));
    EXPECT_EQ(dlg->InternalSurfaceResistanceEC->text(), QStringLiteral("0.040"));
    // Going back to a wall must restore the caption, because it follows the element that is chosen
    // now.
    ChooseElement(2);
    EXPECT_EQ(dlg->ExternalSurfaceGB->title(), QStringLiteral("External Surface"));
}

// The inward boxes of the two-direction regions: shown for Australia,
// hidden for the UK, filled and stored either way.
TEST_F(ConstructionDialogTest, InwardBoxesByRegionFilledAndStored) {
    for (const auto region :
         {UValueRegions::id_Australia_UvalueRegion, UValueRegions::id_UK_UvalueRegion}) {
        auto wall = Wall();
        wall->ConstructionProjectRegion = region;
        Open(*wall);
        const bool two = region == UValueRegions::id_Australia_UvalueRegion;
        EXPECT_EQ(dlg->InwardInternalSurfaceResistanceEC->isHidden(), !two);
        EXPECT_EQ(dlg->InwardExternalSurfaceResistanceEC->isHidden(), !two);
        // The box is filled in both regions, also in the UK where nobody sees it.
        EXPECT_FALSE(dlg->InwardInternalSurfaceResistanceEC->text().isEmpty());
        // Typed into the box even when it is hidden, to show that OK stores it regardless of
        // visibility.
        dlg->InwardInternalSurfaceResistanceEC->setText(QStringLiteral("0.250"));
        ASSERT_TRUE(PressOk());
        // The internal surface is the last layer of the construction, hence the index LayerCount()
        // - 1.
        EXPECT_DOUBLE_EQ(wall->Layer(wall->LayerCount() - 1)->TLayer_InwardThermalResistance, 0.25);
    }
}

// OK with nothing touched changes nothing (no box rounds its value); Cancel
// after edits everywhere changes nothing either.
TEST_F(ConstructionDialogTest, OkUntouchedAndCancelLeaveTheConstruction) {
    // The wall's values with many decimals, such as 17.00005, are what makes this check strict:
    // reading an untouched box back would store the rounded text and the comparison would fail.
    const Snapshot before(*c);
    Open(*c);
    ASSERT_TRUE(PressOk());
    // The external elements list is always stored with its 50 rows.
    EXPECT_EQ(c->ExternalElements.count(), TzEditConstructionDlg::kExternalElementRows);
    // The rows that OK always adds are removed first. The snapshot was taken with an empty list
    // and compares the rows too, so it would differ for that reason alone.
    c->ExternalElements.clear();
    EXPECT_TRUE(before.Same(*c));

    // A second snapshot, so that the Cancel half is measured against the state it starts from.
    const Snapshot again(*c);
    Open(*c);
    // The edits reach different parts of the dialog: element type, emissivity, frame type, number
    // boxes, the grid and the notes. Any handler that wrote to the construction at once, instead
    // of on OK, would show up after the reject.
    ChooseElement(4);
    dlg->InternalLowEmissivityRB->setChecked(true);
    dlg->AlphaEC->setText(QStringLiteral("3"));
    dlg->ColdHybridSteelFrameConstructionRB->setChecked(true);
    dlg->AiECz->setText(QStringLiteral("12"));
    SetGridCell(dlg->ExternalElementsSG, 1, 0, QStringLiteral("4"));
    dlg->UvalueReportNotesMemo->setPlainText(QStringLiteral("A note"));
    dlg->reject();
    EXPECT_TRUE(again.Same(*c));
}

TEST_F(ConstructionDialogTest, ExternalElementsAlwaysFiftyRows) {
    // A row holds two numbers divided by a bar. In the grid they go to columns 1 and 2, and
    // GridCell takes the column before the row: "0|1.5" is row 1, so cell (1, 1) is blank and cell
    // (2, 1) shows 1.500.
    c->ExternalElements.add(QStringLiteral("3.5|2"));
    c->ExternalElements.add(QStringLiteral("0|1.5"));
    Open(*c);
    EXPECT_EQ(GridCell(dlg->ExternalElementsSG, 1, 0), QStringLiteral("3.500"));
    EXPECT_EQ(GridCell(dlg->ExternalElementsSG, 1, 1), QString()); // not above 0
    EXPECT_EQ(GridCell(dlg->ExternalElementsSG, 2, 1), QStringLiteral("1.500"));
    EXPECT_EQ(GridCell(dlg->ExternalElementsSG, 0, 49), QStringLiteral("49"));
    // Uses the last row, 49, because a loop that ends one row early would lose exactly this value.
    SetGridCell(dlg->ExternalElementsSG, 2, 49, QStringLiteral("0.7"));
    ASSERT_TRUE(PressOk());
    ASSERT_EQ(c->ExternalElements.count(), 50);
    // OK rewrites every row with three decimals, so "3.5|2" comes back as "3.500|2.000". Blank
    // cells are stored as 0.000, and the two rows given become fifty.
    EXPECT_EQ(c->ExternalElements.key(0), QStringLiteral("3.500|2.000"));
    EXPECT_EQ(c->ExternalElements.key(1), QStringLiteral("0.000|1.500"));
    EXPECT_EQ(c->ExternalElements.key(2), QStringLiteral("0.000|0.000"));
    EXPECT_EQ(c->ExternalElements.key(49), QStringLiteral("0.000|0.700"));
}

// Code 4 inserts a loft space of 0.18; changed to 11 it becomes one of 0.16;
// code 10 with roof construction 2 inserts the 0.2 layer named after it.
TEST_F(ConstructionDialogTest, LoftSpaceLayersFollowTheElementType) {
    // The count before any loft space. Each later step expects this number plus one, which proves
    // that a change of element type replaces the loft space, and the last step expects the plain
    // number again.
    const int layers = c->LayerCount();
    Open(*c);
    ChooseElement(4);
    ASSERT_TRUE(PressOk());
    ASSERT_EQ(LoftLayers(*c), 1);
    EXPECT_EQ(c->LayerCount(), layers + 1);
    EXPECT_EQ(LoftLayer(*c)->LayerName, QStringLiteral("Loft space"));
    EXPECT_DOUBLE_EQ(
        LoftLayer(*c)->GetUNRoundedThermalResistance(AustralianHeatflowInOutTypes::id_ReturnUK),
        0.18);

    Open(*c);
    ChooseElement(11);
    ASSERT_TRUE(PressOk());
    ASSERT_EQ(LoftLayers(*c), 1);
    EXPECT_EQ(c->LayerCount(), layers + 1);
    EXPECT_DOUBLE_EQ(
        LoftLayer(*c)->GetUNRoundedThermalResistance(AustralianHeatflowInOutTypes::id_ReturnUK),
        0.16);

    Open(*c);
    ChooseElement(10);
    // The roof construction must be chosen first.
    EXPECT_FALSE(PressOk());
    EXPECT_EQ(TestUser().messageTexts().last(),
              QStringLiteral("You must select the the roof construction"));
    dlg->RoofConstructionCB->selectCode(QStringLiteral("2"));
    ASSERT_TRUE(PressOk());
    ASSERT_EQ(LoftLayers(*c), 1);
    EXPECT_EQ(LoftLayer(*c)->LayerName,
              QStringLiteral("Sheeted roof, or tiled roof with felt or boards or similar under the "
                             "tiles"));
    EXPECT_DOUBLE_EQ(
        LoftLayer(*c)->GetUNRoundedThermalResistance(AustralianHeatflowInOutTypes::id_ReturnUK),
        0.2);
    EXPECT_EQ(c->RoofConstruction, RoofConstructionTypes::id_SheetedRoofOverUnderlay);

    Open(*c);
    // A wall has no loft space, so the layer from the step before has to disappear and not just
    // lose its type.
    ChooseElement(2);
    ASSERT_TRUE(PressOk());
    EXPECT_EQ(LoftLayers(*c), 0);
    EXPECT_EQ(c->LayerCount(), layers);
}

// The layer grid places the loft space: row 1 for code 10, the current row
// for 4 and 11 (row 1 when it is out of range).
TEST(ConstructionDialogRules, LoftSpaceLayerPlace) {
    // The first entry is the heading, so row 1 shows layer 0 and row 3 shows layer 2. Row 3 gives
    // place 3, directly behind layer 2. Row 0 is the heading, row 6 lies past the five entries and
    // an empty column has no rows at all; each of these falls back to 1. Code 10 ignores the
    // current row.
    const QStringList column{QStringLiteral("No."), QStringLiteral("0"), QStringLiteral("1"),
                             QStringLiteral("2"), QStringLiteral("3")};
    EXPECT_EQ(LoftSpaceLayerIndex(10, column, 3, 6), 1);
    EXPECT_EQ(LoftSpaceLayerIndex(4, column, 3, 6), 3);
    EXPECT_EQ(LoftSpaceLayerIndex(11, column, 0, 6), 1);
    EXPECT_EQ(LoftSpaceLayerIndex(4, column, 6, 6), 1);
    EXPECT_EQ(LoftSpaceLayerIndex(4, {}, 2, 6), 1);
}

// The layers the role lists name keep their roles when a loft space layer
// goes in before them.
TEST_F(ConstructionDialogTest, LayerRolesSurviveAnInsertedLoftSpace) {
    Open(*c);
    dlg->isSCI_P312CB->setChecked(true);
    // The entries carry the layer's index from before the insertion. With the loft space at 1,
    // wool moves from 2 to 3 and block from 3 to 4. Roles written by the old numbers afterwards
    // would hit the brick, now 2, and the wool, now 3.
    ASSERT_TRUE(dlg->LayerBridgedByRailCB->selectItem(QStringLiteral("2|Mineral wool")));
    ASSERT_TRUE(dlg->LightSteelFrameCB->selectItem(QStringLiteral("3|Block")));
    // Sets up the layer grid by hand: row 1 shows layer 0, so the loft space goes in at place 1,
    // ahead of both chosen layers.
    dlg->LayerGridFirstColumn = {QStringLiteral("No."), QStringLiteral("0")};
    dlg->LayerGridCurrentRow = 1;
    ChooseElement(4);
    // These values satisfy the SCI P312 checks: 1500 is over 1200, depth 30 is within 40 and 1.2
    // fasteners is within 1.3. Without them OK would be refused and no layer would be inserted.
    dlg->P312_mm_RailSpacing_sEC->setText(QStringLiteral("1500"));
    dlg->P312_mm_RailDepth_dEC->setText(QStringLiteral("30"));
    dlg->FastenerTCEC->setText(QStringLiteral("50"));
    dlg->FastenerpmEC->setText(QStringLiteral("1.2"));
    dlg->FastenersxAreaEC->setText(QStringLiteral("10"));
    ASSERT_TRUE(PressOk()) << TestUser().messageTexts().join(u'\n').toStdString();
    EXPECT_EQ(c->Layer(1)->GetLayerType(), LayerTypes::id_LoftSpace);
    EXPECT_EQ(c->Layer(3)->LayerName, QStringLiteral("Mineral wool"));
    EXPECT_EQ(c->Layer(3)->SteelFrameAndRailLayerType,
              SteelFrameAndRailLayerTypes::id_BridgedByRail);
    EXPECT_EQ(c->Layer(4)->LayerName, QStringLiteral("Block"));
    EXPECT_EQ(c->Layer(4)->SteelFrameAndRailLayerType,
              SteelFrameAndRailLayerTypes::
                  id_BridgedByFastenersInLightSteelOrBridgedByMehanicalFasteners);
}

TEST_F(ConstructionDialogTest, AlphaFollowsFrameTypeAndP312) {
    Open(*c);
    // Each frame type imposes its own alpha and locks the box: 0.8 for the warm frame, 1.6 for
    // cold or hybrid. Only without a steel frame can the user type a value, and the stud depth is
    // hidden again then.
    dlg->WarmSteelFrameConstructionRB->setChecked(true);
    EXPECT_EQ(dlg->AlphaEC->text(), QStringLiteral("0.8"));
    EXPECT_FALSE(dlg->AlphaEC->isEnabled());
    dlg->ColdHybridSteelFrameConstructionRB->setChecked(true);
    EXPECT_EQ(dlg->AlphaEC->text(), QStringLiteral("1.6"));
    EXPECT_FALSE(dlg->AlphaEC->isEnabled());
    EXPECT_FALSE(dlg->StudDepthEC->isHidden());
    dlg->NotSteelFrameConstructionRB->setChecked(true);
    EXPECT_TRUE(dlg->AlphaEC->isEnabled());
    EXPECT_TRUE(dlg->StudDepthEC->isHidden());
    // SCI P312 fixes alpha at 1.6 as the cold frame does, and the fastener group is renamed to
    // speak of brackets.
    dlg->isSCI_P312CB->setChecked(true);
    EXPECT_EQ(dlg->AlphaEC->text(), QStringLiteral("1.6"));
    EXPECT_FALSE(dlg->AlphaEC->isEnabled());
    EXPECT_EQ(dlg->MechanicalFastenersGB->title(), QStringLiteral("Brackets"));
    EXPECT_EQ(dlg->FastenerTCST->text(), QStringLiteral("Bracket lambda"));
    // Warm Frame clears SCI P312.
    dlg->WarmSteelFrameConstructionRB->setChecked(true);
    EXPECT_FALSE(dlg->isSCI_P312CB->isChecked());
    EXPECT_EQ(dlg->AlphaEC->text(), QStringLiteral("0.8"));
    dlg->NotSteelFrameConstructionRB->setChecked(true);
    // Ticking and unticking leaves alpha at 0 and the box open for typing. The 1.6 that was forced
    // must not stay behind as if the user had entered it.
    dlg->isSCI_P312CB->setChecked(true);
    dlg->isSCI_P312CB->setChecked(false);
    EXPECT_EQ(dlg->AlphaEC->text(), QStringLiteral("0"));
    EXPECT_TRUE(dlg->AlphaEC->isEnabled());
    EXPECT_EQ(dlg->MechanicalFastenersGB->title(), QStringLiteral("Mechanical fasteners"));
}

// Step 6 of the close checks in the dialog: each failing limit is shown.
TEST_F(ConstructionDialogTest, P312LimitsShownOneAfterAnother) {
    Open(*c);
    dlg->isSCI_P312CB->setChecked(true);
    // A rail layer has to be chosen, so that the numeric limits are what the close checks object
    // to.
    dlg->LayerBridgedByRailCB->setCurrentIndex(0);
    dlg->FastenerTCEC->setText(QStringLiteral("50"));
    dlg->FastenerpmEC->setText(QStringLiteral("2"));
    dlg->FastenersxAreaEC->setText(QStringLiteral("10"));
    // 1200 is the excluded edge for the spacing and 2 exceeds 1.3 fasteners, while depth 20 is
    // within its limit. Exactly two messages must follow, in the order of the checks.
    dlg->P312_mm_RailSpacing_sEC->setText(QStringLiteral("1200"));
    dlg->P312_mm_RailDepth_dEC->setText(QStringLiteral("20"));
    // Drops the messages collected so far, because the comparison below is with the complete list.
    TestUser().clear();
    EXPECT_FALSE(PressOk());
    EXPECT_EQ(TestUser().messageTexts(),
              (QStringList{QStringLiteral("Rail spacing must be > 1200"),
                           QStringLiteral("Fasteners per square metre must be > 0 and <= 1.3")}));
    // The box was ticked, but a refused OK must not have written anything to the construction.
    EXPECT_FALSE(c->isSCI_P312);
}

// Compressed insulation with no second layer: Yes reviews, No goes on.
TEST_F(ConstructionDialogTest, SecondCompressedLayerQuestion) {
    Open(*c);
    dlg->isSCI_P312CB->setChecked(true);
    // Compression is ticked and no second layer is chosen, which is what raises the question. The
    // other values pass their limits, so the answer alone decides whether the dialog closes.
    dlg->isInsulationCompressedCB->setChecked(true);
    dlg->LayerBridgedByRailCB->setCurrentIndex(0);
    dlg->FastenerTCEC->setText(QStringLiteral("50"));
    dlg->FastenerpmEC->setText(QStringLiteral("1"));
    dlg->FastenersxAreaEC->setText(QStringLiteral("10"));
    dlg->P312_mm_RailSpacing_sEC->setText(QStringLiteral("1201"));
    dlg->P312_mm_RailDepth_dEC->setText(QStringLiteral("20"));
    // The question comes back on the second OK, so each press needs its own answer queued before
    // it. Yes keeps the dialog open for another look and No lets it close.
    TestUser().queueAnswer(MessageResult::Yes);
    EXPECT_FALSE(PressOk());
    TestUser().queueAnswer(MessageResult::No);
    EXPECT_TRUE(PressOk());
    EXPECT_TRUE(c->isSCI_P312);
    EXPECT_TRUE(c->isInsulationCompressed);
    // Going on without the second layer must leave the role unassigned; -1 means that no layer
    // holds it.
    EXPECT_EQ(FirstLayerWithRole(*c, SteelFrameAndRailLayerTypes::id_NewIsSecondCompressedLayer),
              -1);
}

TEST_F(ConstructionDialogTest, InvertedRoofNeedsAnExternalInsulationLayer) {
    // The element is set on the construction before opening, so the inverted roof box has to
    // appear from FormShow alone, without a change of the element type.
    c->ConstructionElement = UE::id_UFlatRoof;
    Open(*c);
    EXPECT_FALSE(dlg->InvertedFlatRoofCB->isHidden());
    dlg->InvertedFlatRoofCB->setChecked(true);
    EXPECT_FALSE(dlg->InvertedRoofDetailsGB->isHidden());
    EXPECT_FALSE(PressOk());
    EXPECT_EQ(TestUser().messageTexts().last(),
              QStringLiteral("Select a \"Ext. insulation layers\""));
    // Only the four material layers are offered, not the surfaces. Entries count from 0 and layers
    // from 1, so entry 1 is layer 2, the mineral wool. Asserting the count first also guarantees
    // that item(1) exists.
    ASSERT_EQ(dlg->XPSLayerCB->count(), 4);
    dlg->XPSLayerCB->item(1)->setCheckState(Qt::Checked);
    ASSERT_TRUE(PressOk());
    EXPECT_TRUE(c->isInvertedRoof);
    EXPECT_TRUE(c->Layer(2)->IsXPSLayer);
    EXPECT_FALSE(c->Layer(1)->IsXPSLayer);
}

// Basement Wall with the ground floor dialog cancelled: the element and its
// height are set, nothing else.
TEST_F(ConstructionDialogTest, BasementWallWithTheGroundFloorDialogCancelled) {
    UElementTypes asked = UE::id_UndefinedUElementType;
    Open(*c);
    // The ground floor dialog is reached through this replaceable function, so the test can note
    // which element it was asked for and answer as if the user had cancelled.
    dlg->GroundFloor = [&asked](TConstruction&, UElementTypes Type) {
        asked = Type;
        return GroundFloorOutcome{false, false};
    };
    ChooseElement(8);
    dlg->AlphaEC->setText(QStringLiteral("4"));
    dlg->AiECz->setText(QStringLiteral("9"));
    // Copied after the boxes were edited but before OK, so alpha 4 and the other typed value are
    // not in it. Expecting only the element and the height 2.5 to differ proves that both edits
    // are discarded.
    TConstructionInputs expected = *c;
    expected.ConstructionElement = UE::id_BasementWall;
    expected.MeterFloorHeightAboveExtGround = 2.5;
    ASSERT_TRUE(PressOk());
    EXPECT_EQ(asked, UE::id_BasementWall);
    EXPECT_TRUE(static_cast<const TConstructionInputs&>(*c) == expected);

    // Already a basement wall: its height stays.
    c->MeterFloorHeightAboveExtGround = 1.2;
    // A new dialog has none of the functions set on the last one, so the ground floor answer has
    // to be supplied again. No element is chosen this time, as the construction already is a
    // basement wall.
    Open(*c);
    dlg->GroundFloor = [](TConstruction&, UElementTypes) {
        return GroundFloorOutcome{false, false};
    };
    ASSERT_TRUE(PressOk());
    EXPECT_DOUBLE_EQ(c->MeterFloorHeightAboveExtGround, 1.2);
}

TEST_F(ConstructionDialogTest, NotesKeepLineBreaksAsBars) {
    // A bar in the stored text stands for a line break in the memo. The conversion works on the
    // way in and again on OK, and opening alone must leave the stored text as it is.
    c->UvalueReportNotes = QStringLiteral("First line|Second line");
    Open(*c);
    EXPECT_EQ(dlg->UvalueReportNotesMemo->toPlainText(), QStringLiteral("First line\nSecond line"));
    EXPECT_EQ(c->UvalueReportNotes, QStringLiteral("First line|Second line"));
    // The phrase contains a real line break. The list shows it as a space to keep the entry on one
    // line, yet the notes must receive the phrase with its break.
    gUvalueDatabase.UvalueNotesList.add(QStringLiteral("Phrase\ntwo lines"));
    dlg->FormShow();
    auto fresh = std::make_unique<TzEditConstructionDlg>();
    fresh->Construction = c.get();
    fresh->FormShow();
    ASSERT_EQ(fresh->StandardUvaluePhrasesCB->count(), 1);
    EXPECT_EQ(fresh->StandardUvaluePhrasesCB->itemText(0), QStringLiteral("Phrase two lines"));
    fresh->StandardUvaluePhrasesCB->setCurrentIndex(0);
    // Choosing a phrase asks for confirmation first. After Yes the phrase is appended behind an
    // empty line, which is why the stored text has two bars before "Phrase".
    TestUser().queueAnswer(MessageResult::Yes);
    fresh->PhraseChosen();
    EXPECT_EQ(fresh->UvalueReportNotesMemo->toPlainText(),
              QStringLiteral("First line\nSecond line\n\nPhrase\ntwo lines"));
    fresh->done(QDialog::Accepted);
    EXPECT_EQ(c->UvalueReportNotes, QStringLiteral("First line|Second line||Phrase|two lines"));
}

// The surface resistances the dialog shows are what the engine then uses:
// the U-value after OK equals that of a twin given the same values directly.
TEST_F(ConstructionDialogTest, ShownResistancesAreTheEngines) {
    Open(*c);
    // Switching the emissivity refreshes the box at once: the horizontal UK value goes from 0.13
    // to 0.30.
    dlg->InternalLowEmissivityRB->setChecked(true);
    EXPECT_EQ(dlg->InternalSurfaceResistanceEC->text(), QStringLiteral("0.300"));
    ASSERT_TRUE(PressOk());
    EXPECT_DOUBLE_EQ(c->getInternalSurfaceResistance(AustralianHeatflowInOutTypes::id_Outwardz),
                     0.3);
    EXPECT_EQ(c->InternalEmis, Emmissivitys::LowEmmissivity);
    // The twin starts from the same wall and never passes through a dialog, so a difference in the
    // result can only come from what the dialog stored.
    auto twin = Wall();
    twin->SetSurfRes(0.30, 0.04, 0.12, 0);
    twin->InternalEmis = Emmissivitys::LowEmmissivity;
    CalculateUvalue(*c, false);
    CalculateUvalue(*twin, false);
    // Two failed calculations that both gave 0 would compare as equal, so the result has to be
    // above zero first.
    EXPECT_GT(c->getCombinedMethodUvalue(), 0);
    EXPECT_DOUBLE_EQ(c->getCombinedMethodUvalue(), twin->getCombinedMethodUvalue());
}

// The construction's fastener row is kept by its index; choosing a row fills
// the boxes, "Edit..." keeps the row where it stands.
TEST_F(ConstructionDialogTest, FastenerRowsByIndex) {
    // The list is shared by the whole program and exists while the fixture holds its reference. It
    // is emptied first so that the row numbers below are known.
    StringList<>& list = *gUvalueShared.MechFastCorrList;
    list.clear();
    list.add(QStringLiteral("Ties|0.8|17|4|12.5|0|"));
    list.add(QStringLiteral("Brackets|0.8|0.05|2|1|0|on"));
    c->zMechanicalFastenerCorrectionCBIndex = 5; // above the rows: none
    Open(*c);
    EXPECT_EQ(dlg->MechanicalFastenerCorrectionCB->currentIndex(), -1);
    // The box starts with an entry for no fastener, so its index is one more than the row in the
    // list: index 2 is key(1), the brackets.
    EXPECT_EQ(dlg->MechanicalFastenerCorrectionCB->itemText(0), QStringLiteral("~None"));
    dlg->MechanicalFastenerCorrectionCB->setCurrentIndex(2);
    // Fills the boxes from the row's fields. The third field, 0.05, goes to the lambda box, and
    // "on" at the end ticks the point transmittance, which also changes the caption beside the
    // value.
    dlg->FastenerChosen();
    EXPECT_EQ(dlg->FastenerTCEC->text(), QStringLiteral("0.05"));
    EXPECT_TRUE(dlg->UsePointThermalTransmittanceCB->isChecked());
    EXPECT_EQ(dlg->FastenerTCST->text(), QStringLiteral("Point thermal transmittance"));

    ScriptedModalRunner runner;
    // The queued action runs in place of the modal dialog. The cast relies on EditFastener opening
    // a TEditCorrectionsForm, and the number returned stands for the user pressing OK.
    runner.queue([](QDialog& Dialog) {
        static_cast<TEditCorrectionsForm&>(Dialog).DescriptionEC->setText(QStringLiteral("Clips"));
        return int(QDialog::Accepted);
    });
    dlg->EditFastener();
    // The edit goes into the shared list straight away, before this dialog is closed with OK, and
    // the selection stays on index 2.
    EXPECT_EQ(GetDelimitedField(list.key(1), u"|", 1), QStringLiteral("Clips"));
    EXPECT_EQ(dlg->MechanicalFastenerCorrectionCB->currentIndex(), 2);
    ASSERT_TRUE(PressOk());
    // The stored index counts the entry for none as well, so it is 2 and not the list row 1. The
    // construction's own correction text must already carry the new name.
    EXPECT_EQ(c->zMechanicalFastenerCorrectionCBIndex, 2);
    EXPECT_DOUBLE_EQ(c->FastenerTC, 0.05);
    EXPECT_DOUBLE_EQ(c->Fastenerpm, 2);
    EXPECT_TRUE(c->UsePointThermalTransmittance);
    EXPECT_EQ(c->getConstructionMechanicalFastenerCorrectionStr(), QStringLiteral("Clips"));
}
