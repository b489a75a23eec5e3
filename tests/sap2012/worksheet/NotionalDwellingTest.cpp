// The notional dwelling of a SAP 2009/2012 actual dwelling: its rules as tables, and its inputs
// field by field after whole runs of the shared SAP 2012 house and its 9.90, Northern Ireland and
// Scottish variants, with the target fabric energy efficiency.

#include "sap2012/worksheet/NotionalDwelling.h"

#include "core/Common.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/fabric/TElement.h"
#include "sapmodel/lookups/SapFuelLookups.h"
#include "sapmodel/lookups/SapTextLookups.h"
#include "sapmodel/openings/TGlassElementV98.h"
#include "sapmodel/products/ProductDatabaseLists.h"
#include "tests/sap2012/support/Sap2012TestDwelling.h"
#include "tests/sapmodel/products/RealPcdbFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using namespace SemiDetachedHouse2012;
using E = ElementTypes;
using K = WindowRooflightDoorElements;

constexpr double kFloorArea = 2 * StoreyArea; // 96 m2
constexpr double kQuarterOfFloorArea = kFloorArea / 4;
const QString kSep = QString(QChar(0x00AC));

// A full run of the actual dwelling, as a nested caller makes it.
void RunWorksheet(TSAP_V99_Dwelling& d, bool RatingsOnly = false) {
    d.RecalcV99(true, false, false, false, RatingsOnly, false, 0);
}

std::unique_ptr<TSAP_V99_Dwelling> House(int Version, Countries Country) {
    auto d = MakeSemiDetachedHouse2012();
    d->SetSAPVersion(Version);
    d->Country = Country;
    return d;
}

// The elements of a dwelling of one type, in list order.
std::vector<const TElement*> ElementsOfType(const TSAP_V99_Dwelling& d, ElementTypes Type) {
    std::vector<const TElement*> found;
    for (int i = 0; i < d.ElementCollection->count(); ++i)
        if (d.ElementCollection->object(i)->ElementType == Type)
            found.push_back(d.ElementCollection->object(i));
    return found;
}

std::vector<const TGlassElementV98*> Openings(const TSAP_V99_Dwelling& d) {
    std::vector<const TGlassElementV98*> found;
    for (int i = 0; i < d.ElementCollection->count(); ++i) {
        const TElement& e = *d.ElementCollection->object(i);
        for (int g = 0; e.GlassCollection && g < e.GlassCollection->count(); ++g)
            found.push_back(e.GlassCollection->object(g)->v98());
    }
    return found;
}

const TGlassElementV98* OpeningCalled(const TSAP_V99_Dwelling& d, const QString& Description) {
    for (const TGlassElementV98* o : Openings(d))
        if (o->Description == Description)
            return o;
    return nullptr;
}

// Frees every opening of the dwelling.
void RemoveAllOpenings(TSAP_V99_Dwelling& d) {
    for (int i = 0; i < d.ElementCollection->count(); ++i) {
        TElement& e = *d.ElementCollection->object(i);
        for (int g = 0; e.GlassCollection && g < e.GlassCollection->count(); ++g)
            e.GlassCollection->object(g)->DeleteOpening();
        e.ClearGlassElements();
    }
}

TElement& ElementWithGuid(TSAP_V99_Dwelling& d, const char* Guid) {
    return *d.getElementByGUID(QString::fromLatin1(Guid));
}

bool HasMissingProduct(const TSAP_V99_Dwelling& d, int Index) {
    for (const RunProblem& p : d.getRunProblems())
        if (p.Subject == RunProblemSubject::NotionalProductMissing && p.Number == Index &&
            p.DwellingKind == V98SAPTypes::TargetTER_V98_SAPTypes)
            return true;
    return false;
}

// The actual dwelling's exposed walls, gross.
double ExposedWallArea() {
    return FrontWallArea + BackWallArea + SideWallArea;
}

} // namespace

// ---- Rules ----

TEST(NotionalDwellingRules, ExtractFansByFloorAreaVersionAndCountry) {
    const struct {
        double area;
        int version;
        bool scotland;
        int fans;
    } rows[] = {
        {80, 990, false, 2},  {80.01, 991, false, 3},  {70, 992, false, 2}, {70.01, 992, false, 3},
        {100, 992, false, 3}, {100.01, 992, false, 4}, {80, 992, true, 3},  {80.01, 991, true, 4},
    };
    for (const auto& r : rows)
        EXPECT_EQ(NotionalExtractFans(r.area, r.version, r.scotland), r.fans)
            << r.area << " " << r.version << " " << r.scotland;
}

// The door takes 1.85 m2 of the opening area and the window the rest; an opening area below
// 1.85 m2 is all door, never a window of negative area.
TEST(NotionalDwellingRules, ReferenceWindowAndDoorAddUpToTheOpeningArea) {
    const struct {
        double area, window, door;
    } rows[] = {{24, 24 - 1.85, 1.85}, {1.85, 0, 1.85}, {1.2, 0, 1.2}, {0, 0, 0}};
    for (const auto& r : rows) {
        const ReferenceOpeningAreas split = SplitReferenceOpeningArea(r.area);
        EXPECT_DOUBLE_EQ(split.Window, r.window) << r.area;
        EXPECT_DOUBLE_EQ(split.Door, r.door) << r.area;
    }
}

TEST(NotionalDwellingRules, GlazingFactorAboveAQuarterOfTheFloorArea) {
    const struct {
        double openings, doors, factor;
    } rows[] = {
        {24, 2, 1},                     // exactly a quarter of 96 m2: unscaled
        {32, 2, (24.0 - 2) / (32 - 2)}, // (0.25 TFA - doors) / (openings - doors)
        {30, 26, 0},                    // the doors alone exceed a quarter: no glazing
    };
    for (const auto& r : rows)
        EXPECT_DOUBLE_EQ(NotionalGlazingFactor(kFloorArea, r.openings, r.doors), r.factor)
            << r.openings;
}

TEST(NotionalDwellingRules, ScottishPackagesOfASpecialFuelsEmissionFactor) {
    const struct {
        double e;
        int package;
        const char* name;
    } rows[] = {{0.1274, 5, "Biomass"}, {0.1275, 1, "Gas (mains)"}, {0.2284, 1, "Gas (mains)"},
                {0.2285, 2, "LPG"},     {0.2694, 2, "LPG"},         {0.2695, 3, "Oil"},
                {0.4084, 3, "Oil"},     {0.4085, 4, "Electricity"}};
    for (const auto& r : rows) {
        EXPECT_EQ(ScottishPackageOfEmissionFactor(r.e), r.package) << r.e;
        EXPECT_EQ(ScottishPackageName(r.package), QLatin1String(r.name));
    }
    EXPECT_EQ(ScottishPackageName(6), QStringLiteral("Solid fuel"));
    EXPECT_EQ(ScottishPackageName(0), QString());
}

TEST(NotionalDwellingRules, ScottishCollectorAreaAndNotionalCylinderLoss) {
    const struct {
        double area, collector;
    } rows[] = {{34.9, 2.0},
                {35, 2.1 /* 0.0375 x 35 + 0.75 = 2.0625 */},
                {40, 2.2 /* 0.0375 x 40 + 0.75 = 2.25, halves to even */},
                {80, 3.8 /* 3.75 */},
                {100, 4.5},
                {150, 4.6 /* 0.002 x 150 + 4.3 */}};
    for (const auto& r : rows)
        EXPECT_DOUBLE_EQ(ScottishNotionalCollectorArea(r.area), r.collector) << r.area;
    EXPECT_DOUBLE_EQ(NotionalCylinderLoss(150), (0.2 + 0.051 * std::cbrt(150.0 * 150.0)) * 0.85);
}

TEST(NotionalDwellingRules, JunctionsTakeTheReferencePsiOfTheirCode) {
    // E2 (other lintels) has the reference psi 0.05, E5 (ground floor) 0.16.
    const QString actual = QStringLiteral("E2|Other lintels|10.5|0.30|0|1") + kSep +
                           QStringLiteral("E5|Ground floor (normal)|22|0.08|1|5") + kSep;
    double length = 0, htb = 0;
    EXPECT_EQ(NotionalJunctionList(actual, length, htb),
              QStringLiteral("E2|Other lintels|10.5|0.050|0|1") + kSep +
                  QStringLiteral("E5|Ground floor (normal)|22|0.160|1|5") + kSep);
    EXPECT_DOUBLE_EQ(length, 32.5);
    EXPECT_DOUBLE_EQ(htb, 10.5 * 0.05 + 22 * 0.16);
    EXPECT_EQ(NotionalJunctionList(QString(), length, htb), QString());
    EXPECT_EQ(length, 0);
}

TEST(NotionalDwellingRules, NorthernIrelandBenchmarkRating) {
    // c = 0.47 x 0.6 x costs / (floor area + 45): 100 - 13.95 c below 3.5, else 117 - 121 log10 c.
    const double lowCosts = 300, highCosts = 2000;
    const double cLow = 0.47 * 0.6 * lowCosts / (kFloorArea + 45);
    const double cHigh = 0.47 * 0.6 * highCosts / (kFloorArea + 45);
    ASSERT_LT(cLow, 3.5);
    ASSERT_GE(cHigh, 3.5);
    EXPECT_DOUBLE_EQ(NorthernIrelandBenchmarkRating(250, 50, kFloorArea), 100 - 13.95 * cLow);
    EXPECT_DOUBLE_EQ(NorthernIrelandBenchmarkRating(1800, 200, kFloorArea),
                     117 - 121 * std::log10(cHigh));
}

TEST(ScottishNotionalPV, SizedByFloorAreaAndLimitedByTheRoof) {
    auto d = House(992, Countries::id_Scotland);
    TSAP_V99_Dwelling& t = *d->TargetSAP_V99_Dwelling2;
    // A flat with 3 dwellings below and 2 above shares the roof six ways.
    d->HouseType = QStringLiteral("Mid-floor flat");
    d->TotalFloorArea = 90;
    d->SetAI(IntValue::DwellingsBelow, 3);
    d->SetAI(IntValue::DwellingsAbove, 2);
    d->SetScottishNotionalPV();
    EXPECT_DOUBLE_EQ(t.Scotland_kWpFromFloorArea, 0.9);
    EXPECT_DOUBLE_EQ(t.Scotland_kWpFromRoofAreaLimit, 0.62); // RoundTo2(0.0414 x 90 / 6)
    EXPECT_DOUBLE_EQ(t.PhotovoltaicsPeakkW, 0.62);
    EXPECT_EQ(t.Scotland_kWpFromFloorAreaStr,
              QStringLiteral("kWp from floor area:  0.01 \u00d7 total floor area = 0.90"));
    EXPECT_EQ(t.Scotland_kWpFromRoofAreaLimitStr,
              QStringLiteral("kWp from roof area limit:  0.3 \u00d7 1.15 \u00d7 0.12 \u00d7 "
                             "90.00 / 6 = 0.62"));
    EXPECT_EQ(t.PVPitch, SolarPannelPitchs::id_30SolarPannelPitch);
    EXPECT_EQ(t.PVDirection, SolarTankDirections::id_SESWSolarTankDirection);
    EXPECT_EQ(t.PVOvershading, 3);
    EXPECT_EQ(t.getAI(IntValue::PV1MeterConnection), 0);

    // A house: 0.0414 x its roof area.
    d->HouseType = QStringLiteral("Semi-detached house");
    d->TotalFloorArea = kFloorArea;
    d->TotalRoofAreaForMaxUvalue = 20;
    d->SetScottishNotionalPV();
    EXPECT_DOUBLE_EQ(t.Scotland_kWpFromRoofAreaLimit, 0.83); // RoundTo2(0.828)
    EXPECT_DOUBLE_EQ(t.PhotovoltaicsPeakkW, 0.83);
    EXPECT_EQ(t.Scotland_kWpFromRoofAreaLimitStr,
              QStringLiteral("kWp from roof area limit:  0.3 \u00d7 1.15 \u00d7 0.12 \u00d7 "
                             "20.00 = 0.83"));

    d->ClearScottishNotionalPV();
    EXPECT_EQ(t.PhotovoltaicsPeakkW, 0);
    EXPECT_EQ(t.Scotland_kWpFromFloorArea, 0);
    EXPECT_EQ(t.Scotland_kWpFromRoofAreaLimit, 0);
    EXPECT_TRUE(t.Scotland_kWpFromFloorAreaStr.isEmpty());
    EXPECT_TRUE(t.Scotland_kWpFromRoofAreaLimitStr.isEmpty());
    EXPECT_EQ(t.PVPitch, SolarPannelPitchs::id_UndefinedSolarPannelPitch);
    EXPECT_EQ(t.PVDirection, SolarTankDirections::id_UndefinedSolarTankDirection);
    EXPECT_EQ(t.PVOvershading, 0);
}

// ---- England, Wales and Northern Ireland ----

TEST(NotionalDwelling, England2012InputsFieldByField) {
    auto d = House(992, Countries::id_England);
    RunWorksheet(*d);
    const TSAP_V99_Dwelling& t = *d->TargetSAP_V99_Dwelling2;
    EXPECT_EQ(t.V98SAPType, V98SAPTypes::TargetTER_V98_SAPTypes);
    EXPECT_EQ(t.getSAPVersion(), 992);
    EXPECT_EQ(t.Country, Countries::id_England);
    EXPECT_EQ(t.BuildingFaces, Orientations::id_S);
    EXPECT_EQ(t.zFloorAreaV98, d->zFloorAreaV98);
    EXPECT_EQ(t.zRoomHeightV98, d->zRoomHeightV98);
    EXPECT_EQ(t.LivingArea, LivingArea);
    EXPECT_EQ(t.NumberOfStoreys, 2);
    EXPECT_EQ(t.NumberOfShelteredSides, ShelteredSides);
    EXPECT_EQ(t.FloorType, FloorTypes::id_NonTimber);
    EXPECT_EQ(t.DraughtLobby, DraughtLobbys::id_NoDraughtLobby);
    EXPECT_EQ(t.UserDefinedYCalcRef, d->UserDefinedYCalcRef);

    // Ventilation: 96 m2 has 3 fans.
    EXPECT_EQ(t.NumberOfFans, 3);
    EXPECT_EQ(t.NumberOfChimneys + t.NumberOfFlues + t.NumberOfFluelessGasFires, 0);
    EXPECT_EQ(t.L50Value, 5);
    EXPECT_EQ(t.PercentDraughtStripped, 100);
    EXPECT_EQ(t.PressTest, PressTestsV98::id_PressTestSourceOfQ50);
    EXPECT_EQ(t.VentType, BuildingVentilationsV98::id_V98NaturalWithIntermittentExtractFans);
    EXPECT_EQ(t.ConstructionType, ConstructionTypes::id_Masonry);
    EXPECT_FALSE(t.getAB(BoolValue::FGHRSPresent));
    // The house has no junction list: y = 0.05.
    EXPECT_FALSE(t.UserSpecifiedHtb);
    EXPECT_TRUE(t.EnterThermalBridgingYvalue);
    EXPECT_EQ(t.ThermalBridgingYvalue, 0.05);

    // Hot water: the house's 150 litre cylinder with the declared loss of its volume.
    EXPECT_EQ(t.HotWaterSource, HotWaterSources::id_HotWaterTank);
    EXPECT_EQ(t.TankVolumeRealUserEntered, CylinderVolume);
    EXPECT_DOUBLE_EQ(t.ManuDeclaredHotWaterTankLossFactorUserEntered,
                     (0.2 + 0.051 * std::pow(CylinderVolume, 2.0 / 3)) * 0.85);
    EXPECT_EQ(t.TankHeater, HotWaterHeatings::id_BoilerFeedz);
    EXPECT_TRUE(t.zCylinderStat && t.CylinderInHeatedSpace && t.SeperateTimerForDHW);
    EXPECT_TRUE(t.InsulatedPrimary && t.PrimaryNoMoreThan1500mmlong);
    EXPECT_EQ(t.getAI(IntValue::PrimaryPipeworkInsulation), 1);
    EXPECT_TRUE(t.getAB(BoolValue::LowWaterUse));
    EXPECT_EQ(t.SolarPannelArea, 0);
    EXPECT_EQ(t.LowEnergyLightingFraction, 1.0);
    EXPECT_EQ(t.OverheatingTMP, 250);
    EXPECT_TRUE(t.getAB(BoolValue::UserDefinedThermalMass));

    // Heating: a modulating condensing gas boiler, zone control for two storeys, no secondary.
    EXPECT_EQ(t.PrimeHeatingGroup, HeatingSystemGroups::id_Wet);
    EXPECT_EQ(t.PrimeSubGroupName, QStringLiteral("Gas boilers (including LPG) 1998 or later"));
    EXPECT_EQ(t.PrimeTypeName, QStringLiteral("Condensing with automatic ignition"));
    EXPECT_EQ(t.PrimeFuelName, QStringLiteral("Gas (mains)"));
    EXPECT_EQ(t.PrimeControlsName, QStringLiteral("Time and temperature zone control"));
    EXPECT_EQ(t.SourceOfBoilerEff, SourceOfBoilerEffs::id_SourceOfBoilerEffsSEDBUK);
    EXPECT_EQ(t.DeclaredSEDBUK, 89.5);
    EXPECT_EQ(t.getAI(IntValue::MainBoilerSEDBUKEdition), SEDBUKEditions::SEDBUK2009);
    EXPECT_TRUE(t.getAB(BoolValue::ModulatingBoiler) && t.getAB(BoolValue::Pump2013OrLater));
    EXPECT_TRUE(t.CombiWithWeatherCompensator && t.BoilerInterlock && t.PumpInHeatedSpace);
    EXPECT_TRUE(t.SEDBUKFannedFlue);
    EXPECT_EQ(t.WetHeatingEmitter, WetHeatingEmitters::id_WetEmmitterRadsz);
    EXPECT_EQ(t.SecondHeatingGroup, HeatingSystemGroups::id_UndefinedHeatingSystemGroup);
    EXPECT_TRUE(t.SecondTypeName.isEmpty() && t.SecondFuelName.isEmpty());

    // Fabric: every element at the reference U-value under a GUID of its own.
    ASSERT_EQ(t.ElementCollection->count(), ElementCount);
    const struct {
        ElementTypes type;
        double U;
    } elements[] = {{E::id_ExposedWall, 0.18},
                    {E::id_PartyWall, 0},
                    {E::id_PitchedRoofsInsuBetweenJoist, 0.13},
                    {E::id_GroundFloor, 0.13}};
    for (const auto& row : elements)
        for (const TElement* e : ElementsOfType(t, row.type)) {
            EXPECT_EQ(e->getUvalue(), row.U) << static_cast<int>(row.type);
            EXPECT_EQ(d->getElementByGUID(e->GUID), nullptr);
        }
    EXPECT_EQ(ElementsOfType(t, E::id_GroundFloor)[0]->getPerimeter(), GroundFloorPerimeter);
    // Openings: 9.58 m2 is below a quarter of 96 m2, so each keeps its area to two decimals.
    ASSERT_EQ(static_cast<int>(Openings(t).size()), OpeningCount);
    const struct {
        const char* description;
        double U, area;
    } openings[] = {
        {"Lounge window", 1.4, 1.44},
        {"Front door", 1.0, 2.1},
        {"Loft rooflight", 1.7, 0.76}, // 0.78 x 0.98 = 0.7644
    };
    for (const auto& row : openings) {
        const TGlassElementV98* o = OpeningCalled(t, QLatin1String(row.description));
        ASSERT_NE(o, nullptr) << row.description;
        EXPECT_EQ(o->NewGlassElementType, GlassElementTypesNew::id_DblAirLowESoft);
        EXPECT_EQ(o->GetGlassUvalue(false), row.U) << row.description;
        EXPECT_DOUBLE_EQ(o->getGlassArea(), row.area) << row.description;
        EXPECT_EQ(o->Overshading, WindowOvershading);
    }
    EXPECT_EQ(OpeningCalled(t, QStringLiteral("Loft rooflight"))->RooflightPitch, RooflightPitch);
    EXPECT_EQ(OpeningCalled(t, QStringLiteral("Kitchen window"))->FaceOfBuilding,
              NewBuildingOrientations::id_Back);

    // The target fabric energy efficiency: the notional fabric fully cooled, plus 15 %.
    const TSAP_V99_Dwelling& fee = *d->TargetFEESAP_V99_Dwelling;
    EXPECT_EQ(fee.getAR(RealValue::CooledFraction), 1);
    EXPECT_EQ(fee.ElementCollection->count(), ElementCount);
    EXPECT_GT(fee.Box[109], 0);
    EXPECT_EQ(fee.ActualFEE, fee.Box[109]);
    EXPECT_DOUBLE_EQ(d->TFEE, RoundToPlaces(1, fee.Box[109] * 1.15));

    // D: the notional figures are the targets of both dwellings.
    EXPECT_EQ(d->Target_Ch, t.Ch_value);
    EXPECT_EQ(d->zTarget_Cl, t.zCl_value);
    EXPECT_EQ(d->Target_Cp, t.Cp_value);
    EXPECT_EQ(t.Target_Ch, t.Ch_value);
    // Outside Northern Ireland the typical new build figure has no Northern Ireland parts to
    // price: c = -30 / (96 + 45).
    EXPECT_DOUBLE_EQ(d->NITypicalNewBuild, 100 - 13.96 * (-30 / (kFloorArea + 45)));
}

TEST(NotionalDwelling, England2012HeatingControlsAndJunctionsFollowTheActualDwelling) {
    // A combi gives a combi, unless the hot water comes from main system 2.
    for (bool fromSecond : {false, true}) {
        auto d = House(992, Countries::id_England);
        d->PrimeTypeName = QStringLiteral("Condensing combi with automatic ignition");
        d->HotWaterSource = HotWaterSources::id_HotWaterCombiBoiler;
        d->SetAB(BoolValue::HotWaterFromSecondMainSystem, fromSecond);
        RunWorksheet(*d);
        const TSAP_V99_Dwelling& t = *d->TargetSAP_V99_Dwelling2;
        if (!fromSecond) {
            EXPECT_EQ(t.PrimeTypeName, QStringLiteral("Condensing combi with automatic ignition"));
            EXPECT_EQ(t.HotWaterSource, HotWaterSources::id_HotWaterCombiBoiler);
            EXPECT_EQ(t.CombiBoilerType, CombiBoilerTypes::id_CombiBoilerTypeInstantCombi);
            EXPECT_EQ(t.TankVolumeRealUserEntered, 0);
        } else {
            EXPECT_EQ(t.PrimeTypeName, QStringLiteral("Condensing with automatic ignition"));
            EXPECT_EQ(t.HotWaterSource, HotWaterSources::id_HotWaterTank);
            // A combi of the actual dwelling has no cylinder volume of its own to keep.
            EXPECT_EQ(t.TankVolumeRealUserEntered, CylinderVolume);
        }
    }

    // A bungalow whose living area exceeds 70 % of the floor area: programmer and room
    // thermostat; the actual junctions at their reference psi values.
    auto d = House(992, Countries::id_England);
    d->zFloorAreaV98[5] = 0;
    d->zRoomHeightV98[5] = 0;
    d->NumberOfStoreys = 1;
    d->LivingArea = 0.71 * StoreyArea;
    d->UserSpecifiedHtb = true;
    d->SetAS(StringValue::JunctionList, QStringLiteral("E2|Other lintels|10.5|0.30|0|1") + kSep +
                                            QStringLiteral("E5|Ground floor|22|0.08|1|5") + kSep);
    RunWorksheet(*d);
    const TSAP_V99_Dwelling& t = *d->TargetSAP_V99_Dwelling2;
    EXPECT_EQ(t.PrimeControlsName, QStringLiteral("Programmer + room thermostat"));
    EXPECT_EQ(t.NumberOfFans, 2); // 48 m2
    EXPECT_TRUE(t.UserSpecifiedHtb);
    EXPECT_DOUBLE_EQ(t.UserSpecifiedHtbValue, 10.5 * 0.05 + 22 * 0.16);
    EXPECT_EQ(t.getAS(StringValue::JunctionList),
              QStringLiteral("E2|Other lintels|10.5|0.050|0|1") + kSep +
                  QStringLiteral("E5|Ground floor|22|0.160|1|5") + kSep);
}

// Openings above a quarter of the floor area are scaled down to it, doors kept; openings of
// exactly a quarter stay as they are, and doors beyond a quarter leave no glazing.
TEST(NotionalDwelling, England2012GlazingIsScaledToAQuarterOfTheFloorArea) {
    const struct {
        double window, door, rooflight;
        double notionalWindow, notionalRooflight;
    } rows[] = {
        {20, 2, 2, 20, 2},                                             // 24 m2: exactly a quarter
        {26, 2, 4, RoundTo2(26 * 22.0 / 30), RoundTo2(4 * 22.0 / 30)}, // f = (24 - 2) / (32 - 2)
        {2, 24.5, 1, 0, 0}, // doors alone above a quarter
    };
    for (const auto& r : rows) {
        auto d = House(992, Countries::id_England);
        RemoveAllOpenings(*d);
        AddOpening2012(ElementWithGuid(*d, FrontWallGuid), K::id_Window,
                       GlassElementTypesNew::id_DblArgonLowESoft, WindowU, 1000, 1000)
            .SetGlassArea(r.window);
        AddOpening2012(ElementWithGuid(*d, FrontWallGuid), K::id_SolidDoor,
                       GlassElementTypesNew::id_NewzUndefinedGlassElementType, DoorU, 1000, 1000)
            .SetGlassArea(r.door);
        AddOpening2012(ElementWithGuid(*d, RoofGuid), K::id_RLightDblUnder70,
                       GlassElementTypesNew::id_DblArgonLowESoft, RooflightU, 1000, 1000)
            .SetGlassArea(r.rooflight);
        RunWorksheet(*d);
        ASSERT_EQ(d->TotalFloorArea, kFloorArea);
        double window = -1, door = -1, rooflight = -1;
        for (const TGlassElementV98* o : Openings(*d->TargetSAP_V99_Dwelling2)) {
            const K kind = o->getWindowRooflightDoorElement();
            (kind == K::id_Window      ? window
             : kind == K::id_SolidDoor ? door
                                       : rooflight) = o->getGlassArea();
        }
        EXPECT_DOUBLE_EQ(window, r.notionalWindow) << r.window;
        EXPECT_DOUBLE_EQ(door, r.door) << r.window;
        EXPECT_DOUBLE_EQ(rooflight, r.notionalRooflight) << r.window;
    }
}

TEST(NotionalDwelling, England2009ReferenceFabricAndOpenings) {
    const struct {
        double frontWall; // 0: the house as it is
        double openings;  // the reference opening area
        bool net;         // element areas entered net of their openings
    } rows[] = {
        {0, kQuarterOfFloorArea, false}, // 3 walls of 108.2 m2 against a quarter of 96 m2
        {0, kQuarterOfFloorArea, true},
        {10, 10, false},   // one wall of 10 m2: the openings are the wall's area
        {1.5, 1.5, false}, // below a door's area: all door, no window
    };
    for (const auto& r : rows) {
        auto d = House(991, Countries::id_England);
        double walls = ExposedWallArea();
        if (r.net) {
            d->ElementAreasAreGross = false;
            for (int i = 0; i < d->ElementCollection->count(); ++i) {
                TElement& e = *d->ElementCollection->object(i);
                const double net = e.getNetArea();
                e.ElementAreasAreGross = false;
                e.SetArea(net);
            }
        }
        if (r.frontWall > 0) {
            // The back and side walls become internal walls, the front wall smaller.
            ElementWithGuid(*d, BackWallGuid).ElementType = E::id_InternalWall;
            ElementWithGuid(*d, SideWallGuid).ElementType = E::id_InternalWall;
            RemoveAllOpenings(*d);
            ElementWithGuid(*d, FrontWallGuid).SetArea(r.frontWall);
            walls = r.frontWall;
        }
        RunWorksheet(*d);
        const TSAP_V99_Dwelling& t = *d->TargetSAP_V99_Dwelling2;
        const auto exposed = ElementsOfType(t, E::id_ExposedWall);
        ASSERT_EQ(exposed.size(), 1u) << r.frontWall;
        EXPECT_EQ(exposed[0]->getUvalue(), 0.35);
        EXPECT_DOUBLE_EQ(exposed[0]->getGrossArea(), walls);
        // Entered net, the wall is entered without the reference openings.
        EXPECT_DOUBLE_EQ(exposed[0]->getUserEnteredArea(), r.net ? walls - r.openings : walls);
        ASSERT_EQ(Openings(t).size(), 2u);
        const TGlassElementV98* window = OpeningCalled(t, QStringLiteral("Reference Glazing"));
        const TGlassElementV98* door = OpeningCalled(t, QStringLiteral("Reference Door"));
        ASSERT_TRUE(window && door);
        EXPECT_DOUBLE_EQ(window->getGlassArea(), std::max(0.0, r.openings - 1.85)) << r.frontWall;
        EXPECT_DOUBLE_EQ(door->getGlassArea(), std::min(1.85, r.openings)) << r.frontWall;
        for (const TGlassElementV98* o : {window, door}) {
            EXPECT_EQ(o->NewGlassElementType, GlassElementTypesNew::id_DblAirLowEHard);
            EXPECT_EQ(o->GetGlassUvalue(false), 2.0);
            EXPECT_EQ(o->FaceOfBuilding, NewBuildingOrientations::id_LeftRight);
            EXPECT_EQ(o->Frame, NewSAPWindowFrames::id_PVCU);
            EXPECT_EQ(o->Overshading, 2);
        }
    }

    auto d = House(991, Countries::id_England);
    RunWorksheet(*d);
    const TSAP_V99_Dwelling& t = *d->TargetSAP_V99_Dwelling2;
    EXPECT_EQ(ElementsOfType(t, E::id_PitchedRoofsInsuBetweenJoist)[0]->getUvalue(), 0.16);
    EXPECT_EQ(ElementsOfType(t, E::id_GroundFloor)[0]->getUvalue(), 0.25);
    EXPECT_EQ(ElementsOfType(t, E::id_PartyWall)[0]->getUvalue(), 0);
    EXPECT_EQ(t.NumberOfFans, 3); // above 80 m2
    EXPECT_EQ(t.L50Value, 10);
    EXPECT_EQ(t.LowEnergyLightingFraction, 0.3);
    EXPECT_TRUE(t.UserSpecifiedHtb);
    EXPECT_DOUBLE_EQ(t.UserSpecifiedHtbValue, 0.11 * d->TotalExposedSurfaceArea);
    EXPECT_EQ(t.AllDetailsAreRobust, AllDetailsAreRobustType::id_AllDetailsAreRobust);
    EXPECT_EQ(t.HotWaterTankInsulationThickness, 35);
    EXPECT_FALSE(t.InsulatedPrimary);
    EXPECT_EQ(t.DeclaredSEDBUK, 78);
    EXPECT_FALSE(t.getAB(BoolValue::ModulatingBoiler));
    EXPECT_EQ(t.PrimeControlsName, QStringLiteral("Programmer + roomstat + TRVs"));
    EXPECT_EQ(t.SecondHeatingGroup, HeatingSystemGroups::id_Room);
    EXPECT_EQ(t.SecondSubGroupName, QStringLiteral("Electric (direct acting)"));
    EXPECT_EQ(t.SecondTypeName, QStringLiteral("Panel, convector or radiant heaters"));
    EXPECT_EQ(t.SecondFuelName, QStringLiteral("Standard tariff"));
}

TEST(NotionalDwelling, NorthernIrelandBenchmarkOfTheNotionalCosts) {
    auto d = House(992, Countries::id_NortherIreland);
    RunWorksheet(*d);
    const TSAP_V99_Dwelling& t = *d->TargetSAP_V99_Dwelling2;
    const double spaceAndWater =
        (t.AnnualHotwaterCost + t.AnnualHeatingCost - t.Box[251] - t.Box[351]) * 1.3338 *
        1.0339622641509434;
    const double lighting = t.AnnualLightingCost * 1.2251184834123223;
    EXPECT_DOUBLE_EQ(d->NI_Csandw, spaceAndWater);
    EXPECT_DOUBLE_EQ(d->NI_Cl, lighting);
    EXPECT_EQ(d->NITypicalNewBuild,
              std::nearbyint(NorthernIrelandBenchmarkRating(spaceAndWater, lighting, kFloorArea)));
    EXPECT_EQ(t.Country, Countries::id_NortherIreland);
    EXPECT_EQ(t.ElementCollection->count(), ElementCount);
}

// A run for the ratings only leaves the notional dwelling as the last full run made it but for
// the fourth storey, and still takes the target fabric energy efficiency from it.
TEST(NotionalDwelling, RatingsOnlyKeepsTheNotionalDwellingButTakesItsTFEE) {
    auto d = House(992, Countries::id_England);
    RunWorksheet(*d);
    TSAP_V99_Dwelling& t = *d->TargetSAP_V99_Dwelling2;
    d->LivingArea = 30;
    d->SetAR(RealValue::FourthStoreyFloorArea, 12);
    d->SetAR(RealValue::FourthStoreyHeight, 2.4);
    t.Box[109] = -1;
    d->TFEE = 0;
    d->CommunityTER = 5;
    RunWorksheet(*d, true);
    EXPECT_EQ(t.LivingArea, LivingArea);
    EXPECT_EQ(t.getAR(RealValue::FourthStoreyFloorArea), 12);
    EXPECT_EQ(t.getAR(RealValue::FourthStoreyHeight), 2.4);
    EXPECT_EQ(t.Box[109], -1); // not run
    EXPECT_EQ(d->CommunityTER, 0);
    const TSAP_V99_Dwelling& fee = *d->TargetFEESAP_V99_Dwelling;
    EXPECT_GT(fee.Box[109], 0);
    EXPECT_DOUBLE_EQ(d->TFEE, RoundToPlaces(1, fee.Box[109] * 1.15));
}

// ---- Scotland ----

TEST(NotionalDwelling, Scotland2012InputsFieldByField) {
    auto d = House(992, Countries::id_Scotland);
    RunWorksheet(*d);
    const TSAP_V99_Dwelling& t = *d->TargetSAP_V99_Dwelling2;
    EXPECT_EQ(d->UnModifiedScotishPackage, 1);
    EXPECT_EQ(d->ScotishPackage, 1);
    EXPECT_EQ(t.NumberOfFans, 4); // above 80 m2
    EXPECT_EQ(t.NumberOfFlues, 0);
    EXPECT_EQ(t.NumberOfShelteredSides, 2);
    EXPECT_EQ(t.L50Value, 7);
    EXPECT_TRUE(t.UserSpecifiedHtb);
    EXPECT_DOUBLE_EQ(t.UserSpecifiedHtbValue, 0.08 * d->TotalExposedSurfaceArea);
    EXPECT_EQ(t.ThermalBridgingYvalue, 0.08);
    EXPECT_FALSE(t.EnterThermalBridgingYvalue);
    EXPECT_EQ(t.TankVolumeRealUserEntered, 150);
    EXPECT_EQ(t.HotWaterTankInsulationThickness, 50);
    EXPECT_EQ(t.ManuDeclaredHotWaterTankLossFactorUserEntered, 1.89);
    EXPECT_EQ(t.TankHeater, HotWaterHeatings::id_BoilerFeedz);
    EXPECT_TRUE(t.InsulatedPrimary && t.getAB(BoolValue::Pump2013OrLater));
    EXPECT_EQ(t.LowEnergyLightingFraction, 1.0);
    EXPECT_EQ(t.SolarPannelArea, 0);
    // 96 m2: one room with a shower, one mixer shower on system A.
    EXPECT_TRUE(t.getAB(BoolValue::WWHRSPresent));
    EXPECT_EQ(t.getAI(IntValue::WWHRSRoomsWithBathOrShower), 1);
    EXPECT_EQ(t.getAI(IntValue::WWHRSSystem1ShowersWithoutBath), 1);
    EXPECT_EQ(t.getAI(IntValue::WWHRSSystem2ShowersWithoutBath), 0);
    EXPECT_EQ(t.PrimeControlsName,
              QStringLiteral("Delayed start time and temperature zone control"));
    EXPECT_EQ(t.SourceOfBoilerEff, SourceOfBoilerEffs::id_FromDatabaseSourceOfBoilerEffs);
    // No product database is loaded: each notional product is a problem of the run, of the
    // notional dwelling's figures and not the actual dwelling's.
    for (int index : {690103, 695101, 695102})
        EXPECT_TRUE(HasMissingProduct(*d, index)) << index;
    // (The heating tables are not loaded either, so the actual dwelling's own heating rows are
    // problems of its run too; those are not the notional dwelling's.)
    for (const RunProblem& p : d->getRunProblems()) {
        if (p.Subject == RunProblemSubject::NotionalProductMissing) {
            EXPECT_NE(p.DwellingKind, V98SAPTypes::ActualDER_V98SAPTypes) << qPrintable(p.What);
        }
    }

    EXPECT_EQ(ElementsOfType(t, E::id_ExposedWall)[0]->getUvalue(), 0.17);
    EXPECT_EQ(ElementsOfType(t, E::id_PitchedRoofsInsuBetweenJoist)[0]->getUvalue(), 0.11);
    EXPECT_EQ(ElementsOfType(t, E::id_GroundFloor)[0]->getUvalue(), 0.15);
    EXPECT_EQ(ElementsOfType(t, E::id_PartyWall)[0]->getUvalue(), 0);
    ASSERT_EQ(Openings(t).size(), 2u);
    const TGlassElementV98* window = OpeningCalled(t, QStringLiteral("Reference Glazing"));
    ASSERT_NE(window, nullptr);
    EXPECT_DOUBLE_EQ(window->getGlassArea(), kQuarterOfFloorArea - 1.85);
    EXPECT_EQ(window->NewGlassElementType, GlassElementTypesNew::id_DblAirLowESoft);
    EXPECT_EQ(window->GetGlassUvalue(false), 1.4);
    EXPECT_EQ(OpeningCalled(t, QStringLiteral("Reference Door"))->GetGlassUvalue(false), 1.4);

    // Photovoltaics: the smaller of 0.96 kWp by floor area and the limit of the house's roof.
    const double roofLimit = RoundTo2(0.3 * 1.15 * 0.12 * d->TotalRoofAreaForMaxUvalue);
    EXPECT_DOUBLE_EQ(t.Scotland_kWpFromFloorArea, 0.96);
    EXPECT_DOUBLE_EQ(t.Scotland_kWpFromRoofAreaLimit, roofLimit);
    EXPECT_DOUBLE_EQ(t.PhotovoltaicsPeakkW, std::min(0.96, roofLimit));
    EXPECT_EQ(d->CommunityTER, 0);
}

TEST(NotionalDwelling, ScottishSap2009TargetOfEachFuelPackage) {
    // Under SAP 2009 each package of the actual main fuel gives its notional heating: flues 0
    // for gas and electricity, else 1; a single immersion for electricity, else a boiler-fed
    // cylinder; solid fuel is treated as oil. Thermal bridging stays 0.08 per m2 of exposed
    // area and the openings 1.5 W/m2K for every package.
    using H = HotWaterHeatings;
    const struct {
        const char* fuel;
        int unmodified, package;
        const char* notionalSubGroup;
        const char* notionalFuel;
        int flues;
        H tankHeater;
    } rows[] = {
        {"Gas (mains)", 1, 1, "Gas boilers (including LPG) 1998 or later", "Gas (mains)", 0,
         H::id_BoilerFeedz},
        {"Bulk LPG", 2, 2, "Gas boilers (including LPG) 1998 or later", "Bulk LPG", 1,
         H::id_BoilerFeedz},
        {"Heating oil", 3, 3, "Oil boilers", "Heating oil", 1, H::id_BoilerFeedz},
        {"Standard tariff", 4, 4, "Heat pumps", "Standard tariff", 0, H::id_SingleElecImmersion},
        {"Wood logs", 5, 5, "Solid fuel boilers",
         "Wood pellets (bulk supply in bags, for main heating)", 1, H::id_BoilerFeedz},
        {"Anthracite", 6, 3, "Oil boilers", "Heating oil", 1, H::id_BoilerFeedz},
    };
    for (const auto& row : rows) {
        auto d = House(991, Countries::id_Scotland);
        d->PrimeFuelName = QString::fromLatin1(row.fuel);
        RunWorksheet(*d);
        const TSAP_V99_Dwelling& t = *d->TargetSAP_V99_Dwelling2;
        EXPECT_EQ(d->UnModifiedScotishPackage, row.unmodified) << row.fuel;
        EXPECT_EQ(d->ScotishPackage, row.package) << row.fuel;
        EXPECT_EQ(t.PrimeSubGroupName, QLatin1String(row.notionalSubGroup)) << row.fuel;
        EXPECT_EQ(t.PrimeFuelName, QLatin1String(row.notionalFuel)) << row.fuel;
        EXPECT_EQ(t.NumberOfFlues, row.flues) << row.fuel;
        EXPECT_EQ(t.TankHeater, row.tankHeater) << row.fuel;
        EXPECT_DOUBLE_EQ(t.UserSpecifiedHtbValue, 0.08 * d->TotalExposedSurfaceArea) << row.fuel;
        EXPECT_EQ(OpeningCalled(t, QStringLiteral("Reference Glazing"))->GetGlassUvalue(false), 1.5)
            << row.fuel;
        // Individual heating: the target is the notional dwelling's, no weighted target.
        EXPECT_EQ(d->CommunityTER, 0) << row.fuel;
        EXPECT_TRUE(d->ComunityHeatingScotishTERBox273Lines.isEmpty()) << row.fuel;
    }
}

TEST(NotionalDwelling, ScottishShowersOnBothSidesOf100SquareMetres) {
    // One room with a shower on system 1 up to 100 m2; above, two rooms and a mixer shower on
    // each system. The house has 96 m2; a fourth storey brings it to the edge.
    const struct {
        double extraArea;
        int rooms, system1, system2;
    } rows[] = {{4, 1, 1, 0}, {4.01, 2, 1, 1}};
    for (const auto& row : rows) {
        auto d = House(992, Countries::id_Scotland);
        d->zFloorAreaV98[6] = row.extraArea;
        d->zRoomHeightV98[6] = 2.4;
        RunWorksheet(*d);
        const TSAP_V99_Dwelling& t = *d->TargetSAP_V99_Dwelling2;
        EXPECT_EQ(t.getAI(IntValue::WWHRSRoomsWithBathOrShower), row.rooms) << row.extraArea;
        EXPECT_EQ(t.getAI(IntValue::WWHRSSystem1ShowersWithoutBath), row.system1);
        EXPECT_EQ(t.getAI(IntValue::WWHRSSystem2ShowersWithoutBath), row.system2);
    }
}

TEST(NotionalDwelling, ScottishSolidFuelDwellingGetsAnOilNotionalDwelling) {
    auto d = House(991, Countries::id_Scotland);
    d->PrimeSubGroupName = QStringLiteral("Solid fuel boilers");
    d->PrimeTypeName = QStringLiteral("Auto (gravity) feed independent boiler in heated space");
    d->PrimeFuelName = QStringLiteral("Anthracite");
    d->SourceOfBoilerEff = SourceOfBoilerEffs::id_SourceOfBoilerEffsDefault;
    RunWorksheet(*d);
    const TSAP_V99_Dwelling& t = *d->TargetSAP_V99_Dwelling2;
    EXPECT_EQ(d->UnModifiedScotishPackage, 6);
    EXPECT_EQ(d->ScotishPackage, 3);
    EXPECT_EQ(t.PrimeSubGroupName, QStringLiteral("Oil boilers"));
    EXPECT_EQ(t.PrimeFuelName, QStringLiteral("Heating oil"));
    EXPECT_EQ(t.TankHeater, HotWaterHeatings::id_BoilerFeedz);
    EXPECT_DOUBLE_EQ(t.UserSpecifiedHtbValue, 0.08 * d->TotalExposedSurfaceArea);
    EXPECT_EQ(t.NumberOfFlues, 1);
    // Before SAP 2012: solar water heating instead of WWHRS and photovoltaics.
    EXPECT_DOUBLE_EQ(t.SolarPannelArea, ScottishNotionalCollectorArea(kFloorArea));
    EXPECT_EQ(t.SolarTankVolume, 75);
    EXPECT_TRUE(t.SolarPoweredPump);
    EXPECT_EQ(t.SolarCollectorType, SolarCollectorTypes::id_EvacTubeSolarCollectorType);
    EXPECT_EQ(t.SolarPannelPitch, SolarPannelPitchs::id_45SolarPannelPitch);
    EXPECT_EQ(t.SolarTankDirection, SolarTankDirections::id_SESWSolarTankDirection);
    EXPECT_FALSE(t.getAB(BoolValue::WWHRSPresent));
    EXPECT_EQ(t.PhotovoltaicsPeakkW, 0);
    EXPECT_EQ(ElementsOfType(t, E::id_ExposedWall)[0]->getUvalue(), 0.19);
    EXPECT_EQ(ElementsOfType(t, E::id_PitchedRoofsInsuBetweenJoist)[0]->getUvalue(), 0.13);
    EXPECT_EQ(ElementsOfType(t, E::id_PartyWall)[0]->getUvalue(), 0.20);
    EXPECT_EQ(OpeningCalled(t, QStringLiteral("Reference Glazing"))->GetGlassUvalue(false), 1.5);
}

// Over the real product database files in CALVIX_SHARED_DATA "/pcdb", when they are there.
TEST(NotionalDwelling, Scotland2012ReadsTheNotionalProductsFromTheDatabase) {
    if (!RealPcdbFilesPresent())
        GTEST_SKIP() << "no product database files in " << CALVIX_SHARED_DATA;
    ASSERT_EQ(LoadRealDatabase().result.Status, ProductDatabaseLoadStatus::Loaded);
    auto d = House(992, Countries::id_Scotland);
    d->SetAB(BoolValue::TwoMainHeatingSystems, true);
    d->SecondMainHeatingSAP_V99_Dwelling->PrimeFuelName = QStringLiteral("Bulk LPG");
    d->zFloorAreaV98[6] = 20; // a second floor: 116 m2
    d->zRoomHeightV98[6] = 2.4;
    RunWorksheet(*d);
    const TSAP_V99_Dwelling& t = *d->TargetSAP_V99_Dwelling2;
    // After the run of main system 2 the notional boiler is that of its LPG package.
    ASSERT_NE(t.Boiler, nullptr);
    EXPECT_EQ(t.Boiler->Index, 690104);
    EXPECT_EQ(t.WWHRSystem1->Index, 695101);
    EXPECT_EQ(t.WWHRSystem2->Index, 695102);
    EXPECT_EQ(t.getAS(StringValue::WWHRS1Line), t.WWHRSystem1->OriginalStr);
    EXPECT_FALSE(t.WWHRSystem2->OriginalStr.isEmpty());
    // Above 100 m2: two rooms with a shower, one mixer shower on each system.
    EXPECT_EQ(t.getAI(IntValue::WWHRSRoomsWithBathOrShower), 2);
    EXPECT_EQ(t.getAI(IntValue::WWHRSSystem2ShowersWithoutBath), 1);
    for (int index : {690103, 690104, 695101, 695102})
        EXPECT_FALSE(HasMissingProduct(*d, index)) << index;
}

TEST(NotionalDwelling, ScottishTwoMainSystemsWeighTheTargetOfEachPackage) {
    auto d = House(992, Countries::id_Scotland);
    d->SetAB(BoolValue::TwoMainHeatingSystems, true);
    d->SetAR(RealValue::MainSystem1Fraction, 0.6);
    d->SecondMainHeatingSAP_V99_Dwelling->PrimeFuelName = QStringLiteral("Heating oil");
    RunWorksheet(*d);
    const TSAP_V99_Dwelling& t = *d->TargetSAP_V99_Dwelling2;
    // The package and the photovoltaics of main system 1 are back; the notional heating is that
    // of the last run, the oil package.
    EXPECT_EQ(d->ScotishPackage, 1);
    EXPECT_EQ(d->UnModifiedScotishPackage, 1);
    EXPECT_EQ(t.PrimeFuelName, QStringLiteral("Heating oil"));
    EXPECT_EQ(t.PVDirection, SolarTankDirections::id_SESWSolarTankDirection);
    EXPECT_DOUBLE_EQ(t.Scotland_kWpFromFloorArea, 0.96);
    EXPECT_TRUE(HasMissingProduct(*d, 690105));

    ASSERT_EQ(d->ComunityHeatingScotishTERBox273Lines.count(), 2);
    const QStringList lines = d->ComunityHeatingScotishTERBox273Lines.keys();
    double target = 0;
    for (const QString& line : lines) {
        const QStringList f = line.split(u'|');
        ASSERT_EQ(f.size(), 5) << qPrintable(line);
        EXPECT_NEAR(f[4].toDouble(), f[2].toDouble() * f[3].toDouble(), 5e-5);
        target += f[4].toDouble();
    }
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Gas (mains)|Gas (mains)|")))
        << qPrintable(lines[0]);
    EXPECT_TRUE(lines[0].contains(QStringLiteral("|0.6000|")));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Heating oil|Oil|"))) << qPrintable(lines[1]);
    EXPECT_TRUE(lines[1].contains(QStringLiteral("|0.4000|")));
    EXPECT_NEAR(d->CommunityTER, target, 1e-4);
}

TEST(NotionalDwelling, ScottishCommunityHeatSourcesEachRunInTheirPackage) {
    auto d = House(992, Countries::id_Scotland);
    d->PrimeHeatingGroup = HeatingSystemGroups::id_zCommunityHeatingscheme;
    d->PrimeSubGroupName = QStringLiteral("Community heating schemes");
    d->PrimeTypeName = QStringLiteral("Community boilers");
    d->PrimeFuelName = QStringLiteral("Heat from boilers - mains gas");
    d->HotWaterSource = HotWaterSources::id_HotWaterCommunityHeating;
    d->HeatNetwork->Index = 500123; // a network from the database
    // 70 % from gas boilers, 30 % from boilers on a special fuel of 0.2285 kg/kWh: package 2.
    d->SetAS(StringValue::HeatNetworkSources,
             QStringLiteral("0|80|0.3|0|52|0.2285|1.1|Wood chips") + kSep +
                 QStringLiteral("0|85|0.7|0|29|0|0|"));
    const QString fuelName = d->PrimeFuelName;
    QStringList firstLines;
    double firstTarget = 0;
    for (int run = 0; run < 2; ++run) {
        RunWorksheet(*d);
        // The labels of the packages are no fuel names: the actual fuel is put back, so a second
        // run is the same.
        EXPECT_EQ(d->PrimeFuelName, fuelName);
        ASSERT_EQ(d->ComunityHeatingScotishTERBox273Lines.count(), 2);
        const QStringList lines = d->ComunityHeatingScotishTERBox273Lines.keys();
        const QString gas =
            FuelRecordByFuelID(V98FuelIDs::id_HeatFromBoilersGas_V98FuelID).FuelName;
        const QString special =
            FuelRecordByFuelID(V98FuelIDs::id_HeatFromBoilersSpecialFuel_V98FuelID).FuelName;
        bool gasLine = false, specialLine = false;
        for (const QString& line : lines) {
            const QStringList f = line.split(u'|');
            ASSERT_EQ(f.size(), 7) << qPrintable(line);
            EXPECT_EQ(f[1], QStringLiteral("Boilers"));
            EXPECT_NEAR(f[4].toDouble(), f[3].toDouble() * f[5].toDouble(), 5e-5);
            if (f[0] == gas)
                gasLine = f[2].isEmpty() && f[5] == QStringLiteral("0.7000") &&
                          f[6] == QStringLiteral("Gas (mains)");
            if (f[0] == special)
                specialLine = f[2] == QStringLiteral("Wood chips") &&
                              f[5] == QStringLiteral("0.3000") && f[6] == QStringLiteral("LPG");
        }
        EXPECT_TRUE(gasLine && specialLine) << qPrintable(lines.join(u'\n'));
        EXPECT_EQ(d->zTarget_Cl + d->Target_Ch + d->Target_Cp, 0);
        if (run == 0) {
            firstLines = lines;
            firstTarget = d->CommunityTER;
        } else {
            EXPECT_EQ(lines, firstLines);
            EXPECT_EQ(d->CommunityTER, firstTarget);
        }
    }
    // The sources run in the order they were entered, the gas boilers last: their package stays
    // with the actual dwelling and their heating and flues with the notional dwelling.
    EXPECT_EQ(d->ScotishPackage, 1);
    EXPECT_EQ(d->TargetSAP_V99_Dwelling2->PrimeFuelName, QStringLiteral("Gas (mains)"));
    EXPECT_EQ(d->TargetSAP_V99_Dwelling2->NumberOfFlues, 0);
    // The notional dwelling of each source has an individual wet system, never community
    // heating, so its own run never prices community heat.
    EXPECT_EQ(d->TargetSAP_V99_Dwelling2->PrimeHeatingGroup, HeatingSystemGroups::id_Wet);
}
