/*
 * Keeps the current font, pen, brush, alignment and pen position, measures text in that font, and
 * turns each drawing operation into a CanvasCall for render(). makeCall() copies the state into
 * the call, so the setters must run before the operation they are meant for. Text measuring goes
 * through measures(), which finds or builds the cached metrics of the current font. Measuring and
 * drawing wrapped text share layoutWrappedText(), so both break lines at the same places.
 */
#include "core/print/PrintDevice.h"

#include <algorithm>

namespace {

// Size * dpi / 72 rounded half away from zero: the character height in pixels
// a point size gives on a device (the classic MulDiv).
int pointsToPixels(int points, int pixelsPerInch) {
    // The product is formed in 64 bits so that a large size times a high resolution cannot
    // overflow before the division.
    const long long product = static_cast<long long>(points) * pixelsPerInch;
    // Integer division truncates towards zero, so each sign adds its own half of 72: 9 points at
    // 100 pixels per inch give 936 / 72 = 13 for an exact 12.5, and -9 points give -13.
    const long long rounded = product >= 0 ? (product + 36) / 72 : (product - 36) / 72;
    return static_cast<int>(rounded);
}

bool isLineBreak(QChar c) {
    return c == u'\r' || c == u'\n';
}

// The paragraphs of a text: split at "\r\n", "\r" and "\n"; a break at the
// very end starts no further paragraph. An empty text has none.
QStringList splitParagraphs(const QString& text) {
    QStringList paragraphs;
    qsizetype start = 0;
    const qsizetype n = text.size();
    while (start < n) {
        qsizetype end = start;
        while (end < n && !isLineBreak(text[end]))
            ++end;
        paragraphs.append(text.mid(start, end - start));
        // "\r\n" counts as one break, while two breaks in a row leave an empty paragraph between
        // them: "a\r\n\r\nb" gives "a", "" and "b".
        if (end < n && text[end] == u'\r' && end + 1 < n && text[end + 1] == u'\n')
            ++end;
        start = end + 1;
    }
    return paragraphs;
}

} // namespace

PrintDevice::PrintDevice(int pixelsPerInchX, int pixelsPerInchY, QSize pageSize,
                         QPoint physicalOffset)
    : m_pixelsPerInchX(pixelsPerInchX), m_pixelsPerInchY(pixelsPerInchY), m_pageSize(pageSize),
      m_physicalOffset(physicalOffset) {}

PrintDevice::~PrintDevice() = default;

void PrintDevice::setFont(const CanvasFont& font) {
    // Compared before m_font is overwritten. Only name, style and size select the metrics, so a
    // change of colour or escapement keeps the cached entry; a new field that affects measuring
    // must be added here and to FontKey.
    if (font.Name != m_font.Name || font.Style != m_font.Style || font.Size != m_font.Size)
        m_current = nullptr;
    m_font = font;
}

QFont PrintDevice::toQFont(const CanvasFont& font) const {
    QFont result(font.Name);
    // QFont needs a pixel size above 0, so a zero or negative point size ends up as 1 pixel.
    result.setPixelSize(std::max(1, pointsToPixels(font.Size, m_pixelsPerInchY)));
    result.setBold(font.Style.testFlag(FontStyle::Bold));
    result.setItalic(font.Style.testFlag(FontStyle::Italic));
    result.setUnderline(font.Style.testFlag(FontStyle::Underline));
    result.setStrikeOut(font.Style.testFlag(FontStyle::StrikeOut));
    // Advances as the classic text output has them: no kerning, and the
    // outline's own metrics so that every device measures alike.
    result.setKerning(false);
    result.setHintingPreference(QFont::PreferNoHinting);
    return result;
}

// Looks the font up once, then answers from m_current until setFont() clears it. The pointer stays
// valid because entries are held by unique_ptr and are not removed during the device's life. Const
// measuring calls still write to this cache.
PrintDevice::FontMeasures& PrintDevice::measures() const {
    if (m_current == nullptr) {
        const FontKey key{m_font.Name, static_cast<int>(m_font.Style.toInt()), m_font.Size};
        std::unique_ptr<FontMeasures>& entry = m_measures[key];
        if (!entry)
            entry = std::make_unique<FontMeasures>(toQFont(m_font));
        m_current = entry.get();
    }
    return *m_current;
}

int PrintDevice::textWidth(const QString& text) const {
    // Texts of one font kept at most; a page rarely has more distinct texts.
    constexpr qsizetype widthsKept = 8192;
    FontMeasures& current = measures();
    const auto found = current.Widths.constFind(text);
    if (found != current.Widths.constEnd())
        return *found;
    // The full table is emptied in one go; this costs only repeated measuring, as the widths come
    // out the same again.
    if (current.Widths.size() >= widthsKept)
        current.Widths.clear();
    const int width = current.Metrics.horizontalAdvance(text);
    current.Widths.insert(text, width);
    return width;
}

// The text plays no part: every string, even an empty one, has the full cell height, which
// wrappedLineHeight() relies on.
int PrintDevice::textHeight(const QString&) const {
    return metrics().ascent() + metrics().descent();
}

int PrintDevice::fontAscent() const {
    return metrics().ascent();
}

// A negative leading counts as 0, so lines never move closer together than the cell height.
int PrintDevice::fontExternalLeading() const {
    return std::max(0, metrics().leading());
}

int PrintDevice::wrappedLineHeight(TextFormat format) const {
    return textHeight(QString()) +
           (format.testFlag(TextFormatFlag::ExternalLeading) ? fontExternalLeading() : 0);
}

QList<WrappedTextLine> PrintDevice::layoutWrappedText(const PixelRect& box, const QString& text,
                                                      TextFormat format) const {
    const int available = box.width();
    const bool wordBreak = format.testFlag(TextFormatFlag::WordBreak);
    QStringList lines;
    for (const QString& paragraph : splitParagraphs(text)) {
        // An empty paragraph is added directly because the wrapping loop below would produce no
        // line for it and the blank line would lose its height.
        if (!wordBreak || paragraph.isEmpty()) {
            lines.append(paragraph);
            continue;
        }
        const qsizetype n = paragraph.size();
        qsizetype start = 0;
        while (start < n) {
            // Grow the line word by word (a word with the blanks before it)
            // while it fits; measure the whole candidate, as the device does.
            qsizetype end = -1;
            // An end of -1 means no word has been taken yet. With 100 pixels available, "aa bb" 90
            // wide and "aa bb cc" 140 wide, the third candidate fails, end stays at 5 and the line
            // is "aa bb"; "cc" starts the next one. Only the plain space separates words.
            qsizetype next = start;
            while (next < n) {
                qsizetype candidate = next;
                while (candidate < n && paragraph[candidate] == u' ')
                    ++candidate;
                while (candidate < n && paragraph[candidate] != u' ')
                    ++candidate;
                const bool fits = textWidth(paragraph.mid(start, candidate - start)) <= available;
                if (!fits && end >= 0)
                    break;
                end = candidate; // the first word stands even when too wide
                next = candidate;
                if (!fits)
                    break;
            }
            lines.append(paragraph.mid(start, end - start));
            start = end;
            // Blanks at the break are dropped, so a continued line starts with a word and trailing
            // blanks that did not fit add no line of their own. Blanks at the start of a paragraph
            // are kept.
            while (start < n && paragraph[start] == u' ')
                ++start;
        }
    }

    const int lineHeight = wrappedLineHeight(format);
    QList<WrappedTextLine> laidOut;
    laidOut.reserve(lines.size());
    int y = box.Top;
    for (const QString& line : lines) {
        const int width = textWidth(line);
        int x = box.Left;
        // Center wins when both flags are set. A line wider than the box overhangs it: in a box
        // from 100 to 200, a width of 140 starts at 80 when centred and at 60 when right-aligned.
        if (format.testFlag(TextFormatFlag::Center))
            x = (box.Left + box.Right - width) / 2;
        else if (format.testFlag(TextFormatFlag::Right))
            x = box.Right - width;
        laidOut.append({line, QPoint(x, y), width});
        y += lineHeight;
    }
    return laidOut;
}

PixelRect PrintDevice::measureWrappedText(PixelRect box, const QString& text,
                                          TextFormat format) const {
    const QList<WrappedTextLine> lines = layoutWrappedText(box, text, format);
    // Three lines of 20 pixels from Top 50 give Bottom 110. With ExternalLeading the leading below
    // the last line is included. Left and Right stay as given, even when a word is wider than the
    // box.
    box.Bottom = box.Top + static_cast<int>(lines.size()) * wrappedLineHeight(format);
    return box;
}

CanvasCall PrintDevice::makeCall(CanvasCallKind kind) const {
    CanvasCall call;
    call.Kind = kind;
    call.Font = m_font;
    call.Pen = m_pen;
    call.Brush = m_brush;
    call.Alignment = m_alignment;
    call.TransparentBackground = m_transparent;
    return call;
}

// The alignment is not applied to x here; the call carries the raw reference point and the
// alignment for render() to place the text.
void PrintDevice::textOut(int x, int y, const QString& text) {
    CanvasCall call = makeCall(CanvasCallKind::TextOut);
    call.Text = text;
    call.Points = {QPoint(x, y)};
    render(call);
}

void PrintDevice::outlinedTextOut(int x, int y, const QString& text) {
    CanvasCall call = makeCall(CanvasCallKind::OutlinedText);
    call.Text = text;
    call.Points = {QPoint(x, y)};
    render(call);
}

void PrintDevice::lineTo(int x, int y) {
    CanvasCall call = makeCall(CanvasCallKind::Line);
    // The old pen position must be read before it is replaced; successive calls then join up into
    // a connected line.
    call.Points = {m_penPosition, QPoint(x, y)};
    m_penPosition = QPoint(x, y);
    render(call);
}

void PrintDevice::rectangle(int x1, int y1, int x2, int y2) {
    CanvasCall call = makeCall(CanvasCallKind::Rectangle);
    call.Points = {QPoint(x1, y1), QPoint(x2, y2)};
    // Points keeps the corners in the order given, while Box has them sorted, so its width and
    // height are never negative.
    call.Box = {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
    render(call);
}

void PrintDevice::polygon(const QList<QPoint>& points) {
    CanvasCall call = makeCall(CanvasCallKind::Polygon);
    call.Points = points;
    render(call);
}

void PrintDevice::arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    CanvasCall call = makeCall(CanvasCallKind::Arc);
    call.Points = {QPoint(x1, y1), QPoint(x2, y2), QPoint(x3, y3), QPoint(x4, y4)};
    // Only the first two points bound the ellipse; the other two give directions and may lie
    // outside Box.
    call.Box = {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
    render(call);
}

void PrintDevice::drawWrappedText(const PixelRect& box, const QString& text, TextFormat format) {
    CanvasCall call = makeCall(CanvasCallKind::WrappedText);
    call.Text = text;
    call.Box = box;
    // The finished lines travel with the call, so render() need not wrap the text again. The
    // bottom of the box does not influence them, but it matters once Clip is set, so the caller
    // has to supply it.
    call.Lines = layoutWrappedText(box, text, format);
    call.Clip = !format.testFlag(TextFormatFlag::NoClip);
    render(call);
}

// The box is passed on as given, here and in drawPicture() and fillRect(); unlike in rectangle(),
// its edges are not sorted.
void PrintDevice::stretchDraw(const PixelRect& box, const QImage& image) {
    CanvasCall call = makeCall(CanvasCallKind::StretchDraw);
    call.Box = box;
    call.Image = image;
    render(call);
}

void PrintDevice::drawPicture(const PixelRect& box, const QPicture& picture) {
    CanvasCall call = makeCall(CanvasCallKind::Picture);
    call.Box = box;
    call.Picture = picture;
    render(call);
}

void PrintDevice::fillRect(const PixelRect& box) {
    CanvasCall call = makeCall(CanvasCallKind::FillRect);
    call.Box = box;
    render(call);
}

// For x 100 and width 51, Centre gives 75, since the half is truncated to 25, and Right gives 49.
int AlignedTextLeft(int x, int width, TextAlignment alignment) {
    switch (alignment) {
    case TextAlignment::Centre:
        return x - width / 2;
    case TextAlignment::Right:
        return x - width;
    case TextAlignment::Left:
        break;
    }
    return x;
}
