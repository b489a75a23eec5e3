#pragma once

#include <QString>
#include <QStringList>

// Where the settings are read from and written to at exit.
//
// Normal mode: the all-users file AllUsersAppDataFolder() + "/Kivo/brinmore.ini" when it exists
// and is not empty, else the per-user file UserAppDataFolder() + "/Kivo/brinmore.ini" when it
// exists and is not empty (else none: every key takes its default); the settings are always
// written to the all-users path. A parameter of the command line that brings "BRINMORE.INI" names
// a file that is both read and written, when it exists and is not empty (see CommandLineFile).
// Automation mode: "BRINMORE.INI" of the program's data folder is read and nothing is written
// (never a file of the current folder). The fixed names are found in any letter case and written
// as spelt here. "Not empty" is a size above 0.
struct SettingsFileChoice {
    QString IniFileName;     // read; may name no file
    QString IniSaveFileName; // written at exit; empty in automation mode
    QString DataFolder;      // the shared data folder
    // The file named on the command line ("ini=..."), empty when none was named.
    QString CommandLineFile;
    // "File "%s" not found or zero size." when that file was refused, else empty.
    QString CommandLineRefusal;
};

// Chooses the files; Arguments are the program's parameters, the program's name first. Shows
// the refusal of a named file through the message seam. Does not set gCore.
SettingsFileChoice ChooseSettingsFile(const QStringList& Arguments, bool AutomationMode);

// The text of the command line that names a settings file, or nothing: when the parameters,
// upper-cased, hold "BRINMORE.INI", they are joined from the first, each followed by a blank, up to
// the first that brings "BRINMORE.INI" in (any case); the result trimmed and cut after its first
// "=" ("x ini=/s/brinmore.ini y" gives "/s/brinmore.ini").
QString CommandLineFile(const QStringList& Arguments);

// The file Name in Folder, found without regard to letter case (the exact spelling first); the
// path with Name as spelt when there is none.
QString FindFileAnyCase(const QString& Folder, const QString& Name);

// True when the file exists and holds at least one byte.
bool FileNotEmpty(const QString& FileName);

// A folder or file of a setting as a path: "\" separators of older files become "/".
QString PathFromSetting(const QString& Value);
