/*
 * Defines the logging categories under the names that filter rules match.
 */
#include "core/Logging.h"

Q_LOGGING_CATEGORY(lcCore, "calvix.core")
Q_LOGGING_CATEGORY(lcMessages, "calvix.messages")
