#pragma once

#include <QString>
#include <QStringList>

class TUvalueProduct;

// Look-ups over the product list and the texts of the products pick lists.
// A product shown in a list box carries a number in braces after its name:
// its index in UvalueProductList, or its product id.

// "|" + short code + "|" when the products are sorted on short codes (else
// nothing), then Name, then "{Number}".
QString MakeProductListText(const QString& Name, int Number, const QString& ShortCode);
// Clears List and adds the text of every product of the category, in list
// order, numbered by its index in UvalueProductList.
void FillCategoryProducts(int CategoryId, QStringList& List);
// The same, numbered by each product's UProduct_ProdIDz.
void FillCategoryProductsWithIds(int CategoryId, QStringList& List);

// The integer between the first "{" and the first "}"; 0 when there is none.
int ProductIdFromText(const QString& Text);
// The product at Index of UvalueProductList; null outside the list.
TUvalueProduct* ProductByIndex(int Index);
// The first product whose UProduct_ProdIDz is Id; null when none.
TUvalueProduct* FindProductById(int Id);
// User entries are marked with a leading "$" in some lists.
bool IsUserProductText(const QString& Text);
// The number in braces is a user id (above 99999).
bool IsUserProductId(const QString& Text);
// The name of a pick-list text without its number, "$" mark, short code or
// "#...#" prefix; with WithThickness, and when the number is the index of a
// product with a thickness, followed by " %0.2fmm" of that thickness.
QString ProductDisplayName(const QString& Text, bool WithThickness);
// The largest absolute product id among the user products; 0 when none.
int HighestUserProductId();
// The user product id Step places after Highest: -(Highest + Step), kept
// within the int range. New user products are numbered so.
int UserProductIdAfter(int Highest, int Step);
