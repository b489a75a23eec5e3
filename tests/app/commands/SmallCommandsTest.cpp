/*
 * Checks two commands of the main form: making a construction or a dwelling from a template, and
 * entering the engineer code. The fixture saves a small template project in a temporary folder,
 * turns it into template lines and offers these in the form's combo box; a test then chooses a
 * line, queues the user's answers and clicks. What is made goes into the global project, while the
 * template project itself exists only during SetUp. The engineer code test needs no templates and
 * follows the code from the dialog through gShell to the ini file.
 */
#include "app/TCalvixMainForm.h"
#include "app/dialogs/TEngineerCodeDlg.h"
#include "app/dialogs/TemplateCatalogue.h"
#include "app/dialogs/TemplateComboBoxes.h"
#include "app/settings/SettingsFile.h"
#include "app/settings/ShellGlobals.h"
#include "core/CoreGlobals.h"
#include "core/files/IniFile.h"
#include "corewidgets/dialogs/ModalRunner.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "tests/app/dialogs/TemplateFixtures.h"
#include "tests/sap2012/support/Sap2012TestDwelling.h"
#include "tests/support/ScriptedUserInteraction.h"
#include "uvalue/model/TConstruction.h"

#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Just the beginning of the terms, enough for Questions to recognise them without repeating the
// whole text.
const QString TermsStart =
    QStringLiteral("The U-value calculation templates are supplied 'as-is'. Kivoworks Ltd., ");

// A window whose template list offers the constructions and dwellings of a template project
// of one wall and one SAP 2012 house.
class TemplateCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        template_fixtures::RegisterBuildingKinds();
        file = QDir(folder.path()).filePath(QStringLiteral("templates.CXP"));
        TUvalueAndSAPProject project;
        project.ProjectDescription = QStringLiteral("Templates");
        project.UvalueObjectsList.add(
            QStringLiteral("Brick wall"),
            std::make_unique<TConstruction>(QStringLiteral("Brick wall"), QString()));
        auto house = MakeSemiDetachedHouse2012();
        // Copied before the call below, which moves the house away. Read inside that call, the
        // name might be fetched from a pointer already emptied, as the order of evaluating
        // arguments is not fixed.
        const QString name = house->BuildingDescription;
        project.Buildings->add(name, std::move(house));
        // saveProjectFile returns 0 on success. A failed ASSERT in SetUp also keeps the test body
        // from running on missing templates.
        ASSERT_EQ(project.saveProjectFile(file), 0);
        lines = TemplateLinesOfProject(project, file);
        ASSERT_EQ(lines.size(), 2);
        for (const QString& line : std::as_const(lines))
            form.UvalueTemplatesCB->addItem(line);
        // Done last, so that nothing said while the templates were prepared counts in a test.
        TestUser().clear();
    }
    // Counts from one in the order of the lines: 1 is the wall at index 0, 2 the house at index 1.
    void Choose(int Kind) { form.UvalueTemplatesCB->setCurrentIndex(Kind - 1); }
    // The messages shown so far, with the long terms reduced to the word "terms" and others passed
    // on as they are.
    QStringList Questions() const {
        QStringList texts;
        for (const QString& text : TestUser().messageTexts())
            texts << (text.startsWith(TermsStart) ? QStringLiteral("terms") : text);
        return texts;
    }

    // Declared first and so destroyed last: the folder with the template file outlives the form
    // that refers to it.
    QTemporaryDir folder;
    QString file;
    QStringList lines;
    TCalvixMainForm form;
};

TEST_F(TemplateCommandTest, NothingChosenAsksForATemplate) {
    // Needed because a combo box selects its first item by itself when items are added to an empty
    // one.
    form.UvalueTemplatesCB->setCurrentIndex(-1);
    form.NewUvalueFromTemplateBTClick();
    EXPECT_EQ(TestUser().messageTexts(),
              QStringList{QStringLiteral("Please select a U-value template from the list.")});
    EXPECT_EQ(TestUser().messages().at(0).kind, MessageKind::Plain);
}

TEST_F(TemplateCommandTest, AConstructionNeedsTheTermsOnceARunAndAsksAgainAfterARefusal) {
    Choose(1);
    TestUser().queuePromptAnswer(QStringLiteral("My wall"));
    TestUser().queueAnswer(MessageResult::No);
    form.NewUvalueFromTemplateBTClick();
    EXPECT_EQ(Questions(), QStringList{QStringLiteral("terms")});
    EXPECT_EQ(TestUser().messages().at(0).kind, MessageKind::Confirmation);
    EXPECT_FALSE(GlobalProject().UvalueObjectsList.contains(QStringLiteral("My wall")));
    // The refusal leaves the flag unset, which is why the next attempt has to ask again.
    EXPECT_FALSE(form.UvalueTemplateDisclaimerShown);

    TestUser().clear();
    TestUser().queuePromptAnswer(QStringLiteral("My wall"));
    TestUser().queueAnswer(MessageResult::Yes);
    form.NewUvalueFromTemplateBTClick();
    EXPECT_EQ(Questions(), QStringList{QStringLiteral("terms")});
    EXPECT_EQ(TestUser().prompts().size(), 1);
    ASSERT_TRUE(GlobalProject().UvalueObjectsList.contains(QStringLiteral("My wall")));
    // The name inside the construction must change as well as its name in the list; the template
    // called it "Brick wall".
    EXPECT_EQ(
        GlobalProject().UvalueObjectsList.objectOf(QStringLiteral("My wall"))->ConstructionName,
        QStringLiteral("My wall"));
    EXPECT_TRUE(GlobalProject().getDirtyBit());

    // Accepted: the next construction asks no more; a taken or empty name is asked again.
    TestUser().clear();
    // A taken name, an empty one and a free one make three prompts but a single message, because
    // the empty name is asked again without comment. No answer to the terms is queued, since they
    // should not come up.
    TestUser().queuePromptAnswer(QStringLiteral("My wall"));
    TestUser().queuePromptAnswer(QString());
    TestUser().queuePromptAnswer(QStringLiteral("Second wall"));
    form.NewUvalueFromTemplateBTClick();
    EXPECT_EQ(Questions(), QStringList{QStringLiteral("This project already contains an element "
                                                      "named \"My wall\". Please enter a unique "
                                                      "name.")});
    EXPECT_EQ(TestUser().prompts().size(), 3);
    EXPECT_TRUE(GlobalProject().UvalueObjectsList.contains(QStringLiteral("Second wall")));
}

TEST_F(TemplateCommandTest, ADwellingNeedsNoTermsAndMayTakeADwellingsName) {
    Choose(2);
    form.NewUvalueFromTemplateBTClick(); // the proposed description, as it stands
    EXPECT_TRUE(TestUser().messageTexts().isEmpty());
    const QString proposed = QStringLiteral("SAP Calculation - ") + TemplateLineField(lines[1], 3);
    ASSERT_TRUE(GlobalProject().Buildings->contains(proposed));
    // Not null only if the template came back as a SAP 2012 dwelling and not merely as some
    // building.
    EXPECT_NE(GlobalProject().Buildings->objectOf(proposed)->asSap2012Dwelling(), nullptr);
    // The same description again: no construction has it, so it is taken; the list tells the
    // second one apart.
    form.NewUvalueFromTemplateBTClick();
    EXPECT_TRUE(TestUser().messageTexts().isEmpty());
    EXPECT_TRUE(GlobalProject().Buildings->contains(proposed + QStringLiteral(" copy 1")));
    EXPECT_FALSE(form.UvalueTemplateDisclaimerShown);
}

TEST(EngineerCodeCommand, TheCodeIsWrittenAtOnceEvenAfterCancelAndSurvivesTheExitWrite) {
    QTemporaryDir folder;
    TCalvixMainForm form;
    // Set before the command runs, because the code is written to this file straight away.
    gCore.GlobalIniSaveFileName = QDir(folder.path()).filePath(QStringLiteral("brinmore.ini"));
    {
        IniFile ini(gCore.GlobalIniSaveFileName);
        // An unrelated entry in the same section, to show that writing the code leaves its
        // neighbours in place.
        ini.writeString(QStringLiteral("SAP_2"), QStringLiteral("Other"), QStringLiteral("kept"));
        ASSERT_TRUE(ini.save());
    }
    ScriptedModalRunner runner;
    // The dialog is left with Cancel after a small k was typed; the code must still be taken over,
    // as a capital K.
    runner.queue([](QDialog& Dialog) {
        static_cast<TEngineerCodeDlg&>(Dialog).EngCodeEC->setText(QStringLiteral("k"));
        return int(QDialog::Rejected);
    });
    form.EditEngineerThisCodeClick();
    EXPECT_EQ(gShell.EngineerCode, QStringLiteral("K"));
    // Opens the file anew at each call, so it reports what is on disk and not what some object
    // holds in memory.
    const auto stored = [] {
        return IniFile(gCore.GlobalIniSaveFileName)
            .readString(QStringLiteral("SAP_2"), QStringLiteral("EngineerCode"));
    };
    EXPECT_EQ(stored(), QStringLiteral("K"));
    EXPECT_EQ(IniFile(gCore.GlobalIniSaveFileName)
                  .readString(QStringLiteral("SAP_2"), QStringLiteral("Other")),
              QStringLiteral("kept"));
    // The full settings write goes over the same entry and must not put an older code back.
    EXPECT_TRUE(WriteSettings());
    EXPECT_EQ(stored(), QStringLiteral("K"));
}

} // namespace
