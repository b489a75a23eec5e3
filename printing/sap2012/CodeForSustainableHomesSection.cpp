/*
 * Prints the Code for Sustainable Homes page from top to bottom: assessor, emission rate, fabric
 * efficiency, then low and zero carbon technologies. Label and value lines go through the
 * worksheet columns held in gPrint, which are widened partway down for longer labels. The
 * zero-carbon table ignores those columns: it places framed boxes by its own millimetre widths at
 * the current print line and moves that line itself. Its standard case comes from a sub-dwelling,
 * which may be absent.
 */
#include "printing/sap2012/CodeForSustainableHomesSection.h"

#include "core/Common.h"
#include "core/CoreGlobals.h"
#include "core/print/PageFurniture.h"
#include "core/print/PrintCanvas.h"
#include "core/print/PrintState.h"
#include "core/print/WorksheetRows.h"
#include "core/text/NumberFormat.h"
#include "printing/sap2012/ZeroCarbonRows.h"
#include "printing/sapreport/SharedPageBlocks.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sapmodel/project/ProjectFinders.h"
#include "sapmodel/project/SharedResultTexts.h"

#include <array>

namespace {

// The zero-carbon table: columns from the left margin (mm) and the row height.
constexpr std::array<double, 6> kColumnWidthsMM{85, 23, 20, 23, 20, 10};
constexpr double kRowHeightMM = 5.5;

// Hands out a reference, so an assignment to column(n) changes the shared print state for every
// row printed after it.
double& column(int n) {
    return gPrint.GlobalWorksheetColumns[static_cast<std::size_t>(n)];
}

// Only the label and column 1 are filled, so column(1) alone decides where the values stand.
void row(const QString& Label, const QString& Text) {
    PrintWorksheetRow(Label, Text, QString(), QString(), QString(), QString(), false);
}

// The left edge of table column C (0 to 5) and the width of Span columns from it.
double cellLeft(int C) {
    double x = LeftMarginInches(false);
    // Adds up the widths to the left of the column: column 3 starts 85 + 23 + 20 = 128 mm from the
    // left margin.
    for (int i = 0; i < C; ++i)
        x += MMToInches(kColumnWidthsMM[static_cast<std::size_t>(i)]);
    return x;
}
double cellWidth(int C, int Span) {
    double width = 0;
    // A span of 2 from column 1 gives 23 + 20 = 43 mm, the width of the "Standard case" heading. C
    // + Span must not pass 6, the number of widths.
    for (int i = C; i < C + Span; ++i)
        width += MMToInches(kColumnWidthsMM[static_cast<std::size_t>(i)]);
    return width;
}

// A framed box of the table on the current line: the label column (0) and the box column (5)
// left-aligned, the value columns centred.
void box(int C, int Span, const QString& Text) {
    // The top is read but not moved, so all boxes drawn before the next nextTableRow() stand side
    // by side.
    const double top = gPrint.GlobalPrintY;
    const TextFormat format = C == 0 || C == 5 ? TextFormat() : TextFormat(TextFormatFlag::Center);
    PrintTextBox(Text, true, format, true, cellLeft(C), top, cellWidth(C, Span),
                 top + MMToInches(kRowHeightMM));
}

// Steps by exactly the height of a box, so that the frames of neighbouring rows meet.
void nextTableRow() {
    gPrint.GlobalPrintY += MMToInches(kRowHeightMM);
}

QString zc(double value) {
    return FormatFixed(value, 4);
}

// Two heading rows come first, the cases and then the units, followed by one row for each entry of
// ZeroCarbonRows(). A missing standard dwelling is allowed and prints as zeros.
void printZeroCarbonTable(const TSAP_V99_Dwelling& actual, const TSAP_V99_Dwelling* standard) {
    box(0, 1, QString());
    box(1, 2, QStringLiteral("Standard case"));
    box(3, 2, QStringLiteral("Actual case"));
    box(5, 1, QString());
    nextTableRow();
    box(0, 1, QString());
    box(1, 1, ZeroCarbonEnergyUnit());
    box(2, 1, ZeroCarbonEmissionsUnit());
    box(3, 1, ZeroCarbonEnergyUnit());
    box(4, 1, ZeroCarbonEmissionsUnit());
    box(5, 1, QString());
    for (const ZeroCarbonRow& zcRow : ZeroCarbonRows()) {
        nextTableRow();
        // One number serves as the index into both dwellings' values and as the printed "(ZC...)"
        // tag.
        const int i = zcRow.Box;
        const double standardValue = standard != nullptr ? standard->ZCBoxes[i] : 0.0;
        box(0, 1, zcRow.Label);
        // The kind of row picks the unit column within each case: energy goes in columns 1 and 3,
        // emissions in 2 and 4.
        if (zcRow.IsEnergy) {
            box(1, 1, zc(standardValue));
            box(3, 1, zc(actual.ZCBoxes[i]));
        } else {
            box(1, 1, QString());
            box(2, 1, zc(standardValue));
            box(3, 1, QString());
            box(4, 1, zc(actual.ZCBoxes[i]));
        }
        box(5, 1, QStringLiteral("(ZC%1)").arg(i));
    }
    nextTableRow(); // below row 8
}

} // namespace

SectionResult DrawCodeForSustainableHomesSection(SAPPageContext& Context) {
    (void)Context;
    if (gPrint.PrintHeader)
        PrintPageHeader();
    // Printed before the dwelling is looked up, so the page carries the project block even when no
    // dwelling is found.
    DrawProjectHeader(false, KivoProducts::id_CalvixSAPV98);
    TSAP_V99_Dwelling* dwelling = SelectedV99Dwelling(0);
    if (dwelling == nullptr)
        return SectionResult::Complete; // the look-up said why

    SetBasePrintFont();
    // Measured after the base font is set, since the height of the sample text depends on the font
    // in use.
    gPrint.GlobalLineHeight = TextHeightInches(QStringLiteral("Xy"));
    if (PrintDevice* canvas = gPrint.GlobalPrintCanvas)
        canvas->setTextAlignment(TextAlignment::Left);
    gPrint.GlobalPrintX = LeftMarginInches(false);
    column(0) = gPrint.GlobalPrintX;
    // The sample text is as wide as the widest label expected plus a gap; it is measured and never
    // printed.
    column(1) = column(0) + TextWidthInches(QStringLiteral("House TypeXXXX:XXX"));
    for (int c = 2; c <= 4; ++c)
        column(c) = column(c - 1) + TextWidthInches(QStringLiteral("XXX"));

    PrintWorksheetHeading(QStringLiteral("Code for Sustainable Homes"));
    PrintWorksheetRule(0);
    row(QStringLiteral("Assessor Name:"), gPrint.CSHAssessorName);
    row(QStringLiteral("Assessor No.:"), gPrint.CSHAssessorNumber);
    PrintWorksheetRule(0);

    row(QStringLiteral("Ene 1:"), QStringLiteral("Dwelling Emission Rating"));
    row(QStringLiteral("TER:"), dwelling->getTCERAsStr());
    row(QStringLiteral("DER:"), dwelling->getDCERAsStr());
    row(QStringLiteral("% improvement:"), dwelling->getCSHReductionStr(true));
    row(QStringLiteral("Credits:"), QString::number(dwelling->getCSHCredits()));
    row(QStringLiteral("Level:"), dwelling->getCSHLevelStr(true));
    PrintWorksheetRule(0);

    row(QStringLiteral("Ene 2:"), QStringLiteral("Fabric Energy Efficiency"));
    row(QStringLiteral("Dwelling Type:"), dwelling->HouseType);
    row(QStringLiteral("FEE:"), dwelling->getFEEAsStr());
    row(QStringLiteral("Target FEE:"), FormatFixed(dwelling->getTargetFEE(), 1));
    row(QStringLiteral("Credits:"), QString::number(dwelling->getCSHFEECredits()));
    PrintWorksheetRule(0);

    row(QStringLiteral("Ene 7:"), QStringLiteral("Low and Zero Carbon Technologies"));
    // This label is far longer than those above, so column 1 is moved right before its row is
    // printed. The new position also holds for the reduction and credits rows under the table.
    const QString suppliedLabel =
        QStringLiteral("Energy is supplied by low or zero carbon technologies:");
    column(1) =
        column(0) + TextWidthInches(QStringLiteral("Energy is supplied by low or zero carbon "
                                                   "technologiesXXXX:XXX"));
    row(suppliedLabel, YesNoStr(dwelling->getCHSLowCarbonEnergySource() ? 1 : 0));
    row(QStringLiteral("Reduction in CO2 emissions as a result:"),
        dwelling->getCHSLowCarbonEnergySourceReductionStr());

    // The same pointer feeds the table and the ZC8 figure below it, and both turn a null into 0.
    const TSAP_V99_Dwelling* standard = dwelling->SubDwelling(5);
    printZeroCarbonTable(*dwelling, standard);

    AdvanceLines(0.5);
    const double standardZC8 = standard != nullptr ? standard->ZCBoxes[8] : 0.0;
    row(QStringLiteral("Reduction in emissions"),
        QStringLiteral("= 100 x (1 - (ZC8actual / ZC8standard))"));
    // Only shows the working. With an actual ZC8 of 6 and a standard of 24 it reads 100 x (1 - (6
    // / 24)), which is 75. Nothing is divided here, so a standard of zero is merely printed.
    row(QString(),
        QStringLiteral("= 100 x (1 - (%1 / %2))").arg(zc(dwelling->ZCBoxes[8]), zc(standardZC8)));
    // The result comes from the dwelling, not from the two rounded texts above. The last percent
    // sign has no digit after it, so arg() leaves it as a plain character.
    row(QString(), QStringLiteral("= %1%").arg(
                       FormatFixed(dwelling->getCHSLowCarbonEnergySourceReduction(), 0)));
    row(QStringLiteral("Credits"),
        QString::number(dwelling->getCHSLowCarbonEnergySourceReductionCredits()));
    PrintWorksheetRule(0);
    return SectionResult::Complete;
}
