/*
 * Checks which countries a numbered location is accepted for, and how a postcode leads to a
 * country through the SAP 2012 postcode-region records. The location test is a plain sweep over
 * numbers and needs no data. The postcode tests share a fixture that fills the global region list
 * before each of them, and the last test runs without it to show the result for an empty list.
 * Nothing here clears that list, so the tests count on it being empty when they start.
 */
#include "sapmodel/SapCountryLookups.h"

#include "sapmodel/products/ProductDatabaseLists.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using C = Countries;

TEST(CountryMatchesLocation, EveryLocationForEachCountry) {
    // Locations of the alphabetical list by the countries they lie in.
    const QList<int> englandScotlandOrWales = {1, 9};
    const QList<int> scotlandOnly = {4, 5, 8, 11, 13, 20, 21};
    const QList<int> northernIrelandOnly = {10};
    for (int country = 0; country <= 6; ++country) {
        const C c = static_cast<C>(country);
        const bool englandOrWales = c == C::id_England || c == C::id_Wales;
        // The sweep starts below 1 and ends above 21 on purpose, so that both sides of the list's
        // range are tried for each country.
        for (int location = -1; location <= 25; ++location) {
            bool expected = englandOrWales; // 2, 3, 6, 7, 12, 14 to 19
            // A number outside 1 to 21 names no location and is accepted for any country, so 0 or
            // 25 passes even for Scotland, where location 2 would not.
            if (location <= 0 || location > 21)
                expected = true;
            else if (englandScotlandOrWales.contains(location))
                expected = englandOrWales || c == C::id_Scotland;
            else if (scotlandOnly.contains(location))
                expected = c == C::id_Scotland;
            else if (northernIrelandOnly.contains(location))
                expected = c == C::id_NortherIreland;
            EXPECT_EQ(CountryMatchesLocation(c, location), expected)
                << "country " << country << " location " << location;
        }
    }
    // Two results are written out by hand, so that a slip in the expectation built above cannot
    // hide them.
    EXPECT_FALSE(CountryMatchesLocation(C::id_Scotland, 10));
    EXPECT_TRUE(CountryMatchesLocation(C::id_Jersey, 25));
}

class PostcodeRegions : public ::testing::Test {
protected:
    // A record of the SAP 2012 postcode-region list with its outward code and country code.
    static void addRegion(const char* area, const char* district, int country) {
        // Area, district, amendment date, region and country.
        auto region = std::make_unique<TTable171PostcodeRegion2012>(
            QStringLiteral("%1,%2,,%3,%4")
                .arg(QLatin1String(area), QLatin1String(district))
                .arg(10 + country)
                .arg(country));
        // The records go in under one and the same key, so a lookup has to compare their area and
        // district. Country 2 with AB and 10 gives the record "AB,10,,12,2"; the region number
        // differs from the country code, so reading the wrong field would show.
        gProductDatabase.GlobalPostcodeRegion2012List.add(QString(), std::move(region));
    }
    // Codes 2 to 5 stand for the four countries expected below, while 6 and 0 are there to give
    // records that are found but lead to no country.
    void SetUp() override {
        addRegion("AB", "10", 2);
        addRegion("BT", "1", 3);
        addRegion("SW", "1A", 4);
        addRegion("CF", "10", 5);
        addRegion("JE", "2", 6);
        addRegion("ZZ", "9", 0);
    }
};

// This lookup takes an outward code exactly as stored: a leading space, a full postcode or lower
// case all end in the undefined country.
TEST_F(PostcodeRegions, CountryFromPostcodeForEachDatabaseCode) {
    struct Case {
        const char* outward;
        C country;
    };
    const Case cases[] = {
        {"AB10", C::id_Scotland},
        {"BT1", C::id_NortherIreland},
        {"SW1A", C::id_England},
        {"CF10", C::id_Wales},
        {"JE2", C::id_UndefinedCountry},   // code 6: no country of the database's
        {"ZZ9", C::id_UndefinedCountry},   // code 0
        {"XX1", C::id_UndefinedCountry},   // no record
        {" AB10", C::id_UndefinedCountry}, // compared as given
        {"AB10 1AA", C::id_UndefinedCountry},
        {"ab10", C::id_UndefinedCountry},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CountryFromPostcode(QString::fromLatin1(c.outward)), c.country) << c.outward;
}

TEST_F(PostcodeRegions, FindPostcodeRegion2012TrimsAndTakesTheFirstWord) {
    struct Case {
        const char* postcode;
        const char* area; // nullptr: none found
    };
    // "AB101AA" has no space, so the whole text is compared and does not equal AB10. "AB 10" is
    // cut to "AB", which lacks the district.
    const Case cases[] = {
        {"AB10", "AB"},       {"AB10 1AA", "AB"}, {"  AB10 1AA  ", "AB"}, {"CF10 1AA extra", "CF"},
        {"AB101AA", nullptr}, {"", nullptr},      {"   ", nullptr},       {"AB 10", nullptr},
    };
    for (const Case& c : cases) {
        const TTable171PostcodeRegion2012* region =
            FindPostcodeRegion2012(QString::fromLatin1(c.postcode));
        if (c.area == nullptr) {
            EXPECT_EQ(region, nullptr) << c.postcode;
        } else {
            ASSERT_NE(region, nullptr) << c.postcode;
            EXPECT_EQ(region->Area, QLatin1String(c.area));
        }
    }
}

TEST_F(PostcodeRegions, TheFirstMatchingRecordWins) {
    // This second AB10 record carries another country code, which makes it visible which of the
    // two was used.
    addRegion("AB", "10", 4);
    const TTable171PostcodeRegion2012* first = nullptr;
    const auto& list = gProductDatabase.GlobalPostcodeRegion2012List;
    // The test looks up which AB record stands first instead of assuming that the list keeps the
    // order of adding.
    for (int i = 0; i < list.count() && first == nullptr; ++i)
        if (list.object(i)->Area == u"AB")
            first = list.object(i);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(FindPostcodeRegion2012(QStringLiteral("AB10 1AA")), first);
    EXPECT_EQ(CountryFromPostcode(QStringLiteral("AB10")),
              first->Country == 2 ? C::id_Scotland : C::id_England);
}

TEST(PostcodeRegionsEmpty, NothingLoadedFindsNothing) {
    EXPECT_EQ(FindPostcodeRegion2012(QStringLiteral("AB10 1AA")), nullptr);
    EXPECT_EQ(CountryFromPostcode(QStringLiteral("AB10")), C::id_UndefinedCountry);
}

} // namespace
