#include "printing/sapreport/PageFooter.h"

#include "core/CoreGlobals.h"
#include "core/print/PrintCanvas.h"
#include "core/print/PrintState.h"
#include "printing/sapreport/SapReportState.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "sapmodel/psi/TPsivalueCalculation.h"
#include "tests/printing/PrintingTestSupport.h"

#include <cmath>

namespace {

class PageFooterTest : public PrintingTest {
protected:
    PageFooterTest() {
        SetPrintCanvas(&device);
        // Unequal margins: the page number is centred on the text column, not on the page.
        gCore.GlobalMarginLmm = 25;
        gCore.GlobalMarginRmm = 15;
        gSapReport.PrintPageCount = 5;
        SetPrintFont(QStringLiteral("Arial"), FontStyles(), 8);
        L = TextHeightInches(QStringLiteral("Xy"));
        Y0 = gPrint.GlobalPageHeightInches - BottomMarginInches(false) + L;
        SetBasePrintFont();
    }

    // The one text-out call of the text; its top-left reference point.
    CanvasCall only(const QString& text) const {
        const std::vector<CanvasCall> calls = textCalls(text);
        EXPECT_EQ(calls.size(), 1U) << text.toStdString();
        return calls.empty() ? CanvasCall{} : calls.front();
    }
    std::vector<CanvasCall> wrapped() const { return device.callsOf(CanvasCallKind::WrappedText); }

    double L = 0;
    double Y0 = 0;
};

TEST_F(PageFooterTest, VersionLineByReportKindAndDwellingModel) {
    // Which dwelling is selected: 0 none, 980/981 SAP 2005, 990/992 SAP 2012.
    struct Row {
        KivoProducts Kind;
        int Dwelling;
        const char* Expected;
    };
    const Row rows[] = {
        {KivoProducts::id_CalvixSAPV98, 981, "Calvix Version 4.04x , SAP Version 9.81"},
        {KivoProducts::id_CalvixSAPV98, 980, "Calvix Version 4.02x , SAP Version 9.80"},
        {KivoProducts::id_CalvixSAPV98, 992, "Calvix Version 6.03x , SAP Version 9.92"},
        {KivoProducts::id_CalvixSAPV98, 990, "Calvix Version 5.04x , SAP Version 9.90"},
        {KivoProducts::id_CalvixSAPV98, 0, "Calvix Version  , SAP Version "},
        {KivoProducts::id_SAP, 0, "Calvix Version 6.05.074, SAP Version 9.70"},
        {KivoProducts::id_PsiValue, 0, "Calvix Version 6.05.074"},
        {KivoProducts::id_CalvixMultiDwelling, 0, "Calvix Version 6.05.074 074"},
        {KivoProducts::id_UvalueStd, 0, ""},
    };
    for (const Row& row : rows) {
        resetForRow();
        if (row.Dwelling == 980 || row.Dwelling == 981)
            selectSap2005Dwelling(row.Dwelling == 981);
        else if (row.Dwelling != 0)
            selectSap2012Dwelling(row.Dwelling);
        EXPECT_EQ(FooterVersionLine(row.Kind), QString::fromUtf8(row.Expected))
            << static_cast<int>(row.Kind) << " " << row.Dwelling;
    }
}

TEST_F(PageFooterTest, LinesAtTheirPlacesAndStateRestored) {
    selectSap2012Dwelling(992).BuildingProjectRef = QStringLiteral("REF-1");
    GlobalProject().ProjectFileName = QStringLiteral("/home/assessor/House.CXP");
    gCore.GlobalCompanyDetails[0].DisclaimerSAPText = QStringLiteral("Our own disclaimer.");
    gPrint.GlobalPrintX = 1.25;
    gPrint.GlobalPrintY = 4.5;
    device.setTextAlignment(TextAlignment::Right);

    DrawPageFooter(2, KivoProducts::id_CalvixSAPV98, false);

    const double left = 25 / 25.4;
    const CanvasCall page = only(QStringLiteral("Page 2 of 5"));
    EXPECT_EQ(page.Alignment, TextAlignment::Centre);
    EXPECT_TRUE(page.Font.Style.testFlag(FontStyle::Bold));
    EXPECT_EQ(page.Font.Size, 8);
    // The centre of the text column: 25 mm + (210 - 25 - 15) mm / 2 = 110 mm.
    EXPECT_NEAR(page.Points.value(0).x(), px(110 / 25.4), 1);
    EXPECT_NEAR(page.Points.value(0).y(), px(Y0 - 0.5 * L), 1);

    const CanvasCall version = only(QStringLiteral("Calvix Version 6.03x , SAP Version 9.92"));
    EXPECT_EQ(version.Alignment, TextAlignment::Left);
    EXPECT_FALSE(version.Font.Style.testFlag(FontStyle::Bold));
    EXPECT_NEAR(version.Points.value(0).x(), px(left), 1);
    EXPECT_NEAR(version.Points.value(0).y(), px(Y0), 1);

    const CanvasCall file = only(QStringLiteral("/home/assessor/House.CXP REF-1"));
    EXPECT_NEAR(file.Points.value(0).y(), px(Y0 + 2 * L), 1);

    const std::vector<CanvasCall> blocks = wrapped();
    ASSERT_EQ(blocks.size(), 2U);
    EXPECT_TRUE(blocks[0].Text.startsWith(QStringLiteral(
        "Approval of Calvix  by BRE applies only to the software, data is not subject")));
    EXPECT_NEAR(blocks[0].Box.Top, px(Y0 + 3 * L), 1);
    EXPECT_EQ(blocks[1].Text, QStringLiteral("Our own disclaimer."));
    EXPECT_EQ(blocks[1].Box.Top, blocks[0].Box.Bottom);

    EXPECT_EQ(gPrint.GlobalPrintX, 1.25);
    EXPECT_EQ(gPrint.GlobalPrintY, 4.5);
    EXPECT_EQ(device.textAlignment(), TextAlignment::Right);
    EXPECT_EQ(device.font().Size, 8);
}

TEST_F(PageFooterTest, OmitFilenameLeavesItsLineEmptyAndTheNoticeInPlace) {
    selectSap2012Dwelling(992);
    GlobalProject().ProjectFileName = QStringLiteral("/home/assessor/House.CXP");
    gPrint.OmitFilenameOnPrintout = true;
    DrawPageFooter(1, KivoProducts::id_CalvixSAPV98, false);
    EXPECT_TRUE(textCallsStartingWith(QStringLiteral("/home")).empty());
    ASSERT_FALSE(wrapped().empty());
    EXPECT_NEAR(wrapped().front().Box.Top, px(Y0 + 3 * L), 1);
}

TEST_F(PageFooterTest, PsiValueAndPaybackPagesHaveNoNotice) {
    selectPsiCalculation();
    DrawPageFooter(1, KivoProducts::id_PsiValue, false);
    EXPECT_TRUE(wrapped().empty());
    // The reference is the calculation's name.
    EXPECT_EQ(textCalls(QStringLiteral(" Eaves junction")).size(), 1U);
    device.clear();
    DrawPageFooter(1, KivoProducts::id_CalvixSAPV98, true);
    EXPECT_TRUE(wrapped().empty());
    EXPECT_EQ(textCalls(QStringLiteral("Page 1 of 5")).size(), 1U);
}

TEST_F(PageFooterTest, DryRunDrawsNothing) {
    gPrint.GlobalMeasureOnly = true;
    DrawPageFooter(1, KivoProducts::id_CalvixSAPV98, false);
    EXPECT_TRUE(device.calls().empty());
}

} // namespace
