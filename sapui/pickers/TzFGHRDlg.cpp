/*
 * Lets the user pick a flue gas heat recovery product by brand and shows its figures in a grid
 * whose width depends on the products. The first columns are fixed by kHeadings; after them come
 * seven columns for each equation, added while the rows are being filled. FillListAndClearTable
 * sets up the brands and headings, FGHRManufacturersCBChange fills the rows of one brand, and
 * canClose hands the chosen product and the saved-record label to a shared check.
 */
#include "sapui/pickers/TzFGHRDlg.h"

#include "corewidgets/StringGrid.h"
#include "corewidgets/dialogs/DialogRules.h"
#include "sapmodel/products/ProductDatabaseLists.h"

#include <QTableWidget>

namespace {

// Pairs by position with the cells of Row: ProductHeadings(true) with ProductCells, then 14
// headings with 14 values. The size of this list is also where the equation columns begin.
const QStringList kHeadings = ProductHeadings(true)
                              << QStringList{QStringLiteral("Applicable fuel"),
                                             QStringLiteral("Test fuel"),
                                             QStringLiteral("Applicable boiler types"),
                                             QStringLiteral("Integral only"),
                                             QStringLiteral("Heat store"),
                                             QStringLiteral("Heat store total volume"),
                                             QStringLiteral("Heat store recaptured volume"),
                                             QStringLiteral("Heat store loss rate"),
                                             QStringLiteral("Direct total heat recovered"),
                                             QStringLiteral("Direct useful heat recovered"),
                                             QStringLiteral("Power consumption"),
                                             QStringLiteral("Photovoltaic module"),
                                             QStringLiteral("Cable loss"),
                                             QStringLiteral("Number of equations")};

// The seven headings of equation n (1, 2, ...: lettered A, B, ...).
const char* const kEquationHeadings[] = {"Space heating requirement %1",
                                         "Coef a for equ %1 for inst combi without keep-hot",
                                         "Coef b for equ %1 for inst combi without keep-hot",
                                         "Coef c for equ %1 for inst combi without keep-hot",
                                         "Coef a for equ %1 for other boilers",
                                         "Coef b for equ %1 for other boilers",
                                         "Coef c for equ %1 for other boilers"};
// Must equal the number of entries in kEquationHeadings, since it serves both as the width of one
// equation and as the divisor that picks a heading.
constexpr int kEquationColumns = 7;

// Gives the fixed cells in heading order, followed by the equation values in the order they are
// stored.
QStringList Row(const TFGHR& P) {
    QStringList cells = ProductCells(P, P.Manu, true)
                        << QStringList{GridInt(P.ApplicableFuel),
                                       GridInt(P.TestFuel),
                                       P.ApplicableBoilerTypes,
                                       GridInt(P.IntegralOnly),
                                       GridInt(P.HeatStore),
                                       GridReal(P.HeatStoreTotalVolume),
                                       GridReal(P.HeatStoreRecaputuredVolume),
                                       GridReal(P.HeatStoreLossRate),
                                       GridReal(P.DirectTotalHeatTecovered),
                                       GridReal(P.DirectUsefulHeatRecovered),
                                       GridReal(P.PowerConsumption),
                                       GridInt(P.PhotovoltaicModule),
                                       GridReal(P.CableLoss),
                                       GridInt(P.NumberOfEquations)};
    // The values the record kept: entry 0 unused, seven a row from entry 1.
    const int kept = static_cast<int>(P.Coefficients.size()) - 1;
    // With 15 stored entries, kept is 14 and two equations of seven cells follow. With an empty
    // store kept is -1 and the loop does not run.
    for (int value = 1; value <= kept; ++value)
        cells << GridReal(P.Coefficients[static_cast<std::size_t>(value)], 3);
    return cells;
}

} // namespace

TzFGHRDlg::TzFGHRDlg(QWidget* parent) : ProductPicker(parent) {
    BuildCommonControls({"TzFGHRDlg", "FGHRS Database", "FGHRManufacturersCB",
                         "BoilerMakerAddressLB", "FGHRSG", "Available", "DataBaseVersionNumberST",
                         "OK"});
    // canClose passes this label on when the choice is accepted or refused.
    SavedSystemST = MakeSavedRecordLabel(QStringLiteral("SavedSystemST"));
    ConnectChoiceRule(ManufacturersList, this, [this] { FGHRManufacturersCBChange(); });
    ConnectGridClick([this] { FGHRSGClick(); });
    ResetGrid(kHeadings);
}

void TzFGHRDlg::FillListAndClearTable() {
    FillMakersOfTable(gProductDatabase.GlobalFGHRList, kHeadings);
}

void TzFGHRDlg::FGHRManufacturersCBChange() {
    const QString key = TableKey();
    const int base = static_cast<int>(kHeadings.size());
    FillMakerProducts(
        gProductDatabase.GlobalFGHRList, base,
        [&key](const QString& Brand, const TFGHR& P) {
            // Products marked 1 under IntegralOnly are left out of the grid; any other value is
            // listed.
            return P.Brand == Brand && P.TableStr == key && P.IntegralOnly != 1;
        },
        [this, base](const TFGHR& P) {
            // Seven columns for each equation, headed by its letter, as far as a product has
            // equations.
            const int columns = base + kEquationColumns * P.NumberOfEquations;
            // The grid only grows. After a product with two equations has added 14 columns, one
            // with a single equation adds none and one with three adds seven more. The columns
            // must exist before the row's cells are returned, and the sums below rely on the grid
            // having at least base columns.
            for (int col = Grid->columnCount(); col < columns; ++col) {
                Grid->setColumnCount(col + 1);
                // The quotient picks the letter and the remainder the heading. Column base + 9
                // gives 1 and 2, so it is headed "Coef b for equ B for inst combi without
                // keep-hot".
                const int n = (col - base) / kEquationColumns;
                SetGridCell(Grid, col, 0,
                            QString::fromUtf8(kEquationHeadings[(col - base) % kEquationColumns])
                                .arg(QChar(u'A' + n)));
            }
            return Row(P);
        });
}

void TzFGHRDlg::FGHRSGClick() {
    ShowMakerAddress(gProductDatabase.GlobalBoilerMaker2009List, 2);
}

// Cancel closes unchecked; for OK the shared check decides.
bool TzFGHRDlg::canClose(int result) {
    if (result != QDialog::Accepted)
        return true;
    const TFGHR* product = CurrentProductOf(gProductDatabase.GlobalFGHRList, true);
    // The product may be null when none is current, so a status of 0 is passed in that case
    // instead of reading through the pointer.
    return AcceptIntoSavedLabel(product, product ? product->FGHR_StatusFlag : 0, SavedSystemST);
}
