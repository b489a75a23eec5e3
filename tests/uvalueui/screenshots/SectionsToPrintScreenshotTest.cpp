/*
 * Draws the dialog for choosing the report's sections twice, with the condensation option on and
 * then off. Each pass fills a preparation, hands it to the dialog and lists the controls the
 * picture must show. The condensation boxes are demanded only in the first pass, and the second
 * checks that the main one is hidden.
 */
#include "tests/support/Screenshot.h"
#include "uvalueui/report/TUSectionsToPrintDlg.h"

#include <QCheckBox>
#include <gtest/gtest.h>

namespace {

// The sections dialog with the main window's condensation option on (every box) and off (the
// three condensation boxes hidden).
TEST(SectionsToPrintScreenshot, WithAndWithoutTheCondensationBoxes) {
    for (const bool condensation : {true, false}) {
        // Built anew in each pass, so the second picture shows nothing left over from the first.
        TUSectionsToPrintDlg dialog;
        SectionsToPrintPreparation preparation;
        preparation.CondensationRisk = condensation;
        // Set in both passes because the bridge details box is in the list common to both.
        preparation.Bridged = true;
        dialog.prepare(preparation);
        QStringList controls{"PrintUvalueCalculationCB",
                             "PrintBridgeDetailsCB",
                             "TaperedInsulationCB",
                             "PrintAdmittanceCB",
                             "zPrintTIMSALogoCB",
                             "PrintUvalueWatermarkTextCB",
                             "WatermarkTextEC",
                             "CompanyDetailsArrayCB",
                             "OKBtn",
                             "CancelBtn"};
        if (condensation)
            controls << "PrintCondensationRiskAnalysisCB"
                     << "ISOMoisturePageCB"
                     << "PrintSummerCondensationCB";
        const QString name = condensation ? QStringLiteral("TUSectionsToPrintDlg-Condensation")
                                          : QStringLiteral("TUSectionsToPrintDlg-NoCondensation");
        const ScreenshotCheck check = TakeScreenshot(dialog, name, controls);
        EXPECT_TRUE(check.ok()) << check.problems.join("; ").toStdString();
        if (!condensation) {
            // Must stay before dialog.hide(): a child of a hidden window reports isVisible() as
            // false whatever its own setting, so a later check would pass without proving
            // anything.
            EXPECT_FALSE(dialog.PrintCondensationRiskAnalysisCB->isVisible());
        }
        dialog.hide();
    }
}

} // namespace
