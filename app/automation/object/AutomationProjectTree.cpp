#include "app/automation/object/AutomationProjectTree.h"

AutomationProjectTree::AutomationProjectTree() : m_selection(&m_model) {}

// A run without a window has no other tree to put back.
AutomationProjectTree::~AutomationProjectTree() {
    SetProjectTreeSelection(nullptr);
}

void AutomationProjectTree::Rebuild() {
    m_model.Rebuild();
}

void AutomationProjectTree::Select(int AbsoluteIndex) {
    SetProjectTreeSelection(&m_selection);
    m_selection.SelectAbsolute(AbsoluteIndex);
}
