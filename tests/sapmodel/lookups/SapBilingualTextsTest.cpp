/*
 * Checks how the English or Welsh form of a text is chosen, from texts with alternating language
 * parts, from coded rows and from a list of name=translation pairs. The first two kinds depend on
 * the arguments alone. The translation test reads a global list that it fills itself before the
 * first lookup.
 */
#include "sapmodel/lookups/SapBilingualTexts.h"

#include "sapmodel/lookups/SapLookupGlobals.h"

#include <gtest/gtest.h>

TEST(EPCTextInLanguage, PicksTheLanguagePartsAndTidiesTheJoins) {
    struct Case {
        const char* text;
        int language;
        const char* expected;
    };
    // Parts alternate English and Welsh and the chosen ones are joined. The sixth row's English
    // parts, " A, ", ", " and "C", join to " A, , C", which is trimmed and tidied to "A, C".
    const Case cases[] = {
        {"Walls|Waliau", WelshEPCLanguage, "Waliau"},
        {"Walls|Waliau", EnglishEPCLanguage, "Walls"},
        {"Walls", WelshEPCLanguage, "Walls"}, // no Welsh part: the text itself
        {"Room thermostat, |Thermostat ystafell, |TRVs|TRVs", EnglishEPCLanguage,
         "Room thermostat, TRVs"},
        {"Room thermostat, |Thermostat ystafell, |TRVs|TRVs", WelshEPCLanguage,
         "Thermostat ystafell, TRVs"},
        {" A, |B, |, |, |C|D ", EnglishEPCLanguage, "A, C"}, // trimmed, ", ," made ","
        {"|", WelshEPCLanguage, "|"},                        // nothing left: the text itself
    };
    for (const Case& c : cases)
        EXPECT_EQ(EPCTextInLanguage(QString::fromUtf8(c.text), c.language),
                  QString::fromUtf8(c.expected))
            << c.text << " in " << c.language;
}

TEST(BilingualRows, CodesAndLanguageFields) {
    EXPECT_EQ(LanguageFromXML(2), WelshEPCLanguage);
    EXPECT_EQ(LanguageFromXML(1), EnglishEPCLanguage);
    EXPECT_EQ(LanguageFromXML(0), EnglishEPCLanguage);
    // Field 0 of a row holds the code, so English is field 1 and Welsh field 2; an unknown
    // language falls back to English.
    EXPECT_EQ(LanguageFieldIndex(1), 2);
    EXPECT_EQ(LanguageFieldIndex(0), 1);
    EXPECT_EQ(LanguageFieldIndex(-1), 1);

    const QString row = QStringLiteral("12|Loft insulation|Inswleiddio’r llofft");
    EXPECT_EQ(LeadingCode(row), 12);
    // A code of 0 and one that is not a number both give -1, so a valid code is above 0.
    EXPECT_EQ(LeadingCode(QStringLiteral("0|x")), -1);
    EXPECT_EQ(LeadingCode(QStringLiteral("x|y")), -1);
    EXPECT_EQ(BilingualRowText(EnglishEPCLanguage, row), QStringLiteral("Loft insulation"));
    EXPECT_EQ(BilingualRowText(WelshEPCLanguage, row), QStringLiteral("Inswleiddio’r llofft"));
}

TEST(TranslateToWelsh, ByTheWholeNameOrWordByWord) {
    // The pairs go into the global list itself, and the closing count of 3 needs that list to be
    // empty here.
    auto& pairs = gSapLookups.GlobalWelshTranslations;
    pairs.add(QStringLiteral("January=Ionawr"));
    pairs.add(QStringLiteral("Semi-detached house=Ty pâr"));
    pairs.add(QStringLiteral("house=ty"));

    EXPECT_EQ(TranslateToWelsh(QStringLiteral("January"), false, WelshEPCLanguage),
              QStringLiteral("Ionawr"));
    EXPECT_EQ(TranslateToWelsh(QStringLiteral("JANUARY"), false, WelshEPCLanguage),
              QStringLiteral("Ionawr")); // names compare without regard to case
    // In whole-name mode the full name must match; the separate pair for "house" must not replace
    // part of it.
    EXPECT_EQ(TranslateToWelsh(QStringLiteral("Semi-detached house"), false, WelshEPCLanguage),
              QStringLiteral("Ty pâr"));
    EXPECT_EQ(TranslateToWelsh(QStringLiteral("January"), false, EnglishEPCLanguage),
              QStringLiteral("January"));
    EXPECT_EQ(TranslateToWelsh(QStringLiteral("February"), false, WelshEPCLanguage),
              QStringLiteral("February"));
    // Word by word: a word without a translation stays as it is.
    EXPECT_EQ(TranslateToWelsh(QStringLiteral("January 2012"), true, WelshEPCLanguage),
              QStringLiteral("Ionawr 2012"));
    // Word mode looks up each word by itself and keeps the order of the words.
    EXPECT_EQ(TranslateToWelsh(QStringLiteral("house January"), true, WelshEPCLanguage),
              QStringLiteral("ty Ionawr"));
    EXPECT_EQ(TranslateToWelsh(QStringLiteral("big flat"), true, WelshEPCLanguage),
              QStringLiteral("big flat"));
    EXPECT_EQ(pairs.count(), 3); // looking up changes nothing
}
