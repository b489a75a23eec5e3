#pragma once

// The lines of a command-line batch file (calvix --batch FILE): one call a line, its words split
// at blanks outside double quotes. QtCore only, so that the fuzz build reads batch files with it
// alone.

#include <QByteArray>
#include <QStringList>
#include <vector>

// One call line of a batch file: its line number, from 1, and its words (QProcess::splitCommand).
struct BatchFileLine {
    qsizetype Number = 0;
    QStringList Words;
};

// The call lines of a batch file's text (UTF-8, "\n" or "\r\n" line ends), in order: blank lines
// and lines whose first character other than blanks is "#" are left out.
std::vector<BatchFileLine> BatchFileLines(const QByteArray& Text);
