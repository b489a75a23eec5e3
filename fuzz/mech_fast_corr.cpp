// The mechanical fastener corrections file "MechFastCorr.txt". The input is
// written under that name to a folder and loaded as the main window loads it
// at start. Every entry kept must be a trimmed line with a description, and
// the list written back and loaded again must give the same entries.

#include "core/Common.h"
#include "core/TSingleton.h"
#include "fuzz/support/FuzzSupport.h"
#include "uvalue/TUvalueSingle.h"

#include <QFileInfo>

namespace {

constexpr QStringView kSeparator = u"|";

TUvalueSingle* single = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzStart();
    single = TSingleton::Create<TUvalueSingle>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString path = FuzzInputFile(FuzzBytes(data, size), QStringLiteral("MechFastCorr.txt"));
    const QString folder = QFileInfo(path).absolutePath();
    single->LoadMechFastCorr(folder);
    FUZZ_CHECK(!gUvalueShared.MechFastCorrReadFailed);

    const QStringList entries = gUvalueShared.MechFastCorrList->keys();
    FUZZ_CHECK(entries.size() <= static_cast<qsizetype>(size));
    for (const QString& entry : entries) {
        FUZZ_CHECK(!entry.isEmpty() && entry == entry.trimmed());
        FUZZ_CHECK(!GetDelimitedField(entry, kSeparator, 1).isEmpty());
        FUZZ_CHECK(!entry.contains(u'\n'));
    }

    // Saved over the file and loaded again: the same entries.
    FUZZ_CHECK(single->SaveMechFastCorr(folder) == 0);
    single->LoadMechFastCorr(folder);
    FUZZ_CHECK_EQUAL(gUvalueShared.MechFastCorrList->keys(), entries);
    return 0;
}
