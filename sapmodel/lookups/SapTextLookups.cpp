/*
 * Searches "|"-separated rows, checks and converts texts, dates and hexadecimal, and rounds
 * numbers for the SAP code. The row searches and the worksheet box lookup split their texts
 * through one helper, field, which counts from 1. IsValidDateText and DateFromXML both read three
 * whole numbers and leave the verdict to dateOf, so they accept the same range of years. The
 * functions keep no results between calls; XMLDateTimeNow depends on the clock, and
 * RoundToNearestInt writes to the look-up log when it has to replace a result.
 */
#include "sapmodel/lookups/SapTextLookups.h"

#include "core/Common.h"
#include "core/seams/Clock.h"
#include "sapmodel/lookups/SapLookupGlobals.h"
#include "sapmodel/tables/SapVersionSet.h"

#include <QDomNode>

#include <cmath>
#include <limits>

namespace {

constexpr QStringView kFieldSeparator = u"|";

QString field(const QString& Row, int N) {
    return GetDelimitedField(Row, kFieldSeparator, N);
}

int lastIndexOfField(const QStringList& List, const QString& Text, int N) {
    // Searching from the end makes the last of several equal rows win; an empty list starts at -1
    // and skips the loop.
    for (qsizetype i = List.size() - 1; i >= 0; --i)
        if (field(List.at(i), N) == Text)
            return static_cast<int>(i);
    return -1;
}

// The value of one hexadecimal digit, or -1.
int hexDigit(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return -1;
}

// A calendar date of years 1 to 9999, else an invalid one.
QDate dateOf(int Year, int Month, int Day) {
    // QDate also accepts years below 1, so the range is checked first. A field that did not read
    // arrives as 0 and makes the date invalid, whichever field it was.
    if (Year < 1 || Year > 9999)
        return {};
    return QDate(Year, Month, Day);
}

} // namespace

int IndexOfFirstField(const QStringList& List, const QString& Text) {
    for (qsizetype i = 0; i < List.size(); ++i)
        if (field(List.at(i), 1) == Text)
            return static_cast<int>(i);
    return -1;
}

int LastIndexOfFirstField(const QStringList& List, const QString& Text) {
    return lastIndexOfField(List, Text, 1);
}

int LastIndexOfField(const QStringList& List, const QString& Text, int N) {
    return lastIndexOfField(List, Text, N);
}

bool ListContainsText(const QStringList& List, const QString& Text, bool ByFirstField) {
    if (!ByFirstField)
        return List.contains(Text, Qt::CaseInsensitive);
    // Text may itself be a whole row: "A|1" is found in a list holding "A|2", because only the
    // first fields are compared. This comparison respects letter case, unlike the one above.
    return IndexOfFirstField(List, field(Text, 1)) >= 0;
}

QString RemoveInvalidFileNameChars(const QString& Text) {
    static const QString invalid = QStringLiteral("\"*/:<>?\\|");
    QString result;
    result.reserve(Text.size());
    for (const QChar c : Text)
        if (!invalid.contains(c))
            result.append(c);
    return result;
}

void FixTariffSpelling(QString& Text) {
    static const QString misspelt = QStringLiteral("TARRIFF");
    const qsizetype at = Text.indexOf(misspelt, 0, Qt::CaseInsensitive);
    if (at >= 0)
        Text.replace(at, misspelt.size(), QStringLiteral("tariff"));
}

bool IsYes(const QString& Text) {
    return Text.toUpper() == QLatin1String("Y");
}

bool IsOffPeakText(const QString& Text) {
    // The comparison respects letter case, so "Off-Peak" does not count.
    return Text.contains(QLatin1String("off-peak"));
}

bool IsPositiveNumberText(const QString& Text) {
    return IsNumeric(Text) && StrToReal(Text) > 0;
}

bool IsValidDateText(const QString& Text) {
    const QString separator = QStringLiteral("/");
    // "31/02/2012" reads as three numbers but still fails, because dateOf checks the day against
    // the month.
    const int day = StrToIntDefault(GetDelimitedField(Text, separator, 1), false);
    const int month = StrToIntDefault(GetDelimitedField(Text, separator, 2), false);
    const int year = StrToIntDefault(GetDelimitedField(Text, separator, 3), false);
    return dateOf(year, month, day).isValid();
}

bool IsValidEmailAddress(const QString& Text) {
    const qsizetype at = Text.indexOf(u'@');
    // A position above 0 rules out both a missing "@" (-1) and one at the very start (0).
    return at > 0 && Text.mid(at + 1).contains(u'.');
}

QString StrToHexText(const QString& Text) {
    QString result;
    // Two is a minimum width: "A" gives "41", but a character above FF gives more digits.
    // HexTextToStr reads fixed pairs, so only codes up to FF come back unchanged.
    for (const QChar c : Text)
        result += QStringLiteral("%1").arg(c.unicode(), 2, 16, QLatin1Char('0')).toUpper();
    return result;
}

QString HexTextToStr(const QString& Text) {
    QString result;
    QString rest = Text;
    while (!rest.trimmed().isEmpty()) {
        // An odd digit left at the end forms a pair of its own, so "417" gives the characters 41
        // and 07.
        const QString pair = rest.left(2);
        rest.remove(0, 2);
        int value = 0;
        for (const QChar c : pair) {
            const int digit = hexDigit(c);
            // The blank test of the loop only looks for an empty rest; a blank between pairs ends
            // the text here, so "41 42" gives just "A".
            if (digit < 0)
                return result;
            value = value * 16 + digit;
        }
        result.append(QChar(static_cast<char16_t>(value)));
    }
    return result;
}

QString IntToZeroPadded(int Value, int Digits) {
    // The 64-bit copy lets the lowest 32-bit value be negated without overflow.
    const qint64 wide = Value;
    const QString digits = QString::number(wide < 0 ? -wide : wide);
    // The sign is added after padding, so it does not count towards Digits, and a number longer
    // than Digits keeps all its digits.
    return (Value < 0 ? QStringLiteral("-") : QString()) +
           digits.rightJustified(qMax<qsizetype>(Digits, digits.size()), u'0');
}

QDate DateFromXML(const QString& Text) {
    const QString separator = QStringLiteral("-");
    const int year = StrToIntDefault(GetDelimitedField(Text, separator, 1), false);
    const int month = StrToIntDefault(GetDelimitedField(Text, separator, 2), false);
    const int day = StrToIntDefault(GetDelimitedField(Text, separator, 3), false);
    return dateOf(year, month, day);
}

QString XMLDateTimeNow() {
    return Now().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss'.0Z'"));
}

QString XMLNodeText(const QDomNode& Node) {
    // A node that is not an element converts to a null element, whose text is empty too.
    return Node.isNull() ? QString() : Node.toElement().text();
}

double RoundToPlaces(int Places, double X) {
    const double scale = std::pow(10.0, Places);
    // nearbyint follows the current rounding mode, by default halves to even. Negative Places
    // round to tens and above: 1234 with -1 gives 1230.
    return std::nearbyint(X * scale) / scale;
}

int RoundToNearestInt(double X) {
    // Not-a-number fails every comparison below and would reach the integer cast, whose result is
    // then undefined.
    if (std::isnan(X)) {
        qCWarning(lcSapLookups) << "RoundToNearestInt of not-a-number gives 0";
        return 0;
    }
    // An exact half goes toward zero: 2.5 becomes 2.99999 and gives 2, -2.5 gives -2, while 2.6
    // becomes 3.09999 and gives 3.
    const double truncated = std::trunc(X > 0 ? X + 0.49999 : X - 0.49999);
    // The limits are tested on the double, because casting a value outside the int range is
    // undefined.
    if (truncated > std::numeric_limits<int>::max()) {
        qCWarning(lcSapLookups) << "RoundToNearestInt of" << X << "limited to the 32-bit range";
        return std::numeric_limits<int>::max();
    }
    if (truncated < std::numeric_limits<int>::min()) {
        qCWarning(lcSapLookups) << "RoundToNearestInt of" << X << "limited to the 32-bit range";
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(truncated);
}

double MaxOfTwo(double A, double B) {
    return A > B ? A : B;
}

int SAPVersionToYear(int Version) {
    switch (Version) {
    case SAPVersions::SAP2009:
        return 2009;
    case SAPVersions::SAP2012:
        return 2012;
    default:
        return -1;
    }
}

QString WorksheetBoxNumber(const QString& Pair, int Variant) {
    // For the pair "12|34", Variant 1 gives "34" and any other value "12".
    return field(Pair, Variant == 1 ? 2 : 1);
}

QString WorksheetBoxNumberText(int Number, bool Second) {
    // The sum is made in 64 bits, so adding 100 cannot overflow near the top of the int range.
    return QString::number(Second ? qint64(Number) + 100 : qint64(Number));
}

double PsiValueForSource(double PsiValue) {
    return PsiValue;
}

bool SouthernIrelandEnabled() {
    return true;
}
