// The SAP XML import. The input is written to a file and imported into a new SAP 2009/2012
// dwelling, as the "Import XML..." command does. Any input ends with a message or an import; a
// refused file (a failure or a version that is not read) leaves the dwelling as created.

#include "epc/import/SapXmlImport.h"
#include "epc/lodgement/ExternalDefinitions.h"
#include "fuzz/support/FuzzSupport.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace {

// What the import may change of a dwelling: inputs, value store, project fields, elements and
// building parts.
struct DwellingSnapshot {
    TSAP_V98_DwellingInputs Inputs;
    WorksheetValueStore Store;
    QStringList Texts;
    std::vector<int> Numbers;
    bool operator==(const DwellingSnapshot&) const = default;

    explicit DwellingSnapshot(const TSAP_V99_Dwelling& d)
        : Inputs(d), Store(d), Texts{d.EPCReferenceNumber, d.UPRN,
                                     d.ProjectAssessorCompanyRelatedPartDisclosure, d.HouseType},
          Numbers{d.EPCLanguage_id,
                  d.LocationInCountry,
                  static_cast<int>(d.Country),
                  static_cast<int>(d.BuildingFaces),
                  d.XMLSAPDataTypeInt,
                  d.ElementAreasAreGross,
                  d.NeedsRecalc,
                  d.ElementCollection->count(),
                  d.rdSAPBuildingParts.count()} {
        for (const QString& line : d.BuildingProjectStrs)
            Texts << line;
    }
};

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
    auto dwelling = std::make_unique<TSAP_V99_Dwelling>(V98SAPTypes::ActualDER_V98SAPTypes);
    const DwellingSnapshot before(*dwelling);
    const QString message = ImportSAPXMLFile(file, *dwelling);
    if (message.startsWith(QLatin1String("Error, Exception : ")) ||
        message.endsWith(QLatin1String(" not supported. Only V9.90 && V9.91 Supported")))
        FUZZ_CHECK(DwellingSnapshot(*dwelling) == before);
    else
        FUZZ_CHECK(message.isEmpty());
    return 0;
}
