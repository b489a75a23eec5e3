#pragma once

#include <QStyledItemDelegate>

class QPainter;
class QPalette;
class QFont;

// How one cell of a layer grid is drawn.
struct UvalueGridCellState {
    bool Fixed = false;    // a heading cell
    bool Selected = false; // the cell is selected
};

// Draws one cell of the layer grids of the U-value dialogs into Rect: fixed cells in the button
// face colour; other cells outside column 9 alternate window colour (odd rows) and money green
// (even rows), selected ones in the highlight colours; column 9, the flag column, below the
// heading is window-coloured when its cell holds "-1" and red otherwise, and shows no text. The
// text is inset by 2 pixels (left, top, bottom), right-aligned in columns 2 to 6, centred in
// column 9 and left-aligned elsewhere, word-wrapped when WordWrap is set and on the heading row.
// Below the heading, column 0 shows its number + 1 (nothing when it is not a number).
void DrawUvalueGridCell(QPainter& Painter, const QPalette& Palette, const QFont& Font,
                        const QString& Text, int Column, int Row, bool WordWrap,
                        UvalueGridCellState State, const QRect& Rect);

// The item delegate of a layer grid (a QTableWidget whose first FixedRows rows and
// FixedColumns columns are headings), drawing each cell with DrawUvalueGridCell.
class UvalueGridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit UvalueGridDelegate(bool WordWrap, QObject* Parent = nullptr, int FixedRows = 1,
                                int FixedColumns = 1);

    void paint(QPainter* Painter, const QStyleOptionViewItem& Option,
               const QModelIndex& Index) const override;

private:
    bool m_wordWrap;
    int m_fixedRows;
    int m_fixedColumns;
};
