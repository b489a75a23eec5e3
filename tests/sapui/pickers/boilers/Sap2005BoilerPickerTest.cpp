/*
 * Drives the SAP 2005 boiler picker against the fixture's product database and checks which
 * boilers it lists for a fuel, how each table is laid out, what it preselects and when OK is
 * accepted. V98Picker sets the lookup key and any earlier choice on the dialog before FormShow;
 * the tests then choose a brand and read the grid back. Row 0 of the grid holds the headings and
 * column 0 the boiler reference, by which rows are found although that column is hidden. The last
 * test sets this picker beside TSelectBoilerDlg to compare where the two open.
 */
#include "corewidgets/dialogs/ModalRunner.h"
#include "sapmodel/lookups/SapFuelLookups.h"
#include "sapui/pickers/boilers/BoilerPickerTables.h"
#include "sapui/pickers/boilers/TSelectBoilerDlg.h"
#include "sapui/pickers/boilers/TSelectBoilerV98Dlg.h"
#include "tests/sapui/pickers/PickerFixtures.h"

#include <QListWidget>
#include <QScreen>

using namespace picker_fixtures;

namespace {

// A picker set up as the SAP 2005 dialog sets it up, for the main fuel of that fuel identity.
struct V98Picker {
    TSelectBoilerV98Dlg dialog;
    // The key, maker and boiler have to be on the dialog before FormShow, because FormShow fills
    // the lists and makes the first selection from them. With Maker and Boiler left out there is
    // no earlier choice to restore.
    V98Picker(V98FuelIDs Fuel, const QString& Key, const QString& Maker = QString(),
              const QString& Boiler = QString())
        : dialog(FuelNameByFuelID(Fuel)) {
        dialog.TableStringToLookup = Key;
        dialog.SelectedBoilerMakerStr = Maker;
        dialog.SelectedBoilerStr = Boiler;
        dialog.FormShow();
    }
    // Choosing the brand refills the grid, so the column is read afterwards. Blank rows give empty
    // strings; dropping them lets a brand without a match compare equal to an empty list.
    QStringList references(const QString& Brand) {
        ChooseManufacturer(dialog.ManufacturersList, Brand);
        QStringList refs = Column(dialog.Grid, 0);
        refs.removeAll(QString());
        return refs;
    }
    // The search starts at row 1 to skip the headings. A missing boiler gives "no row" and not an
    // empty string, so a case that expects an empty cell cannot pass because its boiler was not
    // listed.
    QString cell(const char* Reference, int Col) const {
        for (int row = 1; row < dialog.Grid->rowCount(); ++row)
            if (GridCell(dialog.Grid, 0, row) == QLatin1String(Reference))
                return GridCell(dialog.Grid, Col, row);
        return QStringLiteral("no row");
    }
};

V98FuelIDs Fuel(int Id) {
    return static_cast<V98FuelIDs>(Id);
}

} // namespace

TEST_F(PickerDatabase, Sap2005PickerAdmitsOneDatabaseFuelCodePerFuel) {
    // The fixture's boilers carry the database fuel code in their reference's last digits.
    struct Case {
        int fuelId;
        const char* key;
        const char* brand;
        QStringList refs;
    };
    // Fuels 3 and 4 both find 10641, while 1 finds 10642 and 6 finds 10643. Fuels 13 to 19 are
    // looked up in another table, under $121,221. Fuels 2 and 5 match none of Acme's boilers, so
    // they expect an empty list and the messages that go with it.
    const Case cases[] = {
        {1, "$103,206", "Acme", {"10642"}},
        {3, "$103,206", "Acme", {"10641"}},
        {4, "$103,206", "Acme", {"10641"}},
        {6, "$103,206", "Acme", {"10643"}},
        {13, "$121,221", "Burnall", {"121011"}},
        {14, "$121,221", "Burnall", {"121014"}},
        {15, "$121,221", "Burnall", {"121012"}},
        {16, "$121,221", "Burnall", {"121020"}},
        {18, "$121,221", "Burnall", {"121023"}},
        {19, "$121,221", "Burnall", {"121021"}},
        {2, "$103,206", "Acme", {}},
        {5, "$103,206", "Acme", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fuelId);
        // Messages pile up in the test user, and the count below is for one case only.
        TestUser().clear();
        V98Picker picker(Fuel(c.fuelId), QLatin1String(c.key));
        EXPECT_EQ(picker.references(QLatin1String(c.brand)), c.refs);
        // The only brand is chosen when shown, then again by the person: told twice.
        EXPECT_EQ(MessageTexts().size(), c.refs.isEmpty() ? 2 : 0);
    }
}

TEST_F(PickerDatabase, Sap2005PickerLaysOutEachTable) {
    // Heading count, brand, a boiler and some of its cells; the maker's reference always in
    // column 40, shown only where the table has 41 headings.
    struct Expected {
        // Column index in the grid, counted from 0 with the hidden columns included.
        int col;
        const char* text;
    };
    struct Case {
        const char* key;
        int fuelId;
        const char* brand;
        const char* ref;
        // Number of columns with a heading in this table; the last heading is at index headings -
        // 1.
        int headings;
        std::vector<Expected> cells;
    };
    const Case cases[] = {
        {"$103,206",
         1,
         "Acme",
         "10642",
         41,
         {{1, ""},
          {2, "Acme Heating"},
          {7, "90.50%"},
          {10, "Gas"},
          {16, "No"},
          {34, "n/a"},
          {35, "-1.5"},
          {37, "No"},
          {39, "2011/Sep/06 13:11"},
          {40, "1"}}},
        {"$103,206", 6, "Acme", "10643", 41, {{10, "Oil"}, {16, "n/a"}}},
        // Code 14 has an empty row in the fuel words.
        {"$121,221", 14, "Burnall", "121014", 32, {{10, ""}, {11, "CPSU"}, {16, "5.00kW"}}},
        // Without a declared efficiency, the mean of the tests' efficiencies.
        {"$121,221", 16, "Burnall", "121020", 32, {{7, "63.38%"}, {30, "0.50"}, {40, "2"}}},
        {"$131,231",
         1,
         "Acme",
         "131011",
         29,
         {{17, "1.25kW"}, {18, "22.20kW"}, {28, "2011/Sep/06 13:11"}}},
        {"$141,241",
         1,
         "Acme",
         "141011",
         21,
         {{7, "2008"}, {9, "Gas"}, {10, ""}, {13, "1.000"}, {17, "1"}, {20, ""}, {40, "1"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ref);
        V98Picker picker(Fuel(c.fuelId), QLatin1String(c.key));
        ChooseManufacturer(picker.dialog.ManufacturersList, QLatin1String(c.brand));
        const QTableWidget* grid = picker.dialog.Grid;
        // With 41 headings the last one is at column 40 and names the maker's reference. The
        // shorter tables end on the entry date, for example at column 31 when there are 32
        // headings.
        EXPECT_EQ(GridCell(grid, c.headings - 1, 0), c.headings == 41
                                                         ? QStringLiteral("Manufacturer id")
                                                         : QStringLiteral("DB Entry Date"));
        // The grid has the same number of columns for each table, so a shorter table hides its
        // spare columns and does not remove them.
        ASSERT_EQ(grid->columnCount(), kSap2005RowCells);
        for (const Expected& e : c.cells)
            EXPECT_EQ(picker.cell(c.ref, e.col), QString::fromUtf8(e.text)) << e.col;
        // Columns 0 to 2 are hidden in each table, as is everything past the last heading. With 21
        // headings, columns 3 to 20 are visible and 21 onwards are not.
        for (int col = 0; col < grid->columnCount(); ++col)
            EXPECT_EQ(grid->isColumnHidden(col), col < 3 || col >= c.headings) << col;
    }
}

// A key that matches no table leaves the 41-column headings in place and offers no manufacturers.
TEST_F(PickerDatabase, Sap2005PickerKeepsTheHeadingsOfAnUnknownKey) {
    V98Picker picker(Fuel(1), QStringLiteral("$999,999"));
    EXPECT_EQ(GridCell(picker.dialog.Grid, 40, 0), QStringLiteral("Manufacturer id"));
    EXPECT_EQ(picker.dialog.ManufacturersList->count(), 0);
}

TEST_F(PickerDatabase, Sap2005PickerPreselectsOnlyABoilerOfTheMainFuel) {
    // The LPG boiler is not listed for mains gas: row 1 stays current.
    V98Picker other(Fuel(1), QStringLiteral("$103,206"), QStringLiteral("Acme"),
                    QStringLiteral("10641"));
    // The saved maker is restored even though the saved boiler cannot be.
    EXPECT_EQ(other.dialog.ManufacturersList->currentText(), QStringLiteral("Acme"));
    EXPECT_EQ(other.dialog.Grid->currentRow(), 1);
    EXPECT_EQ(GridCell(other.dialog.Grid, 0, 1), QStringLiteral("10642"));
    // With one brand under the key, that brand is chosen.
    V98Picker only(Fuel(3), QStringLiteral("$103,206"), QStringLiteral("Nobody"),
                   QStringLiteral("10641"));
    // "Nobody" is not a maker under this key, yet Acme is selected, and the saved reference 10641
    // is then found because fuel 3 admits it.
    EXPECT_EQ(only.dialog.ManufacturersList->currentText(), QStringLiteral("Acme"));
    EXPECT_EQ(GridCell(only.dialog.Grid, 0, only.dialog.Grid->currentRow()),
              QStringLiteral("10641"));
}

TEST_F(PickerDatabase, Sap2005PickerReadsTheHiddenReferenceAndTheMakersAddress) {
    V98Picker picker(Fuel(1), QStringLiteral("$103,206"), QStringLiteral("Acme"));
    ClickReference(picker.dialog.Grid, QStringLiteral("10642"));
    const QListWidget* address = picker.dialog.findChild<QListWidget*>("BoilerMakerAddressLB");
    ASSERT_GT(address->count(), 0);
    EXPECT_EQ(address->item(0)->text(), QStringLiteral("Acme Heating Ltd"));

    // Each queued step answers one run of the dialog. A refused OK keeps the dialog open and
    // brings on the next step, so two steps are needed here.
    ScriptedModalRunner runner;
    runner.queue([](QDialog& Dialog) {
        auto& p = static_cast<TSelectBoilerV98Dlg&>(Dialog);
        // The last row is a blank one without a reference, so this OK is refused with a message.
        p.Grid->setCurrentCell(p.Grid->rowCount() - 1, 0);
        return int(QDialog::Accepted);
    });
    runner.queue([](QDialog& Dialog) {
        static_cast<TSelectBoilerV98Dlg&>(Dialog).Grid->setCurrentCell(1, 0);
        return int(QDialog::Accepted);
    });
    EXPECT_EQ(RunModal(picker.dialog), QDialog::Accepted);
    EXPECT_EQ(runner.refusedCloses(), 1);
    EXPECT_EQ(MessageTexts(), QStringList{QStringLiteral("Please select a boiler from the list.")});
    int reference = 0;
    // The reference is an output argument that counts only when the call returns true, hence the
    // assertion before it is compared.
    ASSERT_TRUE(picker.dialog.CurrentReference(reference));
    EXPECT_EQ(reference, 10642);
}

// Both pickers get the same owner but open in different places: the SAP 2005 one over its owner,
// the other in the middle of the screen's available area.
TEST_F(PickerDatabase, OlderBoilerPickersOpenAtTheCentreOfTheScreenOrOfTheirOwner) {
    QWidget owner;
    // This puts the middle of the owner near (590, 510): 40 + 1100 / 2 and 60 + 900 / 2.
    owner.setGeometry(40, 60, 1100, 900);
    owner.show();
    TSelectBoilerV98Dlg v98(QStringLiteral("Gas (mains)"), &owner);
    v98.show();
    // The Manhattan length adds the horizontal and vertical distances. Two pixels allow for
    // centres being rounded to whole pixels.
    EXPECT_LE((v98.frameGeometry().center() - owner.frameGeometry().center()).manhattanLength(), 2);
    TSelectBoilerDlg v97(QStringLiteral("Gas (mains)"), &owner);
    v97.show();
    const QRect screen = v97.screen()->availableGeometry();
    EXPECT_LE((v97.frameGeometry().center() - screen.center()).manhattanLength(), 2);
}
