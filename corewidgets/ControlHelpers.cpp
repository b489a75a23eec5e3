#include "corewidgets/ControlHelpers.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QRadioButton>

void HideAndUncheck(QWidget* Control) {
    if (Control == nullptr)
        return;
    Control->hide();
    if (auto* box = qobject_cast<QCheckBox*>(Control)) {
        box->setChecked(false);
    } else if (auto* radio = qobject_cast<QRadioButton*>(Control)) {
        // A radio button cannot be unchecked while it is exclusive, by itself or in a group.
        QButtonGroup* group = radio->group();
        const bool groupExclusive = group != nullptr && group->exclusive();
        const bool exclusive = radio->autoExclusive();
        if (groupExclusive)
            group->setExclusive(false);
        radio->setAutoExclusive(false);
        radio->setChecked(false);
        radio->setAutoExclusive(exclusive);
        if (groupExclusive)
            group->setExclusive(true);
    }
}
