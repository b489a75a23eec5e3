/*
 * Draws the checklist groups and the input-data list of a dwelling by placing rows through the
 * shared print state in gPrint. Column positions, font and print line are set first and the rows
 * printed afterwards depend on them, so the order of calls matters. DrawInputDataList runs a whole
 * section: start, page check, dwelling lookup, headers, Scottish summary where it applies,
 * headings, columns, rows. The summary sets columns of its own, which is why the input-data
 * columns are set after it. ContinuedList decides row by row what belongs on the page being drawn.
 */
#include "printing/sapreport/ListSectionParts.h"

#include "core/print/PageFurniture.h"
#include "core/print/PrintCanvas.h"
#include "core/print/PrintState.h"
#include "core/print/WorksheetRows.h"
#include "core/seams/Clock.h"
#include "printing/sapreport/ContinuedList.h"
#include "printing/sapreport/SapReportState.h"
#include "printing/sapreport/SectionFrame.h"
#include "printing/sapreport/SharedPageBlocks.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sapmodel/project/SharedResultTexts.h"

#include <QLocale>

namespace {

// Print positions are in inches, so a step of 35 mm becomes 35 / 25.4, about 1.378 inches.
constexpr double kMillimetre = 1.0 / 25.4;

double& column(int Index) {
    return gPrint.GlobalWorksheetColumns[static_cast<std::size_t>(Index)];
}

// Columns 0 to 5 from the left margin, each the given millimetres right of the one before.
void setColumns(std::initializer_list<double> Steps) {
    column(0) = LeftMarginInches(false);
    int index = 1;
    // The steps add up, so changing one moves the columns to its right too: 45, 30 and 35 put
    // columns 1 to 3 at 45, 75 and 110 mm from the margin. Columns past the last step keep their
    // earlier values.
    for (const double step : Steps) {
        column(index) = column(index - 1) + step * kMillimetre;
        ++index;
    }
}

void labelRow(const QString& Label, const QString& Text) {
    PrintWorksheetRow(Label, Text, QString(), QString(), QString(), QString(), false);
}

} // namespace

void StartListSection() {
    SetBasePrintFont();
    if (PrintDevice* canvas = gPrint.GlobalPrintCanvas)
        canvas->setTextAlignment(TextAlignment::Left);
}

void SetChecklistColumns() {
    setColumns({35, 30, 40, 20, 50});
}

void SetInputDataColumns() {
    setColumns({45, 30, 35});
    // Only three steps were given; without these two lines columns 4 and 5 would keep the
    // positions of whatever was printed before.
    column(4) = column(3);
    column(5) = column(3);
}

void RuleAcrossPage() {
    // The right end mirrors the left margin: on a page 8.27 inches wide with a margin of 0.75 the
    // rule runs from 0.75 to 7.52.
    const double left = LeftMarginInches(false);
    PrintLine(left, gPrint.GlobalPrintY, gPrint.GlobalPageWidthInches - left, gPrint.GlobalPrintY);
}

void PrintChecklistGroup(const CheckListLines& Lines) {
    // An empty group still prints its rule and both line advances.
    RuleAcrossPage();
    AdvanceLines(1);
    for (int n = 0; n < Lines.count(); ++n) {
        const TCheckListLine& line = *Lines.object(n);
        PrintWorksheetStyledRow(line.Col0Text, line.Col1Text, line.Col2Text, line.Col3Text,
                                line.Col4Text, line.Col5Text, line.Col0Style, line.Col1Style,
                                line.Col2Style, line.Col3Style, line.Col4Style, line.Col5Style);
    }
    AdvanceLines(1);
}

void PrintInputDataRow(const TInputDataLine& Row) {
    if (Row.isBlankLine())
        AdvanceLines(0.5);
    else
        PrintWorksheetRow6(Row.Col0Text, Row.Col1Text, Row.Col2Text, QString(), QString(),
                           Row.Col3Text, QString(), true, true);
}

void PrintScottishComplianceSummary(const ScottishComplianceSummary& Summary) {
    column(0) = LeftMarginInches(false);
    gPrint.GlobalPrintX = column(0);
    // The font has to be set before column 1 is measured below. It takes the report font's name
    // without styles but keeps the size the canvas has now.
    if (PrintDevice* canvas = gPrint.GlobalPrintCanvas)
        SetPrintFont(BasePrintFont().Name, FontStyles{}, canvas->font().Size);
    const QString derLabel =
        QStringLiteral("Dwelling Carbon Dioxide Emission Rate (DER) for proposed dwelling");
    // Measured from the longer of the two labels that have a value beside them; the four X leave
    // the gap before the equals sign.
    column(1) = column(0) + TextWidthInches(derLabel + QStringLiteral("XXXX"));
    RuleAcrossPage();
    PrintWorksheetHeading(Summary.Handbook);
    AdvanceLines(-1);
    PrintWorksheetHeading(QStringLiteral("Summary of compliance with standard 6.1"));
    AdvanceLines(0.5);
    labelRow(QStringLiteral("Fuel for main heating : %1").arg(Summary.MainFuel), QString());
    labelRow(QStringLiteral("Target Carbon Dioxide Emission Rate (TER) for notional dwelling"),
             QStringLiteral("= ") + Summary.TER);
    labelRow(derLabel, QStringLiteral("= ") + Summary.DER);
    AdvanceLines(-0.5);
    PrintWorksheetHeading(QStringLiteral("Result: %1").arg(PassFailText(Summary.Pass ? 1 : 0)));
    AdvanceLines(0.5);
    labelRow(Summary.Software, QString());
    if (!Summary.Rating.isEmpty())
        labelRow(Summary.Rating, QString());
    AdvanceLines(0.5);
    RuleAcrossPage();
    AdvanceLines(0.5);
}

void PrintInputDataHeadings(const QString& Year, const QString& BuildingDescription) {
    // The C locale keeps the month name and AM/PM in English whatever the user's language. With AP
    // in the format the hours run to 12, so 14:05 prints as "02:05 PM".
    PrintWorksheetHeading(QStringLiteral("SAP %1 input data     Printed on ").arg(Year) +
                          QLocale::c().toString(Now(), QStringLiteral("d MMM yyyy' at 'hh:mm AP")));
    AdvanceLines(-0.5);
    PrintWorksheetHeading(BuildingDescription);
    AdvanceLines(0.5);
}

SectionResult
DrawInputDataList(SAPPageContext& Context, const std::function<TSAP_V98_Dwelling*()>& Find,
                  const std::function<QString(const TSAP_V98_Dwelling&)>& Year,
                  const std::function<ScottishComplianceSummary(TSAP_V98_Dwelling&)>& Summary) {
    StartListSection();
    gPrint.GlobalPrintY = TopMarginPage2Inches(false);
    // The print line is put on the top margin before this check. Leaving here draws nothing.
    if (!SectionBeginsPage())
        return SectionResult::PageFull;
    TSAP_V98_Dwelling* d = Find();
    if (d == nullptr)
        return SectionFitResult(false);
    const bool preview = gSapReport.SAPSectionPreview;
    ContinuedList list(gSapReport.SAPInputDataRowKeys, Context);
    // The company header appears on the first page of the list only, and not while measuring, in
    // the section preview or in a landmark submission.
    if (gPrint.PrintHeader && !gPrint.GlobalMeasureOnly && !preview &&
        !gSapReport.PrintForXMLLandmarkSubmission && list.page() == 1)
        PrintPageHeader();
    if (!preview)
        DrawProjectHeader(true, KivoProducts::id_CalvixSAPV98);
    // Summary is called for Scottish dwellings only, so its figures are not worked out for others.
    if (d->Country == Countries::id_Scotland)
        PrintScottishComplianceSummary(Summary(*d));
    PrintInputDataHeadings(Year(*d), d->BuildingDescription);
    SetInputDataColumns();

    InputDataLines rows;
    d->getInputDataLines(rows);
    for (int n = 0; n < rows.count(); ++n) {
        // The row's index is its identity, so getInputDataLines has to give the same rows in the
        // same order on each call, or a continued list would repeat or lose rows.
        const QString identity = QString::number(n);
        if (!list.drawsRow(identity))
            continue;
        PrintInputDataRow(*rows.object(n));
        list.rowDrawn(identity);
    }
    return SectionFitResult(false);
}
