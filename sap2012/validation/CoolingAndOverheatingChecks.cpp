// Section 9 of the input checks: the summer air change rate and the fixed air conditioning.

#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sap2012/validation/InputValidationSections.h"
#include "sap2012/validation/ValidationSection.h"

namespace {

using Clg = TSAP_V99_Dwelling;

// Condition of the checks on cooling data: without fixed air conditioning those entries may stay
// undefined.
bool Cooled(const Clg& d) {
    return d.DwellingHasFixedAirConditioning;
}
// Building form and window opening are required unless the user has entered the air change rate
// directly.
bool AirChangeFromBuildingForm(const Clg& d) {
    return !d.OverheatingEnterAirChangeUserDefined;
}

// Each test states what valid input satisfies, and the message belongs to its failure. The two
// fraction rows together demand more than 0 and at most 1: 0.5 meets both, 1.2 breaks the first
// and 0 the second. Class, type and control count from 1, whereas building form and window opening
// accept 0. The array size must follow the number of rows.
const std::array<ValidationCheck<Clg>, 8> kCoolingChecks{{
    {kC, nullptr, [](const Clg& d) { return d.OverheatingEnterAirChangeValue > 0; },
     u"Undefined effective air change rate"},
    {kC, Cooled, [](const Clg& d) { return d.getAR(RealValue::CooledFraction) <= 1; },
     u"Cooled fraction must be <= 1"},
    {kC, Cooled, [](const Clg& d) { return d.getAR(RealValue::CooledFraction) > 0; },
     u"Undefined cooled fraction"},
    {kC, Cooled, [](const Clg& d) { return d.getAI(IntValue::CoolingEnergyLabelClass) >= 1; },
     u"Undefined cooling energy label class"},
    {kC, Cooled, [](const Clg& d) { return d.getAI(IntValue::CoolingSystemType) >= 1; },
     u"Undefined cooling system type"},
    {kC, Cooled, [](const Clg& d) { return d.getAI(IntValue::CoolingCompressorControl) >= 1; },
     u"Undefined cooling system compressor control"},
    {kC, AirChangeFromBuildingForm, [](const Clg& d) { return d.OverheatingBuildingForm >= 0; },
     u"Undefined building form"},
    {kC, AirChangeFromBuildingForm, [](const Clg& d) { return d.OverheatingWindowOpening >= 0; },
     u"Undefined window opening"},
}};

} // namespace

void CheckCoolingAndOverheating(const InputValidationSubject& Subject) {
    ValidationSection section(9);
    RunChecks(section, Subject.Dwelling, kCoolingChecks);
    // Closes the section after its checks have run, so it has to stay last.
    section.finish();
}
