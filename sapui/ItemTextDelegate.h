#pragma once

#include <QFont>
#include <QRect>
#include <QStyledItemDelegate>

// A list or grid delegate that draws the style's item background (selection, focus and any
// background brush prepare gives) and then the item's text in its own font, alignment and box,
// in the highlight colour when selected. The SAP dialogs' owner-drawn lists and grids derive
// from it.
class ItemTextDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const final;

protected:
    // How the text is drawn: the font and flags start as the item's font and left and vertically
    // centred, the box as the item's rectangle less 2 pixels on the left.
    struct TextLayout {
        QString text;
        QFont font;
        int flags = 0;
        QRect box;
    };
    virtual void layOutText(const QStyleOptionViewItem& Item, const QModelIndex& Index,
                            TextLayout& Layout) const = 0;
    // Changes to the item before its background is drawn (a brush); none by default.
    virtual void prepare(QStyleOptionViewItem& Item, const QModelIndex& Index) const;
};
