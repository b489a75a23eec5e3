/*
 * Builds constructions in memory, writes them as project file records into a temporary folder and
 * reads them back, comparing text, fields and reported errors. RichWall gives a record with most
 * inputs changed, PlainWall a short one to stand beside it. ReadConstruction returns a bare
 * construction, while ReadConstructionRecord also puts it into a TUvalueProject under its name;
 * both go on from where the reader stands, so records are read in the order written. Some files
 * are also opened as INI files for their Exports sections. The last two tests use no file and
 * check how a TUvalueProject starts and what clearing leaves.
 */
#include "uvalue/projectfile/ConstructionRecordReader.h"
#include "uvalue/projectfile/ConstructionRecordWriter.h"

#include "core/files/IniFile.h"
#include "tests/support/FixedClock.h"
#include "tests/uvalue/projectfile/ConstructionRecordFiles.h"
#include "uvalue/UvalueGlobals.h"
#include "uvalue/engine/VapourPressure.h"
#include "uvalue/model/TConstruction.h"
#include "uvalue/model/TUvalueProject.h"
#include "uvalue/projectfile/ProjectFileReader.h"
#include "uvalue/projectfile/ProjectFileWriter.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

using Dir = AustralianHeatflowInOutTypes;
using LT = LayerTypes;
using Flag = BridgeThicknessFlags;

// The index is that of the last layer, the inside surface, so the new layer lands just before it
// and successive calls build the wall from outside to inside. A new construction has its two
// surfaces already, which puts the first layer added at index 1. The pointer returned is to the
// layer inside the construction, so a caller can go on changing it.
TLayer* AddInterior(TConstruction& c, const TLayerCreationArgs& args) {
    return c.AddLayer(c.LayerCount() - 1, false, TLayer(args));
}

// A wall as the editor leaves it (an unbridged layer's bridge follows its
// material) with a bridged and double-bridged layer, a tapered layer with two
// areas, a variable layer with two alternatives and most other inputs away
// from their defaults.
std::unique_ptr<TConstruction> RichWall() {
    // Keep the "ŷ" in the name: the byte-order mark that the round-trip test looks for depends on
    // it.
    auto c = std::make_unique<TConstruction>(QStringLiteral("External wall, Tŷ Newydd"),
                                             QStringLiteral("Cavity wall, 100 mm full fill"));
    // Entries 0 and 5 are filled and those between are left alone. The read-back test compares the
    // whole array, so a value stored one place off shows up.
    c->ConstructionClient[0] = QStringLiteral("Harbour Homes Ltd");
    c->ConstructionClient[5] = QStringLiteral("CF10 1AA");
    c->ConstructionProjectStrs[1] = QStringLiteral("Plot 4");
    c->ConstructionProjectDate = QStringLiteral("3 March 2025");
    c->ConstructionProjectRef = QStringLiteral("HH-17");
    c->RoofPitch = 12.5;
    c->zExposure = ExposureTypes::id_ExposedExp;
    c->InternalEmis = Emmissivitys::LowEmmissivity;

    AddInterior(*c, {.NewName = QStringLiteral("Brick outer leaf"),
                     .NewBridgeName = QStringLiteral("Mortar"),
                     .NewThickness = 102.5,
                     .Newlambda = 0.77,
                     .NewVpResV = 50,
                     .NewDensity = 1700,
                     .NewBridgeLambda = 0.88,
                     .NewNonBridgeWidth = 215,
                     .NewNonBridgeHeight = 65,
                     .NewBridgeWidth = 10,
                     .NewBridgeType = 2,
                     .NewBridgeThicknessFlag = Flag::id_BridgeThicknessFollowsMaterial,
                     .NewLayerType = LT::id_Normal,
                     .NewMoistSens = 4,
                     .NewPattern = 3});
    // Most of the single layer fields are checked on this layer. Its bridge is 89 thick in a layer
    // of 100, so a bridge that keeps its own thickness can be told from one that takes the
    // layer's. No thickness flag is given; the layer reads back as id_BridgeThicknessFixedAtValue.
    TLayer* studs = AddInterior(
        *c, {.NewName = QStringLiteral("Mineral wool between studs"),
             .NewBridgeName = QStringLiteral("Timber studs"),
             .NewThickness = 100,
             .Newlambda = 0.035,
             .NewVpResV = 5,
             .NewDensity = 30,
             .NewBridgeLambda = 0.13,
             .NewNonBridgeWidth = 550,
             .NewBridgeWidth = 50,
             .NewIntSurfEm = 1,
             .NewExtSurfEm = 2,
             .NewBridgeType = 1,
             .NewBridgeThickness = 89,
             .NewLayerType = LT::id_BridgedCavity,
             .NewMoistSens = -1,
             .NewAirGapDeltaU = 0.01,
             .NewSecondPattern = 5,
             .NewmmSecondPatternThickness = 12,
             .NewLayerHasSecondBridge = true,
             .NewSecondBridgeLambda = 50,
             .NewSecondBridgeWidth = 1.5,
             .NewSecondBridgeName = QStringLiteral("Steel straps"),
             .NewSecondBridgeThResT = 0.0002,
             .NewSpecificHeatCapacity = 1030,
             .NewSpareReal4 = 0.25,
             .NewSteelFrameAndRailLayerType = SteelFrameAndRailLayerTypes::id_BridgedByRail,
             .NewSpareInt3 = 9,
             .NewIsSecondCompressedLayer = true});
    studs->ListOfThicknesses.add(QStringLiteral("100"));
    studs->ListOfThicknesses.add(QStringLiteral("150"));
    studs->ListOfLayersNotToUseWithThisOne.add(QStringLiteral("PIR board"));
    studs->TLayer_StandardThermalBridgestr = QStringLiteral("Studs|Timber|0.13|0.15|1");
    studs->TLayer_MechanicalFastenerCorrectionDescription = QStringLiteral("Wall ties");
    studs->TLayer_Alpha = 0.8;
    studs->TLayer_FastenerTC = 17;
    studs->TLayer_Fastenerpm = 2.5;
    studs->TLayer_mmsquFastenersxArea = 12.5;
    studs->TLayer_FastenersRecess = 3;
    studs->Linked = true;
    // E1 alone is changed. E2 must still read back as 0.9, so the test would notice if the two
    // values were swapped.
    studs->SmallAirSpace_E1 = 0.2;
    studs->SmallAirSpace_HeatFlowDirection = 1;
    studs->TLayer_ProdIDz = 4711;
    studs->TLayer_SourceStr = QStringLiteral("Maker data");
    AddInterior(*c, {.NewName = QStringLiteral("Tapered PIR"),
                     .NewThickness = 50,
                     .Newlambda = 0.022,
                     .NewBridgeThicknessFlag = Flag::id_BridgeThicknessFollowsMaterial,
                     .NewLayerType = LT::id_TapperedLayer,
                     .NewMoistSens = -1});
    AddInterior(*c, {.NewName = QStringLiteral("Variable insulation"),
                     .NewThickness = 75,
                     .Newlambda = 0.03,
                     .NewBridgeThicknessFlag = Flag::id_BridgeThicknessFollowsMaterial,
                     .NewLayerType = LT::id_VariableLayer,
                     .NewMoistSens = -1});
    AddInterior(*c, {.NewName = QStringLiteral("Plasterboard"),
                     .NewThickness = 12.5,
                     .Newlambda = 0.21,
                     .NewBridgeThicknessFlag = Flag::id_BridgeThicknessFollowsMaterial,
                     .NewLayerType = LT::id_Normal,
                     .NewMoistSens = 2});
    // With true as second argument the layer becomes an alternative of the variable layer: it goes
    // into VarLayerCollection at the given index and does not count among the layers of the wall.
    // The variable layer has to be there already, which is why these two calls come after it was
    // added.
    c->AddLayer(0, true,
                TLayer({.NewName = QStringLiteral("PIR 75"),
                        .NewThickness = 75,
                        .Newlambda = 0.022,
                        .NewBridgeThicknessFlag = Flag::id_BridgeThicknessFollowsMaterial,
                        .NewLayerType = LT::id_Normal,
                        .NewMoistSens = -1}));
    c->AddLayer(1, true,
                TLayer({.NewName = QStringLiteral("Phenolic 60"),
                        .NewThickness = 60,
                        .Newlambda = 0.018,
                        .NewBridgeThicknessFlag = Flag::id_BridgeThicknessFollowsMaterial,
                        .NewLayerType = LT::id_Normal,
                        .NewMoistSens = -1}));

    for (const auto& [description, area, thickness] :
         {std::tuple{"North slope", 24.0, 120.0}, std::tuple{"Gully", 3.5, 60.0}}) {
        auto tapered = std::make_unique<TTaperedArea>();
        tapered->TaperType = TaperTypes::id_TriangThickAtApex;
        tapered->TaperDescription = QString::fromUtf8(description);
        tapered->TaperArea = area;
        tapered->mmTaperThickness = thickness;
        tapered->mmTaperMinThickness = 50;
        tapered->TaperLambda = 0.022;
        // The description is copied out before the move, as the pointer is empty afterwards. It
        // serves as the key by which the read-back test finds "Gully", so two areas need different
        // descriptions.
        const QString key = tapered->TaperDescription;
        c->TaperedAreas.add(key, std::move(tapered));
    }

    // The order is internal, external, then internal and external again for inward heat flow. All
    // four values differ, so a pair written or read the wrong way round fails the read-back test.
    c->SetSurfRes(0.125, 0.045, 0.11, 0.035);
    c->InternalWntTemp = 20;
    c->ExternalWntTemp = -1;
    c->InternalWntRH = 55;
    c->ExternalWntRH = 90;
    c->InternalSumTemp = 21;
    c->ExternalSumTemp = 17;
    c->InternalSumRH = 60;
    c->ExternalSumRH = 70;
    c->BuildUpPeriod = 90;
    c->BuildingUseStr = QStringLiteral("Dwelling");
    // The internal values run from 18 to 23.75 and the external ones from -2 to 15.25. Both go in
    // steps that are multiples of 0.25, so two decimals, which is what ConditionsLine writes, hold
    // them exactly and the arrays can be compared for equality after reading.
    for (std::size_t i = 0; i < c->IntConditions.size(); ++i) {
        c->IntConditions[i] = 18 + 0.25 * static_cast<double>(i);
        c->ExtConditions[i] = -2 + 0.75 * static_cast<double>(i);
    }
    c->GroundFloorType = GroundFloorTypes::id_BeamAndBlockFloor;
    c->FloorLength = 8.5;
    c->FloorBreadth = 6;
    c->FloorPerimeter = 29;
    c->EIInsulationThickness = 25;
    c->EdgeBlockDiscription = QStringLiteral("Edge block");
    c->CalcDeck = true;
    c->Alpha = 0.8;
    c->FastenerTC = 50;
    c->A_Internal = 10;
    c->FileNote1 = 2;
    c->MeterFloorHeightAboveExtGround = 0.3;
    c->ConstructionSteelFrameType = ConstructionSteelFrameTypes::id_WarmSteelFrame;
    c->mmConstructionSteelStudSpacing = 600;
    c->Use2003CondensationMethod = false;
    c->NewBuildingLocation = QStringLiteral("Cardiff");
    c->NewBuildingUse = QStringLiteral("Low occupancy");
    c->ISOInternalTemperature = 21;
    c->ThermalResistanceOffInsulationLayer = 2.85;
    c->ThicknessOffInsulationLayer = 100;
    c->ClientTel = QStringLiteral("029 2000 0000");
    c->ClientEmail = QStringLiteral("office@harbour.example");
    c->isSCI_P312 = true;
    // The six P312 measures are all different numbers, so that two fields exchanged between writer
    // and reader cannot go unnoticed.
    c->P312_mm_RailWidth_w = 41;
    c->P312_mm_RailSpacing_s = 1201;
    c->P312_mm_RailDepth_d = 2;
    c->isInsulationCompressed = true;
    c->P312_mm_Dp_DepthOfProfile = 21;
    c->P312_mm_Dr_DistanceBetweenRibs = 601;
    c->P312_mm_Dp_WidthOfProfile = 91;
    c->InvertedRoof_fx = 0.041;
    c->InvertedRoof_p = 3.1;
    c->zMechanicalFastenerCorrectionCBIndex = 3;
    c->isRainscreenCladding = true;
    c->RainscreenCladding_XorL_1 = 0.03;
    c->notusedmmMinimumTaperedLayerThickness = 25;
    c->FastenersRecess = 4;
    c->ConstructionProjectRegion = UValueRegions::id_Ireland_UvalueRegion;
    // The key is the whole datum here, with a "|" between its two numbers, and it must come back
    // as one text, not split at the bar.
    c->ExternalElements.add(QStringLiteral("12.5|0.35"));
    c->ExternalElements.add(QStringLiteral("4|1.8"));
    c->InternalConditionsStr = QStringLiteral("Dwellings - normal");
    c->UvalueReportNotes = QStringLiteral("Line one|Line two");
    c->RainAndBrackectDescription1 = QStringLiteral("Aluminium brackets");
    c->RiskLevel = 2;
    c->EnvironmentalClimat = 1;
    c->LoftHatchInsulation = LoftHatchInsulationTypes::id_25mmLoftHatchInsulation;
    c->RainAndBrackectSystem2 = RailAndBracketTypes::id_RailType;
    c->RoofConstruction = RoofConstructionTypes::id_SheetedRoofOverUnderlay;
    c->VentilationRate = 0.5;
    c->VolumeOfUnheatedSpace = 30;
    c->zSuspendedGroundFloorUndersideSurfaceResistance = 0.2;
    c->AuzInwardSubfloorAirfilmResistance = 0.16;
    c->zSuspendedGroundFloorSubfloorGroundSurfaceResistance = 0.19;
    c->WindpostLengthMeter = 2.4;
    c->WindpostPsiz = 0.2;
    c->RainscreenCladding_NorA_2 = 3.5;
    c->DeckThickness = 22;
    c->CalcIntBasedOnExt = false;
    c->UseInternalDesignData = true;
    c->HasWindpost = true;
    c->UsePointThermalTransmittance = true;
    c->TovrelAutoCreatedFile = true;
    // A result rather than an input. The Exports block shows it with three decimals, as 0.254, and
    // reading the record does not bring it back.
    c->SetCombinedMethodUvalue(0.2543);
    return c;
}

// One layer between the two surfaces. As a short record beside a longer one it shows whether
// reading stops and starts again at the right line.
std::unique_ptr<TConstruction> PlainWall(const QString& name) {
    auto c = std::make_unique<TConstruction>(name, QStringLiteral("Party wall"));
    AddInterior(*c, {.NewName = QStringLiteral("Dense block"),
                     .NewThickness = 100,
                     .Newlambda = 1.13,
                     .NewBridgeThicknessFlag = Flag::id_BridgeThicknessFollowsMaterial,
                     .NewLayerType = LT::id_Normal,
                     .NewMoistSens = 4});
    return c;
}

// "line n: <a> / <b>" of the first line that differs, for failure messages.
std::string FirstDifference(const QList<QByteArray>& a, const QList<QByteArray>& b) {
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        const QByteArray x = a.value(i, "<none>");
        const QByteArray y = b.value(i, "<none>");
        if (x != y)
            return "line " + std::to_string(i + 1) + ": " + x.toStdString() + " / " +
                   y.toStdString();
    }
    return {};
}

// GoogleTest makes a new fixture for each test, so each has a folder of its own and file names may
// be used again in another test.
class ConstructionRecordTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return m_folder.filePath(name); }

    QByteArray write(const QString& name, const std::vector<const TConstruction*>& constructions) {
        return WriteConstructionRecords(path(name), constructions);
    }

    // Puts back the line ends that LinesOf took off, so lines can be taken from a written file,
    // changed and saved in the same form. The file is closed when the function returns, which has
    // to happen before a reader opens it. A failed ASSERT leaves this helper but not the test that
    // called it.
    void writeLines(const QString& name, const QList<QByteArray>& lines) const {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        for (const QByteArray& line : lines)
            file.write(line + "\r\n");
    }

    QTemporaryDir m_folder;
};

} // namespace

TEST_F(ConstructionRecordTest, WrittenReadAndWrittenAgainGivesTheSameText) {
    const std::unique_ptr<TConstruction> wall = RichWall();
    const QByteArray first = write(QStringLiteral("first.cxp"), {wall.get()});
    // Tŷ is outside Windows-1252: the file is UTF-8 with the byte-order mark.
    EXPECT_TRUE(first.startsWith("\xEF\xBB\xBF"));

    TUvalueProject project;
    ProjectFileReader reader(path(QStringLiteral("first.cxp")));
    ASSERT_TRUE(ReadConstructionRecord(reader, project, QString()));
    EXPECT_FALSE(reader.failed()) << reader.errorString().toStdString();
    // The reader must use up exactly the lines the writer gave. One left over would be taken for
    // the start of another construction, and one too many would run into the next record.
    EXPECT_TRUE(reader.atEnd());
    ASSERT_EQ(project.UvalueObjectsList.count(), 1);
    TConstruction& c = *project.UvalueObjectsList.object(0);
    EXPECT_EQ(project.UvalueObjectsList.key(0), wall->ConstructionName);
    // The U-value of the "Exports" block is a result: not read, but given
    // again by the calculation.
    EXPECT_EQ(c.getCombinedMethodUvalue(), 0);
    // Without the result put back, the second text would differ from the first in its
    // "~UvlaueCombinedMethod~" line, which has 0.254 there.
    c.SetCombinedMethodUvalue(wall->getCombinedMethodUvalue());

    // The construction is again the first of its list, so its section is [Exports0] in both files
    // and the bytes can be compared as a whole.
    const QByteArray second = write(QStringLiteral("second.cxp"), {&c});
    EXPECT_EQ(second, first) << FirstDifference(LinesOf(second), LinesOf(first));
    // The note is for bridges fixed at no thickness. The wall has none: the studs are fixed at 89
    // and the other added layers follow their material.
    EXPECT_TRUE(reader.BridgedLayerNote.isEmpty());
}

TEST_F(ConstructionRecordTest, ReadBackGivesTheFieldsWritten) {
    const std::unique_ptr<TConstruction> wall = RichWall();
    write(QStringLiteral("wall.cxp"), {wall.get()});
    ProjectFileReader reader(path(QStringLiteral("wall.cxp")));
    // Nothing is added to a project here; the caller owns the construction. The pointer is null
    // when reading fails, so it is checked before it is used.
    const std::unique_ptr<TConstruction> read = ReadConstruction(reader);
    ASSERT_NE(read, nullptr) << reader.errorString().toStdString();
    const TConstruction& c = *read;

    EXPECT_EQ(c.ConstructionName, wall->ConstructionName);
    EXPECT_EQ(c.ConstructionDescription, wall->ConstructionDescription);
    EXPECT_EQ(c.ConstructionClient, wall->ConstructionClient);
    EXPECT_EQ(c.ConstructionProjectStrs, wall->ConstructionProjectStrs);
    EXPECT_EQ(c.ConstructionProjectDate, QStringLiteral("3 March 2025"));
    EXPECT_EQ(c.zExposure, ExposureTypes::id_ExposedExp);
    EXPECT_EQ(c.InternalEmis, Emmissivitys::LowEmmissivity);
    // Not set by RichWall, unlike the internal one: the pair shows that the two emissivities are
    // kept apart.
    EXPECT_EQ(c.ExternalEmis, Emmissivitys::HighEmmissivity);
    EXPECT_EQ(c.ConstructionProjectRegion, UValueRegions::id_Ireland_UvalueRegion);

    // Layers in order between the surfaces, the variable layer found again.
    ASSERT_EQ(c.LayerCount(), 7);
    // Seven layers are the two surfaces and the five that were added between them. The two
    // alternatives of the variable layer are not among them but in VarLayerCollection.
    QStringList names;
    for (int i = 0; i < c.LayerCount(); ++i)
        names << c.Layer(i)->LayerName;
    EXPECT_EQ(names,
              (QStringList{"Outside surface resistance", "Brick outer leaf",
                           "Mineral wool between studs", "Tapered PIR", "Variable insulation",
                           "Plasterboard", "Inside surface resistance"}));
    // Compares pointers: VarLayer must be the very layer at index 4 of the construction read, not
    // a copy that would miss later changes.
    EXPECT_EQ(c.VarLayer, c.Layer(4));
    ASSERT_EQ(c.VarLayerCollection.count(), 2);
    EXPECT_EQ(c.VarLayerCollection.object(1)->LayerName, QStringLiteral("Phenolic 60"));
    EXPECT_EQ(c.VarLayerCollection.object(1)->GetmmThickness(), 60);

    const TLayer& studs = *c.Layer(2);
    // The layer must point to the construction it was read into, not to the one it was written
    // from.
    EXPECT_EQ(studs.OwnerConstruction, &c);
    EXPECT_EQ(studs.getBridgeType(), 1);
    EXPECT_EQ(studs.BridgeName, QStringLiteral("Timber studs"));
    EXPECT_EQ(studs.BridgeThickness, 89);
    // A bridge with a thickness of its own stays fixed. It is only at a thickness of 0 that a
    // fixed bridge is changed on reading, as the test of the bridge notes shows.
    EXPECT_EQ(studs.BridgeThicknessFlag, Flag::id_BridgeThicknessFixedAtValue);
    EXPECT_EQ(studs.zNonBridgeWidth, 550);
    EXPECT_EQ(studs.zBridgeWidth, 50);
    EXPECT_EQ(studs.GetMoistSensAndPatCodez(), -1);
    EXPECT_EQ(studs.IntSurfEm, 1);
    EXPECT_EQ(studs.ExtSurfEm, 2);
    EXPECT_EQ(studs.SecondPattern, 5);
    EXPECT_EQ(studs.mmSecondPatternThickness, 12);
    EXPECT_TRUE(studs.LayerHasSecondBridge);
    EXPECT_EQ(studs.SecondBridgeName, QStringLiteral("Steel straps"));
    EXPECT_EQ(studs.SecondBridgeLambda, 50);
    EXPECT_EQ(studs.SecondBridgeWidth, 1.5);
    EXPECT_EQ(studs.SecondBridgeThResT, 0.0002);
    EXPECT_EQ(studs.SpecificHeatCapacity, 1030);
    EXPECT_EQ(studs.SpareReal4, 0.25);
    EXPECT_EQ(studs.SpareInt3, 9);
    EXPECT_TRUE(studs.IsSecondCompressedLayer);
    EXPECT_FALSE(studs.IsXPSLayer);
    EXPECT_EQ(studs.ListOfThicknesses.keys(), (QStringList{"100", "150"}));
    EXPECT_EQ(studs.ListOfLayersNotToUseWithThisOne.keys(), QStringList{"PIR board"});
    EXPECT_EQ(studs.TLayer_StandardThermalBridgestr, QStringLiteral("Studs|Timber|0.13|0.15|1"));
    EXPECT_EQ(studs.TLayer_Fastenerpm, 2.5);
    EXPECT_EQ(studs.TLayer_mmsquFastenersxArea, 12.5);
    EXPECT_EQ(studs.TLayer_FastenersRecess, 3);
    EXPECT_TRUE(studs.Linked);
    EXPECT_EQ(studs.SmallAirSpace_E1, 0.2);
    EXPECT_EQ(studs.SmallAirSpace_E2, 0.9);
    EXPECT_EQ(studs.SmallAirSpace_HeatFlowDirection, 1);
    EXPECT_EQ(studs.TLayer_ProdIDz, 4711);
    EXPECT_EQ(studs.TLayer_SourceStr, QStringLiteral("Maker data"));

    ASSERT_EQ(c.TaperedAreas.count(), 2);
    const TTaperedArea& gully = *c.TaperedAreas.objectOf(QStringLiteral("Gully"));
    EXPECT_EQ(gully.TaperType, TaperTypes::id_TriangThickAtApex);
    EXPECT_EQ(gully.TaperArea, 3.5);
    EXPECT_EQ(gully.mmTaperThickness, 60);
    EXPECT_EQ(gully.mmTaperMinThickness, 50);
    EXPECT_EQ(gully.TaperLambda, 0.022);

    // Surfaces: the ordinary pair, then the pair for inward heat flow.
    EXPECT_EQ(c.getInternalSurfaceResistance(Dir::id_ReturnUK), 0.125);
    EXPECT_EQ(c.zgetExternalSurfaceResistance(Dir::id_ReturnUK), 0.045);
    // The inward values are kept on the surface layers themselves: the internal one on the last
    // layer, index 6 of 7, and the external one on layer 0.
    EXPECT_EQ(c.Layer(6)->TLayer_InwardThermalResistance, 0.11);
    EXPECT_EQ(c.Layer(0)->TLayer_InwardThermalResistance, 0.035);

    // The climate read replaces the default one; its pressures follow it.
    EXPECT_EQ(c.InternalWntTemp, 20);
    EXPECT_EQ(c.ExternalWntTemp, -1);
    EXPECT_EQ(c.InternalWntRH, 55);
    EXPECT_EQ(c.ExternalWntRH, 90);
    EXPECT_EQ(c.InternalSumTemp, 21);
    EXPECT_EQ(c.ExternalSumTemp, 17);
    EXPECT_EQ(c.InternalSumRH, 60);
    EXPECT_EQ(c.ExternalSumRH, 70);
    EXPECT_EQ(c.BuildUpPeriod, 90);
    EXPECT_EQ(c.BuildingUseStr, QStringLiteral("Dwelling"));
    // The vapour pressure is the saturation pressure at the temperature times the relative
    // humidity, here 90 / 100 at -1 degrees. The comparison allows for the last digits, since the
    // same product worked out in another order may round differently.
    EXPECT_DOUBLE_EQ(c.ExternalWntPress, SaturationVapourPressure(-1) * 90 / 100);
    EXPECT_DOUBLE_EQ(c.InternalSumPress, SaturationVapourPressure(21) * 60 / 100);
    EXPECT_EQ(c.IntConditions, wall->IntConditions);
    EXPECT_EQ(c.ExtConditions, wall->ExtConditions);

    EXPECT_EQ(c.GroundFloorType, GroundFloorTypes::id_BeamAndBlockFloor);
    EXPECT_EQ(c.FloorLength, 8.5);
    EXPECT_EQ(c.FloorBreadth, 6);
    EXPECT_EQ(c.FloorPerimeter, 29);
    EXPECT_EQ(c.EIInsulationThickness, 25);
    EXPECT_EQ(c.EdgeBlockDiscription, QStringLiteral("Edge block"));
    EXPECT_TRUE(c.CalcDeck);
    // RichWall leaves this alone, as it does FileNote2 (-1), mmConstructionSteelStudDepth (150)
    // and RainscreenCladding_NorA_1 (2.77). Checking them between changed fields shows that a
    // neighbour's value has not slipped into their place.
    EXPECT_FALSE(c.TrenchBlock);
    EXPECT_EQ(c.FileNote1, 2);
    EXPECT_EQ(c.FileNote2, -1);
    EXPECT_EQ(c.MeterFloorHeightAboveExtGround, 0.3);
    EXPECT_EQ(c.ConstructionSteelFrameType, ConstructionSteelFrameTypes::id_WarmSteelFrame);
    EXPECT_EQ(c.mmConstructionSteelStudSpacing, 600);
    EXPECT_EQ(c.mmConstructionSteelStudDepth, 150);
    EXPECT_FALSE(c.Use2003CondensationMethod);
    EXPECT_EQ(c.NewBuildingLocation, QStringLiteral("Cardiff"));
    EXPECT_EQ(c.NewBuildingUse, QStringLiteral("Low occupancy"));
    EXPECT_EQ(c.ISOInternalTemperature, 21);
    EXPECT_EQ(c.ThermalResistanceOffInsulationLayer, 2.85);
    EXPECT_EQ(c.ThicknessOffInsulationLayer, 100);
    EXPECT_EQ(c.ClientTel, QStringLiteral("029 2000 0000"));
    EXPECT_EQ(c.ClientFax, QString());
    EXPECT_EQ(c.ClientEmail, QStringLiteral("office@harbour.example"));
    EXPECT_EQ(c.P312_mm_RailWidth_w, 41);
    EXPECT_EQ(c.P312_mm_RailSpacing_s, 1201);
    EXPECT_EQ(c.P312_mm_RailDepth_d, 2);
    EXPECT_EQ(c.P312_mm_Dp_DepthOfProfile, 21);
    EXPECT_EQ(c.P312_mm_Dr_DistanceBetweenRibs, 601);
    EXPECT_EQ(c.P312_mm_Dp_WidthOfProfile, 91);
    EXPECT_EQ(c.InvertedRoof_fx, 0.041);
    EXPECT_EQ(c.InvertedRoof_p, 3.1);
    EXPECT_FALSE(c.isInvertedRoof);
    EXPECT_EQ(c.zMechanicalFastenerCorrectionCBIndex, 3);
    EXPECT_EQ(c.RainscreenCladding_XorL_1, 0.03);
    EXPECT_EQ(c.RainscreenCladding_NorA_1, 2.77);
    EXPECT_EQ(c.notusedmmMinimumTaperedLayerThickness, 25);
    EXPECT_EQ(c.FastenersRecess, 4);
    EXPECT_EQ(c.ExternalElements.keys(), (QStringList{"12.5|0.35", "4|1.8"}));
    EXPECT_EQ(c.InternalConditionsStr, QStringLiteral("Dwellings - normal"));
    EXPECT_EQ(c.UvalueReportNotes, QStringLiteral("Line one|Line two"));
    EXPECT_EQ(c.RainAndBrackectDescription1, QStringLiteral("Aluminium brackets"));
    EXPECT_EQ(c.RiskLevel, 2);
    EXPECT_EQ(c.EnvironmentalClimat, 1);
    EXPECT_EQ(c.EnvironmentalOccupancy, 0);
    EXPECT_EQ(c.LoftHatchInsulation, LoftHatchInsulationTypes::id_25mmLoftHatchInsulation);
    EXPECT_EQ(c.RainAndBrackectSystem1, RailAndBracketTypes::id_BracketType);
    EXPECT_EQ(c.RainAndBrackectSystem2, RailAndBracketTypes::id_RailType);
    EXPECT_EQ(c.RoofConstruction, RoofConstructionTypes::id_SheetedRoofOverUnderlay);
    EXPECT_EQ(c.VentilationRate, 0.5);
    EXPECT_EQ(c.VolumeOfUnheatedSpace, 30);
    EXPECT_EQ(c.zSuspendedGroundFloorUndersideSurfaceResistance, 0.2);
    // Reads back as 0, unlike the two zSuspended resistances beside it, for which a stored 0 turns
    // into 0.17.
    EXPECT_EQ(c.AuzOutwardSubfloorAirfilmResistance, 0);
    EXPECT_EQ(c.AuzInwardSubfloorAirfilmResistance, 0.16);
    EXPECT_EQ(c.zSuspendedGroundFloorSubfloorGroundSurfaceResistance, 0.19);
    EXPECT_EQ(c.WindpostLengthMeter, 2.4);
    EXPECT_EQ(c.WindpostPsiz, 0.2);
    EXPECT_EQ(c.RainscreenCladding_NorA_2, 3.5);
    EXPECT_EQ(c.DeckThickness, 22);
    // RichWall gives A_Internal but not A_Externalz. With both given, as in the test of stored
    // zeros, the flag comes back false.
    EXPECT_TRUE(c.Use6946Post2007);
    EXPECT_FALSE(c.CalcIntBasedOnExt);
    EXPECT_TRUE(c.UseInternalDesignData);
    EXPECT_TRUE(c.HasWindpost);
    EXPECT_TRUE(c.UsePointThermalTransmittance);
    // Of the "Exports" block only the flag is read back, never the result.
    EXPECT_TRUE(c.TovrelAutoCreatedFile);
    EXPECT_EQ(c.getCombinedMethodUvalue(), 0);
}

TEST_F(ConstructionRecordTest, LineBreaksInTextsNeverSplitARecord) {
    // A text of a record takes one line, so a break inside it would push all later fields down by
    // one. Breaks are therefore replaced on writing: "\r\n" and a lone "\n" each become a single
    // space.
    std::unique_ptr<TConstruction> noted = PlainWall(QStringLiteral("Noted wall"));
    noted->UvalueReportNotes = QStringLiteral("First line\r\nSecond line\nThird");
    noted->ConstructionDescription = QStringLiteral("Two\nlines");
    noted->Layer(1)->ChangeName(QStringLiteral("Dense\r\nblock"));
    noted->ExternalElements.add(QStringLiteral("10|0.3\r\n"));
    // The second record is the real proof: one line too many or too few in the first would make
    // this one start at the wrong place. FileNote2 is set to 5 because a new construction has -1
    // there.
    const std::unique_ptr<TConstruction> next = PlainWall(QStringLiteral("Next wall"));
    next->FileNote2 = 5;
    const QByteArray bytes = write(QStringLiteral("noted.cxp"), {noted.get(), next.get()});
    // Equal counts mean that no line feed stands without a carriage return, so none of the breaks
    // in the texts got into the file as it was.
    EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"));

    TUvalueProject project;
    ProjectFileReader reader(path(QStringLiteral("noted.cxp")));
    ASSERT_TRUE(ReadConstructionRecord(reader, project, QString()));
    ASSERT_TRUE(ReadConstructionRecord(reader, project, QString()))
        << reader.errorString().toStdString();
    EXPECT_TRUE(reader.atEnd());
    ASSERT_EQ(project.UvalueObjectsList.count(), 2);
    // Found by name and not by position, because the project's list is sorted and "Next wall"
    // comes before "Noted wall" although it was read second.
    const TConstruction& first = *project.UvalueObjectsList.objectOf(QStringLiteral("Noted wall"));
    EXPECT_EQ(first.UvalueReportNotes, QStringLiteral("First line Second line Third"));
    EXPECT_EQ(first.ConstructionDescription, QStringLiteral("Two lines"));
    EXPECT_EQ(first.Layer(1)->LayerName, QStringLiteral("Dense block"));
    // The break at the end of the element also becomes a space and is not trimmed, so the key has
    // a trailing blank.
    EXPECT_EQ(first.ExternalElements.keys(), QStringList{"10|0.3 "});
    const TConstruction& second = *project.UvalueObjectsList.objectOf(QStringLiteral("Next wall"));
    EXPECT_EQ(second.FileNote2, 5);
    EXPECT_EQ(second.Layer(1)->LayerName, QStringLiteral("Dense block"));

    // The INI reading of the file sees the description on its one line.
    IniFile ini(path(QStringLiteral("noted.cxp")));
    // The noted wall was written first, which makes its section number 0. A description broken
    // over two lines would end at "Two" here.
    EXPECT_EQ(ini.readString(QStringLiteral("Exports0"), QStringLiteral("~Description~")),
              QStringLiteral("Two lines"));
}

TEST_F(ConstructionRecordTest, EachExportsKeyReadsAsIni) {
    const std::unique_ptr<TConstruction> wall = RichWall();
    std::unique_ptr<TConstruction> roof = PlainWall(QStringLiteral("Roof"));
    roof->ConstructionDescription = QStringLiteral("Warm deck roof");
    // 0.1596 rounds up to 0.160 with three decimals, while cutting it off would give 0.159.
    roof->SetCombinedMethodUvalue(0.1596);
    const QByteArray bytes = write(QStringLiteral("exports.cxp"), {wall.get(), roof.get()});

    // The block as it stands in the file.
    const QList<QByteArray> lines = LinesOf(bytes);
    // Found by its whole line, as the number of lines before the block depends on the layers and
    // areas of the wall.
    const qsizetype start = lines.indexOf("[Exports0]");
    ASSERT_GE(start, 0);
    EXPECT_EQ(lines.mid(start, 6),
              (QList<QByteArray>{"[Exports0]", "~Uvlaue~ = 0",
                                 "~TotalRatePerSquare~ =  0.00000000000000E+0000",
                                 "~Description~ = Cavity wall, 100 mm full fill", "TRUE",
                                 "~UvlaueCombinedMethod~ = 0.254"}));

    IniFile ini(path(QStringLiteral("exports.cxp")));
    // The rest of the record is not in INI form, and even this block has a line without "=", the
    // "TRUE" that holds TovrelAutoCreatedFile. Such lines must not count as an error.
    EXPECT_EQ(ini.error(), 0);
    const QString exports0 = QStringLiteral("Exports0");
    EXPECT_EQ(ini.readString(exports0, QStringLiteral("~Uvlaue~")), QStringLiteral("0"));
    // -1 is the value for a key that is not found, so a result of 0 shows that the number was
    // really read, despite its leading blank and its exponent of four digits.
    EXPECT_EQ(ini.readReal(exports0, QStringLiteral("~TotalRatePerSquare~"), -1), 0);
    EXPECT_EQ(ini.readString(exports0, QStringLiteral("~Description~")),
              QStringLiteral("Cavity wall, 100 mm full fill"));
    EXPECT_EQ(ini.readString(exports0, QStringLiteral("~UvlaueCombinedMethod~")),
              QStringLiteral("0.254"));
    // Section and key names are found whatever their case.
    EXPECT_EQ(
        ini.readReal(QStringLiteral("EXPORTS1"), QStringLiteral("~uvlauecombinedmethod~"), -1),
        0.160);
    EXPECT_EQ(ini.readString(QStringLiteral("exports1"), QStringLiteral("~Description~")),
              QStringLiteral("Warm deck roof"));
    // Two constructions were written, so the sections end at Exports1.
    EXPECT_FALSE(ini.sectionExists(QStringLiteral("Exports2")));
}

TEST(ConditionsLine, HoldsTheInternalThenTheExternalValuesLastMonthFirst) {
    TConstruction c(QStringLiteral("Wall"), QString());
    // One value fills each half, which makes the expected line easy to state: 24 internal and then
    // 24 external values, 48 in all, with a bar after the last one too.
    c.IntConditions.fill(20);
    c.ExtConditions.fill(5);
    EXPECT_EQ(ConditionsLine(c),
              QStringLiteral("20.00|").repeated(24) + QStringLiteral("5.00|").repeated(24));

    // Index 23 of the internal values comes first in the line and index 0 of the external ones
    // last, since each half runs backwards. 21.125 lies exactly halfway between two decimals and
    // must be rounded up to 21.13.
    c.IntConditions[23] = 21.125;
    c.ExtConditions[0] = -4;
    const QString line = ConditionsLine(c);
    EXPECT_TRUE(line.startsWith(QStringLiteral("21.13|20.00|")));
    EXPECT_TRUE(line.endsWith(QStringLiteral("5.00|-4.00|")));

    TConstruction read(QStringLiteral("Read"), QString());
    ApplyConditionsLine(line, read);
    // What is read is the rounded number: 21.125 does not survive the line, which keeps two
    // decimals.
    EXPECT_EQ(read.IntConditions[23], 21.13);
    EXPECT_EQ(read.IntConditions[22], 20);
    EXPECT_EQ(read.ExtConditions[0], -4);
    EXPECT_EQ(read.ExtConditions[1], 5);

    // A short line leaves zeros; "," is a decimal point there.
    ApplyConditionsLine(QStringLiteral("1,5|2|"), read);
    EXPECT_EQ(read.IntConditions[23], 1.5);
    EXPECT_EQ(read.IntConditions[22], 2);
    // These places held 20 and 5 from the line before. That they are 0 now shows that values
    // missing from a short line are cleared, not left over from earlier.
    EXPECT_EQ(read.IntConditions[21], 0);
    EXPECT_EQ(read.ExtConditions[0], 0);
}

TEST_F(ConstructionRecordTest, ABrokenRecordStopsReadingAndAddsNothingHalfBuilt) {
    // The party wall always comes first and stays whole, and the damage is done to the rich wall
    // behind it. That way each case shows both that earlier records are kept and that error lines
    // are counted from the start of the file, not of the record.
    const std::unique_ptr<TConstruction> party = PlainWall(QStringLiteral("Party wall"));
    const int partyLines =
        static_cast<int>(LinesOf(write(QStringLiteral("party.cxp"), {party.get()})).size());
    const std::unique_ptr<TConstruction> wall = RichWall();
    // The first line keeps the byte-order mark, so the files written from these lines are still
    // read as UTF-8.
    const QList<QByteArray> good =
        LinesOf(write(QStringLiteral("good.cxp"), {party.get(), wall.get()}));
    // Line numbers (from 1) of the rich wall's record lines.
    const auto recordLine = [&](int n) { return partyLines + n; };
    // indexOf counts from 0 and error lines from 1, hence the + 1. The description is a line of
    // its own, so the whole line can be searched for.
    const int taperedDescription = static_cast<int>(good.indexOf("North slope")) + 1;

    using Edit = std::function<void(QList<QByteArray>&)>;
    // Keeps the first lines up to and including the given number, so the first one missing is that
    // number + 1, the line the reader is expected to name.
    const auto cutAfter = [](int line) {
        return Edit([line](QList<QByteArray>& lines) { lines = lines.mid(0, line); });
    };
    const auto replace = [](int line, QByteArray text) {
        return Edit([line, text](QList<QByteArray>& lines) { lines[line - 1] = text; });
    };
    const struct {
        const char* name;
        Edit edit;
        int code;
        int line; // 0: any
    } cases[] = {
        {"cut inside a layer record", cutAfter(recordLine(60)), ProjectFileErrors::UnexpectedEnd,
         recordLine(61)},
        {"cut inside a tapered area", cutAfter(taperedDescription),
         ProjectFileErrors::UnexpectedEnd, taperedDescription + 1},
        {"cut inside the Exports block", cutAfter(static_cast<int>(good.size()) - 2),
         ProjectFileErrors::UnexpectedEnd, static_cast<int>(good.size()) - 1},
        {"real that is no number", replace(recordLine(17), "thirty"),
         ProjectFileErrors::InvalidNumber, recordLine(17)},
        {"layer count that is no number", replace(recordLine(24), "five"),
         ProjectFileErrors::InvalidNumber, recordLine(24)},
        {"negative layer count", replace(recordLine(24), "-1"), ProjectFileErrors::InvalidNumber,
         recordLine(24)},
        {"element out of range", replace(recordLine(19), "300"), ProjectFileErrors::InvalidNumber,
         recordLine(19)},
        {"more layers than follow", replace(recordLine(24), "9"), 0, 0},
        {"far more layers than follow", replace(recordLine(24), "2000000000"), 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new copy for each case, so that the changes do not add up.
        QList<QByteArray> lines = good;
        c.edit(lines);
        writeLines(QStringLiteral("broken.cxp"), lines);

        TUvalueProject project;
        ProjectFileReader reader(path(QStringLiteral("broken.cxp")));
        // The first call must succeed and the second fail, as only the second record is damaged.
        EXPECT_TRUE(ReadConstructionRecord(reader, project, QString()));
        EXPECT_FALSE(ReadConstructionRecord(reader, project, QString()));
        ASSERT_TRUE(reader.failed());
        if (c.code != 0) {
            EXPECT_EQ(reader.error(), c.code);
        } else {
            // Either error is right for a count that is too high, but reading has to end in one of
            // them, even with 2000000000 layers announced.
            EXPECT_TRUE(reader.error() == ProjectFileErrors::UnexpectedEnd ||
                        reader.error() == ProjectFileErrors::InvalidNumber);
        }
        if (c.line != 0) {
            EXPECT_EQ(reader.errorLine(), c.line);
        }
        // Holds for all cases, also those without a fixed line: the message names the file and the
        // same line as errorLine().
        EXPECT_TRUE(reader.errorString().startsWith(
            QStringLiteral("\"%1\", line %2: ").arg(reader.fileName()).arg(reader.errorLine())))
            << reader.errorString().toStdString();
        // Only the construction read whole is in the project.
        EXPECT_EQ(project.UvalueObjectsList.keys(), QStringList{"Party wall"});
    }
}

TEST_F(ConstructionRecordTest, ABridgeFixedAtNoThicknessFollowsTheLayerAndIsNoted) {
    TConstruction wall(QStringLiteral("Wall"), QString());
    // A bridge fixed at a thickness of 0 but with a resistance of 0.5. On reading it takes the
    // layer's 100 mm, and its conductivity is then worked out from the resistance: 0.1 m / 0.5 =
    // 0.2.
    const TLayerCreationArgs studs{.NewName = QStringLiteral("Studs"),
                                   .NewThickness = 100,
                                   .Newlambda = 0.04,
                                   .NewBridgeThResT = 0.5,
                                   .NewBridgeType = 1,
                                   .NewBridgeThickness = 0,
                                   .NewBridgeThicknessFlag = Flag::id_BridgeThicknessFixedAtValue,
                                   .NewLayerType = LT::id_Normal};
    AddInterior(wall, studs);
    TLayerCreationArgs joists = studs;
    joists.NewName = QStringLiteral("Joists");
    // The other way round: with no resistance but a conductivity of 0.13 the resistance is worked
    // out, 0.1 m / 0.13, about 0.77.
    joists.NewBridgeThResT = 0;
    joists.NewBridgeLambda = 0.13;
    AddInterior(wall, joists);
    TLayerCreationArgs plain = studs;
    plain.NewName = QStringLiteral("Plain");
    // Type 0 is a layer without a bridge. Its thickness is corrected like that of the other two,
    // but it does not appear in the note.
    plain.NewBridgeType = 0;
    AddInterior(wall, plain);
    write(QStringLiteral("bridges.cxp"), {&wall});

    ProjectFileReader reader(path(QStringLiteral("bridges.cxp")));
    const std::unique_ptr<TConstruction> read = ReadConstruction(reader);
    ASSERT_NE(read, nullptr);
    const TLayer& s = *read->Layer(1);
    EXPECT_EQ(s.BridgeThickness, 100);
    EXPECT_EQ(s.BridgeThicknessFlag, Flag::id_BridgeThicknessFollowsMaterial);
    EXPECT_DOUBLE_EQ(s.BridgeLambda, 0.2);
    EXPECT_EQ(s.StoredBridgeThResT(), 0.5);
    const TLayer& j = *read->Layer(2);
    EXPECT_EQ(j.BridgeThickness, 100);
    EXPECT_DOUBLE_EQ(j.StoredBridgeThResT(), 0.1 / 0.13);
    // An unbridged layer's bridge follows its material (so takes its
    // thickness), unnoted.
    EXPECT_EQ(read->Layer(3)->BridgeThicknessFlag, Flag::id_BridgeThicknessFollowsMaterial);
    EXPECT_EQ(read->Layer(3)->BridgeThickness, 100);
    // The note grows with each bridged layer changed, as a blank, the construction's name, " - "
    // and the layer's name, in the order of the layers. "Plain" is missing as it has no bridge.
    EXPECT_EQ(reader.BridgedLayerNote, QStringLiteral(" Wall - Studs Wall - Joists"));
}

TEST_F(ConstructionRecordTest, StoredZerosAndMissingFlagsReadAsTheirDefaults) {
    TConstruction wall(QStringLiteral("Wall"), QString());
    TLayer* layer = AddInterior(wall, {.NewName = QStringLiteral("Cavity"),
                                       .NewThickness = 50,
                                       .NewLayerType = LT::id_BridgedCavity});
    // These zeros are written as they are. It is on reading that they become 5.1, 0.9 and 0.9, so
    // 0 cannot be kept as a value of these fields.
    layer->SmallAirSpace_hro = 0;
    layer->SmallAirSpace_E1 = 0;
    layer->SmallAirSpace_E2 = 0;
    wall.zSuspendedGroundFloorUndersideSurfaceResistance = 0;
    wall.zSuspendedGroundFloorSubfloorGroundSurfaceResistance = 0;
    // An undefined type is replaced on reading too, by id_BracketType.
    wall.RainAndBrackectSystem1 = RailAndBracketTypes::id_UndefineRailAndBracketType;
    // Both areas of an unheated space: the earlier method.
    wall.A_Internal = 10;
    wall.A_Externalz = 10;
    // The text has five fields with bars between them, the last being the flag. A missing or empty
    // flag becomes "0", missing fields before it stay empty, and anything behind it is kept, as
    // the "x" in the last case. A text that is empty altogether is left so and gets no flag.
    const struct {
        const char* stored;
        const char* read;
    } bridges[] = {
        {"", ""},
        {"Studs|Timber|0.13|0.15", "Studs|Timber|0.13|0.15|0"},
        {"Studs|Timber|0.13|0.15|", "Studs|Timber|0.13|0.15|0"},
        {"Studs|Timber|0.13|0.15|1", "Studs|Timber|0.13|0.15|1"},
        // Fewer fields: empty ones up to the flag, so the text stays as it
        // is when saved and read again.
        {"Studs|Timber", "Studs|Timber|||0"},
        {"Studs|Timber|||0", "Studs|Timber|||0"},
        {"Studs|Timber|0.13|0.15||x", "Studs|Timber|0.13|0.15|0|x"},
    };
    for (const auto& b : bridges) {
        SCOPED_TRACE(b.stored);
        layer->TLayer_StandardThermalBridgestr = QString::fromUtf8(b.stored);
        // The same file is written over in each pass, from the wall in memory, which still has its
        // zeros; what was read in the pass before plays no part.
        write(QStringLiteral("zeros.cxp"), {&wall});
        ProjectFileReader reader(path(QStringLiteral("zeros.cxp")));
        const std::unique_ptr<TConstruction> read = ReadConstruction(reader);
        ASSERT_NE(read, nullptr);
        const TLayer& l = *read->Layer(1);
        EXPECT_EQ(l.TLayer_StandardThermalBridgestr, QString::fromUtf8(b.read));
        EXPECT_EQ(l.SmallAirSpace_hro, 5.1);
        EXPECT_EQ(l.SmallAirSpace_E1, 0.9);
        EXPECT_EQ(l.SmallAirSpace_E2, 0.9);
        EXPECT_EQ(read->zSuspendedGroundFloorUndersideSurfaceResistance, 0.17);
        EXPECT_EQ(read->zSuspendedGroundFloorSubfloorGroundSurfaceResistance, 0.17);
        EXPECT_EQ(read->RainAndBrackectSystem1, RailAndBracketTypes::id_BracketType);
        EXPECT_FALSE(read->Use6946Post2007);
    }
}

TEST(TUvalueProject, StartsBlankWithTheSettingsDefaults) {
    // The settings and the clock must be set before the project is made, as its constructor takes
    // the adviser's prefix, the region and the date from them.
    gUvalue.AdvisorPrefix = QStringLiteral("Dr");
    gUvalue.DefaultUvalueRegionID = static_cast<int>(UValueRegions::id_NewZealand_UvalueRegion);
    TestClock().set(QDateTime(QDate(2026, 3, 5), QTime(9, 0)));
    TUvalueProject project;
    EXPECT_EQ(project.ProjectDescription, QStringLiteral("A blank project"));
    EXPECT_EQ(project.ProjectFileName, QString());
    EXPECT_EQ(project.ProjectDate, QStringLiteral("5 March 2026"));
    EXPECT_EQ(project.TechAdvisorPrefix, QStringLiteral("Dr"));
    EXPECT_EQ(project.ProjectRegion, UValueRegions::id_NewZealand_UvalueRegion);
    // Filling in the defaults is not a change by the user, so a new project has nothing to save.
    EXPECT_FALSE(project.getDirtyBit());
    EXPECT_FALSE(project.IsNewFile);
    EXPECT_TRUE(project.UvalueObjectsList.isEmpty());
    // Sorted by key, and a second construction under a name already there is an error. Names must
    // therefore be unique within a project.
    EXPECT_TRUE(project.UvalueObjectsList.sorted());
    EXPECT_EQ(project.UvalueObjectsList.duplicates(), StringListDuplicates::Error);
    EXPECT_EQ(project.LayerLists.duplicates(), StringListDuplicates::Error);

    gUvalue.DefaultUvalueRegionID = 99; // not a region: the UK
    // The defaults alone leave the description empty; "A blank project" is there only after
    // construction.
    project.SetProjectDefaults();
    EXPECT_EQ(project.ProjectRegion, UValueRegions::id_UK_UvalueRegion);
    EXPECT_EQ(project.ProjectDescription, QString());
}

TEST(TUvalueProject, ClearingEmptiesTheProjectInformation) {
    TUvalueProject project;
    project.Client[5] = QStringLiteral("Client");
    project.ProjectStrs[0] = QStringLiteral("Project");
    project.ProjectRepAndProductData[3] = QStringLiteral("Rep");
    project.ProjectRef = QStringLiteral("Ref");
    project.ProjectDate = QStringLiteral("1 May 2001");
    project.ClientEmail = QStringLiteral("client@example.com");
    project.TechAdvisorName = QStringLiteral("Adviser");
    project.LocalRepQuantity = QStringLiteral("12");
    // The description, the proxy server and the list of constructions are filled to show what
    // ClearProjectInfo must leave alone.
    project.ProjectDescription = QStringLiteral("Kept");
    project.ProxyServer = QStringLiteral("proxy.example");
    project.UvalueObjectsList.add(
        QStringLiteral("Wall"), std::make_unique<TConstruction>(QStringLiteral("Wall"), QString()));

    project.ClearProjectInfo();
    EXPECT_EQ(project.Client[5], QString());
    EXPECT_EQ(project.ProjectStrs[0], QString());
    EXPECT_EQ(project.ProjectRepAndProductData[3], QString());
    EXPECT_EQ(project.ProjectRef, QString());
    // The date is not emptied but set to the current day. No time is set in this test, so it
    // relies on the test clock standing at 15 January 2026 when it starts.
    EXPECT_EQ(project.ProjectDate, QStringLiteral("15 January 2026"));
    EXPECT_EQ(project.ClientEmail, QString());
    EXPECT_EQ(project.TechAdvisorName, QString());
    EXPECT_EQ(project.LocalRepQuantity, QString());
    EXPECT_EQ(project.ProjectDescription, QStringLiteral("Kept"));
    EXPECT_EQ(project.ProxyServer, QStringLiteral("proxy.example"));
    EXPECT_EQ(project.UvalueObjectsList.count(), 1);

    project.SetDirtyBit(true);
    project.SetIsNewFile(true);
    EXPECT_TRUE(project.getDirtyBit());
    EXPECT_TRUE(project.IsNewFile);
    // Emptying the list of constructions is a step of its own: ClearProjectInfo above left the
    // wall in place.
    project.ClearUvalues();
    EXPECT_TRUE(project.UvalueObjectsList.isEmpty());
}
