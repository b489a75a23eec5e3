#include "app/TCalvixMainForm.h"

#include "app/TfrmSystemInformation.h"
#include "app/settings/SettingsFile.h"
#include "core/CoreGlobals.h"
#include "core/seams/Clock.h"
#include "corewidgets/dialogs/ModalRunner.h"

#include <QCoreApplication>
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
    // The settings: the file chosen, every key read (the reduced set in automation mode).
    const SettingsFileChoice settings = StartSettings(QCoreApplication::arguments());
    ReadSettingsForRunMode();
    RecordSettingsFileFact(settings, *m_systemInformation);
}

TCalvixMainForm::~TCalvixMainForm() {
    // The settings go back to the file (never in automation mode).
    WriteSettings();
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
