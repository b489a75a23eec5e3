/*
 * Checks that HideAndUncheck hides a control and clears its tick, for a check box and for radio
 * buttons kept exclusive by their parent or by a QButtonGroup, and that a line edit keeps its
 * text.
 */
#include "corewidgets/ControlHelpers.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>
#include <gtest/gtest.h>

TEST(HideAndUncheck, HidesAndClearsChecksOfBoxesAndRadioButtons) {
    QWidget window;
    auto* box = new QCheckBox(&window);
    auto* first = new QRadioButton(&window);
    auto* second = new QRadioButton(&window);
    auto* grouped = new QRadioButton(&window);
    auto* other = new QRadioButton(&window);
    // Declared after the window, so it is destroyed first, while its buttons still exist.
    QButtonGroup group;
    group.addButton(grouped);
    group.addButton(other);
    auto* edit = new QLineEdit(QStringLiteral("text"), &window);
    window.show();
    box->setChecked(true);
    first->setChecked(true); // exclusive among the window's own radio buttons
    grouped->setChecked(true);

    for (QWidget* control : std::initializer_list<QWidget*>{box, first, grouped, edit})
        HideAndUncheck(control);

    EXPECT_TRUE(box->isHidden());
    EXPECT_FALSE(box->isChecked());
    EXPECT_TRUE(first->isHidden());
    EXPECT_FALSE(first->isChecked());
    EXPECT_TRUE(first->autoExclusive()); // its exclusivity is kept
    EXPECT_FALSE(second->isChecked());
    EXPECT_FALSE(grouped->isChecked());
    // Qt keeps one button checked in an exclusive group, so clearing it needs the exclusivity
    // lifted for a moment; it must be back afterwards.
    EXPECT_TRUE(group.exclusive());
    EXPECT_TRUE(edit->isHidden());
    EXPECT_EQ(edit->text(), QStringLiteral("text"));
    HideAndUncheck(nullptr);
}
