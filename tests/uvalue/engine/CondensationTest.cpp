#include "uvalue/engine/Condensation.h"

#include "core/CoreGlobals.h"
#include "tests/support/ScriptedUserInteraction.h"
#include "uvalue/UvalueGlobals.h"
#include "uvalue/engine/VapourPressure.h"
#include "uvalue/model/TConstruction.h"
#include "uvalue/texts/UvalueVocabulary.h"

#include <QStringList>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

// Expected values below are worked by hand from the Glaser method of
// BS EN ISO 13788: saturation pressures from the Magnus formula, temperatures
// stepping by the thermal resistances, vapour pressures by the vapour
// resistances, build-up = 0.1 × (inflow − outflow pressure gradients) × period
// in ks. Pressures are in hPa, vapour resistances in MN·s/g, build-ups in g/m².

namespace {

using LT = LayerTypes;
using E = UElementTypes;

constexpr int kMasonry = 4;
constexpr int kInsulation = -1;

struct LayerSpec {
    const char* Name;
    double R; // m²K/W
    double Z; // MN·s/g
    LayerTypes Type = LT::id_Normal;
    int Moisture = kMasonry;
};

std::unique_ptr<TLayer> MakeLayer(const LayerSpec& spec) {
    return std::make_unique<TLayer>(TLayerCreationArgs{
        .NewName = QString::fromUtf8(spec.Name),
        .NewResistance = spec.R,
        .NewVpResT = spec.Z,
        .NewLayerType = spec.Type,
        .NewMoistSens = spec.Moisture,
    });
}

// A construction with the interior layers given from the outside inward,
// between surfaces of Rse outside and Rsi inside. Floor-ordered elements keep
// their layers inside first, so their layers are stored in reverse and their
// first surface (the inside one) carries Rsi.
std::unique_ptr<TConstruction> Build(E element, const std::vector<LayerSpec>& outsideIn,
                                     double rse = 0.04, double rsi = 0.13) {
    auto c = std::make_unique<TConstruction>(QStringLiteral("Test"), QString());
    c->ConstructionElement = element;
    const bool insideFirst = IsFloorOrderedElement(element);
    if (insideFirst)
        c->SetSurfRes(rse, rsi, -1, -1);
    else
        c->SetSurfRes(rsi, rse, -1, -1);
    const int n = static_cast<int>(outsideIn.size());
    for (int i = 0; i < n; ++i)
        c->AddLayer(i + 1, false, *MakeLayer(outsideIn[insideFirst ? n - 1 - i : i]));
    return c;
}

// RT = 3.00 (with the surfaces), Zv = 25: a vapour check board on the warm
// side keeps the cold faces dry.
const std::vector<LayerSpec> kDryWall = {
    {"Brick", 0.5, 4}, {"Insulation", 2.0, 1, LT::id_Normal, kInsulation}, {"VCL board", 0.33, 20}};
// RT = 3.00, Zv = 30: a tight sheathing on the cold side, open layers inside.
const std::vector<LayerSpec> kOnePlaneWall = {
    {"Sheathing", 0.1, 20}, {"Insulation", 2.5, 5, LT::id_Normal, kInsulation}, {"Board", 0.23, 5}};
// RT = 3.00, Zv = 70: a tight sheathing and, behind a thin insulation, a
// second fairly tight board.
const std::vector<LayerSpec> kTwoPlaneWall = {{"Sheathing", 0.1, 50},
                                              {"Insulation 1", 0.3, 1, LT::id_Normal, kInsulation},
                                              {"Board", 0.1, 14},
                                              {"Insulation 2", 2.2, 3, LT::id_Normal, kInsulation},
                                              {"Lining", 0.13, 2}};

struct MonthClimate {
    double Te, RHe, Ti, RHi;
};

// The test year: cold November to February (0 °C, 90 %), mild March, April and
// October (12 °C, 80 %), warm May to September (18 °C, 70 %); inside 20 °C and
// 50 % all year, so Pi = 0.5 × 23.3695 = 11.6848 hPa.
constexpr MonthClimate kCold{0, 90, 20, 50};
constexpr MonthClimate kMild{12, 80, 20, 50};
constexpr MonthClimate kWarm{18, 70, 20, 50};
constexpr std::array<MonthClimate, 12> kTestYear{kCold, kCold, kMild, kMild, kWarm, kWarm,
                                                 kWarm, kWarm, kWarm, kMild, kCold, kCold};

void SetMonthlyClimate(TConstruction& c, const std::array<MonthClimate, 12>& year) {
    for (std::size_t m = 0; m < 12; ++m) {
        c.ExtConditions[m] = year[m].Te;
        c.ExtConditions[12 + m] = year[m].RHe;
        c.IntConditions[m] = year[m].Ti;
        c.IntConditions[12 + m] = year[m].RHi;
    }
}

void ExpectMonths(const MonthlyReals& actual, const std::array<double, 12>& expected,
                  double tolerance = 0.002) {
    for (std::size_t m = 0; m < 12; ++m)
        EXPECT_NEAR(actual[m], expected[m], tolerance) << "month " << m + 1;
}

struct YearTotals {
    double AnualTotal, PeakBuildup;
    int PeakMonth, PeakLayer;
    double PeakCumulative;
    int PeakCumulativeLayer;
};

void ExpectYearTotals(const TConstruction& c, const YearTotals& expected) {
    EXPECT_NEAR(c.AnualTotal, expected.AnualTotal, 0.002);
    EXPECT_NEAR(c.OverallPeakBuildup, expected.PeakBuildup, 0.002);
    EXPECT_EQ(c.OverallPeakMonth, expected.PeakMonth);
    EXPECT_EQ(c.OverallPeakLayer, expected.PeakLayer);
    EXPECT_NEAR(c.OverallPeakCumlative, expected.PeakCumulative, 0.002);
    EXPECT_EQ(c.OverallPeakCumlativeLayer, expected.PeakCumulativeLayer);
}

// One pass for January of the test year alone, as the monthly loop makes it.
void RunJanuaryPass(TConstruction& c) {
    c.BuildUpPeriod = 31;
    c.ExternalWntTemp = kCold.Te;
    c.ExternalWntRH = kCold.RHe;
    c.InternalWntTemp = kCold.Ti;
    c.InternalWntRH = kCold.RHi;
    c.ExternalWntPress = SaturationVapourPressure(kCold.Te) * kCold.RHe / 100;
    c.InternalWntPress = SaturationVapourPressure(kCold.Ti) * kCold.RHi / 100;
    CalculateCondensation(c, 1, false);
}

void ExpectNoCondensationAt(const TLayer& layer) {
    SCOPED_TRACE(layer.LayerName.toStdString());
    ExpectMonths(layer.WaterBuildup, {}, 0);
    ExpectMonths(layer.CumlativeBuildup, {}, 0);
    EXPECT_EQ(layer.StartingMonth, 0);
    EXPECT_EQ(layer.PeakMonth, -1);
    EXPECT_EQ(layer.CumlativePeakMonth, -1);
    EXPECT_EQ(layer.GetWinterBuildupBelow(), 0);
}

} // namespace

// ---- Vapour-pressure formulas ----

TEST(VapourPressure, SaturationOverWaterAndIce) {
    const struct {
        double t, expected;
    } cases[] = {
        {0, 6.105},     // 6.105 × exp(0)
        {20, 23.36951}, // 6.105 × exp(17.269 × 20 / 257.3 = 1.342324) = 6.105 × 3.827930
        {5, 8.71865},   // 6.105 × exp(86.345 / 242.3 = 0.356356) = 6.105 × 1.428116
        {-5, 4.01181}, // ice: 6.105 × exp(21.875 × −5 / 260.5 = −0.419866) = 6.105 × 0.657135
        {-10, 2.59333}, // ice: 6.105 × exp(−218.75 / 255.5 = −0.856164) = 6.105 × 0.424788
        {-1e-9, 6.105}, // the two branches meet at 0 °C
    };
    for (const auto& c : cases)
        EXPECT_NEAR(SaturationVapourPressure(c.t), c.expected, 0.00001) << c.t;
    // Over water the value at −5 °C would be 6.105 × exp(−86.345 / 232.3) =
    // 4.2141: below 0 °C the ice constants must be used.
    EXPECT_LT(SaturationVapourPressure(-5), 4.1);
}

TEST(VapourPressure, DewPointIsTheInverseWithItsOwnConstants) {
    const struct {
        double p, expected;
    } cases[] = {
        {0, 0},
        {-3, 0},
        // x = ln(0.16372 × 6.105) = −0.000490; 237.3 x / (17.245 − x): not quite 0.
        {6.105, -0.0067359},
        // x = ln(0.16372 × 23.3695) = 1.341834; 237.3 x / 15.903166 = 20.0223.
        {23.3695, 20.02225},
        // x = ln(1.6372) = 0.492987; 237.3 x / 16.752013 = 6.9834.
        {10, 6.98340},
        // Below 6.105 the ice constants: x = ln(0.65488) = −0.423303;
        // 265.5 x / 22.298303 = −5.0402 (over water it would be −5.69).
        {4, -5.04016},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(DewPointFromVapourPressure(c.p), c.expected, 0.00001) << c.p;
}

TEST(VapourPressure, ExcessByHumidityClassOldAndNewMethod) {
    const struct {
        int humidityClass;
        double te, newMethod, oldMethod;
    } cases[] = {
        // Class 3 at 10 °C: new 0.1 + (0.81 − 0.1) × 10/20 = 0.455; old 1.1 × 0.81 × 0.5.
        {3, 10, 0.455, 0.4455},
        {3, 0, 0.81, 0.81}, // 0.27 × 3 at and below 0 °C, no factor 1.1
        {3, -5, 0.81, 0.81},
        {3, 20, 0.1, 0},
        {3, 25, 0.1, 0},
        // Class 5 floors at 0.2: 0.2 + (1.35 − 0.2) × 0.5 = 0.775; old 1.1 × 1.35 × 0.5.
        {5, 10, 0.775, 0.7425},
        {5, 20, 0.2, 0},
        // Class 1 at 15 °C: 0.1 + (0.27 − 0.1) × 5/20 = 0.1425; old 1.1 × 0.27 × 0.25.
        {1, 15, 0.1425, 0.07425},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "class " << c.humidityClass << " at " << c.te);
        EXPECT_NEAR(VapourPressureExcess(c.humidityClass, true, c.te), c.newMethod, 1e-12);
        EXPECT_NEAR(VapourPressureExcess(c.humidityClass, false, c.te), c.oldMethod, 1e-12);
    }
}

TEST(Condensation, MonthlyInternalConditionsFromExternalTemperatures) {
    const MonthlyReals external{-15, -10, -4, 0, 5, 10, 12, 15, 18, 20, 25, 8};
    // 20 °C up to 10 °C outside, then 20 + (Te − 10)/10 × 5 up to 25 °C at 20 °C.
    const std::array<double, 12> temperature{20, 20, 20, 20, 20, 20, 21, 22.5, 24, 25, 25, 20};
    // Occupancy 1: 35 % up to −10 °C, 35 + (Te + 10) up to 65 % at 20 °C.
    const std::array<double, 12> dry{35, 35, 41, 45, 50, 55, 57, 60, 63, 65, 65, 53};
    const struct {
        int occupancy;
        double offset; // on the occupancy 1 humidities
        bool zero;
    } cases[] = {{1, 0, false}, {2, 5, false}, {0, 0, true}, {3, 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.occupancy);
        ConditionArray conditions{};
        conditions.fill(-1);
        MonthlyInternalConditions(conditions, external, c.occupancy);
        for (std::size_t m = 0; m < 12; ++m) {
            EXPECT_DOUBLE_EQ(conditions[m], temperature[m]) << m;
            EXPECT_DOUBLE_EQ(conditions[12 + m], c.zero ? 0 : dry[m] + c.offset) << m;
        }
    }
}

// ---- The Glaser walk and the design case ----

TEST(Condensation, DesignCaseWithOnePlane) {
    auto c = Build(E::id_UWall, kOnePlaneWall);
    c->Use2003CondensationMethod = false;
    // The default BS 5250 climate: winter 5 °C 95 % outside, 15 °C 65 %
    // inside, 60 days; summer 18 °C 65 % outside, 15 °C 65 % inside.
    ASSERT_EQ(c->BuildUpPeriod, 60);
    CalculateCondensation(*c, -1, false);

    // Pe = 0.95 × 8.71865 = 8.28272, Pi = 0.65 × 17.04407 = 11.07865,
    // ΔT = 10, ΔP = 2.79593; RT = 3.00, Zv = 30.
    const TLayer& rse = *c->Layer(0);
    EXPECT_DOUBLE_EQ(rse.InterfaceTempAbove, 5);
    EXPECT_NEAR(rse.InterfaceTempBelow, 5.13333, 0.00001); // 5 + 0.04/3 × 10
    EXPECT_NEAR(rse.VPBelow, 8.28272, 0.00001);            // the surface has no Z
    // Dew point of Pe: x = ln(0.16372 × 8.28272) = 0.304574; 237.3 x / 16.940426.
    EXPECT_NEAR(rse.DewTempAbove, 4.26644, 0.0001);

    // Position 1 at 5 + 0.14/3 × 10 = 5.4667 °C: Psat = 6.105 × exp(0.388867)
    // = 9.00675. The line reaches 8.28272 + 20/30 × 2.79593 = 10.14667 there,
    // above Psat: a condensation plane held at 9.00675.
    const TLayer& sheathing = *c->Layer(1);
    EXPECT_NEAR(sheathing.InterfaceTempAbove, 5.13333, 0.00001);
    EXPECT_NEAR(sheathing.InterfaceTempBelow, 5.46667, 0.00001);
    EXPECT_NEAR(sheathing.SVPBelow, 9.00675, 0.00001);
    EXPECT_EQ(sheathing.VPBelow, sheathing.SVPBelow);
    EXPECT_NEAR(sheathing.DewTempBelow, 5.46739, 0.0001); // x = 0.388377 → 237.3 x / 16.856623

    // From the plane the line runs to Pi over the remaining Z 10: position 2
    // at 5 + 2.64/3 × 10 = 13.8 °C gets 9.00675 + 5/10 × 2.07190 = 10.04270,
    // position 3 (14.5667 °C) reaches Pi.
    const TLayer& insulation = *c->Layer(2);
    EXPECT_NEAR(insulation.InterfaceTempBelow, 13.8, 0.00001);
    EXPECT_NEAR(insulation.VPBelow, 10.04270, 0.00001);
    EXPECT_NEAR(c->Layer(3)->InterfaceTempBelow, 14.56667, 0.00001);
    EXPECT_NEAR(c->Layer(3)->VPBelow, 11.07865, 0.00001);
    const TLayer& rsi = *c->Layer(4);
    EXPECT_DOUBLE_EQ(rsi.InterfaceTempBelow, 15);
    EXPECT_NEAR(rsi.VPBelow, 11.07865, 0.00001);

    // Build-up over 60 days = 5184 ks:
    // 0.1 × ((11.07865 − 9.00675)/10 − (9.00675 − 8.28272)/20) × 5184
    // = 0.1 × (0.207190 − 0.036202) × 5184 = 88.640 g/m².
    EXPECT_NEAR(sheathing.GetWinterBuildupBelow(), 88.640, 0.01);
    // Summer at the same plane: Pe = 0.65 × 20.62830 = 13.40840, face at
    // 18 − 0.14/3 × 3 = 17.86 °C with Psat 20.44742:
    // 0.1 × ((11.07865 − 20.44742)/10 − (20.44742 − 13.40840)/20) × 5184
    // = 0.1 × (−0.936877 − 0.351951) × 5184 = −668.128 g/m² (it dries).
    EXPECT_NEAR(sheathing.SumInterfaceTempBelow, 17.86, 0.00001);
    EXPECT_NEAR(sheathing.GetSummerBuildupBelow(), -668.128, 0.01);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(c->Layer(i)->GetWinterBuildupAbove(), 0);
        EXPECT_EQ(c->Layer(i)->GetSummerBuildupAbove(), 0);
    }
    EXPECT_EQ(insulation.GetWinterBuildupBelow(), 0);
    EXPECT_EQ(c->Layer(3)->GetSummerBuildupBelow(), 0);

    EXPECT_NEAR(GetTotalWinterBuildup(*c), 88.640, 0.01);
    EXPECT_NEAR(GetTotalSummerBuildup(*c), -0.668128, 0.00001); // per 1000
    EXPECT_DOUBLE_EQ(GetExtTemp(*c), 5);
    EXPECT_DOUBLE_EQ(GetIntTemp(*c), 15);
    // Winter: lowest 4.27 (dew point outside) → 0, highest 15 → 20.
    EXPECT_EQ(GetBottomTemp(*c, false), 0);
    EXPECT_EQ(GetTopTemp(*c, false), 20);
    // Summer: 18 °C outside is the highest → 20; lowest dew point inside
    // (x = ln(0.16372 × 11.07865) = 0.595422 → 8.49) → 0.
    EXPECT_EQ(GetTopTemp(*c, true), 20);
    EXPECT_EQ(GetBottomTemp(*c, true), 0);
}

TEST(Condensation, TemperaturesStepByUnroundedResistancesOverTheRoundedTotal) {
    // Insulation of R 2.53 counts as 2.50 in the total (round-down setting on)
    // but steps the temperature by 2.53: RT = 0.04 + 2.50 + 0.33 + 0.13 = 3.00.
    auto c = Build(E::id_UWall,
                   {{"Insulation", 2.53, 5, LT::id_Normal, kInsulation}, {"Board", 0.33, 5}});
    c->ExternalWntTemp = 0;
    c->InternalWntTemp = 20;
    CalculateCondensation(*c, -1, false);
    EXPECT_NEAR(c->Layer(1)->InterfaceTempBelow, 2.57 / 3 * 20, 1e-9); // 17.1333, not 17.0
    EXPECT_NEAR(c->Layer(2)->InterfaceTempBelow, 2.90 / 3 * 20, 1e-9); // 19.3333
    // The internal surface would reach 3.03/3 × 20 = 20.2 °C; the walk ends at Ti.
    EXPECT_DOUBLE_EQ(c->Layer(3)->InterfaceTempBelow, 20);
}

TEST(Condensation, PitchedRoofScalesResistancesUntilTheLoftSpace) {
    // Roof pitch 60°: cos 60° = 0.5 for the layers outside the loft space,
    // 1 from the loft space on. RT = 0.04 × 0.5 + 0.2 × 0.5 + 0.2 + 2.5 + 0.1 = 2.92.
    auto c = Build(
        E::id_UPitchedRoofz,
        {{"Sarking", 0.2, 10}, {"Loft space", 0.2, 0, LT::id_LoftSpace}, {"Ceiling", 2.5, 10}},
        0.04, 0.1);
    c->RoofPitch = 60;
    c->ExternalWntTemp = 0;
    c->InternalWntTemp = 20;
    CalculateCondensation(*c, -1, false);
    EXPECT_NEAR(c->Layer(0)->InterfaceTempBelow, 0.02 / 2.92 * 20, 1e-9); // 0.1370
    EXPECT_NEAR(c->Layer(1)->InterfaceTempBelow, 0.12 / 2.92 * 20, 1e-9); // 0.8219
    EXPECT_NEAR(c->Layer(2)->InterfaceTempBelow, 0.32 / 2.92 * 20, 1e-9); // 2.1918
    EXPECT_NEAR(c->Layer(3)->InterfaceTempBelow, 2.82 / 2.92 * 20, 1e-9); // 19.3151
}

TEST(Condensation, DirectionalRegionsTakeTheResistancesOfTheHeatFlow) {
    // Australian surfaces: outside 0.03 outward and 0.04 inward, inside 0.12.
    gUvalue.DefaultUvalueRegionID = static_cast<int>(UValueRegions::id_Australia_UvalueRegion);
    const struct {
        bool directional;
        double te, expected;
    } cases[] = {
        // Warmer outside: inward, RT = 0.04 + 2.0 + 0.12 = 2.16: 30 − 0.04/2.16 × 10.
        {true, 30, 29.81481},
        // Colder outside: outward, RT = 2.15: 10 + 0.03/2.15 × 10.
        {true, 10, 10.13953},
        // Not directional: the plain resistance 0.03: 30 − 0.03/2.15 × 10.
        {false, 30, 29.86047},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.directional << " at " << k.te);
        auto c = Build(E::id_UWall, {{"Panel", 2.0, 10}}, 0.03, 0.12);
        ASSERT_EQ(c->ConstructionProjectRegion, UValueRegions::id_Australia_UvalueRegion);
        c->ExternalWntTemp = k.te;
        c->InternalWntTemp = 20;
        CalculateCondensation(*c, -1, k.directional);
        EXPECT_NEAR(c->Layer(0)->InterfaceTempBelow, k.expected, 0.00001);
    }
}

// ---- The year ----

TEST(Condensation, YearWithoutCondensation) {
    auto c = Build(E::id_UWall, kDryWall);
    SetMonthlyClimate(*c, kTestYear);

    // One January pass alone records the drying potentials. Pe = 0.9 × 6.105
    // = 5.4945, Pi = 11.68476; position 1 at 0.54/3 × 20 = 3.6 °C, Psat 7.90247,
    // gets 5.4945 + 4/25 × 6.19026 = 6.48494: below, like every face.
    // Position 1 (Zo 4, Zi 21): 0.1 × ((11.68476 − 7.90247)/21 − (7.90247 −
    // 5.4945)/4) × 31 × 86.4 = 0.1 × (0.180109 − 0.601993) × 2678.4 = −112.997.
    // Position 3 (Zo 25, nothing inside it: that term is 0) at 19.1333 °C,
    // Psat 22.14485: −0.1 × (22.14485 − 5.4945)/25 × 2678.4 = −178.385.
    RunJanuaryPass(*c);
    EXPECT_NEAR(c->Layer(1)->VPBelow, 6.48494, 0.00001);
    EXPECT_NEAR(c->Layer(1)->WaterBuildup[0], -112.997, 0.002);
    EXPECT_NEAR(c->Layer(3)->WaterBuildup[0], -178.385, 0.002);

    // Over the year no face condenses: the non-positive potentials of every
    // month are cleared and nothing accumulates.
    CalculateMonthlyCondensation(*c, false);
    for (int i = 1; i <= 3; ++i)
        ExpectNoCondensationAt(*c->Layer(i));
    EXPECT_EQ(c->AnualTotal, 0);
    EXPECT_EQ(c->OverallPeakBuildup, 0);
    EXPECT_EQ(c->OverallPeakCumlative, 0);
    EXPECT_EQ(GetTotalWinterBuildup(*c), 0);
    EXPECT_EQ(GetTotalSummerBuildup(*c), 0);
}

TEST(Condensation, YearWithOnePlaneCondensingNovemberToFebruary) {
    // RT = 3.00, Zv = 30; the sheathing's inner face (position 1) sits at
    // 0.14/3 of the temperature difference.
    //
    // Cold month (0 °C, 90 %): Pe = 5.4945. Face at 0.9333 °C, Psat = 6.105 ×
    //   exp(17.269 × 0.9333 / 238.2333 = 0.067655) = 6.53233; the line reaches
    //   5.4945 + 20/30 × 6.19026 = 9.62134 there: a plane. Rate
    //   0.1 × ((11.68476 − 6.53233)/10 − (6.53233 − 5.4945)/20)
    //   = 0.1 × (0.515243 − 0.051892) = 0.0463352 g/m²·ks = 4.003357 a day
    //   (86.4 ks): January 124.104, February (28 d) 112.094, November (30 d)
    //   120.101, December 124.104.
    // Mild month (12 °C, 80 %): Pe = 0.8 × 14.01808 = 11.21446. Face at
    //   12 + 0.14/3 × 8 = 12.3733 °C, Psat 14.36690; the line gives 11.21446 +
    //   20/30 × 0.47030 = 11.52799: no plane. Potential (Zo 20, Zi 10):
    //   0.1 × ((11.68476 − 14.36690)/10 − (14.36690 − 11.21446)/20)
    //   = 0.1 × (−0.268214 − 0.157622) → −3.679223 a day: March −114.056,
    //   April −110.377.
    // Warm month (18 °C, 70 %): Pe = 0.7 × 20.62830 = 14.43981. Face at
    //   18.0933 °C, Psat 20.74966: 0.1 × ((11.68476 − 20.74966)/10 −
    //   (20.74966 − 14.43981)/20) = 0.1 × (−0.906490 − 0.315493) → −10.557929 a
    //   day: May −327.296.
    // The first month with a build-up is January; December and November also
    // condense and October does not, so the season starts in November.
    // Running totals from November: 120.101, 244.205, 368.309, 480.403 (Feb),
    // 366.347 (Mar), 255.970 (Apr), and 255.970 − 327.296 < 0 gives 0 in May.
    // From June to October the total stays 0 with drying only: shown as 0.
    auto c = Build(E::id_UWall, kOnePlaneWall);
    SetMonthlyClimate(*c, kTestYear);
    CalculateMonthlyCondensation(*c, false);

    const TLayer& plane = *c->Layer(1);
    EXPECT_EQ(plane.StartingMonth, 11);
    ExpectMonths(plane.WaterBuildup,
                 {124.104, 112.094, -114.056, -110.377, -327.296, 0, 0, 0, 0, 0, 120.101, 124.104});
    ExpectMonths(plane.CumlativeBuildup,
                 {368.309, 480.403, 366.347, 255.970, 0, 0, 0, 0, 0, 0, 120.101, 244.205});
    // January and December tie at 124.104; the first month counts.
    EXPECT_NEAR(plane.PeakBuildup, 124.104, 0.002);
    EXPECT_EQ(plane.PeakMonth, 1);
    EXPECT_NEAR(plane.CumlativePeakBuildup, 480.403, 0.002);
    EXPECT_EQ(plane.CumlativePeakMonth, 2);
    // The insulation and board faces stay below saturation all year.
    ExpectNoCondensationAt(*c->Layer(2));
    ExpectNoCondensationAt(*c->Layer(3));

    ExpectYearTotals(*c, {0, 124.104, 1, 1, 480.403, 1}); // dry by the end of the year

    // With the 2003 method the design case is the coldest month (January, the
    // first of the four at 0 °C) over its 31 days: the January build-up.
    EXPECT_EQ(c->ColdestMonth, 1);
    EXPECT_EQ(c->WarmestMonth, 5);
    EXPECT_EQ(c->BuildUpPeriod, 31);
    EXPECT_NEAR(plane.GetWinterBuildupBelow(), 124.104, 0.002);
}

TEST(Condensation, YearWithTwoPlanes) {
    // RT = 3.00, Zv = 70.
    // Cold month: position 1 at 0.9333 °C (Psat 6.53233) is reached by
    //   5.4945 + 50/70 × 6.19026 = 9.91612: plane 1; the line restarts from
    //   6.53233 towards 11.68476 over the remaining Z 20. Position 2 at
    //   0.44/3 × 20 = 2.9333 °C (Psat 7.53809) gets 6.53233 + 1/20 × 5.15243 =
    //   6.78995: below. Position 3 at 0.54/3 × 20 = 3.6 °C (Psat 7.90247) gets
    //   6.78995 + 14/20 × 5.15243 = 10.39665: plane 2. The faces inside stay
    //   below saturation. Segments: Z 50 outside plane 1, 15 between, 5 inside.
    //   Plane 1: 0.1 × ((7.90247 − 6.53233)/15 − (6.53233 − 5.4945)/50)
    //   = 0.1 × (0.091343 − 0.020757) → 0.609864 a day: 18.906 Jan, 17.076
    //   Feb, 18.296 Nov, 18.906 Dec.
    //   Plane 2: 0.1 × ((11.68476 − 7.90247)/5 − 0.091343)
    //   = 0.1 × (0.756458 − 0.091343) → 5.746596 a day: 178.144, 160.905,
    //   172.398, 178.144.
    //   Position 2 has no plane and a positive potential, 0.1 × ((11.68476 −
    //   7.53809)/19 − (7.53809 − 5.4945)/51) > 0: recorded as 0.
    // Mild month: no plane. Position 1 (Zo 50, Zi 20): 0.1 × ((11.68476 −
    //   14.36690)/20 − (14.36690 − 11.21446)/50) → −1.703426 a day: March
    //   −52.806, April −51.103. Position 3 (Zo 65, Zi 5) at 13.44 °C, Psat
    //   15.40589: 0.1 × ((11.68476 − 15.40589)/5 − (15.40589 − 11.21446)/65)
    //   → −6.987250 a day: −216.605, −209.618.
    // Warm month: position 3 at 18.36 °C, Psat 21.09986: 0.1 × ((11.68476 −
    //   21.09986)/5 − (21.09986 − 14.43981)/65) → −17.154567 a day: May
    //   −531.792.
    // Plane 1 from November: 18.296, 37.202, 56.107, 73.184, 20.377 (Mar), 0
    //   in April. Plane 2: 172.398, 350.542, 528.687, 689.592, 472.987, 263.369
    //   (Apr), 0 in May.
    auto c = Build(E::id_UWall, kTwoPlaneWall);
    SetMonthlyClimate(*c, kTestYear);

    RunJanuaryPass(*c);
    EXPECT_EQ(c->Layer(2)->WaterBuildup[0], 0);
    EXPECT_NEAR(c->Layer(3)->VPBelow, 7.90247, 0.00001);

    CalculateMonthlyCondensation(*c, false);
    const TLayer& outer = *c->Layer(1);
    EXPECT_EQ(outer.StartingMonth, 11);
    ExpectMonths(outer.WaterBuildup,
                 {18.906, 17.076, -52.806, -51.103, 0, 0, 0, 0, 0, 0, 18.296, 18.906});
    ExpectMonths(outer.CumlativeBuildup,
                 {56.107, 73.184, 20.377, 0, 0, 0, 0, 0, 0, 0, 18.296, 37.202});
    EXPECT_EQ(outer.CumlativePeakMonth, 2);

    const TLayer& inner = *c->Layer(3);
    EXPECT_EQ(inner.StartingMonth, 11);
    ExpectMonths(inner.WaterBuildup,
                 {178.144, 160.905, -216.605, -209.618, -531.792, 0, 0, 0, 0, 0, 172.398, 178.144});
    ExpectMonths(inner.CumlativeBuildup,
                 {528.687, 689.592, 472.987, 263.369, 0, 0, 0, 0, 0, 0, 172.398, 350.542});
    EXPECT_EQ(inner.PeakMonth, 1);

    for (int i : {2, 4, 5})
        ExpectNoCondensationAt(*c->Layer(i));
    ExpectYearTotals(*c, {0, 178.144, 1, 3, 689.592, 3});

    // Design case by the 2003 method: winter = January (31 days), summer = May,
    // the first of the 18 °C months. Winter build-ups are January's. Summer at
    // the winter planes, Pe 14.43981, planes at 18.0933 °C (20.74966) and
    // 18.36 °C (21.09986), Pi 11.68476, over 2678.4 ks:
    //   plane 1: 0.1 × ((21.09986 − 20.74966)/15 − (20.74966 − 14.43981)/50)
    //   × 2678.4 = 0.1 × (0.023347 − 0.126197) × 2678.4 = −27.548;
    //   plane 2: 0.1 × ((11.68476 − 21.09986)/5 − 0.023347) × 2678.4 = −510.601.
    EXPECT_EQ(c->WarmestMonth, 5);
    EXPECT_NEAR(outer.GetWinterBuildupBelow(), 18.906, 0.002);
    EXPECT_NEAR(inner.GetWinterBuildupBelow(), 178.144, 0.002);
    EXPECT_NEAR(outer.GetSummerBuildupBelow(), -27.548, 0.002);
    EXPECT_NEAR(inner.GetSummerBuildupBelow(), -510.601, 0.002);
    EXPECT_NEAR(GetTotalWinterBuildup(*c), 197.050, 0.004);
    EXPECT_NEAR(GetTotalSummerBuildup(*c), -0.538149, 0.000004);
}

TEST(Condensation, APlaneThatWouldDryOutIsDropped) {
    // Board cladding fixed directly onto OSB over mineral wool, no vapour
    // control layer: RT = 0.04 + 0.11 + 0.15 + 2.45 + 0.12 + 0.13 = 3.00,
    // Z = 10 + 30 + 4 + 2 = 46. January of the test year: Pe = 5.4945,
    // Pi = 11.68476, 31 days = 2678.4 ks.
    //   Cladding's inner face (position 1, Z 10) at 0.15/3 × 20 = 1 °C:
    //   Psat = 6.105 × exp(17.269 / 238.3) = 6.56384. The walk's line reaches
    //   5.4945 + 10/46 × 6.19026 = 6.84021 there: a candidate plane.
    //   OSB's inner face (position 2, Z 40) at 2 °C: Psat = 6.105 ×
    //   exp(34.538 / 239.3) = 7.05289. From the first candidate the line
    //   reaches 6.56384 + 30/36 × 5.12092 = 10.83127 there: a second one.
    //   With both, the outer one takes up 0.1 × ((7.05289 − 6.56384)/30 −
    //   (6.56384 − 5.4945)/10) × 2678.4 = 0.1 × (0.016302 − 0.106934) ×
    //   2678.4 = −24.275 g/m²: it would dry out, so it is no plane. The line
    //   runs straight from Pe to the OSB's face: at the cladding's face
    //   5.4945 + 10/40 × 1.55839 = 5.88410, below its 6.56384.
    //   Build-up at the OSB's face: 0.1 × ((11.68476 − 7.05289)/6 −
    //   1.55839/40) × 2678.4 = 0.1 × (0.771978 − 0.038960) × 2678.4 =
    //   196.332 g/m² (the walk alone gave 202.400, with the outflow to the
    //   dropped plane).
    //   Inside the plane: the wool's face (Z 44) gets 7.05289 + 4/6 ×
    //   4.63187 = 10.14080, the plasterboard's face (Z 46) reaches Pi.
    //   January's values at the other faces are their drying potentials:
    //   the cladding's face 0.1 × ((11.68476 − 6.56384)/36 − 1.06934/10) ×
    //   2678.4 = +9.458, positive, so 0; the wool's face at 18.3333 °C (Psat
    //   21.06461) 0.1 × ((11.68476 − 21.06461)/2 − (21.06461 − 5.4945)/44) ×
    //   2678.4 = −1350.929.
    const std::vector<LayerSpec> wall = {{"Cladding board", 0.11, 10},
                                         {"OSB", 0.15, 30},
                                         {"Mineral wool", 2.45, 4, LT::id_Normal, kInsulation},
                                         {"Plasterboard", 0.12, 2}};
    auto c = Build(E::id_UWall, wall);
    SetMonthlyClimate(*c, kTestYear);
    // The same conditions in summer: the summer walk must find the same line.
    c->ExternalSumTemp = kCold.Te;
    c->ExternalSumRH = kCold.RHe;
    c->InternalSumTemp = kCold.Ti;
    c->InternalSumRH = kCold.RHi;
    c->SetDesignVapourPressures();
    RunJanuaryPass(*c);

    const TLayer& cladding = *c->Layer(1);
    const TLayer& osb = *c->Layer(2);
    const struct {
        int position;
        double svp, vp, dewPoint;
        bool plane;
    } faces[] = {
        // Dew point of 5.88410, below 6.105 hPa: x = ln(0.16372 × 5.88410) =
        // −0.037344, 265.5 x / 21.912344 = −0.45248; the walk gave 0.99 °C.
        {1, 6.56384, 5.88410, -0.45248, false},
        {2, 7.05289, 7.05289, 1.99596, true},
        {3, 21.06461, 10.14080, 7.18745, false}, // x = 0.506970
        {4, 22.14485, 11.68476, 9.27516, false}, // x = 0.648687
    };
    for (const auto& f : faces) {
        SCOPED_TRACE(f.position);
        const TLayer& layer = *c->Layer(f.position);
        EXPECT_NEAR(layer.SVPBelow, f.svp, 0.00001);
        EXPECT_NEAR(layer.VPBelow, f.vp, 0.00001);
        EXPECT_NEAR(layer.DewTempBelow, f.dewPoint, 0.00001);
        EXPECT_EQ(layer.VPBelow == layer.SVPBelow, f.plane);
        EXPECT_DOUBLE_EQ(layer.SumVPBelow, layer.VPBelow);
        EXPECT_DOUBLE_EQ(layer.SumDewTempBelow, layer.DewTempBelow);
        // Each face's outer side is the face before it.
        EXPECT_DOUBLE_EQ(layer.VPAbove, c->Layer(f.position - 1)->VPBelow);
    }
    EXPECT_DOUBLE_EQ(osb.VPAbove, cladding.VPBelow);

    EXPECT_EQ(cladding.GetWinterBuildupBelow(), 0);
    EXPECT_NEAR(osb.GetWinterBuildupBelow(), 196.332, 0.002);
    EXPECT_NEAR(GetTotalWinterBuildup(*c), 196.332, 0.002);
    EXPECT_EQ(cladding.WaterBuildup[0], 0);
    EXPECT_NEAR(osb.WaterBuildup[0], 196.332, 0.002);
    EXPECT_NEAR(c->Layer(3)->WaterBuildup[0], -1350.929, 0.002);
}

TEST(Condensation, YearLeavingWaterAtTheEndOfTheYear) {
    // The one-plane wall with every month cold: each month condenses, the
    // total never falls, and the year ends with the sum of all twelve:
    // 4.003357 a day × 365 days = 1461.225 g/m². Stepping back twelve months
    // from January lands on January again, so the season is taken to start
    // in February (the running totals then end in January).
    auto c = Build(E::id_UWall, kOnePlaneWall);
    std::array<MonthClimate, 12> winter{};
    winter.fill(kCold);
    SetMonthlyClimate(*c, winter);
    CalculateMonthlyCondensation(*c, false);
    const TLayer& plane = *c->Layer(1);
    EXPECT_EQ(plane.StartingMonth, 2);
    EXPECT_NEAR(plane.CumlativeBuildup[0], 1461.225, 0.01);
    EXPECT_NEAR(plane.CumlativeBuildup[1], 112.094, 0.002); // February, 28 days
    EXPECT_NEAR(c->AnualTotal, 1461.225, 0.01);
    EXPECT_EQ(c->AnualTotalInterface, 1);
    EXPECT_EQ(c->OverallPeakCumlativeLayer, 1);
}

TEST(Condensation, Use2003MethodTakesTheColdestAndWarmestMonths) {
    std::array<MonthClimate, 12> year{};
    const double te[12] = {-2, 1, 4, 8, 12, 15, 19, 19, 14, 9, 4, -2};
    for (std::size_t m = 0; m < 12; ++m)
        year[m] = {te[m], 80.0 + static_cast<double>(m), 20, 40.0 + static_cast<double>(m)};

    // January (−2 °C, the first of the two coldest) and July (19 °C, before
    // August): winter from January over 31 days, summer from July.
    auto c = Build(E::id_UWall, kOnePlaneWall);
    SetMonthlyClimate(*c, year);
    CalculateMonthlyCondensation(*c, false);
    EXPECT_EQ(c->ColdestMonth, 1);
    EXPECT_EQ(c->WarmestMonth, 7);
    EXPECT_EQ(c->BuildUpPeriod, 31);
    EXPECT_EQ(c->ExternalWntTemp, -2);
    EXPECT_EQ(c->ExternalWntRH, 80);
    EXPECT_EQ(c->InternalWntRH, 40);
    EXPECT_EQ(c->ExternalSumTemp, 19);
    EXPECT_EQ(c->ExternalSumRH, 86);
    EXPECT_EQ(c->InternalSumRH, 46);
    // Ice constants below 0 °C: 0.8 × 5.17104 (exp(21.875 × −2 / 263.5) = 0.847017).
    EXPECT_NEAR(c->ExternalWntPress, 4.13683, 0.00001);
    EXPECT_NEAR(c->InternalSumPress, SaturationVapourPressure(20) * 0.46, 1e-12);
    EXPECT_DOUBLE_EQ(c->Layer(0)->InterfaceTempAbove, -2);

    // A February coldest month gives its 28 days.
    year[1].Te = -3;
    auto february = Build(E::id_UWall, kOnePlaneWall);
    SetMonthlyClimate(*february, year);
    CalculateMonthlyCondensation(*february, false);
    EXPECT_EQ(february->ColdestMonth, 2);
    EXPECT_EQ(february->BuildUpPeriod, 28);

    // Without the 2003 method the design conditions stay as entered.
    auto kept = Build(E::id_UWall, kOnePlaneWall);
    kept->Use2003CondensationMethod = false;
    SetMonthlyClimate(*kept, year);
    CalculateMonthlyCondensation(*kept, false);
    EXPECT_EQ(kept->ColdestMonth, 1);
    EXPECT_EQ(kept->WarmestMonth, 1);
    EXPECT_EQ(kept->BuildUpPeriod, 60);
    EXPECT_EQ(kept->ExternalWntTemp, 5);
    EXPECT_EQ(kept->ExternalWntRH, 95);
    EXPECT_EQ(kept->InternalWntTemp, 15);
    EXPECT_EQ(kept->InternalWntRH, 65);
    EXPECT_NEAR(kept->ExternalWntPress, 8.28272, 0.00001);
    EXPECT_NEAR(kept->Layer(1)->GetWinterBuildupBelow(), 88.640, 0.01); // the 60-day case
}

TEST(Condensation, FloorIsWalkedFromItsOutsideFace) {
    // A floor keeps its layers inside first. Walked from the outside (its last
    // position) it must give the same results as the wall with the same
    // layers: taking the layers in list order would put the outside vapour
    // pressure on the inside segment and give wrong build-ups.
    auto wall = Build(E::id_UWall, kTwoPlaneWall);
    auto floor = Build(E::id_UFloor, kTwoPlaneWall);
    for (TConstruction* c : {wall.get(), floor.get()}) {
        SetMonthlyClimate(*c, kTestYear);
        CalculateMonthlyCondensation(*c, false);
    }
    const int n = wall->LayerCount();
    ASSERT_EQ(floor->LayerCount(), n);
    for (int i = 0; i < n; ++i) {
        const TLayer& w = *wall->Layer(i);
        const TLayer& f = *floor->Layer(n - 1 - i);
        SCOPED_TRACE(w.LayerName.toStdString());
        if (i > 0 && i < n - 1) {
            ASSERT_EQ(f.LayerName, w.LayerName);
        }
        EXPECT_DOUBLE_EQ(f.InterfaceTempAbove, w.InterfaceTempAbove);
        EXPECT_DOUBLE_EQ(f.InterfaceTempBelow, w.InterfaceTempBelow);
        EXPECT_DOUBLE_EQ(f.VPBelow, w.VPBelow);
        EXPECT_DOUBLE_EQ(f.SumVPBelow, w.SumVPBelow);
        EXPECT_DOUBLE_EQ(f.GetWinterBuildupBelow(), w.GetWinterBuildupBelow());
        EXPECT_DOUBLE_EQ(f.GetSummerBuildupBelow(), w.GetSummerBuildupBelow());
        EXPECT_EQ(f.StartingMonth, w.StartingMonth);
        for (std::size_t m = 0; m < 12; ++m) {
            EXPECT_DOUBLE_EQ(f.WaterBuildup[m], w.WaterBuildup[m]) << m;
            EXPECT_DOUBLE_EQ(f.CumlativeBuildup[m], w.CumlativeBuildup[m]) << m;
        }
    }
    EXPECT_NEAR(floor->Layer(3)->GetWinterBuildupBelow(), 178.144, 0.002);
    EXPECT_DOUBLE_EQ(floor->OverallPeakBuildup, wall->OverallPeakBuildup);
    EXPECT_EQ(floor->OverallPeakLayer, 3); // the board is at position 3 either way round
    EXPECT_DOUBLE_EQ(GetExtTemp(*floor), 0);
    EXPECT_DOUBLE_EQ(GetIntTemp(*floor), 20);
}

// ---- Zero vapour resistance ----

namespace {
QStringList gLogged;
void RecordLog(QtMsgType, const QMessageLogContext& context, const QString& message) {
    gLogged << QString::fromLatin1(context.category) + QStringLiteral(": ") + message;
}

class LogRecorder {
public:
    LogRecorder() : m_previous(qInstallMessageHandler(RecordLog)) { gLogged.clear(); }
    ~LogRecorder() { qInstallMessageHandler(m_previous); }
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

private:
    QtMessageHandler m_previous;
};

const QString kZeroVapourText = QStringLiteral(
    "Layer \"Foil\" has zero vapour resistance so condensation predication cannot be performed.");
} // namespace

TEST(Condensation, ZeroVapourResistanceIsReportedForTheFirstSuchLayer) {
    auto c =
        Build(E::id_UWall, {{"Brick", 0.5, 4}, {"Foil", 0, 0, LT::id_Membrane}, {"Wrap", 0, 0}});
    EXPECT_TRUE(CheckZeroVapourResistance(*c, true));
    ASSERT_EQ(TestUser().messages().size(), 1u);
    EXPECT_EQ(TestUser().messages()[0].kind, MessageKind::Error);
    EXPECT_EQ(TestUser().messages()[0].text, kZeroVapourText);

    TestUser().clear();
    EXPECT_FALSE(CheckZeroVapourResistance(*c, false)); // not asked: no check
    EXPECT_TRUE(TestUser().messages().empty());
}

TEST(Condensation, ZeroVapourResistanceWhileMessagesAreSuppressedIsStillFound) {
    auto c = Build(E::id_UWall, {{"Brick", 0.5, 4}, {"Foil", 0, 0, LT::id_Membrane}});
    LogRecorder log;
    bool found = false;
    {
        SuppressMessagesGuard suppress;
        found = CheckZeroVapourResistance(*c, true);
    }
    // The caller still learns that the prediction is not valid; nobody is
    // asked, and the log keeps the text.
    EXPECT_TRUE(found);
    EXPECT_TRUE(TestUser().messages().empty());
    ASSERT_EQ(gLogged.size(), 1);
    EXPECT_TRUE(gLogged[0].startsWith(QStringLiteral("calvix.messages: ")));
    EXPECT_TRUE(gLogged[0].endsWith(kZeroVapourText));
}

TEST(Condensation, ZeroVapourResistanceInAutomationNeverBlocks) {
    auto c = Build(E::id_UWall, {{"Foil", 0, 0, LT::id_Membrane}});
    gCore.GlobalRunningAsMode = RunningAsModes::id_ComObject;
    EXPECT_TRUE(CheckZeroVapourResistance(*c, true));
    EXPECT_TRUE(TestUser().messages().empty()); // nobody is asked
}

TEST(Condensation, ZeroVapourResistanceOfLayersThatMayHaveNone) {
    const struct {
        LayerTypes type;
        bool reported;
    } cases[] = {
        {LT::id_UnVentedClearCavityz, false},
        {LT::id_LoftSpace, false},
        {LT::id_VariableLayer, false},
        {LT::id_BridgedCavity, false},
        {LT::id_VentedClearCavityz, false},
        {LT::id_BridgedFloorSlab, false},
        {LT::id_BridgedFloorSlabScreed, false},
        {LT::id_TimberFloorDeck, false},
        {LT::id_VentedClearCavity6946_2007, false},
        {LT::id_SlightlyVentedCavity6946_2007, false},
        {LT::id_AuzSubfloorAirFilm, false},
        {LT::id_NormalUndefinedLayerType, true},
        {LT::id_Normal, true},
        {LT::id_Membrane, true},
        {LT::id_Composite, true},
        {LT::id_FixedVPRes, true},
        {LT::id_TapperedLayer, true},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(static_cast<int>(k.type));
        auto c = Build(E::id_UWall, {{"Brick", 0.5, 4}, {"Foil", 0, 0, k.type}});
        EXPECT_EQ(CheckZeroVapourResistance(*c, true), k.reported);
    }
    // A negative resistance counts as none.
    auto negative = Build(E::id_UWall, {{"Foil", 0, -1}});
    EXPECT_TRUE(CheckZeroVapourResistance(*negative, true));
}

TEST(Condensation, ZeroVapourResistanceOutsideAVentedCavity) {
    // While "SetAllToZero" is on, layers outside a vented cavity count 0 on
    // purpose and are not reported; with it off a zero there is reported.
    auto c = Build(E::id_UWall, {{"Foil", 0.1, 5}, {"Cavity", 0.18, 0, LT::id_VentedClearCavityz}});
    c->Layer(1)->OutsideVentedCavity = true;
    gUvalue.SetAllToZero = true;
    EXPECT_EQ(c->Layer(1)->getVpResT(), 0);
    EXPECT_FALSE(CheckZeroVapourResistance(*c, true));
    c->Layer(1)->OutsideVentedCavity = false;
    c->Layer(1)->OutsideVentedCavity6946_2007 = true;
    EXPECT_FALSE(CheckZeroVapourResistance(*c, true));

    gUvalue.SetAllToZero = false;
    c->Layer(1)->SetVpResT(0);
    EXPECT_TRUE(CheckZeroVapourResistance(*c, true));
}

TEST(Condensation, CalculationCompletesAndChecksAtItsEnd) {
    // No vapour resistance anywhere: every pressure step is 0 through Over,
    // the calculation completes, and the check at its end reports the foil.
    auto c = Build(E::id_UWall, {{"Foil", 2.0, 0, LT::id_Membrane}});
    SetMonthlyClimate(*c, kTestYear);
    CalculateMonthlyCondensation(*c, true);
    ASSERT_EQ(TestUser().messages().size(), 1u);
    EXPECT_EQ(TestUser().messages()[0].text, kZeroVapourText);
    EXPECT_EQ(c->OverallPeakBuildup, 0);

    TestUser().clear();
    CalculateMonthlyCondensation(*c, false);
    EXPECT_TRUE(TestUser().messages().empty());
}

// ---- Graph limits ----

TEST(Condensation, GraphTemperatureAxisRoundsOutToTens) {
    const struct {
        double base, extreme, top, bottom;
    } cases[] = {
        // Highest rounded up (Trunc(x/10 + 0.99999) × 10 above 0), lowest
        // rounded down (Trunc(x/10 − 0.99999) × 10 at and below 0).
        {5, 21.3, 30, 0},
        {5, 20, 20, 0},
        {5, 0.5, 10, 0},
        {5, -0.5, 10, -10},
        {5, -10, 10, -10},
        {5, -10.5, 10, -20},
        {12, 14, 20, 10}, // lowest above 0 truncates: 12
                          // → 10
        {-13, -13, -10, -20},
        {-3, -3, 0, -10},
        {0, 0, 0, 0},
    };
    for (const bool summer : {false, true}) {
        for (const auto& k : cases) {
            SCOPED_TRACE(testing::Message() << summer << " " << k.base << " " << k.extreme);
            TConstruction c(QStringLiteral("Graph"), QString());
            for (int i = 0; i < c.LayerCount(); ++i) {
                TLayer& layer = *c.Layer(i);
                // The other season holds values far outside, which must not count.
                const double other = 50;
                (summer ? layer.SumInterfaceTempAbove : layer.InterfaceTempAbove) = k.base;
                (summer ? layer.SumInterfaceTempBelow : layer.InterfaceTempBelow) = k.base;
                (summer ? layer.SumDewTempAbove : layer.DewTempAbove) = k.base;
                (summer ? layer.SumDewTempBelow : layer.DewTempBelow) = k.base;
                (summer ? layer.InterfaceTempAbove : layer.SumInterfaceTempAbove) = other;
                (summer ? layer.DewTempBelow : layer.SumDewTempBelow) = -other;
            }
            (summer ? c.Layer(1)->SumDewTempBelow : c.Layer(1)->DewTempBelow) = k.extreme;
            EXPECT_EQ(GetTopTemp(c, summer), k.top);
            EXPECT_EQ(GetBottomTemp(c, summer), k.bottom);
        }
    }
}
