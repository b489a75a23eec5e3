/*
 * Runs the main form's commands for editing, copying and restarting SAP dwellings and checks which
 * dialog opens, on which page, and what becomes of the project. The dwellings come in three
 * classes: SAP 9.70, SAP 2005 and the later one for versions 9.90 to 9.92. The SAP 9.70 worksheet
 * and the short-fall wizard go through a recording service, other dialogs through a queue of
 * scripted answers filled before the command runs. The commands work on the selected tree node, so
 * a test adds a building, rebuilds the tree and selects it first. The project's changed flag is
 * cleared just before a step whose effect on it is checked.
 */
#include "app/TCalvixMainForm.h"
#include "app/commands/CommandServices.h"
#include "app/commands/sap/Sap970Worksheet.h"
#include "app/mainwindow/ProjectTreeModel.h"
#include "app/mainwindow/SapResultPanels.h"
#include "core/CoreGlobals.h"
#include "corewidgets/dialogs/ModalRunner.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sap2005/sap970/TDwelling.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/fabric/TElement.h"
#include "sapmodel/project/TMultipleDwelling.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "sapmodel/texts/SapElementVocabulary.h"
#include "sapui/sap2005/TScotishSimplifiedApproachDlg.h"
#include "sapui/worksheet2005/TSAP_V98_EditWorksheetValuesDlg.h"
#include "sapui/worksheet2012/TSAP_V99_EditWorksheetValuesDlg.h"
#include "tests/sap2005/Sap2005TestDwelling.h"
#include "tests/sap2005/support/Sap970TestDwelling.h"
#include "tests/sap2012/support/Sap2012TestDwelling.h"
#include "tests/support/ScriptedUserInteraction.h"
#include "uvalue/model/TConstruction.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

// The commands' services with the SAP 9.70 worksheet dialog recorded (answered by Result).
class Sap970Services final : public ProjectCommandServices {
public:
    std::vector<Sap970WorksheetRequest> requests;
    // Cancel unless a test says otherwise, so a forgotten answer changes nothing.
    int result = QDialog::Rejected;
    std::optional<int> RunSap970Worksheet(TDwelling&, const Sap970WorksheetRequest& R) override {
        // Only the request is kept, not the dwelling, which is why the SAP 9.70 cases below cannot
        // compare the dwelling handed over.
        requests.push_back(R);
        return result;
    }
    bool RunProjectInformation(const ProjectInfoRequest&, ProjectInfoValues&) override {
        return false;
    }
    // The short-fall wizard: counted, answered by ShortFallResult.
    int shortFallRuns = 0;
    bool shortFallResult = false;
    bool RunShortFallWizard(TSAP_V98_Dwelling&) override {
        ++shortFallRuns;
        return shortFallResult;
    }
};

// What a worksheet dialog saw when the command ran it.
struct DialogSeen {
    // The page of -1 and the null dwelling remain when the dialog is neither of the two worksheet
    // classes; only its name is then known.
    QString name;
    int page = -1;
    const TBuilding* dwelling = nullptr;
};

class SapEditingCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestUser().clear();
        // The services are set for each test anew, as each has its own form; one test replaces
        // them with null to reach the program's own dialog.
        form.SetCommandServices(&services);
    }
    // Adds the building under its description and rebuilds the tree.
    template <typename T> T& add(std::unique_ptr<T> Building, const QString& Name) {
        // Taken before the pointer is moved into the project's list, which owns the building from
        // then on.
        T& building = *Building;
        building.BuildingDescription = Name;
        GlobalProject().Buildings->add(Name, std::move(Building));
        // Without the rebuild the new building would have no node for select() to find.
        form.UpdateProjectManagerTreeView();
        return building;
    }
    void select(const QString& Name) {
        // The first node with the text wins. If none is found, the fatal check leaves this helper
        // only and the calling test goes on with the old selection.
        const int row = static_cast<int>(form.ProjectTreeItems->Texts().indexOf(Name));
        ASSERT_GE(row, 0) << qPrintable(Name);
        form.ProjectTreeSelected->SelectAbsolute(row);
    }
    template <typename T> T& addSelected(std::unique_ptr<T> Building, const QString& Name) {
        T& building = add(std::move(Building), Name);
        select(Name);
        return building;
    }
    // The next worksheet dialog recorded and answered (Accepted without its close checks).
    void answerWorksheet(int Result) {
        // The result is captured by copy because the script runs later, when the command opens the
        // dialog.
        runner.queue([this, Result](QDialog& Dialog) {
            DialogSeen seen{Dialog.objectName()};
            // The page and dwelling are read while the dialog is open. Each class has its own
            // notebook and dwelling, so the concrete class must be found first.
            if (auto* v99 = dynamic_cast<TSAP_V99_EditWorksheetValuesDlg*>(&Dialog)) {
                seen.page = v99->TabbedNotebook->currentIndex();
                seen.dwelling = &v99->Dwelling();
            } else if (auto* v98 = dynamic_cast<TSAP_V98_EditWorksheetValuesDlg*>(&Dialog)) {
                seen.page = v98->TabbedNotebook->currentIndex();
                seen.dwelling = &v98->Dwelling();
            }
            dialogs.push_back(seen);
            // The result is stored in the dialog as well as returned, so a command that reads
            // either gets the same answer. Setting it directly goes past accept().
            Dialog.setResult(Result);
            return Result;
        });
    }
    QAction* sapItem(const char* Name) const {
        return form.MenuBarItems(MenuBars::SAPMainMenu).action(Name);
    }
    QAction* mainItem(const char* Name) const {
        return form.MenuBarItems(MenuBars::MainMenu).action(Name);
    }

    // The services and the runner stand before the form, so they are destroyed after it and stay
    // valid as long as it lives.
    Sap970Services services;
    ScriptedModalRunner runner;
    std::vector<DialogSeen> dialogs;
    TCalvixMainForm form;
};

std::unique_ptr<TSAP_V98_Dwelling> NewV98() {
    return std::make_unique<TSAP_V98_Dwelling>(V98SAPTypes::ActualDER_V98SAPTypes);
}

// The same house each time with only the version changed, so differences between 990, 991 and 992
// come from the version alone.
std::unique_ptr<TSAP_V99_Dwelling> HouseAt(int Version) {
    auto house = MakeSemiDetachedHouse2012();
    house->SetSAPVersion(Version);
    return house;
}

} // namespace

// "&Ventilation..." and "Summer overheating..." on each generation: the dialog of the
// generation on the page of the generation's own order, the dwelling handed over.
TEST_F(SapEditingCommandsTest, TaggedItemsOpenTheGenerationsPage) {
    TSAP_V98_Dwelling& v98 = add(NewV98(), QStringLiteral("A 2005"));
    TSAP_V99_Dwelling& v99 = add(HouseAt(992), QStringLiteral("B 2012"));
    add(std::make_unique<TDwelling>(), QStringLiteral("C 970"));

    struct Case {
        const char* dwelling;
        const char* item;
        const char* dialog; // empty: the SAP 9.70 dialog's request
        int page;
        const TBuilding* handed;
    };
    // One menu item leads to different pages: ventilation is page 6, 1 and 6 for the three
    // generations, summer overheating 7, 7 and 0.
    const Case cases[] = {
        {"A 2005", "Ventilation1", "TSAP_V98_EditWorksheetValuesDlg", 6, &v98},
        {"B 2012", "Ventilation1", "TSAP_V99_EditWorksheetValuesDlg", 1, &v99},
        {"C 970", "Ventilation1", "", 6, nullptr},
        {"A 2005", "SummerOverheating1", "TSAP_V98_EditWorksheetValuesDlg", 7, &v98},
        {"B 2012", "SummerOverheating1", "TSAP_V99_EditWorksheetValuesDlg", 7, &v99},
        {"C 970", "SummerOverheating1", "", 0, nullptr},
    };
    for (const Case& c : cases) {
        dialogs.clear();
        services.requests.clear();
        select(QLatin1String(c.dwelling));
        // An answer is queued only where a dialog will open. For SAP 9.70 the service replies
        // without one, and the queued answer would be left over for the next case.
        if (*c.dialog)
            answerWorksheet(QDialog::Rejected);
        sapItem(c.item)->trigger();
        if (*c.dialog) {
            ASSERT_EQ(dialogs.size(), 1u) << c.dwelling << " " << c.item;
            EXPECT_EQ(dialogs[0].name, QLatin1String(c.dialog));
            EXPECT_EQ(dialogs[0].page, c.page) << c.dwelling << " " << c.item;
            // Compares addresses, so the dialog must work on the project's own dwelling and not on
            // a copy.
            EXPECT_EQ(dialogs[0].dwelling, c.handed);
        } else {
            ASSERT_EQ(services.requests.size(), 1u) << c.item;
            EXPECT_EQ(services.requests[0].Page, c.page) << c.item;
            // An element tag of 0 goes with opening a page from the menu; the panel buttons pass a
            // tag of their own.
            EXPECT_EQ(services.requests[0].EditElementTag, 0);
        }
    }
    EXPECT_TRUE(TestUser().messageTexts().isEmpty());
    EXPECT_FALSE(GlobalProject().getDirtyBit()) << "Cancel changes nothing";
}

// OK marks the project changed and refreshes the generation's panel; Apply refreshes it
// through the callback the dialog was given; with no dwelling only the error is shown.
TEST_F(SapEditingCommandsTest, OkApplyAndNoDwelling) {
    form.UpdateProjectManagerTreeView();
    form.ProjectTreeSelected->SelectAbsolute(0); // the project: no dwelling
    form.EditWorksheetValues(1);
    ASSERT_EQ(TestUser().messages().size(), 1u);
    EXPECT_EQ(TestUser().messages()[0].kind, MessageKind::Error);
    EXPECT_EQ(TestUser().messageTexts(),
              QStringList{QStringLiteral("Error finding dwelling (EditWorksheetValues).")});
    // The error comes instead of a dialog, not after one.
    EXPECT_TRUE(runner.opened().isEmpty());

    addSelected(NewV98(), QStringLiteral("Flat"));
    GlobalProject().SetDirtyBit(false);
    runner.queue([this](QDialog& Dialog) {
        // An unchecked cast, which holds because the selected dwelling is a SAP 2005 one and its
        // command opens this class.
        auto& worksheet = static_cast<TSAP_V98_EditWorksheetValuesDlg&>(Dialog);
        // The new flat has no heating, which the dialog's own close checks refuse.
        worksheet.CloseQuery = [](int) { return true; };
        // The panel is checked while the dialog is still open, so its refresh cannot come from
        // what the command does after closing.
        worksheet.ApplyBTClick();
        EXPECT_NE(form.SapV98Panel(), nullptr) << "Apply refreshed the panel";
        Dialog.setResult(QDialog::Rejected);
        return int(QDialog::Rejected);
    });
    form.EditOpaqueElementsSBClick();

    // Cleared again, so that the flag checked below belongs to OK and not to the earlier Apply.
    GlobalProject().SetDirtyBit(false);
    answerWorksheet(QDialog::Accepted);
    form.EditOpaqueElementsSBClick();
    // One entry after two runs: the Apply run used a script of its own that records nothing here.
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].page, 1) << "walls, roofs and floors";
    EXPECT_TRUE(GlobalProject().getDirtyBit());

    services.result = QDialog::Accepted;
    addSelected(std::make_unique<TDwelling>(), QStringLiteral("Old"));
    GlobalProject().SetDirtyBit(false);
    // The argument is the command's number and not a page: 4 becomes page 2 of the SAP 9.70
    // dialog.
    form.EditWorksheetValues(4);
    ASSERT_EQ(services.requests.size(), 1u);
    EXPECT_EQ(services.requests[0].Page, 2);
    EXPECT_TRUE(GlobalProject().getDirtyBit());
    EXPECT_NE(form.Sap970Panel(), nullptr);
}

// The program's service shows the SAP 9.70 worksheet dialog on the page asked; Cancel changes
// nothing.
TEST_F(SapEditingCommandsTest, TheProgramShowsTheSap970WorksheetDialog) {
    // Takes the recording service away, so the form has to show its own dialog.
    form.SetCommandServices(nullptr);
    addSelected(std::make_unique<TDwelling>(), QStringLiteral("Old"));
    GlobalProject().SetDirtyBit(false);
    // Hides the fixture's runner of the same name for the rest of this test.
    ScriptedModalRunner runner;
    int page = -1;
    runner.queue([&](QDialog& Dialog) {
        // The dialog's class is not known in this code, so its notebook is found by object name.
        page = Dialog.findChild<QTabWidget*>(QStringLiteral("TabbedNotebook"))->currentIndex();
        return int(QDialog::Rejected);
    });
    form.EditWorksheetValues(4);
    EXPECT_EQ(runner.opened(), QStringList{"TEditWorksheetValuesDlg"});
    // The same page as the recorded request for command 4, so the real dialog follows what the
    // request asks.
    EXPECT_EQ(page, 2);
    EXPECT_FALSE(GlobalProject().getDirtyBit());
}

// A Scottish dwelling entered by the simplified approach: OK stores the fields (a bad number
// reads 0), Cancel keeps them, "Convert to Full Approach" stores them and leaves the approach;
// each way the project is changed and the approach applied again (its fixed air test value).
TEST_F(SapEditingCommandsTest, ScottishSimplifiedApproach) {
    TSAP_V98_Dwelling& d = addSelected(NewV98(), QStringLiteral("Croft"));
    // The country and the approach flag set in the loop together make this a dwelling of the
    // simplified approach.
    d.Country = Countries::id_Scotland;
    struct Case {
        const char* what;
        int result;
        bool confirms;
        bool stored;
        bool useAfter;
    };
    // Convert is the one way out that asks a question first, so only its row has a Yes to queue.
    const Case cases[] = {
        {"OK", QDialog::Accepted, false, true, true},
        {"Cancel", QDialog::Rejected, false, false, true},
        {"Convert", TScotishSimplifiedApproachDlg::ConvertToFullApproach, true, true, false},
    };
    for (const Case& c : cases) {
        // All cases share one dwelling, so each starts by putting back what the last may have
        // changed; Convert, for one, leaves the approach switched off.
        d.UseScotishSimplified = true;
        d.ScotishSimplifiedExposedWallArea = 40;
        d.ScotishSimplifiedExposedRoofArea = 30;
        d.zRoomHeightV98[2] = 2.475;
        // Any value but 10 would do: finding 10 afterwards shows that the approach was applied
        // again.
        d.L50Value = 3;
        GlobalProject().SetDirtyBit(false);
        if (c.confirms)
            TestUser().queueAnswer(MessageResult::Yes);
        runner.queue([&c](QDialog& Dialog) {
            auto& scottish = dynamic_cast<TScotishSimplifiedApproachDlg&>(Dialog);
            // The dwelling's height 2 appears in edit 1 of the form, and all three decimals must
            // be shown.
            EXPECT_EQ(scottish.FloorHeightEC[1]->text(), QStringLiteral("2.475"));
            scottish.ExposedWallAreaEC->setText(QStringLiteral("52.5"));
            scottish.ExposedRoofAreaEC->setText(QStringLiteral("thirty"));
            // Accepted past the approach's own close checks, which are the dialog's.
            if (c.result == QDialog::Accepted)
                Dialog.setResult(c.result);
            // The script refers to the case of this pass, which is still alive since the command
            // runs it within the same pass.
            return c.result;
        });
        form.EditWorksheetValues(2);
        // Typed were "52.5" and "thirty". When stored, the areas become 52.5 and 0; after Cancel
        // they stay 40 and 30.
        EXPECT_EQ(d.ScotishSimplifiedExposedWallArea, c.stored ? 52.5 : 40) << c.what;
        EXPECT_EQ(d.ScotishSimplifiedExposedRoofArea, c.stored ? 0 : 30) << c.what;
        // The height holds in each case, as the form shows it in full and storing it back loses no
        // digits.
        EXPECT_DOUBLE_EQ(d.zRoomHeightV98[2], 2.475) << c.what;
        EXPECT_EQ(d.UseScotishSimplified, c.useAfter) << c.what;
        EXPECT_TRUE(GlobalProject().getDirtyBit()) << c.what;
        // The value goes from 3 to 10 even after Cancel and after Convert.
        EXPECT_EQ(d.L50Value, 10) << c.what;
    }
    EXPECT_EQ(runner.opened(), QStringList(3, QStringLiteral("TScotishSimplifiedApproachDlg")));
}

// An achievable U-value button opens the walls, roofs and floors page with the element whose
// U-value the button shows exactly (0.2345, shown as 0.23), which the dialog opens in its editor
// when it shows; a button without a dwelling selected does nothing.
TEST_F(SapEditingCommandsTest, ElementShortcutOpensTheButtonsElement) {
    for (int version : {992, 981}) {
        // Held by the SAP 2005 type because the later class derives from it, so the rest of the
        // pass serves both.
        std::unique_ptr<TSAP_V98_Dwelling> made;
        if (version == 992)
            made = MakeSemiDetachedHouse2012();
        else
            made = NewV98();
        TSAP_V98_Dwelling& d =
            addSelected(std::move(made), QStringLiteral("House %1").arg(version));
        const QString guid = QStringLiteral("{0C0FFEE0-0000-4000-8000-000000000001}");
        // The sort key is built from the same kind and guid that the element itself is given.
        d.ElementCollection->add(ElementSortKey(ElementTypes::id_ExposedWall, guid),
                                 std::make_unique<TElement>(ElementTypes::id_ExposedWall, 0.2345,
                                                            40, 0, 0, QStringLiteral("Brick"), 0,
                                                            QString(), 0, 0, 0, false, false,
                                                            QString(), 0, 0, 0, guid, QString()));
        // The panel as its refresh leaves it, the walls button showing the wall's U-value.
        if (version == 992)
            form.UpdateSAP_V99_Display(PanelSender::Other);
        else
            form.UpdateSAP_V98_Display(PanelSender::Other);
        // Both versions are shown in this one panel class.
        ASSERT_NE(form.SapV98Panel(), nullptr);
        SapV98ResultPanel& panel = *form.SapV98Panel();
        // Set by hand to the exact value of the wall added above. A lookup by the rounded 0.23
        // would not match 0.2345.
        panel.ElementUvalues[static_cast<std::size_t>(SapElementButton::Walls)] = 0.2345;

        // A new runner for each pass, so the count of opened dialogs starts again from nothing.
        ScriptedModalRunner shortcut;
        int page = -1;
        shortcut.queue([&page](QDialog& Dialog) {
            if (auto* v99 = dynamic_cast<TSAP_V99_EditWorksheetValuesDlg*>(&Dialog)) {
                page = v99->TabbedNotebook->currentIndex();
                // The runner does not show the dialog, so the showing is triggered by hand. It
                // opens the element editor, which takes the second queued answer while this script
                // is still running.
                v99->FormShow();
            } else if (auto* v98 = dynamic_cast<TSAP_V98_EditWorksheetValuesDlg*>(&Dialog)) {
                page = v98->TabbedNotebook->currentIndex();
                v98->FormShow();
            }
            return int(QDialog::Rejected);
        });
        // The element editor the showing opens, cancelled.
        shortcut.queue([](QDialog&) { return int(QDialog::Rejected); });
        panel.ElementButtons[static_cast<std::size_t>(SapElementButton::Walls)]->click();
        // Walls, roofs and floors are page 2 in the later worksheet and page 1 in the SAP 2005
        // one.
        EXPECT_EQ(page, version == 992 ? 2 : 1) << version;
        // Fatal, because the next check reads entry 1 and needs it to exist.
        ASSERT_EQ(shortcut.opened().size(), 2) << version;
        EXPECT_EQ(shortcut.opened().at(1), QStringLiteral("TEditOpaqueElementDlg")) << version;

        // The panel keeps its button and its U-value, so only the missing selection can stop the
        // second click.
        form.ProjectTreeSelected->clearSelection();
        panel.ElementButtons[static_cast<std::size_t>(SapElementButton::Walls)]->click();
        EXPECT_EQ(shortcut.opened().size(), 2) << "nothing selected";
        // This frees the dwelling, so `d` is not to be used any more; the next pass starts with no
        // buildings.
        GlobalProject().ClearBuildings();
        form.UpdateProjectManagerTreeView();
    }
}

// Each source kind with each copy: the refusal, or the new dwelling's class, name, version and
// 9.81 flag; the source compared equal before and after; the tree shows the copy.
TEST_F(SapEditingCommandsTest, CopiesIntoAnotherGeneration) {
    using F = TCalvixMainForm;
    enum Kind { V970, V981, V990, V991, V992, Construction, Nothing };
    // Null is returned for a selection that is no building. The return type is spelled out because
    // the branches yield different pointer types.
    const auto addSource = [this](Kind K) -> TBuilding* {
        const QString name = QStringLiteral("Source");
        switch (K) {
        case V970:
            return &addSelected(MakeSap970House(), name);
        case V981: {
            auto house = MakeTwoStoreyHouse();
            house->SAP_981 = true;
            return &addSelected(std::move(house), name);
        }
        case V990:
            return &addSelected(HouseAt(990), name);
        case V991:
            return &addSelected(HouseAt(991), name);
        case V992:
            return &addSelected(HouseAt(992), name);
        case Construction:
            // A construction has a tree node but is no building, so this tests a selection that is
            // present and still not a dwelling.
            GlobalProject().UvalueObjectsList.add(name,
                                                  std::make_unique<TConstruction>(name, QString()));
            form.UpdateProjectManagerTreeView();
            select(name);
            return nullptr;
        case Nothing:
            form.UpdateProjectManagerTreeView();
            form.ProjectTreeSelected->clearSelection();
            return nullptr;
        }
        // Each enumerator has returned above; this gives the function a value on the path the
        // compiler still sees.
        return nullptr;
    };
    enum Made { None, Sap2005, Sap2012 };
    struct Case {
        Kind source;
        // A pointer to the form's method, so that one loop can run all the copy commands.
        void (F::*command)();
        const char* message; // empty: a copy is made
        Made made;
        const char* suffix = "";
        int version = 0;
        bool sap981 = false;
    };
    const auto to98 = &F::ConvertFromV97toV98Click;
    const auto to990 = &F::CopyselectedSAPV98x2005dwellingtoaV9902009dwelling1Click;
    // Whatever its name says, the table has this command accept 9.90, 9.91 and 9.92 houses and
    // refuse a 9.81 one.
    const auto to992 = &F::CopyselectedSAPV9602009dwellingtoaV9922012dwelling1Click;
    const auto to98x = &F::ConvertselectedSAP990dwellingto98xDwelling1Click;
    // Also makes a 9.90 copy, but from a 9.92 house only: a 9.91 source is refused, and with
    // another message than a 9.81 one.
    const auto back990 = &F::CopyselectedSAPV9922012dwellingtoaV9902009dwelling1Click;
    const char* notV97 = "The select item is not a SAP Version 97 dwelling.";
    const char* notV98x = "The select item is not a SAP Version 98x dwelling.";
    const char* notV990 = "The select item is not a SAP Version 9.90 dwelling.";
    const char* notV99x = "The select item is not a SAP Version 9.9x dwelling.";
    const char* notV992 = "The select item is not a SAP Version 9.92 dwelling.";
    const char* noneSelected = "Select a dwelling to copy.";
    // Rows with a message leave out the suffix, version and flag, which the loop does not look at
    // for them. The third command takes a 9.92 house where it asks for 98x, as the later class is
    // a SAP 2005 dwelling too.
    const Case cases[] = {
        {V970, to98, "", Sap2005, " - SAP Version 98", 980, false},
        {V981, to98, notV97, None},
        {V990, to98, notV97, None},
        {Construction, to98, notV97, None},
        {Nothing, to98, noneSelected, None},
        {V970, to990, notV98x, None},
        {V981, to990, "", Sap2012, " - SAP 2009 Version 990", 990, true},
        {V992, to990, "", Sap2012, " - SAP 2009 Version 990", 990, true},
        {Nothing, to990, noneSelected, None},
        {V981, to992, notV990, None},
        {V990, to992, "", Sap2012, " - SAP 2012 Version 9.92", 992, false},
        {V991, to992, "", Sap2012, " - SAP 2012 Version 9.92", 992, false},
        {V992, to992, "", Sap2012, " - SAP 2012 Version 9.92", 992, false},
        {V970, to98x, notV990, None},
        {V990, to98x, "", Sap2005, " - SAP 2005 Version 9.81", 981, true},
        {V981, back990, notV99x, None},
        {V991, back990, notV992, None},
        {V992, back990, "", Sap2012, " - SAP 2009 Version 9.90", 990, false},
        {Nothing, back990, noneSelected, None},
    };
    for (const Case& c : cases) {
        // Each case starts empty; otherwise an earlier "Source" or a copy of the same name could
        // be found in place of this one.
        GlobalProject().ClearBuildings();
        GlobalProject().UvalueObjectsList.clear();
        TestUser().clear();
        TBuilding* source = addSource(c.source);
        // Copies of the inputs alone, cut out of the source by the casts to its input bases. A
        // kind that does not apply stays empty.
        std::optional<TDwellingInputs> old970;
        std::optional<TSAP_V98_DwellingInputs> old98;
        std::optional<WorksheetValueStore> old99;
        if (source && source->asSap970Dwelling())
            old970 = static_cast<const TDwellingInputs&>(*source->asSap970Dwelling());
        // True for the later class as well, so such a source has two snapshots, this one and the
        // worksheet values.
        if (source && source->asSap2005Dwelling())
            old98 = static_cast<const TSAP_V98_DwellingInputs&>(*source->asSap2005Dwelling());
        if (source && source->asSap2012Dwelling())
            old99 = static_cast<const WorksheetValueStore&>(*source->asSap2012Dwelling());
        // Counted after the source is added: 1 for a dwelling, 0 for a construction or no
        // selection.
        const int before = GlobalProject().Buildings->count();
        GlobalProject().SetDirtyBit(false);
        (form.*c.command)();
        // The source kind prints as its number in the enum, for example 4 for V992.
        const std::string what = std::to_string(c.source) + " " + c.message + c.suffix;
        if (c.made == None) {
            EXPECT_EQ(TestUser().messageTexts(), QStringList{QLatin1String(c.message)}) << what;
            EXPECT_EQ(GlobalProject().Buildings->count(), before) << what;
            EXPECT_FALSE(GlobalProject().getDirtyBit()) << what;
            continue;
        }
        EXPECT_TRUE(TestUser().messageTexts().isEmpty()) << what;
        const QString name = QStringLiteral("Source") + QLatin1String(c.suffix);
        TBuilding* copy = FindBuildingByDescription(name);
        ASSERT_NE(copy, nullptr) << what;
        EXPECT_EQ(copy->BuildingDescription, name);
        EXPECT_TRUE(form.ProjectTreeItems->Texts().contains(name)) << what;
        EXPECT_TRUE(GlobalProject().getDirtyBit()) << what;
        // Must be non-null exactly when the later class is expected. The SAP 2005 view below
        // cannot tell them apart, since both classes provide it.
        EXPECT_EQ(copy->asSap2012Dwelling() != nullptr, c.made == Sap2012) << what;
        ASSERT_NE(copy->asSap2005Dwelling(), nullptr) << what;
        EXPECT_EQ(copy->asSap2005Dwelling()->getSAPVersion(), c.version) << what;
        // Checked in one direction only: where the table says true the flag must be set, where it
        // says false nothing is asked.
        EXPECT_TRUE(!c.sap981 || copy->SAP_981) << what;
        EXPECT_EQ(copy->asSap2005Dwelling()->V98SAPType, V98SAPTypes::ActualDER_V98SAPTypes);
        // A missing snapshot counts as unchanged. The source pointer is still good because copying
        // leaves the source in the project.
        const bool same970 =
            !old970 || *old970 == static_cast<const TDwellingInputs&>(*source->asSap970Dwelling());
        const bool same98 = !old98 || *old98 == static_cast<const TSAP_V98_DwellingInputs&>(
                                                    *source->asSap2005Dwelling());
        const bool same99 = !old99 || *old99 == static_cast<const WorksheetValueStore&>(
                                                    *source->asSap2012Dwelling());
        EXPECT_TRUE(same970 && same98 && same99) << "source unchanged: " << what;
    }
}

// The SAP 9.70 copy's name: free of the U-value constructions (1, then 2 appended), and, as the
// project holds one building of a name, of the buildings too, so a second copy is kept.
TEST_F(SapEditingCommandsTest, Sap970CopyNames) {
    addSelected(MakeSap970House(), QStringLiteral("Lodge"));
    form.ConvertFromV97toV98Click();
    // Runs again without a new selection, so the first copy must have left the source selected; a
    // SAP 2005 dwelling would be refused here.
    form.ConvertFromV97toV98Click();
    const QString base = QStringLiteral("Lodge - SAP Version 98");
    EXPECT_NE(FindBuildingByDescription(base), nullptr);
    EXPECT_NE(FindBuildingByDescription(base + QStringLiteral("1")), nullptr);

    GlobalProject().ClearBuildings();
    // The construction takes the plain name before any copy is made, so the first copy has to move
    // on to "1" and the second to "2".
    GlobalProject().UvalueObjectsList.add(base, std::make_unique<TConstruction>(base, QString()));
    addSelected(MakeSap970House(), QStringLiteral("Lodge"));
    form.ConvertFromV97toV98Click();
    // Selected by name, so the second copy starts from the source wherever its node now stands.
    select(QStringLiteral("Lodge"));
    form.ConvertFromV97toV98Click();
    EXPECT_EQ(FindBuildingByDescription(base), nullptr);
    EXPECT_NE(FindBuildingByDescription(base + QStringLiteral("1")), nullptr);
    EXPECT_NE(FindBuildingByDescription(base + QStringLiteral("2")), nullptr);
    // The source and its two copies; the construction is kept in another list and does not count.
    EXPECT_EQ(GlobalProject().Buildings->count(), 3);
}

// The details copy: the question as written, the others of the type take the source's data and
// keep their project information, the two of the source's description are left alone, a
// dwelling of the other type too; the project is changed afterwards. No: nothing.
TEST_F(SapEditingCommandsTest, CopyDetailsToTheOtherDwellings) {
    TSAP_V99_Dwelling& source = add(HouseAt(990), QStringLiteral("Plot 1"));
    // The chimneys stand for the details to be copied, the client for the project information to
    // be kept. The four dwellings start with 3, 1, 0 and 2 chimneys, so a wrong overwrite shows.
    source.NumberOfChimneys = 3;
    source.BuildingClient[0] = QStringLiteral("Source client");
    auto twin = HouseAt(990);
    twin->NumberOfChimneys = 1;
    twin->BuildingDescription = QStringLiteral("Plot 1");
    TSAP_V99_Dwelling& sameName = *twin;
    // Added by hand because add() uses one name for key and description, while the twin needs its
    // own key under the source's description.
    GlobalProject().Buildings->add(QStringLiteral("Plot 1 (twin)"), std::move(twin));
    TSAP_V99_Dwelling& other = add(HouseAt(990), QStringLiteral("Plot 2"));
    other.NumberOfChimneys = 0;
    other.BuildingClient[0] = QStringLiteral("Ms Other");
    // Cleared so that finding it set later shows that the copy asked for a new calculation.
    other.NeedsRecalc = false;
    TSAP_V98_Dwelling& older = add(MakeTwoStoreyHouse(), QStringLiteral("Plot 3"));
    older.NumberOfChimneys = 2;
    // Two dwellings have this description and the first node is taken; the 3 chimneys copied below
    // prove it is the source.
    select(QStringLiteral("Plot 1"));

    GlobalProject().SetDirtyBit(false);
    // The answer has to wait in the queue, as the question is asked inside trigger().
    TestUser().queueAnswer(MessageResult::No);
    mainItem("CopyNonGeometry990")->trigger();
    ASSERT_EQ(TestUser().messages().size(), 1u);
    EXPECT_EQ(TestUser().messages()[0].kind, MessageKind::Confirmation);
    EXPECT_EQ(TestUser().messages()[0].text,
              QStringLiteral("Are you sure you want to copy the space && water heating water "
                             "details from \"Plot 1\" to all the other 9.90 dwellings in this "
                             "project?"));
    EXPECT_EQ(other.NumberOfChimneys, 0);
    EXPECT_FALSE(GlobalProject().getDirtyBit());

    TestUser().queueAnswer(MessageResult::Yes);
    mainItem("CopyNonGeometry990")->trigger();
    EXPECT_EQ(other.NumberOfChimneys, 3);
    EXPECT_EQ(other.BuildingClient[0], QStringLiteral("Ms Other"));
    EXPECT_EQ(other.BuildingDescription, QStringLiteral("Plot 2"));
    EXPECT_TRUE(other.NeedsRecalc);
    // The twin is passed over because of its description alone; it is a separate 9.90 dwelling.
    EXPECT_EQ(sameName.NumberOfChimneys, 1);
    EXPECT_EQ(older.NumberOfChimneys, 2);
    EXPECT_TRUE(GlobalProject().getDirtyBit()) << "the overwritten dwellings must be saved";

    // The 9.81 item wants a SAP 2005 dwelling, and says so plainly.
    TestUser().clear();
    // "Plot 1", a 9.90 dwelling, is still selected, so this item refuses it without asking
    // anything.
    mainItem("CopyNonGeometry981")->trigger();
    ASSERT_EQ(TestUser().messages().size(), 1u);
    EXPECT_EQ(TestUser().messages()[0].kind, MessageKind::Plain);
    EXPECT_EQ(TestUser().messages()[0].text, QStringLiteral("Select a 9.81 dwelling."));
    select(QStringLiteral("Plot 3"));
    TestUser().clear();
    mainItem("CopyNonGeometry990")->trigger();
    EXPECT_EQ(TestUser().messageTexts(), QStringList{QStringLiteral("Select a 9.90 dwelling.")});
}

// The restart wizard asks first: No keeps every building; Yes frees them (out of their groups
// too) and leaves one new short-fall dwelling, selected at node 1 and shown.
TEST_F(SapEditingCommandsTest, RestartWizardAsksBeforeDeleting) {
    TSAP_V98_Dwelling& flat = add(NewV98(), QStringLiteral("Flat 1"));
    auto group = std::make_unique<TMultipleDwelling>();
    // The group refers to the flat without owning it, so freeing the flat must also take it out of
    // this collection.
    group->DwellingsCollection.addReference(QStringLiteral("Flat 1"), &flat);
    add(std::move(group), QStringLiteral("Block"));
    GlobalProject().SetDirtyBit(false);

    TestUser().queueAnswer(MessageResult::No);
    sapItem("RestartWizard1")->trigger();
    ASSERT_EQ(TestUser().messages().size(), 1u);
    EXPECT_EQ(TestUser().messages()[0].text,
              QStringLiteral("This will delete every calculation in this project. Are you sure "
                             "you want to continue?"));
    EXPECT_EQ(TestUser().messages()[0].buttons, MessageButtons::YesNo);
    // The flat and the group, which is a building in the project's list too.
    EXPECT_EQ(GlobalProject().Buildings->count(), 2);
    EXPECT_FALSE(GlobalProject().getDirtyBit());

    TestUser().queueAnswer(MessageResult::Yes);
    // The dwelling type of the short-fall start, then the wizard, both cancelled.
    runner.queue([](QDialog&) { return int(QDialog::Accepted); });
    // The same item on another menu leads to the same question. The queued dialog returns
    // Accepted, while the recorded wizard keeps its default answer, false.
    form.MenuBarItems(MenuBars::rdSAPMenu).action("RestartWizard1")->trigger();
    // Fatal, as the next line reads the first building. `flat` has been freed by now and must not
    // be touched.
    ASSERT_EQ(GlobalProject().Buildings->count(), 1);
    auto* fresh = dynamic_cast<TSAP_V98_Dwelling*>(GlobalProject().Buildings->object(0));
    ASSERT_NE(fresh, nullptr);
    EXPECT_GT(fresh->SortFall_NumberOfStories, 0);
    EXPECT_EQ(form.ProjectTreeSelected->selectedAbsoluteIndex(), 1);
    EXPECT_EQ(form.CurrentProduct, Products::id_KivoSAPV98);
    // Messages must not stay suppressed once the restart is over.
    EXPECT_FALSE(gCore.GlobalSuppressMessages);
}

// The short-fall edit: nothing without a SAP 2005 dwelling; Cancel changes nothing; OK marks the
// project and turns the short-fall inputs into the worksheet's (their overheating defaults).
TEST_F(SapEditingCommandsTest, ShortFallEdit) {
    // The later class can also be seen as a SAP 2005 dwelling, so the command has to tell the two
    // apart to do nothing here.
    addSelected(HouseAt(992), QStringLiteral("Later"));
    sapItem("EditShortFallSAPV981")->trigger();
    EXPECT_EQ(services.shortFallRuns, 0);
    EXPECT_TRUE(TestUser().messageTexts().isEmpty());

    TSAP_V98_Dwelling& d = addSelected(MakeTwoStoreyHouse(), QStringLiteral("Quick"));
    // Differs from the default of 8, so the conversion to worksheet inputs can be seen: 1 stays
    // after Cancel and becomes 8 after OK.
    d.OverheatingEnterAirChangeValue = 1;
    GlobalProject().SetDirtyBit(false);
    form.EditShortFallSAPV981Click();
    EXPECT_EQ(services.shortFallRuns, 1);
    EXPECT_FALSE(GlobalProject().getDirtyBit());
    EXPECT_EQ(d.OverheatingEnterAirChangeValue, 1);

    services.shortFallResult = true;
    form.EditShortFallSAPV981Click();
    EXPECT_TRUE(GlobalProject().getDirtyBit());
    EXPECT_EQ(d.OverheatingEnterAirChangeValue, 8);
    EXPECT_NE(form.SapV98Panel(), nullptr);
}

// A new SAP project goes on to the worksheet editor of its new dwelling, on the first page.
TEST_F(SapEditingCommandsTest, NewSapProjectOpensTheWorksheetEditor) {
    // Queued first, because the new project opens the editor before its click handler returns.
    answerWorksheet(QDialog::Rejected);
    form.NewSAPProjectClick();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].name, QStringLiteral("TSAP_V98_EditWorksheetValuesDlg"));
    EXPECT_EQ(dialogs[0].page, 0);
}

// A SAP 9.70 panel button asks the SAP 9.70 dialog for page 1 with its element kind and the
// exact U-value it shows; the window rows have no shortcut.
TEST_F(SapEditingCommandsTest, Sap970ElementShortcut) {
    addSelected(MakeSap970House(), QStringLiteral("Old house"));
    // The refresh makes the panel, which must exist before a button can be clicked.
    form.UpdateSAPDisplay(PanelSender::Other);
    ASSERT_NE(form.Sap970Panel(), nullptr);
    Sap970ResultPanel& panel = *form.Sap970Panel();
    const auto at = [](Sap970Element Row) { return static_cast<std::size_t>(Row); };
    // 0.1875 is 3/16 and exact in binary, so the plain comparison of the requested value below is
    // sound.
    panel.AchievedUvalues[at(Sap970Element::FlatRoofs)] = 0.1875;
    panel.AchievedButtons[at(Sap970Element::FlatRoofs)]->click();
    ASSERT_EQ(services.requests.size(), 1u);
    EXPECT_EQ(services.requests[0].Page, 1);
    // The tag names the kind of element, here the flat roofs; together with the U-value it tells
    // the dialog which element to edit.
    EXPECT_EQ(services.requests[0].EditElementTag, 8);
    EXPECT_EQ(services.requests[0].EditElementUvalue, 0.1875);
    panel.AchievedButtons[at(Sap970Element::Windows)]->click();
    // Still the one request of the flat roofs: the window button sent none.
    EXPECT_EQ(services.requests.size(), 1u);
}

// Insert "rdSAP..." makes a reduced-data calculation through the insert builders.
TEST_F(SapEditingCommandsTest, InsertRdSap) {
    form.UpdateProjectManagerTreeView();
    mainItem("InsertRdSAP1")->trigger();
    ASSERT_EQ(GlobalProject().Buildings->count(), 1);
    // Null for a building of another generation. A reduced-data calculation has the class of an
    // ordinary later dwelling and differs by the flag checked last.
    TSAP_V99_Dwelling* rdSap = GlobalProject().Buildings->object(0)->asSap2012Dwelling();
    ASSERT_NE(rdSap, nullptr);
    EXPECT_TRUE(rdSap->getAB(BoolValue::RdSapCalculation));
}
