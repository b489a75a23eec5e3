/*
 * Builds a report reference number by joining the address number, the disguised date, two random
 * digits and the report type, then moving the characters around. The digit sum of the joined text
 * modulo 7 is both the check digit and the choice of the position row. Both constant tables are
 * tested at compile time, so an edit that breaks their one-to-one mapping doesn't build.
 */
#include "epc/lodgement/ReportReferenceNumber.h"

#include <QRandomGenerator>

#include <array>

namespace {

// Ten characters of address number, six of date, two random and one of report type make 19.
constexpr int kMixedPositions = 19;
using PositionRow = std::array<int, kMixedPositions>;

// Where the i-th character of the code goes (positions counted from 1). The row is chosen by
// the check digit: 0 or 4 the first, 1 or 5 the second, 2 or 6 the third, 3 the fourth.
constexpr std::array<PositionRow, 4> kPositionTable = {{
    {7, 14, 2, 19, 11, 5, 16, 9, 1, 13, 18, 4, 10, 15, 3, 8, 17, 6, 12},
    {12, 3, 17, 8, 1, 15, 6, 19, 10, 4, 13, 2, 18, 9, 14, 5, 11, 16, 7},
    {19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1},
    {2, 1, 4, 3, 6, 5, 8, 7, 10, 9, 12, 11, 14, 13, 16, 15, 19, 17, 18},
}};

// The digit each digit of the report date ("yymmdd") becomes.
constexpr std::array<char, 10> kDateDigitSubstitution = {'3', '7', '0', '9', '1',
                                                         '6', '2', '8', '5', '4'};

// N values that all lie in First to First + N - 1 without a repeat must cover the whole range. For
// positions, this means that no character is lost or overwritten.
template <std::size_t N> constexpr bool IsPermutation(const std::array<int, N>& Row, int First) {
    std::array<bool, N> seen{};
    for (const int value : Row) {
        const int at = value - First;
        if (at < 0 || at >= static_cast<int>(N) || seen[static_cast<std::size_t>(at)])
            return false;
        seen[static_cast<std::size_t>(at)] = true;
    }
    return true;
}

// An identity row would leave the characters in their original order.
constexpr bool IsIdentity(const PositionRow& Row) {
    for (int i = 0; i < kMixedPositions; ++i)
        if (Row[static_cast<std::size_t>(i)] != i + 1)
            return false;
    return true;
}

constexpr bool ValidPositionTable() {
    for (const PositionRow& row : kPositionTable)
        if (!IsPermutation(row, 1) || IsIdentity(row))
            return false;
    return true;
}

// Two digits with the same substitute would let different dates give the same text.
constexpr bool ValidSubstitution() {
    std::array<int, 10> digits{};
    for (std::size_t i = 0; i < 10; ++i)
        digits[i] = kDateDigitSubstitution[i] - '0';
    return IsPermutation(digits, 0);
}

static_assert(ValidPositionTable(), "each row is a permutation of 1 to 19, none the identity");
static_assert(ValidSubstitution(), "the date digit substitution maps the digits one to one");

// Takes 0 to 6, the remainders of a division by 7; other values would index outside the array.
constexpr std::size_t PositionRowOf(int CheckDigit) {
    constexpr std::array<std::size_t, 7> rows = {0, 1, 2, 3, 0, 1, 2};
    return rows[static_cast<std::size_t>(CheckDigit)];
}

// "%.2d": at least two digits, a minus sign before them.
QString TwoDigits(int Value) {
    // Widened before the sign changes, because the lowest int has no positive counterpart. 5 gives
    // "05" and -5 gives "-05".
    const QString digits =
        QString::number(Value < 0 ? -static_cast<qint64>(Value) : Value).rightJustified(2, u'0');
    return Value < 0 ? u'-' + digits : digits;
}

} // namespace

// Example: "UPRN-1234567890", 15 January 2024, type 2 and random 5. The date "240115" becomes
// "013776" and the code "1234567890013776052". Its digits add up to 76, so the check digit is 6
// and the third row reverses the code, giving "2506-7731-0098-7654-3216".
GenerateRRNResult TGenerateRRN::GenerateRRN(const QString& UPRN, const QDate& ReportDate,
                                            int ReportType, int RandomDigit) {
    GenerateRRNResult result;
    QString number = UPRN;
    if (const qsizetype at = number.indexOf(QLatin1String("UPRN-")); at >= 0)
        number.remove(at, 5);
    if (const qsizetype at = number.indexOf(QLatin1String("NPRN-")); at >= 0)
        number.remove(at, 5);
    if (number.size() != 10 && number.size() != 12) {
        result.Error = TKivo_GenerateRRN_Exception{};
        return result;
    }
    QString date = ReportDate.toString(QStringLiteral("yyMMdd"));
    for (QChar& c : date)
        if (c >= u'0' && c <= u'9')
            c = QLatin1Char(kDateDigitSubstitution[static_cast<std::size_t>(c.unicode() - u'0')]);
    // The bound is exclusive, so a drawn value fits in two digits.
    const int random = RandomDigit == -1 ? QRandomGenerator::global()->bounded(100) : RandomDigit;
    const QString code = number + date + TwoDigits(random) + QString::number(ReportType);

    int sum = 0;
    for (const QChar c : code)
        if (c >= u'0' && c <= u'9')
            sum += c.unicode() - u'0';
    // Moving digits doesn't change their sum, so for a code of 19 characters the check digit can
    // be recomputed from the finished number.
    const int check = sum % 7;

    QString mixed = code;
    const PositionRow& row = kPositionTable[PositionRowOf(check)];
    // Reads from the unmixed code and writes to the copy; moving within one string would overwrite
    // characters not yet read. The table counts from 1, hence the - 1.
    for (int i = 0; i < kMixedPositions; ++i)
        mixed[row[static_cast<std::size_t>(i)] - 1] = code[i];
    mixed += QString::number(check);

    QStringList groups;
    for (int g = 0; g < 5; ++g)
        groups << mixed.mid(g * 4, 4);
    result.Rrn = groups.join(u'-');
    return result;
}
