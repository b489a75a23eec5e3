#pragma once

#include "platformnet/HttpsFetch.h"

// The longest version reply and the longest data file a download takes.
inline constexpr qint64 kVersionReplyCap = 4 * 1024;
inline constexpr qint64 kDataFileCap = qint64{64} * 1024 * 1024;

// How the program's checks and downloads are carried: gDownloads' authorities and time-out, the
// cap given, and the proxy of the settings when "UseProxyServer" is set (its password from the
// secret store through DecodeProxyPassword).
FetchTransport ProgramFetchTransport(qint64 MaxBodyBytes);
