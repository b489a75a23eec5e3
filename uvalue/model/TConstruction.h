#pragma once

#include "core/text/StringList.h"
#include "uvalue/model/LayerList.h"
#include "uvalue/model/THeatPathObject.h"
#include "uvalue/model/TLayer.h"
#include "uvalue/model/TTaperedArea.h"
#include "uvalue/model/TUvalueElement.h"
#include "uvalue/model/UvalueTypes.h"

#include <QString>
#include <QStringList>
#include <array>
#include <memory>

// The region of new constructions and projects (the DefaultUvalueRegionID
// setting); an unknown number counts as the UK.
UValueRegions DefaultUvalueRegion();

// The inputs of a construction: everything the user enters or the project
// file stores, apart from the layers, alternatives, tapered areas and
// external elements, which the construction owns as lists. Results and the
// editor's working state are the construction's own members.
struct TConstructionInputs {
    ConstructionSteelFlangeWidths ConstructionSteelFlangeWidth =
        ConstructionSteelFlangeWidths::id_SteelFlangNotLessThan80mm;
    ConstructionSteelFrameTypes ConstructionSteelFrameType =
        ConstructionSteelFrameTypes::id_NotSteelFrame;
    double mmConstructionSteelStudSpacing = 400;
    double mmConstructionSteelStudDepth = 150;
    // Design condensation conditions from the coldest and warmest months.
    bool Use2003CondensationMethod = true;
    QString NewBuildingLocation;
    QString NewBuildingUse;
    ConditionArray ExtConditions{};
    ConditionArray IntConditions{};
    double ISOInternalTemperature = 20;
    int RiskLevel = 0;
    // Construction fasteners given as point transmittance χ.
    bool UsePointThermalTransmittance = false;
    // Client name and address lines; project texts. Element i - 1 is line i.
    std::array<QString, 6> ConstructionClient;
    std::array<QString, 6> ConstructionProjectStrs;
    QString ConstructionProjectDate;
    QString ConstructionProjectRef;
    QString ClientTel;
    QString ClientFax;
    QString ClientEmail;
    UValueRegions ConstructionProjectRegion = UValueRegions::id_UK_UvalueRegion;
    // Indices of report notes, -1 = none.
    int FileNote1 = -1;
    int FileNote2 = -1;
    // Construction fasteners: α, λf (or χ), nf per m², Af in mm².
    double Alpha = 0;
    double FastenerTC = 0;
    double Fastenerpm = 0;
    double mmsquFastenersxArea = 0;
    // Row of the mechanical-fastener corrections table, from 1; -1 none.
    int zMechanicalFastenerCorrectionCBIndex = -1;
    double FastenersRecess = 0; // mm
    // Resistance and thickness of the layer bridged by the construction's
    // fasteners, kept by the calculation.
    double ThermalResistanceOffInsulationLayer = 0;
    double ThicknessOffInsulationLayer = 0;
    // Created automatically from another tool's file; stored in the project.
    bool TovrelAutoCreatedFile = false;
    double RoofPitch = 30; // degrees
    ExposureTypes zExposure = ExposureTypes::id_NormalExp;
    UElementTypes ConstructionElement = UElementTypes::id_UWall;
    Emmissivitys InternalEmis = Emmissivitys::HighEmmissivity;
    Emmissivitys ExternalEmis = Emmissivitys::HighEmmissivity;
    // Winter and summer design conditions (°C, vapour pressure hPa, %).
    double InternalWntTemp = 0;
    double ExternalWntTemp = 0;
    double InternalWntPress = 0;
    double ExternalWntPress = 0;
    double InternalWntRH = 0;
    double ExternalWntRH = 0;
    double InternalSumTemp = 0;
    double ExternalSumTemp = 0;
    double InternalSumPress = 0;
    double ExternalSumPress = 0;
    double InternalSumRH = 0;
    double ExternalSumRH = 0;
    bool BS5250 = true; // condensation by BS 5250
    QString ConstructionName;
    QString ConstructionDescription;
    QString Specification;
    double notusedmmMinimumTaperedLayerThickness = 0; // carried
    // Ground floor.
    GroundFloorCalcMethods GroundFloorCalcMethod = GroundFloorCalcMethods::id_PerimeterArea;
    GroundFloorTypes GroundFloorType = GroundFloorTypes::id_SolidFloor;
    EdgeInsulationTypes EdgeInsulationType = EdgeInsulationTypes::id_NoEdgeInsulation;
    bool CalcDeck = false;
    bool TrenchBlock = false;
    bool PoverACalculated = false;
    double zDeckResistance = 0;
    double DeckThickness = 0;
    double FloorLength = 0;
    double FloorBreadth = 0;
    double FloorPerimeter = 0;
    double FloorArea = 0;
    double FloorPOverA = 0;
    // Edge insulation.
    double EIIntSurfaceRes = 0.14;
    double EIExtSurfaceRes = 0.04;
    double EIInsulationThickness = 0;
    double EIInsulationConductivity = 0;
    double EIInsulationWidthDepth = 0;
    double BlockConductivity = 0;
    double mmBlockWidth = 440;
    double BeamConductivity = 1.13;
    double mmBeamWidth = 60;
    double EarthConductivity = 1.5;
    double WallThickness = 0.3;
    double zSuspendedGroundFloorUndersideSurfaceResistance = 0.17;
    double zSuspendedGroundFloorSubfloorGroundSurfaceResistance = 0.17;
    double ResistanceOfInsulationOnGroundRg = 0;
    double mmScreedDepth = 50;
    double ScreedConductivity = 0.41;
    double mmBlockThickness = 100;
    QString BlockAndBeamDescription;
    QString EdgeBlockDiscription;
    QString InsulationName;
    // Suspended-floor inputs.
    double MeterFloorHeightAboveExtGround = 0.225;
    double UnderfloorWallUvalue = 1.7;
    double VentOpening = 0.0015;
    double AverageWindSpeed = 5;
    double WindShieldFactor = 0.05;
    QString BuildingUseStr;
    double BuildUpPeriod = 0; // days
    // Rail-and-bracket system (SCI P312), compressed insulation.
    bool isInsulationCompressed = false;
    bool isSCI_P312 = false;
    double P312_mm_RailWidth_w = 40;
    double P312_mm_RailSpacing_s = 1200;
    double P312_mm_RailDepth_d = 0;
    double P312_mm_Dr_DistanceBetweenRibs = 600;
    double P312_mm_Dp_WidthOfProfile = 90;
    double P312_mm_Dp_DepthOfProfile = 20;
    double InvertedRoof_fx = 0.04; // (W·day)/(m²·K·mm)
    double InvertedRoof_p = 3;     // mm/day
    bool isInvertedRoof = false;
    bool isRainscreenCladding = false;
    RailAndBracketTypes RainAndBrackectSystem1 = RailAndBracketTypes::id_BracketType;
    RailAndBracketTypes RainAndBrackectSystem2 = RailAndBracketTypes::id_UndefineRailAndBracketType;
    QString RainAndBrackectDescription1;
    QString RainAndBrackectDescription2;
    // Bracket χ (W/K) and number per m², or rail length L (m), area A (m²)
    // and ψ (W/mK).
    double RainscreenCladding_XorL_1 = 0.02;
    double RainscreenCladding_NorA_1 = 2.77;
    double RainscreenCladding_Psi_1 = 0;
    double RainscreenCladding_XorL_2 = 0.02;
    double RainscreenCladding_NorA_2 = 2.77;
    double RainscreenCladding_Psi_2 = 0;
    // Unheated space (m², air changes per hour, m³).
    double A_Internal = 0;
    double A_Externalz = 0;
    double VentilationRate = 0;
    double VolumeOfUnheatedSpace = 0;
    bool Use6946Post2007 = true; // unheated space by the 2007 method
    // Choices of the environment dialog.
    int EnvironmentalClimat = 0;
    int EnvironmentalOccupancy = 0;
    bool CalcIntBasedOnExt = true;
    bool UseInternalDesignData = false;
    QString InternalConditionsStr;
    QString UvalueReportNotes;
    // Australian sub-floor values.
    double AuzOutwardSubfloorAirfilmResistance = 0;
    double AuzInwardSubfloorAirfilmResistance = 0;
    double AuzOutwardGroundResistance = 0;
    double AuzIntwardGroundResistance = 0;
    AuzVentedGroundFloorTypes AuzVentedGroundFloor = AuzVentedGroundFloorTypes::id_UndefinedVented;
    AuzEmmGroundFloorCavityTypes AuzEmmGroundFloorCavity =
        AuzEmmGroundFloorCavityTypes::id_UndefinedAuzEmmGroundFloorCavity;
    LoftHatchInsulationTypes LoftHatchInsulation = LoftHatchInsulationTypes::id_NoLoftHatch;
    double WindpostLengthMeter = 0;
    double WindpostArea = 0;
    double WindpostPsiz = 0.18; // W/mK
    bool HasWindpost = false;
    RoofConstructionTypes RoofConstruction =
        RoofConstructionTypes::id_UndefinedRoofConstructionType;

    bool operator==(const TConstructionInputs&) const = default;
};

// One building-element construction of the U-value side of a project: an
// ordered list of layers between an external and an internal surface layer,
// alternatives for one variable layer, tapered areas, the settings of the
// corrections and of the ground-floor, condensation and unheated-space
// methods, the client and project texts of its report, and every result the
// calculation leaves on it. Its inputs live in the base TConstructionInputs.
//
// Layer order: position 0 is always a layer of type id_ExtAirSurface and the
// last position one of type id_IntAirSurface; positions 1 to count - 2 are the
// interior layers. Walls and roofs run from the outside; floor-ordered
// elements (floors, ground floors, basements) run inside first, so their
// position 0 is the inside surface and their last layer the outside surface or
// the ground, keeping the two surface types. SetSurfaceNames names them.
class TConstruction : public TConstructionInputs {
public:
    // A construction in the default region (gUvalue.DefaultUvalueRegionID)
    // with the default settings and climate, today's project date, and the
    // two surface layers with the region's default surface resistances.
    TConstruction(const QString& NewConstructionName, const QString& NewDescription);
    ~TConstruction();
    TConstruction(const TConstruction&) = delete;
    TConstruction& operator=(const TConstruction&) = delete;

    // Copies the inputs of another construction into this one: texts, region,
    // settings, layers and variable alternatives (as copies), tapered areas,
    // ground-floor, correction, unheated-space and environment inputs. The
    // eight design temperatures and humidities stay this construction's own
    // (its vapour pressures are recomputed from them); results are not copied.
    void Clone(const TConstruction& ConstructionToCloneFrom);
    // Back to an empty wall: only the two surface layers (0.06 outside, 0.12
    // inside), no alternatives or tapered areas, default settings and climate.
    void ClearConsAndSetDefault();
    // Empties the specification and the client and project texts and sets the
    // project date to today.
    void ClearProjectInfo();
    // The default design climate "BS5250 dry/moist occupancy" and its vapour
    // pressures.
    void SetClimate();
    // The four design vapour pressures from their temperatures and humidities.
    void SetDesignVapourPressures();

    // ---- Layer lists ----
    // Inserts a copy of NewLayer at Index of the layer list, or of the
    // variable alternatives when VarList is set, and renumbers the keys. The
    // copy is made from NewLayer's creation values plus its small-airspace,
    // Australian, product, bridge-proportion, steel-frame, fastener and source
    // values; its results and string lists start empty and its owner is this
    // construction. A copy of type id_VariableLayer becomes VarLayer.
    TLayer* AddLayer(int Index, bool VarList, const TLayer& NewLayer);
    // What ClearLayer did. Unscoped: the dialogs turn the numbers into their
    // messages.
    enum ClearLayerResults : int {
        id_NoLayerToClear = -1, // an empty list, or no layer at the index
        id_LayerCleared = 0,
        id_FirstSurfaceKept = 1, // the surfaces of the layer list stay
        id_LastSurfaceKept = 2,
        id_LoftSpaceKept = 3,
        // A bridged floor slab, its screed, a timber floor deck or an
        // Australian sub-floor air film.
        id_FloorLayerKept = 4,
    };
    // Removal of the layer at Index. The refusals come before anything is
    // copied or removed. Otherwise, with SaveToClipboard a copy goes to
    // LayerClipboard, with Cut the layer is removed.
    ClearLayerResults ClearLayer(int Index, bool VarList, bool Cut, bool SaveToClipboard);
    // Each removes the first layer of its type and returns its former
    // position, or -1.
    int ClearLoftSpace();
    int ClearAuzSubFloorAirFilm();
    int zClearTimberFloorDeck();
    // Removes the first bridged floor slab and the first slab screed; returns
    // the slab's former position or -1.
    int zClearBridgedFloorDeck();
    // Names the first loft space "Vented Loft Space" (Vented 1) or "Loft Space".
    void SetLoftSpaceName(int Vented);
    void SetSurfaceNames();
    // Surface resistances; a value below 0 leaves its target unchanged.
    void SetSurfRes(double IntRes, double ExtRes, double IntResInward, double ExtResInward);
    // The first (external) or last (internal) layer's directional resistance
    // where it uses one, else its Resistance. Not rounded.
    double zgetExternalSurfaceResistance(AustralianHeatflowInOutTypes Direction) const;
    double getInternalSurfaceResistance(AustralianHeatflowInOutTypes Direction) const;

    // ---- Queries over the interior layers ----
    TLayer* getTaperedLayer() const;
    TLayer* getWellVentedCavityLayer() const;
    TLayer* getSlightleyVentedCavityLayer() const;
    int getSlightleyVentedCavityLayerIndex() const;
    bool ConstructionIsTapered() const;
    int getVarLayerIndex() const;
    bool ContainsVarLayer() const;
    // Position of the first interior layer carrying the role mark (for
    // id_NewIsSecondCompressedLayer: the flag), or -1. Later layers carrying
    // the same mark lose it, so at most one layer carries each role.
    int getSteelFrameAndRailLayerTypesLayerIndex(SteelFrameAndRailLayerTypes Requested);
    // GetName of that layer, or "None.".
    QString getNameOfSteelFrameAndRailLayer(SteelFrameAndRailLayerTypes Requested);
    // Bridged interior layers not outside a 6946:2007 vented cavity; with
    // Unique a layer bridged like the one before it is not counted again.
    int getNumberOfBridgedLayersInConstruction(bool Unique) const;
    // Number of consecutive layers from LayerIndex on that are linked.
    int LayerAreLinked(int LayerIndex) const;
    bool isConstructionBridged(bool CheckVarLayers) const;
    // Σ rounded resistance × pitch factor of the unbridged layers, surfaces
    // included, plus the underside resistance of a suspended ground floor.
    double getUnBridgedThermalResistance(AustralianHeatflowInOutTypes Direction) const;
    // Σ interior thicknesses (mm), plus 10 per interior layer without one when
    // asked.
    double GetTotalThickness(bool AddThicknessForNoThicknessLayers) const;
    int GetConstructionHeatFlowPaths() const;
    // The name (first "|" field) of the chosen mechanical-fastener row, or
    // empty.
    QString getConstructionMechanicalFastenerCorrectionStr() const;
    // Ru of an unheated space (0 when none).
    double getUnheatedSpaceResistance() const;
    double getTotalRatePerSquare() const { return 0; }

    // ---- Results ----
    double getOldUvalue() const { return OldUvalue; }
    void SetOldUvalue(double Value) { OldUvalue = Value; }
    double getCombinedMethodUvalue() const { return CombinedMethodUvalue; }
    void SetCombinedMethodUvalue(double Value) { CombinedMethodUvalue = Value; }
    double getUnmodifiedCombinedMethodUvalue() const { return UnmodifiedCombinedMethodUvalue; }
    void SetUnmodifiedCombinedMethodUvalue(double Value) { UnmodifiedCombinedMethodUvalue = Value; }
    double getCombinedMethodUvalueInward() const { return CombinedMethodUvalueInward; }
    void SetCombinedMethodUvalueInward(double Value) { CombinedMethodUvalueInward = Value; }
    double getCombinedMethodUvalueOutward() const { return CombinedMethodUvalueOutward; }
    void SetCombinedMethodUvalueOutward(double Value) { CombinedMethodUvalueOutward = Value; }
    void ChangeName(const QString& NewName) { ConstructionName = NewName; }
    void ChangeDescription(const QString& NewDescription) {
        ConstructionDescription = NewDescription;
    }

    // Interior layers are the positions 1 to count - 2.
    int LayerCount() const { return ConstructionLayers.count(); }
    TLayer* Layer(int Position) const { return ConstructionLayers.object(Position); }

private:
    // ---- Results of the combined method (W/m²K), through the getters ----
    double OldUvalue = 0;                      // discounting bridging
    double CombinedMethodUvalue = 0;           // with all corrections
    double UnmodifiedCombinedMethodUvalue = 0; // before the ΔU corrections
    double CombinedMethodUvalueOutward = 0;
    double CombinedMethodUvalueInward = 0;

public:
    // Weighting p between the limits (0.5 for the plain combined method).
    double LightSteelFrame_p = 0;
    // Total resistance 1/U of a ground element after its combined method.
    double CalculatedFloorDeckResistance = 0;
    // Report lines of the last fastener correction ΔUf: the values, and the
    // values with the formula.
    QStringList FastenerReportLines;
    QStringList FastenerReportLinesDetailed;
    int TovrelHwnd = 0; // carried, not used
    int TovrelNameNumToReturn = 0;
    // Elements of the bridged-path set-up (sorted, duplicates refused, owned).
    StringList<TUvalueElement> zElements{true, StringListDuplicates::Error};
    // The layers, keyed by position (see LayerList.h).
    TLayerList ConstructionLayers = MakeLayerList();
    // Thermal-bridge side (not used by the engine).
    StringList<> JunctionsCollection{false, StringListDuplicates::Accept};
    double PLRunningSum = 0;
    double EnvelopeArea = 0;
    double Yvalue = 0;
    // The layer of type id_VariableLayer in the layer list, or null.
    TLayer* VarLayer = nullptr;
    // Alternatives for the variable layer, keyed by position like the layers.
    TLayerList VarLayerCollection = MakeLayerList();
    // Tapered areas under their descriptions (sorted, duplicates accepted).
    StringList<TTaperedArea> TaperedAreas{true, StringListDuplicates::Accept};
    // Ground-floor results.
    double GroundFloor_BDashz = 0;
    double GroundFloor_dg = 0;
    double GroundFloor_Ug = 0;
    double GroundFloor_Ux = 0;
    double GroundFloor_dt = 0;
    double GroundFloor_ddash = 0;
    double GroundFloor_GroundFloorUvalue = 0;
    double GroundFloor_EdgeReductionFactor = 0;
    // Bridged-layer tables: number of path combinations (2^n), the
    // resistance and fraction of each, and per bridged layer the main and
    // bridge resistance and fraction.
    int ConstructionActualPerms = 0;
    TBridgeReals ConstructionPathRes{};
    TBridgeReals ConstructionPathFrac{};
    TMaterialArray ConstructionMatRes{};
    TMaterialArray ConstructionMatFrac{};
    // Condensation results.
    int ColdestMonth = 0;
    int WarmestMonth = 0;
    double AnualTotal = 0; // largest build-up left at the end of the year
    int AnualTotalInterface = 0;
    int OverallPeakMonth = 0;
    double OverallPeakBuildup = 0;
    double OverallPeakCumlative = 0;
    int OverallPeakLayer = 0;
    int OverallPeakCumlativeLayer = 0;
    bool CondensationOccuring = false;
    // Layer selected in the editor.
    int CurrentLayerNo = 0;
    int CurrentVarLayerNo = 0;
    // R″ and R′ of the combined method.
    double LowerLimit = 0;
    double UpperLimit = 0;
    double calculated_P312_m_Tp_InsulationThicknessWhenCompressed = 0; // carried
    double calculated_P312_m_Tr_InsulationThicknessUsedInCalculation = 0;
    double calculated_P312_p = 0;
    // Paths of the upper limit, in creation order (owned). Every path counts,
    // also paths whose descriptions happen to be equal.
    StringList<THeatPathObject> HeatPathList{false, StringListDuplicates::Accept};
    // Dynamic results.
    double DecrementFactor = 0;
    double DecrementDelay = 0;
    double Admitance = 0;
    double Kappam = 0;
    // Tapered-layer results.
    double TaperTotalA = 0;
    double TaperTotalUA = 0;
    double TaperAverageUvalue = 0;
    double mmTapperedLayerAverageThickness = 0;
    // Unheated-space external elements: "area|U-value" each.
    StringList<> ExternalElements{false, StringListDuplicates::Accept};
    int KappaMLimitingCondition = 0;

private:
    // A construction holding only the member defaults: no layers, climate,
    // date or region.
    struct BlankTag {};
    explicit TConstruction(BlankTag) {}
    // The defaults that ClearConsAndSetDefault restores as well as Create.
    void ApplyResettableDefaults();
    int ClearFirstLayerOfType(LayerTypes Type);
    int LastInteriorIndexOfType(LayerTypes Type) const;
    TLayer* LastInteriorLayerOfType(LayerTypes Type) const;
};

// The one program-wide layer that cut and copy in the layer editor fill and
// that paste inserts copies of; null when empty. It belongs to no
// construction.
extern std::unique_ptr<TLayer> LayerClipboard;

// Position of the first interior layer carrying the role mark (for
// id_NewIsSecondCompressedLayer: the flag), or -1. Unlike
// getSteelFrameAndRailLayerTypesLayerIndex it changes no layer.
int FirstLayerWithRole(const TConstruction& Construction, SteelFrameAndRailLayerTypes Role);

// PitchFactor of the vocabulary for a layer of this construction.
double PitchFactor(const TLayer& Layer, const TConstruction& Construction, double PitchDegrees);

// The pitch factors of a walk over a construction's layers: the layers of a
// pitched element are scaled by the roof pitch until the first loft space of
// the walk, from the loft space on by the factor of pitch 0; the layers of
// other elements by the factor of pitch 0. Call FactorFor once for every
// layer, in walk order.
class PitchTracker {
public:
    explicit PitchTracker(const TConstruction& Construction);
    double FactorFor(const TLayer& Layer);

private:
    const TConstruction& m_construction;
    double m_pitch;
};

// A copy of a layer as AddLayer makes it: made from the source's creation
// values, with its carried inputs; results and string lists start empty.
// Owned by Owner (may be null).
std::unique_ptr<TLayer> CopyLayer(const TLayer& Source, TConstruction* Owner);
