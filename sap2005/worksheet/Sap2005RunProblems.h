#pragma once

#include "sapmodel/SapEnumerations.h"

#include <QString>

#include <vector>

// A gap found by a worksheet run in a dwelling's inputs or in the program's data that would make
// the results look valid although they are wrong: a missing input, a missing price, a table row
// not backed for the dwelling's version. The run still computes every figure; a problem of the
// rated dwelling's own figures takes away its SAP rating.
struct RunProblem {
    // Which dwelling of the run it was found in: the actual dwelling, its target or its ratings
    // dwelling.
    V98SAPTypes DwellingKind = V98SAPTypes::ActualDER_V98SAPTypes;
    // What is missing or wrong, as the reports show it ("ventilation type not given").
    QString What;

    bool operator==(const RunProblem&) const = default;
};

// The problems of one run, of the dwelling that started it and of the nested runs of its target
// and ratings dwellings, in the order found.
using RunProblems = std::vector<RunProblem>;
