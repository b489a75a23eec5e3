#pragma once

#include <QString>

class QAbstractButton;
class QLabel;

// The main window's display of a result against its limit.

// True when the result meets the limit: result - limit is at most 0.005, so a result that
// shows as the limit to two decimals passes.
bool ResultMeetsLimit(double Limit, double Result);

// The button shows the result "%0.2f", the label the limit "%0.2f " (with a trailing blank); the
// button's font is green when the result meets the limit, else red.
void ShowTargetAndActual(QAbstractButton& ResultButton, QLabel& LimitLabel, double Limit,
                         double Result);
// Both labels "%0.2f%s" with their units; the result label's font is coloured by the same rule.
void ShowTargetAndActualWithUnits(QLabel& ResultLabel, QLabel& LimitLabel,
                                  const QString& ResultUnits, const QString& LimitUnits,
                                  double Limit, double Result);
