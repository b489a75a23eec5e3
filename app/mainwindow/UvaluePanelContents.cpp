/*
 * Builds what the U-value panel shows as plain data, without touching a widget. UvaluePanelFor
 * runs the calculation on the construction first, then reads the same object back through the grid
 * builders and text builders, so the construction is the state they all share. The upper and lower
 * limits travel separately: CombinedText passes a TUValueDetails to the U-value text call, and the
 * limit-ratio test at the end reads it. Cells and headings are matched by position alone, so a
 * change of column order must be made in both.
 */
#include "app/mainwindow/UvaluePanelContents.h"

#include "core/Common.h"
#include "sapmodel/project/SharedResultTexts.h"
#include "sapmodel/texts/SapUvalueDialogTexts.h"
#include "uvalue/UvalueGlobals.h"
#include "uvalue/engine/DynamicProperties.h"
#include "uvalue/engine/UvalueCalculation.h"
#include "uvalue/model/TConstruction.h"
#include "uvalue/texts/ConstructionSummaryTexts.h"
#include "uvalue/texts/UvalueElementNames.h"
#include "uvalue/texts/UvalueResultTexts.h"

#include <cmath>

namespace {

using Direction = AustralianHeatflowInOutTypes;

// Height of the header row whose resistance header has a third line.
constexpr int kTallHeaderHeight = 58;
// The column of the proportional-area U-value in the variable-layer grid.
constexpr int kProportionalColumn = 4;
// The limits of the combined method may be at most this far apart.
constexpr double kMaxLimitRatio = 1.5;

// These regions show results for two heat-flow directions. The test decides the height of the
// header row, the "(out/in)" suffix and the form of the combined hint, which therefore change
// together.
bool InwardOutwardRegion(UValueRegions Region) {
    return Region == UValueRegions::id_Australia_UvalueRegion ||
           Region == UValueRegions::id_NewZealand_UvalueRegion ||
           Region == UValueRegions::id_MiddleEast_UvalueRegionz;
}

// A subset of InwardOutwardRegion: the Middle East has two directions too, but CombinedText gives
// it U-values instead of R-values.
bool RValueRegion(UValueRegions Region) {
    return Region == UValueRegions::id_Australia_UvalueRegion ||
           Region == UValueRegions::id_NewZealand_UvalueRegion;
}

// The element kinds whose rows can show a roof pitch.
bool PitchedRoof(UElementTypes Kind) {
    return Kind == UElementTypes::id_UPitchedRoofz ||
           Kind == UElementTypes::id_BRE443PitchedRoofInsulationAtRafterFlatCeilingz;
}

// Ground floors and basements take no condensation check.
bool GroundOrBasement(UElementTypes Kind) {
    // The test covers a span of enumerator values, so it depends on the declaration order of
    // UElementTypes: a kind inserted between the two ends would lose its condensation check as
    // well.
    const int kind = static_cast<int>(Kind);
    return kind >= static_cast<int>(UElementTypes::id_USuspendedGroundFloor) &&
           kind <= static_cast<int>(UElementTypes::id_BasementFloor);
}

// Makes owned strings from the views, so that a caller such as UvalueLayerHeaders can append to a
// heading without altering the shared table.
template <std::size_t N> QStringList Texts(const std::array<QStringView, N>& Table) {
    QStringList texts;
    for (QStringView text : Table)
        texts << text.toString();
    return texts;
}

QString ThreeDecimals(double Value) {
    return QString::asprintf("%0.3f", Value);
}

// NaN compares false with everything, so "Value < 0" alone would let it pass. Zero is accepted.
bool NegativeOrUndefined(double Value) {
    return std::isnan(Value) || Value < 0;
}

UvaluePanelGrid ConstructionLayerGrid(TConstruction& Construction) {
    UvaluePanelGrid grid;
    grid.Headers = UvalueLayerHeaders(Construction);
    if (InwardOutwardRegion(Construction.ConstructionProjectRegion))
        grid.HeaderHeight = kTallHeaderHeight;
    const bool pitched = PitchedRoof(Construction.ConstructionElement);
    // Cleared at the loft layer before that layer's own row is made. With tiles at 0, a loft space
    // at 1 and insulation at 2, only row 0 of a pitched roof gets a pitch; the loft and what
    // follows stay blank.
    bool beforeLoft = true;
    for (int i = 0; i < Construction.LayerCount(); ++i) {
        const TLayer& layer = *Construction.Layer(i);
        if (layer.GetLayerType() == LayerTypes::id_LoftSpace)
            beforeLoft = false;
        // Ten cells in the order of the headings from UvalueLayerHeaders; the resistance must stay
        // at index 4, where that function adds its suffixes. The first cell numbers the layers
        // from 0.
        grid.Rows.push_back(
            {QString::number(i), layer.LayerName, layer.GetmmThicknessStr(), layer.GetlambdaStr(),
             LayerResistanceStr(&Construction, layer), layer.GetVpResVStr(), layer.GetVpResTStr(),
             pitched && beforeLoft ? QString::asprintf("%0.1f°", Construction.RoofPitch)
                                   : QString(),
             LayerBridgingText(layer),
             layer.Linked ? QStringLiteral("True") : QStringLiteral("False")});
    }
    return grid;
}

UvaluePanelGrid VariableLayerGrid(const TConstruction& Construction, bool HideProportional) {
    UvaluePanelGrid grid;
    grid.Headers = Texts(LayerGridHeadingsUvalue);
    if (HideProportional)
        grid.HiddenColumns.push_back(kProportionalColumn);
    for (int i = 0; i < Construction.VarLayerCollection.count(); ++i) {
        const TLayer& layer = *Construction.VarLayerCollection.object(i);
        // VarLayerUvalue is the cell at index 4, the one kProportionalColumn hides. Moving a cell
        // here means changing that constant too.
        grid.Rows.push_back({QString::number(i), layer.LayerName, layer.GetmmThicknessStr(),
                             layer.GetlambdaStr(), ThreeDecimals(layer.VarLayerUvalue),
                             ThreeDecimals(layer.VarLayerCombinedMethodUvalue),
                             ThreeDecimals(layer.AirGapDeltaU), LayerBridgingText(layer)});
    }
    // At least two rows: the header and one.
    if (grid.Rows.empty())
        grid.Rows.push_back(QStringList(static_cast<int>(LayerGridHeadingsUvalue.size())));
    return grid;
}

PanelText CombinedText(TConstruction& Construction, TUValueDetails& Details) {
    PanelText text;
    // Made for all regions, even where the text is replaced below, because this is the one call
    // that receives Details, and UvaluePanelFor needs the limits from it.
    text.Text = getCombinedUvalueStr(Construction, false, false, false, Direction::id_ReturnUK,
                                     false, &Details);
    const UValueRegions region = Construction.ConstructionProjectRegion;
    if (!InwardOutwardRegion(region)) {
        text.Hint =
            getCombinedUvalueStr(Construction, true, false, false, Direction::id_ReturnUK, false);
        return text;
    }
    if (RValueRegion(region)) {
        // An R-value is the reciprocal of the U-value: 0.4 W/m²K gives 2.500 m²K/W. Outward comes
        // first, as in the "(out/in)" heading.
        const double outward = Over(1, Construction.getCombinedMethodUvalueOutward());
        const double inward = Over(1, Construction.getCombinedMethodUvalueInward());
        text.Text = QString::asprintf("R-value %0.3fm²K/W / %0.3fm²K/W (out/in)", outward, inward);
        text.Hint = QString::asprintf("Out - %0.3fm²K/W\r\nIn - %0.3fm²K/W", outward, inward);
        return text;
    }
    // Reached by the one region that has two directions but no R-values; the text stays as set
    // above and the hint gives a U-value for each direction.
    text.Hint =
        QStringLiteral("Out - ") +
        getCombinedUvalueStr(Construction, true, false, false, Direction::id_Outwardz, false) +
        QStringLiteral("\r\nIn - ") +
        getCombinedUvalueStr(Construction, true, false, false, Direction::id_Inwardz, false);
    return text;
}

} // namespace

QStringList UvalueLayerHeaders(const TConstruction& Construction) {
    QStringList headers = Texts(LayerGridHeadingsCondensation);
    QString& resistance = headers[4];
    // Both suffixes can apply, which gives the heading three lines: its own text, "(uv/v)" and
    // "(out/in)".
    if (Construction.getSlightleyVentedCavityLayer())
        resistance += QStringLiteral("\n\r(uv/v)");
    if (InwardOutwardRegion(Construction.ConstructionProjectRegion))
        resistance += QStringLiteral("\n\r(out/in)");
    return headers;
}

bool HasNegativeLayerValues(const TConstruction& Construction) {
    for (int i = 0; i < Construction.LayerCount(); ++i) {
        const TLayer& layer = *Construction.Layer(i);
        // Tests the unrounded and unadjusted figures, not the texts the grid displays. The
        // resistance is taken for one direction, id_ReturnUK, in every region. A construction
        // without layers gives false.
        for (double value : {layer.GetmmThickness(), layer.Getlambda(),
                             layer.GetUNRoundedThermalResistance(Direction::id_ReturnUK),
                             layer.GetUnAdjustedVpResV(), layer.GetUnAdjustedVpResT()})
            if (NegativeOrUndefined(value))
                return true;
    }
    return false;
}

QString NegativeValuesMessage() {
    return QStringLiteral(
        "The calculation contains one or more negative values, please check the data.");
}

UvaluePanelContents UvaluePanelFor(TConstruction& Construction, bool CheckCondensation,
                                   PanelSender Sender, bool HideProportional) {
    UvaluePanelContents panel;
    panel.HasVariableLayers = Construction.ContainsVarLayer();
    // Must come before the grids and texts below, which read the construction and would otherwise
    // not show this calculation's figures.
    CalculateUvalue(Construction, CheckCondensation);
    panel.Layers = ConstructionLayerGrid(Construction);
    panel.VariableLayers = VariableLayerGrid(Construction, HideProportional);
    // The four texts go into a single arg call, which replaces all markers in one pass; with
    // chained calls, a "%2" typed into a name would be taken for a marker.
    panel.Details = QStringLiteral("%1 | %2 | %3 | %4")
                        .arg(Construction.ConstructionName, Construction.ConstructionDescription,
                             Construction.ConstructionProjectRef,
                             UElementTypeName(Construction.ConstructionElement));
    const int variableLayers = Construction.VarLayerCollection.count();
    panel.VariableLayerCount = variableLayers > 0
                                   ? QStringLiteral("Variable layers : %1").arg(variableLayers)
                                   : QStringLiteral("Variable layers : none");
    TUValueDetails details;
    panel.CombinedUvalue = CombinedText(Construction, details);
    panel.Admittance = getAdmittanceStr(Construction) + u' ' + getKappamStr(Construction);
    // Shown and allowed differ for ground floors and basements: without variable layers their box
    // stays visible but may not be ticked. With variable layers it is neither shown nor allowed.
    panel.CondensationShown = !panel.HasVariableLayers;
    panel.CondensationAllowed =
        !panel.HasVariableLayers && !GroundOrBasement(Construction.ConstructionElement);
    panel.VapourResistanceZeroShown = gUvalue.SetAllToZero;
    panel.InsulationRoundedShown = gUvalue.GlobalRoundDownThermalResistance;
    // Steel-frame constructions and those marked isSCI_P312 are not held to the limit ratio.
    const bool exempt =
        Construction.ConstructionSteelFrameType != ConstructionSteelFrameTypes::id_NotSteelFrame ||
        Construction.isSCI_P312;
    // The comparison is strict: limits of 3.0 and 2.0 give exactly 1.5 and no message, while 3.2
    // and 2.0 give 1.6 and the message. It depends on CombinedText having run with details.
    if (Sender != PanelSender::Resize && !exempt &&
        Over(details.UpperLimit, details.LowerLimit) > kMaxLimitRatio)
        panel.LimitRatioMessage =
            QStringLiteral("This calculation method is not applicable because the ratio of the "
                           "upper to lower limit exceeds 1.5");
    return panel;
}
