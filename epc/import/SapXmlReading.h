#pragma once

#include "epc/xml/XmlElementTree.h"
#include "epc/xml/XmlFieldIo.h"

#include <QDate>
#include <QString>
#include <QStringView>

#include <optional>
#include <span>
#include <stdexcept>

// The reading layer of the SAP XML import: child look-up by name and namespace, the conversions
// of the element texts, and a reading io that drives the element descriptions the writers share
// (epc/xml/XmlFieldIo.h) over a document read by the bounded reader.
//
// A failure of a required read or a strict conversion ends the whole import: the reading steps
// throw SapXmlImportError, which ImportSAPXMLFile (epc/import/SapXmlImport.h) catches and turns
// into its message. Nothing outside the import sees it.

// Why the import stopped: the text follows "Error, Exception : " in the import's message.
class SapXmlImportError : public std::runtime_error {
public:
    explicit SapXmlImportError(const QString& Text);
    QString text() const { return QString::fromUtf8(what()); }
};

// ---- Conversions of an element's text; none means the text does not convert ----
// Never through the locale: "." is the decimal point.

// A whole number; -1 when the text is empty or not a whole number.
int WholeFromXmlText(const QString& Text);
// A whole number; none for an empty or malformed text.
std::optional<int> StrictWholeFromXmlText(const QString& Text);
// A decimal number with a point; 0 for the empty text (and for one that does not read).
double RealFromXmlText(const QString& Text);
// A decimal number truncated toward zero, within the int range; the empty or malformed text
// reads as 0, or as -1 with WantMinusOne.
int TruncFromXmlText(const QString& Text, bool WantMinusOne);
// "Y" in any case.
bool YesFromXmlText(const QString& Text);
// Exactly "true".
bool FlagFromXmlText(const QString& Text);
// A "yyyy-mm-dd" date; none for any other text.
std::optional<QDate> DateFromXmlText(const QString& Text);

// The same conversions that end the import on a failure, naming the element.
int StrictWholeOrFail(const QString& Text, QStringView Name);
QDate DateOrFail(const QString& Text, QStringView Name);

// A real truncated toward zero to an int; 0 when it is not a number, the nearest int limit when
// it lies outside the range.
int TruncToInt(double Value);

// ---- Child look-up ----

// The first child of Element whose qualified or local name is Name and whose namespace is
// Namespace; with an empty Namespace a child of any namespace matches. None when Element is none
// or has no such child.
const XmlElement* FindChild(const XmlElement* Element, const QString& Namespace, QStringView Name);
// The first child of that qualified or local name, whatever its namespace ("by name alone").
const XmlElement* FindChildByName(const XmlElement* Element, QStringView Name);
// FindChild, failing the import when Element is none or has no such child.
const XmlElement& RequireChild(const XmlElement* Element, const QString& Namespace,
                               QStringView Name);
// The text of FindChild. A missing optional child reads as the empty text; a missing required
// child, or any child of a missing Element, fails the import.
QString ReadChildText(const XmlElement* Element, const QString& Namespace, QStringView Name,
                      bool Optional);

// ---- Reading the shared descriptions ----

// How the import reads an element of a shared description. Elements the rules do not name are
// not read: their fields keep what they held.
enum class SapXmlRead : unsigned char { Optional, Required };
struct SapXmlReadRule {
    QStringView Name;
    SapXmlRead Read;
};

// Drives a description (epc/xml/SapReportGroups.h) to read the children of Parent, element by
// element under the import's namespace, by the rules: text as written (no trimming), integer as
// a strict whole, fixed as a real, date as a date. A group the rules name is entered when it is
// there (a required one must be); a group they do not name is not read at all.
class SapXmlReadingIo {
public:
    static constexpr bool Reading = true;

    SapXmlReadingIo(const XmlElement& Parent, QString Namespace,
                    std::span<const SapXmlReadRule> Rules)
        : m_current(&Parent), m_namespace(std::move(Namespace)), m_rules(Rules) {}

    template <class Children> void group(QStringView Name, Children&& ReadChildren) {
        const SapXmlReadRule* rule = ruleOf(Name);
        if (rule == nullptr)
            return;
        const XmlElement* child = rule->Read == SapXmlRead::Required
                                      ? &RequireChild(m_current, m_namespace, Name)
                                      : FindChild(m_current, m_namespace, Name);
        if (child == nullptr)
            return;
        const XmlElement* parent = m_current;
        m_current = child;
        ReadChildren();
        m_current = parent;
    }
    void text(QStringView Name, QString& Value, XmlTrim = XmlTrim::No);
    void integer(QStringView Name, int& Value);
    void fixed(QStringView Name, double& Value, int Decimals);
    void date(QStringView Name, QDate& Value);
    void empty(QStringView) {}
    // Whether the element is there to read (false for one the rules do not name).
    bool has(QStringView Name, bool) const;

private:
    const SapXmlReadRule* ruleOf(QStringView Name) const;
    // The text of a named element; none for an element the rules do not name.
    std::optional<QString> read(QStringView Name) const;

    const XmlElement* m_current;
    QString m_namespace;
    std::span<const SapXmlReadRule> m_rules;
};

// The optional children of one element read by conversion kind, under the import's namespace:
// a missing child reads as the empty text. An element that is none reads every child as
// missing; Strict fails the import for a missing or malformed text.
class SapXmlChildren {
public:
    SapXmlChildren(const XmlElement* Element, const QString& Namespace)
        : m_element(Element), m_namespace(Namespace) {}

    const XmlElement* element() const { return m_element; }
    const XmlElement* child(QStringView Name) const {
        return FindChild(m_element, m_namespace, Name);
    }
    bool has(QStringView Name) const { return child(Name) != nullptr; }
    QString text(QStringView Name) const {
        const XmlElement* found = child(Name);
        return found ? found->text() : QString();
    }
    int whole(QStringView Name) const { return WholeFromXmlText(text(Name)); }
    double real(QStringView Name) const { return RealFromXmlText(text(Name)); }
    int trunc(QStringView Name) const { return TruncFromXmlText(text(Name), false); }
    bool yes(QStringView Name) const { return YesFromXmlText(text(Name)); }
    bool flag(QStringView Name) const { return FlagFromXmlText(text(Name)); }
    // A required child read as a strict whole number.
    int strict(QStringView Name) const {
        return StrictWholeOrFail(ReadChildText(m_element, m_namespace, Name, false), Name);
    }
    // A required child read as a real.
    double requiredReal(QStringView Name) const {
        return RealFromXmlText(ReadChildText(m_element, m_namespace, Name, false));
    }
    // A required child read as a whole number.
    int requiredWhole(QStringView Name) const {
        return WholeFromXmlText(ReadChildText(m_element, m_namespace, Name, false));
    }

private:
    const XmlElement* m_element;
    const QString& m_namespace;
};
