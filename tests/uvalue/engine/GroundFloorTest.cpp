#include "uvalue/engine/GroundFloor.h"

#include "uvalue/model/TConstruction.h"

#include <gtest/gtest.h>
#include <memory>

// Expected values are worked out by hand from BS EN ISO 13370:
//   B′ = 2 / (P/A); a slab on the ground of equivalent thickness d has
//   U = 2λ / (πB′ + d) × ln(πB′ / d + 1)   while B′ > d (poorly insulated),
//   U = λ / (0.457 B′ + d)                 otherwise (well insulated).
// The floors below keep their inside surface (0.17, downward heat flow) at
// position 0 and the ground surface (0.04) as the last layer, as ground
// elements do; the formulas read the latter as Rsi and the former as Rse.

namespace {

using Dir = AustralianHeatflowInOutTypes;
using E = UElementTypes;

std::unique_ptr<TConstruction> Ground(E element, double pOverA, double lambda = 1.5,
                                      double w = 0.3) {
    auto construction = std::make_unique<TConstruction>(QStringLiteral("Floor"), QString());
    construction->ConstructionElement = element;
    construction->SetSurfaceNames();
    construction->SetSurfRes(0.04, 0.17, -1, -1);
    construction->FloorPOverA = pOverA;
    construction->EarthConductivity = lambda;
    construction->WallThickness = w;
    return construction;
}

} // namespace

TEST(GroundFloor, SolidFloorsOfSeveralSizesAndSoils) {
    // Rtotal = Rsi + Rf + Rse = 0.21 + Rf, so dt = w + λ (0.21 + Rf).
    const struct {
        const char* working;
        double pOverA, lambda, w, Rf, BDash, U;
    } cases[] = {
        {"dt = 0.3 + 1.5 × 2.21 = 3.615 < 4: 3 / (4π + 3.615) × ln(4π / 3.615 + 1)", 0.5, 1.5, 0.3,
         2.0, 4, 0.2778693},
        {"uninsulated, dt = 0.765: 3 / (4π + 0.765) × ln(4π / 0.765 + 1)", 0.5, 1.5, 0.3, 0.1, 4,
         0.6431445},
        {"just below the change, dt = 3.915 < 4: 3 / (4π + 3.915) × ln(4π / 3.915 + 1)", 0.5, 1.5,
         0.3, 2.2, 4, 0.2616437},
        {"just above the change, dt = 4.065 > 4: 1.5 / (1.828 + 4.065)", 0.5, 1.5, 0.3, 2.3, 4,
         0.2545393},
        // The first formula would give 0.2104476 here.
        {"well insulated, dt = 5.115 > 4: 1.5 / (0.457 × 4 + 5.115)", 0.5, 1.5, 0.3, 3.0, 4,
         0.2160449},
        {"sand or gravel λ 2.0, dt = 0.3 + 2 × 2.21 = 4.72: 2 / (1.828 + 4.72)", 0.5, 2.0, 0.3, 2.0,
         4, 0.3054368},
        {"rock λ 3.5, dt = 0.3 + 3.5 × 2.21 = 8.035: 3.5 / (1.828 + 8.035)", 0.5, 3.5, 0.3, 2.0, 4,
         0.3548616},
        {"large floor B′ 20 > dt 5.115: 3 / (20π + 5.115) × ln(20π / 5.115 + 1)", 0.1, 1.5, 0.3,
         3.0, 20, 0.1142017},
        {"small floor B′ 2 < dt 2.115: 1.5 / (0.914 + 2.115)", 1.0, 1.5, 0.3, 1.0, 2, 0.4952129},
        {"w 0.2, λ 2, B′ 10 > dt 8.62: 4 / (10π + 8.62) × ln(10π / 8.62 + 1)", 0.2, 2.0, 0.2, 4.0,
         10, 0.1534314},
        {"P/A 0: B′ 0, 1.5 / 3.615", 0.0, 1.5, 0.3, 2.0, 0, 0.4149378},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.working);
        auto floor = Ground(E::id_USolidGroundFloorz, c.pOverA, c.lambda, c.w);
        const double U = CalculateGroundFloorUvalue(*floor, Dir::id_ReturnUK, 0.21 + c.Rf);
        EXPECT_NEAR(U, c.U, 1e-7);
        EXPECT_DOUBLE_EQ(floor->GroundFloor_GroundFloorUvalue, U);
        EXPECT_DOUBLE_EQ(floor->GroundFloor_BDashz, c.BDash);
    }
}

TEST(GroundFloor, SuspendedFloors) {
    // dg = w + λ (Rsi + 0.17 + Rg) with Rsi the ground layer's 0.04;
    // Ux = 2 h Uw / B′ + 1450 ε v fw / B′; U = 1 / (1 / (Ug + Ux) + Rdeck).
    const struct {
        const char* working;
        GroundFloorTypes type;
        double pOverA, Rg, h, Uw, vent, wind, shield, deck;
        double dg, Ug, Ux, U;
    } cases[] = {
        // Defaults h 0.225, Uw 1.7, ε 0.0015, v 5, fw 0.05; dg = 0.3 + 1.5 ×
        // 0.21 = 0.615 < B′ 4: Ug = 3 / (4π + 0.615) × ln(4π / 0.615 + 1) =
        // 0.6975612; Ux = 0.765 / 4 + 0.54375 / 4 = 0.3271875;
        // U = 1 / (1 / 1.0247487 + 2.5).
        {"suspended, defaults", GroundFloorTypes::id_SupendedFloor, 0.5, 0, 0.225, 1.7, 0.0015, 5,
         0.05, 2.5, 0.615, 0.6975612, 0.3271875, 0.2876995},
        // Small floor, B′ 0.5 < dg 0.615: Ug = 1.5 / (0.2285 + 0.615) =
        // 1.7783047; Ux = 0.765 / 0.5 + 0.54375 / 0.5 = 2.6175.
        {"small beam and block", GroundFloorTypes::id_BeamAndBlockFloor, 4.0, 0, 0.225, 1.7, 0.0015,
         5, 0.05, 2.5, 0.615, 1.7783047, 2.6175, 0.3666375},
        // Insulation on the ground Rg 0.5: dg = 0.3 + 1.5 × 0.71 = 1.365;
        // Ug = 3 / (4π + 1.365) × ln(4π / 1.365 + 1) = 0.5002355; Ux = 2 ×
        // 0.3 × 1.5 / 4 + 1450 × 0.003 × 4 × 0.05 / 4 = 0.225 + 0.2175.
        {"unknown type with Rg", GroundFloorTypes::id_DontKnowFloorType, 0.5, 0.5, 0.3, 1.5, 0.003,
         4, 0.05, 3.0, 1.365, 0.5002355, 0.4425, 0.2462604},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.working);
        auto floor = Ground(E::id_USuspendedGroundFloor, c.pOverA);
        floor->GroundFloorType = c.type;
        floor->ResistanceOfInsulationOnGroundRg = c.Rg;
        floor->MeterFloorHeightAboveExtGround = c.h;
        floor->UnderfloorWallUvalue = c.Uw;
        floor->VentOpening = c.vent;
        floor->AverageWindSpeed = c.wind;
        floor->WindShieldFactor = c.shield;
        floor->CalculatedFloorDeckResistance = c.deck;
        // The deck resistance comes from the field the pass sets; Rtotal
        // only enters the edge term's Rf.
        const double U = CalculateGroundFloorUvalue(*floor, Dir::id_ReturnUK, c.deck);
        EXPECT_NEAR(floor->GroundFloor_dg, c.dg, 1e-12);
        EXPECT_NEAR(floor->GroundFloor_Ug, c.Ug, 1e-7);
        EXPECT_NEAR(floor->GroundFloor_Ux, c.Ux, 1e-12);
        EXPECT_NEAR(U, c.U, 1e-7);
    }
}

TEST(GroundFloor, EdgeInsulation) {
    // Uninsulated solid floor, P/A 0.5, Rf 0.1: U0 = 0.6431445 (above).
    // Edge: dt = 0.3 + 1.5 × (0.04 + 0.17 + 0.1) = 0.765;
    // d′ = 1.5 × 0.05 / 0.035 − 0.05 = 2.0928571;
    // Ψ = (1.5 / π) × (ln(D / 0.765 + 1) − ln(D / 2.8578571 + 1));
    //  horizontal 1 m wide:  D = 1, Ψ = 0.2559165, U = U0 − 2Ψ / 4 = 0.5151863;
    //  vertical 1 m deep:    D = 2, Ψ = 0.3601970, U = 0.4630461.
    const struct {
        const char* name;
        EdgeInsulationTypes type;
        double psi, U;
    } cases[] = {
        {"horizontal", EdgeInsulationTypes::id_HorizEdgeInsulation, 0.2559165, 0.5151863},
        {"vertical", EdgeInsulationTypes::id_VertEdgeInsulation, 0.3601970, 0.4630461},
        {"none", EdgeInsulationTypes::id_NoEdgeInsulation, 0, 0.6431445},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto floor = Ground(E::id_USolidGroundFloorz, 0.5);
        floor->EdgeInsulationType = c.type;
        floor->EIInsulationThickness = 50;
        floor->EIInsulationConductivity = 0.035;
        floor->EIInsulationWidthDepth = 1000;
        const double U = CalculateGroundFloorUvalue(*floor, Dir::id_ReturnUK, 0.31);
        EXPECT_NEAR(floor->GroundFloor_EdgeReductionFactor, c.psi, 1e-7);
        EXPECT_NEAR(floor->GroundFloor_dt, 0.765, 1e-12);
        EXPECT_NEAR(floor->GroundFloor_ddash, 2.0928571, 1e-7);
        EXPECT_NEAR(U, c.U, 1e-7);
    }
}

TEST(GroundFloor, EdgeInsulationOnFloorsWithoutPerimeterOrUsableGeometry) {
    // P/A 0: the edge term 2Ψ / B′ divides by 0 and is left out: 1.5 / 0.765.
    auto noPerimeter = Ground(E::id_USolidGroundFloorz, 0);
    noPerimeter->EdgeInsulationType = EdgeInsulationTypes::id_HorizEdgeInsulation;
    noPerimeter->EIInsulationThickness = 50;
    noPerimeter->EIInsulationConductivity = 0.035;
    noPerimeter->EIInsulationWidthDepth = 1000;
    EXPECT_NEAR(CalculateGroundFloorUvalue(*noPerimeter, Dir::id_ReturnUK, 0.31), 1.5 / 0.765,
                1e-12);

    // 1000 mm of edge layer with no conductivity entered: d′ = −1, dt + d′ =
    // −0.235 and ln(1 / −0.235 + 1) has no value; no edge term, U stays U0.
    auto thick = Ground(E::id_USolidGroundFloorz, 0.5);
    thick->EdgeInsulationType = EdgeInsulationTypes::id_HorizEdgeInsulation;
    thick->EIInsulationThickness = 1000;
    thick->EIInsulationWidthDepth = 1000;
    const double U = CalculateGroundFloorUvalue(*thick, Dir::id_ReturnUK, 0.31);
    EXPECT_DOUBLE_EQ(thick->GroundFloor_EdgeReductionFactor, 0);
    EXPECT_NEAR(U, 0.6431445, 1e-7);
}

TEST(GroundFloor, BasementWalls) {
    // Wall of Rw 2.0 between 0.13 and 0.04: Rtotal 2.17,
    // dw = 1.5 × (2.17 − 0.17 + 0.13 + 0.04) = 3.255; depth z = 1.5;
    // dt = 0.3 + 1.5 × (dn / λn + 0.21), at most dw;
    // U = 2λ / (πz) × (1 + 0.5 dt / (dt + z)) × ln(z / dw + 1).
    const struct {
        const char* working;
        double dn, dt, U;
    } cases[] = {
        // dt = 0.3 + 1.5 × (2.2857143 + 0.21) = 4.0435714 > dw: dt = 3.255;
        // 0.6366198 × 1.3422713 × ln(1.4608295).
        {"insulated basement floor, dt limited to dw", 80, 3.255, 0.3238655},
        // dt = 0.615: 0.6366198 × (1 + 0.5 × 0.615 / 2.115) × ln(1.4608295).
        {"bare basement floor", 0, 0.615, 0.2763617},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.working);
        auto wall = Ground(E::id_BasementWall, 0.5);
        wall->SetSurfRes(0.04, 0.13, -1, -1);
        wall->MeterFloorHeightAboveExtGround = 1.5;
        wall->EIInsulationThickness = c.dn;
        wall->EIInsulationConductivity = 0.035;
        wall->EdgeInsulationType = EdgeInsulationTypes::id_HorizEdgeInsulation;
        wall->EIInsulationWidthDepth = 1000;
        const double U = CalculateGroundFloorUvalue(*wall, Dir::id_ReturnUK, 2.17);
        EXPECT_NEAR(wall->GroundFloor_dt, c.dt, 1e-7);
        EXPECT_NEAR(U, c.U, 1e-7);
        EXPECT_DOUBLE_EQ(wall->GroundFloor_GroundFloorUvalue, U);
    }
}

TEST(GroundFloor, BasementFloors) {
    // z = 1.5; dt = w + λ (Rtotal + 0.17 − (Rsi + Rse) + 0.04) = 0.3 + 1.5 ×
    // (Rf + 0.21); compared with B′ against dt + z / 2.
    const struct {
        const char* working;
        double pOverA, Rf, U;
    } cases[] = {
        // dt = 0.765, dt + 0.75 = 1.515 < 4: 3 / (4π + 1.515) × ln(4π / 1.515 + 1).
        {"poorly insulated", 0.5, 0.1, 0.4749759},
        // dt = 5.115, + 0.75 = 5.865 > 4: 1.5 / (1.828 + 5.865).
        {"well insulated", 0.5, 3.0, 0.1949825},
        {"P/A 0: 1.5 / 1.515", 0.0, 0.1, 0.9900990},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.working);
        auto floor = Ground(E::id_BasementFloor, c.pOverA);
        floor->MeterFloorHeightAboveExtGround = 1.5;
        // Basement floors take no edge insulation.
        floor->EdgeInsulationType = EdgeInsulationTypes::id_VertEdgeInsulation;
        floor->EIInsulationThickness = 50;
        floor->EIInsulationConductivity = 0.035;
        floor->EIInsulationWidthDepth = 1000;
        EXPECT_NEAR(CalculateGroundFloorUvalue(*floor, Dir::id_ReturnUK, 0.21 + c.Rf), c.U, 1e-7);
        EXPECT_DOUBLE_EQ(floor->GroundFloor_EdgeReductionFactor, 0);
    }
}

TEST(GroundFloor, EdgeInsulationFactorReadsTheGroundSideSurface) {
    // Rsi of the edge term is the last layer's resistance: with the ground
    // layer at 0.10 instead of 0.04, dt = 0.3 + 1.5 × (0.10 + 0.17 + 0.1) =
    // 0.855 and Ψ = (1.5 / π) × (ln(1 / 0.855 + 1) − ln(1 / 2.947857 + 1))
    // = 0.4774648 × (0.7745385 − 0.2920944) = 0.2303501.
    auto floor = Ground(E::id_USolidGroundFloorz, 0.5);
    floor->SetSurfRes(0.10, -1, -1, -1);
    floor->EdgeInsulationType = EdgeInsulationTypes::id_HorizEdgeInsulation;
    floor->EIInsulationThickness = 50;
    floor->EIInsulationConductivity = 0.035;
    floor->EIInsulationWidthDepth = 1000;
    const double psi = EdgeInsulationFactor(*floor, Dir::id_ReturnUK, 0.1);
    EXPECT_NEAR(floor->GroundFloor_dt, 0.855, 1e-12);
    EXPECT_NEAR(psi, 0.2303501, 1e-7);
}
