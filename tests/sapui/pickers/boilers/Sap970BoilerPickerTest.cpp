/*
 * Checks the boiler picker TSelectBoilerDlg, which takes the main fuel's name at creation and
 * fills its manufacturer list there and then. Choosing a manufacturer fills the grid with that
 * maker's boilers for the fuel, or gives a message when none match. The tests make that choice
 * through the combo box, read the cells back by boiler reference, and finally run the dialog
 * modally to see which rows OK accepts.
 */
#include "corewidgets/dialogs/ModalRunner.h"
#include "sapmodel/project/SharedResultTexts.h"
#include "sapui/pickers/boilers/TSelectBoilerDlg.h"
#include "tests/sapui/pickers/PickerFixtures.h"

#include <QListWidget>

using namespace picker_fixtures;

namespace {

// A full entry of the manufacturer list: the name followed by the maker's index, 17, in braces.
// The index is read back out of this text once the dialog has closed.
const QString kAcme = QStringLiteral("Acme Heating Ltd{17}");
const QString kNoMatch =
    QStringLiteral("This manufacturer does not make a boiler which matches your criteria.");

// The grid is refilled by the choice of maker, so it is read only after that. Blank rows are
// dropped, which makes "nothing listed" an empty list.
QStringList References(TSelectBoilerDlg& Picker, const QString& Maker) {
    ChooseManufacturer(Picker.BoilerManufacturersCB(), Maker);
    QStringList refs = Column(Picker.BoilersSG(), 0);
    refs.removeAll(QString());
    return refs;
}

// Finds the boiler's row below the headings. "no row" keeps a boiler that is not listed apart from
// one whose cell is empty.
QString Cell(const QTableWidget* Grid, const QString& Reference, int Col) {
    for (int row = 1; row < Grid->rowCount(); ++row)
        if (GridCell(Grid, 0, row) == Reference)
            return GridCell(Grid, Col, row);
    return QStringLiteral("no row");
}

} // namespace

TEST_F(PickerDatabase, Sap970PickerListsTheBoilersOfTheMainFuel) {
    // Mains gas is database code 1, both LPG fuels code 2, heating oil code 3; any other fuel
    // has no code and lists nothing.
    struct Case {
        const char* fuel;
        QStringList refs;
    };
    const Case cases[] = {
        {"Gas (mains)", {"1001"}},
        {"Bulk LPG", {"1002"}},
        {"Bottled gas - propane 47kg cylinder", {"1002"}},
        {"Heating oil", {"1003"}},
        {"House coal", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fuel);
        // The messages of the case before would otherwise be counted in this one.
        TestUser().clear();
        TSelectBoilerDlg picker(QString::fromUtf8(c.fuel));
        EXPECT_EQ(References(picker, kAcme), c.refs);
        // The message comes once, from the choice made in References; creating the picker selects
        // no maker that could trigger it earlier.
        EXPECT_EQ(MessageTexts(), c.refs.isEmpty() ? QStringList{kNoMatch} : QStringList{});
    }
}

TEST_F(PickerDatabase, Sap970PickerShowsTheMakerAndTheCodedCells) {
    TSelectBoilerDlg picker(QStringLiteral("Heating oil"));
    // Every manufacturer as "name{index}", filled at creation.
    EXPECT_EQ(Items(picker.BoilerManufacturersCB()),
              (QStringList{kAcme, QStringLiteral("Beta Boilers{18}")}));
    const QTableWidget* grid = picker.BoilersSG();
    // The cells below are read by column index, so the test stops here if the layout has another
    // width.
    ASSERT_EQ(grid->columnCount(), 39);
    EXPECT_EQ(GridCell(grid, 35, 0), QStringLiteral("\"Keep-hot\" Facility"));
    // Acme has one boiler for each of these fuels, so row 1 holds 1001, 1002 and 1003 in turn, and
    // column 9 shows the matching fuel word.
    for (const char* fuel : {"Gas (mains)", "Bulk LPG", "Heating oil"}) {
        TSelectBoilerDlg each{QString::fromUtf8(fuel)};
        ChooseManufacturer(each.BoilerManufacturersCB(), kAcme);
        const QString ref = GridCell(each.BoilersSG(), 0, 1);
        SCOPED_TRACE(ref.toStdString());
        // The address follows the manufacturer list.
        const QListWidget* address = each.findChild<QListWidget*>("BoilerMakerAddressLB");
        // Item 0 is read next, and a list that was never filled must stop the test before that.
        ASSERT_GT(address->count(), 2);
        EXPECT_EQ(address->item(0)->text(), QStringLiteral("Acme Heating Ltd"));
        // The expected cells are picked by the reference found in row 1. Anything other than 1001
        // or 1002 is held to the oil boiler's values.
        struct Expected {
            int col;
            const char* text;
        };
        // Store temperature and heat loss: exactly -1 shows "n/a", -1.5 its figure.
        const std::vector<Expected> cells =
            ref == u"1001"   ? std::vector<Expected>{{1, "Acme Heating Ltd"},
                                                     {2, "Acme Heating"},
                                                     {6, "91.30%"},
                                                     {9, "Gas"},
                                                     {12, "Combi"},
                                                     {16, "9.50kW"},
                                                     {21, "LPG"},
                                                     {33, "n/a"},
                                                     {34, "-1.5"},
                                                     {37, "25.5"}}
            : ref == u"1002" ? std::vector<Expected>{{9, "LPG"}, {33, "65.0"}, {34, "1.6"}}
                             : std::vector<Expected>{{9, "Oil"}, {33, "n/a"}, {34, "n/a"}};
        for (const Expected& e : cells)
            EXPECT_EQ(Cell(each.BoilersSG(), ref, e.col), QString::fromUtf8(e.text)) << e.col;
    }
}

// An entry without a number in braces gives no maker to look up. That is treated differently from
// a maker without a matching boiler: no message appears.
TEST_F(PickerDatabase, Sap970PickerWithoutAMakerIndexListsNothingQuietly) {
    TSelectBoilerDlg picker(QStringLiteral("Gas (mains)"));
    picker.BoilerManufacturersCB()->addItem(QStringLiteral("No index"));
    ChooseManufacturer(picker.BoilerManufacturersCB(), QStringLiteral("No index"));
    // The two rows are the headings and one blank row, which remains when there is nothing to
    // list.
    EXPECT_EQ(picker.BoilersSG()->rowCount(), 2);
    EXPECT_TRUE(MessageTexts().isEmpty());
}

TEST_F(PickerDatabase, Sap970PickerClosesOnARowWithAReference) {
    TSelectBoilerDlg picker(QStringLiteral("Gas (mains)"));
    ChooseManufacturer(picker.BoilerManufacturersCB(), kAcme);
    ScriptedModalRunner runner;
    // OK on the empty row is refused, then on the boiler's row taken.
    runner.queue([](QDialog& Dialog) {
        auto& p = static_cast<TSelectBoilerDlg&>(Dialog);
        // Row 1 is the only boiler listed for mains gas, so row 2 is blank and has no reference to
        // return.
        p.BoilersSG()->setCurrentCell(2, 0);
        return int(QDialog::Accepted);
    });
    runner.queue([](QDialog& Dialog) {
        static_cast<TSelectBoilerDlg&>(Dialog).BoilersSG()->setCurrentCell(1, 0);
        return int(QDialog::Accepted);
    });
    EXPECT_EQ(RunModal(picker), QDialog::Accepted);
    // One refusal shows that the second step, on the boiler's row, was accepted at once.
    EXPECT_EQ(runner.refusedCloses(), 1);
    EXPECT_EQ(MessageTexts(), QStringList{QStringLiteral("Please select a boiler from the list.")});
    // What the caller reads: the reference and the manufacturer's index.
    EXPECT_EQ(GridCell(picker.BoilersSG(), 0, picker.BoilersSG()->currentRow()),
              QStringLiteral("1001"));
    // BracedId takes the 17 from the end of "Acme Heating Ltd{17}".
    EXPECT_EQ(BracedId(picker.BoilerManufacturersCB()->currentText()), 17);
}
