#pragma once

#include <QString>
#include <QStringList>

// "Calvix " followed by the program's version.
QString VersionText();

// True when the arguments ask only for the version ("--version").
bool WantsVersionOnly(const QStringList& arguments);

// Program entry after the automation front (app/automation/front/CommandLineFront.h,
// which runs the command line's calls, "--sap-worksheet" and the automation
// service without a window): prints the version for "--version", otherwise opens
// the main window and runs the event loop. Returns the process exit code.
int RunCalvix(int argc, char* argv[]);
