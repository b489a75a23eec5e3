/*
 * Drives the worksheet dialog through its public controls and handlers and compares what it shows,
 * stores and reports with fixed expectations. A test prepares a dwelling first and makes the
 * dialog from it afterwards. FormShow or show() then brings the dialog to its opened state, and
 * the changes made in the controls reach the dwelling through TransferValues(2), Apply or OK.
 * Messages are read back from TestUser(), and modal forms are answered by callbacks queued on a
 * ScriptedModalRunner. The dirty bit, the message suppression flag, the anomaly list and the help
 * chooser are program-wide state, so the tests rely on these being at their defaults when they
 * start.
 */
#include "core/CoreGlobals.h"
#include "corewidgets/ControlHelpers.h"
#include "corewidgets/dialogs/CodedLists.h"
#include "corewidgets/dialogs/ModalRunner.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/lookups/SapLookupGlobals.h"
#include "sapmodel/project/OpenHelp.h"
#include "sapmodel/project/ProjectTreeSelection.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "sapui/TAnomaliesListForm.h"
#include "sapui/TWhichHelpFrm.h"
#include "sapui/worksheet2012/OpenWorksheetDialog.h"
#include "tests/sapui/worksheet2012/WorksheetDialogFixtures.h"
#include "tests/support/ScriptedUserInteraction.h"
#include "tests/support/UserEvents.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <gtest/gtest.h>

using namespace worksheet_fixtures;
using Dlg = TSAP_V99_EditWorksheetValuesDlg;

namespace {

// Compared as a whole with the text the dialog shows, so any change of wording in the dialog has
// to be made here too.
const QString kYvalueMessage =
    QStringLiteral("User entered y-value not valid for new build calculations under SAP 9.92");
const QString kScottishMessage =
    QStringLiteral("\"Not accredited construction details\" are not valid for new build "
                   "calculations under SAP 9.92 in Scotland");

// A project tree with one node selected.
class OneNodeSelected final : public ProjectTreeSelection {
public:
    // Registers itself as the program's selection for as long as it lives. The pointer is raw, so
    // the object must outlive every call that asks for the selection.
    explicit OneNodeSelected(std::optional<int> Index) : m_index(Index) {
        SetProjectTreeSelection(this);
    }
    // Clears the registration instead of restoring an earlier one, so two of these must not
    // overlap: the end of one would also unregister the other.
    ~OneNodeSelected() override { SetProjectTreeSelection(nullptr); }
    std::optional<int> selectedAbsoluteIndex() const override { return m_index; }

private:
    // std::nullopt stands for a tree in which no node is selected.
    std::optional<int> m_index;
};

} // namespace

// ---- Form, tabs and captions ----

TEST(Sap2012WorksheetDialog, NineTabsInOrderWithTheirCaptions) {
    // Neither show() nor FormShow() is called in this test, so it sees the dialog just as its
    // constructor leaves it.
    const OpenDialog dialog = EmptyDialog(992);
    const QStringList captions = {QStringLiteral("&Dimensions"),
                                  QStringLiteral("&Ventilation"),
                                  QStringLiteral("W&alls, roofs && floors"),
                                  QStringLiteral("&Openings"),
                                  QStringLiteral("&Water heating"),
                                  QStringLiteral("P&rimary heating"),
                                  QStringLiteral("S&econdary heating"),
                                  QStringLiteral("Overheating && Cooling"),
                                  QStringLiteral("PV && Alt.Tech.")};
    const QStringList pages = {
        QStringLiteral("DimensionsTS"),       QStringLiteral("VentilationTS"),
        QStringLiteral("WallsRoofsFloorsTS"), QStringLiteral("OpeningsTS"),
        QStringLiteral("WaterHeating"),       QStringLiteral("PrimaryHeatingTS"),
        QStringLiteral("SecondaryHeatingTS"), QStringLiteral("TabSheet1"),
        QStringLiteral("TabSheet2")};
    // Stops the test on a wrong count, because the loop below asks for widget(i) and would
    // dereference null for a missing page.
    ASSERT_EQ(dialog->TabbedNotebook->count(), 9);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(dialog->TabbedNotebook->tabText(i), captions[i]);
        EXPECT_EQ(dialog->TabbedNotebook->widget(i)->objectName(), pages[i]);
    }
    // The dwelling is at version 992, yet the caption is still the 9.90 one: the caption for the
    // version is set only when the form is shown, as the next test checks with the same version.
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("SAP 9.90 2009 Worksheet Values"));
    EXPECT_EQ(dialog->LastBT->text(), QStringLiteral("<< Last"));
    EXPECT_EQ(dialog->NextBT->text(), QStringLiteral("Next >>"));
    EXPECT_EQ(dialog->Button1->text(), QStringLiteral("Apply"));
    EXPECT_EQ(dialog->OKBtn->text(), QStringLiteral("&OK"));
    EXPECT_EQ(dialog->CancelBtn->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(dialog->HelpBT->text(), QStringLiteral("&Help"));
}

// Versions 990 and 991 share one caption and hide the SAP 9.92 controls whatever the country.
// Scotland makes a difference only from 992, where it adds one more box. The 991 row is Scottish
// for that reason: it shows that the country alone does not bring the box up.
TEST(Sap2012WorksheetDialog, CaptionAndSap992ControlsByVersionAndCountry) {
    struct Case {
        int version;
        Countries country;
        const char* caption;
        bool sap992Controls;
        bool scottishBox;
        int primaryItems;
    };
    const Case cases[] = {
        {990, Countries::id_England, "SAP 9.90 2009 Worksheet Values", false, false, 2},
        {991, Countries::id_Scotland, "SAP 9.90 2009 Worksheet Values", false, false, 2},
        {992, Countries::id_England, "SAP 9.92 2012 Worksheet Values", true, false, 4},
        {992, Countries::id_Scotland, "SAP 9.92 2012 Worksheet Values", true, true, 4},
    };
    for (const Case& c : cases) {
        // Central heating, whose pump the SAP 9.92 pump box is about.
        auto dwelling = MakeEmptyDwellingAtVersion(c.version);
        // Country and heating group must be set before FormShow, which decides from them what to
        // show.
        dwelling->Country = c.country;
        dwelling->PrimeHeatingGroup = HeatingSystemGroups::id_Wet;
        const OpenDialog dialog(std::move(dwelling));
        // Called directly, so the window itself never becomes visible. Qt's isVisible() would then
        // be false for every control, which is why the checks below use ShownOnPage.
        dialog->FormShow();
        const std::string row = std::to_string(c.version);
        EXPECT_EQ(dialog->windowTitle(), QString::fromLatin1(c.caption)) << row;
        EXPECT_EQ(ShownOnPage(dialog->CentralHeatingPump2013OrLaterCB), c.sap992Controls) << row;
        EXPECT_EQ(ShownOnPage(dialog->zImportedSAPForEPCIssueOnlyManualYValueCB), c.sap992Controls)
            << row;
        EXPECT_EQ(ShownOnPage(dialog->ScotishImportedSAPForEPCIssueOnlyNotAccreditedDetailsCB),
                  c.scottishBox)
            << row;
        // The list of primary pipework choices has two entries before 9.92 and four from it.
        EXPECT_EQ(dialog->xInsulatedPrimaryCB->count(), c.primaryItems) << row;
        EXPECT_FALSE(dialog->ChangeMultipleUvaluesBT->isEnabled()) << row;
    }
}

TEST(Sap2012WorksheetDialog, FixedListsAndJerseysSixHeatingGroups) {
    // These lists are filled when the dialog is made, so their counts can be checked without
    // showing it.
    const OpenDialog england = EmptyDialog(992);
    EXPECT_EQ(england->PrimSpaceHeatingGroupCB->count(), 8);
    EXPECT_EQ(england->HotWaterSourceCB->count(), 9);
    EXPECT_EQ(england->HotWaterSourceCB->itemText(0), QStringLiteral("Hot water storage tank"));
    EXPECT_EQ(england->HotWaterSourceCB->itemText(8),
              QStringLiteral("Community heating scheme - domestic hot water only"));
    EXPECT_EQ(england->BuildingFacesCB->count(), 9);
    EXPECT_EQ(england->BuildingFacesCB->itemText(8), QStringLiteral("East/West"));
    EXPECT_EQ(england->AltTechFuelTypeSavedCB->count(), 26);
    EXPECT_EQ(england->AltTechFuelTypeSavedCB->itemText(0), QStringLiteral("1|Gas (mains)"));
    EXPECT_EQ(england->SecondSpaceHeatingGroupCB->count(), 2);
    EXPECT_EQ(england->DHWOnlyComunityHeatChargingCB->count(), 2);
    // The entries at 1 and 9 to 11 are read next; the count is asserted first so that a shortened
    // list fails here and not as a row of empty texts.
    ASSERT_EQ(england->HotWaterOnlyBoilerFuelCB->count(), 12);
    EXPECT_EQ(england->HotWaterOnlyBoilerFuelCB->itemText(1), QStringLiteral("Bottled LPG"));
    EXPECT_EQ(england->HotWaterOnlyBoilerFuelCB->itemText(9),
              QStringLiteral("Bioethanol from any biomass source"));
    EXPECT_EQ(england->HotWaterOnlyBoilerFuelCB->itemText(10), QStringLiteral("LNG"));
    EXPECT_EQ(england->HotWaterOnlyBoilerFuelCB->itemText(11), QStringLiteral("Bulk LPG"));
    // The country is set on the dwelling before the dialog is made, so the shorter list of six
    // groups, against eight for England, is already there at construction.
    const OpenDialog jersey = EmptyDialog(992, Countries::id_Jersey);
    EXPECT_EQ(jersey->PrimSpaceHeatingGroupCB->count(), 6);
}

// ---- Navigation ----

TEST(Sap2012WorksheetDialog, LastAndNextFollowTheTabIndex) {
    const OpenDialog dialog = EmptyDialog(992);
    EXPECT_EQ(dialog->TabbedNotebook->currentIndex(), 0);
    EXPECT_FALSE(dialog->LastBT->isEnabled());
    EXPECT_TRUE(dialog->NextBT->isEnabled());
    // The handler is called directly, since a click on the disabled button would do nothing. This
    // checks that the handler keeps the index in range by itself and does not rely on the button's
    // state.
    dialog->LastBTClick(); // nothing before the first tab
    EXPECT_EQ(dialog->TabbedNotebook->currentIndex(), 0);
    // Tabs are numbered 0 to 8. Next stays enabled up to tab 7 and is disabled on arriving at tab
    // 8, while Last is enabled from tab 1 on.
    for (int tab = 1; tab <= 8; ++tab) {
        dialog->NextBTClick();
        EXPECT_EQ(dialog->TabbedNotebook->currentIndex(), tab);
        EXPECT_TRUE(dialog->LastBT->isEnabled()) << tab;
        EXPECT_EQ(dialog->NextBT->isEnabled(), tab != 8) << tab;
    }
    dialog->NextBTClick(); // nothing after the ninth
    EXPECT_EQ(dialog->TabbedNotebook->currentIndex(), 8);
    dialog->LastBTClick();
    EXPECT_EQ(dialog->TabbedNotebook->currentIndex(), 7);
    EXPECT_TRUE(dialog->NextBT->isEnabled());
}

// ---- Transfer, Apply, closing ----

TEST(Sap2012WorksheetDialog, TransferModesAndAnUnchangedRoundTrip) {
    // Two equal houses are made: one goes through the dialog, the other is edited by hand to what
    // a load and a store are expected to leave. Each adjustment below names a value that the
    // dialog changes on purpose; all other inputs must come back as they were.
    const OpenDialog dialog = HouseDialog();
    auto original = ClosableHouse();
    // Every store of the Ventilation tab leaves the specific fan power to the defaults.
    original->SpecificFanPower = 0;
    // Goes together with the zero fan power above: both fields are set by the store, so both must
    // be set here for the comparison to hold.
    original->UseDefaultSFP = true;
    // The primary heating tab clears the SAP 2005 community figures it no longer enters.
    original->Boiler1HeatFraction = 0;
    // The CPSU size is read back from its "Other" edit, which loads the tank volume.
    original->CPSUCylSize = static_cast<int>(SemiDetachedHouse2012::CylinderVolume);
    // A meter connection never set loads as connected and is stored so.
    for (int connection :
         {IntValue::PV1MeterConnection, IntValue::PV2MeterConnection, IntValue::PV3MeterConnection})
        original->SetAI(connection, 2);
    // Mode 1 loads the dwelling into the controls and mode 2 stores the controls into the
    // dwelling. The empty edit on the next line proves that mode 3 did not load.
    dialog->TransferValues(3); // any other mode does nothing
    EXPECT_EQ(dialog->GroundFloorArea1EC->text(), QString());
    dialog->TransferValues(1);
    EXPECT_EQ(dialog->GroundFloorArea1EC->text(), QStringLiteral("48.00"));
    // Cleared so that the flag found set below can only come from the store.
    dialog.dwelling->NeedsRecalc = false;
    dialog->TransferValues(2);
    EXPECT_TRUE(dialog.dwelling->NeedsRecalc);
    // Loading and storing the house again changes none of its inputs.
    EXPECT_TRUE(static_cast<const TSAP_V98_DwellingInputs&>(*dialog.dwelling) ==
                static_cast<const TSAP_V98_DwellingInputs&>(*original));
    // The inputs compared above do not cover the numbered value stores, so these are compared
    // separately. The helper reads both by number up to the longest one, so a store that has
    // merely grown by default values still counts as equal.
    EXPECT_TRUE(SameStoredValues(*dialog.dwelling, *original));
}

TEST(Sap2012WorksheetDialog, ApplyStoresRecalculatesQuietlyAndCancelThenKeepsIt) {
    const OpenDialog dialog = HouseDialog();
    int displays = 0;
    bool quietDuringDisplay = false;
    // Runs inside ApplyBTClick. It copies the suppression flag at that moment, because Apply has
    // put the flag back by the time it returns and the test could no longer see it.
    dialog->SetUpdateDisplay([&] {
        ++displays;
        quietDuringDisplay = gCore.GlobalSuppressMessages;
    });
    dialog->show();
    EXPECT_TRUE(dialog->CancelBtn->isEnabled());
    TypeText(dialog->GroundFloorArea1EC, QStringLiteral("50"));
    dialog->ApplyBTClick();
    // Position 2 is the ground floor area edited above; the first floor area edit, used in a later
    // test, goes to position 5.
    EXPECT_EQ(dialog.dwelling->zFloorAreaV98[2], 50);
    EXPECT_TRUE(dialog.dwelling->NeedsRecalc);
    EXPECT_EQ(displays, 1);
    EXPECT_TRUE(quietDuringDisplay);
    // The suppression must end with Apply, or later messages of the program would stay silent.
    EXPECT_FALSE(gCore.GlobalSuppressMessages);
    EXPECT_TRUE(GlobalProject().getDirtyBit());
    // After Apply there is no longer a way back to the values from before the dialog, so Cancel is
    // taken away.
    EXPECT_FALSE(dialog->CancelBtn->isEnabled());

    // Cancel (here the close box, as the button is disabled) keeps what Apply stored and drops
    // what was typed since.
    TypeText(dialog->GroundFloorArea1EC, QStringLiteral("60"));
    // The close box takes the same way as Cancel and gives Rejected. The area stays at the applied
    // 50, not the typed 60, and the display callback is not called a second time.
    dialog->close();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(dialog.dwelling->zFloorAreaV98[2], 50);
    EXPECT_EQ(displays, 1);
}

TEST(Sap2012WorksheetDialog, ApplyWithoutADisplayOnlyStoresAndOkStoresTheControls) {
    // No display callback is installed here, so Apply must cope with an empty one.
    const OpenDialog dialog = HouseDialog();
    dialog->show();
    TypeText(dialog->FirstFloorAreaEC, QStringLiteral("40"));
    dialog->ApplyBTClick();
    EXPECT_EQ(dialog.dwelling->zFloorAreaV98[5], 40);
    TypeText(dialog->FirstFloorAreaEC, QStringLiteral("41"));
    // OK stores the controls once more: Apply left 40 in the dwelling, and the 41 typed afterwards
    // arrives only through this click.
    ClickWithMouse(dialog->OKBtn);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog.dwelling->zFloorAreaV98[5], 41);
}

TEST(Sap2012WorksheetDialog, CancelStoresNothingAndADirectChangeDisablesCancel) {
    const OpenDialog dialog = HouseDialog();
    dialog->show();
    TypeText(dialog->GroundFloorArea1EC, QStringLiteral("70"));
    // Reports a change already made in the dwelling itself. It marks the project dirty and
    // disables Cancel but does not store the edits: the typed 70 is still absent from the dwelling
    // after the reject below.
    dialog->DirectChangeMade();
    EXPECT_FALSE(dialog->CancelBtn->isEnabled());
    EXPECT_TRUE(GlobalProject().getDirtyBit());
    // Called directly because the Cancel button is disabled at this point.
    dialog->reject();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog.dwelling->zFloorAreaV98[2], SemiDetachedHouse2012::StoreyArea);
    // Cancel is offered again at the next show.
    dialog->show();
    // The disabled state belongs to one showing of the dialog, and show() resets it.
    EXPECT_TRUE(dialog->CancelBtn->isEnabled());
}

// ---- The SAP 9.92 close checks ----

TEST(Sap2012WorksheetDialog, Sap992ThermalBridgingChecksKeepTheDialogOpenWhicheverWayItCloses) {
    struct Case {
        const char* name;
        Countries country;
        // Two pairs: each choice that can be refused, and the import mark that permits it. A
        // message is expected when the choice is set without its mark, for "not accredited" only
        // in Scotland.
        bool yManual, importedY, notAccredited, importedNotAccredited;
        QStringList messages;
    };
    const Case cases[] = {
        {"y by hand", Countries::id_England, true, false, false, false, {kYvalueMessage}},
        {"y by hand, imported", Countries::id_England, true, true, false, false, {}},
        {"not accredited in England", Countries::id_England, false, false, true, false, {}},
        {"not accredited in Scotland",
         Countries::id_Scotland,
         false,
         false,
         true,
         false,
         {kScottishMessage}},
        {"not accredited in Scotland, imported",
         Countries::id_Scotland,
         false,
         false,
         true,
         true,
         {}},
    };
    for (const Case& c : cases) {
        // Each case is closed in three ways: with OK's result, with Cancel's result, and by the
        // close box, for which -1 is used as it is neither result code. With five cases this makes
        // 15 rounds, and the check must give the same answer however the dialog is closed.
        for (const int way : {int(QDialog::Accepted), int(QDialog::Rejected), -1}) {
            // A new dwelling and dialog for every round, as a round that closes or refuses would
            // otherwise leave its state to the next.
            auto dwelling = MakeEmptyDwellingAtVersion(992);
            dwelling->Country = c.country;
            dwelling->EnterThermalBridgingYvalue = c.yManual;
            dwelling->SetAB(BoolValue::ImportedForEPCManualYValue, c.importedY);
            if (c.notAccredited)
                dwelling->AllDetailsAreRobust = AllDetailsAreRobustType::id_AllDetailsAreNOTRobust;
            dwelling->SetAB(BoolValue::ImportedForEPCNotAccredited, c.importedNotAccredited);
            const OpenDialog dialog(std::move(dwelling));
            dialog->show();
            // Drops whatever was reported while opening, so that only messages of the close are
            // compared.
            TestUser().clear();
            if (way == -1)
                dialog->close(); // the close box
            else
                dialog->done(way);
            const std::string row = std::string(c.name) + " / " + std::to_string(way);
            EXPECT_EQ(TestUser().messageTexts(), c.messages) << row;
            // The dialog stays open exactly when a message was given: with an empty expected list
            // it must have closed.
            EXPECT_EQ(dialog->isVisible(), !c.messages.isEmpty()) << row;
        }
    }
}

TEST(Sap2012WorksheetDialog, ARefusedCloseIsAllowedAfterOneChangeAndMovesNoFocus) {
    // Each refused choice, then the one change that lets the dialog close.
    struct Case {
        const char* name;
        Countries country;
        // Pointers to members of the dialog class, so the table can name a control before any
        // dialog exists. They are applied to the dialog of each case further down.
        QRadioButton* Dlg::*refused;
        QCheckBox* Dlg::*change;
        QString message;
    };
    const Case cases[] = {
        {"y by hand", Countries::id_England, &Dlg::EnterThermalBridgingYvalueCB,
         &Dlg::zImportedSAPForEPCIssueOnlyManualYValueCB, kYvalueMessage},
        {"not accredited in Scotland", Countries::id_Scotland,
         &Dlg::NotAccreditedConstructionDetailsCB,
         &Dlg::ScotishImportedSAPForEPCIssueOnlyNotAccreditedDetailsCB, kScottishMessage},
    };
    for (const Case& c : cases) {
        const OpenDialog dialog = EmptyDialog(992, c.country);
        dialog->show();
        // OpenDialog overloads * and -> but not ->*, so the dialog is dereferenced first and the
        // member pointer applied with .* to the result.
        ClickWithMouse((*dialog).*c.refused);
        // If the click did not select the choice, there would be nothing to refuse and the checks
        // below would say little, so the test stops here.
        ASSERT_TRUE(((*dialog).*c.refused)->isChecked()) << c.name;
        dialog->GroundFloorArea1EC->setFocus();
        // Taken after focus was moved to an edit unrelated to the refused choice; the refusal must
        // leave focus there and not jump to the control at fault.
        QWidget* focusBefore = QApplication::focusWidget();
        TestUser().clear();
        dialog->done(QDialog::Rejected);
        EXPECT_EQ(TestUser().messageTexts(), QStringList{c.message}) << c.name;
        EXPECT_TRUE(dialog->isVisible()) << c.name;
        EXPECT_EQ(QApplication::focusWidget(), focusBefore) << c.name;

        // The only change between the two attempts. The refused choice remains selected, so it is
        // the import mark alone that lets the second attempt close.
        ClickWithMouse((*dialog).*c.change);
        TestUser().clear();
        dialog->done(QDialog::Rejected);
        EXPECT_TRUE(TestUser().messageTexts().isEmpty()) << c.name;
        EXPECT_FALSE(dialog->isVisible()) << c.name;
    }
}

// ---- Opening an element when shown ----

TEST(Sap2012WorksheetDialog, SetEditElementOpensTheFirstElementOfTheTypeWithThatUvalue) {
    struct Case {
        const char* name;
        // Selects the kind of element: in these cases 2 finds walls and 1 finds the roof, although
        // both have elements of 0.3. Tag 11 matches no kind, so nothing opens.
        int tag;
        double uvalue;
        const char* caption;    // nullptr: the U-value itself
        const char* openedGuid; // nullptr: nothing opened
    };
    // A number must match exactly, so 0.30000001 does not find a wall of 0.3. A caption is matched
    // against the U-value as displayed, so "0.30" finds that wall and "0.31" finds none. With two
    // walls of 0.3, the first one, {W1}, is opened.
    const Case cases[] = {
        {"two walls of 0.3", 2, 0.3, nullptr, "{W1}"},
        {"no wall of exactly 0.30000001", 2, 0.30000001, nullptr, nullptr},
        {"the roof's tag", 1, 0.3, nullptr, "{R1}"},
        {"the caption 0.30", 2, 0, "0.30", "{W1}"},
        {"the caption 0.31", 2, 0, "0.31", nullptr},
        {"no element type", 11, 0.3, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        auto dwelling = MakeEmptyDwellingAtVersion(992);
        // A roof of 0.3 and a wall of 0.25 come first; then the two walls of 0.3.
        AddElement2012(*dwelling, ElementTypes::id_PitchedRoofsInsuBetweenJoist, 0.3, 40, 9,
                       "{R1}");
        AddElement2012(*dwelling, ElementTypes::id_ExposedWall, 0.25, 30, 60, "{W0}");
        AddElement2012(*dwelling, ElementTypes::id_ExposedWall, 0.3, 20, 60, "{W1}");
        AddElement2012(*dwelling, ElementTypes::id_ExposedWall, 0.3, 10, 60, "{W2}");
        const OpenDialog dialog(std::move(dwelling));
        QStringList opened;
        // Takes the place of the element editor and notes which element would be opened. It is
        // called from within FormShow, so it has to be installed before that.
        dialog->EditElementHook = [&] {
            // Elements start at row 2 of the grid, so row 4 is position 2 in the collection, which
            // is {W1} in the order added above.
            const int position = dialog->ElementsSG->currentRow() - 2;
            opened << dialog.dwelling->ElementCollection->object(position)->GUID;
        };
        if (c.caption)
            dialog->SetEditElementByCaption(c.tag, QString::fromLatin1(c.caption));
        else
            dialog->SetEditElement(c.tag, c.uvalue);
        // The request made above is only remembered until now; showing the form looks up the
        // element and opens it.
        dialog->FormShow();
        const QStringList expected =
            c.openedGuid ? QStringList{QString::fromLatin1(c.openedGuid)} : QStringList{};
        EXPECT_EQ(opened, expected) << c.name;
        // Used once: the next show opens nothing.
        opened.clear();
        // Without clearing the request after use, every later show of the dialog would open the
        // same element again.
        dialog->FormShow();
        EXPECT_TRUE(opened.isEmpty()) << c.name;
    }
}

// ---- The Republic of Ireland ----

TEST(Sap2012WorksheetDialog, AnIrishDwellingOpensOnTheFirstCentralHeatingSystemEveryTime) {
    auto dwelling = MakeEmptyDwellingAtVersion(992);
    dwelling->Country = Countries::id_SoutherIreland;
    for (int opening = 1; opening <= 2; ++opening) {
        // A new dialog on the same dwelling each time, destroyed at the end of the round. Nothing
        // is stored in between, so the second round shows that the defaults are applied at every
        // opening and not just to a new dwelling.
        TSAP_V99_EditWorksheetValuesDlg dialog(*dwelling);
        dialog.FormShow();
        const std::string row = "opening " + std::to_string(opening);
        EXPECT_EQ(dialog.PrimSpaceHeatingGroupCB->currentIndex(), 1) << row;
        EXPECT_GT(dialog.PrimSpaceHeatingSubGroupCB->count(), 0) << row;
        EXPECT_EQ(dialog.PrimSpaceHeatingSubGroupCB->currentIndex(), 0) << row;
        EXPECT_TRUE(ShownOnPage(dialog.HeatEmmiterRG)) << row;
        EXPECT_TRUE(dialog.RadiatorsRB->isChecked()) << row;
        EXPECT_TRUE(dialog.UseDefaultSEDBUKRB->isChecked()) << row;
        EXPECT_EQ(dialog.SecondSpaceHeatingGroupCB->currentIndex(), 0) << row;
        EXPECT_EQ(dialog.HotWaterSourceCB->currentIndex(), 0) << row;
        EXPECT_TRUE(dialog.BoilerFeedRB->isChecked()) << row;
        EXPECT_TRUE(dialog.FoamRB->isChecked()) << row;
        EXPECT_EQ(dialog.TankVolumeEC->text(), QStringLiteral("110")) << row;
        EXPECT_EQ(dialog.TankInsulationThicknessEC->text(), QStringLiteral("35")) << row;
        // What the person picks instead does not survive the next opening.
        dialog.PrimSpaceHeatingGroupCB->setCurrentIndex(4);
    }
    // Elsewhere nothing is chosen for the person.
    const OpenDialog english = EmptyDialog(992);
    english->FormShow();
    // -1 is Qt's index for no selection. The English dialog leaves the group open, where the Irish
    // one starts at 1.
    EXPECT_EQ(english->PrimSpaceHeatingGroupCB->currentIndex(), -1);
    EXPECT_FALSE(english->RadiatorsRB->isChecked());
}

// ---- The anomalies window ----

TEST(Sap2012WorksheetDialog, TheAnomaliesWindowShowsTheHandedDwellingsLinesAndHidesOnClose) {
    const OpenDialog dialog = HouseDialog();
    // Another dwelling was checked last: its lines are in the program-wide list.
    gSapLookups.GlobalAnomalyList.add(QStringLiteral("3|Another dwelling's ventilation"));
    // The line in the program-wide list is already there at this point, so a dialog that read that
    // list would open the window here.
    dialog->show();
    EXPECT_FALSE(dialog->AnomaliesWindow()->isVisible());

    // Set after the show, so the window can only learn of it through the Apply that follows.
    dialog.dwelling->AnomalyLines = {QStringLiteral("2|Living area is missing")};
    dialog->ApplyBTClick();
    ASSERT_TRUE(dialog->AnomaliesWindow()->isVisible());
    // One anomaly gives two rows, with its text in the second one. The number and bar in front of
    // "Living area is missing" are cut off and three blanks put before it. Lines of the other
    // dwelling would raise the count.
    EXPECT_EQ(dialog->AnomaliesWindow()->AnomsLB->count(), 2);
    EXPECT_EQ(dialog->AnomaliesWindow()->AnomsLB->item(1)->text(),
              QStringLiteral("   Living area is missing"));

    // The anomalies window is a window of its own, so closing the dialog has to hide it too.
    dialog->close();
    EXPECT_FALSE(dialog->AnomaliesWindow()->isVisible());
}

// ---- Helpers of the heating and renewables tabs ----

TEST(Sap2012WorksheetDialog, HeatingDetailControlsAreHiddenAndUncheckedAndEmittersFollowTheGroup) {
    const OpenDialog dialog = EmptyDialog(992);
    dialog->FormShow();
    // Both are checked first; otherwise finding them unchecked after the call would prove nothing.
    dialog->UseDefaultSEDBUKRB->setChecked(true);
    dialog->CentralHeatingPump2013OrLaterCB->setChecked(true);
    dialog->HideHeatingDetailControls();
    // The type is spelled out because the controls have different classes, from which the compiler
    // cannot deduce one element type.
    for (QWidget* control : std::initializer_list<QWidget*>{
             dialog->HeatEmmiterRG, dialog->UseDefaultSEDBUKRB, dialog->UseManuSEDBUKRB,
             dialog->CentralHeatingPump2013OrLaterCB})
        EXPECT_FALSE(ShownOnPage(control)) << control->objectName().toStdString();
    EXPECT_FALSE(dialog->UseDefaultSEDBUKRB->isChecked());
    EXPECT_FALSE(dialog->CentralHeatingPump2013OrLaterCB->isChecked());

    // Central heating is group 1 and shows the emitters; another group, or none at all (-1), hides
    // them. The last entry goes back to 1 to show that a hidden group of emitters comes back.
    for (const auto& [group, shown] : {std::pair{1, true}, {2, false}, {-1, false}, {1, true}}) {
        dialog->PrimSpaceHeatingGroupCB->setCurrentIndex(group);
        dialog->ShowHeatEmitters();
        EXPECT_EQ(ShownOnPage(dialog->HeatEmmiterRG), shown) << group;
    }
}

TEST(Sap2012WorksheetDialog, StoredListEntriesAreAddedOrReplaceTheChosenOne) {
    const OpenDialog dialog = EmptyDialog(992);
    AppendixQItemValues heat;
    heat.description = QStringLiteral("Heat recovery");
    AppendixQItemValues air;
    air.description = QStringLiteral("Air source");
    // An index of -1 adds an entry; any row from 0 on replaces that row.
    dialog->StoreAppendixQItem(-1, heat);
    dialog->StoreAppendixQItem(-1, air);
    QListWidget* items = dialog->OtherAppendixQTechListLB;
    ASSERT_EQ(items->count(), 2);
    // The description is the first field of an entry, ended by a bar. "Heat recovery" was added
    // first, but sorting puts "Air source" in row 0.
    EXPECT_TRUE(items->item(0)->text().startsWith(QStringLiteral("Air source|"))); // sorted
    // "Heat recovery" is in row 1 after sorting, so this is the row selected and then replaced;
    // the count stays at two.
    items->setCurrentRow(1);
    heat.description = QStringLiteral("Heat recovery 2");
    dialog->StoreAppendixQItem(1, heat);
    ASSERT_EQ(items->count(), 2);
    EXPECT_TRUE(items->item(1)->text().startsWith(QStringLiteral("Heat recovery 2|")));

    // The list is handed over by pointer, so one outside the dialog will do.
    QListWidget sources;
    HeatSourceValues boilers;
    boilers.specialFuelName = QStringLiteral("first");
    dialog->StoreHeatSource(-1, &sources, boilers);
    boilers.specialFuelName = QStringLiteral("second");
    dialog->StoreHeatSource(-1, &sources, boilers);
    boilers.specialFuelName = QStringLiteral("replaced");
    dialog->StoreHeatSource(0, &sources, boilers);
    ASSERT_EQ(sources.count(), 2);
    // This list is not sorted, and a replaced entry moves to the end: "first" and "second" become
    // "second" and "replaced" once row 0 is replaced. The name is the last field of the entry,
    // hence endsWith.
    EXPECT_TRUE(sources.item(0)->text().endsWith(QStringLiteral("|second")));
    EXPECT_TRUE(sources.item(1)->text().endsWith(QStringLiteral("|replaced")));
}

// ---- Help ----

TEST(Sap2012WorksheetDialog, HelpAsksWhichHelpThroughTheInstalledChooser) {
    struct Case {
        const char* button;
        HelpChoice choice;
    };
    const Case cases[] = {{"AssessorsGuideBT", HelpChoice::AssessorsGuide},
                          {"ProgramHelpBT", HelpChoice::ProgramHelp},
                          {"CancelBT", HelpChoice::Cancel}};
    for (const Case& c : cases) {
        ScriptedModalRunner runner;
        // The callback is run when the form would be shown modally, and plays the person's part:
        // it clicks one button and hands back the result that the click gave the form. It must be
        // queued before AskWhichHelp is called.
        runner.queue([&](QDialog& form) {
            EXPECT_EQ(form.windowTitle(), QStringLiteral("Help"));
            form.findChild<QPushButton*>(QString::fromLatin1(c.button))->click();
            return form.result();
        });
        EXPECT_EQ(AskWhichHelp(), c.choice) << c.button;
    }
    int asked = 0;
    // The installed chooser answers in place of the help form, so no modal runner is needed for
    // the click below.
    SetHelpChooser([&] {
        ++asked;
        return HelpChoice::Cancel;
    });
    const OpenDialog dialog = EmptyDialog(992);
    // Cancel as the answer ends the request without any help being opened; the count shows that
    // the question was asked once.
    dialog->HelpBTClick();
    EXPECT_EQ(asked, 1);
}

// ---- Opening the dialog for the selected dwelling ----

TEST(Sap2012WorksheetDialog, TheOpenerHandsTheSelectedDwellingToTheDialogOnce) {
    int displays = 0;
    {
        // Kept in its own block so that it is destroyed before the next selection is made; its
        // destructor would otherwise clear that one.
        const OneNodeSelected nothing(std::nullopt);
        // With nothing selected there is no dwelling to edit: the opener returns -1 without
        // running a form or calling the display callback.
        EXPECT_EQ(RunSap2012WorksheetDialog(nullptr, 0, [&] { ++displays; }), -1);
    }
    auto house = ClosableHouse();
    // Ownership passes to the project on the next line, so the plain pointer is kept for comparing
    // addresses later.
    TSAP_V99_Dwelling* dwelling = house.get();
    GlobalProject().Buildings->add(QStringLiteral("house"), std::move(house));
    const OneNodeSelected first(1);
    ScriptedModalRunner runner;
    runner.queue([&](QDialog& form) {
        auto& dialog = static_cast<TSAP_V99_EditWorksheetValuesDlg&>(form);
        // Compares addresses: the dialog must edit the project's own dwelling, not a copy.
        EXPECT_EQ(&dialog.Dwelling(), dwelling);
        // The 2 given to the opener below is the tab to start on.
        EXPECT_EQ(dialog.TabbedNotebook->currentIndex(), 2);
        return int(QDialog::Accepted);
    });
    // Cleared after the house was added, so that the set bit at the end comes from the accepted
    // dialog.
    GlobalProject().SetDirtyBit(false);
    EXPECT_EQ(RunSap2012WorksheetDialog(nullptr, 2, [&] { ++displays; }), QDialog::Accepted);
    // One call in all: the accepted dialog refreshes the display once, and the earlier attempt
    // without a selection added none.
    EXPECT_EQ(displays, 1);
    EXPECT_TRUE(GlobalProject().getDirtyBit());
}
