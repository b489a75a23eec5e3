// The "Primary heating" and "Secondary heating" pages of the SAP 9.70 worksheet dialog: the
// three-step choice of a heating system (group, sub-group, system) with its fuel and controls from
// the SAP 9.70 tables, community heating, the boiler efficiency (table default, manufacturer's
// declared value or a boiler of the SAP 9.70 database), the Southern Ireland heating classes and
// the presets a dwelling there opens with.

#include "core/text/NumberFormat.h"
#include "corewidgets/ControlHelpers.h"
#include "corewidgets/dialogs/CodedLists.h"
#include "corewidgets/dialogs/DialogRules.h"
#include "corewidgets/dialogs/ModalRunner.h"
#include "sap2005/sap970/TDwelling.h"
#include "sapmodel/SapModelGlobals.h"
#include "sapmodel/lookups/SapFuelLookups.h"
#include "sapmodel/lookups/SapHeatingAdjustments.h"
#include "sapmodel/lookups/SapHeatingLookups.h"
#include "sapmodel/products/ProductDatabaseLists.h"
#include "sapmodel/tables/SapFuelTables.h"
#include "sapmodel/texts/SapHeatingLists.h"
#include "sapui/SapDialogParts.h"
#include "sapui/pickers/boilers/TSelectBoilerDlg.h"
#include "sapui/worksheet2005/RadioGroupBox.h"
#include "sapui/worksheet2012/WorksheetControls.h"
#include "sapui/worksheet970/Sap970DialogParts.h"
#include "sapui/worksheet970/TEditWorksheetValuesDlg.h"
#include "uvalue/products/UvalueProductLists.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

using Dlg = TEditWorksheetValuesDlg;

namespace {

// The primary groups are the heating groups 0 to 6 in code order; the community scheme (6) is
// not offered in Jersey.
QStringList PrimaryGroups(Countries Country) {
    QStringList names;
    // The position in this list doubles as the group code, because PrimaryGroupItem hands it on
    // unchanged. Dropping the last name for Jersey therefore leaves the other positions right;
    // leaving out a name in the middle would shift the codes after it.
    const int last = Country == Countries::id_Jersey ? 5 : 6;
    for (int group = 0; group <= last; ++group)
        names << HeatingGroupNames[static_cast<std::size_t>(group)].toString();
    return names;
}
// These positions equal the heating group codes, so they are compared both with the list's current
// index and with the GroupItem that getBoilerEff receives.
constexpr int kWetGroupItem = 1;
constexpr int kCommunityGroupItem = 6;

// The four distribution systems of a scheme (not "Unknown" or "Calculated").
QStringList DistributionSystems() {
    QStringList names;
    // The dwelling stores the chosen distribution system as its position here, 0 to 3, so the
    // order of these names is part of the stored data.
    for (std::size_t item = 0; item < 4; ++item)
        names << CommunityDistributionNames[item].toString();
    return names;
}

const QStringList kIrishSystems = {
    QStringLiteral("Standard gas or oil-fired radiator or warm air system; gas, oil or direct "
                   "electric room heater system."),
    QStringLiteral("Solid-fuel fired radiator based system with boiler external to heated space; "
                   "Electricaire or equivalent warm-air system."),
    QStringLiteral("Solid-fuel based systems with boiler within heated space. Fan-assisted "
                   "electric storage heaters."),
    QStringLiteral("Electric storage heater systems (other than fan-assisted); under floor "
                   "heating."),
};
const QStringList kIrishControls = {
    QStringLiteral("Basic controls e.g. single room thermostat plus timer."),
    QStringLiteral("Thermostatic radiator valve control or similar."),
    QStringLiteral("Full time and temperature zone control (at least two zones)."),
};

// The heat-pump tariffs under which a heat-pump secondary system takes on-peak electricity.
constexpr QStringView kGroundSourceTariff =
    u"7-hour off-peak tariff (ground or water-source heat pump)";
// This name and the ground-source one are compared with the whole text of the primary fuel, so
// they have to match the fuel table character for character. A difference in one space would send
// the secondary page to the full fuel list instead.
constexpr QStringView kAirSourceTariff = u"Standard tariff (air-source heat pump)";
constexpr QStringView kOnPeakElectricity = u"Electricity (on-peak)";

// An oil-fired main fuel, whose pump may stand in the heated space. The SAP 9.70 oil is "Heating
// oil", in lower case, which a test for "Oil" alone would never find.
bool IsOilFuel(const QString& Fuel) {
    return Fuel.contains(QLatin1String("Oil")) ||
           Fuel.toUpper().contains(QLatin1String("HEATING OIL"));
}

// Fuel codes count from 1 and the table from 0, so code 1 reads entry 0. Code 0 would wrap round
// to a huge index, so callers must pass 1 or more.
QString FuelName(int Code) {
    return FuelNamesV97[static_cast<std::size_t>(Code - 1)].toString();
}

// The fuels of codes First to Last of the fuel group, none of them off-peak.
QStringList FuelsOfGroup(FuelGroups Group, int First, int Last) {
    // Both ends of the range are included. The names come out in code order, and the fuel's code
    // is not kept with them: the rest of the page knows a fuel by its text.
    QStringList names;
    for (int code = First; code <= Last; ++code)
        if (FuelGroupOfFuelV97(code) == Group &&
            !FuelName(code).contains(QLatin1String("(off-peak)")))
            names << FuelName(code);
    return names;
}
// Unlike FuelsOfGroup this looks at neither the fuel group nor the tariff, so an off-peak fuel
// within the range would be listed too.
QStringList FuelsOfCodes(int First, int Last) {
    QStringList names;
    for (int code = First; code <= Last; ++code)
        names << FuelName(code);
    return names;
}

// The order of the rows matters: callers take the position in this list plus 1 as the sub-group
// number for SystemsOf. Within a group the table must therefore list its sub-groups in number
// order, starting at 1. Group 0 and the -1 of an empty choice give an empty list.
QStringList SubGroupsOf(int GroupCode) {
    QStringList names;
    for (const HeatingSubGroupRow& row : HeatingSubGroupTable)
        if (static_cast<int>(row.Group) == GroupCode && GroupCode > 0)
            names << row.Name.toString();
    return names;
}

// Systems are matched on both codes and keep the order of the table. With no sub-group chosen the
// callers pass 0, since they add 1 to an index of -1.
QStringList SystemsOf(int GroupCode, int SubGroupNumber) {
    QStringList names;
    for (const HeatingSystemRecord& row : gSapModel.GlobalHeatingSystemRows.HeatingSystemTableV97)
        if (row.GroupCode == GroupCode && row.SubGroupCode == SubGroupNumber)
            names << row.zSystemName;
    return names;
}

// Controls depend on the group alone, so choosing another sub-group or system does not require
// this list to be filled again. Group 0 or no group gives no controls.
QStringList ControlsOf(int GroupCode) {
    QStringList names;
    for (const HeatingControlsRecord& row :
         gSapModel.GlobalHeatingControlRows.HeatingControlsTableV97)
        if (row.GroupCode == GroupCode && GroupCode > 0)
            names << row.ControlsName;
    return names;
}

// Empties the lists; fills List with Items and chooses the only one there is.
void Refill(QComboBox* List, const QStringList& Items) {
    List->clear();
    List->addItems(Items);
    // The explicit -1 is needed because Qt selects the first item by itself when an empty list is
    // given items. Without it a user could save a sub-group or system that was never picked.
    // Setting the index in code does not emit activated, so the change handler of the list does
    // not run; a caller that needs the next step filled calls it.
    List->setCurrentIndex(Items.size() == 1 ? 0 : -1);
}

// An exact match is wanted, because system names can contain one another. A name that is not in
// the list gives -1 and leaves the list without a choice, which SaveHeating would then store as an
// empty name.
void Choose(QComboBox* List, const QString& Text) {
    List->setCurrentIndex(List->findText(Text, Qt::MatchExactly));
}

// The shortening affects the drawn text; the items keep their full names, which the tariff
// comparisons, Choose and SaveHeating work with.
CodedComboBox* FuelList(const QString& Name) {
    CodedComboBox* list = NamedCodedList(Name);
    list->setDrawnText(&Dlg::FuelListDrawnText);
    return list;
}

QLabel* NamedLabel(const QString& Text, const char* Name, QWidget* Parent) {
    auto* label = new QLabel(Text, Parent);
    label->setObjectName(QLatin1String(Name));
    return label;
}

} // namespace

// ---- Building ----

QString Dlg::FuelListDrawnText(const QString& Item) {
    // Without its " (on-peak)" and what follows.
    const qsizetype at = Item.indexOf(QLatin1String(" (on-peak)"));
    // "Electricity (on-peak)" has the marker at position 11 and is drawn as "Electricity". A name
    // with "(off-peak)" does not contain the marker and is drawn whole, so the two stay
    // distinguishable.
    return at < 0 ? Item : Item.left(at);
}

// Creates the controls and wires them, but chooses nothing: the lists below the group stay empty
// until LoadHeating or the user runs the cascade. The left column takes three parts of the width
// and the efficiency panel two.
void Dlg::BuildPrimaryHeatingPage(QWidget* Page) {
    auto* layout = new QHBoxLayout(Page);
    auto* left = new QVBoxLayout;
    layout->addLayout(left, 3);

    EnglandPrimHeatingGB = NamedGroup(QString(), QStringLiteral("EnglandPrimHeatingGB"), Page);
    auto* lists = new QGridLayout(EnglandPrimHeatingGB);
    // The groups are fixed here from the country, so m_dwelling must already hold it when the page
    // is built.
    PrimSpaceHeatingGroupCB =
        NamedList(QStringLiteral("PrimSpaceHeatingGroupCB"), PrimaryGroups(m_dwelling.Country));
    PrimSpaceHeatingSubGroupCB = NamedList(QStringLiteral("PrimSpaceHeatingSubGroupCB"));
    PrimSpaceHeatingSystemCB = NamedList(QStringLiteral("PrimSpaceHeatingSystemCB"));
    PrimSpaceHeatingFuelCB = FuelList(QStringLiteral("PrimSpaceHeatingFuelCB"));
    CHPFuelCB = FuelList(QStringLiteral("CHPFuelCB"));
    PrimSpaceHeatingComtrolsCB = NamedList(QStringLiteral("PrimSpaceHeatingComtrolsCB"));
    PrimSpaceHeatingSubGroupLB =
        NamedLabel(QStringLiteral("Sub-group"), "PrimSpaceHeatingSubGroupLB", EnglandPrimHeatingGB);
    PrimSpaceHeatingSystemLB =
        NamedLabel(QStringLiteral("System"), "PrimSpaceHeatingSystemLB", EnglandPrimHeatingGB);
    CHPFuelLB = NamedLabel(QStringLiteral("CHP Fuel"), "CHPFuelLB", EnglandPrimHeatingGB);
    HeatingControlsST =
        NamedLabel(QStringLiteral("Heating controls"), "HeatingControlsST", EnglandPrimHeatingGB);
    // Each label is paired with its list so that a grid row can be placed in one step. The labels
    // kept as members are those that are later shown and hidden together with their list; "Group"
    // and "Fuel" stay visible and need no member.
    const std::array<std::pair<QLabel*, QComboBox*>, 6> rows = {{
        {new QLabel(QStringLiteral("Group"), EnglandPrimHeatingGB), PrimSpaceHeatingGroupCB},
        {PrimSpaceHeatingSubGroupLB, PrimSpaceHeatingSubGroupCB},
        {PrimSpaceHeatingSystemLB, PrimSpaceHeatingSystemCB},
        {new QLabel(QStringLiteral("Fuel"), EnglandPrimHeatingGB), PrimSpaceHeatingFuelCB},
        {CHPFuelLB, CHPFuelCB},
        {HeatingControlsST, PrimSpaceHeatingComtrolsCB},
    }};
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        lists->addWidget(rows[static_cast<std::size_t>(row)].first, row, 0);
        lists->addWidget(rows[static_cast<std::size_t>(row)].second, row, 1);
        // Most of these lists are empty at this point, so without a minimum length they would be
        // measured as narrow and cut off the long system names that come later.
        rows[static_cast<std::size_t>(row)].second->setMinimumContentsLength(45);
    }
    lists->setColumnStretch(1, 1);
    left->addWidget(EnglandPrimHeatingGB);

    SIPrimHeatingGB = NamedGroup(QString(), QStringLiteral("SIPrimHeatingGB"), Page);
    auto* irish = new QFormLayout(SIPrimHeatingGB);
    SIHeatingSystemCB = NamedList(QStringLiteral("SIHeatingSystemCB"), kIrishSystems);
    SIHeatingControlsCB = NamedList(QStringLiteral("SIHeatingControlsCB"), kIrishControls);
    irish->addRow(QStringLiteral("Heating system"), SIHeatingSystemCB);
    irish->addRow(QStringLiteral("Heating controls"), SIHeatingControlsCB);
    // Hidden explicitly, since a child widget would otherwise appear along with its page.
    SIPrimHeatingGB->hide();
    left->addWidget(SIPrimHeatingGB);

    CommunityHeatingGB =
        NamedGroup(QStringLiteral("Community heating"), QStringLiteral("CommunityHeatingGB"), Page);
    auto* community = new QFormLayout(CommunityHeatingGB);
    FractionHeatFromCHPEC = FixedWidthEdit(QStringLiteral("FractionHeatFromCHPEC"), Page);
    ElecEffOfCHP_EC = FixedWidthEdit(QStringLiteral("ElecEffOfCHP_EC"), Page);
    HeatEffOfCHP_EC = FixedWidthEdit(QStringLiteral("HeatEffOfCHP_EC"), Page);
    ComunityHeatDistSystemCB =
        NamedList(QStringLiteral("ComunityHeatDistSystemCB"), DistributionSystems());
    SetHint(FractionHeatFromCHPEC, QStringLiteral("From operational records or system design "
                                                  "specification. Enter 0 if no CHP involved."));
    for (QLineEdit* edit : {ElecEffOfCHP_EC, HeatEffOfCHP_EC})
        SetHint(edit, QStringLiteral("From operational records or the CHP design specification. "
                                     "Enter 0 if no CHP involved."));
    community->addRow(QStringLiteral("Fraction of heat from CHP unit"), FractionHeatFromCHPEC);
    community->addRow(QStringLiteral("Electrical efficiency of CHP unit (eg 0.25)"),
                      ElecEffOfCHP_EC);
    community->addRow(QStringLiteral("Heat efficiency of CHP unit (eg 0.5)"), HeatEffOfCHP_EC);
    community->addRow(QStringLiteral("Heat distribution system"), ComunityHeatDistSystemCB);
    left->addWidget(CommunityHeatingGB);

    HeatEmmiterRG =
        new RadioGroupBox(QStringLiteral("HeatEmmiterRG"), QStringLiteral("Heat emmiters"),
                          {QStringLiteral("Radiators"),
                           QStringLiteral("Underfloor, pipes in screed or concrete slab"),
                           QStringLiteral("Underfloor, pipes in chipboard floor panels")},
                          Page);
    left->addWidget(HeatEmmiterRG);
    PumpInHeatedSpaceCB =
        NamedCheck(QStringLiteral("Pump in heated space"), QStringLiteral("PumpInHeatedSpaceCB"));
    OilPumpInHeatedSpaceCB = NamedCheck(QStringLiteral("Oil Pump in heated space"),
                                        QStringLiteral("OilPumpInHeatedSpaceCB"));
    CombiWithCompensatroCB = NamedCheck(QStringLiteral("Boiler has load or weather compensator"),
                                        QStringLiteral("CombiWithCompensatroCB"));
    BoilerInterlockCB =
        NamedCheck(QStringLiteral("Boiler Interlock"), QStringLiteral("BoilerInterlockCB"));
    for (QCheckBox* box :
         {PumpInHeatedSpaceCB, OilPumpInHeatedSpaceCB, CombiWithCompensatroCB, BoilerInterlockCB})
        left->addWidget(box);
    left->addStretch(1);

    layout->addWidget(BuildBoilerEfficiencyPanel(Page), 2);

    // The activated signal comes from the user's choice and not from setCurrentIndex. That lets
    // LoadHeating and the presets set the lists without side effects, but it also obliges them to
    // call the matching change handler themselves after each step.
    connect(PrimSpaceHeatingGroupCB, QOverload<int>::of(&QComboBox::activated), this,
            [this] { PrimSpaceHeatingGroupCBChange(); });
    connect(PrimSpaceHeatingSubGroupCB, QOverload<int>::of(&QComboBox::activated), this,
            [this] { PrimSpaceHeatingSubGroupCBChange(); });
    connect(PrimSpaceHeatingSystemCB, QOverload<int>::of(&QComboBox::activated), this,
            [this] { PrimSpaceHeatingSystemCBChange(); });
    // The two lists share a handler. The casts give the braces one common element type, as both
    // are coded combo boxes.
    for (QComboBox* fuel :
         {static_cast<QComboBox*>(PrimSpaceHeatingFuelCB), static_cast<QComboBox*>(CHPFuelCB)})
        connect(fuel, QOverload<int>::of(&QComboBox::activated), this,
                [this] { PrimSpaceHeatingFuelCBChange(); });
    // Both ticks are inputs of getBoilerEff, so a click has to refresh the efficiency shown beside
    // the default option.
    for (QCheckBox* box : {CombiWithCompensatroCB, BoilerInterlockCB})
        ConnectClickRule(box, this, [this] { UpdateBoilerEfficiencyControls(); });
}

// The three efficiency sources are exclusive because the layout makes them children of the same
// group box, and Qt treats radio buttons with one parent as a set. The keep-hot buttons sit in
// boxes of their own, so choosing one there does not clear the source.
QWidget* Dlg::BuildBoilerEfficiencyPanel(QWidget* Parent) {
    BoilerEfficGB =
        NamedGroup(QStringLiteral("Boiler efficiency"), QStringLiteral("BoilerEfficGB"), Parent);
    auto* layout = new QVBoxLayout(BoilerEfficGB);
    UseDefaultSEDBUKRB =
        NamedRadio(QStringLiteral("Use default value"), QStringLiteral("UseDefaultSEDBUKRB"));
    DefaultSEDBUKvalueST = NamedLabel(QStringLiteral("..."), "DefaultSEDBUKvalueST", BoilerEfficGB);
    UseManuSEDBUKRB = NamedRadio(QStringLiteral("Use manufacturer's declared SEDBUK value"),
                                 QStringLiteral("UseManuSEDBUKRB"));
    WarningST = NamedLabel(QStringLiteral("Use only for 1998 or later boilers."), "WarningST",
                           BoilerEfficGB);
    WarningST->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    SelectBoilerRB = NamedRadio(QStringLiteral("Select from the boiler database..."),
                                QStringLiteral("SelectBoilerRB"));
    auto* defaultRow = new QHBoxLayout;
    defaultRow->addWidget(UseDefaultSEDBUKRB);
    defaultRow->addWidget(DefaultSEDBUKvalueST, 1);
    layout->addLayout(defaultRow);
    layout->addWidget(UseManuSEDBUKRB);
    layout->addWidget(WarningST);

    SEDBUKGB = NamedGroup(QString(), QStringLiteral("SEDBUKGB"), BoilerEfficGB);
    auto* sedbuk = new QFormLayout(SEDBUKGB);
    MakeEC = FixedWidthEdit(QStringLiteral("MakeEC"), SEDBUKGB, 160);
    ModelEC = FixedWidthEdit(QStringLiteral("ModelEC"), SEDBUKGB, 160);
    DeclaredSEDBUKEC = FixedWidthEdit(QStringLiteral("DeclaredSEDBUKEC"), SEDBUKGB);
    sedbuk->addRow(QStringLiteral("Make"), MakeEC);
    sedbuk->addRow(QStringLiteral("Model"), ModelEC);
    sedbuk->addRow(QStringLiteral("Declared SEDBUK value, %"), DeclaredSEDBUKEC);
    auto* keepHot =
        NamedGroup(QStringLiteral("Keep-hot facility"), QStringLiteral("KeepHotGB"), SEDBUKGB);
    AddRadios(keepHot,
              {{&KeepHotNoneRB, "None", "KeepHotNoneRB"},
               {&KeepHotTimedRB, "Timed", "KeepHotTimedRB"},
               {&KeepHotUnTimedRB, "Un-timed", "KeepHotUnTimedRB"}},
              true);
    auto* keepHotFuel =
        NamedGroup(QStringLiteral("Keep-hot fuel"), QStringLiteral("KeepHotFuelGB"), SEDBUKGB);
    AddRadios(keepHotFuel,
              {{&KeepHotMainFuelRB, "Main fuel", "KeepHotMainFuelRB"},
               {&KeepHotElecRB, "Elec.", "KeepHotElecRB"}},
              true);
    sedbuk->addRow(keepHot);
    sedbuk->addRow(keepHotFuel);
    layout->addWidget(SEDBUKGB);

    layout->addWidget(SelectBoilerRB);
    SelectBoilerBT =
        NamedButton(QStringLiteral("Select Boiler..."), QStringLiteral("SelectBoilerBT"));
    SelectedBoilerST = NamedLabel(QStringLiteral("..."), "SelectedBoilerST", BoilerEfficGB);
    SelectedBoilerST->setWordWrap(true);
    layout->addWidget(SelectBoilerBT, 0, Qt::AlignLeft);
    layout->addWidget(SelectedBoilerST);
    SEDBUKFannedFlueCB =
        NamedCheck(QStringLiteral("Fanned flue"), QStringLiteral("SEDBUKFannedFlueCB"));
    layout->addWidget(SEDBUKFannedFlueCB);
    UseBoilerEffAgainstFabricCB =
        NamedCheck(QStringLiteral("Use boiler efficiency to offset poorer fabric"),
                   QStringLiteral("UseBoilerEffAgainstFabricCB"));
    layout->addWidget(UseBoilerEffAgainstFabricCB);
    UseBoilerEffAgainstFabricCB->hide();
    layout->addStretch(1);

    ConnectClickRule(UseDefaultSEDBUKRB, this, [this] { UseDefaultSEDBUKRBClick(); });
    ConnectClickRule(UseManuSEDBUKRB, this, [this] { UseManuSEDBUKRBClick(); });
    ConnectClickRule(SelectBoilerRB, this, [this] { SelectBoilerRBClick(); });
    connect(SelectBoilerBT, &QPushButton::clicked, this, [this] { SelectBoilerBTClick(); });
    return BoilerEfficGB;
}

// Same three steps as on the primary page, with a shorter choice of groups and with controls that
// are carried along but not shown.
void Dlg::BuildSecondaryHeatingPage(QWidget* Page) {
    auto* layout = new QVBoxLayout(Page);
    auto* box = NamedGroup(QString(), QStringLiteral("SecondaryHeatingGB"), Page);
    auto* lists = new QFormLayout(box);
    // Here the position is not the group code: item 1 is group 4. Code that needs the group
    // therefore goes through HeatingGroupFromName with the text, and never casts the index.
    SecondSpaceHeatingGroupCB =
        NamedList(QStringLiteral("SecondSpaceHeatingGroupCB"),
                  {QStringLiteral("None"), HeatingGroupNames[4].toString()});
    secondSpaceHeatingSubGroupCB = NamedList(QStringLiteral("secondSpaceHeatingSubGroupCB"));
    SecondSpaceHeatingSystemCB = NamedList(QStringLiteral("SecondSpaceHeatingSystemCB"));
    SecondSpaceHeatingFuelCB = FuelList(QStringLiteral("SecondSpaceHeatingFuelCB"));
    SecondSpaceHeatingComtrolsCB = NamedList(QStringLiteral("SecondSpaceHeatingComtrolsCB"));
    for (QComboBox* list : {SecondSpaceHeatingGroupCB, secondSpaceHeatingSubGroupCB,
                            SecondSpaceHeatingSystemCB, SecondSpaceHeatingFuelCB})
        list->setMinimumContentsLength(45);
    lists->addRow(QStringLiteral("Group"), SecondSpaceHeatingGroupCB);
    lists->addRow(QStringLiteral("Sub-group"), secondSpaceHeatingSubGroupCB);
    lists->addRow(QStringLiteral("System"), SecondSpaceHeatingSystemCB);
    lists->addRow(QStringLiteral("Fuel"), SecondSpaceHeatingFuelCB);
    SecondSpaceHeatingComtrolsST =
        NamedLabel(QStringLiteral("Heating controls"), "SecondSpaceHeatingComtrolsST", box);
    lists->addRow(SecondSpaceHeatingComtrolsST, SecondSpaceHeatingComtrolsCB);
    // The controls row is hidden but still in use. LoadHeating selects the stored name in it and
    // SaveHeating writes it back, so the name survives opening and saving as long as the group is
    // not changed.
    SecondSpaceHeatingComtrolsST->hide();
    SecondSpaceHeatingComtrolsCB->hide();
    layout->addWidget(box);
    layout->addStretch(1);

    connect(SecondSpaceHeatingGroupCB, QOverload<int>::of(&QComboBox::activated), this,
            [this] { SecondSpaceHeatingGroupCBChange(); });
    connect(secondSpaceHeatingSubGroupCB, QOverload<int>::of(&QComboBox::activated), this,
            [this] { secondSpaceHeatingSubGroupCBChange(); });
    connect(SecondSpaceHeatingSystemCB, QOverload<int>::of(&QComboBox::activated), this,
            [this] { SecondSpaceHeatingSystemCBChange(); });
}

// ---- Transfer ----

void Dlg::LoadHeating(const TDwelling& D) {
    // An undefined group shows as no choice at all rather than as an entry of the list. Any other
    // group code is directly the position.
    PrimSpaceHeatingGroupCB->setCurrentIndex(
        D.PrimeHeatingGroup == HeatingSystemGroups::id_UndefinedHeatingSystemGroup
            ? -1
            : static_cast<int>(D.PrimeHeatingGroup));
    // The name is looked up because this list holds just two entries. A stored group that is not
    // among them leaves the list empty.
    Choose(SecondSpaceHeatingGroupCB,
           HeatingGroupNames[static_cast<std::size_t>(D.SecondHeatingGroup)].toString());
    // The cascades with the stored names, primary first.
    PrimSpaceHeatingGroupCBChange();
    // Each handler clears the lists below it and fills the next one, so a stored name can be
    // chosen only after the handler above has run. Choosing the fuel before
    // PrimSpaceHeatingSystemCBChange, for example, would search an empty list, and the handler
    // would wipe the result anyway.
    Choose(PrimSpaceHeatingSubGroupCB, D.PrimeSubGroupName);
    PrimSpaceHeatingSubGroupCBChange();
    Choose(PrimSpaceHeatingSystemCB, D.PrimeTypeName);
    PrimSpaceHeatingSystemCBChange();
    Choose(PrimSpaceHeatingComtrolsCB, D.PrimeControlsName);
    Choose(PrimSpaceHeatingFuelCB, D.PrimeFuelName);
    Choose(CHPFuelCB, D.CHPFuelName);
    PrimSpaceHeatingFuelCBChange();
    // The secondary side has to come after the primary one for two reasons. The primary system and
    // fuel handlers cancel the secondary system, and the secondary handlers read the primary
    // sub-group and fuel to decide which systems and fuels to offer.
    SecondSpaceHeatingGroupCBChange();
    Choose(secondSpaceHeatingSubGroupCB, D.SecondSubGroupName);
    secondSpaceHeatingSubGroupCBChange();
    Choose(SecondSpaceHeatingSystemCB, D.SecondTypeName);
    SecondSpaceHeatingSystemCBChange();
    Choose(SecondSpaceHeatingComtrolsCB, D.SecondControlsName);
    Choose(SecondSpaceHeatingFuelCB, D.SecondFuelName);

    switch (D.SourceOfBoilerEff) {
    case SourceOfBoilerEffs::id_SourceOfBoilerEffsDefault:
        UseDefaultSEDBUKRB->setChecked(true);
        break;
    case SourceOfBoilerEffs::id_SourceOfBoilerEffsSEDBUK:
        UseManuSEDBUKRB->setChecked(true);
        break;
    case SourceOfBoilerEffs::id_FromDatabaseSourceOfBoilerEffs:
        SelectBoilerRB->setChecked(true);
        break;
    default:
        break;
    }
    // The summary describes the stored database boiler, so for the other two sources the label is
    // left blank even if the dwelling still holds a boiler.
    SelectedBoilerST->setText(D.SourceOfBoilerEff ==
                                      SourceOfBoilerEffs::id_FromDatabaseSourceOfBoilerEffs
                                  ? D.getBoilerSummaryStr()
                                  : QString());
    MakeEC->setText(D.BoilerMake);
    ModelEC->setText(D.BoilerModel);
    SetEditReal(DeclaredSEDBUKEC, D.DeclaredSEDBUK);
    HeatEmmiterRG->setValue(static_cast<int>(D.WetHeatingEmitter));
    ComunityHeatDistSystemCB->setCurrentIndex(D.ComunityHeatDistSystem);
    SetEditReal(FractionHeatFromCHPEC, D.FractionHeatFromCHP);
    SetEditReal(ElecEffOfCHP_EC, D.ElecEffOfCHP);
    SetEditReal(HeatEffOfCHP_EC, D.HeatEffOfCHP);

    // Runs once the lists and the source buttons are set. If the loaded system has no efficiency
    // to offer, this hides the panel and moves the source to the default, overriding the button
    // chosen above.
    UpdateBoilerEfficiencyControls();
    ShowHeatEmitters();
    SetupControls();
    // The stored ticks go in after the updates above, because UpdateBoilerEfficiencyControls
    // overwrites the fanned flue tick with its own result and the dwelling's value would be lost.
    PumpInHeatedSpaceCB->setChecked(D.PumpInHeatedSpace);
    OilPumpInHeatedSpaceCB->setChecked(D.OilPumpInHeatedSpace);
    SEDBUKFannedFlueCB->setChecked(D.SEDBUKFannedFlue);
    CombiWithCompensatroCB->setChecked(D.CombiWithCompensatro);
    BoilerInterlockCB->setChecked(D.BoilerInterlock);
    UseBoilerEffAgainstFabricCB->setChecked(true);
    OilPumpInHeatedSpaceCB->setVisible(IsOilFuel(PrimSpaceHeatingFuelCB->currentText()));
    // An undefined keep-hot value also lands on "None", so a save turns it into the explicit
    // "None".
    CheckIndex({KeepHotNoneRB, KeepHotTimedRB, KeepHotUnTimedRB},
               D.SEDBUKKeepHot == SEDBUKKeepHots::id_KeepHotTimed     ? 1
               : D.SEDBUKKeepHot == SEDBUKKeepHots::id_KeepHotUnTimed ? 2
                                                                      : 0);
    CheckIndex({KeepHotMainFuelRB, KeepHotElecRB},
               D.SEDBUKKeepHotFuel == SEDBUKKeepHotFuels::id_KeepHotElec ? 1 : 0);
}

// Writes back what the page shows, hidden lists included. The boiler and its maker are not handled
// here, as SelectBoilerBTClick has already put them into m_dwelling.
void Dlg::SaveHeating(TDwelling& D) const {
    // With no group chosen the index is -1, and it is stored as group 0.
    D.PrimeHeatingGroup = static_cast<HeatingSystemGroups>(std::max(0, PrimaryGroupItem()));
    D.PrimeSubGroupName = PrimSpaceHeatingSubGroupCB->currentText();
    D.PrimeTypeName = PrimSpaceHeatingSystemCB->currentText();
    D.PrimeFuelName = PrimSpaceHeatingFuelCB->currentText();
    D.CHPFuelName = CHPFuelCB->currentText();
    D.PrimeControlsName = PrimSpaceHeatingComtrolsCB->currentText();
    D.SecondHeatingGroup = HeatingGroupFromName(SecondSpaceHeatingGroupCB->currentText());
    D.SecondSubGroupName = secondSpaceHeatingSubGroupCB->currentText();
    D.SecondTypeName = SecondSpaceHeatingSystemCB->currentText();
    D.SecondFuelName = SecondSpaceHeatingFuelCB->currentText();
    D.SecondControlsName = SecondSpaceHeatingComtrolsCB->currentText();
    D.FractionHeatFromCHP = EditReal(FractionHeatFromCHPEC);
    D.ElecEffOfCHP = EditReal(ElecEffOfCHP_EC);
    D.HeatEffOfCHP = EditReal(HeatEffOfCHP_EC);
    D.ComunityHeatDistSystem = ComunityHeatDistSystemCB->currentIndex();
    // The enumeration counts from 1 in the order of the buttons: default 0 becomes 1,
    // manufacturer's value 1 becomes 2, database 2 becomes 3. When no button is checked the stored
    // source is left as it was. Reordering the buttons would change what is saved.
    if (const int source = CheckedIndex({UseDefaultSEDBUKRB, UseManuSEDBUKRB, SelectBoilerRB});
        source >= 0)
        D.SourceOfBoilerEff = static_cast<SourceOfBoilerEffs>(source + 1);
    D.BoilerMake = MakeEC->text();
    D.BoilerModel = ModelEC->text();
    D.DeclaredSEDBUK = EditReal(DeclaredSEDBUKEC);
    // The same rule as for the source: the position plus 1, so "Timed" at position 1 is stored as
    // 2, and no checked button keeps the old value.
    if (const int keepHot = CheckedIndex({KeepHotNoneRB, KeepHotTimedRB, KeepHotUnTimedRB});
        keepHot >= 0)
        D.SEDBUKKeepHot = static_cast<SEDBUKKeepHots>(keepHot + 1);
    if (const int fuel = CheckedIndex({KeepHotMainFuelRB, KeepHotElecRB}); fuel >= 0)
        D.SEDBUKKeepHotFuel = static_cast<SEDBUKKeepHotFuels>(fuel + 1);
    D.SEDBUKFannedFlue = SEDBUKFannedFlueCB->isChecked();
    D.WetHeatingEmitter = static_cast<WetHeatingEmitters>(HeatEmmiterRG->value());
    // The box is hidden for systems that are not condensing. Its tick then means nothing for the
    // current system, so the dwelling keeps the value it had.
    if (ShownOnPage(CombiWithCompensatroCB))
        D.CombiWithCompensatro = CombiWithCompensatroCB->isChecked();
    D.BoilerInterlock = BoilerInterlockCB->isChecked();
    D.PumpInHeatedSpace = PumpInHeatedSpaceCB->isChecked();
    D.OilPumpInHeatedSpace = OilPumpInHeatedSpaceCB->isChecked();
}

// ---- Primary heating cascade ----

int Dlg::PrimaryGroupItem() const {
    return PrimSpaceHeatingGroupCB->currentIndex();
}

// Heat pumps are recognised by the wording of the sub-group, with a capital H. Renaming that
// sub-group in the table would bring back the controls and the interlock box and stop the
// narrowing of the secondary systems.
bool Dlg::PrimaryIsHeatPump() const {
    return PrimSpaceHeatingSubGroupCB->currentText().contains(QLatin1String("Heat pump"));
}

// Starts the cascade afresh: everything below the group is emptied first, so that no name of the
// former group can remain. The later steps depend on that order, as the efficiency is looked up
// from the texts now in the lists.
void Dlg::PrimSpaceHeatingGroupCBChange() {
    const int group = PrimaryGroupItem();
    for (QComboBox* list :
         {PrimSpaceHeatingSubGroupCB, PrimSpaceHeatingSystemCB, PrimSpaceHeatingComtrolsCB,
          static_cast<QComboBox*>(PrimSpaceHeatingFuelCB), static_cast<QComboBox*>(CHPFuelCB)})
        list->clear();
    const QStringList subGroups = SubGroupsOf(group);
    PrimSpaceHeatingSubGroupCB->addItems(subGroups);
    // Undoes Qt's own selection of the first item. The case of a single sub-group is handled
    // separately below because it must also run the next handler, which Refill does not do.
    PrimSpaceHeatingSubGroupCB->setCurrentIndex(-1);
    if (subGroups.size() == 1) {
        PrimSpaceHeatingSubGroupCB->setCurrentIndex(0);
        PrimSpaceHeatingSubGroupCBChange();
    }
    Refill(PrimSpaceHeatingComtrolsCB, ControlsOf(group));
    // Cancels the choice Refill makes when there is just one kind of controls: the user is meant
    // to pick the controls, even from a list of one.
    PrimSpaceHeatingComtrolsCB->setCurrentIndex(-1);
    UpdateBoilerEfficiencyControls();
    ShowHeatEmitters();
    const bool community = group == kCommunityGroupItem;
    for (QWidget* each : {static_cast<QWidget*>(CommunityHeatingGB),
                          static_cast<QWidget*>(CHPFuelLB), static_cast<QWidget*>(CHPFuelCB)})
        each->setVisible(community);
    // A community scheme shows its CHP fields in place of the sub-group and system, so the two
    // sets are shown in opposite cases.
    for (QWidget* each : {static_cast<QWidget*>(PrimSpaceHeatingSubGroupCB),
                          static_cast<QWidget*>(PrimSpaceHeatingSubGroupLB),
                          static_cast<QWidget*>(PrimSpaceHeatingSystemCB),
                          static_cast<QWidget*>(PrimSpaceHeatingSystemLB)})
        each->setVisible(!community);
    // With the sub-group and system lists hidden the user cannot trigger this step, yet it is the
    // one that fills the boiler and CHP fuel lists. It uses whatever sub-group and system were
    // selected automatically above.
    if (community)
        PrimSpaceHeatingSystemCBChange();
    PumpInHeatedSpaceCB->setVisible(group == kWetGroupItem);
}

// The position plus 1 is the sub-group number, so the third entry, at index 2, lists the systems
// of sub-group 3. The fuels are emptied as they belong to the former system.
void Dlg::PrimSpaceHeatingSubGroupCBChange() {
    PrimSpaceHeatingSystemCB->clear();
    PrimSpaceHeatingFuelCB->clear();
    Refill(PrimSpaceHeatingSystemCB,
           SystemsOf(PrimaryGroupItem(), PrimSpaceHeatingSubGroupCB->currentIndex() + 1));
    UpdateBoilerEfficiencyControls();
    // Heat pumps are shown without heating controls or boiler interlock. The boxes are only
    // hidden, so the interlock tick is still read by getBoilerEff and SaveHeating.
    const bool heatPump = PrimaryIsHeatPump();
    for (QWidget* each :
         {static_cast<QWidget*>(PrimSpaceHeatingComtrolsCB),
          static_cast<QWidget*>(HeatingControlsST), static_cast<QWidget*>(BoilerInterlockCB)})
        each->setVisible(!heatPump);
}

// Finds the table row of the chosen system and offers the fuels its fuel group allows. If no row
// is found both fuel lists stay empty.
void Dlg::PrimSpaceHeatingSystemCBChange() {
    UpdateBoilerEfficiencyControls();
    PrimSpaceHeatingFuelCB->clear();
    CHPFuelCB->clear();
    // The secondary choice was made against the former primary system, whose kind limits what is
    // offered, so it has to be made again. The index alone is reset; the secondary group,
    // sub-group and list entries remain.
    SecondSpaceHeatingSystemCB->setCurrentIndex(-1);
    HeatingSystemRecord row;
    if (FindHeatingSystemRecordV97(row, static_cast<HeatingSystemGroups>(PrimaryGroupItem()),
                                   PrimSpaceHeatingSubGroupCB->currentText(),
                                   PrimSpaceHeatingSystemCB->currentText())) {
        if (row.FuelGroup == FuelGroups::id_UndefinedFuelGroup) {
            // A community scheme: its boilers' fuels and the fuels of its CHP.
            CHPFuelCB->addItems(FuelsOfCodes(16, 21));
            PrimSpaceHeatingFuelCB->addItems(FuelsOfCodes(1, 12));
        } else {
            // Codes 1 to 24 are searched here, two fewer than for a secondary system.
            PrimSpaceHeatingFuelCB->addItems(FuelsOfGroup(row.FuelGroup, 1, 24));
        }
        // Both lists were just filled from empty, so Qt has already selected their first fuel;
        // this removes that choice and makes the user state one.
        PrimSpaceHeatingFuelCB->setCurrentIndex(-1);
        CHPFuelCB->setCurrentIndex(-1);
    }
    // Runs whether or not a row was found, so the box also disappears when the system is cleared.
    CombiWithCompensatroCB->setVisible(IsCondensingName(PrimSpaceHeatingSystemCB->currentText()));
}

// The primary fuel includes the tariff, which decides the fuels of a secondary system, so a new
// fuel cancels that system as well. An empty fuel text is not oil and hides the oil pump box.
void Dlg::PrimSpaceHeatingFuelCBChange() {
    SecondSpaceHeatingSystemCB->setCurrentIndex(-1);
    OilPumpInHeatedSpaceCB->setVisible(IsOilFuel(PrimSpaceHeatingFuelCB->currentText()));
}

// ---- Secondary heating cascade ----

void Dlg::SecondSpaceHeatingGroupCBChange() {
    // The group is taken from the name because the position in this list is not the code.
    const int group =
        static_cast<int>(HeatingGroupFromName(SecondSpaceHeatingGroupCB->currentText()));
    for (QComboBox* list : {secondSpaceHeatingSubGroupCB, SecondSpaceHeatingSystemCB,
                            SecondSpaceHeatingComtrolsCB, SecondSpaceHeatingFuelCB})
        list->clear();
    Refill(secondSpaceHeatingSubGroupCB, SubGroupsOf(group));
    Refill(SecondSpaceHeatingComtrolsCB, ControlsOf(group));
    // As on the primary page, the controls are left unchosen even when there is a single entry.
    // LoadHeating puts the stored name in afterwards.
    SecondSpaceHeatingComtrolsCB->setCurrentIndex(-1);
    UpdateBoilerEfficiencyControls();
    ShowHeatEmitters();
}

// Offers the systems of the chosen sub-group, narrowed when the primary sub-group is a heat pump.
// The primary sub-group must therefore be settled before this runs.
void Dlg::secondSpaceHeatingSubGroupCBChange() {
    SecondSpaceHeatingSystemCB->clear();
    SecondSpaceHeatingFuelCB->clear();
    const int group =
        static_cast<int>(HeatingGroupFromName(SecondSpaceHeatingGroupCB->currentText()));
    QStringList systems = SystemsOf(group, secondSpaceHeatingSubGroupCB->currentIndex() + 1);
    // Under a heat pump only the electric room heaters meant to go with heat pumps are offered.
    if (PrimaryIsHeatPump() &&
        secondSpaceHeatingSubGroupCB->currentText().contains(QLatin1String("Electric")))
        systems = systems.filter(QStringLiteral("heat pumps"));
    // Filling comes after the filter, so if just one system is left for use with heat pumps,
    // Refill selects it.
    Refill(SecondSpaceHeatingSystemCB, systems);
    UpdateBoilerEfficiencyControls();
}

// The fuels are emptied before the lookup, so a system that is not found leaves no fuel of an
// earlier one behind.
void Dlg::SecondSpaceHeatingSystemCBChange() {
    UpdateBoilerEfficiencyControls();
    SecondSpaceHeatingFuelCB->clear();
    HeatingSystemRecord row;
    if (!FindHeatingSystemRecordV97(
            row, HeatingGroupFromName(SecondSpaceHeatingGroupCB->currentText()),
            secondSpaceHeatingSubGroupCB->currentText(), SecondSpaceHeatingSystemCB->currentText()))
        return;
    const QString primaryFuel = PrimSpaceHeatingFuelCB->currentText();
    // A heat-pump tariff is a primary fuel in its own right; a secondary system of that fuel group
    // is then offered on-peak electricity as its one entry. In all other cases the fuels of its
    // group among codes 1 to 26 are listed.
    if (row.FuelGroup == FuelGroups::id_HP &&
        (primaryFuel == kGroundSourceTariff || primaryFuel == kAirSourceTariff))
        SecondSpaceHeatingFuelCB->addItem(kOnPeakElectricity.toString());
    else
        SecondSpaceHeatingFuelCB->addItems(FuelsOfGroup(row.FuelGroup, 1, 26));
    SecondSpaceHeatingFuelCB->setCurrentIndex(-1);
}

// ---- Boiler efficiency ----

double Dlg::getBoilerEff(int GroupItem, const QString& SubGroup, const QString& System,
                         bool& FannedFlue) const {
    // Set before the lookup so that the caller has a defined value on the early return too. The
    // result -1 means that there is no efficiency to offer, and UpdateBoilerEfficiencyControls
    // hides the panel on it.
    FannedFlue = false;
    HeatingSystemRecord found;
    // An empty group list gives -1, which is looked up as group 0 instead.
    const auto group = static_cast<HeatingSystemGroups>(GroupItem < 0 ? 0 : GroupItem);
    if (!FindHeatingSystemRecordV97(found, group, SubGroup, System))
        return -1;
    // Gathers the state of the page, including the hot water controls, so the result follows
    // unsaved changes. Only the three boiler values further down come from the dwelling.
    HeatingAdjustmentInputsV97 in;
    in.Group = group;
    in.SubGroupName = SubGroup;
    in.TypeName = System;
    in.ControlsName = PrimSpaceHeatingComtrolsCB->currentText();
    in.WetHeatingEmitter = static_cast<WetHeatingEmitters>(HeatEmmiterRG->value());
    // Adding 1 turns "none checked" (-1) into 0, the hot-water-only store into 1 and the
    // integrated store into 2. The tank heater and the hot water source below use the same shift.
    in.ThermalStoreType = static_cast<ThermalStoreTypes>(
        CheckedIndex({HotWaterOnlyThermalStoreRB, IntegratedThermalStoreRB}) + 1);
    in.TankHeater = static_cast<HotWaterHeatings>(
        CheckedIndex({SingleImmersionHeaterRB, DualImmersionHeaterRB, BoilerFeedRB}) + 1);
    in.HotWaterSource = static_cast<HotWaterSources>(HotWaterSourceCB->currentIndex() + 1);
    in.SEDBUKFannedFlue = SEDBUKFannedFlueCB->isChecked();
    // A box that has been hidden can keep an old tick, so it counts only while it is shown;
    // otherwise a system that is not condensing would be given the compensator's adjustment.
    in.Compensator = CombiWithCompensatroCB->isChecked() && ShownOnPage(CombiWithCompensatroCB);
    in.CylinderStat = CylinderStatCB->isChecked();
    in.BoilerInterlock = BoilerInterlockCB->isChecked();
    // The efficiency source is the dwelling's stored one.
    in.SourceOfBoilerEff = m_dwelling.SourceOfBoilerEff;
    in.DeclaredSEDBUK = m_dwelling.DeclaredSEDBUK;
    // A borrowed pointer, null when the dwelling has no boiler; the dwelling stays the owner.
    in.Boiler = m_dwelling.Boiler.get();
    HeatingAdjustments out;
    HeatingSystemAdjustmentsV97(in, out);
    FannedFlue = out.System.FanAssisted;
    // An efficiency is given for the wet group only, for its sub-group codes 0 to 5 and with a
    // system named. The fan flag has been passed out by now, so it can be true even when -1 is
    // returned.
    const bool offered = GroupItem == kWetGroupItem && out.System.SubGroupCode >= 0 &&
                         out.System.SubGroupCode <= 5 && !System.isEmpty();
    // The adjustments are signed and simply added: a space efficiency of 80 with adjustments of 2
    // and -3 gives 79.
    return offered ? out.System.SpaceEfficiency + out.SpaceAdjustment + out.WaterAdjustment : -1;
}

// Brings the panel into line with the system now in the lists. The change handlers call it after
// every step, so it must cope with half-finished choices, which come back as -1.
void Dlg::UpdateBoilerEfficiencyControls() {
    bool fanned = false;
    const double efficiency =
        getBoilerEff(PrimaryGroupItem(), PrimSpaceHeatingSubGroupCB->currentText(),
                     PrimSpaceHeatingSystemCB->currentText(), fanned);
    // getBoilerEff reads this tick as an input before it is replaced here with the result, so the
    // call has to come first.
    SEDBUKFannedFlueCB->setChecked(fanned);
    // Comparing a floating-point number exactly works here because -1 is returned as a literal and
    // not calculated.
    BoilerEfficGB->setVisible(efficiency != -1);
    if (efficiency == -1) {
        DefaultSEDBUKvalueST->setText(QStringLiteral("..."));
        // SaveHeating reads the source buttons even when the panel is hidden. Going back to the
        // default keeps a manufacturer's or database choice from being saved for a system that has
        // no such panel.
        UseDefaultSEDBUKRB->setChecked(true);
    } else {
        DefaultSEDBUKvalueST->setText(FormatFixed(efficiency, 2) + QLatin1Char('%'));
    }
}

// With the default efficiency the combi boiler is fixed as instantaneous; the two storage kinds
// can be chosen only with a declared or database boiler. Nothing is changed while the combi group
// is hidden.
void Dlg::UpdateCombiBoilerTypeControls() {
    if (!ShownOnPage(CombiBoilerTypeGB))
        return;
    // The default button is also checked when the whole panel is hidden, so it counts only if it
    // can be seen.
    const bool byDefault = UseDefaultSEDBUKRB->isChecked() && ShownOnPage(UseDefaultSEDBUKRB);
    // This has to precede the clearing of the storage buttons: Qt does not let the checked button
    // of an exclusive set be unchecked directly, only by checking another one.
    if (byDefault)
        InstantCombiRB->setChecked(true);
    for (QRadioButton* storage : {StorageCombiPrimRB, StorageCombiSecondRB}) {
        if (byDefault)
            storage->setChecked(false);
        storage->setEnabled(!byDefault);
    }
}

// Emitters apply to the wet group alone. Hiding the box does not reset it, and its value is still
// saved and passed to getBoilerEff.
void Dlg::ShowHeatEmitters() {
    HeatEmmiterRG->setVisible(PrimaryGroupItem() == kWetGroupItem);
}

// This and the two handlers below each set every control of the panel that differs between the
// sources, so the result does not depend on which source was active before. A control added for
// one source has to be dealt with in all three.
void Dlg::UseDefaultSEDBUKRBClick() {
    SEDBUKFannedFlueCB->show();
    DefaultSEDBUKvalueST->show();
    for (QWidget* each : {static_cast<QWidget*>(SelectBoilerBT), static_cast<QWidget*>(SEDBUKGB),
                          static_cast<QWidget*>(WarningST)})
        each->hide();
    UpdateCombiBoilerTypeControls();
}

// The declared value replaces the table figure, so the latter is hidden while make, model,
// percentage and keep-hot details are opened for entry.
void Dlg::UseManuSEDBUKRBClick() {
    for (QWidget* each : {static_cast<QWidget*>(SEDBUKFannedFlueCB),
                          static_cast<QWidget*>(SEDBUKGB), static_cast<QWidget*>(WarningST)})
        each->show();
    SelectBoilerBT->hide();
    DefaultSEDBUKvalueST->hide();
    UpdateCombiBoilerTypeControls();
}

// The picker supplies the boiler's data, so the entry fields, the table figure and the flue box go
// away and the button appears.
void Dlg::SelectBoilerRBClick() {
    SelectBoilerBT->show();
    for (QWidget* each :
         {static_cast<QWidget*>(SEDBUKFannedFlueCB), static_cast<QWidget*>(DefaultSEDBUKvalueST),
          static_cast<QWidget*>(SEDBUKGB), static_cast<QWidget*>(WarningST)})
        each->hide();
    UpdateCombiBoilerTypeControls();
}

// Opens the picker at the maker and boiler the dwelling already has, then copies the accepted
// choice straight into m_dwelling without waiting for SaveHeating.
void Dlg::SelectBoilerBTClick() {
    TSelectBoilerDlg picker(PrimSpaceHeatingFuelCB->currentText(), this);
    if (m_dwelling.BoilerMaker) {
        // Entries of the maker list read as the name followed by the number in braces, such as
        // "Name{12}", and findText needs that exact form. A maker no longer in the list leaves it
        // unselected.
        picker.BoilerManufacturersCB()->setCurrentIndex(
            picker.BoilerManufacturersCB()->findText(QStringLiteral("%1{%2}")
                                                         .arg(m_dwelling.BoilerMaker->Name)
                                                         .arg(m_dwelling.BoilerMaker->Index)));
        // Called by hand so that the boiler grid belongs to this maker before the search below
        // goes through its rows.
        picker.BoilerManufacturersCBChange();
    }
    if (m_dwelling.Boiler) {
        QTableWidget* grid = picker.BoilersSG();
        const QString wanted = QString::number(m_dwelling.Boiler->Index);
        for (int row = 0; row < grid->rowCount(); ++row)
            if (grid->item(row, 0) && grid->item(row, 0)->text() == wanted) {
                grid->setCurrentCell(row, 0);
                break;
            }
    }
    // Nothing in the dwelling has been touched up to here, so cancelling leaves the earlier boiler
    // and maker in place.
    if (RunModal(picker) != QDialog::Accepted)
        return;
    SelectedBoilerST->clear();
    DirectChangeMade();
    if (int reference = 0; picker.CurrentReference(reference)) {
        if (const TBoiler* chosen = gProductDatabase.GlobalBoilerList.findByIndex(reference)) {
            // The dwelling gets its own boiler, rebuilt from the database record's original text,
            // so it does not depend on the lifetime of the database list.
            m_dwelling.Boiler = std::make_unique<TBoiler>(chosen->OriginalStr);
            const TBoiler& boiler = *m_dwelling.Boiler;
            // All five values go into one call of arg, which substitutes them in a single pass; a
            // percent sign followed by a digit in a model name is thus not taken for a
            // placeholder. The last percent sign is plain text.
            SelectedBoilerST->setText(QStringLiteral("%1 %2 %3 %4 Efficiency - %5%")
                                          .arg(QString(boiler.Manu), QString(boiler.Model),
                                               QString(boiler.Quaifier), QString(boiler.ID),
                                               FormatFixed(boiler.Efficiency, 2)));
            SelectBoilerRB->setChecked(true);
        }
    }
    // The maker is taken from the picker's list and not from the boiler. A number that is not
    // found among the makers leaves the dwelling's former maker unchanged.
    const int maker = ProductIdFromText(picker.BoilerManufacturersCB()->currentText());
    const auto& makers = gProductDatabase.GlobalBoilerMakerList;
    for (int i = 0; i < makers.count(); ++i)
        if (const TBoilerMaker* each = makers.object(i); each && each->Index == maker) {
            m_dwelling.BoilerMaker = std::make_unique<TBoilerMaker>(each->OriginalStr);
            break;
        }
}

// ---- Southern Ireland ----

void Dlg::SouthernIrelandPresets() {
    if (m_dwelling.Country != Countries::id_SoutherIreland)
        return;
    // Must be tested before the wet group is selected below, after which the list is never without
    // a choice.
    if (PrimaryGroupItem() < 0)
        Choose(SecondSpaceHeatingGroupCB, QStringLiteral("None"));
    // Every show: the first wet system with radiators and the default efficiency, as the
    // Southern Ireland classes on the page stand for the heating.
    PrimSpaceHeatingGroupCB->setCurrentIndex(kWetGroupItem);
    // The same order as in LoadHeating: every index is set and then its handler called, since the
    // next list is empty until then. The explicit 0 for the fuel is needed because the system
    // handler leaves the fuel unchosen.
    PrimSpaceHeatingGroupCBChange();
    PrimSpaceHeatingSubGroupCB->setCurrentIndex(0);
    PrimSpaceHeatingSubGroupCBChange();
    PrimSpaceHeatingSystemCB->setCurrentIndex(0);
    PrimSpaceHeatingSystemCBChange();
    PrimSpaceHeatingFuelCB->setCurrentIndex(0);
    PrimSpaceHeatingFuelCBChange();
    // Takes the fourth kind of controls of the wet group. It comes after the group handler, which
    // empties this list and leaves it unchosen.
    PrimSpaceHeatingComtrolsCB->setCurrentIndex(3);
    HeatEmmiterRG->setItemIndex(0);
    UseDefaultSEDBUKRB->setChecked(true);
    // Unlike the primary system, the secondary group is preset only when it is still open, so a
    // choice already made is kept. The handler then empties the lists below "None".
    if (SecondSpaceHeatingGroupCB->currentIndex() < 0) {
        Choose(SecondSpaceHeatingGroupCB, QStringLiteral("None"));
        SecondSpaceHeatingGroupCBChange();
    }
    // Hot water is preset only while no source is chosen, so later shows do not undo the user's
    // cylinder. The start is the first source, fed from the boiler, with a 110 litre
    // foam-insulated cylinder and a thickness of 35.
    if (HotWaterSourceCB->currentIndex() < 0) {
        HotWaterSourceCB->setCurrentIndex(0);
        SetupControls();
        BoilerFeedRB->setChecked(true);
        FoamRB->setChecked(true);
        litres110RB->setChecked(true);
        TankInsulationThicknessEC->setText(QStringLiteral("35"));
    }
}
