#pragma once

#include <QString>

#include <initializer_list>

class QGroupBox;
class QRadioButton;
class QWidget;

// Builders the pages of the SAP 9.70 worksheet dialog share.

// A group box of that caption and object name.
QGroupBox* NamedGroup(const QString& Caption, const QString& Name, QWidget* Parent);

// One radio button of a group: where the dialog keeps it, its caption and its object name.
struct RadioItem {
    QRadioButton** button;
    const char* caption;
    const char* name;
};
// The buttons made and laid out in Box (in a row when Across, else in a column), none checked.
void AddRadios(QGroupBox* Box, std::initializer_list<RadioItem> Items, bool Across = false);

// The index of the checked one of Buttons, -1 for none.
int CheckedIndex(std::initializer_list<const QRadioButton*> Buttons);
// Checks the button of that index (none for an index outside them, leaving them all unchecked).
void CheckIndex(std::initializer_list<QRadioButton*> Buttons, int Index);
