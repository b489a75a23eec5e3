#include "printing/uvaluereport/ResultBlock.h"

#include "core/Common.h"
#include "core/print/PageFurniture.h"
#include "core/print/PrintCanvas.h"
#include "core/print/PrintState.h"
#include "core/print/WorksheetRows.h"
#include "uvalue/UvalueGlobals.h"
#include "uvalue/engine/UvalueCorrections.h"
#include "uvalue/model/TConstruction.h"
#include "uvalue/texts/UvalueResultTexts.h"

#include <array>

namespace {

double& column(int n) {
    return gPrint.GlobalWorksheetColumns[static_cast<std::size_t>(n)];
}

// Text word-wrapped from column 0 to the right margin; the print line moves below it.
void printAcross(const QString& Text) {
    PrintWrappedText(gPrint.GlobalPrintY, Text, true, column(0),
                     gPrint.GlobalPageWidthInches - RightMarginInches(false) - column(0),
                     TextFormat());
}

void printRow(const QString& Text) {
    PrintWorksheetRow(Text, QString(), QString(), QString(), QString(), QString(), false);
}

QString headingOf(const TConstruction& Construction, int Direction) {
    if (Construction.VarLayer != nullptr)
        return QStringLiteral("U-value");
    switch (Direction) {
    case 1:
        return QString::asprintf("R-value (Out) = %0.2fm²K/W",
                                 Over(1, Construction.getCombinedMethodUvalueOutward()));
    case 2:
        return QString::asprintf("R-value (In) = %0.2fm²K/W",
                                 Over(1, Construction.getCombinedMethodUvalueInward()));
    default: {
        const QString spacer =
            gUvalue.AddSpaceBetweenValueAndUnit ? QStringLiteral(" ") : QString();
        return QString::asprintf("U-value = %0.2f%sW/m²K", Construction.getCombinedMethodUvalue(),
                                 qUtf8Printable(spacer));
    }
    }
}

QString loftHatchName(LoftHatchInsulationTypes Hatch) {
    static const std::array<const char*, 4> names = {"No loft hatch", "Uninsulated loft hatch",
                                                     "25mm loft hatch insulation",
                                                     "50mm loft hatch insulation"};
    const auto index = static_cast<std::size_t>(Hatch);
    return index < names.size() ? QString::fromLatin1(names[index]) : QString();
}

void printUnheatedSpace(const TConstruction& c) {
    printRow(QStringLiteral(
        "Elements separating heated and small unheated spaces (see ISO 6946 seGlobalC. 5.4)"));
    printRow(QString::asprintf("   Total area of all elements between the internal environment "
                               "and the unheated space, Ai  %0.3fm²",
                               c.A_Internal));
    if (!c.Use6946Post2007) {
        printRow(QString::asprintf(
            "   Area of all components between unheated space & outside, Ae %0.3fm²)",
            c.A_Externalz));
        return;
    }
    printRow(QString::asprintf(
        "   Ventilation rate of the unheated space, n  %0.3f air changes per hour",
        c.VentilationRate));
    printRow(
        QString::asprintf("   Volume of the unheated space, V  %0.3f m³", c.VolumeOfUnheatedSpace));
    const QStringList elements = c.ExternalElements.keys();
    for (int i = 0; i < elements.size(); ++i) {
        const QString area = elements[i].section(u'|', 0, 0);
        const QString uvalue = elements[i].section(u'|', 1, 1);
        if (area.toDouble() > 0 && uvalue.toDouble() > 0)
            printRow(
                QStringLiteral("   Ae%1 - %2 m²  Ue%1 - %3 W/(m².K)").arg(i).arg(area, uvalue));
    }
}

void printCorrections(TConstruction& c, AustralianHeatflowInOutTypes direction) {
    const CanvasFont base = BasePrintFont();
    SetPrintFont(base.Name, base.Style, base.Size - 1);
    printAcross(getCombinedUvalueStr(c, true, true, true, direction, false));
    AdvanceLines(0.5);
    SetBasePrintFont();

    SetBasePrintFont(FontStyle::Bold);
    PrintTextAt(QStringLiteral("Correction factors"), -1, false, column(0), gPrint.GlobalPrintY);
    SetBasePrintFont();
    AdvanceLines(1);
    if (c.FastenerReportLines.size() > 1)
        for (const QString& line : c.FastenerReportLines)
            printRow(line);
    if (c.ConstructionElement == UElementTypes::id_UFlatRoof && c.isInvertedRoof) {
        const QString details = getInvertedRoofDetails(c, zgetDeltaUr(c, direction));
        if (!details.isEmpty()) {
            AdvanceLines(0.5);
            printAcross(details);
            AdvanceLines(0.5);
        }
    }
    printRow(QString::asprintf("Air gaps, Delta Ug = %0.3fW/m²K",
                               getTotalDeltaUg(c, nullptr, direction)));
    if (c.ConstructionElement == UElementTypes::id_UPitchedRoofz ||
        c.ConstructionElement == UElementTypes::id_BRE443PitchedRoofInsulationAtCeilingz) {
        printRow(QString::asprintf("Loft hatch (%s), Delta U = %0.3fW/m²K",
                                   qUtf8Printable(loftHatchName(c.LoftHatchInsulation)),
                                   zgetDeltaULoftHatch(c)));
    }
    if (c.ConstructionElement == UElementTypes::id_UWall && c.HasWindpost) {
        printRow(QString::asprintf(
            "Windposts (L=%0.3fm A=%0.3fm² Psi=%0.3fW/mK), Delta U = %0.3fW/m²K",
            c.WindpostLengthMeter, c.WindpostArea, c.WindpostPsiz, getDeltaUWindPost(c)));
    }
    if (c.getUnheatedSpaceResistance() > 0)
        printUnheatedSpace(c);
    if (c.isConstructionBridged(true)) {
        AdvanceLines(0.5);
        PrintCombinedMethodNote();
    }
}

} // namespace

void PrintCombinedMethodNote() {
    printAcross(QStringLiteral("(Based on the combined method for determining U-values of "
                               "structures containing repeating thermal bridges)"));
}

bool DrawUvalueResultBlock(int Direction, TConstruction* Construction) {
    if (PrintDevice* canvas = gPrint.GlobalPrintCanvas)
        canvas->setTextAlignment(TextAlignment::Left);
    SetBasePrintFont();
    gPrint.GlobalLineHeight = TextHeightInches(QStringLiteral("Xy"));
    const double start = gPrint.GlobalPrintY;
    if (Construction == nullptr)
        return false;
    TConstruction& c = *Construction;
    column(0) = LeftMarginInches(false);

    if (!c.UvalueReportNotes.isEmpty()) {
        AdvanceLines(0.5);
        QString notes = c.UvalueReportNotes;
        printAcross(notes.replace(u'|', u'\n'));
        AdvanceLines(0.5);
    }
    AdvanceLines(-0.5);
    gPrint.GlobalPrintX = column(0);
    PrintWorksheetHeading(headingOf(c, Direction));
    AdvanceLines(0.25);
    if (c.ConstructionProjectRegion != UValueRegions::id_Australia_UvalueRegion)
        printCorrections(c, static_cast<AustralianHeatflowInOutTypes>(Direction));

    if (gPrint.GlobalMeasureOnly && gPrint.GlobalPrintY > gPrint.GlobalPageBottomLimit) {
        gPrint.GlobalPrintY = TopMarginPage2Inches(false) + (gPrint.GlobalPrintY - start);
        return true;
    }
    return false;
}
