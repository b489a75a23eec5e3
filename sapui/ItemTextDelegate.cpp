/*
 * Draws an item in two passes: the style paints the cell without its text, then the text goes on
 * top as the derived class lays it out.
 */
#include "sapui/ItemTextDelegate.h"

#include <QPainter>

void ItemTextDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    TextLayout layout{item.text, item.font, Qt::AlignLeft | Qt::AlignVCenter,
                      item.rect.adjusted(2, 0, 0, 0)};
    // The layout already holds the text; left in the item, the style would draw it as well.
    item.text.clear();
    prepare(item, index);
    if (const QWidget* widget = item.widget)
        widget->style()->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);
    layOutText(item, index, layout);
    // Saving the painter keeps this item's font and pen from reaching the next one.
    painter->save();
    painter->setFont(layout.font);
    painter->setPen(item.palette.color(
        item.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    painter->drawText(layout.box, layout.flags, layout.text);
    painter->restore();
}

void ItemTextDelegate::prepare(QStyleOptionViewItem&, const QModelIndex&) const {}
