/*
 * Brings building-model files into the open project, either as new dwellings or into an existing
 * building. Both entry functions ask the services object for the file's dwelling groups, run the
 * dialogs, and then pass each group back to the services. The dialog's SAP version and
 * consolidation travel through program-wide values rather than arguments, so they are stored
 * before the first dwelling is added. Checks for gross areas come before anything is changed.
 */
#include "app/startup/QuorvHandOverImport.h"

#include "app/startup/QuorvImportDialogs.h"
#include "core/seams/UserInteraction.h"
#include "corewidgets/dialogs/ModalRunner.h"
#include "sap2005/NewDwellingSettings.h"
#include "sap2012/Sap2012Globals.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/imports/QuorvModelFiles.h"
#include "sapmodel/SapModelGlobals.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "sapmodel/tables/SapVersionSet.h"

#include <QFileInfo>
#include <algorithm>
#include <memory>

namespace {

// Has no fields, so one shared instance can serve the whole run.
class ProjectQuorvServices final : public QuorvImportServices {
public:
    QStringList DwellingGroups(const QString& FileName) override {
        QString name = FileName;
        return ListQuorvDwellingGroups(name);
    }
    QStringList BuildingDescriptions() override {
        QStringList descriptions;
        const BuildingList& buildings = *GlobalProject().Buildings;
        for (int i = 0; i < buildings.count(); ++i)
            descriptions << buildings.object(i)->BuildingDescription;
        return descriptions;
    }
    int AddDwelling(const QString& FileName, const QString& Group) override {
        return GlobalProject().xaddQuorv_MITFileToProject(FileName, Group);
    }
    bool Reimport(const QString& FileName, const QString& Description) override {
        TBuilding* building = FindBuildingByDescription(Description);
        if (building == nullptr)
            return true;
        // A building of another class gives null here, and the false result makes the caller show
        // its message.
        auto* dwelling = dynamic_cast<TSAP_V99_Dwelling*>(building);
        if (dwelling == nullptr)
            return false;
        // This path marks the project itself after a zero result; for new dwellings
        // ImportHandedOverFile marks it before adding.
        if (dwelling->loadQuorvMITorXMLFile(FileName, QString(), true) == 0)
            SetProjectChanged();
        return true;
    }
    void SetProjectChanged() override { GlobalProject().SetDirtyBit(true); }
    bool KeepsGrossAreas(const QString& Description) override {
        const TBuilding* building = FindBuildingByDescription(Description);
        return building && building->ElementAreasAreGross;
    }
};

// The options dialog's choices as the import's SAP version and consolidation.
void ApplyQuorvImportOptions(const TQuorvImportOptionsDlg& Options) {
    gSapModel.GlobalQuorvImportSAPVersion =
        Options.SAPVersionIndex() == 1 ? SAPVersions::SAP2012 : SAPVersions::SAP2009;
    const int consolidation = Options.ConsolidationIndex();
    // No selection (-1) or an index of 3 becomes 1, while 0, 1 and 2 pass unchanged.
    gSap2012.GlobalQuorvConsolidation =
        consolidation >= 0 && consolidation <= 2 ? consolidation : 1;
}

} // namespace

QuorvImportServices& DefaultQuorvImportServices() {
    static ProjectQuorvServices services;
    return services;
}

void ImportHandedOverFile(const QString& FileName, QuorvImportServices& Services,
                          TSelectBuildingToRefreshForm& Chooser, TQuorvImportOptionsDlg& Options,
                          const std::function<void()>& RebuildTree, bool CheckNetAreas) {
    const QStringList groups = Services.DwellingGroups(FileName);
    // Stays at this value when the chooser is skipped: three groups go straight to the
    // new-dwelling branch, one group asks first.
    int choice = QuorvImportNewDwelling;
    if (groups.size() < 2) {
        Chooser.SetBuildings(Services.BuildingDescriptions());
        choice = RunModal(Chooser);
    }
    if (choice == QuorvImportNewDwelling) {
        if (CheckNetAreas && NewElementAreasAreGrossSetting()) {
            ShowInformation(QuorvNeedsNetAreasText);
            return;
        }
        if (RunModal(Options) != QDialog::Accepted)
            return;
        ApplyQuorvImportOptions(Options);
        Services.SetProjectChanged();
        for (const QString& group : groups) {
            // RebuildTree may be an empty function, and calling an empty std::function throws,
            // hence the test after each dwelling.
            Services.AddDwelling(FileName, group);
            if (RebuildTree)
                RebuildTree();
        }
    } else if (choice == QuorvImportReimport) {
        if (CheckNetAreas && Services.KeepsGrossAreas(Chooser.SelectedDescription())) {
            ShowInformation(QuorvNeedsNetAreasText);
            return;
        }
        if (!Services.Reimport(FileName, Chooser.SelectedDescription()))
            ShowInformation(NotSap2009DwellingText);
    }
}

void ImportCommandLineQuorvExport(const QString& FileName, QuorvImportServices& Services,
                                  TQuorvImportOptionsDlg& Options,
                                  const std::function<void()>& RebuildTree) {
    if (!QFileInfo::exists(FileName)) {
        ShowInformation(QStringLiteral("File not found - %1").arg(FileName));
        return;
    }
    if (NewElementAreasAreGrossSetting()) {
        ShowInformation(QuorvNeedsNetAreasText);
        return;
    }
    const QStringList groups = Services.DwellingGroups(FileName);
    const std::unique_ptr<ProgressWindow> progress = OpenProgress(QStringLiteral("Quorv import"));
    // Positions count from zero, so four groups give the range 0 to 3; the lower bound keeps an
    // empty list from giving -1.
    progress->setRange(0, std::max(0, static_cast<int>(groups.size()) - 1));
    progress->setPosition(0);
    // Leaving here keeps the previous import options, and the unique_ptr releases the progress
    // window on every way out.
    if (RunModal(Options) != QDialog::Accepted)
        return;
    ApplyQuorvImportOptions(Options);
    for (int i = 0; i < groups.size(); ++i) {
        progress->setMessage(groups.at(i));
        progress->setPosition(i);
        progress->refresh();
        // A refused group is reported and the loop goes on to the next. The group and file names
        // are filled in by one arg call, so a "%3" inside a group name is not taken for a
        // placeholder.
        if (const int result = Services.AddDwelling(FileName, groups.at(i)); result != 0)
            ShowError(QStringLiteral("Error %1 importing \"%2\" from \"%3\"")
                          .arg(result)
                          .arg(groups.at(i), FileName));
    }
    // Runs once after the loop, even when some groups failed, unlike the rebuild after each
    // dwelling in ImportHandedOverFile.
    if (RebuildTree)
        RebuildTree();
}
