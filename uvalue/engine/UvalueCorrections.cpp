/*
 * Works out the amounts added to a U-value for air gaps, fasteners, inverted-roof drainage,
 * compressed insulation, rainscreen brackets, wind posts and loft hatches. Where a layer's
 * resistance matters, its share of the total resistance is squared, so the U-value a rule divides
 * into must already stand on the construction or be passed in. Options and the layer states of the
 * current pass arrive through a PassView; the shorter overloads build one from the construction as
 * it stands. Only the fastener correction writes anything: it picks one of three rules, collects
 * report lines in a FastenerLines and leaves them on the construction and in the shared singleton.
 */
#include "uvalue/engine/UvalueCorrections.h"

#include "core/Common.h"
#include "core/seams/UserInteraction.h"
#include "core/text/NumberFormat.h"
#include "uvalue/TUvalueSingle.h"
#include "uvalue/engine/PassView.h"
#include "uvalue/engine/UvalueOptions.h"
#include "uvalue/model/TConstruction.h"
#include "uvalue/model/TLayer.h"
#include "uvalue/products/UvalueProductLists.h"

#include <vector>

namespace {

using Dir = AustralianHeatflowInOutTypes;
using SF = SteelFrameAndRailLayerTypes;

// The mark that ties a layer to the construction's own fasteners; the general rule finds its layer
// by it and the other two rules use it for the name they report.
constexpr SF kFastenerMark = SF::id_BridgedByFastenersInLightSteelOrBridgedByMehanicalFasteners;

// Fastener cross-sections are entered in mm², thicknesses in mm.
constexpr double kMm2PerM2 = 1e6;
constexpr double kMmPerM = 1000;

double Squared(double x) {
    return x * x;
}

// Total resistance of the construction discounting bridging, 1 / OldUvalue.
double RTh(const TConstruction& Construction) {
    // Read afresh at each call, so OldUvalue must belong to the current pass before a correction
    // relying on this total is asked for.
    return Over(1, Construction.getOldUvalue());
}

// A layer's name as the correction lines show it.
QString ShownName(const TLayer& Layer, const UvalueOptions& Options) {
    return Options.RemoveProductDecorations ? ProductDisplayName(Layer.LayerName, false)
                                            : Layer.LayerName;
}

// The name of the layer carrying a role mark, or "None.".
QString RoleLayerName(const TConstruction& Construction, SF Role, const UvalueOptions& Options) {
    // A negative index means no layer carries the mark. When several do, the first alone is named.
    const int index = FirstLayerWithRole(Construction, Role);
    return index < 0 ? QStringLiteral("None.") : ShownName(*Construction.Layer(index), Options);
}

// The two fastener report lists being filled: the brief lines (values) and
// the detailed lines (values with the formula). When the lines are not
// wanted (the U-value alone is asked for) nothing is kept and the
// construction's lines stay as they are; callers skip making the lines
// whose text takes formatting.
class FastenerLines {
public:
    // Whether lines are kept is settled here for the whole calculation, so a rule can call brief,
    // detailed and both without testing first.
    explicit FastenerLines(bool Wanted) : m_wanted(Wanted) {}

    bool wanted() const { return m_wanted; }
    void brief(const QString& line) {
        if (m_wanted)
            m_brief << line;
    }
    void detailed(const QString& line) {
        if (m_wanted)
            m_detailed << line;
    }
    void both(const QString& line) {
        brief(line);
        detailed(line);
    }
    // Closes each list that holds more than its heading with the legend and
    // leaves both on the construction.
    void finish(TConstruction& Construction) {
        // Leaving before the moves below is what keeps the lines of the last full calculation on
        // the construction; moving the empty lists would wipe them.
        if (!m_wanted)
            return;
        const QString legend =
            QStringLiteral("   nf = fasteners per m²   Af = fasteners cross-sectional area");
        // One line means the heading alone, with no figures for the legend to explain. The two
        // lists are tested separately because they can differ in length.
        if (m_brief.size() > 1)
            m_brief << legend;
        if (m_detailed.size() > 1)
            m_detailed << legend;
        // The lists are moved out, so finish comes once, after the last line has been added.
        Construction.FastenerReportLines = std::move(m_brief);
        Construction.FastenerReportLinesDetailed = std::move(m_detailed);
    }

private:
    bool m_wanted;
    QStringList m_brief;
    QStringList m_detailed;
};

// Refills the U-value singleton's copy of a list of report lines.
void CopyInto(StringList<>* Target, const QStringList& Lines) {
    if (!Target)
        return;
    // Cleared first so that repeated calculations replace the lines instead of piling up behind
    // the earlier ones.
    Target->clear();
    for (const QString& line : Lines)
        Target->add(line);
}

// Af is shown in mm² as entered, although the formulas work with it in m².
QString AlphaLine(double Alpha, double LambdaF, double Nf, double AfMm2) {
    return QStringLiteral("   Alpha : %1 per m  lambda f : %2W/mK   nf : %3 per m²  Af : %4mm²")
        .arg(FormatFixed(Alpha, 2), FormatFixed(LambdaF, 4), FormatFixed(Nf, 3),
             FormatFixed(AfMm2, 3));
}

QString AlphaAndRecessLine(double Alpha, double LambdaF, double Nf, double AfMm2, double RecessMm) {
    return AlphaLine(Alpha, LambdaF, Nf, AfMm2) +
           QStringLiteral("  Recess : %1mm").arg(FormatFixed(RecessMm, 1));
}

QString PointTransmittanceLine(double Chi, double Nf) {
    return QStringLiteral("   Point thermal transmittance : %1W/K   nf : %2 per m²  ")
        .arg(FormatFixed(Chi, 4), FormatFixed(Nf, 3));
}

QString DeltaUfForLine(const QString& LayerName, double DeltaUf) {
    // Both values go into one arg call, so they are put in together. With chained calls a layer
    // name containing "%2" would itself be taken as a place marker and filled with the number.
    return QStringLiteral("   Delta Uf for %1 : %2").arg(LayerName, FormatFixed(DeltaUf, 4));
}

// The construction's fastener row, when one is chosen, on its own line.
void AddFastenerRowLine(const TConstruction& Construction, FastenerLines& Lines) {
    const QString row = Construction.getConstructionMechanicalFastenerCorrectionStr();
    if (!row.isEmpty())
        Lines.both(QStringLiteral("   ") + row);
}

// Built-up metal cladding on rail and bracket spacers (SCI P312): the
// brackets through the insulation layer marked as bridged by fasteners.
double DeltaUfSciP312(const TConstruction& Construction, const UvalueOptions& Options,
                      FastenerLines& Lines) {
    const TConstruction& c = Construction;
    // The formula works in metres: 50 mm² becomes 0.00005 m², and below a layer of 100 mm becomes
    // 0.1 m.
    const double af = c.mmsquFastenersxArea / kMm2PerM2;
    const double ri = c.ThermalResistanceOffInsulationLayer;
    const double di = c.ThicknessOffInsulationLayer / kMmPerM;
    const double rth = RTh(c);
    // The fastener term is scaled by the squared share of the total resistance that the insulation
    // provides. With ri 4 and rth 5 the share is 0.8 and the factor 0.64, so brackets through a
    // layer that contributes little count for little.
    const double deltaUf =
        Over(c.Alpha * c.FastenerTC * c.Fastenerpm * af * Squared(Over(ri, rth)), di);

    // The value is complete before this test, so asking for the U-value alone changes only whether
    // text is made, not the result.
    if (!Lines.wanted())
        return deltaUf;
    const QString heading = QStringLiteral(
        "   Built-up metal roof/wall cladding using rail & bracket spacer (SCI P312)");
    Lines.both(QStringLiteral("Brackets :-"));
    Lines.brief(heading);
    Lines.brief(AlphaLine(c.Alpha, c.FastenerTC, c.Fastenerpm, c.mmsquFastenersxArea));
    Lines.brief(QStringLiteral("   Layer bridged by brackets : %1")
                    .arg(RoleLayerName(Construction, kFastenerMark, Options)));
    Lines.brief(QStringLiteral("   Delta Uf = %1").arg(FormatFixed(deltaUf, 4)));
    Lines.detailed(heading);
    Lines.detailed(QStringLiteral("   Delta Uf = 1.60 * lambda f * Af * nf * (Ri / Rub)² / di"));
    // Af appears here in m² with six decimals, unlike the brief line, so that the printed factors
    // can be multiplied out as they stand.
    Lines.detailed(QStringLiteral("   Delta Uf = %1 * %2 * %3 * %4 * (%5 / %6) / %7 = %8")
                       .arg(FormatFixed(c.Alpha, 2), FormatFixed(c.FastenerTC, 4),
                            FormatFixed(c.Fastenerpm, 3), FormatFixed(af, 6), FormatFixed(ri, 3),
                            FormatFixed(rth, 3), FormatFixed(di, 3), FormatFixed(deltaUf, 4)));
    return deltaUf;
}

// Light steel frames: the fasteners through the layer marked as bridged by
// them, α 0.8 for a warm frame and 1.6 for a cold or hybrid one, against the
// combined-method resistance.
double DeltaUfLightSteelFrame(const TConstruction& Construction, double UnmodifiedUvalue,
                              const UvalueOptions& Options, FastenerLines& Lines) {
    const TConstruction& c = Construction;
    const double alpha =
        c.ConstructionSteelFrameType == ConstructionSteelFrameTypes::id_WarmSteelFrame ? 0.8 : 1.6;
    // The total comes from the U-value handed in by the caller, not from OldUvalue as in the other
    // two fastener rules.
    const double rt = Over(1, UnmodifiedUvalue);
    const double ri = c.ThermalResistanceOffInsulationLayer;
    const double di = c.ThicknessOffInsulationLayer / kMmPerM;

    Lines.both(QStringLiteral("Mechanical fasteners :-"));
    double deltaUf = 0;
    if (c.UsePointThermalTransmittance) {
        // In this mode FastenerTC holds a point transmittance in W/K, not a conductivity, so
        // neither area, thickness nor resistance share enters. For example, 0.002 W/K at 5 per m²
        // gives 0.01.
        deltaUf = c.Fastenerpm * c.FastenerTC;
        if (Lines.wanted())
            Lines.both(PointTransmittanceLine(c.FastenerTC, c.Fastenerpm));
    } else {
        const double af = c.mmsquFastenersxArea / kMm2PerM2;
        // Traced for a warm frame: 0.8 × 50 W/mK × 5 per m² × 0.00002 m² is 0.004; with ri 4 and
        // rt 5 the factor 0.64 makes it 0.00256, and dividing by a 0.1 m layer gives 0.0256.
        deltaUf = Over(alpha * c.FastenerTC * c.Fastenerpm * af * Squared(Over(ri, rt)), di);
        if (Lines.wanted())
            Lines.both(AlphaLine(alpha, c.FastenerTC, c.Fastenerpm, c.mmsquFastenersxArea));
    }
    if (!Lines.wanted())
        return deltaUf;
    AddFastenerRowLine(c, Lines);
    Lines.both(DeltaUfForLine(RoleLayerName(Construction, kFastenerMark, Options), deltaUf));
    return deltaUf;
}

// Fasteners of the construction (through the layer marked as bridged by
// them) and of each layer with fasteners of its own, by BS EN ISO 6946:2007
// when FastenersTo2007_6946 is on, else by the plain product α λf nf Af.
double DeltaUfMechanicalFasteners(const TConstruction& Construction, Dir Direction,
                                  const PassView& Layers, FastenerLines& Lines) {
    const TConstruction& c = Construction;
    const UvalueOptions& options = Layers.Options();
    const double af = c.mmsquFastenersxArea / kMm2PerM2;
    Lines.both(QStringLiteral("Mechanical fasteners :-"));

    // The plain product takes no account of thickness, recess or resistance share for the
    // construction's fasteners. Only the heading is reported on this path, so neither list gets
    // the legend.
    if (!options.FastenersTo2007_6946) {
        double deltaUf = c.Alpha * c.FastenerTC * c.Fastenerpm * af;
        // Runs over the inner layers: the first and last entries of the layer list are left out,
        // here and in the other layer loops.
        for (int i = 1; i <= c.LayerCount() - 2; ++i)
            deltaUf +=
                c.Layer(i)->getLayerDeltaUf(Direction, c.getOldUvalue(), options, Layers.At(i));
        return deltaUf;
    }

    Lines.detailed(QStringLiteral("Calculations to BS EN ISO 6946:2007"));
    const int marked = FirstLayerWithRole(Construction, kFastenerMark);
    // Taken once before the loop, so all marked-layer work in this pass uses the same total
    // resistance.
    const double rth = RTh(c);
    double deltaUf = 0;
    for (int i = 1; i <= c.LayerCount() - 2; ++i) {
        const TLayer& layer = *c.Layer(i);
        // The name is needed for report lines only, so it stays empty when they are not wanted.
        const QString name = Lines.wanted() ? ShownName(layer, options) : QString();
        if (i == marked) {
            double deltaU = 0;
            if (c.UsePointThermalTransmittance) {
                deltaU = c.Fastenerpm * c.FastenerTC;
                Lines.both(PointTransmittanceLine(c.FastenerTC, c.Fastenerpm));
            } else {
                // A fastener recessed into the layer bridges only the depth
                // d1 it reaches; a recess deeper than the layer counts as none.
                const double d0 = c.ThicknessOffInsulationLayer;
                // With a 100 mm layer and a 20 mm recess d1 is 80 mm. A recess of 120 mm would
                // give -20 and is put back to the full 100 mm.
                double d1 = d0 - c.FastenersRecess;
                if (d1 < 0)
                    d1 = d0;
                // The inner quotient is thickness per unit of resistance, the layer's conductivity
                // with its length in mm. A 100 mm layer of resistance 2.5 gives 40, so the 80 mm
                // that is bridged has r1 = 80 / 40 = 2.0.
                const double r1 = Over(d1, Over(d0, c.ThermalResistanceOffInsulationLayer));
                // The coefficient shrinks with the depth reached: 0.8 for a fastener through the
                // whole layer, 0.8 × 80 / 100 = 0.64 for the example above. The division is still
                // by the full thickness d0, turned into metres.
                deltaU = Over(0.8 * Over(d1, d0) * c.FastenerTC * c.Fastenerpm * af *
                                  Squared(Over(r1, rth)),
                              d0 / kMmPerM);
                if (Lines.wanted())
                    Lines.both(AlphaAndRecessLine(c.Alpha, c.FastenerTC, c.Fastenerpm,
                                                  c.mmsquFastenersxArea, c.FastenersRecess));
            }
            if (Lines.wanted()) {
                AddFastenerRowLine(c, Lines);
                Lines.both(DeltaUfForLine(name, deltaU));
            }
            deltaUf += deltaU;
        }
        // Not an alternative to the marked case: a marked layer that also has fasteners of its own
        // adds both amounts, each with its own report lines.
        if (layer.isBridgedByMechanicalFasteners()) {
            const double deltaU =
                layer.getLayerDeltaUf(Direction, c.getOldUvalue(), options, Layers.At(i));
            if (Lines.wanted()) {
                Lines.both(QStringLiteral("   ") +
                           layer.TLayer_MechanicalFastenerCorrectionDescription);
                // The layer's own switch decides which figures are shown, independently of the
                // construction's UsePointThermalTransmittance.
                if (layer.TLayer_UsePointThermalTransmittancez)
                    Lines.both(
                        PointTransmittanceLine(layer.TLayer_FastenerTC, layer.TLayer_Fastenerpm));
                else
                    Lines.both(AlphaAndRecessLine(
                        layer.TLayer_Alpha, layer.TLayer_FastenerTC, layer.TLayer_Fastenerpm,
                        layer.TLayer_mmsquFastenersxArea, layer.TLayer_FastenersRecess));
                Lines.both(DeltaUfForLine(name, deltaU));
            }
            deltaUf += deltaU;
        }
    }
    return deltaUf;
}

} // namespace

double getTotalDeltaUg(const TConstruction& Construction, const TLayer* VarLayerToLookAt,
                       AustralianHeatflowInOutTypes Direction) {
    // The temporary view lasts until the called overload returns, which is long enough because
    // only a number comes back.
    return getTotalDeltaUg(Construction, VarLayerToLookAt, Direction,
                           PassView::AsTheyStand(Construction));
}

double getTotalDeltaUg(const TConstruction& Construction, const TLayer* VarLayerToLookAt,
                       AustralianHeatflowInOutTypes Direction, const PassView& Layers) {
    struct GappedLayer {
        const TLayer* layer;
        LayerPassState state;
    };
    std::vector<GappedLayer> layers;
    for (int i = 1; i <= Construction.LayerCount() - 2; ++i)
        if (Construction.Layer(i)->AirGapDeltaU != 0)
            layers.push_back({Construction.Layer(i), Layers.At(i)});
    // The variable layer is added from outside the construction's list, so its state comes from
    // StandIn instead of an index. A null pointer means there is none to consider.
    if (VarLayerToLookAt && VarLayerToLookAt->AirGapDeltaU != 0)
        layers.push_back({VarLayerToLookAt, Layers.StandIn(*VarLayerToLookAt)});
    // Besides saving work, this guarantees a first element for the front() call below.
    if (layers.empty())
        return 0;
    const UvalueOptions& options = Layers.Options();
    const auto unrounded = [&](const GappedLayer& g) {
        return g.layer->GetUNRoundedThermalResistance(Direction, options, g.state);
    };

    if (Construction.isSCI_P312) {
        // One ΔU″ for the whole insulation of the cladding system: the first
        // one found is used, over the total resistance of the gapped layers.
        const double deltaU = layers.front().layer->AirGapDeltaU;
        double r1 = 0;
        for (const GappedLayer& g : layers) {
            // The message comes up for each layer that differs, not once for the construction.
            // SuppressMessages silences it but changes nothing in the result: the layer's
            // resistance is still added.
            if (g.layer->AirGapDeltaU != deltaU && !options.SuppressMessages)
                ShowError(QStringLiteral("All air gap delta U values must be the same for layers "
                                         "where the value is greater than zero. The value %1 "
                                         "will be used in this calculation.")
                              .arg(FormatFixed(deltaU, 3)));
            r1 += unrounded(g);
        }
        // The resistances are summed before squaring. Two layers of 1.5 in a total of 5 give (3 /
        // 5)² = 0.36, whereas squaring them separately, as the general rule below does, would give
        // 0.18.
        return deltaU * Squared(Over(r1, RTh(Construction)));
    }

    // Ground elements weigh each layer by its share of the floor-deck
    // resistance left by their combined method.
    const double deck = Construction.CalculatedFloorDeckResistance;
    // A deck resistance of zero means there is none, and the whole construction's resistance is
    // used.
    const double rt = deck != 0 ? deck : RTh(Construction);
    double deltaUg = 0;
    for (const GappedLayer& g : layers) {
        // Numerator and denominator must rest on the same basis: the bridged resistance goes with
        // the deck resistance, the unrounded one with the total from OldUvalue.
        const double ri = deck != 0 ? g.layer->getBridgedThermalResistance() : unrounded(g);
        // A gap value of 0.01 on a layer holding 2 of a total of 4 adds 0.01 × 0.25 = 0.0025.
        deltaUg += g.layer->AirGapDeltaU * Squared(Over(ri, rt));
    }
    return deltaUg;
}

double zgetDeltaUf(TConstruction& Construction, double UnmodifiedUvalue,
                   AustralianHeatflowInOutTypes Direction) {
    return zgetDeltaUf(Construction, UnmodifiedUvalue, Direction,
                       PassView::AsTheyStand(Construction));
}

double zgetDeltaUf(TConstruction& Construction, double UnmodifiedUvalue,
                   AustralianHeatflowInOutTypes Direction, const PassView& Layers,
                   UvalueResults Results) {
    const bool steelFrame =
        Construction.ConstructionSteelFrameType != ConstructionSteelFrameTypes::id_NotSteelFrame;
    // A steel frame without a layer bridged by its fasteners falls to the
    // general rule.
    const bool fastenedLayer = Construction.ThermalResistanceOffInsulationLayer *
                                   Construction.ThicknessOffInsulationLayer !=
                               0;
    const bool everything = Results == UvalueResults::Everything;
    FastenerLines lines(everything);
    double deltaUf = 0;
    // The order decides: the P312 cladding rule wins even when a steel frame type is also set.
    if (Construction.isSCI_P312)
        deltaUf = DeltaUfSciP312(Construction, Layers.Options(), lines);
    else if (steelFrame && fastenedLayer)
        deltaUf = DeltaUfLightSteelFrame(Construction, UnmodifiedUvalue, Layers.Options(), lines);
    else
        deltaUf = DeltaUfMechanicalFasteners(Construction, Direction, Layers, lines);
    // Must come after the rule has added its lines and before the copies below, which read the
    // lists this call puts on the construction.
    lines.finish(Construction);
    // Leaves the singleton's lists alone too, so they keep matching the construction's untouched
    // lines.
    if (!everything)
        return deltaUf;
    // The reports print the singleton's copy.
    CopyInto(gUvalueShared.CorrectionNoteLines.get(), Construction.FastenerReportLines);
    CopyInto(gUvalueShared.CorrectionFormulaLines.get(), Construction.FastenerReportLinesDetailed);
    return deltaUf;
}

double zgetDeltaUr(const TConstruction& Construction, AustralianHeatflowInOutTypes Direction) {
    return zgetDeltaUr(Construction, Direction, PassView::AsTheyStand(Construction));
}

double zgetDeltaUr(const TConstruction& Construction, AustralianHeatflowInOutTypes Direction,
                   const PassView& Layers) {
    // The drainage correction exists only for a flat roof flagged as inverted; any other element
    // gets zero whatever its layers are.
    if (Construction.ConstructionElement != UElementTypes::id_UFlatRoof ||
        !Construction.isInvertedRoof)
        return 0;
    double r1 = 0;
    for (int i = 1; i <= Construction.LayerCount() - 2; ++i) {
        const TLayer& layer = *Construction.Layer(i);
        // Only layers flagged as XPS count towards r1, and with their rounded resistance, whereas
        // the air-gap correction takes unrounded values.
        if (layer.IsXPSLayer)
            r1 += layer.GetRoundedThermalResistance(Direction, Layers.Options(), Layers.At(i));
    }
    const double rt = Over(1, Construction.getUnmodifiedCombinedMethodUvalue());
    // With p × fx = 0.08 and XPS providing 4.5 of a total of 5, the share 0.9 squared gives 0.08 ×
    // 0.81 = 0.0648. The combined-method U-value before corrections must already be set.
    return Construction.InvertedRoof_p * Construction.InvertedRoof_fx * Squared(Over(r1, rt));
}

double getDeltaUp(const TConstruction& Construction) {
    return getDeltaUp(Construction, PassView::AsTheyStand(Construction));
}

double getDeltaUp(const TConstruction& Construction, const PassView& Layers) {
    const TConstruction& c = Construction;
    if (!c.isSCI_P312 || !c.isInsulationCompressed)
        return 0;
    double lambda = 0;
    double t = 0; // mm
    const int rail = FirstLayerWithRole(c, SF::id_BridgedByRail);
    if (rail >= 0) {
        // The rail layer's conductivity is used for the whole thickness t, including the second
        // compressed layer added below.
        lambda = c.Layer(rail)->Getlambda(Layers.Options(), Layers.At(rail));
        t = c.Layer(rail)->GetmmThickness();
    }
    const int second = FirstLayerWithRole(c, SF::id_NewIsSecondCompressedLayer);
    if (second >= 0)
        t += c.Layer(second)->GetmmThickness();

    // Change of the insulation's resistance when the profile's crowns (width
    // Dp in every Dr) press it down by the profile depth dp.
    const double widthDp = c.P312_mm_Dp_WidthOfProfile;
    const double spacingDr = c.P312_mm_Dr_DistanceBetweenRibs;
    const double depthdp = c.P312_mm_Dp_DepthOfProfile;
    // Traced with Dp 50 in every 200 mm, dp 50, t 200 mm and lambda 0.04: 0.25 × 3.75 = 0.9375,
    // and (0.75 - 1) × 5 = -1.25, so deltaR is -0.3125. This equals the pressed share times the
    // lost depth over lambda, -0.25 × 1.25.
    const double deltaR = Over(widthDp, spacingDr) * Over((t - depthdp) / kMmPerM, lambda) +
                          (Over(spacingDr - widthDp, spacingDr) - 1) * Over(t / kMmPerM, lambda);

    // The change of resistance (never positive) becomes the change of
    // U-value it causes on the combined-method resistance.
    const double rt = Over(1, c.getUnmodifiedCombinedMethodUvalue());
    // Without a total resistance there is no U-value to compare with, so the correction is zero.
    if (rt == 0)
        return 0;
    // Continuing the example with rt 5: 1 / 4.6875 - 1 / 5 = 0.2133 - 0.2, an addition of about
    // 0.0133. Less resistance gives a positive correction.
    return Over(1, rt + deltaR) - Over(1, rt);
}

// Returns one fixing system at a time, 1 or 2; any other number gives zero. A caller wanting both
// adds the two results.
double getDeltaUrc(const TConstruction& Construction, int SystemToReturn) {
    const TConstruction& c = Construction;
    if (!c.isRainscreenCladding || (c.ConstructionElement != UElementTypes::id_UWall &&
                                    c.ConstructionElement != UElementTypes::id_UFloor))
        return 0;
    // Has no starting value: both branches that go on to the switch set it, and the remaining
    // branch returns. A further system must set it too.
    RailAndBracketTypes type;
    double xOrL = 0;
    double nOrA = 0;
    double psi = 0;
    if (SystemToReturn == 1) {
        type = c.RainAndBrackectSystem1;
        xOrL = c.RainscreenCladding_XorL_1;
        nOrA = c.RainscreenCladding_NorA_1;
        psi = c.RainscreenCladding_Psi_1;
    } else if (SystemToReturn == 2) {
        type = c.RainAndBrackectSystem2;
        xOrL = c.RainscreenCladding_XorL_2;
        nOrA = c.RainscreenCladding_NorA_2;
        psi = c.RainscreenCladding_Psi_2;
    } else {
        return 0;
    }
    // The type decides what the two shared fields mean. Brackets of 0.02 W/K at 2 per m² give
    // 0.04; rails of 0.05 W/mK over 30 m in 20 m² give 0.075.
    switch (type) {
    case RailAndBracketTypes::id_BracketType:
        return xOrL * nOrA; // χ × n
    case RailAndBracketTypes::id_RailType:
        return Over(psi * xOrL, nOrA); // ψ × L / A
    case RailAndBracketTypes::id_UndefineRailAndBracketType:
        break;
    }
    return 0;
}

double getDeltaUWindPost(const TConstruction& Construction) {
    const TConstruction& c = Construction;
    if (c.ConstructionElement != UElementTypes::id_UWall || !c.HasWindpost)
        return 0;
    // The linear loss is spread over the wall area: a 2.5 m post at 0.2 W/mK in 25 m² adds 0.02.
    return Over(c.WindpostLengthMeter * c.WindpostPsiz, c.WindpostArea);
}

double zgetDeltaULoftHatch(const TConstruction& Construction) {
    const UElementTypes element = Construction.ConstructionElement;
    if (element != UElementTypes::id_UPitchedRoofz &&
        element != UElementTypes::id_BRE443PitchedRoofInsulationAtCeilingz)
        return 0;
    // A fixed addition for each hatch type, independent of the roof's area and resistance. No
    // hatch leaves the switch and ends at zero.
    switch (Construction.LoftHatchInsulation) {
    case LoftHatchInsulationTypes::id_UninsulatedLoftHatch:
        return 0.015;
    case LoftHatchInsulationTypes::id_25mmLoftHatchInsulation:
        return 0.006;
    case LoftHatchInsulationTypes::id_50mmLoftHatchInsulation:
        return 0.003;
    case LoftHatchInsulationTypes::id_NoLoftHatch:
        break;
    }
    return 0;
}
