/*
 * Works out which share of a layer its bridges take and writes it, with any air-gap correction, as
 * the text beside the layer. LayerBridgingText asks the two fraction functions for shares from 0
 * to 1 and prints them as percentages.
 */
#include "uvalue/texts/ConstructionSummaryTexts.h"

#include "core/Common.h"
#include "core/text/NumberFormat.h"
#include "uvalue/model/TLayer.h"
#include "uvalue/texts/UvalueVocabulary.h"

double BridgedFraction(const TLayer& Layer) {
    const int bridgeType = Layer.getBridgeType();
    // A user-defined proportion takes precedence over the widths and heights.
    if (Layer.TLayer_UseUserDefinedThermalBridgeProportion)
        return bridgeType > id_NotBridged ? Layer.TLayer_UserDefinedThermalBridgeProportion : 0;
    const double w = Layer.zNonBridgeWidth;
    const double h = Layer.zNonBridgeHeight;
    const double b = Layer.zBridgeWidth;
    // Bridges run one way, so widths suffice: 50 beside 400, with no second bridge, gives 50 / 450
    // or 11.111%.
    if (bridgeType == id_BridgedOneWay)
        return Over(b, w + b + Layer.SecondBridgeWidth);
    // Bridges cross, so the unbridged area is subtracted: 400 by 400 with 50 wide bridges gives 1
    // - 160000 / 202500, about 20.988%.
    if (bridgeType == id_BridgedTwoWays)
        return 1 - Over(w * h, (w + b) * (b + h));
    return 0;
}

double SecondBridgeFraction(const TLayer& Layer) {
    if (Layer.getBridgeType() != id_BridgedOneWay)
        return 0;
    return Over(Layer.SecondBridgeWidth,
                Layer.zNonBridgeWidth + Layer.zBridgeWidth + Layer.SecondBridgeWidth);
}

QString LayerBridgingText(const TLayer& Layer) {
    QString bridging;
    if (Layer.getBridgeType() > id_NotBridged) {
        bridging = FormatFixed(BridgedFraction(Layer) * 100, 3) + QStringLiteral("% ") +
                   Layer.GetBridgeName();
        if (Layer.LayerHasSecondBridge)
            bridging += u' ' + FormatFixed(SecondBridgeFraction(Layer) * 100, 3) +
                        QStringLiteral("% ") + Layer.SecondBridgeName;
        bridging +=
            QStringLiteral(" (") + FormatFixed(Layer.BridgeThickness, 1) + QStringLiteral("mm)");
    }
    QString airGap;
    // Insulation gets this line even with a correction of 0. The text then starts with a line
    // break if the layer is unbridged.
    if (Layer.IsInsulationLayer() || Layer.AirGapDeltaU > 0)
        airGap = QStringLiteral("\r\nL:") + QString::number(AirGapLevel(Layer.AirGapDeltaU)) +
                 u' ' + FormatFixed(Layer.AirGapDeltaU, 3) + QStringLiteral("W/m²K");
    return bridging + airGap;
}
