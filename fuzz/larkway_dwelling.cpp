// The Larkway dwelling file. The input is written to a file and imported into a new SAP
// 2009/2012 dwelling, as the Larkway import command does. A refused file must leave the dwelling
// as created; an imported one must hold the fabric's elements with every opening on them of an
// opening kind the file can give.

#include "fuzz/support/FuzzSupport.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/imports/LarkwayDwellingImport.h"
#include "sapmodel/openings/TGlassElementV98.h"

#include <memory>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzStart();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString file = FuzzInputFile(FuzzBytes(data, size), QStringLiteral("dwelling.txt"));
    auto dwelling = std::make_unique<TSAP_V99_Dwelling>(V98SAPTypes::TargetTER_V98_SAPTypes);
    const int result = ImportLarkwayDwellingFile(file, *dwelling);
    if (result != 0) {
        FUZZ_CHECK_EQUAL(dwelling->ElementCollection->count(), 0);
        FUZZ_CHECK(dwelling->HouseType.isEmpty());
        FUZZ_CHECK_EQUAL(dwelling->getSAPVersion(), 990);
        return 0;
    }
    const int elements = dwelling->ElementCollection->count();
    FUZZ_CHECK(elements == 3 || elements == 4);
    for (int e = 0; e < elements; ++e) {
        const GlassElementList& glazing = *dwelling->ElementCollection->object(e)->GlassCollection;
        FUZZ_CHECK(glazing.count() <= 16);
        for (int g = 0; g < glazing.count(); ++g) {
            const TGlassElementV98* opening = glazing.object(g)->v98();
            FUZZ_CHECK(opening != nullptr);
            FUZZ_CHECK(opening->getGlassArea() > 0 && opening->GetGlassUvalue(false) > 0);
        }
    }
    return 0;
}
