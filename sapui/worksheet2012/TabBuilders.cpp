#include "sapui/worksheet2012/TabBuilders.h"

#include <QFormLayout>
#include <QGroupBox>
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
