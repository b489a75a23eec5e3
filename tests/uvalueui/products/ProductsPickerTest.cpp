/*
 * Drives the product picker dialog against a small database read from fixture files, and checks
 * what reaches a wall's layers, what the user is asked or told, and what stays unchanged in the
 * database. SetUp loads the categories and products, Open builds a dialog over the wall, and
 * ChooseProduct selects a category before a product in it. Insertion then goes by the button's
 * method or by a short code and Return. Prompt answers are queued before the action that asks for
 * them, because the scripted user answers in place of a person. Two tests need no dialog: they
 * check the functions that build the category list and decide how an item looks.
 */
#include "uvalueui/products/ProductsDialogRules.h"
#include "uvalueui/products/TUvalueDatabaseDialog.h"

#include "core/CoreGlobals.h"
#include "sapmodel/products/ProductDatabaseLoader.h"
#include "tests/support/ScriptedUserInteraction.h"
#include "tests/uvalueui/products/ProductsFixture.h"
#include "uvalue/UvalueGlobals.h"
#include "uvalue/products/UvalueProductLists.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

using namespace products_fixture;

// Keeps the row order, so comparing the result with an expected list checks the sorting as well as
// the contents.
QStringList Texts(const QListWidget* List) {
    QStringList texts;
    for (int i = 0; i < List->count(); ++i)
        texts << List->item(i)->text();
    return texts;
}

// The order of the members matters: they are built from the top down and destroyed from the bottom
// up. The picker, which works on a plain pointer to the wall, therefore goes before the wall does.
class ProductsPickerTest : public testing::Test {
protected:
    // Runs after the members are constructed, so the singleton reference is already held when the
    // lists are filled.
    void SetUp() override { FillDatabase(QString::fromUtf8(CALVIX_TEST_FIXTURES)); }
    // The picker over the wall's layers, the brick row chosen in the layer grid.
    void Open(bool VarLayers = false) {
        // A second call within a test makes a new dialog over the same wall, with the layers
        // inserted so far still in it.
        picker = std::make_unique<TUvalueDatabaseDialog>();
        // Row 2 of the layer grid leads to insertion at layer index 1: the tests below find the
        // first new layer there, between the external surface and the brick.
        picker->PrepareForInsertion(wall.get(), VarLayers, 2);
        picker->FormShow();
    }
    // Matches by prefix because category items carry their number and a flag after the name, as in
    // "Insulation boards{12}^0". A failed ASSERT leaves this helper but not the test that called
    // it, so the test goes on with the old selection.
    void ChooseProduct(const QString& Category, const QString& Product) {
        const auto categories = picker->CategoryLB->findItems(Category, Qt::MatchStartsWith);
        ASSERT_FALSE(categories.isEmpty()) << Category.toStdString();
        // The category must be chosen first, since the product list searched next shows that
        // category's products.
        picker->CategoryLB->setCurrentItem(categories.first());
        const auto products = picker->ProductLB->findItems(Product, Qt::MatchStartsWith);
        ASSERT_FALSE(products.isEmpty()) << Product.toStdString();
        picker->ProductLB->setCurrentItem(products.first());
    }
    QStringList LayerNames() const {
        QStringList names;
        for (int i = 0; i < wall->LayerCount(); ++i)
            names << wall->Layer(i)->LayerName;
        return names;
    }
    // Sends a press with no text and no release. The edit therefore gains no character from it,
    // and tests put the code in with setText. Two calls in a row look like a key held down.
    void PressKey(int Key) {
        QKeyEvent press(QEvent::KeyPress, Key, Qt::NoModifier);
        QApplication::sendEvent(picker->ShortCodeEC, &press);
    }
    SingletonRef<TUvalueSingle> single;
    std::unique_ptr<TConstruction> wall = MakeWall();
    std::unique_ptr<TUvalueDatabaseDialog> picker;
};

// Each row gives a region, the two list settings, whether deprecated categories are wanted, and
// the exact list expected. Turning on the deprecated flag adds "Old bricks{14}^1" to the first
// row's list. The first setting leaves just the user's category, even with that flag on. The
// second adds category 12 and the user's category to the Australian list, but not the
// manufacturer's category 13.
TEST_F(ProductsPickerTest, CategoryListsFollowRegionAndFilters) {
    const struct {
        UValueRegions region;
        ProductListSettings settings;
        bool deprecated;
        QStringList expected;
    } rows[] = {
        {UValueRegions::id_UK_UvalueRegion,
         {},
         false,
         {"$Acme membranes{13}^0", "Insulation boards{12}^0", "My materials{100001}^0"}},
        {UValueRegions::id_UK_UvalueRegion,
         {},
         true,
         {"$Acme membranes{13}^0", "Insulation boards{12}^0", "My materials{100001}^0",
          "Old bricks{14}^1"}},
        {UValueRegions::id_UK_UvalueRegion, {true, false}, true, {"My materials{100001}^0"}},
        {UValueRegions::id_Australia_UvalueRegion, {}, false, {"Australian batts{20}^0"}},
        {UValueRegions::id_Australia_UvalueRegion,
         {false, true},
         false,
         {"Australian batts{20}^0", "Insulation boards{12}^0", "My materials{100001}^0"}},
    };
    // Whole lists are compared, so the order counts: the "$" in front of a manufacturer's category
    // sorts it before the letters.
    for (const auto& row : rows)
        EXPECT_EQ(PickerCategoryItems(row.region, row.settings, row.deprecated), row.expected);
}

// The look is worked out from the item's text alone: a category number in the user's range gives
// italics, a leading "$" bold and a trailing "^1" red. The markers, and the "|PIR|" sort prefix of
// a product, must be gone from the text shown.
TEST_F(ProductsPickerTest, ListItemsLooks) {
    const struct {
        const char* item;
        bool italic, bold, red;
        const char* text;
    } rows[] = {
        {"My materials{100001}^0", true, false, false, "My materials"},
        {"$Acme membranes{13}^0", false, true, false, "Acme membranes"},
        {"Old bricks{14}^1", false, false, true, "Old bricks"},
        {"|PIR|PIR board{0}", false, false, false, "PIR board"},
    };
    for (const auto& row : rows) {
        const ListItemLook look = LookOfListItem(QString::fromUtf8(row.item), false);
        EXPECT_EQ(look.italic, row.italic) << row.item;
        EXPECT_EQ(look.bold, row.bold) << row.item;
        EXPECT_EQ(look.red, row.red) << row.item;
        EXPECT_EQ(look.text, QString::fromUtf8(row.text));
    }
}

TEST_F(ProductsPickerTest, ShowsProductsNotesAndRestoresTheSelection) {
    Open();
    EXPECT_EQ(picker->CategoryLB->currentRow(), 0);
    EXPECT_EQ(picker->CompanyRichEdit->toPlainText(),
              QStringLiteral("Acme Ltd\nMembranes since 1990"));
    ChooseProduct(QStringLiteral("Insulation"), QStringLiteral("PIR"));
    EXPECT_EQ(Texts(picker->ProductLB),
              QStringList({"Air gap{1}", "Mineral wool slab{2}", "PIR board{3}"}));
    // Showing the form again must come back to the chosen category and product, not to the first
    // row as on the first show.
    picker->FormShow();
    EXPECT_EQ(picker->CategoryLB->currentItem()->text(), QStringLiteral("Insulation boards{12}^0"));
    EXPECT_EQ(picker->ProductLB->currentRow(), 2);
    // The external surface row is never the insertion point.
    picker->ConstructionLB->setCurrentRow(0);
    // The handler is called directly, standing in for the user's choice of a row. It has to move
    // the selection from row 0 to row 1.
    picker->ConstructionRowChosen();
    EXPECT_EQ(picker->ConstructionLB->currentRow(), 1);
}

TEST_F(ProductsPickerTest, ButtonInsertsWithAnAskedThicknessAndLeavesTheProduct) {
    Open();
    ChooseProduct(QStringLiteral("Insulation"), QStringLiteral("PIR"));
    // A copy, not a reference: SelectedProduct points at the listed product, so a reference would
    // compare the product with itself afterwards.
    const TUvalueProduct before = *picker->SelectedProduct();
    // The product has no thickness of its own, which is why the picker asks. The answer must be
    // waiting before the insertion starts.
    TestUser().queuePromptAnswer(QStringLiteral("100"));
    picker->AddToConstruction();
    ASSERT_EQ(wall->LayerCount(), 4);
    EXPECT_EQ(wall->Layer(1)->LayerName, QStringLiteral("PIR board"));
    EXPECT_DOUBLE_EQ(wall->Layer(1)->GetmmThickness(), 100);
    // 100 mm is 0.1 m, and at a resistance of 40 per metre that gives 0.1 × 40 = 4.0.
    EXPECT_NEAR(wall->Layer(1)->getResistance(), 4.0, 1e-9);
    const TUvalueProduct& after = *picker->SelectedProduct();
    // The answer must not be stored in the product: its thickness stays 0, so the next insertion
    // asks again.
    EXPECT_EQ(after.Thickness, 0);
    EXPECT_EQ(after.ThResT, before.ThResT);
    EXPECT_EQ(after.zThResV, before.zThResV);
    // The selection follows the layer inserted.
    EXPECT_EQ(picker->ConstructionLB->currentRow(), 2);

    // Cancelled: inserted with no thickness.
    TestUser().queuePromptAnswer(QString(), false);
    picker->AddToConstruction();
    ASSERT_EQ(wall->LayerCount(), 5);
    // The second layer lands at index 2, below the first one inserted and above the brick.
    EXPECT_DOUBLE_EQ(wall->Layer(2)->GetmmThickness(), 0);
    EXPECT_EQ(TestUser().prompts().size(), 2);
}

TEST_F(ProductsPickerTest, CompanionGoesFirstAndCavitiesStayOutOfVariableLayers) {
    Open();
    ChooseProduct(QStringLiteral("Insulation"), QStringLiteral("Mineral"));
    picker->AddToConstruction();
    // The companion is inserted first at the insertion point, the product
    // then at the same point, above it.
    EXPECT_EQ(LayerNames(), QStringList({wall->Layer(0)->LayerName, "Mineral wool slab",
                                         "Breather membrane", "Brick", wall->Layer(4)->LayerName}));
    // Nothing was asked, so both the product and its companion were inserted without a prompt for
    // a thickness.
    EXPECT_TRUE(TestUser().prompts().isEmpty());

    Open(true);
    ChooseProduct(QStringLiteral("Insulation"), QStringLiteral("Air gap"));
    picker->AddToConstruction();
    EXPECT_EQ(TestUser().messageTexts().last(),
              QStringLiteral("Cavities cannot be inserted as variable layers."));
    // The refusal must come with no change to the wall: the message alone would not show that the
    // cavity was kept out.
    EXPECT_EQ(wall->VarLayerCollection.count(), 0);

    // Row -1 clears the selection, which must give a message rather than an insertion.
    picker->ProductLB->setCurrentRow(-1);
    picker->AddToConstruction();
    EXPECT_EQ(TestUser().messageTexts().last(), QStringLiteral("Select a product to transfer."));
}

TEST_F(ProductsPickerTest, ShortCodeInsertsOnceWithoutCompanion) {
    Open();
    // Typed in lower case on purpose: the lookup ignores case, and the message at the end of this
    // test shows the code in capitals.
    picker->ShortCodeEC->setText(QStringLiteral("mws"));
    PressKey(Qt::Key_Return);
    PressKey(Qt::Key_Return); // held down
    // Three layers become four. The button would have made five, because it brings the companion
    // membrane too, and the repeated Return must add nothing.
    EXPECT_EQ(wall->LayerCount(), 4);
    EXPECT_EQ(wall->Layer(1)->LayerName, QStringLiteral("Mineral wool slab"));
    EXPECT_TRUE(picker->ShortCodeEC->text().isEmpty());

    // An asked thickness goes to the layer only.
    PressKey(Qt::Key_P);
    picker->ShortCodeEC->setText(QStringLiteral("PIR"));
    TestUser().queuePromptAnswer(QStringLiteral("50"));
    PressKey(Qt::Key_Enter);
    ASSERT_EQ(wall->LayerCount(), 5);
    // The second code inserts below the slab, at index 2, so the insertion point has moved on
    // after the first one.
    EXPECT_DOUBLE_EQ(wall->Layer(2)->GetmmThickness(), 50);
    EXPECT_EQ(ProductWithShortCode(QStringLiteral("PIR"))->Thickness, 0);

    // Another key comes between the entries, so the Return that follows is not a repeat of the
    // previous one.
    PressKey(Qt::Key_X);
    picker->ShortCodeEC->setText(QStringLiteral("zz"));
    PressKey(Qt::Key_Return);
    EXPECT_EQ(TestUser().messageTexts().last(), QStringLiteral("Sort code \"ZZ\" not found."));
}

// The dialog itself is not put on the screen here, so isVisible would be false for its children in
// both modes. isVisibleTo tells whether a control would show along with the dialog.
TEST_F(ProductsPickerTest, ChooserModeHidesTheInsertionControls) {
    picker = std::make_unique<TUvalueDatabaseDialog>();
    picker->PrepareAsProductChooser(wall.get());
    picker->FormShow();
    EXPECT_FALSE(picker->ConstructionLB->isVisibleTo(picker.get()));
    EXPECT_TRUE(picker->UseInFloorBT->isVisibleTo(picker.get()));
    // Restoring must undo both changes, so that the same dialog can serve for insertion again.
    picker->RestoreAfterProductChooser();
    EXPECT_TRUE(picker->ConstructionLB->isVisibleTo(picker.get()));
    EXPECT_FALSE(picker->UseInFloorBT->isVisibleTo(picker.get()));
}

TEST_F(ProductsPickerTest, DownloadSpreadsheetsOpenUnderTheSite) {
    Open();
    QStringList opened;
    // The opener is replaced for the whole program and captures a local list by reference. It must
    // be reset before the test ends, or a later call would write to a list that no longer exists.
    SetWebAddressOpener([&opened](const QString& Address) { opened << Address; });
    picker->DownloadClicked(false); // no site set: nothing opened
    gUvalue.ProductsDownloadSite = QStringLiteral("https://products.example.org/");
    picker->DownloadClicked(false);
    picker->DownloadClicked(true);
    SetWebAddressOpener({});
    EXPECT_EQ(
        opened,
        QStringList({"https://products.example.org/downloads/Kivo_GenericProducts2015.xls",
                     "https://products.example.org/downloads/Kivo_GenericProductsOriginal.xls"}));
}

} // namespace
