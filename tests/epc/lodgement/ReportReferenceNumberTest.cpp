#include "epc/lodgement/ReportReferenceNumber.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

const QDate kReportDate(2026, 12, 19);

QString Rrn(const QString& Uprn, int RandomDigit, const QDate& Date = kReportDate,
            int ReportType = 3) {
    const GenerateRRNResult result = TGenerateRRN::GenerateRRN(Uprn, Date, ReportType, RandomDigit);
    EXPECT_TRUE(result.ok());
    return result.Rrn;
}

} // namespace

// Worked through: "0001234567", the date 261219 substituted digit by digit to 027074, the random
// part 07 and the type 3 make the code 0001234567027074073; its digits add to 58, 58 mod 7 is 2,
// so the third row (which reverses the 19 positions) mixes it, and the check digit 2 follows.
TEST(ReportReferenceNumber, AWorkedExample) {
    EXPECT_EQ(Rrn(QStringLiteral("0001234567"), 7), QStringLiteral("3704-7072-0765-4321-0002"));
}

// Pinned: the position table and the date substitution never change, so these stay the same
// in every version of the program.
TEST(ReportReferenceNumber, GoldenNumbers) {
    struct Row {
        const char* Uprn;
        QDate Date;
        int Random;
        const char* Rrn;
    };
    const Row rows[] = {
        {"0001234567", QDate(2026, 12, 19), 7, "3704-7072-0765-4321-0002"},
        {"1000234567", QDate(2011, 4, 17), 42, "6077-3218-5323-7014-4700"},
        {"9876543210", QDate(2009, 10, 18), 0, "1774-4095-2753-0833-0360"},
        {"100023456789", QDate(2016, 3, 20), 99, "9309-3279-8765-4320-0019"},
        {"0000000001", QDate(2000, 1, 1), 55, "0301-7030-7050-3305-0305"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Uprn);
        EXPECT_EQ(Rrn(QString::fromLatin1(row.Uprn), row.Random, row.Date),
                  QString::fromLatin1(row.Rrn));
    }
}

TEST(ReportReferenceNumber, PrefixesLengthsAndRandomParts) {
    // "UPRN-" is dropped; "NPRN-" with twelve digits is a twelve-digit number.
    EXPECT_EQ(Rrn(QStringLiteral("UPRN-0001234567"), 7), Rrn(QStringLiteral("0001234567"), 7));
    EXPECT_EQ(Rrn(QStringLiteral("NPRN-100023456789"), 7), Rrn(QStringLiteral("100023456789"), 7));
    // A twelve-digit number makes the code 100023456789 027074 07 3 of 21 characters: its 20th
    // (the random part's "7") stays in place as the last of the RRN; the type and the check
    // digit fall outside the 20 characters kept.
    const QString twelve = Rrn(QStringLiteral("100023456789"), 7);
    EXPECT_EQ(twelve.right(1), QStringLiteral("7"));
    // RandomDigit 7 is "07"; 123 lengthens the code by one character.
    const QString seven = Rrn(QStringLiteral("0001234567"), 7);
    const QString long_ = Rrn(QStringLiteral("0001234567"), 123);
    EXPECT_NE(seven, long_);
    for (const QString& rrn : {seven, long_, twelve, Rrn(QStringLiteral("0001234567"), -1)}) {
        SCOPED_TRACE(rrn.toStdString());
        ASSERT_EQ(rrn.size(), 24);
        for (const int at : {4, 9, 14, 19})
            EXPECT_EQ(rrn[at], u'-');
        EXPECT_EQ(QString(rrn).remove(u'-').size(), 20);
    }
    // Same arguments, same number.
    EXPECT_EQ(Rrn(QStringLiteral("0001234567"), 31), Rrn(QStringLiteral("0001234567"), 31));
}

TEST(ReportReferenceNumber, AWrongLengthGivesTheRefusal) {
    for (const char* uprn : {"", "123456789", "12345678901", "1234567890123", "UPRN-123"}) {
        SCOPED_TRACE(uprn);
        const GenerateRRNResult result =
            TGenerateRRN::GenerateRRN(QString::fromLatin1(uprn), kReportDate, 3, 7);
        ASSERT_FALSE(result.ok());
        EXPECT_EQ(result.Error->Message, QStringLiteral("UPRN must be 10 or 12 digits in Length"));
        EXPECT_TRUE(result.Rrn.isEmpty());
    }
}

// Drawn random parts come from the program's generator without re-seeding: numbers made in
// one clock tick differ.
TEST(ReportReferenceNumber, DrawnRandomPartsDifferWithinOneTick) {
    QSet<QString> made;
    for (int i = 0; i < 50; ++i)
        made.insert(Rrn(QStringLiteral("0001234567"), -1));
    EXPECT_GT(made.size(), 20);
}
