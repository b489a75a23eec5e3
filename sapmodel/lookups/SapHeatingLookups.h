#pragma once

#include "sapmodel/SapEnumerations.h"
#include "sapmodel/tables/HeatingControlsRecord.h"
#include "sapmodel/tables/HeatingSystemRecord.h"

#include <QString>

// Heating-system and heating-control rows of the dwellings' display names, searched in the
// tables of gSapModel (sapmodel/tables/HeatingTablesReader.h), and the tests on heating names and
// hot-water sources. Rows are handed back as copies with the versions their figures are backed
// for, so that a worksheet can refuse a row that is not backed
// (sapmodel/tables/HeatingTablesForVersion.h).

// The heating group whose name (HeatingGroupNames, groups 0 to 6) is Name; none when no name
// matches. Electric underfloor heating is not found by name.
HeatingSystemGroups HeatingGroupFromName(const QString& Name);

// Every field of the row zero, false or empty, as a look-up starts.
void ClearHeatingSystemRecord(HeatingSystemRecord& Row);
void ClearHeatingControlsRecord(HeatingControlsRecord& Row);

// The SAP 9.70 system row of a group, sub-group name and system name: the sub-group of the group
// with that name, then the first row with the same group, that sub-group's code and the system
// name. True with the row copied; false with Row cleared when either is missing.
bool FindHeatingSystemRecordV97(HeatingSystemRecord& Row, HeatingSystemGroups Group,
                                const QString& SubGroupName, const QString& SystemName);
// The same in the table of versions 9.80 to 9.91 (SapVersion below 992) or of 9.92.
bool FindHeatingSystemRecordV98(HeatingSystemRecord& Row, HeatingSystemGroups Group,
                                const QString& SubGroupName, int SapVersion,
                                const QString& SystemName);

// The controls row of a group and controls name. Row is cleared first; a group of 0 or less
// gives true with the cleared row.
// Without NewerTables (SAP 9.70): a heat pump (SecondSystemName "Heat pumps") gives true with
// the fixed row of control type 1; otherwise the first row of the SAP 9.70 table with the group
// and name.
// With NewerTables: a group 1 system of which either name is "Heat pumps" takes its controls from
// group 8; the first row with the group and name of the table of versions 9.80 to 9.91
// (SapVersion below 992) or of 9.92. When FirstSystemName is "Heat pumps" a temperature
// adjustment of 0.6 becomes 0.3.
// The callers pass the main system's sub-group and type names: SAP 2005 and later sub-group
// first, SAP 9.70 type first. True when a row was found.
bool FindHeatingControlsRecord(HeatingControlsRecord& Row, int Group, const QString& ControlsName,
                               int SapVersion, bool NewerTables, const QString& FirstSystemName,
                               const QString& SecondSystemName);

// The type name in upper case contains "AUTO" (automatic ignition).
bool IsAutoIgnitionName(const QString& TypeName);
// The type name contains "Condensing", case as written.
bool IsCondensingName(const QString& TypeName);
// The system is a flueless gas fire.
bool IsFluelessGasFire(const HeatingSystemRecord& Row);

// Hot water from a multi-point heater.
bool IsMultiPointHotWater(HotWaterSources Source);
// Hot water from instantaneous heaters at the point of use.
bool IsInstantHotWaterAtPointOfUse(HotWaterSources Source);
// A cylinder heated by a single or dual electric immersion.
bool IsImmersionHeater(HotWaterHeatings Heater);
// No hot-water storage: SecondVolume (0 from the SAP 2005 worksheet) not above 0, and none of a
// cylinder TankVolume above 0 with a source other than point-of-use heaters, a combination boiler
// or a multi-point heater; a storage combination boiler (CombiType) as the source; a multi-point
// heater with TankVolume above 0.
bool HasNoHotWaterStorage(HotWaterSources Source, CombiBoilerTypes CombiType, double TankVolume,
                          double SecondVolume);
// As HasNoHotWaterStorage, except for hot water from micro-CHP or a heat pump with Kind 3, which
// has no storage unless both StoreFlag1 and StoreFlag2 are set.
bool HasNoHotWaterStorageV99(HotWaterSources Source, CombiBoilerTypes CombiType, double TankVolume,
                             double SecondVolume, int Kind, bool StoreFlag1, bool StoreFlag2);
