// The "Openings" page of the SAP 2005 worksheet dialog: the windows, doors and rooflights listed
// under the element each lies in, edited through the opening editor and put into the element's
// list at once.

#include "core/seams/UserInteraction.h"
#include "core/text/NumberFormat.h"
#include "corewidgets/StringGrid.h"
#include "corewidgets/dialogs/ModalRunner.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sapmodel/fabric/TElement.h"
#include "sapmodel/openings/TGlassElementV98.h"
#include "sapmodel/project/BlankElements.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "sapmodel/texts/SapElementVocabulary.h"
#include "sapmodel/texts/SapFabricLists.h"
#include "sapui/OpeningsGrid.h"
#include "sapui/SapDialogParts.h"
#include "sapui/elements/FabricListChanges.h"
#include "sapui/elements/TEditGlassElementV98Dlg.h"
#include "sapui/worksheet2005/TSAP_V98_EditWorksheetValuesDlg.h"
#include "sapui/worksheet2012/FabricGrids.h"
#include "uvalueui/material/MaterialEditorRules.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using Dlg = TSAP_V98_EditWorksheetValuesDlg;

namespace {

// Shows the dwelling's openings in a grid and lets the user add, edit, copy, delete or re-rate
// them. A handler turns the current or selected grid rows back into an opening and its owner
// through OpeningOfGridRow, changes the dwelling at once, reports this with DirectChangeMade, and
// then refills both the elements grid and the openings grid. The grid is a view that is rebuilt
// after a change, so a row found before a refill must not be used after it. The size of the
// selection decides which buttons can be pressed.
constexpr int kOpeningColumns = 7;
// The widths add up to 850 pixels. The array's length is tied to kOpeningColumns, so a new column
// needs a width here as well.
constexpr std::array<int, kOpeningColumns> kOpeningColumnWidths = {40, 400, 60, 60, 80, 150, 60};
constexpr int kHeadingRows = 2;

// The openings grid as this dialog shows it.
const OpeningsGridLook kOpeningsLook2005{2, QColor(Qt::cyan), true, 2, 0};

} // namespace

// Builds the grid first and the buttons after it, then connects the signals. No openings are read
// here; FillOpeningsGrid does that.
void Dlg::BuildOpeningsPage(QWidget* Page) {
    auto* layout = new QVBoxLayout(Page);
    GlassElementsSG = new QTableWidget(Page);
    GlassElementsSG->setObjectName(QStringLiteral("GlassElementsSG"));
    GlassElementsSG->setColumnCount(kOpeningColumns);
    // Rows 0 and 1 are the headings, so the grid starts with one empty body row, row 2.
    GlassElementsSG->setRowCount(kHeadingRows + 1);
    SetGridFixedRows(GlassElementsSG, kHeadingRows);
    MakeFabricGridRows(GlassElementsSG, OpeningsGridRowHeight);
    // The selection must be one unbroken block, because the handlers see it as a range from Top to
    // Bottom.
    GlassElementsSG->setSelectionMode(QAbstractItemView::ContiguousSelection);
    SetOpeningsNameDelegate(GlassElementsSG, kOpeningsLook2005);
    for (int col = 0; col < kOpeningColumns; ++col)
        GlassElementsSG->setColumnWidth(col, kOpeningColumnWidths[static_cast<std::size_t>(col)]);
    layout->addWidget(GlassElementsSG, 1);

    // The buttons are made without a parent. They become children of the page when this layout is
    // added to the page's layout.
    auto* buttons = new QHBoxLayout;
    NewGlassElementBT = NamedButton(QStringLiteral("New..."), QStringLiteral("NewGlassElementBT"));
    EditGlassElementBT =
        NamedButton(QStringLiteral("Edit..."), QStringLiteral("EditGlassElementBT"));
    DuplicateGlassElementBT =
        NamedButton(QStringLiteral("Duplicate"), QStringLiteral("DuplicateGlassElementBT"));
    DeleteGlassElementBT =
        NamedButton(QStringLiteral("Delete..."), QStringLiteral("DeleteGlassElementBT"));
    ChangeMultipleUvaluesBT = NamedButton(QStringLiteral("Change U-value of selected..."),
                                          QStringLiteral("ChangeMultipleUvaluesBT"));
    for (QPushButton* button : {NewGlassElementBT, EditGlassElementBT, DuplicateGlassElementBT,
                                DeleteGlassElementBT, ChangeMultipleUvaluesBT})
        buttons->addWidget(button);
    buttons->addStretch(1);
    layout->addLayout(buttons);

    connect(NewGlassElementBT, &QPushButton::clicked, this, [this] { NewGlassElementBTClick(); });
    connect(EditGlassElementBT, &QPushButton::clicked, this, [this] { EditGlassElementBTClick(); });
    connect(DuplicateGlassElementBT, &QPushButton::clicked, this,
            [this] { DuplicateGlassElementBTClick(); });
    connect(DeleteGlassElementBT, &QPushButton::clicked, this,
            [this] { DeleteGlassElementBTClick(); });
    connect(ChangeMultipleUvaluesBT, &QPushButton::clicked, this,
            [this] { ChangeMultipleUvaluesBTClick(); });
    // The double-clicked cell's position is dropped: the edit handler reads the grid's current row
    // itself.
    connect(GlassElementsSG, &QTableWidget::cellDoubleClicked, this,
            [this] { EditGlassElementBTClick(); });
    connect(GlassElementsSG, &QTableWidget::itemSelectionChanged, this,
            [this] { GlassElementsSGClick(); });
}

// ResetFabricGrid hands back the row to keep, which is put back once the new rows are in. Without
// this last step a refill would lose the user's place.
void Dlg::FillOpeningsGrid() {
    const int kept = ResetFabricGrid(GlassElementsSG, OpeningGridHeadings.data());
    FillOpeningsGridRows(GlassElementsSG, m_dwelling.ElementCollection.get(),
                         m_dwelling.BuildingFaces, kOpeningsLook2005);
    RestoreFabricGridRow(GlassElementsSG, kept);
}

// Bottom greater than Top means at least two rows. Rows 4 to 6 enable just the U-value button; row
// 4 alone enables the other four and disables that one.
void Dlg::GlassElementsSGClick() {
    const GridRowRange rows = SelectedGridRows(GlassElementsSG);
    const bool several = rows.Bottom > rows.Top;
    for (QPushButton* button :
         {NewGlassElementBT, EditGlassElementBT, DuplicateGlassElementBT, DeleteGlassElementBT})
        button->setEnabled(!several);
    ChangeMultipleUvaluesBT->setEnabled(several);
}

// Shared by editing and adding. An existing opening comes with its owner and both positions; a new
// one comes with no owner and -1 for each position.
void Dlg::StoreOpeningEditorValues(TEditGlassElementV98Dlg& Editor, TGlassElementV98& Opening,
                                   TElement* Owner, int Position, int OwnerPosition) {
    DirectChangeMade();
    StoreOpeningFromEditor(Editor, Opening, Owner, Position, OwnerPosition,
                           *m_dwelling.ElementCollection);
}

void Dlg::EditGlassElementBTClick() {
    const OpeningOfRow at = OpeningOfGridRow(GlassElementsSG, GlassElementsSG->currentRow(),
                                             m_dwelling.ElementCollection.get());
    // A row that holds no opening, such as a heading, ends here with a message.
    if (!at.opening) {
        ShowInformation(QStringLiteral("Select an element to edit."));
        return;
    }
    TEditGlassElementV98Dlg editor(this);
    // The member points at a dialog on the stack, so it must be set back to null before this
    // method returns.
    FEditGlassElementV98Dlg = &editor;
    editor.setWindowTitle(QStringLiteral("Edit Doors, Windows & Rooflights"));
    editor.Building = &m_dwelling;
    editor.Project = &GlobalProject();
    editor.OwnerElementPosition = at.k;
    editor.loadFrom(*at.opening);
    if (RunModal(editor) == QDialog::Accepted)
        StoreOpeningEditorValues(editor, *at.opening, at.element, at.m, at.k);
    // From here on the code also runs after Cancel, so the pointer is cleared and the grids are
    // refilled either way.
    FEditGlassElementV98Dlg = nullptr;
    // The elements' net areas follow their openings.
    FillElementsGrid();
    FillOpeningsGrid();
}

// There is no owner yet, so the user picks the element in the editor. Accepting without an element
// (a negative position) stores nothing, and the blank opening is freed by its unique_ptr, as it is
// on Cancel.
void Dlg::NewGlassElementBTClick() {
    TEditGlassElementV98Dlg editor(this);
    FEditGlassElementV98Dlg = &editor;
    editor.setWindowTitle(QStringLiteral("New Doors, Windows & Rooflights"));
    editor.Building = &m_dwelling;
    editor.Project = &GlobalProject();
    editor.DropElemetList = true;
    std::unique_ptr<TGlassElementV98> opening = NewBlankGlassElementV98();
    editor.loadFrom(*opening);
    if (RunModal(editor) == QDialog::Accepted && editor.chosenElementPosition() >= 0) {
        // The element chosen holds the opening from now on; the dwelling frees it.
        StoreOpeningEditorValues(editor, *opening, nullptr, -1, -1);
        (void)opening.release();
    }
    FEditGlassElementV98Dlg = nullptr;
    FillElementsGrid();
    FillOpeningsGrid();
}

void Dlg::DeleteGlassElementBTClick() {
    const OpeningOfRow at = OpeningOfGridRow(GlassElementsSG, GlassElementsSG->currentRow(),
                                             m_dwelling.ElementCollection.get());
    if (!at.opening) {
        ShowInformation(QStringLiteral("Select an element to delete."));
        return;
    }
    if (AskConfirmation(QStringLiteral("%1; are you sure you want to delete this element?")
                            .arg(at.opening->getzGlassElementName(
                                false, false, m_dwelling.BuildingFaces))) != MessageResult::Yes)
        return;
    DirectChangeMade();
    // DeleteOpening is reached through the collection by position, so it has to run before
    // removeAt takes the entry out and moves the later ones up.
    at.element->GlassCollection->object(at.m)->DeleteOpening();
    at.element->GlassCollection->removeAt(at.m);
    FillElementsGrid();
    FillOpeningsGrid();
}

void Dlg::DuplicateGlassElementBTClick() {
    const OpeningOfRow at = OpeningOfGridRow(GlassElementsSG, GlassElementsSG->currentRow(),
                                             m_dwelling.ElementCollection.get());
    if (!at.opening) {
        ShowInformation(QStringLiteral("Select an element to duplicate."));
        return;
    }
    // The copy is in the dwelling at once, so Cancel could no longer take it back.
    DirectChangeMade();
    // The copy goes under the same element as the source, with a sort key made from the source's
    // type and its window, rooflight or door kind. The raw pointer is handed over and not freed
    // here.
    at.element->AddGlassElement(GlassElementSortKey(at.opening->NewGlassElementType,
                                                    at.opening->WindowRooflightDoorElement),
                                new TGlassElementV98(*at.opening));
    FillElementsGrid();
    FillOpeningsGrid();
}

// The answer is checked before any opening is touched, so a zero or negative value changes
// nothing. Cancel and an empty answer leave without a message.
void Dlg::ChangeMultipleUvaluesBTClick() {
    QString answer;
    if (!PromptText(QStringLiteral("Change Multipe U-values"),
                    QStringLiteral("Enter a new U-value for all the selected items:"), answer) ||
        answer.isEmpty())
        return;
    const double uvalue = EditorReal(answer);
    if (uvalue <= 0) {
        ShowInformation(
            QStringLiteral("\"%1\" is not a number greater than zero. No changes were made.")
                .arg(answer));
        return;
    }
    const GridRowRange rows = SelectedGridRows(GlassElementsSG);
    // A negative Top stops the loop before its first pass. Rows without an opening inside the
    // range are skipped.
    for (int row = rows.Top; row >= 0 && row <= rows.Bottom; ++row) {
        const OpeningOfRow at =
            OpeningOfGridRow(GlassElementsSG, row, m_dwelling.ElementCollection.get());
        if (!at.opening)
            continue;
        SetTypedOpeningUvalue(*at.opening, uvalue);
    }
    // The new U-values are in the dwelling at once, so Cancel could no longer take them back.
    DirectChangeMade();
    FillElementsGrid();
    FillOpeningsGrid();
}
