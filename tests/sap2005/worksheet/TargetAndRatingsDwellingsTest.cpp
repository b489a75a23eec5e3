/*
 * Covers the two sub-dwellings an actual dwelling owns: the target, filled with reference fabric,
 * openings and heating, and the ratings dwelling, a copy of the actual one with a few
 * substitutions. Some tests call FillTargetDwelling or FillRatingsDwelling on a prepared dwelling
 * and look at the inputs they leave. Others run RecalcV98 on the actual dwelling, which fills and
 * calculates both, and then read the sub-dwellings it holds. The last tests compare entered inputs
 * and boxes around repeated runs, to show that working values do not leak into the entry and that
 * a second run starts afresh.
 */
#include "sap2005/worksheet/TargetAndRatingsDwellings.h"

#include "core/text/NumberFormat.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sapmodel/openings/TGlassElementV98.h"
#include "sapmodel/texts/SapElementVocabulary.h"
#include "tests/sap2005/Sap2005TestDwelling.h"
#include "tests/sap2005/support/InputsWrittenByRuns.h"
#include "tests/sap2005/support/Sap2005HouseVariants.h"
#include "tests/support/ScriptedUserInteraction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

namespace House = TwoStoreyHouse;

// A small actual dwelling for the target's openings: floor area and elements given.
struct TestElement {
    ElementTypes type;
    double area;
    double ru;
    const char* description;
};
std::unique_ptr<TSAP_V98_Dwelling>
SmallDwelling(double FloorArea, const std::vector<TestElement>& Elements, bool Gross = true) {
    // All elements get a U-value of 0.3. The Gross setting goes to the dwelling and to each
    // element alike, as the two have to agree on how the areas were entered.
    auto d = std::make_unique<TSAP_V98_Dwelling>(V98SAPTypes::ActualDER_V98SAPTypes);
    d->ElementAreasAreGross = Gross;
    d->TotalFloorArea = FloorArea;
    int n = 0;
    for (const TestElement& e : Elements) {
        // The counter is padded to twelve digits, so the second element ends in 000000000002. The
        // sort key is built from type and GUID; padding keeps text order equal to number order,
        // with 2 before 10, so elements of one type stay in the order given.
        const QString guid =
            QStringLiteral("{00000000-0000-0000-0000-%1}").arg(++n, 12, 10, QLatin1Char('0'));
        auto element = std::make_unique<TElement>(
            e.type, 0.3, e.area, e.ru, 0, QString::fromLatin1(e.description), 0, QString(), 0, 0,
            -1, Gross, false, QString(), 0, 0, 0, guid, QString());
        const QString key = ElementSortKey(e.type, guid);
        d->ElementCollection->add(key, std::move(element));
    }
    return d;
}

// Holds copies of the compared values and no pointers into the dwelling, so a list of these stays
// valid after the dwelling is filled again.
struct OpeningSeen {
    QString wall;
    QString description;
    WindowRooflightDoorElements kind;
    double area;
    double u;
    GlassElementTypesNew glazing;
};
// Flattens the openings of all elements into one list, in collection order and with the name of
// the wall that carries each. Tests use it both to count openings and to see where they were
// placed.
std::vector<OpeningSeen> OpeningsOf(const TSAP_V98_Dwelling& d) {
    std::vector<OpeningSeen> seen;
    for (int e = 0; e < d.ElementCollection->count(); ++e) {
        const TElement& element = *d.ElementCollection->object(e);
        // An element may have no glass collection at all, and the pointer is then null.
        if (!element.GlassCollection)
            continue;
        for (int i = 0; i < element.GlassCollection->count(); ++i) {
            const TGlassElementV98& o = *element.GlassCollection->object(i)->v98();
            seen.push_back({element.Description, o.Description, o.getWindowRooflightDoorElement(),
                            o.getGlassArea(), o.GetGlassUvalue(false), o.NewGlassElementType});
        }
    }
    return seen;
}

// Returns the first element with exactly this description, or null. Callers that dereference the
// result straight away rely on the name being present in the house.
const TElement* ElementNamed(const TSAP_V98_Dwelling& d, const QString& Description) {
    for (int i = 0; i < d.ElementCollection->count(); ++i)
        if (d.ElementCollection->object(i)->Description == Description)
            return d.ElementCollection->object(i);
    return nullptr;
}

} // namespace

TEST(Sap2005TargetDwelling, ReferenceOpeningsOnTheLargestWallNextToNoUnheatedSpace) {
    using T = ElementTypes;
    // G is the smaller of a quarter of the floor area and the exposed wall area. The door takes
    // 1.85 of it and the glazing the rest, but not less than 0: 25 - 1.85 = 23.15 and 10 - 1.85 =
    // 8.15, while 1.5 leaves nothing, so there the two openings together exceed G.
    const struct {
        double floorArea;
        std::vector<TestElement> elements;
        double G;
        // A wall next to an unheated space cannot receive the openings but does count towards G.
        // In the last row the garage wall alone gives 20; with the basement and semi-exposed walls
        // counted too, the quarter of the floor area, 25, would be the limit instead.
        const char* wall; // receiving wall, none when empty
        double glazing;
    } rows[] = {
        // 100 m2 and 140 m2 of walls: G = 25 on the largest wall next to no unheated space.
        {100,
         {{T::id_ExposedWall, 40, 0, "left"},
          {T::id_ExposedWall, 50, 0, "right"},
          {T::id_ExposedWall, 50, 0.3, "garage"},
          {T::id_PitchedRoofsInsuBetweenJoist, 50, 0, "roof"}},
         25,
         "right",
         23.15},
        // 60 m2 of floor and 10 m2 of walls: G = 10.
        {60,
         {{T::id_ExposedWall, 4, 0, "small"}, {T::id_ExposedWall, 6, 0, "large"}},
         10,
         "large",
         8.15},
        // Little floor area: the door keeps 1.85 and the glazing has none.
        {6, {{T::id_ExposedWall, 30, 0, "wall"}}, 1.5, "wall", 0},
        // No exposed wall next to no unheated space: no openings; basement walls and semi-exposed
        // walls do not count towards G.
        {100,
         {{T::id_ExposedWall, 20, 0.5, "garage"},
          {T::id_BasementWallV98SAP, 30, 0, "basement"},
          {T::id_OldSemiExposedWall, 30, 0, "semi"}},
         20,
         "",
         0},
    };
    for (const auto& row : rows) {
        const auto actual = SmallDwelling(row.floorArea, row.elements);
        EXPECT_NEAR(ReferenceOpeningArea(*actual), row.G, 1e-12);
        TSAP_V98_Dwelling& target = *actual->TargetSAP_V98_Dwelling2;
        // Just the fill is called, without a calculation, so the openings examined are exactly
        // those it placed.
        FillTargetDwelling(*actual, target);
        const auto openings = OpeningsOf(target);
        // With no wall to receive them the openings are left out altogether, although G is 20 in
        // that row, so the checks on two openings do not apply.
        if (QLatin1String(row.wall).isEmpty()) {
            EXPECT_TRUE(openings.empty());
            continue;
        }
        // The code below indexes both entries, so a wrong count has to end the test here.
        ASSERT_EQ(openings.size(), 2u) << row.wall;
        for (const OpeningSeen& o : openings)
            EXPECT_EQ(o.wall, QLatin1String(row.wall));
        // Which of the two comes first depends on the sort order of the glass collection, so they
        // are told apart by kind and not by position.
        const auto& glazing =
            openings[0].kind == WindowRooflightDoorElements::id_Window ? openings[0] : openings[1];
        const auto& door =
            openings[0].kind == WindowRooflightDoorElements::id_Window ? openings[1] : openings[0];
        EXPECT_EQ(glazing.description, QStringLiteral("Reference Glazing"));
        EXPECT_NEAR(glazing.area, row.glazing, 1e-12);
        EXPECT_EQ(door.description, QStringLiteral("Reference Door"));
        EXPECT_EQ(door.kind, WindowRooflightDoorElements::id_SolidDoor);
        EXPECT_DOUBLE_EQ(door.area, 1.85);
        for (const OpeningSeen& o : openings) {
            EXPECT_DOUBLE_EQ(o.u, 2.0);
            EXPECT_EQ(o.glazing, GlassElementTypesNew::id_DblAirLowEHard);
        }
    }
}

TEST(Sap2005TargetDwelling, NetAreasKeepTheGrossWall) {
    // Areas entered net: the actual wall of 34 m2 net with 6 m2 of windows is 40 m2 gross; with
    // G = 25 the target wall is entered as 15 m2 net and stays 40 gross.
    const auto actual = SmallDwelling(100, {{ElementTypes::id_ExposedWall, 34, 0, "wall"}}, false);
    TElement& wall = *actual->ElementCollection->object(0);
    auto* window = new TGlassElementV98(
        GlassElementTypesNew::id_DblAirLowESoft, 2.0, 6, 1.0, NewBuildingOrientations::id_Front,
        NewSAPWindowFrames::id_PVCU, GlassSpaces::id_16mm, QString(), QString(), 0, 0, 0, 0, 2,
        SourcesOfGlassUvalue::id_Table6e_SourceOfGlassUvalue,
        WindowRooflightDoorElements::id_Window, 0, 0, 0, 0, 0, -1, false, 0, 0);
    wall.AddGlassElement(
        GlassElementSortKey(window->NewGlassElementType, window->getWindowRooflightDoorElement()),
        window);
    // Guards the set-up: the window must already count in the gross area. If the fill started from
    // 34 instead of 40, the target wall would come out at 34 - 25 = 9 and not 15.
    ASSERT_DOUBLE_EQ(wall.getGrossArea(), 40);
    TSAP_V98_Dwelling& target = *actual->TargetSAP_V98_Dwelling2;
    FillTargetDwelling(*actual, target);
    const TElement& targetWall = *target.ElementCollection->object(0);
    // The target keeps the way areas were entered. If it switched to gross, the entered 15 would
    // be read as the whole wall, openings included, and the heat loss area would be wrong.
    EXPECT_FALSE(target.ElementAreasAreGross);
    EXPECT_DOUBLE_EQ(targetWall.getUserEnteredArea(), 15);
    EXPECT_DOUBLE_EQ(targetWall.getNetArea(), 15);
    EXPECT_DOUBLE_EQ(targetWall.getGrossArea(), 40);
}

TEST(Sap2005TargetDwelling, ReferenceUvaluesByCountryAndPackage) {
    using T = ElementTypes;
    // England has one value for each type, while Scotland's may depend on the package: walls
    // improve in package 6, floors in packages 3 and 6, and roofs stay the same throughout. No
    // reference value equals the 0.3 that the small dwelling starts with, so a type whose
    // reference is not applied shows up.
    const struct {
        T type;
        double england;
        double scotland[6]; // by package 1 to 6
    } rows[] = {
        {T::id_PitchedRoofsInsuBetweenJoist, 0.16, {0.16, 0.16, 0.16, 0.16, 0.16, 0.16}},
        {T::id_FlatRoofz, 0.16, {0.16, 0.16, 0.16, 0.16, 0.16, 0.16}},
        {T::id_Skillingzz, 0.16, {0.16, 0.16, 0.16, 0.16, 0.16, 0.16}},
        {T::id_ExposedWall, 0.35, {0.25, 0.25, 0.25, 0.25, 0.25, 0.20}},
        {T::id_BasementWallV98SAP, 0.35, {0.25, 0.25, 0.25, 0.25, 0.25, 0.20}},
        {T::id_OldSemiExposedWall, 0.35, {0.25, 0.25, 0.25, 0.25, 0.25, 0.20}},
        {T::id_GroundFloor, 0.25, {0.22, 0.22, 0.20, 0.22, 0.22, 0.20}},
        {T::id_ExposedFloor, 0.25, {0.22, 0.22, 0.20, 0.22, 0.22, 0.20}},
        {T::id_BasementFloorV98SAP, 0.25, {0.22, 0.22, 0.20, 0.22, 0.22, 0.20}},
        // Types without a reference keep their own U-value (0.3 in the small dwelling).
        {T::id_PartyWall, 0.3, {0.3, 0.3, 0.3, 0.3, 0.3, 0.3}},
        {T::id_VehicelDoorsz, 0.3, {0.3, 0.3, 0.3, 0.3, 0.3, 0.3}},
    };
    for (const auto& row : rows) {
        struct Case {
            Countries country;
            int package;
            double u;
        };
        // England does not go by package, so one case is enough for it; the Scottish column is
        // indexed from 0 while packages count from 1.
        std::vector<Case> cases = {{Countries::id_England, 1, row.england}};
        for (int package = 1; package <= 6; ++package)
            cases.push_back({Countries::id_Scotland, package, row.scotland[package - 1]});
        for (const auto& c : cases) {
            const auto actual = SmallDwelling(100, {{row.type, 20, 0, "element"}});
            actual->Country = c.country;
            // Set by hand because only the fill runs here. In a full run the package follows from
            // the main fuel, as the test of every package below shows.
            actual->ScotishPackage = c.package;
            FillTargetDwelling(*actual, *actual->TargetSAP_V98_Dwelling2);
            const TElement& element =
                *actual->TargetSAP_V98_Dwelling2->ElementCollection->object(0);
            EXPECT_DOUBLE_EQ(element.getUvalue(), c.u)
                << static_cast<int>(row.type) << " package " << c.package;
            EXPECT_EQ(element.SortFall_id, -1);
        }
    }
}

TEST(Sap2005TargetDwelling, SmallDwellingRuleOnBothSidesOf80SquareMetres) {
    // Extract fans: 2 up to 80 m2 and 3 above, in Scotland 3 and 4. Reference openings: a
    // quarter of the floor area, or the gross exposed wall area when that is smaller (here
    // 20.5 m2 of wall, so 82 m2 is the edge).
    const struct {
        // The last two rows lie on either side of the wall limit: 81.99 / 4 = 20.4975 is still
        // below the 20.5 of wall, but 82.01 / 4 = 20.5025 is above it and is cut to 20.5. The fan
        // step lies elsewhere, between 80 and 80.01, so the two rules are tested apart.
        Countries country;
        double floorArea;
        int fans;
        double openings;
    } rows[] = {
        {Countries::id_England, 80, 2, 20},         {Countries::id_England, 80.01, 3, 20.0025},
        {Countries::id_Scotland, 80, 3, 20},        {Countries::id_Scotland, 80.01, 4, 20.0025},
        {Countries::id_England, 81.99, 3, 20.4975}, {Countries::id_England, 82.01, 3, 20.5},
    };
    for (const auto& row : rows) {
        const auto actual =
            SmallDwelling(row.floorArea, {{ElementTypes::id_ExposedWall, 20.5, 0, "wall"}});
        actual->Country = row.country;
        actual->ScotishPackage = 1;
        FillTargetDwelling(*actual, *actual->TargetSAP_V98_Dwelling2);
        const TSAP_V98_Dwelling& t = *actual->TargetSAP_V98_Dwelling2;
        EXPECT_EQ(t.NumberOfFans, row.fans) << row.floorArea;
        // Glazing and door are added up because together they make the reference opening area
        // whenever that is at least the 1.85 of the door.
        double area = 0;
        for (const OpeningSeen& o : OpeningsOf(t))
            area += o.area;
        EXPECT_NEAR(area, row.openings, 1e-9) << row.floorArea;
    }
}

TEST(Sap2005TargetDwelling, EnglishTargetWhateverAnEarlierScottishRunLeft) {
    const auto house = MakeNamedVariant(NamedVariant::Scotland);
    // This run leaves a Scottish package 6 target behind, with solar collectors, a flue and
    // thicker cylinder insulation. The English fill has to overwrite all of that: a zero it merely
    // took for granted, such as the collector area, would keep its Scottish value.
    house->RecalcV98(false, false, false);
    house->Country = Countries::id_England;
    house->PrimeFuelName = QStringLiteral("Gas (mains)");
    house->RecalcV98(false, false, false);
    const TSAP_V98_Dwelling& t = *house->TargetSAP_V98_Dwelling2;

    EXPECT_EQ(t.V98SAPType, V98SAPTypes::TargetTER_V98_SAPTypes);
    EXPECT_EQ(t.Country, Countries::id_England);
    EXPECT_EQ(t.ParentSAP_V98_Dwelling, house.get());
    EXPECT_EQ(t.zFloorAreaV98, house->zFloorAreaV98);
    EXPECT_DOUBLE_EQ(t.LivingArea, House::LivingArea);
    EXPECT_EQ(t.NumberOfStoreys, 2);
    EXPECT_EQ(t.NumberOfChimneys, 0);
    EXPECT_EQ(t.NumberOfFlues, 0);
    EXPECT_EQ(t.NumberOfFans, 3); // 90 m2
    EXPECT_DOUBLE_EQ(t.PercentDraughtStripped, 100);
    EXPECT_DOUBLE_EQ(t.L50Value, 10);
    EXPECT_TRUE(t.UserSpecifiedHtb);
    // The bridging is entered as a total heat loss and not as a rate: 0.11 for each square metre
    // of the actual dwelling's exposed surface. The check after it makes sure that area is not 0,
    // since both sides would then agree without proving anything.
    EXPECT_NEAR(t.UserSpecifiedHtbValue, 0.11 * house->TotalExposedSurfaceArea, 1e-12);
    EXPECT_GT(house->TotalExposedSurfaceArea, 0);
    EXPECT_DOUBLE_EQ(t.SolarPannelArea, 0);
    EXPECT_DOUBLE_EQ(t.HotWaterTankInsulationThickness, 35);
    EXPECT_EQ(t.TankHeater, HotWaterHeatings::id_BoilerFeedz);
    EXPECT_FALSE(t.InsulatedPrimary);
    EXPECT_DOUBLE_EQ(t.LowEnergyLightingFraction, 0.3);
    EXPECT_DOUBLE_EQ(t.TankVolumeRealUserEntered, 150);
    EXPECT_EQ(t.PrimeHeatingGroup, HeatingSystemGroups::id_Wet);
    EXPECT_EQ(t.PrimeSubGroupName, QStringLiteral("Gas boilers (including LPG) 1998 or later"));
    EXPECT_EQ(t.PrimeTypeName, QStringLiteral("Condensing with automatic ignition"));
    EXPECT_EQ(t.PrimeControlsName, QStringLiteral("Programmer + roomstat + TRVs"));
    EXPECT_EQ(t.PrimeFuelName, QStringLiteral("Gas (mains)"));
    EXPECT_EQ(t.SecondHeatingGroup, HeatingSystemGroups::id_Room);
    EXPECT_EQ(t.SecondSubGroupName, QStringLiteral("Electric (direct acting)"));
    EXPECT_EQ(t.SecondTypeName, QStringLiteral("Panel, convector or radiant heaters"));
    EXPECT_EQ(t.SecondFuelName, QStringLiteral("Standard tariff"));
    EXPECT_TRUE(t.SecondControlsName.isEmpty());
    EXPECT_DOUBLE_EQ(t.DeclaredSEDBUK, 78);
    EXPECT_EQ(t.SourceOfBoilerEff, SourceOfBoilerEffs::id_SourceOfBoilerEffsSEDBUK);

    // The elements: one for each of the house's, reference U-values, the openings on the largest
    // wall (front and back are equal: the first in the list).
    ASSERT_EQ(t.ElementCollection->count(), House::ElementCount);
    const auto openings = OpeningsOf(t);
    ASSERT_EQ(openings.size(), 2u);
    // Two storeys of 45 m2 make 90, and a quarter of that is 22.5. The next line pins the result,
    // so that a change to the house which let the wall area decide would be noticed.
    const double G = std::min(0.25 * 2 * House::StoreyArea,
                              House::FrontWallArea + House::BackWallArea + House::SideWallArea);
    EXPECT_DOUBLE_EQ(G, 22.5);
    for (const OpeningSeen& o : openings)
        EXPECT_NEAR(o.area, o.kind == WindowRooflightDoorElements::id_Window ? G - 1.85 : 1.85,
                    1e-12);

    // The fixed names found their rows although the target's run is silent.
    EXPECT_TRUE(TestUser().messages().empty());
    // The target's problems are looked at directly, and those on the house must all be of the
    // actual dwelling's own kind: neither sub-dwelling may have contributed any.
    EXPECT_TRUE(t.getRunProblems().empty());
    for (const RunProblem& problem : house->getRunProblems())
        EXPECT_EQ(problem.DwellingKind, V98SAPTypes::ActualDER_V98SAPTypes)
            << problem.What.toStdString();
    // The names set by the fill are only text. The run looks them up and keeps the rows it found
    // in these Global members, so this is the proof that each name matched a row.
    EXPECT_EQ(t.GlobalPrimeHeatingSystem.zSystemName,
              QLatin1String(ReferenceHeating::CondensingGasBoiler));
    EXPECT_EQ(t.GlobalSecondSystem.zSystemName, QLatin1String(ReferenceHeating::PanelHeaters));
    EXPECT_EQ(t.GlobalPrimHeatingControl.ControlsName,
              QLatin1String(ReferenceHeating::RoomstatAndTrvs));
}

TEST(Sap2005TargetDwelling, ScottishPackageSix) {
    // An anthracite boiler: evacuated tube collectors of 4 m2 with a 75 litre store, a dual
    // immersion cylinder with 50 mm of foam, walls of 0.20 and windows of 1.5 with soft low-E.
    const auto house = MakeNamedVariant(NamedVariant::Scotland);
    house->RecalcV98(false, false, false);
    // The package is worked out during the run and all the expectations below belong to package 6,
    // so any other value makes them meaningless.
    ASSERT_EQ(house->ScotishPackage, 6);
    const TSAP_V98_Dwelling& t = *house->TargetSAP_V98_Dwelling2;
    EXPECT_DOUBLE_EQ(t.SolarPannelArea, 4);
    EXPECT_EQ(t.SolarCollectorType, SolarCollectorTypes::id_EvacTubeSolarCollectorType);
    EXPECT_EQ(t.SolarTankDirection, SolarTankDirections::id_SESWSolarTankDirection);
    EXPECT_EQ(t.SolarPannelPitch, SolarPannelPitchs::id_45SolarPannelPitch);
    EXPECT_EQ(t.SolarPannelsOvershading, 3);
    EXPECT_DOUBLE_EQ(t.SolarTankVolume, 75);
    EXPECT_DOUBLE_EQ(t.SolarZeroLossEff, 0.6);
    EXPECT_DOUBLE_EQ(t.SolarCollectorHeatLossCoef, 3.0);
    EXPECT_EQ(t.TankHeater, HotWaterHeatings::id_DualElecImmersion);
    EXPECT_EQ(t.HotWaterTankInsulationType, Jackets::id_Foam);
    EXPECT_DOUBLE_EQ(t.HotWaterTankInsulationThickness, 50);
    EXPECT_TRUE(t.InsulatedPrimary);
    EXPECT_DOUBLE_EQ(t.LowEnergyLightingFraction, 0.5);
    EXPECT_EQ(t.NumberOfFlues, 1);
    // The house has 90 m2, above the limit of 80, which gives 3 fans in England and one more in
    // Scotland.
    EXPECT_EQ(t.NumberOfFans, 4);
    EXPECT_FALSE(t.EnterThermalBridgingYvalue);
    // Again a total and not a rate: 0.06 for each square metre of exposed surface, which is why
    // entering a y-value is switched off above.
    EXPECT_NEAR(t.UserSpecifiedHtbValue, 0.06 * house->TotalExposedSurfaceArea, 1e-12);
    EXPECT_DOUBLE_EQ(ElementNamed(t, QStringLiteral("Front wall"))->getUvalue(), 0.20);
    EXPECT_DOUBLE_EQ(ElementNamed(t, QStringLiteral("Ground floor slab"))->getUvalue(), 0.20);
    for (const OpeningSeen& o : OpeningsOf(t)) {
        EXPECT_DOUBLE_EQ(o.u, 1.5);
        EXPECT_EQ(o.glazing, GlassElementTypesNew::id_DblAirLowESoft);
    }
    // The Scottish simplified heating of package 6 found its rows.
    EXPECT_EQ(t.PrimeFuelName, QStringLiteral("Anthracite"));
    EXPECT_EQ(t.GlobalPrimeHeatingSystem.zSystemName,
              QLatin1String(ReferenceHeating::AutoFeedBoiler));
    EXPECT_EQ(t.GlobalSecondSystem.zSystemName, QLatin1String(ReferenceHeating::PanelHeaters));
    EXPECT_TRUE(t.getRunProblems().empty());
}

TEST(Sap2005TargetDwelling, TargetFiguresComeBackToTheActualDwelling) {
    const auto house = MakeNamedVariant(NamedVariant::Heated);
    house->RecalcV98(false, false, false);
    const TSAP_V98_Dwelling& t = *house->TargetSAP_V98_Dwelling2;
    // The target's run works these figures out and the actual dwelling receives them. The target
    // also holds its own figures in its Target members, so reading them from either dwelling gives
    // the same result.
    EXPECT_DOUBLE_EQ(house->zTarget_Cl, t.zCl_value);
    EXPECT_DOUBLE_EQ(house->Target_Ch, t.Ch_value);
    EXPECT_DOUBLE_EQ(t.zTarget_Cl, t.zCl_value);
    EXPECT_DOUBLE_EQ(t.Target_Ch, t.Ch_value);
    EXPECT_DOUBLE_EQ(house->NITypicalNewBuild, t.NITypicalNewBuild);
}

TEST(Sap2005RatingsDwelling, CopyOfTheActualDwellingWithItsSubstitutions) {
    const struct {
        Countries country;
        bool secondary;
        bool substituted;
        HeatingSystemGroups group;
        const char* type;
        double lighting;
    } rows[] = {
        // England without secondary heating: electric panel heaters; 30 % low-energy lighting.
        {Countries::id_England, false, false, HeatingSystemGroups::id_Room,
         "Panel, convector or radiant heaters", 0.3},
        // England with its own gas fire: kept.
        {Countries::id_England, true, false, HeatingSystemGroups::id_Room, House::SecondType, 0.3},
        // Scotland, whose run put the default secondary heating in place: none in the copy; the
        // lighting as entered.
        {Countries::id_Scotland, false, true, HeatingSystemGroups::id_UndefinedHeatingSystemGroup,
         "", 0.45},
    };
    for (const auto& row : rows) {
        const auto house = MakeNamedVariant(NamedVariant::Heated);
        house->Country = row.country;
        // Neither the 0.3 put in for England nor any likely default, so the lighting check tells a
        // substituted value from a copied one.
        house->LowEnergyLightingFraction = 0.45;
        if (!row.secondary) {
            house->SecondHeatingGroup = HeatingSystemGroups::id_UndefinedHeatingSystemGroup;
            house->SecondSubGroupName.clear();
            house->SecondTypeName.clear();
            house->SecondControlsName.clear();
            house->SecondFuelName.clear();
        }
        // While the substitution is in place the fields look just like panel heaters a user has
        // entered. The fill cannot tell the difference from them, so the flag passed to it has to
        // say that the dwelling really has none.
        if (row.substituted) {
            // As the run has it while the substitution is in place.
            house->SecondHeatingGroup = HeatingSystemGroups::id_Room;
            house->SecondTypeName = QStringLiteral("Panel, convector or radiant heaters");
        }
        TSAP_V98_Dwelling& ratings = *house->RattingsSAP_V98_Dwelling;
        // Twice: the second fill frees the elements of the first.
        for (int run = 0; run < 2; ++run)
            FillRatingsDwelling(*house, row.substituted, ratings);
        // The count must be that of one fill. A fill that added to the elements already there
        // would give twice as many.
        EXPECT_EQ(ratings.ElementCollection->count(), House::ElementCount);
        EXPECT_EQ(OpeningsOf(ratings).size(), static_cast<std::size_t>(House::OpeningCount));
        EXPECT_EQ(ratings.V98SAPType, V98SAPTypes::Ratings_V98SAPTypes);
        EXPECT_EQ(ratings.SecondHeatingGroup, row.group);
        EXPECT_EQ(ratings.SecondTypeName, QLatin1String(row.type));
        EXPECT_DOUBLE_EQ(ratings.LowEnergyLightingFraction, row.lighting);
        // The main heating and the draught-stripping are not among the substitutions, so they must
        // match the actual dwelling.
        EXPECT_EQ(ratings.PrimeTypeName, house->PrimeTypeName);
        EXPECT_DOUBLE_EQ(ratings.PercentDraughtStripped, House::PercentDraughtStripped);
    }
}

TEST(Sap2005RatingsDwelling, ScottishRunLeavesTheCopyWithoutSecondaryHeating) {
    auto house = MakeNamedVariant(NamedVariant::Scotland);
    house->SecondHeatingGroup = HeatingSystemGroups::id_UndefinedHeatingSystemGroup;
    // A text left over beside an undefined group. The ratings copy must come out empty, while the
    // actual dwelling must keep it as entered.
    house->SecondSubGroupName = QStringLiteral("own sub-group");
    house->RecalcV98(false, false, false);
    const TSAP_V98_Dwelling& ratings = *house->RattingsSAP_V98_Dwelling;
    EXPECT_EQ(ratings.SecondHeatingGroup, HeatingSystemGroups::id_UndefinedHeatingSystemGroup);
    EXPECT_TRUE(ratings.SecondSubGroupName.isEmpty());
    EXPECT_TRUE(ratings.SecondFuelName.isEmpty());
    // The actual dwelling has its own fields back.
    EXPECT_EQ(house->SecondHeatingGroup, HeatingSystemGroups::id_UndefinedHeatingSystemGroup);
    EXPECT_EQ(house->SecondSubGroupName, QStringLiteral("own sub-group"));
}

TEST(Sap2005TargetAndRatings, TerAgainstDerAsPrinted) {
    // TER and DER are compared as the two-decimal texts that are printed, and equal texts pass.
    // Cutting 19.99 x 100 down to a whole number would give 1998, the same as for 19.98, and the
    // failure in the third row would be missed; the comparison has to withstand that.
    const struct {
        double ter, der;
        bool fail;
    } rows[] = {
        {25.2, 25.204, false},                       // both print as 25.20
        {25.2, 25.3, true},    {19.98, 19.99, true}, // 19.99 x 100 is 1998.9999... in binary
        {19.99, 19.99, false}, {19.99, 19.98, false},
    };
    for (const auto& row : rows)
        EXPECT_EQ(PrintedDerAboveTer(FormatFixed(row.ter, 2), FormatFixed(row.der, 2)), row.fail)
            << row.ter << " " << row.der;
}

TEST(Sap2005TargetAndRatings, ActualInputsUnchangedAndRunsRepeatable) {
    // The run works out its own fan power and limits a hub height above the terrain's table;
    // the entered ones stay.
    {
        auto house = MakeNamedVariant(NamedVariant::Heated);
        house->VentType = BuildingVentilationsV98::id_V98BalancedMechWithRecover;
        house->SpecificFanPower = 1.3;
        WithWindTurbine(*house);
        house->WindTurbines_m_TurbineAboveRidge = 500;
        // Copies just the inputs part of the dwelling by value, so the snapshot does not change
        // when the run writes to the house.
        const TSAP_V98_DwellingInputs before = *house;
        house->RecalcV98(false, false, false);
        const TSAP_V98_DwellingInputs& after = *house;
        EXPECT_TRUE(after == InputsAfterARun(before, after));
        // Shows that the turbine took part. A hub height of 500 has to be limited for the
        // calculation, and an output of 0 would mean it had been rejected instead.
        EXPECT_GT(house->EWind, 0);
    }
    // An electric CPSU's on-peak share is its secondary heating, with a gas fire entered or, in
    // Scotland, with none (the run's panel heaters); the entered secondary heating stays.
    for (const Countries country : {Countries::id_England, Countries::id_Scotland}) {
        auto house = MakeNamedVariant(NamedVariant::Heated);
        AsElectricCpsu(*house);
        house->Country = country;
        // Scotland is tested with no secondary heating entered, so two replacements meet in one
        // run: the default panel heaters and then the CPSU's on-peak share. Neither may end up in
        // the entry.
        if (country == Countries::id_Scotland)
            house->SetSecondaryHeating({});
        const TSAP_V98_DwellingInputs before = *house;
        house->RecalcV98(false, false, false);
        const TSAP_V98_DwellingInputs& after = *house;
        EXPECT_TRUE(after == InputsAfterARun(before, after)) << int(country);
        const auto first = house->Box;
        house->RecalcV98(false, false, false);
        // Boxes are numbered 7 to 409, the bounds of the array itself. The tolerance is relative
        // to the first result, so a box that was 0 must be exactly 0 again, and a figure that adds
        // up from run to run fails at once.
        for (int b = 7; b <= 409; ++b)
            EXPECT_NEAR(house->Box[b], first[b], 1e-12 * std::abs(first[b]))
                << int(country) << " box " << b;
    }
    for (const auto& variant : NamedVariantNames) {
        auto house = MakeNamedVariant(variant.Variant);
        const TSAP_V98_DwellingInputs before = *house;
        house->RecalcV98(false, false, false);
        const TSAP_V98_DwellingInputs& after = *house;
        EXPECT_TRUE(after == InputsAfterARun(before, after)) << variant.Name;
        // Taken between the two runs, so that it can be compared after the second one.
        const QString compliance = house->getOverallCompliance();

        // A second run gives the same boxes on all three dwellings; the target's new GUIDs may
        // put its elements of one type in another order, which changes no more than the last
        // digit of a sum.
        const TSAP_V98_Dwelling* dwellings[] = {house.get(), house->TargetSAP_V98_Dwelling2.get(),
                                                house->RattingsSAP_V98_Dwelling.get()};
        // The boxes are copied by value, because the second run overwrites them in place.
        std::vector<IndexedArray<double, 7, 409>> first;
        for (const TSAP_V98_Dwelling* d : dwellings)
            first.push_back(d->Box);
        house->RecalcV98(false, false, false);
        for (std::size_t k = 0; k < first.size(); ++k)
            for (int b = 7; b <= 409; ++b)
                EXPECT_NEAR(dwellings[k]->Box[b], first[k][b], 1e-12 * std::abs(first[k][b]))
                    << variant.Name << " dwelling " << k << " box " << b;
        EXPECT_EQ(house->getOverallCompliance(), compliance) << variant.Name;
    }
}

TEST(Sap2005TargetDwelling, ScottishTargetsOfEveryPackageFindTheirRows) {
    // The actual dwelling keeps its gas boiler and names the main fuel of each package; the
    // target's silent run finds the rows of the Scottish simplified heating.
    // With each package's column of the Scottish target: flues, thermal bridging per m2 of
    // exposed area, collector area, cylinder heating and the reference openings' U-value.
    using H = HotWaterHeatings;
    using Gl = GlassElementTypesNew;
    const struct {
        const char* fuel;
        int package;
        const char* main;
        const char* second;
        int flues;
        double bridging, collector;
        H tankHeater;
        double openingU;
        Gl glazing;
    } rows[] = {
        {"Gas (mains)", 1, ReferenceHeating::CondensingGasBoiler, ReferenceHeating::PanelHeaters, 0,
         0.08, 0, H::id_BoilerFeedz, 1.8, Gl::id_DblAirLowEHard},
        {"Bulk LPG", 2, ReferenceHeating::CondensingGasBoiler, ReferenceHeating::ClosedRoomHeater,
         1, 0.08, 0, H::id_BoilerFeedz, 1.8, Gl::id_DblAirLowEHard},
        {"Heating oil", 3, ReferenceHeating::CondensingOilBoiler,
         ReferenceHeating::ClosedRoomHeater, 1, 0.08, 0, H::id_BoilerFeedz, 1.7,
         Gl::id_DblAirLowEHard},
        {"Standard tariff", 4, ReferenceHeating::AirToWaterHeatPump, ReferenceHeating::PanelHeaters,
         0, 0.08, 0, H::id_SingleElecImmersion, 1.8, Gl::id_DblAirLowEHard},
        {"Wood logs", 5, ReferenceHeating::WoodPelletBoiler, ReferenceHeating::PanelHeaters, 1,
         0.08, 0, H::id_BoilerFeedz, 1.8, Gl::id_DblAirLowEHard},
        {"Anthracite", 6, ReferenceHeating::AutoFeedBoiler, ReferenceHeating::PanelHeaters, 1, 0.06,
         4, H::id_DualElecImmersion, 1.5, Gl::id_DblAirLowESoft},
    };
    for (const auto& row : rows) {
        // The scripted user is shared between the rows, so the check for no messages below has to
        // start from an empty list.
        TestUser().clear();
        auto house = MakeNamedVariant(NamedVariant::Heated);
        house->Country = Countries::id_Scotland;
        // The package is not entered: the run derives it from this fuel name, and the ASSERT below
        // confirms that before the rest of the row is compared. The boiler of the actual dwelling
        // does not change, which shows that the target's heating comes from the package alone.
        house->PrimeFuelName = QString::fromLatin1(row.fuel);
        house->RecalcV98(false, false, false);
        ASSERT_EQ(house->ScotishPackage, row.package) << row.fuel;
        const TSAP_V98_Dwelling& t = *house->TargetSAP_V98_Dwelling2;
        // The target's run shows no messages, so a name that matched no row would be noticed here
        // or by the system names below, not on screen.
        EXPECT_TRUE(t.getRunProblems().empty()) << row.fuel;
        EXPECT_EQ(t.GlobalPrimeHeatingSystem.zSystemName, QLatin1String(row.main));
        EXPECT_EQ(t.GlobalSecondSystem.zSystemName, QLatin1String(row.second));
        // Only the presence of a control is checked, as the table has no column for its name.
        EXPECT_FALSE(t.GlobalPrimHeatingControl.ControlsName.isEmpty());
        EXPECT_TRUE(TestUser().messages().empty());
        EXPECT_EQ(t.NumberOfFlues, row.flues) << row.fuel;
        // The rate is applied to the exposed surface of the actual dwelling and not to an area of
        // the target's own.
        EXPECT_NEAR(t.UserSpecifiedHtbValue, row.bridging * house->TotalExposedSurfaceArea, 1e-12)
            << row.fuel;
        EXPECT_DOUBLE_EQ(t.SolarPannelArea, row.collector) << row.fuel;
        EXPECT_EQ(t.TankHeater, row.tankHeater) << row.fuel;
        const auto openings = OpeningsOf(t);
        ASSERT_EQ(openings.size(), 2u) << row.fuel;
        for (const OpeningSeen& o : openings) {
            EXPECT_DOUBLE_EQ(o.u, row.openingU) << row.fuel;
            EXPECT_EQ(o.glazing, row.glazing) << row.fuel;
        }
    }
}

// Each input the run calculates with a value of its own keeps what was entered; the run's value
// is in the field's working copy, and the ratings dwelling calculates with the run's value.
TEST(Sap2005TargetAndRatings, EachVariedInputStaysAsEnteredBesideTheRunsValue) {
    using D = TSAP_V98_Dwelling;
    // Each row has a label, a function that sets the input, one that reads the entry, one that
    // reads the run's working copy, and the two values expected from them, entry first. The shared
    // rows are followed by two more.
    std::vector<VariedInput<D>> rows;
    for (const VariedInput<D>& row : SharedVariedInputs<D>())
        rows.push_back(row);
    // Region 20 lies outside the table: the entry must go on reading 20 while the run calculates
    // with 0.
    rows.push_back(
        {"OverheatingBuildingRegionz outside the table",
         [](D& d) { d.OverheatingBuildingRegionz = 20; },
         [](const D& d) { return double(d.OverheatingBuildingRegionz); },
         [](const D& d) { return double(d.OverheatingBuildingRegionzToUseInCalculation); }, 20, 0});
    // The entered group stays Room, but the run works with an undefined one, because an electric
    // CPSU's on-peak share takes the place of the secondary heating.
    rows.push_back({"SecondHeatingGroup of an electric CPSU", AsElectricCpsu,
                    [](const D& d) { return double(d.SecondHeatingGroup); },
                    [](const D& d) { return double(d.SecondaryHeatingToUseInCalculation().Group); },
                    double(HeatingSystemGroups::id_Room),
                    double(HeatingSystemGroups::id_UndefinedHeatingSystemGroup)});
    // The house is passed as a function that makes one and not as a finished object. The last
    // function gives access to the ratings dwelling, which must calculate with the run's value and
    // not with the one entered.
    ExpectEachVariedInputKeptAsEntered<D>(
        rows, [] { return MakeNamedVariant(NamedVariant::Heated); },
        [](D& d) { d.RecalcV98(true, false, false); },
        [](const D& d) { return d.RattingsSAP_V98_Dwelling.get(); });
}
