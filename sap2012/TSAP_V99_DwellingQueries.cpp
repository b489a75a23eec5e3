// The SAP 2009/2012 dwelling's tests of its heating, hot water and ventilation, its storeys, and
// its elements' openings and building parts.

#include "sap2012/HeatingSystemHelpers.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/lookups/SapFuelSearches.h"
#include "sapmodel/openings/TGlassElementV98.h"

#include <algorithm>
#include <array>

namespace {

using Group = HeatingSystemGroups;

// SAP heating codes of condensing boilers.
constexpr std::array kCondensingBoilerCodes{102, 104, 106, 108, 113, 114, 121, 123, 127, 130};
// Secondary heating code that counts as no fixed secondary system.
constexpr int kNoFixedSecondaryCode = 693;
// Instantaneous-or-storage code of a WWHRS with its own store.
constexpr int kStorageWWHRS = 2;
// Boiler record store type of a combination boiler with a primary store.
constexpr int kPrimaryStoreCombi = 1;
// FGHRS heat-store code of a close-coupled store.
constexpr int kCloseCoupledFGHRSStore = 3;
// Overheating building forms that allow cross ventilation.
constexpr int kCrossVentilatedForms[] = {0, 2};
// Building part number of the main building.
constexpr int kMainBuildingPart = 1;

// Tests the source alone, so Boiler can still be null when this is true; callers that go on to
// read the record check the pointer themselves.
bool EfficiencyFromDatabase(const TSAP_V99_Dwelling& Dwelling) {
    return Dwelling.SourceOfBoilerEff == SourceOfBoilerEffs::id_FromDatabaseSourceOfBoilerEffs;
}

// The boiler has a keep-hot facility: the database record's with a database efficiency, else the
// one entered.
bool HasKeepHot(const TSAP_V99_Dwelling& Dwelling) {
    // With a database efficiency the entered SEDBUKKeepHot is not consulted, even when there is no
    // boiler record; the answer is then false.
    if (EfficiencyFromDatabase(Dwelling))
        return Dwelling.Boiler && Dwelling.Boiler->KeepHot > 0;
    return Dwelling.SEDBUKKeepHot == SEDBUKKeepHots::id_KeepHotTimed ||
           Dwelling.SEDBUKKeepHot == SEDBUKKeepHots::id_KeepHotUnTimed;
}

bool IsInstantCombi(const TSAP_V99_Dwelling& Dwelling) {
    return Dwelling.CombiBoilerType == CombiBoilerTypes::id_CombiBoilerTypeInstantCombi;
}

} // namespace

bool TSAP_V99_Dwelling::isHeatPumpFromDatabase() const {
    return isHeatPump() && EfficiencyFromDatabase(*this);
}

// A micro-CHP counts whatever the source of its efficiency; the database condition applies to the
// heat pump alone.
bool TSAP_V99_Dwelling::isMicroCHPOrHeatPumpFromDatabase() const {
    return isMicroCHP() || isHeatPumpFromDatabase();
}

bool TSAP_V99_Dwelling::isCondensing(int XMLSystemCode) {
    return std::ranges::find(kCondensingBoilerCodes, XMLSystemCode) != kCondensingBoilerCodes.end();
}

// Both conditions are needed: a defined secondary group can still carry code 693, which turns the
// answer to false.
bool TSAP_V99_Dwelling::SecondaryHeatingIsFixed(int XMLSystemCode) const {
    return SecondHeatingGroup != Group::id_UndefinedHeatingSystemGroup &&
           XMLSystemCode != kNoFixedSecondaryCode;
}

bool TSAP_V99_Dwelling::isGasOrOilerBoiler() const {
    // Heat pumps are ruled out before the group test, so one in the wet or warm-air group is not
    // taken for a boiler.
    if (isHeatPump())
        return false;
    if (PrimeHeatingGroup != Group::id_Wet && PrimeHeatingGroup != Group::id_WarmAir)
        return false;
    // This looks the fuel up under PrimeFuelName, whereas MainFuelOfRun resolves the name used in
    // the calculation. A fuel without a row gives false.
    const V98FuelsRecord* fuel = FindFuelRowByID(ResolvedFuel(MainFuel, PrimeFuelName).AsNamed);
    return fuel && (fuel->FuelGroup == FuelGroups::id_Gas || fuel->FuelGroup == FuelGroups::id_Oil);
}

NamedFuel TSAP_V99_Dwelling::MainFuelOfRun() const {
    return ResolvedFuel(MainFuel, PrimeFuelNameToUseInCalculation());
}

NamedFuel TSAP_V99_Dwelling::SecondaryFuelOfRun() const {
    return ResolvedFuel(SecondaryFuel, SecondFuelName);
}

bool TSAP_V99_Dwelling::isStorageWWHRS() const {
    if (!getAB(BoolValue::WWHRSPresent))
        return false;
    // One storage system is enough, and either pointer may be null. The systems are read only when
    // the dwelling is flagged as having WWHRS.
    return (WWHRSystem1 && WWHRSystem1->WWHRInstantaneousOrStorage == kStorageWWHRS) ||
           (WWHRSystem2 && WWHRSystem2->WWHRInstantaneousOrStorage == kStorageWWHRS);
}

bool TSAP_V99_Dwelling::isCombinedStorageWWHRS() const {
    const auto storageTypeOne = [](const std::unique_ptr<TWWHR>& System) {
        return System && QString(System->WWHRStorageType) == QLatin1String("1");
    };
    // An absent system fails the type "1" test, so the result is false for a storage dwelling only
    // when both systems are there and both have that type.
    return isStorageWWHRS() && !(storageTypeOne(WWHRSystem1) && storageTypeOne(WWHRSystem2));
}

// The flag alone is not enough: a duct record must be held and have an index above 0.
// getSPFFromUserDefinedData passes the result on to the in-use factor.
bool TSAP_V99_Dwelling::getDuctFromDatabase() const {
    return getAB(BoolValue::MVHRDuctFromDatabase) && MVHRDuct && MVHRDuct->Index > 0;
}

bool TSAP_V99_Dwelling::getCrossVentilationPossible() const {
    return std::ranges::find(kCrossVentilatedForms, OverheatingBuildingForm) !=
           std::end(kCrossVentilatedForms);
}

bool TSAP_V99_Dwelling::getisPrimaryStorageCombiBoiler() const {
    return EfficiencyFromDatabase(*this) && Boiler && Boiler->StoreType == kPrimaryStoreCombi;
}

bool TSAP_V99_Dwelling::getIsInstCombiWithKeepHot() const {
    return IsInstantCombi(*this) && HasKeepHot(*this);
}

// Not the exact opposite of getIsInstCombiWithKeepHot. With a database efficiency, KeepHot 0 and a
// tank volume of 50, both return false, so test each one rather than negating the other.
bool TSAP_V99_Dwelling::getIsInstCombiWithOUTKeepHot() const {
    if (!IsInstantCombi(*this))
        return false;
    // An absent boiler record counts as having no keep-hot facility, but the tank volume must
    // still be 0 or less.
    if (EfficiencyFromDatabase(*this))
        return TankVolumeRealToUseInCalculation <= 0 && (!Boiler || Boiler->KeepHot <= 0);
    return SEDBUKKeepHot == SEDBUKKeepHots::id_KeepHotNone;
}

// Recognises the combi by PrimeTypeName and not by CombiBoilerType, so it is not limited to
// instantaneous combis as the two tests above are.
bool TSAP_V99_Dwelling::getCombiWithKeepHot() const {
    return TypeNameIsCombi(PrimeTypeName) && HasKeepHot(*this);
}

bool TSAP_V99_Dwelling::getIsCloseCoupledHotWaterStore() const {
    if (HotWaterSource != HotWaterSources::id_HotWaterBoilerWithThermalStore)
        return false;
    // The entered coupling settles the matter first; the FGHRS store is looked at only when the
    // entry does not say close-coupled.
    if (ThermalStoreCoupling == ThermalStoreCouplings::id_CloseCoupledThermalStore)
        return true;
    return getAB(BoolValue::FGHRSPresent) && FGHRSystem &&
           FGHRSystem->HeatStore == kCloseCoupledFGHRSStore;
}

bool TSAP_V99_Dwelling::getHotWtareIsByElectricImmersionHeater() const {
    return HotWaterSource == HotWaterSources::id_HotWaterTank &&
           (TankHeater == HotWaterHeatings::id_SingleElecImmersion ||
            TankHeater == HotWaterHeatings::id_DualElecImmersion);
}

int TSAP_V99_Dwelling::getNumberOfStories() const {
    // The first, second and third storeys of the SAP 2005 storey list, and the fourth.
    const double upperStoreys[] = {zFloorAreaV98[5], zFloorAreaV98[6], zFloorAreaV98[7],
                                   getAR(RealValue::FourthStoreyFloorArea)};
    // The lowest storey is counted without looking at its area, so the result is at least 1. Upper
    // areas of 40, 35, 0 and 0 give 1 + 2 = 3.
    return 1 +
           static_cast<int>(std::ranges::count_if(upperStoreys, [](double a) { return a > 0; }));
}

double TSAP_V99_Dwelling::getEnergyProducedOrSavedByDwelling(double PhotovoltaicsPeakkW,
                                                             double HBoxes5, double HBoxes6,
                                                             double SystemLossPercent) {
    // The loss is a percentage taken off the product of the other three: a loss of 10 with 2, 1000
    // and 0.8 gives 0.9 x 2 x 1000 x 0.8 = 1440.
    return (100 - SystemLossPercent) / 100 * PhotovoltaicsPeakkW * HBoxes5 * HBoxes6;
}

// Searches in list order and returns the first match, or null when there is no collection or no
// match. The pointer leads to the dwelling's own element, so changes made through it change the
// dwelling.
TElement* TSAP_V99_Dwelling::getElementByGUID(const QString& GUIDToFind) const {
    if (!ElementCollection)
        return nullptr;
    for (int i = 0; i < ElementCollection->count(); ++i)
        if (TElement* element = ElementCollection->object(i);
            element && element->GUID == GUIDToFind)
            return element;
    return nullptr;
}

// Resets the flags that DeleteAllGlassElementMarkedForDeletion acts on. Call it before marking a
// new selection, or openings left marked earlier are deleted too.
void TSAP_V99_Dwelling::ClearAllGlassElementMarkForDeletionFlags() {
    if (!ElementCollection)
        return;
    for (int i = 0; i < ElementCollection->count(); ++i) {
        const TElement* element = ElementCollection->object(i);
        if (!element || !element->GlassCollection)
            continue;
        for (int g = 0; g < element->GlassCollection->count(); ++g)
            if (TGlassElementV98* opening = element->GlassCollection->object(g)->v98())
                opening->MarkedForDeletion = false;
    }
}

void TSAP_V99_Dwelling::DeleteAllGlassElementMarkedForDeletion() {
    if (!ElementCollection)
        return;
    for (int i = 0; i < ElementCollection->count(); ++i) {
        const TElement* element = ElementCollection->object(i);
        if (!element || !element->GlassCollection)
            continue;
        // A reference, not a copy, so the removals below act on the element's own list.
        GlassElementList& openings = *element->GlassCollection;
        // From the back, so the positions still to visit stay as they were.
        for (int g = openings.count() - 1; g >= 0; --g) {
            GlassElementRef* ref = openings.object(g);
            const TGlassElementV98* opening = ref->v98();
            if (!opening || !opening->MarkedForDeletion)
                continue;
            // The opening is deleted through its reference while that reference is still in the
            // list; removing the entry first would leave ref without its place in the list.
            ref->DeleteOpening();
            openings.removeAt(g);
        }
    }
}

// Returns the first part numbered 1, whatever its position in the list, or null when there is
// none; callers must allow for null.
TrdSAPBuildingPart* TSAP_V99_Dwelling::getMainDwelling() const {
    for (int i = 0; i < rdSAPBuildingParts.count(); ++i)
        if (TrdSAPBuildingPart* part = rdSAPBuildingParts.object(i);
            part && part->BuildingPartNumber == kMainBuildingPart)
            return part;
    return nullptr;
}
