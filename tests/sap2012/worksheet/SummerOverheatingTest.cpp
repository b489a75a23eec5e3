// The summer overheating calculation of SAP Appendix P for a SAP 2009/2012 dwelling and the
// compliance check built on it: the thermal mass correction, the threshold temperature worked out
// by hand on a dwelling without openings, the summer temperatures by region, the worst of the
// eight orientations of a dwelling facing east-west, the likelihood class and the overshading
// rule of the calculated dwelling's own SAP_981 flag.

#include "core/Common.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/worksheet/ComplianceChecks.h"
#include "sapmodel/lookups/SapClimateLookups.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "tests/sap2012/support/Sap2012TestDwelling.h"
#include "tests/sapmodel/project/FakeBuildings.h"
#include "tests/support/ScriptedUserInteraction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace {

using Kind = V98SAPTypes;

constexpr ComplianceUvalueLimitsV99 kSummerTestLimits{0.30, 0.20, 0.25, 2.0, 2.2};

// The summer loads of a dwelling: box (37) 100 W/K, 2 air changes in summer through 200 m3
// (HvSummer 132 W/K), internal gains (73)m of 480, 520 and 500 W in June to August less pump and
// fan gains (70)m of 20 W.
void SetSummerLoads(TSAP_V99_Dwelling& d) {
    d.Box[37] = 100;
    d.OverheatingEnterAirChangeValue = 2;
    d.DwellingVolume = 200;
    d.Monthly.Box73 = {0, 0, 0, 0, 0, 480, 520, 500, 0, 0, 0, 0};
    d.Monthly.Box70 = {0, 0, 0, 0, 0, 20, 20, 20, 0, 0, 0, 0};
}

// Summer external temperatures of June to August by climate region.
struct RegionSummer {
    int region;
    std::array<double, 3> temperatures;
};

} // namespace

TEST(Sap2012SummerOverheating, ThermalMassCorrection) {
    struct Case {
        double TMP;
        int buildingForm; // 0 and 2 can be cross-ventilated
        double deltaTMass;
    };
    for (const Case& c :
         {Case{100, 0, 1.3}, Case{100, 1, 1.3}, Case{285, 2, 0}, Case{400, 0, -0.23},
          Case{400, 2, -0.23}, Case{400, 1, 0}, Case{400, -1, 0}}) {
        auto d = MakeEmptyDwellingAtVersion(992);
        d->Box[35] = c.TMP;
        d->OverheatingBuildingForm = c.buildingForm;
        d->CalcSummerOverheating();
        EXPECT_NEAR(d->DeltaTMass, c.deltaTMass, 1e-12) << c.TMP << " form " << c.buildingForm;
    }
}

TEST(Sap2012SummerOverheating, ThresholdTemperatureByRegion) {
    // The Part's table for a few regions; region 0 reads 0.
    for (const RegionSummer& r :
         {RegionSummer{1, {15.4, 17.8, 17.8}}, RegionSummer{6, {14.9, 17.2, 17.1}},
          RegionSummer{12, {15.0, 17.5, 17.6}}, RegionSummer{20, {10.6, 12.7, 13.0}},
          RegionSummer{21, {13.4, 15.4, 15.2}}, RegionSummer{0, {0, 0, 0}}}) {
        auto d = MakeEmptyDwellingAtVersion(992);
        SetSummerLoads(*d);
        d->LocationInCountry = r.region == 0 ? 0 : ClimateRegionToLocation(r.region);
        d->Box[35] = 100;
        d->OverheatingBuildingForm = 0;
        d->CalcSummerOverheating();

        EXPECT_DOUBLE_EQ(d->HvSummer, 132);
        EXPECT_DOUBLE_EQ(d->HeatLossEoefficientUnderSummerConditions, 232);
        EXPECT_EQ(d->TotalGSummerSolar, 0);
        const std::array<double, 3> gains{460, 500, 480};
        double highest = 0;
        for (std::size_t i = 0; i < 3; ++i) {
            const std::size_t m = 5 + i;
            EXPECT_EQ(d->Monthly.BoxP3[m], 0);
            EXPECT_DOUBLE_EQ(d->Monthly.BoxP5[m], gains[i]);
            EXPECT_DOUBLE_EQ(d->Monthly.BoxP6[m], gains[i] / 232);
            const double p7 = r.temperatures[i] + gains[i] / 232 + 1.3;
            EXPECT_NEAR(d->Monthly.BoxP7[m], p7, 1e-12) << "region " << r.region << " month " << m;
            highest = std::max(highest, p7);
        }
        EXPECT_NEAR(d->Tthreshold, highest, 1e-12) << "region " << r.region;
        // Outside June to August nothing is written.
        EXPECT_EQ(d->Monthly.BoxP7[4], 0);
        EXPECT_EQ(d->Monthly.BoxP7[8], 0);
    }
}

TEST(Sap2012SummerOverheating, AnEastWestFrontReportsTheWorstOrientation) {
    auto d = MakeSemiDetachedHouse2012();
    SetSummerLoads(*d);
    d->Box[35] = 150;
    d->NeedsRecalc = false;

    // Each orientation on its own, N to NW; the first highest is the worst.
    std::array<double, 8> thresholds{};
    Orientations worst = Orientations::id_UndefinedOrientation;
    double highest = -999;
    for (int o = 1; o <= 8; ++o) {
        d->CalcSummerOverheating(static_cast<Orientations>(o));
        thresholds[static_cast<std::size_t>(o - 1)] = d->Tthreshold;
        if (d->Tthreshold > highest) {
            highest = d->Tthreshold;
            worst = static_cast<Orientations>(o);
        }
    }
    ASSERT_NE(worst, Orientations::id_N);

    d->BuildingFaces = Orientations::id_EW;
    CheckComplianceV99(*d, kSummerTestLimits);
    EXPECT_EQ(d->BuildingFaces, Orientations::id_EW);
    EXPECT_EQ(d->WorstCaseBuildingOrientationForSummerOverheating, worst);
    EXPECT_DOUBLE_EQ(d->Tthreshold, highest);
    EXPECT_NE(thresholds[0], highest);

    // Without openings every orientation gives the same threshold: the first, north, is kept.
    auto bare = MakeEmptyDwellingAtVersion(992);
    SetSummerLoads(*bare);
    bare->BuildingFaces = Orientations::id_EW;
    CheckComplianceV99(*bare, kSummerTestLimits);
    EXPECT_EQ(bare->WorstCaseBuildingOrientationForSummerOverheating, Orientations::id_N);
    EXPECT_EQ(bare->BuildingFaces, Orientations::id_EW);

    // A compass front is calculated as it faces, with no worst orientation.
    d->BuildingFaces = Orientations::id_W;
    CheckComplianceV99(*d, kSummerTestLimits);
    EXPECT_EQ(d->WorstCaseBuildingOrientationForSummerOverheating,
              Orientations::id_UndefinedOrientation);
    EXPECT_DOUBLE_EQ(d->Tthreshold, thresholds[6]);
}

TEST(Sap2012SummerOverheating, AHighLikelihoodFails) {
    struct Case {
        double gains; // W in each summer month, with (37) and HvSummer of SetSummerLoads
        Countries country;
        bool simplified;
        bool fails;
    };
    // Region of the shared house; gains of 232 x 12 = 2784 W lift the threshold by 12 K.
    for (const Case& c : {Case{0, Countries::id_England, false, false},
                          Case{2784, Countries::id_England, false, true},
                          Case{2784, Countries::id_Scotland, false, true},
                          Case{2784, Countries::id_Scotland, true, false},
                          Case{2784, Countries::id_Wales, true, true}}) {
        auto d = MakeEmptyDwellingAtVersion(992);
        SetSummerLoads(*d);
        d->LocationInCountry = 14;
        d->Country = c.country;
        d->UseScotishSimplified = c.simplified;
        d->Box[35] = 285;
        d->Monthly.Box73 = {0, 0, 0, 0, 0, c.gains, c.gains, c.gains, 0, 0, 0, 0};
        d->Monthly.Box70.fill(0);
        CheckComplianceV99(*d, kSummerTestLimits);
        EXPECT_EQ(d->CheckListSummerOverheatingFail, c.fails)
            << c.gains << " " << static_cast<int>(c.country) << " " << c.simplified;
    }
}

TEST(Sap2012SummerOverheating, AWorksheetRunKeepsTheEastWestFront) {
    auto d = MakeSemiDetachedHouse2012();
    d->BuildingFaces = Orientations::id_EW;
    d->RecalcV99(true, false, false, false, false, false, 0);
    EXPECT_EQ(d->BuildingFaces, Orientations::id_EW);
    EXPECT_NE(d->WorstCaseBuildingOrientationForSummerOverheating,
              Orientations::id_UndefinedOrientation);
}

TEST(Sap2012SummerOverheating, TheCalculatedDwellingsOwnFlagDecidesItsSummerOvershading) {
    // Table 6d summer access factors: very little overshading 1.0, average 0.9. With SAP_981
    // set, the actual dwelling's run reads very little overshading as average; the runs of its
    // sub-dwellings keep the window's own class whatever their flags.
    constexpr double kVeryLittle = 1.0;
    constexpr double kAverage = 0.9;
    constexpr int kVeryLittleOvershading = 3;
    struct Row {
        const char* what;
        Kind kind;
        bool own, owner;
        double accessFactor;
    };
    const Row rows[] = {
        {"actual, flag set", Kind::ActualDER_V98SAPTypes, true, true, kAverage},
        {"actual, flag clear", Kind::ActualDER_V98SAPTypes, false, false, kVeryLittle},
        {"sub-dwelling, flag set, owner's clear", Kind::Ratings_V98SAPTypes, true, false,
         kVeryLittle},
        {"sub-dwelling, flag clear, owner's set", Kind::Ratings_V98SAPTypes, false, true,
         kVeryLittle},
    };
    for (const Row& row : rows) {
        // The project tree selects another dwelling, whose flag is the opposite of the
        // calculated dwelling's own.
        ScriptedTreeSelection tree;
        auto owned = std::make_unique<TSAP_V99_Dwelling>(Kind::ActualDER_V98SAPTypes);
        TSAP_V99_Dwelling* selected = owned.get();
        selected->SAP_981 = !row.own;
        GlobalProject().Buildings->add(QStringLiteral("Selected"), std::move(owned));
        tree.selected = GlobalProject().Buildings->indexOfObject(selected) + 1;

        TSAP_V99_Dwelling owner(Kind::ActualDER_V98SAPTypes);
        TSAP_V99_Dwelling& d = row.kind == Kind::ActualDER_V98SAPTypes
                                   ? owner
                                   : *owner.SubDwelling(static_cast<int>(row.kind));
        d.SetSAPVersion(992);
        d.BuildingFaces = Orientations::id_S;
        TElement& wall = AddElement2012(d, ElementTypes::id_ExposedWall, 0.3, 20, 0,
                                        "{2012ABCD-0000-0000-0000-0000000000E1}");
        AddOpening2012(wall, WindowRooflightDoorElements::id_Window, GlassElementTypesNew::id_zSng,
                       4.8, 1200, 1200)
            .Overshading = kVeryLittleOvershading;

        // The window's own class, with the flags clear.
        owner.SAP_981 = d.SAP_981 = false;
        d.CalcSummerOverheating();
        const MonthlyBox ownClass = d.Monthly.BoxP3;
        ASSERT_GT(ownClass[6], 0) << row.what;

        owner.SAP_981 = row.owner;
        d.SAP_981 = row.own;
        d.CalcSummerOverheating();
        for (std::size_t m = 5; m < 8; ++m)
            EXPECT_NEAR(d.Monthly.BoxP3[m], ownClass[m] * row.accessFactor / kVeryLittle, 1e-9)
                << row.what << " month " << m + 1;
        EXPECT_TRUE(TestUser().messageTexts().isEmpty()) << row.what;
    }
}
