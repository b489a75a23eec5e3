// The field readers every record loader applies to its lines. The first
// input byte picks the separator and the field to replace, the rest is a line
// of a file (decoded as the file reader decodes it). Besides not crashing, the
// readers must keep their contracts: a walk with ExtractNextField gives the
// fields GetDelimitedField numbers, the number readers never give a
// non-finite value, and a failed read gives 0 or -1 as the caller asked.

#include "core/Common.h"
#include "core/text/TextCodec1252.h"
#include "fuzz/support/FuzzSupport.h"

#include <QStringList>
#include <array>
#include <cmath>

namespace {

// The separators the program's records use, and the empty one that never
// occurs.
constexpr std::array<QStringView, 4> kSeparators = {u"|", u",", u"\u00AC", u""};

// The number readers on one field: their results must agree with each other.
void readNumbers(const QString& field) {
    const double real = StrToReal(field);
    FUZZ_CHECK(std::isfinite(real));
    if (!IsNumeric(field))
        FUZZ_CHECK(real == 0);

    const int orMinusOne = StrToIntDefault(field, true);
    const int orZero = StrToIntDefault(field, false);
    FUZZ_CHECK(orMinusOne == orZero || (orMinusOne == -1 && orZero == 0));

    const std::int64_t truncatedOrMinusOne = StrToIntTrunc(field, true);
    const std::int64_t truncatedOrZero = StrToIntTrunc(field, false);
    FUZZ_CHECK(truncatedOrMinusOne == truncatedOrZero ||
               (truncatedOrMinusOne == -1 && truncatedOrZero == 0));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzStart();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    const QStringView separator = kSeparators[data[0] % kSeparators.size()];
    const int replaced = (data[0] >> 2) % 40 - 1; // -1 to 38: below 1 is no field
    const QString line = DecodeTextFileContents(FuzzBytes(data + 1, size - 1));

    QStringList fields;
    QString rest = line;
    while (!rest.isEmpty()) {
        fields.append(ExtractNextField(rest, separator));
        FUZZ_CHECK(fields.size() <= line.size());
    }
    FUZZ_CHECK(ExtractNextField(rest, separator).isEmpty());
    FUZZ_CHECK(GetDelimitedField(line, separator, 0).isEmpty());
    FUZZ_CHECK(GetDelimitedField(line, separator, int(fields.size()) + 1).isEmpty());
    for (qsizetype n = 0; n < fields.size() && n < 64; ++n) {
        const int number = int(n) + 1;
        FUZZ_CHECK(GetDelimitedField(line, separator, number) == fields[n]);
        readNumbers(fields[n]);
        FUZZ_CHECK(std::isfinite(GetDelimitedFieldAsReal(line, separator, number)));
        GetDelimitedFieldAsInt(line, separator, number);
    }

    // The typed walks, as the record loaders do them.
    for (int kind = 0; kind < 4; ++kind) {
        QString source = line;
        for (int n = 0; n < 64 && !source.isEmpty(); ++n) {
            switch ((n + kind) % 4) {
            case 0:
                FUZZ_CHECK(std::isfinite(ExtractNextFieldAsReal(source, separator, kind < 2)));
                break;
            case 1:
                ExtractNextFieldAsInt(source, separator, kind < 2);
                break;
            case 2:
                ExtractNextField(source, separator);
                break;
            default:
                DeleteThroughSeparator(source, separator);
                break;
            }
        }
    }

    QString rebuilt = line;
    const QString newValue = QStringLiteral("X");
    ReplaceDelimitedField(rebuilt, separator, replaced, newValue);
    if (!separator.isEmpty() && replaced >= 1) {
        FUZZ_CHECK(GetDelimitedField(rebuilt, separator, replaced) == newValue);
        for (int n = 1; n < replaced; ++n)
            FUZZ_CHECK(GetDelimitedField(rebuilt, separator, n) ==
                       GetDelimitedField(line, separator, n));
    }

    QStringList split;
    SplitDelimited(separator.isEmpty() ? QChar(u',') : separator.front(), line, &split);
    FUZZ_CHECK(split.size() <= line.size() + 1);
    CountOfChar(line, u'|');
    return 0;
}
