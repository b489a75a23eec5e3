/*
 * Draws three pages of the U-value report: the monthly moisture table, the thermal mass details
 * and the tapered insulation details. Each page function first resets the font and the print line
 * through startPage, returns if it has no construction, and then works down the page by moving the
 * shared gPrint.GlobalPrintY. The figures are read from fields already filled on the construction
 * and its layers, so those calculations must have run beforehand; the code here scales, formats
 * and places them. The moisture and taper tables are built from framed boxes, while the thermal
 * mass page uses the shared worksheet columns, which it saves and puts back. The taper page groups
 * its areas by case and passes each group to DrawTaperCaseTable, which sets a picture beside the
 * table.
 */
#include "printing/uvaluereport/MoistureMassAndTaperPages.h"

#include "core/Common.h"
#include "core/print/PageFurniture.h"
#include "core/print/PrintCanvas.h"
#include "core/print/PrintState.h"
#include "core/print/WorksheetRows.h"
#include "core/text/NumberFormat.h"
#include "printing/uvaluereport/ProjectBlocks.h"
#include "uvalue/engine/DynamicProperties.h"
#include "uvalue/model/TConstruction.h"
#include "uvalue/model/TLayer.h"
#include "uvalue/model/TaperCases.h"
#include "uvalue/texts/UvalueElementNames.h"

#include <QColor>
#include <QList>
#include <QPoint>

#include <algorithm>
#include <array>
#include <map>

namespace {

constexpr int kMonths = 12;
// Index 0 is January, the same month index that reads the condition arrays and the layers'
// build-up arrays below.
const std::array<const char*, kMonths> kMonthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Returns a reference into the shared print state, so assigning to it moves that column for later
// worksheet rows too, until it is set again or restored.
double& column(int Index) {
    return gPrint.GlobalWorksheetColumns[static_cast<std::size_t>(Index)];
}

// The font must be set before the height is taken, because the line height is measured from text
// in the current font. Later line advances and box heights depend on it.
void arial(int Size, FontStyles Style = {}) {
    SetPrintFont(QStringLiteral("Arial"), Style, Size);
    gPrint.GlobalLineHeight = TextHeightInches(QStringLiteral("Xy"));
}

// Called ahead of the null checks, so even a page without data leaves the font, line height and
// print line in a known state.
void startPage() {
    arial(9);
    gPrint.GlobalPrintY = TopMarginPage2Inches(false);
    if (PrintDevice* canvas = gPrint.GlobalPrintCanvas)
        canvas->setTextAlignment(TextAlignment::Left);
}

void textAt(double X, const QString& Text) {
    PrintTextAt(Text, -1, false, X, gPrint.GlobalPrintY);
}

void ruleAcross() {
    PrintLine(LeftMarginInches(false), gPrint.GlobalPrintY,
              gPrint.GlobalPageWidthInches - RightMarginInches(false), gPrint.GlobalPrintY);
}

// A framed box from X to X2, H lines high from the print line, holding Text.
void box(const QString& Text, double X, double X2, double Lines) {
    // The horizontal extent is passed as a width, but the vertical one as the position of the
    // bottom edge, hence the print line is added to the height. Callers draw several boxes side by
    // side before they advance, so this function moves no print line itself.
    PrintTextBox(Text, true, TextFormat{}, true, X, gPrint.GlobalPrintY, X2 - X,
                 gPrint.GlobalPrintY + Lines * gPrint.GlobalLineHeight);
}

QString layerName(const TLayer& Layer, TConstruction& Construction, int Index) {
    return Layer.GetName(false, false, &Construction, Index,
                         AustralianHeatflowInOutTypes::id_ReturnUK);
}

} // namespace

// N counts interfaces from 1 and each takes two columns of width W. With X5 = 3 and W = 0.5,
// interface 1 starts at 3, interface 2 at 4 and interface 3 at 5.
double InterfaceColumnX(int N, double X5, double W) {
    return X5 + (2 * N - 2) * W;
}

void DrawMonthlyMoistureTable(const TConstruction* Construction) {
    startPage();
    if (Construction == nullptr)
        return;
    // layerName takes a non-const construction, hence the cast; this function itself assigns
    // nothing to it.
    auto& c = const_cast<TConstruction&>(*Construction);
    const double left = LeftMarginInches(false);
    // The values column is placed by measuring a sample label in the font that startPage has just
    // set, so it follows the font and not a fixed distance.
    const double values = left + TextWidthInches(QStringLiteral("External conditions###"));
    textAt(left, QStringLiteral("Structure element"));
    textAt(values, QStringLiteral(": %1").arg(UElementTypeName(c.ConstructionElement)));
    AdvanceLines(1);
    if (!c.ConstructionDescription.isEmpty()) {
        textAt(left, QStringLiteral("Description"));
        textAt(values, QStringLiteral(": %1").arg(c.ConstructionDescription));
        AdvanceLines(1);
    }
    textAt(left, QStringLiteral("Condensation calculations performed in accordance with "
                                "BS5250:2021"));
    AdvanceLines(4);

    SetPrintFont(QStringLiteral("Arial Narrow"), FontStyle::Bold, 9);
    textAt(left, QStringLiteral("Condensation is occuring at the following layers interfaces:-"));
    AdvanceLines(1);
    SetPrintFont(QStringLiteral("Arial Narrow"), {}, 9);
    // The interfaces where condensation occurs: layer t with the next, t from the second layer
    // to the third from last.
    std::vector<int> interfaces;
    // The last layer named is t + 1, so the first and the last layer of the construction never
    // appear here. With six layers t runs from 1 to 3, giving the pairs 1/2, 2/3 and 3/4.
    for (int t = 1; t <= c.LayerCount() - 3; ++t) {
        const TLayer& layer = *c.Layer(t);
        // One month above zero is enough to list the interface; months at zero or below do not
        // count. If no layer qualifies, the list stays empty and the table below has only its five
        // condition columns.
        if (std::ranges::any_of(layer.WaterBuildup, [](double gc) { return gc > 0; })) {
            interfaces.push_back(t);
            // The number shown is the position in the list, not the layer index: if layers 2 and 4
            // qualify, they become interfaces 1 and 2. Both names go into one arg call, so a
            // percent sign and digit inside the first name is not taken for a placeholder.
            textAt(left, QStringLiteral("Interface %1 : %2 / %3")
                             .arg(interfaces.size())
                             .arg(layerName(layer, c, t), layerName(*c.Layer(t + 1), c, t + 1)));
            AdvanceLines(1);
        }
    }
    AdvanceLines(1);

    // Six edges bound the five condition columns; x[5] is the right edge of the last one and the
    // start of the interface columns. The widths are measured after the switch to Arial Narrow,
    // the font the table is drawn in.
    std::array<double, 6> x{};
    x[0] = left;
    const double step = TextWidthInches(QStringLiteral("#99.99##"));
    for (std::size_t k = 1; k < x.size(); ++k)
        x[k] = x[k - 1] + step;
    const double w = TextWidthInches(QStringLiteral("#-0.000000##"));
    const std::array<const char*, 5> headings{"Month", "Int", "Int", "Ext", "Ext"};
    const std::array<const char*, 5> units{"", "(C°)", "(%RH)", "(C°)", "(%RH)"};
    const double top = gPrint.GlobalPrintY;
    for (std::size_t k = 0; k < headings.size(); ++k) {
        box(QString::fromUtf8(headings[k]), x[k], x[k + 1], 3);
        // The print line is lowered by one line to put the unit under the heading inside the same
        // three-line box, then returned to the top for the next column.
        gPrint.GlobalPrintY = top + gPrint.GlobalLineHeight;
        textAt(x[k] + MMToInches(1), QString::fromUtf8(units[k]));
        gPrint.GlobalPrintY = top;
    }
    for (std::size_t n = 1; n <= interfaces.size(); ++n) {
        const double at = InterfaceColumnX(static_cast<int>(n), x[5], w);
        gPrint.GlobalPrintY = top;
        box(QStringLiteral("Interface %1").arg(n), at, at + 2 * w, 1);
        gPrint.GlobalPrintY = top + gPrint.GlobalLineHeight;
        // The one-line interface title and the two-line boxes under it add up to the three lines
        // of the condition headings, so the whole heading ends level.
        for (const auto& [name, from] : {std::pair{"Gc", at}, std::pair{"Ma", at + w}}) {
            const double row = gPrint.GlobalPrintY;
            box(QLatin1String(name), from, from + w, 2);
            gPrint.GlobalPrintY = row + gPrint.GlobalLineHeight;
            textAt(from + MMToInches(1), QStringLiteral("(Kg/m²)"));
            gPrint.GlobalPrintY = row;
        }
    }
    gPrint.GlobalPrintY = top;
    AdvanceLines(3);

    const double firstMonth = gPrint.GlobalPrintY;
    for (int m = 0; m < kMonths; ++m) {
        box(QLatin1String(kMonthNames[static_cast<std::size_t>(m)]), x[0], x[1], 1);
        // Each condition array holds twelve temperatures followed by twelve relative humidities.
        // February, m = 1, therefore reads entries 1 and 13.
        const std::array<double, 4> conditions{c.IntConditions[m], c.IntConditions[m + kMonths],
                                               c.ExtConditions[m], c.ExtConditions[m + kMonths]};
        for (std::size_t k = 0; k < conditions.size(); ++k)
            box(FormatFixed(conditions[k], 2), x[k + 1], x[k + 2], 1);
        AdvanceLines(1);
    }
    // The interface columns are filled one after the other, each starting again at the first
    // month, so the end of the table is kept here and restored afterwards.
    const double afterMonths = gPrint.GlobalPrintY;
    for (std::size_t n = 1; n <= interfaces.size(); ++n) {
        // n counts from 1 for the headings, while the list counts from 0 and holds the layer
        // index.
        const TLayer& layer = *c.Layer(interfaces[n - 1]);
        const double at = InterfaceColumnX(static_cast<int>(n), x[5], w);
        gPrint.GlobalPrintY = firstMonth;
        for (int m = 0; m < kMonths; ++m) {
            // Stored amounts are a thousand times the printed Kg/m², so 25 appears as 0.02500.
            box(FormatFixed(layer.WaterBuildup[static_cast<std::size_t>(m)] / 1000, 5), at, at + w,
                1);
            box(FormatFixed(layer.CumlativeBuildup[static_cast<std::size_t>(m)] / 1000, 5), at + w,
                at + 2 * w, 1);
            AdvanceLines(1);
        }
    }
    gPrint.GlobalPrintY = afterMonths;

    arial(9);
    AdvanceLines(1.5);
    textAt(left, QStringLiteral("Gc = Monthly moisture accumulation per area at an interface"));
    AdvanceLines(1);
    textAt(left, QStringLiteral("Ma = Accumulated moisture content per area at an interface"));
    AdvanceLines(2);
    // The peak and the annual total are fields of the construction; they are not added up from the
    // rows printed above.
    textAt(left, QStringLiteral("Peak accumulated moisture content per area at interface (Ma) = "
                                "%1 Kg/m²")
                     .arg(FormatFixed(c.OverallPeakCumlative / 1000, 5)));
    AdvanceLines(2);
    textAt(left, QStringLiteral("Annual moisture accumulation = %1 Kg/m²")
                     .arg(FormatFixed(c.AnualTotal / 1000, 5)));
    AdvanceLines(2);
}

void DrawThermalMassDetails(const TConstruction* Construction, const UvalueReportOptions& Options) {
    startPage();
    if (Construction == nullptr)
        return;
    auto& c = const_cast<TConstruction&>(*Construction);
    DrawProjectInformation(KivoProducts::id_UvalueStd, &c, Options);
    // Saved only after the project block is drawn and the null return is passed, so the block sees
    // the incoming columns and every save meets the restore at the end.
    SaveWorksheetColumns();
    column(0) = LeftMarginInches(false);
    // Offsets from one column to the next in mm, giving positions 0, 70, 100, 120, 120, 150, 170
    // and 190 from the left margin. The zero step makes columns 3 and 4 coincide, which works
    // because the row helper leaves the fourth value empty.
    const std::array<double, 7> steps{70, 30, 20, 0, 30, 20, 20};
    for (std::size_t k = 0; k < steps.size(); ++k)
        column(static_cast<int>(k) + 1) = column(static_cast<int>(k)) + MMToInches(steps[k]);
    const auto row = [](const QString& Label, const QString& C1, const QString& C2,
                        const QString& C3, const QString& C5) {
        PrintWorksheetRow6(Label, C1, C2, C3, {}, C5, {}, false, true);
    };
    PrintWorksheetHeading(QStringLiteral("Thermal Mass Details"));
    AdvanceLines(0.5);
    ruleAcross();
    AdvanceLines(0.5);
    row({}, QStringLiteral("Thickness"), QStringLiteral("Density"), QStringLiteral("Specific heat"),
        QStringLiteral("Heat "));
    row({}, QStringLiteral("assessed (actual)"), {}, QStringLiteral("capacity"),
        QStringLiteral("capacity"));
    row({}, QStringLiteral("(mm)"), QStringLiteral("(kg/m³)"), QStringLiteral("(J/kgK)"),
        QStringLiteral("(kJ/m²K)"));
    AdvanceLines(0.5);
    ruleAcross();
    AdvanceLines(0.5);
    // The first and last layers are left out: with five layers, rows are printed for 1 to 3.
    for (int i = 1; i <= c.LayerCount() - 2; ++i) {
        const TLayer& layer = *c.Layer(i);
        row(layerName(layer, c, i),
            QStringLiteral("%1 (%2)").arg(FormatFixed(layer.ThicknessBelow100mm, 1),
                                          layer.GetmmThicknessStr()),
            FormatFixed(layer.Density, 1), FormatFixed(layer.SpecificHeatCapacity, 1),
            FormatFixed(layer.HeatCapacity, 1));
    }
    AdvanceLines(0.5);
    ruleAcross();
    AdvanceLines(0.5);
    // The total comes from Kappam and not from summing the rows; dividing by a millionth turns
    // 0.00012 into 120.0.
    row(QStringLiteral("Total"), {}, {}, {}, FormatFixed(c.Kappam / 0.000001, 1));
    row(QStringLiteral("kappa value"), {}, {}, {}, FormatFixed(c.Kappam, 4));
    AdvanceLines(0.5);
    const std::array<const char*, 3> conditions{"100mm in", "mid-point", "insulation"};
    // The value indexes the three texts, so one outside 0 to 2 prints no row at all.
    if (c.KappaMLimitingCondition >= 0 && c.KappaMLimitingCondition < 3)
        row(QStringLiteral("Limiting condition: ") +
                QLatin1String(conditions[static_cast<std::size_t>(c.KappaMLimitingCondition)]),
            {}, {}, {}, {});
    AdvanceLines(2);
    row(getAdmittanceStr(c), {}, {}, {}, {});
    RestoreWorksheetColumns();
}

namespace {

// The columns of a taper case table: heading, unit and width in mm.
struct TaperColumn {
    const char* Heading;
    const char* Unit;
    double Width;
};
// The order must match the fields joined in DrawTaperedInsulationDetails, since boxRow pairs texts
// and columns by position. The widths add up to 125 mm, and the case picture is set against the
// right margin.
constexpr std::array<TaperColumn, 7> kTaperColumns{{
    {"Reference", "", 45},
    {"d0", "(mm)", 10},
    {"lambda", "(W/m.K)", 15},
    {"t", "(mm)", 10},
    {"Area", "(m²)", 15},
    {"U-value", "(W/m².K)", 15},
    {"UA", "(W/K)", 15},
}};

// One row of framed boxes from the print line, each as tall as the tallest; returns its bottom.
double boxRow(const QStringList& Texts) {
    const double top = gPrint.GlobalPrintY;
    double x = LeftMarginInches(false);
    double bottom = top;
    // Measured first, so every box of the row reaches the same bottom.
    for (int pass = 0; pass < 2; ++pass) {
        x = LeftMarginInches(false);
        for (std::size_t k = 0; k < kTaperColumns.size(); ++k) {
            const double width = MMToInches(kTaperColumns[k].Width);
            // In the first pass the call reports the bottom each text needs and the largest is
            // kept; in the second every box is given that common bottom.
            double cellBottom = pass == 0 ? 0 : bottom;
            const TextFormat align = k == 0 ? TextFormat{} : TextFormat{TextFormatFlag::Right};
            // A list shorter than the columns yields an empty text here, so the remaining boxes
            // are still drawn, each holding a single space.
            const QString text = Texts.value(static_cast<qsizetype>(k));
            PrintTextBoxFitted(cellBottom, text.isEmpty() ? QStringLiteral(" ") : text, pass == 1,
                               pass == 0, pass == 1, align, width, top, x);
            if (pass == 0)
                bottom = std::max(bottom, cellBottom);
            x += width;
        }
    }
    return bottom;
}

void drawCasePicture(TaperTypes Case, double Top) {
    PrintDevice* canvas = gPrint.GlobalPrintCanvas;
    if (canvas == nullptr || gPrint.GlobalMeasureOnly)
        return;
    const double width = 2.0;
    const double right = gPrint.GlobalPageWidthInches - RightMarginInches(false);
    const double left = right - width;
    const TaperCasePicture picture = TaperCasePictureOf(Case);
    const auto toDevice = [&](const std::vector<QPointF>& Points) {
        QList<QPoint> pixels;
        // Points are fractions of the picture's side, scaled by the same width in both directions
        // to keep its shape. An x of 0.5 lies one inch right of the picture's left edge, which is
        // 300 pixels at 300 per inch.
        for (const QPointF& p : Points)
            pixels << QPoint(qRound((left + p.x() * width) * gPrint.GlobalPixelsPerInchX),
                             qRound((Top + p.y() * width) * gPrint.GlobalPixelsPerInchY));
        return pixels;
    };
    const CanvasPen pen = canvas->pen();
    const CanvasBrush brush = canvas->brush();
    CanvasBrush fill = brush;
    fill.Style = BrushStyle::Solid;
    fill.Colour = QColor(200, 215, 235);
    canvas->setBrush(fill);
    // The outline is filled first so that the thick part, painted second, lies on top of it.
    canvas->polygon(toDevice(picture.Outline));
    fill.Colour = QColor(70, 110, 170);
    canvas->setBrush(fill);
    canvas->polygon(toDevice(picture.Thick));
    // The canvas is shared, so its earlier pen and brush are put back for whatever is drawn next.
    canvas->setPen(pen);
    canvas->setBrush(brush);
}

} // namespace

void DrawTaperCaseTable(const QString& Title, const QStringList& Rows, TaperTypes Case) {
    // A case without areas takes no space: no heading, table or picture.
    if (Rows.isEmpty())
        return;
    AdvanceLines(0.25);
    PrintWorksheetHeading(Title);
    // Taken after the title, so the picture starts level with the column headings.
    const double tableTop = gPrint.GlobalPrintY;
    QStringList headings;
    for (const TaperColumn& col : kTaperColumns)
        headings << QString::fromUtf8(col.Heading) + u'\n' + QString::fromUtf8(col.Unit);
    gPrint.GlobalPrintY = boxRow(headings);
    for (const QString& row : Rows)
        gPrint.GlobalPrintY = boxRow(row.split(u'|'));
    drawCasePicture(Case, tableTop);
    // The picture is two inches wide and square.
    const double pictureBottom = tableTop + 2.0;
    // The next block must clear the picture even when the table is short. With the table top at
    // 3.0 and its bottom at 4.2 inches, the picture ends at 5.0 and the print line goes to about
    // 4.8, 5 mm above that.
    gPrint.GlobalPrintY = std::max(gPrint.GlobalPrintY, pictureBottom) - MMToInches(5);
}

void DrawTaperedInsulationDetails(const TConstruction* Construction) {
    startPage();
    if (Construction == nullptr)
        return;
    const TLayer* layer = Construction->getTaperedLayer();
    if (layer == nullptr)
        return;
    const double left = LeftMarginInches(false);
    // Each line below passes its text as the first cell and leaves the others empty, so only the
    // first column is set.
    column(0) = left;
    gPrint.GlobalPrintX = left;
    PrintWorksheetHeading(QStringLiteral("Tapered Insulation Details"));
    AdvanceLines(0.5);
    const auto line = [](const QString& Text) {
        PrintWorksheetRow(Text, {}, {}, {}, {}, {}, false);
    };
    line(QStringLiteral("Description: ") + layer->LayerName);
    line(QStringLiteral("Minimum tapered layer thickness: %1 mm")
             .arg(FormatFixed(layer->GetmmThickness(), 1)));
    line(QStringLiteral("lambda: %1 W/mK").arg(FormatFixed(layer->lambda, 3)));
    line(QStringLiteral("Total Area: %1m²").arg(FormatFixed(Construction->TaperTotalA, 3)));
    line(QStringLiteral("Total UA: %1W/K").arg(FormatFixed(Construction->TaperTotalUA, 3)));
    line(QStringLiteral("Average U-value: %1W/m²K")
             .arg(FormatFixed(Construction->TaperAverageUvalue, 3)));
    // The rows of each case, sorted as texts.
    std::map<int, QStringList> cases;
    for (int i = 0; i < Construction->TaperedAreas.count(); ++i) {
        const TTaperedArea& a = *Construction->TaperedAreas.object(i);
        // Flat sump or gully areas show a dash in place of a minimum thickness.
        const QString d0 = a.TaperType == TaperTypes::id_SumpGullyFlatArea
                               ? QStringLiteral("-")
                               : FormatFixed(a.mmTaperMinThickness, 1);
        // The fields follow the order of kTaperColumns and are joined into one text, so a row can
        // be sorted as a whole and split again when drawn.
        cases[static_cast<int>(a.TaperType)] << QStringList{a.TaperDescription,
                                                            d0,
                                                            FormatFixed(a.TaperLambda, 3),
                                                            FormatFixed(a.mmTaperThickness, 1),
                                                            FormatFixed(a.TaperArea, 2),
                                                            FormatFixed(a.TaperUvalue, 3),
                                                            FormatFixed(a.UA, 3)}
                                                    .join(u'|');
    }
    // Tables come out in the numeric order of the case, 0 to 3; a type numbered higher would be
    // collected above but not drawn. Looking up a case without areas creates an empty list, which
    // the table function skips.
    for (int type = 0; type < 4; ++type) {
        QStringList& rows = cases[type];
        // The description leads each text and so decides the order first, character by character:
        // "Area 10" comes before "Area 2".
        rows.sort();
        const auto taper = static_cast<TaperTypes>(type);
        DrawTaperCaseTable(TaperCaseTitle(taper), rows, taper);
    }
}
