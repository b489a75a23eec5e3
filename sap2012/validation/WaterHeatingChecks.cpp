// Section 6 of the input checks: the hot water system, its store, the community hot water only
// scheme, the heat pump's and the combination boiler's hot water and solar water heating.
// The checks run at the end of a worksheet run, so the store's insulation is the one the run
// calculated with: as entered, or the cylinder a community scheme is assumed to have, or the
// store a database heat pump, storage combi or micro-CHP unit brings.

#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sap2012/validation/InputValidationSections.h"
#include "sap2012/validation/ValidationSection.h"
#include "sapmodel/lookups/SapHeatingLookups.h"

namespace {

using Source = HotWaterSources;
using Eff = SourceOfBoilerEffs;

// THeatPump2009::ServiceProvision of a heat pump for space heating only.
constexpr int kSpaceHeatingOnly = 3;

// Filled by position in CheckWaterHeating and passed to each row. The rows are captureless
// function pointers, so a value that is not a dwelling field, such as Store, has to be carried
// here.
struct WaterFacts {
    const TSAP_V99_Dwelling& d;
    // May be null; BoilerFeedSupplied tests it before use, and a new row that reads it must do the
    // same.
    const TSAP_V99_Dwelling* Second;
    // The dwelling has a hot-water store.
    bool Store;

    bool SourceIs(Source S) const { return d.HotWaterSource == S; }
    // A cylinder: a tank, community heating, a thermal store, a CPSU or community hot water only.
    bool Cylinder() const {
        // Judged from the source alone, unlike Store, which also depends on the combi type and the
        // entered volume. Cylinder() gates the tank heater and pipework rows, Store the insulation
        // and volume rows, so the two are not interchangeable.
        return SourceIs(Source::id_HotWaterTank) || SourceIs(Source::id_HotWaterCommunityHeating) ||
               SourceIs(Source::id_HotWaterBoilerWithThermalStore) ||
               SourceIs(Source::id_HotWaterCPSU) || SourceIs(Source::id_HotWaterCommunityDHWOnly);
    }
    bool CommunityHotWaterOnly() const { return SourceIs(Source::id_HotWaterCommunityDHWOnly); }
    // Reads the tank heater whatever the source is, so each row using it adds its own test of the
    // source.
    bool BoilerFeed() const { return d.TankHeater == HotWaterHeatings::id_BoilerFeedz; }
    bool Combi() const { return SourceIs(Source::id_HotWaterCombiBoiler); }
    // Looks at the boiler type only and stays true if the source is not a combi, which is why the
    // rows using it also test Combi().
    bool InstantCombi() const {
        return d.CombiBoilerType == CombiBoilerTypes::id_CombiBoilerTypeInstantCombi;
    }
    bool FromSecondMainSystem() const { return d.getAB(BoolValue::HotWaterFromSecondMainSystem); }
    // An area of 0 switches off all seven solar rows, so unfilled solar fields are not reported
    // for a dwelling without panels.
    bool Solar() const { return d.SolarPannelArea > 0; }
};

// The row of the system that heats the boiler feed: main system 2's main row when the hot water
// comes from it, else the dwelling's own main row.
bool BoilerFeedSupplied(const WaterFacts& f) {
    // If main system 2 is named as the supplier but there is no such dwelling, the answer is false
    // and the check fails; it does not fall back to the first system.
    if (f.FromSecondMainSystem())
        return f.Second && f.Second->MainHeatingSystemRow.SuppliesHotWater;
    return f.d.MainHeatingSystemRow.SuppliesHotWater;
}

using Wtr = WaterFacts;

// Messages appear in row order, and one bad input can fail several rows. Where the pass test is
// nullptr, the condition describes the fault itself, so the row counts only when it fails; the
// other rows count whenever their condition holds.
const std::array<ValidationCheck<Wtr>, 31> kWaterHeatingChecks{{
    {kC, nullptr, [](const Wtr& f) { return !f.SourceIs(Source::id_UndefinedHotWaterSource); },
     u"Source of domestic hot water undefined"},
    {kC, [](const Wtr& f) { return f.Cylinder(); },
     [](const Wtr& f) { return f.d.TankHeater != HotWaterHeatings::id_UndefinedHotWaterHeating; },
     u"Hot water tank heater undefined"},
    {kC,
     [](const Wtr& f) {
         // Only a negative value counts as undefined; 0 is a valid choice and raises nothing.
         return f.Cylinder() && f.BoilerFeed() &&
                f.d.getAI(IntValue::PrimaryPipeworkInsulation) < 0;
     },
     nullptr, u"Undefined primary pipework insulation."},
    {kC,
     [](const Wtr& f) {
         return f.FromSecondMainSystem() && !f.d.getAB(BoolValue::TwoMainHeatingSystems);
     },
     nullptr,
     u"Hot water cannot be supplied by second main system when no second main system is "
     u"defined."},
    {kC, [](const Wtr& f) { return f.SourceIs(Source::id_HotWaterBoilerWithThermalStore); },
     [](const Wtr& f) {
         return f.d.ThermalStoreCoupling !=
                ThermalStoreCouplings::id_UndefinedThermalStoreCouplings;
     },
     u"Thermal store coupling undefined"},
    {kC,
     [](const Wtr& f) {
         // Applies on top of the coupling check above, and only to the integrated type: 38 passes
         // and 37 fails.
         return f.SourceIs(Source::id_HotWaterBoilerWithThermalStore) &&
                f.d.ThermalStoreType == ThermalStoreTypes::id_IntegratedThermalStoreType;
     },
     [](const Wtr& f) { return f.d.HotWaterTankInsulationThicknessToUseInCalculation >= 38; },
     u"Tank insulation thickness must be 38mm or more"},
    {kC, [](const Wtr& f) { return f.CommunityHotWaterOnly(); },
     [](const Wtr& f) { return !f.d.DHWOnlyCommunityHeatingHeatSourceCollection.isEmpty(); },
     u"No hot water only community heating heat sources defined"},
    {kC, [](const Wtr& f) { return f.CommunityHotWaterOnly(); },
     [](const Wtr& f) {
         return HeatFractionsMakeOne(f.d.DHWOnlyCommunityHeatingHeatSourceCollection);
     },
     u"Total summed heat fraction for all hot water only community heating heat sources must be "
     u"equal to 1"},
    {kC, [](const Wtr& f) { return f.CommunityHotWaterOnly(); },
     [](const Wtr& f) { return f.d.DHWOnlyComunityHeatDistSystem >= 0; },
     u"Heat distribution used by community scheme undefined"},
    {kC, [](const Wtr& f) { return f.CommunityHotWaterOnly(); },
     [](const Wtr& f) { return f.d.getAI(IntValue::DHWOnlyChargingMethod) >= 1; },
     u"Charging used by community scheme undefined"},
    {kC,
     [](const Wtr& f) {
         // Either figure is enough: a volume of 0 with a declared loss factor of 1.5 raises
         // nothing, while 0 for both fails. A community scheme without a cylinder in the dwelling
         // is left out.
         return f.CommunityHotWaterOnly() && f.d.ComunityHeatHotWaterCylInHousez &&
                f.d.TankVolumeRealUserEntered <= 0 &&
                f.d.ManuDeclaredHotWaterTankLossFactorToUseInCalculation <= 0;
     },
     nullptr, u"Hot water tank volumn must be greater than zero"},
    {kC,
     [](const Wtr& f) {
         // This row and the next test opposite mistakes and need different efficiency sources, so
         // they cannot both fail. Hot water taken from main system 2 is exempt, as the first
         // system's heat pump then does not provide it.
         return f.d.isHeatPump() &&
                f.d.SourceOfBoilerEff == Eff::id_FromDatabaseSourceOfBoilerEffs &&
                !f.SourceIs(Source::id_HotWaterFromMicroCHPOrDBHeatPump) &&
                !f.FromSecondMainSystem();
     },
     nullptr,
     u"Hot water source should be \"MicroCHP or Heat Pump\" where the main heating system is a "
     u"heat pump from the boiler database."},
    {kC,
     [](const Wtr& f) {
         // Covers just the default and SEDBUK efficiency sources; a heat pump with another source
         // of efficiency is not reported here.
         return f.d.isHeatPump() &&
                (f.d.SourceOfBoilerEff == Eff::id_SourceOfBoilerEffsDefault ||
                 f.d.SourceOfBoilerEff == Eff::id_SourceOfBoilerEffsSEDBUK) &&
                f.SourceIs(Source::id_HotWaterFromMicroCHPOrDBHeatPump);
     },
     nullptr,
     u"Hot water source should not \"MicroCHP or Heat Pump\" unless the main heating system heat "
     u"pump is selected from the boiler database."},
    {kC,
     [](const Wtr& f) {
         // The pointer test must stay ahead of the ServiceProvision test, which dereferences it;
         // the && stops at a null record.
         return f.d.isHeatPumpFromDatabase() && f.d.HeatPump2009 &&
                f.SourceIs(Source::id_HotWaterFromMicroCHPOrDBHeatPump) &&
                f.d.HeatPump2009->ServiceProvision == kSpaceHeatingOnly;
     },
     nullptr,
     u"The selected heat pump is for space heating only and does not supply water heating."},
    // A keep-hot setting left undefined counts as a keep-hot function.
    {kC,
     [](const Wtr& f) {
         // The pass test needs both the combi source and the instantaneous type, so an
         // instantaneous type still set while the hot water comes from a tank fails.
         return f.d.SourceOfBoilerEff == Eff::id_SourceOfBoilerEffsSEDBUK &&
                f.d.SEDBUKKeepHot != SEDBUKKeepHots::id_KeepHotNone;
     },
     [](const Wtr& f) { return f.Combi() && f.InstantCombi(); },
     u"You need to select an Instantaneous Combination Boiler for Water Heating if you are "
     u"specifying a keep-hot function"},
    {kC,
     [](const Wtr& f) {
         return f.d.PrimeHeatingGroup == HeatingSystemGroups::id_zCommunityHeatingscheme;
     },
     [](const Wtr& f) {
         // An undefined source is not among the four accepted, so under community heating it fails
         // here as well as in the first row.
         return f.SourceIs(Source::id_HotWaterTank) ||
                f.SourceIs(Source::id_HotWaterInstantAtPointOfUse) ||
                f.SourceIs(Source::id_HotWaterCommunityHeating) || f.CommunityHotWaterOnly();
     },
     u"Water heating not compatible with community space heating"},
    {kC, [](const Wtr& f) { return !f.CommunityHotWaterOnly() && f.BoilerFeed(); },
     BoilerFeedSupplied, u"The heating system does not supply boiler feed hot water"},
    {kC, [](const Wtr& f) { return f.Combi(); },
     [](const Wtr& f) { return f.d.PrimeTypeName.contains(QLatin1String("ombi")); },
     u"Heating should be from a combi boiler if the hot water source is a combi boiler"},
    {kC, [](const Wtr& f) { return f.Combi(); },
     [](const Wtr& f) {
         return f.d.CombiBoilerType != CombiBoilerTypes::id_UndefinedCombiBoilerType;
     },
     u"Undefined combi boiler type"},
    {kC,
     [](const Wtr& f) {
         // An undefined type also fails this row, so with default efficiency it gives two
         // messages, one here and one from the row above.
         return f.Combi() && f.d.SourceOfBoilerEff == Eff::id_SourceOfBoilerEffsDefault;
     },
     [](const Wtr& f) { return f.InstantCombi(); },
     u"Combination boiler type must be \"instantaneous\" with default boiler efficiency"},
    {kC, [](const Wtr& f) { return f.Store && !f.d.UseManuDeclaredHotWaterTankLossFactor; },
     [](const Wtr& f) { return f.d.HotWaterTankInsulationThicknessToUseInCalculation > 0; },
     u"Hot water tank insulation thickness must be greater than zero"},
    {kC, [](const Wtr& f) { return f.Store && f.d.Country == Countries::id_SoutherIreland; },
     [](const Wtr& f) { return f.d.HotWaterTankInsulationThicknessToUseInCalculation >= 25; },
     u"Insulation thickness must be greater 25mm or more"},
    {kC, [](const Wtr& f) { return f.Store; },
     [](const Wtr& f) {
         // Checked for every store, even when a declared loss factor is used; the declared factor
         // waives only the check that the thickness is above zero. In the country row above, a
         // thickness of 20 passes the zero check but fails the 25 limit.
         return f.d.HotWaterTankInsulationTypeToUseInCalculation != Jackets::id_UndefinedJacket;
     },
     u"Undefined storage tank insulation"},
    {kC,
     [](const Wtr& f) {
         // For these three sources an entered volume of 0 is accepted, so the row is not made and
         // does not count.
         return f.Store && !f.SourceIs(Source::id_HotWaterCommunityHeating) &&
                !f.SourceIs(Source::id_HotWaterMultiPoint) &&
                !f.SourceIs(Source::id_HotWaterFromMicroCHPOrDBHeatPump);
     },
     [](const Wtr& f) { return f.d.TankVolumeRealUserEntered > 0; },
     u"Tank volume must be greater than zero"},
    {kC, [](const Wtr& f) { return f.Solar(); },
     [](const Wtr& f) {
         // Each solar input has its own row, so the user sees every gap at once instead of one per
         // run.
         return f.d.SolarTankDirection != SolarTankDirections::id_UndefinedSolarTankDirection;
     },
     u"Solar panel direction"},
    {kC, [](const Wtr& f) { return f.Solar(); },
     [](const Wtr& f) {
         return f.d.SolarPannelPitch != SolarPannelPitchs::id_UndefinedSolarPannelPitch;
     },
     u"Solar panel pitch"},
    {kC, [](const Wtr& f) { return f.Solar(); },
     [](const Wtr& f) {
         return f.d.SolarCollectorType != SolarCollectorTypes::id_UndefinedSolarCollectorType;
     },
     u"Solar panel collector type"},
    {kC, [](const Wtr& f) { return f.Solar(); },
     [](const Wtr& f) { return f.d.SolarPannelsOvershading >= 0; }, u"Solar panel overshading"},
    {kC, [](const Wtr& f) { return f.Solar(); },
     [](const Wtr& f) { return f.d.SolarTankVolume > 0; },
     u"Dedicated solar storage must be > zero"},
    {kC, [](const Wtr& f) { return f.Solar(); },
     [](const Wtr& f) { return f.d.SolarZeroLossEff > 0; },
     u"Zero-loss collector efficiency must be > zero"},
    {kC, [](const Wtr& f) { return f.Solar(); },
     [](const Wtr& f) { return f.d.SolarCollectorHeatLossCoef > 0; },
     u"Collector heat loss coeffficient must be > zero"},
}};

} // namespace

void CheckWaterHeating(const InputValidationSubject& Subject) {
    const TSAP_V99_Dwelling& d = Subject.Dwelling;
    // Worked out once from the entered volume and shared by the rows, so they all agree on whether
    // there is a store.
    const bool store =
        !HasNoHotWaterStorage(d.HotWaterSource, d.CombiBoilerType, d.TankVolumeRealUserEntered, 0);
    ValidationSection section(6);
    // The temporary facts last until RunChecks returns, which is long enough because the section
    // keeps only counts and message text, not a reference to them.
    RunChecks(section, WaterFacts{d, Subject.SecondMainSystem, store}, kWaterHeatingChecks);
    // Has to come last: a check made after it would be missing from the stored result.
    section.finish();
}
