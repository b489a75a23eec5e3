// The SAP XML import. The input is written to a file and imported into a new SAP 2009/2012
// dwelling, as the "Import XML..." command does. Any input ends with a message or an import; a
// refused file (a failure or a version that is not read) leaves the dwelling as created.

#include "epc/import/SapXmlImport.h"
#include "epc/lodgement/ExternalDefinitions.h"
#include "fuzz/support/FuzzSupport.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"

#include <memory>

namespace {

std::unique_ptr<TSAP_V99_Dwelling> NewDwelling() {
    return std::make_unique<TSAP_V99_Dwelling>(V98SAPTypes::ActualDER_V98SAPTypes);
}

// What the import may change of a dwelling, as created: inputs, value store, project fields,
// elements and building parts.
bool AsCreated(const TSAP_V99_Dwelling& d, const TSAP_V99_Dwelling& fresh) {
    return static_cast<const TSAP_V98_DwellingInputs&>(d) ==
               static_cast<const TSAP_V98_DwellingInputs&>(fresh) &&
           static_cast<const WorksheetValueStore&>(d) ==
               static_cast<const WorksheetValueStore&>(fresh) &&
           d.EPCReferenceNumber == fresh.EPCReferenceNumber && d.UPRN == fresh.UPRN &&
           d.EPCLanguage_id == fresh.EPCLanguage_id &&
           d.ProjectAssessorCompanyRelatedPartDisclosure ==
               fresh.ProjectAssessorCompanyRelatedPartDisclosure &&
           d.BuildingProjectStrs == fresh.BuildingProjectStrs &&
           d.LocationInCountry == fresh.LocationInCountry && d.Country == fresh.Country &&
           d.HouseType == fresh.HouseType && d.BuildingFaces == fresh.BuildingFaces &&
           d.XMLSAPDataTypeInt == fresh.XMLSAPDataTypeInt &&
           d.ElementAreasAreGross == fresh.ElementAreasAreGross &&
           d.ElementCollection->count() == fresh.ElementCollection->count() &&
           d.rdSAPBuildingParts.count() == 0;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzStart();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The disclosures are there, so that nothing is fetched.
    StringList<>& disclosures = GlobalProject().XMLRelatedPartyDisclosureStrings;
    if (disclosures.isEmpty()) {
        for (const QString& row : BuiltInRelatedPartyDisclosures())
            disclosures.add(row);
    }
    const QString file = FuzzInputFile(FuzzBytes(data, size), QStringLiteral("import.xml"));
    auto dwelling = NewDwelling();
    const QString message = ImportSAPXMLFile(file, *dwelling);
    if (message.startsWith(QLatin1String("Error, Exception : ")) ||
        message.endsWith(QLatin1String(" not supported. Only V9.90 && V9.91 Supported")))
        FUZZ_CHECK(AsCreated(*dwelling, *NewDwelling()));
    else
        FUZZ_CHECK(message.isEmpty());
    return 0;
}
