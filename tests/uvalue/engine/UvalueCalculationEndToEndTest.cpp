// Whole calculations through the entry, with every stage (corrections,
// ground-floor method, condensation, dynamic properties) taking part, checked
// against values worked by hand.

#include "uvalue/engine/UvalueCalculation.h"
#include "uvalue/model/TConstruction.h"
#include "uvalue/texts/UvalueResultTexts.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <numbers>

namespace {

constexpr double kTol = 1e-6;

std::unique_ptr<TLayer> Material(const QString& name, double mm, double lambda, double airGap = 0,
                                 int moisture = 4) {
    return std::make_unique<TLayer>(TLayerCreationArgs{
        .NewName = name,
        .NewThickness = mm,
        .Newlambda = lambda,
        .NewLayerType = LayerTypes::id_Normal,
        .NewMoistSens = moisture,
        .NewAirGapDeltaU = airGap,
    });
}

// Brick 102.5 mm (λ 0.77), insulation 100 mm (λ 0.04) with the given air-gap
// ΔU'', block 100 mm (λ 0.15), UK surfaces 0.04 and 0.13.
std::unique_ptr<TConstruction> CavityWall(double airGap) {
    auto wall = std::make_unique<TConstruction>(QStringLiteral("Wall"), QString());
    wall->AddLayer(1, false, *Material(QStringLiteral("Brick"), 102.5, 0.77));
    wall->AddLayer(2, false, *Material(QStringLiteral("Wool"), 100, 0.04, airGap, -1));
    wall->AddLayer(3, false, *Material(QStringLiteral("Block"), 100, 0.15));
    return wall;
}

} // namespace

// RT = 0.04 + 0.1025/0.77 + 2.5 + 0.1/0.15 + 0.13 = 3.469784, U = 0.288202.
// ΔUg = ΔU'' (R1 / RT)² with R1 = 2.5: (2.5 / 3.469784)² = 0.519129.
// The 3 % threshold is 0.03 / RT = 0.008646.
TEST(UvalueCalculationEndToEnd, AirGapCorrectionFollowsTheThreePercentRule) {
    {
        SCOPED_TRACE("level 1 air gap: ΔUg 0.005191 stays below 3 % and is ignored");
        auto wall = CavityWall(0.01);
        CalculateUvalue(*wall, false);
        EXPECT_NEAR(wall->getUnmodifiedCombinedMethodUvalue(), 0.288202415, kTol);
        EXPECT_NEAR(wall->getCombinedMethodUvalue(), 0.288202415, kTol);
    }
    {
        SCOPED_TRACE("level 2 air gap: ΔUg 0.020765 is added");
        auto wall = CavityWall(0.04);
        CalculateUvalue(*wall, false);
        EXPECT_NEAR(wall->getUnmodifiedCombinedMethodUvalue(), 0.288202415, kTol);
        EXPECT_NEAR(wall->getCombinedMethodUvalue(), 0.288202415 + 0.020765158, kTol);
        EXPECT_TRUE(getCombinedUvalueStr(*wall, false, true, false,
                                         AustralianHeatflowInOutTypes::id_ReturnUK, false, nullptr)
                        .contains(QStringLiteral("0.309")));
    }
}

// Solid ground floor, P/A 0.5 (B' = 4 m), λ 1.5, w 0.3, surfaces 0.17 and
// 0.04, floor insulation 80 mm at λ 0.04 (Rf = 2.0):
// dt = 0.3 + 1.5 (0.17 + 2.0 + 0.04) = 3.615 < B', so
// U = 2λ / (πB' + dt) ln(πB'/dt + 1) = 3 / 16.181371 × ln(4.476174) = 0.277869.
TEST(UvalueCalculationEndToEnd, SolidGroundFloorTakesTheGroundMethod) {
    TConstruction floor(QStringLiteral("Floor"), QString());
    floor.ConstructionElement = UElementTypes::id_USolidGroundFloorz;
    floor.SetSurfRes(0.04, 0.17, -1, -1);
    floor.AddLayer(1, false, *Material(QStringLiteral("Floor insulation"), 80, 0.04, 0, -1));
    floor.FloorPOverA = 0.5;
    CalculateUvalue(floor, false);
    EXPECT_NEAR(floor.GroundFloor_GroundFloorUvalue, 0.277869310, kTol);
    EXPECT_NEAR(floor.getCombinedMethodUvalue(), 0.277869310, kTol);
}
