// The memory figures read from the text of /proc/meminfo. Whatever the text, the figures are
// either not valid and all zero, or a total above 0 with the available memory and the load
// inside their bounds.

#include "fuzz/support/FuzzSupport.h"
#include "platform/MemoryStatus.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzStart();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const MemoryStatus status = ParseMemoryStatus(FuzzBytes(data, size).toByteArray());
    if (!status.Valid) {
        FUZZ_CHECK(status.TotalBytes == 0 && status.AvailableBytes == 0 && status.LoadPercent == 0);
        return 0;
    }
    FUZZ_CHECK(status.TotalBytes > 0);
    FUZZ_CHECK(status.AvailableBytes >= 0 && status.AvailableBytes <= status.TotalBytes);
    FUZZ_CHECK(status.LoadPercent >= 0 && status.LoadPercent <= 100);
    return 0;
}
