#pragma once

#include "core/print/CompanyDetailsForPrintRecord.h"

#include <QDate>
#include <QString>
#include <cstdint>
#include <span>
#include <variant>

// One description per key of the settings: the key, where it is kept, its type and default,
// whether the exit write writes it and the program-wide value it fills. The normal read, the
// reduced read of the automation mode and the exit write all walk these tables
// (SettingsFile.h), so they cannot drift apart. The keys are spelt as older settings files hold
// them, misspellings included.

// Where a key is kept: section [SAP_2] of the settings file, or section [Designer] of the
// maker's registry file.
enum class SettingPlace : std::uint8_t { SettingsFile, Registry };

// How a value is stored. Boolean: "1" or "0", any other number true. Integer: decimal text.
// Date: day/month/four-digit year. Real3: "%0.3f" with ".". Real: 17 significant digits with ".".
// Secret: kept in the secret store under the key's name, never in a file.
enum class SettingType : std::uint8_t { Boolean, Integer, Text, Date, Real3, Real, Secret };

// Defaults that are not a fixed text.
enum class SettingDefault : std::uint8_t {
    Fixed,          // SettingKey::Default
    DataFolder,     // gCore.GlobalDataFolder
    ProgramFolder,  // the program's data folder
    MultiCalcFile,  // the program's data folder + "/~multicalc.CXP"
    UserDataFolder, // gCore.GlobalUserDataFolder (in place of a Windows drive root "C:\")
    Today,          // the clock's date
    Current,        // the value the program holds now
};

enum SettingFlags : unsigned {
    Written = 1u,               // written back at exit
    NotWrittenByMultiCalc = 2u, // not written in the multi-calc client mode
    ReadWhenChosen = 4u,        // read while the file is chosen, in every mode
    CompanySetsFollow = 8u,     // the company details sets are read after this key
    RecentFilesFollow = 16u,    // the recent files are read after this key
};

// The program-wide value a key fills.
using SettingTarget =
    std::variant<bool& (*)(), int& (*)(), QString& (*)(), QDate& (*)(), double& (*)()>;

struct SettingKey {
    const char* Key;
    SettingPlace Place;
    SettingType Type;
    const char* Default; // text form of a fixed default ("1", "15", "Arial")
    SettingDefault DefaultRule;
    unsigned Flags;
    SettingTarget Target;
};

// The keys of [SAP_2] and of the registry file in the order they are read, the company details
// sets, the disclaimers and the recent files excepted.
std::span<const SettingKey> SettingKeys();

// A key of one company details set: set 1 uses the plain name, set k > 1 the name followed by
// "_k". The disclaimers (SAPDisclaimer, UvalueDisclaimer) are long texts, cut at 2001 characters
// on reading; the default company name of set k is "Blank k-1".
struct CompanyDetailsKey {
    const char* Key;
    bool Disclaimer;
    // The field: a text or an integer (millimetres).
    std::variant<QString CompanyDetailsForPrintRecord::*, int CompanyDetailsForPrintRecord::*>
        Field;
};
// The keys of a set, in their read order (the disclaimers first).
std::span<const CompanyDetailsKey> CompanyDetailsKeys();

// The key of a set (1 to 20).
QString CompanyKeyName(const char* Key, int Set);

// The key of the table by name (without regard to case); null when none.
const SettingKey* FindSettingKey(QStringView Key);

// The keys read in automation mode, in that read's order: the names of SettingKeys() rows and of
// the first company details set.
std::span<const char* const> ReducedReadOrder();

// The longest disclaimer text read.
inline constexpr int MaxDisclaimerLength = 2001;
// The number of "LastFile%d" keys.
inline constexpr int RecentFileKeys = 10;
