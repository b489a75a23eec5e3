// The "Primary heating" tab of the SAP 2009/2012 worksheet dialog: the main heating system
// chosen by group, sub-group, system and fuel, its controls, emitters, pumps and community
// heating, the electricity tariff, the smoke control area and the choice between two main
// systems. Its transfer and cascade rules come with the tab; the efficiency panel is
// PrimaryHeatingEfficiency.cpp, the database look-ups HeatingProductLookups.cpp and the heat
// source lists CommunityHeatSources.cpp. The frame fills the group list, sets the Irish opening
// state and disables the product picker without a SAP 2005 manufacturer list.
//
// Main system 1 lives in the dwelling, main system 2 in its second-main-heating sub-dwelling;
// the tab shows one at a time and switching stores the one left straight into its dwelling.

#include "core/CoreGlobals.h"
#include "corewidgets/ControlHelpers.h"
#include "corewidgets/dialogs/CodedLists.h"
#include "corewidgets/dialogs/DialogRules.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/SapModelGlobals.h"
#include "sapmodel/lookups/SapFuelLookups.h"
#include "sapmodel/lookups/SapFuelPrices.h"
#include "sapmodel/lookups/SapFuelSearches.h"
#include "sapmodel/lookups/SapHeatingLookups.h"
#include "sapmodel/tables/SapVersionSet.h"
#include "sapmodel/texts/SapHeatingLists.h"
#include "sapui/pickers/boilers/BoilerPickerTransfer.h"
#include "sapui/worksheet2012/TSAP_V99_EditWorksheetValuesDlg.h"
#include "sapui/worksheet2012/TabBuilders.h"
#include "sapui/worksheet2012/WorksheetControls.h"
#include "sapui/worksheet2012/WorksheetDialogRules.h"

#include <QButtonGroup>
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

// Position of community heating in the group list. The same index is cast to HeatingSystemGroups
// when stored, so it depends on the order in which the group list is filled.
constexpr int kCommunityGroup = 6;

// EmitterTemperatureCode takes a position in this list, so adding or moving an entry changes which
// code is stored.
const QStringList kEmitterTemperatures = {
    QStringLiteral("unknown"),      QStringLiteral("> 45\u00B0C"),
    QStringLiteral("> 35\u00B0C"),  QStringLiteral("> 35\u00B0C & <= 45\u00B0C"),
    QStringLiteral("<= 35\u00B0C"), QStringLiteral("NA")};

// Case-sensitive and matched anywhere in the name: "Heat pumps" and a longer name holding "Heat
// pump" count, "heat pumps" does not. An empty name is not a heat pump.
bool IsHeatPumpSubGroup(const QString& SubGroup) {
    return SubGroup.contains(QLatin1String("Heat pump"));
}

// The item of a list whose text is Text; none when absent.
void SelectText(QComboBox* List, const QString& Text) {
    List->setCurrentIndex(List->findText(Text, Qt::MatchExactly));
}

// Groups buttons in a box of their own. The caller creates them on the page, and moving them under
// the box makes them one exclusive set, separate from the page's other radio buttons. The box is
// also what UncheckAllButtons later receives, directly or through a button's parentWidget().
QGroupBox* RadioBox(const QString& Caption, const QString& Name, QWidget* Page,
                    std::initializer_list<QRadioButton*> Buttons, bool Across = false) {
    auto* box = new QGroupBox(Caption, Page);
    box->setObjectName(Name);
    // The casts give both arms of the conditional one type; the two layout classes do not convert
    // to each other.
    QBoxLayout* layout = Across ? static_cast<QBoxLayout*>(new QHBoxLayout(box))
                                : static_cast<QBoxLayout*>(new QVBoxLayout(box));
    for (QRadioButton* button : Buttons) {
        button->setParent(box);
        layout->addWidget(button);
    }
    return box;
}

} // namespace

// Builds three columns of controls, then connects the rules. The rules are not run here: list
// contents and visibility come later, from the load methods and the cascade. Several rules use
// controls this method does not create, such as the hot water source list, so those must exist
// before a rule runs.
void Dlg::BuildPrimaryHeatingTab(QWidget* Page) {
    auto* layout = new QGridLayout(Page);
    auto check = [Page](const char* Name, const char* Caption) {
        return Named<QCheckBox>(QLatin1String(Name), Page, QString::fromUtf8(Caption));
    };
    auto radio = [Page](const char* Name, const char* Caption) {
        return Named<QRadioButton>(QLatin1String(Name), Page, QString::fromUtf8(Caption));
    };
    auto label = [Page](const char* Name, const char* Caption) {
        return Named<QLabel>(QLatin1String(Name), Page, QString::fromUtf8(Caption));
    };
    auto edit = [Page](const char* Name, int Width = 70) {
        auto* e = Named<QLineEdit>(QLatin1String(Name), Page);
        e->setFixedWidth(Width);
        return e;
    };
    auto button = [Page](const char* Name, const char* Caption) {
        return Named<QPushButton>(QLatin1String(Name), Page, QString::fromUtf8(Caption));
    };

    // ---- Column 0: the system, its controls and community heating ----
    auto* left = new QVBoxLayout;
    QFormLayout* system = nullptr;
    left->addWidget(FormGroup(QStringLiteral("Main heating system"), {}, Page, system));
    MainHeatingSystemNumberTitleST = label("MainHeatingSystemNumberTitleST", "Main heating system");
    MainHeatingSystemNumberST = label("MainHeatingSystemNumberST", "1");
    system->addRow(MainHeatingSystemNumberTitleST, MainHeatingSystemNumberST);
    PrimSpaceHeatingGroupCB = Named<QComboBox>(QStringLiteral("PrimSpaceHeatingGroupCB"), Page);
    PrimSpaceHeatingSubGroupCB =
        Named<QComboBox>(QStringLiteral("PrimSpaceHeatingSubGroupCB"), Page);
    PrimSpaceHeatingSystemCB = Named<QComboBox>(QStringLiteral("PrimSpaceHeatingSystemCB"), Page);
    PrimSpaceHeatingFuelCB = Named<CodedComboBox>(QStringLiteral("PrimSpaceHeatingFuelCB"), Page);
    // The painting goes through FuelItemDrawnText, while the rules and the stored dwelling use
    // currentText, which is also what FuelIDFromName gets. The item texts therefore have to stay
    // the plain fuel names.
    PrimSpaceHeatingFuelCB->setDrawnText(&FuelItemDrawnText);
    PrimSpaceHeatingComtrolsCB =
        Named<QComboBox>(QStringLiteral("PrimSpaceHeatingComtrolsCB"), Page);
    // Wide enough for the longest names before their lists are filled.
    for (QComboBox* list :
         {static_cast<QComboBox*>(PrimSpaceHeatingGroupCB), PrimSpaceHeatingSubGroupCB,
          PrimSpaceHeatingSystemCB, static_cast<QComboBox*>(PrimSpaceHeatingFuelCB),
          PrimSpaceHeatingComtrolsCB}) {
        // With this policy the width follows the set length of 48 characters and not the items, so
        // the column does not jump each time the cascade refills a list.
        list->setMinimumContentsLength(48);
        list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    }
    PrimSpaceHeatingSubGroupST = label("PrimSpaceHeatingSubGroupST", "Sub-group");
    PrimSpaceHeatingSystemST = label("PrimSpaceHeatingSystemST", "System");
    PrimSpaceHeatingFuelST = label("PrimSpaceHeatingFuelST", "Fuel");
    HeatingControlsST = label("HeatingControlsST", "Heating controls");
    system->addRow(QStringLiteral("Group"), PrimSpaceHeatingGroupCB);
    system->addRow(PrimSpaceHeatingSubGroupST, PrimSpaceHeatingSubGroupCB);
    system->addRow(PrimSpaceHeatingSystemST, PrimSpaceHeatingSystemCB);
    system->addRow(PrimSpaceHeatingFuelST, PrimSpaceHeatingFuelCB);
    system->addRow(HeatingControlsST, PrimSpaceHeatingComtrolsCB);

    // The heating controls products of the database.
    TTZCHeatingControlDBBT = button("TTZCHeatingControlDBBT", "Select...");
    ClearSelectHeatingControlDatabaseBT = button("ClearSelectHeatingControlDatabaseBT", "Clear");
    TTZCHeatingControlDBST = label("TTZCHeatingControlDBST", "...");
    SelectCompensatorFromDatabaseST =
        label("SelectCompensatorFromDatabaseST", "Load/weather compensator");
    SelectCompensatorFromDatabaseBT = button("SelectCompensatorFromDatabaseBT", "Select...");
    ClearSelectCompensatorFromDatabaseBT = button("ClearSelectCompensatorFromDatabaseBT", "Clear");
    CompensatingHeatingControlDBST = label("CompensatingHeatingControlDBST", "...");
    auto productRow = [Page](QPushButton* Select, QPushButton* Clear, QLabel* Summary) {
        auto* row = new QHBoxLayout;
        row->addWidget(Select);
        row->addWidget(Clear);
        row->addWidget(Summary, 1);
        return row;
    };
    system->addRow(QStringLiteral("Time and temperature zone control"),
                   productRow(TTZCHeatingControlDBBT, ClearSelectHeatingControlDatabaseBT,
                              TTZCHeatingControlDBST));
    system->addRow(SelectCompensatorFromDatabaseST,
                   productRow(SelectCompensatorFromDatabaseBT, ClearSelectCompensatorFromDatabaseBT,
                              CompensatingHeatingControlDBST));

    QFormLayout* community = nullptr;
    CommunityHeatingGB = FormGroup(QStringLiteral("Community heating"),
                                   QStringLiteral("CommunityHeatingGB"), Page, community);
    ComunityHeatDistSystemCB = Named<QComboBox>(QStringLiteral("ComunityHeatDistSystemCB"), Page);
    ComunityHeatDistSystemCB->setMinimumContentsLength(40);
    ComunityHeatDistSystemCalculatedValueEC = edit("ComunityHeatDistSystemCalculatedValueEC");
    SetHint(ComunityHeatDistSystemCalculatedValueEC, QStringLiteral("Calculated Value"));
    auto* distribution = new QHBoxLayout;
    distribution->addWidget(ComunityHeatDistSystemCB);
    distribution->addWidget(ComunityHeatDistSystemCalculatedValueEC);
    community->addRow(QStringLiteral("Heat distribution system"), distribution);
    CommunityHeatingHeatSourcesLB =
        Named<QListWidget>(QStringLiteral("CommunityHeatingHeatSourcesLB"), Page);
    ShowHeatSourceRowsSorted(CommunityHeatingHeatSourcesLB);
    CommunityHeatingHeatSourcesLB->setMinimumWidth(840);
    CommunityHeatingHeatSourcesLB->setFixedHeight(80);
    community->addRow(QStringLiteral("Heat sources"), CommunityHeatingHeatSourcesLB);
    NewHeatSourceBT = button("NewHeatSourceBT", "New...");
    EditHeatSourceBT = button("EditHeatSourceBT", "Edit...");
    DeleteHeatSourceBT = button("DeleteHeatSourceBT", "Delete");
    SelectCommHeatingNetworkFromDBBT =
        button("SelectCommHeatingNetworkFromDBBT", "Select network from database...");
    auto* sourceButtons = new QHBoxLayout;
    for (QPushButton* b :
         {NewHeatSourceBT, EditHeatSourceBT, DeleteHeatSourceBT, SelectCommHeatingNetworkFromDBBT})
        sourceButtons->addWidget(b);
    sourceButtons->addStretch(1);
    community->addRow(QString(), sourceButtons);
    left->addWidget(CommunityHeatingGB);

    // Two main systems, the tariff and the smoke control area.
    QFormLayout* systems = nullptr;
    left->addWidget(FormGroup(QStringLiteral("Main heating systems"), {}, Page, systems));
    DwellingHasTwoMainHeatingSystemsCB =
        check("DwellingHasTwoMainHeatingSystemsCB", "Dwelling has two main heating systems");
    systems->addRow(DwellingHasTwoMainHeatingSystemsCB);
    MainHeatingSystem1CB = radio("MainHeatingSystem1CB", "Main heating system 1");
    MainHeatingSystem2CB = radio("MainHeatingSystem2CB", "Main heating system 2");
    // The two buttons exclude each other inside this box, which lets MainHeatingNumberChange test
    // the first and take the second for its opposite. DwellingHasTwoMainHeatingSystemsCBClick
    // hides both by hiding the box.
    MainHeatingSystemNumberGB = RadioBox({}, QStringLiteral("MainHeatingSystemNumberGB"), Page,
                                         {MainHeatingSystem1CB, MainHeatingSystem2CB}, true);
    systems->addRow(MainHeatingSystemNumberGB);
    MainHeatingSystem1FractionST = label("MainHeatingSystem1FractionST", "Fraction");
    MainHeatingSystem1FractionEC = edit("MainHeatingSystem1FractionEC");
    systems->addRow(MainHeatingSystem1FractionST, MainHeatingSystem1FractionEC);
    BothSystemsHeatWholeHouseCB =
        check("BothSystemsHeatWholeHouseCB", "Both systems heat whole house");
    System2UsesSystem1PumpCB = check("System2UsesSystem1PumpCB", "System 2 uses System 1's pump");
    systems->addRow(BothSystemsHeatWholeHouseCB);
    systems->addRow(System2UsesSystem1PumpCB);
    ElectTarrifST = label("ElectTarrifST", "Electricity tariff:");
    ElectTarrifCB = Named<CodedComboBox>(QStringLiteral("ElectTarrifCB"), Page);
    ElectTarrifCB->setDrawnText(&FuelItemDrawnText);
    ElectTarrifCB->setMinimumContentsLength(24);
    systems->addRow(ElectTarrifST, ElectTarrifCB);
    // Three states in one set; they are stored as 0 for don't know, 1 for no and 2 for yes, which
    // is not the order on screen.
    DwellingInSmokeControlAreaYesRB = radio("DwellingInSmokeControlAreaYesRB", "Yes");
    DwellingInSmokeControlAreaNoRB = radio("DwellingInSmokeControlAreaNoRB", "No");
    DwellingInSmokeControlAreaDontKnowRB =
        radio("DwellingInSmokeControlAreaDontKnowRB", "Don't know");
    systems->addRow(RadioBox(QStringLiteral("Dwelling in smoke control area"),
                             QStringLiteral("DwellingInSmokeControlAreaRG"), Page,
                             {DwellingInSmokeControlAreaYesRB, DwellingInSmokeControlAreaNoRB,
                              DwellingInSmokeControlAreaDontKnowRB},
                             true));
    left->addStretch(1);
    layout->addLayout(left, 0, 0);

    // ---- Column 1: emitters and the efficiency panel ----
    auto* middle = new QVBoxLayout;
    // The captions come from entries 1 to 5 of HeatEmitterNames, and the button order gives the
    // stored emitter number in the same range: radiators 1, fan coil units 5. Entry 0 gets no
    // button, and no checked button reads as 0.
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
    HeatEmmiterRG = RadioBox(QStringLiteral("Heat emmiters"), QStringLiteral("HeatEmmiterRG"), Page,
                             {RadiatorsRB, UnderfloorConcreteRB, zUnderfloorChipboardRB,
                              UnderfloorScreedRB, FanCoilUnitsHeatEmmitersRB});
    middle->addWidget(HeatEmmiterRG);

    QFormLayout* efficiency = nullptr;
    BoilerEfficGB = FormGroup(QStringLiteral("Source of Efficiency"),
                              QStringLiteral("BoilerEfficGB"), Page, efficiency);
    // Adding the three buttons to this form puts them under BoilerEfficGB and makes them one
    // exclusive set. Their order gives the stored source number: default 1, manufacturer's 2,
    // database 3. The edition, keep-hot, flue and draught choices must not share that parent,
    // which is why each of them has a RadioBox.
    UseDefaultSEDBUKRB = radio("UseDefaultSEDBUKRB", "Use default efficiency");
    UseManuSEDBUKRB = radio("UseManuSEDBUKRB", "Use manufacturer's declared SEDBUK");
    zSelectBoilerRB = radio("zSelectBoilerRB", "Select from database");
    DefaultSEDBUKvalueST = label("DefaultSEDBUKvalueST", "...");
    efficiency->addRow(UseDefaultSEDBUKRB, DefaultSEDBUKvalueST);
    efficiency->addRow(UseManuSEDBUKRB);
    efficiency->addRow(zSelectBoilerRB);
    SelectBoilerBT = button("SelectBoilerBT", "Select product...");
    SelectedBoilerST = label("SelectedBoilerST", "");
    SelectedBoilerST->setWordWrap(true);
    efficiency->addRow(SelectBoilerBT, SelectedBoilerST);
    WarningST = label("WarningST", "Use only for 1998 or later boilers.");
    efficiency->addRow(WarningST);

    QFormLayout* sedbuk = nullptr;
    // Sits inside the efficiency panel, so hiding the panel hides this group too, while the source
    // buttons can show and hide it on its own.
    SEDBUKGB = FormGroup(QStringLiteral("Manufacturer's declared SEDBUK"),
                         QStringLiteral("SEDBUKGB"), Page, sedbuk);
    MakeEC = edit("MakeEC", 160);
    ModelEC = edit("ModelEC", 160);
    DeclaredSEDBUKEC = edit("DeclaredSEDBUKEC");
    sedbuk->addRow(QStringLiteral("Make"), MakeEC);
    sedbuk->addRow(QStringLiteral("Model"), ModelEC);
    sedbuk->addRow(QStringLiteral("Declared SEDBUK value, %"), DeclaredSEDBUKEC);
    SEDBUK2005RB = radio("SEDBUK2005RB", "2005");
    SEDBUK2009RB = radio("SEDBUK2009RB", "2009");
    sedbuk->addRow(RadioBox(QStringLiteral("SEDBUK"), QStringLiteral("SEDBUKEditionRG"), Page,
                            {SEDBUK2005RB, SEDBUK2009RB}, true));
    KeepHotNoneRB = radio("KeepHotNoneRB", "None");
    KeepHotTimedRB = radio("KeepHotTimedRB", "Timed");
    KeepHotUnTimedRB = radio("KeepHotUnTimedRB", "Untimed");
    sedbuk->addRow(RadioBox(QStringLiteral("Keep-hot facility"), QStringLiteral("KeepHotRG"), Page,
                            {KeepHotNoneRB, KeepHotTimedRB, KeepHotUnTimedRB}, true));
    KeepHotMainFuelRB = radio("KeepHotMainFuelRB", "Main fuel");
    KeepHotElecRB = radio("KeepHotElecRB", "Electric");
    sedbuk->addRow(RadioBox(QStringLiteral("Keep-hot fuel"), QStringLiteral("KeepHotFuelRG"), Page,
                            {KeepHotMainFuelRB, KeepHotElecRB}, true));
    DeclaredSEDBUKBoilerIsCondensingCB = check("DeclaredSEDBUKBoilerIsCondensingCB", "Condensing");
    ModulatingCB = check("ModulatingCB", "Modulating");
    auto* kinds = new QHBoxLayout;
    kinds->addWidget(DeclaredSEDBUKBoilerIsCondensingCB);
    kinds->addWidget(ModulatingCB);
    sedbuk->addRow(kinds);
    efficiency->addRow(SEDBUKGB);

    // Separate from the fanned entry of the draught group: this tick is stored as
    // SEDBUKFannedFlue, and SetupEfficiencySource overwrites it from a database product.
    SEDBUKFannedFlueCB = check("SEDBUKFannedFlueCB", "Fanned flue");
    UnknownFlueTypeRB = radio("UnknownFlueTypeRB", "Unknown");
    OpenFlueTypeRB = radio("OpenFlueTypeRB", "Open");
    RoomSealedFuleTypeRB = radio("RoomSealedFuleTypeRB", "Room-sealed");
    FlueTypeGB = RadioBox(QStringLiteral("Fl&ue"), QStringLiteral("FlueTypeGB"), Page,
                          {UnknownFlueTypeRB, OpenFlueTypeRB, RoomSealedFuleTypeRB}, true);
    UnknownDraughtTypeRB = radio("UnknownDraughtTypeRB", "Unknown");
    NaturalDraughtTypeRB = radio("NaturalDraughtTypeRB", "Natural");
    FannedDraughtTypeRB = radio("FannedDraughtTypeRB", "Fanned");
    DraughtTypeGB =
        RadioBox(QStringLiteral("&Draught"), QStringLiteral("DraughtTypeGB"), Page,
                 {UnknownDraughtTypeRB, NaturalDraughtTypeRB, FannedDraughtTypeRB}, true);
    efficiency->addRow(SEDBUKFannedFlueCB);
    efficiency->addRow(FlueTypeGB);
    efficiency->addRow(DraughtTypeGB);
    QFormLayout* cooker = nullptr;
    RangeCookerDetails = FormGroup(QStringLiteral("Range Cooker"),
                                   QStringLiteral("RangeCookerDetails"), Page, cooker);
    RangeCookerEmissionFactorEC = edit("RangeCookerEmissionFactorEC");
    RangeCookerHeatTransferToWaterEC = edit("RangeCookerHeatTransferToWaterEC");
    cooker->addRow(QStringLiteral("\u00D8case (kW)"), RangeCookerEmissionFactorEC);
    cooker->addRow(QStringLiteral("\u00D8water (kW)"), RangeCookerHeatTransferToWaterEC);
    efficiency->addRow(RangeCookerDetails);
    middle->addWidget(BoilerEfficGB);
    middle->addStretch(1);
    layout->addLayout(middle, 0, 1);

    // ---- Column 2: the system's features ----
    auto* right = new QVBoxLayout;
    UseBoilerEffAgainstFabricCB =
        check("UseBoilerEffAgainstFabricCB", "Use boiler efficiency to offset poorer fabric");
    // It is given no place in a layout, so unless hidden it would lie over the top left corner of
    // the page.
    UseBoilerEffAgainstFabricCB->hide();
    PrimaryHeatingUseManuSEDBUKCB =
        check("PrimaryHeatingUseManuSEDBUKCB", "Use manufacturer's declared efficiency");
    right->addWidget(PrimaryHeatingUseManuSEDBUKCB);
    QFormLayout* roomHeater = nullptr;
    PrimaryHeatingUseManuSEDBUKGB =
        FormGroup(QStringLiteral("Room heater"), QStringLiteral("PrimaryHeatingUseManuSEDBUKGB"),
                  Page, roomHeater);
    PrimaryHeatingMakeEC = edit("PrimaryHeatingMakeEC", 160);
    PrimaryHeatingModelEC = edit("PrimaryHeatingModelEC", 160);
    PrimaryHeatingDeclaredSEDBUKEC = edit("PrimaryHeatingDeclaredSEDBUKEC");
    PrimaryHeaterTestMethodCB = Named<QComboBox>(QStringLiteral("PrimaryHeaterTestMethodCB"), Page);
    // Stored by position in this list, 0 to 2, so the order must not change.
    PrimaryHeaterTestMethodCB->addItems({QStringLiteral("BS EN 13229"),
                                         QStringLiteral("BS EN 13240"),
                                         QStringLiteral("BS EN 14785")});
    roomHeater->addRow(QStringLiteral("Make"), PrimaryHeatingMakeEC);
    roomHeater->addRow(QStringLiteral("Model"), PrimaryHeatingModelEC);
    roomHeater->addRow(QStringLiteral("Declared efficiency, %"), PrimaryHeatingDeclaredSEDBUKEC);
    roomHeater->addRow(QStringLiteral("BS Test Method"), PrimaryHeaterTestMethodCB);
    right->addWidget(PrimaryHeatingUseManuSEDBUKGB);

    BoilerInterlockCB = check("BoilerInterlockCB", "Boiler Interlock");
    CombiWithLoadCompensatorCB = check("CombiWithLoadCompensatorCB", "Boiler has load or");
    CombiWithWeatherCompensatorCB = check("CombiWithWeatherCompensatorCB", "weather compensator");
    CombiWithLoadCompensatorIsEnhancedCB =
        check("CombiWithLoadCompensatorIsEnhancedCB", "Enhanced load compensator");
    UnderfloorHeatingAlsoHasRadiatorsCB =
        check("UnderfloorHeatingAlsoHasRadiatorsCB", "Underfloor heating also has radiators");
    PumpInHeatedSpaceCB = check("PumpInHeatedSpaceCB", "Central heating pump in heated space");
    CentralHeatingPump2013OrLaterCB =
        check("CentralHeatingPump2013OrLaterCB", "Central heating pump 2013 or later");
    OilPumpInHeatedSpaceCB = check("OilPumpInHeatedSpaceCB", "Oil Pump in heated space");
    MCSApprovedInstallerCB = check("MCSApprovedInstallerCB", "MCS installed heat pump");
    isHETASPrimSolidFuelRoomHeaterCB =
        check("isHETASPrimSolidFuelRoomHeaterCB", "Solid fuel heater/boiler HETAS approved");
    DelayedStartThermostatCB = check("DelayedStartThermostatCB", "Delayed start thermostat");
    SeparatedConservatoryWithFixedHeaterCB =
        check("SeparatedConservatoryWithFixedHeaterCB", "Separated conservatory with fixed heater");
    for (QCheckBox* box :
         {BoilerInterlockCB, CombiWithLoadCompensatorCB, CombiWithWeatherCompensatorCB,
          CombiWithLoadCompensatorIsEnhancedCB, UnderfloorHeatingAlsoHasRadiatorsCB,
          PumpInHeatedSpaceCB, CentralHeatingPump2013OrLaterCB, OilPumpInHeatedSpaceCB,
          MCSApprovedInstallerCB, isHETASPrimSolidFuelRoomHeaterCB, DelayedStartThermostatCB,
          SeparatedConservatoryWithFixedHeaterCB})
        right->addWidget(box);
    EmitterTemperatureST = label("EmitterTemperatureST", "Design flow temp.");
    EmitterTemperatureCB = Named<QComboBox>(QStringLiteral("EmitterTemperatureCB"), Page);
    EmitterTemperatureCB->addItems(kEmitterTemperatures);
    auto* flow = new QHBoxLayout;
    flow->addWidget(EmitterTemperatureST);
    flow->addWidget(EmitterTemperatureCB);
    flow->addStretch(1);
    right->addLayout(flow);
    right->addStretch(1);
    layout->addLayout(right, 0, 2);
    layout->setColumnStretch(3, 1);

    // ---- Rules ----
    ConnectChoiceRule(PrimSpaceHeatingGroupCB, this, [this] { PrimSpaceHeatingGroupCBChange(); });
    ConnectChoiceRule(PrimSpaceHeatingSubGroupCB, this,
                      [this] { PrimSpaceHeatingSubGroupCBChange(); });
    ConnectChoiceRule(PrimSpaceHeatingSystemCB, this, [this] { PrimSpaceHeatingSystemCBChange(); });
    ConnectChoiceRule(PrimSpaceHeatingFuelCB, this, [this] { PrimSpaceHeatingFuelCBChange(); });
    ConnectClickRule(UseDefaultSEDBUKRB, this, [this] { UseDefaultSEDBUKRBClick(); });
    ConnectClickRule(UseManuSEDBUKRB, this, [this] { UseManuSEDBUKRBClick(); });
    ConnectClickRule(zSelectBoilerRB, this, [this] { zSelectBoilerRBClick(); });
    connect(SelectBoilerBT, &QPushButton::clicked, this, [this] {
        // The picker works on the system now on show. Main system 2 may have no sub-dwelling, and
        // then there is nothing to select for.
        TSAP_V99_Dwelling* D = MainHeatingDwelling(MainHeatingSystem2CB->isChecked() ? 2 : 1);
        if (!D)
            return;
        // The picker gets pointers to the dialog's controls and two callbacks into the dialog.
        // They are gathered at the click and not when the tab is built, because some of these
        // controls are not created by this method and could still be unset then.
        BoilerPickerCaller caller;
        caller.Owner = this;
        caller.SelectedBoilerST = SelectedBoilerST;
        caller.zSelectBoilerRB = zSelectBoilerRB;
        caller.FlueGasHeatRecoveryCB = FlueGasHeatRecoveryCB;
        caller.FlueGasHeatRecoveryDBST = FlueGasHeatRecoveryDBST;
        caller.FlueGassHeatRecoveryDBBT = FlueGassHeatRecoveryDBBT;
        caller.CancelBtn = CancelBtn;
        caller.RangeCookerEmissionFactorEC = RangeCookerEmissionFactorEC;
        caller.RangeCookerHeatTransferToWaterEC = RangeCookerHeatTransferToWaterEC;
        caller.HotWaterSourceCB = HotWaterSourceCB;
        caller.InstantCombiRB = InstantCombiRB;
        caller.StorageCombiPrimRB = StorageCombiPrimRB;
        caller.StorageCombiSecondRB = StorageCombiSecondRB;
        caller.TankVolumeEC = TankVolumeEC;
        caller.TankInsulationThicknessEC = TankInsulationThicknessEC;
        caller.ManuDeclaredHotWaterTankLossFactorEC = ManuDeclaredHotWaterTankLossFactorEC;
        caller.FoamRB = FoamRB;
        caller.HideHeatingDetailControls = [this] { HideHeatingDetailControls(); };
        caller.SetupControls = [this] { WaterHeatingSetUpRule(); };
        // The choices are passed as shown on screen, since D may still hold the ones last stored;
        // the system goes by its name and not by the item's text.
        SelectBoilerBTClick(*D,
                            {PrimSpaceHeatingGroupCB->currentIndex(),
                             PrimSpaceHeatingSubGroupCB->currentIndex(),
                             PrimSpaceHeatingSubGroupCB->currentText(),
                             PrimaryHeatingShown().System, PrimSpaceHeatingFuelCB->currentText()},
                            caller);
    });
    ConnectClickRule(PrimaryHeatingUseManuSEDBUKCB, this,
                     [this] { PrimaryHeatingUseManuSEDBUKCBClick(); });
    // The default efficiency reads the interlock and the compensators.
    for (QCheckBox* box : {BoilerInterlockCB, CombiWithLoadCompensatorCB,
                           CombiWithWeatherCompensatorCB, CombiWithLoadCompensatorIsEnhancedCB})
        ConnectClickRule(box, this, [this] { SetupEfficiencySource(); });
    ConnectClickRule(DwellingHasTwoMainHeatingSystemsCB, this,
                     [this] { DwellingHasTwoMainHeatingSystemsCBClick(); });
    ConnectClickRule(MainHeatingSystem1CB, this, [this] { MainHeatingNumberChange(); });
    ConnectClickRule(MainHeatingSystem2CB, this, [this] { MainHeatingNumberChange(); });
    // The argument tells the shared routine which product is meant: false for the time and
    // temperature zone control, true for the compensator.
    connect(TTZCHeatingControlDBBT, &QPushButton::clicked, this,
            [this] { TTZCHeatingControlDBBTClick(false); });
    connect(SelectCompensatorFromDatabaseBT, &QPushButton::clicked, this,
            [this] { TTZCHeatingControlDBBTClick(true); });
    connect(ClearSelectHeatingControlDatabaseBT, &QPushButton::clicked, this,
            [this] { ClearSelectHeatingControlDatabaseBTClick(); });
    connect(ClearSelectCompensatorFromDatabaseBT, &QPushButton::clicked, this,
            [this] { ClearSelectCompensatorFromDatabaseBTClick(); });
    connect(NewHeatSourceBT, &QPushButton::clicked, this, [this] { NewHeatSourceBTClick(true); });
    connect(EditHeatSourceBT, &QPushButton::clicked, this, [this] { EditHeatSourceBTClick(true); });
    connect(DeleteHeatSourceBT, &QPushButton::clicked, this,
            [this] { DeleteHeatSourceBTClick(true); });
    connect(CommunityHeatingHeatSourcesLB, &QListWidget::itemDoubleClicked, this,
            [this] { EditHeatSourceBTClick(true); });
    connect(SelectCommHeatingNetworkFromDBBT, &QPushButton::clicked, this,
            [this] { SelectCommHeatingNetworkFromDBBTClick(); });
}

// ---- The transfer ----

void Dlg::LoadSmokeControl(const TSAP_V99_Dwelling& D) {
    // Clearing first matters because a number that matches no button checks nothing, and an
    // earlier choice would stay. With the no button listed first, 1 checks no and 2 checks yes.
    UncheckAllButtons(DwellingInSmokeControlAreaYesRB->parentWidget());
    CheckNumberedButton({DwellingInSmokeControlAreaNoRB, DwellingInSmokeControlAreaYesRB},
                        D.IntSmokelessArea);
    // Don't know is left out of the numbered list, since 0 there means no button. Other stored
    // values leave all three unchecked.
    if (D.IntSmokelessArea == 0)
        DwellingInSmokeControlAreaDontKnowRB->setChecked(true);
    SeparatedConservatoryWithFixedHeaterCB->setChecked(D.SeparatedConservatoryWithFixedHeater);
    ElectTarrifCB->clear();
    ElectTarrifCB->addItems(ElectricityTariffNames());
    // A stored name that is not in the list falls back to the first tariff. SaveSmokeControl
    // stores the text shown, so that first name is then what gets saved.
    const int tariff = ElectTarrifCB->findText(D.getAS(StringValue::ElectricityTariff));
    ElectTarrifCB->setCurrentIndex(tariff >= 0 ? tariff : 0);
}

void Dlg::SaveSmokeControl(TSAP_V99_Dwelling& D) const {
    // The reverse of LoadSmokeControl: yes gives 2, no gives 1, and don't know or nothing checked
    // gives 0.
    D.IntSmokelessArea = DwellingInSmokeControlAreaYesRB->isChecked()  ? 2
                         : DwellingInSmokeControlAreaNoRB->isChecked() ? 1
                                                                       : 0;
    D.SeparatedConservatoryWithFixedHeater = SeparatedConservatoryWithFixedHeaterCB->isChecked();
    D.SetAS(StringValue::ElectricityTariff, ElectTarrifCB->currentText());
}

namespace {

// The summary of a database controls record; "..." when the dwelling holds none.
QString ControlSummaryOrDots(const THeatingControl* Control) {
    // A record can exist without product data, so both a null pointer and an empty OriginalStr
    // count as none; the null test must come first.
    if (!Control || Control->OriginalStr.isEmpty())
        return QStringLiteral("...");
    return Control->getSummaryStr();
}

} // namespace

// Puts the settings shared by both systems on the tab, then lets MainHeatingNumberChange fill the
// rest from the system on show. The radio buttons have to be set before that call because it reads
// them to decide which system to load.
void Dlg::LoadMainHeatingSystems(const TSAP_V99_Dwelling& D) {
    // The flag stays up for the whole load. Without it MainHeatingNumberChange would store the
    // controls, which still hold earlier contents, into the system not shown and report a change
    // nobody made.
    const ScopedFlag back(FromTheBack);
    TTZCHeatingControlDBST->setText(ControlSummaryOrDots(D.TTZCHeatingControl.get()));
    CompensatingHeatingControlDBST->setText(
        ControlSummaryOrDots(D.CompensatingHeatingControl.get()));
    // A dwelling without the sub-dwelling of a second system shows its only system.
    MainHeatingSystem2CB->setEnabled(MainHeatingDwelling(2) != nullptr);
    // The number shown is kept in gSapModel and not in the dwelling, so it may still be 2 from a
    // dwelling that had a second system.
    if (!MainHeatingDwelling(2))
        gSapModel.ShownMainHeatingNumber = 1;
    DwellingHasTwoMainHeatingSystemsCB->setChecked(D.getAB(BoolValue::TwoMainHeatingSystems));
    (gSapModel.ShownMainHeatingNumber == 2 ? MainHeatingSystem2CB : MainHeatingSystem1CB)
        ->setChecked(true);
    SetEditReal(MainHeatingSystem1FractionEC, D.getAR(RealValue::MainSystem1Fraction));
    BothSystemsHeatWholeHouseCB->setChecked(D.getAB(BoolValue::BothMainSystemsHeatWholeHouse));
    System2UsesSystem1PumpCB->setChecked(D.getAB(BoolValue::SecondSystemUsesSystem1Pump));
    // Called directly since setChecked emits nothing when the button was already checked, and a
    // newly loaded dwelling must still fill the tab.
    MainHeatingNumberChange();
    DwellingHasTwoMainHeatingSystemsCBClick();
}

// Stores the shared settings and only the system on show. The other one is not on the controls; if
// it was edited, MainHeatingNumberChange stored it at the switch.
void Dlg::SaveMainHeatingSystems(TSAP_V99_Dwelling& D) const {
    D.SetAB(BoolValue::TwoMainHeatingSystems, DwellingHasTwoMainHeatingSystemsCB->isChecked());
    // Remembered outside the dwelling, so the next load opens on the same system.
    gSapModel.ShownMainHeatingNumber = MainHeatingSystem1CB->isChecked() ? 1 : 2;
    D.SetAR(RealValue::MainSystem1Fraction, EditReal(MainHeatingSystem1FractionEC));
    D.SetAB(BoolValue::BothMainSystemsHeatWholeHouse, BothSystemsHeatWholeHouseCB->isChecked());
    D.SetAB(BoolValue::SecondSystemUsesSystem1Pump, System2UsesSystem1PumpCB->isChecked());
    // Taken from D and not through MainHeatingDwelling, which looks at m_dwelling, since the
    // dwelling to save into is the caller's. A missing second system is skipped.
    TSAP_V99_Dwelling* shown =
        gSapModel.ShownMainHeatingNumber == 1 ? &D : D.SecondMainHeatingSAP_V99_Dwelling.get();
    if (shown)
        StorePrimaryHeating(*shown);
}

// Any number but 2 gives the main dwelling itself. For 2 the result is null when there is no
// second system, so callers must test it. The pointer is borrowed and must not be deleted by the
// caller.
TSAP_V99_Dwelling* Dlg::MainHeatingDwelling(int MainHeatingNumberToUse) const {
    return MainHeatingNumberToUse == 2 ? m_dwelling.SecondMainHeatingSAP_V99_Dwelling.get()
                                       : &m_dwelling;
}

// Fills the tab from one system. The order is fixed: a list of the cascade can be searched only
// once the rule of the list above has filled it, and the efficiency panel is settled near the end
// because its figure reads so many of the other controls.
void Dlg::SetupPrimaryHeatingControls(int MainHeatingNumberToUse) {
    const TSAP_V99_Dwelling* system = MainHeatingDwelling(MainHeatingNumberToUse);
    if (!system)
        return;
    const TSAP_V99_Dwelling& D = *system;
    // 1. The cascade, each list from the one above it.
    const int group = static_cast<int>(D.PrimeHeatingGroup);
    // Group 0 shows as no choice, as does a number past the end. StorePrimaryHeating turns -1 back
    // into 0, so an empty group survives a round trip.
    PrimSpaceHeatingGroupCB->setCurrentIndex(
        group > 0 && group < PrimSpaceHeatingGroupCB->count() ? group : -1);
    PrimSpaceHeatingGroupCBChange();
    // Selected after the group rule has filled the list and before the sub-group rule reads it to
    // list the systems. A name that is not found leaves no choice.
    SelectText(PrimSpaceHeatingSubGroupCB, D.PrimeSubGroupName);
    PrimSpaceHeatingSubGroupCBChange();
    FillPrimaryHeatingControls();
    // The stored name is in the item data, as the shown text can differ from it, so the search
    // goes by data.
    PrimSpaceHeatingSystemCB->setCurrentIndex(PrimSpaceHeatingSystemCB->findData(D.PrimeTypeName));
    SelectText(PrimSpaceHeatingComtrolsCB, D.PrimeControlsName);
    PrimSpaceHeatingSystemCBChange();
    // The system rule just called can refill the fuels and then leaves none chosen, so the stored
    // fuel can be selected only now.
    SelectText(PrimSpaceHeatingFuelCB, D.PrimeFuelName);

    // 2. The efficiency source and the database product.
    UncheckAllButtons(BoilerEfficGB);
    // Set after the cascade, because its efficiency steps can switch the source to the default
    // while the panel is hidden. Setting it earlier could lose the stored choice.
    CheckNumberedButton({UseDefaultSEDBUKRB, UseManuSEDBUKRB, zSelectBoilerRB},
                        static_cast<int>(D.SourceOfBoilerEff));
    QString product;
    // The text stays empty for the other sources, so a product still held by the dwelling is not
    // shown as if it were in use.
    if (D.SourceOfBoilerEff == SourceOfBoilerEffs::id_FromDatabaseSourceOfBoilerEffs)
        product = D.isHeatPump() ? D.getHeatPumpSummaryStr() : D.getBoilerSummaryStr(true);
    SelectedBoilerST->setText(product);
    // The hint puts the parts of a boiler summary on lines of their own: a/b/c becomes three
    // lines. A heat pump summary is left as it is.
    SetHint(SelectedBoilerST, D.isHeatPump() ? product : QString(product).replace(u'/', u'\n'));

    // 3. The other fields.
    UncheckAllButtons(HeatEmmiterRG);
    CheckNumberedButton({RadiatorsRB, UnderfloorConcreteRB, zUnderfloorChipboardRB,
                         UnderfloorScreedRB, FanCoilUnitsHeatEmmitersRB},
                        static_cast<int>(D.WetHeatingEmitter));
    MakeEC->setText(D.BoilerMake);
    ModelEC->setText(D.BoilerModel);
    SetEditReal(DeclaredSEDBUKEC, D.DeclaredSEDBUK);
    UncheckAllButtons(SEDBUK2005RB->parentWidget());
    CheckNumberedButton({SEDBUK2005RB, SEDBUK2009RB}, D.getAI(IntValue::MainBoilerSEDBUKEdition));
    // A stored value outside 1 to 3 shows as None, the first button; the keep-hot fuel below
    // likewise falls back to main fuel.
    const int keepHot = static_cast<int>(D.SEDBUKKeepHot);
    CheckNumberedButton({KeepHotNoneRB, KeepHotTimedRB, KeepHotUnTimedRB},
                        keepHot >= 1 && keepHot <= 3 ? keepHot : 1);
    const int keepHotFuel = static_cast<int>(D.SEDBUKKeepHotFuel);
    CheckNumberedButton({KeepHotMainFuelRB, KeepHotElecRB},
                        keepHotFuel >= 1 && keepHotFuel <= 2 ? keepHotFuel : 1);
    DeclaredSEDBUKBoilerIsCondensingCB->setChecked(D.DeclaredSEDBUKBoilerIsCondensing);
    ModulatingCB->setChecked(D.getAB(BoolValue::ModulatingBoiler));
    SEDBUKFannedFlueCB->setChecked(D.SEDBUKFannedFlue);
    // The enumeration starts at 0 for unknown and the buttons at 1, hence the added one: type 2
    // checks the third button, room-sealed, and StorePrimaryHeating takes the one off again.
    CheckNumberedButton({UnknownFlueTypeRB, OpenFlueTypeRB, RoomSealedFuleTypeRB},
                        static_cast<int>(D.zFlueTypeV98) + 1);
    CheckNumberedButton({UnknownDraughtTypeRB, NaturalDraughtTypeRB, FannedDraughtTypeRB},
                        static_cast<int>(D.DraughtTypeV98) + 1);
    SetEditReal(RangeCookerEmissionFactorEC, D.RangeCookerEmissionFactor, 4);
    SetEditReal(RangeCookerHeatTransferToWaterEC, D.RangeCookerHeatTransferToWater, 4);
    PrimaryHeatingUseManuSEDBUKCB->setChecked(D.PrimaryRoomHeatingUseManuSEDBUK);
    PrimaryHeatingMakeEC->setText(D.PrimaryRoomHeatingBoilerMake);
    PrimaryHeatingModelEC->setText(D.PrimaryRoomHeatingBoilerModel);
    SetEditReal(PrimaryHeatingDeclaredSEDBUKEC, D.PrimaryRoomHeatingDeclaredSEDBUK);
    PrimaryHeaterTestMethodCB->setCurrentIndex(D.PrimaryRoomHeaterTestMethod <
                                                       PrimaryHeaterTestMethodCB->count()
                                                   ? D.PrimaryRoomHeaterTestMethod
                                                   : -1);
    BoilerInterlockCB->setChecked(D.BoilerInterlock);
    CombiWithLoadCompensatorCB->setChecked(D.CombiWithLoadCompensator);
    CombiWithWeatherCompensatorCB->setChecked(D.CombiWithWeatherCompensator);
    CombiWithLoadCompensatorIsEnhancedCB->setChecked(D.getAB(BoolValue::EnhancedLoadCompensator));
    UnderfloorHeatingAlsoHasRadiatorsCB->setChecked(D.getAB(BoolValue::UnderfloorWithRadiators));
    PumpInHeatedSpaceCB->setChecked(D.PumpInHeatedSpace);
    CentralHeatingPump2013OrLaterCB->setChecked(D.getAB(BoolValue::Pump2013OrLater));
    OilPumpInHeatedSpaceCB->setChecked(D.OilPumpInHeatedSpace);
    MCSApprovedInstallerCB->setChecked(D.getAB(BoolValue::MCSInstalledHeatPump));
    EmitterTemperatureCB->setCurrentIndex(
        EmitterTemperatureItem(D.getAS(StringValue::EmitterFlowTemperature)));
    isHETASPrimSolidFuelRoomHeaterCB->setChecked(D.isHETASPrimSolidFuelRoomHeater);
    DelayedStartThermostatCB->setChecked(D.DelayedStartThermostat);
    ComunityHeatDistSystemCB->setCurrentIndex(
        D.ComunityHeatDistSystem < ComunityHeatDistSystemCB->count() ? D.ComunityHeatDistSystem
                                                                     : -1);
    SetEditReal(ComunityHeatDistSystemCalculatedValueEC,
                D.getAR(RealValue::CommunityDistributionLossFactor), 3);

    // 4.
    PrimaryHeatingUseManuSEDBUKGB->setVisible(!PrimaryHeatingUseManuSEDBUKCB->isHidden());
    // Run again although the cascade has already called it, since those calls saw the controls
    // before the source, declared values, interlock and compensators of this system were loaded.
    SetupEfficiencySource();
    ShowHeatEmitters();
    UseBoilerEffAgainstFabricCB->setChecked(true);
    // Depends on the fuel, which was selected after the cascade rules had run.
    OilPumpRule();

    // 5. A second system whose heat pump provides hot water only.
    if (MainHeatingNumberToUse == 2 && D.HeatPump2009 && D.HeatPump2009->ServiceProvision == 4)
        HideHeatingDetailControls();
}

// The counterpart of SetupPrimaryHeatingControls: it writes into the stored dwelling at once,
// without waiting for the dialog to be saved. A missing second system is ignored.
void Dlg::PulldownPrimaryHeatingControls(int MainHeatingNumberToUse) const {
    if (TSAP_V99_Dwelling* D = MainHeatingDwelling(MainHeatingNumberToUse))
        StorePrimaryHeating(*D);
}

// Copies the controls into D, whichever system that is, so the controls must still show that
// system when it is called. What a hidden control holds may be left over from another kind of
// system, so several fields below are stored only if their control is shown.
void Dlg::StorePrimaryHeating(TSAP_V99_Dwelling& D) const {
    D.PrimeHeatingGroup =
        static_cast<HeatingSystemGroups>(std::max(0, PrimSpaceHeatingGroupCB->currentIndex()));
    D.PrimeSubGroupName = PrimSpaceHeatingSubGroupCB->currentText();
    // Stores the name from the item data, the key that SetupPrimaryHeatingControls searches by and
    // the system lookup needs.
    D.PrimeTypeName =
        HeatingSystemName(PrimSpaceHeatingSystemCB, PrimSpaceHeatingSystemCB->currentIndex());
    D.PrimeFuelName = PrimSpaceHeatingFuelCB->currentText();
    D.PrimeControlsName = PrimSpaceHeatingComtrolsCB->currentText();
    D.WetHeatingEmitter = static_cast<WetHeatingEmitters>(
        CheckedButtonNumber({RadiatorsRB, UnderfloorConcreteRB, zUnderfloorChipboardRB,
                             UnderfloorScreedRB, FanCoilUnitsHeatEmmitersRB}));
    // Kept in a variable because the flue and draught steps further down also depend on it.
    const bool efficiencyShown = ShownOnPage(BoilerEfficGB);
    // A hidden panel stores not needed. A visible panel with no button checked leaves the source
    // in the dwelling as it was, since 0 is no choice.
    if (!efficiencyShown)
        D.SourceOfBoilerEff = SourceOfBoilerEffs::id_NotNeededSourceOfBoilerEffs;
    else if (const int source =
                 CheckedButtonNumber({UseDefaultSEDBUKRB, UseManuSEDBUKRB, zSelectBoilerRB});
             source != 0)
        D.SourceOfBoilerEff = static_cast<SourceOfBoilerEffs>(source);
    D.BoilerMake = MakeEC->text();
    D.BoilerModel = ModelEC->text();
    D.DeclaredSEDBUK = EditReal(DeclaredSEDBUKEC);
    D.SetAI(IntValue::MainBoilerSEDBUKEdition, CheckedButtonNumber({SEDBUK2005RB, SEDBUK2009RB}));
    // The number is 0 when no button is checked, and the stored value then stays. The same holds
    // for the keep-hot fuel, the flue and the draught.
    if (const int keepHot = CheckedButtonNumber({KeepHotNoneRB, KeepHotTimedRB, KeepHotUnTimedRB}))
        D.SEDBUKKeepHot = static_cast<SEDBUKKeepHots>(keepHot);
    if (const int keepHotFuel = CheckedButtonNumber({KeepHotMainFuelRB, KeepHotElecRB}))
        D.SEDBUKKeepHotFuel = static_cast<SEDBUKKeepHotFuels>(keepHotFuel);
    D.DeclaredSEDBUKBoilerIsCondensing = DeclaredSEDBUKBoilerIsCondensingCB->isChecked();
    D.SetAB(BoolValue::ModulatingBoiler, ModulatingCB->isChecked());
    D.SEDBUKFannedFlue = SEDBUKFannedFlueCB->isChecked();
    if (const int flue =
            CheckedButtonNumber({UnknownFlueTypeRB, OpenFlueTypeRB, RoomSealedFuleTypeRB}))
        D.zFlueTypeV98 = static_cast<FlueTypesV98>(flue - 1);
    if (const int draught =
            CheckedButtonNumber({UnknownDraughtTypeRB, NaturalDraughtTypeRB, FannedDraughtTypeRB}))
        D.DraughtTypeV98 = static_cast<DraughtTypesV98>(draught - 1);
    // Comes after the flue values were stored so that it can override them: a flue group not
    // shown, or one in a hidden panel, stores an unknown flue without a fan. The tick itself is
    // cleared too, so a later getBoilerEff call does not pick up the old one.
    if (!ShownOnPage(FlueTypeGB) || !efficiencyShown) {
        D.zFlueTypeV98 = FlueTypesV98::id_UnknownFlueType;
        D.SEDBUKFannedFlue = false;
        SEDBUKFannedFlueCB->setChecked(false);
    }
    if (!ShownOnPage(DraughtTypeGB) || !efficiencyShown)
        D.DraughtTypeV98 = DraughtTypesV98::id_UnknownDraughtType;
    D.RangeCookerEmissionFactor = EditReal(RangeCookerEmissionFactorEC);
    D.RangeCookerHeatTransferToWater = EditReal(RangeCookerHeatTransferToWaterEC);
    D.PrimaryRoomHeatingUseManuSEDBUK = PrimaryHeatingUseManuSEDBUKCB->isChecked();
    D.PrimaryRoomHeatingBoilerMake = PrimaryHeatingMakeEC->text();
    D.PrimaryRoomHeatingBoilerModel = PrimaryHeatingModelEC->text();
    D.PrimaryRoomHeatingDeclaredSEDBUK = EditReal(PrimaryHeatingDeclaredSEDBUKEC);
    D.PrimaryRoomHeaterTestMethod = PrimaryHeaterTestMethodCB->currentIndex();
    StoreShownHeatingTicks(D);
    D.PumpInHeatedSpace = PumpInHeatedSpaceCB->isChecked();
    D.SetAB(BoolValue::Pump2013OrLater, CentralHeatingPump2013OrLaterCB->isChecked());
    D.OilPumpInHeatedSpace = OilPumpInHeatedSpaceCB->isChecked();
    D.SetAB(BoolValue::MCSInstalledHeatPump, MCSApprovedInstallerCB->isChecked());
    D.SetAS(StringValue::EmitterFlowTemperature,
            EmitterTemperatureCode(EmitterTemperatureCB->currentIndex()));
    // A tick set for an earlier solid fuel system stays on the hidden box; the second test keeps
    // it from being stored for a system it does not apply to.
    D.isHETASPrimSolidFuelRoomHeater = isHETASPrimSolidFuelRoomHeaterCB->isChecked() &&
                                       ShownOnPage(isHETASPrimSolidFuelRoomHeaterCB);
    D.DelayedStartThermostat = DelayedStartThermostatCB->isChecked();
    D.ComunityHeatDistSystem = ComunityHeatDistSystemCB->currentIndex();
    D.SetAR(RealValue::CommunityDistributionLossFactor,
            EditReal(ComunityHeatDistSystemCalculatedValueEC));
    // Fields no longer entered here: the community heat sources replace them.
    D.PrimSpaceHeating2FuelName.clear();
    D.CHPFuelName.clear();
    D.FractionHeatFromCHP = 0;
    D.Geothermal = false;
    D.CommunityHeatingsBoilerEfficiency = 0;
    D.ElecEffOfCHP = 0;
    D.HeatEffOfCHP = 0;
    D.CommunityHeatingsBoiler2Efficiency = 0;
    D.Boiler1HeatFraction = 0;
}

// Shared by StorePrimaryHeating and getBoilerEff, which keeps the stored dwelling and the scratch
// dwelling behind the shown figure in step: a box counts as ticked only while it is also shown.
void Dlg::StoreShownHeatingTicks(TSAP_V99_Dwelling& D) const {
    const auto checkedAndShown = [](const QCheckBox* Box) {
        return Box->isChecked() && ShownOnPage(Box);
    };
    D.BoilerInterlock = checkedAndShown(BoilerInterlockCB);
    D.CombiWithLoadCompensator = checkedAndShown(CombiWithLoadCompensatorCB);
    D.CombiWithWeatherCompensator = checkedAndShown(CombiWithWeatherCompensatorCB);
    D.SetAB(BoolValue::EnhancedLoadCompensator,
            checkedAndShown(CombiWithLoadCompensatorIsEnhancedCB));
    D.SetAB(BoolValue::UnderfloorWithRadiators,
            checkedAndShown(UnderfloorHeatingAlsoHasRadiatorsCB));
}

// ---- The cascade ----

QString Dlg::HeatingSystemName(const QComboBox* List, int Item) {
    // No choice, -1, and a position past the end both give an empty name, which getBoilerEff takes
    // as no system.
    if (Item < 0 || Item >= List->count())
        return {};
    const QVariant name = List->itemData(Item);
    // Items added without data are their own name; those with data can show one text and stand for
    // another.
    return name.isValid() ? name.toString() : List->itemText(Item);
}

// A snapshot of the four cascade choices as they stand on screen, stored or not; a list without a
// choice gives -1 for the group and an empty text for the others.
Dlg::ShownHeatingSystem Dlg::PrimaryHeatingShown() const {
    return {PrimSpaceHeatingGroupCB->currentIndex(), PrimSpaceHeatingSubGroupCB->currentText(),
            HeatingSystemName(PrimSpaceHeatingSystemCB, PrimSpaceHeatingSystemCB->currentIndex()),
            PrimSpaceHeatingFuelCB->currentText()};
}

// Hides the box only for a heat pump whose fuel name contains neither Gas nor LPG, with case
// respected. A heat pump with no fuel chosen yet therefore hides it, and the fuel rule has to run
// this again. Once hidden, the box is stored as unticked whatever it holds.
void Dlg::BoilerInterlockRule() {
    const QString fuel = PrimSpaceHeatingFuelCB->currentText();
    BoilerInterlockCB->setVisible(!IsHeatPumpSubGroup(PrimSpaceHeatingSubGroupCB->currentText()) ||
                                  fuel.contains(QLatin1String("Gas")) ||
                                  fuel.contains(QLatin1String("LPG")));
}

void Dlg::OilPumpRule() {
    // An unknown or empty fuel name may have no row, so the pointer is tested before its group is
    // read; without a row the box is hidden.
    const V98FuelsRecord* fuel =
        FindFuelRowByID(FuelIDFromName(PrimSpaceHeatingFuelCB->currentText(), true));
    OilPumpInHeatedSpaceCB->setVisible(fuel && fuel->FuelGroup == FuelGroups::id_Oil);
}

// Top of the cascade: empties the lists below the group, refills the sub-groups and controls, and
// then decides which parts of the tab apply. SetupPrimaryHeatingControls also calls it, before
// selecting the stored sub-group.
void Dlg::PrimSpaceHeatingGroupCBChange() {
    const int group = PrimSpaceHeatingGroupCB->currentIndex();
    // 1, 2. The sub-groups of the group; a single one is taken at once.
    PrimSpaceHeatingSubGroupCB->clear();
    // The lower lists are emptied as well, since their items belong to the old group and the rules
    // called below read their current texts.
    PrimSpaceHeatingSystemCB->clear();
    PrimSpaceHeatingFuelCB->clear();
    PrimSpaceHeatingSubGroupCB->addItems(HeatingSubGroupNames(group));
    // Qt selects the first item when items are added to an empty list, so that choice is taken
    // back; a sub-group should count only once it is chosen.
    PrimSpaceHeatingSubGroupCB->setCurrentIndex(-1);
    if (PrimSpaceHeatingSubGroupCB->count() == 1) {
        PrimSpaceHeatingSubGroupCB->setCurrentIndex(0);
        // The sub-group rule may in turn take a single system, so a group with one sub-group and
        // one system is settled down to the system by this one call.
        PrimSpaceHeatingSubGroupCBChange();
    }
    // 3.
    FillPrimaryHeatingControls();
    SetupEfficiencySource();
    ShowHeatEmitters();
    // 4. Compensators, community heating.
    for (QWidget* control : std::initializer_list<QWidget*>{
             SelectCompensatorFromDatabaseBT, SelectCompensatorFromDatabaseST,
             CompensatingHeatingControlDBST, ClearSelectCompensatorFromDatabaseBT})
        control->setVisible(group != 2);
    // Community heating is described by its heat sources, so the sub-group, system and fuel lists
    // give way to the source list.
    const bool community = group == kCommunityGroup;
    CommunityHeatingGB->setVisible(community);
    SelectCommHeatingNetworkFromDBBT->setVisible(community);
    for (QWidget* control : std::initializer_list<QWidget*>{
             PrimSpaceHeatingSubGroupCB, PrimSpaceHeatingSystemCB, PrimSpaceHeatingFuelCB,
             PrimSpaceHeatingSubGroupST, PrimSpaceHeatingSystemST, PrimSpaceHeatingFuelST})
        control->setVisible(!community);
    // With those lists hidden no click can start the system rule, so it is run from here.
    if (community)
        PrimSpaceHeatingSystemCBChange();
    // 5. Pumps and the emitter temperature; the 2013 pump box belongs to SAP 9.92 alone.
    PumpInHeatedSpaceCB->setVisible(group == 1);
    CentralHeatingPump2013OrLaterCB->setVisible(group == 1 &&
                                                IsSap2012(m_dwelling.getSAPVersion()));
    EmitterTemperatureCB->setVisible(group == 1);
    EmitterTemperatureST->setVisible(group == 1);
    // 6. A room heater's declared efficiency.
    PrimaryHeatingUseManuSEDBUKCB->setVisible(PrimSpaceHeatingGroupCB->currentText().toUpper() ==
                                              QLatin1String("ROOM HEATER SYSTEMS"));
    // isHidden asks about the tick box's own state, just set above, and not whether it can be seen
    // now; isVisible would be false while the tab is not on screen.
    PrimaryHeatingUseManuSEDBUKGB->setVisible(!PrimaryHeatingUseManuSEDBUKCB->isHidden() &&
                                              PrimaryHeatingUseManuSEDBUKCB->isChecked());
    // 7. Community heating has no secondary heating.
    if (community) {
        // Goes back to the first entry of the secondary group list and runs its rule directly,
        // since setting an index that is already current emits nothing.
        SecondSpaceHeatingGroupCB->setCurrentIndex(0);
        SecondSpaceHeatingGroupCBChange();
    }
}

// Second step of the cascade. It lists the systems of the sub-group, and because the heating
// controls and several boxes do not depend on the system, it settles them without waiting for one
// to be chosen.
void Dlg::PrimSpaceHeatingSubGroupCBChange() {
    const int group = PrimSpaceHeatingGroupCB->currentIndex();
    const QString subGroup = PrimSpaceHeatingSubGroupCB->currentText();
    // 1, 2. The systems of the sub-group; a single one is taken at once.
    PrimSpaceHeatingSystemCB->clear();
    PrimSpaceHeatingFuelCB->clear();
    // The list position counts from 0 and the sub-group number from 1: the third sub-group,
    // position 2, is asked for as 3, and no choice as 0. The text shown and the stored name are
    // kept apart, the name going into the item data.
    for (const HeatingSystemItem& item : HeatingSystemItems(
             group, PrimSpaceHeatingSubGroupCB->currentIndex() + 1, m_dwelling.getSAPVersion()))
        PrimSpaceHeatingSystemCB->addItem(item.shown, item.name);
    PrimSpaceHeatingSystemCB->setCurrentIndex(-1);
    if (PrimSpaceHeatingSystemCB->count() == 1) {
        PrimSpaceHeatingSystemCB->setCurrentIndex(0);
        PrimSpaceHeatingSystemCBChange();
    }
    // 3.
    SetupEfficiencySource();
    HeatingControlsST->setVisible(!PrimSpaceHeatingComtrolsCB->isHidden());
    // 4.
    BoilerInterlockRule();
    const bool heatPump = IsHeatPumpSubGroup(subGroup);
    // Both boxes are hidden here and not cleared, so their ticks are still there if the user
    // returns to a heat pump.
    HeatPumpSupplementedByImmersionCB->setVisible(heatPump);
    MCSApprovedInstallerCB->setVisible(heatPump);
    FanCoilUnitsHeatEmmitersRB->setVisible(true);
    // 5.
    FillPrimaryHeatingControls();
}

// Third step of the cascade. The row found for group, sub-group and system decides the fuels
// offered and whether summer immersion is possible; if no row is found, the fuel list and the
// immersion box stay as they were.
void Dlg::PrimSpaceHeatingSystemCBChange() {
    const QString subGroup = PrimSpaceHeatingSubGroupCB->currentText();
    const bool heatPump = IsHeatPumpSubGroup(subGroup);
    // 1.
    SetupEfficiencySource();
    // A heat pump as the main system takes back the choice of secondary system; the fuel rule does
    // the same.
    if (heatPump)
        SecondSpaceHeatingSystemCB->setCurrentIndex(-1);
    // 2. The fuels of the system row.
    HeatingSystemRecord row;
    if (FindHeatingSystemRecordV98(
            row,
            static_cast<HeatingSystemGroups>(std::max(0, PrimSpaceHeatingGroupCB->currentIndex())),
            subGroup, m_dwelling.getSAPVersion(),
            HeatingSystemName(PrimSpaceHeatingSystemCB,
                              PrimSpaceHeatingSystemCB->currentIndex()))) {
        // The fuel is left open even when the row offers only one, unlike the sub-group and system
        // lists.
        PrimSpaceHeatingFuelCB->clear();
        PrimSpaceHeatingFuelCB->addItems(PrimaryHeatingFuelNames(row, subGroup));
        PrimSpaceHeatingFuelCB->setCurrentIndex(-1);
        const bool summerImmersion = AllowsSummerImmersion(row);
        SummerImmersionHeaterCB->setEnabled(summerImmersion);
        // Disabling alone would leave an old tick in force, so it is removed as well.
        if (!summerImmersion)
            SummerImmersionHeaterCB->setChecked(false);
    }
    // 3.
    BoilerInterlockRule();
    HeatPumpSupplementedByImmersionCB->setVisible(heatPump);
    // Both boxes go with the load compensator box, whose own visibility is not set in this rule.
    CombiWithWeatherCompensatorCB->setVisible(!CombiWithLoadCompensatorCB->isHidden());
    CombiWithLoadCompensatorIsEnhancedCB->setVisible(!CombiWithLoadCompensatorCB->isHidden());
}

// Last step of the cascade. The fuel fills no other list; it affects the interlock and oil pump
// boxes and, for a heat pump, the secondary system.
void Dlg::PrimSpaceHeatingFuelCBChange() {
    BoilerInterlockRule();
    if (IsHeatPumpSubGroup(PrimSpaceHeatingSubGroupCB->currentText()))
        SecondSpaceHeatingSystemCB->setCurrentIndex(-1);
    OilPumpRule();
}

// Empties the choice along with the items, so a caller that wants a stored control shown must
// select it afterwards, as SetupPrimaryHeatingControls does.
void Dlg::FillPrimaryHeatingControls() {
    PrimSpaceHeatingComtrolsCB->clear();
    PrimSpaceHeatingComtrolsCB->addItems(HeatingControlsNames(
        PrimSpaceHeatingGroupCB->currentIndex(), PrimSpaceHeatingSubGroupCB->currentText(),
        m_dwelling.getSAPVersion()));
    PrimSpaceHeatingComtrolsCB->setCurrentIndex(-1);
}

// ---- Two main heating systems ----

void Dlg::DwellingHasTwoMainHeatingSystemsCBClick() {
    // Changes visibility alone: unticking the box does not remove the second system's dwelling or
    // its values.
    const bool two = DwellingHasTwoMainHeatingSystemsCB->isChecked();
    MainHeatingSystemNumberGB->setVisible(two);
    MainHeatingSystemNumberTitleST->setVisible(two);
    MainHeatingSystemNumberST->setVisible(two);
}

// Switches the tab to the other system in a fixed order: the controls still show the system being
// left, so they are stored first and refilled from the new one afterwards. Clicking system 2 gives
// shown 2 and left 1: the main dwelling is stored, then the tab is filled from the second
// dwelling.
void Dlg::MainHeatingNumberChange() {
    const bool first = MainHeatingSystem1CB->isChecked();
    const int shown = first ? 1 : 2;
    const int left = first ? 2 : 1;
    MainHeatingSystemNumberST->setText(QString::number(shown));
    // The fraction, tariff, whole-house setting and two-systems tick are held once for the
    // dwelling, so they can be changed only beside system 1.
    MainHeatingSystem1FractionEC->setVisible(first);
    DwellingHasTwoMainHeatingSystemsCB->setEnabled(first);
    for (QWidget* control :
         std::initializer_list<QWidget*>{BothSystemsHeatWholeHouseCB, ElectTarrifST, ElectTarrifCB})
        control->setVisible(first);
    // Not while loading, when the controls do not belong to the system left, and not without a
    // dwelling to store into.
    if (!FromTheBack && MainHeatingDwelling(left)) {
        PulldownPrimaryHeatingControls(left);
        // The values have already gone into the stored dwelling, so the change is reported here
        // and not left to the dialog's save.
        DirectChangeMade();
    }
    {
        // Kept up while filling, so that anything the filling sets off is not taken for a switch
        // made by the user.
        const ScopedFlag back(FromTheBack);
        SetupPrimaryHeatingControls(shown);
    }
    MainHeatingSystem1FractionST->setVisible(!MainHeatingSystem1FractionEC->isHidden());
}
