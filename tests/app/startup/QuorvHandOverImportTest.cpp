/*
 * Checks how a Quorv file becomes dwellings, both when handed over by another program and when
 * named on the command line. A fake of the building-model services supplies the groups and records
 * the calls, while the scripted runner answers the dialogs in the order queued. Several groups go
 * straight to the options dialog, whereas a single group or none opens the building chooser first.
 * Accepted options end up in gSapModel and gSap2012, and the rebuild callback is counted. The last
 * tests cover the dialogs' own design and the store that keeps one instance of each dialog class.
 */
#include "app/startup/QuorvHandOverImport.h"
#include "app/startup/ProgramDialogs.h"
#include "app/startup/QuorvImportDialogs.h"
#include "corewidgets/dialogs/ModalRunner.h"
#include "sap2012/Sap2012Globals.h"
#include "sapmodel/SapModelGlobals.h"
#include "tests/support/ScriptedUserInteraction.h"

#include "core/CoreGlobals.h"

#include <QFile>
#include <QGroupBox>
#include <QListWidget>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The building-model services, recording what the import asked of them.
class FakeQuorvServices final : public QuorvImportServices {
public:
    // Given back for whatever file is asked about. Their number decides the path of the import:
    // three skip the chooser, one opens it.
    QStringList groups;
    QStringList buildings;
    QStringList added;      // "file|group"
    QStringList reimported; // "file|description"
    QStringList notSap2009; // descriptions that are not SAP 2009/2012 dwellings
    // Set by a successful Reimport as well as by SetProjectChanged, so it tells that something
    // changed but not which of the two did it.
    bool changed = false;

    QStringList DwellingGroups(const QString&) override { return groups; }
    QStringList BuildingDescriptions() override { return buildings; }
    // The call is recorded before the result code is looked up, so a refused group appears in the
    // list too. With refusals holding Flat 2 and 3, the call returns 3 and the list still gains
    // the Flat 2 entry.
    int AddDwelling(const QString& FileName, const QString& Group) override {
        added << FileName + u'|' + Group;
        return refusals.value(Group, 0);
    }
    // The import's result code of a group, 0 when not listed.
    QMap<QString, int> refusals;
    // Here the refusal comes first, so the list holds successful re-imports only and the project
    // stays unchanged after a refusal.
    bool Reimport(const QString& FileName, const QString& Description) override {
        if (notSap2009.contains(Description))
            return false;
        reimported << FileName + u'|' + Description;
        changed = true;
        return true;
    }
    void SetProjectChanged() override { changed = true; }
};

const QString File = QStringLiteral("/m/house.MIT");

// GoogleTest builds a new fixture for each test, so the records and the rebuild count start empty.
// Within one test they add up over several calls of Import.
struct QuorvHandOverImport : ::testing::Test {
    FakeQuorvServices services;
    ScriptedModalRunner runner;
    int rebuilds = 0;
    // Passes the program-wide dialogs, so a second Import in the same test works with the same
    // instances as the first.
    void Import() {
        ImportHandedOverFile(File, services, ProgramDialog<TSelectBuildingToRefreshForm>(),
                             ProgramDialog<TQuorvImportOptionsDlg>(), [this] { ++rebuilds; });
    }
    // Picks a row and then closes with the given result. It works because the script runs once the
    // dialog is open, when the import has already filled the list.
    static int Choose(QDialog& Dialog, int Row, int Result) {
        static_cast<TSelectBuildingToRefreshForm&>(Dialog).DwellingsLB->setCurrentRow(Row);
        return Result;
    }
};

} // namespace

TEST_F(QuorvHandOverImport, ThreeGroupsGiveThreeDwellingsWithoutTheChooser) {
    services.groups = {QStringLiteral("Flat 1"), QStringLiteral("Flat 2"),
                       QStringLiteral("Flat 3")};
    // Leaves the SAP version at index 1 and moves the consolidation from 1 to 2, so that one
    // global shows the designed value and the other a changed one.
    runner.queue([](QDialog& Dialog) {
        auto& options = static_cast<TQuorvImportOptionsDlg&>(Dialog);
        EXPECT_EQ(options.SAPVersionIndex(), 1); // as designed
        EXPECT_EQ(options.ConsolidationIndex(), 1);
        options.SetConsolidationIndex(2);
        return int(QDialog::Accepted);
    });
    Import();
    EXPECT_EQ(runner.opened(), QStringList{QStringLiteral("QuorvImportOptionsDlg")});
    EXPECT_EQ(services.added,
              (QStringList{File + QStringLiteral("|Flat 1"), File + QStringLiteral("|Flat 2"),
                           File + QStringLiteral("|Flat 3")}));
    // The tree is rebuilt after each added dwelling, not once at the end.
    EXPECT_EQ(rebuilds, 3);
    EXPECT_TRUE(services.changed);
    // Index 1 of the version group stands for 992. The next test picks index 0 and gets 990.
    EXPECT_EQ(gSapModel.GlobalQuorvImportSAPVersion, 992);
    EXPECT_EQ(gSap2012.GlobalQuorvConsolidation, 2);
}

// The chooser lists old dwellings along with the others, as whether one can be re-imported is
// decided later. Asking for a new dwelling there leads on to the options dialog, so the two
// answers must be queued in that order.
TEST_F(QuorvHandOverImport, OneGroupShowsEveryBuildingOfTheProject) {
    services.groups = {QStringLiteral("House")};
    services.buildings = {QStringLiteral("Semi 2005"), QStringLiteral("Old SAP 9.70"),
                          QStringLiteral("Terrace 2012")};
    runner.queue([this](QDialog& Dialog) {
        auto& chooser = static_cast<TSelectBuildingToRefreshForm&>(Dialog);
        EXPECT_EQ(chooser.windowTitle(), QStringLiteral("Import Quorv File"));
        QStringList listed;
        for (int i = 0; i < chooser.DwellingsLB->count(); ++i)
            listed << chooser.DwellingsLB->item(i)->text();
        EXPECT_EQ(listed, services.buildings);
        // Nothing is selected at the start, so a user who wants to refresh a dwelling has to pick
        // one.
        EXPECT_TRUE(chooser.SelectedDescription().isEmpty());
        return int(QuorvImportNewDwelling);
    });
    runner.queue([](QDialog& Dialog) {
        static_cast<TQuorvImportOptionsDlg&>(Dialog).SetSAPVersionIndex(0);
        return int(QDialog::Accepted);
    });
    Import();
    EXPECT_EQ(services.added, QStringList{File + QStringLiteral("|House")});
    EXPECT_EQ(gSapModel.GlobalQuorvImportSAPVersion, 990);
    // The options were accepted without touching the consolidation, so the designed index 1 is
    // stored.
    EXPECT_EQ(gSap2012.GlobalQuorvConsolidation, 1);
    EXPECT_EQ(rebuilds, 1);
}

// Cancels once on each path: two groups reach the options dialog, one group reaches the chooser.
TEST_F(QuorvHandOverImport, CancelImportsNothing) {
    services.groups = {QStringLiteral("A"), QStringLiteral("B")};
    runner.queue([](QDialog&) { return int(QDialog::Rejected); }); // the options dialog
    Import();
    services.groups = {QStringLiteral("A")};
    runner.queue([](QDialog&) { return int(QDialog::Rejected); }); // the chooser
    Import();
    EXPECT_EQ(runner.opened(), (QStringList{QStringLiteral("QuorvImportOptionsDlg"),
                                            QStringLiteral("SelectBuildingToRefreshForm")}));
    EXPECT_TRUE(services.added.isEmpty());
    EXPECT_TRUE(services.reimported.isEmpty());
    EXPECT_FALSE(services.changed);
    // Still -1 after both cancels, so the version is written only when the options are accepted.
    // Other tests store 992 or 990 in the same global, so it has to be reset between tests.
    EXPECT_EQ(gSapModel.GlobalQuorvImportSAPVersion, -1);
    EXPECT_EQ(rebuilds, 0);
}

TEST_F(QuorvHandOverImport, ReimportNeedsASelectionAndASap2009Dwelling) {
    services.buildings = {QStringLiteral("Bungalow"), QStringLiteral("Old SAP 9.70")};
    services.notSap2009 = {QStringLiteral("Old SAP 9.70")};
    // Retry with nothing selected: the message, and the dialog stays for the next answer.
    runner.queue([](QDialog&) { return int(QuorvImportReimport); });
    // Both answers serve a single Import. The first is refused for want of a selection, and the
    // second picks row 0, Bungalow, in the same open dialog.
    runner.queue([](QDialog& Dialog) { return Choose(Dialog, 0, QuorvImportReimport); });
    Import();
    EXPECT_EQ(runner.refusedCloses(), 1);
    EXPECT_EQ(TestUser().messageTexts(),
              QStringList{QStringLiteral("Please select a dwelling to import into / refresh.")});
    EXPECT_EQ(services.reimported, QStringList{File + QStringLiteral("|Bungalow")});
    EXPECT_EQ(rebuilds, 0); // nothing rebuilt
    EXPECT_TRUE(services.added.isEmpty());

    // Drops the earlier message, so the list compared below holds that of the second import alone.
    TestUser().clear();
    runner.queue([](QDialog& Dialog) { return Choose(Dialog, 1, QuorvImportReimport); });
    Import();
    EXPECT_EQ(TestUser().messageTexts(), QStringList{NotSap2009DwellingText});
    // Row 1 is the dwelling the service refuses, so the count stays at the 1 from the first
    // import.
    EXPECT_EQ(services.reimported.size(), 1);
}

// The export named on the command line: a missing file, gross areas, and an import of every
// group after the options dialog with a refused group named.
TEST_F(QuorvHandOverImport, CommandLineExportIsImportedAfterTheOptionsDialog) {
    QTemporaryDir folder;
    const QString model = folder.filePath(QStringLiteral("estate.MIT"));
    // There is no chooser on this path, so the groups of the file can only become new dwellings.
    const auto importIt = [&](const QString& Path) {
        ImportCommandLineQuorvExport(Path, services, ProgramDialog<TQuorvImportOptionsDlg>(),
                                     [this] { ++rebuilds; });
    };
    // The file does not exist yet at this point, which gives the first message.
    importIt(model);
    EXPECT_EQ(TestUser().messageTexts(), QStringList{"File not found - " + model});

    // An empty file is enough, since the groups come from the fake services and not from its
    // content.
    QFile(model).open(QIODevice::WriteOnly);
    const QString settings = folder.filePath(QStringLiteral("calvix.ini"));
    QFile ini(settings);
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[SAP_2]\r\nNewElementAreasAreGross=1\r\n");
    ini.close();
    // Named only after the file is closed, so the setting is on disk when the import looks for it.
    // Gross areas stop the import before the options dialog opens.
    gCore.GlobalIniFileName = settings;
    TestUser().clear();
    importIt(model);
    EXPECT_EQ(TestUser().messageTexts(), QStringList{QuorvNeedsNetAreasText});
    EXPECT_TRUE(runner.opened().isEmpty());

    // Without the settings file the gross areas no longer apply, and the same model can go
    // through.
    gCore.GlobalIniFileName.clear();
    TestUser().clear();
    services.groups = {QStringLiteral("Flat 1"), QStringLiteral("Flat 2")};
    services.refusals.insert(QStringLiteral("Flat 2"), 3);
    runner.queue([](QDialog&) { return int(QDialog::Accepted); });
    importIt(model);
    EXPECT_EQ(runner.opened(), QStringList{QStringLiteral("QuorvImportOptionsDlg")});
    // Flat 2 is here because the fake records the request before it refuses it.
    EXPECT_EQ(services.added, (QStringList{model + "|Flat 1", model + "|Flat 2"}));
    EXPECT_EQ(TestUser().messageTexts(),
              QStringList{"Error 3 importing \"Flat 2\" from \"" + model + "\""});
    // Two groups were tried, but the refused one brings no rebuild.
    EXPECT_EQ(rebuilds, 1);
    ASSERT_FALSE(TestUser().progressWindows().empty());
    const auto& bar = TestUser().progressWindows().back();
    // For two groups the maximum is 1, one less than their number. The refused group still shows
    // its name on the bar.
    EXPECT_EQ(bar.maximum, 1);
    EXPECT_EQ(bar.messages, (QStringList{"Flat 1", "Flat 2"}));
}

// The texts are compared exactly, and several of them end with a blank that belongs to the design.
TEST(QuorvImportDialogs, CaptionsAndItemsAsDesigned) {
    TQuorvImportOptionsDlg options;
    EXPECT_EQ(options.windowTitle(), QStringLiteral("Quorv Import Options"));
    EXPECT_EQ(options.SAPVersionRG->title(), QStringLiteral("SAP Version"));
    EXPECT_EQ(options.ConsolidationOptionsRG->title(), QStringLiteral("Consolidation options "));
    QStringList items;
    for (const QRadioButton* button : options.ConsolidationOptionsRG->findChildren<QRadioButton*>())
        items << button->text();
    EXPECT_EQ(items, (QStringList{QStringLiteral("Do not consolidate any elements "),
                                  QStringLiteral("Consolidate elements within rooms"),
                                  QStringLiteral("Consolidate elements within dwelling ")}));
    EXPECT_TRUE(options.OKBtn->isDefault());
    TSelectBuildingToRefreshForm chooser;
    EXPECT_EQ(chooser.Button1->text(),
              QStringLiteral("Re-import the data into the selected dwelling "));
}

TEST(ProgramDialogs, OneInstancePerClassUntilFreed) {
    EXPECT_EQ(ProgramDialogs::Count(), 0); // emptied before each test
    TQuorvImportOptionsDlg& first = ProgramDialog<TQuorvImportOptionsDlg>();
    EXPECT_EQ(&ProgramDialog<TQuorvImportOptionsDlg>(), &first);
    ProgramDialog<TSelectBuildingToRefreshForm>();
    EXPECT_EQ(ProgramDialogs::Count(), 2);
    // Moves the index away from the designed 1, so the last check can tell a new dialog from the
    // old one.
    first.SetSAPVersionIndex(0);
    // The reference named first is dangling from here on and must not be used again.
    ProgramDialogs::FreeAll();
    EXPECT_EQ(ProgramDialogs::Count(), 0);
    EXPECT_EQ(ProgramDialog<TQuorvImportOptionsDlg>().SAPVersionIndex(), 1); // a fresh one
}
