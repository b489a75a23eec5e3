// The "Walls, roofs & floors" tab of the SAP 2009/2012 worksheet dialog: the opaque elements,
// thermal bridging and the thermal mass. The element grid's fill, its buttons and handlers come
// with the tab; the frame opens an element through EditElementHook, checks the thermal bridging
// choices when the dialog closes, and the Dimensions tab's storey rule rewrites the thermal mass
// parameter. Element changes go into the dwelling at once.

#include "core/Common.h"
#include "core/seams/UserInteraction.h"
#include "core/text/NumberFormat.h"
#include "corewidgets/ControlHelpers.h"
#include "corewidgets/GridExport.h"
#include "corewidgets/StringGrid.h"
#include "corewidgets/dialogs/ModalRunner.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/fabric/OpaqueElementEditorRules.h"
#include "sapmodel/fabric/TElement.h"
#include "sapmodel/openings/TGlassElementV98.h"
#include "sapmodel/project/BlankElements.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "sapmodel/texts/SapElementVocabulary.h"
#include "sapmodel/texts/SapFabricLists.h"
#include "sapui/elements/FabricListChanges.h"
#include "sapui/elements/TEditOpaqueElementDlg.h"
#include "sapui/thermalbridges/TCalculateHtb99Form.h"
#include "sapui/worksheet2012/FabricGrids.h"
#include "sapui/worksheet2012/TSAP_V99_EditWorksheetValuesDlg.h"
#include "sapui/worksheet2012/TabBuilders.h"
#include "sapui/worksheet2012/WorksheetControls.h"
#include "uvalueui/material/MaterialEditorRules.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <array>

using Dlg = TSAP_V99_EditWorksheetValuesDlg;

namespace {

// Read by column number for as many columns as ElementGridHeadings has, so a new column needs a
// width here, a heading there and a cell in FillElementGrid.
constexpr std::array<int, 8> kElementColumnWidths = {37, 257, 69, 64, 58, 67, 64, 64};
// Separates grid rows from element positions: the element at position 0 is on grid row 2.
// ResetFabricGrid writes exactly two heading lines, so this number cannot change on its own.
constexpr int kHeadingRows = 2;
constexpr int kRowHeight = 18;
// The thermal mass parameter of each preset level, in the order of TMP_TypeSG.
constexpr std::array<const char*, 3> kThermalMassPresets = {"100", "250", "450"};
const QString kNotAccreditedYvalue = QStringLiteral("0.15");

// The position of the element on the grid's current row; -1, after showing Refusal, for a
// heading or the empty last row.
int CurrentElementPosition(const QTableWidget* Grid, const ElementList* Elements,
                           const QString& Refusal) {
    // FillElementGrid writes the elements in collection order, so subtracting the headings gives
    // the position: grid row 4 is element 2. A grid without a current row gives -1 - 2 = -3, and
    // the empty last row gives a position equal to the count. Both are refused, as is a missing
    // collection.
    const int position = Grid->currentRow() - kHeadingRows;
    if (Elements && position >= 0 && position < Elements->count())
        return position;
    ShowInformation(Refusal);
    return -1;
}

// An element without a GlassCollection counts as having no openings, so callers that loop up to
// this count never reach through the null pointer.
int OpeningCount(const TElement& Element) {
    return Element.GlassCollection ? Element.GlassCollection->count() : 0;
}

} // namespace

// Builds the tab, connects its rules and leaves the thermal mass boxes in a consistent state. The
// grid stays empty here and is filled by LoadFabricGrids.
void Dlg::BuildWallsRoofsFloorsTab(QWidget* Page) {
    auto* layout = new QVBoxLayout(Page);
    ElementsSG = Named<QTableWidget>(QStringLiteral("ElementsSG"), Page);
    ElementsSG->setColumnCount(static_cast<int>(ElementGridHeadings.size()));
    // The extra row is the empty one that ends the list, the same shape ResetFabricGrid leaves
    // when there are no elements.
    ElementsSG->setRowCount(kHeadingRows + 1);
    SetGridFixedRows(ElementsSG, kHeadingRows);
    MakeFabricGridRows(ElementsSG, kRowHeight);
    ElementsSG->setSelectionMode(QAbstractItemView::SingleSelection);
    for (int col = 0; col < ElementsSG->columnCount(); ++col)
        ElementsSG->setColumnWidth(col, kElementColumnWidths[static_cast<std::size_t>(col)]);
    layout->addWidget(ElementsSG, 1);

    auto* buttons = new QHBoxLayout;
    NewElementBT =
        Named<QPushButton>(QStringLiteral("NewElementBT"), Page, QStringLiteral("New..."));
    EditElementBT =
        Named<QPushButton>(QStringLiteral("EditElementBT"), Page, QStringLiteral("Edit..."));
    DeleteElementBT =
        Named<QPushButton>(QStringLiteral("DeleteElementBT"), Page, QStringLiteral("Delete..."));
    DuplicateElementBT =
        Named<QPushButton>(QStringLiteral("DuplicateElementBT"), Page, QStringLiteral("Duplicate"));
    SendOpaqueElementsToExcelBT = Named<QPushButton>(QStringLiteral("SendOpaqueElementsToExcelBT"),
                                                     Page, QStringLiteral("Send to Excel..."));
    for (QPushButton* button : {NewElementBT, EditElementBT, DeleteElementBT, DuplicateElementBT})
        buttons->addWidget(button);
    buttons->addStretch(1);
    buttons->addWidget(SendOpaqueElementsToExcelBT);
    layout->addLayout(buttons);

    auto* lower = new QHBoxLayout;
    auto* bridgingBox = new QGroupBox(QStringLiteral("Thermal Bridging"), Page);
    auto* bridging = new QGridLayout(bridgingBox);
    EnterHTBCB = Named<QRadioButton>(QStringLiteral("EnterHTBCB"), Page,
                                     QStringLiteral("Enter Htb value manually"));
    HTBEC = Named<QLineEdit>(QStringLiteral("HTBEC"), Page);
    CalculateHtbBT = Named<QPushButton>(QStringLiteral("CalculateHtbBT"), Page,
                                        QStringLiteral("Calculate it..."));
    EnterThermalBridgingYvalueCB =
        Named<QRadioButton>(QStringLiteral("EnterThermalBridgingYvalueCB"), Page,
                            QStringLiteral("Enter y value manually"));
    ThermalBridgingYvalueST =
        Named<QLabel>(QStringLiteral("ThermalBridgingYvalueST"), Page, QStringLiteral("y"));
    ThermalBridgingYvalueEC = Named<QLineEdit>(QStringLiteral("ThermalBridgingYvalueEC"), Page);
    UserDefinedYCalcRefST =
        Named<QLabel>(QStringLiteral("UserDefinedYCalcRefST"), Page, QStringLiteral("Calc Ref"));
    UserDefinedYCalcRefEC = Named<QLineEdit>(QStringLiteral("UserDefinedYCalcRefEC"), Page);
    NotAccreditedConstructionDetailsCB =
        Named<QRadioButton>(QStringLiteral("NotAccreditedConstructionDetailsCB"), Page,
                            QStringLiteral("Not accredited construction details "));
    // The group makes the three choices exclusive, so checking one unchecks another and fires that
    // button's toggled rule too. It also lets LoadThermalBridging clear all three in one call.
    ThermalBridgingGroup = new QButtonGroup(this);
    zImportedSAPForEPCIssueOnlyManualYValueCB =
        Named<QCheckBox>(QStringLiteral("zImportedSAPForEPCIssueOnlyManualYValueCB"), Page,
                         QStringLiteral("Imported SAP 9.81/9.90 for EPC issue only"));
    ScotishImportedSAPForEPCIssueOnlyNotAccreditedDetailsCB =
        Named<QCheckBox>(QStringLiteral("ScotishImportedSAPForEPCIssueOnlyNotAccreditedDetailsCB"),
                         Page, QStringLiteral("Imported SAP 9.81/9.90 for EPC issue only"));
    for (QRadioButton* button :
         {EnterHTBCB, EnterThermalBridgingYvalueCB, NotAccreditedConstructionDetailsCB})
        ThermalBridgingGroup->addButton(button);
    for (QLineEdit* edit : {HTBEC, ThermalBridgingYvalueEC})
        edit->setFixedWidth(70);
    UserDefinedYCalcRefEC->setMinimumWidth(200);
    bridging->addWidget(EnterHTBCB, 0, 0);
    bridging->addWidget(new QLabel(QStringLiteral("Htb"), Page), 0, 1, Qt::AlignRight);
    bridging->addWidget(HTBEC, 0, 2);
    bridging->addWidget(CalculateHtbBT, 0, 3, 1, 2, Qt::AlignLeft);
    bridging->addWidget(EnterThermalBridgingYvalueCB, 1, 0);
    bridging->addWidget(ThermalBridgingYvalueST, 1, 1, Qt::AlignRight);
    bridging->addWidget(ThermalBridgingYvalueEC, 1, 2);
    bridging->addWidget(UserDefinedYCalcRefST, 1, 3, Qt::AlignRight);
    bridging->addWidget(UserDefinedYCalcRefEC, 1, 4);
    bridging->addWidget(zImportedSAPForEPCIssueOnlyManualYValueCB, 2, 0, 1, 5);
    bridging->addWidget(NotAccreditedConstructionDetailsCB, 3, 0, 1, 5);
    bridging->addWidget(ScotishImportedSAPForEPCIssueOnlyNotAccreditedDetailsCB, 4, 0, 1, 5);
    lower->addWidget(bridgingBox);

    // The detailing choice of an older layout: kept, never shown.
    zDetailingRG = new QGroupBox(QStringLiteral("Detailing"), Page);
    zDetailingRG->setObjectName(QStringLiteral("zDetailingRG"));
    auto* detailing = new QVBoxLayout(zDetailingRG);
    detailing->addWidget(new QRadioButton(
        QStringLiteral("New dwelling, details are Accredited Construction Details"), zDetailingRG));
    detailing->addWidget(new QRadioButton(
        QStringLiteral("Details are NOT Accredited Construction Details"), zDetailingRG));
    zDetailingRG->hide();

    QFormLayout* mass = nullptr;
    lower->addWidget(FormGroup(QStringLiteral("Thermal mass"), {}, Page, mass));
    // The starting text has to be a number, because UserDefinedTMPCBClick reads it back at the end
    // of this method, before any element has been added up.
    TotalHeatCapacityST =
        Named<QLabel>(QStringLiteral("TotalHeatCapacityST"), Page, QStringLiteral("0.00"));
    mass->addRow(QStringLiteral("Total heat capacity:"), TotalHeatCapacityST);
    UserDefinedTMPCB = Named<QCheckBox>(QStringLiteral("UserDefinedTMPCB"), Page,
                                        QStringLiteral("User defined Thermal Mass Parameter"));
    mass->addRow(UserDefinedTMPCB);
    TMP_TypeSG = Named<QComboBox>(QStringLiteral("TMP_TypeSG"), Page);
    // The order of the items is the stored value: SaveThermalMass writes the index, and
    // TMP_TypeSGClick uses it to look up kThermalMassPresets. Reordering them would change the
    // meaning of dwellings already saved.
    TMP_TypeSG->addItems(
        {QStringLiteral("Low "), QStringLiteral("Medium"), QStringLiteral("High")});
    // No level is chosen at first. TMP_TypeSGClick ignores the index -1, and SaveThermalMass
    // stores it as it is.
    TMP_TypeSG->setCurrentIndex(-1);
    mass->addRow(QStringLiteral("Thermal mass"), TMP_TypeSG);
    TMP_EC = Named<QLineEdit>(QStringLiteral("TMP_EC"), Page);
    TMP_EC->setFixedWidth(70);
    mass->addRow(QStringLiteral("TMP"), TMP_EC);
    lower->addStretch(1);
    layout->addLayout(lower);

    connect(NewElementBT, &QPushButton::clicked, this, [this] { NewElementBTClick(); });
    connect(EditElementBT, &QPushButton::clicked, this, [this] { EditElementBTClick(); });
    connect(DeleteElementBT, &QPushButton::clicked, this, [this] { DeleteElementBTClick(); });
    connect(DuplicateElementBT, &QPushButton::clicked, this, [this] { DuplicateElementBTClick(); });
    connect(SendOpaqueElementsToExcelBT, &QPushButton::clicked, this,
            [this] { SendOpaqueElementsToExcelBTClick(); });
    // A double click on a heading or on the empty last row also arrives here and gets the same
    // "Select an element" message as the button.
    connect(ElementsSG, &QTableWidget::cellDoubleClicked, this, [this] { EditElementBTClick(); });
    connect(CalculateHtbBT, &QPushButton::clicked, this, [this] { CalculateHtbBTClick(); });
    // The toggled signal also fires when code changes the box, so loading a dwelling runs this
    // rule as well.
    connect(UserDefinedTMPCB, &QCheckBox::toggled, this, [this] { UserDefinedTMPCBClick(); });
    // The activated signal fires only for a choice made by the user. When LoadThermalMass sets the
    // index, no preset is written over the parameter stored with the dwelling.
    connect(TMP_TypeSG, &QComboBox::activated, this, [this] { TMP_TypeSGClick(); });
    connect(EnterThermalBridgingYvalueCB, &QRadioButton::toggled, this,
            [this] { EnterThermalBridgingYvalueCBClick(); });
    connect(NotAccreditedConstructionDetailsCB, &QRadioButton::toggled, this,
            [this] { NotAccreditedConstructionDetailsCBClick(); });
    // Both boxes call the rule, although it looks only at the first one.
    for (QCheckBox* box : {zImportedSAPForEPCIssueOnlyManualYValueCB,
                           ScotishImportedSAPForEPCIssueOnlyNotAccreditedDetailsCB})
        connect(box, &QCheckBox::toggled, this, [this] { ImportedForEPCYvalueRule(); });
    // The element the caller asked for at showing opens in the editor.
    EditElementHook = [this] { EditElementBTClick(); };
    // Sets the starting state of TMP_EC, since no signal has fired yet. With the box unticked this
    // reads TotalFloorAreaST, so BuildDimensionsTab must have run before this tab is built.
    UserDefinedTMPCBClick();
}

// ---- Transfer ----

void Dlg::LoadThermalBridging(const TSAP_V99_Dwelling& D) {
    // The three buttons are one group: at most one ends checked, the last one set here.
    UncheckAllButtons(ThermalBridgingGroup);
    if (D.EnterThermalBridgingYvalue)
        EnterThermalBridgingYvalueCB->setChecked(true);
    // Loaded before the choice of details that are not accredited is restored, because that
    // button's rule overwrites this box. A dwelling with a stored 0.08 and that choice therefore
    // shows 0.15; loading the value afterwards would show 0.08 beside a choice that fixes it.
    SetEditReal(ThermalBridgingYvalueEC, D.ThermalBridgingYvalue, 4);
    zImportedSAPForEPCIssueOnlyManualYValueCB->setChecked(
        D.getAB(BoolValue::ImportedForEPCManualYValue));
    ScotishImportedSAPForEPCIssueOnlyNotAccreditedDetailsCB->setChecked(
        D.getAB(BoolValue::ImportedForEPCNotAccredited));
    UserDefinedYCalcRefEC->setText(D.UserDefinedYCalcRef);
    SetEditReal(HTBEC, D.UserSpecifiedHtbValue, 4);
    // Comes after the y-value choice, so a dwelling with both flags set ends with the Htb button
    // checked, and the group clears the other one.
    if (D.UserSpecifiedHtb)
        EnterHTBCB->setChecked(true);
    // Its rule writes the y-value of details that are not accredited.
    if (D.AllDetailsAreRobust == AllDetailsAreRobustType::id_AllDetailsAreNOTRobust)
        NotAccreditedConstructionDetailsCB->setChecked(true);
    // Called directly because toggled fires only on a change. If no button was checked before or
    // after loading, no signal would come and the y-value box would stay open for typing.
    EnterThermalBridgingYvalueCBClick();
}

// Stores the typed values whether or not their button is checked, so an Htb value or y-value that
// is not in use comes back the next time the dialog opens. The flags alone tell which of them
// counts.
void Dlg::SaveThermalBridging(TSAP_V99_Dwelling& D) const {
    D.UserSpecifiedHtbValue = EditReal(HTBEC);
    D.UserSpecifiedHtb = EnterHTBCB->isChecked();
    // There are only two outcomes here: anything but the checked "Not accredited" button is saved
    // as robust details, including the case where no button is checked.
    D.AllDetailsAreRobust = NotAccreditedConstructionDetailsCB->isChecked()
                                ? AllDetailsAreRobustType::id_AllDetailsAreNOTRobust
                                : AllDetailsAreRobustType::id_AllDetailsAreRobust;
    D.EnterThermalBridgingYvalue = EnterThermalBridgingYvalueCB->isChecked();
    D.ThermalBridgingYvalue = EditReal(ThermalBridgingYvalueEC);
    D.SetAB(BoolValue::ImportedForEPCManualYValue,
            zImportedSAPForEPCIssueOnlyManualYValueCB->isChecked());
    D.SetAB(BoolValue::ImportedForEPCNotAccredited,
            ScotishImportedSAPForEPCIssueOnlyNotAccreditedDetailsCB->isChecked());
    D.UserDefinedYCalcRef = UserDefinedYCalcRefEC->text();
}

// The parameter goes unused because both fills read m_dwelling, the same object that the element
// buttons change.
void Dlg::LoadFabricGrids(const TSAP_V99_Dwelling&) {
    FillElementGrid();
    FillOpeningGrid();
}

// Nothing is left to write when the dialog saves: New, Edit, Delete and Duplicate have already
// changed m_dwelling by then.
void Dlg::SaveFabricGrids(TSAP_V99_Dwelling&) const {}

void Dlg::LoadThermalMass(const TSAP_V99_Dwelling& D) {
    // An index past the last item selects nothing. With three items, 2 selects High while 3
    // becomes -1. A stored -1 passes the test and also selects nothing, which matches what
    // SaveThermalMass writes when no level is chosen.
    TMP_TypeSG->setCurrentIndex(D.OverheatingTMP_Type < TMP_TypeSG->count() ? D.OverheatingTMP_Type
                                                                            : -1);
    UserDefinedTMPCB->setChecked(D.getAB(BoolValue::UserDefinedThermalMass));
    // Called as well as connected, because setChecked sends no signal when the tick does not
    // change, and the enabled state of TMP_EC would then not be set.
    UserDefinedTMPCBClick();
    // Must stay last. For a calculated parameter the rule above has just written its own result
    // into this box, and the stored value is to replace it.
    SetEditReal(TMP_EC, D.OverheatingTMP);
}

void Dlg::SaveThermalMass(TSAP_V99_Dwelling& D) const {
    D.SetAB(BoolValue::UserDefinedThermalMass, UserDefinedTMPCB->isChecked());
    D.OverheatingTMP = EditReal(TMP_EC);
    D.OverheatingTMP_Type = TMP_TypeSG->currentIndex();
}

// ---- Rules ----

void Dlg::ImportedForEPCYvalueRule() {
    // The tick matters only while the box itself is on offer: a hidden box leaves the y-value
    // controls showing, a visible unticked one hides them, and a visible ticked one shows them.
    // isHidden tells whether the box itself was hidden, whereas isVisible would also be false
    // while another tab is in front.
    const bool shown = zImportedSAPForEPCIssueOnlyManualYValueCB->isHidden() ||
                       zImportedSAPForEPCIssueOnlyManualYValueCB->isChecked();
    for (QWidget* control :
         std::initializer_list<QWidget*>{ThermalBridgingYvalueEC, ThermalBridgingYvalueST,
                                         UserDefinedYCalcRefEC, UserDefinedYCalcRefST})
        control->setVisible(shown);
}

// Switches between a calculated and a typed parameter. Unticking replaces what was typed by heat
// capacity over floor area, for example 20000 over 80 = 250. Ticking leaves the last figure in the
// box as a starting point and opens it for typing.
void Dlg::UserDefinedTMPCBClick() {
    if (!UserDefinedTMPCB->isChecked())
        SetEditReal(TMP_EC, Over(EditorReal(TotalHeatCapacityST->text()),
                                 EditorReal(TotalFloorAreaST->text())));
    TMP_EC->setEnabled(UserDefinedTMPCB->isChecked());
}

// Copies the preset of the chosen level into TMP_EC, so index 1, Medium, writes 250. The range
// test covers -1, an empty choice. While UserDefinedTMPCB is unticked, the next storey or element
// change works the parameter out again over the preset.
void Dlg::TMP_TypeSGClick() {
    const int level = TMP_TypeSG->currentIndex();
    if (level >= 0 && level < static_cast<int>(kThermalMassPresets.size()))
        TMP_EC->setText(QLatin1String(kThermalMassPresets[static_cast<std::size_t>(level)]));
}

// Runs when the button goes on and when it goes off. Only the enabled state changes, so a typed
// y-value is still there if the user comes back to this choice.
void Dlg::EnterThermalBridgingYvalueCBClick() {
    // The y-value is typed only while it is chosen; details that are not accredited fix it.
    ThermalBridgingYvalueEC->setEnabled(EnterThermalBridgingYvalueCB->isChecked());
}

void Dlg::NotAccreditedConstructionDetailsCBClick() {
    // The button's toggled signal also comes when another choice takes over. Nothing is restored
    // then, so the fixed y-value stays in the box until it is typed over or loaded again.
    if (!NotAccreditedConstructionDetailsCB->isChecked())
        return;
    ThermalBridgingYvalueEC->setText(kNotAccreditedYvalue);
    ThermalBridgingYvalueEC->setEnabled(false);
    EnterThermalBridgingYvalueCB->setChecked(false);
    EnterHTBCB->setChecked(false);
}

void Dlg::CalculateHtbBTClick() {
    TCalculateHtb99Form form(m_dwelling, this);
    if (RunModal(form) != QDialog::Accepted)
        return;
    // Only the total's text is taken over. Whether Htb or the y-value applies is still decided by
    // the radio buttons.
    HTBEC->setText(form.TotalST->text());
    // The project is marked as changed here, without waiting for the dialog to save its values.
    GlobalProject().SetDirtyBit(true);
}

// ---- The element grid ----

void Dlg::FillElementGrid() {
    // 1.
    const int kept = ResetFabricGrid(ElementsSG, ElementGridHeadings.data());
    // 2.
    double heatCapacity = 0;
    const ElementList* elements = m_dwelling.ElementCollection.get();
    // A dwelling without a collection skips the loop, which leaves the headings, one empty row and
    // a heat capacity of zero.
    for (int i = 0; elements && i < elements->count(); ++i) {
        const TElement& element = *elements->object(i);
        const int row = i + kHeadingRows;
        // The row must exist before its cells are written. Row + 2 counts this row and one empty
        // row after it: the first element is on row 2 and makes 4 rows, the second makes 5, so the
        // list always ends with an empty row.
        ElementsSG->setRowCount(row + 2);
        // One text per column, in the order of ElementGridHeadings. The loop below indexes this
        // array by the grid's column count, so it may not be shorter. The first cell is the
        // element's position in the collection, counted from 0.
        const QString cells[] = {QString::number(i),
                                 ElementGridName(element),
                                 FormatFixed(element.getNetArea(), 3),
                                 FormatFixed(element.getUvalue(), 3),
                                 FormatFixed(element.getUA(), 3),
                                 FormatFixed(element.getFactoredUA(), 3),
                                 FormatFixed(element.HeatCap, 2),
                                 FormatFixed(element.getHeatCapA(), 2)};
        for (int col = 0; col < ElementsSG->columnCount(); ++col)
            SetGridCell(ElementsSG, col, row, cells[col]);
        // Adds up the full figures, not the texts rounded to two decimals, so many small elements
        // do not build up a rounding error in the total.
        heatCapacity += element.getHeatCapA();
    }
    // 3.
    RestoreFabricGridRow(ElementsSG, kept);
    // 4, 5.
    TotalHeatCapacityST->setText(FormatFixed(heatCapacity, 2));
    // Writing the label above triggers no rule, so the parameter has to be brought up to date
    // here. This is what lets a calculated value follow each element that is added, changed or
    // removed.
    if (!UserDefinedTMPCB->isChecked())
        SetEditReal(TMP_EC, Over(heatCapacity, EditorReal(TotalFloorAreaST->text())));
}

// Shared by New and Edit; Position is -1 for an element that is not in the collection yet. The
// collection is dereferenced, so it must exist before the call. DirectChangeMade comes first,
// ahead of any change to the element.
void Dlg::GetElementFromEditor(TEditOpaqueElementDlg& Editor, TElement& Element, int Position) {
    // 1.
    DirectChangeMade();
    // 2 to 7: the editor's values; a new type gives the element its sorted place.
    StoreElementFromEditor(Editor, Element, Position, *m_dwelling.ElementCollection);
    // Remembered on the dialog and handed to the next editor, so the user starts from the file
    // path used last.
    UvalueFilePath = Editor.UvalueFilePath;
}

void Dlg::EditElementBTClick() {
    // 1.
    ElementList* elements = m_dwelling.ElementCollection.get();
    const int position =
        CurrentElementPosition(ElementsSG, elements, QStringLiteral("Select an element to edit."));
    if (position < 0)
        return;
    TElement& element = *elements->object(position);
    // 2, 3.
    TEditOpaqueElementDlg editor(this);
    editor.NeedsHeatCap = true;
    editor.Building = &m_dwelling;
    editor.Project = &GlobalProject();
    editor.UvalueFilePath = UvalueFilePath;
    // Only an internal floor has a ceiling below to be linked with, so any other type gets an
    // empty list. The type is the one stored now, before the user edits it.
    editor.setCeilingBelowItems(element.ElementType == ElementTypes::id_InternalFloor
                                    ? CeilingBelowItems(m_dwelling)
                                    : QStringList());
    editor.loadFrom(element);
    // 4.
    if (RunModal(editor) == QDialog::Accepted)
        GetElementFromEditor(editor, element, position);
    // 5.
    FillElementGrid();
    // The openings grid is filled again too, because it shows the name and description of the
    // element that each opening belongs to.
    FillOpeningGrid();
}

void Dlg::NewElementBTClick() {
    // 1.
    TEditOpaqueElementDlg editor(this);
    editor.NeedsHeatCap = true;
    editor.DropElemetList = true;
    editor.Building = &m_dwelling;
    editor.Project = &GlobalProject();
    editor.UvalueFilePath = UvalueFilePath;
    // The new element follows the dwelling's own choice of gross or net areas. It belongs to this
    // method until it is added, so cancelling the editor destroys it and leaves the dwelling as it
    // was.
    std::unique_ptr<TElement> element = NewBlankElement(m_dwelling.ElementAreasAreGross);
    editor.loadFrom(*element);
    // 2.
    if (RunModal(editor) == QDialog::Accepted) {
        // The first element of a dwelling may find no collection. It has to be made before
        // GetElementFromEditor, which dereferences it.
        if (!m_dwelling.ElementCollection)
            m_dwelling.ElementCollection = std::make_unique<ElementList>(true);
        GetElementFromEditor(editor, *element, -1);
        // Worked out after the editor's values are stored, because the key depends on the type the
        // user chose, and before the move below, after which element is null.
        const QString key = ElementSortKey(element->ElementType, element->GUID);
        m_dwelling.ElementCollection->add(key, std::move(element));
    }
    // 3.
    FillElementGrid();
    FillOpeningGrid();
}

void Dlg::DeleteElementBTClick() {
    // 1.
    ElementList* elements = m_dwelling.ElementCollection.get();
    const int position = CurrentElementPosition(ElementsSG, elements,
                                                QStringLiteral("Select an element to delete."));
    if (position < 0)
        return;
    TElement& element = *elements->object(position);
    // 2.
    const int openings = OpeningCount(element);
    // The count is put into the question because the openings go with the element. Without
    // openings the sentence is left out and only the plain question remains.
    const QString contains =
        openings > 0 ? QStringLiteral("This element contains %1 doors, windows or rooflights that "
                                      "will also be deleted if you delete this element. ")
                           .arg(openings)
                     : QString();
    // Any answer other than Yes ends here, before DirectChangeMade, so neither the element nor the
    // record of changes is touched.
    if (AskConfirmation(contains +
                        QStringLiteral("Are you sure you want to delete this element?")) !=
        MessageResult::Yes)
        return;
    // 3.
    DirectChangeMade();
    // The openings are dealt with while the element is still in the collection and its
    // GlassCollection can be reached. After removeAt the reference to the element must not be used
    // again.
    for (int g = 0; g < openings; ++g)
        element.GlassCollection->object(g)->DeleteOpening();
    elements->removeAt(position);
    FillElementGrid();
    FillOpeningGrid();
}

void Dlg::DuplicateElementBTClick() {
    // 1.
    ElementList* elements = m_dwelling.ElementCollection.get();
    const int position = CurrentElementPosition(ElementsSG, elements,
                                                QStringLiteral("Select an element to duplicate."));
    if (position < 0)
        return;
    // Only read from here on: the copy is built from the element's values, and the original keeps
    // its own openings and place.
    const TElement& element = *elements->object(position);
    // 2. A blank GUID gives the copy an identifier of its own; the linked ceiling is kept.
    auto copy = std::make_unique<TElement>(
        element.ElementType, element.getUvalue(), element.getUserEnteredArea(),
        element.getThermalResOfUnheatedSpace(), element.getPerimeter(), element.Description,
        element.CostPer, element.UvalueFileName, element.zDateStamp, 0, -1,
        m_dwelling.ElementAreasAreGross, element.CurtainWall, element.ElementHeatCapConstruction,
        element.HeatCap, element.PartyWallTypeID, element.RelativeStory, QString(),
        element.LinkedGUID);
    // 3.
    if (OpeningCount(element) > 0 &&
        AskConfirmation(QStringLiteral("Do you want to duplicate the windows, doors and/or roof "
                                       "lights for this element too?")) == MessageResult::Yes) {
        // The element's collection is not null here, since the count above was greater than zero.
        // Adding to the copy does not change the list being walked.
        for (int g = 0; g < OpeningCount(element); ++g) {
            // An opening for which v98() gives null cannot be copied as a TGlassElementV98 and is
            // passed over, so the copy may end up with fewer openings than the original.
            const TGlassElementV98* opening = element.GlassCollection->object(g)->v98();
            if (!opening)
                continue;
            // Each opening is copied into an object of its own, so editing a window of the
            // duplicate does not alter the original. The key is built from the same two properties
            // as the original's.
            copy->AddGlassElement(GlassElementSortKey(opening->NewGlassElementType,
                                                      opening->WindowRooflightDoorElement),
                                  new TGlassElementV98(*opening));
        }
    }
    // 4. The copy is in the dwelling at once, so Cancel can no longer undo it.
    DirectChangeMade();
    // The key needs the copy's type and GUID, so it is taken before the move leaves copy null.
    const QString key = ElementSortKey(copy->ElementType, copy->GUID);
    elements->add(key, std::move(copy));
    FillElementGrid();
    FillOpeningGrid();
}

// The export is given the grid, not the elements, so it works from the rounded texts on screen and
// not from the full figures.
void Dlg::SendOpaqueElementsToExcelBTClick() {
    ExportGridToExcel(ElementsSG);
}
