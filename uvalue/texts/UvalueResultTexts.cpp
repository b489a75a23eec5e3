/*
 * Writes the U-value texts of a construction for screen, print and automation.
 * getCombinedUvalueStr chooses precision, label and unit, formats the value, then appends the
 * corrections that ComputeCorrections collects and CorrectionsText prints; a caller may also
 * receive them through the details holder. The outcome depends on the program-wide settings in
 * gUvalue and gCore as well as on the arguments. TLayer::GetName is defined here too: it adds the
 * fastener lines for reports and supplies plain names to the inverted roof text.
 */
#include "uvalue/texts/UvalueResultTexts.h"

#include "core/Common.h"
#include "core/CoreGlobals.h"
#include "core/text/NumberFormat.h"
#include "uvalue/UvalueGlobals.h"
#include "uvalue/engine/PassView.h"
#include "uvalue/engine/UvalueCorrections.h"
#include "uvalue/engine/UvalueOptions.h"
#include "uvalue/model/TConstruction.h"
#include "uvalue/model/TLayer.h"
#include "uvalue/products/UvalueProductLists.h"
#include "uvalue/texts/ConstructionSummaryTexts.h"
#include "uvalue/texts/UvalueVocabulary.h"

#include <QStringList>

namespace {

using Dir = AustralianHeatflowInOutTypes;

// The corrections listed after the value, and the limits, in the details
// holder.
TUValueDetails ComputeCorrections(TConstruction& Construction, Dir Direction) {
    TUValueDetails d;
    d.LowerLimit = Construction.LowerLimit;
    d.UpperLimit = Construction.UpperLimit;
    // The fastener correction starts from the unmodified combined U-value, not from the value
    // printed in the line. Direction reaches dUf, dUg and dUr only; dUp and the two dUrc values
    // are asked for without it.
    d.dUf = zgetDeltaUf(Construction, Construction.getUnmodifiedCombinedMethodUvalue(), Direction);
    d.dUg = getTotalDeltaUg(Construction, nullptr, Direction);
    d.dUp = getDeltaUp(Construction);
    d.dUr = zgetDeltaUr(Construction, Direction);
    d.dUrc1 = getDeltaUrc(Construction, 1);
    d.dUrc2 = getDeltaUrc(Construction, 2);
    return d;
}

// "(upper/lower limit ..., dUf ..., ...)" or, short, "(dUf ..., ...)".
QString CorrectionsText(const TUValueDetails& d, bool Long) {
    QString text = QStringLiteral("(");
    if (Long)
        text += QStringLiteral("upper/lower limit %1 / %2m²K/W, ")
                    .arg(FormatFixed(d.UpperLimit, 3), FormatFixed(d.LowerLimit, 3));
    text += QStringLiteral("dUf %1, dUg %2, dUp%3, dUr%4, dUrc1 %5, dUrc2 %6)")
                .arg(FormatFixed(d.dUf, 4), FormatFixed(d.dUg, 4), FormatFixed(d.dUp, 4),
                     FormatFixed(d.dUr, 4), FormatFixed(d.dUrc1, 4), FormatFixed(d.dUrc2, 4));
    return text;
}

// The fastener lines of a layer's name in the reports: the construction's
// fastener row for the layer it marks as bridged by fasteners, else, outside
// SCI P312 and steel frames, the layer's own fasteners and their ΔUf.
QString LayerFastenerLines(const TLayer& Layer, TConstruction& Construction,
                           int LayerIndexWithinConstruction, Dir Direction,
                           const UvalueOptions& Options) {
    const int markedIndex = Construction.getSteelFrameAndRailLayerTypesLayerIndex(
        SteelFrameAndRailLayerTypes::
            id_BridgedByFastenersInLightSteelOrBridgedByMehanicalFasteners);
    // An empty row does not settle the matter: the marked layer then goes on to the test of its
    // own fasteners below.
    const QString fastenerRow = Construction.getConstructionMechanicalFastenerCorrectionStr();
    if (markedIndex == LayerIndexWithinConstruction && !fastenerRow.isEmpty())
        return QStringLiteral("\r\nMechanical fasteners : ") + fastenerRow;
    if (!Construction.isSCI_P312 &&
        Construction.ConstructionSteelFrameType == ConstructionSteelFrameTypes::id_NotSteelFrame &&
        Layer.isBridgedByMechanicalFasteners()) {
        // This ΔUf is based on getOldUvalue, the value that getNoBridgeUvalueStr prints, and on
        // the pass state recorded for the layer.
        const double deltaUf = Layer.getLayerDeltaUf(Direction, Construction.getOldUvalue(),
                                                     Options, RecordedPassState(Layer));
        return QStringLiteral("\r\nMechanical fasteners : ") +
               Layer.TLayer_MechanicalFastenerCorrectionDescription + QStringLiteral("\r\n") +
               QStringLiteral("Delta Uf : ") + FormatFixed(deltaUf, 3);
    }
    return {};
}

} // namespace

QString getCombinedUvalueStr(TConstruction& Construction, bool Long, bool zdps3, bool ForPrint,
                             AustralianHeatflowInOutTypes Direction, bool Add2dpVersion,
                             TUValueDetails* UValueDetails) {
    // Cleared before the early return below, so that a holder used again does not keep the
    // corrections of an earlier construction.
    if (UValueDetails)
        UValueDetails->Clear();
    // With a variable layer there is no single value to state. The details then hold this line
    // alone, with an empty UValue and corrections of 0.
    if (Construction.ContainsVarLayer()) {
        const QString line = QStringLiteral("For U-values see variable layer list.");
        if (UValueDetails)
            UValueDetails->SetCombinedUvalueStr(line);
        return line;
    }

    int decimals = zdps3 ? 3 : 2;
    // The print option cuts three decimals to two, except when the two-decimal figure is to be
    // added in brackets anyway.
    if (ForPrint && gUvalue.PrintCombinedUvalueTo2DPs && !Add2dpVersion)
        decimals = 2;
    // RoundUvalue takes the precision as a flag and FormatFixed as a count. Both derive from
    // decimals, so the rounding and the printed digits agree.
    const bool threeDecimals = decimals == 3;
    const QString blank = gUvalue.AddSpaceBetweenValueAndUnit ? QStringLiteral(" ") : QString();
    // The automation object's caller shows the line as HTML.
    const bool markup = gCore.GlobalRunningAsMode == RunningAsModes::id_ComObject && !ForPrint;
    // Plain text keeps the value and its corrections on one line, parted by a space.
    const QString lineBreak = markup ? QStringLiteral("<br />") : QStringLiteral(" ");
    const QString boldOpen = markup ? QStringLiteral("<b>") : QString();
    const QString boldClose = markup ? QStringLiteral("</b>") : QString();

    const UValueRegions region = Construction.ConstructionProjectRegion;
    QString valueText;
    QString line;
    if (IsInwardOutwardRegion(region)) {
        // Stays in force for a direction that is neither outward nor inward.
        double u = Construction.getCombinedMethodUvalue();
        if (Direction == Dir::id_Outwardz)
            u = Construction.getCombinedMethodUvalueOutward();
        else if (Direction == Dir::id_Inwardz)
            u = Construction.getCombinedMethodUvalueInward();
        QString label;
        QString unit;
        if (IsAustralasianRegion(region)) {
            // Australia and New Zealand state thermal performance as the
            // total R-value, the reciprocal of the rounded U-value.
            label = QStringLiteral("R");
            unit = QStringLiteral("m²K/W");
            // With two decimals, a U-value of 0.2449 is first rounded to 0.24 and gives R 4.17;
            // the reciprocal of the unrounded value would print as 4.08.
            valueText = FormatFixed(Over(1, RoundUvalue(threeDecimals, u)), decimals);
        } else {
            label = QStringLiteral("U");
            unit = QStringLiteral("W/m²K");
            valueText = FormatFixed(
                RoundUvalue(threeDecimals, Construction.getCombinedMethodUvalue()), decimals);
        }
        line = boldOpen + label + QStringLiteral("-value : ") + valueText + blank + unit +
               boldClose + lineBreak;
    } else {
        const QString method = Construction.isSCI_P312 ? QStringLiteral("SCI P312")
                                                       : QStringLiteral("Combined Method");
        // Direction plays no part in choosing the value here, though it still reaches the
        // corrections below.
        const double u = Construction.getCombinedMethodUvalue();
        valueText = FormatFixed(RoundUvalue(threeDecimals, u), decimals);
        // Both figures are rounded from u itself, not one from the other: rounded to nearest,
        // 0.2449 reads "0.245 (0.24) ", whereas rounding 0.245 again could give 0.25. The
        // bracketed figure becomes part of valueText and so also of the UValue text in the
        // details.
        if (Add2dpVersion)
            valueText +=
                QStringLiteral(" (") + FormatFixed(RoundUvalue(false, u), 2) + QStringLiteral(") ");
        line = boldOpen + QStringLiteral("U-value, ") + method + QStringLiteral("  : ") +
               valueText + blank + QStringLiteral("W/m²K") + boldClose + lineBreak;
    }

    TUValueDetails d = ComputeCorrections(Construction, Direction);
    line += CorrectionsText(d, Long);
    // The combined text carries the same markup as the returned line, while UValue holds the bare
    // figure without label, unit or tags.
    if (UValueDetails) {
        d.SetCombinedUvalueStr(line);
        d.SetUValue(valueText);
        *UValueDetails = d;
    }
    return line;
}

QString getNoBridgeUvalueStr(const TConstruction& Construction) {
    // Returns an empty text for a variable layer, where getCombinedUvalueStr returns a pointer to
    // the list. The value below has three decimals whatever the print option says.
    if (Construction.ContainsVarLayer())
        return {};
    return QStringLiteral("U-value (discounting thermal bridges) : %1 W/m²K")
        .arg(FormatFixed(Construction.getOldUvalue(), 3));
}

// dUr is printed as the caller gives it and is not worked out again here, so it must belong to the
// same construction.
QString getInvertedRoofDetails(const TConstruction& Construction, double dUr) {
    QStringList names;
    for (int i = 0; i < Construction.LayerCount(); ++i) {
        const TLayer& layer = *Construction.Layer(i);
        // Without a construction GetName returns the name alone, so no fastener lines get into the
        // list. If no layer is marked as XPS, the list stays blank.
        if (layer.IsXPSLayer)
            names << layer.GetName(false, false, nullptr, i, Dir::id_ReturnUK);
    }
    return QStringLiteral("Rainwater cooling\r\nf.x : %1(W.day)/(m².K.mm)\r\np : %2mm/day\r\n"
                          "Insulation Layer(s) : %3\r\nDelta Ur: %4 W/m².K")
        .arg(FormatFixed(Construction.InvertedRoof_fx, 3),
             FormatFixed(Construction.InvertedRoof_p, 3), names.join(QStringLiteral(", ")),
             FormatFixed(dUr, 4));
}

QString getRainScreenCladdingDetails(const TConstruction& Construction, int SystemToReturn) {
    const TConstruction& c = Construction;
    // Checked first because the choices below treat whatever is not system 1 as system 2.
    if (SystemToReturn != 1 && SystemToReturn != 2)
        return {};
    const bool first = SystemToReturn == 1;
    const RailAndBracketTypes type = first ? c.RainAndBrackectSystem1 : c.RainAndBrackectSystem2;
    const QString& description =
        first ? c.RainAndBrackectDescription1 : c.RainAndBrackectDescription2;
    // The type decides what these two fields mean: X in W/K and n per m² for a bracket, L in m and
    // A in m² for a rail. Psi is printed for a rail only.
    const double xOrL = first ? c.RainscreenCladding_XorL_1 : c.RainscreenCladding_XorL_2;
    const double nOrA = first ? c.RainscreenCladding_NorA_1 : c.RainscreenCladding_NorA_2;
    const double psi = first ? c.RainscreenCladding_Psi_1 : c.RainscreenCladding_Psi_2;
    // Made a string so that one arg call can take all the values. It replaces the markers in a
    // single pass, so a description that itself contains "%3" is printed unchanged.
    const QString number = FormatFixed(SystemToReturn, 0);
    switch (type) {
    case RailAndBracketTypes::id_BracketType:
        return QStringLiteral("Rainscreen cladding bracket system %1: %2 X : %3 W/K  n : %4 per m²")
            .arg(number, description, FormatFixed(xOrL, 3), FormatFixed(nOrA, 3));
    case RailAndBracketTypes::id_RailType:
        return QStringLiteral(
                   "Rainscreen cladding rail system %1: %2 L : %3 m  A : %4 m² Psi :  %5 W/mK")
            .arg(number, description, FormatFixed(xOrL, 3), FormatFixed(nOrA, 3),
                 FormatFixed(psi, 3));
    // An undefined system is no error: it leads to the empty text below.
    case RailAndBracketTypes::id_UndefineRailAndBracketType:
        break;
    }
    return {};
}

// LayerIndexWithinConstruction must be this layer's position in Construction, because
// LayerFastenerLines compares it with the marked layer; a wrong index would put the fastener row
// beside another layer. Each call reads the options anew from the program state.
QString TLayer::GetName(bool AddMechanicalFastenersDescription,
                        [[maybe_unused]] bool AddCorrectionFactors, TConstruction* Construction,
                        int LayerIndexWithinConstruction,
                        AustralianHeatflowInOutTypes Direction) const {
    QString name = LayerName;
    const UvalueOptions options = UvalueOptions::FromProgramState();
    if (options.RemoveProductDecorations)
        name = ProductDisplayName(name, false);
    // The lines need both the flag and a construction. They are added after the product
    // decorations are removed, so that step changes the name only, and they begin with a line
    // break, which makes the result span several lines.
    if (!AddMechanicalFastenersDescription || !Construction)
        return name;
    return name + LayerFastenerLines(*this, *Construction, LayerIndexWithinConstruction, Direction,
                                     options);
}
