#pragma once

#include "core/support/VersionInfo.h"
#include "platform/MemoryStatus.h"
#include "platform/SystemFacts.h"

#include <QSize>
#include <QString>
#include <functional>
#include <optional>

// The result of asking the network layer for the host's name and address.
// This platform only gives Ok (with an empty address when the name could not
// be resolved in time); the other states are those of the Windows sockets
// layer, which the support facts still report.
struct HostLookup {
    enum class Status { Ok, StartUpFailed, InProgress, NetDown, NotInitialised, OtherError };
    Status State = Status::Ok;
    QString HostName;
    QString FirstAddress;
};

// Where the support facts come from. The base class reads this machine;
// tests derive from it and replace what they fix.
class SystemFactSources {
public:
    virtual ~SystemFactSources() = default;

    virtual std::optional<VersionRecord> ProgramVersion() const;
    virtual QString LoggedOnUser() const;
    virtual HostLookup LocalHost() const;
    virtual std::optional<QString> Domain() const;
    virtual QString OperatingSystem() const;
    virtual QString CountryName() const;
    virtual MemoryStatus Memory() const;
    // Size in pixels of the primary screen; 0 x 0 without one.
    virtual QSize PrimaryScreen() const;
    // The disk holding the user's data folder.
    virtual std::optional<SystemFacts::DiskSpace> UserDataDisk() const;
    virtual QString WorkingFolder() const;
    virtual QString LaunchFolder() const;
};

// The look-up of the host's name and first address that LocalHost() of the base class asks.
// It needs the network layer, which the libraries do not link: the program installs the one of
// platformnet/HostLookUp.h. Without one LocalHost() gives the host's name and no address, and
// makes no request.
using HostLookUpFunction = std::function<HostLookup()>;
void SetHostLookUp(HostLookUpFunction lookUp);

// Installs the sources (not owned); nullptr restores this machine's.
void SetSystemFactSources(const SystemFactSources* sources);
const SystemFactSources& CurrentSystemFactSources();
