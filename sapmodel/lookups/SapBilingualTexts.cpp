/*
 * Picks one language out of texts and rows split by "|", and translates English names through the
 * shared list of "English=Welsh" pairs. Text that has no usable part or translation comes back as
 * it was given, so a caller gets the English rather than a blank.
 */
#include "sapmodel/lookups/SapBilingualTexts.h"

#include "core/Common.h"
#include "sapmodel/lookups/SapLookupGlobals.h"

#include <QStringList>

namespace {

// The Welsh of one English text; empty when the list has none.
QString welshOf(const QString& English) {
    const StringList<>& pairs = gSapLookups.GlobalWelshTranslations;
    for (int i = 0; i < pairs.count(); ++i) {
        const QString& pair = pairs.key(i);
        const qsizetype equals = pair.indexOf(u'=');
        if (equals >= 0 &&
            QStringView(pair).left(equals).compare(English, Qt::CaseInsensitive) == 0)
            return pair.mid(equals + 1);
    }
    return {};
}

} // namespace

QString EPCTextInLanguage(const QString& Text, int Language) {
    const QStringList parts = Text.split(u'|');
    const qsizetype first = Language == WelshEPCLanguage ? 1 : 0;
    QString joined;
    for (qsizetype i = first; i < parts.size(); i += 2)
        joined += parts.at(i);
    // Joining can leave a doubled comma: "Wall, |Wal, |, insulated|" gives "Wall, , insulated" in
    // English, which becomes "Wall, insulated".
    joined = joined.trimmed().replace(QLatin1String(", ,"), QLatin1String(","));
    return joined.isEmpty() ? Text : joined;
}

int LanguageFromXML(int Code) {
    return Code == 2 ? WelshEPCLanguage : EnglishEPCLanguage;
}

int LanguageFieldIndex(int Language) {
    return Language > 0 ? 2 : 1;
}

int LeadingCode(const QString& Row) {
    const int code = StrToIntDefault(GetDelimitedField(Row, u"|", 1), true);
    return code < 1 ? -1 : code;
}

QString BilingualRowText(int Language, const QString& Row) {
    // The code takes the first field, so each language sits one further on: English in field 2,
    // Welsh in field 3.
    return GetDelimitedField(Row, u"|", LanguageFieldIndex(Language) + 1);
}

QString TranslateToWelsh(const QString& Name, bool WordByWord, int Language) {
    if (Language != WelshEPCLanguage)
        return Name;
    QString translated;
    if (WordByWord) {
        QStringList words = Name.split(u' ');
        bool found = false;
        for (QString& word : words) {
            const QString welsh = welshOf(word);
            if (!welsh.isEmpty()) {
                word = welsh;
                found = true;
            }
        }
        // Without a single translated word the result stays empty, and Name is returned with its
        // own spacing.
        if (found)
            translated = words.join(u' ');
    } else {
        translated = welshOf(Name);
    }
    translated = translated.trimmed();
    return translated.isEmpty() ? Name : translated;
}
