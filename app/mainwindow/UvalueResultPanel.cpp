/*
 * Creates the labels and the wrap box of the U-value panel, fills its two grids from
 * UvaluePanelContents and positions everything. Apply stores two flags, runs Layout so that the
 * grids have their final width, then fills them, since the name column is sized from that width.
 * Layout can also run by itself after a resize, using the flags and contents of the last Apply.
 * Row 0 of each grid is its heading, so layer rows start at 1.
 */
#include "app/mainwindow/UvalueResultPanel.h"

#include "corewidgets/StringGrid.h"
#include "corewidgets/UvalueGridDelegate.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

namespace {

constexpr int kMargin = 4;
constexpr int kLineHeight = 20;
// Each column of a grid takes 2 pixels of lines besides its width.
constexpr int kColumnLines = 2;
// Below the grids: the combined U-value and the admittance lines.
constexpr int kFooterHeight = 48;

// The parent widget owns the label and deletes it; the panel object keeps a plain pointer.
QLabel* MakeLabel(QWidget& Parent, const char* Name, const QString& Text = {}) {
    auto* label = new QLabel(Text, &Parent);
    label->setObjectName(QLatin1String(Name));
    return label;
}

} // namespace

// Keeps references to the four widgets passed in, so they must outlive this object. The new
// controls become children of Panel.
UvalueResultPanel::UvalueResultPanel(QWidget& Panel, QTableWidget& Layers,
                                     QTableWidget& VariableLayers, QCheckBox& Condensation)
    : m_panel(Panel), m_layers(Layers), m_variableLayers(VariableLayers),
      m_condensation(Condensation) {
    UvalueDetailsST = MakeLabel(Panel, "UvalueDetailsST");
    QFont bold = UvalueDetailsST->font();
    bold.setBold(true);
    UvalueDetailsST->setFont(bold);
    VariableLayersST = MakeLabel(Panel, "VariableLayersST");
    WrapTextCB = new QCheckBox(QStringLiteral("Wrap text"), &Panel);
    WrapTextCB->setObjectName(QStringLiteral("WrapTextCB"));
    VapResSetToZeroST =
        MakeLabel(Panel, "VapResSetToZeroST", QStringLiteral("Vapour resistances set to zero"));
    InsulationRoundedST = MakeLabel(Panel, "InsulationRoundedST",
                                    QStringLiteral("Insulation resistances rounded down"));
    CombinedUvalueST = MakeLabel(Panel, "CombinedUvalueST");
    CombinedUvalueST->setFont(bold);
    AddmitanceStringST = MakeLabel(Panel, "AddmitanceStringST");
    for (QTableWidget* grid : {&m_layers, &m_variableLayers}) {
        SetGridFixedRows(grid, 1);
        grid->setWordWrap(false);
    }
}

bool UvalueResultPanel::WrapText() const {
    return WrapTextCB->isChecked();
}

// Can hide the label at any time, but shows it only if the last Apply reported rounding; before
// the first Apply it stays hidden.
void UvalueResultPanel::ShowInsulationRounded(bool Shown) {
    InsulationRoundedST->setVisible(Shown && m_insulationRounded);
}

void UvalueResultPanel::fillGrid(QTableWidget& Grid, const UvaluePanelGrid& Contents,
                                 const int* Widths, int Columns) {
    // Read before the row and column counts change, because shrinking the table can move or clear
    // the current cell.
    const int previousRow = Grid.currentRow();
    const int previousColumn = Grid.currentColumn();
    const bool wrap = WrapText();
    Grid.setItemDelegate(new UvalueGridDelegate(wrap, &Grid, 1, 0));
    Grid.setColumnCount(Columns);
    Grid.setRowCount(1 + static_cast<int>(Contents.Rows.size()));
    // value(c) gives an empty text past the end of the list, so a short heading list or row leaves
    // blank cells.
    for (int c = 0; c < Columns; ++c)
        SetGridCell(&Grid, c, 0, Contents.Headers.value(c));
    for (std::size_t r = 0; r < Contents.Rows.size(); ++r)
        for (int c = 0; c < Columns; ++c)
            SetGridCell(&Grid, c, static_cast<int>(r) + 1, Contents.Rows[r].value(c));
    // A column is at least as wide as the longest word of its heading, so headings wrap
    // between words only.
    const QFontMetrics words(Grid.font());
    for (int c = 0; c < Columns; ++c) {
        // Undoes the hiding of an earlier fill, so a column returns once HiddenColumns no longer
        // names it.
        Grid.setColumnHidden(c, false);
        if (c == 1)
            continue;
        // The width from the table is a minimum. For a column of 35 whose longest heading word
        // measures 40 pixels, the result is 48.
        int width = Widths[c];
        for (const QString& word : QString(Contents.Headers.value(c))
                                       .replace(QLatin1Char('\n'), QLatin1Char(' '))
                                       .split(QLatin1Char(' '), Qt::SkipEmptyParts))
            width = std::max(width, words.horizontalAdvance(word) + 8);
        Grid.setColumnWidth(c, width);
    }
    // Hidden before fitLayerColumn, which leaves hidden columns out of its sum and gives their
    // space to column 1. Row heights come after that, since wrapped text depends on the final
    // widths.
    for (int hidden : Contents.HiddenColumns)
        Grid.setColumnHidden(hidden, true);
    fitLayerColumn(Grid, Widths, Columns);
    FitGridRowHeights(&Grid, 1, 18, wrap);
    // The heading row as high as its tallest heading needs (at least the region's height).
    const QFontMetrics metrics(Grid.font());
    // A tallest heading of 45 pixels needs 51 with its 6 pixels of padding; where HeaderHeight is
    // 58, the row stays at 58. A HeaderHeight of 0 leaves the minimum of 18.
    int heading = std::max(18, Contents.HeaderHeight);
    for (int c = 0; c < Columns; ++c)
        if (!Grid.isColumnHidden(c))
            heading =
                std::max(heading, metrics.boundingRect(QRect(0, 0, Grid.columnWidth(c) - 4, 400),
                                                       Qt::TextWordWrap, Contents.Headers.value(c))
                                          .height() +
                                      6);
    Grid.setRowHeight(0, heading);
    // Returns to the previous cell if it still exists and is not in the heading. If row 5 was
    // current and the grid now has 4 rows, row 1, column 1 is chosen, or row 0 when there is only
    // a heading.
    const bool keep = previousRow >= 1 && previousRow < Grid.rowCount() && previousColumn >= 0 &&
                      previousColumn < Columns;
    Grid.setCurrentCell(keep ? previousRow : std::min(1, Grid.rowCount() - 1),
                        keep ? previousColumn : 1);
}

void UvalueResultPanel::fitLayerColumn(QTableWidget& Grid, const int* Widths, int Columns) {
    // Column 1 takes what the others leave.
    int others = 0;
    // Takes the larger of the table width and the actual width, as fillGrid may have widened a
    // column for its heading. If none was widened, the other nine layer columns take 530 + 9 * 2 =
    // 548 pixels, so a grid 900 wide leaves 342 for column 1; a grid 600 wide would leave 42 and
    // gets the minimum of 60.
    for (int c = 0; c < Columns; ++c)
        if (c != 1 && !Grid.isColumnHidden(c))
            others += std::max(Widths[c], Grid.columnWidth(c)) + kColumnLines;
    Grid.setColumnWidth(1, std::max(60, Grid.width() - others - 10));
}

void UvalueResultPanel::Apply(const UvaluePanelContents& C) {
    // Both flags are set first: Layout divides the height by m_hasVariableLayers, and
    // ShowInsulationRounded later consults m_insulationRounded.
    m_hasVariableLayers = C.HasVariableLayers;
    m_insulationRounded = C.InsulationRoundedShown;
    // The result is ignored: in a panel too small for the layout, the grids are still filled at
    // their present size.
    Layout();
    fillGrid(m_layers, C.Layers, LayerWidths.data(), static_cast<int>(LayerWidths.size()));
    fillGrid(m_variableLayers, C.VariableLayers, VariableLayerWidths.data(),
             static_cast<int>(VariableLayerWidths.size()));
    m_variableLayers.setVisible(C.HasVariableLayers);
    UvalueDetailsST->setText(C.Details);
    VariableLayersST->setText(C.VariableLayerCount);
    CombinedUvalueST->setText(C.CombinedUvalue.Text);
    CombinedUvalueST->setToolTip(C.CombinedUvalue.Hint);
    AddmitanceStringST->setText(C.Admittance);
    m_condensation.setVisible(C.CondensationShown);
    // Clears the tick but never sets it, so the box stays unticked when a later construction
    // allows the check again.
    if (!C.CondensationAllowed)
        m_condensation.setChecked(false);
    VapResSetToZeroST->setVisible(C.VapourResistanceZeroShown);
    InsulationRoundedST->setVisible(C.InsulationRoundedShown);
}

bool UvalueResultPanel::Layout() {
    const int width = m_panel.width() - 2 * kMargin;
    const int labelTop = kMargin;
    const int gridTop = labelTop + kLineHeight + 8;
    // A panel of 900 by 600 gives a width of 892, gridTop 32 and room 520. With variable layers
    // the first grid takes 260 and the second starts at 320 with a height of 224; the footer lines
    // start at 556 and 576.
    const int room = m_panel.height() - gridTop - kFooterHeight;
    // Returns before anything is moved, so the controls keep their last positions.
    if (width < 200 || room < 80)
        return false;
    UvalueDetailsST->setGeometry(kMargin, labelTop, width / 2, kLineHeight);
    // From the right along the label's line, 8 pixels apart.
    int right = kMargin + width;
    // Hidden controls keep their place in the row, so the others do not shift when a notice
    // appears or goes.
    for (QWidget* control :
         std::initializer_list<QWidget*>{VariableLayersST, WrapTextCB, &m_condensation,
                                         VapResSetToZeroST, InsulationRoundedST}) {
        const int w = control->sizeHint().width();
        right -= w;
        control->setGeometry(right, labelTop + (control == InsulationRoundedST ? 12 : 0), w,
                             kLineHeight);
        right -= 8;
    }
    const int layersHeight = m_hasVariableLayers ? room / 2 : room;
    m_layers.setGeometry(kMargin, gridTop, width, layersHeight);
    const int variableTop = gridTop + layersHeight + 20 + 8;
    // Also set while the grid is hidden. The first grid then takes the whole room, the remainder
    // is negative and the minimum of 40 applies.
    m_variableLayers.setGeometry(kMargin, variableTop, width,
                                 std::max(40, gridTop + room - variableTop - 8));
    const int footer = gridTop + room + 4;
    CombinedUvalueST->setGeometry(kMargin, footer, width, kLineHeight);
    AddmitanceStringST->setGeometry(kMargin, footer + kLineHeight, width, kLineHeight);
    // Apply calls Layout before the first fill, when a grid may not have its columns yet; the
    // check keeps the count in step with the width table that fitLayerColumn indexes.
    if (m_layers.columnCount() == static_cast<int>(LayerWidths.size()))
        fitLayerColumn(m_layers, LayerWidths.data(), m_layers.columnCount());
    if (m_variableLayers.columnCount() == static_cast<int>(VariableLayerWidths.size()))
        fitLayerColumn(m_variableLayers, VariableLayerWidths.data(),
                       m_variableLayers.columnCount());
    return true;
}
