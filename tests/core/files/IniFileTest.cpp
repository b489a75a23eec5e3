/*
 * Checks an INI reader and writer that keeps a file's text as it stands and changes only the lines
 * it has to. Names match without regard to case, and the first occurrence of a section or key
 * counts. An absent key reads as the caller's default; writes change the text in memory and set
 * isModified(), and only save() touches the disk. A missing file counts as empty, while one that
 * exists but cannot be read keeps its error and blocks saving. A typical test loads bytes, changes
 * something, saves, and compares the bytes or a fresh IniFile.
 */
#include "core/files/IniFile.h"
#include "tests/core/files/FileSizeLimit.h"
#include "tests/core/files/TempFolderTest.h"

#include <QDir>
#include <QRandomGenerator>
#include <gtest/gtest.h>
#include <optional>

namespace {

QString fixturePath(const QString& name) {
    return QStringLiteral(CALVIX_TEST_FIXTURES "/") + name;
}

QByteArray fixtureBytes(const QString& name) {
    QFile file(fixturePath(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = file.readAll();
    // The fixture is kept with CRLF line ends; should a checkout have turned
    // them into LF, the byte comparisons still start from a CRLF file.
    if (!bytes.contains("\r\n"))
        bytes.replace("\n", "\r\n");
    return bytes;
}

class IniFileTest : public TempFolderTest {
protected:
    // Writes bytes to a file of the temporary folder and reads it as an INI file.
    IniFile load(const QByteArray& bytes, const QString& name = QStringLiteral("test.ini")) {
        // The object works on a copy in the temporary folder, so a save() rewrites the copy and
        // leaves the fixture as it is.
        writeBytes(name, bytes);
        return IniFile(path(name));
    }
};

} // namespace

// ---- Reading ----

TEST_F(IniFileTest, ProjectFileYieldsItsExportsSections) {
    const QByteArray bytes = fixtureBytes(QStringLiteral("IniProject.cxp"));
    ASSERT_FALSE(bytes.isEmpty());
    const IniFile ini = load(bytes, QStringLiteral("project.cxp"));
    EXPECT_EQ(ini.error(), 0);

    // The record lines before the first section, "=" or not, are no keys; the
    // second "[EXPORTS0]" is the same section as the first.
    EXPECT_EQ(ini.sectionNames(), (QStringList{"Exports0", "Exports1"}));
    EXPECT_FALSE(ini.keyExists(QStringLiteral("Exports0"), QStringLiteral("Client")));

    EXPECT_EQ(ini.readString(QStringLiteral("Exports0"), QStringLiteral("~UvlaueCombinedMethod~"),
                             QString(), 511),
              QStringLiteral("0.254"));
    // The default of -1 differs from the expected values, so a missed key or a failed conversion
    // cannot pass, not even for the 0 of ~Uvlaue~ below.
    EXPECT_DOUBLE_EQ(
        ini.readReal(QStringLiteral("Exports0"), QStringLiteral("~UvlaueCombinedMethod~"), -1),
        0.254);
    EXPECT_EQ(ini.readString(QStringLiteral("Exports0"), QStringLiteral("~Description~")),
              QStringLiteral("Cavity wall, 100 mm full fill"));
    EXPECT_DOUBLE_EQ(ini.readReal(QStringLiteral("Exports0"), QStringLiteral("~Uvlaue~"), -1), 0);
    EXPECT_DOUBLE_EQ(
        ini.readReal(QStringLiteral("Exports1"), QStringLiteral("~UvlaueCombinedMethod~"), -1),
        0.16);
    EXPECT_EQ(ini.readString(QStringLiteral("Exports1"), QStringLiteral("~Description~")),
              QStringLiteral("Roof, 'warm' deck"));

    // Names compare without regard to case.
    EXPECT_EQ(ini.readString(QStringLiteral("EXPORTS1"), QStringLiteral("~uvlauecombinedmethod~")),
              QStringLiteral("0.160"));

    // The Boolean line and the comment are no keys; the next construction's
    // record line with "=" is one, and its later repeat of the U-value key
    // does not hide the block's own.
    EXPECT_EQ(ini.keys(QStringLiteral("exports0")),
              (QStringList{"~Uvlaue~", "~TotalRatePerSquare~", "~Description~",
                           "~UvlaueCombinedMethod~", "Rafters"}));
    EXPECT_EQ(ini.readString(QStringLiteral("Exports0"), QStringLiteral("Rafters")),
              QStringLiteral("150 mm at 600 centres"));
    EXPECT_TRUE(ini.keys(QStringLiteral("Exports2")).isEmpty());
    EXPECT_EQ(ini.readString(QStringLiteral("Exports2"), QStringLiteral("~Description~"),
                             QStringLiteral("none")),
              QStringLiteral("none"));
}

TEST_F(IniFileTest, LinesReadByProfileRules) {
    struct Case {
        const char* file;
        const char* section;
        const char* key;
        std::optional<QString> value; // nullopt: the key is absent
    };
    // Blanks around section names, keys and values are dropped and those inside are kept. A value
    // loses one pair of quotes when it begins and ends with the same kind, so ""twice"" becomes
    // "twice" with one pair left, while "open, "mixed' and a single quote stay whole. A key ends
    // at the first "=", so Key=a=b has the value a=b. A section name runs to the last "]", as in
    // [a]b], and text after it is ignored.
    const Case cases[] = {
        {"[S]\r\nKey=Value\r\n", "S", "Key", "Value"},
        {"[S]\nKey=Value", "s", "KEY", "Value"}, // LF, no final line end, any case
        {"  [ Main Section ]  \r\n\tKey  =  Value with  blanks \t\r\n", "main section", "key",
         "Value with  blanks"},
        {"[S]\r\nKey=\"quoted value \"\r\n", "S", "Key", "quoted value "},
        {"[S]\r\nKey='single'\r\n", "S", "Key", "single"},
        {"[S]\r\nKey=\"\"twice\"\"\r\n", "S", "Key", "\"twice\""}, // one pair only
        {"[S]\r\nKey=\"open\r\n", "S", "Key", "\"open"},
        {"[S]\r\nKey=\"mixed'\r\n", "S", "Key", "\"mixed'"},
        {"[S]\r\nKey=\"\r\n", "S", "Key", "\""},
        {"[S]\r\nKey=\r\n", "S", "Key", ""},
        {"[S]\r\nKey=a=b\r\n", "S", "Key", "a=b"},
        {"[S]\r\nKey=1\r\nkey=2\r\n", "S", "KEY", "1"},                      // first key wins
        {"[S]\r\nA=1\r\n[T]\r\n[s]\r\nKey=2\r\n", "S", "Key", std::nullopt}, // first section
        {"[S]\r\nA=1\r\n[T]\r\n[s]\r\nA=2\r\n", "S", "A", "1"},
        {"Key=outside\r\n[S]\r\n", "S", "Key", std::nullopt},
        {";Key=comment\r\n[S]\r\n;Key=comment\r\n", "S", "Key", std::nullopt},
        {"[S]\r\n  ;Key=indented comment\r\n", "S", "Key", std::nullopt},
        {"[S]\r\nno equals sign here\r\n", "S", "no equals sign here", std::nullopt},
        {"[S]\r\n = no name\r\n", "S", "", std::nullopt},
        {"[S]\r\n[broken\r\nKey=1\r\n", "S", "Key", "1"}, // no "]": not a section line
        {"[S] trailing text\r\nKey=1\r\n", "S", "Key", "1"},
        {"[a]b]\r\nKey=1\r\n", "a]b", "Key", "1"},
        {"[S]\r\nKey=\x80 \xAC\r\n", "S", "Key", "€ ¬"},
        {"\xEF\xBB\xBF[S]\r\nKey=T\xC5\xB7 Gwyn\r\n", "S", "Key", "Tŷ Gwyn"},
        {"", "S", "Key", std::nullopt},
    };
    for (const Case& c : cases) {
        const IniFile ini = load(QByteArray(c.file));
        const QString section = QString::fromUtf8(c.section);
        const QString key = QString::fromUtf8(c.key);
        // A line "Key=" is present with an empty value and must give an empty string; only an
        // absent key gives the default. Asking keyExists() as well keeps the two apart.
        EXPECT_EQ(ini.keyExists(section, key), c.value.has_value()) << c.file;
        EXPECT_EQ(ini.readString(section, key, QStringLiteral("<default>")),
                  c.value.value_or(QStringLiteral("<default>")))
            << c.file;
    }
}

// Sections read in file order, backwards and again, and keys of short and long sections
// (the key lines of a long section are looked up, those of a short one read in place) give
// the same first occurrences.
TEST_F(IniFileTest, SectionsAndKeysFoundInAnyOrderOfReading) {
    // The value 100 s + k tells where a line came from: 304 can only be key 4 of section 3, as no
    // section has 100 keys. A read from the wrong section or line therefore shows.
    QByteArray bytes;
    for (int s = 0; s < 6; ++s) {
        bytes += "[Section" + QByteArray::number(s) + "]\r\n";
        // Section s holds 6 s key lines: the long ones run past what is read in place.
        for (int k = 0; k < 6 * s; ++k)
            bytes += "Key" + QByteArray::number(k) + "=" + QByteArray::number(100 * s + k) + "\r\n";
        // In section 5 this pair comes after 30 other key lines, so the rule that the first
        // spelling wins is tested in both short and long sections.
        bytes += "Repeated=" + QByteArray::number(s) + "\r\nrepeated=again\r\n";
    }
    // A second [section2] at the end of the file must stay out of sight: its Key0 may not replace
    // 200, and OnlyHere may not be found.
    bytes += "[section2]\r\nKey0=second occurrence\r\nOnlyHere=x\r\n";
    const IniFile ini = load(bytes);
    const auto check = [&ini](int s) {
        const QString section = QStringLiteral("SECTION%1").arg(s);
        for (int k = 0; k < 6 * s; ++k)
            EXPECT_EQ(ini.readInteger(section, QStringLiteral("key%1").arg(k), -1), 100 * s + k)
                << s << ' ' << k;
        // Key numbers run from 0 to 6 s - 1, so 6 s is the first one that is absent, Key12 in
        // section 2.
        EXPECT_FALSE(ini.keyExists(section, QStringLiteral("Key%1").arg(6 * s)));
        EXPECT_EQ(ini.readString(section, QStringLiteral("REPEATED")), QString::number(s));
        EXPECT_FALSE(ini.keyExists(section, QStringLiteral("OnlyHere")));
    };
    for (int s = 0; s < 6; ++s)
        check(s);
    for (int s = 5; s >= 0; --s)
        check(s);
    // Jumps in both directions with section 1 asked for twice, in case a look-up starts from where
    // the last one ended.
    for (int s : {3, 1, 4, 1, 5, 0, 2})
        check(s);
    EXPECT_FALSE(ini.sectionExists(QStringLiteral("Section6")));
    EXPECT_EQ(ini.sectionNames().size(), 6);
}

TEST_F(IniFileTest, TypedReads) {
    const IniFile ini = load(QByteArray("[SAP_2]\r\n"
                                        "Plain=12\r\n"
                                        "Negative=-7\r\n"
                                        "Plus=+3\r\n"
                                        "WithUnit=12 mm\r\n"
                                        "Hex=0x1F\r\n"
                                        "HexUpper=0XfF\r\n"
                                        "AllBits=0xFFFFFFFF\r\n"
                                        "Wraps=4294967297\r\n"
                                        "HexNoDigits=0x\r\n"
                                        "Word=abc\r\n"
                                        "Empty=\r\n"
                                        "Zero=0\r\n"
                                        "Two=2\r\n"
                                        "MinusOne=-1\r\n"
                                        "Quoted=\"5\"\r\n"
                                        "Conductivity=1.150\r\n"
                                        "Exponent=-2.5e-3\r\n"
                                        "Comma=1,15\r\n"));
    const QString s = QStringLiteral("sap_2");

    struct IntCase {
        const char* key;
        int value;
    };
    // A number is read from the front of the text, so "12 mm" gives 12 and a word gives 0; only an
    // empty or absent value gives the default of 99. Numbers wrap to 32 bits: 0xFFFFFFFF becomes
    // -1, and 4294967297, which is 2^32 + 1, becomes 1.
    const IntCase integers[] = {
        {"Plain", 12},     {"Negative", -7}, {"Plus", 3},   {"WithUnit", 12},   {"Hex", 31},
        {"HexUpper", 255}, {"AllBits", -1},  {"Wraps", 1},  {"HexNoDigits", 0}, {"Word", 0},
        {"Empty", 99},     {"Absent", 99},   {"Quoted", 5},
    };
    for (const IntCase& c : integers)
        EXPECT_EQ(ini.readInteger(s, QString::fromUtf8(c.key), 99), c.value) << c.key;

    struct BoolCase {
        const char* key;
        bool withFalseDefault;
        bool withTrueDefault;
    };
    // Numbers other than 0 are true, negative ones included, and "0x" counts as 0. A word gives
    // the default here, where readInteger() makes it 0, so with a default of true "abc" reads as
    // true.
    const BoolCase booleans[] = {
        {"Zero", false, false},   {"Plain", true, true},         {"Two", true, true},
        {"MinusOne", true, true}, {"HexNoDigits", false, false}, {"Word", false, true},
        {"Empty", false, true},   {"Absent", false, true},
    };
    for (const BoolCase& c : booleans) {
        EXPECT_EQ(ini.readBool(s, QString::fromUtf8(c.key), false), c.withFalseDefault) << c.key;
        EXPECT_EQ(ini.readBool(s, QString::fromUtf8(c.key), true), c.withTrueDefault) << c.key;
    }

    struct RealCase {
        const char* key;
        double value;
    };
    // Here the text must be a number as a whole and with a decimal point: "1,15" gives the default
    // and not 1.
    const RealCase reals[] = {
        {"Conductivity", 1.15}, {"Exponent", -0.0025}, {"Plain", 12},  {"Comma", -1},
        {"Word", -1},           {"Empty", -1},         {"Absent", -1},
    };
    for (const RealCase& c : reals)
        EXPECT_DOUBLE_EQ(ini.readReal(s, QString::fromUtf8(c.key), -1), c.value) << c.key;
}

TEST_F(IniFileTest, ReadStringCutsToTheLengthAsked) {
    const QString longText(3000, u'x');
    const IniFile ini = load(QByteArray("[SAP_2]\r\nSAPDisclaimer=") + longText.toLatin1() +
                             QByteArray("\r\nShort=abc\r\n"));
    const QString s = QStringLiteral("SAP_2");
    EXPECT_EQ(ini.readString(s, QStringLiteral("SAPDisclaimer")).size(), 3000);
    EXPECT_EQ(ini.readString(s, QStringLiteral("SAPDisclaimer"), QString(), 2001),
              longText.left(2001));
    EXPECT_EQ(ini.readString(s, QStringLiteral("Short"), QString(), 511), QStringLiteral("abc"));
    EXPECT_EQ(ini.readString(s, QStringLiteral("Short"), QString(), 2), QStringLiteral("ab"));
    // A length of 0 means no characters, not no limit.
    EXPECT_EQ(ini.readString(s, QStringLiteral("Short"), QString(), 0), QString());
    // The default is cut as well.
    EXPECT_EQ(ini.readString(s, QStringLiteral("Absent"), QStringLiteral("default"), 3),
              QStringLiteral("def"));
}

TEST_F(IniFileTest, MissingFileReadsAsEmptyAndIsCreatedOnSave) {
    IniFile ini(path(QStringLiteral("brinmore.ini")));
    // A missing file is no error, unlike a path that exists but cannot be read;
    // FileThatCannotBeReadIsNeverOverwritten covers that case.
    EXPECT_EQ(ini.error(), 0);
    EXPECT_TRUE(ini.sectionNames().isEmpty());
    EXPECT_EQ(ini.readInteger(QStringLiteral("SAP_2"), QStringLiteral("MarginTmm"), 40), 40);
    EXPECT_TRUE(ini.readBool(QStringLiteral("SAP_2"), QStringLiteral("BigPreviewForm"), true));
    EXPECT_EQ(ini.readString(QStringLiteral("SAP_2"), QStringLiteral("FaceName"),
                             QStringLiteral("Arial")),
              QStringLiteral("Arial"));

    // Writing the value that the default already gives still adds a line, as the key itself is
    // absent.
    EXPECT_TRUE(ini.writeInteger(QStringLiteral("SAP_2"), QStringLiteral("MarginTmm"), 40));
    EXPECT_TRUE(ini.writeBool(QStringLiteral("SAP_2"), QStringLiteral("BigPreviewForm"), true));
    EXPECT_TRUE(ini.writeBool(QStringLiteral("SAP_2"), QStringLiteral("PrintHeader"), false));
    EXPECT_TRUE(ini.writeReal(QStringLiteral("SAP_2"), QStringLiteral("DefaultScreedConductivity"),
                              1.15, 3));
    EXPECT_TRUE(ini.isModified());
    ASSERT_TRUE(ini.save());
    EXPECT_FALSE(ini.isModified());
    EXPECT_EQ(readBytes(QStringLiteral("brinmore.ini")),
              QByteArray("[SAP_2]\r\nMarginTmm=40\r\nBigPreviewForm=1\r\nPrintHeader=0\r\n"
                         "DefaultScreedConductivity=1.150\r\n"));
}

TEST_F(IniFileTest, MalformedFilesNeverCrash) {
    // The text with NUL bytes is given with its length, because the constructor would otherwise
    // stop at the first of them. The others bring brackets without names, a value of 100000
    // brackets, and bytes after a UTF-8 mark that are not valid UTF-8.
    const QByteArray odd[] = {
        QByteArray("[", 1),
        QByteArray("]\r\n[\r\n=\r\n[]\r\n=\r\n[]]]\r\n"),
        QByteArray("[S]\r\n\0\0=\0\r\n\r\r\r\n", 16),
        QByteArray("[S]\r\nKey=") + QByteArray(100000, '['),
        QByteArray("\xEF\xBB\xBF\xFF\xFE[S]\r\nK=\xC3\r\n"),
    };
    for (const QByteArray& bytes : odd) {
        IniFile ini = load(bytes);
        for (const QString& section : ini.sectionNames())
            for (const QString& key : ini.keys(section))
                ini.readString(section, key);
        ini.readInteger(QStringLiteral("S"), QStringLiteral("Key"), 0);
        ini.writeString(QStringLiteral("S"), QStringLiteral("Key"), QStringLiteral("v"));
        EXPECT_TRUE(ini.save());
    }
    // Random bytes drawn from the characters that matter to the reader.
    QRandomGenerator random(13);
    // The generator has a fixed seed, so a failing round comes back on the next run.
    const char alphabet[] = "[]=;\"' \t\r\nab\x80\xEF\xBB\xBF";
    for (int round = 0; round < 200; ++round) {
        QByteArray bytes;
        // bounded() leaves out its upper end and sizeof counts the final NUL, hence the - 1 that
        // keeps it from being drawn.
        for (int i = 0; i < 60; ++i)
            bytes += alphabet[random.bounded(static_cast<int>(sizeof alphabet) - 1)];
        IniFile ini = load(bytes);
        for (const QString& section : ini.sectionNames()) {
            // Whatever the bytes, a key listed by keys() must be found by keyExists() under the
            // same name; blanks or quotes cut differently in the two would show here.
            for (const QString& key : ini.keys(section))
                EXPECT_TRUE(ini.keyExists(section, key)) << bytes.toHex().constData();
            // Deletion takes all occurrences of a name, so a section left over below would mean
            // that one was missed or that a deletion brought a new one to light.
            ini.deleteSection(section);
        }
        EXPECT_TRUE(ini.sectionNames().isEmpty()) << bytes.toHex().constData();
    }
}

// ---- Writing ----

TEST_F(IniFileTest, WriteChangesOnlyTheKeysWritten) {
    // The text mixes lines the writer must not touch: one before the first section, comments, odd
    // spacing, a repeated key and the same key in another section.
    const QByteArray before("written by hand = not a key\r\n"
                            "; Calvix settings\r\n"
                            "[SAP_2]\r\n"
                            "MarginLmm = 15\r\n"
                            "  UnknownKey=kept \t\r\n"
                            "FaceName=\"Arial\"\r\n"
                            "this line has no equals sign\r\n"
                            "MarginLmm=99\r\n"
                            "\r\n"
                            "; window positions\r\n"
                            "[Other]\r\n"
                            "MarginLmm=15\r\n");
    IniFile ini = load(before, QStringLiteral("brinmore.ini"));
    // Only the first MarginLmm of the section changes. The line keeps its own spelling and its
    // blanks around "=", giving "MarginLmm = 20", and the repeat with 99 stays.
    EXPECT_TRUE(ini.writeInteger(QStringLiteral("sap_2"), QStringLiteral("marginlmm"), 20));
    EXPECT_TRUE(ini.writeString(QStringLiteral("SAP_2"), QStringLiteral("FaceName"),
                                QStringLiteral("Arial"))); // unchanged value: line kept
    // A new key goes behind MarginLmm=99, before the blank line and the comment, so that "; window
    // positions" stays next to [Other].
    EXPECT_TRUE(ini.writeString(QStringLiteral("SAP_2"), QStringLiteral("CoName"),
                                QStringLiteral("Harbour Homes")));
    EXPECT_TRUE(
        ini.writeString(QStringLiteral("Printer"), QStringLiteral("Offset"), QStringLiteral("3")));
    // The section exists by now in memory, so no second [Printer] line may appear.
    EXPECT_TRUE(
        ini.writeString(QStringLiteral("Printer"), QStringLiteral("Tray"), QStringLiteral("2")));
    ASSERT_TRUE(ini.save());
    EXPECT_EQ(ini.error(), 0);
    EXPECT_EQ(readBytes(QStringLiteral("brinmore.ini")),
              QByteArray("written by hand = not a key\r\n"
                         "; Calvix settings\r\n"
                         "[SAP_2]\r\n"
                         "MarginLmm = 20\r\n"
                         "  UnknownKey=kept \t\r\n"
                         "FaceName=\"Arial\"\r\n"
                         "this line has no equals sign\r\n"
                         "MarginLmm=99\r\n"
                         "CoName=Harbour Homes\r\n"
                         "\r\n"
                         "; window positions\r\n"
                         "[Other]\r\n"
                         "MarginLmm=15\r\n"
                         "[Printer]\r\n"
                         "Offset=3\r\n"
                         "Tray=2\r\n"));

    const IniFile reread(path(QStringLiteral("brinmore.ini")));
    EXPECT_EQ(reread.readInteger(QStringLiteral("SAP_2"), QStringLiteral("MarginLmm"), 0), 20);
    EXPECT_EQ(reread.readInteger(QStringLiteral("Other"), QStringLiteral("MarginLmm"), 0), 15);
    EXPECT_EQ(reread.readString(QStringLiteral("SAP_2"), QStringLiteral("UnknownKey")),
              QStringLiteral("kept"));
}

TEST_F(IniFileTest, ProjectFileWriteKeepsEveryOtherLineByteForByte) {
    const QByteArray before = fixtureBytes(QStringLiteral("IniProject.cxp"));
    ASSERT_FALSE(before.isEmpty());
    IniFile ini = load(before, QStringLiteral("project.cxp"));
    EXPECT_TRUE(ini.writeString(QStringLiteral("Exports1"),
                                QStringLiteral("~UvlaueCombinedMethod~"), QStringLiteral("0.170")));
    EXPECT_TRUE(ini.writeString(QStringLiteral("Exports1"), QStringLiteral("~Note~"),
                                QStringLiteral("added")));
    ASSERT_TRUE(ini.save());

    QByteArray expected = before;
    // Replacing in the original bytes builds the expected file, so any other changed byte makes
    // the comparison fail. The new key comes right behind the changed line and is written without
    // blanks around "=".
    expected.replace("~UvlaueCombinedMethod~ = 0.160\r\n",
                     "~UvlaueCombinedMethod~ = 0.170\r\n~Note~=added\r\n");
    // If the fixture no longer held that line, the replacement would do nothing and the test would
    // compare the wrong thing; this stops it.
    ASSERT_NE(expected, before);
    EXPECT_EQ(readBytes(QStringLiteral("project.cxp")), expected);

    const IniFile reread(path(QStringLiteral("project.cxp")));
    EXPECT_DOUBLE_EQ(
        reread.readReal(QStringLiteral("Exports1"), QStringLiteral("~UvlaueCombinedMethod~"), 0),
        0.17);
    EXPECT_DOUBLE_EQ(
        reread.readReal(QStringLiteral("Exports0"), QStringLiteral("~UvlaueCombinedMethod~"), 0),
        0.254);
}

TEST_F(IniFileTest, WrittenValuesReadBackAsWritten) {
    // The reader strips outer blanks and one pair of quotes, so values that begin or end with
    // these have to be protected when written. For "quoted" that means another pair outside it, or
    // it would come back without its quotes.
    const QString values[] = {
        QStringLiteral("plain"),      QString(),
        QStringLiteral("  leading"),  QStringLiteral("trailing \t"),
        QStringLiteral("\"quoted\""), QStringLiteral("'single'"),
        QStringLiteral("\"open"),     QStringLiteral("a = b"),
        QStringLiteral("   "),        QStringLiteral("Tŷ Gwyn, Llanŵ"),
        QStringLiteral("€ ¬ “x”"),
    };
    IniFile ini(path(QStringLiteral("values.ini")));
    for (int i = 0; i < static_cast<int>(std::size(values)); ++i)
        ASSERT_TRUE(ini.writeString(QStringLiteral("S"), QString::number(i), values[i]));
    ASSERT_TRUE(ini.save());
    // The letters ŷ and ŵ in one value have no Windows-1252 byte, so the whole file is saved as
    // UTF-8.
    EXPECT_TRUE(readBytes(QStringLiteral("values.ini")).startsWith("\xEF\xBB\xBF"));

    const IniFile reread(path(QStringLiteral("values.ini")));
    // The default "?" shows a key that was lost, which an empty default would hide for the empty
    // value.
    for (int i = 0; i < static_cast<int>(std::size(values)); ++i)
        EXPECT_EQ(reread.readString(QStringLiteral("S"), QString::number(i), QStringLiteral("?")),
                  values[i]);
}

TEST_F(IniFileTest, LineBreaksInAValueCannotAddLines) {
    IniFile ini(path(QStringLiteral("settings.ini")));
    // Each CR and each LF becomes a blank, so "\r\n" leaves two and "\n" one. Kept as they are,
    // the breaks would make a section line and a key line when the file is read again.
    ASSERT_TRUE(ini.writeString(QStringLiteral("SAP_2"), QStringLiteral("CoName"),
                                QStringLiteral("Acme\r\n[Evil]\nInjected=1")));
    ASSERT_TRUE(ini.save());
    const IniFile reread(path(QStringLiteral("settings.ini")));
    EXPECT_EQ(reread.sectionNames(), QStringList{QStringLiteral("SAP_2")});
    EXPECT_EQ(reread.readString(QStringLiteral("SAP_2"), QStringLiteral("CoName")),
              QStringLiteral("Acme  [Evil] Injected=1"));
}

TEST_F(IniFileTest, NamesThatCannotBeWrittenAreRefused) {
    const QByteArray before("[S]\r\nKey=1\r\n");
    IniFile ini = load(before);
    // These names would not be found again after saving. Outer blanks are cut on reading, a line
    // break or "=" would split the name, and a key starting with "[" or ";" would read as a
    // section line or a comment.
    const std::pair<QString, QString> refused[] = {
        {QString(), QStringLiteral("Key")},
        {QStringLiteral("S"), QString()},
        {QStringLiteral(" S"), QStringLiteral("Key")},
        {QStringLiteral("S"), QStringLiteral("Key ")},
        {QStringLiteral("S\r\n[T]"), QStringLiteral("Key")},
        {QStringLiteral("S"), QStringLiteral("Ke\ny")},
        {QStringLiteral("S"), QStringLiteral("a=b")},
        {QStringLiteral("S"), QStringLiteral("[T]")},
        {QStringLiteral("S"), QStringLiteral(";Key")},
    };
    for (const auto& [section, key] : refused)
        EXPECT_FALSE(ini.writeString(section, key, QStringLiteral("2"))) << section.toStdString();
    EXPECT_FALSE(ini.isModified());
    EXPECT_EQ(ini.readString(QStringLiteral("S"), QStringLiteral("Key")), QStringLiteral("1"));
}

TEST_F(IniFileTest, DeleteKeyAndSection) {
    IniFile ini = load(QByteArray("[S]\r\n"
                                  "A=1\r\n"
                                  "; about B\r\n"
                                  "B=2\r\n"
                                  "a=3\r\n"
                                  "[T]\r\n"
                                  "A=4\r\n"
                                  "note without equals\r\n"
                                  "[s]\r\n"
                                  "A=5\r\n"));
    // Both A=1 and a=3 go. If only the first went, the repeat would come to light and A would read
    // as 3.
    EXPECT_TRUE(ini.deleteKey(QStringLiteral("s"), QStringLiteral("a")));
    EXPECT_FALSE(ini.keyExists(QStringLiteral("S"), QStringLiteral("A")));
    EXPECT_FALSE(ini.deleteKey(QStringLiteral("S"), QStringLiteral("A")));
    EXPECT_FALSE(ini.deleteKey(QStringLiteral("Absent"), QStringLiteral("A")));
    EXPECT_EQ(ini.readString(QStringLiteral("T"), QStringLiteral("A")), QStringLiteral("4"));

    // Deleting a section removes its section line and its keys but not its other lines, so "note
    // without equals" moves up into [S], where it is still no key.
    EXPECT_TRUE(ini.deleteSection(QStringLiteral("t")));
    EXPECT_FALSE(ini.deleteSection(QStringLiteral("T")));
    EXPECT_EQ(ini.sectionNames(), QStringList{QStringLiteral("S")});
    ASSERT_TRUE(ini.save());
    // A=5 is still there, as it stands in a second [s] that look-ups do not reach.
    EXPECT_EQ(readBytes(QStringLiteral("test.ini")), QByteArray("[S]\r\n"
                                                                "; about B\r\n"
                                                                "B=2\r\n"
                                                                "note without equals\r\n"
                                                                "[s]\r\n"
                                                                "A=5\r\n"));

    EXPECT_TRUE(ini.deleteSection(QStringLiteral("S"))); // every occurrence
    EXPECT_TRUE(ini.sectionNames().isEmpty());
    ASSERT_TRUE(ini.save());
    EXPECT_EQ(readBytes(QStringLiteral("test.ini")),
              QByteArray("; about B\r\nnote without equals\r\n"));
}

// Look-ups go through an index of the first occurrences; every write that
// moves lines (a key added inside the file, a key or section deleted) must
// leave each read as a fresh load of the saved file gives it.
TEST_F(IniFileTest, ReadsAfterEachChangeMatchAFreshLoad) {
    IniFile ini =
        load(QByteArray("[A]\r\nK=1\r\n[B]\r\nK=2\r\nL=3\r\n[a]\r\nK=9\r\n[C]\r\nK=4\r\n"));
    // Section A is read in each call, so the lambda serves only while its K=1 is there; after A is
    // deleted the checks are written out.
    const auto check = [&ini](const QStringList& sections, const QString& keysOfB,
                              const QString& valueOfCK) {
        EXPECT_EQ(ini.sectionNames(), sections);
        EXPECT_EQ(ini.keys(QStringLiteral("b")).join(u','), keysOfB);
        EXPECT_EQ(ini.readString(QStringLiteral("c"), QStringLiteral("k"), QStringLiteral("-")),
                  valueOfCK);
        EXPECT_EQ(ini.readString(QStringLiteral("A"), QStringLiteral("K")), QStringLiteral("1"));
    };
    check({"A", "B", "C"}, QStringLiteral("K,L"), QStringLiteral("4"));
    // The new line goes in near the top and pushes the sections after it down by one, so an index
    // not brought up to date would read B and C from the wrong lines.
    ASSERT_TRUE(ini.writeString(QStringLiteral("A"), QStringLiteral("New"), QStringLiteral("x")));
    check({"A", "B", "C"}, QStringLiteral("K,L"), QStringLiteral("4"));
    ASSERT_TRUE(ini.writeString(QStringLiteral("B"), QStringLiteral("M"), QStringLiteral("5")));
    check({"A", "B", "C"}, QStringLiteral("K,L,M"), QStringLiteral("4"));
    ASSERT_TRUE(ini.writeString(QStringLiteral("D"), QStringLiteral("K"), QStringLiteral("6")));
    // D was added behind C, so this key is inserted before it and moves D.
    ASSERT_TRUE(ini.writeString(QStringLiteral("C"), QStringLiteral("Z"), QStringLiteral("7")));
    check({"A", "B", "C", "D"}, QStringLiteral("K,L,M"), QStringLiteral("4"));
    EXPECT_EQ(ini.readString(QStringLiteral("d"), QStringLiteral("k")), QStringLiteral("6"));
    EXPECT_EQ(ini.readString(QStringLiteral("C"), QStringLiteral("Z")), QStringLiteral("7"));
    ASSERT_TRUE(ini.deleteKey(QStringLiteral("B"), QStringLiteral("K")));
    check({"A", "B", "C", "D"}, QStringLiteral("L,M"), QStringLiteral("4"));
    // [A] and the later [a] both go; otherwise K=9 would come to light under the same name.
    ASSERT_TRUE(ini.deleteSection(QStringLiteral("A")));
    EXPECT_EQ(ini.sectionNames(), QStringList({"B", "C", "D"}));
    EXPECT_EQ(ini.readString(QStringLiteral("C"), QStringLiteral("K")), QStringLiteral("4"));
    ASSERT_TRUE(ini.writeString(QStringLiteral("A"), QStringLiteral("K"), QStringLiteral("8")));
    EXPECT_EQ(ini.sectionNames(), QStringList({"B", "C", "D", "A"}));
    EXPECT_EQ(ini.readString(QStringLiteral("a"), QStringLiteral("K")), QStringLiteral("8"));

    ASSERT_TRUE(ini.save());
    const IniFile fresh(path(QStringLiteral("test.ini")));
    // The saved bytes are the yardstick: sections, keys and values read from them must equal what
    // the edited object answers.
    EXPECT_EQ(fresh.sectionNames(), ini.sectionNames());
    for (const QString& section : fresh.sectionNames()) {
        EXPECT_EQ(fresh.keys(section), ini.keys(section)) << section.toStdString();
        for (const QString& key : fresh.keys(section))
            EXPECT_EQ(fresh.readString(section, key), ini.readString(section, key));
    }
}

TEST_F(IniFileTest, FailedSaveLeavesTheOldFileWhole) {
    const QByteArray old("[SAP_2]\r\nMarginLmm=15\r\n");
    IniFile ini = load(old, QStringLiteral("brinmore.ini"));
    // The value alone has 20000 characters, so the save must break off at the limit of 4096 bytes.
    ASSERT_TRUE(ini.writeString(QStringLiteral("SAP_2"), QStringLiteral("SAPDisclaimer"),
                                QString(20000, u'd')));
    {
        const FileSizeLimit limit(4096);
        EXPECT_FALSE(ini.save());
    }
    EXPECT_NE(ini.error(), 0);
    EXPECT_FALSE(ini.errorString().isEmpty());
    // The flag stays set after a failure, so the caller can see that the changes are not on disk.
    EXPECT_TRUE(ini.isModified());
    EXPECT_EQ(readBytes(QStringLiteral("brinmore.ini")), old);
    EXPECT_EQ(QDir(m_folder.path()).entryList(QDir::Files),
              QStringList{QStringLiteral("brinmore.ini")});

    // The changes are still there for a second try.
    ASSERT_TRUE(ini.save());
    // A save that succeeds clears the code left by the failed one.
    EXPECT_EQ(ini.error(), 0);
    EXPECT_EQ(IniFile(path(QStringLiteral("brinmore.ini")))
                  .readString(QStringLiteral("SAP_2"), QStringLiteral("SAPDisclaimer"))
                  .size(),
              20000);
}

TEST_F(IniFileTest, FileThatCannotBeReadIsNeverOverwritten) {
    // A folder where the file should be: it exists but does not read.
    ASSERT_TRUE(QDir(m_folder.path()).mkdir(QStringLiteral("settings.ini")));
    IniFile ini(path(QStringLiteral("settings.ini")));
    EXPECT_NE(ini.error(), 0);
    const int code = ini.error();
    EXPECT_EQ(ini.readInteger(QStringLiteral("SAP_2"), QStringLiteral("MarginLmm"), 15), 15);
    // The write works on the text in memory and succeeds; the refusal comes from save(), as the
    // old contents are not known and would be lost.
    EXPECT_TRUE(ini.writeInteger(QStringLiteral("SAP_2"), QStringLiteral("MarginLmm"), 20));
    EXPECT_FALSE(ini.save());
    // The code from loading stays, so the cause is still there to report.
    EXPECT_EQ(ini.error(), code);
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("settings.ini"))).isDir());
}
