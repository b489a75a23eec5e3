/*
 * Tests the ventilation tab of the SAP 2012 worksheet dialog, from loading a dwelling through the
 * visibility rules to storing, and then the product look-ups started from its buttons. A look-up
 * opens a modal picker, so a test first queues a scripted answer, then calls the button's handler,
 * which runs that answer in place of a person. Accepted picks go straight into the dwelling, which
 * house() shows as it stands, while Stored() first transfers the controls. Both return the same
 * object, so the order of these calls matters.
 */
#include "sapui/worksheet2012/VentilationTab.h"
#include "corewidgets/dialogs/ModalRunner.h"
#include "sapmodel/SapModelGlobals.h"
#include "sapmodel/products/PcdbTableKeys.h"
#include "sapui/pickers/ChosenProducts.h"
#include "sapui/pickers/TMVHRDuctDlg.h"
#include "sapui/pickers/TMechVentDBDlg.h"
#include "sapui/pickers/TUserDefinedMechVentDetailsForm.h"
#include "tests/sapui/pickers/PickerFixtures.h"
#include "tests/sapui/worksheet2012/WorksheetDialogFixtures.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

using namespace worksheet_fixtures;
using namespace picker_fixtures;
namespace S = SemiDetachedHouse2012;

namespace {

// The shared house's dialog, shown (so loaded), at a version and in a country, with a
// ventilation type and q50 source stored.
struct ShownHouse {
    // Must stay declared before tab: members are initialised in declaration order, and tab is
    // bound to an object reached through dialog.
    OpenDialog dialog;
    VentilationControls& tab;
    explicit ShownHouse(std::unique_ptr<TSAP_V99_Dwelling> House = ClosableHouse())
        : dialog(std::move(House)), tab(*dialog->Ventilation) {
        dialog->show();
    }
    // Reads the dwelling without transferring the controls, so a test can see what a look-up wrote
    // by itself before any OK.
    TSAP_V99_Dwelling& house() const { return *dialog.dwelling; }
    // Stores the controls, as OK does.
    TSAP_V99_Dwelling& Stored() const {
        dialog->TransferValues(2);
        return *dialog.dwelling;
    }
};

// Builds on the shared closable house and overrides only the type, version and country. A test can
// change further fields before moving it into ShownHouse, which loads them on show.
std::unique_ptr<TSAP_V99_Dwelling> House(BuildingVentilationsV98 Type, int Version = S::SAPVersion,
                                         Countries Country = Countries::id_England) {
    auto house = ClosableHouse();
    house->VentType = Type;
    house->SetSAPVersion(Version);
    house->Country = Country;
    return house;
}

BuildingVentilationsV98 TypeOfItem(int Item) {
    // Radio items count from 0 and the enum from 1, so item 3 becomes enum value 4.
    return static_cast<BuildingVentilationsV98>(Item + 1);
}

// The person, at the picker the look-up runs: the answer shows it (as a modal show would), then
// does what Act does and presses OK, or Cancel when Act returns false.
template <class Picker> ScriptedModalRunner::Answer AtPicker(std::function<bool(Picker&)> Act) {
    // Act is moved into the returned answer because that runs later, when the look-up opens its
    // dialog. Locals that Act captures by reference must therefore live until the look-up returns.
    return [Act = std::move(Act)](QDialog& Dialog) {
        // The cast is unchecked, so Picker has to be the class of the dialog that the look-up
        // really runs.
        auto& picker = static_cast<Picker&>(Dialog);
        // Has to come before Act, which expects to find the picker's lists and fields loaded.
        picker.FormShow();
        return int(Act(picker) ? QDialog::Accepted : QDialog::Rejected);
    };
}

} // namespace

// ---- Loading, the rules and storing ----

TEST(Sap2012VentilationTab, EachVentilationTypeShowsItsControlsAndIsStored) {
    struct Case {
        int item;
        bool fansShown;
        bool sourceShown;
        bool databaseShown;
    };
    // Items 2, 3 and 6 have no fan or vent counts, items 0, 1 and 5 have no choice of parameter
    // source, item 4 alone has no database, and item 7 shows all three sets of controls.
    const Case cases[] = {
        {0, true, false, true}, {1, true, false, true}, {2, false, true, true},
        {3, false, true, true}, {4, true, true, false}, {5, true, false, true},
        {6, false, true, true}, {7, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        ShownHouse form(House(TypeOfItem(c.item)));
        VentilationControls& tab = form.tab;
        EXPECT_EQ(tab.VentilationTypeItem(), c.item);
        // isHidden reads the widget's own hidden flag, so the check does not depend on the
        // ventilation page being the current one, as isVisible would. The element type is spelled
        // out because spin boxes and labels share only a base class.
        for (QWidget* control : std::initializer_list<QWidget*>{
                 tab.IntermittentFansSE, tab.PassiveVentsSE, tab.FansST, tab.PassiveVentsST})
            EXPECT_EQ(!control->isHidden(), c.fansShown) << control->objectName().toStdString();
        EXPECT_EQ(!tab.SourceOfMechVentParamsGB->isHidden(), c.sourceShown);
        EXPECT_EQ(!tab.LookupMechVentDBBT->isHidden(), c.databaseShown);
        EXPECT_EQ(!tab.MechVentDatabaseRB->isHidden(), c.databaseShown);
        EXPECT_EQ(!tab.SelectedMechVentST->isHidden(), c.databaseShown);
        // An edit of the tab is stored with it; the fans only where they are counted.
        tab.ChimneysSE->setValue(2);
        const TSAP_V99_Dwelling& stored = form.Stored();
        EXPECT_EQ(stored.VentType, TypeOfItem(c.item));
        EXPECT_EQ(stored.NumberOfChimneys, 2);
        // The house comes with S::ExtractFans fans whatever its type, so a 0 for items 2, 3 and 6
        // shows that the count was dropped and not merely absent.
        EXPECT_EQ(stored.NumberOfFans, c.fansShown ? S::ExtractFans : 0);
        EXPECT_EQ(stored.L50Value, S::PressureTestQ50);
        EXPECT_EQ(stored.PressTest, PressTestsV98::id_PressTestSourceOfQ50);
        EXPECT_EQ(stored.SpecificFanPower, 0);
        EXPECT_TRUE(stored.UseDefaultSFP);
    }
}

TEST(Sap2012VentilationTab, ChoosingBalancedVentilationZeroesFansAndVents) {
    auto house = House(BuildingVentilationsV98::id_V98NaturalWithIntermittentExtractFans);
    // Both counts start above zero, so the zeros after the click can only come from the change of
    // type.
    house->SetAI(IntValue::PassiveStackVentilators, 2);
    ShownHouse form(std::move(house));
    EXPECT_EQ(form.tab.IntermittentFansSE->value(), S::ExtractFans);
    EXPECT_EQ(form.tab.PassiveVentsSE->value(), 2);
    // The button's id in the group is the ventilation item, here 3, balanced ventilation with heat
    // recovery. click() acts as a person would and emits the button's signals.
    form.tab.VentilationTypeGroup->button(3)->click();
    EXPECT_EQ(form.tab.IntermittentFansSE->value(), 0);
    EXPECT_EQ(form.tab.PassiveVentsSE->value(), 0);
    const TSAP_V99_Dwelling& stored = form.Stored();
    EXPECT_EQ(stored.NumberOfFans, 0);
    EXPECT_EQ(stored.getAI(IntValue::PassiveStackVentilators), 0);
    EXPECT_EQ(stored.VentType, BuildingVentilationsV98::id_V98BalancedMechWithRecover);
}

TEST(Sap2012VentilationTab, TheSourceOfQ50DecidesTheGroupsAndTheValue) {
    // An assumed source loads as 15.0 whatever was stored, disabled, and stores 15.0.
    auto house = ClosableHouse();
    house->PressTest = PressTestsV98::id_AssumedSourceOfQ50;
    // 7.25 differs from the assumed 15.0, so a load that kept the stored value would be noticed.
    house->L50Value = 7.25;
    ShownHouse form(std::move(house));
    VentilationControls& tab = form.tab;
    EXPECT_EQ(tab.L50EC->text(), QStringLiteral("15.0"));
    EXPECT_FALSE(tab.L50EC->isEnabled());
    EXPECT_FALSE(tab.SmallDevelopmentNoPressureTestingCB->isHidden());
    // This writes to the dwelling in the middle of the test, but the dialog stays open and the
    // controls are worked further below.
    EXPECT_EQ(form.Stored().L50Value, 15.0);
    // "Pressure Test" enables it with the value shown; no small development box.
    tab.PressTestSourceOfQ50RB->click();
    EXPECT_TRUE(tab.L50EC->isEnabled());
    EXPECT_EQ(tab.L50EC->text(), QStringLiteral("15.0"));
    EXPECT_TRUE(tab.SmallDevelopmentNoPressureTestingCB->isHidden());
    // "Calculated " shows the construction and hides the test result.
    tab.zCalculatedSourceOfQ50RB->click();
    EXPECT_FALSE(tab.ConstructionGB->isHidden());
    EXPECT_TRUE(tab.PressurisationTestResultGB->isHidden());
    EXPECT_EQ(form.Stored().PressTest, PressTestsV98::id_CalculatedSourceOfQ50);
    // A small development is built as designed.
    tab.AssumedSourceOfQ50RB->click();
    // As Built is chosen first so that the small development box has something to overrule; with
    // As Designed already checked the test would prove nothing.
    tab.AsBuiltRB->click();
    tab.SmallDevelopmentNoPressureTestingCB->click();
    EXPECT_TRUE(tab.AsDesignedRB->isChecked());
    EXPECT_FALSE(tab.AsBuiltRB->isEnabled());
    // The second click unticks the box, which frees As Built to be chosen again.
    tab.SmallDevelopmentNoPressureTestingCB->click();
    EXPECT_TRUE(tab.AsBuiltRB->isEnabled());
    EXPECT_TRUE(tab.BuiltDwellingGB->isHidden());
}

TEST(Sap2012VentilationTab, InScotlandACalculatedQ50LoadsAsAPressureTest) {
    auto house = House(BuildingVentilationsV98::id_V98NaturalWithIntermittentExtractFans,
                       S::SAPVersion, Countries::id_Scotland);
    house->PressTest = PressTestsV98::id_CalculatedSourceOfQ50;
    // Stored as false so that the As Designed result below must come from the Scottish rule and
    // not from the house.
    house->AsDesigned = false;
    ShownHouse form(std::move(house));
    VentilationControls& tab = form.tab;
    // The calculated source has no button to show in Scotland, so loading falls back to the
    // pressure test instead of leaving the group with a hidden choice.
    EXPECT_TRUE(tab.PressTestSourceOfQ50RB->isChecked());
    EXPECT_TRUE(tab.zCalculatedSourceOfQ50RB->isHidden());
    EXPECT_TRUE(tab.CalculatedSourceOfQ50LB->isHidden());
    EXPECT_TRUE(tab.AsBuiltAsDesignedGB->isHidden());
    EXPECT_TRUE(tab.AsDesignedRB->isChecked());
    // In the test above the assumed source brings up the small development box; here it has to
    // stay hidden even then.
    tab.AssumedSourceOfQ50RB->click();
    EXPECT_TRUE(tab.SmallDevelopmentNoPressureTestingCB->isHidden());
    const TSAP_V99_Dwelling& stored = form.Stored();
    EXPECT_TRUE(stored.AsDesigned);
    EXPECT_FALSE(stored.SmallDevelopmentNoPressureTesting);
}

TEST(Sap2012VentilationTab, ASpinEditSetBelowZeroShowsZero) {
    ShownHouse form;
    // The search takes in nested children, so a spin box added anywhere on this page is tested as
    // well.
    for (QSpinBox* spin : form.dialog->Pages[1]->findChildren<QSpinBox*>()) {
        // QSpinBox clamps setValue to its range, so a minimum of 0 turns -3 into 0, while a lower
        // minimum would let it through.
        spin->setValue(-3);
        EXPECT_EQ(spin->value(), 0) << spin->objectName().toStdString();
    }
}

// ---- The look-ups ----

TEST_F(PickerDatabase, TheMechVentLookUpReadsTheTableOfTheVersion) {
    struct Case {
        int version;
        int item;
        QString key;
        int mainType;
    };
    // The table depends on both version and type. Item 3 moves from T321_425 at 990 to T323_426 at
    // 992, and item 7 from T322_424 to T322_427. At 992 items 2, 3 and 6 share one table and are
    // told apart only by the main type: 4, 3 and 1.
    const Case cases[] = {
        {990, 3, PcdbTable::T321_425, 3}, {992, 3, PcdbTable::T323_426, 3},
        {992, 2, PcdbTable::T323_426, 4}, {992, 6, PcdbTable::T323_426, 1},
        {990, 7, PcdbTable::T322_424, 2}, {992, 7, PcdbTable::T322_427, 2},
    };
    // The two revisions differ so that the picker's caption tells which of them was read: 385 for
    // version 990, 386 for 992.
    gSapModel.PCDBRevision2009 = QStringLiteral("385");
    gSapModel.PCDBRevision2012 = QStringLiteral("386");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key.toStdString());
        ShownHouse form(House(TypeOfItem(c.item), c.version));
        ScriptedModalRunner runner;
        QString key, revision;
        int mainType = 0;
        bool decentralShown = false;
        // The values are copied out while the picker is running and checked once the look-up has
        // returned. Returning false presses Cancel, so the pass also covers a look-up that is
        // given up.
        runner.queue(AtPicker<TMechVentDBDlg>([&](TMechVentDBDlg& picker) {
            key = picker.zTableFormatST->text();
            revision = picker.zDataBaseVersionNumberST->text();
            mainType = picker.MainTypeToUse;
            decentralShown = !picker.DecentralGB->isHidden();
            return false;
        }));
        form.tab.LookupMechVentDBBTClick();
        EXPECT_EQ(key, c.key);
        EXPECT_EQ(mainType, c.mainType);
        EXPECT_EQ(decentralShown, c.item == 7);
        EXPECT_EQ(revision, c.version == 992 ? QStringLiteral("Database revision 386")
                                             : QStringLiteral("Database revision 385"));
        // Cancelled: nothing changed.
        EXPECT_TRUE(form.dialog->CancelBtn->isEnabled());
    }
}

TEST_F(PickerDatabase, TheChosenUnitIsRebuiltIntoTheDwelling) {
    ShownHouse form(House(BuildingVentilationsV98::id_V98BalancedMechWithRecover));
    ScriptedModalRunner runner;
    runner.queue(AtPicker<TMechVentDBDlg>([](TMechVentDBDlg& picker) {
        // No unit stored: the person chooses the maker.
        EXPECT_EQ(picker.ManufacturersList->currentIndex(), -1);
        // The list offers the short name "Vent Co", while the maker stored further down carries
        // the full name "Vent Co Ltd".
        ChooseManufacturer(picker.ManufacturersList, QStringLiteral("Vent Co"));
        ClickReference(picker.Grid, QStringLiteral("500012"));
        picker.MechVentNumberOfWetRoomsEC->setText(QStringLiteral("2"));
        picker.MechVentInsulatedDuctCB->setChecked(true);
        return true;
    }));
    form.tab.LookupMechVentDBBTClick();
    const TSAP_V99_Dwelling& house = form.house();
    // An ASSERT, so that a wrong unit ends the test here instead of failing on each figure derived
    // from it.
    ASSERT_EQ(house.zCentralMEV_MVHR_2009->Index, 500012);
    EXPECT_EQ(house.zCentralMEV_MVHR_2009->TableStr, QStringLiteral("$323,426"));
    // The dwelling keeps the raw record line beside the rebuilt unit, and the two must match: the
    // line starts with the unit's reference and equals the text the unit was parsed from.
    EXPECT_TRUE(house.getAS(StringValue::CentralMEVLine).startsWith(QStringLiteral("500012,")));
    EXPECT_EQ(house.getAS(StringValue::CentralMEVLine),
              house.zCentralMEV_MVHR_2009->OriginalStr.toString());
    // Configuration B (2 wet rooms): specific fan power 0.8, efficiency 88; rigid ducts (2).
    EXPECT_EQ(house.MechVentNumberOfWetRooms, 2);
    EXPECT_TRUE(house.MechVentInsulatedDuct);
    EXPECT_DOUBLE_EQ(house.MechVentUnmodifiedSPFFromDB, 0.8);
    EXPECT_DOUBLE_EQ(house.MechVentUserDefinedEfficiency, 88);
    EXPECT_EQ(house.zMechVentDuctType, 1);
    ASSERT_TRUE(house.MechVentMaker);
    EXPECT_EQ(house.MechVentMaker->Name, QStringLiteral("Vent Co Ltd"));
    EXPECT_EQ(form.tab.SelectedMechVentST->text(), QStringLiteral("Vent Co Ltd HRX2 "));
    EXPECT_TRUE(form.tab.MechVentDatabaseRB->isChecked());
    // The pick is already in the dwelling at this point, before any OK, and Cancel is no longer
    // offered. The cancelled and failed look-ups leave the button enabled.
    EXPECT_FALSE(form.dialog->CancelBtn->isEnabled());
    EXPECT_EQ(form.Stored().SourceOfMechVentParams, 2);

    // The next look-up preselects the stored unit.
    runner.queue(AtPicker<TMechVentDBDlg>([](TMechVentDBDlg& picker) {
        EXPECT_EQ(picker.ManufacturersList->currentText(), QStringLiteral("Vent Co"));
        // Column 0 of the current row holds the product reference, so this proves that the right
        // row was selected and not only the right maker.
        EXPECT_EQ(GridCell(picker.Grid, 0, picker.Grid->currentRow()), QStringLiteral("500012"));
        EXPECT_EQ(picker.MechVentNumberOfWetRoomsEC->text(), QStringLiteral("2"));
        return false;
    }));
    form.tab.LookupMechVentDBBTClick();
}

TEST_F(PickerDatabase, ADecentralisedSystemTakesItsFanFigures) {
    auto house = House(BuildingVentilationsV98::id_V98DecentralizedWholeHouseExtracrVentilation);
    // A count set beforehand has to appear in the picker and come back unchanged, next to the
    // count of 2 entered there for another position.
    house->Kit_Room_Num = 1;
    ShownHouse form(std::move(house));
    ScriptedModalRunner runner;
    runner.queue(AtPicker<TMechVentDBDlg>([](TMechVentDBDlg& picker) {
        EXPECT_EQ(picker.Fans.Kit_Room_Num_EC->value(), 1);
        ClickReference(picker.Grid, QStringLiteral("500018"));
        picker.Fans.Other_Wall_Num_EC->setValue(2);
        return true;
    }));
    form.tab.LookupMechVentDBBTClick();
    const TSAP_V99_Dwelling& stored = form.house();
    ASSERT_EQ(stored.DeCentralMEV_2009->Index, 500018);
    EXPECT_TRUE(stored.getAS(StringValue::DecentralMEVLine).startsWith(QStringLiteral("500018,")));
    EXPECT_DOUBLE_EQ(stored.Other_Wall_SPF, 0.40);
    EXPECT_EQ(stored.Other_Wall_Num, 2);
    EXPECT_EQ(stored.Kit_Room_Num, 1);
    // Decentralised units have a fan power for each fan position, such as the 0.40 above, so the
    // single figure used for central units stays 0.
    EXPECT_DOUBLE_EQ(stored.MechVentUnmodifiedSPFFromDB, 0);
    EXPECT_EQ(stored.zMechVentDuctType, 1);
    EXPECT_EQ(form.tab.SelectedMechVentST->text(), QStringLiteral("Vent Co Ltd Unity CV200 "));
}

TEST_F(PickerDatabase, ARecordLineCutShortLeavesTheStoredUnitAsItWas) {
    // A unit whose line claims three configurations and holds one.
    gProductDatabase.GlobalCentralMEV2009List.add(
        QStringLiteral("Cut Short"),
        std::make_unique<TCentralMEV_MVHR_2009>(
            PcdbTable::T323_426,
            QStringLiteral("500040,020001,0,2013/Oct/02 17:18,Vent Co Ltd,Vent Co,Cut Short,,2013,"
                           "current,3,0,2,1,1,3,Basis A,1,21,Low,21,0.7,90")));
    auto house = House(BuildingVentilationsV98::id_V98BalancedMechWithRecover);
    // In this line the field before "Basis A" is 1 and one configuration follows, so it parses.
    // The line added to the database has 3 in that place with the same single configuration behind
    // it.
    house->zCentralMEV_MVHR_2009 = std::make_unique<TCentralMEV_MVHR_2009>(
        PcdbTable::T323_426, QStringLiteral("500012,020001,0,2013/Oct/02 17:18,Vent Co Ltd,Vent Co,"
                                            "HRX2,,2012,current,3,0,2,1,1,1,Basis A,1,21,Low,21,"
                                            "0.7,90"));
    house->SetAS(StringValue::CentralMEVLine, house->zCentralMEV_MVHR_2009->OriginalStr.toString());
    // The stored count of 3 differs from the 1 typed into the picker, so a look-up that wrote the
    // wet rooms before finding the record unreadable would be caught.
    house->MechVentNumberOfWetRooms = 3;
    // Copied by value because the house is moved into the form below, and a pointer would follow
    // whatever the look-up does to the unit.
    const TCentralMEV_MVHR_2009 before = *house->zCentralMEV_MVHR_2009;
    const QString lineBefore = house->getAS(StringValue::CentralMEVLine);
    ShownHouse form(std::move(house));
    ScriptedModalRunner runner;
    runner.queue(AtPicker<TMechVentDBDlg>([](TMechVentDBDlg& picker) {
        ClickReference(picker.Grid, QStringLiteral("500040"));
        picker.MechVentNumberOfWetRoomsEC->setText(QStringLiteral("1"));
        return true;
    }));
    form.tab.LookupMechVentDBBTClick();
    // The picker itself accepts OK; the refusal comes afterwards, when the record line is rebuilt.
    // The tab then reports it in the label and leaves the dwelling, the source button and Cancel
    // alone.
    EXPECT_EQ(runner.refusedCloses(), 0);
    const TSAP_V99_Dwelling& stored = form.house();
    EXPECT_EQ(*stored.zCentralMEV_MVHR_2009, before);
    EXPECT_EQ(stored.getAS(StringValue::CentralMEVLine), lineBefore);
    EXPECT_EQ(stored.MechVentNumberOfWetRooms, 3);
    EXPECT_EQ(form.tab.SelectedMechVentST->text(), UnreadableProductText());
    EXPECT_FALSE(form.tab.MechVentDatabaseRB->isChecked());
    EXPECT_TRUE(form.dialog->CancelBtn->isEnabled());
    // The same for each product kind the tab rebuilds.
    EXPECT_FALSE(RebuildDecentralUnit(PcdbTable::T322_427,
                                      QStringLiteral("500018,020001,0,2009/Aug/26 11:17,Vent Co "
                                                     "Ltd,Vent Co,Unity CV200,,2007,current,2,2,2,"
                                                     "1,13,KR,0.35"),
                                      500018));
    // The line ends inside the maker's name and is refused. The next call passes the same table
    // and reference with the full line and succeeds, so the missing fields alone make the
    // difference.
    EXPECT_FALSE(RebuildDuct(PcdbTable::T341_441,
                             QStringLiteral("520001,020023,0,2012/Nov/26 10:05,Ubbink"), 520001));
    EXPECT_TRUE(RebuildDuct(PcdbTable::T341_441,
                            QStringLiteral("520001,020023,0,2012/Nov/26 10:05,Ubbink (UK) Ltd,Air "
                                           "Excellent,AE35,Insulated,2011,current,3"),
                            520001));
}

TEST_F(PickerDatabase, TheDuctLookUpOfSap2009StoresNothing) {
    ShownHouse form(House(BuildingVentilationsV98::id_V98BalancedMechWithRecover, 990));
    // A copy by value, so that the comparison after the look-up would notice a change made to the
    // duct in place.
    const TMVHRDuct_2012 before = *form.house().MVHRDuct;
    ScriptedModalRunner runner;
    QString revision;
    int rows = 0;
    runner.queue(AtPicker<TMVHRDuctDlg>([&](TMVHRDuctDlg& picker) {
        revision = picker.zDataBaseVersionNumberST->text();
        rows = picker.Grid->rowCount();
        // The picker is accepted and not cancelled: with no row to choose, even OK has to leave
        // the duct, its line and the check box as they were.
        return true;
    }));
    form.tab.LookupMVHRDuctBTClick();
    EXPECT_EQ(revision, QStringLiteral("Error"));
    EXPECT_EQ(rows, 2); // the heading and the empty row
    EXPECT_EQ(*form.house().MVHRDuct, before);
    EXPECT_TRUE(form.house().getAS(StringValue::MVHRDuctLine).isEmpty());
    EXPECT_FALSE(form.tab.MVHRDuctFromDatabaseCB->isChecked());
    EXPECT_TRUE(form.dialog->CancelBtn->isEnabled());
}

TEST_F(PickerDatabase, TheDuctLookUpOfSap2012StoresTheDuct) {
    ShownHouse form(House(BuildingVentilationsV98::id_V98BalancedMechWithRecover));
    ScriptedModalRunner runner;
    runner.queue(AtPicker<TMVHRDuctDlg>([](TMVHRDuctDlg& picker) {
        EXPECT_EQ(picker.zTableFormatST->text(), QStringLiteral("$341,441"));
        ClickReference(picker.Grid, QStringLiteral("520001"));
        return true;
    }));
    form.tab.LookupMVHRDuctBTClick();
    const TSAP_V99_Dwelling& house = form.house();
    EXPECT_EQ(house.MVHRDuct->Index, 520001);
    EXPECT_TRUE(house.getAS(StringValue::MVHRDuctLine).startsWith(QStringLiteral("520001,")));
    // The label joins the maker, the model and its qualifier with single spaces.
    EXPECT_EQ(form.tab.SelectedMechVentDuctST->text(),
              QStringLiteral("Ubbink (UK) Ltd AE35 Insulated"));
    EXPECT_TRUE(form.tab.MVHRDuctFromDatabaseCB->isChecked());
    EXPECT_FALSE(form.dialog->CancelBtn->isEnabled());
    // The look-up ticks the check box, and the flag is read after the controls have been
    // transferred to the dwelling.
    EXPECT_TRUE(form.Stored().getAB(BoolValue::MVHRDuctFromDatabase));
}

TEST(Sap2012VentilationTab, UserDefinedDetailsAreReadBackOnOK) {
    auto house = House(BuildingVentilationsV98::id_V98BalancedMechWithRecover);
    house->zMechVentDuctType = 1;
    house->MechVentUserDefinedSPF = 1.25;
    ShownHouse form(std::move(house));
    ScriptedModalRunner runner;
    // Unlike AtPicker, this answer does not call FormShow, so the form's fields must be filled
    // before the dialog is run.
    runner.queue([](QDialog& Dialog) {
        auto& details = static_cast<TUserDefinedMechVentDetailsForm&>(Dialog);
        EXPECT_EQ(details.DuctTypeItem(), 1);
        // The stored 1.25 is shown with three decimals and is not edited here, so reading it back
        // must give exactly 1.25 again.
        EXPECT_EQ(details.MechVentUserDefinedSPFEC->text(), QStringLiteral("1.250"));
        EXPECT_FALSE(details.BalancedOrMechanicalWholeHouseVentilationGB->isHidden());
        EXPECT_TRUE(details.DecentralisedMechanicalWholeHouseExtractVentilationGB->isHidden());
        details.UserDefinedMechVentBrandModelEC->setText(QStringLiteral("Site unit"));
        details.MechVentUserDefinedEfficiencyEC->setText(QStringLiteral("85.5"));
        details.MechVentNumberOfWetRoomsEC->setText(QStringLiteral("3"));
        // The duct type is stored under its item number, so 3 stays 3, with no shift by one as for
        // the ventilation types.
        details.SetDuctTypeItem(3);
        return int(QDialog::Accepted);
    });
    form.tab.DefineMechVentDBBTClick();
    // Read without a transfer of the tab's controls: accepting the details form is enough to write
    // its fields into the dwelling.
    const TSAP_V99_Dwelling& stored = form.house();
    EXPECT_EQ(stored.UserDefinedMechVentBrandModel, QStringLiteral("Site unit"));
    EXPECT_DOUBLE_EQ(stored.MechVentUserDefinedEfficiency, 85.5);
    EXPECT_DOUBLE_EQ(stored.MechVentUserDefinedSPF, 1.25);
    EXPECT_EQ(stored.MechVentNumberOfWetRooms, 3);
    EXPECT_EQ(stored.zMechVentDuctType, 3);
    EXPECT_FALSE(form.dialog->CancelBtn->isEnabled());
}
