#pragma once

#include <QString>

// The stand-in for finding the main window of another running instance: the
// main window of each instance listens on a local server of this name (per
// user), and a second instance looks for it there. The server and the
// hand-over of a file to it belong to the program's start-up, which must use
// this name.

// The local server name: a socket in the user's runtime folder.
QString SingleInstanceServerName();

// True when a main window of another instance answers on ServerName within
// TimeoutMs milliseconds. A socket left behind by an instance that has ended
// does not answer.
bool FindRunningMainWindow(const QString& ServerName = SingleInstanceServerName(),
                           int TimeoutMs = 1000);
