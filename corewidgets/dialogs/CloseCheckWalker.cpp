/*
 * Walks a list of close-check messages and gathers whether the dialog may close. For each message
 * the page is brought up, show displays the box and turns it into a verdict, and moveTo sets the
 * focus after a refusal. One refusal makes the answer false for good, though later messages may
 * still be shown; an empty list lets the dialog close.
 */
#include "corewidgets/dialogs/CloseCheckWalker.h"

#include "core/Logging.h"
#include "core/seams/UserInteraction.h"

#include <QComboBox>
#include <QTabWidget>

namespace {

// True when the person lets the dialog close after this message.
bool show(const CloseCheckMessage& message) {
    switch (message.box) {
    case CloseCheckMessage::Box::Information:
        ShowInformation(message.text);
        return !message.keepsOpen;
    case CloseCheckMessage::Box::Plain:
        ShowMessage({MessageKind::Plain, {}, message.text, MessageButtons::Ok, MessageResult::Ok});
        return !message.keepsOpen;
    case CloseCheckMessage::Box::Error:
        ShowError(message.text);
        return !message.keepsOpen;
    case CloseCheckMessage::Box::Question:
        // A question goes by its answer alone; keepsOpen is not looked at.
        return AskConfirmation(message.text, MessageButtons::YesNo, MessageResult::Yes) ==
               MessageResult::Yes;
    }
    return false;
}

void moveTo(QWidget& dialog, const CloseCheckMessage& message) {
    if (message.focusControl.isEmpty())
        return;
    auto* control = dialog.findChild<QWidget*>(message.focusControl);
    if (control == nullptr) {
        qCWarning(lcCore) << "close check names no control of the dialog:" << message.focusControl;
        return;
    }
    control->setFocus(Qt::OtherFocusReason);
    if (message.dropDown)
        if (auto* combo = qobject_cast<QComboBox*>(control))
            combo->showPopup();
}

} // namespace

bool WalkCloseChecks(QWidget& Dialog, QTabWidget* Pages, const CloseCheckMessages& Messages) {
    bool canClose = true;
    for (const CloseCheckMessage& message : Messages) {
        // The page comes first, so it is in view behind the message and its control can take the
        // focus afterwards.
        if (Pages != nullptr && message.page >= 0 && message.page < Pages->count())
            Pages->setCurrentIndex(message.page);
        if (show(message))
            continue;
        canClose = false;
        moveTo(Dialog, message);
        // Without a stop the walk goes on, and a later refusal that names a control takes the
        // focus over.
        if (message.stopsWalk)
            break;
    }
    return canClose;
}
