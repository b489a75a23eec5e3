#pragma once

#include <QDate>
#include <QString>

// The date of project information as printed on reports, "d mmmm yyyy" with
// English month names whatever the locale ("5 March 2026").
QString ProjectDateText(const QDate& Date);
