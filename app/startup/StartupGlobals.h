#pragma once

#include "core/CommonTypes.h"
#include "core/text/StringList.h"

#include <QString>
#include <QStringList>

class TConstruction;

// Program-wide values the main window's creation fills (app/startup/StartupData.h) and its
// destruction saves and frees.
struct StartupGlobals {
    // The user data folder as it was at start: the user files written at exit go there, so a
    // change of the folder during the run takes effect for them at the next start.
    QString GlobalStartUserDataFolder;
    // The local EPC database's file name by the installation flavour: "Kivo_EPCS.sqlite",
    // "Kivo_EPCS_UTA.sqlite" (1) or "Kivo_EPCS_Test.sqlite" (2); its folder is
    // gShell.EPCDatabasePath.
    QString GlobalEPCDatabaseFileName;
    // Whether the SAP 2009 product characteristics database is current.
    bool GlobalPCDBUpToDate = false;
    // 1 when the program was started without parameters in a run mode that shows the splash,
    // else 0 (set by every showing of the main window): the splash is shown only above 0.
    int GlobalSplashSeconds = 0;
    // The first folder of the open and save choosers.
    QString StartFolder;
    // The construction of the open project that the multi-U-value mode works on; none at start
    // and when it leaves the project.
    TConstruction* GlobalMultiUvalueObject = nullptr;

    // The user lists, each sorted with duplicates ignored; their lines are "|"-separated
    // records of the staff and client dialogs.
    StringList<> GlobalProjectProductsList{true,
                                           StringListDuplicates::Ignore};   // ProjectProducts.TXT
    StringList<> GlobalProjectRepsList{true, StringListDuplicates::Ignore}; // ProjectReps.TXT
    StringList<> GlobalSalesRepsList{true, StringListDuplicates::Ignore};   // SalesReps.TXT
    StringList<> GlobalAdvisorsList{true, StringListDuplicates::Ignore};    // Advisors.TXT
    StringList<> GlobalClientsList{true, StringListDuplicates::Ignore};     // Clients.TXT

    // The user lists whose file could not be read whole: they hold only part of it and are not
    // written back over it at exit.
    QStringList UserListsNotReadWhole;

    // How long the start's settings read and support facts took, in milliseconds (for
    // scripts/startup-time.sh).
    double SettingsReadMs = 0;
    double SupportFactsMs = 0;

    void resetToDefaults();
};

extern StartupGlobals gStartup;
