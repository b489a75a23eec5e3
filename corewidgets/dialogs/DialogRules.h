#pragma once

#include <functional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QObject;
class QRadioButton;
class QSpinBox;
class QTableWidget;

// The events a dialog's rules hang on, with the meaning the data-entry
// dialogs rely on, one helper per kind so that no rule is wired to the wrong
// Qt signal. Context ends the connection when it is destroyed (the dialog).
using DialogRule = std::function<void()>;

// Click rule: a check box's runs whenever its state changes, from code or by
// the user; a radio button's, and a radio group's, whenever a button becomes
// checked (unchecking runs none). Setting the same state again runs nothing.
void ConnectClickRule(QCheckBox* Box, QObject* Context, DialogRule Rule);
void ConnectClickRule(QRadioButton* Button, QObject* Context, DialogRule Rule);
void ConnectClickRule(QButtonGroup* Group, QObject* Context, DialogRule Rule);

// Change rule: runs whenever the text changes, from code or by the user;
// setting an unchanged text runs nothing.
void ConnectChangeRule(QLineEdit* Edit, QObject* Context, DialogRule Rule);
void ConnectChangeRule(QSpinBox* Edit, QObject* Context, DialogRule Rule);
void ConnectChangeRule(QDoubleSpinBox* Edit, QObject* Context, DialogRule Rule);

// Choice rule of a drop-down list: runs only when the user chooses an item;
// an item chosen from code runs nothing, so a dialog that loads a list runs
// its cascade rules itself.
void ConnectChoiceRule(QComboBox* List, QObject* Context, DialogRule Rule);

// Click rule of a grid: runs when another row becomes current, from code or
// by the user; moving to another column of the same row runs nothing.
void ConnectRowClickRule(QTableWidget* Grid, QObject* Context, DialogRule Rule);

// Sets a dialog's guard (FromTheBack, Showing) for the lifetime of the
// object and puts back its previous value afterwards, so a nested write does
// not clear it early.
class ScopedFlag {
public:
    explicit ScopedFlag(bool& Flag, bool Value = true) : m_flag(Flag), m_previous(Flag) {
        Flag = Value;
    }
    ~ScopedFlag() { m_flag = m_previous; }
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;

private:
    bool& m_flag;
    bool m_previous;
};
