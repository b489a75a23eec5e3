// The settings' passwords against a real desktop keyring: run by the ctest settings_keyring under
// dbus-run-session with an unlocked gnome-keyring (tests/app/run-keyring-test.sh), which sets
// CALVIX_KEYRING_TEST; skipped elsewhere.

#include "app/settings/SettingsFile.h"
#include "app/settings/ShellGlobals.h"
#include "core/files/IniFile.h"
#include "corewidgets/DesktopSecretStore.h"
#include "tests/app/settings/SettingsTestFolders.h"

#include <QUuid>

namespace {

using SettingsKeyring = SettingsFoldersTest;

TEST_F(SettingsKeyring, AnOlderPasswordMovesIntoTheKeyringAndLeavesTheFile) {
    if (qEnvironmentVariable("CALVIX_KEYRING_TEST") != QLatin1String("1"))
        GTEST_SKIP() << "run by the ctest settings_keyring only";
    // The random identifier gives each run a store name of its own, so entries left by another run
    // are not met.
    DesktopSecretStore store(QStringLiteral("Calvix tests ") +
                             QUuid::createUuid().toString(QUuid::WithoutBraces));
    // Set before the settings start, so that the reading and the writing below both work with this
    // store.
    SetSecretStore(&store);
    write(allUsersFile(), "[SAP_2]\r\nMailPassword=k3yring-secret\r\nCountry=1\r\n");
    StartSettings({QStringLiteral("calvix")});
    ReadSettings();
    EXPECT_EQ(gShell.MailPassword, QStringLiteral("k3yring-secret"));
    ASSERT_TRUE(WriteSettings());
    // The store is asked directly, not through the settings, to show where the password now lies;
    // the file is then searched for what must be gone.
    const SecretResult kept = store.read(QStringLiteral("MailPassword"));
    EXPECT_TRUE(kept.Ok && kept.Found) << kept.Error.toStdString();
    EXPECT_EQ(kept.Value, QStringLiteral("k3yring-secret"));
    EXPECT_FALSE(read(allUsersFile()).contains("k3yring-secret"));
    // Takes the entry out again, as the keyring would otherwise keep it after the test.
    EXPECT_TRUE(store.remove(QStringLiteral("MailPassword")).Ok);
    SetSecretStore(nullptr);
}

} // namespace
