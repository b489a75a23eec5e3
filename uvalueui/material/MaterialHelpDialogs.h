#pragma once

#include "corewidgets/dialogs/CalvixDialog.h"

// The help windows of the layer and material editor: fixed texts, and a
// picture of the thermal bridge types.

// "Thermal Bridge Types": a drawing of a one-dimensional bridge (studs through
// a layer) and a two-dimensional one (mortar joints round blocks), with a
// close button. The editor shows it modeless and on top of other windows.
class TThermalBridgeDlg final : public CalvixDialog {
public:
    explicit TThermalBridgeDlg(QWidget* parent = nullptr);
    // The picture, drawn at the size given.
    static QPixmap BridgeTypesPicture(const QSize& Size);
};

// "Air Gap Correction": the three levels of the air gap correction.
class TGapHelpDlg final : public CalvixDialog {
public:
    explicit TGapHelpDlg(QWidget* parent = nullptr);
};

// "Correction for mechanical fasteners": when the correction applies.
class TMechFastersHelpDlg final : public CalvixDialog {
public:
    explicit TMechFastersHelpDlg(QWidget* parent = nullptr);
};
