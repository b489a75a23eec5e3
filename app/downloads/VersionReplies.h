#pragma once

#include <QByteArray>
#include <QDateTime>
#include <optional>

// The maker's version replies: one date and time as text, day/month/four-digit year and then
// hours, minutes and (optionally) seconds ("25/12/2026 14:30:05"), local time; a date alone is
// midnight. Anything else (an empty or longer reply, another order, an impossible date) is no
// date.
std::optional<QDateTime> ReadVersionReplyDate(const QByteArray& Reply);

// A newer installer: the reply's time is later than the program file's time plus 24 hours.
bool InstallerIsNewer(const QDateTime& Reply, const QDateTime& ProgramFileTime);
// Newer U-value product files: the reply's time is later than that of the local "products.txt"
// (a missing file, an invalid time, is always older).
bool UvalueFilesAreNewer(const QDateTime& Reply, const QDateTime& ProductsFileTime);
