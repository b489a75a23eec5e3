/*
 * Changes or reads the state of Qt widgets on behalf of dialogs. Hiding one control and sweeping a
 * group or a container both end in uncheck, which lifts radio-button exclusivity just for the
 * moment of the change. ShownOnPage climbs the parent chain reading Qt's hidden flags. The
 * spin-range and tool-tip setters need a real widget, while the other public helpers accept null.
 */
#include "corewidgets/ControlHelpers.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <limits>

namespace {

// A radio button cannot be unchecked while it is exclusive, by itself or in a group.
void uncheck(QAbstractButton* button) {
    if (!button->isChecked())
        return;
    // Both settings are remembered first, so a group or button that was not exclusive does not
    // become so afterwards.
    QButtonGroup* group = button->group();
    const bool groupExclusive = group != nullptr && group->exclusive();
    const bool exclusive = button->autoExclusive();
    if (groupExclusive)
        group->setExclusive(false);
    button->setAutoExclusive(false);
    button->setChecked(false);
    button->setAutoExclusive(exclusive);
    if (groupExclusive)
        group->setExclusive(true);
}

// Qt also marks a widget hidden before its first show; only together with the explicit flag does
// that mean it was hidden on purpose.
bool explicitlyHidden(const QWidget* widget) {
    return widget->testAttribute(Qt::WA_WState_Hidden) &&
           widget->testAttribute(Qt::WA_WState_ExplicitShowHide);
}

} // namespace

void HideAndUncheck(QWidget* Control) {
    if (Control == nullptr)
        return;
    Control->hide();
    if (qobject_cast<QCheckBox*>(Control) != nullptr ||
        qobject_cast<QRadioButton*>(Control) != nullptr)
        uncheck(static_cast<QAbstractButton*>(Control));
}

void UncheckAllButtons(QButtonGroup* Group) {
    if (Group == nullptr)
        return;
    for (QAbstractButton* button : Group->buttons())
        uncheck(button);
}

void UncheckAllButtons(QWidget* Container) {
    if (Container == nullptr)
        return;
    for (QAbstractButton* button :
         Container->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
        if (qobject_cast<QCheckBox*>(button) != nullptr ||
            qobject_cast<QRadioButton*>(button) != nullptr)
            uncheck(button);
}

bool ShownOnPage(const QWidget* Control) {
    for (const QWidget* widget = Control; widget != nullptr; widget = widget->parentWidget()) {
        // Whether the window itself is shown (yet, or still) does not count.
        if (widget->isWindow())
            return true;
        // A stacked widget hides its pages other than the current one, and a tab widget keeps its
        // pages in a stacked widget, so a page's own flag tells only which tab is in front.
        const bool page = qobject_cast<const QStackedWidget*>(widget->parentWidget()) != nullptr;
        if (!page && explicitlyHidden(widget))
            return false;
    }
    return Control != nullptr;
}

void SetUnbounded(QSpinBox* Edit) {
    Edit->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

void SetUnbounded(QDoubleSpinBox* Edit) {
    // lowest() is the most negative double; min() would be the smallest positive one and shut out
    // zero and negatives.
    Edit->setRange(std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max());
}

void SetHint(QWidget* Control, const QString& Hint) {
    QString tip = Hint;
    // The pair goes first: "a\r\nb" becomes one break, where replacing the lone CR first would
    // leave two.
    tip.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    tip.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    Control->setToolTip(tip);
}
