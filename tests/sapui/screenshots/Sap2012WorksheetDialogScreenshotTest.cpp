/*
 * Draws the SAP 2012 worksheet dialog tab by tab, together with the anomalies window, the help
 * choice form and the Appendix Q item dialog. The tests prepare a house, move it into an
 * OpenDialog, show it and then alternate between setting the tab index and calling ExpectDrawn.
 * The tab index also picks the control list and the name in the first test, so those two arrays
 * have to stay in tab order.
 */
#include "sapui/TAnomaliesListForm.h"
#include "sapui/TWhichHelpFrm.h"
#include "sapui/worksheet2012/TNewEditAppendixQItem.h"
#include "tests/sapui/worksheet2012/WorksheetDialogFixtures.h"
#include "tests/support/Screenshot.h"

#include <QTabWidget>
#include <gtest/gtest.h>

using namespace worksheet_fixtures;

namespace {

// Takes the shot under the full name given and reports the problems joined into one failure text.
// The expectation does not stop the caller, so further windows are still drawn.
void ExpectDrawn(QWidget& Window, const QString& Name, const QStringList& Controls) {
    const ScreenshotCheck check = TakeScreenshot(Window, Name, Controls);
    EXPECT_TRUE(check.ok()) << Name.toStdString() << ": "
                            << check.problems.join("; ").toStdString();
}

} // namespace

// The dialog of the shared house on each of its nine tabs, with the anomalies window beside it.
TEST(Sap2012WorksheetDialogScreenshot, EveryTab) {
    auto house = ClosableHouse();
    // Set before the move below, while the house can still be reached through this pointer. Each
    // line holds a number, a bar and the text.
    house->AnomalyLines = {QStringLiteral("1|Assessor's accreditation number is missing"),
                           QStringLiteral("2|Living area is larger than the ground floor area"),
                           QStringLiteral("3|Pressure test result is missing")};
    const OpenDialog dialog(std::move(house));
    // Indexed by tab number in step with the names below: entry 4, for example, holds the hot
    // water controls and goes with WaterHeating. A new tab needs an entry at its own place in both
    // arrays, or the loop would read past their end.
    const QStringList controls[] = {
        {"GroundFloorArea1EC",
         "GroundFloorHeight1EC",
         "GroundFloorVolume1ST",
         "FourthFloorAreaEC",
         "TotalFloorAreaST",
         "TotalVolumeST",
         "LivingAreaEC",
         "LivingAreaFractionEC",
         "LightingCountEC",
         "LowEnergyLightingFractionEC",
         "BuildingFacesCB",
         "ApplicationDateDTP",
         "GroundFloorIsPartyCB",
         "FourthAndOtherPartyStoryEC",
         "LastBT",
         "NextBT",
         "Button1",
         "OKBtn",
         "CancelBtn",
         "HelpBT"},
        {"ChimneysSE", "IntermittentFansSE", "ShelteredSidesEC", "PressTestSourceOfQ50RB", "L50EC",
         "VentilationTypeRG"},
        {"ElementsSG", "EnterThermalBridgingYvalueCB", "zImportedSAPForEPCIssueOnlyManualYValueCB",
         "TMP_EC", "TMP_TypeSG", "HTBEC", "CalculateHtbBT", "ThermalBridgingYvalueEC",
         "UserDefinedYCalcRefEC", "NewElementBT", "DuplicateElementBT",
         "SendOpaqueElementsToExcelBT"},
        {"GlassElementsSG", "NewGlassElementBT", "DeleteGlassElementBT", "ChangeMultipleUvaluesBT",
         "SendGlasElementsToExcelBT"},
        {"HotWaterSourceCB", "xInsulatedPrimaryCB", "TankVolumeEC", "BoilerFeedRB"},
        {"PrimSpaceHeatingGroupCB", "HeatEmmiterRG", "CentralHeatingPump2013OrLaterCB",
         "UseManuSEDBUKRB"},
        {"SecondSpaceHeatingGroupCB"},
        {"BuildingFormCB", "WindowOpeningCB"},
        {"AltTechFuelTypeSavedCB", "OtherAppendixQTechListLB"},
    };
    const char* names[] = {"Dimensions",       "Ventilation",        "WallsRoofsFloors",
                           "Openings",         "WaterHeating",       "PrimaryHeating",
                           "SecondaryHeating", "OverheatingCooling", "PVAltTech"};
    dialog->show();
    // Runs to the dialog's own tab count, so both arrays must have at least that many entries;
    // they have nine.
    for (int tab = 0; tab < TSAP_V99_EditWorksheetValuesDlg::TabCount; ++tab) {
        dialog->TabbedNotebook->setCurrentIndex(tab);
        ExpectDrawn(
            *dialog,
            QStringLiteral("TSAP_V99_EditWorksheetValuesDlg-%1").arg(QLatin1String(names[tab])),
            controls[tab]);
    }
    // Ends the test if the anomalies window is not open, so that no shot is taken of a hidden
    // window.
    ASSERT_TRUE(dialog->AnomaliesWindow()->isVisible());
    ExpectDrawn(*dialog->AnomaliesWindow(), QStringLiteral("TAnomaliesListForm"), {"AnomsLB"});
    dialog->hide();
}

TEST(Sap2012WorksheetDialogScreenshot, HelpChoice) {
    // This form needs no dwelling and is handed to the shot without being shown first by the test.
    TWhichHelpFrm form;
    ExpectDrawn(form, QStringLiteral("TWhichHelpFrm"),
                {"AssessorsGuideBT", "ProgramHelpBT", "CancelBT"});
}

// The water heating tab of a combination boiler, the PV tab with an Appendix Q row, and the item
// dialog editing that row with its monthly values.
TEST(Sap2012WorksheetDialogScreenshot, CombinationBoilerAndAppendixQItem) {
    auto house = ClosableHouse();
    house->HotWaterSource = HotWaterSources::id_HotWaterCombiBoiler;
    house->CombiBoilerType = CombiBoilerTypes::id_CombiBoilerTypeStorageCombiPrim;
    // Nine fields separated by bars, followed by the twelve monthly values, here 1 to 12 so that a
    // shifted month can be seen in the grid.
    const QString row = QStringLiteral(
        "Heat exchanger|120.0000|1|10.0000|10|5.0000|1.0000|0|-1|1|2|3|4|5|6|7|8|9|10|11|12");
    // The same text is stored in the house and later given to the item dialog, so the tab and the
    // item dialog show one and the same row.
    house->SetAS(StringValue::AppendixQRows, row);
    const OpenDialog dialog(std::move(house));
    dialog->show();
    // Tab 4 is the water heating tab, as in the arrays of the first test; tab 8 below is the PV
    // tab.
    dialog->TabbedNotebook->setCurrentIndex(4);
    ExpectDrawn(*dialog, QStringLiteral("TSAP_V99_EditWorksheetValuesDlg-WaterHeatingCombi"),
                {"HotWaterSourceCB", "InstantCombiRB", "StorageCombiPrimRB", "TankVolumeEC"});
    dialog->TabbedNotebook->setCurrentIndex(8);
    ExpectDrawn(
        *dialog, QStringLiteral("TSAP_V99_EditWorksheetValuesDlg-PVAltTechAppendixQ"),
        {"OtherAppendixQTechListLB", "WasteWaterHeatRecovery1DBBT", "FlueGassHeatRecoveryDBBT"});
    // Declared after the dialog whose pointer it is given, so it is destroyed first and does not
    // outlive that window.
    TNewEditAppendixQItem item(dialog.dialog.get());
    // Fills the controls straight from the row's text, without going through the list on the tab.
    item.Fill(row);
    ExpectDrawn(item, QStringLiteral("TNewEditAppendixQItem"),
                {"AltTechDescriptionEC", "LocalEmissionsSavedEC", "MonthlyValuesSG", "OKBtn"});
    dialog->hide();
}
