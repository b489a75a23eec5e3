#pragma once

#include "app/automation/object/AutomationArguments.h"
#include "app/automation/object/AutomationProjectTree.h"

// The automation object: the six methods another program calls to have Calvix work without its
// windows. It keeps no state of its own but the project tree of a run without a window; every
// method works on the program's global state (the open project GlobalProject, the tree's
// selection, the product lists, the report settings and the message switch), so a method's changes
// are seen by the calls after it, as an automation client of one running program sees them. Each
// method reads its inputs from the arguments by the parameter names of the interface
// (AutomationMethods.h) and writes its out and in/out parameters there. Failures the method detects
// are texts in its out parameters; a failure it cannot report so (an argument that is not a number,
// a file that cannot be written) throws AutomationError with the message, the outputs kept as
// written so far.
class TCalvixObject {
public:
    // s = "Calvix Version 6.05.074 Build 074, (%d)" with the run mode's ordinal.
    void Test(AutomationArguments& Args);
    // The HTML option list of the U-value products of the categories in CategorysStr.
    void DontUseGetDunmereProducts(AutomationArguments& Args);
    // A SAP 2012 calculation of a Larkway dwelling file added to the open project and saved.
    void LarkwayGetSAP(AutomationArguments& Args);
    // Does nothing.
    void DontUseCorvaneUvalue(AutomationArguments& Args);
    // A roof, wall or floor of the Wexlow template project, with a PDF report or a search for the
    // insulations that meet a target U-value.
    void DontUseWexlowUvalue(AutomationArguments& Args);
    // A render-and-insulation wall of the Fennick template project with a PDF report.
    void DontUseFennickUvalue(AutomationArguments& Args);

private:
    AutomationProjectTree m_tree;
};

// The version line of Test for a run mode ordinal.
QString AutomationTestText(int RunModeOrdinal);

// Sets GlobalSuppressMessages for the rest of the process, as the methods that work on projects
// leave it (the program-wide reset clears it).
void KeepMessagesSuppressed();
