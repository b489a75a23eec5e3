/*
 * Checks two modal dialogs through scripted runs: one for the assessor's accreditation details,
 * one for the XML export options. Both take their start values from the global gEpc and write back
 * to it, so the tests seed its fields first and read them again after the run. A
 * ScriptedModalRunner stands in for the user: each queued script fills in controls and returns the
 * button pressed. When the dialog refuses to close, the next queued script gets its turn. What
 * Cancel stores differs from what OK stores, and most of the checks turn on that difference.
 */
#include "sapui/lodgement/TEnergyAssessoraccreditationdetailsDlg.h"
#include "sapui/lodgement/TExportXMLOptionsDlg.h"

#include "corewidgets/dialogs/ModalRunner.h"
#include "epc/EpcSettings.h"
#include "tests/support/ScriptedUserInteraction.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

// Works on loadFrom and saveTo directly, with no modal run and no use of gEpc. The scheme name is
// looked up ignoring case: "ostrel" selects item 0 and is saved in the list's spelling, "Ostrel".
// "Other" is not in the one-item list, so the index becomes -1 and an empty name is saved.
TEST(AccreditationDetailsDialog, ShowsTheSchemeNumberAddressAndTheFlavoursPanel) {
    struct Row {
        const char* Scheme;
        int Flavour;
        int SchemeIndex;
        const char* Panel; // empty: hidden
    };
    for (const Row& row : {Row{"Ostrel", InstallationLive, 0, ""},
                           Row{"ostrel", InstallationDevelopment, 0, "Using EPC Development API"},
                           Row{"Other", InstallationTraining, -1, "Using EPC Training API"}}) {
        SCOPED_TRACE(row.Scheme);
        TEnergyAssessoraccreditationdetailsDlg dialog;
        EXPECT_EQ(dialog.AssessorSchemeNameCB->count(), 1);
        dialog.loadFrom({QString::fromLatin1(row.Scheme), QStringLiteral("OST123"),
                         QStringLiteral("a@b.example"), row.Flavour});
        EXPECT_EQ(dialog.AssessorSchemeNameCB->currentIndex(), row.SchemeIndex);
        EXPECT_EQ(dialog.AssessorAccrediationNumberEC->text(), QStringLiteral("OST123"));
        EXPECT_EQ(dialog.AssessorCompanyEmailEC->text(), QStringLiteral("a@b.example"));
        EXPECT_EQ(dialog.pnlEpcApi->isHidden(), row.Panel[0] == '\0');
        EXPECT_EQ(dialog.pnlEpcApi->text(), QString::fromLatin1(row.Panel));
        // A scheme not in the list is cleared by any close.
        AccreditationDetails saved;
        // The structure starts out empty, so the name compared below can only have come from the
        // combo box.
        dialog.saveTo(saved);
        EXPECT_EQ(saved.SchemeName, row.SchemeIndex < 0 ? QString() : QStringLiteral("Ostrel"));
    }
}

TEST(AccreditationDetailsDialog, CancelKeepsTheNewNumberAndOkNeedsOne) {
    gEpc.AssessorSchemeName = QStringLiteral("Ostrel");
    gEpc.AssessorAccrediationNumber = QStringLiteral("OST000001");
    gEpc.AssessorCompanyEmail = QStringLiteral("old@example.org");
    TEnergyAssessoraccreditationdetailsDlg dialog;
    {
        ScriptedModalRunner runner;
        runner.queue([](QDialog& Shown) {
            // The cast is unchecked. It holds because the runner hands the script the same dialog
            // that was passed to the Run function.
            static_cast<TEnergyAssessoraccreditationdetailsDlg&>(Shown)
                .AssessorAccrediationNumberEC->setText(QStringLiteral("  OST999999 "));
            return int(QDialog::Rejected);
        });
        EXPECT_EQ(RunAccreditationDetailsDialog(dialog), QDialog::Rejected);
    }
    // The number is stored although the run was cancelled, and without the blanks around it: "
    // OST999999 " becomes "OST999999".
    EXPECT_EQ(gEpc.AssessorAccrediationNumber, QStringLiteral("OST999999"));
    {
        // One modal run with two attempts to close. The first script's OK is refused because a
        // number of blanks counts as empty, so the dialog stays open and the second script
        // supplies a number. The e-mail typed by the first script is still in its box when the
        // second OK succeeds.
        ScriptedModalRunner runner;
        runner.queue([](QDialog& Shown) {
            auto& details = static_cast<TEnergyAssessoraccreditationdetailsDlg&>(Shown);
            details.AssessorAccrediationNumberEC->setText(QStringLiteral("   "));
            details.AssessorCompanyEmailEC->setText(QStringLiteral(" new@example.org"));
            return int(QDialog::Accepted);
        });
        runner.queue([](QDialog& Shown) {
            static_cast<TEnergyAssessoraccreditationdetailsDlg&>(Shown)
                .AssessorAccrediationNumberEC->setText(QStringLiteral("OST777777"));
            return int(QDialog::Accepted);
        });
        EXPECT_EQ(RunAccreditationDetailsDialog(dialog), QDialog::Accepted);
        EXPECT_EQ(runner.refusedCloses(), 1);
    }
    // The list is compared as a whole, so the refused OK is the single source of a message; the
    // cancelled run and the accepted OK add none.
    EXPECT_EQ(TestUser().messageTexts(),
              QStringList{QStringLiteral("Please complete your accreditation number.")});
    EXPECT_EQ(gEpc.AssessorAccrediationNumber, QStringLiteral("OST777777"));
    // Unlike the number, the e-mail keeps its leading blank when it is stored.
    EXPECT_EQ(gEpc.AssessorCompanyEmail, QStringLiteral(" new@example.org"));
    EXPECT_EQ(gEpc.AssessorSchemeName, QStringLiteral("Ostrel"));
}

TEST(ExportXmlOptionsDialog, ShowsTheStoredVersionAndStoresItsButton) {
    struct Row {
        int Stored;
        const char* Checked;
        int AfterOk;
    };
    // Versions 12 to 15 check their own button. A stored value without a button, such as 16 or 0,
    // falls back to V14RB, and OK then replaces it with 14.
    for (const Row& row : {Row{12, "V12RB", 12}, Row{13, "V13RB", 13}, Row{14, "V14RB", 14},
                           Row{15, "V15RB", 15}, Row{16, "V14RB", 14}, Row{0, "V14RB", 14}}) {
        SCOPED_TRACE(row.Stored);
        gEpc.GlobalLandmarkXMLVersion = row.Stored;
        TExportXMLOptionsDlg dialog;
        // The version 12 button cannot be chosen by the user, yet it is still shown checked when
        // 12 is the stored version, and OK keeps 12.
        EXPECT_FALSE(dialog.V12RB->isEnabled());
        ScriptedModalRunner runner;
        runner.queue([&](QDialog& Shown) {
            const auto* checked = Shown.findChild<QRadioButton*>(QString::fromLatin1(row.Checked));
            EXPECT_TRUE(checked != nullptr && checked->isChecked());
            return int(QDialog::Accepted);
        });
        EXPECT_EQ(RunXmlExportOptionsDialog(dialog), QDialog::Accepted);
        EXPECT_EQ(gEpc.GlobalLandmarkXMLVersion, row.AfterOk);
    }
}

TEST(ExportXmlOptionsDialog, OkStoresTheIncludesAndCancelOnlyTheRrnChoice) {
    // Start values that differ from what the scripts choose, so that a value left alone can be
    // told from one that was written.
    gEpc.GlobalLandmarkXMLVersion = 15;
    gEpc.SchemaLocation = QStringLiteral("old.xsd");
    TExportXMLOptionsDlg dialog;
    EXPECT_FALSE(dialog.IncludeRRNCB->isChecked());
    {
        ScriptedModalRunner runner;
        runner.queue([](QDialog& Shown) {
            auto& options = static_cast<TExportXMLOptionsDlg&>(Shown);
            options.IncludeRRNCB->setChecked(true);
            options.IncludeEPCPDFRB->setChecked(true);
            options.V13RB->setChecked(true);
            return int(QDialog::Rejected);
        });
        RunXmlExportOptionsDialog(dialog);
    }
    // The run was cancelled after three changes. The RRN choice is kept, while the PDF choice and
    // version 13 are dropped and the stored 15 stays.
    EXPECT_TRUE(gEpc.IncludeRRN);
    EXPECT_FALSE(gEpc.IncludeEPCPDF);
    EXPECT_EQ(gEpc.GlobalLandmarkXMLVersion, 15);
    {
        // The same dialog object is run again. Its controls are filled anew from the settings, so
        // the PDF button ticked before Cancel is clear again.
        ScriptedModalRunner runner;
        runner.queue([](QDialog& Shown) {
            auto& options = static_cast<TExportXMLOptionsDlg&>(Shown);
            EXPECT_TRUE(options.IncludeRRNCB->isChecked()); // kept for the run
            EXPECT_FALSE(options.IncludeEPCPDFRB->isChecked());
            options.IncludeInoutDataPDFRB->setChecked(true);
            options.IncludeAssessorDetailsCB->setChecked(true);
            options.SchemaLocationEC->setText(QStringLiteral("  https://x.example/s.xsd "));
            // Choosing a version changes no other control.
            options.V14RB->setChecked(true);
            EXPECT_TRUE(options.IncludeInoutDataPDFRB->isChecked());
            return int(QDialog::Accepted);
        });
        RunXmlExportOptionsDialog(dialog);
    }
    // Reads the options back from gEpc and compares the whole structure, so an unexpected change
    // in any field fails the test. The schema location has lost the blanks typed around it.
    const XmlExportOptions stored = XmlExportOptionsFromSettings();
    EXPECT_EQ(stored, (XmlExportOptions{14, false, true, true,
                                        QStringLiteral("https://x.example/s.xsd"), true}));
    // The program-wide reset forgets the run's choice.
    gEpc.resetToDefaults();
    EXPECT_FALSE(gEpc.IncludeRRN);
}

} // namespace
