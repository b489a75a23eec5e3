/*
 * Carries a ProjectInfoRequest into the controls of the project information dialog and reads the
 * controls back into a ProjectInfoValues. RunProjectInfoDialog prepares the dialog with the
 * program's lists and settings, calls LoadProjectInfoDialog, runs it modally and calls
 * ReadProjectInfoDialog on OK. The same request must go to both halves, because its layout decides
 * which optional boxes are filled and which are read, and its values stand in for whatever the
 * controls cannot answer. The project's own data is not written here; the caller stores the
 * answer.
 */
#include "app/commands/ProjectInfoDialog.h"

#include "app/settings/ShellGlobals.h"
#include "app/startup/StartupGlobals.h"
#include "core/CoreGlobals.h"
#include "corewidgets/dialogs/CodedLists.h"
#include "corewidgets/dialogs/ModalRunner.h"
#include "sapmodel/lookups/SapLookupGlobals.h"
#include "sapmodel/products/ProductDatabaseLists.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "sapui/projectinfo/TSAPProjectInfo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Shows or hides controls that belong together, such as a box and its label, so that one flag
// governs both.
void SetVisible(std::initializer_list<QWidget*> Controls, bool Visible) {
    for (QWidget* control : Controls)
        control->setVisible(Visible);
}

// Turns the layout flags into visible and enabled states. An empty caption leaves the dialog's own
// title in place.
void ApplyLayout(TSAPProjectInfo& D, const ProjectInfoLayout& L) {
    if (!L.Caption.isEmpty())
        D.setWindowTitle(L.Caption);
    SetVisible({D.UPRNEC, D.UPRNBT, D.ClearUPRNBT}, L.Uprn);
    // The label is looked up by its object name instead of through a member, so the result can be
    // null and is tested.
    if (QWidget* uprnLabel = D.findChild<QWidget*>(QStringLiteral("UPRNST")))
        uprnLabel->setVisible(L.Uprn);
    SetVisible({D.UvalueCountryCB, D.UvalueCountryST}, L.Region);
    D.SetAsDefaultRegionBT->setVisible(L.SetAsDefault);
    D.BuildingTypeGB->setVisible(L.BuildingType);
    D.BuildingDetailsGB->setVisible(L.BuildingDetails);
    D.EnterGrossAreasCB->setVisible(L.EnterGrossAreas);
    D.EnterGrossAreasCB->setEnabled(L.EnterGrossAreasEnabled);
    D.SoftLowECB->setVisible(L.SoftLowE);
    D.InherateFromProjectBT->setVisible(L.Inherit);
    // The representative panel and the company contacts are filled but never shown.
    D.BuildingRepAndProductDataPanel->hide();
    D.MarrickUvalueDetails->hide();
    D.CondensingBoilerExemptCB->setVisible(L.CondensingBoilerExempt);
    D.PreApril1st2005CB->setVisible(L.PreApril1st2005);
    D.SAP981CB->setVisible(L.Sap981);
    D.RelaxCountryCheckCB->setVisible(L.RelaxCountryCheck);
    SetVisible({D.rsSAPTranasctionTypeCB, D.rsSAPTranasctionTypeST, D.BuildingFormCB,
                D.BuildingFormST, D.PropertyTypeCB, D.PropertyTypeST},
               L.RdSapBoxes);
    D.HouseTypeCB->setVisible(L.HouseType);
    // Comes last so that the window is fitted to the controls that remain visible.
    D.adjustSize();
}

// Selects the entry with exactly this text. findText gives -1 when there is none, which clears the
// selection; ReadProjectInfoDialog relies on that to recognise an unlisted country.
void SelectText(QComboBox& Box, const QString& Text) {
    Box.setCurrentIndex(Box.findText(Text, Qt::MatchExactly));
}

} // namespace

// The order matters: lists are filled before an entry is selected in them, the country rules run
// once the country is set, and the layout is applied after them so that it has the last word on
// the controls it covers.
void LoadProjectInfoDialog(TSAPProjectInfo& D, const ProjectInfoRequest& Request) {
    const ProjectInfoValues& v = Request.Values;
    // Stays set during the whole fill and is cleared as the last step, so a return added in
    // between would leave the dialog in its loading state.
    D.FromTheBack = true;
    D.setCountryList(Request.Layout.Countries);
    D.AssessorCompanyRelatedPartDisclosureCB->clear();
    D.AssessorCompanyRelatedPartDisclosureCB->addItems(Request.RelatedParties);
    SelectText(*D.LocationCB, v.Country);
    if (Request.Layout.ChoosesLocation)
        SelectText(*D.LocationInCountryCB, v.Location);
    D.ProjectTypeCB->setCurrentIndex(v.ProjectType);
    D.AssessorCompanyRelatedPartDisclosureCB->selectItem(v.RelatedParty);
    D.setTexts(v.Texts);
    D.UPRNEC->setText(v.Uprn);
    D.LocationCBChange();
    // A house type that is not in the list goes into the edit field as free text. Reading uses
    // currentText, which returns it in either case.
    SelectText(*D.HouseTypeCB, v.HouseType);
    if (D.HouseTypeCB->currentIndex() < 0)
        D.HouseTypeCB->setEditText(v.HouseType);
    D.PlotNumEC->setText(v.PlotNumber);
    D.EnterGrossAreasCB->setChecked(v.ElementAreasAreGross);
    D.SoftLowECB->setChecked(v.SoftLowE);
    D.IsNewBuildingCB->setChecked(v.IsNewBuilding);
    D.EPCLanguageCB->setCurrentIndex(v.EpcLanguage);
    D.SAP981CB->setChecked(v.Sap981);
    D.CondensingBoilerExemptCB->setChecked(v.CondensingBoilerExempt);
    D.PreApril1st2005CB->setChecked(v.PreApril1st2005);
    // The region travels as its number written as text: region 3 selects code "3", and reading
    // converts the code back to 3.
    D.UvalueCountryCB->selectCode(QString::number(v.Region));

    D.BuildingRepAndProductData1EC->setEditText(v.RepAndProduct[0]);
    D.BuildingRepAndProductData2EC->setText(v.RepAndProduct[1]);
    D.BuildingRepAndProductData3EC->setEditText(v.RepAndProduct[2]);
    D.BuildingRepAndProductData4EC->setText(v.RepAndProduct[3]);
    D.BuildingRepAndProductData5EC->setText(v.RepAndProduct[4]);
    D.BuildingRepAndProductData6EC->setText(v.RepAndProduct[5]);
    // This order is a contract with ReadProjectInfoDialog and with the contact helpers of the
    // request: prefix, name, phone, fax, email.
    const std::array<QLineEdit*, 5> advisor = {D.TechAdvisorPrefixEC, D.TechAdvisorNameEC,
                                               D.TechAdvisorPhoneEC, D.TechAdvisorFaxEC,
                                               D.TechAdvisorEmailEC};
    for (std::size_t i = 0; i < advisor.size(); ++i)
        advisor[i]->setText(v.Advisor[i]);
    // Bounded by the dialog's own edit fields, not by the values, so values beyond the last field
    // are left out here and survive in the copy made when reading.
    for (std::size_t i = 0; i < D.LocalRep.size(); ++i)
        D.LocalRep[i]->setText(v.LocalRep[i]);

    // These boxes are filled only when they are shown, and read under the same condition. A
    // position of -1 leaves a box without a selection.
    if (Request.Layout.RdSapBoxes) {
        D.rsSAPTranasctionTypeCB->clear();
        D.rsSAPTranasctionTypeCB->addItems(RdSapTransactionTypes());
        D.rsSAPTranasctionTypeCB->setCurrentIndex(v.TransactionType);
        D.BuildingFormCB->setCurrentIndex(v.BuildingForm);
        D.PropertyTypeCB->setCurrentIndex(v.PropertyType);
    }
    ApplyLayout(D, Request.Layout);
    // The country rules decide this box; the layout asks for it only in Southern Ireland.
    D.IsNewBuildingCB->setVisible(Request.Layout.IsNewBuilding);
    D.FromTheBack = false;
}

// Starts from a copy of the request's values and overwrites what the controls can answer, so
// skipped fields return unchanged.
ProjectInfoValues ReadProjectInfoDialog(const TSAPProjectInfo& D,
                                        const ProjectInfoRequest& Request) {
    ProjectInfoValues v = Request.Values;
    v.Texts = D.texts();
    v.Uprn = D.UPRNEC->text();
    // No selection means that the stored country was not in the list and none was picked. The
    // request's country is kept then, where currentText would wipe it.
    if (D.LocationCB->currentIndex() >= 0)
        v.Country = D.LocationCB->currentText();
    if (Request.Layout.ChoosesLocation)
        v.Location = D.LocationInCountryCB->currentText();
    v.ProjectType = D.ProjectTypeCB->currentIndex();
    // The same rule as for the country: a stored text that is missing from the list survives when
    // nothing is chosen.
    if (D.AssessorCompanyRelatedPartDisclosureCB->currentIndex() >= 0)
        v.RelatedParty = D.AssessorCompanyRelatedPartDisclosureCB->currentText();
    v.HouseType = D.HouseTypeCB->currentText();
    v.PlotNumber = D.PlotNumEC->text();
    v.ElementAreasAreGross = D.EnterGrossAreasCB->isChecked();
    v.SoftLowE = D.SoftLowECB->isChecked();
    v.IsNewBuilding = D.IsNewBuildingCB->isChecked();
    v.EpcLanguage = D.EPCLanguageCB->currentIndex();
    v.Sap981 = D.SAP981CB->isChecked();
    v.CondensingBoilerExempt = D.CondensingBoilerExemptCB->isChecked();
    v.PreApril1st2005 = D.PreApril1st2005CB->isChecked();
    // -1 stands for no region chosen. The storing functions take it as a sign to keep the region
    // they have.
    v.Region =
        D.UvalueCountryCB->currentIndex() >= 0 ? D.UvalueCountryCB->currentCode().toInt() : -1;
    v.RepAndProduct = {
        D.BuildingRepAndProductData1EC->currentText(), D.BuildingRepAndProductData2EC->text(),
        D.BuildingRepAndProductData3EC->currentText(), D.BuildingRepAndProductData4EC->text(),
        D.BuildingRepAndProductData5EC->text(),        D.BuildingRepAndProductData6EC->text()};
    v.Advisor = {D.TechAdvisorPrefixEC->text(), D.TechAdvisorNameEC->text(),
                 D.TechAdvisorPhoneEC->text(), D.TechAdvisorFaxEC->text(),
                 D.TechAdvisorEmailEC->text()};
    for (std::size_t i = 0; i < D.LocalRep.size(); ++i)
        v.LocalRep[i] = D.LocalRep[i]->text();
    // Without these boxes the positions of the request pass through; reading the unfilled boxes
    // would replace them.
    if (Request.Layout.RdSapBoxes) {
        v.TransactionType = D.rsSAPTranasctionTypeCB->currentIndex();
        v.BuildingForm = D.BuildingFormCB->currentIndex();
        v.PropertyType = D.PropertyTypeCB->currentIndex();
    }
    return v;
}

// Answer is written only on OK; after Cancel it still holds what the caller put there.
bool RunProjectInfoDialog(const ProjectInfoRequest& Request, ProjectInfoValues& Answer) {
    TSAPProjectInfo dialog;
    dialog.JournalFile = JournalFileName(gShell.JRdirect, gCore.GlobalUserDataFolder);
    dialog.CommandLine = gSapLookups.GlobalCommandLine;
    // The lists are handed over by address and stay owned by the globals, so they must outlive the
    // dialog, which ends with this function.
    dialog.Advisors = &gStartup.GlobalAdvisorsList;
    dialog.Representatives = &gStartup.GlobalSalesRepsList;
    dialog.Clients = &gStartup.GlobalClientsList;
    dialog.ProjectReps = &gStartup.GlobalProjectRepsList;
    dialog.ProjectProducts = &gStartup.GlobalProjectProductsList;
    dialog.OpenProject = &GlobalProject();
    dialog.PostcodeRegions = &gProductDatabase.GlobalPostcodeRegionList;
    dialog.SettingsFileName = gCore.GlobalIniFileName;
    dialog.SuppressInheritRegionQuestion = gShell.SuppressInheritProjectRegionMessage;
    // Follows the assignments above because loading already runs dialog code, among it
    // LocationCBChange.
    LoadProjectInfoDialog(dialog, Request);
    if (RunModal(dialog) != QDialog::Accepted)
        return false;
    Answer = ReadProjectInfoDialog(dialog, Request);
    return true;
}
