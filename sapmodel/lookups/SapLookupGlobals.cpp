/*
 * Holds the one shared gSapLookups object and registers its reset with ProgramState.
 */
#include "sapmodel/lookups/SapLookupGlobals.h"

#include "core/ProgramState.h"

Q_LOGGING_CATEGORY(lcSapLookups, "calvix.sapmodel.lookups")

SapLookupGlobals gSapLookups;

void SapLookupGlobals::resetToDefaults() {
    GlobalWelshTranslations.clear();
    GlobalAnomalyList.clear();
    ValidationSectionTexts = {};
    ValidationSectionStatus = {};
    GlobalCommandLine.clear();
}

namespace {
// The lambda touches gSapLookups only when a reset runs, not at registration.
const ProgramState::ResetRegistrar registrar([] { gSapLookups.resetToDefaults(); });
} // namespace
