/*
 * Defines the logging category; its string is the name Qt logging rules match.
 */
#include "sap2012/Sap2012Logging.h"

Q_LOGGING_CATEGORY(lcSap2012, "calvix.sap2012")
