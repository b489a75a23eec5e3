/*
 * Prints the step-by-step U-value working of a bridged construction as a chain of sub-tables and
 * splits it over pages. DetailedResultsState in gUvalueReport names the next sub-table;
 * drawSubTable draws it and returns its successor until kFinished. CountDetailedResultPages runs
 * the real drawing in measure-only mode and stores the state each page starts from, and
 * DrawDetailedUvalueResultsPage later resumes from that table, so counting has to come first.
 * Vertical moves within a page go through advance, which keeps the print line and the lines left
 * in step; page breaks depend on that.
 */
#include "printing/uvaluereport/DetailedResults.h"

#include "core/Common.h"
#include "core/print/PrintCanvas.h"
#include "core/print/PrintState.h"
#include "core/print/WorksheetRows.h"
#include "printing/uvaluereport/UvalueReportState.h"
#include "uvalue/engine/UvalueCorrections.h"
#include "uvalue/model/TConstruction.h"
#include "uvalue/model/THeatPathObject.h"
#include "uvalue/model/TLayer.h"
#include "uvalue/texts/UvalueResultTexts.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

// The state after the last sub-table. Drawing and counting loop while the state is below it, and
// drawSubTable returns it for any state it does not know, so the loops end.
constexpr int kFinished = 8;

// The columns and widths of the section, set up at each entry.
struct Columns {
    // The room for a layer name in the first column. This and the other fields are in inches; Col1
    // and Col2 are positions on the page, the rest are widths.
    double Label = 0;
    double Col1 = 0;
    double Col2 = 0;
    double Indent = 0;
    double Symbol = 0;
};
// Filled by setUp and read by nearly all the drawing helpers, so setUp has to run before a
// sub-table is drawn or measured.
Columns gColumns;

double lineHeight() {
    return gPrint.GlobalLineHeight;
}

double rightEdge() {
    return gPrint.GlobalPageWidthInches - RightMarginInches(false);
}

// n lines down, taken from the lines left on the page.
void advance(double n) {
    // A negative n moves up and gives the lines back: advance(-0.5) adds half a line to
    // GlobalLinesLeft. Changing GlobalPrintY alone would make the page break come too late or too
    // early.
    gPrint.GlobalPrintY += n * lineHeight();
    gUvalueReport.GlobalLinesLeft -= n;
}

// Down to Y (the bottom of a wrapped text or of worksheet rows), taken from the lines left too.
void advanceTo(double Y) {
    // Without a line height nothing moves, which avoids a division by zero. At 0.2 inch a line, a
    // bottom 0.5 inch lower counts as 2.5 lines.
    if (lineHeight() > 0)
        advance((Y - gPrint.GlobalPrintY) / lineHeight());
}

void textAt(const QString& Text, double X) {
    if (!Text.isEmpty())
        PrintTextAt(Text, -1, false, X, gPrint.GlobalPrintY);
}

// A text at X; the position after it.
double textAfter(double X, const QString& Text) {
    // The width is measured in the font selected at this moment, the same one the text is printed
    // in.
    textAt(Text, X);
    return X + TextWidthInches(Text);
}

// An empty text prints nothing but the line is still taken, so a call with an empty first text is
// a blank line.
void twoColumns(const QString& First, const QString& Second = QString()) {
    textAt(First, gColumns.Col1);
    textAt(Second, gColumns.Col2);
    advance(1);
}

// Takes two lines, the heading and a blank one, and leaves the base font selected. Callers often
// take part of the blank line back with a negative advance.
void subHeading(const QString& Text) {
    SetBasePrintFont(FontStyle::Bold);
    twoColumns(Text);
    SetBasePrintFont();
    twoColumns(QString());
}

// Ends with the base font selected, so an underline or bold set before the call is lost. The term
// function does the same; set a font style after them, not before.
double subscriptWidth(const QString& Subscript) {
    const CanvasFont base = BasePrintFont();
    SetPrintFont(base.Name, base.Style, 5);
    const double width = TextWidthInches(Subscript);
    SetBasePrintFont();
    return width;
}

// A term: Text after a gap as wide as Gap, with Subscript in 5 points half a line lower; the
// position after the subscript.
double term(double X, const QString& Gap, const QString& Text, const QString& Subscript) {
    double x = X + (Gap.isEmpty() ? 0 : TextWidthInches(Gap));
    x = textAfter(x, Text);
    const CanvasFont base = BasePrintFont();
    SetPrintFont(base.Name, base.Style, 5);
    if (!Subscript.isEmpty())
        PrintTextAt(Subscript, -1, false, x, gPrint.GlobalPrintY + lineHeight() / 2);
    // Measured while the 5 point font is still selected; after the reset the next text would stand
    // too far right.
    x += TextWidthInches(Subscript);
    SetBasePrintFont();
    return x;
}

// Text word-wrapped from X to the right margin at the print line; the bottom of the text.
double wrapped(const QString& Text, double X) {
    // Works on a copy, so the print line stays where it was. Callers hand the result to advanceTo
    // to move down and count the lines.
    double y = gPrint.GlobalPrintY;
    // Keeps the width positive when X is already at or past the right margin.
    PrintWrappedText(y, Text, true, X, std::max(rightEdge() - X, 0.01), TextFormat());
    return y;
}

QString pathSub(const char* Prefix, int k) {
    return QString::fromLatin1(Prefix) + QString::number(k);
}

// The text, cut short with "..." to fit Width.
QString fitted(const QString& Text, double Width) {
    if (TextWidthInches(Text) <= Width)
        return Text;
    QString text = Text;
    // Stops at an empty text, so the result can be a bare "..." that is still wider than Width, as
    // with a negative Width.
    while (!text.isEmpty() && TextWidthInches(text + QStringLiteral("...")) > Width)
        text.chop(1);
    return text + QStringLiteral("...");
}

// Before a group of terms Width wide: a new line from Restart when it would pass the right
// margin.
void breakBefore(double& X, double Width, double Restart) {
    // At or left of Restart nothing has been set on this line yet, so a group wider than the whole
    // line stays here and does not leave an empty line behind.
    if (X + Width <= rightEdge() || X <= Restart)
        return;
    advance(1);
    X = Restart;
}

bool isSuspendedFloor(const TConstruction& c) {
    return c.ConstructionElement == UElementTypes::id_USuspendedGroundFloor;
}

// Null entries are dropped. The sub-tables number paths by their place in this list, so path 2 is
// the same path in each of them.
std::vector<const THeatPathObject*> pathsOf(const TConstruction& c) {
    std::vector<const THeatPathObject*> paths;
    for (int i = 0; i < c.HeatPathList.count(); ++i)
        if (const THeatPathObject* path = c.HeatPathList.object(i))
            paths.push_back(path);
    return paths;
}

// Measures with the base font and therefore selects it first. The result depends on the page
// width, the margins and the layer names in this Direction.
void setUp(TConstruction& c, AustralianHeatflowInOutTypes Direction) {
    if (PrintDevice* canvas = gPrint.GlobalPrintCanvas)
        canvas->setTextAlignment(TextAlignment::Left);
    SetBasePrintFont();
    gPrint.GlobalLineHeight = TextHeightInches(QStringLiteral("Xy"));
    const double left = LeftMarginInches(false);
    // The least width of the name column; the loop widens it to the longest name among the layers
    // that have a resistance.
    double label = TextWidthInches(QStringLiteral("Resistance of non-bridged layers, R#=###"));
    for (int i = 0; i < c.LayerCount(); ++i) {
        const TLayer* layer = c.Layer(i);
        if (layer != nullptr && layer->GetRoundedThermalResistance(Direction) > 0)
            label =
                std::max(label, TextWidthInches(layer->GetName(false, false, &c, i, Direction)));
    }
    // The value column keeps room for the widest value before the right margin; longer names
    // are cut short to the room left of it.
    const double room = rightEdge() - left - TextWidthInches(QStringLiteral("###")) -
                        TextWidthInches(QStringLiteral("999.999 m²K/W (9.999 * cos(99.9))"));
    // With room for 4 inches and a longest name of 5 the column is 4 wide, and fitted shortens
    // that name. On a very narrow page the width is 0, not negative.
    gColumns.Label = std::max(std::min(label, room), 0.0);
    gColumns.Col1 = left;
    gColumns.Col2 = left + gColumns.Label + TextWidthInches(QStringLiteral("###"));
    gColumns.Indent = TextWidthInches(QStringLiteral("  "));
    gColumns.Symbol = TextWidthInches(QStringLiteral("X"));
    gPrint.GlobalWorksheetColumns[0] = left;
}

// Sub-table 0: the non-bridged layers and their resistance.
void nonBridgedLayers(TConstruction& c, AustralianHeatflowInOutTypes Direction) {
    // Takes back half of the blank line under the section heading.
    advance(-0.5);
    const bool suspended = isSuspendedFloor(c);
    if (suspended) {
        advance(0.25);
        subHeading(QStringLiteral("Calculation of U-value for floor deck (Uf)"));
        advance(-0.5);
    }
    const int b = c.getNumberOfBridgedLayersInConstruction(false);
    twoColumns(
        QStringLiteral("Construction includes %1%2")
            .arg(b)
            .arg(b == 1 ? QStringLiteral(" bridged layer") : QStringLiteral(" bridged layers")));
    advance(0.25);
    SetBasePrintFont(FontStyle::Underline);
    twoColumns(QStringLiteral("Non-bridged layers"));
    SetBasePrintFont();

    // Zero means no pitch correction. Only the two pitched roof types start with the roof's pitch,
    // and the loop drops it at a loft space, so that layer and those after it are printed
    // uncorrected.
    double pitch =
        c.ConstructionElement == UElementTypes::id_UPitchedRoofz ||
                c.ConstructionElement == UElementTypes::id_BRE443PitchedRoofInsulationAtCeilingz
            ? c.RoofPitch
            : 0;
    // The last layer of a suspended floor is left out of the list; the deck underside resistance
    // is printed after the loop.
    const int count = c.LayerCount() - (suspended ? 1 : 0);
    for (int i = 0; i < count; ++i) {
        const TLayer* layer = c.Layer(i);
        if (layer == nullptr)
            continue;
        if (layer->LayerType == LayerTypes::id_LoftSpace)
            pitch = 0;
        // Bridged layers are named in the next sub-table.
        if (layer->getBridgeType() != 0)
            continue;
        const double R = layer->GetRoundedThermalResistance(Direction);
        if (R == 0)
            continue;
        // The underline closes the column above the total. It appears when the last layer is
        // itself listed, not when that layer is bridged or has no resistance.
        if (i == c.LayerCount() - 1)
            SetBasePrintFont(FontStyle::Underline);
        QString value = QString::asprintf("%0.3f m²K/W", R * PitchFactor(*layer, c, pitch));
        // Shows both the corrected value and its origin: the resistance before correction and the
        // pitch in brackets.
        if (pitch > 0)
            value = QString::asprintf("%s (%0.3f * cos(%0.1f))", qUtf8Printable(value), R, pitch);
        twoColumns(fitted(QStringLiteral("  ") + layer->GetName(false, false, &c, i, Direction),
                          gColumns.Label),
                   value);
        SetBasePrintFont();
    }
    if (suspended)
        twoColumns(
            QStringLiteral("  Deck underside surface resistance"),
            QString::asprintf("%0.3f m²K/W", c.zSuspendedGroundFloorUndersideSurfaceResistance));
    const QString label = QStringLiteral("Resistance of non-bridged layers, ");
    term(gColumns.Col1, QString(), label + u'R', QStringLiteral("NB"));
    textAt(QStringLiteral(" ="), gColumns.Col1 + TextWidthInches(label) + gColumns.Symbol +
                                     subscriptWidth(QStringLiteral("NB")));
    // Selected after the term and the subscript measurement, since both return to the base font.
    SetBasePrintFont(FontStyle::Underline);
    textAt(QString::asprintf("%0.3f m²K/W", c.getUnBridgedThermalResistance(Direction)),
           gColumns.Col2);
    SetBasePrintFont();
    advance(0.5);
    twoColumns(QString());
}

// Sub-table 1: the bridged layers and the heat-flow paths.
void bridgedLayersAndPaths(TConstruction& c, AustralianHeatflowInOutTypes Direction) {
    // Gives the bridged layers their numbers, the L and B numbers that the formulas further down
    // use as subscripts, then lists the heat-flow paths.
    const int b = c.getNumberOfBridgedLayersInConstruction(false);
    twoColumns(b == 1 ? QStringLiteral("Bridged layer") : QStringLiteral("Bridged layers"));
    int k = 0;
    for (int i = 0; i < c.LayerCount(); ++i) {
        const TLayer* layer = c.Layer(i);
        // Bridged layers outside a ventilated cavity are passed over before k is raised, so they
        // leave no gap in the numbering.
        if (layer == nullptr || layer->getBridgeType() <= 0 || layer->OutsideVentedCavity6946_2007)
            continue;
        ++k;
        const QString bridge =
            QStringLiteral(" bridged by %1 (B%2)").arg(layer->GetBridgeName()).arg(k);
        const QString tail = QStringLiteral(" (L%1)").arg(k);
        // The layer number and the bridge text are measured first and kept whole; the layer name
        // is what gets cut.
        const double room = rightEdge() - gColumns.Col1 - TextWidthInches(bridge + tail);
        const double x = textAfter(
            gColumns.Col1,
            fitted(QStringLiteral("  ") + layer->GetName(false, false, &c, i, Direction), room) +
                tail);
        textAt(bridge, x);
        advance(1);
    }
    advance(0.5);
    const std::vector<const THeatPathObject*> paths = pathsOf(c);
    for (std::size_t p = 0; p < paths.size(); ++p)
        twoColumns(
            QStringLiteral("  Path %1 - %2").arg(p + 1).arg(paths[p]->PathDescription.left(10)));
    advance(0.5);
}

// Sub-table 2: the resistance and fraction of each path.
void pathResistances(TConstruction& c, AustralianHeatflowInOutTypes Direction) {
    twoColumns(QStringLiteral("Resistance and fraction of heat flow paths"));
    // The non-bridged resistance is common to all paths and is added to each path's own: 0.5 and
    // 2.0 print as "0.500 + 2.000 = 2.500".
    const double rnb = c.getUnBridgedThermalResistance(Direction);
    const std::vector<const THeatPathObject*> paths = pathsOf(c);
    const QString gap = QStringLiteral("  ");
    for (std::size_t p = 0; p < paths.size(); ++p) {
        const int k = static_cast<int>(p) + 1;
        const QString sub = pathSub("P", k);
        term(gColumns.Col1, gap, QStringLiteral("R"), sub);
        // The equals sign goes to a position worked out from symbol widths, not to the one term
        // returns, so the lines align for subscripts of equal width.
        double x = gColumns.Col1 + 3 * gColumns.Symbol + subscriptWidth(sub);
        x = textAfter(x, QStringLiteral("= "));
        x = term(x, QString(), QStringLiteral("R"), QStringLiteral("NB"));
        x = textAfter(x, QStringLiteral(" + "));
        x = term(x, QString(), QStringLiteral("R"), pathSub("L", k));
        const QString sum = QString::asprintf(" = %0.3f + %0.3f ", rnb, paths[p]->Resistance);
        x = textAfter(x, QString::asprintf("%s = %0.3f m²K/W", qUtf8Printable(sum),
                                           rnb + paths[p]->Resistance));
        x = term(x, gap, QStringLiteral("F"), sub);
        // The fraction is stored as a share of 1: 0.15 is printed as 15.000%.
        textAt(QString::asprintf("= %0.3f%%", paths[p]->Fraction * 100), x + 3 * gColumns.Symbol);
        advance(1);
    }
    advance(0.5);
}

// Sub-table 5: the upper resistance limit.
void upperLimit(TConstruction& c, AustralianHeatflowInOutTypes Direction) {
    // Writes the formula twice, first in symbols and then in numbers. For two paths, (0.850/2.500)
    // + (0.150/1.000) is 0.49, whose reciprocal is 2.041. The printed result is read from
    // UpperLimit, so it can differ in the last digit from what the rounded terms give.
    twoColumns(QStringLiteral("Upper resistance limit"));
    const std::vector<const THeatPathObject*> paths = pathsOf(c);
    const double start = gColumns.Col1 + gColumns.Indent;
    double x = term(start, QString(), QStringLiteral("R"), QStringLiteral("upper"));
    x = textAfter(x, QStringLiteral(" = 1 / ( "));
    // Continuation lines start about under the first term, just after the opening bracket.
    const double restart = start + TextWidthInches(QStringLiteral("R = 1 / ( "));
    for (std::size_t p = 0; p < paths.size(); ++p) {
        const int k = static_cast<int>(p) + 1;
        if (p > 0)
            x = textAfter(x, QStringLiteral(" + "));
        // The sample stands for a whole group with two-digit numbers, so a fraction is not torn
        // apart at the margin. Its subscripts are measured at full size, which leaves some slack.
        breakBefore(x, TextWidthInches(QStringLiteral("(FP00/RP00) + ")), restart);
        x = term(x, QString(), QStringLiteral("(F"), pathSub("P", k));
        x = term(x, QString(), QStringLiteral("/R"), pathSub("P", k));
        x = textAfter(x, QStringLiteral(")"));
    }
    textAt(QStringLiteral(" )"), x);
    advance(1);
    x = term(start, QString(), QStringLiteral("R"), QStringLiteral("upper"));
    const double rnb = c.getUnBridgedThermalResistance(Direction);
    QStringList terms;
    for (const THeatPathObject* path : paths)
        terms << QString::asprintf(" (%0.3f/%0.3f) ", path->Fraction, rnb + path->Resistance);
    // The terms wrap from just after the subscript, and advanceTo charges however many lines they
    // took, so many paths still count correctly for the page break.
    advanceTo(wrapped(QStringLiteral(" = 1 / (") + terms.join(QStringLiteral(" + ")) +
                          QString::asprintf(") = %0.3fm²K/W", c.UpperLimit),
                      x));
    advance(0.5);
}

// Sub-table 6: the lower resistance limit.
void lowerLimit(TConstruction& c, AustralianHeatflowInOutTypes Direction) {
    twoColumns(QStringLiteral("Lower resistance limit"));
    // Asks for the count with true where the other sub-tables pass false; the same count drives
    // both the symbols and the numbers below.
    const int layers = c.getNumberOfBridgedLayersInConstruction(true);
    const double start = gColumns.Col1 + gColumns.Indent;
    double x = term(start, QString(), QStringLiteral("R"), QStringLiteral("lower"));
    x = term(x, QString(), QStringLiteral(" = R"), QStringLiteral("NB"));
    const double restart = start + TextWidthInches(QStringLiteral("R = R  "));
    for (int k = 1; k <= layers; ++k) {
        breakBefore(x, TextWidthInches(QStringLiteral(" + 1 / ((FL00/RL00) + (FB00/RB00))")),
                    restart);
        x = term(x, QString(), QStringLiteral(" + 1 / ((F"), pathSub("L", k));
        x = term(x, QString(), QStringLiteral("/R"), pathSub("L", k));
        x = term(x, QString(), QStringLiteral(") + (F"), pathSub("B", k));
        x = term(x, QString(), QStringLiteral("/R"), pathSub("B", k));
        x = textAfter(x, QStringLiteral("))"));
    }
    advance(1);
    x = term(start, QString(), QStringLiteral("R"), QStringLiteral("lower"));
    QString text = QString::asprintf(" = %0.3f", c.getUnBridgedThermalResistance(Direction));
    // Materials are stored in pairs, the layer at 2k and its bridge at 2k + 1, so the second
    // bridged layer reads entries 2 and 3. The loop stops at the first incomplete pair of
    // fractions. ConstructionMatRes has no check of its own and must be at least as long.
    for (int k = 0; k < layers && 2 * k + 1 < static_cast<int>(c.ConstructionMatFrac.size()); ++k) {
        const auto main = static_cast<std::size_t>(2 * k);
        const double fraction = c.ConstructionMatFrac[main];
        // The bridge's share is taken as the rest to 1. With 0.85 at 2.0 and a bridge at 0.5,
        // 0.425 + 0.300 is 0.725 and the term is worth 1.379; added to a non-bridged 0.5 it makes
        // 1.879.
        text += QString::asprintf(" + 1 / ((%0.3f/%0.3f) + (%0.3f/%0.3f))", fraction,
                                  c.ConstructionMatRes[main], 1 - fraction,
                                  c.ConstructionMatRes[main + 1]);
    }
    text += QString::asprintf(" = %0.3fm²K/W", c.LowerLimit);
    advanceTo(wrapped(text, x));
    advance(0.5);
}

// Anything not named here is called a roof, so a new element type that is not a roof needs its own
// case.
QString elementWord(UElementTypes Element) {
    switch (Element) {
    case UElementTypes::id_UWall:
        return QStringLiteral("wall");
    case UElementTypes::id_UFloor:
        return QStringLiteral("floor");
    case UElementTypes::id_USuspendedGroundFloor:
        return QStringLiteral("suspended ground floor");
    case UElementTypes::id_USolidGroundFloorz:
        return QStringLiteral("solid ground floor");
    case UElementTypes::id_BasementWall:
        return QStringLiteral("basement wall");
    case UElementTypes::id_BasementFloor:
        return QStringLiteral("basement floor");
    case UElementTypes::id_UndefinedUElementType:
        return QStringLiteral("element");
    default:
        return QStringLiteral("roof");
    }
}

// The line below the current one, from the indent.
double nextLine(const QString& Text) {
    // The text goes on the current line and the move comes afterwards, so the print line is left
    // on a fresh line. The result is where text on that line would start.
    textAt(Text, gColumns.Col1 + gColumns.Indent);
    advance(1);
    return gColumns.Col1 + gColumns.Indent;
}

// Weights the two limits by p where other constructions take the plain mean. With p = 0.4 and
// limits of 3.0 and 2.0 the total is 1.2 + 1.2 = 2.40; p = 0.5 would give the mean. The total is
// computed here for printing and not stored.
void pWeightedTotal(const TConstruction& c) {
    const QString gap = QStringLiteral("  ");
    double x =
        term(gColumns.Col1 + gColumns.Indent, QString(), QStringLiteral("R"), QStringLiteral("T"));
    x = textAfter(x, QStringLiteral(" = ("));
    x = term(x, gap, QStringLiteral("p x R"), QStringLiteral("upper"));
    x = textAfter(x, QStringLiteral(" + "));
    x = term(x, gap, QStringLiteral("(1 - p) x R"), QStringLiteral("lower"));
    x = textAfter(x, QStringLiteral(" ) = "));
    const double p = c.LightSteelFrame_p;
    textAt(QString::asprintf("(%0.3f x %0.3f + (1 - %0.3f) x %0.3f) = %0.2f m²K/W", p, c.UpperLimit,
                             p, c.LowerLimit, p * c.UpperLimit + (1 - p) * c.LowerLimit),
           x + TextWidthInches(gap));
    advance(1);
}

void steelFrameLines(const TConstruction& c) {
    nextLine(QStringLiteral("Light steel-frame construction - Cold frame or Hybrid type"));
    nextLine(QString::asprintf("Stud depth, d : %0.1f mm    Stud spacing, s : %0.1f mm",
                               c.mmConstructionSteelStudDepth, c.mmConstructionSteelStudSpacing));
    const bool wide = c.ConstructionSteelFlangeWidth ==
                      ConstructionSteelFlangeWidths::id_SteelFlangNotLessThan80mm;
    nextLine(QString::asprintf("Flange width : %s    p : %0.3f",
                               wide ? "not exceeding 80mm" : "not exceeding 50mm",
                               c.LightSteelFrame_p));
    pWeightedTotal(c);
}

void railLines(TConstruction& c) {
    nextLine(QStringLiteral(
        "Built-up metal roof/wall cladding using rail and bracket spacer (SCI P312)"));
    nextLine(QString::asprintf("Rail spacing : %0.1f mm    Rail width : %0.1f mm    Rail depth : "
                               "%0.1f mm",
                               c.P312_mm_RailSpacing_s, c.P312_mm_RailWidth_w,
                               c.P312_mm_RailDepth_d));
    // Prints the name of the first layer with the given role, or no line at all when none has it.
    // Format needs one %1 for the name.
    const auto named = [&](SteelFrameAndRailLayerTypes Role, const char* Format) {
        const int index = FirstLayerWithRole(c, Role);
        if (const TLayer* layer = index >= 0 ? c.Layer(index) : nullptr)
            nextLine(QString::fromLatin1(Format).arg(layer->GetName(
                false, false, &c, index, AustralianHeatflowInOutTypes::id_ReturnUK)));
    };
    named(
        SteelFrameAndRailLayerTypes::id_BridgedByFastenersInLightSteelOrBridgedByMehanicalFasteners,
        "Layer bridged by rail : %1");
    // Compressed insulation adds the sheet profile dimensions and, if there is one, the second
    // insulation layer that the rail does not bridge.
    if (c.isInsulationCompressed) {
        nextLine(QStringLiteral("Insulation compressed by inner or outer sheet."));
        nextLine(QString::asprintf("Sheet profile width : %0.1f mm   Sheet profile depth : %0.1f "
                                   "mm   Sheet profile centres : %0.1f mm",
                                   c.P312_mm_Dp_WidthOfProfile, c.P312_mm_Dp_DepthOfProfile,
                                   c.P312_mm_Dr_DistanceBetweenRibs));
        named(SteelFrameAndRailLayerTypes::id_NewIsSecondCompressedLayer,
              "Second insulation layer not bridged by rail : %1");
    } else {
        nextLine(QStringLiteral("Insulation NOT compressed by inner or outer sheet."));
    }
    pWeightedTotal(c);
}

// Works from the deck to the whole floor: Uf, then the ground, the void and the final U-value. Uf
// is passed in by the caller; the other results are read from the construction, with the formulas
// printed beside them. It ends on its last line without moving down, which the caller's advance
// then does.
void groundFloorWorking(TConstruction& c, double Uf) {
    const QString gap;
    double x = term(gColumns.Col1 + gColumns.Indent, gap, QStringLiteral("U"), QStringLiteral("f"));
    x = textAfter(x, QStringLiteral(" = "));
    textAt(QString::asprintf("%0.3f m²K/W", Uf), x);
    advance(2);
    subHeading(QStringLiteral("Calculation of U-value for ground (Ug)"));
    advance(-1.5);
    advance(1);
    const double rsi = c.getInternalSurfaceResistance(AustralianHeatflowInOutTypes::id_ReturnUK);
    // For a wall of 0.3, a conductivity of 1.5 and resistances of 0.04, 0 and 0.17 the formula
    // gives 0.3 + 1.5 x 0.21 = 0.615 m.
    nextLine(QString::asprintf(
        "Equivalent thickness of ground, dg = %0.3f + %0.3f(%0.3f + %0.3f + %0.3f) = %0.3fm",
        c.WallThickness, c.EarthConductivity,
        c.zSuspendedGroundFloorSubfloorGroundSurfaceResistance, c.ResistanceOfInsulationOnGroundRg,
        rsi, c.GroundFloor_dg));
    advance(0.5);
    const double B = c.GroundFloor_BDashz;
    const double dg = c.GroundFloor_dg;
    // With conductivity 1.5, B = 5 and dg = 0.615 this is 3 / 16.323 x ln(26.54), about 0.603.
    nextLine(QString::asprintf("  Ug = ((2 x %0.3f) / ((Pi x %0.3f) + %0.3f)) x ln(((Pi x %0.3f) "
                               "/ %0.3f) + 1) = %0.3f",
                               c.EarthConductivity, B, dg, B, dg, c.GroundFloor_Ug));
    // Printed only with edge insulation. The vertical form doubles the depth inside the
    // logarithms, which the factor text shows; the horizontal form uses the width as it is.
    if (c.EdgeInsulationType != EdgeInsulationTypes::id_NoEdgeInsulation) {
        const bool vertical = c.EdgeInsulationType == EdgeInsulationTypes::id_VertEdgeInsulation;
        nextLine(QStringLiteral("%1 edge insulation")
                     .arg(vertical ? QStringLiteral("Vertical") : QStringLiteral("Horizontal")));
        const char* factor = vertical ? "2 x " : "";
        const double D = c.EIInsulationWidthDepth / 1000;
        nextLine(QString::asprintf(
            "  Psi = -(%0.3f / Pi) x [ln((%s%0.3f/ %0.3f) + 1) - ln((%s%0.3f/ "
            "(%0.3f + %0.3f)) + 1) = %0.3f",
            c.EarthConductivity, factor, D, c.GroundFloor_dt, factor, D, c.GroundFloor_dt,
            c.GroundFloor_ddash, c.GroundFloor_EdgeReductionFactor));
    }
    advance(1);
    subHeading(QStringLiteral("Calculation of U-value for sub-floor void (Ux)"));
    advance(-0.5);
    // With height 0.3, wall U-value 1.5, B = 5, vents 0.0015, wind 5 and shielding 0.05 the parts
    // are 0.18 and 0.109, together 0.289.
    textAt(QString::asprintf("  Ux = (2 x (%0.3f x %0.3f / %0.3f)) + (1450 x (%0.3f x %0.3f x "
                             "%0.3f / %0.3f)) = %0.3f",
                             c.MeterFloorHeightAboveExtGround, c.UnderfloorWallUvalue, B,
                             c.VentOpening, c.AverageWindSpeed, c.WindShieldFactor, B,
                             c.GroundFloor_Ux),
           gColumns.Col1 + gColumns.Indent);
    advance(2);
    subHeading(QStringLiteral("Floor U-value, U:"));
    advance(-0.5);
    // The deck is in series with the ground and the void, which act side by side and are added
    // first. Uf = 0.25 with 0.603 + 0.289 gives 4 + 1.121 = 5.121, a U-value of 0.195. The
    // right-hand side is the reciprocal of the stored U-value.
    nextLine(QString::asprintf("  1 / U = (1 / %0.3f) + (1 / (%0.3f + %0.3f)) = %0.3f", Uf,
                               c.GroundFloor_Ug, c.GroundFloor_Ux,
                               Over(1, c.GroundFloor_GroundFloorUvalue)));
    textAt(QString::asprintf("  U = %0.3f W/m²K", c.GroundFloor_GroundFloorUvalue),
           gColumns.Col1 + gColumns.Indent);
}

void worksheetRow(const QString& Text) {
    const double y = gPrint.GlobalPrintY;
    PrintWorksheetRow(Text, QString(), QString(), QString(), QString(), QString(), false);
    const double bottom = gPrint.GlobalPrintY;
    // PrintWorksheetRow moves the print line by itself without touching the lines left. The line
    // is put back and the same distance repeated through advanceTo, so that the row counts for the
    // page break.
    gPrint.GlobalPrintY = y;
    advanceTo(bottom);
}

// Sub-table 7: the total resistance, the corrections and the U-value.
void totalResistance(TConstruction& c, AustralianHeatflowInOutTypes Direction) {
    twoColumns(QStringLiteral("Total resistance of ") + elementWord(c.ConstructionElement));
    // One of three workings is printed: steel frame, rail and bracket, or the mean of the two
    // limits. A construction that is both steel-framed and P312 takes the steel frame branch.
    if (c.ConstructionSteelFrameType == ConstructionSteelFrameTypes::id_ColdOrHybridSteelFrame) {
        steelFrameLines(c);
    } else if (c.isSCI_P312) {
        railLines(c);
    } else {
        const bool suspended = isSuspendedFloor(c);
        double x = term(gColumns.Col1 + gColumns.Indent, QString(), QStringLiteral("R"),
                        suspended ? QStringLiteral("F") : QStringLiteral("T"));
        x = textAfter(x, QStringLiteral(" = ("));
        x = term(x, QString(), QStringLiteral("R"), QStringLiteral("upper"));
        x = textAfter(x, QStringLiteral(" + "));
        x = term(x, QString(), QStringLiteral("R"), QStringLiteral("lower"));
        x = textAfter(x, QStringLiteral(" ) / 2 = "));
        const double rf = (c.UpperLimit + c.LowerLimit) / 2;
        textAt(
            QString::asprintf("(%0.3f + %0.3f) / 2 = %0.2f m²K/W", c.UpperLimit, c.LowerLimit, rf),
            x);
        if (suspended) {
            advance(1);
            // The deck's U-value is the reciprocal of the mean resistance just printed: limits of
            // 3.0 and 2.0 give 2.5 and so 0.4.
            groundFloorWorking(c, Over(1, rf));
        }
    }
    advance(1.5);

    const double dUf = zgetDeltaUf(c, c.getUnmodifiedCombinedMethodUvalue(), Direction);
    // The lines are printed from two upwards; a single one is passed over.
    if (c.FastenerReportLinesDetailed.size() > 1)
        for (const QString& line : c.FastenerReportLinesDetailed)
            worksheetRow(line);
    const double dUg = getTotalDeltaUg(c, nullptr, Direction);
    textAt(QString::asprintf("Correction for air gaps, Delta Ug = %0.4fW/m²K", dUg), gColumns.Col1);
    advance(1);
    const double dUr = zgetDeltaUr(c, Direction);
    if (c.ConstructionElement == UElementTypes::id_UFlatRoof && c.isInvertedRoof) {
        advance(1);
        // The correction itself is wanted for every construction, so it is fetched above; its
        // explanation belongs to inverted flat roofs and wraps over as many lines as it needs.
        const QString details = getInvertedRoofDetails(c, dUr);
        if (!details.isEmpty())
            advanceTo(wrapped(QStringLiteral("   ") + details, gColumns.Col1));
    }
    const bool wallOrFloor = c.ConstructionElement == UElementTypes::id_UWall ||
                             c.ConstructionElement == UElementTypes::id_UFloor;
    // The second line of details is optional, and an empty one takes no space.
    if (wallOrFloor && c.isRainscreenCladding) {
        worksheetRow(QStringLiteral("  ") + getRainScreenCladdingDetails(c, 1));
        const QString second = getRainScreenCladdingDetails(c, 2);
        if (!second.isEmpty())
            worksheetRow(QStringLiteral("  ") + second);
        advance(1);
    }
    advance(0.5);

    // The 3 % rule of BS EN ISO 6946: the corrections count only from 3 % of the U-value.
    const double dUp = getDeltaUp(c);
    const double sum = dUf + dUg + dUp + dUr;
    const double U = c.getCombinedMethodUvalue();
    const double Rt = (c.LowerLimit + c.UpperLimit) / 2;
    // This choice affects the wording only, as U arrives already calculated. For U = 0.20 the
    // limit is 0.006: corrections of 0.007 show the full sum, 0.005 the short sentence.
    const QString text =
        sum >= 0.03 * U
            ? QString::asprintf("U = (1 / Rt) + (Delta Uf + Delta Ug + Delta Up + Delta Urc1 + "
                                "Delta Urc2) = (1/%0.4f) + %0.4f + %0.4f + %0.4f + %0.4f + %0.4f "
                                "= %0.2f W/m²K",
                                Rt, dUf, dUg, dUp, getDeltaUrc(c, 1), getDeltaUrc(c, 2), U)
            : QString::asprintf("(Delta Uf + Delta Ug + Delta Up + Delta Ur) is less than 3%% of "
                                "(1 / Rt) so U = (1 / Rt) + (Delta Ur) + (Delta Urc) = %0.2f "
                                "W/m²K",
                                U);
    advanceTo(wrapped(text, gColumns.Col1 + gColumns.Indent));
    advance(1);
}

// The sub-table of the state; the state after it.
int drawSubTable(int State, TConstruction& c, AustralianHeatflowInOutTypes Direction) {
    // The order is 0, 1, 2, 5, 6, 7; states 3 and 4 have no sub-table and would end the section. A
    // new sub-table needs a case here, a predecessor that returns it and an entry in
    // tableAllowance.
    switch (State) {
    case 0:
        nonBridgedLayers(c, Direction);
        return 1;
    case 1:
        bridgedLayersAndPaths(c, Direction);
        return 2;
    case 2:
        pathResistances(c, Direction);
        return 5;
    case 5:
        upperLimit(c, Direction);
        return 6;
    case 6:
        lowerLimit(c, Direction);
        return 7;
    case 7:
        totalResistance(c, Direction);
        return kFinished;
    default:
        return kFinished;
    }
}

// A least number of lines per sub-table, which DetailedResultsLinesNeeded raises to the measured
// number if that is larger. Five layers with one bridged reserve 5 - 1 + 7 = 11 lines for state 0;
// with two paths, state 1 reserves 2 + 1 + 3 = 6.
double tableAllowance(int State, const TConstruction& c) {
    const int b = c.getNumberOfBridgedLayersInConstruction(false);
    const int p = c.GetConstructionHeatFlowPaths();
    const int n = c.LayerCount();
    switch (State) {
    case 0:
        return n - b + 7;
    case 1:
        return b > 2 ? b + 5 : p + b + 3;
    case 2:
        return p + 2;
    case 5:
        return b > 2 ? 3 : 5;
    case 6:
        return 5;
    case 7:
        return static_cast<double>(c.FastenerReportLines.size()) + 5;
    default:
        return 0;
    }
}

bool bridged(const TConstruction* c) {
    return c != nullptr && c->isConstructionBridged(false);
}

// A fresh page of the section: the print line at the page 2 top margin and every line free.
void startSectionPage() {
    SetBasePrintFont();
    gPrint.GlobalLineHeight = TextHeightInches(QStringLiteral("Xy"));
    gPrint.GlobalPrintY = TopMarginPage2Inches(false);
    // The lines between the top margin and the bottom limit: the section never writes below it.
    const double free = gPrint.GlobalPageBottomLimit - gPrint.GlobalPrintY;
    // Rounded down so that a part of a line at the bottom is not counted: 59.4 lines give 59.
    // Without a line height the page has 0 lines.
    gUvalueReport.GlobalLinesPerPage =
        lineHeight() > 0 ? static_cast<int>(std::floor(free / lineHeight())) : 0;
    gUvalueReport.GlobalLinesLeft = gUvalueReport.GlobalLinesPerPage;
}

// Grows the table as needed and fills gaps with T's zero value; a negative index is ignored. Page
// numbers start at 1, so entry 0 is filler. T is deduced from both arguments, so the value must
// have exactly the table's element type.
template <typename T> void storeAt(std::vector<T>& Table, int Index, T Value) {
    if (Index < 0)
        return;
    if (Table.size() <= static_cast<std::size_t>(Index))
        Table.resize(static_cast<std::size_t>(Index) + 1, T{});
    Table[static_cast<std::size_t>(Index)] = Value;
}

} // namespace

// Draws the sub-table in measure-only mode and takes the drop in GlobalLinesLeft as its height,
// then puts everything back. From 40 lines down to 31.5 is 8.5, which an allowance of 11 would
// still override. The next state is discarded, so nothing moves on. The column positions must
// already be set up.
double DetailedResultsLinesNeeded(int State, int Direction, TConstruction& Construction) {
    UvalueReportState& s = gUvalueReport;
    const double y = gPrint.GlobalPrintY;
    const double left = s.GlobalLinesLeft;
    const bool measuring = gPrint.GlobalMeasureOnly;
    gPrint.GlobalMeasureOnly = true;
    drawSubTable(State, Construction, static_cast<AustralianHeatflowInOutTypes>(Direction));
    const double taken = left - s.GlobalLinesLeft;
    // Goes back to the earlier value and not to false, because the page count calls this while it
    // is measuring itself.
    gPrint.GlobalMeasureOnly = measuring;
    gPrint.GlobalPrintY = y;
    s.GlobalLinesLeft = left;
    return std::max(tableAllowance(State, Construction), taken);
}

// Continues from DetailedResultsState and leaves there the first sub-table that did not fit, or
// kFinished. The caller prepares the page first, so that the print line and the lines left are
// valid.
void DrawDetailedUvalueResults(int Direction, TConstruction* Construction) {
    if (Construction == nullptr)
        return;
    TConstruction& c = *Construction;
    UvalueReportState& s = gUvalueReport;
    const auto direction = static_cast<AustralianHeatflowInOutTypes>(Direction);
    setUp(c, direction);
    // Decided before the heading is set, since the heading uses lines and would make a fresh page
    // look partly filled.
    const bool emptyPage = s.GlobalLinesLeft >= s.GlobalLinesPerPage;
    subHeading(emptyPage ? QStringLiteral("Detailed U-value Calculation Results")
                         : QStringLiteral("Detailed U-value Calculation Results (continued)"));
    bool drewAny = false;
    while (s.DetailedResultsState < kFinished) {
        const double needed = DetailedResultsLinesNeeded(s.DetailedResultsState, Direction, c);
        // A sub-table taller than a page goes on an empty page all the same.
        if (s.GlobalLinesLeft < needed && (drewAny || !emptyPage)) {
            // Marks the page as full. The state still names the sub-table that did not fit, so the
            // next page starts with it.
            s.GlobalLinesLeft = 0;
            break;
        }
        s.DetailedResultsState = drawSubTable(s.DetailedResultsState, c, direction);
        drewAny = true;
    }
}

void DrawDetailedUvalueResultsPage(int PageIndex, int Direction, TConstruction* Construction) {
    UvalueReportState& s = gUvalueReport;
    s.DetailedResultsState = 0;
    if (!bridged(Construction))
        return;
    const auto index = static_cast<std::size_t>(PageIndex);
    // A page beyond the stored ones counts as finished and stays blank. So does a negative index,
    // which becomes a huge number in the conversion.
    s.DetailedResultsState =
        index < s.DetailedResultsStartState.size() ? s.DetailedResultsStartState[index] : kFinished;
    if (s.DetailedResultsState >= kFinished)
        return;
    startSectionPage();
    DrawDetailedUvalueResults(Direction, Construction);
}

// Rebuilds the page tables from nothing on each call. A construction that is null or not bridged
// counts as one page but stores no start state, and the page function draws nothing for it.
int CountDetailedResultPages(int Direction, TConstruction* Construction) {
    UvalueReportState& s = gUvalueReport;
    s.DetailedResultsStartState.clear();
    s.DetailedResultsCompleted.clear();
    s.DetailedResultsState = 0;
    if (!bridged(Construction))
        return 1;
    const bool measuring = gPrint.GlobalMeasureOnly;
    gPrint.GlobalMeasureOnly = true;
    const int elements = Construction->zElements.count();
    storeAt(s.DetailedResultsStartState, 1, 0);
    int pages = 0;
    // Each pass starts on an empty page, where even an oversized sub-table is accepted, so the
    // state moves on at least once per pass and the loop ends.
    while (s.DetailedResultsState < kFinished) {
        ++pages;
        startSectionPage();
        DrawDetailedUvalueResults(Direction, Construction);
        const bool finished = s.DetailedResultsState >= kFinished;
        // The page on which the section ends gets the number of elements; the pages before it get
        // 0.
        storeAt(s.DetailedResultsCompleted, pages, finished ? elements : 0);
        // After the last page this stores kFinished for the page that would follow, so a request
        // for that page draws nothing.
        storeAt(s.DetailedResultsStartState, pages + 1, s.DetailedResultsState);
    }
    gPrint.GlobalMeasureOnly = measuring;
    return pages;
}
