#pragma once

#include <QString>

// The solar photovoltaic and micro-wind payback report of the payback calculation selected in
// the project tree, page by page (1 to 3): page 1 the system summary and every input, page 2 the
// generation chart, page 3 the payback chart and the first year's summary. Any other page draws
// the headers only; while measuring nothing is drawn. The page routine sends every page of a
// payback calculation here (registered in the report hooks) and draws the footer after it.
void DrawPVPaybackReport(int Page);

// The payback period of so many months as printed: "%dy %dm", "n/a" below one month.
QString PaybackPeriodText(int Months);

// The chart image asked of a chart, pixels, and the width it is printed at on every canvas.
inline constexpr int PaybackChartImagePixels = 500;
inline constexpr double PaybackChartWidthMM = 135;
