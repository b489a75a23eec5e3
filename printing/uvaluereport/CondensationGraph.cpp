/*
 * Lays out and draws a section through a construction with its temperature and dew point lines.
 * The layout step computes the axis, scale, layer bands and texts as plain lists of lines and
 * texts in page inches, without drawing any of them; the drawing step then sends these lists to
 * the canvas. Floors and roofs are laid out as if upright and turned as a whole about the graph's
 * centre by the page rotation. The layout fills one structure in stages, each using values set by
 * earlier ones, so their order matters. Both steps work through the shared print state gPrint.
 */
#include "printing/uvaluereport/CondensationGraph.h"

#include "core/Common.h"
#include "core/print/PrintCanvas.h"
#include "core/print/PrintState.h"
#include "uvalue/engine/VapourPressure.h"
#include "uvalue/model/TConstruction.h"
#include "uvalue/model/TLayer.h"

#include <algorithm>
#include <cmath>

namespace {

// The angle selects the text positions, the page direction the layers run along and, for 90, the
// layer order. Elements not listed, walls among them, stay upright.
int rotationOf(UElementTypes Element) {
    switch (Element) {
    case UElementTypes::id_UFloor:
    case UElementTypes::id_USuspendedGroundFloor:
    case UElementTypes::id_USolidGroundFloorz:
    case UElementTypes::id_BasementFloor:
        return 90;
    case UElementTypes::id_UFlatRoof:
    case UElementTypes::id_UPitchedRoofz:
    case UElementTypes::id_UCathRoof:
    case UElementTypes::id_BRE443PitchedRoofInsulationAtCeilingz:
    case UElementTypes::id_BRE443PitchedRoofInsulationAtRafterFlatCeilingz:
        return -90;
    default:
        return 0;
    }
}

struct Season {
    // Filled by position in seasonOf, and all six are doubles, so a changed order would still
    // compile and silently swap values.
    double InternalTemp, ExternalTemp, InternalRH, ExternalRH, InternalPress, ExternalPress;
};

Season seasonOf(const TConstruction& c, int Which) {
    // Only 1 selects the summer values; any other number gives winter. profileOf follows the same
    // rule, so the axis and the curves belong to one season.
    if (Which == 1)
        return {c.InternalSumTemp, c.ExternalSumTemp,  c.InternalSumRH,
                c.ExternalSumRH,   c.InternalSumPress, c.ExternalSumPress};
    return {c.InternalWntTemp, c.ExternalWntTemp,  c.InternalWntRH,
            c.ExternalWntRH,   c.InternalWntPress, c.ExternalWntPress};
}

struct LayerProfile {
    double TempBelow, TempAbove, DewBelow, DewAbove;
};

LayerProfile profileOf(const TLayer& Layer, int Which) {
    if (Which == 1)
        return {Layer.SumInterfaceTempBelow, Layer.SumInterfaceTempAbove, Layer.SumDewTempBelow,
                Layer.SumDewTempAbove};
    return {Layer.InterfaceTempBelow, Layer.InterfaceTempAbove, Layer.DewTempBelow,
            Layer.DewTempAbove};
}

double textWidth(const QString& Text) {
    return TextWidthInches(Text);
}

// The thickness a layer's band is drawn with, in mm: a layer without one (but the two air
// surfaces) takes 10 mm.
double bandMm(const TLayer& Layer) {
    const double mm = Layer.GetmmThickness();
    if (mm > 0)
        return mm;
    const bool surface = Layer.LayerType == LayerTypes::id_ExtAirSurface ||
                         Layer.LayerType == LayerTypes::id_IntAirSurface;
    // A surface without thickness gets a zero-width band, so its temperature change shows as a
    // vertical step.
    return surface ? 0 : 10;
}

// The parts of a layer's band in mm, in the order drawn.
std::vector<double> partsOf(const TLayer& Layer) {
    const double total = bandMm(Layer);
    const double second = Layer.GetmmSecondPatternThickness();
    const double third = Layer.GetmmThirdPatternThickness();
    // Without a second pattern the third is ignored and the band stays whole.
    if (second <= 0)
        return {total};
    // The rest is what the two patterns leave over, held at zero so that drawing never steps
    // backwards. With a total of 100, a second of 30 and a third of 20 it is 50, giving 30, 50, 20
    // with the second inside, else 50, 30, 20.
    const double rest = std::max(total - second - std::max(third, 0.0), 0.0);
    std::vector<double> parts = Layer.SecondPatternInside == 1 ? std::vector<double>{second, rest}
                                                               : std::vector<double>{rest, second};
    if (third > 0)
        parts.push_back(third);
    return parts;
}

void addText(CondensationGraphLayout& g, const QString& Text, double X, double Y,
             TextAlignment Alignment = TextAlignment::Left) {
    g.Texts.push_back({Text, X, Y, Alignment});
}

void layOutTicks(CondensationGraphLayout& g, const Season& s, double L) {
    // Reduced drawings (M above 1) shrink the offsets divided by this; enlarged ones keep them at
    // full size.
    const double mt = std::max(g.Scale.M, 1.0);
    const double degree = (g.J - g.H) / (g.Axis.Hi - g.Axis.Lo);
    // Ticks stand at whole degrees, so the air temperatures are rounded to match one of them; an
    // exact half normally goes to the even number, 20.5 to 20.
    const int external = static_cast<int>(std::nearbyint(s.ExternalTemp));
    const int internal = static_cast<int>(std::nearbyint(s.InternalTemp));
    const double markX = g.K + MMToInches(2.5) / mt;
    for (int T = g.Axis.Hi; T >= g.Axis.Lo; --T) {
        const double y = g.yOf(T);
        // Hi is a multiple of 5, so counting down from it puts the labels on multiples of 5.
        const bool major = (g.Axis.Hi - T) % 5 == 0;
        g.Ticks.push_back({T, y, major});
        const double length = major ? MMToInches(5) / mt : MMToInches(2.5);
        g.Lines.push_back({g.K - length, y, g.K, y});
        if (major) {
            const QString label = QString::asprintf("%d°C", T);
            if (g.Rotation == 0)
                addText(g, label, g.K - MMToInches(7) / mt, y - degree / 2 + L / 2,
                        TextAlignment::Right);
            else if (g.Rotation == 90)
                addText(g, label, g.K - 1.5 * L, y, TextAlignment::Centre);
            else
                addText(g, label, g.K - MMToInches(7) / mt, y + L / 2, TextAlignment::Centre);
        }
        const auto mark = [&](const QString& Name, double RH) {
            const QString rh = QString::asprintf(" %0.1f%%RH", RH);
            if (g.Rotation == 0) {
                addText(g, Name, markX, y - degree);
                addText(g, rh, markX, y - degree + L);
            } else if (g.Rotation == 90) {
                addText(g, Name, markX, y);
                addText(g, rh, markX + L, y);
            } else {
                addText(g, Name, markX + 2 * L, y);
                addText(g, rh, markX + L, y);
            }
        };
        if (T == external)
            mark(QStringLiteral(" External"), s.ExternalRH);
        // When both temperatures round to the same degree only the external mark is written, as
        // the two would overprint each other.
        if (T == internal && internal != external)
            mark(QStringLiteral(" Internal"), s.InternalRH);
    }
}

void layOutBands(CondensationGraphLayout& g, const TConstruction& c, int Which, double L) {
    const int n = c.LayerCount();
    // The direction decides which end layer is left out: first to last omits the last layer, last
    // to first omits layer 0.
    const bool fromFirst = (rotationOf(c.ConstructionElement) == 90) ||
                           c.ConstructionElement == UElementTypes::id_BasementWall;
    std::vector<int> order;
    if (fromFirst)
        for (int i = 0; i + 1 < n; ++i)
            order.push_back(i);
    else
        for (int i = n - 1; i >= 1; --i)
            order.push_back(i);
    const double w4 = textWidth(QStringLiteral("4"));
    const double h4 = TextHeightInches(QStringLiteral("4"));
    const double halfX = textWidth(QStringLiteral("X")) / 2;
    int printed = 0;
    double x = g.S;
    for (const int i : order) {
        const TLayer* layer = c.Layer(i);
        if (layer == nullptr)
            continue;
        const double start = x;
        for (const double mm : partsOf(*layer)) {
            // Millimetres to inches, then to scale: 254 mm at M = 2 is drawn 5 inches wide.
            const double width = mm / 25.4 / g.Scale.M;
            g.Lines.push_back({x, g.H, x, g.J});
            if (i != 0 && i != n - 1) {
                double a = -w4 / 2;
                double b = -h4 / 2;
                if (g.Rotation == 90) {
                    a = -w4;
                    b = -h4;
                } else if (g.Rotation == -90) {
                    a = h4 / 2;
                    b = w4 / 2;
                }
                // Numbers alternate between two heights so that those of thin neighbouring bands
                // do not collide. The count runs over parts, so a layer of two parts shows its
                // number twice.
                const double cOffset = printed % 2 == 0 ? -halfX : halfX;
                ++printed;
                addText(g, QString::number(i + 1), x + width / 2 + a,
                        (g.H + g.J) / 2 + b + cOffset);
            }
            x += width;
        }
        g.Bands.push_back({i, start, x});
        const LayerProfile p = profileOf(*layer, Which);
        // One straight segment spans the whole layer, across all its parts: the Below value at the
        // starting edge, the Above value at the far edge.
        g.Temperature.push_back({start, g.yOf(p.TempBelow), x, g.yOf(p.TempAbove)});
        g.DewPoint.push_back({start, g.yOf(p.DewBelow), x, g.yOf(p.DewAbove)});
        if (i == 0) {
            if (g.Rotation == 90) {
                addText(g, QStringLiteral("Temperature"), start + 2 * L, g.yOf(p.TempBelow));
                addText(g, QStringLiteral("Dewpoint"), start + L, g.yOf(p.DewBelow));
            } else {
                // Serves the basement wall, the one unrotated element drawn from layer 0.
                const double wx = textWidth(QStringLiteral("X"));
                addText(g, QStringLiteral("Temperature"), start + wx, g.yOf(p.TempBelow) - L / 2);
                addText(g, QStringLiteral("Dewpoint"), start + wx, g.yOf(p.DewBelow) - L / 2);
            }
        }
    }
    g.P = x;
}

void layOutFaces(CondensationGraphLayout& g, const TConstruction& c,
                 AustralianHeatflowInOutTypes Direction, double L) {
    const QString rsi = QString::asprintf("Rsi=%0.2f", c.getInternalSurfaceResistance(Direction));
    const QString rso = QString::asprintf("Rso=%0.2f", c.zgetExternalSurfaceResistance(Direction));
    const double w = textWidth(QStringLiteral("#"));
    const QString inside = QStringLiteral("Inside");
    const QString outside = QStringLiteral("Outside");
    if (g.Rotation == 0) {
        addText(g, inside, g.S, g.J + 0.5 * L);
        addText(g, rsi, g.S, g.J + 1.5 * L);
        addText(g, outside, g.P, g.J + 0.5 * L, TextAlignment::Right);
        addText(g, rso, g.P, g.J + 1.5 * L, TextAlignment::Right);
    } else if (g.Rotation == 90) {
        // In the rotated cases successive text lines are one line height apart in X instead of Y,
        // because the page is turned afterwards.
        addText(g, inside, g.K, g.H - w);
        addText(g, rsi, g.K + L, g.H - w);
        addText(g, outside, g.P - 2 * L, g.H - w);
        addText(g, rso, g.P - L, g.H - w);
    } else {
        addText(g, inside, g.K + 2 * L, g.J + w);
        addText(g, rsi, g.K + L, g.J + w);
        addText(g, outside, g.P + L, g.J + w);
        addText(g, rso, g.P, g.J + w);
    }
}

} // namespace

int RoundToFiveStep(int n, double x) {
    // Truncation is towards zero, so n = 1 gives a multiple of 5 above x and n = -1 one below it:
    // 21 becomes 25, 20 also 25, 8 becomes 0 and -3 becomes -5.
    return (n + static_cast<int>(std::trunc(x / 5))) * 5;
}

GraphScale CondensationGraphScale(double ThicknessInches, double BoxWidthInches) {
    GraphScale scale;
    double M = Over(ThicknessInches, BoxWidthInches);
    if (M >= 1) {
        M = RoundAwayFromZero(M);
        scale.M = M;
        scale.Label = QString::asprintf("Scale 1:%0.0f", M);
        return scale;
    }
    if (M == 0)
        M = 1;
    // Enlargement: 2 inches in an 8 inch box give f = 4, less a tenth 3.6, cut to 3, so "Scale
    // 3:1" and 6 inches drawn.
    double f = 1 / M;
    if (f > 1)
        f *= 0.9;
    // The tenth taken off can push a factor just above 1 below it, 1.05 to 0.945; truncated to 0,
    // it would make the division below fail.
    if (f < 1)
        f = 1;
    f = std::trunc(f);
    scale.M = 1 / f;
    scale.Label = QString::asprintf("Scale %0.0f:1", f);
    return scale;
}

GraphAxis CondensationGraphAxis(double Internal, double External, double InternalDewPoint,
                                double ExternalDewPoint) {
    const double hi = std::max(Internal, External);
    const double lo = std::min({Internal, External, InternalDewPoint, ExternalDewPoint});
    GraphAxis axis{RoundToFiveStep(1, hi), RoundToFiveStep(-1, lo)};
    // yOf and layOutTicks divide by Hi - Lo, so the axis must have a span.
    if (axis.Hi == axis.Lo)
        axis.Hi = axis.Lo + 5;
    return axis;
}

double CondensationGraphLayout::yOf(double Degree) const {
    // Y grows down the page, so Hi lies at H and Lo at J. With an axis of 25 to -5 between 2 and 5
    // inches, 10 degrees falls at 3.5.
    return H + (Axis.Hi - Degree) / (Axis.Hi - Axis.Lo) * (J - H);
}

CondensationGraphLayout LayOutCondensationGraph(int Season, int Page,
                                                const TConstruction& Construction,
                                                AustralianHeatflowInOutTypes Direction) {
    const TConstruction& c = Construction;
    CondensationGraphLayout g;
    const double totalMm = c.GetTotalThickness(true);
    if (totalMm <= 0)
        return g;
    g.Empty = false;
    g.Rotation = rotationOf(c.ConstructionElement);
    // Must precede the text measurements below, which size the whole graph.
    SetBasePrintFont();
    const double L = TextHeightInches(QStringLiteral("Xy"));
    gPrint.GlobalLineHeight = L;
    const double y0 = gPrint.GlobalPrintY;
    const double ppiY = gPrint.GlobalPixelsPerInchY > 0 ? gPrint.GlobalPixelsPerInchY : 96;
    const double Y = y0 != 0 ? y0 + 2 * L : L + 50 / ppiY;
    const double E = MMToInches(8) + MMToInches(5) + textWidth(QStringLiteral("XX.0% RH")) +
                     textWidth(QStringLiteral("25 "));
    const double pw = gPrint.GlobalPageWidthInches;
    const double ph = gPrint.GlobalPageHeightInches;
    const double across = pw - LeftMarginInches(false) - RightMarginInches(false) - E;
    double down = ph - BottomMarginInches(false) - Y - 6 * L;
    if (Page != -2)
        down -= 6 * L;
    // G runs along the layers and F along the temperature axis. For a turned graph they swap page
    // directions, since its X direction ends up vertical.
    const double G = g.Rotation == 0 ? across : down;
    const double F = g.Rotation == 0 ? down : across;
    // No room left on the page under what it follows: no graph rather than one turned inside out.
    if (G <= 0 || F <= 0) {
        g.Empty = true;
        return g;
    }
    g.H = Y + (ph - BottomMarginInches(false) - 4 * L - Y) / 2 - F / 2;
    g.J = g.H + F;
    g.K = (pw - G - E) / 2;
    g.R = g.K + G;
    g.CentreX = (g.K + g.R) / 2;
    g.CentreY = (g.H + g.J) / 2;

    g.Scale = CondensationGraphScale(totalMm / 25.4, G);
    if (g.Rotation == 0)
        addText(g, g.Scale.Label, g.K, g.J + 1.5 * L);
    else if (g.Rotation == 90)
        addText(g, g.Scale.Label, g.R + 1.5 * L, g.J);
    else
        addText(g, g.Scale.Label, g.R - 1.5 * L, g.H);

    // The int parameter hides the type of the same name, hence the "struct" keyword.
    const struct Season s = seasonOf(c, Season);
    g.Axis = CondensationGraphAxis(s.InternalTemp, s.ExternalTemp,
                                   DewPointFromVapourPressure(s.InternalPress),
                                   DewPointFromVapourPressure(s.ExternalPress));
    g.Lines.push_back({g.K, g.H, g.K, g.J});
    layOutTicks(g, s, L);

    // Leaves room between the axis and the first band for the humidity texts of layOutTicks.
    // layOutBands starts at S and sets P, which the frame and layOutFaces need.
    g.S = g.K + textWidth(QStringLiteral(" 95.0%RH "));
    layOutBands(g, c, Season, L);

    const double tick = MMToInches(2.5);
    g.Lines.push_back({g.K - tick, g.H, g.P + tick, g.H});
    g.Lines.push_back({g.K - tick, g.J, g.P + tick, g.J});
    g.Lines.push_back({g.K, g.H - tick, g.K, g.J + tick});
    g.Lines.push_back({g.P, g.H - tick, g.P, g.J + tick});
    layOutFaces(g, c, Direction, L);
    return g;
}

void DrawCondensationGraph(int Season, PrintDevice* Canvas, int Page,
                           const TConstruction& Construction,
                           AustralianHeatflowInOutTypes Direction) {
    if (Canvas == nullptr)
        return;
    const CondensationGraphLayout g =
        LayOutCondensationGraph(Season, Page, Construction, Direction);
    if (g.Empty) {
        gPrint.GlobalPageRotation = 0;
        return;
    }
    // Rotation and centre must be set before anything is drawn, as the layout's coordinates are
    // unrotated.
    gPrint.GlobalPageRotation = g.Rotation;
    gPrint.GlobalRotationCentreX = g.CentreX;
    gPrint.GlobalRotationCentreY = g.CentreY;
    Canvas->setPen(CanvasPen{});
    for (const GraphLine& line : g.Lines)
        PrintLine(line.X1, line.Y1, line.X2, line.Y2);

    // The temperature line: red, 0.015 inch, without the thin pen of the other lines.
    const bool scale = gPrint.GlobalScalePenWidth;
    gPrint.GlobalScalePenWidth = false;
    Canvas->setPen(CanvasPen{
        QColor(Qt::red), RoundAwayFromZero(0.015 * gPrint.GlobalPixelsPerInchX), PenStyle::Solid});
    for (const GraphLine& line : g.Temperature)
        PrintLine(line.X1, line.Y1, line.X2, line.Y2);
    gPrint.GlobalScalePenWidth = scale;
    for (const GraphLine& line : g.DewPoint)
        PrintDashedLine(line.X1, line.Y1, line.X2, line.Y2);
    gPrint.GlobalScalePenWidth = scale;
    Canvas->setPen(CanvasPen{});

    const TextAlignment alignment = Canvas->textAlignment();
    for (const GraphText& text : g.Texts) {
        Canvas->setTextAlignment(text.Alignment);
        PrintTextAt(text.Text, -1, false, text.X, text.Y);
    }
    Canvas->setTextAlignment(alignment);
    // Returned to zero so that later printing on the page is not turned too.
    gPrint.GlobalPageRotation = 0;
}
