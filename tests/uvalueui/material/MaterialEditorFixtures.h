#pragma once

// Layers and products for the material editor's tests and screenshots: every
// field set, with values whose display texts round (a conductivity of
// 0.0355 shows as "0.036"), so a transfer that writes an untouched box back
// shows up.

#include "tests/support/UserEvents.h"
#include "uvalue/model/TLayer.h"
#include "uvalue/products/TUvalueProduct.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <memory>

namespace material_fixtures {

// The four types that carry no bridges.
inline bool Bridgeable(LayerTypes Type) {
    using LT = LayerTypes;
    return Type != LT::id_UnVentedClearCavityz && Type != LT::id_VentedClearCavityz &&
           Type != LT::id_Membrane && Type != LT::id_VentedClearCavity6946_2007;
}

inline std::unique_ptr<TLayer> MakeLayer(LayerTypes Type) {
    const bool bridged = Bridgeable(Type);
    TLayerCreationArgs args{.NewName = QStringLiteral("Mineral wool batts"),
                            .NewBridgeName = QStringLiteral("Timber"),
                            .NewThickness = 100,
                            .Newlambda = 0.0355,
                            .NewResistance = 2.8169,
                            .NewVpResV = 5.25,
                            .NewVpResT = 0.525,
                            .NewDensity = 23.45,
                            .NewBridgeLambda = 0.13,
                            .NewBridgeThResT = 0.76923,
                            .NewNonBridgeWidth = 562,
                            .NewNonBridgeHeight = 0,
                            .NewBridgeWidth = 38,
                            .NewBridgeType = bridged ? 1 : 0,
                            .NewBridgeThickness = 100,
                            .NewLayerType = Type,
                            .NewMoistSens = -3,
                            .NewAirGapDeltaU = 0.01,
                            .NewPattern = 2,
                            .NewSecondPattern = 7,
                            .NewmmSecondPatternThickness = 12,
                            .NewSpecificHeatCapacity = 1030};
    TLayerCarriedInputs carried;
    carried.SmallAirSpace_mm_d = 25;
    carried.SmallAirSpace_mm_b = 1000;
    carried.SmallAirSpace_hro = 5.7;
    carried.SmallAirSpace_HeatFlowDirection = 0;
    carried.VentedCavityOpening = 750;
    carried.TLayer_Alpha = 0.8;
    carried.TLayer_FastenerTC = 17.00005;
    carried.TLayer_Fastenerpm = 2.5;
    carried.TLayer_mmsquFastenersxArea = 12.5;
    carried.TLayer_FastenersRecess = 0;
    carried.TLayer_MechanicalFastenerCorrectionDescription = QStringLiteral("SS ties");
    carried.TLayer_SourceStr = QStringLiteral("Maker's data sheet");
    carried.TLayer_SourceIDs = QStringLiteral("1-5-9"); // 9 is no row of this program's list
    carried.Angle = 90;
    carried.TLayer_AuzInsulationTypez = QStringLiteral("Stennet");
    carried.TLayer_AuzInsulationDecreasePercent = 0.39;
    carried.TLayer_InwardThermalResistance = 2.1234;
    carried.TLayer_OutwardThermalResistance = 2.0;
    carried.TLayer_ProdIDz = 1234;
    carried.TLayer_RequisiteProdID = 0;
    carried.TLayer_UserDefinedThermalBridgeProportion = 38.0 / 600;
    // A user row of another machine: not in this program's list.
    carried.TLayer_StandardThermalBridgestr = QStringLiteral("Old studs|Softwood|0.1|0.13|1");
    return std::make_unique<TLayer>(args, carried);
}

inline std::unique_ptr<TUvalueProduct> MakeProduct(LayerTypes Type) {
    auto product = std::make_unique<TUvalueProduct>(false);
    product->ProductCategory_ID = 12;
    product->Name = QStringLiteral("PIR board");
    product->Shortcode = QStringLiteral("PIR100");
    product->Thickness = 100;
    product->Moisturesens = -2;
    product->ProductType = Type;
    product->zThResV = 1 / 0.0225; // conductivity 0.0225 shows as "0.023"
    product->ThResT = 4.4444;
    product->VpResV = 300;
    product->VpResT = 30;
    product->Density = 32;
    product->BridgeLambda = 0.13;
    product->BridgeThResT = 0.76923;
    product->NonBridgeWidth = 562;
    product->zBridgeWidth = 38;
    product->BridgeType = Bridgeable(Type) ? 1 : 0;
    product->BridgeThickness = 100;
    product->BridgeName = QStringLiteral("Timber");
    product->Pattern1 = 1;
    product->Pattern2 = 4;
    product->SpecificHeatCapacity = 1400;
    product->UProduct_UseUserDefinedThermalBridgeProportion = true;
    product->UProduct_UserDefinedThermalBridgeProportion = 0.0633333;
    product->zUProduct_StandardThermalBridgestr =
        QStringLiteral("Steel studs, 1.2 mm, 600 mm centres|Steel|50|0.002|0");
    product->UProduct_SourceStr = QStringLiteral("Maker");
    product->UProduct_SourceIDs = QStringLiteral("2");
    return product;
}

// Types each character into Edit as key events with their text, as a person
// at the keyboard does (the edit's own key handling inserts it).

} // namespace material_fixtures
