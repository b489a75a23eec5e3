/*
 * Asks the user which of two help documents to open and returns the answer as a HelpChoice. Each
 * button closes the dialog with its own result code, and AskWhichHelp runs the dialog modally and
 * translates that code, so a new button needs both a code and a case in the switch.
 */
#include "sapui/TWhichHelpFrm.h"

#include "corewidgets/dialogs/ModalRunner.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TWhichHelpFrm::TWhichHelpFrm(QWidget* parent) : CalvixDialog(parent) {
    setObjectName(QStringLiteral("TWhichHelpFrm"));
    setWindowTitle(QStringLiteral("Help"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Which help would you like to view?"), this));
    auto* buttons = new QHBoxLayout;
    AssessorsGuideBT = new QPushButton(QStringLiteral("SAP Assessors Guide"), this);
    AssessorsGuideBT->setObjectName(QStringLiteral("AssessorsGuideBT"));
    ProgramHelpBT = new QPushButton(QStringLiteral("Calvix help"), this);
    ProgramHelpBT->setObjectName(QStringLiteral("ProgramHelpBT"));
    CancelBT = new QPushButton(QStringLiteral("Cancel"), this);
    CancelBT->setObjectName(QStringLiteral("CancelBT"));
    // Enter picks the assessors guide unless another button has the focus.
    AssessorsGuideBT->setDefault(true);
    for (QPushButton* button : {AssessorsGuideBT, ProgramHelpBT, CancelBT})
        buttons->addWidget(button);
    layout->addLayout(buttons);
    // This code equals QDialog::Accepted, while the program help closes with 3. A test for
    // Accepted alone would therefore miss the second choice, which is why the caller compares the
    // codes.
    connect(AssessorsGuideBT, &QPushButton::clicked, this, [this] { done(AssessorsGuideResult); });
    connect(ProgramHelpBT, &QPushButton::clicked, this, [this] { done(ProgramHelpResult); });
    connect(CancelBT, &QPushButton::clicked, this, [this] { done(CancelResult); });
}

HelpChoice AskWhichHelp() {
    TWhichHelpFrm form;
    switch (RunModal(form)) {
    case TWhichHelpFrm::AssessorsGuideResult:
        return HelpChoice::AssessorsGuide;
    case TWhichHelpFrm::ProgramHelpResult:
        return HelpChoice::ProgramHelp;
    default: // Cancel, Esc or the close box
        return HelpChoice::Cancel;
    }
}
