/*
 * Carries out the edit, new, delete and duplicate buttons of the element page and fills its grid.
 * Each handler finds the chosen element from the grid row, lets the user edit or confirm, calls
 * DirectChange before it touches the dwelling, and then calls Refill so that the grids match the
 * list again. Grid rows and list positions correspond one to one below the headings, so a list
 * change without a refill would make the next click act on another element.
 */
#include "sapui/elements/ElementPageHandlers.h"

#include "core/seams/UserInteraction.h"
#include "core/text/NumberFormat.h"
#include "corewidgets/StringGrid.h"
#include "corewidgets/dialogs/ModalRunner.h"
#include "sapmodel/TBuilding.h"
#include "sapmodel/fabric/TElement.h"
#include "sapmodel/project/BlankElements.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "sapmodel/texts/SapElementVocabulary.h"
#include "sapmodel/texts/SapFabricLists.h"
#include "sapui/elements/FabricListChanges.h"
#include "sapui/elements/TEditOpaqueElementDlg.h"
#include "sapui/worksheet2012/FabricGrids.h"

#include <QTableWidget>

#include <array>

namespace {

// The editor made for one use, captioned Caption, reading the page's dwelling and project.
void Prepare(TEditOpaqueElementDlg& Editor, const ElementPage& Page, const QString& Caption) {
    // The callers run this before loadFrom, so the editor has its dwelling and project when the
    // element's values arrive.
    Editor.setWindowTitle(Caption);
    Editor.Building = Page.Building;
    Editor.Project = &GlobalProject();
    Editor.UvalueFilePath = *Page.UvalueFilePath;
}

// The editor's values into Element at Position (-1 for a new one).
void Store(const ElementPage& Page, TEditOpaqueElementDlg& Editor, TElement& Element,
           int Position) {
    // DirectChange runs before the first value is written. The list is dereferenced below, so it
    // must exist even for a new element, and the chooser folder is taken back here, which means a
    // cancelled editor leaves it as it was.
    Page.DirectChange();
    StoreElementFromEditor(Editor, Element, Position, *Page.Building->ElementCollection);
    *Page.UvalueFilePath = Editor.UvalueFilePath;
}

} // namespace

void ElementPage::Edit() const {
    // The list can be null; ChosenGridElement answers -1 for that, so the dereference further down
    // is reached only with a list and a valid position.
    ElementList* elements = Building->ElementCollection.get();
    const int k = ChosenGridElement(Grid, elements, QStringLiteral("Select an element to edit."));
    if (k < 0)
        return;
    TElement& element = *elements->object(k);
    TEditOpaqueElementDlg editor(Parent);
    Prepare(editor, *this, QStringLiteral("Edit Element"));
    editor.loadFrom(element);
    if (RunModal(editor) == QDialog::Accepted)
        Store(*this, editor, element, k);
    // This runs after Cancel too. After OK a changed type can have moved the element to another
    // position, so k must not be used any more.
    Refill();
}

void ElementPage::New() const {
    TEditOpaqueElementDlg editor(Parent);
    Prepare(editor, *this, QStringLiteral("New Element"));
    editor.DropElemetList = true;
    // Until OK the element belongs to this function alone, so Cancel simply frees it and the
    // dwelling stays untouched.
    std::unique_ptr<TElement> element = NewBlankElement(Building->ElementAreasAreGross);
    editor.loadFrom(*element);
    if (RunModal(editor) == QDialog::Accepted) {
        // A dwelling without elements may have no list yet; it is created only once the user has
        // accepted.
        if (!Building->ElementCollection)
            Building->ElementCollection = std::make_unique<ElementList>(true);
        Store(*this, editor, *element, -1);
        // The key is built after Store, because the editor may have changed the type, and before
        // the move, because element is empty afterwards.
        const QString key = ElementSortKey(element->ElementType, element->GUID);
        Building->ElementCollection->add(key, std::move(element));
    }
    Refill();
}

void ElementPage::Delete() const {
    ElementList* elements = Building->ElementCollection.get();
    const int k = ChosenGridElement(Grid, elements, QStringLiteral("Select an element to delete."));
    // The position is tested first, so the question is not built for -1 when no element is chosen.
    if (k < 0 || AskConfirmation(DeleteElementQuestion(*elements->object(k))) != MessageResult::Yes)
        return;
    DirectChange();
    DeleteElementAt(*elements, k);
    Refill();
}

void ElementPage::Duplicate() const {
    ElementList* elements = Building->ElementCollection.get();
    const int k =
        ChosenGridElement(Grid, elements, QStringLiteral("Select an element to duplicate."));
    if (k < 0)
        return;
    const TElement& element = *elements->object(k);
    // The question appears only if there are openings to copy; without them the copy is made
    // straight away.
    const bool withOpenings =
        element.GlassCollection && element.GlassCollection->count() > 0 &&
        AskConfirmation(QStringLiteral("Do you want to duplicate the windows, doors and/or roof "
                                       "lights for this element too?")) == MessageResult::Yes;
    std::unique_ptr<TElement> copy =
        CopyOfElement(element, Building->ElementAreasAreGross, withOpenings);
    // The copy is in the dwelling at once, so Cancel could no longer take it back.
    DirectChange();
    // The key has to be read before the copy is moved into the list.
    const QString key = ElementSortKey(copy->ElementType, copy->GUID);
    elements->add(key, std::move(copy));
    Refill();
}

void FillElementGrid(QTableWidget* Grid, const ElementList* Elements, int Decimals) {
    constexpr int kHeadingRows = 2;
    const int kept = ResetFabricGrid(Grid, ElementGridHeadings.data());
    for (int k = 0; Elements && k < Elements->count(); ++k) {
        const TElement& element = *Elements->object(k);
        const int row = k + kHeadingRows;
        // Two more than the row index leaves one empty row below the last element: for k = 0 the
        // row is 2 and the count 4, so row 3 is blank. ChosenGridElement treats that row as no
        // element.
        Grid->setRowCount(row + 2);
        const std::array<QString, 6> cells = {QString::number(k),
                                              ElementGridName(element),
                                              FormatFixed(element.getNetArea(), Decimals),
                                              FormatFixed(element.getUvalue(), Decimals),
                                              FormatFixed(element.getUA(), Decimals),
                                              FormatFixed(element.getFactoredUA(), Decimals)};
        // A grid with fewer than six columns gets just the leading values, and columns beyond the
        // sixth are not written.
        for (int col = 0; col < Grid->columnCount() && col < 6; ++col)
            SetGridCell(Grid, col, row, cells[static_cast<std::size_t>(col)]);
    }
    RestoreFabricGridRow(Grid, kept);
}
