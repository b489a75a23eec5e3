#include "core/support/SystemFactSources.h"

#include "platform/ProgramFolders.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>

namespace {

// How long the host's address may take: the facts are collected while the
// main window is made.
constexpr int HostLookUpTimeoutMs = 40;

const SystemFactSources* gInstalled = nullptr;

} // namespace

std::optional<VersionRecord> SystemFactSources::ProgramVersion() const {
    return ProgramVersionRecord();
}

QString SystemFactSources::LoggedOnUser() const {
    return SystemFacts::LoggedOnUser();
}

HostLookup SystemFactSources::LocalHost() const {
    const SystemFacts::HostAddress host = SystemFacts::LookUpLocalHost(HostLookUpTimeoutMs);
    return {HostLookup::Status::Ok, host.HostName, host.FirstAddress};
}

std::optional<QString> SystemFactSources::Domain() const {
    return SystemFacts::DomainName();
}

QString SystemFactSources::OperatingSystem() const {
    return SystemFacts::OperatingSystemText();
}

QString SystemFactSources::CountryName() const {
    return SystemFacts::DefaultCountryName();
}

MemoryStatus SystemFactSources::Memory() const {
    return ReadMemoryStatus();
}

QSize SystemFactSources::PrimaryScreen() const {
    const QScreen* screen = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
                                ? QGuiApplication::primaryScreen()
                                : nullptr;
    return screen ? screen->size() : QSize(0, 0);
}

std::optional<SystemFacts::DiskSpace> SystemFactSources::UserDataDisk() const {
    return SystemFacts::DiskSpaceOf(ProgramFolders::UserAppDataFolder());
}

QString SystemFactSources::WorkingFolder() const {
    return QDir::currentPath();
}

QString SystemFactSources::LaunchFolder() const {
    return ProgramFolders::ExecutableFolder();
}

void SetSystemFactSources(const SystemFactSources* sources) {
    gInstalled = sources;
}

const SystemFactSources& CurrentSystemFactSources() {
    static const SystemFactSources machine;
    return gInstalled ? *gInstalled : machine;
}
