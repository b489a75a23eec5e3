/*
 * Exercises ReadXmlElementTree from bytes in to XmlReadResult out: either a tree whose elements
 * can be navigated, or a refusal with an error text, a line and a column. Small helpers build
 * inputs in memory, and most tests run a table of named cases through one loop, with the case name
 * printed on failure. A test that goes on to use the tree asserts ok() first, because a refused
 * read leaves Tree null. The tests share no state, so they can run in any order.
 */
#include "epc/xml/XmlElementTree.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// One chain of elements, each holding the next, so the depth equals the element count: Nested(2)
// gives <a><a></a></a>. A level costs 3 bytes to open and 4 to close, hence the reserve of 7 per
// level.
QByteArray Nested(int Levels) {
    QByteArray bytes;
    bytes.reserve(Levels * 7);
    for (int i = 0; i < Levels; ++i)
        bytes += "<a>";
    for (int i = 0; i < Levels; ++i)
        bytes += "</a>";
    return bytes;
}

// Writes little-endian UTF-16 by hand, low byte first, after the mark FF FE. The loop goes over
// UTF-16 code units, so a character outside the basic plane comes out as its two surrogates. For
// example, U+0177 becomes the bytes 77 01.
QByteArray Utf16(const QString& Text, bool WithMark) {
    QByteArray bytes = WithMark ? QByteArray("\xFF\xFE", 2) : QByteArray();
    for (const QChar c : Text) {
        bytes += static_cast<char>(c.unicode() & 0xFF);
        bytes += static_cast<char>(c.unicode() >> 8);
    }
    return bytes;
}

// The exponential kind: each entity ten of the one before, 10^9 "lol" from a few hundred bytes.
QByteArray NestedEntities() {
    QByteArray dtd = "<!DOCTYPE lolz [<!ENTITY lol0 \"lol\">";
    for (int i = 1; i <= 9; ++i) {
        // Entity i refers ten times to entity i - 1, so lol1 stands for 10 copies of "lol", lol2
        // for 100, and so on up to lol9.
        dtd += QByteArray("<!ENTITY lol") + QByteArray::number(i) + " \"";
        for (int j = 0; j < 10; ++j)
            dtd += QByteArray("&lol") + QByteArray::number(i - 1) + ";";
        dtd += "\">";
    }
    return "<?xml version=\"1.0\"?>" + dtd + "]><lolz>&lol9;</lolz>";
}

// The names a0, a1, ... are all different, since a repeated attribute name would itself make the
// document ill-formed. Each value is a bare '>', which XML permits inside quotes, so a count that
// took the first '>' as the end of the tag would come out too low.
QByteArray ManyAttributes(int Count) {
    QByteArray bytes = "<a";
    for (int i = 0; i < Count; ++i)
        bytes += " a" + QByteArray::number(i) + "='>'";
    return bytes + "/>";
}

// Dereferences Tree, so call it only after ok() has been asserted. The reference points into the
// tree and must not outlive the result.
const XmlElement& Root(const XmlReadResult& Result) {
    return Result.Tree->documentElement();
}

} // namespace

TEST(XmlElementTree, ReadsNamesNamespacesAttributesTextAndSiblings) {
    const XmlReadResult result = ReadXmlElementTree(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!-- a comment -->\n"
        "<EPC:Defs xmlns:EPC=\"EPC\" xmlns:x=\"urn:x\" a=\"1\" x:b=\"two &amp; three\">\n"
        "  <Item language=\"2\">Dw&#x177;r</Item>\n"
        "  <x:Item>second</x:Item>\n"
        "  <Item/>\n"
        "  <Mixed>one<b>two</b>three<?pi ignored?><c><d>four</d></c>five</Mixed>\n"
        "</EPC:Defs>\n");
    ASSERT_TRUE(result.ok()) << result.Error.toStdString();
    const XmlElement& root = Root(result);
    EXPECT_EQ(root.qualifiedName(), QStringLiteral("EPC:Defs"));
    EXPECT_EQ(root.localName(), QStringLiteral("Defs"));
    EXPECT_EQ(root.namespaceUri(), QStringLiteral("EPC"));
    EXPECT_EQ(root.parent(), nullptr);
    // The four element children are Item, x:Item, Item and Mixed; the whitespace between them does
    // not count. The tree's 8 elements are these, the root, and b, c and d inside Mixed.
    EXPECT_EQ(root.childCount(), 4);
    EXPECT_EQ(result.Tree->size(), 8);
    // Namespace declarations are kept apart from attributes: the root tag has four name-value
    // pairs, of which a and x:b are listed here and the two xmlns ones under
    // namespaceDeclarations().
    ASSERT_EQ(root.attributes().size(), 2u);
    EXPECT_EQ(root.attribute(u"a"), QStringLiteral("1"));
    EXPECT_EQ(root.attribute(u"x:b"), QStringLiteral("two & three"));
    EXPECT_EQ(root.attributes()[1].NamespaceUri, QStringLiteral("urn:x"));
    EXPECT_EQ(root.attributes()[1].LocalName, QStringLiteral("b"));
    // Attribute lookup goes by the name as written, prefix included, so "b" does not find x:b.
    EXPECT_FALSE(root.hasAttribute(u"b"));
    ASSERT_EQ(root.namespaceDeclarations().size(), 2u);
    EXPECT_EQ(root.namespaceDeclarations()[0].Prefix, QStringLiteral("EPC"));

    // By name alone the first "Item" as written; by namespace the prefixed one.
    const XmlElement* item = root.firstChild(u"Item");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QString::fromUtf8("Dwŷr"));
    EXPECT_EQ(item->attribute(u"language"), QStringLiteral("2"));
    EXPECT_EQ(item->parent(), &root);
    const XmlElement* prefixed = root.firstChild(u"urn:x", u"Item");
    ASSERT_NE(prefixed, nullptr);
    EXPECT_EQ(prefixed->qualifiedName(), QStringLiteral("x:Item"));
    EXPECT_EQ(item->nextSibling(), prefixed);
    // The search by name passes over x:Item and lands on the empty third child.
    EXPECT_EQ(item->nextSibling(u"Item"), prefixed->nextSibling());
    EXPECT_EQ(prefixed->nextSibling()->text(), QString());
    EXPECT_EQ(root.firstChild(u"", u"Item"), item);
    EXPECT_EQ(root.firstChild(u"Missing"), nullptr);
    EXPECT_EQ(root.childText(u"Missing"), QString());

    // Node text is every descendant's character data in document order.
    const XmlElement* mixed = root.firstChild(u"Mixed");
    ASSERT_NE(mixed, nullptr);
    EXPECT_EQ(mixed->text(), QStringLiteral("onetwothreefourfive"));
    EXPECT_EQ(mixed->leadingText(), QStringLiteral("one"));
    // Tail text is what follows an element's end tag inside its parent. Here it is "three", after
    // </b>; the processing instruction after it adds nothing.
    EXPECT_EQ(mixed->firstChild()->tailText(), QStringLiteral("three"));
    EXPECT_EQ(mixed->nextSibling(), nullptr);
}

TEST(XmlElementTree, ReadsEveryUnicodeForm) {
    // The two letters differ in UTF-16: é is U+00E9 with a zero high byte, while ŷ is U+0177 with
    // a high byte of 01, so a reader that dropped or swapped bytes would fail.
    const QString document = QStringLiteral("<a b=\"é\">Tŷ</a>");
    const QByteArray utf8 = document.toUtf8();
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"UTF-8", utf8},
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF" + utf8},
        {"UTF-8 declared", "<?xml version=\"1.0\" encoding=\"utf-8\"?>" + utf8},
        {"UTF-16 with its mark", Utf16(document, true)},
        {"UTF-16 declared",
         Utf16(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>") + document, true)},
    };
    for (const Case& c : cases) {
        const XmlReadResult result = ReadXmlElementTree(c.bytes);
        ASSERT_TRUE(result.ok()) << c.name << ": " << result.Error.toStdString();
        EXPECT_EQ(Root(result).text(), QStringLiteral("Tŷ")) << c.name;
        EXPECT_EQ(Root(result).attribute(u"b"), QStringLiteral("é")) << c.name;
    }
}

TEST(XmlElementTree, ReadsUpToTheDepthLimit) {
    const XmlReadResult result = ReadXmlElementTree(Nested(kMaxXmlDepth));
    ASSERT_TRUE(result.ok()) << result.Error.toStdString();
    // The chain has one element per level, so the size shows that the root counts as level one and
    // that the deepest permitted level is kept.
    EXPECT_EQ(result.Tree->size(), kMaxXmlDepth);
}

// Each hostile input is refused quickly, with its reason, and nothing of it reaches a caller.
TEST(XmlElementTree, RefusesHostileInput) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString secret = dir.filePath(QStringLiteral("secret.txt"));
    {
        // The inner scope closes the file, and so flushes it, before any case is read. Otherwise
        // the text might not be on disk, and the check that it never shows up in an error would
        // prove nothing.
        QFile file(secret);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("SECRET");
    }
    QByteArray hugeText = "<a>";
    hugeText += QByteArray(100 * 1024 * 1024, 'x');
    hugeText += "</a>";

    struct Case {
        const char* name;
        QByteArray bytes;
        const char* reason;
    };
    // The nesting and attribute cases stay well below the byte limit (100,000 levels are 700,000
    // bytes), so their own limits have to refuse them. The NUL case passes its length of 10,
    // because a QByteArray built from the bare literal would end at the NUL. Chopping one byte
    // from the UTF-16 case leaves the last '>' without its high byte.
    const Case cases[] = {
        {"nested internal entities", NestedEntities(), "document type declaration"},
        {"an external entity to a local file",
         "<!DOCTYPE a [<!ENTITY x SYSTEM \"file://" + secret.toUtf8() + "\">]><a>&x;</a>",
         "document type declaration"},
        {"an external entity to a URL",
         "<!DOCTYPE a [<!ENTITY x SYSTEM \"http://127.0.0.1:9/x.xml\">]><a>&x;</a>",
         "document type declaration"},
        {"an external DTD", "<!DOCTYPE a SYSTEM \"http://127.0.0.1:9/a.dtd\"><a/>",
         "document type declaration"},
        {"100,000 levels of nesting", Nested(100000), "deeper than 256 levels"},
        {"a 100 MB text node", hugeText, "larger than 64 MB"},
        {"invalid UTF-8", "<a>\xC3(</a>", "not well-formed XML"},
        {"an encoding declaration of windows-1252",
         "<?xml version=\"1.0\" encoding=\"windows-1252\"?><a>\xE9</a>",
         "encoding \"windows-1252\" is not UTF-8 or UTF-16"},
        {"UTF-16 without its mark", Utf16(QStringLiteral("<a>x</a>"), false),
         "UTF-16 without a byte-order mark"},
        {"UTF-16 cut inside a character", Utf16(QStringLiteral("<a>x</a>"), true).chopped(1),
         "not well-formed XML"},
        {"NUL bytes", QByteArray("<a>x\0y</a>", 10), "not well-formed XML"},
        {"a cut document", "<a><b>text</b><c", "not well-formed XML"},
        {"an undeclared entity", "<a>&nbsp;</a>", "not well-formed XML"},
        {"two document elements", "<a/><b/>", "not well-formed XML"},
        {"100,000 attributes in one element", ManyAttributes(100000), "more than 256 attributes"},
        {"nothing", "", "not well-formed XML"},
        {"text only", "just text", "not well-formed XML"},
    };
    for (const Case& c : cases) {
        QElapsedTimer timer;
        // The inputs are already built, so only the read is timed.
        timer.start();
        const XmlReadResult result = ReadXmlElementTree(c.bytes);
        EXPECT_LT(timer.elapsed(), 2000) << c.name;
        EXPECT_FALSE(result.ok()) << c.name;
        // No partial tree is handed out, even where elements were complete before the error, as in
        // the cut document.
        EXPECT_EQ(result.Tree, nullptr) << c.name;
        EXPECT_TRUE(result.Error.contains(QLatin1String(c.reason)))
            << c.name << ": " << result.Error.toStdString();
        // The comparison is case-sensitive, so the lower-case file name in the path could not trip
        // it; only the file's contents would.
        EXPECT_FALSE(result.Error.contains(QLatin1String("SECRET"))) << c.name;
    }
}

TEST(XmlElementTree, RefusalsGiveTheReadersLineAndColumn) {
    const XmlReadResult result = ReadXmlElementTree("<a>\n  <b>\n</a>");
    ASSERT_FALSE(result.ok());
    // </a> on the third line arrives while <b> is still open. The column is only required to be
    // positive, and is then reused to check that the message carries the same position.
    EXPECT_EQ(result.Line, 3);
    EXPECT_GT(result.Column, 0);
    EXPECT_TRUE(result.Error.contains(QStringLiteral("(line 3, column %1)").arg(result.Column)))
        << result.Error.toStdString();
}

// The limits as stated, and each applied at its value: one element, level or byte more is refused.
TEST(XmlElementTree, AppliesEachLimitAtItsValue) {
    const XmlReadLimits defaults;
    EXPECT_EQ(defaults.MaxBytes, 64 * 1024 * 1024);
    EXPECT_EQ(defaults.MaxDepth, 256);
    EXPECT_EQ(defaults.MaxElements, 4000000);
    EXPECT_EQ(defaults.MaxAttributes, 256);

    // Ten elements, the root and nine children, in 3 + 9 * 4 + 4 = 43 bytes. The "42 bytes"
    // expected below follows from this, so changing the document means changing that text too.
    const QByteArray tenElements = "<a>" + QByteArray("<b/>").repeated(9) + "</a>";
    struct Case {
        const char* name;
        QByteArray bytes;
        XmlReadLimits limits;
        const char* reason; // empty: read
    };
    // Each case sets one limit and leaves the others at their defaults, so a refusal can only come
    // from the one named. In "one attribute more", the equals signs in the comment, processing
    // instruction, CDATA and quoted value must not count, whereas xmlns:p does: with c and d that
    // makes 3 against a limit of 2. The reported position is the start of the <b tag, after a
    // newline and one space, not the attribute that went over.
    const Case cases[] = {
        {"elements at the limit", tenElements, {.MaxElements = 10}, ""},
        {"one element more", tenElements, {.MaxElements = 9}, "more than 9 elements"},
        {"levels at the limit", Nested(5), {.MaxDepth = 5}, ""},
        {"one level more", Nested(6), {.MaxDepth = 5}, "deeper than 5 levels"},
        {"attributes at the limit", ManyAttributes(3), {.MaxAttributes = 3}, ""},
        {"one attribute more",
         "<a><!-- = = = --><?pi = = = = ?><![CDATA[= = = =]]>\n <b xmlns:p='u' c=\"=\" d='x' "
         "/></a>",
         {.MaxAttributes = 2},
         "more than 2 attributes (line 2, column 2)"},
        {"attributes at the limit in UTF-16",
         Utf16(QStringLiteral("<a b='=' c='' />"), true),
         {.MaxAttributes = 2},
         ""},
        {"one attribute more in UTF-16",
         Utf16(QStringLiteral("<a b='' c='' d=''/>"), true),
         {.MaxAttributes = 2},
         "more than 2 attributes"},
        {"bytes at the limit", tenElements, {.MaxBytes = tenElements.size()}, ""},
        {"one byte more",
         tenElements,
         {.MaxBytes = tenElements.size() - 1},
         "larger than 42 bytes"},
    };
    for (const Case& c : cases) {
        const XmlReadResult result = ReadXmlElementTree(c.bytes, c.limits);
        // The read must succeed exactly when no reason is given. The text check below then passes
        // trivially, as every string contains the empty one.
        EXPECT_EQ(result.ok(), *c.reason == '\0') << c.name << ": " << result.Error.toStdString();
        EXPECT_TRUE(result.Error.contains(QLatin1String(c.reason)))
            << c.name << ": " << result.Error.toStdString();
    }
}
