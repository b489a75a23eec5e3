#include "printing/sap2005/Sap2005CheckListPages.h"

#include "core/Common.h"
#include "core/print/PageFurniture.h"
#include "core/print/PrintCanvas.h"
#include "core/print/PrintState.h"
#include "core/print/WorksheetRows.h"
#include "core/seams/Clock.h"
#include "printing/sapreport/ContinuedList.h"
#include "printing/sapreport/SapReportState.h"
#include "printing/sapreport/SectionFrame.h"
#include "printing/sapreport/SharedPageBlocks.h"
#include "sap2005/CheckListSectionKeys.h"
#include "sap2005/TCheckListLine.h"
#include "sap2005/TInputDataLine.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sapmodel/project/ProjectFinders.h"
#include "sapmodel/project/SharedResultTexts.h"

#include <QLocale>

namespace {

constexpr double kMillimetre = 1.0 / 25.4;
// The checklist section of the key features, printed alone with "key featurers only".
constexpr int kKeyFeaturesPosition = 11;
// The Northern Irish checklist's last section before its closing notes.
constexpr int kLastNorthernIrishSection = 19;
// The program version the Scottish summary names.
constexpr QStringView kSoftwareVersion = u"6.05.074";

double& column(int Index) {
    return gPrint.GlobalWorksheetColumns[static_cast<std::size_t>(Index)];
}

// Columns 0 to 5 from the left margin, each the given millimetres right of the one before.
void setColumns(std::initializer_list<double> Steps) {
    column(0) = LeftMarginInches(false);
    int index = 1;
    for (const double step : Steps) {
        column(index) = column(index - 1) + step * kMillimetre;
        ++index;
    }
}

void setChecklistColumns() {
    setColumns({35, 30, 40, 20, 50});
}

void ruleAcrossPage(double Left) {
    PrintLine(Left, gPrint.GlobalPrintY, gPrint.GlobalPageWidthInches - Left, gPrint.GlobalPrintY);
}

// The start both pages share: the report font, left alignment.
void startPage() {
    SetBasePrintFont();
    if (PrintDevice* canvas = gPrint.GlobalPrintCanvas)
        canvas->setTextAlignment(TextAlignment::Left);
}

TSAP_V98_Dwelling* worksheetDwelling() {
    return SelectedV98Dwelling(gSapReport.SAPWorksheetKind);
}

// The summary of compliance with standard 6.1 of a dwelling in Scotland.
void printScottishSummary(TSAP_V98_Dwelling& D) {
    column(0) = LeftMarginInches(false);
    gPrint.GlobalPrintX = column(0);
    if (PrintDevice* canvas = gPrint.GlobalPrintCanvas)
        SetPrintFont(BasePrintFont().Name, FontStyles{}, canvas->font().Size);
    const QString derLabel =
        QStringLiteral("Dwelling Carbon Dioxide Emission Rate (DER) for proposed dwelling");
    column(1) = column(0) + TextWidthInches(derLabel + QStringLiteral("XXXX"));
    ruleAcrossPage(column(0));
    PrintWorksheetHeading(QStringLiteral("Technical Handbook 2007, Domestic, Section 6"));
    AdvanceLines(-1);
    PrintWorksheetHeading(QStringLiteral("Summary of compliance with standard 6.1"));
    AdvanceLines(0.5);
    const auto row = [](const QString& Label, const QString& Text) {
        PrintWorksheetRow(Label, Text, QString(), QString(), QString(), QString(), false);
    };
    row(QStringLiteral("Fuel for main heating : %1").arg(D.PrimeFuelName), QString());
    row(QStringLiteral("Target Carbon Dioxide Emission Rate (TER) for notional dwelling"),
        QStringLiteral("= ") + D.getTCERAsStr());
    row(derLabel, QStringLiteral("= ") + D.getDCERAsStr());
    AdvanceLines(-0.5);
    PrintWorksheetHeading(
        QStringLiteral("Result: %1").arg(PassFailText(D.getOverallCompliance().isEmpty() ? 1 : 0)));
    AdvanceLines(0.5);
    row(QStringLiteral("Software: %1 version %2, implementing SAP 2005 version %3")
            .arg(ProductTitle(), kSoftwareVersion.toString(),
                 D.SAP_981 ? QStringLiteral("9.81") : QStringLiteral("9.80")),
        QString());
    if (TSAP_V98_Dwelling* ratings = SelectedV98Dwelling(2))
        row(QStringLiteral("SAP 2005 rating = %1 %2")
                .arg(ratings->getV98SAPratingAsStr(true), ratings->getEIBand()),
            QString());
    AdvanceLines(0.5);
    ruleAcrossPage(column(0));
    AdvanceLines(0.5);
}

} // namespace

SectionResult DrawV98ComplianceCheckList(SAPPageContext& Context) {
    startPage();
    if (!SectionBeginsPage())
        return SectionResult::PageFull;
    TSAP_V98_Dwelling* d = worksheetDwelling();
    if (d == nullptr)
        return SectionFitResult(false);
    setChecklistColumns();
    const bool preview = gSapReport.SAPSectionPreview;
    const bool keyFeaturesOnly = gSapReport.Sections.checked(SectionBox::KeyFeaturersOnlyCB);
    const bool northernIreland = d->Country == Countries::id_NortherIreland;
    ContinuedList list(gSapReport.SAPCheckListRowKeys, Context);
    const int positions = static_cast<int>(CheckListSectionKeysV98.size());
    for (int i = 1; i <= positions; ++i) {
        if (keyFeaturesOnly && i != kKeyFeaturesPosition)
            continue;
        const QString identity = QString::number(i);
        if (!list.drawsRow(identity))
            continue;
        CheckListLines lines;
        d->getCheckListSectionLines(CheckListSectionKeysV98[static_cast<std::size_t>(i - 1)],
                                    lines);
        if (i == 1 && !preview) {
            if (gPrint.PrintHeader && !gPrint.GlobalMeasureOnly && list.page() == 1)
                PrintPageHeader();
            DrawProjectHeader(false, KivoProducts::id_CalvixSAPV98);
            setChecklistColumns();
        }
        ruleAcrossPage(LeftMarginInches(false));
        AdvanceLines(1);
        for (int n = 0; n < lines.count(); ++n) {
            const TCheckListLine& line = *lines.object(n);
            PrintWorksheetStyledRow(line.Col0Text, line.Col1Text, line.Col2Text, line.Col3Text,
                                    line.Col4Text, line.Col5Text, line.Col0Style, line.Col1Style,
                                    line.Col2Style, line.Col3Style, line.Col4Style, line.Col5Style);
        }
        AdvanceLines(1);
        list.rowDrawn(identity);
        // The closing notes of a Northern Irish checklist begin a page of their own: the page
        // counts as full once the section before them is placed.
        if (northernIreland && i == kLastNorthernIrishSection && gPrint.GlobalMeasureOnly &&
            !preview && !list.leftRowsToNextPage())
            gPrint.GlobalPrintY = gPrint.GlobalPageBottomLimit + 1;
    }
    return SectionFitResult(false);
}

SectionResult DrawV98InputData(SAPPageContext& Context) {
    startPage();
    gPrint.GlobalPrintY = TopMarginPage2Inches(false);
    if (!SectionBeginsPage())
        return SectionResult::PageFull;
    TSAP_V98_Dwelling* d = worksheetDwelling();
    if (d == nullptr)
        return SectionFitResult(false);
    const bool preview = gSapReport.SAPSectionPreview;
    ContinuedList list(gSapReport.SAPInputDataRowKeys, Context);
    if (gPrint.PrintHeader && !gPrint.GlobalMeasureOnly && !preview &&
        !gSapReport.PrintForXMLLandmarkSubmission && list.page() == 1)
        PrintPageHeader();
    if (!preview)
        DrawProjectHeader(true, KivoProducts::id_CalvixSAPV98);
    if (d->Country == Countries::id_Scotland)
        printScottishSummary(*d);

    PrintWorksheetHeading(QStringLiteral("SAP 2005 input data     Printed on ") +
                          QLocale::c().toString(Now(), QStringLiteral("d MMM yyyy' at 'hh:mm AP")));
    AdvanceLines(-0.5);
    PrintWorksheetHeading(d->BuildingDescription);
    AdvanceLines(0.5);
    setColumns({45, 30, 35});
    column(4) = column(3);
    column(5) = column(3);

    InputDataLines rows;
    d->getInputDataLines(rows);
    for (int n = 0; n < rows.count(); ++n) {
        const QString identity = QString::number(n);
        if (!list.drawsRow(identity))
            continue;
        const TInputDataLine& row = *rows.object(n);
        if (row.isBlankLine())
            AdvanceLines(0.5);
        else
            PrintWorksheetRow6(row.Col0Text, row.Col1Text, row.Col2Text, QString(), QString(),
                               row.Col3Text, QString(), true, true);
        list.rowDrawn(identity);
    }
    return SectionFitResult(false);
}

SectionResult V98PageHasRoom(SAPPageContext&) {
    return SectionFitResult(true);
}
