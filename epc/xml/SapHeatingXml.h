#pragma once

#include "epc/xml/SapReportGroups.h"
#include "sapmodel/SapEnumerations.h"

#include <QStringView>

class TSAP_V99_Dwelling;

// "SAP-Heating" of the SAP-Report (schema 17): the community heating systems, the one or two
// main heating systems with their number and fraction, the secondary heating, the water heating
// with its store, immersion and solar collector, the design water use, the waste-water heat
// recovery and the interaction of two main systems. A second main system is the dwelling's
// SecondMainHeatingSAP_V99_Dwelling, written as the dwelling itself is.
//
// Northern Ireland's variant ("SAP09-Data") names, orders and leaves out some of the elements;
// the differences are the rows of SapHeatingVariant, one instance a register. The schema 15
// document's is Northern Ireland's with its own community heat sources, store and waste-water
// heat recovery rows.
struct SapHeatingVariant {
    // Declared values of a secondary heater inside "Secondary-Heating-Declared-Values", else as
    // the flat "Secondary-Heating-Efficiency", "-Make-Model" and "-Test-Method" before the
    // flue type.
    bool SecondaryDeclaredValuesGroup;
    // The fuel of a hot-water-only boiler by the choices of version 9.92, else by those before.
    bool HotWaterOnlyBoilerChoices992;
    // "Has-Hot-Water-Cylinder" of the ratings dwelling, else of the dwelling itself.
    bool CylinderOfRatingsDwelling;
    // "Primary-Pipework-Insulation" (a code), else "Is-Primary-Pipework-Insulated".
    bool PrimaryPipeworkCode;
    // "Solar-Heating-Details" only with a collector; else "Has-Solar-Panel" always and the
    // collector's details without a wrapper.
    bool SolarHeatingDetailsGroup;
    // "Instantaneous-WWHRS" and "Storage-WWHRS"; else "Has-WWHRS" and both systems' numbers flat.
    bool WwhrsGroups;
    // The element of a database index number of the main heating.
    QStringView DatabaseIndexElement;
    // Storage heating from the database gives its heating code as the index number; else the
    // boiler's index number stands there.
    bool StorageIndexIsSystemCode;
    // Declared efficiencies of the main heating inside "Main-Heating-Declared-Values" (a boiler's
    // at the end); else the flat "Main-Heating-Make-Model", "-Efficiency" (and "-Test-Method")
    // first.
    bool MainDeclaredValuesGroup;
    // A community scheme writes its "Main-Heating-Code" (301, 302 or 304).
    bool CommunityHeatingCode;
    // "Central-Heating-Pump-Age" for every version, else for SAP 2012 dwellings only.
    bool PumpAgeForEveryVersion;
    // "MCS-Installed-Heat-Pump", the compensating controller and time-and-temperature zone
    // control index numbers, "Emitter-Temperature" and "Storage-Heaters".
    bool ProductIndexesAndEmitters;
    // The delayed start element of the pump elements.
    QStringView DelayedStartElement;
    // "Load-Or-Weather-Compensation" 4 for a compensating controller of the database.
    bool CompensatingControllerCode;
    // Community heat sources as schema 15's "Community-Heat-Source" (the efficiency and a CHP
    // source's heat-to-power ratio), without the distribution loss factor and the heat network;
    // else the SAP-Report's.
    bool Schema15CommunitySources = false;
    // The store's details, and whether there is a store, by the dwelling's own store and hot-water
    // source; else by the dwelling whose boiler heats the water.
    bool StoreOfDwellingItself = false;
    // Both index numbers of waste-water heat recovery always, 0 for a system without its record;
    // else only those of the systems with records.
    bool WwhrsIndexesAlways = false;
    // The declared values of a room heater as the main heating.
    bool RoomHeaterDeclaredValues = true;
    // "Emitter-Temperature" and "Storage-Heaters" last in a main system, after its declared
    // values; else after the wet system's elements.
    bool EmittersLast = false;
    // "Has-Load-Or-Weather-Compensation" after the pump elements.
    bool CompensationFlag = false;
    // A hot-water-only community system writes its heat sources before its loss factor.
    bool HotWaterOnlySourcesBeforeLossFactor = false;
    // A declared store loss is written as the worksheet's box (47).
    bool StoreLossOfBox47 = false;
    // The collector is written whatever heats the water; else not for instantaneous heaters.
    bool SolarForEveryWaterSource = false;
};

inline constexpr SapHeatingVariant kStandardHeating{
    .SecondaryDeclaredValuesGroup = true,
    .HotWaterOnlyBoilerChoices992 = true,
    .CylinderOfRatingsDwelling = true,
    .PrimaryPipeworkCode = true,
    .SolarHeatingDetailsGroup = true,
    .WwhrsGroups = true,
    .DatabaseIndexElement = u"Main-Heating-Index-Number",
    .StorageIndexIsSystemCode = true,
    .MainDeclaredValuesGroup = true,
    .CommunityHeatingCode = true,
    .PumpAgeForEveryVersion = true,
    .ProductIndexesAndEmitters = true,
    .DelayedStartElement = u"Has-Separate-Delayed-Start",
    .CompensatingControllerCode = true};
inline constexpr SapHeatingVariant kNorthernIrelandHeating{
    .SecondaryDeclaredValuesGroup = false,
    .HotWaterOnlyBoilerChoices992 = false,
    .CylinderOfRatingsDwelling = false,
    .PrimaryPipeworkCode = false,
    .SolarHeatingDetailsGroup = false,
    .WwhrsGroups = false,
    .DatabaseIndexElement = u"Boiler-Index-Number",
    .StorageIndexIsSystemCode = false,
    .MainDeclaredValuesGroup = false,
    .CommunityHeatingCode = false,
    .PumpAgeForEveryVersion = false,
    .ProductIndexesAndEmitters = false,
    .DelayedStartElement = u"Has-Delayed-Start-Thermostat",
    .CompensatingControllerCode = false};
// Schema 15's: Northern Ireland's with its own community heat sources, store and waste-water
// heat recovery rows.
inline constexpr SapHeatingVariant kSchema15Heating = [] {
    SapHeatingVariant v = kNorthernIrelandHeating;
    v.Schema15CommunitySources = true;
    v.StoreOfDwellingItself = true;
    v.WwhrsIndexesAlways = true;
    return v;
}();

// "Heat-Emitter-Type" of a wet system's emitter: undefined 0, radiators 1, the underfloor kinds 2
// (3 with radiators as well), fan coil units 4.
int HeatEmitterCode(WetHeatingEmitters Emitter, bool WithRadiators);
// "Underfloor-Heat-Emitter-Type": in concrete 1, in screed 2, in a timber floor 3; 0 otherwise.
int UnderfloorEmitterCode(WetHeatingEmitters Emitter);
// "Primary-Pipework-Insulation" by integer value 54: 1 gives 4, 2 gives 2, 3 gives 3, any other 1.
int PrimaryPipeworkCode(int Choice);

// The HQM registration document's heating, in the SAP-Report's names spelt by its profile: the
// standard elements, a database storage heating with the boiler's index number, no room heater's
// declared values, the emitters last, the compensation flag, a hot-water-only scheme's sources
// before its loss factor, box (47) as a declared store loss and the collector for every water
// heating.
inline constexpr SapHeatingVariant kHqmHeating = [] {
    SapHeatingVariant v = kStandardHeating;
    v.StorageIndexIsSystemCode = false;
    v.RoomHeaterDeclaredValues = false;
    v.EmittersLast = true;
    v.CompensationFlag = true;
    v.HotWaterOnlySourcesBeforeLossFactor = true;
    v.StoreLossOfBox47 = true;
    v.SolarForEveryWaterSource = true;
    return v;
}();

// The variant of a register in a schema: schema 15's; in the SAP-Report Northern Ireland's, else
// the standard one.
const SapHeatingVariant& SapHeatingVariantOf(LodgementRegister Register,
                                             LodgementSchema Schema = LodgementSchema::SapReport);

// Writes the children of "SAP-Heating" of Dwelling for Register. Sets the dwelling's
// ObjectToUseForHotwater: the second main system's sub-dwelling when the hot water comes from its
// boiler (two main systems, the water from the second, heated by the boiler), else the dwelling
// itself; the next worksheet run sets it again.
void WriteSapHeating(XmlWritingIo& Io, TSAP_V99_Dwelling& Dwelling, LodgementRegister Register,
                     LodgementSchema Schema = LodgementSchema::SapReport);

// The dwelling whose boiler heats Dwelling's water: the second main system's sub-dwelling when
// the water comes from it, else Dwelling itself.
TSAP_V99_Dwelling* SapHotWaterDwelling(TSAP_V99_Dwelling& Dwelling);

// The groups of "SAP-Heating" that a document writes in an order of its own.
enum class SapHeatingGroup : unsigned char {
    CommunityHeatingSystems, // "SAP-Community-Heating-Systems" and its systems
    MainHeatingDetails,      // "Main-Heating-Details" with the one or two main systems
    HotWaterStore,           // the store of HotWater
    SolarHeating,            // "Solar-Heating-Details" with a collector
    WasteWaterHeatRecovery,  // the instantaneous and storage systems
    WaterFuelType,           // "Water-Fuel-Type" by the water's source
    ImmersionElements,       // the immersion, HETAS and store heat exchanger elements
};

// Writes one group of Dwelling's heating by Variant, the water heated by HotWater.
void WriteSapHeatingGroup(XmlWritingIo& Io, const TSAP_V99_Dwelling& Dwelling,
                          const TSAP_V99_Dwelling& HotWater, SapHeatingGroup Group,
                          const SapHeatingVariant& Variant);
