/*
 * Carries boiler data between a dwelling and the picker dialog and shows the outcome in the
 * caller's controls. SelectBoilerBTClick is the whole run: SetUpBoilerPicker fills the picker from
 * the dwelling, the picker runs, and on OK TakeChosenBoiler changes the dwelling and reports back
 * in a BoilerTaken. The table key decides the path in both directions: storage heaters travel as a
 * list of entries joined into one string, other keys as a single boiler reference.
 */
#include "sapui/pickers/BoilerPickerTransfer.h"

#include "core/seams/UserInteraction.h"
#include "sap2012/ProductLookups.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/SapModelGlobals.h"
#include "sapmodel/lookups/SapFuelSearches.h"
#include "sapmodel/products/HeatRecoveryRecords.h"
#include "sapmodel/tables/SapVersionSet.h"
#include "sapmodel/tables/V98FuelsRecord.h"
#include "sapui/pickers/TSelectBoilerV99Dlg.h"

#include "corewidgets/dialogs/ModalRunner.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace {

// SelectBoilerBTClick compares with the same text written out, so the two must change together.
const QString kStorageHeaterTable = QStringLiteral("$391,491");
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
    if (key == kStorageHeaterTable) {
        const QStringList entries =
            D.getAS(StringValue::DatabaseStorageHeaters).split(kHeaterEntrySeparator);
        for (const QString& entry : entries) {
            // Splitting an empty string still gives one empty entry, so a dwelling without heaters
            // passes through here once.
            if (entry.trimmed().isEmpty())
                continue;
            const QStringList f = entry.split(u'|');
            // The second field is the product index. An entry without one, or whose index finds no
            // product, is left off the list. "2|1234|true" is listed as 2 and 1234 followed by the
            // product's brand and model; the third field is not carried over.
            const TBoiler2009* product = f.size() > 1 ? FindBoilerByIndex(f[1].toInt()) : nullptr;
            if (product)
                Picker.StorageHeatersLB->addItem(
                    QStringLiteral("%1|%2|%3|%4")
                        .arg(f[0], f[1], product->Brand.toString(), product->Model.toString()));
        }
    }
    const V98FuelsRecord* fuel = FindFuelRowByID(FuelIDFromName(Choice.Fuel, true));
    // Only the first of the three places is used. A fuel name that finds no row leaves -1 in all
    // of them.
    Picker.AllowedPCDBFuelCodes = {
        fuel ? PcdbFuelCodeOfFuel(static_cast<int>(fuel->V98FuelID)) : -1, -1, -1};
    Picker.HeatingGroup = Choice.Group;
    Picker.SystemText = Choice.System;
    if (D.Boiler) {
        Picker.SelectedBoilerMakerStr = D.Boiler->Brand.toString();
        Picker.SelectedBoilerStr = QString::number(D.Boiler->Index);
    }
    // Comes last so that the key, the fuel codes, the group and the present boiler are in place
    // when the list is filled.
    Picker.FillListAndClearTable();
}

BoilerTaken TakeChosenBoiler(const TSelectBoilerV99Dlg& Picker, TSAP_V99_Dwelling& D,
                             bool HadIntegralFGHR) {
    BoilerTaken taken;
    // Dropped on both paths, for storage heaters as well as for a boiler.
    D.HeatPump2009.reset();
    const QString key = Picker.TableKey();
    int reference = 0;
    // The order matters: CurrentReference fills the reference that getBoilerFromIndex then loads
    // into D. A result of 0 is taken as success, and D.Boiler is used without a null test from
    // there on. If a step fails, the summary stays empty.
    if (key != kStorageHeaterTable && Picker.CurrentReference(reference) &&
        getBoilerFromIndex(reference, D) == 0) {
        taken.Summary = D.getBoilerSummaryStr(true);
        if (D.Boiler->zgetHasIntegralFGHRInDatabaseWithSubsiduary() && D.FGHRSystem &&
            D.FGHRSystem->IntegralOnly != 1) {
            ShowInformation(QStringLiteral("Your selected FGHR system has been replaced by your "
                                           "selected Boiler's integral FGHR system"));
            if (auto integral = D.Boiler->getIntegralFGHRInDatabase()) {
                // The line and the summary are taken before the move below, which leaves the
                // pointer null.
                D.SetAS(StringValue::FGHRSLine, integral->OriginalStr.toString());
                taken.FghrSummary = integral->getSummaryStr();
                D.FGHRSystem = std::move(integral);
            }
            taken.FghrChange = BoilerTaken::Fghr::ReplacedByIntegral;
        } else if (HadIntegralFGHR) {
            // The integral system belonged to the boiler just replaced. A default TFGHR takes its
            // place, and the stored line is emptied with it so that the object and the text agree.
            D.FGHRSystem = std::make_unique<TFGHR>();
            D.SetAS(StringValue::FGHRSLine, QString());
            taken.FghrChange = BoilerTaken::Fghr::Removed;
        }
    }
    QStringList stored;
    if (key == kStorageHeaterTable) {
        for (int i = 0; i < Picker.StorageHeatersLB->count(); ++i) {
            const QStringList f = Picker.StorageHeatersLB->item(i)->text().split(u'|');
            const TBoiler2009* product = f.size() > 1 ? FindBoilerByIndex(f[1].toInt()) : nullptr;
            if (!product)
                continue;
            // An item starting "02|1234" whose product has high heat retention is stored as
            // "2|1234|true". The first field passes through a number, so text that is not one
            // becomes 0.
            stored << QStringLiteral("%1|%2|%3")
                          .arg(QString::number(f[0].toInt()), f[1],
                               product->StorageHeaters_HighHeatRetention == 1
                                   ? QStringLiteral("true")
                                   : QStringLiteral("false"));
        }
    }
    // Written for every key: when a boiler was picked the list is empty, which wipes any heaters
    // stored earlier.
    D.SetAS(StringValue::DatabaseStorageHeaters, stored.join(kHeaterEntrySeparator));
    if (key == kStorageHeaterTable) {
        // Asked for only after the new entries are in D. The tooltip has one part to a line: "A/B"
        // becomes A above B.
        taken.Summary = D.getBoilerSummaryStr(true);
        taken.Hint = QString(taken.Summary).replace(u'/', u'\n');
    }
    return taken;
}

bool SelectBoilerBTClick(TSAP_V99_Dwelling& D, const BoilerPickerChoice& Choice,
                         const BoilerPickerCaller& Caller) {
    // Must be read before TakeChosenBoiler replaces D.Boiler; a dwelling without a boiler counts
    // as false.
    const bool hadIntegral = D.Boiler && D.Boiler->zgetHasIntegralFGHRInDatabaseWithSubsiduary();
    TSelectBoilerV99Dlg picker(Caller.Owner);
    SetUpBoilerPicker(picker, D, Choice);
    // A cancel returns before the dwelling or the caller's controls have been touched.
    if (RunModal(picker) != QDialog::Accepted)
        return false;
    Caller.SelectedBoilerST->clear();
    Caller.SelectedBoilerST->setToolTip(QString());
    // From the next line on D itself is changed, so the caller's Cancel is no longer offered.
    Caller.CancelBtn->setEnabled(false);
    const BoilerTaken taken = TakeChosenBoiler(picker, D, hadIntegral);
    Caller.SelectedBoilerST->setText(taken.Summary);
    Caller.SelectedBoilerST->setToolTip(taken.Hint);
    // Storage heaters can give a summary too, so the key is tested as well to keep them from
    // checking the boiler button. An empty summary leaves the button as it was.
    if (!taken.Summary.isEmpty() && picker.TableKey() != u"$391,491")
        Caller.zSelectBoilerRB->setChecked(true);
    if (taken.FghrChange == BoilerTaken::Fghr::ReplacedByIntegral)
        Caller.FlueGasHeatRecoveryCB->setChecked(true);
    // The box is enabled again as well as cleared, so the user can choose a separate system now
    // that the integral one is gone.
    if (taken.FghrChange == BoilerTaken::Fghr::Removed) {
        Caller.FlueGasHeatRecoveryCB->setChecked(false);
        Caller.FlueGasHeatRecoveryCB->setEnabled(true);
    }
    return true;
}
