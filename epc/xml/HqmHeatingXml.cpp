#include "core/Common.h"
#include "epc/content/EpcHeatingRows.h"
#include "epc/xml/HqmGroups.h"
#include "epc/xml/SapDataGroups.h"
#include "epc/xml/SapEnergySourceXml.h"
#include "epc/xml/SapHeatingXml.h"
#include "epc/xml/SapReportXml.h"
#include "epc/xml/SapServiceCodes.h"
#include "sap2012/HeatingSystemHelpers.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/community/HeatSourceRows.h"
#include "sapmodel/lookups/SapFuelLookups.h"
#include "sapmodel/lookups/SapFuelPrices.h"
#include "sapmodel/lookups/SapFuelSearches.h"
#include "sapmodel/lookups/SapHeatingLookups.h"

// The services groups of the HQM registration document: "Heating" in the HQM order, which keeps
// the hot-water elements first and the declared values of the secondary heater after the main
// systems, and "EnergySource", which is the SAP-Report's.

namespace {

using Fuel = V98FuelIDs;
using Group = HeatingSystemGroups;
using Source = HotWaterSources;
using Heater = HotWaterHeatings;

int HqmFuelCode(Fuel Id) {
    return FuelRecordByFuelID(Id).XMLHeatingFuelTypeCodeV99;
}

// The main fuel as the last run calculated with it, "on-peak" read as "off-peak".
Fuel MainFuelOf(const TSAP_V99_Dwelling& D) {
    return FuelIDFromName(D.PrimeFuelNameToUseInCalculation(), true);
}

bool HasPumpGroup(Group G) {
    return G == Group::id_Wet || G == Group::id_WarmAir || G == Group::id_Room ||
           G == Group::id_zCommunityHeatingscheme;
}

class HqmHeatingWriter {
public:
    HqmHeatingWriter(XmlWritingIo& Io, const TSAP_V99_Dwelling& Dwelling)
        : io(Io), d(Dwelling),
          hotWater(Dwelling.ObjectToUseForHotwater ? *Dwelling.ObjectToUseForHotwater : Dwelling) {}

    void Run();

private:
    const TSAP_V99_Dwelling* SecondMain() const {
        return d.getAB(BoolValue::TwoMainHeatingSystems) ? d.SecondMainHeatingSAP_V99_Dwelling.get()
                                                         : nullptr;
    }
    void WaterFuelType();
    void HotWaterStore();
    void CommunityHeatingSystems();
    void HeatSources(const StringList<>& Sources);
    void MainHeating(const TSAP_V99_Dwelling& D, int Number, double Fraction);
    void WasteWaterHeatRecovery();

    XmlWritingIo& io;
    const TSAP_V99_Dwelling& d;
    // The dwelling whose system heats the water, as the last run chose it.
    const TSAP_V99_Dwelling& hotWater;
};

void HqmHeatingWriter::Run() {
    const bool community = d.PrimeHeatingGroup == Group::id_zCommunityHeatingscheme;
    io.integer(u"WaterHeatingCode", HotWaterDescriptionIndex(d).XMLCode);
    WaterFuelType();
    const TSAP_V99_Dwelling* ratings = d.RattingsSAP_V99_Dwelling.get();
    io.text(u"HasHotWaterCylinder",
            BoolToLowerText(ratings ? ratings->EPCHasHotWaterTank : d.EPCHasHotWaterTank));
    const SecondaryHeatingNames secondary = d.SecondaryHeatingToUseInCalculation();
    const Fuel secondaryFuel = FuelIDFromName(secondary.FuelName, true);
    io.integer(u"SecondaryHeatingCategory", d.HeatingSystemGroupToXML(secondary.Group));
    const bool secondaryDeclared = d.SecondHeatingUseManuSEDBUK;
    if (secondary.Group != Group::id_UndefinedHeatingSystemGroup) {
        io.integer(u"SecondaryHeatingDataSource", secondaryDeclared ? 2 : 3);
        if (!secondaryDeclared)
            io.integer(u"SecondaryHeatingCode", d.GlobalSecondSystem.XMLSystemCode);
        io.integer(u"SecondaryFuelType", HqmFuelCode(secondaryFuel));
        if (secondaryDeclared)
            io.integer(u"SecondaryHeatingFlueType", 5);
    }
    const bool thermalStoreSource = d.HotWaterSource == Source::id_HotWaterBoilerWithThermalStore;
    const int thermalStore =
        thermalStoreSource ? static_cast<int>(hotWater.ThermalStoreType) + 1 : 1;
    if (!community)
        io.integer(u"ThermalStore", thermalStore);
    io.text(u"HasFixedAirConditioning", BoolToLowerText(d.DwellingHasFixedAirConditioning));
    const Heater tankHeater = d.TankHeaterToUseInCalculation();
    int immersion = tankHeater == Heater::id_SingleElecImmersion ? 2
                    : tankHeater == Heater::id_DualElecImmersion ? 1
                                                                 : 0;
    if (d.SummerImmersionHeater)
        immersion = 1;
    if (immersion > 0)
        io.integer(u"ImmersionHeatingType", immersion);
    const bool heatPump = d.isHeatPump();
    const bool microChp = d.isMicroCHP();
    if (tankHeater == Heater::id_BoilerFeedz) {
        if (heatPump)
            io.text(u"IsHeatPumpAssistedByImmersion",
                    BoolToLowerText(d.HeatPumpSupplementedByImmersion));
        if (AllowsSummerImmersion(d.GlobalPrimeHeatingSystem) && !microChp && !heatPump)
            io.text(u"IsImmersionForSummerUse", BoolToLowerText(d.SummerImmersionHeater));
    }
    if (FuelRecordByFuelID(secondaryFuel).FuelGroup == FuelGroups::id_Solid)
        io.text(u"IsSecondaryHeatingHETASApproved",
                BoolToLowerText(d.isHETASSecondSolidFuelRoomHeater));
    if (microChp || heatPump) {
        io.text(u"IsImmersionForSummerUse", BoolToLowerText(d.MicroCHPHasSummerImmersion));
        io.fixed(u"HotWaterStoreHeatTransferArea", d.getAR(RealValue::StoreHeatExchangerArea), 2);
    }
    const bool noStore =
        (!community && thermalStoreSource && thermalStore == 1) ||
        (d.HotWaterSource == Source::id_HotWaterCombiBoiler &&
         hotWater.SourceOfBoilerEff == SourceOfBoilerEffs::id_FromDatabaseSourceOfBoilerEffs) ||
        HasNoHotWaterStorage(hotWater.HotWaterSource, hotWater.CombiBoilerType,
                             hotWater.TankVolumeRealToUseInCalculation, 0);
    if (!noStore)
        HotWaterStore();

    const TSAP_V99_Dwelling* second = SecondMain();
    if (d.HotWaterSource == Source::id_HotWaterCommunityDHWOnly || community ||
        (second && second->PrimeHeatingGroup == Group::id_zCommunityHeatingscheme))
        io.group(u"CommunityHeatingSystems", [&] { CommunityHeatingSystems(); });
    io.group(u"MainHeatingDetails", [&] {
        const double fraction = d.getAR(RealValue::MainSystem1Fraction);
        MainHeating(d, 1, fraction);
        if (second)
            MainHeating(*second, 2, 1 - fraction);
    });
    if (d.getAB(BoolValue::LowWaterUse))
        io.text(u"HeatingDesignWaterUse", QStringLiteral("1"));
    if (d.getAB(BoolValue::TwoMainHeatingSystems))
        io.integer(u"MainHeatingSystemsInteraction",
                   d.getAB(BoolValue::BothMainSystemsHeatWholeHouse) ? 1 : 2);
    if (secondary.Group != Group::id_UndefinedHeatingSystemGroup && secondaryDeclared)
        io.group(u"SecondaryHeatingDeclaredValues", [&] {
            io.fixed(u"Efficiency", d.SecondHeatingDeclaredSEDBUK, 2);
            io.text(u"MakeModel",
                    MakeAndModel(d.SecondHeatingBoilerMake, d.SecondHeatingBoilerModel),
                    XmlTrim::Yes);
            io.text(u"TestMethod", HeaterTestMethodName(d.SecondHeaterTestMethod), XmlTrim::Yes);
        });
    if (d.SolarPannelArea > 0) {
        SapSolarHeatingDetailsFields f;
        f.ApertureArea = d.SolarPannelArea;
        f.CollectorType = CollectorTypeCode(d.SolarCollectorType);
        f.CollectorDataSource = d.Solar_Panel_Collector_Data_Source;
        if (d.SolarZeroLossEff > 0)
            f.ZeroLossEfficiency = d.SolarZeroLossEff * 100;
        if (d.SolarCollectorHeatLossCoef > 0)
            f.LinearHeatLossCoefficient = d.SolarCollectorHeatLossCoef;
        if (const double second2 = d.getAR(RealValue::SolarSecondOrderLossCoefficient); second2 > 0)
            f.SecondOrderHeatLossCoefficient = second2;
        f.Orientation = CompassDirectionCode(d.SolarTankDirection);
        f.Pitch = static_cast<int>(d.SolarPannelPitch);
        f.Overshading = CollectorOvershadingCode(d.SolarPannelsOvershading);
        f.HasSolarPoweredPump = d.SolarPoweredPump;
        f.IsCombinedCylinder = !d.SeparateSolarCylinder;
        f.StoreVolume = d.SolarTankVolume;
        f.ShowerTypes = d.getAI(IntValue::ShowerTypes);
        TransferSapSolarHeatingDetails(io, f);
    }
    if (d.getAB(BoolValue::WWHRSPresent))
        WasteWaterHeatRecovery();
}

void HqmHeatingWriter::WaterFuelType() {
    switch (d.HotWaterSource) {
    case Source::id_HotWaterTank:
    case Source::id_HotWaterBoilerWithThermalStore:
    case Source::id_HotWaterCPSU:
        io.integer(u"WaterFuelType",
                   HqmFuelCode(d.TankHeaterToUseInCalculation() == Heater::id_HotWaterOnlyBoiler
                                   ? HotWaterOnlyBoilerFuelID992(d.HotWaterOnlyBoilerFuel_id)
                                   : MainFuelOf(d)));
        return;
    case Source::id_HotWaterCombiBoiler:
        io.integer(u"WaterFuelType", HqmFuelCode(MainFuelOf(d)));
        return;
    case Source::id_HotWaterMultiPoint:
        io.integer(u"WaterFuelType", 1);
        return;
    case Source::id_HotWaterInstantAtPointOfUse:
        io.integer(u"WaterFuelType",
                   HqmFuelCode(InstWaterHeaterFuelID(
                       d.InstWaterHeaterFuel,
                       FuelIDFromName(d.PrimeFuelNameToUseInCalculation(), false), MainFuelOf(d))));
        return;
    default:
        return;
    }
}

void HqmHeatingWriter::HotWaterStore() {
    const Source source = d.HotWaterSource;
    const bool thermalStore = source == Source::id_HotWaterBoilerWithThermalStore;
    io.fixed(u"HotWaterStoreSize", hotWater.TankVolumeRealToUseInCalculation, 2);
    const bool declaredLoss = hotWater.ManuDeclaredHotWaterTankLossFactorToUseInCalculation > 0;
    io.integer(u"HotWaterStoreHeatLossSource", declaredLoss ? 2 : 3);
    if (declaredLoss) {
        // Box (47): the declared loss of the store, kWh/day.
        io.fixed(u"HotWaterStoreHeatLoss", d.Box[47], 2);
    } else {
        io.integer(u"HotWaterStoreInsulationType",
                   d.HotWaterTankInsulationType == Jackets::id_Jacket ? 2 : 1);
        io.fixed(u"HotWaterStoreInsulationThickness", d.HotWaterTankInsulationThickness, 2);
    }
    if (thermalStore)
        io.text(u"IsThermalStoreNearBoiler",
                BoolToLowerText(d.ThermalStoreCoupling ==
                                ThermalStoreCouplings::id_CloseCoupledThermalStore));
    io.integer(u"PrimaryPipeworkInsulation",
               PrimaryPipeworkCode(d.getAI(IntValue::PrimaryPipeworkInsulation)));
    if (thermalStore || source == Source::id_HotWaterCPSU)
        io.text(u"IsThermalStoreOrCPSUInAiringCupboard",
                BoolToLowerText(d.ThermalStoreOrCPSUInAiringCupboard));
    io.text(u"HasCylinderThermostat", BoolToLowerText(d.zCylinderStat));
    io.text(u"IsCylinderInHeatedSpace", BoolToLowerText(d.CylinderInHeatedSpace));
    io.text(u"IsHotWaterSeparatelyTimed", BoolToLowerText(d.SeperateTimerForDHW));
}

void HqmHeatingWriter::HeatSources(const StringList<>& Sources) {
    io.group(u"CommunityHeatSources", [&] {
        for (int i = 0; i < Sources.count(); ++i) {
            const QString& row = Sources.key(i);
            SapCommunityHeatSourceFields f;
            const int kind = HeatSourceKind(row);
            f.HeatSourceType = HeatSourceKindToXML(kind);
            f.HeatFraction = HeatSourceHeatFraction(row);
            f.FuelType = HqmFuelCode(static_cast<Fuel>(HeatSourceFuel(row)));
            const double efficiency = HeatSourceEfficiency(row);
            f.HeatEfficiency = efficiency;
            if (kind == static_cast<int>(HeatSourceKinds::CHP)) {
                const double ratio = HeatSourceHeatToPowerRatio(row);
                f.HeatEfficiency = CHPHeatEfficiency(ratio, efficiency);
                f.PowerEfficiency = CHPElectricalEfficiency(ratio, efficiency);
            }
            TransferSapCommunityHeatSource(io, f);
        }
    });
}

void HqmHeatingWriter::CommunityHeatingSystems() {
    if (d.HotWaterSource == Source::id_HotWaterCommunityDHWOnly)
        io.group(u"CommunityHeatingSystem", [&] {
            io.integer(u"CommunityHeatingUse", 2);
            io.text(u"IsCommunityHeatingCylinderInDwelling",
                    BoolToLowerText(d.ComunityHeatHotWaterCylInHousez));
            const int distribution = CommunityHeatDistSystemToXML(d.DHWOnlyComunityHeatDistSystem);
            io.integer(u"CommunityHeatingDistributionType", distribution);
            // The hot-water-only system gives its heat sources before its loss factor.
            HeatSources(d.DHWOnlyCommunityHeatingHeatSourceCollection);
            if (distribution == 5)
                io.fixed(u"CommunityHeatingDistributionLossFactor",
                         d.getAR(RealValue::DHWOnlyDistributionLossFactor), 2);
            io.text(u"ChargingLinkedToHeatUse",
                    BoolToLowerText(d.getAI(IntValue::DHWOnlyChargingMethod) == 2));
            if (d.DHWOnlyHeatNetwork && d.DHWOnlyHeatNetwork->Index > 0)
                io.integer(u"HeatNetworkIndexNumber", d.DHWOnlyHeatNetwork->Index);
        });
    const auto spaceHeating = [&](const TSAP_V99_Dwelling& D) {
        io.group(u"CommunityHeatingSystem", [&] {
            io.integer(u"CommunityHeatingUse",
                       D.HotWaterSource == Source::id_HotWaterCommunityHeating ? 3 : 1);
            io.text(u"IsCommunityHeatingCylinderInDwelling",
                    BoolToLowerText(D.ComunityHeatHotWaterCylInHousez));
            const int distribution = CommunityHeatDistSystemToXML(D.ComunityHeatDistSystem);
            io.integer(u"CommunityHeatingDistributionType", distribution);
            if (distribution == 5)
                io.fixed(u"CommunityHeatingDistributionLossFactor",
                         D.getAR(RealValue::CommunityDistributionLossFactor), 2);
            HeatSources(D.CommunityHeatingHeatSourceCollection);
            io.text(u"ChargingLinkedToHeatUse",
                    BoolToLowerText(D.PrimeControlsName.contains(QStringLiteral("linked to"))));
            if (D.HeatNetwork && D.HeatNetwork->Index > 0)
                io.integer(u"HeatNetworkIndexNumber", D.HeatNetwork->Index);
        });
    };
    if (d.PrimeHeatingGroup == Group::id_zCommunityHeatingscheme)
        spaceHeating(d);
    if (const TSAP_V99_Dwelling* second = SecondMain();
        second && second->PrimeHeatingGroup == Group::id_zCommunityHeatingscheme)
        spaceHeating(*second);
}

void HqmHeatingWriter::MainHeating(const TSAP_V99_Dwelling& D, int Number, double Fraction) {
    io.group(u"MainHeating", [&] {
        const Group group = D.PrimeHeatingGroup;
        const bool community = group == Group::id_zCommunityHeatingscheme;
        const bool wet = group == Group::id_Wet;
        const bool heatPump = D.isHeatPump();
        const SourceOfBoilerEffs source = D.SourceOfBoilerEff;
        const bool declared = source == SourceOfBoilerEffs::id_SourceOfBoilerEffsSEDBUK;
        const Fuel mainFuel = MainFuelOf(D);
        const FuelGroups fuelGroup = FuelRecordByFuelID(mainFuel).FuelGroup;
        io.integer(u"MainHeatingNumber", Number);
        io.integer(u"MainHeatingCategory", D.HeatingSystemGroupToXML(group));
        io.fixed(u"MainHeatingFraction", Fraction, 2);
        io.integer(u"MainHeatingDataSource", community ? 2 : D.SourceOfBoilerEffsToXML());
        if (source == SourceOfBoilerEffs::id_FromDatabaseSourceOfBoilerEffs) {
            int index = -1;
            if (heatPump)
                index = D.HeatPump2009 ? D.HeatPump2009->Index : -1;
            else
                index = D.Boiler ? D.Boiler->Index : -1;
            io.text(u"MainHeatingIndexNumber", index < 0 ? QString() : QString::number(index));
        }
        if (declared) {
            io.text(u"IsCondensingBoiler", BoolToLowerText(IsCondensingName(D.PrimeTypeName) ||
                                                           D.DeclaredSEDBUKBoilerIsCondensing));
            if (fuelGroup == FuelGroups::id_Gas || fuelGroup == FuelGroups::id_Oil)
                io.integer(u"GasOrOilBoilerType", D.GasOrOilBoilerTypeToXML());
            // As in the SAP-Report: no keep-hot and a combination boiler of no type has no code.
            if (D.HotWaterSource == Source::id_HotWaterCombiBoiler)
                if (const int code = CombiBoilerTypeCode(D); code > 0)
                    io.integer(u"CombiBoilerType", code);
            if (D.isSolidFuelBoiler() || D.isRangeCookerBoiler()) {
                io.fixed(u"CaseHeatEmission", D.RangeCookerEmissionFactor, 3);
                io.fixed(u"HeatTransferToWater", D.RangeCookerHeatTransferToWater, 3);
                io.integer(u"SolidFuelBoilerType", D.SolidFuelBoilerTypeToXML());
            }
        }
        if (community) {
            // SAP Table 4a: a scheme with a heat pump 304, else with CHP 302, else on boilers 301.
            const StringList<>& dhw = D.DHWOnlyCommunityHeatingHeatSourceCollection;
            const StringList<>& main = D.CommunityHeatingHeatSourceCollection;
            io.integer(u"MainHeatingCode", HasHeatPumpHeatSource(dhw) || HasHeatPumpHeatSource(main)
                                               ? 304
                                           : HasCHPHeatSource(dhw) || HasCHPHeatSource(main) ? 302
                                                                                             : 301);
        } else if (source == SourceOfBoilerEffs::id_UndefinedSourceOfBoilerEffs ||
                   source == SourceOfBoilerEffs::id_SourceOfBoilerEffsDefault ||
                   source == SourceOfBoilerEffs::id_NotNeededSourceOfBoilerEffs) {
            io.integer(u"MainHeatingCode", D.GlobalPrimeHeatingSystem.XMLSystemCode);
        }
        if (!community)
            io.integer(u"MainFuelType", HqmFuelCode(mainFuel));
        io.integer(u"MainHeatingControl", D.PrimeControlXMLCode);
        if (wet) {
            io.integer(
                u"HeatEmitterType",
                HeatEmitterCode(D.WetHeatingEmitter, D.getAB(BoolValue::UnderfloorWithRadiators)));
            io.integer(u"CentralHeatingPumpAge", D.getAB(BoolValue::Pump2013OrLater) ? 2 : 1);
            if (heatPump)
                io.text(u"MCSInstalledHeatPump",
                        BoolToLowerText(D.getAB(BoolValue::MCSInstalledHeatPump)));
            if (D.CompensatingHeatingControl && D.CompensatingHeatingControl->Index > 0)
                io.integer(u"CompensatingControllerIndexNumber",
                           D.CompensatingHeatingControl->Index);
            if (D.TTZCHeatingControl && D.TTZCHeatingControl->Index > 0)
                io.integer(u"TTZCIndexNumber", D.TTZCHeatingControl->Index);
            if (const int underfloor = UnderfloorEmitterCode(D.WetHeatingEmitter); underfloor > 0)
                io.integer(u"UnderfloorHeatEmitterType", underfloor);
        }
        if ((wet || group == Group::id_WarmAir) && !D.isMicroCHP() && !D.isElectricBoilers()) {
            io.integer(u"MainHeatingFlueType", MainHeatingFlueTypeCode(D.zFlueTypeV98));
            io.text(u"IsFlueFanPresent", BoolToLowerText(D.SEDBUKFannedFlue));
        }
        if (HasPumpGroup(group)) {
            io.text(u"IsCentralHeatingPumpInHeatedSpace", BoolToLowerText(D.PumpInHeatedSpace));
            io.text(u"IsOilPumpInHeatedSpace", BoolToLowerText(D.OilPumpInHeatedSpace));
            io.text(u"IsInterlockedSystem", BoolToLowerText(D.BoilerInterlock));
            io.text(u"HasSeparateDelayedStart",
                    BoolToLowerText(D.GlobalPrimHeatingControl.HasDelayedStartThermostat));
        }
        io.text(u"HasLoadOrWeatherCompensation",
                BoolToLowerText(D.CombiWithLoadCompensator || D.CombiWithWeatherCompensator));
        if (D.isSolidFuelBoiler())
            io.integer(u"BoilerFuelFeed", BoilerFuelFeedCode(D.PrimeTypeName));
        if (fuelGroup == FuelGroups::id_Solid)
            io.text(u"IsMainHeatingHETASApproved",
                    BoolToLowerText(D.isHETASPrimSolidFuelRoomHeater));
        if (D.HotWaterSource == Source::id_HotWaterCPSU &&
            !HasNoHotWaterStorage(D.HotWaterSource, D.CombiBoilerType,
                                  D.TankVolumeRealToUseInCalculation, 0))
            io.integer(u"ElectricCPSUOperatingTemperature", D.CPSUOpTemp);
        if (wet || heatPump) {
            int compensation = D.CombiWithLoadCompensator      ? 1
                               : D.CombiWithWeatherCompensator ? 2
                                                               : 0;
            if (compensation > 0 && D.getAB(BoolValue::EnhancedLoadCompensator))
                compensation = 3;
            const THeatingControl* compensator = D.CompensatingHeatingControl.get();
            if (compensator && compensator->Index > 0 &&
                (compensator->ControllerType == 1 || compensator->ControllerType == 3))
                compensation = 4;
            io.integer(u"LoadOrWeatherCompensation", compensation);
        }
        if (HasPumpGroup(group) && D.getAB(BoolValue::ModulatingBoiler))
            io.text(u"BurnerControl", QStringLiteral("3"));
        if (declared) {
            int type = 1;
            if (D.isGasOrOilerBoiler()) {
                const int edition = D.getAI(IntValue::MainBoilerSEDBUKEdition);
                type = edition == 1 ? 2 : edition == 2 ? 3 : 1;
            }
            io.integer(u"EfficiencyType", type);
        }
        const bool fghrs = D.getAB(BoolValue::FGHRSPresent);
        io.text(u"HasFGHRS", BoolToLowerText(fghrs));
        if (fghrs) {
            io.integer(u"FGHRSIndexNumber", D.FGHRSystem ? D.FGHRSystem->Index : 0);
            // The photovoltaic module's values are the main dwelling's.
            if (D.FGHRSystem && D.FGHRSystem->PhotovoltaicModule == 1)
                io.group(u"FGHRSEnergySource", [&] {
                    io.group(u"PVArrays", [&] {
                        SapPvArrayFields array = SapPvArrayOf(
                            d.getAI(IntValue::FGHRSPVDirection), d.getAI(IntValue::FGHRSPVPitch),
                            d.getAI(IntValue::FGHRSPVMeterConnection),
                            d.getAI(IntValue::FGHRSPVOvershading),
                            d.getAR(RealValue::FGHRSPVPeakPower),
                            WritesPvPitchAndConnection(d, LodgementRegisterOf(d)));
                        TransferSapPvArray(io, array);
                    });
                });
        }
        if (declared)
            io.group(u"MainHeatingDeclaredValues", [&] {
                io.fixed(u"Efficiency", D.DeclaredSEDBUK, 2);
                io.text(u"MakeModel", MakeAndModel(D.BoilerMake, D.BoilerModel), XmlTrim::Yes);
                io.empty(u"TestMethod");
            });
        io.text(u"EmitterTemperature", D.getAS(StringValue::EmitterFlowTemperature), XmlTrim::Yes);
        const QString heaters = D.getAS(StringValue::DatabaseStorageHeaters);
        if (!heaters.isEmpty())
            io.group(u"StorageHeaters", [&] {
                for (const QString& entry : heaters.split(QStringLiteral("¬"))) {
                    if (entry.trimmed().isEmpty())
                        break;
                    const QStringList fields = entry.split(u'|');
                    io.group(u"StorageHeater", [&] {
                        io.text(u"NumberOfHeaters", fields.value(0), XmlTrim::Yes);
                        io.text(u"IndexNumber", fields.value(1), XmlTrim::Yes);
                        io.text(u"HighHeatRetention", fields.value(2), XmlTrim::Yes);
                    });
                }
            });
    });
}

void HqmHeatingWriter::WasteWaterHeatRecovery() {
    const SapWwhrsShowerFields showers[2] = {{d.getAI(IntValue::WWHRSSystem1ShowersWithBath),
                                              d.getAI(IntValue::WWHRSSystem1ShowersWithoutBath)},
                                             {d.getAI(IntValue::WWHRSSystem2ShowersWithBath),
                                              d.getAI(IntValue::WWHRSSystem2ShowersWithoutBath)}};
    const TWWHR* systems[2] = {d.WWHRSystem1.get(), d.WWHRSystem2.get()};
    SapInstantaneousWwhrsFields instantaneous;
    instantaneous.RoomsWithBathOrShower = d.getAI(IntValue::WWHRSRoomsWithBathOrShower);
    SapStorageWwhrsFields storage;
    storage.TotalShowersAndBaths = d.getAI(IntValue::WWHRSBathsAndShowers);
    storage.BathsAndShowersToWwhrs = d.getAI(IntValue::WWHRSBathsAndShowersRouted);
    storage.StoreVolume = d.getAR(RealValue::WWHRSDedicatedStorageVolume);
    for (int i = 0; i < 2; ++i) {
        if (!systems[i])
            continue;
        const int index = systems[i]->Index < 0 ? 0 : systems[i]->Index;
        if (systems[i]->WWHRInstantaneousOrStorage == 1)
            instantaneous.Systems.push_back({index, showers[i]});
        else if (systems[i]->WWHRInstantaneousOrStorage == 2)
            storage.Indexes.push_back(index);
    }
    if (!instantaneous.Systems.empty())
        TransferSapInstantaneousWwhrs(io, instantaneous);
    if (!storage.Indexes.empty())
        TransferSapStorageWwhrs(io, storage);
}

} // namespace

void WriteHqmHeating(XmlWritingIo& Io, const TSAP_V99_Dwelling& Dwelling) {
    HqmHeatingWriter(Io, Dwelling).Run();
}

void WriteHqmEnergySource(XmlWritingIo& Io, const TSAP_V99_Dwelling& Dwelling) {
    WriteSapEnergySource(Io, Dwelling, LodgementRegisterOf(Dwelling));
}
