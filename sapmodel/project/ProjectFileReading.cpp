// Reading a project file into the project container (loadProjectFile) and taking over what was
// read (TakeOver).

#include "sapmodel/project/TUvalueAndSAPProject.h"

#include "core/seams/UserInteraction.h"
#include "core/support/CrashHandler.h"
#include "sapmodel/project/BuildingKindRegistry.h"
#include "sapmodel/project/ProjectRecordFields.h"
#include "sapmodel/project/TMultipleDwelling.h"
#include "uvalue/FreeNameSearch.h"
#include "uvalue/model/TConstruction.h"
#include "uvalue/projectfile/ProjectFileReader.h"

#include <QHash>
#include <utility>
#include <vector>

namespace {

// The signature line is compared on its first 12 characters.
constexpr int kSignatureLength = 12;
// Files of an earlier version have no kind line before each building: all are SAP 9.70
// dwellings.
constexpr int kKindLinesFrom = 5;
constexpr int kGroupsFrom = 18;
constexpr int kLayerListsFrom = 20;
constexpr int kWaterFrom = 26;
constexpr int kPsiFrom = 35;

const QString kNotAProjectFile = QStringLiteral(
    "This file is not an Calvix Project file or was produced by an incompatible version.");

// The version of line 1: its characters 3 and 4 as a decimal number; none when they are not one
// or name a version newer than this program reads.
std::optional<int> VersionOfFirstLine(const QString& Line) {
    int version = -1;
    if (!ParseProjectInteger(QStringView(Line).mid(2, 2), version) || version < 0 ||
        version > CurrentProjectFileVersion)
        return std::nullopt;
    return version;
}

// The names that the buildings of one file were given: each name as read (the first of the
// names equal without regard to case, for look-ups in any case) to the name it was given.
class BuildingNameMap {
public:
    void add(const QString& AsRead, const QString& Given) {
        m_exact.insert(AsRead, Given);
        if (!m_firstFolded.contains(AsRead.toCaseFolded()))
            m_firstFolded.insert(AsRead.toCaseFolded(), Given);
    }
    // The name given to the building read as Name (exactly, else without regard to case); none
    // when no building of this file was read under it.
    std::optional<QString> given(const QString& Name) const {
        if (const auto exact = m_exact.constFind(Name); exact != m_exact.constEnd())
            return *exact;
        if (const auto folded = m_firstFolded.constFind(Name.toCaseFolded());
            folded != m_firstFolded.constEnd())
            return *folded;
        return std::nullopt;
    }

private:
    QHash<QString, QString> m_exact;
    QHash<QString, QString> m_firstFolded;
};

// One read of a file into a fresh project.
class ProjectFileRead {
public:
    ProjectFileRead(ProjectFileReader& File, TUvalueAndSAPProject& Read,
                    const TUvalueAndSAPProject* Open, ProgressWindow* Progress)
        : file(File), read(Read), open(Open), progress(Progress) {}

    void Buildings();
    void Groups();
    void LayerLists();
    void WaterCalculations();
    void PsiCalculations();

private:
    // The kind line of a building; the kind, or none (File failed) when it names no kind.
    std::optional<BuildingTypes> ReadKind();
    const BuildingKindHandlers* HandlersOf(BuildingTypes Kind);
    // Name, or the first free "Merged in - %d %s" name, against the names Taken gives for the
    // project read and (merging) the open project.
    template <class List>
    QString FreeName(FreeNameSearch& Search, const QString& Name,
                     const List& (*Of)(const TUvalueAndSAPProject&));
    void Step(const QString& Message, int Position);
    // The water or psi calculations (from FromVersion): the marker line, a count, the records,
    // each under a free name; the progress window shows each one's Shown text.
    template <class T>
    void Calculations(int FromVersion, std::unique_ptr<T> (*ReadRecord)(ProjectFileReader&),
                      QString T::*Name, const QString T::*Shown,
                      const StringList<T>& (*Of)(const TUvalueAndSAPProject&), StringList<T>& Into);

    ProjectFileReader& file;
    TUvalueAndSAPProject& read;
    const TUvalueAndSAPProject* open; // when merging
    ProgressWindow* progress;
    BuildingNameMap names;
    FreeNameSearch buildingNames = FreeNameSearch::MergedIn();
};

template <class List>
QString ProjectFileRead::FreeName(FreeNameSearch& Search, const QString& Name,
                                  const List& (*Of)(const TUvalueAndSAPProject&)) {
    return Search.freeName(Name, [&](const QString& n) {
        return Of(read).contains(n) || (open && Of(*open).contains(n));
    });
}

const BuildingList& BuildingsOf(const TUvalueAndSAPProject& Project) {
    static const BuildingList none;
    return Project.Buildings ? *Project.Buildings : none;
}
const StringList<TListOfLayers>& LayerListsOf(const TUvalueAndSAPProject& Project) {
    return Project.LayerLists;
}
const StringList<TWaterCalculation>& WaterOf(const TUvalueAndSAPProject& Project) {
    return Project.WaterCalculationsObjectsList;
}
const StringList<TPsivalueCalculation>& PsiOf(const TUvalueAndSAPProject& Project) {
    return Project.PsiValueCalculationsObjectsList;
}

void ProjectFileRead::Step(const QString& Message, int Position) {
    if (!progress)
        return;
    progress->setMessage(Message);
    progress->setPosition(Position);
    progress->refresh();
}

std::optional<BuildingTypes> ProjectFileRead::ReadKind() {
    const int ordinal = file.readInteger();
    if (file.failed())
        return std::nullopt;
    if (!IsBuildingTypeOrdinal(ordinal)) {
        file.failAtLine(ProjectFileErrors::UnknownBuildingKind,
                        QStringLiteral("%1 is not a kind of building.").arg(ordinal));
        return std::nullopt;
    }
    return static_cast<BuildingTypes>(ordinal);
}

const BuildingKindHandlers* ProjectFileRead::HandlersOf(BuildingTypes Kind) {
    const BuildingKindHandlers* handlers = BuildingKindHandlersOf(Kind);
    if (!handlers || !handlers->create || !handlers->readSection) {
        file.failAtLine(ProjectFileErrors::UnknownBuildingKind,
                        QStringLiteral("buildings of kind %1 cannot be read by this program.")
                            .arg(static_cast<int>(Kind)));
        return nullptr;
    }
    return handlers;
}

void ProjectFileRead::Buildings() {
    const int count = file.readCount();
    if (progress)
        progress->setRange(0, count);
    int position = 0;
    for (int i = 0; i < count && !file.failed(); ++i) {
        const std::optional<BuildingTypes> kind =
            file.from(kKindLinesFrom) ? ReadKind() : BuildingTypes::id_Dwelling;
        // Groups come with the multiple dwellings section; kind 1 is never created.
        if (!kind || *kind == BuildingTypes::id_MultipleDwellingBuilding ||
            *kind == BuildingTypes::id_NonDwelling)
            continue;
        const BuildingKindHandlers* handlers = HandlersOf(*kind);
        if (!handlers)
            return;
        std::unique_ptr<TBuilding> building = handlers->create();
        handlers->readSection(file, *building);
        if (file.failed())
            return;
        const QString asRead = building->BuildingDescription;
        const QString name = FreeName(buildingNames, asRead, &BuildingsOf);
        names.add(asRead, name);
        building->BuildingDescription = name;
        if (*kind != BuildingTypes::id_Dwelling)
            ++position;
        Step(name, position);
        read.Buildings->add(name, std::move(building));
    }
}

void ProjectFileRead::Groups() {
    if (!file.from(kGroupsFrom))
        return;
    const int count = file.readCount();
    for (int i = 0; i < count && !file.failed(); ++i) {
        const std::optional<BuildingTypes> kind = ReadKind();
        if (!kind || *kind != BuildingTypes::id_MultipleDwellingBuilding)
            continue;
        const BuildingKindHandlers* handlers = HandlersOf(*kind);
        if (!handlers)
            return;
        std::unique_ptr<TBuilding> building = handlers->create();
        handlers->readSection(file, *building);
        auto* group = dynamic_cast<TMultipleDwelling*>(building.get());
        if (file.failed() || !group)
            return;
        // The members as named in this file, bound to the buildings read under those names.
        const QStringList members = group->DwellingsCollection.keys();
        group->DwellingsCollection.clear();
        for (const QString& member : members)
            if (const std::optional<QString> given = names.given(member))
                if (TBuilding* dwelling = read.Buildings->objectOf(*given))
                    group->DwellingsCollection.addReference(QString(), dwelling);
        // The file holds no totals: they are worked out from the members.
        group->isDirty = true;
        const QString name = FreeName(buildingNames, group->BuildingDescription, &BuildingsOf);
        group->BuildingDescription = name;
        read.Buildings->add(name, std::move(building));
    }
}

void ProjectFileRead::LayerLists() {
    if (!file.from(kLayerListsFrom))
        return;
    FreeNameSearch search = FreeNameSearch::MergedIn();
    const int count = file.readCount();
    for (int i = 0; i < count && !file.failed(); ++i) {
        QString name;
        std::unique_ptr<TListOfLayers> list = ReadLayerListRecord(file, name);
        if (!list)
            return;
        name = FreeName(search, name, &LayerListsOf);
        list->ListDescription = name;
        read.LayerLists.add(name, std::move(list));
    }
}

template <class T>
void ProjectFileRead::Calculations(int FromVersion,
                                   std::unique_ptr<T> (*ReadRecord)(ProjectFileReader&),
                                   QString T::*Name, const QString T::*Shown,
                                   const StringList<T>& (*Of)(const TUvalueAndSAPProject&),
                                   StringList<T>& Into) {
    if (!file.from(FromVersion))
        return;
    file.skipLines(1); // the list's marker line
    FreeNameSearch search = FreeNameSearch::MergedIn();
    const int count = file.readCount();
    if (progress)
        progress->setRange(0, count);
    for (int i = 0; i < count && !file.failed(); ++i) {
        std::unique_ptr<T> calculation = ReadRecord(file);
        if (!calculation)
            return;
        Step((*calculation).*Shown, i + 1);
        const QString name = FreeName(search, (*calculation).*Name, Of);
        (*calculation).*Name = name;
        Into.add(name, std::move(calculation));
    }
}

void ProjectFileRead::WaterCalculations() {
    Calculations(kWaterFrom, &ReadWaterCalculationRecord, &TWaterCalculation::WaterCalculationName,
                 &TWaterCalculation::WaterCalculationDescription, &WaterOf,
                 read.WaterCalculationsObjectsList);
}

void ProjectFileRead::PsiCalculations() {
    Calculations(kPsiFrom, &ReadPsiCalculationRecord, &TPsivalueCalculation::PsiCalculationName,
                 &TPsivalueCalculation::PsiCalculationName, &PsiOf,
                 read.PsiValueCalculationsObjectsList);
}

// Moves every entry of From to To under its key, or, should To have it already, under the first
// free name, which Rename gives the object too.
template <class T, class RenameObject>
void MoveEntries(StringList<T>& From, StringList<T>& To, RenameObject Rename) {
    std::vector<std::pair<QString, std::unique_ptr<T>>> entries;
    while (!From.isEmpty()) {
        const int last = From.count() - 1;
        QString key = From.key(last);
        entries.emplace_back(std::move(key), From.takeAt(last));
    }
    FreeNameSearch names = FreeNameSearch::MergedIn();
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        const QString name =
            names.freeName(entry->first, [&](const QString& n) { return To.contains(n); });
        if (name != entry->first)
            Rename(*entry->second, name);
        To.add(name, std::move(entry->second));
    }
}

} // namespace

int TUvalueAndSAPProject::loadProjectFile(const QString& FileToLoad, bool Merging,
                                          const QString& SearchUvalueName, bool ShowProgress) {
    ProjectFileReader file(FileToLoad);
    const QString firstLine = file.readString();
    const QString signature = file.readString().left(kSignatureLength);
    if (!file.failed()) {
        const std::optional<int> version = VersionOfFirstLine(firstLine);
        if (!version || signature != QLatin1String(ProjectFileSignature)) {
            ShowInformation(kNotAProjectFile);
            return ProjectFileErrors::NotAProjectFile;
        }
        file.setVersion(*version);
    }

    std::unique_ptr<ProgressWindow> progress;
    if (ShowProgress && !file.failed()) {
        progress = OpenProgress(QString());
        progress->setRange(0, 0);
        progress->setPosition(0);
    }
    TUvalueAndSAPProject read{ForReading{}};
    if (Merging)
        read.MergingInto = this;
    ProjectRecordReader io(file);
    TransferProjectHeader(io, read);
    ProjectFileRead reading(file, read, Merging ? this : nullptr, progress.get());
    reading.Buildings();
    if (!file.failed())
        ReadConstructionsSection(file, read, SearchUvalueName);
    reading.Groups();
    reading.LayerLists();
    reading.WaterCalculations();
    reading.PsiCalculations();
    // A project written whole ends with its last record.
    file.expectEnd();
    progress.reset();

    if (file.failed()) {
        ShowError(QStringLiteral("Error %1 loading Calvix Project file from disk. Calculation "
                                 "results will be unreliable.\n%2")
                      .arg(file.error())
                      .arg(file.errorString()));
        return file.error();
    }
    if (Merging && !SearchUvalueName.isEmpty()) {
        // Only the construction asked for joins the open project.
        read.LayerLists.clear();
        read.WaterCalculationsObjectsList.clear();
        read.PsiValueCalculationsObjectsList.clear();
    }
    TakeOver(read, Merging);
    if (!Merging)
        SetDirtyBit(false);
    CrashHandler::RefreshAttachment(); // the open project's description may have changed
    SetIsNewFile(false);
    if (!file.BridgedLayerNote.isEmpty())
        ShowInformation(QStringLiteral("The following bridged layer had their resistance set to "
                                       "zero. You should check these layers in your calculation. "
                                       "%1")
                            .arg(file.BridgedLayerNote));
    return 0;
}

void TUvalueAndSAPProject::TakeOver(TUvalueProject& Read, bool Merging) {
    auto& read = static_cast<TUvalueAndSAPProject&>(Read);
    if (!Buildings)
        Buildings = std::make_unique<BuildingList>(true, StringListDuplicates::Error);
    if (!read.Buildings)
        read.Buildings = std::make_unique<BuildingList>(true, StringListDuplicates::Error);
    if (!Merging) {
        TUvalueProject::TakeOver(Read, Merging);
        ClearBuildings();
        *Buildings = std::move(*read.Buildings);
        WaterCalculationsObjectsList = std::move(read.WaterCalculationsObjectsList);
        PsiValueCalculationsObjectsList = std::move(read.PsiValueCalculationsObjectsList);
        return;
    }
    // The base replaces the layer lists; merging keeps the open ones and adds the file's.
    StringList<TListOfLayers> kept = std::move(LayerLists);
    TUvalueProject::TakeOver(Read, Merging);
    StringList<TListOfLayers> added = std::move(LayerLists);
    LayerLists = std::move(kept);
    MoveEntries(added, LayerLists,
                [](TListOfLayers& l, const QString& name) { l.ListDescription = name; });
    MoveEntries(*read.Buildings, *Buildings,
                [](TBuilding& b, const QString& name) { b.BuildingDescription = name; });
    MoveEntries(read.WaterCalculationsObjectsList, WaterCalculationsObjectsList,
                [](TWaterCalculation& w, const QString& name) { w.WaterCalculationName = name; });
    MoveEntries(read.PsiValueCalculationsObjectsList, PsiValueCalculationsObjectsList,
                [](TPsivalueCalculation& p, const QString& name) { p.PsiCalculationName = name; });
}
