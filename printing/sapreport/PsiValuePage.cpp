/*
 * Draws the psi-value report as headings and rows of label and value down a single page. The
 * headers come first, then font, line height and alignment, and then the columns, which are
 * measured in that font, so this order has to stay. The calculation is looked up after that. Its
 * lengths and U-values are turned into text with fixed decimals and a unit before they are
 * printed.
 */
#include "printing/sapreport/PsiValuePage.h"

#include "core/print/PageFurniture.h"
#include "core/print/PrintCanvas.h"
#include "core/print/PrintState.h"
#include "core/print/WorksheetRows.h"
#include "core/text/NumberFormat.h"
#include "printing/sapreport/SharedPageBlocks.h"
#include "sapmodel/project/ProjectFinders.h"
#include "sapmodel/psi/TPsivalueCalculation.h"

namespace {

void row(const QString& label, const QString& value) {
    const QString none;
    PrintWorksheetRow(label, value, none, none, none, none, true);
}

QString withUnit(double value, int decimals, const QString& unit) {
    // The unit brings its own leading blank: 0.25 with three decimals and " W/m²K" gives "0.250
    // W/m²K".
    return FormatFixed(value, decimals) + unit;
}

} // namespace

void DrawPsiValuePage(int Page) {
    (void)Page;
    if (gPrint.PrintHeader)
        PrintPageHeader();
    DrawProjectHeader(false, KivoProducts::id_PsiValue);

    // Set after the headers, so the font they leave behind does not affect the widths measured
    // below.
    SetBasePrintFont();
    gPrint.GlobalLineHeight = TextHeightInches(QStringLiteral("Xy"));
    if (PrintDevice* canvas = gPrint.GlobalPrintCanvas)
        canvas->setTextAlignment(TextAlignment::Left);
    auto& columns = gPrint.GlobalWorksheetColumns;
    gPrint.GlobalPrintX = LeftMarginInches(false);
    columns[0] = gPrint.GlobalPrintX;
    // The sample text stands for the longest label and the three X for the gap; a longer label
    // needs a longer sample, or it would run into the values.
    columns[1] = columns[0] + TextWidthInches(QStringLiteral("Total length of 2D model (mm):XXX"));
    columns[2] = columns[1] + TextWidthInches(QStringLiteral("XXXXXX.XkWh/yearXXX"));

    const TPsivalueCalculation* psi = SelectedPsivalueCalculation();
    if (psi == nullptr)
        return; // the headers only

    PrintWorksheetRule(0.5);
    AdvanceLines(-1);
    PrintWorksheetHeading(QStringLiteral("Psi Value Calculator (Alpha Test Version)"));
    AdvanceLines(0.25);
    PrintWorksheetHeading(psi->PsiCalculationName);
    AdvanceLines(0.25);

    const QString uValue = QStringLiteral(" W/m²K");
    const QString mm = QStringLiteral(" mm");
    row(QStringLiteral("Element 1 Description:"), psi->DescriptionOfElement1);
    row(QStringLiteral("Element 1 U-value:"), withUnit(psi->UvalueOfElement1, 3, uValue));
    row(QStringLiteral("Element 1 Length:"), withUnit(psi->Length1, 1, mm));
    AdvanceLines(0.25);
    row(QStringLiteral("Element 2 Description:"), psi->DescriptionOfElement2);
    row(QStringLiteral("Element 2 U-value:"), withUnit(psi->UvalueOfElement2, 3, uValue));
    row(QStringLiteral("Element 2 Length:"), withUnit(psi->Length2, 1, mm));
    AdvanceLines(0.25);
    row(QStringLiteral("U-value Factor:"), withUnit(psi->UvalueFactor, 4, uValue));
    row(QStringLiteral("Total length of 2D model"), withUnit(psi->TotalLengthOf2Dmodel, 1, mm));

    AdvanceLines(1);
    // The result comes as finished text from the calculation, so its format is not decided here.
    PrintWorksheetHeading(QStringLiteral("Psi Value = %1").arg(psi->getPsiValueAsStr()));
    AdvanceLines(1);
    PrintWorksheetRule(0.5);
}
