// Every 8-bit file loader reads its file line by line with TextFileReader. The
// input is written to a file and read to the end; the lines must be the
// file's text cut at each line feed (a carriage return before it dropped), so
// that nothing is lost, duplicated or read past.

#include "core/TextCodec1252.h"
#include "core/TextFileReader.h"
#include "fuzz/support/FuzzSupport.h"

#include <QStringList>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzStart();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes = FuzzBytes(data, size);
    TextFileReader reader(FuzzInputFile(bytes, QStringLiteral("input.txt")));
    FUZZ_CHECK(reader.error() == 0);

    QStringList lines;
    while (!reader.atEnd()) {
        lines.append(reader.readLine());
        FUZZ_CHECK(!lines.last().contains(u'\n'));
        FUZZ_CHECK(lines.size() <= bytes.size());
    }
    FUZZ_CHECK(reader.readLine().isEmpty());

    QString expected = DecodeTextFileContents(bytes);
    expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QString read = lines.join(u'\n');
    if (expected.endsWith(u'\n'))
        read += u'\n';
    FUZZ_CHECK(read == expected);
    return 0;
}
