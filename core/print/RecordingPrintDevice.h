#pragma once

#include "core/print/PrintDevice.h"

#include <vector>

// A print device that draws nothing and records every drawing call with the
// font, pen, brush and alignment it was made in. It measures exactly as the
// other devices do on the same resolution, so a page laid out on it breaks
// where the printed page breaks. For tests of page code.
class RecordingPrintDevice final : public PrintDevice {
public:
    // An A4 page at the given resolution unless a size is given.
    explicit RecordingPrintDevice(int pixelsPerInchX = 600, int pixelsPerInchY = 600,
                                  QSize pageSize = QSize(), QPoint physicalOffset = QPoint());

    QPoint physicalOffset() const override;
    // How often the unprintable offsets were asked for.
    int physicalOffsetQueries() const { return m_offsetQueries; }

    const std::vector<CanvasCall>& calls() const { return m_calls; }
    // The calls of one kind, in order.
    std::vector<CanvasCall> callsOf(CanvasCallKind kind) const;
    // The texts of the text-out calls, in order.
    QStringList texts() const;
    void clear() { m_calls.clear(); }

protected:
    void render(const CanvasCall& call) override { m_calls.push_back(call); }

private:
    std::vector<CanvasCall> m_calls;
    mutable int m_offsetQueries = 0;
};
