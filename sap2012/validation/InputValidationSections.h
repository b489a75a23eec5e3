#pragma once

#include "core/text/StringList.h"
#include "sap2005/worksheet/Sap2005RunProblems.h"

#include <span>

class TSAP_V99_Dwelling;

// What the sections of the input checks (sap2012/validation/InputValidation.h) read.
struct InputValidationSubject {
    const TSAP_V99_Dwelling& Dwelling;
    // The dwelling of main system 2; none without one.
    const TSAP_V99_Dwelling* SecondMainSystem;
    // The problems of the run and its nested runs.
    std::span<const RunProblem> Problems;
};

// The ten sections, each in its own file, run in this order.
void CheckProjectData(const InputValidationSubject& Subject);           // 1
void CheckDimensionsAndStoreys(const InputValidationSubject& Subject);  // 2
void CheckVentilation(const InputValidationSubject& Subject);           // 3
void CheckFabric(const InputValidationSubject& Subject);                // 4
void CheckGlazing(const InputValidationSubject& Subject);               // 5
void CheckWaterHeating(const InputValidationSubject& Subject);          // 6
void CheckMainHeating(const InputValidationSubject& Subject);           // 7
void CheckSecondaryHeating(const InputValidationSubject& Subject);      // 8
void CheckCoolingAndOverheating(const InputValidationSubject& Subject); // 9
void CheckRenewables(const InputValidationSubject& Subject);            // 10

class ValidationSection;

// The inputs no real dwelling has (sap2005/worksheet/ImpossibleInputs.h) that belong to section
// Number and have no check of their own: each one failed check of Section, counted only as it
// fails.
void CheckImpossibleInputs(ValidationSection& Section, int Number, const TSAP_V99_Dwelling& d);

// The heat fractions of the community heat-source rows (sapmodel/community/HeatSourceRows.h),
// added in row order, make 1 within the decimal tolerance of 1e-9 relative: fractions that make
// 1 on paper (0.6, 0.3 and 0.1) pass although their double sum is not exactly 1.
bool HeatFractionsMakeOne(const StringList<>& Rows);
