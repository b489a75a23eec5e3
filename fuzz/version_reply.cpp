// The date and time of a version reply of the maker's site. Whatever the bytes, the reader gives
// no date or a valid one with a four-digit year, and the two rules never hold for an invalid time.

#include "app/downloads/VersionReplies.h"
#include "fuzz/support/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzStart();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<QDateTime> time = ReadVersionReplyDate(FuzzBytes(data, size).toByteArray());
    if (!time)
        return 0;
    FUZZ_CHECK(time->isValid());
    FUZZ_CHECK(time->date().year() >= 1000 && time->date().year() <= 9999);
    FUZZ_CHECK(!InstallerIsNewer(*time, QDateTime()));
    FUZZ_CHECK(UvalueFilesAreNewer(*time, QDateTime()));
    return 0;
}
