/*
 * Prints the layer table of a construction and the table of its variable layers, and decides where
 * each one breaks over pages. A negative Entry is the dry run: rows are laid out one after
 * another, and each page's rows are appended to a list in gUvalueReport as "first,one past last".
 * A later call with a page's Entry reads that range back and draws only those rows, so the dry run
 * must come first and start from empty lists. Entry counts from 1 for the layer table and from 0
 * for the variable layers. Columns, print line and line height are shared through gPrint.
 */
#include "printing/uvaluereport/LayerTables.h"

#include "core/CoreGlobals.h"
#include "core/print/PageFurniture.h"
#include "core/print/PrintCanvas.h"
#include "core/print/PrintState.h"
#include "core/print/WorksheetRows.h"
#include "printing/uvaluereport/ResultBlock.h"
#include "printing/uvaluereport/UvalueReportState.h"
#include "uvalue/model/TConstruction.h"
#include "uvalue/model/TLayer.h"
#include "uvalue/texts/ConstructionSummaryTexts.h"

#include <algorithm>

namespace {

// A reference into the column array that other worksheet blocks also write to, so each table sets
// its columns before it prints.
double& column(int n) {
    return gPrint.GlobalWorksheetColumns[static_cast<std::size_t>(n)];
}

// Does nothing while no canvas is set.
void setAlignment(TextAlignment Alignment) {
    if (PrintDevice* canvas = gPrint.GlobalPrintCanvas)
        canvas->setTextAlignment(Alignment);
}

// An x position from the left page edge, not a width: 8.27 wide with a margin of 0.75 gives 7.52.
double rightMargin() {
    return gPrint.GlobalPageWidthInches - RightMarginInches(false);
}

void printValue(const QString& Text, double X, double Y) {
    PrintColumnValue(Text, X, Y);
}

// Text word-wrapped from X to Right at the print line; the bottom of the text.
double printWrapped(const QString& Text, double X, double Right) {
    // Works on a copy, so GlobalPrintY stays at the top of the row and several cells can be
    // wrapped side by side. Empty text gives back the print line itself. The floor of 0.01 keeps
    // the width positive when X is at or past Right.
    double y = gPrint.GlobalPrintY;
    if (!Text.isEmpty())
        PrintWrappedText(y, Text, true, X, std::max(Right - X, 0.01), TextFormat());
    return y;
}

// Five headings a row, for columns 1 to 5; the layer names in column 0 have no heading.
struct ColumnHeadings {
    std::array<QString, 5> Row1;
    std::array<QString, 5> Row2;
    std::array<QString, 5> Row3;
};

const ColumnHeadings& headingsOf(LayerTableForm Form) {
    static const ColumnHeadings condensation{
        {"Thickness", "Thermal", "Thermal", "Vapour", "Vapour"},
        {" ", "Conductivity", "Resistance", "Resistivity", "Resistance"},
        {"(mm)", "(W/mK)", "(m²K/W)", "(MNs/gm)", "(MNs/g)"}};
    static const ColumnHeadings calculation{
        {"Thickness", "Thermal", "Thermal", "Pitch", "Bridge details"},
        {" ", "Conductivity", "Resistance", "(º)", "Air gaps"},
        {"(mm)", "(W/mK)", "(m²K/W)", "", "(Level, Delta U\")"}};
    return Form == LayerTableForm::Condensation ? condensation : calculation;
}

// The value columns are packed against the right margin and the names get what is left: with a
// left margin of 0.75, W of 6.77 and a sample width of 4.2, column 1 starts at 0.75 + 6.77 - 4.2 =
// 3.32. Both forms subtract the same sample, so columns 0 to 4 match; only column 5 differs, and
// the narrower "PitchX" leaves more room for the bridging text.
void setTableColumns(LayerTableForm Form) {
    const double W =
        gPrint.GlobalPageWidthInches - LeftMarginInches(false) - RightMarginInches(false);
    column(0) = LeftMarginInches(false);
    column(1) = column(0) + W -
                TextWidthInches(QStringLiteral(
                    "ThicknessXConductivityXResistanceXResistivityXBridge DetailsX"));
    column(2) = column(1) + TextWidthInches(QStringLiteral("ThicknessX"));
    column(3) = column(2) + TextWidthInches(QStringLiteral("ConductivityX"));
    column(4) = column(3) + TextWidthInches(QStringLiteral("ResistanceX"));
    column(5) = column(4) + TextWidthInches(Form == LayerTableForm::Condensation
                                                ? QStringLiteral("ResistivityX")
                                                : QStringLiteral("PitchX"));
}

void shadeBand(double Top, double Bottom) {
    PrintFilledRect(QColor(240, 240, 240), LeftMarginInches(false), Top, rightMargin(), Bottom);
}

void drawHeadings(LayerTableForm Form) {
    const ColumnHeadings& headings = headingsOf(Form);
    // The band goes down before the headings, since a filled rectangle drawn later would cover
    // them.
    if (gUvalueReport.Options.PrintUvalueTableRowShading)
        shadeBand(gPrint.GlobalPrintY, gPrint.GlobalPrintY + 3 * gPrint.GlobalLineHeight);
    for (const std::array<QString, 5>* row : {&headings.Row1, &headings.Row2, &headings.Row3}) {
        for (int i = 0; i < 5; ++i)
            PrintTextAt((*row)[static_cast<std::size_t>(i)], -1, false, column(i + 1),
                        gPrint.GlobalPrintY);
        AdvanceLines(1);
    }
}

bool showsPitch(UElementTypes Element) {
    return Element == UElementTypes::id_UPitchedRoofz ||
           Element == UElementTypes::id_BRE443PitchedRoofInsulationAtRafterFlatCeilingz;
}

// The second row of a cavity layer; empty for any other layer.
QString cavityText(const TLayer& Layer) {
    QString name;
    switch (Layer.LayerType) {
    case LayerTypes::id_UnVentedClearCavityz:
        name = QStringLiteral("Un-vented cavity");
        break;
    case LayerTypes::id_BridgedCavity:
        name = QStringLiteral("Bridged un-vented cavity");
        break;
    case LayerTypes::id_SlightlyVentedCavity6946_2007:
        name = QStringLiteral("Slightly vented cavity");
        break;
    default:
        return {};
    }
    // A negative direction or a width of zero or less means there are no small air space figures
    // to show, so the row is left out.
    if (Layer.SmallAirSpace_HeatFlowDirection < 0 || Layer.SmallAirSpace_mm_b <= 0)
        return {};
    QString text =
        QString::asprintf("%s - width=%0.1fmm, hro=%0.3f, E1=%0.3f, E2=%0.3f", qUtf8Printable(name),
                          Layer.SmallAirSpace_mm_b, Layer.SmallAirSpace_hro, Layer.SmallAirSpace_E1,
                          Layer.SmallAirSpace_E2);
    static const std::array<const char*, 3> directions = {", horizontal", ", upward", ", downward"};
    // Directions 0, 1 and 2 pick a word from the array; a higher number adds none, which keeps the
    // index in range.
    if (Layer.SmallAirSpace_HeatFlowDirection < 3)
        text += QString::fromLatin1(
            directions[static_cast<std::size_t>(Layer.SmallAirSpace_HeatFlowDirection)]);
    text = QStringLiteral("  (") + text + QStringLiteral(" heat flow");
    if (Layer.LayerType == LayerTypes::id_SlightlyVentedCavity6946_2007)
        text += QStringLiteral(", opening area %1 mm²/m").arg(Layer.VentedCavityOpening);
    return text + u')';
}

// Hides a layer named "NONE" in any letter case, but only in the multi-calculation client mode. A
// hidden layer still counts in the layer indexes and page ranges.
bool passedOver(const TLayer& Layer) {
    return gCore.GlobalRunningAsMode == RunningAsModes::id_MultiCalcClient &&
           Layer.LayerName.compare(QStringLiteral("NONE"), Qt::CaseInsensitive) == 0;
}

QStringList& pageList(LayerTableForm Form) {
    return Form == LayerTableForm::Condensation ? gUvalueReport.CondensationPageList
                                                : gUvalueReport.CalculationPageList;
}

// The rows after the last layer: the deck underside of a suspended ground floor and the total
// thickness.
void drawTrailer(const TConstruction& Construction, bool DeckRow) {
    // This row stands in for the last layer, which DrawLayerTable leaves out of its loop when
    // DeckRow is set. The label may wrap, so the value is printed at the saved top and the row
    // ends at the lower of the two.
    if (DeckRow) {
        const double top = gPrint.GlobalPrintY;
        const double bottom =
            printWrapped(QStringLiteral("Deck underside surface resistance"), column(0), column(1));
        printValue(QString::asprintf("%0.3f",
                                     Construction.zSuspendedGroundFloorUndersideSurfaceResistance),
                   column(3), top);
        gPrint.GlobalPrintY = std::max(bottom, top + gPrint.GlobalLineHeight);
    }
    // The total is left out once a variable layer has been met. This code only ever sets that flag
    // to true, so it has to be cleared before another construction is printed.
    if (gUvalueReport.Options.PrintUvalueConstructionTotalThickness &&
        !gUvalueReport.VariableLayerMet) {
        AdvanceLines(0.25);
        const FontStyles bold = FontStyle::Bold;
        PrintWorksheetStyledRow(QStringLiteral("Total thickness"),
                                QString::asprintf("%0.1fmm", Construction.GetTotalThickness(false)),
                                QString(), QString(), QString(), QString(), bold, bold,
                                FontStyles(), FontStyles(), FontStyles(), FontStyles());
    }
}

// The height the trailer takes, measured.
double trailerHeight(const TConstruction& Construction, bool DeckRow) {
    // drawTrailer moves the print line, so the line and the measuring flag are both saved and put
    // back; the caller sees no change apart from the result.
    const bool measuring = gPrint.GlobalMeasureOnly;
    const double y = gPrint.GlobalPrintY;
    gPrint.GlobalMeasureOnly = true;
    drawTrailer(Construction, DeckRow);
    const double height = gPrint.GlobalPrintY - y;
    gPrint.GlobalPrintY = y;
    gPrint.GlobalMeasureOnly = measuring;
    return height;
}

} // namespace

void PrintColumnValue(const QString& Text, double X, double Y) {
    if (Text.isEmpty())
        return;
    // A number is right-aligned to a point 0.5 inch past the column start, so figures with the
    // same decimals line up. "0.040" is a number; "35.0°" does not parse as one and is printed
    // from the left like other text.
    bool number = false;
    Text.trimmed().toDouble(&number);
    if (number) {
        setAlignment(TextAlignment::Right);
        PrintTextAt(Text, -1, false, X + 0.5, Y);
        // Goes back to left at once, because the wrapped names and headings that follow rely on
        // it.
        setAlignment(TextAlignment::Left);
    } else {
        PrintTextAt(Text, -1, false, X, Y);
    }
}

// Accepts only two whole numbers with 0 <= first <= last; anything else gives a default
// LayerRange. "0,8" means layers 0 to 7, and "0,0" is valid and empty.
LayerRange ParseLayerRange(const QString& Entry) {
    const QStringList parts = Entry.split(u',');
    if (parts.size() != 2)
        return {};
    bool firstOk = false;
    bool lastOk = false;
    const int first = parts[0].trimmed().toInt(&firstOk);
    const int last = parts[1].trimmed().toInt(&lastOk);
    if (!firstOk || !lastOk || first < 0 || last < first)
        return {};
    return {first, last};
}

QString LayerRangeEntry(int First, int OnePastLast) {
    return QStringLiteral("%1,%2").arg(First).arg(OnePastLast);
}

// Prints the cells from one top line, then moves the print line below the tallest of them. A
// missing layer prints nothing and leaves the line where it is.
void DrawLayerRow(TConstruction& Construction, int LayerIndex, int Direction, LayerTableForm Form,
                  const QString& Pitch) {
    const TLayer* layer = Construction.Layer(LayerIndex);
    if (layer == nullptr)
        return;
    const auto direction = static_cast<AustralianHeatflowInOutTypes>(Direction);
    const double top = gPrint.GlobalPrintY;
    const QString name = layer->GetName(true, false, &Construction, LayerIndex, direction);
    double bottom = printWrapped(name, column(0), column(1));
    printValue(layer->GetmmThicknessStr(), column(1), top);
    printValue(layer->GetlambdaStr(), column(2), top);
    printValue(layer->GetResistanceStr(direction), column(3), top);
    if (Form == LayerTableForm::Condensation) {
        printValue(layer->GetVpResVStr(), column(4), top);
        printValue(layer->GetVpResTStr(), column(5), top);
    } else {
        printValue(Pitch, column(4), top);
        bottom = std::max(
            bottom, printWrapped(LayerBridgingText(*layer).trimmed(), column(5), rightMargin()));
    }
    // At least one line is used even if the name is empty. With a top of 3.0, a line height of
    // 0.15, a name ending at 3.45 and bridging text ending at 3.30, the next row starts at 3.45.
    gPrint.GlobalPrintY = std::max(bottom, top + gPrint.GlobalLineHeight);

    const QString cavity = cavityText(*layer);
    // The cavity text runs over the full table width under the cells, so it can only start once
    // the row's height is known.
    if (!cavity.isEmpty())
        gPrint.GlobalPrintY = printWrapped(cavity, column(0), rightMargin());
}

// A negative Entry does not switch GlobalMeasureOnly on by itself; that is for the caller to set,
// as the rows here go through the same print calls in both passes.
void DrawLayerTable(int Entry, int Direction, TConstruction* Construction, LayerTableForm Form) {
    setAlignment(TextAlignment::Left);
    SetBasePrintFont();
    gPrint.GlobalLineHeight = TextHeightInches(QStringLiteral("Xy"));
    AdvanceLines(-1);
    if (Construction == nullptr)
        return;
    TConstruction& c = *Construction;
    setTableColumns(Form);
    drawHeadings(Form);

    const bool dryRun = Entry < 0;
    const int count = c.LayerCount();
    LayerRange range{0, count};
    if (!dryRun) {
        const QStringList& list = pageList(Form);
        // With the list "0,8" and "8,12", Entry 2 draws layers 8 to 11. An Entry past the end of
        // the list gets a default range, and the end is capped at the present layer count.
        range = Entry <= list.size() ? ParseLayerRange(list[Entry - 1]) : LayerRange{};
        range.OnePastLast = std::min(range.OnePastLast, count);
    }
    // True only for the range that reaches the last layer. With five layers, rows 0 to 3 are
    // printed and the deck row takes the place of layer 4; the stored range still ends at 5, so
    // the last page can be recognised.
    const bool deckRow = range.OnePastLast == count && count > 0 &&
                         c.ConstructionElement == UElementTypes::id_USuspendedGroundFloor;
    const int lastRow = deckRow ? range.OnePastLast - 1 : range.OnePastLast;
    const double trailer = dryRun ? trailerHeight(c, deckRow) : 0;

    bool pitch = showsPitch(c.ConstructionElement);
    const QString pitchText = QString::asprintf("%0.1f°", c.RoofPitch);
    int pageFirst = range.First;
    // Starts from 0 on every page, so a variable layer on an earlier page still sets the flag that
    // drawTrailer reads on the last one.
    for (int i = 0; i < count && i < lastRow; ++i) {
        const TLayer* layer = c.Layer(i);
        if (layer == nullptr)
            continue;
        // The pitch belongs to the layers above the loft space; it is decided over every layer,
        // as the range of a later page starts after the loft space.
        if (layer->LayerType == LayerTypes::id_LoftSpace)
            pitch = false;
        if (layer->LayerType == LayerTypes::id_VariableLayer)
            gUvalueReport.VariableLayerMet = true;
        if (i < range.First || passedOver(*layer))
            continue;
        const QString rowPitch = pitch ? pitchText : QString();

        const double top = gPrint.GlobalPrintY;
        // Odd layer indexes are shaded, so the banding carries on across a page break. The row is
        // measured first to find the band's height, then the print line goes back and the text is
        // drawn over the band.
        if (gUvalueReport.Options.PrintUvalueTableRowShading && i % 2 == 1) {
            const bool measuring = gPrint.GlobalMeasureOnly;
            gPrint.GlobalMeasureOnly = true;
            DrawLayerRow(c, i, Direction, Form, rowPitch);
            gPrint.GlobalMeasureOnly = measuring;
            const double bottom = gPrint.GlobalPrintY;
            gPrint.GlobalPrintY = top;
            shadeBand(top, bottom);
        }
        DrawLayerRow(c, i, Direction, Form, rowPitch);
        if (!dryRun)
            continue;
        // The last row must leave room for the rows after the table.
        const double needed = gPrint.GlobalPrintY + (i == lastRow - 1 ? trailer : 0);
        // If row 8 crosses the foot of the first page, "0,8" is stored and row 8 opens the next
        // page. The test i > pageFirst accepts the first row of a page however tall it is; without
        // it, a row taller than a page would be measured again forever.
        if (needed > gPrint.GlobalPageBottomLimit && i > pageFirst) {
            pageList(Form).append(LayerRangeEntry(pageFirst, i));
            pageFirst = i;
            // Continues below the top margin with 4.5 lines set aside, as the headings are printed
            // again on the new page.
            gPrint.GlobalPrintY = TopMarginPage2Inches(false) + 4.5 * gPrint.GlobalLineHeight;
            --i; // measured again on the new page
        }
    }
    // Closes the last page. It ends at count and not at lastRow, so that the page drawn from it
    // also gets the trailer.
    if (dryRun)
        pageList(Form).append(LayerRangeEntry(pageFirst, count));
    if (range.OnePastLast == count)
        drawTrailer(c, deckRow);
}

namespace {

void setVariableTableColumns(const TConstruction& Construction) {
    const double W =
        gPrint.GlobalPageWidthInches - LeftMarginInches(false) - RightMarginInches(false);
    // The title is printed in bold, so it is measured in bold before the base font returns for the
    // names. The longer "(continued)" form is used on every page to keep the columns the same.
    SetBasePrintFont(FontStyle::Bold);
    double widest = TextWidthInches(QStringLiteral("Variable Layers (continued)XXX"));
    SetBasePrintFont();
    const TLayerList& layers = Construction.VarLayerCollection;
    for (int i = 0; i < layers.count(); ++i)
        if (const TLayer* layer = layers.object(i))
            widest = std::max(widest, TextWidthInches(layer->LayerName));
    column(0) = LeftMarginInches(false);
    // The name column fits the widest name plus a gap, but never takes the room the value columns
    // need. With W of 6.8 and a sample of 4.0 the cap is 2.8: a need of 1.8 gives 1.8, a need of
    // 3.5 gives 2.8 and the name wraps.
    column(1) =
        column(0) + std::min(W - TextWidthInches(QStringLiteral(
                                     "ThicknessXXConductivityXX(W/m²K)XXX0.0001XXBridgeXDetailsX")),
                             TextWidthInches(QStringLiteral("XXX")) + widest);
    column(2) = column(1) + TextWidthInches(QStringLiteral("ThicknessX"));
    column(3) = column(2) + TextWidthInches(QStringLiteral("ConductivityX"));
    column(4) = column(3) + TextWidthInches(QStringLiteral("U-valueX"));
    column(5) = column(4) + TextWidthInches(QStringLiteral("0.0001XXX"));
}

void drawVariableHeadings(bool Continued) {
    gPrint.GlobalPrintX = column(0);
    PrintWorksheetHeading(Continued ? QStringLiteral("Variable Layers (continued)")
                                    : QStringLiteral("Variable Layers"));
    AdvanceLines(-1);
    // Kept as UTF-8 bytes, so the cells must go through fromUtf8; fromLatin1 would print the ² as
    // two characters.
    static const std::array<std::array<const char*, 5>, 3> rows = {{
        {"Thickness", "Thermal", "U-value", "dU\"", "Bridge Details"},
        {" ", "Conductivity", "", "", ""},
        {"(mm)", "(W/mK)", "(W/m²K)", "", ""},
    }};
    for (const std::array<const char*, 5>& row : rows) {
        for (int i = 0; i < 5; ++i)
            PrintTextAt(QString::fromUtf8(row[static_cast<std::size_t>(i)]), -1, false,
                        column(i + 1), gPrint.GlobalPrintY);
        AdvanceLines(1);
    }
}

// Built like DrawLayerRow: the name and the bridging text may wrap, the figures stay on the top
// line, and the taller text sets where the next row starts.
void drawVariableRow(const TLayer& Layer) {
    const double top = gPrint.GlobalPrintY;
    double bottom = printWrapped(Layer.LayerName, column(0), column(1));
    printValue(Layer.GetmmThicknessStr(), column(1), top);
    printValue(Layer.GetlambdaStr(), column(2), top);
    printValue(QString::asprintf("%0.2f", Layer.GetVarLayerCombinedMethodUvalue()), column(3), top);
    printValue(QString::asprintf("%0.3f", Layer.AirGapDeltaU), column(4), top);
    bottom = std::max(bottom,
                      printWrapped(LayerBridgingText(Layer).trimmed(), column(5), rightMargin()));
    gPrint.GlobalPrintY = std::max(bottom, top + gPrint.GlobalLineHeight);
}

} // namespace

void DrawVariableLayerTable(int Entry, TConstruction* Construction) {
    setAlignment(TextAlignment::Left);
    SetBasePrintFont();
    gPrint.GlobalLineHeight = TextHeightInches(QStringLiteral("Xy"));
    // Returns before touching the page list, so a construction without variable layers leaves it
    // as it was.
    if (Construction == nullptr || !Construction->ContainsVarLayer())
        return;
    TConstruction& c = *Construction;
    setVariableTableColumns(c);
    const TLayerList& layers = c.VarLayerCollection;
    const int count = layers.count();
    const bool note = c.isConstructionBridged(true);
    QStringList& list = gUvalueReport.VariableLayerPageList;

    if (Entry < 0) {
        // Room for the combined-method note under the rows.
        const double allowance = note ? 2 * gPrint.GlobalLineHeight : 0;
        // Asks for six lines plus the note before starting: with a line height of 0.15 and a note,
        // 0.3 + 0.9 = 1.2 inches. If that does not fit, "0,0" is stored for the current page, so
        // the entries stay in step with the pages, and the table starts on the next one.
        if (gPrint.GlobalPrintY + allowance + 6 * gPrint.GlobalLineHeight >
            gPrint.GlobalPageBottomLimit) {
            list.append(LayerRangeEntry(0, 0));
            gPrint.GlobalPrintY = TopMarginPage2Inches(false);
        }
        drawVariableHeadings(false);
        int pageFirst = 0;
        for (int i = 0; i < count; ++i) {
            if (const TLayer* layer = layers.object(i))
                drawVariableRow(*layer);
            // The note's room is asked for after every row, since the note follows the last row on
            // the same page. As in DrawLayerTable, the first row of a page is always accepted, so
            // stepping i back cannot loop forever.
            if (gPrint.GlobalPrintY + allowance > gPrint.GlobalPageBottomLimit && i > pageFirst) {
                list.append(LayerRangeEntry(pageFirst, i));
                pageFirst = i;
                gPrint.GlobalPrintY = TopMarginPage2Inches(false) + 4.5 * gPrint.GlobalLineHeight;
                --i; // measured again on the new page
            }
        }
        list.append(LayerRangeEntry(pageFirst, count));
    } else {
        if (Entry >= list.size())
            return;
        const LayerRange range = ParseLayerRange(list[Entry]);
        if (range.OnePastLast > range.First) {
            bool continued = false;
            // Only an earlier entry that holds rows makes this one a continuation. After "0,0",
            // the entry "0,4" gets the plain title; after "0,3", the entry "3,6" gets
            // "(continued)".
            for (int e = 0; e < Entry; ++e) {
                const LayerRange earlier = ParseLayerRange(list[e]);
                continued = continued || earlier.OnePastLast > earlier.First;
            }
            drawVariableHeadings(continued);
            for (int i = range.First; i < std::min(range.OnePastLast, count); ++i)
                if (const TLayer* layer = layers.object(i))
                    drawVariableRow(*layer);
        }
        // The note belongs under the last rows, so earlier pages stop here. The dry run reaches it
        // too, which puts its height into the measured print line.
        if (Entry != list.size() - 1)
            return;
    }
    if (note)
        PrintCombinedMethodNote();
}
