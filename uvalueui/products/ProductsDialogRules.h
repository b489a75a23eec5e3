#pragma once

#include "uvalue/model/UvalueTypes.h"
#include "uvalueui/products/ProductListSettings.h"

#include <QString>
#include <QStringList>
#include <optional>

class TConstruction;
class TUvalueCategory;
class TUvalueProduct;

// The plain rules of the products database dialogs: the list texts and their
// looks, the database changes of the editor, the search through the lists
// and the insertion of a product into a construction.

// ---- List texts ----
// The picker's categories: MakeProductListText (name, id in braces) followed
// by "^" and the group number; those the project's region admits, only the
// user's with OnlyShowMyDB, group 1 only with ShowDeprecated. Sorted.
QStringList PickerCategoryItems(UValueRegions ProjectRegion, const ProductListSettings& Settings,
                                bool ShowDeprecated);
// The editor's categories: name and id in braces, never group 1. Sorted.
QStringList EditorCategoryItems(UValueRegions ProjectRegion, bool ShowGenericForAllRegions);
// The report dialog's categories of the kinds chosen: manufacturers' ("$"
// names), the user's and the generic ones. Sorted.
struct ReportCategoryKinds {
    bool generic = false;
    bool mine = false;
    bool manufacturers = false;
};
QStringList ReportCategoryItems(UValueRegions ProjectRegion, bool ShowGenericForAllRegions,
                                ReportCategoryKinds Kinds);
// The products of a category, numbered by their index in the product list,
// sorted by their texts.
QStringList SortedCategoryProducts(int CategoryId);
// Sorts list texts as the sorted list boxes do (case ignored).
void SortListTexts(QStringList& Texts);

// How a list item is drawn: the displayed text; italic for a number in braces
// above 99999, else bold for a leading "$"; red for group 1 after "^".
struct ListItemLook {
    QString text;
    bool italic = false;
    bool bold = false;
    bool red = false;
};
ListItemLook LookOfListItem(const QString& Item, bool WithThickness);

// The category of a category list text (its id in braces), or null.
TUvalueCategory* CategoryOfListText(const QString& Text);
// The product of a product list text (its index in braces), or null.
TUvalueProduct* ProductOfListText(const QString& Text);

// ---- Database changes of the editor (each marks the database changed) ----
// 100001 while every id is below 100000, else the highest id + 1.
int NextUserCategoryId();
// The highest id among the non-user categories + 1.
int NextSystemCategoryId();
struct CategoryDetails {
    QString name;
    QString notes;
    QString imageName;
};
// A new user category of the region; its id.
int AddUserCategory(const CategoryDetails& Details, UValueRegions Region);
// Name, notes and image of a category.
void ChangeCategory(TUvalueCategory& Category, const CategoryDetails& Details);
// A copy of Source named Name, with every product of Source cloned into it;
// a user category's copy is the user's, a system category's another system
// category. Its id.
int CloneCategory(const TUvalueCategory& Source, const QString& Name, UValueRegions Region);
// Removes the category and every product of it.
void DeleteCategory(int CategoryId);
// A new product of the category, named "New Product", with the next user id.
std::unique_ptr<TUvalueProduct> NewProductFor(const TUvalueCategory& Category);
// Whether a product with Product's key is already listed.
bool ProductKeyListed(const TUvalueProduct& Product);
// Adds the product under its key; false (and nothing added) for a key that is
// already listed.
bool AddProduct(std::unique_ptr<TUvalueProduct> Product);
// Files the product again under its key after an edit.
void RefileProduct(const TUvalueProduct& Product);
// A user copy of Source named "Copy (n) of <name>" for the first n whose key
// is free; the copy as listed.
TUvalueProduct* CloneProduct(const TUvalueProduct& Source);
void DeleteProduct(const TUvalueProduct& Product);

// ---- Search ----
// A position in the calling dialog's lists: the category row and the product
// row within that category's products.
struct DatabasePosition {
    int category = -1;
    int product = -1;
    bool operator==(const DatabasePosition&) const = default;
};
// Searches from Start (inclusive) through the products of the categories of
// Categories, forward or back, for an item text containing Text (case
// ignored with IgnoreCase); products come from SortedCategoryProducts. None
// when the search runs past the end of the database.
std::optional<DatabasePosition> SearchDatabase(const QStringList& Categories,
                                               DatabasePosition Start, bool Forward,
                                               const QString& Text, bool IgnoreCase);

// ---- Insertion into a construction ----
// Whether a product must be asked for a thickness before it is inserted.
bool ProductNeedsThickness(const TUvalueProduct& Product, bool ShortCodeRoute);
// A cavity, which the variable layers refuse.
bool RefusedAsVariableLayer(const TUvalueProduct& Product);
// What became of an insertion.
enum class ProductInsertion { Inserted, CavityRefused };
// Inserts a layer made from Product at Position of the layers, or of the
// variable layers with VarLayers (cavities refused there), the companion
// product first when WithCompanion and it exists; a ventilated 6946:2007
// cavity in the layers sets the external surface resistances to the internal
// ones. Thickness, when given, is the inserted layer's; the database product
// is never changed.
ProductInsertion InsertProductLayer(TConstruction& Construction, bool VarLayers, int Position,
                                    const TUvalueProduct& Product, std::optional<double> Thickness,
                                    bool WithCompanion);
// The first product of the list whose short code is Code in upper case.
TUvalueProduct* ProductWithShortCode(const QString& Code);
