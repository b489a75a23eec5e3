/*
 * Prints the inputs of the ground floor or basement calculation as label and value rows at the
 * shared print line in gPrint. DrawFloorDetails picks the block from the construction's element
 * and region; the block then sets its font and line height before it works out its columns,
 * because the columns come from text widths. The same calls serve measuring and drawing. Both
 * blocks note the print line at their start and end with overflowed, which, while measuring,
 * reports a block that ran past the page foot and moves the print line on to the next page.
 */
#include "printing/uvaluereport/FloorBlocks.h"

#include "core/print/PrintCanvas.h"
#include "core/print/PrintState.h"
#include "core/print/WorksheetRows.h"
#include "uvalue/model/TConstruction.h"

#include <array>
#include <initializer_list>

namespace {

// Gives a reference into the shared column array, so assigning to column(n) sets where the
// worksheet rows print. Other tables write to the same array, so a block must set its columns
// before its first row.
double& column(int n) {
    return gPrint.GlobalWorksheetColumns[static_cast<std::size_t>(n)];
}

// The font has to be set before the height of "Xy" is taken, or GlobalLineHeight would belong to
// whatever font was in use before. The print line does not move here.
void startBlock() {
    if (PrintDevice* canvas = gPrint.GlobalPrintCanvas)
        canvas->setTextAlignment(TextAlignment::Left);
    SetBasePrintFont();
    gPrint.GlobalLineHeight = TextHeightInches(QStringLiteral("Xy"));
}

// Measuring: whether the block from Start ran past the page foot, moving the print line to where
// it ends on the next page.
bool overflowed(double Start) {
    // A drawing pass stops here with false. A block that ends exactly on the limit still counts as
    // fitting.
    if (!gPrint.GlobalMeasureOnly || gPrint.GlobalPrintY <= gPrint.GlobalPageBottomLimit)
        return false;
    // The block moves as a whole, not just the part past the foot: with a start of 9.0, an end of
    // 11.0 and a page 2 top margin of 1.0, the print line becomes 1.0 + 2.0 = 3.0.
    gPrint.GlobalPrintY = TopMarginPage2Inches(false) + (gPrint.GlobalPrintY - Start);
    return true;
}

// Fills the first four of the six worksheet cells. Called with one pair, it leaves the right half
// of the line blank.
void pairs(const QString& Label1, const QString& Value1, const QString& Label2 = QString(),
           const QString& Value2 = QString()) {
    PrintWorksheetRow(Label1, Value1, Label2, Value2, QString(), QString(), false);
}

// The enum's number is the array index, so the names must stay in the enum's order. A number past
// the end gives an empty string, as does a negative one, which becomes a huge size_t.
QString floorTypeName(GroundFloorTypes Type) {
    static const std::array<const char*, 4> names = {"Undefined", "Solid floor",
                                                     "Beam & Block floor", "Suspended floor"};
    const auto index = static_cast<std::size_t>(Type);
    return index < names.size() ? QString::fromLatin1(names[index]) : QString();
}

// Found by number as in floorTypeName, with the same need to keep to the enum's order.
QString edgeInsulationName(EdgeInsulationTypes Type) {
    static const std::array<const char*, 3> names = {"Horizontal", "Vertical", "None"};
    const auto index = static_cast<std::size_t>(Type);
    return index < names.size() ? QString::fromLatin1(names[index]) : QString();
}

QString colon(const QString& Text) {
    return QStringLiteral(": ") + Text;
}

// The labels are UTF-8 literals and the values finished strings. An empty Label2 with a null
// Value2 makes a row with one pair, as for the block width.
struct PairRow {
    const char* Label1;
    QString Value1;
    const char* Label2;
    QString Value2;
};

void printRows(std::initializer_list<PairRow> Rows) {
    for (const PairRow& row : Rows)
        pairs(QString::fromUtf8(row.Label1), row.Value1, QString::fromUtf8(row.Label2), row.Value2);
}

// The rows of a floor with a ventilated void under it (every floor type but solid).
void printVoidRows(const TConstruction& c) {
    // The label names the external surface resistance, so that is the value printed.
    const double rse = c.zgetExternalSurfaceResistance(AustralianHeatflowInOutTypes::id_ReturnUK);
    // QString::asprintf reads its format as UTF-8, so this source must stay in UTF-8 for m² to
    // print correctly.
    printRows({
        {"Height of floor above ground, h:",
         QString::asprintf(": %0.3f m", c.MeterFloorHeightAboveExtGround),
         "U-value of sub-floor walls, Uw:",
         QString::asprintf(": %0.3f W/m²K", c.UnderfloorWallUvalue)},
        {"Average wind speed, V:", QString::asprintf(": %0.3f m/s", c.AverageWindSpeed),
         "Wind shielding factor, fw:", QString::asprintf(": %0.3f", c.WindShieldFactor)},
        {"Ventilation opening area, E:", QString::asprintf(": %0.4f m²/m", c.VentOpening),
         "Subfloor ground resistance, Rs",
         QString::asprintf(": %0.3f m²K/W",
                           c.zSuspendedGroundFloorSubfloorGroundSurfaceResistance)},
        {"Resistance of insulation on ground, Rg",
         QString::asprintf(": %0.3f m²K/W", c.ResistanceOfInsulationOnGroundRg),
         "External surface resistance, Rse", QString::asprintf(": %0.3f m²K/W", rse)},
    });
    // The deck appears either as this one resistance or, when CalcDeck is set, as the screed,
    // block and beam inputs further down, not as both.
    if (!c.CalcDeck)
        pairs(QStringLiteral("Deck resistance"),
              QString::asprintf(": %0.3fm²K/W", c.zDeckResistance));
    // Comes before the CalcDeck return because the description is printed in both cases.
    if (!c.BlockAndBeamDescription.isEmpty())
        pairs(QStringLiteral("Description"), colon(c.BlockAndBeamDescription));
    if (!c.CalcDeck)
        return;
    printRows({
        {"Screed depth", QString::asprintf(": %0.0fmm", c.mmScreedDepth), "Screed conductivity",
         QString::asprintf(": %0.3fW/mK", c.ScreedConductivity)},
        {"Block thickness", QString::asprintf(": %0.0fmm", c.mmBlockThickness),
         "Block conductivity", QString::asprintf(": %0.3fW/mK", c.BlockConductivity)},
        {"Block width", QString::asprintf(": %0.0fmm", c.mmBlockWidth), "", QString()},
        {"Beam web width", QString::asprintf(": %0.0fmm", c.mmBeamWidth), "Beam conductivity",
         QString::asprintf(": %0.3fW/mK", c.BeamConductivity)},
    });
}

void printEdgeInsulation(const TConstruction& c) {
    pairs(QStringLiteral("Edge insulation position"),
          colon(edgeInsulationName(c.EdgeInsulationType)));
    // Without edge insulation the position row stands alone, and the foundations row is left out
    // too.
    if (c.EdgeInsulationType == EdgeInsulationTypes::id_NoEdgeInsulation)
        return;
    if (!c.InsulationName.isEmpty())
        pairs(QStringLiteral("Edge insulation material"), colon(c.InsulationName));
    // One field holds both dimensions: EIInsulationWidthDepth is a depth for vertical insulation
    // and a width otherwise, so the label has to follow the type.
    const bool vertical = c.EdgeInsulationType == EdgeInsulationTypes::id_VertEdgeInsulation;
    pairs(vertical ? QStringLiteral("Insulation depth") : QStringLiteral("Insulation width"),
          QString::asprintf(": %0.0fmm", c.EIInsulationWidthDepth));
    pairs(QStringLiteral("Insulation thickness"),
          QString::asprintf(": %0.0fmm", c.EIInsulationThickness),
          QStringLiteral("Insulation conductivity"),
          QString::asprintf(": %0.3fW/mK", c.EIInsulationConductivity));
    if (!c.EdgeBlockDiscription.isEmpty())
        pairs(QStringLiteral("Foundations"), colon(c.EdgeBlockDiscription));
}

bool isBasement(UElementTypes Element) {
    return Element == UElementTypes::id_BasementWall || Element == UElementTypes::id_BasementFloor;
}

} // namespace

bool DrawFloorDetails(const TConstruction* Construction) {
    if (Construction == nullptr)
        return false;
    const TConstruction& c = *Construction;
    // Tested before the region, so a basement prints its block in every region.
    if (isBasement(c.ConstructionElement))
        return DrawBasementDetails(c);
    const bool southernRegion =
        c.ConstructionProjectRegion == UValueRegions::id_Australia_UvalueRegion ||
        c.ConstructionProjectRegion == UValueRegions::id_NewZealand_UvalueRegion;
    // Only the suspended floor is dropped for these two regions; a solid ground floor there still
    // gets its block. The false here means nothing was drawn, while from the blocks it can also
    // mean that the block fitted.
    if (c.ConstructionElement == UElementTypes::id_USuspendedGroundFloor && southernRegion)
        return false;
    return DrawGroundFloorDetails(c);
}

bool DrawGroundFloorDetails(const TConstruction& Construction) {
    const TConstruction& c = Construction;
    // Basements are let through for direct callers, since DrawFloorDetails sends them to
    // DrawBasementDetails instead.
    if (c.ConstructionElement != UElementTypes::id_USuspendedGroundFloor &&
        c.ConstructionElement != UElementTypes::id_USolidGroundFloorz &&
        !isBasement(c.ConstructionElement))
        return false;
    startBlock();
    const double start = gPrint.GlobalPrintY;
    // A width sample, not printed: the widest value expected, with an X at the end as the gap
    // before the next column. The label samples below work the same way, so a longer label needs a
    // longer sample.
    const QString value = QStringLiteral(": XXX.XXXm²K/WX");
    column(0) = LeftMarginInches(false);
    column(1) =
        column(0) + TextWidthInches(QStringLiteral("Resistance of insulation on ground, RgX"));
    column(2) = column(1) + TextWidthInches(value);
    column(3) = column(2) + TextWidthInches(QStringLiteral("Height of floor above ground, h:X"));
    column(4) = column(3) + TextWidthInches(value);
    // Columns 4 and 5 take the two cells that pairs leaves empty; they are set so that no position
    // from an earlier table remains.
    column(5) = column(4) + 1;

    gPrint.GlobalPrintX = column(0);
    PrintWorksheetHeading(QStringLiteral("Ground Floor Details"));
    pairs(QStringLiteral("Floor type"), colon(floorTypeName(c.GroundFloorType)));
    pairs(QStringLiteral("Calculation method"), QStringLiteral(": EN ISO 13370:2007"));
    // Perimeter and area are shown only when P/A was worked out from them; otherwise the ratio
    // stands alone in the next row.
    if (c.PoverACalculated)
        pairs(QStringLiteral("Perimeter"), QString::asprintf(": %0.2f m", c.FloorPerimeter),
              QStringLiteral("Area"), QString::asprintf(": %0.2f m²", c.FloorArea));
    pairs(QStringLiteral("P/A"), QString::asprintf(": %0.3f", c.FloorPOverA),
          QStringLiteral("Characteristic dimension, B'"),
          QString::asprintf(": %0.3f", c.GroundFloor_BDashz));
    pairs(QStringLiteral("Thermal conductivity of ground:"),
          QString::asprintf(": %0.3f W/mK", c.EarthConductivity),
          QStringLiteral("Width of walls, w:"), QString::asprintf(": %0.3f m", c.WallThickness));
    if (c.GroundFloorType != GroundFloorTypes::id_SolidFloor)
        printVoidRows(c);
    printEdgeInsulation(c);
    return overflowed(start);
}

bool DrawBasementDetails(const TConstruction& Construction) {
    const TConstruction& c = Construction;
    if (PrintDevice* canvas = gPrint.GlobalPrintCanvas)
        canvas->setTextAlignment(TextAlignment::Left);
    const QString arial = QStringLiteral("Arial");
    // Bold is set first, so both the line height and the value column are measured in bold, and
    // the regular rows below use those same measures.
    SetPrintFont(arial, FontStyle::Bold, 9);
    gPrint.GlobalLineHeight = TextHeightInches(QStringLiteral("Xy"));
    // The gap above the block is part of it: the next page shows it too.
    const double start = gPrint.GlobalPrintY;
    gPrint.GlobalPrintY += 3 * gPrint.GlobalLineHeight;
    const double left = LeftMarginInches(false);
    // The sample text only sets the width of the label column and is never printed.
    const double valueColumn =
        left + TextWidthInches(QStringLiteral("(As defined in BRE IP 7/93)###"));

    PrintTextAt(QStringLiteral("Basement Details"), -1, false, left, gPrint.GlobalPrintY);
    SetPrintFont(arial, FontStyles(), 9);
    gPrint.GlobalPrintY += 2 * gPrint.GlobalLineHeight;
    // Prints one line and moves the print line down by one line height. An empty value leaves the
    // label alone, which serves as the sub-heading for the floor insulation.
    const auto row = [&](const QString& Label, const QString& Value) {
        PrintTextAt(Label, -1, false, left, gPrint.GlobalPrintY);
        if (!Value.isEmpty())
            PrintTextAt(Value, -1, false, valueColumn, gPrint.GlobalPrintY);
        gPrint.GlobalPrintY += gPrint.GlobalLineHeight;
    };
    row(QStringLiteral("Calculation method"), QStringLiteral(": BS EN ISO 13370:2007"));
    if (c.PoverACalculated) {
        row(QStringLiteral("Perimeter"), QString::asprintf(": %0.2fm", c.FloorPerimeter));
        row(QStringLiteral("Area"), QString::asprintf(": %0.2fm²", c.FloorArea));
    }
    row(QStringLiteral("P/A"), QString::asprintf(": %0.3f", c.FloorPOverA));
    const bool wall = c.ConstructionElement == UElementTypes::id_BasementWall;
    row(QStringLiteral("Element"),
        wall ? QStringLiteral(": Basement wall") : QStringLiteral(": Basement floor"));
    row(QStringLiteral("Average basement depth"),
        QString::asprintf(": %0.1fm", c.MeterFloorHeightAboveExtGround));
    row(QStringLiteral("Earth conductivity"), QString::asprintf(": %0.1f", c.EarthConductivity));
    // Only a basement wall shows the floor insulation, and only when both its conductivity and its
    // thickness are non-zero.
    if (wall && c.EIInsulationConductivity != 0 && c.EIInsulationThickness != 0) {
        row(QStringLiteral("Basement floor insulation"), QString());
        if (!c.InsulationName.isEmpty())
            row(QStringLiteral("Insulation"), colon(c.InsulationName));
        row(QStringLiteral("Insulation thickness"),
            QString::asprintf(": %0.1fmm", c.EIInsulationThickness));
        row(QStringLiteral("Insulation conductivity"),
            QString::asprintf(": %0.3fW/mK", c.EIInsulationConductivity));
    }
    // Puts the base font back for whatever prints next. GlobalLineHeight keeps the value measured
    // for this block.
    SetBasePrintFont();
    return overflowed(start);
}
