#pragma once

#include "corewidgets/dialogs/CalvixDialog.h"

class QLineEdit;

// "Engineer Code": one letter A to Z, typed letters shown in capitals. The dialog closes only
// with a letter, however it is closed. The caller keeps the code in the settings file
// ("EngineerCode").
class TEngineerCodeDlg final : public CalvixDialog {
public:
    explicit TEngineerCodeDlg(QWidget* parent = nullptr);

    void loadFrom(const QString& Code);
    void saveTo(QString& Code) const;

    QLineEdit* EngCodeEC;

protected:
    bool canClose(int result) override;
};
