#pragma once

#include "core/print/PrintCanvas.h"
#include "core/print/PrintFont.h"
#include "core/print/RecordingPrintDevice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

// A recording canvas at 600 dpi installed as the print canvas, with the base
// report font ("Arial" 10 pt) in place as the U-value singleton makes it.
class RecordingCanvasTest : public ::testing::Test {
protected:
    static constexpr int Dpi = 600;

    void SetUp() override {
        GlobalPrintFont = std::make_unique<QFont>(QStringLiteral("Arial"), 10);
        SetPrintCanvas(&device);
        SetBasePrintFont();
    }
    void TearDown() override { GlobalPrintFont.reset(); }

    static int px(double inches) { return static_cast<int>(std::nearbyint(inches * Dpi)); }

    // Height of "Xy" in inches in the base font with the style.
    double baseLineHeight(FontStyles style = {}) {
        const CanvasFont saved = device.font();
        SetBasePrintFont(style);
        const double height = TextHeightInches(QStringLiteral("Xy"));
        device.setFont(saved);
        return height;
    }

    RecordingPrintDevice device{Dpi, Dpi};
};
