/*
 * Settles which settings file is read, which one is written at exit and which folder holds the
 * shared data. ChooseSettingsFile starts from the program's data folder and lets later candidates
 * replace earlier ones: the all-users file, the per-user file while nothing usable has been found,
 * then a file named on the command line. The folder lookups ignore letter case, and a replacement
 * for the file to read must not be empty.
 */
#include "app/settings/SettingsFileChoice.h"

#include "core/seams/UserInteraction.h"
#include "platform/ProgramFolders.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Must stay in capitals, because the command line is upper-cased before it is searched for this
// text.
const QString BrinmoreIni = QStringLiteral("BRINMORE.INI");
const QString KivoFolder = QStringLiteral("/Kivo");
const QString SettingsFileName = QStringLiteral("brinmore.ini");

} // namespace

QString FindFileAnyCase(const QString& Folder, const QString& Name) {
    const QString exact = Folder + QLatin1Char('/') + Name;
    // An empty folder has to return here: QDir of an empty path means the current folder, which
    // would then be searched.
    if (QFileInfo::exists(exact) || Folder.isEmpty())
        return exact;
    const QStringList entries =
        QDir(Folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString& entry : entries)
        if (entry.compare(Name, Qt::CaseInsensitive) == 0)
            return Folder + QLatin1Char('/') + entry;
    return exact;
}

bool FileNotEmpty(const QString& FileName) {
    const QFileInfo info(FileName);
    return info.isFile() && info.size() > 0;
}

QString PathFromSetting(const QString& Value) {
    QString path = Value;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return path;
}

QString CommandLineFile(const QStringList& Arguments) {
    QString raw = Arguments.join(QLatin1Char(' '));
    if (!raw.toUpper().contains(BrinmoreIni))
        return {};
    // A path with blanks may arrive split: "ini=/my" and "files/brinmore.ini" are joined again and
    // give "/my files/brinmore.ini".
    QString joined;
    for (qsizetype i = 1; i < Arguments.size(); ++i) {
        joined += Arguments.at(i) + QLatin1Char(' ');
        if (joined.toUpper().contains(BrinmoreIni))
            break;
    }
    joined = joined.trimmed();
    const qsizetype equals = joined.indexOf(QLatin1Char('='));
    return equals < 0 ? joined : joined.mid(equals + 1);
}

SettingsFileChoice ChooseSettingsFile(const QStringList& Arguments, bool AutomationMode) {
    SettingsFileChoice choice;
    // Step 1: the bare name stands for the file of the program's data folder.
    const QString programFolder = ProgramFolders::ProgramDataFolder();
    choice.DataFolder = programFolder;
    choice.IniFileName = FindFileAnyCase(programFolder, BrinmoreIni);
    // Returning here leaves IniSaveFileName empty and the command line unread.
    if (AutomationMode)
        return choice; // read from there, nothing written
    choice.IniSaveFileName = choice.IniFileName;

    const QString allUsers = ProgramFolders::AllUsersAppDataFolder();
    if (!allUsers.isEmpty()) {
        choice.DataFolder = allUsers + KivoFolder + QStringLiteral("/Calvix");
        choice.IniSaveFileName = allUsers + KivoFolder + QLatin1Char('/') + SettingsFileName;
        const QString found = FindFileAnyCase(allUsers + KivoFolder, SettingsFileName);
        if (FileNotEmpty(found))
            choice.IniFileName = found;
    }
    // This fallback changes only the file that is read; saving still goes to the path chosen
    // above.
    if (!FileNotEmpty(choice.IniFileName)) {
        const QString user = ProgramFolders::UserAppDataFolder();
        const QString found = FindFileAnyCase(user + KivoFolder, SettingsFileName);
        if (!user.isEmpty() && FileNotEmpty(found))
            choice.IniFileName = found;
    }

    choice.CommandLineFile = CommandLineFile(Arguments);
    // The second test catches a parameter such as "brinmore.ini=", where nothing follows the "=":
    // the name is empty, yet the refusal must still be shown. After a refusal the files chosen
    // earlier stay in force.
    if (!choice.CommandLineFile.isEmpty() ||
        Arguments.join(QLatin1Char(' ')).toUpper().contains(BrinmoreIni)) {
        if (FileNotEmpty(choice.CommandLineFile)) {
            const QString path = QFileInfo(choice.CommandLineFile).absoluteFilePath();
            choice.IniFileName = path;
            choice.IniSaveFileName = path;
        } else {
            choice.CommandLineRefusal =
                QStringLiteral("File \"%1\" not found or zero size.").arg(choice.CommandLineFile);
            ShowError(choice.CommandLineRefusal);
        }
    }
    return choice;
}
