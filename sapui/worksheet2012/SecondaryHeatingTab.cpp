// The "Secondary heating" tab of the SAP 2009/2012 worksheet dialog: the secondary room heater
// chosen by group, sub-group, system and fuel, its declared efficiency and HETAS approval. Its
// controls, transfer and rules come with the tab; the frame fills the group list and sets the
// Irish opening state. The values belong to the dwelling itself (never to a second main system).

#include "corewidgets/ControlHelpers.h"
#include "corewidgets/dialogs/CodedLists.h"
#include "corewidgets/dialogs/DialogRules.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sapmodel/lookups/SapHeatingLookups.h"
#include "sapmodel/texts/SapHeatingLists.h"
#include "sapui/worksheet2012/TSAP_V99_EditWorksheetValuesDlg.h"
#include "sapui/worksheet2012/TabBuilders.h"
#include "sapui/worksheet2012/WorksheetControls.h"
#include "sapui/worksheet2012/WorksheetDialogRules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using Dlg = TSAP_V99_EditWorksheetValuesDlg;

namespace {

// The combo box holds group names, so the group is worked out from the shown text and not from the
// position in the list. The number is what the sub-group, system and controls look-ups take.
int SecondaryGroup(const QComboBox* List) {
    return static_cast<int>(HeatingGroupFromName(List->currentText()));
}

} // namespace

// Creates the controls and connects their rules. The lists form a chain from group to sub-group to
// system to fuel, in which each change rule empties the lists below it and refills what it can.
void Dlg::BuildSecondaryHeatingTab(QWidget* Page) {
    auto* layout = new QVBoxLayout(Page);
    QFormLayout* rows = nullptr;
    layout->addWidget(FormGroup(QStringLiteral("Secondary heating system"), {}, Page, rows));
    SecondSpaceHeatingGroupCB = Named<QComboBox>(QStringLiteral("SecondSpaceHeatingGroupCB"), Page);
    secondSpaceHeatingSubGroupCB =
        Named<QComboBox>(QStringLiteral("secondSpaceHeatingSubGroupCB"), Page);
    SecondSpaceHeatingSystemCB =
        Named<QComboBox>(QStringLiteral("SecondSpaceHeatingSystemCB"), Page);
    SecondSpaceHeatingFuelCB =
        Named<CodedComboBox>(QStringLiteral("SecondSpaceHeatingFuelCB"), Page);
    // Affects only how a fuel is drawn; loading and saving compare and store the item's own text.
    SecondSpaceHeatingFuelCB->setDrawnText(&FuelItemDrawnText);
    SecondSpaceHeatingComtrolsCB =
        Named<QComboBox>(QStringLiteral("SecondSpaceHeatingComtrolsCB"), Page);
    // The cast gives the braced list a single pointer type; without it the loop would not compile,
    // as the fuel list is of a derived class.
    for (QComboBox* list :
         {SecondSpaceHeatingGroupCB, secondSpaceHeatingSubGroupCB, SecondSpaceHeatingSystemCB,
          static_cast<QComboBox*>(SecondSpaceHeatingFuelCB)}) {
        // Fixes the width at 48 characters, so the lists do not change size with their contents
        // each time a rule refills them.
        list->setMinimumContentsLength(48);
        list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    }
    rows->addRow(QStringLiteral("Group"), SecondSpaceHeatingGroupCB);
    rows->addRow(QStringLiteral("Sub-group"), secondSpaceHeatingSubGroupCB);
    rows->addRow(QStringLiteral("System"), SecondSpaceHeatingSystemCB);
    rows->addRow(QStringLiteral("Fuel"), SecondSpaceHeatingFuelCB);
    // The controls of a secondary heater are never asked for.
    rows->addRow(SecondSpaceHeatingComtrolsCB);
    // Although hidden, the list is still filled by the group rule, loaded and saved, so a stored
    // controls name that the list contains is kept.
    SecondSpaceHeatingComtrolsCB->hide();
    SecondGasRoomheaterBSTestStdST = Named<QLabel>(QStringLiteral("SecondGasRoomheaterBSTestStdST"),
                                                   Page, QStringLiteral("BS for gas room heaters"));
    SecondGasRoomheaterBSTestStdCB =
        Named<QComboBox>(QStringLiteral("SecondGasRoomheaterBSTestStdCB"), Page);
    // The stored value is the position in this list, for example 2 for BS EN 1266, so the order
    // must not change.
    SecondGasRoomheaterBSTestStdCB->addItems(
        {QStringLiteral("BS613"), QStringLiteral("BS EN 13278"), QStringLiteral("BS EN 1266"),
         QStringLiteral("BS 7977-1 not Live Fuel Effect"),
         QStringLiteral("BS 7977-1 Live Fuel Effect")});
    rows->addRow(SecondGasRoomheaterBSTestStdST, SecondGasRoomheaterBSTestStdCB);
    SecondGasRoomheaterBSTestStdST->hide();
    SecondGasRoomheaterBSTestStdCB->hide();

    isHETASSecondSolidFuelRoomHeaterCB =
        Named<QCheckBox>(QStringLiteral("isHETASSecondSolidFuelRoomHeaterCB"), Page,
                         QStringLiteral("Solid fuel room heater is HETAS approved"));
    layout->addWidget(isHETASSecondSolidFuelRoomHeaterCB);
    SecondHeatingUseManuSEDBUKCB =
        Named<QCheckBox>(QStringLiteral("SecondHeatingUseManuSEDBUKCB"), Page,
                         QStringLiteral("Use manufacturer's declared efficiency"));
    layout->addWidget(SecondHeatingUseManuSEDBUKCB);
    QFormLayout* declared = nullptr;
    GroupBox7 = FormGroup(QStringLiteral("Declared efficiency"), QStringLiteral("GroupBox7"), Page,
                          declared);
    SecondHeatingMakeEC = Named<QLineEdit>(QStringLiteral("SecondHeatingMakeEC"), Page);
    SecondHeatingModelEC = Named<QLineEdit>(QStringLiteral("SecondHeatingModelEC"), Page);
    SecondHeatingDeclaredSEDBUKEC =
        Named<QLineEdit>(QStringLiteral("SecondHeatingDeclaredSEDBUKEC"), Page);
    SecondHeatingMakeEC->setFixedWidth(200);
    SecondHeatingModelEC->setFixedWidth(200);
    SecondHeatingDeclaredSEDBUKEC->setFixedWidth(70);
    SecondHeaterTestMethodCB = Named<QComboBox>(QStringLiteral("SecondHeaterTestMethodCB"), Page);
    // Stored by position as well, from 0 for BS EN 13229 to 4 for OFS A102; a new method can only
    // go at the end.
    SecondHeaterTestMethodCB->addItems(
        {QStringLiteral("BS EN 13229"), QStringLiteral("BS EN 13240"),
         QStringLiteral("BS EN 14785"), QStringLiteral("BS EN 13278"), QStringLiteral("OFS A102")});
    declared->addRow(QStringLiteral("Make"), SecondHeatingMakeEC);
    declared->addRow(QStringLiteral("Model"), SecondHeatingModelEC);
    declared->addRow(QStringLiteral("Declared efficiency, %"), SecondHeatingDeclaredSEDBUKEC);
    declared->addRow(QStringLiteral("BS Test Method"), SecondHeaterTestMethodCB);
    layout->addWidget(GroupBox7);
    layout->addStretch(1);

    // These rules answer the user's choices. A selection made by code does not run them, which is
    // why LoadSecondaryHeating calls the three methods itself.
    ConnectChoiceRule(SecondSpaceHeatingGroupCB, this,
                      [this] { SecondSpaceHeatingGroupCBChange(); });
    ConnectChoiceRule(secondSpaceHeatingSubGroupCB, this,
                      [this] { secondSpaceHeatingSubGroupCBChange(); });
    ConnectChoiceRule(SecondSpaceHeatingSystemCB, this,
                      [this] { SecondSpaceHeatingSystemCBChange(); });
    // The handler is told which of the two boxes was clicked, so one method can serve both
    // directions.
    ConnectClickRule(isHETASSecondSolidFuelRoomHeaterCB, this, [this] {
        HETASSecondSolidFuelRoomHeaterOrManuDeclaredCBClick(isHETASSecondSolidFuelRoomHeaterCB);
    });
    ConnectClickRule(SecondHeatingUseManuSEDBUKCB, this, [this] {
        HETASSecondSolidFuelRoomHeaterOrManuDeclaredCBClick(SecondHeatingUseManuSEDBUKCB);
    });
}

void Dlg::SecondSpaceHeatingGroupCBChange() {
    const int group = SecondaryGroup(SecondSpaceHeatingGroupCB);
    // Everything that depends on the group is emptied first, so no system or fuel of the former
    // group can stay selected. The system list is refilled only by the sub-group rule.
    for (QComboBox* list :
         {secondSpaceHeatingSubGroupCB, SecondSpaceHeatingSystemCB, SecondSpaceHeatingComtrolsCB,
          static_cast<QComboBox*>(SecondSpaceHeatingFuelCB)})
        list->clear();
    secondSpaceHeatingSubGroupCB->addItems(HeatingSubGroupNames(group));
    // A single sub-group is chosen (its change rule does not run).
    secondSpaceHeatingSubGroupCB->setCurrentIndex(secondSpaceHeatingSubGroupCB->count() == 1 ? 0
                                                                                             : -1);
    // The controls depend on the group and the SAP version only, so the sub-group and system rules
    // leave this list alone.
    SecondSpaceHeatingComtrolsCB->addItems(
        HeatingControlsNames(group, QString(), m_dwelling.getSAPVersion()));
    SecondSpaceHeatingComtrolsCB->setCurrentIndex(-1);
    SetupEfficiencySource();
    ShowHeatEmitters();
}

void Dlg::secondSpaceHeatingSubGroupCBChange() {
    SecondSpaceHeatingSystemCB->clear();
    SecondSpaceHeatingFuelCB->clear();
    // Sub-groups are counted from 1 in the look-up and from 0 in the list: the first one is passed
    // as 1, and no choice, index -1, as 0. Each item shows one text and carries the system's name
    // as its data, by which loading finds it.
    for (const HeatingSystemItem& item : HeatingSystemItems(
             SecondaryGroup(SecondSpaceHeatingGroupCB),
             secondSpaceHeatingSubGroupCB->currentIndex() + 1, m_dwelling.getSAPVersion()))
        SecondSpaceHeatingSystemCB->addItem(item.shown, item.name);
    // Takes back the automatic selection of the first system, so that none appears chosen before
    // the user or LoadSecondaryHeating picks one.
    SecondSpaceHeatingSystemCB->setCurrentIndex(-1);
    SetupEfficiencySource();
}

void Dlg::SecondSpaceHeatingSystemCBChange() {
    SetupEfficiencySource();
    // Emptied before the look-up, so a system without a matching record leaves no fuels to choose
    // from.
    SecondSpaceHeatingFuelCB->clear();
    HeatingSystemRecord row;
    // The record is found by group, sub-group name, SAP version and system name together. The
    // fuels offered also depend on the main heating's current fuel, so that fuel must be set
    // before this runs, during loading too.
    if (FindHeatingSystemRecordV98(
            row, static_cast<HeatingSystemGroups>(SecondaryGroup(SecondSpaceHeatingGroupCB)),
            secondSpaceHeatingSubGroupCB->currentText(), m_dwelling.getSAPVersion(),
            HeatingSystemName(SecondSpaceHeatingSystemCB,
                              SecondSpaceHeatingSystemCB->currentIndex())))
        SecondSpaceHeatingFuelCB->addItems(
            SecondaryHeatingFuelNames(row, PrimSpaceHeatingFuelCB->currentText()));
    SecondSpaceHeatingFuelCB->setCurrentIndex(-1);
}

// Keeps the HETAS approval and the declared efficiency from both being ticked: ticking one unticks
// the other. Unticking does nothing further, so both may be off.
void Dlg::HETASSecondSolidFuelRoomHeaterOrManuDeclaredCBClick(QCheckBox* Clicked) {
    if (!Clicked->isChecked())
        return;
    (Clicked == isHETASSecondSolidFuelRoomHeaterCB ? SecondHeatingUseManuSEDBUKCB
                                                   : isHETASSecondSolidFuelRoomHeaterCB)
        ->setChecked(false);
}

// Restores the chain from the top down. Each rule clears the lists below it, so a value set before
// the rule above it has run would be lost.
void Dlg::LoadSecondaryHeating(const TSAP_V99_Dwelling& D) {
    // A stored group outside the table of names is not used as an index; the search is then made
    // with an empty text.
    const int stored = static_cast<int>(D.SecondHeatingGroup);
    SecondSpaceHeatingGroupCB->setCurrentIndex(SecondSpaceHeatingGroupCB->findText(
        stored >= 0 && stored < static_cast<int>(HeatingGroupNames.size())
            ? HeatingGroupNames[static_cast<std::size_t>(stored)].toString()
            : QString(),
        Qt::MatchExactly));
    // Fills the sub-group and controls lists for the group just set; without it the searches for
    // the stored names would find nothing.
    SecondSpaceHeatingGroupCBChange();
    // Replaces whatever the group rule selected, even a single sub-group: a stored name that is
    // not in the list gives -1.
    secondSpaceHeatingSubGroupCB->setCurrentIndex(
        secondSpaceHeatingSubGroupCB->findText(D.SecondSubGroupName, Qt::MatchExactly));
    secondSpaceHeatingSubGroupCBChange();
    // Searches the item data, because the stored name can differ from the text shown.
    SecondSpaceHeatingSystemCB->setCurrentIndex(
        SecondSpaceHeatingSystemCB->findData(D.SecondTypeName));
    // Can be set at this point because the group rule filled the list and neither of the two later
    // rules clears it.
    SecondSpaceHeatingComtrolsCB->setCurrentIndex(
        SecondSpaceHeatingComtrolsCB->findText(D.SecondControlsName, Qt::MatchExactly));
    // Needs the system selected above, from which it works out the fuels; only after it can the
    // stored fuel be found.
    SecondSpaceHeatingSystemCBChange();
    SecondSpaceHeatingFuelCB->setCurrentIndex(
        SecondSpaceHeatingFuelCB->findText(D.SecondFuelName, Qt::MatchExactly));
    SecondHeatingUseManuSEDBUKCB->setChecked(D.SecondHeatingUseManuSEDBUK);
    SecondHeatingMakeEC->setText(D.SecondHeatingBoilerMake);
    SecondHeatingModelEC->setText(D.SecondHeatingBoilerModel);
    SetEditReal(SecondHeatingDeclaredSEDBUKEC, D.SecondHeatingDeclaredSEDBUK);
    // An index past the end selects nothing: with five methods, 4 is the last valid one and 5
    // becomes -1. The gas room heater standard below is guarded in the same way.
    SecondHeaterTestMethodCB->setCurrentIndex(
        D.SecondHeaterTestMethod < SecondHeaterTestMethodCB->count() ? D.SecondHeaterTestMethod
                                                                     : -1);
    isHETASSecondSolidFuelRoomHeaterCB->setChecked(D.isHETASSecondSolidFuelRoomHeater);
    SecondGasRoomheaterBSTestStdCB->setCurrentIndex(D.SecondGasRoomheaterBSTestStd <
                                                            SecondGasRoomheaterBSTestStdCB->count()
                                                        ? D.SecondGasRoomheaterBSTestStd
                                                        : -1);
}

// Group, sub-group, system, fuel and controls are saved by name or group value and not by
// position, as the contents of those lists vary with the choices above them and the SAP version.
void Dlg::SaveSecondaryHeating(TSAP_V99_Dwelling& D) const {
    D.SecondHeatingGroup = HeatingGroupFromName(SecondSpaceHeatingGroupCB->currentText());
    D.SecondSubGroupName = secondSpaceHeatingSubGroupCB->currentText();
    // The system's name is fetched through HeatingSystemName, because the list's current text is
    // the shown form, which loading does not search by.
    D.SecondTypeName =
        HeatingSystemName(SecondSpaceHeatingSystemCB, SecondSpaceHeatingSystemCB->currentIndex());
    D.SecondFuelName = SecondSpaceHeatingFuelCB->currentText();
    D.SecondControlsName = SecondSpaceHeatingComtrolsCB->currentText();
    D.SecondHeatingUseManuSEDBUK = SecondHeatingUseManuSEDBUKCB->isChecked();
    D.SecondHeatingBoilerMake = SecondHeatingMakeEC->text();
    D.SecondHeatingBoilerModel = SecondHeatingModelEC->text();
    D.SecondHeatingDeclaredSEDBUK = EditReal(SecondHeatingDeclaredSEDBUKEC);
    D.SecondHeaterTestMethod = SecondHeaterTestMethodCB->currentIndex();
    // The approval counts only while its box is shown, so a tick left on a box that is now hidden
    // is not stored for a heater it does not apply to.
    D.isHETASSecondSolidFuelRoomHeater = isHETASSecondSolidFuelRoomHeaterCB->isChecked() &&
                                         ShownOnPage(isHETASSecondSolidFuelRoomHeaterCB);
    D.SecondGasRoomheaterBSTestStd = SecondGasRoomheaterBSTestStdCB->currentIndex();
}
