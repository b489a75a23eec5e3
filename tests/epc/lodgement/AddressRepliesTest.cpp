/*
 * Checks how address service replies become list items, identifiers and address values. List
 * replies have their ampersands escaped first and are then parsed into display items, and the same
 * escaped text is searched again to turn a chosen item back into its identifier. Scottish items
 * carry the UPRN and the separate fields inside the item text, so they convert both ways without
 * the reply. Detail replies are parsed from the raw bytes. The last test checks the form and
 * spread of generated UPRNs.
 */
#include "epc/lodgement/AddressReplies.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Returns the reply in its escaped form, which is what the list reader is given. The open is
// checked with EXPECT because ASSERT cannot be used in a function that returns a value.
QString StoredFixture(const char* Name) {
    QFile file(QStringLiteral(CALVIX_TEST_FIXTURES "/replies/") + QString::fromLatin1(Name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << Name;
    return EscapeAmpersands(QString::fromUtf8(file.readAll()));
}

// Escapes the whole reply, including any entity already in Properties: "&amp;" becomes "&amp;amp;"
// and so parses back to the literal text "&amp;".
QString EnglishList(const QString& Properties) {
    return EscapeAmpersands(QStringLiteral("<r><Property-List>") + Properties +
                            QStringLiteral("</Property-List></r>"));
}

TEST(AddressList, EnglandLeavesOutReportEntriesAndKeepsThoseWithoutAnIdentifier) {
    const AddressListResult list =
        ReadAddressList(StoredFixture("address-list-england.xml"), false);
    EXPECT_TRUE(list.Error.isEmpty());
    EXPECT_EQ(list.Items, (QStringList{QStringLiteral("1 High Street, Town, AB1 2CD"),
                                       QStringLiteral("Flat 3 & 4, Mill Lane, Town, AB1 2CD")}));
}

TEST(AddressList, AmpersandsAndEntitiesShowAsTheStoredReplyHasThem) {
    // A bare "&" reads as "&"; an "&amp;" of the reply shows as "&amp;".
    const AddressListResult list =
        ReadAddressList(EnglishList(QStringLiteral("<Property><tempId>1</tempId><addressLine>A & B"
                                                   "</addressLine></Property><Property><tempId>2"
                                                   "</tempId><addressLine>C &amp; D</addressLine>"
                                                   "</Property>")),
                        false);
    EXPECT_EQ(list.Items, (QStringList{QStringLiteral("A & B"), QStringLiteral("C &amp; D")}));
    // Escaping is not idempotent: an "&amp;" already present is escaped again, so it must be
    // applied exactly once to a reply.
    EXPECT_EQ(EscapeAmpersands(QStringLiteral("a&b&amp;")), QStringLiteral("a&amp;b&amp;amp;"));
}

TEST(AddressList, ScotlandBuildsItemsOfUprnDisplayAndFields) {
    const AddressListResult list =
        ReadAddressList(StoredFixture("address-list-scotland.xml"), true);
    // The layout is UPRN, "|", display text, "^", the five fields joined by "¬", and a closing
    // "|". Empty fields keep their place, which is why the display text shows ", ," where the
    // third line is missing.
    const QString item = QStringLiteral(
        "906700012345|1 Castle Wynd, Old Town, , Edinburgh, EH1 2NG^1 Castle Wynd¬Old Town¬¬"
        "Edinburgh¬EH1 2NG|");
    ASSERT_EQ(list.Items, QStringList{item});
    EXPECT_EQ(AddressItemDisplayText(item),
              QStringLiteral("1 Castle Wynd, Old Town, , Edinburgh, EH1 2NG"));
    // The UPRN is the sixth and last value here, although it stands first in the item text.
    const AddressLines expected{QStringLiteral("1 Castle Wynd"),
                                QStringLiteral("Old Town"),
                                QString(),
                                QStringLiteral("Edinburgh"),
                                QStringLiteral("EH1 2NG"),
                                QStringLiteral("906700012345")};
    EXPECT_EQ(ScottishItemAddress(item), expected);
    // Building the item from the parsed address gives the identical text, so the two functions are
    // inverses for this item.
    EXPECT_EQ(ScottishListItem(expected), item);
    // Missing elements read as empty.
    EXPECT_EQ(
        ReadAddressList(QStringLiteral("<r><Property-List><Property/></Property-List></r>"), true)
            .Items,
        QStringList{QStringLiteral("|, , , , ^¬¬¬¬|")});
}

TEST(AddressList, ARepliesThatDoNotReadGiveAnErrorAndNoItems) {
    // The third reply is well-formed XML and is still refused, because it has a document type
    // declaration.
    for (const QString& reply : {QStringLiteral("<r><Property-List>"), QStringLiteral("not xml"),
                                 QStringLiteral("<!DOCTYPE r><r/>")}) {
        const AddressListResult list = ReadAddressList(reply, false);
        EXPECT_TRUE(list.Items.isEmpty());
        EXPECT_FALSE(list.Error.isEmpty()) << reply.toStdString();
    }
    EXPECT_TRUE(ReadAddressList(QStringLiteral("<r/>"), false).Items.isEmpty());
}

TEST(AddressList, DisplayTextDropsTheUprnAndTheFieldPart) {
    // Text without separators, as in the English lists, passes through whole.
    EXPECT_EQ(AddressItemDisplayText(QStringLiteral("1 High Street")),
              QStringLiteral("1 High Street"));
    EXPECT_EQ(AddressItemDisplayText(QStringLiteral("u|shown^hidden|")), QStringLiteral("shown"));
    EXPECT_EQ(AddressItemDisplayText(QStringLiteral("shown^hidden")), QStringLiteral("shown"));
}

TEST(AddressId, TheFirstMatchingEntryGivesTheIdentifier) {
    const QString stored = EnglishList(QStringLiteral(
        "<Property><tempId>11</tempId><addressLine>Same</addressLine></Property>"
        "<Property><tempId>22</tempId><addressLine>Same</addressLine></Property>"
        "<Property><tempId>33</tempId><addressLine>Other & co</addressLine></Property>"));
    EXPECT_EQ(FindAddressTempId(stored, QStringLiteral("Same")).Id, QStringLiteral("11"));
    // The stored text holds "&amp;" while the search text has a plain "&"; they match because the
    // comparison is made on the parsed value.
    EXPECT_EQ(FindAddressTempId(stored, QStringLiteral("Other & co")).Id, QStringLiteral("33"));
    const AddressIdResult none = FindAddressTempId(stored, QStringLiteral("Elsewhere"));
    EXPECT_TRUE(none.Id.isEmpty());
    EXPECT_EQ(none.Error, QStringLiteral("Error in GetAddressIdFromXML, did not find tempID"));
    // A reply that cannot be parsed or has no property list gets this message, as distinct from a
    // list that was read but holds no match.
    for (const QString& reply : {QStringLiteral("<r/>"), QStringLiteral("broken")})
        EXPECT_EQ(FindAddressTempId(reply, QStringLiteral("Same")).Error,
                  QStringLiteral("Error in GetAddressIdFromXML, Cannot find the Address ID"));
}

TEST(AddressDetail, ReadsTheSixValues) {
    QFile file(QStringLiteral(CALVIX_TEST_FIXTURES "/replies/address-detail.xml"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The bytes go in as they are, without the ampersand escaping used for lists.
    const AddressDetailResult detail = ReadAddressDetail(file.readAll());
    EXPECT_TRUE(detail.Error.isEmpty());
    EXPECT_EQ(detail.Address, (AddressLines{QStringLiteral("1 High Street"),
                                            {},
                                            {},
                                            QStringLiteral("Town"),
                                            QStringLiteral("AB1 2CD"),
                                            QStringLiteral("100023336956")}));
    EXPECT_FALSE(ReadAddressDetail("<a><UPRN>1</a>").Error.isEmpty());
    // Missing elements are no error for the address: every value is left empty.
    EXPECT_EQ(ReadAddressDetail("<a/>").Address, AddressLines{});
}

TEST(GenerateNewAddressUPRN, GivesNprnAndTwoSixDigitHalvesNeverAllZeroOrNine) {
    // One group for each half, so the all-zero and all-nine rules can be checked on each
    // separately.
    static const QRegularExpression form(QStringLiteral("^NPRN-([0-9]{6})([0-9]{6})$"));
    QSet<QString> seen;
    for (int i = 0; i < 2000; ++i) {
        const QString uprn = TGenerateUPRN::GenerateNewAddressUPRN();
        // Five characters for "NPRN-" and twelve digits. The length is checked as well because "$"
        // would also match before a trailing newline.
        ASSERT_EQ(uprn.size(), 17);
        const QRegularExpressionMatch match = form.match(uprn);
        ASSERT_TRUE(match.hasMatch()) << uprn.toStdString();
        for (int half = 1; half <= 2; ++half) {
            EXPECT_NE(match.captured(half), QStringLiteral("000000"));
            EXPECT_NE(match.captured(half), QStringLiteral("999999"));
        }
        seen.insert(uprn);
    }
    // Repeats are possible with random numbers, so a few are tolerated. Among about 10^12 values,
    // 2000 even draws would give practically none, while a generator with a small range or a
    // repeated seed would fall well short.
    EXPECT_GT(seen.size(), 1990);
}

} // namespace
