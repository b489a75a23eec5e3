#pragma once

#include "app/dialogs/ProgramOptions.h"
#include "corewidgets/dialogs/CalvixDialog.h"

class QComboBox;
class QTabWidget;

// "Options": the program-wide settings of printing, the company identities, logos, e-mail and
// proxy, folders, U-value options, the XML version, the EPC service and the SAP defaults, on
// five pages. Shown, it fills every control from the program-wide values and shows identity 1 on
// "General"; OK stores every setting back (in the sense each control's row gives) with the
// identities and marks the open project's external recommendations for reading again; four
// U-value options are stored however the dialog closes. Pasted identities are in force at once.
// Nothing is written to disk: the settings file is written at exit (passwords go to the secret
// store then).
class TPrintAndStartupOptions final : public CalvixDialog {
public:
    explicit TPrintAndStartupOptions(QWidget* parent = nullptr);

    // Fills the controls; the identity shown stays CurrentIdentity.
    void loadFrom(const ProgramOptions& Value);
    // Writes every control back, the identity shown into its entry.
    void saveTo(ProgramOptions& Value) const;

    // The keys of the settings the dialog shows.
    static std::span<const char* const> EditedKeys();

    // The identity shown (1 to 20).
    int CurrentIdentity = 1;

    QTabWidget* Pages;
    QComboBox* CompanyDetailsArrayCB;

    // The buttons under the pages.
    void CopyIdentities();
    void PasteIdentities();

protected:
    void showEvent(QShowEvent* event) override;
    void closing(int result) override;

private:
    void BuildPages();
    void FillIdentityList();
    void ShowIdentity(int Identity);
    void StoreIdentity(int Identity, CompanyIdentities& Identities) const;
    void IdentityChosen();
    void ChooseStartupFolder();
    void ChooseUserDataFolder();
    void OpenUserDataFolder();
    void LocateTimsaLogo();

    // The identities being edited.
    CompanyIdentities m_identities;
};
