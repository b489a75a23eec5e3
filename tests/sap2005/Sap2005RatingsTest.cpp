/*
 * Checks how stored results become the ratings, bands and texts shown to the user, and how the
 * Code for Sustainable Homes reduction and level follow from the target and dwelling emission
 * rates. The tests put results straight into a dwelling through Sap2005DwellingResultsAccess
 * instead of running the worksheet. Outside Scotland the reduction reads the emission rate of the
 * ratings dwelling held by the dwelling, so the tests fill that one as well.
 */
#include "sap2005/TSAP_V98_Dwelling.h"
#include "tests/sap2005/Sap2005ResultsAccess.h"

#include <gtest/gtest.h>

// A half goes to the even neighbour: 72.5 gives 72 but 73.5 gives 74. The band goes with the
// rounded rating, so 91.5 is shown as A 92. Without the band the text keeps its leading space.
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
    // The text rounds this half upwards, unlike the ratings: to even it would be 18.12. The value
    // 18.125 is exact in binary, so the case is a true half.
    EXPECT_EQ(d.getDCERAsStr(), QStringLiteral("18.13"));
}

TEST(Sap2005Ratings, EnvironmentalImpactRating) {
    const struct {
        double value;
        int rating;
        const char* band;
    } rows[] = {
        {72.4, 72, "C"}, {72.5, 72, "C"}, {72.6, 73, "C"}, {91.7, 92, "A"},
        {0.4, 1, "G"},   {-12, 1, "G"},   {20.4, 20, "G"},
    };
    for (const auto& row : rows) {
        TSAP_V98_Dwelling d(V98SAPTypes::ActualDER_V98SAPTypes);
        Sap2005DwellingResultsAccess::SetEIValue(d, row.value);
        EXPECT_DOUBLE_EQ(d.getEIValue(), row.value);
        // Halves go to even here too, but the lowest rating is 1, not 0 as for the SAP rating:
        // both 0.4 and -12 give 1.
        EXPECT_EQ(d.getEIRating(), row.rating) << row.value;
        EXPECT_EQ(d.getEIBand(), QLatin1String(row.band)) << row.value;
        // SetEIValue leaves NeedsRecalc alone, so the flag still being set shows that reading the
        // value, rating and band did not count as a run.
        EXPECT_TRUE(d.NeedsRecalc) << "read without calculating";
    }
}

TEST(Sap2005Ratings, CodeForSustainableHomesReduction) {
    // A gas-heated dwelling in England: TER = (1.0 x C_H + C_L) x 0.8 = 24 for C_H = 30.
    const struct {
        const char* name;
        Countries country;
        double targetCh;
        double der; // of the ratings dwelling, or of the dwelling itself in Scotland
        bool zeroCarbon;
        // Percent by which the emission rate is below the target, from getCSHReduction with no
        // flag, with negatives let through, and cut to whole percent. A rate of 30 against 24
        // gives -25, which only the second shows; the others give 0.
        double reduction, shown, truncated;
        const char* text;
        const char* level;
    } rows[] = {
        {"25 % better", Countries::id_England, 30, 18, false, 25, 25, 25, "25.0%", "(Level 3)"},
        {"9.96 rounds to 10", Countries::id_England, 30, 24 * (1 - 0.0996), false, 9.96, 9.96, 9,
         "10.0%", "(Level 1)"},
        {"9.91 is taken up to 10", Countries::id_England, 30, 24 * (1 - 0.0991), false, 9.91, 9.91,
         9, "9.9%", "(Level 1)"},
        {"9.9 stays below 10", Countries::id_England, 30, 24 * (1 - 0.099), false, 9.9, 9.9, 9,
         "9.9%", ""},
        {"worse than the target", Countries::id_England, 30, 30, false, 0, -25, 0, "0.0%", ""},
        {"level 2", Countries::id_England, 30, 24 * (1 - 0.185), false, 18.5, 18.5, 18, "18.5%",
         "(Level 2)"},
        {"level 4", Countries::id_England, 30, 24 * (1 - 0.445), false, 44.5, 44.5, 44, "44.5%",
         "(Level 4)"},
        {"no emissions", Countries::id_England, 30, 0, false, 100, 100, 100, "100.0%", "(Level 5)"},
        {"below zero, capped", Countries::id_England, 30, -6, false, 100, 100, 100, "100.0%",
         "(Level 5)"},
        {"zero carbon", Countries::id_England, 30, -6, true, 100, 100, 100, "100.0%", "(Level 6)"},
        {"zero carbon, not 100 %", Countries::id_England, 30, 12, true, 50, 50, 50, "50.0%",
         "(Level 4)"},
        {"no target calculated", Countries::id_England, 0, 18, false, 0, 0, 0, "0.0%", ""},
        {"no target in the country", Countries::id_Jersey, 30, 18, false, 0, 0, 0, "0.0%", ""},
        // Scotland: TER = C_H + C_L = 24, against the dwelling's own DER.
        {"Scotland", Countries::id_Scotland, 24, 18, false, 25, 25, 25, "25.0%", "(Level 3)"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TSAP_V98_Dwelling d(V98SAPTypes::ActualDER_V98SAPTypes);
        d.Country = row.country;
        d.PrimeFuelName = QStringLiteral("Gas (mains)");
        d.Target_Ch = row.targetCh;
        d.zTarget_Cl = 0;
        d.IsZeroCarbonDwelling = row.zeroCarbon;
        const bool scotland = row.country == Countries::id_Scotland;
        // The other dwelling's emission rate must not be read.
        Sap2005DwellingResultsAccess::SetResults(d, 0, scotland ? row.der : 999);
        // Against a target of 24, a wrongly read 999 would give -4062.5 %, which the column that
        // lets negatives through would reveal.
        Sap2005DwellingResultsAccess::SetResults(*d.RattingsSAP_V98_Dwelling, 0,
                                                 scotland ? 999 : row.der);
        EXPECT_NEAR(d.getCSHReduction(false, false), row.reduction, 1e-9);
        EXPECT_NEAR(d.getCSHReduction(true, false), row.shown, 1e-9);
        EXPECT_NEAR(d.getCSHReduction(false, true), row.truncated, 1e-9);
        EXPECT_EQ(d.getCSHReductionStr(false), QLatin1String(row.text));
        // The level follows the unrounded reduction, not the text: 9.91 and 9.9 both read "9.9%",
        // but only 9.91 reaches level 1. Level 6 needs the zero carbon mark as well as 100 %; with
        // 50 % the mark leaves level 4.
        EXPECT_EQ(d.getCSHLevelStr(), QLatin1String(row.level));
    }
    // A negative reduction is shown as it is when asked for.
    TSAP_V98_Dwelling d(V98SAPTypes::ActualDER_V98SAPTypes);
    d.PrimeFuelName = QStringLiteral("Gas (mains)");
    d.Target_Ch = 30;
    // The country keeps its default, and the target is again 30 x 0.8 = 24, so (24 - 30) / 24
    // gives -25 %.
    Sap2005DwellingResultsAccess::SetResults(*d.RattingsSAP_V98_Dwelling, 0, 30);
    EXPECT_EQ(d.getCSHReductionStr(true), QStringLiteral("-25.0%"));
    EXPECT_NEAR(d.getCSHReduction(true, true), -25, 1e-9);
}

TEST(Sap2005Ratings, CodeForSustainableHomesOfASubDwelling) {
    // A sub-dwelling outside Scotland has no ratings dwelling of its own to read.
    TSAP_V98_Dwelling parent(V98SAPTypes::ActualDER_V98SAPTypes);
    parent.PrimeFuelName = QStringLiteral("Gas (mains)");
    TSAP_V98_Dwelling& target = *parent.TargetSAP_V98_Dwelling2;
    target.Target_Ch = 30;
    Sap2005DwellingResultsAccess::SetResults(target, 0, 18);
    // The parent's gas gives a target of 24, so the 18 stored here would make 25 % if it were
    // read. The expected 0 shows that it is not.
    EXPECT_DOUBLE_EQ(target.getCSHReduction(false, false), 0);
    EXPECT_EQ(target.getCSHLevelStr(), QString());
}
