/*
 * Wires a rule without arguments to the Qt signal that fits each kind of control. The lambdas drop
 * the signal's arguments or use them to filter out events that must not run the rule. Each
 * connection owns its rule, so whatever the rule captures by reference must live as long as the
 * connection. Connecting runs nothing: a control's initial state needs its rule called separately.
 */
#include "corewidgets/dialogs/DialogRules.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>

void ConnectClickRule(QCheckBox* Box, QObject* Context, DialogRule Rule) {
    QObject::connect(Box, &QCheckBox::toggled, Context, [Rule = std::move(Rule)](bool) { Rule(); });
}

void ConnectClickRule(QRadioButton* Button, QObject* Context, DialogRule Rule) {
    QObject::connect(Button, &QRadioButton::toggled, Context,
                     [Rule = std::move(Rule)](bool checked) {
                         // Moving the choice between two exclusive buttons emits toggled(false)
                         // for one and toggled(true) for the other; only the second passes.
                         if (checked)
                             Rule();
                     });
}

void ConnectClickRule(QButtonGroup* Group, QObject* Context, DialogRule Rule) {
    QObject::connect(Group, &QButtonGroup::idToggled, Context,
                     [Rule = std::move(Rule)](int, bool checked) {
                         if (checked)
                             Rule();
                     });
}

void ConnectChangeRule(QLineEdit* Edit, QObject* Context, DialogRule Rule) {
    QObject::connect(Edit, &QLineEdit::textChanged, Context,
                     [Rule = std::move(Rule)](const QString&) { Rule(); });
}

void ConnectChangeRule(QSpinBox* Edit, QObject* Context, DialogRule Rule) {
    QObject::connect(Edit, &QSpinBox::textChanged, Context,
                     [Rule = std::move(Rule)](const QString&) { Rule(); });
}

void ConnectChangeRule(QDoubleSpinBox* Edit, QObject* Context, DialogRule Rule) {
    QObject::connect(Edit, &QDoubleSpinBox::textChanged, Context,
                     [Rule = std::move(Rule)](const QString&) { Rule(); });
}

// activated also fires when the user picks the item already current, so the rule must tolerate a
// run with nothing changed.
void ConnectChoiceRule(QComboBox* List, QObject* Context, DialogRule Rule) {
    QObject::connect(List, &QComboBox::activated, Context,
                     [Rule = std::move(Rule)](int) { Rule(); });
}

void ConnectRowClickRule(QTableWidget* Grid, QObject* Context, DialogRule Rule) {
    QObject::connect(Grid, &QTableWidget::currentCellChanged, Context,
                     [Rule = std::move(Rule)](int row, int, int previousRow, int) {
                         // From row 2, column 0 to row 2, column 3 nothing runs; clearing the
                         // current cell gives row -1 and does run the rule.
                         if (row != previousRow)
                             Rule();
                     });
}
