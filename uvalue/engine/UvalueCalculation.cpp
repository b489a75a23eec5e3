#include "uvalue/engine/UvalueCalculation.h"

#include "core/Common.h"
#include "core/seams/UserInteraction.h"
#include "core/text/NumberFormat.h"
#include "uvalue/engine/Condensation.h"
#include "uvalue/engine/DynamicProperties.h"
#include "uvalue/engine/GroundFloor.h"
#include "uvalue/engine/PassView.h"
#include "uvalue/engine/UvalueCorrections.h"
#include "uvalue/model/TConstruction.h"
#include "uvalue/texts/UvalueVocabulary.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

using Dir = AustralianHeatflowInOutTypes;
using LT = LayerTypes;

// Tolerance of the linked-run rule: a layer counts as bridged in a band when
// its main fraction exceeds the band's lower bound by no more than this.
constexpr double kLinkedFractionTolerance = 0.005;

bool IsBridged(const TLayer& layer) {
    return layer.getBridgeType() > 0;
}

// Cavities that close an element of the element-wise set-up; half of their
// resistance goes to each side.
bool IsClosingCavity(LayerTypes type) {
    return type == LT::id_UnVentedClearCavityz || type == LT::id_VentedClearCavityz ||
           type == LT::id_VentedClearCavity6946_2007 ||
           type == LT::id_SlightlyVentedCavity6946_2007;
}

bool ClosesElement(LayerTypes type) {
    return IsClosingCavity(type) || type == LT::id_IntAirSurface || type == LT::id_LoftSpace;
}

// Most heat-flow paths a construction's path tree takes: as many as the
// element set-up and the report tables hold for ten bridged layers.
constexpr std::size_t kMaxHeatPaths = std::size_t{1} << kMaxBridgedLayers;

// The message that a construction goes beyond the bridged-layer limit, shown
// once for a calculation however many passes, alternatives, elements and
// layers reach the limit (skipped while messages are suppressed).
class BridgedLayerLimitNotice {
public:
    explicit BridgedLayerLimitNotice(bool Suppressed) : m_shown(Suppressed) {}

    void Show() {
        if (m_shown)
            return;
        m_shown = true;
        ShowInformation(QStringLiteral("Cannot calculate more than %1 bridged layers per element "
                                       "in this version.")
                            .arg(kMaxBridgedLayers));
    }

private:
    bool m_shown;
};

struct BridgeFractions {
    double main = 0;
    double second = 0;
    double bridge = 0;
};

// Area fractions of a bridged layer's main material, second bridge and
// bridge. Without WithSecondBridge, or when the layer has none, the second
// bridge takes no area.
BridgeFractions FractionsOf(const TLayer& layer, bool withSecondBridge) {
    const double w = layer.zNonBridgeWidth;
    const double h = layer.zNonBridgeHeight;
    const double b = layer.zBridgeWidth;
    const double b2 = withSecondBridge && layer.LayerHasSecondBridge ? layer.SecondBridgeWidth : 0;
    BridgeFractions f;
    if (layer.TLayer_UseUserDefinedThermalBridgeProportion)
        f.main = 1 - layer.TLayer_UserDefinedThermalBridgeProportion;
    else if (layer.getBridgeType() == 1)
        f.main = Over(w, w + b + b2);
    else
        f.main = Over(w * h, (w + b) * (b + h));
    f.second = Over(b2, w + b + b2);
    f.bridge = 1 - f.main - f.second;
    return f;
}

// One bridged layer, or a merged group of them, of the element-wise set-up
// and of the construction's bridged-layer tables.
struct BridgedGroup {
    double mainResistance = 0;
    double bridgeResistance = 0;
    double mainFraction = 0;
    double bridgeFraction = 0;
    double nonBridgeWidth = 0;
    double nonBridgeHeight = 0;
    double bridgeWidth = 0;
    bool userDefined = false;
    double userProportion = 0;

    bool SameGeometry(const BridgedGroup& other) const {
        return nonBridgeWidth == other.nonBridgeWidth && nonBridgeHeight == other.nonBridgeHeight &&
               bridgeWidth == other.bridgeWidth && userDefined == other.userDefined &&
               userProportion == other.userProportion;
    }
};

// Groups bridged layers by their geometry: a layer whose geometry a later
// bridged layer repeats is merged into that later layer (main and bridge
// resistances added, the later layer's fractions kept), so one entry remains
// per group, in list order.
void MergeGroups(std::vector<BridgedGroup>& layers) {
    std::vector<BridgedGroup> groups;
    for (auto it = layers.begin(); it != layers.end(); ++it) {
        const auto later = std::find_if(std::next(it), layers.end(),
                                        [&](const BridgedGroup& g) { return g.SameGeometry(*it); });
        if (later == layers.end()) {
            groups.push_back(*it);
        } else {
            later->mainResistance += it->mainResistance;
            later->bridgeResistance += it->bridgeResistance;
        }
    }
    layers = std::move(groups);
}

// Resistance (Base plus one material per group) and fraction (product of the
// chosen fractions) of every combination of the groups: bit g of the
// combination number chooses the bridge (1) or the main material (0) of group
// g + 1. Returns the number of combinations.
int FillPathCombinations(const std::vector<BridgedGroup>& groups, double base,
                         TBridgeReals& resistances, TBridgeReals& fractions) {
    const int combinations = 1 << groups.size();
    for (int i = 0; i < combinations; ++i) {
        double resistance = base;
        double fraction = 1;
        for (std::size_t g = 0; g < groups.size(); ++g) {
            const bool bridge = ((i >> g) & 1) != 0;
            resistance += bridge ? groups[g].bridgeResistance : groups[g].mainResistance;
            fraction *= bridge ? groups[g].bridgeFraction : groups[g].mainFraction;
        }
        resistances[static_cast<std::size_t>(i)] = resistance;
        fractions[static_cast<std::size_t>(i)] = fraction;
    }
    return combinations;
}

void FillMaterials(const std::vector<BridgedGroup>& groups, TMaterialArray& resistances,
                   TMaterialArray& fractions) {
    for (std::size_t g = 0; g < groups.size(); ++g) {
        resistances[2 * g] = groups[g].mainResistance;
        resistances[2 * g + 1] = groups[g].bridgeResistance;
        fractions[2 * g] = groups[g].mainFraction;
        fractions[2 * g + 1] = groups[g].bridgeFraction;
    }
}

// Which material of the last bridged layer a heat-flow path runs through; a
// layer that continues that layer's bridging adds the same material.
enum class PathMaterial : std::uint8_t {
    Main = 0,
    Bridge = 1,
    SecondBridge = 2,
};

struct HeatPath {
    double fraction = 1;
    double resistance = 0; // of the bridged layers only
    QString description;
    int numberOfPaths = 2;
    PathMaterial material = PathMaterial::Main;
};

QString Joined(const QString& description, const QString& separator, const QString& name) {
    return description.isEmpty() ? name : description + separator + name;
}

double SafeLog(double x) {
    return x > 0 ? std::log(x) : 0;
}

// U-value of one area of a tapered layer (BS EN ISO 6946 Annex C).
double TaperedAreaUvalue(TaperTypes type, double r0, double r1) {
    const double logTerm = SafeLog(1 + Over(r1, r0));
    switch (type) {
    case TaperTypes::id_RectArea:
        return Over(logTerm, r1);
    case TaperTypes::id_TriangThickAtApex:
        return Over(2 * ((1 + Over(r0, r1)) * logTerm - 1), r1);
    case TaperTypes::id_TriangThinAtApexz:
        return Over(2 * (1 - Over(r0, r1) * logTerm), r1);
    case TaperTypes::id_SumpGullyFlatArea:
        return Over(1, r0);
    }
    return 0;
}

// One pass of the calculation for one heat-flow direction, with the working
// state its stages share: the pass's U-value, the element total E and the
// variable-layer alternative standing in for the variable layer.
class CombinedMethodPass {
public:
    CombinedMethodPass(TConstruction& construction, Dir direction, const PassView& view,
                       BridgedLayerLimitNotice& limitNotice, UvalueResults results)
        : m_c(construction), m_dir(direction), m_view(view), m_limitNotice(limitNotice),
          m_everything(results == UvalueResults::Everything),
          m_varPosition(construction.VarLayer
                            ? construction.ConstructionLayers.indexOfObject(construction.VarLayer)
                            : -1) {
        // A layer's resistance depends only on its inputs, the direction, the options and the
        // view, none of which a pass changes: each position's is worked out once.
        m_resistances.reserve(static_cast<std::size_t>(Count()));
        for (int i = 0; i < Count(); ++i)
            m_resistances.push_back(
                m_c.Layer(i)->GetRoundedThermalResistance(m_dir, m_view.Options(), m_view.At(i)));
    }

    void Run(bool checkVapour) {
        ClearResults();
        m_view.RecordMarks(m_c);
        KeepFastenedLayer();
        m_c.SetOldUvalue(UvalueDiscountingBridging());
        CalculateVariableLayers();

        m_e = 0;
        SetUpBridgedPaths(-1);
        CalculateBridgedLayers(-1);
        ApplyGroundFloorMethod();
        ApplyTaperedLayer();
        const double rt = m_c.CalculatedFloorDeckResistance != 0 ? m_c.CalculatedFloorDeckResistance
                                                                 : Over(1, m_u);
        const double deltaU = CorrectionsSum(nullptr);
        if (CorrectionsReachThreePercent(deltaU, rt))
            m_u += deltaU;
        m_c.SetCombinedMethodUvalue(m_u);

        if (!m_everything)
            return;
        CalculateMonthlyCondensation(m_c, checkVapour, m_view);
        CalculateDynamicProperties(m_c, m_dir, m_view);
    }

private:
    TConstruction& m_c;
    const Dir m_dir;
    const PassView& m_view;
    BridgedLayerLimitNotice& m_limitNotice;
    // Everything the reports show is asked for, not only the U-value: the
    // condensation, the dynamic properties and the heat-flow paths' texts.
    const bool m_everything;
    const int m_varPosition;     // position of the variable layer, -1 none
    TLayer* m_standIn = nullptr; // alternative standing in for it
    double m_u = 0;
    double m_e = 0; // sum of the element resistances of the element-wise set-up
    // Rounded resistance of each position with the construction's own layer there.
    std::vector<double> m_resistances;
    // Pitch factors of every position, worked out for the alternative that stood in
    // (m_pitchFactorsFor) when they were last asked for.
    mutable std::vector<double> m_pitchFactors;
    mutable const TLayer* m_pitchFactorsFor = nullptr;
    mutable bool m_havePitchFactors = false;

    int Count() const { return m_c.LayerCount(); }

    TLayer& LayerAt(int position) const {
        if (m_standIn && position == m_varPosition)
            return *m_standIn;
        return *m_c.Layer(position);
    }

    // The state of the layer at a position in this pass; an alternative
    // standing in for the variable layer takes the marks of its position.
    LayerPassState StateAt(int position) const {
        if (m_standIn && position == m_varPosition)
            return m_view.StandIn(*m_standIn);
        return m_view.At(position);
    }

    double R(int position) const {
        if (m_standIn && position == m_varPosition)
            return m_standIn->GetRoundedThermalResistance(m_dir, m_view.Options(),
                                                          StateAt(position));
        return m_resistances[static_cast<std::size_t>(position)];
    }

    bool IsBridgedAt(int position) const { return IsBridged(LayerAt(position)); }

    // A bridged layer that takes part in the combined method: one outside a
    // well-ventilated cavity counts for nothing.
    bool IsCountedBridgedLayer(int position) const {
        return IsBridgedAt(position) && !StateAt(position).OutsideVentedCavity6946_2007;
    }

    bool IsSuspendedFloor() const {
        return m_c.ConstructionElement == UElementTypes::id_USuspendedGroundFloor;
    }

    // Last position of the combined-method walks: a suspended ground floor
    // leaves out its ground layer and counts its deck underside instead.
    int LastPosition() const { return Count() - (IsSuspendedFloor() ? 2 : 1); }

    double SuspendedFloorUnderside() const {
        return IsSuspendedFloor() ? m_c.zSuspendedGroundFloorUndersideSurfaceResistance : 0;
    }

    // Suspended floors in Australia and New Zealand are plain layer
    // constructions; the other ground elements go to the ground-floor method.
    bool UsesGroundFloorMethod() const {
        if (!IsGroundElement(m_c.ConstructionElement))
            return false;
        return !(IsSuspendedFloor() && IsAustralasianRegion(m_c.ConstructionProjectRegion));
    }

    // The floor deck's resistance from the total resistance of the layers.
    double FloorDeckResistance(double totalResistance) const {
        if (!IsSuspendedFloor())
            return totalResistance;
        return totalResistance - m_c.zgetExternalSurfaceResistance(m_dir) +
               m_c.zSuspendedGroundFloorUndersideSurfaceResistance;
    }

    void StandIn(int varIndex) {
        m_standIn = nullptr;
        if (varIndex >= 0 && m_varPosition >= 0 && varIndex < m_c.VarLayerCollection.count())
            m_standIn = m_c.VarLayerCollection.object(varIndex);
    }

    // The pitch factor of every position, walking from position 0: layers of
    // pitched elements are scaled by the roof pitch until the first loft
    // space, from the loft space on by the factor of pitch 0. Worked out again
    // only when another alternative stands in the variable layer's position.
    const std::vector<double>& PitchFactors() const {
        if (m_havePitchFactors && m_pitchFactorsFor == m_standIn)
            return m_pitchFactors;
        m_pitchFactors.resize(static_cast<std::size_t>(Count()));
        PitchTracker pitch(m_c);
        for (int i = 0; i < Count(); ++i)
            m_pitchFactors[static_cast<std::size_t>(i)] = pitch.FactorFor(LayerAt(i));
        m_pitchFactorsFor = m_standIn;
        m_havePitchFactors = true;
        return m_pitchFactors;
    }

    void ClearResults() {
        m_c.SetOldUvalue(0);
        m_c.GroundFloor_BDashz = 0;
        m_c.GroundFloor_dg = 0;
        m_c.GroundFloor_Ug = 0;
        m_c.GroundFloor_Ux = 0;
        m_c.GroundFloor_dt = 0;
        m_c.GroundFloor_ddash = 0;
        m_c.GroundFloor_GroundFloorUvalue = 0;
        m_c.GroundFloor_EdgeReductionFactor = 0;
        m_c.ThermalResistanceOffInsulationLayer = 0;
        m_c.ThicknessOffInsulationLayer = 0;
        // Only ground elements set it; a construction that was one before
        // must not keep its old floor resistance for the corrections.
        m_c.CalculatedFloorDeckResistance = 0;
    }

    // The layer bridged by the construction's fasteners, for the corrections.
    void KeepFastenedLayer() {
        const int index = FirstLayerWithRole(
            m_c, SteelFrameAndRailLayerTypes::
                     id_BridgedByFastenersInLightSteelOrBridgedByMehanicalFasteners);
        if (index < 0)
            return;
        m_c.ThermalResistanceOffInsulationLayer = R(index);
        m_c.ThicknessOffInsulationLayer = m_c.Layer(index)->GetmmThickness();
    }

    // U-value discounting bridging: every layer by its main material.
    double UvalueDiscountingBridging() const {
        const std::vector<double>& pf = PitchFactors();
        double sum = 0;
        for (int i = 0; i < Count(); ++i)
            sum += R(i) * pf[static_cast<std::size_t>(i)];
        return Over(1, sum);
    }

    double CorrectionsSum(const TLayer* alternative) {
        return getTotalDeltaUg(m_c, alternative, m_dir, m_view) +
               zgetDeltaUf(m_c, m_c.getUnmodifiedCombinedMethodUvalue(), m_dir, m_view,
                           m_everything ? UvalueResults::Everything : UvalueResults::UvalueOnly) +
               getDeltaUp(m_c, m_view) + zgetDeltaUr(m_c, m_dir, m_view);
    }

    // Each alternative of the variable layer in turn stands in its position
    // and gets the construction's U-values with it.
    void CalculateVariableLayers() {
        if (!m_c.VarLayer || m_varPosition < 0)
            return;
        for (int i = 0; i < m_c.VarLayerCollection.count(); ++i) {
            TLayer& alternative = *m_c.VarLayerCollection.object(i);
            StandIn(i);
            m_c.SetOldUvalue(UvalueDiscountingBridging());
            m_e = 0;
            SetUpBridgedPaths(i);
            CalculateBridgedLayers(i);
            if (UsesGroundFloorMethod()) {
                m_c.CalculatedFloorDeckResistance = FloorDeckResistance(m_e);
                alternative.SetVarLayerUvalue(CalculateGroundFloorUvalue(m_c, m_dir, m_e));
                m_c.CalculatedFloorDeckResistance = FloorDeckResistance(Over(1, m_u));
                alternative.SetVarLayerCombinedMethodUvalue(
                    CalculateGroundFloorUvalue(m_c, m_dir, Over(1, m_u)));
            } else {
                const double deltaU = CorrectionsSum(&alternative);
                if (CorrectionsReachThreePercent(deltaU, Over(1, m_u)))
                    m_u += deltaU;
                alternative.SetVarLayerCombinedMethodUvalue(m_u);
                alternative.SetVarLayerUvalue(Over(1, m_e));
            }
        }
        StandIn(-1);
        m_c.CalculatedFloorDeckResistance = 0;
        m_c.SetOldUvalue(UvalueDiscountingBridging());
    }

    BridgedGroup GroupOf(int position, double pf) const {
        const TLayer& layer = LayerAt(position);
        const BridgeFractions f = FractionsOf(layer, false);
        BridgedGroup group;
        group.mainResistance = R(position) * pf;
        group.bridgeResistance = layer.getBridgeThResT() * pf;
        group.mainFraction = f.main;
        group.bridgeFraction = 1 - f.main;
        group.nonBridgeWidth = layer.zNonBridgeWidth;
        group.nonBridgeHeight = layer.zNonBridgeHeight;
        group.bridgeWidth = layer.zBridgeWidth;
        group.userDefined = layer.TLayer_UseUserDefinedThermalBridgeProportion;
        group.userProportion = layer.TLayer_UserDefinedThermalBridgeProportion;
        return group;
    }

    // The element-wise state for variable layers and the bridged-layers
    // report: the layers in elements up to and including the next cavity,
    // loft space or inside surface, each with its upper-limit resistance,
    // added to the element total E.
    void SetUpBridgedPaths(int VarIndex) {
        StandIn(VarIndex);
        if (m_everything)
            m_c.zElements.clear();
        const std::vector<double>& pf = PitchFactors();
        double carried = 0;
        int first = 0;
        while (first < Count()) {
            int last = first;
            while (last < Count() - 1 && !ClosesElement(StateAt(last).Type))
                ++last;
            int bridgedLayers = 0;
            for (int i = first; i <= last; ++i)
                if (IsCountedBridgedLayer(i))
                    ++bridgedLayers;
            if (bridgedLayers > kMaxBridgedLayers) {
                m_limitNotice.Show();
                return;
            }

            double unbridged = carried;
            carried = 0;
            int unbridgedLayers = 0;
            std::vector<BridgedGroup> groups;
            for (int i = first; i <= last; ++i) {
                const double factor = pf[static_cast<std::size_t>(i)];
                if (IsCountedBridgedLayer(i)) {
                    groups.push_back(GroupOf(i, factor));
                    continue;
                }
                ++unbridgedLayers;
                const double resistance = R(i) * factor;
                const LayerTypes type = StateAt(i).Type;
                if (IsClosingCavity(type) || type == LT::id_LoftSpace) {
                    // Half to this element, half carried into the next. From
                    // a loft space on the pitch factor is 1.
                    unbridged += resistance / 2;
                    carried = resistance / 2;
                } else {
                    unbridged += resistance;
                }
            }
            MergeGroups(groups);

            // An element without bridged layers is its unbridged resistance; its entry in the
            // report's elements is made only when everything is asked for.
            double elementResistance = unbridged;
            if (bridgedLayers > 0 || m_everything) {
                TMaterialArray materialResistances{};
                TMaterialArray materialFractions{};
                TBridgeReals pathResistances{};
                TBridgeReals pathFractions;
                pathFractions.fill(1);
                int paths = 0;
                if (bridgedLayers > 0) {
                    paths = FillPathCombinations(groups, unbridged, pathResistances, pathFractions);
                    double sum = 0;
                    for (std::size_t i = 0; i < static_cast<std::size_t>(paths); ++i)
                        sum += Over(pathFractions[i], pathResistances[i]);
                    elementResistance = Over(1, sum);
                    FillMaterials(groups, materialResistances, materialFractions);
                }
                if (m_everything)
                    m_c.zElements.add(ZeroPad(m_c.zElements.count() + 1, 4),
                                      std::make_unique<TUvalueElement>(
                                          static_cast<int>(groups.size()), bridgedLayers,
                                          unbridgedLayers, paths, elementResistance, unbridged,
                                          materialResistances, pathResistances, materialFractions,
                                          pathFractions));
            }
            m_e += elementResistance;
            first = last + 1;
        }
    }

    // The combined method: lower limit, bridged-layer tables, heat-flow path
    // tree, upper limit and their weighting; leaves the pass's U-value with
    // the add-ons that are not subject to the 3 % rule.
    void CalculateBridgedLayers(int VarIndex) {
        StandIn(VarIndex);
        m_u = 0;
        m_c.LowerLimit = 0;
        m_c.UpperLimit = 0;
        const std::vector<double>& pf = PitchFactors();

        m_c.LowerLimit = LowerLimit(pf);
        const double unbridged = UnbridgedSum(pf);
        FillBridgedLayerTables(pf, unbridged);

        std::vector<HeatPath> paths = HeatPaths(pf);
        double sum = 0;
        for (const HeatPath& path : paths)
            sum += Over(path.fraction, path.resistance + unbridged);
        if (m_everything) {
            m_c.HeatPathList.clear();
            for (const HeatPath& path : paths)
                m_c.HeatPathList.add(path.description, std::make_unique<THeatPathObject>(
                                                           path.fraction, path.resistance,
                                                           path.description, path.numberOfPaths));
        }
        m_c.UpperLimit = paths.empty() || sum == 0 ? unbridged : Over(1, sum);

        Weight();
        m_c.SetUnmodifiedCombinedMethodUvalue(m_u);
        m_u += getDeltaUrc(m_c, 1) + getDeltaUrc(m_c, 2) + zgetDeltaULoftHatch(m_c) +
               getDeltaUWindPost(m_c);
    }

    // Lower limit (isothermal planes): every layer's resistance, a bridged
    // layer by the area-weighted conductance of its materials; each layer
    // keeps its share as BridgedThermalResistance.
    double LowerLimit(const std::vector<double>& pf) const {
        double sum = 0;
        for (int i = 0; i <= LastPosition(); ++i) {
            TLayer& layer = LayerAt(i);
            const double factor = pf[static_cast<std::size_t>(i)];
            double resistance = 0;
            if (!IsBridged(layer)) {
                resistance = R(i) * factor;
            } else if (IsCountedBridgedLayer(i)) {
                const BridgeFractions f = FractionsOf(layer, true);
                const double second = layer.LayerHasSecondBridge ? layer.SecondBridgeThResT : 0;
                resistance = Over(1, Over(f.main, R(i) * factor) + Over(f.second, second * factor) +
                                         Over(f.bridge, layer.getBridgeThResT() * factor));
            }
            layer.SetBridgedThermalResistance(resistance);
            sum += resistance;
        }
        return sum + SuspendedFloorUnderside() + m_c.getUnheatedSpaceResistance();
    }

    // Sum of the unbridged resistances for the upper limit.
    double UnbridgedSum(const std::vector<double>& pf) const {
        double sum = 0;
        for (int i = 0; i <= LastPosition(); ++i) {
            if (!IsBridgedAt(i))
                sum += R(i) * pf[static_cast<std::size_t>(i)];
        }
        return sum + SuspendedFloorUnderside() + m_c.getUnheatedSpaceResistance();
    }

    // The bridged-layer tables of the report, over the whole construction:
    // per group the main and bridge resistance and fraction, and every
    // combination of the groups with its resistance and fraction.
    // Only the limit message when only the U-value is asked for.
    void FillBridgedLayerTables(const std::vector<double>& pf, double unbridged) {
        if (!m_everything) {
            int bridgedLayers = 0;
            for (int i = 0; i <= LastPosition(); ++i)
                if (IsCountedBridgedLayer(i) && ++bridgedLayers > kMaxBridgedLayers)
                    m_limitNotice.Show();
            return;
        }
        m_c.ConstructionPathRes.fill(0);
        m_c.ConstructionPathFrac.fill(1);
        m_c.ConstructionMatRes.fill(0);
        m_c.ConstructionMatFrac.fill(0);
        std::vector<BridgedGroup> groups;
        int bridgedLayers = 0;
        for (int i = 0; i <= LastPosition(); ++i) {
            if (!IsCountedBridgedLayer(i))
                continue;
            if (++bridgedLayers > kMaxBridgedLayers) {
                m_limitNotice.Show();
                continue;
            }
            groups.push_back(GroupOf(i, pf[static_cast<std::size_t>(i)]));
        }
        MergeGroups(groups);
        FillMaterials(groups, m_c.ConstructionMatRes, m_c.ConstructionMatFrac);
        m_c.ConstructionActualPerms = FillPathCombinations(
            groups, unbridged, m_c.ConstructionPathRes, m_c.ConstructionPathFrac);
    }

    struct LayerMaterials {
        double main = 0;
        double bridge = 0;
        double second = 0;
        BridgeFractions fractions;
    };

    LayerMaterials MaterialsOf(int position, double pf) const {
        const TLayer& layer = LayerAt(position);
        LayerMaterials m;
        m.main = R(position) * pf;
        m.bridge = layer.getBridgeThResT() * pf;
        m.second = layer.LayerHasSecondBridge ? layer.SecondBridgeThResT * pf : 0;
        m.fractions = FractionsOf(layer, true);
        return m;
    }

    // Number of consecutive layers from Position on whose bridging is linked.
    int LinkedRunLength(int position) const {
        int length = 0;
        for (int i = position; i < Count() && LayerAt(i).Linked; ++i)
            ++length;
        return length;
    }

    // The heat-flow paths of the upper limit, walking the bridged layers from
    // position 0; each path's resistance is that of its bridged part. Every
    // bridged layer whose bridging differs from the previous one multiplies
    // the paths, so the walk stops, with the limit message, at the first layer
    // or linked run that would take them beyond kMaxHeatPaths; the layers
    // from there on are left out of the tree.
    std::vector<HeatPath> HeatPaths(const std::vector<double>& pf) const {
        std::vector<HeatPath> paths;
        int runEnd = -1;
        for (int i = 0; i <= LastPosition(); ++i) {
            if (i < runEnd)
                continue; // taken by the linked run it belongs to
            if (!IsCountedBridgedLayer(i))
                continue;
            const TLayer& layer = LayerAt(i);
            const int linked = LinkedRunLength(i);
            const bool previousLinked = i > 0 && LayerAt(i - 1).Linked;
            if (linked >= 2 && !previousLinked) {
                runEnd = std::min(i + linked, LastPosition() + 1);
                if (!SplitByLinkedRun(paths, i, runEnd, pf)) {
                    m_limitNotice.Show();
                    break;
                }
                continue;
            }
            const LayerMaterials m = MaterialsOf(i, pf[static_cast<std::size_t>(i)]);
            const int splits = layer.LayerHasSecondBridge ? 3 : 2;
            const bool continues = !paths.empty() && i > 0 && SameBridging(layer, LayerAt(i - 1));
            const std::size_t pathsAfter = continues ? paths.size()
                                                     : std::max<std::size_t>(paths.size(), 1) *
                                                           static_cast<std::size_t>(splits);
            if (pathsAfter > kMaxHeatPaths) {
                m_limitNotice.Show();
                break;
            }
            if (paths.empty()) {
                paths.push_back(
                    {m.fractions.main, m.main, Named(layer.LayerName), splits, PathMaterial::Main});
                paths.push_back({m.fractions.bridge, m.bridge, Named(layer.BridgeName), splits,
                                 PathMaterial::Bridge});
                if (layer.LayerHasSecondBridge)
                    paths.push_back({m.fractions.second, m.second, Named(layer.SecondBridgeName),
                                     splits, PathMaterial::SecondBridge});
            } else if (continues) {
                ContinueBridging(paths, layer, m);
            } else {
                Split(paths, layer, m, splits);
            }
        }
        return paths;
    }

    // The layer's bridging runs on from the previous layer: every path adds
    // the material that matches the one it took in the previous layer (main
    // to main, bridge to bridge, second bridge to second bridge), whatever
    // its place in the list.
    void ContinueBridging(std::vector<HeatPath>& paths, const TLayer& layer,
                          const LayerMaterials& m) const {
        for (HeatPath& path : paths) {
            switch (path.material) {
            case PathMaterial::Main:
                path.resistance += m.main;
                Describe(path.description, layer.LayerName);
                break;
            case PathMaterial::Bridge:
                path.resistance += m.bridge;
                Describe(path.description, layer.BridgeName);
                break;
            case PathMaterial::SecondBridge:
                path.resistance += m.second;
                Describe(path.description, layer.SecondBridgeName);
                break;
            }
        }
    }

    // A path's text: the names of the materials it runs through, " / "
    // between layers; kept empty when only the U-value is asked for.
    QString Named(const QString& name) const { return m_everything ? name : QString(); }
    void Describe(QString& description, const QString& name) const {
        if (m_everything)
            description += QStringLiteral(" / ") + name;
    }
    QString Described(const QString& description, const QString& name) const {
        return m_everything ? description + QStringLiteral(" / ") + name : QString();
    }

    // Every existing path splits into one through the layer's main material,
    // one through its bridge and, with a second bridge, one through that.
    void Split(std::vector<HeatPath>& paths, const TLayer& layer, const LayerMaterials& m,
               int splits) const {
        const std::size_t existing = paths.size();
        paths.reserve(existing * static_cast<std::size_t>(splits));
        for (std::size_t p = 0; p < existing; ++p) {
            const HeatPath base = paths[p];
            paths.push_back({base.fraction * m.fractions.bridge, base.resistance + m.bridge,
                             Described(base.description, layer.BridgeName), splits,
                             PathMaterial::Bridge});
            if (layer.LayerHasSecondBridge)
                paths.push_back({base.fraction * m.fractions.second, base.resistance + m.second,
                                 Described(base.description, layer.SecondBridgeName), splits,
                                 PathMaterial::SecondBridge});
            HeatPath& own = paths[p];
            own.fraction *= m.fractions.main;
            own.resistance += m.main;
            Describe(own.description, layer.LayerName);
            own.material = PathMaterial::Main;
        }
    }

    // A linked run: the bridges of the run's layers are aligned, each layer's
    // bridge taking the width above its main fraction. The width is cut into
    // bands at 0 and at the layers' distinct main fractions; in a band a layer
    // runs through its bridge when its main fraction does not exceed the
    // band's lower bound (within the tolerance), else through its main
    // material. Every existing path splits into one path per band, each with
    // the band's width as its share; the first band stays with the path.
    // Returns false, leaving the paths as they are, when that would make more
    // than kMaxHeatPaths paths.
    bool SplitByLinkedRun(std::vector<HeatPath>& paths, int first, int end,
                          const std::vector<double>& pf) const {
        struct Member {
            double main = 0;
            double bridge = 0;
            double mainFraction = 0;
            QString mainName;
            QString bridgeName;
        };
        std::vector<Member> members;
        for (int i = first; i < end; ++i) {
            if (!IsCountedBridgedLayer(i))
                continue; // unbridged layers are in the unbridged sum already
            const TLayer& layer = LayerAt(i);
            const LayerMaterials m = MaterialsOf(i, pf[static_cast<std::size_t>(i)]);
            members.push_back({m.main, m.bridge, FractionsOf(layer, false).main, layer.LayerName,
                               layer.BridgeName});
        }

        std::vector<double> bounds{0};
        const auto sameBound = [](double a, double b) {
            return FormatFixed(a, 10) == FormatFixed(b, 10);
        };
        for (const Member& member : members)
            if (std::none_of(bounds.begin(), bounds.end(),
                             [&](double b) { return sameBound(b, member.mainFraction); }))
                bounds.push_back(member.mainFraction);
        std::sort(bounds.begin(), bounds.end());
        const int bands = static_cast<int>(bounds.size());
        if (std::max<std::size_t>(paths.size(), 1) * bounds.size() > kMaxHeatPaths)
            return false;
        const auto width = [&](int band) {
            const double upper = band + 1 < bands ? bounds[static_cast<std::size_t>(band + 1)] : 1;
            return upper - bounds[static_cast<std::size_t>(band)];
        };
        // The path through one band: what each member adds to it.
        const auto addBand = [&](HeatPath& path, int band, const QString& separator) {
            const double lower = bounds[static_cast<std::size_t>(band)];
            for (const Member& member : members) {
                const bool bridge = member.mainFraction <= lower + kLinkedFractionTolerance;
                path.resistance += bridge ? member.bridge : member.main;
                if (m_everything)
                    path.description = Joined(path.description, separator,
                                              bridge ? member.bridgeName : member.mainName);
                path.material = bridge ? PathMaterial::Bridge : PathMaterial::Main;
            }
            path.fraction *= width(band);
        };

        if (paths.empty())
            paths.push_back({1, 0, QString(), bands, PathMaterial::Main});
        const std::size_t existing = paths.size();
        for (std::size_t p = 0; p < existing; ++p) {
            const HeatPath base = paths[p];
            for (int band = 1; band < bands; ++band) {
                HeatPath path = base;
                path.numberOfPaths = bands;
                addBand(path, band, QStringLiteral(" "));
                paths.push_back(std::move(path));
            }
            addBand(paths[p], 0, QStringLiteral(" / "));
        }
        return true;
    }

    // Weighting of the limits: the rail-and-bracket and cold-frame rules
    // weight them by p, everything else takes their mean.
    void Weight() {
        const double lower = m_c.LowerLimit;
        const double upper = m_c.UpperLimit;
        double p = 0.5;
        if (m_c.isSCI_P312) {
            p = 0.8 * Over(lower, upper) + 0.44 - 0.1 * m_c.P312_mm_RailWidth_w / 40 -
                0.2 * Over(600, m_c.P312_mm_RailSpacing_s) - 0.04 * m_c.P312_mm_RailDepth_d / 100;
            p = std::clamp(p, 0.0, 1.0);
            m_u = Over(1, (1 - p) * lower + p * upper);
        } else if (m_c.ConstructionSteelFrameType ==
                   ConstructionSteelFrameTypes::id_ColdOrHybridSteelFrame) {
            p = 0.8 * Over(lower, upper) - 0.2 * Over(600, m_c.mmConstructionSteelStudSpacing) -
                0.04 * m_c.mmConstructionSteelStudDepth / 100;
            p += m_c.ConstructionSteelFlangeWidth ==
                         ConstructionSteelFlangeWidths::id_SteelFlangNotLessThan50mm
                     ? 0.32
                     : 0.24;
            p = std::max(p, 0.0);
            m_u = Over(1, (1 - p) * lower + p * upper);
        } else {
            m_u = Over(1, (upper + lower) / 2);
        }
        m_c.LightSteelFrame_p = p;
    }

    void ApplyGroundFloorMethod() {
        if (!UsesGroundFloorMethod())
            return;
        if (m_c.ConstructionElement != UElementTypes::id_BasementWall)
            m_c.SetOldUvalue(0);
        m_c.CalculatedFloorDeckResistance = FloorDeckResistance(Over(1, m_u));
        m_u = CalculateGroundFloorUvalue(m_c, m_dir, m_c.CalculatedFloorDeckResistance);
    }

    // Tapered layer (BS EN ISO 6946 Annex C): the area-weighted U-value of
    // its areas replaces the U-value.
    void ApplyTaperedLayer() {
        const TLayer* taper = m_c.getTaperedLayer();
        if (!taper)
            return;
        const double thinnestEnd =
            Over(taper->GetmmThickness() / 1000,
                 taper->Getlambda(m_view.Options(),
                                  m_view.At(m_c.ConstructionLayers.indexOfObject(taper))));
        const double totalResistance = Over(1, m_u);
        m_c.TaperTotalA = 0;
        m_c.TaperTotalUA = 0;
        for (int i = 0; i < m_c.TaperedAreas.count(); ++i) {
            TTaperedArea& area = *m_c.TaperedAreas.object(i);
            m_c.TaperTotalA += area.TaperArea;
            const double r1 = Over(area.mmTaperThickness / 1000, area.TaperLambda);
            const double thickness = area.TaperType == TaperTypes::id_SumpGullyFlatArea
                                         ? area.mmTaperThickness
                                         : area.mmTaperMinThickness;
            const double r0 =
                totalResistance - thinnestEnd + Over(thickness / 1000, area.TaperLambda);
            area.TaperUvalue = TaperedAreaUvalue(area.TaperType, r0, r1);
            area.UA = area.TaperUvalue * area.TaperArea;
            m_c.TaperTotalUA += area.UA;
        }
        m_c.TaperAverageUvalue = Over(m_c.TaperTotalUA, m_c.TaperTotalA);
        // A tapered layer whose areas are not entered yet keeps the U-value
        // of its thinnest end rather than showing 0.
        if (m_c.TaperTotalA > 0)
            m_u = m_c.TaperAverageUvalue;
    }
};

} // namespace

bool CorrectionsReachThreePercent(double DeltaU, double RT) {
    const double threshold = Over(0.03, RT);
    return DeltaU >= threshold - 1e-9 * std::fabs(threshold);
}

double SlightlyVentedCavityUvalue(double Ru, double Rv, int Opening) {
    const double opening = std::clamp(Opening, 500, 1500);
    return Over(1, (1500 - opening) / 1000 * Ru + (opening - 500) / 1000 * Rv);
}

namespace {

void RunPass(TConstruction& Construction, bool CheckVapour, Dir Direction, const PassView& View,
             BridgedLayerLimitNotice& LimitNotice, UvalueResults Results) {
    CombinedMethodPass(Construction, Direction, View, LimitNotice, Results).Run(CheckVapour);
}

// Rounded resistance of each layer before the one at Position as the view
// sees it, 0 for the others.
void KeepResistancesOutside(TConstruction& Construction, int Position, const PassView& View,
                            double TLayer::*Field) {
    for (int i = 0; i < Construction.LayerCount(); ++i) {
        TLayer& layer = *Construction.Layer(i);
        layer.*Field = i < Position ? layer.GetRoundedThermalResistance(Dir::id_ReturnUK,
                                                                        View.Options(), View.At(i))
                                    : 0;
    }
}

} // namespace

void CalculateConstruction(TConstruction& Construction, bool CheckVapour,
                           AustralianHeatflowInOutTypes Direction) {
    CalculateConstruction(Construction, CheckVapour, Direction, UvalueOptions::FromProgramState());
}

void CalculateConstruction(TConstruction& Construction, bool CheckVapour,
                           AustralianHeatflowInOutTypes Direction, const UvalueOptions& Options) {
    BridgedLayerLimitNotice limitNotice(Options.SuppressMessages);
    RunPass(Construction, CheckVapour, Direction, PassView(Construction, Options), limitNotice,
            UvalueResults::Everything);
}

void CalculateUvalue(TConstruction& Construction, bool CheckVapour) {
    CalculateUvalue(Construction, CheckVapour, UvalueOptions::FromProgramState());
}

void CalculateUvalue(TConstruction& Construction, bool CheckVapour, const UvalueOptions& Options,
                     UvalueResults Results) {
    // The passes share one notice, so the limit message comes once.
    BridgedLayerLimitNotice limitNotice(Options.SuppressMessages);
    const PassView layers(Construction, Options);
    if (IsInwardOutwardRegion(Construction.ConstructionProjectRegion)) {
        // The zero vapour resistance message belongs to the pass whose
        // results remain; both passes would show the same one.
        RunPass(Construction, false, Dir::id_Outwardz, layers, limitNotice, Results);
        const double outward = Construction.getCombinedMethodUvalue();
        Construction.SetCombinedMethodUvalueOutward(outward);
        RunPass(Construction, CheckVapour, Dir::id_Inwardz, layers, limitNotice, Results);
        const double inward = Construction.getCombinedMethodUvalue();
        Construction.SetCombinedMethodUvalueInward(inward);
        Construction.SetCombinedMethodUvalue((outward + inward) / 2);
        return;
    }

    for (int i = 0; i < Construction.LayerCount(); ++i)
        Construction.Layer(i)->DisplaySilghtlyVentedValues = false;
    RunPass(Construction, CheckVapour, Dir::id_ReturnUK, layers, limitNotice, Results);
    Construction.SetCombinedMethodUvalueOutward(0);
    Construction.SetCombinedMethodUvalueInward(0);

    const int k = Construction.getSlightleyVentedCavityLayerIndex();
    if (k < 0)
        return;
    const double unventilated = Over(1, Construction.getCombinedMethodUvalue());
    KeepResistancesOutside(Construction, k, layers, &TLayer::SavedResWhenUnVented);

    // The same construction with the cavity counted as well ventilated: the
    // cavity and the layers outside it count no resistance.
    const PassView ventilatedLayers(Construction, Options, k, LT::id_VentedClearCavity6946_2007);
    RunPass(Construction, false, Dir::id_ReturnUK, ventilatedLayers, limitNotice, Results);
    const double ventilated = Over(1, Construction.getCombinedMethodUvalue());
    KeepResistancesOutside(Construction, k, ventilatedLayers, &TLayer::SavedResWhenFullyVented);
    for (int i = 0; i < Construction.LayerCount(); ++i)
        Construction.Layer(i)->DisplaySilghtlyVentedValues = i < k;

    // The results left are those of the cavity as it is.
    RunPass(Construction, false, Dir::id_ReturnUK, layers, limitNotice, Results);
    Construction.SetCombinedMethodUvalue(SlightlyVentedCavityUvalue(
        unventilated, ventilated, Construction.Layer(k)->VentedCavityOpening));
}
