/*
 * Tests of the boiler picker, from the table key that a heating choice leads to, through listing,
 * filtering and refusing rows in the dialog, to storing the chosen product in a dwelling and
 * showing it on the caller's controls. The list tests drive a dialog configured by hand, while the
 * dwelling tests let SetUpBoilerPicker configure it and then read the result that TakeChosenBoiler
 * returns. That result is the same type ShowBoilerTaken later spreads over the tabs. Messages and
 * queued prompt answers live in the shared TestUser, so a test clears it before checking the
 * messages of a new step, and queues an answer before the click that asks for it.
 */
#include "corewidgets/dialogs/ModalRunner.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/products/HeatRecoveryRecords.h"
#include "sapui/pickers/boilers/BoilerPickerTables.h"
#include "sapui/pickers/boilers/BoilerPickerTransfer.h"
#include "sapui/pickers/boilers/TSelectBoilerV99Dlg.h"
#include "tests/sapui/pickers/PickerFixtures.h"

#include "sapmodel/lookups/SapFuelLookups.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

using namespace picker_fixtures;

namespace {

// The keys are compared as whole strings, so they have to match what BoilerTableKeyForHeating
// returns for gas boilers and storage radiators under the 2012 rules.
const QString kGasKey2012 = QStringLiteral("$105,210");
const QString kStorageKey = QStringLiteral("$391,491");
const QString kNoMatch =
    QStringLiteral("This manufacturer does not make a boiler which matches your criteria.");

// A picker set up as the primary heating tab sets it up for mains gas (code 1).
struct V99Picker {
    TSelectBoilerV99Dlg dialog;
    // The fields go in before FillListAndClearTable, because the brand list is built from the key
    // and the fuel codes at that call. Fuel is a database fuel code, not a number of the fuel
    // table: electricity is passed as 39, not as 21.
    V99Picker(const QString& Key, const QString& System, int Group = 1, int Fuel = 1) {
        dialog.TableStringToLookup = Key;
        // The choice fills one slot of three and -1 fills the others. With Fuel itself -1, a brand
        // whose products have fuel code 0 is still listed.
        dialog.AllowedPCDBFuelCodes = {Fuel, -1, -1};
        dialog.HeatingGroup = Group;
        dialog.SystemText = System;
        dialog.FillListAndClearTable();
        dialog.FormShow();
    }
    // Choosing the brand is what fills the grid, so filter values have to be set before this call.
    // Column leaves out the heading row but returns the blank row below the products, which
    // removeAll drops.
    QStringList references(const QString& Brand) {
        ChooseManufacturer(dialog.ManufacturersList, Brand);
        QStringList refs = Column(dialog.Grid, 0);
        refs.removeAll(QString());
        // A text sort gives numeric order here because the references of one brand have the same
        // number of digits.
        refs.sort(); // the rows come in the loaded list's order
        return refs;
    }
};

// Runs the picker modally with one scripted attempt to accept it. If the dialog refuses to close,
// the result is Rejected and the refusal is counted, so a caller can tell a refused OK from an
// accepted one. Each call has its own runner, so the count starts again from zero.
int PressOk(QDialog& Picker, int* Refused = nullptr) {
    // The runner is not handed to RunModal, so it must exist before that call and outlive it.
    ScriptedModalRunner runner;
    runner.queue([](QDialog&) { return int(QDialog::Accepted); });
    const int result = RunModal(Picker);
    if (Refused)
        *Refused = runner.refusedCloses();
    return result;
}

// Returns the raw item texts in list order, in the form quantity|reference|brand|model for storage
// heaters.
QStringList Entries(const QListWidget* List) {
    QStringList entries;
    for (int i = 0; i < List->count(); ++i)
        entries << List->item(i)->text();
    return entries;
}

} // namespace

// Checks the mapping from heating group and subgroup to the product table key, without a database.
// An empty key means there is no table to pick from.
TEST(BoilerTableKey, FollowsTheHeatingChoiceAndTheSapVersion) {
    struct Case {
        int group, subGroup;
        const char* text;
        const char* key2012;
        const char* keyOlder;
    };
    // Different choices can share a table: gas (1, 0) and oil (1, 4) both give $105,210, and heat
    // pumps give $362,464 as (1, 7) and as (3, 2). Storage radiators and warm air have a key under
    // the 2012 rules and none under the older ones.
    const Case cases[] = {
        {1, 0, "Gas boilers", "$105,210", "$104,208"},
        {1, 4, "Oil boilers", "$105,210", "$104,208"},
        {1, 5, "Solid fuel boilers", "$122,224", "$121,227"},
        {1, 7, "", "$362,464", "$361,462"},
        {3, 2, "Heat pumps", "$362,464", "$361,462"},
        {1, 9, "Range cookers", "$131,233", "$131,232"},
        {1, 10, "Micro-CHP", "$143,243", "$142,242"},
        {2, 0, "Storage radiators", "$391,491", ""},
        {3, 0, "Warm air", "$381,481", ""},
        {1, 6, "Electric boilers", "", ""},
        {0, 0, "None", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(BoilerTableKeyForHeating(c.group, c.subGroup, text, true),
                  QLatin1String(c.key2012));
        EXPECT_EQ(BoilerTableKeyForHeating(c.group, c.subGroup, text, false),
                  QLatin1String(c.keyOlder));
    }
}

// The mapping is many to one: fuels 1 and 2 both become 1, and 21 and 26 both become 39. A result
// of -1 means no database code, as for 17, 20, 27 and the unset fuel 0.
TEST(BoilerFuelCodes, MapTheFuelTableToTheDatabaseCodes) {
    const std::pair<int, int> cases[] = {{1, 1},   {2, 1},   {3, 2},   {5, 2},   {6, 4},   {7, 71},
                                         {12, 76}, {13, 11}, {15, 12}, {16, 20}, {17, -1}, {18, 23},
                                         {19, 21}, {20, -1}, {21, 39}, {26, 39}, {27, -1}, {0, -1}};
    for (const auto& [fuel, code] : cases)
        EXPECT_EQ(PcdbFuelCodeOfFuel(fuel), code) << fuel;
}

TEST_F(PickerDatabase, BoilerPickerListsTheBrandsOfItsKeyAndFuel) {
    // 9.92 lists the brands of $105,210 (a brand of only fuel code 0 included), 9.90 those of
    // $104,208; the storage radiators of 9.90 have no key and list nothing.
    struct Case {
        const char* key;
        int fuel;
        QStringList brands;
    };
    const Case cases[] = {
        {"$105,210", 1, {QStringLiteral("Warmco"), QStringLiteral("Zeroco")}},
        {"$105,210", 2, {QStringLiteral("Warmco"), QStringLiteral("Zeroco")}},
        {"$105,210", -1, {QStringLiteral("Zeroco")}},
        {"$104,208", 1, {QStringLiteral("Oldco"), QStringLiteral("Warmco")}},
        {"", 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " fuel " + std::to_string(c.fuel));
        // Group 0 switches the type filter off, so the brands depend on the key and the fuel
        // alone.
        V99Picker picker(QLatin1String(c.key), QStringLiteral("Boiler"), 0, c.fuel);
        EXPECT_EQ(Items(picker.dialog.ManufacturersList), c.brands);
    }
    TestUser().clear();
    // A listed brand can still have nothing to show: Zeroco is offered because of its fuel code 0,
    // but choosing it leaves the grid without products and reports that nothing matches.
    V99Picker zero(kGasKey2012, QStringLiteral("Boiler"), 0);
    EXPECT_TRUE(zero.references(QStringLiteral("Zeroco")).isEmpty());
    EXPECT_EQ(MessageTexts(), QStringList{kNoMatch});
}

// Covers the two layers of filtering: the words of the system text, used for group 1, and the
// user's own minimum efficiency and mounting, used when the filter box is checked.
TEST_F(PickerDatabase, BoilerPickerFiltersByTypeEfficiencyAndMounting) {
    struct Case {
        const char* system;
        int group;
        int fuel;
        bool filter;
        const char* minimum;
        int mounting; // index of the mounting list
        QStringList refs;
    };
    // Example for "Condensing combi AUTO" on mains gas: the text alone leaves 17001, 17004, 17007
    // and 17008. A minimum of 88 drops 17004 and mounting 3 drops 17008, so both together leave
    // 17001 and 17007. A minimum of 0 brings 17004 back, and mounting 0 brings 17008 back. The
    // ignition word matches in either case, as "automatic" and as "AUTO".
    const Case cases[] = {
        // Other groups: no type filter; every mains-gas product of the brand.
        {"Anything", 0, 1, false, "", 0, {"17001", "17002", "17003", "17004", "17007", "17008"}},
        {"Condensing combi with automatic ignition",
         1,
         1,
         false,
         "",
         0,
         {"17001", "17004", "17007", "17008"}},
        {"Condensing boiler, AUTO ignition", 1, 1, false, "", 0, {"17002"}},
        {"Combi with permanent pilot", 1, 1, false, "", 0, {"17003"}},
        // LPG has the ignition filter too.
        {"Condensing combi AUTO", 1, 2, false, "", 0, {"17006"}},
        {"Condensing combi", 1, 2, false, "", 0, {}},
        {"Condensing combi AUTO", 1, 1, true, "88", 3, {"17001", "17007"}},
        {"Condensing combi AUTO", 1, 1, true, "0", 3, {"17001", "17004", "17007"}},
        {"Condensing combi AUTO", 1, 1, true, "88", 0, {"17001", "17007", "17008"}},
        // Unchecked, the filter values are not used.
        {"Condensing combi AUTO", 1, 1, false, "88", 3, {"17001", "17004", "17007", "17008"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.system);
        V99Picker picker(kGasKey2012, QLatin1String(c.system), c.group, c.fuel);
        // The three values are set from code before the brand is chosen. Setting them must not
        // check the filter box by itself, or the last case, which leaves it unchecked with 88 and
        // 3 filled in, would lose products.
        picker.dialog.FilterCB->setChecked(c.filter);
        picker.dialog.MinSAPWinterSeasonalEfficiencyEC->setText(QLatin1String(c.minimum));
        picker.dialog.MountingPositionCB->setCurrentIndex(c.mounting);
        EXPECT_EQ(picker.references(QStringLiteral("Warmco")), c.refs);
    }
}

// A mounting chosen by the user must turn the filter on and refill the grid at once, without the
// brand being chosen again.
TEST_F(PickerDatabase, BoilerPickerFilterEditsCheckTheFilter) {
    V99Picker picker(kGasKey2012, QStringLiteral("Condensing combi AUTO"));
    ChooseManufacturer(picker.dialog.ManufacturersList, QStringLiteral("Warmco"));
    picker.dialog.MountingPositionCB->setCurrentIndex(2); // floor
    // QComboBox emits activated for a user's choice but not for setCurrentIndex, so the test emits
    // it to stand for the user.
    emit picker.dialog.MountingPositionCB->activated(2);
    EXPECT_TRUE(picker.dialog.FilterCB->isChecked());
    EXPECT_EQ(Column(picker.dialog.Grid, 0), (QStringList{"17008", ""}));
    // click() toggles the box and emits clicked, as a user would; the refilled grid then has the
    // four matching products and the blank row, hence 5.
    picker.dialog.FilterCB->click();
    EXPECT_EQ(Column(picker.dialog.Grid, 0).size(), 5);
}

TEST_F(PickerDatabase, BoilerPickerShowsTheCodedCells) {
    V99Picker picker(kGasKey2012, QStringLiteral("Condensing combi AUTO"));
    // The dialog itself is never shown here, so isVisible would be false for both panels.
    // isVisibleTo tells whether a panel would appear once its dialog does.
    EXPECT_FALSE(picker.dialog.pnlStorageHeaters->isVisibleTo(&picker.dialog));
    EXPECT_TRUE(picker.dialog.pnlFilters->isVisibleTo(&picker.dialog));
    ChooseManufacturer(picker.dialog.ManufacturersList, QStringLiteral("Warmco"));
    const QTableWidget* grid = picker.dialog.Grid;
    // The later checks address columns by number up to 50, so a different layout has to stop the
    // test here.
    ASSERT_EQ(grid->columnCount(), 51);
    EXPECT_EQ(GridCell(grid, 0, 0), QStringLiteral("Ref."));
    EXPECT_EQ(GridCell(grid, 47, 0), QStringLiteral("\"Keep-hot\" Facility"));
    EXPECT_EQ(GridCell(grid, 50, 0), QStringLiteral("DB Entry Date"));
    // 17001: store temperature -1 and heat loss -1.5; 17008 at 65 and 1.2.
    const auto cell = [grid](const char* Reference, int Col) {
        for (int row = 1; row < grid->rowCount(); ++row)
            if (GridCell(grid, 0, row) == QLatin1String(Reference))
                return GridCell(grid, Col, row);
        return QStringLiteral("no row");
    };
    EXPECT_EQ(cell("17001", 7), QStringLiteral("89.1%"));
    EXPECT_EQ(cell("17001", 15), QStringLiteral("normal"));
    EXPECT_EQ(cell("17001", 21), QStringLiteral("9.50kW"));
    // A store temperature of -1 is shown as n/a, while the negative heat loss in the next column
    // is shown as the number it is. The two columns therefore cannot share one rule for negative
    // values.
    EXPECT_EQ(cell("17001", 39), QStringLiteral("n/a"));
    EXPECT_EQ(cell("17001", 40), QStringLiteral("-1.5"));
    EXPECT_EQ(cell("17004", 15), QStringLiteral("with integral PFGHRD"));
    EXPECT_EQ(cell("17008", 39), QStringLiteral("65.0"));
    EXPECT_EQ(cell("17001", 49), QString());
}

// OK goes through the same check for a blank row, a product that may not be used and a usable one.
// A refusal leaves the dialog open and gives exactly one message.
TEST_F(PickerDatabase, BoilerPickerClosesOnlyOnAUsableRow) {
    V99Picker picker(kGasKey2012, QStringLiteral("Condensing combi AUTO"));
    ChooseManufacturer(picker.dialog.ManufacturersList, QStringLiteral("Warmco"));
    // The empty row below the products.
    picker.dialog.Grid->setCurrentCell(picker.dialog.Grid->rowCount() - 1, 0);
    int refused = 0;
    EXPECT_EQ(PressOk(picker.dialog, &refused), QDialog::Rejected);
    EXPECT_EQ(MessageTexts(), QStringList{QStringLiteral("Please select a boiler from the list.")});
    TestUser().clear();
    ClickReference(picker.dialog.Grid, QStringLiteral("17007"));
    EXPECT_EQ(PressOk(picker.dialog, &refused), QDialog::Rejected);
    // One attempt, one refusal: the count belongs to this press and does not include the earlier
    // one on the blank row.
    EXPECT_EQ(refused, 1);
    ASSERT_EQ(MessageTexts().size(), 1);
    EXPECT_TRUE(MessageTexts().front().contains(u"illustrative"));
    TestUser().clear();
    ClickReference(picker.dialog.Grid, QStringLiteral("17001"));
    EXPECT_EQ(PressOk(picker.dialog), QDialog::Accepted);
    // Double-clicking changes nothing.
    picker.dialog.FormDblClick();
    EXPECT_EQ(GridCell(picker.dialog.Grid, 0, picker.dialog.Grid->currentRow()),
              QStringLiteral("17001"));
}

// Reopening the picker must land on the product already chosen. The maker and reference are set
// before FillListAndClearTable because that call does the selecting; FormShow is not needed for
// it.
TEST_F(PickerDatabase, BoilerPickerPreselectsTheCurrentProduct) {
    TSelectBoilerV99Dlg dialog;
    dialog.TableStringToLookup = kGasKey2012;
    dialog.AllowedPCDBFuelCodes = {1, -1, -1};
    dialog.SelectedBoilerMakerStr = QStringLiteral("Warmco");
    dialog.SelectedBoilerStr = QStringLiteral("17004");
    dialog.FillListAndClearTable();
    EXPECT_EQ(dialog.ManufacturersList->currentText(), QStringLiteral("Warmco"));
    EXPECT_EQ(GridCell(dialog.Grid, 0, dialog.Grid->currentRow()), QStringLiteral("17004"));
}

// The limit of four counts heaters, not list entries, so quantities are added up over the list.
TEST_F(PickerDatabase, StorageHeatersAddUpToFour) {
    V99Picker picker(kStorageKey, QStringLiteral("Storage radiators"), 2);
    EXPECT_TRUE(picker.dialog.pnlStorageHeaters->isVisibleTo(&picker.dialog));
    EXPECT_FALSE(picker.dialog.pnlFilters->isVisibleTo(&picker.dialog));
    ASSERT_EQ(picker.references(QStringLiteral("Heatstore")),
              (QStringList{"390001", "390002", "390003", "390004"}));
    EXPECT_EQ(picker.dialog.Grid->columnCount(), 14);
    EXPECT_EQ(GridCell(picker.dialog.Grid, 13, 1), QStringLiteral("Yes"));
    EXPECT_EQ(GridCell(picker.dialog.Grid, 13, 2), QStringLiteral("No"));
    EXPECT_EQ(GridCell(picker.dialog.Grid, 9, 2), QStringLiteral("10.25"));

    // Each step: the row, the typed quantity, the list afterwards, the messages.
    struct Step {
        const char* reference;
        const char* typed;
        QStringList entries;
        QStringList messages;
    };
    const QString max = QStringLiteral("The maximum number of storage heaters is 4.");
    const QStringList three = {QStringLiteral("3|390001|Heatstore|HS1")};
    const QStringList four = {three[0], QStringLiteral("1|390002|Heatstore|HS2")};
    // Quantities that are negative, zero or not a number are ignored without a message. With 3 in
    // the list, adding 2 would make 5, so the whole request is refused rather than cut down to 1.
    // "1.7" counts as 1 and fills the list to 4, after which even 1 more is refused.
    const Step steps[] = {
        {"390001", "-2", {}, {}},
        {"390001", "0", {}, {}},
        {"390001", "abc", {}, {}},
        {"390001", "3", three, {}},
        {"390002", "2", three, {max}},
        // "1.7" is one heater, and one is stored.
        {"390002", "1.7", four, {}},
        {"390002", "1", four, {max}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.typed);
        // Clearing at each step lets the messages be compared on their own, while the list keeps
        // growing from step to step.
        TestUser().clear();
        ClickReference(picker.dialog.Grid, QLatin1String(s.reference));
        TestUser().queuePromptAnswer(QLatin1String(s.typed));
        picker.dialog.AddStorageHeaterToListBTClick();
        EXPECT_EQ(Entries(picker.dialog.StorageHeatersLB), s.entries);
        EXPECT_EQ(MessageTexts(), s.messages);
    }
    // The stored form with bars is turned into reading text, with the quantity written as "1 x".
    EXPECT_EQ(StorageHeaterEntryText(four[1]), QStringLiteral("1 x 390002 Heatstore HS2"));
    // A cancelled prompt adds nothing; deleting takes the selected entry.
    TestUser().queuePromptAnswer(QStringLiteral("1"), false);
    picker.dialog.AddStorageHeaterToListBTClick();
    // Entries stay in the order they were added, so row 0 is the one of three heaters and the
    // entry of one heater remains after deleting.
    picker.dialog.StorageHeatersLB->setCurrentRow(0);
    picker.dialog.DeleteSelectedStorageHeaterBTClick();
    EXPECT_EQ(Entries(picker.dialog.StorageHeatersLB), QStringList{four[1]});
}

// The status check also runs when a heater is added to the list, before OK is pressed. 390003 is
// turned down even with Yes queued, while 390004 is left to the user: No keeps it out and Yes adds
// it. Each attempt gives one message.
TEST_F(PickerDatabase, StorageHeatersOfDoubtfulStatusAreCheckedWhenAdded) {
    V99Picker picker(kStorageKey, QStringLiteral("Storage radiators"), 2);
    ChooseManufacturer(picker.dialog.ManufacturersList, QStringLiteral("Heatstore"));
    struct Step {
        const char* reference;
        MessageResult answer;
        int entries;
    };
    const Step steps[] = {{"390003", MessageResult::Yes, 0},
                          {"390004", MessageResult::No, 0},
                          {"390004", MessageResult::Yes, 1}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.reference);
        TestUser().clear();
        ClickReference(picker.dialog.Grid, QLatin1String(s.reference));
        TestUser().queuePromptAnswer(QStringLiteral("1"));
        TestUser().queueAnswer(s.answer);
        picker.dialog.AddStorageHeaterToListBTClick();
        EXPECT_EQ(picker.dialog.StorageHeatersLB->count(), s.entries);
        EXPECT_EQ(MessageTexts().size(), 1);
    }
}

// ---- The choice taken into the dwelling ----

TEST_F(PickerDatabase, ChosenBoilerSwapsTheIntegralFlueGasHeatRecoveryBothWays) {
    TSAP_V99_Dwelling D(V98SAPTypes::ActualDER_V98SAPTypes);
    D.SetSAPVersion(992);
    // A separately chosen recovery unit.
    const TFGHR* separate =
        gProductDatabase.GlobalFGHRList.findByIndex(60002, QStringLiteral("$313,413"));
    ASSERT_NE(separate, nullptr);
    // The dwelling owns its copy, so changing the index on the next line leaves the record in the
    // product database as it was.
    D.FGHRSystem = std::make_unique<TFGHR>(*separate);
    D.FGHRSystem->Index = 1; // told apart from the integral unit below
    const BoilerPickerChoice choice{1, 0, QStringLiteral("Gas boilers"),
                                    QStringLiteral("Condensing combi AUTO"),
                                    QStringLiteral("Gas (mains)")};
    // Opens a new picker for each choice, as the second choice must work from what the first left
    // in the dwelling. HadIntegral tells TakeChosenBoiler whether the boiler being replaced
    // brought its own recovery unit.
    const auto choose = [&](const QString& Reference, bool HadIntegral) {
        TSelectBoilerV99Dlg picker;
        SetUpBoilerPicker(picker, D, choice);
        ChooseManufacturer(picker.ManufacturersList, QStringLiteral("Warmco"));
        ClickReference(picker.Grid, Reference);
        return TakeChosenBoiler(picker, D, HadIntegral);
    };

    const BoilerTaken integral = choose(QStringLiteral("17004"), false);
    EXPECT_EQ(integral.FghrChange, BoilerTaken::Fghr::ReplacedByIntegral);
    EXPECT_EQ(MessageTexts(),
              QStringList{QStringLiteral("Your selected FGHR system has been replaced by your "
                                         "selected Boiler's integral FGHR system")});
    // Stops the test before the pointer is followed if no boiler was stored.
    ASSERT_TRUE(D.Boiler);
    EXPECT_EQ(D.Boiler->Index, 17004);
    EXPECT_EQ(D.getAS(StringValue::BoilerTableHeader), kGasKey2012);
    // The index was 1 before the choice, so 60002 shows that the integral unit really took the
    // place of the separate one. The stored line pads the reference to six digits, giving 060002.
    EXPECT_EQ(D.FGHRSystem->Index, 60002);
    EXPECT_TRUE(D.getAS(StringValue::FGHRSLine).startsWith(QStringLiteral("060002,")));

    TestUser().clear();
    // The previous boiler had the integral unit: a boiler without one removes it.
    const BoilerTaken plain = choose(QStringLiteral("17001"), true);
    EXPECT_EQ(plain.FghrChange, BoilerTaken::Fghr::Removed);
    EXPECT_TRUE(MessageTexts().isEmpty());
    EXPECT_EQ(D.Boiler->Index, 17001);
    // Removing the unit leaves an object with index 0 rather than a null pointer, so code that
    // tests for a recovery unit has to look at the index as well.
    EXPECT_EQ(D.FGHRSystem->Index, 0);
    EXPECT_TRUE(D.getAS(StringValue::FGHRSLine).isEmpty());
    EXPECT_TRUE(D.getAS(StringValue::DatabaseStorageHeaters).isEmpty());
}

TEST_F(PickerDatabase, ChosenStorageHeatersAreStoredAndReloaded) {
    TSAP_V99_Dwelling D(V98SAPTypes::ActualDER_V98SAPTypes);
    D.SetSAPVersion(992);
    const BoilerPickerChoice choice{2, 0, QStringLiteral("Storage radiators"), QString(),
                                    QStringLiteral("Electricity")};
    {
        // This picker lives in its own block, so the second one can take its list from nothing but
        // the dwelling.
        TSelectBoilerV99Dlg picker;
        SetUpBoilerPicker(picker, D, choice);
        EXPECT_EQ(picker.TableKey(), kStorageKey);
        ChooseManufacturer(picker.ManufacturersList, QStringLiteral("Heatstore"));
        for (const auto& [reference, quantity] :
             {std::pair{"390001", "3"}, std::pair{"390002", "1"}}) {
            ClickReference(picker.Grid, QLatin1String(reference));
            TestUser().queuePromptAnswer(QLatin1String(quantity));
            picker.AddStorageHeaterToListBTClick();
        }
        TakeChosenBoiler(picker, D, false);
        // Heaters are joined by the character U+00AC and their fields by bars: quantity, reference
        // and a flag. Brand and model are not stored, so reloading has to find them again in the
        // product table by reference.
        EXPECT_EQ(D.getAS(StringValue::DatabaseStorageHeaters),
                  QStringLiteral("3|390001|true\u00AC1|390002|false"));
        // Storage heaters are kept as text alone and leave no heat generator record.
        EXPECT_FALSE(D.Boiler);
    }
    // Opened again, the picker lists the stored heaters.
    TSelectBoilerV99Dlg again;
    // Setting up the picker is enough to refill the list; the entries come back in their stored
    // order with brand and model restored.
    SetUpBoilerPicker(again, D, choice);
    EXPECT_EQ(Entries(again.StorageHeatersLB),
              (QStringList{"3|390001|Heatstore|HS1", "1|390002|Heatstore|HS2"}));
}

// ---- The other heat generator tables ----

TEST_F(PickerDatabase, HeatGeneratorTablesListTheirBrandsInTheirLayouts) {
    struct Expected {
        int col;
        const char* text;
    };
    struct Case {
        const char* key;
        int group;
        const char* system;
        // A database fuel code, as V99Picker expects: 39 is what fuels 21 and 26 map to, and 20 is
        // what fuel 16 maps to.
        int fuel;
        const char* brand;
        QStringList refs;
        int columns;
        std::vector<Expected> cells; // of the first reference
    };
    const Case cases[] = {
        // The gas absorption heat pump (fuel code 1) is not listed for electricity.
        {"$362,464",
         1,
         "Air source heat pump",
         39,
         "Heatwell",
         {"100101", "100102", "100103"},
         65,
         {{13, "Unspecified"},
          {16, "2 separate and specified vessel"},
          {18, "1.850"},
          {36, "2"},
          {37, "0.2"},
          {40, ""},
          {44, ""}}},
        {"$143,243", 1, "Micro-cogeneration", 1, "Cogenco", {"143001"}, 21, {{13, "1.000"}}},
        // Solid fuel boilers code other types and no condensing: the name filters leave them.
        {"$122,224",
         1,
         "Manual feed independent boiler",
         20,
         "Logburn",
         {"122001"},
         33,
         {{7, "82.0%"}, {11, "CPSU"}, {14, "1"}, {17, "5.00kW"}}},
        {"$131,233",
         1,
         "Range cooker boiler",
         1,
         "Cookwell",
         {"131001"},
         34,
         {{17, "1.25kW"}, {22, "76.1%"}, {33, "DB Entry Date"}}},
        {"$381,481",
         3,
         "Warm air, condensing",
         1,
         "Airwarm",
         {"381001"},
         31,
         {{6, "85.9%"}, {16, "11.82kW"}, {30, "2015/Oct/01 10:00"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        TestUser().clear();
        V99Picker picker(QLatin1String(c.key), QLatin1String(c.system), c.group, c.fuel);
        EXPECT_EQ(Items(picker.dialog.ManufacturersList), QStringList{QLatin1String(c.brand)});
        EXPECT_EQ(picker.references(QLatin1String(c.brand)), c.refs);
        // A system text that filtered out the brand's products would have raised the no-match
        // message, so silence shows that these tables pass the name filters.
        EXPECT_TRUE(MessageTexts().isEmpty());
        EXPECT_EQ(picker.dialog.Grid->columnCount(), c.columns);
        // The efficiency and mounting filters are hidden for these tables, unlike for the gas and
        // oil boilers of $105,210.
        EXPECT_FALSE(picker.dialog.pnlFilters->isVisibleTo(&picker.dialog));
        EXPECT_EQ(picker.dialog.OKBtn->text(), QStringLiteral("Use the selected appliance"));
        for (const Expected& e : c.cells) {
            const QString text = QString::fromUtf8(e.text);
            // The last case of a layout names a heading, the others a cell of the first product.
            const int row = text == u"DB Entry Date" ? 0 : 1;
            EXPECT_EQ(GridCell(picker.dialog.Grid, e.col, row), text) << e.col;
        }
    }
}

// 100103 is listed like the other heat pumps and is refused when OK is pressed, in the same way as
// boiler 17007.
TEST_F(PickerDatabase, HeatPumpPickerChecksTheHeatPumpsStatus) {
    V99Picker picker(QStringLiteral("$362,464"), QStringLiteral("Heat pump"), 1, 39);
    ChooseManufacturer(picker.dialog.ManufacturersList, QStringLiteral("Heatwell"));
    ClickReference(picker.dialog.Grid, QStringLiteral("100103"));
    int refused = 0;
    EXPECT_EQ(PressOk(picker.dialog, &refused), QDialog::Rejected);
    EXPECT_EQ(refused, 1);
    ASSERT_EQ(MessageTexts().size(), 1);
    EXPECT_TRUE(MessageTexts().front().contains(u"illustrative"));
}

// Follows a choice into the dwelling and into the values meant for the water heating tab. A boiler
// or range cooker fills D.Boiler and its table header; a heat pump fills HeatPump2009 and its line
// and leaves the other two empty.
TEST_F(PickerDatabase, ChosenProductsSetTheDwellingAndTheWaterHeatingTab) {
    struct Case {
        int version;
        BoilerPickerChoice choice;
        const char* brand;
        const char* reference;
        // What the dwelling holds afterwards.
        const char* boilerTable; // empty: no heat generator record
        int heatPump;            // 0: none
        BoilerTaken::HotWater hotWater;
        const char* tankLoss; // empty: unchanged
        bool hideHeating;
        const char* caseLoss; // empty: unchanged
    };
    const QString gas = QStringLiteral("Gas (mains)");
    const QString electricity = FuelNameByFuelID(V98FuelIDs(21));
    const Case cases[] = {
        // A 9.90 dwelling takes the 2009 record of a boiler both files list.
        {990,
         {1, 0, "Gas boilers", "Condensing combi AUTO", gas},
         "Warmco",
         "17001",
         "$104,208",
         0,
         BoilerTaken::HotWater::Combination,
         "",
         false,
         ""},
        {992,
         {1, 0, "Gas boilers", "Condensing combi AUTO", gas},
         "Warmco",
         "17001",
         "$105,210",
         0,
         BoilerTaken::HotWater::Combination,
         "",
         false,
         ""},
        {992,
         {1, 0, "Gas boilers", "Condensing boiler AUTO", gas},
         "Warmco",
         "17002",
         "$105,210",
         0,
         BoilerTaken::HotWater::Kept,
         nullptr,
         false,
         ""},
        {992,
         {1, 9, "Range cookers", "Range cooker boiler", gas},
         "Cookwell",
         "131001",
         "$131,233",
         0,
         BoilerTaken::HotWater::Kept,
         nullptr,
         false,
         "1.2500"},
        {992,
         {1, 7, "Heat pumps", "Air source heat pump", electricity},
         "Heatwell",
         "100101",
         "",
         100101,
         BoilerTaken::HotWater::Kept,
         "1.85",
         false,
         ""},
        {992,
         {1, 7, "Heat pumps", "Air source heat pump", electricity},
         "Heatwell",
         "100102",
         "",
         100102,
         BoilerTaken::HotWater::Kept,
         "2.20",
         true,
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reference);
        TSAP_V99_Dwelling D(V98SAPTypes::ActualDER_V98SAPTypes);
        D.SetSAPVersion(c.version);
        TSelectBoilerV99Dlg picker;
        SetUpBoilerPicker(picker, D, c.choice);
        ChooseManufacturer(picker.ManufacturersList, QLatin1String(c.brand));
        ClickReference(picker.Grid, QLatin1String(c.reference));
        // The dwelling and picker are new for each case, so nothing checked below can be left over
        // from an earlier choice.
        const BoilerTaken taken = TakeChosenBoiler(picker, D, false);
        EXPECT_FALSE(taken.Summary.isEmpty());
        EXPECT_EQ(D.Boiler ? D.Boiler->TableStr : QString(), QLatin1String(c.boilerTable));
        EXPECT_EQ(D.getAS(StringValue::BoilerTableHeader), QLatin1String(c.boilerTable));
        EXPECT_EQ(D.HeatPump2009 ? D.HeatPump2009->Index : 0, c.heatPump);
        EXPECT_EQ(!D.getAS(StringValue::HeatPumpLine).isEmpty(), c.heatPump != 0);
        // The first character is zero for an empty string, so this expects a heat generator
        // exactly when a table is named.
        EXPECT_EQ(taken.HeatGeneratorTaken, *c.boilerTable != 0);
        EXPECT_EQ(taken.HotWaterChange, c.hotWater);
        // A null pointer stands for a factor that is absent, and an empty string for one that is
        // present but blank. Combination boilers return the blank one, which clears the field;
        // 17002 returns none, which leaves the field alone.
        EXPECT_EQ(taken.TankLossFactor.has_value(), c.tankLoss != nullptr);
        // The word "unchanged" stands in for an absent factor, because an empty text is itself a
        // valid result and could not tell the two apart.
        EXPECT_EQ(taken.TankLossFactor.value_or(QStringLiteral("unchanged")),
                  c.tankLoss ? QLatin1String(c.tankLoss) : QLatin1String("unchanged"));
        EXPECT_EQ(taken.HideHeatingDetails, c.hideHeating);
        // Range cooker 131001 is shown as 1.25kW in the grid but handed over as 1.2500, with four
        // decimals and no unit.
        EXPECT_EQ(taken.RangeCookerCaseLoss.value_or(QString()), QLatin1String(c.caseLoss));
    }
}

// Needs no database: the result is built by hand and shown on plain widgets, once for a storage
// combination boiler and once for a heat pump.
TEST(BoilerTaken, ShowsTheChoiceOnTheTabs) {
    // The parents are declared before the widgets placed in them. Locals are destroyed in reverse
    // order, so each child leaves its parent first; otherwise the parent would delete a widget
    // that lives on the stack.
    QWidget owner;
    QLabel summary(&owner), fghrSummary(&owner);
    // Radio buttons of one parent exclude each other: one parent for each group of them.
    QWidget efficiencyGroup, combiGroup, insulationGroup;
    QRadioButton fromDatabase(&efficiencyGroup), instant(&combiGroup), primary(&combiGroup),
        secondary(&combiGroup), factory(&insulationGroup);
    QCheckBox fghr(&owner);
    QPushButton cancel(&owner), fghrButton(&owner);
    QComboBox source(&owner);
    // The list needs an entry 2 for the combination source to be selectable.
    for (int i = 0; i < 9; ++i)
        source.addItem(QString::number(i));
    QLineEdit volume(&owner), loss(&owner), thickness(&owner), caseLoss(&owner), toWater(&owner);
    int hidden = 0, setUp = 0;
    BoilerPickerCaller caller;
    caller.SelectedBoilerST = &summary;
    caller.zSelectBoilerRB = &fromDatabase;
    caller.FlueGasHeatRecoveryCB = &fghr;
    caller.CancelBtn = &cancel;
    caller.FlueGasHeatRecoveryDBST = &fghrSummary;
    caller.FlueGassHeatRecoveryDBBT = &fghrButton;
    caller.RangeCookerEmissionFactorEC = &caseLoss;
    caller.RangeCookerHeatTransferToWaterEC = &toWater;
    caller.HotWaterSourceCB = &source;
    caller.InstantCombiRB = &instant;
    caller.StorageCombiPrimRB = &primary;
    caller.StorageCombiSecondRB = &secondary;
    caller.TankVolumeEC = &volume;
    caller.ManuDeclaredHotWaterTankLossFactorEC = &loss;
    caller.TankInsulationThicknessEC = &thickness;
    caller.FoamRB = &factory;
    // Both callbacks capture local counters by reference, so caller must not be used after this
    // test returns.
    caller.HideHeatingDetailControls = [&hidden] { ++hidden; };
    caller.SetupControls = [&setUp] { ++setUp; };

    // A value is put in first so that clearing it by the empty factor below can be seen.
    loss.setText(QStringLiteral("1.5"));
    BoilerTaken combi;
    combi.Summary = QStringLiteral("Warmco Combi 30");
    combi.HeatGeneratorTaken = true;
    combi.HotWaterChange = BoilerTaken::HotWater::Combination;
    combi.Combi = BoilerTaken::CombiKind::SecondaryStore;
    combi.TankVolume = QStringLiteral("45.50");
    combi.TankInsulationThickness = QStringLiteral("25.0");
    // An empty string held in the optional means "clear the field". Leaving the optional unset
    // would keep the 1.5.
    combi.TankLossFactor = QString();
    combi.FghrChange = BoilerTaken::Fghr::Removed;
    // Both controls start disabled, so the later check proves that removing the integral unit
    // gives them back to the user.
    fghr.setEnabled(false);
    fghrButton.setEnabled(false);
    ShowBoilerTaken(combi, caller);
    EXPECT_EQ(summary.text(), combi.Summary);
    EXPECT_TRUE(fromDatabase.isChecked());
    EXPECT_EQ(source.currentIndex(), 2);
    EXPECT_TRUE(secondary.isChecked());
    EXPECT_EQ(volume.text(), QStringLiteral("45.50"));
    EXPECT_EQ(thickness.text(), QStringLiteral("25.0"));
    EXPECT_TRUE(loss.text().isEmpty());
    // Nothing set in combi names the kind of insulation; the button is checked as part of showing
    // this boiler's store.
    EXPECT_TRUE(factory.isChecked());
    EXPECT_TRUE(fghr.isEnabled() && !fghr.isChecked() && fghrButton.isEnabled());
    EXPECT_EQ(fghrSummary.text(), QStringLiteral("..."));
    EXPECT_EQ(setUp, 1);

    // The fields not set here keep their defaults, and the default hot water change keeps the
    // source chosen by the previous call.
    BoilerTaken pump;
    pump.TankLossFactor = QStringLiteral("2.20");
    pump.HideHeatingDetails = true;
    ShowBoilerTaken(pump, caller);
    EXPECT_EQ(loss.text(), QStringLiteral("2.20"));
    EXPECT_EQ(source.currentIndex(), 2); // kept
    // The heating details are hidden when the result asks for it, here by the second call alone,
    // while SetupControls ran once in both calls.
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(setUp, 2);
}
