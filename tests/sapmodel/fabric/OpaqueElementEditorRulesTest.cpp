/*
 * Pins down the rules behind an editor dialog for opaque elements: which types and heat-capacity
 * constructions are offered, which optional controls appear for a type, and what is asked when the
 * dialog is closed. The rules are free functions over plain values, so no dialog is created here.
 * The close checks take a set of OpaqueElementCloseFacts and return their messages in the order
 * they are to be put. The tests therefore start from known facts, alter what they are about, and
 * compare the messages that come back.
 */
#include "sapmodel/fabric/OpaqueElementEditorRules.h"

#include "sapmodel/TBuilding.h"
#include "sapmodel/texts/SapElementVocabulary.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using ET = ElementTypes;

std::unique_ptr<TElement> OpaqueRuleElement(ET Type, const QString& Description,
                                            const QString& Guid) {
    return std::make_unique<TElement>(Type, 0.2, 10, 0, 0, Description, 0, QString(), 0, 0, -1,
                                      false, false, QString(), 0, 0, 0, Guid, QString());
}

// Calling front() on an empty container is undefined, so an empty list gives an empty string.
QString FirstMessage(const CloseCheckMessages& Messages) {
    return Messages.empty() ? QString() : Messages.front().text;
}

} // namespace

TEST(OpaqueElementEditorLists, SeventeenTypesWithoutTheOldSemiExposedOnes) {
    const QStringList names = OpaqueEditorElementTypeNames();
    // This has to be an ASSERT: front(), at(3) and back() below need a list that is long enough.
    ASSERT_EQ(names.size(), 17);
    EXPECT_EQ(names.front(), QStringLiteral("Pitched roofs insulated between joists"));
    EXPECT_EQ(names.at(3), QStringLiteral("Floors")); // after walls and ground floors
    EXPECT_EQ(names.back(), QStringLiteral("Internal ceiling"));
    EXPECT_FALSE(names.contains(QStringLiteral("Semi-exposed Walls")));
    EXPECT_FALSE(names.contains(QStringLiteral("Semi-exposed Floors")));
}

TEST(OpaqueElementEditorLists, ConstructionRowsFollowTheBasicKindAndEndWithOther) {
    // An item is one string of three parts split by bars. The leading number is not a position in
    // the list, since the wall list starts at 2 and the party wall list at 14. Types of the same
    // basic kind get the same list: exposed and basement walls both expect 13 rows starting with
    // the same solid wall.
    const struct {
        ET type;
        int rows; // before "-1|Other|0"
        const char* first;
    } cases[] = {
        {ET::id_PitchedRoofsIntegratedInsulation, 3,
         "1|Plasterboard, insulated at ceiling level|9"},
        {ET::id_FlatRoofz, 3, "1|Plasterboard, insulated at ceiling level|9"},
        {ET::id_ExposedWall, 13,
         "2|Solid wall: dense plaster, 200 mm dense block, insulated externally|190"},
        {ET::id_BasementWallV98SAP, 13,
         "2|Solid wall: dense plaster, 200 mm dense block, insulated externally|190"},
        {ET::id_BasementFloorV98SAP, 3, "3|Suspended timber, insulation between joists|20"},
        {ET::id_ExposedFloor, 1, "6|Timber exposed floor, insulation between joists|20"},
        {ET::id_PartyWall, 6,
         "14|Dense plaster both sides, dense blocks, cavity (E-WM-1 or E-WM-2)*|180"},
        {ET::id_PartyCeiling, 6, "16|Precast concrete planks floor, screed, carpeted (E-FC-1)*|30"},
        {ET::id_InternalCeiling, 1, "19|Plasterboard ceiling, carpeted chipboard floor|9"},
        {ET::id_VehicelDoorsz, 0, "-1|Other|0"},
        {ET::id_UndefinedElementType, 0, "-1|Other|0"},
    };
    for (const auto& c : cases) {
        const QStringList items = HeatCapacityConstructionItems(c.type);
        // The extra one is the closing "Other" row. A type without constructions, such as the
        // vehicle door, has 0 + 1 = 1 item, so its first and last items are the same row. The
        // ASSERT also guarantees that front() and back() have something to read.
        ASSERT_EQ(items.size(), c.rows + 1) << static_cast<int>(c.type);
        EXPECT_EQ(items.front(), QString::fromUtf8(c.first)) << static_cast<int>(c.type);
        EXPECT_EQ(items.back(), QStringLiteral("-1|Other|0"));
    }
    // Every row of the table belongs to one of the lists offered.
    int listed = 0;
    // One is taken off per list for its "Other" row. The loop picks type numbers instead of adding
    // up all 19, because kinds that share a list would have its rows counted more than once.
    for (int type = 1; type <= 19; ++type)
        if (type == 1 || type == 2 || type == 3 || type == 6 || type >= 14)
            listed +=
                static_cast<int>(HeatCapacityConstructionItems(static_cast<ET>(type)).size()) - 1;
    EXPECT_EQ(listed, 43);
}

TEST(OpaqueElementEditorLists, TheControlsThatTakePartForAType) {
    // The heat-capacity flag decides the storey and ceiling controls but not the party wall type,
    // which shows in both party wall rows. Floors between storeys take a storey only while the
    // flag is set; the ground floor takes none even then. Among these types the internal floor
    // alone also asks for the ceiling below.
    const struct {
        ET type;
        bool needsHeatCap;
        bool partyWallType, storey, ceilingBelow;
    } cases[] = {
        {ET::id_PartyWall, false, true, false, false},
        {ET::id_PartyWall, true, true, false, false},
        {ET::id_ExposedFloor, true, false, true, false},
        {ET::id_ExposedFloor, false, false, false, false},
        {ET::id_PartyFloor, true, false, true, false},
        {ET::id_InternalFloor, true, false, true, true},
        {ET::id_InternalFloor, false, false, false, false},
        {ET::id_GroundFloor, true, false, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ShowsPartyWallType(c.type), c.partyWallType) << static_cast<int>(c.type);
        EXPECT_EQ(ShowsRelativeStorey(c.needsHeatCap, c.type), c.storey)
            << static_cast<int>(c.type);
        EXPECT_EQ(ShowsCeilingBelow(c.needsHeatCap, c.type), c.ceilingBelow)
            << static_cast<int>(c.type);
    }
}

TEST(OpaqueElementEditorLists, CeilingsBelowAreThePartyAndInternalCeilingsInElementOrder) {
    TBuilding building;
    building.ElementCollection = std::make_unique<ElementList>(true, StringListDuplicates::Accept);
    building.ElementCollection->add(
        QStringLiteral("1"),
        OpaqueRuleElement(ET::id_PartyCeiling, QStringLiteral("Flat 2"), QStringLiteral("{P}")));
    building.ElementCollection->add(
        QStringLiteral("2"),
        OpaqueRuleElement(ET::id_InternalFloor, QString(), QStringLiteral("{F}")));
    building.ElementCollection->add(
        QStringLiteral("3"),
        OpaqueRuleElement(ET::id_InternalCeiling, QString(), QStringLiteral("{I}")));
    // The GUID stands before the bar so that a chosen item can be traced to its element. After it
    // come the description and the type name; an empty description leaves no leading space. The
    // internal floor {F} has to be left out.
    EXPECT_EQ(CeilingBelowItems(building), (QStringList{QStringLiteral("{P}|Flat 2 Party ceiling"),
                                                        QStringLiteral("{I}|Internal ceiling")}));
    EXPECT_TRUE(CeilingBelowItems(TBuilding()).isEmpty()); // no element list
}

TEST(OpaqueElementEditorChecks, EachCheckWithItsMessageFocusAndBox) {
    using Box = CloseCheckMessage::Box;
    // These facts raise no message, which the first expectation proves. A message in a case below
    // therefore comes from what that case changed.
    OpaqueElementCloseFacts good;
    good.TypeChosen = true;
    good.Type = ET::id_ExposedWall;
    good.Area = 10;
    good.Uvalue = 0.3;
    good.NeedsHeatCap = true;
    good.HeatCap = 190;
    good.StoreyShown = false;
    EXPECT_TRUE(OpaqueElementCloseChecks(good).empty());

    // Copies the good facts before changing them, so the cases cannot affect each other.
    const auto with = [&](auto Change) {
        OpaqueElementCloseFacts facts = good;
        Change(facts);
        return facts;
    };
    const struct {
        const char* name;
        OpaqueElementCloseFacts facts;
        const char* text; // nullptr: no message
        Box box;
        const char* focus;
        bool dropDown;
    } cases[] = {
        {"no type", with([](auto& f) {
             // Area and U-value are zero as well, yet one message is expected: a missing type ends
             // the checks before the zero questions.
             f.TypeChosen = false;
             f.Area = 0;
             f.Uvalue = 0;
         }),
         "Select an Element Type.", Box::Information, "ElementTypeCB", true},
        {"area 0", with([](auto& f) { f.Area = 0; }), "Are you sure the element's area is zero?",
         Box::Question, "ElementAreaEC", false},
        {"U 0 wall", with([](auto& f) { f.Uvalue = 0; }),
         "Are you sure the element's U-value is zero?", Box::Question, "ElementUvalueEC", false},
        {"U 0 party wall", with([](auto& f) {
             // A party wall keeps its entered U-value, so zero is worth asking about. Party
             // ceilings and internal elements have an effective U-value of 0 whatever is entered,
             // so the next two cases expect silence.
             f.Type = ET::id_PartyWall;
             f.Uvalue = 0;
         }),
         "Are you sure the element's U-value is zero?", Box::Question, "ElementUvalueEC", false},
        {"U 0 party ceiling", with([](auto& f) {
             f.Type = ET::id_PartyCeiling;
             f.Uvalue = 0;
         }),
         nullptr, Box::Information, "", false},
        {"U 0 internal wall", with([](auto& f) {
             f.Type = ET::id_InternalWall;
             f.Uvalue = -1;
         }),
         nullptr, Box::Information, "", false},
        {"heat capacity 0", with([](auto& f) { f.HeatCap = 0; }),
         "Are you sure the element's \"Heat capacity (kJ/m\u00B2K)\" is zero?", Box::Question,
         "HeatCapEC", false},
        {"heat capacity 0 without NeedsHeatCap", with([](auto& f) {
             f.HeatCap = 0;
             f.NeedsHeatCap = false;
         }),
         nullptr, Box::Information, "", false},
        {"storey 0 shown", with([](auto& f) {
             f.StoreyShown = true;
             f.Storey = 0;
         }),
         "Enter a story for this element", Box::Plain, "", false},
        {"storey not a number", with([](auto& f) {
             f.StoreyShown = true;
             // Text that is not a number arrives as -1 and gets the same message as storey 0.
             f.Storey = -1;
         }),
         "Enter a story for this element", Box::Plain, "", false},
        {"storey 2 shown", with([](auto& f) {
             f.StoreyShown = true;
             f.Storey = 2;
         }),
         nullptr, Box::Information, "", false},
        {"storey 0 hidden", with([](auto& f) { f.Storey = 0; }), nullptr, Box::Information, "",
         false},
    };
    for (const auto& c : cases) {
        const CloseCheckMessages messages = OpaqueElementCloseChecks(c.facts);
        // Cases without a message must leave the loop body here, because messages[0] below would
        // index an empty container.
        if (c.text == nullptr) {
            EXPECT_TRUE(messages.empty()) << c.name << ": " << FirstMessage(messages).toStdString();
            continue;
        }
        ASSERT_EQ(messages.size(), 1u) << c.name;
        EXPECT_EQ(messages[0].text, QString::fromUtf8(c.text)) << c.name;
        EXPECT_EQ(messages[0].box, c.box) << c.name;
        EXPECT_EQ(messages[0].focusControl, QString::fromLatin1(c.focus)) << c.name;
        EXPECT_EQ(messages[0].dropDown, c.dropDown) << c.name;
        EXPECT_TRUE(messages[0].keepsOpen) << c.name;
    }
}

TEST(OpaqueElementEditorChecks, TheQuestionsComeInOrderAndNoTypeSilencesThemAll) {
    // Area, U-value, heat capacity and storey keep their default values, and those defaults must
    // trip all four checks.
    OpaqueElementCloseFacts facts;
    facts.TypeChosen = true;
    facts.Type = ET::id_ExposedFloor;
    facts.NeedsHeatCap = true;
    facts.StoreyShown = true;
    const CloseCheckMessages all = OpaqueElementCloseChecks(facts);
    // The order is area, U-value, heat capacity, storey. The storey message is recognised by its
    // plain box, as the other three are questions.
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0].focusControl, QStringLiteral("ElementAreaEC"));
    EXPECT_EQ(all[1].focusControl, QStringLiteral("ElementUvalueEC"));
    EXPECT_EQ(all[2].focusControl, QStringLiteral("HeatCapEC"));
    EXPECT_EQ(all[3].box, CloseCheckMessage::Box::Plain);
    for (const CloseCheckMessage& message : all)
        EXPECT_TRUE(message.stopsWalk); // a No ends the walk with the dialog open

    // Nothing but the type changes, and the count drops from four to one.
    facts.TypeChosen = false;
    EXPECT_EQ(OpaqueElementCloseChecks(facts).size(), 1u);
}
