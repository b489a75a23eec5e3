/*
 * Builds captioned form groups and turns widget state into plain numbers and back: radio buttons
 * into 1, 2, ... with 0 for none checked, a list selection into a row or -1. The string lists at
 * the end caption pick lists, and their order fixes the numbers stored for them.
 */
#include "sapui/worksheet2012/TabBuilders.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QListWidget>
#include <QRadioButton>

QGroupBox* FormGroup(const QString& Caption, const QString& Name, QWidget* Parent,
                     QFormLayout*& Rows) {
    auto* group = new QGroupBox(Caption, Parent);
    if (!Name.isEmpty())
        group->setObjectName(Name);
    Rows = new QFormLayout(group);
    Rows->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    return group;
}

void CheckNumberedButton(std::initializer_list<QRadioButton*> Buttons, int Value) {
    int number = 1;
    // With Value 2 the second button gets checked. A value without a button, such as 0, touches
    // none of them.
    for (QRadioButton* button : Buttons)
        if (number++ == Value)
            button->setChecked(true);
}

int CheckedButtonNumber(std::initializer_list<const QRadioButton*> Buttons) {
    int number = 1;
    for (const QRadioButton* button : Buttons) {
        if (button->isChecked())
            return number;
        ++number;
    }
    return 0;
}

int SelectedListRow(const QListWidget* List) {
    // The current row can exist without being selected, so the selection is tested as well.
    const int row = List->currentRow();
    return row >= 0 && row < List->count() && List->currentItem() &&
                   List->currentItem()->isSelected()
               ? row
               : -1;
}

const QStringList kSolarPitchNames = {"Horizontal", "30 degrees", "45 degrees", "60 degrees",
                                      "Vertical"};
const QStringList kSolarDirectionNames = {"South", "SE/SW", "East/West", "NE/NW", "North"};
const QStringList kSolarOvershadingNames = {
    "Heavy (>80 % sky blocked)", "Significant (>60-80 % sky blocked) ",
    "Modest (20-60 % sky blocked) ", "None or very little  (<20 % sky blocked)"};
