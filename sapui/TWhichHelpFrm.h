#pragma once

#include "corewidgets/dialogs/CalvixDialog.h"
#include "sapmodel/project/OpenHelp.h"

class QPushButton;

// "Help": asks which help document to open. "SAP Assessors Guide" closes with result 1,
// "Calvix help" with 3, "Cancel" (and Esc, the close box) as cancelled.
class TWhichHelpFrm final : public CalvixDialog {
public:
    explicit TWhichHelpFrm(QWidget* parent = nullptr);

    static constexpr int AssessorsGuideResult = 1;
    static constexpr int ProgramHelpResult = 3;
    static constexpr int CancelResult = 2;

    QPushButton* AssessorsGuideBT;
    QPushButton* ProgramHelpBT;
    QPushButton* CancelBT;
};

// The help-choice window as the chooser OpenHelp asks (installed with SetHelpChooser): runs
// TWhichHelpFrm through RunModal and answers the choice.
HelpChoice AskWhichHelp();
