#pragma once

#include "sapmodel/SapEnumerations.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

// What a problem is about when it concerns the program's own data, which the input checks of a
// SAP 2009/2012 dwelling list one line per subject: a fuel without a unit price, a product of the
// notional dwelling missing from the loaded product database, a postcode without a climate row, a
// heating system without a row in the heating tables.
enum class RunProblemSubject : std::uint8_t {
    Other = 0,
    FuelWithoutPrice,       // Name: the fuel's name, Number: its fuel id
    NotionalProductMissing, // Number: the product index
    PostcodeWithoutClimate, // Name: the postcode
    HeatingRowMissing,      // Name: the heating system's name; What: the line the checks list
};

// A gap found by a worksheet run in a dwelling's inputs or in the program's data that would make
// the results look valid although they are wrong: a missing input, a missing price, a table row
// not backed for the dwelling's version. The run still computes every figure; a problem of the
// rated dwelling's own figures takes away its SAP rating.
struct RunProblem {
    RunProblem() = default;
    RunProblem(V98SAPTypes Kind, QString Text, RunProblemSubject About = RunProblemSubject::Other,
               QString AboutName = {}, int AboutNumber = 0)
        : DwellingKind(Kind), What(std::move(Text)), Subject(About), Name(std::move(AboutName)),
          Number(AboutNumber) {}

    // Which dwelling of the run it was found in: the actual dwelling, its target or its ratings
    // dwelling.
    V98SAPTypes DwellingKind = V98SAPTypes::ActualDER_V98SAPTypes;
    // What is missing or wrong, as the reports show it ("ventilation type not given").
    QString What;
    // The subject of a gap in the program's data, with its name and number; Other for the rest.
    RunProblemSubject Subject = RunProblemSubject::Other;
    QString Name;
    int Number = 0;

    bool operator==(const RunProblem&) const = default;
};

// The problems of one run, of the dwelling that started it and of the nested runs of its target
// and ratings dwellings, in the order found.
using RunProblems = std::vector<RunProblem>;

// True when Problems hold none of the Kind dwelling's own: that dwelling then has a SAP rating.
inline bool HasNoProblemOf(const RunProblems& Problems, V98SAPTypes Kind) {
    return std::none_of(Problems.begin(), Problems.end(),
                        [Kind](const RunProblem& p) { return p.DwellingKind == Kind; });
}

// Why the Kind dwelling has no SAP rating: the texts of its problems joined by "; "; empty when
// it has none.
inline QString NoSapRatingReasonOf(const RunProblems& Problems, V98SAPTypes Kind) {
    QStringList reasons;
    for (const RunProblem& problem : Problems)
        if (problem.DwellingKind == Kind)
            reasons << problem.What;
    return reasons.join(QStringLiteral("; "));
}

// The rating text of a dwelling without a SAP rating: "No SAP rating: " and the reason.
inline QString NoSapRatingText(const QString& Reason) {
    return QStringLiteral("No SAP rating: ") + Reason;
}
