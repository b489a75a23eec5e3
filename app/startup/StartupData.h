#pragma once

#include "app/settings/SettingsFileChoice.h"
#include "core/CommonTypes.h"

#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>

class TUvalueSingle;

// The data steps of the main window's creation, as one headless routine: the window calls it,
// and so can a start without a window (the automation object).

// The English=Welsh pairs of the Welsh certificate and lodgement texts, in the order they are
// added (76; GlobalWelshTranslations holds them sorted).
const QStringList& WelshTranslationEntries();
// Fills gSapLookups.GlobalWelshTranslations with them.
void FillWelshTranslations();

// The run mode of a start option: WinIniOption is WIN.INI's [brinmore] "paramstr1"; when it is
// empty or "~blank", FirstParameter (the command line's first) is taken instead. Compared
// exactly: "~uvalue", "~sap", "~stennet" and "~multi" give their modes, anything else the
// designer mode.
RunningAsModes StartOptionMode(const QString& WinIniOption, const QString& FirstParameter);

// The local EPC database's file name by installation flavour (0 for any other value).
QString EPCDatabaseFileNameForFlavour(int Flavour);

// The window's placement from the stored settings on a screen's available area.
struct MainWindowPlacement {
    int WindowState = 0; // 0 normal (also for a stored minimised state), 2 maximised
    int Top = 0;
    int Left = 0;
    int Height = 0;
    int Width = 0;
};
inline constexpr int MainWindowMinWidth = 500;
inline constexpr int MainWindowMinHeight = 500;
// In the normal state: a stored height above the area's height - 20 gives MinHeight, a stored
// width above its width - 20 gives 500, each then raised to at least MinHeight by 500 (a stored
// -1 means none); a stored top or left that is negative or past the area's size - 20 centres the
// window that way. Top and left are relative to the screen, the area's origin added.
MainWindowPlacement PlaceMainWindow(int StoredState, int StoredHeight, int StoredTop,
                                    int StoredWidth, int StoredLeft, const QRect& Available,
                                    int MinHeight = MainWindowMinHeight);

// The places a user list is read from, in order: SharedFirst (SalesReps.TXT, Advisors.TXT,
// Clients.TXT) puts "SharedFileDirect" first when set, else the user data folder; then the
// program's folder. UserFolder empty: it is left out.
QStringList UserListCandidates(const QString& Name, const QString& UserFolder, bool SharedFirst);

// Reads the five user lists of gStartup, each from the first of its candidates that exists and
// is not empty (ProjectProducts.TXT keeps its non-empty lines, the others every line); a read
// error shows its "Error %d loading ..." message.
void LoadUserLists();

// The steps 3 to 19 of the creation that need no window, in the creation's order: the run mode
// (Automation: the automation object's), the settings file and its read, the Welsh pairs, the
// open project, the user data folder kept in GlobalStartUserDataFolder with the fastener
// corrections, the user's thermal bridges, the start option, the product lists, the EPC database
// name, the heating and controls tables, the product characteristics database, the template
// lists, the user lists, the start folder, the user's U-value products and categories. Messages
// go through the message seam. Uvalue is the U-value singleton the caller holds; the template
// lists are filled by FillTemplateLists, which the window that shows them gives (none without
// a window). Gives the settings file chosen.
SettingsFileChoice RunStartupDataSteps(const QStringList& Arguments, bool Automation,
                                       TUvalueSingle& Uvalue,
                                       const std::function<void()>& FillTemplateLists = {});

// The user files written at exit (not in the automation object's or the multi-calc client's
// run modes), each rewritten whole and atomically; a failure shows its "Error %d saving ..."
// message and leaves the old file whole. Folders are GlobalStartUserDataFolder's.
void SaveUserFiles(TUvalueSingle& Uvalue);
