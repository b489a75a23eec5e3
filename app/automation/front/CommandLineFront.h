#pragma once

#include "app/automation/object/AutomationMethods.h"

#include <QStringList>
#include <QTextStream>
#include <optional>

// The program's automation front on the command line, run before any window:
//
//   calvix --call METHOD [NAME=VALUE]...   one method of the automation object
//   calvix --batch FILE                     one call a line, in one process
//   calvix --sap-worksheet FILE [DESCRIPTION]   the worksheet check (app/SapWorksheetCheck.h)
//   calvix --automation | --embedding      the D-Bus service (ends after ten idle minutes)
//   calvix --regserver | --regserverperuser | --unregserver | --unregserverperuser
//
// A call prints every out and in/out parameter as "NAME<TAB>value" (UTF-8); its exit code is 0
// on success, 1 with the message on standard error when the method failed, 2 for a malformed
// command line (unknown method or parameter, an argument without "="). A batch line is a call's
// words ("METHOD NAME=VALUE ..."; a value with blanks in double quotes; empty lines and lines
// starting with "#" are skipped); every line is checked before the first runs, each call's lines
// end with an empty line, and the exit code is 1 when any call failed.

// One call as the command line gives it.
struct CommandLineCall {
    const AutomationMethod* Method = nullptr;
    AutomationArguments Arguments;
};

// The call of Words (the method's name first); none, with the reason in Error, when malformed.
std::optional<CommandLineCall> ParseCommandLineCall(const QStringList& Words, QString& Error);

// Runs a call on the object and prints its outputs or its message: 0 or 1.
int RunCommandLineCall(TCalvixObject& Object, const CommandLineCall& Call, QTextStream& Out,
                       QTextStream& Err);

// Runs the calls of a batch file on the object: 0, 1 (a call failed, or the file cannot be read)
// or 2 (a malformed line; nothing runs).
int RunCommandLineBatch(TCalvixObject& Object, const QString& FileName, QTextStream& Out,
                        QTextStream& Err);

// Whether the arguments (the program's name first) are the front's.
bool WantsAutomationFront(const QStringList& Arguments);

// The front for the program's arguments: the exit code, or none when they are not the front's
// (the program then starts its window).
std::optional<int> RunAutomationFront(int Argc, char* Argv[]);

// The service's idle time in the program.
inline constexpr int AutomationIdleMinutes = 10;
