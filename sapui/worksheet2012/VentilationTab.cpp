// The "Ventilation" tab of the SAP 2009/2012 worksheet dialog. Its controls, transfer and rules
// come with the tab; the frame and the Dimensions tab use the number of storeys.

#include "sapui/worksheet2012/TSAP_V99_EditWorksheetValuesDlg.h"
#include "sapui/worksheet2012/TabBuilders.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

using Dlg = TSAP_V99_EditWorksheetValuesDlg;

void Dlg::BuildVentilationTab(QWidget* Page) {
    auto* layout = new QVBoxLayout(Page);
    QFormLayout* rows = nullptr;
    layout->addWidget(FormGroup(QStringLiteral(" Construction "), {}, Page, rows));
    // Written by the storey rule of the Dimensions tab.
    NumberOfStoreysEC = Named<QLineEdit>(QStringLiteral("NumberOfStoreysEC"), Page);
    NumberOfStoreysEC->setFixedWidth(70);
    rows->addRow(QStringLiteral("Number of storeys"), NumberOfStoreysEC);
    layout->addStretch(1);
}

void Dlg::LoadVentilation(const TSAP_V99_Dwelling&) {}

void Dlg::SaveVentilation(TSAP_V99_Dwelling&) const {}

void Dlg::AsBuiltOrDesignedRule() {}

void Dlg::SmallDevelopmentRule() {}

void Dlg::ScotlandVentilationAdjustment() {}
