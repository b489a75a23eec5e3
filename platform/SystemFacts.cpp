/*
 * Collects facts about the user, the machine and its disks from system calls and Qt, each function
 * on its own and without shared state.
 */
#include "platform/SystemFacts.h"

#include <QLocale>
#include <QStorageInfo>
#include <QSysInfo>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace SystemFacts {

QString LoggedOnUser() {
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when the system names no limit, so a fixed size stands in.
    if (size <= 0)
        size = 16384;
    std::vector<char> buffer(static_cast<size_t>(size));
    passwd entry{};
    passwd* found = nullptr;
    // getpwuid_r also returns 0 when the user has no entry; only found tells the two apart. The
    // name points into buffer, so it is copied before buffer goes.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
        found->pw_name)
        return QString::fromLocal8Bit(found->pw_name);
    return qEnvironmentVariable("USER");
}

QString LocalHostName() {
    return QSysInfo::machineHostName();
}

std::optional<QString> DomainName() {
    // The call gets one byte less than the array holds, so a zero always ends the name.
    char name[256] = {};
    if (getdomainname(name, sizeof name - 1) != 0)
        return std::nullopt;
    const QString domain = QString::fromLocal8Bit(name).trimmed();
    // Linux reports "(none)" while no domain has been set.
    if (domain.isEmpty() || domain == QStringLiteral("(none)"))
        return std::nullopt;
    return domain;
}

QString OperatingSystemText() {
    return QStringLiteral("%1, %2 %3, %4, %5 bit")
        .arg(QSysInfo::prettyProductName(), QSysInfo::kernelType(), QSysInfo::kernelVersion(),
             QSysInfo::currentCpuArchitecture())
        .arg(QSysInfo::WordSize);
}

QString DefaultCountryName() {
    return QLocale::territoryToString(QLocale::system().territory());
}

std::optional<DiskSpace> DiskSpaceOf(const QString& Path) {
    const QStorageInfo storage(Path);
    if (!storage.isValid() || !storage.isReady())
        return std::nullopt;
    return DiskSpace{storage.bytesTotal(), storage.bytesAvailable()};
}

} // namespace SystemFacts
