#pragma once

#include "core/text/StringList.h"
#include "corewidgets/dialogs/CalvixDialog.h"
#include "sapmodel/project/ProjectInformation.h"
#include "uvalueui/TfrmKivoBase.h"

#include <array>
#include <functional>

class CodedComboBox;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;
class TUvalueAndSAPProject;

// An address chosen in the address look-up dialog: four lines, the post code and its UPRN.
struct UprnAddress {
    std::array<QString, 4> lines;
    QString postcode;
    QString uprn;
};
// Shows the address look-up for a post code and a country name; true with the address chosen
// on OK.
using UprnAddressLookUp =
    std::function<bool(const QString& Postcode, const QString& Country, UprnAddress& Address)>;

// "Project Information & Options": the project information of the whole project, a SAP dwelling,
// a multiple-dwelling group, a U-value or a psi-value calculation. The caller fills the controls
// (with FromTheBack set), chooses the groups and options shown for the kind of calculation, runs
// the dialog and reads the controls back on OK. The dialog adds the saved clients, advisers and
// representatives with their editors, the UPRN look-up through the address dialog the caller
// registers, the location from the post code, pasting a client address, inheriting from the
// project, passing the texts down to every calculation, the close checks and the journal.
class TSAPProjectInfo final : public TfrmKivoBase<CalvixDialog> {
public:
    explicit TSAPProjectInfo(QWidget* parent = nullptr);

    // Set while the caller fills the controls: the handlers ask nothing.
    bool FromTheBack = false;
    // The journal appended to on OK (empty: none is written).
    QString JournalFile;
    // The program's command line, read for the "NJ" argument.
    QString CommandLine;
    // The user lists handed over (not owned; none: the list stays empty).
    StringList<>* Advisors = nullptr;
    StringList<>* Representatives = nullptr;
    StringList<>* Clients = nullptr;
    StringList<>* ProjectReps = nullptr;
    StringList<>* ProjectProducts = nullptr;
    // The open project, inherited from and passed down to (none: both do nothing).
    TUvalueAndSAPProject* OpenProject = nullptr;
    // The postcode-to-region rows of the location look-up (none: the location list is free).
    const StringList<TTable171PostcodeRegion>* PostcodeRegions = nullptr;
    // The settings file written at once (the adviser chosen, the gross areas choice).
    QString SettingsFileName;
    // The setting "SuppressInheritProjectRegionMessage".
    bool SuppressInheritRegionQuestion = false;

    // The address look-up dialog; "get UPRN" is enabled only once one is given.
    void setAddressLookUp(UprnAddressLookUp LookUp);
    // The country list for the selected dwelling (the default list without one).
    void setCountryList(ProjectCountryList Kind);
    // The country change rules (also run by the caller after it set the country).
    void LocationCBChange();

    // The client and project texts of the edits.
    ProjectInfoTexts texts() const;
    void setTexts(const ProjectInfoTexts& Texts);
    // The close-check facts of the controls as they are.
    ProjectInfoCloseFacts closeFacts() const;

    // The commands of the buttons.
    void LookupLocation();
    void GetUprn();
    void ClearUprn();
    void PasteClientAddress(const QString& Text);
    void Inherit();
    void PassDown();
    void SetAsDefaultRegion();
    void AddClient();
    void EditClients();
    void EditStaff();
    void ChooseClient(int Index);
    void ChooseAdvisor(int Index);
    void ChooseRepresentative(int Index);
    void ChooseProjectRep(const QString& Name);

    // ---- Controls ----
    QGroupBox* ProjectInfoBV;
    std::array<QLineEdit*, 6> Project{}; // Project1 to Project6 (the post code)
    QLineEdit* UPRNEC;
    QPushButton* UPRNBT;
    QPushButton* ClearUPRNBT;
    CodedComboBox* UvalueCountryCB;
    QLabel* UvalueCountryST;
    QPushButton* SetAsDefaultRegionBT;

    QGroupBox* ClientGB;
    std::array<QLineEdit*, 6> Client{}; // Client1z, Client2 to Client5, Client6 (post code)
    QLineEdit* ClientPhoneEC;
    QLineEdit* ClientFaxEC;
    QLineEdit* ClientEmailEC;
    CodedComboBox* ClientsCB;
    QPushButton* AddClientBT;
    QPushButton* EditClientsBT;
    QPushButton* Button1; // "Paste"

    QGroupBox* RedAndDateGB;
    QLineEdit* CertEC;
    QLineEdit* DateEdit;

    QGroupBox* BuildingDetailsGB;
    QComboBox* HouseTypeCB;
    QLineEdit* PlotNumEC;
    CodedComboBox* LocationCB; // draws the whole text ("England" for a SAP 2012 dwelling)
    QComboBox* LocationInCountryCB;
    QPushButton* LookupLocationBT;
    QComboBox* ProjectTypeCB;
    QComboBox* EPCLanguageCB;
    QLabel* EPCLanguageST;
    CodedComboBox* AssessorCompanyRelatedPartDisclosureCB;
    QComboBox* rsSAPTranasctionTypeCB;
    QLabel* rsSAPTranasctionTypeST;
    QComboBox* BuildingFormCB;
    QLabel* BuildingFormST;
    QComboBox* PropertyTypeCB;
    QLabel* PropertyTypeST;

    QGroupBox* BuildingTypeGB;
    QRadioButton* ResidentialBuildingRB;
    QRadioButton* PlaceOfAssemblyRB;
    QRadioButton* IndustrialRB;

    QGroupBox* MarrickUvalueDetails;
    CodedComboBox* TechAdvisorsCB;
    QPushButton* EditTechAdvisorsBT;
    QLineEdit* TechAdvisorPrefixEC;
    QLineEdit* TechAdvisorNameEC;
    QLineEdit* TechAdvisorPhoneEC;
    QLineEdit* TechAdvisorFaxEC;
    QLineEdit* TechAdvisorEmailEC;
    CodedComboBox* LocalRepsCB;
    QPushButton* EditLocalRepsBT;
    // Name, title, four address lines, post code, phone, fax, mobile, email.
    std::array<QLineEdit*, 11> LocalRep{};

    QWidget* BuildingRepAndProductDataPanel;
    QComboBox* BuildingRepAndProductData1EC; // sales representative
    QLineEdit* BuildingRepAndProductData2EC; // e-mail
    QComboBox* BuildingRepAndProductData3EC; // product
    QLineEdit* BuildingRepAndProductData6EC; // comments
    QLineEdit* BuildingRepAndProductData4EC; // measure
    QLineEdit* BuildingRepAndProductData5EC; // area (hidden)

    QCheckBox* EnterGrossAreasCB;
    QCheckBox* SoftLowECB;
    QCheckBox* IsNewBuildingCB;
    QCheckBox* CondensingBoilerExemptCB;
    QCheckBox* PreApril1st2005CB;
    QCheckBox* SAP981CB;
    QCheckBox* RelaxCountryCheckCB;

    QPushButton* InherateFromProjectBT;
    QPushButton* PassDownBT;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool canClose(int result) override;
    void closing(int result) override;

private:
    void buildProjectGroup();
    void buildClientGroup();
    void buildDetailsGroups();
    void buildContactsGroup();
    void buildOptions();
    void refillUserLists();
    void enableAddressEdits();
    void writeSetting(const QString& Key, const QString& Value) const;
    void grossAreasClicked();
    void writeJournal() const;

    UprnAddressLookUp m_addressLookUp;
};
