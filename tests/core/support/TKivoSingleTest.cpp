/*
 * Checks that the program data folder is the all-users folder plus a fixed subfolder, and that the
 * per-user folder is empty.
 */
#include "core/support/TKivoSingle.h"

#include "platform/ProgramFolders.h"

#include <gtest/gtest.h>

namespace {

TEST(TKivoSingle, ProgramDataFolderIsBelowTheAllUsersFolder) {
    const SingletonRef<TKivoSingle> kivo;
    EXPECT_EQ(kivo->KivoProgramDataDirectory(),
              ProgramFolders::AllUsersAppDataFolder() + QStringLiteral("/Kivo/Calvix"));
    EXPECT_TRUE(kivo->KivoUserProgramDataDirectory().isEmpty());
}

} // namespace
