#pragma once

#include <QString>

class QDialog;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QWidget;

// Small builders the U-value dialogs share: named controls and the button row.

// A line edit with the object name given.
QLineEdit* NamedEdit(const QString& Name, QWidget* Parent = nullptr);
// A label with the object name given (empty: none).
QLabel* NamedLabel(const QString& Text, const QString& Name = {}, QWidget* Parent = nullptr);
// The OK button ("OKBtn") and, when asked, the Cancel button ("CancelBtn"),
// wired to accept and reject of Dialog.
QDialogButtonBox* OkCancelButtons(QDialog* Dialog, bool WithCancel = true);
