/*
 * Fills in the dimensions, living area, lighting, party floor and inspection date controls of a
 * shown worksheet dialog and checks both the figures shown beside them and what ends up in the
 * dwelling. Values go in by typing or by setting a control, the dialog works out the dependent
 * texts, and TransferValues(2) then copies the controls into the dwelling that the test reads
 * back. The storey arithmetic is also tested without a dialog, by passing texts straight to
 * WorkOutStoreys. Tests about loading put their values into the dwelling before it is handed over,
 * because the dialog takes it at construction.
 */
#include "sap2012/WorksheetValueNumbers.h"
#include "tests/sapui/worksheet2012/WorksheetDialogFixtures.h"
#include "tests/support/UserEvents.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace worksheet_fixtures;
using Dlg = TSAP_V99_EditWorksheetValuesDlg;

namespace {

// A shown dialog of an empty SAP 9.92 dwelling: every storey row empty.
struct EmptyShown {
    OpenDialog dialog;
    explicit EmptyShown(
        std::unique_ptr<TSAP_V99_Dwelling> Dwelling = MakeEmptyDwellingAtVersion(992))
        : dialog(std::move(Dwelling)) {
        dialog->show();
    }
    // Stores the controls into the dwelling, as OK does.
    TSAP_V99_Dwelling& Stored() {
        // The transfer runs on every call, so a control changed after one call to Stored() needs
        // another call before the dwelling shows it.
        dialog->TransferValues(2);
        return *dialog.dwelling;
    }
};

} // namespace

// ---- The storey rule ----

TEST(Sap2012DimensionsTab, VolumesTotalsAndStoreysFollowTheTyping) {
    // Ground floor 50 x 2.4 and first floor 40 x 2.5: 120.00 + 100.00, 90.00 m2 over 2 storeys.
    EmptyShown form;
    TypeText(form.dialog->GroundFloorArea1EC, QStringLiteral("50"));
    TypeText(form.dialog->GroundFloorHeight1EC, QStringLiteral("2.4"));
    TypeText(form.dialog->FirstFloorAreaEC, QStringLiteral("40"));
    TypeText(form.dialog->FirstFloorHeightEC, QStringLiteral("2.5"));
    EXPECT_EQ(form.dialog->GroundFloorVolume1ST->text(), QStringLiteral("120.00"));
    EXPECT_EQ(form.dialog->FirstFloorVolumeST->text(), QStringLiteral("100.00"));
    EXPECT_EQ(form.dialog->TotalFloorAreaST->text(), QStringLiteral("90.00"));
    EXPECT_EQ(form.dialog->TotalVolumeST->text(), QStringLiteral("220.00"));
    // Ground and first floor each have an area and a height, so both count; the rows left empty do
    // not.
    EXPECT_EQ(form.dialog->NumberOfStoreysEC->text(), QStringLiteral("2"));

    // An area without a height is in the floor area but is no storey and adds no volume.
    TypeText(form.dialog->SecondFloorAreaEC, QStringLiteral("10"));
    // The empty height reads as 0, so 10 x 0 gives 0.00, while the area still raises the total
    // from 90.00 to 100.00.
    EXPECT_EQ(form.dialog->SecondFloorVolumeST->text(), QStringLiteral("0.00"));
    EXPECT_EQ(form.dialog->TotalFloorAreaST->text(), QStringLiteral("100.00"));
    EXPECT_EQ(form.dialog->TotalVolumeST->text(), QStringLiteral("220.00"));
    EXPECT_EQ(form.dialog->NumberOfStoreysEC->text(), QStringLiteral("2"));
}

TEST(Sap2012DimensionsTab, TheDwellingVolumeAddsTheVolumesAsShown) {
    // 1.006 x 0.5 = 0.503 shows 0.50 three times: the volume is 1.50, not 1.51 (1.509).
    StoreyRowsTexts rows{};
    // Rows 0, 1 and 4 are not adjacent, so the sums and the storey count must also work across the
    // empty rows between them.
    for (int row : {0, 1, 4})
        rows[static_cast<std::size_t>(row)] = {QStringLiteral("1.006"), QStringLiteral("0.5")};
    const StoreyFigures figures = WorkOutStoreys(rows);
    EXPECT_EQ(figures.volumes[0], QStringLiteral("0.50"));
    EXPECT_EQ(figures.dwellingVolume, QStringLiteral("1.50"));
    // The floor area is summed before rounding, unlike the volume: 3 x 1.006 = 3.018 shows 3.02,
    // where adding the rounded 1.01 three times would give 3.03.
    EXPECT_EQ(figures.totalFloorArea, QStringLiteral("3.02"));
    EXPECT_EQ(figures.storeys, 3);
    // Texts that are not numbers read 0, a leading number as far as it goes.
    rows = {};
    // A lone minus sign reads 0, so 0 x 2.5 is 0.00 and the row is no storey although it has a
    // height.
    rows[1] = {QStringLiteral("-"), QStringLiteral("2.5")};
    // Reading stops at the "m", which leaves 12, and 12 x 2 = 24.00.
    rows[2] = {QStringLiteral("12m2"), QStringLiteral("2")};
    const StoreyFigures lenient = WorkOutStoreys(rows);
    EXPECT_EQ(lenient.volumes[1], QStringLiteral("0.00"));
    EXPECT_EQ(lenient.volumes[2], QStringLiteral("24.00"));
    // Only row 2 has both an area and a height above zero.
    EXPECT_EQ(lenient.storeys, 1);
}

TEST(Sap2012DimensionsTab, LivingAreaAndItsFractionKeepInStep) {
    EmptyShown form;
    TypeText(form.dialog->GroundFloorArea1EC, QStringLiteral("90"));
    TypeText(form.dialog->GroundFloorHeight1EC, QStringLiteral("2.4"));
    // Typing the fraction writes the living area, which is what is stored.
    TypeText(form.dialog->LivingAreaFractionEC, QStringLiteral("0.25"));
    // 0.25 of the 90 m2 is 22.5, written with four decimals.
    EXPECT_EQ(form.dialog->LivingAreaEC->text(), QStringLiteral("22.5000"));
    EXPECT_EQ(form.Stored().LivingArea, 22.5);
    // Typing the living area writes the fraction.
    TypeText(form.dialog->LivingAreaEC, QStringLiteral("30"));
    // 30 / 90 = 0.3333, so the same pair of fields now works in the other direction.
    EXPECT_EQ(form.dialog->LivingAreaFractionEC->text(), QStringLiteral("0.3333"));
    // Removing every area: the total is 0, the fraction 0.0000, the living area rewritten.
    form.dialog->GroundFloorArea1EC->clear();
    EXPECT_EQ(form.dialog->TotalFloorAreaST->text(), QStringLiteral("0.00"));
    // With a total of 0 there is nothing to divide by, so the fraction becomes 0.0000, and the
    // living area follows it to 0.0000 instead of keeping the 30 typed before.
    EXPECT_EQ(form.dialog->LivingAreaFractionEC->text(), QStringLiteral("0.0000"));
    EXPECT_EQ(form.dialog->LivingAreaEC->text(), QStringLiteral("0.0000"));
    // The flag has to be down again once the two fields have rewritten each other.
    EXPECT_FALSE(form.dialog->FromTheBack);
}

TEST(Sap2012DimensionsTab, TheThermalMassParameterFollowsTheFloorAreaUnlessUserDefined) {
    EmptyShown form;
    // The heat capacity is put straight into its label, which stands in for a fabric calculation:
    // 9000 / 50 m2 gives the 180.00 expected below.
    form.dialog->TotalHeatCapacityST->setText(QStringLiteral("9000.00"));
    TypeText(form.dialog->GroundFloorArea1EC, QStringLiteral("50"));
    EXPECT_EQ(form.dialog->TMP_EC->text(), QStringLiteral("180.00"));
    form.dialog->UserDefinedTMPCB->setChecked(true);
    form.dialog->TMP_EC->setText(QStringLiteral("250.00"));
    // Without the user defined tick this area would give 9000 / 60 = 150.00; the 250.00 has to
    // survive the recalculation.
    TypeText(form.dialog->GroundFloorArea1EC, QStringLiteral("60"));
    EXPECT_EQ(form.dialog->TMP_EC->text(), QStringLiteral("250.00"));
}

// ---- Lighting ----

TEST(Sap2012DimensionsTab, TheLightingFractionFollowsTheCounts) {
    struct Case {
        const char* outlets;
        const char* lowEnergy;
        const char* fraction;
        double stored;
    };
    const Case cases[] = {
        {"12", "5", "0.42", 0.42}, // 5 / 12 = 0.41666...
        {"0", "0", "0.00", 0},
        {"8", "8", "1.00", 1},
    };
    // Each case gets a new dialog, so no count is left over from the case before. The pair of
    // zeros checks that no outlets at all gives 0.00 and not a failed division.
    for (const Case& c : cases) {
        EmptyShown form;
        TypeText(form.dialog->LightingCountEC, QString::fromLatin1(c.outlets));
        TypeText(form.dialog->LowEnergyLightingCountEC, QString::fromLatin1(c.lowEnergy));
        EXPECT_EQ(form.dialog->LowEnergyLightingFractionEC->text(), QString::fromLatin1(c.fraction))
            << c.outlets;
        // The fraction is a result of the two counts, so its field cannot be edited.
        EXPECT_FALSE(form.dialog->LowEnergyLightingFractionEC->isEnabled());
        // The stored number is the rounded one, 0.42 and not 0.41666..., which is why an exact
        // comparison holds here.
        EXPECT_EQ(form.Stored().LowEnergyLightingFraction, c.stored) << c.outlets;
    }
    // A stored fraction with more decimals shows with three until a count changes.
    auto house = ClosableHouse(); // 9 of 12 outlets, fraction 0.75
    // 9 / 12 is exactly 0.75, so a stored 0.7512 tells the two sources apart: 0.751 on the screen
    // can only come from the stored value, not from the counts.
    house->LowEnergyLightingFraction = 0.7512;
    const OpenDialog dialog(std::move(house));
    dialog->show();
    EXPECT_EQ(dialog->LowEnergyLightingFractionEC->text(), QStringLiteral("0.751"));
}

// ---- Loading and storing ----

TEST(Sap2012DimensionsTab, TheHouseLoadsIntoTheRows) {
    const OpenDialog dialog = HouseDialog();
    dialog->show();
    using namespace SemiDetachedHouse2012;
    EXPECT_EQ(dialog->GroundFloorArea1EC->text(), QStringLiteral("48.00"));
    EXPECT_EQ(dialog->GroundFloorHeight1EC->text(), QStringLiteral("2.50"));
    EXPECT_EQ(dialog->FirstFloorHeightEC->text(), QStringLiteral("2.45"));
    // A storey the house does not have loads as 0.00 rather than as an empty text, and it is not
    // counted among the two storeys below.
    EXPECT_EQ(dialog->BasementFloorAreaEC->text(), QStringLiteral("0.00"));
    EXPECT_EQ(dialog->TotalFloorAreaST->text(), QStringLiteral("96.00"));
    // 48 x 2.5 + 48 x 2.45
    EXPECT_EQ(dialog->TotalVolumeST->text(), QStringLiteral("237.60"));
    EXPECT_EQ(dialog->NumberOfStoreysEC->text(), QStringLiteral("2"));
    EXPECT_EQ(dialog->LivingAreaEC->text(), QStringLiteral("20.00"));
    // 20 / 96 = 0.20833..., worked out on loading without any typing.
    EXPECT_EQ(dialog->LivingAreaFractionEC->text(), QStringLiteral("0.2083"));
    EXPECT_EQ(dialog->LightingCountEC->text(), QStringLiteral("12"));
    EXPECT_EQ(dialog->LowEnergyLightingCountEC->text(), QStringLiteral("9"));
    // A loaded fraction has three decimals, while one worked out from typed counts has two.
    EXPECT_EQ(dialog->LowEnergyLightingFractionEC->text(), QStringLiteral("0.750"));
    EXPECT_EQ(dialog->BuildingFacesCB->currentText(), QStringLiteral("South"));
}

TEST(Sap2012DimensionsTab, StorageFormats) {
    EmptyShown form;
    // Areas keep the three decimals typed, whereas heights are rounded to two on storing, so 2.456
    // becomes 2.46 for both floors.
    TypeText(form.dialog->GroundFloorArea1EC, QStringLiteral("50.126"));
    TypeText(form.dialog->GroundFloorHeight1EC, QStringLiteral("2.456"));
    TypeText(form.dialog->FourthFloorAreaEC, QStringLiteral("12.345"));
    TypeText(form.dialog->FourthFloorHeightEC, QStringLiteral("2.456"));
    form.dialog->BuildingFacesCB->setCurrentIndex(8);
    form.dialog->SelfContainedFlatCB->setChecked(true);
    // A value other than 0 is put into the dwelling first, so that the check below shows storing
    // resets it.
    form.dialog.dwelling->SortFall_NumberOfStories = 3;
    const TSAP_V99_Dwelling& d = form.Stored();
    // The ground floor goes to index 2 of the two arrays, while the fourth floor goes to numbered
    // real values read with getAR.
    EXPECT_EQ(d.zFloorAreaV98[2], 50.126);
    EXPECT_EQ(d.zRoomHeightV98[2], 2.46);
    EXPECT_EQ(d.getAR(RealValue::FourthStoreyFloorArea), 12.345);
    EXPECT_EQ(d.getAR(RealValue::FourthStoreyHeight), 2.46);
    EXPECT_EQ(d.BuildingFaces, Orientations::id_EW);
    EXPECT_TRUE(d.OpenPlanFlat);
    EXPECT_EQ(d.SortFall_NumberOfStories, 0);
    // No direction chosen stores 0.
    form.dialog->BuildingFacesCB->setCurrentIndex(-1);
    // Index -1 is a combo box with nothing chosen. The dwelling held id_EW from the first
    // transfer, so this also shows that the old direction is overwritten.
    EXPECT_EQ(form.Stored().BuildingFaces, Orientations::id_UndefinedOrientation);
}

TEST(Sap2012DimensionsTab, CountsThatAreNotIntegersStoreMinusOne) {
    struct Case {
        // A pointer to the dialog's member lets one loop drive all the edits, each paired with the
        // number under which its integer is stored.
        QLineEdit* Dlg::*edit;
        int number;
    };
    const Case cases[] = {
        {&Dlg::LightingCountEC, IntValue::FixedLightingOutlets},
        {&Dlg::LowEnergyLightingCountEC, IntValue::LowEnergyLightingOutlets},
        {&Dlg::FourthAndOtherPartyStoryEC, IntValue::FourthOrHigherPartyFloorStorey},
        {&Dlg::NumberOfDwellingsAboveEC, IntValue::DwellingsAbove},
        {&Dlg::NumberOfDwellingsBelowEC, IntValue::DwellingsBelow},
    };
    for (const Case& c : cases) {
        // "2.5" is refused as a whole and not cut down to 2, and an empty text also gives -1,
        // which keeps "nothing entered" apart from a count of 0.
        for (const auto& [text, stored] :
             {std::pair{"3", 3}, {"2.5", -1}, {"three", -1}, {"", -1}}) {
            // A new dialog for each text means that a -1 cannot be left over from the text before.
            EmptyShown form;
            ((*form.dialog).*c.edit)->setText(QString::fromLatin1(text));
            EXPECT_EQ(form.Stored().getAI(c.number), stored) << c.number << " '" << text << "'";
        }
    }
}

TEST(Sap2012DimensionsTab, PartyFloorsRoundTripToTheirBooleans) {
    struct Case {
        QCheckBox* Dlg::*box;
        int number;
    };
    const Case cases[] = {
        {&Dlg::GroundFloorIsPartyCB, BoolValue::GroundFloorPartyFloor},
        {&Dlg::FirstFloorIsPartyCB, BoolValue::FirstFloorPartyFloor},
        {&Dlg::SecondFloorIsPartyCB, BoolValue::SecondFloorPartyFloor},
        {&Dlg::zThirdFloorIsPartyCB, BoolValue::ThirdFloorPartyFloor},
        {&Dlg::FourthAndOtherFloorIsPartyCB, BoolValue::HigherPartyFloor},
    };
    for (const Case& c : cases) {
        auto dwelling = MakeEmptyDwellingAtVersion(992);
        // Just one boolean is set, and the loop below looks at all five boxes, so a box tied to
        // the wrong number shows up as an unexpected tick.
        dwelling->SetAB(c.number, true);
        const OpenDialog dialog(std::move(dwelling));
        dialog->show();
        for (const Case& other : cases)
            EXPECT_EQ(((*dialog).*other.box)->isChecked(), other.number == c.number) << c.number;
        ((*dialog).*c.box)->setChecked(false);
        // The boolean was true on loading, so reading false afterwards proves that the cleared box
        // was written back.
        dialog->TransferValues(2);
        EXPECT_FALSE(dialog.dwelling->getAB(c.number)) << c.number;
    }
}

TEST(Sap2012DimensionsTab, AnInspectionDateNeverSetStaysUnsetUnlessOneIsPicked) {
    auto unset = MakeEmptyDwellingAtVersion(992);
    // A default constructed QDateTime is invalid, and isValid() tests for just that after storing.
    unset->ApplicationDate = QDateTime(); // the stored 0
    EmptyShown form(std::move(unset));
    EXPECT_EQ(form.dialog->ApplicationDateDTP->text(), QStringLiteral("not set"));
    // Storing with "not set" on the screen must not turn into a real date such as the editor's
    // lowest one.
    EXPECT_FALSE(form.Stored().ApplicationDate.isValid());
    form.dialog->ApplicationDateDTP->setDate(QDate(2026, 3, 14));
    // A date picked here carries no time of day, so it is stored as midnight.
    EXPECT_EQ(form.Stored().ApplicationDate, QDateTime(QDate(2026, 3, 14), QTime(0, 0)));

    // A date that was set shows as itself and is stored unchanged, its time included.
    auto dwelling = MakeEmptyDwellingAtVersion(992);
    // The time 10:30 is not midnight, so the check would fail if storing rebuilt the value from
    // the date alone.
    const QDateTime set(QDate(2025, 11, 2), QTime(10, 30));
    dwelling->ApplicationDate = set;
    const OpenDialog dialog(std::move(dwelling));
    dialog->show();
    EXPECT_EQ(dialog->ApplicationDateDTP->date(), QDate(2025, 11, 2));
    dialog->TransferValues(2);
    EXPECT_EQ(dialog.dwelling->ApplicationDate, set);
}

TEST(Sap2012DimensionsTab, TheDwellingsAboveAndBelowAreShownOnlyInScotland) {
    for (const auto& [country, shown] : {std::pair{Countries::id_Scotland, true},
                                         {Countries::id_England, false},
                                         {Countries::id_NortherIreland, false}}) {
        // The country is fixed before the dialog opens, so each country needs its own dialog.
        const OpenDialog dialog = EmptyDialog(992, country);
        dialog->show();
        // The labels have to go together with their edits. isVisible() is true only when the
        // parents are visible too, which is why the dialog is shown first.
        for (QWidget* control : std::initializer_list<QWidget*>{
                 dialog->NumberOfDwellingsAboveEC, dialog->NumberOfDwellingsAboveST,
                 dialog->NumberOfDwellingsBelowEC, dialog->NumberOfDwellingsBelowST})
            EXPECT_EQ(control->isVisible(), shown) << static_cast<int>(country);
    }
}
