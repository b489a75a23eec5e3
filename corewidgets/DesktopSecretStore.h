#pragma once

#include "core/seams/SecretStore.h"

// The desktop's secret store (the freedesktop secret service, through
// QtKeychain). Entries are kept under the service name given; nothing is ever
// written in clear text when the service cannot be reached: the call then
// reports the error. Each call waits for the service's answer, running the
// event loop meanwhile.
class DesktopSecretStore final : public SecretStore {
public:
    explicit DesktopSecretStore(QString Service = QStringLiteral("Calvix"));

    SecretResult read(const QString& Key) override;
    SecretResult write(const QString& Key, const QString& Value) override;
    SecretResult remove(const QString& Key) override;

private:
    QString m_service;
};
