/*
 * Carries a window's position and always-on-top state between runs through the settings file.
 * restore() checks the stored position against the screens present now, since they may differ from
 * those at the time of saving. save() reports failure by its result and a log warning only, so
 * closing a window is not interrupted.
 */
#include "corewidgets/dialogs/WindowPlacement.h"

#include "core/CoreGlobals.h"
#include "core/Logging.h"
#include "core/files/IniFile.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace {

// A window whose title bar lies on no screen could not be reached to move it back.
constexpr int kTitleBarHeight = 30;

// Any overlap is enough. On a screen whose available area starts at 0, a top of -40 covers -40 to
// -11 and fails, while -20 covers -20 to 9 and passes. The minimum width of 1 matters because an
// empty rectangle intersects nothing.
bool onSomeScreen(const QPoint& topLeft, int width) {
    const QRect titleBar(topLeft, QSize(std::max(width, 1), kTitleBarHeight));
    const QList<QScreen*> screens = QGuiApplication::screens();
    return std::any_of(screens.begin(), screens.end(), [&](const QScreen* screen) {
        return screen->availableGeometry().intersects(titleBar);
    });
}

} // namespace

void WindowPlacement::restore(QWidget& Window) const {
    const IniFile settings(gCore.GlobalIniFileName);
    QPoint topLeft(settings.readInteger(Section, LeftKey, DefaultLeft),
                   settings.readInteger(Section, TopKey, DefaultTop));
    // Both coordinates fall back together, so a stored left is never paired with a default top
    // here.
    if (!onSomeScreen(topLeft, Window.frameGeometry().width()))
        topLeft = QPoint(DefaultLeft, DefaultTop);
    Window.move(topLeft);
    if (!OnTopKey.isEmpty())
        SetAlwaysOnTop(Window, settings.readBool(Section, OnTopKey, false));
}

bool WindowPlacement::save(const QWidget& Window) const {
    if (IsAutomationMode() || gCore.GlobalIniSaveFileName.isEmpty())
        return false;
    IniFile settings(gCore.GlobalIniSaveFileName);
    // pos() includes the window frame, as does move() in restore(), so repeated saving and
    // restoring does not shift the window.
    settings.writeInteger(Section, TopKey, Window.pos().y());
    settings.writeInteger(Section, LeftKey, Window.pos().x());
    if (!OnTopKey.isEmpty())
        settings.writeBool(Section, OnTopKey,
                           Window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    if (settings.save())
        return true;
    qCWarning(lcCore).noquote() << "window position not saved:" << settings.errorString();
    return false;
}

void SetAlwaysOnTop(QWidget& Window, bool OnTop) {
    if (Window.windowFlags().testFlag(Qt::WindowStaysOnTopHint) == OnTop)
        return;
    // Read before the flag changes, because that change hides the window and the earlier
    // visibility would be lost.
    const bool shown = Window.isVisible();
    Window.setWindowFlag(Qt::WindowStaysOnTopHint, OnTop);
    // Changing a window's flags hides it.
    if (shown)
        Window.show();
}
