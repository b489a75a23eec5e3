/*
 * Plays key and mouse input by sending events straight to a widget. sendEvent returns after the
 * widget has handled the event, so a test can check the outcome on its next line.
 */
#include "tests/support/UserEvents.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QWidget>

void PressKey(QWidget* Widget, Qt::Key Key) {
    QKeyEvent press(QEvent::KeyPress, Key, Qt::NoModifier);
    QApplication::sendEvent(Widget, &press);
    QKeyEvent release(QEvent::KeyRelease, Key, Qt::NoModifier);
    QApplication::sendEvent(Widget, &release);
}

void ClickWithMouse(QWidget* Widget) {
    const QPointF local = QRectF(Widget->rect()).center();
    const QPointF global = Widget->mapToGlobal(local);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(Widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(Widget, &release);
}

void DoubleClickWithMouse(QWidget* Widget, const QPoint& At) {
    const QPointF local(At);
    const QPointF global = Widget->mapToGlobal(local);
    // A double click reaches a widget as four events: an ordinary click, then the double click in
    // place of a second press, then its release.
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                    QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
        // The held buttons describe the state after the event, so a release has none.
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
        QMouseEvent event(type, local, global, Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(Widget, &event);
    }
}

// The first character typed replaces the selection. An empty Text sends no key, so the old text
// stays, selected.
void TypeText(QLineEdit* Edit, const QString& Text, bool ReplaceAll) {
    if (ReplaceAll)
        Edit->selectAll();
    for (const QChar c : Text) {
        // The key code is 0 because the line edit inserts the event's text, so characters need no
        // mapping to Qt::Key.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(Edit, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(Edit, &release);
    }
}
