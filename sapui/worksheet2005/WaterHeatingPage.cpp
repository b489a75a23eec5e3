// The "Water heating" page of the SAP 2005 worksheet dialog: the source of domestic hot water and
// the groups it needs (storage tank, tank heater, combination boiler type, thermal store, CPSU,
// instantaneous heater fuel), the solar water heating panel and hot-water-only community
// heating. SetupControls shows exactly the groups the chosen source needs.

#include "corewidgets/ControlHelpers.h"
#include "corewidgets/dialogs/CodedLists.h"
#include "corewidgets/dialogs/DialogRules.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sapmodel/tables/SapFuelTables.h"
#include "sapmodel/texts/SapHeatingLists.h"
#include "sapui/SapDialogParts.h"
#include "sapui/worksheet2005/RadioGroupBox.h"
#include "sapui/worksheet2005/TSAP_V98_EditWorksheetValuesDlg.h"
#include "sapui/worksheet2012/WorksheetControls.h"
#include "sapui/worksheet2012/WorksheetDialogRules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include <array>

using Dlg = TSAP_V98_EditWorksheetValuesDlg;

namespace {

// The position of a text is its meaning: SetupControls switches on the row number, from 0 for the
// storage tank to 8 for community heating with hot water only. A row inserted, removed or moved
// here needs the same change in that switch and in its tests for sources 5 and 6.
const QStringList kHotWaterSources = {
    QStringLiteral("Hot water storage tank"),
    QStringLiteral("Instantaneous water heating at point of use"),
    QStringLiteral("Combination boiler"),
    QStringLiteral("Community heating scheme"),
    QStringLiteral("Multi-point gas water heater or heat exchange built into a gas warm air "
                   "system"),
    QStringLiteral("Boiler with a thermal store"),
    QStringLiteral("Combined primary storage unit (CPSU)"),
    QStringLiteral("MicroCHP or Heat Pump"),
    QStringLiteral("Community heating scheme - domestic hot water only"),
};

const QStringList kSolarDirections = {QStringLiteral("South"), QStringLiteral("SE/SW"),
                                      QStringLiteral("East/West"), QStringLiteral("NE/NW"),
                                      QStringLiteral("North")};
const QStringList kSolarPitches = {QStringLiteral("Horizontal"), QStringLiteral("30 degrees"),
                                   QStringLiteral("45 degrees"), QStringLiteral("60 degrees"),
                                   QStringLiteral("Vertical")};
const QStringList kOvershading = {QStringLiteral("Heavy (>80 % sky blocked)"),
                                  QStringLiteral("Significant (>60-80 % sky blocked) "),
                                  QStringLiteral("Modest (20-60 % sky blocked) "),
                                  QStringLiteral("None or very little  (<20 % sky blocked)")};

// The zero-loss efficiency and heat loss coefficient of each collector type.
constexpr std::array<std::pair<double, double>, 3> kCollectorDefaults = {
    {{0.6, 3.0}, {0.75, 6.0}, {0.9, 20.0}}};

// The fuel rows of the hot water only boiler list: 1 and 4 to 12.
QStringList HotWaterOnlyBoilerFuels() {
    // The result does not keep the row numbers of the table. Entry 0 is row 1, and entry n from 1
    // upwards is row n + 3, so entry 1 is row 4 and entry 9, the last, is row 12. Code that turns
    // the chosen entry into a fuel has to allow for this gap.
    QStringList names;
    const auto& table = V98FuelsTable();
    names << table[1].FuelName;
    for (std::size_t row = 4; row <= 12; ++row)
        names << table[row].FuelName;
    return names;
}

// Adds the field to the form as well as creating it, so the order of the calls is the order of the
// rows on screen.
QLineEdit* EditIn(QFormLayout* Rows, const QString& Caption, const QString& Name, QWidget* Parent) {
    QLineEdit* edit = FixedWidthEdit(Name, Parent);
    Rows->addRow(Caption, edit);
    return edit;
}

QGroupBox* Group(const QString& Caption, const QString& Name, QWidget* Parent) {
    auto* box = new QGroupBox(Caption, Parent);
    box->setObjectName(Name);
    return box;
}

} // namespace

// Creates the controls in three columns and connects the rules last, when the controls of this
// page that they touch exist. SetupControls arranges the groups for the chosen source, and the
// smaller handlers keep presets and typed figures in step. Some controls the rules use, such as
// BoilerInterlockCB and PrimSpaceHeatingFuelCB, are not created here, so they must exist before a
// rule runs.
void Dlg::BuildWaterHeatingPage(QWidget* Page) {
    auto* columns = new QHBoxLayout(Page);
    auto* left = new QVBoxLayout;
    auto* middle = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    columns->addLayout(left, 3);
    columns->addLayout(middle, 2);
    columns->addLayout(right, 3);

    auto* sourceBox = Group(QStringLiteral("Source of domestic hot water"),
                            QStringLiteral("HotWaterSourceGB"), Page);
    auto* source = new QVBoxLayout(sourceBox);
    HotWaterSourceCB = NamedList(QStringLiteral("HotWaterSourceCB"), kHotWaterSources);
    HotWaterSourceCB->setMinimumContentsLength(30);
    source->addWidget(HotWaterSourceCB);
    RequiredST = new QLabel(QStringLiteral("* Required by the Building Regulations"), sourceBox);
    RequiredST->setObjectName(QStringLiteral("RequiredST"));
    source->addWidget(RequiredST);
    left->addWidget(sourceBox);

    TankHeaterGB =
        Group(QStringLiteral("Hot water tank heater"), QStringLiteral("TankHeaterGB"), Page);
    auto* heater = new QVBoxLayout(TankHeaterGB);
    // SetupControls goes by these row numbers: 0 and 1 are the immersion heaters, 2 is the boiler
    // feed that sources 5 and 6 force, 3 is the hot water only boiler.
    TankHeaterRG =
        new RadioGroupBox(QStringLiteral("TankHeaterRG"), QString(),
                          {QStringLiteral("Single electric immersion heater"),
                           QStringLiteral("Dual electric immersion heater"),
                           QStringLiteral("Boiler feed"), QStringLiteral("Hot water only boiler")},
                          TankHeaterGB);
    TankHeaterRG->setFlat(true);
    heater->addWidget(TankHeaterRG);
    HeatPumpSupplementedByImmersionCB =
        NamedCheck(QStringLiteral("Supplemented by immersion heater"),
                   QStringLiteral("HeatPumpSupplementedByImmersionCB"));
    SummerImmersionHeaterCB = NamedCheck(QStringLiteral("Summer immersion heater"),
                                         QStringLiteral("SummerImmersionHeaterCB"));
    HotWaterOnlyBoilerCB = NamedList(QStringLiteral("HotWaterOnlyBoilerCB"));
    for (QStringView name : HotWaterBoilerNames)
        HotWaterOnlyBoilerCB->addItem(name.toString());
    // A combo box selects its first row as soon as an item is added to it. Setting -1 undoes that,
    // so an untouched list means no boiler instead of the first one.
    HotWaterOnlyBoilerCB->setCurrentIndex(-1);
    HotWaterOnlyBoilerCB->setMinimumContentsLength(30);
    HotWaterOnlyBoilerFuelCB =
        NamedList(QStringLiteral("HotWaterOnlyBoilerFuelCB"), HotWaterOnlyBoilerFuels());
    auto* boilerRows = new QFormLayout;
    boilerRows->addRow(HotWaterOnlyBoilerCB);
    boilerRows->addRow(QStringLiteral("Fuel"), HotWaterOnlyBoilerFuelCB);
    heater->addWidget(HeatPumpSupplementedByImmersionCB);
    heater->addWidget(SummerImmersionHeaterCB);
    heater->addLayout(boilerRows);
    left->addWidget(TankHeaterGB);

    // Row 0 is the type without a store. SetupControls shows the tank groups for the other rows,
    // so Instantaneous has to stay first.
    CombiBoilerTypeGB = new RadioGroupBox(
        QStringLiteral("CombiBoilerTypeGB"), QStringLiteral("Combination boiler type"),
        {QStringLiteral("Instantaneous"), QStringLiteral("Storage with a primary store"),
         QStringLiteral("Storage with secondary store")},
        Page);
    left->addWidget(CombiBoilerTypeGB);
    InstWaterHeaterFuelGB =
        new RadioGroupBox(QStringLiteral("InstWaterHeaterFuelGB"), QStringLiteral("Fuel"),
                          {QStringLiteral("Mains gas"), QStringLiteral("Bulk LPG"),
                           QStringLiteral("Propane"), QStringLiteral("Electric")},
                          Page);
    left->addWidget(InstWaterHeaterFuelGB);
    ThermalStoreTypeGB = new RadioGroupBox(
        QStringLiteral("ThermalStoreTypeGB"), QStringLiteral("Thermal store type"),
        {QStringLiteral("Hot water only"), QStringLiteral("Integrated")}, Page);
    ThermalStoreCoupledGB = new RadioGroupBox(QStringLiteral("ThermalStoreCoupledGB"),
                                              QStringLiteral("Is the Thermal Store close coupled?"),
                                              {QStringLiteral("Yes"), QStringLiteral("No")}, Page);
    auto* store = new QHBoxLayout;
    store->addWidget(ThermalStoreTypeGB);
    store->addWidget(ThermalStoreCoupledGB);
    left->addLayout(store);
    left->addStretch(1);

    TankVolumeGB =
        Group(QStringLiteral("Hot water tank volume"), QStringLiteral("TankVolumeGB"), Page);
    auto* volume = new QVBoxLayout(TankVolumeGB);
    // The three presets and the free field below describe the same volume. TankVolumeEC holds the
    // figure that the rules read; a preset merely writes its number there.
    TankVolumeRG = new RadioGroupBox(
        QStringLiteral("TankVolumeRG"), QString(),
        {QStringLiteral("110 litres"), QStringLiteral("160 litres"), QStringLiteral("210 litres")},
        TankVolumeGB);
    TankVolumeRG->setFlat(true);
    volume->addWidget(TankVolumeRG);
    auto* volumeRows = new QFormLayout;
    TankVolumeEC = EditIn(volumeRows, QStringLiteral("Other volume (l)"),
                          QStringLiteral("TankVolumeEC"), TankVolumeGB);
    volume->addLayout(volumeRows);
    middle->addWidget(TankVolumeGB);

    TankInsulationGB =
        Group(QStringLiteral("Storage tank insulation"), QStringLiteral("TankInsulationGB"), Page);
    auto* insulation = new QVBoxLayout(TankInsulationGB);
    TankInsulationTypeRG =
        new RadioGroupBox(QStringLiteral("TankInsulationTypeRG"), QString(),
                          {QStringLiteral("Factory"), QStringLiteral("Jacket")}, TankInsulationGB);
    TankInsulationTypeRG->setFlat(true);
    // The buttons get object names of their own, so a look-up by name finds row 0 as FoamRB
    // although its caption reads "Factory".
    TankInsulationTypeRG->button(0)->setObjectName(QStringLiteral("FoamRB"));
    TankInsulationTypeRG->button(1)->setObjectName(QStringLiteral("JacketRB"));
    insulation->addWidget(TankInsulationTypeRG);
    auto* insulationRows = new QFormLayout;
    TankInsulationThicknessEC =
        EditIn(insulationRows, QStringLiteral("Thickness (mm)"),
               QStringLiteral("TankInsulationThicknessEC"), TankInsulationGB);
    insulation->addLayout(insulationRows);
    middle->addWidget(TankInsulationGB);

    LossFactorGB = Group(QStringLiteral("Manufacturer's declared loss factor"),
                         QStringLiteral("LossFactorGB"), Page);
    auto* loss = new QFormLayout(LossFactorGB);
    ManuDeclaredHotWaterTankLossFactorEC =
        EditIn(loss, QStringLiteral("Declared loss factor if known (kWh/day)"),
               QStringLiteral("ManuDeclaredHotWaterTankLossFactorEC"), LossFactorGB);
    middle->addWidget(LossFactorGB);

    CPSUInCupboardGB = new RadioGroupBox(QStringLiteral("CPSUInCupboardGB"),
                                         QStringLiteral("CPSU/Thermal store in airing cupboard"),
                                         {QStringLiteral("Yes"), QStringLiteral("No")}, Page);
    middle->addWidget(CPSUInCupboardGB);
    CPSUOpTempGB = Group(QStringLiteral("CPSU Winter operating temperature"),
                         QStringLiteral("CPSUOpTempGB"), Page);
    auto* temperature = new QHBoxLayout(CPSUOpTempGB);
    // The presets rise in steps of 5 from 85, and CPSUOpTempClick computes the temperature from
    // the row number. A preset off that pattern would need a change there too.
    CPSUOpTempRG = new RadioGroupBox(
        QStringLiteral("CPSUOpTempRG"), QString(),
        {QStringLiteral("85°C"), QStringLiteral("90°C"), QStringLiteral("95°C")}, CPSUOpTempGB);
    CPSUOpTempRG->setFlat(true);
    temperature->addWidget(CPSUOpTempRG);
    auto* temperatureRows = new QFormLayout;
    CPSUOpOtherTempEC = EditIn(temperatureRows, QStringLiteral("Other (°C)"),
                               QStringLiteral("CPSUOpOtherTempEC"), CPSUOpTempGB);
    temperature->addLayout(temperatureRows);
    middle->addWidget(CPSUOpTempGB);
    CPSUCylSizeGB =
        Group(QStringLiteral("CPSU Cylinder size"), QStringLiteral("CPSUCylSizeGB"), Page);
    auto* size = new QHBoxLayout(CPSUCylSizeGB);
    CPSUCylSizeRG = new RadioGroupBox(
        QStringLiteral("CPSUCylSizeRG"), QString(),
        {QStringLiteral("270 litres"), QStringLiteral("300 litres"), QStringLiteral("330 litres")},
        CPSUCylSizeGB);
    CPSUCylSizeRG->setFlat(true);
    size->addWidget(CPSUCylSizeRG);
    auto* sizeRows = new QFormLayout;
    CPSUCylSizeOtherEC = EditIn(sizeRows, QStringLiteral("Other (litres)"),
                                QStringLiteral("CPSUCylSizeOtherEC"), CPSUCylSizeGB);
    size->addLayout(sizeRows);
    middle->addWidget(CPSUCylSizeGB);

    auto* ticks = new QVBoxLayout;
    CylinderStatCB =
        NamedCheck(QStringLiteral("Cylinder thermostat*"), QStringLiteral("CylinderStatCB"));
    SetHint(CylinderStatCB,
            QStringLiteral("A cylinder thermostat is required by the Building Regulations"));
    InsulatedPrimaryCB =
        NamedCheck(QStringLiteral("Insulated primary*"), QStringLiteral("InsulatedPrimaryCB"));
    SetHint(InsulatedPrimaryCB,
            QStringLiteral("Insulated primary pipework is required by the Building Regulations"));
    OffPeakElectricCB = NamedCheck(QStringLiteral("Off peak electricity immersion heaters"),
                                   QStringLiteral("OffPeakElectricCB"));
    PrimaryNoMoreThan1500mmlongCB = NamedCheck(QStringLiteral("Primary no more than 1.5m long"),
                                               QStringLiteral("PrimaryNoMoreThan1500mmlongCB"));
    ThermalStoreOrCPSUHasSeperateTimerForHeatingStoreCB =
        NamedCheck(QStringLiteral("Thermal store or CPSU has seperate timer for heating store"),
                   QStringLiteral("ThermalStoreOrCPSUHasSeperateTimerForHeatingStoreCB"));
    SeperateTimerForDHWCB = NamedCheck(QStringLiteral("Separate timer for domestic hot water"),
                                       QStringLiteral("SeperateTimerForDHWCB"));
    CylinderInHeatedSpaceCB = NamedCheck(QStringLiteral("Cylinder in heated space"),
                                         QStringLiteral("CylinderInHeatedSpaceCB"));
    MicroCHPHasSummerImmersionCB = NamedCheck(QStringLiteral("Micro-CHP summer immersion heater"),
                                              QStringLiteral("MicroCHPHasSummerImmersionCB"));
    ComunityHeatHotWaterCylInHouseCB =
        NamedCheck(QStringLiteral("Hot water cylinder within dwelling"),
                   QStringLiteral("ComunityHeatHotWaterCylInHouseCB"));
    // The order of this list is the order on screen. The boxes sit directly on the page instead of
    // in a group, so SetupControls shows and hides each of them separately.
    for (QCheckBox* box :
         {CylinderStatCB, InsulatedPrimaryCB, OffPeakElectricCB, PrimaryNoMoreThan1500mmlongCB,
          ThermalStoreOrCPSUHasSeperateTimerForHeatingStoreCB, SeperateTimerForDHWCB,
          CylinderInHeatedSpaceCB, MicroCHPHasSummerImmersionCB, ComunityHeatHotWaterCylInHouseCB})
        ticks->addWidget(box);
    middle->addLayout(ticks);
    middle->addStretch(1);

    SolarPanelGB =
        Group(QStringLiteral("Solar panel details"), QStringLiteral("SolarPanelGB"), Page);
    auto* solar = new QGridLayout(SolarPanelGB);
    auto* solarRows = new QFormLayout;
    SolarPanelAreaEC = EditIn(solarRows, QStringLiteral("Aperture area of collector (net) (m²)"),
                              QStringLiteral("SolarPanelAreaEC"), SolarPanelGB);
    DedecatedSolarTankVolumeEC =
        EditIn(solarRows, QStringLiteral("Dedicated solar storage (litres)"),
               QStringLiteral("DedecatedSolarTankVolumeEC"), SolarPanelGB);
    SolarZeroLossEffEC = EditIn(solarRows, QStringLiteral("Zero-loss collector efficiency"),
                                QStringLiteral("SolarZeroLossEffEC"), SolarPanelGB);
    SolarCollectorHeatLossCoefEC =
        EditIn(solarRows, QStringLiteral("Collector heat loss coeffficient"),
               QStringLiteral("SolarCollectorHeatLossCoefEC"), SolarPanelGB);
    // The field belongs to the panel but to none of its layouts. Without the hide() below it would
    // be drawn in the top left corner of the panel, over other controls.
    SolarTotalTankVolumeEC = FixedWidthEdit(QStringLiteral("SolarTotalTankVolumeEC"), SolarPanelGB);
    SolarTotalTankVolumeEC->hide();
    solar->addLayout(solarRows, 0, 0, 1, 2);
    SolarPannelDirectionRG =
        new RadioGroupBox(QStringLiteral("SolarPannelDirectionRG"), QStringLiteral("Direction"),
                          kSolarDirections, SolarPanelGB);
    SolarPannelPitchRG = new RadioGroupBox(QStringLiteral("SolarPannelPitchRG"),
                                           QStringLiteral("Pitch"), kSolarPitches, SolarPanelGB);
    SolarCollectorTypeRG = new RadioGroupBox(
        QStringLiteral("SolarCollectorTypeRG"), QStringLiteral("Solar collector type"),
        {QStringLiteral("Evacuated tube collector"), QStringLiteral("Flat plate collector"),
         QStringLiteral("Unglazed")},
        SolarPanelGB);
    SolarPannelsOvershadingRG =
        new RadioGroupBox(QStringLiteral("SolarPannelsOvershadingRG"),
                          QStringLiteral("Overshading"), kOvershading, SolarPanelGB);
    // Row 2, "Modest (20-60 % sky blocked)", is preselected, so the overshading has a value before
    // a dwelling is loaded or a choice is made.
    SolarPannelsOvershadingRG->setItemIndex(2);
    solar->addWidget(SolarPannelDirectionRG, 1, 0);
    solar->addWidget(SolarPannelPitchRG, 1, 1);
    solar->addWidget(SolarCollectorTypeRG, 2, 0);
    solar->addWidget(SolarPannelsOvershadingRG, 2, 1);
    SeparateSolarCylinderCB = NamedCheck(QStringLiteral("Separate solar cylinder"),
                                         QStringLiteral("SeparateSolarCylinderCB"));
    SolarPoweredPumpCB =
        NamedCheck(QStringLiteral("Solar powered pump"), QStringLiteral("SolarPoweredPumpCB"));
    DeclaredValuesCB =
        NamedCheck(QStringLiteral("Declared values"), QStringLiteral("DeclaredValuesCB"));
    solar->addWidget(SeparateSolarCylinderCB, 3, 0);
    solar->addWidget(SolarPoweredPumpCB, 3, 1);
    solar->addWidget(DeclaredValuesCB, 4, 0);
    right->addWidget(SolarPanelGB);

    DHWOnlyComunityHeatGB = Group(QStringLiteral("Hot water only community heating"),
                                  QStringLiteral("DHWOnlyComunityHeatGB"), Page);
    auto* dhw = new QFormLayout(DHWOnlyComunityHeatGB);
    DHWOnlyComunityHeatDistSystemCB = NamedList(QStringLiteral("DHWOnlyComunityHeatDistSystemCB"));
    // The list takes the first four names of CommunityDistributionNames, so row numbers and table
    // positions agree from 0 to 3.
    for (int i = 0; i < 4; ++i)
        DHWOnlyComunityHeatDistSystemCB->addItem(
            CommunityDistributionNames[static_cast<std::size_t>(i)].toString());
    // As with the boiler list, adding items has selected row 0, and -1 brings back the state of no
    // choice.
    DHWOnlyComunityHeatDistSystemCB->setCurrentIndex(-1);
    DHWOnlyComunityHeatDistSystemCB->setMinimumContentsLength(25);
    dhw->addRow(QStringLiteral("Heat distribution system"), DHWOnlyComunityHeatDistSystemCB);
    DHWOnlyComunityHeatHotWaterCylInHouseCB =
        NamedCheck(QStringLiteral("Hot water cylinder within dwelling"),
                   QStringLiteral("DHWOnlyComunityHeatHotWaterCylInHouseCB"));
    dhw->addRow(DHWOnlyComunityHeatHotWaterCylInHouseCB);
    DHWOnlyComunityHeatIsCHPCB =
        NamedCheck(QStringLiteral("is CHP"), QStringLiteral("DHWOnlyComunityHeatIsCHPCB"));
    dhw->addRow(DHWOnlyComunityHeatIsCHPCB);
    DHWOnlyComunityHeatEfficiencyEC =
        EditIn(dhw, QStringLiteral("Efficiency of community boiler, heat pump or CHP (%)"),
               QStringLiteral("DHWOnlyComunityHeatEfficiencyEC"), DHWOnlyComunityHeatGB);
    DHWOnlyComunityHeatCHPHeatToPowerRationEC =
        EditIn(dhw, QStringLiteral("CHP heat to power ratio"),
               QStringLiteral("DHWOnlyComunityHeatCHPHeatToPowerRationEC"), DHWOnlyComunityHeatGB);
    DHWOnlyComunityHeatingFuelCB = NamedCodedList(QStringLiteral("DHWOnlyComunityHeatingFuelCB"));
    DHWOnlyComunityHeatingFuelCB->setDrawnText(&FuelItemDrawnText);
    dhw->addRow(QStringLiteral("Fuel used by community scheme"), DHWOnlyComunityHeatingFuelCB);
    DHWOnlyComunityHeatGB->hide();
    right->addWidget(DHWOnlyComunityHeatGB);
    right->addStretch(1);

    // The source runs SetupControls in full and rebuilds the page. The combination boiler type and
    // the tank heater go through SetupControlsFromAControl, which leaves out that rebuild and
    // applies just the dependent rules.
    ConnectChoiceRule(HotWaterSourceCB, this, [this] { SetupControls(); });
    CombiBoilerTypeGB->onClick(this, [this] { SetupControlsFromAControl(); });
    TankHeaterRG->onClick(this, [this] { SetupControlsFromAControl(); });
    // Each pass connects one row of the three preset groups, all of which have three rows. `item`
    // is captured by value, so every connection keeps its own row. The isChecked test inside makes
    // a call for a button that is not the current choice do nothing; otherwise the number of a
    // preset just left could be written.
    for (int item = 0; item < 3; ++item) {
        ConnectClickRule(TankVolumeRG->button(item), this, [this, item] {
            if (TankVolumeRG->button(item)->isChecked())
                TankVolumeRadioClick(item);
        });
        ConnectClickRule(CPSUCylSizeRG->button(item), this, [this, item] {
            if (CPSUCylSizeRG->button(item)->isChecked())
                CPSUCylSizeClick(item);
        });
        ConnectClickRule(CPSUOpTempRG->button(item), this, [this, item] {
            if (CPSUOpTempRG->button(item)->isChecked())
                CPSUOpTempClick(item);
        });
    }
    ConnectChangeRule(TankVolumeEC, this, [this] { TankVolumeECChange(); });
    ConnectChangeRule(CPSUCylSizeOtherEC, this, [this] { CPSUCylSizeOtherECChange(); });
    ConnectChangeRule(CPSUOpOtherTempEC, this, [this] { CPSUOpOtherTempECChange(); });
    ConnectClickRule(CylinderStatCB, this, [this] { CylinderStatCBClick(); });
    SolarCollectorTypeRG->onClick(this, [this] { SolarCollectorTypeRGClick(); });
    // One handler serves both boxes and is told which of them changed, because each source has its
    // own: the first box is shown for source 3, the second lies in the group for source 8.
    for (QCheckBox* box :
         {ComunityHeatHotWaterCylInHouseCB, DHWOnlyComunityHeatHotWaterCylInHouseCB})
        ConnectClickRule(box, this,
                         [this, box] { DHWOnlyComunityHeatHotWaterCylInHouseCBClick(box); });
}

// ---- SetupControls ----

void Dlg::SetupControls() {
    // 1.
    const bool heatPump = PrimaryIsHeatPump();
    // The kind of heat pump is read from the displayed fuel text, and the match is case-sensitive.
    // It therefore depends on how the fuel list spells its rows, and rewording them can change
    // which controls appear.
    const QString fuel = PrimSpaceHeatingFuelCB->currentText();
    const bool gasHeatPump =
        heatPump && (fuel.contains(QLatin1String("Gas")) || fuel.contains(QLatin1String("LPG")));
    // While this flag is set, the volume, cylinder size and temperature change handlers return at
    // once. The steps below change controls themselves, and without the flag such a change could
    // be taken for typing, clear a preset and start SetupControls again from inside.
    FromTheBack = true;
    bool solarAllowed = true;
    const int source = HotWaterSourceCB->currentIndex();
    // 2.
    if (!m_setupFromAControl) {
        // Undoes the locks that an earlier source may have left, such as the heater rows disabled
        // for source 5 or the cylinder thermostat disabled for source 3. The switch below then
        // sets the locks of the new source.
        for (int item = 0; item < 4; ++item)
            TankHeaterRG->button(item)->setEnabled(true);
        CylinderStatCB->setEnabled(true);
        CylinderInHeatedSpaceCB->setEnabled(true);
        // Hiding everything first means that each case below names just what it needs, and nothing
        // from the previous source can remain. A new group that depends on the source must be
        // added to this list as well as to its case.
        for (QWidget* hidden : {static_cast<QWidget*>(OffPeakElectricCB),
                                static_cast<QWidget*>(InsulatedPrimaryCB),
                                static_cast<QWidget*>(PrimaryNoMoreThan1500mmlongCB),
                                static_cast<QWidget*>(CylinderStatCB),
                                static_cast<QWidget*>(CylinderInHeatedSpaceCB),
                                static_cast<QWidget*>(BoilerInterlockCB),
                                static_cast<QWidget*>(RequiredST),
                                static_cast<QWidget*>(TankVolumeGB),
                                static_cast<QWidget*>(LossFactorGB),
                                static_cast<QWidget*>(CombiBoilerTypeGB),
                                static_cast<QWidget*>(TankInsulationGB),
                                static_cast<QWidget*>(CPSUInCupboardGB),
                                static_cast<QWidget*>(CPSUOpTempGB),
                                static_cast<QWidget*>(CPSUCylSizeGB),
                                static_cast<QWidget*>(ThermalStoreTypeGB),
                                static_cast<QWidget*>(ThermalStoreCoupledGB),
                                static_cast<QWidget*>(InstWaterHeaterFuelGB),
                                static_cast<QWidget*>(TankHeaterGB),
                                static_cast<QWidget*>(SeperateTimerForDHWCB),
                                static_cast<QWidget*>(MicroCHPHasSummerImmersionCB),
                                static_cast<QWidget*>(DHWOnlyComunityHeatGB),
                                static_cast<QWidget*>(ComunityHeatHotWaterCylInHouseCB)})
            hidden->hide();
        const bool boilerFeed = TankHeaterRG->itemIndex() == 2;
        const auto show = [](std::initializer_list<QWidget*> Shown) {
            for (QWidget* each : Shown)
                each->show();
        };
        // Chooses the boiler feed and locks all four rows. For sources 5 and 6 step 3.4 keeps row
        // 0 disabled, so the lock lasts until the next full run enables the rows again.
        const auto boilerFed = [this] {
            TankHeaterRG->setItemIndex(2);
            for (int item = 0; item < 4; ++item)
                TankHeaterRG->button(item)->setEnabled(false);
        };
        switch (source) {
        case 0:
            show({TankVolumeGB, LossFactorGB, TankInsulationGB, TankHeaterGB});
            // A first setting only: the heater group is shown for this source, so step 3.4 sets
            // the box again and shows it for heater rows 2 and 3.
            SeperateTimerForDHWCB->setVisible(boilerFeed);
            break;
        case 1:
            show({InstWaterHeaterFuelGB});
            solarAllowed = false;
            break;
        case 2:
            show({CombiBoilerTypeGB, TankInsulationGB, TankVolumeGB, LossFactorGB});
            // With the default efficiency in use, only the instantaneous type is open. The
            // isHidden test keeps a tick on a button that is itself hidden from counting. Once row
            // 0 is set, step 3.3 hides the three tank groups that were shown a moment ago.
            if (!UseDefaultSEDBUKRB->isHidden() && UseDefaultSEDBUKRB->isChecked()) {
                CombiBoilerTypeGB->setItemIndex(0);
                CombiBoilerTypeGB->button(1)->setEnabled(false);
                CombiBoilerTypeGB->button(2)->setEnabled(false);
            } else {
                CombiBoilerTypeGB->button(1)->setEnabled(true);
                CombiBoilerTypeGB->button(2)->setEnabled(true);
            }
            break;
        case 3:
            show({TankVolumeGB, LossFactorGB, TankInsulationGB, TankHeaterGB,
                  ComunityHeatHotWaterCylInHouseCB});
            // The thermostat is taken as present for a community scheme and cannot be unticked.
            // Step 3.7 makes the box visible, because the heater group is shown for this source.
            CylinderStatCB->setChecked(true);
            CylinderStatCB->setEnabled(false);
            CylinderInHeatedSpaceCB->setEnabled(true);
            break;
        case 4:
            // The thermostat, heated space, primary and timer boxes are named here because this
            // source has no tank heater group, and step 3.7 shows its boxes only together with
            // that group.
            show({TankInsulationGB, TankVolumeGB, LossFactorGB, CylinderStatCB,
                  CylinderInHeatedSpaceCB, InsulatedPrimaryCB, SeperateTimerForDHWCB});
            solarAllowed = false;
            break;
        case 5:
            show({TankHeaterGB, TankVolumeGB, LossFactorGB, ThermalStoreCoupledGB,
                  ThermalStoreTypeGB, CPSUInCupboardGB, TankInsulationGB, InsulatedPrimaryCB});
            boilerFed();
            break;
        case 6:
            // An electric boiler CPSU gets no tank volume group; its size comes from the cylinder
            // size group, whose handlers copy the figure into TankVolumeEC. The comparison is with
            // the displayed text, so it has to match the wording of the sub group list exactly.
            if (PrimSpaceHeatingSubGroupCB->currentText() != QLatin1String("Electric boilers"))
                TankVolumeGB->show();
            show({CPSUInCupboardGB, CPSUOpTempGB, CPSUCylSizeGB, TankInsulationGB, LossFactorGB,
                  TankHeaterGB});
            boilerFed();
            break;
        case 7:
            // No tank heater group is shown, so step 3.5 clears the heater choice, and the
            // cylinder thermostat and heated space boxes stay hidden.
            show({TankVolumeGB, LossFactorGB, TankInsulationGB, MicroCHPHasSummerImmersionCB,
                  SeperateTimerForDHWCB});
            break;
        case 8:
            show({TankVolumeGB, LossFactorGB, TankInsulationGB, TankHeaterGB,
                  DHWOnlyComunityHeatGB});
            for (QCheckBox* box : {CylinderStatCB, CylinderInHeatedSpaceCB}) {
                box->setChecked(true);
                box->setEnabled(false);
            }
            // Has to come after show(), which has just made the volume group visible: the handler
            // hides it again unless the cylinder is within the dwelling. It may also clear the
            // volume text, and FromTheBack keeps that from starting another run.
            DHWOnlyComunityHeatHotWaterCylInHouseCBClick(DHWOnlyComunityHeatHotWaterCylInHouseCB);
            break;
        default:
            break;
        }
    }
    // 3.1.
    if (MicroCHPHasSummerImmersionCB->isHidden())
        MicroCHPHasSummerImmersionCB->setChecked(false);
    // 3.2.
    const bool combiShown = !CombiBoilerTypeGB->isHidden();
    // True for a combination boiler with a store, for source 5 and for source 6, whose stores take
    // factory insulation only; Jacket is locked after Factory is chosen. Like the other tests here
    // it uses isHidden, which stays correct while the page itself is not on screen.
    if ((combiShown && CombiBoilerTypeGB->itemIndex() > 0) || !ThermalStoreTypeGB->isHidden() ||
        !CPSUInCupboardGB->isHidden()) {
        TankInsulationTypeRG->setItemIndex(0);
        TankInsulationTypeRG->button(1)->setEnabled(false);
    } else {
        TankInsulationTypeRG->button(1)->setEnabled(true);
    }
    // Only a heat pump that runs on neither gas nor LPG loses the interlock box. For example, a
    // heat pump on electricity gives false, one on LPG gives true, and any other heating gives
    // true.
    const bool interlockShown = !heatPump || gasHeatPump;
    // 3.3.
    if (combiShown) {
        // Row 0, Instantaneous, has no store, so its tank groups disappear. No choice, -1, also
        // counts as stored here and leaves the groups visible, while the jacket rule above needs a
        // row greater than 0.
        const bool stored = CombiBoilerTypeGB->itemIndex() != 0;
        TankInsulationGB->setVisible(stored);
        TankVolumeGB->setVisible(stored);
        LossFactorGB->setVisible(stored);
        BoilerInterlockCB->setVisible(interlockShown);
    }
    // Read before step 3.5 can clear the row. The steps that use this copy run only when the
    // heater group is shown, and in that case step 3.5 is skipped.
    const int heater = TankHeaterRG->itemIndex();
    const bool heaterShown = !TankHeaterGB->isHidden();
    // A single immersion heater is offered up to and including 160 litres: 160 leaves row 0
    // enabled, 210 disables it, and sources 5 and 6 disable it at any volume. Disabling does not
    // deselect, so a single heater already chosen stays chosen when a larger volume is typed.
    if (heaterShown) {
        // 3.4.
        TankHeaterRG->button(0)->setEnabled(EditReal(TankVolumeEC) <= 160 && source != 5 &&
                                            source != 6);
        // The other half of the volume limit: while the single immersion heater is chosen, the 210
        // litre preset cannot be picked. With no heater chosen, -1, it is available.
        TankVolumeRG->button(2)->setEnabled(heater != 0);
        SeperateTimerForDHWCB->setVisible(heater == 2 || heater == 3);
    } else {
        // 3.5.
        TankHeaterRG->setItemIndex(-1);
    }
    // 3.6.
    SolarPanelGB->setVisible(solarAllowed);
    // 3.7.
    if (heaterShown) {
        // Off peak electricity matters whenever an immersion heater takes part, either as the
        // heater itself, rows 0 and 1, or as the supplement or summer heater beside another one.
        OffPeakElectricCB->setVisible(heater == 0 || heater == 1 ||
                                      HeatPumpSupplementedByImmersionCB->isChecked() ||
                                      SummerImmersionHeaterCB->isChecked());
        InsulatedPrimaryCB->setVisible(heater == 2 || heater == 3);
        CylinderStatCB->show();
        CylinderInHeatedSpaceCB->show();
        BoilerInterlockCB->setVisible(interlockShown);
        RequiredST->setVisible(!CylinderStatCB->isHidden());
    }
    // 3.8.
    const bool timerShown = !ThermalStoreTypeGB->isHidden() || !CPSUOpTempGB->isHidden();
    // In effect true for sources 5 and 6, the thermal store and the CPSU. For other sources the
    // tick is removed along with the box, so that a hidden box cannot hold a tick.
    ThermalStoreOrCPSUHasSeperateTimerForHeatingStoreCB->setVisible(timerShown);
    if (!timerShown)
        ThermalStoreOrCPSUHasSeperateTimerForHeatingStoreCB->setChecked(false);
    // 3.9.
    if (!(TankHeaterRG->itemIndex() == 2 && TankHeaterRG->button(2)->isEnabled())) {
        // The two immersion extras go with a boiler feed the user is free to choose. For sources 5
        // and 6 row 2 is chosen but disabled, so both ticks are cleared there too. The condition
        // asks the group again instead of using `heater`, since step 3.5 may have cleared the row
        // meanwhile.
        SummerImmersionHeaterCB->setChecked(false);
        HeatPumpSupplementedByImmersionCB->setChecked(false);
    }
    // Set to false outright, not to an earlier value, so a caller cannot rely on its own guard
    // still being up after SetupControls returns.
    FromTheBack = false;
}

// Applies the dependent rules after a change within the page, keeping the groups the chosen source
// has already shown. The flag must be lowered afterwards; if it stayed set, the next choice of a
// source would skip the rebuild and the groups of the old source would remain.
void Dlg::SetupControlsFromAControl() {
    m_setupFromAControl = true;
    SetupControls();
    m_setupFromAControl = false;
}

// ---- The volume, CPSU and other rules ----

void Dlg::TankVolumeRadioClick(int Item) {
    // The guard ignores changes made by the rules themselves. Otherwise the preset writes its
    // figure, row 1 giving 160, while FromTheBack stops TankVolumeECChange from treating it as
    // typing and clearing the preset just clicked.
    if (FromTheBack)
        return;
    FromTheBack = true;
    TankVolumeEC->setText(
        QStringList{QStringLiteral("110"), QStringLiteral("160"), QStringLiteral("210")}[Item]);
    FromTheBack = false;
    // The volume decides whether a single immersion heater is available, so the rules run again:
    // choosing 210 after 160 disables that row.
    SetupControlsFromAControl();
}

void Dlg::TankVolumeECChange() {
    if (FromTheBack)
        return;
    FromTheBack = true;
    // A typed volume belongs to no preset, even if it happens to equal one: typing 160 leaves the
    // three buttons unchecked. The rules then run again, as the new figure may cross the 160 litre
    // limit.
    TankVolumeRG->setItemIndex(-1);
    FromTheBack = false;
    SetupControlsFromAControl();
}

// Works even when FromTheBack is already set, unlike the other preset handlers, and puts the
// earlier value back at the end, so the guard of a caller stays up. The size goes into its own
// free field and into TankVolumeEC; row 0 writes 270 to both.
void Dlg::CPSUCylSizeClick(int Item) {
    const bool was = FromTheBack;
    FromTheBack = true;
    const QString size =
        QStringList{QStringLiteral("270"), QStringLiteral("300"), QStringLiteral("330")}[Item];
    TankVolumeEC->setText(size);
    CPSUCylSizeOtherEC->setText(size);
    // The tank presets are 110, 160 and 210, so none of them can match a CPSU size of 270, 300 or
    // 330.
    TankVolumeRG->setItemIndex(-1);
    FromTheBack = was;
}

void Dlg::CPSUCylSizeOtherECChange() {
    if (FromTheBack)
        return;
    FromTheBack = true;
    // Keeps the tank volume equal to the typed cylinder size, for TankVolumeEC is the field the
    // rules read. The flag is up, so this copy does not count as a typed tank volume.
    TankVolumeEC->setText(CPSUCylSizeOtherEC->text());
    CPSUCylSizeRG->setItemIndex(-1);
    FromTheBack = false;
}

void Dlg::CPSUOpTempClick(int Item) {
    if (FromTheBack)
        return;
    FromTheBack = true;
    // Row 0 gives 85, row 1 gives 90 and row 2 gives 95, the same as the captions. The flag keeps
    // CPSUOpOtherTempECChange from clearing the button that was just chosen.
    CPSUOpOtherTempEC->setText(QString::number(85 + 5 * Item));
    FromTheBack = false;
}

void Dlg::CPSUOpOtherTempECChange() {
    if (FromTheBack)
        return;
    FromTheBack = true;
    // Typing a temperature releases the presets, even for a figure that equals one of them, so a
    // checked preset means that its button was the last choice.
    CPSUOpTempRG->setItemIndex(-1);
    FromTheBack = false;
}

void Dlg::CylinderStatCBClick() {
    // The interlock cannot stay ticked without a cylinder thermostat. The rule works one way:
    // ticking the thermostat again does not bring the interlock back.
    if (!CylinderStatCB->isChecked())
        BoilerInterlockCB->setChecked(false);
}

void Dlg::SolarCollectorTypeRGClick() {
    const int type = SolarCollectorTypeRG->itemIndex();
    // No choice gives -1, which would become a huge index after the cast to size_t. The upper
    // bound guards against a radio row added without a matching pair of defaults.
    if (type < 0 || type >= static_cast<int>(kCollectorDefaults.size()))
        return;
    // Both fields are overwritten, so figures typed earlier are lost when a type is chosen. A flat
    // plate collector, row 1, gives an efficiency of 0.75 and a heat loss coefficient of 6.
    SetEditReal(SolarZeroLossEffEC, kCollectorDefaults[static_cast<std::size_t>(type)].first, 2);
    SetEditReal(SolarCollectorHeatLossCoefEC,
                kCollectorDefaults[static_cast<std::size_t>(type)].second, 2);
}

// Without a cylinder in the dwelling there is no volume to enter, so the group is hidden and its
// text cleared; a hidden old figure would otherwise still count in the 160 litre test. Ticking the
// box again shows an empty field, not the earlier volume.
void Dlg::DHWOnlyComunityHeatHotWaterCylInHouseCBClick(QCheckBox* Box) {
    TankVolumeGB->setVisible(Box->isChecked());
    if (!Box->isChecked())
        TankVolumeEC->clear();
}
