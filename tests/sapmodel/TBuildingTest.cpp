/*
 * Checks the starting state of a building, the rule that decides whether its frames are all metal,
 * and the release of its elements. Small helpers build the test data from the inside out: openings
 * are given to a wall element, and elements are given to the building's collection. Openings of
 * the older and the later class can be mixed in one building, so the frame rule and the clean-up
 * are tried on both.
 */
#include "sapmodel/TBuilding.h"

#include "sapmodel/openings/TGlassElementOld.h"
#include "sapmodel/openings/TGlassElementV98.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Kind = WindowRooflightDoorElements;
using Frame = NewSAPWindowFrames;

std::unique_ptr<TElement> Wall() {
    return std::make_unique<TElement>(ElementTypes::id_ExposedWall, 0.3, 20, 0, 0, QString(), 0,
                                      QString(), 0, 0, -1, true, false, QString(), 0, 0, 0,
                                      QStringLiteral("{W}"), QString());
}

// The opening is returned as a raw pointer and must be handed to an element at once, which then
// takes part in the building's ownership; a caller that kept it aside would leak it.
TGlassElementOld* OldOpening(Kind kind, Frame frame) {
    return new TGlassElementOld(GlassElementTypesNew::id_DblAirLowESoft, 2.8, 1.5, 1.0,
                                Orientations::id_S, frame, GlassSpaces::id_12mm, QString(),
                                QString(), 0, 0, 0, 0, 1.0, false, kind);
}

// Takes the same kind and frame as the older helper, so a table row can switch class without
// changing anything else.
TGlassElementV98* V98Opening(Kind kind, Frame frame) {
    return new TGlassElementV98(
        GlassElementTypesNew::id_DblAirLowESoft, 2.0, 1.5, 1.0, NewBuildingOrientations::id_Front,
        frame, GlassSpaces::id_12mm, QString(), QString(), 0, 0, 0, 0, 2,
        SourcesOfGlassUvalue::id_Table6e_SourceOfGlassUvalue, kind, 0, 0, 0, 0, 0, 0, false, 0, 0);
}

struct Opening {
    Kind kind;
    Frame frame;
    // Two values in braces give an opening of the older class; a third value of true asks for the
    // later one.
    bool v98 = false;
};

// A building whose elements hold the openings, one element per inner list; the building owns
// them all.
std::unique_ptr<TBuilding> Building(const std::vector<std::vector<Opening>>& elements) {
    auto building = std::make_unique<TBuilding>();
    // A new building has no collection at all, so one has to be created before elements can be
    // added.
    building->ElementCollection = std::make_unique<ElementList>(true);
    for (const auto& openings : elements) {
        auto element = Wall();
        for (const auto& o : openings) {
            if (o.v98)
                element->AddGlassElement(QStringLiteral("A"), V98Opening(o.kind, o.frame));
            else
                element->AddGlassElement(QStringLiteral("A"), OldOpening(o.kind, o.frame));
        }
        building->ElementCollection->add(QStringLiteral("B|{W}"), std::move(element));
    }
    return building;
}

} // namespace

TEST(Building, StartsAsABareSap970Dwelling) {
    const TBuilding b;
    EXPECT_EQ(b.BuildingType, BuildingTypes::id_Dwelling);
    // The collection starts as null and not as an empty list, so code that walks the elements has
    // to allow for both.
    EXPECT_EQ(b.ElementCollection, nullptr);
    EXPECT_FALSE(b.NeedsRecalc);
    EXPECT_TRUE(b.BuildingDescription.isEmpty());
    EXPECT_EQ(b.Country, Countries::id_England);
    EXPECT_EQ(b.LocationInCountry, 0);
    EXPECT_EQ(b.XMLSAPDataTypeInt, 0);
    EXPECT_FALSE(b.ElementAreasAreGross);
    for (const QString& line : b.BuildingClient)
        EXPECT_TRUE(line.isEmpty());
    for (const QString& line : b.BuildingProjectStrs)
        EXPECT_TRUE(line.isEmpty());
    EXPECT_FALSE(b.SAP_981);
    // With no collection there is no frame to object to, and the answer is true.
    EXPECT_TRUE(b.getAllFramesAreMetal());
    // The kinds are stored by number in project files.
    EXPECT_EQ(static_cast<int>(BuildingTypes::id_SAP_V98_Dwellingz), 2);
    EXPECT_EQ(static_cast<int>(BuildingTypes::id_SAP_V99_Dwelling), 4);
}

TEST(Building, AllFramesAreMetal) {
    const Opening metalWindow{Kind::id_Window, Frame::id_MetalNoBreak};
    const Opening metalRooflight{Kind::id_RLightDblOver70, Frame::id_Metal32mmBreak};
    const Opening pvcWindow{Kind::id_Window, Frame::id_PVCU};
    // The rule looks for a counter-example: one window or rooflight with a frame that is not metal
    // makes the answer false, and an undefined frame counts as not metal. Doors and openings of
    // undefined kind are passed over whatever their frame, so a building with nothing but wooden
    // and PVC-U doors still gives true.
    const struct {
        const char* name;
        std::vector<std::vector<Opening>> elements;
        bool expected;
    } rows[] = {
        {"an empty element list", {}, true},
        {"elements without openings", {{}, {}}, true},
        {"metal windows and rooflights",
         {{metalWindow, {Kind::id_Window, Frame::id_Metal4mmBreak}},
          {metalRooflight, {Kind::id_RLightDblUnder70, Frame::id_Metal20mmBreak}}},
         true},
        {"a PVC-U window among metal ones", {{metalWindow}, {metalRooflight, pvcWindow}}, false},
        {"a wooden rooflight", {{metalWindow, {Kind::id_RLightDblUnder70, Frame::id_Wood}}}, false},
        {"an undefined frame", {{{Kind::id_Window, Frame::id_UndefinedWindowFrame}}}, false},
        {"doors only",
         {{{Kind::id_SolidDoor, Frame::id_Wood},
           {Kind::id_HalfGlazedDoor, Frame::id_PVCU},
           {Kind::id_FullGlazedDoor, Frame::id_PVCU}}},
         true},
        {"an undefined opening kind",
         {{{Kind::id_UndefinedWindowRooflightDoorElement, Frame::id_PVCU}}},
         true},
        {"a PVC-U window of the later class",
         {{metalWindow, {Kind::id_Window, Frame::id_PVCU, true}}},
         false},
    };
    for (const auto& row : rows)
        EXPECT_EQ(Building(row.elements)->getAllFramesAreMetal(), row.expected) << row.name;
}

// Clearing is tried on a filled collection, on an empty one and on a missing one, in that order.
TEST(Building, ClearingTheElementsFreesTheirOpenings) {
    // Under AddressSanitizer a leaked or twice-freed opening fails this test.
    auto b = Building({{{Kind::id_Window, Frame::id_PVCU}, {Kind::id_Window, Frame::id_Wood, true}},
                       {{Kind::id_SolidDoor, Frame::id_Wood}}});
    b->ClearElementCollection();
    // Clearing empties the collection but keeps the list object, so elements can be added again
    // without creating a new one.
    ASSERT_NE(b->ElementCollection, nullptr);
    EXPECT_TRUE(b->ElementCollection->isEmpty());
    b->ClearElementCollection();
    // From here the building has no collection, and the next call must cope with the null pointer.
    b->ElementCollection.reset();
    b->ClearElementCollection();
    // Destroying a building that still holds elements frees them and their openings too.
    b = Building({{{Kind::id_Window, Frame::id_PVCU}}});
    b.reset();
}
