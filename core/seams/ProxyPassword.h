#pragma once

#include <QString>

// The proxy password of the settings. It is kept in the secret store
// (core/seams/SecretStore.h) under ProxyPasswordKey; the settings file holds an
// empty text in its place, never the password or a reversible form of it.

inline const QString ProxyPasswordKey = QStringLiteral("ProxyPassword");

struct ProxyPasswordResult {
    bool Ok = false;
    // Encode: the text the settings file stores (always empty). Decode: the
    // password.
    QString Text;
    // Why the secret store could not be used (never holds the password).
    QString Error;
};

// Keeps Password in the secret store (an empty password removes the entry).
ProxyPasswordResult EncodeProxyPassword(const QString& Password);

// The password from the secret store. When the store has none, StoredText is
// the password: a settings file written before the store was used holds it in
// clear text, and it is still read (the caller saves it again with
// EncodeProxyPassword, which takes it out of the file).
ProxyPasswordResult DecodeProxyPassword(const QString& StoredText);
