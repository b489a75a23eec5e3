// Adding a dwelling read from a file that is not a project file: an old single-dwelling SAP file
// or a building-model export.

#include "core/CoreGlobals.h"
#include "core/seams/UserInteraction.h"
#include "core/text/NumberFormat.h"
#include "sapmodel/SapModelGlobals.h"
#include "sapmodel/project/BuildingKindRegistry.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"

#include <QFileInfo>

namespace {

const QString kDescriptionCaption = QStringLiteral("Description");
const QString kDescriptionPrompt = QStringLiteral("Enter a description for the dwelling:-");

// The description made free among the buildings: "Copy %d of %s" with 1, 2, ... while taken.
QString FreeDescription(const BuildingList& Buildings, const QString& Description) {
    // The plain description is tried first and comes back unchanged when free. With "Flat" and
    // "Copy 1 of Flat" both taken, the loop ends with "Copy 2 of Flat": the number is put before
    // the original text, not before the last copy's name.
    QString free = Description;
    for (int n = 1; Buildings.contains(free); ++n)
        free = QStringLiteral("Copy %1 of %2").arg(n).arg(Description);
    return free;
}

// The description the user gives, starting from the proposal; asked again while it is empty or,
// with RefuseTaken, already a building's. None when the user cancelled.
std::optional<QString> AskDescription(const BuildingList& Buildings, const QString& Proposal,
                                      bool RefuseTaken) {
    QString description = Proposal;
    do {
        // The prompt works on the same variable each round, so a repeated question starts from the
        // last answer, not from the proposal.
        if (!PromptText(kDescriptionCaption, kDescriptionPrompt, description))
            return std::nullopt;
    } while (description.isEmpty() || (RefuseTaken && Buildings.contains(description)));
    return description;
}

// The version of building-model imports as the descriptions show it ("9.92").
QString ImportVersionText() {
    // The global holds hundredths, so 992 becomes 9.92; dividing by 100.0 rather than 100 keeps
    // the decimals.
    return FormatFixed(gSapModel.GlobalQuorvImportSAPVersion / 100.0, 2);
}

} // namespace

int TUvalueAndSAPProject::addSAPFileToProject(const QString& FileToLoad) {
    const BuildingKindHandlers* kind = BuildingKindHandlersOf(BuildingTypes::id_Dwelling);
    // Covers both an unregistered kind and a registered one without an import function, before the
    // user is asked for anything.
    if (!kind || !kind->importFile) {
        ShowError(QStringLiteral("Old SAP files cannot be read by this program."));
        return AddDwellingResults::ImportNotAvailable;
    }
    const QString proposal = QStringLiteral("Building %1 - Dwelling").arg(Buildings->count() + 1);
    std::optional<QString> description;
    // With messages suppressed nobody can be asked, so a taken proposal is numbered instead.
    // Otherwise the prompt repeats until the description is free; either way it is unused by the
    // time of the add below.
    if (gCore.GlobalSuppressMessages)
        description = FreeDescription(*Buildings, proposal);
    else
        description = AskDescription(*Buildings, proposal, true);
    // A cancelled prompt ends here, before a building is created or the file is read.
    if (!description)
        return -1;

    std::unique_ptr<TBuilding> dwelling = kind->create();
    const int result = kind->importFile(*dwelling, FileToLoad, QString());
    // On failure the incomplete building is destroyed with its unique_ptr, and the project's list
    // has not been touched.
    if (result != 0)
        return result;
    // Set after the import, so it replaces whatever the import left in the field. The list key and
    // the building's own description must be the same text.
    dwelling->BuildingDescription = *description;
    Buildings->add(*description, std::move(dwelling));
    return result;
}

int TUvalueAndSAPProject::xaddQuorv_MITFileToProject(const QString& FileToLoad,
                                                     const QString& RoomGroup) {
    const BuildingKindHandlers* kind = BuildingKindHandlersOf(BuildingTypes::id_SAP_V99_Dwelling);
    if (!kind || !kind->importFile) {
        ShowError(QStringLiteral("Building-model files cannot be imported by this program."));
        return AddDwellingResults::ImportNotAvailable;
    }
    const QString fileName = QFileInfo(FileToLoad).fileName();
    std::optional<QString> description;
    // A room group gives the dwelling its name without a prompt, even when messages are shown.
    // Group "Flat 1" of "block.xml" at version 992 becomes "Flat 1 in block.xml SAP 9.92
    // Dwelling".
    if (!RoomGroup.isEmpty()) {
        // The arguments are passed in one call so that a "%2" inside a room group or file name is
        // not itself replaced.
        description = QStringLiteral("%1 in %2 SAP %3 Dwelling")
                          .arg(RoomGroup, fileName, ImportVersionText());
    } else {
        const QString proposal =
            QStringLiteral("Building %1 - %2 - SAP %3 Dwelling")
                .arg(QString::number(Buildings->count() + 1), fileName, ImportVersionText());
        // A taken description is accepted here, unlike for old SAP files, because it is made free
        // below.
        description =
            gCore.GlobalSuppressMessages ? proposal : AskDescription(*Buildings, proposal, false);
    }
    if (!description)
        return -1;
    // Applies to all three sources of the description: room group, proposal and user's answer.
    const QString free = FreeDescription(*Buildings, *description);

    std::unique_ptr<TBuilding> dwelling = kind->create();
    const int result = kind->importFile(*dwelling, FileToLoad, RoomGroup);
    if (result != 0)
        return result;
    dwelling->BuildingDescription = free;
    Buildings->add(free, std::move(dwelling));
    return result;
}
