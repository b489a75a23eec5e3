// The efficiency panel of the "Primary heating" tab: where the main boiler's efficiency comes
// from (SAP default, manufacturer's declared SEDBUK or a database product), the default value
// the tab shows for the system as entered, and the flue, draught and range cooker groups.

#include "corewidgets/ControlHelpers.h"
#include "corewidgets/dialogs/CodedLists.h"
#include "sap2012/HeatingEfficiencyV99.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/lookups/SapFuelPrices.h"
#include "sapmodel/lookups/SapFuelSearches.h"
#include "sapmodel/lookups/SapHeatingLookups.h"
#include "sapui/worksheet2012/TSAP_V99_EditWorksheetValuesDlg.h"
#include "sapui/worksheet2012/TabBuilders.h"
#include "sapui/worksheet2012/WorksheetControls.h"
#include "sapui/worksheet2012/WorksheetDialogRules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using Dlg = TSAP_V99_EditWorksheetValuesDlg;

namespace {

// The sub-group codes of central heating whose default efficiency the tab shows: the gas, CPSU,
// oil and solid fuel boilers and the range cookers (not electric boilers, heat pumps or
// micro-CHP).
bool ShowsCentralHeatingEfficiency(int SubGroupCode) {
    // Codes up to 6 pass, 7 and 8 do not, 9 and 10 do, and 11 upwards do not. getBoilerEff applies
    // this to group 1 alone; group 3 shows its figure for every sub-group.
    return SubGroupCode < 7 || SubGroupCode == 9 || SubGroupCode == 10;
}

} // namespace

// Returns the efficiency in percent, or exactly -1 when there is none to show, which
// SetupEfficiencySource tests for by equality. FannedFlue is in and out: it is overwritten only
// when a system row was found and the product comes from the database. The call can also change
// the dialog, by switching the efficiency source to the default.
double Dlg::getBoilerEff(int HeatingGroup, const QString& HeatingSubGroup, bool& FannedFlue,
                         const QString& HeatingSystem) {
    const int version = m_dwelling.getSAPVersion();
    HeatingSystemRecord row;
    // A group list without a choice has index -1, which max turns into 0 before the cast. When no
    // row matches, nothing is calculated and FannedFlue keeps the caller's value.
    if (!FindHeatingSystemRecordV98(row,
                                    static_cast<HeatingSystemGroups>(std::max(0, HeatingGroup)),
                                    HeatingSubGroup, version, HeatingSystem))
        return -1;

    // The calculation reads a dwelling: a scratch copy of the shown system's dwelling, with
    // everything the figure depends on as the dialog shows it.
    const TSAP_V99_Dwelling* shown = MainHeatingDwelling(MainHeatingSystem2CB->isChecked() ? 2 : 1);
    // Working on a local copy keeps half-made choices out of the stored dwelling. Clone comes
    // first, since it would overwrite fields set before it. The version is set again from the main
    // dwelling so that the calculation and the row lookup use the same one, also for system 2.
    TSAP_V99_Dwelling d(V98SAPTypes::SecondMainHeating_V98SAPTypes);
    d.Clone(shown ? *shown : m_dwelling, true);
    d.SetSAPVersion(version);
    d.PrimeHeatingGroup = static_cast<HeatingSystemGroups>(std::max(0, HeatingGroup));
    d.PrimeSubGroupName = HeatingSubGroup;
    d.PrimeTypeName = HeatingSystem;
    d.PrimeControlsName = PrimSpaceHeatingComtrolsCB->currentText();
    d.WetHeatingEmitter = static_cast<WetHeatingEmitters>(
        CheckedButtonNumber({RadiatorsRB, UnderfloorConcreteRB, zUnderfloorChipboardRB,
                             UnderfloorScreedRB, FanCoilUnitsHeatEmmitersRB}));
    // A hidden panel reads as the default efficiency, and chooses it.
    if (BoilerEfficGB->isHidden())
        UseDefaultSEDBUKRB->setChecked(true);
    // Read after the hidden-panel step above, which may just have changed the checked button.
    // isHidden asks about the panel's own state, so being on another tab does not count as hidden.
    d.SourceOfBoilerEff = static_cast<SourceOfBoilerEffs>(
        CheckedButtonNumber({UseDefaultSEDBUKRB, UseManuSEDBUKRB, zSelectBoilerRB}));
    d.DeclaredSEDBUK = EditReal(DeclaredSEDBUKEC);
    d.ThermalStoreType = static_cast<ThermalStoreTypes>(
        CheckedButtonNumber({HotWaterOnlyThermalStoreRB, IntegratedThermalStoreRB}));
    d.TankHeater = static_cast<HotWaterHeatings>(CheckedButtonNumber(
        {SingleImmersionHeaterRB, DualImmersionHeaterRB, BoilerFeedRB, HotWaterOnlyBoilerRB}));
    d.PrimaryRoomHeatingDeclaredSEDBUK = EditReal(PrimaryHeatingDeclaredSEDBUKEC);
    d.CombiBoilerType = CombiBoilerTypeGB->isHidden()
                            ? CombiBoilerTypes::id_UndefinedCombiBoilerType
                            : static_cast<CombiBoilerTypes>(CheckedButtonNumber(
                                  {InstantCombiRB, StorageCombiPrimRB, StorageCombiSecondRB}));
    d.SetAI(IntValue::MainBoilerSEDBUKEdition,
            SEDBUK2009RB->isChecked() ? SEDBUKEditions::SEDBUK2009 : SEDBUKEditions::SEDBUK2005);
    // The enumeration runs one ahead of the list: the first item, index 0, becomes 1, and no
    // choice, -1, becomes 0.
    d.HotWaterSource = static_cast<HotWaterSources>(HotWaterSourceCB->currentIndex() + 1);
    d.SEDBUKFannedFlue = SEDBUKFannedFlueCB->isChecked();
    // The same routine StorePrimaryHeating uses, so this figure and the stored dwelling agree on
    // which ticks count.
    StoreShownHeatingTicks(d);
    d.zCylinderStat = CylinderStatCB->isChecked();
    d.HeatPumpSupplementedByImmersion = HeatPumpSupplementedByImmersionCB->isChecked();
    d.SetAB(BoolValue::ModulatingBoiler, ModulatingCB->isChecked());
    d.DeclaredSEDBUKBoilerIsCondensing = DeclaredSEDBUKBoilerIsCondensingCB->isChecked();
    d.SetAB(BoolValue::FGHRSPresent, FlueGasHeatRecoveryCB->isChecked());
    d.SetAB(BoolValue::MCSInstalledHeatPump, MCSApprovedInstallerCB->isChecked());
    d.SetAS(StringValue::EmitterFlowTemperature,
            EmitterTemperatureCode(EmitterTemperatureCB->currentIndex()));
    d.DelayedStartThermostat = DelayedStartThermostatCB->isChecked();

    const HeatingSystemChoice choice{d.PrimeHeatingGroup,
                                     HeatingSubGroup,
                                     HeatingSystem,
                                     d.PrimeControlsName,
                                     FuelIDFromName(PrimSpaceHeatingFuelCB->currentText(), true),
                                     false,
                                     false};
    BoilerEfficiencyV99 figures;
    // Fills figures, which the next step combines: a row efficiency of 90 with a percentage of 95
    // and an adjustment of -3 gives 90 * 95 / 100 - 3 = 82.5.
    CalcBoilerEfficiencyV99(d, choice, figures);
    // The combination the calculation uses: the row's efficiency by the percentage, then the
    // adjustments in percentage points.
    const double candidate =
        figures.System.SpaceEfficiency * figures.SpacePercent / 100 + figures.SpaceAdjustment;
    // The product's fan flag is handed back before the empty-system test, so a database product
    // sets it even when no figure is returned.
    if (zSelectBoilerRB->isChecked())
        FannedFlue = figures.System.FanAssisted;
    if (HeatingSystem.isEmpty())
        return -1;
    if ((HeatingGroup == 1 && ShowsCentralHeatingEfficiency(row.SubGroupCode)) || HeatingGroup == 3)
        return candidate;
    return -1;
}

// Recalculates the default figure and then sets up the panel for the kind of system. The cascade
// rules call it after a change, and the interlock and compensator boxes on a click.
void Dlg::SetupEfficiencySource() {
    const QString subGroup = PrimSpaceHeatingSubGroupCB->currentText();
    // 1, 2. The default efficiency.
    bool fanned = SEDBUKFannedFlueCB->isChecked();
    const double efficiency = getBoilerEff(
        PrimSpaceHeatingGroupCB->currentIndex(), subGroup, fanned,
        HeatingSystemName(PrimSpaceHeatingSystemCB, PrimSpaceHeatingSystemCB->currentIndex()));
    // The button is tested again after the call because getBoilerEff may have moved the choice to
    // the default, and then the user's own flue tick has to stay.
    if (zSelectBoilerRB->isChecked())
        SEDBUKFannedFlueCB->setChecked(fanned);
    BoilerEfficGB->setVisible(efficiency != -1);
    // The trailing percent sign is literal: 82.5 appears as 82.50%.
    DefaultSEDBUKvalueST->setText(efficiency == -1
                                      ? QStringLiteral("...")
                                      : QStringLiteral("%1%").arg(efficiency, 0, 'f', 2));
    // 3. HETAS approval of solid fuel appliances.
    isHETASSecondSolidFuelRoomHeaterCB->setVisible(
        secondSpaceHeatingSubGroupCB->currentText().toUpper() == QLatin1String("SOLID FUEL"));
    isHETASPrimSolidFuelRoomHeaterCB->setVisible(IsSolidFuelBoilersGroup(subGroup) ||
                                                 subGroup.toUpper() == QLatin1String("SOLID FUEL"));
    // 4. The panel by the kind of system.
    const auto uncheckAndDisable = [](QRadioButton* Button) {
        // Qt does not let the checked button of an exclusive set be unchecked, so exclusivity is
        // switched off around the call. Leaving it off would let two sources be checked at once.
        Button->setAutoExclusive(false);
        Button->setChecked(false);
        Button->setAutoExclusive(true);
        Button->setEnabled(false);
    };
    const bool microCHP = subGroup == QLatin1String("micro-CHP");
    const bool heatPumps = subGroup == QLatin1String("Heat pumps");
    const bool storage =
        PrimSpaceHeatingGroupCB->currentText() == QLatin1String("Storage radiator systems");
    if (microCHP || heatPumps || storage) {
        // Overrides the visibility set from the figure above: these systems may have no default
        // figure, yet the panel is needed to choose a source. A panel left hidden would also make
        // the next getBoilerEff call select the default.
        BoilerEfficGB->setVisible(true);
        uncheckAndDisable(UseManuSEDBUKRB);
        SEDBUKGB->setVisible(false);
        DraughtTypeGB->setVisible(false);
        RangeCookerDetails->setVisible(false);
        FlueTypeGB->setVisible(heatPumps);
        if (microCHP) {
            // The database is the only source left for micro-CHP, as the other two buttons are
            // unchecked and disabled.
            zSelectBoilerRB->setChecked(true);
            uncheckAndDisable(UseDefaultSEDBUKRB);
        } else {
            zSelectBoilerRB->setEnabled(true);
            UseDefaultSEDBUKRB->setEnabled(true);
        }
        return;
    }
    UseManuSEDBUKRB->setEnabled(true);
    UseDefaultSEDBUKRB->setEnabled(true);
    for (QWidget* group :
         std::initializer_list<QWidget*>{SEDBUKGB, FlueTypeGB, DraughtTypeGB, RangeCookerDetails})
        group->setVisible(true);
}

void Dlg::UseDefaultSEDBUKRBClick() {
    // Hiding is more than cosmetic on this panel: StorePrimaryHeating stores an unknown flue or
    // draught type for a group that is not shown. Both groups therefore stay visible for the
    // default source.
    for (QWidget* shown : std::initializer_list<QWidget*>{SEDBUKFannedFlueCB, DraughtTypeGB,
                                                          FlueTypeGB, DefaultSEDBUKvalueST})
        shown->show();
    for (QWidget* hidden : std::initializer_list<QWidget*>{SelectBoilerBT, SEDBUKGB, WarningST})
        hidden->hide();
}

void Dlg::UseManuSEDBUKRBClick() {
    for (QWidget* shown : std::initializer_list<QWidget*>{SEDBUKFannedFlueCB, DraughtTypeGB,
                                                          FlueTypeGB, SEDBUKGB, WarningST})
        shown->show();
    for (QWidget* hidden : std::initializer_list<QWidget*>{SelectBoilerBT, DefaultSEDBUKvalueST})
        hidden->hide();
}

void Dlg::zSelectBoilerRBClick() {
    // While the flue and draught groups are hidden, StorePrimaryHeating writes both types as
    // unknown and clears the fanned flue flag, so entries made under another source are not stored
    // with a database product.
    SelectBoilerBT->show();
    for (QWidget* hidden : std::initializer_list<QWidget*>{SEDBUKFannedFlueCB, DraughtTypeGB,
                                                           FlueTypeGB, DefaultSEDBUKvalueST,
                                                           SEDBUKGB, WarningST, RangeCookerDetails})
        hidden->hide();
}

void Dlg::PrimaryHeatingUseManuSEDBUKCBClick() {
    // Follows the tick alone; PrimSpaceHeatingGroupCBChange also hides the group when the tick box
    // itself is hidden.
    PrimaryHeatingUseManuSEDBUKGB->setVisible(PrimaryHeatingUseManuSEDBUKCB->isChecked());
}
