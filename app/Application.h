#pragma once

#include <QString>
#include <QStringList>

// "Calvix " followed by the program's version.
QString VersionText();

// True when the arguments ask only for the version ("--version").
bool WantsVersionOnly(const QStringList& arguments);

// Program entry: prints the version for "--version", runs the SAP 2009/2012
// worksheet check for "--sap-worksheet" (app/SapWorksheetCheck.h) without any
// window, otherwise opens the main window and runs the event loop. Returns the
// process exit code.
int RunCalvix(int argc, char* argv[]);
