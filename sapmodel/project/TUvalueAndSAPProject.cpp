/*
 * Holds the program's one open project and controls how its buildings are freed. GlobalProject
 * makes the project on demand and ResetGlobalProject drops it, each then refreshing the crash
 * report's attachment. The two lookups go through GlobalProject, so they create a blank project
 * when none is open.
 */
#include "sapmodel/project/TUvalueAndSAPProject.h"

#include "core/ProgramState.h"
#include "core/support/CrashHandler.h"
#include "sapmodel/project/TMultipleDwelling.h"
#include "uvalue/model/TConstruction.h"

namespace {

// A function-local static is built at first use, so its readiness does not depend on the order in
// which source files are initialised.
std::unique_ptr<TUvalueAndSAPProject>& GlobalProjectInstance() {
    static std::unique_ptr<TUvalueAndSAPProject> instance;
    return instance;
}

const ProgramState::ResetRegistrar projectResetRegistrar([] { ResetGlobalProject(); });

} // namespace

TUvalueAndSAPProject::TUvalueAndSAPProject() {
    LayerClipboard.reset();
}

TUvalueAndSAPProject::TUvalueAndSAPProject(ForReading) {}

TUvalueAndSAPProject::~TUvalueAndSAPProject() {
    FreeBuildings();
    PsiValueCalculationsObjectsList.clear();
    WaterCalculationsObjectsList.clear();
}

void TUvalueAndSAPProject::ClearBuildings() {
    if (!Buildings)
        return;
    while (!Buildings->isEmpty())
        Buildings->removeAt(0);
    Buildings->clear();
}

void TUvalueAndSAPProject::FreeBuildings() {
    ClearBuildings();
    Buildings.reset();
}

void TUvalueAndSAPProject::FreeBuilding(TBuilding* Building) {
    if (!Buildings || !Building)
        return;
    // Groups hold plain pointers to their members, so these entries must go before the building is
    // freed below, or they would dangle.
    for (int i = 0; i < Buildings->count(); ++i)
        if (auto* group = dynamic_cast<TMultipleDwelling*>(Buildings->object(i)))
            group->RemoveMember(Building);
    const int index = Buildings->indexOfObject(Building);
    if (index >= 0)
        Buildings->removeAt(index);
}

// Only the flags are cleared; texts already loaded stay in their fields until they are loaded
// again.
void TUvalueAndSAPProject::SetProjectDefaults() {
    TUvalueProject::SetProjectDefaults();
    zEPCRecommendationsxmlLoaded = false;
    zLoadXMLRelatedPartyDisclosureXMLLoaded = false;
}

TUvalueAndSAPProject& GlobalProject() {
    auto& instance = GlobalProjectInstance();
    if (!instance) {
        instance = std::make_unique<TUvalueAndSAPProject>();
        CrashHandler::RefreshAttachment(); // a crash report now describes it
    }
    return *instance;
}

bool GlobalProjectExists() {
    return GlobalProjectInstance() != nullptr;
}

// References obtained earlier from GlobalProject are invalid after this.
void ResetGlobalProject() {
    GlobalProjectInstance().reset();
    CrashHandler::RefreshAttachment();
}

TBuilding* FindBuildingByDescription(const QString& Description) {
    const BuildingList* buildings = GlobalProject().Buildings.get();
    if (!buildings)
        return nullptr;
    TBuilding* found = nullptr;
    // Runs on after a match, so that the last one wins.
    for (int i = 0; i < buildings->count(); ++i)
        if (buildings->object(i)->BuildingDescription == Description)
            found = buildings->object(i);
    return found;
}

TListOfLayers* FindLayerListByName(const QString& Name) {
    return FindLayerList(GlobalProject().LayerLists, Name);
}
