/*
 * Checks the RTF text made from a dwelling's checklist and the writing of that text to a file. A
 * dwelling subclass supplies rows for two sections and records which sections are asked for, so
 * the test can pin both the order of the requests and the exact bytes that come out.
 */
#include "app/commands/export/ChecklistRtf.h"

#include "sap2005/TCheckListLine.h"
#include "sap2005/TSAP_V98_Dwelling.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A SAP 2005 dwelling whose checklist has one row in section 21 and one in section 99.
class ChecklistDwelling final : public TSAP_V98_Dwelling {
public:
    ChecklistDwelling() : TSAP_V98_Dwelling(V98SAPTypes::ActualDER_V98SAPTypes) {}
    QList<int> asked;
    // Records the request even when the section has no rows; the return value tells the caller
    // whether rows were added.
    bool getCheckListSectionLines(int Section, CheckListLines& Lines) override {
        asked << Section;
        const FontStyles none;
        if (Section == 21)
            Lines.add(QStringLiteral("21"),
                      std::make_unique<TCheckListLine>(
                          QStringLiteral("Walls {new}"), QStringLiteral("C:\\data"),
                          QStringLiteral("caf\u00e9"), QStringLiteral("T\u0177"), QString(),
                          QStringLiteral("OK"), FontStyle::Bold, none, FontStyle::Underline, none,
                          none, FontStyle::Bold | FontStyle::Underline));
        if (Section == 99)
            Lines.add(QStringLiteral("99"),
                      std::make_unique<TCheckListLine>(QStringLiteral("End"), QString(), QString(),
                                                       QString(), QString(), QString(), none, none,
                                                       none, none, none, none));
        return Section == 21 || Section == 99;
    }
};

} // namespace

TEST(ChecklistRtfTest, EscapesTextAndKeepsTheStyles) {
    // Characters in Windows-1252 become a hex byte, so the euro sign is 80. Others become a signed
    // 16-bit decimal with "?" as fallback: U+0177 is 375, and U+1F600 splits into the surrogates
    // D83D and DE00, which are 55357 - 65536 = -10179 and 56832 - 65536 = -8704.
    const std::pair<QString, QByteArray> texts[] = {
        {QStringLiteral("a{b}c\\d"), "a\\{b\\}c\\\\d"},
        {QStringLiteral("caf\u00e9 \u20ac"), "caf\\'e9 \\'80"},
        {QStringLiteral("T\u0177"), "T\\u375?"},
        {QStringLiteral("\U0001F600"), "\\u-10179?\\u-8704?"},
    };
    for (const auto& [text, rtf] : texts)
        EXPECT_EQ(RtfText(text), rtf) << text.toStdString();

    ChecklistDwelling dwelling;
    const QByteArray rtf = ChecklistRtf(dwelling);
    EXPECT_EQ(dwelling.asked, (QList<int>{0,  1,  21, 22, 23, 24, 25, 26, 27, 31,
                                          41, 42, 43, 44, 45, 46, 47, 50, 51, 99}));
    const QByteArray head = "{\\rtf {\\fonttbl{\\f0\\fswiss Arial;}}\\qj\\fs22 \\f0 ";
    // Styles close in the reverse of the order they open, as in the last cell. The empty fifth
    // cell still yields its \tab, so the columns stay aligned.
    const QByteArray row21 =
        "\\b Walls \\{new\\}\\b0 \\tab C:\\\\data\\tab \\ul caf\\'e9\\ul0 \\tab "
        "T\\u375?\\tab \\tab \\b \\ul OK\\ul0 \\b0 \\par \\par ";
    // Sections 0 and 1 have no rows, so nothing but \par stands between the header and the row of
    // section 21.
    EXPECT_TRUE(rtf.startsWith(head + "\\par \\par \\par \\par " + row21 + "\\par \\par "))
        << rtf.constData();
    EXPECT_TRUE(rtf.endsWith("End\\tab \\tab \\tab \\tab \\tab \\par \\par \\par \\par }"));
}

TEST(ChecklistRtfTest, AWriteErrorGivesItsMessageAndLeavesNoFile) {
    QTemporaryDir folder;
    const QString good = folder.filePath(QStringLiteral("Check.RTF"));
    // An empty string means success; a failure returns the message to show.
    EXPECT_TRUE(WriteChecklistRtf(good, "{\\rtf }").isEmpty());
    QFile file(good);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("{\\rtf }"));
    const QString bad = folder.filePath(QStringLiteral("missing/Check.RTF"));
    const QString message = WriteChecklistRtf(bad, "{\\rtf }");
    // The middle of the message varies with the error, so just its two ends are compared.
    EXPECT_TRUE(message.startsWith(QStringLiteral("Error ")));
    EXPECT_TRUE(message.endsWith(QStringLiteral(" writing destination specification file.")));
    EXPECT_FALSE(QFile::exists(bad));
}
