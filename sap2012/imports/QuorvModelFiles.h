#pragma once

#include "sapmodel/SapEnumerations.h"

#include <QString>
#include <QStringList>

// Where the files of a Quorv building model lie and the code maps of its import. Models come
// from Windows: their companion files and subfolders are found beside the model file with their
// names matched without regard to letter case.

// The XML model (".kivo") of a model file: the name with that extension, else the same name in
// the subfolder "Regs/UK Dwellings/" of its folder; empty when neither exists.
QString FindQuorvXMLModel(const QString& ModelFileName);
// The file of the text model with that extension (".DER" rooms, ".DFA" constructions) in the
// subfolder "velmar/" of the model file's folder; empty when it does not exist.
QString FindQuorvTextModelFile(const QString& ModelFileName, const QString& Extension);
// The path of RelativePath ("/"-separated) below Folder with every part matched without regard
// to letter case (an exact match first); empty when some part is not found.
QString FindPathIgnoringCase(const QString& Folder, const QString& RelativePath);
// The file name ends in ".kivo", in any letter case.
bool IsQuorvXMLModelName(const QString& FileName);

// The compass point of an angle in degrees: above 337.5 N, above 292.5 NW, ... above 22.5 NE,
// otherwise N (a boundary value belongs to the lower sector).
Orientations AngleToOrientation(double Angle);
// Window frame of a model frame code: below 2 wood, 2 and 3 metal without a thermal break, 4
// PVC-U, 5 metal without a break; undefined for other codes.
NewSAPWindowFrames QuorvFrameOfCode(int Code);
// Glazing of the XML model's "frame_type": 1 double, 2 double low-E hard, 3 double low-E soft, 4
// triple, 5 triple low-E hard, 6 triple low-E soft; single for other codes.
GlassElementTypesNew QuorvXMLGlassOfCode(int Code);
// Glazing of the text model's glazing code (the same codes), air-filled or with a heavier gas.
GlassElementTypesNew QuorvTextGlassOfCode(int Code, bool HeavierGas);
// Gap between panes of a width in mm: 5 to below 9 6 mm, 9 to below 14 12 mm, 14 to below 20
// 16 mm, 20 or more other; undefined below 5.
GlassSpaces QuorvGapOfWidth(double WidthMM);

// The dwelling groups of a model, sorted, each once. The XML model when there is one (the file
// name is then replaced by its path): the groups of its rooms that pass the dwelling filter.
// Otherwise the groups of the ".DER" room headers that pass it; a room file of a version below 3
// shows "DER File version %0.2f is not supported. File must be Version 3.0 or later." and gives
// no group. A model that cannot be read gives no group.
QStringList ListQuorvDwellingGroups(QString& FileName);
