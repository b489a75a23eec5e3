/*
 * Defines the one shared gStartup and registers its reset with ProgramState, so a program-wide
 * reset brings the fields back to their declared starting values; the five user lists are emptied
 * in place rather than replaced.
 */
#include "app/startup/StartupGlobals.h"

#include "core/ProgramState.h"

StartupGlobals gStartup;

void StartupGlobals::resetToDefaults() {
    GlobalStartUserDataFolder.clear();
    GlobalEPCDatabaseFileName.clear();
    GlobalPCDBUpToDate = false;
    GlobalSplashSeconds = 0;
    StartFolder.clear();
    GlobalMultiUvalueObject = nullptr;
    UserListsNotReadWhole.clear();
    SettingsReadMs = 0;
    SupportFactsMs = 0;
    for (StringList<>* list : {&GlobalProjectProductsList, &GlobalProjectRepsList,
                               &GlobalSalesRepsList, &GlobalAdvisorsList, &GlobalClientsList})
        list->clear();
}

namespace {
const ProgramState::ResetRegistrar startupRegistrar([] { gStartup.resetToDefaults(); });
} // namespace
