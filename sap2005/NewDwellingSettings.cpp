/*
 * Reads one yes/no default from the settings file, giving false when no file name is set; a
 * relative name is joined to the data folder first.
 */
#include "sap2005/NewDwellingSettings.h"

#include "core/CoreGlobals.h"
#include "core/files/IniFile.h"
#include "platform/ProgramFolders.h"

#include <QFileInfo>

bool NewElementAreasAreGrossSetting() {
    QString fileName = gCore.GlobalIniFileName;
    if (fileName.isEmpty())
        return false;
    if (QFileInfo(fileName).isRelative())
        fileName = ProgramFolders::ProgramDataFolder() + QLatin1Char('/') + fileName;
    return IniFile(fileName).readBool(QStringLiteral("SAP_2"),
                                      QStringLiteral("NewElementAreasAreGross"), false);
}
