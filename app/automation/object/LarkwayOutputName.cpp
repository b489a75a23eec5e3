/*
 * Derives the path of the saved project from an input path by text replacement alone, without
 * looking at the disk.
 */
#include "app/automation/object/LarkwayOutputName.h"

#include <algorithm>

QString LarkwayOutputFolderName(const QString& InputFileName) {
    QString name = InputFileName;
    name.replace(QStringLiteral("calcs\\in\\"), QStringLiteral("calcs\\out\\"),
                 Qt::CaseInsensitive);
    name.replace(QStringLiteral("calcs/in/"), QStringLiteral("calcs/out/"), Qt::CaseInsensitive);
    return name;
}

QString LarkwayProjectFileName(const QString& OutputName) {
    const qsizetype folderEnd =
        std::max(OutputName.lastIndexOf(u'\\'), OutputName.lastIndexOf(u'/'));
    // A dot counts only after the last separator: "v1.2\house" becomes "v1.2\house.CXP", not
    // "v1.CXP".
    const qsizetype dot = OutputName.lastIndexOf(u'.');
    const QString stem = dot > folderEnd ? OutputName.left(dot) : OutputName;
    return stem + QStringLiteral(".CXP");
}
