/*
 * Builds rooms and surfaces from small XML fragments and from comma-separated text lines, then
 * checks that both exports answer the importer's questions alike. Rooms are read through
 * TQuorvRoomRecord and surfaces through TQuorvRoomElementRecord, so one set of expectations serves
 * both. The first test follows one complete room through both routes. The later ones take single
 * rules apart: room types, storeys, compass sectors, surface kinds, adjacency, broken input and
 * who owns the listed entries. The helpers at the top assemble the input, and the tables in the
 * tests pair it with the expected answers.
 */
#include "uvalue/rooms/QuorvRoom.h"
#include "uvalue/rooms/QuorvXMLRoom.h"

#include <QDomDocument>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

using E = ElementTypes;
using G = WindowRooflightDoorElements;

// Header line 3 of a text-export room: volume in field 1, floor area in 3,
// room type in 7 and the room group in 31; the other fields are filler.
QString headerLine3(const QString& volume, const QString& floorArea, const QString& roomType,
                    const QString& group) {
    // The list needs 31 entries because the room group sits at index 30. Indexes are one lower
    // than the field numbers, so field 7 is fields[6]. The filler 9 differs from the values passed
    // in these tests, so reading a wrong field shows up as a wrong answer.
    QStringList fields(31, QStringLiteral("9"));
    fields[0] = volume;
    fields[2] = floorArea;
    fields[6] = roomType;
    fields[30] = group;
    return fields.join(u',');
}

// Gives the header of a lounge with volume 50 and floor area 20, so its height must come out as 50
// / 20 = 2.5. The blanks around Q-LOUNGE and Lounge are there to be trimmed, while the one before
// Flat 1 is expected to survive. The line from headerLine3 is the fourth entry, as the header
// lines count from 0.
QuorvRoomHeaderSection textRoomHeader(const QString& roomType) {
    return {QStringLiteral("ROOM, Q-LOUNGE ,1"),
            QStringLiteral("x"),
            QStringLiteral(" Lounge ,x"),
            headerLine3(QStringLiteral("50"), QStringLiteral("20"), roomType,
                        QStringLiteral(" Flat 1")),
            {},
            {},
            {}};
}

// A surface record line of the text export: type, construction, -, area,
// adjacency, -, azimuth (degrees), slope.
QString surfaceLine(const QString& type, const QString& adjacency, const QString& azimuth,
                    const QString& slope) {
    // The four values go in with a single arg call, which fills the markers in one pass, so %1 can
    // stand in two fields. Type W with EXPOSED, 90 and 90 gives "W,C-W,x,4.5,EXPOSED,x,90,90".
    return QStringLiteral("%1,C-%1,x,4.5,%2,x,%3,%4").arg(type, adjacency, azimuth, slope);
}

// The caller supplies the document and keeps it, so the parsed tree stays alive while the returned
// element is in use.
QDomElement parseElement(QDomDocument& document, const QString& xml) {
    QString error;
    // EXPECT is used because the ASSERT macros need a function returning void. A parse error is
    // therefore reported with its text, but the test goes on with whatever element the document
    // has.
    EXPECT_TRUE(document.setContent(xml, &error)) << error.toStdString();
    return document.documentElement();
}

// Every answer the importer takes from a surface.
struct SurfaceAnswers {
    // The expectation table fills these members by position, so a member added or moved here must
    // be added or moved in its rows too.
    QString type;
    QString id;
    double area;
    QString adjacency;
    bool exposed;
    bool internal;
    // These three are answered separately: one surface can have a party type and an internal type
    // at once, as the partition does, and kNone stands for no type of that sort.
    E external;
    E party;
    E internalType;
    G glass;
    bool opaqueExposed;
    bool opaqueParty;
    bool opaqueInternal;
    bool glassExposed;
    // 1 to 8 count the 45 degree compass sectors upwards from azimuth 0, and 10 means horizontal.
    int orientation;
};

// Takes the base record, so the same checks run on a surface from either export. Nothing here
// names the surface, so the caller sets a SCOPED_TRACE first to show which one failed.
void expectAnswers(const TQuorvRoomElementRecord& surface, const SurfaceAnswers& want) {
    EXPECT_EQ(surface.getElementType(), want.type);
    EXPECT_EQ(surface.getElementID(), want.id);
    EXPECT_DOUBLE_EQ(surface.getArea(), want.area);
    EXPECT_EQ(surface.getAdjCondition(), want.adjacency);
    EXPECT_EQ(surface.isExposed(), want.exposed);
    EXPECT_EQ(surface.isInternal(), want.internal);
    EXPECT_EQ(surface.getKivoElemetType(), want.external);
    EXPECT_EQ(surface.getKivoPartElemetType(), want.party);
    EXPECT_EQ(surface.getKivoInternalElemetType(), want.internalType);
    EXPECT_EQ(surface.getKivoGlassElemetType(), want.glass);
    EXPECT_EQ(surface.isOpaqueExposed(), want.opaqueExposed);
    EXPECT_EQ(surface.isOpaqueParty(), want.opaqueParty);
    EXPECT_EQ(surface.isOpaqueInternal(), want.opaqueInternal);
    EXPECT_EQ(surface.isGlassExposed(), want.glassExposed);
    EXPECT_EQ(surface.getKivoOrientation(), want.orientation);
}

// Marks the places in the tables where a surface kind has no type of the asked sort.
constexpr E kNone = E::id_UndefinedElementType;

// The azimuths are radians: 3.14159 is about 180 degrees and -1.5708 about -90, which match the
// 180 and -90 of the text lines below. Slopes are in degrees in both exports.
const char* const kLoungeXml = R"(<room>
  <name>Lounge</name>
  <room_group>Flat 1</room_group>
  <floor_area>20</floor_area>
  <volume>50</volume>
  <room_type>6</room_type>
  <storey>1</storey>
  <wall>
    <construction_id>EW1</construction_id>
    <net_area>12.5</net_area>
    <adjacency_condition>EXPOSED</adjacency_condition>
    <azimuth>3.14159</azimuth>
    <slope>90</slope>
  </wall>
  <window>
    <construction_id>WIN1</construction_id>
    <net_area>2</net_area>
    <adjacency_condition>TOFFSET</adjacency_condition>
    <azimuth>-1.5708</azimuth>
    <slope>90</slope>
  </window>
  <partition>
    <construction_id>IW1</construction_id>
    <net_area>7.25</net_area>
    <adjacency_condition>INTERNAL</adjacency_condition>
    <azimuth>0</azimuth>
    <slope>90</slope>
  </partition>
</room>)";

} // namespace

// The same room, once from the XML export and once from the text export
// (azimuths in radians there, degrees here, the window's written from -180 to
// 180), must give the importer the same answers.
TEST(QuorvRoomRecords, XmlAndTextExportsOfOneRoomGiveTheSameAnswers) {
    // Declared before the node and the objects made from it, so it is destroyed after them.
    QDomDocument document;
    const QDomElement roomNode = parseElement(document, QString::fromUtf8(kLoungeXml));
    TQuorvXMLRoom xmlRoom(roomNode);
    std::vector<std::unique_ptr<TQuorvXMLRoomElement>> xmlSurfaces;
    // Picks the surfaces out of the room's children by their construction_id, which name, volume
    // and the other plain values lack. The constructor's second argument is true for the partition
    // alone, which is the surface expected to be internal.
    for (QDomElement child = roomNode.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement())
        if (!child.firstChildElement(QStringLiteral("construction_id")).isNull())
            xmlSurfaces.push_back(
                std::make_unique<TQuorvXMLRoomElement>(child, child.tagName() == u"partition"));
    // ASSERT stops the test here, because the loop at the end indexes three surfaces and would
    // otherwise read past the vector.
    ASSERT_EQ(xmlSurfaces.size(), 3u);

    TQuorvRoom textRoom(textRoomHeader(QStringLiteral("6")));
    // Same order as in the XML, since the two sets are compared index by index. The blanks around
    // W and EXPOSED must be trimmed. The partition names its neighbour as 12 where the XML says
    // INTERNAL, and both must count as internal.
    const TQuorvRoomElement textSurfaces[] = {
        TQuorvRoomElement(QStringLiteral(" W ,EW1,x,12.5, EXPOSED ,x,180,90")),
        TQuorvRoomElement(QStringLiteral("G,WIN1,x,2,TOFFSET,x,-90,90")),
        TQuorvRoomElement(QStringLiteral("P,IW1,x,7.25,12,x,0,90")),
    };

    // Building the room does not collect its surfaces, although the node has three; the list
    // starts empty and is filled through addReference.
    EXPECT_TRUE(xmlRoom.QuorvXMLRoomElements.isEmpty());
    EXPECT_FALSE(xmlRoom.IsPartyRoom);
    EXPECT_EQ(xmlRoom.Storey, 1);
    // The XML room takes storey 1 from its node, but the text header yields none: Storey stays 0
    // and StoreyAssigned stays false.
    EXPECT_FALSE(textRoom.StoreyAssigned);
    EXPECT_EQ(textRoom.Storey, 0);
    // The XML room gives its one name for both name getters. The text room has two, the Q-LOUNGE
    // of its first header line and the Lounge of its third.
    EXPECT_EQ(xmlRoom.getQuorvRoomName(), QStringLiteral("Lounge"));
    EXPECT_EQ(textRoom.getQuorvRoomName(), QStringLiteral("Q-LOUNGE"));
    // The text export's room group keeps its blanks.
    EXPECT_EQ(xmlRoom.getGroupNameAKATheDwellingThisRoomBelongsTo(), QStringLiteral("Flat 1"));
    EXPECT_EQ(textRoom.getGroupNameAKATheDwellingThisRoomBelongsTo(), QStringLiteral(" Flat 1"));
    // The casts give both pointers one type; without them the braced list would hold two different
    // pointer types and the loop would not compile.
    for (const TQuorvRoomRecord* room : {static_cast<const TQuorvRoomRecord*>(&xmlRoom),
                                         static_cast<const TQuorvRoomRecord*>(&textRoom)}) {
        EXPECT_EQ(room->getUserRoomName(), QStringLiteral("Lounge"));
        EXPECT_DOUBLE_EQ(room->getFloorArea(), 20);
        EXPECT_DOUBLE_EQ(room->getRoomVolume(), 50);
        EXPECT_DOUBLE_EQ(room->getRoomHeight(), 2.5);
        EXPECT_TRUE(room->IncludeInSAP());
        EXPECT_TRUE(room->IsLivingArea());
    }

    // These are the text export's answers; the XML ones are derived from them below. The wall at
    // 180 degrees falls in sector 5, which runs from 157.5 to 202.5. The window at -90 becomes 270
    // and falls in sector 7, from 247.5 to 292.5.
    const SurfaceAnswers want[] = {
        {"W", "EW1", 12.5, "EXPOSED", true, false, E::id_ExposedWall, kNone, kNone,
         G::id_UndefinedWindowRooflightDoorElement, true, false, false, false, 5},
        {"G", "WIN1", 2, "TOFFSET", true, false, kNone, kNone, kNone, G::id_Window, false, false,
         false, true, 7},
        // A partition to another room is internal; not being exposed it also
        // passes the party test, and the importer tells the two apart.
        {"P", "IW1", 7.25, "12", false, true, kNone, E::id_PartyWall, E::id_InternalWall,
         G::id_UndefinedWindowRooflightDoorElement, false, true, true, false, 1},
    };
    const char* const xmlNames[] = {"wall", "window", "partition"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(xmlNames[i]);
        // Works on a copy, because just two answers differ: the XML surface reports its tag name
        // where the text one reports a letter code, and the partition's adjacency stays the word
        // INTERNAL instead of a room number.
        SurfaceAnswers xmlWant = want[i];
        xmlWant.type = QString::fromLatin1(xmlNames[i]);
        if (i == 2)
            xmlWant.adjacency = QStringLiteral("INTERNAL");
        expectAnswers(*xmlSurfaces[static_cast<std::size_t>(i)], xmlWant);
        expectAnswers(textSurfaces[i], want[i]);
    }
}

TEST(QuorvRoomRecords, RoomTypeDecidesInclusionAndLivingArea) {
    // Types 0, 3 and 6 are included, and of these 6 alone is a living area. Type 1, the negative
    // type and the unreadable one are left out of both.
    const struct {
        const char* roomType;
        bool included;
        bool living;
    } cases[] = {
        {"0", true, false},  {"3", true, false},   {"6", true, true},
        {"1", false, false}, {"-1", false, false}, {"abc", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.roomType);
        QDomDocument document;
        TQuorvXMLRoom xmlRoom(parseElement(
            document, QStringLiteral("<room><room_type>%1</room_type></room>").arg(c.roomType)));
        EXPECT_EQ(xmlRoom.IncludeInSAP(), c.included);
        EXPECT_EQ(xmlRoom.IsLivingArea(), c.living);
        // The unreadable type is checked for the XML export alone, where it counts as not
        // included. The other five types must agree in both exports.
        if (QString::fromLatin1(c.roomType) != u"abc") {
            TQuorvRoom textRoom(textRoomHeader(QString::fromLatin1(c.roomType)));
            EXPECT_EQ(textRoom.IncludeInSAP(), c.included);
            EXPECT_EQ(textRoom.IsLivingArea(), c.living);
        }
    }
    // The text export's room type is read as a real and truncated.
    EXPECT_TRUE(TQuorvRoom(textRoomHeader(QStringLiteral(" 6.9 "))).IsLivingArea());
    // Truncating 2.9 gives 2, which is left out. Rounding would give 3, which is included, so this
    // row tells the two apart.
    EXPECT_FALSE(TQuorvRoom(textRoomHeader(QStringLiteral("2.9"))).IncludeInSAP());
}

// A missing storey element and an unreadable one are kept apart: no element gives 0, while an
// element that is empty or holds text such as abc gives -1.
TEST(QuorvRoomRecords, XmlStoreyReading) {
    const struct {
        const char* xml;
        int storey;
    } cases[] = {
        {"<room/>", 0},
        {"<room><storey>2</storey></room>", 2},
        {"<room><storey>abc</storey></room>", -1},
        {"<room><storey></storey></room>", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xml);
        QDomDocument document;
        EXPECT_EQ(TQuorvXMLRoom(parseElement(document, QString::fromLatin1(c.xml))).Storey,
                  c.storey);
    }
}

// Compass sectors include their upper bound; azimuths outside 0 to 360 (an
// export writing -180 to 180) are brought into range first.
TEST(QuorvRoomRecords, OrientationSectorsAndNegativeAzimuths) {
    // Sectors are 45 degrees wide and centred on 0, 45, 90 and so on, so 22.5 is still sector 1
    // and 22.6 is sector 2. Sector 1 also takes what lies above 337.5. Negative values test the
    // same edges after the shift: -22.5 becomes 337.5, the included upper end of sector 8, while
    // -22.4 becomes 337.6 and lands in 1. Whole turns drop out, so 450 is 90 and -450 is 270. For
    // -1e-300 adding 360 gives exactly 360 in a double, which must still be sector 1.
    const struct {
        double azimuth;
        int orientation;
    } cases[] = {
        {0, 1},      {22.5, 1},  {22.6, 2},  {67.5, 2},  {67.6, 3},  {112.5, 3},   {157.5, 4},
        {180, 5},    {202.5, 5}, {202.6, 6}, {247.5, 6}, {292.5, 7}, {337.5, 8},   {337.6, 1},
        {350, 1},    {360, 1},   {-22.4, 1}, {-22.5, 8}, {-90, 7},   {-135, 6},    {-180, 5},
        {-157.5, 5}, {-360, 1},  {450, 3},   {-450, 7},  {720.1, 1}, {-1e-300, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.azimuth);
        EXPECT_EQ(QuorvOrientation(90, c.azimuth), c.orientation);
        // Seventeen significant digits carry a double through text unchanged, so the surface gets
        // the same azimuth as the direct call above, even for -1e-300.
        const TQuorvRoomElement text(surfaceLine(QStringLiteral("W"), QStringLiteral("EXPOSED"),
                                                 QString::number(c.azimuth, 'g', 17),
                                                 QStringLiteral("90")));
        EXPECT_EQ(text.getKivoOrientation(), c.orientation);
    }
    // Below 70 degrees of slope a surface is horizontal, whatever its azimuth.
    EXPECT_EQ(QuorvOrientation(45, 180), 10);
    // The limit itself counts as upright: 69.99 gives 10, but 70 with azimuth 180 gives the
    // compass sector 5.
    EXPECT_EQ(QuorvOrientation(69.99, -90), 10);
    EXPECT_EQ(QuorvOrientation(70, 180), 5);

    // The XML export's azimuths are radians.
    const struct {
        // 0.39 and 0.4 lie on either side of the first sector edge once converted: 0.39 rad is
        // about 22.3 degrees, sector 1, and 0.4 rad about 22.9 degrees, sector 2. Read as degrees,
        // both would give 1.
        const char* azimuth;
        // Slopes are degrees in the XML too. Taken as radians, 90 would be far above 360 degrees,
        // and the 45 of the last row would no longer be below 70.
        const char* slope;
        int orientation;
    } xmlCases[] = {
        {"3.14159", "90", 5}, {"-3.14159", "90", 5}, {"-1.5708", "90", 7},
        {"0.39", "90", 1},    {"0.4", "90", 2},      {"3.14159", "45", 10},
    };
    for (const auto& c : xmlCases) {
        SCOPED_TRACE(c.azimuth);
        QDomDocument document;
        const TQuorvXMLRoomElement surface(
            parseElement(document,
                         QStringLiteral("<wall><azimuth>%1</azimuth><slope>%2</slope></wall>")
                             .arg(c.azimuth, c.slope)),
            false);
        EXPECT_EQ(surface.getKivoOrientation(), c.orientation);
    }
}

// Each surface kind, named as the XML export names it and coded as the text
// export codes it, maps to the same element and glazing types.
TEST(QuorvRoomRecords, SurfaceKindsInBothExports) {
    // The getters for external, party and internal types answer from the surface kind: a floor
    // reports its party and internal types although its adjacency here makes it exposed.
    // Rooflights also depend on slope, with 69.9 giving the type under 70 and 70 the one over it.
    // The chimney stands for an unknown kind, which has no type of any sort.
    const struct {
        const char* xmlName;
        const char* code;
        const char* slope;
        E external;
        E party;
        E internal;
        G glass;
    } cases[] = {
        {"ground_floor", "S", "0", E::id_GroundFloor, kNone, kNone,
         G::id_UndefinedWindowRooflightDoorElement},
        {"roof", "R", "30", E::id_PitchedRoofsInsuBetweenJoist, kNone, kNone,
         G::id_UndefinedWindowRooflightDoorElement},
        {"wall", "W", "90", E::id_ExposedWall, kNone, kNone,
         G::id_UndefinedWindowRooflightDoorElement},
        {"floor", "F", "0", kNone, E::id_PartyFloor, E::id_InternalFloor,
         G::id_UndefinedWindowRooflightDoorElement},
        {"ceiling", "C", "0", kNone, E::id_PartyCeiling, E::id_InternalCeiling,
         G::id_UndefinedWindowRooflightDoorElement},
        {"partition", "P", "90", kNone, E::id_PartyWall, E::id_InternalWall,
         G::id_UndefinedWindowRooflightDoorElement},
        {"window", "G", "90", kNone, kNone, kNone, G::id_Window},
        {"door", "D", "90", kNone, kNone, kNone, G::id_SolidDoor},
        {"rooflight", "L", "45", kNone, kNone, kNone, G::id_RLightDblUnder70},
        {"rooflight", "L", "69.9", kNone, kNone, kNone, G::id_RLightDblUnder70},
        {"rooflight", "L", "70", kNone, kNone, kNone, G::id_RLightDblOver70},
        {"chimney", "X", "90", kNone, kNone, kNone, G::id_UndefinedWindowRooflightDoorElement},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xmlName);
        QDomDocument document;
        // The second argument is false even for the partition, so its party and internal types
        // must come from the tag name alone.
        const TQuorvXMLRoomElement xml(
            parseElement(document,
                         QStringLiteral("<%1><slope>%2</slope><adjacency_condition>TPROFILE"
                                        "</adjacency_condition></%1>")
                             .arg(QString::fromLatin1(c.xmlName), QString::fromLatin1(c.slope))),
            false);
        const TQuorvRoomElement text(surfaceLine(QString::fromLatin1(c.code),
                                                 QStringLiteral("TPROFILE"), QStringLiteral("0"),
                                                 QString::fromLatin1(c.slope)));
        for (const TQuorvRoomElementRecord* surface :
             {static_cast<const TQuorvRoomElementRecord*>(&xml),
              static_cast<const TQuorvRoomElementRecord*>(&text)}) {
            EXPECT_EQ(surface->getKivoElemetType(), c.external);
            EXPECT_EQ(surface->getKivoPartElemetType(), c.party);
            EXPECT_EQ(surface->getKivoInternalElemetType(), c.internal);
            EXPECT_EQ(surface->getKivoGlassElemetType(), c.glass);
            EXPECT_TRUE(surface->isExposed());
            // TPROFILE makes each surface exposed, so whether it counts as opaque or glass exposed
            // depends here just on its having an external or a glazing type. The partition has
            // neither, so both tests are false for it.
            EXPECT_EQ(surface->isOpaqueExposed(), c.external != kNone);
            EXPECT_EQ(surface->isGlassExposed(),
                      c.glass != G::id_UndefinedWindowRooflightDoorElement);
            // Having a party type is not enough: floor, ceiling and partition have one, yet an
            // exposed surface is not a party surface.
            EXPECT_FALSE(surface->isOpaqueParty());
        }
    }
}

TEST(QuorvRoomRecords, TextAdjacencyConditions) {
    // Three words mean exposed. INTERNAL or a room number means internal, and the blanks around 3
    // do not spoil the number. An empty condition or another word, such as PARTY, is neither
    // exposed nor internal.
    const struct {
        const char* adjacency;
        bool exposed;
        bool internal;
    } cases[] = {
        {"EXPOSED", true, false},  {"TOFFSET", true, false}, {"TPROFILE", true, false},
        {"INTERNAL", false, true}, {"12", false, true},      {" 3 ", false, true},
        {"", false, false},        {"PARTY", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.adjacency);
        // A floor is used because it has both a party and an internal type, so the adjacency alone
        // decides the answers.
        const TQuorvRoomElement surface(surfaceLine(QStringLiteral("F"),
                                                    QString::fromLatin1(c.adjacency),
                                                    QStringLiteral("0"), QStringLiteral("0")));
        EXPECT_EQ(surface.isExposed(), c.exposed);
        EXPECT_EQ(surface.isInternal(), c.internal);
        EXPECT_EQ(surface.isOpaqueInternal(), c.internal);
        // The party test asks just for a surface that is not exposed. An internal floor therefore
        // passes both this test and the one above, and a caller that wants true party surfaces has
        // to rule out the internal ones itself.
        EXPECT_EQ(surface.isOpaqueParty(), !c.exposed);
    }
}

// Missing nodes, children, lines and fields, and numbers that do not read,
// give empty texts and zeros, never a crash.
TEST(QuorvRoomRecords, MissingAndMalformedInputGivesDefaults) {
    // A default-constructed element is null, the same thing firstChildElement returns when a child
    // is missing.
    const QDomElement nullNode;
    const TQuorvXMLRoom xmlRoom(nullNode);
    const TQuorvRoom textRoom(QuorvRoomHeaderSection{});
    EXPECT_EQ(xmlRoom.Storey, 0);
    EXPECT_FALSE(xmlRoom.IncludeInSAP()); // no room type: -1
    for (const TQuorvRoomRecord* room : {static_cast<const TQuorvRoomRecord*>(&xmlRoom),
                                         static_cast<const TQuorvRoomRecord*>(&textRoom)}) {
        EXPECT_TRUE(room->getUserRoomName().isEmpty());
        EXPECT_TRUE(room->getQuorvRoomName().isEmpty());
        EXPECT_TRUE(room->getGroupNameAKATheDwellingThisRoomBelongsTo().isEmpty());
        EXPECT_EQ(room->getFloorArea(), 0);
        EXPECT_EQ(room->getRoomVolume(), 0);
        // Both floor areas are 0 here. An unguarded 0 / 0 would be NaN, which is not equal to 0,
        // so this check would fail.
        EXPECT_EQ(room->getRoomHeight(), 0);
        EXPECT_FALSE(room->IsLivingArea());
    }

    // A room of floor area 0 (or an unreadable one) has height 0.
    QDomDocument document;
    // The decimal comma makes 2,5 unreadable as a whole, so the area is 0 and not 2. The volume of
    // 30 does read, and dividing it by that area would give infinity.
    const TQuorvXMLRoom flat(parseElement(
        document, QStringLiteral("<room><volume>30</volume><floor_area>2,5</floor_area></room>")));
    EXPECT_EQ(flat.getFloorArea(), 0);
    EXPECT_EQ(flat.getRoomHeight(), 0);

    // Three ways for a surface to be incomplete: no node at all, a line that ends before the area,
    // and a full line whose area, azimuth and slope are words.
    const TQuorvXMLRoomElement xmlSurface(nullNode, false);
    const TQuorvRoomElement textSurface(QStringLiteral("W,,x"));
    const TQuorvRoomElement garbled(QStringLiteral("W,EW1,x,big,EXPOSED,x,east,tall"));
    for (const TQuorvRoomElementRecord* surface :
         {static_cast<const TQuorvRoomElementRecord*>(&xmlSurface),
          static_cast<const TQuorvRoomElementRecord*>(&textSurface),
          static_cast<const TQuorvRoomElementRecord*>(&garbled)}) {
        EXPECT_EQ(surface->getArea(), 0);
        EXPECT_EQ(surface->getAzimuth(), 0);
        EXPECT_EQ(surface->getSlope(), 0);
        EXPECT_FALSE(surface->isInternal());
        EXPECT_FALSE(surface->isOpaqueInternal());
        EXPECT_EQ(surface->getKivoOrientation(), 10); // slope 0: horizontal
    }
    EXPECT_TRUE(xmlSurface.getElementType().isEmpty());
    EXPECT_TRUE(xmlSurface.getElementID().isEmpty());
    EXPECT_TRUE(textSurface.getElementID().isEmpty());
    EXPECT_EQ(xmlSurface.getKivoElemetType(), kNone);
    EXPECT_FALSE(xmlSurface.isExposed());
    EXPECT_FALSE(textSurface.isExposed());
    // The bad numbers cost the garbled line nothing else: its type W and its EXPOSED are still
    // read, so it remains an opaque exposed surface.
    EXPECT_TRUE(garbled.isOpaqueExposed());
}

// The room's lists refer to rooms and surfaces the importer owns: freeing the
// room leaves them alone.
TEST(QuorvRoomRecords, RoomListsDoNotOwnTheirEntries) {
    // Both entries are owned out here and outlive the inner block, in which the room is built and
    // destroyed.
    auto below = std::make_unique<TQuorvRoom>(QuorvRoomHeaderSection{});
    auto surface = std::make_unique<TQuorvRoomElement>(QStringLiteral("W,EW1"));
    {
        TQuorvRoom room(textRoomHeader(QStringLiteral("0")));
        room.QuorvRoomsBelowThisRoomList.addReference(QStringLiteral("below"), below.get());
        room.QuorvRoomElements.addReference(QStringLiteral("EW1"), surface.get());
        // The same surface goes in twice under one key. A list that owned its entries would free
        // it twice when the room goes, and the unique_ptr would free it once more.
        room.QuorvRoomElements.addReference(QStringLiteral("EW1"), surface.get());
        EXPECT_EQ(room.QuorvRoomElements.count(), 2); // duplicates accepted
    }
    // Reads the surface after the room has gone, which works just because the list left it alone.
    EXPECT_EQ(surface->getElementID(), QStringLiteral("EW1"));

    QDomDocument document;
    const QDomElement node = parseElement(document, QStringLiteral("<wall/>"));
    auto xmlSurface = std::make_unique<TQuorvXMLRoomElement>(node, false);
    {
        // The wall node serves as the room's node as well, since this part is about the list and
        // not about what the room reads.
        TQuorvXMLRoom room(node);
        room.QuorvXMLRoomElements.addReference(QStringLiteral("a"), xmlSurface.get());
    }
    EXPECT_EQ(xmlSurface->getElementType(), QStringLiteral("wall"));
}
