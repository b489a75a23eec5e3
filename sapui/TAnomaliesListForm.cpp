/*
 * Turns a dwelling's raw anomaly lines into a grouped list and shows it in a small tool window.
 * UpdateList passes the lines to AnomalyListItems, which sorts them by section into plain strings,
 * and the list widget holds those strings as its items. The three-blank indent is the only mark
 * that tells a message from a section name, so the grouping code and the delegate that picks the
 * bold font must keep using the same kIndent.
 */
#include "sapui/TAnomaliesListForm.h"

#include "core/Common.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sapmodel/texts/SapDwellingLists.h"

#include <QFont>
#include <QListWidget>
#include <QPainter>
#include <QRegularExpression>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <array>

namespace {

const QString kIndent = QStringLiteral("   ");

// Fills the item's rectangle and draws its text 2 pixels from the left, section names bold.
class AnomalyItemDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // The style draws background and selection from a copy with its text removed; otherwise
        // the text would appear twice, once from the style and once from drawText below.
        QStyleOptionViewItem background = option;
        initStyleOption(&background, index);
        background.text.clear();
        QStyle* style = option.widget ? option.widget->style() : nullptr;
        if (style)
            style->drawControl(QStyle::CE_ItemViewItem, &background, painter, option.widget);
        const QString text = index.data(Qt::DisplayRole).toString();
        QFont font = option.font;
        // A section name that itself began with three blanks would be drawn as a message.
        font.setBold(!text.startsWith(kIndent));
        painter->save();
        painter->setFont(font);
        painter->setPen(option.palette.color(
            option.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
        painter->drawText(option.rect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
        painter->restore();
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // The fixed height also fits setUniformItemSizes in the form, which lets the list measure
        // one item for the whole list.
        size.setHeight(16);
        return size;
    }
};

} // namespace

// Only the first bar separates number from message. With "2|a\r\nb" and "1|c" the result is the
// name of section 1, "   c", the name of section 2, "   a", "   b". Within a section the input
// order stays, and a line with an empty message adds nothing, so it does not bring up its section
// name.
QStringList AnomalyListItems(const QStringList& AnomalyLines) {
    constexpr int sections = static_cast<int>(ValidationSectionNames.size());
    std::array<QStringList, ValidationSectionNames.size()> bySection;
    static const QRegularExpression lineBreaks(QStringLiteral("\r\n|\r|\n"));
    for (const QString& line : AnomalyLines) {
        const qsizetype bar = line.indexOf(u'|');
        if (bar < 0)
            continue;
        const int section = StrToIntDefault(line.left(bar).trimmed(), true);
        if (section < 1 || section > sections)
            continue;
        for (const QString& part : line.mid(bar + 1).split(lineBreaks, Qt::SkipEmptyParts))
            bySection[static_cast<std::size_t>(section - 1)].append(kIndent + part);
    }
    QStringList items;
    for (int section = 0; section < sections; ++section) {
        const QStringList& lines = bySection[static_cast<std::size_t>(section)];
        if (lines.isEmpty())
            continue;
        items.append(ValidationSectionNames[static_cast<std::size_t>(section)].toString());
        items.append(lines);
    }
    return items;
}

TAnomaliesListForm::TAnomaliesListForm(QWidget* parent) : QWidget(parent, Qt::Tool) {
    setObjectName(QStringLiteral("TAnomaliesListForm"));
    setWindowTitle(QStringLiteral("Missing data & anomalies"));
    // A tool window with only a close button.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    AnomsLB = new QListWidget(this);
    AnomsLB->setObjectName(QStringLiteral("AnomsLB"));
    // setItemDelegate does not take ownership, so the list is made the delegate's parent to free
    // it.
    AnomsLB->setItemDelegate(new AnomalyItemDelegate(AnomsLB));
    AnomsLB->setUniformItemSizes(true);
    layout->addWidget(AnomsLB);
    resize(420, 300);
}

void TAnomaliesListForm::UpdateList(const TSAP_V99_Dwelling* Dwelling) {
    // Clearing comes before the null check, so a null dwelling also removes the previous
    // dwelling's lines.
    AnomsLB->clear();
    if (Dwelling)
        AnomsLB->addItems(AnomalyListItems(Dwelling->AnomalyLines));
}
