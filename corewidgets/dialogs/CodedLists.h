#pragma once

#include <QComboBox>
#include <QListWidget>
#include <QStyledItemDelegate>

// Lists of "|"-separated items: field 1 is the item's code (what the dialogs
// store), field 2 the text drawn, 2 pixels from the left of the item. The item
// keeps its whole text, which currentText() and item texts read back; an item
// is chosen by its code or by its whole text.

// Field 1 and field 2 of an item (empty when it has fewer fields).
QString CodedItemCode(const QString& Item);
QString CodedItemDrawnText(const QString& Item);

// Draws field 2 of each item, 2 pixels from the left, over the style's item background. A list
// that draws another text of its items (a catalogue line's name) gives the function that makes it.
class CodedItemDelegate final : public QStyledItemDelegate {
public:
    using DrawnText = QString (*)(const QString& Item);
    explicit CodedItemDelegate(QObject* parent = nullptr, DrawnText Drawn = &CodedItemDrawnText)
        : QStyledItemDelegate(parent), m_drawn(Drawn) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    DrawnText m_drawn;
};

class CodedComboBox final : public QComboBox {
public:
    explicit CodedComboBox(QWidget* parent = nullptr);

    QString codeAt(int Index) const { return CodedItemCode(itemText(Index)); }
    QString currentCode() const { return codeAt(currentIndex()); }
    // The first item with that code, or with that whole text; -1 for none.
    int indexOfCode(const QString& Code) const;
    int indexOfItem(const QString& Item) const { return findText(Item, Qt::MatchExactly); }
    // Makes that item current (from code: no choice rule runs); false, and no item current,
    // when there is none.
    bool selectCode(const QString& Code);
    bool selectItem(const QString& Item);
    // Draws another text of its items, in the list and in the box (a saved entry's name).
    void setDrawnText(CodedItemDelegate::DrawnText Drawn);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CodedItemDelegate::DrawnText m_drawn = &CodedItemDrawnText;
};

class CodedListBox final : public QListWidget {
public:
    explicit CodedListBox(QWidget* parent = nullptr);

    QString codeAt(int Row) const;
    QString currentCode() const { return codeAt(currentRow()); }
    int indexOfCode(const QString& Code) const;
    int indexOfItem(const QString& Item) const;
    bool selectCode(const QString& Code);
    bool selectItem(const QString& Item);
};
