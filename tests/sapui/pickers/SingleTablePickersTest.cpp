/*
 * Drives the pickers that show a single product table against the fixture database and checks
 * their grids, status questions and saved lines. A test gives a picker its table key, lets it list
 * the makers, chooses a maker and perhaps a row, then presses OK through PressOk or calls
 * SelectSystem. The scripted user supplies the answers and records the messages. That record is
 * shared by all pickers of a test, so loops that expect an exact message clear it first.
 * References, row orders and cell texts in the expectations come from the fixture files and change
 * with them.
 */
#include "corewidgets/dialogs/ModalRunner.h"
#include "sapmodel/products/PcdbTableKeys.h"
#include "sapui/pickers/TCommunityHeatingNetworkDlg.h"
#include "sapui/pickers/THeatingControlsDlg.h"
#include "sapui/pickers/TMVHRDuctDlg.h"
#include "sapui/pickers/TzFGHRDlg.h"
#include "sapui/pickers/TzWHRRDlg.h"
#include "tests/sapui/pickers/PickerFixtures.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

#include <functional>

using namespace picker_fixtures;

namespace {

// This text and the next are compared whole with the recorded messages, so they must match the
// pickers' wording letter for letter.
const QString kNoMatch =
    QStringLiteral("This manufacturer does not make a systems that match your criteria.");
const QString kIllustrative = QStringLiteral("The selected product is \"illustrative "
                                             "(non-existent)\" and cannot be used in your SAP "
                                             "assesment.");

// The person presses OK (answering each question asked with the answers given); the result the
// picker closed with, and how many closes its checks refused.
struct OkPressed {
    int result;
    int refused;
};
OkPressed PressOk(QDialog& Picker) {
    ScriptedModalRunner runner;
    // Just one press of OK is queued. If the picker's checks refuse it, the runner has nothing
    // left to do and the dialog ends as Rejected, with one refused close counted.
    runner.queue([](QDialog&) { return int(QDialog::Accepted); });
    const int result = RunModal(Picker);
    return {result, runner.refusedCloses()};
}

// A WWHR picker set up by its caller for the table key.
struct WWHRPicker {
    TzWHRRDlg dialog;
    // The order matters: the key decides what the fill lists, and FormShow comes last, as when the
    // dialog opens on a filled list.
    explicit WWHRPicker(const QString& Key) {
        dialog.zTableFormatST->setText(Key);
        dialog.FillListAndClearTable();
        dialog.FormShow();
    }
    // Only makes the product current; nothing is saved until the test calls SelectSystem. A brand
    // or reference that isn't found fails inside the helpers, but the test itself carries on.
    void choose(const QString& Brand, const QString& Reference) {
        ChooseManufacturer(dialog.ManufacturersList, Brand);
        ClickReference(dialog.Grid, Reference);
    }
};

} // namespace

// ---- The common pattern ----

TEST_F(PickerDatabase, ATableKeyWithoutRecordsListsNoMakerAndTellsNothing) {
    // Each picker's caller set-up with a key no record carries.
    struct Member {
        const char* name;
        // Returns the base class pointer, so that one loop can check dialogs of different types.
        std::function<std::unique_ptr<ProductPicker>()> setUp;
    };
    const Member members[] = {
        {"WWHR",
         [] {
             // The key label is left as the constructor made it. The next two cases use an unknown
             // key and an empty one.
             auto p = std::make_unique<TzWHRRDlg>();
             p->FillListAndClearTable();
             return std::unique_ptr<ProductPicker>(std::move(p));
         }},
        {"FGHR",
         [] {
             auto p = std::make_unique<TzFGHRDlg>();
             p->zTableFormatST->setText(QStringLiteral("$999,999"));
             p->FillListAndClearTable();
             return std::unique_ptr<ProductPicker>(std::move(p));
         }},
        {"controls",
         [] {
             auto p = std::make_unique<THeatingControlsDlg>();
             p->zTableFormatST->clear();
             p->FillListAndClearTable();
             return std::unique_ptr<ProductPicker>(std::move(p));
         }},
    };
    for (const Member& member : members) {
        SCOPED_TRACE(member.name);
        const auto picker = member.setUp();
        EXPECT_EQ(picker->ManufacturersList->count(), 0);
        // The heading row and the empty row remain even without products. Column skips the
        // heading, so it yields one empty text and not an empty list.
        EXPECT_EQ(picker->Grid->rowCount(), 2);
        EXPECT_EQ(Column(picker->Grid, 0), QStringList{QString()});
        EXPECT_TRUE(MessageTexts().isEmpty());
    }
}

TEST_F(PickerDatabase, StatusOneIsRefusedAndOtherStatusesAreAsked) {
    // The heating controls: 696301 is illustrative (status 1); the FGHR 060002 under
    // investigation (status 2), taken only on Yes.
    THeatingControlsDlg controls;
    controls.zTableFormatST->setText(QStringLiteral("$371,471"));
    controls.FillListAndClearTable();
    EXPECT_EQ(Items(controls.ManufacturersList),
              (QStringList{QStringLiteral("notional dwelling"), QStringLiteral("Zenex")}));
    // Choosing the maker already makes row 1 current, so OK acts on its first product without a
    // click.
    ChooseManufacturer(controls.ManufacturersList, QStringLiteral("notional dwelling"));
    const OkPressed refused = PressOk(controls);
    EXPECT_EQ(refused.result, QDialog::Rejected); // no answer left: the person gave up
    EXPECT_EQ(refused.refused, 1);
    EXPECT_EQ(MessageTexts(), QStringList{kIllustrative});
    EXPECT_EQ(TestUser().messages().front().kind, MessageKind::Plain);
    // The label still shows its placeholder, so the refused product was not written to it.
    EXPECT_EQ(controls.SavedSystemST->text(), QStringLiteral("..."));

    for (const MessageResult answer : {MessageResult::No, MessageResult::Yes}) {
        // Both answers start from an empty record and a new dialog, so that the message of the
        // first round and its label can't satisfy the second.
        TestUser().clear();
        TzFGHRDlg fghr;
        fghr.zTableFormatST->setText(QStringLiteral("$313,413"));
        fghr.FillListAndClearTable();
        ChooseManufacturer(fghr.ManufacturersList, QStringLiteral("Zenex"));
        // The question comes up while the dialog is closing, so the answer must be waiting before
        // OK is pressed.
        TestUser().queueAnswer(answer);
        const OkPressed pressed = PressOk(fghr);
        EXPECT_EQ(MessageTexts(), QStringList{QStringLiteral("under investigation")});
        EXPECT_EQ(TestUser().messages().front().kind, MessageKind::Confirmation);
        if (answer == MessageResult::Yes) {
            EXPECT_EQ(pressed.result, QDialog::Accepted);
            EXPECT_TRUE(fghr.SavedSystemST->text().startsWith(QStringLiteral("060002,020006,2,")));
        } else {
            // No keeps the dialog open, which counts as one refused close, and leaves the label
            // untouched.
            EXPECT_EQ(pressed.refused, 1);
            EXPECT_EQ(fghr.SavedSystemST->text(), QStringLiteral("..."));
        }
    }
}

TEST_F(PickerDatabase, TheEmptyRowChoosesNothingAndCloses) {
    TzFGHRDlg fghr;
    fghr.zTableFormatST->setText(QStringLiteral("$312,412"));
    fghr.FillListAndClearTable();
    // A recognisable text stands in for an earlier choice. If OK on the empty row wrote anything,
    // even an empty line, the check below would show it.
    fghr.SavedSystemST->setText(QStringLiteral("the stored line"));
    ChooseManufacturer(fghr.ManufacturersList, QStringLiteral("Zenex"));
    // Choosing the maker put the selection on row 1, so it has to be moved to the last row, which
    // is the empty one.
    fghr.Grid->setCurrentCell(fghr.Grid->rowCount() - 1, 0);
    EXPECT_EQ(PressOk(fghr).result, QDialog::Accepted);
    EXPECT_EQ(fghr.SavedSystemST->text(), QStringLiteral("the stored line"));
    EXPECT_TRUE(MessageTexts().isEmpty());
}

// ---- WWHR ----

TEST_F(PickerDatabase, WWHRGridRowsAndTheMakersAddress) {
    WWHRPicker picker(PcdbTable::T353_453);
    EXPECT_EQ(Items(picker.dialog.ManufacturersList), QStringList{QStringLiteral("Shower-save")});
    ChooseManufacturer(picker.dialog.ManufacturersList, QStringLiteral("Shower-save"));
    const QTableWidget* grid = picker.dialog.Grid;
    EXPECT_EQ(grid->columnCount(), 11);
    EXPECT_EQ(GridCell(grid, 10, 0), QStringLiteral("DB Entry Date"));
    // Four products in list order (filed by model) and the empty row; row 1 current.
    EXPECT_EQ(Column(grid, 0), (QStringList{"80005", "80003", "80002", "80004", ""}));
    EXPECT_EQ(grid->currentRow(), 1);
    // The cells expected in grid row 3, where 80002 stands after 80005 and 80003.
    const QStringList row = {
        "80002", "20064",   "Hei-tech b.v.", "Shower-save", "Recoh-vert RV2",   "System B",
        "2012",  "current", "51.80",         "0.98",        "2015/Aug/17 12:52"};
    for (int col = 0; col < 11; ++col)
        EXPECT_EQ(GridCell(grid, col, 3), row[col]) << col;
    // The maker of column 1, from the SAP 2009 file's makers, one non-empty field a line.
    ClickReference(picker.dialog.Grid, QStringLiteral("80003"));
    // The address list is read top to bottom, so the check covers the order of the lines as well
    // as their texts.
    QStringList address;
    for (int i = 0; i < picker.dialog.AddressList->count(); ++i)
        address << picker.dialog.AddressList->item(i)->text();
    EXPECT_EQ(address,
              (QStringList{"Hei-tech b.v.", "Kanaalweg 4", "Utrecht", "www.heitech.example"}));
}

// One dialog is taken through refusal, storage, instantaneous and storage again, and each step
// relies on the state the last one left. SelectSystem(0) saves the storage system, 1 and 2 the two
// instantaneous ones.
TEST_F(PickerDatabase, WWHRInstantaneousAndStorageSystemsExcludeEachOther) {
    WWHRPicker picker(PcdbTable::T353_453);
    TzWHRRDlg& d = picker.dialog;
    // The dialog is not shown on screen, so isVisible would be false for every child. isHidden
    // tells whether the widget itself was hidden.
    EXPECT_FALSE(d.StorageSystemGB->isHidden());
    EXPECT_FALSE(d.SelectAsStorageSystemBT->isHidden());

    // The storage system is no instantaneous one, nor the reverse.
    picker.choose(QStringLiteral("Shower-save"), QStringLiteral("80003"));
    // 80003 is a storage system and 80002 an instantaneous one, so both calls are refused. The two
    // messages are then checked together, in the order of the calls.
    d.SelectSystem(1);
    picker.choose(QStringLiteral("Shower-save"), QStringLiteral("80002"));
    d.SelectSystem(0);
    EXPECT_EQ(MessageTexts(),
              (QStringList{QStringLiteral("The selected WWHR system is not an instantaneous type"),
                           QStringLiteral("The selected WWHR system is not a storage type")}));
    EXPECT_TRUE(d.SavedSystem1ST->text().isEmpty());
    EXPECT_TRUE(d.SavedStorageSystemST->text().isEmpty());

    // A storage system chosen, with its counts and volume...
    picker.choose(QStringLiteral("Shower-save"), QStringLiteral("80003"));
    d.SelectSystem(0);
    EXPECT_TRUE(d.SavedStorageSystemST->text().startsWith(QStringLiteral("080003,")));
    EXPECT_FALSE(d.StorageSystemST->text().isEmpty());
    // The values differ from zero and from empty, so that the clearing checked further down can be
    // seen.
    d.WWHRTotalShowersAndBathsSP->setValue(3);
    d.WWHR_BathsAndShowersToWWHRSSP->setValue(2);
    d.WWHRDedicatedStorageVolumeEC->setText(QStringLiteral("150"));
    // ... is cleared whole when system 1 is chosen,
    picker.choose(QStringLiteral("Shower-save"), QStringLiteral("80002"));
    d.SelectSystem(1);
    d.WWHR_ShowersWithBath1EC->setValue(1);
    d.WWHR_ShowersWithOUTBath1EC->setValue(2);
    // No new choice is needed: 80002 is still the current row, so system 2 gets the same saved
    // line as system 1.
    d.SelectSystem(2);
    d.WWHR_ShowersWithBath2EC->setValue(1);
    EXPECT_TRUE(d.SavedSystem1ST->text().startsWith(QStringLiteral("080002,")));
    EXPECT_EQ(d.SavedSystem2ST->text(), d.SavedSystem1ST->text());
    EXPECT_TRUE(d.StorageSystemST->text().isEmpty());
    EXPECT_TRUE(d.SavedStorageSystemST->text().isEmpty());
    EXPECT_EQ(d.WWHRTotalShowersAndBathsSP->value(), 0);
    EXPECT_EQ(d.WWHR_BathsAndShowersToWWHRSSP->value(), 0);
    EXPECT_TRUE(d.WWHRDedicatedStorageVolumeEC->text().isEmpty());
    // and choosing a storage system again empties both instantaneous systems and their counts.
    picker.choose(QStringLiteral("Shower-save"), QStringLiteral("80003"));
    d.SelectSystem(0);
    // The object name is added to a failure, since the loop would otherwise not tell which label
    // was left filled.
    for (const QLabel* label : {d.System1ST, d.SavedSystem1ST, d.System2ST, d.SavedSystem2ST})
        EXPECT_TRUE(label->text().isEmpty()) << label->objectName().toStdString();
    for (const QSpinBox* count : {d.WWHR_ShowersWithBath1EC, d.WWHR_ShowersWithOUTBath1EC,
                                  d.WWHR_ShowersWithBath2EC, d.WWHR_ShowersWithOUTBath2EC})
        EXPECT_EQ(count->value(), 0) << count->objectName().toStdString();
}

TEST_F(PickerDatabase, WWHRStatusesDecideWhetherASystemIsSelected) {
    // Each case gives the product, the answers waiting for its question, whether a line is saved
    // and the message expected. An empty message means that the picker should say nothing. 80004
    // appears twice because its status leaves the decision to the user.
    struct Case {
        const char* reference;
        std::vector<MessageResult> answers;
        bool selected;
        QString message;
    };
    const Case cases[] = {
        {"80005", {}, false, kIllustrative},
        {"80004", {MessageResult::No}, false, QStringLiteral("under investigation")},
        {"80004", {MessageResult::Yes}, true, QStringLiteral("under investigation")},
        {"80002", {}, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reference);
        TestUser().clear();
        // A new picker for each case, so that a line saved by an earlier one can't pass for a
        // selection.
        WWHRPicker picker(PcdbTable::T353_453);
        picker.choose(QStringLiteral("Shower-save"), QString::fromUtf8(c.reference));
        for (MessageResult answer : c.answers)
            TestUser().queueAnswer(answer);
        picker.dialog.SelectSystem(1);
        EXPECT_EQ(!picker.dialog.SavedSystem1ST->text().isEmpty(), c.selected);
        // A list holding one empty text is not equal to an empty list, so the case without a
        // message needs a list of its own.
        EXPECT_EQ(MessageTexts(), c.message.isEmpty() ? QStringList{} : QStringList{c.message});
    }
}

TEST_F(PickerDatabase, TheSap2009WWHRTableHasNoStorageSystemsAndNoTypeCheck) {
    WWHRPicker picker(PcdbTable::T351_451);
    EXPECT_TRUE(picker.dialog.StorageSystemGB->isHidden());
    EXPECT_TRUE(picker.dialog.SelectAsStorageSystemBT->isHidden());
    // The brand is spelled with a capital S in this table, unlike in the 353 table, and the maker
    // is looked up by exact text.
    picker.choose(QStringLiteral("Shower-Save"), QStringLiteral("80001"));
    picker.dialog.SelectSystem(1);
    EXPECT_TRUE(MessageTexts().isEmpty());
    EXPECT_FALSE(picker.dialog.System1ST->text().isEmpty());
    EXPECT_TRUE(picker.dialog.SavedSystem1ST->text().startsWith(QStringLiteral("080001,")));
}

TEST_F(PickerDatabase, ASpinEditSetBelowZeroShowsZero) {
    TzWHRRDlg picker;
    // The boxes are found by type, so a spin box added to the dialog later is covered without a
    // change here.
    for (QSpinBox* spin : picker.findChildren<QSpinBox*>()) {
        spin->setValue(-3);
        EXPECT_EQ(spin->value(), 0) << spin->objectName().toStdString();
        // A second value shows that the box accepts ordinary numbers and isn't simply fixed at 0.
        spin->setValue(4);
        EXPECT_EQ(spin->value(), 4) << spin->objectName().toStdString();
    }
}

// ---- FGHR ----

TEST_F(PickerDatabase, FGHRListsIntegralOnlyMakersButNeverTheirProducts) {
    TzFGHRDlg picker;
    picker.zTableFormatST->setText(PcdbTable::T312_412);
    picker.FillListAndClearTable();
    EXPECT_EQ(Items(picker.ManufacturersList),
              (QStringList{QStringLiteral("Integra"), QStringLiteral("Zenex")}));
    // The maker list takes in every brand of the table, while the grid leaves out integral-only
    // products. Integra has no others here, so choosing it brings the no-match message and an
    // empty grid.
    ChooseManufacturer(picker.ManufacturersList, QStringLiteral("Integra"));
    EXPECT_EQ(MessageTexts(), QStringList{kNoMatch});
    EXPECT_EQ(TestUser().messages().front().kind, MessageKind::Plain);
    EXPECT_EQ(Column(picker.Grid, 0), QStringList{QString()});
}

TEST_F(PickerDatabase, FGHRGridGrowsBySevenColumnsPerEquation) {
    TzFGHRDlg picker;
    picker.zTableFormatST->setText(PcdbTable::T312_412);
    picker.FillListAndClearTable();
    ChooseManufacturer(picker.ManufacturersList, QStringLiteral("Zenex"));
    const QTableWidget* grid = picker.Grid;
    // GS-3 has two equations: 23 + 2 x 7 columns, the second headed with B.
    EXPECT_EQ(grid->columnCount(), 23 + 2 * 7);
    EXPECT_EQ(GridCell(grid, 23, 0), QStringLiteral("Space heating requirement A"));
    EXPECT_EQ(GridCell(grid, 30, 0), QStringLiteral("Space heating requirement B"));
    EXPECT_EQ(GridCell(grid, 36, 0), QStringLiteral("Coef c for equ B for other boilers"));
    // Both are filed under their model, the later read first.
    EXPECT_EQ(Column(grid, 0), (QStringList{"60003", "60001", ""}));
    // GS-1: its one equation in three decimals; GS-3's second equation fills the new columns.
    EXPECT_EQ(GridCell(grid, 22, 2), QStringLiteral("1"));
    EXPECT_EQ(GridCell(grid, 24, 2), QStringLiteral("4.300"));
    EXPECT_EQ(GridCell(grid, 29, 2), QStringLiteral("2.000"));
    // Row 2 is GS-1, which has no second equation, so its B cells stay empty. Row 1 is GS-3, whose
    // B values begin in the same column.
    EXPECT_EQ(GridCell(grid, 30, 2), QString());
    EXPECT_EQ(GridCell(grid, 30, 1), QStringLiteral("600.000"));
    EXPECT_EQ(GridCell(grid, 14, 2), QStringLiteral("45.00"));
    // The address of column 2's maker.
    EXPECT_EQ(picker.AddressList->item(0)->text(), QStringLiteral("Zenex Technologies Ltd"));
}

// ---- Heating controls ----

TEST_F(PickerDatabase, HeatingControlsShowTheirCodesByName) {
    THeatingControlsDlg picker;
    picker.zTableFormatST->setText(QStringLiteral("$371,471"));
    picker.FillListAndClearTable();
    // Zenex's first product becomes current with this choice, and OK below saves it without a
    // click.
    ChooseManufacturer(picker.ManufacturersList, QStringLiteral("Zenex"));
    EXPECT_EQ(picker.Grid->columnCount(), 16);
    EXPECT_EQ(GridCell(picker.Grid, 9, 1), QStringLiteral("TTZC"));
    EXPECT_EQ(GridCell(picker.Grid, 15, 1),
              QStringLiteral("Incompatible with separate control device"));
    EXPECT_EQ(GridCell(picker.Grid, 13, 1), QStringLiteral("3.00"));
    EXPECT_EQ(PressOk(picker).result, QDialog::Accepted);
    EXPECT_TRUE(picker.SavedSystemST->text().startsWith(QStringLiteral("696302,")));
}

// ---- MVHR ducts ----

TEST_F(PickerDatabase, DuctMakerIsFoundThroughItsPartBeforeTheBrace) {
    // A brand with ducts only under another key is listed, and shows the no-match message.
    gProductDatabase.GlobalMVHRDuctList.add(
        QStringLiteral("Old Duct"),
        std::make_unique<TMVHRDuct_2012>(
            QStringLiteral("$341,440"),
            QStringLiteral("520099,020023,0,2011/Nov/26 10:05,Ducts Ltd,Older Ducts,OD1,,2010,"
                           "current,1")));
    // The maker and duct are the stored texts handed to the dialog; the last two members are what
    // it should show. 520002 is the second duct of its maker, so it is expected in row 2.
    struct Case {
        const char* maker;
        const char* duct;
        const char* chosenMaker;
        int currentRow;
    };
    const Case cases[] = {
        {"Air Excellent", "520002", "Air Excellent", 2},
        {"Air Excellent{520002}", "520002", "Air Excellent", 2},
        // A duct that is not among the maker's rows leaves row 1 current.
        {"Air Excellent", "999", "Air Excellent", 1},
        {"Nobody", "", "", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maker);
        TMVHRDuctDlg picker;
        // All stored values go in before FormShow, which lists the makers, looks for the stored
        // one and then for its duct.
        picker.zTableStringToLookup = PcdbTable::T341_441;
        picker.SelectedMechVentDuctMakerStr = QString::fromUtf8(c.maker);
        picker.SelectedMechVentDuctStr = QString::fromUtf8(c.duct);
        picker.FormShow();
        EXPECT_EQ(Items(picker.ManufacturersList),
                  (QStringList{QStringLiteral("Air Excellent"), QStringLiteral("Older Ducts")}));
        // With two makers listed, an unknown stored name such as Nobody selects neither, so the
        // current text is empty.
        EXPECT_EQ(picker.ManufacturersList->currentText(), QString::fromUtf8(c.chosenMaker));
        EXPECT_EQ(picker.Grid->currentRow(), c.currentRow);
        EXPECT_EQ(picker.zTableFormatST->text(), QStringLiteral("$341,441"));
    }
    // A new picker with no stored maker, so that both makers are chosen by hand.
    TMVHRDuctDlg picker;
    picker.zTableStringToLookup = PcdbTable::T341_441;
    picker.FormShow();
    ChooseManufacturer(picker.ManufacturersList, QStringLiteral("Older Ducts"));
    EXPECT_EQ(MessageTexts(), QStringList{kNoMatch});
    ChooseManufacturer(picker.ManufacturersList, QStringLiteral("Air Excellent"));
    EXPECT_EQ(Column(picker.Grid, 8), (QStringList{"semi-rigid", "rigid", ""}));
}

// SetUp loads the database anew for each test, so the extra brand added in the test above does not
// count here and Air Excellent is the only maker.
TEST_F(PickerDatabase, ASingleDuctMakerIsChosenWhenTheStoredOneIsUnknown) {
    TMVHRDuctDlg picker;
    picker.zTableStringToLookup = PcdbTable::T341_441;
    // Neither the whole text nor the part before the brace names a listed maker. With a single
    // maker in the list, FormShow falls back to that one and fills the grid.
    picker.SelectedMechVentDuctMakerStr = QStringLiteral("Gone Ltd{5}");
    picker.FormShow();
    EXPECT_EQ(picker.ManufacturersList->currentText(), QStringLiteral("Air Excellent"));
    EXPECT_EQ(Column(picker.Grid, 0), (QStringList{"520001", "520002", ""}));
    EXPECT_EQ(picker.OKBtn->text(), QStringLiteral("Use the selected duct"));
}

// ---- Community heat networks ----

TEST_F(PickerDatabase, NetworksAreAllListedWithTheirDescription) {
    TCommunityHeatingNetworkDlg picker;
    picker.zTableFormatST->setText(PcdbTable::T501_601);
    picker.FillListAndClearTable();
    EXPECT_EQ(picker.Grid->columnCount(), 15);
    // Unfiled: among equal (empty) texts the later read stands first.
    EXPECT_EQ(Column(picker.Grid, 0), (QStringList{"210001", "210000", ""}));
    // Row 2 is network 210000, since 210001 stands above it.
    EXPECT_EQ(GridCell(picker.Grid, 9, 2), QStringLiteral("space and water heating"));
    EXPECT_EQ(GridCell(picker.Grid, 10, 2), QStringLiteral("actual recorded data"));
    ClickReference(picker.Grid, QStringLiteral("210001"));
    EXPECT_EQ(picker.NetworkDescriptionMemo->toPlainText(), QStringLiteral("Second network"));
    // Row 3 is the empty last row, below the heading and two networks. Only the current cell moves
    // and no click is sent, so the description must follow the current row by itself.
    picker.Grid->setCurrentCell(3, 0);
    EXPECT_TRUE(picker.NetworkDescriptionMemo->toPlainText().isEmpty());
}
