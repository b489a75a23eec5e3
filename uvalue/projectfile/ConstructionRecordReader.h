#pragma once

#include <QString>
#include <memory>

class FreeNameSearch;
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
// constructions under its name, made unique (UniqueConstructionName). With a
// search name, only the construction of that name (as read, or as renamed)
// is added and any other is freed. True when the record was read whole.
bool ReadConstructionRecord(ProjectFileReader& File, TUvalueProject& Project,
                            const QString& SearchName);

// Name, or when a construction of the project (or of the project it is read
// for, TUvalueProject::MergingInto) has that name (in any case) "Merged in -
// 1 <Name>", "Merged in - 2 <Name>" ... whichever is free. Search carries the
// numbers found taken from one call to the next (File.ConstructionNames).
QString UniqueConstructionName(const TUvalueProject& Project, const QString& Name,
                               FreeNameSearch& Search);

// Reads one construction record, of the file's version, into a new
// construction; null when it could not be read whole. Fields that the
// file's version does not hold keep a new construction's defaults, except
// that files before version 6 have no 2003 condensation method and files
// before version 33 neither the 2007 method of unheated spaces nor internal
// conditions derived from the external ones.
std::unique_ptr<TConstruction> ReadConstruction(ProjectFileReader& File);

// Reads one layer record; null when it could not be read whole. Before
// version 3 the bridge thickness line holds 1 for a bridge that follows the
// layer, else a fixed bridge thickness (0 for the layer's). A bridged layer
// whose bridge is fixed at no thickness gets a bridge that follows the layer.
// ConstructionName (empty for the layers of a variable layer list) names the
// layer in File.BridgedLayerNote when its bridge thickness is repaired.
std::unique_ptr<TLayer> ReadLayerRecord(ProjectFileReader& File, const QString& ConstructionName);

// Reads one tapered-area record; null when it could not be read whole.
// Records before version 34 have no thinnest end and conductivity: they are
// those of TaperedLayer (the construction's tapered layer; may be null).
std::unique_ptr<TTaperedArea> ReadTaperedAreaRecord(ProjectFileReader& File,
                                                    const TLayer* TaperedLayer);

// Fills the construction's 48 monthly conditions from a conditions line
// (see ConditionsLine); missing or unreadable values give 0, "," reads as
// a decimal point.
void ApplyConditionsLine(const QString& Line, TConstruction& Construction);
