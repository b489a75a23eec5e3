#include "app/TCalvixMainForm.h"

#include "app/TfrmSystemInformation.h"
#include "core/CoreGlobals.h"
#include "core/seams/Clock.h"
#include "corewidgets/dialogs/ModalRunner.h"

#include <QPushButton>
#include <QShowEvent>
#include <stdexcept>

TCalvixMainForm::TCalvixMainForm(QWidget* parent) : TfrmKivoBase(parent) {
    gCore.GlobalMainFormShown = false;
    setWindowTitle(QStringLiteral("Calvix"));
    resize(1024, 720);
    btnRaiseException = new QPushButton(QStringLiteral("Raise Exception"), this);
    btnRaiseException->setObjectName(QStringLiteral("btnRaiseException"));
    btnRaiseException->hide();
    connect(btnRaiseException, &QPushButton::clicked, this, &TCalvixMainForm::RaiseTestException);
    if (!m_systemInformation->ApplicationStartDateTime().isValid())
        m_systemInformation->SetApplicationStartDateTime(Now());
}

void TCalvixMainForm::ViewSupportInformation() {
    TfrmSystemInformation form(this);
    RunModal(form);
}

void TCalvixMainForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!gCore.GlobalMainFormShown)
        gCore.GlobalMainFormShown = true;
}

void TCalvixMainForm::RaiseTestException() {
    throw std::runtime_error("Test Exception");
}
