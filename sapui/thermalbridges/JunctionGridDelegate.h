#pragma once

#include "sapui/ItemTextDelegate.h"

// How the junction grids draw their cells: the text word-wrapped, only the part before a "|"
// (the rest names the row's entry and is not shown), heading rows centred, the columns from
// FirstNumberColumn on right-aligned 4 pixels from the cell's right edge; selected cells in the
// highlight colours. A cell being typed into hands every change to the grid at once, so the
// totals follow each key.
class JunctionGridDelegate final : public ItemTextDelegate {
public:
    explicit JunctionGridDelegate(QObject* parent, int FirstNumberColumn = 1)
        : ItemTextDelegate(parent), m_firstNumberColumn(FirstNumberColumn) {}
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;

protected:
    void layOutText(const QStyleOptionViewItem& Item, const QModelIndex& Index,
                    TextLayout& Layout) const override;

private:
    int m_firstNumberColumn;
};
