#pragma once

#include "uvalueui/results/SeasonResultsWindow.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

class QTableWidget;
class QTableWidgetItem;

// What the results table shows of a construction for one season: one row per interface (row 0
// the outer face of the first layer, row k the face below layer k), column 0 "1" when the
// vapour pressure reaches the saturated pressure (a red row) and "0" otherwise, then the
// interface temperature, the dew point, the vapour and saturated vapour pressures (kPa), the
// season's and the annual build-up and, by the 2003 method, the worst and the peak build-up with
// their months; the layer names; the label over the season column; the message shown instead
// of the values ("..." when they show).
struct ResultsTableContents {
    QString SeasonLabel;
    std::vector<std::array<QString, 9>> Rows;
    QStringList Descriptions;
    QString Message = QStringLiteral("...");
    bool ShowResults = true;
    bool ShowIsoHeadings = false;
};
// Null (no construction, or one freed) gives empty grids.
ResultsTableContents MakeResultsTableContents(const TConstruction* Construction, bool WinterTime);

// "Results Table": the hygrothermal state of every interface of the construction for winter or
// summer, beside the main window, which refreshes it (UpdateGrid) on every change of its U-value
// display. Rows whose vapour pressure reaches the saturated pressure are red, the others green.
// Selecting an interface selects the two layers either side of it in the description grid.
// Placed at "ResultsFormTop" and "ResultsFormLeft"; the main window keeps "ResultsAlwaysOnTop"
// and "ResultsVisible" through the flags.
class TzResultsTableForm final : public SeasonResultsWindow {
public:
    explicit TzResultsTableForm(QWidget* parent = nullptr);

    static WindowPlacement Placement();

    // Refills both grids from the construction for the chosen season.
    void UpdateGrid();
    bool WinterTime = true;

    QTableWidget* DescriptionSG;
    QTableWidget* ResultsSG;
    // The headings over columns 5, 7 and 8 of the results grid.
    QTableWidgetItem* WinterSummerLB;
    QTableWidgetItem* WorstBuildupPanel;
    QTableWidgetItem* PeakBuildupPanel;

protected:
    void seasonChosen() override;
    void showEvent(QShowEvent* event) override;

private:
    void selectLayersOfInterface();
};
