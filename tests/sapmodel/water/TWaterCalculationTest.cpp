/*
 * Works through the water use of single plumbing fittings and of a whole calculation made of them.
 * A fitting turns its kind, capacity and quantity into litres; the calculation adds these up,
 * rounds the total, judges it against a limit and writes the result rows. Results are stored and
 * worked out again while NeedsWaterRecalc is set, so a fitting changed directly must be followed
 * by setting that flag. The expected figures are worked by hand from the use factors.
 */
#include "sapmodel/water/TWaterCalculation.h"

#include "tests/support/FixedClock.h"

#include <gtest/gtest.h>

namespace {

// Builds a fitting ready to be handed over to AddPlumbingItem, hence the unique_ptr. Calls that
// leave out make and model get the same ones, so two fittings of one kind in one room share their
// key.
std::unique_ptr<TPlumbingItem> Fitting(PlumbingTypes type, const QString& room, double usage,
                                       int quantity, const QString& make = QStringLiteral("M"),
                                       const QString& model = QStringLiteral("X")) {
    auto item = std::make_unique<TPlumbingItem>();
    item->PlumbingType = type;
    item->PlumbingRoom = room;
    item->PlumbingMake = make;
    item->PlumbingModel = model;
    item->PlumbingWaterUsage = usage;
    item->PlumbingWaterQuatity = quantity;
    return item;
}

} // namespace

TEST(TPlumbingItem, KeyDescriptionAndUsage) {
    TPlumbingItem wc;
    wc.PlumbingType = PlumbingTypes::id_WCSingle_PlumbingType;
    wc.PlumbingRoom = QStringLiteral("Bathroom");
    wc.PlumbingMake = QStringLiteral("Maker");
    wc.PlumbingModel = QStringLiteral("Low 4");
    wc.PlumbingDescription = QStringLiteral("close coupled");
    wc.PlumbingRef = QStringLiteral("R1");
    wc.PlumbingWaterUsage = 4;
    wc.PlumbingWaterQuatity = 2;
    // The kind comes first with three digits, so that keys compared as text follow the kind's
    // number: "010" stands after "002", where "10" would stand before "2".
    EXPECT_EQ(wc.getSortationString(), QStringLiteral("001|Bathroom|Maker|Low 4"));
    // The blank after the reference is part of the result, and it stays when the reference is
    // empty.
    EXPECT_EQ(wc.getFullDescription(), QStringLiteral("Maker - Low 4, close coupled R1 "));
    // 4.42 x 4 x 2 = 35.36; this kind has no fixed use on top.
    EXPECT_DOUBLE_EQ(wc.getInstallationWaterUsage(), 4.42 * 4 * 2);

    struct Case {
        PlumbingTypes type;
        double usage;
        int quantity;
        double expected;
    };
    // The fixed use is added once for a fitting entry, whatever its quantity: the two taps get
    // 1.58 once, not twice.
    const Case cases[] = {
        // two taps of 6 l/min: 1.58 x 6 x 2 + 1.58
        {PlumbingTypes::id_Tap_PlumbingType, 6, 2, 20.54},
        // a kitchen tap of capacity 0, none fitted, still adds its fixed use
        {PlumbingTypes::id_KitchenTap_PlumbingType, 0, 0, 10.36},
        {PlumbingTypes::id_KitchenTap_PlumbingType, 5, 1, 0.44 * 5 + 10.36},
        {PlumbingTypes::id_Shower_PlumbingType, 8, 1, 5.6 * 8},
        {PlumbingTypes::id_WaterSoftener_PlumbingType, 3, 1, 3.0},
        {PlumbingTypes::id_Undefined_PlumbingType, 9, 9, 0},
        {static_cast<PlumbingTypes>(40), 9, 9, 0}, // outside the kinds: as undefined
    };
    for (const Case& c : cases) {
        TPlumbingItem item;
        item.PlumbingType = c.type;
        item.PlumbingWaterUsage = c.usage;
        item.PlumbingWaterQuatity = c.quantity;
        // Products of decimal factors are not exact in binary, hence the tolerance.
        EXPECT_NEAR(item.getInstallationWaterUsage(), c.expected, 1e-9) << static_cast<int>(c.type);
    }
    // A number outside the kinds has an empty name, just as it has a usage of 0 above.
    EXPECT_EQ(PlumbingTypeName(static_cast<PlumbingTypes>(40)), QString());
    EXPECT_EQ(PlumbingTypeUnit(PlumbingTypes::id_ShowerBath_PlumbingType),
              QStringLiteral("Capacity to overflow (litres)"));
}

TEST(TWaterCalculation, NewCalculation) {
    // The clock has to be set before the calculation is constructed, because the date is expected
    // right after construction.
    TestClock().set(QDateTime(QDate(2026, 3, 5), QTime(9, 0)));
    TWaterCalculation calc(QStringLiteral("Plot 1"), QStringLiteral("Flats"));
    EXPECT_EQ(calc.WaterCalculationName, QStringLiteral("Plot 1"));
    EXPECT_EQ(calc.WaterCalculationDescription, QStringLiteral("Flats"));
    // The day is written without a leading zero.
    EXPECT_EQ(calc.WaterProjectDate, QStringLiteral("5 March 2026"));
    EXPECT_TRUE(calc.NeedsWaterRecalc);
    EXPECT_EQ(calc.NumberOfOcupants, 0);
    // The first request does the work: the flag is still set before it and is found cleared after
    // the two getters.
    EXPECT_EQ(calc.getWaterUsage(), 0);
    EXPECT_TRUE(calc.getWaterUsagePass());
    EXPECT_FALSE(calc.NeedsWaterRecalc);
    // The heading and the total are written even without a fitting, so the count does not drop to
    // 0.
    EXPECT_EQ(calc.getCalculationResultStringsCount(), 2); // heading and total
    EXPECT_EQ(calc.getWaterUsageStr(true), QStringLiteral("0 litres/person/day"));
}

TEST(TWaterCalculation, UsageRoundsHalfToEvenAndPassesAtTheLimit) {
    struct Case {
        double total;
        int usage;
        bool pass;
    };
    // Halves go to the even neighbour: 125.5 becomes 126 and fails, 124.5 becomes 124 and passes.
    // The limit of 125 is applied to the rounded figure, so 125.49 still passes. These halves are
    // exact in binary, so they are true ties.
    const Case cases[] = {
        {125.5, 126, false},  {124.5, 124, true}, {125.49, 125, true},
        {125.51, 126, false}, {0.5, 0, true},
    };
    for (const Case& c : cases) {
        // A new calculation for each case, so that no earlier fitting or stored result enters the
        // total.
        TWaterCalculation calc{QString(), QString()};
        // a water softener counts its usage once per fitting
        calc.AddPlumbingItem(
            Fitting(PlumbingTypes::id_WaterSoftener_PlumbingType, QString(), c.total, 1));
        EXPECT_EQ(calc.getWaterUsage(), c.usage) << c.total;
        EXPECT_EQ(calc.getWaterUsagePass(), c.pass) << c.total;
        EXPECT_EQ(calc.getWaterUsageStr(false), QString::number(c.usage));
        EXPECT_EQ(calc.getWaterUsageStr(true),
                  QString::number(c.usage) + QStringLiteral(" litres/person/day"));
    }
}

TEST(TWaterCalculation, RecalculatesOnlyWhenAsked) {
    TWaterCalculation calc{QString(), QString()};
    calc.AddPlumbingItem(Fitting(PlumbingTypes::id_Tap_PlumbingType, QString(), 6, 2));
    EXPECT_EQ(calc.getWaterUsage(), 21); // 20.54
    // Writing to the fitting does not reach the calculation, which has no notice of the change.
    calc.PlumbingItems.object(0)->PlumbingWaterQuatity = 4;
    EXPECT_EQ(calc.getWaterUsage(), 21); // not flagged: the stored result
    // Whoever edits a fitting directly has to set this, or the getters go on returning the old
    // result.
    calc.NeedsWaterRecalc = true;
    EXPECT_EQ(calc.getWaterUsage(), 40); // 1.58 x 6 x 4 + 1.58 = 39.5, to even
}

TEST(TWaterCalculation, IdenticalFittingsAreBothKept) {
    TWaterCalculation calc{QString(), QString()};
    calc.AddPlumbingItem(Fitting(PlumbingTypes::id_Tap_PlumbingType, QStringLiteral("Bath"), 6, 1));
    calc.AddPlumbingItem(
        Fitting(PlumbingTypes::id_WCSingle_PlumbingType, QStringLiteral("Bath"), 4, 1));
    calc.AddPlumbingItem(Fitting(PlumbingTypes::id_Tap_PlumbingType, QStringLiteral("Bath"), 5, 1));
    // An ASSERT, because the lines below read index 2.
    ASSERT_EQ(calc.PlumbingItems.count(), 3);
    // The capacity is not part of the key, so the two taps have equal keys although one has 6 and
    // the other 5. The list keeps both, in the order they were added, with the WC between them; a
    // container with unique keys would lose one and its share of the total.
    EXPECT_EQ(calc.PlumbingItems.key(0), calc.PlumbingItems.key(2));
    EXPECT_DOUBLE_EQ(calc.PlumbingItems.object(2)->PlumbingWaterUsage, 5);
    // 1.58 x 6 + 1.58 + 4.42 x 4 + 1.58 x 5 + 1.58 = 38.22
    EXPECT_EQ(calc.getWaterUsage(), 38);
}

TEST(TWaterCalculation, ResultRowsOfTwoKindsInTwoRooms) {
    // The fittings are ordered so that first the room changes within a kind, then the kind within
    // a room, then the room again. The rows follow that order and are not regrouped, so "Bathroom"
    // gets a second room row under the taps.
    TWaterCalculation calc{QString(), QString()};
    calc.AddPlumbingItem(Fitting(PlumbingTypes::id_WCSingle_PlumbingType,
                                 QStringLiteral("Bathroom"), 4, 1, QStringLiteral("Aqua"),
                                 QStringLiteral("W1")));
    calc.AddPlumbingItem(Fitting(PlumbingTypes::id_WCSingle_PlumbingType,
                                 QStringLiteral("En suite"), 6, 2, QStringLiteral("Aqua"),
                                 QStringLiteral("W2")));
    calc.AddPlumbingItem(Fitting(PlumbingTypes::id_Tap_PlumbingType, QStringLiteral("En suite"), 6,
                                 2, QStringLiteral("Flo"), QStringLiteral("T")));
    calc.AddPlumbingItem(Fitting(PlumbingTypes::id_Tap_PlumbingType, QStringLiteral("Bathroom"), 5,
                                 1, QStringLiteral("Flo"), QStringLiteral("T")));
    // 17.68 + 53.04 + 20.54 + 9.48 = 100.74
    const QStringList expected = {
        QString::fromUtf8("|1¬Installation type|1¬Unit of measure|1¬Capacity / flow rate|1¬"
                          "Use factor|1¬Fixed use (litrers / person / day)|1¬"
                          "Litres per person / day|"),
        QString::fromUtf8("|1¬WC single flush|1¬|1¬|1¬|1¬|1¬|"),
        QString::fromUtf8("|2¬Room - Bathroom|0¬|0¬|0¬|0¬|0¬|"),
        QString::fromUtf8("0|3¬Aqua - W1,   |0¬Effective flushing volumne (litres)|0¬4.00|0¬"
                          "0.00|0¬1|1¬17.68|"),
        QString::fromUtf8("|2¬Room - En suite|0¬|0¬|0¬|0¬|0¬|"),
        QString::fromUtf8("1|3¬Aqua - W2,   |0¬Effective flushing volumne (litres)|0¬6.00|0¬"
                          "0.00|0¬2|1¬53.04|"),
        // a new kind in the same room: a kind row and no room row
        QString::fromUtf8("|1¬Tap (excluding kitchen or utility room)|1¬|1¬|1¬|1¬|1¬|"),
        QString::fromUtf8("2|3¬Flo - T,   |0¬Flow rate (litres/min)|0¬6.00|0¬1.58|0¬2|1¬20.54|"),
        QString::fromUtf8("|2¬Room - Bathroom|0¬|0¬|0¬|0¬|0¬|"),
        QString::fromUtf8("3|3¬Flo - T,   |0¬Flow rate (litres/min)|0¬5.00|0¬1.58|0¬1|1¬9.48|"),
        QString::fromUtf8("|1¬|1¬|1¬|1¬|1¬Total calculated use (litrers / person / day)|1¬101|"),
    };
    // This call builds the rows, so it has to come before CalculationResultStrings is read; the
    // ASSERT keeps the loop inside the list. The text before a row's first bar is the fitting's
    // index, 0 to 3, and is empty in the other rows. An empty description and reference leave the
    // three blanks after the comma, and the total row shows 100.74 rounded to 101.
    ASSERT_EQ(calc.getCalculationResultStringsCount(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(calc.CalculationResultStrings.at(i), expected.at(i)) << "row " << i;
    // rebuilt, not appended
    EXPECT_EQ(calc.getCalculationResultStringsCount(), expected.size());
}
