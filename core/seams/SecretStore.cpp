/*
 * Routes secret access to the installed store, or to a built-in fallback that holds nothing.
 * Callers ask CurrentSecretStore each time, so a newly installed store takes effect at the next
 * call.
 */
#include "core/seams/SecretStore.h"

namespace {

// Used while no store is installed: nothing can be kept safely, so nothing is
// kept.
class UnavailableSecretStore final : public SecretStore {
public:
    // Reports a missing entry rather than an error, so reading a password that was never kept
    // still succeeds.
    SecretResult read(const QString&) override { return {true, false, {}, {}}; }
    SecretResult write(const QString&, const QString&) override { return refused(); }
    // Succeeds because there is nothing to remove, which lets an empty password be saved without a
    // store.
    SecretResult remove(const QString&) override { return {true, false, {}, {}}; }

private:
    static SecretResult refused() {
        return {false, false, {}, QStringLiteral("No secret store is available.")};
    }
};

UnavailableSecretStore& unavailable() {
    static UnavailableSecretStore instance;
    return instance;
}

SecretStore* installed = nullptr;

} // namespace

SecretResult InMemorySecretStore::read(const QString& Key) {
    const auto it = m_entries.find(Key);
    if (it == m_entries.end())
        return {true, false, {}, {}};
    return {true, true, it->second, {}};
}

SecretResult InMemorySecretStore::write(const QString& Key, const QString& Value) {
    // Adds the entry or replaces its value.
    m_entries[Key] = Value;
    return {true, true, {}, {}};
}

SecretResult InMemorySecretStore::remove(const QString& Key) {
    // Found tells whether an entry existed; Ok is true either way.
    const bool found = m_entries.erase(Key) > 0;
    return {true, found, {}, {}};
}

void SetSecretStore(SecretStore* Store) {
    installed = Store;
}

SecretStore& CurrentSecretStore() {
    return installed != nullptr ? *installed : unavailable();
}
