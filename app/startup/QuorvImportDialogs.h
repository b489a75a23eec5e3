#pragma once

#include "corewidgets/dialogs/CalvixDialog.h"

#include <QStringList>

class QButtonGroup;
class QGroupBox;
class QListWidget;
class QPushButton;

// Modal results of the building chooser of a handed-over building-model file.
enum QuorvImportChoice : int {
    QuorvImportCancel = 0,      // Cancel, Esc, the close box
    QuorvImportNewDwelling = 1, // OK: create new dwellings
    QuorvImportReimport = 4,    // Retry: re-import into the selected dwelling
};

// "Import Quorv File": a new dwelling, or the building of the open project to re-import into.
// Re-import with no entry selected keeps the dialog open and says
// "Please select a dwelling to import into / refresh.".
class TSelectBuildingToRefreshForm final : public CalvixDialog {
public:
    explicit TSelectBuildingToRefreshForm(QWidget* Parent = nullptr);

    // Fills DwellingsLB with the descriptions, none selected.
    void SetBuildings(const QStringList& Descriptions);
    // The selected entry's text; empty when none.
    QString SelectedDescription() const;

    QListWidget* DwellingsLB = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* CancelBtn = nullptr;

protected:
    bool canClose(int Result) override;
};

// "Quorv Import Options": the SAP version and the consolidation of the dwellings a building-model
// import creates. The caller reads the two item indexes.
class TQuorvImportOptionsDlg final : public CalvixDialog {
public:
    explicit TQuorvImportOptionsDlg(QWidget* Parent = nullptr);

    // 0 "9.90/2009", 1 "9.92/2012" (the second at first).
    int SAPVersionIndex() const;
    void SetSAPVersionIndex(int Index);
    // 0 none, 1 within rooms (at first), 2 within the dwelling.
    int ConsolidationIndex() const;
    void SetConsolidationIndex(int Index);

    QGroupBox* SAPVersionRG = nullptr;
    QGroupBox* ConsolidationOptionsRG = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

private:
    QButtonGroup* m_versions = nullptr;
    QButtonGroup* m_consolidation = nullptr;
};
