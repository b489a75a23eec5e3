#pragma once

#include <Qt>

class QWidget;

// What a person does, delivered as the window system's events (not as calls
// on the widget), so the widget's user paths run: a key pressed and released
// on the widget, a left click at its centre.
void PressKey(QWidget* Widget, Qt::Key Key);
void ClickWithMouse(QWidget* Widget);
