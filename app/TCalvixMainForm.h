#pragma once

#include "core/TSingleton.h"
#include "core/support/TOCSystemInformation.h"
#include "uvalueui/TfrmKivoBase.h"

#include <QMainWindow>

class QPushButton;

// The program's main window.
class TCalvixMainForm : public TfrmKivoBase<QMainWindow> {
    Q_OBJECT
public:
    // Reads the settings (app/settings/SettingsFile.h); the destructor writes them back.
    explicit TCalvixMainForm(QWidget* parent = nullptr);
    ~TCalvixMainForm() override;

    // "View Support Information": the System Information window, modal.
    void ViewSupportInformation();

    // Never shown: raises "Test Exception", for trying the crash reports.
    QPushButton* btnRaiseException = nullptr;
    // What the button does: raises "Test Exception".
    [[noreturn]] void RaiseTestException();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The support facts, collected as the window is made and kept for its life.
    SingletonRef<TOCSystemInformation> m_systemInformation;
};
