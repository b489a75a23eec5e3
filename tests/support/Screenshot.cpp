/*
 * Draws a window into a PNG and gathers what is wrong with it, going on after a problem so that
 * one run can report several. TakeScreenshot shows the window, runs events until it is exposed,
 * grabs and saves the image and then inspects the named controls. ExpectScreenshotDrawn turns the
 * collected list into a single test expectation.
 */
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

// Exposure is reported through events, so the wait runs them itself, for up to five seconds. A
// widget has no windowHandle before its native window exists, hence the null test.
bool waitUntilExposed(QWidget& window) {
    QDeadlineTimer deadline(5000);
    while (!deadline.hasExpired()) {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        if (window.windowHandle() != nullptr && window.windowHandle()->isExposed())
            return true;
    }
    return false;
}

// Pixel (0, 0) must exist, so the caller rules out an empty image first.
bool oneColour(const QImage& image) {
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != first)
                return false;
    return true;
}

} // namespace

ScreenshotCheck TakeScreenshot(QWidget& Window, const QString& Name, const QStringList& Controls) {
    ScreenshotCheck check;
    const QString folder = qEnvironmentVariableIsEmpty("CALVIX_SCREENSHOT_DIR")
                               ? QStringLiteral("screenshots")
                               : qEnvironmentVariable("CALVIX_SCREENSHOT_DIR");
    QDir().mkpath(folder);
    check.file = QDir(folder).filePath(Name + QStringLiteral(".png"));

    Window.show();
    if (!waitUntilExposed(Window))
        check.problems << QStringLiteral("the window was never exposed");
    // Let pending layouts and paints finish.
    QApplication::processEvents();
    const QImage image = Window.grab().toImage();
    if (image.isNull() || image.width() == 0 || image.height() == 0)
        check.problems << QStringLiteral("the image is empty");
    else if (oneColour(image))
        check.problems << QStringLiteral("the image is one colour");
    // A one-colour image is still saved, so that it can be looked at.
    if (!image.isNull() && !image.save(check.file))
        check.problems << QStringLiteral("could not write ") + check.file;

    for (const QString& name : Controls) {
        // The search covers every level below Window. A control whose parent is hidden, such as
        // one on a tab page behind the front one, counts as not shown.
        const auto* control = Window.findChild<QWidget*>(name);
        if (control == nullptr)
            check.problems << name + QStringLiteral(": no such control");
        else if (!control->isVisible())
            check.problems << name + QStringLiteral(": not shown");
        else if (control->width() <= 0 || control->height() <= 0)
            check.problems << name + QStringLiteral(": no size");
    }
    return check;
}

void ExpectScreenshotDrawn(QWidget& Window, const QString& Name, const QStringList& Controls) {
    const ScreenshotCheck check = TakeScreenshot(Window, Name, Controls);
    EXPECT_TRUE(check.ok()) << Name.toStdString() << ": "
                            << check.problems.join("; ").toStdString();
}
