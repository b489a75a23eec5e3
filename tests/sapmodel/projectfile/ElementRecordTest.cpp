/*
 * Checks that a dwelling's elements and their openings survive a trip through a project file: they
 * are written, read into another TBuilding and compared, and for both opening layouts the copy is
 * saved again and must give the same bytes. Elements and openings sit in keyed lists, so once the
 * keys agree the comparisons go by index. Other tests pick single lines out of the written text by
 * their position in the record. A writer has to be committed before its file is read.
 */
#include "sapmodel/projectfile/ElementRecordReader.h"
#include "sapmodel/projectfile/ElementRecordWriter.h"

#include "sapmodel/TBuilding.h"
#include "sapmodel/openings/TGlassElementOld.h"
#include "sapmodel/openings/TGlassElementV98.h"
#include "sapmodel/texts/SapElementVocabulary.h"
#include "tests/sapmodel/projectfile/RecordLines.h"
#include "tests/uvalue/projectfile/ConstructionRecordFiles.h"
#include "uvalue/projectfile/ProjectFileReader.h"
#include "uvalue/projectfile/ProjectFileWriter.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

using ET = ElementTypes;
using Kind = WindowRooflightDoorElements;
using Glass = GlassElementTypesNew;

// The type, the GUID and the gross flag vary from call to call; the other values are fixed and
// mostly differ from one another, so that a field swapped with its neighbour shows up. The
// description is parted by CR LF and therefore takes two lines of the record, which shifts the
// position of what follows.
std::unique_ptr<TElement> Element(ET type, const QString& guid, bool gross = false) {
    return std::make_unique<TElement>(
        type, 0.28, 18.5, 0.5, 7.5, QStringLiteral("North wall\r\nground floor"), 45,
        QStringLiteral("walls.cxp"), 1234, 0, 6, gross, true, QStringLiteral("Dense block"), 190, 3,
        2, guid, QStringLiteral("{L}"));
}

// The gap's own text, which only an "other" gap keeps.
QString GapText(GlassSpaces gap) {
    // Any other gap gets an empty text, because its record has no line that could bring a text
    // back.
    return gap == GlassSpaces::id_OtherGlassSpace ? QStringLiteral("20mm argon") : QString();
}

// A SAP 2005 opening away from its defaults, with a size that makes its area.
TGlassElementV98* V98Opening(Kind kind, Glass glass, GlassSpaces gap) {
    // The caller owns the new opening: one test holds it in a unique_ptr, the others hand it to an
    // element through AddTo. The size of 1200 by 1000 mm agrees with the area of 1.2.
    auto* o = new TGlassElementV98(glass, 1.4, 1.2, 1.0, NewBuildingOrientations::id_BackLeft,
                                   NewSAPWindowFrames::id_Wood, gap,
                                   QStringLiteral("Bay\r\nleft pane"), GapText(gap), 250, 4, 1200,
                                   1000, 1, SourcesOfGlassUvalue::id_BFRC_SourceOfGlassUvalue, kind,
                                   0.63, 500, 2400, 3, 0.4, 8, true, 0.7, 30);
    return o;
}

// The SAP 9.70 counterpart of V98Opening, handed over in the same way. Its size of 1500 by 1000 mm
// agrees with the area of 1.5.
TGlassElementOld* OldOpening(Kind kind, Glass glass, GlassSpaces gap) {
    auto* o = new TGlassElementOld(
        glass, 2.8, 1.5, 0.95, Orientations::id_SW, NewSAPWindowFrames::id_Metal4mmBreak, gap,
        QStringLiteral("Lounge"), GapText(gap), 180, 3, 1500, 1000, 0.77, true, kind);
    return o;
}

// Files an opening of an element as the reader does.
template <class Opening> void AddTo(TElement& element, Opening* opening) {
    // The key is worked out from the opening as it stands at this moment, so its glass type and
    // kind must be final before it is filed.
    element.AddGlassElement(
        GlassElementSortKey(opening->NewGlassElementType, opening->getWindowRooflightDoorElement()),
        opening);
}

// Files an element of a dwelling as the reader does.
void AddTo(TBuilding& dwelling, std::unique_ptr<TElement> element) {
    // The key is built in a statement of its own because the next one moves the element away;
    // within a single call the two arguments could be evaluated in either order.
    const QString key = ElementSortKey(element->ElementType, element->GUID);
    dwelling.ElementCollection->add(key, std::move(element));
}

std::unique_ptr<ElementList> NewElementList() {
    // Duplicates are accepted because elements may share a key, and the list owns its objects, so
    // tests can move elements into it and look at them through references afterwards.
    return std::make_unique<ElementList>(true, StringListDuplicates::Accept,
                                         StringListOwnership::Owns);
}

class ElementRecord : public ::testing::Test {
protected:
    // AddTo uses the element list without testing for one, so it has to exist before a test files
    // anything.
    void SetUp() override { m_dwelling.ElementCollection = NewElementList(); }

    QString path(const QString& name) const { return m_folder.filePath(name); }

    // Writes the dwelling's elements and returns the file's bytes.
    QByteArray write(const TBuilding& dwelling, const QString& name) const {
        // The closing "End" line is a marker for read(): if the reader takes one line too few or
        // too many for a record, it does not meet the marker at the right place.
        ProjectFileWriter writer(path(name));
        for (int i = 0; i < dwelling.ElementCollection->count(); ++i)
            WriteElementRecord(writer, *dwelling.ElementCollection->object(i));
        writer.writeString(QStringLiteral("End"));
        // An ASSERT cannot be used here, as it returns without a value and this method returns the
        // bytes.
        EXPECT_TRUE(writer.commit());
        return FileBytes(path(name));
    }

    // Reads every element of a file of Count records into Into.
    void read(const QString& name, int count, OpeningRecords openings, TBuilding& into,
              int version = CurrentProjectFileVersion) const {
        // Into may already hold settings that the test has made. A failing ASSERT leaves this
        // method only; the calling test carries on, so it checks the element count itself where
        // that matters.
        ProjectFileReader reader(path(name), version);
        for (int i = 0; i < count; ++i)
            ASSERT_TRUE(ReadElementRecord(reader, into, openings))
                << reader.errorString().toStdString();
        EXPECT_EQ(reader.readString(), QStringLiteral("End"));
    }

    // GoogleTest makes a new fixture object for each test, so file names such as "first.txt" can
    // be used again without meeting an earlier test's file. The folder is deleted with the
    // fixture.
    QTemporaryDir m_folder;
    TBuilding m_dwelling;
};

// Numbers are compared exactly, so the text in the file must give back the very same double. Of
// the openings only the keys are compared, which covers their number and order; their contents are
// left to the caller, who knows whether v98() or old() applies. The gross flag is not compared
// here either.
void ExpectSameElement(const TElement& a, const TElement& b) {
    EXPECT_EQ(a.ElementType, b.ElementType);
    EXPECT_EQ(a.getUvalue(), b.getUvalue());
    EXPECT_EQ(a.getUserEnteredArea(), b.getUserEnteredArea());
    EXPECT_EQ(a.Description, b.Description);
    EXPECT_EQ(a.getThermalResOfUnheatedSpace(), b.getThermalResOfUnheatedSpace());
    EXPECT_EQ(a.getPerimeter(), b.getPerimeter());
    EXPECT_EQ(a.CostPer, b.CostPer);
    EXPECT_EQ(a.UvalueFileName, b.UvalueFileName);
    EXPECT_EQ(a.zDateStamp, b.zDateStamp);
    EXPECT_EQ(a.SortFall_id, b.SortFall_id);
    EXPECT_EQ(a.CurtainWall, b.CurtainWall);
    EXPECT_EQ(a.ElementHeatCapConstruction, b.ElementHeatCapConstruction);
    EXPECT_EQ(a.HeatCap, b.HeatCap);
    EXPECT_EQ(a.PartyWallTypeID, b.PartyWallTypeID);
    EXPECT_EQ(a.RelativeStory, b.RelativeStory);
    EXPECT_EQ(a.GUID, b.GUID);
    EXPECT_EQ(a.LinkedGUID, b.LinkedGUID);
    EXPECT_EQ(a.GlassCollection->keys(), b.GlassCollection->keys());
}

} // namespace

// The wall has three openings, two of them under one key, and the roof has none. This covers a
// record followed directly by another element as well as one with several openings.
TEST_F(ElementRecord, Sap2005ElementsAndOpeningsReadBackAndSaveByteForByte) {
    auto wall = Element(ET::id_ExposedWall, QStringLiteral("{W}"));
    AddTo(*wall,
          V98Opening(Kind::id_Window, Glass::id_DblArgonLowESoft, GlassSpaces::id_OtherGlassSpace));
    AddTo(*wall, V98Opening(Kind::id_HalfGlazedDoor, Glass::id_DblAir, GlassSpaces::id_12mm));
    // A second window of the same sort key, told apart by its description.
    TGlassElementV98* second =
        V98Opening(Kind::id_Window, Glass::id_DblArgonLowESoft, GlassSpaces::id_16mm);
    second->ChangeDescription(QStringLiteral("Second window"));
    AddTo(*wall, second);
    AddTo(m_dwelling, std::move(wall));
    AddTo(m_dwelling, Element(ET::id_FlatRoofz, QStringLiteral("{R}")));
    const QByteArray first = write(m_dwelling, QStringLiteral("first.txt"));

    TBuilding read1;
    read(QStringLiteral("first.txt"), 2, OpeningRecords::Sap2005, read1);
    ASSERT_EQ(read1.ElementCollection->count(), 2);
    EXPECT_EQ(read1.ElementCollection->keys(), m_dwelling.ElementCollection->keys());
    for (int i = 0; i < 2; ++i) {
        const TElement& original = *m_dwelling.ElementCollection->object(i);
        const TElement& copy = *read1.ElementCollection->object(i);
        ExpectSameElement(copy, original);
        for (int j = 0; j < original.GlassCollection->count(); ++j) {
            // The two windows of one key differ in description and gap, so comparing by index also
            // shows that openings of equal keys keep their order.
            EXPECT_EQ(*copy.GlassCollection->object(j)->v98(),
                      *original.GlassCollection->object(j)->v98());
        }
    }
    // Saving the copy must give the same file again, which also covers what the field comparison
    // leaves out, such as number formats and line order.
    EXPECT_EQ(write(read1, QStringLiteral("second.txt")), first);
}

TEST_F(ElementRecord, Sap970ElementsAndOpeningsReadBackAndSaveByteForByte) {
    auto wall = Element(ET::id_ExposedWall, QStringLiteral("{W}"), true);
    AddTo(*wall,
          OldOpening(Kind::id_Window, Glass::id_DblAirLowEHard, GlassSpaces::id_OtherGlassSpace));
    AddTo(*wall, OldOpening(Kind::id_RLightDblOver70, Glass::id_zSng, GlassSpaces::id_6mm));
    AddTo(m_dwelling, std::move(wall));
    const QByteArray first = write(m_dwelling, QStringLiteral("first.txt"));

    TBuilding read1;
    // The dwelling's flag is set before the read, and the element read into it is expected to
    // carry the same flag. The wall was built with gross areas for that reason.
    read1.ElementAreasAreGross = true;
    read(QStringLiteral("first.txt"), 1, OpeningRecords::Sap970, read1);
    const TElement& original = *m_dwelling.ElementCollection->object(0);
    const TElement& copy = *read1.ElementCollection->object(0);
    ExpectSameElement(copy, original);
    EXPECT_TRUE(copy.ElementAreasAreGross);
    for (int j = 0; j < 2; ++j) {
        EXPECT_EQ(*copy.GlassCollection->object(j)->old(),
                  *original.GlassCollection->object(j)->old());
    }
    EXPECT_EQ(write(read1, QStringLiteral("second.txt")), first);
}

TEST_F(ElementRecord, TheGapsOwnTextHasALineOnlyForAnOtherGapAndTheNumberOffIsWritten) {
    const struct {
        GlassSpaces gap;
        int lines; // of the opening record
    } cases[] = {{GlassSpaces::id_OtherGlassSpace, 52}, {GlassSpaces::id_16mm, 51}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.gap));
        const std::unique_ptr<TGlassElementV98> opening(
            V98Opening(Kind::id_Window, Glass::id_DblAir, c.gap));
        // The number is changed to 2 so that its line can be told from neighbouring values.
        opening->NumberOff = 2;
        ProjectFileWriter writer(path(QStringLiteral("opening.txt")));
        WriteGlassElementV98Record(writer, *opening);
        ASSERT_TRUE(writer.commit());
        const QList<QByteArray> lines = LinesOf(FileBytes(path(QStringLiteral("opening.txt"))));
        EXPECT_EQ(lines.size(), c.lines);
        EXPECT_EQ(lines[5], c.lines == 52 ? QByteArray("3") : QByteArray("4"));
        EXPECT_EQ(lines[6], c.lines == 52 ? QByteArray("20mm argon") : QByteArray("Bay"));
        EXPECT_EQ(lines[c.lines - 39], QByteArray("2")); // after the size, before the height
        EXPECT_EQ(lines[c.lines - 38], QByteArray("1000"));
    }
}

TEST_F(ElementRecord, APartyFloorIsWrittenWithTheUvalueItLosesHeatBy) {
    auto floor = Element(ET::id_PartyFloor, QStringLiteral("{F}"));
    AddTo(m_dwelling, std::move(floor));
    const QList<QByteArray> lines = LinesOf(write(m_dwelling, QStringLiteral("floor.txt")));
    EXPECT_EQ(lines[1], QByteArray(" 0.00000000000000E+0000"));
}

TEST_F(ElementRecord, AnElementWithoutOpeningsHasACountOfZeroAndNoOpeningRecords) {
    AddTo(m_dwelling, Element(ET::id_GroundFloor, QStringLiteral("{G}")));
    const QList<QByteArray> lines = LinesOf(write(m_dwelling, QStringLiteral("floor.txt")));
    // Type, U, area, two description lines and the marker, Ru, perimeter, cost, file, stamp.
    EXPECT_EQ(lines[11], QByteArray("0"));
    // Twelve lines up to and including the count at index 11, eight more fields of the element,
    // and the "End" written by the fixture.
    EXPECT_EQ(lines.size(), 12 + 8 + 1);
    EXPECT_EQ(lines.last(), QByteArray("End"));
}

TEST_F(ElementRecord, ElementsAndOpeningsAreFiledUnderTheirSortKeys) {
    auto wall = Element(ET::id_ExposedWall, QStringLiteral("{W}"));
    // The rooflight is added before the window and the wall before the roof, while the expected
    // key lists have them the other way round: the place in a list comes from the key, not from
    // the order of adding.
    AddTo(*wall, V98Opening(Kind::id_RLightDblUnder70, Glass::id_TrpAir, GlassSpaces::id_6mm));
    AddTo(*wall, V98Opening(Kind::id_Window, Glass::id_zSng, GlassSpaces::id_6mm));
    AddTo(m_dwelling, std::move(wall));
    AddTo(m_dwelling, Element(ET::id_PitchedRoofsInsuBetweenJoist, QStringLiteral("{R}")));
    write(m_dwelling, QStringLiteral("keys.txt"));

    TBuilding dwelling; // no element list yet: the reader makes one
    read(QStringLiteral("keys.txt"), 2, OpeningRecords::Sap2005, dwelling);
    EXPECT_EQ(
        dwelling.ElementCollection->keys(),
        (QStringList{ElementSortKey(ET::id_PitchedRoofsInsuBetweenJoist, QStringLiteral("{R}")),
                     ElementSortKey(ET::id_ExposedWall, QStringLiteral("{W}"))}));
    const TElement& read = *dwelling.ElementCollection->object(1);
    EXPECT_EQ(read.GlassCollection->keys(),
              (QStringList{GlassElementSortKey(Glass::id_zSng, Kind::id_Window),
                           GlassElementSortKey(Glass::id_TrpAir, Kind::id_RLightDblUnder70)}));
}

TEST_F(ElementRecord, ElementsOfOneKeyKeepTheirOrderInTheFile) {
    // Two walls of one GUID (as copied elements can have), told apart by their U-values.
    for (double uvalue : {0.3, 0.2}) {
        auto wall = Element(ET::id_ExposedWall, QStringLiteral("{SAME}"));
        wall->SetUvalue(uvalue);
        // Both walls are filed under the same made-up key. The reader does not see it, but builds
        // one from type and GUID, which is again the same for both.
        m_dwelling.ElementCollection->add(QStringLiteral("x"), std::move(wall));
    }
    const ElementList& written = *m_dwelling.ElementCollection;
    ProjectFileWriter writer(path(QStringLiteral("walls.txt")));
    WriteElementRecords(writer, m_dwelling);
    ASSERT_TRUE(writer.commit());

    TBuilding dwelling;
    ProjectFileReader reader(path(QStringLiteral("walls.txt")));
    ASSERT_TRUE(ReadElementRecords(reader, dwelling, OpeningRecords::Sap2005));
    ASSERT_EQ(dwelling.ElementCollection->count(), 2);
    // The copy is compared with the list as it was written, not with 0.3 and 0.2 in turn, so the
    // test does not depend on where the list puts a second object of an equal key.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(dwelling.ElementCollection->object(i)->getUvalue(),
                  written.object(i)->getUvalue());
}
