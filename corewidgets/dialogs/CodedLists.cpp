/*
 * Provides combo and list boxes whose items are strings of fields separated by "|", with the code
 * in field 0. The stored text stays whole, so lookups compare codes or full items against it,
 * while a drawn-text function supplies what is painted and measured. The delegate does this for
 * list rows, and CodedComboBox repeats it for its closed box. Lookups by code go through
 * firstItem, so among duplicates the first one wins.
 */
#include "corewidgets/dialogs/CodedLists.h"

#include <QApplication>
#include <QPainter>
#include <QStylePainter>
#include <algorithm>

namespace {

constexpr int kTextIndent = 2;

QString field(const QString& item, int number) {
    // "A|Wall" gives "A" for field 0 and "Wall" for field 1. An item without a separator is all
    // field 0, and its field 1 is empty.
    return item.section(QLatin1Char('|'), number, number);
}

// The first of Count items whose text (read by TextAt) gives Wanted through Key; -1 for none.
template <class TextAt, class Key>
int firstItem(int Count, TextAt textAt, Key key, const QString& Wanted) {
    for (int index = 0; index < Count; ++index)
        if (key(textAt(index)) == Wanted)
            return index;
    return -1;
}

QString wholeText(const QString& item) {
    return item;
}

} // namespace

QString CodedItemCode(const QString& Item) {
    return field(Item, 0);
}

QString CodedItemDrawnText(const QString& Item) {
    return field(Item, 1);
}

void CodedItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    QStyleOptionViewItem item(option);
    initStyleOption(&item, index);
    const QString drawn = m_drawn(item.text);
    // With the text emptied, the style draws just the background and selection; otherwise the
    // whole coded string would appear beneath the text drawn below.
    item.text.clear();
    const QWidget* widget = item.widget;
    QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);

    painter->save();
    const bool selected = (item.state & QStyle::State_Selected) != 0;
    painter->setPen(item.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    painter->setFont(item.font);
    painter->drawText(item.rect.adjusted(kTextIndent, 0, 0, 0),
                      Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, drawn);
    painter->restore();
}

QSize CodedItemDelegate::sizeHint(const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    QStyleOptionViewItem item(option);
    initStyleOption(&item, index);
    const QFontMetrics metrics(item.font);
    const QString drawn = m_drawn(item.text);
    // The width allows the indent on both sides and 2 pixels more, so a text 40 pixels wide asks
    // for 46. The height is never less than the standard delegate's.
    return {metrics.horizontalAdvance(drawn) + 2 * kTextIndent + 2,
            std::max(metrics.height() + 2, QStyledItemDelegate::sizeHint(option, index).height())};
}

CodedComboBox::CodedComboBox(QWidget* parent) : QComboBox(parent) {
    setItemDelegate(new CodedItemDelegate(this));
}

void CodedComboBox::setDrawnText(CodedItemDelegate::DrawnText Drawn) {
    // The closed box is painted by paintEvent and the popup rows by the delegate, so both must get
    // the same function.
    m_drawn = Drawn;
    setItemDelegate(new CodedItemDelegate(this, Drawn));
}

int CodedComboBox::indexOfCode(const QString& Code) const {
    return firstItem(
        count(), [this](int index) { return itemText(index); }, CodedItemCode, Code);
}

bool CodedComboBox::selectCode(const QString& Code) {
    // An unknown code gives -1, which clears the selection rather than keeping the earlier choice,
    // and the method then returns false.
    setCurrentIndex(indexOfCode(Code));
    return currentIndex() >= 0;
}

bool CodedComboBox::selectItem(const QString& Item) {
    setCurrentIndex(indexOfItem(Item));
    return currentIndex() >= 0;
}

void CodedComboBox::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // The option arrives with the whole item text, which has to be replaced before the label is
    // drawn.
    option.currentText = m_drawn(option.currentText);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

CodedListBox::CodedListBox(QWidget* parent) : QListWidget(parent) {
    setItemDelegate(new CodedItemDelegate(this));
}

QString CodedListBox::codeAt(int Row) const {
    const QListWidgetItem* entry = item(Row);
    // A row outside the list has no item and gives an empty code.
    return entry != nullptr ? CodedItemCode(entry->text()) : QString();
}

int CodedListBox::indexOfCode(const QString& Code) const {
    return firstItem(
        count(), [this](int row) { return item(row)->text(); }, CodedItemCode, Code);
}

int CodedListBox::indexOfItem(const QString& Item) const {
    // Comparing the whole item tells apart entries that share a code but differ in a later field.
    return firstItem(
        count(), [this](int row) { return item(row)->text(); }, wholeText, Item);
}

bool CodedListBox::selectCode(const QString& Code) {
    // As in the combo box, -1 for an unknown code leaves no current row.
    setCurrentRow(indexOfCode(Code));
    return currentRow() >= 0;
}

bool CodedListBox::selectItem(const QString& Item) {
    setCurrentRow(indexOfItem(Item));
    return currentRow() >= 0;
}
