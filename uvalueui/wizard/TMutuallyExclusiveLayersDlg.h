#pragma once

#include "corewidgets/dialogs/CalvixDialog.h"

class QLabel;
class QListWidget;
class QPushButton;

// "Mutually Exclusive Layers": the alternatives of every list and the "dont use" list of one
// layer, both holding exclusion keys ("%s|%s|%0.1f" of list, layer and thickness). The two
// buttons move the chosen row from one list to the other; with none chosen nothing happens.
class TMutuallyExclusiveLayersDlg final : public CalvixDialog {
public:
    explicit TMutuallyExclusiveLayersDlg(QWidget* parent = nullptr);

    void AddToExcludedBTClick();
    void RemoveFromExcludedBTClick();

    QLabel* NameOfThisLayerST;
    QListWidget* AllLayersListLB;
    QListWidget* ExcludedLayersListLB;
    QPushButton* AddToExcludedBT;
    QPushButton* RemoveFromExcludedBT;
};
