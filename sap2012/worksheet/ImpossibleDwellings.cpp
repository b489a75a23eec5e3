// Run problems of a dwelling no real one is like: inputs out of their range and results that are
// not finite numbers, either of which would give figures that look like a rating.

#include "sap2012/worksheet/Sap2012Worksheet.h"

#include "sap2005/worksheet/ImpossibleInputs.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/worksheet/MonthlyBoxNames.h"
#include "sap2012/worksheet/WorksheetBoxSlots.h"

#include <array>
#include <cmath>
#include <cstddef>

namespace {

// Whether every value is a finite number: one pass without an early exit, a few instructions a
// value, for the usual run whose results are all numbers.
template <std::size_t N> bool AllFinite(const std::array<double, N>& Values) {
    bool finite = true;
    for (const double value : Values)
        finite &= std::isfinite(value);
    return finite;
}

} // namespace

void Sap2012Worksheet::RecordImpossibleInputs() {
    if (!isKind(V98SAPTypes::ActualDER_V98SAPTypes) &&
        !isKind(V98SAPTypes::StandardCase_V98SAPTypes))
        return;
    for (const ImpossibleInput& input : ImpossibleInputsOf(d))
        addProblem(input.What);
    if (d.PrimeHeatingGroup == HeatingSystemGroups::id_UndefinedHeatingSystemGroup)
        addProblem(NoMainHeatingGroupText());
}

void Sap2012Worksheet::ReplaceNonFiniteResults() {
    bool allFinite = AllFinite(d.Box.values) && std::isfinite(d.ActualSAP) &&
                     std::isfinite(d.ActualDCER) && std::isfinite(d.EIValue);
    for (const NamedMonthlyBox& box : MonthlyBoxNames())
        allFinite = allFinite && AllFinite(d.Monthly.*box.Months);
    if (allFinite)
        return;

    NonFiniteResults results;
    for (int slot = BoxSlot::First; slot <= BoxSlot::Last; ++slot)
        results.check(d.Box[slot],
                      [slot] { return QStringLiteral("box (%1)").arg(BoxLabelOfSlot(slot)); });
    for (const NamedMonthlyBox& box : MonthlyBoxNames()) {
        MonthlyBox& months = d.Monthly.*box.Months;
        for (std::size_t m = 0; m < months.size(); ++m)
            results.check(months[m],
                          [&box, m] { return QStringLiteral("%1[%2]").arg(box.Name).arg(m + 1); });
    }
    results.check(d.ActualSAP, [] { return QStringLiteral("the SAP value"); });
    results.check(d.ActualDCER, [] { return QStringLiteral("the DER"); });
    results.check(d.EIValue, [] { return QStringLiteral("the environmental impact value"); });
    if (results.any())
        addProblem(results.problemText());
}
