#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

// The one reader of the XML documents that come from outside the program: the external
// definitions from the maker's site, the web service's replies and SAP XML files of other
// programs. Bytes in; a small read-only element tree out, or the reason why not. A document is
// read whole or refused: a caller never sees part of a tree.
//
// Refused, each with its message: a document type declaration of any kind (none of these
// formats has one, so no entity is ever declared, expanded or fetched and nothing is read from
// the network or the disk), more than kMaxXmlDepth levels of elements, more than
// kMaxXmlDocumentBytes of input, more than kMaxXmlElements elements, an element with more than
// kMaxXmlAttributes attributes (namespace declarations included; the stream reader compares a
// tag's attributes with each other, so one tag of very many would hold it up for minutes), an
// encoding other than
// UTF-8 and UTF-16 (UTF-16 needs its byte-order mark), and input that is not well-formed XML
// (invalid UTF-8 and characters XML does not allow included), with the line and column.

inline constexpr qsizetype kMaxXmlDocumentBytes = qsizetype{64} * 1024 * 1024;
inline constexpr int kMaxXmlDepth = 256;
inline constexpr std::int64_t kMaxXmlElements = 4'000'000;
inline constexpr int kMaxXmlAttributes = 256;

class XmlElementTree;

// An attribute as written (namespace declarations are not attributes: see
// XmlElement::namespaceDeclarations).
struct XmlAttribute {
    QString QualifiedName;
    QString LocalName;
    QString NamespaceUri;
    QString Value;
    bool operator==(const XmlAttribute&) const = default;
};

// A namespace declaration of an element: Prefix empty for the default namespace.
struct XmlNamespaceDeclaration {
    QString Prefix;
    QString NamespaceUri;
    bool operator==(const XmlNamespaceDeclaration&) const = default;
};

// One element of a tree. Elements live as long as their tree; the pointers given out are never
// null except where "none" is said.
class XmlElement {
public:
    // The name as written ("EPC:ExternalDefinitions"), the part after the prefix
    // ("ExternalDefinitions") and the namespace it is in (empty for none).
    const QString& qualifiedName() const;
    const QString& localName() const;
    const QString& namespaceUri() const;

    std::span<const XmlAttribute> attributes() const;
    std::span<const XmlNamespaceDeclaration> namespaceDeclarations() const;
    // The value of the attribute of that qualified name; empty when there is none.
    QString attribute(QStringView QualifiedName) const;
    bool hasAttribute(QStringView QualifiedName) const;

    // The node text: the character data of the element and all its descendants in document
    // order (as the DOM's text content).
    QString text() const;
    // The character data after the start tag and before the first child (all of it for an
    // element without children), and the character data after the end tag and before the next
    // sibling's start tag or the parent's end tag.
    const QString& leadingText() const;
    const QString& tailText() const;

    // None when it is the document element.
    const XmlElement* parent() const;
    // None when there is none.
    const XmlElement* firstChild() const;
    const XmlElement* nextSibling() const;
    // The first child whose qualified name is Name (the name alone, as written); none when
    // there is none.
    const XmlElement* firstChild(QStringView Name) const;
    // The first child of that local name in that namespace; none when there is none.
    const XmlElement* firstChild(QStringView NamespaceUri, QStringView LocalName) const;
    // The first sibling after this one whose qualified name is Name; none when there is none.
    const XmlElement* nextSibling(QStringView Name) const;
    // The text of firstChild(Name); empty when there is no such child.
    QString childText(QStringView Name) const;
    int childCount() const;

private:
    friend class XmlElementTree;
    friend class XmlTreeBuilder;
    const XmlElement* at(std::int32_t Index) const;

    const XmlElementTree* m_tree = nullptr;
    std::int32_t m_name = 0;
    std::int32_t m_parent = -1;
    std::int32_t m_firstChild = -1;
    std::int32_t m_lastChild = -1;
    std::int32_t m_nextSibling = -1;
    std::int32_t m_childCount = 0;
    std::int32_t m_attributesBegin = 0;
    std::int32_t m_attributesCount = 0;
    std::int32_t m_namespacesBegin = 0;
    std::int32_t m_namespacesCount = 0;
    QString m_leadingText;
    QString m_tailText;
};

// A document read whole: its elements in document order, the first the document element.
class XmlElementTree {
public:
    const XmlElement& documentElement() const { return m_elements.front(); }
    // The number of elements.
    std::int64_t size() const { return static_cast<std::int64_t>(m_elements.size()); }

    XmlElementTree(const XmlElementTree&) = delete;
    XmlElementTree& operator=(const XmlElementTree&) = delete;

private:
    friend class XmlElement;
    friend class XmlTreeBuilder;
    XmlElementTree() = default;

    struct Name {
        QString QualifiedName;
        QString LocalName;
        QString NamespaceUri;
    };
    std::vector<XmlElement> m_elements;
    std::vector<Name> m_names;
    std::vector<XmlAttribute> m_attributes;
    std::vector<XmlNamespaceDeclaration> m_namespaces;
};

// The outcome of a reading: the tree, or none and why. Line and Column are those of the reader
// where it refused (0 for the refusals made before reading: the size).
struct XmlReadResult {
    std::unique_ptr<const XmlElementTree> Tree;
    QString Error;
    std::int64_t Line = 0;
    std::int64_t Column = 0;
    bool ok() const { return Tree != nullptr; }
};

// The limits of a reading; every caller reads with the defaults (tests try smaller ones).
struct XmlReadLimits {
    qsizetype MaxBytes = kMaxXmlDocumentBytes;
    int MaxDepth = kMaxXmlDepth;
    std::int64_t MaxElements = kMaxXmlElements;
    int MaxAttributes = kMaxXmlAttributes;
};

// Reads Bytes into a tree within the limits.
XmlReadResult ReadXmlElementTree(const QByteArray& Bytes, const XmlReadLimits& Limits = {});
