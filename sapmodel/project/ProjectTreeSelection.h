#pragma once

#include <optional>

// The seam to the main window's project tree: which node is selected. The tree lists the project
// (absolute index 0), then one node per building, U-value construction, water calculation and
// psi-value calculation, in the order of the project's lists, so a node's absolute index names
// its object (ProjectObjectByTreeIndex). The main window installs its tree; tests script one.
class ProjectTreeSelection {
public:
    virtual ~ProjectTreeSelection() = default;
    // The absolute index of the selected node; none when nothing is selected.
    virtual std::optional<int> selectedAbsoluteIndex() const = 0;
};

// Installs the tree (not owned); nullptr (the default, and after the program-wide reset) means a
// tree with nothing selected.
void SetProjectTreeSelection(ProjectTreeSelection* Selection);
// The absolute index of the node selected in the installed tree, or none.
std::optional<int> SelectedTreeIndex();
