#include "sap2005/TSAP_V98_Dwelling.h"
#include "tests/sap2005/Sap2005ResultsAccess.h"

#include <gtest/gtest.h>

TEST(Sap2005Ratings, RoundingHalvesToEvenAndNegativesAsZero) {
    const struct {
        double value;
        int rating;
        const char* withBand;
        const char* withoutBand;
    } rows[] = {
        {-3.2, 0, "G 0", " 0"},    {72.5, 72, "C 72", " 72"}, {73.5, 74, "C 74", " 74"},
        {72.4, 72, "C 72", " 72"}, {91.5, 92, "A 92", " 92"}, {20.5, 20, "G 20", " 20"},
    };
    for (const auto& row : rows) {
        TSAP_V98_Dwelling d(V98SAPTypes::ActualDER_V98SAPTypes);
        Sap2005DwellingResultsAccess::SetResults(d, row.value, 0);
        EXPECT_DOUBLE_EQ(d.getV98SAPvalue(), row.value);
        EXPECT_EQ(d.getV98SAPrating(), row.rating) << row.value;
        EXPECT_EQ(d.getV98SAPratingAsStr(true), QString::fromLatin1(row.withBand));
        EXPECT_EQ(d.getV98SAPratingAsStr(false), QString::fromLatin1(row.withoutBand));
        EXPECT_EQ(d.getSAPBand(), QString::fromLatin1(row.withBand).left(1));
    }
}

TEST(Sap2005Ratings, EmissionRateOfTheLastRun) {
    TSAP_V98_Dwelling d(V98SAPTypes::ActualDER_V98SAPTypes);
    Sap2005DwellingResultsAccess::SetResults(d, 0, 18.125);
    EXPECT_DOUBLE_EQ(d.getDCER(), 18.125);
    EXPECT_EQ(d.getDCERAsStr(), QStringLiteral("18.13"));
}
