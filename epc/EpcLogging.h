#pragma once

#include <QLoggingCategory>

// Logging category of the EPC library: outside documents that were not fetched or not read, and
// why. Developer aids only; nothing logged is shown.
Q_DECLARE_LOGGING_CATEGORY(lcEpc)
