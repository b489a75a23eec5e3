#pragma once

#include "uvalue/model/UvalueTypes.h"

#include <QString>
#include <memory>

// One material or product of the U-value products database: a system product
// from "products.txt" or one of the user's from "USERMATS.TXT". The fields
// keep their order; zCloneProduct relies on it.
class TUvalueProduct {
public:
    // UserProduct as given, every other field 0, empty or false, except
    // Moisturesens 1.
    explicit TUvalueProduct(bool NewUserProduct = false) : UserProduct(NewUserProduct) {}
    virtual ~TUvalueProduct() = default;
    TUvalueProduct(const TUvalueProduct&) = default;
    TUvalueProduct& operator=(const TUvalueProduct&) = default;

    // Ids of user categories start here; a user file's lower ids are moved up.
    static constexpr int FirstUserCategoryId = 100000;
    // The fields of a line of a products file, as ProductLine() writes them.
    static constexpr int ProductLineFields = 53;
    // A category id of a user file: an id below FirstUserCategoryId is moved
    // up by 100000, a negative one by as many times 100000 as take it there,
    // so that the id read back from the file the program wrote is the same.
    static int UserCategoryId(int Id);

    // A copy of every field from UserProduct to UProduct_RequisiteProdID; the
    // fields after it (bridge proportion and standard bridge, fastener
    // correction, point transmittance and source) stay empty, and the copy
    // gets the next free user product id, -(HighestUserProductId() + 1).
    static std::unique_ptr<TUvalueProduct> zCloneProduct(const TUvalueProduct& Source);

    // Fills the fields from one line of a products file (53 "|"-separated
    // fields; missing ones read as 0 or empty). UserProduct tells whether the
    // line comes from the user's file.
    void ReadProductLine(const QString& Line);
    // The product's line for a products file.
    QString ProductLine() const;

    // The key of the product list: category id, the short code and "|" when
    // the products are sorted on short codes, the name, and the thickness to
    // three decimals, joined as "%d|%s%s|%0.3f".
    QString GetSortKey() const;

    LayerTypes GetLayerType() const { return ProductType; }
    double GetmThickness() const { return Thickness; }
    // Conductivity, W/mK: 1 / thermal resistivity (0 for no resistivity).
    double Getlambda() const;
    double GetResistance() const { return ThResT; }
    double GetVpResV() const { return VpResV; }
    double GetVpResT() const { return VpResT; }

    // Texts of the products dialogs; "-" where the value does not apply to
    // the product's layer type.
    QString GetmThicknessStr() const;
    QString GetlambdaStr() const;
    QString GetResistanceStr() const;
    QString GetVpResVStr() const;
    QString GetVpResTStr() const;

    bool UserProduct = false;
    int ProductCategory_ID = 0;
    QString Name;
    double Thickness = 0; // mm
    QString Shortcode;
    // Moisture-sensitivity and pattern code, never 0; negative for insulation.
    int Moisturesens = 1;
    LayerTypes ProductType = LayerTypes::id_NormalUndefinedLayerType;
    double zThResV = 0; // thermal resistivity, m·K/W
    double ThResT = 0;  // thermal resistance, m²K/W
    double VpResV = 0;
    double VpResT = 0;
    double Density = 0; // kg/m³
    double BridgeLambda = 0;
    double BridgeThResT = 0;
    double NonBridgeWidth = 0; // mm
    double NonBridgeHeight = 0;
    double zBridgeWidth = 0;
    int IntSurfEm = 0;
    int ExtSurfEm = 0;
    // 0 none, 1 linear bridging, 2 two-way bridging.
    int BridgeType = 0;
    double BridgeThickness = 0; // mm
    BridgeThicknessFlags BridgeThicknessFlag = BridgeThicknessFlags::id_BridgeThicknessFixedAtValue;
    QString BridgeName;
    double BridgeVpResV = 0;
    double BridgeVpResT = 0;
    int Pattern1 = 0; // drawing patterns, 0-12
    int Pattern2 = 0;
    int Pattern3 = 0;
    int Pattern4 = 0;
    int SecondPatternInside = 0;
    int mmSecondPatternThickness = 0;
    int mmThirdPatternThickness = 0;
    bool LayerHasSecondBridge = false;
    double SecondBridgeLambda = 0;
    double SecondBridgeWidth = 0;
    QString SecondBridgeName;
    double SecondBridgeThResT = 0;
    double SpecificHeatCapacity = 0; // J/kgK
    double SpareReal4 = 0;
    double SpareReal5 = 0;
    SteelFrameAndRailLayerTypes SteelFrameAndRailLayerType =
        SteelFrameAndRailLayerTypes::id_UndefinedSteelFrameAndRailLayerTypes;
    int SpareInt2 = 0;
    int SpareInt3 = 0;
    int SpareInt4 = 0;
    int SpareInt5 = 0;
    bool IsSecondCompressedLayer = false;
    bool SpareBool2 = false;
    bool UProduct_AustralianProductCB = false;
    double UProduct_AuzInsulationDecreasePercent = 0;
    double UProduct_InwardThermalResistance = 0;
    double UProduct_OutwardThermalResistance = 0;
    QString UProduct_AuzInsulationType;
    int UProduct_RegionIDz = 0;
    int UProduct_RequisiteProdID = 0;
    // Product id; negative for user products, 0 for none yet.
    int UProduct_ProdIDz = 0;
    bool UProduct_UseUserDefinedThermalBridgeProportion = false;
    double UProduct_UserDefinedThermalBridgeProportion = 0;
    // A standard thermal-bridge row, "|"-separated, the fifth field a flag.
    QString zUProduct_StandardThermalBridgestr;
    QString UProduct_MechanicalFastenerCorrectionDescription;
    QString UProduct_SourceStr;
    QString UProduct_SourceIDs;
    double UProduct_Alpha = 0;
    double UProduct_FastenerTC = 0;
    double UProduct_Fastenerpm = 0;
    double UProduct_mmsquFastenersxArea = 0;
    double UProduct_FastenersRecess = 0;
    bool UProduct_UsePointThermalTransmittancez = false;
};
