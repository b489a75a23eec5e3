#pragma once

#include <QLoggingCategory>

// Logging categories of the core library. Developer aids only; nothing logged
// here is shown to the user.
Q_DECLARE_LOGGING_CATEGORY(lcCore)
// Messages that were not shown to a person (automation mode) are logged here.
Q_DECLARE_LOGGING_CATEGORY(lcMessages)
