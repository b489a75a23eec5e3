#pragma once

#include "corewidgets/dialogs/CalvixDialog.h"
#include "uvalueui/material/MaterialEditorRules.h"

class QLineEdit;

// "Bridge Details": the four boxes of a user standard bridge row (type,
// material, proportion bridged, bridge conductivity). The thermal bridges tab
// fills them, shows the dialog and builds the row from them after OK.
class TEditStandardBridgeDlg final : public CalvixDialog {
public:
    explicit TEditStandardBridgeDlg(QWidget* parent = nullptr);

    void loadFrom(const StandardBridgeBoxes& Boxes);
    void saveTo(StandardBridgeBoxes& Boxes) const;

    QLineEdit* StandardBridgeFractionsEC;
    QLineEdit* BridgeNameEC;
    QLineEdit* ProportionBridgedEC;
    QLineEdit* BridgeConductivityEC;

protected:
    bool canClose(int result) override;
};
