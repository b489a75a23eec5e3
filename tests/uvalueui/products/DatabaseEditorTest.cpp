/*
 * Drives the product database editor, its search dialog and its report dialog through their public
 * methods and widgets, then checks the resulting lists, ids and messages. Each test starts with a
 * freshly filled global database and a new editor over it. Dialogs the editor opens are answered
 * by scripts queued on the runner, and message boxes, prompts and folder choices by answers queued
 * on TestUser(). Those answers have to be queued before the call that needs them, because the call
 * returns only after its dialogs are finished. Results are read back from the database by list
 * text or category id, not just from the widgets.
 */
#include "uvalueui/products/ProductsDialogRules.h"
#include "uvalueui/products/TReportDialog.h"
#include "uvalueui/products/TSearchDatabaseDlg.h"
#include "uvalueui/products/TzUvalueEditDatabaseDialog.h"

#include "corewidgets/dialogs/ModalRunner.h"
#include "tests/support/ScriptedUserInteraction.h"
#include "tests/uvalueui/products/ProductsFixture.h"
#include "uvalue/products/UvalueDatabase.h"
#include "uvalue/products/UvalueProductLists.h"
#include "uvalueui/material/TzEditMaterial.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTextEdit>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

using namespace products_fixture;

// Gives a category's product names in list order, so tests can compare contents without the ids
// embedded in the list texts. A deleted category is expected to give an empty list.
QStringList Names(int CategoryId) {
    QStringList names;
    for (const QString& text : SortedCategoryProducts(CategoryId))
        names << ProductDisplayName(text, false);
    return names;
}

// Members are destroyed in reverse order, so the editor goes before the wall whose raw pointer it
// was given. Keep wall declared above editor.
class DatabaseEditorTest : public testing::Test {
protected:
    void SetUp() override {
        // The database has to be filled first: nothing after the constructor loads the editor's
        // category list, and tests pick from it straight away.
        FillDatabase(QString::fromUtf8(CALVIX_TEST_FIXTURES));
        editor = std::make_unique<TzUvalueEditDatabaseDialog>(wall.get(), false);
    }
    // Matches by prefix because list texts end in an id, as in "My materials{100001}". A failed
    // ASSERT leaves only this helper, not the calling test, which then carries on with the old
    // selection.
    void ChooseCategory(const QString& Start) {
        const auto found = editor->CategoryLB->findItems(Start, Qt::MatchStartsWith);
        ASSERT_FALSE(found.isEmpty()) << Start.toStdString();
        editor->CategoryLB->setCurrentItem(found.first());
    }
    void ChooseProduct(const QString& Start) {
        const auto found = editor->ProductLB->findItems(Start, Qt::MatchStartsWith);
        ASSERT_FALSE(found.isEmpty()) << Start.toStdString();
        editor->ProductLB->setCurrentItem(found.first());
    }
    // A material editor answer: the name and thickness typed, then OK.
    static ScriptedModalRunner::Answer Typed(const char* Name, const char* Thickness) {
        // The pointers are captured by value, so the text must outlive the queued answer; string
        // literals do. The cast below is unchecked, so answers must be queued in the order the
        // dialogs open.
        return [=](QDialog& Dialog) {
            auto& material = static_cast<TzEditMaterial&>(Dialog);
            material.NormalRB->setChecked(true);
            material.DescriptionEC->setText(QString::fromUtf8(Name));
            material.ThicknessEC->setText(QString::fromUtf8(Thickness));
            material.ThermalConductivityEC->setText(QStringLiteral("0.025"));
            return int(QDialog::Accepted);
        };
    }
    SingletonRef<TUvalueSingle> single;
    std::unique_ptr<TConstruction> wall = MakeWall();
    std::unique_ptr<TzUvalueEditDatabaseDialog> editor;
    ScriptedModalRunner runner;
};

TEST_F(DatabaseEditorTest, UserCategoryIdsStartAt100001) {
    // Without this the fixture's own user category would already hold 100001. The system category
    // with id 500 then shows that user numbering ignores system ids.
    gUvalueShared.UvalueCategoryList->clear();
    AddCategory("Blocks|500|0|0||", false);
    EXPECT_EQ(
        AddUserCategory({QStringLiteral(" Mine "), {}, {}}, UValueRegions::id_UK_UvalueRegion),
        100001);
    EXPECT_EQ(
        AddUserCategory({QStringLiteral("Mine too"), {}, {}}, UValueRegions::id_UK_UvalueRegion),
        100002);
    // The name was entered as " Mine ", so this also checks that surrounding blanks are trimmed.
    EXPECT_EQ(CategoryOfListText(QStringLiteral("{100001}"))->CategoryName, QStringLiteral("Mine"));
    EXPECT_TRUE(gUvalueDatabase.UvalueDatabaseChanged);
}

TEST_F(DatabaseEditorTest, NewCategoryThroughTheDetailsForm) {
    // Accepting without a name brings the form up again, so this one NewCategory() call uses both
    // queued answers.
    runner.queue([](QDialog& Dialog) {
        auto& form = static_cast<TNewEditCategoryForm&>(Dialog);
        EXPECT_TRUE(form.UserCategoryRB->isChecked());
        EXPECT_FALSE(form.SystemCategoryRB->isEnabled());
        return int(QDialog::Accepted); // refused: no name
    });
    runner.queue([](QDialog& Dialog) {
        auto& form = static_cast<TNewEditCategoryForm&>(Dialog);
        form.CategoryNameEC->setText(QStringLiteral("Timber"));
        form.CategoryNotesMemo->setPlainText(QStringLiteral("Sawn"));
        return int(QDialog::Accepted);
    });
    editor->NewCategory();
    EXPECT_EQ(TestUser().messageTexts().last(), QStringLiteral("Enter a category name."));
    EXPECT_EQ(editor->CategoryLB->currentItem()->text(), QStringLiteral("Timber{100002}"));
    EXPECT_EQ(CategoryOfListText(QStringLiteral("{100002}"))->CategoryNotes,
              QStringLiteral("Sawn"));
}

TEST_F(DatabaseEditorTest, CloningASystemCategoryMakesASystemCategoryWithItsProducts) {
    ChooseCategory(QStringLiteral("Insulation"));
    TestUser().queuePromptAnswer(QString());
    TestUser().queuePromptAnswer(QStringLiteral("Boards copy"));
    editor->CloneCategory();
    const TUvalueCategory* clone = CategoryOfListText(QStringLiteral("{21}"));
    ASSERT_NE(clone, nullptr);
    EXPECT_FALSE(clone->UserCategory);
    EXPECT_EQ(clone->CategoryNotes, QStringLiteral("Rigid boards."));
    EXPECT_EQ(Names(21), Names(12));
    // Guards the comparison above, which would also hold if both lists were empty.
    EXPECT_EQ(Names(21).size(), 3);
    // The copies are numbered apart from each other and from the user's products.
    QList<int> ids;
    for (const QString& text : SortedCategoryProducts(21))
        ids << ProductOfListText(text)->UProduct_ProdIDz;
    // The list is ordered by name, so the ids are sorted to check the set of numbers without
    // fixing which copy got which.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, QList<int>({-4, -3, -2}));
    editor->EditCategory();
    EXPECT_EQ(TestUser().messageTexts().last(),
              QStringLiteral("You can only edit the categories in italics."));
}

TEST_F(DatabaseEditorTest, DeletingACategoryTakesItsProducts) {
    ChooseCategory(QStringLiteral("My materials"));
    TestUser().queueAnswer(MessageResult::No);
    editor->DeleteCategory();
    EXPECT_EQ(Names(100001), QStringList({"My board"}));
    TestUser().queueAnswer(MessageResult::Yes);
    // The category is not chosen again: answering No must leave it selected.
    editor->DeleteCategory();
    EXPECT_EQ(CategoryOfListText(QStringLiteral("{100001}")), nullptr);
    EXPECT_TRUE(Names(100001).isEmpty());
}

TEST_F(DatabaseEditorTest, ProductsAreClonedNumberedAndDeletedWithoutAQuestion) {
    ChooseCategory(QStringLiteral("My materials"));
    ChooseProduct(QStringLiteral("My board"));
    editor->CloneProduct();
    // Chosen again so that the second clone is also made from the original. The prefix match skips
    // "Copy (1) of My board", which merely contains the name.
    ChooseProduct(QStringLiteral("My board"));
    editor->CloneProduct();
    EXPECT_EQ(Names(100001),
              QStringList({"Copy (1) of My board", "Copy (2) of My board", "My board"}));
    // Row 1 is "Copy (2) of My board". New product ids count downwards, so the first copy took -2
    // and the second -3.
    EXPECT_EQ(ProductOfListText(editor->ProductLB->item(1)->text())->UProduct_ProdIDz, -3);
    const qsizetype asked = TestUser().messages().size();
    ChooseProduct(QStringLiteral("Copy (1)"));
    editor->DeleteProduct();
    EXPECT_EQ(Names(100001), QStringList({"Copy (2) of My board", "My board"}));
    // An unchanged message count shows that the deletion asked nothing.
    EXPECT_EQ(TestUser().messages().size(), asked);
}

TEST_F(DatabaseEditorTest, NewProductAsksAgainForADuplicateAndCancelAddsNothing) {
    ChooseCategory(QStringLiteral("My materials"));
    runner.queue([](QDialog&) { return int(QDialog::Rejected); });
    editor->NewProduct();
    EXPECT_EQ(Names(100001), QStringList({"My board"}));

    // Name and thickness together make a duplicate, so 25 is refused here and the editor opens
    // again for the second answer.
    runner.queue(Typed("My board", "25"));
    runner.queue(Typed("My thick board", "50"));
    editor->NewProduct();
    EXPECT_EQ(
        TestUser().messageTexts().last(),
        QStringLiteral("There is already a product with that name and thickness in the selected "
                       "category."));
    EXPECT_EQ(Names(100001), QStringList({"My board", "My thick board"}));
    const TUvalueProduct* added = ProductOfListText(editor->ProductLB->item(1)->text());
    EXPECT_TRUE(added->UserProduct);
    // Still -2, so neither the cancelled nor the refused attempt used up a number.
    EXPECT_EQ(added->UProduct_ProdIDz, -2);
    EXPECT_DOUBLE_EQ(added->Thickness, 50);
}

TEST_F(DatabaseEditorTest, RefusalsForTheSystemsItems) {
    // A null category or product means nothing is selected in that list. With Insulation chosen
    // but no product, EditProduct asks for a product, so the missing selection is reported ahead
    // of the system category. No two messages are alike, so one left by an earlier row cannot
    // satisfy a later one.
    const struct {
        const char* category;
        const char* product;
        void (TzUvalueEditDatabaseDialog::*action)();
        const char* message;
    } rows[] = {
        {nullptr, nullptr, &TzUvalueEditDatabaseDialog::EditCategory, "Select a category to edit."},
        {nullptr, nullptr, &TzUvalueEditDatabaseDialog::NewProduct,
         "Select a category for your new product."},
        {"Insulation", nullptr, &TzUvalueEditDatabaseDialog::DeleteCategory,
         "You can only delete the categories in italics."},
        {"Insulation", nullptr, &TzUvalueEditDatabaseDialog::NewProduct,
         "You can only add products to categories in italics."},
        {"Insulation", nullptr, &TzUvalueEditDatabaseDialog::EditProduct,
         "Select a product to edit."},
        {"Insulation", "PIR", &TzUvalueEditDatabaseDialog::EditProduct,
         "You can only edit items from categories in italics."},
        {"Insulation", "PIR", &TzUvalueEditDatabaseDialog::CloneProduct,
         "You can only clone items with-in categories in italics."},
        {"Insulation", "PIR", &TzUvalueEditDatabaseDialog::DeleteProduct,
         "You can only delete items from categories in italics."},
    };
    for (const auto& row : rows) {
        // Clears the selection left by the previous row, which the null entries depend on.
        editor->CategoryLB->setCurrentRow(-1);
        if (row.category)
            ChooseCategory(QString::fromUtf8(row.category));
        editor->ProductLB->setCurrentRow(-1);
        if (row.product)
            ChooseProduct(QString::fromUtf8(row.product));
        (editor.get()->*row.action)();
        EXPECT_EQ(TestUser().messageTexts().last(), QString::fromUtf8(row.message));
    }
    // The refused clone and delete must have left the category's three products as they were.
    EXPECT_EQ(Names(12).size(), 3);
}

TEST_F(DatabaseEditorTest, SearchRunsForwardAcrossCategoriesAndHonoursCase) {
    TSearchDatabaseDlg search(editor->CategoryLB, editor->ProductLB, editor.get());
    search.SearchTextEC->setText(QStringLiteral("mineral"));
    search.FindFirst();
    // Cuts the text at the brace, dropping the id. The lower-case "mineral" finds this item
    // because case is ignored until the box is unchecked.
    EXPECT_EQ(editor->ProductLB->currentItem()->text().section(u'{', 0, 0),
              QStringLiteral("Mineral wool slab"));
    // Found only in the first product of the next category, from the last one of this.
    search.SearchTextEC->setText(QStringLiteral("my board"));
    search.FindNext();
    EXPECT_EQ(editor->CategoryLB->currentItem()->text(), QStringLiteral("My materials{100001}"));
    EXPECT_EQ(editor->ProductLB->currentRow(), 0);
    // The search resumes after the current item, so the match it stands on is not found again.
    search.FindNext();
    EXPECT_EQ(TestUser().messageTexts().last(), QStringLiteral("Reached the end of the database."));
    search.IgnoreCaseCB->setChecked(false);
    search.SearchTextEC->setText(QStringLiteral("pir"));
    search.FindFirst();
    EXPECT_EQ(TestUser().messageTexts().last(), QStringLiteral("Reached the end of the database."));
    search.SearchTextEC->setText(QStringLiteral("PIR"));
    search.FindFirst();
    EXPECT_EQ(editor->ProductLB->currentItem()->text().section(u'{', 0, 0),
              QStringLiteral("PIR board"));
    search.SearchTextEC->clear();
    search.FindFirst();
    EXPECT_EQ(TestUser().messageTexts().last(),
              QStringLiteral("Please enter the text you want to search for."));
}

TEST_F(DatabaseEditorTest, ReportDialogListsByKindAndNeedsASelection) {
    TReportDialog report(nullptr, false);
    EXPECT_EQ(report.CategoryLB->count(), 1); // generic: the boards only
    report.ManufacturersCategoriesRB->setChecked(true);
    // Both kinds list one category, so the count alone cannot show that the list changed; the id
    // 13 checked below does.
    ASSERT_EQ(report.CategoryLB->count(), 1);
    EXPECT_TRUE(report.ReportFileName().isEmpty());
    EXPECT_EQ(TestUser().messageTexts().last(),
              QStringLiteral("Select a category(s) to report on."));
    report.CategoryLB->item(0)->setSelected(true);
    EXPECT_EQ(report.SelectedCategoryIds(), QList<int>({13}));
    TestUser().queueChoice(QStringLiteral("/tmp/reports"));
    // The user picks only the folder; the dialog appends the file name.
    EXPECT_EQ(report.ReportFileName(),
              QStringLiteral("/tmp/reports/Calvix U-value Products Report.PDF"));
}

} // namespace
