#pragma once

#include "core/print/PrintCanvas.h"
#include "core/print/RecordingPrintDevice.h"
#include "sap2005/TCheckListLine.h"
#include "tests/sap2005/Sap2005ReportRows.h"

#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>

inline constexpr double kCheckRowMm = 1.0 / 25.4;

// The checklist rows of the recording in the form of Sap2005ReportRows: the text of each of the
// six checklist columns (35, 30, 40, 20 and 50 mm apart from the left margin) and its style.
inline std::vector<std::string> printedCheckRows(const RecordingPrintDevice& Device) {
    const double dpi = Device.pixelsPerInchX();
    std::array<double, 6> columns{};
    columns[0] = LeftMarginInches(false);
    const double steps[] = {35, 30, 40, 20, 50};
    for (std::size_t c = 1; c < columns.size(); ++c)
        columns[c] = columns[c - 1] + steps[c - 1] * kCheckRowMm;
    struct Cells {
        std::array<QString, 6> Text;
        std::array<FontStyles, 6> Style;
    };
    std::map<int, Cells> rows;
    for (const CanvasCall& call : Device.callsOf(CanvasCallKind::TextOut)) {
        const QPoint at = call.Points.front();
        Cells& row = rows[at.y()];
        bool placed = false;
        for (std::size_t c = 0; c < columns.size() && !placed; ++c)
            if (std::abs(at.x() - columns[c] * dpi) <= 2) {
                row.Text[c] += call.Text;
                row.Style[c] = call.Font.Style;
                placed = true;
            }
        if (!placed)
            row.Text[0] += u'?' + call.Text;
    }
    std::vector<std::string> texts;
    for (const auto& [y, row] : rows) {
        TCheckListLine line(row.Text[0], row.Text[1], row.Text[2], row.Text[3], row.Text[4],
                            row.Text[5], row.Style[0], row.Style[1], row.Style[2], row.Style[3],
                            row.Style[4], row.Style[5]);
        texts.push_back(Sap2005ReportRows::Joined({line.Col0Text, line.Col1Text, line.Col2Text,
                                                   line.Col3Text, line.Col4Text, line.Col5Text}) +
                        " | " + Sap2005ReportRows::Styles(line));
    }
    return texts;
}
