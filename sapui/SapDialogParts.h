#pragma once

#include <QString>
#include <QStringList>

class CodedComboBox;
class QBoxLayout;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QWidget;

// Small builders of named controls that the SAP dialogs share (the edits, labels and button row
// are uvalueui/material/DialogParts.h).

QPushButton* NamedButton(const QString& Caption, const QString& Name);
QCheckBox* NamedCheck(const QString& Caption, const QString& Name);
QRadioButton* NamedRadio(const QString& Caption, const QString& Name);
// A list of the items given with none chosen.
QComboBox* NamedList(const QString& Name, const QStringList& Items = {}, bool Editable = false);
CodedComboBox* NamedCodedList(const QString& Name, const QStringList& Items = {});
// A spin edit of 0 to Maximum.
QSpinBox* NamedSpin(const QString& Name, int Maximum);
// An edit of a fixed width in pixels.
QLineEdit* FixedWidthEdit(const QString& Name, QWidget* Parent, int Width = 70);
// The read-only guidance, shown beside the summer air change inputs of the SAP 2005 and SAP
// 2009/2012 dialogs, on when cross ventilation may be assumed and what each window opening means.
QPlainTextEdit* OverheatingGuidanceMemo(QWidget* Parent);

// The button row below the pages of the SAP 9.70 and SAP 2005 worksheet dialogs: "<< Last" and
// "Next >>" at the left, "Apply", OK (the default, captioned OkCaption), "Cancel" and "&Help" at
// the right, named LastBT, NextBT, Button1, OKBtn, CancelBtn and HelpBT, added to Layout.
struct WorksheetButtonRow {
    QPushButton* Last;
    QPushButton* Next;
    QPushButton* Apply;
    QPushButton* Ok;
    QPushButton* Cancel;
    QPushButton* Help;
};
WorksheetButtonRow AddWorksheetButtons(QWidget* Dialog, QBoxLayout* Layout,
                                       const QString& OkCaption);
