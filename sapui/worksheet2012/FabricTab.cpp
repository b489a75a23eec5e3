// The "Walls, roofs & floors" tab of the SAP 2009/2012 worksheet dialog: the opaque elements,
// thermal bridging and the thermal mass. The element grid's fill, its buttons and handlers come
// with the tab; the frame opens an element through EditElementHook, checks the thermal bridging
// choices when the dialog closes, and the Dimensions tab's storey rule rewrites the thermal mass
// parameter.

#include "corewidgets/ControlHelpers.h"
#include "corewidgets/StringGrid.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/texts/SapFabricLists.h"
#include "sapui/worksheet2012/TSAP_V99_EditWorksheetValuesDlg.h"
#include "sapui/worksheet2012/TabBuilders.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

using Dlg = TSAP_V99_EditWorksheetValuesDlg;

void Dlg::BuildWallsRoofsFloorsTab(QWidget* Page) {
    auto* layout = new QVBoxLayout(Page);
    ElementsSG = Named<QTableWidget>(QStringLiteral("ElementsSG"), Page);
    ElementsSG->setColumnCount(static_cast<int>(ElementGridHeadings.size()));
    ElementsSG->setRowCount(3);
    SetGridFixedRows(ElementsSG, 2);
    for (int col = 0; col < ElementsSG->columnCount(); ++col) {
        const TwoLineHeading& heading = ElementGridHeadings[static_cast<std::size_t>(col)];
        SetGridCell(ElementsSG, col, 0, heading.Line1.toString());
        SetGridCell(ElementsSG, col, 1, heading.Line2.toString());
    }
    layout->addWidget(ElementsSG, 1);

    auto* lower = new QHBoxLayout;
    QFormLayout* bridging = nullptr;
    lower->addWidget(FormGroup(QStringLiteral("Thermal Bridging"), {}, Page, bridging));
    EnterHTBCB = Named<QRadioButton>(QStringLiteral("EnterHTBCB"), Page,
                                     QStringLiteral("Enter Htb value manually"));
    EnterThermalBridgingYvalueCB =
        Named<QRadioButton>(QStringLiteral("EnterThermalBridgingYvalueCB"), Page,
                            QStringLiteral("Enter y value manually"));
    NotAccreditedConstructionDetailsCB =
        Named<QRadioButton>(QStringLiteral("NotAccreditedConstructionDetailsCB"), Page,
                            QStringLiteral("Not accredited construction details "));
    ThermalBridgingGroup = new QButtonGroup(this);
    zImportedSAPForEPCIssueOnlyManualYValueCB =
        Named<QCheckBox>(QStringLiteral("zImportedSAPForEPCIssueOnlyManualYValueCB"), Page,
                         QStringLiteral("Imported SAP 9.81/9.90 for EPC issue only"));
    ScotishImportedSAPForEPCIssueOnlyNotAccreditedDetailsCB =
        Named<QCheckBox>(QStringLiteral("ScotishImportedSAPForEPCIssueOnlyNotAccreditedDetailsCB"),
                         Page, QStringLiteral("Imported SAP 9.81/9.90 for EPC issue only"));
    for (QRadioButton* button :
         {EnterHTBCB, EnterThermalBridgingYvalueCB, NotAccreditedConstructionDetailsCB})
        ThermalBridgingGroup->addButton(button);
    bridging->addRow(EnterHTBCB);
    bridging->addRow(EnterThermalBridgingYvalueCB);
    bridging->addRow(zImportedSAPForEPCIssueOnlyManualYValueCB);
    bridging->addRow(NotAccreditedConstructionDetailsCB);
    bridging->addRow(ScotishImportedSAPForEPCIssueOnlyNotAccreditedDetailsCB);

    QFormLayout* mass = nullptr;
    lower->addWidget(FormGroup(QStringLiteral("Thermal mass"), {}, Page, mass));
    TotalHeatCapacityST =
        Named<QLabel>(QStringLiteral("TotalHeatCapacityST"), Page, QStringLiteral("0.00"));
    mass->addRow(QStringLiteral("Total heat capacity:"), TotalHeatCapacityST);
    UserDefinedTMPCB = Named<QCheckBox>(QStringLiteral("UserDefinedTMPCB"), Page,
                                        QStringLiteral("User defined Thermal Mass Parameter"));
    mass->addRow(UserDefinedTMPCB);
    TMP_EC = Named<QLineEdit>(QStringLiteral("TMP_EC"), Page);
    TMP_EC->setFixedWidth(70);
    mass->addRow(QStringLiteral("TMP"), TMP_EC);
    lower->addStretch(1);
    layout->addLayout(lower);
}

void Dlg::LoadThermalBridging(const TSAP_V99_Dwelling& D) {
    // The three buttons are one group: at most one ends checked, the last one set here.
    UncheckAllButtons(ThermalBridgingGroup);
    if (D.EnterThermalBridgingYvalue)
        EnterThermalBridgingYvalueCB->setChecked(true);
    zImportedSAPForEPCIssueOnlyManualYValueCB->setChecked(
        D.getAB(BoolValue::ImportedForEPCManualYValue));
    ScotishImportedSAPForEPCIssueOnlyNotAccreditedDetailsCB->setChecked(
        D.getAB(BoolValue::ImportedForEPCNotAccredited));
    if (D.UserSpecifiedHtb)
        EnterHTBCB->setChecked(true);
    if (D.AllDetailsAreRobust == AllDetailsAreRobustType::id_AllDetailsAreNOTRobust)
        NotAccreditedConstructionDetailsCB->setChecked(true);
}

void Dlg::SaveThermalBridging(TSAP_V99_Dwelling& D) const {
    D.UserSpecifiedHtb = EnterHTBCB->isChecked();
    D.AllDetailsAreRobust = NotAccreditedConstructionDetailsCB->isChecked()
                                ? AllDetailsAreRobustType::id_AllDetailsAreNOTRobust
                                : AllDetailsAreRobustType::id_AllDetailsAreRobust;
    D.EnterThermalBridgingYvalue = EnterThermalBridgingYvalueCB->isChecked();
    D.SetAB(BoolValue::ImportedForEPCManualYValue,
            zImportedSAPForEPCIssueOnlyManualYValueCB->isChecked());
    D.SetAB(BoolValue::ImportedForEPCNotAccredited,
            ScotishImportedSAPForEPCIssueOnlyNotAccreditedDetailsCB->isChecked());
}

void Dlg::LoadFabricGrids(const TSAP_V99_Dwelling& D) {
    // One row per element below the headings, so that element i is grid row i + 2.
    SetGridDataRows(ElementsSG, D.ElementCollection ? D.ElementCollection->count() : 0);
}

void Dlg::SaveFabricGrids(TSAP_V99_Dwelling&) const {}

void Dlg::ImportedForEPCYvalueRule() {}
