#include "uvalue/engine/UvalueCalculation.h"

#include "core/CoreGlobals.h"
#include "tests/support/ScriptedUserInteraction.h"
#include "uvalue/UvalueGlobals.h"
#include "uvalue/model/TConstruction.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <numbers>

// Expected values are worked by hand from the combined method of BS EN ISO
// 6946 (6.7.2): the upper limit R' = 1 / Σ (fj / RTj) over the heat-flow
// paths, the lower limit R'' = Σ Rj with 1 / Rj = Σ (fm / Rm) for a bridged
// layer, RT = (R' + R'') / 2. Resistances in m²K/W, U in W/m²K. UK surfaces:
// Rse 0.04, Rsi 0.13.

namespace {

using Dir = AustralianHeatflowInOutTypes;
using LT = LayerTypes;

constexpr double kTol = 1e-6;
// Timber λ 0.13: 50 mm is 0.384615, 100 mm 0.769231.
constexpr double kTimber50 = 0.05 / 0.13;
constexpr double kTimber100 = 0.1 / 0.13;

std::unique_ptr<TLayer> Material(const QString& name, double mm, double lambda, int moisture = 4) {
    return std::make_unique<TLayer>(TLayerCreationArgs{
        .NewName = name,
        .NewThickness = mm,
        .Newlambda = lambda,
        .NewLayerType = LT::id_Normal,
        .NewMoistSens = moisture,
    });
}

std::unique_ptr<TLayer> Insulation(const QString& name, double mm, double lambda) {
    return Material(name, mm, lambda, -1);
}

// A layer of given resistance, e.g. a cavity or a loft space.
std::unique_ptr<TLayer> Space(const QString& name, LayerTypes type, double resistance) {
    return std::make_unique<TLayer>(TLayerCreationArgs{
        .NewName = name,
        .NewThickness = 50,
        .NewResistance = resistance,
        .NewLayerType = type,
        .NewMoistSens = 3,
    });
}

// Insulation between studs one way (bridge type 1): NonBridge and Bridge are
// the widths of the insulation and of the bridge, the bridge as thick as the
// layer.
std::unique_ptr<TLayer> Studded(const QString& name, double mm, double lambda,
                                const QString& bridgeName, double bridgeLambda, double nonBridge,
                                double bridge) {
    return std::make_unique<TLayer>(TLayerCreationArgs{
        .NewName = name,
        .NewBridgeName = bridgeName,
        .NewThickness = mm,
        .Newlambda = lambda,
        .NewBridgeLambda = bridgeLambda,
        .NewNonBridgeWidth = nonBridge,
        .NewBridgeWidth = bridge,
        .NewBridgeType = 1,
        .NewBridgeThicknessFlag = BridgeThicknessFlags::id_BridgeThicknessFollowsMaterial,
        .NewLayerType = LT::id_Normal,
        .NewMoistSens = -1,
    });
}

class UvalueCalculation : public testing::Test {
protected:
    TConstruction c{QStringLiteral("Wall"), QString()};

    // Inserts a copy before the internal surface; returns the copy.
    TLayer* Add(std::unique_ptr<TLayer> layer) {
        return c.AddLayer(c.LayerCount() - 1, false, *layer);
    }
    void Calculate() { CalculateUvalue(c, false); }

    QStringList PathDescriptions() const {
        QStringList descriptions;
        for (int i = 0; i < c.HeatPathList.count(); ++i)
            descriptions << c.HeatPathList.object(i)->PathDescription;
        return descriptions;
    }
    double PathFractionTotal() const {
        double total = 0;
        for (int i = 0; i < c.HeatPathList.count(); ++i)
            total += c.HeatPathList.object(i)->Fraction;
        return total;
    }
};

} // namespace

TEST_F(UvalueCalculation, SingleHomogeneousLayerHasEqualLimits) {
    Add(Insulation(QStringLiteral("Mineral wool"), 100, 0.04));
    Calculate();
    // RT = 0.04 + 0.100 / 0.04 + 0.13 = 0.04 + 2.50 + 0.13 = 2.67; U = 1 / 2.67.
    EXPECT_NEAR(c.LowerLimit, 2.67, kTol);
    EXPECT_NEAR(c.UpperLimit, 2.67, kTol);
    EXPECT_NEAR(c.getCombinedMethodUvalue(), 0.374531835, kTol);
    EXPECT_NEAR(c.getOldUvalue(), 0.374531835, kTol);
    EXPECT_NEAR(c.getUnmodifiedCombinedMethodUvalue(), 0.374531835, kTol);
    EXPECT_DOUBLE_EQ(c.LightSteelFrame_p, 0.5);
    EXPECT_EQ(c.HeatPathList.count(), 0);
    EXPECT_EQ(c.ConstructionActualPerms, 1);
    EXPECT_DOUBLE_EQ(c.getCombinedMethodUvalueInward(), 0);
    EXPECT_DOUBLE_EQ(c.getCombinedMethodUvalueOutward(), 0);
    // One element ending at the inside surface, no bridged layer.
    ASSERT_EQ(c.zElements.count(), 1);
    const TUvalueElement& element = *c.zElements.object(0);
    EXPECT_EQ(element.GetHeatFlowPaths(), 0);
    EXPECT_EQ(element.GetLayersUnbridged(), 3);
    EXPECT_NEAR(element.GetElementResistance(), 2.67, kTol);
    EXPECT_NEAR(c.Layer(1)->getBridgedThermalResistance(), 2.5, kTol);
}

TEST_F(UvalueCalculation, InsulationResistanceRoundsDownWhileTheSettingIsOn) {
    const struct {
        bool roundDown;
        int moisture;
        double rt;
    } cases[] = {
        // 0.100 / 0.038 = 2.6316 counts as 2.60: RT = 0.04 + 2.60 + 0.13 = 2.77.
        {true, -1, 2.77},
        // Not rounded with the setting off: RT = 0.04 + 2.631579 + 0.13.
        {false, -1, 2.801578947},
        // A layer that is not insulation is never rounded.
        {true, 4, 2.801578947},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.rt);
        gUvalue.GlobalRoundDownThermalResistance = t.roundDown;
        TConstruction wall(QStringLiteral("Wall"), QString());
        wall.AddLayer(1, false, *Material(QStringLiteral("Board"), 100, 0.038, t.moisture));
        CalculateUvalue(wall, false);
        EXPECT_NEAR(wall.LowerLimit, t.rt, kTol);
        EXPECT_NEAR(wall.UpperLimit, t.rt, kTol);
        EXPECT_NEAR(wall.getCombinedMethodUvalue(), 1 / t.rt, kTol);
    }
}

TEST_F(UvalueCalculation, OneBridgedLayerByItsBridgeFraction) {
    // Rse 0.04, 100 mm mineral wool (λ 0.04, R 2.50) between timber studs
    // (λ 0.13, Rb 0.769231), 12.5 mm plasterboard (λ 0.25, R 0.05), Rsi 0.13.
    // Unbridged sum S = 0.04 + 0.05 + 0.13 = 0.22.
    const struct {
        double nonBridge, bridge;
        double upper, lower, u;
    } cases[] = {
        // 0 %: R' = 1 / (1 / 2.72) = 2.72; R'' = 0.22 + 1 / (1 / 2.5) = 2.72.
        {100, 0, 2.72, 2.72, 1 / 2.72},
        // 15 %: R' = 1 / (0.85 / 2.72 + 0.15 / 0.989231) = 1 / 0.464133 = 2.154555;
        // R'' = 0.22 + 1 / (0.85 / 2.5 + 0.15 / 0.769231) = 0.22 + 1 / 0.535
        //     = 2.089159; RT = 2.121857; U = 0.471285.
        {85, 15, 2.154554974, 2.089158879, 0.471285310},
        // 100 %: both limits 0.22 + 0.769231 = 0.989231; U = 1.010886.
        {0, 100, 0.989230769, 0.989230769, 1.010886470},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.bridge);
        TConstruction wall(QStringLiteral("Wall"), QString());
        wall.AddLayer(1, false,
                      *Studded(QStringLiteral("Mineral wool"), 100, 0.04, QStringLiteral("Timber"),
                               0.13, t.nonBridge, t.bridge));
        wall.AddLayer(2, false, *Material(QStringLiteral("Plasterboard"), 12.5, 0.25));
        CalculateUvalue(wall, false);
        EXPECT_NEAR(wall.UpperLimit, t.upper, kTol);
        EXPECT_NEAR(wall.LowerLimit, t.lower, kTol);
        EXPECT_NEAR(wall.getCombinedMethodUvalue(), t.u, kTol);
        // Discounting bridging the wall is S + 2.5 = 2.72 whatever the bridge.
        EXPECT_NEAR(wall.getOldUvalue(), 1 / 2.72, kTol);
        EXPECT_NEAR(wall.Layer(1)->getBridgedThermalResistance(), t.lower - 0.22, kTol);

        ASSERT_EQ(wall.HeatPathList.count(), 2);
        const THeatPathObject& main = *wall.HeatPathList.object(0);
        const THeatPathObject& bridge = *wall.HeatPathList.object(1);
        EXPECT_EQ(main.PathDescription, QStringLiteral("Mineral wool"));
        EXPECT_EQ(bridge.PathDescription, QStringLiteral("Timber"));
        EXPECT_NEAR(main.Fraction, t.nonBridge / 100, kTol);
        EXPECT_NEAR(bridge.Fraction, t.bridge / 100, kTol);
        EXPECT_NEAR(main.Resistance, 2.5, kTol); // the bridged part only
        EXPECT_NEAR(bridge.Resistance, kTimber100, kTol);
        EXPECT_EQ(main.NumberOfPaths, 2);

        // Report tables: one group, two combinations.
        EXPECT_EQ(wall.ConstructionActualPerms, 2);
        EXPECT_NEAR(wall.ConstructionMatRes[0], 2.5, kTol);
        EXPECT_NEAR(wall.ConstructionMatRes[1], kTimber100, kTol);
        EXPECT_NEAR(wall.ConstructionMatFrac[0], t.nonBridge / 100, kTol);
        EXPECT_NEAR(wall.ConstructionPathRes[0], 2.72, kTol);
        EXPECT_NEAR(wall.ConstructionPathRes[1], 0.989230769, kTol);
        EXPECT_NEAR(wall.ConstructionPathFrac[1], t.bridge / 100, kTol);
        EXPECT_DOUBLE_EQ(wall.ConstructionPathFrac[2], 1);

        // The element: one group, two paths, its resistance the upper limit.
        ASSERT_EQ(wall.zElements.count(), 1);
        const TUvalueElement& element = *wall.zElements.object(0);
        EXPECT_EQ(element.GetLayersBridged(), 1);
        EXPECT_EQ(element.GetHeatFlowPaths(), 2);
        EXPECT_NEAR(element.GetNonBridgedResistance(), 0.22, kTol);
        EXPECT_NEAR(element.GetElementResistance(), t.upper, kTol);
        EXPECT_NEAR(element.GetMaterialFraction(1, 1), t.bridge / 100, kTol);
    }
}

TEST_F(UvalueCalculation, TwoBridgedLayersWithTheSameBridgingFormOneGroup) {
    // 50 mm mineral wool (λ 0.04, 1.25) and 50 mm board (λ 0.025, 2.00), both
    // between the same 15 % studs (Rb 0.384615 each), plasterboard 0.05.
    Add(Studded(QStringLiteral("Wool"), 50, 0.04, QStringLiteral("Stud"), 0.13, 85, 15));
    Add(Studded(QStringLiteral("Board"), 50, 0.025, QStringLiteral("Stud"), 0.13, 85, 15));
    Add(Material(QStringLiteral("Plasterboard"), 12.5, 0.25));
    Calculate();
    // The stud runs through both: 2 paths, not 4.
    // R' = 1 / (0.85 / (0.22 + 3.25) + 0.15 / (0.22 + 0.769231)) = 2.521497
    // R'' = 0.22 + 1 / (0.85 / 1.25 + 0.15 / 0.384615) + 1 / (0.85 / 2 + 0.15 / 0.384615)
    //     = 0.22 + 0.934579 + 1.226994 = 2.381573; U = 2 / (R' + R'') = 0.407908.
    EXPECT_EQ(PathDescriptions(),
              (QStringList{QStringLiteral("Wool / Board"), QStringLiteral("Stud / Stud")}));
    EXPECT_NEAR(c.HeatPathList.object(0)->Resistance, 3.25, kTol);
    EXPECT_NEAR(c.HeatPathList.object(1)->Resistance, 2 * kTimber50, kTol);
    EXPECT_NEAR(c.UpperLimit, 2.521497387, kTol);
    EXPECT_NEAR(c.LowerLimit, 2.381573304, kTol);
    EXPECT_NEAR(c.getCombinedMethodUvalue(), 0.407907641, kTol);
    EXPECT_NEAR(c.Layer(2)->getBridgedThermalResistance(), 1.226993865, kTol);

    // One merged group: main 1.25 + 2.00, bridge 2 × 0.384615.
    ASSERT_EQ(c.zElements.count(), 1);
    const TUvalueElement& element = *c.zElements.object(0);
    EXPECT_EQ(element.GetLayersBridged(), 1);
    EXPECT_EQ(element.GetTotalLayersBridged(), 2);
    EXPECT_EQ(element.GetHeatFlowPaths(), 2);
    EXPECT_NEAR(element.MaterialResistances[0], 3.25, kTol);
    EXPECT_NEAR(element.MaterialResistances[1], 2 * kTimber50, kTol);
    EXPECT_EQ(c.ConstructionActualPerms, 2);
    EXPECT_NEAR(c.ConstructionMatRes[0], 3.25, kTol);
}

TEST_F(UvalueCalculation, TwoDifferentlyBridgedLayersGiveFourPaths) {
    // As above, the board now between 10 % battens (Rb 0.384615).
    Add(Studded(QStringLiteral("Wool"), 50, 0.04, QStringLiteral("Stud"), 0.13, 85, 15));
    Add(Studded(QStringLiteral("Board"), 50, 0.025, QStringLiteral("Batten"), 0.13, 90, 10));
    Add(Material(QStringLiteral("Plasterboard"), 12.5, 0.25));
    Calculate();
    // Paths and fractions: wool/board 0.85 × 0.9 = 0.765 (3.25),
    // stud/board 0.135 (2.384615), wool/batten 0.085 (1.634615),
    // stud/batten 0.015 (0.769231).
    // R' = 1 / Σ f / (0.22 + R) = 3.000416;
    // R'' = 0.22 + 0.934579 + 1 / (0.9 / 2 + 0.1 / 0.384615) = 0.22 + 0.934579 + 1.408451
    //     = 2.563030; U = 2 / (R' + R'') = 0.359489.
    EXPECT_EQ(PathDescriptions(),
              (QStringList{QStringLiteral("Wool / Board"), QStringLiteral("Stud / Board"),
                           QStringLiteral("Wool / Batten"), QStringLiteral("Stud / Batten")}));
    const double fractions[] = {0.765, 0.135, 0.085, 0.015};
    const double resistances[] = {3.25, kTimber50 + 2, 1.25 + kTimber50, 2 * kTimber50};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(c.HeatPathList.object(i)->Fraction, fractions[i], kTol);
        EXPECT_NEAR(c.HeatPathList.object(i)->Resistance, resistances[i], kTol);
    }
    EXPECT_NEAR(c.UpperLimit, 3.000416460, kTol);
    EXPECT_NEAR(c.LowerLimit, 2.563030143, kTol);
    EXPECT_NEAR(c.getCombinedMethodUvalue(), 0.359489385, kTol);
    EXPECT_EQ(c.ConstructionActualPerms, 4);
    EXPECT_NEAR(c.ConstructionPathFrac[3], 0.015, kTol);
    EXPECT_EQ(c.zElements.object(0)->GetHeatFlowPaths(), 4);
}

// A layer that continues the bridging of the previous one adds, on every
// path, the material that path took in the previous layer. With a second
// bridge the paths come in threes, so the first and second half of the list
// are not the main and bridge paths.
TEST_F(UvalueCalculation, ContinuedBridgingPairsEachPathWithItsOwnMaterial) {
    // Wool 100 mm (2.50) and board 50 mm (2.00), each bridged by timber
    // (0.769231, 0.384615) at 15 % and by a steel strap at 5 % with
    // resistances 0.002 and 0.001: widths 80 / 15 / 5.
    const auto twoBridges = [](const QString& name, double mm, double lambda, double steel) {
        auto layer = Studded(name, mm, lambda, QStringLiteral("Timber ") + name, 0.13, 80, 15);
        TLayerCreationArgs args = layer->CreationArgs();
        args.NewLayerHasSecondBridge = true;
        args.NewSecondBridgeWidth = 5;
        args.NewSecondBridgeName = QStringLiteral("Steel ") + name;
        args.NewSecondBridgeThResT = steel;
        return std::make_unique<TLayer>(args);
    };
    Add(twoBridges(QStringLiteral("A"), 100, 0.04, 0.002));
    Add(twoBridges(QStringLiteral("B"), 50, 0.025, 0.001));
    Add(Material(QStringLiteral("Plasterboard"), 12.5, 0.25));
    Calculate();
    // Paths: main 0.80 (2.5 + 2.0), timber 0.15 (0.769231 + 0.384615),
    // steel 0.05 (0.002 + 0.001).
    EXPECT_EQ(PathDescriptions(),
              (QStringList{QStringLiteral("A / B"), QStringLiteral("Timber A / Timber B"),
                           QStringLiteral("Steel A / Steel B")}));
    EXPECT_NEAR(c.HeatPathList.object(2)->Resistance, 0.003, kTol);
    EXPECT_NEAR(c.HeatPathList.object(2)->Fraction, 0.05, kTol);
    EXPECT_EQ(c.HeatPathList.object(2)->NumberOfPaths, 3);
    // R' = 1 / (0.8 / 4.72 + 0.15 / 1.373846 + 0.05 / 0.223) = 1.988509
    // R'' = 0.22 + 1 / (0.8 / 2.5 + 0.05 / 0.002 + 0.15 / 0.769231)
    //     + 1 / (0.8 / 2 + 0.05 / 0.001 + 0.15 / 0.384615) = 0.278882
    EXPECT_NEAR(c.UpperLimit, 1.988509189, kTol);
    EXPECT_NEAR(c.LowerLimit, 0.278881547, kTol);
    EXPECT_NEAR(c.getCombinedMethodUvalue(), 0.882071170, kTol);
}

TEST_F(UvalueCalculation, ContinuedSecondBridgeAfterAnEarlierSplit) {
    // A plain studded layer X first, then A and B bridged alike with two
    // bridges each: 2 × 3 paths, and B must follow A's material on each.
    Add(Studded(QStringLiteral("X"), 50, 0.04, QStringLiteral("Timber X"), 0.13, 90, 10));
    for (const QString& name : {QStringLiteral("A"), QStringLiteral("B")}) {
        auto layer = Studded(name, 50, 0.04, QStringLiteral("Timber ") + name, 0.13, 80, 15);
        TLayerCreationArgs args = layer->CreationArgs();
        args.NewLayerHasSecondBridge = true;
        args.NewSecondBridgeWidth = 5;
        args.NewSecondBridgeName = QStringLiteral("Steel ") + name;
        args.NewSecondBridgeThResT = 0.001;
        Add(std::make_unique<TLayer>(args));
    }
    Calculate();
    ASSERT_EQ(c.HeatPathList.count(), 6);
    EXPECT_NEAR(PathFractionTotal(), 1, kTol);
    for (const QString& description : PathDescriptions()) {
        SCOPED_TRACE(description.toStdString());
        const QStringList parts = description.split(QStringLiteral(" / "));
        ASSERT_EQ(parts.size(), 3);
        QString a = parts[1];
        QString b = parts[2];
        EXPECT_EQ(a.replace(QStringLiteral("A"), QStringLiteral("B")), b);
    }
    // The path through X's timber and both steel straps:
    // 0.1 × 0.05 = 0.005 of the area, 0.384615 + 0.001 + 0.001.
    const int steel = PathDescriptions().indexOf(QStringLiteral("Timber X / Steel A / Steel B"));
    ASSERT_GE(steel, 0);
    EXPECT_NEAR(c.HeatPathList.object(steel)->Fraction, 0.005, kTol);
    EXPECT_NEAR(c.HeatPathList.object(steel)->Resistance, kTimber50 + 0.002, kTol);
}

// Two layers whose bridging is linked: the 30 % battens of the outer layer and
// the 15 % studs of the inner layer are aligned, so the width splits into
// bands: 0 to 0.70 through both insulations, 0.70 to 0.85 through the batten
// and the inner insulation, 0.85 to 1 through batten and stud.
TEST_F(UvalueCalculation, LinkedBridgingSplitsTheWidthIntoBands) {
    TLayer* outer =
        Add(Studded(QStringLiteral("Wool"), 50, 0.04, QStringLiteral("Batten"), 0.13, 70, 30));
    TLayer* inner =
        Add(Studded(QStringLiteral("Slab"), 100, 0.04, QStringLiteral("Stud"), 0.13, 85, 15));
    outer->Linked = true;
    inner->Linked = true;
    Add(Material(QStringLiteral("Plasterboard"), 12.5, 0.25));
    Calculate();
    EXPECT_EQ(PathDescriptions(),
              (QStringList{QStringLiteral("Wool / Slab"), QStringLiteral("Batten Slab"),
                           QStringLiteral("Batten Stud")}));
    // Fractions 0.70, 0.15, 0.15; resistances 1.25 + 2.5 = 3.75,
    // 0.384615 + 2.5 = 2.884615, 0.384615 + 0.769231 = 1.153846.
    const double fractions[] = {0.70, 0.15, 0.15};
    const double resistances[] = {3.75, kTimber50 + 2.5, kTimber50 + kTimber100};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(c.HeatPathList.object(i)->Fraction, fractions[i], kTol);
        EXPECT_NEAR(c.HeatPathList.object(i)->Resistance, resistances[i], kTol);
        EXPECT_EQ(c.HeatPathList.object(i)->NumberOfPaths, 3);
    }
    // R' = 1 / (0.70 / 3.97 + 0.15 / 3.104615 + 0.15 / 1.373846) = 2.995625
    // R'' = 0.22 + 1 / (0.7 / 1.25 + 0.3 / 0.384615) + 1 / (0.85 / 2.5 + 0.15 / 0.769231)
    //     = 2.835428; U = 0.342991.
    EXPECT_NEAR(c.UpperLimit, 2.995625376, kTol);
    EXPECT_NEAR(c.LowerLimit, 2.835427535, kTol);
    EXPECT_NEAR(c.getCombinedMethodUvalue(), 0.342991228, kTol);
}

TEST_F(UvalueCalculation, ElementsSplitAtCavitiesAndGroupLayersOfOneBridging) {
    // Rse 0.04, brick (102.5 mm, λ 0.77: 0.133117), unvented cavity 0.18,
    // studded wool 15 %, plasterboard 0.05, Rsi 0.13.
    Add(Material(QStringLiteral("Brick"), 102.5, 0.77));
    Add(Space(QStringLiteral("Cavity"), LT::id_UnVentedClearCavityz, 0.18));
    Add(Studded(QStringLiteral("Wool"), 100, 0.04, QStringLiteral("Stud"), 0.13, 85, 15));
    Add(Material(QStringLiteral("Plasterboard"), 12.5, 0.25));
    Calculate();
    ASSERT_EQ(c.zElements.count(), 2);
    EXPECT_EQ(c.zElements.key(0), QStringLiteral("00001")); // ZeroPad(1, 4)
    // Outer element: 0.04 + 0.133117 + 0.18 / 2 = 0.263117.
    EXPECT_NEAR(c.zElements.object(0)->GetElementResistance(), 0.263116883, kTol);
    EXPECT_EQ(c.zElements.object(0)->GetHeatFlowPaths(), 0);
    // Inner element: u = 0.09 + 0.05 + 0.13 = 0.27;
    // 1 / (0.85 / 2.77 + 0.15 / 1.039231) = 2.216328.
    EXPECT_NEAR(c.zElements.object(1)->GetNonBridgedResistance(), 0.27, kTol);
    EXPECT_NEAR(c.zElements.object(1)->GetElementResistance(), 2.216328102, kTol);
}

// Layers of one bridging that are not adjacent are merged with each other,
// not with the differently bridged layer between them.
TEST_F(UvalueCalculation, NonAdjacentLayersOfOneBridgingMergeWithEachOther) {
    Add(Studded(QStringLiteral("A"), 50, 0.04, QStringLiteral("Stud"), 0.13, 85, 15));
    Add(Studded(QStringLiteral("B"), 50, 0.025, QStringLiteral("Batten"), 0.13, 90, 10));
    Add(Studded(QStringLiteral("C"), 50, 0.04, QStringLiteral("Stud"), 0.13, 85, 15));
    Add(Material(QStringLiteral("Plasterboard"), 12.5, 0.25));
    Calculate();
    const TUvalueElement& element = *c.zElements.object(0);
    EXPECT_EQ(element.GetLayersBridged(), 2);
    EXPECT_EQ(element.GetTotalLayersBridged(), 3);
    // Group 1 is B (2.00 / 0.384615, 0.9 / 0.1), group 2 is A + C
    // (1.25 + 1.25 / 2 × 0.384615, 0.85 / 0.15).
    EXPECT_NEAR(element.MaterialResistances[0], 2.0, kTol);
    EXPECT_NEAR(element.MaterialResistances[1], kTimber50, kTol);
    EXPECT_NEAR(element.MaterialResistances[2], 2.5, kTol);
    EXPECT_NEAR(element.MaterialResistances[3], 2 * kTimber50, kTol);
    EXPECT_NEAR(element.GetMaterialFraction(1, 0), 0.9, kTol);
    EXPECT_NEAR(element.GetMaterialFraction(2, 0), 0.85, kTol);
    // Paths 0.22 + {2.0 | 0.384615} + {2.5 | 0.769231}:
    // 1 / (0.765 / 4.72 + 0.085 / 3.104615 + 0.135 / 2.989231 + 0.015 / 1.373846)
    //     = 4.072735.
    EXPECT_NEAR(element.GetElementResistance(), 4.072735183, kTol);
    EXPECT_NEAR(element.GetHeatPathFraction(4), 0.015, kTol);
    EXPECT_DOUBLE_EQ(element.GetHeatPathFraction(5), 1);
}

TEST_F(UvalueCalculation, TaperedLayerTakesTheAreaWeightedUvalue) {
    // Flat roof: Rse 0.04, concrete 150 mm (λ 1.13: 0.132743), tapered
    // insulation d0 50 mm at λ 0.025 (2.00), Rsi 0.10. RT = 2.272743.
    c.ConstructionElement = UElementTypes::id_UFlatRoof;
    c.SetSurfRes(0.10, -1, -1, -1);
    Add(Material(QStringLiteral("Concrete"), 150, 1.13));
    Add(std::make_unique<TLayer>(TLayerCreationArgs{.NewName = QStringLiteral("Taper"),
                                                    .NewThickness = 50,
                                                    .Newlambda = 0.025,
                                                    .NewLayerType = LT::id_TapperedLayer,
                                                    .NewMoistSens = -1}));
    const struct {
        TaperTypes type;
        double area, thickness, minThickness, u;
    } areas[] = {
        // R1 = 0.150 / 0.025 = 6, R0 = 2.272743 - 2.0 + 0.050 / 0.025 = 2.272743:
        // U = ln(1 + 6 / 2.272743) / 6 = 0.215330.
        {TaperTypes::id_RectArea, 10, 150, 50, 0.215329758},
        // U = 2 × ((1 + R0 / R1) ln(1 + R1 / R0) - 1) / R1 = 0.260456.
        {TaperTypes::id_TriangThickAtApex, 4, 150, 50, 0.260455942},
        // R1 = 4, R0 = 2.272743 - 2.0 + 0 = 0.272743:
        // U = 2 × (1 - (R0 / R1) ln(1 + R1 / R0)) / R1 = 0.406194.
        {TaperTypes::id_TriangThinAtApexz, 2, 100, 0, 0.406194009},
        // Sump: R0 = 2.272743 - 2.0 + 0.030 / 0.025 = 1.472743; U = 1 / R0.
        {TaperTypes::id_SumpGullyFlatArea, 1, 30, 0, 0.679004927},
    };
    for (const auto& a : areas) {
        auto area = std::make_unique<TTaperedArea>();
        area->TaperType = a.type;
        area->TaperArea = a.area;
        area->mmTaperThickness = a.thickness;
        area->mmTaperMinThickness = a.minThickness;
        area->TaperLambda = 0.025;
        const QString description = QStringLiteral("Area %1").arg(a.area);
        area->TaperDescription = description;
        c.TaperedAreas.add(description, std::move(area));
    }
    Calculate();
    EXPECT_NEAR(c.getUnmodifiedCombinedMethodUvalue(), 0.439996885, kTol);
    for (int i = 0; i < c.TaperedAreas.count(); ++i) {
        const TTaperedArea& area = *c.TaperedAreas.object(i);
        SCOPED_TRACE(area.TaperDescription.toStdString());
        const auto it = std::find_if(std::begin(areas), std::end(areas),
                                     [&](const auto& a) { return a.area == area.TaperArea; });
        EXPECT_NEAR(area.TaperUvalue, it->u, kTol);
        EXPECT_NEAR(area.UA, it->u * it->area, kTol);
    }
    // ΣUA = 2.153298 + 1.041824 + 0.812388 + 0.679005 = 4.686514 over 17 m²: 0.275677.
    EXPECT_NEAR(c.TaperTotalA, 17, kTol);
    EXPECT_NEAR(c.TaperTotalUA, 4.686514289, kTol);
    EXPECT_NEAR(c.TaperAverageUvalue, 0.275677311, kTol);
    EXPECT_NEAR(c.getCombinedMethodUvalue(), 0.275677311, kTol);
}

TEST_F(UvalueCalculation, TaperedLayerWithoutAreasKeepsItsUvalue) {
    c.ConstructionElement = UElementTypes::id_UFlatRoof;
    Add(std::make_unique<TLayer>(TLayerCreationArgs{.NewName = QStringLiteral("Taper"),
                                                    .NewThickness = 50,
                                                    .Newlambda = 0.025,
                                                    .NewLayerType = LT::id_TapperedLayer,
                                                    .NewMoistSens = -1}));
    Calculate();
    // 1 / (0.04 + 2.0 + 0.13), not 0.
    EXPECT_NEAR(c.getCombinedMethodUvalue(), 1 / 2.17, kTol);
    EXPECT_DOUBLE_EQ(c.TaperTotalA, 0);
}

TEST_F(UvalueCalculation, InwardOutwardRegionTakesTheMeanOfBothPasses) {
    // Australia: external surface 0.03 outward, 0.04 inward; internal 0.12.
    gUvalue.DefaultUvalueRegionID = static_cast<int>(UValueRegions::id_Australia_UvalueRegion);
    TConstruction wall(QStringLiteral("Wall"), QString());
    auto product = Insulation(QStringLiteral("Batt"), 100, 0.04);
    product->TLayer_AustralianProductCB = true;
    product->TLayer_OutwardThermalResistance = 2.0;
    product->TLayer_InwardThermalResistance = 2.5;
    wall.AddLayer(1, false, *product);
    CalculateUvalue(wall, false);
    // Outward: 0.03 + 2.0 + 0.12 = 2.15 (U 0.465116);
    // inward: 0.04 + 2.5 + 0.12 = 2.66 (U 0.375940); mean 0.420528.
    EXPECT_NEAR(wall.getCombinedMethodUvalueOutward(), 1 / 2.15, kTol);
    EXPECT_NEAR(wall.getCombinedMethodUvalueInward(), 1 / 2.66, kTol);
    EXPECT_NEAR(wall.getCombinedMethodUvalue(), 0.420528064, kTol);
    // Every other result is the inward pass's.
    EXPECT_NEAR(wall.getOldUvalue(), 1 / 2.66, kTol);
    EXPECT_NEAR(wall.LowerLimit, 2.66, kTol);
    EXPECT_NEAR(wall.getUnmodifiedCombinedMethodUvalue(), 1 / 2.66, kTol);
}

TEST(SlightlyVentedCavityUvalue, InterpolatesWithinTheValidRangeOfOpenings) {
    // Ru 2.983117 (unventilated), Rv 2.67 (well ventilated).
    const double ru = 2.983116883;
    const double rv = 2.67;
    const struct {
        int opening;
        double u;
    } cases[] = {
        {500, 1 / ru},                      // 1 / (1.0 Ru + 0 Rv) = 0.335220
        {750, 1 / (0.75 * ru + 0.25 * rv)}, // 0.344253
        {1000, 2 / (ru + rv)},              // reciprocal of the mean resistance, 0.353787
        {1500, 1 / rv},                     // 0.374532
        // Outside 500..1500 the opening is taken into the range; unclamped,
        // 0 would give 1 / (1.5 Ru - 0.5 Rv) = 0.318504, better than
        // unventilated.
        {0, 1 / ru},
        {2000, 1 / rv},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.opening);
        EXPECT_NEAR(SlightlyVentedCavityUvalue(ru, rv, t.opening), t.u, kTol);
    }
}

TEST_F(UvalueCalculation, SlightlyVentedCavityInterpolatesBetweenTwoPasses) {
    // Rse 0.04, brick 0.133117, slightly ventilated cavity 0.18, wool 2.50,
    // Rsi 0.13: Ru = 2.983117. Well ventilated the cavity and the brick count
    // nothing: Rv = 0.04 + 2.50 + 0.13 = 2.67.
    Add(Material(QStringLiteral("Brick"), 102.5, 0.77));
    TLayer* cavity =
        Add(Space(QStringLiteral("Cavity"), LT::id_SlightlyVentedCavity6946_2007, 0.18));
    Add(Insulation(QStringLiteral("Wool"), 100, 0.04));
    const struct {
        int opening;
        double u;
    } cases[] = {
        {500, 0.335219852},  // 1 / Ru
        {1000, 0.353787130}, // 1 / (0.5 Ru + 0.5 Rv)
        {1500, 0.374531835}, // 1 / Rv
        {0, 0.335219852},    // counts as 500, never better than unventilated
        {2000, 0.374531835}, // counts as 1500
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.opening);
        cavity->VentedCavityOpening = t.opening;
        Calculate();
        EXPECT_NEAR(c.getCombinedMethodUvalue(), t.u, kTol);
        // The cavity is back to slightly ventilated, with its resistance,
        // and the other results are those of the unventilated pass.
        EXPECT_EQ(cavity->GetLayerType(), LT::id_SlightlyVentedCavity6946_2007);
        EXPECT_DOUBLE_EQ(cavity->getResistance(), 0.18);
        EXPECT_FALSE(c.Layer(1)->OutsideVentedCavity6946_2007);
        EXPECT_NEAR(c.LowerLimit, 2.983116883, kTol);
        // Shown values: the layers outside the cavity unventilated and
        // ventilated.
        EXPECT_NEAR(c.Layer(1)->SavedResWhenUnVented, 0.133116883, kTol);
        EXPECT_DOUBLE_EQ(c.Layer(1)->SavedResWhenFullyVented, 0);
        EXPECT_NEAR(c.Layer(0)->SavedResWhenFullyVented, 0.04, kTol);
        EXPECT_TRUE(c.Layer(1)->DisplaySilghtlyVentedValues);
        EXPECT_FALSE(cavity->DisplaySilghtlyVentedValues);
        EXPECT_DOUBLE_EQ(c.Layer(3)->SavedResWhenUnVented, 0);
    }
}

TEST_F(UvalueCalculation, FastenersOutsideASlightlyVentilatedCavityCountInItsUnventilatedPassOnly) {
    // Cladding 50 mm at λ 0.13 (R 0.384615) fixed through by the
    // construction's fasteners (α 0.8, λf 50, 25 per m², 50 mm², so
    // α λf nf Af = 0.05), outside a slightly ventilated cavity.
    TLayer* cladding = Add(Material(QStringLiteral("Cladding"), 50, 0.13));
    cladding->SteelFrameAndRailLayerType =
        SteelFrameAndRailLayerTypes::id_BridgedByFastenersInLightSteelOrBridgedByMehanicalFasteners;
    TLayer* cavity =
        Add(Space(QStringLiteral("Cavity"), LT::id_SlightlyVentedCavity6946_2007, 0.18));
    Add(Insulation(QStringLiteral("Wool"), 100, 0.04));
    c.Alpha = 0.8;
    c.FastenerTC = 50;
    c.Fastenerpm = 25;
    c.mmsquFastenersxArea = 50;
    const double claddingR = 0.05 / 0.13;
    // Unventilated: RT = 0.04 + 0.384615 + 0.18 + 2.5 + 0.13 = 3.234615;
    // ΔUf = 0.05 × (0.384615 / 3.234615)² / 0.05 = 0.014139, above 3 % of U
    // (0.009275): U = 0.309155 + 0.014139 = 0.323294.
    const double ru = 0.04 + claddingR + 0.18 + 2.5 + 0.13;
    const double unventilated = 1 / ru + (claddingR / ru) * (claddingR / ru);
    // Well ventilated: the cladding and the cavity count nothing, so neither
    // do the fasteners through the cladding: RT = 0.04 + 2.5 + 0.13 = 2.67.
    const double ventilated = 1 / 2.67;
    const struct {
        int opening;
        double u;
    } cases[] = {{500, unventilated}, {1500, ventilated}};
    for (const auto& t : cases) {
        SCOPED_TRACE(t.opening);
        cavity->VentedCavityOpening = t.opening;
        Calculate();
        EXPECT_NEAR(c.getCombinedMethodUvalue(), t.u, kTol);
        // The results left are those of the cavity as it is.
        EXPECT_NEAR(c.ThermalResistanceOffInsulationLayer, claddingR, kTol);
        EXPECT_FALSE(cladding->OutsideVentedCavity6946_2007);
    }
}

TEST_F(UvalueCalculation, WellVentilatedCavityLeavesOutEverythingOutsideIt) {
    Add(Studded(QStringLiteral("Cladding"), 20, 0.13, QStringLiteral("Batten"), 0.13, 85, 15));
    Add(Space(QStringLiteral("Cavity"), LT::id_VentedClearCavity6946_2007, 0.18));
    Add(Insulation(QStringLiteral("Wool"), 100, 0.04));
    Calculate();
    // 0.04 + 0 + 0 + 2.50 + 0.13 = 2.67; the battened cladding is no
    // bridged layer any more.
    EXPECT_NEAR(c.getCombinedMethodUvalue(), 1 / 2.67, kTol);
    EXPECT_TRUE(c.Layer(1)->OutsideVentedCavity6946_2007);
    EXPECT_FALSE(c.Layer(2)->OutsideVentedCavity6946_2007);
    EXPECT_FALSE(c.Layer(3)->OutsideVentedCavity6946_2007);
    EXPECT_EQ(c.HeatPathList.count(), 0);
    EXPECT_DOUBLE_EQ(c.Layer(1)->getBridgedThermalResistance(), 0);
    EXPECT_EQ(c.ConstructionActualPerms, 1);
}

TEST_F(UvalueCalculation, PitchScalesTheLayersBeforeTheLoftSpace) {
    // Pitched roof at 30°: Rse 0.04 and tiles 0.10 scaled by cos 30°, then
    // loft space 0.20, wool 2.50, plasterboard 0.05, Rsi 0.10 at full value:
    // 0.14 × 0.866025 + 2.85 = 2.971244.
    c.ConstructionElement = UElementTypes::id_UPitchedRoofz;
    c.RoofPitch = 30;
    c.SetSurfRes(0.10, -1, -1, -1);
    Add(Material(QStringLiteral("Tiles"), 10, 0.1));
    Add(Space(QStringLiteral("Loft Space"), LT::id_LoftSpace, 0.2));
    Add(Insulation(QStringLiteral("Wool"), 100, 0.04));
    Add(Material(QStringLiteral("Plasterboard"), 12.5, 0.25));
    Calculate();
    EXPECT_NEAR(c.getOldUvalue(), 1 / 2.971243557, kTol);
    EXPECT_NEAR(c.getCombinedMethodUvalue(), 1 / 2.971243557, kTol);
    EXPECT_NEAR(c.getUnBridgedThermalResistance(Dir::id_ReturnUK), 2.971243557, kTol);
    // Elements split at the loft space, half of it on each side:
    // 0.121244 + 0.10 and 0.10 + 2.50 + 0.05 + 0.10.
    ASSERT_EQ(c.zElements.count(), 2);
    EXPECT_NEAR(c.zElements.object(0)->GetElementResistance(), 0.221243557, kTol);
    EXPECT_NEAR(c.zElements.object(1)->GetElementResistance(), 2.75, kTol);
}

TEST_F(UvalueCalculation, SteelFrameAndRailWeightingsOfTheLimits) {
    // Steel frame: 100 mm layer of R 10.0 bridged 5 % by steel (λ 50, Rb 0.002),
    // S = 0.17: R'' = 0.17 + 1 / (0.95 / 10 + 0.05 / 0.002) = 0.209849,
    // R' = 1 / (0.95 / 10.17 + 0.05 / 0.172) = 2.603423, R'' / R' = 0.080605.
    const auto steelWall = [](TConstruction& wall) {
        auto layer = Studded(QStringLiteral("Core"), 100, 0.01, QStringLiteral("Steel"), 50, 95, 5);
        layer->SetMoistSensAndPatCodez(4);
        wall.AddLayer(1, false, *layer);
    };
    {
        SCOPED_TRACE("cold frame, p below 0");
        TConstruction wall(QStringLiteral("Wall"), QString());
        steelWall(wall);
        wall.ConstructionSteelFrameType = ConstructionSteelFrameTypes::id_ColdOrHybridSteelFrame;
        wall.mmConstructionSteelStudSpacing = 300;
        wall.mmConstructionSteelStudDepth = 150;
        wall.ConstructionSteelFlangeWidth =
            ConstructionSteelFlangeWidths::id_SteelFlangNotLessThan80mm;
        CalculateUvalue(wall, false);
        // p = 0.8 × 0.080605 - 0.2 × 600 / 300 - 0.04 × 150 / 100 + 0.24 = -0.155516 → 0:
        // U = 1 / R'' = 4.765341.
        EXPECT_DOUBLE_EQ(wall.LightSteelFrame_p, 0);
        EXPECT_NEAR(wall.getCombinedMethodUvalue(), 4.765340904, kTol);
    }
    {
        SCOPED_TRACE("cold frame, narrow flange");
        TConstruction wall(QStringLiteral("Wall"), QString());
        steelWall(wall);
        wall.ConstructionSteelFrameType = ConstructionSteelFrameTypes::id_ColdOrHybridSteelFrame;
        wall.mmConstructionSteelStudSpacing = 600;
        wall.mmConstructionSteelStudDepth = 100;
        wall.ConstructionSteelFlangeWidth =
            ConstructionSteelFlangeWidths::id_SteelFlangNotLessThan50mm;
        CalculateUvalue(wall, false);
        // p = 0.064484 - 0.2 - 0.04 + 0.32 = 0.144484;
        // U = 1 / ((1 - p) R'' + p R') = 1.799592.
        EXPECT_NEAR(wall.LightSteelFrame_p, 0.144483894, kTol);
        EXPECT_NEAR(wall.getCombinedMethodUvalue(), 1.799591881, kTol);
    }
    // Rail and bracket (SCI P312) on the 15 % stud wall of R' 2.154555,
    // R'' 2.089159 (R'' / R' = 0.969647).
    const struct {
        double width, spacing, depth, p, u;
    } rails[] = {
        // p = 0.775718 + 0.44 - 0.1 - 0.1 - 0 = 1.015718 → 1: U = 1 / R'.
        {40, 1200, 0, 1.0, 0.464132970},
        // p = 0.775718 + 0.44 - 0.2 - 0.2 - 0.04 = 0.775718.
        {80, 600, 100, 0.775718013, 0.467314219},
    };
    for (const auto& r : rails) {
        SCOPED_TRACE(r.p);
        TConstruction wall(QStringLiteral("Wall"), QString());
        wall.AddLayer(
            1, false,
            *Studded(QStringLiteral("Wool"), 100, 0.04, QStringLiteral("Timber"), 0.13, 85, 15));
        wall.AddLayer(2, false, *Material(QStringLiteral("Plasterboard"), 12.5, 0.25));
        wall.isSCI_P312 = true;
        wall.P312_mm_RailWidth_w = r.width;
        wall.P312_mm_RailSpacing_s = r.spacing;
        wall.P312_mm_RailDepth_d = r.depth;
        CalculateUvalue(wall, false);
        EXPECT_NEAR(wall.LightSteelFrame_p, r.p, kTol);
        EXPECT_NEAR(wall.getCombinedMethodUvalue(), r.u, kTol);
    }
}

TEST_F(UvalueCalculation, ElevenBridgedLayersInAnElementShowTheMessage) {
    // Eleven 10 mm layers of wool (0.25) between the same 15 % studs
    // (0.076923 each), plasterboard 0.05.
    for (int i = 0; i < 11; ++i)
        Add(Studded(QStringLiteral("Wool %1").arg(i + 1), 10, 0.04, QStringLiteral("Stud"), 0.13,
                    85, 15));
    Add(Material(QStringLiteral("Plasterboard"), 12.5, 0.25));
    Calculate();
    // The element set-up stops and the eleventh layer is left out of the
    // bridged-layer tables; the message comes once for the calculation.
    const QString message =
        QStringLiteral("Cannot calculate more than 10 bridged layers per element in this version.");
    EXPECT_EQ(TestUser().messageTexts(), QStringList{message});
    EXPECT_EQ(TestUser().messages().front().kind, MessageKind::Information);
    EXPECT_EQ(c.zElements.count(), 0);
    // The tables hold ten layers (one merged group); the U-value takes all
    // eleven: R' = 1 / (0.85 / (0.22 + 2.75) + 0.15 / (0.22 + 0.846154)) = 2.342535,
    // R'' = 0.22 + 11 / (0.85 / 0.25 + 0.15 / 0.076923) = 2.276075; U = 0.433031.
    EXPECT_EQ(c.ConstructionActualPerms, 2);
    EXPECT_NEAR(c.ConstructionMatRes[0], 10 * 0.25, kTol);
    EXPECT_NEAR(c.UpperLimit, 2.342535211, kTol);
    EXPECT_NEAR(c.LowerLimit, 2.276074766, kTol);
    EXPECT_NEAR(c.getCombinedMethodUvalue(), 0.433030719, kTol);

    // Split by a cavity into elements of six and five, only the tables of
    // the whole construction go beyond ten.
    TestUser().clear();
    c.AddLayer(7, false, *Space(QStringLiteral("Cavity"), LT::id_UnVentedClearCavityz, 0.18));
    Calculate();
    EXPECT_EQ(TestUser().messageTexts(), QStringList{message});
    EXPECT_EQ(c.zElements.count(), 2);
}

TEST_F(UvalueCalculation, HeatPathTreeStopsAtTheBridgedLayerLimit) {
    // Bridged layers of alternating stud widths each double the heat-flow
    // paths: the tree takes them up to 2^10 paths and leaves the rest out,
    // with the limit message once, however many layers and passes reach it.
    const QString message =
        QStringLiteral("Cannot calculate more than 10 bridged layers per element in this version.");
    const struct {
        int layers;
        bool linkedPair; // two linked layers follow, splitting into 3 bands
        UValueRegions region;
        int paths;
        bool message;
    } cases[] = {
        {10, false, UValueRegions::id_UK_UvalueRegion, 1024, false},
        {12, false, UValueRegions::id_UK_UvalueRegion, 1024, true},
        // Two passes, outward and inward.
        {12, false, UValueRegions::id_NewZealand_UvalueRegion, 1024, true},
        // 2^30 paths without the limit.
        {30, false, UValueRegions::id_UK_UvalueRegion, 1024, true},
        {8, true, UValueRegions::id_UK_UvalueRegion, 768, false},
        {10, true, UValueRegions::id_UK_UvalueRegion, 1024, true},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.layers);
        TestUser().clear();
        gUvalue.DefaultUvalueRegionID = static_cast<int>(t.region);
        TConstruction wall(QStringLiteral("Wall"), QString());
        for (int i = 0; i < t.layers; ++i)
            wall.AddLayer(wall.LayerCount() - 1, false,
                          *Studded(QStringLiteral("Wool %1").arg(i + 1), 10, 0.04,
                                   QStringLiteral("Stud"), 0.13, i % 2 == 0 ? 85 : 80,
                                   i % 2 == 0 ? 15 : 20));
        if (t.linkedPair) {
            for (const double nonBridge : {70.0, 85.0}) {
                TLayer* linked = wall.AddLayer(wall.LayerCount() - 1, false,
                                               *Studded(QStringLiteral("Slab"), 10, 0.04,
                                                        QStringLiteral("Batten"), 0.13, nonBridge,
                                                        100 - nonBridge));
                linked->Linked = true;
            }
        }
        CalculateUvalue(wall, false);
        EXPECT_EQ(wall.HeatPathList.count(), t.paths);
        EXPECT_EQ(TestUser().messageTexts(), t.message ? QStringList{message} : QStringList{});
        const double u = wall.getCombinedMethodUvalue();
        EXPECT_TRUE(std::isfinite(u));
        EXPECT_GT(u, 0);
        EXPECT_TRUE(std::isfinite(wall.UpperLimit));
        EXPECT_GT(wall.UpperLimit, 0);
    }
}

TEST_F(UvalueCalculation, TheBridgedLayersMessageNeverBlocksUnattendedWork) {
    for (int i = 0; i < 11; ++i)
        Add(Studded(QStringLiteral("Wool"), 10, 0.04, QStringLiteral("Stud"), 0.13, 85, 15));
    {
        SuppressMessagesGuard suppress;
        Calculate();
    }
    gCore.GlobalRunningAsMode = RunningAsModes::id_ComObject;
    Calculate();
    EXPECT_TRUE(TestUser().messageTexts().isEmpty());
    EXPECT_GT(c.getCombinedMethodUvalue(), 0);
}

TEST(CorrectionsReachThreePercent, AddsCorrectionsFromThreePercentOfU) {
    const struct {
        double deltaU, rt;
        bool added;
    } cases[] = {
        {0.0087, 1 / 0.3, false}, // 2.9 % of U 0.3
        {0.009, 1 / 0.3, true},   // 3.0 %
        {0.0093, 1 / 0.3, true},  // 3.1 %
        {0.0075, 4, true},        // 0.03 / 4
        {0.00749, 4, false},      {0, 4, false},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.deltaU);
        EXPECT_EQ(CorrectionsReachThreePercent(t.deltaU, t.rt), t.added);
    }
}

TEST_F(UvalueCalculation, VariableLayerAlternativesGetTheirOwnUvalues) {
    // Rse 0.04, brick 0.133117, variable layer, plasterboard 0.05, Rsi 0.13:
    // S = 0.353117.
    Add(Material(QStringLiteral("Brick"), 102.5, 0.77));
    Add(std::make_unique<TLayer>(TLayerCreationArgs{.NewName = QStringLiteral("Variable"),
                                                    .NewLayerType = LT::id_VariableLayer}));
    Add(Material(QStringLiteral("Plasterboard"), 12.5, 0.25));
    ASSERT_NE(c.VarLayer, nullptr);
    TLayer* wool = c.AddLayer(0, true, *Insulation(QStringLiteral("Wool"), 100, 0.04));
    TLayer* studs = c.AddLayer(
        1, true,
        *Studded(QStringLiteral("Studs"), 100, 0.04, QStringLiteral("Timber"), 0.13, 85, 15));
    Calculate();
    // Wool: 0.353117 + 2.50 = 2.853117 both ways.
    EXPECT_NEAR(wool->GetVarLayerCombinedMethodUvalue(), 0.350493878, kTol);
    EXPECT_NEAR(wool->GetVarLayerUvalue(), 0.350493878, kTol);
    // Studs: R' = 1 / (0.85 / 2.853117 + 0.15 / 1.122348) = 2.317131,
    // R'' = 0.353117 + 1.869159 = 2.222276; U = 0.440586. The element total is
    // the single element's R' (1 / R' = 0.431568).
    EXPECT_NEAR(studs->GetVarLayerCombinedMethodUvalue(), 0.440586231, kTol);
    EXPECT_NEAR(studs->GetVarLayerUvalue(), 0.431568225, kTol);
    EXPECT_GT(studs->getBridgedThermalResistance(), 0);
    // The construction itself, with the empty variable layer: 1 / 0.353117.
    EXPECT_NEAR(c.getCombinedMethodUvalue(), 2.831923501, kTol);
    EXPECT_NEAR(c.getOldUvalue(), 2.831923501, kTol);
    EXPECT_EQ(c.HeatPathList.count(), 0);
}

TEST_F(UvalueCalculation, GroundElementsHandTheirResistanceToTheGroundMethod) {
    const auto floorOf = [](UElementTypes element) {
        auto floor = std::make_unique<TConstruction>(QStringLiteral("Floor"), QString());
        floor->ConstructionElement = element;
        // Inside surface 0.10 first, then chipboard (22 mm, λ 0.13: 0.169231),
        // wool 2.50, and the ground layer last (0.13).
        floor->SetSurfRes(-1, 0.10, -1, -1);
        floor->AddLayer(1, false, *Material(QStringLiteral("Chipboard"), 22, 0.13));
        floor->AddLayer(2, false, *Insulation(QStringLiteral("Wool"), 100, 0.04));
        return floor;
    };
    {
        SCOPED_TRACE("solid ground floor");
        auto floor = floorOf(UElementTypes::id_USolidGroundFloorz);
        CalculateUvalue(*floor, false);
        // RT = 0.10 + 0.169231 + 2.50 + 0.13 = 2.899231.
        EXPECT_DOUBLE_EQ(floor->getOldUvalue(), 0);
        EXPECT_NEAR(floor->CalculatedFloorDeckResistance, 2.899230769, kTol);
        EXPECT_NEAR(floor->getUnmodifiedCombinedMethodUvalue(), 1 / 2.899230769, kTol);
    }
    {
        SCOPED_TRACE("basement wall");
        auto wall = floorOf(UElementTypes::id_BasementWall);
        CalculateUvalue(*wall, false);
        EXPECT_NEAR(wall->getOldUvalue(), 1 / 2.899230769, kTol);
        EXPECT_NEAR(wall->CalculatedFloorDeckResistance, 2.899230769, kTol);
    }
    {
        SCOPED_TRACE("suspended ground floor");
        auto floor = floorOf(UElementTypes::id_USuspendedGroundFloor);
        CalculateUvalue(*floor, false);
        // The ground layer is left out and the deck underside 0.17 counted:
        // 1 / U = 0.10 + 0.169231 + 2.50 + 0.17 = 2.939231; deck resistance
        // = 2.939231 - 0.10 + 0.17 = 3.009231.
        EXPECT_NEAR(floor->getUnmodifiedCombinedMethodUvalue(), 1 / 2.939230769, kTol);
        EXPECT_NEAR(floor->CalculatedFloorDeckResistance, 3.009230769, kTol);
    }
    {
        SCOPED_TRACE("plain wall after a floor");
        auto wall = floorOf(UElementTypes::id_USolidGroundFloorz);
        CalculateUvalue(*wall, false);
        wall->ConstructionElement = UElementTypes::id_UFloor;
        CalculateUvalue(*wall, false);
        EXPECT_DOUBLE_EQ(wall->CalculatedFloorDeckResistance, 0);
        EXPECT_NEAR(wall->getCombinedMethodUvalue(), 1 / 2.899230769, kTol);
    }
}
