#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>

// Types Text into the focused-to widget as a person does: a key press and release with the
// character for each letter, delivered as the window system's events.
inline void TypeText(QWidget* Widget, const QString& Text) {
    Widget->setFocus();
    for (const QChar character : Text) {
        const int key = character.toUpper().unicode();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(character));
        QApplication::sendEvent(Widget, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(character));
        QApplication::sendEvent(Widget, &release);
    }
}
