// The change and click rules of the layer and material editor, its buttons
// and its close check.

#include "core/Common.h"
#include "core/seams/UserInteraction.h"
#include "core/text/NumberFormat.h"
#include "corewidgets/ControlHelpers.h"
#include "corewidgets/dialogs/CloseCheckWalker.h"
#include "corewidgets/dialogs/DialogRules.h"
#include "corewidgets/dialogs/ModalRunner.h"
#include "uvalue/TUvalueSingle.h"
#include "uvalue/model/TLayer.h"
#include "uvalueui/material/MaterialEditorRules.h"
#include "uvalueui/material/MaterialHelpDialogs.h"
#include "uvalueui/material/TEditCorrectionsForm.h"
#include "uvalueui/material/TEditStandardBridgeDlg.h"
#include "uvalueui/material/TSmallAirspaceResistanceDlg.h"
#include "uvalueui/material/TzEditMaterial.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace {

using LT = LayerTypes;

// Each call parses the text as it stands, so every conversion works from the rounded figure on
// display and not from a value kept at full precision.
double Value(const QLineEdit* Edit) {
    return EditorReal(Edit->text());
}

// An empty optional means "leave the box as it is". That differs from an optional holding an empty
// string, which would clear the box.
void SetText(QLineEdit* Edit, const std::optional<QString>& Text) {
    if (Text)
        Edit->setText(*Text);
}

} // namespace

// Links each control to its rule. Writing one box from another can run that box's own rule in
// turn, so the conversion rules stop when FromTheBack is set and set it around their own writes.
// Most of them also stop while Showing is set, so that loading stored values converts nothing.
void TzEditMaterial::ConnectRules() {
    for (const auto& entry : m_typeButtons)
        ConnectClickRule(entry.first, this, [this] { LayerTypeRule(); });
    ConnectChangeRule(ThicknessEC, this, [this] { ThicknessChange(); });
    ConnectChangeRule(ThermalConductivityEC, this, [this] { ConductivityChange(); });
    ConnectChangeRule(ThermalResistanceEC, this, [this] { ResistanceChange(); });
    ConnectChangeRule(VapourResistivityEC, this, [this] { VapourResistivityChange(); });
    ConnectChangeRule(VapourResistanceEC, this, [this] { VapourResistanceChange(); });
    // Unlike a click, currentTextChanged is also emitted when code changes the text, so this rule
    // runs during a fill too.
    connect(AuzInsulationTypesCB, &QComboBox::currentTextChanged, this,
            [this] { InsulationTypeChange(); });

    ConnectChangeRule(BridgeConductivityEC, this, [this] { BridgeConductivityChange(); });
    ConnectChangeRule(BridgeResistanceEC, this, [this] { BridgeResistanceChange(); });
    ConnectChangeRule(SecondBridgeConductivityEC, this,
                      [this] { SecondBridgeConductivityChange(); });
    ConnectChangeRule(SecondBridgeResistanceEC, this, [this] { SecondBridgeResistanceChange(); });
    // Both radio buttons change which thickness the bridge uses. The conductivity is the figure
    // that is kept, and the resistance is worked out again from it.
    ConnectClickRule(FixedBridgeThicknessRB, this, [this] { BridgeConductivityChange(); });
    ConnectClickRule(VariableBridgeThicknessRB, this, [this] { BridgeConductivityChange(); });
    ConnectChangeRule(BridgeThicknessEC, this, [this] { BridgeThicknessChange(); });
    connect(BridgeNameCB, &QComboBox::currentTextChanged, this,
            [this] { BridgeNameChange(BridgeNameCB, BridgeConductivityEC); });
    connect(SecondBridgeNameCB, &QComboBox::currentTextChanged, this,
            [this] { BridgeNameChange(SecondBridgeNameCB, SecondBridgeConductivityEC); });
    // The three dimensions share one rule because the proportion depends on them together. The
    // reverse rule, from the proportion, changes only the bridge width.
    for (QLineEdit* edit : {BridgeWidthEC, NonBridgeWidthEC, NonBridgeHeightEC})
        ConnectChangeRule(edit, this, [this] { ProportionFromDimensions(); });
    ConnectChangeRule(ProportionBridgedEC, this, [this] { WidthFromProportion(); });
    ConnectChangeRule(SecondBridgeWidthEC, this, [this] { SecondBridgeWidthChange(); });
    ConnectChangeRule(SecondProportionBridgedEC, this, [this] { SecondProportionChange(); });
    ConnectClickRule(BridgeType, this, [this] { BridgeTypeRule(); });
    ConnectClickRule(SecondBridgeCB, this,
                     [this] { SecondBridgeGB->setVisible(SecondBridgeCB->isChecked()); });
    ConnectClickRule(UserDefinedProportionCB, this, [this] { SpecifyProportionRule(); });
    ConnectChoiceRule(StandardBridgeFractionsCB, this, [this] { StandardBridgeChosen(); });
    connect(EditStandardBridgeEC, &QPushButton::clicked, this, [this] { EditStandardBridge(); });
    connect(NewStandardBridgeBT, &QPushButton::clicked, this, [this] { NewStandardBridge(); });

    ConnectChoiceRule(MechanicalFastenerCorrectionCB, this, [this] { FastenerChosen(); });
    ConnectClickRule(UsePointThermalTransmittanceCB, this, [this] { PointTransmittanceRule(); });
    connect(NewMechCorrBT, &QPushButton::clicked, this, [this] { NewFastener(); });
    connect(EditDatabaseEC, &QPushButton::clicked, this, [this] { EditFastener(); });

    // No target box is passed: a slightly vented layer has its resistance row hidden, so only the
    // airspace details are wanted, not the calculated resistance.
    connect(SlighlyVentedCavityDetailsBT, &QPushButton::clicked, this,
            [this] { CavityDetails(nullptr); });
    connect(SmallAirSpaceResistanceBT, &QPushButton::clicked, this,
            [this] { CavityDetails(ThermalResistanceEC); });
    connect(SmallAirSpaceResistanceInBT, &QPushButton::clicked, this,
            [this] { CavityDetails(InwardThermalResistanceEC); });
    connect(SmallAirSpaceResistanceOutBT, &QPushButton::clicked, this,
            [this] { CavityDetails(OutwardThermalResistanceEC); });
    connect(SmallAirSpaceResistanceForSecondBridgeBT, &QPushButton::clicked, this,
            [this] { CavityDetails(SecondBridgeResistanceEC); });

    connect(BridgeHelpBT, &QPushButton::clicked, this, [this] { ShowBridgeHelp(); });
    // The help dialog is a local object, so it lasts exactly as long as the modal run and is built
    // afresh at each click.
    connect(BitBtn2, &QPushButton::clicked, this, [this] {
        TMechFastersHelpDlg help(this);
        RunModal(help);
    });
    connect(DeltaUHelpBT, &QPushButton::clicked, this, [this] {
        TGapHelpDlg help(this);
        RunModal(help);
    });
}

// ---- Layer type ----

void TzEditMaterial::LayerTypeRule() {
    // The type is empty when no button is checked. The test below is then false for every list, so
    // rows shown by a negated test (thickness, resistance, the bridge type) appear, and rows shown
    // by a plain test (conductivity, vapour resistivity) do not.
    const std::optional<LayerTypes> type = CheckedType();
    const auto is = [&](std::initializer_list<LayerTypes> Types) {
        return type && std::find(Types.begin(), Types.end(), *type) != Types.end();
    };
    SetRowShown(ThicknessEC, !is({LT::id_Membrane}));
    // Hiding this row also turns the material conversions off, since MaterialConversionsShown
    // needs both the conductivity and the resistance box.
    SetRowShown(ThermalConductivityEC, is({LT::id_Normal, LT::id_FixedVPRes}));
    SetRowShown(ThermalResistanceEC, !is({LT::id_Membrane, LT::id_SlightlyVentedCavity6946_2007}));
    SetRowShown(VapourResistivityEC, is({LT::id_Normal}));
    // The bridged cavity and the slightly vented cavity are not in this list, so both can still
    // have a repeating bridge.
    const bool bridgeable = !is({LT::id_UnVentedClearCavityz, LT::id_VentedClearCavityz,
                                 LT::id_Membrane, LT::id_VentedClearCavity6946_2007});
    BridgeTypeRG->setVisible(bridgeable);
    BridgeHelpBT->setVisible(bridgeable);
    // A type that cannot be bridged goes back to the first bridge choice. Otherwise a choice made
    // under an earlier type would stay checked in the hidden group and come back with the next
    // bridgeable type.
    if (!bridgeable)
        BridgeType->button(0)->setChecked(true);
    // checkedId is -1 when nothing is checked and 0 for the first choice, so the bridge details
    // show only for a real bridge type.
    ThermalBridgeGB->setVisible(bridgeable && BridgeType->checkedId() > 0);
    const bool cavity = is({LT::id_UnVentedClearCavityz, LT::id_BridgedCavity});
    for (QPushButton* button :
         {SmallAirSpaceResistanceBT, SmallAirSpaceResistanceInBT, SmallAirSpaceResistanceOutBT})
        button->setVisible(cavity);
    const bool slightly = is({LT::id_SlightlyVentedCavity6946_2007});
    for (QWidget* control : std::initializer_list<QWidget*>{
             VentedCavityOpeningAreaEC, VentedCavityOpeningAreaST, SlighlyVentedCavityDetailsBT})
        control->setVisible(slightly);
}

// ---- Material conversions ----

bool TzEditMaterial::MaterialConversionsShown() const {
    // Both boxes must be shown for the pair to convert. Under a cavity type the conductivity is
    // hidden, so a resistance typed there stands alone and does not overwrite the hidden
    // conductivity.
    return ShownOnPage(ThermalConductivityEC) && ShownOnPage(ThermalResistanceEC);
}

void TzEditMaterial::ThicknessChange() {
    // The label repeats the layer thickness beside the bridge boxes. It is set ahead of the guards
    // so that it is also right while the form is being filled.
    BridgeThicknessLB->setText(ThicknessEC->text() + QStringLiteral("mm"));
    if (Showing || FromTheBack || !MaterialConversionsShown())
        return;
    {
        // The flag is held only for this block. It keeps the four writes below from setting off
        // the conductivity, resistance and vapour rules, each of which would convert its partner
        // again from a half-updated set of boxes.
        ScopedFlag back(FromTheBack);
        // The fourth argument tells the calculation whether the vapour pair is in use. It is false
        // for the fixed vapour resistance type, for example, because LayerTypeRule hides the
        // resistivity row there. Results left empty keep their boxes unchanged.
        const ThicknessChangeResult result = ThicknessChanged(
            Value(ThicknessEC), Value(ThermalConductivityEC), Value(ThermalResistanceEC),
            ShownOnPage(VapourResistivityEC) && ShownOnPage(VapourResistanceEC),
            Value(VapourResistivityEC), Value(VapourResistanceEC));
        SetText(ThermalConductivityEC, result.conductivity);
        SetText(ThermalResistanceEC, result.resistance);
        SetText(VapourResistivityEC, result.vapourResistivity);
        SetText(VapourResistanceEC, result.vapourResistance);
    }
    // This must come after the block has ended: with FromTheBack still set, the bridge rule would
    // return at once and the bridge resistance would keep the old thickness.
    BridgeConductivityChange();
}

// The conductivity is the figure the user is typing, so the resistance gives way. ResistanceChange
// is the mirror image, and the flag stops the two from answering each other without end or
// reformatting the box being typed in.
void TzEditMaterial::ConductivityChange() {
    if (Showing || FromTheBack || !MaterialConversionsShown())
        return;
    ScopedFlag back(FromTheBack);
    ThermalResistanceEC->setText(
        ResistanceFromConductivity(Value(ThicknessEC), Value(ThermalConductivityEC)));
}

void TzEditMaterial::ResistanceChange() {
    if (Showing || FromTheBack || !MaterialConversionsShown())
        return;
    ScopedFlag back(FromTheBack);
    ThermalConductivityEC->setText(
        ConductivityFromResistance(Value(ThicknessEC), Value(ThermalResistanceEC)));
}

// The guard tests the thermal pair, not the vapour pair, so under a type without a conductivity
// row the vapour boxes do not convert either.
void TzEditMaterial::VapourResistivityChange() {
    if (Showing || FromTheBack || !MaterialConversionsShown())
        return;
    ScopedFlag back(FromTheBack);
    VapourResistanceEC->setText(
        VapourResistanceFromResistivity(Value(ThicknessEC), Value(VapourResistivityEC)));
}

void TzEditMaterial::VapourResistanceChange() {
    if (Showing || FromTheBack || !MaterialConversionsShown())
        return;
    ScopedFlag back(FromTheBack);
    VapourResistivityEC->setText(
        VapourResistivityFromResistance(Value(ThicknessEC), Value(VapourResistanceEC)));
}

// This rule has no Showing guard, so a change of type always replaces the figure in the box. Code
// that sets both has to set the type first and the stored figure after it, or the stored figure is
// lost.
void TzEditMaterial::InsulationTypeChange() {
    AuzInsulationDecreasePercentEC->setText(
        FormatFixed(InsulationTypeFactor(AuzInsulationTypesCB->currentText()), 3));
}

// ---- Bridge conversions ----

double TzEditMaterial::BridgeThicknessMetres() const {
    // A bridge of fixed thickness has its own box; otherwise the bridge runs through the whole
    // layer and takes the layer's thickness.
    const QLineEdit* box = FixedBridgeThicknessRB->isChecked() ? BridgeThicknessEC : ThicknessEC;
    // The boxes hold millimetres while the bridge conversions need metres: 100 in the box gives
    // 0.1.
    return Value(box) / 1000;
}

void TzEditMaterial::BridgeConductivityChange() {
    if (Showing || FromTheBack)
        return;
    ScopedFlag back(FromTheBack);
    BridgeResistanceEC->setText(
        FormatFixed(Over(BridgeThicknessMetres(), Value(BridgeConductivityEC)), 5));
}

// The same division serves the way back, since conductivity is thickness over resistance: 0.1 /
// 0.76923 gives 0.13000.
void TzEditMaterial::BridgeResistanceChange() {
    if (Showing || FromTheBack)
        return;
    ScopedFlag back(FromTheBack);
    BridgeConductivityEC->setText(
        FormatFixed(Over(BridgeThicknessMetres(), Value(BridgeResistanceEC)), 5));
}

// The second bridge has no thickness box of its own and uses the same thickness as the first.
void TzEditMaterial::SecondBridgeConductivityChange() {
    if (Showing || FromTheBack)
        return;
    ScopedFlag back(FromTheBack);
    SecondBridgeResistanceEC->setText(
        FormatFixed(Over(BridgeThicknessMetres(), Value(SecondBridgeConductivityEC)), 5));
}

void TzEditMaterial::SecondBridgeResistanceChange() {
    if (Showing || FromTheBack)
        return;
    ScopedFlag back(FromTheBack);
    SecondBridgeConductivityEC->setText(
        FormatFixed(Over(BridgeThicknessMetres(), Value(SecondBridgeResistanceEC)), 5));
}

void TzEditMaterial::BridgeThicknessChange() {
    if (Showing || FromTheBack)
        return;
    // Typing a bridge thickness implies a fixed one. The button has to be checked before the
    // conversion below, because BridgeThicknessMetres looks at it to choose the box it reads.
    FixedBridgeThicknessRB->setChecked(true);
    BridgeConductivityChange();
}

void TzEditMaterial::BridgeNameChange(QComboBox* Name, QLineEdit* Conductivity) {
    // While the form is filled the stored conductivity stands.
    if (Showing)
        return;
    // The default is looked up by the name on display. A name without one leaves the conductivity
    // the user already has.
    const std::optional<BridgeMaterialDefault> material =
        BridgeMaterialConductivity(Name->currentText());
    if (!material)
        return;
    if (material->steelFrameMessage)
        ShowInformation(kLightSteelFrameMessage);
    // This write is not guarded by FromTheBack, so the conductivity rule of the same bridge runs
    // and brings its resistance into line.
    Conductivity->setText(material->conductivity);
}

// ---- Proportions ----

void TzEditMaterial::ProportionFromDimensions() {
    // Showing is not tested here, unlike in WidthFromProportion, so the proportion is derived from
    // the dimensions even while the form is being filled. A proportion the user has specified is
    // never overwritten.
    if (FromTheBack || UserDefinedProportionCB->isChecked())
        return;
    const bool second = SecondBridgeCB->isChecked();
    // checkedId is -1 when no bridge type is checked, and max turns that into 0. The second width
    // counts only while its box is ticked; a width left over from an unticked second bridge goes
    // in as 0.
    const double proportion = BridgeProportion(
        std::max(0, BridgeType->checkedId()), second, Value(BridgeWidthEC), Value(NonBridgeWidthEC),
        Value(NonBridgeHeightEC), second ? Value(SecondBridgeWidthEC) : 0);
    ScopedFlag back(FromTheBack);
    ProportionBridgedEC->setText(FormatFixed(proportion, 5));
}

// The reverse of ProportionFromDimensions: the proportion typed is kept, the gap between bridges
// is held fixed, and the bridge width is solved for. It must not run during a fill, where it would
// replace the stored width with a rounded one.
void TzEditMaterial::WidthFromProportion() {
    if (Showing || FromTheBack || UserDefinedProportionCB->isChecked())
        return;
    const bool second = SecondBridgeCB->isChecked();
    const double width = BridgeWidthFromProportion(
        std::max(0, BridgeType->checkedId()), second, Value(ProportionBridgedEC),
        Value(NonBridgeWidthEC), Value(NonBridgeHeightEC), second ? Value(SecondBridgeWidthEC) : 0);
    ScopedFlag back(FromTheBack);
    BridgeWidthEC->setText(FormatFixed(width, 3));
}

// Like ProportionFromDimensions this also runs during a fill, while its reverse,
// SecondProportionChange, does not: on loading, the width leads and the proportion follows.
void TzEditMaterial::SecondBridgeWidthChange() {
    if (FromTheBack)
        return;
    ScopedFlag back(FromTheBack);
    SecondProportionBridgedEC->setText(FormatFixed(
        SecondBridgeProportion(std::max(0, BridgeType->checkedId()), Value(BridgeWidthEC),
                               Value(NonBridgeWidthEC), Value(SecondBridgeWidthEC)),
        5));
}

void TzEditMaterial::SecondProportionChange() {
    if (Showing || FromTheBack || UserDefinedProportionCB->isChecked())
        return;
    ScopedFlag back(FromTheBack);
    SecondBridgeWidthEC->setText(
        FormatFixed(SecondBridgeWidthFromProportion(Value(SecondProportionBridgedEC),
                                                    Value(BridgeWidthEC), Value(NonBridgeWidthEC)),
                    3));
}

void TzEditMaterial::BridgeTypeRule() {
    const int type = BridgeType->checkedId();
    // isHidden tells whether the group was hidden explicitly. isVisible would also be false
    // whenever the group's tab is not the current one, and the bridge boxes would then be hidden
    // by mistake.
    ThermalBridgeGB->setVisible(type > 0 && !BridgeTypeRG->isHidden());
    SetRowShown(NonBridgeHeightEC, type == id_BridgedTwoWays);
    SecondBridgeCB->setVisible(type == id_BridgedOneWay);
    SecondBridgeGB->setVisible(SecondBridgeCB->isChecked());
    // The proportion depends on the bridge type as well as on the dimensions, so it is worked out
    // again although no dimension has changed.
    ProportionFromDimensions();
}

void TzEditMaterial::SpecifyProportionRule() {
    const bool specified = UserDefinedProportionCB->isChecked();
    const int type = BridgeType->checkedId();
    // Unchecked, the dimensions come back as the bridge type shows them: the
    // height for two dimensions, the second bridge for one.
    SetRowShown(BridgeWidthEC, !specified);
    SetRowShown(NonBridgeWidthEC, !specified);
    SetRowShown(NonBridgeHeightEC, !specified && type == id_BridgedTwoWays);
    SecondBridgeCB->setVisible(!specified && type == id_BridgedOneWay);
    // The second bridge is offered only for a one-way bridge with derived proportions. In every
    // other case its boxes are reset and its tick removed, so that a hidden second bridge does not
    // linger. Unticking "Specify proportion" on a two-way bridge also ends here.
    if (SecondBridgeCB->isHidden()) {
        for (QLineEdit* edit : {SecondBridgeWidthEC, SecondProportionBridgedEC,
                                SecondBridgeConductivityEC, SecondBridgeResistanceEC})
            edit->setText(QStringLiteral("0"));
        SecondBridgeCB->setChecked(false);
    }
}

// ---- Standard bridges ----

void TzEditMaterial::FillStandardBridgeCombo() {
    // Item 0 is blank with empty data and means no choice. Every other item carries its whole row
    // as data, so handlers read the fields from there and can tell apart two rows that share a
    // name.
    StandardBridgeFractionsCB->clear();
    StandardBridgeFractionsCB->addItem(QString(), QString());
    for (const QString& row : BuiltInStandardBridgeRows())
        StandardBridgeFractionsCB->addItem(GetDelimitedField(row, u"|", 1), row);
    if (const StringList<>* users = gUvalueShared.GlobalUserStandardBridgeList.get()) {
        QFont italic = StandardBridgeFractionsCB->font();
        italic.setItalic(true);
        for (int i = 0; i < users->count(); ++i) {
            StandardBridgeFractionsCB->addItem(GetDelimitedField(users->key(i), u"|", 1),
                                               users->key(i));
            // Italics mark the user's own rows, the only ones EditStandardBridge accepts.
            StandardBridgeFractionsCB->setItemData(StandardBridgeFractionsCB->count() - 1, italic,
                                                   Qt::FontRole);
        }
    }
}

void TzEditMaterial::StandardBridgeChosen() {
    const QString row = StandardBridgeFractionsCB->currentData().toString();
    // The blank item, or no selection at all, leaves the bridge boxes as they are.
    if (row.isEmpty())
        return;
    const StandardBridgeChoice choice = ChooseStandardBridge(row);
    // The proportion is specified before it is written, so that no bridge
    // width is derived from it; the material before the conductivity, so that
    // the row's conductivity stands over a material default.
    UserDefinedProportionCB->setChecked(true);
    {
        ScopedFlag showing(Showing); // no material default, no message yet
        BridgeNameCB->setCurrentText(choice.material);
    }
    // The Showing flag has been restored by now, so this write runs the conductivity rule and the
    // bridge resistance follows the row.
    BridgeConductivityEC->setText(choice.conductivity);
    ProportionBridgedEC->setText(choice.proportion);
    // The message waits until all boxes hold the row's values. It appears once, because the
    // material change above was made with the material rule silenced.
    if (choice.steelFrameMessage)
        ShowInformation(kLightSteelFrameMessage);
}

void TzEditMaterial::EditStandardBridge() {
    const int index = StandardBridgeFractionsCB->currentIndex();
    const QString row = StandardBridgeFractionsCB->currentData().toString();
    if (index <= 0 || row.isEmpty()) {
        ShowInformation(QStringLiteral("Select a type to edit."));
        return;
    }
    // Built-in rows are not in the user list, so there would be nothing for the replacement below
    // to act on.
    if (!IsUserStandardBridgeRow(row)) {
        ShowInformation(QStringLiteral("You can only edit items in italics."));
        return;
    }
    StandardBridgeDlg->loadFrom({GetDelimitedField(row, u"|", 1), GetDelimitedField(row, u"|", 2),
                                 GetDelimitedField(row, u"|", 3), GetDelimitedField(row, u"|", 4)});
    if (RunModal(*StandardBridgeDlg) != QDialog::Accepted)
        return;
    StandardBridgeBoxes boxes;
    StandardBridgeDlg->saveTo(boxes);
    const QString newRow = UserStandardBridgeRow(boxes);
    // The old row's full text identifies the entry to replace, which is why the row is read before
    // the dialog runs and kept unchanged.
    ReplaceUserStandardBridgeRow(*gUvalueShared.GlobalUserStandardBridgeList, row, newRow);
    FillStandardBridgeCombo();
    // Refilling the list discards the selection, so the edited row is found again by its new text;
    // the old text is no longer in the list.
    StandardBridgeFractionsCB->setCurrentIndex(StandardBridgeFractionsCB->findData(newRow));
}

void TzEditMaterial::NewStandardBridge() {
    StandardBridgeDlg->loadFrom({});
    if (RunModal(*StandardBridgeDlg) != QDialog::Accepted)
        return;
    StandardBridgeBoxes boxes;
    StandardBridgeDlg->saveTo(boxes);
    gUvalueShared.GlobalUserStandardBridgeList->add(UserStandardBridgeRow(boxes));
    // The choice is read before the refill clears it. The new row is only added to the list: the
    // earlier choice is selected again, and the bridge boxes keep belonging to it.
    const QString current = StandardBridgeFractionsCB->currentData().toString();
    FillStandardBridgeCombo();
    StandardBridgeFractionsCB->setCurrentIndex(
        current.isEmpty() ? -1 : StandardBridgeFractionsCB->findData(current));
}

// ---- Fasteners ----

void TzEditMaterial::FillFastenerCombo() {
    MechanicalFastenerCorrectionCB->clear();
    // "~None" takes position 0, so a row of the shared list sits one place further down here than
    // in the list itself. EditFastener relies on this offset.
    MechanicalFastenerCorrectionCB->addItem(QStringLiteral("~None"), QStringLiteral("~None"));
    if (const StringList<>* rows = gUvalueShared.MechFastCorrList.get())
        for (int i = 0; i < rows->count(); ++i)
            MechanicalFastenerCorrectionCB->addItem(GetDelimitedField(rows->key(i), u"|", 1),
                                                    rows->key(i));
}

// Selects by description. If several rows share it, the last one wins, because the loop does not
// stop at a match. A description that is not in the list leaves nothing selected (-1).
void TzEditMaterial::SelectFastenerRow(const QString& Description) {
    int found = -1;
    if (Description == QLatin1String("~None"))
        found = 0;
    for (int i = 1; i < MechanicalFastenerCorrectionCB->count(); ++i)
        if (GetDelimitedField(MechanicalFastenerCorrectionCB->itemData(i).toString(), u"|", 1) ==
            Description)
            found = i;
    MechanicalFastenerCorrectionCB->setCurrentIndex(found);
}

void TzEditMaterial::FastenerChosen() {
    const int index = MechanicalFastenerCorrectionCB->currentIndex();
    // No selection is not the same as "~None": it leaves the fastener boxes untouched, so values
    // whose row is not in the list survive.
    if (index < 0)
        return;
    if (index == 0) {
        MechanicalFastenerCorrectionEC->setText(QStringLiteral("~None"));
        for (QLineEdit* edit : {AlphaEC, FastenerTCEC, FastenerpmEC, FastenersxAreaEC, RecessEC})
            edit->clear();
        return;
    }
    m_fastenerBoxes.load(
        FastenerCorrectionRow::FromText(MechanicalFastenerCorrectionCB->currentData().toString()));
}

void TzEditMaterial::PointTransmittanceRule() {
    m_fastenerBoxes.pointTransmittanceRule();
}

void TzEditMaterial::NewFastener() {
    if (!AddFastenerCorrectionRow(*CorrectionsForm))
        return;
    // A new row does not become the choice: the earlier position is restored, so the layer's
    // fastener stays as it was.
    const int current = MechanicalFastenerCorrectionCB->currentIndex();
    FillFastenerCombo();
    MechanicalFastenerCorrectionCB->setCurrentIndex(current);
}

void TzEditMaterial::EditFastener() {
    const int index = MechanicalFastenerCorrectionCB->currentIndex();
    if (index <= 0) {
        ShowInformation(QStringLiteral("Select a type to edit."));
        return;
    }
    // Position 0 is "~None", so combo position 3 is row 2 of the list.
    if (!EditFastenerCorrectionRow(*CorrectionsForm, index - 1))
        return;
    FillFastenerCombo();
    MechanicalFastenerCorrectionCB->setCurrentIndex(index);
}

// ---- Cavity details and help ----

void TzEditMaterial::CavityDetails(QLineEdit* Target) {
    if (LayerForDialogue != nullptr) {
        const TLayer& layer = *LayerForDialogue;
        double d = layer.SmallAirSpace_mm_d;
        // A layer without a stored cavity depth starts from the thickness in the editor: with 0
        // stored and 50 in the box, the calculator opens with 50.0. If that is 0 too, the stored
        // value is kept.
        if (!(d > 0) && Value(ThicknessEC) != 0)
            d = Value(ThicknessEC);
        AirspaceDlg->loadFrom(
            {FormatFixed(d, 1), FormatFixed(layer.SmallAirSpace_mm_b, 1),
             FormatFixed(layer.SmallAirSpace_hro, 3), FormatFixed(layer.SmallAirSpace_E1, 3),
             FormatFixed(layer.SmallAirSpace_E2, 3), layer.SmallAirSpace_HeatFlowDirection});
    }
    if (RunModal(*AirspaceDlg) != QDialog::Accepted)
        return;
    if (Target != nullptr)
        Target->setText(AirspaceDlg->CalculatedResistance());
    if (LayerForDialogue != nullptr) {
        AirspaceInputs inputs;
        AirspaceDlg->saveTo(inputs);
        TLayer& layer = *LayerForDialogue;
        layer.SmallAirSpace_mm_d = EditorReal(inputs.d);
        layer.SmallAirSpace_mm_b = EditorReal(inputs.b);
        layer.SmallAirSpace_hro = EditorReal(inputs.hro);
        layer.SmallAirSpace_E1 = EditorReal(inputs.E1);
        layer.SmallAirSpace_E2 = EditorReal(inputs.E2);
        layer.SmallAirSpace_HeatFlowDirection = inputs.direction;
        // The cavity depth is also the layer's thickness, so the box follows it, and its change
        // rule runs as if the user had typed the figure.
        ThicknessEC->setText(inputs.d);
        // Read by canClose. It is set only after an accepted run with a layer, so cancelling the
        // calculator does not count as completing the details.
        CavityDetailsCompleted = true;
    }
}

void TzEditMaterial::ShowBridgeHelp() {
    // The window is created at the first request and then reused. It is shown without blocking, so
    // the user can read it while filling in the boxes.
    if (ThermalBridgeWindow == nullptr)
        ThermalBridgeWindow = new TThermalBridgeDlg(this);
    ThermalBridgeWindow->resize(515, 330);
    // The offset is added to the current position at each call, so pressing the button three times
    // moves the window 15 pixels right and down in all.
    ThermalBridgeWindow->move(ThermalBridgeWindow->pos() + QPoint(5, 5));
    ThermalBridgeWindow->show();
    ThermalBridgeWindow->raise();
}

bool TzEditMaterial::eventFilter(QObject* watched, QEvent* event) {
    // A key pressed in the resistance box drops the airspace direction at once.
    if (watched == ThermalResistanceEC && event->type() == QEvent::KeyPress &&
        LayerForDialogue != nullptr)
        LayerForDialogue->SmallAirSpace_HeatFlowDirection = -1;
    // The key is only observed and still reaches the box. A resistance written by the calculator
    // involves no key press, so the direction CavityDetails has just stored stands.
    return TfrmKivoBase<CalvixDialog>::eventFilter(watched, event);
}

// ---- Close check ----

bool TzEditMaterial::canClose(int) {
    MaterialCloseFacts facts;
    facts.typeChecked = CheckedType().has_value();
    facts.openingAreaShown = ShownOnPage(VentedCavityOpeningAreaEC);
    facts.openingArea = VentedCavityOpeningAreaEC->text();
    facts.slightlyVentedCheckedAndShown = SlightlyVentedCavity6946_2007CB->isChecked() &&
                                          ShownOnPage(SlightlyVentedCavity6946_2007CB);
    facts.slightlyVentedAtShow = SlightlyVentedCavity;
    facts.cavityDetailsCompleted = CavityDetailsCompleted;
    facts.twoDirectional = AustralianProductCB->isChecked();
    facts.insulationType = AuzInsulationTypesCB->currentText();
    facts.decreasePercent = AuzInsulationDecreasePercentEC->text();
    facts.inwardResistance = InwardThermalResistanceEC->text();
    facts.outwardResistance = OutwardThermalResistanceEC->text();
    facts.fastenersShown = ShownOnPage(MechanicalFastenersBracketsGB);
    facts.fastenerDescription = MechanicalFastenerCorrectionEC->text();
    facts.perSquareMetre = FastenerpmEC->text();
    facts.fastenerLambda = FastenerTCEC->text();
    facts.alpha = AlphaEC->text();
    facts.crossSection = FastenersxAreaEC->text();
    facts.recess = RecessEC->text();
    const CloseCheckMessages messages = MaterialEditorCloseChecks(facts);
    // Only when the missing cavity details come first does the calculator open by itself after the
    // message. The editor stays open even if the calculator is accepted, so the user has to close
    // it again, and by then CavityDetailsCompleted can be set.
    if (!messages.empty() && messages.front().text == kCompleteCavityDetails) {
        WalkCloseChecks(*this, nullptr, messages);
        CavityDetails(nullptr);
        return false;
    }
    return WalkCloseChecks(*this, nullptr, messages);
}
