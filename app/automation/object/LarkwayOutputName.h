#pragma once

#include <QString>

// The project file LarkwayGetSAP saves for an input file: every "calcs\in\" of the name (and
// "calcs/in/", whatever the case of either) becomes "calcs\out\" ("calcs/out/"), and the
// extension of the last part of the path becomes ".CXP" (added when it has none).
QString LarkwayOutputFolderName(const QString& InputFileName);
QString LarkwayProjectFileName(const QString& OutputName);
