#pragma once

#include <QStyledItemDelegate>

// Draws a products database list item as the products dialogs show it: the
// displayed text 2 pixels from the left, italic for the user's items, bold
// for manufacturers', red for deprecated categories (LookOfListItem). The
// item keeps its whole text.
class ProductListDelegate final : public QStyledItemDelegate {
public:
    explicit ProductListDelegate(bool WithThickness, QObject* parent = nullptr)
        : QStyledItemDelegate(parent), m_withThickness(WithThickness) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    bool m_withThickness;
};
