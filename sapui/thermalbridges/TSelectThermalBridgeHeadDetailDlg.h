#pragma once

#include "corewidgets/dialogs/CalvixDialog.h"

class QListWidget;

// "Lintel Type": which lintel junction the import of openings into the junction list uses. OK
// needs a choice.
class TSelectThermalBridgeHeadDetailDlg final : public CalvixDialog {
public:
    explicit TSelectThermalBridgeHeadDetailDlg(QWidget* parent = nullptr);

    // The junction code of the lintel chosen ("E1" or "E2"); empty without a choice.
    QString chosenLintelCode() const;

    QListWidget* LintelTypeLB;

protected:
    bool canClose(int result) override;
};
