/*
 * Holds fixed fuel data in two forms: one table of wide records, a row per fuel, and a set of
 * parallel arrays in which one fuel code picks out a name, price, standing charge, emission factor
 * and group. The record table contains QString fields and is built inside its accessor on the
 * first call, while the arrays are compile-time constants. The two forms number fuels differently:
 * house coal is 5 in the V97 arrays but 11 in the record table's fuel column, so a code from one
 * must not be used to look up the other. Nothing here changes after it is built.
 */
#include "sapmodel/tables/SapFuelTables.h"

using namespace Qt::StringLiterals;

// Returns a reference to a function-local static, so each call gives the same array, the caller
// owns nothing and the reference stays good until the program ends; C++ also makes the first build
// safe against concurrent calls. Fields are matched by position, so a value added or dropped
// mid-row shifts those after it. Fuel codes do not identify a row by themselves: 58 is in row 44
// under category 6 and in row 51 under category 5. The first name usually holds two texts split by
// "|", but rows 0, 46 and 52 have no bar, so splitting code has to accept one part.
const std::array<V98FuelsRecord, V98FuelsRowCount>& V98FuelsTable() {
    // Built on first use, so that no start-up code can read it before it exists.
    // Each row: id, Table191Cat, Table191Fuel, EWEPCFuelName, ScotEPCFuelName, FuelName,
    // XMLHeatingFuelTypeCode, XMLHeatingFuelTypeCodeV99; V98FuelID;
    // AddStandingCharge, zAddStandingCharge99, AddStandingCharge992, V980UnitPrice,
    // V981UnitPrice, zV99UnitPrice, V992UnitPrice;
    // Emissions, PrimaryEnergyFactor, zEmissionsV99, zPrimaryEnergyFactorV99, EmissionsV992,
    // PrimaryEnergyFactorV992; Table12Type, TCERFuelFactorType; IncInCHPFuelCB,
    // IncInCommPrimSpaceHeatingFuelCB, IncInNormalPrimSpaceHeatingFuelCB, FuelGroup;
    // ScotishTCERFuelFactorType.
    // clang-format off
    static const std::array<V98FuelsRecord, V98FuelsRowCount> table = {{
        // 0: empty row
        {0, -1, -1, u""_s, u""_s, u""_s, 0, 0, V98FuelIDs::id_UnidentifiedV98FuelID,
         0, 0, 0, 0, 0, 0, 0,
         0, 0, 0, 0, 0, 0,
         Table12V98Types::id_Table12V98TypeUndefined,
         TCERFuelFactorTypes::id_UndefinedTCERFuelFactorType, false, false, false,
         FuelGroups::id_UndefinedFuelGroup,
         ScotishTCERFuelFactorTypes::id_Scotish_Pack4_GridElectric_TCERFuelFactorType},
        // 1: Gas (mains)
        {0, 1, 1, u"mains gas|nwy prif gyflenwad"_s, u"mains gas"_s, u"Gas (mains)"_s, 1, 1,
         V98FuelIDs::id_GasMains_V98FuelID,
         34, 106, 120, 1.63, 1.63, 3.1, 3.48,
         0.194, 1.15, 0.198, 1.02, 0.216, 1.22,
         Table12V98Types::id_Table12V98Type_Gas,
         TCERFuelFactorTypes::id_MainsGas_TCERFuelFactorType, false, true, true,
         FuelGroups::id_Gas,
         ScotishTCERFuelFactorTypes::id_Scotish_Pack1_MainsGas_TCERFuelFactorType},
        // 2: LNG
        {0, 1, 8, u"mains gas|nwy prif gyflenwad"_s, u"LNG"_s, u"LNG"_s, 8, 8,
         V98FuelIDs::id_LNG_V98FuelID,
         34, 106, 120, 1.63, 1.63, 3.1, 3.48,
         0.194, 1.15, 0.198, 1.02, 0.241, 1.09,
         Table12V98Types::id_Table12V98Type_Gas,
         TCERFuelFactorTypes::id_MainsGas_TCERFuelFactorType, false, true, true,
         FuelGroups::id_Gas,
         ScotishTCERFuelFactorTypes::id_Scotish_Pack1_MainsGas_TCERFuelFactorType},
        // 3: Bulk LPG
        {0, 1, 2, u"LPG|LPG"_s, u"LPG"_s, u"Bulk LPG"_s, 2, 2,
         V98FuelIDs::id_BulkLPGPropaneOrButane_V98FuelID,
         62, 70, 70, 3.71, 3.71, 5.73, 7.6,
         0.234, 1.1, 0.245, 1.06, 0.241, 1.09,
         Table12V98Types::id_Table12V98Type_Gas, TCERFuelFactorTypes::id_LPG_TCERFuelFactorType,
         false, true, true, FuelGroups::id_Gas,
         ScotishTCERFuelFactorTypes::id_Scotish_Pack2_LPG_TCERFuelFactorType},
        // 4: Bottled LPG
        {0, 1, 3, u"LPG|LPG"_s, u"bottled gas"_s, u"Bottled LPG"_s, 3, 3,
         V98FuelIDs::id_BottledGasPropane_V98FuelID,
         0, 0, 0, 4.32, 4.32, 8.34, 10.3,
         0.234, 1.1, 0.245, 1.06, 0.241, 1.09,
         Table12V98Types::id_Table12V98Type_Gas, TCERFuelFactorTypes::id_LPG_TCERFuelFactorType,
         false, true, true, FuelGroups::id_Gas,
         ScotishTCERFuelFactorTypes::id_Scotish_Pack2_LPG_TCERFuelFactorType},
        // 5: LPG subject to Special Condition 18
        {0, 1, 9, u"LPG|LPG"_s, u"LPG"_s, u"LPG subject to Special Condition 18"_s, 9, 9,
         V98FuelIDs::id_LPGSubjectToSpecialCondition_V98FuelID,
         62, 106, 120, 3.71, 3.71, 3.1, 3.48,
         0.234, 1.1, 0.245, 1.06, 0.241, 1.09,
         Table12V98Types::id_Table12V98Type_Gas, TCERFuelFactorTypes::id_LPG_TCERFuelFactorType,
         false, true, true, FuelGroups::id_Gas,
         ScotishTCERFuelFactorTypes::id_Scotish_Pack2_LPG_TCERFuelFactorType},
        // 6: Heating oil
        {0, 2, 4, u"oil|olew"_s, u"oil"_s, u"Heating oil"_s, 4, 4,
         V98FuelIDs::id_HeatingOil_V98FuelID,
         0, 0, 0, 2.17, 2.17, 4.06, 5.44,
         0.265, 1.19, 0.274, 1.06, 0.298, 1.1,
         Table12V98Types::id_Table12V98Type_Oil, TCERFuelFactorTypes::id_Oil_TCERFuelFactorType,
         false, true, true, FuelGroups::id_Oil,
         ScotishTCERFuelFactorTypes::id_Scotish_Pack3_Oil_TCERFuelFactorType},
        // 7: Biodiesel from any biomass source
        {0, 2, 71, u"liquid biofuel|biodanwydd hylifol"_s, u"oil"_s,
         u"Biodiesel from any biomass source"_s, 71, 71,
         V98FuelIDs::id_BiodieselFromBiomass_V98FuelID,
         0, 0, 0, 2.17, 2.17, 5.7, 7.64,
         0.265, 1.19, 0.047, 1.3, 0.123, 1.06,
         Table12V98Types::id_Table12V98Type_Oil,
         TCERFuelFactorTypes::id_MainsGas_TCERFuelFactorType, false, true, true,
         FuelGroups::id_Oil, ScotishTCERFuelFactorTypes::id_Scotish_Pack3_Oil_TCERFuelFactorType},
        // 8: Biodiesel from used cooking oil only
        {0, 2, 72, u"liquid biofuel|biodanwydd hylifol"_s, u"oil"_s,
         u"Biodiesel from used cooking oil only"_s, 72, 72,
         V98FuelIDs::id_BiodieselCookingOil_V98FuelID,
         0, 0, 0, 2.17, 2.17, 5.7, 7.64,
         0.265, 1.19, 0.004, 1.08, 0.083, 1.01,
         Table12V98Types::id_Table12V98Type_Oil,
         TCERFuelFactorTypes::id_MainsGas_TCERFuelFactorType, false, true, true,
         FuelGroups::id_Oil,
         ScotishTCERFuelFactorTypes::id_Scotish_Pack5_Biomass_TCERFuelFactorType},
        // 9: Biodiesel from vegetable oil only
        {0, 2, 73, u"liquid biofuel|biodanwydd hylifol"_s, u"oil"_s,
         u"Biodiesel from vegetable oil only"_s, 73, 73, V98FuelIDs::id_RapeseedOil_V98FuelID,
         0, 0, 0, 2.17, 2.17, 5.7, 7.64,
         0.265, 1.19, 0.009, 1.12, 0.083, 1.01,
         Table12V98Types::id_Table12V98Type_Oil,
         TCERFuelFactorTypes::id_MainsGas_TCERFuelFactorType, false, true, true,
         FuelGroups::id_Oil, ScotishTCERFuelFactorTypes::id_Scotish_Pack3_Oil_TCERFuelFactorType},
        // 10: Appliances able to use mineral oil or liquid biofuel
        {0, 2, 74, u"oil|olew"_s, u"oil"_s,
         u"Appliances able to use mineral oil or liquid biofuel"_s, 74, 74,
         V98FuelIDs::id_AppliancesCanUseMineralOilOrLiquidBiofuel_V98FuelID,
         0, 0, 0, 2.17, 2.17, 4.06, 5.44,
         0.265, 1.19, 0.274, 1.06, 0.298, 1.1,
         Table12V98Types::id_Table12V98Type_Oil, TCERFuelFactorTypes::id_Oil_TCERFuelFactorType,
         false, true, true, FuelGroups::id_Oil,
         ScotishTCERFuelFactorTypes::id_Scotish_Pack3_Oil_TCERFuelFactorType},
        // 11: B30K
        {0, 2, 75, u"B30K|olew"_s, u"oil"_s, u"B30K"_s, 75, 75, V98FuelIDs::id_B30K_V98FuelID,
         0, 0, 0, 2.17, 2.17, 4.6, 6.1,
         0.265, 1.19, 0.193, 1.06, 0.245, 1.09,
         Table12V98Types::id_Table12V98Type_Oil,
         TCERFuelFactorTypes::id_MainsGas_TCERFuelFactorType, false, true, true,
         FuelGroups::id_Oil, ScotishTCERFuelFactorTypes::id_Scotish_Pack3_Oil_TCERFuelFactorType},
        // 12: Bioethanol from any biomass source
        {0, 2, 76, u"bioethanol|bioethanol"_s, u"oil"_s, u"Bioethanol from any biomass source"_s,
         76, 76, V98FuelIDs::id_BioethanolFromBiomass_V98FuelID,
         0, 0, 0, 2.17, 2.17, 42, 47,
         0.265, 1.19, 0.064, 1.34, 0.14, 1.08,
         Table12V98Types::id_Table12V98Type_Oil, TCERFuelFactorTypes::id_Oil_TCERFuelFactorType,
         false, true, true, FuelGroups::id_Oil,
         ScotishTCERFuelFactorTypes::id_Scotish_Pack3_Oil_TCERFuelFactorType},
        // 13: House coal
        {0, 3, 11, u"coal|glo"_s, u"coal"_s, u"House coal"_s, 11, 11,
         V98FuelIDs::id_HouseCoal_V98FuelID,
         0, 0, 0, 1.91, 1.91, 2.97, 3.67,
         0.291, 1.07, 0.301, 1.02, 0.394, 1,
         Table12V98Types::id_Table12V98Type_SolidFuel,
         TCERFuelFactorTypes::id_SolidMineral_TCERFuelFactorType, false, true, true,
         FuelGroups::id_Solid,
         ScotishTCERFuelFactorTypes::id_Scotish_Pack6_Solidfuel_TCERFuelFactorType},
        // 14: Anthracite
        {0, 3, 15, u"anthracite|glo carreg"_s, u"anthracite"_s, u"Anthracite"_s, 15, 15,
         V98FuelIDs::id_Anthracite_V98FuelID,
         0, 0, 0, 1.99, 1.99, 2.86, 3.64,
         0.317, 1.07, 0.318, 1.02, 0.394, 1,
         Table12V98Types::id_Table12V98Type_SolidFuel,
         TCERFuelFactorTypes::id_SolidMineral_TCERFuelFactorType, false, true, true,
         FuelGroups::id_Solid,
         ScotishTCERFuelFactorTypes::id_Scotish_Pack6_Solidfuel_TCERFuelFactorType},
        // 15: Manufactured smokeless fuel
        {0, 3, 12, u"smokeless fuel|tanwydd di-fwg"_s, u"smokeless fuel"_s,
         u"Manufactured smokeless fuel"_s, 12, 12,
         V98FuelIDs::id_ManufacturedSmokelessFuel_V98FuelID,
         0, 0, 0, 2.67, 2.67, 3.73, 4.61,
         0.392, 1.3, 0.347, 1.08, 0.433, 1.21,
         Table12V98Types::id_Table12V98Type_SolidFuel,
         TCERFuelFactorTypes::id_SolidMineral_TCERFuelFactorType, false, true, true,
         FuelGroups::id_Solid,
         ScotishTCERFuelFactorTypes::id_Scotish_Pack6_Solidfuel_TCERFuelFactorType},
        // 16: Wood logs
        {0, 3, 20, u"wood logs|logiau coed"_s, u"wood logs"_s, u"Wood logs"_s, 20, 20,
         V98FuelIDs::id_WoodChipAnthraciteBriquette_V98FuelID,
         0, 0, 0, 2.2, 2.2, 3.42, 4.23,
         0.025, 1.1, 0.008, 1.05, 0.019, 1.04,
         Table12V98Types::id_Table12V98Type_SolidFuel,
         TCERFuelFactorTypes::id_Renewable_TCERFuelFactorType, false, true, true,
         FuelGroups::id_Solid,
         ScotishTCERFuelFactorTypes::id_Scotish_Pack5_Biomass_TCERFuelFactorType},
        // 17: Wood pellets (in bags, for secondary heating)
        {0, 3, 22, u"wood pellets|pelenni coed"_s, u"wood pellets"_s,
         u"Wood pellets (in bags, for secondary heating)"_s, 22, 22,
         V98FuelIDs::id_WoodPelletsInBags_V98FuelID,
         0, 0, 0, 5, 5, 5.45, 5.81,
         0.025, 1.1, 0.028, 1.2, 0.039, 1.26,
         Table12V98Types::id_Table12V98Type_SolidFuel,
         TCERFuelFactorTypes::id_Renewable_TCERFuelFactorType, false, true, true,
         FuelGroups::id_Solid,
         ScotishTCERFuelFactorTypes::id_Scotish_Pack5_Biomass_TCERFuelFactorType},
        // 18: Wood pellets (bulk supply in bags, for main heating)
        {0, 3, 23, u"wood pellets|pelenni coed"_s, u"wood pellets"_s,
         u"Wood pellets (bulk supply in bags, for main heating)"_s, 23, 23,
         V98FuelIDs::id_BulkWoodPellets_V98FuelID,
         0, 0, 0, 3, 3, 4.93, 5.26,
         0.025, 1.1, 0.028, 1.2, 0.039, 1.26,
         Table12V98Types::id_Table12V98Type_SolidFuel,
         TCERFuelFactorTypes::id_Renewable_TCERFuelFactorType, false, true, true,
         FuelGroups::id_Solid,
         ScotishTCERFuelFactorTypes::id_Scotish_Pack5_Biomass_TCERFuelFactorType},
        // 19: Wood chips
        {0, 3, 21, u"wood chips|asglodion coed"_s, u"wood chips"_s, u"Wood chips"_s, 21, 21,
         V98FuelIDs::id_WoodChips_V98FuelID,
         0, 0, 0, 1.6, 1.6, 2.49, 3.07,
         0.025, 1.1, 0.009, 1.07, 0.016, 1.12,
         Table12V98Types::id_Table12V98Type_SolidFuel,
         TCERFuelFactorTypes::id_Renewable_TCERFuelFactorType, false, true, true,
         FuelGroups::id_Solid,
         ScotishTCERFuelFactorTypes::id_Scotish_Pack5_Biomass_TCERFuelFactorType},
        // 20: Dual fuel appliance (anthracite & wood)
        {0, 3, 10, u"dual fuel (mineral and wood)|dau danwydd (mwynau a choed)"_s,
         u"dual fuel (mineral and wood)"_s, u"Dual fuel appliance (anthracite & wood)"_s, 10, 10,
         V98FuelIDs::id_DualFuelApplianceAnthraciteAndWood_V98FuelID,
         0, 0, 0, 2.1, 2.1, 3.21, 3.99,
         0.187, 1.1, 0.206, 1.04, 0.226, 1.02,
         Table12V98Types::id_Table12V98Type_SolidFuel,
         TCERFuelFactorTypes::id_SolidMulti_fuel_TCERFuelFactorType, false, true, true,
         FuelGroups::id_Solid,
         ScotishTCERFuelFactorTypes::id_Scotish_Pack6_Solidfuel_TCERFuelFactorType},
        // 21: Standard tariff
        {0, 4, 30, u"electric|trydan"_s, u"electric"_s, u"Standard tariff"_s, 39, 39,
         V98FuelIDs::id_StandardTarriff_V98FuelID,
         0, 0, 54, 7.12, 7.12, 11.46, 13.19,
         0.422, 2.8, 0.517, 2.92, 0.519, 3.07,
         Table12V98Types::id_Table12V98Type_Electricity,
         TCERFuelFactorTypes::id_GridElectric_TCERFuelFactorType, false, true, true,
         FuelGroups::id_Electric,
         ScotishTCERFuelFactorTypes::id_Scotish_Pack4_GridElectric_TCERFuelFactorType},
        // 22: 7-hour tariff (on-peak)
        {0, 4, 32, u"electric|trydan"_s, u"electric"_s, u"7-hour tariff (on-peak)"_s, 39, 39,
         V98FuelIDs::id_7HourTarriffOnPeak_V98FuelID,
         0, 0, 0, 7.65, 7.65, 12.82, 15.29,
         0.422, 2.8, 0.517, 2.92, 0.519, 3.07,
         Table12V98Types::id_Table12V98Type_Electricity,
         TCERFuelFactorTypes::id_GridElectric_TCERFuelFactorType, false, true, true,
         FuelGroups::id_Electric,
         ScotishTCERFuelFactorTypes::id_Scotish_Pack4_GridElectric_TCERFuelFactorType},
        // 23: 7-hour tariff (off-peak)
        {0, 4, 31, u"electric|trydan"_s, u"electric"_s, u"7-hour tariff (off-peak)"_s, 39, 39,
         V98FuelIDs::id_7HourTarriffOffPeak_V98FuelID,
         20, 27, 24, 2.94, 2.94, 4.78, 5.5,
         0.422, 2.8, 0.517, 2.92, 0.519, 3.07,
         Table12V98Types::id_Table12V98Type_Electricity,
         TCERFuelFactorTypes::id_GridElectric_TCERFuelFactorType, false, true, false,
         FuelGroups::id_Electric,
         ScotishTCERFuelFactorTypes::id_Scotish_Pack4_GridElectric_TCERFuelFactorType},
        // 24: 10-hour tariff (on-peak)
        {0, 4, 34, u"electric|trydan"_s, u"electric"_s, u"10-hour tariff (on-peak)"_s, 39, 39,
         V98FuelIDs::id_10HourTarriffOnPeak_V98FuelID,
         0, 0, 0, 7.83, 7.83, 11.83, 14.68,
         0.422, 2.8, 0.517, 2.92, 0.519, 3.07,
         Table12V98Types::id_Table12V98Type_Electricity,
         TCERFuelFactorTypes::id_GridElectric_TCERFuelFactorType, false, false, true,
         FuelGroups::id_Electric,
         ScotishTCERFuelFactorTypes::id_Scotish_Pack4_GridElectric_TCERFuelFactorType},
        // 25: 10-hour tariff (off-peak)
        {0, 4, 33, u"electric|trydan"_s, u"electric"_s, u"10-hour tariff (off-peak)"_s, 39, 39,
         V98FuelIDs::id_10HourTarriffOffPeak_V98FuelID,
         17, 18, 23, 4.29, 4.29, 6.17, 7.5,
         0.422, 2.8, 0.517, 2.92, 0.519, 3.07,
         Table12V98Types::id_Table12V98Type_Electricity,
         TCERFuelFactorTypes::id_GridElectric_TCERFuelFactorType, false, false, false,
         FuelGroups::id_Electric,
         ScotishTCERFuelFactorTypes::id_Scotish_Pack4_GridElectric_TCERFuelFactorType},
        // 26: 18-hour tariff (on-peak)
        {0, 4, 38, u"electric|trydan"_s, u"electric"_s, u"18-hour tariff (on-peak)"_s, 39, 39,
         V98FuelIDs::id_18HourTarriffOnPeak_V98FuelID,
         0, 0, 0, 7.83, 7.83, 11.83, 13.67,
         0.422, 2.8, 0.517, 2.92, 0.519, 3.07,
         Table12V98Types::id_Table12V98Type_Electricity,
         TCERFuelFactorTypes::id_GridElectric_TCERFuelFactorType, false, false, true,
         FuelGroups::id_Electric,
         ScotishTCERFuelFactorTypes::id_Scotish_Pack4_GridElectric_TCERFuelFactorType},
        // 27: 18-hour tariff (off-peak)
        {0, 4, 40, u"electric|trydan"_s, u"electric"_s, u"18-hour tariff (off-peak)"_s, 39, 39,
         V98FuelIDs::id_18HourTarriffOffPeak_V98FuelID,
         17, 18, 40, 4.29, 4.29, 6.17, 7.41,
         0.422, 2.8, 0.517, 2.92, 0.519, 3.07,
         Table12V98Types::id_Table12V98Type_Electricity,
         TCERFuelFactorTypes::id_GridElectric_TCERFuelFactorType, false, false, false,
         FuelGroups::id_Electric,
         ScotishTCERFuelFactorTypes::id_Scotish_Pack4_GridElectric_TCERFuelFactorType},
        // 28: 24-hour heating tariff
        {0, 4, 35, u"electric|trydan"_s, u"electric"_s, u"24-hour heating tariff"_s, 39, 39,
         V98FuelIDs::id_24HourHeatingTarriff_V98FuelID,
         51, 57, 70, 4.09, 4.09, 4.64, 6.61,
         0.422, 2.8, 0.517, 2.92, 0.519, 3.07,
         Table12V98Types::id_Table12V98Type_Electricity,
         TCERFuelFactorTypes::id_GridElectric_TCERFuelFactorType, false, false, true,
         FuelGroups::id_Electric,
         ScotishTCERFuelFactorTypes::id_Scotish_Pack4_GridElectric_TCERFuelFactorType},
        // 29: Electricity sold to grid
        {0, 4, 36, u"electric|trydan"_s, u"electric"_s, u"Electricity sold to grid"_s, 36, 36,
         V98FuelIDs::id_ElectricitySoldToGrid_V98FuelID,
         0, 0, 0, 3, 5.7, 11.46, 13.19,
         0, 0, 0, 0, 0.519, 3.07,
         Table12V98Types::id_Table12V98Type_Electricity,
         TCERFuelFactorTypes::id_GridElectric_TCERFuelFactorType, false, false, true,
         FuelGroups::id_Electric,
         ScotishTCERFuelFactorTypes::id_Scotish_Pack4_GridElectric_TCERFuelFactorType},
        // 30: Electricity displaced from grid
        {0, 4, 37, u"electric|trydan"_s, u"electric"_s, u"Electricity displaced from grid"_s, 37,
         37, V98FuelIDs::id_ElectricityDisplacedFromGrid_V98FuelID,
         0, 0, 0, 0, 0, 0, 0,
         0.568, 2.8, 0.529, 2.92, 0.519, 3.07,
         Table12V98Types::id_Table12V98Type_Electricity,
         TCERFuelFactorTypes::id_GridElectric_TCERFuelFactorType, false, false, true,
         FuelGroups::id_Electric,
         ScotishTCERFuelFactorTypes::id_Scotish_Pack4_GridElectric_TCERFuelFactorType},
        // 31: Heat from boilers - mains gas
        {0, 5, 51, u"mains gas|nwy prif gyflenwad"_s, u"mains gas"_s,
         u"Heat from boilers - mains gas"_s, 1, 51, V98FuelIDs::id_HeatFromBoilersGas_V98FuelID,
         34, 106, 120, 1.99, 1.99, 3.78, 4.24,
         0.194, 1.15, 0.198, 1.02, 0.216, 1.22,
         Table12V98Types::id_Table12V98Type_Community,
         TCERFuelFactorTypes::id_MainsGas_TCERFuelFactorType, true, false, false,
         FuelGroups::id_CHP,
         ScotishTCERFuelFactorTypes::id_Scotish_Pack1_MainsGas_TCERFuelFactorType},
        // 32: Heat from boilers - LPG
        {0, 5, 52, u"LPG|LPG"_s, u"LPG"_s, u"Heat from boilers - LPG"_s, 1, 52,
         V98FuelIDs::id_HeatFromBoilersLPG_V98FuelID,
         34, 106, 120, 1.99, 1.99, 3.78, 4.24,
         0.245, 1.15, 0.245, 1.06, 0.241, 1.09,
         Table12V98Types::id_Table12V98Type_Community,
         TCERFuelFactorTypes::id_LPG_TCERFuelFactorType, true, false, false, FuelGroups::id_CHP,
         ScotishTCERFuelFactorTypes::id_Scotish_Pack1_MainsGas_TCERFuelFactorType},
        // 33: Heat from boilers - oil
        {0, 5, 53, u"oil|olew"_s, u"oil"_s, u"Heat from boilers - oil"_s, 4, 53,
         V98FuelIDs::id_HeatFromBoilersOil_V98FuelID,
         34, 106, 120, 1.99, 1.99, 3.78, 4.24,
         0.265, 1.1, 0.297, 1.06, 0.331, 1.1,
         Table12V98Types::id_Table12V98Type_Community,
         TCERFuelFactorTypes::id_Oil_TCERFuelFactorType, true, false, false, FuelGroups::id_CHP,
         ScotishTCERFuelFactorTypes::id_Scotish_Pack3_Oil_TCERFuelFactorType},
        // 34: Heat from boilers - B30D
        {0, 5, 55, u"B30D|B30D"_s, u"B30D"_s, u"Heat from boilers - B30D"_s, 4, 55,
         V98FuelIDs::id_HeatFromBoilersB30D_V98FuelID,
         34, 106, 120, 1.99, 1.99, 3.78, 4.24,
         0.265, 1.1, 0.199, 1.06, 0.269, 1.09,
         Table12V98Types::id_Table12V98Type_Community,
         TCERFuelFactorTypes::id_Oil_TCERFuelFactorType, true, false, false, FuelGroups::id_CHP,
         ScotishTCERFuelFactorTypes::id_Scotish_Pack3_Oil_TCERFuelFactorType},
        // 35: Heat from boilers - solid fuel
        {0, 5, 54, u"solid fuel|tanwydd solet "_s, u"solid fuel"_s,
         u"Heat from boilers - solid fuel"_s, 5, 54,
         V98FuelIDs::id_HeatFromBoilersSolidFuel_V98FuelID,
         34, 106, 120, 1.99, 1.99, 3.78, 4.24,
         0.291, 1.07, 0.35, 1.02, 0.38, 1,
         Table12V98Types::id_Table12V98Type_Community,
         TCERFuelFactorTypes::id_SolidMineral_TCERFuelFactorType, true, false, false,
         FuelGroups::id_CHP,
         ScotishTCERFuelFactorTypes::id_Scotish_Pack6_Solidfuel_TCERFuelFactorType},
        // 36: Heat from electric heat pump
        {0, 5, 41, u"electric|trydan"_s, u"electric"_s, u"Heat from electric heat pump"_s, 41, 41,
         V98FuelIDs::id_HeatFromHeatPump_V98FuelID,
         34, 106, 120, 1.99, 1.99, 3.78, 4.24,
         0.422, 2.8, 0.517, 2.92, 0.519, 3.07,
         Table12V98Types::id_Table12V98Type_Community,
         TCERFuelFactorTypes::id_GridElectric_TCERFuelFactorType, true, false, false,
         FuelGroups::id_CHP,
         ScotishTCERFuelFactorTypes::id_Scotish_Pack4_GridElectric_TCERFuelFactorType},
        // 37: Heat from boilers - waste combustion
        {0, 5, 42, u"waste combustion|hylosgi gwastraff"_s, u"waste combustion"_s,
         u"Heat from boilers - waste combustion"_s, 42, 42,
         V98FuelIDs::id_HeatFromBoilersWasteCombustion_V98FuelID,
         34, 106, 120, 1.99, 1.99, 3.78, 4.24,
         0.057, 1.1, 0.04, 1.28, 0.047, 1.23,
         Table12V98Types::id_Table12V98Type_Community,
         TCERFuelFactorTypes::id_UndefinedTCERFuelFactorType, true, true, false,
         FuelGroups::id_CHP,
         ScotishTCERFuelFactorTypes::id_Scotish_Pack5_Biomass_TCERFuelFactorType},
        // 38: Heat from boilers - biomass
        {0, 5, 43, u"biomass|biomas"_s, u"biomass"_s, u"Heat from boilers - biomass"_s, 43, 43,
         V98FuelIDs::id_HeatFromBoilersBiomass_V98FuelID,
         34, 106, 120, 1.99, 1.99, 3.78, 4.24,
         0.025, 1.1, 0.013, 1.07, 0.031, 1.01,
         Table12V98Types::id_Table12V98Type_Community,
         TCERFuelFactorTypes::id_Renewable_TCERFuelFactorType, true, true, false,
         FuelGroups::id_CHP,
         ScotishTCERFuelFactorTypes::id_Scotish_Pack5_Biomass_TCERFuelFactorType},
        // 39: Heat from boilers - biogas (landfill or sewage gas)
        {0, 5, 44, u"biogas|bionwy"_s, u"biogas"_s,
         u"Heat from boilers - biogas (landfill or sewage gas)"_s, 44, 44,
         V98FuelIDs::id_HeatFromBoilersBiogas_V98FuelID,
         34, 106, 120, 1.99, 1.99, 3.78, 4.24,
         0.025, 1.1, 0.018, 1.1, 0.098, 1.1,
         Table12V98Types::id_Table12V98Type_Community,
         TCERFuelFactorTypes::id_Renewable_TCERFuelFactorType, true, true, false,
         FuelGroups::id_CHP,
         ScotishTCERFuelFactorTypes::id_Scotish_Pack5_Biomass_TCERFuelFactorType},
        // 40: Heat from boilers - special fuel
        {0, 5, 99, u"special fuel|special fuel"_s, u"special fuel"_s,
         u"Heat from boilers - special fuel"_s, 99, 99,
         V98FuelIDs::id_HeatFromBoilersSpecialFuel_V98FuelID,
         34, 106, 120, 1.99, 1.99, 3.78, 4.24,
         0, 1.1, 0, 1.1, 0, 1.1,
         Table12V98Types::id_Table12V98Type_Community,
         TCERFuelFactorTypes::id_Renewable_TCERFuelFactorType, true, true, false,
         FuelGroups::id_CHP,
         ScotishTCERFuelFactorTypes::id_Scotish_Pack5_Biomass_TCERFuelFactorType},
        // 41: Waste heat from power stations
        {0, 5, 45, u"waste heat|grwes gwastraff"_s, u"waste heat"_s,
         u"Waste heat from power stations"_s, 45, 45,
         V98FuelIDs::id_WasteHeatFromPowerStations_V98FuelID,
         34, 106, 120, 1.39, 1.39, 2.65, 2.97,
         0.018, 1.05, 0.058, 1.2, 0.058, 1.34,
         Table12V98Types::id_Table12V98Type_Community,
         TCERFuelFactorTypes::id_UndefinedTCERFuelFactorType, true, true, false,
         FuelGroups::id_CHP,
         ScotishTCERFuelFactorTypes::id_Scotish_Pack5_Biomass_TCERFuelFactorType},
        // 42: Geothermal heat source
        {0, 5, 46, u"geothermal|geothermol"_s, u"geothermal"_s, u"Geothermal heat source"_s, 46,
         46, V98FuelIDs::id_GeothermalHeatSource_V98FuelID,
         34, 106, 120, 1.39, 1.39, 2.65, 2.97,
         0.018, 1.05, 0.036, 1.16, 0.041, 1.24,
         Table12V98Types::id_Table12V98Type_Community,
         TCERFuelFactorTypes::id_UndefinedTCERFuelFactorType, true, true, false,
         FuelGroups::id_CHP,
         ScotishTCERFuelFactorTypes::id_Scotish_Pack5_Biomass_TCERFuelFactorType},
        // 43: Heat from CHP
        {0, 6, 47, u"heat from CHP|heat from CHP"_s, u"heat from CHP"_s, u"Heat from CHP"_s, 48,
         48, V98FuelIDs::id_HeatFromCHP_V98FuelID,
         34, 106, 120, 1.39, 1.39, 2.65, 2.97,
         -1, -1, 0, 0, 0, 0,
         Table12V98Types::id_Table12V98Type_Community,
         TCERFuelFactorTypes::id_UndefinedTCERFuelFactorType, true, false, false,
         FuelGroups::id_CHP,
         ScotishTCERFuelFactorTypes::id_Scotish_Pack0_UndefinedTCERFuelFactorType},
        // 44: Electricity from CHP
        {0, 6, 58, u"electric from CHP|electric from CHP"_s, u"electric from CHP"_s,
         u"Electricity from CHP"_s, 49, 49, V98FuelIDs::id_ElectricityFromCHP_V98FuelID,
         34, 106, 120, 0, 0, 0, 2.97,
         0.568, 2.8, 0.529, 2.92, 0.519, 3.07,
         Table12V98Types::id_Table12V98Type_Community,
         TCERFuelFactorTypes::id_UndefinedTCERFuelFactorType, true, false, false,
         FuelGroups::id_CHP,
         ScotishTCERFuelFactorTypes::id_Scotish_Pack0_UndefinedTCERFuelFactorType},
        // 45: Electricity for pumping
        {0, 6, 50, u"electric for pumping|electric for pumping"_s, u"electric for pumping"_s,
         u"Electricity for pumping"_s, 50, 50, V98FuelIDs::id_ElecForPumpingInDistributedNetwork,
         34, 106, 120, 0, 0, 0, 2.97,
         0.568, 2.8, 0.517, 2.92, 0.519, 3.07,
         Table12V98Types::id_Table12V98Type_Community,
         TCERFuelFactorTypes::id_UndefinedTCERFuelFactorType, true, false, false,
         FuelGroups::id_CHP,
         ScotishTCERFuelFactorTypes::id_Scotish_Pack0_UndefinedTCERFuelFactorType},
        // 46: Dumy
        {0, 5, 47, u"Dumy"_s, u"Dumy"_s, u"Dumy"_s, 47, 47,
         V98FuelIDs::id_DumyForCommunityHeatingLookup,
         0, 106, 120, 0, 0, 0, 2.88,
         0, 0, 0, 0, 0, 0,
         Table12V98Types::id_Table12V98Type_Community,
         TCERFuelFactorTypes::id_MainsGas_TCERFuelFactorType, true, false, false,
         FuelGroups::id_CHP,
         ScotishTCERFuelFactorTypes::id_Scotish_Pack0_UndefinedTCERFuelFactorType},
        // 47: biogas (including anaerobic digestion)
        {0, 1, 7, u"biogas|biogas"_s, u"biogas"_s, u"biogas (including anaerobic digestion)"_s, 7,
         7, V98FuelIDs::id_Biogas,
         0, 0, 70, 0, 0, 0, 7.6,
         0.098, 1.1, 0, 0, 0.098, 1.1,
         Table12V98Types::id_Table12V98Type_Gas, TCERFuelFactorTypes::id_LPG_TCERFuelFactorType,
         false, true, true, FuelGroups::id_Gas,
         ScotishTCERFuelFactorTypes::id_Scotish_Pack2_LPG_TCERFuelFactorType},
        // 48: Biodiesel from used cooking oil only
        {0, 2, 73, u"liquid biofuel|biodanwydd hylifol"_s, u"oil"_s,
         u"Biodiesel from used cooking oil only"_s, 73, 73,
         V98FuelIDs::id_BiodieselFromUsedCookingOilOnly_V98FuelID,
         0, 0, 0, 0, 0, 0, 6.51,
         0, 0, 0, 0, 0.091, 1.12,
         Table12V98Types::id_Table12V98Type_Oil,
         TCERFuelFactorTypes::id_MainsGas_TCERFuelFactorType, false, true, true,
         FuelGroups::id_Oil, ScotishTCERFuelFactorTypes::id_Scotish_Pack3_Oil_TCERFuelFactorType},
        // 49: Heat from boilers that can use mineral oil or liquid biofuel
        {0, 5, 56, u"liquid biofuel|biodanwydd hylifol"_s, u"biofuel"_s,
         u"Heat from boilers that can use mineral oil or liquid biofuel"_s, 4, 56,
         V98FuelIDs::id_HeatFromBoilersThatCanUseMineral_V98FuelID,
         0, 0, 106, 0, 0, 0, 4.11,
         0, 0, 0, 0, 0.327, 1.07,
         Table12V98Types::id_Table12V98Type_Community,
         TCERFuelFactorTypes::id_Oil_TCERFuelFactorType, true, false, false, FuelGroups::id_CHP,
         ScotishTCERFuelFactorTypes::id_Scotish_Pack3_Oil_TCERFuelFactorType},
        // 50: Heat from boilers using biodiesel from any biomass source
        {0, 5, 57, u"liquid biofuel|biodanwydd hylifol"_s, u"biofuel"_s,
         u"Heat from boilers using biodiesel from any biomass source"_s, 4, 57,
         V98FuelIDs::id_HeatFromBoilersBiomassBiodiesel_V98FuelID,
         0, 0, 106, 0, 0, 0, 4.11,
         0, 0, 0, 0, 0.149, 1.3,
         Table12V98Types::id_Table12V98Type_Community,
         TCERFuelFactorTypes::id_Oil_TCERFuelFactorType, true, false, false, FuelGroups::id_CHP,
         ScotishTCERFuelFactorTypes::id_Scotish_Pack3_Oil_TCERFuelFactorType},
        // 51: Heat from boilers using biodiesel from vegetable oil only
        {0, 5, 58, u"liquid biofuel|biodanwydd hylifol"_s, u"biofuel"_s,
         u"Heat from boilers using biodiesel from vegetable oil only"_s, 4, 58,
         V98FuelIDs::id_HeatFromBoilersVegOilBiodieselOnly_V98FuelID,
         0, 0, 106, 0, 0, 0, 4.11,
         0, 0, 0, 0, 0.091, 1.12,
         Table12V98Types::id_Table12V98Type_Community,
         TCERFuelFactorTypes::id_Oil_TCERFuelFactorType, true, false, false, FuelGroups::id_CHP,
         ScotishTCERFuelFactorTypes::id_Scotish_Pack3_Oil_TCERFuelFactorType},
        // 52: electricity, any tariff
        {0, 4, 39, u"electricity, any tariff"_s, u"electricity, any tariff"_s,
         u"electricity, any tariff"_s, 0, 39, V98FuelIDs::id_ElectricityAnyTarriff_V98FuelID,
         0, 0, 0, 0, 0, 0, 0,
         0, 0, 0, 0, 0, 0,
         Table12V98Types::id_Table12V98TypeUndefined,
         TCERFuelFactorTypes::id_UndefinedTCERFuelFactorType, false, false, false,
         FuelGroups::id_UndefinedFuelGroup,
         ScotishTCERFuelFactorTypes::id_Scotish_Pack0_UndefinedTCERFuelFactorType},
    }};
    // clang-format on
    return table;
}

// Position + 1 is the SAP 9.70 fuel code.
constexpr std::array<QStringView, FuelNamesV97Count> FuelNamesV97 = {
    u"Gas (mains)",                                                 // 1
    u"Bulk LPG",                                                    // 2
    u"Bottled gas - propane 47kg cylinder",                         // 3
    u"Heating oil",                                                 // 4
    u"House coal",                                                  // 5
    u"Smokeless fuel",                                              // 6
    u"Anthracite nuts",                                             // 7
    u"Anthracite grains",                                           // 8
    u"Wood",                                                        // 9
    u"Electricity (on-peak)",                                       // 10
    u"Electricity (off-peak)",                                      // 11
    u"Electricity (standard tariff)",                               // 12
    u"Electricity 10 hour tariff (on-peak)",                        // 13
    u"Electricity 10 hour tariff (off-peak)",                       // 14
    u"Electricity (24-hr heating tariff)",                          // 15
    u"Household waste",                                             // 16
    u"Community scheme, Heat from boilers",                         // 17
    u"Community scheme, Heat from CHP",                             // 18
    u"Biomass",                                                     // 19
    u"Biogas (landfill)",                                           // 20
    u"Waste heat from power stations",                              // 21
    u"Standard tariff (air-source heat pump)",                      // 22
    u"Special heat-pump tariff (ground or water-source heat pump)", // 23
    u"7-hour off-peak tariff (ground or water-source heat pump)",   // 24
    u"Heat pump tariff (on-peak)",                                  // 25
    u"Heat pump tariff (off-peak)",                                 // 26
};

// Indexed by the SAP 9.70 fuel code.
constexpr std::array<double, FuelCodesV97Count> FuelPricesV97 = {
    0,                                                          // 0
    3.74, 8.22, 11.02, 4.53,  4.62,  7.46,  5.15,  5.16,  4.5,  // 1-9
    20.8, 7.93, 19.69, 16.5,  8.75,  8.97,  0,     4.55,  3.17, // 10-18
    0,    0,    0,     19.69, 14.72, 16.94, 15.79, 12.23,       // 19-26
};
constexpr std::array<double, FuelCodesV97Count> FuelStandingChargesV97 = {
    0,                               // 0
    28, 57, 0, 0, 0,  0,  0, 0,  0,  // 1-9
    0,  16, 0, 0, 15, 48, 0, 28, 28, // 10-18
    0,  0,  0, 0, 40, 16, 0, 0,      // 19-26
};
// Takes the same codes as FuelPricesV97, so a caller can switch between the two arrays without
// translating the code: standard-tariff electricity, code 12, is 21.06 here and 19.69 there. Only
// codes 1 to 12 have a price. From 13 up the entries are zero even where the other array has a
// figure, as for code 13 with 16.5 there, and they exist so that each code up to 26 remains a
// valid index. A zero therefore cannot be told apart from a free fuel by its value, and a cost
// worked out from it comes to nothing without any error.
constexpr std::array<double, FuelCodesV97Count> FuelPricesV97Jersey = {
    0,                                                        // 0
    13.61, 13.03, 25.13, 5.63, 7.85, 11.81, 6.01, 6.01, 5.29, // 1-9
    21,    15.63, 21.06, 0,    0,    0,     0,    0,    0,    // 10-18
    0,     0,     0,     0,    0,    0,     0,    0,          // 19-26
};
constexpr std::array<double, FuelCodesV97Count> FuelStandingChargesV97Jersey = {
    0,                                     // 0
    94,    40,    0,     0, 0, 0, 0, 0, 0, // 1-9
    47.62, 47.62, 42.47, 0, 0, 0, 0, 0, 0, // 10-18
    0,     0,     0,     0, 0, 0, 0, 0,    // 19-26
};
// Whole numbers on a different scale from the emissions in V98FuelsTable: mains gas is 54 here and
// 0.194 in that table's first emissions column, so factors from the two cannot be mixed in one
// sum. The electricity codes, 10 to 15 and 22 to 26, share the value 115 whatever the tariff, so
// moving use between on-peak and off-peak changes cost but not emissions. Codes 17 and 18, the
// community schemes, hold -1, which marks that no factor can be read here. Multiplied like an
// ordinary factor it would turn 100 units of energy into -100 of emissions, so it has to be tested
// for first.
constexpr std::array<int, FuelCodesV97Count> FuelEmissionFactorsV97 = {
    0,                                          // 0
    54,  69,  69,  75,  81,  109, 88,  88,  7,  // 1-9
    115, 115, 115, 115, 115, 115, 12,  -1,  -1, // 10-18
    7,   7,   5,   115, 115, 115, 115, 115,     // 19-26
};
// Gives a group to just three fuels: code 1 maps to 1, code 2 to 2 and code 4 to 3. The other
// codes, and the unused index 0, hold -1 for no group, so a result has to be checked before it
// serves as an index or is compared as a real group. Similar fuels are not folded together: bulk
// LPG, code 2, has a group while bottled gas, code 3, has none. Zero is neither a group nor the
// no-group mark, and since a short initialiser list is padded with zeros, a zero read from this
// array would mean that an entry had been left out.
constexpr std::array<int, FuelCodesV97Count> FuelGroupCodesV97 = {
    -1,                                 // 0
    1,  2,  -1, 3,  -1, -1, -1, -1, -1, // 1-9
    -1, -1, -1, -1, -1, -1, -1, -1, -1, // 10-18
    -1, -1, -1, -1, -1, -1, -1, -1,     // 19-26
};

// The order follows the numbers in the ScotishTCERFuelFactorTypes names, Pack1 to Pack6, shifted
// down by one because the array starts at 0. Wood logs, for example, carry Pack5 in V98FuelsTable,
// and position 4 here reads "Biomass". Reordering the names would attach them to the wrong package
// without a build error. Pack0, the undefined package used by rows such as heat from CHP, has no
// name, and taking one from it gives -1, outside the array, so it must be handled before the
// lookup. The views point at string literals, which last for the whole run, so they can be kept
// without copying.
constexpr std::array<QStringView, 6> ScottishFuelPackageNames = {
    u"Gas (mains)", u"LPG", u"Oil", u"Electricity", u"Biomass", u"Solid fuel",
};
