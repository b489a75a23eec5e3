/*
 * Tests the dialog's closing rule on plain facts first, without a window, then works real forms:
 * buttons are clicked, OK is refused or accepted, and results are loaded and read back. The form
 * tests share a fixture that writes a template catalogue to a temporary folder before a form is
 * built, which gives the category and template lists known lengths.
 */
#include "app/dialogs/TNewWhatForm.h"

#include "app/dialogs/ShellDialogChecks.h"
#include "app/dialogs/TemplateCatalogue.h"
#include "app/dialogs/TemplateComboBoxes.h"
#include "tests/app/dialogs/TemplateFixtures.h"
#include "tests/support/ScriptedUserInteraction.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QRadioButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString kRefusal = QStringLiteral("Please select a U-value template from the list.");

class NewWhatFormTest : public ::testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no form is built without its
    // catalogue.
    void SetUp() override { ASSERT_TRUE(template_fixtures::WriteCatalogueFolder(folder.path())); }
    QTemporaryDir folder;
};

} // namespace

TEST(NewWhatCloseChecks, RefusesACategoryWithoutATemplateOnlyWhileThePanelShows) {
    // The facts stand in the order cancelled, panel showing, category chosen, template chosen.
    // Only {false, true, true, false} is refused, and each other row differs from it in exactly
    // one value.
    const struct {
        const char* name;
        NewWhatCloseFacts facts;
        bool refused;
    } rows[] = {
        {"cancelled", {true, true, true, false}, false},
        {"panel hidden", {false, false, true, false}, false},
        {"category without template", {false, true, true, false}, true},
        {"category and template", {false, true, true, true}, false},
        {"neither", {false, true, false, false}, false},
    };
    for (const auto& row : rows) {
        const CloseCheckMessages messages = NewWhatCloseChecks(row.facts);
        ASSERT_EQ(messages.size(), row.refused ? 1u : 0u) << row.name;
        if (row.refused) {
            EXPECT_EQ(messages[0].text, kRefusal);
            EXPECT_EQ(messages[0].focusControl, QStringLiteral("UvalueTemplatesCB"));
            EXPECT_TRUE(messages[0].dropDown);
        }
    }
}

TEST_F(NewWhatFormTest, TheTemplatePanelShowsExactlyWhileNewUvalueIsChecked) {
    TNewWhatForm form;
    form.show();
    EXPECT_EQ(form.Choices->checkedId(), -1);
    EXPECT_FALSE(form.UvalueTemplatePanel->isVisible());
    QRadioButton* const buttons[] = {form.OpenProjectRB, form.NewUvalueRB, form.NewSAPV992RB,
                                     form.NewSAPV990RB, form.NewProjectRB};
    for (QRadioButton* button : buttons) {
        button->click();
        // Compared both ways: the second click must show the panel and the third must hide it
        // again.
        EXPECT_EQ(form.UvalueTemplatePanel->isVisible(), button == form.NewUvalueRB)
            << button->objectName().toStdString();
    }
}

TEST_F(NewWhatFormTest, OkWithACategoryButNoTemplateIsRefusedAndNeitherGoesThrough) {
    TNewWhatForm form;
    form.show();
    ASSERT_EQ(form.UvalueTemplatesMakersCB->count(), 3); // the catalogue of the user data folder
    form.NewUvalueRB->click();
    form.UvalueTemplatesMakersCB->setCurrentIndex(1);
    ShowTemplatesOfCategory(*form.AllTemplatesCB, *form.UvalueTemplatesMakersCB,
                            *form.UvalueTemplatesCB);
    form.accept();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(TestUser().messageTexts(), QStringList{kRefusal});
    // The refusal asks for the list to drop down, so its popup is closed before the form is used
    // again.
    form.UvalueTemplatesCB->hidePopup();

    // The panel still shows because NewUvalueRB stays checked. Without a category this is the
    // table's "neither" row, so OK goes through.
    form.UvalueTemplatesMakersCB->setCurrentIndex(-1);
    ShowTemplatesOfCategory(*form.AllTemplatesCB, *form.UvalueTemplatesMakersCB,
                            *form.UvalueTemplatesCB);
    form.accept();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), QDialog::Accepted);
}

// What the File > New command reads back, and a value loaded shows again.
TEST_F(NewWhatFormTest, HandsBackTheChoiceIndexesAndTheCheckBox) {
    TNewWhatForm form;
    // Template index 2 exists only once category 1 has filled its three entries, so loadFrom has
    // to fill that list before selecting in it.
    const NewWhatResult chosen{0, NewWhatChoice::NewUvalue, 1, 2, true};
    form.loadFrom(chosen);
    EXPECT_EQ(form.UvalueTemplatesCB->count(), 3);
    NewWhatResult read;
    form.saveTo(read);
    EXPECT_EQ(read, chosen);
    EXPECT_TRUE(form.DontShowOnStartupCB->isChecked());
    // The same `read` is used again, so a field that saveTo failed to write would still hold the
    // first choice.
    form.loadFrom(NewWhatResult{});
    form.saveTo(read);
    EXPECT_EQ(read.Choice, NewWhatChoice::None);
    EXPECT_EQ(read.CategoryIndex, -1);
    EXPECT_EQ(read.TemplateIndex, -1);
}
