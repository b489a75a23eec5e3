/*
 * Drives the insert commands of a main form with scripted answers and checks the project that
 * results. The table-driven tests work row by row: reset the global project, fill it directly,
 * queue answers on the scripted user, run the command on the form, then read the project's lists,
 * the recorded prompts and messages and the dirty bit. The form, the project and the scripted user
 * are shared between the rows of a test, so leftovers must be removed before the next row runs.
 * The short-fall test also replaces the command services with a counting wizard and answers the
 * dwelling-type dialog through its own modal runner. The last test checks the caption table behind
 * that dialog without a form.
 */
#include "app/TCalvixMainForm.h"
#include "app/commands/CommandServices.h"
#include "app/commands/ProjectInfoRequest.h"
#include "app/commands/ShortFallDwellingTypes.h"
#include "app/dialogs/TKelvaneSelectBuildingTemplate.h"
#include "app/mainwindow/ProjectTreeModel.h"
#include "corewidgets/dialogs/ModalRunner.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/project/TMultipleDwelling.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "tests/support/ScriptedUserInteraction.h"

#include <QComboBox>
#include <functional>
#include <gtest/gtest.h>

namespace {

using Builder = std::function<void(TCalvixMainForm&)>;
using F = TCalvixMainForm;

// The rdSAP builder has no Insert menu item: the rdSAP command calls it.
void RdSap(F& Form) {
    // The false leaves the name question on, so this builder prompts like the menu items do; the
    // suppressed-dialogs test passes true to the sibling builders.
    Form.PrivateInsertNewrdSAPCalculation(InsertSender::RdSAP, false);
}

// Tops the list up to Count buildings rather than adding Count more, because the loop starts at
// the present count. On an empty project, 3 gives "Existing 1" to "Existing 3"; if the list
// already holds Count or more, nothing is added. The cheap multiple-dwelling class is enough,
// since the tests need these entries for their number and names.
void AddBuildings(int Count) {
    BuildingList& buildings = *GlobalProject().Buildings;
    for (int i = buildings.count(); i < Count; ++i) {
        const QString name = QStringLiteral("Existing %1").arg(i + 1);
        auto building = std::make_unique<TMultipleDwelling>();
        // The name goes in twice, as the building's own description and as its key in the list, so
        // that a lookup by either finds the same text.
        building->BuildingDescription = name;
        buildings.add(name, std::move(building));
    }
}

// Bypasses the form and its name check, so a test can plant a clash in any letter case without a
// prompt or a message.
void AddConstruction(const QString& Name) {
    GlobalProject().UvalueObjectsList.add(Name, std::make_unique<TConstruction>(Name, QString()));
}

// Maps the list numbers used in the test tables to the project's lists. Any number other than 0, 1
// or 2 means the psi-value list. The project is fetched again on each call, so the result reflects
// the state after a reset or a command.
QStringList ListKeys(int Which) {
    const TUvalueAndSAPProject& project = GlobalProject();
    switch (Which) {
    case 0:
        return project.Buildings->keys();
    case 1:
        return project.UvalueObjectsList.keys();
    case 2:
        return project.WaterCalculationsObjectsList.keys();
    default:
        return project.PsiValueCalculationsObjectsList.keys();
    }
}

// Each test gets a fresh form, but the project and the scripted user are global and outlive it.
// Tests that run several rows therefore reset the project themselves.
class InsertCommandsTest : public ::testing::Test {
protected:
    void SetUp() override { TestUser().clear(); }
    // The selected row's text, empty without one.
    QString selectedText() const {
        // The index counts rows over the whole tree and matches the position in the model's list
        // of texts, which is why it can be used there directly.
        const std::optional<int> row = form.ProjectTreeSelected->selectedAbsoluteIndex();
        return row ? form.ProjectTreeItems->Texts().value(*row) : QString();
    }
    // No dialog opens for real: one nobody answers is cancelled.
    ScriptedModalRunner noAnswers;
    // Declared after the modal runner, so it is built after it and destroyed before it; the runner
    // is in place for the form's whole life. Keep this order.
    TCalvixMainForm form;
};

} // namespace

// The limit comes before the question; psi-value calculations have none.
TEST_F(InsertCommandsTest, LimitsRefuseBeforeAnyQuestion) {
    // One command run against a project filled to the given counts. The message doubles as the
    // expected outcome: a text means refused with exactly that text, null means one entry is
    // added.
    struct Row {
        const char* what;
        int buildings, constructions, waters, psis;
        Builder command;
        int list;            // 0 buildings, 1 constructions, 2 water, 3 psi
        const char* message; // null: added
    };
    // The pair 199 and 200 pins the boundary: at 199 the command may still bring the list to 200,
    // at 200 it is refused. The 250 psi-value calculations lie well past that figure and one more
    // is still accepted. The refusal for multiple dwellings has its own wording, without "SAP".
    const Row rows[] = {
        {"199 buildings", 199, 0, 0, 0, &F::DwellingSAPV9922009calculation1Click, 0, nullptr},
        {"200 buildings, V9.92 dwelling", 200, 0, 0, 0, &F::DwellingSAPV9922009calculation1Click, 0,
         "There is a maximum of 200 SAP calculations per project."},
        {"200 buildings, payback", 200, 0, 0, 0, &F::SolarPaybackcalculation1Click, 0,
         "There is a maximum of 200 SAP calculations per project."},
        {"200 buildings, multiple dwellings", 200, 0, 0, 0,
         &F::Buildingcontainingmultipledwellings1Click, 0,
         "There is a maximum of 200 calculations per project."},
        {"200 constructions", 0, 200, 0, 0, &F::InsertNewUvalueCalculation, 1,
         "There is a maximum of 200 U-value calculations per project."},
        {"200 water calculations", 0, 0, 200, 0, &F::WaterEfficiencyCalculationClick, 2,
         "There is a maximum of 200 water calculations per project."},
        {"250 psi-value calculations", 0, 0, 0, 250, &F::Psivaluecalculation1Click, 3, nullptr},
    };
    for (const Row& row : rows) {
        ResetGlobalProject();
        TestUser().clear();
        AddBuildings(row.buildings);
        // Taken after the reset, so that it refers to the project the command is going to change.
        TUvalueAndSAPProject& project = GlobalProject();
        for (int i = 0; i < row.constructions; ++i)
            AddConstruction(QStringLiteral("C%1").arg(i));
        for (int i = 0; i < row.waters; ++i)
            project.WaterCalculationsObjectsList.add(
                QStringLiteral("W%1").arg(i),
                std::make_unique<TWaterCalculation>(QStringLiteral("W%1").arg(i), QString()));
        for (int i = 0; i < row.psis; ++i)
            project.PsiValueCalculationsObjectsList.add(
                QStringLiteral("P%1").arg(i),
                std::make_unique<TPsivalueCalculation>(QStringLiteral("P%1").arg(i)));
        // The difference is checked rather than the size, because the starting size varies by row:
        // 199 buildings before and 200 after count as 1 added.
        const qsizetype before = ListKeys(row.list).size();
        // The builder wraps either a member function or a free function, so both kinds are called
        // with the form as argument.
        row.command(form);
        const qsizetype added = ListKeys(row.list).size() - before;
        if (row.message) {
            EXPECT_EQ(added, 0) << row.what;
            // Comparing the whole list also proves that no second message followed.
            EXPECT_EQ(TestUser().messageTexts(), QStringList{QLatin1String(row.message)})
                << row.what;
            // An empty prompt list is what shows the order: the limit was tested before the user
            // was asked for a name.
            EXPECT_TRUE(TestUser().prompts().isEmpty()) << row.what;
            // The project was filled without the form, so the bit is still clear here unless the
            // refused command set it.
            EXPECT_FALSE(project.getDirtyBit()) << row.what;
        } else {
            EXPECT_EQ(added, 1) << row.what;
            EXPECT_TRUE(TestUser().messageTexts().isEmpty()) << row.what;
            EXPECT_TRUE(project.getDirtyBit()) << row.what;
        }
    }
}

// The name proposed (and taken as it is) by each menu item, with its question's prompt.
TEST_F(InsertCommandsTest, DefaultNamesFollowTheSender) {
    struct Row {
        Builder command;
        int list;
        const char* name;
        const char* prompt;
    };
    const char* dwelling = "Description: Enter a description for the dwelling:-";
    const char* building = "Description: Enter a description for the building:-";
    // With three buildings present the proposed number is the count plus one, so 4. The U-value,
    // psi-value and water lists are empty, so theirs is 1; the three buildings do not count there.
    // Names and prompts are compared letter for letter, spelling included, so a change of wording
    // in the program must be made here too.
    const Row rows[] = {
        {&F::DwellingSAPV9922009calculation1Click, 0, "Building 4 - SAP 9.92 Dwelling", dwelling},
        {&F::SingleDwellingSAP9_90Click, 0, "Building 4 - SAP 9.90 Dwelling", dwelling},
        {&F::SingleDwellingSAP9_81Click, 0, "Building 4 - SAP 9.81 Dwelling", dwelling},
        {&F::DwellingSAPV9802005calculation1Click, 0, "Building 4 - SAP 9.80 Dwelling", dwelling},
        {&F::StartQuickSapV98MenuItemClick, 0, "Building 4 - SAP 9.80 Dwelling", dwelling},
        {&F::ScotishSimplifiedapproachClick, 0, "Building 4 - SAP 9.80 Scotish Simplified Dwelling",
         dwelling},
        {&F::InsertNewDwelling, 0, "Building 4 - SAP 9.70 Dwelling", dwelling},
        {RdSap, 0, "rdSAP 9.90 4", dwelling},
        {&F::SolarPaybackcalculation1Click, 0, "Solar Payback 4", dwelling},
        {&F::Buildingcontainingmultipledwellings1Click, 0,
         "Building 4 - SAP 9.92 Multiple Dwelling", building},
        {&F::Buildingcontainingmultipledwellings990Click, 0,
         "Building 4 - SAP 9.81 Multiple Dwelling", building},
        {&F::InsertNewUvalueCalculation, 1, "Uvalue Element 1",
         "Description: Enter a description for the U-value Element:-"},
        {&F::Psivaluecalculation1Click, 3, "Psi value 1",
         "Description: Enter a description for the Psi value calculation:-"},
        {&F::WaterEfficiencyCalculationClick, 2, "Water Calcualtion 1",
         "Description: Enter a description for the water calculation:-"},
    };
    for (const Row& row : rows) {
        ResetGlobalProject();
        TestUser().clear();
        AddBuildings(3);
        // No answer is queued, so the proposed name is accepted as it stands. The short-fall item
        // also opens a dialog, which the fixture's runner cancels; the dwelling has to survive
        // that.
        row.command(form);
        EXPECT_TRUE(ListKeys(row.list).contains(QLatin1String(row.name))) << row.name;
        // Exactly one prompt: a default that clashed with an existing name would have led to a
        // second one.
        EXPECT_EQ(TestUser().prompts(), QStringList{QLatin1String(row.prompt)}) << row.name;
    }
    // The V9.81 and V9.80 items share a handler; the item decides.
    for (const auto& [sender, name] :
         {std::pair{InsertSender::V981MultipleDwellings, "Building 4 - SAP 9.81 Multiple Dwelling"},
          std::pair{InsertSender::V980MultipleDwellings,
                    "Building 4 - SAP 9.80 Multiple Dwelling"}}) {
        ResetGlobalProject();
        AddBuildings(3);
        // The same method is called both times and only the sender differs, so the version in the
        // name can come from nowhere else.
        form.Buildingcontainingmultipledwellings980Click(sender);
        EXPECT_TRUE(ListKeys(0).contains(QLatin1String(name))) << name;
    }
}

// Each kind's class and markers, and whether the new row is selected.
TEST_F(InsertCommandsTest, MarkersPerKind) {
    // The check receives the building just added, and the flag says whether the command is
    // expected to move the tree selection to it.
    struct Row {
        const char* what;
        Builder command;
        bool selected;
        std::function<void(TBuilding&)> check;
    };
    // A null result means the building is not of that kind. The V98 rows test both casts, so that
    // a V99 dwelling cannot pass as one even if it answers the first cast too.
    const auto v98 = [](TBuilding& b) { return b.asSap2005Dwelling(); };
    const auto v99 = [](TBuilding& b) { return b.asSap2012Dwelling(); };
    const Row rows[] = {
        {"V9.80", &F::DwellingSAPV9802005calculation1Click, true,
         [&](TBuilding& b) {
             // A failed ASSERT inside a lambda leaves only the lambda. It protects the
             // dereferences below it, while the loop goes on with the selection check and the next
             // row.
             ASSERT_TRUE(v98(b) && !v99(b));
             EXPECT_FALSE(v98(b)->SAP_981);
             EXPECT_FALSE(v98(b)->UseScotishSimplified);
             EXPECT_EQ(b.Country, Countries::id_England);
         }},
        {"V9.81", &F::SingleDwellingSAP9_81Click, true,
         [&](TBuilding& b) {
             ASSERT_TRUE(v98(b) && !v99(b));
             EXPECT_TRUE(v98(b)->SAP_981);
         }},
        {"Scottish", &F::ScotishSimplifiedapproachClick, true,
         [&](TBuilding& b) {
             ASSERT_TRUE(v98(b) && !v99(b));
             EXPECT_FALSE(v98(b)->SAP_981);
             EXPECT_TRUE(v98(b)->UseScotishSimplified);
             EXPECT_EQ(b.Country, Countries::id_Scotland);
         }},
        {"V9.90", &F::SingleDwellingSAP9_90Click, true,
         [&](TBuilding& b) {
             ASSERT_TRUE(v99(b));
             EXPECT_EQ(v99(b)->getSAPVersion(), 990);
             EXPECT_FALSE(v99(b)->getAB(BoolValue::Pump2013OrLater));
         }},
        {"V9.92", &F::DwellingSAPV9922009calculation1Click, true,
         [&](TBuilding& b) {
             ASSERT_TRUE(v99(b));
             EXPECT_EQ(v99(b)->getSAPVersion(), 992);
             EXPECT_TRUE(v99(b)->getAB(BoolValue::Pump2013OrLater));
             EXPECT_FALSE(v99(b)->getAB(BoolValue::RdSapCalculation));
         }},
        {"rdSAP", RdSap, true,
         [&](TBuilding& b) {
             ASSERT_TRUE(v99(b));
             EXPECT_TRUE(v99(b)->getAB(BoolValue::RdSapCalculation));
             EXPECT_EQ(b.XMLSAPDataTypeInt, 5);
             EXPECT_FALSE(v99(b)->getAB(BoolValue::PaybackCalculation));
         }},
        {"payback", &F::SolarPaybackcalculation1Click, true,
         [&](TBuilding& b) {
             ASSERT_TRUE(v99(b));
             EXPECT_TRUE(v99(b)->getAB(BoolValue::PaybackCalculation));
             EXPECT_FALSE(v99(b)->getAB(BoolValue::RdSapCalculation));
         }},
        {"V9.70", &F::InsertNewDwelling, false,
         [](TBuilding& b) { EXPECT_NE(b.asSap970Dwelling(), nullptr); }},
        {"multiple", &F::Buildingcontainingmultipledwellings1Click, false,
         [](TBuilding& b) { EXPECT_NE(dynamic_cast<TMultipleDwelling*>(&b), nullptr); }},
    };
    for (const Row& row : rows) {
        ResetGlobalProject();
        AddBuildings(1);
        // The building was put into the project behind the form's back, so the tree has to be
        // rebuilt before its row exists and can be selected.
        form.UpdateProjectManagerTreeView();
        form.ProjectTreeSelected->SelectAbsolute(1); // "Existing 1"
        // One fixed name for all rows, so that the lookup and the selection check need not know
        // each kind's default.
        TestUser().queuePromptAnswer(QStringLiteral("New one"));
        row.command(form);
        TBuilding* added = FindBuildingByDescription(QStringLiteral("New one"));
        ASSERT_NE(added, nullptr) << row.what;
        EXPECT_EQ(added->BuildingDescription, QStringLiteral("New one")) << row.what;
        row.check(*added);
        // The others leave the selection as the rebuild made it.
        EXPECT_EQ(selectedText(),
                  row.selected ? QStringLiteral("New one") : QStringLiteral("Existing 1"))
            << row.what;
    }
}

// A construction's name (in any letter case) is refused for U-value and water calculations, not
// for a dwelling; a building's own name is refused for another building.
TEST_F(InsertCommandsTest, TakenNamesAreAskedAgain) {
    // The answer is what the user types first. With a refusal text it must be rejected and a
    // second answer taken; with null it must be stored as typed.
    struct Row {
        const char* what;
        Builder command;
        int list;
        const char* answer;
        const char* refusal; // null: accepted at once
    };
    // The message quotes the name as typed, "WALL A", although the stored construction is "Wall
    // A".
    const char* element = "This project already contains an element named \"WALL A\". Please "
                          "enter a unique name.";
    const Row rows[] = {
        {"U-value", &F::InsertNewUvalueCalculation, 1, "WALL A", element},
        {"water", &F::WaterEfficiencyCalculationClick, 2, "WALL A", element},
        {"dwelling", &F::DwellingSAPV9922009calculation1Click, 0, "WALL A", nullptr},
        {"dwelling of a building's name", &F::SingleDwellingSAP9_90Click, 0, "existing 1",
         "This project already contains a SAP named \"existing 1\". Please enter a unique name."},
    };
    for (const Row& row : rows) {
        ResetGlobalProject();
        TestUser().clear();
        AddConstruction(QStringLiteral("Wall A"));
        AddBuildings(1);
        TestUser().queuePromptAnswer(QLatin1String(row.answer));
        // Used only when the first answer is refused. In the accepted dwelling row it stays in the
        // queue, so the clear at the top of the loop has to drop it; otherwise the next row would
        // take it as its first answer.
        TestUser().queuePromptAnswer(QStringLiteral("Second name"));
        row.command(form);
        const QStringList keys = ListKeys(row.list);
        if (row.refusal) {
            EXPECT_EQ(TestUser().messageTexts(), QStringList{QLatin1String(row.refusal)})
                << row.what;
            // Two prompts mean one refusal and one repeat; the second name was accepted without a
            // further question.
            EXPECT_EQ(TestUser().prompts().size(), 2) << row.what;
            EXPECT_TRUE(keys.contains(QStringLiteral("Second name"))) << row.what;
        } else {
            EXPECT_TRUE(TestUser().messageTexts().isEmpty()) << row.what;
            EXPECT_TRUE(keys.contains(QLatin1String(row.answer))) << row.what;
        }
    }
}

// Cancel on the name question adds nothing and leaves the project unchanged; an empty answer asks
// again.
TEST_F(InsertCommandsTest, CancelAddsNothing) {
    for (const Builder& command : std::initializer_list<Builder>{
             &F::InsertNewUvalueCalculation, &F::Psivaluecalculation1Click,
             &F::DwellingSAPV9922009calculation1Click, &F::InsertNewDwelling,
             &F::WaterEfficiencyCalculationClick, &F::Buildingcontainingmultipledwellings1Click}) {
        ResetGlobalProject();
        TestUser().clear();
        // The first answer is an empty text confirmed with OK, the second is a Cancel. Two prompts
        // therefore show that empty text repeats the question and that Cancel ends it.
        TestUser().queuePromptAnswer(QString());
        TestUser().queuePromptAnswer(QString(), false);
        command(form);
        EXPECT_EQ(TestUser().prompts().size(), 2);
        // All four lists are checked, not just the command's own, so an entry landing in the wrong
        // list is caught as well.
        for (int list = 0; list < 4; ++list)
            EXPECT_TRUE(ListKeys(list).isEmpty());
        EXPECT_FALSE(GlobalProject().getDirtyBit());
    }
}

// Without dialogs a default name already taken becomes the next free number, asked nothing and
// said nothing.
TEST_F(InsertCommandsTest, SuppressedDialogsTakeTheNextFreeNumber) {
    // Two constructions make the first proposal number 3. That is taken by "uvalue element 3" in
    // another letter case, so the result is 4. Number 1 is free but is not used, because the
    // search goes upwards from the count plus one.
    AddConstruction(QStringLiteral("Uvalue Element 2"));
    AddConstruction(QStringLiteral("uvalue element 3"));
    form.PrivateInsertNewUvalueCalculation(InsertSender::UvalueCalculation, true);
    // A construction, not a water calculation, holds this name. The water list is empty, so number
    // 1 is proposed, found among the constructions and raised to 2.
    AddConstruction(QStringLiteral("Water Calcualtion 1"));
    form.PrivateInsertNewWaterCalculation(InsertSender::WaterCalculation, true);
    AddBuildings(1);
    // Only the key carries the name here; the building's own description is left unset.
    GlobalProject().Buildings->add(QStringLiteral("Building 2 - SAP 9.92 Dwelling"),
                                   std::make_unique<TMultipleDwelling>());
    form.PrivateInsertNewSAP_V99_Dwelling(InsertSender::V992SingleDwelling, true);
    EXPECT_TRUE(ListKeys(1).contains(QStringLiteral("Uvalue Element 4")));
    EXPECT_TRUE(ListKeys(2).contains(QStringLiteral("Water Calcualtion 2")));
    EXPECT_TRUE(ListKeys(0).contains(QStringLiteral("Building 3 - SAP 9.92 Dwelling")));
    EXPECT_TRUE(TestUser().prompts().isEmpty());
    EXPECT_TRUE(TestUser().messageTexts().isEmpty());
}

// The short-fall start: the dwelling type's values over the common defaults; a Cancel in the
// wizard keeps them, OK builds the dwelling, opens it and goes on to the project information.
TEST_F(InsertCommandsTest, ShortFallStartFromTheDwellingType) {
    // Stands in for the two dialogs that follow the dwelling-type choice and counts how often each
    // is requested. The wizard's answer can be switched between runs; the project information
    // always reports that nothing was accepted.
    struct Wizard final : ProjectCommandServices {
        bool accept = false;
        int runs = 0;
        int informations = 0;
        bool RunShortFallWizard(TSAP_V98_Dwelling&) override {
            ++runs;
            return accept;
        }
        bool RunProjectInformation(const ProjectInfoRequest&, ProjectInfoValues&) override {
            ++informations;
            return false;
        }
    } wizard;
    form.SetCommandServices(&wizard);
    // A reference, not a copy, so that it follows the counter as the commands run.
    const int& informations = wizard.informations;
    ScriptedModalRunner runner;
    // Queues the answer for the next dialog, so it must be called before the command. The position
    // is captured by value because the inner function runs later, when this call has already
    // returned. The cast to a reference throws if a different dialog opens, so a wrong dialog
    // cannot pass unnoticed.
    const auto choose = [&runner](int Position) {
        runner.queue([Position](QDialog& Dialog) {
            auto& types = dynamic_cast<TKelvaneSelectBuildingTemplate&>(Dialog);
            EXPECT_EQ(types.windowTitle(), QStringLiteral("Dwelling Type"));
            EXPECT_EQ(types.BuildingTypeCB->count(), 13);
            types.BuildingTypeCB->setCurrentIndex(Position);
            return int(QDialog::Accepted);
        });
    };
    // Gives null both when no building has the name and when the one found is of another class;
    // the callers assert on it before reading values.
    const auto started = [](const char* Name) {
        return dynamic_cast<TSAP_V98_Dwelling*>(FindBuildingByDescription(QLatin1String(Name)));
    };

    // Row 11 "4 Bedroom - Room in Roof (Mid Terraced)", the wizard cancelled.
    choose(11);
    form.StartQuickSapV98MenuItemClick();
    TSAP_V98_Dwelling* roomInRoof = started("Building 1 - SAP 9.80 Dwelling");
    ASSERT_NE(roomInRoof, nullptr);
    // These values are read after the wizard was cancelled, so they show that the choice of type
    // is written to the dwelling before the wizard opens and is not undone by Cancel.
    const TSAP_V98_Dwelling& d = *roomInRoof;
    EXPECT_EQ(d.SortFall_NumberOfStories, 3);
    EXPECT_DOUBLE_EQ(d.SortFall_LivingArea, 16.43);
    EXPECT_DOUBLE_EQ(d.SortFall_OtherFloorAreas, 31.36);
    EXPECT_DOUBLE_EQ(d.SortFall_GroundFloorArea1, 36.75);
    EXPECT_DOUBLE_EQ(d.SortFall_GrossWallArea1, 50.47);
    EXPECT_DOUBLE_EQ(d.SortFall_GrossWallArea2, 16.51);
    EXPECT_DOUBLE_EQ(d.SortFall_AverageRoomHeight, 2.533);
    EXPECT_DOUBLE_EQ(d.SortFall_WindowArea, 17.95);
    EXPECT_DOUBLE_EQ(d.SortFall_GrossPitchedRoofArea1, 41.83);
    EXPECT_DOUBLE_EQ(d.SortFall_GrossPitchedRoofArea2, 0); // blank: the default
    EXPECT_DOUBLE_EQ(d.SortFall_GrossFlatRoofArea, 3.06);
    EXPECT_DOUBLE_EQ(d.SortFall_FlatRoofU, 0.2);
    // This value and the window U-value belong to the dwelling type, not to the common defaults:
    // the bungalow below has 0.22 and 1.8 where this type has 0.18 and 1.7.
    EXPECT_DOUBLE_EQ(d.SortFall_GroundFloorU, 0.18);
    EXPECT_DOUBLE_EQ(d.SortFall_GrossWallU1, 0.27);
    EXPECT_DOUBLE_EQ(d.SortFall_GrossWallU2, 0.3);
    EXPECT_DOUBLE_EQ(d.SortFall_WindowU, 1.7);
    EXPECT_DOUBLE_EQ(d.SortFall_GrossPitchedRoofU1, 0.16);
    EXPECT_DOUBLE_EQ(d.SortFall_NumberOfExternalDoors, 1);
    EXPECT_EQ(d.SortFall_SEDBUKClassification, SortFall_SEDBUKClassifications::SortFall_SEDBUK_A);
    EXPECT_DOUBLE_EQ(d.SortFall_SEDBUKEfficiency, 90);
    // The leading spaces are part of the stored text and have to match exactly.
    EXPECT_EQ(d.SortFall_PrimaryHeating, QStringLiteral("      Condensing|Gas (mains)|1|1"));
    EXPECT_EQ(d.SortFall_SecondaryHeating,
              QStringLiteral("   Panel, convector or radiant heaters|Electric"));
    EXPECT_EQ(d.SortFall_WetHeatingEmitter, WetHeatingEmitters::id_WetEmmitterRadsz);
    EXPECT_EQ(d.SortFall_PressTest, PressTestsV98::id_PressTestSourceOfQ50);
    EXPECT_DOUBLE_EQ(d.SortFall_L50Value, 10);
    EXPECT_EQ(wizard.runs, 1);
    // The wizard ran but was cancelled, so the command stopped before the project information.
    EXPECT_EQ(informations, 0);

    // Row 2 "2 Bedroom - Bungalow - (Detached)": one storey, no other floor area; OK this time.
    wizard.accept = true;
    // The first insertion may have left the bit set; clearing it ties the later check to the
    // second command.
    GlobalProject().SetDirtyBit(false);
    choose(2);
    form.StartQuickSapV98MenuItemClick();
    // Numbered 2 because the first dwelling stayed in the project although its wizard was
    // cancelled.
    TSAP_V98_Dwelling* bungalow = started("Building 2 - SAP 9.80 Dwelling");
    ASSERT_NE(bungalow, nullptr);
    EXPECT_EQ(bungalow->SortFall_NumberOfStories, 1);
    EXPECT_DOUBLE_EQ(bungalow->SortFall_OtherFloorAreas, 0);
    EXPECT_DOUBLE_EQ(bungalow->SortFall_LivingArea, 19.83);
    EXPECT_DOUBLE_EQ(bungalow->SortFall_GroundFloorArea1, 73.46);
    EXPECT_DOUBLE_EQ(bungalow->SortFall_GrossWallArea1, 92.64);
    EXPECT_DOUBLE_EQ(bungalow->SortFall_GrossWallArea2, 0);
    EXPECT_DOUBLE_EQ(bungalow->SortFall_AverageRoomHeight, 2.4);
    EXPECT_DOUBLE_EQ(bungalow->SortFall_WindowArea, 12.64);
    EXPECT_DOUBLE_EQ(bungalow->SortFall_GrossPitchedRoofArea1, 73.46);
    EXPECT_DOUBLE_EQ(bungalow->SortFall_GroundFloorU, 0.22);
    EXPECT_DOUBLE_EQ(bungalow->SortFall_WindowU, 1.8);
    // The null test comes first, so a missing collection fails the check instead of being
    // dereferenced.
    EXPECT_FALSE(bungalow->ElementCollection == nullptr ||
                 bungalow->ElementCollection->count() == 0); // the inputs were applied
    EXPECT_TRUE(GlobalProject().getDirtyBit());
    EXPECT_EQ(form.CurrentProduct, Products::id_KivoSAPV98);
    EXPECT_EQ(informations, 1);

    // Cancel in the dwelling-type dialog keeps the plain dwelling.
    runner.queue([](QDialog&) { return int(QDialog::Rejected); });
    form.StartQuickSapV98MenuItemClick();
    TSAP_V98_Dwelling* plain = started("Building 3 - SAP 9.80 Dwelling");
    ASSERT_NE(plain, nullptr);
    // Zero storeys shows that no type was applied: the two types above gave 3 and 1.
    EXPECT_EQ(plain->SortFall_NumberOfStories, 0);
    // Still 2, one for each earlier start, so rejecting the type dialog skips the wizard too.
    EXPECT_EQ(wizard.runs, 2);
}

// The captions of the list, in position order.
TEST(ShortFallDwellingTypes, CaptionsInListOrder) {
    const QStringList captions = ShortFallDwellingTypeCaptions();
    // Asserted rather than expected, because the positions read below must exist.
    ASSERT_EQ(captions.size(), 13);
    EXPECT_EQ(captions.at(0), QStringLiteral("2 Bedroom - (Mid Terraced)"));
    EXPECT_EQ(captions.at(4), QStringLiteral("3 bedroom - (Mid Terraced)"));
    EXPECT_EQ(captions.at(11), QStringLiteral("4 Bedroom - Room in Roof (Mid Terraced)"));
    EXPECT_EQ(captions.at(12),
              QStringLiteral("4 Bedroom - Room in Roof (Semi Detached or End Terraced)"));
    // A position outside the list sets nothing.
    TSAP_V98_Dwelling dwelling(V98SAPTypes::ActualDER_V98SAPTypes);
    // The 13 captions occupy positions 0 to 12, so 13 is the first one past the end. The storeys
    // of a new dwelling start at 0 and must stay there.
    SetShortFallDwellingType(dwelling, 13);
    EXPECT_EQ(dwelling.SortFall_NumberOfStories, 0);
}
