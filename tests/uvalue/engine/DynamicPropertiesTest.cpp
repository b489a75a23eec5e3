#include "uvalue/engine/DynamicProperties.h"

#include "uvalue/model/TConstruction.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

// Expected values are worked out by hand from BS EN ISO 13786 with a daily
// period T = 86400 s. For a layer of thickness d, conductivity λ, density ρ
// and specific heat c: δ = √(λT / (πρc)), ξ = d / δ, and the layer's matrix
//   Z11 = Z22 = cosh((1 + i)ξ)
//   Z12 = −δ (1 − i) / (2λ) × sinh((1 + i)ξ)
//   Z21 = −λ (1 + i) / δ × sinh((1 + i)ξ);
// a surface or air layer of resistance R is [1 −R; 0 1]. The construction's
// matrix is the product from the inside surface (left) to the outside surface
// (right); the inside admittance is |Z22 / Z12|, the outside one |Z11 / Z12|,
// the decrement factor |−1 / (U Z12)| and the delay its argument × 12 / π
// (a lag, negative, in the program's range of 0 to −24 h).
//
// Materials used (thickness mm, λ W/mK, ρ kg/m³, c J/kgK; δ m; ξ):
//   brick      102.5  0.77   1700   800   δ 0.124784  ξ 0.821421
//   mineral w. 100    0.035    30  1030   δ 0.176497  ξ 0.566583
//   dense block 100   1.13   2000  1000   δ 0.124654  ξ 0.802221
//   plaster     13    0.57   1300  1000   δ 0.109811  ξ 0.118385

namespace {

using Dir = AustralianHeatflowInOutTypes;
using LT = LayerTypes;

struct Material {
    double thickness, lambda, density, heatCapacity;
    LayerTypes type = LT::id_Normal;
};

const Material Brick{102.5, 0.77, 1700, 800};
const Material MineralWool{100, 0.035, 30, 1030};
const Material DenseBlock{100, 1.13, 2000, 1000};
const Material Plaster{13, 0.57, 1300, 1000};

std::unique_ptr<TLayer> MakeLayer(const Material& m) {
    return std::make_unique<TLayer>(TLayerCreationArgs{
        .NewName = QStringLiteral("Layer"),
        .NewThickness = m.thickness,
        .Newlambda = m.lambda,
        .NewDensity = m.density,
        .NewLayerType = m.type,
        .NewMoistSens = 4,
        .NewSpecificHeatCapacity = m.heatCapacity,
    });
}

// A construction of the element with the materials at positions 1, 2, ...
// after the layer at position 0 (a wall's outside surface, a floor's inside
// surface), the surface at position 0 of resistance R0 and the last one of
// resistance Rlast, and OldUvalue as the pass leaves it (1 / ΣR).
std::unique_ptr<TConstruction> Build(const std::vector<Material>& materials, double R0,
                                     double Rlast,
                                     UElementTypes element = UElementTypes::id_UWall) {
    auto construction = std::make_unique<TConstruction>(QStringLiteral("C"), QString());
    construction->ConstructionElement = element;
    construction->SetSurfRes(Rlast, R0, -1, -1);
    double R = R0 + Rlast;
    for (std::size_t i = 0; i < materials.size(); ++i) {
        construction->AddLayer(static_cast<int>(i) + 1, false, *MakeLayer(materials[i]));
        R += materials[i].thickness / 1000 / materials[i].lambda;
    }
    construction->SetOldUvalue(1 / R);
    return construction;
}

void ExpectComplex(const ComplexNumber& z, double re, double im) {
    EXPECT_NEAR(z.RealPart, re, 1e-5);
    EXPECT_NEAR(z.ImaginaryPart, im, 1e-5);
}

} // namespace

TEST(DynamicProperties, LayerMatrixOfDenseBlock) {
    // ξ = 0.1 / 0.124654 = 0.802221; cosh ξ = 1.339410, sinh ξ = 0.891078,
    // cos ξ = 0.695112, sin ξ = 0.718901; sinh cos = 0.619399,
    // cosh sin = 0.962904.
    // a = 1.339410 × 0.695112 + i 0.891078 × 0.718901 = 0.931040 + 0.640597 i
    // b = −d / (2λξ) × (sinh cos + cosh sin + i (cosh sin − sinh cos))
    //   = −0.055157 × (1.582303 + 0.343505 i) = −0.087275 − 0.018947 i
    // c = −λξ / d × (sinh cos − cosh sin + i (sinh cos + cosh sin))
    //   = −9.065093 × (−0.343505 + 1.582303 i) = 3.113905 − 14.343727 i
    auto wall = Build({DenseBlock}, 0.04, 0.13);
    CalculateDynamicProperties(*wall, Dir::id_ReturnUK);
    const ComplexMatrix& m = wall->Layer(1)->MvaluesMatrix;
    ExpectComplex(m.a, 0.9310402, 0.6405974);
    ExpectComplex(m.d, 0.9310402, 0.6405974);
    ExpectComplex(m.b, -0.0872745, -0.0189466);
    ExpectComplex(m.c, 3.1139050, -14.3437267);
    // Surfaces are pure resistances.
    ExpectComplex(wall->Layer(0)->MvaluesMatrix.b, -0.04, 0);
    ExpectComplex(wall->Layer(2)->MvaluesMatrix.b, -0.13, 0);
    ExpectComplex(wall->Layer(0)->MvaluesMatrix.c, 0, 0);
}

TEST(DynamicProperties, WallsAdmittanceDecrementAndDelay) {
    // Hand results of the matrix product inside surface × layers (inside to
    // outside) × outside surface, Rse 0.04 and Rsi 0.13:
    //  - block alone: ΣR = 0.17 + 0.088496 = 0.258496, U = 3.868538;
    //    Z12 = −0.229359 − 0.202436 i, Z22 = 0.806484 + 1.214346 i;
    //    Y = |Z22 / Z12| = 1.457756 / 0.305919 = 4.765190;
    //    −1 / (U Z12) has modulus 1 / (3.868538 × 0.305919) = 0.844984 and
    //    argument −0.723126 rad, i.e. −2.762138 h.
    //  - 220 mm brick with 13 mm plaster inside: ΣR = 0.17 + 0.285714 +
    //    0.022807 = 0.478521, U = 2.089771; Z12 = 0.122194 − 0.935446 i,
    //    Z22 = −1.965740 + 3.559662 i; Y = 4.310362, f = 0.507234,
    //    argument −1.700687 rad = −6.496146 h.
    //  - cavity wall, brick / mineral wool / block / plaster: ΣR = 3.271562,
    //    U = 0.305664; Z12 = 9.582742 − 7.992711 i, Z22 = −62.317976 +
    //    21.397088 i; Y = 65.889 / 12.4786 = 5.280215, f = 0.262176,
    //    argument −2.446418 rad = −9.344627 h.
    const struct {
        const char* name;
        std::vector<Material> layers; // outside to inside
        double admittance, decrement, delay;
    } cases[] = {
        {"block", {DenseBlock}, 4.765190, 0.844984, -2.762138},
        {"solid brick", {{220, 0.77, 1700, 800}, Plaster}, 4.310362, 0.507234, -6.496146},
        {"cavity", {Brick, MineralWool, DenseBlock, Plaster}, 5.280215, 0.262176, -9.344627},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto wall = Build(c.layers, 0.04, 0.13);
        CalculateDynamicProperties(*wall, Dir::id_ReturnUK);
        EXPECT_NEAR(wall->Admitance, c.admittance, 1e-5);
        EXPECT_NEAR(wall->DecrementFactor, c.decrement, 1e-5);
        EXPECT_NEAR(wall->DecrementDelay, c.delay, 1e-5);
    }
}

TEST(DynamicProperties, ReversingLayersAndSurfacesSwapsTheFaces) {
    // The layer matrices have Z11 = Z22 and determinant 1, so the product in
    // the reverse order has Z11 and Z22 swapped and the same Z12. Only the
    // inside-face admittance and the inside-face kappa are calculated, so
    // the reversed construction gives the original's outside-face values:
    //  - admittance |Z11 / Z12| of the cavity wall = |−90.999526 − 16.010861 i|
    //    / 12.478641 = 7.404534 (inside face 5.280215);
    //  - decrement and delay unchanged (same Z12 and U);
    //  - kappa from the brick face: 100 mm of the 102.5 mm brick,
    //    1700 × 800 × 100 × 10⁻⁶ = 136.0, against 190.9 from the plaster face
    //    (1300 × 1000 × 13 + 2000 × 1000 × 87 = 190.9 × 10⁶).
    auto wall = Build({Brick, MineralWool, DenseBlock, Plaster}, 0.04, 0.13);
    auto reversed = Build({Plaster, DenseBlock, MineralWool, Brick}, 0.13, 0.04);
    CalculateDynamicProperties(*wall, Dir::id_ReturnUK);
    CalculateDynamicProperties(*reversed, Dir::id_ReturnUK);

    EXPECT_NEAR(wall->Admitance, 5.280215, 1e-5);
    EXPECT_NEAR(reversed->Admitance, 7.404534, 1e-5);
    EXPECT_NEAR(reversed->DecrementFactor, wall->DecrementFactor, 1e-12);
    EXPECT_NEAR(reversed->DecrementDelay, wall->DecrementDelay, 1e-9);
    EXPECT_NEAR(wall->Kappam, 190.9, 1e-9);
    EXPECT_NEAR(reversed->Kappam, 136.0, 1e-9);
}

TEST(DynamicProperties, FloorsGiveTheAdmittanceOfTheirInsideFace) {
    // A floor keeps its inside surface at position 0. The same layer list as
    // the cavity wall, read as a floor, has the brick side inside: its inside
    // admittance is the wall's outside-face value 7.404534, and its kappa
    // walks from position 1 (brick): 136.0.
    auto floor =
        Build({Brick, MineralWool, DenseBlock, Plaster}, 0.04, 0.13, UElementTypes::id_UFloor);
    CalculateDynamicProperties(*floor, Dir::id_ReturnUK);
    EXPECT_NEAR(floor->Admitance, 7.404534, 1e-5);
    EXPECT_NEAR(floor->DecrementFactor, 0.262176, 1e-5);
    EXPECT_NEAR(floor->Kappam, 136.0, 1e-9);
    EXPECT_EQ(floor->KappaMLimitingCondition, 0);
}

TEST(DynamicProperties, SurfacesOnlyAndGroundFloors) {
    // Z = [1 −0.13; 0 1] × [1 −0.04; 0 1] = [1 −0.17; 0 1]: admittance
    // 1 / 0.17 = 5.882353; −1 / (U × −0.17) with U = 1 / 0.17 is 1: factor 1,
    // no delay.
    auto surfaces = Build({}, 0.04, 0.13);
    CalculateDynamicProperties(*surfaces, Dir::id_ReturnUK);
    EXPECT_NEAR(surfaces->Admitance, 1 / 0.17, 1e-12);
    EXPECT_NEAR(surfaces->DecrementFactor, 1, 1e-12);
    EXPECT_DOUBLE_EQ(surfaces->DecrementDelay, 0);
    EXPECT_DOUBLE_EQ(surfaces->Kappam, 0);

    // A ground floor leaves OldUvalue 0: no decrement factor or delay.
    auto ground =
        Build({DenseBlock, MineralWool}, 0.17, 0.04, UElementTypes::id_USolidGroundFloorz);
    ground->SetOldUvalue(0);
    CalculateDynamicProperties(*ground, Dir::id_ReturnUK);
    EXPECT_DOUBLE_EQ(ground->DecrementFactor, 0);
    EXPECT_DOUBLE_EQ(ground->DecrementDelay, 0);
}

TEST(DynamicProperties, LayerWithoutHeatCapacityKeepsItsResistance) {
    // Mineral wool entered without density or specific heat: ξ = 0 and the
    // layer is the pure resistance [1 −2.857143; 0 1] that the periodic
    // matrix tends to as ξ → 0. Hand product for the cavity wall so made:
    // Y = 5.281714, f = 0.265638, delay −8.892683 h, close to the values with
    // the wool's real heat capacity (5.280215, 0.262176, −9.344627). Dropping
    // the layer instead (b = 0 through the division guard) would give a
    // decrement factor of 3.74, above 1.
    Material weightless = MineralWool;
    weightless.density = 0;
    weightless.heatCapacity = 0;
    auto wall = Build({Brick, weightless, DenseBlock, Plaster}, 0.04, 0.13);
    CalculateDynamicProperties(*wall, Dir::id_ReturnUK);
    const ComplexMatrix& m = wall->Layer(2)->MvaluesMatrix;
    ExpectComplex(m.a, 1, 0);
    ExpectComplex(m.b, -0.1 / 0.035, 0);
    ExpectComplex(m.c, 0, 0);
    EXPECT_NEAR(wall->Admitance, 5.281714, 1e-5);
    EXPECT_NEAR(wall->DecrementFactor, 0.265638, 1e-5);
    EXPECT_NEAR(wall->DecrementDelay, -8.892683, 1e-5);
}

TEST(DynamicProperties, KappaWalkAndLimitingCondition) {
    // Layers are listed outside to inside (a wall), so the walk starts at the
    // last one. HeatCapacity = ρ c × counted mm; kappa = Σ × 10⁻⁶ kJ/m²K.
    const Material membrane{1, 0.2, 900, 1000, LT::id_Membrane};
    const Material board{30, 0.13, 500, 1600};   // 24 × 10⁶ per 30 mm
    const Material timber{50, 0.13, 500, 1600};  // 40 × 10⁶ per 50 mm
    const Material ins80{25, 0.0800, 100, 1000}; // λ − 0.08 = 0 ≤ 0.0001
    const Material ins802{25, 0.0802, 100, 1000};
    const struct {
        const char* name;
        std::vector<Material> layers;
        double kappa;
        int condition;
    } cases[] = {
        // 100 mm dense block inside: 2000 × 1000 × 100 = 200 × 10⁶; the walk
        // stops at 100 mm.
        {"dense block", {MineralWool, DenseBlock}, 200.0, 0},
        // Total 130 mm, half 65: board 30 (acc 30), timber 50 crosses half
        // and is counted whole (acc 80 < 100): 24 + 40 = 64.
        {"half thickness", {{50, 0.13, 500, 1600}, timber, board}, 64.0, 1},
        // Plaster 13 mm (16.9), then insulation of λ 0.0800 stops the walk.
        {"insulation at 0.0800", {DenseBlock, ins80, Plaster}, 16.9, 2},
        // λ 0.0802 is not insulation: plaster 13, layer 25 (2.5), then 62 mm
        // of the block (124) up to the 100 mm cap: 16.9 + 2.5 + 124 = 143.4.
        {"insulation at 0.0802", {DenseBlock, ins802, Plaster}, 143.4, 0},
        // The membrane is passed over: block 100 mm as before.
        {"membrane passed over", {MineralWool, DenseBlock, membrane}, 200.0, 0},
        // Only insulation: the walk stops at once.
        {"insulation inside", {DenseBlock, MineralWool}, 0.0, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto wall = Build(c.layers, 0.04, 0.13);
        CalculateDynamicProperties(*wall, Dir::id_ReturnUK);
        EXPECT_NEAR(wall->Kappam, c.kappa, 1e-9);
        EXPECT_EQ(wall->KappaMLimitingCondition, c.condition);
    }
}

TEST(DynamicProperties, KappaCountsLayersUpToTheCap) {
    // Plaster 13 mm counts whole, the block only 87 mm of its 100; the brick
    // and the surfaces are not reached and are cleared from an earlier run.
    auto wall = Build({Brick, DenseBlock, Plaster}, 0.04, 0.13);
    wall->Layer(1)->HeatCapacity = 5;
    wall->Layer(1)->ThicknessBelow100mm = 5;
    CalculateDynamicProperties(*wall, Dir::id_ReturnUK);
    EXPECT_DOUBLE_EQ(wall->Layer(3)->ThicknessBelow100mm, 13);
    EXPECT_DOUBLE_EQ(wall->Layer(3)->HeatCapacity, 1300.0 * 1000 * 13);
    EXPECT_DOUBLE_EQ(wall->Layer(2)->ThicknessBelow100mm, 87);
    EXPECT_DOUBLE_EQ(wall->Layer(2)->HeatCapacity, 2000.0 * 1000 * 87);
    EXPECT_DOUBLE_EQ(wall->Layer(1)->ThicknessBelow100mm, 0);
    EXPECT_DOUBLE_EQ(wall->Layer(1)->HeatCapacity, 0);
    EXPECT_NEAR(wall->Kappam, 190.9, 1e-9);
}

TEST(DynamicProperties, ResultTexts) {
    TConstruction construction(QStringLiteral("C"), QString());
    construction.Admitance = 5.125;
    construction.DecrementFactor = 0.262176;
    construction.DecrementDelay = -9.344627;
    construction.Kappam = 136;
    EXPECT_EQ(getAdmittanceStr(construction),
              QStringLiteral("Admittance : 5.13 W/m²K    Decrement : 0.26 factor    "
                             "Decrement delay : -9.34 hours"));
    EXPECT_EQ(getKappamStr(construction), QStringLiteral("Kappa m: 136.0 kJ/m²K"));
}
