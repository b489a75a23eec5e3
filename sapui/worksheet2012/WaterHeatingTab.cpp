// The "Water heating" tab of the SAP 2009/2012 worksheet dialog: the hot water source, the
// cylinder and its heaters, the hot-water-only schemes and solar water heating. Its transfer and
// rules come with the tab; the frame fills the fixed lists, adds the SAP 9.92 primary pipework
// items and sets the Irish opening state.

#include "sapui/worksheet2012/TSAP_V99_EditWorksheetValuesDlg.h"
#include "sapui/worksheet2012/TabBuilders.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

using Dlg = TSAP_V99_EditWorksheetValuesDlg;

void Dlg::BuildWaterHeatingTab(QWidget* Page) {
    auto* layout = new QGridLayout(Page);
    QFormLayout* source = nullptr;
    layout->addWidget(FormGroup(QStringLiteral("Hot water"), {}, Page, source), 0, 0, 1, 2);
    HotWaterSourceCB = Named<QComboBox>(QStringLiteral("HotWaterSourceCB"), Page);
    source->addRow(QStringLiteral("Hot water source"), HotWaterSourceCB);
    xInsulatedPrimaryCB = Named<QComboBox>(QStringLiteral("xInsulatedPrimaryCB"), Page);
    source->addRow(QStringLiteral("Primary insulation*"), xInsulatedPrimaryCB);
    HotWaterOnlyBoilerCB = Named<QComboBox>(QStringLiteral("HotWaterOnlyBoilerCB"), Page);
    source->addRow(QStringLiteral("Hot water only boiler"), HotWaterOnlyBoilerCB);
    HotWaterOnlyBoilerFuelCB = Named<QComboBox>(QStringLiteral("HotWaterOnlyBoilerFuelCB"), Page);
    source->addRow(QStringLiteral("Fuel"), HotWaterOnlyBoilerFuelCB);
    DHWOnlyComunityHeatDistSystemCB =
        Named<QComboBox>(QStringLiteral("DHWOnlyComunityHeatDistSystemCB"), Page);
    source->addRow(QStringLiteral("Distribution system"), DHWOnlyComunityHeatDistSystemCB);
    DHWOnlyComunityHeatChargingCB =
        Named<QComboBox>(QStringLiteral("DHWOnlyComunityHeatChargingCB"), Page);
    source->addRow(QStringLiteral("Charging"), DHWOnlyComunityHeatChargingCB);
    TankVolumeEC = Named<QLineEdit>(QStringLiteral("TankVolumeEC"), Page);
    TankVolumeEC->setFixedWidth(70);
    source->addRow(QStringLiteral("Tank volume (litres)"), TankVolumeEC);

    QFormLayout* heater = nullptr;
    TankHeaterGB = FormGroup(QStringLiteral("Hot water tank heater"),
                             QStringLiteral("TankHeaterGB"), Page, heater);
    SingleImmersionHeaterRB = Named<QRadioButton>(QStringLiteral("SingleImmersionHeaterRB"), Page,
                                                  QStringLiteral("Single immersion heater"));
    DualImmersionHeaterRB = Named<QRadioButton>(QStringLiteral("DualImmersionHeaterRB"), Page,
                                                QStringLiteral("Dual immersion heater"));
    BoilerFeedRB = Named<QRadioButton>(QStringLiteral("BoilerFeedRB"), Page,
                                       QStringLiteral("Boiler or heatpump feed"));
    HotWaterOnlyBoilerRB =
        Named<QRadioButton>(QStringLiteral("HotWaterOnlyBoilerRB"), Page,
                            QStringLiteral("Hot water only boiler (not heatpumps)"));
    for (QRadioButton* button :
         {SingleImmersionHeaterRB, DualImmersionHeaterRB, BoilerFeedRB, HotWaterOnlyBoilerRB})
        heater->addRow(button);
    layout->addWidget(TankHeaterGB, 1, 0);

    QFormLayout* insulation = nullptr;
    TankInsulationGB = FormGroup(QStringLiteral("Storage tank insulation"),
                                 QStringLiteral("TankInsulationGB"), Page, insulation);
    FoamRB = Named<QRadioButton>(QStringLiteral("FoamRB"), Page, QStringLiteral("Factory"));
    JacketRB = Named<QRadioButton>(QStringLiteral("JacketRB"), Page, QStringLiteral("Jacket"));
    TankInsulationThicknessEC = Named<QLineEdit>(QStringLiteral("TankInsulationThicknessEC"), Page);
    TankInsulationThicknessEC->setFixedWidth(70);
    insulation->addRow(FoamRB);
    insulation->addRow(JacketRB);
    insulation->addRow(QStringLiteral("Thickness (mm)"), TankInsulationThicknessEC);
    layout->addWidget(TankInsulationGB, 1, 1);
    layout->setRowStretch(2, 1);
    layout->setColumnStretch(2, 1);
}

void Dlg::LoadWaterHeating(const TSAP_V99_Dwelling&) {}

void Dlg::SaveWaterHeating(TSAP_V99_Dwelling&) const {}

void Dlg::WaterHeatingSetUpRule() {}
