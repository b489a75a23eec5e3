/*
 * Reads a product from its file line, writes it back, copies it for the user and formats its
 * values for the dialogs. Reading consumes the line from the left, one field per call, so the
 * order of the statements is the file format, and the writer's list must match it position by
 * position. Several fields are normalised while being read, using fields read earlier. Insulation
 * is held as the sign of Moisturesens in memory but as a separate flag in the file. The text
 * getters choose by layer type whether a value is shown.
 */
#include "uvalue/products/TUvalueProduct.h"

#include "core/Common.h"
#include "core/CoreGlobals.h"
#include "core/text/NumberFormat.h"
#include "uvalue/products/FieldMarks.h"
#include "uvalue/products/UvalueProductLists.h"
#include "uvalue/texts/UvalueVocabulary.h"

#include <QStringList>
#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {

// |value|, with the one int that has no positive counterpart read as INT_MAX.
int Magnitude(int value) {
    // std::abs(INT_MIN) is undefined because its positive counterpart does not fit in an int.
    return value == INT_MIN ? INT_MAX : std::abs(value);
}

constexpr QStringView kSeparator = u"|";

QString IntText(int value) {
    return QString::number(value);
}

QString BoolText(bool value) {
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

// The standard thermal-bridge row of a products file: "¬" stands for "|",
// and the row's flag is completed.
QString ReadStandardBridge(QString text) {
    // The marks must become "|" first, since the flag is found by splitting the row on "|".
    return CompleteStandardBridgeFlag(text.replace(kFieldMark, u'|'));
}

// Field 20: "0.000.1" (written so by an old version) and any value other than
// 0 and 1 mean the bridge follows the material.
BridgeThicknessFlags ReadBridgeThicknessFlag(QString& rest) {
    // The probe is a copy, so rest moves on only if the special text matches; either way exactly
    // one field is consumed.
    QString probe = rest;
    if (ExtractNextField(probe, kSeparator) == QStringLiteral("0.000.1")) {
        rest = probe;
        return BridgeThicknessFlags::id_BridgeThicknessFollowsMaterial;
    }
    const int value = ExtractNextFieldAsInt(rest, kSeparator, false);
    return value == 0 ? BridgeThicknessFlags::id_BridgeThicknessFixedAtValue
                      : BridgeThicknessFlags::id_BridgeThicknessFollowsMaterial;
}

int ReadPattern(QString& rest) {
    // Out-of-range patterns are pulled to the nearest end: 13 becomes 12 and -1 becomes 0.
    return std::clamp(ExtractNextFieldAsInt(rest, kSeparator, false), 0, 12);
}

} // namespace

// Ids already in the user range pass through, so applying this twice changes nothing more. Id 5
// needs one step and gives 100005; id -5 gives 200004 / 100000 = 2 steps and 199995. The sum is
// done in 64 bits because subtracting a very low id would overflow an int.
int TUvalueProduct::UserCategoryId(int Id) {
    if (Id >= FirstUserCategoryId)
        return Id;
    // Id + k x 100000 for the least k >= 1 that reaches the user range.
    const qint64 steps = std::max<qint64>(
        1, (static_cast<qint64>(FirstUserCategoryId) - Id + FirstUserCategoryId - 1) /
               FirstUserCategoryId);
    return static_cast<int>(Id + steps * FirstUserCategoryId);
}

// Copies everything and then resets the later fields one by one. A field added after
// UProduct_RequisiteProdID is therefore cloned unless it is also reset here. UserProduct stays as
// in the source, and the caller owns the result.
std::unique_ptr<TUvalueProduct> TUvalueProduct::zCloneProduct(const TUvalueProduct& Source) {
    auto clone = std::make_unique<TUvalueProduct>(Source);
    // A default product supplies the reset values, so they follow the initialisers in the class.
    const TUvalueProduct empty;
    clone->UProduct_ProdIDz = UserProductIdAfter(HighestUserProductId(), 1);
    clone->UProduct_UseUserDefinedThermalBridgeProportion =
        empty.UProduct_UseUserDefinedThermalBridgeProportion;
    clone->UProduct_UserDefinedThermalBridgeProportion =
        empty.UProduct_UserDefinedThermalBridgeProportion;
    clone->zUProduct_StandardThermalBridgestr = empty.zUProduct_StandardThermalBridgestr;
    clone->UProduct_MechanicalFastenerCorrectionDescription =
        empty.UProduct_MechanicalFastenerCorrectionDescription;
    clone->UProduct_SourceStr = empty.UProduct_SourceStr;
    clone->UProduct_SourceIDs = empty.UProduct_SourceIDs;
    clone->UProduct_Alpha = empty.UProduct_Alpha;
    clone->UProduct_FastenerTC = empty.UProduct_FastenerTC;
    clone->UProduct_Fastenerpm = empty.UProduct_Fastenerpm;
    clone->UProduct_mmsquFastenersxArea = empty.UProduct_mmsquFastenersxArea;
    clone->UProduct_FastenersRecess = empty.UProduct_FastenersRecess;
    clone->UProduct_UsePointThermalTransmittancez = empty.UProduct_UsePointThermalTransmittancez;
    return clone;
}

// The three lambdas share rest by reference and each call removes one field, so adding, dropping
// or swapping a read shifts every value after it.
void TUvalueProduct::ReadProductLine(const QString& Line) {
    QString rest = Line;
    auto text = [&rest] { return ExtractNextField(rest, kSeparator); };
    auto integer = [&rest] { return ExtractNextFieldAsInt(rest, kSeparator, false); };
    auto real = [&rest] { return ExtractNextFieldAsReal(rest, kSeparator, false); };

    ProductCategory_ID = integer();
    // UserProduct must be right before the call, since it decides whether the id is moved into the
    // user range.
    if (UserProduct)
        ProductCategory_ID = UserCategoryId(ProductCategory_ID);
    Name = text();
    Thickness = real();
    Shortcode = text();
    Moisturesens = integer();
    // Zero has no sign to carry the insulation mark, so it becomes 1 before field 32 is applied.
    if (Moisturesens == 0)
        Moisturesens = 1;
    // The cast through eight bits keeps only the low byte: 257 would read as type 1.
    ProductType = static_cast<LayerTypes>(static_cast<std::uint8_t>(integer()));
    zThResV = real();
    ThResT = real();
    VpResV = real();
    VpResT = real();
    Density = real();
    BridgeLambda = real();
    BridgeThResT = real();
    NonBridgeWidth = real();
    NonBridgeHeight = real();
    zBridgeWidth = real();
    IntSurfEm = integer();
    ExtSurfEm = integer();
    BridgeType = integer();
    BridgeThicknessFlag = ReadBridgeThicknessFlag(rest);
    // The flag field is read even without a bridge, to keep the position in the line, and only
    // then overridden.
    if (BridgeType == 0)
        BridgeThicknessFlag = BridgeThicknessFlags::id_BridgeThicknessFollowsMaterial;
    BridgeName = text();
    BridgeVpResV = real();
    BridgeVpResT = real();
    BridgeThickness = real();
    // A zero bridge thickness takes the material's, which was read earlier as field 3.
    if (BridgeThickness == 0)
        BridgeThickness = Thickness;
    Pattern1 = ReadPattern(rest);
    Pattern2 = ReadPattern(rest);
    Pattern3 = ReadPattern(rest);
    Pattern4 = ReadPattern(rest);
    SecondPatternInside = integer();
    mmSecondPatternThickness = integer();
    mmThirdPatternThickness = integer();
    // Field 32 is the insulation flag. Going through the magnitude makes the code negative
    // whatever sign field 5 had: both 3 and -3 give -3.
    if (integer() == 1)
        Moisturesens = -Magnitude(Moisturesens);
    SpecificHeatCapacity = real();
    UProduct_AustralianProductCB = integer() == 1;
    UProduct_AuzInsulationType = text();
    UProduct_InwardThermalResistance = real();
    UProduct_OutwardThermalResistance = real();
    UProduct_AuzInsulationDecreasePercent = real();
    UProduct_RegionIDz = integer();
    UProduct_RequisiteProdID = integer();
    UProduct_ProdIDz = integer();
    UProduct_UseUserDefinedThermalBridgeProportion = integer() == 1;
    UProduct_UserDefinedThermalBridgeProportion = real();
    zUProduct_StandardThermalBridgestr = ReadStandardBridge(text());
    UProduct_MechanicalFastenerCorrectionDescription = text();
    UProduct_Alpha = real();
    UProduct_FastenerTC = real();
    UProduct_Fastenerpm = real();
    UProduct_mmsquFastenersxArea = real();
    UProduct_FastenersRecess = real();
    UProduct_UsePointThermalTransmittancez = integer() == 1;
    UProduct_SourceStr = text();
    UProduct_SourceIDs = text();
}

// Second-bridge, steel-frame, compressed-layer and spare fields are not written, so they do not
// survive a save. Numbers are kept only to the decimals given here.
QString TUvalueProduct::ProductLine() const {
    QString bridge = zUProduct_StandardThermalBridgestr;
    // The separators are marked before SafeFieldText sees the row, which would delete each "|" and
    // run the fields together.
    bridge.replace(u'|', kFieldMark);

    // Entries must stay in the order ReadProductLine reads them. The moisture code is written
    // without its sign, which goes into field 32: -3 is stored as 3 and "1". Resistivity gets six
    // decimals because conductivity is its reciprocal: 160 W/mK is 0.00625, and three decimals
    // would bring it back as about 167.
    const QStringList fields{
        IntText(ProductCategory_ID),
        SafeFieldText(Name),
        FormatFixed(Thickness, 3),
        SafeFieldText(Shortcode),
        IntText(Magnitude(Moisturesens)),
        IntText(static_cast<int>(ProductType)),
        FormatFixed(zThResV, 6),
        FormatFixed(ThResT, 3),
        FormatFixed(VpResV, 3),
        FormatFixed(VpResT, 3),
        FormatFixed(Density, 3),
        FormatFixed(BridgeLambda, 3),
        FormatFixed(BridgeThResT, 3),
        FormatFixed(NonBridgeWidth, 3),
        FormatFixed(NonBridgeHeight, 3),
        FormatFixed(zBridgeWidth, 3),
        IntText(IntSurfEm),
        IntText(ExtSurfEm),
        IntText(BridgeType),
        IntText(static_cast<int>(BridgeThicknessFlag)),
        SafeFieldText(BridgeName),
        FormatFixed(BridgeVpResV, 3),
        FormatFixed(BridgeVpResT, 3),
        FormatFixed(BridgeThickness, 1),
        IntText(Pattern1),
        IntText(Pattern2),
        IntText(Pattern3),
        IntText(Pattern4),
        IntText(SecondPatternInside),
        IntText(mmSecondPatternThickness),
        IntText(mmThirdPatternThickness),
        BoolText(Moisturesens <= 0),
        FormatFixed(SpecificHeatCapacity, 3),
        BoolText(UProduct_AustralianProductCB),
        SafeFieldText(UProduct_AuzInsulationType),
        FormatFixed(UProduct_InwardThermalResistance, 3),
        FormatFixed(UProduct_OutwardThermalResistance, 3),
        FormatFixed(UProduct_AuzInsulationDecreasePercent, 3),
        IntText(UProduct_RegionIDz),
        IntText(UProduct_RequisiteProdID),
        IntText(UProduct_ProdIDz),
        BoolText(UProduct_UseUserDefinedThermalBridgeProportion),
        FormatFixed(UProduct_UserDefinedThermalBridgeProportion, 5),
        SafeFieldText(bridge),
        SafeFieldText(UProduct_MechanicalFastenerCorrectionDescription),
        FormatFixed(UProduct_Alpha, 4),
        FormatFixed(UProduct_FastenerTC, 4),
        FormatFixed(UProduct_Fastenerpm, 4),
        FormatFixed(UProduct_mmsquFastenersxArea, 4),
        FormatFixed(UProduct_FastenersRecess, 4),
        BoolText(UProduct_UsePointThermalTransmittancez),
        SafeFieldText(UProduct_SourceStr),
        SafeFieldText(UProduct_SourceIDs),
    };
    return fields.join(u'|');
}

// Category 12, "Brick", 102.5 mm gives "12|Brick|102.500", or "12|BR1|Brick|102.500" when sorting
// on short code "BR1". The key depends on the setting at the time of the call, so keys built
// before it changes do not match those built after.
QString TUvalueProduct::GetSortKey() const {
    const QString shortCode = gCore.SortOnShortCode ? Shortcode + u'|' : QString();
    return IntText(ProductCategory_ID) + u'|' + shortCode + Name + u'|' + FormatFixed(Thickness, 3);
}

// CreateLayerFromProduct works out the layer's conductivity with the same expression; keep the two
// alike.
double TUvalueProduct::Getlambda() const {
    return Over(1, zThResV);
}

QString TUvalueProduct::GetmThicknessStr() const {
    using enum LayerTypes;
    // These types show their thickness even when it is zero, as "0.0"; those in the next group
    // show "-" instead.
    if (IsOneOf(ProductType, {id_Normal, id_BridgedFloorSlab, id_BridgedFloorSlabScreed}))
        return FormatFixed(Thickness, 1);
    if (Thickness != 0 &&
        IsOneOf(ProductType, {id_Composite, id_UnVentedClearCavityz, id_LoftSpace, id_BridgedCavity,
                              id_VentedClearCavityz, id_TimberFloorDeck, id_FixedVPRes,
                              id_VentedClearCavity6946_2007, id_SlightlyVentedCavity6946_2007,
                              id_AuzSubfloorAirFilm}))
        return FormatFixed(Thickness, 1);
    return QStringLiteral("-");
}

QString TUvalueProduct::GetlambdaStr() const {
    using enum LayerTypes;
    if (IsOneOf(ProductType, {id_Normal, id_BridgedFloorSlabScreed, id_FixedVPRes}))
        return FormatFixed(Getlambda(), 3);
    return QStringLiteral("-");
}

QString TUvalueProduct::GetResistanceStr() const {
    using enum LayerTypes;
    // This test must precede the general list, which also holds both surface types and would show
    // "0.000" for a zero resistance, as it does for the other types there.
    if (IsOneOf(ProductType, {id_ExtAirSurface, id_IntAirSurface}) && ThResT == 0)
        return QStringLiteral("-");
    if (IsOneOf(ProductType, {id_Normal, id_Composite, id_UnVentedClearCavityz, id_ExtAirSurface,
                              id_IntAirSurface, id_LoftSpace, id_BridgedCavity,
                              id_VentedClearCavityz, id_BridgedFloorSlab, id_BridgedFloorSlabScreed,
                              id_TimberFloorDeck, id_FixedVPRes, id_VentedClearCavity6946_2007,
                              id_SlightlyVentedCavity6946_2007, id_AuzSubfloorAirFilm}))
        return FormatFixed(ThResT, 3);
    return QStringLiteral("-");
}

QString TUvalueProduct::GetVpResVStr() const {
    // Only a normal material has a vapour resistivity to show; the other types can at most show a
    // total, through GetVpResTStr.
    if (ProductType == LayerTypes::id_Normal)
        return VapourText(VpResV);
    return QStringLiteral("-");
}

QString TUvalueProduct::GetVpResTStr() const {
    using enum LayerTypes;
    // A membrane appears here but not in the thickness, conductivity and resistance texts, so of
    // these texts this is the only one that gives it a value.
    if (IsOneOf(ProductType, {id_Normal, id_Membrane, id_Composite, id_UnVentedClearCavityz,
                              id_BridgedCavity, id_VentedClearCavityz, id_FixedVPRes,
                              id_VentedClearCavity6946_2007, id_SlightlyVentedCavity6946_2007}))
        return VapourText(VpResT);
    return QStringLiteral("-");
}
