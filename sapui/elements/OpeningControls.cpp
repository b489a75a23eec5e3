/*
 * Builds the radio boxes, air gap box and window size list for the opening editors, and converts
 * between their state and stored codes, sizes and areas. The makers name the widgets and hand back
 * pointers, which the caller keeps and passes to the reading and writing functions. Size texts are
 * read as whole millimetres, and unreadable text counts as 0.
 */
#include "sapui/elements/OpeningControls.h"

#include "core/text/NumberFormat.h"
#include "uvalueui/material/DialogParts.h"
#include "uvalueui/material/MaterialEditorRules.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

// The button has no parent yet; it gets one when its caller adds it to a box's layout.
QRadioButton* OpeningRadio(const QString& Caption, const QString& Name) {
    auto* button = new QRadioButton(Caption);
    button->setObjectName(Name);
    return button;
}

QLabel* BuddyLabel(const QString& Caption, QWidget* Buddy) {
    QLabel* label = NamedLabel(Caption);
    label->setBuddy(Buddy);
    return label;
}

// Columns must be at least 1, as it is a divisor. The buttons fill column by column: 7 captions in
// 3 columns give (7 + 2) / 3 = 3 rows, so item 4 lands in row 1, column 1. With no captions rows
// is 0, but the loop that divides by it does not run.
QGroupBox* RadioItemsBox(const QString& Title, const QString& Name, const QStringList& Captions,
                         int Columns, QButtonGroup*& Group) {
    auto* box = new QGroupBox(Title);
    box->setObjectName(Name);
    Group = new QButtonGroup(box);
    auto* grid = new QGridLayout(box);
    const int rows = (static_cast<int>(Captions.size()) + Columns - 1) / Columns;
    for (int i = 0; i < Captions.size(); ++i) {
        QRadioButton* button = OpeningRadio(Captions.at(i), Name + QString::number(i));
        // The id is the caption's index, which lets callers turn a checked id into an enumeration
        // value by arithmetic.
        Group->addButton(button, i);
        grid->addWidget(button, i % rows, i / rows);
    }
    return box;
}

AirGapControls MakeAirGapControls(QWidget* Owner) {
    AirGapControls c;
    c.Box = new QGroupBox(QStringLiteral(" Double-gla&zing air gap "), Owner);
    c.Box->setObjectName(QStringLiteral("AirGapGB"));
    c.Group = new QButtonGroup(c.Box);
    c.mm6 = OpeningRadio(QStringLiteral("6mm"), QStringLiteral("mm6RB"));
    c.mm12 = OpeningRadio(QStringLiteral("12mm"), QStringLiteral("mm12RB"));
    c.mm16 = OpeningRadio(QStringLiteral("16mm"), QStringLiteral("mm16RB"));
    c.Other = OpeningRadio(QStringLiteral("Other"), QStringLiteral("mmOtherRB"));
    c.Text = NamedEdit(QStringLiteral("AirGapEC"));
    c.Text->setMaximumWidth(60);
    auto* row = new QHBoxLayout(c.Box);
    for (QRadioButton* button : {c.mm6, c.mm12, c.mm16, c.Other}) {
        // Without an id given, Qt assigns negative ones, so the checked gap is found by asking the
        // buttons and not through checkedId.
        c.Group->addButton(button);
        row->addWidget(button);
    }
    row->addWidget(c.Text);
    row->addWidget(new QLabel(QStringLiteral("mm")));
    row->addStretch();
    return c;
}

AirGapButton CheckedAirGapButton(const AirGapControls& Controls) {
    if (Controls.mm6->isChecked())
        return AirGapButton::mm6;
    if (Controls.mm12->isChecked())
        return AirGapButton::mm12;
    if (Controls.mm16->isChecked())
        return AirGapButton::mm16;
    if (Controls.Other->isChecked())
        return AirGapButton::Other;
    return AirGapButton::None;
}

GlassSpaces CheckedAirGapCode(const AirGapControls& Controls) {
    return AirGapCodeOfButton(CheckedAirGapButton(Controls));
}

// The checked button ends up matching Code whatever was checked before. The undefined code and
// values without a case go on to the clearing below the switch.
void CheckAirGapCode(const AirGapControls& Controls, GlassSpaces Code) {
    switch (Code) {
    case GlassSpaces::id_6mm:
        Controls.mm6->setChecked(true);
        return;
    case GlassSpaces::id_12mm:
        Controls.mm12->setChecked(true);
        return;
    case GlassSpaces::id_16mm:
        Controls.mm16->setChecked(true);
        return;
    case GlassSpaces::id_OtherGlassSpace:
        Controls.Other->setChecked(true);
        return;
    case GlassSpaces::id_UndefinedGlasSpace:
        break;
    }
    // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted while the
    // buttons are cleared and then restored.
    Controls.Group->setExclusive(false);
    for (QAbstractButton* button : Controls.Group->buttons())
        button->setChecked(false);
    Controls.Group->setExclusive(true);
}

QComboBox* MakeStandardWindowsList() {
    auto* list = new QComboBox;
    list->setObjectName(QStringLiteral("StdWindowsCB"));
    list->setMaxVisibleItems(30);
    list->addItems(StandardWindowSizeItems());
    return list;
}

void WriteStandardWindowSize(const QComboBox& List, QLineEdit& Width, QLineEdit& Height,
                             QLineEdit& Area, int AreaDecimals) {
    const QStringList size = List.currentText().split(QStringLiteral(" x "));
    // Index -1 means nothing is chosen and 0 is the empty item; in both cases the edits keep their
    // contents.
    if (List.currentIndex() <= 0 || size.size() != 2)
        return;
    const int width = size.at(0).toInt();
    const int height = size.at(1).toInt();
    Width.setText(QString::number(width));
    Height.setText(QString::number(height));
    // The area is written last. Setting width and height can run the editor's own area rule, which
    // writes two decimals, and this line then puts the area in the requested precision.
    Area.setText(FormatFixed(WindowAreaOfSize(width, height), AreaDecimals));
}

void WriteAreaOfWindowSize(const QLineEdit& Width, const QLineEdit& Height, QLineEdit& Area) {
    const double area = WindowAreaOfSize(EditIntOrZero(Width), EditIntOrZero(Height));
    // With a missing or unreadable size the product is 0, and an area typed by hand is left alone.
    // A window of 1200 by 900 mm gives "1.08".
    if (area > 0)
        Area.setText(FormatFixed(area, 2));
}

// " 900 " reads as 900, while "12.5" and an empty text read as 0.
int EditIntOrZero(const QLineEdit& Edit) {
    bool ok = false;
    const int value = Edit.text().trimmed().toInt(&ok);
    return ok ? value : 0;
}
