// The "Water heating" tab of the SAP 2009/2012 worksheet dialog: the hot water source, the
// cylinder and its heaters, the hot-water-only schemes and solar water heating. Its transfer and
// rules come with the tab; the frame fills the fixed lists, adds the SAP 9.92 primary pipework
// items and sets the Irish opening state. The heating tabs' rules set the heat pump and summer
// immersion boxes; the hot-water-only heat sources are handled with the primary heating tab's
// (CommunityHeatSources.cpp).

#include "corewidgets/ControlHelpers.h"
#include "corewidgets/dialogs/DialogRules.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/products/Boiler2009Record.h"
#include "sapmodel/products/HeatPumpRecord.h"
#include "sapui/worksheet2005/RadioGroupBox.h"
#include "sapui/worksheet2012/TSAP_V99_EditWorksheetValuesDlg.h"
#include "sapui/worksheet2012/TabBuilders.h"
#include "sapui/worksheet2012/WorksheetControls.h"
#include "sapui/worksheet2012/WorksheetDialogRules.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using Dlg = TSAP_V99_EditWorksheetValuesDlg;

namespace {

// The position of a name here is the collector type's index: SolarCollectorTypeRGClick uses the
// group's item index to pick a row of kCollectorDefaults, so the two lists must keep the same
// order and length.
const QStringList kCollectorTypes = {"Evacuated tube collector", "Flat plate collector",
                                     "Unglazed"};

// The default collector figures of each collector type: zero-loss efficiency, heat loss
// coefficient and second-order coefficient.
struct CollectorDefaults {
    // Goes into SolarZeroLossEffEC. It is a fraction, not a percentage: 0.75 for a flat plate.
    double zeroLoss;
    double lossCoefficient;
    // Much smaller than the other two (0.00807 for an evacuated tube), which is why the code that
    // writes it to its edit passes 5 as an extra argument, here and when loading.
    double secondOrder;
};
// Indexed by the item of the collector type group, in the order of kCollectorTypes. The click rule
// takes its upper bound from size(), so a row added here without a name in the other list cannot
// be reached, and a name without a row leaves the figures alone.
constexpr std::array<CollectorDefaults, 3> kCollectorDefaults = {{
    {0.6, 3, 0.00807}, // evacuated tube
    {0.75, 6, 0.0161}, // flat plate
    {0.9, 20, 0.0538}, // unglazed
}};

// An edit's text read as an integer: the digits before the first other character (0 for none).
int LeadingInteger(const QString& Text) {
    // Surrounding blanks are dropped first, then a prefix is measured and converted. " 87.5 "
    // becomes "87.5", the scan stops at the point with end at 2, and "87" gives 87. "abc" stops at
    // once and gives 0.
    const QString trimmed = Text.trimmed();
    int end = 0;
    // One sign is accepted, and only in front. The scan then goes on with digits, so "-5" gives -5
    // and "5-3" gives 5.
    if (end < trimmed.size() && (trimmed[end] == u'-' || trimmed[end] == u'+'))
        ++end;
    while (end < trimmed.size() && trimmed[end].isDigit())
        ++end;
    // toInt returns 0 when it fails, which covers an empty prefix, a sign with no digits after it
    // and a number too large for an int. Callers cannot tell these from a typed 0.
    return trimmed.left(end).toInt();
}

// Shown is a set of bits and Part is the bit of one control. Both outcomes are set explicitly, so
// isHidden gives a usable answer in the later steps of SetupControls even while another tab is in
// front and nothing on this page is visible.
void ShowPart(QWidget* Control, unsigned Shown, unsigned Part) {
    Control->setVisible((Shown & Part) != 0);
}

// A group box of radio buttons, one a row, added to Column; each button is made with its object
// name and caption into the member given. The group's rows are returned for further rows.
struct RadioRow {
    // The address of the dialog's member, not the button: RadioRows creates the button and stores
    // its pointer there, so the member may be unset before the call and is usable directly after
    // it.
    QRadioButton** button;
    const char* name;
    // Read as UTF-8, unlike the object name, because captions such as "85°C" hold characters
    // outside ASCII.
    const char* caption;
};
// Group is an output as well: it receives the new group box. The order of Rows decides the order
// on the screen only. The number a button has in the dwelling comes from the button lists in
// LoadWaterHeating and SaveWaterHeating, which have to be changed together with it.
QFormLayout* RadioRows(QGroupBox*& Group, const QString& Caption, const QString& Name,
                       QWidget* Page, QBoxLayout* Column, std::initializer_list<RadioRow> Rows) {
    // Filled in by FormGroup with the layout of the new group, then used for the buttons and
    // handed back to the caller.
    QFormLayout* rows = nullptr;
    Group = FormGroup(Caption, Name, Page, rows);
    for (const RadioRow& row : Rows) {
        *row.button =
            Named<QRadioButton>(QLatin1String(row.name), Page, QString::fromUtf8(row.caption));
        // A row of one widget takes the full width of the form, with no label column. Being laid
        // out inside the group also ties the button to that group rather than to the page.
        rows->addRow(*row.button);
    }
    // The groups of a column appear in the order of the calls, since each one is appended when its
    // buttons are complete.
    Column->addWidget(Group);
    return rows;
}

} // namespace

// Creates the controls column by column and connects the rules at the very end. Until then items
// and texts can be set without a rule running, which matters because SetupControls uses nearly
// every control made here as well as some of other tabs, and would meet pointers not yet set.
void Dlg::BuildWaterHeatingTab(QWidget* Page) {
    auto radio = [Page](const char* Name, const char* Caption) {
        return Named<QRadioButton>(QLatin1String(Name), Page, QString::fromUtf8(Caption));
    };
    auto check = [Page](const char* Name, const char* Caption) {
        return Named<QCheckBox>(QLatin1String(Name), Page, QString::fromUtf8(Caption));
    };
    // The numeric edits share one fixed width, so they line up whatever the length of their
    // labels.
    auto edit = [Page](const char* Name) {
        auto* control = Named<QLineEdit>(QLatin1String(Name), Page);
        control->setFixedWidth(70);
        return control;
    };
    // Row 0 holds three independent columns. Row 1 is kept for the community heating group, which
    // needs the full width for its list of heat sources.
    auto* layout = new QGridLayout(Page);
    auto* left = new QVBoxLayout;
    auto* middle = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    layout->addLayout(left, 0, 0);
    layout->addLayout(middle, 0, 1);
    layout->addLayout(right, 0, 2);

    // The source and the boxes of the whole tab.
    QFormLayout* source = nullptr;
    left->addWidget(FormGroup(QStringLiteral("Source of domestic hot water"), {}, Page, source));
    HotWaterSourceCB = Named<QComboBox>(QStringLiteral("HotWaterSourceCB"), Page);
    HotWaterSourceCB->setMinimumContentsLength(40);
    // The width follows the 40 characters asked for and not the longest item, so a long source
    // name cannot push the other two columns aside.
    HotWaterSourceCB->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    source->addRow(HotWaterSourceCB);
    TableH3ShowersAndBathsCB = Named<QComboBox>(QStringLiteral("TableH3ShowersAndBathsCB"), Page);
    // The position is what gets stored as ShowerTypes: 0 for the blank item, 1 for non-electric
    // showers only, up to 4 for a bath only. Inserting or reordering items would change the
    // meaning of saved dwellings.
    TableH3ShowersAndBathsCB->addItems(
        {QString(), "Non-electric shower(s) only", "Electric shower(s) only",
         "Both electric and non-electric showers", "No shower (bath only)"});
    source->addRow(QStringLiteral("Showers"), TableH3ShowersAndBathsCB);
    HWFromSeconMainBoilerCB = check("HWFromSeconMainBoilerCB", "From 2nd main heating system");
    HWFromSecondaryHeatingSystemCB =
        check("HWFromSecondaryHeatingSystemCB", "From secondary heating system");
    PlateHeatExchangerInCommunityHeatingCB = check("PlateHeatExchangerInCommunityHeatingCB",
                                                   "Plate heat exchanger in Community Heating");
    TotalWaterUseLessThan125CB = check("TotalWaterUseLessThan125CB",
                                       "Total water use of not more than 125 litres/person/day");
    for (QCheckBox* box : {HWFromSeconMainBoilerCB, HWFromSecondaryHeatingSystemCB,
                           PlateHeatExchangerInCommunityHeatingCB, TotalWaterUseLessThan125CB})
        source->addRow(box);

    QFormLayout* tank = nullptr;
    HotWaterTankVolGB = FormGroup(QStringLiteral("Hot water tank"),
                                  QStringLiteral("HotWaterTankVolGB"), Page, tank);
    TankVolumeEC = edit("TankVolumeEC");
    TankVolumeEC->setToolTip(QStringLiteral("For community heating with no hot water cylinder in "
                                            "the dwelling, enter zero for the tank volume."));
    // The label is kept in a member because SetupControls hides it together with its edit. The
    // same holds for the heat exchanger area below.
    TankVolumeST = new QLabel(QStringLiteral("Volume (l)"), Page);
    tank->addRow(TankVolumeST, TankVolumeEC);
    HeatExchangerAreaEC = edit("HeatExchangerAreaEC");
    HeatExchangerAreaST = new QLabel(QStringLiteral("Heat pump heat exchanger area"), Page);
    tank->addRow(HeatExchangerAreaST, HeatExchangerAreaEC);
    left->addWidget(HotWaterTankVolGB);

    QFormLayout* loss = nullptr;
    ManuDeclaredHotWaterTankLossFactorGB =
        FormGroup(QStringLiteral("Manufacturer's declared loss"),
                  QStringLiteral("ManuDeclaredHotWaterTankLossFactorGB"), Page, loss);
    ManuDeclaredHotWaterTankLossFactorEC = edit("ManuDeclaredHotWaterTankLossFactorEC");
    loss->addRow(QStringLiteral("Declared loss factor if known (kWh/day)"),
                 ManuDeclaredHotWaterTankLossFactorEC);
    left->addWidget(ManuDeclaredHotWaterTankLossFactorGB);

    QFormLayout* insulation = nullptr;
    TankInsulationGB = FormGroup(QStringLiteral("Storage tank insulation"),
                                 QStringLiteral("TankInsulationGB"), Page, insulation);
    // In the load and save lists FoamRB is number 1 and JacketRB number 2, with 0 for neither.
    // SetupControls checks FoamRB and disables JacketRB for stores that come with their
    // insulation.
    FoamRB = radio("FoamRB", "Factory");
    JacketRB = radio("JacketRB", "Jacket");
    TankInsulationThicknessEC = edit("TankInsulationThicknessEC");
    insulation->addRow(FoamRB);
    insulation->addRow(JacketRB);
    insulation->addRow(QStringLiteral("Thickness (mm)"), TankInsulationThicknessEC);
    left->addWidget(TankInsulationGB);

    RadioRows(FuelGB, QStringLiteral("Fuel"), QStringLiteral("FuelGB"), Page, left,
              {{&MainsGasRB, "MainsGasRB", "Mains gas"},
               {&LPGRB, "LPGRB", "Bulk LPG"},
               {&PropaneRB, "PropaneRB", "Propane"},
               {&ElectricRB, "ElectricRB", "Electric"}});
    left->addStretch(1);

    // The tank heater and the cylinder's boxes.
    QFormLayout* heater = nullptr;
    // The four buttons state how the tank is heated, and the combo boxes and check boxes below
    // them belong to the same group. Hiding the group therefore takes them off the page as well,
    // and SetupControls then unchecks its buttons.
    TankHeaterGB = FormGroup(QStringLiteral("Hot water tank heater"),
                             QStringLiteral("TankHeaterGB"), Page, heater);
    SingleImmersionHeaterRB = radio("SingleImmersionHeaterRB", "Single immersion heater");
    DualImmersionHeaterRB = radio("DualImmersionHeaterRB", "Dual immersion heater");
    BoilerFeedRB = radio("BoilerFeedRB", "Boiler or heatpump feed");
    HotWaterOnlyBoilerRB = radio("HotWaterOnlyBoilerRB", "Hot water only boiler (not heatpumps)");
    for (QRadioButton* button :
         {SingleImmersionHeaterRB, DualImmersionHeaterRB, BoilerFeedRB, HotWaterOnlyBoilerRB})
        heater->addRow(button);
    // Its item index is stored in the dwelling as it stands, so the order of the items is part of
    // the saved data.
    HotWaterOnlyBoilerCB = Named<QComboBox>(QStringLiteral("HotWaterOnlyBoilerCB"), Page);
    HotWaterOnlyBoilerCB->setMinimumContentsLength(30);
    HotWaterOnlyBoilerCB->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    heater->addRow(HotWaterOnlyBoilerCB);
    HotWaterOnlyBoilerFuelCB = Named<QComboBox>(QStringLiteral("HotWaterOnlyBoilerFuelCB"), Page);
    heater->addRow(QStringLiteral("Fuel"), HotWaterOnlyBoilerFuelCB);
    HeatPumpSupplementedByImmersionCB =
        check("HeatPumpSupplementedByImmersionCB", "Supplemented by immersion heater");
    SummerImmersionHeaterCB = check("SummerImmersionHeaterCB", "Summer immersion heater");
    heater->addRow(HeatPumpSupplementedByImmersionCB);
    heater->addRow(SummerImmersionHeaterCB);
    middle->addWidget(TankHeaterGB);

    // A plain layout without a group box: these boxes have no common owner to hide, so
    // SetupControls shows and hides them one by one.
    auto* boxes = new QFormLayout;
    OffPeakElectricCB = check("OffPeakElectricCB", "Off peak electricity immersion heaters");
    CylinderStatCB = check("CylinderStatCB", "Cylinder thermostat*");
    CylinderStatCB->setToolTip(
        QStringLiteral("A cylinder thermostat is required by the Building Regulations"));
    // The footnote to the starred captions. SetupControls shows it along with the cylinder
    // thermostat box.
    RequiredST = new QLabel(QStringLiteral("* Required by the Building Regulations"), Page);
    CylinderInHeatedSpaceCB = check("CylinderInHeatedSpaceCB", "Cylinder in heated space");
    // Kept hidden and in no layout. It holds the dwelling's InsulatedPrimary flag between loading
    // and saving, while the user works with the combo box below. Without the hide it would appear
    // loose in the page's corner, being a child of the page.
    zInsulatedPrimaryCB = check("zInsulatedPrimaryCB", "Insulated primary*");
    zInsulatedPrimaryCB->hide();
    xInsulatedPrimaryCB = Named<QComboBox>(QStringLiteral("xInsulatedPrimaryCB"), Page);
    // The two items of every version; showing adds the SAP 9.92 ones.
    xInsulatedPrimaryCB->addItems({QStringLiteral("Uninsulated primary pipework"),
                                   QStringLiteral("Fully insulated primary pipework")});
    xInsulatedPrimaryST = new QLabel(QStringLiteral("Primary insulation*"), Page);
    PrimaryNoMoreThan1500mmlongCB =
        check("PrimaryNoMoreThan1500mmlongCB", "Primary no more than 1.5m long");
    SeperateTimerForDHWCB = check("SeperateTimerForDHWCB", "Separate timer for domestic hot water");
    ThermalStoreOrCPSUHasSeperateTimerForHeatingStoreCB =
        check("ThermalStoreOrCPSUHasSeperateTimerForHeatingStoreCB",
              "Thermal store or CPSU has seperate timer for heating store");
    MicroCHPHasSummerImmersionCB =
        check("MicroCHPHasSummerImmersionCB", "Micro-CHP / heat pump summer immersion heaters");
    DHWVesselWithinMicroCHP_CB = check("DHWVesselWithinMicroCHP_CB", "DHW vessel within micro-CHP");
    ComunityHeatHotWaterCylInHouseCB =
        check("ComunityHeatHotWaterCylInHouseCB", "DHW cylinder within dwelling");
    // Hidden here and left out of the rows below, but its state still counts: SetupControls passes
    // it to WaterHeatingLayoutOf and lets it decide whether the heat exchanger area is shown.
    DontUseHPOverrideDatabaseValuesCB =
        check("DontUseHPOverrideDatabaseValuesCB", "Override heat pump database values");
    DontUseHPOverrideDatabaseValuesCB->hide();
    for (QCheckBox* box : {OffPeakElectricCB, CylinderStatCB})
        boxes->addRow(box);
    boxes->addRow(RequiredST);
    boxes->addRow(CylinderInHeatedSpaceCB);
    boxes->addRow(xInsulatedPrimaryST, xInsulatedPrimaryCB);
    for (QCheckBox* box :
         {PrimaryNoMoreThan1500mmlongCB, SeperateTimerForDHWCB,
          ThermalStoreOrCPSUHasSeperateTimerForHeatingStoreCB, MicroCHPHasSummerImmersionCB,
          DHWVesselWithinMicroCHP_CB, ComunityHeatHotWaterCylInHouseCB})
        boxes->addRow(box);
    middle->addLayout(boxes);

    // Numbered 1 to 3 in the dwelling. SetupControls treats everything except InstantCombiRB as a
    // storage type and then shows the tank's groups, so a further type would count as storage
    // unless that test is changed too.
    RadioRows(CombiBoilerTypeGB, QStringLiteral("Combination boiler type"),
              QStringLiteral("CombiBoilerTypeGB"), Page, middle,
              {{&InstantCombiRB, "InstantCombiRB", "Instantaneous"},
               {&StorageCombiPrimRB, "StorageCombiPrimRB", "Storage with a primary store"},
               {&StorageCombiSecondRB, "StorageCombiSecondRB", "Storage with secondary store"}});
    RadioRows(ThermalStoreTypeGB, QStringLiteral("Thermal store type"),
              QStringLiteral("ThermalStoreTypeGB"), Page, middle,
              {{&HotWaterOnlyThermalStoreRB, "HotWaterOnlyThermalStoreRB", "Hot water only"},
               {&IntegratedThermalStoreRB, "IntegratedThermalStoreRB", "Integrated"}});
    RadioRows(CloseCoupledGB, QStringLiteral("Is the Thermal Store close coupled?"),
              QStringLiteral("CloseCoupledGB"), Page, middle,
              {{&ThermalStoreCloseCoupledRB, "ThermalStoreCloseCoupledRB", "Yes"},
               {&NOTThermalStoreCloseCoupledRB, "NOTThermalStoreCloseCoupledRB", "No"}});
    CloseCoupledGB->setToolTip(QStringLiteral("Is the Thermal Store within a single cassing and "
                                              "connected by no more than 1.5m of lagged primary "
                                              "pipework?"));
    middle->addStretch(1);

    // The CPSU's groups and solar water heating.
    RadioRows(CPSU_or_ThermalStoreInCupboardGB,
              QStringLiteral("CPSU/Thermal store in airing cupboard"),
              QStringLiteral("CPSU_or_ThermalStoreInCupboardGB"), Page, right,
              {{&CPSUInCupboardYesRB, "CPSUInCupboardYesRB", "Yes"},
               {&CPSUInCupboardNoRB, "CPSUInCupboardNoRB", "No"}});
    // Made before its group because it becomes an extra row there. It is also where the
    // temperature ends up whenever one of the three buttons is clicked.
    CPSUOpOtherTempEC = edit("CPSUOpOtherTempEC");
    // Saving works out the temperature as 80 + 5 times the button's number, so the three values
    // must stay evenly spaced and in this order.
    RadioRows(CPSUOpTempGB, QStringLiteral("CPSU Winter operating temperature"),
              QStringLiteral("CPSUOpTempGB"), Page, right,
              {{&CPSUOpTemp85, "CPSUOpTemp85", "85°C"},
               {&CPSUOpTemp90, "CPSUOpTemp90", "90°C"},
               {&CPSUOpTemp95, "CPSUOpTemp95", "95°C"}})
        ->addRow(QStringLiteral("Other (°C)"), CPSUOpOtherTempEC);
    // Mirrors TankVolumeEC: the size buttons write both edits, and typing here writes the tank
    // volume.
    CPSUCylSizeOtherEC = edit("CPSUCylSizeOtherEC");
    // As for the temperatures, saving computes the size from the button's number, here as 240 + 30
    // times it. A button with a size off that pattern would need another calculation.
    RadioRows(CPSUCylSizeGB, QStringLiteral("CPSU Cylinder size"), QStringLiteral("CPSUCylSizeGB"),
              Page, right,
              {{&CPSUCylSize270, "CPSUCylSize270", "270 litres"},
               {&CPSUCylSize300, "CPSUCylSize300", "300 litres"},
               {&CPSUCylSize330, "CPSUCylSize330", "330 litres"}})
        ->addRow(QStringLiteral("Other (litres)"), CPSUCylSizeOtherEC);

    // Built by hand rather than as a form group, since it combines a form of figures on top with a
    // two by two grid of radio groups.
    SolarDetailsRG = new QGroupBox(QStringLiteral("Solar panel details"), Page);
    SolarDetailsRG->setObjectName(QStringLiteral("SolarDetailsRG"));
    auto* solar = new QGridLayout(SolarDetailsRG);
    auto* figures = new QFormLayout;
    SolarPanelAreaEC = edit("SolarPanelAreaEC");
    DedecatedSolarTankVolumeEC = edit("DedecatedSolarTankVolumeEC");
    // Never laid out. The hidden edit carries the dwelling's SolarTotalTankVolume from loading to
    // saving, so that a figure the user cannot see here is not lost.
    SolarTotalTankVolumeEC = edit("SolarTotalTankVolumeEC");
    SolarTotalTankVolumeEC->hide();
    SolarZeroLossEffEC = edit("SolarZeroLossEffEC");
    SolarCollectorHeatLossCoefEC = edit("SolarCollectorHeatLossCoefEC");
    SecondOrderSolarCollectorHeatLossCoefEC = edit("SecondOrderSolarCollectorHeatLossCoefEC");
    figures->addRow(QStringLiteral("Aperture area of collector (net) (m²)"), SolarPanelAreaEC);
    figures->addRow(QStringLiteral("Dedicated solar storage (litres)"), DedecatedSolarTankVolumeEC);
    figures->addRow(QStringLiteral("Zero-loss collector efficiency"), SolarZeroLossEffEC);
    figures->addRow(QStringLiteral("Collector heat loss coeffficient"),
                    SolarCollectorHeatLossCoefEC);
    figures->addRow(QStringLiteral("2nd order collector heat loss coef."),
                    SecondOrderSolarCollectorHeatLossCoefEC);
    SeparateSolarCylinderCB = check("SeparateSolarCylinderCB", "Separate solar cylinder");
    SolarPoweredPumpCB = check("SolarPoweredPumpCB", "Solar powered pump");
    DeclaredValuesCB = check("DeclaredValuesCB", "Declared values");
    for (QCheckBox* box : {SeparateSolarCylinderCB, SolarPoweredPumpCB, DeclaredValuesCB})
        figures->addRow(box);
    solar->addLayout(figures, 0, 0, 1, 2);
    SolarPannelDirectionRG =
        new RadioGroupBox(QStringLiteral("SolarPannelDirectionRG"), QStringLiteral("Direction"),
                          kSolarDirectionNames, SolarDetailsRG);
    SolarPannelPitchRG =
        new RadioGroupBox(QStringLiteral("SolarPannelPitchRG"), QStringLiteral("Pitch"),
                          kSolarPitchNames, SolarDetailsRG);
    SolarCollectorTypeRG =
        new RadioGroupBox(QStringLiteral("SolarCollectorTypeRG"),
                          QStringLiteral("Solar collector type"), kCollectorTypes, SolarDetailsRG);
    SolarPannelsOvershadingRG =
        new RadioGroupBox(QStringLiteral("SolarPannelsOvershadingRG"),
                          QStringLiteral("Overshading"), kSolarOvershadingNames, SolarDetailsRG);
    // Presets the third overshading name for a dialog that has not loaded a dwelling yet;
    // LoadWaterHeating replaces it with the dwelling's own index.
    SolarPannelsOvershadingRG->setItemIndex(2);
    solar->addWidget(SolarPannelDirectionRG, 1, 0);
    solar->addWidget(SolarPannelPitchRG, 1, 1);
    solar->addWidget(SolarCollectorTypeRG, 2, 0);
    solar->addWidget(SolarPannelsOvershadingRG, 2, 1);
    right->addWidget(SolarDetailsRG);
    right->addStretch(1);

    // The hot-water-only community scheme and its heat sources.
    QFormLayout* community = nullptr;
    HotWaterOnlyCommunityHeatingGB =
        FormGroup(QStringLiteral("Hot water only community heating"),
                  QStringLiteral("HotWaterOnlyCommunityHeatingGB"), Page, community);
    DHWOnlyComunityHeatDistSystemCB =
        Named<QComboBox>(QStringLiteral("DHWOnlyComunityHeatDistSystemCB"), Page);
    community->addRow(QStringLiteral("Distribution"), DHWOnlyComunityHeatDistSystemCB);
    // Stored by enumeration value, whereas the distribution system above is stored by its position
    // in the list. Items can therefore be reordered here without touching saved data, but not
    // there.
    DHWOnlyComunityHeatChargingCB =
        Named<QComboBox>(QStringLiteral("DHWOnlyComunityHeatChargingCB"), Page);
    community->addRow(QStringLiteral("Charging"), DHWOnlyComunityHeatChargingCB);
    DHWOnlyComunityHeatDistSystemCalculatedValueEC =
        edit("DHWOnlyComunityHeatDistSystemCalculatedValueEC");
    DHWOnlyComunityHeatDistSystemCalculatedValueEC->setToolTip(QStringLiteral("Calculated Value"));
    community->addRow(QStringLiteral("Distribution loss factor"),
                      DHWOnlyComunityHeatDistSystemCalculatedValueEC);
    HWOnlyCommunityHeatingHeatSourcesLB =
        Named<QListWidget>(QStringLiteral("HWOnlyCommunityHeatingHeatSourcesLB"), Page);
    ShowHeatSourceRowsSorted(HWOnlyCommunityHeatingHeatSourcesLB);
    // Wide enough for the rows of heat sources and deliberately low, so the list scrolls instead
    // of taking height from the columns above.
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
    // Row 1, across the three columns.
    layout->addWidget(HotWaterOnlyCommunityHeatingGB, 1, 0, 1, 3);
    // The empty row 2 and column 3 take the spare space, which keeps the controls together at the
    // top left when the dialog is enlarged.
    layout->setRowStretch(2, 1);
    layout->setColumnStretch(3, 1);

    // The heat source handlers are shared with the primary heating tab. The false argument tells
    // them that this tab's hot-water-only list is meant, so it must be passed by each of the four
    // connections.
    connect(NewDHWOnlyHeatSourceBT, &QPushButton::clicked, this,
            [this] { NewHeatSourceBTClick(false); });
    connect(EditDHWOnlyHeatSourceBT, &QPushButton::clicked, this,
            [this] { EditHeatSourceBTClick(false); });
    connect(DeleteDHWOnlyHeatSourceBT, &QPushButton::clicked, this,
            [this] { DeleteHeatSourceBTClick(false); });
    connect(HWOnlyCommunityHeatingHeatSourcesLB, &QListWidget::itemDoubleClicked, this,
            [this] { EditHeatSourceBTClick(false); });

    // The rules.
    ConnectChoiceRule(HotWaterSourceCB, this, [this] { SetupControls(HotWaterSourceCB); });
    // The button is passed on as the sender, which makes SetupControls keep the layout of the
    // source and apply only its later steps. It is captured by value because the loop variable is
    // gone by the time of a click.
    for (QRadioButton* button : {InstantCombiRB, StorageCombiPrimRB, StorageCombiSecondRB,
                                 SingleImmersionHeaterRB, DualImmersionHeaterRB, BoilerFeedRB})
        ConnectClickRule(button, this, [this, button] { SetupControls(button); });
    ConnectClickRule(CylinderStatCB, this, [this] { CylinderStatCBClick(); });
    // The three size buttons share one rule that takes the litres, so the number here has to agree
    // with the caption.
    ConnectClickRule(CPSUCylSize270, this, [this] { CPSUClySizeChange(270); });
    ConnectClickRule(CPSUCylSize300, this, [this] { CPSUClySizeChange(300); });
    ConnectClickRule(CPSUCylSize330, this, [this] { CPSUClySizeChange(330); });
    // This rule also hears the texts that code writes into the edit, not just typing. FromTheBack
    // is what lets it tell the two apart.
    ConnectChangeRule(CPSUCylSizeOtherEC, this, [this] { CPSUCylSizeOtherECChange(); });
    ConnectClickRule(CPSUOpTemp85, this, [this] { CPSUOpTemp85Click(); });
    ConnectClickRule(CPSUOpTemp90, this, [this] { CPSUOpTemp90Click(); });
    ConnectClickRule(CPSUOpTemp95, this, [this] { CPSUOpTemp95Click(); });
    ConnectChangeRule(CPSUOpOtherTempEC, this, [this] { CPSUOpOtherTempECChange(); });
    ConnectClickRule(ComunityHeatHotWaterCylInHouseCB, this,
                     [this] { DHWOnlyComunityHeatHotWaterCylInHouseCBClick(); });
    // Choosing a type replaces the three collector figures, including any the user has typed.
    SolarCollectorTypeRG->onClick(this, [this] { SolarCollectorTypeRGClick(); });
    ConnectClickRule(DontUseHPOverrideDatabaseValuesCB, this,
                     [this] { DontUseHPOverrideDatabaseValuesCBClick(); });
    // A declared loss factor typed in or emptied shows or hides the insulation group.
    ConnectChangeRule(ManuDeclaredHotWaterTankLossFactorEC, this,
                      [this] { SetupControls(ManuDeclaredHotWaterTankLossFactorEC); });
}

// Sets what the tab shows and allows, in a fixed order: the source's layout first, then rules that
// refine it. Later steps read the hidden, checked and enabled states left by earlier ones, so
// moving a step changes the result. FromTheBack is held from start to end, which keeps the edits'
// change rules from treating the texts written here as the user's typing.
void Dlg::SetupControls(const QObject* Sender) {
    // 1.
    FromTheBack = true;
    // A starting value only, as both branches of step 2 replace it. Step 7 applies it.
    bool solar = true;
    // A radio button or an edit as sender cannot change the source, so the layout is kept. With
    // the source combo box, a check box or no sender at all, it is rebuilt from nothing. Typing a
    // declared loss factor, for instance, goes straight on to step 3.
    const bool bySource =
        !qobject_cast<const QRadioButton*>(Sender) && !qobject_cast<const QLineEdit*>(Sender);
    // 2.
    if (bySource) {
        // Undoes the lock that a source with a fixed tank heater put on these buttons.
        for (QRadioButton* button :
             {SingleImmersionHeaterRB, DualImmersionHeaterRB, BoilerFeedRB, HotWaterOnlyBoilerRB})
            button->setEnabled(true);
        // Everything starts hidden, so the code below mostly has to show things. Some of these
        // have no part bit, such as OffPeakElectricCB and RequiredST, and come back only if step 8
        // finds a reason. A new control that depends on the source belongs in this list, or it
        // would stay on the page after a change of source.
        for (QWidget* control :
             std::initializer_list<QWidget*>{OffPeakElectricCB,
                                             xInsulatedPrimaryCB,
                                             xInsulatedPrimaryST,
                                             PrimaryNoMoreThan1500mmlongCB,
                                             CylinderStatCB,
                                             CylinderInHeatedSpaceCB,
                                             BoilerInterlockCB,
                                             RequiredST,
                                             HotWaterTankVolGB,
                                             ManuDeclaredHotWaterTankLossFactorGB,
                                             TankInsulationGB,
                                             CombiBoilerTypeGB,
                                             CPSU_or_ThermalStoreInCupboardGB,
                                             CPSUOpTempGB,
                                             CPSUCylSizeGB,
                                             ThermalStoreTypeGB,
                                             CloseCoupledGB,
                                             FuelGB,
                                             TankHeaterGB,
                                             SeperateTimerForDHWCB,
                                             MicroCHPHasSummerImmersionCB,
                                             HotWaterOnlyCommunityHeatingGB,
                                             ComunityHeatHotWaterCylInHouseCB})
            control->hide();
        zInsulatedPrimaryCB->hide();
        // Community heating (items 3 and 8) locks these two boxes, so they must be released before
        // the new source is looked at.
        CylinderStatCB->setEnabled(true);
        CylinderInHeatedSpaceCB->setEnabled(true);

        // The position in the source list, -1 for none. The cases below and step 13 compare it
        // with fixed numbers, so the order of the list matters to this method.
        const int item = HotWaterSourceCB->currentIndex();
        // Returns the set of visible parts, whether solar heating is offered and whether the tank
        // heater is fixed. One input is the text of the primary heating subgroup, compared letter
        // by letter: rewording "Electric boilers" in that list would silently turn the condition
        // off.
        const WaterHeatingLayout shown = WaterHeatingLayoutOf(
            item, PrimSpaceHeatingSubGroupCB->currentText() == QLatin1String("Electric boilers"),
            DontUseHPOverrideDatabaseValuesCB->isChecked());
        solar = shown.solar;
        ShowPart(HotWaterTankVolGB, shown.shown, TankVolumePart);
        ShowPart(ManuDeclaredHotWaterTankLossFactorGB, shown.shown, LossFactorPart);
        ShowPart(TankInsulationGB, shown.shown, InsulationPart);
        ShowPart(TankHeaterGB, shown.shown, TankHeaterPart);
        ShowPart(CombiBoilerTypeGB, shown.shown, CombiTypePart);
        ShowPart(CPSU_or_ThermalStoreInCupboardGB, shown.shown, AiringCupboardPart);
        ShowPart(CPSUOpTempGB, shown.shown, CPSUTemperaturePart);
        ShowPart(CPSUCylSizeGB, shown.shown, CPSUSizePart);
        ShowPart(ThermalStoreTypeGB, shown.shown, ThermalStoreTypePart);
        ShowPart(CloseCoupledGB, shown.shown, CloseCoupledPart);
        ShowPart(FuelGB, shown.shown, InstantFuelPart);
        ShowPart(ComunityHeatHotWaterCylInHouseCB, shown.shown, CylinderInDwellingPart);
        ShowPart(HotWaterOnlyCommunityHeatingGB, shown.shown, HotWaterOnlyCommunityPart);
        ShowPart(MicroCHPHasSummerImmersionCB, shown.shown, MicroCHPSummerImmersionPart);
        ShowPart(SeperateTimerForDHWCB, shown.shown, SeparateTimerPart);
        ShowPart(xInsulatedPrimaryCB, shown.shown, InsulatedPrimaryPart);
        ShowPart(xInsulatedPrimaryST, shown.shown, InsulatedPrimaryPart);
        ShowPart(CylinderStatCB, shown.shown, CylinderBoxesPart);
        ShowPart(CylinderInHeatedSpaceCB, shown.shown, CylinderBoxesPart);
        // The group alone is not enough here, because case 0 can hide the volume's label and edit
        // individually. They have to be brought back when the next source is chosen.
        const bool tankParts = (shown.shown & TankVolumePart) != 0;
        for (QWidget* control :
             {static_cast<QWidget*>(TankVolumeST), static_cast<QWidget*>(TankVolumeEC)})
            control->setVisible(tankParts);
        for (QWidget* control : {static_cast<QWidget*>(HeatExchangerAreaST),
                                 static_cast<QWidget*>(HeatExchangerAreaEC)})
            control->setVisible((shown.shown & HeatExchangerAreaPart) != 0);
        // The source leaves no choice: boiler feed is selected and all four buttons are locked.
        // Steps 8 and 10 rely on the lock, since they count a boiler feed only while its button is
        // enabled.
        if (shown.tankHeaterFixed) {
            SingleImmersionHeaterRB->setChecked(false);
            DualImmersionHeaterRB->setChecked(false);
            BoilerFeedRB->setChecked(true);
            for (QRadioButton* button : {SingleImmersionHeaterRB, DualImmersionHeaterRB,
                                         BoilerFeedRB, HotWaterOnlyBoilerRB})
                button->setEnabled(false);
        }
        // Adjustments that depend on more than the source. They come after the parts have been
        // shown and may hide some of them again.
        switch (item) {
        case 0:
            // Shown here for a tank that is fed by the boiler. Step 6 does the same for any source
            // with a visible tank heater group.
            if (BoilerFeedRB->isChecked())
                SeperateTimerForDHWCB->show();
            // With two main systems the water may be heated by a heat pump in the second, whose
            // product record can already hold the vessel's figures. What the record settles is not
            // asked for.
            if (DwellingHasTwoMainHeatingSystemsCB->isChecked()) {
                const TSAP_V99_Dwelling* second = MainHeatingDwelling(2);
                // Stays null when there is no second dwelling record or it has no heat pump, and
                // then nothing is hidden.
                const THeatPump2009* pump = second ? second->HeatPump2009.get() : nullptr;
                // The vessel figures are considered for this one service provision only; other
                // heat pumps leave the tank's entries as the layout showed them.
                if (pump && pump->ServiceProvision == 4) {
                    // Without an area in the record the entry is taken away and emptied, so that a
                    // figure left from an earlier choice is not saved.
                    if (!(pump->VesselHeatExchangerArea > 0)) {
                        HeatExchangerAreaST->hide();
                        HeatExchangerAreaEC->hide();
                        HeatExchangerAreaEC->clear();
                    }
                    // The record's own volume makes the entry unnecessary. The text is left as it
                    // is, unlike the area above.
                    if (pump->VesselVolume > 0) {
                        TankVolumeST->hide();
                        TankVolumeEC->hide();
                    }
                    // A heat loss in the record replaces both ways of describing the loss, the
                    // declared factor and the insulation. The factory type is still checked, so
                    // saving finds a definite insulation type.
                    if (pump->VesselHeatLoss > 0) {
                        ManuDeclaredHotWaterTankLossFactorGB->hide();
                        TankInsulationGB->hide();
                        FoamRB->setChecked(true);
                    }
                    // isHidden is asked rather than isVisible, because the latter would be false
                    // for everything while another tab is in front.
                    if (HeatExchangerAreaEC->isHidden() || TankVolumeEC->isHidden())
                        HotWaterTankVolGB->hide();
                }
            }
            break;
        case 2:
            // A default efficiency goes with an instantaneous combi only, so the other two types
            // are unchecked and locked. ShownOnPage is tested first because a button that is not
            // on offer can still be checked from before.
            if (ShownOnPage(UseDefaultSEDBUKRB) && UseDefaultSEDBUKRB->isChecked()) {
                InstantCombiRB->setChecked(true);
                StorageCombiPrimRB->setChecked(false);
                StorageCombiSecondRB->setChecked(false);
                StorageCombiPrimRB->setEnabled(false);
                StorageCombiSecondRB->setEnabled(false);
            } else {
                // Lifts the lock set above as soon as the default efficiency is no longer in use.
                // The user's choice of type is not restored.
                StorageCombiPrimRB->setEnabled(true);
                StorageCombiSecondRB->setEnabled(true);
            }
            break;
        case 3:
            // The thermostat is taken as present and cannot be unticked. The lock is lifted by the
            // next rebuild of the layout.
            CylinderStatCB->setChecked(true);
            CylinderStatCB->setEnabled(false);
            CylinderInHeatedSpaceCB->setEnabled(true);
            // With no cylinder in the dwelling a standard one is assumed: 110 litres with 50 mm of
            // factory insulation. The values go into the edits although their groups are hidden,
            // since saving reads the edits.
            if (!ComunityHeatHotWaterCylInHouseCB->isChecked()) {
                TankVolumeEC->setText(QStringLiteral("110"));
                TankInsulationGB->hide();
                FoamRB->setChecked(true);
                TankInsulationThicknessEC->setText(QStringLiteral("50"));
                HotWaterTankVolGB->hide();
            }
            break;
        case 8:
            // As for item 3, but the cylinder also counts as standing in heated space, and that
            // box is locked too.
            CylinderStatCB->setChecked(true);
            CylinderStatCB->setEnabled(false);
            CylinderInHeatedSpaceCB->setChecked(true);
            CylinderInHeatedSpaceCB->setEnabled(false);
            // Decides about the tank's volume and insulation from the "within dwelling" box. It
            // asks whether that box is on the page, so it has to follow the lines that show the
            // parts. With the box unticked the volume is emptied here, where item 3 fills in 110.
            DHWOnlyComunityHeatHotWaterCylInHouseCBClick();
            break;
        default:
            break;
        }
    } else {
        // The source has not changed, so the solar group's present state is carried over to step
        // 7.
        solar = !SolarDetailsRG->isHidden();
    }
    // 3.
    if (MicroCHPHasSummerImmersionCB->isHidden())
        MicroCHPHasSummerImmersionCB->setChecked(false);
    // 4.
    const bool combiShown = !CombiBoilerTypeGB->isHidden();
    // These stores are supplied with their insulation, so a jacket cannot be chosen. A combi
    // counts only when a storage type is checked; a visible thermal store or airing cupboard group
    // is enough by itself.
    if ((combiShown && (StorageCombiPrimRB->isChecked() || StorageCombiSecondRB->isChecked())) ||
        !ThermalStoreTypeGB->isHidden() || !CPSU_or_ThermalStoreInCupboardGB->isHidden()) {
        FoamRB->setChecked(true);
        JacketRB->setChecked(false);
        JacketRB->setEnabled(false);
    } else {
        // Frees the jacket again, for example after switching from a storage combi to an
        // instantaneous one. The checked button stays as it was.
        JacketRB->setEnabled(true);
    }
    // 5.
    if (combiShown) {
        // True as well when none of the three types is checked, so the tank's groups stay on offer
        // until an instantaneous combi is chosen.
        const bool storage = !InstantCombiRB->isChecked();
        // Overrides what step 2 showed for the same groups. Step 13 may still hide the insulation
        // afterwards.
        TankInsulationGB->setVisible(storage);
        HotWaterTankVolGB->setVisible(storage);
        ManuDeclaredHotWaterTankLossFactorGB->setVisible(storage);
        BoilerInterlockRule();
    }
    // 6.
    const bool heaterShown = !TankHeaterGB->isHidden();
    // Adds the timer where hot water comes from a boiler; this step has no branch that hides it.
    if (heaterShown && (BoilerFeedRB->isChecked() || HotWaterOnlyBoilerRB->isChecked()))
        SeperateTimerForDHWCB->show();
    // Saving reads the buttons without asking whether the group is shown, so a heater left checked
    // would be stored for a source that has none. Steps 8 and 10 also depend on the buttons being
    // cleared first.
    if (!heaterShown)
        UncheckAllButtons(TankHeaterGB);
    // 7.
    SolarDetailsRG->setVisible(solar);
    // 8.
    if (heaterShown) {
        // Off-peak electricity matters as soon as any immersion heater is in use, whether as the
        // main heater, as a supplement or in summer.
        OffPeakElectricCB->setVisible(
            SingleImmersionHeaterRB->isChecked() || DualImmersionHeaterRB->isChecked() ||
            HeatPumpSupplementedByImmersionCB->isChecked() || SummerImmersionHeaterCB->isChecked());
        // Primary pipework runs between a boiler and the cylinder, so it is asked for with a
        // boiler feed or a hot water boiler. A boiler feed that the source has locked does not
        // count, and in that case this hides pipework controls that step 2 may have shown.
        const bool primary = (BoilerFeedRB->isChecked() && BoilerFeedRB->isEnabled()) ||
                             HotWaterOnlyBoilerRB->isChecked();
        xInsulatedPrimaryCB->setVisible(primary);
        xInsulatedPrimaryST->setVisible(primary);
        CylinderStatCB->show();
        CylinderInHeatedSpaceCB->show();
        BoilerInterlockRule();
        // Tested after BoilerInterlockRule, so the footnote goes with the thermostat box in
        // whatever state that rule leaves it.
        RequiredST->setVisible(!CylinderStatCB->isHidden());
    }
    // 9.
    const bool storeTimer = !ThermalStoreTypeGB->isHidden() || !CPSUOpTempGB->isHidden();
    // Thermal stores and CPSUs are recognised by their groups being shown. Elsewhere the box is
    // also unticked, because saving stores its state without checking whether it is visible.
    ThermalStoreOrCPSUHasSeperateTimerForHeatingStoreCB->setVisible(storeTimer);
    if (!storeTimer)
        ThermalStoreOrCPSUHasSeperateTimerForHeatingStoreCB->setChecked(false);
    // 10.
    if (!BoilerFeedRB->isChecked() || !BoilerFeedRB->isEnabled()) {
        // Both options supplement a boiler or heat pump feed. Without one, or with a locked one, a
        // remaining tick would be saved. Step 8 has already read them by now, so an off-peak box
        // shown because of such a tick disappears at the next run.
        SummerImmersionHeaterCB->setChecked(false);
        HeatPumpSupplementedByImmersionCB->setChecked(false);
    }
    // 11.
    FlueGasHeatRecoveryCB->setEnabled(
        !(m_dwelling.Boiler && m_dwelling.Boiler->getHasIntegralFGHRInDatabase()));
    // The look-up button follows its box: both are disabled when the boiler's record says that
    // flue gas heat recovery is built in. With no boiler record both stay enabled.
    FlueGassHeatRecoveryDBBT->setEnabled(FlueGasHeatRecoveryCB->isEnabled());
    // 12.
    const bool exchanger = DontUseHPOverrideDatabaseValuesCB->isChecked();
    // Applied on each run, after the source's layout, so the override box has the last word on
    // these two controls.
    HeatExchangerAreaEC->setVisible(exchanger);
    HeatExchangerAreaST->setVisible(exchanger);
    // 13. The insulation group comes back when the loss factor is emptied, where the source
    // offers it: not for a community cylinder outside the dwelling nor an instantaneous combi.
    if (!ManuDeclaredHotWaterTankLossFactorGB->isHidden()) {
        const int item = HotWaterSourceCB->currentIndex();
        // Sources 3 and 8 are the ones with the "within dwelling" box, and step 2 has already
        // hidden the insulation there when it is unticked. Without this test the step would bring
        // it back.
        const bool communityOutside =
            (item == 3 || item == 8) && !ComunityHeatHotWaterCylInHouseCB->isChecked();
        // Repeats the outcome of step 5, which hid the insulation for an instantaneous combi.
        const bool instantCombi = !CombiBoilerTypeGB->isHidden() && InstantCombiRB->isChecked();
        const bool offered =
            (WaterHeatingLayoutOf(item, false, exchanger).shown & InsulationPart) != 0 &&
            !communityOutside && !instantCombi;
        // A declared loss replaces the insulation details. Typing 1.5 hides the group and emptying
        // the edit brings it back; blanks alone count as empty. The whole step is skipped while
        // the loss factor's group is hidden, so what case 0 hid for a heat pump stays hidden.
        TankInsulationGB->setVisible(
            offered && ManuDeclaredHotWaterTankLossFactorEC->text().trimmed().isEmpty());
    }
    // 14.
    FromTheBack = false;
}

// Runs the complete set of rules with no control named as the cause.
void Dlg::WaterHeatingSetUpRule() {
    SetupControls();
}

// A check box is neither a radio button nor an edit, so passing it as sender rebuilds the layout.
// That is needed because the box is one of the inputs to WaterHeatingLayoutOf.
void Dlg::DontUseHPOverrideDatabaseValuesCBClick() {
    SetupControls(DontUseHPOverrideDatabaseValuesCB);
}

// Works one way only: there is no boiler interlock without a cylinder thermostat, but ticking the
// thermostat does not claim an interlock.
void Dlg::CylinderStatCBClick() {
    if (!CylinderStatCB->isChecked())
        BoilerInterlockCB->setChecked(false);
}

// Copies a button's size to both edits. A click on 300 writes "300" to the tank volume and to the
// "Other" edit; the flag makes that edit's change rule return at once, as it would otherwise
// uncheck the button just clicked. The flag is a plain bool and ends as false whatever it was
// before, so this must not be called from code that still relies on it being set.
void Dlg::CPSUClySizeChange(int Litres) {
    FromTheBack = true;
    // setText reports no change when the text is the same, so emptying the edit first makes sure
    // that a volume which already reads 300 is still announced as changed.
    TankVolumeEC->clear();
    TankVolumeEC->setText(QString::number(Litres));
    CPSUCylSizeOtherEC->setText(TankVolumeEC->text());
    FromTheBack = false;
}

// The reverse of CPSUClySizeChange: a typed size becomes the tank volume and no button stays
// checked, so saving takes the edit's text. LoadWaterHeating calls it as well, to get the same
// state for a loaded volume.
void Dlg::CPSUCylSizeOtherECChange() {
    if (FromTheBack)
        return;
    // Set after the test above, so that the writes below are not taken for another entry by the
    // user.
    FromTheBack = true;
    TankVolumeEC->setText(CPSUCylSizeOtherEC->text());
    UncheckAllButtons(CPSUCylSizeGB);
    FromTheBack = false;
}

namespace {
// Common to the three temperature buttons. The flag stops CPSUOpOtherTempECChange from unchecking
// the button that was clicked. The flag is passed by reference because it belongs to the dialog,
// and nothing is written if it is already set.
void WriteTemperature(bool& FromTheBack, QLineEdit* Edit, const char* Degrees) {
    if (FromTheBack)
        return;
    FromTheBack = true;
    Edit->setText(QLatin1String(Degrees));
    FromTheBack = false;
}
} // namespace

void Dlg::CPSUOpTemp85Click() {
    WriteTemperature(FromTheBack, CPSUOpOtherTempEC, "85");
}

void Dlg::CPSUOpTemp90Click() {
    WriteTemperature(FromTheBack, CPSUOpOtherTempEC, "90");
}

void Dlg::CPSUOpTemp95Click() {
    WriteTemperature(FromTheBack, CPSUOpOtherTempEC, "95");
}

// Typing a temperature drops the button, which makes saving read the edit. Nothing else is written
// here, so the flag is tested but need not be set.
void Dlg::CPSUOpOtherTempECChange() {
    if (!FromTheBack)
        UncheckAllButtons(CPSUOpTempGB);
}

void Dlg::DHWOnlyComunityHeatHotWaterCylInHouseCBClick() {
    const bool inHouse = ComunityHeatHotWaterCylInHouseCB->isChecked();
    // The volume needs both a tick and a box that is on offer, while the insulation below follows
    // the tick alone.
    HotWaterTankVolGB->setVisible(inHouse && ShownOnPage(ComunityHeatHotWaterCylInHouseCB));
    TankInsulationGB->setVisible(inHouse);
    // Saving reads the edit even when its group is hidden, so an old volume must not stay in it.
    // This also means that a volume has to be loaded after this rule has run, not before.
    if (HotWaterTankVolGB->isHidden())
        TankVolumeEC->clear();
}

void Dlg::SolarCollectorTypeRGClick() {
    const int type = SolarCollectorTypeRG->itemIndex();
    // No type chosen gives -1, and the figures are then left alone. The bound guards the array
    // access against an item without defaults.
    if (type < 0 || type >= static_cast<int>(kCollectorDefaults.size()))
        return;
    // Choosing the second item, flat plate, has index 1 and writes 0.75, 6 and 0.0161 into the
    // three edits.
    const CollectorDefaults& figures = kCollectorDefaults[static_cast<std::size_t>(type)];
    SetEditReal(SolarZeroLossEffEC, figures.zeroLoss);
    SetEditReal(SolarCollectorHeatLossCoefEC, figures.lossCoefficient);
    SetEditReal(SecondOrderSolarCollectorHeatLossCoefEC, figures.secondOrder, 5);
}

// Fills the controls from the dwelling and directly calls just three of the rules, those whose
// result is needed on the way. The order matters where one control's rule writes another's text:
// the rule goes first and the dwelling's own figure after it. The item lists must already be
// filled, since indexes are checked against their counts.
void Dlg::LoadWaterHeating(const TSAP_V99_Dwelling& D) {
    PlateHeatExchangerInCommunityHeatingCB->setChecked(D.getAB(BoolValue::PlateHeatExchanger));
    SetEnumerationItem(HotWaterSourceCB, static_cast<int>(D.HotWaterSource));
    // Turns the temperature into a button's number, 90 into 2 for example, with 0 for a
    // temperature that has no button.
    CheckNumberedButton({CPSUOpTemp85, CPSUOpTemp90, CPSUOpTemp95}, D.CPSUOpTemp == 85   ? 1
                                                                    : D.CPSUOpTemp == 90 ? 2
                                                                    : D.CPSUOpTemp == 95 ? 3
                                                                                         : 0);
    // The edit's change rule runs as for a text set, even when the button wrote the same text:
    // a loaded temperature ends in the "Other" edit with its button unchecked.
    CPSUOpOtherTempEC->setText(QString::number(D.CPSUOpTemp));
    // Relies on FromTheBack being false. With the button unchecked, saving reads the edit: a
    // loaded 90 is written as "90" and read back as 90.
    CPSUOpOtherTempECChange();
    // Only a passing state: the size edit and its rule further down uncheck these buttons again,
    // after which the size follows the tank volume.
    CheckNumberedButton({CPSUCylSize270, CPSUCylSize300, CPSUCylSize330}, D.CPSUCylSize == 270   ? 1
                                                                          : D.CPSUCylSize == 300 ? 2
                                                                          : D.CPSUCylSize == 330
                                                                              ? 3
                                                                              : 0);
    SetEditReal(TankInsulationThicknessEC, D.HotWaterTankInsulationThickness);
    // Cleared first, so that no button of a previously loaded dwelling stays checked when the new
    // number stands for none. The groups below are treated in the same way.
    UncheckAllButtons(FuelGB);
    CheckNumberedButton({MainsGasRB, LPGRB, PropaneRB, ElectricRB},
                        static_cast<int>(D.InstWaterHeaterFuel));
    UncheckAllButtons(TankHeaterGB);
    CheckNumberedButton(
        {SingleImmersionHeaterRB, DualImmersionHeaterRB, BoilerFeedRB, HotWaterOnlyBoilerRB},
        static_cast<int>(D.TankHeater));
    // An index past the end of the list shows as no selection. This can happen when the list
    // offered is shorter than the one the dwelling was saved with.
    HotWaterOnlyBoilerCB->setCurrentIndex(
        D.HotWaterOnlyBoiler_id < HotWaterOnlyBoilerCB->count() ? D.HotWaterOnlyBoiler_id : -1);
    HotWaterOnlyBoilerFuelCB->setCurrentIndex(D.HotWaterOnlyBoilerFuel_id <
                                                      HotWaterOnlyBoilerFuelCB->count()
                                                  ? D.HotWaterOnlyBoilerFuel_id
                                                  : -1);
    zInsulatedPrimaryCB->setChecked(D.InsulatedPrimary);
    const int primary = D.getAI(IntValue::PrimaryPipeworkInsulation);
    // The length of this list depends on the SAP version. With two items, a stored 2 or more
    // leaves the box without a selection, and saving then stores -1.
    xInsulatedPrimaryCB->setCurrentIndex(primary < xInsulatedPrimaryCB->count() ? primary : -1);
    PrimaryNoMoreThan1500mmlongCB->setChecked(D.PrimaryNoMoreThan1500mmlong);
    OffPeakElectricCB->setChecked(D.OffPeakElecImmers);
    CylinderStatCB->setChecked(D.zCylinderStat);
    CylinderInHeatedSpaceCB->setChecked(D.CylinderInHeatedSpace);
    HWFromSeconMainBoilerCB->setChecked(D.getAB(BoolValue::HotWaterFromSecondMainSystem));
    HWFromSecondaryHeatingSystemCB->setChecked(D.getAB(BoolValue::HotWaterFromSecondaryHeating));
    // A bool has no "not answered" state, so one of the two buttons is set either way.
    CPSUInCupboardYesRB->setChecked(D.ThermalStoreOrCPSUInAiringCupboard);
    CPSUInCupboardNoRB->setChecked(!D.ThermalStoreOrCPSUInAiringCupboard);
    UncheckAllButtons(CombiBoilerTypeGB);
    CheckNumberedButton({InstantCombiRB, StorageCombiPrimRB, StorageCombiSecondRB},
                        static_cast<int>(D.CombiBoilerType));
    UncheckAllButtons(ThermalStoreTypeGB);
    CheckNumberedButton({HotWaterOnlyThermalStoreRB, IntegratedThermalStoreRB},
                        static_cast<int>(D.ThermalStoreType));
    UncheckAllButtons(CloseCoupledGB);
    CheckNumberedButton({ThermalStoreCloseCoupledRB, NOTThermalStoreCloseCoupledRB},
                        static_cast<int>(D.ThermalStoreCoupling));
    const int distribution = static_cast<int>(D.DHWOnlyComunityHeatDistSystem);
    // Stored by position, so the same check against the count applies as for the boiler lists.
    DHWOnlyComunityHeatDistSystemCB->setCurrentIndex(
        distribution < DHWOnlyComunityHeatDistSystemCB->count() ? distribution : -1);
    SetEnumerationItem(DHWOnlyComunityHeatChargingCB, D.getAI(IntValue::DHWOnlyChargingMethod));
    SetEditReal(DHWOnlyComunityHeatDistSystemCalculatedValueEC,
                D.getAR(RealValue::DHWOnlyDistributionLossFactor), 3);
    ComunityHeatHotWaterCylInHouseCB->setChecked(D.ComunityHeatHotWaterCylInHousez);
    // Has to come before the tank volume is loaded, as it empties that edit when the cylinder is
    // outside the dwelling.
    DHWOnlyComunityHeatHotWaterCylInHouseCBClick();
    UncheckAllButtons(TankInsulationGB);
    CheckNumberedButton({FoamRB, JacketRB}, static_cast<int>(D.HotWaterTankInsulationType));
    SetEditReal(TankVolumeEC, D.TankVolumeRealUserEntered, 1);
    // Makes the CPSU size agree with the tank volume. The rule is then called directly, since an
    // unchanged text would not trigger it.
    CPSUCylSizeOtherEC->setText(TankVolumeEC->text());
    CPSUCylSizeOtherECChange();
    // Zero means that no factor was declared and is shown as an empty edit. Writing "0" would look
    // like an entry to SetupControls, which would then hide the insulation group.
    if (D.ManuDeclaredHotWaterTankLossFactorUserEntered > 0)
        SetEditReal(ManuDeclaredHotWaterTankLossFactorEC,
                    D.ManuDeclaredHotWaterTankLossFactorUserEntered);
    else
        ManuDeclaredHotWaterTankLossFactorEC->clear();
    SolarPannelDirectionRG->setValue(static_cast<int>(D.SolarTankDirection));
    SolarPannelPitchRG->setValue(static_cast<int>(D.SolarPannelPitch));
    // Set before the collector's figures, so that the dwelling's own values stand even if
    // selecting the type has filled in the defaults.
    SolarCollectorTypeRG->setValue(static_cast<int>(D.SolarCollectorType));
    SolarPannelsOvershadingRG->setItemIndex(D.SolarPannelsOvershading);
    SeparateSolarCylinderCB->setChecked(D.SeparateSolarCylinder);
    // The source is stored as 2 for declared values and 1 otherwise; anything but 2 loads as
    // unticked.
    DeclaredValuesCB->setChecked(D.Solar_Panel_Collector_Data_Source == 2);
    SolarPoweredPumpCB->setChecked(D.SolarPoweredPump);
    TableH3ShowersAndBathsCB->setCurrentIndex(D.getAI(IntValue::ShowerTypes) <
                                                      TableH3ShowersAndBathsCB->count()
                                                  ? D.getAI(IntValue::ShowerTypes)
                                                  : -1);
    SetEditReal(SolarPanelAreaEC, D.SolarPannelArea);
    SetEditReal(DedecatedSolarTankVolumeEC, D.SolarTankVolume);
    // Goes into the hidden edit, from which saving takes it back.
    SetEditReal(SolarTotalTankVolumeEC, D.SolarTotalTankVolume);
    SetEditReal(SolarZeroLossEffEC, D.SolarZeroLossEff);
    SetEditReal(SolarCollectorHeatLossCoefEC, D.SolarCollectorHeatLossCoef);
    SetEditReal(SecondOrderSolarCollectorHeatLossCoefEC,
                D.getAR(RealValue::SolarSecondOrderLossCoefficient), 5);
    // Loaded as stored, even if the source does not allow it. SetupControls unticks this and the
    // next box when there is no usable boiler feed.
    SummerImmersionHeaterCB->setChecked(D.SummerImmersionHeater);
    HeatPumpSupplementedByImmersionCB->setChecked(D.HeatPumpSupplementedByImmersion);
    MicroCHPHasSummerImmersionCB->setChecked(D.MicroCHPHasSummerImmersion);
    DHWVesselWithinMicroCHP_CB->setChecked(D.getAB(BoolValue::VesselWithinMicroCHP));
    SetEditReal(HeatExchangerAreaEC, D.getAR(RealValue::StoreHeatExchangerArea));
    SeperateTimerForDHWCB->setChecked(D.SeperateTimerForDHW);
    ThermalStoreOrCPSUHasSeperateTimerForHeatingStoreCB->setChecked(
        D.ThermalStoreOrCPSUHasSeperateTimerForHeatingStore);
    // Scotland and Northern Ireland have no low water use option.
    const bool lowWaterUseOffered =
        D.Country != Countries::id_Scotland && D.Country != Countries::id_NortherIreland;
    // The tick is dropped as well as the box hidden, because saving stores its state without
    // testing whether it is shown.
    TotalWaterUseLessThan125CB->setChecked(lowWaterUseOffered && D.getAB(BoolValue::LowWaterUse));
    TotalWaterUseLessThan125CB->setVisible(lowWaterUseOffered);
}

// Writes the controls back to the dwelling. The button lists must have the same order as in
// LoadWaterHeating, since the position of a button is its stored number. Some values are saved
// only while their control is on offer; others are stored as they stand and depend on
// SetupControls having cleared them. Although const, it changes two edits before reading them.
void Dlg::SaveWaterHeating(TSAP_V99_Dwelling& D) const {
    D.SetAB(BoolValue::PlateHeatExchanger, PlateHeatExchangerInCommunityHeatingCB->isChecked());
    // Assigned early because the declared loss further down tests the source through the dwelling,
    // not through the combo box.
    D.HotWaterSource = static_cast<HotWaterSources>(EnumerationValue(HotWaterSourceCB));
    D.ThermalStoreType = static_cast<ThermalStoreTypes>(
        CheckedButtonNumber({HotWaterOnlyThermalStoreRB, IntegratedThermalStoreRB}));
    D.InstWaterHeaterFuel = static_cast<InstHotWaterFuels>(
        CheckedButtonNumber({MainsGasRB, LPGRB, PropaneRB, ElectricRB}));
    // A checked button may be left from an earlier source, so a hidden group is stored as
    // undefined rather than by its button.
    D.CombiBoilerType = CombiBoilerTypeGB->isHidden()
                            ? CombiBoilerTypes::id_UndefinedCombiBoilerType
                            : static_cast<CombiBoilerTypes>(CheckedButtonNumber(
                                  {InstantCombiRB, StorageCombiPrimRB, StorageCombiSecondRB}));
    D.HotWaterTankInsulationType = static_cast<Jackets>(CheckedButtonNumber({FoamRB, JacketRB}));
    D.HotWaterTankInsulationThickness = EditReal(TankInsulationThicknessEC);
    D.ThermalStoreOrCPSUInAiringCupboard = CPSUInCupboardYesRB->isChecked();
    D.TankHeater = static_cast<HotWaterHeatings>(CheckedButtonNumber(
        {SingleImmersionHeaterRB, DualImmersionHeaterRB, BoilerFeedRB, HotWaterOnlyBoilerRB}));
    // Stored as -1 when nothing is selected, as is the fuel below.
    D.HotWaterOnlyBoiler_id = HotWaterOnlyBoilerCB->currentIndex();
    D.HotWaterOnlyBoilerFuel_id = HotWaterOnlyBoilerFuelCB->currentIndex();
    D.HeatPumpSupplementedByImmersion = HeatPumpSupplementedByImmersionCB->isChecked();
    // A tick in a disabled box is not a choice the user can make at present, so it is stored as
    // false.
    D.SummerImmersionHeater =
        SummerImmersionHeaterCB->isChecked() && SummerImmersionHeaterCB->isEnabled();
    // SetupControls hides this box without unticking it when no immersion heater is in use, hence
    // the test here.
    D.OffPeakElecImmers = OffPeakElectricCB->isChecked() && ShownOnPage(OffPeakElectricCB);
    D.SetAB(BoolValue::HotWaterFromSecondMainSystem, HWFromSeconMainBoilerCB->isChecked());
    D.SetAB(BoolValue::HotWaterFromSecondaryHeating, HWFromSecondaryHeatingSystemCB->isChecked());
    D.zCylinderStat = CylinderStatCB->isChecked();
    // An instantaneous combination boiler has no tank.
    if (ShownOnPage(CombiBoilerTypeGB) && InstantCombiRB->isChecked())
        TankVolumeEC->setText(QStringLiteral("0"));
    // Follows the zero written for an instantaneous combi. An old entry of 150 litres is
    // overwritten in the edit itself, so both the dwelling and the dialog end with 0.
    D.TankVolumeRealUserEntered = EditReal(TankVolumeEC);
    D.SetAR(RealValue::StoreHeatExchangerArea, EditReal(HeatExchangerAreaEC));
    // A hot-water-only scheme whose cylinder stands outside the dwelling has no tank loss to
    // declare, even if the edit still holds a figure.
    const bool noCylinderInDwelling =
        D.HotWaterSource == HotWaterSources::id_HotWaterCommunityDHWOnly &&
        !ComunityHeatHotWaterCylInHouseCB->isChecked();
    // Stored as 0, meaning not declared, unless the group is on offer and the cylinder is in the
    // dwelling.
    D.ManuDeclaredHotWaterTankLossFactorUserEntered =
        ShownOnPage(ManuDeclaredHotWaterTankLossFactorGB) && !noCylinderInDwelling
            ? EditReal(ManuDeclaredHotWaterTankLossFactorEC)
            : 0;
    // Passes on the loaded flag from the hidden box. The user's choice is in the combo box and is
    // stored separately on the next line.
    D.InsulatedPrimary = zInsulatedPrimaryCB->isChecked();
    D.SetAI(IntValue::PrimaryPipeworkInsulation, xInsulatedPrimaryCB->currentIndex());
    D.PrimaryNoMoreThan1500mmlong = PrimaryNoMoreThan1500mmlongCB->isChecked();
    D.ThermalStoreCoupling = static_cast<ThermalStoreCouplings>(
        CheckedButtonNumber({ThermalStoreCloseCoupledRB, NOTThermalStoreCloseCoupledRB}));
    // Button 2 gives 80 + 5 * 2 = 90. With no button checked the edit counts, read as whole
    // degrees: "87.5" is stored as 87.
    const int temperature = CheckedButtonNumber({CPSUOpTemp85, CPSUOpTemp90, CPSUOpTemp95});
    D.CPSUOpTemp =
        temperature > 0 ? 80 + 5 * temperature : LeadingInteger(CPSUOpOtherTempEC->text());
    // The same scheme for the size: button 1 gives 240 + 30 = 270 and button 3 gives 330;
    // otherwise the whole litres of the edit are used.
    const int size = CheckedButtonNumber({CPSUCylSize270, CPSUCylSize300, CPSUCylSize330});
    D.CPSUCylSize = size > 0 ? 240 + 30 * size : LeadingInteger(CPSUCylSizeOtherEC->text());
    D.ThermalStoreOrCPSUHasSeperateTimerForHeatingStore =
        ThermalStoreOrCPSUHasSeperateTimerForHeatingStoreCB->isChecked();
    D.SeperateTimerForDHW = SeperateTimerForDHWCB->isChecked();
    // Where the question is not asked the cylinder counts as being in heated space; where it is
    // asked, the tick decides.
    D.CylinderInHeatedSpace =
        !ShownOnPage(CylinderInHeatedSpaceCB) || CylinderInHeatedSpaceCB->isChecked();
    D.MicroCHPHasSummerImmersion = MicroCHPHasSummerImmersionCB->isChecked();
    D.ComunityHeatHotWaterCylInHousez = ComunityHeatHotWaterCylInHouseCB->isChecked();
    D.SetAB(BoolValue::VesselWithinMicroCHP, DHWVesselWithinMicroCHP_CB->isChecked());
    D.SetAB(BoolValue::LowWaterUse, TotalWaterUseLessThan125CB->isChecked());
    // No solar water heating where it is not offered.
    if (!ShownOnPage(SolarDetailsRG))
        SolarPanelAreaEC->clear();
    // Emptying the area is what marks a dwelling without solar heating. The other solar figures
    // are stored as they stand and are there again if the option returns.
    D.SolarPannelArea = EditReal(SolarPanelAreaEC);
    D.SolarTankVolume = EditReal(DedecatedSolarTankVolumeEC);
    D.SolarTotalTankVolume = EditReal(SolarTotalTankVolumeEC);
    D.SolarZeroLossEff = EditReal(SolarZeroLossEffEC);
    D.SolarCollectorHeatLossCoef = EditReal(SolarCollectorHeatLossCoefEC);
    D.SetAR(RealValue::SolarSecondOrderLossCoefficient,
            EditReal(SecondOrderSolarCollectorHeatLossCoefEC));
    D.SolarTankDirection = static_cast<SolarTankDirections>(SolarPannelDirectionRG->value());
    D.SolarPannelPitch = static_cast<SolarPannelPitchs>(SolarPannelPitchRG->value());
    D.SolarCollectorType = static_cast<SolarCollectorTypes>(SolarCollectorTypeRG->value());
    D.SolarPannelsOvershading = SolarPannelsOvershadingRG->itemIndex();
    D.SeparateSolarCylinder = SeparateSolarCylinderCB->isChecked();
    D.SolarPoweredPump = SolarPoweredPumpCB->isChecked();
    D.Solar_Panel_Collector_Data_Source = DeclaredValuesCB->isChecked() ? 2 : 1;
    D.SetAI(IntValue::ShowerTypes, TableH3ShowersAndBathsCB->currentIndex());
    // Converted straight from the list position to the field's own type, so the order of the items
    // must match the enumeration. With no selection the value is -1.
    D.DHWOnlyComunityHeatDistSystem = static_cast<decltype(D.DHWOnlyComunityHeatDistSystem)>(
        DHWOnlyComunityHeatDistSystemCB->currentIndex());
    // Goes by the item's enumeration value, the counterpart of SetEnumerationItem in
    // LoadWaterHeating.
    D.SetAI(IntValue::DHWOnlyChargingMethod, EnumerationValue(DHWOnlyComunityHeatChargingCB));
    D.SetAR(RealValue::DHWOnlyDistributionLossFactor,
            EditReal(DHWOnlyComunityHeatDistSystemCalculatedValueEC));
}
