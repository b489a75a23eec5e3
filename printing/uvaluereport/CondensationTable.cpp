/*
 * Prints one season's condensation risk table at the shared print line in gPrint, moving that line
 * down as it goes. DrawCondensationRiskTable resets font, line height and print line, writes the
 * title and conditions, then sets wrapped layer names and interface rows in turn. Both headings
 * and valueRow read the column positions that setColumns stores in gPrint, so setColumns has to
 * run first, with the base font selected because it measures text. The figures come from the
 * construction and its layers; the work here is choosing and formatting them, dividing pressures
 * by ten and adding the two build-ups.
 */
#include "printing/uvaluereport/CondensationTable.h"

#include "core/print/PrintCanvas.h"
#include "core/print/PrintState.h"
#include "printing/uvaluereport/LayerTables.h"
#include "uvalue/model/TConstruction.h"
#include "uvalue/model/TLayer.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

constexpr std::array<const char*, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Lines may be fractional or negative: -0.5 moves back up half a line. GlobalLineHeight has to be
// set beforehand.
void down(double Lines) {
    gPrint.GlobalPrintY += Lines * gPrint.GlobalLineHeight;
}

// Decides the layer order and nothing else. It differs from IsGroundConstruction: an ordinary
// floor is reversed although it has interface rows, and a basement wall keeps its order although
// it has none.
bool listedFromTheInside(UElementTypes Element) {
    return Element == UElementTypes::id_UFloor ||
           Element == UElementTypes::id_USuspendedGroundFloor ||
           Element == UElementTypes::id_USolidGroundFloorz ||
           Element == UElementTypes::id_BasementFloor;
}

struct SeasonConditions {
    double InternalTemp;
    double InternalRH;
    double ExternalTemp;
    double ExternalRH;
};

// Any season other than 1 gets the winter conditions, including the values for which the title has
// no season word.
SeasonConditions conditionsOf(const TConstruction& c, int Season) {
    if (Season == 1)
        return {c.InternalSumTemp, c.InternalSumRH, c.ExternalSumTemp, c.ExternalSumRH};
    return {c.InternalWntTemp, c.InternalWntRH, c.ExternalWntTemp, c.ExternalWntRH};
}

// Sets three rows in 7 points: month names, internal conditions, external conditions. The rows use
// their own smaller line height, so the print line is moved directly and not through down, which
// counts in base font lines.
void monthlyGrid(const TConstruction& c) {
    const double left = LeftMarginInches(false);
    // Twelve columns start at 0 to 11 steps, and half a step is left for the text of the last one.
    // On 11.5 inches of width a step is 1 inch, so December starts at 11 and has 0.5 inch before
    // the right margin.
    const double step = (gPrint.GlobalPageWidthInches - left - RightMarginInches(false)) / 11.5;
    const CanvasFont base = BasePrintFont();
    SetPrintFont(base.Name, base.Style, 7);
    const double line = TextHeightInches(QStringLiteral("Xy"));
    for (int row = 0; row < 3; ++row) {
        for (int m = 0; m < 12; ++m) {
            const auto month = static_cast<std::size_t>(m);
            QString text;
            if (row == 0) {
                text = QString::fromLatin1(kMonths[month]);
                // ColdestMonth counts from 1 while m counts from 0; a value outside 1 to 12 marks
                // no month.
                if (c.ColdestMonth == m + 1)
                    text = QStringLiteral("%1 (worst)").arg(text);
            } else {
                const ConditionArray& conditions = row == 1 ? c.IntConditions : c.ExtConditions;
                // One array holds both quantities: the twelve temperatures first, then the twelve
                // humidities. July (m = 6) reads entries 6 and 18.
                text =
                    QString::asprintf("%0.1fC %0.1f%%", conditions[month], conditions[month + 12]);
            }
            PrintTextAt(text, -1, false, left + m * step, gPrint.GlobalPrintY);
        }
        gPrint.GlobalPrintY += line;
    }
    gPrint.GlobalPrintY += 2 * line;
    SetBasePrintFont();
}

// Column 0 is the left margin, where the layer names go, and columns 1 to 7 take the values. The
// texts in widths are samples whose measured width becomes the column width.
void setColumns() {
    auto& col = gPrint.GlobalWorksheetColumns;
    const double left = LeftMarginInches(false);
    const double W = gPrint.GlobalPageWidthInches - left - RightMarginInches(false);
    col[0] = left;
    static const std::array<const char*, 6> widths = {
        "InterfaceX", "DewpointX", "PressureX", "SaturatedX", "9999.9 in XXX", "9999.9 in XXX"};
    // The table ends at the right margin: its columns and the last heading, "Conden-".
    double table = TextWidthInches(QStringLiteral("Conden-"));
    for (const char* width : widths)
        table += TextWidthInches(QString::fromLatin1(width));
    // The slack goes to the names: with 7 inches between the margins and a table of 5, column 1
    // starts 2 inches from the left margin.
    col[1] = col[0] + W - table;
    // Fills columns 2 to 7, each one sample width to the right of the column before.
    for (std::size_t i = 0; i < widths.size(); ++i)
        col[i + 2] = col[i + 1] + TextWidthInches(QString::fromLatin1(widths[i]));
}

// A row of up to seven values at value columns 1 to 7.
void valueRow(const std::array<QString, 7>& Values) {
    for (std::size_t i = 0; i < Values.size(); ++i)
        PrintColumnValue(Values[i], gPrint.GlobalWorksheetColumns[i + 1], gPrint.GlobalPrintY);
    down(1);
}

// The season word carries a trailing space for the title, so it is trimmed before it stands alone
// as a heading.
void headings(const QString& SeasonWord, bool Monthly) {
    const QString season = SeasonWord.trimmed();
    const std::array<std::array<QString, 7>, 3> rows = {{
        {"Interface", "Dewpoint", "Vapour", "Saturated", Monthly ? "Worst" : season,
         Monthly ? "Peak" : "Annual", "Conden-"},
        {"Temp.", "Temp.", "Pressure", "V.P.", Monthly ? "Cond." : "Buildup", "Buildup", "sation"},
        {"ºC", "ºC", "(kPa)", "(kPa)", "(g/m²)", "(g/m²)", QString()},
    }};
    for (const std::array<QString, 7>& row : rows)
        valueRow(row);
}

// Builds the seven texts in the order of the headings. Entries left unset stay empty, which the
// monthly branch uses for a build-up that is not worth showing.
std::array<QString, 7> interfaceValues(const TLayer& Layer, int Season, bool Monthly) {
    const bool summer = Season == 1;
    std::array<QString, 7> v;
    v[0] =
        QString::asprintf("%0.1f", summer ? Layer.SumInterfaceTempBelow : Layer.InterfaceTempBelow);
    v[1] = QString::asprintf("%0.1f", summer ? Layer.SumDewTempBelow : Layer.DewTempBelow);
    // The stored pressures are ten times the kPa of the heading: 12.34 is printed as 1.23.
    v[2] = QString::asprintf("%0.2f", (summer ? Layer.SumVPBelow : Layer.VPBelow) / 10);
    v[3] = QString::asprintf("%0.2f", (summer ? Layer.SumSVPBelow : Layer.SVPBelow) / 10);
    const double winter = Layer.GetWinterBuildupBelow();
    if (Monthly) {
        // Up to 10 the figure keeps one decimal, above it none: 4.26 gives "4.3 in Jan" and 12.6
        // gives "13 in Jan". At 0.1 or less the cell stays blank.
        if (Layer.PeakBuildup > 0.1)
            v[4] = QString::asprintf(Layer.PeakBuildup <= 10 ? "%0.1f in %s" : "%0.0f in %s",
                                     Layer.PeakBuildup,
                                     qUtf8Printable(CondensationMonthName(Layer.PeakMonth)));
        if (Layer.CumlativePeakMonth >= 1)
            v[5] =
                QString::asprintf("%0.0f in %s", Layer.CumlativePeakBuildup,
                                  qUtf8Printable(CondensationMonthName(Layer.CumlativePeakMonth)));
        // The verdict rests on the winter build-up in both methods, also in the summer table and
        // even if a monthly peak is shown beside it.
        v[6] = winter <= 0 ? QStringLiteral("  No") : QStringLiteral("  Yes");
        return v;
    }
    if (winter <= 0) {
        // No winter build-up: no condensation, whatever the summer figure.
        v[4] = QStringLiteral("-");
        v[5] = QStringLiteral("-");
        v[6] = QStringLiteral("  No");
        return v;
    }
    const double summerBuildup = Layer.GetSummerBuildupBelow();
    v[4] = QString::asprintf("%0.0f", summer ? summerBuildup : winter);
    // The annual figure is the same in both seasons' tables. With 120 in winter and -90 in summer,
    // the summer table shows -90 here beside an annual 30.
    v[5] = QString::asprintf("%0.0f", winter + summerBuildup);
    v[6] = QStringLiteral("  Yes");
    return v;
}

} // namespace

QString CondensationMonthName(int Month) {
    return Month >= 1 && Month <= 12
               ? QString::fromLatin1(kMonths[static_cast<std::size_t>(Month - 1)])
               : QString();
}

bool IsGroundConstruction(UElementTypes Element) {
    return Element == UElementTypes::id_USuspendedGroundFloor ||
           Element == UElementTypes::id_USolidGroundFloorz ||
           Element == UElementTypes::id_BasementWall || Element == UElementTypes::id_BasementFloor;
}

void DrawCondensationRiskTable(int Season, const TConstruction& Construction) {
    const TConstruction& c = Construction;
    SetBasePrintFont();
    // Measured with the base font just set; each later down counts in this height.
    gPrint.GlobalLineHeight = TextHeightInches(QStringLiteral("Xy"));
    gPrint.GlobalPrintY = TopMarginPage2Inches(false);
    if (PrintDevice* canvas = gPrint.GlobalPrintCanvas)
        canvas->setTextAlignment(TextAlignment::Left);
    const double left = LeftMarginInches(false);
    const bool ground = IsGroundConstruction(c.ConstructionElement);
    const bool monthly = c.Use2003CondensationMethod;
    const QString seasonWord = Season == 0   ? QStringLiteral("Winter ")
                               : Season == 1 ? QStringLiteral("Summer ")
                                             : QString();
    const SeasonConditions conditions = conditionsOf(c, Season);

    if (!ground) {
        SetBasePrintFont(FontStyle::Bold);
        PrintTextAt(seasonWord +
                        QStringLiteral("Condensation Risk Analysis (no account taken of thermal "
                                       "bridges)"),
                    -1, false, left, gPrint.GlobalPrintY);
        SetBasePrintFont();
        down(1);
        if (monthly) {
            PrintTextAt(c.NewBuildingUse, -1, false, left, gPrint.GlobalPrintY);
            down(1);
            monthlyGrid(c);
        } else {
            PrintTextAt(QString::asprintf("Internal / External Conditions : %0.1f°C @ %0.1f%%RH / "
                                          "%0.1f°C @ %0.1f%%RH  Buildup period %0.0f days",
                                          conditions.InternalTemp, conditions.InternalRH,
                                          conditions.ExternalTemp, conditions.ExternalRH,
                                          c.BuildUpPeriod),
                        -1, false, left, gPrint.GlobalPrintY);
            down(1);
        }
    }
    down(1);
    setColumns();
    headings(seasonWord, monthly);

    // Holds the original indices, so a reversed list keeps the layers' own numbers: three layers
    // of a floor are printed as 3, 2, 1.
    std::vector<int> order;
    for (int i = 0; i < c.LayerCount(); ++i)
        order.push_back(i);
    if (listedFromTheInside(c.ConstructionElement))
        std::reverse(order.begin(), order.end());
    // A construction with a VarLayer gets names without interface rows, as ground constructions
    // do.
    const bool interfaces = !ground && c.VarLayer == nullptr;
    const double valueColumn = gPrint.GlobalWorksheetColumns[1];
    for (std::size_t n = 0; n < order.size(); ++n) {
        const TLayer* layer = c.Layer(order[n]);
        if (layer == nullptr)
            continue;
        QString name = QStringLiteral("%1 %2").arg(order[n] + 1).arg(layer->LayerName);
        if (layer->AirGapDeltaU > 0)
            name = QString::asprintf("%s (Delta U\" = %0.3fW/m²K)", qUtf8Printable(name),
                                     layer->AirGapDeltaU);
        double y = gPrint.GlobalPrintY;
        // The wrapped name may take several lines, so y brings its end back to the print line. The
        // width is held at 0.01 inch or more in case the value columns reach the left margin.
        PrintWrappedText(y, name.trimmed(), true, left, std::max(valueColumn - left, 0.01),
                         TextFormat());
        gPrint.GlobalPrintY = y;
        down(-0.5);
        // An interface lies between two layers, so the last one listed has no row. The moves of
        // -0.5, +1 and -0.5 cancel out: the row straddles the boundary and the next name starts
        // where this one ended.
        if (interfaces && n + 1 < order.size()) {
            valueRow(interfaceValues(*layer, Season, monthly));
            down(-0.5);
        }
    }
    // The monthly method prints its grid above the table, so the single pair of conditions follows
    // here.
    if (monthly && !ground) {
        down(1);
        PrintTextAt(QString::asprintf("Worst case internal / external conditions for graph : "
                                      "%0.1f°C @ %0.1f%%RH / %0.1f°C @ %0.1f%%RH ",
                                      conditions.InternalTemp, conditions.InternalRH,
                                      conditions.ExternalTemp, conditions.ExternalRH),
                    -1, false, left, gPrint.GlobalPrintY);
        down(1);
    }
}
