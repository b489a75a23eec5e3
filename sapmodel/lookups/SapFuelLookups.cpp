/*
 * Translates between fuel names, fuel identities, SAP 9.70 codes and dialog choices, and finds the
 * fuel table rows behind them. The row functions wrap searches that may return null and substitute
 * row 0, so their callers get a valid reference. The SAP 9.70 functions chain: a name becomes a
 * code, and the code then indexes the fuel group or the minimum boiler efficiency. The remaining
 * maps are switches or constant arrays in which the position itself is the code or choice.
 */
#include "sapmodel/lookups/SapFuelLookups.h"

#include "sapmodel/lookups/SapFuelSearches.h"
#include "sapmodel/tables/SapFuelTables.h"
#include "sapmodel/tables/SapTableLookup.h"

#include <array>
#include <cstddef>

namespace {

using F = V98FuelIDs;

// The water-heating-only boiler fuels by dialog choice, before and from version 9.92.
constexpr std::array<F, 12> kHotWaterOnlyBoilerFuels = {
    F::id_GasMains_V98FuelID,
    F::id_HeatingOil_V98FuelID,
    F::id_HouseCoal_V98FuelID,
    F::id_Anthracite_V98FuelID,
    F::id_ManufacturedSmokelessFuel_V98FuelID,
    F::id_WoodChipAnthraciteBriquette_V98FuelID,
    F::id_WoodPelletsInBags_V98FuelID,
    F::id_BulkWoodPellets_V98FuelID,
    F::id_WoodChips_V98FuelID,
    F::id_DualFuelApplianceAnthraciteAndWood_V98FuelID,
    F::id_BulkLPGPropaneOrButane_V98FuelID,
    F::id_BottledGasPropane_V98FuelID,
};
// The position is the dialog choice and is used both ways: HotWaterOnlyBoilerFuelID992 indexes by
// it and HotWaterOnlyBoilerFuelFromID992 searches for it. Reordering changes the meaning of a
// choice in both. The numbers do not carry over from the list above: bulk LPG is choice 10 there
// and 11 here.
constexpr std::array<F, 12> kHotWaterOnlyBoilerFuels992 = {
    F::id_GasMains_V98FuelID,
    F::id_BottledGasPropane_V98FuelID,
    F::id_LPGSubjectToSpecialCondition_V98FuelID,
    F::id_HeatingOil_V98FuelID,
    F::id_BiodieselFromBiomass_V98FuelID,
    F::id_BiodieselCookingOil_V98FuelID,
    F::id_RapeseedOil_V98FuelID,
    F::id_AppliancesCanUseMineralOilOrLiquidBiofuel_V98FuelID,
    F::id_B30K_V98FuelID,
    F::id_BioethanolFromBiomass_V98FuelID,
    F::id_LNG_V98FuelID,
    F::id_BulkLPGPropaneOrButane_V98FuelID,
};

// The fuel group of each SAP 9.70 fuel code 0 to 26.
constexpr std::array<FuelGroups, FuelCodesV97Count> kFuelGroupsV97 = [] {
    using G = FuelGroups;
    // Codes that no set call covers, 0 and 19 to 21, keep the zero value of the enumeration.
    std::array<G, FuelCodesV97Count> groups{};
    // Both ends are inclusive. The table is built at compile time, so a code past its end stops
    // the build instead of writing out of bounds.
    const auto set = [&groups](int first, int last, G group) {
        for (int code = first; code <= last; ++code)
            groups[static_cast<std::size_t>(code)] = group;
    };
    set(1, 3, G::id_Gas);
    set(4, 4, G::id_Oil);
    set(5, 9, G::id_Solid);
    set(10, 15, G::id_Electric);
    set(16, 18, G::id_CHP);
    set(22, 22, G::id_AirHP);
    set(23, 24, G::id_WaterGroundHP);
    set(25, 26, G::id_HP);
    return groups;
}();

// Values of FuelGroupCodesV97 (sapmodel/tables/SapFuelTables.h).
constexpr int kMainsGasGroup = 1;
constexpr int kBulkLpgGroup = 2;
constexpr int kHeatingOilGroup = 3;

} // namespace

const V98FuelsRecord& FuelRecordByXMLCodeV99(int Code) {
    const V98FuelsRecord* row = FindFuelRowByXMLCodeV99(Code);
    // A caller cannot tell a missing code from the result alone unless it recognises the empty
    // row.
    return row != nullptr ? *row : V98FuelsTable()[0];
}

const V98FuelsRecord& FuelRecordByFuelID(V98FuelIDs FuelId) {
    const V98FuelsRecord* row = FindFuelRowByID(FuelId);
    return row != nullptr ? *row : V98FuelsTable()[0];
}

const V98FuelsRecord& FuelRecordAtPosition(V98FuelIDs Position) {
    // A negative ordinal turns into a very large unsigned number, so the single comparison below
    // rejects it together with positions past the end.
    const auto index = static_cast<std::size_t>(Position);
    const auto& table = V98FuelsTable();
    return index < table.size() ? table[index] : table[0];
}

QString FuelNameByFuelID(V98FuelIDs FuelId) {
    // Searches directly instead of through FuelRecordByFuelID, so that a missing identity gives an
    // empty name whatever row 0 holds.
    const V98FuelsRecord* row = FindFuelRowByID(FuelId);
    return row != nullptr ? row->FuelName : QString();
}

int FuelCodeFromNameV97(const QString& Name, bool OnPeakAsOffPeak) {
    const QString name = OnPeakAsOffPeak ? ReadOnPeakAsOffPeak(Name) : Name;
    // Codes start at 1 so that 0 can mean no match; the name at index 11, for instance, has code
    // 12, which kFuelGroupsV97 puts in the electric group.
    for (std::size_t i = 0; i < FuelNamesV97.size(); ++i)
        if (FuelNamesV97[i] == name)
            return static_cast<int>(i) + 1;
    return 0;
}

FuelGroups FuelGroupOfFuelV97(int Code) {
    return TableEntry(kFuelGroupsV97, Code, FuelGroups::id_UndefinedFuelGroup);
}

int InstWaterHeaterFuelCodeV97(InstHotWaterFuels Fuel) {
    switch (Fuel) {
    case InstHotWaterFuels::id_MainsGasInstHotWaterFuel:
        return 1;
    case InstHotWaterFuels::id_LPGInstHotWaterFuel:
        return 2;
    case InstHotWaterFuels::id_PropaneInstHotWaterFuel:
        return 3;
    case InstHotWaterFuels::id_StdTarrifElecInstHotWaterFuel:
        return 12;
    default:
        return -1;
    }
}

V98FuelIDs InstWaterHeaterFuelID(InstHotWaterFuels Fuel, V98FuelIDs MainFuel,
                                 V98FuelIDs MainFuelOffPeak) {
    switch (Fuel) {
    case InstHotWaterFuels::id_MainsGasInstHotWaterFuel:
        return F::id_GasMains_V98FuelID;
    case InstHotWaterFuels::id_LPGInstHotWaterFuel:
        return F::id_BulkLPGPropaneOrButane_V98FuelID;
    case InstHotWaterFuels::id_PropaneInstHotWaterFuel:
        return F::id_BottledGasPropane_V98FuelID;
    case InstHotWaterFuels::id_StdTarrifElecInstHotWaterFuel:
        // With a 7-hour on-peak main fuel the two identities differ and the heater is charged at
        // that on-peak rate. A main fuel that is already off-peak reads the same both ways, so it
        // gives the standard tariff, as gas or oil does.
        return MainFuel == MainFuelOffPeak ? F::id_StandardTarriff_V98FuelID : MainFuel;
    default:
        return F::id_UnidentifiedV98FuelID;
    }
}

// Off-peak identities fall to the default and map to themselves, so applying this twice gives the
// same result as once.
V98FuelIDs OffPeakFuelID(V98FuelIDs FuelId) {
    switch (FuelId) {
    case F::id_7HourTarriffOnPeak_V98FuelID:
        return F::id_7HourTarriffOffPeak_V98FuelID;
    case F::id_10HourTarriffOnPeak_V98FuelID:
        return F::id_10HourTarriffOffPeak_V98FuelID;
    case F::id_18HourTarriffOnPeak_V98FuelID:
        return F::id_18HourTarriffOffPeak_V98FuelID;
    default:
        return FuelId;
    }
}

V98FuelIDs HotWaterOnlyBoilerFuelID(int Choice) {
    return TableEntry(kHotWaterOnlyBoilerFuels, Choice, F::id_UnidentifiedV98FuelID);
}

V98FuelIDs HotWaterOnlyBoilerFuelID992(int Choice) {
    return TableEntry(kHotWaterOnlyBoilerFuels992, Choice, F::id_UnidentifiedV98FuelID);
}

int HotWaterOnlyBoilerFuelFromID992(V98FuelIDs FuelId, int Default) {
    for (std::size_t i = 0; i < kHotWaterOnlyBoilerFuels992.size(); ++i)
        if (kHotWaterOnlyBoilerFuels992[i] == FuelId)
            return static_cast<int>(i);
    // Default is returned unchecked, so the caller decides whether an unlisted fuel becomes a
    // valid choice or a marker such as -1.
    return Default;
}

double MinimumBoilerEfficiency(int MainFuelCodeV97, HotWaterSources HotWaterSource,
                               bool OlderRules) {
    // A code outside the table becomes -1, which matches no case below and so ends in 0.
    const int group = TableEntry(FuelGroupCodesV97, MainFuelCodeV97, -1);
    switch (group) {
    case kMainsGasGroup:
        return OlderRules ? 78 : 86;
    case kBulkLpgGroup:
        return OlderRules ? 80 : 86;
    case kHeatingOilGroup:
        // Only oil depends on the hot water source, and only gas and LPG depend on OlderRules.
        return HotWaterSource == HotWaterSources::id_HotWaterCombiBoiler ? 82 : 85;
    default:
        // A minimum of 0 is met by any boiler efficiency, so these fuels impose no limit.
        return 0;
    }
}
