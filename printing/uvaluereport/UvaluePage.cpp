#include "printing/uvaluereport/UvaluePage.h"

#include "core/print/PageFurniture.h"
#include "core/print/PrintCanvas.h"
#include "core/print/PrintState.h"
#include "printing/sapreport/ReportHooks.h"
#include "printing/sapreport/SapPageRoutine.h"
#include "printing/sapreport/SapReportState.h"
#include "printing/uvaluereport/LayerTables.h"
#include "printing/uvaluereport/ProjectBlocks.h"
#include "printing/uvaluereport/ResultBlock.h"
#include "printing/uvaluereport/UvaluePageFooter.h"
#include "printing/uvaluereport/UvalueReportState.h"
#include "uvalue/model/TConstruction.h"
#include "uvalue/texts/UvalueVocabulary.h"

#include <cmath>

namespace {

int directionsOf(const TConstruction& Construction) {
    return IsInwardOutwardRegion(Construction.ConstructionProjectRegion) ? 2 : 1;
}

// The rotated watermark text of the sections dialog, light grey and bold about the page centre.
void drawWatermarkText(const UvalueReportOptions& Options) {
    PrintDevice* canvas = gPrint.GlobalPrintCanvas;
    if (canvas == nullptr)
        return;
    bool angleOk = false;
    const double angle = Options.WatermarkTextAngle.trimmed().toDouble(&angleOk);
    bool sizeOk = false;
    const int size = Options.WatermarkTextSize.trimmed().toInt(&sizeOk);
    const CanvasFont base = BasePrintFont();
    SetPrintFont(base.Name, FontStyle::Bold, sizeOk ? size : -1);
    CanvasFont font = canvas->font();
    font.Colour = QColor(192, 192, 192);
    canvas->setFont(font);
    canvas->setTextAlignment(TextAlignment::Centre);
    const double x = gPrint.GlobalPageWidthInches / 2 - TextHeightInches(QStringLiteral("Xy")) / 2;
    PrintRotatedText(angleOk ? static_cast<int>(std::trunc(angle * 10)) : 0, Options.WatermarkText,
                     x, gPrint.GlobalPageHeightInches / 2);
    font.Colour = QColor(Qt::black);
    canvas->setFont(font);
    canvas->setTextAlignment(TextAlignment::Left);
}

struct CalculationPlace {
    int Direction = 0;
    int Entry = 0;            // 1-based entry of the calculation list, 0 none
    bool ResultAfter = false; // the result block follows the table on this page
    bool ResultAlone = false; // the page holds only the result block
};

// What of the calculation section goes on page n (1-based) with d directions.
CalculationPlace calculationPlace(int n, int d) {
    const int C = gUvalueReport.CalcPageCount;
    const int R = gUvalueReport.ResultBlockOverflow;
    const int half = C / d;
    const int span = half + R;
    CalculationPlace place;
    if (C == 0 || n < 1 || n > span * d)
        return place;
    const int part = (n - 1) / span; // 0 outward (or the only direction), 1 inward
    const int local = n - part * span;
    place.Direction = d == 2 ? part + 1 : 0;
    if (local <= half) {
        place.Entry = part * half + local;
        place.ResultAfter = local == half && R == 0;
    } else {
        place.ResultAlone = true;
    }
    return place;
}

void dryRun(TConstruction& c, bool CondensationSwitch) {
    UvalueReportState& s = gUvalueReport;
    const UvalueReportOptions& options = s.Options;
    s.clearLayout();
    gSapReport.PrintPageCount = 0;
    const int d = directionsOf(c);
    DrawConstructionDetails(&c, 0, options);
    const double tableStart = gPrint.GlobalPrintY;

    if (options.UvalueCalculation.printed()) {
        DrawLayerTable(-1, 0, &c, LayerTableForm::Calculation);
        if (d == 2)
            s.CalculationPageList.append(QStringList(s.CalculationPageList));
        s.CalcPageCount = static_cast<int>(s.CalculationPageList.size());
        s.ResultBlockOverflow = DrawUvalueResultBlock(0, &c) ? 1 : 0;
    }
    if (CondensationSwitch && options.CondensationRiskAnalysis.printed()) {
        gPrint.GlobalPrintY = tableStart;
        DrawLayerTable(-1, 0, &c, LayerTableForm::Condensation);
        if (d == 2)
            s.CondensationPageList.append(QStringList(s.CondensationPageList));
        s.CondensationPageCount = static_cast<int>(s.CondensationPageList.size());
    }
    // The variable-layer table, the floor blocks, the detailed results, the moisture, tapered
    // insulation and thermal mass pages and the condensation risk tables take no page yet.
    gSapReport.PrintPageCount = s.CalcPageCount + s.ResultBlockOverflow * d +
                                s.CondensationPageCount + s.VariableLayerExtraPages +
                                s.FloorBlockOverflow + s.DetailedResultPages + s.MoistureTablePage +
                                s.TaperedPage + s.ThermalMassPage;
    gSapReport.PrintPageCount = std::max(gSapReport.PrintPageCount, 1);
}

void drawPage(int n, TConstruction& c) {
    const UvalueReportState& s = gUvalueReport;
    const int d = directionsOf(c);
    if (n == 1)
        DrawConstructionDetails(&c, 0, s.Options);

    const CalculationPlace place = calculationPlace(n, d);
    if (place.Entry > 0)
        DrawLayerTable(place.Entry, place.Direction, &c, LayerTableForm::Calculation);
    if (place.ResultAfter || place.ResultAlone)
        DrawUvalueResultBlock(place.Direction, &c);

    const int calcSpan = s.CalcPageCount > 0 ? s.CalcPageCount + s.ResultBlockOverflow * d : 0;
    const int K = s.CondensationPageCount;
    if (n > calcSpan && n <= calcSpan + K) {
        const int entry = n - calcSpan;
        const int direction = d == 2 ? (entry <= K / 2 ? 1 : 2) : 0;
        DrawLayerTable(entry, direction, &c, LayerTableForm::Condensation);
    }
}

} // namespace

int UvalueResultBlockPage(int Direction) {
    const int C = gUvalueReport.CalcPageCount;
    if (C == 0)
        return 0;
    const int d = Direction == 0 ? 1 : 2;
    const int R = gUvalueReport.ResultBlockOverflow;
    const int span = C / d + R;
    return (Direction == 2 ? span : 0) + span;
}

void DrawUvaluePage(PrintDevice* Canvas, int Page, int PageWidthPx, int PageHeightPx, bool Spare,
                    int PixelsPerInchX, int PixelsPerInchY, int Furniture, KivoProducts ReportKind,
                    int Season, TConstruction* Construction, TUvalueProject* Project,
                    bool CondensationSwitch, int WindowWidth, int WindowHeight) {
    // The layout is A4 whatever the device's pixel size; the graph page is not drawn yet.
    (void)PageWidthPx;
    (void)PageHeightPx;
    (void)Spare;
    (void)Season;
    (void)WindowWidth;
    (void)WindowHeight;
    if (Canvas == nullptr || Page == -2)
        return;
    const ReportBusyPointer busy;
    gPrint.GlobalScalePenWidth = true;
    int page = Page;
    PrepareReportPage(*Canvas, PixelsPerInchX, PixelsPerInchY, page);
    const bool measuring = gPrint.GlobalMeasureOnly;
    const UvalueReportOptions& options = gUvalueReport.Options;
    if (!IsUvaluePageKind(ReportKind))
        return;

    gPrint.GlobalPrintX = LeftMarginInches(false);
    if (!measuring && Furniture < 0 && options.PrintUvalueWatermark)
        DrawPageWatermark(static_cast<int>(ReportKind));
    if (!measuring && options.PrintWatermarkText)
        drawWatermarkText(options);

    if (Construction != nullptr) {
        if (measuring)
            dryRun(*Construction, CondensationSwitch);
        else
            drawPage(page, *Construction);
    } else if (measuring) {
        gUvalueReport.clearLayout();
        gSapReport.PrintPageCount = 1;
    }

    if (!measuring && Furniture < 0 && options.PrintSAPWatermark)
        DrawPageWatermark(static_cast<int>(KivoProducts::id_CalvixSAPV98));
    if (!measuring)
        DrawUvaluePageFooter(page, ReportKind, Construction, Project);
    gPrint.GlobalMeasureOnly = false;
}
