/*
 * Feeds replies of a web service, from fixture files and written out here, to the functions that
 * read them. ParseResponseMessage turns an error body into a text to show, shortened by the same
 * rule as CapErrorText, and ReadLodgedEpcUrlReply takes a certificate's address out of a small XML
 * document.
 */
#include "epc/lodgement/ServiceReplies.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// A file that does not open fails the test, but the caller still goes on with empty bytes.
QByteArray ReplyFixture(const char* Name) {
    QFile file(QStringLiteral(CALVIX_TEST_FIXTURES "/replies/") + QString::fromLatin1(Name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << Name;
    return file.readAll();
}

struct MessageRow {
    const char* Name;
    QByteArray Body;
    QString Expected;
};

TEST(ParseResponseMessage, ReadsTheTomcatPageTheMessageElementAndPlainBodies) {
    // Bodies with this head are read as a Tomcat page: the underlined texts after "message" and
    // "description" are joined by one space. A part without an underline becomes a "Could not
    // parse" note, and one whose underline is not closed becomes empty, which leaves just the
    // space.
    const QByteArray head = "<html><head><title>Apache Tomcat/7</title></head><body>";
    const std::vector<MessageRow> rows = {
        {"Tomcat page", ReplyFixture("tomcat-401.html"),
         QStringLiteral("Bad data This request requires HTTP authentication.")},
        // The message paragraph's underlined text is the first one after its heading.
        {"Tomcat, no underlined message",
         head + "<p><b>message</b> none</p><p><b>description</b> <u>d</u></p>",
         QStringLiteral("d d")},
        {"Tomcat, nothing underlined", head + "<p><b>message</b> m</p><p><b>description</b> d</p>",
         QStringLiteral("Could not parse message in  ParseResponseMessage Could not parse "
                        "description in  ParseResponseMessage")},
        {"Tomcat, no underlined description",
         head + "<p><b>message</b> <u>m</u></p><p><b>description</b> x</p>",
         QStringLiteral("m Could not parse description in  ParseResponseMessage")},
        // Without its heading the paragraph is looked for in the whole page.
        {"Tomcat, no headings", head + "<u>first</u>", QStringLiteral("first first")},
        {"Tomcat, an unclosed underline", head + "<b>message</b><u>open", QStringLiteral(" ")},
        {"message element",
         "<?xml version=\"1.0\"?><error><code>7</code><message>Postcode not "
         "found</message></error>",
         QStringLiteral("Postcode not found")},
        {"message element anywhere", "text <message>in text</message> more",
         QStringLiteral("in text")},
        {"unclosed message element", "<message>no end", QString()},
        {"closing tag first", "</message><message>x", QString()},
        {"plain text", "Service unavailable", QStringLiteral("Service unavailable")},
        {"empty body", QByteArray(), QString()},
        {"HTML page",
         "<html><body><h1>Bad&nbsp;Gateway</h1><script>var a='<u>';</script>"
         "<p>a &lt; b</p></body></html>",
         QStringLiteral("Bad Gateway a < b")},
        {"not UTF-8", QByteArray("caf\xe9"), QStringLiteral("caf\ufffd")},
    };
    for (const MessageRow& row : rows)
        EXPECT_EQ(ParseResponseMessage(row.Body), row.Expected) << row.Name;
}

TEST(ParseResponseMessage, ALongTextIsCappedWithAMark) {
    const QString capped = ParseResponseMessage(QByteArray(3000, 'a'));
    // The mark counts towards the limit, so the cut text is exactly as long as the limit.
    EXPECT_EQ(capped.size(), kMaxShownErrorText);
    EXPECT_TRUE(capped.endsWith(kErrorTextCutMark));
    // A text of exactly the limit is not cut and gets no mark.
    EXPECT_EQ(CapErrorText(QString(kMaxShownErrorText, u'b')), QString(kMaxShownErrorText, u'b'));
    // A character outside the basic plane is never cut in two.
    QString pairs;
    // Each of these characters takes two UTF-16 units, so the loop stops at 1050 characters, or
    // 2100 units.
    while (pairs.size() < 2100)
        pairs += QStringLiteral("\U0001F600");
    const QString cut = CapErrorText(pairs);
    EXPECT_TRUE(cut.endsWith(kErrorTextCutMark));
    // The unit just before the mark: a high surrogate there would have lost its second half.
    EXPECT_FALSE(cut.at(cut.size() - kErrorTextCutMark.size() - 1).isHighSurrogate());
}

TEST(ReadLodgedEpcUrlReply, RemovesTheFirstPrefixOnlyAndReadsTheCode) {
    EXPECT_EQ(ReadLodgedEpcUrlReply(ReplyFixture("certificate-address.txt")).Url,
              QStringLiteral("https://find.example/energy-certificate/0123-4567-8901-2345-6789"));
    // The leading "200:" goes, while the one inside the code stays.
    EXPECT_EQ(ReadLodgedEpcUrlReply("200:<r><Code>a200:b</Code></r>").Url,
              QStringLiteral("a200:b"));
    EXPECT_EQ(ReadLodgedEpcUrlReply("<r><Code>plain</Code></r>").Url, QStringLiteral("plain"));
    // A well-formed reply without a Code element gives neither an address nor an error.
    const LodgedEpcUrlReply none = ReadLodgedEpcUrlReply("200:<r><Other>x</Other></r>");
    EXPECT_TRUE(none.Url.isEmpty());
    EXPECT_TRUE(none.Error.isEmpty());
    const LodgedEpcUrlReply malformed = ReadLodgedEpcUrlReply("200:<r><Code>x</r>");
    EXPECT_TRUE(malformed.Url.isEmpty());
    // The error quotes the reply as it stands after the prefix is removed.
    EXPECT_EQ(malformed.Error, QStringLiteral("Error parsing XML : \"<r><Code>x</r>\""));
    // A document type declaration is refused by the bounded reader, never expanded.
    EXPECT_FALSE(ReadLodgedEpcUrlReply("<!DOCTYPE r [<!ENTITY e \"x\">]><r><Code>&e;</Code></r>")
                     .Error.isEmpty());
}

} // namespace
