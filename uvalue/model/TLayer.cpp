/*
 * Holds the working behaviour of one construction layer: it derives missing inputs when the layer
 * is built, then answers questions about conductivity, heat and vapour resistance, bridging and
 * fasteners, and formats results for display. Several getters come in two forms, where the short
 * one collects the program's options and the layer's recorded pass state and hands them to the
 * full one. Resistance flows from the unrounded getter to the rounded one, and from there into the
 * fastener correction and the display text. Free functions at the end compare layers, rate small
 * airspaces and look up insulation factors.
 */
#include "uvalue/model/TLayer.h"

#include "core/Common.h"
#include "core/text/NumberFormat.h"
#include "uvalue/TUvalueSingle.h"
#include "uvalue/UvalueGlobals.h"
#include "uvalue/engine/PassView.h"
#include "uvalue/engine/UvalueOptions.h"
#include "uvalue/texts/UvalueVocabulary.h"

#include <QStringList>
#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>

namespace {

using Dir = AustralianHeatflowInOutTypes;
using LT = LayerTypes;

QString Quoted(const QString& text) {
    return u'"' + text + u'"';
}

QString Real5(double value) {
    return FormatFixed(value, 5);
}

// Writes the enumerator's numeric value, so reordering an enum changes the creation text of the
// layers that use it.
template <class Enum> QString Ordinal(Enum value) {
    return QString::number(static_cast<int>(value));
}

// Build-ups are shown as whole numbers rounded away from zero.
int RoundBuildup(double value) {
    // Adding 0.999 before cutting gives the next whole number: 2.1 becomes 3.099 and then 3, and
    // -2.1 becomes -3. An excess below 0.001 is dropped, so 2.0005 stays 2.
    const double rounded = value > 0 ? std::trunc(value + 0.999) : std::trunc(value - 0.999);
    // NaN has to be caught here, because the clamp lets it through and converting it to int is
    // undefined.
    if (std::isnan(rounded))
        return 0;
    // The clamp keeps huge or infinite values inside the int range, where the conversion is
    // defined.
    return static_cast<int>(std::clamp<double>(rounded, INT_MIN, INT_MAX));
}

// Mean temperature (°C) of the adjustment of Australian products, for the
// region and heat-flow direction; empty where no adjustment applies.
std::optional<double> AustralianMeanTemperature(std::optional<UValueRegions> region,
                                                Dir direction) {
    const bool outward = direction == Dir::id_Outwardz;
    // A construction without a region is treated like the UK one and so gets no adjustment.
    switch (region.value_or(UValueRegions::id_UK_UvalueRegion)) {
    case UValueRegions::id_Australia_UvalueRegion:
        return outward ? 15.0 : 30.0;
    case UValueRegions::id_NewZealand_UvalueRegion:
        return outward ? 12.0 : 27.0;
    default:
        return std::nullopt;
    }
}

QString CreationStringOf(const TLayerCreationArgs& a) {
    // The values carry no labels, so only their position identifies them and the order must stay
    // as it is. Reals are cut to five decimals, so smaller differences do not show in the text.
    const QStringList parts = {
        Quoted(a.NewName),
        Quoted(a.NewBridgeName),
        Real5(a.NewThickness),
        Real5(a.Newlambda),
        Real5(a.NewResistance),
        Real5(a.NewVpResV),
        Real5(a.NewVpResT),
        Real5(a.NewDensity),
        Real5(a.NewBridgeLambda),
        Real5(a.NewBridgeThResT),
        Real5(a.NewNonBridgeWidth),
        Real5(a.NewNonBridgeHeight),
        Real5(a.NewBridgeWidth),
        QString::number(a.NewIntSurfEm),
        QString::number(a.NewExtSurfEm),
        QString::number(a.NewBridgeType),
        Real5(a.NewBridgeThickness),
        Ordinal(a.NewBridgeThicknessFlag),
        Ordinal(a.NewLayerType),
        QString::number(a.NewMoistSens),
        Real5(a.NewAirGapDeltaU),
        QString::number(a.NewPattern),
        QString::number(a.NewSecondPattern),
        QString::number(a.NewThirdPattern),
        QString::number(a.NewSecondPatternInside),
        QString::number(a.NewmmSecondPatternThickness),
        QString::number(a.NewmmThirdPatternThickness),
        Quoted(BoolToText(a.NewLayerHasSecondBridge)),
        Real5(a.NewSecondBridgeLambda),
        Real5(a.NewSecondBridgeWidth),
        Quoted(a.NewSecondBridgeName),
        Real5(a.NewSecondBridgeThResT),
        Real5(a.NewSpecificHeatCapacity),
        Real5(a.NewSpareReal4),
        Real5(a.NewSpareReal5),
        Ordinal(a.NewSteelFrameAndRailLayerType),
        QString::number(a.NewSpareInt2),
        QString::number(a.NewSpareInt3),
        QString::number(a.NewSpareInt4),
        QString::number(a.NewSpareInt5),
        Quoted(BoolToText(a.NewIsSecondCompressedLayer)),
        Quoted(BoolToText(a.NewIsXPSLayer)),
    };
    return parts.join(QStringLiteral(", "));
}

// Whether the layer of the construction, counting as a layer of type Type,
// answers a heat-flow direction with its own inward or outward resistance.
bool UsesDirectional(const TConstruction* Construction, const TLayer& Layer, LayerTypes Type) {
    return UsesDirectionalResistance(ConstructionRegion(Construction), Type,
                                     Layer.TLayer_AustralianProductCB);
}

// The pointer does not own the table and can be null, which the caller has to test before use.
const StringList<>* FastenerTable() {
    return gUvalueShared.MechFastCorrList.get();
}

} // namespace

// The text is built on the first request and kept for later ones. It comes from the creation
// arguments, not from the layer's current fields, so later edits to the layer do not show in it.
const QString& LayerCreationText::text() const {
    if (!m_text)
        m_text = CreationStringOf(m_args);
    return *m_text;
}

// The creation text receives the arguments as passed, while the fields may be completed afterwards
// by the derivations at the end of the body. A layer passed with resistance 0 can therefore hold a
// derived resistance although its creation text still says 0.
TLayer::TLayer(const TLayerCreationArgs& a, const TLayerCarriedInputs& Carried)
    : TLayerCarriedInputs(Carried), CreationString(a) {
    LayerName = a.NewName;
    BridgeName = a.NewBridgeName;
    mmThickness = a.NewThickness;
    lambda = a.Newlambda;
    Resistance = a.NewResistance;
    VpResV = a.NewVpResV;
    VpResT = a.NewVpResT;
    Density = a.NewDensity;
    BridgeLambda = a.NewBridgeLambda;
    BridgeThResT = a.NewBridgeThResT;
    zNonBridgeWidth = a.NewNonBridgeWidth;
    zNonBridgeHeight = a.NewNonBridgeHeight;
    zBridgeWidth = a.NewBridgeWidth;
    IntSurfEm = a.NewIntSurfEm;
    ExtSurfEm = a.NewExtSurfEm;
    SetBridgeType(a.NewBridgeType);
    BridgeThickness = a.NewBridgeThickness;
    BridgeThicknessFlag = a.NewBridgeThicknessFlag;
    LayerType = a.NewLayerType;
    MoistSensAndPatCode = a.NewMoistSens;
    AirGapDeltaU = a.NewAirGapDeltaU;
    Pattern = a.NewPattern;
    SecondPattern = a.NewSecondPattern;
    ThirdPattern = a.NewThirdPattern;
    SecondPatternInside = a.NewSecondPatternInside;
    mmSecondPatternThickness = a.NewmmSecondPatternThickness;
    mmThirdPatternThickness = a.NewmmThirdPatternThickness;
    LayerHasSecondBridge = a.NewLayerHasSecondBridge;
    SecondBridgeLambda = a.NewSecondBridgeLambda;
    SecondBridgeWidth = a.NewSecondBridgeWidth;
    SecondBridgeName = a.NewSecondBridgeName;
    SecondBridgeThResT = a.NewSecondBridgeThResT;
    SpecificHeatCapacity = a.NewSpecificHeatCapacity;
    SpareReal4 = a.NewSpareReal4;
    SpareReal5 = a.NewSpareReal5;
    SteelFrameAndRailLayerType = a.NewSteelFrameAndRailLayerType;
    SpareInt2 = a.NewSpareInt2;
    SpareInt3 = a.NewSpareInt3;
    SpareInt4 = a.NewSpareInt4;
    SpareInt5 = a.NewSpareInt5;
    IsSecondCompressedLayer = a.NewIsSecondCompressedLayer;
    IsXPSLayer = a.NewIsXPSLayer;

    // The results start cleared (the member initialisers).

    if (mmThickness != 0) {
        // A bridge may take its thickness from the layer or have its own; only the first kind is
        // completed here.
        const bool follows =
            BridgeThicknessFlag == BridgeThicknessFlags::id_BridgeThicknessFollowsMaterial;
        // This has to come before the bridge resistance, which is worked out only once the bridge
        // thickness is no longer zero.
        if (BridgeThickness == 0 && follows)
            BridgeThickness = mmThickness;
        // This replaces a bridge resistance passed in, and it uses the layer's thickness: 100 mm
        // at a bridge λ of 0.13 gives 0.1 / 0.13 = 0.769.
        if (BridgeThickness != 0 && BridgeLambda != 0 && follows)
            BridgeThResT = Over(mmThickness / 1000, BridgeLambda);
        // A resistance that was passed in wins over thickness and λ; only a zero is filled, so 100
        // mm at λ 0.04 becomes 2.5. A vented clear cavity keeps its zero.
        if (Resistance == 0 && LayerType != LT::id_VentedClearCavityz)
            Resistance = Over(mmThickness / 1000, lambda);
        // The total vapour resistance follows from the value per metre: 50 per metre over 100 mm
        // gives 5. A nonzero total is kept as given.
        if (VpResT == 0)
            VpResT = VpResV * mmThickness / 1000;
    }
}

// Reads the current fields, so derived values come back as if they had been entered. A layer made
// with resistance 0, 100 mm and λ 0.04 returns 2.5; building a new layer from these arguments with
// another thickness keeps that 2.5 unless the resistance is set back to 0 first.
TLayerCreationArgs TLayer::CreationArgs() const {
    return TLayerCreationArgs{
        .NewName = LayerName,
        .NewBridgeName = BridgeName,
        .NewThickness = mmThickness,
        .Newlambda = lambda,
        .NewResistance = Resistance,
        .NewVpResV = VpResV,
        .NewVpResT = VpResT,
        .NewDensity = Density,
        .NewBridgeLambda = BridgeLambda,
        .NewBridgeThResT = BridgeThResT,
        .NewNonBridgeWidth = zNonBridgeWidth,
        .NewNonBridgeHeight = zNonBridgeHeight,
        .NewBridgeWidth = zBridgeWidth,
        .NewIntSurfEm = IntSurfEm,
        .NewExtSurfEm = ExtSurfEm,
        .NewBridgeType = BridgeType,
        .NewBridgeThickness = BridgeThickness,
        .NewBridgeThicknessFlag = BridgeThicknessFlag,
        .NewLayerType = LayerType,
        .NewMoistSens = MoistSensAndPatCode,
        .NewAirGapDeltaU = AirGapDeltaU,
        .NewPattern = Pattern,
        .NewSecondPattern = SecondPattern,
        .NewThirdPattern = ThirdPattern,
        .NewSecondPatternInside = SecondPatternInside,
        .NewmmSecondPatternThickness = mmSecondPatternThickness,
        .NewmmThirdPatternThickness = mmThirdPatternThickness,
        .NewLayerHasSecondBridge = LayerHasSecondBridge,
        .NewSecondBridgeLambda = SecondBridgeLambda,
        .NewSecondBridgeWidth = SecondBridgeWidth,
        .NewSecondBridgeName = SecondBridgeName,
        .NewSecondBridgeThResT = SecondBridgeThResT,
        .NewSpecificHeatCapacity = SpecificHeatCapacity,
        .NewSpareReal4 = SpareReal4,
        .NewSpareReal5 = SpareReal5,
        .NewSteelFrameAndRailLayerType = SteelFrameAndRailLayerType,
        .NewSpareInt2 = SpareInt2,
        .NewSpareInt3 = SpareInt3,
        .NewSpareInt4 = SpareInt4,
        .NewSpareInt5 = SpareInt5,
        .NewIsSecondCompressedLayer = IsSecondCompressedLayer,
        .NewIsXPSLayer = IsXPSLayer,
    };
}

// Compares the current inputs, including those carried in the base class, and leaves calculated
// results out. Two layers with equal inputs match even if only one has been calculated.
bool TLayer::SameInputs(const TLayer& Other) const {
    return CreationArgs() == Other.CreationArgs() &&
           static_cast<const TLayerCarriedInputs&>(*this) == Other;
}

bool TLayer::UsesDirectionalResistance() const {
    // The leading :: is needed because the member of the same name hides the free function inside
    // the class.
    return ::UsesDirectionalResistance(OwnerConstruction, *this);
}

double TLayer::Getlambda() const {
    return Getlambda(UvalueOptions::FromProgramState(), RecordedPassState(*this));
}

double TLayer::Getlambda(const UvalueOptions& Options, const LayerPassState& State) const {
    // A stored λ wins. Without one, λ is worked back from thickness and resistance: 50 mm with
    // 0.18 m²K/W gives 0.05 / 0.18 = 0.278.
    if (lambda != 0)
        return lambda;
    if (mmThickness == 0)
        return 0;
    // This direction avoids the inward and outward values, so λ does not depend on the heat-flow
    // direction. The unrounded figure keeps the rounding of insulation out of λ.
    const double resistance = GetUNRoundedThermalResistance(Dir::id_ReturnUK, Options, State);
    return resistance != 0 ? Over(mmThickness / 1000, resistance) : 0;
}

double TLayer::getBridgeThResT() const {
    if (BridgeThResT != 0)
        return BridgeThResT;
    // The bridge's own thickness counts only when it does not follow the material, as with a
    // bridge shallower than the layer.
    const double thickness =
        BridgeThicknessFlag == BridgeThicknessFlags::id_BridgeThicknessFollowsMaterial
            ? mmThickness
            : BridgeThickness;
    return Over(thickness / 1000, BridgeLambda);
}

double TLayer::GetUNRoundedThermalResistance(AustralianHeatflowInOutTypes Direction) const {
    return GetUNRoundedThermalResistance(Direction, UvalueOptions::FromProgramState(),
                                         RecordedPassState(*this));
}

double TLayer::GetUNRoundedThermalResistance(AustralianHeatflowInOutTypes Direction,
                                             const UvalueOptions& Options,
                                             const LayerPassState& State) const {
    // The type comes from the pass, not from LayerType, so one layer can count as different types
    // in different passes.
    const LayerTypes type = State.Type;
    double result = 0;
    if (type == LT::id_TapperedLayer) {
        // A layer of this type ignores its stored resistance and is worked out anew from thickness
        // and λ.
        result = Over(mmThickness / 1000, lambda);
    } else if (type == LT::id_Membrane) {
        result = 0;
    } else if ((Direction == Dir::id_Outwardz || Direction == Dir::id_Inwardz) &&
               UsesDirectional(OwnerConstruction, *this, type)) {
        result = Direction == Dir::id_Outwardz ? TLayer_OutwardThermalResistance
                                               : TLayer_InwardThermalResistance;
        // Written as a negation so that NaN falls back to the shared resistance along with zero
        // and negative values. A loft space keeps its directional value even when that is zero.
        if (!(result > 0) && type != LT::id_LoftSpace)
            result = Resistance;
        const int mode = Options.TwoDirectionTreatment;
        if (TLayer_AuzInsulationDecreasePercent > 0 &&
            (mode == id_MeanTemperatureAdjustment ||
             mode == id_MeanTemperatureAdjustmentWithoutIncreases)) {
            const std::optional<double> meanTemperature =
                AustralianMeanTemperature(ConstructionRegion(OwnerConstruction), Direction);
            // The percentage applies per degree of difference from 23 °C. With 2.5 m²K/W, 0.65 %
            // and a mean of 30 °C, f is 2.5 * 0.0065 * 7 = 0.114 and the result 2.386; at 15 °C, f
            // is -0.13 and the result rises to 2.63.
            double f = meanTemperature ? result * (TLayer_AuzInsulationDecreasePercent / 100) *
                                             (*meanTemperature - 23)
                                       : 0;
            // A negative f would raise the resistance, which this mode rules out; the 15 °C case
            // then stays at 2.5.
            if (mode == id_MeanTemperatureAdjustmentWithoutIncreases && f < 0)
                f = 0;
            result -= f;
        }
    } else {
        result = Resistance;
    }

    const bool isSurface = type == LT::id_ExtAirSurface || type == LT::id_IntAirSurface;
    // This test comes last so that it overrides whichever branch set the result. The cavity itself
    // and the layers outside it count as zero, while the two air surfaces keep their resistance.
    if (!isSurface &&
        (type == LT::id_VentedClearCavity6946_2007 || State.OutsideVentedCavity6946_2007))
        return 0;
    return result;
}

double TLayer::GetRoundedThermalResistance(AustralianHeatflowInOutTypes Direction) const {
    return GetRoundedThermalResistance(Direction, UvalueOptions::FromProgramState(),
                                       RecordedPassState(*this));
}

double TLayer::GetRoundedThermalResistance(AustralianHeatflowInOutTypes Direction,
                                           const UvalueOptions& Options,
                                           const LayerPassState& State) const {
    const double resistance = GetUNRoundedThermalResistance(Direction, Options, State);
    // Insulation is cut down to steps of 0.05: 2.386 * 20 = 47.72, cut to 47, gives 2.35. Other
    // layers keep the full value.
    if (IsInsulationLayer() && Options.RoundDownThermalResistance)
        // Decimal truncation: 40 mm at λ 0.025 is 1.60 on paper although the
        // double quotient is 1.5999..., and must stay 1.60, not become 1.55.
        return TruncTolerant(resistance * 20) / 20;
    return resistance;
}

void TLayer::SetThermalResistance(double Value, AustralianHeatflowInOutTypes Direction) {
    // A directional value is stored apart and leaves the shared resistance unchanged. Storing 0
    // does not normally make the getter return 0, because it then falls back to the shared value;
    // a loft space is the exception. Any other direction writes the shared value, even on a
    // directional layer.
    if ((Direction == Dir::id_Outwardz || Direction == Dir::id_Inwardz) &&
        UsesDirectionalResistance()) {
        if (Direction == Dir::id_Outwardz)
            TLayer_OutwardThermalResistance = Value;
        else
            TLayer_InwardThermalResistance = Value;
        return;
    }
    Resistance = Value;
}

void TLayer::ResetThermalResistance(bool RoundTo3Decimals) {
    // With a stored λ this discards a manually set resistance. Without one, λ itself is worked
    // back from the resistance, so an ordinary layer ends up with the value it started from, apart
    // from rounding.
    Resistance = Over(mmThickness / 1000, Getlambda());
    if (RoundTo3Decimals)
        Resistance = RoundAwayToDecimals(Resistance, 3);
}

namespace {

// The vapour value of a layer in a pass: 0 outside a vented cavity while the
// options say so.
double VapourInPass(double Value, const UvalueOptions& Options, const LayerPassState& State) {
    if (Options.SetAllToZero && (State.OutsideVentedCavity || State.OutsideVentedCavity6946_2007))
        return 0;
    return Value;
}

} // namespace

double TLayer::getVpResV() const {
    return VapourInPass(VpResV, UvalueOptions::FromProgramState(), RecordedPassState(*this));
}

double TLayer::getVpResT() const {
    return getVpResT(UvalueOptions::FromProgramState(), RecordedPassState(*this));
}

double TLayer::getVpResT(const UvalueOptions& Options, const LayerPassState& State) const {
    return VapourInPass(VpResT, Options, State);
}

double TLayer::getMatFractionz() const {
    // The user's proportion is the share of the bridge, so the material gets the rest: 0.15 leaves
    // 0.85. An unbridged layer gives 0 here.
    if (TLayer_UseUserDefinedThermalBridgeProportion)
        return BridgeType > id_NotBridged ? 1 - TLayer_UserDefinedThermalBridgeProportion : 0;
    // Bridged one way, the share is a ratio of widths, with the second bridge counted in: 552 mm
    // between 48 mm bridges gives 552 / 600 = 0.92.
    if (BridgeType == id_BridgedOneWay)
        return Over(zNonBridgeWidth, zNonBridgeWidth + zBridgeWidth + SecondBridgeWidth);
    // Bridged both ways, the share is a ratio of areas: openings of 552 by 552 mm with 48 mm
    // bridges give 0.92 * 0.92 = 0.846.
    return Over(zNonBridgeWidth * zNonBridgeHeight,
                (zNonBridgeWidth + zBridgeWidth) * (zBridgeWidth + zNonBridgeHeight));
}

double TLayer::getmmAirSpaceWidth() const {
    if (BridgeType == id_BridgedOneWay)
        return zNonBridgeWidth;
    // With bridges in both directions the narrower side of the opening decides.
    if (BridgeType == id_BridgedTwoWays)
        return std::min(zNonBridgeWidth, zNonBridgeHeight);
    return 0;
}

bool TLayer::isSmallOrDividedUnventedAirspace() const {
    // The limit is strict: a 50 mm cavity is small at a width of 400 mm but not at 500 mm. An
    // unbridged type reports width 0 and so counts as small at any positive thickness.
    return LayerType == LT::id_BridgedCavity && getmmAirSpaceWidth() < 10 * mmThickness;
}

// Both a blank description and the entry "~None" mean that no fastener correction applies.
bool TLayer::isBridgedByMechanicalFasteners() const {
    const QString description = TLayer_MechanicalFastenerCorrectionDescription.trimmed();
    return !description.isEmpty() && TLayer_MechanicalFastenerCorrectionDescription != u"~None";
}

double TLayer::getLayerDeltaUf(AustralianHeatflowInOutTypes Direction, double OldUvalue,
                               bool PassedFastenersTo2007_6946) const {
    UvalueOptions options = UvalueOptions::FromProgramState();
    // The caller's choice replaces the option in this local copy only; the program's own setting
    // stays unchanged.
    options.FastenersTo2007_6946 = PassedFastenersTo2007_6946;
    return getLayerDeltaUf(Direction, OldUvalue, options, RecordedPassState(*this));
}

double TLayer::getLayerDeltaUf(AustralianHeatflowInOutTypes Direction, double OldUvalue,
                               const UvalueOptions& Options, const LayerPassState& State) const {
    if (!isBridgedByMechanicalFasteners())
        return 0;
    const double af = TLayer_mmsquFastenersxArea / 1e6; // m²
    // The older method needs neither thickness nor resistance: alpha 6, conductivity 50, 5
    // fasteners per m² and 10 mm² each give 6 * 50 * 5 * 0.00001 = 0.015.
    if (!Options.FastenersTo2007_6946)
        return TLayer_Alpha * TLayer_FastenerTC * TLayer_Fastenerpm * af;
    // Here TLayer_FastenerTC is used as a transmittance per fastener, so the cross-section and
    // recess drop out: 0.002 * 5 = 0.01.
    if (TLayer_UsePointThermalTransmittancez)
        return TLayer_FastenerTC * TLayer_Fastenerpm;
    const double d0 = mmThickness;
    double d1 = d0 - TLayer_FastenersRecess;
    // A recess deeper than the layer would give a negative length; the full thickness is used
    // instead.
    if (d1 < 0)
        d1 = d0;
    // The inner quotient is the layer's effective conductivity, so r1 is the resistance of the
    // penetrated part only. With 100 mm, a 20 mm recess and 2.5 m²K/W, it is 80 / (100 / 2.5) =
    // 2.0. The rounded resistance is used, so the round-down option affects the correction too.
    const double r1 = Over(d1, Over(d0, GetRoundedThermalResistance(Direction, Options, State)));
    const double rth = Over(1, OldUvalue);
    const double ratio = Over(r1, rth);
    // Continuing that example with an old U-value of 0.25, the total resistance is 4 and the ratio
    // 0.5. A conductivity of 50 and 5 fasteners of 10 mm² then give 0.8 * 0.8 * 50 * 5 * 0.00001 *
    // 0.25 / 0.1 = 0.004.
    return Over(0.8 * Over(d1, d0) * TLayer_FastenerTC * TLayer_Fastenerpm * af * ratio * ratio,
                d0 / 1000);
}

int TLayer::GetSummerBuildupAboveRounded() const {
    return RoundBuildup(SummerBuildupAbove);
}
int TLayer::GetSummerBuildupBelowRounded() const {
    return RoundBuildup(SummerBuildupBelow);
}
int TLayer::GetWinterBuildupAboveRounded() const {
    return RoundBuildup(WinterBuildupAbove);
}
int TLayer::GetWinterBuildupBelowRounded() const {
    return RoundBuildup(WinterBuildupBelow);
}
int TLayer::GetBuildupBallanceAboveRounded() const {
    // The sum is taken before rounding, so it can differ from the sum of the rounded parts: 2.4
    // and -1.1 give 1.3 and show as 2, whereas 3 and -2 would make 1.
    return RoundBuildup(WinterBuildupAbove + SummerBuildupAbove);
}
int TLayer::GetBuildupBallanceBelowRounded() const {
    return RoundBuildup(WinterBuildupBelow + SummerBuildupBelow);
}

QString TLayer::GetmmThicknessStr() const {
    // These types show their thickness even when it is zero; the types in the next test show a
    // dash instead. LayerNameWithThickness relies on that dash to tell that there is no thickness
    // to print.
    if (IsOneOf(LayerType, {LT::id_Normal, LT::id_BridgedFloorSlab, LT::id_BridgedFloorSlabScreed}))
        return FormatFixed(mmThickness, 1);
    if (mmThickness != 0 &&
        IsOneOf(LayerType, {LT::id_Composite, LT::id_UnVentedClearCavityz, LT::id_LoftSpace,
                            LT::id_BridgedCavity, LT::id_VentedClearCavityz, LT::id_TimberFloorDeck,
                            LT::id_FixedVPRes, LT::id_VentedClearCavity6946_2007,
                            LT::id_SlightlyVentedCavity6946_2007}))
        return FormatFixed(mmThickness, 1);
    if (LayerType == LT::id_TapperedLayer)
        return QStringLiteral("d0=") + FormatFixed(mmThickness, 1);
    return QStringLiteral("-");
}

QString TLayer::GetlambdaStr() const {
    // Going through Getlambda lets a layer without a stored λ show the one worked back from its
    // resistance.
    if (IsOneOf(LayerType, {LT::id_Normal, LT::id_BridgedFloorSlabScreed, LT::id_FixedVPRes,
                            LT::id_TapperedLayer}))
        return FormatFixed(Getlambda(), 3);
    return QStringLiteral("-");
}

QString TLayer::GetResistanceStr(AustralianHeatflowInOutTypes Direction) const {
    // Worked out directly, so neither the round-down of insulation nor the zeroing outside a
    // vented cavity reaches this text.
    if (LayerType == LT::id_TapperedLayer)
        return FormatFixed(Over(mmThickness / 1000, lambda), 3);
    // This type shows two figures, its present resistance and the one saved for the fully vented
    // case, separated by a slash.
    if (LayerType == LT::id_SlightlyVentedCavity6946_2007)
        return FormatFixed(GetRoundedThermalResistance(Direction), 3) + u'/' +
               FormatFixed(SavedResWhenFullyVented, 3);
    const bool isSurface = LayerType == LT::id_ExtAirSurface || LayerType == LT::id_IntAirSurface;
    if (isSurface && Resistance == 0)
        return QStringLiteral("-");
    // The choice between figure and dash rests on the layer's own type, but the figure follows the
    // recorded pass. A listed layer that the pass sets to zero therefore shows a zero figure, not
    // a dash.
    if (IsOneOf(LayerType,
                {LT::id_Normal, LT::id_Composite, LT::id_UnVentedClearCavityz, LT::id_ExtAirSurface,
                 LT::id_IntAirSurface, LT::id_LoftSpace, LT::id_BridgedCavity,
                 LT::id_VentedClearCavityz, LT::id_BridgedFloorSlab, LT::id_BridgedFloorSlabScreed,
                 LT::id_TimberFloorDeck, LT::id_FixedVPRes, LT::id_VentedClearCavity6946_2007,
                 LT::id_AuzSubfloorAirFilm}))
        return FormatFixed(GetRoundedThermalResistance(Direction), 3);
    return QStringLiteral("-");
}

QString TLayer::GetResistanceStrWithUnits(AustralianHeatflowInOutTypes Direction) const {
    const QString text = GetResistanceStr(Direction);
    return text == u"-" ? text : text + QStringLiteral(" m²K/W");
}

QString TLayer::GetVpResVStr() const {
    if (LayerType == LT::id_Normal)
        return VapourText(getVpResV());
    return QStringLiteral("-");
}

QString TLayer::GetVpResTStr() const {
    // More types have a total than a value per metre; a membrane, for instance, shows only its
    // total.
    if (IsOneOf(LayerType,
                {LT::id_Normal, LT::id_Membrane, LT::id_Composite, LT::id_UnVentedClearCavityz,
                 LT::id_BridgedCavity, LT::id_VentedClearCavityz, LT::id_FixedVPRes,
                 LT::id_VentedClearCavity6946_2007, LT::id_SlightlyVentedCavity6946_2007}))
        return VapourText(getVpResT());
    return QStringLiteral("-");
}

bool UsesDirectionalResistance(const TConstruction* Construction, const TLayer& Layer) {
    return UsesDirectionalResistance(ConstructionRegion(Construction), Layer.GetLayerType(),
                                     Layer.TLayer_AustralianProductCB);
}

bool SameBridging(const TLayer& Layer, const TLayer& PreviousLayer) {
    // Sizes are compared exactly, without a tolerance. Materials and conductivities are not
    // compared, so layers of different materials can have the same bridging.
    if (Layer.zNonBridgeWidth != PreviousLayer.zNonBridgeWidth ||
        Layer.getBridgeType() != PreviousLayer.getBridgeType() ||
        Layer.zNonBridgeHeight != PreviousLayer.zNonBridgeHeight ||
        Layer.zBridgeWidth != PreviousLayer.zBridgeWidth || Layer.Angle != PreviousLayer.Angle ||
        Layer.LayerHasSecondBridge != PreviousLayer.LayerHasSecondBridge ||
        Layer.TLayer_UseUserDefinedThermalBridgeProportion !=
            PreviousLayer.TLayer_UseUserDefinedThermalBridgeProportion)
        return false;
    // The two flags are known to be equal by now, so testing one is enough. The proportions matter
    // only when they are in use.
    return !Layer.TLayer_UseUserDefinedThermalBridgeProportion ||
           Layer.TLayer_UserDefinedThermalBridgeProportion ==
               PreviousLayer.TLayer_UserDefinedThermalBridgeProportion;
}

double SmallAirspaceResistance(int HeatFlowDirection, bool& IsSmall, double d, double b, double E1,
                               double E2, double hro) {
    double ha = 0;
    switch (HeatFlowDirection) {
    case 0:
        ha = 1.25;
        break;
    case 1:
        ha = 1.95;
        break;
    case 2:
        // The test keeps a zero or negative d away from the negative power, which has no finite
        // value at zero.
        ha = d > 0 ? 0.12 * std::pow(d, -0.44) : 0;
        break;
    default:
        ha = 0;
        break;
    }
    // For a narrow gap the second term takes over: in case 0, a d of 0.01 gives 2.5 instead of
    // 1.25, and the two are equal at 0.02.
    ha = std::max(ha, Over(0.025, d));
    // IsSmall is a second result for the caller and also selects the radiation formula below.
    IsSmall = b < 10 * d;
    const double emissivityTerms = Over(1, E1) + Over(1, E2);
    double hr = 0;
    if (IsSmall) {
        const double ratio = Over(d, b);
        // With d and b both 0.05, emissivities of 0.9 and hro 5.1, the divisor is 2.222 - 2 +
        // 1.414 = 1.636 and hr is 3.12; with ha 1.25 the resistance is 0.229. As d / b nears zero
        // the last term nears 1, which leads to the formula for wide gaps.
        hr = Over(hro, emissivityTerms - 2 + Over(2, 1 + std::sqrt(1 + ratio * ratio) - ratio));
    } else {
        hr = Over(hro, emissivityTerms - 1);
    }
    return Over(1, ha + hr);
}

const QStringList& AustralianInsulationTypeNames() {
    // InsulationTypeFactor finds its factor by position in this list, so inserting or reordering
    // names would shift the factors.
    static const QStringList names = {
        QString(),
        QStringLiteral("Glass wool / polyester / sheep's wool"),
        QStringLiteral("Stennet"),
        QStringLiteral("Cellulose"),
        QStringLiteral("Other"),
    };
    return names;
}

double InsulationTypeFactor(const QString& Name) {
    // Adding 1 turns a name that is not found into 0, which the default case answers with factor
    // 0. "Cellulose" has index 3, so position 4 and factor 0.52. The first entry and "Other" also
    // give 0.
    const qsizetype position = AustralianInsulationTypeNames().lastIndexOf(Name) + 1;
    switch (position) {
    case 2:
        return 0.65;
    case 3:
        return 0.39;
    case 4:
        return 0.52;
    default:
        return 0;
    }
}

bool IsFastenerCorrectionSelected(int Index) {
    const StringList<>* table = FastenerTable();
    // The table and the range are checked before the key is read, so an index of -1 for no
    // selection simply gives false.
    if (!table || Index < 0 || Index >= table->count())
        return false;
    const QString& text = table->key(Index);
    return !text.isEmpty() && text != u"~None";
}

QString LayerNameWithThickness(const TLayer& Layer) {
    const QString thickness = Layer.GetmmThicknessStr();
    // Without a thickness, or with the name NONE in any letter case, the name stands alone. This
    // comes before the list of thicknesses, which is then not shown either.
    if (thickness == u"-" || Layer.LayerName.compare(u"NONE", Qt::CaseInsensitive) == 0)
        return Layer.LayerName;
    QString shown;
    // A list of thicknesses replaces the single one. Its keys are parsed and formatted again to
    // one decimal, so 50 and 75 appear as "50.0mm, 75.0mm".
    if (!Layer.ListOfThicknesses.isEmpty()) {
        QStringList thicknesses;
        for (const QString& text : Layer.ListOfThicknesses.keys())
            thicknesses << FormatFixed(StrToReal(text), 1) + QStringLiteral("mm");
        shown = thicknesses.join(QStringLiteral(", "));
    } else {
        shown = thickness + QStringLiteral("mm");
    }
    return Layer.LayerName + QStringLiteral(" (") + shown + u')';
}
