#pragma once

#include <QString>

class QDialog;
class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

// Small builders the U-value dialogs share: named controls and the button row.

// A line edit with the object name given.
QLineEdit* NamedEdit(const QString& Name, QWidget* Parent = nullptr);
// A label with the object name given (empty: none).
QLabel* NamedLabel(const QString& Text, const QString& Name = {}, QWidget* Parent = nullptr);
// Check box, radio button, push button, combo box and group box with the
// caption and object name given (an empty name: none).
QCheckBox* NamedCheckBox(const QString& Caption, const QString& Name);
QRadioButton* NamedRadioButton(const QString& Caption, const QString& Name);
QPushButton* NamedPushButton(const QString& Caption, const QString& Name);
QComboBox* NamedComboBox(const QString& Name, bool Editable = false);
QGroupBox* NamedGroupBox(const QString& Caption, const QString& Name = {});
// The OK button ("OKBtn") and, when asked, the Cancel button ("CancelBtn"),
// wired to accept and reject of Dialog.
QDialogButtonBox* OkCancelButtons(QDialog* Dialog, bool WithCancel = true);
