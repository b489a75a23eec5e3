/*
 * Holds the one definition of lcEpc; logging rules select it as calvix.epc.
 */
#include "epc/EpcLogging.h"

Q_LOGGING_CATEGORY(lcEpc, "calvix.epc")
