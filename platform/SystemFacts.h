#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

// The machine facts that a user sends to support, read from Linux.
namespace SystemFacts {

// The name of the user the process runs as (the password database entry of
// the real user id; $USER when there is none).
QString LoggedOnUser();

// The host's name (without a network request; the address look-up is
// platformnet/HostLookUp.h).
QString LocalHostName();

// The NIS/YP domain of the machine; nothing when it has none.
std::optional<QString> DomainName();

// Name and version of the distribution, the kernel and the word size, such as
// "Debian GNU/Linux 12 (bookworm), Linux 6.1.0, x86_64, 64 bit".
QString OperatingSystemText();

// The English name of the country of the user's default locale.
QString DefaultCountryName();

// Size and free space in bytes of the file system holding Path; nothing when
// it cannot be read.
struct DiskSpace {
    qint64 TotalBytes = 0;
    qint64 FreeBytes = 0;
};
std::optional<DiskSpace> DiskSpaceOf(const QString& Path);

} // namespace SystemFacts
