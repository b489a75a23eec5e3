/*
 * Builds a print device that keeps drawing calls in a list instead of painting them, then filters
 * that list for inspection. The results are copies in call order, so they stay valid after the
 * list is cleared.
 */
#include "core/print/RecordingPrintDevice.h"

#include <cmath>

namespace {

// A4 is 210 x 297 mm.
QSize a4Pixels(int pixelsPerInchX, int pixelsPerInchY) {
    // Millimetres become inches, then pixels, rounded to nearest: at 600 pixels per inch A4 gives
    // 4961 x 7016.
    return QSize(static_cast<int>(std::lround(210 / 25.4 * pixelsPerInchX)),
                 static_cast<int>(std::lround(297 / 25.4 * pixelsPerInchY)));
}

} // namespace

RecordingPrintDevice::RecordingPrintDevice(int pixelsPerInchX, int pixelsPerInchY, QSize pageSize,
                                           QPoint physicalOffset)
    : PrintDevice(pixelsPerInchX, pixelsPerInchY,
                  pageSize.isValid() ? pageSize : a4Pixels(pixelsPerInchX, pixelsPerInchY),
                  physicalOffset) {}

QPoint RecordingPrintDevice::physicalOffset() const {
    // The counter is mutable because this query is const; clear() does not reset it.
    ++m_offsetQueries;
    return PrintDevice::physicalOffset();
}

std::vector<CanvasCall> RecordingPrintDevice::callsOf(CanvasCallKind kind) const {
    std::vector<CanvasCall> result;
    for (const CanvasCall& call : m_calls)
        if (call.Kind == kind)
            result.push_back(call);
    return result;
}

QStringList RecordingPrintDevice::texts() const {
    QStringList result;
    for (const CanvasCall& call : m_calls)
        if (call.Kind == CanvasCallKind::TextOut)
            result.append(call.Text);
    return result;
}
