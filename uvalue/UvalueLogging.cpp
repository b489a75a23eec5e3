/*
 * Defines the lcUvalue category, whose messages Qt can filter by "calvix.uvalue".
 */
#include "uvalue/UvalueLogging.h"

Q_LOGGING_CATEGORY(lcUvalue, "calvix.uvalue")
