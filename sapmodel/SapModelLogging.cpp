/*
 * Defines the model's logging categories, whose names Qt filter rules match.
 */
#include "sapmodel/SapModelLogging.h"

Q_LOGGING_CATEGORY(lcProductDatabase, "calvix.sapmodel.pcdb")
Q_LOGGING_CATEGORY(lcHeatingTables, "calvix.sapmodel.heating")
Q_LOGGING_CATEGORY(lcProjectFile, "calvix.sapmodel.projectfile")
