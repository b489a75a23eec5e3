/*
 * Calculates the resistance of an airspace from five number boxes and a heat flow direction, and
 * shows it as text with a warning beside it. A change in a box or a click on a direction leads to
 * Recalculate, which reads the controls afresh and hands them to CalculateAirspace, so no
 * intermediate values are kept. The opener calls loadFrom before showing the dialog and, after OK,
 * saveTo for the inputs and CalculatedResistance for the result text.
 */
#include "uvalueui/material/TSmallAirspaceResistanceDlg.h"

#include "corewidgets/ControlHelpers.h"
#include "corewidgets/dialogs/CloseCheckWalker.h"
#include "corewidgets/dialogs/DialogRules.h"
#include "uvalueui/material/DialogParts.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

TSmallAirspaceResistanceDlg::TSmallAirspaceResistanceDlg(QWidget* parent) : CalvixDialog(parent) {
    setObjectName(QStringLiteral("TSmallAirspaceResistanceDlg"));
    setWindowTitle(QStringLiteral("Airspace Resistance Calculator"));

    dEC = NamedEdit(QStringLiteral("dEC"));
    bEC = NamedEdit(QStringLiteral("bEC"));
    SetHint(bEC, QStringLiteral(
                     "If b is unknown but greater than 10 times d, enter a value > (10 x d)"));
    hroEC = NamedEdit(QStringLiteral("hroEC"));
    E1EC = NamedEdit(QStringLiteral("E1EC"));
    E2EC = NamedEdit(QStringLiteral("E2EC"));

    auto* inputs = new QGridLayout;
    // Ties each caption to its box in display order; the grid row is the position in this array.
    const std::pair<const char*, QLineEdit*> rows[] = {
        {"Airspace thickness (in direction of heatflow), d (mm)", dEC},
        {"Airspace width, b (mm)", bEC},
        {"Black-body radiative coefficient, hro", hroEC},
        {"Emissivity of previous surface, E1", E1EC},
        {"Emissivity of next surface, E2", E2EC},
    };
    int row = 0;
    for (const auto& [caption, edit] : rows) {
        edit->setMaximumWidth(90);
        inputs->addWidget(new QLabel(QString::fromUtf8(caption)), row, 0);
        inputs->addWidget(edit, row++, 1);
    }

    HeatFlowDirectionRG = new QGroupBox(QStringLiteral("Heat Flow Direction"));
    HeatFlowDirectionRG->setObjectName(QStringLiteral("HeatFlowDirectionRG"));
    HeatFlowDirection = new QButtonGroup(this);
    auto* directions = new QVBoxLayout(HeatFlowDirectionRG);
    for (const char* caption : {"Horizontal", "Upwards", "Downwards"}) {
        auto* button = new QRadioButton(QString::fromLatin1(caption));
        directions->addWidget(button);
        // The id is the number of buttons already in the group, so the three get 0, 1 and 2. These
        // are the values of AirspaceInputs::direction, which makes the caption order part of the
        // stored meaning.
        HeatFlowDirection->addButton(button, HeatFlowDirection->buttons().size());
    }

    // Guidance: hro by mean temperature.
    auto* guidance = new QGroupBox;
    auto* table = new QGridLayout(guidance);
    table->addWidget(new QLabel(QStringLiteral("Mean Temperature\n(\u00b0C)")), 0, 0);
    table->addWidget(new QLabel(QStringLiteral("hro\n(W/m\u00b2K)")), 0, 1);
    const std::pair<const char*, const char*> pairs[] = {
        {"-10", "4.1"}, {"0", "4.6"}, {"10", "5.1"}, {"20", "5.7"}, {"30", "6.3"}};
    // Row 0 of this table holds the column headings, so the counter starts again at 1.
    row = 1;
    for (const auto& [temperature, hro] : pairs) {
        table->addWidget(new QLabel(QString::fromLatin1(temperature)), row, 0, Qt::AlignRight);
        table->addWidget(new QLabel(QString::fromLatin1(hro)), row++, 1, Qt::AlignRight);
    }
    table->addWidget(new QLabel(QStringLiteral("See EN ISO 6946 Annex B for more details")), row, 0,
                     1, 2);

    auto* result = new QGroupBox(QStringLiteral("Unvented Airspace resistance (m\u00b2K/W)"));
    auto* resultLayout = new QVBoxLayout(result);
    // Holds the text for no result until the first calculation. CalculatedResistance returns
    // whatever this label shows, so the label is the only store of the result.
    CalculatedResistanceST =
        NamedLabel(QStringLiteral("n/a"), QStringLiteral("CalculatedResistanceST"));
    QFont bold = CalculatedResistanceST->font();
    bold.setBold(true);
    CalculatedResistanceST->setFont(bold);
    resultLayout->addWidget(CalculatedResistanceST);
    WarningST = NamedLabel(QStringLiteral("Small or divided unvented airspace (b < 10d)"),
                           QStringLiteral("WarningST"));
    WarningST->setStyleSheet(QStringLiteral("color: #b00000"));
    // Hidden at the start; from then on Recalculate alone decides whether it shows.
    WarningST->hide();
    resultLayout->addWidget(WarningST);

    auto* side = new QVBoxLayout;
    side->addWidget(HeatFlowDirectionRG);
    side->addWidget(guidance);
    auto* top = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addLayout(inputs);
    left->addWidget(result);
    left->addStretch();
    top->addLayout(left);
    top->addLayout(side);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(OkCancelButtons(this));

    // Connected after the controls are built. All five boxes share one rule, since the result
    // depends on all of them together.
    for (QLineEdit* edit : {dEC, bEC, hroEC, E1EC, E2EC})
        ConnectChangeRule(edit, this, [this] { Recalculate(); });
    ConnectClickRule(HeatFlowDirection, this, [this] { Recalculate(); });
}

void TSmallAirspaceResistanceDlg::loadFrom(const AirspaceInputs& Inputs) {
    dEC->setText(Inputs.d);
    bEC->setText(Inputs.b);
    hroEC->setText(Inputs.hro);
    E1EC->setText(Inputs.E1);
    E2EC->setText(Inputs.E2);
    // A direction of -1, or another number without a button, gives a null button here, and the
    // group is then cleared so that no earlier choice lingers from the last use of the dialog.
    if (QAbstractButton* button = HeatFlowDirection->button(Inputs.direction))
        button->setChecked(true);
    else
        UncheckAllButtons(HeatFlowDirection);
    // Needed even with the change rules connected: a text equal to the one already shown raises no
    // change signal, and the result must match the direction just set.
    Recalculate();
}

void TSmallAirspaceResistanceDlg::saveTo(AirspaceInputs& Inputs) const {
    Inputs.d = dEC->text();
    Inputs.b = bEC->text();
    Inputs.hro = hroEC->text();
    Inputs.E1 = E1EC->text();
    Inputs.E2 = E2EC->text();
    // Gives -1 when no direction is checked, the same value loadFrom accepts for none, so the
    // round trip keeps that state.
    Inputs.direction = HeatFlowDirection->checkedId();
}

QString TSmallAirspaceResistanceDlg::CalculatedResistance() const {
    return CalculatedResistanceST->text();
}

// The thickness and width are passed in millimetres as typed, and the order of the arguments (E1
// and E2 before hro) differs from the order of the boxes. With no direction checked, the first
// argument is -1.
void TSmallAirspaceResistanceDlg::Recalculate() {
    const AirspaceResult result = CalculateAirspace(
        HeatFlowDirection->checkedId(), EditorReal(dEC->text()), EditorReal(bEC->text()),
        EditorReal(E1EC->text()), EditorReal(E2EC->text()), EditorReal(hroEC->text()));
    CalculatedResistanceST->setText(result.text);
    WarningST->setVisible(result.warning);
}

// Only the airspace width is handed to the closing checks; the other inputs do not hold the dialog
// open from here.
bool TSmallAirspaceResistanceDlg::canClose(int) {
    return WalkCloseChecks(*this, nullptr, AirspaceCloseChecks(EditorReal(bEC->text())));
}
