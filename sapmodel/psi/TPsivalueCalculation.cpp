/*
 * Subtracts the heat flow of two elements from that of the modelled junction to get its psi value.
 */
#include "sapmodel/psi/TPsivalueCalculation.h"

#include "core/seams/Clock.h"
#include "core/text/NumberFormat.h"
#include "uvalue/texts/ProjectDateText.h"

TPsivalueCalculation::TPsivalueCalculation(const QString& name)
    : PsiCalculationName(name), PsiProjectDate(ProjectDateText(Today())) {}

double TPsivalueCalculation::getPsiValue() const {
    // Lengths 2000, 1000 and 1000 mm with 0.5, 0.2 and 0.3 W/m2K give 1 - 0.2 - 0.3 = 0.5.
    return TotalLengthOf2Dmodel / 1000 * UvalueFactor - Length1 / 1000 * UvalueOfElement1 -
           Length2 / 1000 * UvalueOfElement2;
}

QString TPsivalueCalculation::getPsiValueAsStr() const {
    return FormatFixed(getPsiValue(), 3) + QStringLiteral(" W/mK");
}
