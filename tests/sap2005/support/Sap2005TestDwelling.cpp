/*
 * Builds the dwellings that the SAP 2005 tests share, in layers: first the fabric and ventilation,
 * then a gas heating system, then optional changes such as another boiler, community heating or
 * photovoltaics. A dwelling refers to its heating by name, while the rows bearing those names live
 * in global tables, so the dwelling and the tables have to be set up together. Installing the rows
 * replaces both tables, and some changes append rows of their own, so the installation must come
 * first, then the change, then the calculation. The Run functions keep that order and return a
 * dwelling already calculated; the Make functions return one that is still to be run.
 */
#include "tests/sap2005/Sap2005TestDwelling.h"

#include "sapmodel/SapModelGlobals.h"
#include "sapmodel/openings/TGlassElementV98.h"
#include "sapmodel/products/ProductDatabaseLists.h"
#include "sapmodel/texts/SapElementVocabulary.h"

namespace {

using namespace TwoStoreyHouse;

// An opening of the house: low-E double glazing in a PVC-U frame with a 16 mm gap, a U-value
// from the table, average overshading, no overhang and no blinds. Width and height in mm.
struct HouseOpening {
    // Also decides the glazing: a solid door gets the undefined glazing type, the other kinds get
    // low-E double glazing.
    WindowRooflightDoorElements Kind;
    double Uvalue;
    int mmWidth;
    int mmHeight;
    NewBuildingOrientations Face;
    const char* Description;
};

// An element of the house, its area entered gross.
struct HouseElement {
    ElementTypes Type;
    double Uvalue;
    // Includes the openings; AddHouseElement tells TElement so by passing true for gross areas.
    double GrossArea;
    // Given for the ground floor only; the other elements of the house pass 0.
    double Perimeter;
    const char* Description;
    const char* Guid;
    // The roof has 1 and the other elements of the house 0.
    int RelativeStorey;
};

// Adds Element with its openings to Dwelling under their sort keys.
void AddHouseElement(TSAP_V98_Dwelling& Dwelling, const HouseElement& Element,
                     std::initializer_list<HouseOpening> Openings) {
    auto element = std::make_unique<TElement>(
        Element.Type, Element.Uvalue, Element.GrossArea, /*NewUvalueFactor (Ru)*/ 0,
        Element.Perimeter, QString::fromLatin1(Element.Description), /*NewCostPer*/ 0,
        /*NewUvalueFileName*/ QString(), /*NewDateStamp*/ 0, /*Dummy*/ 0, /*NewSortFall_id*/ -1,
        /*NewElementAreasAreGross*/ true, /*NewCurtainWall*/ false,
        /*NewElementHeatCapConstruction*/ QString(), /*NewHeatCap*/ 0, /*NewPartyWallTypeID*/ 0,
        Element.RelativeStorey, QString::fromLatin1(Element.Guid), /*NewLinkedGUID*/ QString());
    for (const HouseOpening& o : Openings) {
        // Millimetres are turned into metres before multiplying, so the area is in square metres:
        // a 1200 by 1200 window gives 1.2 * 1.2 = 1.44, the 900 by 2000 door 0.9 * 2.0 = 1.8.
        const double area = o.mmWidth / 1000.0 * (o.mmHeight / 1000.0);
        const GlassElementTypesNew glazing =
            o.Kind == WindowRooflightDoorElements::id_SolidDoor
                ? GlassElementTypesNew::id_NewzUndefinedGlassElementType
                : GlassElementTypesNew::id_DblAirLowESoft;
        // AddGlassElement takes this raw pointer and nothing here deletes it afterwards. The size
        // is passed twice, as the area and as width and height, so both must come from the same
        // opening.
        auto* opening = new TGlassElementV98(
            glazing, o.Uvalue, area, /*NewUvalueFactor*/ 1.0, o.Face, NewSAPWindowFrames::id_PVCU,
            GlassSpaces::id_16mm, QString::fromLatin1(o.Description),
            /*NewAirGapDescription*/ QString(), /*NewCostPer*/ 0, /*NewWindowSize*/ 0, o.mmWidth,
            o.mmHeight, /*NewOvershading (average)*/ 2,
            SourcesOfGlassUvalue::id_Table6e_SourceOfGlassUvalue, o.Kind, /*NewBFRC_GWindow*/ 0,
            /*NewmmOverhangDepth*/ 0, /*NewmmOverhangWidth*/ 0,
            /*NewOverheatingBlindsCurtainsAndShutters*/ 0,
            /*NewOverheatingFractionOfDaylightHoursClosed*/ 0, /*NewSortFall_id*/ -1,
            /*NewUseUserdefinedFrameFactor*/ false, /*NewUserdefinedFrameFactor*/ 0,
            /*NewRooflightPitch*/ 0);
        element->AddGlassElement(GlassElementSortKey(glazing, o.Kind), opening);
    }
    // The key is made in a statement of its own because it reads element->GUID. Inside the call to
    // add, the move into the parameter could happen first and leave element null.
    const QString key = ElementSortKey(Element.Type, element->GUID);
    Dwelling.ElementCollection->add(key, std::move(element));
}

} // namespace

// Sets the address, fabric, ventilation and thermal bridging inputs and leaves the heating to
// FillTwoStoreyHouseHeating. Storeys are cleared first, but elements are added to whatever
// ElementCollection holds, so Dwelling should be a new one.
void FillTwoStoreyHouse(TSAP_V98_Dwelling& Dwelling) {
    Dwelling.BuildingDescription = QStringLiteral("Two-storey house");
    Dwelling.BuildingProjectStrs = {QStringLiteral("12 Orchard Lane"),
                                    QStringLiteral("Kempton"),
                                    QString(),
                                    QString(),
                                    QString(),
                                    QStringLiteral("KT1 4QX")};
    Dwelling.BuildingClient = {QStringLiteral("Hartwell Homes Ltd"),
                               QString(),
                               QString(),
                               QString(),
                               QString(),
                               QString()};
    Dwelling.BuildingProjectRef = QStringLiteral("HH-0412");
    Dwelling.HouseType = QStringLiteral("Semi-detached house");
    Dwelling.PlotNumber = QStringLiteral("7");
    Dwelling.Country = Countries::id_England;
    Dwelling.LocationInCountry = 0;
    Dwelling.IsNewBuilding = true;
    Dwelling.SAP_981 = false;
    Dwelling.BuildingFaces = Orientations::id_S;
    // Agrees with the gross flag that AddHouseElement gives each element; the wall areas below
    // include their windows and door.
    Dwelling.ElementAreasAreGross = true;

    // The index is not the storey's number: the ground floor is entry 2 and the first floor entry
    // 5. Filling with 0 first leaves these two as the only storeys with an area, which must agree
    // with NumberOfStoreys.
    Dwelling.zFloorAreaV98.fill(0);
    Dwelling.zRoomHeightV98.fill(0);
    Dwelling.zFloorAreaV98[2] = StoreyArea; // ground floor (1)
    Dwelling.zRoomHeightV98[2] = GroundFloorHeight;
    Dwelling.zFloorAreaV98[5] = StoreyArea; // first floor
    Dwelling.zRoomHeightV98[5] = FirstFloorHeight;
    Dwelling.NumberOfStoreys = 2;
    Dwelling.LivingArea = LivingArea;

    Dwelling.NumberOfChimneys = Chimneys;
    Dwelling.NumberOfFlues = 0;
    Dwelling.NumberOfFans = Fans;
    Dwelling.NumberOfFluelessGasFires = 0;
    Dwelling.PercentDraughtStripped = PercentDraughtStripped;
    Dwelling.NumberOfShelteredSides = ShelteredSides;
    // Goes with L50Value below: the test result is the source of the air permeability, and
    // MeasuredQ50 is that result.
    Dwelling.PressTest = PressTestsV98::id_PressTestSourceOfQ50;
    Dwelling.L50Value = MeasuredQ50;
    Dwelling.ConstructionType = ConstructionTypes::id_Masonry;
    Dwelling.FloorType = FloorTypes::id_NonTimber;
    Dwelling.DraughtLobby = DraughtLobbys::id_NoDraughtLobby;
    Dwelling.VentType = BuildingVentilationsV98::id_V98NaturalWithIntermittentExtractFans;
    Dwelling.UserSpecifiedHtb = false;
    Dwelling.EnterThermalBridgingYvalue = false;
    Dwelling.AllDetailsAreRobust = AllDetailsAreRobustType::id_AllDetailsAreRobust;

    using E = ElementTypes;
    using K = WindowRooflightDoorElements;
    using F = NewBuildingOrientations;
    // The three openings take 1.44 + 1.44 + 1.8 = 4.68 m2 out of the gross front wall area, so
    // FrontWallArea has to stay above that.
    AddHouseElement(Dwelling,
                    {E::id_ExposedWall, WallU, FrontWallArea, 0, "Front wall", FrontWallGuid, 0},
                    {{K::id_Window, WindowU, 1200, 1200, F::id_Front, "Front window, lounge"},
                     {K::id_Window, WindowU, 1200, 1200, F::id_Front, "Front window, bedroom"},
                     {K::id_SolidDoor, DoorU, 900, 2000, F::id_Front, "Front door"}});
    // Here the openings are 1.8 * 1.2 = 2.16 and 0.6 * 1.0 = 0.6, together 2.76 m2 of the gross
    // back wall area.
    AddHouseElement(Dwelling,
                    {E::id_ExposedWall, WallU, BackWallArea, 0, "Back wall", BackWallGuid, 0},
                    {{K::id_Window, WindowU, 1800, 1200, F::id_Back, "Back window, kitchen"},
                     {K::id_Window, WindowU, 600, 1000, F::id_Back, "Back window, bathroom"}});
    AddHouseElement(Dwelling,
                    {E::id_ExposedWall, WallU, SideWallArea, 0, "Side wall", SideWallGuid, 0}, {});
    AddHouseElement(Dwelling,
                    {E::id_PartyWall, PartyWallU, PartyWallArea, 0, "Party wall", PartyWallGuid, 0},
                    {});
    AddHouseElement(Dwelling,
                    {E::id_PitchedRoofsInsuBetweenJoist, RoofU, RoofArea, 0,
                     "Pitched roof, insulated at ceiling level", RoofGuid, 1},
                    {});
    // The one element with a perimeter, passed next to its area.
    AddHouseElement(Dwelling,
                    {E::id_GroundFloor, GroundFloorU, GroundFloorArea, GroundFloorPerimeter,
                     "Ground floor slab", GroundFloorGuid, 0},
                    {});
}

// An actual dwelling without heating inputs, for tests of the fabric and ventilation. The global
// heating tables are left untouched.
std::unique_ptr<TSAP_V98_Dwelling> MakeTwoStoreyHouse() {
    auto dwelling = std::make_unique<TSAP_V98_Dwelling>(V98SAPTypes::ActualDER_V98SAPTypes);
    FillTwoStoreyHouse(*dwelling);
    return dwelling;
}

// Enters a gas boiler with radiators, a gas room heater as the secondary system and a cylinder fed
// by the boiler. MainType, MainControls, SecondType and SecondControls are also the names of rows
// that InstallTwoStoreyHouseHeatingRows puts in the tables; this function does not install them,
// so a caller that runs the dwelling must do both.
void FillTwoStoreyHouseHeating(TSAP_V98_Dwelling& Dwelling) {
    Dwelling.PrimeHeatingGroup = HeatingSystemGroups::id_Wet;
    Dwelling.PrimeSubGroupName = QString::fromLatin1(MainSubGroup);
    Dwelling.PrimeTypeName = QString::fromLatin1(MainType);
    Dwelling.PrimeControlsName = QString::fromLatin1(MainControls);
    Dwelling.PrimeFuelName = QString::fromLatin1(GasFuel);
    Dwelling.SourceOfBoilerEff = SourceOfBoilerEffs::id_SourceOfBoilerEffsSEDBUK;
    Dwelling.DeclaredSEDBUK = DeclaredSEDBUK;
    Dwelling.SEDBUKFannedFlue = true;
    Dwelling.WetHeatingEmitter = WetHeatingEmitters::id_WetEmmitterRadsz;
    Dwelling.BoilerInterlock = true;
    Dwelling.PumpInHeatedSpace = true;

    Dwelling.SecondHeatingGroup = HeatingSystemGroups::id_Room;
    Dwelling.SecondSubGroupName = QString::fromLatin1(SecondSubGroup);
    Dwelling.SecondTypeName = QString::fromLatin1(SecondType);
    Dwelling.SecondControlsName = QString::fromLatin1(SecondControls);
    Dwelling.SecondFuelName = QString::fromLatin1(GasFuel);

    Dwelling.HotWaterSource = HotWaterSources::id_HotWaterTank;
    Dwelling.TankHeater = HotWaterHeatings::id_BoilerFeedz;
    Dwelling.TankVolumeRealUserEntered = CylinderVolume;
    // No loss factor is declared, so the cylinder is described by its foam insulation and
    // thickness instead.
    Dwelling.ManuDeclaredHotWaterTankLossFactorUserEntered = 0;
    Dwelling.HotWaterTankInsulationType = Jackets::id_Foam;
    Dwelling.HotWaterTankInsulationThickness = CylinderFoamThickness;
    Dwelling.zCylinderStat = true;
    Dwelling.SeperateTimerForDHW = true;
    Dwelling.InsulatedPrimary = true;
    Dwelling.CylinderInHeatedSpace = true;
    Dwelling.SolarPannelArea = 0;

    Dwelling.LowEnergyLightingFraction = LowEnergyLightingFraction;
}

namespace {

// A heating system row of the fixture tables, backed for every version.
HeatingSystemRecord SystemRow(int Group, int SubGroup, int Code, const char* Name, FuelGroups Fuel,
                              double Efficiency) {
    // Several fields follow from Group. Group 1 gets heating type 1 with one pump and one boiler;
    // group 4, the room heaters, gets type 3 and neither. So SystemRow(4, 3, 1, PanelHeaters, ...)
    // is a type 3 row with no pump. The one efficiency serves as the HETAS figure too.
    HeatingSystemRecord row;
    row.GroupCode = Group;
    row.SubGroupCode = SubGroup;
    row.SystemCode = Code;
    row.XMLSystemCode = Code;
    row.zSystemName = QString::fromLatin1(Name);
    row.FuelGroup = Fuel;
    row.SpaceEfficiency = Efficiency;
    row.HETASSpaceEfficiency = Efficiency;
    row.Table4HeatingType = Group == 4 ? 3 : 1;
    row.Responsiveness = 1;
    row.NumberOfPumps = Group == 1 ? 1 : 0;
    row.NumberOfBoilers = Group == 1 ? 1 : 0;
    row.Table11Column1Group = 2;
    row.BackedVersions = SapVersionSet::all();
    return row;
}

// A controls row of the fixture tables with a thermostat, passing the checklist.
HeatingControlsRecord ControlsRow(int Group, int Order, const char* Name, int Code,
                                  int ControlType) {
    // TempAdj is not set and keeps the record's default. Controls that need an adjustment are
    // written out field by field, as in InstallTwoStoreyHouseHeatingRows.
    HeatingControlsRecord row;
    row.GroupCode = Group;
    row.OrderCode = Order;
    row.ControlsName = QString::fromLatin1(Name);
    row.XMLSystemCode = Code;
    row.ControlCode = ControlType;
    row.HasThermostat = true;
    row.ChecklistControlsSmallPass = row.ChecklistControlsMediumPass =
        row.ChecklistControlsLargePass = row.ChecklistControlsHeatPumpPass = true;
    row.BackedVersions = SapVersionSet::all();
    return row;
}

} // namespace

// Replaces both global tables with the fixture's rows, so calling it again gives the same tables
// and not duplicates. It also drops rows appended since the last call, such as those of
// SetMainSystem: call it before such a change, never between the change and the run. The tables
// are global, so what is installed here outlasts the dwelling.
void InstallTwoStoreyHouseHeatingRows() {
    // The first five records are filled by hand because they take codes, types or adjustments from
    // the fixture's constants that SystemRow and ControlsRow would not set in the same way.
    HeatingSystemRecord boiler;
    boiler.GroupCode = 1;
    boiler.SubGroupCode = 1;
    boiler.SystemCode = MainSapCode;
    boiler.XMLSystemCode = MainSapCode;
    boiler.zSystemName = QString::fromLatin1(MainType);
    boiler.FuelGroup = FuelGroups::id_Gas;
    boiler.SpaceEfficiency = MainTableEfficiency;
    boiler.Table4HeatingType = 1;
    boiler.Responsiveness = 1;
    boiler.NumberOfPumps = 1;
    boiler.NumberOfBoilers = 1;
    boiler.Table11Column1Group = 2;
    boiler.BackedVersions = SapVersionSet::all();

    HeatingSystemRecord fire;
    fire.GroupCode = 4;
    fire.SubGroupCode = 1;
    fire.SystemCode = SecondSapCode;
    fire.XMLSystemCode = SecondSapCode;
    fire.zSystemName = QString::fromLatin1(SecondType);
    fire.FuelGroup = FuelGroups::id_Gas;
    fire.SpaceEfficiency = SecondTableEfficiency;
    // Comes from the fixture's constant, where SystemRow would give a group 4 row type 3.
    fire.Table4HeatingType = SecondHeatingType;
    fire.Responsiveness = 1;
    fire.BackedVersions = SapVersionSet::all();

    HeatingControlsRecord controls;
    controls.GroupCode = 1;
    controls.OrderCode = 6;
    controls.ControlsName = QString::fromLatin1(MainControls);
    controls.XMLSystemCode = MainControlsSapCode;
    controls.ControlCode = MainControlType;
    controls.TempAdj = MainControlTempAdj;
    controls.HasThermostat = true;
    // Only the medium checklist is passed here, whereas ControlsRow passes the small, medium,
    // large and heat pump ones.
    controls.ChecklistControlsMediumPass = true;
    controls.BackedVersions = SapVersionSet::all();

    HeatingControlsRecord thermostats;
    thermostats.GroupCode = 4;
    thermostats.OrderCode = 2;
    thermostats.ControlsName = QString::fromLatin1(SecondControls);
    thermostats.XMLSystemCode = SecondControlsSapCode;
    thermostats.ControlCode = SecondControlType;
    thermostats.TempAdj = SecondControlTempAdj;
    thermostats.BackedVersions = SapVersionSet::all();

    HeatingSystemRecord scheme;
    // The same enumerator that FillTwoStoreyHouseCommunityHeating gives the dwelling as its
    // PrimeHeatingGroup, so the row's group and the dwelling's agree.
    scheme.GroupCode = static_cast<int>(HeatingSystemGroups::id_zCommunityHeatingscheme);
    scheme.SubGroupCode = 1;
    scheme.SystemCode = CommunitySapCode;
    scheme.XMLSystemCode = CommunitySapCode;
    scheme.zSystemName = QString::fromLatin1(CommunityType);
    scheme.FuelGroup = FuelGroups::id_CHP;
    scheme.SpaceEfficiency = CommunityTableEfficiency;
    scheme.Table4HeatingType = 1;
    scheme.Responsiveness = 1;
    scheme.BackedVersions = SapVersionSet::all();

    HeatingControlsRecord charging;
    charging.GroupCode = static_cast<int>(HeatingSystemGroups::id_zCommunityHeatingscheme);
    charging.OrderCode = 6;
    charging.ControlsName = QString::fromLatin1(CommunityControls);
    charging.XMLSystemCode = CommunityControlsSapCode;
    charging.ControlCode = 2;
    charging.TempAdj = 0;
    charging.HasThermostat = true;
    charging.BackedVersions = SapVersionSet::all();

    using F = FuelGroups;
    using namespace ReferenceHeating;
    // An assignment, not an append: whatever an earlier test left in the table goes. The rows made
    // by SystemRow are the reference systems, which a dwelling picks by setting PrimeTypeName to
    // the same constant.
    gSapModel.GlobalHeatingSystemRows.HeatingSystemTable2009 = {
        boiler,
        fire,
        scheme,
        SystemRow(1, 1, 2, CondensingGasBoiler, F::id_Gas, CondensingGasBoilerEfficiency),
        SystemRow(1, 5, 4, CondensingOilBoiler, F::id_Oil, CondensingOilBoilerEfficiency),
        SystemRow(1, 8, 4, AirToWaterHeatPump, F::id_Electric, HeatPumpEfficiency),
        SystemRow(1, 6, 10, WoodPelletBoiler, F::id_Solid, WoodPelletBoilerEfficiency),
        SystemRow(1, 6, 3, AutoFeedBoiler, F::id_Solid, AutoFeedBoilerEfficiency),
        SystemRow(1, 9, 2, SingleBurnerRangeCooker, F::id_Gas, RangeCookerEfficiency),
        SystemRow(4, 3, 1, PanelHeaters, F::id_Electric, PanelHeaterEfficiency),
        SystemRow(4, 2, 3, ClosedRoomHeater, F::id_Solid, ClosedRoomHeaterEfficiency),
    };
    // The heat pump thermostat is in group 8 although the heat pump's system row is in group 1.
    gSapModel.GlobalHeatingControlRows.HeatingControlsTable2009 = {
        controls,
        thermostats,
        charging,
        ControlsRow(1, 5, RoomstatAndTrvs, 2106, MainControlType),
        ControlsRow(8, 2, HeatPumpRoomThermostat, 2207, MainControlType),
    };
}

// Also changes global state: the heating tables are reset to the fixture's rows. Making a second
// house therefore removes rows appended for the first, so run one house before making the next if
// it was given a system of its own.
std::unique_ptr<TSAP_V98_Dwelling> MakeHeatedTwoStoreyHouse() {
    auto dwelling = MakeTwoStoreyHouse();
    FillTwoStoreyHouseHeating(*dwelling);
    InstallTwoStoreyHouseHeatingRows();
    return dwelling;
}

// The list of run problems can name more than one kind of dwelling. Only those whose DwellingKind
// equals this dwelling's own V98SAPType count; the rest are skipped, and an empty list gives 0.
std::size_t OwnRunProblemCount(const TSAP_V98_Dwelling& Dwelling) {
    std::size_t count = 0;
    for (const RunProblem& problem : Dwelling.getRunProblems())
        if (problem.DwellingKind == Dwelling.V98SAPType)
            ++count;
    return count;
}

namespace {

// A wet system's row backed for every version, with one pump and one boiler.
HeatingSystemRecord WetSystemRow(int SubGroup, int SystemCode, const char* Name, double Efficiency,
                                 FuelGroups Fuel) {
    // Group 1 is what brings the pump and the boiler in SystemRow. Mind the order of the last two
    // parameters: efficiency then fuel here, fuel then efficiency there.
    return SystemRow(1, SubGroup, SystemCode, Name, Fuel, Efficiency);
}

// ControlCode follows the thermostat: 2 with one, 1 without. Unlike ControlsRow it sets no
// checklist flags, and OrderCode is fixed at 2.
HeatingControlsRecord HouseControlsRow(int Group, const char* Name, bool Thermostat) {
    HeatingControlsRecord row;
    row.GroupCode = Group;
    row.OrderCode = 2;
    row.ControlsName = QString::fromLatin1(Name);
    row.ControlCode = Thermostat ? 2 : 1;
    row.HasThermostat = Thermostat;
    row.BackedVersions = SapVersionSet::all();
    return row;
}

// The main system of House becomes Row, with Controls (added to the tables when given).
void SetMainSystem(TSAP_V98_Dwelling& House, const char* SubGroup, const HeatingSystemRecord& Row,
                   const char* Fuel, const HeatingControlsRecord* Controls = nullptr) {
    // The row goes behind the installed ones, so the fixture's tables must be in place already.
    // PrimeHeatingGroup is not touched and stays wet from the heated house, which suits the group
    // 1 rows passed in.
    gSapModel.GlobalHeatingSystemRows.HeatingSystemTable2009.append(Row);
    if (Controls) {
        gSapModel.GlobalHeatingControlRows.HeatingControlsTable2009.append(*Controls);
        // The name is taken from the appended row, so the two cannot differ. Without Controls the
        // house keeps the controls it had.
        House.PrimeControlsName = Controls->ControlsName;
    }
    House.PrimeSubGroupName = QString::fromLatin1(SubGroup);
    House.PrimeTypeName = Row.zSystemName;
    House.PrimeFuelName = QString::fromLatin1(Fuel);
}

} // namespace

// Changes the controls and the interlock together: the new controls row has no thermostat and so
// control type 1, and the heated house's interlock is turned off to match.
void AsOilBoilerWithoutThermostat(TSAP_V98_Dwelling& House) {
    using namespace HouseVariants;
    const HeatingControlsRecord controls = HouseControlsRow(1, NoThermostatControls, false);
    SetMainSystem(House, OilSubGroup,
                  WetSystemRow(5, 127, OilType, OilTableEfficiency, FuelGroups::id_Oil), OilFuel,
                  &controls);
    // The house still holds its declared SEDBUK value; changing the source is what selects the
    // default efficiency, here OilTableEfficiency of the appended row.
    House.SourceOfBoilerEff = SourceOfBoilerEffs::id_SourceOfBoilerEffsDefault;
    House.BoilerInterlock = false;
}

// No controls are passed, so the main controls of the gas boiler stay. The fuel is named by its
// ten-hour tariff, and the hot water source moves from the cylinder to the CPSU.
void AsElectricCpsu(TSAP_V98_Dwelling& House) {
    using namespace HouseVariants;
    SetMainSystem(House, CpsuSubGroup, WetSystemRow(7, 192, CpsuType, 100, FuelGroups::id_Electric),
                  TenHourTariff);
    House.SourceOfBoilerEff = SourceOfBoilerEffs::id_SourceOfBoilerEffsDefault;
    // The heated house sets this true for its gas boiler, so an electric system has to clear it.
    House.SEDBUKFannedFlue = false;
    House.HotWaterSource = HotWaterSources::id_HotWaterCPSU;
}

// The main system becomes an electric heat pump on a seven-hour tariff. The cylinder of the heated
// house stays, and the supplementary immersion heater is an addition to it.
void AsSevenHourHeatPump(TSAP_V98_Dwelling& House) {
    using namespace HouseVariants;
    // Heat pumps in the boiler group take their controls from group 8.
    const HeatingControlsRecord controls = HouseControlsRow(8, HeatPumpControls, true);
    SetMainSystem(House, HeatPumpSubGroup,
                  WetSystemRow(8, HeatPumpSystemCode, HeatPumpType, HeatPumpEfficiency,
                               FuelGroups::id_Electric),
                  SevenHourTariff, &controls);
    House.SourceOfBoilerEff = SourceOfBoilerEffs::id_SourceOfBoilerEffsDefault;
    House.SEDBUKFannedFlue = false;
    House.HeatPumpSupplementedByImmersion = true;
}

// Keeps the subgroup, fuel, controls and declared SEDBUK of the gas boiler; the appended row
// changes the type alone. TankHeater is cleared because the heated house has its cylinder fed by
// the boiler, while here the store belongs to the combi.
void AsStorageCombi(TSAP_V98_Dwelling& House) {
    using namespace HouseVariants;
    SetMainSystem(
        House, TwoStoreyHouse::MainSubGroup,
        WetSystemRow(1, 104, CombiType, TwoStoreyHouse::MainTableEfficiency, FuelGroups::id_Gas),
        TwoStoreyHouse::GasFuel);
    House.HotWaterSource = HotWaterSources::id_HotWaterCombiBoiler;
    House.CombiBoilerType = CombiBoilerTypes::id_CombiBoilerTypeStorageCombiPrim;
    House.TankHeater = HotWaterHeatings::id_UndefinedHotWaterHeating;
}

// Needs package data besides a table row: the row gives the heating season efficiency, and a
// TBoiler2005 holds the performance columns. The column for the heating season uses the same
// constant as the row, so the two agree.
void AsMicroChp(TSAP_V98_Dwelling& House) {
    using namespace HouseVariants;
    SetMainSystem(House, MicroChpSubGroup,
                  WetSystemRow(11, 1, MicroChpType, ChpHeatingSeasonEfficiency, FuelGroups::id_Gas),
                  TwoStoreyHouse::GasFuel);
    House.SourceOfBoilerEff = SourceOfBoilerEffs::id_SourceOfBoilerEffsDefault;
    House.HotWaterSource = HotWaterSources::id_HotWaterFromMicroCHPOrDBHeatPump;
    House.TankHeater = HotWaterHeatings::id_UndefinedHotWaterHeating;
    auto chp = std::make_unique<TBoiler2005>();
    chp->CogenPackagePowerTop = 1;
    chp->CogenDHWService = ChpHotWaterService;
    // Successive columns get plant size ratios 0.2, 0.6, 1.0 and so on in steps of 0.4. The other
    // figures are equal in each column, so a value read between two columns is the same as at
    // either of them, and expected results do not depend on the ratio there.
    double ratio = 0.2;
    for (TCogenPlantSizeColumn& column : chp->CogenColumns.fill()) {
        column.CogenPlantSizeRatio = ratio;
        ratio += 0.4;
        column.CogenAnnualHeatGeneratedForSpaceHeating = ChpSpaceHeat;
        column.CogenAnnualHeatGeneratedForDHW = ChpWaterHeat;
        column.CogenAuxHeatRequired = ChpAuxiliaryHeat;
        column.CogenHeatingSeasonThermalEff = ChpHeatingSeasonEfficiency;
        column.CogenSummerSeasonThermalEff = ChpSummerEfficiency;
        column.CogenHeatingSeasonElecConsumed = ChpHeatingSeasonElectricity;
        column.CogenSummerSeasonElecConsumed = ChpSummerElectricity;
    }
    // Hands the package to the house, which owns it from here on; chp is empty afterwards.
    House.Boiler = std::move(chp);
}

// The boiler-fed cylinder stays as it was; this adds only the summer heater.
void WithSummerImmersion(TSAP_V98_Dwelling& House) {
    House.SummerImmersionHeater = true;
}

void WithPhotovoltaics(TSAP_V98_Dwelling& House) {
    // FillTwoStoreyHouse sets this false, so the photovoltaic and the wind turbine changes each
    // turn it on. Applying both to one house is fine, as they write no other field in common.
    House.SAP_981 = true;
    House.PhotovoltaicsPeakkW = HouseVariants::PvPeakPower;
    House.PVPitch = SolarPannelPitchs::id_30SolarPannelPitch;
    House.PVDirection = SolarTankDirections::id_SouthSolarTankDirection;
    House.PVOvershading = 3;
}

void WithWindTurbine(TSAP_V98_Dwelling& House) {
    House.SAP_981 = true;
    House.WindTurbines_NumberOfTurbines = 1;
    House.WindTurbineTerrainType = HouseVariants::TurbineTerrain;
    House.WindTurbines_m_TurbineAboveRidge = HouseVariants::TurbineHeight;
    House.WindTurbines_m_TurbineRotorDiameter = HouseVariants::TurbineDiameter;
}

// Adds to the global product database, not to a dwelling, so the price outlasts the test's house
// and a second call adds a further entry. Price is in pence and StandingCharge in whole pounds.
void AddDatabaseFuelPrice(int Category, int Fuel, double Price, int StandingCharge) {
    auto entry = std::make_unique<TTable191Fuel2005>();
    entry->Table191Fuel2005FuelCategory = Category;
    entry->Table191Fuel2005Fuel = Fuel;
    entry->Table191Fuel2005FuelPricePencePerKW = Price;
    entry->Table191Fuel2005AdditionalPoundsStandingCharge = StandingCharge;
    gProductDatabase.GlobalFuel2005List.add(QString(), std::move(entry));
}

// Change is optional; an empty one runs the plain heated house. It is applied after the rows are
// installed, so that the rows it appends survive, and before RecalcV98, so that the run sees its
// inputs.
std::unique_ptr<TSAP_V98_Dwelling> RunHeatedHouse(const HouseVariant& Change, bool PriceForEPC) {
    auto house = MakeHeatedTwoStoreyHouse();
    if (Change)
        Change(*house);
    house->RecalcV98(false, PriceForEPC, false);
    return house;
}

// Turns a heated house into one on a community scheme: main heating and hot water come from the
// scheme and the secondary heater goes. The cylinder's volume and insulation are kept from before.
void FillTwoStoreyHouseCommunityHeating(TSAP_V98_Dwelling& Dwelling, CommunityScheme Scheme) {
    Dwelling.PrimeHeatingGroup = HeatingSystemGroups::id_zCommunityHeatingscheme;
    Dwelling.PrimeSubGroupName = QString::fromLatin1(CommunitySubGroup);
    Dwelling.PrimeTypeName = QString::fromLatin1(CommunityType);
    Dwelling.PrimeControlsName = QString::fromLatin1(CommunityControls);
    Dwelling.PrimeFuelName = QString::fromLatin1(CommunityBoilerFuel);
    Dwelling.SourceOfBoilerEff = SourceOfBoilerEffs::id_UndefinedSourceOfBoilerEffs;
    Dwelling.CommunityHeatingsBoilerEfficiency = CommunityBoilerEfficiency;
    Dwelling.ComunityHeatDistSystem = CommunityDistributionSystem;
    // The optional parts are cleared before the switch, so each scheme sets only what it has and a
    // dwelling filled earlier with another scheme keeps nothing of it. A fraction of 1 gives all
    // the boiler heat to the first boiler.
    Dwelling.FractionHeatFromCHP = 0;
    Dwelling.CHPFuelName.clear();
    Dwelling.ElecEffOfCHP = Dwelling.HeatEffOfCHP = 0;
    Dwelling.PrimSpaceHeating2FuelName.clear();
    Dwelling.CommunityHeatingsBoiler2Efficiency = 0;
    Dwelling.Boiler1HeatFraction = 1;
    switch (Scheme) {
    case CommunityScheme::ChpAndBoilers:
        Dwelling.FractionHeatFromCHP = ChpFraction;
        Dwelling.CHPFuelName = QString::fromLatin1(ChpFuel);
        Dwelling.ElecEffOfCHP = ChpElectricalEfficiency;
        Dwelling.HeatEffOfCHP = ChpHeatEfficiency;
        break;
    case CommunityScheme::BoilersOnly:
        break;
    case CommunityScheme::WithSecondBoiler:
        Dwelling.PrimSpaceHeating2FuelName = QString::fromLatin1(SecondCommunityBoilerFuel);
        Dwelling.CommunityHeatingsBoiler2Efficiency = SecondCommunityBoilerEfficiency;
        Dwelling.Boiler1HeatFraction = FirstBoilerHeatFraction;
        break;
    // Shares ChpFraction with the CHP scheme, but both CHP efficiencies stay at the 0 set above;
    // the fuel name marks the heat as waste heat.
    case CommunityScheme::WasteHeatAndBoilers:
        Dwelling.FractionHeatFromCHP = ChpFraction;
        Dwelling.CHPFuelName = QString::fromLatin1(WasteHeatFuel);
        break;
    }

    // The group and the four names are cleared together, as a name left behind would still point
    // at the gas fire.
    Dwelling.SecondHeatingGroup = HeatingSystemGroups::id_UndefinedHeatingSystemGroup;
    Dwelling.SecondSubGroupName.clear();
    Dwelling.SecondTypeName.clear();
    Dwelling.SecondControlsName.clear();
    Dwelling.SecondFuelName.clear();

    Dwelling.HotWaterSource = HotWaterSources::id_HotWaterCommunityHeating;
    Dwelling.TankHeater = HotWaterHeatings::id_BoilerFeedz;
    // Resets the tables, so rows appended before this call are lost; a change with its own system
    // row has to follow it.
    InstallTwoStoreyHouseHeatingRows();
}

// The community inputs overwrite the individual heating, so the heated house comes first and
// supplies what they leave alone, such as the cylinder.
std::unique_ptr<TSAP_V98_Dwelling> MakeCommunityHeatedTwoStoreyHouse(CommunityScheme Scheme) {
    auto dwelling = MakeHeatedTwoStoreyHouse();
    FillTwoStoreyHouseCommunityHeating(*dwelling, Scheme);
    return dwelling;
}

std::unique_ptr<TSAP_V98_Dwelling>
RunCommunityHeatedTwoStoreyHouse(CommunityScheme Scheme, void (*Change)(TSAP_V98_Dwelling&)) {
    // Change may be null. It comes after the scheme is filled in, so it can override any of the
    // scheme's inputs, and before the run that uses them.
    auto dwelling = MakeCommunityHeatedTwoStoreyHouse(Scheme);
    if (Change)
        Change(*dwelling);
    dwelling->RecalcV98(true, false, false);
    return dwelling;
}

// Only the hot water comes from the community scheme; space heating stays with the house's own
// boiler and room heater. The scheme is a CHP one, described by a heat to power ratio besides its
// efficiency. The dwelling is returned without being run.
std::unique_ptr<TSAP_V98_Dwelling> MakeTwoStoreyHouseWithHotWaterFromChp() {
    auto dwelling = MakeHeatedTwoStoreyHouse();
    dwelling->HotWaterSource = HotWaterSources::id_HotWaterCommunityDHWOnly;
    dwelling->TankHeater = HotWaterHeatings::id_BoilerFeedz;
    dwelling->DHWOnlyComunityHeatFuelz = QString::fromLatin1(GasFuel);
    dwelling->DHWOnlyComunityHeatDistSystem = CommunityDistributionSystem;
    dwelling->DHWOnlyComunityHeatIsCHPz = true;
    dwelling->DHWOnlyComunityHeatEfficiencyz = HotWaterOnlySchemeEfficiency;
    dwelling->DHWOnlyComunityHeatCHPHeatToPowerRationz = HotWaterOnlyHeatToPowerRatio;
    return dwelling;
}
