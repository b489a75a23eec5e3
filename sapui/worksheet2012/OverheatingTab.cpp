// The "Overheating & Cooling" tab of the SAP 2009/2012 worksheet dialog. Its controls, transfer
// (the thermal mass of the Walls, roofs & floors tab included) and rules come with the tab; the
// frame fills the two fixed lists.

#include "sapui/worksheet2012/TSAP_V99_EditWorksheetValuesDlg.h"
#include "sapui/worksheet2012/TabBuilders.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QVBoxLayout>

using Dlg = TSAP_V99_EditWorksheetValuesDlg;

void Dlg::BuildOverheatingTab(QWidget* Page) {
    auto* layout = new QVBoxLayout(Page);
    QFormLayout* rows = nullptr;
    layout->addWidget(FormGroup(QStringLiteral("Summer overheating"), {}, Page, rows));
    BuildingFormCB = Named<QComboBox>(QStringLiteral("BuildingFormCB"), Page);
    rows->addRow(QStringLiteral("Building form"), BuildingFormCB);
    WindowOpeningCB = Named<QComboBox>(QStringLiteral("WindowOpeningCB"), Page);
    rows->addRow(QStringLiteral("Window opening"), WindowOpeningCB);
    layout->addStretch(1);
}

void Dlg::LoadOverheating(const TSAP_V99_Dwelling& D) {
    LoadThermalMass(D);
}

void Dlg::SaveOverheating(TSAP_V99_Dwelling& D) const {
    SaveThermalMass(D);
}
