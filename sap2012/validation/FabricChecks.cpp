// Section 4 of the input checks: the fabric, thermal bridging, the thermal mass parameter and the
// ceilings below the internal floors.

#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sap2012/validation/InputValidationSections.h"
#include "sap2012/validation/ValidationSection.h"
#include "sapmodel/fabric/TElement.h"

namespace {

using Robust = AllDetailsAreRobustType;

// Every exposed-surface element that has a net area, or whose gross area is 0 or less, loses
// heat (factored UA above 0).
bool OpaqueElementsLoseHeat(const TSAP_V99_Dwelling& d) {
    for (int i = 0; i < d.ElementCollection->count(); ++i) {
        const TElement& element = *d.ElementCollection->object(i);
        if (!element.isExposedSurfaceElement())
            continue;
        // An element with gross area but no net area, such as a wall of 12 wholly taken up by
        // openings, is passed over, since nothing opaque is left to lose heat. A gross area of 0
        // or less is not excused: with net area 0 and UA 0 the element fails.
        if ((element.getNetArea() != 0 || element.getGrossArea() <= 0) &&
            !(element.getFactoredUA() > 0))
            return false;
    }
    // Also reached when no element is an exposed surface; the row's condition only rules out an
    // empty collection.
    return true;
}

using Fab = TSAP_V99_Dwelling;

const std::array<ValidationCheck<Fab>, 9> kFabricChecks{{
    {kC, nullptr, [](const Fab& d) { return d.TotalExposedSurfaceArea > 0; },
     u"Total exposed surface area is zero"},
    {kC, [](const Fab& d) { return !d.ElementCollection->isEmpty(); }, OpaqueElementsLoseHeat,
     u"Some opaque elements have zero UA"},
    {kC, nullptr,
     [](const Fab& d) { return d.AllDetailsAreRobust != Robust::id_AllDetailsAreRobustUndefined; },
     u"Select whether the detailing is robust"},
    {kC, [](const Fab& d) { return d.UserSpecifiedHtb; },
     [](const Fab& d) { return d.UserSpecifiedHtbValue > 0; }, u"Htb is undefined"},
    {kC, [](const Fab& d) { return d.EnterThermalBridgingYvalue; },
     [](const Fab& d) { return d.ThermalBridgingYvalue > 0; },
     u"Thermal bridging \"y\" is undefined"},
    {kC, [](const Fab& d) { return d.EnterThermalBridgingYvalue; },
     [](const Fab& d) { return !d.UserDefinedYCalcRef.isEmpty(); },
     u"User defined Y calculation reference is blank"},
    {kC,
     [](const Fab& d) {
         // With neither Htb nor y entered, only id_AllDetailsAreNOTRobust keeps this row from
         // failing. An undefined choice therefore fails here as well as in the row that asks for
         // it. The row has no requirement: its condition is the fault itself.
         return !d.UserSpecifiedHtb && !d.EnterThermalBridgingYvalue &&
                d.AllDetailsAreRobust != Robust::id_AllDetailsAreNOTRobust;
     },
     nullptr, u"Select user defined Htb or y under thermal bridging. "},
    {kC, [](const Fab& d) { return d.getAB(BoolValue::UserDefinedThermalMass); },
     [](const Fab& d) { return d.OverheatingTMP_Type >= 0; }, u"Undefined construction type"},
    {kC, [](const Fab& d) { return d.getAB(BoolValue::UserDefinedThermalMass); },
     [](const Fab& d) { return d.OverheatingTMP > 0; }, u"Undefined Thermal Mass Parameter"},
}};

} // namespace

// The dwelling itself serves as the facts of the table. The ceiling checks stand outside it
// because their number depends on the elements: three internal floors make three checks.
void CheckFabric(const InputValidationSubject& Subject) {
    const TSAP_V99_Dwelling& d = Subject.Dwelling;
    ValidationSection section(4);
    RunChecks(section, d, kFabricChecks);
    // One check for each internal floor: the ceiling below it is an element of the dwelling.
    if (!d.getAB(BoolValue::UserDefinedThermalMass))
        for (int i = 0; i < d.ElementCollection->count(); ++i) {
            const TElement& element = *d.ElementCollection->object(i);
            // A floor whose LinkedGUID finds no element fails on its own, so two such floors are
            // two failed checks with the same text.
            if (element.ElementType == ElementTypes::id_InternalFloor)
                section.check(d.getElementByGUID(element.LinkedGUID) != nullptr,
                              QStringLiteral("One or more internal floors doen't have a ceiling "
                                             "below defined."));
        }
    CheckImpossibleInputs(section, 4, d);
    section.finish();
}
