/*
 * Checks the texts that pick lists show for products, of the form "name{number}", and the
 * functions that take the name or the number out of them again. The fixture fills
 * gUvalueShared.UvalueProductList before each test and the functions work on that list. The number
 * is the product's position in the list or its UProduct_ProdIDz, depending on the function that
 * made the text, so the two must not be mixed.
 */
#include "uvalue/products/UvalueProductLists.h"

#include "core/CoreGlobals.h"
#include "uvalue/TUvalueSingle.h"
#include "uvalue/products/TUvalueProduct.h"

#include <climits>
#include <gtest/gtest.h>

namespace {

// Shared U-value state with three products: index 0 a user product of
// category 100001, 1 and 2 system products of category 12.
class ProductListsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Add(true, 100001, "Own board", "OB", 0, -5);
        Add(false, 12, "Block", "BL", 100, 201);
        Add(false, 12, "Brick", "BR", 102.5, 202);
    }
    void Add(bool user, int category, const char* name, const char* shortCode, double thickness,
             int id) {
        auto product = std::make_unique<TUvalueProduct>(user);
        product->ProductCategory_ID = category;
        product->Name = QString::fromUtf8(name);
        product->Shortcode = QString::fromUtf8(shortCode);
        product->Thickness = thickness;
        product->UProduct_ProdIDz = id;
        // Taken in a statement of its own: among the arguments of add(), GetSortKey() could run
        // after the product was moved from.
        const QString key = product->GetSortKey();
        gUvalueShared.UvalueProductList->add(key, std::move(product));
    }
    SingletonRef<TUvalueSingle> single;
};

} // namespace

TEST_F(ProductListsTest, CategoryPickLists) {
    QStringList list{QStringLiteral("old")};
    FillCategoryProducts(12, list);
    EXPECT_EQ(list, QStringList({QStringLiteral("Block{1}"), QStringLiteral("Brick{2}")}));
    // The same products, now numbered by UProduct_ProdIDz; the entries of the call before are
    // replaced, not added to.
    FillCategoryProductsWithIds(12, list);
    EXPECT_EQ(list, QStringList({QStringLiteral("Block{201}"), QStringLiteral("Brick{202}")}));
    FillCategoryProducts(99, list);
    EXPECT_TRUE(list.isEmpty());

    gCore.SortOnShortCode = true;
    EXPECT_EQ(MakeProductListText(QStringLiteral("Brick"), 2, QStringLiteral("BR")),
              QStringLiteral("|BR|Brick{2}"));
    gCore.SortOnShortCode = false;
    EXPECT_EQ(MakeProductListText(QStringLiteral("Brick"), -2, QStringLiteral("BR")),
              QStringLiteral("Brick{-2}"));
}

TEST_F(ProductListsTest, NumbersInBraces) {
    // 0 stands for "no number found". The first closed pair of braces counts, and -5 is not taken
    // for a user id here, while 100001 is.
    const struct {
        const char* text;
        int id;
        bool userId;
    } cases[] = {
        {"Brick{2}", 2, false},  {"Own{100001}", 100001, true}, {"Own{-5}", -5, false},
        {"no braces", 0, false}, {"}wrong{", 0, false},         {"Open{12", 0, false},
        {"Text{x}", 0, false},   {"{7}rest{8}", 7, false},      {"", 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ProductIdFromText(QString::fromUtf8(c.text)), c.id);
        EXPECT_EQ(IsUserProductId(QString::fromUtf8(c.text)), c.userId);
    }
    EXPECT_TRUE(IsUserProductText(QStringLiteral("$Own")));
    EXPECT_FALSE(IsUserProductText(QStringLiteral("Own$")));
}

TEST_F(ProductListsTest, LookUps) {
    EXPECT_EQ(ProductByIndex(2)->Name, QStringLiteral("Brick"));
    EXPECT_EQ(ProductByIndex(3), nullptr);
    EXPECT_EQ(ProductByIndex(-1), nullptr);
    EXPECT_EQ(FindProductById(201)->Name, QStringLiteral("Block"));
    EXPECT_EQ(FindProductById(7), nullptr);
    // The user product has the id -5 and its magnitude is given; the id after it is -(5 + 1) = -6.
    EXPECT_EQ(HighestUserProductId(), 5); // system ids do not count
    EXPECT_EQ(UserProductIdAfter(5, 1), -6);
    // -(2147483647 + 1) is exactly INT_MIN, so the result fits an int although the sum does not.
    EXPECT_EQ(UserProductIdAfter(INT_MAX, 1), INT_MIN);
}

TEST_F(ProductListsTest, DisplayNames) {
    // The marks "$", "|..|" and "#..#" before a name are dropped, but an unclosed one stays part
    // of it.
    const struct {
        const char* text;
        bool withThickness;
        const char* name;
    } cases[] = {
        {"Brick{2}", false, "Brick"},
        {"Brick{2}", true, "Brick 102.50mm"},
        {"$Own board{0}", true, "Own board"}, // index 0 has no thickness
        {"|BR|Brick{2}", false, "Brick"},
        {"|BRBrick", false, "BRBrick"},
        {"#ab1#Special{9}", true, "Special"}, // no product 9
        {"#abc", false, "#abc"},
        {"{2}Brick", false, "{2}Brick"}, // "{" first: the whole text
        {"Plain", true, "Plain"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ProductDisplayName(QString::fromUtf8(c.text), c.withThickness),
                  QString::fromUtf8(c.name));
    }
}
