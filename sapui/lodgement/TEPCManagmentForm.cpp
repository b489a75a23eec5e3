/*
 * Shows the model's request list in a table and passes button clicks on to the model with the
 * current row or the selected rows. The model decides which commands are allowed; showState copies
 * its button flags and label texts into the widgets after the list is filled, after a selection
 * change and after the commands that go through the model. Viewing a returned value is the
 * exception: it opens a second dialog and leaves the buttons as they are.
 */
#include "sapui/lodgement/TEPCManagmentForm.h"

#include "corewidgets/dialogs/ModalRunner.h"
#include "uvalueui/material/DialogParts.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The grid's cells: a status cell is a box of its status colour, the cell shrunk by one pixel
// on each side, without text; every other cell its background and its text 2 pixels from the
// left and 1 from the top.
class RequestCellDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The base class paint is not called, so everything seen in a cell is drawn here. Pen and font
    // are changed on a painter the view uses for other cells too, hence the save and restore
    // around the body.
    void paint(QPainter* Painter, const QStyleOptionViewItem& Option,
               const QModelIndex& Index) const override {
        Painter->save();
        const bool selected = Option.state.testFlag(QStyle::State_Selected);
        // The whole cell is filled first, so the selection or base colour remains as a rim around
        // the status box. A rectangle of 30 by 17 pixels leaves a box of 28 by 15.
        Painter->fillRect(Option.rect,
                          selected ? Option.palette.highlight() : Option.palette.base());
        if (Index.column() == 2) {
            Painter->fillRect(Option.rect.adjusted(1, 1, -1, -1),
                              Index.data(EpcRequestListModel::StatusColourRole).value<QColor>());
        } else {
            Painter->setPen(selected ? Option.palette.highlightedText().color()
                                     : Option.palette.text().color());
            Painter->setFont(Option.font);
            // Text that is too long is cut at the cell's edge, without an ellipsis.
            Painter->drawText(Option.rect.adjusted(2, 1, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                              Index.data().toString());
        }
        Painter->restore();
    }
};

QLabel* ColouredLabel(const QString& Text, const QColor& Colour) {
    auto* label = new QLabel(Text);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Colour);
    label->setPalette(palette);
    return label;
}

} // namespace

// The model is made in the initialiser list because the body already hands its list to the table.
TEPCManagmentForm::TEPCManagmentForm(TTableContForm& Database, const QString& DatabaseFile,
                                     EpcDesktop Desktop, QWidget* parent)
    : CalvixDialog(parent), m_management(Database, DatabaseFile, Desktop) {
    setObjectName(QStringLiteral("TEPCManagmentForm"));
    setWindowTitle(QStringLiteral("EPC Request Management"));

    SubmisionsSG = new QTableView;
    SubmisionsSG->setObjectName(QStringLiteral("SubmisionsSG"));
    // Setting a model gives the view a new selection model, so this must come before the two
    // selection connections below; a later setModel would leave them on the old one.
    SubmisionsSG->setModel(&m_management.list());
    SubmisionsSG->setItemDelegate(new RequestCellDelegate(SubmisionsSG));
    SubmisionsSG->setSelectionBehavior(QAbstractItemView::SelectRows);
    SubmisionsSG->setSelectionMode(QAbstractItemView::ExtendedSelection);
    SubmisionsSG->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SubmisionsSG->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    SubmisionsSG->verticalHeader()->hide();
    SubmisionsSG->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    SubmisionsSG->verticalHeader()->setDefaultSectionSize(18);
    SubmisionsSG->horizontalHeader()->setHighlightSections(false);
    SubmisionsSG->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    SubmisionsSG->setMinimumSize(660, 300);
    // Both signals are needed: Ctrl+click can change the selection of a row that is already
    // current, and the current row can move while the selection stays. One plain click can raise
    // both, with the current row moving before the selection follows, so SubmisionsSGClick must
    // bear being run twice, the last call seeing the final pair.
    connect(SubmisionsSG->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { SubmisionsSGClick(); });
    connect(SubmisionsSG->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { SubmisionsSGClick(); });

    CXPFileNameST = NamedLabel(QString(), QStringLiteral("CXPFileNameST"));
    DwellingDescriptionST = NamedLabel(QString(), QStringLiteral("DwellingDescriptionST"));
    DatabaseLocationST = NamedLabel(QString(), QStringLiteral("DatabaseLocationST"));
    for (QLabel* label : {CXPFileNameST, DwellingDescriptionST, DatabaseLocationST})
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);

    RefreshListBT =
        NamedPushButton(QStringLiteral("&Refresh EPC list"), QStringLiteral("RefreshListBT"));
    OpenDraftCertificateBT = NamedPushButton(QStringLiteral("Open &draft EPC..."),
                                             QStringLiteral("OpenDraftCertificateBT"));
    OpenFinalCertificateBT = NamedPushButton(QStringLiteral("Open &final EPC..."),
                                             QStringLiteral("OpenFinalCertificateBT"));
    ExtractCXPFileBT = NamedPushButton(QStringLiteral("&Extract source CXP file..."),
                                       QStringLiteral("ExtractCXPFileBT"));
    MakeXMLBT = NamedPushButton(QStringLiteral("Make &XML"), QStringLiteral("MakeXMLBT"));
    ViewReturnedValue = NamedPushButton(QStringLiteral("&View returned value"),
                                        QStringLiteral("ViewReturnedValue"));
    GetRRNBT = NamedPushButton(QStringLiteral("Get RRN"), QStringLiteral("GetRRNBT"));
    DeleteRecordBT =
        NamedPushButton(QStringLiteral("Dele&te one record..."), QStringLiteral("DeleteRecordBT"));
    DeleteSelectedRecordsBT = NamedPushButton(QStringLiteral("Delete all selected records..."),
                                              QStringLiteral("DeleteSelectedRecordsBT"));
    CompactDBBT =
        NamedPushButton(QStringLiteral("Compact database..."), QStringLiteral("CompactDBBT"));
    OKBtn = NamedPushButton(QStringLiteral("Close"), QStringLiteral("OKBtn"));
    OKBtn->setDefault(true);
    // One return dialog serves the window's whole life as its child; it is filled anew before each
    // run.
    LodgementReturnDlg = new TLodgementReturnDlg(this);

    // Makes a click handler from a model method that takes a row. The row is read at the click,
    // not when the connection is made, and is -1 when no row is current, so each method given here
    // has to cope with -1. Command is captured by value because the parameter is gone once onRow
    // returns.
    const auto onRow = [this](void (EpcManagement::*Command)(int)) {
        return [this, Command] {
            (m_management.*Command)(currentRow());
            showState();
        };
    };
    connect(RefreshListBT, &QPushButton::clicked, this, [this] { RefillList(); });
    connect(GetRRNBT, &QPushButton::clicked, this, onRow(&EpcManagement::GetRRNBTClick));
    connect(OpenDraftCertificateBT, &QPushButton::clicked, this,
            onRow(&EpcManagement::OpenDraftCertificateBTClick));
    connect(OpenFinalCertificateBT, &QPushButton::clicked, this,
            onRow(&EpcManagement::OpenFinalCertificateBTClick));
    connect(MakeXMLBT, &QPushButton::clicked, this, onRow(&EpcManagement::MakeXMLBTClick));
    connect(ExtractCXPFileBT, &QPushButton::clicked, this,
            onRow(&EpcManagement::ExtractCXPFileBTClick));
    connect(DeleteRecordBT, &QPushButton::clicked, this,
            onRow(&EpcManagement::DeleteRecordBTClick));
    connect(ViewReturnedValue, &QPushButton::clicked, this, [this] { ViewReturnedValueClick(); });
    // Works on the selection, whereas the single delete above works on the current row; after
    // Ctrl+clicks the two can differ.
    connect(DeleteSelectedRecordsBT, &QPushButton::clicked, this, [this] {
        m_management.DeleteSelectedRecordsBTClick(selectedRows());
        showState();
    });
    connect(CompactDBBT, &QPushButton::clicked, this, [this] {
        m_management.CompactDBBTClick();
        showState();
    });
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);

    auto* labels = new QGridLayout;
    labels->addWidget(new QLabel(QStringLiteral("CXP File")), 0, 0);
    labels->addWidget(CXPFileNameST, 0, 1);
    labels->addWidget(new QLabel(QStringLiteral("Dwelling")), 1, 0);
    labels->addWidget(DwellingDescriptionST, 1, 1);
    labels->addWidget(new QLabel(QStringLiteral("Database location")), 2, 0);
    labels->addWidget(DatabaseLocationST, 2, 1);
    labels->setColumnStretch(1, 1);
    auto* legend = new QHBoxLayout;
    legend->addWidget(ColouredLabel(QStringLiteral("Successfully lodged"), QColor(0, 128, 0)));
    legend->addWidget(ColouredLabel(QStringLiteral("or"), QColor(0, 0, 0)));
    legend->addWidget(ColouredLabel(QStringLiteral("lodgement failed."), QColor(255, 0, 0)));
    legend->addStretch();

    auto* commands = new QVBoxLayout;
    for (QPushButton* button : {RefreshListBT, OpenDraftCertificateBT, OpenFinalCertificateBT,
                                ExtractCXPFileBT, MakeXMLBT, ViewReturnedValue, GetRRNBT,
                                DeleteRecordBT, DeleteSelectedRecordsBT, CompactDBBT})
        commands->addWidget(button);
    commands->addStretch();
    commands->addWidget(OKBtn);

    auto* left = new QVBoxLayout;
    left->addWidget(SubmisionsSG, 1);
    left->addLayout(legend);
    left->addLayout(labels);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(commands);
    // The window follows the layout's size hint and cannot be resized by hand, so the table's
    // minimum width set in FormShow is what makes the window wide enough.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Qt also sends show events when the window system shows the window again, for example after it
// was minimised, so FormShow must stay fit to run repeatedly.
void TEPCManagmentForm::showEvent(QShowEvent* event) {
    CalvixDialog::showEvent(event);
    FormShow();
}

namespace {

// The hourglass while the list is filled, restored on every way out.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    // Qt keeps override cursors on a stack, and each set needs exactly one restore. A copied
    // object would restore a second time and could take away a cursor set elsewhere.
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace

void TEPCManagmentForm::FormShow() {
    {
        // The inner braces end the wait cursor as soon as the model is filled, before the columns
        // are measured.
        const WaitCursor wait;
        m_management.FormShow();
    }
    // The columns' widths, each widened to its heading, and the date's to a whole date and
    // time.
    const int dateWidth =
        SubmisionsSG->fontMetrics().horizontalAdvance(QStringLiteral("0000-00-00 00:00:00")) + 8;
    // The entries stand for columns 0 to 3 in order. If the sample date measures 125 pixels,
    // dateWidth is 133 and wins over 120; if a heading in a 40 pixel column needs 52, the loop
    // widens that column to 52.
    const int widths[] = {40, std::max(120, dateWidth), 40, 440};
    int total = 0;
    for (int column = 0; column < 4; ++column) {
        const int width =
            std::max(widths[column], SubmisionsSG->horizontalHeader()->sectionSizeHint(column));
        SubmisionsSG->setColumnWidth(column, width);
        // Sums the widened widths, not the starting ones. With 40, 133, 52 and 440 the total is
        // 665, to which the two frame edges and the scroll bar are added below.
        total += width;
    }
    // The whole row in view beside the scroll bar.
    SubmisionsSG->setMinimumWidth(total + 2 * SubmisionsSG->frameWidth() +
                                  SubmisionsSG->verticalScrollBar()->sizeHint().width());
    showState();
}

// Leaves the columns alone: their widths depend on the font and the headings, not on the rows.
void TEPCManagmentForm::RefillList() {
    {
        const WaitCursor wait;
        m_management.RefillList();
    }
    showState();
}

// The selection model reports a row here only if all its columns are selected, which the table's
// row selection ensures. Its order is not by row number, hence the sort: rows picked as 7, 2, 4
// come back as 2, 4, 7.
QList<int> TEPCManagmentForm::selectedRows() const {
    QList<int> rows;
    for (const QModelIndex& index : SubmisionsSG->selectionModel()->selectedRows())
        rows << index.row();
    std::sort(rows.begin(), rows.end());
    return rows;
}

int TEPCManagmentForm::currentRow() const {
    return SubmisionsSG->currentIndex().isValid() ? SubmisionsSG->currentIndex().row() : -1;
}

// The model gets both the selection and the current row because its commands differ in which of
// them they use.
void TEPCManagmentForm::SubmisionsSGClick() {
    m_management.SubmisionsSGClick(selectedRows(), currentRow());
    showState();
}

// No value from the model means there is nothing to show, and the dialog does not open.
void TEPCManagmentForm::ViewReturnedValueClick() {
    const std::optional<LodgementReturnValues> values =
        m_management.ViewReturnedValueClick(currentRow());
    if (!values)
        return;
    LodgementReturnDlg->loadFrom(*values);
    RunModal(*LodgementReturnDlg);
}

// Only reads the model, so it must run after the model call whose outcome it shows. The refresh,
// compact and close buttons are not touched here and stay enabled.
void TEPCManagmentForm::showState() {
    const EpcManagementButtons& buttons = m_management.buttons();
    ViewReturnedValue->setEnabled(buttons.ViewReturnedValue);
    GetRRNBT->setEnabled(buttons.GetRRN);
    OpenDraftCertificateBT->setEnabled(buttons.OpenDraftCertificate);
    OpenFinalCertificateBT->setEnabled(buttons.OpenFinalCertificate);
    ExtractCXPFileBT->setEnabled(buttons.ExtractCXPFile);
    MakeXMLBT->setEnabled(buttons.MakeXML);
    DeleteRecordBT->setEnabled(buttons.DeleteRecord);
    DeleteSelectedRecordsBT->setEnabled(buttons.DeleteSelectedRecords);
    CXPFileNameST->setText(m_management.cxpFileName());
    DwellingDescriptionST->setText(m_management.dwellingDescription());
    DatabaseLocationST->setText(m_management.databaseLocation());
}
