/*
 * Runs the ten sections of input checks on one dwelling and hands back the lines held by the
 * program-wide anomaly list. The sections get the same subject and run in their numbered order,
 * and the list is read only after the last one. Two helpers serve the sections: one tests that
 * community heat fractions add up to 1, the other reports the impossible inputs of a given
 * section.
 */
#include "sap2012/validation/InputValidation.h"

#include "sap2005/worksheet/ImpossibleInputs.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/validation/InputValidationSections.h"
#include "sap2012/validation/ValidationSection.h"
#include "sapmodel/community/HeatSourceRows.h"
#include "sapmodel/lookups/SapLookupGlobals.h"

#include <algorithm>
#include <cmath>

bool HeatFractionsMakeOne(const StringList<>& Rows) {
    double sum = 0;
    for (int i = 0; i < Rows.count(); ++i)
        sum += HeatSourceHeatFraction(Rows.key(i));
    // Near 1 the allowance is 1e-9: a sum of 0.999 misses by 0.001 and fails, as does the 0 of an
    // empty list.
    return std::abs(sum - 1.0) <= 1e-9 * std::max(1.0, std::abs(sum));
}

void CheckImpossibleInputs(ValidationSection& Section, int Number, const TSAP_V99_Dwelling& d) {
    for (const ImpossibleInput& input : ImpossibleInputsOf(d))
        if (input.Section == Number)
            Section.checkFailureOnly(false, input.What);
}

QStringList CheckSap2012Inputs(const TSAP_V99_Dwelling& Dwelling,
                               const TSAP_V99_Dwelling* SecondMainSystem,
                               std::span<const RunProblem> Problems) {
    const InputValidationSubject subject{Dwelling, SecondMainSystem, Problems};
    CheckProjectData(subject);
    CheckDimensionsAndStoreys(subject);
    CheckVentilation(subject);
    CheckFabric(subject);
    CheckGlazing(subject);
    CheckWaterHeating(subject);
    CheckMainHeating(subject);
    CheckSecondaryHeating(subject);
    CheckCoolingAndOverheating(subject);
    CheckRenewables(subject);
    return gSapLookups.GlobalAnomalyList.keys();
}
