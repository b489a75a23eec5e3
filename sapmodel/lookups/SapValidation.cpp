/*
 * Gathers failed input checks in two places: a message string the caller keeps for each section,
 * and the anomaly list in the shared gSapLookups. Counters and string live with the caller between
 * calls, so the first check of a section should pass Reset. SetValidationSectionResult comes last,
 * once the totals are complete.
 */
#include "sapmodel/lookups/SapValidation.h"

#include "sapmodel/lookups/SapLookupGlobals.h"

namespace {

void resetSection(int Section, int& Counter, int& Other, QString& Joined) {
    Counter = 0;
    Other = 0;
    Joined.clear();
    // Sections 2 and up add to the same list, so their reset must leave the earlier messages in
    // place.
    if (Section == 1)
        gSapLookups.GlobalAnomalyList.clear();
}

void addFailure(int Section, const QString& Text, QString& Joined) {
    if (!Joined.isEmpty())
        Joined += u'\r';
    Joined += Text;
    gSapLookups.GlobalAnomalyList.add(QString::number(Section) + u'|' + Text);
}

} // namespace

void AddValidationMessage(int Section, bool Passed, const QString& Text, bool Reset, int& Count,
                          int& Other, QString& Joined) {
    if (Reset)
        resetSection(Section, Count, Other, Joined);
    if (Passed)
        return;
    ++Count;
    addFailure(Section, Text, Joined);
}

void CheckAndCountValidation(int Section, bool Passed, const QString& Text, bool Reset, int& Checks,
                             int& Passes, QString& Joined) {
    if (Reset)
        resetSection(Section, Checks, Passes, Joined);
    ++Checks;
    if (Passed) {
        ++Passes;
        return;
    }
    addFailure(Section, Text, Joined);
}

void SetValidationSectionResult(const QString& Joined, int Section, int Passes, int Checks) {
    if (Section < 1 || Section > SapLookupGlobals::ValidationSectionCount)
        return;
    const auto at = static_cast<std::size_t>(Section - 1);
    gSapLookups.ValidationSectionTexts[at] = Joined;
    // With no checks, 0 >= 0 gives 2; 3 passes of 5 give 1.
    gSapLookups.ValidationSectionStatus[at] = Passes >= Checks ? 2 : (Passes > 0 ? 1 : 0);
}
