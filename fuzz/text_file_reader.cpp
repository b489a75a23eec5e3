// Every 8-bit file loader reads its file line by line with TextFileReader. The
// input is written to a file and read to the end; the lines must be the
// file's text cut at each line end (CR LF, LF or CR alone), so that nothing
// is lost, duplicated or read past.

#include "core/files/TextFileReader.h"
#include "core/text/TextCodec1252.h"
#include "fuzz/support/FuzzSupport.h"

#include <QStringList>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzStart();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes = FuzzBytes(data, size);
    TextFileReader reader(FuzzInputFile(bytes, QStringLiteral("input.txt")));
    TextFileDecoding decoding;
    QString expected = DecodeTextFileContents(bytes, &decoding);
    FUZZ_CHECK(reader.error() == 0);
    FUZZ_CHECK(reader.invalidUtf16() == decoding.invalidUtf16);

    QStringList lines;
    while (!reader.atEnd()) {
        lines.append(reader.readLine());
        FUZZ_CHECK(!lines.last().contains(u'\n') && !lines.last().contains(u'\r'));
        FUZZ_CHECK(lines.size() <= bytes.size());
        FUZZ_CHECK(reader.lineNumber() == lines.size());
    }
    FUZZ_CHECK(reader.readLine().isEmpty());

    expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    expected.replace(u'\r', u'\n');
    FUZZ_CHECK(reader.lastLineEnded() == (lines.isEmpty() || expected.endsWith(u'\n')));
    QString read = lines.join(u'\n');
    if (expected.endsWith(u'\n'))
        read += u'\n';
    FUZZ_CHECK(read == expected);
    return 0;
}
