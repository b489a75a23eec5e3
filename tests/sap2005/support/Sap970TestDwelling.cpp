/*
 * Sets up the SAP 9.70 test house in two halves that must agree: fixture rows in the global
 * gSapModel tables, and a dwelling whose heating and controls names are the same constants the
 * rows carry. MakeSap970House installs the rows, fills in the dwelling and hangs the elements and
 * openings on it. The variant functions then rewrite some fields of a finished house and leave the
 * others as they were. Nothing here runs a calculation, so a test applies its changes first and
 * calculates afterwards. The tables are shared by the whole process and are refilled for each new
 * house.
 */
#include "tests/sap2005/support/Sap970TestDwelling.h"

#include "sapmodel/SapModelGlobals.h"
#include "sapmodel/openings/TGlassElementOld.h"
#include "sapmodel/texts/SapElementVocabulary.h"

using namespace Sap970House;

namespace {

// Fills only the columns that the fixture systems have in common. What a caller does not set
// afterwards keeps the record's default. Efficiency is a percentage, as in 88 for the main boiler,
// and the row is marked for the full set of SAP versions.
HeatingSystemRecord SystemRow(int Group, int SubGroup, int Code, const char* Name, FuelGroups Fuel,
                              double Efficiency) {
    HeatingSystemRecord row;
    row.GroupCode = Group;
    row.SubGroupCode = SubGroup;
    row.SystemCode = Code;
    row.zSystemName = QString::fromUtf8(Name);
    row.FuelGroup = Fuel;
    row.SpaceEfficiency = Efficiency;
    row.BackedVersions = SapVersionSet::all();
    return row;
}

// Group uses the same numbering as the system rows: the three controls rows below belong to groups
// 1, 4 and 6, which are the groups of the systems above them. ControlType ends up in ControlCode,
// while Order is only the row's place within its group.
HeatingControlsRecord ControlsRow(int Group, int Order, const char* Name, int ControlType) {
    HeatingControlsRecord row;
    row.GroupCode = Group;
    row.OrderCode = Order;
    row.ControlsName = QString::fromUtf8(Name);
    row.ControlCode = ControlType;
    row.BackedVersions = SapVersionSet::all();
    return row;
}

} // namespace

// Clearing both tables first makes repeated calls harmless: they end with the same six system rows
// and three controls rows, never duplicates. Rows a test added itself are lost when it builds
// another house.
void InstallSap970FixtureRows() {
    auto& systems = gSapModel.GlobalHeatingSystemRows.HeatingSystemTableV97;
    systems.clear();

    // Fixture values: a condensing gas boiler of Table 4a's first group, fan-assisted, one pump.
    HeatingSystemRecord boiler = SystemRow(1, 1, 1, MainType, FuelGroups::id_Gas, MainEfficiency);
    boiler.Table4HeatingType = 1;
    boiler.Responsiveness = 1;
    boiler.FanAssisted = true;
    // Together with the fire's Table11Column2Group of 1 this selects the secondary fraction that
    // the header names SecondFraction, 0.3. Changing either number means changing that constant.
    boiler.Table11Column1Group = 2;
    boiler.NumberOfPumps = 1;
    boiler.NumberOfBoilers = 1;
    systems.append(boiler);

    HeatingSystemRecord fire =
        SystemRow(4, 1, 11, SecondType, FuelGroups::id_Gas, SecondEfficiency);
    fire.Table4HeatingType = 3;
    fire.Responsiveness = 1;
    fire.Table11Column2Group = 1;
    systems.append(fire);

    // Shares group and subgroup with the open-flued fire, so code and name tell the two apart. No
    // builder here picks this row; a test selects it by putting FluelessFire in SecondTypeName.
    HeatingSystemRecord flueless = SystemRow(4, 1, 12, FluelessFire, FuelGroups::id_Gas, 90);
    flueless.Table11Column2Group = 1;
    systems.append(flueless);

    // Stays in group 1 like the gas boiler, so the group 1 controls that MakeElectricCpsu leaves
    // on the dwelling still belong to it.
    HeatingSystemRecord cpsu = SystemRow(1, 7, 5, CpsuType, FuelGroups::id_Electric, 100);
    cpsu.Table4HeatingType = 1;
    cpsu.Responsiveness = 1;
    cpsu.Table11Column1Group = 2;
    cpsu.NumberOfPumps = 1;
    systems.append(cpsu);

    // No Table 11 group is set, which fits MakeHeatPump, where the secondary heating is taken
    // away.
    HeatingSystemRecord heatPump =
        SystemRow(1, 8, 1, HeatPumpType, FuelGroups::id_Electric, HeatPumpEfficiency);
    heatPump.Table4HeatingType = 2;
    heatPump.Responsiveness = 1;
    heatPump.NumberOfPumps = 1;
    systems.append(heatPump);

    HeatingSystemRecord community =
        SystemRow(6, 1, 1, CommunityType, FuelGroups::id_CHP, CommunityEfficiency);
    community.Table4HeatingType = 1;
    community.Responsiveness = 1;
    systems.append(community);

    auto& controls = gSapModel.GlobalHeatingControlRows.HeatingControlsTableV97;
    controls.clear();
    controls.append(ControlsRow(1, 3, MainControls, MainControlType));
    controls.append(ControlsRow(4, 1, SecondControls, 3));
    controls.append(ControlsRow(6, 3, CommunityControls, 2));
}

TElement& AddSap970Element(TDwelling& Dwelling, ElementTypes Type, double Uvalue, double Area) {
    // The guid is numbered from the elements already present: the first gets a tail of
    // 000000000001, the second 000000000002. It is part of the sort key, so elements of one type
    // still get different keys as long as none is removed in between.
    const QString guid =
        QStringLiteral("{00000000-0000-0000-0000-%1}")
            .arg(Dwelling.ElementCollection->count() + 1, 12, 10, QLatin1Char('0'));
    auto element = std::make_unique<TElement>(Type, Uvalue, Area, 0, 0, QStringLiteral("Element"),
                                              0, QString(), 0, 0, -1, false, false, QString(), 0, 0,
                                              0, guid, QString());
    // The reference has to be taken before the move, which leaves the unique_ptr empty. The
    // collection owns the element from then on, so the returned reference lives no longer than the
    // dwelling.
    TElement& added = *element;
    Dwelling.ElementCollection->add(ElementSortKey(Type, guid), std::move(element));
    return added;
}

// Doors come through here too and get the same glass type, gap and solar access as windows; Kind
// is what tells them apart. Neither area nor orientation enters the sort key.
void AddSap970Opening(TElement& Element, WindowRooflightDoorElements Kind, double Area,
                      double Uvalue, Orientations Orientation, NewSAPWindowFrames Frame) {
    // Owned by the dwelling through the element's glazing list, freed with its elements.
    auto* opening =
        new TGlassElementOld(GlassElementTypesNew::id_DblAirLowEHard, Uvalue, Area, 1, Orientation,
                             Frame, GlassSpaces::id_12mm, QStringLiteral("Opening"), QString(), 0,
                             0, 0, 0, WindowSolarAccess, false, Kind);
    Element.AddGlassElement(GlassElementSortKey(opening->NewGlassElementType, Kind), opening);
}

std::unique_ptr<TDwelling> MakeSap970House() {
    InstallSap970FixtureRows();
    auto d = std::make_unique<TDwelling>();
    d->Country = Countries::id_England;
    d->IsNewBuilding = true;
    d->PreApril1st2005z = false;
    // Storeys are numbered from 1, so slots 1 and 2 are the two floors. Their count must agree
    // with Storeys, which goes into VentValues below.
    d->FloorArea[1] = d->FloorArea[2] = StoreyArea;
    d->RoomHeight[1] = d->RoomHeight[2] = RoomHeight;
    d->LivingArea = LivingArea;

    d->VentValues[1] = Chimneys;
    d->VentValues[2] = 0;
    d->VentValues[3] = Fans;
    d->VentValues[4] = ShelteredSides;
    d->VentValues[5] = Storeys;
    d->VentValues[6] = 100;
    d->VentValues[7] = 0;
    d->PressTest = PressTests::id_NoPressTest;
    d->DraughtLobby = DraughtLobbys::id_NoDraughtLobby;
    d->VentType = BuildingVentilations::id_Natural;
    d->ConstructionType = ConstructionTypes::id_Masonry;
    d->FloorType = FloorTypes::id_NonTimber;

    d->HotWaterSource = HotWaterSources::id_HotWaterTank;
    d->TankHeater = HotWaterHeatings::id_BoilerFeedz;
    d->TankVolumeReal = CylinderVolume;
    d->InsulationType = Jackets::id_Foam;
    d->InsulationThickness = FoamThickness;
    d->InsulatedPrimary = true;
    d->zCylinderStat = true;
    d->OffPeakElecImmers = false;
    d->SolarPannelArea = 0;
    d->PumpInHeatedSpace = true;
    d->OilPumpInHeatedSpace = false;

    // The dwelling refers to its systems by name while the rows also carry numeric codes. Using
    // the header's constants on both sides keeps the texts identical.
    d->PrimeHeatingGroup = HeatingSystemGroups::id_Wet;
    d->PrimeSubGroupName = QString::fromUtf8(MainSubGroup);
    d->PrimeTypeName = QString::fromUtf8(MainType);
    d->PrimeFuelName = QString::fromUtf8(Gas);
    d->PrimeControlsName = QString::fromUtf8(MainControls);
    d->SourceOfBoilerEff = SourceOfBoilerEffs::id_SourceOfBoilerEffsDefault;
    d->WetHeatingEmitter = WetHeatingEmitters::id_WetEmmitterRadsz;
    // Goes with CompensatorRise in the header, the 2 points for a condensing gas boiler with a
    // compensator.
    d->CombiWithCompensatro = true;
    d->BoilerInterlock = true;
    d->SEDBUKFannedFlue = false;
    d->SecondHeatingGroup = HeatingSystemGroups::id_Room;
    d->SecondSubGroupName = QString::fromUtf8(SecondSubGroup);
    d->SecondTypeName = QString::fromUtf8(SecondType);
    d->SecondFuelName = QString::fromUtf8(Gas);
    d->SecondControlsName = QString::fromUtf8(SecondControls);

    // Only the wall is kept, since it takes all the openings. Its 100 m2 is net, so the 12 m2 of
    // openings come on top. Area times U-value gives 35 + 10 + 10 for the elements and 12 + 8 + 6
    // for the openings, 81 W/K in all.
    TElement& wall = AddSap970Element(*d, ElementTypes::id_ExposedWall, WallU, WallArea);
    AddSap970Element(*d, ElementTypes::id_PitchedRoofsInsuBetweenJoist, RoofU, RoofArea);
    AddSap970Element(*d, ElementTypes::id_GroundFloor, GroundFloorU, GroundFloorArea);
    AddSap970Opening(wall, WindowRooflightDoorElements::id_Window, SouthWindowArea, WindowU,
                     Orientations::id_S);
    AddSap970Opening(wall, WindowRooflightDoorElements::id_Window, NorthWindowArea, WindowU,
                     Orientations::id_N);
    AddSap970Opening(wall, WindowRooflightDoorElements::id_SolidDoor, DoorArea, DoorU,
                     Orientations::id_E);
    return d;
}

// Expects a dwelling from MakeSap970House. The main controls, the gas fire as secondary heating
// and the cylinder fields stay; the store size goes to CPSUCylSize, not to TankVolumeReal.
void MakeElectricCpsu(TDwelling& Dwelling, int OperatingTemperature, int StoreSize) {
    Dwelling.PrimeSubGroupName = QString::fromUtf8(CpsuSubGroup);
    Dwelling.PrimeTypeName = QString::fromUtf8(CpsuType);
    Dwelling.PrimeFuelName = QStringLiteral("Electricity 10 hour tariff (off-peak)");
    Dwelling.HotWaterSource = HotWaterSources::id_HotWaterCPSU;
    Dwelling.CPSUOpTemp = OperatingTemperature;
    Dwelling.CPSUCylSize = StoreSize;
}

// The controls name deliberately matches none of the fixture rows. Undefining the secondary group
// leaves the old secondary names in place, and hot water still comes from the cylinder.
void MakeHeatPump(TDwelling& Dwelling) {
    Dwelling.PrimeSubGroupName = QString::fromUtf8(HeatPumpSubGroup);
    Dwelling.PrimeTypeName = QString::fromUtf8(HeatPumpType);
    Dwelling.PrimeFuelName = QStringLiteral("Electricity (standard tariff)");
    Dwelling.PrimeControlsName = QStringLiteral("Not in the controls table");
    Dwelling.SecondHeatingGroup = HeatingSystemGroups::id_UndefinedHeatingSystemGroup;
}

// The two CHP efficiencies are fractions, 0.3 and 0.5, unlike the percentages in the fixture rows.
// The fuel name is mains gas, while ChpFuel is kept separately for the CHP unit.
void MakeCommunityWithChp(TDwelling& Dwelling, const QString& ChpFuel, double ChpFraction) {
    Dwelling.PrimeHeatingGroup = HeatingSystemGroups::id_zCommunityHeatingscheme;
    Dwelling.PrimeSubGroupName = QString::fromUtf8(CommunitySubGroup);
    Dwelling.PrimeTypeName = QString::fromUtf8(CommunityType);
    Dwelling.PrimeFuelName = QString::fromUtf8(Gas);
    Dwelling.PrimeControlsName = QString::fromUtf8(CommunityControls);
    Dwelling.CHPFuelName = ChpFuel;
    Dwelling.FractionHeatFromCHP = ChpFraction;
    Dwelling.ComunityHeatDistSystem = 0;
    Dwelling.ElecEffOfCHP = 0.3;
    Dwelling.HeatEffOfCHP = 0.5;
    Dwelling.HotWaterSource = HotWaterSources::id_HotWaterCommunityHeating;
    Dwelling.SecondHeatingGroup = HeatingSystemGroups::id_UndefinedHeatingSystemGroup;
}
