#pragma once

#include <QStringList>
#include <QWidget>

class QListWidget;
class TSAP_V99_Dwelling;

// The items of the missing data and anomalies list of a dwelling's input check: its anomaly lines
// ("%d|%s" of section 1 to 10 and message) grouped by section, in the order of the ten sections;
// each section with lines gives its name, then each line of its messages preceded by three
// blanks. A line of no known section is left out.
QStringList AnomalyListItems(const QStringList& AnomalyLines);

// "Missing data & anomalies": a sizeable tool window with only a close button, shown beside the
// SAP 2009/2012 worksheet dialog, listing the anomaly lines of the dwelling handed to UpdateList
// (the dwelling's own lines, never those of whichever dwelling was checked last). Section names
// are drawn bold, every item 2 pixels from the left.
class TAnomaliesListForm final : public QWidget {
public:
    explicit TAnomaliesListForm(QWidget* parent = nullptr);

    // Refills the list from the dwelling's anomaly lines; none: the list stays empty.
    void UpdateList(const TSAP_V99_Dwelling* Dwelling);

    QListWidget* AnomsLB;
};
