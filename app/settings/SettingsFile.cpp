/*
 * Loads the program's settings from ini files into the global records and writes them back. The
 * work is driven by the tables SettingKeys and CompanyDetailsKeys: each entry names its place,
 * default and target, and the target's C++ type selects the format in ReadKey and WriteKey.
 * StartSettings must run first, because it chooses the files and stores their names in gCore for
 * the later calls. ReadSettingsForRunMode then takes the full or the reduced read, both ending in
 * ApplyReadRules, and WriteSettings saves the values. Passwords go through the secret store; names
 * listed in gShell.SecretKeysMovedToStore link their reading to the later clean-up of the file.
 */
#include "app/settings/SettingsFile.h"

#include "app/settings/SettingsKeys.h"
#include "app/settings/ShellGlobals.h"
#include "core/Common.h"
#include "core/CoreGlobals.h"
#include "core/files/IniFile.h"
#include "core/print/PrintFont.h"
#include "core/seams/Clock.h"
#include "core/seams/SecretStore.h"
#include "core/seams/UserInteraction.h"
#include "core/support/TOCSystemInformation.h"
#include "core/text/NumberFormat.h"
#include "epc/EpcSettings.h"
#include "platform/ProgramFolders.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "uvalue/UvalueGlobals.h"

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <cmath>
#include <optional>

Q_LOGGING_CATEGORY(lcSettings, "calvix.settings")

namespace {

const QString Sap2Section = QStringLiteral("SAP_2");
const QString RegistrySection = QStringLiteral("Designer");
const QString WindowsDriveRoot = QStringLiteral("C:\\");

QString Name(const char* key) {
    return QString::fromLatin1(key);
}

// Gives the section alone. The caller must also pass the matching IniFile, since registry keys
// live in a file of their own.
const QString& SectionOf(const SettingKey& key) {
    return key.Place == SettingPlace::Registry ? RegistrySection : Sap2Section;
}

// An integer as the settings hold it: decimal, or hexadecimal after "0x" or "$"; anything else
// (a unit after the number, letters, a value beyond 32 bits) is not a number.
std::optional<int> ParseSettingInteger(QStringView text) {
    text = text.trimmed();
    bool ok = false;
    int value = 0;
    // Hexadecimal is read as unsigned and then cast, so all 32 bits can be given: "$10" is 16 and
    // "0xFFFFFFFF" becomes -1. Decimal text must fit a signed int. Empty text gives nothing, which
    // lets callers fall back to the default.
    if (text.startsWith(u"0x", Qt::CaseInsensitive))
        value = static_cast<int>(text.sliced(2).toUInt(&ok, 16));
    else if (text.startsWith(u'$'))
        value = static_cast<int>(text.sliced(1).toUInt(&ok, 16));
    else
        value = text.toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}

// A date written as day/month/four-digit year; nothing when it is not one.
std::optional<QDate> ParseSettingDate(QStringView text) {
    const QList<QStringView> parts = text.trimmed().split(u'/');
    // The year needs four characters, while day and month may have one digit: "1/2/2024" is
    // accepted, "1/2/24" is not.
    if (parts.size() != 3 || parts.at(2).size() != 4)
        return std::nullopt;
    int numbers[3] = {};
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        numbers[i] = parts.at(i).toInt(&ok, 10);
        // toInt accepts a leading sign, so "+1/2/2024" would pass without this test.
        if (!ok || parts.at(i).startsWith(u'-') || parts.at(i).startsWith(u'+'))
            return std::nullopt;
    }
    // QDate takes year, month, day, the reverse of the text. A day the month lacks, such as 31/02,
    // makes the date invalid and yields nothing.
    const QDate date(numbers[2], numbers[1], numbers[0]);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

// An invalid date becomes empty text, which ReadKey turns into today's date at the next read.
QString DateText(const QDate& date) {
    return date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QString MultiCalcFile() {
    return ProgramFolders::ProgramDataFolder() + QStringLiteral("/~multicalc.CXP");
}

// The default of a text key.
QString DefaultText(const SettingKey& key, const QString& current) {
    // Current keeps what the variable already holds, so the caller must pass its value from before
    // the assignment. Fixed and Today both end at the literal default of the table.
    switch (key.DefaultRule) {
    case SettingDefault::DataFolder:
        return gCore.GlobalDataFolder;
    case SettingDefault::ProgramFolder:
        return ProgramFolders::ProgramDataFolder();
    case SettingDefault::MultiCalcFile:
        return MultiCalcFile();
    case SettingDefault::UserDataFolder:
        return gCore.GlobalUserDataFolder;
    case SettingDefault::Current:
        return current;
    case SettingDefault::Fixed:
    case SettingDefault::Today:
        break;
    }
    return Name(key.Default);
}

// A default that is empty or not a number counts as 0, which for a bool key means false.
int DefaultInteger(const SettingKey& key) {
    return ParseSettingInteger(QString::fromLatin1(key.Default)).value_or(0);
}

double DefaultReal(const SettingKey& key) {
    double value = 0;
    TryStrToReal(QString::fromLatin1(key.Default), value);
    return value;
}

// Reading and writing share one flag, so the first failure of either kind is logged and later ones
// in the same run are silent.
void LogStoreFailureOnce(const QString& why) {
    if (gShell.SecretStoreFailureLogged)
        return;
    gShell.SecretStoreFailureLogged = true;
    qCWarning(lcSettings).noquote()
        << "The secret store cannot be used (" + why +
               "): passwords read from the settings file are used for this run only and stay "
               "in the file as they were.";
}

// "41 42" style: two hexadecimal digits per character code; nothing when the text is not so.
std::optional<QString> DecodeHexPassword(const QString& stored) {
    // Works on digit pairs without separators: "4142" gives 0x41 and 0x42, hence "AB". An odd
    // length cannot be pairs and yields nothing, and the caller then uses the text as it stands.
    if (stored.size() % 2 != 0)
        return std::nullopt;
    QString text;
    for (qsizetype i = 0; i < stored.size(); i += 2) {
        bool ok = false;
        const uint code = QStringView(stored).sliced(i, 2).toUInt(&ok, 16);
        // toUInt would read "+4" as 4, so a sign has to be refused separately for the pair to
        // count as two digits.
        if (!ok || QStringView(stored).sliced(i, 2).startsWith(u'+') ||
            QStringView(stored).sliced(i, 2).startsWith(u'-'))
            return std::nullopt;
        text += QChar(static_cast<char16_t>(code));
    }
    return text;
}

// A password: the secret store's entry, else the older form the file still holds (moved into
// the store when the store takes it).
QString ReadSecret(const IniFile& ini, const SettingKey& key) {
    const QString name = Name(key.Key);
    const QString stored = ini.readString(Sap2Section, name);
    SecretStore& store = CurrentSecretStore();
    const SecretResult found = store.read(name);
    // The store's entry wins over any text in the file. If the file still holds the key, its name
    // is listed so that WriteSecret can delete it; the file itself is not changed while reading.
    if (found.Ok && found.Found) {
        if (ini.keyExists(Sap2Section, name))
            gShell.SecretKeysMovedToStore << name;
        return found.Value;
    }
    if (stored.isEmpty())
        return {};
    QString password = stored;
    // This one key may hold its text as hexadecimal pairs; if it does not decode, the stored text
    // is used unchanged.
    if (name == u"ProxyPassword")
        password = DecodeHexPassword(stored).value_or(stored);
    // Without a working store the password serves this run and the name is not listed, so a later
    // failed write leaves the file's copy, the only one, in place.
    if (!found.Ok) {
        LogStoreFailureOnce(found.Error);
        return password;
    }
    // The move happens during the read. The name is listed only after the store has accepted the
    // password, because being listed permits the deletion of the file's copy.
    const SecretResult written = store.write(name, password);
    if (written.Ok)
        gShell.SecretKeysMovedToStore << name;
    else
        LogStoreFailureOnce(written.Error);
    return password;
}

void ReadKey(const IniFile& ini, const SettingKey& key) {
    const QString name = Name(key.Key);
    const QString& section = SectionOf(key);
    std::visit(
        [&](auto target) {
            // The target is a callable that returns a reference to the setting's variable; the
            // type of that variable picks the branch below.
            auto& value = target();
            using Value = std::remove_reference_t<decltype(value)>;
            if constexpr (std::is_same_v<Value, bool>) {
                const std::optional<int> number =
                    ParseSettingInteger(ini.readString(section, name));
                // Any number except 0 is true. Text such as "True" is not a number and gives the
                // default, as a missing key does.
                value = number ? *number != 0 : DefaultInteger(key) != 0;
            } else if constexpr (std::is_same_v<Value, int>) {
                value = ParseSettingInteger(ini.readString(section, name))
                            .value_or(DefaultInteger(key));
            } else if constexpr (std::is_same_v<Value, double>) {
                // Infinity and NaN are replaced by the default, so they do not reach the
                // calculations.
                double number = ini.readReal(section, name, DefaultReal(key));
                value = std::isfinite(number) ? number : DefaultReal(key);
            } else if constexpr (std::is_same_v<Value, QDate>) {
                // The fallback for a missing or malformed date is today, whatever default rule the
                // key carries.
                value = ParseSettingDate(ini.readString(section, name)).value_or(Today());
            } else if constexpr (std::is_same_v<Value, QString>) {
                // Three kinds of key share a QString target, so the type recorded in the table has
                // to tell them apart.
                if (key.Type == SettingType::Secret) {
                    value = ReadSecret(ini, key);
                } else if (key.Type == SettingType::Integer) {
                    // An integer kept as text by its owner (the proxy port).
                    value = QString::number(ParseSettingInteger(ini.readString(section, name))
                                                .value_or(DefaultInteger(key)));
                } else {
                    // The variable's present value goes into DefaultText before it is overwritten,
                    // which is what makes the Current rule work.
                    value = ini.readString(section, name, DefaultText(key, value));
                    // A user data folder stored as the bare drive root is replaced by the current
                    // user data folder.
                    if (key.DefaultRule == SettingDefault::UserDataFolder &&
                        value.trimmed().compare(WindowsDriveRoot, Qt::CaseInsensitive) == 0)
                        value = gCore.GlobalUserDataFolder;
                }
            }
        },
        key.Target);
}

// The default company details sets, made once.
const std::array<CompanyDetailsForPrintRecord, CoreGlobals::CompanyDetailsCount>&
DefaultCompanyDetails() {
    static const auto defaults = CoreGlobals::defaultCompanyDetails();
    return defaults;
}

// Sets are numbered from 1 in the key names and from 0 in the arrays, hence set - 1; a set of 0
// would index before the first record. Each field falls back to the same field of the same default
// set.
void ReadCompanyKey(const IniFile& ini, const CompanyDetailsKey& key, int set) {
    CompanyDetailsForPrintRecord& record = gCore.GlobalCompanyDetails[set - 1];
    const CompanyDetailsForPrintRecord& defaults = DefaultCompanyDetails()[set - 1];
    const QString name = CompanyKeyName(key.Key, set);
    if (const auto* text = std::get_if<QString CompanyDetailsForPrintRecord::*>(&key.Field)) {
        record.*(*text) = ini.readString(Sap2Section, name, defaults.*(*text),
                                         key.Disclaimer ? MaxDisclaimerLength : -1);
    } else {
        const auto number = std::get<int CompanyDetailsForPrintRecord::*>(key.Field);
        record.*number =
            ParseSettingInteger(ini.readString(Sap2Section, name)).value_or(defaults.*number);
    }
}

// Disclaimers and the other company fields are read at different moments of ReadSettings, so each
// call handles one of the two groups.
void ReadCompanySets(const IniFile& ini, bool disclaimers) {
    for (int set = 1; set <= CoreGlobals::CompanyDetailsCount; ++set)
        for (const CompanyDetailsKey& key : CompanyDetailsKeys())
            if (key.Disclaimer == disclaimers)
                ReadCompanyKey(ini, key, set);
}

// Each file is put in front of the earlier ones, so the highest number ends up first: LastFile0 =
// a and LastFile1 = b give the list b, a. WriteSettings numbers the list in the opposite direction
// to match. Blank entries are skipped.
void ReadRecentFiles(const IniFile& ini) {
    gShell.RecentFilesList.clear();
    for (int i = 0; i < RecentFileKeys; ++i) {
        const QString file =
            ini.readString(Sap2Section, QStringLiteral("LastFile%1").arg(i)).trimmed();
        if (!file.isEmpty())
            gShell.RecentFilesList.prepend(file);
    }
}

// The rules applied to the values read, in both modes.
void ApplyReadRules() {
    // The looked-up pointer is used unchecked, so each margin name below must exist in the
    // settings table.
    const auto marginDefault = [](const char* key) {
        return DefaultInteger(*FindSettingKey(QString::fromLatin1(key)));
    };
    // A margin of 0 or less is replaced by its table default, so a 0 typed into the file does not
    // survive the read.
    for (auto [margin, key] : {std::pair{&gCore.GlobalMarginLmm, "MarginLmm"},
                               {&gCore.GlobalMarginRmm, "MarginRmm"},
                               {&gCore.GlobalMarginTmm, "MarginTmm"},
                               {&gCore.GlobalMarginTPage2mm, "MarginTPage2mm"},
                               {&gCore.GlobalMarginBmm, "MarginBmm"}})
        if (*margin < 1)
            *margin = marginDefault(key);
    if (gEpc.AssessorSchemeName.trimmed() == u"EPC Solutions")
        gEpc.AssessorSchemeName = QStringLiteral("ECMK Ltd");
    const QDate today = Today();
    // The version depends on today's date, not on the file. Both tests run and the later one wins;
    // before the first date, the value read stays.
    if (today >= QDate(2009, 10, 18))
        gEpc.GlobalLandmarkXMLVersion = 14;
    if (today >= QDate(2011, 4, 17))
        gEpc.GlobalLandmarkXMLVersion = 15;
    // Reset after the read, so a stored value has no effect on the run.
    gShell.QuorvElementConsolid = 0;
    if (!gShell.EPCDatabasePath.endsWith(QLatin1Char('/')) &&
        !gShell.EPCDatabasePath.endsWith(QLatin1Char('\\')))
        gShell.EPCDatabasePath += QLatin1Char('/');
    // Comes after the keys are read, because it copies the face name and size to the print font.
    ApplyPrintFontSettings();
}

bool MultiCalcClient() {
    return gCore.GlobalRunningAsMode == RunningAsModes::id_MultiCalcClient;
}

void WriteSecret(IniFile& ini, const SettingKey& key, const QString& password) {
    const QString name = Name(key.Key);
    SecretStore& store = CurrentSecretStore();
    // An empty password removes the store's entry instead of storing an empty one.
    const SecretResult kept = password.isEmpty() ? store.remove(name) : store.write(name, password);
    if (!kept.Ok) {
        if (!password.isEmpty())
            LogStoreFailureOnce(kept.Error);
        // An older form in the file stays as it was, unless the store took it at the start.
        if (!gShell.SecretKeysMovedToStore.contains(name))
            return;
    }
    // Reached when the store did its work, or when it already took the password during the read;
    // in both cases the file's copy is no longer needed.
    ini.deleteKey(Sap2Section, name);
}

// The counterpart of ReadKey: a new target type needs a branch in both, and the text written here
// must be readable there.
void WriteKey(IniFile& ini, const SettingKey& key) {
    const QString name = Name(key.Key);
    const QString& section = SectionOf(key);
    std::visit(
        [&](auto target) {
            const auto& value = target();
            using Value = std::remove_cvref_t<decltype(value)>;
            if constexpr (std::is_same_v<Value, bool>) {
                ini.writeBool(section, name, value);
            } else if constexpr (std::is_same_v<Value, int>) {
                ini.writeInteger(section, name, value);
            } else if constexpr (std::is_same_v<Value, double>) {
                // Real3 keys are cut to three decimals. The others get 17 significant digits,
                // enough to read back the identical double; 0.1 is written as 0.10000000000000001.
                if (key.Type == SettingType::Real3)
                    ini.writeReal(section, name, value, 3);
                else
                    ini.writeString(section, name, QString::number(value, 'g', 17));
            } else if constexpr (std::is_same_v<Value, QDate>) {
                ini.writeString(section, name, DateText(value));
            } else if constexpr (std::is_same_v<Value, QString>) {
                // Integer keys held as text are parsed before writing, so text that is not a
                // number is saved as the key's default.
                if (key.Type == SettingType::Secret)
                    WriteSecret(ini, key, value);
                else if (key.Type == SettingType::Integer)
                    ini.writeInteger(section, name,
                                     ParseSettingInteger(value).value_or(DefaultInteger(key)));
                else
                    ini.writeString(section, name, value);
            }
        },
        key.Target);
}

// Tells the user about a failure here, so callers need only pass the result on.
bool SaveOrShow(IniFile& ini) {
    if (ini.save())
        return true;
    ShowError(QStringLiteral("The settings could not be saved to \"%1\": %2")
                  .arg(ini.fileName(), ini.errorString()));
    return false;
}

} // namespace

// Has to run before the other functions, which take the file names from gCore. The keys marked
// ReadWhenChosen are read here and skipped by ReadSettings, so a change made to them in between is
// kept.
SettingsFileChoice StartSettings(const QStringList& Arguments) {
    const bool automation = gCore.GlobalRunningAsMode == RunningAsModes::id_ComObject;
    SettingsFileChoice choice = ChooseSettingsFile(Arguments, automation);
    // The file read and the file saved are held separately and may differ; an empty save name
    // turns saving off.
    gCore.GlobalIniFileName = choice.IniFileName;
    gCore.GlobalIniSaveFileName = choice.IniSaveFileName;
    gCore.GlobalDataFolder = choice.DataFolder;
    const IniFile ini(choice.IniFileName);
    for (const SettingKey& key : SettingKeys())
        if (key.Flags & ReadWhenChosen)
            ReadKey(ini, key);
    return choice;
}

// Adds the entry only if the command line named a settings file or such a file was refused; an
// ordinary start records nothing.
void RecordSettingsFileFact(const SettingsFileChoice& Choice, TOCSystemInformation& Facts) {
    if (Choice.CommandLineFile.isEmpty() && Choice.CommandLineRefusal.isEmpty())
        return;
    Facts.AddItem(std::make_unique<TOCSystemInf>(QStringLiteral("Ini File"), Choice.CommandLineFile,
                                                 Choice.CommandLineRefusal),
                  true);
}

void ReadSettings() {
    const IniFile ini(gCore.GlobalIniFileName);
    ReadCompanySets(ini, true);
    for (const SettingKey& key : SettingKeys()) {
        // Registry keys come from another file further down, and keys marked ReadWhenChosen were
        // read by StartSettings.
        if (key.Place != SettingPlace::SettingsFile || (key.Flags & ReadWhenChosen))
            continue;
        ReadKey(ini, key);
        // A flag on a table entry marks where the company fields and the recent files are read, so
        // the order of the table is also the order of the reads.
        if (key.Flags & CompanySetsFollow)
            ReadCompanySets(ini, false);
        if (key.Flags & RecentFilesFollow)
            ReadRecentFiles(ini);
    }
    // Copied after the loop, so the project gets the prefix as it stands once the settings file
    // has been read.
    GlobalProject().TechAdvisorPrefix = gUvalue.AdvisorPrefix;
    const IniFile registry(FindFileAnyCase(QFileInfo(RegistryFileName()).path(),
                                           QFileInfo(RegistryFileName()).fileName()));
    for (const SettingKey& key : SettingKeys())
        if (key.Place == SettingPlace::Registry)
            ReadKey(registry, key);
    // Runs last because it corrects values that the reads above would otherwise overwrite.
    ApplyReadRules();
}

void ReadAutomationSettings() {
    const IniFile ini(gCore.GlobalIniFileName);
    // Each name is looked up among the setting keys first and then among the company keys, where
    // set 1 alone is read. A name found in neither table is passed over silently.
    for (const char* name : ReducedReadOrder()) {
        if (const SettingKey* key = FindSettingKey(QString::fromLatin1(name))) {
            ReadKey(ini, *key);
            continue;
        }
        for (const CompanyDetailsKey& key : CompanyDetailsKeys())
            if (qstrcmp(key.Key, name) == 0)
                ReadCompanyKey(ini, key, 1);
    }
    ApplyReadRules();
}

void ReadSettingsForRunMode() {
    if (gCore.GlobalRunningAsMode == RunningAsModes::id_ComObject)
        ReadAutomationSettings();
    else
        ReadSettings();
}

bool WriteSettings() {
    // Having nothing to save counts as success, so an automation run or an empty save name returns
    // true without touching a file.
    if (gCore.GlobalRunningAsMode == RunningAsModes::id_ComObject ||
        gCore.GlobalIniSaveFileName.isEmpty())
        return true;
    // Copies the print font back into the settings, the reverse of ApplyPrintFontSettings, so that
    // a font changed during the run is what gets written.
    if (GlobalPrintFont) {
        gShell.FaceName = GlobalPrintFont->family();
        gShell.FaceSize = GlobalPrintFont->pointSize();
    }
    IniFile ini(gCore.GlobalIniSaveFileName);
    for (int set = 1; set <= CoreGlobals::CompanyDetailsCount; ++set) {
        const CompanyDetailsForPrintRecord& record = gCore.GlobalCompanyDetails[set - 1];
        for (const CompanyDetailsKey& key : CompanyDetailsKeys()) {
            const QString name = CompanyKeyName(key.Key, set);
            if (const auto* text = std::get_if<QString CompanyDetailsForPrintRecord::*>(&key.Field))
                ini.writeString(Sap2Section, name, record.*(*text));
            else
                ini.writeInteger(Sap2Section, name,
                                 record.*std::get<int CompanyDetailsForPrintRecord::*>(key.Field));
        }
    }
    IniFile registry(RegistryFileName());
    for (const SettingKey& key : SettingKeys()) {
        // Keys without the Written flag are read but never saved by this loop; some others are
        // left out when the program runs as a multi-calculation client.
        if (!(key.Flags & Written) || ((key.Flags & NotWrittenByMultiCalc) && MultiCalcClient()))
            continue;
        WriteKey(key.Place == SettingPlace::Registry ? registry : ini, key);
        if (key.Flags & RecentFilesFollow) {
            // Numbers run against the list order: with three files, the first becomes LastFile2
            // and the last LastFile0, which ReadRecentFiles turns back into the same list. Beyond
            // RecentFileKeys entries, the end of the list is dropped.
            const qsizetype count =
                std::min<qsizetype>(gShell.RecentFilesList.size(), RecentFileKeys);
            for (qsizetype i = 0; i < count; ++i)
                ini.writeString(Sap2Section, QStringLiteral("LastFile%1").arg(count - 1 - i),
                                gShell.RecentFilesList.at(i));
        }
    }
    // A folder that cannot be made fails the save, which says why.
    QDir().mkpath(QFileInfo(ini.fileName()).path());
    QDir().mkpath(QFileInfo(registry.fileName()).path());
    const bool saved = SaveOrShow(ini);
    // The registry save stands on the left of && so that it is attempted even after the first save
    // failed; the result is true only if both succeeded.
    return SaveOrShow(registry) && saved;
}

// Saves a single key at once, without writing the other settings held in memory. Unlike
// WriteSettings, it returns false when there is no file to save to.
bool WriteSap2SettingNow(const QString& Key, const QString& Value) {
    if (gCore.GlobalIniSaveFileName.isEmpty())
        return false;
    IniFile ini(gCore.GlobalIniSaveFileName);
    ini.writeString(Sap2Section, Key, Value);
    QDir().mkpath(QFileInfo(ini.fileName()).path());
    return SaveOrShow(ini);
}

// The registry settings are kept in an ini file below the user's application data folder.
QString RegistryFileName() {
    return ProgramFolders::UserAppDataFolder() + QStringLiteral("/Kivoworks/Designer.ini");
}

QString WinIniFileName() {
    return ProgramFolders::UserAppDataFolder() + QStringLiteral("/Kivo/win.ini");
}

// Opens the file anew on each call, so a change made to it during the run is seen.
QString ReadWinIniValue(const QString& Section, const QString& Key) {
    const QFileInfo file(WinIniFileName());
    return IniFile(FindFileAnyCase(file.path(), file.fileName())).readString(Section, Key);
}

void ApplyPrintFontSettings() {
    if (!GlobalPrintFont)
        return;
    GlobalPrintFont->setFamily(gShell.FaceName);
    // A size of 0 or less leaves the font's own size. Such a value can come from WriteSettings,
    // because pointSize() gives -1 for a font sized in pixels.
    if (gShell.FaceSize > 0)
        GlobalPrintFont->setPointSize(gShell.FaceSize);
}

QString InstallationFlavourNotice() {
    switch (gEpc.GlobalInstallationFlavour) {
    case InstallationTraining:
        return QStringLiteral("This is an EPC Training version of Calvix programme.");
    case InstallationDevelopment:
        return QStringLiteral("This is a Development version of Calvix programme.");
    // Other flavours give an empty text, which ShowInstallationFlavourNotice takes as nothing to
    // show.
    default:
        return {};
    }
}

void ShowInstallationFlavourNotice() {
    const QString notice = InstallationFlavourNotice();
    if (!notice.isEmpty())
        ShowInformation(notice);
}
