#pragma once

#include "corewidgets/dialogs/CalvixDialog.h"
#include "uvalue/products/EnvironmentalPresetRecord.h"

class CodedComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTableWidget;

// "Edit pre-set": one pre-set of the environmental conditions list, its
// name, kind, climate, region and twelve monthly temperatures and relative
// humidities. The manager fills it (loadFrom or clear), shows it and, after
// OK, builds the record from it (record).
class TEditEnvironmentalConditionDlg final : public CalvixDialog {
public:
    explicit TEditEnvironmentalConditionDlg(QWidget* parent = nullptr);

    // Empty cells, no kind, no climate, an empty name and the region given.
    void clear(int Region);
    void loadFrom(const EnvironmentalPresetRecord& Record);
    // The record the editor holds: month by month, the name without "~",
    // each cell written as the number it reads.
    EnvironmentalPresetRecord record() const;

    QLineEdit* NameEC;
    QRadioButton* InternalRB;
    QRadioButton* ExternalRB;
    QRadioButton* MaritimeRB;
    QRadioButton* ContinentalRB;
    CodedComboBox* RegionCB;
    QTableWidget* ConditionsSG;

protected:
    bool canClose(int result) override;
};

// "Manage environmental pre-sets": the user's own pre-sets of the
// environmental conditions list, internal and external, with New, Edit and
// Delete. Changes go into the list at once; the main window saves the user's
// records at the end of the run.
class TEditEnvironmentalConditionsDlg final : public CalvixDialog {
public:
    explicit TEditEnvironmentalConditionsDlg(QWidget* parent = nullptr);

    // The region of the open project, for a new pre-set.
    int ProjectRegion = 0;
    // Refills the list from the pre-sets.
    void FillList();

    QListWidget* ConditionsLB;
    QPushButton* NewBT;
    QPushButton* EditBT;
    QPushButton* DeleteBT;
    TEditEnvironmentalConditionDlg* Editor;

    void NewClicked();
    void EditClicked();
    void DeleteClicked();

private:
    // The row chosen, or empty (with the message) for none or a heading.
    QString ChosenRow() const;
};
