/*
 * Draws the product pickers, filled from the fixture database, and checks that the named controls
 * appear. Each block plays the part of a picker's caller: it gives the table and the revision
 * text, has the list filled, shows the window, chooses a maker or a product, and draws. Some
 * pickers take the maker as a preset before they are shown instead of a choice afterwards. The
 * blocks limit each picker's lifetime, so one is destroyed before the next is built. With() adapts
 * the shared control names to the picker at hand.
 */
#include "sapmodel/products/PcdbTableKeys.h"
#include "sapui/pickers/TCommunityHeatingNetworkDlg.h"
#include "sapui/pickers/THeatingControlsDlg.h"
#include "sapui/pickers/TMVHRDuctDlg.h"
#include "sapui/pickers/TMechVentDBDlg.h"
#include "sapui/pickers/TUserDefinedMechVentDetailsForm.h"
#include "sapui/pickers/TzFGHRDlg.h"
#include "sapui/pickers/TzWHRRDlg.h"
#include "sapui/pickers/boilers/TSelectBoilerDlg.h"
#include "sapui/pickers/boilers/TSelectBoilerV98Dlg.h"
#include "sapui/pickers/boilers/TSelectBoilerV99Dlg.h"
#include "tests/sapui/pickers/PickerFixtures.h"
#include "tests/support/Screenshot.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>

using namespace picker_fixtures;

namespace {

// Unlike a bare check, this also hides the window, so one picker is off the screen before the next
// block shows its own.
void ExpectDrawn(QWidget& Window, const QString& Name, const QStringList& Controls) {
    const ScreenshotCheck check = TakeScreenshot(Window, Name, Controls);
    EXPECT_TRUE(check.ok()) << Name.toStdString() << ": "
                            << check.problems.join("; ").toStdString();
    Window.hide();
}

// Controls common to the pickers. "Grid" is a placeholder and not a real object name; With() puts
// the picker's own name in its place, so pass this list through With() before use.
const QStringList kCommon = {"Grid", "OKBtn", "CancelBtn", "zTableFormatST", "DataBaseVersion"};

// Takes the list by value, so kCommon itself stays unchanged. replaceInStrings works on parts of
// strings as well as whole ones, which is harmless here since "Grid" occurs in just one common
// name. Callers append their extra names to the result, after the replacement, so a name
// containing "Grid" would be left alone there.
QStringList With(QStringList Names, const ProductPicker& Picker) {
    Names.replaceInStrings(QStringLiteral("Grid"), Picker.Grid->objectName());
    return Names;
}

} // namespace

// Each picker as its caller sets it up, a manufacturer of the fixture database chosen (the
// database of CALVIX_TEST_FIXTURES/pcdb, as the pickers' tests load it).
TEST(ProductPickersScreenshot, EveryPickerWithAMakerChosen) {
    // Has to come first, since the pickers below list their makers and products from the loaded
    // database.
    PickerDatabase::LoadFixtureDatabase();
    {
        TzWHRRDlg picker;
        // The table key and the texts are set before FillListAndClearTable, which has to know the
        // table to list its makers. ChooseManufacturer in turn needs that filled list, so these
        // steps can't be reordered.
        picker.zTableFormatST->setText(PcdbTable::T353_453);
        picker.DataBaseVersionNumberST->setText(QStringLiteral("Database revision 386"));
        picker.FillListAndClearTable();
        picker.show();
        ChooseManufacturer(picker.ManufacturersList, QStringLiteral("Shower-save"));
        ClickReference(picker.Grid, QStringLiteral("80002"));
        // A product row is clicked first so that there is something to take over as system 1;
        // System1ST is among the controls checked.
        picker.SelectSystem(1);
        ExpectDrawn(picker, QStringLiteral("TzWHRRDlg"),
                    With(kCommon, picker) << "WWHRManufacturersCB"
                                          << "BoilerMakerAddressLB"
                                          << "System1ST"
                                          << "SelectAsStorageSystemBT"
                                          << "WWHRDedicatedStorageVolumeEC");
    }
    {
        TzFGHRDlg picker;
        picker.zTableFormatST->setText(PcdbTable::T312_412);
        picker.DataBaseVersionNumberST->setText(QStringLiteral("Database revision 385"));
        picker.FillListAndClearTable();
        picker.show();
        ChooseManufacturer(picker.ManufacturersList, QStringLiteral("Zenex"));
        ExpectDrawn(picker, QStringLiteral("TzFGHRDlg"),
                    With(kCommon, picker) << "FGHRManufacturersCB"
                                          << "BoilerMakerAddressLB");
    }
    {
        THeatingControlsDlg picker;
        picker.zTableFormatST->setText(PcdbTable::T371_471);
        picker.DataBaseVersionNumberST->setText(QStringLiteral("Database revision 386"));
        picker.FillListAndClearTable();
        picker.show();
        ChooseManufacturer(picker.ManufacturersList, QStringLiteral("Zenex"));
        ExpectDrawn(picker, QStringLiteral("THeatingControlsDlg"),
                    With(kCommon, picker) << "HeatingControlsManufacturersCB");
    }
    {
        TMVHRDuctDlg picker;
        picker.zTableStringToLookup = PcdbTable::T341_441;
        picker.zDataBaseVersionNumberST->setText(QStringLiteral("Database revision 386"));
        // This picker has no fill call and no choice of maker after it is shown. The maker and the
        // table key are presets, so they must be in place before show().
        picker.SelectedMechVentDuctMakerStr = QStringLiteral("Air Excellent");
        picker.show();
        ExpectDrawn(picker, QStringLiteral("TMVHRDuctDlg"),
                    With(kCommon, picker) << "ManufacturersCB");
    }
    {
        TCommunityHeatingNetworkDlg picker;
        picker.zTableFormatST->setText(PcdbTable::T501_601);
        picker.DataBaseVersionNumberST->setText(QStringLiteral("Database revision 386"));
        picker.DataBaseVersion->setText(QStringLiteral("Database date 17/12/2015"));
        picker.FillListAndClearTable();
        picker.show();
        // No maker is chosen here. A network is picked by its reference instead, and its
        // description box is part of the check.
        ClickReference(picker.Grid, QStringLiteral("210000"));
        ExpectDrawn(picker, QStringLiteral("TCommunityHeatingNetworkDlg"),
                    With(kCommon, picker) << "NetworkDescriptionMemo");
    }
    // Two runs of one dialog. The first, with false, uses T323_426, type 3 and the name ending in
    // "Centralised"; the second uses T322_427, type 2 and "Decentralised". Table, type and visible
    // group must change together.
    for (const bool decentral : {false, true}) {
        TMechVentDBDlg picker;
        picker.zTableStringToLookup = decentral ? PcdbTable::T322_427 : PcdbTable::T323_426;
        picker.MainTypeToUse = decentral ? 2 : 3;
        picker.SelectedMechVentMakerStr = QStringLiteral("Vent Co");
        picker.zDataBaseVersionNumberST->setText(QStringLiteral("Database revision 386"));
        picker.MechVentNumberOfWetRoomsEC->setText(QStringLiteral("2"));
        // Exactly one of the two groups is made visible in each run, and the last control checked
        // below belongs to the matching run.
        picker.MEVGB->setVisible(!decentral);
        picker.DecentralGB->setVisible(decentral);
        picker.show();
        // Qt signals a change of current cell only when the cell really changes. Going to row 2
        // first makes the step to row 1 a real change, even if row 1 was already current when the
        // dialog opened.
        picker.Grid->setCurrentCell(2, 0);
        picker.Grid->setCurrentCell(1, 0);
        ExpectDrawn(picker,
                    decentral ? QStringLiteral("TMechVentDBDlg-Decentralised")
                              : QStringLiteral("TMechVentDBDlg-Centralised"),
                    With(kCommon, picker)
                        << "MechVentrManufacturersCB"
                        << "BoilerMakerAddressLB"
                        << "MechVentInsulatedDuctCB"
                        << (decentral ? "Other_Wall_Num_EC" : "MechVentNumberOfWetRoomsEC"));
    }
    {
        // This form is filled in by hand and has no product grid to name, so its controls are
        // listed in full instead of through kCommon and With().
        TUserDefinedMechVentDetailsForm form;
        form.UserDefinedMechVentBrandModelEC->setText(QStringLiteral("Site-built MVHR"));
        form.SetDuctTypeItem(1);
        ExpectDrawn(form, QStringLiteral("TUserDefinedMechVentDetailsForm"),
                    {"UserDefinedMechVentBrandModelEC", "zMechVentDuctTypeGB",
                     "MechVentUserDefinedEfficiencyEC", "Other_Wall_SPF_EC", "OKBtn"});
    }
}

// The SAP 2009/2012 heat generator picker for gas boilers (with its filters) and for storage
// heaters (with the chosen heaters' list), a brand of the fixture database chosen.
TEST(ProductPickersScreenshot, BoilerPickerForBoilersAndStorageHeaters) {
    PickerDatabase::LoadFixtureDatabase();
    {
        TSelectBoilerV99Dlg picker;
        picker.TableStringToLookup = QStringLiteral("$105,210");
        // The fuel codes limit what is listed, so they are set before the list is filled. Here the
        // first slot holds 1 and the other two hold -1; the storage heater block below leaves the
        // codes at their defaults.
        picker.AllowedPCDBFuelCodes = {1, -1, -1};
        picker.DataBaseVersionNumberST->setText(QStringLiteral("Database revision 386"));
        picker.FillListAndClearTable();
        picker.show();
        ChooseManufacturer(picker.ManufacturersList, QStringLiteral("Warmco"));
        ExpectDrawn(picker, QStringLiteral("TSelectBoilerV99Dlg"),
                    With(kCommon, picker) << "BoilerManufacturersCB"
                                          << "FilterCB"
                                          << "MinSAPWinterSeasonalEfficiencyEC"
                                          << "MountingPositionCB");
    }
    {
        TSelectBoilerV99Dlg picker;
        picker.TableStringToLookup = QStringLiteral("$391,491");
        picker.DataBaseVersionNumberST->setText(QStringLiteral("Database revision 386"));
        picker.FillListAndClearTable();
        picker.show();
        ChooseManufacturer(picker.ManufacturersList, QStringLiteral("Heatstore"));
        // The chosen heaters are put straight into the list widget, without the add button, and
        // after the maker has been chosen. The picture thus shows two entries whatever the grid
        // has selected.
        picker.StorageHeatersLB->addItems(
            {QStringLiteral("3|390001|Heatstore|HS1"), QStringLiteral("1|390002|Heatstore|HS2")});
        ExpectDrawn(picker, QStringLiteral("TSelectBoilerV99Dlg-storage"),
                    With(kCommon, picker) << "BoilerManufacturersCB"
                                          << "StorageHeatersLB"
                                          << "AddStorageHeaterToListBT"
                                          << "DeleteSelectedStorageHeaterBT");
    }
}

// The SAP 2009/2012 picker for heat pumps (the table with most columns), and the SAP 9.70 and
// SAP 2005 boiler pickers, a brand of the fixture database chosen.
TEST(ProductPickersScreenshot, HeatPumpAndOlderBoilerPickers) {
    PickerDatabase::LoadFixtureDatabase();
    {
        TSelectBoilerV99Dlg picker;
        // The same dialog class as for boilers. The table key and the fuel code alone turn it into
        // the heat pump picker, and the picture name gets a suffix so that it does not overwrite
        // the others.
        picker.TableStringToLookup = QStringLiteral("$362,464");
        picker.AllowedPCDBFuelCodes = {39, -1, -1};
        picker.DataBaseVersionNumberST->setText(QStringLiteral("Database revision 386"));
        picker.FillListAndClearTable();
        picker.show();
        ChooseManufacturer(picker.ManufacturersList, QStringLiteral("Heatwell"));
        ExpectDrawn(picker, QStringLiteral("TSelectBoilerV99Dlg-heatpump"),
                    With(kCommon, picker) << "BoilerManufacturersCB"
                                          << "BoilerMakerAddressLB");
    }
    {
        // The fuel is given to the constructor, and neither a table key nor a fill call is needed.
        // The maker is asked for with its number in braces, unlike the plain brand names used for
        // the other pickers.
        TSelectBoilerDlg picker(QStringLiteral("Gas (mains)"));
        picker.show();
        ChooseManufacturer(picker.ManufacturersList, QStringLiteral("Acme Heating Ltd{17}"));
        ExpectDrawn(picker, QStringLiteral("TSelectBoilerDlg"),
                    With(kCommon, picker) << "BoilerManufacturersCB"
                                          << "BoilerMakerAddressLB");
    }
    for (const char* key : {"$103,206", "$121,221"}) {
        // The key is wrapped before the comparison because == on two const char pointers compares
        // addresses and not text.
        const bool solid = QLatin1String(key) == QLatin1String("$121,221");
        TSelectBoilerV98Dlg picker(solid ? QStringLiteral("House coal")
                                         : QStringLiteral("Gas (mains)"));
        picker.TableStringToLookup = QLatin1String(key);
        // Preset before show(), as for the ducts: "Burnall" goes with the solid fuel table and
        // "Acme" with the gas one.
        picker.SelectedBoilerMakerStr = solid ? QStringLiteral("Burnall") : QStringLiteral("Acme");
        picker.show();
        // The reference to click is read from the first row, column 1, so the test holds no
        // product number and goes on working if the fixture's products change. It does need at
        // least one row for the preset maker.
        ClickReference(picker.Grid, GridCell(picker.Grid, 0, 1));
        ExpectDrawn(picker,
                    solid ? QStringLiteral("TSelectBoilerV98Dlg-solid")
                          : QStringLiteral("TSelectBoilerV98Dlg"),
                    With(kCommon, picker) << "BoilerManufacturersCB"
                                          << "BoilerMakerAddressLB");
    }
}
