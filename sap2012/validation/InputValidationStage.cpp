// The input validation step of a SAP 2009/2012 worksheet run.

#include "sap2012/DwellingResolution.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/validation/InputValidation.h"
#include "sap2012/worksheet/Sap2012Worksheet.h"

void Sap2012Worksheet::InputValidation() {
    // Takes the problems from m_firstProblem on: of 5 with a first of 2, entries 2 to 4. It copies
    // nothing, so m_problems must not grow meanwhile.
    const std::span<const RunProblem> problems(m_problems.data() + m_firstProblem,
                                               m_problems.size() - m_firstProblem);
    d.AnomalyLines = CheckSap2012Inputs(d, SecondMainHeatingDwellingOf(d), problems);
}
