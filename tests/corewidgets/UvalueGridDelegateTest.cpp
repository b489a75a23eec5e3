/*
 * Renders single cells into small off-screen images and judges them by their pixels: the fill
 * colour, and the part of the cell in which text was drawn. The cell tests call the drawing
 * function directly, and the delegate test goes through paint with a table model, to show that the
 * heading state follows from row and column. The bottom right pixel stands for the background, so
 * drawn text must not reach that corner. Text uses the application font, so a QApplication must
 * exist.
 */
#include "corewidgets/UvalueGridDelegate.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

const QColor kMoneyGreen(0xC0, 0xDC, 0xC0);
// The origin is 0, 0, so right() and bottom() are 119 and 29, the last pixel of an image of this
// size.
const QRect kCell(0, 0, 120, 30);

// Gives the roles used in the comparisons explicit colours, so that the expected fills do not
// depend on the platform's palette.
QPalette testPalette() {
    QPalette palette;
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Button, QColor(0xF0, 0xF0, 0xF0));
    palette.setColor(QPalette::ButtonText, Qt::black);
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Highlight, QColor(0x33, 0x66, 0xCC));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    return palette;
}

QImage draw(const QString& text, int column, int row, UvalueGridCellState state,
            bool wordWrap = false) {
    QImage image(kCell.size(), QImage::Format_RGB32);
    // No test expects magenta, so a pixel that is left unpainted cannot pass for a proper fill.
    image.fill(Qt::magenta);
    QPainter painter(&image);
    DrawUvalueGridCell(painter, testPalette(), QApplication::font(), text, column, row, wordWrap,
                       state, kCell);
    return image;
}

// Pixels of the columns [from, to) that differ from the background at the bottom right corner.
int ink(const QImage& image, int from = 0, int to = kCell.width()) {
    // Any difference from this colour counts, so the blended edge pixels of a glyph are ink too.
    const QRgb background = image.pixel(kCell.right(), kCell.bottom());
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = from; x < to; ++x)
            count += image.pixel(x, y) != background;
    return count;
}

QColor background(const QImage& image) {
    return QColor(image.pixel(kCell.right(), kCell.bottom()));
}

} // namespace

TEST(UvalueGridCell, BackgroundsByKindRowAndFlag) {
    const QPalette palette = testPalette();
    struct Case {
        const char* text;
        int column;
        int row;
        bool fixed;
        bool selected;
        QColor expected;
    };
    // Column 9 takes its fill from the text rather than from the row or the selection: "-1" is
    // white even on the even row 2, while "0" and an empty text are red.
    const Case cases[] = {
        {"Layer", 1, 0, true, false, palette.color(QPalette::Button)},
        {"Flag", 9, 0, true, false, palette.color(QPalette::Button)},
        {"3", 0, 1, true, false, palette.color(QPalette::Button)},
        {"0.5", 3, 1, false, false, Qt::white},   // odd rows: window colour
        {"0.5", 3, 2, false, false, kMoneyGreen}, // even rows: money green
        {"0.5", 3, 2, false, true, palette.color(QPalette::Highlight)},
        {"-1", 9, 2, false, false, Qt::white},
        {"-1", 9, 2, false, true, Qt::white}, // the flag column is never highlighted
        {"0", 9, 1, false, false, Qt::red},
        {"", 9, 1, false, true, Qt::red},
    };
    for (const Case& c : cases) {
        const QImage image =
            draw(QString::fromUtf8(c.text), c.column, c.row, {c.fixed, c.selected});
        EXPECT_EQ(background(image), c.expected)
            << c.text << " col " << c.column << " row " << c.row;
        // This is the corner opposite the sampled one, so a fill that stops short would leave
        // magenta here.
        EXPECT_EQ(QColor(image.pixel(0, 0)), c.expected) << "the whole cell is filled";
    }
}

TEST(UvalueGridCell, TextPlacement) {
    // Right-aligned in columns 2 to 6, left-aligned in 1, centred in the flag column's heading.
    const QImage right = draw(QStringLiteral("12"), 4, 1, {});
    // The cell is 120 pixels wide, so 60 splits it in halves: right-aligned text leaves no ink in
    // the left half, left-aligned text none in the right half.
    EXPECT_EQ(ink(right, 0, 60), 0);
    EXPECT_GT(ink(right, 60), 0);
    const QImage left = draw(QStringLiteral("12"), 1, 1, {});
    EXPECT_GT(ink(left, 0, 60), 0);
    EXPECT_EQ(ink(left, 60), 0);
    const QImage centred = draw(QStringLiteral("12"), 9, 0, {true, false});
    // The centred text is checked by thirds of 40 pixels, with ink in the middle one alone.
    EXPECT_EQ(ink(centred, 0, 40), 0);
    EXPECT_GT(ink(centred, 40, 80), 0);
    EXPECT_EQ(ink(centred, 80), 0);

    // The flag column shows no text below the heading.
    EXPECT_EQ(ink(draw(QStringLiteral("-1"), 9, 1, {})), 0);
    EXPECT_EQ(ink(draw(QStringLiteral("WWWW"), 9, 3, {})), 0);

    // Column 0 shows its number + 1, and nothing for a text that is not a number.
    EXPECT_EQ(draw(QStringLiteral("4"), 0, 1, {}), draw(QStringLiteral("5"), 1, 1, {}));
    EXPECT_EQ(ink(draw(QStringLiteral("x"), 0, 1, {})), 0);

    // Word wrap when asked for and on the heading row.
    const QString words = QStringLiteral("several words that do not fit");
    const QImage oneLine = draw(words, 1, 1, {});
    const QImage wrapped = draw(words, 1, 1, {}, true);
    // The wrap flag is left off and row 0 is passed. This image cannot be compared with the
    // wrapped one, because a heading has a different fill.
    const QImage heading = draw(words, 1, 0, {true, false});
    EXPECT_NE(oneLine, wrapped);
    EXPECT_GT(ink(wrapped), 0);
    EXPECT_GT(ink(heading), 0);
}

TEST(UvalueGridDelegate, HeadingsOfTheGridAreTheFixedCells) {
    QTableWidget grid(3, 10);
    grid.setItem(2, 3, new QTableWidgetItem(QStringLiteral("0.5")));
    grid.setItem(0, 3, new QTableWidgetItem(QStringLiteral("R")));
    UvalueGridDelegate delegate(false);
    // Stands in for the view: rectangle, palette and font come from the option, text and position
    // from the model index. The option's state is not set, so selection plays no part.
    const auto paintCell = [&](int row, int column) {
        QImage image(kCell.size(), QImage::Format_RGB32);
        image.fill(Qt::magenta);
        QPainter painter(&image);
        QStyleOptionViewItem option;
        option.rect = kCell;
        option.palette = testPalette();
        option.font = QApplication::font();
        delegate.paint(&painter, option, grid.model()->index(row, column));
        return image;
    };
    EXPECT_EQ(background(paintCell(0, 3)), testPalette().color(QPalette::Button));
    // This cell has no item and still gets the heading fill, so the position decides and not the
    // content.
    EXPECT_EQ(background(paintCell(2, 0)), testPalette().color(QPalette::Button));
    EXPECT_EQ(background(paintCell(2, 3)), kMoneyGreen);
    EXPECT_GT(ink(paintCell(2, 3)), 0);
}
