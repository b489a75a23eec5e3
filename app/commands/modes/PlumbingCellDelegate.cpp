/*
 * Paints one cell of the water grid from the data its model index supplies. The level and text
 * pass through PlumbingCellLookOf, which needs no painter, and paint then combines the resulting
 * look with the cell's own brush, font and alignment. Missing item data falls back to the view's
 * option.
 */
#include "app/commands/modes/PlumbingCellDelegate.h"

#include <QPainter>

PlumbingCellLook PlumbingCellLookOf(const QVariant& Level, const QString& Text) {
    if (!Level.isValid())
        return {};
    switch (Level.toInt()) {
    case 1:
        return {Text, true};
    case 2:
        return {QStringLiteral(" ") + Text, false};
    case 3:
        return {QStringLiteral("  ") + Text, false};
    default:
        return {Text, false};
    }
}

void PlumbingCellDelegate::paint(QPainter* Painter, const QStyleOptionViewItem& Option,
                                 const QModelIndex& Index) const {
    const bool selected = Option.state.testFlag(QStyle::State_Selected);
    QBrush background = Option.palette.base();
    const QVariant brush = Index.data(Qt::BackgroundRole);
    // A brush without a style counts as no brush, so the palette's base colour still fills the
    // cell. The selection is applied afterwards and therefore wins over both.
    if (brush.canConvert<QBrush>() && brush.value<QBrush>().style() != Qt::NoBrush)
        background = brush.value<QBrush>();
    if (selected)
        background = Option.palette.highlight();
    Painter->save();
    Painter->fillRect(Option.rect, background);
    const PlumbingCellLook look =
        PlumbingCellLookOf(Index.data(PlumbingLevelRole), Index.data(Qt::DisplayRole).toString());
    const QVariant itemFont = Index.data(Qt::FontRole);
    QFont font = itemFont.canConvert<QFont>() ? itemFont.value<QFont>() : Option.font;
    // The look can add bold but never remove it from the item's font.
    font.setBold(font.bold() || look.Bold);
    Painter->setFont(font);
    Painter->setPen(selected ? Option.palette.color(QPalette::HighlightedText)
                             : Option.palette.color(QPalette::Text));
    const QVariant alignment = Index.data(Qt::TextAlignmentRole);
    // Only the horizontal part of the item's alignment is kept, since the text is drawn from the
    // top whatever the vertical part says.
    const int horizontal =
        alignment.isValid() ? (alignment.toInt() & Qt::AlignHorizontal_Mask) : Qt::AlignLeft;
    Painter->drawText(Option.rect.adjusted(2, 2, -4, 0),
                      horizontal | Qt::AlignTop | Qt::TextWordWrap, look.Text);
    Painter->restore();
}
