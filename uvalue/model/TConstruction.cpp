/*
 * Holds the lifecycle, the layer list editing and the layer queries of a building construction,
 * whose first and last layers are its two surfaces. Every insertion goes through AddLayer, which
 * stores a copy of its own, so layers are not shared between constructions, their alternatives and
 * the clipboard. VarLayer is a plain pointer into the layer list, so each removal or clearing
 * there has to reset it before the layer is freed. Queries on interior layers work on positions 1
 * to count - 2, while resistance sums also take in the surfaces. Stored vapour pressures depend on
 * the stored climate and are recomputed after it is set or cloned.
 */
#include "uvalue/model/TConstruction.h"

#include "core/Common.h"
#include "core/ProgramState.h"
#include "core/seams/Clock.h"
#include "uvalue/TUvalueSingle.h"
#include "uvalue/UvalueGlobals.h"
#include "uvalue/engine/VapourPressure.h"
#include "uvalue/model/ConstructionGuard.h"
#include "uvalue/texts/ProjectDateText.h"
#include "uvalue/texts/UvalueVocabulary.h"

#include <algorithm>
#include <array>

std::unique_ptr<TLayer> LayerClipboard;

namespace {

// Hands ProgramState a callback that empties the clipboard, because the clipboard is program-wide
// and no construction frees it.
const ProgramState::ResetRegistrar clipboardReset([] { LayerClipboard.reset(); });

using Dir = AustralianHeatflowInOutTypes;
using LT = LayerTypes;

// Default surface resistances (m²K/W) by SurfaceResistanceRegionIndex.
struct SurfaceResistances {
    double External;
    double ExternalInward;
    double Internal;
    double InternalInward;
};
// The row order has to match SurfaceResistanceRegionIndex, which counts from 1: index 2 reads the
// second row. A new index value needs a new row here, as the lookup has no range check.
constexpr std::array<SurfaceResistances, 3> kDefaultSurfaceResistances = {{
    {0.04, 0, 0.13, 0.12},    // UK, Ireland, Asia, Europe
    {0.03, 0.04, 0.12, 0.12}, // Australia, Middle East
    {0.03, 0.03, 0.09, 0.09}, // New Zealand
}};

} // namespace

std::optional<UValueRegions> ConstructionRegion(const TConstruction* Construction) {
    // A null construction gives an empty optional rather than a default region, so the caller can
    // tell "no construction" from a real region.
    if (!Construction)
        return std::nullopt;
    return Construction->ConstructionProjectRegion;
}

UValueRegions DefaultUvalueRegion() {
    const int id = gUvalue.DefaultUvalueRegionID;
    // Numbers from 0 up to id_Europe_UvalueRegion pass and are cast unchecked. An enumerator with
    // a higher number would fall back to the UK until this upper bound is moved.
    if (id < 0 || id > static_cast<int>(UValueRegions::id_Europe_UvalueRegion))
        return UValueRegions::id_UK_UvalueRegion;
    return static_cast<UValueRegions>(id);
}

namespace {

double DefaultScreedConductivity() {
    // A zero or negative setting counts as not set and gives 0.41, the same value as the member
    // default of ScreedConductivity.
    return gUvalue.DefaultScreedConductivity > 0 ? gUvalue.DefaultScreedConductivity : 0.41;
}

std::unique_ptr<TLayer> SurfaceLayer(const QString& name, LayerTypes type, double resistance,
                                     double inwardResistance) {
    auto layer = std::make_unique<TLayer>(TLayerCreationArgs{
        .NewName = name,
        .NewResistance = resistance,
        .NewBridgeThicknessFlag = BridgeThicknessFlags::id_BridgeThicknessFollowsMaterial,
        .NewLayerType = type,
        .NewMoistSens = 3,
    });
    // The creation arguments carry only one resistance, so the directional pair is set afterwards.
    // The outward value repeats the plain one, and only the inward value can differ.
    layer->TLayer_OutwardThermalResistance = resistance;
    layer->TLayer_InwardThermalResistance = inwardResistance;
    return layer;
}

// Layer types that ClearLayer refuses to remove. They go through the clearing methods made for
// each type, or when the whole construction is cleared.
bool IsSpecialFloorLayer(LayerTypes type) {
    return type == LT::id_BridgedFloorSlab || type == LT::id_BridgedFloorSlabScreed ||
           type == LT::id_TimberFloorDeck || type == LT::id_AuzSubfloorAirFilm;
}

// The inputs a construction keeps of its own when it is made a copy of
// another: its design climate (temperatures, humidities, their vapour
// pressures and the build-up period), and the condensation switch, the
// specification, the mark of a construction made from another tool's file,
// the internal-conditions choices and the carried tapered-layer thickness.
void KeepOwnInputsOnClone(TConstructionInputs& Copy, const TConstructionInputs& Own) {
    Copy.InternalWntTemp = Own.InternalWntTemp;
    Copy.ExternalWntTemp = Own.ExternalWntTemp;
    // The four pressures restored here are provisional: Clone ends by recomputing them from the
    // temperatures and humidities that were kept.
    Copy.InternalWntPress = Own.InternalWntPress;
    Copy.ExternalWntPress = Own.ExternalWntPress;
    Copy.InternalWntRH = Own.InternalWntRH;
    Copy.ExternalWntRH = Own.ExternalWntRH;
    Copy.InternalSumTemp = Own.InternalSumTemp;
    Copy.ExternalSumTemp = Own.ExternalSumTemp;
    Copy.InternalSumPress = Own.InternalSumPress;
    Copy.ExternalSumPress = Own.ExternalSumPress;
    Copy.InternalSumRH = Own.InternalSumRH;
    Copy.ExternalSumRH = Own.ExternalSumRH;
    Copy.BuildUpPeriod = Own.BuildUpPeriod;
    Copy.BS5250 = Own.BS5250;
    Copy.Specification = Own.Specification;
    Copy.TovrelAutoCreatedFile = Own.TovrelAutoCreatedFile;
    Copy.CalcIntBasedOnExt = Own.CalcIntBasedOnExt;
    Copy.UseInternalDesignData = Own.UseInternalDesignData;
    Copy.InternalConditionsStr = Own.InternalConditionsStr;
    Copy.notusedmmMinimumTaperedLayerThickness = Own.notusedmmMinimumTaperedLayerThickness;
}

} // namespace

std::unique_ptr<TLayer> CopyLayer(const TLayer& Source, TConstruction* Owner) {
    // Made from the creation values, so the creation rules apply to the copy
    // as they did to the source; the carried inputs come over as they stand.
    auto copy = std::make_unique<TLayer>(Source.CreationArgs(), Source);
    copy->OwnerConstruction = Owner;
    return copy;
}

double PitchFactor(const TLayer& Layer, const TConstruction& Construction, double PitchDegrees) {
    return PitchFactor(Layer.GetLayerType(), Construction.ConstructionProjectRegion, PitchDegrees);
}

// Keeps a reference, so the construction must outlive the tracker. The pitch is read once here,
// and a later change of RoofPitch or of the element does not reach a walk already begun.
PitchTracker::PitchTracker(const TConstruction& Construction)
    : m_construction(Construction),
      m_pitch(IsPitchedElement(Construction.ConstructionElement) ? Construction.RoofPitch : 0) {}

double PitchTracker::FactorFor(const TLayer& Layer) {
    // The pitch drops before the factor is taken, so the loft space itself already counts as flat.
    // It is not raised again, so each walk needs a new tracker. With a pitch of 30 and the loft
    // space at position 3, layers 0 to 2 use 30 and layers from 3 on use 0.
    if (Layer.GetLayerType() == LT::id_LoftSpace)
        m_pitch = 0;
    return PitchFactor(Layer, m_construction, m_pitch);
}

// ---- Lifecycle ----

TConstruction::TConstruction(const QString& NewConstructionName, const QString& NewDescription) {
    ConstructionName = NewConstructionName;
    ConstructionDescription = NewDescription;
    // The region must be known before the surface layers are built further down, since it selects
    // their resistances.
    ConstructionProjectRegion = DefaultUvalueRegion();
    ScreedConductivity = DefaultScreedConductivity();
    SetClimate();
    ClearProjectInfo();

    // Subtracting 1 turns the index counted from 1 into an array position. For index 2 the outside
    // surface gets 0.03 outward and 0.04 inward, and the inside surface 0.12 both ways.
    const SurfaceResistances& r = kDefaultSurfaceResistances[static_cast<std::size_t>(
        SurfaceResistanceRegionIndex(ConstructionProjectRegion) - 1)];
    // Position 0 has to be filled before position 1. The temporary layer is copied by AddLayer and
    // then dropped. The names are those of a wall, which is the default element.
    AddLayer(0, false,
             *SurfaceLayer(QStringLiteral("Outside surface resistance"), LT::id_ExtAirSurface,
                           r.External, r.ExternalInward));
    AddLayer(1, false,
             *SurfaceLayer(QStringLiteral("Inside surface resistance"), LT::id_IntAirSurface,
                           r.Internal, r.InternalInward));
}

TConstruction::~TConstruction() {
    // The owning lists free the layers, alternatives, tapered areas, elements
    // and paths; VarLayer points into ConstructionLayers. The windows that show this
    // construction through a guard show nothing from now on.
    VarLayer = nullptr;
    ConstructionGuard::ConstructionFreed(this);
}

void TConstruction::SetDesignVapourPressures() {
    // Humidity is a percentage, so 65 scales the saturation pressure by 0.65. The results are
    // stored and not derived on reading, so this method must run again after any change to the
    // eight temperatures and humidities.
    ExternalWntPress = SaturationVapourPressure(ExternalWntTemp) * ExternalWntRH / 100;
    InternalWntPress = SaturationVapourPressure(InternalWntTemp) * InternalWntRH / 100;
    ExternalSumPress = SaturationVapourPressure(ExternalSumTemp) * ExternalSumRH / 100;
    InternalSumPress = SaturationVapourPressure(InternalSumTemp) * InternalSumRH / 100;
}

void TConstruction::SetClimate() {
    BuildingUseStr = QStringLiteral("BS5250 dry/moist occupancy");
    InternalWntTemp = 15;
    InternalWntRH = 65;
    ExternalWntTemp = 5;
    ExternalWntRH = 95;
    InternalSumTemp = 15;
    InternalSumRH = 65;
    ExternalSumTemp = 18;
    ExternalSumRH = 65;
    BuildUpPeriod = 60;
    // Comes last because the pressures are computed from the values assigned above.
    SetDesignVapourPressures();
}

void TConstruction::ClearProjectInfo() {
    Specification.clear();
    for (QString& text : ConstructionClient)
        text.clear();
    for (QString& text : ConstructionProjectStrs)
        text.clear();
    ConstructionProjectDate = ProjectDateText(Today());
    ConstructionProjectRef.clear();
}

void TConstruction::ApplyResettableDefaults() {
    // The blank object holds nothing but the member initialisers of the header, so a default
    // changed there takes effect here too. Inputs not assigned below keep their current values; a
    // new input that should be reset needs its own line.
    const TConstruction blank{BlankTag{}};
    Use6946Post2007 = blank.Use6946Post2007;
    HasWindpost = blank.HasWindpost;
    isSCI_P312 = blank.isSCI_P312;
    isInsulationCompressed = blank.isInsulationCompressed;
    isInvertedRoof = blank.isInvertedRoof;
    isRainscreenCladding = blank.isRainscreenCladding;
    CalcDeck = blank.CalcDeck;
    TrenchBlock = blank.TrenchBlock;
    FileNote1 = blank.FileNote1;
    FileNote2 = blank.FileNote2;
    RoofPitch = blank.RoofPitch;
    zExposure = blank.zExposure;
    ConstructionElement = blank.ConstructionElement;
    InternalEmis = blank.InternalEmis;
    ExternalEmis = blank.ExternalEmis;
    BS5250 = blank.BS5250;
    Use2003CondensationMethod = blank.Use2003CondensationMethod;
    GroundFloorCalcMethod = blank.GroundFloorCalcMethod;
    GroundFloorType = blank.GroundFloorType;
    EdgeInsulationType = blank.EdgeInsulationType;
    EIIntSurfaceRes = blank.EIIntSurfaceRes;
    EIExtSurfaceRes = blank.EIExtSurfaceRes;
    mmBlockWidth = blank.mmBlockWidth;
    BeamConductivity = blank.BeamConductivity;
    mmBeamWidth = blank.mmBeamWidth;
    WallThickness = blank.WallThickness;
    mmScreedDepth = blank.mmScreedDepth;
    mmBlockThickness = blank.mmBlockThickness;
    // Taken from the program setting as in the public constructor, not from the blank object,
    // whose value is the fixed member default.
    ScreedConductivity = DefaultScreedConductivity();
    EarthConductivity = blank.EarthConductivity;
    MeterFloorHeightAboveExtGround = blank.MeterFloorHeightAboveExtGround;
    UnderfloorWallUvalue = blank.UnderfloorWallUvalue;
    VentOpening = blank.VentOpening;
    AverageWindSpeed = blank.AverageWindSpeed;
    WindShieldFactor = blank.WindShieldFactor;
    // A new construction has no deck; a cleared one gets the usual deck.
    zDeckResistance = 0.2;
    DeckThickness = 18;
    ConstructionSteelFlangeWidth = blank.ConstructionSteelFlangeWidth;
    mmConstructionSteelStudSpacing = blank.mmConstructionSteelStudSpacing;
    mmConstructionSteelStudDepth = blank.mmConstructionSteelStudDepth;
    ConstructionSteelFrameType = blank.ConstructionSteelFrameType;
    ISOInternalTemperature = blank.ISOInternalTemperature;
    P312_mm_RailWidth_w = blank.P312_mm_RailWidth_w;
    P312_mm_RailSpacing_s = blank.P312_mm_RailSpacing_s;
    P312_mm_RailDepth_d = blank.P312_mm_RailDepth_d;
    P312_mm_Dr_DistanceBetweenRibs = blank.P312_mm_Dr_DistanceBetweenRibs;
    P312_mm_Dp_WidthOfProfile = blank.P312_mm_Dp_WidthOfProfile;
    P312_mm_Dp_DepthOfProfile = blank.P312_mm_Dp_DepthOfProfile;
    InvertedRoof_fx = blank.InvertedRoof_fx;
    InvertedRoof_p = blank.InvertedRoof_p;
    RainscreenCladding_XorL_1 = blank.RainscreenCladding_XorL_1;
    RainscreenCladding_NorA_1 = blank.RainscreenCladding_NorA_1;
    RainscreenCladding_Psi_1 = blank.RainscreenCladding_Psi_1;
    RainscreenCladding_XorL_2 = blank.RainscreenCladding_XorL_2;
    RainscreenCladding_NorA_2 = blank.RainscreenCladding_NorA_2;
    RainscreenCladding_Psi_2 = blank.RainscreenCladding_Psi_2;
    RainAndBrackectSystem1 = blank.RainAndBrackectSystem1;
    RainAndBrackectSystem2 = blank.RainAndBrackectSystem2;
    ExtConditions = blank.ExtConditions;
    IntConditions = blank.IntConditions;
}

void TConstruction::Clone(const TConstruction& Source) {
    // Cloning onto itself would clear the very lists that are then read as the source.
    if (&Source == this)
        return;
    // Saves only the input part of this construction. All inputs are then overwritten by the
    // source's, and the chosen few are put back from this snapshot, so a newly added input is
    // cloned unless KeepOwnInputsOnClone lists it.
    const TConstructionInputs own = *this;
    TConstructionInputs::operator=(Source);
    KeepOwnInputsOnClone(*this, own);

    // Reset before the list frees the layer it points to. AddLayer sets it again, to this
    // construction's own copy, when the source's variable layer comes through the loop.
    VarLayer = nullptr;
    ConstructionLayers.clear();
    for (int i = 0; i < Source.ConstructionLayers.count(); ++i)
        AddLayer(i, false, *Source.ConstructionLayers.object(i));
    // The copy gets the source's alternatives and tapered areas only, never
    // the ones it held before.
    VarLayerCollection.clear();
    for (int i = 0; i < Source.VarLayerCollection.count(); ++i)
        AddLayer(i, true, *Source.VarLayerCollection.object(i));
    TaperedAreas.clear();
    for (int i = 0; i < Source.TaperedAreas.count(); ++i) {
        const TTaperedArea& from = *Source.TaperedAreas.object(i);
        // The cast narrows the area to its inputs, so the new area is built from those alone and
        // no results of the source area come along.
        TaperedAreas.add(from.TaperDescription, std::make_unique<TTaperedArea>(
                                                    static_cast<const TTaperedAreaInputs&>(from)));
    }
    ExternalElements.clear();
    for (const QString& entry : Source.ExternalElements.keys())
        ExternalElements.add(entry);

    // Uses this construction's own climate, which was restored above, so the source's pressures
    // never remain.
    SetDesignVapourPressures();
}

// Resets the layers and most settings but leaves the name, the region, the specification and the
// client and project texts as they are; ClearProjectInfo handles the texts.
void TConstruction::ClearConsAndSetDefault() {
    ClearLoftSpace();
    ClearAuzSubFloorAirFilm();
    zClearBridgedFloorDeck();
    zClearTimberFloorDeck();
    TaperedAreas.clear();
    // The loop below removes layers directly, without the VarLayer check that ClearLayer and
    // ClearFirstLayerOfType make, so the pointer has to be cleared first.
    VarLayer = nullptr;
    // Removing at position 1 shifts the rest down and spares both ends. With five layers it runs
    // three times and leaves the former layers 0 and 4.
    while (ConstructionLayers.count() > 2)
        RemoveLayerAtPosition(ConstructionLayers, 1);
    VarLayerCollection.clear();
    A_Internal = 0;
    A_Externalz = 0;
    FileNote1 = -1;
    FileNote2 = -1;
    Alpha = 0;
    FastenerTC = 0;
    Fastenerpm = 0;
    mmsquFastenersxArea = 0;
    FastenersRecess = 0;
    // Inside comes first in the argument list: 0.12 inside, 0.06 outside, and 0 for both inward
    // values. It finds the surfaces by position, and these fixed values replace the regional ones
    // given at creation.
    SetSurfRes(0.12, 0.06, 0, 0);
    CurrentLayerNo = 1;
    CurrentVarLayerNo = 0;
    SetClimate();
    ConstructionDescription.clear();
    ApplyResettableDefaults(); // pitch, exposure, element wall, high emissivities, ...
    ExternalElements.clear();
    // Named after the element is back to a wall, so the surfaces are named as
    // a wall's are.
    SetSurfaceNames();
}

// ---- Layer lists ----

TLayer* TConstruction::AddLayer(int Index, bool VarList, const TLayer& NewLayer) {
    // The copy is made before the list changes, so NewLayer may itself be a layer of the same
    // list. The caller keeps its layer, and the returned pointer is owned by the list.
    std::unique_ptr<TLayer> copy = CopyLayer(NewLayer, this);
    const bool isVariable = copy->GetLayerType() == LT::id_VariableLayer;
    TLayer* inserted = InsertLayerAtPosition(VarList ? VarLayerCollection : ConstructionLayers,
                                             std::max(Index, 0), std::move(copy));
    // Only the layer list sets VarLayer; a layer of that type among the alternatives does not.
    // When several are added, the last one added wins.
    if (isVariable && !VarList)
        VarLayer = inserted;
    return inserted;
}

// With neither Cut nor SaveToClipboard nothing changes, and the result just tells whether the
// layer could be cleared.
TConstruction::ClearLayerResults TConstruction::ClearLayer(int Index, bool VarList, bool Cut,
                                                           bool SaveToClipboard) {
    TLayerList& list = VarList ? VarLayerCollection : ConstructionLayers;
    if (list.isEmpty() || Index < 0 || Index >= list.count())
        return id_NoLayerToClear;
    // Only the layer list has surfaces to protect. The alternatives have none, so their first and
    // last entries can be removed.
    if (!VarList) {
        if (Index == 0)
            return id_FirstSurfaceKept;
        if (Index == list.count() - 1)
            return id_LastSurfaceKept;
    }
    TLayer* layer = list.object(Index);
    if (layer->GetLayerType() == LT::id_LoftSpace)
        return id_LoftSpaceKept;
    if (IsSpecialFloorLayer(layer->GetLayerType()))
        return id_FloorLayerKept;
    // The copy must be taken before the cut below, which frees the layer.
    if (SaveToClipboard)
        // The clipboard outlives constructions, so its layer belongs to none.
        LayerClipboard = CopyLayer(*layer, nullptr);
    if (Cut) {
        if (layer == VarLayer)
            VarLayer = nullptr;
        RemoveLayerAtPosition(list, Index);
    }
    return id_LayerCleared;
}

// Searches all positions and removes directly, so it can take out the types that ClearLayer
// refuses. The returned index is the position before the removal; later layers have moved down by
// one.
int TConstruction::ClearFirstLayerOfType(LayerTypes Type) {
    for (int i = 0; i < ConstructionLayers.count(); ++i) {
        if (ConstructionLayers.object(i)->GetLayerType() == Type) {
            if (ConstructionLayers.object(i) == VarLayer)
                VarLayer = nullptr;
            RemoveLayerAtPosition(ConstructionLayers, i);
            return i;
        }
    }
    return -1;
}

int TConstruction::ClearLoftSpace() {
    return ClearFirstLayerOfType(LT::id_LoftSpace);
}

int TConstruction::ClearAuzSubFloorAirFilm() {
    return ClearFirstLayerOfType(LT::id_AuzSubfloorAirFilm);
}

int TConstruction::zClearTimberFloorDeck() {
    return ClearFirstLayerOfType(LT::id_TimberFloorDeck);
}

int TConstruction::zClearBridgedFloorDeck() {
    // The slab is removed first, so the returned position still counts a screed that lay before
    // it.
    const int slab = ClearFirstLayerOfType(LT::id_BridgedFloorSlab);
    ClearFirstLayerOfType(LT::id_BridgedFloorSlabScreed);
    return slab;
}

void TConstruction::SetLoftSpaceName(int Vented) {
    for (int i = 0; i < ConstructionLayers.count(); ++i) {
        TLayer* layer = ConstructionLayers.object(i);
        if (layer->GetLayerType() == LT::id_LoftSpace) {
            layer->ChangeName(Vented == 1 ? QStringLiteral("Vented Loft Space")
                                          : QStringLiteral("Loft Space"));
            return;
        }
    }
}

void TConstruction::SetSurfaceNames() {
    if (ConstructionLayers.isEmpty())
        return;
    TLayer* first = ConstructionLayers.object(0);
    TLayer* last = ConstructionLayers.object(ConstructionLayers.count() - 1);
    // Only the names follow the element; the layer types at both ends stay. Call this again after
    // ConstructionElement changes, or the names keep the old orientation.
    if (ConstructionElement == UElementTypes::id_UFloor) {
        first->ChangeName(QStringLiteral("Inside surface resistance"));
        last->ChangeName(QStringLiteral("Outside surface resistance"));
    } else if (IsGroundElement(ConstructionElement)) {
        first->ChangeName(QStringLiteral("Inside surface"));
        last->ChangeName(QStringLiteral("Ground"));
    } else {
        first->ChangeName(QStringLiteral("Outside surface resistance"));
        last->ChangeName(QStringLiteral("Inside surface resistance"));
    }
}

void TConstruction::SetSurfRes(double IntRes, double ExtRes, double IntResInward,
                               double ExtResInward) {
    if (ConstructionLayers.isEmpty())
        return;
    TLayer* external = ConstructionLayers.object(0);
    TLayer* internal = ConstructionLayers.object(ConstructionLayers.count() - 1);
    // Zero is a real value here and only negatives are skipped: SetSurfRes(0.12, -1, -1, -1)
    // changes the last layer alone. The plain and outward resistances are set together so that
    // they agree, while the inward one has its own argument.
    if (IntRes >= 0) {
        internal->SetThermalResistance(IntRes, Dir::id_ReturnUK);
        internal->TLayer_OutwardThermalResistance = IntRes;
    }
    if (ExtRes >= 0) {
        external->SetThermalResistance(ExtRes, Dir::id_ReturnUK);
        external->TLayer_OutwardThermalResistance = ExtRes;
    }
    if (IntResInward >= 0)
        internal->TLayer_InwardThermalResistance = IntResInward;
    if (ExtResInward >= 0)
        external->TLayer_InwardThermalResistance = ExtResInward;
}

namespace {

double SurfaceResistance(const TConstruction& construction, const TLayer& layer,
                         AustralianHeatflowInOutTypes direction) {
    // The directional values count only when the layer uses them and the direction is outward or
    // inward. Any other direction, such as id_ReturnUK, gets the plain resistance.
    if (UsesDirectionalResistance(&construction, layer)) {
        if (direction == Dir::id_Outwardz)
            return layer.TLayer_OutwardThermalResistance;
        if (direction == Dir::id_Inwardz)
            return layer.TLayer_InwardThermalResistance;
    }
    return layer.getResistance();
}

} // namespace

double TConstruction::zgetExternalSurfaceResistance(AustralianHeatflowInOutTypes Direction) const {
    if (ConstructionLayers.isEmpty())
        return 0;
    return SurfaceResistance(*this, *ConstructionLayers.object(0), Direction);
}

double TConstruction::getInternalSurfaceResistance(AustralianHeatflowInOutTypes Direction) const {
    if (ConstructionLayers.isEmpty())
        return 0;
    return SurfaceResistance(*this, *ConstructionLayers.object(ConstructionLayers.count() - 1),
                             Direction);
}

// ---- Queries ----

int TConstruction::LastInteriorIndexOfType(LayerTypes Type) const {
    // Runs backwards, so the last match wins, and skips both surfaces. With five layers it tests
    // 3, 2 and 1; with two or fewer the loop does not run and the result is -1.
    for (int i = ConstructionLayers.count() - 2; i >= 1; --i)
        if (ConstructionLayers.object(i)->GetLayerType() == Type)
            return i;
    return -1;
}

TLayer* TConstruction::LastInteriorLayerOfType(LayerTypes Type) const {
    const int index = LastInteriorIndexOfType(Type);
    return index < 0 ? nullptr : ConstructionLayers.object(index);
}

TLayer* TConstruction::getTaperedLayer() const {
    return LastInteriorLayerOfType(LT::id_TapperedLayer);
}

TLayer* TConstruction::getWellVentedCavityLayer() const {
    return LastInteriorLayerOfType(LT::id_VentedClearCavity6946_2007);
}

TLayer* TConstruction::getSlightleyVentedCavityLayer() const {
    return LastInteriorLayerOfType(LT::id_SlightlyVentedCavity6946_2007);
}

int TConstruction::getSlightleyVentedCavityLayerIndex() const {
    return LastInteriorIndexOfType(LT::id_SlightlyVentedCavity6946_2007);
}

bool TConstruction::ConstructionIsTapered() const {
    return getTaperedLayer() != nullptr;
}

int TConstruction::getVarLayerIndex() const {
    // Looks the layer up by type and does not consult VarLayer. With several variable layers this
    // gives the one at the highest position, whereas VarLayer holds the one added last.
    return LastInteriorIndexOfType(LT::id_VariableLayer);
}

bool TConstruction::ContainsVarLayer() const {
    return getVarLayerIndex() >= 0;
}

namespace {

bool HasRole(const TLayer& Layer, SteelFrameAndRailLayerTypes Role) {
    // The second compressed layer is marked by a separate flag, so one layer can carry it along
    // with another role.
    return Role == SteelFrameAndRailLayerTypes::id_NewIsSecondCompressedLayer
               ? Layer.IsSecondCompressedLayer
               : Layer.SteelFrameAndRailLayerType == Role;
}

} // namespace

int FirstLayerWithRole(const TConstruction& Construction, SteelFrameAndRailLayerTypes Role) {
    for (int i = 1; i <= Construction.LayerCount() - 2; ++i)
        if (HasRole(*Construction.Layer(i), Role))
            return i;
    return -1;
}

int TConstruction::getSteelFrameAndRailLayerTypesLayerIndex(SteelFrameAndRailLayerTypes Requested) {
    const int found = FirstLayerWithRole(*this, Requested);
    // Strips the mark from every later interior layer: with the role at 2 and 4, layer 4 loses it
    // and 2 is returned. The test of found stops the loop when nothing matched, where it would
    // otherwise start at position 0, a surface.
    for (int i = found + 1; found >= 0 && i <= ConstructionLayers.count() - 2; ++i) {
        TLayer* layer = ConstructionLayers.object(i);
        if (!HasRole(*layer, Requested))
            continue;
        if (Requested == SteelFrameAndRailLayerTypes::id_NewIsSecondCompressedLayer)
            layer->IsSecondCompressedLayer = false;
        else
            layer->SteelFrameAndRailLayerType =
                SteelFrameAndRailLayerTypes::id_UndefinedSteelFrameAndRailLayerTypes;
    }
    return found;
}

QString TConstruction::getNameOfSteelFrameAndRailLayer(SteelFrameAndRailLayerTypes Requested) {
    // This lookup also removes duplicate marks, so asking for the name can change layers.
    // FirstLayerWithRole finds the position without doing so.
    const int index = getSteelFrameAndRailLayerTypesLayerIndex(Requested);
    if (index < 0)
        return QStringLiteral("None.");
    return ConstructionLayers.object(index)->GetName(false, false, this, index, Dir::id_ReturnUK);
}

int TConstruction::getNumberOfBridgedLayersInConstruction(bool Unique) const {
    int count = 0;
    for (int i = 1; i <= ConstructionLayers.count() - 2; ++i) {
        const TLayer& layer = *ConstructionLayers.object(i);
        if (layer.getBridgeType() <= id_NotBridged || layer.OutsideVentedCavity6946_2007)
            continue;
        // Compares only with the layer directly before. Three equally bridged neighbours count
        // once, but the same bridging counts again after a layer that is bridged differently.
        if (Unique && SameBridging(layer, *ConstructionLayers.object(i - 1)))
            continue;
        ++count;
    }
    return count;
}

int TConstruction::LayerAreLinked(int LayerIndex) const {
    int count = 0;
    // A negative index starts at 0 and one past the end gives 0. With layers 2 and 3 linked and 4
    // not, the result is 2 from index 2, 1 from index 3 and 0 from index 4.
    for (int i = std::max(LayerIndex, 0); i < ConstructionLayers.count(); ++i) {
        if (!ConstructionLayers.object(i)->Linked)
            break;
        ++count;
    }
    return count;
}

bool TConstruction::isConstructionBridged(bool CheckVarLayers) const {
    for (int i = 1; i <= ConstructionLayers.count() - 2; ++i)
        if (ConstructionLayers.object(i)->getBridgeType() > id_NotBridged)
            return true;
    if (CheckVarLayers)
        for (int i = 0; i < VarLayerCollection.count(); ++i)
            if (VarLayerCollection.object(i)->getBridgeType() > id_NotBridged)
                return true;
    return false;
}

double TConstruction::getUnBridgedThermalResistance(AustralianHeatflowInOutTypes Direction) const {
    const bool suspended = ConstructionElement == UElementTypes::id_USuspendedGroundFloor;
    // For a suspended ground floor the last layer is left out and the underside resistance added
    // after the loop takes its place. With five layers the sum runs to position 3 instead of 4.
    const int last = ConstructionLayers.count() - (suspended ? 2 : 1);
    PitchTracker pitch(*this);
    double sum = 0;
    for (int i = 0; i <= last; ++i) {
        const TLayer& layer = *ConstructionLayers.object(i);
        // Asked for every layer, including bridged ones that add nothing, because the tracker has
        // to see a bridged loft space as well to drop the pitch for the layers after it.
        const double factor = pitch.FactorFor(layer);
        if (layer.getBridgeType() <= id_NotBridged)
            sum += layer.GetRoundedThermalResistance(Direction) * factor;
    }
    if (suspended)
        sum += zSuspendedGroundFloorUndersideSurfaceResistance;
    return sum;
}

double TConstruction::GetTotalThickness(bool AddThicknessForNoThicknessLayers) const {
    double total = 0;
    for (int i = 1; i <= ConstructionLayers.count() - 2; ++i) {
        const double thickness = ConstructionLayers.object(i)->GetmmThickness();
        total += thickness;
        // Interior thicknesses of 100, 0 and 50 give 150, or 160 when the allowance is asked for.
        if (AddThicknessForNoThicknessLayers && thickness == 0)
            total += 10;
    }
    return total;
}

int TConstruction::GetConstructionHeatFlowPaths() const {
    return HeatPathList.count();
}

QString TConstruction::getConstructionMechanicalFastenerCorrectionStr() const {
    const StringList<>* table = gUvalueShared.MechFastCorrList.get();
    // The stored row counts from 1, so both -1 and 0 end up negative here and give an empty text,
    // as do a missing table and a row beyond its end.
    const int row = zMechanicalFastenerCorrectionCBIndex - 1;
    if (!table || row < 0 || row >= table->count())
        return {};
    return GetDelimitedField(table->key(row), u"|", 1);
}

double TConstruction::getUnheatedSpaceResistance() const {
    if (Use6946Post2007) {
        double loss = 0;
        for (int i = 0; i < ExternalElements.count(); ++i) {
            const QString& entry = ExternalElements.key(i);
            // Each entry adds area times U-value. With "30|0.5", a ventilation rate of 3 and a
            // volume of 50, the loss is 15 + 0.33 * 3 * 50 = 64.5; an internal area of 20 over
            // that is about 0.31.
            loss +=
                GetDelimitedFieldAsReal(entry, u"|", 1) * GetDelimitedFieldAsReal(entry, u"|", 2);
        }
        loss += 0.33 * VentilationRate * VolumeOfUnheatedSpace;
        return Over(A_Internal, loss);
    }
    // Without any areas the result must be 0, which the formula below cannot give because of its
    // constant term.
    if (A_Internal == 0 && A_Externalz == 0)
        return 0;
    // Internal 50 and external 100 give 0.09 + 0.4 * 0.5 = 0.29. Internal 150 and external 100
    // would give 0.69 and are capped at 0.5.
    return std::min(0.09 + 0.4 * Over(A_Internal, A_Externalz), 0.5);
}
