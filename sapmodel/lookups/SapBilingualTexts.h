#pragma once

#include <QString>

// The bilingual text rules of the certificates and lodgement texts. A bilingual text holds
// English and Welsh parts separated by "|": English, Welsh, English, Welsh and so on.

// The language of a certificate (a dwelling's EPCLanguage_id): 0 English, 1 Welsh.
inline constexpr int EnglishEPCLanguage = 0;
inline constexpr int WelshEPCLanguage = 1;

// The parts of Text in Language joined: for Welsh (1) parts 2, 4, 6, ..., otherwise parts 1, 3,
// 5, ...; trimmed, with every ", ," made ","; Text itself when that leaves nothing.
QString EPCTextInLanguage(const QString& Text, int Language);
// The lodgement XML language code 2 is Welsh (1); any other English (0).
int LanguageFromXML(int Code);
// The field of a language in a bilingual text: 2 for a language above 0, else 1.
int LanguageFieldIndex(int Language);
// The first "|" field of Row as an integer; -1 when it is below 1 or does not read.
int LeadingCode(const QString& Row);
// The text in Language of a code|English|Welsh row.
QString BilingualRowText(int Language, const QString& Row);
// For Welsh (1): the translation of Name in GlobalWelshTranslations (the part after "=" of the
// first pair whose English part equals Name, letter case ignored); with WordByWord each
// blank-separated word of Name translated so (a word without a translation stays as it is) and
// joined with blanks. Trimmed; Name itself when nothing is found or the language is not Welsh.
QString TranslateToWelsh(const QString& Name, bool WordByWord, int Language);
