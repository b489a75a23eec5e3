/*
 * Draws the product database windows and the ground floor dialogs against a filled test database.
 * The fixture gives each test a fresh wall, which the tests lend to the dialogs as a raw pointer.
 * In the database windows a category is chosen before a product, because the product row counts
 * within the chosen category. The ground floor test changes the one wall between dialogs and
 * builds a new dialog after each change.
 */
#include "tests/support/Screenshot.h"
#include "tests/uvalueui/products/ProductsFixture.h"
#include "uvalueui/groundfloor/TAuzGroundFloorDialog.h"
#include "uvalueui/groundfloor/TzzGroundFloorDialog.h"
#include "uvalueui/products/TReportDialog.h"
#include "uvalueui/products/TSearchDatabaseDlg.h"
#include "uvalueui/products/TUvalueDatabaseDialog.h"
#include "uvalueui/products/TzUvalueEditDatabaseDialog.h"

#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

using namespace products_fixture;

// GoogleTest creates a new fixture object for each test, so changes to the wall do not reach the
// next one. Members are initialised in the order written and destroyed in reverse: the wall goes
// before the singleton reference, and dialogs local to a test body go before both.
class ProductsScreenshot : public testing::Test {
protected:
    // Runs after the members are initialised, so the wall already exists when the database is
    // filled. The path of the test data is a compile-time macro, read as UTF-8.
    void SetUp() override { FillDatabase(QString::fromUtf8(CALVIX_TEST_FIXTURES)); }
    SingletonRef<TUvalueSingle> single;
    std::unique_ptr<TConstruction> wall = MakeWall();
};

TEST_F(ProductsScreenshot, PickerWithACategoryChosen) {
    TUvalueDatabaseDialog picker;
    picker.PrepareForInsertion(wall.get(), false, 2);
    // Shown before the rows are chosen, so that any filling done on showing cannot undo the
    // selection.
    picker.show();
    picker.CategoryLB->setCurrentRow(1);
    picker.ProductLB->setCurrentRow(1);
    ExpectScreenshotDrawn(picker, QStringLiteral("TUvalueDatabaseDialog"),
                          {"CategoryLB", "ProductLB", "ConstructionLB", "ShortCodeEC",
                           "AddSelectedProductToConstructionBT", "EditDatabaseBT", "SearchBT",
                           "OnlyShowMyDBCB", "SortOnShortCodeCB", "ShowDeprecatedCB",
                           "CompanyRichEdit", "DownloadNewListBT", "DownloadDeprecatedListBT"});
}

TEST_F(ProductsScreenshot, EditorAndItsDialogs) {
    TzUvalueEditDatabaseDialog editor(wall.get(), false);
    editor.CategoryLB->setCurrentRow(2);
    editor.ProductLB->setCurrentRow(0);
    ExpectScreenshotDrawn(editor, QStringLiteral("TzUvalueEditDatabaseDialog"),
                          {"CategoryLB", "ProductLB", "NewCategoryBT", "EditCategoryBT",
                           "CloneCategoryBT", "DeleteCategoryBT", "NewProductBT", "EditProductBT",
                           "CloneProductBT", "DeleteProductBT", "SearchBT", "ReportBT", "CloseBT"});
    editor.hide();

    // A reference to a form reached through the editor, so it is usable only while the editor
    // lives. It can be drawn on its own although the editor's window is hidden.
    TNewEditCategoryForm& form = *editor.CategoryForm;
    form.CategoryNameEC->setText(QStringLiteral("My materials"));
    form.UserCategoryRB->setChecked(true);
    ExpectScreenshotDrawn(form, QStringLiteral("TNewEditCategoryForm"),
                          {"CategoryNameEC", "SystemCategoryRB", "ManufacturerCategoryRB",
                           "UserCategoryRB", "CategoryImageNameEC", "LocateWatermarkBT",
                           "CategoryNotesMemo", "OKBtn", "CancelBtn"});
    form.hide();

    // The search works on the editor's own list widgets and has the editor as its parent. Being
    // declared after the editor, it is destroyed first and leaves the parent's list of children;
    // in the opposite order the parent would try to delete an object on the stack.
    TSearchDatabaseDlg search(editor.CategoryLB, editor.ProductLB, &editor);
    search.SearchTextEC->setText(QStringLiteral("board"));
    ExpectScreenshotDrawn(search, QStringLiteral("TSearchDatabaseDlg"),
                          {"SearchTextEC", "FindFirstBT", "FindNextBT", "FowardRB", "BackRB",
                           "IgnoreCaseCB", "CloseBT"});
    search.hide();

    TReportDialog report(wall.get(), false);
    // item(0) is null for an empty list, so the report needs at least one category in the database
    // by now.
    report.CategoryLB->item(0)->setSelected(true);
    ExpectScreenshotDrawn(report, QStringLiteral("TReportDialog"),
                          {"CategoryLB", "GenericCategoriesRB", "MyCategoriesRB",
                           "ManufacturersCategoriesRB", "PrintBT", "CloseBT"});
}

TEST_F(ProductsScreenshot, GroundFloorDialogs) {
    // The element, the floor type and the figures are set before the dialog is constructed, as its
    // constructor takes the wall.
    wall->ConstructionElement = UElementTypes::id_USuspendedGroundFloor;
    wall->GroundFloorType = GroundFloorTypes::id_SupendedFloor;
    // This is the ratio of exposed perimeter to floor area: 40 m around 100 m² gives 0.4.
    wall->FloorPOverA = 0.4;
    wall->EdgeInsulationType = EdgeInsulationTypes::id_HorizEdgeInsulation;
    TzzGroundFloorDialog floor(wall.get());
    ExpectScreenshotDrawn(floor, QStringLiteral("TzzGroundFloorDialog-Suspended"),
                          {"FloorTypeRG", "FloorPOverAEC", "PoverACalculatedCB", "InsulationNameEC",
                           "mmInsulationWidthDepthEC", "DeckResistanceEC", "DeckThicknessEC",
                           "VentOpeningEC", "zEarthConductivityEC", "SetDefauktGFUDetails",
                           "ISO13370HelpBT", "OKBtn", "CancelBtn"});
    floor.hide();

    wall->ConstructionElement = UElementTypes::id_USolidGroundFloorz;
    wall->GroundFloorType = GroundFloorTypes::id_BeamAndBlockFloor;
    // With the ratio calculated rather than typed in, the perimeter and area fields join the
    // controls expected in the picture.
    wall->PoverACalculated = true;
    TzzGroundFloorDialog beam(wall.get());
    ExpectScreenshotDrawn(
        beam, QStringLiteral("TzzGroundFloorDialog-BlockAndBeam"),
        {"FloorPerimeterEC", "FloorAreaEC", "mmBlockWidthEC", "mmWebWidthEC", "mmScreedDepthEC"});
    beam.hide();

    // Only the element changes here. The test does not reset the floor type or the other values
    // set for the earlier dialogs, so their settings are carried into this one.
    wall->ConstructionElement = UElementTypes::id_BasementWall;
    TzzGroundFloorDialog basement(wall.get());
    ExpectScreenshotDrawn(basement, QStringLiteral("TzzGroundFloorDialog-BasementWall"),
                          {"BasementHelp1ST", "BasementHelp2ST", "InsulationNameEC"});
    basement.hide();

    TISO13370HelpDlg help;
    ExpectScreenshotDrawn(help, QStringLiteral("TISO13370HelpDlg"), {"OKBtn"});
    help.hide();

    // Takes no construction; its state comes from the two radio buttons set below, one for
    // ventilation and one for emissivity.
    TAuzGroundFloorDialog auz;
    auz.NonVentedGroundFloorRB->setChecked(true);
    auz.LowEmmGroundFloorCavityRB->setChecked(true);
    ExpectScreenshotDrawn(auz, QStringLiteral("TAuzGroundFloorDialog"),
                          {"NonVentedGroundFloorRB", "VentedGroundFloorRB",
                           "LowEmmGroundFloorCavityRB", "HighEmmGroundFloorCavityRB",
                           "OutwardSubfloorAirfilmResistanceEC", "IntwardGroundResistanceEC",
                           "OKBtn", "CancelBtn"});
}

} // namespace
