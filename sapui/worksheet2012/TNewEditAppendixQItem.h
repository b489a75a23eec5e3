#pragma once

#include "corewidgets/dialogs/CalvixDialog.h"
#include "sapui/worksheet2012/WorksheetDialogRules.h"

class CodedComboBox;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

// "New energy-saving technologies (Appendix Q)": one further technology of the PV & Alt.Tech.
// tab's list (its description, energy saved and used with their fuels, local emissions and
// twelve monthly values). The worksheet dialog fills it, runs it and, on OK, stores Values() in
// its list.
class TNewEditAppendixQItem final : public CalvixDialog {
public:
    explicit TNewEditAppendixQItem(QWidget* parent = nullptr);
    ~TNewEditAppendixQItem() override;

    // Every control emptied, nothing chosen (New).
    void Clear();
    // The controls from a stored list row (Edit); a row of the older, shorter layout has no
    // local emissions.
    void Fill(const QString& Row);
    // The dialog's values as a list entry takes them.
    AppendixQItemValues Values() const;

    QLineEdit* AltTechDescriptionEC;
    QLineEdit* AltTechEnergySavedEC;
    QLineEdit* AltTechEnergyUsedEC;
    CodedComboBox* AltTechFuelTypeSavedCB;
    CodedComboBox* AltTechFuelTypeUsededCB;
    QLineEdit* LocalEmissionsSavedEC;
    QLineEdit* LocalEmissionsCreatedEC;
    QCheckBox* MonthlyValuesCB;
    CodedComboBox* MonthlyValuesForCB;
    QTableWidget* MonthlyValuesSG; // the month names, then the values
    QPushButton* OKBtn;
    QPushButton* CancelBtn;

protected:
    // A description is needed, and it may hold neither of the list's separators "|" and "¬".
    bool canClose(int result) override;
};
