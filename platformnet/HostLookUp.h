#pragma once

#include <QString>

// The network facts of the machine, on QtNetwork (kept out of calvix_platform, so that the
// libraries below the program link no network code).
namespace SystemFacts {

// The host's name and its first address, dotted decimal for IPv4. The
// address look-up waits at most TimeoutMs milliseconds (and needs an event
// loop's application object); an address not found in time is empty.
struct HostAddress {
    QString HostName;
    QString FirstAddress;
};
HostAddress LookUpLocalHost(int TimeoutMs);

} // namespace SystemFacts
