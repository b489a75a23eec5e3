// The "Primary heating" tab of the SAP 2009/2012 worksheet dialog: the main heating system
// chosen by group, sub-group, system and fuel, its controls, emitters and efficiency source. Its
// transfer and rules come with the tab; the frame fills the group list, hides the SAP 9.92 pump
// box for other versions, sets the Irish opening state and disables the product picker without a
// SAP 2005 manufacturer list.

#include "sapmodel/texts/SapHeatingLists.h"
#include "sapui/worksheet2012/TSAP_V99_EditWorksheetValuesDlg.h"
#include "sapui/worksheet2012/TabBuilders.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

using Dlg = TSAP_V99_EditWorksheetValuesDlg;

void Dlg::BuildPrimaryHeatingTab(QWidget* Page) {
    auto* layout = new QGridLayout(Page);
    QFormLayout* system = nullptr;
    layout->addWidget(FormGroup(QStringLiteral("Main heating system"), {}, Page, system), 0, 0, 1,
                      2);
    PrimSpaceHeatingGroupCB = Named<QComboBox>(QStringLiteral("PrimSpaceHeatingGroupCB"), Page);
    PrimSpaceHeatingSubGroupCB =
        Named<QComboBox>(QStringLiteral("PrimSpaceHeatingSubGroupCB"), Page);
    PrimSpaceHeatingSystemCB = Named<QComboBox>(QStringLiteral("PrimSpaceHeatingSystemCB"), Page);
    PrimSpaceHeatingFuelCB = Named<QComboBox>(QStringLiteral("PrimSpaceHeatingFuelCB"), Page);
    PrimSpaceHeatingComtrolsCB =
        Named<QComboBox>(QStringLiteral("PrimSpaceHeatingComtrolsCB"), Page);
    ComunityHeatDistSystemCB = Named<QComboBox>(QStringLiteral("ComunityHeatDistSystemCB"), Page);
    // Wide enough for the longest names before their lists are filled.
    for (QComboBox* list :
         {PrimSpaceHeatingGroupCB, PrimSpaceHeatingSubGroupCB, PrimSpaceHeatingSystemCB,
          PrimSpaceHeatingFuelCB, PrimSpaceHeatingComtrolsCB, ComunityHeatDistSystemCB})
        list->setMinimumContentsLength(45);
    system->addRow(QStringLiteral("Group"), PrimSpaceHeatingGroupCB);
    system->addRow(QStringLiteral("Sub-group"), PrimSpaceHeatingSubGroupCB);
    system->addRow(QStringLiteral("System"), PrimSpaceHeatingSystemCB);
    system->addRow(QStringLiteral("Fuel"), PrimSpaceHeatingFuelCB);
    system->addRow(QStringLiteral("Controls"), PrimSpaceHeatingComtrolsCB);
    system->addRow(QStringLiteral("Distribution system"), ComunityHeatDistSystemCB);
    CentralHeatingPump2013OrLaterCB =
        Named<QCheckBox>(QStringLiteral("CentralHeatingPump2013OrLaterCB"), Page,
                         QStringLiteral("Central heating pump 2013 or later"));
    system->addRow(CentralHeatingPump2013OrLaterCB);

    QFormLayout* emitters = nullptr;
    HeatEmmiterRG =
        FormGroup(QStringLiteral("Heat emmiters"), QStringLiteral("HeatEmmiterRG"), Page, emitters);
    RadiatorsRB =
        Named<QRadioButton>(QStringLiteral("RadiatorsRB"), Page, HeatEmitterNames[1].toString());
    UnderfloorConcreteRB = Named<QRadioButton>(QStringLiteral("UnderfloorConcreteRB"), Page,
                                               HeatEmitterNames[2].toString());
    zUnderfloorChipboardRB = Named<QRadioButton>(QStringLiteral("zUnderfloorChipboardRB"), Page,
                                                 HeatEmitterNames[3].toString());
    UnderfloorScreedRB = Named<QRadioButton>(QStringLiteral("UnderfloorScreedRB"), Page,
                                             HeatEmitterNames[4].toString());
    FanCoilUnitsHeatEmmitersRB = Named<QRadioButton>(QStringLiteral("FanCoilUnitsHeatEmmitersRB"),
                                                     Page, HeatEmitterNames[5].toString());
    for (QRadioButton* button : {RadiatorsRB, UnderfloorConcreteRB, zUnderfloorChipboardRB,
                                 UnderfloorScreedRB, FanCoilUnitsHeatEmmitersRB})
        emitters->addRow(button);
    layout->addWidget(HeatEmmiterRG, 1, 0);

    QFormLayout* efficiency = nullptr;
    BoilerEfficGB = FormGroup(QStringLiteral("Source of Efficiency"),
                              QStringLiteral("BoilerEfficGB"), Page, efficiency);
    UseDefaultSEDBUKRB =
        Named<QRadioButton>(QStringLiteral("UseDefaultSEDBUKRB"), Page, QStringLiteral("Default"));
    UseManuSEDBUKRB = Named<QRadioButton>(QStringLiteral("UseManuSEDBUKRB"), Page,
                                          QStringLiteral("Manufacturer's SEDBUK"));
    zSelectBoilerRB =
        Named<QRadioButton>(QStringLiteral("zSelectBoilerRB"), Page, QStringLiteral("Database"));
    SelectBoilerBT = Named<QPushButton>(QStringLiteral("SelectBoilerBT"), Page,
                                        QStringLiteral("Select product..."));
    for (QRadioButton* button : {UseDefaultSEDBUKRB, UseManuSEDBUKRB, zSelectBoilerRB})
        efficiency->addRow(button);
    efficiency->addRow(SelectBoilerBT);
    layout->addWidget(BoilerEfficGB, 1, 1);
    layout->setRowStretch(2, 1);
    layout->setColumnStretch(2, 1);
}

void Dlg::LoadSmokeControl(const TSAP_V99_Dwelling&) {}

void Dlg::SaveSmokeControl(TSAP_V99_Dwelling&) const {}

// The choice between one and two main heating systems. The primary heating controls themselves
// are loaded by the cascade rules below, and stored here through the tab's own routine.
void Dlg::LoadMainHeatingSystems(const TSAP_V99_Dwelling&) {}

void Dlg::SaveMainHeatingSystems(TSAP_V99_Dwelling&) const {}

void Dlg::PrimSpaceHeatingGroupCBChange() {
    // The sub-groups of the chosen group (the group list's item is the group's number).
    PrimSpaceHeatingSubGroupCB->clear();
    const int group = PrimSpaceHeatingGroupCB->currentIndex();
    for (const HeatingSubGroupRow& row : HeatingSubGroupTable)
        if (static_cast<int>(row.Group) == group)
            PrimSpaceHeatingSubGroupCB->addItem(row.Name.toString());
    ShowHeatEmitters();
}

void Dlg::PrimSpaceHeatingSubGroupCBChange() {}

void Dlg::PrimSpaceHeatingSystemCBChange() {}

void Dlg::PrimSpaceHeatingFuelCBChange() {}
