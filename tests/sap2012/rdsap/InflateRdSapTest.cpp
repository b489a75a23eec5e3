/*
 * Checks the wall thickness a building part reports and the storey areas Inflate_rdSAP works out
 * from a survey. The area tests make a dwelling with Survey, add all parts through AddPart, call
 * Inflate_rdSAP once and then read rdSAPFloorAreas by part number and storey index. Expected areas
 * are calculated in the tests and rounded to two decimals, as the stored ones are.
 */
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sap2012/rdsap/TrdSAPBuildingPart.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// The member with a default stays last, so that a storey can be written as floor, area and
// perimeter alone.
struct RdSapStorey {
    int Floor;
    double Area;
    double Perimeter;
    int FloorConstruction = 0;
};

// A building part with the given storeys, keyed by their storey number as the XML reader keys
// them, and a measured wall thickness.
void AddPart(TSAP_V99_Dwelling& d, int Number, int mmWall,
             std::initializer_list<RdSapStorey> Storeys) {
    auto part = std::make_unique<TrdSAPBuildingPart>();
    part->BuildingPartNumber = Number;
    part->WallThicknessMeasured = true;
    part->mmWallThickness = mmWall;
    for (const RdSapStorey& s : Storeys) {
        auto f = std::make_unique<TrdSAPFloorDimension>();
        f->Floor = s.Floor;
        f->TotalFloorArea = s.Area;
        f->HeatLossPerimeter = s.Perimeter;
        f->FloorConstruction = s.FloorConstruction;
        // Pads the key to four digits, so that text order follows number order: 0002 comes before
        // 0011, while 2 would come after 11. A failed ASSERT leaves AddPart only, and the calling
        // test goes on.
        ASSERT_TRUE(part->rdSAPFloorDimensions
                        .add(QString("%1").arg(s.Floor, 4, 10, QChar('0')), std::move(f))
                        .added());
    }
    // Gives the part away to the dwelling, so its storeys have to be added before this line.
    ASSERT_TRUE(d.rdSAPBuildingParts.add(QString::number(Number), std::move(part)).added());
}

// Measurement 2 has the areas reduced by the walls, while 1 leaves them unscaled.
std::unique_ptr<TSAP_V99_Dwelling> Survey(int BuiltForm, int Measurement) {
    auto d = std::make_unique<TSAP_V99_Dwelling>(V98SAPTypes::TargetTER_V98_SAPTypes);
    d->SetAI(IntValue::XMLBuiltForm, BuiltForm);
    d->SetAI(IntValue::RdSapMeasurementType, Measurement);
    return d;
}

} // namespace

TEST(RdSapWallThickness, MeasuredOrFromTheTableByConstructionAndAgeBand) {
    struct Row {
        const char* what;
        int construction;
        int insulation;
        char band;
        Countries country;
        int expected;
    };
    // Insulation 4 is the as-built case in the labels. The stone rows show that the addition
    // depends on country: band B gives 570 + 200 in Scotland but plain 570 in Wales.
    const Row rows[] = {
        {"solid brick as built, band K in column I", 3, 4, 'K', Countries::id_England, 300},
        {"solid brick not as built, band J", 3, 1, 'J', Countries::id_England, 370},
        {"Scottish stone band B, not as built: 570 + 200", 1, 1, 'B', Countries::id_Scotland, 770},
        {"Scottish stone band C as built: 500 + 50", 2, 4, 'C', Countries::id_Scotland, 550},
        {"stone elsewhere: no addition", 2, 1, 'B', Countries::id_Wales, 570},
        {"cavity band C: 250 + 50", 4, 1, 'C', Countries::id_England, 300},
        {"construction 5 as built, band D", 5, 4, 'D', Countries::id_England, 250},
        {"construction 8 band F", 8, 1, 'F', Countries::id_England, 370},
        {"construction 9 band G as built", 9, 4, 'G', Countries::id_England, 560},
        {"construction 6 has no row: 0", 6, 1, 'C', Countries::id_England, 0},
        {"construction 0 has no row: 0", 0, 1, 'C', Countries::id_England, 0},
        {"an age band outside A-K: 0", 3, 1, 'Z', Countries::id_England, 0},
    };
    for (const Row& r : rows) {
        // WallThicknessMeasured keeps its default here, so the answer comes from construction,
        // insulation and age band.
        TrdSAPBuildingPart part;
        part.WallConstruction = r.construction;
        part.WallInsulationType = r.insulation;
        part.ConstructionAgeBand = QChar(r.band);
        EXPECT_EQ(part.getmmWallThickness(r.country), r.expected) << r.what;
    }
    // A measured thickness wins: 345 comes back unchanged although construction and age band are
    // set too.
    TrdSAPBuildingPart measured;
    measured.WallConstruction = 3;
    measured.ConstructionAgeBand = 'A';
    measured.WallThicknessMeasured = true;
    measured.mmWallThickness = 345;
    EXPECT_EQ(measured.getmmWallThickness(Countries::id_Scotland), 345);
}

TEST(RdSapInflate, ExternalMeasurementsByBuiltForm) {
    // One storey of 100 m2 with a perimeter of 40 m and walls of 0.25 m.
    const double A = 100, P = 40, w = 0.25;
    struct Row {
        int builtForm;
        double internalArea;
    };
    // For three exposed sides, (P - o) / 4 solves 2x + A / x = P. Here o is about 28.28 and x
    // about 2.93, and 5.86 + 34.14 gives the perimeter of 40. The root is real only while P * P is
    // at least 8 * A.
    const double o = std::sqrt(P * P - 8 * A);
    const Row rows[] = {
        {1, A - w * P + 4 * w * w}, // 90.25
        {2, A - w * (P + (P - o) / 4) + 3 * w * w},
        {3, A - w * (P + (P - o) / 4) + 3 * w * w},
        {4, A - w * (P + 2 * A / P) + 2 * w * w},
        {5, A - 1.5 * w * P + 2.25 * w * w},
        {6, A - w * (A / P + 1.5 * P) + 1.5 * w * w},
        {7, 0},
    };
    for (const Row& r : rows) {
        auto d = Survey(r.builtForm, 2);
        AddPart(*d, 1, 250, {{1, A, P}});
        d->Inflate_rdSAP();
        EXPECT_DOUBLE_EQ(d->rdSAPFloorAreas[1][1], std::round(r.internalArea * 100) / 100)
            << "built form " << r.builtForm;
    }
    // Repeats the detached case against a plain number, which also checks the formula in the
    // table: 100 - 0.25 * 40 + 4 * 0.0625 = 90.25.
    auto detached = Survey(1, 2);
    AddPart(*detached, 1, 250, {{1, A, P}});
    detached->Inflate_rdSAP();
    EXPECT_DOUBLE_EQ(detached->rdSAPFloorAreas[1][1], 90.25);
}

TEST(RdSapInflate, SemiDetachedWithAreaLargeAgainstPerimeter) {
    // 8 A >= P2: the first semi-detached formula.
    const double A = 100, P = 20, w = 0.3;
    // 8 * A is 800 and P * P only 400, so the square root of the other formula would have no real
    // value.
    auto d = Survey(2, 2);
    AddPart(*d, 1, 300, {{0, A, P}});
    d->Inflate_rdSAP();
    // Works out as 100 - 0.3 * 19.1 + 0.36 = 94.63.
    EXPECT_DOUBLE_EQ(d->rdSAPFloorAreas[1][0],
                     std::round((A - w * (P - 3 * w) + 4 * w * w) * 100) / 100);
}

TEST(RdSapInflate, PartsOfOneStoreyShareTheCombinedStoreysRatio) {
    auto d = Survey(1, 2);
    AddPart(*d, 1, 250, {{1, 60, 24}});
    AddPart(*d, 2, 400, {{1, 40, 16}}); // the main part's walls count for every part
    d->Inflate_rdSAP();
    // Areas and perimeters of both parts are added first: 100 and 24 + 16 = 40. Using the second
    // part's own 0.4 m would give 0.8464 instead.
    const double ratio = (100 - 0.25 * 40 + 4 * 0.0625) / 100; // 0.9025
    // The shared ratio gives 54.15 for the first part and 36.10 for the second.
    EXPECT_DOUBLE_EQ(d->rdSAPFloorAreas[1][1], std::round(60 * ratio * 100) / 100);
    EXPECT_DOUBLE_EQ(d->rdSAPFloorAreas[2][1], std::round(40 * ratio * 100) / 100);
}

TEST(RdSapInflate, InternalMeasurementsAndZeroThicknessLeaveAreasUnscaled) {
    auto internal = Survey(1, 1);
    AddPart(*internal, 1, 250, {{0, 51.234, 30}, {1, 48.005, 28}});
    internal->Inflate_rdSAP();
    // Unscaled areas are still rounded to two decimals, so 51.234 is stored as 51.23.
    EXPECT_DOUBLE_EQ(internal->rdSAPFloorAreas[1][0], 51.23);
    EXPECT_DOUBLE_EQ(internal->rdSAPFloorAreas[1][1], 48.01);

    // With w = 0 the wall terms vanish and each formula gives A. Built form 7 is left out because
    // its area is 0 whatever the walls.
    for (int builtForm = 1; builtForm <= 6; ++builtForm) {
        auto d = Survey(builtForm, 2);
        AddPart(*d, 1, 0, {{1, 100, 40}});
        d->Inflate_rdSAP();
        EXPECT_DOUBLE_EQ(d->rdSAPFloorAreas[1][1], 100) << "built form " << builtForm;
    }
}

TEST(RdSapInflate, StoreyIndexAndLimits) {
    auto d = Survey(1, 1);
    d->rdSAPFloorAreas[3][4] = 12.5;                      // reached by no storey: kept
    AddPart(*d, 1, 250, {{0, 30, 20, -1}, {11, 10, 10}}); // storey 0 without a floor construction
    AddPart(*d, 6, 250, {{2, 20, 10}});                   // no building part 6
    d->Inflate_rdSAP();
    // Storey 0 with floor construction -1 is stored one index higher, so its 30 is at index 1 and
    // index 0 stays 0.
    EXPECT_DOUBLE_EQ(d->rdSAPFloorAreas[1][1], 30);
    EXPECT_DOUBLE_EQ(d->rdSAPFloorAreas[1][0], 0);
    EXPECT_DOUBLE_EQ(d->rdSAPFloorAreas[3][4], 12.5);
    // The only storey 2 belongs to part 6, so a value here would mean that it had been written to
    // another part.
    for (int part = 1; part <= 5; ++part)
        EXPECT_DOUBLE_EQ(d->rdSAPFloorAreas[part][2], 0);
}
