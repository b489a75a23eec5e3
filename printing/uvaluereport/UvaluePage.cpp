#include "printing/uvaluereport/UvaluePage.h"

#include "core/Common.h"
#include "core/print/PageFurniture.h"
#include "core/print/PrintCanvas.h"
#include "core/print/PrintState.h"
#include "printing/sapreport/ReportHooks.h"
#include "printing/sapreport/SapPageRoutine.h"
#include "printing/sapreport/SapReportState.h"
#include "printing/uvaluereport/CondensationGraph.h"
#include "printing/uvaluereport/CondensationTable.h"
#include "printing/uvaluereport/DetailedResults.h"
#include "printing/uvaluereport/FloorBlocks.h"
#include "printing/uvaluereport/LayerTables.h"
#include "printing/uvaluereport/MoistureMassAndTaperPages.h"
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

// The pages of a layer table section, with d directions. For d = 2 the outward part comes first:
// its table pages, ending with the outward result block, on the last of them or, when it does not
// fit there, on a page of its own. The last part (the only one for d = 1) is its table pages.
struct LayerTablePlan {
    int Directions = 1;
    int TablePages = 0;  // table pages of one direction
    int OutwardSpan = 0; // pages of the outward part (0 for d = 1)

    LayerTablePlan(int d, int Entries, int OutwardBlockOverflow)
        : Directions(d), TablePages(Entries / d),
          OutwardSpan(d == 2 && TablePages > 0 ? TablePages + OutwardBlockOverflow : 0) {}
    int lastTablePage() const { return OutwardSpan + TablePages; }

    // Page Page of the section (from 1): the outward table page and the outward block, or the
    // table page of the last part. True when the page belongs to the outward part.
    bool drawTablePage(int Page, TConstruction& c, LayerTableForm Form) const {
        if (Directions == 2 && Page <= OutwardSpan) {
            if (Page <= TablePages)
                DrawLayerTable(Page, 1, &c, Form);
            if (Page == OutwardSpan)
                DrawUvalueResultBlock(1, &c);
            return true;
        }
        const int tablePage = Page - OutwardSpan;
        if (tablePage >= 1 && tablePage <= TablePages)
            DrawLayerTable(tablePage + (Directions == 2 ? TablePages : 0), Directions == 2 ? 2 : 0,
                           &c, Form);
        return false;
    }
};

// The calculation section: its layer table, then after the last part's table the pages the
// variable-layer table adds, the floor block's page when it does not fit and the result block's
// page when it does not fit: each block on the page the dry run measured it on.
struct CalculationPlan : LayerTablePlan {
    explicit CalculationPlan(int d)
        : LayerTablePlan(d, gUvalueReport.CalcPageCount, gUvalueReport.OutwardResultBlockOverflow) {
    }
    int floorPage() const {
        return lastTablePage() + gUvalueReport.VariableLayerExtraPages +
               gUvalueReport.FloorBlockOverflow;
    }
    int resultPage() const { return floorPage() + gUvalueReport.ResultBlockOverflow; }
    int span() const { return TablePages > 0 ? resultPage() : 0; }
};

// The condensation layer table after the calculation section.
struct CondensationPlan : LayerTablePlan {
    explicit CondensationPlan(int d)
        : LayerTablePlan(d, gUvalueReport.CondensationPageCount,
                         gUvalueReport.OutwardCondensationBlockOverflow) {}
    int span() const { return lastTablePage(); }
};

// The pages of the condensation risk tables, last in the report: winter, then summer.
int riskTablePages(bool CondensationSwitch) {
    const UvalueReportOptions& options = gUvalueReport.Options;
    if (!CondensationSwitch || !options.CondensationRiskAnalysis.printed())
        return 0;
    return options.SummerCondensation.printed() ? 2 : 1;
}

// The condensation risk table of the season with its graph under it.
void drawRiskTablePage(int Season, TConstruction& c) {
    DrawCondensationRiskTable(Season, c);
    DrawCondensationGraph(Season, gPrint.GlobalPrintCanvas, 1, c,
                          AustralianHeatflowInOutTypes::id_ReturnUK);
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
        if (d == 2) {
            s.CalculationPageList.append(QStringList(s.CalculationPageList));
            const double tableEnd = gPrint.GlobalPrintY;
            s.OutwardResultBlockOverflow = DrawUvalueResultBlock(1, &c) ? 1 : 0;
            gPrint.GlobalPrintY = tableEnd;
        }
        s.CalcPageCount = static_cast<int>(s.CalculationPageList.size());
        // The blocks after the table, measured in the order they are drawn.
        if (!CondensationSwitch) {
            if (s.VariableLayerMet) {
                DrawVariableLayerTable(-1, &c);
                s.VariableLayerExtraPages =
                    std::max(static_cast<int>(s.VariableLayerPageList.size()) - 1, 0);
            }
            s.FloorBlockOverflow = DrawFloorDetails(&c) ? 1 : 0;
        }
        s.ResultBlockOverflow = DrawUvalueResultBlock(d == 2 ? 2 : 0, &c) ? 1 : 0;
    }
    if (CondensationSwitch && options.CondensationRiskAnalysis.printed()) {
        gPrint.GlobalPrintY = tableStart;
        DrawLayerTable(-1, 0, &c, LayerTableForm::Condensation);
        if (d == 2 && !s.CondensationPageList.isEmpty()) {
            s.CondensationPageList.append(QStringList(s.CondensationPageList));
            s.OutwardCondensationBlockOverflow = DrawUvalueResultBlock(1, &c) ? 1 : 0;
        }
        s.CondensationPageCount = static_cast<int>(s.CondensationPageList.size());
    }
    // The detailed results of a bridged construction; a construction without bridges has none
    // to show, so it gets no page for them.
    if (options.BridgeDetails.printed() && c.isConstructionBridged(false))
        s.DetailedResultPages = CountDetailedResultPages(0, &c);
    // The moisture, tapered insulation and thermal mass pages, one page each.
    s.MoistureTablePage = options.ISOMoisturePage.printed() ? 1 : 0;
    s.TaperedPage = options.TaperedInsulation.Checked ? 1 : 0;
    s.ThermalMassPage = options.ThermalMass.Checked ? 1 : 0;
    gSapReport.PrintPageCount = CalculationPlan(d).span() + CondensationPlan(d).span() +
                                s.DetailedResultPages + s.MoistureTablePage + s.TaperedPage +
                                s.ThermalMassPage + riskTablePages(CondensationSwitch);
    gSapReport.PrintPageCount = std::max(gSapReport.PrintPageCount, 1);
}

void drawCalculationSection(int n, TConstruction& c, const CalculationPlan& plan,
                            bool CondensationSwitch) {
    const UvalueReportState& s = gUvalueReport;
    if (plan.TablePages == 0 || plan.drawTablePage(n, c, LayerTableForm::Calculation))
        return;
    const int direction = plan.Directions == 2 ? 2 : 0;
    const int variableEntry = n - plan.lastTablePage();
    if (!s.VariableLayerPageList.isEmpty() && variableEntry >= 0 &&
        variableEntry <= s.VariableLayerExtraPages)
        DrawVariableLayerTable(variableEntry, &c);
    if (n == plan.floorPage() && !CondensationSwitch)
        DrawFloorDetails(&c);
    if (n == plan.resultPage())
        DrawUvalueResultBlock(direction, &c);
}

void drawPage(int n, TConstruction& c, bool CondensationSwitch) {
    const UvalueReportState& s = gUvalueReport;
    const int d = directionsOf(c);
    const CalculationPlan plan(d);
    const CondensationPlan condensation(d);
    const int B = plan.span() + condensation.span();
    const int moisturePage = B + s.DetailedResultPages + s.MoistureTablePage;
    const int taperedPage = moisturePage + s.TaperedPage;
    const int thermalMassPage = taperedPage + s.ThermalMassPage;
    if (n == 1 && !(s.ThermalMassPage == 1 && thermalMassPage == 1))
        DrawConstructionDetails(&c, 0, s.Options);

    drawCalculationSection(n, c, plan, CondensationSwitch);

    const int calcSpan = plan.span();
    if (n > calcSpan && n <= calcSpan + condensation.span())
        condensation.drawTablePage(n - calcSpan, c, LayerTableForm::Condensation);
    if (n > B && n <= B + s.DetailedResultPages)
        DrawDetailedUvalueResultsPage(n - B, 0, &c);
    if (s.MoistureTablePage == 1 && n == moisturePage)
        DrawMonthlyMoistureTable(&c);
    if (s.TaperedPage == 1 && n == taperedPage)
        DrawTaperedInsulationDetails(&c);
    if (s.ThermalMassPage == 1 && n == thermalMassPage)
        DrawThermalMassDetails(&c, s.Options);

    const int risk = riskTablePages(CondensationSwitch);
    const int last = gSapReport.PrintPageCount;
    if (risk > 0 && n > last - risk)
        drawRiskTablePage(n - (last - risk) - 1, c);
}

// Page -2: the graph alone, on a page the size of the window less a 50-pixel border.
void setUpGraphWindowPage(int PixelsPerInchX, int PixelsPerInchY, int WindowWidth,
                          int WindowHeight) {
    gPrint.GlobalPageWidthInches = Over(WindowWidth - 50, PixelsPerInchX);
    gPrint.GlobalPageHeightInches = Over(WindowHeight - 50, PixelsPerInchY);
    gPrint.GlobalPageBottomLimit = gPrint.GlobalPageHeightInches - BottomMarginInches(false);
    gPrint.GlobalPrintY = 0;
}

} // namespace

CondensationGraphLayout LayOutGraphWindowPage(PrintDevice& Canvas, int PixelsPerInchX,
                                              int PixelsPerInchY, int Season,
                                              const TConstruction& Construction, int WindowWidth,
                                              int WindowHeight) {
    SetPrintCanvas(&Canvas);
    gPrint.GlobalPixelsPerInchX = PixelsPerInchX;
    gPrint.GlobalPixelsPerInchY = PixelsPerInchY;
    gPrint.GlobalPageRotation = 0;
    gPrint.GlobalMeasureOnly = false;
    setUpGraphWindowPage(PixelsPerInchX, PixelsPerInchY, WindowWidth, WindowHeight);
    return LayOutCondensationGraph(Season, -2, Construction,
                                   AustralianHeatflowInOutTypes::id_ReturnUK);
}

void DrawAssociationLogo(const UvalueReportOptions& Options) {
    DrawPictureInMillimetres(Options.AssociationLogoFileName, Options.mmAssociationLogoLeft,
                             Options.mmAssociationLogoTop, Options.mmAssociationLogoWidth);
}

int UvalueResultBlockPage(int Direction) {
    const CalculationPlan plan(Direction == 0 ? 1 : 2);
    if (plan.TablePages == 0)
        return 0;
    return Direction == 1 ? plan.OutwardSpan : plan.resultPage();
}

void DrawUvaluePage(PrintDevice* Canvas, int Page, int PageWidthPx, int PageHeightPx, bool Spare,
                    int PixelsPerInchX, int PixelsPerInchY, int Furniture, KivoProducts ReportKind,
                    int Season, TConstruction* Construction, TUvalueProject* Project,
                    bool CondensationSwitch, int WindowWidth, int WindowHeight) {
    // The layout is A4 whatever the device's pixel size.
    (void)PageWidthPx;
    (void)PageHeightPx;
    (void)Spare;
    if (Canvas == nullptr)
        return;
    const ReportBusyPointer busy;
    gPrint.GlobalScalePenWidth = true;
    int page = Page;
    PrepareReportPage(*Canvas, PixelsPerInchX, PixelsPerInchY, page);
    if (Page == -2) {
        setUpGraphWindowPage(PixelsPerInchX, PixelsPerInchY, WindowWidth, WindowHeight);
        if (Construction != nullptr)
            DrawCondensationGraph(Season, Canvas, -2, *Construction,
                                  AustralianHeatflowInOutTypes::id_ReturnUK);
        return;
    }
    const bool measuring = gPrint.GlobalMeasureOnly;
    const UvalueReportOptions& options = gUvalueReport.Options;
    if (!IsUvaluePageKind(ReportKind))
        return;

    gPrint.GlobalPrintX = LeftMarginInches(false);
    if (!measuring && Furniture < 0 && options.PrintUvalueWatermark)
        DrawPageWatermark(static_cast<int>(ReportKind));
    if (!measuring && Furniture < 0 && options.PrintAssociationLogo)
        DrawAssociationLogo(options);
    if (!measuring && options.PrintWatermarkText)
        drawWatermarkText(options);

    if (Construction != nullptr) {
        if (measuring)
            dryRun(*Construction, CondensationSwitch);
        else
            drawPage(page, *Construction, CondensationSwitch);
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
