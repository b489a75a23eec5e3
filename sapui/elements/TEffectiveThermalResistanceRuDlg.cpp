/*
 * Fills a grid with radio buttons from a constant table of garages and gives back the caption of
 * the checked one as text. One button group spans the whole grid, so checking a value in one row
 * clears the choice in another. The closing form stores the object name of its checked button in a
 * static string, and the next form looks that name up among its own buttons.
 */
#include "sapui/elements/TEffectiveThermalResistanceRuDlg.h"

#include "core/ProgramState.h"
#include "uvalueui/material/DialogParts.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include <array>

namespace {

// The object name of the value checked when a form last closed; empty before the first.
QString& LastRuChoice() {
    static QString name;
    return name;
}
// The string is a static inside a function, built at its first use, so the reset can run even if
// no form was ever opened.
const ProgramState::ResetRegistrar ruChoiceRegistrar([] { LastRuChoice().clear(); });

// The values are kept as text because they become button captions and are returned unchanged by
// checkedValue.
struct GarageRuRow {
    const char* Garage;
    const char* Elements;
    const char* Inside;
    const char* Outside; // nullptr: none
};

// clang-format off
constexpr std::array<GarageRuRow, 6> kGarageRuRows = {{
    {"Single fully integral", "Side wall, end wall and floor", "0.68", "0.33"},
    {"Single fully integral", "One wall and floor", "0.54", "0.25"},
    {"Single, partially integral displaced forward", "Side wall, end wall and floor", "0.56", "0.26"},
    {"Double garage fully integral", "Side wall, end wall and floor", "0.59", "0.28"},
    {"Double, half integral", "Side wall, halves of the garage end wall and floor", "0.34", nullptr},
    {"Double, partially integral displaced forward", "Part of the garage side wall, end wall and some floor", "0.28", nullptr},
}};
// clang-format on

QLabel* Heading(const QString& Text) {
    auto* label = new QLabel(Text);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace

TEffectiveThermalResistanceRuDlg::TEffectiveThermalResistanceRuDlg(QWidget* parent)
    : CalvixDialog(parent) {
    setObjectName(QStringLiteral("TEffectiveThermalResistanceRuDlg"));
    setWindowTitle(QStringLiteral("Effective Thermal Resistance - Ru"));
    RuValues = new QButtonGroup(this);

    auto* table = new QGridLayout;
    table->setHorizontalSpacing(16);
    table->addWidget(Heading(QStringLiteral("Garage type")), 0, 0);
    table->addWidget(Heading(QStringLiteral("Elements between garage and dwelling")), 0, 1);
    table->addWidget(Heading(QStringLiteral("Inside*")), 0, 2);
    table->addWidget(Heading(QStringLiteral("Outside*")), 0, 3);
    int row = 1;
    for (const GarageRuRow& garage : kGarageRuRows) {
        table->addWidget(new QLabel(QString::fromLatin1(garage.Garage)), row, 0);
        table->addWidget(new QLabel(QString::fromLatin1(garage.Elements)), row, 1);
        const char* const values[] = {garage.Inside, garage.Outside};
        // Column 0 is the inside value and column 1 the outside one, placed in grid columns 2 and
        // 3. The names follow from this: "0.33" in the first row is RuOutside1, as row 0 holds the
        // headings, while the fifth row has RuInside5 but no outside button.
        for (int column = 0; column < 2; ++column) {
            if (values[column] == nullptr)
                continue;
            auto* button = new QRadioButton(QString::fromLatin1(values[column]));
            button->setObjectName(
                QStringLiteral("Ru%1%2")
                    .arg(column == 0 ? QStringLiteral("Inside") : QStringLiteral("Outside"))
                    .arg(row));
            RuValues->addButton(button);
            table->addWidget(button, row, 2 + column);
        }
        ++row;
    }

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(table);
    layout->addSpacing(8);
    layout->addWidget(new QLabel(QStringLiteral("* inside garage - when the insulated envelope of "
                                                "the dwelling goes round the outside of the "
                                                "garage")));
    layout->addWidget(new QLabel(QStringLiteral("* outside garage - when the walls separating the "
                                                "garage from the dwelling are the external "
                                                "walls")));
    layout->addWidget(OkCancelButtons(this));

    // The search works only after addLayout has made the dialog the parent of the grid's buttons;
    // before that findChild would find none. A name is kept rather than a pointer because the
    // buttons die with their form.
    if (!LastRuChoice().isEmpty())
        if (auto* last = findChild<QRadioButton*>(LastRuChoice()))
            last->setChecked(true);
}

QString TEffectiveThermalResistanceRuDlg::checkedValue() const {
    const QAbstractButton* checked = RuValues->checkedButton();
    return checked != nullptr ? checked->text() : QString();
}

void TEffectiveThermalResistanceRuDlg::closing(int result) {
    // The form keeps its state from one use to the next, whichever way it was left.
    const QAbstractButton* checked = RuValues->checkedButton();
    // With nothing checked the name becomes empty, so the next form also opens without a choice.
    LastRuChoice() = checked != nullptr ? checked->objectName() : QString();
    CalvixDialog::closing(result);
}
