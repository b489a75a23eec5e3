#pragma once

#include "corewidgets/dialogs/CalvixDialog.h"
#include "epc/lodgement/LodgementDialogValues.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Energy Assessor Accreditation Details": the scheme, the accreditation number and the e-mail
// address; a panel along the bottom names the web service of a development or training
// installation. The values are stored however the dialog is closed, Cancel included.
class TEnergyAssessoraccreditationdetailsDlg final : public CalvixDialog {
public:
    explicit TEnergyAssessoraccreditationdetailsDlg(QWidget* parent = nullptr);

    // FormShow: the scheme chosen by name without regard to case (none when it is not in the
    // list), the number, the address and the panel of the flavour.
    void loadFrom(const AccreditationDetails& Details);
    // The scheme chosen, trimmed (empty for none), the number trimmed, the address as typed.
    void saveTo(AccreditationDetails& Details) const;

    QComboBox* AssessorSchemeNameCB;
    QLineEdit* AssessorAccrediationNumberEC;
    QLineEdit* AssessorCompanyEmailEC;
    QPushButton* OKBtn;
    QPushButton* Button1;
    QLabel* pnlEpcApi;

protected:
    // FormCloseQuery: unless cancelled, an accreditation number is needed.
    bool canClose(int result) override;

private:
    int m_flavour = 0;
};

// The menu command's run: the program-wide values loaded, the dialog shown, and the values
// stored back into gEpc whatever closed it. The result of the run.
int RunAccreditationDetailsDialog(TEnergyAssessoraccreditationdetailsDlg& Dialog);
