#pragma once

#include "core/TSingleton.h"
#include "core/support/TOCSystemInformation.h"
#include "corewidgets/dialogs/CalvixDialog.h"

class QPushButton;
class QStandardItemModel;
class QTreeView;

// "System Information": the support facts in three columns (item, value,
// error), a fact read with an error on red; "Save" writes them as a text file.
// Holds a reference to the facts for its life.
class TfrmSystemInformation : public CalvixDialog {
public:
    explicit TfrmSystemInformation(QWidget* parent = nullptr);

    // Fills the tree with one row per fact, in list order (done when shown).
    void ShowFacts();
    // Asks for a file name and saves the facts to it.
    void Save();

    QTreeView* vtInf = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnSave = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    SingletonRef<TOCSystemInformation> FOCSystemInformation;
    QStandardItemModel* m_model = nullptr;
};
