#pragma once

#include <QPicture>
#include <QSize>
#include <array>
#include <memory>
#include <vector>

class QChart;
class TSAP_V99_Dwelling;

// The two charts of a solar and wind payback calculation, built from the dwelling's payback
// results: the payback view of the main window shows them and the payback report prints them.

// The photovoltaic generation of each month (January first) in year Year of the period: the
// first year's generation less its degradation (real value 17, percent over 30 years) for each
// year: g - g x degradation / 30 / 100 x Year.
std::array<double, 12> PaybackGenerationForYear(const TSAP_V99_Dwelling& Dwelling, int Year);
// The balance of each month 0 to the end of the period: minus the running debt.
std::vector<double> PaybackBalanceByMonth(const TSAP_V99_Dwelling& Dwelling);

// The generation chart: one bar series "kWh generation per month", the bars "Jan" to "Dec" of
// year Year; bottom axis "Month", left axis "kWh".
std::unique_ptr<QChart> MakeGenerationChart(const TSAP_V99_Dwelling& Dwelling, int Year);
// The payback chart: title "Payback", no legend, one line of the balance over the period;
// bottom axis "Years" (labelled with the year numbers), left axis "£".
std::unique_ptr<QChart> MakePaybackChart(const TSAP_V99_Dwelling& Dwelling);

// The chart's image at Size pixels as recorded drawing, its bounding rectangle the image's: a
// printed chart stays vector drawing.
QPicture RecordChartPicture(QChart& Chart, QSize Size);
