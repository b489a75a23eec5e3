#pragma once

#include "sapmodel/SapEnumerations.h"
#include "sapmodel/openings/OpeningEditorRules.h"

#include <QString>
#include <QStringList>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;

// The controls the two opening editors share, and how they read and set them.

QRadioButton* OpeningRadio(const QString& Caption, const QString& Name);
// A caption whose "&" letter moves the focus to Buddy.
QLabel* BuddyLabel(const QString& Caption, QWidget* Buddy);

// A group box of radio buttons in Columns columns, one exclusive group whose ids are the item
// indexes; the buttons are named Name + index.
QGroupBox* RadioItemsBox(const QString& Title, const QString& Name, const QStringList& Captions,
                         int Columns, QButtonGroup*& Group);

// The air gap box: 6, 12 and 16 mm, "Other" and its own text in mm.
struct AirGapControls {
    QGroupBox* Box = nullptr;
    QButtonGroup* Group = nullptr;
    QRadioButton* mm6 = nullptr;
    QRadioButton* mm12 = nullptr;
    QRadioButton* mm16 = nullptr;
    QRadioButton* Other = nullptr;
    QLineEdit* Text = nullptr;
};
AirGapControls MakeAirGapControls(QWidget* Owner);
AirGapButton CheckedAirGapButton(const AirGapControls& Controls);
// The code of the checked button (6mm 1, 12mm 2, Other 3, 16mm 4), none 0.
GlassSpaces CheckedAirGapCode(const AirGapControls& Controls);
// Checks the button of Code; none for 0 or a value without a button.
void CheckAirGapCode(const AirGapControls& Controls, GlassSpaces Code);

// The window size list: an empty item and the standard sizes.
QComboBox* MakeStandardWindowsList();
// The standard size chosen (not the empty item) into the size edits ("%d") and its area with
// AreaDecimals into the area edit (the edits' own rules run as the size texts change).
void WriteStandardWindowSize(const QComboBox& List, QLineEdit& Width, QLineEdit& Height,
                             QLineEdit& Area, int AreaDecimals);
// The width or height edited: their product in m2 into the area edit ("%0.2f") when above 0.
void WriteAreaOfWindowSize(const QLineEdit& Width, const QLineEdit& Height, QLineEdit& Area);

// An integer edit as the opening editors read it: a text that is not an integer reads 0.
int EditIntOrZero(const QLineEdit& Edit);
