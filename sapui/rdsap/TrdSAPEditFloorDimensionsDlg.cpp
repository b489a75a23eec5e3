/*
 * Provides two small input forms used around building parts: one for the dimensions of a storey,
 * one for a description and an age band. Neither stores anything by itself on OK. For a storey the
 * caller runs loadFrom, shows the form and calls saveTo on acceptance, as the building part dialog
 * does with a local copy. FloorRule ties the visible fields to the storey number, and saveTo
 * follows the same condition.
 */
#include "sapui/rdsap/TrdSAPEditFloorDimensionsDlg.h"

#include "core/Common.h"
#include "core/text/NumberFormat.h"
#include "corewidgets/dialogs/CodedLists.h"
#include "corewidgets/dialogs/DialogRules.h"
#include "sap2012/rdsap/RdSapDialogRules.h"
#include "sap2012/rdsap/TrdSAPBuildingPart.h"
#include "sapui/SapDialogParts.h"
#include "uvalueui/material/DialogParts.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

TrdSAPEditFloorDimensionsDlg::TrdSAPEditFloorDimensionsDlg(QWidget* parent) : CalvixDialog(parent) {
    setObjectName(QStringLiteral("TrdSAPEditFloorDimensionsDlg"));
    setWindowTitle(QStringLiteral("New/Edit Floor Dimensions"));
    FloorSE = new QSpinBox;
    FloorSE->setObjectName(QStringLiteral("FloorSE"));
    // A spin box clamps what it is given, so a storey number above 10 would be loaded, and then
    // saved, as 10.
    FloorSE->setRange(0, 10);
    TotalFloorAreaEC = NamedEdit(QStringLiteral("TotalFloorAreaEC"));
    HeatLossPerimeterEC = NamedEdit(QStringLiteral("HeatLossPerimeterEC"));
    RoomHeightEC = NamedEdit(QStringLiteral("RoomHeightEC"));
    FloorConstructionCB =
        NamedCodedList(QStringLiteral("FloorConstructionCB"), FloorConstructionItems());
    FloorInsulationCB = NamedCodedList(QStringLiteral("FloorInsulationCB"), FloorInsulationItems());
    FloorConstructionST =
        NamedLabel(QStringLiteral("Construction:"), QStringLiteral("FloorConstructionST"));
    FloorInsulationST =
        NamedLabel(QStringLiteral("Insulation:"), QStringLiteral("FloorInsulationST"));
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Floor:"), FloorSE);
    form->addRow(QStringLiteral("Area (m²):"), TotalFloorAreaEC);
    form->addRow(QStringLiteral("Perimeter (m):"), HeatLossPerimeterEC);
    form->addRow(QStringLiteral("Room height (m):"), RoomHeightEC);
    form->addRow(FloorConstructionST, FloorConstructionCB);
    form->addRow(FloorInsulationST, FloorInsulationCB);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(OkCancelButtons(this));
    setMinimumWidth(340);
    ConnectChangeRule(FloorSE, this, [this] { FloorRule(); });
}

// Hides the labels together with their lists, so no caption is left without a field on the upper
// floors.
void TrdSAPEditFloorDimensionsDlg::FloorRule() {
    const bool ground = FloorSE->value() == 0;
    // The element type is spelled out because the list mixes labels and combo boxes, from which no
    // common pointer type can be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{FloorConstructionCB, FloorConstructionST,
                                                      FloorInsulationCB, FloorInsulationST})
        w->setVisible(ground);
}

void TrdSAPEditFloorDimensionsDlg::loadFrom(const TrdSAPFloorDimension& Floor) {
    FloorSE->setValue(Floor.Floor);
    TotalFloorAreaEC->setText(FormatFixed(Floor.TotalFloorArea, 2));
    HeatLossPerimeterEC->setText(FormatFixed(Floor.HeatLossPerimeter, 2));
    RoomHeightEC->setText(FormatFixed(Floor.RoomHeight, 2));
    FloorConstructionCB->selectCode(QString::number(Floor.FloorConstruction));
    FloorInsulationCB->selectCode(QString::number(Floor.FloorInsulation));
    // A new spin box already stands at 0, so loading floor 0 signals no change; the direct call
    // sets the visibility in that case too.
    FloorRule();
}

void TrdSAPEditFloorDimensionsDlg::saveTo(TrdSAPFloorDimension& Floor) const {
    Floor.Floor = FloorSE->value();
    Floor.TotalFloorArea = StrToReal(TotalFloorAreaEC->text());
    Floor.HeatLossPerimeter = StrToReal(HeatLossPerimeterEC->text());
    Floor.RoomHeight = StrToReal(RoomHeightEC->text());
    // The hidden lists are not stored for an upper floor. If a storey is renumbered from 0 to 1,
    // its former construction and insulation codes stay in the structure.
    if (Floor.Floor == 0) {
        if (FloorConstructionCB->currentIndex() >= 0)
            Floor.FloorConstruction = FloorConstructionCB->currentCode().toInt();
        if (FloorInsulationCB->currentIndex() >= 0)
            Floor.FloorInsulation = FloorInsulationCB->currentCode().toInt();
    }
}

// Has no load or save of its own: the caller works with the public DescriptionEC and AgeCB
// directly.
TrdSAPBuildingPartNameDlg::TrdSAPBuildingPartNameDlg(QWidget* parent) : CalvixDialog(parent) {
    setObjectName(QStringLiteral("TrdSAPBuildingPartNameDlg"));
    setWindowTitle(QStringLiteral("Edit Building Part"));
    DescriptionEC = NamedEdit(QStringLiteral("DescriptionEC"));
    // No country is given to this dialog, so the bands are listed as they come, without the years
    // that the building part dialog adds.
    AgeCB = NamedCodedList(QStringLiteral("AgeCB"), AgeBandItems());
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Description"), DescriptionEC);
    form->addRow(QStringLiteral("Age"), AgeCB);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(OkCancelButtons(this));
    setMinimumWidth(320);
}
