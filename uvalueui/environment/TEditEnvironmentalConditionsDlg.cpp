/*
 * Lets the user keep a personal set of environmental pre-sets. The manager lists rows built from
 * the shared database list; New and Edit fill one reused editor, run it modally and, after OK,
 * store the record read back from its controls. Each change goes straight into the shared list,
 * and the manager's list is then rebuilt from it. The caller sets ProjectRegion and calls FillList
 * before showing the manager, because the constructor does neither.
 */
#include "uvalueui/environment/TEditEnvironmentalConditionsDlg.h"

#include "core/Common.h"
#include "core/seams/UserInteraction.h"
#include "core/text/NumberFormat.h"
#include "corewidgets/ControlHelpers.h"
#include "corewidgets/StringGrid.h"
#include "corewidgets/dialogs/CloseCheckWalker.h"
#include "corewidgets/dialogs/CodedLists.h"
#include "corewidgets/dialogs/ModalRunner.h"
#include "uvalue/products/UvalueDatabase.h"
#include "uvalueui/environment/EnvironmentalDialogRules.h"
#include "uvalueui/material/DialogParts.h"
#include "uvalueui/material/MaterialEditorRules.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

constexpr int kMonths = EnvironmentalPresetRecord::kMonths;

const QStringList kMonthNames{"January",   "February", "March",    "April",
                              "May",       "June",     "July",     "August",
                              "September", "October",  "November", "December"};

// Passes the cell through a number and back, so the record holds plain number text whatever was
// typed; a cell reading "5.0" is stored as "5". QString::number keeps six significant digits.
QString CellNumber(const QString& Text) {
    return QString::number(EditorReal(Text));
}

} // namespace

// ---- The pre-set editor ----

TEditEnvironmentalConditionDlg::TEditEnvironmentalConditionDlg(QWidget* parent)
    : CalvixDialog(parent) {
    setObjectName(QStringLiteral("TEditEnvironmentalConditionDlg"));
    setWindowTitle(QStringLiteral("Edit pre-set"));
    NameEC = NamedEdit(QStringLiteral("NameEC"));
    NameEC->setMinimumWidth(240);
    // Qt makes radio buttons exclusive among those with the same parent. Kind and climate
    // therefore sit in separate boxes; in one box, picking a climate would clear the kind.
    QGroupBox* condition =
        NamedGroupBox(QStringLiteral("Condition"), QStringLiteral("ConditionGB"));
    auto* kinds = new QVBoxLayout(condition);
    InternalRB = NamedRadioButton(QStringLiteral("Internal"), QStringLiteral("InternalRB"));
    ExternalRB = NamedRadioButton(QStringLiteral("External"), QStringLiteral("ExternalRB"));
    kinds->addWidget(InternalRB);
    kinds->addWidget(ExternalRB);
    QGroupBox* climate = NamedGroupBox(QStringLiteral("Climate"), QStringLiteral("ClimateGB"));
    auto* climates = new QVBoxLayout(climate);
    MaritimeRB = NamedRadioButton(QStringLiteral("Maritime"), QStringLiteral("MaritimeRB"));
    ContinentalRB = NamedRadioButton(QStringLiteral("'Continental' or tropical"),
                                     QStringLiteral("ContinentalRB"));
    climates->addWidget(MaritimeRB);
    climates->addWidget(ContinentalRB);
    RegionCB = new CodedComboBox;
    RegionCB->setObjectName(QStringLiteral("RegionCB"));
    RegionCB->addItems(PresetRegionRows());
    // One row a month, column 0 for the temperature and column 1 for the humidity; clear, loadFrom
    // and record all rely on this layout.
    ConditionsSG = new QTableWidget(kMonths, 2);
    ConditionsSG->setObjectName(QStringLiteral("ConditionsSG"));
    ConditionsSG->setHorizontalHeaderLabels({QStringLiteral("\u00b0C"), QStringLiteral("%RH")});
    ConditionsSG->setVerticalHeaderLabels(kMonthNames);
    ConditionsSG->horizontalHeader()->setDefaultSectionSize(70);
    ConditionsSG->verticalHeader()->setDefaultSectionSize(22);
    ConditionsSG->setMinimumSize(250, 310);

    auto* form = new QGridLayout;
    form->addWidget(new QLabel(QStringLiteral("Name")), 0, 0);
    form->addWidget(NameEC, 0, 1);
    form->addWidget(condition, 1, 0, 1, 2);
    form->addWidget(climate, 2, 0, 1, 2);
    form->addWidget(new QLabel(QStringLiteral("Region")), 3, 0);
    form->addWidget(RegionCB, 3, 1);
    form->setRowStretch(4, 1);
    auto* body = new QHBoxLayout;
    body->addLayout(form);
    body->addWidget(ConditionsSG);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body);
    layout->addWidget(OkCancelButtons(this));
}

// The manager reuses one editor, so everything left from the previous pre-set has to be wiped here
// before a new one is entered.
void TEditEnvironmentalConditionDlg::clear(int Region) {
    for (int m = 0; m < kMonths; ++m) {
        SetGridCell(ConditionsSG, 0, m, QString());
        SetGridCell(ConditionsSG, 1, m, QString());
    }
    // Qt does not let the checked button of an exclusive set be cleared with setChecked(false), so
    // the helper is given the whole box to reset.
    UncheckAllButtons(InternalRB->parentWidget());
    UncheckAllButtons(MaritimeRB->parentWidget());
    NameEC->clear();
    // Without a row for the region the combo is left with no choice, and canClose then asks for
    // one instead of taking the first region.
    if (!RegionCB->selectCode(QString::number(Region)))
        RegionCB->setCurrentIndex(-1);
}

// Texts are trimmed before they are read, and the numbers are shown with one decimal, so 18
// appears as 18.0. After OK, record reads these shown texts, not the figures in Record.
void TEditEnvironmentalConditionDlg::loadFrom(const EnvironmentalPresetRecord& Record) {
    for (int m = 0; m < kMonths; ++m) {
        SetGridCell(ConditionsSG, 0, m,
                    FormatFixed(StrToReal(Record.temperatureText(m).trimmed()), 1));
        SetGridCell(ConditionsSG, 1, m,
                    FormatFixed(StrToReal(Record.humidityText(m).trimmed()), 1));
    }
    // The kind is cleared first because a record whose kind is neither "0" nor "1" checks no
    // button; the previous pre-set's kind would otherwise remain and pass the close check.
    UncheckAllButtons(InternalRB->parentWidget());
    if (Record.kind == QLatin1String("0"))
        InternalRB->setChecked(true);
    else if (Record.kind == QLatin1String("1"))
        ExternalRB->setChecked(true);
    NameEC->setText(Record.shownName());
    if (!RegionCB->selectCode(Record.region.trimmed()))
        RegionCB->setCurrentIndex(-1);
    // Anything but "1" counts as maritime. One of the two buttons is checked on either path, so no
    // clearing is needed first.
    if (Record.climate.trimmed() == QLatin1String("1"))
        ContinentalRB->setChecked(true);
    else
        MaritimeRB->setChecked(true);
}

// Meant to be called after OK, when canClose has made sure that a name, kind, climate and region
// are present. Each pair of buttons is read through one of them: External unchecked means
// internal, and Maritime unchecked means continental.
EnvironmentalPresetRecord TEditEnvironmentalConditionDlg::record() const {
    std::array<QString, kMonths> temperatures;
    std::array<QString, kMonths> humidities;
    for (int m = 0; m < kMonths; ++m) {
        temperatures[static_cast<std::size_t>(m)] = CellNumber(GridCell(ConditionsSG, 0, m));
        humidities[static_cast<std::size_t>(m)] = CellNumber(GridCell(ConditionsSG, 1, m));
    }
    return EnvironmentalPresetRecord::User(
        ExternalRB->isChecked(), NameEC->text(), temperatures, humidities,
        StrToIntDefault(RegionCB->currentCode(), false), !MaritimeRB->isChecked());
}

bool TEditEnvironmentalConditionDlg::canClose(int result) {
    // Cancel must work with a half-filled form, so the checks run only for other results.
    if (result == QDialog::Rejected)
        return true;
    PresetEditorFacts facts;
    facts.name = NameEC->text();
    facts.kindChosen = InternalRB->isChecked() || ExternalRB->isChecked();
    facts.climateChosen = MaritimeRB->isChecked() || ContinentalRB->isChecked();
    facts.regionChosen = RegionCB->currentIndex() >= 0;
    return WalkCloseChecks(*this, nullptr, PresetEditorCloseChecks(facts));
}

// ---- The pre-set manager ----

TEditEnvironmentalConditionsDlg::TEditEnvironmentalConditionsDlg(QWidget* parent)
    : CalvixDialog(parent) {
    setObjectName(QStringLiteral("TEditEnvironmentalConditionsDlg"));
    setWindowTitle(QStringLiteral("Manage environmental pre-sets"));
    ConditionsLB = new QListWidget;
    ConditionsLB->setObjectName(QStringLiteral("ConditionsLB"));
    ConditionsLB->setMinimumSize(320, 300);
    NewBT = NamedPushButton(QStringLiteral("New..."), QStringLiteral("NewBT"));
    EditBT = NamedPushButton(QStringLiteral("Edit..."), QStringLiteral("EditBT"));
    DeleteBT = NamedPushButton(QStringLiteral("Delete"), QStringLiteral("DeleteBT"));
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(NewBT);
    buttons->addWidget(EditBT);
    buttons->addWidget(DeleteBT);
    buttons->addStretch();
    auto* body = new QHBoxLayout;
    body->addWidget(ConditionsLB);
    body->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body);
    layout->addWidget(OkCancelButtons(this, false));
    // Created once as a child of the manager and reused for each New and Edit. Its controls keep
    // their contents between runs, so clear or loadFrom must come before every RunModal.
    Editor = new TEditEnvironmentalConditionDlg(this);
    QObject::connect(NewBT, &QPushButton::clicked, this, [this] { NewClicked(); });
    QObject::connect(EditBT, &QPushButton::clicked, this, [this] { EditClicked(); });
    QObject::connect(DeleteBT, &QPushButton::clicked, this, [this] { DeleteClicked(); });
}

// Clearing the list also drops the selection, so after a change the user has to pick a row again.
void TEditEnvironmentalConditionsDlg::FillList() {
    ConditionsLB->clear();
    for (const QString& row : ManagedPresetRows(gUvalueDatabase.EnvironmentalConditionsList)) {
        auto* item = new QListWidgetItem(ManagedPresetShownText(row), ConditionsLB);
        // The drawn text is indented and lacks the kind, so the full row is kept with the item;
        // ChosenRow returns this and not the text.
        item->setData(Qt::UserRole, row);
        if (IsPresetHeading(row)) {
            QFont font = item->font();
            font.setBold(true);
            item->setFont(font);
        }
    }
}

// Shows the message itself, so callers need only stop when they get an empty text back.
QString TEditEnvironmentalConditionsDlg::ChosenRow() const {
    const QListWidgetItem* item = ConditionsLB->currentItem();
    const QString row = item ? item->data(Qt::UserRole).toString() : QString();
    if (row.isEmpty() || IsPresetHeading(row)) {
        ShowInformation(QStringLiteral("Select a condition"));
        return {};
    }
    return row;
}

void TEditEnvironmentalConditionsDlg::NewClicked() {
    // The new pre-set starts in the region of the open project; the user can still choose another
    // in the editor.
    Editor->clear(ProjectRegion);
    if (RunModal(*Editor) != QDialog::Accepted)
        return;
    // A new pre-set has no earlier name, hence the empty argument where EditClicked passes the
    // stored name.
    StoreEnvironmentalPreset(gUvalueDatabase.EnvironmentalConditionsList, {}, Editor->record());
    FillList();
}

void TEditEnvironmentalConditionsDlg::EditClicked() {
    const QString row = ChosenRow();
    if (row.isEmpty())
        return;
    // The row "0|Office" splits into kind "0" and name "Office". The name is everything after the
    // first "|".
    const QString kind = GetDelimitedField(row, u"|", 1);
    const QString name = row.mid(row.indexOf(u'|') + 1);
    EnvironmentalPresetRecord record;
    record.name = name;
    // The search needs the kind as well as the name, since an internal and an external pre-set may
    // share a name. When nothing is found the editor is not opened.
    if (!FindEnvironmentalPreset(gUvalueDatabase.EnvironmentalConditionsList, record.shownName(),
                                 kind, record))
        return;
    Editor->loadFrom(record);
    if (RunModal(*Editor) != QDialog::Accepted)
        return;
    // The name passed is the one found before editing, not the editor's, so the stored entry can
    // still be located after the user has renamed it.
    StoreEnvironmentalPreset(gUvalueDatabase.EnvironmentalConditionsList, record.name,
                             Editor->record());
    FillList();
}

void TEditEnvironmentalConditionsDlg::DeleteClicked() {
    const QString row = ChosenRow();
    if (row.isEmpty())
        return;
    // The name is cut from the row data, so it is the stored one and not the indented text on
    // screen.
    RemoveLastEnvironmentalPreset(gUvalueDatabase.EnvironmentalConditionsList,
                                  row.mid(row.indexOf(u'|') + 1));
    FillList();
}
