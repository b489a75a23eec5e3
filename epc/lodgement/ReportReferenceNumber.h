#pragma once

#include <QDate>
#include <QString>

#include <optional>

// Report reference numbers (RRNs): twenty digits in five groups of four joined by "-", made
// from the dwelling's UPRN, the report date, a random part and the report type, with a check
// digit, and with the digit positions mixed so that numbers of one address and day do not look
// alike. The position table and the date digit substitution are constants of this program and
// never change: a changed table would make other numbers for the same inputs.

// The refusal of an address number of the wrong length.
struct TKivo_GenerateRRN_Exception {
    QString Message = QStringLiteral("UPRN must be 10 or 12 digits in Length");
};

// The RRN, or the refusal (then no RRN).
struct GenerateRRNResult {
    QString Rrn;
    std::optional<TKivo_GenerateRRN_Exception> Error;
    bool ok() const { return !Error.has_value(); }
};

class TGenerateRRN {
public:
    // The RRN of UPRN (the first "UPRN-" and then the first "NPRN-" removed; the rest must be
    // 10 or 12 characters long), the report date, the report type and RandomDigit (-1: a value
    // 0 to 99 drawn from the program's random generator).
    static GenerateRRNResult GenerateRRN(const QString& UPRN, const QDate& ReportDate,
                                         int ReportType, int RandomDigit = -1);
};
