/*
 * Turns the node selected in the project tree into a typed pointer, and reads a few facts such as
 * SAP version, country or database date from it. Selected takes the tree index and maps it through
 * ProjectObjectByTreeIndex to a variant; a finder narrows that to its own kind, and the building
 * finders pass their result through Reported, which may show an error box. Nothing is cached: each
 * call reads the selection and GlobalProject afresh. The pointers refer to the project's own
 * objects, so they must not be deleted or kept beyond them. Searches that try several kinds hold a
 * SuppressMessagesGuard, as a miss on the first kind is normal there.
 */
#include "sapmodel/project/ProjectFinders.h"

#include "core/CoreGlobals.h"
#include "core/seams/UserInteraction.h"
#include "sapmodel/SapModelGlobals.h"
#include "sapmodel/project/MultipleDwellingMember.h"
#include "sapmodel/project/ProjectTreeSelection.h"
#include "sapmodel/project/TMultipleDwelling.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "sapmodel/tables/SapVersionSet.h"

#include <optional>

namespace {

// Sub-dwelling kinds of a SAP 2005 dwelling, and the highest kind of a SAP 2009/2012 one.
constexpr int kFinderTargetKind = 1;
constexpr int kFinderRatingsKind = 2;
constexpr int kFinderLastSap2012Kind = 10;

// The object of the selected node, and whether a node is selected at all.
struct Selection {
    // Kept apart from the object because an index past the end also gives no object. Only that
    // case, not an empty selection, counts as an error.
    bool nodeSelected = false;
    ProjectObject object;
};

Selection Selected() {
    const std::optional<int> index = SelectedTreeIndex();
    if (!index)
        return {};
    return {true, ProjectObjectByTreeIndex(*index)};
}

// Gives null for every other alternative of the variant, monostate included, so callers can pass
// any selection without testing it first.
TBuilding* BuildingOf(const ProjectObject& Object) {
    auto* const* building = std::get_if<TBuilding*>(&Object);
    return building ? *building : nullptr;
}

// Shows the finder's error when it found nothing while a node is selected.
template <class T> T* Reported(T* Found, const Selection& From, const char* Message) {
    // With the project node selected, for example, SelectedDwelling finds no building while
    // nodeSelected is true, so the box appears. Found is returned unchanged either way.
    if (!Found && From.nodeSelected && !gCore.GlobalSuppressMessages)
        ShowError(QString::fromLatin1(Message));
    return Found;
}

bool IsBuildingOfTheProject(TBuilding& Building) {
    return Building.asSap970Dwelling() || Building.asSap2005Dwelling() ||
           dynamic_cast<TMultipleDwelling*>(&Building);
}

TBuilding* FindV98(TBuilding* Building, int Kind) {
    // A SAP 2009/2012 dwelling also answers asSap2005Dwelling, so it has to be ruled out
    // explicitly, or it would be taken for a SAP 2005 one.
    if (!Building || !Building->asSap2005Dwelling() || Building->asSap2012Dwelling())
        return nullptr;
    if (Kind != kFinderTargetKind && Kind != kFinderRatingsKind)
        return Building;
    TBuilding* sub = Building->subDwellingOfKind(Kind);
    // The sub-dwelling may be absent or of another class; both give null rather than falling back
    // to the main dwelling.
    return sub && sub->asSap2005Dwelling() ? sub : nullptr;
}

// Kind 0, and any kind past the last, is the dwelling itself.
TBuilding* FindV99(TBuilding* Building, int Kind) {
    // A negative kind gives none here, whereas FindV98 answers it with the dwelling itself.
    if (!Building || !Building->asSap2012Dwelling() || Kind < 0)
        return nullptr;
    if (Kind == 0 || Kind > kFinderLastSap2012Kind)
        return Building;
    TBuilding* sub = Building->subDwellingOfKind(Kind);
    return sub && sub->asSap2012Dwelling() ? sub : nullptr;
}

} // namespace

// Walks the lists in tree order, taking each list's length off the index until it falls inside
// one. With 2 buildings and 3 constructions, index 4 gives n = 3, then 1 after the buildings: the
// second construction. Index 6 ends at 0 in the water calculations, the first of them. The order
// of the blocks must match the order of the tree's nodes.
ProjectObject ProjectObjectByTreeIndex(TUvalueAndSAPProject& Project, int Index) {
    if (Index == 0)
        return &Project;
    if (Index < 0)
        return {};
    int n = Index - 1;
    const int buildings = Project.Buildings ? Project.Buildings->count() : 0;
    if (n < buildings)
        return Project.Buildings->object(n);
    n -= buildings;
    if (n < Project.UvalueObjectsList.count())
        return Project.UvalueObjectsList.object(n);
    n -= Project.UvalueObjectsList.count();
    if (n < Project.WaterCalculationsObjectsList.count())
        return Project.WaterCalculationsObjectsList.object(n);
    n -= Project.WaterCalculationsObjectsList.count();
    if (n < Project.PsiValueCalculationsObjectsList.count())
        return Project.PsiValueCalculationsObjectsList.object(n);
    return {};
}

ProjectObject ProjectObjectByTreeIndex(int Index) {
    return ProjectObjectByTreeIndex(GlobalProject(), Index);
}

TBuilding* SelectedBuilding() {
    const Selection selection = Selected();
    TBuilding* building = BuildingOf(selection.object);
    // A building of any other class is treated as not found, so it leads to the error box as well.
    if (building && !IsBuildingOfTheProject(*building))
        building = nullptr;
    return Reported(building, selection, "Error finding building.");
}

TDwelling* SelectedDwelling() {
    const Selection selection = Selected();
    TBuilding* building = BuildingOf(selection.object);
    return Reported(building ? building->asSap970Dwelling() : nullptr, selection,
                    "Error finding dwelling.");
}

TBuilding* SelectedV98DwellingBuilding(int CalculationKind) {
    const Selection selection = Selected();
    return Reported(FindV98(BuildingOf(selection.object), CalculationKind), selection,
                    "Error finding SAP Version 9.8 dwelling.");
}

TBuilding* SelectedV99DwellingBuilding(int CalculationKind) {
    const Selection selection = Selected();
    return Reported(FindV99(BuildingOf(selection.object), CalculationKind), selection,
                    "Error finding SAP Version 9.9 dwelling.");
}

TBuilding* SelectedSAPDwellingBuilding(int CalculationKind) {
    // Without the guard, every SAP 2009/2012 dwelling would first raise the 9.8 error box before
    // the second search found it.
    const SuppressMessagesGuard quiet;
    TBuilding* found = SelectedV98DwellingBuilding(CalculationKind);
    return found ? found : SelectedV99DwellingBuilding(CalculationKind);
}

TSAP_V98_Dwelling* SelectedV98Dwelling(int CalculationKind) {
    TBuilding* found = SelectedV98DwellingBuilding(CalculationKind);
    return found ? found->asSap2005Dwelling() : nullptr;
}

TSAP_V99_Dwelling* SelectedV99Dwelling(int CalculationKind) {
    TBuilding* found = SelectedV99DwellingBuilding(CalculationKind);
    return found ? found->asSap2012Dwelling() : nullptr;
}

TSAP_V98_Dwelling* SelectedSAPDwelling(int CalculationKind) {
    TBuilding* found = SelectedSAPDwellingBuilding(CalculationKind);
    // The SAP 2005 view serves both results, since a SAP 2009/2012 dwelling answers it too.
    return found ? found->asSap2005Dwelling() : nullptr;
}

TMultipleDwelling* SelectedMultipleDwelling() {
    const Selection selection = Selected();
    // dynamic_cast of a null pointer is null, so a selected node that is not a building needs no
    // separate test.
    return Reported(dynamic_cast<TMultipleDwelling*>(BuildingOf(selection.object)), selection,
                    "Error finding multiple dwelling.");
}

TWaterCalculation* SelectedWaterCalculation() {
    const Selection selection = Selected();
    auto* const* water = std::get_if<TWaterCalculation*>(&selection.object);
    return water ? *water : nullptr;
}

TPsivalueCalculation* SelectedPsivalueCalculation() {
    const Selection selection = Selected();
    auto* const* psi = std::get_if<TPsivalueCalculation*>(&selection.object);
    return psi ? *psi : nullptr;
}

int SelectedSAPDwellingVersion() {
    TBuilding* dwelling = SelectedSAPDwellingBuilding(0);
    // A dwelling that offers no MultipleDwellingMember gives -1 too, the same as no dwelling at
    // all.
    MultipleDwellingMember* results = dwelling ? dwelling->asMultipleDwellingMember() : nullptr;
    return results ? results->getSAPVersion() : -1;
}

int CurrentSAPVersion() {
    // The guard covers both searches: the first would otherwise show its box for each dwelling
    // that is not a SAP 9.70 one.
    const SuppressMessagesGuard quiet;
    if (SelectedDwelling())
        return SAPVersions::SAP970;
    return SelectedSAPDwellingVersion();
}

Orientations SelectedDwellingFrontOrientation() {
    const TBuilding* dwelling = SelectedSAPDwellingBuilding(0);
    return dwelling ? dwelling->BuildingFaces : Orientations::id_UndefinedOrientation;
}

Countries SelectedBuildingCountry() {
    const TBuilding* building = SelectedBuilding();
    return building ? building->Country : Countries::id_UndefinedCountry;
}

QDate ProductDatabaseDate() {
    // Without a dwelling the version is -1, which selects the earlier database's date.
    return IsSap2012(SelectedSAPDwellingVersion()) ? gSapModel.PCDBDate2012
                                                   : gSapModel.PCDBDate2009;
}

QString ProductDatabaseDateStr() {
    // "MM" must stay in capitals: Qt reads it as the month, which lower-case "mm" is not.
    return ProductDatabaseDate().toString(QStringLiteral("dd/MM/yyyy"));
}
