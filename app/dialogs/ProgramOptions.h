#pragma once

#include "core/CoreGlobals.h"
#include "core/print/CompanyDetailsForPrintRecord.h"

#include <QDate>
#include <QString>
#include <array>
#include <map>
#include <span>
#include <variant>

// The value the "Options" dialog edits: the program-wide settings it shows, by their keys of the
// settings table (app/settings/SettingsKeys.h), and the 20 company identities. It is read from
// the program-wide values when the dialog is shown and stored back into them as the dialog
// closes; nothing is written to disk here (the settings file is written at exit).

// A setting's value, of the type its program-wide value has.
using SettingValue = std::variant<bool, int, QString, QDate, double>;

using CompanyIdentities =
    std::array<CompanyDetailsForPrintRecord, CoreGlobals::CompanyDetailsCount>;

struct ProgramOptions {
    std::map<QString, SettingValue> Settings;
    CompanyIdentities Identities;

    // The values of the keys named (each a key of the settings table) and the identities.
    static ProgramOptions FromProgramState(std::span<const char* const> Keys);
};

// The program-wide value of a key of the settings table; a key that is not in the table is a
// programming error (asserted; false then).
SettingValue ProgramSettingValue(const QString& Key);
void SetProgramSettingValue(const QString& Key, const SettingValue& Value);

// The four options stored however the dialog closes (OK, Cancel or the close box).
std::span<const char* const> OptionsStoredOnAnyClose();
bool StoredOnAnyClose(const QString& Key);

// What a close stores.
enum class OptionsClose { Ok, Cancel };
// With Ok every setting of Options and the identities go into the program-wide values and the
// open project's external recommendations are marked for reading again; with Cancel only the
// four options stored on any close.
void StoreProgramOptions(const ProgramOptions& Options, OptionsClose Close);

// The identities as clipboard text: for each of the 20 in order, 13 lines ended by CR LF (name,
// three address lines, numbers, e-mail, other details, logo file, the logo's top, left and
// width, the SAP and the U-value disclaimer), 260 lines in all. A line break inside a field is
// written as a blank, so that pasting puts every field back in its place.
QString IdentitiesClipboardText(const CompanyIdentities& Identities);
// The identities read from such a text, in the same order: a field the text does not hold is
// empty (a position 0); a position that is not a whole number is 0. Lines may end with CR LF, LF
// or CR.
CompanyIdentities IdentitiesFromClipboardText(const QString& Text);
