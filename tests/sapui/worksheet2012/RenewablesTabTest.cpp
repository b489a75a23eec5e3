/*
 * Drives the renewables page of the 2012 worksheet dialog: photovoltaic arrays, the Appendix Q
 * list, and the heat recovery products with their pickers. Modal dialogs are answered from a
 * ScriptedModalRunner and message boxes through TestUser(), so answers have to be queued before
 * the click that needs them. Ordinary fields and the Appendix Q list are checked in the dwelling
 * after Stored(), while a heat recovery product taken from a picker is there as soon as the picker
 * closes. Appendix Q rows travel as text, with "|" between fields and U+00AC between rows.
 */
#include "corewidgets/ControlHelpers.h"
#include "corewidgets/dialogs/CodedLists.h"
#include "corewidgets/dialogs/ModalRunner.h"
#include "sapmodel/products/Boiler2009Record.h"
#include "sapmodel/products/HeatRecoveryRecords.h"
#include "sapmodel/products/PcdbTableKeys.h"
#include "sapui/pickers/TzFGHRDlg.h"
#include "sapui/pickers/TzWHRRDlg.h"
#include "sapui/worksheet2005/RadioGroupBox.h"
#include "sapui/worksheet2012/TNewEditAppendixQItem.h"
#include "tests/sapui/pickers/PickerFixtures.h"
#include "tests/sapui/worksheet2012/HeatingTabsFixtures.h"
#include "tests/support/ScriptedUserInteraction.h"
#include "tests/support/UserEvents.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>

using namespace heating_fixtures;
using worksheet_fixtures::ClosableHouse;

namespace {

QStringList Rows(const QListWidget* List) {
    QStringList rows;
    for (int i = 0; i < List->count(); ++i)
        rows << List->item(i)->text();
    return rows;
}

// Row 0 of the grid holds the month names and row 1 the values, so one helper reads both.
QStringList MonthCells(const TNewEditAppendixQItem& Dialog, int Row) {
    QStringList cells;
    for (int month = 0; month < 12; ++month) {
        const QTableWidgetItem* item = Dialog.MonthlyValuesSG->item(Row, month);
        // QTableWidget gives a null item for a cell that was never filled. It counts as empty
        // text, so the result has twelve entries however much of the grid is filled.
        cells << (item ? item->text() : QString());
    }
    return cells;
}

// The person at the item dialog: Act fills it, then OK.
ScriptedModalRunner::Answer AtItem(std::function<void(TNewEditAppendixQItem&)> Act) {
    // Act is moved into the returned function because it runs later, when the dialog opens and
    // AtItem has long returned.
    return [Act = std::move(Act)](QDialog& Dialog) {
        Act(static_cast<TNewEditAppendixQItem&>(Dialog));
        return int(QDialog::Accepted);
    };
}

// A row of the present layout with monthly air change rates, and one stored before the local
// emissions were kept.
const QString kMonthlyRow = QStringLiteral(
    "Heat exchanger|120.0000|1|10.0000|10|5.0000|1.0000|0|-1|1|2|3|4|5|6|7|8|9|10|11|12");
// This row has seven fields, while the present layout has nine before the monthly values. The two
// local emission fields are the ones it lacks.
const QString kOldRow = QStringLiteral("Old device|50.0000|1|0.0000|10|-1|0");

} // namespace

TEST(Sap2012RenewablesTab, EachArrayStoresItsMeterConnectionAsOneOrTwo) {
    auto house = ClosableHouse();
    house->SetAI(IntValue::PV1MeterConnection, 1);
    house->SetAI(IntValue::PV2MeterConnection, 2);
    house->SetAR(RealValue::PV3PeakPower, 1.25);
    // The pitch is stored counting from 1 and the radio group counts from 0, so the 3 stored here
    // has to show as item 2.
    house->SetAI(IntValue::PV3Pitch, 3);
    ShownDialog form(std::move(house));
    TSAP_V99_EditWorksheetValuesDlg& tab = *form;
    // An unticked box stands for a stored 1 and a ticked one for a stored 2.
    EXPECT_FALSE(tab.PhotovoltaicArrays[0].connection->isChecked());
    EXPECT_TRUE(tab.PhotovoltaicArrays[1].connection->isChecked());
    EXPECT_EQ(tab.PhotovoltaicArrays[2].peakkW->text(), QStringLiteral("1.25"));
    EXPECT_EQ(tab.PhotovoltaicArrays[2].pitch->itemIndex(), 2);
    // The dialog has widgets for a fourth array, but they must stay hidden on this page.
    EXPECT_FALSE(ShownOnPage(tab.PhotovoltaicArrays[3].connection));
    // One click on each box flips both directions at once: array 1 goes from 1 to 2 and array 2
    // from 2 to 1.
    ClickWithMouse(tab.PhotovoltaicArrays[0].connection);
    ClickWithMouse(tab.PhotovoltaicArrays[1].connection);
    const TSAP_V99_Dwelling& stored = form.Stored();
    EXPECT_EQ(stored.getAI(IntValue::PV1MeterConnection), 2);
    EXPECT_EQ(stored.getAI(IntValue::PV2MeterConnection), 1);
    EXPECT_DOUBLE_EQ(stored.getAR(RealValue::PV3PeakPower), 1.25);
    EXPECT_EQ(stored.getAI(IntValue::PV3Pitch), 3);
    EXPECT_TRUE(ShownOnPage(tab.WindTurbineGB));
}

TEST(Sap2012RenewablesTab, AppendixQItemsAreAddedEditedAndDeletedInTheList) {
    ScriptedModalRunner runner;
    auto house = ClosableHouse();
    // The whole list is a single string in the dwelling, which is why neither separator may occur
    // inside a description.
    house->SetAS(StringValue::AppendixQRows, kMonthlyRow + QChar(0x00AC) + kOldRow);
    ShownDialog form(std::move(house));
    TSAP_V99_EditWorksheetValuesDlg& tab = *form;
    // The old row is brought to the present layout, two empty emission fields after its fifth.
    const QString oldUpgraded = QStringLiteral("Old device|50.0000|1|0.0000|10|||-1|0");
    // The upgrade happens on loading, before anything is edited. The five leading fields stay, two
    // empty ones follow, and the old tail "-1|0" moves to places eight and nine.
    EXPECT_EQ(Rows(tab.OtherAppendixQTechListLB), (QStringList{kMonthlyRow, oldUpgraded}));

    // Editing the monthly row shows its twelve values under the month names.
    tab.OtherAppendixQTechListLB->setCurrentRow(0);
    runner.queue(AtItem([](TNewEditAppendixQItem& D) {
        EXPECT_EQ(D.AltTechDescriptionEC->text(), QStringLiteral("Heat exchanger"));
        EXPECT_EQ(D.LocalEmissionsSavedEC->text(), QStringLiteral("5.0000"));
        EXPECT_TRUE(D.MonthlyValuesCB->isChecked());
        // The eighth field chooses this entry: the 0 in the monthly row picks "0|Air change
        // rates", while the -1 in the old row leaves nothing picked.
        EXPECT_EQ(D.MonthlyValuesForCB->currentText(), QStringLiteral("0|Air change rates"));
        EXPECT_EQ(MonthCells(D, 0).first(), QStringLiteral("Jan"));
        EXPECT_EQ(MonthCells(D, 0).last(), QStringLiteral("Dec"));
        EXPECT_EQ(MonthCells(D, 1).first(), QStringLiteral("1.0000"));
        EXPECT_EQ(MonthCells(D, 1).last(), QStringLiteral("12.0000"));
        D.AltTechEnergySavedEC->setText(QStringLiteral("130"));
    }));
    ClickWithMouse(tab.EditAppQTechBT);
    // The row is looked for by content and not by position. Accepting the dialog rewrites the
    // numbers with four decimals, so the typed 130 becomes 130.0000 and the month value 1 becomes
    // 1.0000.
    EXPECT_TRUE(Rows(tab.OtherAppendixQTechListLB)
                    .contains(QStringLiteral("Heat exchanger|130.0000|1|10.0000|10|5.0000|1.0000|"
                                             "0|-1|1.0000|2.0000|3.0000|4.0000|5.0000|6.0000|"
                                             "7.0000|8.0000|9.0000|10.0000|11.0000|12.0000")))
        << Rows(tab.OtherAppendixQTechListLB).join(QLatin1Char('\n')).toStdString();

    // The old row opens with empty local emissions.
    tab.OtherAppendixQTechListLB->setCurrentRow(
        Rows(tab.OtherAppendixQTechListLB).indexOf(oldUpgraded));
    // AtItem is not used here because it ends with OK; this visit only looks and leaves with
    // Cancel.
    runner.queue([](QDialog& Dialog) {
        auto& D = static_cast<TNewEditAppendixQItem&>(Dialog);
        EXPECT_TRUE(D.LocalEmissionsSavedEC->text().isEmpty());
        EXPECT_TRUE(D.LocalEmissionsCreatedEC->text().isEmpty());
        EXPECT_EQ(D.MonthlyValuesForCB->currentIndex(), -1);
        return int(QDialog::Rejected);
    });
    ClickWithMouse(tab.EditAppQTechBT);

    // New starts empty; a description holding "|" is refused, then one without it is taken.
    runner.queue(AtItem([](TNewEditAppendixQItem& D) {
        EXPECT_TRUE(D.AltTechDescriptionEC->text().isEmpty());
        EXPECT_FALSE(D.MonthlyValuesCB->isChecked());
        // Twelve empty strings: the monthly cells of a new item hold nothing, not zeros.
        EXPECT_EQ(MonthCells(D, 1), QStringList(12, QString()));
        D.AltTechDescriptionEC->setText(QStringLiteral("Pump|fan"));
        D.AltTechFuelTypeSavedCB->selectCode(QStringLiteral("1"));
    }));
    // One click on New uses up both answers, since the refused entry brings the item dialog up
    // again. Just the description is set this time; the fuel code 1 from the first attempt must
    // still be there, and it appears in the row checked below.
    runner.queue(AtItem([](TNewEditAppendixQItem& D) {
        D.AltTechDescriptionEC->setText(QStringLiteral("Pump and fan"));
    }));
    ClickWithMouse(tab.NewAppQTechBT);
    // Stops the test when no message was given, as first() must not be called on an empty list.
    ASSERT_FALSE(TestUser().messageTexts().isEmpty());
    EXPECT_EQ(TestUser().messageTexts().first(),
              QStringLiteral("The \"Description of new technology\" may not contain \"|\" or "
                             "\"¬\"."));
    EXPECT_EQ(Rows(tab.OtherAppendixQTechListLB).size(), 3);
    EXPECT_TRUE(Rows(tab.OtherAppendixQTechListLB).first().startsWith(QLatin1String("Heat")));
    const QStringList rows = Rows(tab.OtherAppendixQTechListLB);
    // The energy saved was never typed in and is stored as 0.0000, followed by the fuel code 1.
    EXPECT_TRUE(std::any_of(rows.cbegin(), rows.cend(), [](const QString& Row) {
        return Row.startsWith(QLatin1String("Pump and fan|0.0000|1|"));
    }));

    // Deleting asks first; the list is stored in its order.
    tab.OtherAppendixQTechListLB->setCurrentRow(0);
    TestUser().queueAnswer(MessageResult::No);
    ClickWithMouse(tab.DeleteAppQTechBT);
    EXPECT_EQ(tab.OtherAppendixQTechListLB->count(), 3);
    TestUser().queueAnswer(MessageResult::Yes);
    // No row is selected again after the refusal, so answering No has to leave both the list and
    // its selection alone.
    ClickWithMouse(tab.DeleteAppQTechBT);
    EXPECT_EQ(tab.OtherAppendixQTechListLB->count(), 2);
    // Stored rows are joined with the same separator that loading splits on, in the order in which
    // the list shows them.
    EXPECT_EQ(form.Stored().getAS(StringValue::AppendixQRows),
              Rows(tab.OtherAppendixQTechListLB).join(QChar(0x00AC)));
}

TEST(Sap2012RenewablesTab, EditAndDeleteWithoutASelectionSaySo) {
    ShownDialog form(ClosableHouse());
    // TestUser() is shared and keeps its messages, so earlier ones are dropped to let the exact
    // comparison below hold.
    TestUser().clear();
    ClickWithMouse(form->EditAppQTechBT);
    ClickWithMouse(form->DeleteAppQTechBT);
    EXPECT_EQ(TestUser().messageTexts(),
              (QStringList{"Select an item to edit", "Select an item to delete"}));
}

TEST(Sap2012RenewablesTab, AHeatGeneratorWithAnIntegralFlueGasUnitTakesTheFGHRSBox) {
    struct Case {
        const char* subsidiary; // "1": an integral flue-gas unit in the database
        bool fromDatabase;      // the generator chosen as the efficiency source
        bool boxEnabled;
        bool boilerKeptOnStore;
    };
    // The middle case shows that a generator without the unit survives the store even when it is
    // not the efficiency source. It is the unit together with an unused generator that leads to
    // removal.
    const Case cases[] = {
        // The house's declared efficiency is used: the generator with the unit goes on store.
        {"1", false, false, false},
        {"0", false, true, true},
        // The generator is the efficiency source: it and its unit stay, the box stays taken.
        {"1", true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.subsidiary << c.fromDatabase);
        auto house = ClosableHouse();
        house->Boiler = std::make_unique<TBoiler2009>();
        house->Boiler->SubsiduaryType = LineText(QByteArrayView(c.subsidiary), false);
        house->SetAS(StringValue::BoilerLine, QStringLiteral("017004,..."));
        // The flag starts in step with the generator: present when it has the integral unit and
        // absent otherwise.
        house->SetAB(BoolValue::FGHRSPresent, c.subsidiary[0] == '1');
        ShownDialog form(std::move(house));
        // The box and the device button are locked together while the integral unit occupies the
        // place of a separate one.
        EXPECT_EQ(form->FlueGasHeatRecoveryCB->isEnabled(), c.boxEnabled);
        EXPECT_EQ(form->FlueGassHeatRecoveryDBBT->isEnabled(), c.boxEnabled);
        // The source is switched before storing, because the store is where an unused generator
        // with the unit is dropped.
        if (c.fromDatabase)
            form->zSelectBoilerRB->click();
        const TSAP_V99_Dwelling& stored = form.Stored();
        EXPECT_EQ(stored.Boiler != nullptr, c.boilerKeptOnStore);
        if (!c.boilerKeptOnStore) {
            // The generator's text line and the flag must go along with the object, and both
            // controls become available again in the open dialog without reloading it.
            EXPECT_TRUE(stored.getAS(StringValue::BoilerLine).isEmpty());
            EXPECT_FALSE(stored.getAB(BoolValue::FGHRSPresent));
            EXPECT_TRUE(form->FlueGasHeatRecoveryCB->isEnabled());
            EXPECT_TRUE(form->FlueGassHeatRecoveryDBBT->isEnabled());
        } else if (c.fromDatabase) {
            EXPECT_EQ(stored.getAS(StringValue::BoilerLine), QStringLiteral("017004,..."));
            EXPECT_TRUE(stored.getAB(BoolValue::FGHRSPresent));
        }
    }
}

// ---- The heat recovery products ----

class Sap2012HeatRecoveryLookups : public picker_fixtures::PickerDatabase {};

TEST_F(Sap2012HeatRecoveryLookups, AStorageFirstSystemIsShownAsTheStorageSystem) {
    ScriptedModalRunner runner;
    auto house = ClosableHouse();
    // The product is built from a table key and a text line whose first field, 080003, is what the
    // picker has to show again. The key passed here also has to come back from TableKey() below.
    house->WWHRSystem1 = std::make_unique<TWWHR>(
        QString(PcdbTable::T353_453),
        QStringLiteral("080003,020064,0,2015/Aug/17 12:52,Hei-tech b.v.,Shower-save,Recoh-store,S1,"
                       "2013,current,2,A,1,58.6,0.98,0.6,150,100,200,0.5"));
    house->SetAI(IntValue::WWHRSBathsAndShowers, 3);
    house->SetAR(RealValue::WWHRSDedicatedStorageVolume, 150);
    ShownDialog form(std::move(house));
    TSAP_V99_EditWorksheetValuesDlg& tab = *form;
    // The label joins the summaries of the first and second system with " / ". There is no second
    // system, so the separator ends the text.
    EXPECT_EQ(tab.WasteWaterHeatRecoveryDBST->text(),
              form.dwelling().WWHRSystem1->getSummaryStr() + QStringLiteral(" / "));
    // The person looks and cancels: the picker showed what the dwelling holds, nothing changed.
    runner.queue([](QDialog& Dialog) {
        auto& picker = static_cast<TzWHRRDlg&>(Dialog);
        EXPECT_EQ(picker.TableKey(), QString(PcdbTable::T353_453));
        EXPECT_TRUE(picker.SavedStorageSystemST->text().startsWith(QStringLiteral("080003,")));
        EXPECT_FALSE(picker.StorageSystemST->text().isEmpty());
        // Although the dwelling keeps the product in its first system slot, the picker must show
        // it as the storage system and leave the labels of both ordinary systems blank.
        for (const QLabel* label :
             {picker.System1ST, picker.System2ST, picker.SavedSystem1ST, picker.SavedSystem2ST})
            EXPECT_TRUE(label->text().isEmpty()) << label->objectName().toStdString();
        EXPECT_EQ(picker.WWHRTotalShowersAndBathsSP->value(), 3);
        EXPECT_EQ(picker.WWHRDedicatedStorageVolumeEC->text(), QStringLiteral("150.00"));
        // The list goes by the brand field of the product line, not by the company field in front
        // of it.
        EXPECT_EQ(picker.ManufacturersList->currentText(), QStringLiteral("Shower-save"));
        return int(QDialog::Rejected);
    });
    tab.WasteWaterHeatRecovery1DBBT->click();
    // Shows that the picker really opened. Had the click done nothing, the checks inside the
    // queued answer would never have run and the test would have passed without them.
    EXPECT_EQ(runner.pendingAnswers(), 0u);
    EXPECT_TRUE(tab.CancelBtn->isEnabled());
}

TEST_F(Sap2012HeatRecoveryLookups, TakenSystemsAndCountsGoIntoTheDwellingAtOnce) {
    ScriptedModalRunner runner;
    ShownDialog form(ClosableHouse());
    TSAP_V99_EditWorksheetValuesDlg& tab = *form;
    runner.queue([](QDialog& Dialog) {
        auto& picker = static_cast<TzWHRRDlg&>(Dialog);
        picker_fixtures::ChooseManufacturer(picker.ManufacturersList,
                                            QStringLiteral("Shower-save"));
        picker_fixtures::ClickReference(picker.Grid, QStringLiteral("80002"));
        // The clicked product belongs to no slot until it is assigned; 1 puts it in the first
        // system, which leaves the second empty.
        picker.SelectSystem(1);
        picker.WWHR_TotalBatherroomsEC->setValue(2);
        picker.WWHR_ShowersWithBath1EC->setValue(1);
        picker.WWHR_ShowersWithOUTBath1EC->setValue(1);
        return int(QDialog::Accepted);
    });
    tab.WasteWaterHeatRecovery1DBBT->click();
    // The checks read the dwelling without a Stored() call, so the system and the counts have to
    // be written when the picker closes.
    const TSAP_V99_Dwelling& house = form.dwelling();
    EXPECT_FALSE(tab.CancelBtn->isEnabled());
    EXPECT_TRUE(tab.WasteWaterHeatRecoveryCB->isChecked());
    // Both system objects exist after the picker is accepted, even though one was chosen. Whether
    // a slot is in use shows in its line, which is empty for the second system.
    ASSERT_TRUE(house.WWHRSystem1 && house.WWHRSystem2);
    EXPECT_EQ(house.WWHRSystem1->Index, 80002);
    EXPECT_EQ(house.getAS(StringValue::WWHRS1Line), house.WWHRSystem1->OriginalStr.toString());
    EXPECT_TRUE(house.getAS(StringValue::WWHRS2Line).isEmpty());
    // The three counts differ in their stored keys, and the total of 2 differs from the two values
    // of 1, so a total swapped with a shower count would be noticed.
    EXPECT_EQ(house.getAI(IntValue::WWHRSRoomsWithBathOrShower), 2);
    EXPECT_EQ(house.getAI(IntValue::WWHRSSystem1ShowersWithBath), 1);
    EXPECT_EQ(house.getAI(IntValue::WWHRSSystem1ShowersWithoutBath), 1);
    EXPECT_EQ(tab.WasteWaterHeatRecoveryDBST->text(),
              house.WWHRSystem1->getSummaryStr() + QStringLiteral(" / "));
}

TEST_F(Sap2012HeatRecoveryLookups, AFlueGasDeviceIsTakenOnlyWhenOneWasChosen) {
    ScriptedModalRunner runner;
    ShownDialog form(ClosableHouse());
    TSAP_V99_EditWorksheetValuesDlg& tab = *form;
    EXPECT_TRUE(ShownOnPage(tab.FlueGassHeatRecoveryDBBT));
    EXPECT_EQ(tab.FlueGasHeatRecoveryDBST->text(), QStringLiteral("..."));
    // OK without a device takes nothing, and Cancel stays offered.
    runner.queue([](QDialog& Dialog) {
        // With no device held, the picker's saved label has the three dots, and accepting it in
        // that state must count as having chosen nothing.
        EXPECT_EQ(static_cast<TzFGHRDlg&>(Dialog).SavedSystemST->text(), QStringLiteral("..."));
        return int(QDialog::Accepted);
    });
    tab.FlueGassHeatRecoveryDBBT->click();
    EXPECT_TRUE(tab.CancelBtn->isEnabled());
    EXPECT_FALSE(tab.FlueGasHeatRecoveryCB->isChecked());

    const QString line = QStringLiteral("060002,020006,2,2010/Apr/06 12:00,Zenex Technologies "
                                        "Ltd,Zenex,GasSaver,GS-2,,current,1,1,RCSK,0,0,0,0,,0,0,0,"
                                        "0,,0");
    runner.queue([&line](QDialog& Dialog) {
        // Writing the line into the saved label stands in for picking from the grid, as the
        // label's text is what the dialog takes over on OK.
        static_cast<TzFGHRDlg&>(Dialog).SavedSystemST->setText(line);
        return int(QDialog::Accepted);
    });
    tab.FlueGassHeatRecoveryDBBT->click();
    const TSAP_V99_Dwelling& house = form.dwelling();
    EXPECT_FALSE(tab.CancelBtn->isEnabled());
    EXPECT_TRUE(tab.FlueGasHeatRecoveryCB->isChecked());
    ASSERT_TRUE(house.FGHRSystem);
    // The reference 060002 at the start of the line is held as a number, so its leading zero is
    // gone.
    EXPECT_EQ(house.FGHRSystem->Index, 60002);
    EXPECT_EQ(house.getAS(StringValue::FGHRSLine), line);
    EXPECT_EQ(tab.FlueGasHeatRecoveryDBST->text(), house.FGHRSystem->getSummaryStr());

    // Opened again, the picker shows the device held on its maker's row.
    runner.queue([](QDialog& Dialog) {
        auto& picker = static_cast<TzFGHRDlg&>(Dialog);
        EXPECT_EQ(picker.ManufacturersList->currentText(), QStringLiteral("Zenex"));
        // The cell is trimmed and compared as a number, so padding or a leading zero in the grid
        // does not matter.
        EXPECT_EQ(GridCell(picker.Grid, 0, picker.Grid->currentRow()).trimmed().toInt(), 60002);
        return int(QDialog::Rejected);
    });
    tab.FlueGassHeatRecoveryDBBT->click();
    // Confirms that the last opening took place and that its checks on the current row were run.
    EXPECT_EQ(runner.pendingAnswers(), 0u);
}
