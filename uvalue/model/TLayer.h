#pragma once

#include "core/ComplexArithmetic.h"
#include "core/text/StringList.h"
#include "uvalue/model/UvalueTypes.h"

#include <QString>
#include <array>
#include <optional>

class TConstruction;
struct LayerPassState;
struct UvalueOptions;

// The 42 values a layer is created from, in the one order that the project
// file, the layer clipboard, the construction's layer copies and the dialogs
// all use. Build it with designated initialisers
// (TLayerCreationArgs{.NewName = ..., .NewThickness = ...}): the compiler then
// refuses a value given under the wrong name or out of order. Members left
// out are 0, empty, false or the first member of their enumeration.
struct TLayerCreationArgs {
    QString NewName{};             // 1
    QString NewBridgeName{};       // 2
    double NewThickness = 0;       // 3, mm
    double Newlambda = 0;          // 4, W/mK
    double NewResistance = 0;      // 5, m²K/W
    double NewVpResV = 0;          // 6, vapour resistivity
    double NewVpResT = 0;          // 7, vapour resistance
    double NewDensity = 0;         // 8, kg/m³
    double NewBridgeLambda = 0;    // 9
    double NewBridgeThResT = 0;    // 10
    double NewNonBridgeWidth = 0;  // 11
    double NewNonBridgeHeight = 0; // 12
    double NewBridgeWidth = 0;     // 13
    int NewIntSurfEm = 0;          // 14
    int NewExtSurfEm = 0;          // 15
    int NewBridgeType = 0;         // 16: LayerBridgeTypes
    double NewBridgeThickness = 0; // 17, mm
    BridgeThicknessFlags NewBridgeThicknessFlag =
        BridgeThicknessFlags::id_BridgeThicknessFixedAtValue;          // 18
    LayerTypes NewLayerType = LayerTypes::id_NormalUndefinedLayerType; // 19
    int NewMoistSens = 0;                 // 20, negative for insulation
    double NewAirGapDeltaU = 0;           // 21, W/m²K
    int NewPattern = 0;                   // 22
    int NewSecondPattern = 0;             // 23
    int NewThirdPattern = 0;              // 24
    int NewSecondPatternInside = 0;       // 25
    int NewmmSecondPatternThickness = 0;  // 26
    int NewmmThirdPatternThickness = 0;   // 27
    bool NewLayerHasSecondBridge = false; // 28
    double NewSecondBridgeLambda = 0;     // 29
    double NewSecondBridgeWidth = 0;      // 30
    QString NewSecondBridgeName{};        // 31
    double NewSecondBridgeThResT = 0;     // 32
    double NewSpecificHeatCapacity = 0;   // 33, J/kgK
    double NewSpareReal4 = 0;             // 34
    double NewSpareReal5 = 0;             // 35
    SteelFrameAndRailLayerTypes NewSteelFrameAndRailLayerType =
        SteelFrameAndRailLayerTypes::id_UndefinedSteelFrameAndRailLayerTypes; // 36
    int NewSpareInt2 = 0;                                                     // 37
    int NewSpareInt3 = 0;                                                     // 38
    int NewSpareInt4 = 0;                                                     // 39
    int NewSpareInt5 = 0;                                                     // 40
    bool NewIsSecondCompressedLayer = false;                                  // 41
    bool NewIsXPSLayer = false;                                               // 42

    bool operator==(const TLayerCreationArgs&) const = default;
};

// The inputs a layer carries besides its creation values: small-airspace and
// cavity inputs, bridging details, the Australian product values, product
// provenance and the layer's own fastener and steel-frame details. A copy of
// a layer (TConstruction::AddLayer, the layer clipboard) is made from the
// source's creation values and takes these over as they stand.
struct TLayerCarriedInputs {
    // Inputs of the small-airspace resistance (SmallAirspaceResistance).
    double SmallAirSpace_mm_d = 0;
    double SmallAirSpace_mm_b = 0;
    double SmallAirSpace_hro = 5.1;
    double SmallAirSpace_E1 = 0.9;
    double SmallAirSpace_E2 = 0.9;
    int VentedCavityOpening = 0;              // mm² per m
    int SmallAirSpace_HeatFlowDirection = -1; // -1 = none chosen
    // The construction's fastener and steel-frame details kept on a layer.
    bool LayerHoldsConstructionMechFastenerDetails = false;
    ConstructionSteelFlangeWidths Layer_ConstructionSteelFlangeWidth =
        ConstructionSteelFlangeWidths::id_SteelFlangNotLessThan50mm;
    ConstructionSteelFrameTypes Layer_ConstructionSteelFrameType =
        ConstructionSteelFrameTypes::id_NotSteelFrame;
    double Layer_mmConstructionSteelStudSpacing = 0;
    double Layer_mmConstructionSteelStudDepth = 0;
    // The layer's own fasteners: α, conductivity λf (or point transmittance
    // χ), number per m² nf, cross-section Af in mm², recess in mm.
    double TLayer_Alpha = 0;
    double TLayer_FastenerTC = 0;
    double TLayer_Fastenerpm = 0;
    double TLayer_mmsquFastenersxArea = 0;
    double TLayer_FastenersRecess = 0;
    QString TLayer_MechanicalFastenerCorrectionDescription; // empty or "~None": none
    bool TLayer_UsePointThermalTransmittancez = false;
    QString TLayer_SourceStr;
    QString TLayer_SourceIDs;
    bool Linked = false; // the bridging continues into the next layer
    int Angle = 0;       // carried
    // Australian product: directional resistances, and their change in % per
    // °C of mean temperature away from 23 °C.
    bool TLayer_AustralianProductCB = false;
    double TLayer_AuzInsulationDecreasePercent = 0;
    double TLayer_InwardThermalResistance = 0;
    double TLayer_OutwardThermalResistance = 0;
    QString TLayer_AuzInsulationTypez;
    int TLayer_RequisiteProdID = 0;
    int TLayer_ProdIDz = 0;
    bool TLayer_UseUserDefinedThermalBridgeProportion = false;
    double TLayer_UserDefinedThermalBridgeProportion = 0; // 0..1
    QString TLayer_StandardThermalBridgestr;

    bool operator==(const TLayerCarriedInputs&) const = default;
};

// The creation values of a layer as one informational line (never parsed
// back): the 42 values in creation order, separated by ", ", the names and
// Booleans in double quotes, the reals with five decimals. The line is
// formatted the first time it is asked for: most layers, every one read from
// a project file among them, never show it.
class LayerCreationText {
public:
    LayerCreationText() = default;
    explicit LayerCreationText(const TLayerCreationArgs& Args) : m_args(Args) {}

    const QString& text() const;
    operator const QString&() const { return text(); }

    friend bool operator==(const LayerCreationText& a, const LayerCreationText& b) {
        return a.text() == b.text();
    }
    friend bool operator==(const LayerCreationText& a, const QString& b) { return a.text() == b; }

private:
    TLayerCreationArgs m_args;
    mutable std::optional<QString> m_text;
};

// Twelve monthly values: element m - 1 holds month m (1 = January).
using MonthlyReals = std::array<double, 12>;

// One layer of a construction: a material with its thickness, conductivity,
// thermal and vapour resistance, optional bridging by one or two other
// materials, drawing patterns, product provenance and fastener data, and the
// per-layer results the calculations leave on it. The inputs besides the
// creation values live in the base TLayerCarriedInputs.
//
// Units: thickness mm, conductivity W/mK, thermal resistance m²K/W, vapour
// resistivity and resistance in the engine's vapour units (the resistance is
// the resistivity times the thickness in metres), temperatures °C.
class TLayer : public TLayerCarriedInputs {
public:
    // Creates the layer from its creation values (see TLayerCreationArgs) and
    // the carried inputs. A missing resistance is derived from the thickness
    // and conductivity (not for a vented clear cavity), a missing vapour
    // resistance from the resistivity, and a bridge that follows the material
    // takes the layer's thickness. The results start cleared.
    explicit TLayer(const TLayerCreationArgs& Args, const TLayerCarriedInputs& Carried = {});
    ~TLayer() = default;
    TLayer(const TLayer&) = delete;
    TLayer& operator=(const TLayer&) = delete;

    // The layer's current creation values: its name, thickness, conductivity,
    // stored Resistance and BridgeThResT fields, moisture code and so on.
    // A layer created from them carries the same values.
    TLayerCreationArgs CreationArgs() const;
    // True when both layers have the same creation values and carried inputs
    // (their results, owners and string lists aside).
    bool SameInputs(const TLayer& Other) const;

    // ---- Getters and setters ----
    LayerTypes GetLayerType() const { return LayerType; }
    int getBridgeType() const { return BridgeType; }
    void SetBridgeType(int NewBridgeType) { BridgeType = NewBridgeType; }
    double GetmmThickness() const { return mmThickness; }
    void SetmmThickness(double NewThickness) { mmThickness = NewThickness; }
    double GetmmSecondPatternThickness() const { return mmSecondPatternThickness; }
    double GetmmThirdPatternThickness() const { return mmThirdPatternThickness; }
    // The stored resistance, without direction, rounding or vented-cavity rule.
    double getResistance() const { return Resistance; }
    double getBridgedThermalResistance() const { return BridgedThermalResistance; }
    void SetBridgedThermalResistance(double Value) { BridgedThermalResistance = Value; }
    void SetBridgeThResT(double Value) { BridgeThResT = Value; }
    // The stored bridge resistance field (0 = derive), as written to files.
    double StoredBridgeThResT() const { return BridgeThResT; }
    double GetUnAdjustedVpResV() const { return VpResV; }
    double GetUnAdjustedVpResT() const { return VpResT; }
    void SetVpResV(double Value) { VpResV = Value; }
    void SetVpResT(double Value) { VpResT = Value; }
    int GetMoistSensAndPatCodez() const { return MoistSensAndPatCode; }
    void SetMoistSensAndPatCodez(int Value) { MoistSensAndPatCode = Value; }
    double GetVarLayerUvalue() const { return VarLayerUvalue; }
    void SetVarLayerUvalue(double Value) { VarLayerUvalue = Value; }
    double GetVarLayerCombinedMethodUvalue() const { return VarLayerCombinedMethodUvalue; }
    void SetVarLayerCombinedMethodUvalue(double Value) { VarLayerCombinedMethodUvalue = Value; }
    double GetSummerBuildupAbove() const { return SummerBuildupAbove; }
    double GetSummerBuildupBelow() const { return SummerBuildupBelow; }
    double GetWinterBuildupAbove() const { return WinterBuildupAbove; }
    double GetWinterBuildupBelow() const { return WinterBuildupBelow; }
    void SetSummerBuildupAbove(double Value) { SummerBuildupAbove = Value; }
    void SetSummerBuildupBelow(double Value) { SummerBuildupBelow = Value; }
    void SetWinterBuildupAbove(double Value) { WinterBuildupAbove = Value; }
    void SetWinterBuildupBelow(double Value) { WinterBuildupBelow = Value; }
    const QString& GetBridgeName() const { return BridgeName; }
    void ChangeName(const QString& NewName) { LayerName = NewName; }
    void ChangeBridgeName(const QString& NewName) { BridgeName = NewName; }

    // ---- Rules ----
    // The rules that depend on the calculation take its options and the
    // layer's state in the calculation's pass (the type it counts as, its
    // vented-cavity marks; PassView.h). Without them they take the program's
    // current settings and the layer's own type and recorded marks.
    //
    // Insulation layers carry a negative moisture code.
    bool IsInsulationLayer() const { return MoistSensAndPatCode < 0; }
    // The stored conductivity; when it is 0, derived from the thickness and
    // the plain resistance (0 when either is 0).
    double Getlambda() const;
    double Getlambda(const UvalueOptions& Options, const LayerPassState& State) const;
    // The bridge resistance: the stored field, or when that is 0 the value
    // derived from the bridge thickness and conductivity (nothing is stored).
    double getBridgeThResT() const;
    // The resistance for a heat-flow direction: directional values of marked
    // layers in the inward/outward regions (with the mean-temperature
    // adjustment of Australian products, Options.TwoDirectionTreatment), 0 for
    // membranes, and 0 for a layer that is or lies outside a well-ventilated
    // 6946:2007 cavity (never for the two surfaces).
    double GetUNRoundedThermalResistance(AustralianHeatflowInOutTypes Direction) const;
    double GetUNRoundedThermalResistance(AustralianHeatflowInOutTypes Direction,
                                         const UvalueOptions& Options,
                                         const LayerPassState& State) const;
    // The unrounded value; insulation layers rounded down to a multiple of
    // 0.05 while Options.RoundDownThermalResistance is on. Every calculation
    // uses this value unless stated.
    double GetRoundedThermalResistance(AustralianHeatflowInOutTypes Direction) const;
    double GetRoundedThermalResistance(AustralianHeatflowInOutTypes Direction,
                                       const UvalueOptions& Options,
                                       const LayerPassState& State) const;
    // Sets the directional value for a layer that uses one, else Resistance.
    void SetThermalResistance(double Value, AustralianHeatflowInOutTypes Direction);
    // Resistance := thickness / conductivity, to 3 decimals away from zero
    // when asked.
    void ResetThermalResistance(bool RoundTo3Decimals);
    // The stored vapour values, 0 outside a vented cavity while
    // Options.SetAllToZero is on.
    double getVpResV() const;
    double getVpResT() const;
    double getVpResT(const UvalueOptions& Options, const LayerPassState& State) const;
    // Area fraction of the main material.
    double getMatFractionz() const;
    double getmmAirSpaceWidth() const;
    bool isSmallOrDividedUnventedAirspace() const;
    // The layer has its own fasteners: a description that is neither blank
    // nor "~None".
    bool isBridgedByMechanicalFasteners() const;
    // The layer's own fastener correction ΔUf (W/m²K). OldUvalue is the
    // construction's U-value discounting bridging; PassedFastenersTo2007_6946
    // chooses the 2007 rule (fastener depth, recess and resistance ratio)
    // over the plain product α λf nf Af.
    double getLayerDeltaUf(AustralianHeatflowInOutTypes Direction, double OldUvalue,
                           bool PassedFastenersTo2007_6946) const;
    // The same with the rule of Options.FastenersTo2007_6946.
    double getLayerDeltaUf(AustralianHeatflowInOutTypes Direction, double OldUvalue,
                           const UvalueOptions& Options, const LayerPassState& State) const;

    // Build-ups rounded away from zero to whole numbers.
    int GetSummerBuildupAboveRounded() const;
    int GetSummerBuildupBelowRounded() const;
    int GetWinterBuildupAboveRounded() const;
    int GetWinterBuildupBelowRounded() const;
    int GetBuildupBallanceAboveRounded() const;
    int GetBuildupBallanceBelowRounded() const;

    // ---- Display texts of the layer tables ----
    QString GetmmThicknessStr() const;
    QString GetlambdaStr() const;
    QString GetResistanceStr(AustralianHeatflowInOutTypes Direction) const;
    QString GetResistanceStrWithUnits(AustralianHeatflowInOutTypes Direction) const;
    QString GetVpResVStr() const;
    QString GetVpResTStr() const;
    // The layer name as shown: product decorations removed in the multi-calc
    // client run mode, and in the automation run mode while
    // gUvalue.GlobalRemoveProductDecorationsInAutomation is set
    // (UvalueOptions::RemoveProductDecorations). With
    // AddMechanicalFastenersDescription the construction's fastener row (for
    // the layer it marks as bridged by fasteners, at
    // LayerIndexWithinConstruction) or the layer's own fasteners and ΔUf are
    // added on further lines. AddCorrectionFactors is not used. Construction
    // may be null. Report text: built with the result texts
    // (UvalueResultTexts.cpp).
    QString GetName(bool AddMechanicalFastenersDescription, bool AddCorrectionFactors,
                    TConstruction* Construction, int LayerIndexWithinConstruction,
                    AustralianHeatflowInOutTypes Direction) const;

    // ---- Fields, in declaration order ----
    // The creation values as one informational line (never parsed back).
    LayerCreationText CreationString;
    TConstruction* OwnerConstruction = nullptr; // not owned; null for a free layer
    double AirGapDeltaU = 0;                    // ΔU″ of this layer, W/m²K
    // Results of the variable-layer calculation when the layer is an
    // alternative: the construction's corrected U-value with it, and the
    // U-value discounting bridging.
    double VarLayerCombinedMethodUvalue = 0;
    double VarLayerUvalue = 0;
    QString LayerName;
    QString BridgeName;
    double lambda = 0; // as stored; 0 = unknown, see Getlambda
    double Density = 0;
    double BridgeLambda = 0;
    // Bridging geometry, all in one unit (the dialogs enter mm).
    double zNonBridgeWidth = 0;
    double zNonBridgeHeight = 0;
    double zBridgeWidth = 0;
    // Winter condensation conditions at the outer ("Above") and inner
    // ("Below") face, left by the condensation calculation.
    double InterfaceTempAbove = 0;
    double InterfaceTempBelow = 0;
    double DewTempAbove = 0;
    double DewTempBelow = 0;
    double VPAbove = 0;
    double VPBelow = 0;
    double SVPAbove = 0;
    double SVPBelow = 0;
    // Set by the calculation: the layer lies outside a well-ventilated
    // 6946:2007 cavity, or outside a loft space or vented clear cavity.
    bool OutsideVentedCavity6946_2007 = false;
    bool OutsideVentedCavity = false;
    // Summer counterparts of the eight winter values.
    double SumInterfaceTempAbove = 0;
    double SumInterfaceTempBelow = 0;
    double SumDewTempAbove = 0;
    double SumDewTempBelow = 0;
    double SumVPAbove = 0;
    double SumVPBelow = 0;
    double SumSVPAbove = 0;
    double SumSVPBelow = 0;
    LayerTypes LayerType = LayerTypes::id_NormalUndefinedLayerType;
    int IntSurfEm = 0;
    int ExtSurfEm = 0;
    double BridgeThickness = 0; // mm
    BridgeThicknessFlags BridgeThicknessFlag = BridgeThicknessFlags::id_BridgeThicknessFixedAtValue;
    // Hatch patterns and their thicknesses for the construction drawing.
    int Pattern = 0;
    int SecondPattern = 0;
    int ThirdPattern = 0;
    int SecondPatternInside = 0;
    int mmSecondPatternThickness = 0;
    int mmThirdPatternThickness = 0;
    // Condensation season at the inner face: first month (1..12, 0 none),
    // monthly build-up and running total, their peaks and months (-1 none).
    int StartingMonth = 0;
    MonthlyReals WaterBuildup{};
    MonthlyReals CumlativeBuildup{};
    double PeakBuildup = 0;
    double CumlativePeakBuildup = 0;
    int PeakMonth = 0;
    int CumlativePeakMonth = 0;
    bool LayerHasSecondBridge = false;
    double SecondBridgeLambda = 0;
    double SecondBridgeWidth = 0;
    QString SecondBridgeName;
    double SecondBridgeThResT = 0;
    double SpecificHeatCapacity = 0; // J/kgK
    double SpareReal4 = 0;           // carried, never calculated with
    double SpareReal5 = 0;
    SteelFrameAndRailLayerTypes SteelFrameAndRailLayerType =
        SteelFrameAndRailLayerTypes::id_UndefinedSteelFrameAndRailLayerTypes;
    int SpareInt2 = 0; // carried, never calculated with
    int SpareInt3 = 0;
    int SpareInt4 = 0;
    int SpareInt5 = 0;
    bool IsSecondCompressedLayer = false; // second compressed layer of a rail system
    bool IsXPSLayer = false;              // insulation of an inverted roof
    ComplexMatrix MvaluesMatrix;          // heat-transfer matrix, dynamic properties
    // Names of layers excluded with this one; alternative thicknesses (mm,
    // as texts). Both sorted, duplicates ignored.
    StringList<> ListOfLayersNotToUseWithThisOne{true, StringListDuplicates::Ignore};
    StringList<> ListOfThicknesses{true, StringListDuplicates::Ignore};
    // Resistances shown for a slightly ventilated cavity.
    double SavedResWhenFullyVented = 0;
    double SavedResWhenUnVented = 0;
    bool DisplaySilghtlyVentedValues = false;
    // Kappa contribution and the thickness counted for it.
    double HeatCapacity = 0;
    double ThicknessBelow100mm = 0;

    // Condensation build-up of the last design-case pass.
    double WinterBuildupAbove = 0;
    double WinterBuildupBelow = 0;
    double SummerBuildupAbove = 0;
    double SummerBuildupBelow = 0;

private:
    // Read and written through the getters and setters above.
    double Resistance = 0;
    double BridgeThResT = 0;     // 0 = derive
    int MoistSensAndPatCode = 0; // negative marks insulation
    double VpResV = 0;
    double VpResT = 0;
    double mmThickness = 0;
    // Effective resistance in the lower limit of the combined method.
    double BridgedThermalResistance = 0;
    int BridgeType = id_NotBridged; // LayerBridgeTypes

    bool UsesDirectionalResistance() const;
};

// The region of the construction a layer sits in; empty for none (a free
// layer). Defined with the construction.
std::optional<UValueRegions> ConstructionRegion(const TConstruction* Construction);

// Whether the layer answers a heat-flow direction with its own inward or
// outward resistance (see the vocabulary's rule); Construction may be null.
bool UsesDirectionalResistance(const TConstruction* Construction, const TLayer& Layer);

// True when both layers have the same bridging: widths, height, bridge type,
// angle, second bridge and user-defined proportion.
bool SameBridging(const TLayer& Layer, const TLayer& PreviousLayer);

// The resistance of a small or divided unventilated airspace (BS EN ISO 6946
// Annex B). d thickness and b width in metres; direction 0 horizontal, 1
// upward, 2 downward. IsSmall tells whether b < 10 d.
double SmallAirspaceResistance(int HeatFlowDirection, bool& IsSmall, double d, double b, double E1,
                               double E2, double hro);

// Factor of an Australian insulation type name: 0.65, 0.39 or 0.52 for the
// second to fourth entry of the type table, 0 otherwise.
double InsulationTypeFactor(const QString& Name);

// The Australian insulation type names, in table order.
const QStringList& AustralianInsulationTypeNames();

// The mechanical-fastener corrections table has a row of that index (from
// 0), and its text is neither empty nor "~None".
bool IsFastenerCorrectionSelected(int Index);

// "%s (%s)" of the name and the thickness in mm (or the alternative
// thicknesses, "%0.1fmm" each, joined by ", "), when the layer shows a
// thickness and is not named "NONE"; otherwise the name alone.
QString LayerNameWithThickness(const TLayer& Layer);
