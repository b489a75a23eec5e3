/*
 * Prepares and refills grids that have two heading rows: a caller runs ResetFabricGrid, writes its
 * own rows, then passes the returned row to RestoreFabricGridRow, so a refill does not lose the
 * user's place.
 */
#include "sapui/worksheet2012/FabricGrids.h"

#include "corewidgets/StringGrid.h"
#include "sapmodel/fabric/TElement.h"
#include "sapmodel/texts/SapFabricLists.h"

#include <QHeaderView>
#include <QTableWidget>

void MakeFabricGridRows(QTableWidget* Grid, int DefaultRowHeight) {
    Grid->verticalHeader()->setMinimumSectionSize(1);
    Grid->verticalHeader()->setDefaultSectionSize(DefaultRowHeight);
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->setWordWrap(true);
}

QString ElementGridName(const TElement& Element) {
    return Element.Description.isEmpty()
               ? Element.getElementName()
               : QStringLiteral("%1, %2").arg(Element.getElementName(), Element.Description);
}

// The current row is read before clearing, which could lose it. Headings needs an entry for every
// column, as its length is not checked.
int ResetFabricGrid(QTableWidget* Grid, const TwoLineHeading* Headings) {
    const int kept = Grid->currentRow();
    ClearStringGrid(Grid, false, 0, 2, false);
    Grid->setRowCount(3);
    for (int col = 0; col < Grid->columnCount(); ++col) {
        SetGridCell(Grid, col, 0, Headings[col].Line1.toString());
        SetGridCell(Grid, col, 1, Headings[col].Line2.toString());
    }
    return kept;
}

// A kept row of -1, or one past the end after a deletion, leaves the current cell alone.
void RestoreFabricGridRow(QTableWidget* Grid, int Kept) {
    if (Kept >= 0 && Kept < Grid->rowCount())
        Grid->setCurrentCell(Kept, 0);
}
