#pragma once

#include <QList>
#include <QSslCertificate>

// Program-wide values of the version checks and data downloads: the answers of the checks
// (set by app/downloads/VersionChecks.h, read by the offers after the main window's fade) and how
// the program's web requests are carried (the system's certificate authorities unless a test
// trusts its own, the stall time-out).
struct DownloadGlobals {
    // The maker's site reports a newer installer.
    bool GlobalNewerVersionAvailable = false;
    // The maker's site reports newer U-value product files than the local "products.txt".
    bool GlobalUvalueDBOutOfDate = false;
    // Certificate authorities trusted by the checks and downloads; empty: the system's.
    QList<QSslCertificate> TrustedAuthorities;
    // The longest time a request may go without progress.
    int StallTimeoutMs = 15000;

    void resetToDefaults() { *this = DownloadGlobals(); }
};

extern DownloadGlobals gDownloads;
