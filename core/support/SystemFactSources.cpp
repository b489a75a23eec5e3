/*
 * Answers each support-fact query by passing it to a platform function, and keeps two process-wide
 * settings beside those queries: the installed sources object and the host look-up function.
 * Callers take the current object from CurrentSystemFactSources() and ask it through its virtual
 * methods, so an installed subclass replaces only what it overrides. Both settings are changed
 * without a lock, so install them before other threads read.
 */
#include "core/support/SystemFactSources.h"

#include "platform/ProgramFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QVariant>

namespace {

// Must point at a live object until it is replaced or set to nullptr, because
// CurrentSystemFactSources() dereferences it at each call.
const SystemFactSources* gInstalled = nullptr;

// A function-local static is built on first use, so SetHostLookUp() may be called even from
// another static's initialiser.
HostLookUpFunction& InstalledHostLookUp() {
    static HostLookUpFunction lookUp;
    return lookUp;
}

} // namespace

std::optional<VersionRecord> SystemFactSources::ProgramVersion() const {
    return ProgramVersionRecord();
}

QString SystemFactSources::LoggedOnUser() const {
    return SystemFacts::LoggedOnUser();
}

HostLookup SystemFactSources::LocalHost() const {
    // An empty std::function tests false here; calling it would throw std::bad_function_call.
    if (const HostLookUpFunction& lookUp = InstalledHostLookUp())
        return lookUp();
    return {HostLookup::Status::Ok, SystemFacts::LocalHostName(), {}};
}

void SetHostLookUp(HostLookUpFunction lookUp) {
    InstalledHostLookUp() = std::move(lookUp);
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
    // Read through the properties of the application object, so that a program without the
    // graphical libraries (the command-line check) links this too: only a graphical application
    // has the property, and its screen has the size.
    const QCoreApplication* application = QCoreApplication::instance();
    // An application without the property gives an invalid QVariant, which converts to a null
    // pointer, so it ends in 0 x 0 just as a missing application does.
    const QObject* screen =
        application ? application->property("primaryScreen").value<QObject*>() : nullptr;
    return screen ? screen->property("size").toSize() : QSize(0, 0);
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
