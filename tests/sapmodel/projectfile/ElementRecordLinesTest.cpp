/*
 * Tests the reading of wall and opening records from the line-based project file in versions 1 to
 * 35. Expected records are lists of lines tagged with the versions that hold them; LinesOfVersion
 * picks those of one version, WriteRecordLines stores them and the record readers take them back
 * in the same order. The lines carry no field names, so one line too many or too few would shift
 * everything after it. For that reason some tests put a line "End" behind the record and check
 * that it is the next one read.
 */
#include "sapmodel/projectfile/ElementRecordReader.h"

#include "sapmodel/TBuilding.h"
#include "sapmodel/fabric/ElementGuid.h"
#include "sapmodel/openings/TGlassElementOld.h"
#include "sapmodel/openings/TGlassElementV98.h"
#include "sapmodel/texts/SapElementVocabulary.h"
#include "tests/sapmodel/projectfile/RecordLines.h"
#include "uvalue/projectfile/ProjectFileReader.h"

#include <QTemporaryDir>
#include <QUuid>
#include <gtest/gtest.h>

namespace {

using Kind = WindowRooflightDoorElements;
using Glass = GlassElementTypesNew;

// An exposed wall with one SAP 2005 opening, written by hand from the record layouts: every line
// tagged with the versions that hold it.
const std::vector<VersionedLine> kWallLines = {
    {"2"},                           // ElementType: exposed wall
    {" 2.80000000000000E-0001"},     // U-value
    {" 1.85000000000000E+0001"},     // area
    {"North wall"},                  // description
    {"{End of description}"},        //
    {" 5.00000000000000E-0001", 4},  // Ru of an unheated space
    {" 7.50000000000000E+0000"},     // perimeter
    {" 4.50000000000000E+0001"},     // cost
    {"walls.cxp"},                   // U-value file
    {"1234"},                        // its date stamp
    {"1"},                           // openings
    {"6", 15},                       // SortFall_id
    {"TRUE", 22},                    // curtain wall
    {"Dense block", 28},             // heat capacity construction
    {" 1.90000000000000E+0002", 28}, // heat capacity
    {"3", 29},                       // party wall type
    {"2", 31},                       // storey
    {"{00000000-0000-0000-0000-0000000000AA}", 32},
    {"{00000000-0000-0000-0000-0000000000BB}", 32},
};

// The values of the hand-written SAP 2005 opening that the tests vary.
struct WindowValues {
    // The values are kept as text because the file holds text, so a test can try a plain "3.5", an
    // exponent form, an empty line or an invalid type.
    QString glass = QStringLiteral("7"); // double, argon, low-E soft coat
    QString area = QStringLiteral(" 1.20000000000000E+0000");
    // 1000 mm by 1200 mm makes exactly the default area of 1.2 m2, so the reader keeps this size
    // and does not replace it.
    QString height = QStringLiteral("1000");
    QString width = QStringLiteral("1200");
    QString overshading = QStringLiteral(" 2.50000000000000E+0000"); // to even: 2
    QString fromTable = QStringLiteral("false");                     // before version 12
    QString kind = QStringLiteral("1");                              // window
};

// Gives the lines of one opening in file order, with the chosen values filled in. The first number
// behind a text is the version that introduces the line, and the second is the version from which
// it is gone. So the table flag, marked 0 and 12, is there up to version 11, and the lines marked
// 12 begin just after that. A line moved or left out here puts the reader out of step.
std::vector<VersionedLine> WindowLines(const WindowValues& w = {}) {
    return {
        {w.glass},
        {" 1.40000000000000E+0000"}, // U-value
        {w.area},
        {"5"},                       // face: back
        {"2"},                       // frame: PVC-U
        {"3"},                       // gap: other
        {"20mm argon"},              // the gap's own text
        {"Kitchen"},                 // description, later lines trimmed
        {"   over the sink  "},      //
        {"  {End of description}"},  //
        {" 1.00000000000000E+0000"}, // U-value factor
        {" 2.50000000000000E+0002"}, // cost
        {"4"},                       // standard size
        {"2"},                       // number off (not read back)
        {w.height},
        {w.width},
        {w.overshading},
        {"2", 12}, // source of the U-value: BFRC
        {"TRUE", 12},
        {"TRUE", 12},
        {"TRUE", 12},
        {"TRUE", 12},
        {"TRUE", 12},
        {"TRUE", 12}, // user-defined frame factor
        {"FALSE", 12},
        {"FALSE", 12},
        {"FALSE", 12},
        {"FALSE", 12},
        {"1", 12},
        {"1", 12},
        {"1", 12},
        {"1", 12},
        {"1", 12},
        {" 6.30000000000000E-0001", 12}, // BFRC g-value
        {" 7.00000000000000E-0001", 12}, // frame factor
        {" 3.00000000000000E+0001", 12}, // rooflight pitch
        {" 0.00000000000000E+0000", 12},
        {" 0.00000000000000E+0000", 12},
        {"string", 12},
        {"string", 12},
        {"string", 12},
        {"string", 12},
        {"string", 12},
        {w.fromTable, 0, 12},
        {w.kind},
        {"500", 16},                     // overhang depth
        {"3", 16},                       // blinds
        {" 4.00000000000000E-0001", 16}, // fraction of daylight hours closed
        {"2400", 16},                    // overhang width
        {"8", 16},                       // SortFall_id
        {"0", 16},
        {"0", 16},
        {"0", 16},
    };
}

// The wall with the window, and a line after them.
std::vector<VersionedLine> WallWithWindow() {
    // Works on a copy, as kWallLines is shared by several tests.
    std::vector<VersionedLine> lines = kWallLines;
    const std::vector<VersionedLine> window = WindowLines();
    lines.insert(lines.end(), window.begin(), window.end());
    // This line has no version limits, so it follows the record in each version and shows whether
    // the reader stopped at the right place.
    lines.push_back({"End"});
    return lines;
}

// Gives each test a fresh folder and dwelling. The loops inside a test reuse both, so they clear
// the dwelling or overwrite the file on each pass.
class ElementRecordVersions : public ::testing::Test {
protected:
    void SetUp() override {
        // A fixed GUID makes the result predictable for versions below 32, whose files hold none.
        // The sort key is built from the GUID and becomes predictable with it.
        SetGuidGenerator(
            [] { return QUuid(QStringLiteral("{12345678-0000-0000-0000-000000000001}")); });
        // The record has no line for this; the reader takes it from the dwelling that receives the
        // element.
        m_dwelling.ElementAreasAreGross = true;
    }
    QTemporaryDir m_folder;
    TBuilding m_dwelling;
};

} // namespace

TEST_F(ElementRecordVersions, EveryVersionReadsItsLinesAndDefaultsTheRest) {
    // Each condition on v below repeats the version tag of its line. SortFall_id, for example, is
    // tagged 15, so version 14 still expects the default of -1 and version 15 expects 6. A new
    // tagged line needs a matching condition here.
    for (int v = 1; v <= 35; ++v) {
        SCOPED_TRACE(v);
        const QString path = m_folder.filePath(QStringLiteral("v%1.txt").arg(v));
        WriteRecordLines(path, LinesOfVersion(WallWithWindow(), v));
        ProjectFileReader file(path, v);
        // The dwelling is shared by all passes, so the wall of the version before has to go first,
        // or the count and the look at index 0 would meet the old one.
        m_dwelling.ClearElementCollection();
        // The last argument tells the reader which opening layout follows the wall, as the wall's
        // own lines do not say it.
        ASSERT_TRUE(ReadElementRecord(file, m_dwelling, OpeningRecords::Sap2005))
            << file.errorString().toStdString();
        EXPECT_EQ(file.readString(), QStringLiteral("End"));

        ASSERT_EQ(m_dwelling.ElementCollection->count(), 1);
        const TElement& e = *m_dwelling.ElementCollection->object(0);
        EXPECT_EQ(e.ElementType, ElementTypes::id_ExposedWall);
        // Comparing doubles exactly works because 2.8E-0001 and the literal 0.28 are parsed to the
        // same nearest value, with no arithmetic in between.
        EXPECT_EQ(e.getUvalue(), 0.28);
        EXPECT_EQ(e.getUserEnteredArea(), 18.5);
        EXPECT_EQ(e.Description, QStringLiteral("North wall"));
        EXPECT_EQ(e.getThermalResOfUnheatedSpace(), v >= 4 ? 0.5 : 0);
        EXPECT_EQ(e.getPerimeter(), 7.5);
        EXPECT_EQ(e.CostPer, 45);
        EXPECT_EQ(e.UvalueFileName, QStringLiteral("walls.cxp"));
        EXPECT_EQ(e.zDateStamp, 1234);
        EXPECT_TRUE(e.ElementAreasAreGross); // the dwelling's
        // The wall falls back to -1 when the line is absent, whereas the opening's field of the
        // same name falls back to 0 further down.
        EXPECT_EQ(e.SortFall_id, v >= 15 ? 6 : -1);
        EXPECT_EQ(e.CurtainWall, v >= 22);
        EXPECT_EQ(e.ElementHeatCapConstruction,
                  v >= 28 ? QStringLiteral("Dense block") : QString());
        EXPECT_EQ(e.HeatCap, v >= 28 ? 190 : 0);
        EXPECT_EQ(e.PartyWallTypeID, v >= 29 ? 3 : 0);
        EXPECT_EQ(e.RelativeStory, v >= 31 ? 2 : 0);
        // Without a GUID in the file the element gets a new one.
        EXPECT_EQ(e.GUID, v >= 32 ? QStringLiteral("{00000000-0000-0000-0000-0000000000AA}")
                                  : QStringLiteral("{12345678-0000-0000-0000-000000000001}"));
        // A missing link stays empty. Just the element's own GUID is generated, since an invented
        // link would point to nothing.
        EXPECT_EQ(e.LinkedGUID,
                  v >= 32 ? QStringLiteral("{00000000-0000-0000-0000-0000000000BB}") : QString());
        // The key contains the GUID, so the GUID has to be settled before the element goes into
        // the collection.
        EXPECT_EQ(m_dwelling.ElementCollection->key(0), ElementSortKey(e.ElementType, e.GUID));

        ASSERT_EQ(e.GlassCollection->count(), 1);
        const TGlassElementV98& w = *e.GlassCollection->object(0)->v98();
        EXPECT_EQ(e.GlassCollection->key(0),
                  GlassElementSortKey(GlassElementTypesNew::id_DblArgonLowESoft, Kind::id_Window));
        EXPECT_EQ(w.NewGlassElementType, GlassElementTypesNew::id_DblArgonLowESoft);
        EXPECT_EQ(w.GetGlassUvalue(false), 1.4);
        EXPECT_EQ(w.getGlassArea(), 1.2);
        EXPECT_EQ(w.FaceOfBuilding, NewBuildingOrientations::id_Back);
        EXPECT_EQ(w.Frame, NewSAPWindowFrames::id_PVCU);
        EXPECT_EQ(w.getAirGapCode(), GlassSpaces::id_OtherGlassSpace);
        EXPECT_EQ(w.getAirGapDescription(), QStringLiteral("20mm argon"));
        // The text runs until the end marker, which is recognised even with spaces in front. The
        // second line loses its outer spaces, and the lines are joined with a carriage return and
        // line feed.
        EXPECT_EQ(w.Description, QStringLiteral("Kitchen\r\nover the sink"));
        EXPECT_EQ(w.getGlassUvalueFactor(), 1);
        EXPECT_EQ(w.CostPer, 250);
        EXPECT_EQ(w.getStdWindowSize(), 4);
        // The file says 2 and the field stays 0. The line still has to be consumed, or the height
        // would be read from it.
        EXPECT_EQ(w.NumberOff, 0);
        EXPECT_EQ(w.getmmWindowHeight(false), 1000);
        EXPECT_EQ(w.getmmWindowWidth(false), 1200);
        EXPECT_EQ(w.Overshading, 2);
        // From version 12 the source is stored as a number, here 2 for BFRC. Older files have just
        // the table flag, and its "false" stands for the manufacturer's value.
        EXPECT_EQ(w.getSourceOfGlassUvalue(),
                  v >= 12 ? SourcesOfGlassUvalue::id_BFRC_SourceOfGlassUvalue
                          : SourcesOfGlassUvalue::id_ManufactureDeclaired_SourceOfGlassUvalue);
        EXPECT_EQ(w.UseUserdefinedFrameFactor, v >= 12);
        EXPECT_EQ(w.BFRC_GWindow, v >= 12 ? 0.63 : 0);
        EXPECT_EQ(w.UserdefinedFrameFactor, v >= 12 ? 0.7 : 0);
        EXPECT_EQ(w.RooflightPitch, v >= 12 ? 30 : 0);
        EXPECT_EQ(w.getWindowRooflightDoorElement(), Kind::id_Window);
        EXPECT_EQ(w.mmOverhangDepth, v >= 16 ? 500 : 0);
        EXPECT_EQ(w.OverheatingBlindsCurtainsAndShutters, v >= 16 ? 3 : 0);
        // An absent fraction becomes 1 and not 0, which is also the value a new blank opening
        // starts with.
        EXPECT_EQ(w.OverheatingFractionOfDaylightHoursClosed, v >= 16 ? 0.4 : 1);
        EXPECT_EQ(w.mmOverhangWidth, v >= 16 ? 2400 : 0);
        EXPECT_EQ(w.SortFall_id, v >= 16 ? 8 : 0);
    }
}

TEST_F(ElementRecordVersions, BeforeVersion12TheTableFlagIsReadInAnyLetterCase) {
    // An empty line counts as false, so it gives the manufacturer's source and no read error.
    const struct {
        const char* line;
        SourcesOfGlassUvalue source;
    } cases[] = {
        {"TRUE", SourcesOfGlassUvalue::id_Table6e_SourceOfGlassUvalue},
        {"True", SourcesOfGlassUvalue::id_Table6e_SourceOfGlassUvalue},
        {"true", SourcesOfGlassUvalue::id_Table6e_SourceOfGlassUvalue},
        {"FALSE", SourcesOfGlassUvalue::id_ManufactureDeclaired_SourceOfGlassUvalue},
        {"", SourcesOfGlassUvalue::id_ManufactureDeclaired_SourceOfGlassUvalue},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const QString path = m_folder.filePath(QStringLiteral("opening.txt"));
        // Version 11 is the last one that holds the flag. From 12 on the line would be left out of
        // the file and the case would test nothing.
        WriteRecordLines(path, LinesOfVersion(WindowLines({.fromTable = c.line}), 11));
        ProjectFileReader file(path, 11);
        // The opening is read without a wall around it, so the file begins directly with the
        // glazing line.
        const auto opening = ReadGlassElementV98Record(file);
        ASSERT_TRUE(opening) << file.errorString().toStdString();
        EXPECT_EQ(opening->getSourceOfGlassUvalue(), c.source);
    }
}

TEST_F(ElementRecordVersions, OvershadingIsReadAsANumberRoundedHalfToEven) {
    // The line is parsed as a real number before it is rounded, which is why the exponent form
    // works. Halves go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4, and 0.5 gives 0; 1.4
    // and 1.6 go to the nearest number.
    const struct {
        const char* line;
        int overshading;
    } cases[] = {{"2", 2},  {" 2.50000000000000E+0000", 2}, {"3.5", 4}, {"0.5", 0}, {"1.4", 1},
                 {"1.6", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const QString path = m_folder.filePath(QStringLiteral("opening.txt"));
        WriteRecordLines(path, LinesOfVersion(WindowLines({.overshading = c.line}), 35));
        // No version is passed here, so the lines written for version 35 have to match the layout
        // the reader assumes by default.
        ProjectFileReader file(path);
        const auto opening = ReadGlassElementV98Record(file);
        ASSERT_TRUE(opening) << file.errorString().toStdString();
        EXPECT_EQ(opening->Overshading, c.overshading);
    }
}

TEST_F(ElementRecordVersions, ASizeThatDoesNotMakeTheAreaBecomesAStripOneMetreHigh) {
    // The stored size is compared with the stored area. 1000 x 1000 mm is 1 m2: against 1.005 it
    // is kept, against 1.006 it is replaced by a height of 1000 and a width of area times 1000,
    // here 1006. An area of 0.0625 gives 62.5, which rounds to 62. Two zeros mean that no size was
    // given and stay, but a width alone makes an area of 0 and is replaced.
    const struct {
        const char* name;
        const char* area;
        const char* height;
        const char* width;
        int readHeight;
        int readWidth;
    } cases[] = {
        {"1.2 m2 stored as 1000 x 1000", "1.2", "1000", "1000", 1000, 1200},
        {"matching size kept", "1.2", "1000", "1200", 1000, 1200},
        {"no size kept", "1.2", "0", "0", 0, 0},
        {"only a width", "1.2", "0", "800", 1000, 1200},
        {"0.005 m2 apart on paper is close enough", "1.005", "1000", "1000", 1000, 1000},
        {"0.006 m2 apart is not", "1.006", "1000", "1000", 1000, 1006},
        {"the width rounds half to even", "0.0625", "1000", "1000", 1000, 62},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = m_folder.filePath(QStringLiteral("opening.txt"));
        WriteRecordLines(
            path, LinesOfVersion(
                      WindowLines({.area = c.area, .height = c.height, .width = c.width}), 35));
        ProjectFileReader file(path);
        const auto opening = ReadGlassElementV98Record(file);
        ASSERT_TRUE(opening) << file.errorString().toStdString();
        EXPECT_EQ(opening->getmmWindowHeight(false), c.readHeight);
        EXPECT_EQ(opening->getmmWindowWidth(false), c.readWidth);
    }
}

TEST_F(ElementRecordVersions, SolidDoorsHaveNoGlazingAndUnknownGlazingTypesAreDropped) {
    // For a solid door, kind 2, the glazing is replaced by the undefined type whatever the file
    // says, so even the unknown type 30 is kept. For a window the type has to be known: 22 is the
    // last one accepted, and 23 and -1 cause the opening to be dropped.
    const struct {
        const char* name;
        const char* glass;
        const char* kind;
        bool kept;
        Glass readGlass;
    } cases[] = {
        {"window", "7", "1", true, Glass::id_DblArgonLowESoft},
        {"solid door", "7", "2", true, Glass::id_NewzUndefinedGlassElementType},
        {"solid door of an unknown glazing", "30", "2", true,
         Glass::id_NewzUndefinedGlassElementType},
        {"secondary glazing, the last type", "22", "1", true, Glass::id_SecondaryGlazing},
        {"type 23", "23", "1", false, {}},
        {"type -1", "-1", "1", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The opening inside a wall, and a line after them.
        std::vector<VersionedLine> lines = kWallLines;
        // The opening sits inside a wall because the result to check is what arrives in the wall's
        // collection.
        const std::vector<VersionedLine> opening = WindowLines({.glass = c.glass, .kind = c.kind});
        lines.insert(lines.end(), opening.begin(), opening.end());
        lines.push_back({"End"});
        const QString path = m_folder.filePath(QStringLiteral("wall.txt"));
        WriteRecordLines(path, LinesOfVersion(lines, 35));
        ProjectFileReader file(path);
        m_dwelling.ClearElementCollection();
        // A dropped opening does not make the wall fail: the read succeeds and the wall is added
        // without it.
        ASSERT_TRUE(ReadElementRecord(file, m_dwelling, OpeningRecords::Sap2005))
            << file.errorString().toStdString();
        // The lines of a dropped opening must be consumed to the last one, or the next record
        // would begin in the middle of it.
        EXPECT_EQ(file.readString(), QStringLiteral("End"));
        const GlassElementList& openings =
            *m_dwelling.ElementCollection->object(0)->GlassCollection;
        ASSERT_EQ(openings.count(), c.kept ? 1 : 0);
        // For a dropped opening there is no entry at index 0, so the checks below would have
        // nothing to read.
        if (!c.kept)
            continue;
        const TGlassElementV98& read = *openings.object(0)->v98();
        EXPECT_EQ(read.NewGlassElementType, c.readGlass);
        // The key holds the type that is left after the door rule, so the reader has to replace
        // the glazing before it adds the opening.
        EXPECT_EQ(openings.key(0),
                  GlassElementSortKey(c.readGlass, read.getWindowRooflightDoorElement()));
    }
}

TEST_F(ElementRecordVersions, Sap970OpeningsReadTheirLinesAndSolidDoorsLoseTheirGlazing) {
    const QString longDescription(300, u'x'); // kept whole
    const struct {
        const char* kind;
        Glass glass;
    } cases[] = {{"1", Glass::id_DblAirLowEHard}, {"2", Glass::id_NewzUndefinedGlassElementType}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const QString path = m_folder.filePath(QStringLiteral("old.txt"));
        // This layout is given as plain text without version tags, and the whole list is written
        // in the order the reader expects. The kind comes last, after the glazing type, so a solid
        // door is known only once the rest has been read.
        WriteRecordLines(path, {"3",                       // glazing: double, low-E hard coat
                                " 2.80000000000000E+0000", // U-value
                                " 1.50000000000000E+0000", // area
                                "6",                       // orientation: south-west
                                "4",                       // frame
                                "3",                       // gap: other
                                "9mm",                     // its own text
                                longDescription, "  second line ", "{End of description}",
                                " 9.50000000000000E-0001", // U-value factor
                                " 1.80000000000000E+0002", // cost
                                "3", "5",                  // standard size, number off
                                "1000", "1500",            // height, width
                                " 7.70000000000000E-0001", // solar access factor
                                "TRUE",                    // manufacturer's U-value
                                c.kind});
        ProjectFileReader file(path);
        const auto o = ReadGlassElementOldRecord(file);
        ASSERT_TRUE(o) << file.errorString().toStdString();
        // Nothing follows the record in this file, so reaching the end shows that each line was
        // consumed, which the "End" line does in the wall tests.
        EXPECT_TRUE(file.atEnd());
        EXPECT_EQ(o->NewGlassElementType, c.glass);
        EXPECT_EQ(o->getGlassUvalue(), 2.8);
        EXPECT_EQ(o->getGlassArea(), 1.5);
        EXPECT_EQ(o->Orientation, Orientations::id_SW);
        EXPECT_EQ(o->Frame, NewSAPWindowFrames::id_Metal4mmBreak);
        EXPECT_EQ(o->getAirGapDescription(), QStringLiteral("9mm"));
        // Here the second line keeps its outer spaces, unlike in the SAP 2005 layout. Sharing one
        // description routine between the two readers would change one of the results.
        EXPECT_EQ(o->Description, longDescription + QStringLiteral("\r\n  second line "));
        EXPECT_EQ(o->getGlassUvalueFactor(), 0.95);
        EXPECT_EQ(o->CostPer, 180);
        EXPECT_EQ(o->getStdWindowSize(), 3);
        // As in the other layout the number off is read past and not stored, so 5 in the file
        // leaves 0.
        EXPECT_EQ(o->NumberOff, 0);
        EXPECT_EQ(o->getWindowHeight(), 1000);
        EXPECT_EQ(o->getWindowWidth(), 1500);
        EXPECT_EQ(o->getGlassSolarAccessFactor(), 0.77);
        EXPECT_TRUE(o->getManuDeclaredGlassUvalue());
    }
}

TEST_F(ElementRecordVersions, AnElementCutShortIsNotAdded) {
    std::vector<VersionedLine> lines = kWallLines;
    // Index 10 is the count of openings in kWallLines. A line inserted above it there would make
    // this change the wrong field.
    lines[10].text = QStringLiteral("2"); // two openings, the second cut short
    const std::vector<VersionedLine> window = WindowLines();
    lines.insert(lines.end(), window.begin(), window.end());
    // The first 20 lines exist in version 35, so the file ends among the flags of the second
    // opening, after its size and overshading.
    lines.insert(lines.end(), window.begin(), window.begin() + 20);
    const QString path = m_folder.filePath(QStringLiteral("short.txt"));
    WriteRecordLines(path, LinesOfVersion(lines, 35));
    ProjectFileReader file(path);
    EXPECT_FALSE(ReadElementRecord(file, m_dwelling, OpeningRecords::Sap2005));
    EXPECT_EQ(file.error(), ProjectFileErrors::UnexpectedEnd);
    // The first opening was complete, yet nothing of the wall may reach the dwelling: the element
    // is added after its last opening has been read, or not at all. The collection may not have
    // been created yet, so a null pointer counts as empty too.
    EXPECT_TRUE(!m_dwelling.ElementCollection || m_dwelling.ElementCollection->isEmpty());
}
