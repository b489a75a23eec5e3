// The import of a Quorv XML model into a SAP 2009/2012 dwelling. The input is written as a
// ".kivo" file and imported, through the same entry as the import commands, over a dwelling
// that already holds one element, with each consolidation option in turn. A refused model must
// leave the dwelling exactly as it was; an imported one must give openings of the opening kinds
// only, each on an element, and storeys that count up from one.

#include "fuzz/support/FuzzSupport.h"
#include "fuzz/support/QuorvImportChecks.h"
#include "sap2012/Sap2012Globals.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzStart();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString model = FuzzInputFile(FuzzBytes(data, size), QStringLiteral("model.kivo"));
    for (int option = 0; option <= 2; ++option) {
        gSap2012.GlobalQuorvConsolidation = option;
        ImportAndCheckQuorvModel(model, QStringLiteral("Flat 1"));
    }
    return 0;
}
