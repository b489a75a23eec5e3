/*
 * Reads XML bytes into a compact tree that can be walked without the parser. Elements, names,
 * attributes and namespace declarations lie in vectors of the tree, and elements refer to one
 * another by index, with a negative index for "none". ReadXmlElementTree first checks the size,
 * the encoding mark and the attribute counts on the raw bytes, and then XmlTreeBuilder turns the
 * stream reader's tokens into elements. A caller gets either a whole tree or an error, never a
 * partial tree. Each element points back to its tree, so elements and the spans they return are
 * usable only while the tree lives.
 */
#include "epc/xml/XmlElementTree.h"

#include <QHash>
#include <QSet>
#include <QXmlStreamReader>

#include <optional>

// ---- XmlElement ----

const XmlElement* XmlElement::at(std::int32_t Index) const {
    // Turns a link into a pointer. Only negative values are tested; any other index must be one
    // that startElement gave out for this tree.
    return Index < 0 ? nullptr : &m_tree->m_elements[static_cast<std::size_t>(Index)];
}

// The name is looked up in the tree's shared table, where elements of equal qualified name and
// namespace use one entry.
const QString& XmlElement::qualifiedName() const {
    return m_tree->m_names[static_cast<std::size_t>(m_name)].QualifiedName;
}

const QString& XmlElement::localName() const {
    return m_tree->m_names[static_cast<std::size_t>(m_name)].LocalName;
}

// Empty for an element in no namespace.
const QString& XmlElement::namespaceUri() const {
    return m_tree->m_names[static_cast<std::size_t>(m_name)].NamespaceUri;
}

// The element's attributes are one unbroken run in the shared vector, because startElement appends
// them all before another element can begin.
std::span<const XmlAttribute> XmlElement::attributes() const {
    return std::span<const XmlAttribute>(m_tree->m_attributes)
        .subspan(static_cast<std::size_t>(m_attributesBegin),
                 static_cast<std::size_t>(m_attributesCount));
}

// Holds what this start tag itself declares; declarations inherited from ancestors are not
// included.
std::span<const XmlNamespaceDeclaration> XmlElement::namespaceDeclarations() const {
    return std::span<const XmlNamespaceDeclaration>(m_tree->m_namespaces)
        .subspan(static_cast<std::size_t>(m_namespacesBegin),
                 static_cast<std::size_t>(m_namespacesCount));
}

// Compares the name as written, prefix included, so the same attribute under another prefix is not
// found. An absent attribute and one with an empty value both give an empty text; hasAttribute
// tells them apart.
QString XmlElement::attribute(QStringView QualifiedName) const {
    for (const XmlAttribute& attribute : attributes()) {
        if (attribute.QualifiedName == QualifiedName)
            return attribute.Value;
    }
    return {};
}

bool XmlElement::hasAttribute(QStringView QualifiedName) const {
    for (const XmlAttribute& attribute : attributes()) {
        if (attribute.QualifiedName == QualifiedName)
            return true;
    }
    return false;
}

// Joins the text of the element and all its descendants. For an element a holding "x", then a
// child b holding "y", then "z", the pieces are a's leading text, b's leading text and b's tail,
// giving "xyz". The element's own tail lies outside it and is left out.
QString XmlElement::text() const {
    // A walk in document order over the first-child, next-sibling and parent links: no
    // recursion, whatever the depth.
    QString text = m_leadingText;
    const XmlElement* node = firstChild();
    while (node != nullptr) {
        text += node->m_leadingText;
        if (const XmlElement* child = node->firstChild()) {
            node = child;
            continue;
        }
        // The node has no children left to visit: its tail is added, then the walk moves to the
        // next sibling or climbs. Each parent climbed to gets its tail added on the next turn,
        // after all its children.
        for (;;) {
            text += node->m_tailText;
            if (const XmlElement* next = node->nextSibling()) {
                node = next;
                break;
            }
            node = node->parent();
            // Checked before the tail is added, which keeps the text behind this element out of
            // the result. The walk started below this element, so climbing always meets it before
            // running out of parents.
            if (node == this) {
                node = nullptr;
                break;
            }
        }
    }
    return text;
}

// The text between the start tag and the first child, or all of the element's text when it has no
// children.
const QString& XmlElement::leadingText() const {
    return m_leadingText;
}

// The text after this element's end tag, up to the next sibling or the parent's end tag. It
// belongs to the parent's content but is stored here; the document element has none.
const QString& XmlElement::tailText() const {
    return m_tailText;
}

// Null for the document element.
const XmlElement* XmlElement::parent() const {
    return at(m_parent);
}

const XmlElement* XmlElement::firstChild() const {
    return at(m_firstChild);
}

const XmlElement* XmlElement::nextSibling() const {
    return at(m_nextSibling);
}

// Looks at direct children only and matches the qualified name, so the prefix counts.
const XmlElement* XmlElement::firstChild(QStringView Name) const {
    for (const XmlElement* child = firstChild(); child != nullptr; child = child->nextSibling()) {
        if (child->qualifiedName() == Name)
            return child;
    }
    return nullptr;
}

// Matches whatever prefix the document chose, which makes it the form to use when the prefix may
// vary.
const XmlElement* XmlElement::firstChild(QStringView NamespaceUri, QStringView LocalName) const {
    for (const XmlElement* child = firstChild(); child != nullptr; child = child->nextSibling()) {
        if (child->localName() == LocalName && child->namespaceUri() == NamespaceUri)
            return child;
    }
    return nullptr;
}

// Passes over siblings of other names. With firstChild(Name) it walks repeated elements even when
// others stand between them.
const XmlElement* XmlElement::nextSibling(QStringView Name) const {
    for (const XmlElement* next = nextSibling(); next != nullptr; next = next->nextSibling()) {
        if (next->qualifiedName() == Name)
            return next;
    }
    return nullptr;
}

// A missing child and an empty one give the same empty text; use firstChild where the difference
// matters.
QString XmlElement::childText(QStringView Name) const {
    const XmlElement* child = firstChild(Name);
    return child == nullptr ? QString() : child->text();
}

// Direct children only, counted by startElement as they are linked.
int XmlElement::childCount() const {
    return m_childCount;
}

// ---- Reading ----

namespace {

// The whole name must match, ignoring case: "utf-8" passes, "UTF8" does not.
bool IsUnicodeEncoding(QStringView Encoding) {
    for (const char* name : {"UTF-8", "UTF-16", "UTF-16LE", "UTF-16BE"}) {
        if (Encoding.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool StartsWithUtf16Mark(const QByteArray& Bytes) {
    return Bytes.startsWith("\xFF\xFE") || Bytes.startsWith("\xFE\xFF");
}

// Text in UTF-16 shows a zero byte beside the first character "<"; without its byte-order mark
// such a document is not XML (UTF-16 must begin with the mark).
bool LooksLikeUnmarkedUtf16(const QByteArray& Bytes) {
    if (Bytes.size() < 2 || StartsWithUtf16Mark(Bytes))
        return false;
    // True when exactly one of the two bytes is zero: "<" is 3C 00 in little-endian order and 00
    // 3C in big-endian order. Two zero bytes, or none, are left for the stream reader to judge.
    return (Bytes[0] == '\0') != (Bytes[1] == '\0');
}

// A line and column, counted from 1.
struct TagPosition {
    std::int64_t Line = 0;
    // Counted in code units, so a character that takes two bytes in UTF-8 advances the column by
    // two.
    std::int64_t Column = 0;
};

// Where a start tag holds more than Limit attributes (namespace declarations included), found
// over the markup before the stream reader sees it; none when no tag does. Unit(i) gives the
// i-th of Count code units. The count is that of "=" outside quotes between a tag's "<" and
// its ">", past comments, CDATA sections and processing instructions. A declaration ("<!"
// otherwise) ends the search: the stream reader refuses the document there.
template <class UnitAt>
std::optional<TagPosition> TagWithTooManyAttributes(qsizetype Count, UnitAt Unit, int Limit) {
    enum class Place { Text, Tag, Quoted, Comment, CData, Instruction };
    // Tests for a literal at a position; running past the last unit counts as no match, so a
    // document cut off inside an opening mark is not read beyond its end.
    const auto startsWith = [&](qsizetype At, const char* Text) {
        for (qsizetype i = 0; Text[i] != '\0'; ++i) {
            if (At + i >= Count || Unit(At + i) != static_cast<char16_t>(Text[i]))
                return false;
        }
        return true;
    };
    Place place = Place::Text;
    char16_t quote = 0;
    int attributes = 0;
    TagPosition position{1, 0}; // of the unit last looked at
    TagPosition tagStart;
    for (qsizetype i = 0; i < Count; ++i) {
        const char16_t c = Unit(i);
        if (c == u'\n') {
            ++position.Line;
            position.Column = 0;
        } else {
            ++position.Column;
        }
        switch (place) {
        case Place::Text:
            if (c != u'<')
                break;
            // The comment and CDATA openings must be tried before the bare "<!", which they also
            // begin with and which ends the search.
            if (startsWith(i, "<!--")) {
                place = Place::Comment;
            } else if (startsWith(i, "<![CDATA[")) {
                place = Place::CData;
            } else if (startsWith(i, "<?")) {
                place = Place::Instruction;
            } else if (startsWith(i, "<!")) {
                return std::nullopt;
            } else {
                // End tags come here too; they hold no "=" in well-formed XML, so the count stays
                // at zero.
                place = Place::Tag;
                attributes = 0;
                tagStart = position;
            }
            break;
        case Place::Tag:
            // Inside quotes neither "=" nor ">" has a meaning for the count, so values are skipped
            // as a whole.
            if (c == u'"' || c == u'\'') {
                quote = c;
                place = Place::Quoted;
            } else if (c == u'=' && ++attributes > Limit) {
                // With a Limit of 2, the third "=" of a tag ends the search, and the position
                // given is that of the tag's "<", not of the attribute.
                return tagStart;
            } else if (c == u'>') {
                place = Place::Text;
            }
            break;
        case Place::Quoted:
            // Only the kind of quote that opened the value closes it; an apostrophe inside double
            // quotes is part of the value.
            if (c == quote)
                place = Place::Tag;
            break;
        case Place::Comment:
            if (c == u'>' && i >= 2 && Unit(i - 1) == u'-' && Unit(i - 2) == u'-')
                place = Place::Text;
            break;
        case Place::CData:
            if (c == u'>' && i >= 2 && Unit(i - 1) == u']' && Unit(i - 2) == u']')
                place = Place::Text;
            break;
        case Place::Instruction:
            // No test of i is needed before looking back, since the "<" that opened the
            // instruction precedes this unit.
            if (c == u'>' && Unit(i - 1) == u'?')
                place = Place::Text;
            break;
        }
    }
    // Also reached when the input ends inside a tag, value or comment; the stream reader then
    // reports that.
    return std::nullopt;
}

// The search above over the document's code units: bytes of UTF-8, or pairs of bytes after a
// UTF-16 byte-order mark.
std::optional<TagPosition> TagWithTooManyAttributes(const QByteArray& Bytes, int Limit) {
    // Unsigned, so that a byte of 80 hex or more is not sign-extended when it is widened or
    // shifted.
    const auto* data = reinterpret_cast<const unsigned char*>(Bytes.constData());
    // Low byte first: after the mark, the bytes 3C 00 make unit 0 equal to "<". The mark is not
    // counted as a unit, and an odd last byte is ignored by the division.
    if (Bytes.startsWith("\xFF\xFE"))
        return TagWithTooManyAttributes((Bytes.size() - 2) / 2,
                                        [&](qsizetype i) {
                                            return static_cast<char16_t>(data[2 + 2 * i] |
                                                                         (data[3 + 2 * i] << 8));
                                        },
                                        Limit);
    // The same with the high byte first.
    if (Bytes.startsWith("\xFE\xFF"))
        return TagWithTooManyAttributes((Bytes.size() - 2) / 2,
                                        [&](qsizetype i) {
                                            return static_cast<char16_t>((data[2 + 2 * i] << 8) |
                                                                         data[3 + 2 * i]);
                                        },
                                        Limit);
    // Single bytes suffice for UTF-8: the markup characters are ASCII, and no byte of a multi-byte
    // character has an ASCII value.
    return TagWithTooManyAttributes(
        Bytes.size(), [&](qsizetype i) { return static_cast<char16_t>(data[i]); }, Limit);
}

} // namespace

// Builds one tree from the tokens of a stream reader; refuses at the first token past a limit.
class XmlTreeBuilder {
public:
    XmlTreeBuilder(const QByteArray& Bytes, const XmlReadLimits& Limits)
        : m_reader(Bytes), m_limits(Limits) {
        // Makes the reader resolve prefixes to namespaces, report declarations apart from the
        // attributes, and treat an undeclared prefix as an error.
        m_reader.setNamespaceProcessing(true);
    }

    XmlReadResult read();

private:
    // Where the next character data goes: the leading text of the element opened last, or the
    // tail text of the element closed last; none outside the document element.
    enum class TextPlace { None, Leading, Tail };

    XmlReadResult refuse(const QString& What) const;
    bool startElement();
    // The index in the tree's names of the current element's name, added when new.
    std::int32_t nameIndex();
    std::int32_t namedIndex();
    QString intern(QStringView Text);

    QXmlStreamReader m_reader;
    XmlReadLimits m_limits;
    // Held on the heap, so the tree pointer stored in every element stays valid when ownership
    // passes to the result.
    std::unique_ptr<XmlElementTree> m_tree{new XmlElementTree};
    // The indexes of the elements not yet closed, innermost last; its size is the current depth.
    // Pointers would not do, as the element vector moves its contents when it grows.
    std::vector<std::int32_t> m_open;
    // Maps namespace and qualified name to a position in the tree's names.
    QHash<QString, std::int32_t> m_nameIndexes;
    // The names, prefixes and namespaces met so far; attribute values and text are not put here.
    QSet<QString> m_strings;
    TextPlace m_textPlace = TextPlace::None;
    // Has a meaning only while m_textPlace is not None.
    std::int32_t m_textElement = -1;
    std::int32_t m_lastName = -1;
};

// Gives a result without a tree. The position is where the reader stands now, at or after the
// token that was refused. What must come without a final full stop, because the position and the
// stop are added behind it.
XmlReadResult XmlTreeBuilder::refuse(const QString& What) const {
    XmlReadResult result;
    result.Line = m_reader.lineNumber();
    result.Column = m_reader.columnNumber();
    result.Error =
        QStringLiteral("%1 (line %2, column %3).").arg(What).arg(result.Line).arg(result.Column);
    return result;
}

// Returns the copy stored earlier when the text was met before. QString shares its data between
// copies, so a name repeated thousands of times takes its memory once.
QString XmlTreeBuilder::intern(QStringView Text) {
    if (Text.isEmpty())
        return {};
    QString text = Text.toString();
    const auto found = m_strings.constFind(text);
    if (found != m_strings.constEnd())
        return *found;
    m_strings.insert(text);
    return text;
}

std::int32_t XmlTreeBuilder::nameIndex() {
    // Most elements repeat the name of one met shortly before: look at the last one first.
    if (m_lastName >= 0) {
        const auto& last = m_tree->m_names[static_cast<std::size_t>(m_lastName)];
        // Both parts are compared, since the same prefix can be bound to another namespace deeper
        // in the document.
        if (last.QualifiedName == m_reader.qualifiedName() &&
            last.NamespaceUri == m_reader.namespaceUri())
            return m_lastName;
    }
    m_lastName = namedIndex();
    return m_lastName;
}

// Finds or adds the name. The same qualified name under two namespaces gets two entries, because
// the namespace is part of the key.
std::int32_t XmlTreeBuilder::namedIndex() {
    // A qualified name and a namespace settle the local name; NUL is in no XML name.
    const QString key =
        m_reader.namespaceUri().toString() + QChar(u'\0') + m_reader.qualifiedName().toString();
    const auto found = m_nameIndexes.constFind(key);
    if (found != m_nameIndexes.constEnd())
        return found.value();
    const auto index = static_cast<std::int32_t>(m_tree->m_names.size());
    m_tree->m_names.push_back({intern(m_reader.qualifiedName()), intern(m_reader.name()),
                               intern(m_reader.namespaceUri())});
    m_nameIndexes.insert(key, index);
    return index;
}

// Adds the reader's current element: it collects the attributes and declarations, links the
// element behind its parent's last child and makes it the innermost open one. False means that a
// document element already exists and has been closed.
bool XmlTreeBuilder::startElement() {
    auto& elements = m_tree->m_elements;
    // The position the element will take when it is pushed below; until then the links written to
    // it point one past the end.
    const auto index = static_cast<std::int32_t>(elements.size());
    XmlElement element;
    element.m_tree = m_tree.get();
    element.m_name = nameIndex();
    element.m_attributesBegin = static_cast<std::int32_t>(m_tree->m_attributes.size());
    for (const QXmlStreamAttribute& attribute : m_reader.attributes()) {
        m_tree->m_attributes.push_back({intern(attribute.qualifiedName()), intern(attribute.name()),
                                        intern(attribute.namespaceUri()),
                                        attribute.value().toString()});
    }
    element.m_attributesCount =
        static_cast<std::int32_t>(m_tree->m_attributes.size()) - element.m_attributesBegin;
    element.m_namespacesBegin = static_cast<std::int32_t>(m_tree->m_namespaces.size());
    for (const QXmlStreamNamespaceDeclaration& declaration : m_reader.namespaceDeclarations())
        m_tree->m_namespaces.push_back(
            {intern(declaration.prefix()), intern(declaration.namespaceUri())});
    element.m_namespacesCount =
        static_cast<std::int32_t>(m_tree->m_namespaces.size()) - element.m_namespacesBegin;
    if (!m_open.empty()) {
        // This reference must not be used after the push_back below, which may move all the
        // elements.
        XmlElement& parent = elements[static_cast<std::size_t>(m_open.back())];
        element.m_parent = m_open.back();
        // Remembering the last child lets a new one be appended without walking its siblings.
        if (parent.m_lastChild >= 0)
            elements[static_cast<std::size_t>(parent.m_lastChild)].m_nextSibling = index;
        else
            parent.m_firstChild = index;
        parent.m_lastChild = index;
        ++parent.m_childCount;
    } else if (!elements.empty()) {
        return false; // a second document element; the stream reader refuses it first
    }
    elements.push_back(std::move(element));
    m_open.push_back(index);
    // Text that follows goes to this element until a child opens or it closes.
    m_textPlace = TextPlace::Leading;
    m_textElement = index;
    return true;
}

// Runs the tokens through to the end or to the first refusal. It can be called once per builder,
// as success moves the tree out.
XmlReadResult XmlTreeBuilder::read() {
    while (!m_reader.atEnd()) {
        switch (m_reader.readNext()) {
        case QXmlStreamReader::StartDocument:
            // A document that declares no encoding passes this test.
            if (!m_reader.documentEncoding().isEmpty() &&
                !IsUnicodeEncoding(m_reader.documentEncoding()))
                return refuse(QStringLiteral("The document's encoding \"%1\" is not UTF-8 or "
                                             "UTF-16")
                                  .arg(m_reader.documentEncoding()));
            break;
        case QXmlStreamReader::DTD:
            return refuse(QStringLiteral("The document has a document type declaration, which "
                                         "is never read"));
        case QXmlStreamReader::EntityReference:
            return refuse(QStringLiteral("The document refers to an entity that is not "
                                         "declared"));
        case QXmlStreamReader::StartElement:
            // Tested before the element is added: with a limit of 3, the fourth start tag is
            // refused.
            if (m_tree->size() >= m_limits.MaxElements)
                return refuse(QStringLiteral("The document has more than %1 elements")
                                  .arg(m_limits.MaxElements));
            // The stack holds the ancestors only, so a limit of 2 admits a child of the document
            // element and refuses a grandchild.
            if (m_open.size() >= static_cast<std::size_t>(m_limits.MaxDepth))
                return refuse(QStringLiteral("The document nests elements deeper than %1 levels")
                                  .arg(m_limits.MaxDepth));
            if (!startElement())
                return refuse(QStringLiteral("The document has more than one document element"));
            break;
        case QXmlStreamReader::EndElement:
            m_textPlace = TextPlace::Tail;
            // Text after an end tag belongs behind the element just closed, so its index is kept
            // before it leaves the stack. The reader reports an end tag only for an open element,
            // so the stack is not empty here.
            m_textElement = m_open.back();
            m_open.pop_back();
            if (m_open.empty())
                m_textPlace = TextPlace::None;
            break;
        case QXmlStreamReader::Characters:
            // Drops the white space around the document element. Text is appended, not assigned,
            // because a comment or a CDATA section can split one run of text into several tokens.
            if (m_textPlace != TextPlace::None) {
                XmlElement& element = m_tree->m_elements[static_cast<std::size_t>(m_textElement)];
                (m_textPlace == TextPlace::Leading ? element.m_leadingText : element.m_tailText) +=
                    m_reader.text();
            }
            break;
        default: // comments, processing instructions, the end of the document
            break;
        }
    }
    // The loop also ends when the reader meets an error, so this must come before the tree is
    // handed over; otherwise a cut-off document would pass as complete.
    if (m_reader.hasError()) {
        QString reason = m_reader.errorString();
        // Refuse adds its own full stop after the position.
        if (reason.endsWith(u'.'))
            reason.chop(1);
        return refuse(QStringLiteral("The document is not well-formed XML: %1").arg(reason));
    }
    if (m_tree->m_elements.empty())
        return refuse(QStringLiteral("The document has no document element"));
    XmlReadResult result;
    result.Tree = std::move(m_tree);
    return result;
}

// Applies the cheap checks first and builds only when they pass. The size and encoding errors
// carry no position, as they concern the document as a whole.
XmlReadResult ReadXmlElementTree(const QByteArray& Bytes, const XmlReadLimits& Limits) {
    XmlReadResult result;
    // A document of exactly MaxBytes is still accepted. The limit is named in the largest fitting
    // unit: 2097152 reads "2 MB", while 1500000 is given in bytes.
    if (Bytes.size() > Limits.MaxBytes) {
        result.Error =
            Limits.MaxBytes % (1024 * 1024) == 0
                ? QStringLiteral("The document is larger than %1 MB.")
                      .arg(Limits.MaxBytes / (1024 * 1024))
                : QStringLiteral("The document is larger than %1 bytes.").arg(Limits.MaxBytes);
        return result;
    }
    if (LooksLikeUnmarkedUtf16(Bytes)) {
        result.Error = QStringLiteral("The document is UTF-16 without a byte-order mark.");
        return result;
    }
    // Must precede the parsing: the stream reader gathers all the attributes of a tag before it
    // returns the token, so a check in the builder would come after that work.
    if (const auto tag = TagWithTooManyAttributes(Bytes, Limits.MaxAttributes)) {
        result.Line = tag->Line;
        result.Column = tag->Column;
        result.Error = QStringLiteral("The document has an element with more than %1 attributes "
                                      "(line %2, column %3).")
                           .arg(Limits.MaxAttributes)
                           .arg(tag->Line)
                           .arg(tag->Column);
        return result;
    }
    return XmlTreeBuilder(Bytes, Limits).read();
}
