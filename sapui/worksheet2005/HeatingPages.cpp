// The "Water heating", "Primary heating" and "Secondary heating" pages of the SAP 2005 worksheet
// dialog: their building, and their parts of the transfer steps. The pages' controls and rules
// are WaterHeatingPage.cpp, PrimaryHeatingPage.cpp and BoilerEfficiencyPanel.cpp.

#include "corewidgets/ControlHelpers.h"
#include "corewidgets/dialogs/CodedLists.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sapmodel/lookups/SapHeatingLookups.h"
#include "sapmodel/tables/SapFuelTables.h"
#include "sapmodel/texts/SapHeatingLists.h"
#include "sapui/worksheet2005/RadioGroupBox.h"
#include "sapui/worksheet2005/TSAP_V98_EditWorksheetValuesDlg.h"
#include "sapui/worksheet2012/WorksheetControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>

#include <array>

using Dlg = TSAP_V98_EditWorksheetValuesDlg;

namespace {

// Selects an entry without emitting signals, so a caller that needs the dependent lists or
// controls updated must run the matching change rule itself. A name that is not in the list gives
// -1 from findText, which clears the selection instead of keeping the earlier one.
void ChooseByName(QComboBox* List, const QString& Name) {
    const QSignalBlocker quiet(List);
    List->setCurrentIndex(List->findText(Name, Qt::MatchExactly));
}

// The cast cuts off the fraction and does not round, so 87.9 gives 87.
int WholeNumberIn(const QLineEdit* Edit) {
    return static_cast<int>(EditReal(Edit));
}

// The radio of three fixed values that Value has, -1 for none.
int ItemOfValue(int Value, const std::array<int, 3>& Values) {
    for (std::size_t i = 0; i < Values.size(); ++i)
        if (Values[i] == Value)
            return static_cast<int>(i);
    return -1;
}

// The order of the entries must match the order of the radios, since loading turns a value into an
// item and saving turns it back: 90 selects item 1, and item 1 stores 90. The size table below
// works in the same way.
constexpr std::array<int, 3> kCpsuTemperatures = {85, 90, 95};
constexpr std::array<int, 3> kCpsuSizes = {270, 300, 330};

} // namespace

void Dlg::BuildHeatingPages(QWidget* Water, QWidget* Primary, QWidget* Secondary) {
    BuildWaterHeatingPage(Water);
    BuildSecondaryHeatingPage(Secondary);
    BuildPrimaryHeatingPage(Primary);
}

// Puts starting choices into the heating controls. The primary system is set whatever was there
// before, while the secondary group and the hot water source are filled in where nothing is
// selected. The test on the primary group has to come first, because the next step selects a group
// and would make it false.
void Dlg::IrishStartingValues() {
    // 1.
    if (PrimSpaceHeatingGroupCB->currentIndex() < 0)
        SecondSpaceHeatingGroupCB->setCurrentIndex(0);
    // 2.
    PrimSpaceHeatingGroupCB->setCurrentIndex(1);
    // The change rules are called by hand from the group down to the fuel, since setting an index
    // that is already current emits no signal. Each rule runs before an entry is picked from the
    // next list, the same order as in step 5 of LoadHeatingPart.
    PrimSpaceHeatingGroupCBChange();
    PrimSpaceHeatingSubGroupCB->setCurrentIndex(0);
    PrimSpaceHeatingSubGroupCBChange();
    PrimSpaceHeatingSystemCB->setCurrentIndex(0);
    PrimSpaceHeatingSystemCBChange();
    PrimSpaceHeatingFuelCB->setCurrentIndex(0);
    PrimSpaceHeating2FuelCB->setCurrentIndex(0);
    // Both primary fuels are chosen before the fuel rule runs, so it sees the final pair.
    PrimSpaceHeatingFuelCBChange();
    PrimSpaceHeatingComtrolsCB->setCurrentIndex(3);
    HeatEmmiterRG->setItemIndex(0);
    UseDefaultSEDBUKRB->setChecked(true);
    // 3.
    if (SecondSpaceHeatingGroupCB->currentIndex() < 0)
        SecondSpaceHeatingGroupCB->setCurrentIndex(0);
    // 4.
    if (HotWaterSourceCB->currentIndex() < 0) {
        // The source is chosen before SetupControls, so the controls are arranged for it, and the
        // tank settings follow so that they are written last. A dwelling that already has a source
        // skips all of this and keeps its tank values.
        HotWaterSourceCB->setCurrentIndex(0);
        SetupControls();
        TankHeaterRG->setItemIndex(2);
        TankInsulationTypeRG->setItemIndex(0);
        TankVolumeRG->setItemIndex(0);
        TankInsulationThicknessEC->setText(QStringLiteral("35"));
    }
}

// ---- The heating pages' parts of the transfer steps ----

void Dlg::LoadWaterHeatingFirstPass(const TSAP_V98_Dwelling& D) {
    // This pass picks the tank volume band, but the volume edit itself is filled later, in step 7.
    LoadHeatingPart(4, D);
}
void Dlg::SaveWaterHeating(TSAP_V98_Dwelling& D) const {
    SaveHeatingPart(4, D);
}
void Dlg::LoadHeatingCascades(const TSAP_V98_Dwelling& D) {
    LoadHeatingPart(5, D);
}
void Dlg::SaveHeatingSystems(TSAP_V98_Dwelling& D) const {
    SaveHeatingPart(5, D);
}
void Dlg::LoadEmittersAndCommunityHeating(const TSAP_V98_Dwelling& D) {
    // The values go in first, so that the two updates below work on the loaded emitter and
    // community heating settings.
    LoadHeatingPart(7, D);
    UpdateBoilerEfficiencyControls();
    ShowHeatEmitters();
}
// Has to run after SaveWaterHeating on the same dwelling. Step 7 may replace the tank volume,
// insulation thickness and insulation type with fixed values, and step 4 would overwrite them with
// the contents of the edits if it came later.
void Dlg::SaveEmittersAndCommunityHeating(TSAP_V98_Dwelling& D) const {
    SaveHeatingPart(7, D);
}

// Fills the controls for one numbered step of the transfer. The numbers pair with those in
// SaveHeatingPart, so a field loaded under one step is stored under the same step there. A number
// without a case, such as 12, does nothing and reports nothing.
void Dlg::LoadHeatingPart(int Step, const TSAP_V98_Dwelling& D) {
    switch (Step) {
    case 4: {
        // The stored sources count from 1 and the list from 0. Source 3 selects entry 2, and
        // source 0 gives -1, which leaves the list without a selection.
        HotWaterSourceCB->setCurrentIndex(static_cast<int>(D.HotWaterSource) - 1);
        // A temperature that is not one of the three fixed ones selects no radio and is seen in
        // the edit below. For example 88 gives item -1 with 88 in the edit, and saving then falls
        // back to that edit.
        CPSUOpTempRG->setItemIndex(ItemOfValue(D.CPSUOpTemp, kCpsuTemperatures));
        CPSUOpOtherTempEC->setText(QString::number(D.CPSUOpTemp));
        CPSUCylSizeRG->setItemIndex(ItemOfValue(D.CPSUCylSize, kCpsuSizes));
        const double volume = D.TankVolumeRealUserEntered;
        // The bands include their upper limits: 110 selects the first item, 140 the second, 160
        // still the second and 161 the third.
        TankVolumeRG->setItemIndex(volume <= 110 ? 0 : volume <= 160 ? 1 : 2);
        SetEditReal(TankInsulationThicknessEC, D.HotWaterTankInsulationThickness, 2);
        InstWaterHeaterFuelGB->setValue(static_cast<int>(D.InstWaterHeaterFuel));
        TankHeaterRG->setValue(static_cast<int>(D.TankHeater));
        CombiBoilerTypeGB->setValue(static_cast<int>(D.CombiBoilerType));
        TankInsulationTypeRG->setValue(static_cast<int>(D.HotWaterTankInsulationType));
        ThermalStoreTypeGB->setValue(static_cast<int>(D.ThermalStoreType));
        ThermalStoreCoupledGB->setValue(static_cast<int>(D.ThermalStoreCoupling));
        HotWaterOnlyBoilerCB->setCurrentIndex(D.HotWaterOnlyBoiler_id);
        HotWaterOnlyBoilerFuelCB->setCurrentIndex(D.HotWaterOnlyBoilerFuel_id);
        InsulatedPrimaryCB->setChecked(D.InsulatedPrimary);
        PrimaryNoMoreThan1500mmlongCB->setChecked(D.PrimaryNoMoreThan1500mmlong);
        OffPeakElectricCB->setChecked(D.OffPeakElecImmers);
        CylinderStatCB->setChecked(D.zCylinderStat);
        CylinderInHeatedSpaceCB->setChecked(D.CylinderInHeatedSpace);
        // The group asks a yes or no question with yes as the first item, so true maps to 0 and
        // false to 1.
        CPSUInCupboardGB->setItemIndex(D.ThermalStoreOrCPSUInAiringCupboard ? 0 : 1);
        BoilerInterlockCB->setChecked(D.BoilerInterlock);
        break;
    }
    case 5: {
        const int group = static_cast<int>(D.PrimeHeatingGroup);
        // Group 0 is the undefined group and is shown as no selection, although the list has an
        // entry at index 0. Other groups use their number as the index.
        PrimSpaceHeatingGroupCB->setCurrentIndex(group == 0 ? -1 : group);
        // The secondary group is looked up by its name and not by its number. An undefined group
        // is shown under the first name in HeatingGroupNames.
        ChooseByName(
            SecondSpaceHeatingGroupCB,
            D.SecondHeatingGroup == HeatingSystemGroups::id_UndefinedHeatingSystemGroup
                ? HeatingGroupNames[0].toString()
                : HeatingGroupNames[static_cast<std::size_t>(D.SecondHeatingGroup)].toString());
        // ChooseByName is silent, so each change rule is called explicitly, and it runs before the
        // next name is looked up. Searching a list that still held the entries of an earlier group
        // would find nothing and leave that choice empty.
        PrimSpaceHeatingGroupCBChange();
        ChooseByName(PrimSpaceHeatingSubGroupCB, D.PrimeSubGroupName);
        PrimSpaceHeatingSubGroupCBChange();
        // The controls list is filled before its saved name is looked up two lines below.
        FillPrimaryHeatingControls();
        ChooseByName(PrimSpaceHeatingSystemCB, D.PrimeTypeName);
        ChooseByName(PrimSpaceHeatingComtrolsCB, D.PrimeControlsName);
        PrimSpaceHeatingSystemCBChange();
        ChooseByName(PrimSpaceHeatingFuelCB, D.PrimeFuelName);
        ChooseByName(PrimSpaceHeating2FuelCB, D.PrimSpaceHeating2FuelName);
        ChooseByName(CHPFuelCB, D.CHPFuelName);
        PrimSpaceHeatingFuelCBChange();
        // The secondary system goes through the same descent from group to fuel, after the primary
        // one is complete.
        SecondSpaceHeatingGroupCBChange();
        ChooseByName(secondSpaceHeatingSubGroupCB, D.SecondSubGroupName);
        secondSpaceHeatingSubGroupCBChange();
        ChooseByName(SecondSpaceHeatingSystemCB, D.SecondTypeName);
        ChooseByName(SecondSpaceHeatingComtrolsCB, D.SecondControlsName);
        SecondSpaceHeatingSystemCBChange();
        ChooseByName(SecondSpaceHeatingFuelCB, D.SecondFuelName);
        break;
    }
    case 6: {
        const int source = static_cast<int>(D.SourceOfBoilerEff);
        UseDefaultSEDBUKRB->setChecked(source == 1);
        UseManuSEDBUKRB->setChecked(source == 2);
        SelectBoilerRB->setChecked(source == 3);
        // Undefined sources must show no radio at all. Qt does not let the checked button of an
        // exclusive group be unchecked with setChecked(false), so the three calls above cannot
        // clear an earlier choice and the whole group is cleared here.
        if (source < 1 || source > 3)
            UncheckAllButtons(BoilerEffSourceGroup);
        // The summary is asked for when the boiler comes from the database, source 3. For other
        // sources the label is blanked, so that no boiler from an earlier load stays on show.
        SelectedBoilerST->setText(source == 3 ? D.getBoilerSummaryStr(true) : QString());
        MakeEC->setText(D.BoilerMake);
        ModelEC->setText(D.BoilerModel);
        SetEditReal(DeclaredSEDBUKEC, D.DeclaredSEDBUK, 2);
        DeclaredSEDBUKBoilerIsCondensingCB->setChecked(D.DeclaredSEDBUKBoilerIsCondensing);
        SecondHeatingMakeEC->setText(D.SecondHeatingBoilerMake);
        SecondHeatingModelEC->setText(D.SecondHeatingBoilerModel);
        SetEditReal(SecondHeatingDeclaredSEDBUKEC, D.SecondHeatingDeclaredSEDBUK, 2);
        SecondHeatingUseManuSEDBUKCB->setChecked(D.SecondHeatingUseManuSEDBUK);
        SecondHeaterTestMethodCB->setCurrentIndex(D.SecondHeaterTestMethod);
        PrimaryHeatingMakeEC->setText(D.PrimaryRoomHeatingBoilerMake);
        PrimaryHeatingModelEC->setText(D.PrimaryRoomHeatingBoilerModel);
        SetEditReal(PrimaryHeatingDeclaredSEDBUKEC, D.PrimaryRoomHeatingDeclaredSEDBUK, 2);
        PrimaryHeatingUseManuSEDBUKCB->setChecked(D.PrimaryRoomHeatingUseManuSEDBUK);
        PrimaryHeatingUseManuSEDBUKCBClick();
        // The group follows its check box, after the click rule above has run. isHidden tells
        // whether the box itself was hidden, whereas isVisible would also be false whenever the
        // page is not on screen.
        PrimaryHeatingUseManuSEDBUKGB->setVisible(!PrimaryHeatingUseManuSEDBUKCB->isHidden());
        PrimaryHeaterTestMethodCB->setCurrentIndex(D.PrimaryRoomHeaterTestMethod);
        break;
    }
    case 7: {
        HeatEmmiterRG->setValue(static_cast<int>(D.WetHeatingEmitter));
        ComunityHeatDistSystemCB->setCurrentIndex(D.ComunityHeatDistSystem);
        SetEditReal(FractionHeatFromCHPEC, D.FractionHeatFromCHP, 2);
        GeothermalCB->setChecked(D.Geothermal);
        SetEditReal(CommunityHeatingsBoilerEfficiencyEC, D.CommunityHeatingsBoilerEfficiency, 2);
        SetEditReal(ElecEffOfCHP_EC, D.ElecEffOfCHP, 4);
        SetEditReal(HeatEffOfCHP_EC, D.HeatEffOfCHP, 4);
        // The hot-water-only community scheme and the tank volume.
        QStringList chp;
        const auto& table = V98FuelsTable();
        // Collects the CHP fuels from rows 1 to 51, so the table needs at least 52 entries and row
        // 0 is passed over. A fuel placed after row 51 would not be offered until this limit is
        // raised.
        for (std::size_t row = 1; row <= 51; ++row)
            if (table[row].FuelGroup == FuelGroups::id_CHP)
                chp << table[row].FuelName;
        {
            // Clearing and refilling a combo box moves its current index, so signals are held back
            // until the list is complete. The saved fuel is selected afterwards by name.
            const QSignalBlocker quiet(DHWOnlyComunityHeatingFuelCB);
            DHWOnlyComunityHeatingFuelCB->clear();
            DHWOnlyComunityHeatingFuelCB->addItems(chp);
        }
        DHWOnlyComunityHeatDistSystemCB->setCurrentIndex(D.DHWOnlyComunityHeatDistSystem);
        ChooseByName(DHWOnlyComunityHeatingFuelCB, D.DHWOnlyComunityHeatFuelz);
        ComunityHeatHotWaterCylInHouseCB->setChecked(D.ComunityHeatHotWaterCylInHousez);
        DHWOnlyComunityHeatHotWaterCylInHouseCB->setChecked(
            D.DHWOnlyComunityHeatHotWaterCylInHousez);
        DHWOnlyComunityHeatIsCHPCB->setChecked(D.DHWOnlyComunityHeatIsCHPz);
        SetEditReal(DHWOnlyComunityHeatEfficiencyEC, D.DHWOnlyComunityHeatEfficiencyz, 3);
        SetEditReal(DHWOnlyComunityHeatCHPHeatToPowerRationEC,
                    D.DHWOnlyComunityHeatCHPHeatToPowerRationz, 3);
        SetEditReal(TankVolumeEC, D.TankVolumeRealUserEntered, 1);
        // Both edits show the one stored volume. Copying the text gives them the same digits, with
        // no second formatting.
        CPSUCylSizeOtherEC->setText(TankVolumeEC->text());
        break;
    }
    case 8: {
        PumpInHeatedSpaceCB->setChecked(D.PumpInHeatedSpace);
        OilPumpInHeatedSpaceCB->setChecked(D.OilPumpInHeatedSpace);
        SEDBUKFannedFlueCB->setChecked(D.SEDBUKFannedFlue);
        CombiWithLoadCompensatorCB->setChecked(D.CombiWithLoadCompensator);
        CombiWithWeatherCompensatorCB->setChecked(D.CombiWithWeatherCompensator);
        // The fuel rule already ran in step 5 and is run again here, now that this step's boxes
        // hold their loaded state.
        PrimSpaceHeatingFuelCBChange();
        // This box is ticked on every load; no field of the dwelling is read for it, and
        // SaveHeatingPart does not store it.
        UseBoilerEffAgainstFabricCB->setChecked(true);
        const int keepHot = static_cast<int>(D.SEDBUKKeepHot);
        // Values outside 1 to 3 fall back to 1, so the group ends up with a usable choice: 0 and 4
        // both give 1, while 2 stays 2. The fuel below has two choices, and anything but 2 becomes
        // 1.
        KeepHotGB->setValue(keepHot >= 1 && keepHot <= 3 ? keepHot : 1);
        const int keepHotFuel = static_cast<int>(D.SEDBUKKeepHotFuel);
        KeepHotFuelGB->setValue(keepHotFuel == 2 ? 2 : 1);
        break;
    }
    case 9:
        // A loss factor of zero or less means that none was declared, and it is shown as an empty
        // box instead of a figure. Saving writes 0 when the group is hidden, which comes back here
        // as empty.
        if (D.ManuDeclaredHotWaterTankLossFactorUserEntered > 0)
            SetEditReal(ManuDeclaredHotWaterTankLossFactorEC,
                        D.ManuDeclaredHotWaterTankLossFactorUserEntered, 2);
        else
            ManuDeclaredHotWaterTankLossFactorEC->clear();
        SolarPannelDirectionRG->setValue(static_cast<int>(D.SolarTankDirection));
        SolarPannelPitchRG->setValue(static_cast<int>(D.SolarPannelPitch));
        SolarCollectorTypeRG->setValue(static_cast<int>(D.SolarCollectorType));
        SolarPannelsOvershadingRG->setItemIndex(D.SolarPannelsOvershading);
        SeparateSolarCylinderCB->setChecked(D.SeparateSolarCylinder);
        // Source 2 ticks the box and any other number leaves it clear. Saving writes 2 or 1, so a
        // stored 0 turns into 1 after a load and a save.
        DeclaredValuesCB->setChecked(D.Solar_Panel_Collector_Data_Source == 2);
        SolarPoweredPumpCB->setChecked(D.SolarPoweredPump);
        SetEditReal(DedecatedSolarTankVolumeEC, D.SolarTankVolume, 2);
        SetEditReal(SolarPanelAreaEC, D.SolarPannelArea, 2);
        SetEditReal(SolarZeroLossEffEC, D.SolarZeroLossEff, 2);
        SetEditReal(SolarCollectorHeatLossCoefEC, D.SolarCollectorHeatLossCoef, 2);
        SetEditReal(SolarTotalTankVolumeEC, D.SolarTotalTankVolume, 2);
        SetEditReal(RangeCookerEmissionFactorEC, D.RangeCookerEmissionFactor, 4);
        SetEditReal(RangeCookerHeatTransferToWaterEC, D.RangeCookerHeatTransferToWater, 4);
        SummerImmersionHeaterCB->setChecked(D.SummerImmersionHeater);
        HeatPumpSupplementedByImmersionCB->setChecked(D.HeatPumpSupplementedByImmersion);
        MicroCHPHasSummerImmersionCB->setChecked(D.MicroCHPHasSummerImmersion);
        ThermalStoreOrCPSUHasSeperateTimerForHeatingStoreCB->setChecked(
            D.ThermalStoreOrCPSUHasSeperateTimerForHeatingStore);
        SeperateTimerForDHWCB->setChecked(D.SeperateTimerForDHW);
        isHETASPrimSolidFuelRoomHeaterCB->setChecked(D.isHETASPrimSolidFuelRoomHeater);
        isHETASSecondSolidFuelRoomHeaterCB->setChecked(D.isHETASSecondSolidFuelRoomHeater);
        DelayedStartThermostatCB->setChecked(D.DelayedStartThermostat);
        break;
    case 10:
        // These two groups use the item index itself as the stored number, so reordering their
        // radios would change the meaning of saved dwellings.
        FlueTypeGB->setItemIndex(static_cast<int>(D.zFlueTypeV98));
        DraughtTypeGB->setItemIndex(static_cast<int>(D.DraughtTypeV98));
        break;
    case 11:
        SecondGasRoomheaterBSTestStdCB->setCurrentIndex(D.SecondGasRoomheaterBSTestStd);
        break;
    case 13:
        DwellingHasFixedAirConditioningCB->setChecked(D.DwellingHasFixedAirConditioning);
        SeparatedConservatoryWithFixedHeaterCB->setChecked(D.SeparatedConservatoryWithFixedHeater);
        // The radios run opposite to the stored number: 2 selects item 0, 1 selects item 1, and
        // anything else selects item 2. Saving reverses this with 2 minus the item.
        SmokeControlAreaGB->setItemIndex(D.IntSmokelessArea == 2   ? 0
                                         : D.IntSmokelessArea == 1 ? 1
                                                                   : 2);
        SetEditReal(CommunityHeatingsBoiler2EfficiencyEC, D.CommunityHeatingsBoiler2Efficiency, 2);
        SetEditReal(Boiler1HeatFractionEC, D.Boiler1HeatFraction, 3);
        break;
    default:
        break;
    }
}

// Stores one numbered step from the controls into the dwelling. Many fields depend on whether
// their control is shown, so the page rules must have set the visibility before this runs.
// Although const, it also changes a few controls, which is possible because the members are
// pointers to them.
void Dlg::SaveHeatingPart(int Step, TSAP_V98_Dwelling& D) const {
    switch (Step) {
    case 4: {
        // No selection is index -1, which becomes 0, the value that loading shows as an empty
        // choice again.
        D.HotWaterSource = static_cast<HotWaterSources>(HotWaterSourceCB->currentIndex() + 1);
        const int temperature = CPSUOpTempRG->itemIndex();
        // A selected radio wins over the edit, so text left in the other-temperature box is
        // ignored while a fixed temperature is chosen. The size below follows the same rule.
        D.CPSUOpTemp = temperature >= 0 ? kCpsuTemperatures[static_cast<std::size_t>(temperature)]
                                        : WholeNumberIn(CPSUOpOtherTempEC);
        const int size = CPSUCylSizeRG->itemIndex();
        D.CPSUCylSize = size >= 0 ? kCpsuSizes[static_cast<std::size_t>(size)]
                                  : WholeNumberIn(CPSUCylSizeOtherEC);
        // When the first combi type is chosen and its group is shown, the volume is set to 0 in
        // the edit before it is read. The box and the dwelling therefore agree; writing only the
        // field would leave the old volume on show.
        if (ShownOnPage(CombiBoilerTypeGB) && CombiBoilerTypeGB->itemIndex() == 0)
            TankVolumeEC->setText(QStringLiteral("0"));
        D.TankVolumeRealUserEntered = EditReal(TankVolumeEC);
        D.HotWaterTankInsulationThickness = EditReal(TankInsulationThicknessEC);
        D.HotWaterTankInsulationType = static_cast<Jackets>(TankInsulationTypeRG->value());
        D.InstWaterHeaterFuel = static_cast<InstHotWaterFuels>(InstWaterHeaterFuelGB->value());
        D.TankHeater = static_cast<HotWaterHeatings>(TankHeaterRG->value());
        D.HotWaterOnlyBoiler_id = HotWaterOnlyBoilerCB->currentIndex();
        D.HotWaterOnlyBoilerFuel_id = HotWaterOnlyBoilerFuelCB->currentIndex();
        D.InsulatedPrimary = InsulatedPrimaryCB->isChecked();
        D.PrimaryNoMoreThan1500mmlong = PrimaryNoMoreThan1500mmlongCB->isChecked();
        // A hidden box counts as not ticked, whatever state it still holds, so an answer given for
        // an earlier system does not carry over.
        D.OffPeakElecImmers = ShownOnPage(OffPeakElectricCB) && OffPeakElectricCB->isChecked();
        D.zCylinderStat = CylinderStatCB->isChecked();
        // Here a hidden box counts as yes, the opposite of the other hidden boxes in this step.
        D.CylinderInHeatedSpace =
            !ShownOnPage(CylinderInHeatedSpaceCB) || CylinderInHeatedSpaceCB->isChecked();
        D.ThermalStoreOrCPSUInAiringCupboard = CPSUInCupboardGB->itemIndex() == 0;
        D.CombiBoilerType = static_cast<CombiBoilerTypes>(CombiBoilerTypeGB->value());
        D.ThermalStoreType = static_cast<ThermalStoreTypes>(ThermalStoreTypeGB->value());
        D.ThermalStoreCoupling = static_cast<ThermalStoreCouplings>(ThermalStoreCoupledGB->value());
        D.BoilerInterlock = ShownOnPage(BoilerInterlockCB) && BoilerInterlockCB->isChecked();
        break;
    }
    case 5:
        // Without a selection the index is -1, and the maximum turns it into 0, the undefined
        // group. Loading shows that as no selection again.
        D.PrimeHeatingGroup =
            static_cast<HeatingSystemGroups>(std::max(0, PrimSpaceHeatingGroupCB->currentIndex()));
        // Apart from the groups, these choices are stored as the visible text and found again by
        // that text when loading. Renaming an entry in one of the lists would leave dwellings
        // saved under the old name without a selection.
        D.PrimeSubGroupName = PrimSpaceHeatingSubGroupCB->currentText();
        D.PrimeTypeName = PrimSpaceHeatingSystemCB->currentText();
        D.PrimeControlsName = PrimSpaceHeatingComtrolsCB->currentText();
        D.PrimeFuelName = PrimSpaceHeatingFuelCB->currentText();
        D.PrimSpaceHeating2FuelName = PrimSpaceHeating2FuelCB->currentText();
        D.CHPFuelName = CHPFuelCB->currentText();
        // Goes from the name back to the group, the reverse of the lookup by name in the load
        // step, so the list position is not relied on.
        D.SecondHeatingGroup = HeatingGroupFromName(SecondSpaceHeatingGroupCB->currentText());
        D.SecondSubGroupName = secondSpaceHeatingSubGroupCB->currentText();
        D.SecondTypeName = SecondSpaceHeatingSystemCB->currentText();
        D.SecondControlsName = SecondSpaceHeatingComtrolsCB->currentText();
        D.SecondFuelName = SecondSpaceHeatingFuelCB->currentText();
        break;
    case 6:
        // A hidden efficiency box resets the source to undefined. If it is shown but no radio is
        // ticked, none of the branches applies and the dwelling keeps the source it had.
        if (!ShownOnPage(BoilerEfficGB))
            D.SourceOfBoilerEff = SourceOfBoilerEffs::id_UndefinedSourceOfBoilerEffs;
        else if (UseDefaultSEDBUKRB->isChecked())
            D.SourceOfBoilerEff = SourceOfBoilerEffs::id_SourceOfBoilerEffsDefault;
        else if (UseManuSEDBUKRB->isChecked())
            D.SourceOfBoilerEff = SourceOfBoilerEffs::id_SourceOfBoilerEffsSEDBUK;
        else if (SelectBoilerRB->isChecked())
            D.SourceOfBoilerEff = SourceOfBoilerEffs::id_FromDatabaseSourceOfBoilerEffs;
        // The make, model and declared figures are stored whichever source is chosen, so they are
        // still there if the user later switches back.
        D.BoilerMake = MakeEC->text();
        D.BoilerModel = ModelEC->text();
        D.DeclaredSEDBUK = EditReal(DeclaredSEDBUKEC);
        D.DeclaredSEDBUKBoilerIsCondensing = DeclaredSEDBUKBoilerIsCondensingCB->isChecked();
        D.SecondHeatingBoilerMake = SecondHeatingMakeEC->text();
        D.SecondHeatingBoilerModel = SecondHeatingModelEC->text();
        D.SecondHeatingDeclaredSEDBUK = EditReal(SecondHeatingDeclaredSEDBUKEC);
        D.SecondHeatingUseManuSEDBUK = SecondHeatingUseManuSEDBUKCB->isChecked();
        D.SecondHeaterTestMethod = SecondHeaterTestMethodCB->currentIndex();
        D.PrimaryRoomHeatingBoilerMake = PrimaryHeatingMakeEC->text();
        D.PrimaryRoomHeatingBoilerModel = PrimaryHeatingModelEC->text();
        D.PrimaryRoomHeatingDeclaredSEDBUK = EditReal(PrimaryHeatingDeclaredSEDBUKEC);
        D.PrimaryRoomHeatingUseManuSEDBUK = PrimaryHeatingUseManuSEDBUKCB->isChecked();
        D.PrimaryRoomHeaterTestMethod = PrimaryHeaterTestMethodCB->currentIndex();
        break;
    case 7:
        D.WetHeatingEmitter = static_cast<WetHeatingEmitters>(HeatEmmiterRG->value());
        D.ComunityHeatDistSystem = ComunityHeatDistSystemCB->currentIndex();
        D.FractionHeatFromCHP = EditReal(FractionHeatFromCHPEC);
        D.Geothermal = GeothermalCB->isChecked();
        D.CommunityHeatingsBoilerEfficiency = EditReal(CommunityHeatingsBoilerEfficiencyEC);
        D.ElecEffOfCHP = EditReal(ElecEffOfCHP_EC);
        D.HeatEffOfCHP = EditReal(HeatEffOfCHP_EC);
        D.DHWOnlyComunityHeatDistSystem = DHWOnlyComunityHeatDistSystemCB->currentIndex();
        D.DHWOnlyComunityHeatFuelz = DHWOnlyComunityHeatingFuelCB->currentText();
        D.ComunityHeatHotWaterCylInHousez = ComunityHeatHotWaterCylInHouseCB->isChecked();
        D.DHWOnlyComunityHeatHotWaterCylInHousez =
            DHWOnlyComunityHeatHotWaterCylInHouseCB->isChecked();
        // A cylinder in the dwelling fed by the hot-water-only scheme is taken as the standard
        // one, whatever was typed.
        if (D.DHWOnlyComunityHeatHotWaterCylInHousez && ShownOnPage(DHWOnlyComunityHeatGB)) {
            // A volume of 110 falls in the first band of step 4, so on the next load the first
            // volume radio is selected. The edits are not changed here and go on showing what was
            // typed until then.
            D.TankVolumeRealUserEntered = 110;
            D.HotWaterTankInsulationThickness = 50;
            D.HotWaterTankInsulationType = Jackets::id_Foam;
        }
        D.DHWOnlyComunityHeatIsCHPz = DHWOnlyComunityHeatIsCHPCB->isChecked();
        D.DHWOnlyComunityHeatEfficiencyz = EditReal(DHWOnlyComunityHeatEfficiencyEC);
        D.DHWOnlyComunityHeatCHPHeatToPowerRationz =
            EditReal(DHWOnlyComunityHeatCHPHeatToPowerRationEC);
        break;
    case 8:
        D.PumpInHeatedSpace = PumpInHeatedSpaceCB->isChecked();
        D.OilPumpInHeatedSpace = OilPumpInHeatedSpaceCB->isChecked();
        D.SEDBUKFannedFlue = SEDBUKFannedFlueCB->isChecked();
        // A compensator counts only while its box is shown. A tick left over from a boiler that
        // offered it is stored as false.
        D.CombiWithLoadCompensator =
            CombiWithLoadCompensatorCB->isChecked() && ShownOnPage(CombiWithLoadCompensatorCB);
        D.CombiWithWeatherCompensator = CombiWithWeatherCompensatorCB->isChecked() &&
                                        ShownOnPage(CombiWithWeatherCompensatorCB);
        // With no item selected there is no value to convert, so the dwelling keeps its earlier
        // setting. The keep-hot fuel is guarded in the same way.
        if (KeepHotGB->itemIndex() >= 0)
            D.SEDBUKKeepHot = static_cast<SEDBUKKeepHots>(KeepHotGB->value());
        if (KeepHotFuelGB->itemIndex() >= 0)
            D.SEDBUKKeepHotFuel = static_cast<SEDBUKKeepHotFuels>(KeepHotFuelGB->value());
        break;
    case 9:
        // Hiding the group drops a declared loss factor, even if its edit still holds a number.
        D.ManuDeclaredHotWaterTankLossFactorUserEntered =
            ShownOnPage(LossFactorGB) ? EditReal(ManuDeclaredHotWaterTankLossFactorEC) : 0;
        // The area edit is cleared before it is read further down, so a hidden solar panel cannot
        // store an area typed earlier. The other solar fields are stored as they stand.
        if (!ShownOnPage(SolarPanelGB))
            SolarPanelAreaEC->clear();
        D.SolarTankDirection = static_cast<SolarTankDirections>(SolarPannelDirectionRG->value());
        D.SolarPannelPitch = static_cast<SolarPannelPitchs>(SolarPannelPitchRG->value());
        D.SolarCollectorType = static_cast<SolarCollectorTypes>(SolarCollectorTypeRG->value());
        // The plain item index is stored, with -1 for no selection, and the load step passes it
        // back unchanged.
        D.SolarPannelsOvershading = SolarPannelsOvershadingRG->itemIndex();
        D.SeparateSolarCylinder = SeparateSolarCylinderCB->isChecked();
        D.Solar_Panel_Collector_Data_Source = DeclaredValuesCB->isChecked() ? 2 : 1;
        D.SolarPoweredPump = SolarPoweredPumpCB->isChecked();
        D.SolarTankVolume = EditReal(DedecatedSolarTankVolumeEC);
        D.SolarPannelArea = EditReal(SolarPanelAreaEC);
        D.SolarZeroLossEff = EditReal(SolarZeroLossEffEC);
        D.SolarCollectorHeatLossCoef = EditReal(SolarCollectorHeatLossCoefEC);
        D.SolarTotalTankVolume = EditReal(SolarTotalTankVolumeEC);
        D.RangeCookerEmissionFactor = EditReal(RangeCookerEmissionFactorEC);
        D.RangeCookerHeatTransferToWater = EditReal(RangeCookerHeatTransferToWaterEC);
        // This box is tested for being enabled and not for being shown: a tick in a greyed-out box
        // is stored as false.
        D.SummerImmersionHeater =
            SummerImmersionHeaterCB->isChecked() && SummerImmersionHeaterCB->isEnabled();
        D.HeatPumpSupplementedByImmersion = HeatPumpSupplementedByImmersionCB->isChecked();
        D.MicroCHPHasSummerImmersion = MicroCHPHasSummerImmersionCB->isChecked();
        D.ThermalStoreOrCPSUHasSeperateTimerForHeatingStore =
            ThermalStoreOrCPSUHasSeperateTimerForHeatingStoreCB->isChecked();
        D.SeperateTimerForDHW = SeperateTimerForDHWCB->isChecked();
        // Each approval flag needs its box to be both shown and ticked, so it drops out when the
        // box is hidden.
        D.isHETASPrimSolidFuelRoomHeater = ShownOnPage(isHETASPrimSolidFuelRoomHeaterCB) &&
                                           isHETASPrimSolidFuelRoomHeaterCB->isChecked();
        D.isHETASSecondSolidFuelRoomHeater = ShownOnPage(isHETASSecondSolidFuelRoomHeaterCB) &&
                                             isHETASSecondSolidFuelRoomHeaterCB->isChecked();
        D.DelayedStartThermostat = DelayedStartThermostatCB->isChecked();
        break;
    case 10:
        // The chosen items are stored first, and the visibility tests below may then replace them
        // with unknown. Without a selection the earlier value survives this part.
        if (FlueTypeGB->itemIndex() >= 0)
            D.zFlueTypeV98 = static_cast<FlueTypesV98>(FlueTypeGB->itemIndex());
        if (DraughtTypeGB->itemIndex() >= 0)
            D.DraughtTypeV98 = static_cast<DraughtTypesV98>(DraughtTypeGB->itemIndex());
        // A hidden flue group stores no flue and no fanned flue, whatever the boxes show.
        if (!ShownOnPage(FlueTypeGB) || !ShownOnPage(BoilerEfficGB)) {
            // The fanned flue flag was written from its box in step 8, so this step has to follow
            // it for the reset to last. The box is unticked as well, which keeps a later save of
            // step 8 from storing the flag as true again.
            D.zFlueTypeV98 = FlueTypesV98::id_UnknownFlueType;
            D.SEDBUKFannedFlue = false;
            SEDBUKFannedFlueCB->setChecked(false);
        }
        // The draught type depends on its own group alone; hiding the boiler efficiency box does
        // not reset it as it does the flue.
        if (!ShownOnPage(DraughtTypeGB))
            D.DraughtTypeV98 = DraughtTypesV98::id_UnknownDraughtType;
        break;
    case 11:
        D.SecondGasRoomheaterBSTestStd = SecondGasRoomheaterBSTestStdCB->currentIndex();
        break;
    case 13:
        D.DwellingHasFixedAirConditioning = DwellingHasFixedAirConditioningCB->isChecked();
        D.SeparatedConservatoryWithFixedHeater =
            SeparatedConservatoryWithFixedHeaterCB->isChecked();
        // Reverses the mapping of the load step: item 0 stores 2, item 1 stores 1 and item 2
        // stores 0. Without the test, no selection would store 3, since 2 minus -1 is 3.
        if (SmokeControlAreaGB->itemIndex() >= 0)
            D.IntSmokelessArea = 2 - SmokeControlAreaGB->itemIndex();
        D.CommunityHeatingsBoiler2Efficiency = EditReal(CommunityHeatingsBoiler2EfficiencyEC);
        D.Boiler1HeatFraction = EditReal(Boiler1HeatFractionEC);
        break;
    default:
        break;
    }
}
