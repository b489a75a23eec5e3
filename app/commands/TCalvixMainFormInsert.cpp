// The Insert commands of the main window: the builders over InsertNewObject, the menu handlers
// and the short-fall quick start.
#include "app/TCalvixMainForm.h"
#include "app/commands/CommandServices.h"
#include "app/commands/ShortFallDwellingTypes.h"
#include "app/dialogs/TKelvaneSelectBuildingTemplate.h"
#include "app/mainwindow/ProjectTreeModel.h"
#include "corewidgets/dialogs/ModalRunner.h"
#include "sap2005/SimplifiedDwellingSetUp.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"

#include <QComboBox>

// Adds new objects to the open project and shows them in the project tree. A menu handler fixes
// the sender and calls a builder; the builder picks the kind of object, and both go through Insert
// to InsertNewObject. When no name comes back the builder stops and the tree is left alone;
// otherwise the tree is rebuilt and, for some kinds, the new entry is selected. The short-fall
// quick start runs on from the SAP V98 builder and needs that selection to be made first.
void TCalvixMainForm::ShowInsertedObject(const QString& Name, bool Select) {
    UpdateProjectManagerTreeView();
    if (!Select)
        return;
    // Read after the rebuild above, so that the texts hold the new name and their positions are
    // the rows of the current tree.
    const QStringList& texts = ProjectTreeItems->Texts();
    // The comparison is exact, letter case included, and the loop does not stop at a match: with
    // the texts "Project", "Flat", "Flat", SelectAbsolute is called for 1 and then 2. Without a
    // match nothing is selected here.
    for (int i = 0; i < texts.size(); ++i)
        if (texts.at(i) == Name)
            ProjectTreeSelected->SelectAbsolute(i);
}

namespace {

// The builders' common steps on the open project; the name of the new object, or none.
std::optional<QString> Insert(InsertKind Kind, InsertSender Sender, bool SupressDialogs) {
    // Every builder comes through here, so a change to how the open project is handed over is made
    // once.
    return InsertNewObject(GlobalProject(), Kind, Sender, SupressDialogs);
}

} // namespace

void TCalvixMainForm::PrivateInsertNewUvalueCalculation(InsertSender Sender, bool SupressDialogs) {
    // With false the tree is refreshed but the new construction is not selected.
    if (const auto name = Insert(InsertKind::UvalueConstruction, Sender, SupressDialogs))
        ShowInsertedObject(*name, false);
}

void TCalvixMainForm::PrivateInsertPsiValueCalculation(InsertSender Sender, bool SupressDialogs) {
    if (const auto name = Insert(InsertKind::PsiValue, Sender, SupressDialogs))
        ShowInsertedObject(*name, true);
}

void TCalvixMainForm::PrivateInsertNewSAP_V98_Dwelling(InsertSender Sender, bool SupressDialogs) {
    const auto name = Insert(InsertKind::SapV98Dwelling, Sender, SupressDialogs);
    if (!name)
        return;
    // Must come before StartShortFall, whose last steps work on the selected building and not on a
    // name handed to them.
    ShowInsertedObject(*name, true);
    // The other senders of this builder are done once the dwelling is selected.
    if (Sender == InsertSender::ShortFallSAP)
        StartShortFall(*name);
}

void TCalvixMainForm::PrivateInsertNewSAP_V99_Dwelling(InsertSender Sender, bool SupressDialogs) {
    // The selection matters beyond display: ImportLarkwayMenuClick inserts through this builder
    // and then fetches the dwelling with SelectedV99Dwelling.
    if (const auto name = Insert(InsertKind::SapV99Dwelling, Sender, SupressDialogs))
        ShowInsertedObject(*name, true);
}

void TCalvixMainForm::PrivateInsertNewrdSAPCalculation(InsertSender Sender, bool SupressDialogs) {
    if (const auto name = Insert(InsertKind::RdSapCalculation, Sender, SupressDialogs))
        ShowInsertedObject(*name, true);
}

void TCalvixMainForm::PrivateInsertNewSolarPaybackCalculation(InsertSender Sender,
                                                              bool SupressDialogs) {
    if (const auto name = Insert(InsertKind::SolarPayback, Sender, SupressDialogs))
        ShowInsertedObject(*name, true);
}

void TCalvixMainForm::PrivateInsertNewWaterCalculation(InsertSender Sender, bool SupressDialogs) {
    if (const auto name = Insert(InsertKind::WaterCalculation, Sender, SupressDialogs))
        ShowInsertedObject(*name, false);
}

void TCalvixMainForm::InsertNewSAP_V97_Dwelling(InsertSender Sender, bool SupressDialogs) {
    if (const auto name = Insert(InsertKind::SapV97Dwelling, Sender, SupressDialogs))
        ShowInsertedObject(*name, false);
}

void TCalvixMainForm::InsertMultipleDwellingV98(InsertSender Sender, bool SupressDialogs) {
    if (const auto name = Insert(InsertKind::MultipleDwellingV98, Sender, SupressDialogs))
        ShowInsertedObject(*name, false);
}

void TCalvixMainForm::InsertMultipleDwellingV99(InsertSender Sender, bool SupressDialogs) {
    if (const auto name = Insert(InsertKind::MultipleDwellingV99, Sender, SupressDialogs))
        ShowInsertedObject(*name, false);
}

void TCalvixMainForm::StartShortFall(const QString& Name) {
    // dynamic_cast gives null for a null pointer as well as for another type, so one test covers a
    // name that is not found and a building that is no SAP V98 dwelling.
    auto* dwelling = dynamic_cast<TSAP_V98_Dwelling*>(FindBuildingByDescription(Name));
    if (dwelling == nullptr)
        return;
    TKelvaneSelectBuildingTemplate types(ShortFallDwellingTypeCaptions(), this);
    // Cancelling here keeps the inserted dwelling, without the short-fall defaults.
    if (RunModal(types) != QDialog::Accepted)
        return;
    SetShortFallDefaults(*dwelling);
    // The position in the list is the value handed on, so the order of
    // ShortFallDwellingTypeCaptions has to agree with what SetShortFallDwellingType expects. It
    // follows the defaults so that they cannot overwrite the chosen type.
    SetShortFallDwellingType(*dwelling, types.BuildingTypeCB->currentIndex());
    // A wizard that is not completed leaves the defaults and the type in the dwelling but skips
    // ApplyShortFallInputs and the project information.
    if (!CommandServices().RunShortFallWizard(*dwelling))
        return;
    GlobalProject().SetDirtyBit(true);
    ApplyShortFallInputs(*dwelling);
    ProjectManagerTreeViewDblClick();
    // The quick calculator follows in a program that has one; this one goes on to the project
    // information.
    EditSAPProjectInfoClick(ProjectInfoSender::Sap);
}

void TCalvixMainForm::InsertNewUvalueCalculation() {
    PrivateInsertNewUvalueCalculation(InsertSender::UvalueCalculation, false);
}
void TCalvixMainForm::Psivaluecalculation1Click() {
    PrivateInsertPsiValueCalculation(InsertSender::PsiValueCalculation, false);
}
void TCalvixMainForm::DwellingSAPV9922009calculation1Click() {
    PrivateInsertNewSAP_V99_Dwelling(InsertSender::V992SingleDwelling, false);
}
void TCalvixMainForm::Buildingcontainingmultipledwellings1Click() {
    InsertMultipleDwellingV99(InsertSender::V992MultipleDwellings, false);
}
// Shares its builder with DwellingSAPV9922009calculation1Click; only the sender tells
// InsertNewObject which of the two was asked for.
void TCalvixMainForm::SingleDwellingSAP9_90Click() {
    PrivateInsertNewSAP_V99_Dwelling(InsertSender::V990SingleDwelling, false);
}
void TCalvixMainForm::Buildingcontainingmultipledwellings990Click() {
    InsertMultipleDwellingV98(InsertSender::V990MultipleDwellings, false);
}
void TCalvixMainForm::SingleDwellingSAP9_81Click() {
    PrivateInsertNewSAP_V98_Dwelling(InsertSender::V981SingleDwelling, false);
}
// The caller supplies the sender here, where the other handlers fix their own.
void TCalvixMainForm::Buildingcontainingmultipledwellings980Click(InsertSender Sender) {
    InsertMultipleDwellingV98(Sender, false);
}
void TCalvixMainForm::DwellingSAPV9802005calculation1Click() {
    PrivateInsertNewSAP_V98_Dwelling(InsertSender::V980SingleDwelling, false);
}
void TCalvixMainForm::ScotishSimplifiedapproachClick() {
    PrivateInsertNewSAP_V98_Dwelling(InsertSender::ScottishSimplified, false);
}
void TCalvixMainForm::InsertNewDwelling() {
    InsertNewSAP_V97_Dwelling(InsertSender::V970Dwelling, false);
}
void TCalvixMainForm::WaterEfficiencyCalculationClick() {
    PrivateInsertNewWaterCalculation(InsertSender::WaterCalculation, false);
}
void TCalvixMainForm::SolarPaybackcalculation1Click() {
    PrivateInsertNewSolarPaybackCalculation(InsertSender::SolarPayback, false);
}
// The one handler whose sender makes PrivateInsertNewSAP_V98_Dwelling go on to StartShortFall.
void TCalvixMainForm::StartQuickSapV98MenuItemClick() {
    PrivateInsertNewSAP_V98_Dwelling(InsertSender::ShortFallSAP, false);
}
