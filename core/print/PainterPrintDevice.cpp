#include "core/print/PainterPrintDevice.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QRect>
#include <QTransform>
#include <cmath>
#include <numbers>

namespace {

QPaintDevice& deviceOf(QPainter& painter) {
    Q_ASSERT_X(painter.device() != nullptr, "PainterPrintDevice", "the painter must be active");
    return *painter.device();
}

QRect toQRect(const PixelRect& box) {
    return QRect(QPoint(box.Left, box.Top), QSize(box.width(), box.height())).normalized();
}

// Angle in 1/16 degree of the point where the ray from the ellipse's centre
// through (x, y) meets the ellipse, as QPainter's arc angles count it (the
// ellipse's own parameter, counter-clockwise on the page from 3 o'clock).
double ellipseAngle16(const QRectF& box, QPointF point) {
    const double halfWidth = box.width() / 2;
    const double halfHeight = box.height() / 2;
    const double dx = point.x() - box.center().x();
    const double dy = box.center().y() - point.y(); // upwards
    if (halfWidth <= 0 || halfHeight <= 0 || (dx == 0 && dy == 0))
        return 0;
    const double angle = std::atan2(dy / halfHeight, dx / halfWidth);
    return angle * 180 / std::numbers::pi * 16;
}

} // namespace

PainterPrintDevice::PainterPrintDevice(QPainter& painter, QPoint physicalOffset)
    : PrintDevice(deviceOf(painter).logicalDpiX(), deviceOf(painter).logicalDpiY(),
                  QSize(deviceOf(painter).width(), deviceOf(painter).height()), physicalOffset),
      m_painter(painter) {
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter.setRenderHint(QPainter::TextAntialiasing, true);
}

void PainterPrintDevice::applyPenAndBrush(const CanvasCall& call) {
    if (call.Pen.Style == PenStyle::Clear) {
        m_painter.setPen(Qt::NoPen);
    } else {
        // Wide pens end and join round, as the classic geometric pens do.
        m_painter.setPen(
            QPen(call.Pen.Colour, call.Pen.Width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    if (call.Brush.Style == BrushStyle::Clear)
        m_painter.setBrush(Qt::NoBrush);
    else
        m_painter.setBrush(QBrush(call.Brush.Colour, Qt::SolidPattern));
}

void PainterPrintDevice::drawTextLine(const CanvasCall& call, QPoint reference, int left,
                                      const QString& text, int width) {
    m_painter.save();
    m_painter.translate(reference);
    // A turned text turns about its reference point, counter-clockwise on the
    // page for a positive escapement, and is aligned along its own direction.
    if (call.Font.Escapement != 0)
        m_painter.rotate(-call.Font.Escapement / 10.0);
    m_painter.translate(left, 0);
    if (!call.TransparentBackground) {
        // An opaque background fills the text cell with the brush colour.
        m_painter.fillRect(QRect(0, 0, width, textHeight(text)), call.Brush.Colour);
    }
    m_painter.setFont(toQFont(call.Font));
    m_painter.setPen(call.Font.Colour);
    m_painter.drawText(QPoint(0, fontAscent()), text);
    m_painter.restore();
}

void PainterPrintDevice::render(const CanvasCall& call) {
    switch (call.Kind) {
    case CanvasCallKind::TextOut: {
        const int width = textWidth(call.Text);
        drawTextLine(call, call.Points.value(0), AlignedTextLeft(0, width, call.Alignment),
                     call.Text, width);
        break;
    }
    case CanvasCallKind::OutlinedText: {
        // The glyphs filled with the brush colour as text (so the page's text holds it), then
        // their outline as a path stroked with the pen over them: vector drawing on a PDF page.
        const QFont font = toQFont(call.Font);
        const int width = textWidth(call.Text);
        const QPointF origin(AlignedTextLeft(0, width, call.Alignment), fontAscent());
        m_painter.save();
        m_painter.translate(call.Points.value(0));
        if (call.Font.Escapement != 0)
            m_painter.rotate(-call.Font.Escapement / 10.0);
        m_painter.setRenderHint(QPainter::Antialiasing, true);
        m_painter.setFont(font);
        if (call.Brush.Style != BrushStyle::Clear) {
            m_painter.setPen(call.Brush.Colour);
            m_painter.drawText(origin, call.Text);
        }
        if (call.Pen.Style != PenStyle::Clear) {
            QPainterPath path;
            path.addText(origin, font, call.Text);
            m_painter.strokePath(path, QPen(call.Pen.Colour, call.Pen.Width, Qt::SolidLine,
                                            Qt::RoundCap, Qt::RoundJoin));
        }
        m_painter.restore();
        break;
    }
    case CanvasCallKind::Line:
        applyPenAndBrush(call);
        m_painter.drawLine(call.Points.value(0), call.Points.value(1));
        break;
    case CanvasCallKind::Rectangle: {
        applyPenAndBrush(call);
        const QRect box = toQRect(call.Box);
        if (call.Pen.Style == PenStyle::Clear) {
            if (call.Brush.Style != BrushStyle::Clear)
                m_painter.fillRect(box, call.Brush.Colour);
        } else {
            // The outline lies inside the box: its right and bottom edges are
            // the last column and row of the box.
            m_painter.drawRect(box.adjusted(0, 0, -1, -1));
        }
        break;
    }
    case CanvasCallKind::Polygon:
        applyPenAndBrush(call);
        m_painter.drawPolygon(QPolygon(call.Points), Qt::OddEvenFill);
        break;
    case CanvasCallKind::Arc: {
        applyPenAndBrush(call);
        const QRectF box = toQRect(call.Box);
        const double start = ellipseAngle16(box, call.Points.value(2));
        double span = ellipseAngle16(box, call.Points.value(3)) - start;
        while (span <= 0)
            span += 360 * 16; // same direction twice: the whole ellipse
        m_painter.setBrush(Qt::NoBrush);
        m_painter.drawArc(box, static_cast<int>(std::lround(start)),
                          static_cast<int>(std::lround(span)));
        break;
    }
    case CanvasCallKind::WrappedText:
        m_painter.save();
        if (call.Clip)
            m_painter.setClipRect(toQRect(call.Box));
        for (const WrappedTextLine& line : call.Lines)
            drawTextLine(call, line.TopLeft, 0, line.Text, line.Width);
        m_painter.restore();
        break;
    case CanvasCallKind::StretchDraw:
        if (!call.Image.isNull())
            m_painter.drawImage(toQRect(call.Box), call.Image);
        break;
    case CanvasCallKind::FillRect:
        if (call.Brush.Style != BrushStyle::Clear)
            m_painter.fillRect(toQRect(call.Box), call.Brush.Colour);
        break;
    case CanvasCallKind::Picture: {
        const QRect source = call.Picture.boundingRect();
        if (source.isEmpty() || call.Box.width() <= 0 || call.Box.height() <= 0)
            break;
        m_painter.save();
        m_painter.translate(call.Box.Left, call.Box.Top);
        m_painter.scale(static_cast<double>(call.Box.width()) / source.width(),
                        static_cast<double>(call.Box.height()) / source.height());
        // A picture replays scaled from its own resolution to the device's; the rectangle
        // already gives the scale.
        if (const QPaintDevice* target = m_painter.device())
            m_painter.scale(static_cast<double>(call.Picture.logicalDpiX()) / target->logicalDpiX(),
                            static_cast<double>(call.Picture.logicalDpiY()) /
                                target->logicalDpiY());
        m_painter.drawPicture(-source.topLeft(), call.Picture);
        m_painter.restore();
        break;
    }
    }
}
