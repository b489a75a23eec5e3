// The community heat sources of the SAP 2009/2012 worksheet dialog: the space and water heating
// scheme's list on the "Primary heating" tab and the hot-water-only scheme's list on the "Water
// heating" tab, each kept in a worksheet string of the dwelling (rows joined by "¬") and always
// shown sorted by their stored text. A source is edited in TCommunityHeatingHeatSourceDLG.

#include "core/seams/UserInteraction.h"
#include "corewidgets/dialogs/CodedLists.h"
#include "corewidgets/dialogs/ModalRunner.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/community/HeatSourceRows.h"
#include "sapmodel/lookups/SapFuelLookups.h"
#include "sapui/worksheet2012/TCommunityHeatingHeatSourceDLG.h"
#include "sapui/worksheet2012/TSAP_V99_EditWorksheetValuesDlg.h"
#include "sapui/worksheet2012/TabBuilders.h"
#include "sapui/worksheet2012/WorksheetControls.h"

#include <QLineEdit>
#include <QListWidget>

using Dlg = TSAP_V99_EditWorksheetValuesDlg;

namespace {

// The list's rows as stored: each item's text is its stored row.
QStringList RowsOf(const QListWidget* List) {
    // Reads the item text rather than what the delegate paints, so the result can go straight back
    // into storage. Rows come out in list order, and an empty list gives an empty QStringList.
    QStringList rows;
    for (int row = 0; row < List->count(); ++row)
        rows << List->item(row)->text();
    return rows;
}

// Fills a list from its stored rows.
void ShowRows(QListWidget* List, const QString& Stored) {
    // addItems appends, so without this clear a second load would show the previous dwelling's
    // rows as well.
    List->clear();
    List->addItems(HeatSourceRowsOf(Stored));
    List->sortItems();
}

} // namespace

// The delegate is given HeatSourceRowText to turn a row into display text, while the item itself
// keeps the stored row. RowsOf and EditHeatSourceBTClick depend on that: putting readable text
// into the items would break saving and parsing.
void ShowHeatSourceRowsSorted(QListWidget* List) {
    List->setItemDelegate(new CodedItemDelegate(List, &HeatSourceRowText));
    // With sorting on, the list may move a row when it is inserted or its text changes, so a row
    // index should not be kept across such a change.
    List->setSortingEnabled(true);
}

TCommunityHeatingHeatSourceDLG& Dlg::HeatSourceDialog() {
    // Built on first use and then shared by both lists, so the fields still hold the previous
    // entry when the dialog is opened again. Callers set them before running it.
    if (!m_heatSourceDialog)
        m_heatSourceDialog = std::make_unique<TCommunityHeatingHeatSourceDLG>();
    return *m_heatSourceDialog;
}

void Dlg::LoadCommunityHeatSources(const TSAP_V99_Dwelling& D) {
    ShowRows(CommunityHeatingHeatSourcesLB, D.getAS(StringValue::HeatNetworkSources));
    ShowRows(HWOnlyCommunityHeatingHeatSourcesLB, D.getAS(StringValue::DHWOnlyHeatNetworkSources));
}

// Writes the rows in their sorted order, so a load followed by a save can reorder the dwelling's
// string even if nothing was edited.
void Dlg::SaveCommunityHeatSources(TSAP_V99_Dwelling& D) const {
    D.SetAS(StringValue::HeatNetworkSources,
            StoredHeatSourceRows(RowsOf(CommunityHeatingHeatSourcesLB)));
    D.SetAS(StringValue::DHWOnlyHeatNetworkSources,
            StoredHeatSourceRows(RowsOf(HWOnlyCommunityHeatingHeatSourcesLB)));
}

void Dlg::NewHeatSourceBTClick(bool Primary) {
    QListWidget* list =
        Primary ? CommunityHeatingHeatSourcesLB : HWOnlyCommunityHeatingHeatSourcesLB;
    TCommunityHeatingHeatSourceDLG& dialog = HeatSourceDialog();
    for (QLineEdit* edit :
         {dialog.CHPHeatToPowerRatioEC, dialog.EfficiencyEC, dialog.zHeatFractionEC})
        edit->clear();
    dialog.HeatSourceCB->setCurrentIndex(-1);
    dialog.FuelCB->setCurrentIndex(-1);
    // Called directly because a combo box already at -1 sends no change signal when set to -1
    // again.
    dialog.HeatSourceCBChange();
    // The index -1 stands for a new row; an edit passes the selected row's index instead.
    if (RunModal(dialog) == QDialog::Accepted)
        StoreHeatSource(-1, list, dialog.Values());
}

void Dlg::EditHeatSourceBTClick(bool Primary) {
    QListWidget* list =
        Primary ? CommunityHeatingHeatSourcesLB : HWOnlyCommunityHeatingHeatSourcesLB;
    const int selected = SelectedListRow(list);
    if (selected < 0) {
        ShowInformation(QStringLiteral("Select an item to edit"));
        return;
    }
    // Every field below is parsed from this one copy of the stored row.
    const QString row = list->item(selected)->text();
    TCommunityHeatingHeatSourceDLG& dialog = HeatSourceDialog();
    SetEditReal(dialog.CHPHeatToPowerRatioEC, HeatSourceHeatToPowerRatio(row), 4);
    SetEditReal(dialog.EfficiencyEC, HeatSourceEfficiency(row), 4);
    SetEditReal(dialog.zHeatFractionEC, HeatSourceHeatFraction(row), 4);
    dialog.HeatSourceCB->selectCode(QString::number(HeatSourceKind(row)));
    // Runs once the kind is selected and before the fuel is; keep this order, as the handler
    // responds to the kind.
    dialog.HeatSourceCBChange();
    dialog.FuelCB->selectCode(QString::number(HeatSourceFuel(row)));
    dialog.SpecialFuelNameEC->setText(HeatSourceSpecialFuelName(row));
    SetEditReal(dialog.SpecialFuelEmissionFactorEC, HeatSourceSpecialFuelEmissionFactor(row), 3);
    SetEditReal(dialog.SpecialFuelPrimaryFactorEC, HeatSourceSpecialFuelPrimaryFactor(row), 3);
    if (RunModal(dialog) == QDialog::Accepted)
        StoreHeatSource(selected, list, dialog.Values());
}

void Dlg::DeleteHeatSourceBTClick(bool Primary) {
    QListWidget* list =
        Primary ? CommunityHeatingHeatSourcesLB : HWOnlyCommunityHeatingHeatSourcesLB;
    const int selected = SelectedListRow(list);
    if (selected < 0) {
        ShowInformation(QStringLiteral("Select an item to delete"));
        return;
    }
    // No and Cancel both leave the row in place. On Yes, takeItem hands ownership of the item to
    // the caller, hence the delete. The dwelling's string changes only when
    // SaveCommunityHeatSources runs.
    if (AskConfirmation(QStringLiteral("Are you sure you want to delete this item?"),
                        MessageButtons::YesNoCancel) == MessageResult::Yes)
        delete list->takeItem(selected);
}
