#pragma once

#include "sapmodel/project/ProjectInformation.h"

#include <QString>
#include <QStringList>
#include <array>

class TBuilding;
class TConstruction;
class TUvalueAndSAPProject;

// What the project information commands hand to the "Project Information & Options" dialog and
// read back from it, as values: which controls are shown or enabled for the command's case, and
// the field each control carries. The commands build a request from the model, the dialog (or a
// test's fake) answers with the values as the person left them, and the commands store the
// answer; no widget is involved in either step.

// Who asked for the building's information: the SAP items, the payback item or the rdSAP items.
enum class ProjectInfoSender { Sap, Payback, RdSap };

// Shown and enabled controls. The representative panel and the company-contacts group are
// hidden in every case (the dialog narrowed to its main group), so they have no flag.
struct ProjectInfoLayout {
    // The dialog's caption while it is shown; empty: its own.
    QString Caption;
    bool Uprn = false;            // UPRNST, UPRNEC, UPRNBT, ClearUPRNBT
    bool Region = false;          // UvalueCountryCB with its label "Region"
    bool SetAsDefault = false;    // "Set as default"
    bool BuildingType = false;    // the building-type group
    bool BuildingDetails = false; // the building-details group
    bool EnterGrossAreas = false; // EnterGrossAreasCB
    bool EnterGrossAreasEnabled = true;
    bool SoftLowE = false;      // SoftLowECB
    bool IsNewBuilding = false; // IsNewBuildingCB
    bool Inherit = false;       // "Inherit"
    bool CondensingBoilerExempt = false;
    bool PreApril1st2005 = false;
    bool Sap981 = false;            // SAP981CB
    bool RelaxCountryCheck = false; // RelaxCountryCheckCB
    bool RdSapBoxes = false;        // transaction type, building form and property type
    bool HouseType = true;          // HouseTypeCB
    // The region name is chosen in LocationInCountryCB (not for the payback item).
    bool ChoosesLocation = false;
    // The dialog's country list (the default list for the project and a construction).
    ProjectCountryList Countries = ProjectCountryList::Default;
    bool operator==(const ProjectInfoLayout&) const = default;
};

// The values of the controls. List choices are positions in their lists, -1 for none.
struct ProjectInfoValues {
    ProjectInfoTexts Texts; // client, project, date, reference, client phone, fax, e-mail
    // BuildingRepAndProductData1EC to 6EC.
    std::array<QString, 6> RepAndProduct;
    // Technical adviser: prefix, name, phone, fax, e-mail.
    std::array<QString, 5> Advisor;
    // Local representative: name, title, four address lines, post code, phone, fax, mobile,
    // e-mail, product, quantity (the dialog shows the first eleven).
    std::array<QString, 13> LocalRep;
    // The U-value region's number (UvalueCountryCB).
    int Region = 0;
    QString Uprn;
    QString Country;  // LocationCB: the country's display name
    QString Location; // LocationInCountryCB: the climate region's name
    int ProjectType = -1;
    QString RelatedParty; // AssessorCompanyRelatedPartDisclosureCB
    QString HouseType;
    QString PlotNumber;
    bool ElementAreasAreGross = false;
    bool SoftLowE = false;
    bool IsNewBuilding = false;
    int EpcLanguage = -1;
    bool Sap981 = false;
    bool CondensingBoilerExempt = false;
    bool PreApril1st2005 = false;
    int TransactionType = -1; // rsSAPTranasctionTypeCB
    int BuildingForm = -1;    // BuildingFormCB
    int PropertyType = -1;    // PropertyTypeCB
    bool operator==(const ProjectInfoValues&) const = default;
};

struct ProjectInfoRequest {
    ProjectInfoLayout Layout;
    ProjectInfoValues Values;
    // The entries of AssessorCompanyRelatedPartDisclosureCB (the building command only).
    QStringList RelatedParties;
};

// The transaction types of the rdSAP box: "marketed sale" to "not sale or rental".
QStringList RdSapTransactionTypes();

// "Project Address": the open project's fields.
ProjectInfoRequest MainProjectInfoRequest(const TUvalueAndSAPProject& Project);
void StoreMainProjectInfo(const ProjectInfoValues& Answer, TUvalueAndSAPProject& Project);

// A U-value construction's fields.
ProjectInfoRequest ConstructionInfoRequest(const TConstruction& Construction);
void StoreConstructionInfo(const ProjectInfoValues& Answer, TConstruction& Construction);

// A building's fields and the project-level representative fields, for the sender.
ProjectInfoRequest BuildingInfoRequest(TBuilding& Building, const TUvalueAndSAPProject& Project,
                                       ProjectInfoSender Sender);
// Stores the answer in the building and the project. True when the country changed to Jersey
// (the caller shows its note; a SAP 9.70 dwelling's primary heating group is then cleared here).
bool StoreBuildingInfo(const ProjectInfoValues& Answer, TBuilding& Building,
                       TUvalueAndSAPProject& Project, ProjectInfoSender Sender);

// The note shown when a building's country changes to Jersey.
QString JerseyNote();
