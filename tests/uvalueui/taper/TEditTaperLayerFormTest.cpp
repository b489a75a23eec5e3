/*
 * Exercises the tapered areas form and its subset dialog without a person at the screen: cells are
 * set, button handlers called and dialogs closed directly, and the results are read back from the
 * grids, the edits and the total label. The fixture loads one rectangular row of 40.00 m² with d0
 * 25.0 and lambda 0.025, which the expected totals and texts build on. Prompt answers and shown
 * messages pass through the shared TestUser, so it is cleared before messages are counted, and
 * answers have to be queued before the call that asks for them.
 */
#include "uvalueui/taper/TEditTaperLayerForm.h"

#include "core/TSingleton.h"
#include "corewidgets/dialogs/ModalRunner.h"
#include "tests/support/ScriptedUserInteraction.h"
#include "tests/support/UserEvents.h"
#include "uvalue/TUvalueSingle.h"
#include "uvalueui/taper/TSelectSubsetDlg.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

// Positions in form.Grids and in TaperedAreaValues::Grids; both are used with the same index.
constexpr int kRect = 0;
constexpr int kThickApex = 1;
constexpr int kThinApex = 2;
constexpr int kFlat = 3;

QString Fixture(const char* Name) {
    return QStringLiteral(CALVIX_TEST_FIXTURES "/../../uvalue/fixtures/taper/") +
           QLatin1String(Name);
}

class TaperFormTest : public testing::Test {
protected:
    TaperFormTest() {
        TestUser().clear();
        TaperedAreaValues values;
        values.Description = QStringLiteral("Tapered insulation");
        values.Lambda = QStringLiteral("0.025");
        values.MinThickness = QStringLiteral("25.0");
        for (auto& grid : values.Grids)
            grid.resize(TaperedGridRows);
        // Columns run description, depth t, area, d0, lambda; in the flat grid column 1 holds the
        // board's thickness instead.
        values.Grids[kRect][0] = {"Main", "120.0", "40.00", "25.0", "0.025"};
        form.loadFrom(values);
    }
    QString cell(int Grid, int Row, int Col) const {
        // A cell never filled has no item, so it reads as empty text just like a cleared one.
        const QTableWidgetItem* item = form.Grids[static_cast<std::size_t>(Grid)]->item(Row, Col);
        return item ? item->text() : QString();
    }
    void setCell(int Grid, int Row, int Col, const QString& Text) {
        // The table takes ownership of the new item and deletes the one it replaces.
        form.Grids[static_cast<std::size_t>(Grid)]->setItem(Row, Col, new QTableWidgetItem(Text));
    }
    TaperedAreaValues saved() const {
        TaperedAreaValues values;
        form.saveTo(values);
        return values;
    }

    // Declared before form, so it is built first and destroyed last.
    SingletonRef<TUvalueSingle> single;
    TEditTaperLayerForm form;
};

} // namespace

TEST_F(TaperFormTest, LoadedAreasAndTheTotal) {
    EXPECT_EQ(form.DescriptionEC->text(), QStringLiteral("Tapered insulation"));
    EXPECT_EQ(cell(kRect, 0, 2), QStringLiteral("40.00"));
    EXPECT_EQ(form.TotalAreaST->text(), QStringLiteral("Total area: 40.00m²"));
    // The d0 column is hidden for flat areas but still holds text, as the import test shows.
    EXPECT_TRUE(form.Grids[kFlat]->isColumnHidden(3));
    EXPECT_EQ(form.Grids[kRect]->rowCount(), 200);
}

// An area typed into an empty row takes d0 and lambda from the edits; a row of area 0 stays
// empty; the total follows.
TEST_F(TaperFormTest, AnAreaTypedIntoARowFillsItsD0AndLambda) {
    form.show();
    QTableWidget* grid = form.Grids[kThickApex];
    grid->setFocus();
    grid->setCurrentCell(2, 2);
    // Typed key by key into the cell's editor, then Return.
    grid->edit(grid->model()->index(2, 2));
    // The editor exists only while the cell is being edited, so it is looked up after edit() and
    // not earlier.
    auto* editor = grid->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    TypeText(editor, QStringLiteral("12.5"));
    PressKey(editor, Qt::Key_Return);
    QCoreApplication::processEvents(); // the grid commits the cell after the key
    EXPECT_EQ(cell(kThickApex, 2, 2), QStringLiteral("12.5"));
    EXPECT_EQ(cell(kThickApex, 2, 3), QStringLiteral("25.0"));
    EXPECT_EQ(cell(kThickApex, 2, 4), QStringLiteral("0.025"));
    // 40.00 from the loaded row plus 12.5.
    EXPECT_EQ(form.TotalAreaST->text(), QStringLiteral("Total area: 52.50m²"));
    setCell(kThinApex, 0, 2, QStringLiteral("0"));
    EXPECT_TRUE(cell(kThinApex, 0, 3).isEmpty());
    EXPECT_TRUE(cell(kThinApex, 0, 4).isEmpty());
    form.hide();
}

// The prompt's number is added to each d0 and to the flat thicknesses, and the sum is written as a
// whole number: 25.4 with -5 becomes 20, and 60 becomes 55. Cancelling drops the number but still
// rounds.
TEST_F(TaperFormTest, AdjustingD0RoundsEveryThicknessAndCancelAddsNothing) {
    setCell(kRect, 0, 3, QStringLiteral("25.4"));
    setCell(kFlat, 0, 1, QStringLiteral("60"));
    setCell(kFlat, 0, 2, QStringLiteral("2"));
    TestUser().queuePromptAnswer(QStringLiteral("-5"));
    form.AdjustThicknesses_d0BTClick();
    EXPECT_EQ(cell(kRect, 0, 3), QStringLiteral("20"));
    EXPECT_EQ(cell(kFlat, 0, 1), QStringLiteral("55"));
    EXPECT_EQ(cell(kRect, 0, 1), QStringLiteral("120.0")); // depth t untouched
    setCell(kRect, 0, 3, QStringLiteral("20.6"));
    // The second argument makes the prompt cancelled; were the 9 used, 20.6 would become 30
    // instead of 21.
    TestUser().queuePromptAnswer(QStringLiteral("9"), false);
    form.AdjustThicknesses_d0BTClick();
    EXPECT_EQ(cell(kRect, 0, 3), QStringLiteral("21"));
}

// The loaded row goes and the total falls to zero, while lambda stays ready for rows typed next.
TEST_F(TaperFormTest, ClearAllEmptiesTheGridsAndKeepsTheEdits) {
    form.ClearAllBTClick();
    EXPECT_TRUE(cell(kRect, 0, 0).isEmpty());
    EXPECT_EQ(form.LambdaEC->text(), QStringLiteral("0.025"));
    EXPECT_EQ(form.TotalAreaST->text(), QStringLiteral("Total area: 0.00m²"));
}

TEST_F(TaperFormTest, OkNeedsD0AndLambdaAboveZero) {
    struct Case {
        const char* d0;
        const char* lambda;
        const char* message; // empty: closes
    };
    // The last case passes because a number followed by letters counts by its leading number: 25mm
    // is taken as above zero.
    const Case cases[] = {
        {"0", "0.025", "Enter a \"Minimum tapered layer thickness (mm)\" greater than zero."},
        {"", "0.025", "Enter a \"Minimum tapered layer thickness (mm)\" greater than zero."},
        {"25", "0", "Enter a \"lambda\" greater than zero."},
        {"25mm", "0.02x", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d0);
        TestUser().clear();
        form.MinimumThicknessEC->setText(QLatin1String(c.d0));
        form.LambdaEC->setText(QLatin1String(c.lambda));
        // Neither Accepted nor Rejected, so a value left by the case before cannot pass for this
        // one's outcome.
        form.setResult(-1);
        form.done(QDialog::Accepted);
        if (*c.message == 0) {
            EXPECT_EQ(form.result(), QDialog::Accepted);
            EXPECT_TRUE(TestUser().messageTexts().isEmpty());
        } else {
            EXPECT_NE(form.result(), QDialog::Accepted);
            EXPECT_EQ(TestUser().messageTexts(), QStringList{QString::fromUtf8(c.message)});
        }
    }
    // Cancel always closes.
    form.MinimumThicknessEC->setText(QStringLiteral("0"));
    // d0 is 0 here, which OK would refuse, so an empty message list shows that Cancel skips the
    // check.
    TestUser().clear();
    form.done(QDialog::Rejected);
    EXPECT_EQ(form.result(), QDialog::Rejected);
    EXPECT_TRUE(TestUser().messageTexts().isEmpty());
}

TEST_F(TaperFormTest, SavedValuesKeepEveryRowAsTyped) {
    setCell(kThinApex, 4, 4, QStringLiteral("0.03")); // a row with only a lambda
    const TaperedAreaValues values = saved();
    EXPECT_EQ(values.Grids[kRect][0], (TaperedGridRow{"Main", "120.0", "40.00", "25.0", "0.025"}));
    // Incomplete rows are saved too, at their own row number, without closing the gap above.
    EXPECT_EQ(values.Grids[kThinApex][4][4], QStringLiteral("0.03"));
    EXPECT_EQ(values.MinThickness, QStringLiteral("25.0"));
}

// The import: the subsets offered, the chosen schedule sorted into the four grids, d0 from the
// smallest thin end and the import lambda into the edits and into every row.
TEST_F(TaperFormTest, ASubsetImportedIntoTheGrids) {
    ScriptedModalRunner runner;
    runner.queue([](QDialog& Dialog) {
        auto& chooser = static_cast<TSelectSubsetDlg&>(Dialog);
        EXPECT_EQ(chooser.SubsetLB->count(), 2);
        chooser.SubsetLB->setCurrentRow(0);
        return int(QDialog::Accepted);
    });
    TestUser().queuePromptAnswer(QStringLiteral("0.021"));
    form.ImportTaperFile(Fixture("two-roofs.csv"));
    EXPECT_EQ(
        TestUser().messageTexts(),
        QStringList{QStringLiteral("Finished importing \"%1\"").arg(Fixture("two-roofs.csv"))});
    EXPECT_EQ(cell(kRect, 0, 0), QStringLiteral("Main fall"));
    EXPECT_EQ(cell(kRect, 0, 1), QStringLiteral("20")); // depth t = thick - thin
    EXPECT_EQ(cell(kRect, 0, 2), QStringLiteral("7.20"));
    // With the depth of 20 above, the thick end of this board is 45.
    EXPECT_EQ(cell(kRect, 0, 3), QStringLiteral("25"));
    EXPECT_EQ(cell(kRect, 0, 4), QStringLiteral("0.021"));
    EXPECT_EQ(cell(kRect, 1, 0), QString()); // the loaded row is gone
    EXPECT_EQ(cell(kThickApex, 0, 0), QStringLiteral("HIP board"));
    EXPECT_EQ(cell(kThinApex, 0, 0), QStringLiteral("valley and hip"));
    EXPECT_EQ(cell(kFlat, 0, 1), QStringLiteral("50"));
    EXPECT_EQ(cell(kFlat, 0, 2), QStringLiteral("2.00"));
    // The hidden d0 of a flat row takes the d0 edit's text when the lambda is set, before the
    // new minimum is.
    EXPECT_EQ(cell(kFlat, 0, 3), QStringLiteral("25.0"));
    // Lower than the 25 of the rectangular row, so the smallest thin end is sought beyond that
    // grid.
    EXPECT_EQ(form.MinimumThicknessEC->text(), QStringLiteral("20"));
    EXPECT_EQ(form.LambdaEC->text(), QStringLiteral("0.021"));
    // 7.20 and 2.00 are checked above; the other 3.60 comes from the remaining rows.
    EXPECT_EQ(form.TotalAreaST->text(), QStringLiteral("Total area: 12.80m²"));
}

TEST_F(TaperFormTest, ImportsThatFindNothingSaySo) {
    struct Case {
        QString file;
        QString subset; // chosen in the subset dialog; empty: the dialog is not reached
        QStringList messages;
        bool gridsKept;
        QString d0;
    };
    const QString missing = QStringLiteral("/nonexistent/taper.csv");
    const QString last = Fixture("last-subset.txt");
    // A file that cannot be opened leaves the grids alone, whereas a subset with nothing after it
    // still clears them; in neither case does d0 change.
    const Case cases[] = {
        {missing, {}, {QStringLiteral("Error 2 opening \"%1\"").arg(missing)}, true, "25.0"},
        // The chosen subset is the file's last line: nothing is imported, the edits stay.
        {last,
         QStringLiteral("SUBSET,Last"),
         {QStringLiteral("Finished importing \"%1\"").arg(last)},
         false,
         "25.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        TestUser().clear();
        // Loaded afresh for each case, since an import can leave the grids empty.
        TaperedAreaValues values;
        values.MinThickness = QStringLiteral("25.0");
        values.Lambda = QStringLiteral("0.025");
        for (auto& grid : values.Grids)
            grid.resize(TaperedGridRows);
        values.Grids[kRect][0] = {"Main", "120.0", "40.00", "25.0", "0.025"};
        form.loadFrom(values);
        ScriptedModalRunner runner;
        if (!c.subset.isEmpty())
            runner.queue([&c](QDialog& Dialog) {
                auto& chooser = static_cast<TSelectSubsetDlg&>(Dialog);
                chooser.SubsetLB->setCurrentRow(chooser.SubsetLB->row(
                    chooser.SubsetLB->findItems(c.subset, Qt::MatchExactly).value(0)));
                return int(QDialog::Accepted);
            });
        form.ImportTaperFile(c.file);
        EXPECT_EQ(TestUser().messageTexts(), c.messages);
        EXPECT_EQ(cell(kRect, 0, 0).isEmpty(), !c.gridsKept);
        EXPECT_EQ(form.MinimumThicknessEC->text(), c.d0);
        // An answer left over would mean the subset dialog was never opened.
        EXPECT_EQ(runner.pendingAnswers(), 0U);
    }
}

TEST(TaperSubsetDialog, OkNeedsASubsetChosen) {
    TestUser().clear();
    TSelectSubsetDlg dialog;
    // With two subsets none is chosen beforehand, so OK is refused; with one, setSubsets selects
    // it and OK closes at once.
    dialog.setSubsets({QStringLiteral("SUBSET,A"), QStringLiteral("SUBSET,B")});
    dialog.setResult(-1);
    dialog.done(QDialog::Accepted);
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(TestUser().messageTexts(), QStringList{QStringLiteral("Select a subset.")});
    dialog.setSubsets({QStringLiteral("SUBSET,A")}); // the only one is chosen
    EXPECT_EQ(dialog.chosenSubset(), QStringLiteral("SUBSET,A"));
    dialog.done(QDialog::Accepted);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}
