// The lodgement XML text writer: each profile's line breaks and trimming, escaping read back by
// the bounded reader, the Welsh built-form references and the number formats under a comma
// locale.

#include "epc/xml/XmlTextWriter.h"
#include "epc/xml/XmlElementTree.h"
#include "epc/xml/XmlFieldIo.h"
#include "tests/epc/support/XsdValidation.h"

#include <QLocale>

#include <functional>

namespace {

// Documents are compared with this byte for byte, and Body counts its length, so the root tag must
// follow the declaration with nothing between.
const QByteArray kPrologue = R"(<?xml version="1.0" encoding="UTF-8"?>)";

// A document of Profile: the prologue, the root <r>, what Write adds and the root's closing tag.
QByteArray Document(const XmlWriterProfile& Profile,
                    const std::function<void(XmlTextWriter&)>& Write) {
    // The writer keeps writing into this array, so it is declared first and outlives the writer.
    // It is read only after finish().
    QByteArray bytes;
    XmlTextWriter writer(bytes, Profile);
    // With no namespaces the root comes out as the bare <r> that Body counts on.
    writer.startDocument(u"r", {}, {});
    Write(writer);
    writer.XMLCloseElement(u"", u"r");
    // An EXPECT, because ASSERT can only stand in a function returning void. After a failure the
    // bytes written so far still go back to the caller.
    EXPECT_TRUE(writer.finish()) << writer.error().toStdString();
    return bytes;
}

// The elements after the prologue and root tag, up to the root's closing tag.
QByteArray Body(const QByteArray& Bytes) {
    // A fixed offset, so this fits only what Document makes; a root tag with namespaces would be
    // cut in the wrong place.
    const qsizetype begin = kPrologue.size() + QByteArray("<r>").size();
    // The search runs from the end, so whatever break a profile writes after the root's closing
    // tag falls away and the expected bodies need not carry it.
    const qsizetype end = Bytes.lastIndexOf("</r>");
    return Bytes.mid(begin, end - begin);
}

} // namespace

TEST(XmlTextWriter, ProfilesBreakAndTrimAsTheirDocumentsDo) {
    // The same calls through each profile: two value elements, an empty element after a closing
    // tag, a group, and a value of blanks the caller does not ask to trim.
    const auto calls = [](XmlTextWriter& w) {
        // The hyphens matter for the HQM row: the name becomes SchemaVersionOriginal there, while
        // the hyphen in the value LIG-17.0 stays.
        w.XMLValueElement(u"", u"Schema-Version-Original", u"LIG-17.0");
        w.XMLValueElement(u"", u"SAP-Version", u"9.92");
        // Placed straight after a closing tag to tell two things apart: a break that belongs to
        // the closing tag before it and one that the empty element brings itself. Only HQM brings
        // its own here.
        w.XMLEmptyElement(u"", u"Insurance-Details");
        w.XMLOpenElement(u"", u"Report-Header");
        // Asks for the trim, so the value is 1 in all four profiles.
        w.XMLValueElement(u"", u"RRN", u"  1 ", XmlTrim::Yes);
        w.XMLCloseElement(u"", u"Report-Header");
        // Two blanks and no trim asked: three profiles keep them as text, while schema 14 trims
        // regardless, is left with nothing and writes the empty element.
        w.XMLValueElement(u"", u"Post-Town", u"  ");
    };
    struct Row {
        const char* what;
        XmlWriterProfile profile;
        QByteArray body;
    };
    // Breaks of neighbouring tags add up and are not merged. In schema 17 the LF after
    // </Schema-Version-Original> is followed by the LF CR before <SAP-Version>, which makes LF LF
    // CR between the two.
    const Row rows[] = {
        {"schema 17: LF CR before an opening tag, LF after a closing one, nothing before an "
         "empty one",
         kSchema17Profile,
         "\n\r<Schema-Version-Original>LIG-17.0</Schema-Version-Original>\n"
         "\n\r<SAP-Version>9.92</SAP-Version>\n"
         "<Insurance-Details/>"
         "\n\r<Report-Header>\n\r<RRN>1</RRN>\n</Report-Header>\n"
         "\n\r<Post-Town>  </Post-Town>\n"},
        {"schema 15: CR LF after a closing tag only", kSchema15Profile,
         "<Schema-Version-Original>LIG-17.0</Schema-Version-Original>\r\n"
         "<SAP-Version>9.92</SAP-Version>\r\n"
         "<Insurance-Details/>"
         "<Report-Header><RRN>1</RRN>\r\n</Report-Header>\r\n"
         "<Post-Town>  </Post-Town>\r\n"},
        {"schema 14: no breaks, every value trimmed", kSchema14Profile,
         "<Schema-Version-Original>LIG-17.0</Schema-Version-Original>"
         "<SAP-Version>9.92</SAP-Version>"
         "<Insurance-Details/>"
         "<Report-Header><RRN>1</RRN></Report-Header>"
         "<Post-Town/>"},
        {"HQM: LF CR around tags, LF CR LF CR before an empty one, names without hyphens",
         kHqmProfile,
         "\n\r<SchemaVersionOriginal>LIG-17.0</SchemaVersionOriginal>\n\r"
         "\n\r<SAPVersion>9.92</SAPVersion>\n\r"
         "\n\r\n\r<InsuranceDetails/>"
         "\n\r<ReportHeader>\n\r<RRN>1</RRN>\n\r</ReportHeader>\n\r"
         "\n\r<PostTown>  </PostTown>\n\r"},
    };
    for (const Row& row : rows) {
        const QByteArray bytes = Document(row.profile, calls);
        // No profile puts a break around the root's opening tag, not even HQM, which has them on
        // both sides of the other tags.
        EXPECT_TRUE(bytes.startsWith(kPrologue + "<r>")) << row.what;
        // Compared as bytes and not as parsed XML, so a break that moves from one side of a tag to
        // the other fails.
        EXPECT_EQ(Body(bytes), row.body) << row.what;
    }
}

// The value "Front\r\nwall" shows why the two characters are treated differently: the CR becomes
// the one blank and the LF disappears, so a CR LF pair does not leave two blanks. A value of
// "\r\n" alone is already empty after the trim and gives <A/>, not an element holding a blank.
TEST(XmlTextWriter, Schema14ValuesOnOneLine) {
    // Trimmed first, then the line feeds left out and the carriage returns written as blanks.
    const struct {
        const char16_t* value;
        QByteArray body;
    } rows[] = {
        {u"Front\r\nwall", "<A>Front wall</A>"},
        {u"a\nb", "<A>ab</A>"},
        {u"a\rb", "<A>a b</A>"},
        {u"  x \r\n", "<A>x</A>"},
        {u"\r\n", "<A/>"},
        {u"a < b & c", "<A>a &lt; b &amp; c</A>"},
    };
    for (const auto& row : rows) {
        // No XmlTrim is passed; the trimming seen here comes from the profile alone.
        const QByteArray bytes = Document(
            kSchema14Profile, [&](XmlTextWriter& w) { w.XMLValueElement(u"", u"A", row.value); });
        EXPECT_EQ(Body(bytes), row.body) << QString::fromUtf16(row.value).toStdString();
    }
}

// A value that ends up empty is written like XMLEmptyElement, so in this profile it gets no break
// on either side. Whether blanks count as empty depends on the trim being asked for.
TEST(XmlTextWriter, EdgeCasesOfTheSchema17Text) {
    struct Row {
        const char* what;
        std::function<void(XmlTextWriter&)> write;
        QByteArray body;
    };
    // Letters beyond ASCII are spelt out as UTF-8 bytes, \xC3\xA2 for â and \xC5\xB7 for ŷ. That
    // way a ŷ written as the reference &#375; cannot be mistaken for one written as itself.
    const Row rows[] = {
        {"blanks trimmed give the empty element",
         [](XmlTextWriter& w) { w.XMLValueElement(u"", u"A", u" \t ", XmlTrim::Yes); }, "<A/>"},
        {"blanks kept when no trim is asked",
         [](XmlTextWriter& w) { w.XMLValueElement(u"", u"A", u" \t "); }, "\n\r<A> \t </A>\n"},
        {"no value gives the empty element",
         [](XmlTextWriter& w) { w.XMLValueElement(u"", u"A", QString()); }, "<A/>"},
        {"trimming takes control characters and blanks from both ends only",
         [](XmlTextWriter& w) { w.XMLValueElement(u"", u"A", u"\n a b \r", XmlTrim::Yes); },
         "\n\r<A>a b</A>\n"},
        {"an empty element after a closing tag: no break before it, LF CR before the next "
         "opening tag",
         [](XmlTextWriter& w) {
             // The closing tag of A gives the LF, B adds nothing, and C brings its own LF CR.
             w.XMLValueElement(u"", u"A", u"1");
             w.XMLEmptyElement(u"", u"B");
             w.XMLValueElement(u"", u"C", u"2");
         },
         "\n\r<A>1</A>\n<B/>\n\r<C>2</C>\n"},
        {"a prefix stands before the name with nothing between",
         [](XmlTextWriter& w) { w.XMLValueElement(u"SAP09:", u"A", u"1"); },
         "\n\r<SAP09:A>1</SAP09:A>\n"},
        {"a Welsh built form gets its reference, other letters stay",
         [](XmlTextWriter& w) { w.XMLValueElement(u"", u"D", u"Tŷ pâr"); },
         "\n\r<D>T&#375; p\xC3\xA2r</D>\n"},
        {"each of the four forms, wherever it stands in the text",
         [](XmlTextWriter& w) {
             // Three forms in one value, followed by a comma, a semicolon and the end of the text;
             // the fourth, Tŷ pâr, is in the row above. Only the ŷ turns into a reference, so the
             // â of wahân stays as it is.
             w.XMLValueElement(u"", u"D", u"Tŷ ar wahân, Tŷ canol teras; Tŷ pen teras");
         },
         "\n\r<D>T&#375; ar wah\xC3\xA2n, T&#375; canol teras; T&#375; pen teras</D>\n"},
        {"Tŷ alone is not a built form",
         [](XmlTextWriter& w) { w.XMLValueElement(u"", u"D", u"Tŷ"); }, "\n\r<D>T\xC5\xB7</D>\n"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Body(Document(kSchema17Profile, row.write)), row.body) << row.what;
}

TEST(XmlTextWriter, FirstOpeningTagOfAnEmptyTextHasNoBreakAndThereIsNoByteOrderMark) {
    // The old content must be gone from the result. As the text then counts as empty, the first
    // tag has no LF CR before it. Without startDocument there is no prologue either, so the writer
    // also serves for a fragment.
    QByteArray bytes = "earlier content";
    XmlTextWriter writer(bytes, kSchema17Profile);
    writer.XMLOpenElement(u"", u"A");
    // The closing call still adds its LF although the element comes out short. XMLValueElement
    // without a value adds none.
    writer.XMLCloseElement(u"", u"A");
    ASSERT_TRUE(writer.finish());
    // An element closed with nothing in it is written in its short form.
    EXPECT_EQ(bytes, QByteArray("<A/>\n"));

    const QByteArray document = Document(
        kSchema17Profile, [](XmlTextWriter& w) { w.XMLValueElement(u"", u"A", u"Tŷ pâr"); });
    // With a byte order mark the first byte would be 0xEF.
    EXPECT_EQ(document.at(0), '<');
    EXPECT_TRUE(document.startsWith(kPrologue));
}

TEST(XmlTextWriter, MarkupCharactersInValuesReadBackAsTheyWere) {
    // The second and fourth values already look like references. Their ampersand has to be escaped
    // all the same, or the reader would give back "<" and "&" instead of the text that was
    // written.
    const QString values[] = {
        QStringLiteral("Smith & Sons <Builders>"),
        QStringLiteral("&#60; is written so"),
        QStringLiteral("\"quoted\" and 'apostrophes'"),
        QStringLiteral("&amp;"),
    };
    for (const QString& value : values) {
        const QByteArray bytes = Document(
            kSchema17Profile, [&](XmlTextWriter& w) { w.XMLValueElement(u"", u"A", value); });
        const XmlReadResult read = ReadXmlElementTree(bytes);
        // The tree is dereferenced next, so a failed read must end the test here.
        ASSERT_TRUE(read.ok()) << read.Error.toStdString();
        EXPECT_EQ(read.Tree->documentElement().childText(u"A"), value);
    }
}

TEST(XmlTextWriter, WhatXmlCannotCarryGivesNoDocument) {
    struct Row {
        const char* what;
        std::function<void(XmlTextWriter&)> write;
        const char* error;
    };
    // The codes in the messages are decimal: 0xD800 is 55296. The control character stands between
    // two letters because the trim would take it from either end. The z also ends the \x escape,
    // which would swallow a following hex digit.
    const Row rows[] = {
        {"a control character inside a value",
         [](XmlTextWriter& w) { w.XMLValueElement(u"", u"A", u"a\x01z", XmlTrim::Yes); },
         "The text of \"A\" holds a character that XML cannot carry (code 1)."},
        {"half a surrogate pair",
         [](XmlTextWriter& w) { w.XMLValueElement(u"", u"B", QString(QChar(0xD800))); },
         "The text of \"B\" holds a character that XML cannot carry (code 55296)."},
        {"a closing tag of another element",
         [](XmlTextWriter& w) {
             w.XMLOpenElement(u"", u"A");
             w.XMLCloseElement(u"", u"B");
         },
         "The closing tag \"B\" does not close the element \"A\"."},
        {"an element left open", [](XmlTextWriter& w) { w.XMLOpenElement(u"", u"A"); },
         "The element \"A\" was not closed."},
    };
    // Document cannot be used here, as it expects finish() to succeed. The root stays open in
    // these rows, yet the message is about the earlier fault, so the first error is the one kept.
    // In the last row it names A, the innermost open element, and not r.
    for (const Row& row : rows) {
        QByteArray bytes;
        XmlTextWriter writer(bytes, kSchema17Profile);
        writer.startDocument(u"r", {}, {});
        row.write(writer);
        EXPECT_FALSE(writer.finish()) << row.what;
        EXPECT_EQ(writer.error().toStdString(), row.error) << row.what;
    }
    // A tab, a line feed and a carriage return are carried.
    const QByteArray bytes = Document(
        kSchema17Profile, [](XmlTextWriter& w) { w.XMLValueElement(u"", u"A", u"a\tb\nc\rd"); });
    // Checked on the bytes and not by reading back, because an XML parser turns a bare CR into LF.
    EXPECT_TRUE(Body(bytes).contains("<A>a\tb\nc\rd</A>"));
}

TEST(XmlTextWriter, RootTagAndHqmAttributes) {
    QByteArray bytes;
    XmlTextWriter writer(bytes, kHqmProfile);
    // The pair with the empty prefix becomes the default namespace, xmlns= without a colon.
    // Namespaces and attributes keep the order they are given in.
    writer.startDocument(
        u"BREEAM", {{u"xsi", u"http://www.w3.org/2001/XMLSchema-instance"}, {u"", u"urn:example"}},
        {});
    writer.XMLOpenElement(u"", u"Issue", {{u"id", u"2.02.01"}, {u"toolType", u"data_input"}});
    // Closed without content, Issue takes the short form but keeps the single LF CR on each side
    // of an ordinary tag. XMLEmptyElement would put two before it and none after.
    writer.XMLCloseElement(u"", u"Issue");
    writer.XMLCloseElement(u"", u"BREEAM");
    ASSERT_TRUE(writer.finish());
    EXPECT_EQ(bytes.toStdString(),
              (kPrologue + "<BREEAM xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                           "xmlns=\"urn:example\">"
                           "\n\r<Issue id=\"2.02.01\" toolType=\"data_input\"/>\n\r"
                           "</BREEAM>\n\r")
                  .toStdString());
}

TEST(XmlTextWriter, NumbersAreWrittenWithAPointUnderACommaLocale) {
    const QLocale saved;
    // The default locale belongs to the whole process. Up to the line that restores it this test
    // uses only EXPECT, since an ASSERT would return early and leave the tests after it with
    // German number formats.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    struct Row {
        double value;
        int decimals;
        const char* text;
    };
    // 2.5 and 0.125 are exact in binary, so these are true halves and show rounding away from
    // zero; rounding to even would give 2 and 0.12. A negative value that rounds to nothing loses
    // its sign, and thousands are not grouped.
    const Row rows[] = {
        {2.5, 0, "3"},
        {0.125, 2, "0.13"},
        {12.5, 2, "12.50"},
        {-0.004, 2, "0.00"},
        {1234567.891, 1, "1234567.9"},
    };
    for (const Row& row : rows) {
        const QByteArray bytes = Document(kSchema17Profile, [&](XmlTextWriter& w) {
            XmlWritingIo io(w);
            io.fixed(u"V", row.value, row.decimals);
        });
        EXPECT_EQ(Body(bytes), "\n\r<V>" + QByteArray(row.text) + "</V>\n") << row.text;
    }
    // An invalid date is treated like a missing value and gives <E/> without breaks.
    const QByteArray bytes = Document(kSchema17Profile, [](XmlTextWriter& w) {
        XmlWritingIo io(w);
        io.integer(u"I", -12345);
        io.date(u"D", QDate(2026, 3, 7));
        io.date(u"E", QDate());
    });
    EXPECT_EQ(Body(bytes), "\n\r<I>-12345</I>\n\n\r<D>2026-03-07</D>\n<E/>");
    QLocale::setDefault(saved);
}

TEST(XmlTextWriter, EqualsThePartsCharacterFormCanonically) {
    // The reference characters: "&#60;" and "&#62;" for the angle brackets and a blank before
    // the slash of an empty element; the writer's bytes differ only where no parser can tell.
    if (!XmllintAvailable())
        GTEST_SKIP() << "xmllint is not installed";
    const QByteArray bytes = Document(kSchema17Profile, [](XmlTextWriter& w) {
        w.XMLValueElement(u"", u"A", u"a < b > c & \"d\"");
        w.XMLEmptyElement(u"", u"B");
        w.XMLValueElement(u"", u"C", u"Tŷ pâr");
    });
    // The breaks have to match the writer's, since canonical form keeps white space inside the
    // root. It evens out the kind of reference, the blank in <B /> and the LF after the root.
    const QByteArray reference = kPrologue + "<r>\n\r<A>a &#60; b &#62; c &amp; \"d\"</A>\n<B />"
                                             "\n\r<C>T&#375; pâr</C>\n</r>\n";
    QString error;
    const QByteArray canonical = CanonicalXml(bytes, &error);
    // An empty result means failure. Without this check two failed conversions would compare
    // equal.
    ASSERT_FALSE(canonical.isEmpty()) << error.toStdString();
    EXPECT_EQ(canonical, CanonicalXml(reference));
}
