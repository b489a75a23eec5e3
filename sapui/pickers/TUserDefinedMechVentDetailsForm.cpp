/*
 * Builds the form in its constructor and holds back OK until a name and a duct type are given. The
 * duct type travels as a number, the button's id in the group, which DuctTypeItem and
 * SetDuctTypeItem read and set. Wet rooms, SFP, efficiency and the fan figures are not checked on
 * closing, so whoever reads them back gets the text as typed. Both ventilation groups are created
 * here and neither is hidden.
 */
#include "sapui/pickers/TUserDefinedMechVentDetailsForm.h"

#include "core/seams/UserInteraction.h"
#include "corewidgets/ControlHelpers.h"
#include "sapui/SapDialogParts.h"
#include "uvalueui/material/DialogParts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TUserDefinedMechVentDetailsForm::TUserDefinedMechVentDetailsForm(QWidget* parent)
    : CalvixDialog(parent) {
    setObjectName(QStringLiteral("TUserDefinedMechVentDetailsForm"));
    setWindowTitle(QStringLiteral("User Defined Mechanical Ventilation"));
    auto* layout = new QVBoxLayout(this);

    auto* name = new QFormLayout;
    UserDefinedMechVentBrandModelEC =
        FixedWidthEdit(QStringLiteral("UserDefinedMechVentBrandModelEC"), this, 320);
    name->addRow(QStringLiteral("Brand / Model"), UserDefinedMechVentBrandModelEC);
    layout->addLayout(name);

    auto* ducts = new QHBoxLayout;
    zMechVentDuctTypeGB = new QGroupBox(QStringLiteral("Duct type"), this);
    zMechVentDuctTypeGB->setObjectName(QStringLiteral("zMechVentDuctTypeGB"));
    // A button group is exclusive by default, so choosing one type clears the others. It is no
    // widget and takes no part in the layout; the group box owns it.
    zMechVentDuctTypeGroup = new QButtonGroup(zMechVentDuctTypeGB);
    auto* types = new QVBoxLayout(zMechVentDuctTypeGB);
    int item = 0;
    // The position of a caption becomes its id, so reordering or inserting captions changes the
    // numbers that callers see. "None" is a real answer with id 2, not the same as nothing chosen.
    for (const char* caption : {"Flexible", "Rigid", "None", "Semi-rigid"}) {
        auto* button = new QRadioButton(QString::fromUtf8(caption), zMechVentDuctTypeGB);
        zMechVentDuctTypeGroup->addButton(button, item++);
        types->addWidget(button);
    }
    MechVentInsulatedDuctCB = new QCheckBox(QStringLiteral("Insulated duct"), this);
    MechVentInsulatedDuctCB->setObjectName(QStringLiteral("MechVentInsulatedDuctCB"));
    ducts->addWidget(zMechVentDuctTypeGB);
    ducts->addWidget(MechVentInsulatedDuctCB, 0, Qt::AlignTop);
    ducts->addStretch(1);
    layout->addLayout(ducts);

    BalancedOrMechanicalWholeHouseVentilationGB =
        new QGroupBox(QStringLiteral("Balanced or mechanical whole house ventilation"), this);
    BalancedOrMechanicalWholeHouseVentilationGB->setObjectName(
        QStringLiteral("BalancedOrMechanicalWholeHouseVentilationGB"));
    auto* central = new QFormLayout(BalancedOrMechanicalWholeHouseVentilationGB);
    QWidget* group = BalancedOrMechanicalWholeHouseVentilationGB;
    MechVentNumberOfWetRoomsEC =
        FixedWidthEdit(QStringLiteral("MechVentNumberOfWetRoomsEC"), group);
    MechVentUserDefinedSPFEC = FixedWidthEdit(QStringLiteral("MechVentUserDefinedSPFEC"), group);
    MechVentUserDefinedEfficiencyEC =
        FixedWidthEdit(QStringLiteral("MechVentUserDefinedEfficiencyEC"), group);
    central->addRow(QStringLiteral("Wet rooms excluding kitchen"), MechVentNumberOfWetRoomsEC);
    central->addRow(QStringLiteral("SFP"), MechVentUserDefinedSPFEC);
    central->addRow(QStringLiteral("Efficiency of heat recovery  (%)"),
                    MechVentUserDefinedEfficiencyEC);
    layout->addWidget(BalancedOrMechanicalWholeHouseVentilationGB);

    DecentralisedMechanicalWholeHouseExtractVentilationGB = new QGroupBox(
        QStringLiteral("Decentralised mechanical whole house extract ventilation"), this);
    DecentralisedMechanicalWholeHouseExtractVentilationGB->setObjectName(
        QStringLiteral("DecentralisedMechanicalWholeHouseExtractVentilationGB"));
    Fans.Build(DecentralisedMechanicalWholeHouseExtractVentilationGB, QStringLiteral("SFP"), true);
    layout->addWidget(DecentralisedMechanicalWholeHouseExtractVentilationGB);

    QDialogButtonBox* buttons = OkCancelButtons(this);
    OKBtn = buttons->button(QDialogButtonBox::Ok);
    OKBtn->setText(QStringLiteral("OK"));
    // The Enter key then presses OK, which still goes through canClose.
    OKBtn->setDefault(true);
    CancelBtn = buttons->button(QDialogButtonBox::Cancel);
    layout->addWidget(buttons);
}

// checkedId gives -1 when no button is checked, which cannot clash with the ids, as they start at
// 0.
int TUserDefinedMechVentDetailsForm::DuctTypeItem() const {
    return zMechVentDuctTypeGroup->checkedId();
}

// A number without a button, such as -1 or 4, clears the choice. An exclusive group ignores
// setChecked(false) on its checked button, so clearing needs the helper.
void TUserDefinedMechVentDetailsForm::SetDuctTypeItem(int Item) {
    if (QAbstractButton* button = zMechVentDuctTypeGroup->button(Item))
        button->setChecked(true);
    else
        UncheckAllButtons(zMechVentDuctTypeGroup);
}

// Every result but Rejected is checked. The name comes first, so with both entries missing only
// its message appears.
bool TUserDefinedMechVentDetailsForm::canClose(int result) {
    if (result == QDialog::Rejected)
        return true;
    // A name made of spaces alone counts as missing. The focus then moves to the box so that
    // typing can start at once.
    if (UserDefinedMechVentBrandModelEC->text().trimmed().isEmpty()) {
        ShowInformation(QStringLiteral("Enter a Brand / Model."));
        UserDefinedMechVentBrandModelEC->setFocus();
        return false;
    }
    // Only "nothing chosen" is refused here; the item "None" passes.
    if (DuctTypeItem() < 0) {
        ShowInformation(QStringLiteral("Select a duct type."));
        return false;
    }
    return true;
}
