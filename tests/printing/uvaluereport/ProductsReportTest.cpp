/*
 * Checks the products report from the list of entries through the page breaks to the saved PDF.
 * The fixture fills the shared category and product lists, MakeProductsReportList turns the chosen
 * categories into one flat list of headings and products, and PrintProductsReportPage prints from
 * that list in gUvalueReport. A measuring pass with page -1 has to come first, since the drawn
 * pages are compared with the page count and the entry pages it leaves. WriteProductsReportPdf
 * takes the category numbers and goes through all of this in one call.
 */
#include "printing/uvaluereport/ProductsReport.h"

#include "core/print/PrintState.h"
#include "core/print/RecordingPrintDevice.h"
#include "printing/sapreport/SapReportState.h"
#include "printing/uvaluereport/UvalueReportState.h"
#include "tests/printing/PrintingTestSupport.h"
#include "uvalue/TUvalueSingle.h"
#include "uvalue/products/TUvalueCategory.h"
#include "uvalue/products/TUvalueProduct.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <map>

namespace {

// Dots per inch of the recording devices, and the factor that turns limits in inches into their
// units.
constexpr int kDpi = 72;

// Two categories: 12 with 45 boards of rising thickness, 13 (a maker's) with
// 15 bridged battens, one with a name too long for its column.
class ProductsReportTest : public PrintingTest {
protected:
    ProductsReportTest() {
        AddCategory(12, QStringLiteral("Insulation boards"));
        AddCategory(13, QStringLiteral("$Acme battens"));
        // The number is padded to two digits so that "Board 02" stands before "Board 10" in text
        // order. The thickness runs from 5 to 225.
        for (int i = 1; i <= 45; ++i)
            AddProduct(12, QStringLiteral("Board %1").arg(i, 2, 10, QLatin1Char('0')), i * 5, 0);
        // Only "Batten 03" gets bridge type 2, which makes it the one row with a third bridge
        // dimension.
        for (int i = 1; i <= 15; ++i)
            AddProduct(13, QStringLiteral("Batten %1").arg(i, 2, 10, QLatin1Char('0')), 50,
                       i == 3 ? 2 : 1);
        AddProduct(13,
                   QStringLiteral("Batten with a very long description of its timber grade, "
                                  "treatment, fixings and source"),
                   38, 1);
    }
    void AddCategory(int Id, const QString& Name) {
        auto c = std::make_unique<TUvalueCategory>(false);
        c->Category_ID = Id;
        c->CategoryName = Name;
        // The key is read before the call because the order in which arguments are evaluated is
        // not fixed. Inside one call, c could already be moved from when the key is built.
        const QString key = CategoryKey(*c);
        gUvalueShared.UvalueCategoryList->add(key, std::move(c));
    }
    void AddProduct(int Category, const QString& Name, double Thickness, int BridgeType) {
        auto p = std::make_unique<TUvalueProduct>(false);
        p->ProductCategory_ID = Category;
        p->Name = Name;
        p->Thickness = Thickness;
        p->ProductType = LayerTypes::id_Normal;
        p->zThResV = 40;
        // Millimetres become metres before multiplying by the resistivity of 40, so a 50 mm batten
        // gets 0.05 * 40 = 2.
        p->ThResT = Thickness / 1000 * 40;
        p->Moisturesens = Category == 12 ? -1 : 1;
        p->BridgeType = BridgeType;
        // The bridge fields are filled even for the boards with bridge type 0. Page 1 must still
        // show no timber text, so the type decides and not the presence of a name.
        p->BridgeName = QStringLiteral("Timber");
        p->BridgeLambda = 0.13;
        p->zBridgeWidth = 38;
        p->NonBridgeWidth = 562;
        p->NonBridgeHeight = 1200;
        const QString key = p->GetSortKey();
        gUvalueShared.UvalueProductList->add(key, std::move(p));
    }
    // Members are built before the constructor's body runs, so this reference is already held when
    // the body fills the shared lists.
    SingletonRef<TUvalueSingle> single;
};

TEST_F(ProductsReportTest, EveryEntryOnceOnItsPageWithinTheSheet) {
    gUvalueReport.ProductsReportList = MakeProductsReportList({12, 13});
    const auto& list = gUvalueReport.ProductsReportList;
    // Two headings, 45 boards and 16 battens. The first heading has index 0 and the boards 1 to
    // 45, which puts the second heading at 46.
    ASSERT_EQ(list.size(), 2u + 45 + 16);
    EXPECT_EQ(list.front().Text, QStringLiteral("Insulation boards"));
    EXPECT_EQ(list.at(46).Text, QStringLiteral("$Acme battens"));

    RecordingPrintDevice measure(kDpi, kDpi);
    PrintProductsReportPage(&measure, -1, kDpi, kDpi);
    const int pages = gSapReport.PrintPageCount;
    ASSERT_GE(pages, 2);
    // Measuring may set pages and positions but must not put any text on the device.
    EXPECT_TRUE(measure.callsOf(CanvasCallKind::TextOut).empty());
    int previous = 1;
    for (const ProductsReportEntry& e : list) {
        EXPECT_GE(e.Page, previous) << e.Text.toStdString();
        previous = e.Page;
    }
    // The last entry lies on the last page, so the report does not end with a page that has no
    // entries.
    EXPECT_EQ(previous, pages);

    std::map<QString, int> drawn; // entry text -> times drawn
    for (int page = 1; page <= pages; ++page) {
        RecordingPrintDevice device(kDpi, kDpi);
        PrintProductsReportPage(&device, page, kDpi, kDpi);
        const double limit = gPrint.GlobalPageBottomLimit * kDpi;
        for (const CanvasCall& call : device.callsOf(CanvasCallKind::TextOut)) {
            // Escapement counts tenths of a degree, so 900 is text turned by 90 degrees. Rows
            // therefore follow one another along x, and x is what gets compared with the bottom
            // limit.
            EXPECT_EQ(call.Font.Escapement, 900) << call.Text.toStdString();
            for (const ProductsReportEntry& e : list)
                if (call.Text == e.Text) {
                    ++drawn[e.Text];
                    EXPECT_EQ(e.Page, page) << e.Text.toStdString();
                    EXPECT_LE(call.Points.front().x(), limit) << e.Text.toStdString();
                }
        }
        const QStringList texts = device.texts();
        EXPECT_TRUE(texts.contains(QStringLiteral("Page %1 of %2").arg(page).arg(pages)));
        EXPECT_EQ(texts.contains(QStringLiteral("Calvix U-value Produts Report")), page == 1);
        EXPECT_TRUE(texts.contains(QStringLiteral("Thickness")));
        if (page == 1) {
            EXPECT_TRUE(texts.contains(QStringLiteral("Yes"))); // insulation boards
            EXPECT_TRUE(texts.contains(QStringLiteral("Timber 0.130W/m.K")) == false);
        }
    }
    // Looking up a text that was never drawn gives 0, so a lost entry fails here just as one drawn
    // on two pages does.
    for (const ProductsReportEntry& e : list)
        EXPECT_EQ(drawn[e.Text], 1) << e.Text.toStdString();
}

TEST_F(ProductsReportTest, BridgeColumns) {
    gUvalueReport.ProductsReportList = MakeProductsReportList({13});
    RecordingPrintDevice measure(kDpi, kDpi);
    PrintProductsReportPage(&measure, -1, kDpi, kDpi);
    RecordingPrintDevice device(kDpi, kDpi);
    PrintProductsReportPage(&device, 1, kDpi, kDpi);
    const QStringList texts = device.texts();
    EXPECT_TRUE(texts.contains(QStringLiteral("Timber 0.130W/m.K")));
    // One-way bridging prints the bridge width and the clear width; the two-way batten adds the
    // height of 1200.0.
    EXPECT_TRUE(texts.contains(QStringLiteral("38.0 562.0")));
    EXPECT_TRUE(texts.contains(QStringLiteral("38.0 562.0 1200.0"))); // two-way bridging
}

TEST_F(ProductsReportTest, WrittenToPdf) {
    const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/products-report"));
    QDir().mkpath(folder.path());
    // Pictures left by an earlier run would otherwise be counted at the end, where one PNG per
    // page is expected.
    for (const QString& old : folder.entryList({QStringLiteral("*.png"), QStringLiteral("*.PDF")}))
        QFile::remove(folder.filePath(old));
    const QString pdf = folder.filePath(QStringLiteral("Calvix U-value Products Report.PDF"));
    const ReportRunResult result = WriteProductsReportPdf(pdf, {12, 13});
    ASSERT_TRUE(result.Ok) << result.ErrorText.toStdString();
    // The writer empties the shared list once it is done, so nothing of this run is left for the
    // next report.
    EXPECT_TRUE(gUvalueReport.ProductsReportList.empty());
    EXPECT_GE(result.PagesDrawn, 2);
    if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
        GTEST_SKIP() << "poppler is not installed";
    EXPECT_EQ(pdfPageCount(pdf), result.PagesDrawn);
    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Board 01")));
    EXPECT_TRUE(text.contains(QStringLiteral("Page 1 of %1").arg(result.PagesDrawn)));
    popplerOutput(QStringLiteral("pdftoppm"),
                  {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), pdf,
                   folder.filePath(QStringLiteral("ProductsReport"))});
    EXPECT_EQ(folder.entryList({QStringLiteral("ProductsReport-*.png")}).size(), result.PagesDrawn);
}

// The target folder does not exist, so the file cannot be opened. The failure has to come back in
// the result.
TEST_F(ProductsReportTest, AFailedSaveLeavesNoFile) {
    const QString pdf = QStringLiteral("/nonexistent-folder/Calvix U-value Products Report.PDF");
    const ReportRunResult result = WriteProductsReportPdf(pdf, {12});
    EXPECT_FALSE(result.Ok);
    EXPECT_FALSE(QFile::exists(pdf));
}

} // namespace
