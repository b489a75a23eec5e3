/*
 * Checks how a single layer's bridging is turned into fractions and into the summary text built
 * from them, and that a details record can be emptied. One helper makes a layer with fixed studs,
 * and the tests vary its bridge type, second bridge, user-defined proportion and air-gap
 * correction. The fraction tests give the numbers that reappear as percentages in the text tests.
 */
#include "uvalue/texts/ConstructionSummaryTexts.h"

#include "uvalue/model/TLayer.h"

#include <gtest/gtest.h>

namespace {

// A timber-bridged layer: 400 mm between 50 mm studs, 89 mm deep.
TLayerCreationArgs BridgedLayer(int bridgeType, int moisture = 4) {
    // A moisture value of -1 makes the layer count as insulation in the tests below; the default 4
    // gives an ordinary layer.
    return TLayerCreationArgs{
        .NewName = QStringLiteral("Mineral wool"),
        .NewBridgeName = QStringLiteral("Timber"),
        .NewThickness = 89,
        .Newlambda = 0.035,
        .NewBridgeLambda = 0.13,
        .NewNonBridgeWidth = 400,
        .NewNonBridgeHeight = 600,
        .NewBridgeWidth = 50,
        .NewBridgeType = bridgeType,
        .NewBridgeThicknessFlag = BridgeThicknessFlags::id_BridgeThicknessFollowsMaterial,
        .NewLayerType = LayerTypes::id_Normal,
        .NewMoistSens = moisture,
    };
}

} // namespace

TEST(ConstructionSummaryTexts, BridgedFractions) {
    const TLayer linear(BridgedLayer(1));
    // With bridge type 1 just the widths count: 50 of every 400 + 50 mm is bridge, or 0.111.
    EXPECT_DOUBLE_EQ(BridgedFraction(linear), 50.0 / 450.0);
    EXPECT_DOUBLE_EQ(SecondBridgeFraction(linear), 0);

    const TLayer twoWay(BridgedLayer(2));
    // With type 2 the bridges run both ways, so the clear part is 400 x 600 out of 450 x 650. That
    // is 0.82051 and leaves 0.17949 for the bridge.
    EXPECT_NEAR(BridgedFraction(twoWay), 0.17949, 5e-6);
    EXPECT_DOUBLE_EQ(SecondBridgeFraction(twoWay), 0);

    EXPECT_DOUBLE_EQ(BridgedFraction(TLayer(BridgedLayer(0))), 0);

    TLayer proportion(BridgedLayer(1));
    proportion.TLayer_UseUserDefinedThermalBridgeProportion = true;
    proportion.TLayer_UserDefinedThermalBridgeProportion = 0.15;
    EXPECT_DOUBLE_EQ(BridgedFraction(proportion), 0.15);
    // Bridge type 0 wins over the user-defined proportion, which is still switched on at this
    // point.
    proportion.SetBridgeType(0);
    EXPECT_DOUBLE_EQ(BridgedFraction(proportion), 0);

    TLayer second(BridgedLayer(1));
    second.LayerHasSecondBridge = true;
    second.SecondBridgeWidth = 50;
    // The second bridge widens the repeat to 400 + 50 + 50 = 500 mm, so each bridge takes 0.1 and
    // the first one's share falls from 0.111.
    EXPECT_DOUBLE_EQ(BridgedFraction(second), 0.1);
    EXPECT_DOUBLE_EQ(SecondBridgeFraction(second), 0.1);

    // No widths at all: fractions 0, never a division by zero.
    TLayer empty(TLayerCreationArgs{.NewBridgeType = 1});
    EXPECT_DOUBLE_EQ(BridgedFraction(empty), 0);
    EXPECT_DOUBLE_EQ(SecondBridgeFraction(empty), 0);
}

TEST(ConstructionSummaryTexts, LayerBridgingTexts) {
    EXPECT_EQ(LayerBridgingText(TLayer(BridgedLayer(1))),
              QStringLiteral("11.111% Timber (89.0mm)"));
    EXPECT_EQ(LayerBridgingText(TLayer(BridgedLayer(2))),
              QStringLiteral("17.949% Timber (89.0mm)"));

    TLayer second(BridgedLayer(1));
    second.LayerHasSecondBridge = true;
    second.SecondBridgeWidth = 50;
    second.SecondBridgeName = QStringLiteral("Noggins");
    EXPECT_EQ(LayerBridgingText(second), QStringLiteral("10.000% Timber 10.000% Noggins (89.0mm)"));

    // Insulation, or any layer with an air-gap correction, adds its level.
    TLayer insulation(BridgedLayer(0, -1));
    // 0.01 is shown as level 1, 0.04 further down as level 2 and 0 as level 0. Insulation shows
    // its level even when the correction is 0.
    insulation.AirGapDeltaU = 0.01;
    EXPECT_EQ(LayerBridgingText(insulation), QStringLiteral("\r\nL:1 0.010W/m²K"));
    insulation.AirGapDeltaU = 0;
    EXPECT_EQ(LayerBridgingText(insulation), QStringLiteral("\r\nL:0 0.000W/m²K"));

    TLayer bridgedWithGap(BridgedLayer(1));
    bridgedWithGap.AirGapDeltaU = 0.04;
    EXPECT_EQ(LayerBridgingText(bridgedWithGap),
              QStringLiteral("11.111% Timber (89.0mm)\r\nL:2 0.040W/m²K"));

    // An unbridged layer that is neither insulation nor corrected has nothing to report.
    EXPECT_EQ(LayerBridgingText(TLayer(BridgedLayer(0))), QString());
}

TEST(ConstructionSummaryTexts, DetailsClear) {
    TUValueDetails details;
    details.SetCombinedUvalueStr(QStringLiteral("U-value : 0.25W/m²K"));
    details.SetUValue(QStringLiteral("0.25"));
    details.LowerLimit = 3.9;
    details.dUrc2 = 0.01;
    EXPECT_EQ(details.CombinedUvalueStr, QStringLiteral("U-value : 0.25W/m²K"));
    EXPECT_EQ(details.UValue, QStringLiteral("0.25"));
    // Clear must empty the texts and the numbers alike, so that a record used again carries
    // nothing over from the construction before.
    details.Clear();
    EXPECT_TRUE(details.CombinedUvalueStr.isEmpty());
    EXPECT_TRUE(details.UValue.isEmpty());
    EXPECT_DOUBLE_EQ(details.LowerLimit, 0);
    EXPECT_DOUBLE_EQ(details.dUrc2, 0);
}
