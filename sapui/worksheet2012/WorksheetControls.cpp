/*
 * Moves numbers between worksheet controls and plain values in write and read pairs, with reals
 * rounded to the decimals asked for on the way out.
 */
#include "sapui/worksheet2012/WorksheetControls.h"

#include "core/text/NumberFormat.h"
#include "uvalueui/material/MaterialEditorRules.h"

#include <QComboBox>
#include <QLineEdit>

void SetEditReal(QLineEdit* Edit, double Value, int Decimals) {
    Edit->setText(FormatFixed(Value, Decimals));
}

double EditReal(const QLineEdit* Edit) {
    return EditorReal(Edit->text());
}

void SetEditCount(QLineEdit* Edit, int Value) {
    Edit->setText(QString::number(Value));
}

int EditCount(const QLineEdit* Edit) {
    return EditorIntOrMinusOne(Edit->text().trimmed());
}

void SetEnumerationItem(QComboBox* List, int StoredValue) {
    // In a list of three items, stored 3 selects index 2, while 0 or 4 clears the choice, which
    // then reads back as 0.
    const int item = StoredValue - 1;
    List->setCurrentIndex(item >= 0 && item < List->count() ? item : -1);
}

int EnumerationValue(const QComboBox* List) {
    return List->currentIndex() < 0 ? 0 : List->currentIndex() + 1;
}
