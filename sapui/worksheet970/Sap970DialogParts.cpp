/*
 * Makes the named group boxes and radio buttons of the dialog's pages, and converts between a
 * zero-based choice and the checked button of a list.
 */
#include "sapui/worksheet970/Sap970DialogParts.h"

#include "corewidgets/ControlHelpers.h"
#include "sapui/SapDialogParts.h"
#include "sapui/worksheet2012/TabBuilders.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QRadioButton>

QGroupBox* NamedGroup(const QString& Caption, const QString& Name, QWidget* Parent) {
    auto* box = new QGroupBox(Caption, Parent);
    box->setObjectName(Name);
    return box;
}

void AddRadios(QGroupBox* Box, std::initializer_list<RadioItem> Items, bool Across) {
    QBoxLayout* layout = Across ? static_cast<QBoxLayout*>(new QHBoxLayout(Box))
                                : static_cast<QBoxLayout*>(new QVBoxLayout(Box));
    // Each new button is written back through the item's pointer, so the caller's own pointer is
    // set once this returns.
    for (const RadioItem& item : Items) {
        *item.button = NamedRadio(QString::fromUtf8(item.caption), QString::fromLatin1(item.name));
        layout->addWidget(*item.button);
    }
    if (Across)
        layout->addStretch(1);
}

int CheckedIndex(std::initializer_list<const QRadioButton*> Buttons) {
    // The helper counts from 1, so its second button becomes index 1 and its 0 for none becomes
    // -1.
    return CheckedButtonNumber(Buttons) - 1;
}

void CheckIndex(std::initializer_list<QRadioButton*> Buttons, int Index) {
    CheckNumberedButton(Buttons, Index + 1);
}
