/*
 * Checks how the print sections dialog turns its boxes and the caller's preparation into report
 * options. The usual path is to fill a SectionsToPrintPreparation, pass it to prepare and then
 * read reportOptions. Preparation can hide or disable a box, so a ticked box does not by itself
 * mean a printed section. The company choice takes another path: it is read from and written to
 * the global index in gCore.
 */
#include "uvalueui/report/TUSectionsToPrintDlg.h"

#include "core/CoreGlobals.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

// The dialog is read without being prepared, so these are the states it is built with: the
// calculation is printed and the six other sections are not.
TEST(TUSectionsToPrintDlgTest, DefaultsAreTheFormsDefaults) {
    TUSectionsToPrintDlg dialog;
    const UvalueReportOptions options = dialog.reportOptions();
    EXPECT_TRUE(options.UvalueCalculation.printed());
    for (const UvaluePrintSection* section :
         {&options.BridgeDetails, &options.TaperedInsulation, &options.CondensationRiskAnalysis,
          &options.ISOMoisturePage, &options.SummerCondensation, &options.ThermalMass})
        EXPECT_FALSE(section->printed());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Sections To Print"));
}

TEST(TUSectionsToPrintDlgTest, CondensationBoxesHiddenAndNeverPrintedWhileTheOptionIsOff) {
    TUSectionsToPrintDlg dialog;
    dialog.PrintCondensationRiskAnalysisCB->setChecked(true);
    dialog.PrintSummerCondensationCB->setChecked(true);
    dialog.ISOMoisturePageCB->setChecked(true);
    struct Row {
        bool CondensationRisk;
        bool Printed;
    };
    // One dialog goes through off, on and off again. The last pass shows that the option's effect
    // is worked out anew at each preparation and does not linger from the pass before.
    for (const Row row : {Row{false, false}, Row{true, true}, Row{false, false}}) {
        SectionsToPrintPreparation preparation;
        preparation.CondensationRisk = row.CondensationRisk;
        dialog.prepare(preparation);
        const UvalueReportOptions options = dialog.reportOptions();
        EXPECT_EQ(options.CondensationRiskAnalysis.printed(), row.Printed);
        EXPECT_EQ(options.SummerCondensation.printed(), row.Printed);
        EXPECT_EQ(options.ISOMoisturePage.printed(), row.Printed);
        // The boxes keep their states for the next print.
        EXPECT_TRUE(dialog.PrintCondensationRiskAnalysisCB->isChecked());
    }
}

TEST(TUSectionsToPrintDlgTest, PreparationOfBridgeTaperAndWatermark) {
    TUSectionsToPrintDlg dialog;
    SectionsToPrintPreparation preparation;
    preparation.Bridged = true;
    preparation.PrintBridgeDetailsCBChecked = true;
    preparation.PrintWatermarkText = true;
    preparation.WatermarkText = QStringLiteral("COPY");
    preparation.WatermarkTextAngle = QStringLiteral("30.5");
    // Ticked in advance to show that preparation wins: nothing in it speaks of a taper, so the box
    // ends up disabled and the section unprinted.
    dialog.TaperedInsulationCB->setChecked(true);
    dialog.prepare(preparation);
    UvalueReportOptions options = dialog.reportOptions();
    EXPECT_TRUE(options.BridgeDetails.printed());
    EXPECT_EQ(dialog.bridgeDetailsForSetting(), std::optional<bool>(true));
    EXPECT_FALSE(options.TaperedInsulation.printed());
    EXPECT_FALSE(dialog.TaperedInsulationCB->isEnabled());
    EXPECT_TRUE(options.PrintWatermarkText);
    EXPECT_EQ(options.WatermarkText, QStringLiteral("COPY"));
    EXPECT_EQ(options.WatermarkTextAngle, QStringLiteral("30.5"));
    // The size is not set in the preparation above, so 80 is the default that comes through.
    EXPECT_EQ(options.WatermarkTextSize, QStringLiteral("80"));

    // An unbridged construction hides the box, unchecked, and has nothing for the setting.
    preparation.Bridged = false;
    // PrintBridgeDetailsCBChecked is still true from the first half, so the change comes from
    // Bridged alone.
    dialog.prepare(preparation);
    options = dialog.reportOptions();
    EXPECT_FALSE(options.BridgeDetails.printed());
    EXPECT_FALSE(dialog.PrintBridgeDetailsCB->isChecked());
    // An empty optional differs from false: it means there is no choice to store, not that the
    // user unticked the box.
    EXPECT_EQ(dialog.bridgeDetailsForSetting(), std::nullopt);
}

TEST(TUSectionsToPrintDlgTest, ChosenCompanySetKeptWhicheverButtonCloses) {
    for (std::size_t i = 0; i < gCore.GlobalCompanyDetails.size(); ++i)
        gCore.GlobalCompanyDetails[i].CompanyName = QStringLiteral("Company %1").arg(i + 1);
    for (const bool cancel : {false, true}) {
        // Reset on each pass, so that the Cancel pass cannot succeed on the value left by the OK
        // pass.
        gCore.GlobalCompanyDetailsIndex = 1;
        TUSectionsToPrintDlg dialog;
        dialog.fillCompanyDetails();
        ASSERT_EQ(dialog.CompanyDetailsArrayCB->count(),
                  static_cast<int>(gCore.GlobalCompanyDetails.size()));
        EXPECT_EQ(dialog.CompanyDetailsArrayCB->itemText(2), QStringLiteral("Company 3"));
        dialog.CompanyDetailsArrayCB->setCurrentIndex(2);
        if (cancel)
            dialog.reject();
        else
            dialog.accept();
        // The global index counts from 1 and the combo box from 0, so row 2, "Company 3", is
        // stored as 3. Refilling the list goes the other way, from 3 back to row 2.
        EXPECT_EQ(gCore.GlobalCompanyDetailsIndex, 3) << (cancel ? "Cancel" : "OK");
        // Filling the list again keeps the chosen set.
        dialog.fillCompanyDetails();
        EXPECT_EQ(dialog.CompanyDetailsArrayCB->currentIndex(), 2);
    }
}

} // namespace
