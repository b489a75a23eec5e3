#pragma once

#include <QStyledItemDelegate>

// Draws a products database list item as the products dialogs show it: the
// displayed text 2 pixels from the left, italic for the user's items, bold
// for manufacturers', red for deprecated categories (LookOfListItem). The
// item keeps its whole text.
class ProductListDelegate final : public QStyledItemDelegate {
public:
    // Plain: every item in the normal style.
    explicit ProductListDelegate(bool WithThickness, QObject* parent = nullptr, bool Plain = false)
        : QStyledItemDelegate(parent), m_withThickness(WithThickness), m_plain(Plain) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    bool m_withThickness;
    bool m_plain;
};
