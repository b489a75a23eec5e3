// The conversions of the SAP XML import's element texts, whatever the locale, and the child
// look-up by name and namespace.

#include "epc/import/SapXmlReading.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <limits>

// Each row runs one text through all five conversions, so a single line shows where they differ.
// The default locale is process-wide, which is why it is set before the loop and put back after
// it.
TEST(SapXmlReading, ConversionsOfElementTexts) {
    // A locale with a decimal comma changes nothing.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    constexpr int kNone = std::numeric_limits<int>::min(); // strict whole: a failure
    struct Row {
        const char* Text;
        int Whole;
        int Strict;
        double Real;
        int Trunc;         // empty or malformed: 0
        int TruncMinusOne; // empty or malformed: -1
    };
    // The pairs of near-identical texts mark the borders. A leading space is accepted (" 7" gives
    // 7) but a trailing one makes the text malformed. "-0.8" is well formed and truncates toward
    // zero, so it gives 0 in both truncating columns, while "12,5" is malformed and gives 0 or -1.
    for (const Row& row : {
             Row{"12", 12, 12, 12, 12, 12},
             Row{"-3", -3, -3, -3, -3, -3},
             Row{"-1", -1, -1, -1, -1, -1},
             Row{"", -1, kNone, 0, 0, -1},
             Row{"12.5", -1, kNone, 12.5, 12, 12},
             Row{"-0.8", -1, kNone, -0.8, 0, 0},
             Row{"12,5", -1, kNone, 0, 0, -1},
             Row{" 7", 7, 7, 7, 7, 7},
             Row{"7 ", -1, kNone, 0, 0, -1},
             Row{"abc", -1, kNone, 0, 0, -1},
             Row{"1e999", -1, kNone, 0, 0, -1},
             Row{"99999999999", -1, kNone, 99999999999.0, std::numeric_limits<int>::max(),
                 std::numeric_limits<int>::max()},
         }) {
        const QString text = QString::fromLatin1(row.Text);
        EXPECT_EQ(WholeFromXmlText(text), row.Whole) << row.Text;
        // An empty optional becomes kNone, so one int column can hold both a value and a failure.
        // No row may use the smallest int as a real value.
        EXPECT_EQ(StrictWholeFromXmlText(text).value_or(kNone), row.Strict) << row.Text;
        EXPECT_DOUBLE_EQ(RealFromXmlText(text), row.Real) << row.Text;
        EXPECT_EQ(TruncFromXmlText(text, false), row.Trunc) << row.Text;
        EXPECT_EQ(TruncFromXmlText(text, true), row.TruncMinusOne) << row.Text;
    }
    // Without this, later tests in the same process would run under the German locale.
    QLocale::setDefault(QLocale::c());

    EXPECT_TRUE(YesFromXmlText(QStringLiteral("y")));
    EXPECT_TRUE(YesFromXmlText(QStringLiteral("Y")));
    EXPECT_FALSE(YesFromXmlText(QStringLiteral("Yes")));
    EXPECT_TRUE(FlagFromXmlText(QStringLiteral("true")));
    EXPECT_FALSE(FlagFromXmlText(QStringLiteral("True")));
    EXPECT_EQ(DateFromXmlText(QStringLiteral("2025-11-03")), QDate(2025, 11, 3));
    for (const char* bad : {"", "2025-02-30", "03/11/2025", "2025-11"})
        EXPECT_FALSE(DateFromXmlText(QString::fromLatin1(bad))) << bad;
    // NaN has no integer value and gives 0. A value beyond the int range is clamped to the nearest
    // limit, as the 99999999999 row shows for the upper end.
    EXPECT_EQ(TruncToInt(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(TruncToInt(-1e300), std::numeric_limits<int>::min());
    EXPECT_THROW(StrictWholeOrFail(QStringLiteral("x"), u"Report-Type"), SapXmlImportError);
}

TEST(SapXmlReading, ChildLookUpByNameAndNamespace) {
    // Both X children share a local name and differ in namespace, with the DCLG-HIP one first, so
    // a look-up that ignored the namespace would return "hip" instead of "sap".
    const XmlReadResult read = ReadXmlElementTree(
        "<r xmlns:a=\"DCLG-SAP\" xmlns:b=\"DCLG-HIP\"><b:X>hip</b:X><a:X>sap</a:X>"
        "<a:Y>one<a:Z>two</a:Z></a:Y></r>");
    ASSERT_TRUE(read.ok());
    // The pointer refers into the tree owned by read, which has to outlive it.
    const XmlElement* root = &read.Tree->documentElement();
    const QString sap = QStringLiteral("DCLG-SAP");
    EXPECT_EQ(ReadChildText(root, sap, u"X", false), "sap");
    EXPECT_EQ(ReadChildText(root, QString(), u"X", false), "hip");   // any namespace: the first
    EXPECT_EQ(ReadChildText(root, QString(), u"a:X", false), "sap"); // the qualified name
    EXPECT_EQ(ReadChildText(root, sap, u"Y", false), "onetwo");      // the node text
    // The last argument makes the child optional: a missing W reads as empty text here and throws
    // on the next line.
    EXPECT_EQ(ReadChildText(root, sap, u"W", true), "");
    EXPECT_THROW(ReadChildText(root, sap, u"W", false), SapXmlImportError);
    // A child of a missing element fails, optional or not.
    EXPECT_THROW(ReadChildText(nullptr, sap, u"X", true), SapXmlImportError);
    EXPECT_EQ(FindChildByName(root, u"X")->text(), "hip");
}
