/*
 * Tests how the heat sources of a community scheme get into a SAP 2012 dwelling: typed in at the
 * heat source dialog, or taken from a heat network in the product database. A source is one line
 * of text with fields parted by |; the list holds that line, the edit dialog is filled from it,
 * and the dwelling stores the lines joined by U+00AC. ScriptedModalRunner answers modal dialogs
 * and TestUser() answers questions, so both are prepared before the click. Typed sources are read
 * after a store, while a picked network is in the dwelling at once.
 */
#include "corewidgets/ControlHelpers.h"
#include "corewidgets/StringGrid.h"
#include "corewidgets/dialogs/CodedLists.h"
#include "corewidgets/dialogs/ModalRunner.h"
#include "sapmodel/products/PcdbTableKeys.h"
#include "sapui/pickers/TCommunityHeatingNetworkDlg.h"
#include "sapui/worksheet2012/TCommunityHeatingHeatSourceDLG.h"
#include "tests/sapui/pickers/PickerFixtures.h"
#include "tests/sapui/worksheet2012/HeatingTabsFixtures.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

using namespace heating_fixtures;
using worksheet_fixtures::ClosableHouse;

namespace {

constexpr int kCommunity = 6;

// The house heated by a community scheme with the sources of Stored (string value 11).
std::unique_ptr<TSAP_V99_Dwelling> CommunityHouse(const QString& Stored = {}) {
    auto house = ClosableHouse();
    house->PrimeHeatingGroup = HeatingSystemGroups::id_zCommunityHeatingscheme;
    house->PrimeSubGroupName = QStringLiteral("All");
    house->PrimeTypeName = QStringLiteral("All");
    house->SetAS(StringValue::HeatNetworkSources, Stored);
    return house;
}

QStringList Rows(const QListWidget* List) {
    QStringList rows;
    for (int i = 0; i < List->count(); ++i)
        rows << List->item(i)->text();
    return rows;
}

// The person at the heat source dialog: Act fills it, then OK.
ScriptedModalRunner::Answer AtHeatSource(std::function<void(TCommunityHeatingHeatSourceDLG&)> Act) {
    // Act is moved into the answer because the runner calls it after this function has returned.
    // The returned value stands for the press on OK.
    return [Act = std::move(Act)](QDialog& Dialog) {
        Act(static_cast<TCommunityHeatingHeatSourceDLG&>(Dialog));
        return int(QDialog::Accepted);
    };
}

void ChooseKind(TCommunityHeatingHeatSourceDLG& Dialog, int Kind) {
    Dialog.HeatSourceCB->setCurrentIndex(Dialog.HeatSourceCB->indexOfCode(QString::number(Kind)));
    // setCurrentIndex() does not emit activated, which Qt keeps for a choice by the user, so it is
    // emitted by hand and whatever the dialog does on such a choice runs here too.
    emit Dialog.HeatSourceCB->activated(Dialog.HeatSourceCB->currentIndex());
}

// Fields in order: CHP ratio, efficiency in %, heat fraction, kind, fuel code and two further
// numbers, with a | after the last as well. Here that is ratio 0, 85 %, 0.6, kind 0 and fuel 29.
const QString kBoilerRow =
    QStringLiteral("0.0000|85.0000|0.6000|0|29|0.0000|0.0000|"); // gas boilers, 60 %
const QString kHeatPumpRow =
    QStringLiteral("0.0000|300.0000|0.4000|1|39|0.0000|0.0000|"); // heat pump, 40 %

} // namespace

// ---- The heat source dialog ----

TEST(Sap2012HeatSourceDialog, EachKindOffersItsFuelsAndCHPItsRatio) {
    // One dialog goes through the kinds in turn, so a case also shows that the fuels and the ratio
    // edit of the kind before it are gone.
    TCommunityHeatingHeatSourceDLG dialog;
    struct Case {
        int kind;
        QStringList fuelCodes;
        int chosen; // -1: none
        bool ratio;
    };
    // Kinds 1 to 3 have a single fuel, which is selected at once (index 0). Kinds 0 and 4 share
    // nine fuels and leave the choice open (-1); the ratio edit belongs to CHP, kind 4, alone.
    const Case cases[] = {
        {0, {"29", "30", "31", "32", "33", "34", "35", "40", "52"}, -1, false},
        {1, {"39"}, 0, false},
        {2, {"36"}, 0, false},
        {3, {"41"}, 0, false},
        {4, {"29", "30", "31", "32", "33", "34", "35", "40", "52"}, -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        ChooseKind(dialog, c.kind);
        QStringList codes;
        for (int i = 0; i < dialog.FuelCB->count(); ++i)
            codes << dialog.FuelCB->codeAt(i);
        EXPECT_EQ(codes, c.fuelCodes);
        EXPECT_EQ(dialog.FuelCB->currentIndex(), c.chosen);
        // The dialog is not shown in this test, so isVisible() would be false in either case;
        // ShownOnPage() still tells a hidden edit from one that belongs on the page.
        EXPECT_EQ(ShownOnPage(dialog.CHPHeatToPowerRatioEC), c.ratio);
    }
    ChooseKind(dialog, 3);
    EXPECT_EQ(dialog.FuelCB->currentText(), QStringLiteral("41|Geothermal heat source"));
}

TEST(Sap2012HeatSourceDialog, EveryFailingCheckShowsItsOwnMessageInOrder) {
    struct Case {
        const char* what;
        std::function<void(TCommunityHeatingHeatSourceDLG&)> fill;
        QStringList messages;
    };
    // Failures are reported together, in the order listed. The ratio is asked for with CHP, and
    // the special fuel's name and factor with fuel 52, so the first case, with nothing chosen,
    // names neither. The texts are compared exactly, down to the space before the closing quote of
    // the last one.
    const Case cases[] = {
        {"nothing chosen",
         [](TCommunityHeatingHeatSourceDLG&) {},
         {"Select a \"Heat-source\"", "Select a \"Fuel\"", "Enter a \"Heat fraction\"",
          "Enter a \"Efficiency (%)\""}},
        {"CHP with ratio 0",
         [](TCommunityHeatingHeatSourceDLG& D) {
             ChooseKind(D, 4);
             D.FuelCB->selectCode(QStringLiteral("29"));
             D.EfficiencyEC->setText(QStringLiteral("75"));
             D.zHeatFractionEC->setText(QStringLiteral("0.5"));
             D.CHPHeatToPowerRatioEC->setText(QStringLiteral("0"));
         },
         {"Enter a \"CHP heat to power ratio\""}},
        {"special fuel without name and factor",
         [](TCommunityHeatingHeatSourceDLG& D) {
             ChooseKind(D, 0);
             D.FuelCB->selectCode(QStringLiteral("52"));
             // Blanks do not count as a name and 0 does not count as a factor. Both are written
             // here since the edits open with whatever an earlier dialog left in them.
             D.SpecialFuelNameEC->setText(QStringLiteral("  "));
             D.SpecialFuelEmissionFactorEC->setText(QStringLiteral("0"));
         },
         {"Enter a \"Heat fraction\"", "Enter a \"Efficiency (%)\"",
          "Enter a \"Special fuel name\"", "Enter a \"Special fuel emission factor \""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestUser().clear();
        TCommunityHeatingHeatSourceDLG dialog;
        c.fill(dialog);
        dialog.done(QDialog::Accepted);
        EXPECT_EQ(TestUser().messageTexts(), c.messages);
        EXPECT_EQ(dialog.result(), 0); // kept open
    }
    // Cancel checks nothing.
    TestUser().clear();
    TCommunityHeatingHeatSourceDLG dialog;
    dialog.done(QDialog::Rejected);
    EXPECT_TRUE(TestUser().messageTexts().isEmpty());
}

TEST(Sap2012HeatSourceDialog, TheSpecialFuelEditsKeepWhatTheyLastHeld) {
    {
        // The first dialog is destroyed at the end of the block, so the texts the second one opens
        // with must outlive the dialog object; they are kept on Cancel too.
        TCommunityHeatingHeatSourceDLG first;
        first.SpecialFuelNameEC->setText(QStringLiteral("Olive stones"));
        first.SpecialFuelEmissionFactorEC->setText(QStringLiteral("0.050"));
        first.done(QDialog::Rejected);
    }
    TCommunityHeatingHeatSourceDLG next;
    EXPECT_EQ(next.SpecialFuelNameEC->text(), QStringLiteral("Olive stones"));
    EXPECT_EQ(next.SpecialFuelEmissionFactorEC->text(), QStringLiteral("0.050"));
    // Emptied and closed again, so the kept texts do not carry over into later tests.
    next.SpecialFuelNameEC->clear();
    next.SpecialFuelEmissionFactorEC->clear();
    next.done(QDialog::Rejected);
}

// ---- The two lists of the worksheet dialog ----

TEST(Sap2012CommunityHeatSources, SourcesAreShownSortedAndStoredAsShown) {
    ScriptedModalRunner runner;
    ShownDialog form(CommunityHouse(kHeatPumpRow + QChar(0x00AC) + kBoilerRow));
    TSAP_V99_EditWorksheetValuesDlg& tab = *form;
    EXPECT_TRUE(ShownOnPage(tab.CommunityHeatingGB));
    // "0.0000|300..." sorts before "0.0000|85...".
    EXPECT_EQ(Rows(tab.CommunityHeatingHeatSourcesLB), (QStringList{kHeatPumpRow, kBoilerRow}));
    EXPECT_EQ(HeatSourceRowText(kHeatPumpRow),
              QStringLiteral("Source : Heat pumps  Fuel : Heat from electric heat pump  Heat "
                             "fraction : 0.4000  Efficiency 300.0000%"));

    // A new CHP source takes its place by its stored text.
    runner.queue(AtHeatSource([](TCommunityHeatingHeatSourceDLG& D) {
        EXPECT_TRUE(D.EfficiencyEC->text().isEmpty());
        // The kind comes first because it decides the fuel list from which 29 is then selected.
        ChooseKind(D, 4);
        D.FuelCB->selectCode(QStringLiteral("29"));
        D.EfficiencyEC->setText(QStringLiteral("75"));
        D.zHeatFractionEC->setText(QStringLiteral("0.2"));
        D.CHPHeatToPowerRatioEC->setText(QStringLiteral("1.5"));
    }));
    tab.NewHeatSourceBT->click();
    // Typed numbers are stored with four decimals, so 1.5, 75 and 0.2 become 1.5000, 75.0000 and
    // 0.2000. The row goes last because its text begins with 1, after the 0 of the other two.
    const QString chp = QStringLiteral("1.5000|75.0000|0.2000|4|29|0.0000|0.0000|");
    EXPECT_EQ(Rows(tab.CommunityHeatingHeatSourcesLB),
              (QStringList{kHeatPumpRow, kBoilerRow, chp}));
    EXPECT_TRUE(
        HeatSourceRowText(chp).endsWith(QLatin1String("  CHP heat to power ratio : 1.5000")));

    // Editing the boilers fills the dialog from the row and replaces it.
    tab.CommunityHeatingHeatSourcesLB->setCurrentRow(1);
    runner.queue(AtHeatSource([](TCommunityHeatingHeatSourceDLG& D) {
        EXPECT_EQ(D.EfficiencyEC->text(), QStringLiteral("85.0000"));
        EXPECT_EQ(D.HeatSourceCB->currentText(), QStringLiteral("0|Boilers"));
        EXPECT_EQ(D.FuelCB->currentCode(), QStringLiteral("29"));
        D.zHeatFractionEC->setText(QStringLiteral("0.4"));
    }));
    tab.EditHeatSourceBT->click();
    // The third field alone changes, from 0.6000 to 0.4000. The order against the heat pump is
    // decided before that, at the 3 of 300 and the 8 of 85, so the row keeps its place.
    const QString boilers = QStringLiteral("0.0000|85.0000|0.4000|0|29|0.0000|0.0000|");
    EXPECT_EQ(Rows(tab.CommunityHeatingHeatSourcesLB), (QStringList{kHeatPumpRow, boilers, chp}));

    // Deleting asks first.
    tab.CommunityHeatingHeatSourcesLB->setCurrentRow(2);
    // An answer serves one question. After the No the row is still selected, so the second click
    // needs no new selection.
    TestUser().queueAnswer(MessageResult::No);
    tab.DeleteHeatSourceBT->click();
    EXPECT_EQ(tab.CommunityHeatingHeatSourcesLB->count(), 3);
    TestUser().queueAnswer(MessageResult::Yes);
    tab.DeleteHeatSourceBT->click();
    EXPECT_EQ(Rows(tab.CommunityHeatingHeatSourcesLB), (QStringList{kHeatPumpRow, boilers}));
    EXPECT_EQ(form.Stored().getAS(StringValue::HeatNetworkSources),
              kHeatPumpRow + QChar(0x00AC) + boilers);
}

TEST(Sap2012CommunityHeatSources, EditAndDeleteNeedASelection) {
    ShownDialog form(CommunityHouse(kBoilerRow));
    TestUser().clear();
    form->CommunityHeatingHeatSourcesLB->setCurrentRow(-1);
    form->EditHeatSourceBT->click();
    form->DeleteDHWOnlyHeatSourceBT->click();
    EXPECT_EQ(TestUser().messageTexts(),
              (QStringList{"Select an item to edit", "Select an item to delete"}));
    EXPECT_EQ(form->CommunityHeatingHeatSourcesLB->count(), 1);
}

// ---- Heat networks of the product database ----

class Sap2012HeatNetworkLookup : public picker_fixtures::PickerDatabase {
protected:
    // A copy of the fixture's second network that supplies hot water only, reference 210002.
    static void AddWaterOnlyNetwork() {
        const TComHeatingNetwork* second =
            gProductDatabase.GlobalComHeatingNetworkList.findByIndex(210001);
        // A failed ASSERT leaves the function it stands in by a plain return, so it needs a void
        // one and ends this helper, not the test that called it.
        ASSERT_TRUE(second);
        QStringList fields = second->OriginalStr.toString().split(u',');
        fields[0] = QStringLiteral("210002");
        fields[15] = QStringLiteral("4"); // service provision: water heating only
        auto network =
            std::make_unique<TComHeatingNetwork>(QString(PcdbTable::T501_601), fields.join(u','));
        // The constructor parses the changed line anew; this check confirms that field 15, counted
        // from 0, really is the service provision.
        ASSERT_EQ(network->ServiceProvision, 4);
        gProductDatabase.GlobalComHeatingNetworkList.add(QString(), std::move(network));
    }
    // The person at the picker chooses the row of Reference (an empty text: the empty last row).
    static ScriptedModalRunner::Answer ChooseNetwork(const QString& Reference,
                                                     const QString& CellText = {}) {
        // Copies are captured because the answer runs after this function has returned, when the
        // references may no longer be valid.
        return [Reference, CellText](QDialog& Dialog) {
            auto& picker = static_cast<TCommunityHeatingNetworkDlg&>(Dialog);
            // The last row is the fallback: it stays chosen for an empty Reference and also when
            // no row matches.
            int row = picker.Grid->rowCount() - 1;
            for (int r = 1; r < picker.Grid->rowCount(); ++r)
                if (!Reference.isEmpty() && GridCell(picker.Grid, 0, r) == Reference)
                    row = r;
            // Overwriting the cell of a real row makes the picker read a reference that the
            // database does not have.
            if (!CellText.isEmpty())
                picker.Grid->item(row, 0)->setText(CellText);
            picker.Grid->setCurrentCell(row, 0);
            return int(QDialog::Accepted);
        };
    }
};

TEST_F(Sap2012HeatNetworkLookup, ANetworkFillsTheListOfTheSchemeItServes) {
    AddWaterOnlyNetwork();
    struct Case {
        const char* reference;
        bool waterOnly;
    };
    for (const Case& c : {Case{"210001", false}, Case{"210002", true}}) {
        SCOPED_TRACE(c.reference);
        ScriptedModalRunner runner;
        ShownDialog form(CommunityHouse());
        TSAP_V99_EditWorksheetValuesDlg& tab = *form;
        TestUser().clear();
        runner.queue(ChooseNetwork(QString::fromLatin1(c.reference)));
        tab.SelectCommHeatingNetworkFromDBBT->click();
        // Read from the dwelling without pressing OK: the picked network is written at once, and
        // Cancel is disabled with it.
        const TSAP_V99_Dwelling& house = form.dwelling();
        ASSERT_TRUE(house.HeatNetwork);
        EXPECT_EQ(house.HeatNetwork->Index, QString::fromLatin1(c.reference).toInt());
        EXPECT_EQ(house.getAS(StringValue::HeatNetworkLine),
                  house.HeatNetwork->OriginalStr.toString());
        EXPECT_FALSE(tab.CancelBtn->isEnabled());
        QListWidget* filled = c.waterOnly ? tab.HWOnlyCommunityHeatingHeatSourcesLB
                                          : tab.CommunityHeatingHeatSourcesLB;
        QListWidget* untouched = c.waterOnly ? tab.CommunityHeatingHeatSourcesLB
                                             : tab.HWOnlyCommunityHeatingHeatSourcesLB;
        const int sources =
            c.waterOnly ? StringValue::DHWOnlyHeatNetworkSources : StringValue::HeatNetworkSources;
        EXPECT_EQ(filled->count(), house.HeatNetwork->NumberOfHeatSources);
        EXPECT_EQ(Rows(filled), HeatSourceRowsOf(house.getAS(sources)));
        EXPECT_EQ(untouched->count(), 0);
        QComboBox* distribution =
            c.waterOnly ? tab.DHWOnlyComunityHeatDistSystemCB : tab.ComunityHeatDistSystemCB;
        QLineEdit* loss = c.waterOnly ? tab.DHWOnlyComunityHeatDistSystemCalculatedValueEC
                                      : tab.ComunityHeatDistSystemCalculatedValueEC;
        EXPECT_EQ(distribution->currentText(), QStringLiteral("Calculated"));
        EXPECT_EQ(loss->text(), QString::number(house.HeatNetwork->DistributionLossFactor, 'f', 2));
        EXPECT_EQ(
            TestUser().messageTexts(),
            QStringList{QStringLiteral("%1 %2 added. Distribution loss factor set to %3 and "
                                       "distribution system set to \"Calculated\".")
                            .arg(filled->count())
                            .arg(c.waterOnly ? QStringLiteral("hot water only heat sources")
                                             : QStringLiteral("community heating heat sources"),
                                 loss->text())});
    }
}

TEST_F(Sap2012HeatNetworkLookup, ANetworkNotFoundChangesNothing) {
    struct Case {
        const char* what;
        QString cell; // the reference the chosen row reads
        bool lookupMessage;
    };
    for (const Case& c : {Case{"empty reference", QString(), false},
                          Case{"not in the database", QStringLiteral("999999"), true}}) {
        SCOPED_TRACE(c.what);
        ScriptedModalRunner runner;
        ShownDialog form(CommunityHouse(kBoilerRow));
        TestUser().clear();
        runner.queue(c.cell.isEmpty() ? ChooseNetwork(QString())
                                      : ChooseNetwork(QStringLiteral("210001"), c.cell));
        form->SelectCommHeatingNetworkFromDBBT->click();
        const QStringList messages = TestUser().messageTexts();
        // front() below needs a non-empty list, hence the ASSERT. For a reference missing from the
        // database the test counts the message but does not compare its text.
        ASSERT_EQ(messages.size(), 1) << messages.join(u'|').toStdString();
        if (!c.lookupMessage) {
            EXPECT_EQ(messages.front(), QStringLiteral("Network not found, no changes were made."));
        }
        EXPECT_TRUE(form.dwelling().getAS(StringValue::HeatNetworkLine).isEmpty());
        EXPECT_EQ(Rows(form->CommunityHeatingHeatSourcesLB), QStringList{kBoilerRow});
        EXPECT_TRUE(form->CancelBtn->isEnabled());
    }
}
