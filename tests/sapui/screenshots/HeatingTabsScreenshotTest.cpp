/*
 * Draws the heating-related tabs of the worksheet dialog, plus the heat source and Appendix Q item
 * dialogs, and checks that the named controls appear in each picture. The tab tests pass through
 * ShowHeatingTab: a fixture house is built, altered by the lambda given, handed over to a new
 * dialog, shown on one tab and drawn. The lambdas therefore hold just what differs from the
 * fixture house. The two item dialogs have no house behind them and are filled directly. A test
 * that draws several states gives each its own picture name.
 */
#include "corewidgets/dialogs/CodedLists.h"
#include "sapui/worksheet2012/TCommunityHeatingHeatSourceDLG.h"
#include "sapui/worksheet2012/TNewEditAppendixQItem.h"
#include "tests/sapui/worksheet2012/WorksheetDialogFixtures.h"
#include "tests/support/Screenshot.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <gtest/gtest.h>

using namespace worksheet_fixtures;

// The dialogs are shown with the shipped heating tables, which the fixtures read from beside
// CALVIX_TEST_FIXTURES (LoadShippedHeatingTables).
static_assert(sizeof(CALVIX_TEST_FIXTURES) > 1);

namespace {

// The house with its main heating changed by Change, shown on the tab.
void ShowHeatingTab(const QString& Name, int Tab,
                    const std::function<void(TSAP_V99_Dwelling&)>& Change,
                    const QStringList& Controls) {
    // Change has to run here, because the house is moved into the dialog below and this pointer is
    // empty afterwards. It also means the dialog first sees the house in its altered state, so no
    // refresh is needed.
    auto house = ClosableHouse();
    Change(*house);
    // This is global state that outlives the call. Setting it on each call, before the dialog is
    // built, keeps a value left by another test from deciding which main heating is shown.
    gSapModel.ShownMainHeatingNumber = 1;
    const OpenDialog dialog(std::move(house));
    dialog->show();
    dialog->TabbedNotebook->setCurrentIndex(Tab);
    ExpectScreenshotDrawn(*dialog, Name, Controls);
    dialog->hide();
}

} // namespace

// Three variants of the same tab. The control lists differ with the heating: the boiler picture
// asks for SEDBUKGB and BoilerInterlockCB, the heat pump one for MCSApprovedInstallerCB, and the
// community one for CommunityHeatingGB with its source list.
TEST(HeatingTabsScreenshot, PrimaryHeatingOfAGasBoilerAHeatPumpAndCommunityHeating) {
    using Dlg = TSAP_V99_EditWorksheetValuesDlg;
    // The empty lambda leaves the fixture house as it is, so this picture is the base from which
    // the next two depart.
    ShowHeatingTab(QStringLiteral("PrimaryHeating-GasBoiler"), Dlg::PrimaryHeatingTab,
                   [](TSAP_V99_Dwelling&) {},
                   {"PrimSpaceHeatingGroupCB", "PrimSpaceHeatingSystemCB", "PrimSpaceHeatingFuelCB",
                    "PrimSpaceHeatingComtrolsCB", "HeatEmmiterRG", "BoilerEfficGB", "SEDBUKGB",
                    "FlueTypeGB", "BoilerInterlockCB", "EmitterTemperatureCB",
                    "TTZCHeatingControlDBBT", "ElectTarrifCB"});
    ShowHeatingTab(
        QStringLiteral("PrimaryHeating-HeatPump"), Dlg::PrimaryHeatingTab,
        [](TSAP_V99_Dwelling& D) {
            // Group, type, fuel and controls are changed together, since they are stored as
            // separate names and a mix of boiler and heat pump names would not describe one
            // system.
            D.PrimeSubGroupName = QStringLiteral("Heat pumps");
            D.PrimeTypeName = QStringLiteral("Electric Air source heat pump in other cases");
            D.PrimeFuelName = QStringLiteral("Standard tariff");
            D.PrimeControlsName = QStringLiteral("2204 Programmer and room thermostat");
            D.SourceOfBoilerEff = SourceOfBoilerEffs::id_SourceOfBoilerEffsDefault;
        },
        {"PrimSpaceHeatingSystemCB", "BoilerEfficGB", "FlueTypeGB", "MCSApprovedInstallerCB"});
    ShowHeatingTab(
        QStringLiteral("PrimaryHeating-Community"), Dlg::PrimaryHeatingTab,
        [](TSAP_V99_Dwelling& D) {
            D.PrimeHeatingGroup = HeatingSystemGroups::id_zCommunityHeatingscheme;
            D.PrimeSubGroupName = QStringLiteral("All");
            D.PrimeTypeName = QStringLiteral("All");
            D.PrimeControlsName = QStringLiteral("Flat rate charging, no thermostatic "
                                                 "control of room temperature");
            D.ComunityHeatDistSystem = 5;
            D.SetAR(RealValue::CommunityDistributionLossFactor, 1.25);
            // Two heat sources in one string, parted by the character U+00AC, which is given by
            // its code point so that the literals stay plain ASCII. Fields within a source end in
            // a bar. The second source holds the values that the HeatSourceDialog test types in:
            // ratio 2.0000, efficiency 75.0000, heat fraction 0.4000, source 4, fuel 29. The heat
            // fractions 0.6 and 0.4 add up to 1.
            D.SetAS(StringValue::HeatNetworkSources,
                    QStringLiteral("0.0000|85.0000|0.6000|0|29|0.0000|0.0000|") + QChar(0x00AC) +
                        QStringLiteral("2.0000|75.0000|0.4000|4|29|0.0000|0.0000|"));
        },
        {"CommunityHeatingGB", "ComunityHeatDistSystemCB", "CommunityHeatingHeatSourcesLB",
         "NewHeatSourceBT", "SelectCommHeatingNetworkFromDBBT"});
}

TEST(HeatingTabsScreenshot, SecondaryHeating) {
    ShowHeatingTab(
        QStringLiteral("SecondaryHeating"), TSAP_V99_EditWorksheetValuesDlg::SecondaryHeatingTab,
        [](TSAP_V99_Dwelling& D) {
            // The make, model and declared efficiency go with this flag, so they are set as one
            // group and the picture shows a declared heater with its details filled in.
            D.SecondHeatingUseManuSEDBUK = true;
            D.SecondHeatingBoilerMake = QStringLiteral("Hearthstone");
            D.SecondHeatingBoilerModel = QStringLiteral("HS 5");
            D.SecondHeatingDeclaredSEDBUK = 72.5;
            D.SecondHeaterTestMethod = 1;
        },
        {"SecondSpaceHeatingGroupCB", "secondSpaceHeatingSubGroupCB", "SecondSpaceHeatingSystemCB",
         "SecondSpaceHeatingFuelCB", "SecondHeatingUseManuSEDBUKCB", "GroupBox7"});
}

TEST(HeatingTabsScreenshot, HeatSourceDialog) {
    TCommunityHeatingHeatSourceDLG dialog;
    dialog.HeatSourceCB->selectCode(QStringLiteral("4"));
    // The change handler is called by hand, straight after the source is chosen and before the
    // other fields are filled. Anything it sets in those fields is then replaced by the values
    // below, not the other way round.
    dialog.HeatSourceCBChange();
    dialog.FuelCB->selectCode(QStringLiteral("29"));
    dialog.EfficiencyEC->setText(QStringLiteral("75.0000"));
    dialog.zHeatFractionEC->setText(QStringLiteral("0.4000"));
    dialog.CHPHeatToPowerRatioEC->setText(QStringLiteral("2.0000"));
    ExpectScreenshotDrawn(dialog, QStringLiteral("TCommunityHeatingHeatSourceDLG"),
                          {"HeatSourceCB", "FuelCB", "EfficiencyEC", "zHeatFractionEC",
                           "CHPHeatToPowerRatioEC", "SpecialFuelNameEC", "OKBtn", "CancelBtn"});
    dialog.hide();
}

TEST(HeatingTabsScreenshot, WaterHeatingOfACylinderACombinationBoilerAndSolarWaterHeating) {
    using Dlg = TSAP_V99_EditWorksheetValuesDlg;
    ShowHeatingTab(QStringLiteral("WaterHeating-Cylinder"), Dlg::WaterHeatingTab,
                   [](TSAP_V99_Dwelling&) {},
                   {"HotWaterSourceCB", "HotWaterTankVolGB", "TankInsulationGB", "TankHeaterGB",
                    "CylinderStatCB", "xInsulatedPrimaryCB", "SolarDetailsRG"});
    ShowHeatingTab(
        QStringLiteral("WaterHeating-Combi"), Dlg::WaterHeatingTab,
        [](TSAP_V99_Dwelling& D) {
            // Both values are needed: the first makes the hot water source a combination boiler,
            // the second picks which kind, here one with a store. That is why the tank groups are
            // expected beside CombiBoilerTypeGB.
            D.HotWaterSource = HotWaterSources::id_HotWaterCombiBoiler;
            D.CombiBoilerType = CombiBoilerTypes::id_CombiBoilerTypeStorageCombiPrim;
        },
        {"HotWaterSourceCB", "CombiBoilerTypeGB", "HotWaterTankVolGB", "TankInsulationGB"});
    ShowHeatingTab(
        QStringLiteral("WaterHeating-Solar"), Dlg::WaterHeatingTab,
        [](TSAP_V99_Dwelling& D) {
            // A complete set of panel data, from area to pitch, so that the solar controls are
            // drawn with values and not with the fixture's state, which the cylinder picture
            // already shows.
            D.SolarPannelArea = 3.5;
            D.SolarTankVolume = 75;
            D.SolarCollectorType = SolarCollectorTypes::id_UnglazedCollectorType;
            D.SolarZeroLossEff = 0.9;
            D.SolarCollectorHeatLossCoef = 20;
            D.SolarTankDirection = SolarTankDirections::id_SouthSolarTankDirection;
            D.SolarPannelPitch = SolarPannelPitchs::id_30SolarPannelPitch;
        },
        {"SolarDetailsRG", "SolarPanelAreaEC", "SolarCollectorTypeRG", "SolarPannelDirectionRG"});
}

TEST(HeatingTabsScreenshot, OverheatingAndCooling) {
    ShowHeatingTab(QStringLiteral("Overheating"), TSAP_V99_EditWorksheetValuesDlg::OverheatingTab,
                   [](TSAP_V99_Dwelling& D) {
                       D.OverheatingBuildingForm = 3;
                       D.OverheatingWindowOpening = 3;
                       D.OverheatingEnterAirChangeValue = 2.5;
                       D.DwellingHasFixedAirConditioning = true;
                       // A fraction and not a percentage: 0.35 stands for 35% of the floor area
                       // cooled. It is set along with the air conditioning flag, as the picture
                       // includes the cooling group.
                       D.SetAR(RealValue::CooledFraction, 0.35);
                       D.SetAI(IntValue::CoolingSystemType, 1);
                   },
                   {"BuildingFormCB", "WindowOpeningCB", "EnterAirChangeValueEC", "CoolingGB",
                    "Cooling_System_ClassCB", "EnergyEfficiencyRatioEC"});
}

TEST(HeatingTabsScreenshot, RenewablesWithOneAppendixQRowAndTheItemDialog) {
    // Twenty-one fields parted by bars: nine for the item itself, then twelve that run from 1 to
    // 12. As these twelve all differ, a value in the wrong cell of the monthly grid can be seen in
    // the picture.
    const QString row = QStringLiteral(
        "Heat exchanger|120.0000|1|10.0000|10|5.0000|1.0000|0|-1|1|2|3|4|5|6|7|8|9|10|11|12");
    // The lambda can capture the row by reference because ShowHeatingTab runs it before returning.
    ShowHeatingTab(QStringLiteral("Renewables"), TSAP_V99_EditWorksheetValuesDlg::RenewablesTab,
                   [&row](TSAP_V99_Dwelling& D) { D.SetAS(StringValue::AppendixQRows, row); },
                   {"PhotovoltaicsGB", "WindTurbineGB", "HydroElectricGenerationEC",
                    "OtherAppendixQTechListLB", "NewAppQTechBT"});
    TNewEditAppendixQItem item;
    // The same row goes into the item dialog, so both pictures describe one item. It is filled
    // before it is shown.
    item.Fill(row);
    item.show();
    ExpectScreenshotDrawn(
        item, QStringLiteral("AppendixQItem"),
        {"AltTechDescriptionEC", "AltTechFuelTypeSavedCB", "MonthlyValuesSG", "OKBtn"});
    item.hide();
}
