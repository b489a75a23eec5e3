#pragma once

#include <QDir>
#include <QString>
#include <QTemporaryDir>

// The test product database that the reference print-outs' product indexes refer to, loaded as
// the program loads its own: shared by the reference-dwelling test and the benchmark of the
// reference dwellings.

// The file name of the test product database.
inline constexpr const char* kTestDatabaseName = "pcdf2009_test_322.dat";

// The test product database in Folder, else in the default folder of the print-outs (the shared
// data's sap2009-reference); empty when neither holds it.
QString TestDatabaseFile(const QDir& Folder);

// Loads File as the SAP 2009 product database, as the program loads its database from the user
// data folder (UserData, a copy of the file under the program's name), alone: the shipped files
// of the program data folder are not read beside it. Empty on success, else what went wrong.
QString LoadTestDatabase(const QString& File, const QTemporaryDir& UserData);
