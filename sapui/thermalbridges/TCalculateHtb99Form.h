#pragma once

#include "core/text/StringList.h"
#include "corewidgets/dialogs/CalvixDialog.h"

#include <memory>

class QLabel;
class QPushButton;
class QTableWidget;
class QWidget;
class TNewJunctionForm;
class TSAP_V99_Dwelling;
class TSelectThermalBridgeHeadDetailDlg;

// "Calculate Htb": the thermal-bridge junction list of a SAP 2009/2012 dwelling and its Htb, the
// sum of psi x length. Unlike the other sub-dialogs of the worksheet dialog it reads and stores
// the dwelling's list itself: showing loads it (the default list for a dwelling that never had
// one), OK stores it; Flush marks the dwelling's list as flushed at once. The caller takes the
// total from TotalST.
class TCalculateHtb99Form final : public CalvixDialog {
public:
    explicit TCalculateHtb99Form(TSAP_V99_Dwelling& Dwelling, QWidget* parent = nullptr);
    ~TCalculateHtb99Form() override;

    // The steps of showing: the entries loaded, the junction form prepared, the grid laid out.
    void FormShow();
    // The grid from the entries, the current row kept where it can be; the totals.
    void RefillGrid();
    // The rule of resizing: the grid follows the form, column 0 takes the width left.
    void ResizeGrid();

    void AddBTClick();
    void EditBTClick();
    void DeleteBTClick();
    void FlushBTClick();
    void ImportFromOpeningsBTClick();

    // The entries while the form is open (none before showing and after closing).
    QStringList entries() const;
    // The position of the entry on the grid's current row; -1 for none.
    int currentEntry() const;

    QTableWidget* JunctionsSG;
    QLabel* TotalST;
    QPushButton* AddBT;
    QPushButton* EditBT;
    QPushButton* DeleteBT;
    QPushButton* FlushBT;
    QPushButton* ImportBT;
    TNewJunctionForm* JunctionForm;
    TSelectThermalBridgeHeadDetailDlg* LintelForm;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closing(int result) override;

private:
    // Adds the junction of the junction form with that origin; false when it has no code.
    bool AddFromJunctionForm(int Origin);
    void MakeCurrent(int Entry);

    TSAP_V99_Dwelling& m_dwelling;
    // Sorted by the entries' whole texts, duplicates accepted.
    std::unique_ptr<StringList<>> PrivateJunctionCollection;
    QWidget* m_lower;
};
