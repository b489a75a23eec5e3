/*
 * Edits the psi value and length of sixteen fixed junctions and shows their products and sum. Row
 * n of both grids, junction number n of the lookup table and index n of the dwelling's arrays all
 * mean the same junction, with row 0 as the heading. The cells of JunctionsSG hold the values
 * between loadFrom and saveTo; there is no other copy. A typed key is committed by the grid's
 * delegate, which raises cellChanged and so runs CalculateTotals.
 */
#include "sapui/thermalbridges/TCalculateHtbForm.h"

#include "core/text/NumberFormat.h"
#include "corewidgets/StringGrid.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sapmodel/lookups/SapJunctionLookups.h"
#include "sapui/thermalbridges/JunctionGridDelegate.h"
#include "uvalueui/material/DialogParts.h"
#include "uvalueui/material/MaterialEditorRules.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QShowEvent>
#include <QTableWidget>
#include <QVBoxLayout>

#include <array>

namespace {

constexpr std::array<int, 4> kColumnWidths = {200, 100, 100, 100};
constexpr int kTotalsWidth = 100;
constexpr int kRowHeight = 18;
constexpr int kHeadingHeight = 64;
constexpr int kPsiColumn = 2;
constexpr int kLengthColumn = 3;

QTableWidget* JunctionGrid(const QString& Name, int Columns, int FirstNumberColumn,
                           QWidget* Parent) {
    // One row more than there are junctions, for the heading in row 0. Both grids are made here so
    // that their rows have equal heights and line up side by side.
    auto* grid = new QTableWidget(TCalculateHtbForm::JunctionRows + 1, Columns, Parent);
    grid->setObjectName(Name);
    SetGridFixedRows(grid, 1);
    grid->setItemDelegate(new JunctionGridDelegate(grid, FirstNumberColumn));
    grid->setWordWrap(true);
    // The minimum is lowered before the row height is set, since a style's larger minimum could
    // otherwise keep the rows above 18 pixels and break the fixed height below.
    grid->verticalHeader()->setMinimumSectionSize(1);
    grid->verticalHeader()->setDefaultSectionSize(kRowHeight);
    grid->setRowHeight(0, kHeadingHeight);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With the scroll bars off the rows have to fit: 64 for the heading and 16 x 18 for the
    // junctions make 352 pixels, plus the frame at top and bottom.
    grid->setFixedHeight(kHeadingHeight + TCalculateHtbForm::JunctionRows * kRowHeight +
                         2 * grid->frameWidth());
    return grid;
}

} // namespace

TCalculateHtbForm::TCalculateHtbForm(QWidget* parent) : CalvixDialog(parent) {
    setObjectName(QStringLiteral("TCalculateHtbForm"));
    setWindowTitle(QStringLiteral("Calculate Htb"));
    // 1. The junction grid: the junction and its accredited psi fixed, the achieved psi and the
    // length typed.
    JunctionsSG = JunctionGrid(QStringLiteral("JunctionsSG"), 4, 1, this);
    int width = 0;
    for (int col = 0; col < 4; ++col) {
        JunctionsSG->setColumnWidth(col, kColumnWidths[static_cast<std::size_t>(col)]);
        width += kColumnWidths[static_cast<std::size_t>(col)];
    }
    JunctionsSG->setFixedWidth(width + 2 * JunctionsSG->frameWidth());
    const QStringList headings{QStringLiteral("Junction type"),
                               QStringLiteral("Accredited linear thermal transmittance (W/mK)"),
                               QStringLiteral("Achieved linear thermal transmittance (W/mK)"),
                               QStringLiteral("Detail length (m)")};
    for (int col = 0; col < 4; ++col)
        SetGridCell(JunctionsSG, col, 0, headings[col]);
    // The SAP 2005 junctions are those numbered 1 to 16 in its list.
    for (int row = 1; row <= JunctionRows; ++row) {
        const QString code = JunctionCodeById(QString::number(row));
        for (int col = 0; col < 4; ++col) {
            auto* item = new QTableWidgetItem;
            // Columns 0 and 1 come from the lookup table and are locked cell by cell, because the
            // grid as a whole must stay open to typing for columns 2 and 3.
            if (col < kPsiColumn)
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            JunctionsSG->setItem(row, col, item);
        }
        const QString junction = QStringLiteral("%1 %2").arg(code, JunctionDescriptionByCode(code));
        SetGridCell(JunctionsSG, 0, row, junction);
        // The column is narrower than most descriptions.
        JunctionsSG->item(row, 0)->setToolTip(junction);
        SetGridCell(JunctionsSG, 1, row, FormatFixed(JunctionPsiByCode(code, 1), 2));
    }

    // The products have a grid of their own, so writing them does not raise cellChanged in
    // JunctionsSG. First number column 0 aligns its only column to the right.
    TotalsSG = JunctionGrid(QStringLiteral("TotalsSG"), 1, 0, this);
    TotalsSG->setColumnWidth(0, kTotalsWidth);
    TotalsSG->setFixedWidth(kTotalsWidth + 2 * TotalsSG->frameWidth());
    TotalsSG->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SetGridCell(TotalsSG, 0, 0,
                QStringLiteral("Linear thermal transmittance x Detail length (W/K)"));

    TotalST = NamedLabel(QStringLiteral("0.000"), QStringLiteral("TotalST"), this);
    TotalST->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TotalST->setFixedWidth(kTotalsWidth);

    auto* grids = new QHBoxLayout;
    // Without spacing the two grids look like one table with the products as its last column.
    grids->setSpacing(0);
    grids->addWidget(JunctionsSG);
    grids->addWidget(TotalsSG);
    grids->addStretch(1);
    auto* total = new QHBoxLayout;
    total->addStretch(1);
    total->addWidget(new QLabel(QStringLiteral("Htb (W/K):"), this));
    total->addWidget(TotalST);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grids);
    layout->addLayout(total);
    for (const QString& note :
         {QStringLiteral("\u00B9 For these junctions, half the value of linear thermal "
                         "transmittance is applied to each dwelling."),
          QStringLiteral("\u00B2 This is an externally supported balcony (the balcony slab is not "
                         "a continuation of the floor slab) where the wall insulation is "
                         "continuous and not bridged by the balcony slab.")}) {
        auto* label = new QLabel(note, this);
        label->setWordWrap(true);
        layout->addWidget(label);
    }
    layout->addWidget(OkCancelButtons(this));

    // 2. The totals follow every key typed into a cell.
    connect(JunctionsSG, &QTableWidget::cellChanged, this, [this] { CalculateTotals(); });
}

void TCalculateHtbForm::loadFrom(const TSAP_V98_Dwelling& Dwelling) {
    for (int n = 1; n <= JunctionRows; ++n) {
        // Each changed cell already runs CalculateTotals through cellChanged, on a grid that is
        // only partly loaded. The call after the loop gives the totals of the complete values.
        SetGridCell(JunctionsSG, kPsiColumn, n,
                    FormatFixed(Dwelling.LinearThermalTransmittance[n], 3));
        SetGridCell(JunctionsSG, kLengthColumn, n, FormatFixed(Dwelling.TheralBridegLength[n], 3));
    }
    CalculateTotals();
}

void TCalculateHtbForm::saveTo(TSAP_V98_Dwelling& Dwelling) const {
    for (int n = 1; n <= JunctionRows; ++n) {
        // Values are read from the cell texts, so one that was loaded and not touched comes back
        // with three decimals: 0.1234 is shown and saved as 0.123. The total is not stored here.
        Dwelling.LinearThermalTransmittance[n] = EditorReal(GridCell(JunctionsSG, kPsiColumn, n));
        Dwelling.TheralBridegLength[n] = EditorReal(GridCell(JunctionsSG, kLengthColumn, n));
    }
}

void TCalculateHtbForm::CalculateTotals() {
    double total = 0;
    for (int n = 1; n <= JunctionRows; ++n) {
        // An empty cell or a text that is no number counts as 0, so a half-typed row does not
        // disturb the others.
        const double product = EditorReal(GridCell(JunctionsSG, kPsiColumn, n)) *
                               EditorReal(GridCell(JunctionsSG, kLengthColumn, n));
        SetGridCell(TotalsSG, 0, n, FormatFixed(product, 3));
        // The sum takes the unrounded products: two rows with psi 0.005 and length 0.085 show
        // 0.000 each, but the total shows 0.001.
        total += product;
    }
    TotalST->setText(FormatFixed(total, 3));
}

void TCalculateHtbForm::showEvent(QShowEvent* event) {
    // Only a show by the program counts, so restoring the window does not move the current cell.
    // The totals are also worked out here for a form shown without loadFrom, and the first cell
    // open to typing becomes current.
    if (!event->spontaneous()) {
        CalculateTotals();
        JunctionsSG->setCurrentCell(1, kPsiColumn);
    }
    CalvixDialog::showEvent(event);
}
