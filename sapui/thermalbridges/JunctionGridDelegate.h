#pragma once

#include "sapui/ItemTextDelegate.h"

// How the junction grids draw their cells: the text word-wrapped, only the part before a "|"
// (the rest names the row's entry and is not shown), heading rows centred, the columns from
// FirstNumberColumn on right-aligned 4 pixels from the cell's right edge; selected cells in the
// highlight colours.
class JunctionGridDelegate final : public ItemTextDelegate {
public:
    explicit JunctionGridDelegate(QObject* parent, int FirstNumberColumn = 1)
        : ItemTextDelegate(parent), m_firstNumberColumn(FirstNumberColumn) {}

protected:
    void layOutText(const QStyleOptionViewItem& Item, const QModelIndex& Index,
                    TextLayout& Layout) const override;

private:
    int m_firstNumberColumn;
};
