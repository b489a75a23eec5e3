/*
 * Reads construction records saved by several versions of the project file format and checks what
 * each field becomes, both where the version stores it and where it has to fall back to a default.
 * ReadFixture drives the fixture tests: it takes the version from the header, steps over
 * everything ahead of the constructions and hands one record to ReadConstruction. Two shared
 * helpers then check the defaults of fields newer than the file. The remaining tests write records
 * into a temporary folder with WriteConstructionRecords and read them back, to check the round
 * trip and how ReadConstructionRecord names and selects constructions in a project.
 */
#include "uvalue/projectfile/ConstructionRecordReader.h"

#include "tests/uvalue/projectfile/ConstructionRecordFiles.h"
#include "uvalue/UvalueGlobals.h"
#include "uvalue/model/TConstruction.h"
#include "uvalue/model/TUvalueProject.h"
#include "uvalue/projectfile/ProjectFileReader.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

using LT = LayerTypes;
using Flag = BridgeThicknessFlags;

// CALVIX_TEST_FIXTURES must be defined by the build as a string literal, because it is joined to
// the adjacent literal at compile time.
QString Fixture(const QString& name) {
    return QStringLiteral(CALVIX_TEST_FIXTURES "/projectfile/") + name;
}

// Takes the version from the first line of a project file and reads past
// its header and buildings (none in these files) to the number of
// constructions, which it returns.
int ReadToConstructions(ProjectFileReader& File) {
    // The version has to be set before anything else is read, since from() below decides by it
    // which header lines exist. The two characters at offset 2 hold the number: "A.07" gives "07",
    // so 7.
    File.setVersion(File.readString().mid(2, 2).toInt());
    File.readString(); // the signature
    if (File.from(7))
        File.skipLines(21); // contact lines
    // Present in each version. With the first line and the signature, the building count follows
    // 23 lines in version 1, 44 from version 7 and 200 from version 33. A wrong skip would make
    // some other line be taken for the count.
    File.skipLines(1 + 18 + 2);
    if (File.from(33))
        File.skipLines(1 + 155);
    // The count must be read even though it is expected to be 0, because the number of
    // constructions is on the next line.
    EXPECT_EQ(File.readCount(), 0); // buildings
    return File.readCount();
}

// The one construction of a fixture; the reader is left after it.
std::unique_ptr<TConstruction> ReadFixture(ProjectFileReader& File) {
    // Only EXPECT can be used here, since ASSERT needs a function that returns void. Reading
    // therefore goes on after a mismatch, and each caller must check the returned pointer before
    // using it.
    EXPECT_EQ(ReadToConstructions(File), 1);
    std::unique_ptr<TConstruction> construction = ReadConstruction(File);
    EXPECT_FALSE(File.failed()) << File.errorString().toStdString();
    return construction;
}

// The defaults of the fields that came with version 9 and later.
void ExpectVersion9Defaults(const TConstruction& c) {
    // Called for versions 1, 2 and 8. A changed default in TConstruction or TLayer that alters how
    // old files load shows up here.
    EXPECT_FALSE(c.isSCI_P312);
    EXPECT_EQ(c.P312_mm_RailWidth_w, 40);
    EXPECT_EQ(c.P312_mm_RailSpacing_s, 1200);
    EXPECT_EQ(c.P312_mm_RailDepth_d, 0);
    EXPECT_FALSE(c.isInsulationCompressed);
    EXPECT_EQ(c.P312_mm_Dp_DepthOfProfile, 20);
    EXPECT_EQ(c.P312_mm_Dr_DistanceBetweenRibs, 600);
    EXPECT_EQ(c.P312_mm_Dp_WidthOfProfile, 90);
    // Exact comparison of doubles works here because the value is expected to be the same decimal
    // constant, not the result of a calculation.
    EXPECT_EQ(c.InvertedRoof_fx, 0.04);
    EXPECT_EQ(c.InvertedRoof_p, 3);
    EXPECT_FALSE(c.isInvertedRoof);
    EXPECT_EQ(c.zMechanicalFastenerCorrectionCBIndex, -1);
    EXPECT_FALSE(c.isRainscreenCladding);
    EXPECT_EQ(c.RainscreenCladding_XorL_1, 0.02);
    EXPECT_EQ(c.RainscreenCladding_NorA_1, 2.77);
    EXPECT_EQ(c.TaperedAreas.count(), 0);
    EXPECT_EQ(c.FastenersRecess, 0);
    // The first and last layers are left out: they are the surfaces of the construction, such as
    // "Inside surface" and "Ground" in the version 2 fixture. With five layers the loop covers 1
    // to 3.
    for (int i = 1; i < c.LayerCount() - 1; ++i) {
        const TLayer& l = *c.Layer(i);
        EXPECT_FALSE(l.LayerHasSecondBridge);
        EXPECT_EQ(l.SecondBridgeLambda, 0);
        EXPECT_EQ(l.SpecificHeatCapacity, 0);
        EXPECT_TRUE(l.ListOfThicknesses.isEmpty());
        EXPECT_EQ(l.SmallAirSpace_hro, 5.1);
        EXPECT_EQ(l.SmallAirSpace_E1, 0.9);
        EXPECT_EQ(l.SmallAirSpace_HeatFlowDirection, -1);
    }
}

// The defaults of the fields that came with version 33.
void ExpectBeforeVersion33Defaults(const TConstruction& c) {
    // Holds only while SetUp has put Ireland into the global setting, as the record itself has no
    // region to give.
    EXPECT_EQ(c.ConstructionProjectRegion, UValueRegions::id_Ireland_UvalueRegion);
    EXPECT_FALSE(c.Use6946Post2007);
    EXPECT_FALSE(c.CalcIntBasedOnExt);
    EXPECT_FALSE(c.UseInternalDesignData);
    EXPECT_TRUE(c.ExternalElements.isEmpty());
    EXPECT_EQ(c.RainAndBrackectSystem1, RailAndBracketTypes::id_BracketType);
    EXPECT_EQ(c.zSuspendedGroundFloorUndersideSurfaceResistance, 0.17);
    EXPECT_EQ(c.VentilationRate, 0);
}

// GoogleTest makes a new object of this class for each test, so each one gets its own empty
// folder, which QTemporaryDir deletes with its contents when the object goes.
class ConstructionRecordVersionsTest : public ::testing::Test {
protected:
    // gUvalue is shared by the whole process, so the region is set again before each test and does
    // not depend on which tests ran earlier.
    void SetUp() override {
        // Files before version 33 take the region of the setting.
        gUvalue.DefaultUvalueRegionID = static_cast<int>(UValueRegions::id_Ireland_UvalueRegion);
    }
    // Only builds the name; the file exists once a test has written it.
    QString path(const QString& name) const { return m_folder.filePath(name); }
    QTemporaryDir m_folder;
};

} // namespace

TEST_F(ConstructionRecordVersionsTest, Version1) {
    ProjectFileReader file(Fixture(QStringLiteral("Version01.cxp")));
    const std::unique_ptr<TConstruction> read = ReadFixture(file);
    ASSERT_NE(read, nullptr);
    const TConstruction& c = *read;
    EXPECT_EQ(c.ConstructionName, QStringLiteral("Cavity wall 1985"));
    EXPECT_EQ(c.ConstructionClient[1], QStringLiteral("Client line 2"));
    // Fatal on purpose, because the layers are indexed below. The count includes both surfaces, so
    // the layers of the wall itself are 1 to 3.
    ASSERT_EQ(c.LayerCount(), 5);

    // Line 19 of these layers holds 1 (follows the layer) or 0 (fixed at the
    // layer's thickness); an unbridged layer's bridge always follows it.
    EXPECT_EQ(c.Layer(1)->BridgeThicknessFlag, Flag::id_BridgeThicknessFollowsMaterial);
    EXPECT_EQ(c.Layer(1)->BridgeThickness, 102.5);
    EXPECT_EQ(c.Layer(2)->getBridgeType(), 1);
    EXPECT_EQ(c.Layer(2)->BridgeThicknessFlag, Flag::id_BridgeThicknessFixedAtValue);
    EXPECT_EQ(c.Layer(2)->BridgeThickness, 50);
    // The bridge fixed at a value is expected to have no stored resistance here, unlike the
    // following bridge in version 2, whose resistance is worked out.
    EXPECT_DOUBLE_EQ(c.Layer(2)->StoredBridgeThResT(), 0);
    EXPECT_EQ(c.Layer(3)->BridgeThicknessFlag, Flag::id_BridgeThicknessFollowsMaterial);
    EXPECT_EQ(c.Layer(3)->Pattern, 0);
    EXPECT_TRUE(file.BridgedLayerNote.isEmpty());

    EXPECT_EQ(c.InternalWntTemp, 20);
    EXPECT_EQ(c.ExternalWntRH, 85);
    EXPECT_FALSE(c.PoverACalculated);
    EXPECT_EQ(c.FloorPOverA, 0.5833);
    // Suspended floor (version 2) and environment (version 6).
    EXPECT_EQ(c.MeterFloorHeightAboveExtGround, 0.225);
    EXPECT_EQ(c.UnderfloorWallUvalue, 1.7);
    EXPECT_EQ(c.VentOpening, 0.0015);
    EXPECT_EQ(c.AverageWindSpeed, 5);
    EXPECT_EQ(c.WindShieldFactor, 0.05);
    EXPECT_EQ(c.ConstructionSteelFlangeWidth,
              ConstructionSteelFlangeWidths::id_SteelFlangNotLessThan80mm);
    EXPECT_EQ(c.mmConstructionSteelStudSpacing, 400);
    EXPECT_EQ(c.mmConstructionSteelStudDepth, 150);
    EXPECT_EQ(c.ConstructionSteelFrameType, ConstructionSteelFrameTypes::id_NotSteelFrame);
    EXPECT_FALSE(c.Use2003CondensationMethod);
    EXPECT_EQ(c.IntConditions, ConditionArray{});
    EXPECT_EQ(c.ExtConditions, ConditionArray{});
    EXPECT_EQ(c.ThermalResistanceOffInsulationLayer, 0);
    EXPECT_EQ(c.ClientTel, QString());
    ExpectVersion9Defaults(c);
    ExpectBeforeVersion33Defaults(c);
    // Nothing follows the construction in this fixture, so a record read one line too short would
    // be noticed here even if its fields looked right.
    EXPECT_TRUE(file.atEnd());
}

TEST_F(ConstructionRecordVersionsTest, Version2) {
    ProjectFileReader file(Fixture(QStringLiteral("Version02.cxp")));
    const std::unique_ptr<TConstruction> read = ReadFixture(file);
    ASSERT_NE(read, nullptr);
    const TConstruction& c = *read;
    ASSERT_EQ(c.LayerCount(), 4);
    // Line 19 holding 1: the bridge follows the layer; 25: fixed at 25 mm.
    EXPECT_EQ(c.Layer(1)->BridgeThickness, 22);
    EXPECT_EQ(c.Layer(1)->BridgeThicknessFlag, Flag::id_BridgeThicknessFollowsMaterial);
    // The 22 mm bridge in metres over a conductivity of 0.13, about 0.169. Being a quotient, it is
    // compared with a tolerance.
    EXPECT_DOUBLE_EQ(c.Layer(1)->StoredBridgeThResT(), 0.022 / 0.13);
    EXPECT_EQ(c.Layer(2)->BridgeThickness, 25);
    EXPECT_EQ(c.Layer(2)->BridgeThicknessFlag, Flag::id_BridgeThicknessFixedAtValue);

    EXPECT_EQ(c.ConstructionElement, UElementTypes::id_USuspendedGroundFloor);
    EXPECT_EQ(c.Layer(0)->LayerName, QStringLiteral("Inside surface"));
    EXPECT_EQ(c.Layer(3)->LayerName, QStringLiteral("Ground"));
    EXPECT_TRUE(c.PoverACalculated);
    // These five values all differ from the version 1 defaults (0.225, 1.7, 0.0015, 5 and 0.05),
    // which proves they came from the file.
    EXPECT_EQ(c.MeterFloorHeightAboveExtGround, 0.3);
    EXPECT_EQ(c.UnderfloorWallUvalue, 1.5);
    EXPECT_EQ(c.VentOpening, 0.002);
    EXPECT_EQ(c.AverageWindSpeed, 4.5);
    EXPECT_EQ(c.WindShieldFactor, 0.04);
    EXPECT_FALSE(c.Use2003CondensationMethod);
    ExpectVersion9Defaults(c);
    ExpectBeforeVersion33Defaults(c);
    EXPECT_TRUE(file.atEnd());
}

TEST_F(ConstructionRecordVersionsTest, Version8) {
    ProjectFileReader file(Fixture(QStringLiteral("Version08.cxp")));
    const std::unique_ptr<TConstruction> read = ReadFixture(file);
    ASSERT_NE(read, nullptr);
    const TConstruction& c = *read;
    ASSERT_EQ(c.LayerCount(), 5);
    const TLayer& pir = *c.Layer(2);
    EXPECT_EQ(pir.BridgeThicknessFlag, Flag::id_BridgeThicknessFixedAtValue);
    EXPECT_EQ(pir.BridgeThickness, 90);
    EXPECT_EQ(pir.Pattern, 7);
    EXPECT_EQ(pir.SecondPattern, 1);
    EXPECT_EQ(pir.mmSecondPatternThickness, 12);
    EXPECT_EQ(c.Layer(1)->Pattern, 2);

    // The flange, spacing and depth differ from the 80 mm, 400 and 150 that version 1 falls back
    // to, so a skipped read could not pass unnoticed.
    EXPECT_EQ(c.ConstructionSteelFlangeWidth,
              ConstructionSteelFlangeWidths::id_SteelFlangNotLessThan50mm);
    EXPECT_EQ(c.mmConstructionSteelStudSpacing, 450);
    EXPECT_EQ(c.mmConstructionSteelStudDepth, 100);
    EXPECT_TRUE(c.Use2003CondensationMethod);
    EXPECT_EQ(c.NewBuildingLocation, QStringLiteral("Manchester"));
    EXPECT_EQ(c.NewBuildingUse, QStringLiteral("Dwelling - normal"));
    // Both arrays hold twelve monthly temperatures followed by twelve humidities, so a month's
    // humidity is 12 places after its temperature: 0 and 12 for January, 11 and 23 for December.
    EXPECT_EQ(c.IntConditions[0], 20);
    EXPECT_EQ(c.IntConditions[12], 50);
    EXPECT_EQ(c.ExtConditions[0], 4.3); // January
    EXPECT_EQ(c.ExtConditions[11], 5);  // December
    EXPECT_EQ(c.ExtConditions[12], 88); // January's humidity
    EXPECT_EQ(c.ExtConditions[23], 89);
    EXPECT_EQ(c.ISOInternalTemperature, 21);
    // This and the thickness below are the two lines that a file marked as version 7 must skip;
    // the next test expects 0 for both from the same bytes.
    EXPECT_EQ(c.ThermalResistanceOffInsulationLayer, 4.5);
    EXPECT_EQ(c.ThicknessOffInsulationLayer, 100);
    EXPECT_EQ(c.ClientTel, QStringLiteral("0161 000 0000"));
    EXPECT_EQ(c.ClientEmail, QStringLiteral("site@example.com"));
    ExpectVersion9Defaults(c);
    ExpectBeforeVersion33Defaults(c);
    EXPECT_TRUE(file.atEnd());
}

// Marks the version 8 fixture as version 7 and leaves the rest untouched, so any difference in the
// result comes from the version alone.
TEST_F(ConstructionRecordVersionsTest, Versions6And7SkipTheTwoLinesOfTheFastenedLayer) {
    QByteArray bytes = FileBytes(Fixture(QStringLiteral("Version08.cxp")));
    // Replaces four bytes by four, which keeps all later lines where they were.
    bytes.replace(0, 4, "A.07");
    QFile file(path(QStringLiteral("Version07.cxp")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    // Closing flushes QFile's buffer; the reader opens the same file by name and has to find all
    // of it.
    file.close();

    ProjectFileReader reader(file.fileName());
    const std::unique_ptr<TConstruction> read = ReadFixture(reader);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(reader.version(), 7);
    EXPECT_EQ(read->ThermalResistanceOffInsulationLayer, 0);
    EXPECT_EQ(read->ThicknessOffInsulationLayer, 0);
    // The phone number is stored after the two skipped lines. Getting it right shows they were
    // passed over and not left to be read as the next fields.
    EXPECT_EQ(read->ClientTel, QStringLiteral("0161 000 0000"));
}

TEST_F(ConstructionRecordVersionsTest, Version25) {
    ProjectFileReader file(Fixture(QStringLiteral("Version25.cxp")));
    const std::unique_ptr<TConstruction> read = ReadFixture(file);
    ASSERT_NE(read, nullptr);
    const TConstruction& c = *read;
    ASSERT_EQ(c.LayerCount(), 5);
    const TLayer& tapered = *c.Layer(2);
    EXPECT_EQ(tapered.GetLayerType(), LT::id_TapperedLayer);
    EXPECT_EQ(tapered.ListOfThicknesses.keys(), (QStringList{"40", "60"}));
    EXPECT_EQ(tapered.SpecificHeatCapacity, 1450);
    EXPECT_EQ(tapered.TLayer_StandardThermalBridgestr, QStringLiteral("Studs|Timber|0.13|0.15|0"));
    EXPECT_EQ(tapered.TLayer_SourceStr, QStringLiteral("Maker data"));
    EXPECT_EQ(tapered.TLayer_ProdIDz, 812);
    // A stored 0 is replaced by the default 0.9 on reading, so 0 never reaches the layer from this
    // file.
    EXPECT_EQ(tapered.SmallAirSpace_E1, 0.9); // stored as 0
    EXPECT_EQ(tapered.SmallAirSpace_E2, 0.9);
    EXPECT_EQ(c.Layer(1)->ListOfLayersNotToUseWithThisOne.keys(), QStringList{"XPS board"});
    EXPECT_EQ(c.Layer(3)->GetLayerType(), LT::id_Membrane);

    // Tapered areas before version 34 take the tapered layer's thinnest end
    // and conductivity.
    ASSERT_EQ(c.TaperedAreas.count(), 2);
    const TTaperedArea& slope = *c.TaperedAreas.objectOf(QStringLiteral("Main slope"));
    EXPECT_EQ(slope.TaperArea, 24);
    EXPECT_EQ(slope.mmTaperThickness, 160);
    EXPECT_EQ(slope.TaperType, TaperTypes::id_TriangThickAtApex);
    EXPECT_EQ(slope.mmTaperMinThickness, 40);
    EXPECT_EQ(slope.TaperLambda, 0.036);
    EXPECT_EQ(c.TaperedAreas.objectOf(QStringLiteral("Gully"))->TaperLambda, 0.036);
    // Differs from the 40 that the tapered areas received, so their minimum thickness is not taken
    // from this field.
    EXPECT_EQ(c.notusedmmMinimumTaperedLayerThickness, 25);

    EXPECT_TRUE(c.isSCI_P312);
    // One more than the default 1200, as 601 below is one more than 600, so a value read from the
    // file cannot be mistaken for the default.
    EXPECT_EQ(c.P312_mm_RailSpacing_s, 1201);
    EXPECT_EQ(c.P312_mm_Dr_DistanceBetweenRibs, 601);
    EXPECT_TRUE(c.isInvertedRoof);
    EXPECT_EQ(c.zMechanicalFastenerCorrectionCBIndex, 2);
    EXPECT_TRUE(c.isRainscreenCladding);
    EXPECT_EQ(c.RainscreenCladding_XorL_1, 0.05);
    EXPECT_EQ(c.RainscreenCladding_NorA_1, 3);
    EXPECT_EQ(c.FastenersRecess, 0);
    ExpectBeforeVersion33Defaults(c);

    // The tail of the file: no groups, no variable layer lists.
    EXPECT_EQ(file.readCount(), 0);
    EXPECT_EQ(file.readCount(), 0);
    EXPECT_TRUE(file.atEnd());
    EXPECT_FALSE(file.failed());
}

TEST_F(ConstructionRecordVersionsTest, OlderFilesWrittenAgainReadBackAsTheSameConstruction) {
    for (const char* fixture :
         {"Version01.cxp", "Version02.cxp", "Version08.cxp", "Version25.cxp"}) {
        // Adds the fixture's name to any failure message in this pass. A failed ASSERT ends the
        // whole test, so later fixtures are then not tried.
        SCOPED_TRACE(fixture);
        ProjectFileReader old(Fixture(QString::fromLatin1(fixture)));
        const std::unique_ptr<TConstruction> fromOld = ReadFixture(old);
        ASSERT_NE(fromOld, nullptr);
        const QByteArray current =
            WriteConstructionRecords(path(QStringLiteral("current.cxp")), {fromOld.get()});

        ProjectFileReader reader(path(QStringLiteral("current.cxp")));
        // ReadConstruction is called directly, without ReadToConstructions, because this file
        // starts with the record and has no project header.
        const std::unique_ptr<TConstruction> fromCurrent = ReadConstruction(reader);
        ASSERT_NE(fromCurrent, nullptr) << reader.errorString().toStdString();
        EXPECT_TRUE(reader.atEnd());
        // Every field written reads back as it was.
        EXPECT_EQ(WriteConstructionRecords(path(QStringLiteral("again.cxp")), {fromCurrent.get()}),
                  current);
        // Checked on the objects themselves, because a field left out by the writer would give
        // equal bytes both times.
        EXPECT_EQ(fromCurrent->ConstructionProjectRegion, UValueRegions::id_Ireland_UvalueRegion);
        EXPECT_EQ(fromCurrent->TaperedAreas.count(), fromOld->TaperedAreas.count());
    }
}

TEST_F(ConstructionRecordVersionsTest, ATakenNameIsMergedInUnderAFreeOne) {
    const TConstruction wall(QStringLiteral("Wall"), QStringLiteral("First"));
    const TConstruction second(QStringLiteral("Wall"), QStringLiteral("Second"));
    const TConstruction lower(QStringLiteral("wall"), QStringLiteral("Third"));
    WriteConstructionRecords(path(QStringLiteral("walls.cxp")), {&wall, &second, &lower});

    TUvalueProject project;
    ProjectFileReader reader(path(QStringLiteral("walls.cxp")));
    // One call handles one record. With no search name each record is taken, hence three
    // constructions afterwards.
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(ReadConstructionRecord(reader, project, QString()));
    ASSERT_EQ(project.UvalueObjectsList.count(), 3);
    // Joins description and name, so each check shows which record is stored under the key and
    // that its own name was changed to match. A missing key gives an empty string and fails the
    // comparison instead of dereferencing null.
    const auto description = [&](const char* name) {
        const TConstruction* c = project.UvalueObjectsList.objectOf(QString::fromLatin1(name));
        return c ? c->ConstructionDescription + u'/' + c->ConstructionName : QString();
    };
    EXPECT_EQ(description("Wall"), QStringLiteral("First/Wall"));
    EXPECT_EQ(description("Merged in - 1 Wall"), QStringLiteral("Second/Merged in - 1 Wall"));
    // Names are taken without regard to case: "wall" and "Merged in - 1 wall"
    // are both taken.
    EXPECT_EQ(description("Merged in - 2 wall"), QStringLiteral("Third/Merged in - 2 wall"));
}

TEST_F(ConstructionRecordVersionsTest, ASearchNameTakesOnlyThatConstruction) {
    const TConstruction wall(QStringLiteral("Wall"), QStringLiteral("From the file"));
    const TConstruction roof(QStringLiteral("Roof"), QString());
    const TConstruction floor(QStringLiteral("Floor"), QString());
    WriteConstructionRecords(path(QStringLiteral("three.cxp")), {&wall, &roof, &floor});

    const struct {
        const char* search;
        QStringList before;
        QStringList after;
    } cases[] = {
        {"Roof", {}, {"Roof"}},
        {"Cellar", {}, {}},
        // Asked for by the name it has in the file, even when that is taken.
        {"Wall", {"Wall"}, {"Merged in - 1 Wall", "Wall"}},
    };
    // Each case starts with a fresh project and a fresh reader, so nothing merged in one case can
    // affect the names in the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.search);
        TUvalueProject project;
        for (const QString& name : c.before)
            project.UvalueObjectsList.add(name, std::make_unique<TConstruction>(name, QString()));
        ProjectFileReader reader(path(QStringLiteral("three.cxp")));
        // A record that does not match still returns true and is read to its end, otherwise the
        // next call would start in the middle of it. "Cellar" matches none of the three, and the
        // project stays empty.
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(ReadConstructionRecord(reader, project, QString::fromLatin1(c.search)));
        EXPECT_TRUE(reader.atEnd());
        EXPECT_EQ(project.UvalueObjectsList.keys(), c.after);
    }
    // The keys alone do not tell which wall got the new name. The project's own wall has no
    // description, so finding "From the file" under the merged name proves that the newcomer was
    // renamed. One read is enough, as "Wall" is the first record.
    TUvalueProject project;
    project.UvalueObjectsList.add(
        QStringLiteral("Wall"), std::make_unique<TConstruction>(QStringLiteral("Wall"), QString()));
    ProjectFileReader reader(path(QStringLiteral("three.cxp")));
    ASSERT_TRUE(ReadConstructionRecord(reader, project, QStringLiteral("Wall")));
    EXPECT_EQ(project.UvalueObjectsList.objectOf(QStringLiteral("Merged in - 1 Wall"))
                  ->ConstructionDescription,
              QStringLiteral("From the file"));
}
