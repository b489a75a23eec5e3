/*
 * Checks the texts and colours shown for a result against its limit, with and without units. The
 * comparison allows half a hundredth, while both numbers are shown to two decimals.
 */
#include "corewidgets/ShowTargetAndActual.h"

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

const QColor kGreen(0, 128, 0);
const QColor kRed(255, 0, 0);

TEST(ShowTargetAndActual, ResultWithinHalfAHundredthOfTheLimitIsGreen) {
    // The limit of 27 plus 0.005 is 27.005: 27.004 stays green and shows as 27.00, while 27.006
    // turns red and shows as 27.01.
    const struct {
        double result;
        QColor colour;
        const char* shown;
    } rows[] = {{27.004, kGreen, "27.00"}, {27.006, kRed, "27.01"}, {26.5, kGreen, "26.50"}};
    for (const auto& row : rows) {
        QPushButton button;
        QLabel limit;
        ShowTargetAndActual(button, limit, 27.0, row.result);
        EXPECT_EQ(button.text(), row.shown) << row.result;
        EXPECT_EQ(limit.text(), "27.00 ");
        EXPECT_EQ(button.palette().color(QPalette::ButtonText), row.colour) << row.result;
    }
}

TEST(ShowTargetAndActual, WithUnits) {
    QLabel result;
    QLabel limit;
    ShowTargetAndActualWithUnits(result, limit, " kg/m²", " kg", 27.0, 27.006);
    EXPECT_EQ(result.text(), "27.01 kg/m²");
    EXPECT_EQ(limit.text(), "27.00 kg");
    EXPECT_EQ(result.palette().color(QPalette::WindowText), kRed);
    // The same labels are used again, so the red of the first call must be replaced.
    ShowTargetAndActualWithUnits(result, limit, "", "", 27.0, 27.004);
    EXPECT_EQ(result.palette().color(QPalette::WindowText), kGreen);
}

} // namespace
