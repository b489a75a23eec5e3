/*
 * Edits the rdSAP values of one dwelling, which the dialog holds by reference. The dwelling's
 * values are copied into the controls on construction and again at each showing, and go back in
 * one step when the dialog closes with a result other than Rejected. Building parts take another
 * path: their commands change the dwelling at once, so after such a change Cancel is switched off.
 * The close checks work on facts gathered from the controls, including the enabled state that the
 * glazing rule maintains.
 */
#include "sapui/rdsap/TEditrdSAPDateForm.h"

#include "core/Common.h"
#include "core/seams/UserInteraction.h"
#include "core/text/NumberFormat.h"
#include "corewidgets/dialogs/CloseCheckWalker.h"
#include "corewidgets/dialogs/CodedLists.h"
#include "corewidgets/dialogs/DialogRules.h"
#include "corewidgets/dialogs/ModalRunner.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sap2012/rdsap/RdSapDialogRules.h"
#include "sap2012/rdsap/TrdSAPBuildingPart.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "sapui/SapDialogParts.h"
#include "sapui/rdsap/TrdSAPEditBuildingPartDlg.h"
#include "sapui/rdsap/TrdSAPEditFloorDimensionsDlg.h"
#include "uvalueui/material/DialogParts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>



// Creates the controls first, then the layouts that take them over, then the connections, and
// loads the dwelling last because loading writes to almost every control made before it.
TEditrdSAPDateForm::TEditrdSAPDateForm(TSAP_V99_Dwelling& Dwelling, QWidget* parent)
    : CalvixDialog(parent), m_dwelling(Dwelling) {
    setObjectName(QStringLiteral("TEditrdSAPDateForm"));
    setWindowTitle(QStringLiteral("rdSAP Data"));

    LightingCountEC = NamedEdit(QStringLiteral("LightingCountEC"));
    LowEnergyLightingCountEC = NamedEdit(QStringLiteral("LowEnergyLightingCountEC"));
    HabitableRoomsEC = NamedEdit(QStringLiteral("HabitableRoomsEC"));
    HEatedHabitableRoomsEC = NamedEdit(QStringLiteral("HEatedHabitableRoomsEC"));
    // This list and the next are stored by position, not by code, so reordering their items would
    // change the meaning of values already saved. The lists made with NamedCodedList are stored by
    // code instead.
    ConservatoryCB = NamedList(QStringLiteral("ConservatoryCB"), ConservatoryItems());
    PerimetersAndAreasCB =
        NamedList(QStringLiteral("PerimetersAndAreasCB"), PerimetersAndAreasItems());
    BuildingPartsLB = new QListWidget;
    BuildingPartsLB->setObjectName(QStringLiteral("BuildingPartsLB"));
    BuildingPartsLB->setMaximumHeight(100);
    EditBuildingPartBT =
        NamedButton(QStringLiteral("Edit building part..."), QStringLiteral("EditBuildingPartBT"));
    AddBuildingPartBT =
        NamedButton(QStringLiteral("Add building part..."), QStringLiteral("AddBuildingPartBT"));
    DeleteBuildingPartBT = NamedButton(QStringLiteral("Delete building part..."),
                                       QStringLiteral("DeleteBuildingPartBT"));
    ExternalDoorsSE = NamedSpin(QStringLiteral("ExternalDoorsSE"), 99);
    InsulatedExternalDoorsSE = NamedSpin(QStringLiteral("InsulatedExternalDoorsSE"), 99);
    InsulatedDoorUvalueEC = NamedEdit(QStringLiteral("InsulatedDoorUvalueEC"));
    GlazedAreaCB = NamedCodedList(QStringLiteral("GlazedAreaCB"), GlazedAreaItems());
    MultipleGlazedProportionEC = NamedEdit(QStringLiteral("MultipleGlazedProportionEC"));
    MultipleGlazingTypeCB =
        NamedCodedList(QStringLiteral("MultipleGlazingTypeCB"), MultipleGlazingTypeItems());
    WindowsUvalueEC = NamedEdit(QStringLiteral("WindowsUvalueEC"));
    WindowsSolarTranEC = NamedEdit(QStringLiteral("WindowsSolarTranEC"));
    WindowsDataSourceCB =
        NamedCodedList(QStringLiteral("WindowsDataSourceCB"), WindowsDataSourceItems());
    PercentDraughtStrippedEC = NamedEdit(QStringLiteral("PercentDraughtStrippedEC"));
    OpenFireplacesCountSE = NamedSpin(QStringLiteral("OpenFireplacesCountSE"), 99);
    SolarWaterHeatingCB = new QCheckBox(QStringLiteral("Solar water heating"));
    SolarWaterHeatingCB->setObjectName(QStringLiteral("SolarWaterHeatingCB"));
    MechanicalVentilationCB =
        NamedCodedList(QStringLiteral("MechanicalVentilationCB"), MechanicalVentilationItems());

    auto* left = new QFormLayout;
    left->addRow(QStringLiteral("Total fixed lighting outlets:"), LightingCountEC);
    left->addRow(QStringLiteral("Low energy fixed lighting outlets:"), LowEnergyLightingCountEC);
    left->addRow(QStringLiteral("Habitable rooms:"), HabitableRoomsEC);
    left->addRow(QStringLiteral("Heated habitable rooms:"), HEatedHabitableRoomsEC);
    left->addRow(QStringLiteral("Conservatory:"), ConservatoryCB);
    left->addRow(QStringLiteral("Perimeters and areas:"), PerimetersAndAreasCB);
    auto* partButtons = new QVBoxLayout;
    partButtons->addWidget(EditBuildingPartBT);
    partButtons->addWidget(AddBuildingPartBT);
    partButtons->addWidget(DeleteBuildingPartBT);
    partButtons->addStretch(1);
    auto* parts = new QHBoxLayout;
    parts->addWidget(BuildingPartsLB, 1);
    parts->addLayout(partButtons);
    left->addRow(new QLabel(QStringLiteral("Building parts:")));
    left->addRow(parts);
    left->addRow(QStringLiteral("External doors:"), ExternalDoorsSE);
    left->addRow(QStringLiteral("Insulated external doors:"), InsulatedExternalDoorsSE);
    left->addRow(QStringLiteral("Insulated door U-value:"), InsulatedDoorUvalueEC);
    auto* right = new QFormLayout;
    right->addRow(QStringLiteral("Glazed area:"), GlazedAreaCB);
    right->addRow(QStringLiteral("Multiple glazed proportion:"), MultipleGlazedProportionEC);
    right->addRow(QStringLiteral("Multiple glazing type:"), MultipleGlazingTypeCB);
    right->addRow(QStringLiteral("Windows U-value:"), WindowsUvalueEC);
    right->addRow(QStringLiteral("Windows solar transmittance:"), WindowsSolarTranEC);
    right->addRow(QStringLiteral("Windows data source:"), WindowsDataSourceCB);
    right->addRow(QStringLiteral("% draught proofed:"), PercentDraughtStrippedEC);
    right->addRow(QStringLiteral("Open fireplaces count:"), OpenFireplacesCountSE);
    right->addRow(SolarWaterHeatingCB);
    right->addRow(QStringLiteral("Mechanical ventilation:"), MechanicalVentilationCB);

    // Installing the layout on this widget gives it ownership of the controls in both columns; the
    // tab widget and the dialog's own layout then take over in turn, so nothing here is deleted by
    // hand.
    auto* dimensions = new QWidget;
    auto* columns = new QHBoxLayout(dimensions);
    columns->addLayout(left, 1);
    columns->addSpacing(12);
    columns->addLayout(right, 1);
    Pages = new QTabWidget;
    Pages->setObjectName(QStringLiteral("Pages"));
    Pages->addTab(dimensions, QStringLiteral("Dimensions"));
    Pages->addTab(new QWidget, QStringLiteral("Heating"));
    auto* buttons = OkCancelButtons(this);
    // The object names must match those given by OkCancelButtons, since findChild returns null for
    // an unknown name and directChangeMade uses CancelBtn without a test.
    OKBtn = buttons->findChild<QPushButton*>(QStringLiteral("OKBtn"));
    CancelBtn = buttons->findChild<QPushButton*>(QStringLiteral("CancelBtn"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Pages);
    layout->addWidget(buttons);

    // The rule reads only the glazing type, so a change in either of the other two lists just
    // applies the same state again.
    for (QComboBox* list : {static_cast<QComboBox*>(MultipleGlazingTypeCB),
                            static_cast<QComboBox*>(WindowsDataSourceCB),
                            static_cast<QComboBox*>(MechanicalVentilationCB)})
        ConnectChoiceRule(list, this, [this] { GlazingRule(); });
    connect(EditBuildingPartBT, &QPushButton::clicked, this, [this] { EditBuildingPart(); });
    // The item passed by the signal is ignored: EditBuildingPart goes by the current row, which
    // the double-click has set.
    connect(BuildingPartsLB, &QListWidget::itemDoubleClicked, this, [this] { EditBuildingPart(); });
    connect(AddBuildingPartBT, &QPushButton::clicked, this, [this] { AddBuildingPart(); });
    connect(DeleteBuildingPartBT, &QPushButton::clicked, this, [this] { DeleteBuildingPart(); });
    loadFrom(m_dwelling);
}

// Decides by the position in the glazing type list, so it depends on the order of
// MultipleGlazingTypeItems. Disabling leaves the contents alone, and saveTo still writes them.
// canClose reads the resulting enabled state, so this must have run before the dialog closes.
void TEditrdSAPDateForm::GlazingRule() {
    const bool enabled = WindowDataEnabled(MultipleGlazingTypeCB->currentIndex());
    WindowsUvalueEC->setEnabled(enabled);
    WindowsSolarTranEC->setEnabled(enabled);
    WindowsDataSourceCB->setEnabled(enabled);
}

// Values come from d, but the list of building parts is filled from m_dwelling; both callers pass
// m_dwelling, which keeps the two in step.
void TEditrdSAPDateForm::loadFrom(const TSAP_V99_Dwelling& d) {
    LightingCountEC->setText(QString::number(d.getAI(IntValue::FixedLightingOutlets)));
    LowEnergyLightingCountEC->setText(QString::number(d.getAI(IntValue::LowEnergyLightingOutlets)));
    HabitableRoomsEC->setText(QString::number(d.getAI(IntValue::RdSapHabitableRooms)));
    HEatedHabitableRoomsEC->setText(QString::number(d.getAI(IntValue::RdSapHeatedHabitableRooms)));
    const int conservatory = d.getAI(IntValue::RdSapConservatoryType);
    // A stored position past the end selects nothing: with 4 items, 3 selects the last one and 4
    // becomes -1. A stored -1, which saveTo writes when nothing is chosen, passes through and
    // again selects nothing.
    ConservatoryCB->setCurrentIndex(conservatory < ConservatoryCB->count() ? conservatory : -1);
    const int perimeters = d.getAI(IntValue::RdSapMeasurementType);
    PerimetersAndAreasCB->setCurrentIndex(perimeters < PerimetersAndAreasCB->count() ? perimeters
                                                                                     : -1);
    ExternalDoorsSE->setValue(d.getAI(IntValue::RdSapDoors));
    InsulatedExternalDoorsSE->setValue(d.getAI(IntValue::RdSapInsulatedDoors));
    // saveTo reads this text back, so accepting without an edit stores the value as rounded here:
    // 0.12345 is shown as 0.123 and saved as 0.123.
    InsulatedDoorUvalueEC->setText(FormatFixed(d.getAR(RealValue::RdSapInsulatedDoorU), 3));
    GlazedAreaCB->selectCode(d.getAS(StringValue::RdSapGlazedArea));
    MultipleGlazedProportionEC->setText(
        QString::number(d.getAI(IntValue::RdSapMultipleGlazedPercent)));
    MultipleGlazingTypeCB->selectCode(d.getAS(StringValue::RdSapMultipleGlazingType));
    WindowsUvalueEC->setText(FormatFixed(d.getAR(RealValue::RdSapWindowU), 3));
    WindowsSolarTranEC->setText(FormatFixed(d.getAR(RealValue::RdSapWindowGValue), 3));
    // The number is matched as decimal text, so 3 selects the code "3" and saveTo turns it back
    // into 3. Codes in this list and in the ventilation list must therefore be whole numbers.
    WindowsDataSourceCB->selectCode(QString::number(d.getAI(IntValue::RdSapWindowsDataSource)));
    PercentDraughtStrippedEC->setText(FormatFixed(d.PercentDraughtStripped, 1));
    OpenFireplacesCountSE->setValue(d.getAI(IntValue::RdSapOpenFireplaces));
    SolarWaterHeatingCB->setChecked(d.getAB(BoolValue::RdSapSolarWaterHeating));
    MechanicalVentilationCB->selectCode(
        QString::number(d.getAI(IntValue::RdSapMechanicalVentilation)));
    fillBuildingParts();
    // Has to follow the selection of the glazing type, whose position it reads; the direct call
    // means the enabled state does not depend on whether loading has triggered the rule.
    GlazingRule();
}

// Marks the dwelling for recalculation even if no value differs. Building parts are absent here
// because their commands have already written to the dwelling.
void TEditrdSAPDateForm::saveTo(TSAP_V99_Dwelling& d) const {
    d.NeedsRecalc = true;
    d.SetAI(IntValue::FixedLightingOutlets, StrToIntDefault(LightingCountEC->text(), true));
    d.SetAI(IntValue::LowEnergyLightingOutlets,
            StrToIntDefault(LowEnergyLightingCountEC->text(), false));
    d.SetAI(IntValue::RdSapHabitableRooms, StrToIntDefault(HabitableRoomsEC->text(), false));
    d.SetAI(IntValue::RdSapHeatedHabitableRooms,
            StrToIntDefault(HEatedHabitableRoomsEC->text(), false));
    // Without a choice, currentIndex is -1, and that is what gets stored; loadFrom shows it again
    // as no selection.
    d.SetAI(IntValue::RdSapConservatoryType, ConservatoryCB->currentIndex());
    d.SetAI(IntValue::RdSapMeasurementType, PerimetersAndAreasCB->currentIndex());
    d.SetAI(IntValue::RdSapDoors, ExternalDoorsSE->value());
    d.SetAI(IntValue::RdSapInsulatedDoors, InsulatedExternalDoorsSE->value());
    d.SetAR(RealValue::RdSapInsulatedDoorU, StrToReal(InsulatedDoorUvalueEC->text()));
    d.SetAS(StringValue::RdSapGlazedArea, GlazedAreaCB->currentCode());
    d.SetAI(IntValue::RdSapMultipleGlazedPercent,
            StrToIntDefault(MultipleGlazedProportionEC->text(), false));
    d.SetAS(StringValue::RdSapMultipleGlazingType, MultipleGlazingTypeCB->currentCode());
    d.SetAR(RealValue::RdSapWindowU, StrToReal(WindowsUvalueEC->text()));
    d.SetAR(RealValue::RdSapWindowGValue, StrToReal(WindowsSolarTranEC->text()));
    // toInt gives 0 for any text that is not a whole number, an empty one included, so such a code
    // is stored as 0.
    d.SetAI(IntValue::RdSapWindowsDataSource, WindowsDataSourceCB->currentCode().toInt());
    d.PercentDraughtStripped = StrToReal(PercentDraughtStrippedEC->text());
    d.SetAI(IntValue::RdSapOpenFireplaces, OpenFireplacesCountSE->value());
    d.SetAB(BoolValue::RdSapSolarWaterHeating, SolarWaterHeatingCB->isChecked());
    d.SetAI(IntValue::RdSapMechanicalVentilation, MechanicalVentilationCB->currentCode().toInt());
}

// Rows must keep the order of the container's keys, because the edit and delete commands use the
// row number directly as the index of the part. Sorting the list widget would make them act on the
// wrong part.
void TEditrdSAPDateForm::fillBuildingParts() {
    BuildingPartsLB->clear();
    BuildingPartsLB->addItems(m_dwelling.rdSAPBuildingParts.keys());
}

// To be called after a building part was changed in the dwelling itself. Rejecting the dialog only
// skips saveTo and cannot take such a change back, hence the disabled Cancel button; no method
// here enables it again. The project is marked as changed now rather than on OK.
void TEditrdSAPDateForm::directChangeMade() {
    CancelBtn->setEnabled(false);
    m_dwelling.NeedsRecalc = true;
    GlobalProject().SetDirtyBit(true);
}

void TEditrdSAPDateForm::EditBuildingPart() {
    const int index = BuildingPartsLB->currentRow();
    // currentRow is -1 when no row is current, which would not be a valid index into the parts.
    if (index < 0) {
        ShowInformation(QStringLiteral("Select a Building Part to edit"));
        return;
    }
    // The part is edited in place through this reference, so it must stay in the container until
    // the modal dialog has ended.
    TrdSAPBuildingPart& part = *m_dwelling.rdSAPBuildingParts.object(index);
    TrdSAPEditBuildingPartDlg form(part, m_dwelling, this);
    form.loadFrom(part, m_dwelling.Country);
    if (RunModal(form) == QDialog::Accepted)
        directChangeMade();
}

void TEditrdSAPDateForm::AddBuildingPart() {
    // Tested before the name dialog opens, so the user is not asked for details that could not be
    // used. At the limit nothing is added; one below it, one more part is allowed.
    if (m_dwelling.rdSAPBuildingParts.count() >= MaximumBuildingParts) {
        ShowInformation(QString::fromLatin1(MaximumExtensionsText));
        return;
    }
    TrdSAPBuildingPartNameDlg form(this);
    if (RunModal(form) != QDialog::Accepted)
        return;
    const QString band = form.AgeCB->currentCode();
    // The leading :: is needed because the method of the same name hides the free function. An
    // empty result means the part was added, any other text is the reason for refusal. The age
    // band goes in as a single character, and an empty code becomes a null QChar because band[0]
    // needs at least one character.
    const QString refused = ::AddBuildingPart(m_dwelling, form.DescriptionEC->text(),
                                              band.isEmpty() ? QChar() : band[0]);
    if (!refused.isEmpty()) {
        ShowInformation(refused);
        return;
    }
    // Reached only when the part was really added, so a cancelled or refused attempt leaves Cancel
    // enabled and the project unmarked.
    directChangeMade();
    fillBuildingParts();
}

// Deletes the part at once, without asking for confirmation; as in AddBuildingPart, :: picks the
// free function over this method.
void TEditrdSAPDateForm::DeleteBuildingPart() {
    const int index = BuildingPartsLB->currentRow();
    if (index < 0) {
        ShowInformation(QStringLiteral("Select a Building Part to delete"));
        return;
    }
    ::DeleteBuildingPart(m_dwelling, index);
    directChangeMade();
    // Later parts move up by one, so the rows must be rebuilt before the next command: after
    // deleting row 1 of 3, the former row 2 is found at index 1.
    fillBuildingParts();
}

// Picks up changes made to the dwelling since construction. Any show event does this, so entries
// not yet saved are replaced by the dwelling's values.
void TEditrdSAPDateForm::showEvent(QShowEvent* event) {
    loadFrom(m_dwelling);
    CalvixDialog::showEvent(event);
}

// Gathers the state of the controls without converting it: a list without a choice gives -1, and
// texts go in as typed, so the checks can still see an entry that saveTo would turn into a number.
// The result code is not looked at.
bool TEditrdSAPDateForm::canClose(int) {
    RdSapDataCloseFacts f;
    f.conservatory = ConservatoryCB->currentIndex();
    f.perimeters = PerimetersAndAreasCB->currentIndex();
    f.glazedArea = GlazedAreaCB->currentIndex();
    f.multipleGlazedProportion = MultipleGlazedProportionEC->text();
    f.multipleGlazingType = MultipleGlazingTypeCB->currentIndex();
    // One control can stand for all three window fields because GlazingRule enables and disables
    // them together.
    f.windowDataEnabled = WindowsUvalueEC->isEnabled();
    f.windowsUvalue = WindowsUvalueEC->text();
    f.windowsSolarTransmittance = WindowsSolarTranEC->text();
    f.windowsDataSource = WindowsDataSourceCB->currentIndex();
    f.mechanicalVentilation = MechanicalVentilationCB->currentIndex();
    return WalkCloseChecks(*this, Pages, RdSapDataCloseChecks(f));
}

void TEditrdSAPDateForm::closing(int result) {
    // Every result except Rejected saves, not just Accepted. Building part changes made earlier
    // stay in the dwelling either way.
    if (result != QDialog::Rejected)
        saveTo(m_dwelling);
}
