/*
 * Exercises TElement, which holds the entered values of one building element and a list of the
 * openings set in it. Derived values are worked out from these: the openings turn the entered area
 * into net and gross areas, while the kind and the resistance of an unheated space turn the
 * entered U-value into the effective and factored ones. Heat loss, cost and key-feature answers
 * build on those results. Openings are referenced and not owned, so each test keeps them alive
 * beside the element. The GUID tests also depend on a replaceable generator and on the messages
 * collected by the test user, both of which are shared state.
 */
#include "sapmodel/fabric/TElement.h"

#include "sapmodel/fabric/ElementGuid.h"
#include "sapmodel/openings/TGlassElementOld.h"
#include "sapmodel/openings/TGlassElementV98.h"
#include "sapmodel/texts/SapElementVocabulary.h"
#include "tests/support/ScriptedUserInteraction.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using ET = ElementTypes;
using Kind = WindowRooflightDoorElements;
constexpr auto England = Countries::id_England;
constexpr auto Wales = Countries::id_Wales;

// An element of the given kind, U-value and Ru, entered gross or net, with its GUID as given.
std::unique_ptr<TElement> Element(ET type, double uvalue, double ru = 0, double area = 10,
                                  bool gross = true, const QString& guid = QStringLiteral("{A}")) {
    // The default GUID {A} is not blank, so the constructor leaves the generator alone; a test
    // that wants a generated one passes a blank string. The -1 goes to SortFall_id.
    return std::make_unique<TElement>(type, uvalue, area, ru, 0, QString(), 0, QString(), 0, 0, -1,
                                      gross, false, QString(), 0, 0, 0, guid, QString());
}

// Only the area matters to the element tests. The opening is returned by value, so the caller owns
// it and must keep it alive for as long as an element refers to it.
TGlassElementV98 V98Opening(double area) {
    return TGlassElementV98(GlassElementTypesNew::id_DblAirLowESoft, 2.0, area, 1.0,
                            NewBuildingOrientations::id_Front, NewSAPWindowFrames::id_PVCU,
                            GlassSpaces::id_12mm, QString(), QString(), 0, 0, 0, 0, 2,
                            SourcesOfGlassUvalue::id_Table6e_SourceOfGlassUvalue, Kind::id_Window,
                            0, 0, 0, 0, 0, 0, false, 0, 0);
}

// The second opening class, which takes a compass orientation instead of a side of the building.
// One element list has to hold both classes side by side.
TGlassElementOld OldOpening(double area) {
    return TGlassElementOld(GlassElementTypesNew::id_DblAirLowESoft, 2.8, area, 1.0,
                            Orientations::id_S, NewSAPWindowFrames::id_Wood, GlassSpaces::id_12mm,
                            QString(), QString(), 0, 0, 0, 0, 1.0, false, Kind::id_Window);
}

} // namespace

TEST(Element, ConstructorFillsTheFieldsInRecordOrder) {
    // The numbers and texts all differ from each other, so two swapped parameters of the same type
    // would show up as a wrong field.
    const TElement e(ET::id_ExposedWall, 0.35, 12.5, 0.4, 7.5, QStringLiteral("North wall"), 45,
                     QStringLiteral("walls.cxp"), 1234, 99, 6, true, true,
                     QStringLiteral("Dense block"), 190, 3, 2, QStringLiteral("{G}"),
                     QStringLiteral("{L}"));
    EXPECT_EQ(e.ElementType, ET::id_ExposedWall);
    EXPECT_EQ(e.getUvalue(), 0.35);
    EXPECT_EQ(e.getUserEnteredArea(), 12.5);
    EXPECT_EQ(e.getThermalResOfUnheatedSpace(), 0.4);
    EXPECT_EQ(e.getPerimeter(), 7.5);
    EXPECT_EQ(e.Description, QStringLiteral("North wall"));
    EXPECT_EQ(e.CostPer, 45);
    EXPECT_EQ(e.UvalueFileName, QStringLiteral("walls.cxp"));
    EXPECT_EQ(e.zDateStamp, 1234);
    EXPECT_EQ(e.SortFall_id, 6);
    EXPECT_TRUE(e.ElementAreasAreGross);
    EXPECT_TRUE(e.CurtainWall);
    EXPECT_EQ(e.ElementHeatCapConstruction, QStringLiteral("Dense block"));
    EXPECT_EQ(e.HeatCap, 190);
    EXPECT_EQ(e.PartyWallTypeID, 3);
    EXPECT_EQ(e.RelativeStory, 2);
    EXPECT_EQ(e.GUID, QStringLiteral("{G}"));
    EXPECT_EQ(e.LinkedGUID, QStringLiteral("{L}"));
    // The constructor itself creates the list, empty and sorted. It accepts duplicate keys, so two
    // openings may be added under the same key without one being refused.
    ASSERT_NE(e.GlassCollection, nullptr);
    EXPECT_TRUE(e.GlassCollection->isEmpty());
    EXPECT_TRUE(e.GlassCollection->sorted());
    EXPECT_EQ(e.GlassCollection->duplicates(), StringListDuplicates::Accept);
    // These fields have no constructor argument and must start out empty or zero.
    EXPECT_TRUE(e.Quorv_DFAFileElementID.isEmpty());
    EXPECT_TRUE(e.QuorvRoomID.isEmpty());
    EXPECT_EQ(e.QuorvAzimuth, 0);
    EXPECT_EQ(e.QuorvSlope, 0);
    EXPECT_TRUE(e.UvalueTConstructionName.isEmpty());
}

TEST(Element, GuidIsKeptOrGeneratedInRegistryForm) {
    // The generator supplies a fixed value, written in lower case on purpose: the expected text is
    // upper case, so the conversion is tested too.
    SetGuidGenerator(
        [] { return QUuid(QStringLiteral("{0d9e1a52-3b4c-4d5e-8f60-7a8b9c0d1e2f}")); });
    const QString fresh = QStringLiteral("{0D9E1A52-3B4C-4D5E-8F60-7A8B9C0D1E2F}");
    // A GUID made up only of spaces or tabs counts as missing and is replaced. Other text is kept
    // character for character: {abc} is not checked for form, and the spaces around {X-1} are not
    // trimmed.
    const struct {
        QString given;
        QString expected;
    } rows[] = {
        {QString(), fresh},
        {QStringLiteral("   "), fresh},
        {QStringLiteral("\t "), fresh},
        {QStringLiteral("{abc}"), QStringLiteral("{abc}")},
        {QStringLiteral("  {X-1} "), QStringLiteral("  {X-1} ")},
    };
    for (const auto& row : rows)
        EXPECT_EQ(Element(ET::id_ExposedWall, 0.3, 0, 10, true, row.given)->GUID, row.expected)
            << row.given.toStdString();
    EXPECT_TRUE(TestUser().messages().empty());
}

TEST(Element, SystemGuidIsRegistryFormAndFresh) {
    // No generator is installed here, so the test needs the system one to be in place when it
    // starts. Two elements built in the same way must still get different GUIDs.
    const QString a = Element(ET::id_ExposedWall, 0.3, 0, 10, true, QString())->GUID;
    const QString b = Element(ET::id_ExposedWall, 0.3, 0, 10, true, QString())->GUID;
    EXPECT_NE(a, b);
    // 32 hexadecimal digits, 4 hyphens and 2 braces make 38 characters.
    EXPECT_EQ(a.size(), 38);
    EXPECT_TRUE(a.startsWith(u'{') && a.endsWith(u'}'));
    EXPECT_EQ(a, a.toUpper());
    // QUuid parses malformed text to a null value, so this proves the string is well formed and
    // not merely of the right length.
    EXPECT_FALSE(QUuid(a).isNull());
}

TEST(Element, NullGuidIsReportedAndUsed) {
    // A null result from the generator counts as a failure. It is reported once, and construction
    // still goes on with the text form of that null value.
    SetGuidGenerator([] { return QUuid(); });
    const auto e = Element(ET::id_ExposedWall, 0.3, 0, 10, true, QString());
    EXPECT_EQ(e->GUID, QStringLiteral("{00000000-0000-0000-0000-000000000000}"));
    EXPECT_EQ(TestUser().messageTexts(), QStringList{QStringLiteral("Error creating GUID")});
}

TEST(Element, NetAndGrossAreasFollowTheOpenings) {
    // Declared outside the loop because elements keep plain pointers to them: they must outlive
    // every element built below, and both passes use the same two objects.
    TGlassElementV98 v98 = V98Opening(1.5);
    TGlassElementOld old = OldOpening(1.5);
    // The entered area is 10 and the openings take up 3. Entered as gross, that leaves 7 net;
    // entered as net, it makes 13 gross.
    const struct {
        bool gross;
        double net;
        double grossArea;
    } rows[] = {
        {true, 10 - 1.5 - 1.5, 10},
        {false, 10, 10 + 1.5 + 1.5},
    };
    for (const auto& row : rows) {
        auto e = Element(ET::id_ExposedWall, 0.3, 0, 10, row.gross);
        e->AddGlassElement(QStringLiteral("B"), &v98);
        e->AddGlassElement(QStringLiteral("A"), &old);
        EXPECT_DOUBLE_EQ(e->GetOwnedGlazedArea(), 3);
        EXPECT_DOUBLE_EQ(e->getNetArea(), row.net);
        EXPECT_DOUBLE_EQ(e->getGrossArea(), row.grossArea);
        // Heat loss uses the net area: 7 * 0.3 = 2.1 for the gross row and 10 * 0.3 = 3 for the
        // net one.
        EXPECT_DOUBLE_EQ(e->getUA(), row.net * 0.3);
        // The list is sorted by key and tells the classes apart.
        EXPECT_EQ(e->GlassCollection->object(0)->old(), &old);
        // The accessor for the other class gives null, so its result has to be tested before use.
        EXPECT_EQ(e->GlassCollection->object(0)->v98(), nullptr);
        EXPECT_EQ(e->GlassCollection->object(1)->v98(), &v98);
        // The index follows the sort order and not the order of adding: v98 went in first, but its
        // key B puts it after A.
        EXPECT_EQ(e->IndexOfGlassElement(&v98), 1);
        EXPECT_EQ(e->IndexOfGlassElement(&old), 0);
    }
}

TEST(Element, MovingAnOpeningChangesBothElements) {
    TGlassElementV98 v98 = V98Opening(2);
    auto from = Element(ET::id_ExposedWall, 0.3, 0, 10, true);
    auto to = Element(ET::id_ExposedWall, 0.3, 0, 10, true);
    from->AddGlassElement(QStringLiteral("A"), &v98);
    // Removal takes the entry out of the list without destroying the opening, which is then added
    // to the other wall. The index is looked up right before use, because adding or removing
    // entries can shift it.
    from->GlassCollection->removeAt(from->IndexOfGlassElement(&v98));
    to->AddGlassElement(QStringLiteral("A"), &v98);
    // No area is stored on the side: the first wall is back to 10 and the second drops to 10 - 2 =
    // 8 without any call to recalculate.
    EXPECT_DOUBLE_EQ(from->getNetArea(), 10);
    EXPECT_DOUBLE_EQ(to->getNetArea(), 8);
    // An opening that is not in the list gives -1, which must not be passed on to removeAt.
    EXPECT_EQ(from->IndexOfGlassElement(&v98), -1);
}

TEST(Element, EmptyingOrDestroyingTheListLeavesTheOpeningsAlive) {
    // The openings live on the heap, so that a wrong delete by the element would be a detectable
    // use of freed memory further down.
    auto v98 = std::make_unique<TGlassElementV98>(V98Opening(1.5));
    auto old = std::make_unique<TGlassElementOld>(OldOpening(2.5));
    auto e = Element(ET::id_ExposedWall, 0.3);
    e->AddGlassElement(QStringLiteral("A"), v98.get());
    e->AddGlassElement(QStringLiteral("A"), old.get());
    // Clearing empties the list but keeps the list object; FreeGlassElements below also removes
    // the object and leaves the pointer null.
    e->ClearGlassElements();
    EXPECT_TRUE(e->GlassCollection->isEmpty());
    e->AddGlassElement(QStringLiteral("A"), v98.get());
    e->FreeGlassElements();
    EXPECT_EQ(e->GlassCollection, nullptr);
    // Freeing twice and asking for the glazed area without a list must both work, the latter
    // giving 0.
    e->FreeGlassElements();
    EXPECT_EQ(e->GetOwnedGlazedArea(), 0);
    // Adding has to cope with the list that was freed above. The element is then destroyed while
    // it still refers to an opening, which covers the destructor as well.
    e->AddGlassElement(QStringLiteral("A"), old.get());
    e.reset();
    // Under AddressSanitizer a freed opening would fail here.
    EXPECT_EQ(v98->getGlassArea(), 1.5);
    EXPECT_EQ(old->getGlassArea(), 2.5);
}

TEST(Element, UvaluesByKind) {
    // Party floors and ceilings and internal elements report 0 whatever was entered, but a party
    // wall keeps its value. Where an unheated space applies, its resistance is added to the
    // reciprocal: 1 / (4 + 0.5) = 0.2222 for U 0.25 and Ru 0.5. An entered 0 must give 0 and not a
    // division by zero. A negative entry is returned unchanged by getUvalue, while its factored
    // value is 0.
    const struct {
        ET type;
        double entered;
        double ru;
        double uvalue;
        double factored;
    } rows[] = {
        {ET::id_PartyFloor, 0.5, 0, 0, 0},
        {ET::id_PartyCeiling, 0.5, 0, 0, 0},
        {ET::id_InternalWall, 0.5, 0, 0, 0},
        {ET::id_InternalFloor, 0.5, 0, 0, 0},
        {ET::id_InternalCeiling, 0.5, 0, 0, 0},
        {ET::id_PartyWall, 0.5, 0, 0.5, 0.5},
        {ET::id_ExposedWall, 0.25, 0.5, 0.25, 1 / (1 / 0.25 + 0.5)},
        {ET::id_ExposedWall, 0.25, 0, 0.25, 0.25},
        {ET::id_ExposedWall, 0, 0.5, 0, 0},
        {ET::id_ExposedWall, 0, 0, 0, 0},
        {ET::id_ExposedWall, -0.2, 0.5, -0.2, 0},
        {ET::id_PartyFloor, 0.5, 0.5, 0, 0},
        {ET::id_InternalWall, 0.5, 0.5, 0, 0},
    };
    for (const auto& row : rows) {
        // Entered as net with no openings, the area is exactly 10, so each heat loss is ten times
        // the U-value.
        const auto e = Element(row.type, row.entered, row.ru, 10, false);
        SCOPED_TRACE(static_cast<int>(row.type));
        EXPECT_DOUBLE_EQ(e->getUvalue(), row.uvalue);
        EXPECT_DOUBLE_EQ(e->getFactoredUvalue(), row.factored);
        EXPECT_DOUBLE_EQ(e->getUA(), 10 * row.uvalue);
        EXPECT_DOUBLE_EQ(e->getFactoredUA(), 10 * row.factored);
    }
    EXPECT_NEAR(Element(ET::id_ExposedWall, 0.25, 0.5)->getFactoredUvalue(), 0.2222, 0.00005);
}

TEST(Element, ProductsOfTheNetArea) {
    // The opening of 2 brings the gross 12 down to a net 10, which makes a heat capacity of 1500
    // and a cost of 400. Using the gross area would give 1800 and 480.
    TGlassElementOld old = OldOpening(2);
    auto e = Element(ET::id_ExposedWall, 0.3, 0, 12, true);
    e->HeatCap = 150;
    e->CostPer = 40;
    e->AddGlassElement(QStringLiteral("A"), &old);
    EXPECT_DOUBLE_EQ(e->getHeatCapA(), 10 * 150.0);
    EXPECT_DOUBLE_EQ(e->getTotalCost(), 10 * 40.0);
    // The setters replace the entered values while the opening stays in the list, so the new net
    // area is 20 - 2 = 18. The factored U-value follows as 1 / (5 + 0.3), about 0.189.
    e->SetArea(20);
    e->SetUvalue(0.2);
    e->SetThermalResOfUnheatedSpace(0.3);
    e->SetPerimeter(4);
    e->ChangeDescription(QStringLiteral("Garage wall"));
    EXPECT_DOUBLE_EQ(e->getNetArea(), 18);
    EXPECT_DOUBLE_EQ(e->getFactoredUvalue(), 1 / (1 / 0.2 + 0.3));
    EXPECT_EQ(e->getPerimeter(), 4);
    EXPECT_EQ(e->Description, QStringLiteral("Garage wall"));
}

TEST(Element, KindsNamesBoxesAndNotionalRows) {
    // An empty box or a notional number of -1 means that the kind has none. The two do not go
    // together: vehicle doors have a notional row but no box, and the old semi-exposed kinds have
    // a box but no notional row. The old semi-exposed floor shares box 29 with the walls, unlike
    // the other floors in 28.
    const struct {
        ET type;
        const char* box;
        int notional;
        bool party;
        bool internal;
    } rows[] = {
        {ET::id_UndefinedElementType, "", -1, false, false},
        {ET::id_PitchedRoofsInsuBetweenJoist, "30", 1, false, false},
        {ET::id_ExposedWall, "29", 4, false, false},
        {ET::id_GroundFloor, "28", 5, false, false},
        {ET::id_OldSemiExposedWall, "29", -1, false, false},
        {ET::id_OldSemiExposedFloor, "29", -1, false, false},
        {ET::id_ExposedFloor, "28", 6, false, false},
        {ET::id_Skillingzz, "30", 8, false, false},
        {ET::id_FlatRoofz, "30", 7, false, false},
        {ET::id_PitchedRoofsIntegratedInsulation, "30", 2, false, false},
        {ET::id_PitchedRoofsInsuBetweenRafters, "30", 3, false, false},
        {ET::id_VehicelDoorsz, "", 9, false, false},
        {ET::id_BasementWallV98SAP, "", -1, false, false},
        {ET::id_BasementFloorV98SAP, "", -1, false, false},
        {ET::id_PartyWall, "", -1, true, false},
        {ET::id_PartyFloor, "", -1, true, false},
        {ET::id_PartyCeiling, "", -1, true, false},
        {ET::id_InternalWall, "", -1, false, true},
        {ET::id_InternalFloor, "", -1, false, true},
        {ET::id_InternalCeiling, "", -1, false, true},
    };
    for (const auto& row : rows) {
        const auto e = Element(row.type, 0.3);
        SCOPED_TRACE(static_cast<int>(row.type));
        EXPECT_EQ(e->getBoxNumber(), QString::fromLatin1(row.box));
        EXPECT_EQ(e->GetPropNotiNum(), row.notional);
        EXPECT_EQ(e->isPartyElement(), row.party);
        EXPECT_EQ(e->isInternalElement(), row.internal);
        // Exposed means neither party nor internal, so the undefined type counts as exposed too.
        EXPECT_EQ(e->isExposedSurfaceElement(), !row.party && !row.internal);
        EXPECT_EQ(e->getElementName(), ElementTypeName(row.type));
    }
    EXPECT_EQ(Element(ET::id_ExposedWall, 0.3)->getElementName(), QStringLiteral("Walls"));
}

TEST(Element, ChecklistKeyFeatures) {
    // The factored U-value of each row is its U-value: no unheated space.
    const struct {
        // Neighbouring rows sit on either side of a limit. Walls pass at 0.27 and fail at 0.28 in
        // the first column, 0.19 and 0.2 in the second, 0.14 and 0.15 for England, 0.17 and 0.18
        // for Wales. A U-value of 0 never passes the two 2012 columns, though it can pass the
        // earlier ones. Party walls fail the first column at every value listed.
        ET type;
        double u;
        bool sap2005;
        bool sap2009;
        bool sap2012England;
        bool sap2012Wales;
    } rows[] = {
        {ET::id_ExposedWall, 0.27, true, false, false, false},
        {ET::id_ExposedWall, 0.28, false, false, false, false},
        {ET::id_ExposedWall, 0.19, true, true, false, false},
        {ET::id_ExposedWall, 0.2, true, false, false, false},
        {ET::id_ExposedWall, 0.17, true, true, false, true},
        {ET::id_ExposedWall, 0.18, true, true, false, false},
        {ET::id_ExposedWall, 0.14, true, true, true, true},
        {ET::id_ExposedWall, 0.15, true, true, false, true},
        {ET::id_ExposedWall, 0, true, true, false, false},
        {ET::id_Skillingzz, 0.17, true, true, false, true},
        {ET::id_Skillingzz, 0.27, true, false, false, false},
        {ET::id_GroundFloor, 0.19, true, true, false, false},
        {ET::id_GroundFloor, 0.2, false, false, false, false},
        {ET::id_GroundFloor, 0.12, true, true, true, true},
        {ET::id_GroundFloor, 0.13, true, true, false, false},
        {ET::id_ExposedFloor, 0.12, true, true, true, true},
        {ET::id_ExposedFloor, 0, true, true, false, false},
        {ET::id_PitchedRoofsInsuBetweenJoist, 0.15, true, false, false, false},
        {ET::id_PitchedRoofsInsuBetweenJoist, 0.16, false, false, false, false},
        {ET::id_PitchedRoofsInsuBetweenJoist, 0.12, true, true, true, true},
        {ET::id_PitchedRoofsInsuBetweenJoist, 0.13, true, false, false, false},
        {ET::id_FlatRoofz, 0.12, true, true, true, true},
        {ET::id_PitchedRoofsIntegratedInsulation, 0.12, true, true, true, true},
        {ET::id_PitchedRoofsInsuBetweenRafters, 0.12, true, true, true, true},
        {ET::id_PitchedRoofsInsuBetweenRafters, 0, true, true, false, false},
        {ET::id_PartyWall, 0.19, false, true, true, true},
        {ET::id_PartyWall, 0.2, false, false, false, false},
        {ET::id_PartyWall, 0, false, true, false, false},
        {ET::id_PartyFloor, 0.1, false, false, false, false},
        {ET::id_InternalWall, 0.1, false, false, false, false},
        {ET::id_VehicelDoorsz, 0.1, false, false, false, false},
        {ET::id_BasementWallV98SAP, 0.1, false, false, false, false},
        {ET::id_BasementFloorV98SAP, 0.1, false, false, false, false},
        {ET::id_OldSemiExposedWall, 0.1, false, false, false, false},
        {ET::id_UndefinedElementType, 0.1, false, false, false, false},
    };
    for (const auto& row : rows) {
        const auto e = Element(row.type, row.u);
        SCOPED_TRACE(testing::Message() << static_cast<int>(row.type) << " U " << row.u);
        EXPECT_EQ(e->IsChecklistKeyFeature(), row.sap2005);
        // Versions 990 and 991 are held to the same expectation although they are asked with
        // different countries. The country makes a difference at 992, where a wall of 0.15 passes
        // for Wales but not for England.
        EXPECT_EQ(e->IsChecklistKeyFeature99(990, England), row.sap2009);
        EXPECT_EQ(e->IsChecklistKeyFeature99(991, Wales), row.sap2009);
        EXPECT_EQ(e->IsChecklistKeyFeature99(992, England), row.sap2012England);
        EXPECT_EQ(e->IsChecklistKeyFeature99(992, Wales), row.sap2012Wales);
    }
}

TEST(Element, KeyFeatureReadsTheFactoredUvalue) {
    // U 0.25 next to an unheated space of Ru 0.5: 0.2222, a 2009 key feature but not a 2012 one.
    const auto wall = Element(ET::id_ExposedWall, 0.25, 0.5);
    EXPECT_TRUE(wall->IsChecklistKeyFeature());
    // The factored 0.2222 is above 0.2, where a wall already fails for version 990, but below the
    // 0.27 that passes the check without a version.
    EXPECT_FALSE(wall->IsChecklistKeyFeature99(990, England));
    // Here the factoring decides the answer: 1 / (1 / 0.14 + 1) is about 0.1228, which passes,
    // while the entered 0.14 lies above the 0.13 at which a roof fails.
    const auto roof = Element(ET::id_FlatRoofz, 0.14, 1.0);
    EXPECT_TRUE(roof->IsChecklistKeyFeature99(992, England));
}
