/*
 * Holds one program-wide pointer to the installed tree and asks that tree anew on each call, so no
 * selection is cached here. Whoever installs a tree must uninstall it before destroying it.
 */
#include "sapmodel/project/ProjectTreeSelection.h"

#include "core/ProgramState.h"

namespace {

ProjectTreeSelection*& InstalledSelection() {
    static ProjectTreeSelection* selection = nullptr;
    return selection;
}

const ProgramState::ResetRegistrar treeSelectionReset([] { InstalledSelection() = nullptr; });

} // namespace

void SetProjectTreeSelection(ProjectTreeSelection* Selection) {
    InstalledSelection() = Selection;
}

std::optional<int> SelectedTreeIndex() {
    const ProjectTreeSelection* selection = InstalledSelection();
    return selection ? selection->selectedAbsoluteIndex() : std::nullopt;
}
