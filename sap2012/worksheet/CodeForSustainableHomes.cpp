// The Code for Sustainable Homes standard case of a SAP 2009/2012 dwelling.

#include "sap2012/worksheet/CodeForSustainableHomes.h"

#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"

namespace {

// The standard case's boiler: SEDBUK 2009 efficiency, %.
constexpr double kStandardCaseSEDBUK = 88;
// Its cylinder: volume (litres) and factory foam (mm).
constexpr double kStandardCaseCylinderVolume = 150;
constexpr double kStandardCaseCylinderFoam = 35;

} // namespace

// Writes main-heating inputs only, so everything else in d keeps the value it came with.
// SetUpStandardCase runs it on the nested second-system dwelling as well, so settings that belong
// to the whole dwelling, such as the cylinder, stay out of it.
void SetCSHStandardCaseHeating(TSAP_V99_Dwelling& d) {
    d.CHPFuelName.clear();
    d.SecondControlsName.clear();
    // Source, edition and figure work together: with this source the compliance checks take
    // DeclaredSEDBUK as the boiler's efficiency, and the edition helps decide which minimum it is
    // held to.
    d.SourceOfBoilerEff = SourceOfBoilerEffs::id_SourceOfBoilerEffsSEDBUK;
    d.SetAI(IntValue::MainBoilerSEDBUKEdition, SEDBUKEditions::SEDBUK2009);
    d.DeclaredSEDBUKBoilerIsCondensing = true;
    d.DeclaredSEDBUK = kStandardCaseSEDBUK;
    d.SetAB(BoolValue::ModulatingBoiler, false);
    d.CombiWithLoadCompensator = false;
    d.CombiWithWeatherCompensator = false;
    d.BoilerInterlock = true;
    d.PrimeHeatingGroup = HeatingSystemGroups::id_Wet;
    d.PrimeSubGroupName = QStringLiteral("Gas boilers (including LPG) 1998 or later");
    // The wording carries meaning: the worksheet also reads the type name as text, for instance to
    // recognise a combi.
    d.PrimeTypeName = QStringLiteral("Condensing with automatic ignition");
    d.PrimeControlsName = QStringLiteral("Programmer + roomstat + TRVs");
    d.PrimeFuelName = QStringLiteral("Gas (mains)");
    d.WetHeatingEmitter = WetHeatingEmitters::id_WetEmmitterRadsz;
    d.zFlueTypeV98 = FlueTypesV98::id_RoomSealedFlueType;
    d.SEDBUKFannedFlue = true;
    d.isHETASPrimSolidFuelRoomHeater = false;
    d.PumpInHeatedSpace = true;
}

// Expects s to hold a copy of Actual already; nothing is copied here, and inputs not overwritten
// below stay as entered.
void SetUpStandardCase(const TSAP_V99_Dwelling& Actual, TSAP_V99_Dwelling& s) {
    SetCSHStandardCaseHeating(s);
    // The flag and the nested dwelling are tested separately, so a flag without a dwelling is
    // never dereferenced.
    if (s.getAB(BoolValue::TwoMainHeatingSystems) && s.SecondMainHeatingSAP_V99_Dwelling)
        SetCSHStandardCaseHeating(*s.SecondMainHeatingSAP_V99_Dwelling);

    // Without a secondary heater in Actual the reference dwelling gets none either, and its copied
    // secondary inputs are left alone.
    if (Actual.SecondHeatingGroup != HeatingSystemGroups::id_UndefinedHeatingSystemGroup) {
        s.isHETASSecondSolidFuelRoomHeater = false;
        s.SecondHeatingGroup = HeatingSystemGroups::id_Room;
        s.SecondSubGroupName = QStringLiteral("Electric (direct acting)");
        s.SecondTypeName = QStringLiteral("Panel, convector or radiant heaters");
        s.SecondFuelName = QStringLiteral("Standard tariff");
        // The default efficiency of the heater type, not a declared one.
        s.SecondHeatingUseManuSEDBUK = false;
    }

    s.HotWaterSource = HotWaterSources::id_HotWaterTank;
    s.TankVolumeRealUserEntered = kStandardCaseCylinderVolume;
    s.HotWaterTankInsulationType = Jackets::id_Foam;
    s.HotWaterTankInsulationThickness = kStandardCaseCylinderFoam;
    s.TankHeater = HotWaterHeatings::id_BoilerFeedz;
    s.InsulatedPrimary = true;
    s.PrimaryNoMoreThan1500mmlong = true;
    s.zCylinderStat = true;
    s.CylinderInHeatedSpace = true;
    s.SeperateTimerForDHW = true;
    s.ManuDeclaredHotWaterTankLossFactorUserEntered = 0;
    s.SetAB(BoolValue::HotWaterFromSecondMainSystem, false);
    s.SetAB(BoolValue::HotWaterFromSecondaryHeating, false);

    // A zero area also ends the solar store check at once, as CheckSolarStore returns unless the
    // area is above 0.
    s.SolarPannelArea = 0;
    s.SeparateSolarCylinder = false;
    s.SetAB(BoolValue::WWHRSPresent, false);
    s.SetAB(BoolValue::FGHRSPresent, false);
    s.AltTechEnergySaved = 0;
    s.AltTechEnergyUsed = 0;
    s.SetAS(StringValue::AppendixQRows, QString());
    s.PhotovoltaicsPeakkW = 0;
    s.SetAR(RealValue::PV2PeakPower, 0);
    // The third array too: the standard case has no photovoltaics at all.
    s.SetAR(RealValue::PV3PeakPower, 0);
    s.SetAR(RealValue::FGHRSPVPeakPower, 0);
    s.WindTurbines_NumberOfTurbines = 0;
}
