/*
 * Carries out the rules of the products dialogs on two shared lists, the categories and the
 * products held by gUvalueShared. List texts are built from those objects and later resolved back
 * to them by the number in braces: a category's id, but a product's index in its list. A product
 * text can therefore point to the wrong product once the list has changed, and has to be built
 * anew. The database changes go through MarkChanged, while inserting a layer alters the
 * construction and leaves both lists alone.
 */
#include "uvalueui/products/ProductsDialogRules.h"

#include "core/Common.h"
#include "core/text/NumberFormat.h"
#include "uvalue/TUvalueSingle.h"
#include "uvalue/model/TConstruction.h"
#include "uvalue/products/LayerFromProduct.h"
#include "uvalue/products/TUvalueCategory.h"
#include "uvalue/products/TUvalueProduct.h"
#include "uvalue/products/UvalueDatabase.h"
#include "uvalue/products/UvalueProductLists.h"
#include "uvalue/texts/UvalueVocabulary.h"

#include <algorithm>

namespace {

using LT = LayerTypes;
constexpr int kFirstUserCategoryId = 100001;

// Null while there is no category list. The text builders, the lookup and the id functions test
// for that; AddUserCategory, CloneCategory and DeleteCategory use the pointer directly and need
// the list to exist.
UvalueCategoryStringList* Categories() {
    return gUvalueShared.UvalueCategoryList.get();
}

UvalueProductStringList* Products() {
    return gUvalueShared.UvalueProductList.get();
}

void MarkChanged() {
    gUvalueDatabase.UvalueDatabaseChanged = true;
}

bool IsManufacturerName(const QString& Name) {
    return Name.startsWith(u'$');
}

// Whether a category counts as a manufacturer's depends on its name alone, so a user category
// without a leading "$" is put to the region test in the same way as a generic one.
bool Admitted(const TUvalueCategory& c, UValueRegions Region, bool ShowGeneric) {
    return CategoryMatchesRegion(static_cast<UValueRegions>(c.CategoryRegion_ID), Region,
                                 ShowGeneric, !IsManufacturerName(c.CategoryName));
}

QString CategoryText(const TUvalueCategory& c) {
    return MakeProductListText(c.CategoryName, c.Category_ID, QString());
}

// Keep decides for each category whether it is listed. WithGroup adds "^" and the group number,
// "^1" for group 1, which LookOfListItem later cuts off and turns into the red colour. Without a
// category list the result is empty.
template <class Keep> QStringList CategoryTexts(Keep keep, bool WithGroup) {
    QStringList texts;
    if (const UvalueCategoryStringList* list = Categories())
        for (int i = 0; i < list->count(); ++i) {
            const TUvalueCategory& c = *list->object(i);
            if (keep(c))
                texts << (WithGroup ? CategoryText(c) + u'^' + QString::number(c.zGroupID)
                                    : CategoryText(c));
        }
    SortListTexts(texts);
    return texts;
}

// The layer types that may not go among the variable layers; RefusedAsVariableLayer and
// InsertProductLayer share this test so that the question and the insertion agree.
bool IsCavity(LT Type) {
    return Type == LT::id_UnVentedClearCavityz || Type == LT::id_BridgedCavity ||
           Type == LT::id_VentedClearCavityz || Type == LT::id_VentedClearCavity6946_2007;
}

} // namespace

void SortListTexts(QStringList& Texts) {
    // A stable sort keeps texts that differ only in case in the order they came in.
    std::stable_sort(Texts.begin(), Texts.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
}

QStringList PickerCategoryItems(UValueRegions Region, const ProductListSettings& Settings,
                                bool ShowDeprecated) {
    return CategoryTexts(
        [&](const TUvalueCategory& c) {
            // All three conditions must hold. With OnlyShowMyDB a manufacturer's category is
            // dropped too, unless it is flagged as the user's.
            return Admitted(c, Region, Settings.ShowGenericProductDataForAllRegions) &&
                   (c.UserCategory || !Settings.OnlyShowMyDB) &&
                   (c.zGroupID != 1 || ShowDeprecated);
        },
        true);
}

QStringList EditorCategoryItems(UValueRegions Region, bool ShowGeneric) {
    return CategoryTexts(
        [&](const TUvalueCategory& c) {
            return Admitted(c, Region, ShowGeneric) && c.zGroupID != 1;
        },
        false);
}

QStringList ReportCategoryItems(UValueRegions Region, bool ShowGeneric, ReportCategoryKinds Kinds) {
    return CategoryTexts(
        [&](const TUvalueCategory& c) {
            if (!Admitted(c, Region, ShowGeneric) || c.zGroupID == 1)
                return false;
            // The name is tested before the owner, so a user's category whose name starts with "$"
            // is listed under manufacturers and not under the user's own.
            if (IsManufacturerName(c.CategoryName))
                return Kinds.manufacturers;
            return c.UserCategory ? Kinds.mine : Kinds.generic;
        },
        false);
}

QStringList SortedCategoryProducts(int CategoryId) {
    QStringList texts;
    FillCategoryProducts(CategoryId, texts);
    // Sorting moves whole texts, so the number in braces still leads from each row to its product,
    // whatever row it lands on.
    SortListTexts(texts);
    return texts;
}

ListItemLook LookOfListItem(const QString& Item, bool WithThickness) {
    // The group is split off first, so that only the part before "^" is parsed for name and id. A
    // category text with 100001 in braces followed by "^1" comes out italic, since 100001 is above
    // 99999, not bold even if it starts with "$", and red. One with 540 in braces and "^0" is
    // neither italic nor red.
    const qsizetype caret = Item.indexOf(u'^');
    const QString text = caret >= 0 ? Item.left(caret) : Item;
    ListItemLook look;
    look.text = ProductDisplayName(text, WithThickness);
    look.italic = ProductIdFromText(text) > 99999;
    look.bold = !look.italic && text.startsWith(u'$');
    look.red = caret >= 0 && Item.mid(caret + 1).toInt() == 1;
    return look;
}

TUvalueCategory* CategoryOfListText(const QString& Text) {
    const UvalueCategoryStringList* list = Categories();
    // A text without a brace carries no id, so it is turned down before any lookup.
    if (!list || Text.indexOf(u'{') < 0)
        return nullptr;
    // Categories are looked up by their id padded to six digits: 42 is sought as "000042".
    return list->objectOf(ZeroPad(ProductIdFromText(Text), 6));
}

TUvalueProduct* ProductOfListText(const QString& Text) {
    if (Text.indexOf(u'{') < 0)
        return nullptr;
    return ProductByIndex(ProductIdFromText(Text));
}

// Ids of user and system categories are weighed together here. If the highest is 540 the result is
// 100001, and if it is 100007 the result is 100008. A missing or empty list leaves highest at 0
// and gives 100001 as well. LookOfListItem relies on this numbering when it draws ids above 99999
// in italics.
int NextUserCategoryId() {
    int highest = 0;
    if (const UvalueCategoryStringList* list = Categories())
        for (int i = 0; i < list->count(); ++i)
            highest = std::max(highest, list->object(i)->Category_ID);
    return highest < 100000 ? kFirstUserCategoryId : highest + 1;
}

// User categories are passed over, as their high ids would otherwise lift a system category into
// the user range. With system ids up to 540 and a user id 100007 the result is 541.
int NextSystemCategoryId() {
    int highest = 0;
    if (const UvalueCategoryStringList* list = Categories())
        for (int i = 0; i < list->count(); ++i)
            if (!list->object(i)->UserCategory)
                highest = std::max(highest, list->object(i)->Category_ID);
    return highest + 1;
}

int AddUserCategory(const CategoryDetails& Details, UValueRegions Region) {
    auto category = std::make_unique<TUvalueCategory>(true);
    category->Category_ID = NextUserCategoryId();
    category->CategoryName = Details.name.trimmed();
    category->CategoryRegion_ID = static_cast<int>(Region);
    // Group 1 is left out of the editor's and the report's lists, so a new category starts in
    // group 0.
    category->zGroupID = 0;
    category->CategoryNotes = Details.notes;
    category->CategoryImageName = Details.imageName;
    // Id and key are read while the pointer still owns the category; add moves it into the list.
    const int id = category->Category_ID;
    const QString key = CategoryKey(*category);
    Categories()->add(key, std::move(category));
    MarkChanged();
    return id;
}

// Edits the given object in place; its id, region and group stay as they were.
void ChangeCategory(TUvalueCategory& Category, const CategoryDetails& Details) {
    Category.CategoryName = Details.name;
    Category.CategoryNotes = Details.notes;
    Category.CategoryImageName = Details.imageName;
    MarkChanged();
}

int CloneCategory(const TUvalueCategory& Source, const QString& Name, UValueRegions Region) {
    auto clone = std::make_unique<TUvalueCategory>(Source.UserCategory);
    // The clone stays of the same kind as its source, and the id has to come from the range of
    // that kind.
    clone->Category_ID = Source.UserCategory ? NextUserCategoryId() : NextSystemCategoryId();
    clone->CategoryName = Name;
    clone->CategoryRegion_ID = static_cast<int>(Region);
    clone->zGroupID = 0;
    clone->CategoryNotes = Source.CategoryNotes;
    clone->CategoryImageName = Source.CategoryImageName;
    const int sourceId = Source.Category_ID;
    const int id = clone->Category_ID;
    const QString key = CategoryKey(*clone);
    Categories()->add(key, std::move(clone));

    UvalueProductStringList* products = Products();
    // The copies are collected first and listed after the loop, because adding to the list while
    // walking it could move entries under the index. Until then HighestUserProductId does not
    // count them, hence the growing offset: three products get the offsets 1, 2 and 3.
    std::vector<std::unique_ptr<TUvalueProduct>> copies;
    for (int i = 0; i < products->count(); ++i)
        if (products->object(i)->ProductCategory_ID == sourceId) {
            auto copy = TUvalueProduct::zCloneProduct(*products->object(i));
            copy->ProductCategory_ID = id;
            // Numbered apart from each other: the copies are not listed yet.
            copy->UProduct_ProdIDz =
                UserProductIdAfter(HighestUserProductId(), static_cast<int>(copies.size()) + 1);
            copies.push_back(std::move(copy));
        }
    for (auto& copy : copies) {
        const QString productKey = copy->GetSortKey();
        products->add(productKey, std::move(copy));
    }
    MarkChanged();
    return id;
}

void DeleteCategory(int CategoryId) {
    UvalueProductStringList* products = Products();
    // Walking backward means that a removal shifts only the rows already visited; a forward loop
    // would step over the product after each one removed.
    for (int i = products->count() - 1; i >= 0; --i)
        if (products->object(i)->ProductCategory_ID == CategoryId)
            products->removeAt(i);
    UvalueCategoryStringList* categories = Categories();
    for (int i = categories->count() - 1; i >= 0; --i)
        if (categories->object(i)->Category_ID == CategoryId)
            categories->removeAt(i);
    MarkChanged();
}

// The product is only prepared: the caller owns it, and neither the list nor the changed mark is
// touched until AddProduct. The id is derived from the products listed, so a second call before
// the first product is added yields the same id again.
std::unique_ptr<TUvalueProduct> NewProductFor(const TUvalueCategory& Category) {
    auto product = std::make_unique<TUvalueProduct>(Category.UserCategory);
    product->ProductCategory_ID = Category.Category_ID;
    product->Name = QStringLiteral("New Product");
    product->UProduct_ProdIDz = UserProductIdAfter(HighestUserProductId(), 1);
    return product;
}

bool ProductKeyListed(const TUvalueProduct& Product) {
    return Products()->contains(Product.GetSortKey());
}

// Takes ownership in either case. When false is returned the product is destroyed with the
// parameter, so a caller that wants to keep it for further editing should ask ProductKeyListed
// first.
bool AddProduct(std::unique_ptr<TUvalueProduct> Product) {
    if (ProductKeyListed(*Product))
        return false;
    const QString key = Product->GetSortKey();
    if (!Products()->add(key, std::move(Product)).added())
        return false;
    MarkChanged();
    return true;
}

void RefileProduct(const TUvalueProduct& Product) {
    UvalueProductStringList* products = Products();
    // The product is sought by address because an edit may already have changed what GetSortKey
    // returns, while the list still files it under the old key.
    const int index = products->indexOfObject(&Product);
    if (index >= 0 && products->key(index) != Product.GetSortKey())
        products->setKey(index, Product.GetSortKey());
    // Marked even if the key is the same, since the edit may have touched fields that are not part
    // of it.
    MarkChanged();
}

TUvalueProduct* CloneProduct(const TUvalueProduct& Source) {
    std::unique_ptr<TUvalueProduct> clone = TUvalueProduct::zCloneProduct(Source);
    clone->UserProduct = true;
    // Tries "Copy (1) of ...", "Copy (2) of ..." and so on. This relies on the name being part of
    // the sort key, so that a new number gives a new key.
    for (int n = 1;; ++n) {
        clone->Name = QStringLiteral("Copy (%1) of %2").arg(n).arg(Source.Name);
        if (!ProductKeyListed(*clone))
            break;
    }
    // Moving the unique_ptr does not move the object, so this pointer still refers to the clone
    // once the list owns it.
    TUvalueProduct* listed = clone.get();
    const QString key = clone->GetSortKey();
    Products()->add(key, std::move(clone));
    MarkChanged();
    return listed;
}

// The list owns its products, so the caller should treat Product as gone after this call.
void DeleteProduct(const TUvalueProduct& Product) {
    UvalueProductStringList* products = Products();
    const int index = products->indexOfObject(&Product);
    if (index >= 0)
        products->removeAt(index);
    MarkChanged();
}

std::optional<DatabasePosition> SearchDatabase(const QStringList& CategoryItems,
                                               DatabasePosition Start, bool Forward,
                                               const QString& Text, bool IgnoreCase) {
    const Qt::CaseSensitivity sensitivity = IgnoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive;
    DatabasePosition at = Start;
    QStringList products;
    // A row whose text leads to no category gets an empty product list, which the loop below
    // simply passes over.
    auto load = [&](int category) {
        const TUvalueCategory* c = CategoryOfListText(CategoryItems.value(category));
        products = c ? SortedCategoryProducts(c->Category_ID) : QStringList();
    };
    if (at.category < 0 || at.category >= CategoryItems.size())
        return std::nullopt;
    load(at.category);
    // A product row outside the category is a valid start and means "go on to the neighbour".
    // Forward from row 5 of a category with 5 products, the search continues at row 0 of the next
    // category; back from row -1 it continues at the last row of the previous one. An empty
    // category gives row 0 or -1, both outside, so it is skipped at once. The search does not wrap
    // around.
    for (;;) {
        if (at.product >= 0 && at.product < products.size()) {
            // The whole item text is compared, so the number in braces can match as well as the
            // name.
            if (products.at(at.product).contains(Text, sensitivity))
                return at;
            at.product += Forward ? 1 : -1;
            continue;
        }
        // Past the products of this category: on to the next one.
        at.category += Forward ? 1 : -1;
        if (at.category < 0 || at.category >= CategoryItems.size())
            return std::nullopt;
        load(at.category);
        at.product = Forward ? 0 : static_cast<int>(products.size()) - 1;
    }
}

bool RefusedAsVariableLayer(const TUvalueProduct& Product) {
    return IsCavity(Product.ProductType);
}

// A thickness stored with the product settles the matter. Without one, id_Normal is asked for on
// both routes, id_FixedVPRes only when the product does not come by its short code.
bool ProductNeedsThickness(const TUvalueProduct& Product, bool ShortCodeRoute) {
    if (Product.Thickness != 0)
        return false;
    return Product.ProductType == LT::id_Normal ||
           (!ShortCodeRoute && Product.ProductType == LT::id_FixedVPRes);
}

ProductInsertion InsertProductLayer(TConstruction& c, bool VarLayers, int Position,
                                    const TUvalueProduct& Product, std::optional<double> Thickness,
                                    bool WithCompanion) {
    // Refusal comes before the first change, so a refused cavity leaves the construction as it
    // was, without a stray companion layer.
    if (VarLayers && IsCavity(Product.ProductType))
        return ProductInsertion::CavityRefused;
    TLayerList& target = VarLayers ? c.VarLayerCollection : c.ConstructionLayers;
    // An id of 0 means that there is no companion, and one that cannot be found is left out
    // without a message. The asked thickness is meant for Product alone; the companion goes in
    // with its own.
    if (WithCompanion && Product.UProduct_RequisiteProdID != 0)
        if (const TUvalueProduct* companion = FindProductById(Product.UProduct_RequisiteProdID))
            CreateLayerFromProduct(target, *companion, Position, &c);
    // A copy carries the asked thickness, so the database product keeps
    // asking for one.
    TUvalueProduct inserted(Product);
    if (Thickness)
        inserted.Thickness = *Thickness;
    CreateLayerFromProduct(target, inserted, Position, &c);
    if (!VarLayers && Product.ProductType == LT::id_VentedClearCavity6946_2007) {
        using D = AustralianHeatflowInOutTypes;
        c.SetSurfRes(-1, c.getInternalSurfaceResistance(D::id_Outwardz), -1,
                     c.getInternalSurfaceResistance(D::id_Inwardz));
    }
    return ProductInsertion::Inserted;
}

// Only Code is raised to upper case, so the comparison counts on stored short codes being in upper
// case. Null without a product list or a match.
TUvalueProduct* ProductWithShortCode(const QString& Code) {
    const QString upper = Code.toUpper();
    const UvalueProductStringList* products = Products();
    if (!products)
        return nullptr;
    for (int i = 0; i < products->count(); ++i)
        if (products->object(i)->Shortcode == upper)
            return products->object(i);
    return nullptr;
}
