#pragma once

#include <QByteArray>
#include <QString>

// The program's own crash reporter. Install() (at program start, before the
// main window exists) opens a new report file in the private report folder
// (CrashReports.h) and installs handlers for an exception that ends the
// program (std::set_terminate), a fatal Qt message and the signals SIGSEGV,
// SIGBUS, SIGFPE and SIGABRT. A crash writes one report into that file: the
// time, the version and run mode, the exception text, the message or the
// signal, a backtrace and the attachment lines (also written as "Kivo
// Data.txt" in the user's private runtime folder); the report's name is logged
// and printed on standard error, and the program ends with a failure. The
// signal handlers only write the pre-opened file and re-raise the signal.
// Uninstall() (at program end) puts the previous handlers back and removes
// the unused report file.
namespace CrashHandler {

// False (and the reason logged) when no report file could be opened; the
// handlers are not installed then.
bool Install(const QString& RunMode);
void Uninstall();
bool Installed();

// Writes the report of an exception that left an event handler (the text of
// the exception) and ends the program with a failure.
[[noreturn]] void ReportExceptionAndExit(const QString& What);

// Renews the attachment lines written by a signal (after a project is opened
// or closed): a signal handler cannot collect them. The project container
// calls it when the open project is made, read from a file or freed. Nothing
// while the handler is not installed.
void RefreshAttachment();
// The attachment lines a signal's report would carry now (CRLF lines); empty
// while the handler is not installed.
QByteArray PreparedAttachment();

} // namespace CrashHandler
