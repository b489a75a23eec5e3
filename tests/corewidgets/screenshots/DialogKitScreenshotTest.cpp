/*
 * Draws one dialog, loaded once with fixed values, on each of its two tabs and checks that the
 * controls named for that tab are shown.
 */
#include "tests/corewidgets/KitTestDialog.h"
#include "tests/support/Screenshot.h"

#include <gtest/gtest.h>

// The kit's test dialog on each of its tabs, drawn, with its named controls shown.
TEST(DialogKitScreenshot, TestDialogOnEachTab) {
    struct Page {
        const char* name;
        int index;
        QStringList controls;
    };
    const std::vector<Page> pages = {
        {"KitTestDialog-Dimensions",
         0,
         {"TabbedNotebook", "WidthEC", "ShelteredCB", "VentilationRG", "OKBtn", "CancelBtn"}},
        {"KitTestDialog-Heating", 1, {"StoreysSE", "FuelCB", "SystemsSG", "OKBtn"}},
    };
    KitTestDialog dialog;
    dialog.loadFrom({QStringLiteral("7.5"), 2, false, 0, QStringLiteral("1")});
    for (const Page& page : pages) {
        // The tab has to be switched before the picture is taken, since each page lists its own
        // controls.
        dialog.pages->setCurrentIndex(page.index);
        const ScreenshotCheck check =
            TakeScreenshot(dialog, QString::fromLatin1(page.name), page.controls);
        // A failed expectation does not end the loop, so the other tab is still checked.
        EXPECT_TRUE(check.ok()) << page.name << ": " << check.problems.join("; ").toStdString();
    }
}
