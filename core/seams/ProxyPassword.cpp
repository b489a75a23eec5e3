/*
 * Moves the proxy password between the settings and the current secret store.
 */
#include "core/seams/ProxyPassword.h"

#include "core/seams/SecretStore.h"

ProxyPasswordResult EncodeProxyPassword(const QString& Password) {
    SecretStore& store = CurrentSecretStore();
    // An empty password deletes the entry, so no stale one is read back later.
    const SecretResult stored = Password.isEmpty() ? store.remove(ProxyPasswordKey)
                                                   : store.write(ProxyPasswordKey, Password);
    return {stored.Ok, QString(), stored.Error};
}

ProxyPasswordResult DecodeProxyPassword(const QString& StoredText) {
    const SecretResult stored = CurrentSecretStore().read(ProxyPasswordKey);
    if (stored.Ok && stored.Found)
        return {true, stored.Value, {}};
    // Tried even after a failed read, so the store's error surfaces only without stored text.
    if (!StoredText.isEmpty())
        return {true, StoredText, {}};
    return {stored.Ok, QString(), stored.Error};
}
