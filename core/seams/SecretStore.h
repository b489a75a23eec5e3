#pragma once

#include <QString>
#include <map>

// Where the program keeps secrets such as the proxy password: the desktop's
// secret store in the GUI, an in-memory store in tests. Secrets never go into
// the settings file or a log.
//
// Entries are named by a key of the program's own ("ProxyPassword"). A store
// that cannot be reached reports it in the result; nothing is kept elsewhere
// in its place.

struct SecretResult {
    bool Ok = false;
    // Ok and Found: the entry exists and Value holds it. Ok and not Found:
    // there is no such entry.
    bool Found = false;
    QString Value;
    // Why the store could not be used (never holds the secret).
    QString Error;
};

class SecretStore {
public:
    virtual ~SecretStore() = default;
    virtual SecretResult read(const QString& Key) = 0;
    virtual SecretResult write(const QString& Key, const QString& Value) = 0;
    // Removing an entry that does not exist succeeds.
    virtual SecretResult remove(const QString& Key) = 0;
};

// A store that keeps its entries for its own lifetime only.
class InMemorySecretStore final : public SecretStore {
public:
    SecretResult read(const QString& Key) override;
    SecretResult write(const QString& Key, const QString& Value) override;
    SecretResult remove(const QString& Key) override;

private:
    std::map<QString, QString> m_entries;
};

// Installs the store the program uses (not owned); nullptr restores the
// default, which has no entries and refuses every write.
void SetSecretStore(SecretStore* Store);
SecretStore& CurrentSecretStore();
