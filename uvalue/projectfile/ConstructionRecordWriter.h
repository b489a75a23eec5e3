#pragma once

#include <QString>

class ProjectFileWriter;
class TConstruction;
class TLayer;
class TTaperedArea;

// Writers of the U-value records of the project file, in the current format
// version: the construction record (with its layers, alternatives, tapered
// areas, conditions line and "Exports" block), the layer record and the
// tapered-area record. Results are not written, except the U-value and the
// condensation rate of the "Exports" block, which other projects read.

// One construction; ExportsNumber is its position in the saved list (from 0),
// giving its "Exports" section "[Exports<n>]". Only the interior layers are
// written (the surfaces are the construction's own).
void WriteConstructionRecord(ProjectFileWriter& File, const TConstruction& Construction,
                             int ExportsNumber);

// One layer (also the layers of the variable layer lists).
void WriteLayerRecord(ProjectFileWriter& File, const TLayer& Layer);

void WriteTaperedAreaRecord(ProjectFileWriter& File, const TTaperedArea& Area);

// The 48 monthly conditions as one line: each value "%0.2f" followed by "|",
// IntConditions[23] first down to IntConditions[0], then ExtConditions[23]
// down to ExtConditions[0].
QString ConditionsLine(const TConstruction& Construction);
