#pragma once

#include "sapmodel/SapEnumerations.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

class ProjectFileReader;
class ProjectFileWriter;
class TBuilding;

// The Code for Sustainable Homes results that the project summary XML lists of a SAP 2009/2012
// dwelling (its string values 14 and 15 and integer value 27).
struct SustainableHomesSummary {
    QString CSHReduction;
    QString CSHLevelString;
    int CSHLevel = 0;
};

// How the project file holds a kind of building. The project file is read and written here, but
// the sections of the dwelling kinds belong to the dwelling classes of the libraries above: each
// library registers its kinds (one registration routine per library, which the program and the
// tests call; no static initialisers).
struct BuildingKindHandlers {
    // A new building of the kind, as the reader fills it.
    std::function<std::unique_ptr<TBuilding>()> create;
    // Reads the lines that follow the kind line into the building, for the file's version; a
    // section that cannot be read whole leaves File failed.
    std::function<void(ProjectFileReader& File, TBuilding& Building)> readSection;
    // Writes those lines, in the current version.
    std::function<void(ProjectFileWriter& File, const TBuilding& Building)> writeSection;
    // The summary XML's results of the building; none for a kind that the summary does not list.
    std::function<std::optional<SustainableHomesSummary>(TBuilding& Building)> summary;
    // Reads a file of another format (an old single-dwelling SAP file, a building-model export)
    // into a new building of the kind, RoomGroup naming the rooms to take (may be empty).
    // Returns 0, or the reader's error code after its message; the building is then incomplete.
    // None for a kind that reads no such file.
    std::function<int(TBuilding& Building, const QString& FileToLoad, const QString& RoomGroup)>
        importFile;
};

// Registers (or replaces) the handlers of a kind. The program-wide reset empties the registry.
void RegisterBuildingKind(BuildingTypes Kind, BuildingKindHandlers Handlers);
// The handlers of a kind; none when it has none registered.
const BuildingKindHandlers* BuildingKindHandlersOf(BuildingTypes Kind);
// True when the ordinal names a kind of BuildingTypes.
bool IsBuildingTypeOrdinal(int Ordinal);

// Registers the kinds of this library: the multiple-dwelling group (its section is the group
// record of the file's multiple dwellings section).
void RegisterSapModelBuildingKinds();
