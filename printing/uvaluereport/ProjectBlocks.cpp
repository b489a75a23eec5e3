#include "printing/uvaluereport/ProjectBlocks.h"

#include "core/print/PageFurniture.h"
#include "core/print/PrintCanvas.h"
#include "core/print/PrintState.h"
#include "core/print/WorksheetRows.h"
#include "printing/sapreport/SharedPageBlocks.h"
#include "printing/uvaluereport/UvalueReportOptions.h"
#include "uvalue/model/TConstruction.h"
#include "uvalue/texts/UvalueElementNames.h"
#include "uvalue/texts/UvalueResultTexts.h"

namespace {

double& column(int n) {
    return gPrint.GlobalWorksheetColumns[static_cast<std::size_t>(n)];
}

TextAlignment alignment() {
    const PrintDevice* canvas = gPrint.GlobalPrintCanvas;
    return canvas != nullptr ? canvas->textAlignment() : TextAlignment::Left;
}

void setAlignment(TextAlignment Alignment) {
    if (PrintDevice* canvas = gPrint.GlobalPrintCanvas)
        canvas->setTextAlignment(Alignment);
}

// The base font, left-aligned, with the line height of the font.
void startBlock() {
    setAlignment(TextAlignment::Left);
    SetBasePrintFont();
    gPrint.GlobalLineHeight = TextHeightInches(QStringLiteral("Xy"));
}

double widthOf(const QString& Text) {
    return TextWidthInches(Text);
}

// A row of up to two label and value pairs at columns 0 to 3.
void printPairs(const QString& Label1, const QString& Value1, const QString& Label2 = QString(),
                const QString& Value2 = QString()) {
    PrintWorksheetRow(Label1, Value1, Label2, Value2, QString(), QString(), false);
}

QString colonText(const QString& Text) {
    return QStringLiteral(": %1").arg(Text);
}

QString fixed(double Value, int Decimals) {
    return QString::number(Value, 'f', Decimals);
}

// The pitched roofs whose report shows the roof pitch.
bool showsRoofPitch(UElementTypes Element) {
    return Element == UElementTypes::id_UPitchedRoofz ||
           Element == UElementTypes::id_BRE443PitchedRoofInsulationAtRafterFlatCeilingz;
}

void drawSteelFrame(const TConstruction& Construction) {
    // Columns 1 to 5 each the width of its widest text further right.
    static const std::array<QString, 5> widths = {
        QStringLiteral("XXX"), QStringLiteral("Stud depth, dXXX"),
        QStringLiteral("not exceeding 50mmXXX"), QStringLiteral("Stud spacing, s (mm)XXX"),
        QStringLiteral(": 600mmXXX")};
    for (int i = 0; i < 5; ++i)
        column(i + 1) = column(i) + widthOf(widths[static_cast<std::size_t>(i)]);

    printPairs(QStringLiteral("Light steel-frame construction - Cold frame or Hybrid type:-"),
               QString());
    PrintWorksheetRow(
        QString(), QStringLiteral("Stud depth, d"),
        QStringLiteral(": %1 mm").arg(fixed(Construction.mmConstructionSteelStudDepth, 1)),
        QStringLiteral("Stud spacing, s (mm)"),
        QStringLiteral(": %1 mm").arg(fixed(Construction.mmConstructionSteelStudSpacing, 1)),
        QString(), false);
    const bool wide = Construction.ConstructionSteelFlangeWidth ==
                      ConstructionSteelFlangeWidths::id_SteelFlangNotLessThan80mm;
    PrintWorksheetRow(QString(), QStringLiteral("Flange width"),
                      colonText(wide ? QStringLiteral("not exceeding 80mm")
                                     : QStringLiteral("not exceeding 50mm")),
                      QStringLiteral("p"), colonText(fixed(Construction.LightSteelFrame_p, 3)),
                      QString(), false);
}

} // namespace

bool IsUvaluePageKind(KivoProducts Kind) {
    return Kind == KivoProducts::id_UvalueStd || Kind == KivoProducts::id_UvalueEnh ||
           Kind == KivoProducts::id_UvaluePro || Kind == KivoProducts::id_UvaluePro2003;
}

void DrawProjectInformation(KivoProducts Kind, const TConstruction* Construction,
                            const UvalueReportOptions& Options) {
    const TextAlignment savedAlignment = alignment();
    startBlock();
    gPrint.GlobalPrintX = LeftMarginInches(false);
    column(0) = gPrint.GlobalPrintX;
    column(1) = column(0) + widthOf(QStringLiteral("ReferenceXXX"));
    column(2) = column(0);
    column(3) = column(0);
    PrintWorksheetHeading(QStringLiteral("Project Information"));

    const TConstruction* source = IsUvaluePageKind(Kind) ? Construction : nullptr;
    ProjectHeaderTexts texts;
    if (source != nullptr) {
        texts = {source->ConstructionClient,
                 source->ConstructionProjectStrs,
                 source->ConstructionProjectDate,
                 source->ConstructionProjectRef,
                 source->ClientTel,
                 source->ClientFax,
                 source->ClientEmail};
    }
    // The automation U-value method hands the size of the project in the fax field.
    const bool projectSize = Options.AutomationUvaluePrint && !texts.Fax.isEmpty();
    if (projectSize)
        column(1) = column(0) + widthOf(QStringLiteral("Size of project (m²)XXX"));
    printPairs(QStringLiteral("Reference"), texts.Reference);
    if (projectSize) {
        printPairs(QStringLiteral("Size of project (m²)"), texts.Fax);
        texts.Fax.clear();
    }
    printPairs(QStringLiteral("Date"), texts.Date);
    PrintClientAndProjectLines(texts);

    setAlignment(savedAlignment);
    column(2) = column(0) + 3.5;
    column(3) = column(2) + 1;
    column(4) = column(3) + 1;
    column(5) = column(4) + 1;
}

void DrawConstructionDetails(const TConstruction* Construction, int Direction,
                             const UvalueReportOptions& Options) {
    // Every direction opens the same way; the direction only matters to the tables after it.
    (void)Direction;
    startBlock();
    if (gPrint.PrintHeader && !gPrint.GlobalMeasureOnly) {
        PrintPageHeader();
        startBlock();
    }
    if (!Options.PrintingMultiUvaluePDF) {
        DrawProjectInformation(KivoProducts::id_UvalueStd, Construction, Options);
        startBlock();
    }

    column(0) = LeftMarginInches(false);
    column(1) = column(0) + widthOf(QStringLiteral("External surface emissivityXXX"));
    column(2) = column(1) + widthOf(QStringLiteral(": UndefinedXXX"));
    column(3) = column(2) + widthOf(QStringLiteral("External surface emissivityXXX"));
    column(4) = column(3) + 1;
    column(5) = column(4) + 1;
    gPrint.GlobalPrintX = column(0);
    if (Construction == nullptr) {
        AdvanceLines(1);
        return;
    }
    const TConstruction& c = *Construction;
    AdvanceLines(-1.5);
    PrintWorksheetHeading(QStringLiteral("Construction Type"));

    // The element's text wraps from column 1 to the right margin.
    column(5) = column(1);
    PrintWorksheetRow6(QStringLiteral("Element"), QString(), QString(), QString(), QString(),
                       QStringLiteral(": %1 - %2")
                           .arg(UElementTypeName(c.ConstructionElement), c.ConstructionName),
                       QString(), false, true);
    column(5) = column(4) + 1;

    if (showsRoofPitch(c.ConstructionElement))
        printPairs(QStringLiteral("Roof pitch"),
                   QStringLiteral(": %1°").arg(fixed(c.RoofPitch, 1)));
    printPairs(c.ConstructionDescription, QString());
    printPairs(
        QStringLiteral("Internal surface emissivity"), colonText(EmissivityName(c.InternalEmis)),
        QStringLiteral("External surface emissivity"), colonText(EmissivityName(c.ExternalEmis)));
    if (!c.BuildingUseStr.isEmpty() && !c.Use2003CondensationMethod)
        printPairs(QStringLiteral("Building use"), colonText(c.BuildingUseStr));
    if (c.ConstructionSteelFrameType == ConstructionSteelFrameTypes::id_ColdOrHybridSteelFrame)
        drawSteelFrame(c);
    const bool wallOrFloor = c.ConstructionElement == UElementTypes::id_UWall ||
                             c.ConstructionElement == UElementTypes::id_UFloor;
    if (wallOrFloor && c.isRainscreenCladding) {
        printPairs(getRainScreenCladdingDetails(c, 1), QString());
        const QString second = getRainScreenCladdingDetails(c, 2);
        if (!second.isEmpty())
            printPairs(second, QString());
    }
    AdvanceLines(1);
}
