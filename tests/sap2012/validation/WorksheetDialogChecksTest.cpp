/*
 * Checks which message texts the worksheet dialog's closing rules give for a table of facts. Each
 * case passes its facts to WorksheetDialogCloseChecks, and Texts turns the messages into plain
 * strings for comparison with the expected list. The comparison covers order as well as content.
 */
#include "sap2012/validation/WorksheetDialogChecks.h"

#include <gtest/gtest.h>

namespace {

const QString kYvalue =
    QStringLiteral("User entered y-value not valid for new build calculations under SAP 9.92");
const QString kScottish = QStringLiteral("\"Not accredited construction details\" are not valid "
                                         "for new build calculations under SAP 9.92 in Scotland");

// The expectations here are non-fatal, so a message with a wrong property still has its text
// collected and compared.
QStringList Texts(const CloseCheckMessages& Messages) {
    QStringList texts;
    for (const CloseCheckMessage& message : Messages) {
        EXPECT_EQ(message.box, CloseCheckMessage::Box::Plain);
        EXPECT_TRUE(message.focusControl.isEmpty()); // no control gets the focus
        EXPECT_TRUE(message.keepsOpen);
        EXPECT_FALSE(message.stopsWalk); // both are shown
        texts << message.text;
    }
    return texts;
}

} // namespace

TEST(WorksheetDialogCloseChecks, Sap992ThermalBridgingRules) {
    struct Case {
        const char* name;
        // The facts are filled by position: version, Scotland, y-value by hand, its import flag,
        // not accredited details, their import flag. Swapping two of the flags would still
        // compile.
        WorksheetDialogCloseFacts facts;
        QStringList expected;
    };
    const Case cases[] = {
        {"nothing chosen", {992, true, false, false, false, false}, {}},
        {"y by hand", {992, false, true, false, false, false}, {kYvalue}},
        {"y by hand, imported", {992, false, true, true, false, false}, {}},
        {"y by hand under 9.91", {991, false, true, false, false, false}, {}},
        {"not accredited, England", {992, false, false, false, true, false}, {}},
        {"not accredited, Scotland", {992, true, false, false, true, false}, {kScottish}},
        {"not accredited, Scotland, imported", {992, true, false, false, true, true}, {}},
        {"not accredited, Scotland under 9.90", {990, true, false, false, true, false}, {}},
        {"both, in this order", {992, true, true, false, true, false}, {kYvalue, kScottish}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Texts(WorksheetDialogCloseChecks(c.facts)), c.expected) << c.name;
}
