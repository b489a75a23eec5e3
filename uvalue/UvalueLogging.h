#pragma once

#include <QLoggingCategory>

// Logging category of the U-value library (developer aid; shows nothing to
// the user).
Q_DECLARE_LOGGING_CATEGORY(lcUvalue)
