// The product database look-ups of the "Primary heating" tab: the heating controls (a time and
// temperature zone control and a load or weather compensator) and the community heat network.
// Each changes the dwelling at once when a product was taken (Cancel is then no longer offered):
// the record rebuilt from its table key and line, the line kept in its worksheet string.

#include "core/seams/UserInteraction.h"
#include "corewidgets/StringGrid.h"
#include "corewidgets/dialogs/ModalRunner.h"
#include "sap2012/HeatingSystemHelpers.h"
#include "sap2012/ProductLookups.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/SapModelGlobals.h"
#include "sapmodel/products/PcdbTableKeys.h"
#include "sapmodel/project/ProjectFinders.h"
#include "sapui/pickers/TCommunityHeatingNetworkDlg.h"
#include "sapui/pickers/THeatingControlsDlg.h"
#include "sapui/worksheet2012/TSAP_V99_EditWorksheetValuesDlg.h"
#include "sapui/worksheet2012/TabBuilders.h"
#include "sapui/worksheet2012/WorksheetControls.h"
#include "sapui/worksheet2012/WorksheetDialogRules.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>

#include <cmath>

using Dlg = TSAP_V99_EditWorksheetValuesDlg;

namespace {

// The heat networks' service provision code of a scheme that supplies hot water only.
constexpr int kWaterHeatingOnly = 4;

} // namespace

THeatingControlsDlg& Dlg::HeatingControlsPicker() {
    if (!m_heatingControlsPicker)
        m_heatingControlsPicker = std::make_unique<THeatingControlsDlg>();
    return *m_heatingControlsPicker;
}

TCommunityHeatingNetworkDlg& Dlg::NetworkPicker() {
    if (!m_networkPicker)
        m_networkPicker = std::make_unique<TCommunityHeatingNetworkDlg>();
    return *m_networkPicker;
}

void Dlg::TTZCHeatingControlDBBTClick(bool Compensator) {
    std::unique_ptr<THeatingControl>& record =
        Compensator ? m_dwelling.CompensatingHeatingControl : m_dwelling.TTZCHeatingControl;
    const bool held = record && !record->OriginalStr.isEmpty();
    THeatingControlsDlg& picker = HeatingControlsPicker();
    picker.zTableFormatST->setText(QString(PcdbTable::T371_471));
    picker.DataBaseVersionNumberST->setText(ProductDatabaseRevisionText(true));
    picker.SavedSystemST->setText(held ? record->OriginalStr.toString() : QStringLiteral("..."));
    picker.FillListAndClearTable();
    if (held)
        picker.ShowHeldProduct(
            record->Brand, record->Index,
            [&picker] { picker.HeatingControlsManufacturersCBChange(); },
            [&picker] { picker.HeatingControlsSGClick(); });
    else
        picker.HeatingControlsManufacturersCBChange();
    if (RunModal(picker) != QDialog::Accepted)
        return;
    // A picker left without a product holds no record line: nothing is taken.
    const QString line = picker.SavedSystemST->text();
    if (line.isEmpty() || line == QLatin1String("..."))
        return;
    DirectChangeMade();
    record = std::make_unique<THeatingControl>(picker.zTableFormatST->text(), line);
    m_dwelling.SetAS(Compensator ? StringValue::CompensatorLine : StringValue::TTZCLine,
                     record->OriginalStr.toString());
    (Compensator ? CompensatingHeatingControlDBST : TTZCHeatingControlDBST)
        ->setText(record->getSummaryStr());
}

void Dlg::ClearSelectHeatingControlDatabaseBTClick() {
    m_dwelling.TTZCHeatingControl = std::make_unique<THeatingControl>();
    m_dwelling.SetAS(StringValue::TTZCLine, QString());
    TTZCHeatingControlDBST->setText(m_dwelling.TTZCHeatingControl->getSummaryStr());
    DirectChangeMade();
}

void Dlg::ClearSelectCompensatorFromDatabaseBTClick() {
    m_dwelling.CompensatingHeatingControl = std::make_unique<THeatingControl>();
    m_dwelling.SetAS(StringValue::CompensatorLine, QString());
    CompensatingHeatingControlDBST->setText(m_dwelling.CompensatingHeatingControl->getSummaryStr());
    DirectChangeMade();
}

void Dlg::SelectCommHeatingNetworkFromDBBTClick() {
    // 1. The person chooses a network.
    TCommunityHeatingNetworkDlg& picker = NetworkPicker();
    picker.zTableFormatST->setText(QString(PcdbTable::T501_601));
    picker.DataBaseVersionNumberST->setText(ProductDatabaseRevisionText(true));
    picker.DataBaseVersion->setText(
        QStringLiteral("Database date %1").arg(ProductDatabaseDateStr()));
    picker.FillListAndClearTable();
    if (RunModal(picker) != QDialog::Accepted)
        return;
    const int row = picker.Grid->currentRow();
    if (row < GridFixedRows(picker.Grid) || row >= picker.Grid->rowCount())
        return;
    // 2. Its reference.
    bool number = false;
    const double read = GridCell(picker.Grid, 0, row).trimmed().toDouble(&number);
    const int index = number ? static_cast<int>(std::trunc(read)) : -1;
    if (index < 1) {
        ShowInformation(QStringLiteral("Network not found, no changes were made."));
        return;
    }
    // 3. The network into the dwelling; one that cannot be found changes nothing.
    if (!getComHeatingNetworkFromIndex(m_dwelling.HeatNetwork, StringValue::HeatNetworkLine, index,
                                       m_dwelling, ProductLookupMessages::Show))
        return;
    DirectChangeMade();
    // 4, 5. Its distribution and heat sources, into the scheme it serves.
    const TComHeatingNetwork& network = *m_dwelling.HeatNetwork;
    const bool waterOnly = network.ServiceProvision == kWaterHeatingOnly;
    QLineEdit* loss = waterOnly ? DHWOnlyComunityHeatDistSystemCalculatedValueEC
                                : ComunityHeatDistSystemCalculatedValueEC;
    SetEditReal(loss, network.DistributionLossFactor, 2);
    QComboBox* distribution =
        waterOnly ? DHWOnlyComunityHeatDistSystemCB : ComunityHeatDistSystemCB;
    distribution->setCurrentIndex(
        distribution->findText(QStringLiteral("Calculated"), Qt::MatchExactly));
    const int sources =
        waterOnly ? StringValue::DHWOnlyHeatNetworkSources : StringValue::HeatNetworkSources;
    HeatNetworkSourcesToWorksheet(network, sources, m_dwelling);
    QListWidget* list =
        waterOnly ? HWOnlyCommunityHeatingHeatSourcesLB : CommunityHeatingHeatSourcesLB;
    list->clear();
    list->addItems(HeatSourceRowsOf(m_dwelling.getAS(sources)));
    ShowInformation(QStringLiteral("%1 %2 added. Distribution loss factor set to %3 and "
                                   "distribution system set to \"Calculated\".")
                        .arg(list->count())
                        .arg(waterOnly ? QStringLiteral("hot water only heat sources")
                                       : QStringLiteral("community heating heat sources"),
                             loss->text()));
}
