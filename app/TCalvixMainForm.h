#pragma once

#include "uvalueui/TfrmKivoBase.h"

#include <QMainWindow>

// The program's main window.
class TCalvixMainForm : public TfrmKivoBase<QMainWindow> {
    Q_OBJECT
public:
    explicit TCalvixMainForm(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
};
