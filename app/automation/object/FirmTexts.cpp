/*
 * Reads the firm texts of the U-value reports from an INI file in the program data folder, one
 * section per firm, and hands them back by value.
 */
#include "app/automation/object/FirmTexts.h"

#include "core/files/IniFile.h"
#include "platform/ProgramFolders.h"

FirmTexts ReadFirmTexts() {
    const IniFile file(ProgramFolders::ProgramDataFolder() + u'/' +
                       QString::fromLatin1(FirmTextsFileName));
    const QString wexlow = QStringLiteral("Wexlow");
    const QString fennick = QStringLiteral("Fennick");
    // Each key goes through this one helper, so each text arrives with the white space at its ends
    // trimmed.
    const auto read = [&file](const QString& Section, const char* Key) {
        return file.readString(Section, QString::fromLatin1(Key)).trimmed();
    };
    FirmTexts texts;
    texts.WexlowDisclaimer = read(wexlow, "Disclaimer");
    texts.FennickDisclaimer = read(fennick, "Disclaimer");
    texts.FennickName = read(fennick, "Name");
    texts.FennickAddress = read(fennick, "Address");
    texts.FennickAddress2 = read(fennick, "Address2");
    texts.FennickPostcode = read(fennick, "Postcode");
    texts.FennickTelephone = read(fennick, "Telephone");
    texts.FennickEmail = read(fennick, "Email");
    return texts;
}
