#pragma once

#include "app/mainwindow/ProjectTreeModel.h"

// The project tree of a run without a window: the main window's tree model and selection
// without a view, so the finders read the node the automation methods select as they read the
// window's.
class AutomationProjectTree {
public:
    AutomationProjectTree();
    ~AutomationProjectTree();
    AutomationProjectTree(const AutomationProjectTree&) = delete;
    AutomationProjectTree& operator=(const AutomationProjectTree&) = delete;

    // Reads the rows again from GlobalProject.
    void Rebuild();
    // Installs the selection (ProjectTreeSelection.h) and selects the row of the absolute index.
    void Select(int AbsoluteIndex);

private:
    ProjectTreeModel m_model;
    ProjectTreeSelectionModel m_selection;
};
