/*
 * Builds a filled-in dwelling for the SAP 2012 tests from constant tables and the named figures of
 * SemiDetachedHouse2012. FillSemiDetachedHouse2012 sets the version and project data, then runs
 * one helper for each group of inputs. The fabric helper turns the two tables into elements with
 * their openings and passes them to the dwelling's collection. The Make functions wrap this in a
 * new dwelling that the caller owns, and the payback variant starts from the finished house and
 * overwrites some of its inputs. The price table is separate: it goes into the global product
 * database, not into a dwelling.
 */
#include "tests/sap2012/support/Sap2012TestDwelling.h"

#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/openings/TGlassElementV98.h"
#include "sapmodel/products/PcdbTableRecords.h"
#include "sapmodel/products/ProductDatabaseLists.h"
#include "sapmodel/texts/SapElementVocabulary.h"

#include <array>

namespace {

using namespace SemiDetachedHouse2012;
using E = ElementTypes;
using K = WindowRooflightDoorElements;
using F = NewBuildingOrientations;

// One opaque element of the house, its area entered gross.
struct HouseElement2012 {
    ElementTypes Type;
    double Uvalue;
    // Openings included, in m2. MakeElement marks the area as gross, so the front wall is entered
    // as 8 x 5.2 = 41.6 m2 although 4.98 m2 of it is windows and door.
    double GrossArea;
    // Metres; only the ground floor row gives one (22 m), the others pass 0.
    double Perimeter;
    double HeatCap;
    const char* Description;
    // Goes into the sort key along with the type, which is what tells the three exposed walls
    // apart.
    const char* Guid;
    // 0 for the walls and the ground floor, 1 for the roof over the upper storey.
    int RelativeStorey;
};

// The elements in the order the builder adds them (the order of the GUIDs).
const std::array<HouseElement2012, ElementCount> kHouseElements2012{{
    {E::id_ExposedWall, CavityWallU, FrontWallArea, 0, CavityWallHeatCap,
     "Front cavity wall, full fill", FrontWallGuid, 0},
    {E::id_ExposedWall, CavityWallU, BackWallArea, 0, CavityWallHeatCap,
     "Back cavity wall, full fill", BackWallGuid, 0},
    {E::id_ExposedWall, CavityWallU, SideWallArea, 0, CavityWallHeatCap,
     "Side cavity wall, full fill", SideWallGuid, 0},
    {E::id_PartyWall, PartyWallU, PartyWallArea, 0, PartyWallHeatCap,
     "Party wall, filled and sealed cavity", PartyWallGuid, 0},
    {E::id_PitchedRoofsInsuBetweenJoist, RoofU, RoofArea, 0, RoofHeatCap,
     "Pitched roof, insulated at ceiling level", RoofGuid, 1},
    {E::id_GroundFloor, GroundFloorU, GroundFloorArea, GroundFloorPerimeter, GroundFloorHeatCap,
     "Ground floor, insulated slab", GroundFloorGuid, 0},
}};

// One opening of the house and the element (its position in kHouseElements2012) it sits in.
struct HouseOpening2012 {
    // Read only by FillFabric, as an unchecked index from 0 to ElementCount - 1. Reordering
    // kHouseElements2012 without changing these numbers would move openings to other elements, for
    // example the rooflight (4) off the roof.
    int Element;
    WindowRooflightDoorElements Kind;
    GlassElementTypesNew Glazing;
    double Uvalue;
    int mmWidth;
    int mmHeight;
    NewBuildingOrientations Face;
    // Degrees from the horizontal: 90 for the windows and the door, 35 for the rooflight.
    double Pitch;
    const char* Description;
};

constexpr GlassElementTypesNew kLowEArgon = GlassElementTypesNew::id_DblArgonLowESoft;
// For the solid door, which is still held as a TGlassElementV98 and so needs a glazing value for
// its constructor and its sort key.
constexpr GlassElementTypesNew kNoGlazing = GlassElementTypesNew::id_NewzUndefinedGlassElementType;

// By element: three openings in the front wall, two in the back, one in the side and one in the
// roof. The array size is OpeningCount, so a row added here needs that constant raised as well.
const std::array<HouseOpening2012, OpeningCount> kHouseOpenings2012{{
    {0, K::id_Window, kLowEArgon, WindowU, FrontWindowWidth, FrontWindowHeight, F::id_Front, 90,
     "Lounge window"},
    {0, K::id_Window, kLowEArgon, WindowU, FrontWindowWidth, FrontWindowHeight, F::id_Front, 90,
     "Front bedroom window"},
    {0, K::id_SolidDoor, kNoGlazing, DoorU, DoorWidth, DoorHeight, F::id_Front, 90, "Front door"},
    {1, K::id_Window, kLowEArgon, WindowU, BackLargeWindowWidth, BackLargeWindowHeight, F::id_Back,
     90, "Kitchen window"},
    {1, K::id_Window, kLowEArgon, WindowU, BackSmallWindowWidth, BackSmallWindowHeight, F::id_Back,
     90, "Bathroom window"},
    {2, K::id_Window, kLowEArgon, WindowU, SideWindowWidth, SideWindowHeight, F::id_Left, 90,
     "Landing window"},
    {4, K::id_RLightDblUnder70, kLowEArgon, RooflightU, RooflightWidth, RooflightHeight, F::id_Top,
     RooflightPitch, "Loft rooflight"},
}};

// The caller owns the result until it moves it into a dwelling's collection. The area is passed as
// gross, in line with the flag FillDimensions sets on the dwelling.
std::unique_ptr<TElement> MakeElement(const HouseElement2012& e) {
    return std::make_unique<TElement>(
        e.Type, e.Uvalue, e.GrossArea, /*NewUvalueFactor (Ru)*/ 0, e.Perimeter,
        QString::fromLatin1(e.Description), /*NewCostPer*/ 0, /*NewUvalueFileName*/ QString(),
        /*NewDateStamp*/ 0, /*Dummy*/ 0, /*NewSortFall_id*/ -1, /*NewElementAreasAreGross*/ true,
        /*NewCurtainWall*/ false, /*NewElementHeatCapConstruction*/ QString(), e.HeatCap,
        /*NewPartyWallTypeID*/ 0, e.RelativeStorey, QString::fromLatin1(e.Guid),
        /*NewLinkedGUID*/ QString());
}

// Returns a bare pointer that the caller has to hand to an element straight away, as
// AddGlassElement takes over the ownership. The frame, gap and overshading arguments are the same
// for all kinds, the door included. The Element field of the row is not used here.
TGlassElementV98* MakeOpening(const HouseOpening2012& o) {
    // Millimetres to m2: the rooflight of 780 x 980 gives 0.78 x 0.98 = 0.7644. Dividing by 1000.0
    // matters, since integer division would turn 780 / 1000 into 0.
    const double area = o.mmWidth / 1000.0 * (o.mmHeight / 1000.0);
    return new TGlassElementV98(
        o.Glazing, o.Uvalue, area, /*NewUvalueFactor*/ 1.0, o.Face, NewSAPWindowFrames::id_PVCU,
        GlassSpaces::id_16mm, QString::fromLatin1(o.Description),
        /*NewAirGapDescription*/ QString(),
        /*NewCostPer*/ 0, /*NewWindowSize*/ 0, o.mmWidth, o.mmHeight, WindowOvershading,
        SourcesOfGlassUvalue::id_Table6e_SourceOfGlassUvalue, o.Kind, /*NewBFRC_GWindow*/ 0,
        /*NewmmOverhangDepth*/ 0, /*NewmmOverhangWidth*/ 0,
        /*NewOverheatingBlindsCurtainsAndShutters*/ 0,
        /*NewOverheatingFractionOfDaylightHoursClosed*/ 0, /*NewSortFall_id*/ -1,
        /*NewUseUserdefinedFrameFactor*/ false, /*NewUserdefinedFrameFactor*/ 0, o.Pitch);
}

} // namespace

// Perimeter and relative storey are fixed at 0, so a floor added this way has no exposed perimeter
// unless the test sets one on the returned element. Guid should differ from those of the house's
// elements of the same type, because type and GUID together form the key.
TElement& AddElement2012(TSAP_V99_Dwelling& Dwelling, ElementTypes Type, double Uvalue,
                         double GrossArea, double HeatCap, const char* Guid) {
    auto element = MakeElement({Type, Uvalue, GrossArea, 0, HeatCap, "Added element", Guid, 0});
    // Taken before the move, which leaves the local pointer null. The element itself stays where
    // it is on the heap, so the reference holds for as long as the collection keeps it.
    TElement& added = *element;
    // The key reads the GUID through the reference and not through the pointer being moved,
    // because the order in which the arguments are evaluated is not fixed.
    Dwelling.ElementCollection->add(ElementSortKey(Type, added.GUID), std::move(element));
    return added;
}

// The opening always faces front at a pitch of 90 degrees, even when Kind is a rooflight; a test
// that needs another face or pitch has to change the returned object. The 0 that leads the row is
// a filler, since Element already says where the opening goes.
TGlassElementV98& AddOpening2012(TElement& Element, WindowRooflightDoorElements Kind,
                                 GlassElementTypesNew Glazing, double Uvalue, int mmWidth,
                                 int mmHeight) {
    TGlassElementV98* opening = MakeOpening(
        {0, Kind, Glazing, Uvalue, mmWidth, mmHeight, F::id_Front, 90, "Added opening"});
    Element.AddGlassElement(GlassElementSortKey(Glazing, Kind), opening);
    return *opening;
}

namespace {

// Adds to whatever the collection already holds and clears nothing, so filling the same dwelling
// twice would add the six elements again under the same keys.
void FillFabric(TSAP_V99_Dwelling& d) {
    // Holds the elements in table order while the openings are attached, so that
    // HouseOpening2012::Element can be used directly as an index.
    std::array<std::unique_ptr<TElement>, ElementCount> elements;
    for (std::size_t i = 0; i < elements.size(); ++i)
        elements[i] = MakeElement(kHouseElements2012[i]);
    for (const HouseOpening2012& o : kHouseOpenings2012)
        elements[static_cast<std::size_t>(o.Element)]->AddGlassElement(
            GlassElementSortKey(o.Glazing, o.Kind), MakeOpening(o));
    for (auto& element : elements) {
        // Worked out in a statement of its own, before the move empties the pointer it reads from.
        const QString key = ElementSortKey(element->ElementType, element->GUID);
        d.ElementCollection->add(key, std::move(element));
    }
}

// Two storeys of 48 m2 give a total floor area of 96 m2.
void FillDimensions(TSAP_V99_Dwelling& d) {
    d.ElementAreasAreGross = true;
    // Cleared first so that the slots not set below count as no storey.
    d.zFloorAreaV98.fill(0);
    d.zRoomHeightV98.fill(0);
    d.zFloorAreaV98[2] = StoreyArea; // ground floor (1)
    d.zRoomHeightV98[2] = GroundFloorHeight;
    // The storeys do not take consecutive slots: the first floor is at 5, not at 3.
    d.zFloorAreaV98[5] = StoreyArea; // first floor
    d.zRoomHeightV98[5] = FirstFloorHeight;
    // The fourth storey is kept outside the two arrays, so the fill above does not reach it.
    d.SetAR(RealValue::FourthStoreyFloorArea, 0);
    d.SetAR(RealValue::FourthStoreyHeight, 0);
    d.NumberOfStoreys = 2;
    d.LivingArea = LivingArea;
    d.SetAI(IntValue::DwellingsBelow, 0);
    d.SetAI(IntValue::DwellingsAbove, 0);
}

// Natural ventilation with three extract fans and no chimneys, flues or passive vents, one
// sheltered side, and a pressure test result of 5.0 m3/h.m2.
void FillVentilation(TSAP_V99_Dwelling& d) {
    d.VentType = BuildingVentilationsV98::id_V98NaturalWithIntermittentExtractFans;
    d.NumberOfChimneys = 0;
    d.NumberOfFlues = 0;
    d.NumberOfFans = ExtractFans;
    d.NumberOfFluelessGasFires = 0;
    d.SetAI(IntValue::PassiveStackVentilators, PassiveVents);
    d.SetAI(IntValue::SecondaryHeatingChimneys, 0);
    d.SetAI(IntValue::SecondaryHeatingOpenFlues, 0);
    d.SetAI(IntValue::OtherChimneys, 0);
    d.SetAI(IntValue::OtherOpenFlues, 0);
    d.NumberOfShelteredSides = ShelteredSides;
    d.PercentDraughtStripped = 100;
    d.ConstructionType = ConstructionTypes::id_Masonry;
    d.FloorType = FloorTypes::id_NonTimber;
    d.DraughtLobby = DraughtLobbys::id_NoDraughtLobby;
    // A pressure test of the dwelling itself.
    d.PressTest = PressTestsV98::id_PressTestSourceOfQ50;
    // A negative flag: false states that the dwelling was tested, in agreement with the source of
    // Q50 chosen above.
    d.SetAB(BoolValue::NotPressureTested, false);
    // The current and the first test carry the same figure, as befits a dwelling that passed at
    // its first test. A test that changes one should decide what the other is to be.
    d.L50Value = PressureTestQ50;
    d.FirstPressureTestQ50Value = PressureTestQ50;
    d.DwellingFailedPressureTest = false;
    d.FirstPressureTestDate = QStringLiteral("14/03/2013");
    // Thermal bridging by a calculated y-value.
    d.UserSpecifiedHtb = false;
    // Selects the y-value of 0.05 W/m2K, with the user-specified Htb switched off just above so
    // that only one of the two is chosen.
    d.EnterThermalBridgingYvalue = true;
    d.ThermalBridgingYvalue = Yvalue;
    d.AllDetailsAreRobust = AllDetailsAreRobustType::id_AllDetailsAreRobust;
    d.UserDefinedYCalcRef = QStringLiteral("Junction schedule HH-2012-07");
}

void FillHeating(TSAP_V99_Dwelling& d) {
    // A regular gas condensing boiler with a declared SEDBUK 2009 efficiency, radiators.
    d.PrimeHeatingGroup = HeatingSystemGroups::id_Wet;
    // Sub-group, type, fuel and controls are plain texts, so the compiler does not catch a
    // misspelt one as it would a wrong group.
    d.PrimeSubGroupName = QStringLiteral("Gas boilers (including LPG) 1998 or later");
    d.PrimeTypeName = QStringLiteral("Condensing with automatic ignition");
    d.PrimeFuelName = QStringLiteral("Gas (mains)");
    d.PrimeControlsName = QStringLiteral("Programmer + roomstat + TRVs");
    d.SourceOfBoilerEff = SourceOfBoilerEffs::id_SourceOfBoilerEffsSEDBUK;
    d.BoilerMake = QStringLiteral("Hartwell Thermal");
    d.BoilerModel = QStringLiteral("HT 24 System");
    // The declared efficiency of 89.5 % goes with the edition number set below; the two have to be
    // changed together.
    d.DeclaredSEDBUK = DeclaredSEDBUK2009;
    d.DeclaredSEDBUKBoilerIsCondensing = true;
    d.SetAI(IntValue::MainBoilerSEDBUKEdition, SEDBUK2009Edition);
    d.SetAB(BoolValue::ModulatingBoiler, true);
    d.SetAB(BoolValue::TwoMainHeatingSystems, false);
    d.SetAB(BoolValue::Pump2013OrLater, true);
    d.SetAS(StringValue::EmitterFlowTemperature, QStringLiteral("1"));
    d.WetHeatingEmitter = WetHeatingEmitters::id_WetEmmitterRadsz;
    d.zFlueTypeV98 = FlueTypesV98::id_RoomSealedFlueType;
    d.DraughtTypeV98 = DraughtTypesV98::id_FannedDraughtType;
    d.SEDBUKFannedFlue = true;
    d.BoilerInterlock = true;
    d.PumpInHeatedSpace = true;
    d.DelayedStartThermostat = false;
    d.CombiWithLoadCompensator = false;
    d.CombiWithWeatherCompensator = false;
    // The boiler is a regular one feeding a cylinder, so the combi type and keep-hot are left at
    // their undefined and none values.
    d.CombiBoilerType = CombiBoilerTypes::id_UndefinedCombiBoilerType;
    d.SEDBUKKeepHot = SEDBUKKeepHots::id_KeepHotNone;

    // A gas fire as secondary heating.
    d.SecondHeatingGroup = HeatingSystemGroups::id_Room;
    d.SecondSubGroupName = QStringLiteral("Gas");
    d.SecondTypeName = QStringLiteral("Gas fire or wall heater, balanced flue");
    d.SecondFuelName = QStringLiteral("Gas (mains)");
    // The secondary heater has no controls entered; clearing also removes a text the dwelling may
    // already hold.
    d.SecondControlsName.clear();

    d.SetAS(StringValue::ElectricityTariff, QStringLiteral("Standard tariff"));
}

// Stored hot water from the boiler, in a cylinder of 150 litres with 50 mm of foam, and no solar,
// photovoltaic or heat recovery contribution.
void FillHotWaterAndLighting(TSAP_V99_Dwelling& d) {
    d.HotWaterSource = HotWaterSources::id_HotWaterTank;
    d.TankHeater = HotWaterHeatings::id_BoilerFeedz;
    d.TankVolumeRealUserEntered = CylinderVolume;
    d.HotWaterTankInsulationType = Jackets::id_Foam;
    d.HotWaterTankInsulationThickness = CylinderInsulation;
    d.ManuDeclaredHotWaterTankLossFactorUserEntered = 0;
    d.CylinderInHeatedSpace = true;
    d.zCylinderStat = true;
    d.SeperateTimerForDHW = true;
    d.InsulatedPrimary = true;
    d.SetAI(IntValue::PrimaryPipeworkInsulation, 1); // fully insulated
    d.SummerImmersionHeater = false;
    d.SolarPannelArea = 0;
    // MakePaybackHouse2012 overwrites this afterwards with its first array.
    d.PhotovoltaicsPeakkW = 0;
    d.SetAB(BoolValue::LowWaterUse, true);
    d.SetAB(BoolValue::WWHRSPresent, false);
    d.SetAB(BoolValue::FGHRSPresent, false);

    d.SetAI(IntValue::FixedLightingOutlets, LightingOutlets);
    d.SetAI(IntValue::LowEnergyLightingOutlets, LowEnergyOutlets);
    // 9 of 12 outlets give 0.75. Without the cast the integer division would give 0. The fraction
    // is stored beside the two counts, so changing a count calls for setting this too.
    d.LowEnergyLightingFraction = static_cast<double>(LowEnergyOutlets) / LightingOutlets;
}

} // namespace

// Makes no sub-dwellings; MakeSemiDetachedHouse2012 does that once the inputs are in place.
void FillSemiDetachedHouse2012(TSAP_V99_Dwelling& Dwelling) {
    Dwelling.SetSAPVersion(SAPVersion);
    Dwelling.BuildingDescription = QStringLiteral("Semi-detached house, plot 12");
    // Six entries, with empty strings holding the unused places so that the postcode stays in the
    // last one.
    Dwelling.BuildingProjectStrs = {QStringLiteral("12 Beacon Rise"),
                                    QStringLiteral("Hollowmere"),
                                    QString(),
                                    QString(),
                                    QString(),
                                    QStringLiteral("HM4 2QT")};
    Dwelling.BuildingClient = {QStringLiteral("Hartwell Homes Ltd"),
                               QString(),
                               QString(),
                               QString(),
                               QString(),
                               QString()};
    Dwelling.BuildingProjectRef = QStringLiteral("HH-2012-07");
    Dwelling.HouseType = QStringLiteral("Semi-detached house");
    Dwelling.PlotNumber = QStringLiteral("12");
    Dwelling.Country = Countries::id_England;
    Dwelling.LocationInCountry = 14; // South East England
    Dwelling.IsNewBuilding = true;
    // The openings give their face relative to the front, and this sets the compass direction:
    // front is south, back is north and left is west.
    Dwelling.BuildingFaces = Orientations::id_S;

    FillDimensions(Dwelling);
    FillFabric(Dwelling);
    FillVentilation(Dwelling);
    FillHeating(Dwelling);
    FillHotWaterAndLighting(Dwelling);
}

std::unique_ptr<TSAP_V99_Dwelling> MakeSemiDetachedHouse2012() {
    auto dwelling = std::make_unique<TSAP_V99_Dwelling>(V98SAPTypes::ActualDER_V98SAPTypes);
    FillSemiDetachedHouse2012(*dwelling);
    // Tests run worksheet stages on its sub-dwellings directly, as a run that made them would.
    dwelling->CreateSubDwellings();
    return dwelling;
}

// The changes are written to the outer dwelling after its sub-dwellings have been made; nothing
// here writes them to the sub-dwellings.
std::unique_ptr<TSAP_V99_Dwelling> MakePaybackHouse2012() {
    using namespace PaybackHouse2012;
    auto house = MakeSemiDetachedHouse2012();
    house->SetAB(BoolValue::PaybackCalculation, true);
    // The first array uses fields of the dwelling, two of them enums, while the second goes
    // through SetAR and SetAI with integer codes.
    house->PhotovoltaicsPeakkW = Peak1;
    house->PVPitch = SolarPannelPitchs::id_30SolarPannelPitch;
    house->PVDirection = SolarTankDirections::id_SouthSolarTankDirection;
    // No overshading. The scale falls as shading grows: the second array's significant overshading
    // is 1.
    house->PVOvershading = 3;
    house->SetAR(RealValue::PV2PeakPower, Peak2);
    house->SetAI(IntValue::PV2Pitch, Pitch2);
    house->SetAI(IntValue::PV2Direction, Direction2);
    house->SetAI(IntValue::PV2Overshading, Overshading2);
    house->WindTurbines_NumberOfTurbines = Turbines;
    house->WindTurbines_m_TurbineRotorDiameter = RotorDiameter;
    house->WindTurbines_m_TurbineAboveRidge = HubAboveRidge;
    house->WindTurbineTerrainType = Terrain;
    house->SetAR(RealValue::PaybackInstalledCost, InstalledCost);
    return house;
}

// Only the kind and the version are set, so a test has to write any input it relies on.
std::unique_ptr<TSAP_V99_Dwelling> MakeEmptyDwellingAtVersion(int Version) {
    auto dwelling = std::make_unique<TSAP_V99_Dwelling>(V98SAPTypes::Ratings_V98SAPTypes);
    dwelling->SetSAPVersion(Version);
    return dwelling;
}

// The rows go into the global gProductDatabase and nothing here removes them, so they outlast the
// call and are seen by whatever reads that list next. All rows carry the same price: at the
// default 5 pence, 1000 kWh of any fuel costs 50 pounds.
void AddEpcFuelPriceTable(double PencePerKWh, int StandingCharge) {
    // Categories and fuel codes of the database's fuel price table are small numbers; every pair
    // gets a row.
    constexpr int kCategories = 9;
    // With nine categories this makes 9 x 99 = 891 rows, both codes starting at 1.
    constexpr int kFuelCodes = 99;
    for (int category = 1; category <= kCategories; ++category)
        for (int fuel = 1; fuel <= kFuelCodes; ++fuel) {
            auto row = std::make_unique<TTable191Fuel2005>();
            row->Table191Fuel2005FuelCategory = category;
            row->Table191Fuel2005Fuel = fuel;
            row->Table191Fuel2005FuelPricePencePerKW = PencePerKWh;
            row->Table191Fuel2005AdditionalPoundsStandingCharge = StandingCharge;
            gProductDatabase.GlobalFuel2009List.add(QString(), std::move(row));
        }
}
