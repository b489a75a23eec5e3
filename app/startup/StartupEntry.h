#pragma once

#include "platformnet/SingleInstance.h"

#include <QString>
#include <QStringList>
#include <optional>

// The first steps of the program's start, before any window: the command line is kept, and a
// building-model file (".MIT") named on it is handed to the main window of an instance that is
// already running (platformnet/HandOver.h), after which this process ends.

// Shown by the sending process before it sends (the process waits for OK).
inline const QString AlreadyRunningText = QStringLiteral(
    "Calvix is already running. Click the OK button, then switch to the Calvix window.");
// Shown when the running instance did not answer the hand-over; %d is the answer (0 for none).
inline const QString DidNotRespondText =
    QStringLiteral("%d - Calvix didn't respond. Please close Calvix and try again.");

// True when the command line names a file to hand over: the text from its last dot, upper-cased,
// is ".MIT" (".mit" too; ".mitx" and a line without a dot are not).
bool IsHandOverFile(const QString& CommandLine);

// True when the parameters (the program's name first) mark a start by an automation client:
// "--automation" or "--embedding".
bool IsAutomationStart(const QStringList& Arguments);

// Keeps the parameters (the program's name first) in GlobalCommandLine (StoreCommandLine); when
// it names a file to hand over and an instance answers at ServerName, whose folder is the user's
// own and private, shows AlreadyRunningText, sends the file and, unless the answer is the
// hand-over reply, shows DidNotRespondText; then empties GlobalCommandLine and gives the exit
// code: 0 when the answer was the reply, else 1. Nothing when the start goes on.
std::optional<int>
HandOverToRunningInstance(const QStringList& Arguments,
                          const QString& ServerName = SingleInstanceServerName());
