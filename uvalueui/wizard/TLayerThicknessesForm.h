#pragma once

#include "corewidgets/dialogs/CalvixDialog.h"

class QLineEdit;
class QListWidget;
class QPushButton;

// "Layer Thicknesses": the list of an alternative's thicknesses in mm. "Add to list >" (or
// Enter in the box, which then empties it) adds the typed number as a row "%*.1f" of width 10;
// "Delete selected thickness" removes the chosen row.
class TLayerThicknessesForm final : public CalvixDialog {
public:
    explicit TLayerThicknessesForm(QWidget* parent = nullptr);

    void AddToListBTClick();
    void DeleteThicknessBTClick();

    QLineEdit* ThicknessEC;
    QListWidget* ThicknessListsLB;
    QPushButton* AddToListBT;
    QPushButton* DeleteThicknessBT;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
