/*
 * Builds a two-tab dialog in its constructor, connects the rules last and counts their runs in
 * public fields that tests read. When a close is tried, canClose notes the result, collects the
 * controls' values with saveTo and hands the messages from KitTestChecks to the walker. Once the
 * close goes ahead, closing copies the values to closedWith unless the dialog was cancelled.
 * Checks and tests find controls by object name, so a name changed in the constructor must be
 * changed there too.
 */
#pragma once

// A small dialog built on the dialog kit the way the data-entry dialogs are:
// two tabs, rules wired through the kit's helpers, a model value moved in and
// out with loadFrom/saveTo, close checks from a plain function of its values.
// Shared by the kit's tests and its screenshot check.

#include "core/seams/CloseCheckMessage.h"
#include "corewidgets/ControlHelpers.h"
#include "corewidgets/StringGrid.h"
#include "corewidgets/dialogs/CalvixDialog.h"
#include "corewidgets/dialogs/CloseCheckWalker.h"
#include "corewidgets/dialogs/CodedLists.h"
#include "corewidgets/dialogs/DialogRules.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

// The defaults fail each close check while the storeys are shown. Comparison covers new fields by
// itself, but loadFrom and saveTo must be extended by hand.
struct KitTestValues {
    QString width;
    int storeys = 0;
    bool sheltered = false;
    int ventilation = -1; // -1: none chosen
    QString fuelCode;
    bool operator==(const KitTestValues&) const = default;
};

// The close checks of the test dialog, in the order shown: a plain function of
// its values, as the model libraries write them.
inline CloseCheckMessages KitTestChecks(const KitTestValues& values, bool storeysShown) {
    // The order of the pushes is the order shown. A plain Information message ends the walk, so a
    // person sees one problem at a time, the width first.
    CloseCheckMessages messages;
    if (values.width.isEmpty())
        messages.push_back(CloseCheckMessage::Information(QStringLiteral("Enter a width."))
                               .focus(QStringLiteral("WidthEC"))
                               .onPage(0));
    // Ids start at 0, so any negative value means no choice.
    if (values.ventilation < 0)
        messages.push_back(
            CloseCheckMessage::Information(QStringLiteral("Select a ventilation type.")).onPage(0));
    // A hidden storeys field is not asked for; otherwise a sheltered dwelling with 0 storeys could
    // not be accepted, and the person could not see the field to correct it.
    if (storeysShown && values.storeys == 0)
        messages.push_back(
            CloseCheckMessage::Information(QStringLiteral("Enter the number of storeys."))
                .focus(QStringLiteral("StoreysSE"))
                .onPage(1));
    // Besides switching to page 1 and focusing the list, this one asks for it to drop open.
    if (values.fuelCode.isEmpty())
        messages.push_back(CloseCheckMessage::Information(QStringLiteral("Select a fuel."))
                               .focus(QStringLiteral("FuelCB"))
                               .onPage(1)
                               .droppingDown());
    return messages;
}

class KitTestDialog final : public CalvixDialog {
public:
    explicit KitTestDialog(QWidget* parent = nullptr) : CalvixDialog(parent) {
        setObjectName(QStringLiteral("KitTestDialog"));
        setWindowTitle(QStringLiteral("Dialog kit test"));
        pages = new QTabWidget(this);
        pages->setObjectName(QStringLiteral("TabbedNotebook"));

        // Created without a parent: addTab and the layouts take ownership of pages and controls.
        auto* dimensions = new QWidget;
        auto* form = new QFormLayout(dimensions);
        width = new QLineEdit;
        width->setObjectName(QStringLiteral("WidthEC"));
        form->addRow(QStringLiteral("&Width (m)"), width);
        // A single ampersand marks the shortcut key; a doubled one shows as an ampersand.
        sheltered = new QCheckBox(QStringLiteral("&Sheltered && exposed sides"));
        sheltered->setObjectName(QStringLiteral("ShelteredCB"));
        SetHint(sheltered,
                QStringLiteral("Tick when the dwelling is sheltered.\r\nSee the guide."));
        form->addRow(sheltered);
        ventilationGroup = new QGroupBox(QStringLiteral(" Ventilation "));
        ventilationGroup->setObjectName(QStringLiteral("VentilationRG"));
        auto* groupLayout = new QVBoxLayout(ventilationGroup);
        // A button group is not a widget and no layout adopts it, so it needs the dialog as its
        // parent.
        ventilation = new QButtonGroup(this);
        for (const QString& caption : {QStringLiteral("&Natural"), QStringLiteral("&Mechanical")}) {
            auto* button = new QRadioButton(caption);
            groupLayout->addWidget(button);
            // The id is the number of buttons before this one is added, so Natural is 0 and
            // Mechanical 1. loadFrom and saveTo rely on these ids; left to itself, Qt would give
            // negative ones.
            ventilation->addButton(button, ventilation->buttons().size());
        }
        form->addRow(ventilationGroup);
        pages->addTab(dimensions, QStringLiteral("&Dimensions"));

        auto* heating = new QWidget;
        auto* heatingForm = new QFormLayout(heating);
        storeys = new QSpinBox;
        storeys->setObjectName(QStringLiteral("StoreysSE"));
        SetUnbounded(storeys);
        heatingForm->addRow(QStringLiteral("Number of s&toreys"), storeys);
        fuel = new CodedComboBox;
        fuel->setObjectName(QStringLiteral("FuelCB"));
        fuel->addItems({QStringLiteral("1|Mains gas"), QStringLiteral("2|Bulk LPG"),
                        QStringLiteral("10|Heating oil")});
        // Adding items to an empty combo box selects the first, so the choice is cleared to let
        // the fuel check see that none was made.
        fuel->setCurrentIndex(-1);
        heatingForm->addRow(QStringLiteral("&Fuel"), fuel);
        grid = new QTableWidget(0, 3);
        grid->setObjectName(QStringLiteral("SystemsSG"));
        grid->setRowCount(2);
        SetGridFixedRows(grid, 2);
        // SetGridCell takes the column before the row, the reverse of QTableWidget: 2, 1 is the
        // third column of the second row.
        SetGridCell(grid, 0, 0, QStringLiteral("System"));
        SetGridCell(grid, 1, 0, QStringLiteral("Fraction"));
        SetGridCell(grid, 2, 0, QStringLiteral("Efficiency"));
        SetGridCell(grid, 2, 1, QStringLiteral("%"));
        // Two data rows below the two fixed ones; they are rows 2 and 3, filled next.
        SetGridDataRows(grid, 2);
        SetGridCell(grid, 0, 2, QStringLiteral("Main boiler"));
        SetGridCell(grid, 1, 2, QStringLiteral("0.90"));
        SetGridCell(grid, 2, 2, QStringLiteral("89.5"));
        SetGridCell(grid, 0, 3, QStringLiteral("Room heaters"));
        SetGridCell(grid, 1, 3, QStringLiteral("0.10"));
        SetGridCell(grid, 2, 3, QStringLiteral("65"));
        // Widths are taken from the texts, so this comes after the cells are filled.
        grid->resizeColumnsToContents();
        grid->setWordWrap(false);
        heatingForm->addRow(grid);
        pages->addTab(heating, QStringLiteral("&Heating"));

        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("OKBtn"));
        buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&OK"));
        buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("CancelBtn"));
        // Both buttons go through accept and reject, where the base class asks canClose as needed.
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(pages);
        layout->addWidget(buttons);

        // The rules: a sheltered dwelling hides the storeys; the rules count their runs.
        ConnectClickRule(sheltered, this, [this] {
            ++shelteredRuns;
            storeys->setVisible(!sheltered->isChecked());
        });
        // Connected after the controls are filled, so building the dialog leaves the counters at
        // 0.
        ConnectChangeRule(width, this, [this] { ++widthRuns; });
        ConnectChoiceRule(fuel, this, [this] { ++fuelRuns; });
        ConnectRowClickRule(grid, this, [this] { ++gridRuns; });
    }

    // Setting the controls runs the same rules as an edit, but only for real changes: loading
    // sheltered as false into a new dialog runs nothing, while true runs its rule once and hides
    // the storeys.
    void loadFrom(const KitTestValues& values) {
        width->setText(values.width);
        storeys->setValue(values.storeys);
        sheltered->setChecked(values.sheltered);
        // Only ids 0 and 1 have a button; button() returns null for others. An exclusive group
        // does not let its checked button be cleared directly, hence the helper for -1.
        if (values.ventilation >= 0)
            ventilation->button(values.ventilation)->setChecked(true);
        else
            UncheckAllButtons(ventilation);
        fuel->selectCode(values.fuelCode);
    }
    void saveTo(KitTestValues& values) const {
        values.width = width->text();
        values.storeys = storeys->value();
        values.sheltered = sheltered->isChecked();
        values.ventilation = ventilation->checkedId();
        values.fuelCode = fuel->currentCode();
    }

    QTabWidget* pages;
    QLineEdit* width;
    QCheckBox* sheltered;
    QGroupBox* ventilationGroup;
    QButtonGroup* ventilation;
    QSpinBox* storeys;
    CodedComboBox* fuel;
    QTableWidget* grid;
    int shelteredRuns = 0;
    int widthRuns = 0;
    int fuelRuns = 0;
    int gridRuns = 0;
    std::vector<int> checkedResults; // the results the close checks ran for
    KitTestValues closedWith;

protected:
    // Works on a fresh copy of the controls, so a refused close leaves closedWith as it was.
    // Whether the storeys are shown is asked at this moment, after their rule has run.
    bool canClose(int result) override {
        checkedResults.push_back(result);
        KitTestValues values;
        saveTo(values);
        return WalkCloseChecks(*this, pages, KitTestChecks(values, ShownOnPage(storeys)));
    }
    // A cancelled dialog leaves closedWith untouched, so callers see the values of the last
    // accepted close or the defaults.
    void closing(int result) override {
        if (result != QDialog::Rejected)
            saveTo(closedWith);
    }
};
