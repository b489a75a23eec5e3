#pragma once

#include "uvalue/projectfile/ProjectFileLines.h"

// The results of reading an old single-dwelling SAP file (TDwelling::loadSAPFile) besides 0 (the
// whole file read) and the file system's codes (QFileDevice::FileError numbers) of a file that
// could not be opened or read. Every one lies above those codes, so one number names any failure
// in "Error %d loading SAP file from disk.".
namespace OldSapFileResults {
// The second line is neither "KIVSAPA.01" nor "KIVSAPB.01".
inline constexpr int WrongSignature = 200;
// The file ends inside the record (a description block without its end line included).
inline constexpr int UnexpectedEnd = ProjectFileErrors::UnexpectedEnd;
// A line that must hold a number does not hold one (the version in the first line included).
inline constexpr int InvalidNumber = ProjectFileErrors::InvalidNumber;
} // namespace OldSapFileResults
