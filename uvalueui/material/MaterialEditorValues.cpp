/*
 * Carries a layer's or a library product's data into the text boxes of the material editor and
 * back. The two reading functions turn stored numbers into fixed-decimal text. The two writing
 * functions take the current values v and the values f the boxes were first filled with, and for
 * number boxes write back just those whose text differs, so the rounding done for display does not
 * leak into untouched fields. Flags, the bridge type and several texts are written without that
 * comparison, so v has to be a complete set that started from the same object, not one with a few
 * fields filled in.
 */
#include "uvalueui/material/MaterialEditorValues.h"

#include "core/text/NumberFormat.h"
#include "uvalue/model/TLayer.h"
#include "uvalue/products/TUvalueProduct.h"
#include "uvalue/texts/UvalueVocabulary.h"
#include "uvalueui/material/MaterialEditorRules.h"

#include <cmath>

namespace {

using LT = LayerTypes;
using Dir = AustralianHeatflowInOutTypes;

// Writes a number box into its field when the box was changed.
template <class Setter>
void WriteIfChanged(const QString& Now, const QString& Filled, Setter&& Set) {
    // The comparison is on text, not on numbers. A stored 0.0354 shown with three decimals fills
    // the box with "0.035"; if the box is left alone the field keeps 0.0354, and a blind write
    // would cut it to 0.035. Retyping "0.035" as "0.0350" counts as a change and stores 0.035. A
    // box that was emptied also counts, and stores 0, because EditorReal reads empty text as 0.
    if (Now != Filled)
        Set(EditorReal(Now));
}

// Packs two facts into one integer: the sign says whether the layer is insulation, the magnitude
// is the code itself. The old sign is dropped first, so the result depends on the Insulation flag
// and not on what was stored before: 3 and -3 both give -3 with the flag set and 3 without it.
int MoistCode(int Code, bool Insulation) {
    // A code of 0 could carry no mark: an insulation layer then stores -1.
    const int magnitude = std::abs(Code);
    if (Insulation)
        return magnitude == 0 ? -1 : -magnitude;
    return magnitude;
}

} // namespace

// Passes through the nine types the editor offers and gives none for the rest. An empty result is
// not an error: the writing functions skip an empty type, so an object of another type keeps it
// unless a type is chosen in the editor. A type added to the editor has to be added to this list
// as well, or it will read as empty.
std::optional<LayerTypes> EditorTypeOf(LayerTypes Type) {
    switch (Type) {
    case LT::id_Normal:
    case LT::id_Composite:
    case LT::id_UnVentedClearCavityz:
    case LT::id_Membrane:
    case LT::id_BridgedCavity:
    case LT::id_VentedClearCavityz:
    case LT::id_FixedVPRes:
    case LT::id_VentedClearCavity6946_2007:
    case LT::id_SlightlyVentedCavity6946_2007:
        return Type;
    default:
        return std::nullopt;
    }
}

// Fills the boxes from a layer. The decimals chosen here fix the text that MaterialValuesToLayer
// later compares against, so the filled set must come from this function too; text formatted
// differently would look like an edit and be written back rounded.
MaterialEditorValues MaterialValuesFromLayer(const TLayer& Layer) {
    MaterialEditorValues v;
    v.type = EditorTypeOf(Layer.GetLayerType());
    v.description = Layer.GetName(false, false, nullptr, 0, Dir::id_ReturnUK);
    v.thickness = Layer.GetmmThicknessStr();
    v.conductivity = FormatFixed(Layer.Getlambda(), 3);
    // Read with the same direction argument that MaterialValuesToLayer passes to
    // SetThermalResistance, so the box and the field it writes speak of the same resistance.
    v.resistance = FormatFixed(Layer.GetUNRoundedThermalResistance(Dir::id_ReturnUK), 3);
    v.vapourResistivity = FormatFixed(Layer.getVpResV(), 3);
    v.vapourResistance = FormatFixed(Layer.getVpResT(), 3);
    v.density = FormatFixed(Layer.Density, 1);
    v.heatCapacity = FormatFixed(Layer.SpecificHeatCapacity, 1);
    v.ventedOpening = QString::number(Layer.VentedCavityOpening);
    // The insulation flag has no field of its own in the layer; it is the sign of this code, as
    // MoistCode writes it. A code of 0 reads as not insulation.
    v.insulation = Layer.GetMoistSensAndPatCodez() < 0;
    v.twoDirectional = Layer.TLayer_AustralianProductCB;
    v.inwardResistance = FormatFixed(Layer.TLayer_InwardThermalResistance, 3);
    v.outwardResistance = FormatFixed(Layer.TLayer_OutwardThermalResistance, 3);
    v.insulationType = Layer.TLayer_AuzInsulationTypez;
    v.decreasePercent = FormatFixed(Layer.TLayer_AuzInsulationDecreasePercent, 3);
    v.productId = QString::number(Layer.TLayer_ProdIDz);
    v.requisiteId = QString::number(Layer.TLayer_RequisiteProdID);
    v.pattern1 = Layer.Pattern;
    v.pattern2 = Layer.SecondPattern;
    v.pattern2Thickness = QString::number(Layer.mmSecondPatternThickness);
    v.creationString = Layer.CreationString.text();
    v.sourceText = Layer.TLayer_SourceStr;
    v.sourceIds = Layer.TLayer_SourceIDs;
    v.bridgeType = Layer.getBridgeType();
    v.bridgeName = Layer.GetBridgeName();
    v.bridgeConductivity = FormatFixed(Layer.BridgeLambda, 5);
    v.bridgeResistance = FormatFixed(Layer.getBridgeThResT(), 5);
    v.bridgeWidth = FormatFixed(Layer.zBridgeWidth, 1);
    v.nonBridgeWidth = FormatFixed(Layer.zNonBridgeWidth, 1);
    v.nonBridgeHeight = FormatFixed(Layer.zNonBridgeHeight, 1);
    v.proportion = FormatFixed(Layer.TLayer_UserDefinedThermalBridgeProportion, 5);
    v.useProportion = Layer.TLayer_UseUserDefinedThermalBridgeProportion;
    v.standardBridge = Layer.TLayer_StandardThermalBridgestr;
    v.angle = QString::number(Layer.Angle);
    v.bridgeFollowsMaterial =
        Layer.BridgeThicknessFlag == BridgeThicknessFlags::id_BridgeThicknessFollowsMaterial;
    v.bridgeThickness = FormatFixed(Layer.BridgeThickness, 1);
    v.secondBridge = Layer.LayerHasSecondBridge;
    v.secondBridgeName = Layer.SecondBridgeName;
    v.secondBridgeWidth = FormatFixed(Layer.SecondBridgeWidth, 1);
    v.secondBridgeConductivity = FormatFixed(Layer.SecondBridgeLambda, 5);
    v.secondBridgeResistance = FormatFixed(Layer.SecondBridgeThResT, 5);
    v.fastenerDescription = Layer.TLayer_MechanicalFastenerCorrectionDescription;
    v.alpha = FormatFixed(Layer.TLayer_Alpha, 1);
    v.fastenerConductivity = FormatFixed(Layer.TLayer_FastenerTC, 4);
    v.perSquareMetre = FormatFixed(Layer.TLayer_Fastenerpm, 2);
    v.crossSection = FormatFixed(Layer.TLayer_mmsquFastenersxArea, 3);
    v.recess = FormatFixed(Layer.TLayer_FastenersRecess, 1);
    v.pointTransmittance = Layer.TLayer_UsePointThermalTransmittancez;
    // The layer stores the correction as a ΔU″ value, while the editor works with a level;
    // AirGapDeltaUOfLevel turns the level back into a value on writing.
    v.airGapLevel = AirGapLevel(Layer.AirGapDeltaU);
    return v;
}

// Writes the editor's values v into the layer, with f as the values the boxes held when filled.
// Fields that have a setter on the layer go through it, the others are assigned directly. The
// order matters in one place at least: the material thickness has to be stored before the bridge
// thickness is derived from it further down.
void MaterialValuesToLayer(const MaterialEditorValues& v, const MaterialEditorValues& f,
                           TLayer& Layer) {
    if (v.type)
        Layer.LayerType = *v.type;
    if (v.description != f.description)
        Layer.ChangeName(v.description);
    WriteIfChanged(v.thickness, f.thickness, [&](double x) { Layer.SetmmThickness(x); });
    WriteIfChanged(v.conductivity, f.conductivity, [&](double x) { Layer.lambda = x; });
    WriteIfChanged(v.resistance, f.resistance,
                   [&](double x) { Layer.SetThermalResistance(x, Dir::id_ReturnUK); });
    WriteIfChanged(v.vapourResistivity, f.vapourResistivity, [&](double x) { Layer.SetVpResV(x); });
    WriteIfChanged(v.vapourResistance, f.vapourResistance, [&](double x) { Layer.SetVpResT(x); });
    WriteIfChanged(v.density, f.density, [&](double x) { Layer.Density = x; });
    WriteIfChanged(v.heatCapacity, f.heatCapacity,
                   [&](double x) { Layer.SpecificHeatCapacity = x; });
    // Read as a decimal and cut towards zero, so "12.9" stores 12. Text that is not a number
    // stores 0 here, unlike the integer boxes read with EditorIntOrMinusOne, which store -1.
    WriteIfChanged(v.ventedOpening, f.ventedOpening,
                   [&](double x) { Layer.VentedCavityOpening = static_cast<int>(std::trunc(x)); });
    // The magnitude comes from the layer, not from the editor, which knows just the insulation
    // flag. Writing without a comparison does no harm to an unchanged layer: 3 without insulation
    // stays 3, and -3 with it stays -3.
    Layer.SetMoistSensAndPatCodez(MoistCode(Layer.GetMoistSensAndPatCodez(), v.insulation));
    Layer.TLayer_AustralianProductCB = v.twoDirectional;
    WriteIfChanged(v.inwardResistance, f.inwardResistance,
                   [&](double x) { Layer.TLayer_InwardThermalResistance = x; });
    WriteIfChanged(v.outwardResistance, f.outwardResistance,
                   [&](double x) { Layer.TLayer_OutwardThermalResistance = x; });
    if (v.insulationType != f.insulationType)
        Layer.TLayer_AuzInsulationTypez = v.insulationType;
    WriteIfChanged(v.decreasePercent, f.decreasePercent,
                   [&](double x) { Layer.TLayer_AuzInsulationDecreasePercent = x; });
    // The comparison keeps an untouched id as it is; a changed box that does not hold an integer,
    // an emptied one included, stores -1.
    if (v.productId != f.productId)
        Layer.TLayer_ProdIDz = EditorIntOrMinusOne(v.productId);
    if (v.requisiteId != f.requisiteId)
        Layer.TLayer_RequisiteProdID = EditorIntOrMinusOne(v.requisiteId);
    if (v.pattern1 != f.pattern1)
        Layer.Pattern = v.pattern1;
    if (v.pattern2 != f.pattern2)
        Layer.SecondPattern = v.pattern2;
    if (v.pattern2Thickness != f.pattern2Thickness)
        Layer.mmSecondPatternThickness = EditorIntOrMinusOne(v.pattern2Thickness);
    // Text is copied without formatting, so writing it back unchanged loses nothing and needs no
    // comparison.
    Layer.TLayer_SourceStr = v.sourceText;
    if (v.sourceIds != f.sourceIds)
        Layer.TLayer_SourceIDs = v.sourceIds;

    Layer.SetBridgeType(v.bridgeType);
    if (v.bridgeName != f.bridgeName)
        Layer.ChangeBridgeName(v.bridgeName);
    WriteIfChanged(v.bridgeConductivity, f.bridgeConductivity,
                   [&](double x) { Layer.BridgeLambda = x; });
    WriteIfChanged(v.bridgeResistance, f.bridgeResistance,
                   [&](double x) { Layer.SetBridgeThResT(x); });
    WriteIfChanged(v.bridgeWidth, f.bridgeWidth, [&](double x) { Layer.zBridgeWidth = x; });
    WriteIfChanged(v.nonBridgeWidth, f.nonBridgeWidth,
                   [&](double x) { Layer.zNonBridgeWidth = x; });
    WriteIfChanged(v.nonBridgeHeight, f.nonBridgeHeight,
                   [&](double x) { Layer.zNonBridgeHeight = x; });
    WriteIfChanged(v.proportion, f.proportion,
                   [&](double x) { Layer.TLayer_UserDefinedThermalBridgeProportion = x; });
    Layer.TLayer_UseUserDefinedThermalBridgeProportion = v.useProportion;
    if (v.standardBridge != f.standardBridge)
        Layer.TLayer_StandardThermalBridgestr = v.standardBridge;
    if (v.angle != f.angle)
        Layer.Angle = EditorIntOrMinusOne(v.angle);
    // The editor knows two states, so the flag is rebuilt from the check box on every write.
    Layer.BridgeThicknessFlag = v.bridgeFollowsMaterial
                                    ? BridgeThicknessFlags::id_BridgeThicknessFollowsMaterial
                                    : BridgeThicknessFlags::id_BridgeThicknessFixedAtValue;
    // A bridge that follows the material takes the layer's thickness as it stands after the write
    // above, and the bridge thickness box is ignored. If the material goes from 100 to 120 mm, the
    // bridge is given the new thickness even though its own box may still show 100.0. Moving this
    // above the thickness write would copy the old value.
    if (v.bridgeFollowsMaterial)
        Layer.BridgeThickness = Layer.GetmmThickness();
    else
        WriteIfChanged(v.bridgeThickness, f.bridgeThickness,
                       [&](double x) { Layer.BridgeThickness = x; });
    // The flag does not guard the fields after it: name, width, conductivity and resistance of the
    // second bridge are handled the same way when it is off, so switching the bridge off does not
    // clear them.
    Layer.LayerHasSecondBridge = v.secondBridge;
    Layer.SecondBridgeName = v.secondBridgeName;
    WriteIfChanged(v.secondBridgeWidth, f.secondBridgeWidth,
                   [&](double x) { Layer.SecondBridgeWidth = x; });
    WriteIfChanged(v.secondBridgeConductivity, f.secondBridgeConductivity,
                   [&](double x) { Layer.SecondBridgeLambda = x; });
    WriteIfChanged(v.secondBridgeResistance, f.secondBridgeResistance,
                   [&](double x) { Layer.SecondBridgeThResT = x; });

    Layer.TLayer_MechanicalFastenerCorrectionDescription = v.fastenerDescription;
    WriteIfChanged(v.alpha, f.alpha, [&](double x) { Layer.TLayer_Alpha = x; });
    WriteIfChanged(v.fastenerConductivity, f.fastenerConductivity,
                   [&](double x) { Layer.TLayer_FastenerTC = x; });
    WriteIfChanged(v.perSquareMetre, f.perSquareMetre,
                   [&](double x) { Layer.TLayer_Fastenerpm = x; });
    WriteIfChanged(v.crossSection, f.crossSection,
                   [&](double x) { Layer.TLayer_mmsquFastenersxArea = x; });
    WriteIfChanged(v.recess, f.recess, [&](double x) { Layer.TLayer_FastenersRecess = x; });
    Layer.TLayer_UsePointThermalTransmittancez = v.pointTransmittance;
    // Written without a comparison, so after a write the field holds the value that belongs to the
    // level, whatever ΔU″ the layer had before.
    Layer.AirGapDeltaU = AirGapDeltaUOfLevel(v.airGapLevel);
}

// Fills the boxes from a product. Layer details such as the vented opening, the angle, the
// fastener boxes and the air gap level are left at the defaults of MaterialEditorValues, and
// MaterialValuesToProduct does not write them either.
MaterialEditorValues MaterialValuesFromProduct(const TUvalueProduct& Product) {
    MaterialEditorValues v;
    v.type = EditorTypeOf(Product.ProductType);
    // With the type empty, MaterialValuesToProduct leaves ProductType alone until a type is
    // chosen.
    if (v.type == LT::id_SlightlyVentedCavity6946_2007)
        v.type.reset(); // a product cannot take that type
    v.description = Product.Name;
    v.shortCode = Product.Shortcode;
    v.thickness = Product.GetmThicknessStr();
    // The product keeps the reciprocal of the conductivity (see the write to zThResV), so the box
    // is filled from the product's own text function and not from a field.
    v.conductivity = Product.GetlambdaStr();
    v.resistance = Product.GetResistanceStr();
    v.vapourResistivity = Product.GetVpResVStr();
    v.vapourResistance = Product.GetVpResTStr();
    v.density = FormatFixed(Product.Density, 1);
    v.heatCapacity = FormatFixed(Product.SpecificHeatCapacity, 1);
    v.insulation = Product.Moisturesens < 0;
    v.twoDirectional = Product.UProduct_AustralianProductCB;
    v.inwardResistance = FormatFixed(Product.UProduct_InwardThermalResistance, 3);
    v.outwardResistance = FormatFixed(Product.UProduct_OutwardThermalResistance, 3);
    v.insulationType = Product.UProduct_AuzInsulationType;
    v.decreasePercent = FormatFixed(Product.UProduct_AuzInsulationDecreasePercent, 3);
    v.pattern1 = Product.Pattern1;
    v.pattern2 = Product.Pattern2;
    v.pattern2Thickness = QString::number(Product.mmSecondPatternThickness);
    v.sourceText = Product.UProduct_SourceStr;
    v.sourceIds = Product.UProduct_SourceIDs;
    v.bridgeType = Product.BridgeType;
    v.bridgeName = Product.BridgeName;
    v.bridgeConductivity = FormatFixed(Product.BridgeLambda, 5);
    v.bridgeResistance = FormatFixed(Product.BridgeThResT, 5);
    v.bridgeWidth = FormatFixed(Product.zBridgeWidth, 1);
    v.nonBridgeWidth = FormatFixed(Product.NonBridgeWidth, 1);
    v.nonBridgeHeight = FormatFixed(Product.NonBridgeHeight, 1);
    // The proportion is shown just when the product uses it. Otherwise the box keeps its default
    // in both value sets, compares equal on writing, and the stored proportion survives unseen.
    if (Product.UProduct_UseUserDefinedThermalBridgeProportion)
        v.proportion = FormatFixed(Product.UProduct_UserDefinedThermalBridgeProportion, 5);
    v.useProportion = Product.UProduct_UseUserDefinedThermalBridgeProportion;
    v.standardBridge = Product.zUProduct_StandardThermalBridgestr;
    v.bridgeFollowsMaterial =
        Product.BridgeThicknessFlag == BridgeThicknessFlags::id_BridgeThicknessFollowsMaterial;
    v.bridgeThickness = FormatFixed(Product.BridgeThickness, 1);
    v.secondBridge = Product.LayerHasSecondBridge;
    v.secondBridgeName = Product.SecondBridgeName;
    v.secondBridgeWidth = FormatFixed(Product.SecondBridgeWidth, 1);
    v.secondBridgeConductivity = FormatFixed(Product.SecondBridgeLambda, 5);
    v.secondBridgeResistance = FormatFixed(Product.SecondBridgeThResT, 5);
    return v;
}

// The product counterpart of MaterialValuesToLayer, with the same use of f. It assigns the
// product's fields directly instead of going through setters, so a write to one field does not
// adjust another; related values, such as conductivity and resistance, each have to arrive changed
// in v.
void MaterialValuesToProduct(const MaterialEditorValues& v, const MaterialEditorValues& f,
                             TUvalueProduct& Product) {
    if (v.type)
        Product.ProductType = *v.type;
    if (v.description != f.description)
        Product.Name = v.description;
    // Copied without a comparison, so v must carry the product's short code even when it was not
    // edited; an empty one would erase it.
    Product.Shortcode = v.shortCode;
    WriteIfChanged(v.thickness, f.thickness, [&](double x) { Product.Thickness = x; });
    // Stores the reciprocal: a conductivity of 0.04 becomes 25. Zero is kept as 0 to avoid
    // dividing by it, which also covers an emptied box or a "-", since both read as 0.
    WriteIfChanged(v.conductivity, f.conductivity,
                   [&](double x) { Product.zThResV = x == 0 ? 0 : 1 / x; });
    WriteIfChanged(v.resistance, f.resistance, [&](double x) { Product.ThResT = x; });
    WriteIfChanged(v.vapourResistivity, f.vapourResistivity, [&](double x) { Product.VpResV = x; });
    WriteIfChanged(v.vapourResistance, f.vapourResistance, [&](double x) { Product.VpResT = x; });
    WriteIfChanged(v.density, f.density, [&](double x) { Product.Density = x; });
    WriteIfChanged(v.heatCapacity, f.heatCapacity,
                   [&](double x) { Product.SpecificHeatCapacity = x; });
    Product.Moisturesens = MoistCode(Product.Moisturesens, v.insulation);
    Product.UProduct_AustralianProductCB = v.twoDirectional;
    WriteIfChanged(v.inwardResistance, f.inwardResistance,
                   [&](double x) { Product.UProduct_InwardThermalResistance = x; });
    WriteIfChanged(v.outwardResistance, f.outwardResistance,
                   [&](double x) { Product.UProduct_OutwardThermalResistance = x; });
    if (v.insulationType != f.insulationType)
        Product.UProduct_AuzInsulationType = v.insulationType;
    WriteIfChanged(v.decreasePercent, f.decreasePercent,
                   [&](double x) { Product.UProduct_AuzInsulationDecreasePercent = x; });
    if (v.pattern1 != f.pattern1)
        Product.Pattern1 = v.pattern1;
    if (v.pattern2 != f.pattern2)
        Product.Pattern2 = v.pattern2;
    if (v.pattern2Thickness != f.pattern2Thickness)
        Product.mmSecondPatternThickness = EditorIntOrMinusOne(v.pattern2Thickness);
    Product.UProduct_SourceStr = v.sourceText;
    if (v.sourceIds != f.sourceIds)
        Product.UProduct_SourceIDs = v.sourceIds;

    Product.BridgeType = v.bridgeType;
    if (v.bridgeName != f.bridgeName)
        Product.BridgeName = v.bridgeName;
    WriteIfChanged(v.bridgeConductivity, f.bridgeConductivity,
                   [&](double x) { Product.BridgeLambda = x; });
    WriteIfChanged(v.bridgeResistance, f.bridgeResistance,
                   [&](double x) { Product.BridgeThResT = x; });
    WriteIfChanged(v.bridgeWidth, f.bridgeWidth, [&](double x) { Product.zBridgeWidth = x; });
    WriteIfChanged(v.nonBridgeWidth, f.nonBridgeWidth,
                   [&](double x) { Product.NonBridgeWidth = x; });
    WriteIfChanged(v.nonBridgeHeight, f.nonBridgeHeight,
                   [&](double x) { Product.NonBridgeHeight = x; });
    // Compared with the filled text, which is empty of the stored number when the product did not
    // use its proportion; a number typed then counts as a change and is stored.
    WriteIfChanged(v.proportion, f.proportion,
                   [&](double x) { Product.UProduct_UserDefinedThermalBridgeProportion = x; });
    Product.UProduct_UseUserDefinedThermalBridgeProportion = v.useProportion;
    if (v.standardBridge != f.standardBridge)
        Product.zUProduct_StandardThermalBridgestr = v.standardBridge;
    Product.BridgeThicknessFlag = v.bridgeFollowsMaterial
                                      ? BridgeThicknessFlags::id_BridgeThicknessFollowsMaterial
                                      : BridgeThicknessFlags::id_BridgeThicknessFixedAtValue;
    // Relies on Product.Thickness having been written earlier in this function, so that the bridge
    // follows the new thickness. The bridge thickness box counts just in the other branch.
    if (v.bridgeFollowsMaterial)
        Product.BridgeThickness = Product.Thickness;
    else
        WriteIfChanged(v.bridgeThickness, f.bridgeThickness,
                       [&](double x) { Product.BridgeThickness = x; });
    Product.LayerHasSecondBridge = v.secondBridge;
    Product.SecondBridgeName = v.secondBridgeName;
    WriteIfChanged(v.secondBridgeWidth, f.secondBridgeWidth,
                   [&](double x) { Product.SecondBridgeWidth = x; });
    WriteIfChanged(v.secondBridgeConductivity, f.secondBridgeConductivity,
                   [&](double x) { Product.SecondBridgeLambda = x; });
    WriteIfChanged(v.secondBridgeResistance, f.secondBridgeResistance,
                   [&](double x) { Product.SecondBridgeThResT = x; });
}
