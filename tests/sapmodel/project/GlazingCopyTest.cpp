/*
 * Copies glazing values to the openings of one dwelling or of a whole project and checks which
 * openings change, which buildings are marked for recalculation, and which values are refused. The
 * fixture builds four buildings with the same four openings, one for each dwelling class and one
 * group, and keeps a snapshot of each opening. After the copy every opening is compared with its
 * snapshot or with the snapshot as the copy should have altered it. The refusal test needs no
 * project and works on the values alone.
 */
#include "sapmodel/project/GlazingCopy.h"

#include "sapmodel/openings/TGlassElementV98.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "sapmodel/texts/SapElementVocabulary.h"
#include "tests/sapmodel/project/FakeBuildings.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Kind = WindowRooflightDoorElements;
using Dwelling = FakeDwelling::Kind;

// Glazing type, frame, air gap, U-value source and description all differ from those in
// TripleGlazingValues, so a field that the copy leaves out cannot pass unnoticed.
TGlassElementV98 CopyFixtureOpening(Kind OpeningKind, double Uvalue, double Area) {
    TGlassElementV98 opening(GlassElementTypesNew::id_DblAir, Uvalue, Area, 1.0,
                             NewBuildingOrientations::id_Back, NewSAPWindowFrames::id_Wood,
                             GlassSpaces::id_6mm, QStringLiteral("Old glazing"), QString(), 0, 3,
                             915, 1200, 2, SourcesOfGlassUvalue::id_Table6e_SourceOfGlassUvalue,
                             OpeningKind, 0.76, 300, 1200, 4, 0.5, -1, false, 0, 0);
    return opening;
}

// A dwelling of the kind with a wall holding a window, a solid door and a half glazed door, and a
// flat roof holding a rooflight; the openings are kept in Openings in that order.
struct CopyFixtureDwelling {
    // Moved into the project by the fixture and null from then on; tests reach the building
    // through GlazingCopy::raw.
    std::unique_ptr<FakeDwelling> Building;
    // Not owned. The pointers stay good after Building has moved, because moving it leaves the
    // dwelling and its elements where they are.
    std::vector<TGlassElementV98*> Openings;
    // Copies of the openings, index for index with Openings, taken before any glazing is copied.
    std::vector<TGlassElementV98> Before;
};

CopyFixtureDwelling MakeCopyFixtureDwelling(Dwelling DwellingKind, BuildingTypes Type) {
    CopyFixtureDwelling d;
    d.Building = std::make_unique<FakeDwelling>(DwellingKind);
    // Replaces the type set by the FakeDwelling constructor, which gives id_NonDwelling for
    // NoDwellingClass, whereas the group has to be an id_MultipleDwellingBuilding.
    d.Building->BuildingType = Type;
    d.Building->ElementCollection =
        std::make_unique<ElementList>(true, StringListDuplicates::Accept);
    const auto element = [&](ElementTypes ElementType, const QString& Guid) {
        auto made =
            std::make_unique<TElement>(ElementType, 0.3, 20, 0, 0, QString(), 0, QString(), 0, 0,
                                       -1, false, false, QString(), 0, 0, 0, Guid, QString());
        // Taken before the element is moved into the collection, so that openings can still be
        // added to it.
        TElement* raw = made.get();
        // The key is made from type and identifier, and the whole-project test finds the wall
        // again by rebuilding it from id_ExposedWall and "{W}".
        d.Building->ElementCollection->add(ElementSortKey(ElementType, Guid), std::move(made));
        return raw;
    };
    TElement* wall = element(ElementTypes::id_ExposedWall, QStringLiteral("{W}"));
    TElement* roof = element(ElementTypes::id_FlatRoofz, QStringLiteral("{R}"));
    // The tests rely on this order: index 0 is the window and index 1 the solid door, the one
    // opening without glazing to change.
    const struct {
        TElement* in;
        Kind kind;
        double u;
        double area;
    } openings[] = {{wall, Kind::id_Window, 2.8, 1.2},
                    {wall, Kind::id_SolidDoor, 3.0, 1.9},
                    {wall, Kind::id_HalfGlazedDoor, 2.9, 1.9},
                    {roof, Kind::id_RLightDblUnder70, 3.1, 0.6}};
    for (const auto& o : openings) {
        // The element receives this very object, and the pointer kept in Openings is later used to
        // see the changes and to look the opening up in its wall.
        auto* opening = new TGlassElementV98(CopyFixtureOpening(o.kind, o.u, o.area));
        // The key contains the glazing type, so an opening whose glazing changes has to be filed
        // again under a new key.
        o.in->AddGlassElement(GlassElementSortKey(opening->NewGlassElementType, o.kind), opening);
        d.Openings.push_back(opening);
        // Copied after the opening was added, so that anything the element sets on it while adding
        // belongs to the state before.
        d.Before.push_back(*opening);
    }
    return d;
}

// A complete set that is accepted as it stands. Its BFRC source is one of those that require a
// description, so the refusal cases can break it by changing one or two fields.
GlazingCopyValues TripleGlazingValues() {
    GlazingCopyValues values;
    values.AirGapCode = GlassSpaces::id_16mm;
    values.AirGapDescription = QString();
    values.Source = SourcesOfGlassUvalue::id_BFRC_SourceOfGlassUvalue;
    values.GValue = 0.45;
    values.Glazing = GlassElementTypesNew::id_TrpArgonLowEHard;
    values.Frame = NewSAPWindowFrames::id_PVCU;
    values.Overshading = 1;
    values.Description = QStringLiteral("BFRC rated triple glazing");
    return values;
}

// The opening as the copy leaves it: the listed fields of the values, the rest as before.
TGlassElementV98 AfterCopy(TGlassElementV98 Opening, const GlazingCopyValues& Values) {
    // Opening came by value, so the snapshot passed in stays as it was. U-value and area are not
    // assigned here: a window of 2.8 and 1.2 is expected to keep its own figures.
    Opening.Frame = Values.Frame;
    Opening.SetAirGapCode(Values.AirGapCode);
    Opening.SetAirGapDescription(Values.AirGapDescription);
    Opening.Overshading = Values.Overshading;
    Opening.SetSourceOfGlassUvalue(Values.Source);
    Opening.BFRC_GWindow = Values.GValue;
    Opening.NewGlassElementType = Values.Glazing;
    Opening.Description = Values.Description;
    return Opening;
}

// Holds a project with one building of each sort, none of them marked for recalculation, so a mark
// found after the copy was made by it.
class GlazingCopy : public ::testing::Test {
protected:
    GlazingCopy() {
        sap2005 = MakeCopyFixtureDwelling(Dwelling::Sap2005, BuildingTypes::id_SAP_V98_Dwellingz);
        sap2012 = MakeCopyFixtureDwelling(Dwelling::Sap2012, BuildingTypes::id_SAP_V99_Dwelling);
        sap970 = MakeCopyFixtureDwelling(Dwelling::Sap970, BuildingTypes::id_Dwelling);
        group = MakeCopyFixtureDwelling(Dwelling::NoDwellingClass,
                                        BuildingTypes::id_MultipleDwellingBuilding);
        project.SetDirtyBit(false);
        for (CopyFixtureDwelling* d : {&sap2005, &sap2012, &sap970, &group}) {
            d->Building->NeedsRecalc = false;
            // Has to happen before the moves below, which empty d->Building. The order of this
            // loop fixes the indexes that the tests use: 0 is SAP 2005, 1 SAP 2012, 2 SAP 9.70 and
            // 3 the group.
            raw.push_back(d->Building.get());
        }
        project.Buildings->add(QStringLiteral("a 2005"), std::move(sap2005.Building));
        project.Buildings->add(QStringLiteral("b 2012"), std::move(sap2012.Building));
        project.Buildings->add(QStringLiteral("c 970"), std::move(sap970.Building));
        project.Buildings->add(QStringLiteral("d group"), std::move(group.Building));
    }

    // Compares the live openings, reached through the kept pointers, with their snapshots.
    static void ExpectUnchanged(const CopyFixtureDwelling& D, const char* Name) {
        for (std::size_t i = 0; i < D.Openings.size(); ++i)
            EXPECT_TRUE(*D.Openings[i] == D.Before[i]) << Name << " opening " << i;
    }
    static void ExpectCopied(const CopyFixtureDwelling& D, const GlazingCopyValues& Values,
                             const char* Name) {
        for (std::size_t i = 0; i < D.Openings.size(); ++i) {
            // Judged by the snapshot rather than the live opening, so that the expectation does
            // not depend on what the copy did. A solid door has no glazing and must equal its
            // snapshot even in a dwelling that was changed.
            const bool solidDoor = D.Before[i].WindowRooflightDoorElement == Kind::id_SolidDoor;
            const TGlassElementV98 expected =
                solidDoor ? D.Before[i] : AfterCopy(D.Before[i], Values);
            EXPECT_TRUE(*D.Openings[i] == expected) << Name << " opening " << i;
        }
    }

    TUvalueAndSAPProject project;
    CopyFixtureDwelling sap2005, sap2012, sap970, group;
    std::vector<TBuilding*> raw; // 2005, 2012, 970, group
};

} // namespace

TEST_F(GlazingCopy, ToTheWholeProjectChangesOnlyTheGlazedOpeningsOfSap2005AndLater) {
    const GlazingCopyValues values = TripleGlazingValues();
    // Three glazed openings, the window, the half glazed door and the rooflight, in each of two
    // dwellings make 6. The selected building is the SAP 2012 one, yet the SAP 2005 dwelling
    // changes too because the last argument asks for the whole project.
    EXPECT_EQ(CopyGlazingToOpenings(values, *raw[1], project, true), 6);
    ExpectCopied(sap2005, values, "SAP 2005");
    ExpectCopied(sap2012, values, "SAP 2012");
    ExpectUnchanged(sap970, "SAP 9.70");
    ExpectUnchanged(group, "group");
    EXPECT_TRUE(project.getDirtyBit());
    EXPECT_TRUE(raw[0]->NeedsRecalc);
    EXPECT_TRUE(raw[1]->NeedsRecalc);
    // Buildings without a changed opening must not be marked, or they would be recalculated for
    // nothing.
    EXPECT_FALSE(raw[2]->NeedsRecalc);
    EXPECT_FALSE(raw[3]->NeedsRecalc);

    // The window is filed under the key of its new glazing type.
    const TElement* wall = raw[0]->ElementCollection->object(raw[0]->ElementCollection->indexOf(
        ElementSortKey(ElementTypes::id_ExposedWall, QStringLiteral("{W}"))));
    ASSERT_NE(wall, nullptr);
    // Looks for the same object as before the copy, so the opening has to be filed anew and not
    // replaced by another one.
    const int window = wall->IndexOfGlassElement(sap2005.Openings[0]);
    ASSERT_GE(window, 0);
    // Changing only the field of the opening would leave it under the key of its old double
    // glazing, and a search by key would then miss it.
    EXPECT_EQ(wall->GlassCollection->key(window),
              GlassElementSortKey(values.Glazing, Kind::id_Window));
}

TEST_F(GlazingCopy, ToThisBuildingChangesOnlyTheSelectedDwelling) {
    const GlazingCopyValues values = TripleGlazingValues();
    // With false only the given building is treated, which leaves its 3 glazed openings.
    EXPECT_EQ(CopyGlazingToOpenings(values, *raw[0], project, false), 3);
    ExpectCopied(sap2005, values, "SAP 2005");
    ExpectUnchanged(sap2012, "SAP 2012");
    EXPECT_TRUE(raw[0]->NeedsRecalc);
    EXPECT_FALSE(raw[1]->NeedsRecalc);
    EXPECT_TRUE(project.getDirtyBit());
}

// An empty text means that the values may be copied; otherwise the text is the message for the
// user. The air gap counts as missing only where it is shown, so the same undefined gap is refused
// in one case and accepted for single glazing.
TEST(GlazingCopyRefusal, TheValuesACopyNeeds) {
    const GlazingCopyValues good = TripleGlazingValues();
    const QString select =
        QStringLiteral("Select Double-glazing air gap, Frame type and Overshading");
    const QString describe = QStringLiteral(
        "For Manufacturer and BFRC U-values, you must enter a description of the glazing.");
    // Starts each case from a fresh copy of the complete values, so a refusal can be put down to
    // the fields changed in that case.
    const auto with = [&](auto Change) {
        GlazingCopyValues values = good;
        Change(values);
        return values;
    };
    const struct {
        const char* name;
        GlazingCopyValues values;
        bool airGapShown;
        QString refusal;
    } cases[] = {
        {"complete", good, true, QString()},
        {"no air gap shown",
         with([](auto& v) { v.AirGapCode = GlassSpaces::id_UndefinedGlasSpace; }), true, select},
        {"no air gap, single glazing",
         with([](auto& v) { v.AirGapCode = GlassSpaces::id_UndefinedGlasSpace; }), false,
         QString()},
        {"no frame", with([](auto& v) { v.Frame = NewSAPWindowFrames::id_UndefinedWindowFrame; }),
         true, select},
        {"no overshading", with([](auto& v) { v.Overshading = -1; }), true, select},
        {"BFRC without description", with([](auto& v) { v.Description.clear(); }), true, describe},
        {"manufacturer without description", with([](auto& v) {
             // Two spaces rather than nothing: a description of blanks must count as missing.
             v.Description = QStringLiteral("  ");
             v.Source = SourcesOfGlassUvalue::id_ManufactureDeclaired_SourceOfGlassUvalue;
         }),
         true, describe},
        {"default without description", with([](auto& v) {
             v.Description.clear();
             // Values from the table need no description, so clearing it is refused only for
             // manufacturer and BFRC sources.
             v.Source = SourcesOfGlassUvalue::id_Table6e_SourceOfGlassUvalue;
         }),
         true, QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GlazingCopyRefusal(c.values, c.airGapShown), c.refusal) << c.name;
}
