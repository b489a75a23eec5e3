#pragma once

#include <QStringView>

#include <array>

// Words for the coded fields of product database records, as the boiler, heat-pump and
// ventilation selection dialogs show them. A list is indexed by the record's code plus one, so
// that code -1 (not given) reads the first row and code 0 the second; read them through
// TableEntry, which gives the empty text for a code outside the list.

// Fuel of a SAP 9.70 boiler.
extern const std::array<QStringView, 5> BoilerFuelCodeNames;

// Fuel of a SAP 2005 and later boiler; codes without a name have an empty row.
extern const std::array<QStringView, 24> BoilerFuelCodeNames2005;

// Mounting of a boiler.
extern const std::array<QStringView, 6> MountingNames;

// Location of a boiler.
extern const std::array<QStringView, 4> LocationNames;

// Kind of boiler.
extern const std::array<QStringView, 5> BoilerTypeNames;

// A yes/no field: no, then yes.
extern const std::array<QStringView, 4> YesNoNames;

// Flue of a boiler.
extern const std::array<QStringView, 6> FlueTypeNames;

// Source of a boiler efficiency.
extern const std::array<QStringView, 5> EfficiencyCategoryNames;

// Gas of a gas boiler.
extern const std::array<QStringView, 4> GasKindNames;

// Burner control of a boiler.
extern const std::array<QStringView, 4> BurnerControlNames;

// Store type of a boiler; row 2 ends in a blank.
extern const std::array<QStringView, 5> StoreTypeNames;

// Whether the store was included in the boiler test.
extern const std::array<QStringView, 4> StoreInTestNames;

// Insulation of a boiler store; rows 5 and 6 read "Closes to" and row 7 "Closest to".
extern const std::array<QStringView, 8> StoreInsulationNames;

// Keep-hot facility of a combination boiler.
extern const std::array<QStringView, 5> KeepHotNames;

// Heat emitter of a heat pump.
extern const std::array<QStringView, 6> EmitterCodeNames;

// Installer scheme of a heat pump.
extern const std::array<QStringView, 5> InstallerSchemeNames;

// Heat source of a heat pump.
extern const std::array<QStringView, 11> HeatPumpSourceNames;

// Service provision of a heat pump.
extern const std::array<QStringView, 6> ServiceProvisionNames;

// Hot-water vessel of a heat pump.
extern const std::array<QStringView, 6> VesselKindNames;

// Within or separate (heat-pump records).
extern const std::array<QStringView, 4> WithinOrSeparateNames;

// A yes/no field in lower case: yes, then no.
extern const std::array<QStringView, 4> YesNoNamesLower;

// Test schedules of a product.
extern const std::array<QStringView, 4> TestScheduleNames;

// Duct type of a ventilation system.
extern const std::array<QStringView, 3> DuctTypeNames;

// Duct insulation of a ventilation system.
extern const std::array<QStringView, 4> DuctInsulationNames;
