#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <initializer_list>
#include <utility>

class QFormLayout;
class QGroupBox;
class QListWidget;
class QRadioButton;

// Small builders the tabs of the SAP 2009/2012 worksheet dialog share.

// A control of class W with the object name given, made with the other arguments (a caption)
// and Parent.
template <class W, class... Args>
W* Named(const QString& Name, QWidget* Parent, Args&&... Arguments) {
    auto* control = new W(std::forward<Args>(Arguments)..., Parent);
    control->setObjectName(Name);
    return control;
}

// A group box of that caption and object name (empty: none) holding a form layout of captioned
// rows, which is returned through Rows.
QGroupBox* FormGroup(const QString& Caption, const QString& Name, QWidget* Parent,
                     QFormLayout*& Rows);

// A heat source list: its rows sorted by their stored text, each drawn as its description
// (HeatSourceRowText). In CommunityHeatSources.cpp.
void ShowHeatSourceRowsSorted(QListWidget* List);

// Radio buttons that stand for the values 1, 2, ... in order: the button of Value checked (none
// for a value outside them), and the value of the checked one (0 for none).
void CheckNumberedButton(std::initializer_list<QRadioButton*> Buttons, int Value);
int CheckedButtonNumber(std::initializer_list<const QRadioButton*> Buttons);

// The selected row of a list, -1 for none or one past its end.
int SelectedListRow(const QListWidget* List);

// The pitch, direction and overshading items of the solar collector and photovoltaic groups
// (stored as item + 1, item + 1 and item).
extern const QStringList kSolarPitchNames;
extern const QStringList kSolarDirectionNames;
extern const QStringList kSolarOvershadingNames;
