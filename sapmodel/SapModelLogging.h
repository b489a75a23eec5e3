#pragma once

#include <QLoggingCategory>

// Logging category of the product characteristics database loader
// (developer aid; shows nothing to the user). Problems found in the database
// files, such as duplicate manufacturers, are recorded here.
Q_DECLARE_LOGGING_CATEGORY(lcProductDatabase)

// Logging category of the heating and controls tables reader: record lines past a table's
// capacity and unreadable versions fields are recorded here.
Q_DECLARE_LOGGING_CATEGORY(lcHeatingTables)

// Logging category of the project file's reading and saving: a summary XML that could not be
// written, a saved-files line that could not be added, records of the dwelling sections read
// and dropped, and values the reader repaired.
Q_DECLARE_LOGGING_CATEGORY(lcProjectFile)
