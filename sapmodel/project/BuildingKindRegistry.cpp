/*
 * Keeps one program-wide table from building kind to the functions that handle it. Registration
 * routines fill it and look-ups return a pointer into it, or null. A program reset empties it, so
 * the kinds must be registered again before buildings can be handled.
 */
#include "sapmodel/project/BuildingKindRegistry.h"

#include "core/ProgramState.h"
#include "sapmodel/project/ProjectRecordFields.h"
#include "sapmodel/project/TMultipleDwelling.h"

#include <map>

namespace {

std::map<BuildingTypes, BuildingKindHandlers>& Registry() {
    // Built on first use, so it does not depend on the order of static initialisation.
    static std::map<BuildingTypes, BuildingKindHandlers> registry;
    return registry;
}

const ProgramState::ResetRegistrar buildingKindReset([] { Registry().clear(); });

} // namespace

void RegisterBuildingKind(BuildingTypes Kind, BuildingKindHandlers Handlers) {
    Registry()[Kind] = std::move(Handlers);
}

const BuildingKindHandlers* BuildingKindHandlersOf(BuildingTypes Kind) {
    const auto found = Registry().find(Kind);
    // The pointer stays valid while other kinds are registered, but not after a reset.
    return found == Registry().end() ? nullptr : &found->second;
}

bool IsBuildingTypeOrdinal(int Ordinal) {
    // A range test, right only while the enumerators between these two have no gaps; it does not
    // tell whether handlers are registered.
    return Ordinal >= static_cast<int>(BuildingTypes::id_Dwelling) &&
           Ordinal <= static_cast<int>(BuildingTypes::id_SAP_V99_Dwelling);
}

void RegisterSapModelBuildingKinds() {
    RegisterBuildingKind(
        BuildingTypes::id_MultipleDwellingBuilding,
        {
            .create = [] { return std::make_unique<TMultipleDwelling>(); },
            .readSection =
                [](ProjectFileReader& File, TBuilding& Building) {
                    // The cast relies on the building coming from this entry's create.
                    ReadGroupRecord(File, static_cast<TMultipleDwelling&>(Building));
                },
            .writeSection =
                [](ProjectFileWriter& File, const TBuilding& Building) {
                    WriteGroupRecord(File, static_cast<const TMultipleDwelling&>(Building));
                },
            .summary = {},
            .importFile = {},
        });
}
