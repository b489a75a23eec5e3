#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// The outcome of a screenshot check: where the image went and what was wrong.
struct ScreenshotCheck {
    QString file;
    QStringList problems; // empty when the window is drawn with every named control shown
    bool ok() const { return problems.isEmpty(); }
};

// Shows Window, waits until the window system has exposed it, grabs it into
// <CALVIX_SCREENSHOT_DIR>/<Name>.png (./screenshots without the variable) and
// checks that the image is drawn (not empty, not one colour) and that each
// control named (object names) exists under Window, is shown and has a size.
// The window stays shown. A person looks at the PNG before the work is done.
ScreenshotCheck TakeScreenshot(QWidget& Window, const QString& Name, const QStringList& Controls);

// TakeScreenshot as a test expectation: a failure names the window and its problems.
void ExpectScreenshotDrawn(QWidget& Window, const QString& Name, const QStringList& Controls);
