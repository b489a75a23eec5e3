// The close checks of the SAP 9.70 worksheet dialog: what its controls hold, gathered in one
// routine for the checks of sap2005/dialog/Sap970CloseChecks.h.

#include "corewidgets/ControlHelpers.h"
#include "sap2005/dialog/Sap970CloseChecks.h"
#include "sap2005/sap970/TDwelling.h"
#include "sapui/worksheet2005/RadioGroupBox.h"
#include "sapui/worksheet970/Sap970DialogParts.h"
#include "sapui/worksheet970/TEditWorksheetValuesDlg.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// Takes text, position and visibility together, so that a check can tell a hidden list from a
// shown one with nothing chosen, where the index is -1. The braces fill the fields by position, so
// their order must follow the struct.
Sap970ListFact ListFact(const QComboBox* List) {
    return {List->currentText(), List->currentIndex(), ShownOnPage(List)};
}

} // namespace

// Copies the dialog's state without changing it. The country and boiler come from the dwelling and
// the rest from the controls, so the checks see entries as they stand on screen. The result is a
// snapshot: later edits need a new call.
Sap970CloseCheckFacts FillSap970CloseCheckFacts(const TEditWorksheetValuesDlg& d) {
    const TDwelling& dwelling = d.Dwelling();
    Sap970CloseCheckFacts f;
    f.Country = dwelling.Country;
    // A dwelling may have no boiler; -1 then stands for its index.
    f.BoilerIndex = dwelling.Boiler ? dwelling.Boiler->Index : -1;

    // Edits are passed on as raw text, so an empty entry stays distinct from a typed 0 and any
    // parsing is left to the checks.
    f.LivingArea = d.LivingAreaEC->text();
    f.DwellingVolume = d.TotalVolumeST->text();

    f.HotWaterSource = ListFact(d.HotWaterSourceCB);
    f.SolarPanelArea = d.SolarPanelAreaEC->text();
    f.CloseCoupledVisible = ShownOnPage(d.CloseCoupledGB);
    // The order inside the braces decides the item number, here and in the similar calls below, so
    // moving a button changes what the checks read.
    f.CloseCoupledItem =
        CheckedIndex({d.ThermalStoreCloseCoupledRB, d.NOTThermalStoreCloseCoupledRB});
    f.CombiTypeVisible = ShownOnPage(d.CombiBoilerTypeGB);
    f.CombiTypeItem =
        CheckedIndex({d.InstantCombiRB, d.StorageCombiPrimRB, d.StorageCombiSecondRB});
    f.TankHeaterVisible = ShownOnPage(d.TankHeaterGB);
    f.TankHeaterItem =
        CheckedIndex({d.SingleImmersionHeaterRB, d.DualImmersionHeaterRB, d.BoilerFeedRB});
    // The values under a group are read even when it is hidden, so this flag must go with them to
    // show whether they count.
    f.TankInsulationVisible = ShownOnPage(d.TankInsulationGB);
    f.InsulationThickness = d.TankInsulationThicknessEC->text();
    f.InsulationTypeItem = CheckedIndex({d.FoamRB, d.JacketRB});
    f.TankVolumeVisible = ShownOnPage(d.HotWaterTankVolGB);
    f.TankVolume = d.TankVolumeEC->text();
    f.ThermalStoreTypeVisible = ShownOnPage(d.ThermalStoreTypeGB);
    f.ThermalStoreTypeItem =
        CheckedIndex({d.HotWaterOnlyThermalStoreRB, d.IntegratedThermalStoreRB});

    // The England and Southern Ireland controls are both gathered whatever the country is; the two
    // visibility flags tell them apart.
    f.EnglandPrimaryVisible = ShownOnPage(d.EnglandPrimHeatingGB);
    f.PrimaryGroup = ListFact(d.PrimSpaceHeatingGroupCB);
    f.PrimarySubGroup = ListFact(d.PrimSpaceHeatingSubGroupCB);
    f.PrimarySystem = ListFact(d.PrimSpaceHeatingSystemCB);
    f.PrimaryFuel = ListFact(d.PrimSpaceHeatingFuelCB);
    f.ChpFuel = ListFact(d.CHPFuelCB);
    f.PrimaryControls = ListFact(d.PrimSpaceHeatingComtrolsCB);
    f.SouthernIrelandPrimaryVisible = ShownOnPage(d.SIPrimHeatingGB);
    // Only the position is kept for these two lists, so the flag of their group has to speak for
    // both.
    f.SouthernIrelandSystemItem = d.SIHeatingSystemCB->currentIndex();
    f.SouthernIrelandControlsItem = d.SIHeatingControlsCB->currentIndex();
    f.CommunityHeatingVisible = ShownOnPage(d.CommunityHeatingGB);
    f.DistributionSystemItem = d.ComunityHeatDistSystemCB->currentIndex();
    f.BoilerEfficiencyVisible = ShownOnPage(d.BoilerEfficGB);
    f.EfficiencySourceItem =
        CheckedIndex({d.UseDefaultSEDBUKRB, d.UseManuSEDBUKRB, d.SelectBoilerRB});
    // This is the visibility of one button, kept apart from that of its group, which is recorded
    // above.
    f.UseDefaultVisible = ShownOnPage(d.UseDefaultSEDBUKRB);
    f.DeclaredSedbuk = d.DeclaredSEDBUKEC->text();
    f.KeepHotItem = CheckedIndex({d.KeepHotNoneRB, d.KeepHotTimedRB, d.KeepHotUnTimedRB});

    // No group flag is needed here, since each of the four facts carries the visibility of its own
    // list.
    f.SecondaryGroup = ListFact(d.SecondSpaceHeatingGroupCB);
    f.SecondarySubGroup = ListFact(d.secondSpaceHeatingSubGroupCB);
    f.SecondarySystem = ListFact(d.SecondSpaceHeatingSystemCB);
    f.SecondaryFuel = ListFact(d.SecondSpaceHeatingFuelCB);

    f.PressureTestItem = CheckedIndex({d.PressTestYesRB, d.PressTestNoRB});
    f.PressureTestResult = d.L50EC->text();
    // These radio groups report their own index, so no button list has to be kept in order here.
    f.VentilationTypeItem = d.VentilationTypeRG->itemIndex();
    f.ConstructionVisible = ShownOnPage(d.ConstructionGB);
    f.ConstructionTypeItem = d.ConstructionTypeRG->itemIndex();
    f.LobbyTypeItem = d.LobbyTypeRG->itemIndex();
    f.FloorTypeItem = d.FloorTypeRG->itemIndex();
    f.Storeys = d.NumberOfStoreysEC->text();
    return f;
}
