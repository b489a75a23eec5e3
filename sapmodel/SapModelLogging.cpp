#include "sapmodel/SapModelLogging.h"

Q_LOGGING_CATEGORY(lcProductDatabase, "calvix.sapmodel.pcdb")
