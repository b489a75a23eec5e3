/*
 * Writes the parts of a reference listing other than the fabric into a dwelling, group by group,
 * and where a product index is given hands over to the product lookups. State passes between the
 * steps only through the dwelling, so order matters: ventilation comes before its unit, which
 * reads the ventilation type, and main heating before secondary heating, whose group it clears.
 * The community heating step also sets the hot water source, so a cylinder or a hot-water-only
 * scheme has to follow it. Functions that return bool report whether the product lookups
 * succeeded.
 */
#include "tests/sap2012/support/reference/ReferenceServicesBuilder.h"

#include "core/Common.h"
#include "sap2012/ProductLookups.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/products/HeatRecoveryRecords.h"
#include "tests/sap2012/support/reference/ReferenceDwellingBuilder.h"

#include <QStringList>

void SetListedAssessment(TSAP_V99_Dwelling& d, const ListedAssessment& a) {
    d.SetSAPVersion(SAPVersions::SAP2009);
    d.Country = Countries::id_England;
    d.LocationInCountry = ListedRegion(a.Region);
    d.BuildingFaces = a.Faces;
    d.IsNewBuilding = true;
    d.AsDesigned = a.AsDesigned;
    d.HouseType = QString::fromLatin1(a.HouseType);
    d.WindTurbineTerrainType = a.TerrainType;
    d.SetAI(IntValue::FixedLightingOutlets, a.LightingOutlets);
    // The outlet count divides the low-energy count below, so it must be above 0. The cast there
    // keeps the division from being done in integers: 7 of 9 outlets gives 0.78, where integer
    // division would give 0.
    d.SetAI(IntValue::LowEnergyLightingOutlets, a.LowEnergyOutlets);
    // The fraction is kept to two decimals, as the program's data entry keeps it.
    d.LowEnergyLightingFraction =
        RoundTo2(static_cast<double>(a.LowEnergyOutlets) / a.LightingOutlets);
    d.SetAB(BoolValue::LowWaterUse, a.LowWaterUse);
    d.SetAS(StringValue::ElectricityTariff, QString::fromLatin1(a.Tariff));
}

void SetListedVentilation(TSAP_V99_Dwelling& d, const ListedVentilation& v) {
    d.VentType = v.Type;
    d.NumberOfChimneys = v.MainChimneys;
    d.SetAI(IntValue::SecondaryHeatingChimneys, v.SecondaryChimneys);
    d.NumberOfFlues = v.MainOpenFlues;
    d.SetAI(IntValue::SecondaryHeatingOpenFlues, v.SecondaryOpenFlues);
    d.NumberOfFans = v.Fans;
    d.NumberOfFluelessGasFires = v.FluelessGasFires;
    d.SetAI(IntValue::PassiveStackVentilators, v.PassiveStacks);
    d.NumberOfShelteredSides = v.ShelteredSides;
    // Source and tested flag are set separately. A measured or design q50 counts as a pressure
    // test and leaves NotPressureTested false; an average for the dwelling type keeps the pressure
    // test source but sets the flag; an assumed q50 has the assumed source and the flag.
    d.PressTest = v.Source == ListedQ50::Assumed ? PressTestsV98::id_AssumedSourceOfQ50
                                                 : PressTestsV98::id_PressTestSourceOfQ50;
    d.SetAB(BoolValue::NotPressureTested,
            v.Source == ListedQ50::AverageForDwellingType || v.Source == ListedQ50::Assumed);
    // The one listed q50 fills both fields, whatever its source.
    d.L50Value = v.q50;
    d.FirstPressureTestQ50Value = v.q50;
}

bool SetListedVentilationUnit(TSAP_V99_Dwelling& d, const ListedVentilationUnit& u) {
    d.MechVentNumberOfWetRooms = u.WetRooms;
    d.zMechVentDuctType = u.RigidDucts ? 1 : 0;
    d.MechVentInsulatedDuct = u.InsulatedDucts;
    d.SetAB(BoolValue::ApprovedVentilationInstallation, u.ApprovedInstallation);
    // The defaults win over a product index or data sheet figures given beside them, and need no
    // lookup, so this cannot fail.
    if (u.Table4gDefaults) {
        d.SourceOfMechVentParams = 0;
        return true;
    }
    if (u.ProductIndex <= 0) {
        d.SourceOfMechVentParams = 1;
        d.MechVentUserDefinedEfficiency = u.Efficiency;
        d.MechVentUserDefinedSPF = u.SpecificFanPower;
        return true;
    }
    // The source is marked as the database before the lookup, and stays so when the lookup fails;
    // the caller has to check the result.
    d.SourceOfMechVentParams = 2;
    // Decentralised extract has a lookup of its own, chosen by the type that SetListedVentilation
    // stored. If that has not run yet, the choice rests on whatever type the dwelling already
    // held.
    if (d.VentType == BuildingVentilationsV98::id_V98DecentralizedWholeHouseExtracrVentilation)
        return getDeCentralMEVFromIndex(u.ProductIndex, d, ProductLookupMessages::Quiet);
    return getCentralMEVMVHRFromIndex(u.ProductIndex, d, ProductLookupMessages::Quiet);
}

// Writes every kind of fan, so one left out of the listing gets number 0 and power 0 in place of
// any earlier value.
void SetListedDecentralisedFans(TSAP_V99_Dwelling& d, const ListedDecentralisedFans& f) {
    d.Kit_Room_Num = f.KitchenInRoom.Number;
    d.Kit_Room_SPF = f.KitchenInRoom.SpecificFanPower;
    d.Kit_Duct_Num = f.KitchenInDuct.Number;
    d.Kit_Duct_SPF = f.KitchenInDuct.SpecificFanPower;
    d.Kit_Wall_Num = f.KitchenThroughWall.Number;
    d.Kit_Wall_SPF = f.KitchenThroughWall.SpecificFanPower;
    d.Other_Room_Num = f.OtherInRoom.Number;
    d.Other_Room_SPF = f.OtherInRoom.SpecificFanPower;
    d.Other_Duct_Num = f.OtherInDuct.Number;
    d.Other_Duct_SPF = f.OtherInDuct.SpecificFanPower;
    d.Other_Wall_Num = f.OtherThroughWall.Number;
    d.Other_Wall_SPF = f.OtherThroughWall.SpecificFanPower;
}

bool SetListedMainHeating(TSAP_V99_Dwelling& d, const ListedMainHeating& h) {
    d.PrimeHeatingGroup = h.Group;
    d.PrimeSubGroupName = QString::fromLatin1(h.SubGroup);
    d.PrimeTypeName = QString::fromLatin1(h.Type);
    d.PrimeFuelName = QString::fromLatin1(h.Fuel);
    d.PrimeControlsName = QString::fromLatin1(h.Controls);
    d.WetHeatingEmitter = h.Emitter;
    d.SetAB(BoolValue::UnderfloorWithRadiators, h.UnderfloorWithRadiators);
    d.SetAB(BoolValue::TwoMainHeatingSystems, false);
    d.PumpInHeatedSpace = true;
    d.BoilerInterlock = h.BoilerInterlock;
    // Clears any secondary heating set earlier, which is why SetListedSecondaryHeating has to be
    // called after this.
    d.SecondHeatingGroup = HeatingSystemGroups::id_UndefinedHeatingSystemGroup;
    d.SolarPannelArea = 0;
    const bool fromDatabase = h.DatabaseBoiler > 0 || h.DatabaseHeatPump > 0;
    d.SourceOfBoilerEff = fromDatabase ? SourceOfBoilerEffs::id_FromDatabaseSourceOfBoilerEffs
                                       : SourceOfBoilerEffs::id_SourceOfBoilerEffsDefault;
    // These lookups return 0 for success, unlike the ventilation ones, hence the comparison. With
    // both indices given, the boiler is looked up and the heat pump ignored.
    if (h.DatabaseBoiler > 0)
        return getBoilerFromIndex(h.DatabaseBoiler, d) == 0;
    if (h.DatabaseHeatPump > 0)
        return getHeatPumpFromIndex(h.DatabaseHeatPump, d) == 0;
    return true;
}

void SetListedSecondaryHeating(TSAP_V99_Dwelling& d, const char* SubGroup, const char* Type,
                               const char* Fuel) {
    d.SecondHeatingGroup = HeatingSystemGroups::id_Room;
    d.SecondSubGroupName = QString::fromLatin1(SubGroup);
    d.SecondTypeName = QString::fromLatin1(Type);
    d.SecondFuelName = QString::fromLatin1(Fuel);
}

void SetListedCooling(TSAP_V99_Dwelling& d, int SystemType, int EnergyLabelClass,
                      double CooledFraction) {
    d.DwellingHasFixedAirConditioning = true;
    d.SetAI(IntValue::CoolingSystemType, SystemType);
    d.SetAI(IntValue::CoolingEnergyLabelClass, EnergyLabelClass);
    d.SetAI(IntValue::CoolingCompressorControl, 1); // on/off
    d.SetAR(RealValue::CooledFraction, CooledFraction);
}

void SetListedCylinder(TSAP_V99_Dwelling& d, const ListedCylinder& c) {
    d.HotWaterSource = HotWaterSources::id_HotWaterTank;
    d.TankHeater = c.Heater;
    d.TankVolumeRealUserEntered = c.Volume;
    d.ManuDeclaredHotWaterTankLossFactorUserEntered = c.MeasuredLoss;
    // With a measured loss, the insulation type and thickness keep whatever the dwelling held.
    if (c.MeasuredLoss <= 0) {
        // Foam takes precedence: foam 50 with jacket 80 stores foam 50, foam 0 with jacket 80
        // stores jacket 80, and neither stores foam of thickness 0.
        const bool jacket = c.FoamThickness <= 0 && c.JacketThickness > 0;
        d.HotWaterTankInsulationType = jacket ? Jackets::id_Jacket : Jackets::id_Foam;
        d.HotWaterTankInsulationThickness = jacket ? c.JacketThickness : c.FoamThickness;
    }
    if (c.HeatExchangerArea > 0)
        d.SetAR(RealValue::StoreHeatExchangerArea, c.HeatExchangerArea);
    d.CylinderInHeatedSpace = c.InHeatedSpace;
    d.SeperateTimerForDHW = c.SeparatelyTimed;
    d.InsulatedPrimary = c.InsulatedPrimary;
    d.SetAI(IntValue::PrimaryPipeworkInsulation, c.InsulatedPrimary ? 1 : 0);
    d.zCylinderStat = c.Cylinderstat;
}

bool SetListedWasteWaterHeatRecovery(TSAP_V99_Dwelling& d, int RoomsWithBathOrShower, int System1,
                                     int System2) {
    d.SetAB(BoolValue::WWHRSPresent, true);
    d.SetAI(IntValue::WWHRSRoomsWithBathOrShower, RoomsWithBathOrShower);
    d.SetAI(IntValue::WWHRSSystem1ShowersWithBath, 1);
    d.SetAI(IntValue::WWHRSSystem1ShowersWithoutBath, 0);
    // The lookup is given the system object rather than a number, so the index must be in place
    // first.
    d.WWHRSystem1->Index = System1;
    bool found = getWWHRSystemFromIndex(d.WWHRSystem1, StringValue::WWHRS1Line, d,
                                        ProductLookupMessages::Quiet);
    if (System2 > 0) {
        d.SetAI(IntValue::WWHRSSystem2ShowersWithBath, 1);
        d.SetAI(IntValue::WWHRSSystem2ShowersWithoutBath, 0);
        d.WWHRSystem2->Index = System2;
        // The lookup stands before the && so that the second system is still read when the first
        // was not found; the result is true only if both were.
        found = getWWHRSystemFromIndex(d.WWHRSystem2, StringValue::WWHRS2Line, d,
                                       ProductLookupMessages::Quiet) &&
                found;
    }
    return found;
}

namespace {

// One row per source: ratio 2, efficiency 75 and fraction 0.3 start it as
// "2.0000|75.0000|0.3000|", then come kind and fuel as enum numbers, two zero figures and an empty
// last field after the closing bar. No sources give an empty string.
QString HeatSourceRows(std::span<const ListedHeatSource> Sources) {
    QStringList rows;
    for (const ListedHeatSource& s : Sources)
        rows << QStringLiteral("%1|%2|%3|%4|%5|0.0000|0.0000|")
                    .arg(QString::number(s.HeatToPowerRatio, 'f', 4),
                         QString::number(s.Efficiency, 'f', 4),
                         QString::number(s.HeatFraction, 'f', 4))
                    .arg(static_cast<int>(s.Kind))
                    .arg(static_cast<int>(s.Fuel));
    return rows.join(QChar(0x00AC));
}

} // namespace

void SetListedHeatSources(TSAP_V99_Dwelling& d, std::span<const ListedHeatSource> Sources) {
    d.SetAS(StringValue::HeatNetworkSources, HeatSourceRows(Sources));
}

void SetListedCommunityHeating(TSAP_V99_Dwelling& d, const ListedCommunityHeating& Scheme) {
    // The result can be dropped: no database index is passed, so the call does no lookup and
    // returns true.
    SetListedMainHeating(d, {.Group = HeatingSystemGroups::id_zCommunityHeatingscheme,
                             .SubGroup = "All",
                             .Type = "All",
                             .Controls = Scheme.Controls});
    SetListedHeatSources(d, Scheme.Sources);
    d.ComunityHeatDistSystem = Scheme.DistributionSystem;
    // Takes the first CHP source and the first boilers, in whatever order they are listed. Without
    // CHP none of these three fields is written, even if the scheme has boilers.
    for (const ListedHeatSource& s : Scheme.Sources)
        if (s.Kind == HeatSourceKinds::CHP) {
            d.FractionHeatFromCHP = s.HeatFraction;
            d.HeatEffOfCHP = s.Efficiency;
            for (const ListedHeatSource& b : Scheme.Sources)
                if (b.Kind == HeatSourceKinds::Boilers) {
                    d.CommunityHeatingsBoilerEfficiency = b.Efficiency;
                    break;
                }
            break;
        }
    d.HotWaterSource = HotWaterSources::id_HotWaterCommunityHeating;
    d.TankHeater = HotWaterHeatings::id_BoilerFeedz; // from the main system
    d.ComunityHeatHotWaterCylInHousez = false;
}

void SetListedHotWaterOnlyScheme(TSAP_V99_Dwelling& d, const ListedHotWaterOnlyScheme& Scheme) {
    d.SetAS(StringValue::DHWOnlyHeatNetworkSources, HeatSourceRows(Scheme.Sources));
    d.DHWOnlyComunityHeatDistSystem = Scheme.DistributionSystem;
    d.SetAI(IntValue::DHWOnlyChargingMethod, Scheme.ChargingLinkedToUse ? 2 : 1);
    // SetListedCylinder sets the hot water source to a tank, so the scheme's own source has to be
    // assigned after it.
    if (Scheme.Cylinder)
        SetListedCylinder(d, *Scheme.Cylinder);
    d.HotWaterSource = HotWaterSources::id_HotWaterCommunityDHWOnly;
    // A SAP 2009/2012 dwelling keeps the cylinder of either scheme in the main scheme's flag.
    d.ComunityHeatHotWaterCylInHousez = Scheme.Cylinder != nullptr;
}

void SetListedSpecialFeatures(TSAP_V99_Dwelling& d,
                              std::span<const ListedSpecialFeature> Features) {
    QStringList rows;
    for (const ListedSpecialFeature& f : Features) {
        // Name, energy and fuel saved, energy and fuel used, no local emissions, no monthly values.
        QStringList fields{QString::fromLatin1(f.Name), QString::number(f.EnergySaved),
                           QString::number(static_cast<int>(f.FuelSaved)),
                           QString::number(f.EnergyUsed),
                           QString::number(static_cast<int>(f.FuelUsed))};
        // Brings each row to 21 fields, five given and sixteen zeros. The energies are written
        // with QString's default six significant digits, so 600 becomes "600".
        for (int i = 0; i < 16; ++i)
            fields << QStringLiteral("0");
        rows << fields.join(u'|');
    }
    d.SetAS(StringValue::AppendixQRows, rows.join(QChar(0x00AC)));
}
