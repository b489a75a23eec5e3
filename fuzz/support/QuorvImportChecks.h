#pragma once

#include <QString>

// Imports a Quorv model file into a SAP 2009/2012 dwelling that already holds one element and
// checks the import's promises: a refused model leaves the dwelling exactly as it was and the
// project unchanged; an imported one sets the project's changed flag, keeps every opening on an
// element with an opening kind of the enumeration, gives at least one storey, and gives every
// element a construction the model defines.
void ImportAndCheckQuorvModel(const QString& ModelFile, const QString& RoomGroup);
