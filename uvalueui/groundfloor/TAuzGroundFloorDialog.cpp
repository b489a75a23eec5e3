/*
 * Edits a detached set of six sub-floor values, so cancelling leaves the construction as it was.
 * AuzGroundFloorValues copies the values out of a TConstruction, loadFrom turns them into radio
 * buttons and text, and saveTo turns the controls back into a set. A user's click on a radio
 * button overwrites the four resistances with pre-sets, which loading holds off through m_loading.
 * On OK canClose checks what the controls hold, and ApplyAuzGroundFloor then writes the set, a
 * fresh air film layer and the surface resistances into the construction.
 */
#include "uvalueui/groundfloor/TAuzGroundFloorDialog.h"

#include "core/text/NumberFormat.h"
#include "corewidgets/ControlHelpers.h"
#include "corewidgets/dialogs/CloseCheckWalker.h"
#include "corewidgets/dialogs/DialogRules.h"
#include "uvalue/model/TConstruction.h"
#include "uvalue/model/TLayer.h"
#include "uvalueui/groundfloor/GroundFloorDialogRules.h"
#include "uvalueui/material/DialogParts.h"
#include "uvalueui/material/MaterialEditorRules.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// saveTo and canClose both read the boxes through this, so the number that is checked is also the
// number that is stored.
double Number(const QLineEdit* Edit) {
    return EditorReal(Edit->text());
}

// The layout is installed on the box before the buttons are added, so they become its children.
// loadFrom depends on this: it reaches each pair through the parentWidget() of one of its buttons.
QGroupBox* ChoiceGroup(const QString& Caption, QRadioButton* First, QRadioButton* Second,
                       QObject* Owner) {
    QGroupBox* group = NamedGroupBox(Caption);
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(First);
    layout->addWidget(Second);
    // One button group for each pair keeps ventilation and material independent, so choosing one
    // leaves the other alone. The group is not a widget in the layout, so Owner is what deletes
    // it.
    auto* buttons = new QButtonGroup(Owner);
    buttons->addButton(First);
    buttons->addButton(Second);
    return group;
}

} // namespace

// The initialisers are matched by position to the members of AuzGroundFloorValues. The last four
// are all doubles, so reordering either side would still compile and silently swap resistances.
AuzGroundFloorValues AuzGroundFloorValues::From(const TConstruction& c) {
    return {c.AuzVentedGroundFloor,
            c.AuzEmmGroundFloorCavity,
            c.AuzOutwardSubfloorAirfilmResistance,
            c.AuzInwardSubfloorAirfilmResistance,
            c.AuzOutwardGroundResistance,
            c.AuzIntwardGroundResistance};
}

// The exact inverse of From, and it touches these six fields alone. The layer and the surface
// resistances that follow from them are set by ApplyAuzGroundFloor, so calling this by itself
// leaves the layers out of step.
void AuzGroundFloorValues::StoreIn(TConstruction& c) const {
    c.AuzVentedGroundFloor = Vented;
    c.AuzEmmGroundFloorCavity = Emissivity;
    c.AuzOutwardSubfloorAirfilmResistance = OutwardSubfloorAirfilmResistance;
    c.AuzInwardSubfloorAirfilmResistance = InwardSubfloorAirfilmResistance;
    c.AuzOutwardGroundResistance = OutwardGroundResistance;
    c.AuzIntwardGroundResistance = InwardGroundResistance;
}

TAuzGroundFloorDialog::TAuzGroundFloorDialog(const AuzGroundFloorValues& Values, QWidget* parent)
    : CalvixDialog(parent) {
    setObjectName(QStringLiteral("TAuzGroundFloorDialog"));
    setWindowTitle(QStringLiteral("Ground Floor Details"));
    auto* layout = new QVBoxLayout(this);
    NonVentedGroundFloorRB = NamedRadioButton(QStringLiteral("Non-ventilated"),
                                              QStringLiteral("NonVentedGroundFloorRB"));
    VentedGroundFloorRB =
        NamedRadioButton(QStringLiteral("Ventilated"), QStringLiteral("VentedGroundFloorRB"));
    LowEmmGroundFloorCavityRB = NamedRadioButton(QStringLiteral("Low emissivity, reflective"),
                                                 QStringLiteral("LowEmmGroundFloorCavityRB"));
    HighEmmGroundFloorCavityRB = NamedRadioButton(QStringLiteral("High emissivity, non-reflective"),
                                                  QStringLiteral("HighEmmGroundFloorCavityRB"));
    layout->addWidget(ChoiceGroup(QStringLiteral("Ventilation"), NonVentedGroundFloorRB,
                                  VentedGroundFloorRB, this));
    layout->addWidget(ChoiceGroup(QStringLiteral("Material facing the cavity"),
                                  LowEmmGroundFloorCavityRB, HighEmmGroundFloorCavityRB, this));
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Outward")), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Inward")), 0, 2);
    OutwardSubfloorAirfilmResistanceEC =
        NamedEdit(QStringLiteral("OutwardSubfloorAirfilmResistanceEC"));
    InwardSubfloorAirfilmResistanceEC =
        NamedEdit(QStringLiteral("InwardSubfloorAirfilmResistanceEC"));
    OutwardGroundResistanceEC = NamedEdit(QStringLiteral("OutwardGroundResistanceEC"));
    IntwardGroundResistanceEC = NamedEdit(QStringLiteral("IntwardGroundResistanceEC"));
    grid->addWidget(new QLabel(QStringLiteral("Subfloor air film resistance (m\u00b2K/W)")), 1, 0);
    grid->addWidget(OutwardSubfloorAirfilmResistanceEC, 1, 1);
    grid->addWidget(InwardSubfloorAirfilmResistanceEC, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Ground thermal resistance (m\u00b2K/W)")), 2, 0);
    grid->addWidget(OutwardGroundResistanceEC, 2, 1);
    grid->addWidget(IntwardGroundResistanceEC, 2, 2);
    for (QLineEdit* edit : {OutwardSubfloorAirfilmResistanceEC, InwardSubfloorAirfilmResistanceEC,
                            OutwardGroundResistanceEC, IntwardGroundResistanceEC})
        edit->setMaximumWidth(80);
    layout->addLayout(grid);
    layout->addWidget(OkCancelButtons(this));
    // The rule is connected before the first loadFrom, so loading has to run under m_loading or
    // the pre-sets could replace the stored resistances.
    for (QRadioButton* button : {NonVentedGroundFloorRB, VentedGroundFloorRB,
                                 LowEmmGroundFloorCavityRB, HighEmmGroundFloorCavityRB})
        ConnectClickRule(button, this, [this] { PresetRule(); });
    loadFrom(Values);
}

void TAuzGroundFloorDialog::loadFrom(const AuzGroundFloorValues& v) {
    // Loading sets the stored values; the pre-sets are the user's clicks.
    ScopedFlag loading(m_loading);
    using V = AuzVentedGroundFloorTypes;
    using E = AuzEmmGroundFloorCavityTypes;
    // Qt ignores setChecked(false) on the checked button of an exclusive group. Switching from one
    // choice to the other still works, because checking the second button releases the first.
    NonVentedGroundFloorRB->setChecked(v.Vented == V::id_NonVented);
    VentedGroundFloorRB->setChecked(v.Vented == V::id_Vented);
    // With an undefined value both calls above pass false and would leave an earlier choice
    // standing, so the pair is cleared explicitly.
    if (v.Vented == V::id_UndefinedVented)
        UncheckAllButtons(NonVentedGroundFloorRB->parentWidget());
    LowEmmGroundFloorCavityRB->setChecked(v.Emissivity == E::id_LowEmmGroundFloorCavity);
    HighEmmGroundFloorCavityRB->setChecked(v.Emissivity == E::id_HighEmmGroundFloorCavity);
    if (v.Emissivity == E::id_UndefinedAuzEmmGroundFloorCavity)
        UncheckAllButtons(LowEmmGroundFloorCavityRB->parentWidget());
    OutwardSubfloorAirfilmResistanceEC->setText(FormatFixed(v.OutwardSubfloorAirfilmResistance, 3));
    InwardSubfloorAirfilmResistanceEC->setText(FormatFixed(v.InwardSubfloorAirfilmResistance, 3));
    OutwardGroundResistanceEC->setText(FormatFixed(v.OutwardGroundResistance, 3));
    IntwardGroundResistanceEC->setText(FormatFixed(v.InwardGroundResistance, 3));
}

void TAuzGroundFloorDialog::saveTo(AuzGroundFloorValues& v) const {
    using V = AuzVentedGroundFloorTypes;
    using E = AuzEmmGroundFloorCavityTypes;
    // Neither button checked is a real state and maps back to the undefined value, so loading an
    // undefined set and saving it again keeps it undefined.
    v.Vented = VentedGroundFloorRB->isChecked()      ? V::id_Vented
               : NonVentedGroundFloorRB->isChecked() ? V::id_NonVented
                                                     : V::id_UndefinedVented;
    v.Emissivity = LowEmmGroundFloorCavityRB->isChecked() ? E::id_LowEmmGroundFloorCavity
                   : HighEmmGroundFloorCavityRB->isChecked()
                       ? E::id_HighEmmGroundFloorCavity
                       : E::id_UndefinedAuzEmmGroundFloorCavity;
    v.OutwardSubfloorAirfilmResistance = Number(OutwardSubfloorAirfilmResistanceEC);
    v.InwardSubfloorAirfilmResistance = Number(InwardSubfloorAirfilmResistanceEC);
    v.OutwardGroundResistance = Number(OutwardGroundResistanceEC);
    v.InwardGroundResistance = Number(IntwardGroundResistanceEC);
}

// saveTo assigns all six members, so none of the struct's defaults survives into the result.
AuzGroundFloorValues TAuzGroundFloorDialog::values() const {
    AuzGroundFloorValues v;
    saveTo(v);
    return v;
}

// Replaces all four boxes, including numbers the user has typed. An unmade choice counts as false:
// clicking "Ventilated" with no material chosen asks for the pre-set of (true, false), the same
// one as for high emissivity.
void TAuzGroundFloorDialog::PresetRule() {
    if (m_loading)
        return;
    const AuzSubfloorPreset preset = AuzSubfloorPresetFor(VentedGroundFloorRB->isChecked(),
                                                          LowEmmGroundFloorCavityRB->isChecked());
    OutwardSubfloorAirfilmResistanceEC->setText(preset.outwardAirFilm);
    InwardSubfloorAirfilmResistanceEC->setText(preset.inwardAirFilm);
    OutwardGroundResistanceEC->setText(preset.outwardGround);
    IntwardGroundResistanceEC->setText(preset.inwardGround);
}

bool TAuzGroundFloorDialog::canClose(int result) {
    if (result == QDialog::Rejected)
        return true;
    AuzGroundFloorCloseFacts facts;
    // vented is false both for "Non-ventilated" and for no choice at all, so the checks need this
    // separate flag to tell the two apart. The same holds for materialChosen.
    facts.ventilationChosen =
        NonVentedGroundFloorRB->isChecked() || VentedGroundFloorRB->isChecked();
    facts.vented = VentedGroundFloorRB->isChecked();
    facts.materialChosen =
        LowEmmGroundFloorCavityRB->isChecked() || HighEmmGroundFloorCavityRB->isChecked();
    facts.outwardAirFilm = Number(OutwardSubfloorAirfilmResistanceEC);
    facts.inwardAirFilm = Number(InwardSubfloorAirfilmResistanceEC);
    facts.outwardGround = Number(OutwardGroundResistanceEC);
    facts.inwardGround = Number(IntwardGroundResistanceEC);
    return WalkCloseChecks(*this, nullptr, AuzGroundFloorCloseChecks(facts));
}

// The old air film layer has to go before the new one is placed, since the position is worked out
// from the layer count. Running this again therefore replaces the layer and does not stack a
// second one.
void ApplyAuzGroundFloor(TConstruction& c, const AuzGroundFloorValues& v) {
    v.StoreIn(c);
    c.ClearAuzSubFloorAirFilm();
    // The layer is built const, so its two resistances must be handed over at construction through
    // the carried inputs.
    TLayerCarriedInputs carried;
    carried.TLayer_AustralianProductCB = true;
    carried.TLayer_InwardThermalResistance = v.InwardSubfloorAirfilmResistance;
    carried.TLayer_OutwardThermalResistance = v.OutwardSubfloorAirfilmResistance;
    const TLayer layer({.NewName = QStringLiteral("Subfloor Air Film"),
                        .NewLayerType = LayerTypes::id_AuzSubfloorAirFilm},
                       carried);
    // The index is that of the present last layer. With four layers left after the clearing, the
    // new one is added at index 3.
    c.AddLayer(c.LayerCount() - 1, false, layer);
    c.SetSurfRes(v.OutwardGroundResistance, -1, v.InwardGroundResistance, -1);
}
