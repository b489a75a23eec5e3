/*
 * Converts the text of XML elements into numbers, flags and dates, and finds the child elements
 * those texts come from. A lenient conversion falls back to a default, while the OrFail ones and
 * RequireChild throw SapXmlImportError. The io's value methods all go through read, which checks
 * the rules first and then fetches the child's text, so a field is assigned only after its text
 * has converted. Look-ups start at m_current, which group moves down and back.
 */
#include "epc/import/SapXmlReading.h"

#include "core/Common.h"
#include "sapmodel/lookups/SapTextLookups.h"

#include <algorithm>
#include <cmath>
#include <limits>

SapXmlImportError::SapXmlImportError(const QString& Text)
    : std::runtime_error(Text.toStdString()) {}

int WholeFromXmlText(const QString& Text) {
    return StrToIntDefault(Text, true);
}

std::optional<int> StrictWholeFromXmlText(const QString& Text) {
    // The one text both defaults differ on is a text that does not read.
    const int value = StrToIntDefault(Text, true);
    // "-1" gives -1 under both defaults and is returned as a number; "abc" gives -1 and then 0, so
    // it is told apart as unreadable.
    if (value == -1 && StrToIntDefault(Text, false) == 0)
        return std::nullopt;
    return value;
}

double RealFromXmlText(const QString& Text) {
    double value = 0;
    // The finite test keeps an infinity or NaN that parses from reaching a field.
    if (!TryStrToReal(Text, value) || !std::isfinite(value))
        return 0;
    return value;
}

int TruncFromXmlText(const QString& Text, bool WantMinusOne) {
    const std::int64_t value = StrToIntTrunc(Text, WantMinusOne);
    // The clamp has to come before the cast, which would otherwise lose high bits: 3000000000
    // becomes 2147483647. The -1 default passes through unchanged.
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

bool YesFromXmlText(const QString& Text) {
    return IsYes(Text);
}

bool FlagFromXmlText(const QString& Text) {
    return Text == QLatin1String("true");
}

std::optional<QDate> DateFromXmlText(const QString& Text) {
    const QDate date = DateFromXML(Text);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

int StrictWholeOrFail(const QString& Text, QStringView Name) {
    const std::optional<int> value = StrictWholeFromXmlText(Text);
    if (!value)
        throw SapXmlImportError(
            QStringLiteral("'%1' is not a valid integer value (element %2)").arg(Text, Name));
    return *value;
}

QDate DateOrFail(const QString& Text, QStringView Name) {
    const std::optional<QDate> value = DateFromXmlText(Text);
    if (!value)
        throw SapXmlImportError(
            QStringLiteral("'%1' is not a valid date (element %2)").arg(Text, Name));
    return *value;
}

int TruncToInt(double Value) {
    // This must come before the clamp, because a NaN passes through std::clamp and its cast to int
    // is undefined. Infinities also end here as 0, while a finite 3e9 is clamped to 2147483647.
    if (!std::isfinite(Value))
        return 0;
    constexpr double low = std::numeric_limits<int>::min();
    constexpr double high = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(std::trunc(Value), low, high));
}

namespace {

bool NameMatches(const XmlElement& Element, QStringView Name) {
    return Element.qualifiedName() == Name || Element.localName() == Name;
}

} // namespace

const XmlElement* FindChild(const XmlElement* Element, const QString& Namespace, QStringView Name) {
    if (Element == nullptr)
        return nullptr;
    for (const XmlElement* child = Element->firstChild(); child; child = child->nextSibling()) {
        // Looks at direct children only, in document order; a deeper element of the same name is
        // not found.
        if (NameMatches(*child, Name) &&
            (Namespace.isEmpty() || child->namespaceUri() == Namespace))
            return child;
    }
    return nullptr;
}

const XmlElement* FindChildByName(const XmlElement* Element, QStringView Name) {
    return FindChild(Element, QString(), Name);
}

const XmlElement& RequireChild(const XmlElement* Element, const QString& Namespace,
                               QStringView Name) {
    // Tested apart from the missing child because FindChild answers null for both, and the second
    // message reads Element->localName().
    if (Element == nullptr)
        throw SapXmlImportError(
            QStringLiteral("The element %1 was looked for in an element that is missing")
                .arg(Name));
    const XmlElement* child = FindChild(Element, Namespace, Name);
    if (child == nullptr)
        throw SapXmlImportError(
            QStringLiteral("Required element %1 not found in %2").arg(Name, Element->localName()));
    return *child;
}

QString ReadChildText(const XmlElement* Element, const QString& Namespace, QStringView Name,
                      bool Optional) {
    // An optional read of a missing Element skips this branch on purpose and fails in
    // RequireChild: optional covers the child, not its parent.
    if (Optional && Element != nullptr) {
        const XmlElement* child = FindChild(Element, Namespace, Name);
        return child ? child->text() : QString();
    }
    return RequireChild(Element, Namespace, Name).text();
}

const SapXmlReadRule* SapXmlReadingIo::ruleOf(QStringView Name) const {
    // The first rule of a name wins. The result points into the caller's rule array, which the
    // span does not own, so that array must outlive the io.
    const auto found = std::find_if(m_rules.begin(), m_rules.end(),
                                    [&](const SapXmlReadRule& Rule) { return Rule.Name == Name; });
    return found == m_rules.end() ? nullptr : &*found;
}

std::optional<QString> SapXmlReadingIo::read(QStringView Name) const {
    const SapXmlReadRule* rule = ruleOf(Name);
    if (rule == nullptr)
        return std::nullopt;
    // An absent optional child gives an empty text here, not nullopt; nullopt is kept for names
    // without a rule, which leave the field untouched.
    return ReadChildText(m_current, m_namespace, Name, rule->Read == SapXmlRead::Optional);
}

void SapXmlReadingIo::text(QStringView Name, QString& Value, XmlTrim) {
    if (std::optional<QString> text = read(Name))
        Value = std::move(*text);
}

void SapXmlReadingIo::integer(QStringView Name, int& Value) {
    // An empty text is not a whole number, so an absent element ends the import even under an
    // Optional rule; a description that allows absence has to ask has first. The same holds for
    // date.
    if (const std::optional<QString> text = read(Name))
        Value = StrictWholeOrFail(*text, Name);
}

// The number of decimals is ignored when reading: the value is kept as written, not rounded.
void SapXmlReadingIo::fixed(QStringView Name, double& Value, int) {
    if (const std::optional<QString> text = read(Name))
        Value = RealFromXmlText(*text);
}

void SapXmlReadingIo::date(QStringView Name, QDate& Value) {
    if (const std::optional<QString> text = read(Name))
        Value = DateOrFail(*text, Name);
}

bool SapXmlReadingIo::has(QStringView Name, bool) const {
    // Answers from the document alone and ignores the caller's flag. It looks under m_current, so
    // inside a group it sees that group's children.
    return ruleOf(Name) != nullptr && FindChild(m_current, m_namespace, Name) != nullptr;
}
