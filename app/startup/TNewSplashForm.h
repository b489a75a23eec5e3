#pragma once

#include <QWidget>

// The splash shown while the main window fades in at a start without parameters: the product's
// title on a plain frameless window in the middle of the screen.
class TNewSplashForm final : public QWidget {
public:
    explicit TNewSplashForm(QWidget* Parent = nullptr);
};
