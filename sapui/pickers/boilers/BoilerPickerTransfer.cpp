/*
 * Runs a heat generator pick from start to finish: the picker is filled from the dwelling, shown
 * modally, and an accepted choice is written to the dwelling and then to the calling dialog's
 * widgets. SelectBoilerBTClick drives the sequence. The dwelling is changed only in the take step,
 * which gathers what the caller must show in a BoilerTaken; the show step reads that result and
 * never touches the dwelling. The table key decides the path through both set-up and take: heat
 * pump, storage heater list or other heat generator.
 */
#include "sapui/pickers/boilers/BoilerPickerTransfer.h"

#include "core/seams/UserInteraction.h"
#include "core/text/NumberFormat.h"
#include "sap2012/ProductLookups.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/SapModelGlobals.h"
#include "sapmodel/lookups/SapFuelSearches.h"
#include "sapmodel/products/HeatRecoveryRecords.h"
#include "sapmodel/tables/SapVersionSet.h"
#include "sapmodel/tables/V98FuelsRecord.h"
#include "sapui/pickers/boilers/BoilerPickerTables.h"
#include "sapui/pickers/boilers/TSelectBoilerV99Dlg.h"

#include "corewidgets/dialogs/ModalRunner.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace {

const QString kStorageHeaterTable = QStringLiteral("$391,491");
// Separates whole heater entries in the stored string; the fields inside an entry are split by
// "|".
const QChar kHeaterEntrySeparator = u'\u00AC'; // "¬"

} // namespace

void SetUpBoilerPicker(TSelectBoilerV99Dlg& Picker, const TSAP_V99_Dwelling& D,
                       const BoilerPickerChoice& Choice) {
    const bool sap2012 = IsSap2012(D.getSAPVersion());
    Picker.Sap2012 = sap2012;
    Picker.DataBaseVersionNumberST->setText(
        QStringLiteral("Database revision %1")
            .arg(sap2012 ? gSapModel.PCDBRevision2012 : gSapModel.PCDBRevision2009));
    Picker.StorageHeatersLB->clear();
    const QString key =
        BoilerTableKeyForHeating(Choice.Group, Choice.SubGroup, Choice.SubGroupText, sap2012);
    Picker.TableStringToLookup = key;
    // Stored entries are rebuilt with names for display: "2|1234|true" becomes "2|1234|" followed
    // by brand and model. The third stored field is not read here, because StoredHeaters takes it
    // from the database again. Entries whose index finds no product are left out of the list.
    if (key == kStorageHeaterTable) {
        const QStringList entries =
            D.getAS(StringValue::DatabaseStorageHeaters).split(kHeaterEntrySeparator);
        for (const QString& entry : entries) {
            if (entry.trimmed().isEmpty())
                continue;
            const QStringList f = entry.split(u'|');
            const TBoiler2009* product = f.size() > 1 ? FindBoilerByIndex(f[1].toInt()) : nullptr;
            if (product)
                Picker.StorageHeatersLB->addItem(
                    QStringLiteral("%1|%2|%3|%4")
                        .arg(f[0], f[1], product->Brand.toString(), product->Model.toString()));
        }
    }
    const V98FuelsRecord* fuel = FindFuelRowByID(FuelIDFromName(Choice.Fuel, true));
    // A fuel name without a table row gives -1, the same code as a fuel no product is made for.
    // One main fuel yields one code, so the other two places are filled with -1.
    Picker.AllowedPCDBFuelCodes = {
        fuel ? PcdbFuelCodeOfFuel(static_cast<int>(fuel->V98FuelID)) : -1, -1, -1};
    Picker.HeatingGroup = Choice.Group;
    Picker.SystemText = Choice.System;
    // The current product: the heat pump for the heat pump tables, else the heat generator.
    if (Boiler2009GridOfKey(key) == Boiler2009Grid::HeatPump) {
        if (D.HeatPump2009) {
            Picker.SelectedBoilerMakerStr = D.HeatPump2009->Brand.toString();
            Picker.SelectedBoilerStr = QString::number(D.HeatPump2009->Index);
        }
    } else if (D.Boiler) {
        Picker.SelectedBoilerMakerStr = D.Boiler->Brand.toString();
        Picker.SelectedBoilerStr = QString::number(D.Boiler->Index);
    }
    // Comes last, once the key, fuel codes and current product are all in place.
    Picker.FillListAndClearTable();
}

namespace {

// The gas and oil boiler tables, whose records set the hot water of the water-heating tab.
bool IsBoilerTable(const QString& Key) {
    return Key == u"$104,208" || Key == u"$105,210";
}

// The integral flue-gas heat recovery swap after a new heat generator record.
void SwapIntegralFGHR(TSAP_V99_Dwelling& D, bool HadIntegralFGHR, BoilerTaken& Taken) {
    // Needs D.Boiler to hold the new record already, so it may only run after SetBoilerRecord. A
    // dwelling without an FGHR system skips this branch.
    if (D.Boiler->zgetHasIntegralFGHRInDatabaseWithSubsiduary() && D.FGHRSystem &&
        D.FGHRSystem->IntegralOnly != 1) {
        ShowInformation(QStringLiteral("Your selected FGHR system has been replaced by your "
                                       "selected Boiler's integral FGHR system"));
        if (auto integral = D.Boiler->getIntegralFGHRInDatabase()) {
            // The line and the summary are read before the move below, which leaves the local
            // pointer empty.
            D.SetAS(StringValue::FGHRSLine, integral->OriginalStr.toString());
            Taken.FghrSummary = integral->getSummaryStr();
            D.FGHRSystem = std::move(integral);
        }
        Taken.FghrChange = BoilerTaken::Fghr::ReplacedByIntegral;
    } else if (HadIntegralFGHR) {
        // The old boiler's integral system goes with it. An empty TFGHR takes its place rather
        // than a null pointer, so D.FGHRSystem can still be dereferenced afterwards.
        D.FGHRSystem = std::make_unique<TFGHR>();
        D.SetAS(StringValue::FGHRSLine, QString());
        Taken.FghrChange = BoilerTaken::Fghr::Removed;
    }
}

// What the chosen heat generator sets on the primary heating and water-heating tabs.
void NoteHeatGenerator(const TBoiler2009& B, BoilerTaken& Taken) {
    if (B.TableStr == u"$131,232" || B.TableStr == u"$131,233") {
        Taken.RangeCookerCaseLoss = FormatFixed(B.CaseLossAtFullOutput, 4);
        Taken.RangeCookerHeatToWater = FormatFixed(B.FullOutputPower, 4);
    }
    // Any other table or main type leaves the hot water settings of the result untouched, and the
    // caller's widgets keep their values.
    if (!IsBoilerTable(B.TableStr) || (B.Maintype != 2 && B.Maintype != 3))
        return;
    if (B.Maintype == 2) {
        Taken.HotWaterChange = BoilerTaken::HotWater::Combination;
        // Every store type other than 1 and 2, including 0, counts as instantaneous.
        Taken.Combi = B.StoreType == 1   ? BoilerTaken::CombiKind::PrimaryStore
                      : B.StoreType == 2 ? BoilerTaken::CombiKind::SecondaryStore
                                         : BoilerTaken::CombiKind::Instantaneous;
    } else {
        Taken.HotWaterChange = BoilerTaken::HotWater::Cpsu;
    }
    Taken.TankVolume = FormatFixed(B.StoreVol, 2);
    // An empty string is still a value, so SetText clears the field instead of leaving the old
    // loss factor standing.
    Taken.TankLossFactor = QString();
    Taken.TankInsulationThickness = FormatFixed(B.InsThick, 1);
}

// The stored storage-heater list (worksheet string 22) from the picker's list: "quantity|index|
// high heat retention" for every entry whose product is in the database, joined by "¬".
QString StoredHeaters(const QListWidget& Heaters) {
    QStringList stored;
    for (int i = 0; i < Heaters.count(); ++i) {
        const QStringList f = Heaters.item(i)->text().split(u'|');
        // The product is looked up again by index, since the list text carries brand and model but
        // not the heat retention flag. A list line "2|1234|Brand|Model" is stored as "2|1234|true"
        // when the flag is 1. An empty list gives an empty string.
        const TBoiler2009* product = f.size() > 1 ? FindBoilerByIndex(f[1].toInt()) : nullptr;
        if (!product)
            continue;
        stored << QStringLiteral("%1|%2|%3")
                      .arg(QString::number(f[0].toInt()), f[1],
                           product->StorageHeaters_HighHeatRetention == 1
                               ? QStringLiteral("true")
                               : QStringLiteral("false"));
    }
    return stored.join(kHeaterEntrySeparator);
}

// An absent value leaves the edit as it is, while an empty string clears it. A null edit is
// accepted, so callers without that field need no test of their own.
void SetText(QLineEdit* Edit, const std::optional<QString>& Text) {
    if (Edit && Text)
        Edit->setText(*Text);
}

} // namespace

BoilerTaken TakeChosenBoiler(const TSelectBoilerV99Dlg& Picker, TSAP_V99_Dwelling& D,
                             bool HadIntegralFGHR) {
    BoilerTaken taken;
    // Dropped before the choice is examined, so an earlier heat pump does not survive a pick of
    // another kind, nor an accepted dialog with no row chosen.
    D.HeatPump2009.reset();
    const QString key = Picker.TableKey();
    const Boiler2009Grid grid = Boiler2009GridOfKey(key);
    int reference = 0;
    const bool chosen = Picker.CurrentReference(reference);
    if (chosen && grid == Boiler2009Grid::HeatPump) {
        // The heat generator record is kept beside the heat pump.
        if (const THeatPump2009* pump = FindHeatPumpOfTable(reference, key)) {
            SetHeatPumpRecord(*pump, D);
            taken.Summary = D.getHeatPumpSummaryStr();
            // For other vessel values the loss factor stays absent and the caller's field is not
            // overwritten.
            if (pump->HWVessel == 1 || pump->HWVessel == 2)
                taken.TankLossFactor = FormatFixed(pump->VesselHeatLoss, 2);
            taken.HideHeatingDetails = pump->ServiceProvision == 4;
        }
    } else if (chosen && grid != Boiler2009Grid::StorageHeater) {
        if (const TBoiler2009* found = FindBoiler2009OfTable(reference, key)) {
            // The record must be set first: the summary and the FGHR swap both work from the
            // dwelling, not from the found record.
            SetBoilerRecord(*found, D);
            taken.HeatGeneratorTaken = true;
            taken.Summary = D.getBoilerSummaryStr(true);
            NoteHeatGenerator(*found, taken);
            SwapIntegralFGHR(D, HadIntegralFGHR, taken);
        }
    }
    const bool storage = grid == Boiler2009Grid::StorageHeater;
    // Written for every table, so picking anything but storage heaters erases a list stored
    // earlier.
    D.SetAS(StringValue::DatabaseStorageHeaters,
            storage ? StoredHeaters(*Picker.StorageHeatersLB) : QString());
    if (storage) {
        taken.Summary = D.getBoilerSummaryStr(true);
        // Works on a copy, putting each part between slashes on its own line in the tooltip while
        // the label keeps the single-line summary.
        taken.Hint = QString(taken.Summary).replace(u'/', u'\n');
    }
    return taken;
}

// SelectedBoilerST must be supplied, as must zSelectBoilerRB when a heat generator was taken and
// FlueGasHeatRecoveryCB when the FGHR system changed. The remaining members may be null or empty
// and are then skipped.
void ShowBoilerTaken(const BoilerTaken& Taken, const BoilerPickerCaller& Caller) {
    Caller.SelectedBoilerST->setText(Taken.Summary);
    Caller.SelectedBoilerST->setToolTip(Taken.Hint);
    if (Taken.HeatGeneratorTaken)
        Caller.zSelectBoilerRB->setChecked(true);
    SetText(Caller.RangeCookerEmissionFactorEC, Taken.RangeCookerCaseLoss);
    SetText(Caller.RangeCookerHeatTransferToWaterEC, Taken.RangeCookerHeatToWater);
    if (Taken.HotWaterChange != BoilerTaken::HotWater::Kept) {
        // The items of the hot water source list: 2 "Combination boiler", 6 "Combined primary
        // storage unit (CPSU)".
        const bool combi = Taken.HotWaterChange == BoilerTaken::HotWater::Combination;
        if (Caller.HotWaterSourceCB)
            Caller.HotWaterSourceCB->setCurrentIndex(combi ? 2 : 6);
        // Also evaluated for a CPSU, where it falls through to the instantaneous button, but it is
        // only checked for a combination boiler.
        QRadioButton* kind =
            Taken.Combi == BoilerTaken::CombiKind::PrimaryStore     ? Caller.StorageCombiPrimRB
            : Taken.Combi == BoilerTaken::CombiKind::SecondaryStore ? Caller.StorageCombiSecondRB
                                                                    : Caller.InstantCombiRB;
        if (combi && kind)
            kind->setChecked(true);
        SetText(Caller.TankVolumeEC, Taken.TankVolume);
        SetText(Caller.TankInsulationThicknessEC, Taken.TankInsulationThickness);
        if (Caller.FoamRB)
            Caller.FoamRB->setChecked(true);
    }
    // Stands outside the hot water block because a heat pump sets this value without changing the
    // hot water source.
    SetText(Caller.ManuDeclaredHotWaterTankLossFactorEC, Taken.TankLossFactor);
    if (Taken.HideHeatingDetails && Caller.HideHeatingDetailControls)
        Caller.HideHeatingDetailControls();
    if (Taken.FghrChange == BoilerTaken::Fghr::ReplacedByIntegral) {
        Caller.FlueGasHeatRecoveryCB->setChecked(true);
        if (Caller.FlueGasHeatRecoveryDBST)
            Caller.FlueGasHeatRecoveryDBST->setText(Taken.FghrSummary);
    }
    if (Taken.FghrChange == BoilerTaken::Fghr::Removed) {
        Caller.FlueGasHeatRecoveryCB->setChecked(false);
        Caller.FlueGasHeatRecoveryCB->setEnabled(true);
        // The button follows the box's actual state, as isEnabled stays false after
        // setEnabled(true) while a parent widget is disabled.
        if (Caller.FlueGassHeatRecoveryDBBT)
            Caller.FlueGassHeatRecoveryDBBT->setEnabled(Caller.FlueGasHeatRecoveryCB->isEnabled());
        if (Caller.FlueGasHeatRecoveryDBST)
            Caller.FlueGasHeatRecoveryDBST->setText(QStringLiteral("..."));
    }
    // Runs after all widgets have their new values, so the caller's set-up sees the final state.
    if (Caller.SetupControls)
        Caller.SetupControls();
}

bool SelectBoilerBTClick(TSAP_V99_Dwelling& D, const BoilerPickerChoice& Choice,
                         const BoilerPickerCaller& Caller) {
    // Sampled before the pick, because TakeChosenBoiler replaces the boiler record and the old
    // answer would be lost. No boiler counts as no integral system.
    const bool hadIntegral = D.Boiler && D.Boiler->zgetHasIntegralFGHRInDatabaseWithSubsiduary();
    TSelectBoilerV99Dlg picker(Caller.Owner);
    SetUpBoilerPicker(picker, D, Choice);
    // Set-up only reads the dwelling, so cancelling leaves both it and the caller's widgets
    // unchanged.
    if (RunModal(picker) != QDialog::Accepted)
        return false;
    Caller.SelectedBoilerST->clear();
    Caller.SelectedBoilerST->setToolTip(QString());
    // Acceptance writes straight into the dwelling, and the caller's cancel button is disabled
    // from then on, even if no product was chosen.
    Caller.CancelBtn->setEnabled(false);
    ShowBoilerTaken(TakeChosenBoiler(picker, D, hadIntegral), Caller);
    return true;
}
