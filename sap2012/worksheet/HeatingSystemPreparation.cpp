// Heating-system preparation of a SAP 2009/2012 worksheet run: the linked U-values, the
// heating-system and controls rows of the main and secondary systems with their efficiency
// adjustments, the stores that a heat pump, micro-CHP unit or flue gas heat recovery device
// provides, the Scottish fuel package and the combined efficiencies the later stages use.

#include "sap2012/worksheet/Sap2012Worksheet.h"

#include "sap2005/worksheet/SharedWorksheetSteps.h"
#include "sap2012/DwellingResolution.h"
#include "sap2012/HeatingEfficiencyV99.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/formulas/HotWaterFormulas.h"
#include "sapmodel/formulas/WorksheetResultFormulas.h"
#include "sapmodel/lookups/SapFuelFactors.h"
#include "sapmodel/lookups/SapFuelLookups.h"
#include "sapmodel/lookups/SapFuelSearches.h"
#include "sapmodel/lookups/SapHeatingLookups.h"
#include "sapmodel/tables/HeatingTablesForVersion.h"
#include "sapmodel/tables/SapVersionSet.h"

namespace {

using Kind = V98SAPTypes;
// The SAP 2012 code of the wet system whose emitters keep the responsiveness of its row.
constexpr int kSystemKeepingItsResponsiveness = 192;
// The sub-group code of wet systems that are calculated as responsive as radiators.
constexpr int kResponsiveSubGroup = 8;
// Codes of a heat pump, micro-CHP or boiler record.
constexpr int kIntegralVessel = 1;
constexpr int kSeparateVessel = 2;
constexpr int kSeparateCirculator = 1;
// The heat-store codes of a flue gas heat recovery record that provide the store.
constexpr int kFirstHeatStoreCode = 2;

// Scottish fuel packages.
constexpr int kPackageMainsGas = 1;
constexpr int kPackageLPG = 2;
constexpr int kPackageOil = 3;
constexpr int kPackageSolidFuel = 6;

// The seasonal offsets of the Scottish target dwelling under 9.90 and 9.91 by its package.
constexpr SeasonalOffsets kGasAndLPGPackageOffsets{1.0, -9.7};
constexpr SeasonalOffsets kOilPackageOffsets{1.1, -10.6};

bool IsVesselCode(int HWVessel) {
    return HWVessel == kIntegralVessel || HWVessel == kSeparateVessel;
}

// The biofuels that a Scottish package of SAP 2012 reads as the cooking-oil biodiesel.
bool IsPackageBiofuel(V98FuelIDs Fuel) {
    switch (Fuel) {
    case V98FuelIDs::id_BiodieselFromBiomass_V98FuelID:
    case V98FuelIDs::id_BiodieselCookingOil_V98FuelID:
    case V98FuelIDs::id_RapeseedOil_V98FuelID:
    case V98FuelIDs::id_BioethanolFromBiomass_V98FuelID:
    case V98FuelIDs::id_Biogas:
        return true;
    default:
        return false;
    }
}

// Puts the store of a heat pump record's integral vessel in the place of the entered one: its
// volume, its loss factor unless one is declared, factory foam and its heat exchanger area; the
// vessel is inside the heat generator, out of the heated space. A separate vessel of the record's
// specification is the assessor's listed cylinder, which stays: the heat pump's water heating
// factor compares the two.
void TakeHeatPumpVessel(TSAP_V99_Dwelling& d, const THeatPump2009& HeatPump) {
    if (HeatPump.HWVessel != kIntegralVessel)
        return;
    d.TankVolumeRealToUseInCalculation = HeatPump.VesselVolume;
    if (!(d.ManuDeclaredHotWaterTankLossFactorToUseInCalculation > 0))
        d.ManuDeclaredHotWaterTankLossFactorToUseInCalculation = HeatPump.VesselHeatLoss;
    d.HotWaterTankInsulationTypeToUseInCalculation = Jackets::id_Foam;
    d.SetAR(RealValue::StoreHeatExchangerArea, HeatPump.VesselHeatExchangerArea);
    d.IntegralVessel = true;
    d.CylinderInHeatedSpaceToUseInCalculation = false;
    d.SetAB(BoolValue::VesselWithinMicroCHP, true);
}

} // namespace

// Stage 11.
void Sap2012Worksheet::PrepareHeatingSystems() {
    FuelIds();
    HeatingControls();
    BoilerEfficiencies();
    SecondaryFraction();
    DeclaredRoomHeaterSEDBUK();
    Emitters();
    FabricEnergyEfficiencyKinds();
    SEDBUK2009Offsets();
    DatabaseHeatPumpStore();
    DatabaseStorageCombiStore();
    SecondMainSystemHotWater();
    FlueGasHeatRecoveryStore();
    MicroCHPStore();
    DeclaredLossFactor();
    StoreHeatingResults();
    ScottishPackage();
    CombinedEfficiencies();
    // The dimensions stage starts from an empty worksheet.
    d.TotalFloorArea = 0;
    d.DwellingVolume = 0;
    d.Box.fill(0);
}

void Sap2012Worksheet::FuelIds() {
    d.MainFuel = ResolveFuelName(d.PrimeFuelNameToUseInCalculation());
    d.SecondaryFuel = ResolveFuelName(d.SecondFuelName);
    const TSAP_V99_Dwelling* second = SecondMainHeatingDwellingOf(d);
    d.SecondMainFuel =
        second ? ResolveFuelName(second->PrimeFuelNameToUseInCalculation()) : NamedFuel{};
    d.ChpFuel = ResolveFuelName(d.CHPFuelName);
    d.SecondCommunityBoilerFuel = ResolveFuelName(d.PrimSpaceHeating2FuelName);
    d.WaterOnlyCommunityFuel = ResolveFuelName(d.DHWOnlyComunityHeatFuelzToUseInCalculation());
    d.WaterOnlyBoilerFuelId = IsSap2012OrLater(version())
                                  ? HotWaterOnlyBoilerFuelID992(d.HotWaterOnlyBoilerFuel_id)
                                  : HotWaterOnlyBoilerFuelID(d.HotWaterOnlyBoilerFuel_id);
    d.InstantWaterHeaterFuelId =
        InstWaterHeaterFuelID(d.InstWaterHeaterFuel, d.MainFuel.AsNamed, d.MainFuel.OffPeak);
}

void Sap2012Worksheet::HeatingControls() {
    FindHeatingControlsRecord(d.MainHeatingControlsRow, static_cast<int>(d.PrimeHeatingGroup),
                              d.PrimeControlsName, version(), true, d.PrimeSubGroupName,
                              d.PrimeTypeName);
    d.GlobalPrimHeatingControl = d.MainHeatingControlsRow;
    FindHeatingControlsRecord(d.SecondaryHeatingControlsRow, static_cast<int>(d.SecondHeatingGroup),
                              d.SecondControlsName, version(), true, d.PrimeSubGroupName,
                              d.PrimeTypeName);
}

void Sap2012Worksheet::BoilerEfficiencies() {
    const HeatingSystemChoice main{d.PrimeHeatingGroup,
                                   d.PrimeSubGroupName,
                                   d.PrimeTypeName,
                                   d.PrimeControlsName,
                                   d.MainFuel.OffPeak,
                                   false,
                                   d.isHETASPrimSolidFuelRoomHeater};
    const HeatingSystemChoice secondary{d.SecondHeatingGroup,
                                        d.SecondSubGroupName,
                                        d.SecondTypeName,
                                        d.SecondControlsName,
                                        d.SecondaryFuel.OffPeak,
                                        true,
                                        d.isHETASSecondSolidFuelRoomHeater};
    BoilerEfficiencyV99 out;
    const bool mainFound = CalcBoilerEfficiencyV99(d, main, out);
    d.MainHeatingSystemRow = out.System;
    d.MainAdjustments = {out.SpaceAdjustment, out.WaterAdjustment, 0,
                         out.ControlsTemperatureAdjustment};
    const bool secondaryFound = CalcBoilerEfficiencyV99(d, secondary, out);
    d.SecondaryHeatingSystemRow = out.System;
    d.SecondaryAdjustments = {out.SpaceAdjustment, out.WaterAdjustment, 0,
                              out.ControlsTemperatureAdjustment};

    // A system without a heating table row goes on with the empty row, whose zero efficiencies
    // give figures that look valid: each such system is a problem of the run.
    // The input checks list it, so the dwelling has no SAP rating and its results read "n/a"
    // until the row is there.
    const struct {
        HeatingRowsForRating Rows;
        const QString& Name;
    } missing[] = {
        {{{!mainFound, nullptr, d.PrimeTypeName}, {}, {}, {}}, d.PrimeTypeName},
        {{{}, {}, {!secondaryFound, nullptr, d.SecondTypeName}, {}}, d.SecondTypeName},
    };
    for (const auto& system : missing) {
        const HeatingRowsCheck check = CheckHeatingRowsForRating(system.Rows, version());
        if (!check.CanRate)
            addDataProblem(RunProblemSubject::HeatingRowMissing, system.Name, 0, check.Refusal);
    }

    d.PrimeControl = d.MainHeatingControlsRow.ControlCode;
    d.PrimeControlEff = d.MainHeatingControlsRow.Efficiency;
    d.PrimeControlTemp = d.MainHeatingControlsRow.TempAdj;
    d.PrimeControlXMLCode = d.MainHeatingControlsRow.XMLSystemCode;
}

// Table 11, and 0.1 whatever the table says behind a gas, oil or solid fuel main system.
void Sap2012Worksheet::SecondaryFraction() {
    if (d.PrimeHeatingGroup == HeatingSystemGroups::id_zCommunityHeatingscheme)
        return;
    const bool hasSecondary =
        d.SecondHeatingGroup != HeatingSystemGroups::id_UndefinedHeatingSystemGroup;
    if (!hasSecondary)
        return;
    const HeatingSystemRecord& row = d.MainHeatingSystemRow;
    if (row.Table11Column1Group >= 1)
        d.SecondFraction = SecondaryHeatingFraction(row.Table11Column1Group);
    if (row.FuelGroup == FuelGroups::id_Gas || row.FuelGroup == FuelGroups::id_Oil ||
        row.FuelGroup == FuelGroups::id_Solid)
        d.SecondFraction = 0.1;
}

void Sap2012Worksheet::DeclaredRoomHeaterSEDBUK() {
    constexpr int kRoomHeaters = 4;
    if (d.SecondHeatingUseManuSEDBUK)
        d.SecondaryHeatingSystemRow.SpaceEfficiency = d.SecondHeatingDeclaredSEDBUK;
    if (d.MainHeatingControlsRow.GroupCode == kRoomHeaters && d.PrimaryRoomHeatingUseManuSEDBUK)
        d.MainHeatingSystemRow.SpaceEfficiency = d.PrimaryRoomHeatingDeclaredSEDBUK;
}

// Underfloor heating sets the responsiveness and Table 4 heating type of a wet system.
void Sap2012Worksheet::Emitters() {
    HeatingSystemRecord& row = d.MainHeatingSystemRow;
    if (d.PrimeHeatingGroup != HeatingSystemGroups::id_Wet)
        return;
    if (IsSap2012OrLater(version()) && row.XMLSystemCode == kSystemKeepingItsResponsiveness)
        return;
    if (d.WetHeatingEmitter == WetHeatingEmitters::id_WetUnderConcrete) {
        row.Responsiveness = 0.25;
        row.Table4HeatingType = 4;
    } else if (d.WetHeatingEmitter == WetHeatingEmitters::id_WetUnderScreed) {
        row.Responsiveness = 0.75;
        row.Table4HeatingType = 2;
    } else if (row.SubGroupCode == kResponsiveSubGroup) {
        row.Responsiveness = 1.0;
        row.Table4HeatingType = 1;
    }
}

// The fabric energy efficiency is worked out with a responsive system of control type 2.
void Sap2012Worksheet::FabricEnergyEfficiencyKinds() {
    if (!IsFabricEnergyEfficiencyRun(d.V98SAPType))
        return;
    d.MainHeatingSystemRow.Responsiveness = 1;
    d.PrimeControl = 2;
    d.MainAdjustments.MeanInternalTemperature = 0;
    d.MainHeatingSystemRow.TemperatureAdjustment = 0;
    if (d.getAB(BoolValue::TwoMainHeatingSystems) && !isKind(Kind::SecondMainHeating_V98SAPTypes))
        if (TSAP_V99_Dwelling* second = SecondMainHeatingDwellingOf(d))
            second->GlobalPrimeHeatingSystem.TemperatureAdjustment = 0;
}

bool Sap2012Worksheet::MainBoilerFromSEDBUK2009() const {
    constexpr int kSEDBUK2009 = 2;
    return d.SourceOfBoilerEff == SourceOfBoilerEffs::id_SourceOfBoilerEffsSEDBUK &&
           d.getAI(IntValue::MainBoilerSEDBUKEdition) == kSEDBUK2009;
}

void Sap2012Worksheet::SEDBUK2009Offsets() {
    d.WinterSeasonalOffset = 0;
    d.SummerSeasonalOffset = 0;
    if (!MainBoilerFromSEDBUK2009())
        return;
    const SeasonalOffsets offsets =
        SEDBUK2009SeasonalOffsets(d.MainFuel.OffPeak, d.CombiBoilerType,
                                  d.getAB(BoolValue::ModulatingBoiler), d.isCPSUBoiler());
    d.WinterSeasonalOffset = offsets.Winter;
    d.SummerSeasonalOffset = offsets.Summer;
}

void Sap2012Worksheet::DatabaseHeatPumpStore() {
    if (!d.isHeatPumpFromDatabase() || !d.HeatPump2009)
        return;
    const THeatPump2009& heatPump = *d.HeatPump2009;
    if (IsVesselCode(heatPump.HWVessel) &&
        d.HotWaterSource == HotWaterSources::id_HotWaterFromMicroCHPOrDBHeatPump) {
        TakeHeatPumpVessel(d, heatPump);
        d.PumpInHeatedSpaceToUseInCalculation = false;
        d.OilPumpInHeatedSpaceToUseInCalculation = false;
    }
    if (heatPump.SeparateCirculator == kSeparateCirculator)
        d.MainHeatingSystemRow.NumberOfPumps = 0;
}

// The store of a storage combi from the database is the one its record describes: its volume
// and its factory insulation take the place of the entered ones.
void Sap2012Worksheet::DatabaseStorageCombiStore() {
    if (d.SourceOfBoilerEff != SourceOfBoilerEffs::id_FromDatabaseSourceOfBoilerEffs || !d.Boiler ||
        d.HotWaterSource != HotWaterSources::id_HotWaterCombiBoiler ||
        !IsStorageCombi(d.CombiBoilerType) || !(d.Boiler->StoreVol > 0))
        return;
    d.TankVolumeRealToUseInCalculation = d.Boiler->StoreVol;
    if (d.Boiler->InsThick > 0) {
        d.HotWaterTankInsulationThicknessToUseInCalculation = d.Boiler->InsThick;
        d.HotWaterTankInsulationTypeToUseInCalculation = Jackets::id_Foam;
    }
}

// Hot water from the cylinder of main system 2.
void Sap2012Worksheet::SecondMainSystemHotWater() {
    if (!d.getAB(BoolValue::HotWaterFromSecondMainSystem) ||
        !d.getAB(BoolValue::TwoMainHeatingSystems) ||
        d.TankHeater != HotWaterHeatings::id_BoilerFeedz)
        return;
    TSAP_V99_Dwelling* second = SecondMainHeatingDwellingOf(d);
    if (second)
        d.ObjectToUseForHotwater = second;
    if (second && second->HeatPump2009 && IsVesselCode(second->HeatPump2009->HWVessel)) {
        d.SecondSystemVessel = true;
        TakeHeatPumpVessel(d, *second->HeatPump2009);
    }
    d.OilPumpInHeatedSpaceToUseInCalculation = false;
}

void Sap2012Worksheet::FlueGasHeatRecoveryStore() {
    if (!d.getAB(BoolValue::FGHRSPresent) || !d.FGHRSystem || d.FGHRSystem->Index <= 0)
        return;
    if (isKind(Kind::HeatDemand_V98_SAPTypes)) {
        d.TankVolumeRealToUseInCalculation = d.TankVolumeRealUserEntered;
        d.ManuDeclaredHotWaterTankLossFactorToUseInCalculation =
            d.ManuDeclaredHotWaterTankLossFactorUserEntered;
        return;
    }
    const TFGHR& fghrs = *d.FGHRSystem;
    if (fghrs.HeatStore >= kFirstHeatStoreCode && fghrs.HeatStoreTotalVolume > 0) {
        d.TankVolumeRealToUseInCalculation = fghrs.HeatStoreTotalVolume;
        d.ManuDeclaredHotWaterTankLossFactorToUseInCalculation = fghrs.HeatStoreLossRate;
        d.HotWaterTankInsulationTypeToUseInCalculation = Jackets::id_Foam;
    }
}

void Sap2012Worksheet::MicroCHPStore() {
    if (!d.isMicroCHP() || !d.Boiler)
        return;
    if (d.Boiler->HWVessel == kIntegralVessel) {
        d.TankVolumeRealToUseInCalculation = 0;
        d.IntegralVessel = true;
        d.CylinderInHeatedSpaceToUseInCalculation = false;
        d.SetAB(BoolValue::VesselWithinMicroCHP, true);
    }
    if (d.Boiler->CogenSeperateCirculator == kSeparateCirculator)
        d.MainHeatingSystemRow.NumberOfPumps = 0;
}

// A declared loss factor counts for a store the dwelling has, but never for a storage combi rated
// by SEDBUK or the database, whose store loss is in its rating.
void Sap2012Worksheet::DeclaredLossFactor() {
    const bool hasFGHRSStore =
        d.getAB(BoolValue::FGHRSPresent) && d.FGHRSystem && d.FGHRSystem->Index > 0;
    const double fghrsVolume = hasFGHRSStore ? d.FGHRSystem->HeatStoreTotalVolume : 0;
    d.UseManuDeclaredHotWaterTankLossFactor =
        d.ManuDeclaredHotWaterTankLossFactorToUseInCalculation > 0 &&
        !HasNoHotWaterStorage(d.HotWaterSource, d.CombiBoilerType,
                              d.TankVolumeRealToUseInCalculation, fghrsVolume);
    const bool ratedStorageCombi =
        IsStorageCombi(d.CombiBoilerType) &&
        (d.SourceOfBoilerEff == SourceOfBoilerEffs::id_SourceOfBoilerEffsSEDBUK ||
         d.SourceOfBoilerEff == SourceOfBoilerEffs::id_FromDatabaseSourceOfBoilerEffs);
    if (ratedStorageCombi)
        d.UseManuDeclaredHotWaterTankLossFactor = false;
}

void Sap2012Worksheet::StoreHeatingResults() {
    const HeatingSystemRecord& main = d.MainHeatingSystemRow;
    const HeatingSystemRecord& secondary = d.SecondaryHeatingSystemRow;
    d.PrimTable4HeatingType = main.Table4HeatingType;
    d.PrimeResponc = main.Responsiveness;
    d.PrimeNumberOfPumps = main.NumberOfPumps;
    d.PrimeFanAssisted = main.FanAssisted || d.SEDBUKFannedFlue;
    d.GlobalPrimeHeatingSystem = main;
    d.GlobalSecondSystem = secondary;
    d.SecondControl = d.SecondaryHeatingControlsRow.ControlCode;
    d.SecondControlEff = d.SecondaryHeatingControlsRow.Efficiency;
    d.SecondControlTemp = d.SecondaryHeatingControlsRow.TempAdj;
    d.SecondTable4HeatingType = secondary.Table4HeatingType;
    d.SecondResponc = secondary.Responsiveness;
    d.SecondNumberOfPumps = secondary.NumberOfPumps;
    d.SecondFanAssisted = secondary.FanAssisted;
    d.SpaceHeatingUnadjustedEfficiency = main.SpaceEfficiency;
    d.EffIncreasedByTable4c = d.MainAdjustments.Space > 0;
}

// The Scottish fuel package: of the main fuel, or under 9.90 and 9.91 of main system 2's fuel
// when that emits more; used by actual and target dwellings in Scotland only.
void Sap2012Worksheet::ScottishPackage() {
    const TSAP_V99_Dwelling* second =
        d.getAB(BoolValue::TwoMainHeatingSystems) ? SecondMainHeatingDwellingOf(d) : nullptr;
    const V98FuelIDs secondFuel =
        second ? d.SecondMainFuel.OffPeak : V98FuelIDs::id_UnidentifiedV98FuelID;
    const double mainFactor =
        CalcEmissionFactorV99(d.MainFuel.OffPeak, d.Country, d.V98SAPType, 0, version());
    const double secondFactor =
        second ? CalcEmissionFactorV99(secondFuel, d.Country, d.V98SAPType, 0, version()) : 0;

    const bool sap2009 = !IsSap2012OrLater(version());
    V98FuelIDs packageFuel = d.MainFuel.OffPeak;
    d.PackageSource = ScottishPackageSource::MainFuel;
    if (sap2009 && mainFactor < secondFactor) {
        d.PackageSource = ScottishPackageSource::SecondMainSystemFuel;
        packageFuel = secondFuel;
    }
    if (!sap2009 && IsPackageBiofuel(packageFuel))
        packageFuel = V98FuelIDs::id_BiodieselCookingOil_V98FuelID;
    const bool scotland = d.Country == Countries::id_Scotland;
    if (!scotland || !(isKind(Kind::ActualDER_V98SAPTypes) || isKind(Kind::TargetTER_V98_SAPTypes)))
        d.PackageSource = ScottishPackageSource::None;
    d.ScotishPackage = static_cast<int>(FuelRecordByFuelID(packageFuel).ScotishTCERFuelFactorType);

    if (!(isKind(Kind::TargetTER_V98_SAPTypes) && scotland && sap2009))
        return;
    if (d.ScotishPackage == kPackageSolidFuel)
        d.ScotishPackage = kPackageOil;
    if (d.ScotishPackage == kPackageMainsGas || d.ScotishPackage == kPackageLPG) {
        d.WinterSeasonalOffset = kGasAndLPGPackageOffsets.Winter;
        d.SummerSeasonalOffset = kGasAndLPGPackageOffsets.Summer;
        d.ScottishTargetAdjustment = true;
    } else if (d.ScotishPackage == kPackageOil) {
        d.WinterSeasonalOffset = kOilPackageOffsets.Winter;
        d.SummerSeasonalOffset = kOilPackageOffsets.Summer;
        d.ScottishTargetAdjustment = true;
    }
}

// The summer offset is applied later, to the water heating efficiency.
void Sap2012Worksheet::CombinedEfficiencies() {
    const HeatingEfficiencyAdjustments& main = d.MainAdjustments;
    const HeatingEfficiencyAdjustments& secondary = d.SecondaryAdjustments;
    double seasonal = d.MainHeatingSystemRow.SpaceEfficiency * d.PrimSpaceEffPercentAdj / 100;
    seasonal = MainBoilerFromSEDBUK2009()
                   ? SEDBUK2009SeasonalEfficiency(seasonal, d.WinterSeasonalOffset)
                   : seasonal + d.WinterSeasonalOffset;
    d.MainSpaceHeatingEfficiency = seasonal + main.Space + main.Common;
    d.PrimeHeatEffWithoutTable4cAnyAdj = d.MainSpaceHeatingEfficiency + main.Common - main.Space;
    d.PrimeHeatEffWithoutTable4cIncrementAdj =
        d.MainSpaceHeatingEfficiency + main.Common - (main.Space > 0 ? main.Space : 0);
    d.SecondarySpaceHeatingEfficiency =
        d.SecondaryHeatingSystemRow.SpaceEfficiency + secondary.Space + secondary.Common;
    d.PrimeWaterEff = d.MainHeatingSystemRow.SpaceEfficiencySummer + main.Water + main.Common;
    d.SecondWaterEff =
        d.SecondaryHeatingSystemRow.SpaceEfficiencySummer + secondary.Water + secondary.Common;
}
