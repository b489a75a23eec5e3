/*
 * Checks the junction lookups along three paths: by row number, by code text and by id. Rows are
 * numbered from 1 to 46, and a number outside gives an empty code and the id -1 instead of a
 * failure. Each code in the case table goes through every by-code lookup, so one entry pins its
 * row, known code, description, XML type and psi values together. The tests keep no state between
 * them.
 */
#include "sapmodel/lookups/SapJunctionLookups.h"

#include <gtest/gtest.h>

TEST(JunctionLookups, ByRowNumberInsideAndOutsideTheTable) {
    EXPECT_EQ(JunctionCodeByIndex(1), QStringLiteral("E1"));
    EXPECT_EQ(JunctionIdByIndex(1), 1);
    EXPECT_EQ(JunctionCodeByIndex(6), QStringLiteral("E19"));
    EXPECT_EQ(JunctionIdByIndex(6), -1); // a junction of the later list only
    EXPECT_EQ(JunctionCodeByIndex(46), QStringLiteral("R9"));
    EXPECT_EQ(JunctionIdByIndex(46), -1);
    for (int outside : {0, 47, -5}) {
        EXPECT_EQ(JunctionCodeByIndex(outside), QString()) << outside;
        EXPECT_EQ(JunctionIdByIndex(outside), -1) << outside;
    }
}

TEST(JunctionLookups, ByCodeWithBlanksAroundIt) {
    // An empty known text marks a code that must not be found; the other expected texts are then
    // empty and the psi values 0.
    struct Case {
        const char* code;
        const char* known;
        const char* description;
        const char* xmlType;
        double psi;
        double defaultPsi;
        double thirdPsi;
    };
    const Case cases[] = {
        {"E1", "E1", "Steel lintel with perforated steel base plate", "1", 0.50, 1.00, 0.05},
        {" E1 ", "E1", "Steel lintel with perforated steel base plate", "1", 0.50, 1.00, 0.05},
        {"E17", "E17", "Corner (inverted \u2013 internal area greater than external area)", "15",
         -0.09, 0.00, -0.09},
        {"E19  ", "E19", "Ground floor (inverted)", "", 0.00, 0.07, 0.07},
        {"P-1", "P-1", "Gable (insulation at ceiling level)", "12", 0.12, 0.24, 0.0}, // no third
        {"e1", "", "", "", 0, 0, 0}, // codes compare as written
        {"X9", "", "", "", 0, 0, 0},
        {"", "", "", "", 0, 0, 0},
    };
    for (const Case& c : cases) {
        const QString code = QString::fromUtf8(c.code);
        EXPECT_EQ(FindJunctionRowByCode(code) != nullptr, *c.known != '\0') << c.code;
        EXPECT_EQ(JunctionCodeIfKnown(code), QString::fromUtf8(c.known)) << c.code;
        // The E17 description holds a dash outside ASCII, so the expected text has to be decoded
        // as UTF-8.
        EXPECT_EQ(JunctionDescriptionByCode(code), QString::fromUtf8(c.description)) << c.code;
        EXPECT_EQ(JunctionXMLTypeByCode(code), QString::fromUtf8(c.xmlType)) << c.code;
        EXPECT_DOUBLE_EQ(JunctionPsiByCode(code, 1), c.psi) << c.code;
        EXPECT_DOUBLE_EQ(JunctionPsiByCode(code, 2), c.defaultPsi) << c.code;
        EXPECT_DOUBLE_EQ(JunctionPsiByCode(code, 4), c.thirdPsi) << c.code;
    }
    // E1 has values other than 0 for selectors 1, 2 and 4, so 0 here comes from the selector and
    // not from the table.
    EXPECT_DOUBLE_EQ(JunctionPsiByCode(QStringLiteral("E1"), 0), 0);
    EXPECT_DOUBLE_EQ(JunctionPsiByCode(QStringLiteral("E1"), 5), 0);
}

TEST(JunctionLookups, SelectableCodesAndCodesById) {
    for (const char* hidden : {"E-1", "E-2", "P-1", "P-2", " E-1 "})
        EXPECT_FALSE(IsSelectableJunctionCode(QString::fromUtf8(hidden))) << hidden;
    // "unknown" is in no row and still counts as selectable: the test rules out the hidden codes
    // and does not ask whether a code exists.
    for (const char* shown : {"E1", "E2", "P1", "R9", "unknown"})
        EXPECT_TRUE(IsSelectableJunctionCode(QString::fromUtf8(shown))) << shown;

    EXPECT_EQ(JunctionCodeById(QStringLiteral("1")), QStringLiteral("E1"));
    EXPECT_EQ(JunctionCodeById(QStringLiteral("16")), QStringLiteral("E-1"));
    EXPECT_EQ(JunctionCodeById(QStringLiteral("26")), QStringLiteral("P4"));
    // Several rows share the id -1, among them row 6 (E19) and row 46 (R9), and the search stops
    // at the lowest. The text "-1" therefore finds a junction, while "99" finds none.
    EXPECT_EQ(JunctionCodeById(QStringLiteral("-1")), QStringLiteral("E19")); // the first of them
    EXPECT_EQ(JunctionCodeById(QStringLiteral("99")), QString());
    // An id that does not read is 0, which no junction has.
    EXPECT_EQ(JunctionCodeById(QStringLiteral("E1")), QString());
    EXPECT_EQ(JunctionCodeById(QString()), QString());
}
