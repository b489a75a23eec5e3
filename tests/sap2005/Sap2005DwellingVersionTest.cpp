/*
 * Checks the version number and its text, and two calls that need no calculated results. The
 * number follows the SAP_981 flag and the text follows the number.
 */
#include "sap2005/TSAP_V98_Dwelling.h"

#include "tests/sap2005/Sap2005TestDwelling.h"

#include <gtest/gtest.h>

TEST(Sap2005DwellingVersion, ComesFromTheSap981Flag) {
    const struct {
        bool sap981;
        int version;
        const char* text;
    } rows[] = {{false, 980, "9.80"}, {true, 981, "9.81"}};
    for (const auto& row : rows) {
        TSAP_V98_Dwelling dwelling(V98SAPTypes::ActualDER_V98SAPTypes);
        // Set after construction, so the version has to be worked out when it is asked for.
        dwelling.SAP_981 = row.sap981;
        EXPECT_EQ(dwelling.getSAPVersion(), row.version);
        EXPECT_EQ(dwelling.getSAPVersionStr(), QString::fromLatin1(row.text));
    }
}

TEST(Sap2005DwellingVersion, TextFollowsADerivedClassesVersion) {
    const Version990Dwelling dwelling;
    // Asking through the base shows that the text is built from the overridden version, not from
    // the flag.
    const TSAP_V98_Dwelling& base = dwelling;
    EXPECT_EQ(base.getSAPVersionStr(), QStringLiteral("9.90"));
}

TEST(Sap2005DwellingVersion, NoOpeningSizesNeededAndInputRowsReplaceTheCallers) {
    TSAP_V98_Dwelling dwelling(V98SAPTypes::ActualDER_V98SAPTypes);
    EXPECT_FALSE(dwelling.GlassElementsHaveSizesMissing());
    InputDataLines lines;
    // A row left by the caller, which must be gone afterwards.
    lines.add(QString(), std::make_unique<TInputDataLine>(QStringLiteral("old"), QString(),
                                                          QString(), QString()));
    EXPECT_TRUE(dwelling.getInputDataLines(lines));
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_NE(lines.object(0)->Col0Text, QStringLiteral("old"));
}
