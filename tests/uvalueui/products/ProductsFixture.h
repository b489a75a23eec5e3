#pragma once

// A small products database in memory, read from lines of the products
// database files: system categories 12 (boards), 13 (a manufacturer's), 14
// (deprecated) and 20 (Australian), the user's category 100001, and products
// with and without a thickness, a companion, a cavity and short codes.

#include "uvalue/TUvalueSingle.h"
#include "uvalue/model/TConstruction.h"
#include "uvalue/products/TUvalueCategory.h"
#include "uvalue/products/TUvalueProduct.h"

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

inline void FillDatabase() {
    using LT = LayerTypes;
    AddCategory("Insulation boards|12|0|0|Rigid boards.|", false);
    AddCategory("$Acme membranes|13|0|0|Acme Ltd¬Membranes since 1990|", false);
    AddCategory("Old bricks|14|0|1||", false);
    AddCategory("Australian batts|20|2|0||", false);
    AddCategory("My materials|1|0|0||", true); // 100001 in memory
    AddProduct(false, 12, "PIR board", 0, LT::id_Normal, 10, "PIR");
    AddProduct(false, 12, "Mineral wool slab", 100, LT::id_Normal, 11, "MWS", 12);
    AddProduct(false, 12, "Air gap", 50, LT::id_UnVentedClearCavityz, 15);
    AddProduct(false, 13, "Breather membrane", 1, LT::id_Membrane, 12, "BM");
    AddProduct(false, 14, "Common brick", 102.5, LT::id_Normal, 14);
    AddProduct(false, 20, "Glasswool batt", 90, LT::id_Normal, 20);
    AddProduct(true, 100001, "My board", 25, LT::id_Normal, -1);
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
