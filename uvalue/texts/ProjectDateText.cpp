/*
 * Uses the C locale, so the user's language cannot change the month.
 */
#include "uvalue/texts/ProjectDateText.h"

#include <QLocale>

QString ProjectDateText(const QDate& Date) {
    return QLocale::c().toString(Date, QStringLiteral("d MMMM yyyy"));
}
