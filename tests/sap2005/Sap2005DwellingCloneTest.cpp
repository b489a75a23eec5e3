/*
 * Tests how one dwelling is copied into another. A source house is built from the two-storey
 * fixture with extra inputs and product records, then copied by Clone, in full or in part, or by
 * CloneReplacingElements. The checks look at values and at object addresses, since a right copy
 * must match the source without sharing its objects. They also pin down what stays with the
 * destination: its kind, its parent, a list of fields and, in a part copy, its elements. The later
 * tests compare the replacing copy with a list emptied and filled afresh, which serves as the
 * reference result.
 */
#include "sap2005/TSAP_V98_Dwelling.h"

#include "sap2005/SimplifiedDwellingSetUp.h"
#include "sapmodel/fabric/TElement.h"
#include "sapmodel/openings/TGlassElementV98.h"
#include "tests/sap2005/Sap2005ProductLines.h"
#include "tests/sap2005/Sap2005TestDwelling.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

using Kind = V98SAPTypes;

// The usual destination of a copy. Its kind is passed in here, so the tests can check that Clone
// leaves it alone.
std::unique_ptr<TSAP_V98_Dwelling> NewDwelling() {
    return std::make_unique<TSAP_V98_Dwelling>(Kind::ActualDER_V98SAPTypes);
}

// The house with a few inputs beyond the fixture's, and product records of its own.
std::unique_ptr<TSAP_V98_Dwelling> SourceHouse() {
    // The values set below differ from what the tests expect in a dwelling that was never given
    // them, such as 2.5 against 0 for ZCBox6. That difference is what lets a test tell a copied
    // field from one left alone, so keep new values away from the defaults.
    auto house = MakeTwoStoreyHouse();
    house->NumberOfChimneys = 3;
    house->VentType = BuildingVentilationsV98::id_V98BalancedMechWithRecover;
    house->PrimeFuelName = QStringLiteral("Heating oil");
    house->ZCBox6 = 2.5;
    house->OpenPlanFlat = true;
    // Index 3 is set in both arrays because the tests read the same index back, in the full copy
    // as 7.5 and in the part copy as the destination's own values.
    house->LinearThermalTransmittance[3] = 0.12;
    house->TheralBridegLength[3] = 7.5;
    house->SecondFraction = 0.1;
    house->zVolumeV98[2] = 112.5;
    house->TotalFloorArea = 90;
    house->DwellingVolume = 220.5;
    Sap2005ProductLines::SetProductRecords(*house);
    return house;
}

// Flattens the openings of all elements into one list, element by element. The pointers are not
// owned: they may be followed only while the dwelling and its openings exist.
std::vector<const TGlassElementV98*> OpeningsOf(const TSAP_V98_Dwelling& dwelling) {
    std::vector<const TGlassElementV98*> openings;
    for (int e = 0; e < dwelling.ElementCollection->count(); ++e) {
        const TElement* element = dwelling.ElementCollection->object(e);
        for (int i = 0; i < element->GlassCollection->count(); ++i)
            openings.push_back(element->GlassCollection->object(i)->v98());
    }
    return openings;
}

// A field that a copy leaves as the destination had it: Set gives it a value standing for
// marker 1 (the destination) or 2 (the source), Get reads the marker back.
struct KeptField {
    // Printed when a check fails, since the rows are run in a loop and the line number alone would
    // not tell which field was wrong.
    const char* name;
    std::function<void(TSAP_V98_Dwelling&, int)> set;
    std::function<int(const TSAP_V98_Dwelling&)> get;
};

// The field argument is a callable that returns a reference into the dwelling it is given, so one
// callable serves both writing and reading. It takes a non-const dwelling, hence the const_cast in
// the getter, which only reads. The markers 1 and 2 are exact in floating point, so the cast to
// int loses nothing.
template <class F> KeptField RealField(const char* name, F field) {
    return {name, [field](TSAP_V98_Dwelling& d, int m) { field(d) = m; },
            [field](const TSAP_V98_Dwelling& d) {
                return static_cast<int>(field(const_cast<TSAP_V98_Dwelling&>(d)));
            }};
}
// Marker 1 is stored as true and marker 2 as false. A flag copied by mistake from the source
// therefore reads back as 2 where 1 is expected.
template <class F> KeptField FlagField(const char* name, F field) {
    return {name, [field](TSAP_V98_Dwelling& d, int m) { field(d) = m == 1; },
            [field](const TSAP_V98_Dwelling& d) {
                return field(const_cast<TSAP_V98_Dwelling&>(d)) ? 1 : 2;
            }};
}
// The marker is stored as its digits, so 2 becomes "2" and is parsed back to 2. Text that is not a
// number parses to 0, which matches neither marker and fails the check too.
template <class F> KeptField TextField(const char* name, F field) {
    return {name, [field](TSAP_V98_Dwelling& d, int m) { field(d) = QString::number(m); },
            [field](const TSAP_V98_Dwelling& d) {
                return field(const_cast<TSAP_V98_Dwelling&>(d)).toInt();
            }};
}

// The argument is used twice: as text for the row's name and as a member path after "d.", so an
// array element or a nested member such as Box[25] works too. The "auto&" return type is needed,
// as plain deduction would return a copy and the setter could not reach the dwelling.
#define REAL(f)                                                                                    \
    RealField(                                                                                     \
        #f, [](TSAP_V98_Dwelling & d) -> auto& { return d.f; })
#define FLAG(f)                                                                                    \
    FlagField(                                                                                     \
        #f, [](TSAP_V98_Dwelling & d) -> auto& { return d.f; })
#define TEXT(f)                                                                                    \
    TextField(                                                                                     \
        #f, [](TSAP_V98_Dwelling & d) -> auto& { return d.f; })

} // namespace

// A full copy must bring over elements, openings, project texts, storeys and product records.
// Equal contents are checked together with different addresses, because a copy that shared objects
// would pass a comparison of values alone.
TEST(Sap2005DwellingClone, FullCopyTakesTheElementsAndOpeningsAsNewObjects) {
    auto source = SourceHouse();
    auto copy = NewDwelling();
    copy->Clone(*source, true);

    // Stops the test on a wrong count, because the loop below indexes both lists up to
    // ElementCount.
    ASSERT_EQ(copy->ElementCollection->count(), TwoStoreyHouse::ElementCount);
    for (int i = 0; i < TwoStoreyHouse::ElementCount; ++i) {
        const TElement& from = *source->ElementCollection->object(i);
        const TElement& to = *copy->ElementCollection->object(i);
        EXPECT_NE(&from, &to);
        // Elements are compared by position, so the copy has to keep their order as well as their
        // keys.
        EXPECT_EQ(copy->ElementCollection->key(i), source->ElementCollection->key(i));
        EXPECT_EQ(to.ElementType, from.ElementType);
        EXPECT_EQ(to.GUID, from.GUID);
        EXPECT_EQ(to.getUvalue(), from.getUvalue());
        EXPECT_EQ(to.getUserEnteredArea(), from.getUserEnteredArea());
        EXPECT_EQ(to.getPerimeter(), from.getPerimeter());
        EXPECT_EQ(to.Description, from.Description);
        EXPECT_EQ(to.ElementAreasAreGross, from.ElementAreasAreGross);
        EXPECT_EQ(to.RelativeStory, from.RelativeStory);
    }
    const auto fromOpenings = OpeningsOf(*source);
    const auto toOpenings = OpeningsOf(*copy);
    // Openings under equal keys may stand in another order in the copy.
    ASSERT_EQ(toOpenings.size(), fromOpenings.size());
    // Each source opening is looked up by value among all the copied ones, so its position does
    // not matter. The ASSERT on the search result must come before the dereference, since the end
    // iterator points at nothing.
    for (const TGlassElementV98* from : fromOpenings) {
        const auto same = std::find_if(toOpenings.begin(), toOpenings.end(),
                                       [from](const TGlassElementV98* to) { return *to == *from; });
        ASSERT_NE(same, toOpenings.end()) << from->Description.toStdString();
        EXPECT_NE(*same, from);
    }

    EXPECT_EQ(copy->BuildingProjectStrs, source->BuildingProjectStrs);
    EXPECT_EQ(copy->BuildingClient, source->BuildingClient);
    EXPECT_EQ(copy->HouseType, source->HouseType);
    EXPECT_TRUE(copy->zFloorAreaV98 == source->zFloorAreaV98);
    EXPECT_TRUE(copy->zVolumeV98 == source->zVolumeV98);
    EXPECT_EQ(copy->TotalFloorArea, 90);
    EXPECT_EQ(copy->DwellingVolume, 220.5);
    EXPECT_EQ(copy->LivingArea, TwoStoreyHouse::LivingArea);
    EXPECT_TRUE(copy->OpenPlanFlat);
    EXPECT_EQ(copy->ZCBox6, 2.5);
    EXPECT_EQ(copy->TheralBridegLength[3], 7.5);
    EXPECT_EQ(copy->SecondFraction, 0.1);
    EXPECT_EQ(copy->NumberOfChimneys, 3);
    EXPECT_EQ(copy->PrimeFuelName, QStringLiteral("Heating oil"));
    EXPECT_EQ(copy->BuildingFaces, Orientations::id_S);

    // The copy holds nothing of the source's: it stays whole when the source goes.
    source.reset();
    // The pointers in fromOpenings dangle from here on, as their dwelling is gone. Only the size
    // of that vector may still be used.
    EXPECT_EQ(OpeningsOf(*copy).size(), fromOpenings.size());
    EXPECT_EQ(copy->ElementCollection->object(0)->Description,
              QStringLiteral("Pitched roof, insulated at ceiling level"));
    EXPECT_EQ(copy->Boiler->Model, QStringLiteral("CD32C"));
}

// With false as its second argument, Clone leaves project texts, storey areas, elements and
// junctions as the destination had them, while general inputs such as ventilation, country and the
// boiler still come over.
TEST(Sap2005DwellingClone, PartCopyKeepsProjectStoreysElementsAndJunctions) {
    const auto source = SourceHouse();
    source->Country = Countries::id_Wales;
    auto copy = NewDwelling();
    // The destination gets elements of its own from the same fixture. The lines after it then
    // change some inputs, so that kept values can be told from the source's: LivingArea, for one,
    // is 20 here.
    FillTwoStoreyHouse(*copy);
    copy->BuildingProjectStrs[0] = QStringLiteral("Plot 9");
    copy->HouseType = QStringLiteral("Bungalow");
    copy->zFloorAreaV98[2] = 60;
    copy->zFloorAreaV98[5] = 0;
    copy->LivingArea = 20;
    copy->TheralBridegLength[3] = 1;
    // Taken before the copy, so that the address check afterwards shows the element is the very
    // same object and not an equal one put in its place.
    const TElement* ownFirstElement = copy->ElementCollection->object(0);
    copy->Clone(*source, false);

    EXPECT_EQ(copy->BuildingProjectStrs[0], QStringLiteral("Plot 9"));
    EXPECT_EQ(copy->HouseType, QStringLiteral("Bungalow"));
    EXPECT_EQ(copy->zFloorAreaV98[2], 60);
    EXPECT_EQ(copy->zFloorAreaV98[5], 0);
    EXPECT_EQ(copy->LivingArea, 20);
    // These fields were not set on the destination, while SourceHouse gave them true, 2.5, 0.12
    // and 90. Reading false or 0 here shows the source's values did not come across.
    EXPECT_FALSE(copy->OpenPlanFlat);
    EXPECT_EQ(copy->ZCBox6, 0);
    EXPECT_EQ(copy->TheralBridegLength[3], 1);
    EXPECT_EQ(copy->LinearThermalTransmittance[3], 0);
    EXPECT_EQ(copy->TotalFloorArea, 0);
    EXPECT_EQ(copy->NumberOfStoreys, 2) << "copied, and the same as the fixture's";
    ASSERT_EQ(copy->ElementCollection->count(), TwoStoreyHouse::ElementCount);
    EXPECT_EQ(copy->ElementCollection->object(0), ownFirstElement);
    // The rest comes over.
    EXPECT_EQ(copy->Country, Countries::id_Wales);
    EXPECT_EQ(copy->NumberOfChimneys, 3);
    EXPECT_EQ(copy->VentType, BuildingVentilationsV98::id_V98BalancedMechWithRecover);
    EXPECT_EQ(copy->SecondFraction, 0.1);
    EXPECT_EQ(copy->Boiler->OriginalStr, Sap2005ProductLines::Boiler());
}

// Runs the same table of fields through a full and a part copy. Destination and source get
// different markers, and the destination's marker must survive both.
TEST(Sap2005DwellingClone, FieldsNotCopiedKeepTheDestinationsValues) {
    // A field added to the list of those Clone leaves alone belongs here, wrapped by the macro
    // that fits its type: REAL for numbers, FLAG for booleans, TEXT for strings.
    const KeptField rows[] = {
        TEXT(BuildingDescription),
        TEXT(ProjectAssessorCompanyRelatedPartDisclosure),
        TEXT(UPRN),
        TEXT(EPCReferenceNumber),
        TEXT(MembershipNumber),
        REAL(EPCLanguage_id),
        FLAG(PostPrinout),
        FLAG(emailPrinout),
        FLAG(FaxPrinout),
        FLAG(PreApril1st2005z),
        FLAG(NeedsRecalc),
        REAL(SortFall_LivingArea),
        REAL(SortFall_OtherFloorAreas),
        REAL(SortFall_GroundFloorU),
        REAL(SortFall_FlatRoofU),
        REAL(SortFall_GrossWallU1),
        REAL(SortFall_GrossWallU2),
        REAL(SortFall_WindowU),
        REAL(SortFall_GrossPitchedRoofU1),
        REAL(SortFall_GrossPitchedRoofU2),
        REAL(SortFall_OpeningsAreasPercentOfFloorArea),
        REAL(SortFall_SEDBUKEfficiency),
        REAL(UnModifiedScotishPackage),
        REAL(ScotishPackage),
        FLAG(FileHasBeenSubmittedForEPC),
        // Written by the worksheet.
        REAL(L50ToUseInCalculation),
        REAL(TankVolumeRealToUseInCalculation),
        REAL(TotalRoofArea),
        REAL(Box[25]),
        REAL(ChecklistCIFail),
        TEXT(DynamicEPCRecord.HouseType),
        TEXT(StaticEPCRecord.EPCReferenceNumber),
    };
    const auto source = SourceHouse();
    for (bool fullClone : {true, false}) {
        // A new destination for each pass, so nothing the full copy brought over can affect the
        // part copy.
        auto copy = NewDwelling();
        for (const KeptField& row : rows) {
            // For NeedsRecalc, for example, the copy is set to true (1) and the source to false
            // (2). After Clone the copy must still read 1; a 2 would mean the field had been
            // copied.
            row.set(*copy, 1);
            row.set(*source, 2);
        }
        copy->Clone(*source, fullClone);
        for (const KeptField& row : rows)
            EXPECT_EQ(row.get(*copy), 1) << row.name << (fullClone ? " (full)" : " (part)");
        EXPECT_EQ(copy->V98SAPType, Kind::ActualDER_V98SAPTypes);
        // A top-level dwelling is its own parent. Had the pointer been copied, it would lead into
        // the source and dangle once the source was gone.
        EXPECT_EQ(copy->ParentSAP_V98_Dwelling, copy.get());
        EXPECT_NE(copy->TargetSAP_V98_Dwelling2, nullptr);
    }
}

// The same rule as for a top-level destination, but with other values to keep: the kind is that of
// ratings, the parent is the owner and there is no target dwelling.
TEST(Sap2005DwellingClone, SubDwellingKeepsItsKindAndParent) {
    const auto source = SourceHouse();
    const auto owner = NewDwelling();
    // A reference into the owner, so the owner must live until the last check.
    TSAP_V98_Dwelling& ratings = *owner->RattingsSAP_V98_Dwelling;
    ratings.Clone(*source, true);
    EXPECT_EQ(ratings.V98SAPType, Kind::Ratings_V98SAPTypes);
    EXPECT_EQ(ratings.ParentSAP_V98_Dwelling, owner.get());
    EXPECT_EQ(ratings.TargetSAP_V98_Dwelling2, nullptr);
    EXPECT_EQ(ratings.ElementCollection->count(), TwoStoreyHouse::ElementCount);
}

// Each record is checked twice: a different address from the source's, and equal contents. A part
// copy is enough here, as product records are not among the things it leaves out.
TEST(Sap2005DwellingClone, ProductRecordsAreRecreatedNeverShared) {
    const auto source = SourceHouse();
    auto copy = NewDwelling();
    // Its address is kept to show that Clone neither replaces this unit nor fills it from the
    // source.
    const TCentralMEV_MVHR* ownCentralUnit = copy->CentralMEV_MVHR.get();
    copy->Clone(*source, false);
    EXPECT_NE(copy->Boiler.get(), source->Boiler.get());
    EXPECT_EQ(copy->Boiler->TableStr, QStringLiteral("$103,206"));
    EXPECT_TRUE(*copy->Boiler == *source->Boiler);
    EXPECT_NE(copy->BoilerMaker.get(), source->BoilerMaker.get());
    EXPECT_TRUE(*copy->BoilerMaker == *source->BoilerMaker);
    EXPECT_TRUE(*copy->MechVentMaker == *source->MechVentMaker);
    EXPECT_NE(copy->DeCentralMEV.get(), source->DeCentralMEV.get());
    EXPECT_TRUE(*copy->DeCentralMEV == *source->DeCentralMEV);
    // A SAP 2005 dwelling keeps its own central unit.
    EXPECT_EQ(copy->CentralMEV_MVHR.get(), ownCentralUnit);
    EXPECT_TRUE(copy->CentralMEV_MVHR->OriginalStr.isEmpty());

    // A dwelling of version 990 takes the source's, or an empty one when the source has none.
    Version990Dwelling later;
    later.Clone(*source, false);
    EXPECT_NE(later.CentralMEV_MVHR.get(), source->CentralMEV_MVHR.get());
    EXPECT_TRUE(*later.CentralMEV_MVHR == *source->CentralMEV_MVHR);
    // At this point the later dwelling still holds the unit from the first copy. Copying again
    // from a source without one must put an empty unit in its place, rather than keep the old one
    // or leave a null pointer.
    source->CentralMEV_MVHR.reset();
    later.Clone(*source, false);
    ASSERT_NE(later.CentralMEV_MVHR, nullptr);
    EXPECT_TRUE(later.CentralMEV_MVHR->OriginalStr.isEmpty());
    EXPECT_TRUE(later.CentralMEV_MVHR->TableStr.isEmpty());
}

// Clone does not empty the list first: the fixture's elements stay and the source's are added,
// giving twice the count. A caller that wants only the source's elements has to clear the list
// before, as FreshCopy does.
TEST(Sap2005DwellingClone, FullCopyAppendsToTheElementsThereAre) {
    const auto source = SourceHouse();
    auto copy = MakeTwoStoreyHouse();
    copy->Clone(*source, true);
    EXPECT_EQ(copy->ElementCollection->count(), 2 * TwoStoreyHouse::ElementCount);
}

namespace {

// Every field of the elements and openings of two dwellings is the same, in the same order.
void ExpectSameElementsAndOpenings(const TSAP_V98_Dwelling& Actual,
                                   const TSAP_V98_Dwelling& Expected) {
    // Stricter than the search in the first test: elements and openings must match position by
    // position. The ASSERTs leave only this function, so the calling test carries on after a
    // failure here.
    const ElementList& got = *Actual.ElementCollection;
    const ElementList& want = *Expected.ElementCollection;
    ASSERT_EQ(got.count(), want.count());
    for (int i = 0; i < got.count(); ++i) {
        // The index is added to any failure message inside the loop, since the comparison of whole
        // tuples below does not say which element differed.
        SCOPED_TRACE("element " + std::to_string(i));
        const TElement& a = *got.object(i);
        const TElement& b = *want.object(i);
        EXPECT_EQ(got.key(i), want.key(i));
        // Gathers the fields by value into one tuple, so a single comparison covers them all. A
        // new element field that copies must carry should be added here, or a difference in it
        // goes unnoticed.
        const auto fields = [](const TElement& e) {
            return std::tuple(e.ElementType, e.getUvalue(), e.getUserEnteredArea(),
                              e.getThermalResOfUnheatedSpace(), e.getPerimeter(), e.Description,
                              e.CostPer, e.UvalueFileName, e.zDateStamp, e.SortFall_id,
                              e.ElementAreasAreGross, e.CurtainWall, e.ElementHeatCapConstruction,
                              e.HeatCap, e.PartyWallTypeID, e.RelativeStory, e.GUID, e.LinkedGUID,
                              e.Quorv_DFAFileElementID, e.QuorvRoomID, e.QuorvAdjCondition,
                              e.QuorvElementID, e.QuorvAzimuth, e.QuorvSlope,
                              e.UvalueTConstructionName);
        };
        EXPECT_TRUE(fields(a) == fields(b));
        ASSERT_EQ(a.GlassCollection->count(), b.GlassCollection->count());
        for (int g = 0; g < a.GlassCollection->count(); ++g) {
            EXPECT_EQ(a.GlassCollection->key(g), b.GlassCollection->key(g));
            EXPECT_TRUE(*a.GlassCollection->object(g)->v98() ==
                        *b.GlassCollection->object(g)->v98())
                << "opening " << g;
        }
    }
}

// The objects of a dwelling's elements and openings, in order.
std::vector<const void*> ObjectsOf(const TSAP_V98_Dwelling& Dwelling) {
    // Addresses only, each element followed by its openings, held as void pointers so that both
    // types fit one list. Two equal lists mean the same objects in the same order, whatever their
    // contents.
    std::vector<const void*> objects;
    for (int e = 0; e < Dwelling.ElementCollection->count(); ++e) {
        const TElement* element = Dwelling.ElementCollection->object(e);
        objects.push_back(element);
        for (int g = 0; g < element->GlassCollection->count(); ++g)
            objects.push_back(element->GlassCollection->object(g)->v98());
    }
    return objects;
}

// What the worksheet's copy into a sub-dwelling stands for: the list emptied, then a full copy.
std::unique_ptr<TSAP_V98_Dwelling> FreshCopy(const TSAP_V98_Dwelling& Source) {
    auto copy = NewDwelling();
    // Clearing comes first because Clone appends; anything already in the list would otherwise
    // stay in front of the copied elements.
    copy->ClearElements();
    copy->Clone(Source, true);
    return copy;
}

} // namespace

// The copy the worksheets make into a sub-dwelling at every run assigns the elements and openings
// of the last copy in place while the source has the same shape, and ends field by field and in
// the same order as emptying the list and copying afresh, openings under equal keys included.
TEST(Sap2005DwellingClone, ReplacingCopyReusesTheObjectsOfTheLastAndEndsAsAFreshCopy) {
    const auto source = SourceHouse();
    TElement& wall = *source->ElementCollection->object(0);
    // Three openings under one key, told apart by their areas and descriptions.
    for (int i = 1; i <= 3; ++i)
        AddOpening(wall, NewReferenceOpening(WindowRooflightDoorElements::id_Window,
                                             GlassElementTypesNew::id_DblArgonLowESoft, 1.4, i,
                                             QStringLiteral("same key %1").arg(i),
                                             NewBuildingOrientations::id_Front, 0));

    // The first replacing copy meets a new dwelling with no earlier copy in it, and must already
    // equal a fresh one.
    auto copy = NewDwelling();
    copy->CloneReplacingElements(*source);
    ExpectSameElementsAndOpenings(*copy, *FreshCopy(*source));
    // Remembered so that the next copy, from a source of unchanged shape, can be shown to reuse
    // these objects.
    const std::vector<const void*> objects = ObjectsOf(*copy);

    // What a run or the assessor could have changed in the copy goes back to the source's.
    for (int e = 0; e < copy->ElementCollection->count(); ++e) {
        // The changes touch values only and add or remove nothing, so the shape still matches the
        // source. Any field the in-place assignment forgot would keep its changed value and fail
        // the comparison below.
        TElement& element = *copy->ElementCollection->object(e);
        element.SetUvalue(9);
        element.SetArea(99);
        element.SetThermalResOfUnheatedSpace(0.9);
        element.SetPerimeter(9.9);
        element.Description = QStringLiteral("changed");
        element.CurtainWall = !element.CurtainWall;
        element.HeatCap = 999;
        element.LinkedGUID = QStringLiteral("{linked}");
        element.QuorvRoomID = QStringLiteral("room");
        element.QuorvAzimuth = 90;
        element.UvalueTConstructionName = QStringLiteral("construction");
        for (int g = 0; g < element.GlassCollection->count(); ++g) {
            TGlassElementV98& opening = *element.GlassCollection->object(g)->v98();
            opening.Overshading = 3;
            opening.SetGlassArea(7);
            opening.QuorvRoomID = QStringLiteral("room");
            opening.NumberOff = 5;
            opening.MarkedForDeletion = true;
        }
    }
    // Set to false so that the check below can see it turn true. This is where the replacing copy
    // differs from plain Clone, which leaves the destination's flag as it was.
    copy->NeedsRecalc = false;
    copy->CloneReplacingElements(*source);
    // The same addresses prove reuse; the comparison after it proves that the reused objects carry
    // the source's values again.
    EXPECT_EQ(ObjectsOf(*copy), objects);
    EXPECT_TRUE(copy->NeedsRecalc);
    ExpectSameElementsAndOpenings(*copy, *FreshCopy(*source));

    // Another shape: one more opening, then one element fewer.
    AddOpening(wall, NewReferenceOpening(WindowRooflightDoorElements::id_Window,
                                         GlassElementTypesNew::id_DblArgonLowESoft, 1.4, 4,
                                         QStringLiteral("same key 4"),
                                         NewBuildingOrientations::id_Front, 0));
    // Addresses are not compared after a change of shape, as reuse is expected only while the
    // shapes agree. Only the contents and their order count here.
    copy->CloneReplacingElements(*source);
    ExpectSameElementsAndOpenings(*copy, *FreshCopy(*source));
    const int last = source->ElementCollection->count() - 1;
    // This list belongs to the element about to be removed, so its openings are dealt with first
    // and the reference is not used after removeAt.
    GlassElementList& removedOpenings = *source->ElementCollection->object(last)->GlassCollection;
    for (int g = 0; g < removedOpenings.count(); ++g)
        removedOpenings.object(g)->DeleteOpening();
    source->ElementCollection->removeAt(last);
    copy->CloneReplacingElements(*source);
    ExpectSameElementsAndOpenings(*copy, *FreshCopy(*source));
    // Checks the count against the fixture as well, because comparing two copies would not notice
    // if both had kept the removed element.
    EXPECT_EQ(copy->ElementCollection->count(), TwoStoreyHouse::ElementCount - 1);
}
