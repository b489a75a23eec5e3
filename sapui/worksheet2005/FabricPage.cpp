// The "Walls, roofs & floors" page of the SAP 2005 worksheet dialog: the opaque elements, edited
// through the opaque element editor and put into the dwelling at once, and the thermal bridging
// inputs (a manual Htb with the junction form, the detailing and a manual y-value), which go
// through the transfer.

#include "core/seams/UserInteraction.h"
#include "core/text/NumberFormat.h"
#include "corewidgets/StringGrid.h"
#include "corewidgets/dialogs/DialogRules.h"
#include "corewidgets/dialogs/ModalRunner.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sapmodel/fabric/TElement.h"
#include "sapmodel/openings/TGlassElementV98.h"
#include "sapmodel/project/BlankElements.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "sapmodel/texts/SapElementVocabulary.h"
#include "sapmodel/texts/SapFabricLists.h"
#include "sapui/SapDialogParts.h"
#include "sapui/elements/ElementPageHandlers.h"
#include "sapui/elements/FabricListChanges.h"
#include "sapui/elements/TEditOpaqueElementDlg.h"
#include "sapui/thermalbridges/TCalculateHtbForm.h"
#include "sapui/worksheet2005/RadioGroupBox.h"
#include "sapui/worksheet2005/Sap2005DialogRules.h"
#include "sapui/worksheet2005/TSAP_V98_EditWorksheetValuesDlg.h"
#include "sapui/worksheet2012/FabricGrids.h"
#include "sapui/worksheet2012/WorksheetControls.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

using Dlg = TSAP_V98_EditWorksheetValuesDlg;

namespace {

// The grid's column count and the size of the width table come from this one number. Raising it
// without adding a width still compiles, because a std::array fills missing entries with 0, and
// the new column would then be set to zero width.
constexpr int kElementColumns = 6;
constexpr std::array<int, kElementColumns> kElementColumnWidths = {37, 420, 80, 80, 80, 90};
constexpr int kHeadingRows = 2;
constexpr int kRowHeight = 18;

// The y-value of each detailing item.
constexpr std::array<const char*, 2> kDetailingYvalues = {"0.08", "0.15"};

} // namespace

// Builds the page from top to bottom: the element grid, its row of buttons, then the thermal
// bridging box beside the detailing radios. The click handlers are connected last, once every
// control they use from this page exists.
void Dlg::BuildWallsRoofsFloorsPage(QWidget* Page) {
    auto* layout = new QVBoxLayout(Page);
    RoofWallFloorSG = new QTableWidget(Page);
    RoofWallFloorSG->setObjectName(QStringLiteral("RoofWallFloorSG"));
    RoofWallFloorSG->setColumnCount(kElementColumns);
    // Two heading rows plus one body row, so three rows exist before FillElementsGrid has put any
    // element in.
    RoofWallFloorSG->setRowCount(kHeadingRows + 1);
    SetGridFixedRows(RoofWallFloorSG, kHeadingRows);
    MakeFabricGridRows(RoofWallFloorSG, kRowHeight);
    RoofWallFloorSG->setSelectionMode(QAbstractItemView::SingleSelection);
    for (int col = 0; col < kElementColumns; ++col)
        RoofWallFloorSG->setColumnWidth(col, kElementColumnWidths[static_cast<std::size_t>(col)]);
    layout->addWidget(RoofWallFloorSG, 1);

    auto* buttons = new QHBoxLayout;
    NewElementBT = NamedButton(QStringLiteral("New..."), QStringLiteral("NewElementBT"));
    EditElementBT = NamedButton(QStringLiteral("Edit..."), QStringLiteral("EditElementBT"));
    DuplicateElementBT =
        NamedButton(QStringLiteral("Duplicate"), QStringLiteral("DuplicateElementBT"));
    DeleteElementBT = NamedButton(QStringLiteral("Delete..."), QStringLiteral("DeleteElementBT"));
    for (QPushButton* button : {NewElementBT, EditElementBT, DuplicateElementBT, DeleteElementBT})
        buttons->addWidget(button);
    buttons->addStretch(1);
    layout->addLayout(buttons);

    auto* bridging = new QHBoxLayout;
    auto* htb = new QGroupBox(QStringLiteral("Thermal bridging"), Page);
    auto* htbRows = new QGridLayout(htb);
    EnterHTBCB =
        NamedCheck(QStringLiteral("Enter Htb value manually"), QStringLiteral("EnterHTBCB"));
    HTBEC = FixedWidthEdit(QStringLiteral("HTBEC"), htb);
    CalculateHtbBT =
        NamedButton(QStringLiteral("Calculate it..."), QStringLiteral("CalculateHtbBT"));
    EnterThermalBridgingYvalueCB = NamedCheck(QStringLiteral("Enter y value manually"),
                                              QStringLiteral("EnterThermalBridgingYvalueCB"));
    ThermalBridgingYvalueEC = FixedWidthEdit(QStringLiteral("ThermalBridgingYvalueEC"), htb);
    UserDefinedYCalcRefEC = FixedWidthEdit(QStringLiteral("UserDefinedYCalcRefEC"), htb, 200);
    htbRows->addWidget(EnterHTBCB, 0, 0);
    htbRows->addWidget(new QLabel(QStringLiteral("Htb"), htb), 0, 1, Qt::AlignRight);
    htbRows->addWidget(HTBEC, 0, 2);
    htbRows->addWidget(CalculateHtbBT, 0, 3, 1, 2, Qt::AlignLeft);
    htbRows->addWidget(EnterThermalBridgingYvalueCB, 1, 0);
    htbRows->addWidget(new QLabel(QStringLiteral("y"), htb), 1, 1, Qt::AlignRight);
    htbRows->addWidget(ThermalBridgingYvalueEC, 1, 2);
    htbRows->addWidget(new QLabel(QStringLiteral("Calc Ref"), htb), 1, 3, Qt::AlignRight);
    htbRows->addWidget(UserDefinedYCalcRefEC, 1, 4);
    bridging->addWidget(htb);
    // The order of these two items matters. DetailingRGClick uses the item index to look up
    // kDetailingYvalues, so the first item means 0.08 and the second 0.15, and
    // LoadControlsAndThermalBridging picks them by index too.
    DetailingRG = new RadioGroupBox(
        QStringLiteral("DetailingRG"), QStringLiteral("Detailing"),
        {QStringLiteral("New dwelling, details are Accredited Construction Details"),
         QStringLiteral("Details are NOT Accredited Construction Details")},
        Page);
    bridging->addWidget(DetailingRG);
    bridging->addStretch(1);
    layout->addLayout(bridging);

    connect(NewElementBT, &QPushButton::clicked, this, [this] { NewElementBTClick(); });
    connect(EditElementBT, &QPushButton::clicked, this, [this] { EditElementBTClick(); });
    connect(DuplicateElementBT, &QPushButton::clicked, this, [this] { DuplicateElementBTClick(); });
    connect(DeleteElementBT, &QPushButton::clicked, this, [this] { DeleteElementBTClick(); });
    // A double click takes the same path as the Edit button. The clicked row and column are
    // dropped by the lambda, so the handler gets no position from the signal.
    connect(RoofWallFloorSG, &QTableWidget::cellDoubleClicked, this,
            [this] { EditElementBTClick(); });
    connect(CalculateHtbBT, &QPushButton::clicked, this, [this] { CalculateHtbBTClick(); });
    ConnectClickRule(EnterHTBCB, this, [this] { EnterHTBCBClick(); });
    ConnectClickRule(EnterThermalBridgingYvalueCB, this,
                     [this] { EnterThermalBridgingYvalueCBClick(); });
    DetailingRG->onClick(this, [this] { DetailingRGClick(); });
}

// ---- Transfer ----

void Dlg::LoadFabricGrids(const TSAP_V98_Dwelling&) {
    // FillElementsGrid reads m_dwelling and not the dwelling passed in, so the member must already
    // hold the elements that are to be shown.
    FillElementsGrid();
    FillOpeningsGrid();
}

// The element lists are changed by the page's handlers at once, never by the transfer.
void Dlg::SaveFabricGrids(TSAP_V98_Dwelling&) const {}

// Loads step 8 of the heating transfer and then the bridging inputs. The click rules run at the
// end because they read the check boxes and the detailing radios, which must hold the loaded state
// by then.
void Dlg::LoadControlsAndThermalBridging(const TSAP_V98_Dwelling& D) {
    LoadHeatingPart(8, D);
    ConstructionTypeRG->setValue(static_cast<int>(D.ConstructionType));
    EnterThermalBridgingYvalueCB->setChecked(D.EnterThermalBridgingYvalue);
    SetEditReal(ThermalBridgingYvalueEC, D.ThermalBridgingYvalue, 4);
    UserDefinedYCalcRefEC->setText(D.UserDefinedYCalcRef);
    SetEditReal(HTBEC, D.UserSpecifiedHtbValue, 4);
    EnterHTBCB->setChecked(D.UserSpecifiedHtb);
    // A stored value that is neither of the two known ones selects no radio. DetailingRGClick then
    // leaves the y box alone, so the stored y-value stays visible.
    switch (D.AllDetailsAreRobust) {
    case AllDetailsAreRobustType::id_AllDetailsAreRobust:
        DetailingRG->setItemIndex(0);
        break;
    case AllDetailsAreRobustType::id_AllDetailsAreNOTRobust:
        DetailingRG->setItemIndex(1);
        break;
    default:
        DetailingRG->setItemIndex(-1);
    }
    EnterHTBCBClick();
    // Running the rule by hand sets the enabled state of the y box even if setChecked changed
    // nothing. With manual entry off it also replaces the loaded number: a stored 0.11 with the
    // first detailing item becomes 0.08, while with no item selected it stays 0.11.
    EnterThermalBridgingYvalueCBClick();
}

void Dlg::SaveControlsAndThermalBridging(TSAP_V98_Dwelling& D) const {
    SaveHeatingPart(8, D);
    // The typed Htb is stored whether or not its box is ticked, so the number is kept while manual
    // entry is off. The y-value below is treated the same way, though its box may by then hold the
    // detailing figure.
    D.UserSpecifiedHtbValue = EditReal(HTBEC);
    D.UserSpecifiedHtb = EnterHTBCB->isChecked();
    D.AllDetailsAreRobust = static_cast<AllDetailsAreRobustType>(DetailingRG->value());
    D.EnterThermalBridgingYvalue = EnterThermalBridgingYvalueCB->isChecked();
    D.ThermalBridgingYvalue = EditReal(ThermalBridgingYvalueEC);
    D.UserDefinedYCalcRef = UserDefinedYCalcRefEC->text();
}

// ---- Thermal bridging rules ----

void Dlg::EnterHTBCBClick() {}

// Ticking the box opens the y edit with its present text as the starting point. Unticking it locks
// the edit and lets the detailing choice write its own figure over what was typed.
void Dlg::EnterThermalBridgingYvalueCBClick() {
    ThermalBridgingYvalueEC->setEnabled(EnterThermalBridgingYvalueCB->isChecked());
    if (!EnterThermalBridgingYvalueCB->isChecked())
        DetailingRGClick();
}

void Dlg::DetailingRGClick() {
    const int item = DetailingRG->itemIndex();
    // For a Scottish dwelling with an assumed q50, the detailing choice also decides the assumed
    // text. No selection gives item -1, so item == 0 is false and it counts like the second item
    // here.
    if (AssumedSourceOfQ50RB->isChecked() && m_dwelling.Country == Countries::id_Scotland)
        L50EC->setText(AssumedQ50Text(true, item == 0));
    // The item must be tested before the lookup: -1 cast to std::size_t becomes a huge index far
    // outside the two-entry table. Item 1 writes 0.15, and a manually entered y-value is left
    // untouched.
    if (!EnterThermalBridgingYvalueCB->isChecked() && item >= 0)
        ThermalBridgingYvalueEC->setText(
            QLatin1String(kDetailingYvalues[static_cast<std::size_t>(item)]));
}

void Dlg::CalculateHtbBTClick() {
    TCalculateHtbForm form(this);
    form.loadFrom(m_dwelling);
    // Any result but Accepted returns before saveTo, so neither the Htb box nor the project's
    // dirty bit is changed.
    if (RunModal(form) != QDialog::Accepted)
        return;
    form.saveTo(m_dwelling);
    // The total must also go into the edit, because SaveControlsAndThermalBridging later reads the
    // Htb value from there and would otherwise store the old text.
    HTBEC->setText(form.TotalST->text());
    // saveTo has written straight into m_dwelling, outside the dialog's transfer, so the project
    // is marked as changed at this point.
    GlobalProject().SetDirtyBit(true);
}

// ---- The element grid and its handlers ----

void Dlg::FillElementsGrid() {
    FillElementGrid(RoofWallFloorSG, m_dwelling.ElementCollection.get(), 3);
}

// Writes the editor's values into the element and the dwelling's collection at once. The
// collection is dereferenced here, so it must exist before this is called.
void Dlg::StoreOpaqueElementEditorValues(TEditOpaqueElementDlg& Editor, TElement& Element,
                                         int Position) {
    DirectChangeMade();
    StoreElementFromEditor(Editor, Element, Position, *m_dwelling.ElementCollection);
    // The path the editor ended with is kept in the dialog. ElementPageHandlers passes the address
    // of this same member, so the button handlers work with the updated path.
    UvalueFilePath = Editor.UvalueFilePath;
}

// Gathers what the element handlers need: the grid, the dwelling, the file path and two callbacks,
// one to report a change and one to redraw. The result holds raw pointers and lambdas that capture
// this, so it must not outlive the dialog; the callers below use it as a temporary within one
// statement.
ElementPage Dlg::ElementPageHandlers() {
    return {this,
            RoofWallFloorSG,
            &m_dwelling,
            &UvalueFilePath,
            [this] { DirectChangeMade(); },
            [this] {
                // Both grids are refilled after an element change, so the openings grid does not
                // go on showing the state from before it.
                FillElementsGrid();
                FillOpeningsGrid();
            }};
}

void Dlg::EditElementBTClick() {
    ElementPageHandlers().Edit();
}

void Dlg::NewElementBTClick() {
    ElementPageHandlers().New();
}

void Dlg::DeleteElementBTClick() {
    ElementPageHandlers().Delete();
}

void Dlg::DuplicateElementBTClick() {
    ElementPageHandlers().Duplicate();
}
