#include "printing/uvaluereport/ProductsReport.h"

#include "core/Common.h"
#include "core/print/PainterPrintDevice.h"
#include "core/print/PrintCanvas.h"
#include "core/print/PrintState.h"
#include "core/seams/Clock.h"
#include "core/text/NumberFormat.h"
#include "printing/sapreport/SapPageRoutine.h"
#include "printing/sapreport/SapReportState.h"
#include "printing/sapreport/SharedPageBlocks.h"
#include "printing/uvaluereport/UvalueReportState.h"
#include "uvalue/TUvalueSingle.h"
#include "uvalue/products/TUvalueCategory.h"
#include "uvalue/products/TUvalueProduct.h"
#include "uvalue/texts/UvalueVocabulary.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <exception>

namespace {

constexpr int kUpwards = 900;
const QString kSerif = QStringLiteral("Times New Roman");
const QString kNarrow = QStringLiteral("Arial Narrow");

FontStyles BoldItalic() {
    return FontStyles(FontStyle::Bold) | FontStyle::Italic;
}

double mm(double Millimetres) {
    return MMToInches(Millimetres);
}

// The base line the report's columns stand on, near the bottom edge.
double BaseLine() {
    return PrintState::A4PageHeightInches - mm(10);
}

// A column's text Offset millimetres above the base line at P, aligned.
void ColumnText(const QString& Text, double P, double Offset, TextAlignment Alignment) {
    if (Text.isEmpty())
        return;
    gPrint.GlobalPrintCanvas->setTextAlignment(Alignment);
    PrintRotatedText(kUpwards, Text, P, BaseLine() - mm(Offset));
    gPrint.GlobalPrintCanvas->setTextAlignment(TextAlignment::Left);
}

// A rule across the report line at P.
void Rule(double P) {
    PrintLine(P, RightMarginInches(false), P, BaseLine());
}

double LineHeight() {
    return TextHeightInches(QStringLiteral("Xy"));
}

struct Heading {
    double offset;
    const char* lines[3];
    TextAlignment alignment;
};

const Heading kHeadings[] = {
    {114, {"Thickness", "", "(mm)"}, TextAlignment::Right},
    {129, {"lambda", "", "(W/m.K)"}, TextAlignment::Right},
    {147, {"Thermal", "Resistance", "(m\u00b2.K/W)"}, TextAlignment::Right},
    {169, {"Vapour", "Resistivity", "(MN.s/g.m)"}, TextAlignment::Right},
    {189, {"Vapour", "Resistance", "(MN.s/g)"}, TextAlignment::Right},
    {196, {"Type", "", ""}, TextAlignment::Left},
    {223, {"Insulation", "", ""}, TextAlignment::Right},
    {225, {"Bridge", "type", ""}, TextAlignment::Left},
    {257, {"Bridge width,", "non-bridge", "width & height"}, TextAlignment::Left},
};

// The three heading lines from P on, then the rule under them; P after them.
double DrawHeadings(double P, bool FirstPage) {
    SetPrintFont(kSerif, BoldItalic(), 10);
    const double L = LineHeight();
    for (int line = 0; line < 3; ++line) {
        for (const Heading& h : kHeadings)
            ColumnText(QString::fromUtf8(h.lines[line]), P, h.offset, h.alignment);
        P += L;
    }
    P += mm(2);
    Rule(P);
    P += mm(2);
    if (!FirstPage)
        P += mm(1);
    return P;
}

// The bridge columns of a product.
void DrawBridge(const TUvalueProduct& p, double P) {
    if (p.BridgeType <= 0)
        return;
    ColumnText(QStringLiteral("%1 %2W/m.K").arg(p.BridgeName, FormatFixed(p.BridgeLambda, 3)), P,
               225, TextAlignment::Left);
    QString sizes;
    if (p.UProduct_UseUserDefinedThermalBridgeProportion) {
        sizes = FormatFixed(p.UProduct_UserDefinedThermalBridgeProportion * 100, 3) + u'%';
    } else {
        sizes = FormatFixed(p.zBridgeWidth, 1) + u' ' + FormatFixed(p.NonBridgeWidth, 1);
        if (p.BridgeType == 2)
            sizes += u' ' + FormatFixed(p.NonBridgeHeight, 1);
    }
    ColumnText(sizes, P, 257, TextAlignment::Left);
}

// One entry from P on; P after it and its rule.
double DrawEntry(const ProductsReportEntry& e, double P) {
    if (e.Kind == 0) {
        P += mm(3);
        SetPrintFont(kSerif, BoldItalic(), 10);
        const double L = LineHeight();
        P += L - mm(1);
        // The text's cell, to the right of the point it is drawn at, ends
        // where the entry's rule runs.
        PrintRotatedText(kUpwards, e.Text, P - L, BaseLine() - L);
    } else if (e.Product != nullptr) {
        const TUvalueProduct& p = *e.Product;
        SetPrintFont(kNarrow, FontStyles(), 8);
        const double L = LineHeight();
        // Each text's cell ends where the entry's rule runs.
        const double shift = mm(2);
        PrintRotatedText(kUpwards, e.Text, P - shift, BaseLine() - L);
        if (TextWidthInches(e.Text) > mm(90))
            P += L;
        P -= shift;
        if (p.GetmThickness() > 0)
            ColumnText(p.GetmThicknessStr(), P, 114, TextAlignment::Right);
        ColumnText(p.GetlambdaStr(), P, 129, TextAlignment::Right);
        if (p.GetResistance() > 0)
            ColumnText(p.GetResistanceStr(), P, 147, TextAlignment::Right);
        ColumnText(p.GetVpResVStr(), P, 169, TextAlignment::Right);
        if (p.GetVpResT() > 0)
            ColumnText(p.GetVpResTStr(), P, 189, TextAlignment::Right);
        ColumnText(p.Moisturesens < 0 ? QStringLiteral("Yes") : QStringLiteral("No"), P, 223,
                   TextAlignment::Right);
        ColumnText(LayerTypeToLayerTypeName(p.GetLayerType()), P, 196, TextAlignment::Left);
        DrawBridge(p, P);
        P += L;
    }
    Rule(P);
    return P + mm(3);
}

QString ReportDate() {
    const QDate today = Today();
    return QStringLiteral("%1 %2 %3")
        .arg(today.day())
        .arg(MonthNames()[static_cast<std::size_t>(today.month() - 1)])
        .arg(today.year());
}

} // namespace

std::vector<ProductsReportEntry> MakeProductsReportList(const QList<int>& CategoryIds) {
    std::vector<ProductsReportEntry> list;
    const UvalueCategoryStringList* categories = gUvalueShared.UvalueCategoryList.get();
    const UvalueProductStringList* products = gUvalueShared.UvalueProductList.get();
    if (categories == nullptr || products == nullptr)
        return list;
    for (const int id : CategoryIds) {
        const TUvalueCategory* category = categories->objectOf(ZeroPad(id, 6));
        if (category == nullptr)
            continue;
        list.push_back({0, 0, category->CategoryName, nullptr});
        for (int i = 0; i < products->count(); ++i) {
            const TUvalueProduct* product = products->object(i);
            if (product->ProductCategory_ID == id)
                list.push_back({0, 1, product->Name, product});
        }
    }
    return list;
}

void PrintProductsReportPage(PrintDevice* Canvas, int Page, int PixelsPerInchX,
                             int PixelsPerInchY) {
    if (Canvas == nullptr)
        return;
    int page = Page;
    PrepareReportPage(*Canvas, PixelsPerInchX, PixelsPerInchY, page);
    gPrint.GlobalMeasureOnly = Page == -1;
    gPrint.GlobalPageBottomLimit = PrintState::A4PageWidthInches - mm(20);
    gPrint.GlobalWorksheetColumns[0] = mm(10);
    if (gPrint.GlobalMeasureOnly)
        gSapReport.PrintPageCount = 1;
    DrawProductsReportPage(page);
    gPrint.GlobalMeasureOnly = false;
}

void DrawProductsReportPage(int Page) {
    const bool measuring = gPrint.GlobalMeasureOnly;
    double P = mm(10);
    if (Page == 1) {
        SetPrintFont(kSerif, BoldItalic(), 20);
        const double L = LineHeight();
        Rule(P);
        // The title's cell lies between the two rules.
        PrintRotatedText(kUpwards, QStringLiteral("Calvix U-value Produts Report"), P,
                         BaseLine() - L);
        P += L - mm(2);
        P += mm(2);
        Rule(P);
        P = mm(25);
    }
    P = DrawHeadings(P, Page == 1);

    for (ProductsReportEntry& entry : gUvalueReport.ProductsReportList) {
        if (entry.Page != (measuring ? 0 : Page))
            continue;
        const double after = DrawEntry(entry, P);
        if (!measuring) {
            P = after;
            continue;
        }
        if (after <= gPrint.GlobalPageBottomLimit) {
            P = after;
        } else {
            // On to a new page: measured again below its headings.
            ++gSapReport.PrintPageCount;
            P = DrawEntry(entry, DrawHeadings(mm(10), false));
        }
        entry.Page = gSapReport.PrintPageCount;
    }

    if (!measuring) {
        SetPrintFont(kSerif, BoldItalic(), 8);
        const double footer = PrintState::A4PageWidthInches - mm(7);
        PrintRotatedText(kUpwards, ReportDate(), footer, BaseLine());
        gPrint.GlobalPrintCanvas->setTextAlignment(TextAlignment::Right);
        PrintRotatedText(kUpwards,
                         QStringLiteral("Page %1 of %2").arg(Page).arg(gSapReport.PrintPageCount),
                         footer, RightMarginInches(false));
        gPrint.GlobalPrintCanvas->setTextAlignment(TextAlignment::Left);
    }
}

ReportRunResult WriteProductsReportPdf(const QString& FileName, const QList<int>& CategoryIds) {
    gUvalueReport.ProductsReportList = MakeProductsReportList(CategoryIds);
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    ReportRunResult result;
    try {
        QPdfWriter writer(&bytes);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setResolution(72);
        writer.setCreator(QStringLiteral("Calvix"));
        writer.setTitle(ProductsReportTitle);
        QPainter painter;
        if (!painter.begin(&writer)) {
            result = {false, false, QStringLiteral("The PDF could not be started."), 0};
        } else {
            PainterPrintDevice device(painter);
            PrintProductsReportPage(&device, -1, 72, 72);
            const int count = gSapReport.PrintPageCount;
            for (int page = 1; page <= count; ++page) {
                if (page > 1 && !writer.newPage()) {
                    result = {false, false, QStringLiteral("A new page could not be started."),
                              result.PagesDrawn};
                    break;
                }
                PrintProductsReportPage(&device, page, 72, 72);
                ++result.PagesDrawn;
            }
            painter.end();
            SetPrintCanvas(nullptr);
        }
    } catch (const std::exception& error) {
        SetPrintCanvas(nullptr);
        result = {false, false, QString::fromUtf8(error.what()), result.PagesDrawn};
    }
    gUvalueReport.ProductsReportList.clear();
    if (!result.Ok)
        return result;
    SaveReportPdf(FileName, bytes.data(), result);
    return result;
}
