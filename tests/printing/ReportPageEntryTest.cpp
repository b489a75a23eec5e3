/*
 * Checks that DrawReportPage sends a page to one of two routines according to its product kind. A
 * recorder put in the DrawUvaluePage hook shows whether the U-value route was taken and with which
 * arguments, while a white fill on the recording device gives away the SAP route. The hooks are
 * global, so the state is reset before each scenario; the closing calls run the routine registered
 * by default and then an empty hook.
 */
#include "printing/sapreport/ReportPageEntry.h"

#include "printing/sapreport/ReportHooks.h"
#include "tests/printing/PrintingTestSupport.h"

namespace {

using ReportPageEntryTest = PrintingTest;

TEST_F(ReportPageEntryTest, UvalueKindsGoToTheUvaluePageAndTheOthersToTheSapPages) {
    struct Row {
        KivoProducts Kind;
        bool UvaluePage;
    };
    const Row rows[] = {
        {KivoProducts::id_UvalueStd, true}, {KivoProducts::id_UvalueEnh, true},
        {KivoProducts::id_UvaluePro, true}, {KivoProducts::id_UvaluePro2003, true},
        {KivoProducts::id_SAP, false},      {KivoProducts::id_CalvixSAPV98, false},
        {KivoProducts::id_PsiValue, false}, {KivoProducts::id_CalvixMultiDwelling, false},
    };
    for (const Row& row : rows) {
        resetForRow();
        std::vector<UvaluePageArguments> asked;
        ReportHooks().DrawUvaluePage = [&asked](const UvaluePageArguments& arguments) {
            asked.push_back(arguments);
        };
        DrawReportPage(device, 3, 4961, 7016, true, 600, 600, -1, row.Kind, 2, false, nullptr,
                       nullptr, true, false);
        const int kind = static_cast<int>(row.Kind);
        // An assert, not an expect: a wrong count leaves the test here, so asked[0] below is not
        // read from an empty vector.
        ASSERT_EQ(asked.size(), row.UvaluePage ? 1U : 0U) << kind;
        // The SAP page routine starts every page with a white fill.
        EXPECT_EQ(device.callsOf(CanvasCallKind::FillRect).size(), row.UvaluePage ? 0U : 1U)
            << kind;
        if (row.UvaluePage) {
            EXPECT_EQ(asked[0].Page, 3);
            EXPECT_EQ(asked[0].Kind, row.Kind);
            EXPECT_TRUE(asked[0].IsPreview);
            EXPECT_TRUE(asked[0].CondensationRisk);
            EXPECT_EQ(asked[0].PassedOn, 2);
        }
    }
    // The library registers the U-value page: a U-value kind draws a page (here only the footer,
    // without a construction).
    resetForRow();
    // The recorder of the last row refers to a vector that ended with its loop pass, so this call
    // relies on the reset having put the registered routine back.
    DrawReportPage(device, 1, 4961, 7016, false, 600, 600, -1, KivoProducts::id_UvalueStd, 2, false,
                   nullptr, nullptr, false, false);
    EXPECT_FALSE(textCallsStartingWith(QStringLiteral("Page 1 of")).empty());
    // Without a registered U-value page nothing is drawn.
    resetForRow();
    ReportHooks().DrawUvaluePage = nullptr;
    EXPECT_TRUE(DrawReportPage(device, 1, 4961, 7016, false, 600, 600, -1,
                               KivoProducts::id_UvalueStd, 2, false, nullptr, nullptr, false, false)
                    .Ok);
    EXPECT_TRUE(device.calls().empty());
}

} // namespace
