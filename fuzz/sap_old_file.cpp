// The old single-dwelling SAP file. The input is written to a file and read into a freshly
// created SAP 9.70 dwelling, as the project's add-old-file operation does. A result of 0 must
// come with one of the two accepted signatures in the second line; a wrong signature must give
// its own result and leave the dwelling as created. Whatever the result, no element or opening
// may hold a value outside its enumeration, and the country stays a country.

#include "core/files/TextFileReader.h"
#include "fuzz/support/FuzzSupport.h"
#include "sap2005/sap970/TDwelling.h"
#include "sapmodel/openings/TGlassElementOld.h"

namespace {

// The signature as the reader sees it: the first 12 characters of the second line.
bool HasAcceptedSignature(const QString& path) {
    TextFileReader reader(path);
    reader.readLine();
    const QString signature = reader.readLine().left(12);
    return signature == QLatin1String("KIVSAPA.01") || signature == QLatin1String("KIVSAPB.01");
}

void CheckElements(const TDwelling& dwelling) {
    FUZZ_CHECK(dwelling.ElementCollection != nullptr);
    for (int e = 0; e < dwelling.ElementCollection->count(); ++e) {
        const TElement* element = dwelling.ElementCollection->object(e);
        const int type = static_cast<int>(element->ElementType);
        FUZZ_CHECK(type <= static_cast<int>(ElementTypes::id_InternalCeiling));
        FUZZ_CHECK(element->ElementType != ElementTypes::id_OldSemiExposedWall &&
                   element->ElementType != ElementTypes::id_OldSemiExposedFloor);
        FUZZ_CHECK(element->GlassCollection != nullptr);
        for (int g = 0; g < element->GlassCollection->count(); ++g) {
            const TGlassElementOld* opening = element->GlassCollection->object(g)->old();
            FUZZ_CHECK(opening != nullptr);
            FUZZ_CHECK(static_cast<int>(opening->Orientation) <=
                       static_cast<int>(Orientations::id_Horizontal));
            FUZZ_CHECK(static_cast<int>(opening->getAirGapCode()) <=
                       static_cast<int>(GlassSpaces::id_16mm));
            FUZZ_CHECK(static_cast<int>(opening->NewGlassElementType) <=
                       static_cast<int>(GlassElementTypesNew::id_SecondaryGlazing));
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzStart();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString path = FuzzInputFile(FuzzBytes(data, size), QStringLiteral("old.sap"));
    TDwelling dwelling;
    const int result = dwelling.loadSAPFile(path);
    const bool accepted = HasAcceptedSignature(path);
    if (result == 0)
        FUZZ_CHECK(accepted);
    if (!accepted) {
        FUZZ_CHECK_EQUAL(result, OldSapFileResults::WrongSignature);
        FUZZ_CHECK_EQUAL(dwelling.ElementCollection->count(), 0);
    }
    FUZZ_CHECK(static_cast<int>(dwelling.Country) <
               static_cast<int>(Countries::id_UndefinedCountry));
    CheckElements(dwelling);
    return 0;
}
