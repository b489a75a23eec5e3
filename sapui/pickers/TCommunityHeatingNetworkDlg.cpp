/*
 * Lists heat network records in a grid and shows the free text of the clicked one in a read-only
 * box below it. FillListAndClearTable turns each record into a row through Row, with no filter.
 * NetworkSGClick goes the other way: it reads the reference from column 0 of the current row and
 * searches the global list for it, so the grid needs no link to the records and row order need not
 * match list order.
 */
#include "sapui/pickers/TCommunityHeatingNetworkDlg.h"

#include "corewidgets/StringGrid.h"
#include "corewidgets/dialogs/DialogRules.h"
#include "sapmodel/products/ProductDatabaseLists.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The order must match the cells built by Row: fifteen headings for fifteen cells. A heading added
// or moved here without the same change there puts values under the wrong title.
const QStringList kHeadings = {QStringLiteral("Ref."),
                               QStringLiteral("DB Entry Date"),
                               QStringLiteral("DB Entry Version"),
                               QStringLiteral("Validity end date"),
                               QStringLiteral("Date of initial operation"),
                               QStringLiteral("Total number of dwellings included"),
                               QStringLiteral("Number of flats"),
                               QStringLiteral("Non-domestic floor area connected"),
                               QStringLiteral("Total number of existing dwellings"),
                               QStringLiteral("Service provision"),
                               QStringLiteral("Provisional or actual data"),
                               QStringLiteral("Year"),
                               QStringLiteral("Distribution loss factor"),
                               QStringLiteral("Pumping electrical energy per dwelling"),
                               QStringLiteral("Number of heat sources")};

// Service provision codes 1, 3 and 4 (2 is not used).
const QStringList kServiceProvision = {
    QStringLiteral("space and water heating"), QStringLiteral("error"),
    QStringLiteral("space heating only"), QStringLiteral("water heating only")};
const QStringList kDataKinds = {QStringLiteral("provisional (estimated) data"),
                                QStringLiteral("actual recorded data")};

// Column 0 has to stay the record's index, because the click handler finds the record again from
// that cell. The two coded fields become words, and a code without a name shows as "error".
QStringList Row(const TComHeatingNetwork& P) {
    return {GridInt(P.Index),
            P.Updated,
            P.CommunityHeatNetworkVersionNumber,
            P.ValidityEndDate,
            P.DateOfInitialOperation,
            P.TotalNumberOfDwellingsIncluded,
            P.NumberOfFlats,
            P.NondomesticFloorAreaConnected,
            P.TotalNumberOfExistingDwellings,
            CodeName(P.ServiceProvision, kServiceProvision, QStringLiteral("error")),
            CodeName(P.ProvisionalOrActualData, kDataKinds, QStringLiteral("error")),
            P.Year,
            GridReal(P.DistributionLossFactor),
            GridReal(P.PumpingElectricalEnergyPerDwelling),
            GridInt(P.NumberOfHeatSources)};
}

} // namespace

TCommunityHeatingNetworkDlg::TCommunityHeatingNetworkDlg(QWidget* parent) : ProductPicker(parent) {
    BuildCommonControls({"TCommunityHeatingNetworkDlg", "Community Heating Network Database", "",
                         "", "NetworkSG", "Networks", "DataBaseVersionNumberST", "OK"});
    // The dialog is the parent, so Qt deletes the box with it and no destructor is needed.
    NetworkDescriptionMemo = new QPlainTextEdit(this);
    NetworkDescriptionMemo->setObjectName(QStringLiteral("NetworkDescriptionMemo"));
    NetworkDescriptionMemo->setReadOnly(true);
    NetworkDescriptionMemo->setFixedHeight(70);
    Body()->addWidget(new QLabel(QStringLiteral("Description"), this));
    Body()->addWidget(NetworkDescriptionMemo);
    ConnectGridClick([this] { NetworkSGClick(); });
    ResetGrid(kHeadings);
}

void TCommunityHeatingNetworkDlg::FillListAndClearTable() {
    // Resetting first keeps a repeated call from adding the records below those already listed.
    // The column widths are set last, when the rows they depend on are in place.
    ResetGrid(kHeadings);
    AppendProducts(
        gProductDatabase.GlobalComHeatingNetworkList,
        [](const TComHeatingNetwork&) { return true; }, &Row);
    AutoSizeGridColumns(Grid);
}

void TCommunityHeatingNetworkDlg::NetworkSGClick() {
    // Clearing comes before the checks, so each early return below leaves an empty box instead of
    // the previous network's text.
    NetworkDescriptionMemo->clear();
    const int row = Grid->currentRow();
    // Rejects the heading row and also the -1 that Qt gives when no cell is current.
    if (row < GridFixedRows(Grid) || row >= Grid->rowCount())
        return;
    bool number = false;
    const double read = GridCell(Grid, 0, row).trimmed().toDouble(&number);
    if (!number)
        return;
    // The cell is read as a real number and cut towards zero, so "12.7" would look up record 12.
    // Blank or non-numeric text has already returned above.
    const auto reference = static_cast<int>(std::trunc(read));
    // The search does not stop at the first match: records sharing an index each add their
    // description as a further paragraph.
    const auto& list = gProductDatabase.GlobalComHeatingNetworkList;
    for (int i = 0; i < list.count(); ++i)
        if (list.object(i)->Index == reference)
            NetworkDescriptionMemo->appendPlainText(list.object(i)->Description);
}
