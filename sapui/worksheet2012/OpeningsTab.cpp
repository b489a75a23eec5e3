// The "Openings" tab of the SAP 2009/2012 worksheet dialog: windows, doors and rooflights, listed
// under the element each lies in. Its grid, buttons and their handlers come with the tab; the
// frame disables the change of U-values of selected openings at every show. Every change goes
// into the openings lists of the dwelling's elements at once.

#include "core/Common.h"
#include "core/seams/UserInteraction.h"
#include "core/text/NumberFormat.h"
#include "corewidgets/GridExport.h"
#include "corewidgets/StringGrid.h"
#include "corewidgets/dialogs/ModalRunner.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sapmodel/fabric/TElement.h"
#include "sapmodel/openings/TGlassElementV98.h"
#include "sapmodel/project/BlankElements.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "sapmodel/texts/SapElementVocabulary.h"
#include "sapmodel/texts/SapFabricLists.h"
#include "sapui/OpeningsGrid.h"
#include "sapui/elements/FabricListChanges.h"
#include "sapui/elements/TEditGlassElementV98Dlg.h"
#include "sapui/worksheet2012/FabricGrids.h"
#include "sapui/worksheet2012/TSAP_V99_EditWorksheetValuesDlg.h"
#include "sapui/worksheet2012/TabBuilders.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <array>

using Dlg = TSAP_V99_EditWorksheetValuesDlg;

namespace {

// One width per column. BuildOpeningsTab takes its column count from OpeningGridHeadings and reads
// this array by column, so the two must have the same length: an eighth heading would read past
// the end.
constexpr std::array<int, 7> kOpeningColumnWidths = {27, 439, 49, 42, 62, 73, 45};
constexpr int kHeadingRows = 2;
// The openings grid as this dialog shows it: areas in three decimals, openings on pale green,
// the names measured 12 pixels narrower than their column and 2 pixels down.
const OpeningsGridLook kOpeningsLook{3, QColor(0xC0, 0xDC, 0xC0), false, 12, 2};

// The opening editor as both New and Edit open it.
void PrepareOpeningEditor(TEditGlassElementV98Dlg& Editor, TSAP_V99_Dwelling& Dwelling,
                          int BuildingFaces, int DefaultGlazingOvershading) {
    // The editor is given plain pointers to the dwelling and the project, which must outlive it;
    // both callers keep the editor as a local of their handler. Both also call this before
    // loadFrom.
    Editor.ShowFrameFactor = true;
    Editor.BuildingBuildingFaces = BuildingFaces;
    Editor.DefaultGlazingOvershading = DefaultGlazingOvershading;
    Editor.Building = &Dwelling;
    Editor.Project = &GlobalProject();
}

} // namespace

void Dlg::BuildOpeningsTab(QWidget* Page) {
    auto* layout = new QVBoxLayout(Page);
    GlassElementsSG = Named<QTableWidget>(QStringLiteral("GlassElementsSG"), Page);
    GlassElementsSG->setColumnCount(static_cast<int>(OpeningGridHeadings.size()));
    // Three rows to begin with: the two fixed heading rows and one body row beneath them.
    GlassElementsSG->setRowCount(kHeadingRows + 1);
    SetGridFixedRows(GlassElementsSG, kHeadingRows);
    MakeFabricGridRows(GlassElementsSG, OpeningsGridRowHeight);
    // The handlers read the selection as one range from Top to Bottom. With a contiguous selection
    // no unselected row can lie inside that range, so a delete or a U-value change touches only
    // what is highlighted.
    GlassElementsSG->setSelectionMode(QAbstractItemView::ContiguousSelection);
    SetOpeningsNameDelegate(GlassElementsSG, kOpeningsLook);
    for (int col = 0; col < GlassElementsSG->columnCount(); ++col)
        GlassElementsSG->setColumnWidth(col, kOpeningColumnWidths[static_cast<std::size_t>(col)]);
    layout->addWidget(GlassElementsSG, 1);

    auto* buttons = new QHBoxLayout;
    NewGlassElementBT =
        Named<QPushButton>(QStringLiteral("NewGlassElementBT"), Page, QStringLiteral("New..."));
    EditGlassElementBT =
        Named<QPushButton>(QStringLiteral("EditGlassElementBT"), Page, QStringLiteral("Edit..."));
    DuplicateGlassElementBT = Named<QPushButton>(QStringLiteral("DuplicateGlassElementBT"), Page,
                                                 QStringLiteral("Duplicate"));
    DeleteGlassElementBT = Named<QPushButton>(QStringLiteral("DeleteGlassElementBT"), Page,
                                              QStringLiteral("Delete..."));
    ChangeMultipleUvaluesBT = Named<QPushButton>(QStringLiteral("ChangeMultipleUvaluesBT"), Page,
                                                 QStringLiteral("Change U-value of selected..."));
    SendGlasElementsToExcelBT = Named<QPushButton>(QStringLiteral("SendGlasElementsToExcelBT"),
                                                   Page, QStringLiteral("Send to Excel..."));
    for (QPushButton* button : {NewGlassElementBT, EditGlassElementBT, DuplicateGlassElementBT,
                                DeleteGlassElementBT, ChangeMultipleUvaluesBT})
        buttons->addWidget(button);
    // The stretch separates the export button, at the far end, from the five buttons that change
    // or open the openings.
    buttons->addStretch(1);
    buttons->addWidget(SendGlasElementsToExcelBT);
    layout->addLayout(buttons);

    connect(NewGlassElementBT, &QPushButton::clicked, this, [this] { NewGlassElementBTClick(); });
    connect(EditGlassElementBT, &QPushButton::clicked, this, [this] { EditGlassElementBTClick(); });
    connect(DuplicateGlassElementBT, &QPushButton::clicked, this,
            [this] { DuplicateGlassElementBTClick(); });
    connect(DeleteGlassElementBT, &QPushButton::clicked, this,
            [this] { DeleteGlassElementBTClick(); });
    connect(ChangeMultipleUvaluesBT, &QPushButton::clicked, this,
            [this] { ChangeMultipleUvaluesBTClick(); });
    connect(SendGlasElementsToExcelBT, &QPushButton::clicked, this,
            [this] { SendGlasElementsToExcelBTClick(); });
    // The clicked cell is dropped: the handler reads the grid's current row, just as it does for
    // the Edit button.
    connect(GlassElementsSG, &QTableWidget::cellDoubleClicked, this,
            [this] { EditGlassElementBTClick(); });
    // Connected after the buttons are made, because the handler enables and disables them.
    connect(GlassElementsSG, &QTableWidget::itemSelectionChanged, this,
            [this] { GlassElementsSGClick(); });
}

// Rebuilds the rows from the dwelling's elements, so it has to follow each change to the openings.
// The row noted by the reset is handed back at the end, so the person keeps their place in the
// list.
void Dlg::FillOpeningGrid() {
    // 1.
    const int kept = ResetFabricGrid(GlassElementsSG, OpeningGridHeadings.data());
    // 2, 3. A row whose name needs more than one line grows to fit it.
    FillOpeningsGridRows(GlassElementsSG, m_dwelling.ElementCollection.get(),
                         m_dwelling.BuildingFaces, kOpeningsLook);
    // 4.
    RestoreFabricGridRow(GlassElementsSG, kept);
}

// New, Edit and Duplicate work on a single row, the U-value change on several. Rows 5 to 5 leave
// the first three enabled; rows 5 to 7 enable only the U-value change among these four. Delete is
// left alone because it takes a range of any length.
void Dlg::GlassElementsSGClick() {
    const GridRowRange rows = SelectedGridRows(GlassElementsSG);
    const bool several = rows.Bottom > rows.Top;
    for (QPushButton* button : {NewGlassElementBT, EditGlassElementBT, DuplicateGlassElementBT})
        button->setEnabled(!several);
    ChangeMultipleUvaluesBT->setEnabled(several);
}

// Shared end of New and Edit once the editor was accepted. Edit passes the element that holds the
// opening and its positions; New passes null and -1 twice, as its opening has no former place.
void Dlg::GetOpeningFromEditor(TEditGlassElementV98Dlg& Editor, TGlassElementV98& Opening,
                               TElement* Former, int Position, int FormerPosition) {
    // 1.
    DirectChangeMade();
    // 2 to 7.
    StoreOpeningFromEditor(Editor, Opening, Former, Position, FormerPosition,
                           *m_dwelling.ElementCollection);
}

void Dlg::EditGlassElementBTClick() {
    const OpeningOfRow at = OpeningOfGridRow(GlassElementsSG, GlassElementsSG->currentRow(),
                                             m_dwelling.ElementCollection.get());
    // A row that stands for no opening, such as one of an element, gives a null pointer here.
    if (!at.opening) {
        ShowInformation(QStringLiteral("Select an element to edit."));
        return;
    }
    // The editor is loaded from the opening and the opening is written only after OK, so Cancel
    // leaves it untouched. The grids are refilled in both cases.
    TEditGlassElementV98Dlg editor(this);
    PrepareOpeningEditor(editor, m_dwelling, BuildingFacesCB->currentIndex() + 1,
                         DefaultGlazingOvershading);
    editor.OwnerElementPosition = at.k;
    editor.loadFrom(*at.opening);
    if (RunModal(editor) == QDialog::Accepted)
        GetOpeningFromEditor(editor, *at.opening, at.element, at.m, at.k);
    // The element's net area follows its openings.
    FillElementGrid();
    FillOpeningGrid();
}

void Dlg::NewGlassElementBTClick() {
    TEditGlassElementV98Dlg editor(this);
    PrepareOpeningEditor(editor, m_dwelling, BuildingFacesCB->currentIndex() + 1,
                         DefaultGlazingOvershading);
    // Set for a new opening only. Edit gives OwnerElementPosition instead, because its opening
    // already lies in an element.
    editor.DropElemetList = true;
    // Owned here until an element takes it. After Cancel, or OK with no element chosen (a position
    // below zero), the pointer frees it when the handler ends.
    std::unique_ptr<TGlassElementV98> opening = NewBlankGlassElementV98();
    editor.loadFrom(*opening);
    if (RunModal(editor) == QDialog::Accepted && editor.chosenElementPosition() >= 0) {
        // The chosen element holds the opening from now on; the dwelling frees it.
        GetOpeningFromEditor(editor, *opening, nullptr, -1, -1);
        (void)opening.release();
    }
    FillElementGrid();
    FillOpeningGrid();
}

void Dlg::DuplicateGlassElementBTClick() {
    const OpeningOfRow at = OpeningOfGridRow(GlassElementsSG, GlassElementsSG->currentRow(),
                                             m_dwelling.ElementCollection.get());
    if (!at.opening) {
        ShowInformation(QStringLiteral("Select an element to duplicate."));
        return;
    }
    // The copy is in the dwelling at once, so Cancel can no longer undo it.
    DirectChangeMade();
    // The sort key is built from the original's own type and kind, so the copy gets the same key.
    // The copy is passed as a plain pointer that nothing here keeps.
    at.element->AddGlassElement(GlassElementSortKey(at.opening->NewGlassElementType,
                                                    at.opening->WindowRooflightDoorElement),
                                new TGlassElementV98(*at.opening));
    FillElementGrid();
    FillOpeningGrid();
}

void Dlg::DeleteGlassElementBTClick() {
    if (AskConfirmation(
            QStringLiteral("Are you sure you want to delete the selected openings element(s)?")) !=
        MessageResult::Yes)
        return;
    // Flags left from earlier would otherwise delete openings outside the selection.
    m_dwelling.ClearAllGlassElementMarkForDeletionFlags();
    const GridRowRange rows = SelectedGridRows(GlassElementsSG);
    // The openings are marked first and deleted together afterwards. Deleting row by row would
    // change the lists while the grid still shows the old rows, and later rows could then lead to
    // the wrong opening. Rows without an opening are passed over, and a range starting below zero
    // ends the loop at once.
    for (int row = rows.Top; row >= 0 && row <= rows.Bottom; ++row)
        if (const OpeningOfRow at =
                OpeningOfGridRow(GlassElementsSG, row, m_dwelling.ElementCollection.get());
            at.opening)
            at.opening->MarkedForDeletion = true;
    DirectChangeMade();
    m_dwelling.DeleteAllGlassElementMarkedForDeletion();
    FillElementGrid();
    FillOpeningGrid();
}

void Dlg::ChangeMultipleUvaluesBTClick() {
    QString answer;
    // Cancel and an empty answer both leave quietly, without a message.
    if (!PromptText(QStringLiteral("Change Multipe U-values"),
                    QStringLiteral("Enter a new U-value for all the selected items:"), answer) ||
        answer.isEmpty())
        return;
    double uvalue = 0;
    // Checked before any opening is touched, so a bad entry changes none of them: "abc", "0" and
    // "-1" are refused. Spaces around the number are ignored, though the message quotes the answer
    // as typed.
    if (!TryStrToReal(answer.trimmed(), uvalue) || uvalue <= 0) {
        ShowInformation(
            QStringLiteral("\"%1\" is not a number greater than zero. No changes were made.")
                .arg(answer));
        return;
    }
    const GridRowRange rows = SelectedGridRows(GlassElementsSG);
    for (int row = rows.Top; row >= 0 && row <= rows.Bottom; ++row) {
        const OpeningOfRow at =
            OpeningOfGridRow(GlassElementsSG, row, m_dwelling.ElementCollection.get());
        if (!at.opening)
            continue;
        // Each opening in the range gets the same value; rows without one were skipped above.
        SetTypedOpeningUvalue(*at.opening, uvalue);
    }
    // The new U-values are in the dwelling at once, so Cancel can no longer undo them.
    DirectChangeMade();
    // A U-value does not alter an area, so the element grid need not be refilled as it is after
    // the other changes.
    FillOpeningGrid();
}

// Hands over the grid as it stands, without refilling it first.
void Dlg::SendGlasElementsToExcelBTClick() {
    ExportGridToExcel(GlassElementsSG);
}
