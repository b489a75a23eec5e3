#include "corewidgets/DesktopSecretStore.h"

#include <QEventLoop>
#include <qt6keychain/keychain.h>

#include <utility>

namespace {

// Runs a job to its end and turns its outcome into a result; a missing entry
// is a successful answer.
SecretResult runJob(QKeychain::Job& job) {
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec();
    switch (job.error()) {
    case QKeychain::NoError:
        return {true, true, {}, {}};
    case QKeychain::EntryNotFound:
        return {true, false, {}, {}};
    default:
        return {false, false, {}, job.errorString()};
    }
}

} // namespace

DesktopSecretStore::DesktopSecretStore(QString Service) : m_service(std::move(Service)) {}

SecretResult DesktopSecretStore::read(const QString& Key) {
    QKeychain::ReadPasswordJob job(m_service);
    job.setKey(Key);
    SecretResult result = runJob(job);
    if (result.Ok && result.Found)
        result.Value = job.textData();
    return result;
}

SecretResult DesktopSecretStore::write(const QString& Key, const QString& Value) {
    QKeychain::WritePasswordJob job(m_service);
    job.setKey(Key);
    job.setTextData(Value);
    return runJob(job);
}

SecretResult DesktopSecretStore::remove(const QString& Key) {
    QKeychain::DeletePasswordJob job(m_service);
    job.setKey(Key);
    SecretResult result = runJob(job);
    // Deleting an entry that is not there leaves the store as wanted.
    if (!result.Ok && job.error() == QKeychain::CouldNotDeleteEntry) {
        QKeychain::ReadPasswordJob check(m_service);
        check.setKey(Key);
        const SecretResult present = runJob(check);
        if (present.Ok && !present.Found)
            return {true, false, {}, {}};
    }
    return result;
}
