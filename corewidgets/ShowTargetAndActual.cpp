/*
 * Writes a result and its limit into two widgets with two decimals and colours the result green or
 * red. The button form and the label form both take their verdict from ResultMeetsLimit, so they
 * agree on the same numbers.
 */
#include "corewidgets/ShowTargetAndActual.h"

#include "core/text/NumberFormat.h"

#include <QAbstractButton>
#include <QColor>
#include <QLabel>
#include <QPalette>

namespace {

constexpr double kLimitTolerance = 0.005;

void ColourFont(QWidget& Control, bool Pass) {
    QPalette palette = Control.palette();
    const QColor colour = Pass ? QColor(0, 128, 0) : QColor(255, 0, 0);
    // Labels take their text colour from WindowText and buttons from ButtonText; setting both lets
    // one function serve either.
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::ButtonText, colour);
    Control.setPalette(palette);
}

} // namespace

bool ResultMeetsLimit(double Limit, double Result) {
    // Against a limit of 0.30, a result of 0.304 passes and 0.31 fails; a result below the limit
    // passes by any distance.
    return Result - Limit <= kLimitTolerance;
}

void ShowTargetAndActual(QAbstractButton& ResultButton, QLabel& LimitLabel, double Limit,
                         double Result) {
    ResultButton.setText(FormatFixed(Result, 2));
    LimitLabel.setText(FormatFixed(Limit, 2) + u' ');
    ColourFont(ResultButton, ResultMeetsLimit(Limit, Result));
}

void ShowTargetAndActualWithUnits(QLabel& ResultLabel, QLabel& LimitLabel,
                                  const QString& ResultUnits, const QString& LimitUnits,
                                  double Limit, double Result) {
    ResultLabel.setText(FormatFixed(Result, 2) + ResultUnits);
    LimitLabel.setText(FormatFixed(Limit, 2) + LimitUnits);
    ColourFont(ResultLabel, ResultMeetsLimit(Limit, Result));
}
