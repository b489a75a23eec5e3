/*
 * Tests the dialog in which the user picks the sections to print, both directly and through
 * scripted modal runs. A SectionsToPrint value is loaded into the boxes and read back from them.
 * Showing the dialog adjusts the two compliance boxes, so a test that never shows it gets its
 * value back unchanged. OK is refused while nothing is ticked, whereas Cancel closes the dialog
 * regardless.
 */
#include "printing/widgets/TSectionsToPrintDlg.h"

#include "corewidgets/dialogs/ModalRunner.h"
#include "tests/support/ScriptedUserInteraction.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using enum SectionBox;

// The enum value serves as the index into the boxes, so the order in which the dialog creates them
// must match the enum. A box added to one and not to the other fails here.
TEST(SectionsToPrintDlgTest, BoxesInOrderWithCaptionsAndHints) {
    TSectionsToPrintDlg dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Sections To Print"));
    EXPECT_EQ(dialog.SectionsGB->title(), QStringLiteral("&Sections to print"));
    EXPECT_EQ(dialog.PrinterOptionsGB->title(), QStringLiteral("&Printer options"));
    const QList<QCheckBox*> boxes = dialog.SectionsGB->findChildren<QCheckBox*>();
    // Stops the test on a wrong count, because the loop indexes the list up to SectionBoxCount.
    ASSERT_EQ(boxes.size(), SectionBoxCount);
    for (int b = 0; b < SectionBoxCount; ++b) {
        const SectionBoxText& text = SectionBoxTexts(static_cast<SectionBox>(b));
        EXPECT_EQ(boxes[b]->objectName(), QString::fromLatin1(text.Name));
        EXPECT_EQ(boxes[b]->text(), QString::fromUtf8(text.Caption));
    }
    EXPECT_EQ(dialog.box(zForCB)->toolTip(),
              QStringLiteral("Check this if you are doing the calculations for another company."));
    EXPECT_TRUE(dialog.OKBtn->isDefault());
}

// The value the caller hands in comes back as it was: ticks, enabling, hidden boxes and hints.
TEST(SectionsToPrintDlgTest, TransferKeepsEveryState) {
    // The states are mixed on purpose: a disabled box, a box ticked while hidden, and a hint on
    // one of the two compliance boxes. Hiding a box must not lose its tick.
    SectionsToPrint value;
    value.setChecked(zSAPWorksheetCB, true);
    value.setChecked(PEA_EPC_CB, true);
    value.box(CertificateCB).Enabled = false;
    value.CertificateHint = true;
    value.box(HtbValuesCB).Visible = false;
    value.box(HtbValuesCB).Checked = true;
    TSectionsToPrintDlg dialog;
    dialog.loadFrom(value);
    EXPECT_EQ(dialog.value(), value);
    EXPECT_EQ(dialog.box(CertificateCB)->toolTip(), NotCompliantHint());
    EXPECT_TRUE(dialog.box(PartLComplianceCB)->toolTip().isEmpty());
    // isHidden() asks about the box itself. The dialog is not shown here, so isVisible() would be
    // false for every box and prove nothing.
    EXPECT_TRUE(dialog.box(HtbValuesCB)->isHidden());
}

// A person's run of the dialog: shown with no building selected (both compliance boxes cleared
// and disabled), Uncheck All then OK is refused with the message, then "Energy Performance
// Certificate" and "Predicted Energy Assessment" ticked in turn and OK closes the dialog.
TEST(SectionsToPrintDlgTest, ScriptedRunRefusesAnEmptyChoiceThenCloses) {
    // Everything starts ticked, so the cleared compliance boxes in the script are the work of
    // showing the dialog.
    SectionsToPrint value;
    value.checkAll();
    TSectionsToPrintDlg dialog;
    dialog.loadFrom(value);
    int setups = 0;
    int fonts = 0;
    // One command for each of the three buttons. The middle one is left empty to check that its
    // button copes without a command.
    dialog.setCommands({[&setups] { ++setups; }, {}, [&fonts] { ++fonts; }});

    ScriptedModalRunner runner;
    // Unticks everything before it answers Accepted, so the dialog refuses to close and the runner
    // goes on to the second script.
    runner.queue([](QDialog& d) {
        auto& form = static_cast<TSectionsToPrintDlg&>(d);
        form.show();
        EXPECT_FALSE(form.box(CertificateCB)->isChecked());
        EXPECT_FALSE(form.box(CertificateCB)->isEnabled());
        EXPECT_EQ(form.box(PartLComplianceCB)->toolTip(), NotCompliantHint());
        form.Button1->click();
        form.Button2->click(); // no command: nothing happens
        form.Button3->click();
        form.UncheckAllBtn->click();
        return int(QDialog::Accepted);
    });
    // The two boxes exclude each other: ticking the second clears the first, so only PEA_EPC_CB is
    // left for the check at the end.
    runner.queue([](QDialog& d) {
        auto& form = static_cast<TSectionsToPrintDlg&>(d);
        form.box(EnergyRatingNoticeCB)->click();
        form.box(PEA_EPC_CB)->click();
        EXPECT_FALSE(form.box(EnergyRatingNoticeCB)->isChecked());
        return int(QDialog::Accepted);
    });
    EXPECT_EQ(RunModal(dialog), int(QDialog::Accepted));
    EXPECT_EQ(runner.refusedCloses(), 1);
    EXPECT_EQ(TestUser().messageTexts(),
              QStringList{QStringLiteral("Please select the sections you want to print.")});
    EXPECT_EQ(setups, 1);
    EXPECT_EQ(fonts, 1);

    // A fresh value is filled from the dialog, so its ticks cannot come from the value loaded at
    // the start.
    SectionsToPrint chosen;
    dialog.saveTo(chosen);
    for (int b = 0; b < SectionBoxCount; ++b) {
        const auto kind = static_cast<SectionBox>(b);
        EXPECT_EQ(chosen.checked(kind), kind == PEA_EPC_CB) << SectionBoxTexts(kind).Name;
    }
}

// Cancel is clicked before the script answers Accepted, and the run still ends as Rejected. No
// message appears, because the check for an empty choice belongs to OK alone.
TEST(SectionsToPrintDlgTest, CancelClosesWithNothingTicked) {
    TSectionsToPrintDlg dialog;
    ScriptedModalRunner runner;
    runner.queue([](QDialog& d) {
        static_cast<TSectionsToPrintDlg&>(d).CancelBtn->click();
        return int(QDialog::Accepted);
    });
    EXPECT_EQ(RunModal(dialog), int(QDialog::Rejected));
    EXPECT_TRUE(TestUser().messageTexts().isEmpty());
}

} // namespace
