// The main window's project information commands: the project's, a construction's and a
// building's information through the "Project Information & Options" dialog, and the assessor's
// accreditation details.
#include "app/TCalvixMainForm.h"
#include "app/commands/CommandServices.h"
#include "app/commands/ProjectInfoRequest.h"
#include "core/CoreGlobals.h"
#include "epc/lodgement/ExternalDefinitions.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/project/ProjectFinders.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"

// Moves project information between the model and one shared dialog, for the project, a
// construction or a building. Each edit builds a request from its object, runs the dialog and
// stores the answer only when the dialog reports success. Construction and building edits work on
// the current selection, do nothing without one, and refresh the matching panel at the end. The
// payback and RdSAP commands differ from the plain building edit only in the sender they pass.
void TCalvixMainForm::EditMainProjectInfoClick() {
    TUvalueAndSAPProject& project = GlobalProject();
    const ProjectInfoRequest request = MainProjectInfoRequest(project);
    ProjectInfoValues answer;
    if (CommandServices().RunProjectInformation(request, answer))
        StoreMainProjectInfo(answer, project);
    project.SetDirtyBit(true);
}

void TCalvixMainForm::EditUvalueProjectInfo() {
    TConstruction* construction = SelectedConstruction();
    if (!construction)
        return;
    const ProjectInfoRequest request = ConstructionInfoRequest(*construction);
    ProjectInfoValues answer;
    if (CommandServices().RunProjectInformation(request, answer))
        StoreConstructionInfo(answer, *construction);
    GlobalProject().SetDirtyBit(true);
    UpdateUvalueDisplay(PanelSender::Other);
}

void TCalvixMainForm::EditSAPProjectInfoClick(ProjectInfoSender Sender) {
    TBuilding* building = SelectedBuilding();
    if (!building)
        return;
    TUvalueAndSAPProject& project = GlobalProject();
    // Loaded before the request is built, so that the request can draw on it; a payback request
    // goes without.
    if (Sender != ProjectInfoSender::Payback)
        LoadXMLRelatedPartyDisclosure();
    const ProjectInfoRequest request = BuildingInfoRequest(*building, project, Sender);
    ProjectInfoValues answer;
    // StoreBuildingInfo runs only after an accepted dialog, and the note is shown only when it
    // returns true.
    if (CommandServices().RunProjectInformation(request, answer) &&
        StoreBuildingInfo(answer, *building, project, Sender))
        ShowInformation(JerseyNote());
    project.SetDirtyBit(true);

    // The refresh recalculates the dwelling, with an outer suppression kept.
    const SuppressMessagesGuard quiet;
    // The order counts: a SAP 2012 dwelling is also a SAP 2005 one, so testing for 2005 first
    // would refresh the wrong panel. A building of none of these kinds gets no refresh.
    if (building->asSap970Dwelling())
        UpdateSAPDisplay(PanelSender::Other);
    else if (TSAP_V99_Dwelling* v99 = building->asSap2012Dwelling())
        // A payback calculation's mode shows the payback panel, which is refreshed instead.
        v99->getAB(BoolValue::PaybackCalculation) ? UpdateSolarPaybackDisplay(PanelSender::Other)
                                                  : UpdateSAP_V99_Display(PanelSender::Other);
    else if (building->asSap2005Dwelling())
        UpdateSAP_V98_Display(PanelSender::Other);
}

void TCalvixMainForm::SolarPaybackProjectinformationClick() {
    EditSAPProjectInfoClick(ProjectInfoSender::Payback);
}

void TCalvixMainForm::EditrdSAPProjectInformationMenuClick() {
    EditSAPProjectInfoClick(ProjectInfoSender::RdSap);
}

void TCalvixMainForm::EnergyAssessoraccreditationdetails1Click() {
    LoadXMLRelatedPartyDisclosure();
    CommandServices().RunAccreditationDetails();
}
