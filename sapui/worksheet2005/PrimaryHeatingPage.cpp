// The "Primary heating" and "Secondary heating" pages of the SAP 2005 worksheet dialog: the
// group, sub-group, system and fuel lists of the main system and of the secondary room heater,
// each choice refilling the lists below it from the SAP 2005 heating tables; the controls,
// community heating with its CHP figures, the emitters and the check boxes of the main system.
// The boiler efficiency group of the primary page is BoilerEfficiencyPanel.cpp.

#include "corewidgets/ControlHelpers.h"
#include "corewidgets/dialogs/CodedLists.h"
#include "corewidgets/dialogs/DialogRules.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sapmodel/SapModelGlobals.h"
#include "sapmodel/lookups/SapHeatingLookups.h"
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
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

using Dlg = TSAP_V98_EditWorksheetValuesDlg;

namespace {

// Runs two cascades of lists, group to sub-group to system to fuel, where a choice empties and
// refills what lies below it and shows or hides the controls that apply. The primary handlers call
// one another directly when a level has a single item, so one choice can settle several levels.
// Refills are silent, and a handler that needs the next rule to run calls it itself. The cascades
// meet: community heating or a heat pump in the primary lists resets choices in the secondary
// ones, so both pages must be built before a primary rule runs.
constexpr int kSap2005 = 980;
// These two are compared with the index of the primary group list, so that list must keep the
// order of HeatingGroupNames. In Jersey the list ends at index 5, and community heating can then
// not be chosen.
constexpr int kCommunityGroup = 6;
constexpr int kWetGroup = 1;

// The rows of the SAP 2005 heating table walked by the lists: the first 135.
constexpr int kSystemRows = 135;

// Keeps the order of the table, which matters because SystemNamesOf turns an item's position in
// this list into a sub-group code.
QStringList SubGroupNamesOf(int Group) {
    QStringList names;
    for (const HeatingSubGroupRow& row : HeatingSubGroupTable)
        if (static_cast<int>(row.Group) == Group)
            names << row.Name.toString();
    return names;
}

// The sub-group codes start at 1 and the list items at 0, so item 0 finds the rows with code 1 and
// item 2 those with code 3. With nothing chosen, -1 looks for code 0.
QStringList SystemNamesOf(int Group, int SubGroupItem) {
    QStringList names;
    const auto& table = gSapModel.GlobalHeatingSystemRows.HeatingSystemTable2009;
    // A table shorter than the limit is walked to its own end; rows past the limit are not
    // offered.
    for (qsizetype i = 0; i < std::min<qsizetype>(table.size(), kSystemRows); ++i)
        if (table[i].GroupCode == Group && table[i].SubGroupCode == SubGroupItem + 1)
            names << table[i].zSystemName;
    return names;
}

// Refills List with Names, none chosen. No choice rule runs.
void Refill(QComboBox* List, const QStringList& Names) {
    const QSignalBlocker quiet(List);
    List->clear();
    List->addItems(Names);
    // Qt selects the first item when items are added to an empty combo box, so the choice has to
    // be cleared after the filling, not before.
    List->setCurrentIndex(-1);
}

// Chooses the item of that text (none when absent), running no choice rule.
void ChooseByName(QComboBox* List, const QString& Name) {
    const QSignalBlocker quiet(List);
    // findText gives -1 for an unknown text, and -1 is also the index for no choice.
    List->setCurrentIndex(List->findText(Name, Qt::MatchExactly));
}

// The label is made by hand, not by addRow, so that the caller can get it back through Label and
// hide it along with its list. The row becomes part of the form's widget, which then owns both.
QComboBox* ListIn(QFormLayout* Rows, const QString& Caption, const QString& Name,
                  QLabel** Label = nullptr) {
    QComboBox* list = NamedList(Name);
    auto* label = new QLabel(Caption);
    label->setBuddy(list);
    Rows->addRow(label, list);
    if (Label)
        *Label = label;
    return list;
}

// The same as ListIn for a list that can draw its items with a text other than their own.
CodedComboBox* FuelListIn(QFormLayout* Rows, const QString& Caption, const QString& Name,
                          QLabel** Label = nullptr) {
    CodedComboBox* list = NamedCodedList(Name);
    auto* label = new QLabel(Caption);
    label->setBuddy(list);
    Rows->addRow(label, list);
    if (Label)
        *Label = label;
    return list;
}

QLineEdit* EditIn(QFormLayout* Rows, const QString& Caption, const QString& Name, QWidget* Parent) {
    QLineEdit* edit = FixedWidthEdit(Name, Parent);
    Rows->addRow(Caption, edit);
    return edit;
}

const QStringList kPrimaryTestMethods = {
    QStringLiteral("BS EN 13229"), QStringLiteral("BS EN 13240"), QStringLiteral("BS EN 14785")};

} // namespace

// The prefix is 20 characters long, which is where both 20s come from; they must change together
// with it. "Heat from boilers - gas" is drawn as "Boilers and CHP (CHP fuel - gas)", and a text
// without the prefix is drawn unchanged.
QString Dlg::CHPFuelCBDrawItem(const QString& Item) {
    static const QString boilers = QStringLiteral("Heat from boilers - ");
    if (Item.left(20) == boilers)
        return QStringLiteral("Boilers and CHP (CHP fuel - %1)").arg(Item.mid(20));
    return Item;
}

// ---- Building ----

void Dlg::BuildPrimaryHeatingPage(QWidget* Page) {
    auto* columns = new QHBoxLayout(Page);
    auto* left = new QVBoxLayout;
    columns->addLayout(left, 3);

    auto* lists = new QGroupBox(Page);
    lists->setObjectName(QStringLiteral("EnglandPrimHeatingGB"));
    auto* rows = new QFormLayout(lists);
    // The groups: eight, or six in Jersey (no community heating scheme, no electric underfloor
    // heating); the dwelling is the one the dialog is made for.
    const int groups = m_dwelling.Country == Countries::id_Jersey ? 6 : 8;
    // The names are added in table order from 0, so the item index can be used as the group code.
    QStringList groupNames;
    for (int group = 0; group < groups; ++group)
        groupNames << HeatingGroupNames[static_cast<std::size_t>(group)].toString();
    PrimSpaceHeatingGroupCB =
        ListIn(rows, QStringLiteral("Group"), QStringLiteral("PrimSpaceHeatingGroupCB"));
    PrimSpaceHeatingGroupCB->addItems(groupNames);
    PrimSpaceHeatingGroupCB->setCurrentIndex(-1);
    PrimSpaceHeatingSubGroupCB =
        ListIn(rows, QStringLiteral("Sub-group"), QStringLiteral("PrimSpaceHeatingSubGroupCB"),
               &PrimSpaceHeatingSubGroupLB);
    PrimSpaceHeatingSystemCB =
        ListIn(rows, QStringLiteral("System"), QStringLiteral("PrimSpaceHeatingSystemCB"),
               &PrimSpaceHeatingSystemLB);
    // The labels of the community heating, second fuel, sub-group, system and controls lists are
    // kept in members because they are shown and hidden by the rules.
    CHPFuelCB = FuelListIn(rows, QStringLiteral("Community heating"), QStringLiteral("CHPFuelCB"),
                           &CHPFuelLB);
    CHPFuelLB->setObjectName(QStringLiteral("CHPFuelLB"));
    CHPFuelCB->setDrawnText(&Dlg::CHPFuelCBDrawItem);
    PrimSpaceHeatingFuelCB = FuelListIn(rows, QStringLiteral("Fuel/Boiler 1 fuel"),
                                        QStringLiteral("PrimSpaceHeatingFuelCB"));
    PrimSpaceHeatingFuelCB->setDrawnText(&FuelItemDrawnText);
    PrimSpaceHeating2FuelCB =
        FuelListIn(rows, QStringLiteral("Boiler 2/CHP fuel"),
                   QStringLiteral("PrimSpaceHeating2FuelCB"), &PrimSpaceHeating2FuelLB);
    PrimSpaceHeating2FuelCB->setDrawnText(&FuelItemDrawnText);
    PrimSpaceHeatingComtrolsCB =
        ListIn(rows, QStringLiteral("Heating controls"),
               QStringLiteral("PrimSpaceHeatingComtrolsCB"), &PrimSpaceHeatingComtrolsLB);
    // These lists are empty while the page is being built, so a width of 40 characters is reserved
    // rather than left to their contents.
    for (QComboBox* list : {static_cast<QComboBox*>(PrimSpaceHeatingSubGroupCB),
                            PrimSpaceHeatingSystemCB, PrimSpaceHeatingComtrolsCB})
        list->setMinimumContentsLength(40);
    left->addWidget(lists);

    CommunityHeatingGB = new QGroupBox(QStringLiteral("Community heating"), Page);
    CommunityHeatingGB->setObjectName(QStringLiteral("CommunityHeatingGB"));
    auto* community = new QFormLayout(CommunityHeatingGB);
    FractionHeatFromCHPEC =
        EditIn(community, QStringLiteral("Fraction of heat from CHP / waste heat / geothermal"),
               QStringLiteral("FractionHeatFromCHPEC"), CommunityHeatingGB);
    ElecEffOfCHP_EC =
        EditIn(community, QStringLiteral("Electrical efficiency of CHP unit (eg 0.25)"),
               QStringLiteral("ElecEffOfCHP_EC"), CommunityHeatingGB);
    HeatEffOfCHP_EC = EditIn(community, QStringLiteral("Heat efficiency of CHP unit (eg 0.5)"),
                             QStringLiteral("HeatEffOfCHP_EC"), CommunityHeatingGB);
    ComunityHeatDistSystemCB = ListIn(community, QStringLiteral("Heat distribution system"),
                                      QStringLiteral("ComunityHeatDistSystemCB"));
    // Offers the first four names of the table; the item's index is the table's index.
    for (int i = 0; i < 4; ++i)
        ComunityHeatDistSystemCB->addItem(
            CommunityDistributionNames[static_cast<std::size_t>(i)].toString());
    ComunityHeatDistSystemCB->setCurrentIndex(-1);
    CommunityHeatingsBoilerEfficiencyEC =
        EditIn(community, QStringLiteral("Community heating boiler 1 efficiency (%)"),
               QStringLiteral("CommunityHeatingsBoilerEfficiencyEC"), CommunityHeatingGB);
    CommunityHeatingsBoiler2EfficiencyEC =
        EditIn(community, QStringLiteral("Community heating boiler 2 efficiency (%)"),
               QStringLiteral("CommunityHeatingsBoiler2EfficiencyEC"), CommunityHeatingGB);
    Boiler1HeatFractionEC = EditIn(community, QStringLiteral("Boiler 1 heat fraction"),
                                   QStringLiteral("Boiler1HeatFractionEC"), CommunityHeatingGB);
    GeothermalCB = NamedCheck(QStringLiteral("Geothermal"), QStringLiteral("GeothermalCB"));
    community->addRow(GeothermalCB);
    const QString recordsHint = QStringLiteral(
        "From operational records or system design specification. Enter 0 if no CHP involved.");
    const QString chpHint = QStringLiteral("From operational records or the CHP design "
                                           "specification. Enter 0 if no CHP involved.");
    SetHint(FractionHeatFromCHPEC, recordsHint);
    SetHint(Boiler1HeatFractionEC, recordsHint);
    SetHint(ElecEffOfCHP_EC, chpHint);
    SetHint(HeatEffOfCHP_EC, chpHint);
    // Hidden until PrimSpaceHeatingGroupCBChange sees the community group.
    CommunityHeatingGB->hide();
    left->addWidget(CommunityHeatingGB);

    auto* ticks = new QGridLayout;
    PumpInHeatedSpaceCB =
        NamedCheck(QStringLiteral("Pump in heated space"), QStringLiteral("PumpInHeatedSpaceCB"));
    OilPumpInHeatedSpaceCB = NamedCheck(QStringLiteral("Oil Pump in heated space"),
                                        QStringLiteral("OilPumpInHeatedSpaceCB"));
    CombiWithLoadCompensatorCB = NamedCheck(QStringLiteral("Boiler has load or"),
                                            QStringLiteral("CombiWithLoadCompensatorCB"));
    CombiWithWeatherCompensatorCB = NamedCheck(QStringLiteral("weather compensator"),
                                               QStringLiteral("CombiWithWeatherCompensatorCB"));
    BoilerInterlockCB =
        NamedCheck(QStringLiteral("Boiler Interlock"), QStringLiteral("BoilerInterlockCB"));
    isHETASPrimSolidFuelRoomHeaterCB =
        NamedCheck(QStringLiteral("Solid fuel heater/boiler HETAS approved"),
                   QStringLiteral("isHETASPrimSolidFuelRoomHeaterCB"));
    DelayedStartThermostatCB = NamedCheck(QStringLiteral("Delayed start thermostat"),
                                          QStringLiteral("DelayedStartThermostatCB"));
    SeparatedConservatoryWithFixedHeaterCB =
        NamedCheck(QStringLiteral("Separated conservatory with fixed heater"),
                   QStringLiteral("SeparatedConservatoryWithFixedHeaterCB"));
    DwellingHasFixedAirConditioningCB =
        NamedCheck(QStringLiteral("Dwelling has fixed air conditioning system"),
                   QStringLiteral("DwellingHasFixedAirConditioningCB"));
    PrimaryHeatingUseManuSEDBUKCB =
        NamedCheck(QStringLiteral("Use manufacturer's declared efficiency"),
                   QStringLiteral("PrimaryHeatingUseManuSEDBUKCB"));
    ticks->addWidget(PumpInHeatedSpaceCB, 0, 0);
    ticks->addWidget(OilPumpInHeatedSpaceCB, 1, 0);
    ticks->addWidget(CombiWithLoadCompensatorCB, 0, 1);
    ticks->addWidget(CombiWithWeatherCompensatorCB, 1, 1);
    ticks->addWidget(BoilerInterlockCB, 2, 0);
    ticks->addWidget(isHETASPrimSolidFuelRoomHeaterCB, 2, 1);
    ticks->addWidget(SeparatedConservatoryWithFixedHeaterCB, 3, 0, 1, 2);
    ticks->addWidget(DwellingHasFixedAirConditioningCB, 4, 0, 1, 2);
    ticks->addWidget(PrimaryHeatingUseManuSEDBUKCB, 5, 0, 1, 2);
    // Kept for the transfer; not shown in this generation. Owned by the page.
    DelayedStartThermostatCB->setParent(Page);
    DelayedStartThermostatCB->hide();
    left->addLayout(ticks);

    PrimaryHeatingUseManuSEDBUKGB = new QGroupBox(Page);
    PrimaryHeatingUseManuSEDBUKGB->setObjectName(QStringLiteral("PrimaryHeatingUseManuSEDBUKGB"));
    auto* declared = new QFormLayout(PrimaryHeatingUseManuSEDBUKGB);
    PrimaryHeatingMakeEC =
        EditIn(declared, QStringLiteral("Make"), QStringLiteral("PrimaryHeatingMakeEC"),
               PrimaryHeatingUseManuSEDBUKGB);
    PrimaryHeatingMakeEC->setFixedWidth(220);
    PrimaryHeatingModelEC =
        EditIn(declared, QStringLiteral("Model"), QStringLiteral("PrimaryHeatingModelEC"),
               PrimaryHeatingUseManuSEDBUKGB);
    PrimaryHeatingModelEC->setFixedWidth(220);
    PrimaryHeatingDeclaredSEDBUKEC =
        EditIn(declared, QStringLiteral("Declared efficiency, %"),
               QStringLiteral("PrimaryHeatingDeclaredSEDBUKEC"), PrimaryHeatingUseManuSEDBUKGB);
    PrimaryHeaterTestMethodCB = ListIn(declared, QStringLiteral("BS Test Method"),
                                       QStringLiteral("PrimaryHeaterTestMethodCB"));
    PrimaryHeaterTestMethodCB->addItems(kPrimaryTestMethods);
    PrimaryHeaterTestMethodCB->setCurrentIndex(-1);
    // Hidden until the declared efficiency box is ticked; PrimaryHeatingUseManuSEDBUKCBClick shows
    // it.
    PrimaryHeatingUseManuSEDBUKGB->hide();
    left->addWidget(PrimaryHeatingUseManuSEDBUKGB);

    auto* choices = new QHBoxLayout;
    // The three buttons are given object names of their own in the order of the captions, so a
    // change of order here must be made in both places.
    SmokeControlAreaGB = new RadioGroupBox(
        QStringLiteral("SmokeControlAreaGB"), QStringLiteral("Dwelling in smoke control area"),
        {QStringLiteral("Yes"), QStringLiteral("No"), QStringLiteral("Don't know")}, Page);
    SmokeControlAreaGB->button(0)->setObjectName(QStringLiteral("DwellingInSmokeControlAreaYesRB"));
    SmokeControlAreaGB->button(1)->setObjectName(QStringLiteral("DwellingInSmokeControlAreaNoRB"));
    SmokeControlAreaGB->button(2)->setObjectName(
        QStringLiteral("DwellingInSmokeControlAreaDontKnowRB"));
    HeatEmmiterRG = new RadioGroupBox(
        QStringLiteral("HeatEmmiterRG"), QStringLiteral("Heat emmiters"),
        {QStringLiteral("Radiators"), QStringLiteral("Underfloor, pipes in concrete slab"),
         QStringLiteral("Underfloor, pipes in insulated timber floor"),
         QStringLiteral("Underfloor, pipes in screed above insulation")},
        Page);
    choices->addWidget(SmokeControlAreaGB);
    choices->addWidget(HeatEmmiterRG, 1);
    left->addLayout(choices);
    left->addStretch(1);

    // The panel is made before the rules are connected, since most of them end up in
    // UpdateBoilerEfficiencyControls.
    columns->addWidget(BuildBoilerEfficiencyPanel(Page), 2);

    ConnectChoiceRule(PrimSpaceHeatingGroupCB, this, [this] { PrimSpaceHeatingGroupCBChange(); });
    ConnectChoiceRule(PrimSpaceHeatingSubGroupCB, this,
                      [this] { PrimSpaceHeatingSubGroupCBChange(); });
    ConnectChoiceRule(PrimSpaceHeatingSystemCB, this, [this] { PrimSpaceHeatingSystemCBChange(); });
    // The three fuel lists share one rule, although it reads just the first fuel's text.
    for (QComboBox* fuel :
         {static_cast<QComboBox*>(PrimSpaceHeatingFuelCB),
          static_cast<QComboBox*>(PrimSpaceHeating2FuelCB), static_cast<QComboBox*>(CHPFuelCB)})
        ConnectChoiceRule(fuel, this, [this] { PrimSpaceHeatingFuelCBChange(); });
    ConnectClickRule(PrimaryHeatingUseManuSEDBUKCB, this,
                     [this] { PrimaryHeatingUseManuSEDBUKCBClick(); });
    for (QCheckBox* compensator :
         {CombiWithLoadCompensatorCB, CombiWithWeatherCompensatorCB, BoilerInterlockCB})
        ConnectClickRule(compensator, this, [this] { UpdateBoilerEfficiencyControls(); });
    HeatEmmiterRG->onClick(this, [this] { UpdateBoilerEfficiencyControls(); });
}

// Builds the lists of the secondary heater and the box for its declared efficiency. Two lists are
// created but not shown; they still need a parent so that they are freed with the page.
void Dlg::BuildSecondaryHeatingPage(QWidget* Page) {
    auto* page = new QVBoxLayout(Page);
    auto* box = new QGroupBox(Page);
    auto* rows = new QFormLayout(box);
    SecondSpaceHeatingGroupCB =
        ListIn(rows, QStringLiteral("Group"), QStringLiteral("SecondSpaceHeatingGroupCB"));
    // The list holds two of the groups, so its index is not a group code: item 1 is
    // HeatingGroupNames[4]. The secondary rules therefore find the group by its text through
    // HeatingGroupFromName.
    SecondSpaceHeatingGroupCB->addItems(
        {HeatingGroupNames[0].toString(), HeatingGroupNames[4].toString()});
    SecondSpaceHeatingGroupCB->setCurrentIndex(-1);
    secondSpaceHeatingSubGroupCB =
        ListIn(rows, QStringLiteral("Sub-group"), QStringLiteral("secondSpaceHeatingSubGroupCB"));
    SecondSpaceHeatingSystemCB =
        ListIn(rows, QStringLiteral("System"), QStringLiteral("SecondSpaceHeatingSystemCB"));
    SecondSpaceHeatingSystemCB->setMinimumContentsLength(40);
    SecondSpaceHeatingFuelCB =
        FuelListIn(rows, QStringLiteral("Fuel"), QStringLiteral("SecondSpaceHeatingFuelCB"));
    SecondSpaceHeatingFuelCB->setDrawnText(&FuelItemDrawnText);
    SecondSpaceHeatingComtrolsCB = NamedList(QStringLiteral("SecondSpaceHeatingComtrolsCB"));
    // No layout takes this list, so it gets its parent here. It stays hidden, yet the group rule
    // still fills it.
    SecondSpaceHeatingComtrolsCB->setParent(box);
    SecondSpaceHeatingComtrolsCB->hide();
    isHETASSecondSolidFuelRoomHeaterCB =
        NamedCheck(QStringLiteral("Solid fuel room heater is HETAS approved"),
                   QStringLiteral("isHETASSecondSolidFuelRoomHeaterCB"));
    rows->addRow(isHETASSecondSolidFuelRoomHeaterCB);
    SecondHeatingUseManuSEDBUKCB =
        NamedCheck(QStringLiteral("Use manufacturer's declared efficiency"),
                   QStringLiteral("SecondHeatingUseManuSEDBUKCB"));
    rows->addRow(SecondHeatingUseManuSEDBUKCB);
    page->addWidget(box);

    auto* declaredBox = new QGroupBox(Page);
    auto* declared = new QFormLayout(declaredBox);
    SecondHeatingMakeEC = EditIn(declared, QStringLiteral("Make"),
                                 QStringLiteral("SecondHeatingMakeEC"), declaredBox);
    SecondHeatingMakeEC->setFixedWidth(220);
    SecondHeatingModelEC = EditIn(declared, QStringLiteral("Model"),
                                  QStringLiteral("SecondHeatingModelEC"), declaredBox);
    SecondHeatingModelEC->setFixedWidth(220);
    SecondHeatingDeclaredSEDBUKEC =
        EditIn(declared, QStringLiteral("Declared efficiency, %"),
               QStringLiteral("SecondHeatingDeclaredSEDBUKEC"), declaredBox);
    SecondHeaterTestMethodCB = ListIn(declared, QStringLiteral("BS Test Method"),
                                      QStringLiteral("SecondHeaterTestMethodCB"));
    // The three primary methods come first, so the indexes 0 to 2 mean the same in both lists; the
    // two extra ones are 3 and 4.
    SecondHeaterTestMethodCB->addItems(
        kPrimaryTestMethods +
        QStringList{QStringLiteral("BS EN 13278"), QStringLiteral("OFS A102")});
    SecondHeaterTestMethodCB->setCurrentIndex(-1);
    SecondGasRoomheaterBSTestStdCB =
        NamedList(QStringLiteral("SecondGasRoomheaterBSTestStdCB"),
                  {QStringLiteral("BS613"), QStringLiteral("BS EN 13278"),
                   QStringLiteral("BS EN 1266"), QStringLiteral("BS 7977-1 not Live Fuel Effect"),
                   QStringLiteral("BS 7977-1 Live Fuel Effect")});
    SecondGasRoomheaterBSTestStdCB->setParent(declaredBox);
    SecondGasRoomheaterBSTestStdCB->hide();
    page->addWidget(declaredBox);
    page->addStretch(1);

    ConnectChoiceRule(SecondSpaceHeatingGroupCB, this,
                      [this] { SecondSpaceHeatingGroupCBChange(); });
    ConnectChoiceRule(secondSpaceHeatingSubGroupCB, this,
                      [this] { secondSpaceHeatingSubGroupCBChange(); });
    ConnectChoiceRule(SecondSpaceHeatingSystemCB, this,
                      [this] { SecondSpaceHeatingSystemCBChange(); });
    // This rule and the next make the two boxes exclude each other while still allowing neither to
    // be ticked.
    ConnectClickRule(isHETASSecondSolidFuelRoomHeaterCB, this,
                     [this] { HETASSecondSolidFuelRoomHeaterOrManuDeclaredCBClick(); });
    ConnectClickRule(SecondHeatingUseManuSEDBUKCB, this,
                     [this] { SecondHeatingUseManuSEDBUKCBClick(); });
}

// ---- The primary cascade ----

bool Dlg::PrimaryIsHeatPump() const {
    return PrimSpaceHeatingSubGroupCB->currentText().contains(QLatin1String("Heat pump"));
}

// The interlock box is hidden just for a heat pump that does not burn gas or LPG. A heat pump with
// no fuel chosen yet also hides it, so the rule has to run again once a fuel is picked. The fuel
// test minds capitals.
void Dlg::ApplyInterlockRule() {
    const QString fuel = PrimSpaceHeatingFuelCB->currentText();
    BoilerInterlockCB->setVisible(!PrimaryIsHeatPump() || fuel.contains(QLatin1String("Gas")) ||
                                  fuel.contains(QLatin1String("LPG")));
}

// The top of the primary cascade. It empties the lists below, refills the sub-groups, and then
// sets what depends on the group alone. The steps at the end for community heating come after the
// lists are refilled because they rely on them.
void Dlg::PrimSpaceHeatingGroupCBChange() {
    const int g = PrimSpaceHeatingGroupCB->currentIndex();
    // 1, 2.
    for (QComboBox* list :
         {static_cast<QComboBox*>(PrimSpaceHeatingSystemCB),
          static_cast<QComboBox*>(PrimSpaceHeatingFuelCB),
          static_cast<QComboBox*>(PrimSpaceHeating2FuelCB), static_cast<QComboBox*>(CHPFuelCB)})
        Refill(list, {});
    const QStringList subGroups = SubGroupNamesOf(g);
    Refill(PrimSpaceHeatingSubGroupCB, subGroups);
    // With a single sub-group there is nothing to choose, so it is taken and its rule is run,
    // which may in turn settle the system. With several, the lists below stay empty until the user
    // chooses.
    if (subGroups.size() == 1) {
        PrimSpaceHeatingSubGroupCB->setCurrentIndex(0);
        PrimSpaceHeatingSubGroupCBChange();
    }
    // 3.
    FillPrimaryHeatingControls();
    UpdateBoilerEfficiencyControls();
    ShowHeatEmitters();
    // 4.
    const bool community = g == kCommunityGroup;
    CommunityHeatingGB->setVisible(community);
    CHPFuelCB->setVisible(community);
    CHPFuelLB->setVisible(community);
    for (QWidget* control : {static_cast<QWidget*>(PrimSpaceHeatingSubGroupCB),
                             static_cast<QWidget*>(PrimSpaceHeatingSubGroupLB),
                             static_cast<QWidget*>(PrimSpaceHeatingSystemCB),
                             static_cast<QWidget*>(PrimSpaceHeatingSystemLB)})
        control->setVisible(!community);
    PrimSpaceHeating2FuelCB->setVisible(community);
    PrimSpaceHeating2FuelLB->setVisible(community);
    // The system list is hidden for community heating, so the user cannot set off its rule. It is
    // run here to fill the fuel and CHP lists.
    if (community)
        PrimSpaceHeatingSystemCBChange();
    // 5, 6.
    PumpInHeatedSpaceCB->setVisible(g == kWetGroup);
    // Compared in capitals, so the case of the group's name does not matter; the rest of the name
    // must match.
    PrimaryHeatingUseManuSEDBUKCB->setVisible(PrimSpaceHeatingGroupCB->currentText().toUpper() ==
                                              QLatin1String("ROOM HEATER SYSTEMS"));
    // isHidden tells whether the box itself was hidden. isVisible would also be false whenever the
    // page is not on screen, and the group would then be hidden wrongly.
    PrimaryHeatingUseManuSEDBUKGB->setVisible(!PrimaryHeatingUseManuSEDBUKCB->isHidden() &&
                                              PrimaryHeatingUseManuSEDBUKCB->isChecked());
    // 7.
    if (community) {
        SecondSpaceHeatingGroupCB->setCurrentIndex(0);
        SecondSpaceHeatingGroupCBChange();
    }
}

// Refills the systems for the chosen sub-group and takes a lone system at once. The controls are
// refilled last because they depend on the sub-group as well as on the group.
void Dlg::PrimSpaceHeatingSubGroupCBChange() {
    const int g = PrimSpaceHeatingGroupCB->currentIndex();
    // The fuels belong to a system, and the system choice is about to be cleared.
    for (QComboBox* list : {static_cast<QComboBox*>(PrimSpaceHeatingFuelCB),
                            static_cast<QComboBox*>(PrimSpaceHeating2FuelCB)})
        Refill(list, {});
    const QStringList systems = SystemNamesOf(g, PrimSpaceHeatingSubGroupCB->currentIndex());
    Refill(PrimSpaceHeatingSystemCB, systems);
    // As with the sub-groups, a lone system is chosen and its rule run by hand, since the refill
    // itself is silent.
    if (systems.size() == 1) {
        PrimSpaceHeatingSystemCB->setCurrentIndex(0);
        PrimSpaceHeatingSystemCBChange();
    }
    UpdateBoilerEfficiencyControls();
    // The caption follows the list's own hidden flag, which holds even while the page is not on
    // screen.
    PrimSpaceHeatingComtrolsLB->setVisible(!PrimSpaceHeatingComtrolsCB->isHidden());
    ApplyInterlockRule();
    HeatPumpSupplementedByImmersionCB->setVisible(PrimaryIsHeatPump());
    FillPrimaryHeatingControls();
}

// Looks up the table row of the chosen system and fills the fuel lists from it. The lists are
// emptied first, so when no row is found they stay empty instead of offering the fuels of the
// system before.
void Dlg::PrimSpaceHeatingSystemCBChange() {
    const int g = PrimSpaceHeatingGroupCB->currentIndex();
    const QString subGroup = PrimSpaceHeatingSubGroupCB->currentText();
    // 1.
    UpdateBoilerEfficiencyControls();
    for (QComboBox* list :
         {static_cast<QComboBox*>(CHPFuelCB), static_cast<QComboBox*>(PrimSpaceHeatingFuelCB),
          static_cast<QComboBox*>(PrimSpaceHeating2FuelCB)})
        Refill(list, {});
    // A heat pump as the main system clears the secondary system choice; the secondary group and
    // sub-group are kept.
    if (PrimaryIsHeatPump())
        SecondSpaceHeatingSystemCB->setCurrentIndex(-1);
    // 2.
    HeatingSystemRecord row;
    // With no group chosen the index is -1, which max turns into group 0 before the cast.
    if (FindHeatingSystemRecordV98(row, static_cast<HeatingSystemGroups>(std::max(0, g)), subGroup,
                                   kSap2005, PrimSpaceHeatingSystemCB->currentText())) {
        QStringList fuels = PrimaryHeatingFuelNames(row, subGroup);
        // Under "Off-peak tariff" SAP 2005 offers the 7-hour and 10-hour tariffs only.
        fuels.removeAll(QStringLiteral("18-hour tariff (on-peak)"));
        // Both boilers are offered the same fuels, each with nothing chosen.
        Refill(PrimSpaceHeatingFuelCB, fuels);
        Refill(PrimSpaceHeating2FuelCB, fuels);
        // The CHP list is filled just for a system whose row has no fuel group of its own; for
        // others it stays empty.
        if (row.FuelGroup == FuelGroups::id_UndefinedFuelGroup) {
            QStringList chp;
            const auto& table = V98FuelsTable();
            // Entry 0 is left out and entry 51 is included, so the fuel table must have at least
            // 52 entries.
            for (int i = 1; i <= 51; ++i)
                if (table[static_cast<std::size_t>(i)].IncInCHPFuelCB)
                    chp << table[static_cast<std::size_t>(i)].FuelName;
            Refill(CHPFuelCB, chp);
        }
    }
    // 3.
    ApplyInterlockRule();
    HeatPumpSupplementedByImmersionCB->setVisible(PrimaryIsHeatPump());
    // Load compensation is offered for a heat pump, or for a system whose name marks it as
    // condensing. The weather compensator box next to it copies its state, so the two appear and
    // vanish together.
    CombiWithLoadCompensatorCB->setVisible(
        PrimaryIsHeatPump() || IsCondensingName(PrimSpaceHeatingSystemCB->currentText()));
    CombiWithWeatherCompensatorCB->setVisible(!CombiWithLoadCompensatorCB->isHidden());
}

// Runs for a change in any of the three fuel lists and sets what depends on the first fuel: the
// interlock box and the oil pump box.
void Dlg::PrimSpaceHeatingFuelCBChange() {
    ApplyInterlockRule();
    if (PrimaryIsHeatPump())
        SecondSpaceHeatingSystemCB->setCurrentIndex(-1);
    const QString fuel = PrimSpaceHeatingFuelCB->currentText();
    // The first test minds capitals and the second does not. "Heating oil" has a small o and fails
    // the first, but passes the second; "Oil" alone passes the first.
    OilPumpInHeatedSpaceCB->setVisible(fuel.contains(QLatin1String("Oil")) ||
                                       fuel.toUpper().contains(QLatin1String("HEATING OIL")));
}

// The refill clears the chosen control, so code that puts back a stored choice must do it after
// the group and sub-group are set.
void Dlg::FillPrimaryHeatingControls() {
    Refill(PrimSpaceHeatingComtrolsCB,
           HeatingControlsNames(PrimSpaceHeatingGroupCB->currentIndex(),
                                PrimSpaceHeatingSubGroupCB->currentText(), kSap2005));
}

// Reads the primary group alone, even when the secondary group rule calls it.
void Dlg::ShowHeatEmitters() {
    HeatEmmiterRG->setVisible(PrimSpaceHeatingGroupCB->currentIndex() == kWetGroup);
}

void Dlg::PrimaryHeatingUseManuSEDBUKCBClick() {
    PrimaryHeatingUseManuSEDBUKGB->setVisible(PrimaryHeatingUseManuSEDBUKCB->isChecked());
}

// ---- The secondary cascade ----

void Dlg::SecondSpaceHeatingGroupCBChange() {
    const int s = static_cast<int>(HeatingGroupFromName(SecondSpaceHeatingGroupCB->currentText()));
    for (QComboBox* list :
         {static_cast<QComboBox*>(SecondSpaceHeatingSystemCB), SecondSpaceHeatingComtrolsCB,
          static_cast<QComboBox*>(SecondSpaceHeatingFuelCB)})
        Refill(list, {});
    const QStringList subGroups = s > 0 ? SubGroupNamesOf(s) : QStringList();
    Refill(secondSpaceHeatingSubGroupCB, subGroups);
    // Chosen silently: the signals are blocked, so no rule runs from this line.
    if (subGroups.size() == 1)
        ChooseByName(secondSpaceHeatingSubGroupCB, subGroups.front());
    // The controls are picked by group code alone, without regard to the sub-group.
    QStringList controls;
    for (const HeatingControlsRecord& row :
         gSapModel.GlobalHeatingControlRows.HeatingControlsTable2009)
        if (row.GroupCode == s)
            controls << row.ControlsName;
    Refill(SecondSpaceHeatingComtrolsCB, controls);
    UpdateBoilerEfficiencyControls();
    ShowHeatEmitters();
}

// The fuels go first, because they belonged to a system that is no longer chosen. The systems are
// then found by the sub-group's position, with the same step from item to code as for the main
// system.
void Dlg::secondSpaceHeatingSubGroupCBChange() {
    const int s = static_cast<int>(HeatingGroupFromName(SecondSpaceHeatingGroupCB->currentText()));
    Refill(SecondSpaceHeatingFuelCB, {});
    Refill(SecondSpaceHeatingSystemCB,
           SystemNamesOf(s, secondSpaceHeatingSubGroupCB->currentIndex()));
    UpdateBoilerEfficiencyControls();
}

void Dlg::SecondSpaceHeatingSystemCBChange() {
    UpdateBoilerEfficiencyControls();
    // Emptied before the lookup, so a system without a table row leaves no fuels behind from the
    // last one.
    Refill(SecondSpaceHeatingFuelCB, {});
    HeatingSystemRecord row;
    if (!FindHeatingSystemRecordV98(row,
                                    HeatingGroupFromName(SecondSpaceHeatingGroupCB->currentText()),
                                    secondSpaceHeatingSubGroupCB->currentText(), kSap2005,
                                    SecondSpaceHeatingSystemCB->currentText()))
        return;
    Refill(SecondSpaceHeatingFuelCB, SecondaryHeatingFuelNames(row, QString()));
}

// Unticking the other box cannot bounce back: that box's rule acts just when it is ticked. A click
// that unticks this box leaves the other alone.
void Dlg::HETASSecondSolidFuelRoomHeaterOrManuDeclaredCBClick() {
    if (isHETASSecondSolidFuelRoomHeaterCB->isChecked())
        SecondHeatingUseManuSEDBUKCB->setChecked(false);
}

// The mirror of the rule above, so the box ticked last is the one that stays.
void Dlg::SecondHeatingUseManuSEDBUKCBClick() {
    if (SecondHeatingUseManuSEDBUKCB->isChecked())
        isHETASSecondSolidFuelRoomHeaterCB->setChecked(false);
}
