/*
 * Builds a column of radio buttons and keeps them in one button group whose ids are the item
 * positions from 0, so that choosing, reading and counting all go through that group.
 */
#include "sapui/worksheet2005/RadioGroupBox.h"

#include "corewidgets/ControlHelpers.h"
#include "corewidgets/dialogs/DialogRules.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

RadioGroupBox::RadioGroupBox(const QString& Name, const QString& Caption, const QStringList& Items,
                             QWidget* Parent)
    : QGroupBox(Caption, Parent), m_group(new QButtonGroup(this)) {
    setObjectName(Name);
    auto* layout = new QVBoxLayout(this);
    for (int item = 0; item < Items.size(); ++item) {
        auto* radio = new QRadioButton(Items[item], this);
        radio->setObjectName(QStringLiteral("%1_%2").arg(Name).arg(item));
        // The explicit id makes item and button id equal; without it Qt would assign negative ids,
        // starting at -2.
        m_group->addButton(radio, item);
        layout->addWidget(radio);
    }
}

int RadioGroupBox::itemIndex() const {
    return m_group->checkedId();
}

void RadioGroupBox::setItemIndex(int Item) {
    // An index with no button, such as -1, gives null here and so clears the choice.
    if (QAbstractButton* chosen = m_group->button(Item))
        chosen->setChecked(true);
    else
        UncheckAllButtons(m_group);
}

QRadioButton* RadioGroupBox::button(int Item) const {
    // The cast holds because the constructor adds nothing but QRadioButtons; an index that is no
    // item gives null.
    return static_cast<QRadioButton*>(m_group->button(Item));
}

int RadioGroupBox::count() const {
    return static_cast<int>(m_group->buttons().size());
}

void RadioGroupBox::onClick(QObject* Context, std::function<void()> Rule) {
    ConnectClickRule(m_group, Context, std::move(Rule));
}
