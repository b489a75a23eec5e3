/*
 * Checks widgets whose items are texts with fields separated by bars, where the first field is a
 * code used for selection and the second is what the user sees. The item keeps its full text, so
 * selection works by code or by whole text while the delegate measures and paints the second field
 * alone. The combo box and list box tests share one set of items, and the last test looks at
 * painted pixels.
 */
#include "corewidgets/dialogs/CodedLists.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {
const QStringList kItems = {QStringLiteral("1|Mains gas"), QStringLiteral("2|Bulk LPG|extra"),
                            QStringLiteral("10|Heating oil"), QStringLiteral("|No code")};
} // namespace

TEST(CodedItems, FieldOneIsTheCodeAndFieldTwoTheText) {
    struct Row {
        QString item, code, drawn;
    };
    // A third field belongs to neither part. Without a bar the whole text is the code and nothing
    // is left to draw.
    for (const Row& row : std::vector<Row>{{"1|Mains gas", "1", "Mains gas"},
                                           {"2|Bulk LPG|extra", "2", "Bulk LPG"},
                                           {"|No code", "", "No code"},
                                           {"NoBar", "NoBar", ""}}) {
        EXPECT_EQ(CodedItemCode(row.item), row.code) << row.item.toStdString();
        EXPECT_EQ(CodedItemDrawnText(row.item), row.drawn) << row.item.toStdString();
    }
}

TEST(CodedComboBox, SelectsByCodeOrWholeTextAndKeepsTheWholeText) {
    CodedComboBox box;
    box.addItems(kItems);
    // Codes are compared whole: "10" finds index 2 and does not stop at "1".
    EXPECT_TRUE(box.selectCode(QStringLiteral("10")));
    EXPECT_EQ(box.currentIndex(), 2);
    EXPECT_EQ(box.currentText(), QStringLiteral("10|Heating oil"));
    EXPECT_EQ(box.currentCode(), QStringLiteral("10"));
    EXPECT_FALSE(box.selectCode(QStringLiteral("1|Mains gas"))); // a code is field 1 only
    // A failed selection clears the earlier one instead of leaving it, so a caller cannot mistake
    // the old item for a match.
    EXPECT_EQ(box.currentIndex(), -1);
    EXPECT_TRUE(box.selectItem(QStringLiteral("2|Bulk LPG|extra")));
    EXPECT_EQ(box.currentCode(), QStringLiteral("2"));
    EXPECT_FALSE(box.selectItem(QStringLiteral("Bulk LPG")));
    EXPECT_TRUE(box.selectCode(QString())); // the item with an empty code
    EXPECT_EQ(box.currentIndex(), 3);
}

TEST(CodedListBox, SelectsByCodeOrWholeText) {
    CodedListBox list;
    list.addItems(kItems);
    EXPECT_TRUE(list.selectCode(QStringLiteral("2")));
    EXPECT_EQ(list.currentRow(), 1);
    EXPECT_EQ(list.currentItem()->text(), QStringLiteral("2|Bulk LPG|extra"));
    EXPECT_TRUE(list.selectItem(QStringLiteral("1|Mains gas")));
    EXPECT_EQ(list.currentCode(), QStringLiteral("1"));
    EXPECT_FALSE(list.selectCode(QStringLiteral("3")));
    EXPECT_EQ(list.currentRow(), -1);
    // A row past the end gives an empty code, which is also the code of the item "|No code", so
    // the result alone does not tell the two apart.
    EXPECT_EQ(list.codeAt(7), QString());
}

TEST(CodedItemDelegate, DrawsFieldTwoTwoPixelsFromTheLeft) {
    CodedListBox list;
    list.addItem(QStringLiteral("CODE|Wide drawn text"));
    list.resize(300, 100);
    QImage image(300, 30, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QStyleOptionViewItem option;
    option.initFrom(&list);
    option.rect = QRect(0, 0, 300, 30);
    option.palette.setColor(QPalette::Text, Qt::black);
    option.palette.setColor(QPalette::Base, Qt::white);
    option.widget = &list;
    list.itemDelegate()->paint(&painter, option, list.model()->index(0, 0));
    painter.end();
    // The first dark column is the text's first glyph: at the indent, not at the item's edge.
    int firstInk = -1;
    // Columns are scanned from the left, so the first dark pixel gives the left edge of the text.
    // If nothing is drawn, firstInk stays -1 and the lower bound below fails.
    for (int x = 0; x < image.width() && firstInk < 0; ++x)
        for (int y = 0; y < image.height(); ++y)
            if (qGray(image.pixel(x, y)) < 128) {
                firstInk = x;
                break;
            }
    EXPECT_GE(firstInk, 2);
    // The upper bound leaves a few pixels for the space that a glyph may have before its ink.
    EXPECT_LE(firstInk, 5);
    // Only field 2 is drawn: its width, not the whole item's.
    const QFontMetrics metrics(option.font);
    // The width is the advance of the drawn field in the option's font plus 6 pixels, so the
    // metrics must come from that same font.
    EXPECT_EQ(list.itemDelegate()->sizeHint(option, list.model()->index(0, 0)).width(),
              metrics.horizontalAdvance(QStringLiteral("Wide drawn text")) + 6);
}
