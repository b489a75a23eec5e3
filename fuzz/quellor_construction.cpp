// The Quellor construction file. The input is written to a file and imported into a new U-value
// construction, as the construction import does. A refused file must leave the construction as
// created; an imported one adds no more layers than the file's lines hold, each with a joint
// width that is a number.

#include "fuzz/support/FuzzSupport.h"
#include "sap2012/imports/QuellorConstructionImport.h"
#include "uvalue/model/TConstruction.h"
#include "uvalue/model/TLayer.h"

#include <cmath>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzStart();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString file = FuzzInputFile(FuzzBytes(data, size), QStringLiteral("construction.txt"));
    TConstruction construction(QStringLiteral("Fuzzed"), QStringLiteral("Fuzzed construction"));
    const int before = construction.LayerCount();
    const int result = ImportConstructionTextFile(file, construction);
    if (result != 0) {
        FUZZ_CHECK_EQUAL(construction.LayerCount(), before);
        FUZZ_CHECK(construction.ConstructionProjectStrs[0].isEmpty());
        return 0;
    }
    FUZZ_CHECK(static_cast<std::size_t>(construction.LayerCount() - before) * 9 <= size);
    for (int i = 0; i < construction.LayerCount(); ++i)
        FUZZ_CHECK(std::isfinite(construction.Layer(i)->CreationArgs().NewBridgeWidth));
    return 0;
}
