/*
 * Drives the primary heating page of the 2012 worksheet dialog through its widgets and checks what
 * the page shows and what reaches the dwelling. A typical test builds a dwelling, hands it to a
 * ShownDialog, chooses a group, sub-group, system and fuel, and then reads the widgets or calls
 * Stored(). That order matters, because a choice refills the lists below it. Two things bypass
 * Stored(): a product taken from a picker and a switch between the main systems write to the
 * dwelling at once. The heating tables and the number of the system shown last live in the global
 * gSapModel.
 */
#include "core/text/NumberFormat.h"
#include "corewidgets/ControlHelpers.h"
#include "corewidgets/dialogs/CodedLists.h"
#include "corewidgets/dialogs/ModalRunner.h"
#include "sap2012/HeatingEfficiencyV99.h"
#include "sapmodel/SapModelGlobals.h"
#include "sapmodel/lookups/SapFuelSearches.h"
#include "sapmodel/tables/HeatingTablesForVersion.h"
#include "sapui/pickers/THeatingControlsDlg.h"
#include "sapui/pickers/boilers/TSelectBoilerV99Dlg.h"
#include "tests/sapui/pickers/PickerFixtures.h"
#include "tests/sapui/worksheet2012/HeatingTabsFixtures.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

using namespace heating_fixtures;
using worksheet_fixtures::ClosableHouse;
using worksheet_fixtures::SameStoredValues;
namespace S = SemiDetachedHouse2012;

namespace {

const QString kGasBoilers = QStringLiteral("Gas boilers (including LPG) 1998 or later");
const QString kCondensing = QStringLiteral("Condensing with automatic ignition");
// These numbers are positions in the group list. In the small table further down, kCentralHeating
// and kOther also serve as the group codes of the rows, so the two numberings have to agree.
constexpr int kCentralHeating = 1;
constexpr int kStorage = 2;
constexpr int kOther = 5;
constexpr int kCommunity = 6;

// The house with its boiler's efficiency at the SAP default.
std::unique_ptr<TSAP_V99_Dwelling> DefaultEfficiencyHouse() {
    auto house = ClosableHouse();
    // The house otherwise loads with a declared efficiency. Nothing but the source is switched
    // here, so figures differ from ClosableHouse solely through the default path.
    house->SourceOfBoilerEff = SourceOfBoilerEffs::id_SourceOfBoilerEffsDefault;
    return house;
}

// The default efficiency the calculation works out for the house as Change leaves it, as the
// tab shows it: the row's efficiency by the percentage, with the adjustments in points.
QString CalculatedDefault(const std::function<void(TSAP_V99_Dwelling&)>& Change) {
    // Change works on a fresh house that no dialog has seen, so the expected text comes from the
    // calculation and not from the tab under test.
    auto house = DefaultEfficiencyHouse();
    Change(*house);
    // The fuel is fixed as mains gas and is not read from the house, so Change may alter controls
    // and flags but must leave the house on mains gas for the result to be right.
    const HeatingSystemChoice main{house->PrimeHeatingGroup, house->PrimeSubGroupName,
                                   house->PrimeTypeName, house->PrimeControlsName,
                                   V98FuelIDs::id_GasMains_V98FuelID};
    BoilerEfficiencyV99 out;
    // An ASSERT would not compile here, since the function returns a value. A failed calculation
    // is recorded as a failure and the text is still built from whatever out holds.
    EXPECT_TRUE(CalcBoilerEfficiencyV99(*house, main, out));
    // The percentage scales the row's efficiency first and the adjustment is added afterwards. An
    // efficiency of 84 with a percentage of 100 and an adjustment of -5 gives 84 * 100 / 100 - 5 =
    // 79, written as 79.00%.
    return QStringLiteral("%1%").arg(
        FormatFixed(out.System.SpaceEfficiency * out.SpacePercent / 100 + out.SpaceAdjustment, 2));
}

} // namespace

// ---- Loading and storing ----

TEST(Sap2012PrimaryHeatingTab, TheHouseLoadsAndStoresUnchangedWithTheSameFigures) {
    ShownDialog form(ClosableHouse());
    TSAP_V99_EditWorksheetValuesDlg& tab = *form;
    EXPECT_EQ(tab.PrimSpaceHeatingGroupCB->currentIndex(), kCentralHeating);
    EXPECT_EQ(tab.PrimSpaceHeatingSubGroupCB->currentText(), kGasBoilers);
    // PrimaryHeatingShown gives the bare system name, while the list entry adds the table code in
    // brackets, here (102). Comparisons by name go through PrimaryHeatingShown so that they do not
    // depend on the codes.
    EXPECT_EQ(tab.PrimaryHeatingShown().System, kCondensing);
    EXPECT_EQ(tab.PrimSpaceHeatingSystemCB->currentText(), kCondensing + QStringLiteral(" (102)"));
    EXPECT_EQ(tab.PrimSpaceHeatingFuelCB->currentText(), QStringLiteral("Gas (mains)"));
    EXPECT_EQ(tab.PrimSpaceHeatingComtrolsCB->currentText(),
              QStringLiteral("Programmer + roomstat + TRVs"));
    EXPECT_TRUE(tab.UseManuSEDBUKRB->isChecked());
    EXPECT_EQ(tab.DeclaredSEDBUKEC->text(), QStringLiteral("89.50"));
    EXPECT_TRUE(tab.SEDBUK2009RB->isChecked());
    EXPECT_TRUE(tab.RadiatorsRB->isChecked());
    EXPECT_TRUE(tab.RoomSealedFuleTypeRB->isChecked());
    EXPECT_TRUE(tab.FannedDraughtTypeRB->isChecked());
    EXPECT_EQ(tab.EmitterTemperatureCB->currentIndex(), 1);
    EXPECT_EQ(tab.ElectTarrifCB->currentText(), QStringLiteral("Standard tariff"));
    // The secondary list is compared by its item data, which holds the plain system name.
    EXPECT_EQ(tab.SecondSpaceHeatingSystemCB->currentData().toString(),
              QStringLiteral("Gas fire or wall heater, balanced flue"));
    EXPECT_FALSE(ShownOnPage(tab.CommunityHeatingGB));
    EXPECT_FALSE(ShownOnPage(tab.MainHeatingSystemNumberGB));

    // The expected dwelling starts as a second, identical house and takes just the differences
    // that storing an untouched dialog makes. A field that stops surviving the round trip then
    // fails the comparisons below, and a new intended difference has to be added here.
    auto original = ClosableHouse();
    original->SpecificFanPower = 0; // the Ventilation tab's store, as in the frame's round trip
    original->UseDefaultSFP = true;
    original->Boiler1HeatFraction = 0; // no longer entered; the community heat sources replace it
    // The CPSU size is read back from its "Other" edit, which loads the tank volume.
    original->CPSUCylSize = static_cast<int>(SemiDetachedHouse2012::CylinderVolume);
    // A meter connection never set loads as connected and is stored so.
    for (int connection :
         {IntValue::PV1MeterConnection, IntValue::PV2MeterConnection, IntValue::PV3MeterConnection})
        original->SetAI(connection, 2);
    const TSAP_V99_Dwelling& stored = form.Stored();
    // The casts select the equality of the inputs base class, so this line covers what that base
    // holds. SameStoredValues is a second, separate comparison of the same pair.
    EXPECT_TRUE(static_cast<const TSAP_V98_DwellingInputs&>(stored) ==
                static_cast<const TSAP_V98_DwellingInputs&>(*original));
    EXPECT_TRUE(SameStoredValues(stored, *original));

    // The stored house rates as the house itself.
    auto reference = ClosableHouse();
    // Stored() has already written the page back, so these are the ratings of the dwelling after
    // its round trip. They are measured against a fresh house because original carries the
    // adjusted fields.
    EXPECT_DOUBLE_EQ(form.dwelling().getV99SAPvalue(), reference->getV99SAPvalue());
    EXPECT_DOUBLE_EQ(form.dwelling().getDCER(), reference->getDCER());
}

TEST(Sap2012PrimaryHeatingTab, GroupNoneOpensWithEmptyListsAndStoresNoSystem) {
    ShownDialog form(MakeEmptyDwellingAtVersion(S::SAPVersion));
    // A braced list in a range-for needs a single element type, and the fuel list is of a class
    // derived from QComboBox, hence the cast.
    for (QComboBox* list :
         {form->PrimSpaceHeatingSubGroupCB, form->PrimSpaceHeatingSystemCB,
          static_cast<QComboBox*>(form->PrimSpaceHeatingFuelCB), form->PrimSpaceHeatingComtrolsCB})
        EXPECT_EQ(list->count(), 0) << list->objectName().toStdString();
    EXPECT_EQ(form->PrimSpaceHeatingGroupCB->currentIndex(), -1);
    // isHidden reads the panel's own flag and not that of its parents, so the answer does not
    // depend on which page is in front.
    EXPECT_TRUE(form->BoilerEfficGB->isHidden());
    const TSAP_V99_Dwelling& stored = form.Stored();
    EXPECT_EQ(stored.PrimeHeatingGroup, HeatingSystemGroups::id_UndefinedHeatingSystemGroup);
    EXPECT_TRUE(stored.PrimeSubGroupName.isEmpty());
    EXPECT_TRUE(stored.PrimeTypeName.isEmpty());
    // With no system there is nothing to rate, so the efficiency source is stored as not needed,
    // in step with the hidden panel.
    EXPECT_EQ(stored.SourceOfBoilerEff, SourceOfBoilerEffs::id_NotNeededSourceOfBoilerEffs);
}

// ---- The cascade over the shipped tables ----

TEST(Sap2012PrimaryHeatingTab, TheCascadeTakesSingleEntriesAndOffersEachFuelOnce) {
    struct Case {
        const char* what;
        // A position in the group list, turned into the entry's text before the choice is made.
        int group;
        const char* subGroup; // chosen by the person; none: the only one is taken
        const char* system;   // the same
        // What the lists must show at the end, whether the entry was chosen by the test or taken
        // by the tab.
        const char* subGroupShown;
        const char* systemShown;
        QStringList fuels; // exactly; empty: only that there are fuels, each once
    };
    // The first two cases choose nothing below the group, so the tab has to fill in the sub-group
    // and system by itself. The two storage cases share one system name under different
    // sub-groups: off-peak must give three on-peak tariffs and the other its 24-hour tariff alone,
    // so fuels depend on the sub-group as well as on the name.
    const Case cases[] = {
        {"one sub-group with one system",
         kOther,
         nullptr,
         nullptr,
         "Miscellaneous",
         "electric ceiling heating",
         {}},
        {"community heating runs the system change twice",
         kCommunity,
         nullptr,
         nullptr,
         "All",
         "All",
         {}},
        {"storage heaters on an off-peak tariff",
         kStorage,
         "Off-peak tariff",
         "Fan storage heaters",
         "Off-peak tariff",
         "Fan storage heaters",
         {"7-hour tariff (on-peak)", "10-hour tariff (on-peak)", "18-hour tariff (on-peak)"}},
        {"storage heaters on the 24-hour tariff",
         kStorage,
         "24-hour heating tariff",
         "Fan storage heaters",
         "24-hour heating tariff",
         "Fan storage heaters",
         {"24-hour heating tariff"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own empty dwelling and dialog, so entries left over from the case
        // before cannot make this one pass.
        ShownDialog form(MakeEmptyDwellingAtVersion(S::SAPVersion));
        TSAP_V99_EditWorksheetValuesDlg& tab = *form;
        Choose(tab.PrimSpaceHeatingGroupCB, tab.PrimSpaceHeatingGroupCB->itemText(c.group));
        // The sub-group has to be chosen before the system, because the system list is filled from
        // it.
        if (c.subGroup)
            Choose(tab.PrimSpaceHeatingSubGroupCB, QString::fromLatin1(c.subGroup));
        if (c.system)
            ChooseSystem(tab.PrimSpaceHeatingSystemCB, QString::fromLatin1(c.system));
        EXPECT_EQ(tab.PrimSpaceHeatingSubGroupCB->currentText(), c.subGroupShown);
        EXPECT_EQ(tab.PrimaryHeatingShown().System, c.systemShown);
        // The exact comparison below also covers the order, since QStringList equality goes
        // element by element.
        const QStringList fuels = Items(tab.PrimSpaceHeatingFuelCB);
        if (c.fuels.isEmpty())
            EXPECT_FALSE(fuels.isEmpty());
        else
            EXPECT_EQ(fuels, c.fuels);
        EXPECT_FALSE(HasDuplicates(fuels)) << fuels.join(u',').toStdString();
        EXPECT_EQ(ShownOnPage(tab.CommunityHeatingGB), c.group == kCommunity);
        // For community heating the sub-group list is hidden, yet it still holds its single entry
        // "All", as the check on its text above shows.
        EXPECT_EQ(ShownOnPage(tab.PrimSpaceHeatingSubGroupCB), c.group != kCommunity);
    }
}

TEST(Sap2012PrimaryHeatingTab, AnotherSystemReplacesTheFuelsAndCommunityClearsTheSecondary) {
    ShownDialog form(ClosableHouse());
    TSAP_V99_EditWorksheetValuesDlg& tab = *form;
    // Mains gas must be on offer at the start; without this the later check that it is gone would
    // prove nothing.
    const QStringList gas = Items(tab.PrimSpaceHeatingFuelCB);
    ASSERT_TRUE(gas.contains(QStringLiteral("Gas (mains)")));
    Choose(tab.PrimSpaceHeatingSubGroupCB, QStringLiteral("Oil boilers"));
    EXPECT_EQ(tab.PrimSpaceHeatingFuelCB->count(), 0); // no system chosen yet
    ChooseSystem(tab.PrimSpaceHeatingSystemCB, QStringLiteral("Condensing boiler"));
    // A system of the new sub-group fills the fuels afresh. The old gas entries must be replaced
    // and not added to, which the missing mains gas and the check for duplicates show together.
    const QStringList oil = Items(tab.PrimSpaceHeatingFuelCB);
    EXPECT_TRUE(oil.contains(QStringLiteral("Heating oil")));
    EXPECT_FALSE(oil.contains(QStringLiteral("Gas (mains)")));
    EXPECT_FALSE(HasDuplicates(oil));
    // An oil boiler's pump in the heated space is asked for once its fuel is oil.
    Choose(tab.PrimSpaceHeatingFuelCB, QStringLiteral("Heating oil"));
    EXPECT_TRUE(ShownOnPage(tab.OilPumpInHeatedSpaceCB));

    // The house has to start with a secondary group chosen, so that "None" below is a real change
    // made by the switch to community heating.
    ASSERT_EQ(tab.SecondSpaceHeatingGroupCB->currentIndex(), 1);
    Choose(tab.PrimSpaceHeatingGroupCB, tab.PrimSpaceHeatingGroupCB->itemText(kCommunity));
    EXPECT_EQ(tab.SecondSpaceHeatingGroupCB->currentText(), QStringLiteral("None"));
    EXPECT_EQ(tab.secondSpaceHeatingSubGroupCB->count(), 0);
    const TSAP_V99_Dwelling& stored = form.Stored();
    // Clearing must reach the dwelling as well as the lists: "None" is stored as the undefined
    // group, and the primary system is the "All" that the tab took by itself.
    EXPECT_EQ(stored.PrimeHeatingGroup, HeatingSystemGroups::id_zCommunityHeatingscheme);
    EXPECT_EQ(stored.PrimeTypeName, QStringLiteral("All"));
    EXPECT_EQ(stored.SecondHeatingGroup, HeatingSystemGroups::id_UndefinedHeatingSystemGroup);
}

TEST(Sap2012PrimaryHeatingTab, HeatPumpsOfferTheirControlsAndTheirEfficiencyPanel) {
    ShownDialog form(ClosableHouse());
    TSAP_V99_EditWorksheetValuesDlg& tab = *form;
    Choose(tab.PrimSpaceHeatingSubGroupCB, QStringLiteral("Heat pumps"));
    // The expected names are read from the version's controls table in row order, and the list
    // must show the same sequence. The assertion on emptiness keeps two empty lists from counting
    // as a match.
    QStringList heatPumpControls;
    for (const HeatingControlsRecord& row : *HeatingControlsTableForVersion(S::SAPVersion))
        if (row.GroupCode == 8)
            heatPumpControls << row.ControlsName;
    ASSERT_FALSE(heatPumpControls.isEmpty());
    EXPECT_EQ(Items(tab.PrimSpaceHeatingComtrolsCB), heatPumpControls);
    // QComboBox emits activated for a user's choice and not for setCurrentIndex, so the signal is
    // sent by hand to make the tab react as if the first system had been picked.
    tab.PrimSpaceHeatingSystemCB->setCurrentIndex(0);
    emit tab.PrimSpaceHeatingSystemCB->activated(0);
    EXPECT_TRUE(ShownOnPage(tab.BoilerEfficGB));
    // The house arrived with a declared efficiency selected. A heat pump withdraws that option,
    // both disabled and unchecked, and leaves the default one available.
    EXPECT_FALSE(tab.UseManuSEDBUKRB->isEnabled());
    EXPECT_FALSE(tab.UseManuSEDBUKRB->isChecked());
    EXPECT_TRUE(tab.UseDefaultSEDBUKRB->isEnabled());
    EXPECT_TRUE(ShownOnPage(tab.FlueTypeGB));
    EXPECT_FALSE(ShownOnPage(tab.SEDBUKGB));
    // The panel is visible at this point, but the label holds the three dots and no percentage.
    EXPECT_EQ(tab.DefaultSEDBUKvalueST->text(), QStringLiteral("..."));
    EXPECT_TRUE(ShownOnPage(tab.MCSApprovedInstallerCB));
    EXPECT_TRUE(ShownOnPage(tab.HeatPumpSupplementedByImmersionCB));
    // A heat pump takes the secondary system away.
    EXPECT_EQ(tab.SecondSpaceHeatingSystemCB->currentIndex(), -1);
    // An electric heat pump has no boiler interlock.
    Choose(tab.PrimSpaceHeatingFuelCB, tab.PrimSpaceHeatingFuelCB->itemText(0));
    // The interlock check below is about an electric heat pump, so the test stops here if the
    // first fuel turns out to be a gas one.
    ASSERT_FALSE(tab.PrimSpaceHeatingFuelCB->currentText().contains(QLatin1String("Gas")));
    EXPECT_FALSE(ShownOnPage(tab.BoilerInterlockCB));
    // Hiding the box is not enough: the house came with an interlock, and the flag stored must be
    // false too.
    EXPECT_FALSE(form.Stored().BoilerInterlock);
}

// ---- The default efficiency ----

TEST(Sap2012PrimaryHeatingTab, TheDefaultEfficiencyMovesByTheCalculationsAdjustments) {
    struct Case {
        const char* what;
        // A pointer to member names the box without needing a dialog, as each case creates its own
        // later. It is applied as tab.*c.box.
        QCheckBox* TSAP_V99_EditWorksheetValuesDlg::*box;
        bool checked;
        // The same change made directly in a dwelling, which CalculatedDefault uses to work out
        // the expected figure.
        std::function<void(TSAP_V99_Dwelling&)> sameInDwelling;
    };
    const Case cases[] = {
        {"no boiler interlock", &TSAP_V99_EditWorksheetValuesDlg::BoilerInterlockCB, false,
         [](TSAP_V99_Dwelling& D) { D.BoilerInterlock = false; }},
        {"weather compensator", &TSAP_V99_EditWorksheetValuesDlg::CombiWithWeatherCompensatorCB,
         true, [](TSAP_V99_Dwelling& D) { D.CombiWithWeatherCompensator = true; }},
        {"enhanced load compensator",
         &TSAP_V99_EditWorksheetValuesDlg::CombiWithLoadCompensatorIsEnhancedCB, true,
         [](TSAP_V99_Dwelling& D) {
             // The enhanced flag goes with the plain load compensator flag, matching the two boxes
             // that are ticked on the tab in this case.
             D.CombiWithLoadCompensator = true;
             D.SetAB(BoolValue::EnhancedLoadCompensator, true);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShownDialog form(DefaultEfficiencyHouse());
        TSAP_V99_EditWorksheetValuesDlg& tab = *form;
        EXPECT_EQ(tab.DefaultSEDBUKvalueST->text(), QStringLiteral("84.00%"));
        // The enhanced box refines the plain load compensator, so the plain one is ticked first.
        // The first two cases need a single box.
        if (c.box == &TSAP_V99_EditWorksheetValuesDlg::CombiWithLoadCompensatorIsEnhancedCB)
            tab.CombiWithLoadCompensatorCB->setChecked(true);
        (tab.*c.box)->setChecked(c.checked);
        const QString expected = CalculatedDefault(c.sameInDwelling);
        // Guards against a change without effect: if the calculation still gave 84.00%, the next
        // comparison would pass even for a tab that ignored the box.
        EXPECT_NE(expected, QStringLiteral("84.00%"));
        // Stored() is not called between the tick and this check, so the label has to follow the
        // box by itself.
        EXPECT_EQ(tab.DefaultSEDBUKvalueST->text(), expected);
        (tab.*c.box)->setChecked(!c.checked);
        // Undoing the box brings back 84.00%, except in the enhanced case: there the plain load
        // compensator is still ticked, so its own adjusted figure is expected.
        EXPECT_EQ(
            tab.DefaultSEDBUKvalueST->text(),
            c.box == &TSAP_V99_EditWorksheetValuesDlg::CombiWithLoadCompensatorIsEnhancedCB
                ? CalculatedDefault([](TSAP_V99_Dwelling& D) { D.CombiWithLoadCompensator = true; })
                : QStringLiteral("84.00%"));
    }
}

// The house starts with the default efficiency as its source, so the "not needed" value stored at
// the end shows that choosing this system replaced it.
TEST(Sap2012PrimaryHeatingTab, ElectricBoilersAndRoomHeatersHideTheEfficiencyPanel) {
    ShownDialog form(DefaultEfficiencyHouse());
    TSAP_V99_EditWorksheetValuesDlg& tab = *form;
    Choose(tab.PrimSpaceHeatingSubGroupCB, QStringLiteral("Electric boilers"));
    ChooseSystem(tab.PrimSpaceHeatingSystemCB, QStringLiteral("Direct acting electric boiler"));
    EXPECT_TRUE(tab.BoilerEfficGB->isHidden());
    EXPECT_EQ(tab.DefaultSEDBUKvalueST->text(), QStringLiteral("..."));
    const TSAP_V99_Dwelling& stored = form.Stored();
    EXPECT_EQ(stored.SourceOfBoilerEff, SourceOfBoilerEffs::id_NotNeededSourceOfBoilerEffs);
    // Without the panel there is no flue or draught to store.
    EXPECT_EQ(stored.zFlueTypeV98, FlueTypesV98::id_UnknownFlueType);
    EXPECT_EQ(stored.DraughtTypeV98, DraughtTypesV98::id_UnknownDraughtType);
    EXPECT_FALSE(stored.SEDBUKFannedFlue);
}

// ---- Emitter temperature ----

TEST(Sap2012PrimaryHeatingTab, EmitterTemperatureNAAndUnknownCodes) {
    struct Case {
        const char* stored;
        int shown;
        const char* storedBack;
    };
    // Codes 0 and 4 sit at the list positions of the same number and come back unchanged. Position
    // 5 is the NA entry, and a code the list does not know, such as 7, lands there too. Storing
    // then writes "NA", so the unknown code is not kept.
    for (const Case& c : {Case{"0", 0, "0"}, Case{"4", 4, "4"}, Case{"NA", 5, "NA"},
                          Case{"7", 5, "NA"}, Case{"", 5, "NA"}}) {
        SCOPED_TRACE(c.stored);
        auto house = ClosableHouse();
        house->SetAS(StringValue::EmitterFlowTemperature, QString::fromLatin1(c.stored));
        // The form takes over the house here, so later reads go through the form and no longer
        // through the house variable.
        ShownDialog form(std::move(house));
        EXPECT_EQ(form->EmitterTemperatureCB->currentIndex(), c.shown);
        EXPECT_EQ(form.Stored().getAS(StringValue::EmitterFlowTemperature), c.storedBack);
    }
}

// ---- Two main systems ----

TEST(Sap2012PrimaryHeatingTab, EachMainSystemKeepsItsValuesInItsOwnDwelling) {
    auto house = ClosableHouse();
    house->SetAB(BoolValue::TwoMainHeatingSystems, true);
    house->SetAR(RealValue::MainSystem1Fraction, 0.7);
    // This reference is used again after the house is moved into the form. Moving a unique_ptr
    // hands over the pointer and leaves the object where it is, so second still names the dwelling
    // that the dialog edits.
    TSAP_V99_Dwelling& second = *house->SecondMainHeatingSAP_V99_Dwelling;
    second.PrimeHeatingGroup = HeatingSystemGroups::id_Room;
    second.PrimeSubGroupName = QStringLiteral("Electric (direct acting)");
    second.PrimeTypeName = QStringLiteral("Panel, convector or radiant heaters");
    second.PrimeFuelName = QStringLiteral("Standard tariff");
    ShownDialog form(std::move(house));
    TSAP_V99_EditWorksheetValuesDlg& tab = *form;
    EXPECT_TRUE(ShownOnPage(tab.MainHeatingSystemNumberGB));
    EXPECT_EQ(tab.MainHeatingSystem1FractionEC->text(), QStringLiteral("0.70"));
    // Cancel must be available before the switch, so that finding it disabled afterwards shows an
    // effect of the switch.
    ASSERT_TRUE(tab.CancelBtn->isEnabled());

    // To system 2: system 1 is stored, system 2 shown; Cancel is no longer offered.
    Choose(tab.PrimSpaceHeatingComtrolsCB, QStringLiteral("Programmer + room thermostat"));
    tab.MainHeatingSystem2CB->click();
    // No Stored() call comes before this check: the click on the other system's button is itself
    // what writes system 1 to the dwelling.
    EXPECT_EQ(form.dwelling().PrimeControlsName, QStringLiteral("Programmer + room thermostat"));
    EXPECT_FALSE(tab.CancelBtn->isEnabled());
    EXPECT_EQ(tab.MainHeatingSystemNumberST->text(), QStringLiteral("2"));
    EXPECT_EQ(tab.PrimSpaceHeatingGroupCB->currentIndex(), 4);
    EXPECT_EQ(tab.PrimaryHeatingShown().System,
              QStringLiteral("Panel, convector or radiant heaters"));
    // While system 2 is shown, the fraction of system 1 and the tariff list are hidden and the
    // two-systems box is locked, so none of them can be changed from this view.
    EXPECT_FALSE(ShownOnPage(tab.MainHeatingSystem1FractionEC));
    EXPECT_FALSE(tab.DwellingHasTwoMainHeatingSystemsCB->isEnabled());
    EXPECT_FALSE(ShownOnPage(tab.ElectTarrifCB));
    // This change belongs in the nested dwelling alone. After the switch back, second must hold it
    // while the outer dwelling still has "Gas (mains)".
    Choose(tab.PrimSpaceHeatingFuelCB, QStringLiteral("7-hour tariff (on-peak)"));

    // And back: system 2 holds its change, system 1 shows as it was stored.
    tab.MainHeatingSystem1CB->click();
    EXPECT_EQ(second.PrimeFuelName, QStringLiteral("7-hour tariff (on-peak)"));
    EXPECT_EQ(second.PrimeTypeName, QStringLiteral("Panel, convector or radiant heaters"));
    // System 1 is read back from the outer dwelling, including the control chosen before the first
    // switch, and not from what the widgets last held for system 2.
    EXPECT_EQ(tab.PrimaryHeatingShown().System, kCondensing);
    EXPECT_EQ(tab.PrimSpaceHeatingComtrolsCB->currentText(),
              QStringLiteral("Programmer + room thermostat"));
    EXPECT_EQ(form.dwelling().PrimeFuelName, QStringLiteral("Gas (mains)"));

    // The dialog reopens on the system shown last.
    tab.MainHeatingSystem2CB->click();
    // Called for its effect and not for its result: it writes the page back and leaves the number
    // of the system shown in the global model.
    form.Stored();
    EXPECT_EQ(gSapModel.ShownMainHeatingNumber, 2);
    // This second dialog works on the dwelling that form owns, so it must go first. Being declared
    // later, it is destroyed earlier. It finds the number 2 in gSapModel and opens on system 2.
    TSAP_V99_EditWorksheetValuesDlg again(form.dwelling());
    again.show();
    EXPECT_TRUE(again.MainHeatingSystem2CB->isChecked());
    EXPECT_EQ(again.PrimSpaceHeatingFuelCB->currentText(),
              QStringLiteral("7-hour tariff (on-peak)"));
    again.hide();
}

// ---- The heating controls products ----

class Sap2012HeatingControlsLookup : public picker_fixtures::PickerDatabase {};

TEST_F(Sap2012HeatingControlsLookup, AChosenControlIsKeptAndAClearedOneEmptied) {
    ScriptedModalRunner runner;
    ShownDialog form(ClosableHouse());
    TSAP_V99_EditWorksheetValuesDlg& tab = *form;
    EXPECT_EQ(tab.TTZCHeatingControlDBST->text(), QStringLiteral("..."));
    // The answer is queued before the click, because the click runs the picker to its end before
    // it returns.
    runner.queue([](QDialog& Dialog) {
        auto& picker = static_cast<THeatingControlsDlg&>(Dialog);
        picker_fixtures::ChooseManufacturer(picker.ManufacturersList, QStringLiteral("Zenex"));
        // The manufacturer is chosen first, as the row counts within the grid that this choice
        // leaves. Row 1 must then be product 696302, which is checked through Index below.
        picker.Grid->setCurrentCell(1, 0);
        return int(QDialog::Accepted);
    });
    tab.TTZCHeatingControlDBBT->click();
    // Taking a product changes the dwelling at once, before the worksheet dialog is closed, and
    // from then on Cancel is disabled.
    EXPECT_FALSE(tab.CancelBtn->isEnabled());
    const TSAP_V99_Dwelling& house = form.dwelling();
    ASSERT_TRUE(house.TTZCHeatingControl);
    EXPECT_EQ(house.TTZCHeatingControl->Index, 696302);
    // The dwelling holds the product twice, as a parsed object and as its text line. The two must
    // agree, so code that changes one has to change the other.
    EXPECT_EQ(house.getAS(StringValue::TTZCLine), house.TTZCHeatingControl->OriginalStr.toString());
    EXPECT_EQ(tab.TTZCHeatingControlDBST->text(), house.TTZCHeatingControl->getSummaryStr());
    EXPECT_FALSE(tab.TTZCHeatingControlDBST->text().isEmpty());

    tab.ClearSelectHeatingControlDatabaseBT->click();
    EXPECT_TRUE(house.getAS(StringValue::TTZCLine).isEmpty());
    // A cleared control leaves the label empty, while one that was never chosen shows the three
    // dots, as at the start of this test.
    EXPECT_TRUE(tab.TTZCHeatingControlDBST->text().isEmpty());
    // Clearing keeps the object and empties its text, so a non-null pointer does not mean that a
    // control is chosen; the line tells that.
    ASSERT_TRUE(house.TTZCHeatingControl);
    EXPECT_TRUE(house.TTZCHeatingControl->OriginalStr.isEmpty());

    // A picker left with OK but no product takes none.
    runner.queue([](QDialog&) { return int(QDialog::Accepted); });
    tab.SelectCompensatorFromDatabaseBT->click();
    EXPECT_TRUE(house.getAS(StringValue::CompensatorLine).isEmpty());
    EXPECT_EQ(tab.CompensatingHeatingControlDBST->text(), QStringLiteral("..."));
}

// ---- The cascade over a small table ----

namespace {

// Builds a row with just the fields these tests need. Code fills both the system code and the XML
// code, and the fuel group is gas for each row, which is why mains gas is expected among the fuels
// later.
HeatingSystemRecord FixtureRow(int Group, int SubGroup, const char* Name, int Code) {
    HeatingSystemRecord row;
    row.GroupCode = Group;
    row.SubGroupCode = SubGroup;
    row.SystemCode = Code;
    row.XMLSystemCode = Code;
    row.zSystemName = QString::fromLatin1(Name);
    row.FuelGroup = FuelGroups::id_Gas;
    row.SpaceEfficiency = 80;
    row.BackedVersions = SapVersionSet::fromText(u"992");
    return row;
}

// Puts five made-up rows in place of the 2012 heating table, so that the expected lists can be
// read straight from SetUp. The table belongs to the global model, so it has to be set before a
// dialog is created and fills its lists.
class Sap2012HeatingCascadeOnASmallTable : public ::testing::Test {
protected:
    void SetUp() override {
        // Two rows of one name in one sub-group, the same name in the same sub-group code of
        // another group, and a group with a single row.
        gSapModel.GlobalHeatingSystemRows.HeatingSystemTable2012 = {
            FixtureRow(kCentralHeating, 1, "Condensing", 101),
            FixtureRow(kCentralHeating, 1, "Condensing", 102),
            FixtureRow(kCentralHeating, 1, "Non-condensing", 103),
            FixtureRow(3, 1, "Condensing", 311),
            FixtureRow(kOther, 1, "Fixture heater", 501),
        };
    }
};

} // namespace

TEST_F(Sap2012HeatingCascadeOnASmallTable, CodesComeFromTheSameGroupAndSingleEntriesAreTaken) {
    ShownDialog form(MakeEmptyDwellingAtVersion(S::SAPVersion));
    TSAP_V99_EditWorksheetValuesDlg& tab = *form;

    Choose(tab.PrimSpaceHeatingGroupCB, tab.PrimSpaceHeatingGroupCB->itemText(kCentralHeating));
    Choose(tab.PrimSpaceHeatingSubGroupCB, kGasBoilers);
    // An entry shows the codes of the rows that share its name, group and sub-group. Rows 101 and
    // 102 do, so both read "Condensing (101) (102)". Row 311 has the same name and sub-group code
    // but belongs to group 3, and stays out.
    EXPECT_EQ(
        Items(tab.PrimSpaceHeatingSystemCB),
        (QStringList{"Condensing (101) (102)", "Condensing (101) (102)", "Non-condensing (103)"}));

    Choose(tab.PrimSpaceHeatingGroupCB, tab.PrimSpaceHeatingGroupCB->itemText(3));
    Choose(tab.PrimSpaceHeatingSubGroupCB, tab.PrimSpaceHeatingSubGroupCB->itemText(0));
    // The same rule from the other side: in group 3 the name stands alone, so codes 101 and 102
    // must not appear.
    EXPECT_EQ(Items(tab.PrimSpaceHeatingSystemCB), QStringList{"Condensing (311)"});

    // A sub-group without rows offers neither systems nor fuels.
    Choose(tab.PrimSpaceHeatingGroupCB, tab.PrimSpaceHeatingGroupCB->itemText(kCentralHeating));
    // The sub-group is still offered although the small table has no row for it, and whatever the
    // earlier choice left in the lists below must go.
    Choose(tab.PrimSpaceHeatingSubGroupCB, QStringLiteral("Oil boilers"));
    EXPECT_EQ(tab.PrimSpaceHeatingSystemCB->count(), 0);
    EXPECT_EQ(tab.PrimSpaceHeatingFuelCB->count(), 0);

    // Nothing is chosen after the group. Its one row is enough for the tab to take sub-group,
    // system and fuels in one go.
    Choose(tab.PrimSpaceHeatingGroupCB, tab.PrimSpaceHeatingGroupCB->itemText(kOther));
    EXPECT_EQ(tab.PrimSpaceHeatingSubGroupCB->currentText(), QStringLiteral("Miscellaneous"));
    EXPECT_EQ(tab.PrimaryHeatingShown().System, QStringLiteral("Fixture heater"));
    const QStringList fuels = Items(tab.PrimSpaceHeatingFuelCB);
    EXPECT_TRUE(fuels.contains(QStringLiteral("Gas (mains)"))) << fuels.join(u',').toStdString();
    EXPECT_FALSE(HasDuplicates(fuels));
    EXPECT_EQ(form.Stored().PrimeTypeName, QStringLiteral("Fixture heater"));
}

// ---- The heat generator picker ----

class Sap2012HeatGeneratorPicker : public picker_fixtures::PickerDatabase {};

TEST_F(Sap2012HeatGeneratorPicker, AChosenBoilerIsShownOnTheHeatingAndWaterTabs) {
    ScriptedModalRunner runner;
    ShownDialog form(ClosableHouse());
    TSAP_V99_EditWorksheetValuesDlg& tab = *form;
    // The house's condensing gas boiler with automatic ignition.
    ASSERT_EQ(tab.PrimSpaceHeatingGroupCB->currentIndex(), 1);
    ASSERT_LE(tab.PrimSpaceHeatingSubGroupCB->currentIndex(), 4);
    ASSERT_EQ(tab.PrimSpaceHeatingFuelCB->currentText(), QStringLiteral("Gas (mains)"));
    // Runs the whole path for one system: choose it, reset the hot water source, choose the fuel
    // again and take a boiler from the picker. It is called twice on the same dialog, so it must
    // not rely on what the first run left.
    const auto choose = [&](const char* System) {
        // The entries carry a code after the name, so the search is by the start of the text.
        const int at =
            tab.PrimSpaceHeatingSystemCB->findText(QLatin1String(System), Qt::MatchStartsWith);
        EXPECT_GE(at, 0) << System;
        tab.PrimSpaceHeatingSystemCB->setCurrentIndex(at);
        emit tab.PrimSpaceHeatingSystemCB->activated(at);
        // Set back after the system is chosen and before the picker opens, so a source other than
        // 0 afterwards comes from the steps that follow.
        tab.HotWaterSourceCB->setCurrentIndex(0);
        // The system's rule fills the fuel list afresh: the person chooses the fuel again.
        const int gas = tab.PrimSpaceHeatingFuelCB->findText(QStringLiteral("Gas (mains)"));
        EXPECT_GE(gas, 0);
        tab.PrimSpaceHeatingFuelCB->setCurrentIndex(gas);
        emit tab.PrimSpaceHeatingFuelCB->activated(gas);
        runner.queue([](QDialog& Dialog) {
            auto& picker = static_cast<TSelectBoilerV99Dlg&>(Dialog);
            picker_fixtures::ChooseManufacturer(picker.ManufacturersList, QStringLiteral("Warmco"));
            // Both runs take the same maker and the same row but expect different boilers, so what
            // the picker offers has to depend on the system chosen beforehand.
            picker.Grid->setCurrentCell(1, 0);
            return int(QDialog::Accepted);
        });
        tab.SelectBoilerBT->click();
    };
    // One reference serves both runs, while house.Boiler is read afresh after each, because taking
    // a boiler may replace the object behind it.
    const TSAP_V99_Dwelling& house = form.dwelling();
    // A regular boiler leaves the hot water source as it was.
    choose("Condensing with automatic ignition");
    ASSERT_TRUE(house.Boiler);
    EXPECT_EQ(house.Boiler->Index, 17002);
    EXPECT_FALSE(tab.CancelBtn->isEnabled());
    // The house used its declared efficiency until now; taking a boiler also makes that boiler the
    // efficiency source.
    EXPECT_TRUE(tab.zSelectBoilerRB->isChecked());
    EXPECT_EQ(tab.SelectedBoilerST->text(), house.getBoilerSummaryStr(true));
    EXPECT_EQ(tab.HotWaterSourceCB->currentIndex(), 0);
    // A combination boiler without a store makes the hot water an instantaneous combination.
    choose("Condensing combi with automatic ignition");
    EXPECT_EQ(house.Boiler->Maintype, 2);
    // The source was put back to 0 inside choose, so the 2 here is due to the combination boiler.
    // The instantaneous combination and foam buttons on the water page have to follow with it.
    EXPECT_EQ(tab.HotWaterSourceCB->currentIndex(), 2);
    EXPECT_TRUE(tab.InstantCombiRB->isChecked());
    EXPECT_TRUE(tab.FoamRB->isChecked());
}
