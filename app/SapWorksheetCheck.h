#pragma once

#include <QStringList>
#include <QTextStream>

// The command-line worksheet check of a SAP 2009/2012 dwelling, run without any window:
//
//   calvix --sap-worksheet FILE [DESCRIPTION]
//
// loads the heating and controls tables and the product characteristics database as the program
// does at start, reads the project file FILE, takes its SAP 2009/2012 dwelling described as
// DESCRIPTION (the first one without it), calculates it and writes its worksheet lines to Out
// (sap2012/worksheet/WorksheetCheckLines.h). An unreadable file, a missing dwelling or wrong
// arguments are reported on Err with a non-zero result; so is a dwelling whose run found a
// problem (its result lines read "none" and the reason) and a product database file refused as
// incomplete (nothing is calculated).

// The arguments (the program name first) ask for the check.
bool WantsSapWorksheetCheck(const QStringList& Arguments);

// Runs the check of Arguments; 0 when the lines were written with a rating, 1 when the file or
// the dwelling could not be had, 2 for wrong arguments, 3 when there is no rating (the lines are
// written without one) or the product database was refused as incomplete.
int RunSapWorksheetCheck(const QStringList& Arguments, QTextStream& Out, QTextStream& Err);

// The check as a whole process: a QCoreApplication over the program's arguments, the check of
// them on standard output and error, and the program-wide singletons finalized; its result.
int RunSapWorksheetCheckProcess(int argc, char* argv[]);
