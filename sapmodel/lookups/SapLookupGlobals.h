#pragma once

#include "core/text/StringList.h"

#include <QLoggingCategory>
#include <QString>

#include <array>

// Logging category of the SAP look-ups (developer aid): values they had to limit, and the like.
Q_DECLARE_LOGGING_CATEGORY(lcSapLookups)

// Program-wide values read by the SAP look-ups and the input checks.
struct SapLookupGlobals {
    static constexpr int ValidationSectionCount = 10;

    // English=Welsh pairs through which the Welsh certificate and lodgement texts are translated
    // (sorted; a pair added twice is held once). The main window fills it at start.
    StringList<> GlobalWelshTranslations{true, StringListDuplicates::Ignore};

    // The failed input checks of the SAP 2009/2012 dwelling checked last, each "%d|%s" of the
    // validation section (1 to 10) and the message, in the order they failed (a line already
    // there is not added again). While it holds a line the dwelling's results read "n/a" and
    // lodgement is refused.
    StringList<> GlobalAnomalyList{false, StringListDuplicates::Ignore};

    // Per validation section 1 to 10 (entry section - 1): the messages of its failed checks
    // joined by carriage returns, and its status: 2 all checks passed, 1 some, 0 none.
    std::array<QString, ValidationSectionCount> ValidationSectionTexts{};
    std::array<int, ValidationSectionCount> ValidationSectionStatus{};

    // The program's command-line arguments joined by single blanks, trimmed.
    QString GlobalCommandLine;

    void resetToDefaults();
};

extern SapLookupGlobals gSapLookups;
