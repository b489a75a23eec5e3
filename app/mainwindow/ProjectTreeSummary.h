#pragma once

#include "sapmodel/project/ProjectFinders.h"

#include <QString>
#include <optional>

// The texts the project tree shows for a clicked object: its kind, its results and the source of
// its boiler efficiency (the summary line "%s - %s %s %s" with the row's text), and the tree's
// new hint when the object changes it. Getting them calculates the object with messages
// suppressed (the caller's suppression is kept): a SAP 2009/2012 dwelling is recalculated at
// once, a SAP 9.70 or 2005 one marked for recalculation (its rating getters then run it), a
// construction calculated (checking condensation when asked).
struct ProjectTreeSummary {
    QString Kind;
    QString Results;
    QString BoilerEfficiency;
    std::optional<QString> Hint;
};
ProjectTreeSummary SummarizeProjectObject(const ProjectObject& Object, bool CheckCondensation);

// The summary line of a row: "%s - %s %s %s" of its text, the kind, the boiler-efficiency and
// the results texts.
QString ProjectTreeSummaryLine(const QString& RowText, const ProjectTreeSummary& Summary);

// The tree's hint for a construction: its description (and a line break when there is one),
// then one line per layer between the two surface layers: thickness in mm, name and thermal
// resistance with units, " (insulation)" for an insulation layer.
QString ConstructionHint(const TConstruction& Construction);

// The hint of the tree over a building.
inline const QString BuildingHint = QStringLiteral("Double click on an item to view or edit it");
