#pragma once

#include "core/print/PrintDevice.h"

class QPainter;

// The print device over a QPainter that is active on a printer, a PDF writer
// or an image (the preview). The resolution and the size of the drawing area
// come from the painter's device; the painter's origin is the top-left corner
// of the drawing area. For a printer the caller passes the unprintable
// offsets of its page (where the drawing area starts on the paper); a PDF
// page or an image has none. The painter stays the caller's: pages are
// started and the painter ended by whoever made it.
class PainterPrintDevice final : public PrintDevice {
public:
    explicit PainterPrintDevice(QPainter& painter, QPoint physicalOffset = QPoint());

protected:
    void render(const CanvasCall& call) override;

private:
    void applyPenAndBrush(const CanvasCall& call);
    // The text with the top-left corner of its cell `left` pixels along the
    // text's direction from the reference point.
    void drawTextLine(const CanvasCall& call, QPoint reference, int left, const QString& text,
                      int width);

    QPainter& m_painter;
};
