#pragma once

#include "core/CommonTypes.h"
#include "core/print/CompanyDetailsForPrintRecord.h"

#include <QString>
#include <array>

// Program-wide switches and settings read by the core helpers, the print
// canvas and the page furniture. The main window fills them from the settings
// file at start and writes them back at exit; until then they hold their
// defaults.
struct CoreGlobals {
    static constexpr int CompanyDetailsCount = 20;

    // Run mode of the program; id_ComObject and id_MultiCalcClient mean no
    // window may be opened and no printer queried.
    RunningAsModes GlobalRunningAsMode = RunningAsModes::idDefaultMode;
    // While set, finders, look-ups and calculations skip their message boxes.
    // Work that runs without the user sets it with SuppressMessagesGuard.
    bool GlobalSuppressMessages = false;
    // False until the main window has been shown once.
    bool GlobalMainFormShown = false;
    // False until the main window has finished its first showing (its start-up fade); the SAP
    // 2009/2012 worksheet stops early for a dwelling without main heating only after it.
    bool GlobalStartupComplete = false;

    // Settings file read at start and the one written back at exit.
    QString GlobalIniFileName;
    QString GlobalIniSaveFileName;
    // Folder of the data files the user may replace; may be empty.
    QString GlobalUserDataFolder;
    // The maker's shared data folder (below the all-users application-data folder).
    QString GlobalDataFolder;

    // Page margins in millimetres.
    int GlobalMarginLmm = 15;
    int GlobalMarginRmm = 15;
    int GlobalMarginTmm = 40;
    int GlobalMarginTPage2mm = 15;
    int GlobalMarginBmm = 30;

    std::array<CompanyDetailsForPrintRecord, CompanyDetailsCount> GlobalCompanyDetails =
        defaultCompanyDetails();
    // 1-based index (1 to 20) of the company details set printed in page
    // headers.
    int GlobalCompanyDetailsIndex = 1;

    int mmAddressTop = 0;
    int mmAddressCL = 0;
    bool IsDunmere = false;
    bool IsPennock = false;
    bool SortOnShortCode = false;

    void resetToDefaults() { *this = CoreGlobals{}; }

    // Entry k (0-based) is named "Blank k"; logo placement 20, 20, 65 mm.
    static std::array<CompanyDetailsForPrintRecord, CompanyDetailsCount> defaultCompanyDetails();
};

// The one instance.
extern CoreGlobals gCore;

// True in the run modes in which the program works without a person watching
// (automation object, multi-calc client): nothing may block on a window.
bool IsAutomationMode();

// Sets GlobalSuppressMessages for the lifetime of the guard and restores the
// previous value afterwards, so nested suppressed work never clears the flag
// early.
class SuppressMessagesGuard {
public:
    explicit SuppressMessagesGuard(bool suppress = true)
        : m_previous(gCore.GlobalSuppressMessages) {
        gCore.GlobalSuppressMessages = suppress;
    }
    ~SuppressMessagesGuard() { gCore.GlobalSuppressMessages = m_previous; }
    SuppressMessagesGuard(const SuppressMessagesGuard&) = delete;
    SuppressMessagesGuard& operator=(const SuppressMessagesGuard&) = delete;

private:
    bool m_previous;
};
