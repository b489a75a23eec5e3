/*
 * Builds the names and folders of PDFs from the project's file name and the descriptions of its
 * objects. Descriptions are cleaned of characters a file name may not hold before they are joined
 * to a path. Nothing here looks at the disk, so a proposed name may already exist.
 */
#include "app/commands/print/ReportPdfNames.h"

#include "core/Common.h"
#include "sapmodel/lookups/SapTextLookups.h"

#include <QFileInfo>

namespace {

const QString PdfExtension = QStringLiteral(".PDF");

// The path without the extension of its file name (a dot in a folder's name stays).
QString pathWithoutExtension(const QString& Path) {
    const QFileInfo info(Path);
    const QString name = info.fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return Path;
    // Cuts from the end of the whole path. In "/a.b/House.prj" the path has 14 characters, the
    // name 9 and its dot is at 5, so 10 stay: "/a.b/House".
    return Path.left(Path.size() - (name.size() - dot));
}

} // namespace

QString ReportPdfFileName(const QString& ProjectFileName, const QString& ObjectName) {
    // All three parts are filled in by one call, so a "%1" inside a project's name is left as
    // text.
    return QStringLiteral("%1 - %2%3")
        .arg(pathWithoutExtension(ProjectFileName), RemoveInvalidFileNameChars(ObjectName),
             PdfExtension);
}

QString MultipleDwellingPdfFileName(const QString& ProjectDescription) {
    const QString description = ProjectDescription.isEmpty()
                                    ? QStringLiteral("Kivo Multiple Dwelling")
                                    : ProjectDescription;
    // Whatever follows the last dot counts as an extension, so "Mill.old" gives "Mill.PDF".
    return pathWithoutExtension(RemoveInvalidFileNameChars(description)) + PdfExtension;
}

QString PdfOutputFolder(const QString& ProjectFileName, const QString& UserDataFolder) {
    if (ProjectFileName.isEmpty())
        return UserDataFolder;
    return QFileInfo(ProjectFileName).absolutePath();
}

QString PaybackPdfFileName(const QString& Folder, const QString& Description) {
    return InFolder(Folder,
                    ProductTitle() + RemoveInvalidFileNameChars(Description) + PdfExtension);
}

QString InFolder(const QString& Folder, const QString& FileName) {
    if (Folder.isEmpty())
        return FileName;
    return Folder.endsWith(QLatin1Char('/')) ? Folder + FileName
                                             : Folder + QLatin1Char('/') + FileName;
}
