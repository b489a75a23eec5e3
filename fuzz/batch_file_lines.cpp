// The command-line batch file's lines (calvix --batch FILE). Besides not crashing, the reader keeps
// its contract: the call lines come in file order, each numbered within the file's lines, and the
// lines it leaves out are blank or comments.

#include "app/automation/front/BatchFileLines.h"
#include "fuzz/support/FuzzSupport.h"

#include <QString>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray text = FuzzBytes(data, size).toByteArray();
    const QStringList lines = QString::fromUtf8(text).split(u'\n');
    qsizetype previous = 0;
    for (const BatchFileLine& line : BatchFileLines(text)) {
        FUZZ_CHECK(line.Number > previous && line.Number <= lines.size());
        for (qsizetype skipped = previous + 1; skipped < line.Number; ++skipped) {
            const QString left = lines.at(skipped - 1).trimmed();
            FUZZ_CHECK(left.isEmpty() || left.startsWith(u'#'));
        }
        previous = line.Number;
    }
    return 0;
}
