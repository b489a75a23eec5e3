#pragma once

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>

// What a person does in the element and opening editors, as the editors' rules see it.

// Chooses the item with that whole text as a person does (the list's choice rule runs); an item
// not in the list is a fault of the test.
inline bool ChooseItem(QComboBox* List, const QString& Text) {
    const int index = List->findText(Text, Qt::MatchExactly);
    if (index < 0)
        return false;
    List->setCurrentIndex(index);
    emit List->activated(index);
    return true;
}

// Lets the events queued by a show run (the first activation of an editor).
inline void RunQueuedEvents() {
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

// The dialog's OK button clicked (object name "OKBtn").
inline void ClickOk(QDialog& Dialog) {
    if (auto* ok = Dialog.findChild<QPushButton*>(QStringLiteral("OKBtn")))
        ok->click();
}
