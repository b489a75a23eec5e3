/*
 * Tests how thermal bridge junctions are listed, edited, imported from openings, stored and
 * totalled. ShownHtbForm pairs a dwelling with the list form: showing the form loads the
 * dwelling's list, and closing it with Accepted writes the list back. Forms that open on top are
 * answered by a ScriptedModalRunner and message boxes by TestUser, and both have to be queued
 * before the click that needs them. The later tests drive the junction form, the lintel form and
 * the SAP 2005 grid directly, without that pairing.
 */
#include "corewidgets/StringGrid.h"
#include "corewidgets/dialogs/CodedLists.h"
#include "corewidgets/dialogs/ModalRunner.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapui/thermalbridges/JunctionEntries.h"
#include "sapui/thermalbridges/TCalculateHtb99Form.h"
#include "sapui/thermalbridges/TCalculateHtbForm.h"
#include "sapui/thermalbridges/TNewJunctionForm.h"
#include "sapui/thermalbridges/TSelectThermalBridgeHeadDetailDlg.h"
#include "tests/sap2012/support/Sap2012TestDwelling.h"
#include "tests/support/ScriptedUserInteraction.h"
#include "tests/support/UserEvents.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

namespace house = SemiDetachedHouse2012;

// Closes an entry in the stored junction text. Written as a character code, so it does not depend
// on the encoding of this source file.
const QString kEntryEnd = QString(QChar(0x00AC));

// The junctions of the table a user is offered: 46 less the four placeholders.
constexpr int kSelectableJunctions = 42;

// The junction list form of a dwelling, shown (which loads the dwelling's list).
struct ShownHtbForm {
    // Declared before the form, because members are built in this order and the form is made from
    // *dwelling. Destruction runs the other way, so the form goes first.
    std::unique_ptr<TSAP_V99_Dwelling> dwelling;
    std::unique_ptr<TCalculateHtb99Form> form;
    explicit ShownHtbForm(std::unique_ptr<TSAP_V99_Dwelling> Dwelling = MakeSemiDetachedHouse2012())
        : dwelling(std::move(Dwelling)), form(std::make_unique<TCalculateHtb99Form>(*dwelling)) {
        form->show();
    }
    // Accepted stores the list in the dwelling; Rejected leaves the dwelling's list as it was.
    void closeWith(int Result) { form->done(Result); }
    // Showing the same form again loads the list from the dwelling afresh, which lets a test see
    // what really was stored.
    void reopen() { form->show(); }
    // Parses the form's current texts on each call, so a list kept from before an edit does not
    // follow that edit.
    QList<JunctionEntry> entries() const {
        QList<JunctionEntry> list;
        for (const QString& text : form->entries())
            list << ParseJunctionEntry(text);
        return list;
    }
    // Origin tells entries made by hand (0) from those imported from openings (kImportedJunction).
    int countOfOrigin(int Origin) const {
        int n = 0;
        for (const JunctionEntry& entry : entries())
            n += entry.Origin == Origin ? 1 : 0;
        return n;
    }
};

// A junction form answer: type Code, source item, length and psi typed, then OK.
ScriptedModalRunner::Answer JunctionAnswer(const QString& Code, int SourceItem,
                                           const QString& Length, const QString& Psi,
                                           const QString& Description) {
    // Captures by value, because the runner calls this later, when the form opens. The cast is
    // unchecked: the answer must be queued where a junction form is the next to open.
    return [=](QDialog& Dialog) {
        auto& form = static_cast<TNewJunctionForm&>(Dialog);
        form.JunctionTypeCB->selectCode(Code);
        form.SourceOfValueCB->setCurrentIndex(SourceItem);
        form.LengthEC->setText(Length);
        // Typed after type and source are chosen, since these two decide the psi value that the
        // form proposes.
        form.AchievedEC->setText(Psi);
        form.DescriptionEC->setText(Description);
        return int(QDialog::Accepted);
    };
}

// Item is a row of the lintel list: row 0 stands for E1, and row 1 gives the E2 lintels seen in
// the import test.
ScriptedModalRunner::Answer LintelAnswer(int Item) {
    return [Item](QDialog& Dialog) {
        static_cast<TSelectThermalBridgeHeadDetailDlg&>(Dialog).LintelTypeLB->setCurrentRow(Item);
        return int(QDialog::Accepted);
    };
}

} // namespace

// ---- The list form ----

TEST(Sap2012JunctionListForm, ANewDwellingShowsEveryJunctionWithItsDefaultPsiAndOkStoresThem) {
    ShownHtbForm shown;
    // Precondition of the test: with nothing stored and no flag set, the form offers the default
    // junctions instead.
    ASSERT_TRUE(shown.dwelling->getAS(StringValue::JunctionList).isEmpty());
    const QList<JunctionEntry> entries = shown.entries();
    ASSERT_EQ(entries.size(), kSelectableJunctions);
    for (const JunctionEntry& entry : entries) {
        // A default entry has no description of its own and repeats its code.
        EXPECT_EQ(entry.Description, entry.Code);
        EXPECT_EQ(entry.Length, 0);
        EXPECT_EQ(entry.Source, DefaultSource);
        EXPECT_EQ(entry.Origin, 0);
        // Placeholder junctions of the table must not reach the user's list.
        EXPECT_NE(entry.Code, QStringLiteral("E-1"));
    }
    // E5, ground floor: default psi 0.32 and table psi 0.16. The list is ordered by text.
    const auto e5 = std::find_if(entries.begin(), entries.end(),
                                 [](const JunctionEntry& e) { return e.Code == u"E5"; });
    ASSERT_NE(e5, entries.end());
    EXPECT_DOUBLE_EQ(e5->Psi, 0.32);
    // Grid row 0 is the heading, so entry 0 stands in row 1.
    const int row = static_cast<int>(e5 - entries.begin()) + 1;
    const QTableWidget* grid = shown.form->JunctionsSG;
    // The cell holds a second line with the code and the entry's index, counted from 0 and
    // therefore one less than the grid row.
    EXPECT_EQ(GridCell(grid, 0, row),
              QStringLiteral("E5 Ground floor (normal) [D]\n   E5|%1").arg(row - 1));
    // Column 1 shows the table value and column 2 the value in use. They differ here, 0.160
    // against 0.320, because the source is the default.
    EXPECT_EQ(GridCell(grid, 1, row), QStringLiteral("0.160"));
    EXPECT_EQ(GridCell(grid, 2, row), QStringLiteral("0.320"));
    EXPECT_EQ(GridCell(grid, 3, row), QStringLiteral("0.000"));
    EXPECT_EQ(grid->rowCount(), kSelectableJunctions + 1);
    EXPECT_EQ(shown.form->TotalST->text(), QStringLiteral("0.000"));

    shown.closeWith(QDialog::Accepted);
    // Stored in the list's order (by text), every entry followed by "¬".
    const QString stored = shown.dwelling->getAS(StringValue::JunctionList);
    // The defaults are put in the order the form uses, without regard to case, so that the stored
    // text can be compared as a whole.
    QStringList defaults = DefaultJunctionEntries();
    std::sort(defaults.begin(), defaults.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    // join puts the mark between the entries, and the one added here closes the last entry.
    EXPECT_EQ(stored, defaults.join(kEntryEnd) + kEntryEnd);
    // The stored list reads back through the dwelling's own junction look-up.
    EXPECT_EQ(shown.dwelling->getNumberOfThermalBridges(), kSelectableJunctions);
}

TEST(Sap2012JunctionListForm, CancelStoresNothing) {
    ShownHtbForm shown;
    // The delete button works on the current row; row 1 is the first entry below the heading.
    shown.form->JunctionsSG->setCurrentCell(1, 0);
    shown.form->DeleteBTClick();
    shown.closeWith(QDialog::Rejected);
    EXPECT_TRUE(shown.dwelling->getAS(StringValue::JunctionList).isEmpty());
    EXPECT_TRUE(shown.form->entries().isEmpty()); // freed at closing
}

TEST(Sap2012JunctionListForm, FlushKeepsOnlyLengthsAndAFlushedEmptyListReopensEmpty) {
    ShownHtbForm shown;
    ScriptedModalRunner runner;
    // The source list has an extra item at the top, hence the plus one. The answer is queued
    // before AddBTClick opens the form.
    runner.queue(JunctionAnswer(QStringLiteral("E2"), AccreditedSource + 1, QStringLiteral("12.5"),
                                QStringLiteral("0.3"), QStringLiteral("Kitchen lintels")));
    shown.form->AddBTClick();
    // The default entries have length 0 and are dropped; the one just added has 12.5 and stays.
    shown.form->FlushBTClick();
    EXPECT_EQ(TestUser().messageTexts().last(), QStringLiteral("All done."));
    // The flag reaches the dwelling at once, before OK.
    EXPECT_TRUE(shown.dwelling->getAB(BoolValue::JunctionsFromHtbCalculator));
    // Asserted, because the next line reads entry 0.
    ASSERT_EQ(shown.entries().size(), 1);
    EXPECT_EQ(shown.entries()[0],
              (JunctionEntry{"E2", "Kitchen lintels", 12.5, 0.3, AccreditedSource, 0}));
    // 12.5 times 0.3 is 3.75.
    EXPECT_EQ(shown.form->TotalST->text(), QStringLiteral("3.750"));

    // Everything deleted and flushed: the empty list survives reopening.
    shown.form->JunctionsSG->setCurrentCell(1, 0);
    shown.form->DeleteBTClick();
    // Deleting shows no message, so the last one is still that of the flush.
    EXPECT_TRUE(TestUser().messageTexts().endsWith(QStringLiteral("All done.")));
    shown.closeWith(QDialog::Accepted);
    // The stored text is now as empty as that of a new dwelling. The flag set by the flush is what
    // keeps the defaults from coming back when the form is reopened.
    EXPECT_TRUE(shown.dwelling->getAS(StringValue::JunctionList).isEmpty());
    shown.reopen();
    EXPECT_TRUE(shown.entries().isEmpty());
    EXPECT_EQ(shown.form->JunctionsSG->rowCount(), 2); // the heading and one empty row
    EXPECT_EQ(shown.form->TotalST->text(), QStringLiteral("0.000"));
}

TEST(Sap2012JunctionListForm, ImportingTwiceWithReplaceLeavesOneSetAndKeepsHandEntries) {
    auto dwelling = MakeSemiDetachedHouse2012();
    // Must be set before ShownHtbForm shows the form, since that is when the list is loaded.
    dwelling->SetAB(BoolValue::JunctionsFromHtbCalculator, true); // start from an empty list
    ShownHtbForm shown(std::move(dwelling));
    ScriptedModalRunner runner;
    // The hand-made entry, of origin 0, that both imports have to leave alone.
    runner.queue(JunctionAnswer(QStringLiteral("E16"), NotAccreditedSource + 1,
                                QStringLiteral("10"), QStringLiteral("0.09"),
                                QStringLiteral("Corners")));
    shown.form->AddBTClick();
    // First import: no earlier import, so only the combining question (No).
    runner.queue(LintelAnswer(1));
    // Message answers have a queue of their own, apart from the runner's, and are used in the
    // order in which the questions come.
    TestUser().queueAnswer(MessageResult::No);
    shown.form->ImportFromOpeningsBTClick();
    // Not combined, an opening gives three entries: lintel, sill and jambs.
    EXPECT_EQ(shown.countOfOrigin(kImportedJunction), 3 * house::OpeningCount);
    // Second: Yes to replacing, No to combining.
    runner.queue(LintelAnswer(1));
    // The question about replacing comes first and appears now because imported entries exist.
    TestUser().queueAnswer(MessageResult::Yes);
    TestUser().queueAnswer(MessageResult::No);
    shown.form->ImportFromOpeningsBTClick();
    // Compares the messages of the whole test, so it also proves that the first import did not ask
    // about replacing.
    EXPECT_EQ(TestUser().messageTexts(),
              (QStringList{"Would you like to combine lintels, sills and jambs into one lintel, "
                           "sill and jamb?",
                           "All done.", "Would you like to replace the previous imported openings?",
                           "Would you like to combine lintels, sills and jambs into one lintel, "
                           "sill and jamb?",
                           "All done."}));
    // Without the replacement there would be six entries for each opening instead of three.
    EXPECT_EQ(shown.countOfOrigin(kImportedJunction), 3 * house::OpeningCount);
    EXPECT_EQ(shown.countOfOrigin(0), 1);

    // The lounge window: sill and lintel its width, jambs twice its height, table psi values.
    const QString lounge =
        QStringLiteral("Window - Double-glazed, argon filled, low-E, En=0.1, soft coat (South), "
                       "Lounge window");
    QList<JunctionEntry> window;
    for (const JunctionEntry& entry : shown.entries())
        if (entry.Description == lounge)
            window << entry;
    // Asserted before the entries are read by index; on failure the whole list is printed, as a
    // changed description would leave nothing to match.
    ASSERT_EQ(window.size(), 3) << shown.form->entries().join('\n').toStdString();
    // The three keep the list's order by text, so E2, E3 and E4 follow each other. The window is
    // 1.2 m wide and high, which makes the jambs 2 times 1.2, or 2.4 m.
    EXPECT_EQ(window[0], (JunctionEntry{"E2", lounge, 1.2, 0.30, AccreditedSource, 2}));
    EXPECT_EQ(window[1], (JunctionEntry{"E3", lounge, 1.2, 0.04, AccreditedSource, 2}));
    EXPECT_EQ(window[2], (JunctionEntry{"E4", lounge, 2.4, 0.05, AccreditedSource, 2}));
}

TEST(Sap2012JunctionListForm, CombinedImportAddsThreeEntriesOverAllOpenings) {
    const auto dwelling = MakeSemiDetachedHouse2012();
    // The fixture's sizes are in millimetres and the entries in metres, hence the division. The
    // front window counts twice because the house has two of them.
    const double widths =
        (2 * house::FrontWindowWidth + house::DoorWidth + house::BackLargeWindowWidth +
         house::BackSmallWindowWidth + house::SideWindowWidth + house::RooflightWidth) /
        1000.0;
    // An opening has a jamb on either side, so the summed heights are doubled.
    const double jambs =
        2 *
        (2 * house::FrontWindowHeight + house::DoorHeight + house::BackLargeWindowHeight +
         house::BackSmallWindowHeight + house::SideWindowHeight + house::RooflightHeight) /
        1000.0;
    // True asks for the combined form. The code passed in is used for the lintel entry; sill and
    // jamb keep E3 and E4.
    const QStringList entries = OpeningJunctionEntries(*dwelling, QStringLiteral("E1"), true);
    ASSERT_EQ(entries.size(), 3);
    // The combined entries come as sill, lintel, jambs, so the lintel is the second one.
    EXPECT_EQ(ParseJunctionEntry(entries[0]),
              (JunctionEntry{"E3", "Openings sills", widths, 0.04, AccreditedSource, 2}));
    EXPECT_EQ(ParseJunctionEntry(entries[1]),
              (JunctionEntry{"E1", "Openings lintels", widths, 0.50, AccreditedSource, 2}));
    EXPECT_EQ(ParseJunctionEntry(entries[2]),
              (JunctionEntry{"E4", "Openings jambs", jambs, 0.05, AccreditedSource, 2}));
}

TEST(Sap2012JunctionListForm, EditKeepsTheOriginAndHeadingRowsNameNoEntry) {
    auto dwelling = MakeSemiDetachedHouse2012();
    // The fields are code, description, length, psi, source and origin. The first entry reads as
    // accredited (0) and imported (2), the second as default (2) and made by hand (0).
    dwelling->SetAS(StringValue::JunctionList,
                    QStringLiteral("E3|Sills|4.0000|0.0400|0|2") + kEntryEnd +
                        QStringLiteral("E5|Slab edge|20.0000|0.3200|2|0") + kEntryEnd);
    ShownHtbForm shown(std::move(dwelling));
    // 4 times 0.04 is 0.16 and 20 times 0.32 is 6.4, together 6.56.
    EXPECT_EQ(shown.form->TotalST->text(), QStringLiteral("6.560"));
    ScriptedModalRunner runner;
    // The heading row: nothing opens, nothing goes.
    shown.form->JunctionsSG->setCurrentCell(0, 0);
    // Minus one means that no entry is current, which is what makes the edit and delete buttons do
    // nothing here.
    EXPECT_EQ(shown.form->currentEntry(), -1);
    shown.form->EditBTClick();
    shown.form->DeleteBTClick();
    EXPECT_TRUE(runner.opened().isEmpty());
    EXPECT_EQ(shown.entries().size(), 2);

    // The imported sill edited: the form shows its values, the edit keeps origin 2.
    shown.form->JunctionsSG->setCurrentCell(1, 0);
    // Runs while the junction form is open, so it can check what the form was filled with before
    // changing the length.
    runner.queue([](QDialog& Dialog) {
        auto& form = static_cast<TNewJunctionForm&>(Dialog);
        EXPECT_EQ(form.chosenCode(), QStringLiteral("E3"));
        EXPECT_EQ(form.LengthEC->text(), QStringLiteral("4.000"));
        EXPECT_EQ(form.AchievedEC->text(), QStringLiteral("0.040"));
        EXPECT_EQ(form.SourceOfValueCB->currentText(), QStringLiteral("Accredited detail"));
        // The source is an accredited detail, for which the psi value may be typed.
        EXPECT_TRUE(form.AchievedEC->isEnabled());
        form.LengthEC->setText(QStringLiteral("5"));
        return int(QDialog::Accepted);
    });
    shown.form->EditBTClick();
    // Only the length differs from the stored entry; origin 2 is kept, so a later import can still
    // recognise the entry.
    EXPECT_EQ(shown.entries()[0], (JunctionEntry{"E3", "Sills", 5, 0.04, AccreditedSource, 2}));
    // 5 times 0.04 is 0.2, and with the untouched 6.4 that makes 6.6.
    EXPECT_EQ(shown.form->TotalST->text(), QStringLiteral("6.600"));
    // Delete asks nothing.
    shown.form->DeleteBTClick();
    // Covers the whole test: neither the edits nor the clicks on the heading row showed a message.
    EXPECT_TRUE(TestUser().messages().empty());
    EXPECT_EQ(shown.entries().size(), 1);
}

// ---- The junction form ----

TEST(Sap2012JunctionForm, TypesOfferedFollowTheSAPVersion) {
    // Reduces the items for a version to their codes, so that the lists can be compared without
    // their texts.
    const auto codes = [](double Version) {
        QStringList list;
        for (const QString& item : JunctionTypeItems(Version))
            list << CodedItemCode(item);
        return list;
    };
    const QStringList sap2009 = codes(9.90);
    const QStringList sap2012 = codes(9.92);
    EXPECT_EQ(codes(9.91), sap2009);
    // A sample of the codes that come with 9.92, taken from the E, P and R groups.
    for (const char* only2012 : {"E19", "E25", "P6", "P8", "R1", "R9"}) {
        EXPECT_FALSE(sap2009.contains(QLatin1String(only2012))) << only2012;
        EXPECT_TRUE(sap2012.contains(QLatin1String(only2012))) << only2012;
    }
    for (const QStringList& list : {sap2009, sap2012}) {
        EXPECT_FALSE(list.contains(QStringLiteral("E-1")));
        EXPECT_FALSE(list.contains(QStringLiteral("P-2")));
        EXPECT_EQ(list.count(QStringLiteral("-1")), 2); // the two headings
    }
    // The junctions plus the two headings, which are items of the list as well.
    EXPECT_EQ(sap2012.size(), kSelectableJunctions + 2);
    // 42 less 16 is item 26: the first heading is item 0, 25 junctions follow, then this second
    // heading and the remaining 17.
    EXPECT_EQ(JunctionTypeItems(9.92).at(kSelectableJunctions - 16),
              QStringLiteral("-1|Junctions with a party wall \u00B3"));

    // A SAP 9.90 dwelling's form offers the shorter list while its default list has them all.
    ShownHtbForm shown(MakeEmptyDwellingAtVersion(990));
    // The version number 990 appears as 9.90 in the form's text, and it is this text that decides
    // which types are offered.
    EXPECT_EQ(shown.form->JunctionForm->zSAPVersionStr->text(), QStringLiteral("9.90"));
    EXPECT_EQ(shown.form->JunctionForm->JunctionTypeCB->count(), sap2009.size());
    EXPECT_EQ(shown.entries().size(), kSelectableJunctions);
}

TEST(Sap2012JunctionForm, ThePsiFollowsTheSourceAndIsTypedOnlyForDetails) {
    TNewJunctionForm form;
    // The version has to be in place before the list is filled, and the list before a code can be
    // selected.
    form.zSAPVersionStr->setText(QStringLiteral("9.92"));
    form.FillTypeList();
    form.JunctionTypeCB->selectCode(QStringLiteral("E5")); // table 0.16, default 0.32
    struct Row {
        int source;
        const char* psi;
        bool typed;
    };
    // The default source takes the default value 0.32 and the others start from the table value
    // 0.16. Typing is open for the two kinds of detail and closed for the two fixed values.
    for (const Row& row :
         {Row{TableK1Source, "0.160", false}, Row{DefaultSource, "0.320", false},
          Row{AccreditedSource, "0.160", true}, Row{NotAccreditedSource, "0.160", true}}) {
        form.SourceOfValueCB->setCurrentIndex(row.source + 1);
        // Setting the index from code does not emit activated, so the signal is sent by hand to
        // run what a user's choice would run.
        emit form.SourceOfValueCB->activated(row.source + 1);
        EXPECT_EQ(form.AchievedEC->text(), QLatin1String(row.psi)) << row.source;
        EXPECT_EQ(form.AchievedEC->isEnabled(), row.typed) << row.source;
    }
}

TEST(Sap2012JunctionForm, CloseChecksNameTheMissingSourceLengthAndType) {
    const QString lengthAndSource =
        QStringLiteral("Enter a \"Detail length\" and select a \"Source of value\"");
    const QString type = QStringLiteral("Select a junction type.");
    struct Row {
        JunctionFormFacts facts;
        QStringList texts;
    };
    // A length of 0 passes while -0.5 does not. The type text comes when the third fact is false
    // or the fourth is true, and the last row shows that both texts can come together, source and
    // length first.
    const Row rows[] = {
        {{true, 0, true, false}, {}},
        {{false, 3, true, false}, {lengthAndSource}},
        {{true, -0.5, true, false}, {lengthAndSource}},
        {{true, 3, false, false}, {type}},
        {{true, 3, true, true}, {type}},
        {{false, -1, true, true}, {lengthAndSource, type}},
    };
    for (const Row& row : rows) {
        QStringList texts;
        for (const CloseCheckMessage& message : JunctionFormCloseChecks(row.facts)) {
            texts << message.text;
            // A message that stopped the walk would hide the checks after it; here the user is
            // told of both faults at once.
            EXPECT_FALSE(message.stopsWalk);
        }
        EXPECT_EQ(texts, row.texts) << row.facts.Length;
    }
    // The form refuses OK on a heading with no source; Cancel always closes.
    TNewJunctionForm form;
    form.zSAPVersionStr->setText(QStringLiteral("9.92"));
    form.FillTypeList();
    // Item 0 is a heading, so it does not count as a junction type.
    form.JunctionTypeCB->setCurrentIndex(0);
    form.show();
    form.done(QDialog::Accepted);
    EXPECT_EQ(TestUser().messageTexts(), (QStringList{lengthAndSource, type}));
    // The refused OK leaves the form open with its contents, so the user can put them right.
    EXPECT_TRUE(form.isVisible());
    // The form is still incomplete, yet it closes without another check.
    form.done(QDialog::Rejected);
    EXPECT_FALSE(form.isVisible());
}

TEST(Sap2012JunctionForm, TheLintelFormNeedsAChoice) {
    TSelectThermalBridgeHeadDetailDlg form;
    form.show();
    // Nothing has been selected in the list yet, so OK is refused with a message.
    form.done(QDialog::Accepted);
    EXPECT_EQ(TestUser().messageTexts(),
              QStringList(QStringLiteral("Please select the type of lintel to use.")));
    EXPECT_TRUE(form.isVisible());
    form.LintelTypeLB->setCurrentRow(0);
    EXPECT_EQ(form.chosenLintelCode(), QStringLiteral("E1"));
    form.done(QDialog::Accepted);
    EXPECT_FALSE(form.isVisible());
}

// ---- The SAP 2005 grid ----

TEST(Sap2005HtbForm, EachRowIsPsiTimesLengthAndTheTotalTheirSum) {
    auto dwelling = MakeEmptyDwellingAtVersion(992);
    TSAP_V98_Dwelling& sap2005 = *dwelling;
    // Junction 3 gives 0.5 times 10, or 5, and junction 16 gives 0.25 times 2, or 0.5; the total
    // is 5.5.
    sap2005.LinearThermalTransmittance[3] = 0.5;
    sap2005.TheralBridegLength[3] = 10;
    sap2005.LinearThermalTransmittance[16] = 0.25;
    sap2005.TheralBridegLength[16] = 2;
    TCalculateHtbForm form;
    form.loadFrom(sap2005);
    // GridCell takes the column before the row. The row is the junction number; column 2 holds psi
    // and column 3 the length.
    EXPECT_EQ(GridCell(form.JunctionsSG, 2, 3), QStringLiteral("0.500"));
    EXPECT_EQ(GridCell(form.JunctionsSG, 3, 3), QStringLiteral("10.000"));
    EXPECT_EQ(GridCell(form.TotalsSG, 0, 3), QStringLiteral("5.000"));
    EXPECT_EQ(GridCell(form.TotalsSG, 0, 1), QStringLiteral("0.000"));
    EXPECT_EQ(form.TotalST->text(), QStringLiteral("5.500"));

    // Typing changes the totals; a text that is no number counts 0.
    SetGridCell(form.JunctionsSG, 3, 16, QStringLiteral("4"));
    // 0.25 times 4 is 1, so the total rises to 6.
    EXPECT_EQ(GridCell(form.TotalsSG, 0, 16), QStringLiteral("1.000"));
    SetGridCell(form.JunctionsSG, 2, 1, QStringLiteral("x"));
    // Still 5 plus 1, as the text x leaves junction 1 at nothing.
    EXPECT_EQ(form.TotalST->text(), QStringLiteral("6.000"));
    form.saveTo(sap2005);
    EXPECT_EQ(sap2005.TheralBridegLength[16], 4);
    // The text x is written back as 0.
    EXPECT_EQ(sap2005.LinearThermalTransmittance[1], 0);
    EXPECT_EQ(sap2005.LinearThermalTransmittance[3], 0.5);
    // Typed into a cell, each key updates the totals before the cell is left.
    form.show();
    QTableWidget* grid = form.JunctionsSG;
    // Qt takes the row before the column, the reverse of GridCell. This is the psi cell of
    // junction 2.
    grid->setCurrentCell(2, 2);
    grid->editItem(grid->item(2, 2));
    // Qt makes the cell's editor a child of the viewport, which is why it is looked for there
    // after editItem.
    auto* editor = grid->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    // Sets the length of junction 2 while the editor of its psi cell is still open.
    grid->item(2, 3)->setText(QStringLiteral("2"));
    TypeText(editor, QStringLiteral("0.5"));
    // 0.5 times 2 is 1, although the typed text has not yet been committed to the cell. The total
    // goes from 6 to 7.
    EXPECT_EQ(GridCell(form.TotalsSG, 0, 2), QStringLiteral("1.000"));
    EXPECT_EQ(form.TotalST->text(), QStringLiteral("7.000"));
    // The junction and its accredited value cannot be typed over.
    EXPECT_FALSE(form.JunctionsSG->item(3, 0)->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(form.JunctionsSG->item(3, 2)->flags() & Qt::ItemIsEditable);
}
