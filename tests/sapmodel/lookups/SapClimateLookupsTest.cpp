/*
 * Checks the lookup of monthly temperatures and humidities in the global list of pre-set climate
 * lines. The helpers build lines in the two orders a record can have, and the fixture adds three
 * such lines before each test. A lookup by name and kind fills the values, region and climate, and
 * may shift the values by a risk level. Whatever the order in the line, the result holds twelve
 * temperatures followed by twelve humidities.
 */
#include "sapmodel/lookups/SapClimateLookups.h"

#include "uvalue/products/UvalueDatabase.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// A pre-set line: kind, user flag, name, 24 values, region, climate.
QString preset(const QString& kind, const QString& name, const QStringList& values,
               const QString& region, const QString& climate) {
    // The values must be exactly 24, since region and climate follow them by position: fields 0 to
    // 2 are the head, 3 to 26 the values, 27 the region and 28 the climate.
    return QStringList{kind, QStringLiteral("0"), name}.join(u'|') + u'|' + values.join(u'|') +
           u'|' + region + u'|' + climate;
}

// Temperatures 1..12 and humidities 61..72, month by month or in two blocks.
QStringList pairs() {
    QStringList values;
    for (int month = 1; month <= 12; ++month)
        values << QString::number(month) << QString::number(60 + month);
    return values;
}
QStringList blocks() {
    QStringList values;
    for (int month = 1; month <= 12; ++month)
        values << QString::number(month);
    for (int month = 1; month <= 12; ++month)
        values << QString::number(60 + month);
    return values;
}

void expectMonths(const MonthlyClimateValues& values, double temperatureShift,
                  double humidityShift) {
    for (int month = 1; month <= 12; ++month) {
        EXPECT_DOUBLE_EQ(values[static_cast<std::size_t>(month - 1)], month + temperatureShift)
            << month;
        // January's humidity is at index 12, right after the twelve temperatures.
        EXPECT_DOUBLE_EQ(values[static_cast<std::size_t>(11 + month)], 60 + month + humidityShift)
            << month;
    }
}

class LocationClimateDataTest : public testing::Test {
protected:
    void SetUp() override {
        auto& list = gUvalueDatabase.EnvironmentalConditionsList;
        list.add(preset(QStringLiteral("1"), QStringLiteral("Pairs"), pairs(), QStringLiteral("3"),
                        QStringLiteral("1")));
        // The leading ~ marks a line in block order and is not part of the name to look up, which
        // is "Blocks".
        list.add(preset(QStringLiteral("1"), QStringLiteral("~Blocks"), blocks(),
                        QStringLiteral("2"), QStringLiteral("0")));
        QStringList bad = pairs();
        // In month-by-month order the first two values are January's temperature and humidity.
        // This line shares its name with the first one and differs in kind, so a lookup must
        // compare both.
        bad[0] = QStringLiteral("x");
        bad[1] = QStringLiteral("4.5");
        list.add(preset(QStringLiteral("0"), QStringLiteral("Pairs"), bad, QStringLiteral("?"),
                        QStringLiteral("")));
    }
    MonthlyClimateValues values{};
    // No line holds -7, so a region or climate that was not written shows up.
    int region = -7;
    int climate = -7;
};

} // namespace

TEST_F(LocationClimateDataTest, MonthByMonthAndBlockOrderRecords) {
    ASSERT_TRUE(LocationClimateData(QStringLiteral("Pairs"), QStringLiteral("1"), values, region,
                                    climate, 0));
    expectMonths(values, 0, 0);
    EXPECT_EQ(region, 3);
    EXPECT_EQ(climate, 1);

    ASSERT_TRUE(LocationClimateData(QStringLiteral("Blocks"), QStringLiteral("1"), values, region,
                                    climate, 0));
    expectMonths(values, 0, 0);
    EXPECT_EQ(region, 2);
    EXPECT_EQ(climate, 0);
}

TEST_F(LocationClimateDataTest, RiskLevelsShiftEveryMonth) {
    struct Case {
        int level;
        double temperature;
        double humidity;
    };
    const Case cases[] = {{0, 0, 0},  {1, -1, 2}, {2, -1, 4}, {3, -2, 4},
                          {4, -4, 6}, {5, 0, 0},  {-1, 0, 0}};
    for (const Case& c : cases) {
        // Each call must refill the values from the record, or the shifts would add up over the
        // loop. Level 4 turns January's 1 and 61 into -3 and 67; levels outside 1 to 4 shift
        // nothing.
        ASSERT_TRUE(LocationClimateData(QStringLiteral("Blocks"), QStringLiteral("1"), values,
                                        region, climate, c.level));
        expectMonths(values, c.temperature, c.humidity);
    }
}

TEST_F(LocationClimateDataTest, KindNamesAndUnreadableValues) {
    // The internal pre-set of the same name: values that do not read are 0;
    // a decimal (as the pre-set editor writes it) reads as itself.
    ASSERT_TRUE(LocationClimateData(QStringLiteral("Pairs"), QStringLiteral("0"), values, region,
                                    climate, 0));
    EXPECT_DOUBLE_EQ(values[0], 0);
    EXPECT_DOUBLE_EQ(values[12], 4.5);
    EXPECT_DOUBLE_EQ(values[1], 2);
    // The region "?" is not a number and reads as 0, without making the lookup fail.
    EXPECT_EQ(region, 0);
    EXPECT_EQ(climate, 0);

    // No match: everything is left as it was.
    values.fill(5);
    region = climate = -7;
    // These three miss by the ~ in the name, by the kind and by the case of the name.
    EXPECT_FALSE(LocationClimateData(QStringLiteral("~Blocks"), QStringLiteral("1"), values, region,
                                     climate, 0));
    EXPECT_FALSE(LocationClimateData(QStringLiteral("Blocks"), QStringLiteral("0"), values, region,
                                     climate, 0));
    EXPECT_FALSE(LocationClimateData(QStringLiteral("pairs"), QStringLiteral("1"), values, region,
                                     climate, 0));
    EXPECT_DOUBLE_EQ(values[0], 5);
    EXPECT_DOUBLE_EQ(values[23], 5);
    EXPECT_EQ(region, -7);
    EXPECT_EQ(climate, -7);
}
