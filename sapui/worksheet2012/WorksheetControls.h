#pragma once

class QComboBox;
class QLineEdit;

// How the SAP 2009/2012 worksheet dialog puts the dwelling's values into its controls and reads
// them back, for every tab alike. Setting a text from code runs the edit's change rule (as the
// loading order assumes); choosing a list item from code runs none.

// A real in fixed decimals ("%0.2f" for areas, heights and most reals; "%0.3f", "%0.4f" or
// "%0.1f" where a tab says so).
void SetEditReal(QLineEdit* Edit, double Value, int Decimals = 2);
// The text read leniently: a decimal number with a point as far as it goes; an empty text, or one
// that does not start with a number, reads 0 and raises no error.
double EditReal(const QLineEdit* Edit);
// A count ("%d"), and back: a text that is not an integer reads -1.
void SetEditCount(QLineEdit* Edit, int Value);
int EditCount(const QLineEdit* Edit);
// An enumeration with an undefined member 0 shown as list indexes: item = stored value - 1 (a
// value of 0 leaves no item chosen), and the value stored back is item + 1 (no item gives 0).
void SetEnumerationItem(QComboBox* List, int StoredValue);
int EnumerationValue(const QComboBox* List);
