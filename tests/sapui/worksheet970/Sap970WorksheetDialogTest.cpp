#include "core/seams/UserInteraction.h"
#include "corewidgets/StringGrid.h"
#include "corewidgets/dialogs/ModalRunner.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "sapui/elements/TEditOpaqueElementDlg.h"
#include "sapui/worksheet2005/RadioGroupBox.h"
#include "tests/sapui/worksheet970/Sap970DialogFixtures.h"
#include "tests/support/ScriptedUserInteraction.h"

#include "tests/support/UserEvents.h"
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <gtest/gtest.h>

using namespace sap970_dialog_fixtures;
using Dlg = TEditWorksheetValuesDlg;

namespace {

const TDwellingInputs& InputsOf(const TDwelling& Dwelling) {
    return Dwelling;
}

} // namespace

// Showing the dialog and storing it again gives back what the dwelling held, for the house and
// its heat-pump and Southern Ireland variants (whose hidden lists the presets fill).
TEST(Sap970WorksheetDialog, ShowAndStoreGiveTheDwellingBack) {
    struct Case {
        const char* name;
        std::function<void(TDwelling&)> variant;
    };
    // The variants keep the secondary names of the house without its group: the dialog has
    // none to show.
    const auto withoutSecondary = [](TDwelling& D) {
        D.SecondSubGroupName.clear();
        D.SecondTypeName.clear();
        D.SecondFuelName.clear();
        D.SecondControlsName.clear();
    };
    const std::vector<Case> cases = {
        {"house", [](TDwelling&) {}},
        {"heat pump",
         [&](TDwelling& D) {
             MakeHeatPump(D);
             withoutSecondary(D);
             D.PrimeControlsName.clear();
             D.SEDBUKFannedFlue = false;
         }},
        {"community",
         [&](TDwelling& D) {
             MakeCommunityWithChp(D, QString(), 0);
             withoutSecondary(D);
             D.SEDBUKFannedFlue = false;
             D.PrimeFuelName.clear();
             D.SourceOfBoilerEff = SourceOfBoilerEffs::id_SourceOfBoilerEffsDefault;
             D.WetHeatingEmitter = WetHeatingEmitters::id_WetEmmitterRadsz;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto house = MakeDialogHouse();
        c.variant(*house);
        const TDwellingInputs before = *house;
        const Sap970Dialog dialog = ShownDialog(std::move(house));
        TDwelling stored;
        stored.Clone(*dialog.dwelling);
        dialog->saveTo(stored);
        EXPECT_TRUE(InputsOf(stored) == before);
        EXPECT_TRUE(stored.NeedsRecalc);
    }
}

TEST(Sap970WorksheetDialog, PagesAndTheirNavigation) {
    const Sap970Dialog dialog;
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("SAP Worksheet Values"));
    const QStringList captions = {"&Dimensions",    "W&alls, roofs && floors", "&Openings",
                                  "&Water heating", "P&rimary heating",        "S&econdary heating",
                                  "&Ventilation"};
    const QStringList keywords = {"Dwelling", "values", "Window",     "Water",
                                  "Space",    "Space",  "Ventilation"};
    ASSERT_EQ(dialog->TabbedNotebook->count(), Dlg::PageCount);
    for (int page = 0; page < Dlg::PageCount; ++page) {
        dialog->TabbedNotebook->setCurrentIndex(page);
        EXPECT_EQ(dialog->TabbedNotebook->tabText(page), captions[page]);
        EXPECT_EQ(dialog->CurrentHelpKeyword(), keywords[page]);
        EXPECT_EQ(dialog->LastBT->isEnabled(), page != 0);
        EXPECT_EQ(dialog->NextBT->isEnabled(), page != Dlg::PageCount - 1);
    }
    dialog->NextBTClick();
    EXPECT_EQ(dialog->TabbedNotebook->currentIndex(), Dlg::VentilationPage);
    dialog->LastBTClick();
    EXPECT_EQ(dialog->TabbedNotebook->currentIndex(), Dlg::SecondaryHeatingPage);
}

// The floor sizes give the volumes, totals and the storey count, which replaces a typed one.
TEST(Sap970DimensionsPage, TheStoreysComeFromTheFloors) {
    const Sap970Dialog dialog = ShownDialog();
    EXPECT_EQ(dialog->NumberOfStoreysEC->text(), QStringLiteral("2"));
    EXPECT_EQ(dialog->TotalFloorAreaST->text(), QStringLiteral("80.00"));
    EXPECT_EQ(dialog->TotalVolumeST->text(), QStringLiteral("200.00"));
    EXPECT_EQ(dialog->FloorRows[0].volume->text(), QStringLiteral("100.00"));
    dialog->NumberOfStoreysEC->setText(QStringLiteral("5"));
    dialog->FloorRows[2].area->setText(QStringLiteral("10"));
    dialog->FloorRows[2].height->setText(QStringLiteral("2.4"));
    EXPECT_EQ(dialog->NumberOfStoreysEC->text(), QStringLiteral("3"));
    EXPECT_EQ(dialog->TotalVolumeST->text(), QStringLiteral("224.00"));
}

// The living area follows its fraction rounded to two decimals; a total of 0 gives 0.00.
TEST(Sap970DimensionsPage, TheLivingAreaKeepsItsTwoDecimalFraction) {
    const Sap970Dialog dialog = ShownDialog();
    // 100 m2: 50 a floor.
    dialog->FloorRows[0].area->setText(QStringLiteral("50"));
    dialog->FloorRows[1].area->setText(QStringLiteral("50"));
    dialog->LivingAreaEC->setText(QStringLiteral("33.333"));
    EXPECT_EQ(dialog->LivingAreaFractionEC->text(), QStringLiteral("0.33"));
    dialog->FloorRows[0].height->setText(QStringLiteral("2.6"));
    EXPECT_EQ(dialog->LivingAreaEC->text(), QStringLiteral("33.00"));

    for (const Dlg::FloorRow& row : dialog->FloorRows)
        row.area->setText(QStringLiteral("0"));
    EXPECT_EQ(dialog->LivingAreaFractionEC->text(), QStringLiteral("0.00"));
    dialog->LivingAreaFractionEC->setText(QStringLiteral("0.5"));
    EXPECT_EQ(dialog->LivingAreaEC->text(), QStringLiteral("0.00"));
}

TEST(Sap970VentilationPage, ThePressureTestShowsItsResultOrTheConstruction) {
    const Sap970Dialog dialog = ShownDialog();
    EXPECT_TRUE(dialog->PressTestNoRB->isChecked());
    EXPECT_FALSE(dialog->ConstructionGB->isHidden());
    dialog->PressTestYesRB->setChecked(true);
    EXPECT_TRUE(dialog->ConstructionGB->isHidden());
    EXPECT_FALSE(dialog->PressurisationTestResultGB->isHidden());
}

// A dwelling in Southern Ireland: its own counts and captions, no living area and no ventilation
// type, the construction types "Standard" and "Sealed", and a living area of 0 closes.
TEST(Sap970WorksheetDialog, SouthernIrelandHasItsOwnVentilationAndNoLivingArea) {
    auto house = HouseIn(Countries::id_SoutherIreland);
    house->LivingArea = 0;
    house->PressTest = PressTests::id_UndefinedPressTest;
    house->SI_HeatingSystem = 2;
    house->SI_HeatingControls = 3;
    house->SI_NumberOfFans = 4;
    // The presets choose the primary system again at every show, which clears a secondary
    // system: a dwelling there keeps no secondary room heater.
    house->SecondHeatingGroup = HeatingSystemGroups::id_UndefinedHeatingSystemGroup;
    const Sap970Dialog dialog = ShownDialog(std::move(house));
    for (QWidget* hidden :
         {static_cast<QWidget*>(dialog->LivingAreaEC), static_cast<QWidget*>(dialog->LivingAreaST),
          static_cast<QWidget*>(dialog->VentilationTypeRG),
          static_cast<QWidget*>(dialog->LobbyTypeRG),
          static_cast<QWidget*>(dialog->PercentDraughtStrippedEC),
          static_cast<QWidget*>(dialog->EnglandPrimHeatingGB),
          static_cast<QWidget*>(dialog->SolarPanelAreaEC)})
        EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
    EXPECT_FALSE(dialog->SIPrimHeatingGB->isHidden());
    EXPECT_EQ(dialog->ConstructionTypeRG->button(0)->text(), QStringLiteral("Standard"));
    EXPECT_EQ(dialog->ConstructionTypeRG->button(1)->text(), QStringLiteral("\"Sealed\""));
    EXPECT_EQ(dialog->ChimneysST->text(), QStringLiteral("Number of large flues/chimneys"));
    EXPECT_TRUE(dialog->PressTestNoRB->isChecked());
    EXPECT_FALSE(dialog->PressurisationTestQueryGB->isEnabled());
    EXPECT_EQ(dialog->SIHeatingControlsCB->currentIndex(), 2);
    EXPECT_EQ(dialog->SI_NumberOfFansAndV98FluelessGasFiresSE->value(), 4);
    EXPECT_TRUE(dialog->CloseChecksPass());
    EXPECT_TRUE(TestUser().messageTexts().isEmpty())
        << TestUser().messageTexts().join("/").toStdString();
}

// The main window's U-value buttons: the first element of the kind with exactly that U-value
// is opened for editing; none when no element has it.
TEST(Sap970WorksheetDialog, AUvalueButtonOpensTheFirstMatchingElement) {
    struct Case {
        const char* name;
        double uvalue;
        int editors;
    };
    for (const Case c : {Case{"no match", 0.3, 0}, Case{"two matches", Sap970House::WallU, 1}}) {
        SCOPED_TRACE(c.name);
        auto house = MakeDialogHouse();
        TElement& second =
            AddSap970Element(*house, ElementTypes::id_ExposedWall, Sap970House::WallU, 12);
        second.Description = QStringLiteral("Second wall");
        Sap970Dialog dialog(std::move(house));
        ScriptedModalRunner runner;
        QString opened;
        runner.queue([&](QDialog& Editor) {
            opened = static_cast<TEditOpaqueElementDlg&>(Editor).ElementAreaEC->text();
            return int(QDialog::Rejected);
        });
        dialog->SetEditElement(2, c.uvalue);
        dialog->show();
        EXPECT_EQ(runner.opened().size(), c.editors);
        if (c.editors > 0) {
            EXPECT_EQ(opened, QStringLiteral("100.00"));
            EXPECT_EQ(runner.opened().front(), QStringLiteral("TEditOpaqueElementDlg"));
        }
    }
}

TEST(Sap970FabricPages, DeletingTheWallNamesItsThreeOpenings) {
    const Sap970Dialog dialog = ShownDialog();
    dialog->RoofWallFloorSG->setCurrentCell(dialog.wallRow(), 0);
    TestUser().queueAnswer(MessageResult::No);
    dialog->DeleteElementBTClick();
    ASSERT_EQ(TestUser().messageTexts().size(), 1);
    EXPECT_EQ(TestUser().messageTexts().front(),
              QStringLiteral("This element contains 3 doors, windows or rooflights that will also "
                             "be deleted if you delete this element. Are you sure you want to "
                             "delete this element?"));
    EXPECT_EQ(dialog.elements().count(), 3);
    TestUser().queueAnswer(MessageResult::Yes);
    dialog->DeleteElementBTClick();
    EXPECT_EQ(dialog.elements().count(), 2);
    EXPECT_FALSE(dialog->CancelBtn->isEnabled());
}

// The openings grid lists each element with its openings below; a double click on an element
// row asks for an opening instead of opening an editor.
TEST(Sap970FabricPages, TheOpeningsGridAndItsElementRows) {
    const Sap970Dialog dialog = ShownDialog();
    const QTableWidget* grid = dialog->GlassElementsSG;
    // The roof (no openings), then the wall and its three openings, then the floor.
    const int wall = dialog.wallRow() - 2;
    EXPECT_TRUE(GridCell(grid, 0, 3).isEmpty());
    EXPECT_EQ(GridCell(grid, 0, 4), QStringLiteral("%1,0").arg(wall));
    EXPECT_TRUE(GridCell(grid, 0, 7).isEmpty());
    EXPECT_FALSE(GridCell(grid, 1, 7).isEmpty());
    QStringList orientations;
    for (int row = 4; row <= 6; ++row)
        orientations << GridCell(grid, 4, row);
    orientations.sort();
    EXPECT_EQ(orientations, (QStringList{"East", "North", "South"}));
    ScriptedModalRunner runner;
    emit dialog->GlassElementsSG->cellDoubleClicked(2, 1);
    dialog->GlassElementsSG->setCurrentCell(2, 1);
    emit dialog->GlassElementsSG->cellDoubleClicked(2, 1);
    EXPECT_EQ(TestUser().messageTexts().back(), QStringLiteral("Select an element to edit."));
    EXPECT_TRUE(runner.opened().isEmpty());
}

// Every change through the element and opening handlers is in the dwelling at once: Cancel goes
// and the project is marked changed, after an edit and after a duplicate alike.
TEST(Sap970FabricPages, DirectChangesTakeCancelAwayAndMarkTheProject) {
    struct Case {
        const char* name;
        std::function<void(const Sap970Dialog&)> act;
        int elements;
    };
    const std::vector<Case> cases = {
        {"element edit",
         [](const Sap970Dialog& D) {
             ScriptedModalRunner runner;
             runner.queue([](QDialog&) { return int(QDialog::Accepted); });
             D->RoofWallFloorSG->setCurrentCell(D.wallRow(), 0);
             D->EditElementBTClick();
         },
         3},
        {"element duplicate",
         [](const Sap970Dialog& D) {
             TestUser().queueAnswer(MessageResult::Yes);
             D->RoofWallFloorSG->setCurrentCell(D.wallRow(), 0);
             D->DuplicateElementBTClick();
         },
         4},
        {"opening duplicate",
         [](const Sap970Dialog& D) {
             D->GlassElementsSG->setCurrentCell(4, 0);
             D->DuplicateGlassElementBTClick();
         },
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Sap970Dialog dialog = ShownDialog();
        GlobalProject().SetDirtyBit(false);
        c.act(dialog);
        EXPECT_EQ(dialog.elements().count(), c.elements);
        EXPECT_FALSE(dialog->CancelBtn->isEnabled());
        EXPECT_TRUE(GlobalProject().getDirtyBit());
    }
    // The copy of the wall carries copies of its three openings.
    const Sap970Dialog dialog = ShownDialog();
    TestUser().queueAnswer(MessageResult::Yes);
    dialog->RoofWallFloorSG->setCurrentCell(dialog.wallRow(), 0);
    dialog->DuplicateElementBTClick();
    int openings = 0;
    for (int k = 0; k < dialog.elements().count(); ++k)
        openings += dialog.elements().object(k)->GlassCollection->count();
    EXPECT_EQ(openings, 6);
}

// OK on a failing check keeps the dialog open on the check's page with its message; Apply with a
// failing check stores nothing.
TEST(Sap970WorksheetDialog, AFailingCheckKeepsTheDialogOpenAndStoresNothing) {
    const Sap970Dialog dialog = ShownDialog();
    dialog->VentilationTypeRG->setItemIndex(-1);
    dialog->FloorRows[0].area->setText(QStringLiteral("45"));
    GlobalProject().SetDirtyBit(false);
    dialog->ApplyBTClick();
    EXPECT_EQ(dialog.dwelling->FloorArea[1], Sap970House::StoreyArea);
    EXPECT_TRUE(dialog->CancelBtn->isEnabled());
    EXPECT_FALSE(GlobalProject().getDirtyBit());

    dialog->TabbedNotebook->setCurrentIndex(Dlg::DimensionsPage);
    ClickWithMouse(dialog->OKBtn);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->TabbedNotebook->currentIndex(), Dlg::VentilationPage);
    EXPECT_EQ(TestUser().messageTexts().back(), QStringLiteral("Select a ventilation type."));
    EXPECT_EQ(dialog.dwelling->FloorArea[1], Sap970House::StoreyArea);

    dialog->VentilationTypeRG->setItemIndex(0);
    ClickWithMouse(dialog->OKBtn);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog.dwelling->FloorArea[1], 45);
}
