#pragma once

#include <QString>

// The firm texts of the firm U-value reports: configuration data of "FirmReportTexts.ini" in
// the program data folder (ProgramFolders::ProgramDataFolder), not texts of the program. A key
// missing from the file gives an empty text.
struct FirmTexts {
    QString WexlowDisclaimer;
    QString FennickDisclaimer;
    QString FennickName;
    QString FennickAddress;
    QString FennickAddress2;
    QString FennickPostcode;
    QString FennickTelephone;
    QString FennickEmail;
};

inline constexpr const char* FirmTextsFileName = "FirmReportTexts.ini";

// Reads the file anew at each call.
FirmTexts ReadFirmTexts();
