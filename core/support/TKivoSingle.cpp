/*
 * Fills in the shared program-data path once the base class has initialised.
 */
#include "core/support/TKivoSingle.h"

#include "platform/ProgramFolders.h"

void TKivoSingle::InitSingleton() {
    TSingleton::InitSingleton();
    FKivoProgramDataDirectory =
        ProgramFolders::AllUsersAppDataFolder() + QStringLiteral("/Kivo/Calvix");
}
