// The "Walls, roofs & floors" and "Openings" pages of the SAP 9.70 worksheet dialog: the opaque
// elements and the windows, doors and rooflights listed under the element each lies in, edited
// through the element and opening editors and put into the dwelling at once.

#include "core/seams/UserInteraction.h"
#include "core/text/NumberFormat.h"
#include "corewidgets/StringGrid.h"
#include "corewidgets/dialogs/ModalRunner.h"
#include "sap2005/sap970/TDwelling.h"
#include "sapmodel/fabric/TElement.h"
#include "sapmodel/openings/TGlassElementOld.h"
#include "sapmodel/project/BlankElements.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "sapmodel/texts/SapElementVocabulary.h"
#include "sapmodel/texts/SapFabricLists.h"
#include "sapui/OpeningsGrid.h"
#include "sapui/SapDialogParts.h"
#include "sapui/elements/ElementPageHandlers.h"
#include "sapui/elements/FabricListChanges.h"
#include "sapui/elements/TEditGlassElementDlg.h"
#include "sapui/elements/TEditOpaqueElementDlg.h"
#include "sapui/worksheet2012/FabricGrids.h"
#include "sapui/worksheet970/TEditWorksheetValuesDlg.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <span>

using Dlg = TEditWorksheetValuesDlg;

namespace {

// Grid rows 0 and 1 are headings, so the listed elements start at row 2. FillElementsGrid passes
// its own literal 2, which has to change along with this constant.
constexpr int kHeadingRows = 2;
constexpr int kRowHeight = 18;
constexpr int kElementColumns = 6;
constexpr std::array<int, kElementColumns> kElementColumnWidths = {37, 420, 80, 80, 80, 90};
constexpr int kOpeningColumns = 7;
constexpr std::array<int, kOpeningColumns> kOpeningColumnWidths = {40, 400, 60, 60, 80, 150, 60};

// The openings grid as this dialog shows it: names measured in bold at column 1's width, opening
// rows on aqua.
const OpeningsGridLook kOpeningsLook970{2, QColor(Qt::cyan), true, 0, 0};

// Makes the empty grid both pages start from. Widths must have at least Columns entries, since it
// is indexed once per column without a check; each caller passes the count and width array
// declared together above.
QTableWidget* FabricGrid(const QString& Name, int Columns, std::span<const int> Widths,
                         QWidget* Page) {
    auto* grid = new QTableWidget(Page);
    grid->setObjectName(Name);
    grid->setColumnCount(Columns);
    // One row more than the headings, so there is a row below the fixed ones before anything has
    // been listed.
    grid->setRowCount(kHeadingRows + 1);
    SetGridFixedRows(grid, kHeadingRows);
    MakeFabricGridRows(grid, kRowHeight);
    // The buttons act on a single element or opening, so more than one selected cell would have no
    // meaning.
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    for (int col = 0; col < Columns; ++col)
        grid->setColumnWidth(col, Widths[static_cast<std::size_t>(col)]);
    return grid;
}

// The page's grid above its four buttons ("Edit...", "Delete...", "Duplicate", "New...").
std::array<QPushButton*, 4> GridWithButtons(QWidget* Page, QTableWidget* Grid,
                                            const QString& Prefix) {
    // The layout is installed on Page itself, so the page must not have one already. The buttons
    // come back in the order Edit, Delete, Duplicate, New, and both callers pick them by index.
    // The prefix goes into the object names: "Element" gives "EditElementBT".
    auto* layout = new QVBoxLayout(Page);
    layout->addWidget(Grid, 1);
    auto* row = new QHBoxLayout;
    const std::array<QPushButton*, 4> buttons = {
        NamedButton(QStringLiteral("Edit..."), QStringLiteral("Edit%1BT").arg(Prefix)),
        NamedButton(QStringLiteral("Delete..."), QStringLiteral("Delete%1BT").arg(Prefix)),
        NamedButton(QStringLiteral("Duplicate"), QStringLiteral("Duplicate%1BT").arg(Prefix)),
        NamedButton(QStringLiteral("New..."), QStringLiteral("New%1BT").arg(Prefix))};
    for (QPushButton* button : buttons)
        row->addWidget(button);
    row->addStretch(1);
    layout->addLayout(row);
    return buttons;
}

} // namespace

// The indexes below rely on the order GridWithButtons returns. The grid stays without entries
// until FillElementsGrid runs.
void Dlg::BuildWallsRoofsFloorsPage(QWidget* Page) {
    RoofWallFloorSG =
        FabricGrid(QStringLiteral("RoofWallFloorSG"), kElementColumns, kElementColumnWidths, Page);
    const auto buttons = GridWithButtons(Page, RoofWallFloorSG, QStringLiteral("Element"));
    EditElementBT = buttons[0];
    DeleteElementBT = buttons[1];
    DuplicateElementBT = buttons[2];
    NewElementBT = buttons[3];
    connect(EditElementBT, &QPushButton::clicked, this, [this] { EditElementBTClick(); });
    connect(DeleteElementBT, &QPushButton::clicked, this, [this] { DeleteElementBTClick(); });
    connect(DuplicateElementBT, &QPushButton::clicked, this, [this] { DuplicateElementBTClick(); });
    connect(NewElementBT, &QPushButton::clicked, this, [this] { NewElementBTClick(); });
    // A double click takes the same path as the Edit button, so both open the editor under the
    // same conditions.
    connect(RoofWallFloorSG, &QTableWidget::cellDoubleClicked, this,
            [this] { EditElementBTClick(); });
}

void Dlg::BuildOpeningsPage(QWidget* Page) {
    GlassElementsSG =
        FabricGrid(QStringLiteral("GlassElementsSG"), kOpeningColumns, kOpeningColumnWidths, Page);
    // Replaces the row height FabricGrid has just set, so it must come after that call.
    MakeFabricGridRows(GlassElementsSG, OpeningsGridRowHeight);
    SetOpeningsNameDelegate(GlassElementsSG, kOpeningsLook970);
    const auto buttons = GridWithButtons(Page, GlassElementsSG, QStringLiteral("GlassElement"));
    EditGlassElementBT = buttons[0];
    DeleteGlassElementBT = buttons[1];
    DuplicateGlassElementBT = buttons[2];
    NewGlassElementBT = buttons[3];
    connect(EditGlassElementBT, &QPushButton::clicked, this, [this] { EditGlassElementBTClick(); });
    connect(DeleteGlassElementBT, &QPushButton::clicked, this,
            [this] { DeleteGlassElementBTClick(); });
    connect(DuplicateGlassElementBT, &QPushButton::clicked, this,
            [this] { DuplicateGlassElementBTClick(); });
    connect(NewGlassElementBT, &QPushButton::clicked, this, [this] { NewGlassElementBTClick(); });
    connect(GlassElementsSG, &QTableWidget::cellDoubleClicked, this,
            [this] { EditGlassElementBTClick(); });
}

// ---- Elements ----

void Dlg::FillElementsGrid() {
    // The grid filler gets a plain pointer; the dwelling goes on owning the collection.
    FillElementGrid(RoofWallFloorSG, m_dwelling.ElementCollection.get(), 2);
}

void Dlg::StoreOpaqueElementEditorValues(TEditOpaqueElementDlg& Editor, TElement& Element,
                                         int Position) {
    // Called before the dwelling is altered, here and in the other methods that write to it
    // directly.
    DirectChangeMade();
    StoreElementFromEditor(Editor, Element, Position, *m_dwelling.ElementCollection);
    // The path last used in the editor is kept in the dialog, and ElementPageHandlers passes on
    // the address of the same member.
    UvalueFilePath = Editor.UvalueFilePath;
}

ElementPage Dlg::ElementPageHandlers() {
    // Bundles what the four element buttons share: the dialog, its grid, the dwelling, the path,
    // and the two callbacks for marking a change and refreshing. It holds pointers into this
    // dialog and is built anew for each click, so it must not outlive the dialog.
    return {this,
            RoofWallFloorSG,
            &m_dwelling,
            &UvalueFilePath,
            [this] { DirectChangeMade(); },
            [this] {
                // Both grids are filled again because the openings are listed under their
                // elements: a change to an element also alters the other page.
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

// ---- Openings ----

void Dlg::FillOpeningsGrid() {
    // The reset hands back the row to return to, so it comes before the filling, and the restoring
    // waits until the rows exist again.
    const int kept = ResetFabricGrid(GlassElementsSG, OpeningGridHeadings.data());
    FillOpeningsGridRows(GlassElementsSG, m_dwelling.ElementCollection.get(),
                         Orientations::id_UndefinedOrientation, kOpeningsLook970);
    RestoreFabricGridRow(GlassElementsSG, kept);
}

void Dlg::StoreOpeningEditorValues(TEditGlassElementDlg& Editor, TGlassElementOld& Opening,
                                   TElement* Owner, int Position, int OwnerPosition) {
    // The edit and new buttons both store through here. Editing passes the owner and its
    // positions; a new opening passes a null owner and -1 for both, as it lies in no element yet.
    DirectChangeMade();
    StoreOpeningFromEditor(Editor, Opening, Owner, Position, OwnerPosition,
                           *m_dwelling.ElementCollection);
}

void Dlg::EditGlassElementBTClick() {
    // Turns the current grid row into the opening, the element it lies in, the element's position
    // k and the opening's position m within it.
    const OpeningOfRow at = OpeningOfGridRow(GlassElementsSG, GlassElementsSG->currentRow(),
                                             m_dwelling.ElementCollection.get());
    // The grid also has rows that are not openings, such as the headings, so a current row need
    // not lead to one.
    if (!at.oldOpening) {
        ShowInformation(QStringLiteral("Select an element to edit."));
        return;
    }
    TEditGlassElementDlg editor(this);
    editor.setBuilding(&m_dwelling);
    editor.OwnerElementPosition = at.k;
    editor.loadFrom(*at.oldOpening);
    // The opening is written only when the editor is accepted. The grids are filled again in
    // either case.
    if (RunModal(editor) == QDialog::Accepted)
        StoreOpeningEditorValues(editor, *at.oldOpening, at.element, at.m, at.k);
    // The elements' net areas follow their openings.
    FillElementsGrid();
    FillOpeningsGrid();
}

void Dlg::NewGlassElementBTClick() {
    TEditGlassElementDlg editor(this);
    editor.setBuilding(&m_dwelling);
    editor.DropElemetList = true;
    // The unique_ptr owns the blank opening while the editor is open, so cancelling frees it when
    // the method ends.
    std::unique_ptr<TGlassElementOld> opening = NewBlankGlassElementOld();
    editor.loadFrom(*opening);
    // Accepting is not enough: without a chosen element nothing would take the opening over, so it
    // is dropped just as on Cancel.
    if (RunModal(editor) == QDialog::Accepted && editor.chosenElementPosition() >= 0) {
        // The element chosen holds the opening from now on; the dwelling frees it.
        StoreOpeningEditorValues(editor, *opening, nullptr, -1, -1);
        (void)opening.release();
    }
    FillElementsGrid();
    FillOpeningsGrid();
}

void Dlg::DeleteGlassElementBTClick() {
    const OpeningOfRow at = OpeningOfGridRow(GlassElementsSG, GlassElementsSG->currentRow(),
                                             m_dwelling.ElementCollection.get());
    if (!at.oldOpening) {
        ShowInformation(QStringLiteral("Select an element to delete."));
        return;
    }
    // The question comes before DirectChangeMade, so any answer but Yes leaves the dwelling
    // untouched and no change reported.
    if (AskConfirmation(QStringLiteral("%1; are you sure you want to delete this element?")
                            .arg(at.oldOpening->getzGlassElementName(false))) != MessageResult::Yes)
        return;
    DirectChangeMade();
    // DeleteOpening must precede removeAt: once the entry is removed, position m no longer leads
    // to this opening. Neither at.oldOpening nor m should be used after the removal.
    at.element->GlassCollection->object(at.m)->DeleteOpening();
    at.element->GlassCollection->removeAt(at.m);
    // The elements are listed again as well, because their net areas depend on the openings they
    // contain.
    FillElementsGrid();
    FillOpeningsGrid();
}

void Dlg::DuplicateGlassElementBTClick() {
    const OpeningOfRow at = OpeningOfGridRow(GlassElementsSG, GlassElementsSG->currentRow(),
                                             m_dwelling.ElementCollection.get());
    if (!at.oldOpening) {
        ShowInformation(QStringLiteral("Select an element to duplicate."));
        return;
    }
    // The copy is in the dwelling at once, so Cancel could no longer take it back.
    DirectChangeMade();
    // The copy goes into the same element as its source, under a sort key built from the source's
    // own type, so it is filed with openings of its kind. Nothing here deletes the new object; the
    // element takes it over.
    at.element->AddGlassElement(GlassElementSortKey(at.oldOpening->NewGlassElementType,
                                                    at.oldOpening->WindowRooflightDoorElement),
                                new TGlassElementOld(*at.oldOpening));
    FillElementsGrid();
    FillOpeningsGrid();
}
