/*
 * Cuts the hidden part after "|" from a junction cell's text before drawing it and makes an open
 * cell editor commit on each key, so the grid's cellChanged comes while the user is still typing.
 */
#include "sapui/thermalbridges/JunctionGridDelegate.h"

#include "corewidgets/StringGrid.h"

#include <QLineEdit>
#include <QTableWidget>

void JunctionGridDelegate::layOutText(const QStyleOptionViewItem& Item, const QModelIndex& Index,
                                      TextLayout& Layout) const {
    Layout.text = Layout.text.section(QLatin1Char('|'), 0, 0);
    const auto* grid = qobject_cast<const QTableWidget*>(Item.widget);
    // In a widget that is no QTableWidget no row counts as a heading, and the column alone decides
    // the alignment.
    const bool heading = grid && Index.row() < GridFixedRows(grid);
    const bool number = !heading && Index.column() >= m_firstNumberColumn;
    // The first column's lines start at the top, so a text taller than its row loses its end.
    Layout.flags = Qt::TextWordWrap | (heading || number ? Qt::AlignVCenter : Qt::AlignTop) |
                   (heading  ? Qt::AlignHCenter
                    : number ? Qt::AlignRight
                             : Qt::AlignLeft);
    Layout.box = Item.rect.adjusted(2, 2, number ? -4 : -2, -2);
}

QWidget* JunctionGridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                            const QModelIndex& index) const {
    QWidget* editor = ItemTextDelegate::createEditor(parent, option, index);
    // textEdited comes from typing only, not from setText, so filling the editor commits nothing.
    // The cast is needed because createEditor is const and the commitData signal is not.
    if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
        auto* self = const_cast<JunctionGridDelegate*>(this);
        connect(edit, &QLineEdit::textEdited, self, [self, edit] { emit self->commitData(edit); });
    }
    return editor;
}
