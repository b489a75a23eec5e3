/*
 * Turns a construction into rows of finished text and shows them in two grids side by side.
 * MakeResultsTableContents reads and formats without touching a widget; UpdateGrid copies its
 * result into the grids, the headings and the message. The first result row is the upper face of
 * the first layer and each later one the lower face of a layer, so n layers give n + 1 rows beside
 * n descriptions, an offset that selectLayersOfInterface relies on. Selecting and scrolling pass
 * from the results grid to the description grid, not back.
 */
#include "uvalueui/results/TzResultsTableForm.h"

#include "printing/uvaluereport/CondensationTable.h"
#include "uvalue/model/TConstruction.h"
#include "uvalue/model/TLayer.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableWidget>

namespace {

const QColor kSkyBlue(166, 202, 240);

// The faces of a layer for one season.
struct Face {
    // faceOf fills these by position. All five are doubles, so a change of order here without the
    // same change there would compile and show values in the wrong columns.
    double Temp, Dew, VP, SVP, Buildup;
};

// The layer's fields with Sum in their names hold the summer values, not totals; the ones without
// it hold the winter values.
Face faceOf(const TLayer& Layer, bool Above, bool Winter) {
    if (Winter)
        return Above ? Face{Layer.InterfaceTempAbove, Layer.DewTempAbove, Layer.VPAbove,
                            Layer.SVPAbove, Layer.GetWinterBuildupAbove()}
                     : Face{Layer.InterfaceTempBelow, Layer.DewTempBelow, Layer.VPBelow,
                            Layer.SVPBelow, Layer.GetWinterBuildupBelow()};
    return Above ? Face{Layer.SumInterfaceTempAbove, Layer.SumDewTempAbove, Layer.SumVPAbove,
                        Layer.SumSVPAbove, Layer.GetSummerBuildupAbove()}
                 : Face{Layer.SumInterfaceTempBelow, Layer.SumDewTempBelow, Layer.SumVPBelow,
                        Layer.SumSVPBelow, Layer.GetSummerBuildupBelow()};
}

// A month of 0 or less means that there is no peak to show, whatever the amount is.
QString peakText(double Buildup, int Month) {
    if (Month <= 0)
        return QStringLiteral("n/a");
    return QString::asprintf("%0.1f in %s", Buildup, qUtf8Printable(CondensationMonthName(Month)));
}

std::array<QString, 9> rowOf(const TLayer& Layer, bool Above, bool Winter, bool Monthly) {
    const Face f = faceOf(Layer, Above, Winter);
    // Adds both seasons whatever Winter says, so this column stays the same when the season is
    // switched.
    const double annual = Above ? Layer.GetWinterBuildupAbove() + Layer.GetSummerBuildupAbove()
                                : Layer.GetWinterBuildupBelow() + Layer.GetSummerBuildupBelow();
    std::array<QString, 9> row;
    // Equal pressures count as saturated. The unrounded values are compared, so 12.001 against
    // 12.004 gives "0" although both are shown as 1.200.
    row[0] = f.SVP > f.VP ? QStringLiteral("0") : QStringLiteral("1");
    row[1] = QString::asprintf("%0.1f", f.Temp);
    row[2] = QString::asprintf("%0.1f", f.Dew);
    // The headings promise kPa, so the stored pressures are divided by ten: 12.34 is shown as
    // 1.234.
    row[3] = QString::asprintf("%0.3f", f.VP / 10);
    row[4] = QString::asprintf("%0.3f", f.SVP / 10);
    row[5] = QString::asprintf("%0.1f", f.Buildup);
    row[6] = QString::asprintf("%0.1f", annual);
    // A layer has one pair of peaks, shown on the row of its lower face. The row for the upper
    // face of the first layer keeps these two cells empty, as do all rows when the method is off.
    if (Monthly && !Above) {
        row[7] = peakText(Layer.PeakBuildup, Layer.PeakMonth);
        row[8] = peakText(Layer.CumlativePeakBuildup, Layer.CumlativePeakMonth);
    }
    return row;
}

// The cells of the two grids: sky blue with black text when selected, else the window colour.
// Results cells (Results set) are right-aligned 4 pixels in and 4 below the top, in red for a
// saturated interface (column 0 "1") and green for the others; description cells are black,
// left-aligned 4 pixels in.
class ResultsCellDelegate final : public QStyledItemDelegate {
public:
    ResultsCellDelegate(bool Results, QObject* Parent)
        : QStyledItemDelegate(Parent), m_results(Results) {}
    void paint(QPainter* Painter, const QStyleOptionViewItem& Option,
               const QModelIndex& Index) const override {
        const bool selected = (Option.state & QStyle::State_Selected) != 0;
        // The flag is read from column 0 of the row whichever cell is being painted. Hiding that
        // column does not matter, since the model still holds its text.
        const bool saturated = Index.sibling(Index.row(), 0).data().toString() == u"1";
        QColor text(Qt::black);
        if (m_results && !selected)
            text = saturated ? QColor(Qt::red) : QColor(0, 128, 0);
        Painter->save();
        // The base class is not called, so the whole cell has to be painted here, background
        // included; no focus frame is drawn.
        Painter->fillRect(Option.rect, selected ? kSkyBlue : Option.palette.color(QPalette::Base));
        Painter->setPen(text);
        if (m_results)
            Painter->drawText(Option.rect.adjusted(4, 4, -4, 0), Qt::AlignRight | Qt::AlignTop,
                              Index.data().toString());
        else
            Painter->drawText(Option.rect.adjusted(4, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter,
                              Index.data().toString());
        Painter->restore();
    }

private:
    bool m_results;
};

// In the order of rowOf's cells. The text for column 5 serves only until the first UpdateGrid,
// which puts the season's name there.
const std::array<const char*, 9> kHeadings = {"",
                                              "Interface\nTemperature\n(°C)",
                                              "Dewpoint\nTemperature\n(°C)",
                                              "Vapour\nPressure\n(kPa)",
                                              "SVP\n(kPa)",
                                              "Winter\nBuildup\n(g/m²)",
                                              "Annual\nBuildup\n(g/m²)",
                                              "ISO - Winter\nWorst Buildup\n(g/m²) (Month)",
                                              "ISO - Winter\nPeak Buildup\n(g/m²) (Month)"};

QString seasonHeading(const QString& Season) {
    return Season + QStringLiteral("\nBuildup\n(g/m²)");
}

} // namespace

ResultsTableContents MakeResultsTableContents(const TConstruction* Construction, bool WinterTime) {
    ResultsTableContents contents;
    // Set before the null test, so that the season heading is right even with empty grids.
    contents.SeasonLabel = WinterTime ? QStringLiteral("Winter") : QStringLiteral("Summer");
    if (Construction == nullptr)
        return contents;
    const TConstruction& c = *Construction;
    const bool monthly = c.Use2003CondensationMethod;
    for (int k = 0; k < c.LayerCount(); ++k) {
        const TLayer* layer = c.Layer(k);
        // A missing layer loses its row and its name together, which keeps the two lists in step.
        if (layer == nullptr)
            continue;
        // Three layers give four rows: the upper face of layer 0, then the lower faces of layers
        // 0, 1 and 2.
        if (k == 0)
            contents.Rows.push_back(rowOf(*layer, true, WinterTime, monthly));
        contents.Rows.push_back(rowOf(*layer, false, WinterTime, monthly));
        contents.Descriptions << layer->GetName(false, false, nullptr, k,
                                                AustralianHeatflowInOutTypes::id_ReturnUK);
    }
    // The variable layer is tested first, so its message wins when both cases apply. The rows stay
    // filled either way; ShowResults only hides the grid.
    if (c.ContainsVarLayer()) {
        contents.Message = QStringLiteral("Delete the variable layer to view hygro-thermal values");
        contents.ShowResults = false;
    } else if (IsGroundConstruction(c.ConstructionElement)) {
        contents.Message = QStringLiteral("Hygro-thermal values are not valid for ground floors.");
        contents.ShowResults = false;
    }
    contents.ShowIsoHeadings = monthly;
    return contents;
}

// Static, because the constructor hands the result to the base class before this object's own part
// exists.
WindowPlacement TzResultsTableForm::Placement() {
    return {QStringLiteral("SAP_2"), QStringLiteral("ResultsFormTop"),
            QStringLiteral("ResultsFormLeft"), QString()};
}

TzResultsTableForm::TzResultsTableForm(QWidget* parent) : SeasonResultsWindow(Placement(), parent) {
    setObjectName(QStringLiteral("zResultsTableForm"));
    setWindowTitle(QStringLiteral("Results Table"));

    DescriptionSG = new QTableWidget(0, 1, this);
    DescriptionSG->setObjectName(QStringLiteral("DescriptionSG"));
    // The line breaks make this heading three lines high like the tallest ones in the other grid,
    // so that the rows line up.
    DescriptionSG->setHorizontalHeaderLabels({QStringLiteral("Description\n\n")});
    DescriptionSG->verticalHeader()->hide();
    DescriptionSG->horizontalHeader()->setStretchLastSection(true);
    // Takes no clicks or keys; its selection is set from code by selectLayersOfInterface.
    DescriptionSG->setEnabled(false);
    DescriptionSG->setSelectionBehavior(QAbstractItemView::SelectRows);
    // A view does not own its delegate, so the grid is also given as parent, which frees it.
    DescriptionSG->setItemDelegate(new ResultsCellDelegate(false, DescriptionSG));
    DescriptionSG->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    ResultsSG = new QTableWidget(0, 9, this);
    ResultsSG->setObjectName(QStringLiteral("ResultsSG"));
    for (std::size_t i = 0; i < kHeadings.size(); ++i)
        ResultsSG->setHorizontalHeaderItem(static_cast<int>(i),
                                           new QTableWidgetItem(QString::fromUtf8(kHeadings[i])));
    // The grid owns these items. clearContents() in UpdateGrid leaves headings alone; clear()
    // would delete them and leave the three pointers dangling.
    WinterSummerLB = ResultsSG->horizontalHeaderItem(5);
    WorstBuildupPanel = ResultsSG->horizontalHeaderItem(7);
    PeakBuildupPanel = ResultsSG->horizontalHeaderItem(8);
    ResultsSG->verticalHeader()->hide();
    ResultsSG->setSelectionBehavior(QAbstractItemView::SelectRows);
    ResultsSG->setSelectionMode(QAbstractItemView::SingleSelection);
    ResultsSG->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ResultsSG->setItemDelegate(new ResultsCellDelegate(true, ResultsSG));
    for (QTableWidget* grid : {DescriptionSG, ResultsSG}) {
        grid->verticalHeader()->setDefaultSectionSize(18);
        QPalette palette = grid->palette();
        palette.setColor(QPalette::Window, QColor(Qt::lightGray));
        grid->setPalette(palette);
    }
    ResultsSG->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    ResultsSG->horizontalHeader()->setMinimumSectionSize(64); // room for the 4-pixel insets
    ResultsSG->horizontalHeader()->setStretchLastSection(true);

    auto* grids = new QHBoxLayout;
    grids->addWidget(DescriptionSG, 2);
    grids->addWidget(ResultsSG, 5);
    contentLayout()->addLayout(grids);
    resize(980, 320);

    // The two grids move together: the interface's layers selected, the same top row.
    connect(ResultsSG, &QTableWidget::currentCellChanged, this,
            [this] { selectLayersOfInterface(); });
    // Pressing the cell that is already current raises no currentCellChanged, so presses are
    // followed as well.
    connect(ResultsSG, &QTableWidget::cellPressed, this, [this] { selectLayersOfInterface(); });
    // The description grid's bar is switched off but still governs its scroll position, so setting
    // its value moves the rows.
    connect(ResultsSG->verticalScrollBar(), &QScrollBar::valueChanged,
            DescriptionSG->verticalScrollBar(), &QScrollBar::setValue);
}

// Goes by WinterTime, not by the season control; seasonChosen and showEvent copy the season into
// it before they call this.
void TzResultsTableForm::UpdateGrid() {
    const ResultsTableContents contents = MakeResultsTableContents(construction(), WinterTime);
    WinterSummerLB->setText(seasonHeading(contents.SeasonLabel));
    ResultsSG->clearContents();
    // The rows have to exist first: setItem does nothing for a cell outside the grid.
    ResultsSG->setRowCount(static_cast<int>(contents.Rows.size()));
    for (std::size_t r = 0; r < contents.Rows.size(); ++r)
        for (std::size_t col = 0; col < contents.Rows[r].size(); ++col)
            ResultsSG->setItem(static_cast<int>(r), static_cast<int>(col),
                               new QTableWidgetItem(contents.Rows[r][col]));
    ResultsSG->setVisible(contents.ShowResults);
    ErrorLB->setText(contents.Message);
    DescriptionSG->clearContents();
    DescriptionSG->setRowCount(static_cast<int>(contents.Descriptions.size()));
    for (int r = 0; r < contents.Descriptions.size(); ++r)
        DescriptionSG->setItem(r, 0, new QTableWidgetItem(contents.Descriptions[r]));
    // Without the 2003 method columns 7 and 8 stay in place, with empty headings over empty cells.
    WorstBuildupPanel->setText(contents.ShowIsoHeadings ? QString::fromUtf8(kHeadings[7])
                                                        : QString());
    PeakBuildupPanel->setText(contents.ShowIsoHeadings ? QString::fromUtf8(kHeadings[8])
                                                       : QString());
}

void TzResultsTableForm::seasonChosen() {
    WinterTime = season() == 0;
    UpdateGrid();
}

void TzResultsTableForm::showEvent(QShowEvent* event) {
    ErrorLB->setText(QStringLiteral("..."));
    // Hidden rather than removed, as ResultsCellDelegate takes the row's colour from it.
    ResultsSG->setColumnHidden(0, true);
    WinterTime = season() == 0;
    UpdateGrid();
    SeasonResultsWindow::showEvent(event);
}

void TzResultsTableForm::selectLayersOfInterface() {
    const int row = ResultsSG->currentRow();
    // Cleared before the test, so that losing the current row also removes the old selection.
    DescriptionSG->clearSelection();
    if (row < 0)
        return;
    // The layers on either side of the interface: row - 1 above it, row below it.
    const int top = std::max(row - 1, 0);
    // With three layers, result row 0 selects layer 0 alone, row 2 selects layers 1 and 2, and row
    // 3 is cut back to layer 2 alone. With no descriptions bottom is -1 and nothing is selected.
    const int bottom = std::min(row, DescriptionSG->rowCount() - 1);
    if (bottom >= top)
        DescriptionSG->setRangeSelected(QTableWidgetSelectionRange(top, 0, bottom, 0), true);
}
