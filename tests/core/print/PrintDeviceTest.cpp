#include "core/print/PainterPrintDevice.h"
#include "core/print/RecordingPrintDevice.h"

#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// The ink on a white picture: the smallest rectangle holding every pixel
// darker than mid-grey; empty when there is none.
QRect inkBounds(const QImage& image, const QRect& area) {
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                bounds = bounds.united(QRect(x, y, 1, 1));
    return bounds;
}

// A white picture at 600 dpi with a painter device drawing on it.
class PainterDeviceTest : public ::testing::Test {
protected:
    PainterDeviceTest() : image(makeImage()), painter(&image), device(painter) {}

    static QImage makeImage() {
        QImage result(1200, 900, QImage::Format_RGB32);
        result.setDotsPerMeterX(23622); // 600 dpi
        result.setDotsPerMeterY(23622);
        result.fill(Qt::white);
        return result;
    }

    QImage image;
    QPainter painter;
    PainterPrintDevice device;
};

} // namespace

TEST(PrintDevice, ArialResolvesToAMetricCompatibleFaceAtTheDeviceSize) {
    RecordingPrintDevice device(600, 600);
    const QString family = QFontInfo(device.qFont()).family();
    EXPECT_TRUE(family.contains(QStringLiteral("Liberation Sans")) ||
                family.contains(QStringLiteral("Arial")))
        << family.toStdString();
    // 10 points at 600 dpi is an 83-pixel em; "X" and "y" advance 1366 and
    // 1024 of 2048 units, the cell is 1854 + 434 units high.
    EXPECT_EQ(device.qFont().pixelSize(), 83);
    EXPECT_NEAR(device.textWidth(QStringLiteral("Xy")), 96.9, 1.0);
    EXPECT_NEAR(device.textHeight(QStringLiteral("Xy")), 92.7, 1.0);
    EXPECT_EQ(device.textHeight(QString()), device.textHeight(QStringLiteral("Xy")));

    RecordingPrintDevice preview(96, 96);
    EXPECT_EQ(preview.qFont().pixelSize(), 13); // 10 x 96 / 72 = 13.3
}

TEST(PrintDevice, KeptMeasuresFollowTheFontAndMatchAFreshDevice) {
    // A text measured in one font and then in others is measured in each font, and a device
    // that has measured much measures as one that measures the text for the first time.
    const QString text = QStringLiteral("Heat loss of element 12");
    RecordingPrintDevice used;
    const CanvasFont regular;
    CanvasFont bold = regular;
    bold.Style = FontStyle::Bold;
    CanvasFont large = regular;
    large.Size = 14;
    for (const CanvasFont& font : {regular, bold, large, regular, bold, large}) {
        used.setFont(font);
        RecordingPrintDevice fresh;
        fresh.setFont(font);
        EXPECT_EQ(used.textWidth(text), fresh.textWidth(text)) << font.Size;
        EXPECT_EQ(used.textHeight(text), fresh.textHeight(text)) << font.Size;
    }
    used.setFont(regular);
    const int regularWidth = used.textWidth(text);
    used.setFont(bold);
    EXPECT_GT(used.textWidth(text), regularWidth);
}

TEST(PrintDevice, WrappedTextBreaksAtBlanksAndLineBreaks) {
    RecordingPrintDevice device(600, 600);
    const int word = device.textWidth(QStringLiteral("alpha   beta"));
    const PixelRect box{100, 200, 100 + word, 0};
    const TextFormat wrap = TextFormatFlag::WordBreak;
    const struct {
        const char* text;
        TextFormat format;
        QStringList lines;
    } cases[] = {
        {"alpha beta alpha beta", wrap, {"alpha beta", "alpha beta"}},
        {"alpha   beta    gamma", wrap, {"alpha   beta", "gamma"}},
        {"alphabetagammadelta and", wrap, {"alphabetagammadelta", "and"}},
        {"one\r\ntwo\rthree\nfour", wrap, {"one", "two", "three", "four"}},
        {"one\n\ntwo\n", wrap, {"one", "", "two"}},
        {"  lead", wrap, {"  lead"}},
        {"", wrap, {}},
        {"alpha beta gamma delta", {}, {"alpha beta gamma delta"}},
    };
    for (const auto& c : cases) {
        QStringList lines;
        for (const WrappedTextLine& line :
             device.layoutWrappedText(box, QString::fromUtf8(c.text), c.format))
            lines.append(line.Text);
        EXPECT_EQ(lines, c.lines) << c.text << " gave: " << lines.join(u'/').toStdString();
    }

    const int height = device.textHeight(QString());
    EXPECT_EQ(device.measureWrappedText(box, QStringLiteral("alpha beta alpha"), wrap).Bottom,
              200 + 2 * height);
    EXPECT_EQ(device.measureWrappedText(box, QString(), wrap).Bottom, 200);
}

TEST(PrintDevice, WrappedLinesAreAlignedInTheirBox) {
    RecordingPrintDevice device(600, 600);
    const PixelRect box{100, 200, 1100, 0};
    const QString text = QStringLiteral("short\nmuch longer line");
    const int shortWidth = device.textWidth(QStringLiteral("short"));
    const int lineHeight = device.textHeight(QString());

    auto lines = device.layoutWrappedText(box, text, TextFormatFlag::WordBreak);
    EXPECT_EQ(lines[0].TopLeft, QPoint(100, 200));
    EXPECT_EQ(lines[1].TopLeft, QPoint(100, 200 + lineHeight));

    lines = device.layoutWrappedText(box, text, TextFormatFlag::WordBreak | TextFormatFlag::Center);
    EXPECT_EQ(lines[0].TopLeft.x(), (100 + 1100 - shortWidth) / 2);
    lines = device.layoutWrappedText(box, text, TextFormatFlag::WordBreak | TextFormatFlag::Right);
    EXPECT_EQ(lines[0].TopLeft.x(), 1100 - shortWidth);
    EXPECT_EQ(lines[0].Width, shortWidth);
}

TEST_F(PainterDeviceTest, TextIsPlacedByTheTopOfItsCell) {
    ASSERT_EQ(device.pixelsPerInchX(), 600);
    ASSERT_EQ(device.pageSizePixels(), QSize(1200, 900));
    device.setTransparentBackground(true);
    device.textOut(100, 100, QStringLiteral("Xy"));
    const QRect left = inkBounds(image, QRect(0, 0, 600, 450));
    ASSERT_FALSE(left.isEmpty());
    // The cap of the X starts below the top of the cell by the ascent less
    // the cap height (about 16 pixels here), the descender of the y ends
    // inside the cell.
    EXPECT_GE(left.top(), 100);
    EXPECT_LT(left.top(), 100 + device.fontAscent() / 2);
    EXPECT_LE(left.bottom(), 100 + device.textHeight(QStringLiteral("Xy")));
    EXPECT_NEAR(left.left(), 100, 4);

    device.setTextAlignment(TextAlignment::Right);
    device.textOut(1100, 600, QStringLiteral("Xy"));
    const QRect right = inkBounds(image, QRect(600, 450, 600, 450));
    ASSERT_FALSE(right.isEmpty());
    EXPECT_LE(right.right(), 1100);
    EXPECT_GE(right.right(), 1100 - 6);
}

TEST_F(PainterDeviceTest, RectangleOutlineLiesInsideItsBox) {
    device.setBrush({Qt::white, BrushStyle::Clear});
    device.rectangle(100, 100, 200, 150);
    EXPECT_LT(qGray(image.pixel(100, 120)), 128);
    EXPECT_LT(qGray(image.pixel(199, 120)), 128);
    EXPECT_GT(qGray(image.pixel(200, 120)), 128);
    EXPECT_LT(qGray(image.pixel(150, 149)), 128);
    EXPECT_GT(qGray(image.pixel(150, 150)), 128);
    EXPECT_GT(qGray(image.pixel(150, 125)), 128); // clear brush: not filled

    device.setPen({Qt::black, 0, PenStyle::Clear});
    device.setBrush({Qt::black, BrushStyle::Solid});
    device.rectangle(300, 100, 400, 150);
    EXPECT_LT(qGray(image.pixel(350, 125)), 128);
    EXPECT_EQ(inkBounds(image, QRect(250, 50, 200, 150)), QRect(300, 100, 100, 50));
}

TEST_F(PainterDeviceTest, ArcRunsCounterClockwiseFromTheStartDirection) {
    CanvasPen pen;
    pen.Width = 3;
    device.setPen(pen);
    // The ellipse in the box (100,100)-(500,300); from 3 o'clock to 12 o'clock
    // counter-clockwise is its upper right quarter.
    device.arc(100, 100, 500, 300, 600, 200, 300, 0);
    const QRect ink = inkBounds(image, image.rect());
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_GE(ink.left(), 295);
    EXPECT_LE(ink.bottom(), 205);
    EXPECT_NEAR(ink.top(), 100, 3);
    EXPECT_NEAR(ink.right(), 500, 3);
}

TEST_F(PainterDeviceTest, WrappedTextIsDrawnWhereItWasLaidOut) {
    const PixelRect box{100, 100, 700, 0};
    const QString text = QStringLiteral("Words that wrap onto more than one line of the box");
    const PixelRect measured = device.measureWrappedText(box, text, TextFormatFlag::WordBreak);
    ASSERT_GT(measured.height(), device.textHeight(QString()));
    device.setTransparentBackground(true);
    device.drawWrappedText(measured, text, TextFormatFlag::WordBreak);
    const QRect ink = inkBounds(image, image.rect());
    EXPECT_GE(ink.top(), measured.Top);
    EXPECT_LE(ink.bottom(), measured.Bottom);
    EXPECT_GT(ink.bottom(), measured.Bottom - device.textHeight(QString()));
    EXPECT_LE(ink.right(), measured.Right);
}

// A recorded drawing fills the rectangle it is drawn into, whatever the resolution it was
// recorded at: a picture of 50 by 50 with a black square in its middle quarter, drawn into 400 by
// 200 pixels of the 600 dpi image, puts the square in the middle quarter of the rectangle.
TEST_F(PainterDeviceTest, PictureIsStretchedIntoItsRectangle) {
    QPicture picture;
    {
        QPainter recorder(&picture);
        recorder.fillRect(QRect(12, 12, 25, 25), Qt::black);
    }
    picture.setBoundingRect(QRect(0, 0, 50, 50));
    device.drawPicture({100, 100, 500, 300}, picture);
    EXPECT_EQ(inkBounds(image, QRect(0, 0, 800, 500)), QRect(196, 148, 200, 100));

    RecordingPrintDevice recording(600, 600);
    recording.drawPicture({1, 2, 3, 4}, picture);
    const auto calls = recording.callsOf(CanvasCallKind::Picture);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls.front().Box, (PixelRect{1, 2, 3, 4}));
    EXPECT_EQ(calls.front().Picture.boundingRect(), QRect(0, 0, 50, 50));
}
