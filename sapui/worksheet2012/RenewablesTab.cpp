// The "PV & Alt.Tech." tab of the SAP 2009/2012 worksheet dialog: photovoltaics, flue gas heat
// recovery and the Appendix Q items. Its controls, transfer and rules come with the tab; the
// frame fills the two fuel lists, and its StoreAppendixQItem builds the list entries.

#include "corewidgets/dialogs/CodedLists.h"
#include "sapui/worksheet2012/TSAP_V99_EditWorksheetValuesDlg.h"
#include "sapui/worksheet2012/TabBuilders.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QListWidget>
#include <QVBoxLayout>

using Dlg = TSAP_V99_EditWorksheetValuesDlg;

void Dlg::BuildRenewablesTab(QWidget* Page) {
    auto* layout = new QVBoxLayout(Page);
    QFormLayout* rows = nullptr;
    layout->addWidget(FormGroup(QStringLiteral("Special features"), {}, Page, rows));
    AltTechFuelTypeSavedCB = Named<CodedComboBox>(QStringLiteral("AltTechFuelTypeSavedCB"), Page);
    rows->addRow(QStringLiteral("Fuel saved"), AltTechFuelTypeSavedCB);
    AltTechFuelTypeUsededCB = Named<CodedComboBox>(QStringLiteral("AltTechFuelTypeUsededCB"), Page);
    rows->addRow(QStringLiteral("Fuel used"), AltTechFuelTypeUsededCB);
    OtherAppendixQTechListLB = Named<QListWidget>(QStringLiteral("OtherAppendixQTechListLB"), Page);
    OtherAppendixQTechListLB->setSortingEnabled(true);
    rows->addRow(QStringLiteral("Appendix Q items"), OtherAppendixQTechListLB);
    FlueGasHeatRecoveryCB =
        Named<QCheckBox>(QStringLiteral("FlueGasHeatRecoveryCB"), Page, QStringLiteral("FGHRS"));
    FlueGasHeatRecoveryCB->setToolTip(QStringLiteral("Flue Gas Heat Recovery System"));
    rows->addRow(FlueGasHeatRecoveryCB);
    layout->addStretch(1);
}

void Dlg::LoadRenewables(const TSAP_V99_Dwelling&) {}

void Dlg::SaveRenewables(TSAP_V99_Dwelling&) const {}

void Dlg::LoadAppendixQ(const TSAP_V99_Dwelling&) {}

void Dlg::SaveAppendixQ(TSAP_V99_Dwelling&) const {}
