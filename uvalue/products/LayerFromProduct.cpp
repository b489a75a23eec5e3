/*
 * Turns a database product into a construction layer and hands it to a layer list. The values go
 * over in two steps: most through the creation arguments, the rest by assignment to the finished
 * layer, before the list takes ownership. The layer gets its values from the product at this
 * moment, and the product itself is not changed.
 */
#include "uvalue/products/LayerFromProduct.h"

#include "core/Common.h"
#include "uvalue/model/TLayer.h"
#include "uvalue/products/TUvalueProduct.h"
#include "uvalue/products/UvalueProductLists.h"

#include <algorithm>

// The returned pointer is a non-owning view of a layer that the list holds. The product's
// category, short code, region, fourth pattern, bridge vapour resistances and standard-bridge row
// are not carried over.
TLayer* CreateLayerFromProduct(TLayerList& List, const TUvalueProduct& Product, int Position,
                               TConstruction* Construction) {
    const TUvalueProduct& p = Product;
    // C++20 requires these initialisers in the order the members are declared, so a new one must
    // go in its declared place. The sign of Moisturesens, which marks insulation, goes over with
    // it. ReadProductLine does not fill the second-bridge, steel-frame, compressed-layer and spare
    // fields, so a product that has only been read from a file passes their defaults here.
    auto layer = std::make_unique<TLayer>(TLayerCreationArgs{
        .NewName = ProductDisplayName(p.Name, false),
        .NewBridgeName = p.BridgeName,
        .NewThickness = p.Thickness,
        .Newlambda = Over(1, p.zThResV),
        .NewResistance = p.ThResT,
        .NewVpResV = p.VpResV,
        .NewVpResT = p.VpResT,
        .NewDensity = p.Density,
        .NewBridgeLambda = p.BridgeLambda,
        .NewBridgeThResT = p.BridgeThResT,
        .NewNonBridgeWidth = p.NonBridgeWidth,
        .NewNonBridgeHeight = p.NonBridgeHeight,
        .NewBridgeWidth = p.zBridgeWidth,
        .NewIntSurfEm = p.IntSurfEm,
        .NewExtSurfEm = p.ExtSurfEm,
        .NewBridgeType = p.BridgeType,
        .NewBridgeThickness = p.BridgeThickness,
        .NewBridgeThicknessFlag = p.BridgeThicknessFlag,
        .NewLayerType = p.ProductType,
        .NewMoistSens = p.Moisturesens,
        .NewAirGapDeltaU = 0,
        .NewPattern = p.Pattern1,
        .NewSecondPattern = p.Pattern2,
        .NewThirdPattern = p.Pattern3,
        .NewSecondPatternInside = p.SecondPatternInside,
        .NewmmSecondPatternThickness = p.mmSecondPatternThickness,
        .NewmmThirdPatternThickness = p.mmThirdPatternThickness,
        .NewLayerHasSecondBridge = p.LayerHasSecondBridge,
        .NewSecondBridgeLambda = p.SecondBridgeLambda,
        .NewSecondBridgeWidth = p.SecondBridgeWidth,
        .NewSecondBridgeName = p.SecondBridgeName,
        .NewSecondBridgeThResT = p.SecondBridgeThResT,
        .NewSpecificHeatCapacity = p.SpecificHeatCapacity,
        .NewSpareReal4 = p.SpareReal4,
        .NewSpareReal5 = p.SpareReal5,
        .NewSteelFrameAndRailLayerType = p.SteelFrameAndRailLayerType,
        .NewSpareInt2 = p.SpareInt2,
        .NewSpareInt3 = p.SpareInt3,
        .NewSpareInt4 = p.SpareInt4,
        .NewSpareInt5 = p.SpareInt5,
        .NewIsSecondCompressedLayer = p.IsSecondCompressedLayer,
        .NewIsXPSLayer = p.SpareBool2,
    });
    // From here on come values set directly on the layer. A product field added to the database
    // reaches new layers only if it is added here or to the arguments above.
    layer->OwnerConstruction = Construction;
    layer->TLayer_AustralianProductCB = p.UProduct_AustralianProductCB;
    layer->TLayer_AuzInsulationDecreasePercent = p.UProduct_AuzInsulationDecreasePercent;
    layer->TLayer_InwardThermalResistance = p.UProduct_InwardThermalResistance;
    layer->TLayer_OutwardThermalResistance = p.UProduct_OutwardThermalResistance;
    layer->TLayer_AuzInsulationTypez = p.UProduct_AuzInsulationType;
    layer->TLayer_RequisiteProdID = p.UProduct_RequisiteProdID;
    layer->TLayer_ProdIDz = p.UProduct_ProdIDz;
    layer->TLayer_MechanicalFastenerCorrectionDescription =
        p.UProduct_MechanicalFastenerCorrectionDescription;
    layer->TLayer_Alpha = p.UProduct_Alpha;
    layer->TLayer_FastenerTC = p.UProduct_FastenerTC;
    layer->TLayer_Fastenerpm = p.UProduct_Fastenerpm;
    layer->TLayer_mmsquFastenersxArea = p.UProduct_mmsquFastenersxArea;
    layer->TLayer_FastenersRecess = p.UProduct_FastenersRecess;
    layer->TLayer_UsePointThermalTransmittancez = p.UProduct_UsePointThermalTransmittancez;
    layer->TLayer_SourceStr = p.UProduct_SourceStr;
    layer->TLayer_SourceIDs = p.UProduct_SourceIDs;
    layer->TLayer_UseUserDefinedThermalBridgeProportion =
        p.UProduct_UseUserDefinedThermalBridgeProportion;
    layer->TLayer_UserDefinedThermalBridgeProportion =
        p.UProduct_UserDefinedThermalBridgeProportion;
    // A Position of -1 is raised to 0, so the layer goes in first. The move empties the local
    // pointer, so the layer must not be touched through it afterwards.
    return InsertLayerAtPosition(List, std::max(Position, 0), std::move(layer));
}
