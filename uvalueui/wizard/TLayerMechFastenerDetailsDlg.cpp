/*
 * Builds a form with one check box over two groups of entries, and shows or hides both groups as
 * the box changes. The constructor makes the widgets, puts them into nested layouts, connects the
 * check box and then applies its rule once. The numbers are held as the text of their edits, and
 * the two choices as the checked button of each radio set. The class adds no close check of its
 * own.
 */
#include "uvalueui/wizard/TLayerMechFastenerDetailsDlg.h"

#include "corewidgets/dialogs/DialogRules.h"
#include "uvalueui/material/DialogParts.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// A row of the form: the caption, the box and its unit.
void AddRow(QFormLayout& Form, const QString& Caption, QLineEdit* Edit, const QString& Unit) {
    // The row is built without a parent. Adding it to the form passes the edit and the unit label
    // on to the widget that holds the form, at once or when the form itself is placed later. The
    // stretch keeps both at the left.
    auto* row = new QHBoxLayout;
    Edit->setFixedWidth(90);
    row->addWidget(Edit);
    row->addWidget(new QLabel(Unit));
    row->addStretch();
    Form.addRow(Caption, row);
}

} // namespace

TLayerMechFastenerDetailsDlg::TLayerMechFastenerDetailsDlg(QWidget* parent) : CalvixDialog(parent) {
    setObjectName(QStringLiteral("TLayerMechFastenerDetailsDlg"));
    setWindowTitle(QStringLiteral("Mechanical Fasteners "));
    LayerDefinesConstructionDetailsCB = NamedCheckBox(
        QStringLiteral("This layer defines the light steel-frame construction type and the "
                       "correction for mechanical fasteners"),
        QStringLiteral("LayerDefinesConstructionDetailsCB"));

    MechFastenersGB = NamedGroupBox(QStringLiteral(" Correction for mechanical fasteners "),
                                    QStringLiteral("MechFastenersGB"));
    AlphaEC = NamedEdit(QStringLiteral("AlphaEC"));
    FastenerpmEC = NamedEdit(QStringLiteral("FastenerpmEC"));
    FastenerTCEC = NamedEdit(QStringLiteral("FastenerTCEC"));
    FastenersxAreaEC = NamedEdit(QStringLiteral("FastenersxAreaEC"));
    // Creating the layout on the group box makes the box the parent of the rows' widgets, so
    // hiding the group hides its edits too.
    auto* fasteners = new QFormLayout(MechFastenersGB);
    AddRow(*fasteners, QStringLiteral("Alpha"), AlphaEC, QStringLiteral("m¯¹"));
    AddRow(*fasteners, QStringLiteral("Fasteners per square metre"), FastenerpmEC, QString());
    AddRow(*fasteners, QStringLiteral("Thermal conductivity of fasteners"), FastenerTCEC,
           QStringLiteral("W/mK"));
    AddRow(*fasteners, QStringLiteral("Fasteners cross- sectional area"), FastenersxAreaEC,
           QStringLiteral("mm²"));

    LightSteelFrameGB =
        NamedGroupBox(QStringLiteral("Light steel-frame Construction Type (BRE Digest 465)"),
                      QStringLiteral("LightSteelFrameGB"));
    NotSteelFrameConstructionRB =
        NamedRadioButton(QStringLiteral("Not a light steel-frame Construction"),
                         QStringLiteral("NotSteelFrameConstructionRB"));
    WarmSteelFrameConstructionRB = NamedRadioButton(QStringLiteral("Warm Frame"),
                                                    QStringLiteral("WarmSteelFrameConstructionRB"));
    WarmSteelFrameConstructionRB->setToolTip(
        QStringLiteral("All of the insulation is outside the steel frame."));
    ColdHybridSteelFrameConstructionRB = NamedRadioButton(
        QStringLiteral("Cold/Hybrid"), QStringLiteral("ColdHybridSteelFrameConstructionRB"));
    ColdHybridSteelFrameConstructionRB->setToolTip(
        QStringLiteral("Some or all of the insulation is between the studs."));
    // One button is checked from the start, so the construction type has an answer even if the
    // person never touches the group.
    NotSteelFrameConstructionRB->setChecked(true);
    StudDepthEC = NamedEdit(QStringLiteral("StudDepthEC"));
    StudSpacingEC = NamedEdit(QStringLiteral("StudSpacingEC"));
    QGroupBox* flange =
        NamedGroupBox(QStringLiteral("Flange width"), QStringLiteral("FlangeWidthGB"));
    Flange50mm =
        NamedRadioButton(QStringLiteral("not exceeding 50mm"), QStringLiteral("Flange50mm"));
    Flange80mm =
        NamedRadioButton(QStringLiteral("not exceeding 80mm"), QStringLiteral("Flange80mm"));
    Flange50mm->setChecked(true);
    // The flange buttons need a group box of their own: radio buttons exclude each other among the
    // children of one parent, so beside the frame types a flange choice would uncheck the
    // construction type.
    auto* flanges = new QVBoxLayout(flange);
    flanges->addWidget(Flange50mm);
    flanges->addWidget(Flange80mm);
    auto* frame = new QVBoxLayout(LightSteelFrameGB);
    frame->addWidget(NotSteelFrameConstructionRB);
    frame->addWidget(WarmSteelFrameConstructionRB);
    frame->addWidget(ColdHybridSteelFrameConstructionRB);
    auto* studs = new QFormLayout;
    // The unit is left empty because the captions of the two stud rows already carry the mm.
    AddRow(*studs, QStringLiteral("Stud depth, d (mm)"), StudDepthEC, QString());
    AddRow(*studs, QStringLiteral("Stud spacing, s (mm)"), StudSpacingEC, QString());
    // Until here the stud rows belong to no widget; adding their layout to the frame's makes them
    // children of the light steel-frame group, so they are hidden with it.
    frame->addLayout(studs);
    frame->addWidget(flange);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LayerDefinesConstructionDetailsCB);
    layout->addWidget(MechFastenersGB);
    layout->addWidget(LightSteelFrameGB);
    layout->addWidget(
        NamedLabel(QStringLiteral("NB: Only one layer in the final construction should define "
                                  "these details"),
                   {}, this));
    layout->addWidget(OkCancelButtons(this));
    ConnectClickRule(LayerDefinesConstructionDetailsCB, this,
                     [this] { LayerDefinesConstructionDetailsCBClick(); });
    // Run once by hand, since no click has happened yet: the groups have to match the check box
    // before the form is first shown.
    LayerDefinesConstructionDetailsCBClick();
}

void TLayerMechFastenerDetailsDlg::LayerDefinesConstructionDetailsCBClick() {
    // Only the visibility changes. Texts and radio choices stay as they were, so unchecking and
    // checking the box again brings the earlier entries back.
    const bool shown = LayerDefinesConstructionDetailsCB->isChecked();
    MechFastenersGB->setVisible(shown);
    LightSteelFrameGB->setVisible(shown);
}
