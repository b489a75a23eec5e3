/*
 * Checks the secret store and the proxy password functions built on it. The functions do not take
 * a store as an argument but use the one installed with SetSecretStore, so each test first chooses
 * a working store, a failing one or none. Encoding puts the password in the store and gives back
 * the text for the settings; decoding asks the store first and falls back on the settings text.
 */
#include "core/seams/SecretStore.h"
#include "core/seams/ProxyPassword.h"

#include <gtest/gtest.h>

namespace {

// A store whose service cannot be reached.
class BrokenStore final : public SecretStore {
public:
    SecretResult read(const QString&) override { return failed(); }
    SecretResult write(const QString&, const QString&) override { return failed(); }
    SecretResult remove(const QString&) override { return failed(); }

private:
    // Neither succeeded nor found, no value, and an error text the tests can recognise when it is
    // passed on.
    static SecretResult failed() { return {false, false, {}, QStringLiteral("service down")}; }
};

class SecretStoreTest : public testing::Test {
protected:
    // The installed store is global while the stores live only as long as a test, so it is taken
    // out again before the fixture is destroyed.
    void TearDown() override { SetSecretStore(nullptr); }
    InMemorySecretStore memory;
};

} // namespace

TEST_F(SecretStoreTest, InMemoryStoreKeepsReplacesAndRemovesEntries) {
    EXPECT_TRUE(memory.read(QStringLiteral("k")).Ok);
    // Ok and Found answer different questions: looking for a missing entry succeeds and finds
    // nothing.
    EXPECT_FALSE(memory.read(QStringLiteral("k")).Found);
    EXPECT_TRUE(memory.write(QStringLiteral("k"), QStringLiteral("one")).Ok);
    EXPECT_TRUE(memory.write(QStringLiteral("k"), QStringLiteral("two")).Ok);
    const SecretResult read = memory.read(QStringLiteral("k"));
    EXPECT_TRUE(read.Ok && read.Found);
    EXPECT_EQ(read.Value, QStringLiteral("two"));
    EXPECT_TRUE(memory.remove(QStringLiteral("k")).Ok);
    EXPECT_FALSE(memory.read(QStringLiteral("k")).Found);
    EXPECT_TRUE(memory.remove(QStringLiteral("k")).Ok); // removing nothing succeeds
}

TEST_F(SecretStoreTest, WithoutAStoreNothingIsKept) {
    // With no store installed CurrentSecretStore() still returns an object to call, one that
    // refuses the write and gives a reason.
    const SecretResult written =
        CurrentSecretStore().write(QStringLiteral("k"), QStringLiteral("v"));
    EXPECT_FALSE(written.Ok);
    EXPECT_FALSE(written.Error.isEmpty());
    EXPECT_FALSE(CurrentSecretStore().read(QStringLiteral("k")).Found);

    const ProxyPasswordResult encoded = EncodeProxyPassword(QStringLiteral("pa55word"));
    EXPECT_FALSE(encoded.Ok);
    EXPECT_EQ(encoded.Text, QString()); // never a clear or reversible form for the settings
    EXPECT_FALSE(encoded.Error.isEmpty());
    // The error may be shown or logged, so it must not repeat the password.
    EXPECT_FALSE(encoded.Error.contains(QStringLiteral("pa55word")));
}

TEST_F(SecretStoreTest, ProxyPasswordLivesInTheStoreNotInTheSettings) {
    SetSecretStore(&memory);
    const ProxyPasswordResult encoded = EncodeProxyPassword(QStringLiteral("pa55|word"));
    ASSERT_TRUE(encoded.Ok);
    // Success with an empty text: the settings receive nothing, and the password is found under
    // ProxyPasswordKey.
    EXPECT_EQ(encoded.Text, QString());
    EXPECT_EQ(memory.read(ProxyPasswordKey).Value, QStringLiteral("pa55|word"));

    const ProxyPasswordResult decoded = DecodeProxyPassword(encoded.Text);
    EXPECT_TRUE(decoded.Ok);
    EXPECT_EQ(decoded.Text, QStringLiteral("pa55|word"));
    // The store's entry wins over a clear-text value still in an old settings file.
    EXPECT_EQ(DecodeProxyPassword(QStringLiteral("stale")).Text, QStringLiteral("pa55|word"));

    // An empty password removes the entry.
    ASSERT_TRUE(EncodeProxyPassword(QString()).Ok);
    EXPECT_FALSE(memory.read(ProxyPasswordKey).Found);
    EXPECT_EQ(DecodeProxyPassword(QString()).Text, QString());
}

TEST_F(SecretStoreTest, ClearTextOfAnOlderSettingsFileIsStillRead) {
    SetSecretStore(&memory);
    // The store works but has no entry, so the settings text is used.
    EXPECT_EQ(DecodeProxyPassword(QStringLiteral("old clear text")).Text,
              QStringLiteral("old clear text"));
    BrokenStore broken;
    SetSecretStore(&broken);
    // A store that fails does not matter while the settings hold a password. Without one, the
    // store's error is reported instead of passing for "no password set".
    const ProxyPasswordResult fromFile = DecodeProxyPassword(QStringLiteral("old clear text"));
    EXPECT_TRUE(fromFile.Ok);
    EXPECT_EQ(fromFile.Text, QStringLiteral("old clear text"));
    const ProxyPasswordResult none = DecodeProxyPassword(QString());
    EXPECT_FALSE(none.Ok);
    EXPECT_EQ(none.Error, QStringLiteral("service down"));
}
