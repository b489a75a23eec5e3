#pragma once

#include <QString>

// Reads a U-value from a U-value export file (a "*.U" file that the element editor links to an
// element): the section "Exports" with the keys "~Uvlaue~" (the U-value, so spelt),
// "~UvlaueCombinedMethod~", "~TotalRatePerSquare~" and "~Description~", each value read as text
// of at most 511 characters, the numbers as decimal numbers. When the combined-method value is
// above 0 and differs from the U-value, the person is asked whether to use it. True when
// "~Uvlaue~" gave a value; a missing file ("File not found.") and a file without one ("This file
// contains no Uvalue, make sure your Uvalue programme is upto date.") give an error box and
// false. The outputs are cleared first; the other values are filled also when false.
//
// A project file's constructions carry sections "Exports0", "Exports1" ... whose U-value is a
// placeholder; they are not read here, so a project file gives no U-value.
bool ReadUvalueExportFile(const QString& FileName, QString& Description, double& Uvalue,
                          double& TotalRatePerSquare);

// The date stamp an element keeps of its linked U-value file: the file's last change in local
// time packed as year - 1980 (7 bits), month, day, hour, minute and seconds / 2 (a file date
// of the old file systems, which the stamps of older projects are); -1 when there is no such
// file. A later change of the file gives another stamp.
int UvalueFileDateStamp(const QString& FileName);
