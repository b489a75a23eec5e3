#pragma once

#include <QMainWindow>

// The program's main window.
class TCalvixMainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TCalvixMainForm(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
};
