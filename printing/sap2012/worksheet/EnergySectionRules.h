#pragma once

#include "sap2012/TSAP_V99_Dwelling.h"

#include <QString>

// What sections 9 to 13 of the SAP 2009/2012 worksheet ask alike of the worksheet and its
// dwelling.

// The worksheets without costs or a rating of their own: the dwelling's emissions, the notional
// dwelling and the standard case.
inline bool WorksheetHasNoCosts(V98SAPTypes Kind) {
    return Kind == V98SAPTypes::ActualDER_V98SAPTypes ||
           Kind == V98SAPTypes::TargetTER_V98_SAPTypes ||
           Kind == V98SAPTypes::StandardCase_V98SAPTypes;
}

// The EPC-cost worksheets, priced with the product database's prices.
inline bool IsEpcCostWorksheet(V98SAPTypes Kind) {
    return Kind == V98SAPTypes::EPCCostEmmAndPrimEnergy_V98_SAPType ||
           Kind == V98SAPTypes::ImprovedEPCCostEmmAndPrimEnergy_V98SAPType;
}

// The box of the Index-th heat source of a list (from 0): "303a", "303b" ..
inline QString LetteredSourceBox(int Number, std::size_t Index) {
    return QString::number(Number) + QChar(u'a' + static_cast<char16_t>(Index));
}

// The dwelling's water is heated by a community scheme for hot water only.
inline bool HasSeparateWaterScheme(const TSAP_V99_Dwelling& Dwelling) {
    return Dwelling.HotWaterSource == HotWaterSources::id_HotWaterCommunityDHWOnly;
}

// The water is heated by an immersion in summer: that of a boiler-fed cylinder, or of the
// micro-CHP unit or database heat pump that heats it.
inline bool HasSummerImmersion(const TSAP_V99_Dwelling& Dwelling) {
    return Dwelling.SummerImmersionHeater ||
           (Dwelling.HotWaterSource == HotWaterSources::id_HotWaterFromMicroCHPOrDBHeatPump &&
            Dwelling.MicroCHPHasSummerImmersion);
}
