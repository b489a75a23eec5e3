#include "app/TfrmSystemInformation.h"

#include "tests/core/support/FakeFactSources.h"
#include "tests/support/Screenshot.h"

#include <gtest/gtest.h>

// The System Information window over a fixed fact list, the failed host look-up on red.
TEST(SystemInformationScreenshot, FixedFactsWithOneRedRow) {
    FakeFactSources sources;
    sources.Host.State = HostLookup::Status::StartUpFailed;
    TfrmSystemInformation form;
    const ScreenshotCheck check =
        TakeScreenshot(form, QStringLiteral("SystemInformation"), {"vtInf", "btnOK", "btnSave"});
    EXPECT_TRUE(check.ok()) << check.problems.join("; ").toStdString();
}
