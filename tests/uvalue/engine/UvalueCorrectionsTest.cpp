#include "uvalue/engine/UvalueCorrections.h"

#include "core/CoreGlobals.h"
#include "core/text/NumberFormat.h"
#include "tests/support/ScriptedUserInteraction.h"
#include "uvalue/TUvalueSingle.h"
#include "uvalue/UvalueGlobals.h"
#include "uvalue/engine/UvalueCalculation.h"
#include "uvalue/engine/UvalueOptions.h"
#include "uvalue/model/TConstruction.h"
#include "uvalue/model/TLayer.h"

#include <gtest/gtest.h>
#include <memory>

// Expected values are worked by hand from BS EN ISO 6946 Annex D:
//   air gaps        ΔUg = ΔU″ (R1 / RT,h)²
//   fasteners       ΔUf = α λf nf Af (R1 / RT,h)² / d0, α = 0.8 d1 / d0
//   inverted roofs  ΔUr = p f x (R1 / RT)²
// The construction's results that the calculation pass would leave
// (OldUvalue, UnmodifiedCombinedMethodUvalue, CalculatedFloorDeckResistance,
// the layers' BridgedThermalResistance, the fastener layer's R and d) are set
// by hand.

namespace {

using Dir = AustralianHeatflowInOutTypes;
using E = UElementTypes;
using SF = SteelFrameAndRailLayerTypes;

constexpr int kInsulation = -1; // moisture code of insulation
constexpr SF kFastenerMark = SF::id_BridgedByFastenersInLightSteelOrBridgedByMehanicalFasteners;
const QString kLegend =
    QStringLiteral("   nf = fasteners per m²   Af = fasteners cross-sectional area");

// Holds the U-value singleton (which owns the fastener report lists and the
// fastener rows) and builds constructions layer by layer.
class CorrectionsTest : public ::testing::Test {
protected:
    CorrectionsTest() { construction.SetOldUvalue(0.25); } // RT,h = 4

    // An interior layer appended before the inside surface.
    TLayer* Add(const QString& name, double thickness, double lambda, int moisture = kInsulation,
                SF mark = SF::id_UndefinedSteelFrameAndRailLayerTypes) {
        return construction.AddLayer(construction.LayerCount() - 1, false,
                                     TLayer(TLayerCreationArgs{
                                         .NewName = name,
                                         .NewThickness = thickness,
                                         .Newlambda = lambda,
                                         .NewLayerType = LayerTypes::id_Normal,
                                         .NewMoistSens = moisture,
                                         .NewSteelFrameAndRailLayerType = mark,
                                     }));
    }

    // 100 mm of insulation at λ 0.04 (R 2.5) marked as bridged by the
    // construction's fasteners: λf 50 W/mK, 4 per m², 12.6 mm² each.
    TLayer* AddFastenedInsulation() {
        TLayer* layer = Add(QStringLiteral("Insulation"), 100, 0.04, kInsulation, kFastenerMark);
        construction.ThermalResistanceOffInsulationLayer = 2.5;
        construction.ThicknessOffInsulationLayer = 100;
        construction.Alpha = 0.8;
        construction.FastenerTC = 50;
        construction.Fastenerpm = 4;
        construction.mmsquFastenersxArea = 12.6;
        return layer;
    }

    // 50 mm board at λ 0.025 (R 2.0) with screws of its own: λf 17 W/mK,
    // 5 per m², 18.1 mm² each, recessed 10 mm.
    TLayer* AddScrewedBoard() {
        TLayer* board = Add(QStringLiteral("Board"), 50, 0.025);
        board->TLayer_MechanicalFastenerCorrectionDescription = QStringLiteral("Board screws");
        board->TLayer_Alpha = 0.8;
        board->TLayer_FastenerTC = 17;
        board->TLayer_Fastenerpm = 5;
        board->TLayer_mmsquFastenersxArea = 18.1;
        board->TLayer_FastenersRecess = 10;
        return board;
    }

    static QStringList Brief() { return gUvalueShared.CorrectionNoteLines->keys(); }
    static QStringList Detailed() { return gUvalueShared.CorrectionFormulaLines->keys(); }

    SingletonRef<TUvalueSingle> single;
    TConstruction construction{QStringLiteral("Wall"), QString()};
};

// ---- Air gaps ----

TEST_F(CorrectionsTest, AirGapCorrectionByLevel) {
    TLayer* layer = Add(QStringLiteral("Board"), 100, 0.04);
    // ΔU″ of the three levels of Annex D (0, 0.01, 0.04); R1 = 2.5, RT,h = 4.
    const struct {
        double deltaU;
        double expected;
    } cases[] = {
        {0.0, 0.0},
        {0.01, 0.00390625}, // 0.01 × (2.5 / 4)² = 0.01 × 0.390625
        {0.04, 0.015625},   // 0.04 × 0.390625
    };
    for (const auto& c : cases) {
        layer->AirGapDeltaU = c.deltaU;
        EXPECT_NEAR(getTotalDeltaUg(construction, nullptr, Dir::id_ReturnUK), c.expected, 1e-12)
            << c.deltaU;
    }
}

TEST_F(CorrectionsTest, AirGapsAddUpPerLayerOnTheUnroundedResistance) {
    // 100 mm at λ 0.038: R = 2.6316 (2.60 rounded down); 50 mm at λ 0.04: 1.25.
    Add(QStringLiteral("Insulation"), 100, 0.038)->AirGapDeltaU = 0.01;
    Add(QStringLiteral("Brick"), 100, 0.77, 4);
    Add(QStringLiteral("Board"), 50, 0.04)->AirGapDeltaU = 0.04;
    const double r1 = 0.1 / 0.038;
    // 0.01 × (2.63158 / 4)² + 0.04 × (1.25 / 4)² = 0.0043283 + 0.0039063
    EXPECT_NEAR(getTotalDeltaUg(construction, nullptr, Dir::id_ReturnUK),
                0.01 * (r1 / 4) * (r1 / 4) + 0.04 * 0.09765625, 1e-12);

    // An alternative standing in for the variable layer counts as well.
    TLayer alternative(TLayerCreationArgs{.NewThickness = 100,
                                          .Newlambda = 0.04,
                                          .NewLayerType = LayerTypes::id_Normal,
                                          .NewAirGapDeltaU = 0.01});
    EXPECT_NEAR(getTotalDeltaUg(construction, &alternative, Dir::id_ReturnUK),
                0.01 * (r1 / 4) * (r1 / 4) + 0.04 * 0.09765625 + 0.00390625, 1e-12);
}

TEST_F(CorrectionsTest, AirGapsOfGroundElementsUseTheFloorDeckResistance) {
    construction.ConstructionElement = E::id_USolidGroundFloorz;
    TLayer* layer = Add(QStringLiteral("Insulation"), 100, 0.04);
    layer->AirGapDeltaU = 0.04;
    layer->SetBridgedThermalResistance(2.0);
    construction.CalculatedFloorDeckResistance = 5;
    // 0.04 × (2.0 / 5)² = 0.04 × 0.16
    EXPECT_NEAR(getTotalDeltaUg(construction, nullptr, Dir::id_ReturnUK), 0.0064, 1e-12);
}

TEST_F(CorrectionsTest, SciP312AirGapsTakeOneValueOverTheWholeInsulation) {
    construction.isSCI_P312 = true;
    Add(QStringLiteral("Quilt 1"), 40, 0.04)->AirGapDeltaU = 0.01; // R 1.0
    Add(QStringLiteral("Quilt 2"), 60, 0.04)->AirGapDeltaU = 0.01; // R 1.5
    // R1 = 2.5: 0.01 × (2.5 / 4)², not the per-layer sum 0.0020.
    EXPECT_NEAR(getTotalDeltaUg(construction, nullptr, Dir::id_ReturnUK), 0.00390625, 1e-12);
    EXPECT_TRUE(TestUser().messages().empty());

    // A differing value is reported for each offending layer; the first
    // value found stays.
    Add(QStringLiteral("Quilt 3"), 40, 0.04)->AirGapDeltaU = 0.04; // R 1.0: R1 = 3.5
    EXPECT_NEAR(getTotalDeltaUg(construction, nullptr, Dir::id_ReturnUK),
                0.01 * (3.5 / 4) * (3.5 / 4), 1e-12);
    ASSERT_EQ(TestUser().messages().size(), 1u);
    EXPECT_EQ(TestUser().messages()[0].kind, MessageKind::Error);
    EXPECT_EQ(TestUser().messages()[0].text,
              QStringLiteral("All air gap delta U values must be the same for layers where the "
                             "value is greater than zero. The value 0.010 will be used in this "
                             "calculation."));

    // Work without the user, and the automation object, show nothing.
    TestUser().clear();
    {
        SuppressMessagesGuard quiet;
        getTotalDeltaUg(construction, nullptr, Dir::id_ReturnUK);
    }
    gCore.GlobalRunningAsMode = RunningAsModes::id_ComObject;
    getTotalDeltaUg(construction, nullptr, Dir::id_ReturnUK);
    EXPECT_TRUE(TestUser().messages().empty());
}

// ---- Mechanical fasteners ----

TEST_F(CorrectionsTest, FastenersBy2007RuleWithItsReportLines) {
    AddFastenedInsulation();
    // 0.8 × 50 × 4 × 0.0000126 × 0.390625 / 0.1 = 0.007875
    EXPECT_NEAR(zgetDeltaUf(construction, 0.3, Dir::id_ReturnUK), 0.007875, 1e-12);
    const QString alpha = QStringLiteral("   Alpha : 0.80 per m  lambda f : 50.0000W/mK   nf : "
                                         "4.000 per m²  Af : 12.600mm²  Recess : 0.0mm");
    const QString delta = QStringLiteral("   Delta Uf for Insulation : 0.0079");
    EXPECT_EQ(Brief(),
              QStringList({QStringLiteral("Mechanical fasteners :-"), alpha, delta, kLegend}));
    EXPECT_EQ(Detailed(), QStringList({QStringLiteral("Mechanical fasteners :-"),
                                       QStringLiteral("Calculations to BS EN ISO 6946:2007"), alpha,
                                       delta, kLegend}));

    // The chosen fastener row is named under the values; every computation
    // refills the lists.
    gUvalueShared.MechFastCorrList->add(QStringLiteral("Other row|0.8|17|2.5|12.5||"));
    gUvalueShared.MechFastCorrList->add(QStringLiteral("Roof screws|0.8|50|4|12.6||"));
    construction.zMechanicalFastenerCorrectionCBIndex = 2;
    zgetDeltaUf(construction, 0.3, Dir::id_ReturnUK);
    EXPECT_EQ(Brief(), QStringList({QStringLiteral("Mechanical fasteners :-"), alpha,
                                    QStringLiteral("   Roof screws"), delta, kLegend}));
}

TEST_F(CorrectionsTest, FastenerRecess) {
    AddFastenedInsulation();
    // d0 = 100 mm, R = 2.5, RT,h = 4; α = 0.8 d1/d0, R1 = d1 / (d0 / R).
    const struct {
        double recess;
        double expected;
    } cases[] = {
        {0, 0.007875},   // d1 = d0
        {20, 0.004032},  // d1 = 80: 0.8 × 0.8 × 0.002016 × (2.0 / 4)² / 0.1
        {100, 0.0},      // d1 = 0: the fastener does not reach the layer
        {150, 0.007875}, // d1 negative counts as d0
    };
    for (const auto& c : cases) {
        construction.FastenersRecess = c.recess;
        EXPECT_NEAR(zgetDeltaUf(construction, 0.3, Dir::id_ReturnUK), c.expected, 1e-12)
            << c.recess;
    }
}

TEST_F(CorrectionsTest, FastenersAsPointThermalTransmittance) {
    AddFastenedInsulation();
    construction.UsePointThermalTransmittance = true;
    construction.FastenerTC = 0.002; // χ W/K
    // ΔUf = nf χ = 4 × 0.002
    EXPECT_NEAR(zgetDeltaUf(construction, 0.3, Dir::id_ReturnUK), 0.008, 1e-15);
    EXPECT_EQ(Brief(),
              QStringList({QStringLiteral("Mechanical fasteners :-"),
                           QStringLiteral("   Point thermal transmittance : 0.0020W/K   nf : "
                                          "4.000 per m²  "),
                           QStringLiteral("   Delta Uf for Insulation : 0.0080"), kLegend}));
}

TEST_F(CorrectionsTest, LayersWithTheirOwnFasteners) {
    AddFastenedInsulation();
    // The board's screws: d1 = 50 - 10 = 40 mm, R1 = 40 / (50 / 2.0) = 1.6.
    TLayer* board = AddScrewedBoard();
    // 0.8 × (40/50) × 17 × 5 × 0.0000181 × (1.6 / 4)² / 0.05 = 0.0031511
    const double own = 0.8 * 0.8 * 17 * 5 * 0.0000181 * 0.16 / 0.05;
    EXPECT_NEAR(zgetDeltaUf(construction, 0.3, Dir::id_ReturnUK), 0.007875 + own, 1e-12);
    EXPECT_EQ(Brief().mid(3),
              QStringList({QStringLiteral("   Board screws"),
                           QStringLiteral("   Alpha : 0.80 per m  lambda f : 17.0000W/mK   nf : "
                                          "5.000 per m²  Af : 18.100mm²  Recess : 10.0mm"),
                           QStringLiteral("   Delta Uf for Board : 0.0032"), kLegend}));

    board->TLayer_UsePointThermalTransmittancez = true;
    board->TLayer_FastenerTC = 0.004;
    EXPECT_NEAR(zgetDeltaUf(construction, 0.3, Dir::id_ReturnUK), 0.007875 + 0.02, 1e-12);
    EXPECT_EQ(Brief()[4], QStringLiteral("   Point thermal transmittance : 0.0040W/K   nf : "
                                         "5.000 per m²  "));
}

TEST_F(CorrectionsTest, FastenersBeforeThe2007Rule) {
    AddFastenedInsulation();
    AddScrewedBoard();
    gUvalue.FastenersTo2007_6946 = false;
    // α λf nf Af of the construction and of the board, without depth, recess
    // or resistance ratio: 0.8 × 50 × 4 × 0.0000126 + 0.8 × 17 × 5 × 0.0000181
    EXPECT_NEAR(zgetDeltaUf(construction, 0.3, Dir::id_ReturnUK), 0.002016 + 0.0012308, 1e-12);
    EXPECT_EQ(Brief(), QStringList({QStringLiteral("Mechanical fasteners :-")}));
    EXPECT_EQ(Detailed(), QStringList({QStringLiteral("Mechanical fasteners :-")}));
}

TEST_F(CorrectionsTest, LightSteelFrames) {
    AddFastenedInsulation();
    // RT = 1 / 0.3 (the combined-method U-value passed in, not RT,h):
    // (2.5 / 3.3333)² = 0.5625; 50 × 4 × 0.0000126 × 0.5625 / 0.1 = 0.014175 per unit α.
    const struct {
        ConstructionSteelFrameTypes frame;
        double alpha;
    } cases[] = {
        {ConstructionSteelFrameTypes::id_WarmSteelFrame, 0.8},
        {ConstructionSteelFrameTypes::id_ColdOrHybridSteelFrame, 1.6},
    };
    for (const auto& c : cases) {
        construction.ConstructionSteelFrameType = c.frame;
        EXPECT_NEAR(zgetDeltaUf(construction, 0.3, Dir::id_ReturnUK), c.alpha * 0.014175, 1e-12)
            << c.alpha;
        EXPECT_EQ(Brief()[1], QStringLiteral("   Alpha : %1 per m  lambda f : 50.0000W/mK   nf : "
                                             "4.000 per m²  Af : 12.600mm²")
                                  .arg(FormatFixed(c.alpha, 2)));
    }
    EXPECT_EQ(Brief(), Detailed());
    EXPECT_EQ(Brief().last(2),
              QStringList({QStringLiteral("   Delta Uf for Insulation : 0.0227"), kLegend}));

    construction.UsePointThermalTransmittance = true;
    construction.FastenerTC = 0.003;
    EXPECT_NEAR(zgetDeltaUf(construction, 0.3, Dir::id_ReturnUK), 0.012, 1e-15); // 4 × 0.003
}

TEST_F(CorrectionsTest, SteelFrameWithoutAFastenerLayerFallsToTheGeneralRule) {
    Add(QStringLiteral("Insulation"), 100, 0.04);
    construction.ConstructionSteelFrameType =
        ConstructionSteelFrameTypes::id_ColdOrHybridSteelFrame;
    construction.Alpha = 0.8;
    construction.FastenerTC = 50;
    construction.Fastenerpm = 4;
    construction.mmsquFastenersxArea = 12.6;
    // No layer marked, so R × d = 0: nothing bridges, no steel-frame lines.
    EXPECT_DOUBLE_EQ(zgetDeltaUf(construction, 0.3, Dir::id_ReturnUK), 0);
    EXPECT_EQ(Brief(), QStringList({QStringLiteral("Mechanical fasteners :-")}));
    EXPECT_EQ(Detailed(),
              QStringList({QStringLiteral("Mechanical fasteners :-"),
                           QStringLiteral("Calculations to BS EN ISO 6946:2007"), kLegend}));
}

TEST_F(CorrectionsTest, SciP312Brackets) {
    AddFastenedInsulation();
    construction.isSCI_P312 = true;
    construction.Alpha = 1.6;
    construction.Fastenerpm = 2;
    construction.mmsquFastenersxArea = 20;
    // 1.6 × 50 × 2 × 0.00002 × (2.5 / 4)² / 0.1 = 0.0032 × 0.390625 / 0.1
    EXPECT_NEAR(zgetDeltaUf(construction, 0.3, Dir::id_ReturnUK), 0.0125, 1e-12);
    const QString heading = QStringLiteral(
        "   Built-up metal roof/wall cladding using rail & bracket spacer (SCI P312)");
    EXPECT_EQ(Brief(),
              QStringList({QStringLiteral("Brackets :-"), heading,
                           QStringLiteral("   Alpha : 1.60 per m  lambda f : 50.0000W/mK   nf : "
                                          "2.000 per m²  Af : 20.000mm²"),
                           QStringLiteral("   Layer bridged by brackets : Insulation"),
                           QStringLiteral("   Delta Uf = 0.0125"), kLegend}));
    EXPECT_EQ(Detailed(),
              QStringList({QStringLiteral("Brackets :-"), heading,
                           QStringLiteral("   Delta Uf = 1.60 * lambda f * Af * nf * (Ri / Rub)² "
                                          "/ di"),
                           QStringLiteral("   Delta Uf = 1.60 * 50.0000 * 2.000 * 0.000020 * "
                                          "(2.500 / 4.000) / 0.100 = 0.0125"),
                           kLegend}));
}

TEST(Corrections, FastenersWithoutTheSingletonStillCompute) {
    // Without the U-value singleton there is no copy of the report lines to
    // refill; the value is returned all the same.
    TConstruction construction(QStringLiteral("Wall"), QString());
    construction.SetOldUvalue(0.25);
    construction.Alpha = 0.8;
    construction.FastenerTC = 50;
    construction.Fastenerpm = 4;
    construction.mmsquFastenersxArea = 12.6;
    gUvalue.FastenersTo2007_6946 = false;
    EXPECT_NEAR(zgetDeltaUf(construction, 0.3, Dir::id_ReturnUK), 0.002016, 1e-15);
}

TEST(Corrections, FastenerLinesStayOnTheConstructionOfAHeadlessCalculation) {
    // No U-value singleton: a calculation run by automation, the SAP engines
    // or a test keeps its fastener lines with the construction. The layer's
    // name is shown without its product decoration when the options say so.
    TConstruction construction(QStringLiteral("Wall"), QString());
    construction.AddLayer(1, false,
                          TLayer(TLayerCreationArgs{
                              .NewName = QStringLiteral("Insulation{2}"),
                              .NewThickness = 100,
                              .Newlambda = 0.04,
                              .NewLayerType = LayerTypes::id_Normal,
                              .NewMoistSens = kInsulation,
                              .NewSteelFrameAndRailLayerType = kFastenerMark,
                          }));
    construction.Alpha = 0.8;
    construction.FastenerTC = 50;
    construction.Fastenerpm = 4;
    construction.mmsquFastenersxArea = 12.6;
    ASSERT_EQ(gUvalueShared.CorrectionNoteLines, nullptr);

    // RT,h = 0.04 + 2.5 + 0.13 = 2.67: 0.8 × 50 × 4 × 0.0000126 × (2.5 / 2.67)²
    // / 0.1 = 0.002016 × 0.876713 / 0.1 = 0.017674.
    const QString alpha = QStringLiteral("   Alpha : 0.80 per m  lambda f : 50.0000W/mK   nf : "
                                         "4.000 per m²  Af : 12.600mm²  Recess : 0.0mm");
    const struct {
        bool removeDecorations;
        const char* deltaLine;
    } cases[] = {
        {false, "   Delta Uf for Insulation{2} : 0.0177"},
        {true, "   Delta Uf for Insulation : 0.0177"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.removeDecorations);
        UvalueOptions options;
        options.RemoveProductDecorations = k.removeDecorations;
        CalculateUvalue(construction, false, options);
        const QString delta = QString::fromUtf8(k.deltaLine);
        EXPECT_EQ(construction.FastenerReportLines,
                  QStringList({QStringLiteral("Mechanical fasteners :-"), alpha, delta, kLegend}));
        EXPECT_EQ(construction.FastenerReportLinesDetailed,
                  QStringList({QStringLiteral("Mechanical fasteners :-"),
                               QStringLiteral("Calculations to BS EN ISO 6946:2007"), alpha, delta,
                               kLegend}));
    }
}

TEST_F(CorrectionsTest, TheSingletonShowsACopyOfTheLastConstructionsLines) {
    AddFastenedInsulation();
    zgetDeltaUf(construction, 0.3, Dir::id_ReturnUK);
    EXPECT_EQ(Brief(), construction.FastenerReportLines);
    EXPECT_EQ(Detailed(), construction.FastenerReportLinesDetailed);
    const QStringList first = construction.FastenerReportLines;

    // Another construction's correction refills the copy; the first keeps its
    // own lines.
    TConstruction other(QStringLiteral("Roof"), QString());
    other.SetOldUvalue(0.25);
    other.isSCI_P312 = true;
    zgetDeltaUf(other, 0.3, Dir::id_ReturnUK);
    EXPECT_EQ(Brief(), other.FastenerReportLines);
    EXPECT_EQ(Brief().front(), QStringLiteral("Brackets :-"));
    EXPECT_EQ(construction.FastenerReportLines, first);
}

// ---- Inverted roofs and compressed insulation ----

TEST_F(CorrectionsTest, InvertedRoofRainwaterCooling) {
    construction.ConstructionElement = E::id_UFlatRoof;
    construction.isInvertedRoof = true;
    construction.SetUnmodifiedCombinedMethodUvalue(0.25); // RT = 4
    // 100 mm XPS at λ 0.034: R 2.94, rounded down to 2.90.
    Add(QStringLiteral("XPS"), 100, 0.034)->IsXPSLayer = true;
    Add(QStringLiteral("Deck"), 150, 2.0, 4);
    // p f x (R1 / RT)² = 3 × 0.04 × (2.90 / 4)² = 0.12 × 0.525625
    EXPECT_NEAR(zgetDeltaUr(construction, Dir::id_ReturnUK), 0.063075, 1e-12);
    construction.InvertedRoof_p = 2;
    EXPECT_NEAR(zgetDeltaUr(construction, Dir::id_ReturnUK), 0.04205, 1e-12);

    construction.isInvertedRoof = false;
    EXPECT_DOUBLE_EQ(zgetDeltaUr(construction, Dir::id_ReturnUK), 0);
    construction.isInvertedRoof = true;
    construction.ConstructionElement = E::id_UCathRoof;
    EXPECT_DOUBLE_EQ(zgetDeltaUr(construction, Dir::id_ReturnUK), 0);
}

TEST_F(CorrectionsTest, CompressedInsulationUnderRailsRaisesU) {
    construction.isSCI_P312 = true;
    construction.isInsulationCompressed = true;
    construction.SetUnmodifiedCombinedMethodUvalue(0.25); // RT = 4
    Add(QStringLiteral("Quilt"), 180, 0.04, kInsulation, SF::id_BridgedByRail);
    // Crowns 90 mm wide every 600 mm press the quilt down by the 20 mm
    // profile depth: ΔR = 0.15 × 0.160 / 0.04 + (0.85 - 1) × 0.180 / 0.04
    // = -0.075 m²K/W, so U = 1 / (4 - 0.075) = 0.254777 and ΔUp = 0.004777.
    const double expected = 1 / 3.925 - 0.25;
    EXPECT_NEAR(getDeltaUp(construction), expected, 1e-12);
    EXPECT_GT(getDeltaUp(construction), 0);

    // A second compressed layer adds to the thickness, which leaves the
    // change on the crowns alone.
    TLayer* second = Add(QStringLiteral("Quilt 2"), 80, 0.04);
    second->IsSecondCompressedLayer = true;
    EXPECT_NEAR(getDeltaUp(construction), expected, 1e-12);

    construction.isInsulationCompressed = false;
    EXPECT_DOUBLE_EQ(getDeltaUp(construction), 0);
}

TEST_F(CorrectionsTest, CompressedInsulationNeedsARailLayer) {
    construction.isSCI_P312 = true;
    construction.isInsulationCompressed = true;
    construction.SetUnmodifiedCombinedMethodUvalue(0.25);
    Add(QStringLiteral("Quilt"), 180, 0.04);
    EXPECT_DOUBLE_EQ(getDeltaUp(construction), 0);
}

// ---- Add-ons outside the 3 % rule ----

TEST_F(CorrectionsTest, RainScreenSupports) {
    construction.isRainscreenCladding = true;
    construction.RainAndBrackectSystem1 = RailAndBracketTypes::id_BracketType;
    construction.RainscreenCladding_XorL_1 = 0.02; // χ W/K
    construction.RainscreenCladding_NorA_1 = 2.77; // per m²
    construction.RainAndBrackectSystem2 = RailAndBracketTypes::id_RailType;
    construction.RainscreenCladding_XorL_2 = 1.5;             // L m
    construction.RainscreenCladding_NorA_2 = 3;               // A m²
    construction.RainscreenCladding_Psi_2 = 0.01;             // ψ W/mK
    EXPECT_NEAR(getDeltaUrc(construction, 1), 0.0554, 1e-15); // χ n
    EXPECT_NEAR(getDeltaUrc(construction, 2), 0.005, 1e-15);  // ψ L / A
    EXPECT_DOUBLE_EQ(getDeltaUrc(construction, 3), 0);

    construction.ConstructionElement = E::id_UFloor;
    EXPECT_NEAR(getDeltaUrc(construction, 2), 0.005, 1e-15);
    construction.RainscreenCladding_NorA_2 = 0; // no area
    EXPECT_DOUBLE_EQ(getDeltaUrc(construction, 2), 0);
    construction.RainAndBrackectSystem1 = RailAndBracketTypes::id_UndefineRailAndBracketType;
    EXPECT_DOUBLE_EQ(getDeltaUrc(construction, 1), 0);

    construction.RainAndBrackectSystem1 = RailAndBracketTypes::id_BracketType;
    construction.ConstructionElement = E::id_UFlatRoof;
    EXPECT_DOUBLE_EQ(getDeltaUrc(construction, 1), 0);
    construction.ConstructionElement = E::id_UWall;
    construction.isRainscreenCladding = false;
    EXPECT_DOUBLE_EQ(getDeltaUrc(construction, 1), 0);
}

TEST_F(CorrectionsTest, WindowPosts) {
    construction.WindpostLengthMeter = 2.4;
    construction.WindpostArea = 10;
    EXPECT_DOUBLE_EQ(getDeltaUWindPost(construction), 0); // no post
    construction.HasWindpost = true;
    EXPECT_NEAR(getDeltaUWindPost(construction), 0.0432, 1e-15); // 2.4 × 0.18 / 10
    construction.WindpostArea = 0;
    EXPECT_DOUBLE_EQ(getDeltaUWindPost(construction), 0);
    construction.WindpostArea = 10;
    construction.ConstructionElement = E::id_UPitchedRoofz;
    EXPECT_DOUBLE_EQ(getDeltaUWindPost(construction), 0);
}

TEST_F(CorrectionsTest, LoftHatches) {
    using H = LoftHatchInsulationTypes;
    const struct {
        E element;
        H hatch;
        double expected;
    } cases[] = {
        {E::id_UPitchedRoofz, H::id_NoLoftHatch, 0},
        {E::id_UPitchedRoofz, H::id_UninsulatedLoftHatch, 0.015},
        {E::id_UPitchedRoofz, H::id_25mmLoftHatchInsulation, 0.006},
        {E::id_UPitchedRoofz, H::id_50mmLoftHatchInsulation, 0.003},
        {E::id_BRE443PitchedRoofInsulationAtCeilingz, H::id_UninsulatedLoftHatch, 0.015},
        {E::id_BRE443PitchedRoofInsulationAtRafterFlatCeilingz, H::id_UninsulatedLoftHatch, 0},
        {E::id_UFlatRoof, H::id_UninsulatedLoftHatch, 0},
        {E::id_UFlatRoof, H::id_50mmLoftHatchInsulation, 0},
    };
    for (const auto& c : cases) {
        construction.ConstructionElement = c.element;
        construction.LoftHatchInsulation = c.hatch;
        EXPECT_DOUBLE_EQ(zgetDeltaULoftHatch(construction), c.expected)
            << static_cast<int>(c.element) << " " << static_cast<int>(c.hatch);
    }
}

} // namespace
