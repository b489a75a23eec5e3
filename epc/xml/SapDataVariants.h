#pragma once

#include "epc/xml/SapReportGroups.h"

// What the schema 17 SAP-Report's "SAP-Property-Details" and the schema 15 document's
// ("SAP09-Data") write differently of the dwelling's fabric, energy sources, ventilation and
// special features; one instance a schema. The heating's differences are SapHeatingVariant's
// (epc/xml/SapHeatingXml.h); the register's own differences (Northern Ireland's SAP 2009
// vocabulary of the SAP-Report) come on top of these.
struct SapDetailsVariant {
    // The dwelling type of a SAP 2012 dwelling from the dwelling itself; else always the one
    // stored with the EPC.
    bool HouseTypeOfSap2012Dwelling;
    // A Scottish flat's dwellings below and above it beside its level.
    bool ScottishFlatNeighbours;
    // A pitched roof light's pitch (horizontal when it has none).
    bool RooflightPitch;
    // The U-value of every opening type, else only of a manufacturer's and a BFRC value.
    bool UValueForEverySource;
    // Storey rows of the exposed floors too, each row's floor area with the running heat-loss
    // area; else of party and internal floors only, each with its own area.
    bool ExposedFloorRows;
    // Junctions named by their lodgement type code and listed only with a heat loss (length
    // times psi-value above 0); else by junction code, listed with a length.
    bool JunctionTypeCodes;
    // The third photovoltaic array and each array's meter connection.
    bool ThirdPvArrayAndConnection;
    // "Electricity-Tariff" 5 for the 18-hour tariff of the value store's tariff.
    bool EighteenHourTariff;
    // "Mechanical-Vent-Duct-Type" 3 for a rigid duct and the database duct's index number; else
    // 2 for every duct but a flexible one.
    bool RigidDuctsAndDuctIndex;
    // Special features in "Energy-Feature" or "Emissions-Feature" with energies of two decimals;
    // else flat, the energy saved with one decimal and the energy used with none.
    bool EnergyFeatureGroups;
};

inline constexpr SapDetailsVariant kSapReportDetails{.HouseTypeOfSap2012Dwelling = true,
                                                     .ScottishFlatNeighbours = true,
                                                     .RooflightPitch = true,
                                                     .UValueForEverySource = true,
                                                     .ExposedFloorRows = false,
                                                     .JunctionTypeCodes = false,
                                                     .ThirdPvArrayAndConnection = true,
                                                     .EighteenHourTariff = true,
                                                     .RigidDuctsAndDuctIndex = true,
                                                     .EnergyFeatureGroups = true};
inline constexpr SapDetailsVariant kSchema15Details{.HouseTypeOfSap2012Dwelling = false,
                                                    .ScottishFlatNeighbours = false,
                                                    .RooflightPitch = false,
                                                    .UValueForEverySource = false,
                                                    .ExposedFloorRows = true,
                                                    .JunctionTypeCodes = true,
                                                    .ThirdPvArrayAndConnection = false,
                                                    .EighteenHourTariff = false,
                                                    .RigidDuctsAndDuctIndex = false,
                                                    .EnergyFeatureGroups = false};

// The variant of a schema: schema 15's, else the SAP-Report's.
inline const SapDetailsVariant& SapDetailsVariantOf(LodgementSchema Schema) {
    return Schema == LodgementSchema::Schema15 ? kSchema15Details : kSapReportDetails;
}
