#pragma once

#include <QString>
#include <Qt>

class QLineEdit;
class QPoint;
class QWidget;

// What a person does, delivered as the window system's events (not as calls
// on the widget), so the widget's user paths run: a key pressed and released
// on the widget, a left click at its centre.
void PressKey(QWidget* Widget, Qt::Key Key);
void ClickWithMouse(QWidget* Widget);
// A double click with the left button at a point of the widget (a list's row in its viewport).
void DoubleClickWithMouse(QWidget* Widget, const QPoint& At);
// Types Text into Edit key by key, as a person would (its change rule runs for every key);
// with ReplaceAll the edit's text is selected first, so the typing replaces it.
void TypeText(QLineEdit* Edit, const QString& Text, bool ReplaceAll = true);
