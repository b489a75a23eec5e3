/*
 * Makes the list texts of products, "name{number}", and turns such texts back into numbers,
 * products and display names. The number is either a position in the shared product list or a
 * stored id, depending on which fill routine made the text, so it must go to the matching lookup,
 * ProductByIndex or FindProductById. The shared list is fetched anew on each call, and without it
 * the lookups give null. The last two routines work out new ids for user products, counting down
 * below zero.
 */
#include "uvalue/products/UvalueProductLists.h"

#include "core/CoreGlobals.h"
#include "core/text/NumberFormat.h"
#include "uvalue/TUvalueSingle.h"
#include "uvalue/products/TUvalueProduct.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {

// |value|, with the one int that has no positive counterpart read as INT_MAX.
int Magnitude(int value) {
    return value == INT_MIN ? INT_MAX : std::abs(value);
}

const UvalueProductStringList* products() {
    return gUvalueShared.UvalueProductList.get();
}

template <class NumberOf> void FillCategory(int CategoryId, QStringList& List, NumberOf numberOf) {
    List.clear();
    const UvalueProductStringList* list = products();
    if (!list)
        return;
    for (int i = 0; i < list->count(); ++i) {
        const TUvalueProduct* product = list->object(i);
        if (product->ProductCategory_ID == CategoryId)
            List << MakeProductListText(product->Name, numberOf(i, *product), product->Shortcode);
    }
}

} // namespace

// With SortOnShortCode set, name "Brick", number 12 and code "BR" give "|BR|Brick{12}"; the code
// stands first so that sorting the texts orders them by it.
QString MakeProductListText(const QString& Name, int Number, const QString& ShortCode) {
    const QString prefix = gCore.SortOnShortCode ? u'|' + ShortCode + u'|' : QString();
    return prefix + Name + u'{' + QString::number(Number) + u'}';
}

// The numbers are positions in the whole list, not within the category, and hold only until an
// insertion or removal shifts them.
void FillCategoryProducts(int CategoryId, QStringList& List) {
    FillCategory(CategoryId, List, [](int index, const TUvalueProduct&) { return index; });
}

void FillCategoryProductsWithIds(int CategoryId, QStringList& List) {
    FillCategory(CategoryId, List,
                 [](int, const TUvalueProduct& product) { return product.UProduct_ProdIDz; });
}

int ProductIdFromText(const QString& Text) {
    const qsizetype open = Text.indexOf(u'{');
    const qsizetype close = Text.indexOf(u'}');
    // Missing or reversed braces give 0, as does content that is not an int; "Brick{-12}" gives
    // -12.
    if (open < 0 || close <= open)
        return 0;
    bool ok = false;
    const int id = Text.mid(open + 1, close - open - 1).toInt(&ok);
    return ok ? id : 0;
}

TUvalueProduct* ProductByIndex(int Index) {
    const UvalueProductStringList* list = products();
    if (!list || Index < 0 || Index >= list->count())
        return nullptr;
    return list->object(Index);
}

TUvalueProduct* FindProductById(int Id) {
    const UvalueProductStringList* list = products();
    if (!list)
        return nullptr;
    for (int i = 0; i < list->count(); ++i)
        if (list->object(i)->UProduct_ProdIDz == Id)
            return list->object(i);
    return nullptr;
}

bool IsUserProductText(const QString& Text) {
    return Text.startsWith(u'$');
}

bool IsUserProductId(const QString& Text) {
    return ProductIdFromText(Text) > 99999;
}

QString ProductDisplayName(const QString& Text, bool WithThickness) {
    const qsizetype brace = Text.indexOf(u'{');
    QString name = brace > 0 ? Text.left(brace) : Text;
    // Each mark is looked for at the start of what the step before left, so the order matters:
    // "$|BR|#123#Brick{7}" becomes "|BR|#123#Brick", then "#123#Brick", then "Brick".
    if (name.startsWith(u'$'))
        name.remove(0, 1);
    if (name.startsWith(u'|')) {
        const qsizetype end = name.indexOf(u'|', 1);
        name.remove(0, end < 0 ? 1 : end + 1);
    }
    if (name.startsWith(u'#') && name.size() >= 5 && name.at(4) == u'#')
        name.remove(0, 5);
    if (WithThickness) {
        // The number is taken as a list position, so the thickness fits only texts numbered by
        // FillCategoryProducts.
        const TUvalueProduct* product = ProductByIndex(ProductIdFromText(Text));
        if (product && product->Thickness != 0)
            name += u' ' + FormatFixed(product->Thickness, 2) + QStringLiteral("mm");
    }
    return name;
}

int HighestUserProductId() {
    const UvalueProductStringList* list = products();
    int highest = 0;
    if (!list)
        return highest;
    for (int i = 0; i < list->count(); ++i) {
        const TUvalueProduct* product = list->object(i);
        // Magnitudes let ids of either sign count: -3 and 5 give 5.
        if (product->UserProduct)
            highest = std::max(highest, Magnitude(product->UProduct_ProdIDz));
    }
    return highest;
}

int UserProductIdAfter(int Highest, int Step) {
    // Highest 7 and step 1 give -8. The sum is made in 64 bits because it can pass INT_MAX; the
    // result then stops at INT_MIN.
    const qint64 id = -(static_cast<qint64>(Highest) + Step);
    return static_cast<int>(std::clamp<qint64>(id, INT_MIN, INT_MAX));
}
