// The box reader of the reference comparison on rows it finds no case for among the print-outs
// or whose reading is easy to get wrong: a scheme's only heat source whatever letter it is printed
// with, the rows of a hot-water-only scheme beside a space heating scheme, and a generator's own
// row of (252) and (269).

#include "sap2012/worksheet/PrintedBoxValues.h"
#include "sapmodel/community/HeatSourceRows.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A boilers heat-source row of 30 fields, field k holding k x Scale (field 4, the kind, 0).
QString BoilersRow(double Scale) {
    QStringList fields;
    for (int k = 1; k <= 30; ++k)
        fields << (k == 4 ? QStringLiteral("0") : QString::number(k * Scale));
    return fields.join(u'|');
}

std::unique_ptr<TSAP_V99_Dwelling> CommunityDwelling() {
    auto d = std::make_unique<TSAP_V99_Dwelling>(V98SAPTypes::TargetTER_V98_SAPTypes);
    d->PrimeHeatingGroup = HeatingSystemGroups::id_zCommunityHeatingscheme;
    d->CommunityHeatingHeatSourceCollection.clear();
    d->DHWOnlyCommunityHeatingHeatSourceCollection.clear();
    return d;
}

std::optional<double> Box(const TSAP_V99_Dwelling& d, const char* Label, const char* Section,
                          bool WaterScheme = false) {
    return DwellingBoxValue(d, QString::fromLatin1(Label), 0, QString::fromLatin1(Section),
                            WaterScheme);
}

} // namespace

TEST(DwellingBoxValues, ASchemesOnlySourceIsReadWhateverItsLetter) {
    auto d = CommunityDwelling();
    const QString only = BoilersRow(1);
    d->CommunityHeatingHeatSourceCollection.add(only);
    for (const char* label : {"303a", "303b", "303"})
        EXPECT_EQ(Box(*d, label, "9b"), HeatSourceHeatFraction(only)) << label;
    // Its efficiency (367b) and fuel emissions (368), as the worksheet letters boilers after CHP.
    EXPECT_EQ(Box(*d, "367b", "12b"), HeatSourceEfficiency(only));
    EXPECT_EQ(Box(*d, "368", "12b"), HeatSourceFuelEmissions(only));
    EXPECT_EQ(Box(*d, "368", "13b"), HeatSourceFuelPrimaryEnergy(only));

    // Of two sources each letter is its own; a third letter reads none.
    const QString second = BoilersRow(2);
    d->CommunityHeatingHeatSourceCollection.add(second);
    const std::vector<QString> rows = {d->CommunityHeatingHeatSourceCollection.key(0),
                                       d->CommunityHeatingHeatSourceCollection.key(1)};
    EXPECT_EQ(Box(*d, "303a", "9b"), HeatSourceHeatFraction(rows[0]));
    EXPECT_EQ(Box(*d, "303b", "9b"), HeatSourceHeatFraction(rows[1]));
    EXPECT_EQ(Box(*d, "368", "12b"), HeatSourceFuelEmissions(rows[1]));
    EXPECT_EQ(Box(*d, "303c", "9b"), std::nullopt);
}

TEST(DwellingBoxValues, RowsOfAHotWaterOnlySchemeBesideTheSpaceScheme) {
    auto d = CommunityDwelling();
    const QString space = BoilersRow(1);
    const QString water = BoilersRow(3);
    d->CommunityHeatingHeatSourceCollection.add(space);
    d->DHWOnlyCommunityHeatingHeatSourceCollection.add(water);
    d->HotWaterSource = HotWaterSources::id_HotWaterCommunityDHWOnly;
    d->Box[313] = 46;
    d->DHWOnlyBox313 = 29;
    d->DHWOnlyBox306 = 1.2;
    d->CO2emmFactors[3] = 0.5;

    EXPECT_EQ(Box(*d, "303a", "9b"), HeatSourceHeatFraction(space));
    EXPECT_EQ(Box(*d, "303a", "9b", true), HeatSourceHeatFraction(water));
    EXPECT_EQ(Box(*d, "306", "9b", true), 1.2);
    EXPECT_EQ(Box(*d, "313", "9b"), 46);
    EXPECT_EQ(Box(*d, "313", "9b", true), 29);
    EXPECT_EQ(Box(*d, "372", "12b", true), 29 * 0.5);
    EXPECT_EQ(Box(*d, "367", "12b", true), HeatSourceFuelEmissions(water));
    EXPECT_EQ(Box(*d, "367a", "12b", true), HeatSourceEfficiency(water));
    // The water heat and its cost are the water scheme's wherever they are printed.
    EXPECT_EQ(Box(*d, "310a", "9b"), HeatSourceWaterHeatingEnergy(water));
    EXPECT_EQ(Box(*d, "342a", "10b"), HeatSourceWaterHeatingCost(water));
    EXPECT_EQ(Box(*d, "340a", "10b"), HeatSourceSpaceHeatingCost(space));
}

TEST(DwellingBoxValues, EachGeneratorsRowOfTheElectricityGenerated) {
    auto d = std::make_unique<TSAP_V99_Dwelling>(V98SAPTypes::TargetTER_V98_SAPTypes);
    d->PVGenerationCredit = -201.5;
    d->EWindCost = 72.5;
    d->Box[269] = -908.2;
    d->EWindEmmissions = 323.5;
    const struct {
        const char* label;
        const char* caption;
        const char* section;
        std::optional<double> value;
    } rows[] = {
        {"252", "Electricity generated - PVs", "10a", -201.5},
        {"252", "Electricity generated - wind", "10a", -72.5},
        {"269", "Electricity generated - PVs", "12a", -908.2},
        {"269", "Electricity generated - wind", "12a", -323.5},
        {"252", "Total of something", "10a", std::nullopt},
        {"250", "Electricity generated - PVs", "10a", std::nullopt},
    };
    for (const auto& r : rows)
        EXPECT_EQ(GenerationRowValue(*d, QString::fromLatin1(r.label),
                                     QString::fromLatin1(r.caption),
                                     QString::fromLatin1(r.section)),
                  r.value)
            << r.label << " " << r.caption;
}
