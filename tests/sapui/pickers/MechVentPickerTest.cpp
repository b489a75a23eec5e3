/*
 * Tests the picker for mechanical ventilation products and the form for user-defined units. A
 * table key decides which makers are offered; the chosen maker, the main type and the heat pump
 * flag then decide which units fill the grid. Pressing OK runs the product's status check and, for
 * centralised systems, a check of the wet-rooms number against the unit's tested configurations.
 * The helper struct sets the caller's inputs and shows the dialog, and its pressOk reports whether
 * the close was allowed. Messages pile up in TestUser, so the tests clear it before they compare
 * exact lists.
 */
#include "corewidgets/dialogs/ModalRunner.h"
#include "sapmodel/products/PcdbTableKeys.h"
#include "sapui/pickers/TMechVentDBDlg.h"
#include "sapui/pickers/TUserDefinedMechVentDetailsForm.h"
#include "tests/sapui/pickers/PickerFixtures.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>

using namespace picker_fixtures;

namespace {

// The fixed start of the refusal. The tested numbers follow, each with a comma and a blank after
// it, so expected texts end in ", " unless the unit has no configuration.
const QString kWetRooms =
    QStringLiteral("\"Wet rooms excluding kitchen\" must be one of the tested configurations of ");

// A picker set up by its caller: the key, balanced ventilation with heat recovery (main type 3),
// no exhaust air heat pump, the centralised group shown for the centralised keys.
struct MechVentPicker {
    TMechVentDBDlg dialog;
    // The inputs must be set before FormShow, which fills the maker list and the grid from them.
    // Keys starting with $322 show the decentralised group, all others the centralised one. With
    // no maker given, a test has to choose one itself.
    explicit MechVentPicker(const QString& Key, int MainType = 3, const QString& Maker = {},
                            const QString& Unit = {}) {
        dialog.zTableStringToLookup = Key;
        dialog.MainTypeToUse = MainType;
        dialog.TypeToFind = 0;
        dialog.SelectedMechVentMakerStr = Maker;
        dialog.SelectedMechVentStr = Unit;
        const bool decentral = Key.startsWith(QStringLiteral("$322"));
        dialog.DecentralGB->setVisible(decentral);
        dialog.MEVGB->setVisible(!decentral);
        dialog.FormShow();
    }
    // OK pressed with the answers queued for its questions: true when it closed.
    bool pressOk() {
        // Only one script is queued, so there is a single attempt to close. If the dialog refuses
        // it, the run does not end as Accepted and the result is false. Answers to questions must
        // be queued by the caller beforehand.
        ScriptedModalRunner runner;
        runner.queue([](QDialog&) { return int(QDialog::Accepted); });
        return RunModal(dialog) == QDialog::Accepted;
    }
};

} // namespace

TEST_F(PickerDatabase, MechVentMakersByTableKey) {
    struct Case {
        QString key;
        QStringList makers;
    };
    // An empty key and a key of another kind of product both give an empty maker list, not an
    // error.
    const Case cases[] = {
        {PcdbTable::T321_421, {"Vent Co"}},
        {QStringLiteral("$322,421"), {"Vent Co"}},
        {PcdbTable::T321_425, {"Vent Co"}},
        // Both spellings of a brand are items; the match below ignores case.
        {PcdbTable::T323_426, {"VENT CO", "Vent Co"}},
        // Both decentralised tables; a brand whose every unit is illustrative is left out.
        {PcdbTable::T322_424, {"Vent Co"}},
        {PcdbTable::T322_427, {"Vent Co"}},
        {QString(), {}},
        {QStringLiteral("$341,441"), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key.toStdString());
        MechVentPicker picker(c.key);
        EXPECT_EQ(Items(picker.dialog.ManufacturersList), c.makers);
        EXPECT_EQ(picker.dialog.zTableFormatST->text(), c.key);
    }
}

TEST_F(PickerDatabase, CentralisedUnitsMatchTheBrandIgnoringCaseAndTheirTypes) {
    // Main type 3, not part of a heat pump: not 500016 (integral), not 500020 (main type 1).
    MechVentPicker picker(PcdbTable::T323_426, 3, QStringLiteral("Vent Co"));
    const QTableWidget* grid = picker.dialog.Grid;
    // Row 0 of the grid holds the headings, which Column leaves out, and the last row is blank.
    // GridCell takes the column first and then the row.
    EXPECT_EQ(Column(grid, 0), (QStringList{"500012", "500013", "500014", "500015", ""}));
    // Three columns for each of the three configurations of 500012.
    EXPECT_EQ(grid->columnCount(), 13 + 3 * 3);
    EXPECT_EQ(GridCell(grid, 13, 0), QStringLiteral("A Add. wet rooms"));
    EXPECT_EQ(GridCell(grid, 20, 0), QStringLiteral("C SFP"));
    EXPECT_EQ(GridCell(grid, 21, 0), QStringLiteral("C Heat exchanger eff."));
    const QStringList row1 = {"500012", "20001", "Vent Co Ltd", "Vent Co", "HRX2", "", "2012",
                              "current", "3", "Rigid", "125mm dia/204mm x 60mm", "no", "3",
                              // configuration A: 1 wet room, SFP 0.7, efficiency 90
                              "1", "0.7", "90", "2", "0.8", "88", "3", "0.9", "86"};
    for (int col = 0; col < row1.size(); ++col)
        EXPECT_EQ(GridCell(grid, col, 1), row1[col]) << col;
    EXPECT_EQ(GridCell(grid, 9, 2), QStringLiteral("Flexible"));
    EXPECT_EQ(GridCell(grid, 10, 2), QStringLiteral("100mm dia/100mm x 50mm"));
    EXPECT_EQ(GridCell(grid, 11, 2), QStringLiteral("yes"));
    EXPECT_EQ(GridCell(grid, 11, 3), QStringLiteral("n/a"));
    EXPECT_EQ(GridCell(grid, 13, 2), QStringLiteral("2"));
    // The number of configuration columns follows the unit with the most configurations. 500013
    // has only one, so its cells for B are empty.
    EXPECT_EQ(GridCell(grid, 16, 2), QString());

    // A unit of an exhaust air heat pump is found only when asked for.
    MechVentPicker heatPump(PcdbTable::T323_426, 3);
    // Set after the dialog was shown, which works because choosing a maker fills the grid again
    // with the value then current.
    heatPump.dialog.TypeToFind = 1;
    ChooseManufacturer(heatPump.dialog.ManufacturersList, QStringLiteral("VENT CO"));
    EXPECT_EQ(Column(heatPump.dialog.Grid, 0), (QStringList{"500016", ""}));
    // The SAP 2009 table's configurations: five fields each.
    MechVentPicker sap2009(PcdbTable::T321_425, 3, QStringLiteral("Vent Co"));
    // Columns 16 to 18 are again the second configuration; the extra fields of this table do not
    // shift the grid.
    EXPECT_EQ(GridCell(sap2009.dialog.Grid, 16, 1), QStringLiteral("2"));
    EXPECT_EQ(GridCell(sap2009.dialog.Grid, 17, 1), QStringLiteral("0.9"));
    EXPECT_EQ(GridCell(sap2009.dialog.Grid, 18, 1), QStringLiteral("86"));
}

TEST_F(PickerDatabase, MechVentPreselectsTheStoredUnitWithoutRefreshingItsFigures) {
    // The stored maker carries the reference in braces, "Vent Co{500018}"; only the part before
    // the brace is matched with the list.
    MechVentPicker picker(PcdbTable::T322_427, 2, QStringLiteral("Vent Co{500018}"),
                          QStringLiteral("500018"));
    EXPECT_EQ(picker.dialog.ManufacturersList->currentText(), QStringLiteral("Vent Co"));
    EXPECT_EQ(picker.dialog.Grid->currentRow(), 1);
    // Preselecting fills neither the fan powers nor the address. The stored figures may differ
    // from the database, and opening the picker must not replace them.
    EXPECT_TRUE(picker.dialog.Fans.Kit_Room_SPF_EC->text().isEmpty());
    EXPECT_EQ(picker.dialog.AddressList->count(), 0);
    // A click on the row shows the maker and the six fan powers as the line has them.
    picker.dialog.Grid->setCurrentCell(2, 0);
    picker.dialog.Grid->setCurrentCell(1, 0);
    EXPECT_EQ(picker.dialog.AddressList->item(0)->text(), QStringLiteral("Vent Co Ltd"));
    const QStringList powers = {"0.35", "0.36", "0.37", "0.38", "0.39", "0.40"};
    for (int position = 0; position < 6; ++position)
        EXPECT_EQ(picker.dialog.Fans.SpfEdit(position)->text(), powers[position]) << position;

    // A unit the maker's rows lack leaves row 1 current.
    MechVentPicker other(PcdbTable::T323_426, 3, QStringLiteral("Vent Co"), QStringLiteral("123"));
    EXPECT_EQ(other.dialog.Grid->currentRow(), 1);
}

TEST_F(PickerDatabase, MechVentWetRoomsMustBeATestedConfiguration) {
    // Units added for the check's edges: no configuration, and one whose wet rooms are unreadable.
    for (const char* line :
         {"500030,020001,0,2013/Oct/02 17:18,Vent Co Ltd,Vent Co,None Tested,,2013,current,3,0,2,"
          "1,1,0,Basis A",
          "500031,020001,0,2013/Oct/02 17:18,Vent Co Ltd,Vent Co,Blank Rooms,,2013,current,3,0,2,"
          "1,1,1,Basis A,,29,Med,29,0.8,89"})
        gProductDatabase.GlobalCentralMEV2009List.add(
            QString(),
            std::make_unique<TCentralMEV_MVHR_2009>(PcdbTable::T323_426, QString::fromUtf8(line)));
    struct Case {
        const char* unit;
        const char* wetRooms;
        bool closes;
        QString message;
    };
    // 500012 has tests for 1, 2 and 3 wet rooms, so 2 passes and 4 does not. An empty box reads as
    // -1, which matches none of them. 500030 has nothing to match, so even 0 is refused with an
    // empty list. In 500031 the wet-rooms field is empty and also reads as -1, so an empty box
    // matches it and 1 does not.
    const Case cases[] = {
        {"500012", "2", true, {}},
        {"500012", "4", false, kWetRooms + "1, 2, 3, "},
        {"500012", "", false, kWetRooms + "1, 2, 3, "},
        {"500030", "0", false, kWetRooms},
        {"500031", "", true, {}},
        {"500031", "1", false, kWetRooms + "-1, "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.unit) + " " + c.wetRooms);
        TestUser().clear();
        MechVentPicker picker(PcdbTable::T323_426, 3, QStringLiteral("Vent Co"));
        ClickReference(picker.dialog.Grid, QString::fromUtf8(c.unit));
        picker.dialog.MechVentNumberOfWetRoomsEC->setText(QString::fromUtf8(c.wetRooms));
        EXPECT_EQ(picker.pressOk(), c.closes);
        EXPECT_EQ(MessageTexts(), c.message.isEmpty() ? QStringList{} : QStringList{c.message});
    }
    // The decentralised systems have no wet-rooms check.
    MechVentPicker decentral(PcdbTable::T322_427, 2, QStringLiteral("Vent Co"));
    decentral.dialog.MechVentNumberOfWetRoomsEC->setText(QStringLiteral("9"));
    TestUser().clear();
    EXPECT_TRUE(decentral.pressOk());
    EXPECT_TRUE(MessageTexts().isEmpty());
}

TEST_F(PickerDatabase, MechVentClosesOnlyOnAUnitAndItsStatus) {
    struct Case {
        const char* unit;
        std::vector<MessageResult> answers;
        bool closes;
        QString message;
    };
    // An illustrative product is refused outright. One under investigation raises a question, and
    // the answer decides. An empty unit stands for the blank last row, where no product is
    // selected.
    const Case cases[] = {
        {"500015",
         {},
         false,
         QStringLiteral("The selected product is \"illustrative (non-existent)\" and cannot be "
                        "used in your SAP assesment.")},
        {"500014", {MessageResult::No}, false, QStringLiteral("under investigation")},
        {"500014", {MessageResult::Yes}, true, QStringLiteral("under investigation")},
        {"", {}, false, QStringLiteral("Please select a boiler from the list.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit);
        TestUser().clear();
        MechVentPicker picker(PcdbTable::T323_426, 3, QStringLiteral("Vent Co"));
        if (*c.unit)
            ClickReference(picker.dialog.Grid, QString::fromUtf8(c.unit));
        else
            picker.dialog.Grid->setCurrentCell(picker.dialog.Grid->rowCount() - 1, 0);
        // A tested number for 500014, so after Yes the wet-rooms check does not stop the close and
        // the status alone decides.
        picker.dialog.MechVentNumberOfWetRoomsEC->setText(QStringLiteral("2"));
        for (MessageResult answer : c.answers)
            TestUser().queueAnswer(answer);
        EXPECT_EQ(picker.pressOk(), c.closes);
        // Exactly one message per case: a refusal by status or by a missing selection is not
        // followed by a wet-rooms message.
        EXPECT_EQ(MessageTexts(), QStringList{c.message});
    }
}

TEST_F(PickerDatabase, MechVentNoMatchingUnitIsAnInformationBox) {
    // No unit of this maker has main type 4, so the grid is left with its blank row. The message
    // appears while the picker is being set up, before OK.
    MechVentPicker picker(PcdbTable::T321_421, 4, QStringLiteral("Vent Co"));
    EXPECT_EQ(Column(picker.dialog.Grid, 0), QStringList{QString()});
    ASSERT_EQ(TestUser().messages().size(), 1u);
    EXPECT_EQ(TestUser().messages().front().kind, MessageKind::Information);
    // The SAP 2005 unit's configurations come from its record line: 1 and 2 wet rooms.
    MechVentPicker sap2005(PcdbTable::T321_421, 3, QStringLiteral("Vent Co"));
    sap2005.dialog.MechVentNumberOfWetRoomsEC->setText(QStringLiteral("3"));
    // Drops the information box of the first picker, so only the refusal is compared.
    TestUser().clear();
    EXPECT_FALSE(sap2005.pressOk());
    EXPECT_EQ(MessageTexts(), QStringList{kWetRooms + "1, 2, "});
}

TEST(UserDefinedMechVentDetails, ClosingNeedsANameAndADuctType) {
    struct Case {
        const char* name;
        int ductItem;
        QString message;
    };
    // Each refused case has one thing wrong, so its message is the only one expected. A name of
    // blanks counts as missing, and -1 means that no duct type is chosen.
    const Case cases[] = {
        {"  ", 1, QStringLiteral("Enter a Brand / Model.")},
        {"Own unit", -1, QStringLiteral("Select a duct type.")},
        {"Own unit", 3, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestUser().clear();
        TUserDefinedMechVentDetailsForm form;
        form.UserDefinedMechVentBrandModelEC->setText(QString::fromUtf8(c.name));
        form.SetDuctTypeItem(c.ductItem);
        // The item set must read back unchanged, -1 included.
        EXPECT_EQ(form.DuctTypeItem(), c.ductItem);
        ScriptedModalRunner runner;
        runner.queue([](QDialog&) { return int(QDialog::Accepted); });
        EXPECT_EQ(RunModal(form) == QDialog::Accepted, c.message.isEmpty());
        EXPECT_EQ(MessageTexts(), c.message.isEmpty() ? QStringList{} : QStringList{c.message});
    }
    TUserDefinedMechVentDetailsForm form;
    // Every spin box of the form has a minimum of 0, and QSpinBox moves a value below the minimum
    // up to it, so -3 becomes 0.
    for (QSpinBox* spin : form.findChildren<QSpinBox*>()) {
        spin->setValue(-3);
        EXPECT_EQ(spin->value(), 0) << spin->objectName().toStdString();
    }
}
