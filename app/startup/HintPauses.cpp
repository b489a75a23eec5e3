#include "app/startup/HintPauses.h"

#include "core/ProgramState.h"

#include <QApplication>
#include <QEvent>
#include <QProxyStyle>
#include <QWidget>

namespace {

int gHintPause = -1;
int gHintHidePause = -1;
const ProgramState::ResetRegistrar hintRegistrar([] {
    gHintPause = -1;
    gHintHidePause = -1;
});

// The application's style with the hint pause as the wake-up delay of hints.
class HintPauseStyle final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint Hint, const QStyleOption* Option, const QWidget* Widget,
                  QStyleHintReturn* Return) const override {
        if (Hint == SH_ToolTip_WakeUpDelay && gHintPause >= 0)
            return gHintPause;
        return QProxyStyle::styleHint(Hint, Option, Widget, Return);
    }
};

// Gives a widget's hint the hide pause just before it shows, unless the widget has its own.
class HintDurationFilter final : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QEvent::ToolTip && Watched->isWidgetType() && gHintHidePause >= 0) {
            auto* widget = static_cast<QWidget*>(Watched);
            if (widget->toolTipDuration() < 0)
                widget->setToolTipDuration(gHintHidePause);
        }
        return false;
    }
};

} // namespace

void InstallHintStyle() {
    auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!application || dynamic_cast<HintPauseStyle*>(QApplication::style()))
        return;
    // The proxy makes its own copy of the current style to forward to.
    QApplication::setStyle(new HintPauseStyle(QApplication::style()->name()));
    application->installEventFilter(new HintDurationFilter(application));
}

void SetHintPause(int Milliseconds) {
    gHintPause = Milliseconds;
    InstallHintStyle();
}

void SetHintHidePause(int Milliseconds) {
    gHintHidePause = Milliseconds;
    InstallHintStyle();
}

int HintPause() {
    return gHintPause;
}

int HintHidePause() {
    return gHintHidePause;
}
