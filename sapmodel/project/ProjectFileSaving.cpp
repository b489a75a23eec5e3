// Saving the project container to a project file (saveProjectFile), with the saved-files list.

#include "sapmodel/project/TUvalueAndSAPProject.h"

#include "core/CoreGlobals.h"
#include "core/files/FileCopy.h"
#include "core/files/TextFileReader.h"
#include "core/files/TextFileWriter.h"
#include "core/seams/UserInteraction.h"
#include "platform/ProgramFolders.h"
#include "sapmodel/SapModelGlobals.h"
#include "sapmodel/SapModelLogging.h"
#include "sapmodel/project/BuildingKindRegistry.h"
#include "sapmodel/project/ProjectRecordFields.h"
#include "sapmodel/project/ProjectSummaryXml.h"
#include "sapmodel/project/TMultipleDwelling.h"
#include "uvalue/model/TConstruction.h"
#include "uvalue/projectfile/ConstructionRecordWriter.h"
#include "uvalue/projectfile/ProjectFileWriter.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <deque>

namespace {

constexpr char kSavedFilesName[] = "SavedFiles.TXT";
// The saved-files list keeps the lines of the latest saves only.
constexpr qsizetype kSavedFilesLines = 1000;

// The path with its file name's extension (from the last ".") replaced by Extension.
QString WithExtension(const QString& Path, const QString& Extension) {
    // Only a dot after the last "/" counts as the start of an extension, so a dot in a folder name
    // is left alone: "C:/my.jobs/plan" becomes "C:/my.jobs/plan.BAK", not "C:/my.BAK". With
    // neither character in the path both positions are -1 and the extension is simply added.
    const qsizetype slash = Path.lastIndexOf(u'/');
    const qsizetype dot = Path.lastIndexOf(u'.');
    return (dot > slash ? Path.left(dot) : Path) + Extension;
}

// The saved-files list lives in the user data folder (the program's folder is not writable).
QString SavedFilesPath() {
    const QString folder = gCore.GlobalUserDataFolder.trimmed().isEmpty()
                               ? ProgramFolders::UserAppDataFolder()
                               : gCore.GlobalUserDataFolder;
    return QDir(folder).filePath(QString::fromLatin1(kSavedFilesName));
}

// Adds the save's line to the saved-files list, the whole list written anew atomically and cut
// to its last kSavedFilesLines lines; 0 or the error code.
int AppendSavedFilesLine(const TUvalueAndSAPProject& Project, const QString& FileToSave) {
    // The four texts go in through one arg call, which replaces the markers in a single pass, so a
    // "%2" typed into a description stays as it is. Chained calls would fill it with the next
    // text.
    QString line =
        QStringLiteral("%1|%2|%3|%4")
            .arg(FileToSave, Project.ProjectDescription, Project.ProjectDate, Project.ProjectRef);
    // The order of the three lists fixes the position of each field after the first four, and
    // empty texts still add their "|".
    for (const auto* texts :
         {&Project.Client, &Project.ProjectStrs, &Project.ProjectRepAndProductData})
        for (const QString& text : *texts)
            line += u'|' + ProjectStringLine(text);
    const QString path = SavedFilesPath();
    std::deque<QString> kept;
    if (QFileInfo::exists(path)) {
        TextFileReader existing(path);
        // An existing list that cannot be opened ends the function before the writer is made.
        // Going on would replace the old list with one holding just the new line.
        if (existing.error() != 0)
            return existing.error();
        while (!existing.atEnd()) {
            kept.push_back(existing.readLine());
            if (static_cast<qsizetype>(kept.size()) >= kSavedFilesLines)
                kept.pop_front();
        }
    }
    TextFileWriter writer(path);
    for (const QString& earlier : kept)
        writer.writeLine(earlier);
    writer.writeLine(line);
    if (writer.commit())
        return 0;
    qCWarning(lcProjectFile).noquote() << "Adding to" << path << "failed:" << writer.errorString();
    return writer.error();
}

// Hands the code back unchanged, so that a caller can show the error and return it in one
// statement.
int ShowSaveError(int Code, const QString& Detail) {
    ShowError(QStringLiteral("Error %1 saving file to disk.").arg(Code) +
              (Detail.isEmpty() ? QString() : u'\n' + Detail));
    return Code;
}

} // namespace

int TUvalueAndSAPProject::saveProjectFile(const QString& FileToSave) {
    // Buildings may be null. The empty list then stands in for it, so every count is written as 0
    // and the loops need no null checks.
    static const BuildingList noBuildings;
    const BuildingList& buildings = Buildings ? *Buildings : noBuildings;
    std::unique_ptr<ProgressWindow> progress = OpenProgress(QString());
    // Positions are building indexes, so five buildings give the range 0 to 4; max keeps the upper
    // end from being -1 when there are none.
    progress->setRange(0, std::max(buildings.count() - 1, 0));
    progress->setPosition(0);

    ProjectFileWriter file(FileToSave);
    file.writeString(QStringLiteral("A.%1").arg(CurrentProjectFileVersion));
    file.writeString(QString::fromLatin1(ProjectFileSignature));
    ProjectRecordWriter io(file);
    TransferProjectHeader(io, *this);

    // The sections follow one another with no directory, just counts and kinds, so their order is
    // part of the file format and cannot be changed on its own.
    file.writeInteger(buildings.count());
    for (int i = 0; i < buildings.count(); ++i) {
        const TBuilding& building = *buildings.object(i);
        progress->setMessage(building.BuildingDescription);
        progress->setPosition(i);
        progress->refresh();
        // The kind is written before the skip below, so each building has an entry in this section
        // even when it has no data here. A group's own record follows in the second pass over the
        // buildings.
        file.writeEnum(building.BuildingType);
        if (building.BuildingType == BuildingTypes::id_MultipleDwellingBuilding ||
            building.BuildingType == BuildingTypes::id_NonDwelling)
            continue;
        // A kind with no registered section writer ends the save here, before stage and commit are
        // reached, so FileToSave is not replaced by an incomplete project.
        const BuildingKindHandlers* kind = BuildingKindHandlersOf(building.BuildingType);
        if (!kind || !kind->writeSection)
            return ShowSaveError(
                ProjectFileErrors::UnknownBuildingKind,
                QStringLiteral("\"%1\": buildings of kind %2 cannot be saved by this program.")
                    .arg(building.BuildingDescription)
                    .arg(static_cast<int>(building.BuildingType)));
        kind->writeSection(file, building);
    }

    file.writeInteger(UvalueObjectsList.count());
    for (int i = 0; i < UvalueObjectsList.count(); ++i) {
        progress->setMessage(UvalueObjectsList.key(i));
        progress->refresh();
        WriteConstructionRecord(file, *UvalueObjectsList.object(i), i);
    }

    // Second pass over the same buildings in the same order, with the count and kinds repeated.
    // Group records come after the dwellings and constructions, and whether one is written depends
    // on the object's class, not on its BuildingType.
    file.writeInteger(buildings.count());
    for (int i = 0; i < buildings.count(); ++i) {
        const TBuilding& building = *buildings.object(i);
        file.writeEnum(building.BuildingType);
        if (const auto* group = dynamic_cast<const TMultipleDwelling*>(&building))
            WriteGroupRecord(file, *group);
    }

    file.writeInteger(LayerLists.count());
    for (int i = 0; i < LayerLists.count(); ++i)
        WriteLayerListRecord(file, LayerLists.key(i), *LayerLists.object(i));

    // This text is file content that happens to look like a member name. It has to stay as it is
    // if the member is renamed, and the same goes for the psi-value one below.
    file.writeString(QStringLiteral("WaterCalculationsObjectsList.Count"));
    file.writeInteger(WaterCalculationsObjectsList.count());
    for (int i = 0; i < WaterCalculationsObjectsList.count(); ++i)
        WriteWaterCalculationRecord(file, *WaterCalculationsObjectsList.object(i));

    file.writeString(QStringLiteral("PsiValueCalculationsObjectsList.Count"));
    file.writeInteger(PsiValueCalculationsObjectsList.count());
    for (int i = 0; i < PsiValueCalculationsObjectsList.count(); ++i)
        WritePsiCalculationRecord(file, *PsiValueCalculationsObjectsList.object(i));
    // Closes the progress window before any of the error boxes below can appear.
    progress.reset();

    // The new file is complete beside the old one; the old one is kept as the backup, then the
    // new one takes its place.
    if (!file.stage())
        return ShowSaveError(file.error(), file.errorString());
    // The copy has to be made between stage and commit, while FileToSave still holds the previous
    // save. If it fails, the function returns without committing and the old project file stays in
    // place.
    if (gSapModel.makeBackupsOfProjectFiles && QFileInfo::exists(FileToSave)) {
        const QString backup = WithExtension(FileToSave, QStringLiteral(".BAK"));
        if (const int code = CopyFileWithProgress(FileToSave, backup, 1))
            return ShowSaveError(
                code, QStringLiteral("The backup \"%1\" could not be written.").arg(backup));
    }
    if (!file.commit())
        return ShowSaveError(file.error(), file.errorString());
    // The saved-files list names only files that were saved.
    if (!ProjectRepAndProductData[1].isEmpty()) {
        // The project file is already in place by now, so a failure here is shown but does not
        // make the save fail; the function still goes on to return 0.
        if (const int code = AppendSavedFilesLine(*this, FileToSave))
            ShowError(QStringLiteral("Error %1 saving to \"saved files\" file.").arg(code));
    }
    // The flags are cleared only after a successful commit, so each early return above leaves the
    // project marked as it was and the user can try again.
    SetDirtyBit(false);
    SetIsNewFile(false);
    WriteProjectSummaryXml(*this, WithExtension(FileToSave, QStringLiteral(".CXV")));
    return 0;
}
