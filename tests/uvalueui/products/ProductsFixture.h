#pragma once

// A small products database: system categories 12 (boards), 13 (a manufacturer's), 14
// (deprecated) and 20 (Australian), the user's category 100001, and products
// with and without a thickness, a companion, a cavity and short codes.

#include "uvalue/TUvalueSingle.h"
#include "uvalue/model/TConstruction.h"
#include "uvalue/products/TUvalueCategory.h"
#include "uvalue/products/TUvalueProduct.h"
#include "uvalue/products/UvalueDatabase.h"

#include <memory>

namespace products_fixture {

inline void AddCategory(const char* Line, bool User) {
    auto category = std::make_unique<TUvalueCategory>(User);
    category->ReadCategoryLine(QString::fromUtf8(Line));
    const QString key = CategoryKey(*category);
    gUvalueShared.UvalueCategoryList->add(key, std::move(category));
}

inline TUvalueProduct* AddProduct(bool User, int Category, const char* Name, double Thickness,
                                  LayerTypes Type, int Id, const char* ShortCode = "",
                                  int Companion = 0) {
    auto product = std::make_unique<TUvalueProduct>(User);
    product->ProductCategory_ID = Category;
    product->Name = QString::fromUtf8(Name);
    product->Thickness = Thickness;
    product->ProductType = Type;
    product->zThResV = 40;
    product->ThResT = Thickness > 0 ? Thickness / 1000 * 40 : 0;
    product->UProduct_ProdIDz = Id;
    product->Shortcode = QString::fromUtf8(ShortCode);
    product->UProduct_RequisiteProdID = Companion;
    TUvalueProduct* listed = product.get();
    const QString key = product->GetSortKey();
    gUvalueShared.UvalueProductList->add(key, std::move(product));
    return listed;
}

// The fixture database files in Fixtures/products/ (tests/uvalueui/fixtures),
// read as the program reads the maker's and the user's files.
inline void FillDatabase(const QString& Fixtures) {
    const QString folder = Fixtures + QStringLiteral("/products/");
    LoadCategoriesFile(folder + UvalueFiles::Categories, false, false);
    LoadCategoriesFile(folder + UvalueFiles::UserCategories, true, false);
    LoadProductsFile(folder + UvalueFiles::Products, false, false);
    LoadProductsFile(folder + UvalueFiles::UserProducts, true, false);
}

// A wall of two surfaces and one brick layer.
inline std::unique_ptr<TConstruction> MakeWall() {
    auto wall =
        std::make_unique<TConstruction>(QStringLiteral("Wall"), QStringLiteral("Test wall"));
    const TLayer brick({.NewName = QStringLiteral("Brick"),
                        .NewThickness = 102.5,
                        .Newlambda = 0.77,
                        .NewLayerType = LayerTypes::id_Normal,
                        .NewMoistSens = 1});
    wall->AddLayer(1, false, brick);
    return wall;
}

} // namespace products_fixture
