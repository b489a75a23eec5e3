// Section 1 of the input checks: the project data.

#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/validation/InputValidationSections.h"
#include "sap2012/validation/ValidationSection.h"

namespace {

using ProjectCheck = ValidationCheck<TSAP_V99_Dwelling>;

// The limits differ by field: location and project type count from 1, while EPC language 0 is a
// valid choice and only a negative one is undefined.
const std::array<ProjectCheck, 5> kProjectDataChecks{{
    {kC, nullptr, [](const TSAP_V99_Dwelling& d) { return !d.HouseType.isEmpty(); },
     u"Undefined building type"},
    {kC, nullptr, [](const TSAP_V99_Dwelling& d) { return d.LocationInCountry >= 1; },
     u"Undefined location in country"},
    {kC, nullptr,
     [](const TSAP_V99_Dwelling& d) {
         return !d.ProjectAssessorCompanyRelatedPartDisclosure.isEmpty();
     },
     u"Undefined related party disclosure"},
    {kC, nullptr, [](const TSAP_V99_Dwelling& d) { return d.EPCLanguage_id >= 0; },
     u"Undefined EPC language"},
    {kC, nullptr, [](const TSAP_V99_Dwelling& d) { return d.XMLSAPDataTypeInt >= 1; },
     u"Undefined project type"},
}};

} // namespace

// An empty house type has to be caught here, since in section 2 it matches none of the flat lists
// and those rows do not apply.
void CheckProjectData(const InputValidationSubject& Subject) {
    ValidationSection section(1);
    RunChecks(section, Subject.Dwelling, kProjectDataChecks);
    section.finish();
}
