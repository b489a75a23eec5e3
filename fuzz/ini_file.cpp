// The INI reader and writer (the settings file, and project files read as
// INI files). The input is written to a file and loaded; every section and
// key is read with each reader. Then one key is written (the first key of the
// first section, its value the last line of the file) and one added in a new
// section, the file saved and loaded again: the written keys must read back
// as written, and every other key as before.

#include "core/files/IniFile.h"
#include "fuzz/support/FuzzSupport.h"

#include <QMap>
#include <QStringList>

namespace {

using Values = QMap<QString, QString>; // "section\nkey" -> value, first occurrences

QString where(const QString& section, const QString& key) {
    return section.toCaseFolded() + u'\n' + key.toCaseFolded();
}

Values readEverything(const IniFile& ini) {
    Values values;
    const QStringList sections = ini.sectionNames();
    for (const QString& section : sections) {
        FUZZ_CHECK(ini.sectionExists(section));
        const QStringList keys = ini.keys(section);
        for (const QString& key : keys) {
            FUZZ_CHECK(ini.keyExists(section, key));
            const QString value = ini.readString(section, key, QStringLiteral("\x01"));
            FUZZ_CHECK(value != u"\x01" || ini.readString(section, key) == u"\x01");
            FUZZ_CHECK(ini.readString(section, key, QString(), 3).size() <= 3);
            ini.readInteger(section, key, -7);
            ini.readBool(section, key, true);
            ini.readReal(section, key, -7.5);
            values.insert(where(section, key), value);
        }
    }
    FUZZ_CHECK(!ini.keyExists(QStringLiteral("no such section \x02"), QStringLiteral("k")));
    return values;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzStart();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes = FuzzBytes(data, size);
    const QString path = FuzzInputFile(bytes, QStringLiteral("settings.ini"));
    Values expected;
    {
        IniFile ini(path);
        FUZZ_CHECK(ini.error() == 0);
        expected = readEverything(ini);

        // The last line of the file as a value: any text, blanks and quotes
        // included.
        const QStringList lines = QString::fromLatin1(bytes).split(u'\n');
        const QString value = lines.last();
        const QStringList sections = ini.sectionNames();
        if (!sections.isEmpty() && !ini.keys(sections.first()).isEmpty()) {
            const QString section = sections.first();
            const QString key = ini.keys(section).first();
            if (ini.writeString(section, key, value)) {
                QString read = value;
                read.replace(u'\r', u' ').replace(u'\n', u' ');
                expected[where(section, key)] = read;
                FUZZ_CHECK_EQUAL(ini.readString(section, key), read);
            }
        }
        const QString added = QStringLiteral("Fuzz added section");
        if (!ini.sectionExists(added)) {
            FUZZ_CHECK(ini.writeInteger(added, QStringLiteral("Count"), -12));
            FUZZ_CHECK(ini.writeString(added, QStringLiteral("Text"), value));
            QString read = value;
            read.replace(u'\r', u' ').replace(u'\n', u' ');
            expected[where(added, QStringLiteral("Count"))] = QStringLiteral("-12");
            expected[where(added, QStringLiteral("Text"))] = read;
        }
        FUZZ_CHECK(ini.save());
    }
    const IniFile again(path);
    FUZZ_CHECK(again.error() == 0);
    FUZZ_CHECK_EQUAL(readEverything(again), expected);
    return 0;
}
