// The main window's imports: buildings and constructions of another project, SAP XML files, the
// Larkway tool's dwelling file and Quorv building models.
#include "app/TCalvixMainForm.h"
#include "app/commands/CommandMessages.h"
#include "app/commands/CommandServices.h"
#include "app/dialogs/TSelectObjectFormFileForm.h"
#include "app/mainwindow/ProjectTreeModel.h"
#include "app/settings/SettingsFileChoice.h"
#include "app/settings/ShellGlobals.h"
#include "app/startup/ProgramDialogs.h"
#include "app/startup/QuorvHandOverImport.h"
#include "app/startup/QuorvImportDialogs.h"
#include "app/startup/StartupGlobals.h"
#include "core/CoreGlobals.h"
#include "core/seams/UserInteraction.h"
#include "corewidgets/dialogs/ModalRunner.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sap2005/sap970/TDwelling.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/project/ProjectFinders.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "sapmodel/tables/SapVersionSet.h"
#include "uvalue/model/TConstruction.h"

#include <QFileInfo>

namespace {

// The name grown by " copy 1" while the list already holds it (letter case ignored, as the list
// compares), so the list takes it.
template <class T> QString FreeImportName(const StringList<T>& List, QString Name) {
    // The number in the suffix stays 1, so a repeated clash grows the name: with "Flat" and "Flat
    // copy 1" both taken, "Flat" becomes "Flat copy 1 copy 1". Each pass makes the name longer, so
    // the loop ends.
    while (List.contains(Name))
        Name = QStringLiteral("%1 copy %2").arg(Name).arg(1);
    return Name;
}

// A dwelling of the open project's kinds filled from the source; none for other buildings
// (multiple-dwelling and non-dwelling buildings). Most derived first: a SAP 2009/2012 dwelling
// is also a SAP 2005 one.
std::unique_ptr<TBuilding> CloneDwelling(TBuilding& Source) {
    if (const TDwelling* sap970 = Source.asSap970Dwelling()) {
        auto dwelling = std::make_unique<TDwelling>();
        dwelling->Clone(*sap970);
        return dwelling;
    }
    if (const TSAP_V99_Dwelling* v99 = Source.asSap2012Dwelling()) {
        auto dwelling = std::make_unique<TSAP_V99_Dwelling>(V98SAPTypes::ActualDER_V98SAPTypes);
        dwelling->Clone(*v99, true);
        return dwelling;
    }
    if (const TSAP_V98_Dwelling* v98 = Source.asSap2005Dwelling()) {
        auto dwelling = std::make_unique<TSAP_V98_Dwelling>(V98SAPTypes::ActualDER_V98SAPTypes);
        dwelling->Clone(*v98, true);
        return dwelling;
    }
    // ImportFromAnotherProject passes over a selected building on null and goes on with the next
    // one, without a message.
    return nullptr;
}

} // namespace

// Buildings picks the list read in the source and the list added to in the open project. Each
// early return comes before the first add, so a cancelled or failed import leaves the open project
// as it was.
void TCalvixMainForm::ImportFromAnotherProject(bool Buildings) {
    const QString start =
        gShell.StartupFolder.isEmpty() ? ChooserFolder() : PathFromSetting(gShell.StartupFolder);
    const QStringList files =
        CommandServices().ChooseFiles({FileChoiceMode::Open, QStringLiteral("Import"),
                                       ProjectFileFilter, start, QStringLiteral("*.CXP")},
                                      false);
    if (files.isEmpty())
        return;
    // Read beside the open project; the layer clipboard stays as it is.
    TUvalueAndSAPProject source{TUvalueAndSAPProject::ForReading{}};
    // Any result but 0 is a failed load and ends the import.
    if (source.loadProjectFile(files.first(), true, QString(), true) != 0)
        return;
    // The keys are offered in list order, so the indices that come back in Selected fit
    // object(index) of the same source list.
    ObjectChoice choice;
    if (Buildings)
        choice.Objects = source.Buildings->keys();
    else
        choice.Objects = source.UvalueObjectsList.keys();
    auto& chooser = ProgramDialog<TSelectObjectFormFileForm>();
    // The chooser is shared by the whole program, so this setting is taken back below before the
    // result is tested; otherwise a cancelled building import would leave it on for the next user
    // of the dialog.
    chooser.setMultipleSelection(Buildings);
    chooser.loadFrom(choice);
    const int result = RunModal(chooser);
    chooser.saveTo(choice);
    chooser.setMultipleSelection(false);
    if (result != QDialog::Accepted)
        return;
    TUvalueAndSAPProject& project = GlobalProject();
    for (int index : std::as_const(choice.Selected)) {
        if (Buildings) {
            TBuilding& from = *source.Buildings->object(index);
            // The source project is a local and goes at the end of this method, so the open
            // project gets a copy of its own.
            std::unique_ptr<TBuilding> dwelling = CloneDwelling(from);
            if (!dwelling)
                continue;
            // The free name is set after the cloning, so that the description and the list key are
            // the same. The search sees the objects added in earlier passes too.
            dwelling->BuildingDescription =
                FreeImportName(*project.Buildings, from.BuildingDescription);
            // The name is held apart because the next call moves the dwelling away, and C++ does
            // not fix the order in which arguments are evaluated.
            const QString name = dwelling->BuildingDescription;
            project.Buildings->add(name, std::move(dwelling));
        } else {
            const TConstruction& from = *source.UvalueObjectsList.object(index);
            const QString name = FreeImportName(project.UvalueObjectsList, from.ConstructionName);
            auto construction = std::make_unique<TConstruction>(name, QString());
            construction->Clone(from);
            // Set again after Clone, so the name matches the list key whatever Clone brings over
            // from the source.
            construction->ConstructionName = name;
            project.UvalueObjectsList.add(name, std::move(construction));
        }
    }
    project.SetDirtyBit(true);
    UpdateProjectManagerTreeView();
}

void TCalvixMainForm::ImportSAPfromanotherCalvixproject1Click() {
    ImportFromAnotherProject(true);
}

void TCalvixMainForm::ImportUvaluefromanotherCalvixproject1Click() {
    ImportFromAnotherProject(false);
}

void TCalvixMainForm::ImportXML1Click() {
    const QStringList files = CommandServices().ChooseFiles(
        {FileChoiceMode::Open, QStringLiteral("Import XML"),
         QStringLiteral("XML files (*.XML *.xml)"), ChooserFolder(), QStringLiteral("*.XML")},
        true);
    if (files.isEmpty())
        return;
    TUvalueAndSAPProject& project = GlobalProject();
    for (const QString& file : files) {
        // The building is named after the file with its extension: "Plot7.xml" read a second time
        // becomes "Plot7.xml copy 1".
        const QString name = FreeImportName(*project.Buildings, QFileInfo(file).fileName());
        auto made = std::make_unique<TSAP_V99_Dwelling>(V98SAPTypes::ActualDER_V98SAPTypes);
        // This reference is taken while made still owns the dwelling; it stays usable after the
        // move below, since only the ownership passes to the list.
        TSAP_V99_Dwelling& dwelling = *made;
        dwelling.SetSAPVersion(SAPVersions::SAP2012);
        dwelling.SetAB(BoolValue::RdSapCalculation, false);
        dwelling.XMLSAPDataTypeInt = 5;
        dwelling.BuildingDescription = name;
        // Added before the file is read, so that the tree can show and select the dwelling. It
        // stays in the project when the import returns a message.
        project.Buildings->add(name, std::move(made));
        // The dwellings read are the project's change: an exit asks before they are lost.
        project.SetDirtyBit(true);
        ShowInsertedObject(name, true);
        // A non-empty message is shown and the work goes on with this dwelling and then the next
        // file.
        const QString message = CommandServices().ImportSapXml(file, dwelling);
        if (!message.isEmpty())
            ShowInformation(message);
        if (dwelling.getAI(IntValue::XMLReportType) != 3) {
            dwelling.Inflate_rdSAP();
            // Set off a second time so that the dwelling ends with it off whatever Inflate_rdSAP
            // does to it.
            dwelling.SetAB(BoolValue::RdSapCalculation, false);
        }
    }
    ShowInformation(QStringLiteral("XML import finished"));
}

void TCalvixMainForm::ImportLarkwayMenuClick() {
    // The insert command returns nothing, so its success is read from the count: 3 before and
    // still 3 after means no dwelling was added, 4 means one was.
    const int before = GlobalProject().Buildings->count();
    DwellingSAPV9922009calculation1Click();
    if (GlobalProject().Buildings->count() == before)
        return; // nothing inserted: the limit, or the name question cancelled
    TSAP_V99_Dwelling* dwelling = nullptr;
    {
        const SuppressMessagesGuard quiet;
        // Finds the new dwelling through the selection, which the insert command has just moved to
        // it. The guard ends with this block, so the error message further down is still shown.
        dwelling = SelectedV99Dwelling(0);
    }
    if (dwelling == nullptr)
        return;
    // The open chooser's usual first folder.
    const QStringList files = CommandServices().ChooseFiles(
        {FileChoiceMode::Open, QStringLiteral("Import Larkway"),
         QStringLiteral("Larkway files (*.txt *.TXT)"), ChooserFolder(), QStringLiteral("*.txt")},
        false);
    // Cancelling the file choice keeps the dwelling inserted above.
    if (files.isEmpty())
        return;
    // 0 is success. Any other value is shown as the error number, and the dwelling is then left
    // without the recalculation.
    const int result = CommandServices().ImportLarkway(files.first(), *dwelling);
    if (result != 0) {
        ShowError(QStringLiteral("The Larkway file %1 could not be read (error %2).")
                      .arg(QFileInfo(files.first()).fileName())
                      .arg(result));
        return;
    }
    // Set before RecalcV99, so the recalculation runs with it in place.
    dwelling->SAP_981 = true;
    dwelling->RecalcV99(false, false, false, false, false, false, 0);
}

void TCalvixMainForm::ImportQuorvFileClick() {
    const QStringList files = CommandServices().ChooseFiles(
        {FileChoiceMode::Open, QStringLiteral("Import Quorv file"),
         QStringLiteral("Quorv models (*.MIT *.mit *.kivo);;All files (*)"), ChooserFolder(),
         QStringLiteral("*.MIT")},
        false);
    if (files.isEmpty())
        return;
    // The folder without the file name, so "C:/Jobs/House.mit" gives "C:/Jobs". Both globals take
    // it before the import starts, so it is remembered whatever the import does.
    const QString folder = QFileInfo(files.first()).absolutePath();
    gShell.LastStartupFolder = folder;
    gStartup.StartFolder = folder;
    ImportQuorvModel(files.first(), true);
}
