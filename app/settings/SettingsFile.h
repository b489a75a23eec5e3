#pragma once

#include "app/settings/SettingsFileChoice.h"

#include <QString>
#include <QStringList>

// The settings of the program: read once as the main window is made, written once as it goes.
// The keys, their defaults and the program-wide values they fill are the tables of
// app/settings/SettingsKeys.h.
//
// Rules applied while reading: an integer or boolean whose text is not a number gives the
// default; a margin below 1 gets its default; "AssessorSchemeName" "EPC Solutions" (trimmed)
// reads as "ECMK Ltd"; "GlobalLandmarkXMLVersion" is 14 from 18/10/2009 and 15 from 17/4/2011
// (the clock's date), whatever was stored; "QuorvElementConsolid" starts at 0; "EPCDatabasePath"
// ends with a separator; a folder default of "C:\" ("JRdirect", "UvalueFilePath",
// "PennockWebFolder", "PennockWebFolderIE"), also when stored, is the user data folder; the
// insurance dates are read as day/month/four-digit year (today when unreadable); a disclaimer
// is cut at 2001 characters; "LastFile0" to "LastFile9" fill the recent files, "LastFile9" first.
//
// Passwords ("MailPassword", "ProxyPassword", "AssessorPassword", "EPC_API_Password") are kept
// in the secret store, one entry per key, never in a file, a log or a message. A value of an
// older file (clear text; for "ProxyPassword" two hexadecimal digits per character) is read once
// and put into the store;
// the exit write deletes the key from the file once the store confirmed the entry. Without a
// working store the password read is used for the run, the key is left as it was, and the log
// says so once.

// Chooses the settings file (SettingsFileChoice.h) for the run mode of gCore, sets
// gCore.GlobalIniFileName, GlobalIniSaveFileName, GlobalDataFolder, and reads
// "UserDateSourceFolderUserDefined" into gCore.GlobalUserDataFolder (in every mode).
SettingsFileChoice StartSettings(const QStringList& Arguments);

class TOCSystemInformation;
// The support fact "Ini File" of a settings file named on the command line: its path, with the
// refusal as the fact's error when it was refused; nothing when none was named.
void RecordSettingsFileFact(const SettingsFileChoice& Choice, TOCSystemInformation& Facts);

// Reads every key from gCore.GlobalIniFileName and the registry values (normal mode).
void ReadSettings();
// The reduced read of the automation mode, from gCore.GlobalIniFileName; writes nothing.
void ReadAutomationSettings();
// The read of the run mode: ReadAutomationSettings in automation mode, else ReadSettings.
void ReadSettingsForRunMode();

// Writes the settings at exit (nothing in automation mode): the written keys into the file of
// gCore.GlobalIniSaveFileName as it is on disk now (keys written during the run and every key,
// comment and section this program does not write are kept), saved atomically, then the registry
// values the same way. A failed save is shown through the message seam with the file and the
// system's reason; false then.
bool WriteSettings();

// Writes one value of section [SAP_2] into the file of gCore.GlobalIniSaveFileName at once,
// saved atomically with every other key of the file kept (a value the exit's write does not
// touch stays so). A failed save is shown as WriteSettings shows it; false then, and when no
// file is named for saving.
bool WriteSap2SettingNow(const QString& Key, const QString& Value);

// The maker's registry values: UserAppDataFolder() + "/Kivoworks/Designer.ini", section
// [Designer].
QString RegistryFileName();
// The read-only WIN.INI of older installations: UserAppDataFolder() + "/Kivo/win.ini".
QString WinIniFileName();
// A value of WIN.INI ([brinmore] "paramstr1", [Extensions] "U"); empty when absent.
QString ReadWinIniValue(const QString& Section, const QString& Key);

// Puts "FaceName" and "FaceSize" into the report font, when it exists.
void ApplyPrintFontSettings();

// The installation-flavour notice of the EPC commands and the EPC database location command:
// "This is an EPC Training version of Calvix programme." (flavour 2) or "This is a Development
// version of Calvix programme." (1), shown through the message seam; nothing for the live
// flavour. The text, or empty.
QString InstallationFlavourNotice();
void ShowInstallationFlavourNotice();
