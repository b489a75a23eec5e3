/*
 * Lets the user edit a dwelling's junction entries and sums up their psi x length. Showing copies
 * the stored entries into a sorted list of texts; the buttons change that list, and RefillGrid
 * then rebuilds the rows and the total from it. A row finds its entry through the position written
 * behind the "|" in column 0, which holds only until the list changes, so a refill has to follow
 * each change. OK writes the list back to the dwelling, and closing with any result drops it.
 */
#include "sapui/thermalbridges/TCalculateHtb99Form.h"

#include "core/Common.h"
#include "core/seams/UserInteraction.h"
#include "core/text/NumberFormat.h"
#include "corewidgets/StringGrid.h"
#include "corewidgets/dialogs/CodedLists.h"
#include "corewidgets/dialogs/ModalRunner.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/lookups/SapJunctionLookups.h"
#include "sapui/SapDialogParts.h"
#include "sapui/thermalbridges/JunctionEntries.h"
#include "sapui/thermalbridges/JunctionGridDelegate.h"
#include "sapui/thermalbridges/TNewJunctionForm.h"
#include "sapui/thermalbridges/TSelectThermalBridgeHeadDetailDlg.h"
#include "uvalueui/material/DialogParts.h"
#include "uvalueui/material/MaterialEditorRules.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QResizeEvent>
#include <QShowEvent>
#include <QTableWidget>
#include <QVBoxLayout>

#include <array>

namespace {

constexpr std::array<const char*, 5> kHeadings = {
    "Junction type", "Accredited linear thermal transmittance (W/mK)",
    "Achieved linear thermal transmittance (W/mK)", "Detail length (m)",
    "Linear thermal transmittance x Detail length (W/K)"};
// The number of widths sets the number of columns, and kHeadings is read with the same column
// number, so both arrays must stay equally long.
constexpr std::array<int, 5> kColumnWidths = {250, 80, 80, 80, 80};
constexpr int kRowHeight = 36;
constexpr int kHeadingHeight = 72;
// The grid leaves this much of the form's width and height to the rest of the form.
constexpr int kWidthLeft = 18;
constexpr int kHeightLeft = 200;
constexpr int kColumnZeroAllowance = 35;

// Column 0's text of an entry: code, the table's description and the source tag, then on a
// second line the entry's own description; the entry's position follows a "|" (not drawn).
QString JunctionCellText(const JunctionEntry& Entry, int Position) {
    // Position counts from 0 in the sorted list, and currentEntry reads it back as the second
    // field of the cell. The entry at position 4 with code E3 and source 0 gives "E3 ... [A]",
    // then its own description and "|4".
    return QStringLiteral("%1 %2 %3\n   %4|%5")
        .arg(Entry.Code, JunctionDescriptionByCode(Entry.Code), JunctionSourceTag(Entry.Source),
             Entry.Description)
        .arg(Position);
}

} // namespace

TCalculateHtb99Form::TCalculateHtb99Form(TSAP_V99_Dwelling& Dwelling, QWidget* parent)
    : CalvixDialog(parent), m_dwelling(Dwelling) {
    setObjectName(QStringLiteral("TCalculateHtb99Form"));
    setWindowTitle(QStringLiteral("Calculate Htb"));
    JunctionForm = new TNewJunctionForm(this);
    LintelForm = new TSelectThermalBridgeHeadDetailDlg(this);

    // The grid is placed by the resizing rule; the rest of the form sits below it.
    JunctionsSG = new QTableWidget(this);
    JunctionsSG->setObjectName(QStringLiteral("JunctionsSG"));
    JunctionsSG->setSelectionBehavior(QAbstractItemView::SelectRows);
    JunctionsSG->setSelectionMode(QAbstractItemView::SingleSelection);
    // Cells cannot be typed into: each refill overwrites them from the list, so a value typed
    // there would be lost.
    JunctionsSG->setEditTriggers(QAbstractItemView::NoEditTriggers);
    JunctionsSG->setItemDelegate(new JunctionGridDelegate(JunctionsSG));
    JunctionsSG->setWordWrap(true);

    // The dialog itself has no layout. ResizeGrid places this widget and the grid by hand, and
    // only the inside of this widget is laid out by Qt.
    m_lower = new QWidget(this);
    auto* lower = new QVBoxLayout(m_lower);
    lower->setContentsMargins(0, 0, 0, 0);
    auto* total = new QHBoxLayout;
    total->addStretch(1);
    total->addWidget(new QLabel(QStringLiteral("Htb (W/K):"), m_lower));
    TotalST = NamedLabel(QStringLiteral("0.000"), QStringLiteral("TotalST"), m_lower);
    TotalST->setMinimumWidth(80);
    TotalST->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    total->addWidget(TotalST);
    lower->addLayout(total);
    lower->addWidget(new QLabel(QStringLiteral("[T] from Table K1, [A] from approved source, [N] "
                                               "calculated/from non-approved source, [D] default"),
                                m_lower));
    auto* buttons = new QHBoxLayout;
    AddBT = NamedButton(QStringLiteral("Add..."), QStringLiteral("AddBT"));
    EditBT = NamedButton(QStringLiteral("Edit..."), QStringLiteral("EditBT"));
    DeleteBT = NamedButton(QStringLiteral("Delete"), QStringLiteral("DeleteBT"));
    FlushBT = NamedButton(QStringLiteral("Flush"), QStringLiteral("FlushBT"));
    FlushBT->setToolTip(QStringLiteral("Delete all junctions with zero length."));
    ImportBT = NamedButton(QStringLiteral("Import from openings "), QStringLiteral("ImportBT"));
    for (QPushButton* button : {AddBT, EditBT, DeleteBT, FlushBT, ImportBT})
        buttons->addWidget(button);
    buttons->addStretch(1);
    lower->addLayout(buttons);
    lower->addStretch(1);
    lower->addWidget(OkCancelButtons(this));

    connect(AddBT, &QPushButton::clicked, this, [this] { AddBTClick(); });
    connect(EditBT, &QPushButton::clicked, this, [this] { EditBTClick(); });
    connect(DeleteBT, &QPushButton::clicked, this, [this] { DeleteBTClick(); });
    connect(FlushBT, &QPushButton::clicked, this, [this] { FlushBTClick(); });
    connect(ImportBT, &QPushButton::clicked, this, [this] { ImportFromOpeningsBTClick(); });
    connect(JunctionsSG, &QTableWidget::cellDoubleClicked, this, [this] { EditBTClick(); });
    setMinimumSize(560, 420);
    resize(700, 600);
}

TCalculateHtb99Form::~TCalculateHtb99Form() = default;

void TCalculateHtb99Form::showEvent(QShowEvent* event) {
    // A spontaneous show comes from the window system, for example when a minimised window is
    // restored. Loading again then would replace the edited list with the stored one and lose the
    // changes not yet confirmed by OK.
    if (!event->spontaneous())
        FormShow();
    CalvixDialog::showEvent(event);
}

void TCalculateHtb99Form::FormShow() {
    // 1. The entries, and the junction form for the dwelling's version.
    PrivateJunctionCollection = std::make_unique<StringList<>>(true);
    // The version goes in before the type list is filled, because some junctions are offered only
    // from version 9.92 on.
    JunctionForm->zSAPVersionStr->setText(m_dwelling.getSAPVersionStr());
    JunctionForm->FillTypeList();
    // 2, 3. The stored list, or the defaults.
    for (const QString& entry : LoadJunctionEntries(m_dwelling))
        PrivateJunctionCollection->add(entry);
    // 4. The grid's layout, then its rows.
    ClearStringGrid(JunctionsSG, true, 0, 0, false);
    JunctionsSG->setColumnCount(static_cast<int>(kColumnWidths.size()));
    JunctionsSG->setRowCount(2);
    SetGridFixedRows(JunctionsSG, 1);
    JunctionsSG->verticalHeader()->setMinimumSectionSize(1);
    JunctionsSG->verticalHeader()->setDefaultSectionSize(kRowHeight);
    JunctionsSG->setRowHeight(0, kHeadingHeight);
    for (int col = 0; col < JunctionsSG->columnCount(); ++col) {
        JunctionsSG->setColumnWidth(col, kColumnWidths[static_cast<std::size_t>(col)]);
        SetGridCell(JunctionsSG, col, 0,
                    QString::fromLatin1(kHeadings[static_cast<std::size_t>(col)]));
    }
    RefillGrid();
    ResizeGrid();
}

void TCalculateHtb99Form::RefillGrid() {
    // A resize can arrive before the form is first shown or after it has closed, when there is no
    // list. TotalST then keeps its text, so the total can still be read after closing.
    if (!PrivateJunctionCollection)
        return;
    // 1.
    const int kept = JunctionsSG->currentRow();
    ClearStringGrid(JunctionsSG, false, 0, 1, false);
    JunctionsSG->setRowCount(2);
    // 2.
    double total = 0;
    for (int i = 0; i < PrivateJunctionCollection->count(); ++i) {
        // The numbers are read back from the stored text, so the products and the total use the
        // values as rounded to four decimals there.
        const JunctionEntry entry = ParseJunctionEntry(PrivateJunctionCollection->key(i));
        const int row = i + 1;
        if (JunctionsSG->rowCount() <= row)
            JunctionsSG->setRowCount(row + 1);
        JunctionsSG->setRowHeight(row, kRowHeight);
        SetGridCell(JunctionsSG, 0, row, JunctionCellText(entry, i));
        // This column is looked up in the table by code and is for comparison only; the product
        // and the total use the entry's own psi of the next column.
        SetGridCell(JunctionsSG, 1, row, FormatFixed(JunctionPsiByCode(entry.Code, 1), 3));
        SetGridCell(JunctionsSG, 2, row, FormatFixed(entry.Psi, 3));
        SetGridCell(JunctionsSG, 3, row, FormatFixed(entry.Length, 3));
        // 4.
        SetGridCell(JunctionsSG, 4, row, FormatFixed(entry.Psi * entry.Length, 3));
        // The unrounded product is added, so the total can differ from the sum of the products
        // shown: two entries with psi 0.04 and length 0.01 show 0.000 each, but 0.001 together.
        total += entry.Psi * entry.Length;
    }
    // 3. Every entry fills its own row: the empty one after them goes unless the list is empty.
    if (JunctionsSG->rowCount() > PrivateJunctionCollection->count() + 1 &&
        JunctionsSG->rowCount() > 2)
        JunctionsSG->setRowCount(JunctionsSG->rowCount() - 1);
    const int last = JunctionsSG->rowCount() - 1;
    // The row kept was read before the rows were cut to two, as that can move the current row.
    // After deleting the last of three entries it is 3 while the last row is now 2, so row 2
    // becomes current. With no current row it is -1 and row 1 is taken, so the heading row is not
    // chosen.
    JunctionsSG->setCurrentCell(std::max(1, std::min(kept, last)), 0);
    TotalST->setText(FormatFixed(total, 3));
}

void TCalculateHtb99Form::ResizeGrid() {
    // In a form of 700 x 600 the grid starts at 9, 9 and is 682 x 400, so it ends at 409. The
    // lower part starts at 418 and is 173 high, ending at 591, which leaves 9 pixels between the
    // two and below.
    JunctionsSG->setGeometry(kWidthLeft / 2, kWidthLeft / 2, width() - kWidthLeft,
                             height() - kHeightLeft);
    m_lower->setGeometry(kWidthLeft / 2, height() - kHeightLeft + kWidthLeft, width() - kWidthLeft,
                         kHeightLeft - kWidthLeft - kWidthLeft / 2);
    int others = 0;
    for (std::size_t col = 1; col < kColumnWidths.size(); ++col)
        others += kColumnWidths[col];
    // At a form width of 700 column 0 gets 682 - 320 - 35 = 327 pixels. At the minimum width of
    // 560 the sum gives only 187, so the column keeps its 250.
    JunctionsSG->setColumnWidth(
        0, std::max(kColumnWidths[0], JunctionsSG->width() - others - kColumnZeroAllowance));
    RefillGrid();
}

void TCalculateHtb99Form::resizeEvent(QResizeEvent* event) {
    CalvixDialog::resizeEvent(event);
    ResizeGrid();
}

QStringList TCalculateHtb99Form::entries() const {
    return PrivateJunctionCollection ? PrivateJunctionCollection->keys() : QStringList();
}

int TCalculateHtb99Form::currentEntry() const {
    const int row = JunctionsSG->currentRow();
    if (row < 1 || !PrivateJunctionCollection)
        return -1;
    const QString cell = GridCell(JunctionsSG, 0, row);
    // The empty row shown for an empty list has no "|", so it yields -1 and Edit and Delete do
    // nothing there.
    if (!cell.contains(QLatin1Char('|')))
        return -1;
    const int position = StrToIntDefault(GetDelimitedField(cell, u"|", 2), true);
    return position >= 0 && position < PrivateJunctionCollection->count() ? position : -1;
}

void TCalculateHtb99Form::MakeCurrent(int Entry) {
    // Row 0 is the heading, so entry 0 is on row 1. The grid must be refilled before this call, or
    // the row of a new entry may not exist yet.
    if (Entry >= 0 && Entry + 1 < JunctionsSG->rowCount())
        JunctionsSG->setCurrentCell(Entry + 1, 0);
}

bool TCalculateHtb99Form::AddFromJunctionForm(int Origin) {
    const QString code = JunctionForm->chosenCode();
    if (code.isEmpty()) {
        ShowInformation(QStringLiteral("Error finding junction type."));
        return false;
    }
    // The source list starts at -1: item 0 is Table K1 (-1) and item 3 the default source (2).
    // EditBTClick adds the 1 again when it fills the form.
    const JunctionEntry entry{code,
                              JunctionForm->DescriptionEC->text(),
                              EditorReal(JunctionForm->LengthEC->text()),
                              EditorReal(JunctionForm->AchievedEC->text()),
                              JunctionForm->SourceOfValueCB->currentIndex() - 1,
                              Origin};
    // The text keeps four decimals, so a typed length of 2.34567 goes on as 2.3457. The list sorts
    // the text in, so the new entry can land anywhere, and the returned index tells which row to
    // make current.
    const int added = PrivateJunctionCollection->add(JunctionEntryText(entry)).index;
    RefillGrid();
    MakeCurrent(added);
    return true;
}

void TCalculateHtb99Form::AddBTClick() {
    if (!PrivateJunctionCollection)
        return;
    // Add and Edit share one junction form, so the texts of the entry edited last are cleared
    // before a new one is typed.
    for (QLineEdit* edit :
         {JunctionForm->DescriptionEC, JunctionForm->LengthEC, JunctionForm->AchievedEC})
        edit->clear();
    if (RunModal(*JunctionForm) == QDialog::Accepted)
        AddFromJunctionForm(0);
}

void TCalculateHtb99Form::EditBTClick() {
    const int position = currentEntry();
    if (position < 0)
        return;
    const JunctionEntry entry = ParseJunctionEntry(PrivateJunctionCollection->key(position));
    JunctionForm->JunctionTypeCB->selectCode(entry.Code);
    JunctionForm->DescriptionEC->setText(entry.Description);
    JunctionForm->LengthEC->setText(FormatFixed(entry.Length, 3));
    JunctionForm->AchievedEC->setText(FormatFixed(entry.Psi, 3));
    JunctionForm->SourceOfValueCB->setCurrentIndex(entry.Source + 1);
    // The psi edit is open to typing exactly when the entry's source allows it.
    JunctionForm->EnablePsiForSource();
    if (RunModal(*JunctionForm) != QDialog::Accepted)
        return;
    // The code is checked here although AddFromJunctionForm checks it too: there the old entry
    // would already be removed, and a failure would lose it.
    if (JunctionForm->chosenCode().isEmpty()) {
        ShowInformation(QStringLiteral("Error finding junction type."));
        return;
    }
    // The changed entry is removed and added anew rather than overwritten, because its new text
    // may belong at another place in the sorted list.
    PrivateJunctionCollection->removeAt(position);
    // The origin is carried over, so an imported entry still counts as imported after editing and
    // a later import can replace it.
    AddFromJunctionForm(entry.Origin);
}

void TCalculateHtb99Form::DeleteBTClick() {
    const int position = currentEntry();
    if (position < 0)
        return;
    PrivateJunctionCollection->removeAt(position);
    // The entries behind the removed one have moved up by one, so the positions written in column
    // 0 must be renewed before the next click uses them.
    RefillGrid();
}

void TCalculateHtb99Form::FlushBTClick() {
    if (!PrivateJunctionCollection)
        return;
    // Going from the end keeps the positions still to be visited valid after a removal. A length
    // that does not read as a number counts as 0, and so does one below 0.00005, which the text
    // stores as 0.0000; both entries go.
    for (int i = PrivateJunctionCollection->count() - 1; i >= 0; --i)
        if (ParseJunctionEntry(PrivateJunctionCollection->key(i)).Length == 0)
            PrivateJunctionCollection->removeAt(i);
    RefillGrid();
    // Without this mark a list flushed until it is empty would come back as the default list at
    // the next showing. It is set in the dwelling at once, so Cancel does not take it back, while
    // the removals themselves wait for OK.
    m_dwelling.SetAB(BoolValue::JunctionsFromHtbCalculator, true);
    ShowInformation(QStringLiteral("All done."));
}

void TCalculateHtb99Form::ImportFromOpeningsBTClick() {
    if (!PrivateJunctionCollection)
        return;
    // 1.
    if (RunModal(*LintelForm) != QDialog::Accepted)
        return;
    const QString lintel = LintelForm->chosenLintelCode();
    // 2.
    const auto imported = [this](int i) {
        return ParseJunctionEntry(PrivateJunctionCollection->key(i)).Origin == kImportedJunction;
    };
    bool hasImported = false;
    for (int i = 0; i < PrivateJunctionCollection->count() && !hasImported; ++i)
        hasImported = imported(i);
    // The question comes only when there is something to replace. With any answer but Yes the
    // earlier imported entries stay and the new ones are added beside them.
    if (hasImported &&
        AskConfirmation(QStringLiteral("Would you like to replace the previous imported "
                                       "openings?")) == MessageResult::Yes)
        for (int i = PrivateJunctionCollection->count() - 1; i >= 0; --i)
            if (imported(i))
                PrivateJunctionCollection->removeAt(i);
    // 3 to 5.
    const bool combine =
        AskConfirmation(QStringLiteral("Would you like to combine lintels, sills and jambs into "
                                       "one lintel, sill and jamb?")) == MessageResult::Yes;
    // Nothing stops the import after the lintel form: an answer other than Yes to the question
    // above only means separate entries for each opening.
    for (const QString& entry : OpeningJunctionEntries(m_dwelling, lintel, combine))
        PrivateJunctionCollection->add(entry);
    // 6.
    RefillGrid();
    ShowInformation(QStringLiteral("All done."));
}

void TCalculateHtb99Form::closing(int result) {
    if (result == QDialog::Accepted && PrivateJunctionCollection)
        StoreJunctionEntries(m_dwelling, PrivateJunctionCollection->keys());
    // The list goes with Cancel too, which discards the changes. It must be stored before this
    // line, and the next showing loads it afresh from the dwelling.
    PrivateJunctionCollection.reset();
    CalvixDialog::closing(result);
}
