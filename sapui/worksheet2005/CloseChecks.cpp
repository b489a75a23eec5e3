// The close checks of the SAP 2005 worksheet dialog: what its controls hold, gathered in one
// routine for the checks of sap2005/dialog/Sap2005CloseChecks.h, and the walk of their messages
// when OK, Apply or Cancel is pressed.

#include "corewidgets/ControlHelpers.h"
#include "corewidgets/dialogs/CloseCheckWalker.h"
#include "corewidgets/dialogs/CodedLists.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sap2005/dialog/Sap2005CloseChecks.h"
#include "sapui/worksheet2005/RadioGroupBox.h"
#include "sapui/worksheet2005/TSAP_V98_EditWorksheetValuesDlg.h"
#include "sapui/worksheet2012/TabBuilders.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>

using Dlg = TSAP_V98_EditWorksheetValuesDlg;

namespace {

// Keeps text, position and visibility together, so a check can tell an unselected list, position
// -1, from one that is not shown. The list must exist, as it is used without a null test.
Sap2005ListFact ListFact(const QComboBox* List) {
    return {List->currentText(), List->currentIndex(), ShownOnPage(List)};
}

// The index of the checked button, -1 for none.
int CheckedOf(std::initializer_list<const QRadioButton*> Buttons) {
    return CheckedButtonNumber(Buttons) - 1;
}

} // namespace

// Takes a snapshot of the controls without changing the dialog. Edits are copied as raw text, so
// the checks can still tell an empty field from a zero. Where a visibility flag goes with a value,
// the value is read even when the control is hidden, and it is up to the checks to combine the
// two.
Sap2005CloseCheckFacts FillSap2005CloseCheckFacts(const TSAP_V98_EditWorksheetValuesDlg& Dialog,
                                                  bool Cancelling) {
    const Dlg& d = Dialog;
    const TSAP_V98_Dwelling& dwelling = d.Dwelling();
    Sap2005CloseCheckFacts f;
    // The one fact that comes from the caller and not from the controls or the dwelling: it tells
    // the checks that the dialog is being left by Cancel.
    f.Cancelling = Cancelling;
    f.Country = dwelling.Country;
    f.Sap981 = dwelling.SAP_981;
    // A dwelling without a database boiler gives -1, which avoids following a null pointer.
    f.BoilerIndex = dwelling.Boiler ? dwelling.Boiler->Index : -1;

    f.LowEnergyLightingFraction = d.LowEnergyLightingFractionEC->text();
    f.LivingArea = d.LivingAreaEC->text();
    // This is a label, not an edit: it holds the total written by RoomSizesChange, and dots before
    // that rule has first run.
    f.DwellingVolume = d.TotalVolumeST->text();
    f.BuildingFacesItem = d.BuildingFacesCB->currentIndex();

    f.DetailingItem = d.DetailingRG->itemIndex();
    f.EnterHtb = d.EnterHTBCB->isChecked();
    f.HtbVisible = ShownOnPage(d.HTBEC);
    f.Htb = d.HTBEC->text();
    f.EnterYvalue = d.EnterThermalBridgingYvalueCB->isChecked();
    f.Yvalue = d.ThermalBridgingYvalueEC->text();
    f.YCalcReference = d.UserDefinedYCalcRefEC->text();

    // Position 2 here is the combination boiler. getBoilerEff adds 1 to the same position to get
    // its enumeration value, so the two numbers must not be mixed.
    f.HotWaterSource = ListFact(d.HotWaterSourceCB);
    f.ThermalStoreCouplingVisible = ShownOnPage(d.ThermalStoreCoupledGB);
    f.ThermalStoreCouplingItem = d.ThermalStoreCoupledGB->itemIndex();
    f.KeepHotItem = d.KeepHotGB->itemIndex();
    f.CombiTypeVisible = ShownOnPage(d.CombiBoilerTypeGB);
    f.CombiTypeItem = d.CombiBoilerTypeGB->itemIndex();
    // Visibility comes from the surrounding group box and the choice from the radio group, which
    // are two separate controls. The insulation, volume and solar facts are split in the same way.
    f.TankHeaterVisible = ShownOnPage(d.TankHeaterGB);
    f.TankHeaterItem = d.TankHeaterRG->itemIndex();
    f.HotWaterOnlyBoiler = ListFact(d.HotWaterOnlyBoilerCB);
    f.HotWaterOnlyBoilerFuel = ListFact(d.HotWaterOnlyBoilerFuelCB);
    f.DHWOnlyCommunityVisible = ShownOnPage(d.DHWOnlyComunityHeatGB);
    f.DHWOnlyCommunityFuel = ListFact(d.DHWOnlyComunityHeatingFuelCB);
    f.DHWOnlyCommunityDistribution = ListFact(d.DHWOnlyComunityHeatDistSystemCB);
    f.TankInsulationVisible = ShownOnPage(d.TankInsulationGB);
    f.TankInsulationThickness = d.TankInsulationThicknessEC->text();
    f.TankInsulationTypeItem = d.TankInsulationTypeRG->itemIndex();
    f.TankVolumeVisible = ShownOnPage(d.TankVolumeGB);
    f.TankVolume = d.TankVolumeEC->text();
    f.ThermalStoreTypeVisible = ShownOnPage(d.ThermalStoreTypeGB);
    f.ThermalStoreTypeItem = d.ThermalStoreTypeGB->itemIndex();
    f.SolarVisible = ShownOnPage(d.SolarPanelGB);
    f.SolarArea = d.SolarPanelAreaEC->text();
    f.SolarDirectionItem = d.SolarPannelDirectionRG->itemIndex();
    f.SolarPitchItem = d.SolarPannelPitchRG->itemIndex();
    f.SolarCollectorTypeItem = d.SolarCollectorTypeRG->itemIndex();
    f.SolarOvershadingItem = d.SolarPannelsOvershadingRG->itemIndex();
    f.SolarStorage = d.DedecatedSolarTankVolumeEC->text();
    f.SolarZeroLossEfficiency = d.SolarZeroLossEffEC->text();
    f.SolarHeatLossCoefficient = d.SolarCollectorHeatLossCoefEC->text();

    f.SmokeControlItem = d.SmokeControlAreaGB->itemIndex();
    f.PrimaryGroup = ListFact(d.PrimSpaceHeatingGroupCB);
    f.PrimarySubGroup = ListFact(d.PrimSpaceHeatingSubGroupCB);
    f.PrimarySystem = ListFact(d.PrimSpaceHeatingSystemCB);
    f.PrimaryFuel = ListFact(d.PrimSpaceHeatingFuelCB);
    f.PrimaryFuel2 = ListFact(d.PrimSpaceHeating2FuelCB);
    f.CHPFuel = ListFact(d.CHPFuelCB);
    f.PrimaryControls = ListFact(d.PrimSpaceHeatingComtrolsCB);
    f.BoilerEfficiencyVisible = ShownOnPage(d.BoilerEfficGB);
    // The order in the braces fixes the numbers: 0 for the database, 1 for the declared value, 2
    // for the default and -1 for none. Reordering the buttons would change the meaning of the fact
    // without any error.
    f.BoilerEfficiencySourceItem =
        CheckedOf({d.SelectBoilerRB, d.UseManuSEDBUKRB, d.UseDefaultSEDBUKRB});
    f.UseDefaultVisible = ShownOnPage(d.UseDefaultSEDBUKRB);
    f.DeclaredSEDBUK = d.DeclaredSEDBUKEC->text();
    f.HeatEmittersVisible = ShownOnPage(d.HeatEmmiterRG);
    // This is the position of the choice, whereas getBoilerEff reads value() from the same control
    // to get an enumeration value.
    f.HeatEmitterItem = d.HeatEmmiterRG->itemIndex();
    f.FlueVisible = ShownOnPage(d.FlueTypeGB);
    f.FlueItem = d.FlueTypeGB->itemIndex();
    f.DraughtVisible = ShownOnPage(d.DraughtTypeGB);
    f.DraughtItem = d.DraughtTypeGB->itemIndex();
    f.CommunityHeatingVisible = ShownOnPage(d.CommunityHeatingGB);
    f.CommunityDistribution = ListFact(d.ComunityHeatDistSystemCB);
    f.CommunityBoiler1Efficiency = d.CommunityHeatingsBoilerEfficiencyEC->text();
    f.CommunityBoiler2Efficiency = d.CommunityHeatingsBoiler2EfficiencyEC->text();
    f.Boiler1HeatFraction = d.Boiler1HeatFractionEC->text();

    f.SecondaryGroup = ListFact(d.SecondSpaceHeatingGroupCB);
    f.SecondarySubGroup = ListFact(d.secondSpaceHeatingSubGroupCB);
    f.SecondarySystem = ListFact(d.SecondSpaceHeatingSystemCB);
    f.SecondaryFuel = ListFact(d.SecondSpaceHeatingFuelCB);
    f.SecondaryUseDeclared = d.SecondHeatingUseManuSEDBUKCB->isChecked();
    f.SecondaryTestMethodItem = d.SecondHeaterTestMethodCB->currentIndex();

    // Numbered by place again: pressure test 0, calculated 1, assumed 2, none -1.
    f.Q50SourceItem =
        CheckedOf({d.PressTestSourceOfQ50RB, d.CalculatedSourceOfQ50RB, d.AssumedSourceOfQ50RB});
    f.DesignQ50 = d.L50EC->text();
    f.VentilationTypeItem = d.VentilationTypeRG->itemIndex();
    f.ConstructionVisible = ShownOnPage(d.ConstructionGB);
    f.ConstructionTypeItem = d.ConstructionTypeRG->itemIndex();
    f.LobbyTypeItem = d.LobbyTypeRG->itemIndex();
    f.FloorTypeItem = d.FloorTypeRG->itemIndex();
    // RoomSizesChange writes this edit from the storey rows, so it normally follows the dimensions
    // page.
    f.NumberOfStoreys = d.NumberOfStoreysEC->text();

    f.BuildingRegionItem = d.BuildingRegionCB->currentIndex();
    f.EffectiveAirChangeRate = d.EnterAirChangeValueEC->text();
    // A table with no current row reports -1, so a missing choice stays distinct from the first
    // row, 0.
    f.ThermalMassRow = d.TMP_TypeSG->currentRow();
    f.ThermalMassParameter = d.TMP_EC->text();

    f.TerrainTypeItem = d.WindTurbineTerrainTypeCB->currentIndex();
    f.AltTechDescription = d.AltTechDescriptionEC->text();
    f.AltTechFuelSavedItem = d.AltTechFuelTypeSavedCB->currentIndex();
    f.AltTechFuelUsedItem = d.AltTechFuelTypeUsededCB->currentIndex();
    f.NumberOfTurbines = d.WindTurbines_NumberOfTurbinesEC->text();
    f.RotorDiameter = d.WindTurbines_m_TurbineRotorDiameterEC->text();
    f.HubAboveRidge = d.WindTurbines_m_TurbineAboveRidgeEC->text();
    return f;
}

// Decides whether the dialog may close with the given result. A CloseQuery function, when one is
// set, replaces the checks entirely and its answer is final.
bool Dlg::CloseChecksPass(int Result) {
    if (CloseQuery)
        return CloseQuery(Result);
    // The facts are gathered afresh for each attempt, so corrections made after an earlier message
    // are seen. Only a Rejected result counts as cancelling; the notebook is handed over along
    // with the messages for the walk.
    return WalkCloseChecks(
        *this, TabbedNotebook,
        CheckSap2005DialogClose(FillSap2005CloseCheckFacts(*this, Result == QDialog::Rejected)));
}
