/*
 * Keeps the print preview's window rectangle in the settings file and works out the pixel size of
 * its page image. Reading checks each number separately against the present screen, so one
 * unusable value does not discard the other three. Saving reports failure through its result and
 * the log.
 */
#include "printing/widgets/PreviewWindowSettings.h"

#include "core/CoreGlobals.h"
#include "core/Logging.h"
#include "core/files/IniFile.h"
#include "core/print/PrintState.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace {

const QString kSection = QStringLiteral("SAP_2");

// One setting of the table: the stored value when it lies in [Low, High], else Otherwise.
int clamped(const IniFile& settings, const QString& key, int low, int high, int otherwise) {
    // A value out of range is replaced by the default, not moved to the nearest limit: on a screen
    // 1080 high, a stored top of 1500 gives 10 and not 1060.
    const int stored = settings.readInteger(kSection, key, otherwise);
    return stored >= low && stored <= high ? stored : otherwise;
}

} // namespace

QRect ReadPreviewWindowGeometry(const IniFile& Settings, QSize Screen) {
    const int sw = Screen.width();
    const int sh = Screen.height();
    const int width = clamped(Settings, QStringLiteral("PreviewWidth"), 20, sw - 20, sw - 20);
    const int height = clamped(Settings, QStringLiteral("PreviewHeight"), 20, sh - 40, sh - 40);
    const int top = clamped(Settings, QStringLiteral("PreviewTop"), 0, sh - 20, 10);
    const int left = clamped(Settings, QStringLiteral("PreviewLeft"), 0, sw - 20, 10);
    // QRect takes left before top, the reverse of the order in which they are read above.
    return {left, top, width, height};
}

bool SavePreviewWindowGeometry(const QRect& Geometry) {
    if (IsAutomationMode() || gCore.GlobalIniSaveFileName.isEmpty())
        return false;
    IniFile settings(gCore.GlobalIniSaveFileName);
    settings.writeInteger(kSection, QStringLiteral("PreviewWidth"), Geometry.width());
    settings.writeInteger(kSection, QStringLiteral("PreviewHeight"), Geometry.height());
    settings.writeInteger(kSection, QStringLiteral("PreviewTop"), Geometry.top());
    settings.writeInteger(kSection, QStringLiteral("PreviewLeft"), Geometry.left());
    if (settings.save())
        return true;
    qCWarning(lcCore).noquote() << "preview window settings not saved:" << settings.errorString();
    return false;
}

PageBitmapSize A4PageBitmapSize(int PixelsPerInch) {
    constexpr double w = PrintState::A4PageWidthInches;
    constexpr double h = PrintState::A4PageHeightInches;
    const int width = static_cast<int>(PixelsPerInch * w);
    // Taken from the width already cut to whole pixels, so that the image keeps the page's
    // proportions.
    const int height = static_cast<int>(width * h / w);
    // The resolutions are worked back from the final pixel sizes, and rounding makes up for the
    // truncation: a width cut to 793 still gives 96.
    return {QSize(width, height), static_cast<int>(std::lround(width / w)),
            static_cast<int>(std::lround(height / h))};
}

// Uses the logical resolution, the one Qt sizes text by, rounded to a whole number.
int ScreenPixelsPerInch(const QWidget& Window) {
    const QScreen* screen = Window.screen();
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? static_cast<int>(std::lround(screen->logicalDotsPerInch())) : 96;
}
