// The "Water heating" tab of the SAP 2009/2012 worksheet dialog: the hot water source, the
// cylinder and its heaters, the hot-water-only schemes and solar water heating. Its transfer and
// rules come with the tab; the frame fills the fixed lists, adds the SAP 9.92 primary pipework
// items and sets the Irish opening state. The heating tabs' rules set the heat pump and summer
// immersion boxes; the hot-water-only heat sources are handled with the primary heating tab's
// (CommunityHeatSources.cpp).

#include "sapui/worksheet2012/TSAP_V99_EditWorksheetValuesDlg.h"
#include "sapui/worksheet2012/TabBuilders.h"
#include "sapui/worksheet2012/WorksheetDialogRules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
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

    // The controls the heating tabs' rules read or set.
    auto radio = [Page](const char* Name, const char* Caption) {
        return Named<QRadioButton>(QLatin1String(Name), Page, QLatin1String(Caption));
    };
    QFormLayout* store = nullptr;
    ThermalStoreTypeGB = FormGroup(QStringLiteral("Thermal store type"),
                                   QStringLiteral("ThermalStoreTypeGB"), Page, store);
    HotWaterOnlyThermalStoreRB = radio("HotWaterOnlyThermalStoreRB", "Hot water only");
    IntegratedThermalStoreRB = radio("IntegratedThermalStoreRB", "Integrated");
    store->addRow(HotWaterOnlyThermalStoreRB);
    store->addRow(IntegratedThermalStoreRB);
    layout->addWidget(ThermalStoreTypeGB, 2, 0);
    QFormLayout* combi = nullptr;
    CombiBoilerTypeGB = FormGroup(QStringLiteral("Combination boiler type"),
                                  QStringLiteral("CombiBoilerTypeGB"), Page, combi);
    InstantCombiRB = radio("InstantCombiRB", "Instantaneous");
    StorageCombiPrimRB = radio("StorageCombiPrimRB", "Storage with a primary store");
    StorageCombiSecondRB = radio("StorageCombiSecondRB", "Storage with secondary store");
    for (QRadioButton* button : {InstantCombiRB, StorageCombiPrimRB, StorageCombiSecondRB})
        combi->addRow(button);
    layout->addWidget(CombiBoilerTypeGB, 2, 1);
    CylinderStatCB = Named<QCheckBox>(QStringLiteral("CylinderStatCB"), Page,
                                      QStringLiteral("Cylinder thermostat"));
    HeatPumpSupplementedByImmersionCB =
        Named<QCheckBox>(QStringLiteral("HeatPumpSupplementedByImmersionCB"), Page,
                         QStringLiteral("Supplemented by immersion heater"));
    SummerImmersionHeaterCB = Named<QCheckBox>(QStringLiteral("SummerImmersionHeaterCB"), Page,
                                               QStringLiteral("Summer immersion heater"));
    for (QCheckBox* box :
         {CylinderStatCB, HeatPumpSupplementedByImmersionCB, SummerImmersionHeaterCB})
        heater->addRow(box);

    // The hot-water-only community scheme's heat sources.
    QFormLayout* community = nullptr;
    auto* communityGB =
        FormGroup(QStringLiteral("Hot water only community heating"),
                  QStringLiteral("HotWaterOnlyCommunityHeatingGB"), Page, community);
    DHWOnlyComunityHeatDistSystemCalculatedValueEC =
        Named<QLineEdit>(QStringLiteral("DHWOnlyComunityHeatDistSystemCalculatedValueEC"), Page);
    DHWOnlyComunityHeatDistSystemCalculatedValueEC->setFixedWidth(70);
    DHWOnlyComunityHeatDistSystemCalculatedValueEC->setToolTip(QStringLiteral("Calculated Value"));
    community->addRow(QStringLiteral("Distribution loss factor"),
                      DHWOnlyComunityHeatDistSystemCalculatedValueEC);
    HWOnlyCommunityHeatingHeatSourcesLB =
        Named<QListWidget>(QStringLiteral("HWOnlyCommunityHeatingHeatSourcesLB"), Page);
    ShowHeatSourceRowsSorted(HWOnlyCommunityHeatingHeatSourcesLB);
    HWOnlyCommunityHeatingHeatSourcesLB->setMinimumWidth(840);
    HWOnlyCommunityHeatingHeatSourcesLB->setFixedHeight(70);
    community->addRow(QStringLiteral("Heat sources"), HWOnlyCommunityHeatingHeatSourcesLB);
    NewDHWOnlyHeatSourceBT = Named<QPushButton>(QStringLiteral("NewDHWOnlyHeatSourceBT"), Page,
                                                QStringLiteral("New..."));
    EditDHWOnlyHeatSourceBT = Named<QPushButton>(QStringLiteral("EditDHWOnlyHeatSourceBT"), Page,
                                                 QStringLiteral("Edit..."));
    DeleteDHWOnlyHeatSourceBT = Named<QPushButton>(QStringLiteral("DeleteDHWOnlyHeatSourceBT"),
                                                   Page, QStringLiteral("Delete"));
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button :
         {NewDHWOnlyHeatSourceBT, EditDHWOnlyHeatSourceBT, DeleteDHWOnlyHeatSourceBT})
        buttons->addWidget(button);
    buttons->addStretch(1);
    community->addRow(QString(), buttons);
    layout->addWidget(communityGB, 3, 0, 1, 2);
    connect(NewDHWOnlyHeatSourceBT, &QPushButton::clicked, this,
            [this] { NewHeatSourceBTClick(false); });
    connect(EditDHWOnlyHeatSourceBT, &QPushButton::clicked, this,
            [this] { EditHeatSourceBTClick(false); });
    connect(DeleteDHWOnlyHeatSourceBT, &QPushButton::clicked, this,
            [this] { DeleteHeatSourceBTClick(false); });
    connect(HWOnlyCommunityHeatingHeatSourcesLB, &QListWidget::itemDoubleClicked, this,
            [this] { EditHeatSourceBTClick(false); });
    layout->setRowStretch(4, 1);
    layout->setColumnStretch(2, 1);
}

void Dlg::LoadWaterHeating(const TSAP_V99_Dwelling&) {}

void Dlg::SaveWaterHeating(TSAP_V99_Dwelling&) const {}

void Dlg::WaterHeatingSetUpRule() {}
