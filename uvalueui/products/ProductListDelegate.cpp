/*
 * Paints and measures list items whose stored text holds more than is shown. paint and sizeHint
 * both pass the display text through LookOfListItem and build the font with LookFont, so the size
 * reported belongs to the text and font that are drawn.
 */
#include "uvalueui/products/ProductListDelegate.h"

#include "uvalueui/products/ProductsDialogRules.h"

#include <QApplication>
#include <QPainter>

namespace {

QFont LookFont(QFont Font, const ListItemLook& Look) {
    Font.setItalic(Look.italic);
    Font.setBold(Look.bold);
    return Font;
}

} // namespace

void ProductListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    QStyleOptionViewItem row = option;
    initStyleOption(&row, index);
    const ListItemLook look =
        LookOfListItem(index.data(Qt::DisplayRole).toString(), m_withThickness);
    // With its text emptied the style draws just the background, selection and focus; otherwise
    // the raw item text would show beneath the one drawn below.
    row.text.clear();
    QStyle* style = row.widget ? row.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &row, painter, row.widget);
    painter->save();
    painter->setFont(LookFont(option.font, look));
    const bool selected = option.state & QStyle::State_Selected;
    painter->setPen(
        look.red ? QColor(Qt::red)
                 : option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    painter->drawText(option.rect.adjusted(2, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                      look.text);
    painter->restore();
}

QSize ProductListDelegate::sizeHint(const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    const ListItemLook look =
        LookOfListItem(index.data(Qt::DisplayRole).toString(), m_withThickness);
    const QFontMetrics metrics(LookFont(option.font, look));
    // Of the 6 extra pixels 2 are the left inset used in paint, which leaves 4 at the right.
    return {metrics.horizontalAdvance(look.text) + 6, metrics.height() + 2};
}
