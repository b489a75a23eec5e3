/*
 * Edits a set of tapered roof areas as text: three fields, three grids of tapered boards, one of
 * flat boards and the total area. loadFrom and saveTo move the strings unconverted; they are
 * parsed only for sums, checks, defaults and adjustments. Changing a cell raises itemChanged, so
 * code that writes many cells sets m_filling first, which silences GridChanged, then puts the
 * earlier value back and calls RecalcTotalArea itself if areas may have changed. An import reads
 * its file twice, first for the subsets on offer and then for the chosen schedule.
 */
#include "uvalueui/taper/TEditTaperLayerForm.h"

#include "core/Common.h"
#include "core/seams/UserInteraction.h"
#include "core/text/NumberFormat.h"
#include "corewidgets/dialogs/ModalRunner.h"
#include "platform/ProgramFolders.h"
#include "uvalue/model/TaperCases.h"
#include "uvalue/model/TaperExportFile.h"
#include "uvalueui/material/DialogParts.h"
#include "uvalueui/taper/TSelectSubsetDlg.h"
#include "uvalueui/taper/TaperCaseImage.h"

#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kColumns = 5;
constexpr std::array<int, kColumns> kColumnWidths{160, 80, 60, 60, 60};
constexpr int kRowHeight = 18;
// The index of the fourth grid. The constructor casts grid numbers to TaperTypes and the import
// casts back, so the enumeration has to keep the same order as the grids.
constexpr int kFlatBoards = 3;
// The d0 column of the three tapered cases, the thickness column of the flat boards.
constexpr int kThicknessColumn = 1;
constexpr int kAreaColumn = 2;
// The d0 values of the tapered grids; the flat boards have this column too, but hidden.
constexpr int kMinThicknessColumn = 3;
constexpr int kLambdaColumn = 4;
constexpr double kDefaultImportLambda = 0.022;

const char* const kGridNames[] = {"C1SG", "C2SG", "C3SG", "C4SG"};
const char* const kTitleNames[] = {"C1TitleST", "C2TitleST", "C3TitleST", "C4TitleST"};

QStringList HeadingsOf(int Grid) {
    if (Grid == kFlatBoards)
        return {QStringLiteral("Description (optional)"), QStringLiteral("Thickness (mm)"),
                QStringLiteral("Area (m²)"), QString(), QStringLiteral("lambda (W/m.K)")};
    return {QStringLiteral("Description (optional)"), QStringLiteral("Depth t (mm)"),
            QStringLiteral("Area (m²)"), QStringLiteral("d0 (mm)"),
            QStringLiteral("lambda (W/m.K)")};
}

QTableWidget* MakeGrid(int Grid, QWidget* Parent) {
    auto* grid = new QTableWidget(TaperedGridRows, kColumns, Parent);
    grid->setObjectName(QLatin1String(kGridNames[Grid]));
    grid->setHorizontalHeaderLabels(HeadingsOf(Grid));
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(kRowHeight);
    grid->setSelectionMode(QAbstractItemView::ContiguousSelection);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    grid->setEditTriggers(QAbstractItemView::AllEditTriggers);
    // Each column as wide as its heading needs, never narrower than its usual width.
    const QStringList headings = HeadingsOf(Grid);
    const QFontMetrics metrics(grid->horizontalHeader()->font());
    // Starts with the frame and the scroll bar, which is always shown, so that the columns fit
    // without scrolling sideways.
    int width = 4 + grid->verticalScrollBar()->sizeHint().width();
    for (int col = 0; col < kColumns; ++col) {
        // A heading 90 pixels wide needs 106, which beats a usual width of 80; a short one keeps
        // the usual width.
        const int columnWidth = std::max(kColumnWidths[static_cast<std::size_t>(col)],
                                         metrics.horizontalAdvance(headings[col]) + 16);
        grid->setColumnWidth(col, columnWidth);
        // Hidden, yet still part of the grid: the cell loops of loadFrom, saveTo and
        // LambdaECChange cover it like the others.
        if (Grid == kFlatBoards && col == kMinThicknessColumn)
            grid->setColumnHidden(col, true);
        else
            width += columnWidth;
    }
    // Room for eight rows and the heading; rows beyond that are reached by scrolling.
    grid->setFixedSize(width, 8 * kRowHeight + grid->horizontalHeader()->sizeHint().height());
    return grid;
}

double Number(const QString& Text) {
    return LeadingReal(Text.trimmed());
}

} // namespace

TEditTaperLayerForm::TEditTaperLayerForm(QWidget* parent) : TfrmKivoBase<CalvixDialog>(parent) {
    setObjectName(QStringLiteral("TEditTaperLayerForm"));
    setWindowTitle(QStringLiteral("Tapered Areas"));
    DescriptionEC = NamedEdit(QStringLiteral("DescriptionEC"), this);
    MinimumThicknessEC = NamedEdit(QStringLiteral("MinimumThicknessEC"), this);
    LambdaEC = NamedEdit(QStringLiteral("LambdaEC"), this);
    DescriptionEC->setMinimumWidth(300);
    MinimumThicknessEC->setFixedWidth(80);
    LambdaEC->setFixedWidth(80);
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Description"), DescriptionEC);
    fields->addRow(QStringLiteral("Minimum tapered layer thickness, d0 (mm)"), MinimumThicknessEC);
    fields->addRow(QStringLiteral("lambda (W/m.K)"), LambdaEC);
    auto* top = new QHBoxLayout;
    top->addLayout(fields);
    top->addStretch(1);
    top->addWidget(
        NamedLabel(QStringLiteral("Calculations apply to roof pitches not exceeding 5%"), {}, this),
        0, Qt::AlignTop);

    auto* cases = new QGridLayout;
    for (int g = 0; g < 4; ++g) {
        const auto type = static_cast<TaperTypes>(g);
        Grids[static_cast<std::size_t>(g)] = MakeGrid(g, this);
        auto* title = NamedLabel(TaperCaseTitle(type), QLatin1String(kTitleNames[g]), this);
        QFont bold = title->font();
        bold.setBold(true);
        title->setFont(bold);
        auto* image = new TaperCaseImage(type, this);
        image->setObjectName(QStringLiteral("C%1Image").arg(g + 1));
        auto* block = new QGridLayout;
        block->addWidget(title, 0, 0);
        block->addWidget(image, 0, 1, Qt::AlignRight);
        block->addWidget(Grids[static_cast<std::size_t>(g)], 1, 0, 1, 2);
        // Two grids to a line: 0 and 1 above, 2 and 3 below.
        cases->addLayout(block, g / 2, g % 2);
        // GridChanged writes to TotalAreaST, which is made further down, so no cell may be set
        // between here and there.
        connect(Grids[static_cast<std::size_t>(g)], &QTableWidget::itemChanged, this,
                [this] { GridChanged(); });
    }

    TotalAreaST = NamedLabel(QString(), QStringLiteral("TotalAreaST"), this);
    TotalAreaST->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ImportBT = new QPushButton(QStringLiteral("Import..."), this);
    ImportBT->setObjectName(QStringLiteral("ImportBT"));
    AdjustThicknesses_d0BT = new QPushButton(QStringLiteral("Adjust thicknesses d0..."), this);
    AdjustThicknesses_d0BT->setObjectName(QStringLiteral("AdjustThicknesses_d0BT"));
    ClearAllBT = new QPushButton(QStringLiteral("Clear all"), this);
    ClearAllBT->setObjectName(QStringLiteral("ClearAllBT"));
    QDialogButtonBox* buttons = OkCancelButtons(this);
    OKBtn = buttons->button(QDialogButtonBox::Ok);
    CancelBtn = buttons->button(QDialogButtonBox::Cancel);
    auto* bottom = new QHBoxLayout;
    for (QPushButton* button : {ImportBT, AdjustThicknesses_d0BT, ClearAllBT})
        bottom->addWidget(button);
    bottom->addStretch(1);
    bottom->addWidget(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(cases);
    layout->addWidget(TotalAreaST);
    layout->addLayout(bottom);

    connect(MinimumThicknessEC, &QLineEdit::textChanged, this, [this] { LambdaECChange(); });
    connect(LambdaEC, &QLineEdit::textChanged, this, [this] { LambdaECChange(); });
    connect(ImportBT, &QPushButton::clicked, this, [this] { ImportBTClick(); });
    connect(AdjustThicknesses_d0BT, &QPushButton::clicked, this,
            [this] { AdjustThicknesses_d0BTClick(); });
    connect(ClearAllBT, &QPushButton::clicked, this, [this] { ClearAllBTClick(); });
    RecalcTotalArea();
}

// Defined here, where TSelectSubsetDlg is a complete type, which deleting the dialog requires.
TEditTaperLayerForm::~TEditTaperLayerForm() = default;

// Made at the first import and kept for later ones. The form is also its Qt parent, but the member
// is destroyed before the QWidget base deletes its children, so the dialog is deleted just once.
TSelectSubsetDlg& TEditTaperLayerForm::SubsetDialog() {
    if (!m_subsetDialog)
        m_subsetDialog = std::make_unique<TSelectSubsetDlg>(this);
    return *m_subsetDialog;
}

// A cell that was never filled has no item and reads as empty text.
QString TEditTaperLayerForm::cell(int Grid, int Row, int Col) const {
    const QTableWidgetItem* item = Grids[static_cast<std::size_t>(Grid)]->item(Row, Col);
    return item ? item->text() : QString();
}

// An empty text makes no new item, but it does blank an existing one. Either kind of write can
// raise itemChanged, so callers that fill many cells set m_filling.
void TEditTaperLayerForm::setCell(int Grid, int Row, int Col, const QString& Text) {
    QTableWidget* grid = Grids[static_cast<std::size_t>(Grid)];
    if (QTableWidgetItem* item = grid->item(Row, Col))
        item->setText(Text);
    else if (!Text.isEmpty())
        grid->setItem(Row, Col, new QTableWidgetItem(Text));
}

// Leaves the three fields and the total alone; each caller goes on to RecalcTotalArea.
void TEditTaperLayerForm::clearGrids() {
    // The earlier value is kept and put back, not simply set to false, so a call from within
    // another fill does not end that fill's silence.
    const bool filling = std::exchange(m_filling, true);
    for (QTableWidget* grid : Grids) {
        grid->clearContents();
        grid->setCurrentCell(0, 0);
    }
    m_filling = filling;
}

void TEditTaperLayerForm::loadFrom(const TaperedAreaValues& Values) {
    // The fields come before the rows. Setting them runs LambdaECChange, which may write into the
    // old rows, but clearGrids then wipes those. After the rows, it would fill blank d0 and lambda
    // cells that were stored blank.
    DescriptionEC->setText(Values.Description);
    LambdaEC->setText(Values.Lambda);
    MinimumThicknessEC->setText(Values.MinThickness);
    clearGrids();
    const bool filling = std::exchange(m_filling, true);
    for (int g = 0; g < 4; ++g) {
        const auto& rows = Values.Grids[static_cast<std::size_t>(g)];
        // Rows beyond the size of the grid are not loaded; a shorter list leaves the remaining
        // rows empty.
        const int count = std::min(static_cast<int>(rows.size()), TaperedGridRows);
        for (int r = 0; r < count; ++r)
            for (int c = 0; c < kColumns; ++c)
                setCell(g, r, c, rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
    }
    m_filling = filling;
    RecalcTotalArea();
}

void TEditTaperLayerForm::saveTo(TaperedAreaValues& Values) const {
    Values.Description = DescriptionEC->text();
    Values.MinThickness = MinimumThicknessEC->text();
    Values.Lambda = LambdaEC->text();
    for (int g = 0; g < 4; ++g) {
        auto& rows = Values.Grids[static_cast<std::size_t>(g)];
        // Always stores the full number of rows, blank ones included, so a shorter list that was
        // loaded comes back padded.
        rows.assign(TaperedGridRows, TaperedGridRow{});
        for (int r = 0; r < TaperedGridRows; ++r)
            for (int c = 0; c < kColumns; ++c)
                rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = cell(g, r, c);
    }
}

// Adds the area column of all four grids: 10.5 and 4.25 give 14.75.
void TEditTaperLayerForm::RecalcTotalArea() {
    double total = 0;
    for (int g = 0; g < 4; ++g)
        for (int r = 0; r < TaperedGridRows; ++r)
            total += Number(cell(g, r, kAreaColumn));
    TotalAreaST->setText(QStringLiteral("Total area: %1m²").arg(FormatFixed(total, 2)));
}

// Gives rows with an area the d0 and lambda of the fields above, in blank cells only. With 40 in
// the d0 field, a row with an area and no d0 gets 40, while one that says 60 keeps it.
void TEditTaperLayerForm::LambdaECChange() {
    // Without this each setCell below would come back here through GridChanged.
    const bool filling = std::exchange(m_filling, true);
    for (int g = 0; g < 4; ++g)
        for (int r = 0; r < TaperedGridRows; ++r) {
            // Put this way round, the test skips a NaN as well as zero and negative areas.
            if (!(Number(cell(g, r, kAreaColumn)) > 0))
                continue;
            if (cell(g, r, kMinThicknessColumn).isEmpty())
                setCell(g, r, kMinThicknessColumn, MinimumThicknessEC->text());
            if (cell(g, r, kLambdaColumn).isEmpty())
                setCell(g, r, kLambdaColumn, LambdaEC->text());
        }
    m_filling = filling;
}

void TEditTaperLayerForm::GridChanged() {
    if (m_filling)
        return;
    // The defaults filled in next do not touch areas, so the total can be worked out first.
    RecalcTotalArea();
    LambdaECChange();
}

void TEditTaperLayerForm::AdjustThicknesses_d0BTClick() {
    QString answer = QStringLiteral("0");
    if (!PromptText(QStringLiteral("Adjust thicknesses d0"),
                    QStringLiteral("Enter a value to increase/decrease d0 by"), answer))
        answer = QStringLiteral("0");
    const double amount = Number(answer);
    const bool filling = std::exchange(m_filling, true);
    for (int g = 0; g < 4; ++g) {
        // A tapered board's d0 has a column of its own; a flat board has just one thickness, so
        // the amount goes there.
        const int column = g == kFlatBoards ? kThicknessColumn : kMinThicknessColumn;
        for (int r = 0; r < TaperedGridRows; ++r) {
            const QString text = cell(g, r, column);
            // Adding 15 turns "40" into "55", written without decimals. Blank cells stay blank,
            // and as no area changes the total still holds.
            if (!text.isEmpty())
                setCell(g, r, column, FormatFixed(Number(text) + amount, 0));
        }
    }
    m_filling = filling;
}

void TEditTaperLayerForm::ClearAllBTClick() {
    // The description, d0 and lambda fields keep their texts.
    clearGrids();
    RecalcTotalArea();
}

void TEditTaperLayerForm::ImportBTClick() {
    FileChoiceRequest request;
    request.mode = FileChoiceMode::Open;
    request.title = QStringLiteral("Import");
    request.filters = QStringLiteral("Taper export files (*.CSV *.TXT *.csv *.txt)");
    request.startFolder = ProgramFolders::ExecutableFolder();
    QString path;
    if (!ChooseFile(request, path))
        return;
    ImportTaperFile(path);
}

void TEditTaperLayerForm::ImportTaperFile(const QString& Path) {
    // The first pass: the file's subsets.
    const TaperSubsets subsets = ReadTaperSubsets(Path);
    if (subsets.Error) {
        ShowInformation(QStringLiteral("Error %1 opening \"%2\"").arg(*subsets.Error).arg(Path));
        return;
    }
    if (subsets.Lines.isEmpty()) {
        ShowInformation(QStringLiteral("No board schedule  found in file."));
        return;
    }
    TSelectSubsetDlg& chooser = SubsetDialog();
    chooser.setSubsets(subsets.Lines);
    if (RunModal(chooser) != QDialog::Accepted) {
        RecalcTotalArea();
        return;
    }
    const QString subset = chooser.chosenSubset();
    QString answer = FormatFixed(kDefaultImportLambda, 3);
    // Cancelling the prompt below does not stop the import; it goes on with this value.
    double lambda = kDefaultImportLambda;
    if (PromptText(QStringLiteral("Default Lambda Value"),
                   QStringLiteral("Enter the default lambda value"), answer))
        lambda = Number(answer);
    // Clears rows of an earlier import or of typing, so that the groups below start from an empty
    // row 0 in each grid.
    clearGrids();
    RecalcTotalArea();

    // The second pass: the chosen schedule.
    const TaperSchedule schedule = ReadTaperSchedule(Path, subset);
    if (!schedule.Error && !schedule.SubsetFound)
        ShowInformation(QStringLiteral("No subsets found in \"%1\"").arg(Path));
    if (schedule.SubsetFound && !schedule.EndsAtSubsetLine) {
        // The next free row of each grid. Groups of cases 0, 3 and 0 go to rows 0 and 1 of the
        // first grid and row 0 of the fourth, so mixed cases leave no gaps.
        std::array<int, 4> next{};
        const bool filling = std::exchange(m_filling, true);
        const QString lambdaText = FormatFixed(lambda, 3);
        for (const TaperBoardGroup& group : schedule.Groups) {
            const int g = static_cast<int>(group.Case);
            int& row = next[static_cast<std::size_t>(g)];
            // A full grid drops further groups of its own case, while the other grids go on
            // filling.
            if (row >= TaperedGridRows)
                continue;
            setCell(g, row, 0, group.Description);
            if (g == kFlatBoards) {
                setCell(g, row, kThicknessColumn, QString::number(group.ThinEnd));
            } else {
                // The grid wants the depth of the taper, not the thick end: a board from 40 to 100
                // gets a depth of 60 and a d0 of 40.
                setCell(g, row, kThicknessColumn, QString::number(group.ThickEnd - group.ThinEnd));
                setCell(g, row, kMinThicknessColumn, QString::number(group.ThinEnd));
            }
            setCell(g, row, kAreaColumn, FormatFixed(group.Area, 2));
            setCell(g, row, kLambdaColumn, lambdaText);
            ++row;
        }
        m_filling = filling;
        // Setting the text runs LambdaECChange, but the imported rows already carry this lambda
        // and keep it.
        LambdaEC->setText(lambdaText);
        // Without a minimum, or with one below 1, the field is emptied instead of showing 0.
        const std::int64_t minimum = schedule.MinimumThinEnd.value_or(0);
        MinimumThicknessEC->setText(minimum >= 1 ? QString::number(minimum) : QString());
    }
    if (schedule.Error)
        ShowInformation(QStringLiteral("Error %1 importing \"%2\"").arg(*schedule.Error).arg(Path));
    else
        ShowInformation(QStringLiteral("Finished importing \"%1\"").arg(Path));
    // GridChanged was silenced while the rows were written, so the total is brought up to date
    // here, after a failed read too.
    RecalcTotalArea();
}

bool TEditTaperLayerForm::canClose(int result) {
    // Cancelling is allowed with unfinished fields. Otherwise both d0 and lambda must be above
    // zero; the grids themselves are not checked.
    if (result == QDialog::Rejected)
        return true;
    if (!(Number(MinimumThicknessEC->text()) > 0)) {
        // The field gets the focus before the message, so the user is back in it once the message
        // is closed.
        MinimumThicknessEC->setFocus();
        ShowInformation(
            QStringLiteral("Enter a \"Minimum tapered layer thickness (mm)\" greater than zero."));
        return false;
    }
    if (!(Number(LambdaEC->text()) > 0)) {
        LambdaEC->setFocus();
        ShowInformation(QStringLiteral("Enter a \"lambda\" greater than zero."));
        return false;
    }
    return true;
}

void TEditTaperLayerForm::showEvent(QShowEvent* event) {
    CalvixDialog::showEvent(event);
    // Spontaneous show events come from the window system, such as on restoring a minimised
    // window; those need no refresh.
    if (!event->spontaneous()) {
        ImportBT->show();
        RecalcTotalArea();
    }
}
