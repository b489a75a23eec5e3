#pragma once

#include <QString>
#include <functional>

// Opens a file the program has written (a spreadsheet, a PDF) in the desktop's
// program for it. The GUI installs the opener; without one the request is only
// logged, so headless runs and tests never start another program.
using FileOpener = std::function<void(const QString& path)>;
void SetFileOpener(FileOpener opener);
void OpenFileWithDesktop(const QString& path);
