#pragma once

#include "platform/MemoryStatus.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

// Small program utilities of the SAP side: file sizes, the command line, dated file names and
// the questions and progress lines that go through the message seam.

// The size in bytes of the file at Path; -1 when there is no such file.
qint64 GetFileSize64(const QString& Path);

// When the EPC database file at Path is larger than 1.8e9 bytes, warns that it nears its 2 GB
// limit. True when it warned.
bool WarnIfEPCDatabaseNearLimit(const QString& Path);

// Keeps the arguments (without the program's own name) joined by single blanks and trimmed in
// GlobalCommandLine. The first form takes the running program's arguments.
void StoreCommandLine();
void StoreCommandLine(const QStringList& Arguments);

// Shows the progress window with Caption as its step text, empties its log when ClearLog, and
// adds the line "LogText (N MB available - P% used)" of the machine's physical memory; the
// window stays open for the next call until CloseProgressWithMemory. The second form takes the
// memory figures given.
void ShowProgressWithMemory(const QString& Caption, const QString& LogText, bool ClearLog);
void ShowProgressWithMemory(const QString& Caption, const QString& LogText, bool ClearLog,
                            const MemoryStatus& Memory);
void CloseProgressWithMemory();

// A short file name made of Prefix and the clock's date and time: the year less 1997, the
// month, the day as one character ("1" to "9", then "A" for 10 to "V" for 31) and the two-second
// periods since midnight, the numbers in upper-case hexadecimal. After 2010 it first warns that
// the names are not valid beyond 2012.
QString MakeDatedFileName(const QString& Prefix);

// Asks for the name of a PDF file with the save chooser "Output PDF file name", Name the
// proposal: a file that exists is taken only when the person agrees to overwrite it, otherwise
// (and after an empty answer) the chooser comes again. False when the person cancels. While the
// program runs as the automation object nobody is asked: a proposed name is taken, an empty one
// gives false.
bool AskPDFFileName(QString& Name);
