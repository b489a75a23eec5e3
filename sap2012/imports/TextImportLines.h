#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// The plain one-value-a-line files of other tools (the Larkway dwelling file, the Quellor
// construction file): a file is read whole with the project's text reader (Windows-1252, or
// UTF-8 after its byte-order mark) and checked before anything is imported from it.

// Results of the imports besides 0 and a file error number (QFileDevice::FileError).
inline constexpr int kTextImportMissingFile = -1;
// The file ends before a line the format needs.
inline constexpr int kTextImportReadPastEnd = 100;
// A line that must start with a number does not.
inline constexpr int kTextImportBadNumber = 106;
// A line that is not empty follows the last line of the format.
inline constexpr int kTextImportContentAfterEnd = 110;

// The real at the start of a line: leading blanks, an optional sign and digits with "." as the
// decimal point (whatever the locale); what follows is ignored. False when the line does not
// start so (or the value is not finite).
bool ReadLeadingReal(QStringView Line, double& Value);
// The integer at the start of a line: leading blanks, an optional sign and digits; what follows
// (a fraction included) is ignored. False when the line does not start so or the value lies
// outside the int range.
bool ReadLeadingInt(QStringView Line, int& Value);

// The lines of a text file: Result 0, or kTextImportMissingFile when it does not exist, or the
// file error number when it cannot be read.
struct TextImportFile {
    QStringList Lines;
    int Result = 0;
};
TextImportFile ReadTextImportFile(const QString& FileName);
