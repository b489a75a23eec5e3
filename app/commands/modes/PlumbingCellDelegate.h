#pragma once

#include <QStyledItemDelegate>

// The role of a water grid cell that holds its level (an integer 1 to 4; none: the cell has no
// level and shows nothing).
inline constexpr int PlumbingLevelRole = Qt::UserRole + 1;

// How a water grid cell shows its text: level 1 bold, level 2 after one blank, level 3 after
// two, any other level as it is; a cell without a level shows nothing.
struct PlumbingCellLook {
    QString Text;
    bool Bold = false;
    bool operator==(const PlumbingCellLook&) const = default;
};
PlumbingCellLook PlumbingCellLookOf(const QVariant& Level, const QString& Text);

// Draws the water grid's cells: the cell filled with the grid's brush (the selection's when
// selected), then the text of its look (bold also when the item's font is) inside the cell less 2
// pixels at the top and left and 4 at the right, word-wrapped, with no mnemonic characters.
class PlumbingCellDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* Painter, const QStyleOptionViewItem& Option,
               const QModelIndex& Index) const override;
};
