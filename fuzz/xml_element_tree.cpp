// The bounded XML reader of outside documents. Any input is read or refused without a crash;
// a tree that is read, written back out as XML and read again gives the same tree.

#include "epc/xml/XmlElementTree.h"
#include "fuzz/support/FuzzSupport.h"

namespace {

// Text with the characters that reading would take for markup escaped, and those it would
// normalise written as character references: a carriage return anywhere, in an attribute value
// tabs and line feeds as well. Every other character is written as it is (XmlEscaped of the
// project summary would drop a U+FEFF, which a tree may hold).
void AppendEscaped(QString& Out, const QString& Text, bool InAttribute) {
    for (const QChar c : Text) {
        switch (c.unicode()) {
        case u'&':
            Out += QLatin1String("&amp;");
            break;
        case u'<':
            Out += QLatin1String("&lt;");
            break;
        case u'>':
            Out += QLatin1String("&gt;");
            break;
        case u'\r':
            Out += QLatin1String("&#13;");
            break;
        case u'"':
            Out += InAttribute ? QLatin1String("&quot;") : QLatin1String("\"");
            break;
        case u'\t':
            Out += InAttribute ? QLatin1String("&#9;") : QLatin1String("\t");
            break;
        case u'\n':
            Out += InAttribute ? QLatin1String("&#10;") : QLatin1String("\n");
            break;
        default:
            Out += c;
        }
    }
}

void AppendAttribute(QString& Out, const QString& Name, const QString& Value) {
    Out += u' ' + Name + QLatin1String("=\"");
    AppendEscaped(Out, Value, true);
    Out += u'"';
}

void AppendStartTag(QString& Out, const XmlElement& Element) {
    Out += u'<' + Element.qualifiedName();
    for (const XmlNamespaceDeclaration& declaration : Element.namespaceDeclarations())
        AppendAttribute(Out,
                        declaration.Prefix.isEmpty() ? QStringLiteral("xmlns")
                                                     : QLatin1String("xmlns:") + declaration.Prefix,
                        declaration.NamespaceUri);
    for (const XmlAttribute& attribute : Element.attributes())
        AppendAttribute(Out, attribute.QualifiedName, attribute.Value);
    Out += u'>';
    AppendEscaped(Out, Element.leadingText(), false);
}

// The next element in document order after Element within the tree of Root, and the end tags
// that close on the way (written to Out); none after the last.
const XmlElement* Next(const XmlElement& Root, const XmlElement* Element, QString* Out) {
    if (const XmlElement* child = Element->firstChild())
        return child;
    for (;;) {
        if (Out != nullptr) {
            *Out += QLatin1String("</") + Element->qualifiedName() + u'>';
            if (Element != &Root)
                AppendEscaped(*Out, Element->tailText(), false);
        }
        if (Element == &Root)
            return nullptr;
        if (const XmlElement* next = Element->nextSibling())
            return next;
        Element = Element->parent();
    }
}

QByteArray Write(const XmlElementTree& Tree) {
    QString out = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    const XmlElement& root = Tree.documentElement();
    for (const XmlElement* element = &root; element != nullptr; element = Next(root, element, &out))
        AppendStartTag(out, *element);
    return out.toUtf8();
}

QString Describe(const XmlElement& Element) {
    QString shown = Element.qualifiedName() + u'{' + Element.namespaceUri() + u'}';
    for (const XmlAttribute& attribute : Element.attributes())
        shown += u' ' + attribute.QualifiedName + u'{' + attribute.NamespaceUri +
                 QLatin1String("}=") + attribute.Value;
    for (const XmlNamespaceDeclaration& declaration : Element.namespaceDeclarations())
        shown += QLatin1String(" ns ") + declaration.Prefix + u'=' + declaration.NamespaceUri;
    return shown + QLatin1String(" text ") + Element.leadingText() + QLatin1String(" tail ") +
           Element.tailText() + QLatin1String(" children ") + QString::number(Element.childCount());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzStart();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const XmlReadResult first = ReadXmlElementTree(FuzzBytes(data, size).toByteArray());
    FUZZ_CHECK(first.ok() == first.Error.isEmpty());
    if (!first.ok())
        return 0;
    const QByteArray written = Write(*first.Tree);
    const XmlReadResult second = ReadXmlElementTree(written);
    if (!second.ok())
        FuzzFailShowing("the written tree reads again",
                        second.Error + u'\n' + QString::fromUtf8(written), __FILE__, __LINE__);
    FUZZ_CHECK_EQUAL(second.Tree->size(), first.Tree->size());
    const XmlElement& root1 = first.Tree->documentElement();
    const XmlElement& root2 = second.Tree->documentElement();
    for (const XmlElement *a = &root1, *b = &root2; a != nullptr;
         a = Next(root1, a, nullptr), b = Next(root2, b, nullptr)) {
        FUZZ_CHECK(b != nullptr);
        FUZZ_CHECK_EQUAL(Describe(*b), Describe(*a));
        FUZZ_CHECK_EQUAL(b->localName(), a->localName());
        FUZZ_CHECK_EQUAL(b->text(), a->text());
    }
    return 0;
}
