#pragma once

#include <QColor>
#include <QFlags>
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPicture>
#include <QPoint>
#include <QSize>
#include <QString>
#include <cstdint>
#include <map>
#include <memory>
#include <tuple>

// The device layer under the print canvas: a drawing surface measured in
// device pixels with the state and the operations of a Windows device context
// (current font, pen, brush, text alignment, background mode, pen position;
// text out, lines, rectangles, polygons, arcs, word-wrapped text, pictures).
//
// The base class keeps the state and does all measuring, so every device
// measures text the same way on the same resolution: a dry run on one device
// finds the same page breaks as drawing on another. Drawing goes through one
// virtual hook; PainterPrintDevice draws with QPainter on a printer, a PDF
// writer or an image, RecordingPrintDevice records the calls for tests.
//
// Measures are made once: the metrics of each font and the width of each text in it are kept
// for the device's life, so a page of repeated labels measures each label once.
//
// Text is placed as Windows places it: the point given to textOut is the top
// of the text cell, and its left edge, centre or right edge by the alignment.

// Font styles; the values are bits of a style set.
enum class FontStyle : std::uint8_t {
    Bold = 1,
    Italic = 2,
    Underline = 4,
    StrikeOut = 8,
};
Q_DECLARE_FLAGS(FontStyles, FontStyle)
Q_DECLARE_OPERATORS_FOR_FLAGS(FontStyles)

// The canvas font: a family name as the reports give it ("Arial"; fontconfig
// substitutes a metric-compatible face), a style set, a size in points on the
// device's resolution, an escapement in tenths of a degree (900 reads
// upwards) and the text colour.
struct CanvasFont {
    QString Name = QStringLiteral("Arial");
    FontStyles Style;
    int Size = 10;
    int Escapement = 0;
    QColor Colour = Qt::black;

    bool operator==(const CanvasFont&) const = default;
};

enum class PenStyle : std::uint8_t {
    Solid = 0,
    Clear = 1,
};

// Width in device pixels; 0 draws the thinnest line the device has.
struct CanvasPen {
    QColor Colour = Qt::black;
    int Width = 1;
    PenStyle Style = PenStyle::Solid;

    bool operator==(const CanvasPen&) const = default;
};

enum class BrushStyle : std::uint8_t {
    Solid = 0,
    Clear = 1,
};

struct CanvasBrush {
    QColor Colour = Qt::white;
    BrushStyle Style = BrushStyle::Solid;

    bool operator==(const CanvasBrush&) const = default;
};

// Horizontal alignment of textOut about its reference point.
enum class TextAlignment : std::uint8_t {
    Left = 0,
    Centre = 1,
    Right = 2,
};

// Format of word-wrapped text; the values are those of the classic text
// drawing flags, so a caller's "alignment 0 left, 1 centred, 2 right" is a
// valid format.
enum class TextFormatFlag : std::uint32_t {
    Center = 0x1,
    Right = 0x2,
    WordBreak = 0x10,
    NoClip = 0x100,
    ExternalLeading = 0x200,
};
Q_DECLARE_FLAGS(TextFormat, TextFormatFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(TextFormat)

// A rectangle in device pixels in the Windows sense: Right and Bottom are the
// first column and row outside it.
struct PixelRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    int width() const { return Right - Left; }
    int height() const { return Bottom - Top; }
    bool operator==(const PixelRect&) const = default;
};

// One line of a word-wrapped text as laid out in its box.
struct WrappedTextLine {
    QString Text;
    QPoint TopLeft;
    int Width = 0;

    bool operator==(const WrappedTextLine&) const = default;
};

enum class CanvasCallKind : std::uint8_t {
    TextOut = 0,
    Line = 1,
    Rectangle = 2,
    Polygon = 3,
    Arc = 4,
    WrappedText = 5,
    StretchDraw = 6,
    FillRect = 7,
    Picture = 8,
    OutlinedText = 9,
};

// One drawing call with the device state it is drawn in.
struct CanvasCall {
    CanvasCallKind Kind = CanvasCallKind::TextOut;
    // TextOut, OutlinedText and WrappedText: the text.
    QString Text;
    // TextOut, OutlinedText: the reference point. Line: from and to. Rectangle: two
    // corners. Polygon: its points. Arc: the two corners of the ellipse's box,
    // then the points giving the start and end directions.
    QList<QPoint> Points;
    // WrappedText: its box (bottom from measuring). StretchDraw, FillRect,
    // Picture: the rectangle.
    PixelRect Box;
    // WrappedText: the lines as laid out, and whether they are clipped to Box.
    QList<WrappedTextLine> Lines;
    bool Clip = false;
    // StretchDraw: the picture.
    QImage Image;
    // Picture: the recorded drawing.
    QPicture Picture = QPicture();

    CanvasFont Font;
    CanvasPen Pen;
    CanvasBrush Brush;
    TextAlignment Alignment = TextAlignment::Left;
    bool TransparentBackground = false;
};

class PrintDevice {
public:
    virtual ~PrintDevice();
    PrintDevice(const PrintDevice&) = delete;
    PrintDevice& operator=(const PrintDevice&) = delete;

    int pixelsPerInchX() const { return m_pixelsPerInchX; }
    int pixelsPerInchY() const { return m_pixelsPerInchY; }
    // Size of the drawing area in pixels; its top-left corner is (0, 0).
    QSize pageSizePixels() const { return m_pageSize; }
    // The unprintable offsets of a printer's page, in pixels: where the
    // drawing area starts on the paper. (0, 0) for a preview or a PDF page.
    virtual QPoint physicalOffset() const { return m_physicalOffset; }

    const CanvasFont& font() const { return m_font; }
    void setFont(const CanvasFont& font);
    const CanvasPen& pen() const { return m_pen; }
    void setPen(const CanvasPen& pen) { m_pen = pen; }
    const CanvasBrush& brush() const { return m_brush; }
    void setBrush(const CanvasBrush& brush) { m_brush = brush; }
    TextAlignment textAlignment() const { return m_alignment; }
    void setTextAlignment(TextAlignment alignment) { m_alignment = alignment; }
    bool transparentBackground() const { return m_transparent; }
    void setTransparentBackground(bool transparent) { m_transparent = transparent; }
    QPoint penPosition() const { return m_penPosition; }

    // ---- Measuring (never draws) ----

    // Width of the text in the current font, in pixels.
    int textWidth(const QString& text) const;
    // Height of the text cell in the current font (ascent plus descent).
    int textHeight(const QString& text) const;
    int fontAscent() const;
    // The font's external leading (space between lines the font asks for).
    int fontExternalLeading() const;
    // Lays the text out word-wrapped in the box as drawWrappedText draws it.
    // Lines break at "\r\n", "\r" and "\n" (a final break adds no line) and,
    // with WordBreak, after the last word that fits the box's width; a word
    // wider than the box stands alone on its line. The box's right edge gives
    // the width; its bottom is ignored.
    QList<WrappedTextLine> layoutWrappedText(const PixelRect& box, const QString& text,
                                             TextFormat format) const;
    // The box with its bottom set below the text's last line (at its top for
    // an empty text): what measuring with the calculate-rectangle option gives.
    PixelRect measureWrappedText(PixelRect box, const QString& text, TextFormat format) const;

    // The QFont the current font stands for on this device: the family as
    // named, the pixel size the point size gives on the vertical resolution.
    QFont qFont() const { return toQFont(m_font); }
    QFont toQFont(const CanvasFont& font) const;

    // ---- Drawing ----

    // Text in the current font and colour, placed by the alignment.
    void textOut(int x, int y, const QString& text);
    // The same text with its glyphs filled in the brush colour and outlined with the pen (the
    // font colour is not used): one call. A painter device fills the glyphs as text (a PDF
    // page's text holds it) and strokes their outline as a path, so it stays vector drawing.
    void outlinedTextOut(int x, int y, const QString& text);
    void moveTo(int x, int y) { m_penPosition = QPoint(x, y); }
    // A line from the pen position to the point, which becomes the pen
    // position.
    void lineTo(int x, int y);
    // Outline with the pen, filled with the brush; the corners in any order.
    void rectangle(int x1, int y1, int x2, int y2);
    void polygon(const QList<QPoint>& points);
    // The arc of the ellipse bounded by (x1, y1) and (x2, y2), running
    // counter-clockwise from its intersection with the ray from the centre
    // through (x3, y3) to that with the ray through (x4, y4).
    void arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    // The text laid out by layoutWrappedText in the box, clipped to it unless
    // the format has NoClip.
    void drawWrappedText(const PixelRect& box, const QString& text, TextFormat format);
    // The picture stretched into the rectangle.
    void stretchDraw(const PixelRect& box, const QImage& image);
    // A recorded drawing (a chart) with its bounding rectangle stretched into the rectangle;
    // a painter device replays it, so on a PDF page it stays vector drawing.
    void drawPicture(const PixelRect& box, const QPicture& picture);
    // The rectangle filled with the brush, without outline.
    void fillRect(const PixelRect& box);

protected:
    PrintDevice(int pixelsPerInchX, int pixelsPerInchY, QSize pageSize,
                QPoint physicalOffset = QPoint());
    // Draws one call; the call carries the state to draw it in.
    virtual void render(const CanvasCall& call) = 0;

private:
    // The metrics of one font and the widths measured in it.
    struct FontMeasures {
        explicit FontMeasures(const QFont& font) : Metrics(font) {}
        QFontMetrics Metrics;
        QHash<QString, int> Widths;
    };
    using FontKey = std::tuple<QString, int, int>; // name, style bits, size

    CanvasCall makeCall(CanvasCallKind kind) const;
    FontMeasures& measures() const;
    const QFontMetrics& metrics() const { return measures().Metrics; }
    int wrappedLineHeight(TextFormat format) const;

    int m_pixelsPerInchX;
    int m_pixelsPerInchY;
    QSize m_pageSize;
    QPoint m_physicalOffset;
    CanvasFont m_font;
    CanvasPen m_pen;
    CanvasBrush m_brush;
    TextAlignment m_alignment = TextAlignment::Left;
    bool m_transparent = false;
    QPoint m_penPosition;
    mutable std::map<FontKey, std::unique_ptr<FontMeasures>> m_measures;
    // The entry of the current font; null until it is first measured.
    mutable FontMeasures* m_current = nullptr;
};

// Left edge of a text of the given width drawn at x with the alignment.
int AlignedTextLeft(int x, int width, TextAlignment alignment);
