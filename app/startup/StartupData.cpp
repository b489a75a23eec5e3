/*
 * Loads the data the program works with at start and writes the user's own files back at exit.
 * RunStartupDataSteps sets the run mode, reads the settings, and then fills the tables, product
 * data and user lists kept in global objects such as gStartup and gSapLookups. SaveUserFiles is
 * its counterpart and depends on what the start left there: the user data folder, the list
 * contents and the names of lists whose reading broke off. One table, UserLists, drives both the
 * reading and the writing of the user lists. In automation mode those lists are neither read nor
 * written.
 */
#include "app/startup/StartupData.h"

#include "app/settings/SettingsFile.h"
#include "app/settings/ShellGlobals.h"
#include "app/startup/StartupGlobals.h"
#include "core/CoreGlobals.h"
#include "core/files/TextFileReader.h"
#include "core/files/TextFileWriter.h"
#include "core/seams/UserInteraction.h"
#include "epc/EpcSettings.h"
#include "epc/lodgement/database/LocalEpcDatabase.h"
#include "platform/ProgramFolders.h"
#include "sapmodel/SapModelGlobals.h"
#include "sapmodel/lookups/SapLookupGlobals.h"
#include "sapmodel/products/ProductDatabaseLists.h"
#include "sapmodel/products/ProductDatabaseLoader.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "sapmodel/tables/HeatingTablesReader.h"
#include "uvalue/TUvalueSingle.h"
#include "uvalue/products/UvalueDatabase.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLoggingCategory>
#include <algorithm>
#include <utility>

// The category itself is defined in StartupEntry.cpp, and this only makes it known here.
Q_DECLARE_LOGGING_CATEGORY(lcStartup)

namespace {

// Each entry is one text with the English before the "=" and the Welsh after it. Short month names
// map to the same full Welsh names as the long ones, and May appears once because its short and
// long forms are the same.
const QStringList WelshEntries = {
    QStringLiteral("January=Ionawr"),
    QStringLiteral("February=Chwefror"),
    QStringLiteral("March=Mawrth"),
    QStringLiteral("April=Ebrill"),
    QStringLiteral("May=Mai"),
    QStringLiteral("June=Mehefin"),
    QStringLiteral("July=Gorffennaf"),
    QStringLiteral("August=Awst"),
    QStringLiteral("September=Medi"),
    QStringLiteral("October=Hydref"),
    QStringLiteral("November=Tachwedd"),
    QStringLiteral("December=Rhagfyr"),
    QStringLiteral("Jan=Ionawr"),
    QStringLiteral("Feb=Chwefror"),
    QStringLiteral("Mar=Mawrth"),
    QStringLiteral("Apr=Ebrill"),
    QStringLiteral("Jun=Mehefin"),
    QStringLiteral("Jul=Gorffennaf"),
    QStringLiteral("Aug=Awst"),
    QStringLiteral("Sep=Medi"),
    QStringLiteral("Oct=Hydref"),
    QStringLiteral("Nov=Tachwedd"),
    QStringLiteral("Dec=Rhagfyr"),
    QStringLiteral("Detached house=Tŷ ar wahân"),
    QStringLiteral("Semi-detached house=Tŷ pâr"),
    QStringLiteral("Mid-terrace house=Tŷ canol teras"),
    QStringLiteral("End-terrace house=Tŷ pen teras"),
    QStringLiteral("Detached bungalow=Byngalo ar wahân"),
    QStringLiteral("Semi-detached bumgalow=Byngalo pâr"),
    QStringLiteral("Mid-terrace bungalow=Byngalo canol teras"),
    QStringLiteral("End-terrace bunglow=Byngalo pen teras"),
    QStringLiteral("Top-floor flat=Fflat llawr uchaf"),
    QStringLiteral("Mid-floor flat=Fflat llawr canol"),
    QStringLiteral("Ground-floor flat=Fflat llawr isaf"),
    QStringLiteral("Top-floor maisonette=Fflat deulawr llawr uchaf"),
    QStringLiteral("Mid-floor maisonette=Fflat deulawr llawr canol"),
    QStringLiteral("Ground-floor maisonette=Fflat deulawr llawr isaf"),
    QStringLiteral("Page=Tudalen"),
    QStringLiteral("of=o"),
    QStringLiteral("Current=Cyfredol"),
    QStringLiteral("Potential=Potensial"),
    QStringLiteral("per=y"),
    QStringLiteral("year=flwyddyn"),
    QStringLiteral("tonnes=tunnell"),
    QStringLiteral("None=Dim"),
    QStringLiteral("Very Poor=Gwael iawn"),
    QStringLiteral("Poor=Gwael"),
    QStringLiteral("Average=Cymedrol"),
    QStringLiteral("Good=Da"),
    QStringLiteral("Very Good=Da iawn"),
    QStringLiteral("Compliant=Yn cydymffurfio"),
    QStringLiteral("No time or thermostatic control of room temperature=Dim rheolaeth amser na "
                   "rheolaeth thermostatig ar dymheredd yr ystafell"),
    QStringLiteral("Programmer, no room thermostat=Rhaglennydd, dim thermostat ystafell"),
    QStringLiteral("Room thermostat only=Thermostat ystafell yn unig"),
    QStringLiteral("Programmer and room thermostat=Rhaglennydd a thermostat ystafell"),
    QStringLiteral("Programmer and at least two room thermostats=Rhaglennydd ac o leiaf ddau "
                   "thermostat ystafell"),
    QStringLiteral("Programmer, room thermostat and TRVs=Rhaglennydd, thermostat ystafell a TRVs"),
    QStringLiteral("Programmer, TRVs and bypass=Rhaglennydd, TRVs a falf osgoi"),
    QStringLiteral("Programmer, TRVs and flow switch=Rhaglennydd, TRVs a swits llif"),
    QStringLiteral(
        "Programmer, TRVs and boiler energy manager=Rhaglennydd, TRVs a rheolydd ynni ar y bwyler"),
    QStringLiteral(
        "Time and temperature zone control=Rheolaeth amser a rheolaeth parthau tymheredd"),
    QStringLiteral("Flat rate charging, no thermostatic control of room temperature=Tâl un "
                   "gyfradd, dim rheolaeth thermostatig ar dymheredd yr ystafell"),
    QStringLiteral("Flat rate charging, programmer, no room thermostat=Tâl un gyfradd, "
                   "rhaglennydd, dim thermostat ystafell"),
    QStringLiteral(
        "Flat rate charging, room thermostat only=Tâl un gyfradd, thermostat ystafell yn unig"),
    QStringLiteral("Flat rate charging, programmer and room thermostat=Tâl un gyfradd, rhaglennydd "
                   "a thermostat ystafell"),
    QStringLiteral("Flat rate charging, programmer and TRVs=Tâl un gyfradd, rhaglennydd a TRVs"),
    QStringLiteral("Charging system linked to use of community heating, programmer and TRVs=System "
                   "dalu wedi’i chysylltu â defnyddio gwres cymunedol, rhaglennydd a TRVs"),
    QStringLiteral("Manual charge control=Rheoli'r tâl â llaw"),
    QStringLiteral("Automatic charge control\u00A0=Rheoli gwefr drydanol yn awtomatig"),
    QStringLiteral("Celect control=Rheolaeth Celect"),
    QStringLiteral("No thermostatic control of room temperature=Dim rheolaeth thermostatig ar "
                   "dymheredd yr ystafell"),
    QStringLiteral("Appliance thermostats=Thermostatau ar y cyfarpar"),
    QStringLiteral("Programmer and appliance thermostats=Rhaglennydd a thermostatau ar y cyfarpar"),
    QStringLiteral("Room thermostats only=Thermostatau ystafell yn unig"),
    QStringLiteral("Programmer and room thermostats=Rhaglennydd a thermostatau ystafell"),
    QStringLiteral("Temperature zone control=Rheolaeth parthau tymheredd"),
};

// Shared by LoadUserThermalBridges and SaveUserFiles, so that both use the same file.
const QString ThermalBridgesFile = QStringLiteral("UserDefinedThermalBridges.txt");

// Name in Folder; the folder of a setting may end in a separator, or hold "\" of older files.
QString SettingFolderFile(const QString& Folder, const QString& Name) {
    return QDir(PathFromSetting(Folder)).filePath(Name);
}

// "%d" of Text replaced by Code.
QString WithCode(const QString& Text, int Code) {
    // Works on a copy because replace() changes the string in place. With code 5, "Error %d
    // loading clients from disk." becomes "Error 5 loading clients from disk.".
    return QString(Text).replace(QStringLiteral("%d"), QString::number(Code));
}

// A user list: its file, whether "SharedFileDirect" comes first, whether empty lines are kept,
// its messages and its list.
struct UserListFile {
    const char* Name;
    // Has to steer reading and writing alike: UserListCandidates uses it to find the file, and
    // SaveUserFiles uses it to choose the folder to write to.
    bool SharedFirst;
    bool KeepEmptyLines;
    const char* LoadError;
    const char* SaveError;
    // A pointer to member, resolved with gStartup.*List, which lets one loop serve lists that are
    // separate fields of StartupGlobals.
    StringList<> StartupGlobals::*List;
};

// In the order they are written at exit.
const UserListFile UserLists[] = {
    {"ProjectProducts.TXT", false, false, "Error %d loading project product names file from disk.",
     "Error %d saving project product names file to disk.",
     &StartupGlobals::GlobalProjectProductsList},
    {"SalesReps.TXT", true, true, "Error %d loading local reps from disk.",
     "Error %d saving reps names file to disk.", &StartupGlobals::GlobalSalesRepsList},
    {"Advisors.TXT", true, true, "Error %d loading advisors from disk.",
     "Error %d saving advisors file to disk.", &StartupGlobals::GlobalAdvisorsList},
    {"Clients.TXT", true, true, "Error %d loading clients from disk.",
     "Error %d saving clients file to disk.", &StartupGlobals::GlobalClientsList},
    {"ProjectReps.TXT", false, true, "Error %d loading project rep. names file from disk.",
     "Error %d saving project rep names file to disk.", &StartupGlobals::GlobalProjectRepsList},
};
// The order they are read at start: ProjectProducts, ProjectReps, SalesReps, Advisors, Clients.
constexpr int UserListReadOrder[] = {0, 4, 1, 2, 3};

// The first of Candidates that exists and is not empty; empty when none.
QString FirstNonEmptyFile(const QStringList& Candidates) {
    // An existing but empty file is passed over, so an empty Clients.TXT of the user still falls
    // back to the one in the program's folder.
    for (const QString& path : Candidates)
        if (FileNotEmpty(path))
            return path;
    return {};
}

void LoadUserList(const UserListFile& File) {
    StringList<>& list = gStartup.*File.List;
    list.clear();
    // Forgets a failure of an earlier load, so that a list read whole this time may be saved
    // again.
    gStartup.UserListsNotReadWhole.removeAll(QString::fromLatin1(File.Name));
    const QString path = FirstNonEmptyFile(UserListCandidates(
        QString::fromLatin1(File.Name), gStartup.GlobalStartUserDataFolder, File.SharedFirst));
    // Having no usable file is not an error: the list stays empty and unmarked, and SaveUserFiles
    // writes its file at exit.
    if (path.isEmpty())
        return;
    TextFileReader reader(path);
    while (!reader.atEnd()) {
        const QString line = reader.readLine();
        // Of the five lists only ProjectProducts.TXT drops empty lines. In the others an empty
        // line becomes an entry and is written back.
        if (File.KeepEmptyLines || !line.isEmpty())
            list.add(line);
    }
    if (reader.error() != 0) {
        // The lines read before the error stay usable in the list, but the mark keeps
        // SaveUserFiles from replacing the file with this shortened list.
        gStartup.UserListsNotReadWhole << QString::fromLatin1(File.Name);
        ShowError(WithCode(QString::fromLatin1(File.LoadError), reader.error()));
    }
}

// Writes Lines to Path whole; a failure shows SaveError with its code.
void SaveLines(const QString& Path, const QStringList& Lines, const QString& SaveError) {
    TextFileWriter writer(Path);
    for (const QString& line : Lines)
        writer.writeLine(line);
    // Errors are not checked line by line. The result of commit() decides, and the writer's code
    // goes into the message.
    if (!writer.commit())
        ShowError(WithCode(SaveError, writer.error()));
}

void LoadUserThermalBridges() {
    // The list may not have been created, and then there is nowhere to put the bridges and the
    // file is not opened.
    StringList<>* list = gUvalueShared.GlobalUserStandardBridgeList.get();
    const QString folder = gStartup.GlobalStartUserDataFolder;
    if (list == nullptr || folder.isEmpty())
        return;
    const QString path = SettingFolderFile(folder, ThermalBridgesFile);
    if (!QFileInfo::exists(path))
        return;
    TextFileReader reader(path);
    while (!reader.atEnd()) {
        const QString line = reader.readLine().trimmed();
        // The part before the first "|" must not be empty. A line such as "Lintel|0.05" is kept,
        // while "|0.05" is dropped.
        if (!line.isEmpty() && !line.section(u'|', 0, 0).isEmpty())
            list->add(line);
    }
    if (reader.error() != 0)
        ShowError(WithCode(
            QStringLiteral("Error %d loading user defined thermal bridges file from disk."),
            reader.error()));
}

// The user's file Name from the user data folder when it is there and not empty, else the
// program's folder; empty when neither exists.
QString UserOrProgramFile(const QString& Name) {
    // Only the user's copy goes through the test for emptiness. With no user data folder the
    // candidate list is empty and the program's folder decides alone.
    QStringList candidates;
    if (!gStartup.GlobalStartUserDataFolder.isEmpty())
        candidates << SettingFolderFile(gStartup.GlobalStartUserDataFolder, Name);
    const QString chosen = FirstNonEmptyFile(candidates);
    if (!chosen.isEmpty())
        return chosen;
    // The program's copy only has to exist, so an empty file there is still returned.
    const QString program = SettingFolderFile(ProgramFolders::ProgramDataFolder(), Name);
    return QFileInfo::exists(program) ? program : QString();
}

void LoadProductDatabase() {
    QString file2005;
    QString file2009;
    QString file2012;
    bool upToDate2012 = false;
    bool upToDate2009 = false;
    bool upToDate2005 = false;
    // Fills the file names and the three up-to-date flags through its reference parameters. Of
    // these, only the 2009 flag is used further.
    LoadBoilerDatabases(file2005, file2009, file2012, upToDate2012, upToDate2009, upToDate2005);
    gStartup.GlobalPCDBUpToDate = upToDate2009;
    // The notice needs both the CheckPCDBDate setting and an outdated 2009 database. The flag kept
    // in gStartup is set either way.
    if (gShell.CheckPCDBDate && !upToDate2009)
        ShowMessage({MessageKind::Information,
                     {},
                     QStringLiteral("2009 Database out of date : %1")
                         .arg(gSapModel.PCDBDate2009.toString(QStringLiteral("dd/MM/yyyy"))),
                     MessageButtons::Ok,
                     MessageResult::Ok});
}

QString ChooseStartFolder() {
    // The first setting that is filled in decides. If its folder does not exist the result is
    // empty, and neither the other setting nor the program's own folder is tried. The executable's
    // folder is used only when both settings are empty.
    for (const QString& folder : {gShell.StartupFolder, gShell.LastStartupFolder})
        if (!folder.isEmpty())
            return QDir(PathFromSetting(folder)).exists() ? PathFromSetting(folder) : QString();
    return ProgramFolders::ExecutableFolder();
}

} // namespace

void LoadUserLists() {
    // The read order holds positions in UserLists, so inserting or moving an entry there means
    // adjusting the order as well. An entry left out of it would be written at exit without having
    // been read, which would replace its file with an empty list.
    for (const int index : UserListReadOrder)
        LoadUserList(UserLists[index]);
}

const QStringList& WelshTranslationEntries() {
    return WelshEntries;
}

void FillWelshTranslations() {
    // Clearing first keeps a second call from adding every pair again.
    gSapLookups.GlobalWelshTranslations.clear();
    for (const QString& entry : WelshEntries)
        gSapLookups.GlobalWelshTranslations.add(entry);
}

RunningAsModes StartOptionMode(const QString& WinIniOption, const QString& FirstParameter) {
    // A WIN.INI option that is set hides the command line even when it is unknown: "~other" with
    // the parameter "~sap" gives the designer mode, while "~blank" with "~sap" gives the SAP mode.
    // Case counts, so "~SAP" is unknown too.
    const QString option = WinIniOption.isEmpty() || WinIniOption == QStringLiteral("~blank")
                               ? FirstParameter
                               : WinIniOption;
    struct Option {
        const char* Text;
        RunningAsModes Mode;
    };
    static constexpr Option Options[] = {
        {"~uvalue", RunningAsModes::id_UvalueMode},
        {"~sap", RunningAsModes::id_SAPMode},
        {"~stennet", RunningAsModes::id_StennetSAP},
        {"~multi", RunningAsModes::id_MultiCalcClient},
    };
    for (const Option& known : Options)
        if (option == QLatin1String(known.Text))
            return known.Mode;
    return RunningAsModes::id_DesignerMode;
}

QString EPCDatabaseFileNameForFlavour(int Flavour) {
    return EpcDatabaseFileName(Flavour);
}

MainWindowPlacement PlaceMainWindow(int StoredState, int StoredHeight, int StoredTop,
                                    int StoredWidth, int StoredLeft, const QRect& Available,
                                    int MinHeight) {
    MainWindowPlacement placement;
    // Any stored state other than 2 opens the window in the normal state, so it does not come back
    // minimised.
    placement.WindowState = StoredState == 2 ? 2 : 0;
    const int screenHeight = Available.height();
    const int screenWidth = Available.width();
    // On an area 1040 high the limit is 1020: a stored height of 1030 gives MinHeight, whereas
    // 1020 is kept. The result is MinHeight and not the largest height that fits.
    placement.Height = StoredHeight > screenHeight - 20 ? MinHeight : StoredHeight;
    placement.Width = StoredWidth > screenWidth - 20 ? MainWindowMinWidth : StoredWidth;
    // The resize rule: at least MinHeight by 500.
    placement.Height = std::max(placement.Height, MinHeight);
    placement.Width = std::max(placement.Width, MainWindowMinWidth);
    // Must follow the size steps, because centring uses the final height. With an area 1040 high
    // and a height of 500, a stored top of -1 gives (1040 - 500) / 2 = 270.
    placement.Top = StoredTop < 0 || StoredTop > screenHeight - 20
                        ? (screenHeight - placement.Height) / 2
                        : StoredTop;
    placement.Left = StoredLeft < 0 || StoredLeft > screenWidth - 20
                         ? (screenWidth - placement.Width) / 2
                         : StoredLeft;
    // The origin is added last, since the range checks and the centring above count from the
    // area's own corner. With a 40-pixel bar at the top of the screen, the 270 becomes 310.
    placement.Top += Available.top();
    placement.Left += Available.left();
    return placement;
}

QStringList UserListCandidates(const QString& Name, const QString& UserFolder, bool SharedFirst) {
    QStringList candidates;
    // The shared folder replaces the user's folder rather than preceding it, so a list missing
    // from the shared folder is next looked for in the program's folder. SaveUserFiles has to
    // choose its folder by the same test.
    if (SharedFirst && !gShell.SharedFileDirect.isEmpty())
        candidates << SettingFolderFile(gShell.SharedFileDirect, Name);
    else if (!UserFolder.isEmpty())
        candidates << SettingFolderFile(UserFolder, Name);
    candidates << SettingFolderFile(ProgramFolders::ProgramDataFolder(), Name);
    return candidates;
}

SettingsFileChoice RunStartupDataSteps(const QStringList& Arguments, bool Automation,
                                       TUvalueSingle& Uvalue,
                                       const std::function<void()>& FillTemplateLists) {
    // The run mode.
    gCore.GlobalRunningAsMode =
        Automation ? RunningAsModes::id_ComObject : RunningAsModes::id_DesignerMode;
    // The settings file and the data folder.
    QElapsedTimer settingsClock;
    settingsClock.start();
    // Runs before the user data folder is copied into gStartup further down, so the loads after
    // that point work from the copied folder.
    const SettingsFileChoice settings = StartSettings(Arguments);
    gStartup.SettingsReadMs = static_cast<double>(settingsClock.nsecsElapsed()) / 1e6;
    // The Welsh pairs; messages shown.
    FillWelshTranslations();
    gSapLookups.GlobalAnomalyList.clear();
    gCore.GlobalSuppressMessages = false;
    // The open project.
    GlobalProject();
    // The user data folder as it is at start, and the fastener corrections from it.
    gStartup.GlobalStartUserDataFolder = gCore.GlobalUserDataFolder;
    // Takes the folder kept for the whole session, the same one SaveUserFiles later passes to
    // SaveMechFastCorr.
    Uvalue.LoadMechFastCorr(gStartup.GlobalStartUserDataFolder);
    if (!Automation) {
        LoadUserThermalBridges();
        // Replaces the provisional designer mode set at the top, and comes before the settings are
        // read because that read depends on the run mode. Arguments.value(1) is an empty string
        // when there is no parameter, which also ends in the designer mode.
        gCore.GlobalRunningAsMode = StartOptionMode(
            ReadWinIniValue(QStringLiteral("brinmore"), QStringLiteral("paramstr1")),
            Arguments.value(1));
    }
    // The settings (the reduced read in automation mode).
    settingsClock.restart();
    ReadSettingsForRunMode();
    // Adds to the time of the first part, so SettingsReadMs covers both settings steps but not the
    // work done between them.
    gStartup.SettingsReadMs += static_cast<double>(settingsClock.nsecsElapsed()) / 1e6;
    if (!Automation)
        CreateGlobalLists();
    gStartup.GlobalEPCDatabaseFileName =
        EPCDatabaseFileNameForFlavour(gEpc.GlobalInstallationFlavour);
    LoadHeatingTables();
    // Asks for the run mode rather than the Automation argument, because the start option may have
    // changed the mode since.
    if (!IsAutomationMode()) {
        LoadProductDatabase();
        // The callback is optional, and calling an empty std::function would throw.
        if (FillTemplateLists)
            FillTemplateLists();
        LoadUserLists();
    }
    gStartup.StartFolder = ChooseStartFolder();
    // The flag in each pair says whether the file holds products (true) or categories (false) and
    // so selects the loader below. Products are loaded before categories, and a file found in
    // neither folder is skipped.
    for (const auto& [name, products] : {std::pair{QStringLiteral("USERMATS.TXT"), true},
                                         std::pair{QStringLiteral("USERCATS.TXT"), false}}) {
        const QString path = UserOrProgramFile(name);
        if (path.isEmpty())
            continue;
        if (products)
            LoadProductsFile(path, true, false);
        else
            LoadCategoriesFile(path, true, false);
    }
    return settings;
}

void SaveUserFiles(TUvalueSingle& Uvalue) {
    // The user lists were not loaded in this mode, so writing them would replace the user's files
    // with empty ones.
    if (IsAutomationMode())
        return;
    const QString folder = gStartup.GlobalStartUserDataFolder;
    // Without a folder even the lists meant for the shared folder are not written, because the
    // whole save stops here.
    if (folder.isEmpty()) {
        qCWarning(lcStartup) << "no user data folder: the user files are not saved";
        return;
    }
    // Mirrors the choice in UserListCandidates, so a list goes back to the place that is searched
    // first at the next start, even if this time it came from the program's folder.
    const auto listFolder = [&folder](const UserListFile& File) {
        return File.SharedFirst && !gShell.SharedFileDirect.isEmpty() ? gShell.SharedFileDirect
                                                                      : folder;
    };
    for (const UserListFile& file : UserLists) {
        // Saving a list that was cut short by a read error would lose the lines that were never
        // read, so the old file is left alone.
        if (gStartup.UserListsNotReadWhole.contains(QString::fromLatin1(file.Name))) {
            qCWarning(lcStartup) << file.Name << "was not read whole at start: not saved over";
            continue;
        }
        SaveLines(SettingFolderFile(listFolder(file), QString::fromLatin1(file.Name)),
                  (gStartup.*file.List).keys(), QString::fromLatin1(file.SaveError));
    }
    Uvalue.SaveMechFastCorr(folder);
    if (const StringList<>* bridges = gUvalueShared.GlobalUserStandardBridgeList.get();
        bridges != nullptr && !bridges->isEmpty())
        SaveLines(SettingFolderFile(folder, ThermalBridgesFile), bridges->keys(),
                  QStringLiteral("Error %d saving user defined thermal bridges file to disk."));
    const StringList<>& conditions = gUvalueDatabase.EnvironmentalConditionsList;
    // An entry counts as the user's when its second "|" field is "1", as in "Name|1|...". One such
    // entry is enough: the call takes only the folder, so it is made once and the loop ends.
    for (int i = 0; i < conditions.count(); ++i)
        if (conditions.key(i).section(u'|', 1, 1) == QStringLiteral("1")) {
            SaveUserEnvironmentalConditionsFile(folder);
            break;
        }
    if (!gUvalueDatabase.UvalueNotesList.isEmpty())
        SaveUvalueNotesFile(folder);
}
