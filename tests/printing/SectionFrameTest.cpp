#include "printing/sapreport/SectionFrame.h"

#include "core/print/PrintState.h"
#include "printing/sapreport/SapReportState.h"
#include "tests/printing/PrintingTestSupport.h"

#include <limits>

namespace {

using SectionFrameTest = PrintingTest;

TEST_F(SectionFrameTest, FitResultByPrintLineFirstSectionAndPreview) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr auto complete = SectionResult::Complete;
    constexpr auto full = SectionResult::PageFull;
    struct Row {
        double Y;
        bool First;
        bool Preview;
        SectionResult Kept;  // a first section stays on its page
        SectionResult Plain; // a section that runs on over pages
    };
    const Row rows[] = {
        {5, false, false, complete, complete},
        {10, false, false, full, full},
        {10, true, false, complete, full},
        {10, false, true, complete, complete},
        // A print line that does not compare counts as above the limit: the report goes on.
        {nan, false, false, complete, complete},
    };
    gPrint.GlobalPageBottomLimit = 10;
    for (const Row& row : rows) {
        gPrint.GlobalPrintY = row.Y;
        gSapReport.SAPFirstSectionOnPage = row.First;
        gSapReport.SAPSectionPreview = row.Preview;
        EXPECT_EQ(SectionFitResult(true), row.Kept) << row.Y << row.First << row.Preview;
        EXPECT_EQ(SectionFitResult(false), row.Plain) << row.Y << row.First << row.Preview;
    }
}

} // namespace
