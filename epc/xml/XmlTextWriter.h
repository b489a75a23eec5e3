#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <QXmlStreamWriter>

#include <initializer_list>
#include <span>
#include <vector>

// The text writer of the lodgement XML documents (the SAP-Report of schema 17, the schema 15 and
// 14 documents and the HQM registration document). Each document is written through the four
// element routines below onto a QXmlStreamWriter; the finished text is handed to the caller's
// byte array as UTF-8 (no byte-order mark). The stream writer escapes "&", "<" and ">" in every
// value and cannot give an ill-formed document; what differs between the documents is only where
// the line breaks go, whether values are trimmed and how names are spelt, which is the writer's
// profile.

// How an element name of a shared description is spelt in a document: as given
// ("Address-Line-1"), or without its hyphens ("AddressLine1", the HQM document's CamelCase).
enum class XmlNameStyle : unsigned char { AsGiven, WithoutHyphens };

// A name of a shared description that a document spells its own way, whatever its name style.
struct XmlNameRename {
    QStringView Given;
    QStringView Written;
};

// The line breaks and trimming of one kind of document. The breaks are written as the
// characters they are (LF and CR), never as references.
struct XmlWriterProfile {
    // Written before an opening tag, when the document is not empty.
    QStringView BeforeOpen;
    // Written after a closing tag.
    QStringView AfterClose;
    // Written before an empty element, when the document is not empty.
    QStringView BeforeEmpty;
    // Every value is trimmed, whatever the caller asks.
    bool AlwaysTrim = false;
    // The four Welsh built-form texts get their "ŷ" as the reference "&#375;".
    bool WelshBuiltFormReferences = false;
    XmlNameStyle Names = XmlNameStyle::AsGiven;
    // Every value is written on one line: its line feeds left out and its carriage returns
    // written as blanks (after the trimming).
    bool OneLineValues = false;
    // Names spelt otherwise than the name style gives them.
    std::span<const XmlNameRename> Renames{};
};

// The SAP-Report of schema 17: LF CR before an opening tag, LF after a closing tag.
inline constexpr XmlWriterProfile kSchema17Profile{u"\n\r", u"\n", u"",
                                                   false,   true,  XmlNameStyle::AsGiven};
// Schema 15: CR LF after a closing tag only.
inline constexpr XmlWriterProfile kSchema15Profile{u"",   u"\r\n", u"",
                                                   false, false,   XmlNameStyle::AsGiven};
// Schema 14: no line breaks; values always trimmed and written on one line.
inline constexpr XmlWriterProfile kSchema14Profile{
    u"", u"", u"", true, false, XmlNameStyle::AsGiven, true};
// The HQM registration document's own names of the shared fabric and special-feature groups: the
// "SAP-" in front left out, and the one name that keeps its hyphen.
inline constexpr XmlNameRename kHqmRenames[] = {
    {u"SAP-Opening", u"Opening"},
    {u"SAP-Opening-Type", u"OpeningType"},
    {u"SAP-Roof", u"Roof"},
    {u"SAP-Wall", u"Wall"},
    {u"SAP-Floor-Dimension", u"FloorDimension"},
    {u"SAP-Thermal-Bridges", u"ThermalBridges"},
    {u"SAP-Thermal-Bridge", u"ThermalBridge"},
    {u"SAP-Special-Feature", u"SpecialFeature"},
    {u"SAP-Community-Heating-System", u"CommunityHeatingSystem"},
    {u"Glazing-Gap", u"Glazing-Gap"},
};
// The HQM registration document: LF CR before an opening tag and after a closing tag, LF CR LF CR
// before an empty element; CamelCase names.
inline constexpr XmlWriterProfile kHqmProfile{
    u"\n\r", u"\n\r", u"\n\r\n\r", false, false, XmlNameStyle::WithoutHyphens, false, kHqmRenames};

// Whether a value element trims its value: leading and trailing characters of code 32 or below.
enum class XmlTrim : bool { No = false, Yes = true };

// An attribute of an opening tag.
struct XmlTagAttribute {
    QStringView Name;
    QStringView Value;
};

// A namespace declaration of the root tag: Prefix empty for the default namespace.
struct XmlRootNamespace {
    QStringView Prefix;
    QStringView Uri;
};

// The four Welsh built-form texts whose "ŷ" the schema 17 document writes as "&#375;".
inline constexpr QStringView kWelshBuiltFormTexts[] = {u"Tŷ ar wahân", u"Tŷ pâr", u"Tŷ canol teras",
                                                       u"Tŷ pen teras"};

// One document being written for the caller's byte array: its earlier content is replaced by the
// document's UTF-8 bytes when finish() finds the document whole, and by nothing otherwise.
// A value that holds a character XML cannot carry (a control character other than tab, LF and
// CR, U+FFFE, U+FFFF or half a surrogate pair), or a closing tag that does not close the open
// element, is not written; the writer keeps the first such fault (error()) and the caller
// hands out no document.
class XmlTextWriter {
public:
    XmlTextWriter(QByteArray& Bytes, const XmlWriterProfile& Profile);

    const XmlWriterProfile& profile() const { return m_profile; }

    // The prologue <?xml version="1.0" encoding="UTF-8"?> and, with nothing between them, the
    // root's opening tag: its namespace declarations and then its attributes, in the order given.
    void startDocument(QStringView RootName, std::initializer_list<XmlRootNamespace> Namespaces,
                       std::initializer_list<XmlTagAttribute> Attributes);
    // The same with the root's attributes alone, in the order given, its namespace declarations
    // ("xmlns", "xmlns:prefix") written among them as the attributes they are.
    void startDocument(QStringView RootName, std::span<const XmlTagAttribute> Attributes);

    // An element without content: <prefix name/>; the profile's break before it.
    void XMLEmptyElement(QStringView Prefix, QStringView Name);
    // The opening tag <prefix name> with its attributes (the HQM document's "attribute text");
    // the profile's break before it when the document is not empty.
    void XMLOpenElement(QStringView Prefix, QStringView Name,
                        std::initializer_list<XmlTagAttribute> Attributes = {});
    // The closing tag of the open element, which must be Prefix Name; the profile's break after
    // it.
    void XMLCloseElement(QStringView Prefix, QStringView Name);
    // An element with the text Value (trimmed when Trim or the profile says so): opening tag, the
    // text, closing tag; the empty element when the text is empty.
    void XMLValueElement(QStringView Prefix, QStringView Name, QStringView Value,
                         XmlTrim Trim = XmlTrim::No);

    // Ends the document and hands its bytes to the caller's byte array; true when it is whole (no
    // fault, every element closed), else the byte array stays empty.
    bool finish();
    // The first fault met; empty when there is none.
    const QString& error() const { return m_error; }

    // The name as the profile spells it, behind the prefix.
    QString elementName(QStringView Prefix, QStringView Name) const;

private:
    void writeBreak(const QString& Break);
    void writeText(QStringView Text);
    bool carriable(QStringView Text, QStringView Name);
    void fail(QString Error);

    QByteArray& m_bytes;
    // The document as written so far: the stream writer appends to it, and it is encoded once.
    QString m_text;
    XmlWriterProfile m_profile;
    // The profile's breaks, made once.
    QString m_beforeOpen;
    QString m_afterClose;
    QString m_beforeEmpty;
    QXmlStreamWriter m_xml;
    std::vector<QString> m_open;
    QString m_error;
};
