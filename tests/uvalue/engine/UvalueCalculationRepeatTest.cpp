// A calculation depends only on the construction it is given: it leaves every
// input as it found it, and calculating a construction again, or after
// another construction, gives the same results to the last bit. A calculation
// of the U-value alone gives the full calculation's U-values to the last bit.

#include "tests/uvalue/engine/CalculationFixtures.h"
#include "uvalue/UvalueGlobals.h"
#include "uvalue/engine/UvalueCalculation.h"
#include "uvalue/model/TConstruction.h"
#include "uvalue/projectfile/ConstructionRecordWriter.h"
#include "uvalue/projectfile/ProjectFileWriter.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

using LT = LayerTypes;
using SF = SteelFrameAndRailLayerTypes;

// Cases that put this mark on a layer also call SetConstructionFasteners, so the fastener
// correction and its report lines take part in the comparison.
constexpr SF kFastenerMark = SF::id_BridgedByFastenersInLightSteelOrBridgedByMehanicalFasteners;

// Insulation between timber battens one way, the battens fixed at their own
// depth so that their resistance is derived when it is needed.
TLayerCreationArgs Battened(const char* name, double mm, double batten) {
    // The spacing is 600 mm, 560 of insulation and 40 of timber, so the bridge takes 40 / 600 =
    // 6.7 % of the area.
    TLayerCreationArgs a = MaterialArgs(name, mm, 0.035, 5, -1);
    a.NewBridgeName = QStringLiteral("Timber");
    a.NewBridgeLambda = 0.13;
    a.NewNonBridgeWidth = 560;
    a.NewBridgeWidth = 40;
    a.NewBridgeType = 1;
    // Callers pass the layer's own thickness, so the batten runs right through: 140 mm at λ 0.13
    // is 1.077 m²K/W. No bridge resistance is given, which leaves the calculation to derive it,
    // and LayerInputs then checks that the stored value stays as it was.
    a.NewBridgeThickness = batten;
    return a;
}

TLayerCreationArgs Space(const char* name, LayerTypes type, double resistance) {
    // A space is described by its resistance and has no conductivity, so the 50 mm has no part in
    // deriving that resistance. The variable layer is made here too, with resistance 0, because
    // its alternatives carry the real values.
    return {.NewName = QString::fromUtf8(name),
            .NewThickness = 50,
            .NewResistance = resistance,
            .NewLayerType = type,
            .NewMoistSens = 3};
}

// A monthly climate with a cold winter, so that the year condenses.
void SetColdYear(TConstruction& c) {
    const double te[12] = {-1, 0, 4, 8, 12, 15, 18, 18, 14, 9, 4, 0};
    for (std::size_t m = 0; m < 12; ++m) {
        // Each array holds twelve temperatures first and the twelve humidities after them, so
        // month m has its humidity at 12 + m.
        c.ExtConditions[m] = te[m];
        c.ExtConditions[12 + m] = 90;
        c.IntConditions[m] = 20;
        c.IntConditions[12 + m] = 60;
    }
}

std::unique_ptr<TConstruction> Named(const char* name) {
    return std::make_unique<TConstruction>(QString::fromUtf8(name), QString());
}

// A case is a recipe and not a finished construction. The tests need several untouched copies of
// one case, and a construction that has been calculated cannot serve as a fresh one.
struct Case {
    const char* name;
    std::function<std::unique_ptr<TConstruction>()> build;
};

// Nothing is built until build() is called. The three tests walk this list, so a case added here
// is covered by each of them. The order matters a little: the repeat test uses the following case
// as the calculation in between, and the last case is followed by the first.
std::vector<Case> Cases() {
    return {
        {"timber frame wall: variable layer, fasteners, two layers marked for them",
         [] {
             auto c = Named("Timber frame");
             AddInterior(*c, MaterialArgs("Brick", 102.5, 0.77, 50));
             AddInterior(*c, Space("Cavity", LT::id_UnVentedClearCavityz, 0.18));
             AddInterior(*c, MaterialArgs("OSB", 9, 0.13, 200));
             // The pointer leads to the layer inside the construction, so what is set through it
             // after the insertion counts in the calculation.
             TLayer* studs = AddInterior(*c, Battened("Wool between studs", 140, 140));
             studs->SteelFrameAndRailLayerType = kFastenerMark;
             studs->AirGapDeltaU = 0.01;
             AddInterior(*c, Battened("Wool between battens", 25, 25))->SteelFrameAndRailLayerType =
                 kFastenerMark;
             AddInterior(*c, Space("Variable", LT::id_VariableLayer, 0));
             // With true as the second argument the layer becomes an alternative of the variable
             // layer, kept in VarLayerCollection and numbered from 0 there. The variable layer has
             // to be in the wall first. Inputs and Results walk that collection separately from
             // the wall's own layers.
             c->AddLayer(0, true, TLayer(MaterialArgs("PIR 25", 25, 0.022, 100, -1)));
             c->AddLayer(1, true, TLayer(Battened("PIR between battens", 50, 50)));
             AddInterior(*c, MaterialArgs("Plasterboard", 12.5, 0.21, 60));
             SetConstructionFasteners(*c, 10, 12.6);
             return c;
         }},
        {"slightly ventilated cavity with fastened cladding outside it",
         [] {
             auto c = Named("Rainscreen");
             // The fastened layer lies outside the cavity, so its fasteners count while the cavity
             // is taken as unventilated and drop out while it is taken as well ventilated. The
             // results left behind have to be those of the unventilated pass.
             TLayer* cladding = AddInterior(*c, MaterialArgs("Cladding", 50, 0.13, 10));
             cladding->SteelFrameAndRailLayerType = kFastenerMark;
             TLayer* cavity =
                 AddInterior(*c, Space("Cavity", LT::id_SlightlyVentedCavity6946_2007, 0.18));
             // An opening of 1000 lies midway between the limits 500 and 1500, so the U-value is 1
             // / (0.5 Ru + 0.5 Rv) and both passes show in it. At either limit one of the two
             // would have no weight.
             cavity->VentedCavityOpening = 1000;
             AddInterior(*c, Battened("Wool", 100, 100));
             AddInterior(*c, MaterialArgs("Block", 100, 0.15, 10));
             SetConstructionFasteners(*c, 25, 50);
             SetColdYear(*c);
             return c;
         }},
        {"wall that condenses over the year, design case as entered",
         [] {
             auto c = Named("Two planes");
             AddInterior(*c, MaterialArgs("Sheathing", 10, 0.1, 50));
             AddInterior(*c, MaterialArgs("Insulation 1", 12, 0.04, 1, -1));
             AddInterior(*c, MaterialArgs("Board", 10, 0.1, 14));
             AddInterior(*c, MaterialArgs("Insulation 2", 88, 0.04, 3, -1));
             AddInterior(*c, MaterialArgs("Lining", 12.5, 0.1, 2));
             SetColdYear(*c);
             // With this off the design temperatures and humidities belong to the user, and Inputs
             // adds them to what must stay unchanged.
             c->Use2003CondensationMethod = false;
             return c;
         }},
        {"pitched roof with a vented loft space",
         [] {
             auto c = Named("Roof");
             c->ConstructionElement = UElementTypes::id_UPitchedRoofz;
             AddInterior(*c, MaterialArgs("Tiles", 10, 0.84, 10));
             AddInterior(*c, Space("Loft Space", LT::id_LoftSpace, 0.2));
             AddInterior(*c, MaterialArgs("Wool", 270, 0.04, 1, -1));
             AddInterior(*c, MaterialArgs("Plasterboard", 12.5, 0.21, 60));
             c->LoftHatchInsulation = LoftHatchInsulationTypes::id_25mmLoftHatchInsulation;
             SetColdYear(*c);
             return c;
         }},
        {"solid ground floor with edge insulation",
         [] {
             auto c = Named("Slab");
             c->ConstructionElement = UElementTypes::id_USolidGroundFloorz;
             // A ground floor is listed from the room downwards: 0.17 is the inside surface, 0.04
             // the far side, and the layers added below run screed, insulation, slab.
             c->SetSurfRes(0.04, 0.17, -1, -1);
             AddInterior(*c, MaterialArgs("Screed", 65, 1.15, 100));
             AddInterior(*c, MaterialArgs("PIR", 100, 0.022, 100, -1));
             AddInterior(*c, MaterialArgs("Slab", 150, 1.13, 100));
             // The characteristic dimension follows as B' = 2 / 0.45 = 4.44 m.
             c->FloorPOverA = 0.45;
             // The strip of 50 mm at λ 0.03 has a resistance of 1.67 m²K/W. It brings the edge
             // part of the ground method into the compared results.
             c->EdgeInsulationType = EdgeInsulationTypes::id_VertEdgeInsulation;
             c->EIInsulationThickness = 50;
             c->EIInsulationConductivity = 0.03;
             c->EIInsulationWidthDepth = 600;
             return c;
         }},
        {"suspended timber floor",
         [] {
             auto c = Named("Suspended");
             c->ConstructionElement = UElementTypes::id_USuspendedGroundFloor;
             AddInterior(*c, MaterialArgs("Boards", 22, 0.13, 20));
             AddInterior(*c, Battened("Wool between joists", 150, 150));
             AddInterior(*c, Space("Void", LT::id_VentedClearCavityz, 0.2));
             c->FloorPOverA = 0.6;
             // The ground-floor type is a field separate from ConstructionElement, so the case
             // sets both to suspended.
             c->GroundFloorType = GroundFloorTypes::id_SupendedFloor;
             return c;
         }},
        {"New Zealand wall of an Australian product, both directions",
         [] {
             // The region is set only while the construction is created, and is back at 0 before
             // the layers are added and before the calculation. The construction must therefore
             // take its region on creation and keep it. Without the reset, cases built later would
             // be created in this region as well.
             gUvalue.DefaultUvalueRegionID =
                 static_cast<int>(UValueRegions::id_NewZealand_UvalueRegion);
             auto c = Named("Batts");
             gUvalue.DefaultUvalueRegionID = 0;
             AddInterior(*c, MaterialArgs("Weatherboard", 20, 0.13, 10));
             TLayer* batts = AddInterior(*c, MaterialArgs("Batts", 90, 0.045, 1, -1));
             batts->TLayer_AustralianProductCB = true;
             batts->TLayer_AuzInsulationDecreasePercent = 1;
             // The two directions differ on purpose, so that a mix-up of the inward and outward
             // passes shows. The inward value equals the 0.09 / 0.045 = 2.0 of the material
             // itself; the outward one does not.
             batts->TLayer_InwardThermalResistance = 2.0;
             batts->TLayer_OutwardThermalResistance = 2.1;
             AddInterior(*c, MaterialArgs("Plasterboard", 10, 0.21, 60));
             SetColdYear(*c);
             return c;
         }},
        {"flat roof with a tapered layer",
         [] {
             auto c = Named("Flat roof");
             c->ConstructionElement = UElementTypes::id_UFlatRoof;
             AddInterior(*c, MaterialArgs("Membrane", 5, 0.2, 1000));
             TLayerCreationArgs taper = MaterialArgs("Tapered PIR", 50, 0.022, 100, -1);
             taper.NewLayerType = LT::id_TapperedLayer;
             AddInterior(*c, taper);
             AddInterior(*c, MaterialArgs("Deck", 18, 0.13, 200));
             auto area = std::make_unique<TTaperedArea>();
             area->TaperDescription = QStringLiteral("Main");
             // At λ 0.022 the taper adds 0.120 / 0.022 = 5.45 m²K/W over its minimum. The minimum
             // of 50 mm equals the layer's thickness, so the base resistance is that of the roof
             // as entered. With a single area the area-weighted mean is that area's own U-value.
             area->mmTaperThickness = 120;
             area->mmTaperMinThickness = 50;
             area->TaperArea = 40;
             area->TaperLambda = 0.022;
             // The key is copied out first because the order in which arguments are evaluated is
             // not fixed: the area could already have been moved from when its description is
             // read.
             const QString key = area->TaperDescription;
             c->TaperedAreas.add(key, std::move(area));
             return c;
         }},
    };
}

// Every number as its exact decimal form.
QString Exact(double value) {
    // Seventeen significant digits tell any two different doubles apart, so equal text means equal
    // bits: 0.1 gives 0.10000000000000001. Integers and flags pass through double without loss. As
    // text a NaN also equals itself, which it would not as a number.
    return QString::number(value, 'g', 17);
}

// The inputs of a layer that a calculation has been seen to touch, exactly.
QStringList LayerInputs(const TLayer& layer) {
    // Type and resistance are here because a slightly ventilated cavity is calculated as well
    // ventilated for one pass and has to be put back. The bridge resistance is read as stored, so
    // a derived value written back into the layer would show. The order is fixed, since lists are
    // compared by position.
    return {layer.LayerName,
            Exact(static_cast<int>(layer.GetLayerType())),
            Exact(layer.getResistance()),
            Exact(layer.StoredBridgeThResT()),
            Exact(layer.TLayer_InwardThermalResistance),
            Exact(layer.TLayer_OutwardThermalResistance),
            Exact(static_cast<int>(layer.SteelFrameAndRailLayerType)),
            Exact(layer.IsSecondCompressedLayer),
            Exact(layer.GetUnAdjustedVpResT())};
}

QByteArray RecordBytes(const TConstruction& c) {
    // The temporary folder and the record in it are deleted when this object goes out of scope, so
    // the bytes are read before the return.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("record.cxp"));
    ProjectFileWriter writer(path);
    WriteConstructionRecord(writer, c, 0);
    // EXPECT is used because ASSERT can only stand in a function that returns void. A failed
    // commit marks the test as failed and the function carries on.
    EXPECT_TRUE(writer.commit());
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The inputs: the record as a copy saves it (the copy takes the inputs and
// the fastened layer's resistance and thickness, which are results the
// calculation keeps), the fields a calculation has been seen to touch,
// exactly, and the design conditions where they are the user's (without the
// 2003 method; with it they follow the monthly climate).
QStringList Inputs(const TConstruction& c) {
    TConstruction copy(c.ConstructionName, QString());
    // Writing the record from a clone keeps the calculated results of c out of it, so the text
    // before and after a calculation can be compared.
    copy.Clone(c);
    copy.ThermalResistanceOffInsulationLayer = 0;
    copy.ThicknessOffInsulationLayer = 0;
    // Latin-1 turns each byte into exactly one character, so a changed byte cannot vanish in
    // decoding as it could with UTF-8.
    QStringList inputs = {QString::fromLatin1(RecordBytes(copy))};
    // The layers are read from c itself and not from the clone, so that a field the clone does not
    // carry over is still checked.
    for (int i = 0; i < c.LayerCount(); ++i)
        inputs += LayerInputs(*c.Layer(i));
    for (int i = 0; i < c.VarLayerCollection.count(); ++i)
        inputs += LayerInputs(*c.VarLayerCollection.object(i));
    if (!c.Use2003CondensationMethod)
        for (double value : {c.ExternalWntTemp, c.ExternalWntRH, c.InternalWntTemp, c.InternalWntRH,
                             c.ExternalSumTemp, c.ExternalSumRH, c.InternalSumTemp, c.InternalSumRH,
                             c.ExternalWntPress, c.InternalWntPress, c.BuildUpPeriod})
            inputs << Exact(value);
    return inputs;
}

// Serves the wall's own layers and the variable layer's alternatives alike. A new calculated field
// of a layer has to be added here to be covered by the repeat tests.
QStringList LayerResults(const TLayer& l) {
    QStringList r;
    for (double value : {l.VarLayerUvalue,
                         l.VarLayerCombinedMethodUvalue,
                         l.getBridgedThermalResistance(),
                         l.SavedResWhenFullyVented,
                         l.SavedResWhenUnVented,
                         l.InterfaceTempAbove,
                         l.InterfaceTempBelow,
                         l.DewTempAbove,
                         l.DewTempBelow,
                         l.VPAbove,
                         l.VPBelow,
                         l.SVPAbove,
                         l.SVPBelow,
                         l.SumInterfaceTempAbove,
                         l.SumInterfaceTempBelow,
                         l.SumDewTempAbove,
                         l.SumDewTempBelow,
                         l.SumVPAbove,
                         l.SumVPBelow,
                         l.SumSVPAbove,
                         l.SumSVPBelow,
                         l.GetWinterBuildupBelow(),
                         l.GetSummerBuildupBelow(),
                         l.PeakBuildup,
                         l.CumlativePeakBuildup,
                         l.HeatCapacity,
                         l.ThicknessBelow100mm,
                         l.MvaluesMatrix.a.RealPart,
                         l.MvaluesMatrix.a.ImaginaryPart,
                         l.MvaluesMatrix.b.RealPart,
                         l.MvaluesMatrix.b.ImaginaryPart,
                         l.MvaluesMatrix.c.RealPart,
                         l.MvaluesMatrix.c.ImaginaryPart})
        r << Exact(value);
    // The cavity flags are set differently by the two passes of a slightly ventilated cavity, so a
    // pass that does not restore them shows here.
    for (int value :
         {l.StartingMonth, l.PeakMonth, l.CumlativePeakMonth,
          static_cast<int>(l.OutsideVentedCavity), static_cast<int>(l.OutsideVentedCavity6946_2007),
          static_cast<int>(l.DisplaySilghtlyVentedValues)})
        r << Exact(value);
    for (std::size_t m = 0; m < 12; ++m)
        r << Exact(l.WaterBuildup[m]) << Exact(l.CumlativeBuildup[m]);
    return r;
}

// Every result of the combined method, the ground-floor method, the
// condensation year and the dynamic properties, exactly.
QStringList Results(const TConstruction& c) {
    // Values left over from an earlier calculation are what this list is meant to reveal, so it
    // takes in tables, counts and report lines as well as the U-values.
    QStringList r;
    for (double value : {c.getOldUvalue(),
                         c.getCombinedMethodUvalue(),
                         c.getUnmodifiedCombinedMethodUvalue(),
                         c.getCombinedMethodUvalueInward(),
                         c.getCombinedMethodUvalueOutward(),
                         c.LowerLimit,
                         c.UpperLimit,
                         c.LightSteelFrame_p,
                         c.CalculatedFloorDeckResistance,
                         c.ThermalResistanceOffInsulationLayer,
                         c.ThicknessOffInsulationLayer,
                         c.GroundFloor_BDashz,
                         c.GroundFloor_dg,
                         c.GroundFloor_Ug,
                         c.GroundFloor_Ux,
                         c.GroundFloor_dt,
                         c.GroundFloor_ddash,
                         c.GroundFloor_GroundFloorUvalue,
                         c.GroundFloor_EdgeReductionFactor,
                         c.AnualTotal,
                         c.OverallPeakBuildup,
                         c.OverallPeakCumlative,
                         c.Admitance,
                         c.DecrementFactor,
                         c.DecrementDelay,
                         c.Kappam,
                         c.TaperTotalA,
                         c.TaperTotalUA,
                         c.TaperAverageUvalue})
        r << Exact(value);
    for (int value : {c.ColdestMonth, c.WarmestMonth, c.AnualTotalInterface, c.OverallPeakMonth,
                      c.OverallPeakLayer, c.OverallPeakCumlativeLayer, c.KappaMLimitingCondition,
                      c.ConstructionActualPerms, c.HeatPathList.count(), c.zElements.count()})
        r << Exact(value);
    for (int i = 0; i < c.HeatPathList.count(); ++i) {
        const THeatPathObject& path = *c.HeatPathList.object(i);
        r << path.PathDescription << Exact(path.Fraction) << Exact(path.Resistance);
    }
    for (int i = 0; i < c.zElements.count(); ++i)
        r << Exact(c.zElements.object(i)->GetElementResistance());
    // The material tables are taken at full length, so entries beyond those in use must also come
    // out the same.
    for (std::size_t i = 0; i < c.ConstructionMatRes.size(); ++i)
        r << Exact(c.ConstructionMatRes[i]) << Exact(c.ConstructionMatFrac[i]);
    // Only the first ConstructionActualPerms entries are combinations of this construction: one
    // for a wall without bridging, two for one layer bridged one way.
    for (int i = 0; i < c.ConstructionActualPerms; ++i)
        r << Exact(c.ConstructionPathRes[static_cast<std::size_t>(i)])
          << Exact(c.ConstructionPathFrac[static_cast<std::size_t>(i)]);
    for (int i = 0; i < c.TaperedAreas.count(); ++i)
        r << Exact(c.TaperedAreas.object(i)->TaperUvalue);
    // Lines appended to those of the previous calculation, in place of replacing them, would make
    // the list longer and fail on its size.
    r += c.FastenerReportLines;
    r += c.FastenerReportLinesDetailed;
    for (int i = 0; i < c.LayerCount(); ++i)
        r += LayerResults(*c.Layer(i));
    for (int i = 0; i < c.VarLayerCollection.count(); ++i)
        r += LayerResults(*c.VarLayerCollection.object(i));
    return r;
}

// Compares item by item, so that a failure names the first item that differs.
void ExpectSame(const QStringList& actual, const QStringList& expected) {
    // The size is checked first so that the loop cannot index past the shorter list. ASSERT leaves
    // only this helper, so the calling test goes on to its next check; the SCOPED_TRACE texts tell
    // which check failed.
    ASSERT_EQ(actual.size(), expected.size());
    for (qsizetype i = 0; i < actual.size(); ++i)
        ASSERT_EQ(actual[i], expected[i]) << "item " << i;
}

TEST(UvalueCalculationRepeat, ACalculationLeavesItsInputsAsItFoundThem) {
    for (const Case& k : Cases()) {
        SCOPED_TRACE(k.name);
        auto c = k.build();
        // Taken before the first calculation, so even a change that happens once and then stays
        // put is found.
        const QStringList before = Inputs(*c);
        CalculateUvalue(*c, false);
        ExpectSame(Inputs(*c), before);
    }
}

TEST(UvalueCalculationRepeat, AgainOrAfterAnotherConstructionTheResultsAreTheSame) {
    // The list is kept in a variable because the test needs the next case by its index.
    const std::vector<Case> cases = Cases();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        auto c = cases[i].build();
        CalculateUvalue(*c, false);
        const QStringList first = Results(*c);
        // The record of the calculated construction, with the results it keeps, is compared again
        // after two further calculations.
        const QByteArray saved = RecordBytes(*c);

        // Run directly on the object just calculated, this finds totals that go on adding up and
        // inputs that the first run changed.
        CalculateUvalue(*c, false);
        {
            SCOPED_TRACE("calculated twice");
            ExpectSame(Results(*c), first);
        }

        // Another construction in between, and a fresh copy calculated after
        // another one.
        auto other = cases[(i + 1) % cases.size()].build();
        // A different kind of construction in between finds state kept outside the constructions.
        // With eight cases the last one, at index 7, takes (7 + 1) % 8 = 0, the timber frame.
        CalculateUvalue(*other, false);
        CalculateUvalue(*c, false);
        {
            SCOPED_TRACE("after another construction");
            ExpectSame(Results(*c), first);
        }
        EXPECT_EQ(RecordBytes(*c), saved);

        // The earlier checks reuse c, which could carry its own results along. This construction
        // has none, so it matches only if nothing from the calculations before it affects a new
        // one.
        auto fresh = cases[i].build();
        CalculateUvalue(*fresh, false);
        SCOPED_TRACE("a fresh copy after another construction");
        ExpectSame(Results(*fresh), first);
    }
}

// The U-values and limits of the last calculation, exactly.
QStringList Uvalues(const TConstruction& c) {
    // These are the values a calculation of the U-value alone must deliver. The remaining entries
    // of Results are left out because that mode does not have to fill them in.
    QStringList r;
    for (double value :
         {c.getOldUvalue(), c.getCombinedMethodUvalue(), c.getUnmodifiedCombinedMethodUvalue(),
          c.getCombinedMethodUvalueInward(), c.getCombinedMethodUvalueOutward(), c.LowerLimit,
          c.UpperLimit, c.TaperAverageUvalue})
        r << Exact(value);
    return r;
}

TEST(UvalueCalculationRepeat, TheUvalueAloneIsTheFullCalculationsAndLeavesTheReportResults) {
    // The options are read once, before any case is built, and serve each U-value-only call below.
    // The full calculation is called without them, so the cases must not leave the program
    // settings changed.
    const UvalueOptions options = UvalueOptions::FromProgramState();
    for (const Case& k : Cases()) {
        SCOPED_TRACE(k.name);
        auto c = k.build();
        CalculateUvalue(*c, false);
        const QStringList full = Results(*c);

        // On a construction never calculated: the same U-values, the inputs untouched.
        auto fresh = k.build();
        // The snapshot comes before the U-value-only call, because that mode has to leave the
        // inputs alone just as the full one does.
        const QStringList inputs = Inputs(*fresh);
        CalculateUvalue(*fresh, false, options, UvalueResults::UvalueOnly);
        ExpectSame(Uvalues(*fresh), Uvalues(*c));
        ExpectSame(Inputs(*fresh), inputs);

        // After a full calculation: every result as that one left it, the condensation, the
        // dynamic properties and the heat-flow paths included.
        CalculateUvalue(*c, false, options, UvalueResults::UvalueOnly);
        // The comparison takes the complete list and not just Uvalues, so whatever the short
        // calculation overwrites on its way has to be put back.
        ExpectSame(Results(*c), full);
    }
}

} // namespace
