/*
 * Edits one Appendix Q technology, converting between a stored "|"-separated row and the controls.
 * Clear() gives the empty state for a new entry, Fill() loads an existing row on top of that
 * state, and Values() reads the controls back. The constructor builds the form and ends with
 * Clear(), so a fresh dialog is ready for a new entry. On OK, canClose checks the description
 * alone, because its text could break the row format.
 */
#include "sapui/worksheet2012/TNewEditAppendixQItem.h"

#include "core/seams/UserInteraction.h"
#include "corewidgets/dialogs/CodedLists.h"
#include "sapmodel/community/HeatSourceRows.h"
#include "sapmodel/tables/SapFuelTables.h"
#include "sapui/worksheet2012/TabBuilders.h"
#include "sapui/worksheet2012/WorksheetControls.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Gives the number of grid columns and sizes the loops over the months. Month indexes here run
// from 0 to 11.
constexpr int kMonths = 12;
const char* const kMonthNames[kMonths] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// A table cell has no item until one is set, so item() may return null; such a cell reads as empty
// text.
QString Cell(const QTableWidget* Grid, int Row, int Column) {
    const QTableWidgetItem* item = Grid->item(Row, Column);
    return item ? item->text() : QString();
}

// Reuses the item if the cell has one and makes it otherwise. The table takes ownership of an item
// passed to setItem, so nothing is deleted here.
void SetCell(QTableWidget* Grid, int Row, int Column, const QString& Text) {
    if (QTableWidgetItem* item = Grid->item(Row, Column))
        item->setText(Text);
    else
        Grid->setItem(Row, Column, new QTableWidgetItem(Text));
}

// Four decimals with a point, whatever the locale: 12.5 gives "12.5000". Values() reads the edits
// back, so a stored 1.23456 is shown as 1.2346 and returned as that even if the user does not
// touch it.
QString Fixed4(double Value) {
    return QString::asprintf("%0.4f", Value);
}

} // namespace

TNewEditAppendixQItem::TNewEditAppendixQItem(QWidget* parent) : CalvixDialog(parent) {
    setObjectName(QStringLiteral("TNewEditAppendixQItem"));
    setWindowTitle(QStringLiteral("New energy-saving technologies (Appendix Q)"));
    auto* layout = new QVBoxLayout(this);
    auto* rows = new QFormLayout;
    rows->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    layout->addLayout(rows);
    auto edit = [this](const char* Name, int Width = 90) {
        auto* e = Named<QLineEdit>(QLatin1String(Name), this);
        e->setFixedWidth(Width);
        return e;
    };
    AltTechDescriptionEC = edit("AltTechDescriptionEC", 320);
    AltTechEnergySavedEC = edit("AltTechEnergySavedEC");
    AltTechEnergyUsedEC = edit("AltTechEnergyUsedEC");
    AltTechFuelTypeSavedCB = Named<CodedComboBox>(QStringLiteral("AltTechFuelTypeSavedCB"), this);
    AltTechFuelTypeUsededCB = Named<CodedComboBox>(QStringLiteral("AltTechFuelTypeUsededCB"), this);
    // Saved and used fuels share one set of items, so a fuel code means the same in both lists.
    AltTechFuelTypeSavedCB->addItems(AppendixQFuelItems());
    AltTechFuelTypeUsededCB->addItems(AppendixQFuelItems());
    LocalEmissionsSavedEC = edit("LocalEmissionsSavedEC");
    LocalEmissionsCreatedEC = edit("LocalEmissionsCreatedEC");
    rows->addRow(QStringLiteral("Description of new technology"), AltTechDescriptionEC);
    rows->addRow(QStringLiteral("Energy saved (kWh/year)"), AltTechEnergySavedEC);
    rows->addRow(QStringLiteral("Type of fuel saved"), AltTechFuelTypeSavedCB);
    rows->addRow(QStringLiteral("Energy used (kWh/year)"), AltTechEnergyUsedEC);
    rows->addRow(QStringLiteral("Type of fuel used"), AltTechFuelTypeUsededCB);
    rows->addRow(QStringLiteral("Emissions saved (CO2/year)"), LocalEmissionsSavedEC);
    rows->addRow(QStringLiteral("Emissions created (CO2/year)"), LocalEmissionsCreatedEC);
    MonthlyValuesCB =
        Named<QCheckBox>(QStringLiteral("MonthlyValuesCB"), this, QStringLiteral("Monthly values"));
    rows->addRow(MonthlyValuesCB);
    MonthlyValuesForCB = Named<CodedComboBox>(QStringLiteral("MonthlyValuesForCB"), this);
    // The text before the bar is the item's code, here 0, which is what Fill() passes to
    // selectCode.
    MonthlyValuesForCB->addItem(QStringLiteral("0|Air change rates"));
    rows->addRow(QStringLiteral("Values for"), MonthlyValuesForCB);

    // Row 0 holds the month names and row 1 the values. Clear(), Fill() and Values() all rely on
    // the values being in row 1.
    MonthlyValuesSG = new QTableWidget(2, kMonths, this);
    MonthlyValuesSG->setObjectName(QStringLiteral("MonthlyValuesSG"));
    MonthlyValuesSG->horizontalHeader()->hide();
    MonthlyValuesSG->verticalHeader()->hide();
    for (int month = 0; month < kMonths; ++month) {
        MonthlyValuesSG->setColumnWidth(month, 64);
        auto* name = new QTableWidgetItem(QLatin1String(kMonthNames[month]));
        // Enabled but neither selectable nor editable, so the user cannot overwrite a month name;
        // the value cells keep the default flags and can be typed in.
        name->setFlags(Qt::ItemIsEnabled);
        MonthlyValuesSG->setItem(0, month, name);
    }
    // Twelve columns of 64 pixels plus 4 for the frame make 772. The scroll bars are off, so a
    // change to the column width must be made here too or months would be cut off.
    MonthlyValuesSG->setFixedSize(kMonths * 64 + 4, 2 * MonthlyValuesSG->rowHeight(0) + 4);
    MonthlyValuesSG->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MonthlyValuesSG->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(MonthlyValuesSG);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    OKBtn = Named<QPushButton>(QStringLiteral("OKBtn"), this, QStringLiteral("OK"));
    OKBtn->setDefault(true);
    CancelBtn = Named<QPushButton>(QStringLiteral("CancelBtn"), this, QStringLiteral("Cancel"));
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    layout->addLayout(buttons);
    connect(OKBtn, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
    // Comes last because it touches nearly all the controls made above. It also undoes the first
    // item that the combo boxes select by themselves when they are filled.
    Clear();
}

TNewEditAppendixQItem::~TNewEditAppendixQItem() = default;

// Leaves row 0 of the grid alone, so the month names outlive it. The lists go to -1, which is no
// choice, and not to their first item.
void TNewEditAppendixQItem::Clear() {
    MonthlyValuesCB->setChecked(false);
    for (CodedComboBox* list :
         {MonthlyValuesForCB, AltTechFuelTypeSavedCB, AltTechFuelTypeUsededCB})
        list->setCurrentIndex(-1);
    for (QLineEdit* edit : {AltTechEnergySavedEC, AltTechEnergyUsedEC, LocalEmissionsSavedEC,
                            LocalEmissionsCreatedEC, AltTechDescriptionEC})
        edit->clear();
    for (int month = 0; month < kMonths; ++month)
        SetCell(MonthlyValuesSG, 1, month, QString());
}

// Starts from Clear() because some fields below are set under a condition; without it they would
// keep what an earlier row left there.
void TNewEditAppendixQItem::Fill(const QString& Row) {
    Clear();
    AltTechDescriptionEC->setText(Row.section(QLatin1Char('|'), 0, 0));
    AltTechEnergySavedEC->setText(Fixed4(AltTechEnergySaved(Row)));
    AltTechEnergyUsedEC->setText(Fixed4(AltTechEnergyUsed(Row)));
    // A row of the older layout has the two emission fields empty: so are the edits.
    if (!Row.section(QLatin1Char('|'), 5, 5).isEmpty())
        LocalEmissionsSavedEC->setText(Fixed4(AltTechLocalEmissionsSaved(Row)));
    // Looks at the raw field and not at the parsed number, so a missing value stays an empty edit
    // while a stored zero is shown as "0.0000".
    if (!Row.section(QLatin1Char('|'), 6, 6).isEmpty())
        LocalEmissionsCreatedEC->setText(Fixed4(AltTechLocalEmissionsCreated(Row)));
    AltTechFuelTypeSavedCB->selectCode(QString::number(AltTechFuelTypeSaved(Row)));
    AltTechFuelTypeUsededCB->selectCode(QString::number(AltTechFuelTypeUsed(Row)));
    // A negative code means that the row names no use for its monthly values; the list then stays
    // at the -1 set by Clear().
    const int valuesFor = AltTechMonthlyValuesFor(Row);
    if (valuesFor >= 0)
        MonthlyValuesForCB->selectCode(QString::number(valuesFor));
    // The tick and the figures are loaded independently: the twelve values are put in the grid
    // even when the row has the tick off. AltTechMonthlyValue counts months from 1, so column 0
    // takes month 1 and column 11 takes month 12.
    MonthlyValuesCB->setChecked(AltTechHasMonthlyValues(Row));
    for (int month = 0; month < kMonths; ++month)
        SetCell(MonthlyValuesSG, 1, month, Fixed4(AltTechMonthlyValue(Row, month + 1)));
}

// The energy and emission edits are turned into numbers, but the monthly cells are passed on as
// text, just as typed. They are included whether or not the box is ticked, with hasMonthlyValues
// carrying the tick.
AppendixQItemValues TNewEditAppendixQItem::Values() const {
    AppendixQItemValues values;
    values.description = AltTechDescriptionEC->text();
    values.energySaved = EditReal(AltTechEnergySavedEC);
    values.fuelSavedItem = AltTechFuelTypeSavedCB->currentText();
    values.energyUsed = EditReal(AltTechEnergyUsedEC);
    values.fuelUsedItem = AltTechFuelTypeUsededCB->currentText();
    values.localEmissionsSaved = EditReal(LocalEmissionsSavedEC);
    values.localEmissionsCreated = EditReal(LocalEmissionsCreatedEC);
    values.monthlyValuesForItem = MonthlyValuesForCB->currentText();
    values.hasMonthlyValues = MonthlyValuesCB->isChecked();
    for (int month = 0; month < kMonths; ++month)
        values.monthlyValues[static_cast<std::size_t>(month)] = Cell(MonthlyValuesSG, 1, month);
    return values;
}

// Cancel passes unchecked, since nothing is to be stored then.
bool TNewEditAppendixQItem::canClose(int result) {
    if (result == QDialog::Rejected)
        return true;
    // Trimmed for the test, so a description of blanks counts as empty. Values() returns the text
    // untrimmed.
    const QString description = AltTechDescriptionEC->text().trimmed();
    // The description is the first field of a "|"-separated row in a "¬"-joined list: either
    // character would shift every field of the row when it is read back.
    const char* message =
        description.isEmpty() ? "Enter a \"Description of new technology\"."
        : description.contains(QLatin1Char('|')) || description.contains(QChar(0x00AC))
            ? "The \"Description of new technology\" may not contain \"|\" or \"¬\"."
            : nullptr;
    if (!message)
        return true;
    AltTechDescriptionEC->setFocus();
    // The text holds "¬", which takes two bytes in UTF-8; read as Latin-1 it would show a stray
    // character before it.
    ShowInformation(QString::fromUtf8(message));
    return false;
}
