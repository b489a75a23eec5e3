#pragma once

#include <QString>

// Copies the file Source to the file Target, showing the progress window
// "Copying <Source> to <Target> ..." while it runs. The copy is written as a
// new file under a temporary name in Target's folder and renamed over Target
// when complete (AtomicFileSave), so a failed copy leaves any old Target
// whole, and a symbolic link at Target is replaced by the copy, never written
// through. A failed copy is tried again, up to Attempts times in all.
//
// Returns 0 on success, -1 when Attempts is below 1, otherwise the error code
// of the last failed attempt (a QFileDevice::FileError number, never 0), for
// the message "Error %d copying %s to %s".
int CopyFileWithProgress(const QString& Source, const QString& Target, int Attempts);
