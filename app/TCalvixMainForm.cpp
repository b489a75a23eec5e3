#include "app/TCalvixMainForm.h"

#include "core/CoreGlobals.h"

#include <QShowEvent>

TCalvixMainForm::TCalvixMainForm(QWidget* parent) : TfrmKivoBase(parent) {
    gCore.GlobalMainFormShown = false;
    setWindowTitle(QStringLiteral("Calvix"));
    resize(1024, 720);
}

void TCalvixMainForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!gCore.GlobalMainFormShown)
        gCore.GlobalMainFormShown = true;
}
