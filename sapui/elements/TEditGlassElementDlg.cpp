/*
 * Builds, fills and reads back the editor of a SAP 9.70 opening, adding compass orientation, solar
 * access and a declared U-value to the shared controls. The caller hands over the dwelling first,
 * then loads an opening, and reads the controls back after the dialog ends. Until the first
 * activation is over the Showing flag holds back the default values, so the loaded ones stay.
 * After that a change of opening type or glazing runs the change rule, which ends by writing the
 * indicative U-value unless a declared one is in use.
 */
#include "sapui/elements/TEditGlassElementDlg.h"

#include "core/text/NumberFormat.h"
#include "corewidgets/ControlHelpers.h"
#include "corewidgets/dialogs/CloseCheckWalker.h"
#include "corewidgets/dialogs/DialogRules.h"
#include "sapmodel/TBuilding.h"
#include "sapmodel/openings/GlazingTables.h"
#include "sapmodel/openings/OpeningEditorRules.h"
#include "sapmodel/openings/TGlassElementOld.h"
#include "sapmodel/texts/SapElementVocabulary.h"
#include "sapui/elements/OpeningControls.h"
#include "uvalueui/material/DialogParts.h"
#include "uvalueui/material/MaterialEditorRules.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

using Kind = WindowRooflightDoorElements;

// The glazing types of SAP 9.70: single glazed to triple glazed, argon filled, soft coat low-E.
constexpr int kSap970GlazingTypes = 13;

// The hint of the solar access factor, a line for each overshading class.
const QString kSolarAccessHint =
    QStringLiteral("Overshading\r"
                   "Heavy (>80 % sky blocked) Solar access factor = 0.4\r"
                   "Above average (60-80 % sky blocked) Solar access factor = 0.7\r"
                   "Average or unknown (20-60 % sky blocked) Solar access factor = 1.0\r"
                   "Very little (<20 % sky blocked) Solar access factor = 1.3");

// One row for each orientation button. Orientation is also the button's id in OrientationGroup, so
// loadFrom finds the button from the stored value and saveTo casts the checked id straight back.
struct CompassButtonSpec {
    const char* Caption;
    const char* Name;
    int Orientation; // Orientations; the unknown one is stored as 9
};
// The first eight rows run clockwise from north and are matched by index with the grid places in
// the constructor. The ninth is recognised there by its index, 8, so a row moved or inserted here
// needs the same change there.
constexpr CompassButtonSpec kCompassButtons[] = {
    {"North", "NRB", 1},
    {"North East", "NERB", 2},
    {"East", "ERB", 3},
    {"South East", "SERB", 4},
    {"South", "SRB", 5},
    {"South West", "SWRB", 6},
    {"West", "WRB", 7},
    {"North West", "NWRB", 8},
    {"building orientation not known", "UnknownOrientationRB", 9},
};

} // namespace

// The base constructor has already made the shared controls, such as CompassRG, OrientationGroup
// and ElementUvalueEC, so the body only adds its own and lays them all out. The 2 is the number of
// decimals a standard window size uses for its area, the same as loadFrom uses.
TEditGlassElementDlg::TEditGlassElementDlg(QWidget* parent)
    : OpeningEditorBase(
          QStringLiteral("TEditGlassElementDlg"), kSap970GlazingTypes,
          {QStringLiteral("Wood"), QStringLiteral("PVC-u"),
           QStringLiteral("Metal, no thermal break"), QStringLiteral("Metal, 4mm thermal break"),
           QStringLiteral("Metal, 8mm thermal break"), QStringLiteral("Metal, 12mm or more break")},
          QStringLiteral(" &Orientation "), 2, parent) {
    BelongsToCB = new QComboBox;
    BelongsToCB->setObjectName(QStringLiteral("BelongsToCB"));
    BelongsToCB->setMinimumWidth(240);
    {
        auto* grid = new QGridLayout(CompassRG);
        // Row and column for each of the first eight buttons: index 0 (North) goes to row 0,
        // column 1, and index 5 (South West) to row 2, column 0. The centre, row 1, column 1, is
        // left free for the north arrow.
        const int places[][2] = {{0, 1}, {0, 2}, {1, 2}, {2, 2}, {2, 1}, {2, 0}, {1, 0}, {0, 0}};
        int index = 0;
        for (const CompassButtonSpec& spec : kCompassButtons) {
            QRadioButton* button =
                OpeningRadio(QString::fromLatin1(spec.Caption), QString::fromLatin1(spec.Name));
            OrientationGroup->addButton(button, spec.Orientation);
            if (index == 8)
                UnknownOrientationRB = button;
            if (index < 8)
                grid->addWidget(button, places[index][0], places[index][1]);
            else
                grid->addWidget(button, 3, 0, 1, 3);
            ++index;
        }
        auto* rose = new QLabel(QStringLiteral("N \u2191"));
        rose->setAlignment(Qt::AlignCenter);
        grid->addWidget(rose, 1, 1);
    }
    // An orientation is checked from the start, so the group has a choice even before loadFrom
    // runs.
    UnknownOrientationRB->setChecked(true);

    SolarAccessFactorEC = NamedEdit(QStringLiteral("SolarAccessFactorEC"));
    SetHint(SolarAccessFactorEC, kSolarAccessHint);
    ManuDeclaredGlassUvalueCB = new QCheckBox(QStringLiteral("Manufacturer's declared U-value"));
    ManuDeclaredGlassUvalueCB->setObjectName(QStringLiteral("ManuDeclaredGlassUvalueCB"));
    SetHint(
        ManuDeclaredGlassUvalueCB,
        QStringLiteral("Check this box if you want to specify a manufacturer's declared U-value "));
    auto* left = new QFormLayout;
    AddKindRows(*left, *BelongsToCB);
    left->addRow(ManuDeclaredGlassUvalueCB);
    AddSizeRows(*left, QStringLiteral("&U value (W/m\u00B2K)"), nullptr, nullptr);
    auto* right = new QVBoxLayout;
    right->addWidget(CompassRG);
    auto* access = new QFormLayout;
    access->addRow(NamedLabel(QStringLiteral("Solar access factor")), SolarAccessFactorEC);
    auto* note =
        NamedLabel(QStringLiteral("Enter 1 for new dwellings where overshading is not known."));
    note->setWordWrap(true);
    access->addRow(note);
    right->addLayout(access);
    right->addStretch();
    LayOutColumns(left, right);

    // The U-value can be typed only while it is declared by the manufacturer; otherwise
    // SetDefaultValues writes it. loadFrom sets the same state itself after loading the box.
    ConnectClickRule(ManuDeclaredGlassUvalueCB, this, [this] {
        ElementUvalueEC->setEnabled(ManuDeclaredGlassUvalueCB->isChecked());
    });
    ElementUvalueEC->setEnabled(false);
}

// Call this before loadFrom, which picks a row of the list filled here. The pointer is kept for
// the country lookup in SetDefaultValues, so the dwelling must outlive its use by the dialog; null
// gives an empty list.
void TEditGlassElementDlg::setBuilding(const TBuilding* Building) {
    m_building = Building;
    BelongsToCB->clear();
    if (Building != nullptr)
        BelongsToCB->addItems(Sap970OpeningWithinItems(*Building));
    // Filling an empty combo box makes Qt select its first row. Without this reset an element
    // nobody chose would count as chosen in canClose.
    BelongsToCB->setCurrentIndex(-1);
}

// DropElemetList and OwnerElementPosition must be set before the call: the first decides between
// blank or starting values and the stored ones, the second which element is selected.
void TEditGlassElementDlg::loadFrom(const TGlassElementOld& Opening) {
    const bool isNew = DropElemetList;
    setWindowTitle(isNew ? QStringLiteral("New Doors, Windows & Rooflights")
                         : QStringLiteral("Edit Doors, Windows & Rooflights"));
    LoadTypeAndGlazing(Opening.getGlassElementTypeName(), Opening.NewGlassElementType);
    // A position past the end selects nothing: with 5 elements, position 5 becomes -1. A position
    // of -1 passes the test and also selects nothing.
    BelongsToCB->setCurrentIndex(OwnerElementPosition < BelongsToCB->count() ? OwnerElementPosition
                                                                             : -1);
    const auto shown = [isNew](double Value) { return isNew ? QString() : FormatFixed(Value, 2); };
    ElementUvalueEC->setText(shown(Opening.getGlassUvalue()));
    ElementUvalueFactor->setText(isNew ? QStringLiteral("1")
                                       : FormatFixed(Opening.getGlassUvalueFactor(), 2));
    ElemetCostEC->setText(shown(Opening.CostPer));
    DescriptionMemo->setPlainText(Opening.Description);
    LoadAirGap(Opening.getAirGapCode(), Opening.getAirGapDescription());
    // The buttons have ids 1 to 9, so a stored value outside them, such as 0, finds no button and
    // is shown as not known.
    if (QAbstractButton* button = OrientationGroup->button(static_cast<int>(Opening.Orientation)))
        button->setChecked(true);
    else
        UnknownOrientationRB->setChecked(true);
    LoadFrame(Opening.Frame);
    LoadWindowSize(isNew, Opening.getStdWindowSize(), Opening.getWindowWidth(),
                   Opening.getWindowHeight());
    // After the size edits, whose rule writes their product into the area.
    ElementAreaEC->setText(shown(Opening.getGlassArea()));
    ManuDeclaredGlassUvalueCB->setChecked(!isNew && Opening.getManuDeclaredGlassUvalue());
    ElementUvalueEC->setEnabled(ManuDeclaredGlassUvalueCB->isChecked());
    SolarAccessFactorEC->setText(isNew ? QStringLiteral("1")
                                       : FormatFixed(Opening.getGlassSolarAccessFactor(), 2));
}

// Writes the controls into the opening without checking them; the checks belong to canClose. The
// dialog itself is left unchanged.
void TEditGlassElementDlg::saveTo(TGlassElementOld& Opening) const {
    StoreCommonValues(commonValues(), Opening);
    // checkedId is -1 when no button is checked, and the opening then keeps the orientation it
    // had.
    if (OrientationGroup->checkedId() > 0)
        Opening.Orientation = static_cast<Orientations>(OrientationGroup->checkedId());
    Opening.SetManuDeclaredGlassUvalue(ManuDeclaredGlassUvalueCB->isChecked());
    Opening.SetGlassSolarAccessFactor(EditorReal(SolarAccessFactorEC->text()));
}

// The row number serves as the element position, which holds only while the list has one row for
// each element in the dwelling's order.
int TEditGlassElementDlg::chosenElementPosition() const {
    return BelongsToCB->currentIndex();
}

void TEditGlassElementDlg::OpeningTypeOrGlazingChanged() {
    // The solar access edit is handed over as the control a rooflight fixes. The rule stops below
    // while Showing or without a glazing type, so loading never reaches the 1.3 or the defaults.
    const GlazingRuleStart start = BeginGlazingRule({}, *SolarAccessFactorEC);
    if (!start.Runs)
        return;
    const bool rooflight = start.Rooflight;
    if (rooflight)
        SolarAccessFactorEC->setText(QStringLiteral("1.3"));
    // The hint explains how to pick a factor by overshading, so it is emptied when the factor is
    // fixed.
    SetHint(SolarAccessFactorEC, rooflight ? QString() : kSolarAccessHint);
    SolarAccessFactorEC->setEnabled(!rooflight);
    ApplyAirGapOfGlazing(start.Single, start.AirGapWasHidden);
    FrameTypeRG->setEnabled(true);
    // Must be read before show(), which clears the hidden state. Only a compass that was hidden
    // goes back to not known; a change of glazing with the compass in view keeps the user's
    // orientation.
    const bool compassWasHidden = CompassRG->isHidden();
    CompassRG->show();
    if (compassWasHidden)
        UnknownOrientationRB->setChecked(true);
    // Comes last because the indicative U-value depends on the choices settled above.
    SetDefaultValues();
}

void TEditGlassElementDlg::SetDefaultValues() {
    if (Showing || ManuDeclaredGlassUvalueCB->isChecked())
        return;
    // Without a dwelling the country is taken as England, so the dialog also works when
    // setBuilding was given null.
    WriteDefaultUvalue(m_building != nullptr ? m_building->Country : Countries::id_England);
}

// Showing is still set here, so this run only brings the visible and enabled controls into line
// with the loaded opening.
void TEditGlassElementDlg::PrepareToShow() {
    OpeningTypeOrGlazingChanged();
}

// Gathers the state of the controls as plain facts and lets the walker judge them. The shown flags
// go with the chosen flags because a solid door hides its glazing controls, and single glazing its
// air gap, leaving nothing to choose there.
bool TEditGlassElementDlg::canClose(int result) {
    (void)result;
    OpeningV97CloseFacts facts;
    facts.ElementChosen = BelongsToCB->currentIndex() >= 0;
    facts.OpeningTypeChosen = GlazingElementTypeCB->currentIndex() >= 0;
    facts.GlazingShown = ShownOnPage(GlazingTypeCB);
    facts.GlazingChosen = GlazingTypeCB->currentIndex() >= 0;
    facts.AirGapShown = ShownOnPage(AirGapGB);
    facts.AirGapChosen = AirGaps->checkedButton() != nullptr;
    facts.FrameShown = ShownOnPage(FrameTypeRG);
    facts.FrameChosen = FrameTypes->checkedButton() != nullptr;
    facts.Uvalue = EditorReal(ElementUvalueEC->text());
    return WalkCloseChecks(*this, nullptr, OpeningV97CloseChecks(facts));
}
