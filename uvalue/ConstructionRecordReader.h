#pragma once

#include <QString>
#include <memory>

class ProjectFileReader;
class TConstruction;
class TLayer;
class TTaperedArea;
class TUvalueProject;

// Readers of the U-value records of the project file: the construction
// record (with its layers, alternatives, tapered areas, conditions line and
// "Exports" block), the layer record and the tapered-area record.
//
// A record that cannot be read whole (the file ends inside it, or a number
// line holds no number) leaves File failed with its error code and the line;
// the half-read object is freed, never added. The caller reports the error
// once it stops reading.

// Reads one construction record and adds the construction to the project's
// constructions under its name. True when the record was read whole.
bool ReadConstructionRecord(ProjectFileReader& File, TUvalueProject& Project,
                            const QString& SearchName);

// Reads one construction record into a new construction; null when it could
// not be read whole.
std::unique_ptr<TConstruction> ReadConstruction(ProjectFileReader& File);

// Reads one layer record; null when it could not be read whole.
// ConstructionName (empty for the layers of a variable layer list) names the
// layer in File.BridgedLayerNote when its bridge thickness is repaired.
std::unique_ptr<TLayer> ReadLayerRecord(ProjectFileReader& File, const QString& ConstructionName);

// Reads one tapered-area record; null when it could not be read whole.
std::unique_ptr<TTaperedArea> ReadTaperedAreaRecord(ProjectFileReader& File);

// Fills the construction's 48 monthly conditions from a conditions line
// (see ConditionsLine); missing or unreadable values give 0, "," reads as
// a decimal point.
void ApplyConditionsLine(const QString& Line, TConstruction& Construction);
