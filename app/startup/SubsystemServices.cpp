/*
 * Keeps one unowned service pointer and forwards the close call to it, or logs when none is
 * registered. A ProgramState reset only forgets the pointer; it closes nothing.
 */
#include "app/startup/SubsystemServices.h"

#include "core/ProgramState.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcStartup)

namespace {

LocalEpcDatabaseService* gLocalEpcDatabase = nullptr;
const ProgramState::ResetRegistrar servicesRegistrar([] { gLocalEpcDatabase = nullptr; });

} // namespace

void SetLocalEpcDatabaseService(LocalEpcDatabaseService* Service) {
    gLocalEpcDatabase = Service;
}

void CloseLocalEpcDatabase() {
    if (gLocalEpcDatabase == nullptr) {
        qCInfo(lcStartup) << "no local EPC database in the program: nothing to close";
        return;
    }
    gLocalEpcDatabase->CloseIfConnected();
}
