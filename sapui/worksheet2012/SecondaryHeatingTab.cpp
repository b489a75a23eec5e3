// The "Secondary heating" tab of the SAP 2009/2012 worksheet dialog. Its controls, transfer and
// rules come with the tab; the frame fills the group list and sets the Irish opening state.

#include "sapui/worksheet2012/TSAP_V99_EditWorksheetValuesDlg.h"
#include "sapui/worksheet2012/TabBuilders.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QVBoxLayout>

using Dlg = TSAP_V99_EditWorksheetValuesDlg;

void Dlg::BuildSecondaryHeatingTab(QWidget* Page) {
    auto* layout = new QVBoxLayout(Page);
    QFormLayout* rows = nullptr;
    layout->addWidget(FormGroup(QStringLiteral("Secondary heating system"), {}, Page, rows));
    SecondSpaceHeatingGroupCB = Named<QComboBox>(QStringLiteral("SecondSpaceHeatingGroupCB"), Page);
    rows->addRow(QStringLiteral("Group"), SecondSpaceHeatingGroupCB);
    layout->addStretch(1);
}

void Dlg::LoadSecondaryHeating(const TSAP_V99_Dwelling&) {}

void Dlg::SaveSecondaryHeating(TSAP_V99_Dwelling&) const {}
