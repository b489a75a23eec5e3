/*
 * Fills the project with recommendation texts and related party disclosures from one XML document
 * on a configured web site. Both loaders get the parsed document, or null, from ReadDefinitions;
 * each fetches for itself and keeps its own loaded flag in the project. Without a usable document
 * the disclosures fall back on built-in rows, while the recommendation texts stay as they were.
 * The two look-ups at the end only read project fields and never start a load, so
 * LoadEPCRecommendationsXML has to run first for them to return the document's texts.
 */
#include "epc/lodgement/ExternalDefinitions.h"

#include "core/CoreGlobals.h"
#include "core/seams/UserInteraction.h"
#include "epc/EpcLogging.h"
#include "epc/EpcSettings.h"
#include "epc/lodgement/DocumentFetch.h"
#include "epc/xml/XmlElementTree.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"

#include <QUrl>

#include <exception>

namespace {

using Project = TUvalueAndSAPProject;
using TextField = QString Project::*;

// The project's fields of one recommendation number.
struct RecommendationFields {
    // Matched against Improvement-Number in the document and against the number given to the
    // look-ups.
    int Number;
    // Pointers to members of the project, not texts: Target.*field reaches the text itself. One
    // table can so serve both the storing and the look-ups, and a further number needs only a
    // further entry.
    TextField TitleEng, TitleWelsh, TextEng, TextWelsh;
    TextField TitleNIR, TextNIR;
    TextField TitleSCT, TextSCT;
};

// In the order they are read.
const RecommendationFields kRecommendations[] = {
    {35, &Project::Rec35TitleEng, &Project::Rec35TitleWelsh, &Project::Rec35TextEng,
     &Project::Rec35TextWelsh, &Project::Rec35TitleNIR, &Project::Rec35TextNIR,
     &Project::Rec35TitleSCT, &Project::Rec35TextSCT},
    {19, &Project::Rec19TitleEng, &Project::Rec19TitleWelsh, &Project::Rec19TextEng,
     &Project::Rec19TextWelsh, &Project::Rec19TitleNIR, &Project::Rec19TextNIR,
     &Project::Rec19TitleSCT, &Project::Rec19TextSCT},
    {34, &Project::Rec34TitleEng, &Project::Rec34TitleWelsh, &Project::Rec34TextEng,
     &Project::Rec34TextWelsh, &Project::Rec34TitleNIR, &Project::Rec34TextNIR,
     &Project::Rec34TitleSCT, &Project::Rec34TextSCT},
    {44, &Project::Rec44TitleEng, &Project::Rec44TitleWelsh, &Project::Rec44TextEng,
     &Project::Rec44TextWelsh, &Project::Rec44TitleNIR, &Project::Rec44TextNIR,
     &Project::Rec44TitleSCT, &Project::Rec44TextSCT},
};

// The result points into the constant table and stays valid. A number outside the table gives
// null, which callers must test: 34 finds the third entry, 36 finds none.
const RecommendationFields* FieldsOf(int Number) {
    for (const RecommendationFields& fields : kRecommendations) {
        if (fields.Number == Number)
            return &fields;
    }
    return nullptr;
}

// The country codes of the file: England and Wales (in English and Welsh), Northern Ireland,
// Scotland.
enum class DefinitionsCountry { EAW, NIR, SCT };

struct CountryCode {
    DefinitionsCountry Country;
    const char16_t* Code;
};

// The codes are compared with the text of Country-Code, and upper and lower case differ.
const CountryCode kCountries[] = {
    {DefinitionsCountry::EAW, u"EAW"},
    {DefinitionsCountry::NIR, u"NIR"},
    {DefinitionsCountry::SCT, u"SCT"},
};

// A heading or description: its text goes to the English field for language "1", to the Welsh
// field for "2", nowhere otherwise.
void TakeByLanguage(const XmlElement* Element, QString& English, QString& Welsh) {
    // A missing element leaves both texts untouched, so callers can pass the result of a search or
    // a sibling step without testing it.
    if (Element == nullptr)
        return;
    const QString language = Element->attribute(u"language");
    if (language == QLatin1String("1"))
        English = Element->text();
    else if (language == QLatin1String("2"))
        Welsh = Element->text();
}

// The first element of that name and, for England and Wales, the element right after it (the
// other language, in either order).
void TakeBilingual(const XmlElement& Recommendation, QStringView Name, bool BothLanguages,
                   QString& English, QString& Welsh) {
    const XmlElement* first = Recommendation.firstChild(Name);
    TakeByLanguage(first, English, Welsh);
    // The sibling is taken by position. If it has neither language "1" nor "2", TakeByLanguage
    // ignores it and the texts stay as they are.
    if (BothLanguages && first != nullptr)
        TakeByLanguage(first->nextSibling(), English, Welsh);
}

// All texts start empty, and one that the document lacks is still empty when it is stored.
struct RecommendationTexts {
    QString TitleEng, TitleWelsh, TextEng, TextWelsh;
};

// One recommendation of one country: the recommendations of the first "Country" of that code
// that has one of that number, the last of them winning; empty texts when none has.
RecommendationTexts ReadRecommendation(const XmlElement& Root, const CountryCode& Country,
                                       int Number) {
    RecommendationTexts texts;
    // The numbers are compared as text, so "35" matches 35 but "035" does not.
    const QString number = QString::number(Number);
    const bool bothLanguages = Country.Country == DefinitionsCountry::EAW;
    // A block with the right code but without the number does not end the search: if the first EAW
    // block lacks 44 and the second has it, the second is used.
    for (const XmlElement* country = Root.firstChild(u"Country"); country != nullptr;
         country = country->nextSibling(u"Country")) {
        if (country->childText(u"Country-Code") != QStringView(Country.Code))
            continue;
        bool found = false;
        for (const XmlElement* recommendation = country->firstChild(u"Recommendation");
             recommendation != nullptr; recommendation = recommendation->nextSibling()) {
            if (recommendation->childText(u"Improvement-Number") != number)
                continue;
            TakeBilingual(*recommendation, u"Improvement-Heading", bothLanguages, texts.TitleEng,
                          texts.TitleWelsh);
            TakeBilingual(*recommendation, u"Improvement-Description", bothLanguages, texts.TextEng,
                          texts.TextWelsh);
            // The loop goes on after a match. A later recommendation of the same number replaces
            // the texts it supplies, and those it lacks remain from the earlier one.
            found = true;
        }
        if (found)
            break;
    }
    return texts;
}

// Overwrites every field of the country, also with empty texts, so a recommendation that is absent
// from a document that was read clears what the project held.
void StoreRecommendation(Project& Target, const RecommendationFields& Fields,
                         DefinitionsCountry Country, const RecommendationTexts& Texts) {
    switch (Country) {
    case DefinitionsCountry::EAW:
        // The dot binds more tightly than ".*", so this is the member of Target that
        // Fields.TitleEng points to.
        Target.*Fields.TitleEng = Texts.TitleEng;
        Target.*Fields.TitleWelsh = Texts.TitleWelsh;
        Target.*Fields.TextEng = Texts.TextEng;
        Target.*Fields.TextWelsh = Texts.TextWelsh;
        break;
    case DefinitionsCountry::NIR: // the English texts only
        Target.*Fields.TitleNIR = Texts.TitleEng;
        Target.*Fields.TextNIR = Texts.TextEng;
        break;
    case DefinitionsCountry::SCT:
        Target.*Fields.TitleSCT = Texts.TitleEng;
        Target.*Fields.TextSCT = Texts.TextEng;
        break;
    }
}

// The definitions document fetched and read whole, or none. The bytes are held in the project
// while they are read and released afterwards.
std::unique_ptr<const XmlElementTree> ReadDefinitions(Project& Target) {
    const QString address = ExternalDefinitionsAddress();
    // No configured web site is an ordinary case and ends without a message or a log entry.
    if (address.isEmpty())
        return {};
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0 ||
        url.host().isEmpty()) {
        // The setting silences only the message; the refusal is logged either way.
        if (!gCore.GlobalSuppressMessages)
            ShowWarning(QStringLiteral("The external definitions are not fetched from \"%1\": only "
                                       "an https address is used. The built-in related party "
                                       "disclosures are used instead.")
                            .arg(address));
        qCWarning(lcEpc).noquote() << "external definitions address refused:" << address;
        return {};
    }
    // Having no fetcher is not treated as an error, so it is logged as information only.
    if (gEpc.Fetch == nullptr) {
        qCInfo(lcEpc).noquote() << "no web client to fetch" << address;
        return {};
    }
    FetchResult fetched;
    try {
        // A standard exception becomes an error text and takes the same path as a failure the
        // fetcher reports, so the loaders only have to deal with null.
        fetched = gEpc.Fetch->fetch(address);
    } catch (const std::exception& error) {
        fetched.Error = QString::fromLocal8Bit(error.what());
    }
    if (!fetched.ok()) {
        qCWarning(lcEpc).noquote() << "external definitions not fetched:" << fetched.Error;
        return {};
    }
    // Moved to avoid copying a large document. The bytes have to stay in place until the reader
    // returns.
    Target.EPCRecommendationsXMLDoc = std::move(fetched.Bytes);
    XmlReadResult read = ReadXmlElementTree(Target.EPCRecommendationsXMLDoc);
    // Comes before the check, so the bytes are released after a failed read too.
    Target.EPCRecommendationsXMLDoc.clear();
    if (!read.ok()) {
        qCWarning(lcEpc).noquote() << "external definitions not read:" << read.Error;
        return {};
    }
    // A member of a local variable is not moved on return by itself, so the move is written out.
    return std::move(read.Tree);
}

// The revision and the disclosure rows of a definitions document; false when a disclosure lacks
// its code, its English text or the Welsh text after it.
bool ReadDisclosures(const XmlElement& Root, QString& Revision, QStringList& Rows) {
    // Revision and Rows are filled along the way, so after a false result they may hold part of a
    // document and the caller must discard them. Without a Revision-Number, Revision keeps the
    // value it came with.
    for (const XmlElement* child = Root.firstChild(); child != nullptr;
         child = child->nextSibling()) {
        if (child->qualifiedName() == QLatin1String("Revision-Number")) {
            Revision = child->text();
        } else if (child->qualifiedName() == QLatin1String("Related-Party-Disclosure")) {
            const XmlElement* code = child->firstChild(u"Disclosure-Code");
            const XmlElement* english = child->firstChild(u"Disclosure-Text");
            // The Welsh text is found by its place, as the element right after the first
            // Disclosure-Text, whatever its name.
            const XmlElement* welsh = english == nullptr ? nullptr : english->nextSibling();
            // welsh is also null when english is, so two tests cover all three elements.
            if (code == nullptr || welsh == nullptr)
                return false;
            // Builds code, English and Welsh in the form of the built-in rows, such as "3|Residing
            // at the property|Yn byw yn yr eiddo".
            Rows << code->text() + u'|' + english->text() + u'|' + welsh->text();
        }
    }
    return true;
}

void SetDisclosureRows(Project& Target, const QStringList& Rows) {
    // Emptied first, so rows of an earlier load or the built-in ones do not mix with the new ones.
    Target.XMLRelatedPartyDisclosureStrings.clear();
    for (const QString& row : Rows)
        Target.XMLRelatedPartyDisclosureStrings.add(row); // a repeated row is left out
}

} // namespace

QString ExternalDefinitionsAddress() {
    QString base = gEpc.MakerWebSiteAddress.trimmed();
    if (base.isEmpty())
        return {};
    // Removes every slash at the end, so exactly one stands before "downloads". A base of slashes
    // alone leaves an address without a scheme, which ReadDefinitions refuses.
    while (base.endsWith(u'/'))
        base.chop(1);
    return base + QStringLiteral("/downloads/ExternalDefinitions.xml");
}

const QStringList& BuiltInRelatedPartyDisclosures() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QStringList rows = {
        QStringLiteral("1|No related party|Dim parti perthnasol"),
        QStringLiteral("2|Relative of homeowner or occupier of the property|Perthynas i "
                       "berchennog y cartref neu ddeiliad yr eiddo"),
        QStringLiteral("3|Residing at the property|Yn byw yn yr eiddo"),
        QStringLiteral("4|Financial interest in the property|Buddiant ariannol yn yr eiddo"),
        QStringLiteral("5|Owner or Director of the organisation dealing with the property "
                       "transaction|Perchennog neu Gyfarwyddwr y corff sy’n delio â’r trafodyn "
                       "eiddo"),
        QStringLiteral("6|Employed by the professional dealing with the property "
                       "transaction|Wedi’i gyflogi gan y person proffesiynol sy’n delio â’r "
                       "trafodyn eiddo"),
        QStringLiteral("7|Relative of the professional dealing with the property "
                       "transaction|Perthynas i’r person proffesiynol sy’n delio â’r trafodyn "
                       "eiddo"),
    };
    return rows;
}

void LoadXMLRelatedPartyDisclosure() {
    Project& project = GlobalProject();
    // The flag is set only after a document was read in full, so after a fall-back the next call
    // tries to fetch again.
    if (project.zLoadXMLRelatedPartyDisclosureXMLLoaded)
        return;
    // Starts from the current revision, so a document that gives none leaves the setting
    // unchanged.
    QString revision = gEpc.ExternalDefinitionsRevision;
    QStringList rows;
    const std::unique_ptr<const XmlElementTree> document = ReadDefinitions(project);
    // The null test comes first and keeps ReadDisclosures from running without a document. One
    // incomplete disclosure rejects the whole document: the rows read so far and its revision are
    // dropped, and the built-in rows are used.
    if (document == nullptr || !ReadDisclosures(document->documentElement(), revision, rows)) {
        SetDisclosureRows(project, BuiltInRelatedPartyDisclosures());
        project.zLoadXMLRelatedPartyDisclosureXMLLoaded = false;
        return;
    }
    gEpc.ExternalDefinitionsRevision = revision;
    SetDisclosureRows(project, rows);
    project.zLoadXMLRelatedPartyDisclosureXMLLoaded = true;
}

void LoadEPCRecommendationsXML() {
    Project& project = GlobalProject();
    if (project.zEPCRecommendationsxmlLoaded)
        return;
    const std::unique_ptr<const XmlElementTree> document = ReadDefinitions(project);
    // The flag stays unset, so a later call tries again, and the texts already in the project are
    // kept.
    if (document == nullptr)
        return;
    // Three countries and four numbers make twelve passes, each searching the document from its
    // root and storing its result even when nothing was found.
    for (const CountryCode& country : kCountries) {
        for (const RecommendationFields& fields : kRecommendations)
            StoreRecommendation(
                project, fields, country.Country,
                ReadRecommendation(document->documentElement(), country, fields.Number));
    }
    project.zEPCRecommendationsxmlLoaded = true;
}

namespace {

// The field of a country and language; none for a country without recommendation texts.
TextField RecommendationField(Countries Country, bool Welsh, TextField English,
                              TextField WelshField, TextField NIR, TextField SCT) {
    // Welsh matters only for the group that shares the England and Wales fields: Jersey without
    // Welsh gives the English field, and Scotland gives its own field either way. An undefined
    // country leads to null.
    switch (Country) {
    case Countries::id_Scotland:
        return SCT;
    case Countries::id_NortherIreland:
        return NIR;
    case Countries::id_England:
    case Countries::id_Wales:
    case Countries::id_SoutherIreland:
    case Countries::id_Jersey:
        return Welsh ? WelshField : English;
    case Countries::id_UndefinedCountry:
        break;
    }
    return nullptr;
}

} // namespace

// Empty for a number outside the table or an undefined country, otherwise what the project holds
// now. Scotland with 35 reads Rec35TitleSCT, even when Welsh is asked for.
QString EPCRecommendationTitle(Countries Country, int Number, bool Welsh) {
    const RecommendationFields* fields = FieldsOf(Number);
    if (fields == nullptr)
        return {};
    const TextField field = RecommendationField(
        Country, Welsh, fields->TitleEng, fields->TitleWelsh, fields->TitleNIR, fields->TitleSCT);
    return field == nullptr ? QString() : GlobalProject().*field;
}

// Chooses in the same way among the description fields: Wales with 19 and Welsh reads
// Rec19TextWelsh.
QString EPCRecommendationText(Countries Country, int Number, bool Welsh) {
    const RecommendationFields* fields = FieldsOf(Number);
    if (fields == nullptr)
        return {};
    const TextField field = RecommendationField(Country, Welsh, fields->TextEng, fields->TextWelsh,
                                                fields->TextNIR, fields->TextSCT);
    return field == nullptr ? QString() : GlobalProject().*field;
}
