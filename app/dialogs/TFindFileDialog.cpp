/*
 * Runs the file search of ProjectFileSearch inside a dialog without a second thread. StartSearch
 * empties the grid, creates the walk and starts a timer; each tick runs SearchSteps, which
 * advances the walk for a short time and appends the new matches to the grid. When the walk is
 * over, FinishSearch drops it, sizes the columns and shows the selected file. m_search doubles as
 * the sign that a search is running, so it has to be set and cleared together with the timer.
 */
#include "app/dialogs/TFindFileDialog.h"

#include "core/seams/UserInteraction.h"
#include "corewidgets/StringGrid.h"
#include "corewidgets/dialogs/DialogRules.h"
#include "uvalueui/material/DialogParts.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// How long one step of the walk may take before the window gets its events again.
constexpr int kStepMilliseconds = 20;

} // namespace

TFindFileDialog::TFindFileDialog(QWidget* parent) : CalvixDialog(parent) {
    setObjectName(QStringLiteral("TFindFileDialog"));
    setWindowTitle(QStringLiteral("Find File"));

    SearchStrEC = NamedEdit(QStringLiteral("SearchStrEC"));
    SearchSubFoldersCB = new QCheckBox(QStringLiteral("Search in sub-folders"));
    SearchSubFoldersCB->setObjectName(QStringLiteral("SearchSubFoldersCB"));
    FolderEC = NamedEdit(QStringLiteral("FolderEC"));
    SelectFolderBT = new QPushButton(QStringLiteral("Select..."));
    SelectFolderBT->setObjectName(QStringLiteral("SelectFolderBT"));
    FindFilesBT = new QPushButton(QStringLiteral("Search"));
    FindFilesBT->setObjectName(QStringLiteral("FindFilesBT"));
    FoundFilesST = NamedLabel(QStringLiteral("Search results"), QStringLiteral("FoundFilesST"));
    FoundFilesST->hide();
    FilesSG = new QTableWidget;
    FilesSG->setObjectName(QStringLiteral("FilesSG"));
    FilesSG->setSelectionBehavior(QAbstractItemView::SelectRows);
    FilesSG->setSelectionMode(QAbstractItemView::SingleSelection);
    FilesSG->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FilesSG->setWordWrap(false);
    FilesSG->hide();
    SelectedFileST = NamedLabel(QString(), QStringLiteral("SelectedFileST"));
    SelectedFileST->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* search = new QHBoxLayout;
    search->addWidget(new QLabel(QStringLiteral("Search for")));
    search->addWidget(SearchStrEC, 1);
    search->addWidget(SearchSubFoldersCB);
    auto* folder = new QHBoxLayout;
    folder->addWidget(new QLabel(QStringLiteral("Folder")));
    folder->addWidget(FolderEC, 1);
    folder->addWidget(SelectFolderBT);
    folder->addWidget(FindFilesBT);

    auto* buttons = new QDialogButtonBox;
    QPushButton* open =
        buttons->addButton(QStringLiteral("Open selected file..."), QDialogButtonBox::AcceptRole);
    open->setObjectName(QStringLiteral("OKBtn"));
    QPushButton* close = buttons->addButton(QStringLiteral("Close"), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("CloseBtn"));
    // The buttons have captions of their own, so it is their roles that lead to accept and reject.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(search);
    layout->addLayout(folder);
    layout->addWidget(FoundFilesST);
    layout->addWidget(FilesSG, 1);
    layout->addWidget(SelectedFileST);
    layout->addWidget(buttons);
    resize(900, 480);

    m_steps = new QTimer(this);
    // An interval of 0 fires as soon as the waiting window events have been handled, so the walk
    // goes on without pause yet lets clicks and repaints through.
    m_steps->setInterval(0);
    connect(m_steps, &QTimer::timeout, this, [this] { SearchSteps(); });
    connect(FindFilesBT, &QPushButton::clicked, this, [this] { StartSearch(); });
    connect(SelectFolderBT, &QPushButton::clicked, this, [this] { ChooseFolder(); });
    ConnectRowClickRule(FilesSG, this, [this] { ShowSelectedFile(); });
}

TFindFileDialog::~TFindFileDialog() = default;

void TFindFileDialog::loadFrom(const FindFileRequest& Value) {
    SearchStrEC->setText(Value.SearchText);
    FolderEC->setText(Value.Folder);
    SearchSubFoldersCB->setChecked(Value.SearchSubFolders);
    SelectedFileST->setText(Value.SelectedFile);
}

void TFindFileDialog::saveTo(FindFileRequest& Value) const {
    Value.SearchText = SearchStrEC->text();
    Value.Folder = FolderEC->text();
    Value.SearchSubFolders = SearchSubFoldersCB->isChecked();
    // The label is the only store of the chosen file. If no result row replaces its text, the name
    // given to loadFrom comes back unchanged.
    Value.SelectedFile = SelectedFileST->text();
}

void TFindFileDialog::ChooseFolder() {
    QString folder = FolderEC->text();
    // The leading :: selects the free function; without it the name would find this member, which
    // takes no arguments. The edit changes only if the call returns true.
    if (::ChooseFolder(QStringLiteral("Folder to search"), FolderEC->text(), folder))
        FolderEC->setText(folder);
}

void TFindFileDialog::StartSearch() {
    // A second walk would replace the first while its rows are still being added.
    if (m_search)
        return;
    FoundFilesST->show();
    FilesSG->show();
    FilesSG->clear();
    FilesSG->setColumnCount(FoundFileColumns);
    SetGridFixedRows(FilesSG, 1);
    SetGridDataRows(FilesSG, 0);
    for (int column = 0; column < FoundFileColumns; ++column)
        SetGridCell(FilesSG, column, 0,
                    FoundFileHeadings[static_cast<std::size_t>(column)].toString());
    SelectGridRows(FilesSG, 1, 1);
    // Counts the matches already in the grid and must go back to 0 with the emptied grid, since
    // SearchSteps continues from it.
    m_shownRows = 0;
    // The walk gets copies of the inputs, so edits made during a search do not affect it. With an
    // empty text the first step already returns false, and the search ends at the first tick with
    // no rows.
    m_search = std::make_unique<ProjectFileSearch>(
        FolderEC->text(), SearchSubFoldersCB->isChecked(), SearchStrEC->text());
    m_steps->start();
}

void TFindFileDialog::SearchSteps() {
    QElapsedTimer clock;
    clock.start();
    bool more = true;
    // The clock is read between steps only, so a single slow folder or file can exceed the limit.
    while (more && clock.elapsed() < kStepMilliseconds)
        more = m_search->step();
    const auto& found = m_search->found();
    if (static_cast<int>(found.size()) > m_shownRows) {
        // Match i goes to grid row i + 1, as row 0 holds the headings. With 3 matches shown and 5
        // found, the loop fills rows 4 and 5 and leaves m_shownRows at 5.
        SetGridDataRows(FilesSG, static_cast<int>(found.size()));
        for (; m_shownRows < static_cast<int>(found.size()); ++m_shownRows)
            for (int column = 0; column < FoundFileColumns; ++column)
                SetGridCell(
                    FilesSG, column, m_shownRows + 1,
                    found[static_cast<std::size_t>(m_shownRows)][static_cast<std::size_t>(column)]);
    }
    // This has to come last: FinishSearch destroys the walk, and with it the list that found
    // refers to.
    if (!more)
        FinishSearch();
}

void TFindFileDialog::FinishSearch() {
    // The timer stops before the walk goes, because SearchSteps uses m_search without testing it.
    m_steps->stop();
    m_search.reset();
    AutoSizeGridColumns(FilesSG);
    // The cells' text is drawn inside the style's margins: a column of text gets them besides.
    const int margins =
        2 * (FilesSG->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, FilesSG) + 1);
    // A style margin of 2, for example, gives 2 * (2 + 1) = 6 extra pixels. Columns of 4 pixels or
    // less get none and stay narrow.
    for (int column = 0; column < FoundFileColumns; ++column)
        if (FilesSG->columnWidth(column) > 4)
            FilesSG->setColumnWidth(column, FilesSG->columnWidth(column) + margins);
    SelectGridRows(FilesSG, 1, 1);
    ShowSelectedFile();
}

void TFindFileDialog::closing(int) {
    // Same order as in FinishSearch. Matches not yet copied to the grid are dropped, while the
    // selected file's label keeps its text for saveTo.
    m_steps->stop();
    m_search.reset();
}

void TFindFileDialog::ShowSelectedFile() {
    const int row = FilesSG->currentRow();
    // Row 0 is the heading and -1 means no current row; both leave the label as it is.
    if (row >= 1)
        SelectedFileST->setText(GridCell(FilesSG, FoundFileNameColumn, row));
}
