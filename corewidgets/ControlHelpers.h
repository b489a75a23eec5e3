#pragma once

class QAbstractButton;
class QButtonGroup;
class QDoubleSpinBox;
class QSpinBox;
class QString;
class QWidget;

// Hides Control and, when it is a check box or a radio button, clears its check (a radio
// button of an exclusive group too).
void HideAndUncheck(QWidget* Control);

// Clears the check of every button of Group, or of every check box and radio button that
// Container holds directly (a radio group's buttons), leaving none checked: a radio group with
// no choice made is a state the dialogs read. Clearing runs no click rule of a radio button.
void UncheckAllButtons(QButtonGroup* Group);
void UncheckAllButtons(QWidget* Container);

// The "visible" of the data-entry rules and checks: the control's own visible flag and its
// parents', whatever tab is current, so a dialog checked before it is shown, or with the
// control's tab in the back, answers as a shown one. The pages of a tab or stacked widget are
// not counted as hidden.
bool ShownOnPage(const QWidget* Control);

// A spin edit without bounds: it takes any integer (or real) typed or set.
void SetUnbounded(QSpinBox* Edit);
void SetUnbounded(QDoubleSpinBox* Edit);

// A hint becomes the control's tool tip; its line breaks (CR LF, CR or LF) break the tip's lines.
void SetHint(QWidget* Control, const QString& Hint);
