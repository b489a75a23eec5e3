/*
 * Checks the import of Quorv models into a dwelling, from a single XML file or from a text model
 * with a room file (.DER) and a construction file (.DFA) in a folder beside it.
 * ListQuorvDwellingGroups names the dwellings of a model, and loadQuorvMITorXMLFile reads one of
 * them into elements, openings and storeys, giving 0 on success. Much of the code covers refusals,
 * which must show one message and leave the dwelling untouched. The fixture records those messages
 * through a global user interaction pointer, which tests may redirect for a while but must point
 * back.
 */
#include "sap2012/Sap2012Globals.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sap2012/imports/QuorvModel.h"
#include "sap2012/imports/QuorvModelFiles.h"
#include "sapmodel/openings/TGlassElementV98.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "tests/support/ScriptedUserInteraction.h"
#include "uvalue/rooms/QuorvXMLRoom.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>
#include <memory>

namespace {

const QString kQuorvFixtures = QStringLiteral(CALVIX_TEST_FIXTURES "/quorv");
const QString kXMLModel = kQuorvFixtures + QStringLiteral("/xml/terrace.kivo");
const QString kTextModel = kQuorvFixtures + QStringLiteral("/text/house.MIT");

std::unique_ptr<TSAP_V99_Dwelling> NewDwelling() {
    return std::make_unique<TSAP_V99_Dwelling>(V98SAPTypes::TargetTER_V98_SAPTypes);
}

// The elements of a dwelling whose description is Description.
std::vector<TElement*> ElementsDescribed(const TSAP_V99_Dwelling& d, const QString& Description) {
    std::vector<TElement*> found;
    for (int i = 0; i < d.ElementCollection->count(); ++i)
        if (d.ElementCollection->object(i)->Description == Description)
            found.push_back(d.ElementCollection->object(i));
    return found;
}

// Gives the first match, or null when there is none. A wrong number of matches fails the test
// without stopping it, so callers assert the pointer before they rely on it.
TElement* OnlyElement(const TSAP_V99_Dwelling& d, const QString& Description) {
    const auto found = ElementsDescribed(d, Description);
    EXPECT_EQ(found.size(), 1u) << Description.toStdString();
    return found.empty() ? nullptr : found.front();
}

TGlassElementV98* OpeningOf(const TElement& e, int i) {
    return e.GlassCollection->object(i)->v98();
}

void WriteFile(const QString& Path, const QByteArray& Bytes) {
    QFile file(Path);
    // A fatal assertion can stand only in a function that returns void, and it leaves this
    // function, not the test that called it. ReadFile returns a value and therefore uses EXPECT.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The destructor of QFile closes the file and so writes out what is buffered; the bytes are on
    // disk once this function returns.
    file.write(Bytes);
}

QByteArray ReadFile(const QString& Path) {
    QFile file(Path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// A copy of the text model in a temporary folder whose first ".DER" or ".DFA" line is replaced.
class TextModelCopy {
public:
    TextModelCopy() {
        // Opening a file for writing does not create its folder. The names differ in letter case
        // from those of the fixture, so the copy also relies on the import finding them regardless
        // of case.
        QDir(dir.path()).mkpath(QStringLiteral("velmar"));
        der = dir.filePath(QStringLiteral("velmar/house.DER"));
        dfa = dir.filePath(QStringLiteral("velmar/house.DFA"));
        WriteFile(der, ReadFile(kQuorvFixtures + QStringLiteral("/text/VelMar/house.Der")));
        WriteFile(dfa, ReadFile(kQuorvFixtures + QStringLiteral("/text/VelMar/HOUSE.dfa")));
    }
    // The copy writes no file at this path. The import uses it to find the two companion files by
    // folder and name.
    QString model() const { return dir.filePath(QStringLiteral("house.MIT")); }
    void setFirstLine(const QString& Path, const QByteArray& Line) {
        QByteArray bytes = ReadFile(Path);
        // The rest starts at the first newline itself, so the new line needs none of its own, and
        // a "\r" that ended the old line goes with it. The file must hold at least one newline.
        WriteFile(Path, Line + bytes.mid(bytes.indexOf('\n')));
    }
    // The folder is deleted with this object, so the copy has to outlive each import that reads
    // from it.
    QTemporaryDir dir;
    QString der, dfa;
};

// Gives each test a recorder for the messages the import shows. The pointer installed is global
// while the recorder belongs to the fixture, so TearDown takes it away before the recorder is
// destroyed. A test that installs a recorder of its own has to put this one back before it uses it
// again.
class QuorvImport : public ::testing::Test {
protected:
    void SetUp() override { SetUserInteraction(&ui); }
    void TearDown() override { SetUserInteraction(nullptr); }
    ScriptedUserInteraction ui;
};

} // namespace

TEST(QuorvCodeMaps, OrientationOfAnAngle) {
    // The angles are degrees, in sectors of 45 centred on the compass points, and the upper bound
    // belongs to the sector below it: 22.5 is still north and 22.6 is north-east. Above 337.5 the
    // circle closes, so 359 is north again.
    const struct {
        double angle;
        Orientations expected;
    } rows[] = {
        {0, Orientations::id_N},     {22.5, Orientations::id_N},   {22.6, Orientations::id_NE},
        {67.5, Orientations::id_NE}, {90, Orientations::id_E},     {157.5, Orientations::id_SE},
        {180, Orientations::id_S},   {247.5, Orientations::id_SW}, {270, Orientations::id_W},
        {300, Orientations::id_NW},  {337.5, Orientations::id_NW}, {359, Orientations::id_N},
    };
    for (const auto& r : rows)
        EXPECT_EQ(AngleToOrientation(r.angle), r.expected) << r.angle;
}

TEST(QuorvCodeMaps, FramesGlazingAndGaps) {
    // Several codes share a frame: 0 and 1 are wood, and 2, 3 and 5 are metal without a break.
    // Code 6 has no frame and gives the undefined value.
    EXPECT_EQ(QuorvFrameOfCode(0), NewSAPWindowFrames::id_Wood);
    EXPECT_EQ(QuorvFrameOfCode(1), NewSAPWindowFrames::id_Wood);
    EXPECT_EQ(QuorvFrameOfCode(2), NewSAPWindowFrames::id_MetalNoBreak);
    EXPECT_EQ(QuorvFrameOfCode(3), NewSAPWindowFrames::id_MetalNoBreak);
    EXPECT_EQ(QuorvFrameOfCode(4), NewSAPWindowFrames::id_PVCU);
    EXPECT_EQ(QuorvFrameOfCode(5), NewSAPWindowFrames::id_MetalNoBreak);
    EXPECT_EQ(QuorvFrameOfCode(6), NewSAPWindowFrames::id_UndefinedWindowFrame);

    // The two model forms number their glazing differently, so each has its own function: single
    // glazing is code 7 in the XML form and code 0 in the text form.
    EXPECT_EQ(QuorvXMLGlassOfCode(1), GlassElementTypesNew::id_DblAir);
    EXPECT_EQ(QuorvXMLGlassOfCode(6), GlassElementTypesNew::id_TrpAirLowESoft);
    EXPECT_EQ(QuorvXMLGlassOfCode(7), GlassElementTypesNew::id_zSng);
    EXPECT_EQ(QuorvTextGlassOfCode(3, true), GlassElementTypesNew::id_DblArgonLowESoft);
    EXPECT_EQ(QuorvTextGlassOfCode(6, true), GlassElementTypesNew::id_TrpArgonLowESoftz);
    EXPECT_EQ(QuorvTextGlassOfCode(0, true), GlassElementTypesNew::id_zSng);

    // A width falls into a band and is not matched exactly: 5 gives the 6 mm gap and 9 the 12 mm
    // one. Just under 5 the gap is undefined, while a wide one of 20 counts as another gap.
    EXPECT_EQ(QuorvGapOfWidth(4.9), GlassSpaces::id_UndefinedGlasSpace);
    EXPECT_EQ(QuorvGapOfWidth(5), GlassSpaces::id_6mm);
    EXPECT_EQ(QuorvGapOfWidth(9), GlassSpaces::id_12mm);
    EXPECT_EQ(QuorvGapOfWidth(14), GlassSpaces::id_16mm);
    EXPECT_EQ(QuorvGapOfWidth(20), GlassSpaces::id_OtherGlassSpace);
}

TEST_F(QuorvImport, DwellingGroupsOfBothModelForms) {
    // A variable and not the constant, because the function takes the path by reference and may
    // replace it with that of the model it really read.
    QString xml = kXMLModel;
    EXPECT_EQ(ListQuorvDwellingGroups(xml), (QStringList{"Flat 1", "Flat 2"}));

    // The companion files are found whatever the letter case of their names and folder.
    QString text = kTextModel;
    EXPECT_EQ(ListQuorvDwellingGroups(text), (QStringList{"House A", "House B"}));
    // A text model with no XML model to replace it keeps its path.
    EXPECT_EQ(text, kTextModel);

    // A ".MIT" file beside an XML model of the same name is replaced by the XML model.
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("REGS/uk dwellings"));
    WriteFile(dir.filePath(QStringLiteral("REGS/uk dwellings/terrace.KIVO")), ReadFile(kXMLModel));
    QString mit = dir.filePath(QStringLiteral("terrace.MIT"));
    EXPECT_EQ(ListQuorvDwellingGroups(mit), (QStringList{"Flat 1", "Flat 2"}));
    // The path comes back with the letter case of the file on disk, ready to be passed to the
    // import.
    EXPECT_EQ(mit, dir.filePath(QStringLiteral("REGS/uk dwellings/terrace.KIVO")));
    EXPECT_TRUE(ui.messageTexts().isEmpty());
}

TEST_F(QuorvImport, RoomFileVersionDecidesTheGroupField) {
    // Header line 4 with a group in field 31 and another in field 34, both schemes set.
    QStringList fields(34, QStringLiteral("0"));
    // The list counts from 0 and the file's fields from 1, so index 30 is field 31 and index 33 is
    // field 34. Both schemes are valid, which leaves the version as the one thing that decides
    // between the two groups.
    fields[28] = fields[31] = QStringLiteral("UK Dwellings");
    fields[30] = QStringLiteral("Field 31");
    fields[33] = QStringLiteral("Field 34");
    const QByteArray room =
        "ROOM,1\nH1\nRoom\n" + fields.join(u',').toLatin1() + "\nH4\nH5\nH6\nEND\n";
    // Field 34 is read for version 5 however it is written, but not for 5.1, so the rule is not
    // "from version 5 on".
    const struct {
        const char* version;
        QStringList groups;
    } rows[] = {
        {"5", {"Field 34"}}, {"5.0", {"Field 34"}}, {"5.1", {"Field 31"}}, {"3", {"Field 31"}}};
    for (const auto& r : rows) {
        TextModelCopy copy;
        // Writes the whole file, since the rooms are replaced along with the version. The first
        // literal is wrapped in a QByteArray because two C strings cannot be joined with "+".
        WriteFile(copy.der, QByteArray("VERSION,") + r.version + "\n" + room);
        QString model = copy.model();
        EXPECT_EQ(ListQuorvDwellingGroups(model), r.groups) << r.version;
    }
    TextModelCopy old;
    old.setFirstLine(old.der, "VERSION,2.5");
    QString model = old.model();
    // A refused version gives an empty list as well as a message, and the message shows 2.5 with
    // two decimals.
    EXPECT_TRUE(ListQuorvDwellingGroups(model).isEmpty());
    EXPECT_EQ(
        ui.messageTexts(),
        QStringList{"DER File version 2.50 is not supported. File must be Version 3.0 or later."});
}

TEST_F(QuorvImport, XMLModelRoomsElementsAndOpenings) {
    // The option is global and outlives the test that sets it, so it is set here and not taken for
    // granted. With 0, surfaces of one construction stay separate elements.
    gSap2012.GlobalQuorvConsolidation = 0;
    auto d = NewDwelling();
    d->ElementAreasAreGross = false;
    ASSERT_EQ(d->loadQuorvMITorXMLFile(kXMLModel, QStringLiteral("Flat 1"), true), 0);
    EXPECT_TRUE(ui.messageTexts().isEmpty());
    EXPECT_EQ(d->BuildingFaces, Orientations::id_S); // 200 degrees

    // Every opaque surface of the three rooms of Flat 1, and one container wall.
    EXPECT_EQ(d->ElementCollection->count(), 9);
    // An element is described by its construction and its room, which is what lets the tests find
    // one surface among several of the same construction.
    TElement* wall = OnlyElement(*d, QStringLiteral("Cavity wall, Living"));
    ASSERT_TRUE(wall);
    EXPECT_EQ(wall->ElementType, ElementTypes::id_ExposedWall);
    EXPECT_DOUBLE_EQ(wall->getUserEnteredArea(), 15);
    EXPECT_DOUBLE_EQ(wall->getUvalue(), 0.28);
    EXPECT_DOUBLE_EQ(wall->HeatCap, 60);
    EXPECT_EQ(wall->Quorv_DFAFileElementID, QStringLiteral("CW1"));
    EXPECT_EQ(wall->QuorvRoomID, QStringLiteral("Living"));
    EXPECT_EQ(wall->QuorvAdjCondition, QStringLiteral("EXPOSED"));
    EXPECT_EQ(wall->GlassCollection->count(), 0);
    EXPECT_EQ(OnlyElement(*d, QStringLiteral("Ground slab, Living"))->ElementType,
              ElementTypes::id_GroundFloor);
    EXPECT_EQ(OnlyElement(*d, QStringLiteral("Stud partition, Living"))->ElementType,
              ElementTypes::id_InternalWall);
    EXPECT_EQ(OnlyElement(*d, QStringLiteral("Timber floor, Bedroom"))->ElementType,
              ElementTypes::id_InternalFloor);
    TElement* party = OnlyElement(*d, QStringLiteral("Party ceiling, Bedroom"));
    EXPECT_EQ(party->ElementType, ElementTypes::id_PartyCeiling);
    EXPECT_EQ(party->RelativeStory, 1);
    // The low loft room still gives its wall.
    EXPECT_TRUE(OnlyElement(*d, QStringLiteral("Cavity wall, Loft")));

    // The window and the door of the back wall sit on it; the other window is off every wall's
    // azimuth and gets a container wall.
    TElement* back = OnlyElement(*d, QStringLiteral("Timber frame wall, Living"));
    ASSERT_EQ(back->GlassCollection->count(), 2);
    const TGlassElementV98* window = nullptr;
    const TGlassElementV98* door = nullptr;
    // The conditional names one of the two pointer variables and the assignment goes to that one,
    // so the test does not depend on the order of the openings on the wall.
    for (int i = 0; i < 2; ++i)
        (OpeningOf(*back, i)->WindowRooflightDoorElement == WindowRooflightDoorElements::id_Window
             ? window
             : door) = OpeningOf(*back, i);
    // If both openings were of the same kind, one pointer would still be null here.
    ASSERT_TRUE(window && door);
    EXPECT_EQ(window->Description, QStringLiteral("Double glazed, Living"));
    EXPECT_EQ(window->NewGlassElementType, GlassElementTypesNew::id_TrpAir); // frame_type 4
    // The frame comes from the same frame_type 4 as the glazing above: one code is looked up in
    // two maps.
    EXPECT_EQ(window->Frame, NewSAPWindowFrames::id_PVCU);
    EXPECT_DOUBLE_EQ(window->GetGlassUvalue(false), 1.6);
    EXPECT_DOUBLE_EQ(window->getGlassArea(), 2);
    EXPECT_DOUBLE_EQ(window->getGlassUvalueFactor(), 1);
    EXPECT_EQ(window->FaceOfBuilding, NewBuildingOrientations::id_Back); // azimuth pi: south, 5
    EXPECT_EQ(window->getmmWindowWidth(false), 44);                      // sqrt(2 x 1000)
    EXPECT_EQ(window->getmmWindowHeight(false), 44);
    EXPECT_EQ(window->getSourceOfGlassUvalue(),
              SourcesOfGlassUvalue::id_ManufactureDeclaired_SourceOfGlassUvalue);
    EXPECT_EQ(window->Overshading, 2);
    EXPECT_DOUBLE_EQ(window->RooflightPitch, 30);
    EXPECT_EQ(window->QuorvRoomID, QStringLiteral("Living"));
    EXPECT_EQ(door->NewGlassElementType, GlassElementTypesNew::id_NewzUndefinedGlassElementType);
    EXPECT_EQ(door->Description, QStringLiteral("Insulated door, Living"));
    EXPECT_DOUBLE_EQ(door->GetGlassUvalue(false), 1.2);
    TElement* container =
        OnlyElement(*d, QStringLiteral("Container wall for Double glazed, Living"));
    ASSERT_TRUE(container);
    EXPECT_EQ(container->ElementType, ElementTypes::id_ExposedWall);
    // The container exists to carry an opening that has no wall, and with an area of 0 it adds no
    // wall area of its own.
    EXPECT_DOUBLE_EQ(container->getUserEnteredArea(), 0);
    ASSERT_EQ(container->GlassCollection->count(), 1);
    EXPECT_DOUBLE_EQ(OpeningOf(*container, 0)->getGlassArea(), 1);

    // Storeys: the living room on the ground floor, the bedroom (a party room) on the first; the
    // loft, 1.4 m high, adds no floor area.
    EXPECT_EQ(d->NumberOfStoreys, 2);
    EXPECT_DOUBLE_EQ(d->LivingArea, 20);
    // Index 2 of these arrays is the ground floor and index 5 the first floor, for areas and room
    // heights alike.
    EXPECT_DOUBLE_EQ(d->zFloorAreaV98[2], 20);
    EXPECT_DOUBLE_EQ(d->zRoomHeightV98[2], 2.5);
    EXPECT_DOUBLE_EQ(d->zFloorAreaV98[5], 12);
    EXPECT_DOUBLE_EQ(d->zRoomHeightV98[5], 2.5);
    // The flag follows the storey of the party room: the bedroom is on the first floor, so the
    // ground floor's flag stays false.
    EXPECT_TRUE(d->getAB(BoolValue::FirstFloorPartyFloor));
    EXPECT_FALSE(d->getAB(BoolValue::GroundFloorPartyFloor));
    EXPECT_TRUE(GlobalProject().getDirtyBit());
}

TEST_F(QuorvImport, ConsolidationJoinsOneConstructionsElements) {
    // Exposed walls of construction CW1: 15 m2 in the living room, 12 in the bedroom, 4 in the
    // loft, none with an opening.
    const struct {
        // Options 0 and 1 both leave the three walls apart, while 2 joins them into one.
        int option;
        std::size_t cw1Walls;
    } rows[] = {{0, 3}, {1, 3}, {2, 1}};
    for (const auto& r : rows) {
        gSap2012.GlobalQuorvConsolidation = r.option;
        auto d = NewDwelling();
        ASSERT_EQ(d->loadQuorvMITorXMLFile(kXMLModel, QStringLiteral("Flat 1"), true), 0);
        std::size_t walls = 0;
        double area = 0;
        for (int i = 0; i < d->ElementCollection->count(); ++i) {
            const TElement* e = d->ElementCollection->object(i);
            if (e->Quorv_DFAFileElementID == QStringLiteral("CW1")) {
                // The area is summed next to the count because joining must not lose any: 15 + 12
                // + 4 = 31 under each option.
                ++walls;
                area += e->getNetArea();
            }
        }
        EXPECT_EQ(walls, r.cw1Walls) << "option " << r.option;
        EXPECT_DOUBLE_EQ(area, 31) << "option " << r.option;
    }
}

TEST_F(QuorvImport, TextModelWithStoreysFromTheRoomChain) {
    gSap2012.GlobalQuorvConsolidation = 0;
    auto d = NewDwelling();
    ASSERT_EQ(d->loadQuorvMITorXMLFile(kTextModel, QStringLiteral("House A"), true), 0);
    EXPECT_TRUE(ui.messageTexts().isEmpty());
    EXPECT_EQ(d->BuildingFaces, Orientations::id_S);
    EXPECT_EQ(d->ElementCollection->count(), 7);

    TElement* wall = OnlyElement(*d, QStringLiteral("Brick cavity wall, Lounge"));
    ASSERT_TRUE(wall);
    EXPECT_DOUBLE_EQ(wall->getUvalue(), 0.3);
    // Zero here, whereas the wall of the XML model came with a heat capacity of 60.
    EXPECT_DOUBLE_EQ(wall->HeatCap, 0);
    ASSERT_EQ(wall->GlassCollection->count(), 1);
    const TGlassElementV98* window = OpeningOf(*wall, 0);
    EXPECT_EQ(window->Description, QStringLiteral("Double window, Lounge"));
    EXPECT_DOUBLE_EQ(window->GetGlassUvalue(false), 1.8); // field 16 from version 10.4
    EXPECT_EQ(window->NewGlassElementType, GlassElementTypesNew::id_DblArgonLowEHard);
    EXPECT_EQ(window->Frame, NewSAPWindowFrames::id_PVCU);
    EXPECT_EQ(window->getAirGapCode(), GlassSpaces::id_16mm);
    EXPECT_EQ(OnlyElement(*d, QStringLiteral("Insulated roof, Bed"))->ElementType,
              ElementTypes::id_PitchedRoofsInsuBetweenJoist);
    EXPECT_EQ(OnlyElement(*d, QStringLiteral("Joisted floor, Bed"))->ElementType,
              ElementTypes::id_InternalFloor);

    // The bedroom lies over the lounge (storey 1) and next to the other house (a party room).
    EXPECT_EQ(d->NumberOfStoreys, 2);
    // These are the same storey arrays as for the XML model, although here the storey is worked
    // out from how the rooms lie on each other.
    EXPECT_DOUBLE_EQ(d->LivingArea, 20);
    EXPECT_DOUBLE_EQ(d->zFloorAreaV98[2], 20);
    EXPECT_DOUBLE_EQ(d->zFloorAreaV98[5], 15);
    EXPECT_DOUBLE_EQ(d->zRoomHeightV98[5], 2.4);
    EXPECT_TRUE(d->getAB(BoolValue::FirstFloorPartyFloor));
}

TEST_F(QuorvImport, ConstructionFileVersions) {
    // The line holds the major and minor version as separate fields. 10,1 is the lowest row
    // accepted, and 11,0 shows that the minor number is not compared by itself, since 0 is less
    // than 1.
    const struct {
        const char* line;
        bool accepted;
        const char* message;
    } rows[] = {
        {"DFA,11,0", true, ""},
        {"DFA,10,1", true, ""},
        {"DFA,10,0", false,
         "DFA File version 10.0 is not supported. File must be Version 10.1 or later."},
        {"DFA,9,5", false,
         "DFA File version 9.5 is not supported. File must be Version 10.1 or later."},
    };
    for (const auto& r : rows) {
        // A recorder for each row, so the messages of one row are not counted in the next.
        ScriptedUserInteraction rowUi;
        SetUserInteraction(&rowUi);
        TextModelCopy copy;
        copy.setFirstLine(copy.dfa, r.line);
        auto d = NewDwelling();
        const int result = d->loadQuorvMITorXMLFile(copy.model(), QStringLiteral("House A"), true);
        EXPECT_EQ(result == 0, r.accepted) << r.line;
        EXPECT_EQ(rowUi.messageTexts(),
                  r.accepted ? QStringList{} : QStringList{QString::fromLatin1(r.message)})
            << r.line;
        // The whole of House A is seven elements; a refused version must add none of them.
        EXPECT_EQ(d->ElementCollection->count(), r.accepted ? 7 : 0) << r.line;
    }
    // The row's recorder is gone once its pass through the loop ends, so the global pointer must
    // not be left on it.
    SetUserInteraction(&ui);
}

// The XML model is read in one pass as its document's nodes give it, which the records made of
// the nodes show: the first child of each name (two angles, two floor areas, a second "rooms" and
// a second "external"), the external surfaces before the internal ones wherever they stand, an
// element's text of every element under it without spacing-only text but with CDATA, the first
// construction of an identifier, and rooms of another scheme or of group "OTHER" left out.
TEST_F(QuorvImport, TheXMLModelReadsAsItsDocumentNodesGiveIt) {
    const QByteArray xml =
        "<?xml version=\"1.0\"?><model><orient_angle>1.6</orient_angle>"
        "<orient_angle>3.1</orient_angle><rooms>\n"
        "<room><name> Room <!--x--><b>A</b> <![CDATA[ ]]></name>"
        "<grouping_scheme_name>UK Dwellings</grouping_scheme_name><room_group>Flat 1</room_group>"
        "<room_type>6</room_type><storey>2</storey><floor_area>20</floor_area>"
        "<floor_area>99</floor_area><volume>50</volume>\n"
        "<internal><partition><construction_id>CW1</construction_id><net_area>4</net_area>"
        "<adjacency_condition>Room B</adjacency_condition></partition></internal>"
        "<external><wall><construction_id> </construction_id><net_area>15</net_area>"
        "<adjacency_condition>EXPOSED</adjacency_condition><azimuth>0.5</azimuth>"
        "<slope>90</slope></wall><window><construction_id>GL1</construction_id>"
        "<net_area>2</net_area><net_area>7</net_area></window></external>"
        "<external><roof><construction_id>CW1</construction_id></roof></external></room>\n"
        "<room><name>Room B</name><grouping_scheme_name>UK Dwellings</grouping_scheme_name>"
        "<room_group>Flat 2</room_group><room_type>0</room_type></room>"
        "<room><name>Store</name><grouping_scheme_name>Offices</grouping_scheme_name>"
        "<room_group>Flat 1</room_group></room>"
        "<room><name>Other</name><grouping_scheme_name>UK Dwellings</grouping_scheme_name>"
        "<room_group>OTHER</room_group></room>"
        "</rooms><rooms><room><name>Never</name></room></rooms>"
        "<constructions><opaque><CW1><description>Cavity</description><u_value>0.28</u_value>"
        "<thermal_mass_cm>60</thermal_mass_cm></CW1><CW1><u_value>9</u_value></CW1></opaque>"
        "<glazed><GL1><description>Double</description><u_value>1.6</u_value>"
        "<frame_type>4</frame_type></GL1></glazed></constructions></model>\n";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("model.kivo"));
    WriteFile(path, xml);
    QuorvModel model;
    ASSERT_TRUE(model.readXML(path));

    // The same bytes are parsed into a document tree, and records built from its nodes serve as
    // the expected values for the one-pass reader.
    QDomDocument document;
    ASSERT_TRUE(document.setContent(xml));
    const QDomElement root = document.documentElement();
    EXPECT_TRUE(model.HasOrientation);
    EXPECT_EQ(model.BuildingFaces, AngleToOrientation(1.6));
    // The first "rooms" element and its first child element; the line breaks between the tags are
    // text nodes, which firstChildElement passes over.
    const QDomElement room = root.firstChildElement(QStringLiteral("rooms")).firstChildElement();
    const TQuorvXMLRoom nodeRoom(room);
    // "Store" has another scheme, "Other" is in group "OTHER" and "Never" stands in the second
    // "rooms". "Room B" stays although it is in Flat 2: the model holds the rooms of every
    // dwelling group, and a group is picked later.
    ASSERT_EQ(model.Rooms.size(), 2u); // "Room A" and "Room B"
    const QuorvModelRoom& read = model.Rooms.front();
    EXPECT_EQ(read.Name, nodeRoom.getQuorvRoomName());
    // Pieced together from " Room ", the "A" of the nested element and the space in the CDATA
    // section. The comment and the plain space before the CDATA add nothing, and the outer spaces
    // are not trimmed.
    EXPECT_EQ(read.Name, QStringLiteral(" Room A "));
    EXPECT_EQ(read.Group, QStringLiteral("Flat 1"));
    EXPECT_EQ(read.Storey, 2);
    EXPECT_EQ(read.Record->getFloorArea(), nodeRoom.getFloorArea());
    EXPECT_EQ(read.Record->getRoomVolume(), nodeRoom.getRoomVolume());
    EXPECT_EQ(read.Record->IsLivingArea(), nodeRoom.IsLivingArea());
    EXPECT_EQ(model.Rooms.back().Name, QStringLiteral("Room B"));

    std::vector<std::unique_ptr<TQuorvXMLRoomElement>> nodeSurfaces;
    // Collects the external surfaces before the internal ones, though the partition comes first in
    // the text. Only the first "external" is walked, so the roof in the second is left out and
    // three remain: wall, window and partition.
    for (const bool internal : {false, true})
        for (QDomElement s = room.firstChildElement(internal ? QStringLiteral("internal")
                                                             : QStringLiteral("external"))
                                 .firstChildElement();
             !s.isNull(); s = s.nextSiblingElement())
            nodeSurfaces.push_back(std::make_unique<TQuorvXMLRoomElement>(s, internal));
    // Both sizes are fatal checks because the loop below indexes the two lists side by side.
    ASSERT_EQ(read.Surfaces.size(), 3u);
    ASSERT_EQ(nodeSurfaces.size(), 3u);
    for (std::size_t i = 0; i < nodeSurfaces.size(); ++i) {
        const TQuorvRoomElementRecord& a = *read.Surfaces[i];
        const TQuorvXMLRoomElement& b = *nodeSurfaces[i];
        SCOPED_TRACE(b.getElementType().toStdString());
        EXPECT_EQ(a.getElementType(), b.getElementType());
        EXPECT_EQ(a.getElementID(), b.getElementID());
        EXPECT_EQ(a.getArea(), b.getArea());
        EXPECT_EQ(a.getAdjCondition(), b.getAdjCondition());
        EXPECT_EQ(a.getAzimuth(), b.getAzimuth());
        EXPECT_EQ(a.getSlope(), b.getSlope());
        EXPECT_EQ(a.isInternal(), b.isInternal());
        EXPECT_EQ(a.getKivoOrientation(), b.getKivoOrientation());
    }
    EXPECT_EQ(read.Surfaces[0]->getElementID(), QString()); // spacing only
    // The first net_area counts, so the 7 that follows it is ignored.
    EXPECT_EQ(read.Surfaces[1]->getArea(), 2);
    EXPECT_TRUE(read.Surfaces[2]->isInternal());

    EXPECT_TRUE(model.definesOpaque(QStringLiteral("CW1")));
    // An empty identifier is never defined, and opaque and glazed constructions are kept apart, so
    // GL1 is unknown among the opaque ones.
    EXPECT_FALSE(model.definesOpaque(QString()));
    EXPECT_FALSE(model.definesOpaque(QStringLiteral("GL1")));
    EXPECT_TRUE(model.definesGlazed(QStringLiteral("GL1")));
    const QuorvConstruction wall = model.opaqueConstruction(QStringLiteral("CW1"));
    EXPECT_EQ(wall.Description, QStringLiteral("Cavity"));
    // From the first CW1; the second, with a U-value of 9, does not replace it.
    EXPECT_DOUBLE_EQ(wall.Uvalue, 0.28);
    EXPECT_DOUBLE_EQ(wall.HeatCap, 60);
    const QuorvConstruction window = model.glazedConstruction(QStringLiteral("GL1"));
    EXPECT_DOUBLE_EQ(window.Uvalue, 1.6);
    EXPECT_EQ(window.Frame, QuorvFrameOfCode(4));
    EXPECT_EQ(window.Glass, QuorvXMLGlassOfCode(4));
}

TEST_F(QuorvImport, ARefusedReimportLeavesTheDwellingAsItWas) {
    auto d = NewDwelling();
    ASSERT_EQ(d->loadQuorvMITorXMLFile(kXMLModel, QStringLiteral("Flat 1"), true), 0);
    const int elements = d->ElementCollection->count();
    const double livingArea = d->LivingArea;
    // The first import set the bit, so it is cleared here; if it is set later, a refused import
    // did it.
    GlobalProject().SetDirtyBit(false);

    QTemporaryDir dir;
    const QString broken = dir.filePath(QStringLiteral("broken.kivo"));
    // The first 400 bytes break off inside the document, so its elements are never closed.
    WriteFile(broken, ReadFile(kXMLModel).left(400));
    const QString withDTD = dir.filePath(QStringLiteral("dtd.kivo"));
    // This one is well-formed XML, but a model with a document type declaration is refused with
    // the same result as a broken one.
    WriteFile(withDTD, "<?xml version=\"1.0\"?><!DOCTYPE model [<!ENTITY a \"aaaa\">]>"
                       "<model><orient_angle>&a;</orient_angle></model>");
    TextModelCopy oldRooms;
    oldRooms.setFirstLine(oldRooms.der, "VERSION,2.0");
    TextModelCopy noConstructions;
    QFile::remove(noConstructions.dfa);

    // An empty message means that the text is not compared, only that exactly one was shown.
    // QFileDevice::OpenError is 5, the number in the last text.
    const struct {
        QString file;
        int result;
        QString message;
    } rows[] = {
        {broken, kQuorvMalformedModel, {}},
        {withDTD, kQuorvMalformedModel, {}},
        {dir.filePath(QStringLiteral("missing.kivo")), QFileDevice::OpenError, {}},
        {oldRooms.model(), kQuorvVersionRefused,
         "DER File version 2.00 is not supported. File must be Version 3.0 or later."},
        {noConstructions.model(), QFileDevice::OpenError,
         "Error 5 loading Quorv .MIT file from disk. Calculation results will be unreliable."},
    };
    for (const auto& r : rows) {
        ScriptedUserInteraction rowUi;
        SetUserInteraction(&rowUi);
        // The last argument asks for the old elements to be replaced, so a refusal has to be
        // settled before anything is removed; otherwise the count below would drop.
        EXPECT_EQ(d->loadQuorvMITorXMLFile(r.file, QStringLiteral("Flat 1"), true), r.result)
            << r.file.toStdString();
        ASSERT_EQ(rowUi.messageTexts().size(), 1) << r.file.toStdString();
        if (!r.message.isEmpty()) {
            EXPECT_EQ(rowUi.messageTexts().front(), r.message);
        }
        EXPECT_EQ(d->ElementCollection->count(), elements);
        EXPECT_DOUBLE_EQ(d->LivingArea, livingArea);
        EXPECT_FALSE(GlobalProject().getDirtyBit());
    }
    SetUserInteraction(&ui);
}

TEST_F(QuorvImport, WithoutRefreshTheImportAddsToTheElements) {
    gSap2012.GlobalQuorvConsolidation = 0;
    auto d = NewDwelling();
    // Set before the imports to show that importing marks the project as changed without ending
    // its state as a new file.
    GlobalProject().SetIsNewFile(true);
    ASSERT_EQ(d->loadQuorvMITorXMLFile(kXMLModel, QStringLiteral("Flat 1"), true), 0);
    // With false the elements of the first import stay and the new ones are added, so the result
    // is 9 + 8 = 17 and not 18.
    ASSERT_EQ(d->loadQuorvMITorXMLFile(kXMLModel, QStringLiteral("Flat 1"), false), 0);
    // Nine elements each time, but the second window off the walls joins the first import's
    // container wall, which stands where it does.
    EXPECT_EQ(d->ElementCollection->count(), 17);
    EXPECT_TRUE(GlobalProject().getDirtyBit());
    EXPECT_TRUE(GlobalProject().IsNewFile);
}

TEST_F(QuorvImport, AnOpeningOfAnyAreaKeepsItsSizeWithinRange) {
    // A window of about 2.4e22 m2 (a fuzzing finding): its width and height stop at the int range.
    auto d = NewDwelling();
    ASSERT_EQ(d->loadQuorvMITorXMLFile(kQuorvFixtures + QStringLiteral("/huge-window/huge.MIT"),
                                       QStringLiteral("House A"), true),
              0);
    int huge = 0;
    for (int i = 0; i < d->ElementCollection->count(); ++i) {
        const TElement* e = d->ElementCollection->object(i);
        for (int g = 0; g < e->GlassCollection->count(); ++g) {
            const TGlassElementV98* o = OpeningOf(*e, g);
            // The limit only picks out the one enormous window; ordinary openings of a few square
            // metres are skipped.
            if (o->getGlassArea() > 1e21) {
                // Converting a double beyond the int range is undefined in C++, so the size has to
                // be limited before it is converted.
                EXPECT_EQ(o->getmmWindowWidth(false), std::numeric_limits<int>::max());
                EXPECT_EQ(o->getmmWindowHeight(false), std::numeric_limits<int>::max());
                ++huge;
            }
        }
    }
    // Makes sure that the loop met the window; without it the test would pass even if the opening
    // had been dropped.
    EXPECT_EQ(huge, 1);
}

namespace {

// The elements of a dwelling as "description|U-value|area", sorted (their order in the list
// follows their new GUIDs).
QStringList ElementsOf(const TSAP_V99_Dwelling& d) {
    QStringList elements;
    for (int i = 0; i < d.ElementCollection->count(); ++i) {
        const TElement& e = *d.ElementCollection->object(i);
        elements << QStringLiteral("%1|%2|%3")
                        .arg(e.Description)
                        .arg(e.getUvalue())
                        .arg(e.getUserEnteredArea());
    }
    // Sorting makes two imports comparable. Equal lines are kept, so a missing duplicate still
    // shows as a difference.
    elements.sort();
    return elements;
}

} // namespace

TEST_F(QuorvImport, AModelCutShortIsRefusedWhole) {
    // The text model cut after each line of one of its files: a room file without its "END"
    // line, or a construction file without a construction the rooms name, is refused with one
    // message and adds nothing; a cut that keeps all the import reads imports the whole model.
    auto whole = NewDwelling();
    // The uncut model gives the elements that a cut with nothing needed missing must still
    // produce.
    ASSERT_EQ(whole->loadQuorvMITorXMLFile(kTextModel, QStringLiteral("House A"), true), 0);
    int refused = 0;
    for (const bool rooms : {true, false}) {
        const QByteArray bytes =
            ReadFile(kQuorvFixtures + (rooms ? QStringLiteral("/text/VelMar/house.Der")
                                             : QStringLiteral("/text/VelMar/HOUSE.dfa")));
        const QList<QByteArray> lines = bytes.split('\n');
        // Splitting at "\n" leaves the "\r" on each line, so it is part of the text looked for.
        const qsizetype endLine = lines.indexOf(QByteArray("END\r"));
        // For the room file the line must be found: an index of -1 would make the condition below
        // false for every cut and quietly drop the check.
        ASSERT_TRUE(!rooms || endLine > 0);
        // The count starts at 0, an empty file, and stops one short of the full list of lines.
        for (qsizetype kept = 0; kept < lines.size(); ++kept) {
            SCOPED_TRACE((rooms ? "rooms cut after line " : "constructions cut after line ") +
                         std::to_string(kept));
            TextModelCopy copy;
            WriteFile(rooms ? copy.der : copy.dfa, lines.mid(0, kept).join('\n'));
            ScriptedUserInteraction cutUi;
            SetUserInteraction(&cutUi);
            auto d = NewDwelling();
            const int result =
                d->loadQuorvMITorXMLFile(copy.model(), QStringLiteral("House A"), true);
            // Keeping as many lines as the index of "END" leaves out that line itself, so equality
            // still belongs to the refused cuts.
            if (rooms && kept <= endLine) {
                EXPECT_NE(result, 0);
            }
            // For the construction file no particular cut is expected to fail. Whatever the
            // result, it must be all or nothing: no elements and one message, or the same elements
            // as the whole model.
            if (result != 0) {
                ++refused;
                EXPECT_EQ(d->ElementCollection->count(), 0);
                EXPECT_EQ(cutUi.messageTexts().size(), 1);
                continue;
            }
            EXPECT_EQ(ElementsOf(*d), ElementsOf(*whole));
        }
    }
    // Guards against a loop in which no cut was refused, so that the checks on refusals never ran.
    EXPECT_GT(refused, 0);
    SetUserInteraction(&ui);
}

TEST_F(QuorvImport, ASurfaceWithoutAConstructionNameIsRefusedWhole) {
    // A surface whose construction field is empty names no construction the model defines; the
    // surfaces after it must not be imported unchecked either.
    TextModelCopy copy;
    QByteArray rooms = ReadFile(copy.der);
    // The newline ties the match to the start of a line, so the text cannot be found in the middle
    // of another record.
    const qsizetype at = rooms.indexOf("\nP,IW1,");
    ASSERT_GT(at, 0);
    // The 7 is the length of the text found, newline and both commas included. The record keeps
    // its number of fields and only the construction name becomes empty.
    rooms.replace(at, 7, "\nP,,");
    WriteFile(copy.der, rooms);
    auto d = NewDwelling();
    EXPECT_NE(d->loadQuorvMITorXMLFile(copy.model(), QStringLiteral("House A"), true), 0);
    EXPECT_EQ(d->ElementCollection->count(), 0);
    // Fatal on failure, because front() on an empty list is undefined.
    ASSERT_EQ(ui.messageTexts().size(), 1);
    EXPECT_TRUE(ui.messageTexts().front().contains(
        QLatin1String("The model names the construction \"\", which it does not define.")))
        << ui.messageTexts().front().toStdString();
}

TEST_F(QuorvImport, CutModelsAndUndefinedConstructionsOfTheBadInputFilesAreRefused) {
    const QString folder = QStringLiteral(CALVIX_SHARED_DATA "/bad-input");
    // These files lie in the shared data folder and not among the test fixtures, so the test is
    // skipped where the folder is absent.
    if (!QFileInfo::exists(folder))
        GTEST_SKIP() << "no " << folder.toStdString();
    // The messages are fragments to be looked for, so the wording around them may vary; the XML
    // row gives its full sentence with the unknown name "NOPE".
    const struct {
        const char* file;
        const char* group;
        const char* message;
    } rows[] = {
        {"/quorv-text-cut-der/model.MIT", "House A", "has no \"END\" line"},
        {"/quorv-text-cut-dfa/model.MIT", "House A", "does not define"},
        {"/quorv-xml-missing-construction.kivo", "Flat 1",
         "The model names the construction \"NOPE\", which it does not define."},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.file);
        ScriptedUserInteraction rowUi;
        SetUserInteraction(&rowUi);
        auto d = NewDwelling();
        EXPECT_NE(
            d->loadQuorvMITorXMLFile(folder + QLatin1String(r.file), QLatin1String(r.group), true),
            0);
        // The dwelling starts empty, so a count of 0 shows that nothing read before the fault was
        // kept.
        EXPECT_EQ(d->ElementCollection->count(), 0);
        ASSERT_EQ(rowUi.messageTexts().size(), 1);
        EXPECT_TRUE(rowUi.messageTexts().front().contains(QLatin1String(r.message)))
            << rowUi.messageTexts().front().toStdString();
    }
    SetUserInteraction(&ui);
}
