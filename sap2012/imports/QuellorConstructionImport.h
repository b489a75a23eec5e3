#pragma once

#include <QString>

class TConstruction;

// Reads a construction file of the Quellor tool into an existing U-value construction: the
// mechanical fasteners, the layers (each with its bridging, the bridge of a masonry unit of
// 440 x 215 mm with joints as wide as the bridged fraction needs) inserted after the first
// surface in file order, the six project texts and the layer the fasteners cross. The whole
// file is read and checked first: a file that is missing (kTextImportMissingFile), cannot be
// read (its file error number), holds fewer lines than its layer count needs
// (kTextImportReadPastEnd), a line that does not start with the number it should, or a bridged
// fraction outside 0 to below 1 (kTextImportBadNumber) leaves the construction unchanged. 0
// when it was imported; the caller calculates the construction.
int ImportConstructionTextFile(const QString& FileName, TConstruction& Construction);

// The joint width (mm) of a 440 x 215 mm unit whose joints make up the bridged fraction p
// (0 to below 1): x = (sqrt(655^2 - 4a) - 655) / 2 with a = 94600 (1 - 1 / (1 - p)).
double QuellorJointWidth(double BridgedFraction);
