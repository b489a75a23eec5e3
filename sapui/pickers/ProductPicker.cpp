/*
 * Builds the controls the product pickers share and moves a choice through them: brands into the
 * manufacturer list, the chosen brand's products into the grid, and the grid's current row back
 * out as a reference. BuildCommonControls must run before the other methods, which use the
 * controls it creates. The controls are also the state: the table key is a label's text, and the
 * choice is whichever row is current. A refill runs ClearProducts, then AppendProduct for each
 * product, then FinishFill, and relies on the grid keeping a heading row on top and an empty row
 * at the end. The free functions supply status checks, headings and cell texts.
 */
#include "sapui/pickers/ProductPicker.h"

#include "core/seams/UserInteraction.h"
#include "core/text/NumberFormat.h"
#include "core/text/StringList.h"
#include "corewidgets/ControlHelpers.h"
#include "corewidgets/StringGrid.h"
#include "corewidgets/dialogs/CodedLists.h"
#include "corewidgets/dialogs/DialogRules.h"
#include "sapmodel/SapModelGlobals.h"
#include "sapmodel/lookups/SapDescriptiveLookups.h"
#include "sapmodel/products/BoilerMakerRecords.h"
#include "sapmodel/project/ProjectFinders.h"
#include "uvalueui/material/DialogParts.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// The manufacturer lists draw each item's text as it stands, 2 pixels in from the item's corner.
QString WholeText(const QString& Item) {
    return Item;
}

// The cells of a product grid as a string grid draws them: the text 2 pixels in from the cell's
// left edge, never shortened with an ellipsis, since the columns are sized to their widest text.
class GridCellDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem cell = option;
        initStyleOption(&cell, index);
        const QWidget* view = cell.widget;
        QStyle* style = view ? view->style() : QApplication::style();
        const QString text = cell.text;
        // The style would draw the text itself and shorten it, so it gets the cell without text
        // and paints only the background, selection and focus. The text saved above is drawn
        // afterwards.
        cell.text.clear();
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, view);
        // The painter is shared with the cells drawn next, so the font and pen set here must not
        // outlast this cell.
        painter->save();
        painter->setFont(cell.font);
        painter->setPen(cell.palette.color(
            cell.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
        painter->drawText(cell.rect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
        painter->restore();
    }
};

} // namespace

ProductPicker::ProductPicker(QWidget* parent) : CalvixDialog(parent) {}

// Meant to run once for a dialog. An empty List or Address name leaves that control's pointer
// null, so a picker built that way must not call the methods that use it; ClearProducts alone
// tests for a missing address list.
void ProductPicker::BuildCommonControls(const Parts& Names) {
    setObjectName(QLatin1String(Names.Name));
    setWindowTitle(QLatin1String(Names.Caption));
    const QString listName = QLatin1String(Names.List);
    const QString addressName = QLatin1String(Names.Address);
    auto* layout = new QVBoxLayout(this);
    auto* top = new QGridLayout;
    int row = 0;
    if (!listName.isEmpty()) {
        auto* list = NamedChild<CodedComboBox>(listName, this);
        // The drawing rule belongs to CodedComboBox, so it is set through the local pointer before
        // the control is kept as a plain QComboBox.
        list->setDrawnText(&WholeText);
        ManufacturersList = list;
        ManufacturersList->setMaxVisibleItems(20);
        ManufacturersList->setMinimumWidth(260);
        ManufacturersList->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        ManufacturersLabel = new QLabel(QStringLiteral("Manufacturer"), this);
        top->addWidget(ManufacturersLabel, row, 0);
        top->addWidget(ManufacturersList, row, 1);
    }
    zTableFormatST = NamedChild<QLabel>(QStringLiteral("zTableFormatST"), this);
    // Until the caller sets a real key, TableKey returns these three dots, and a search by table
    // finds records only under that text.
    zTableFormatST->setText(QStringLiteral("..."));
    DataBaseVersion = NamedChild<QLabel>(QStringLiteral("DataBaseVersion"), this);
    DataBaseVersion->setText(QStringLiteral("..."));
    DataBaseVersionNumberST = NamedChild<QLabel>(QLatin1String(Names.Revision), this);
    DataBaseVersionNumberST->setText(QStringLiteral("..."));
    auto* keyRow = new QHBoxLayout;
    keyRow->addWidget(new QLabel(QStringLiteral("Table:"), this));
    keyRow->addWidget(zTableFormatST);
    keyRow->addSpacing(16);
    keyRow->addWidget(DataBaseVersion);
    keyRow->addSpacing(16);
    keyRow->addWidget(DataBaseVersionNumberST);
    keyRow->addStretch(1);
    top->addLayout(keyRow, row, 2);
    top->setColumnStretch(2, 1);
    layout->addLayout(top);

    auto* middle = new QHBoxLayout;
    auto* gridColumn = new QVBoxLayout;
    gridColumn->addWidget(new QLabel(QLatin1String(Names.GridCaption), this));
    Grid = NamedChild<QTableWidget>(QLatin1String(Names.GridName), this);
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->setShowGrid(true);
    Grid->setItemDelegate(new GridCellDelegate(Grid));
    Grid->horizontalHeader()->setDefaultSectionSize(10);
    Grid->verticalHeader()->setDefaultSectionSize(18);
    Grid->setMinimumSize(560, 220);
    gridColumn->addWidget(Grid, 1);
    middle->addLayout(gridColumn, 3);
    if (!addressName.isEmpty()) {
        AddressList = NamedChild<QListWidget>(addressName, this);
        AddressList->setMinimumWidth(200);
        middle->addWidget(AddressList, 1);
    }
    layout->addLayout(middle, 1);

    // Left empty here and placed between grid and buttons, so what a member adds through Body
    // later still lands above the buttons.
    m_body = new QVBoxLayout;
    layout->addLayout(m_body);

    QDialogButtonBox* buttons = OkCancelButtons(this);
    OKBtn = buttons->button(QDialogButtonBox::Ok);
    OKBtn->setText(QLatin1String(Names.OKCaption));
    OKBtn->setDefault(true);
    CancelBtn = buttons->button(QDialogButtonBox::Cancel);
    layout->addWidget(buttons);
}

QString ProductPicker::TableKey() const {
    return zTableFormatST->text();
}

void ProductPicker::ConnectGridClick(std::function<void()> Rule) {
    // Has to come before the next line, which moves Rule away. Clicking a different row can run
    // the rule twice, once for the row change and once for the click, so a rule must bear being
    // repeated.
    ConnectRowClickRule(Grid, this, Rule);
    connect(Grid, &QTableWidget::cellClicked, this, [Rule = std::move(Rule)] { Rule(); });
}

QString ProductPicker::ChosenManufacturer() const {
    return ManufacturersList->currentText();
}

bool ProductPicker::CurrentReference(int& Reference) const {
    bool whole = false;
    // A text that is no whole number sets Reference to 0, so it means something only when the
    // result is true. With no current row, the row is -1 and fails the test against the fixed
    // rows.
    Reference = GridCell(Grid, 0, Grid->currentRow()).toInt(&whole);
    return whole && Grid->currentRow() >= GridFixedRows(Grid);
}

void ProductPicker::ShowHeldProduct(const QString& Brand, int Reference,
                                    const std::function<void()>& ManufacturerChange,
                                    const std::function<void()>& GridClick) {
    // A brand not in the list gives index -1, which leaves no manufacturer chosen.
    // ManufacturerChange is called outright, so the grid is filled even if the index did not
    // change and Qt sent no signal.
    ManufacturersList->setCurrentIndex(ManufacturersList->findText(Brand, Qt::MatchExactly));
    ManufacturerChange();
    // References are compared as numbers and the loop runs on after a match, so with duplicate
    // references the last matching row stays current. An empty cell reads as 0.
    for (int row = GridFixedRows(Grid); row < Grid->rowCount(); ++row)
        if (GridCell(Grid, 0, row).trimmed().toInt() == Reference) {
            Grid->setCurrentCell(row, 0);
            GridClick();
        }
}

void ProductPicker::ResetGrid(const QStringList& Headings) {
    Grid->setColumnCount(static_cast<int>(Headings.size()));
    Grid->setRowCount(2);
    SetGridFixedRows(Grid, 1);
    for (int col = 0; col < Headings.size(); ++col)
        SetGridCell(Grid, col, 0, Headings[col]);
    ClearStringGrid(Grid, false, 0, 1, false);
    AutoSizeGridColumns(Grid);
}

void ProductPicker::ClearProducts(int Columns) {
    if (AddressList)
        AddressList->clear();
    // Cutting the grid to two rows drops the later rows but keeps row 1 with its old cells, so
    // these are cleared as well.
    ClearStringGrid(Grid, false, 0, 1, false);
    Grid->setRowCount(2);
    Grid->setColumnCount(Columns);
}

void ProductPicker::AppendProduct(const QStringList& Cells) {
    // The last row is always the empty one: with 2 rows the product goes into row 1 and the grid
    // grows to 3, leaving row 2 empty for the next product.
    const int row = Grid->rowCount() - 1;
    if (Grid->columnCount() < Cells.size())
        Grid->setColumnCount(static_cast<int>(Cells.size()));
    // A product row lies below the heading row: its cells are plain items.
    for (int col = 0; col < Cells.size(); ++col)
        Grid->setItem(row, col, new QTableWidgetItem(Cells[col]));
    Grid->setRowCount(row + 2);
}

void ProductPicker::FinishFill(int Added, bool MessageWhenNone, bool InformationBox) {
    AutoSizeGridColumns(Grid);
    // Row 1 is the first product or, with none added, the empty row, for which CurrentReference
    // returns false.
    Grid->setCurrentCell(1, 0);
    if (Added > 0 || !MessageWhenNone)
        return;
    const QString text =
        NoMatchText.isEmpty()
            ? QStringLiteral("This manufacturer does not make a systems that match your criteria.")
            : NoMatchText;
    if (InformationBox)
        ShowInformation(text);
    else
        ShowMessage({MessageKind::Plain, {}, text, MessageButtons::Ok, MessageResult::Ok});
}

void ProductPicker::SetManufacturers(QStringList Brands) {
    Brands.removeDuplicates();
    // Case is ignored first and only breaks ties, which keeps the order fixed: "beta", "Alpha" and
    // "ALPHA" sort as "ALPHA", "Alpha", "beta". Duplicates are removed by exact text, so both
    // spellings stay.
    std::sort(Brands.begin(), Brands.end(), [](const QString& a, const QString& b) {
        const int order = a.compare(b, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a < b;
    });
    ManufacturersList->clear();
    ManufacturersList->addItems(Brands);
    // Filling an empty combo box makes its first item current; this takes that back, so no brand
    // counts as chosen until someone picks one.
    ManufacturersList->setCurrentIndex(-1);
}

void ProductPicker::ClearAddress() {
    AddressList->clear();
}

long long ProductPicker::CurrentMakerReference(int Column) const {
    bool number = false;
    const double read = GridCell(Grid, Column, Grid->currentRow()).trimmed().toDouble(&number);
    // A cell of "12.6" gives 13. The limit keeps the value within what llround can return and also
    // turns infinity and not-a-number into 0, for which ShowMakerAddress lists nothing.
    return number && std::abs(read) < 1e15 ? std::llround(read) : 0;
}

void ProductPicker::AddMakerLines(const TBoilerMakerFields& Maker) {
    // Lines are added without clearing, so several maker records under one index appear one after
    // another.
    for (const QString& line :
         {Maker.Name, Maker.addr1, Maker.addr2, Maker.addr3, Maker.addr4, Maker.addr5, Maker.addr6,
          Maker.addr7, Maker.addr8, Maker.tel, Maker.URL})
        if (!line.isEmpty())
            AddressList->addItem(line);
}

void ProductPicker::PreselectManufacturer(const QString& Maker) {
    int at = ManufacturersList->findText(Maker, Qt::MatchExactly);
    // The whole text is tried first because a listed name may itself contain a brace. Failing
    // that, "Alpha{7}" is looked up as "Alpha".
    if (at < 0 && Maker.contains(u'{'))
        at = ManufacturersList->findText(Maker.section(u'{', 0, 0), Qt::MatchExactly);
    if (at < 0 && ManufacturersList->count() == 1)
        at = 0;
    ManufacturersList->setCurrentIndex(at);
}

void ProductPicker::MakeReferenceCurrent(const QString& Reference) {
    // No product has an empty reference (the empty row below them has).
    if (Reference.isEmpty())
        return;
    // Compares text, not numbers, and stops at the first match, unlike ShowHeldProduct: "0123"
    // does not find "123".
    for (int row = GridFixedRows(Grid); row < Grid->rowCount(); ++row)
        if (GridCell(Grid, 0, row) == Reference) {
            Grid->setCurrentCell(row, 0);
            return;
        }
}

// The label serves as storage, not display. AcceptIntoSavedLabel writes it only for an accepted
// product, so closing with no product leaves its earlier text.
QLabel* ProductPicker::MakeSavedRecordLabel(const QString& Name) {
    auto* label = NamedChild<QLabel>(Name, this);
    label->setText(QStringLiteral("..."));
    label->hide();
    return label;
}

void ProductPicker::ShowDatabaseDate() {
    DataBaseVersion->setText(QStringLiteral("Database date %1").arg(ProductDatabaseDateStr()));
}

QString ProductDatabaseRevisionText(bool Sap2012) {
    return QStringLiteral("Database revision %1")
        .arg(Sap2012 ? gSapModel.PCDBRevision2012 : gSapModel.PCDBRevision2009);
}

// A false result makes AcceptIntoSavedLabel keep the dialog open and leave the saved line as it
// was.
bool ProductStatusAccepted(int Status, const QString& TableKey) {
    if (Status == 0)
        return true;
    if (Status == 1) {
        ShowMessage({MessageKind::Plain,
                     {},
                     ProductStatusMessage(1, TableKey),
                     MessageButtons::Ok,
                     MessageResult::Ok});
        return false;
    }
    // Nobody to ask: a product of doubtful status is not taken.
    return AskConfirmation(ProductStatusMessage(Status, TableKey), MessageButtons::YesNo,
                           MessageResult::No) == MessageResult::Yes;
}

QStringList ProductHeadings(bool EntryDateSecond) {
    QStringList headings = {QStringLiteral("Ref."),          QStringLiteral("Manufacturer id"),
                            QStringLiteral("Manufacturer"),  QStringLiteral("Brand"),
                            QStringLiteral("Model"),         QStringLiteral("Qualifier"),
                            QStringLiteral("1st Year Made"), QStringLiteral("Final Year Made")};
    // Every heading after "Ref." moves one column right, so the maker reference goes from column 1
    // to 2. ProductCells adds the date only for records with an Updated field; for others, asking
    // for it would put headings and cells out of step.
    if (EntryDateSecond)
        headings.insert(1, QStringLiteral("DB Entry Date"));
    return headings;
}

QString GridInt(int Value) {
    return QString::number(Value);
}

QString GridReal(double Value, int Decimals) {
    return FormatFixed(Value, Decimals);
}

QString CodeName(int Code, const QStringList& Names, const QString& Other) {
    // With three names, code 2 gives Names[1], while codes 0 and 4 give Other.
    return Code >= 1 && Code <= Names.size() ? Names[Code - 1] : Other;
}

QSpinBox* PickerSpin(const QString& Name, QWidget* Parent) {
    auto* spin = NamedChild<QSpinBox>(Name, Parent);
    SetUnbounded(spin);
    spin->setFixedWidth(70);
    // Setting 0 sends the signal again, this time with 0, which fails the test and ends the chain:
    // -3 becomes 0 in one extra round.
    QObject::connect(spin, &QSpinBox::valueChanged, spin, [spin](int value) {
        if (value < 0)
            spin->setValue(0);
    });
    return spin;
}
