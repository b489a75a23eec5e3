#pragma once

#include "epc/import/SapXmlReading.h"
#include "sap2012/rdsap/TrdSAPBuildingPart.h"

#include <QHash>
#include <QString>

#include <map>

class TSAP_V99_Dwelling;

// The reading steps of the SAP XML import (epc/import/SapXmlImport.h) and what they share. Each
// step reads into the import's own dwelling and throws SapXmlImportError on a failure.

// The most opening types, building parts, elements, openings, storeys, junctions and rooms in
// the roof one file may bring: far more than any dwelling has, and few enough that a hostile
// file of millions of them ends quickly with a message.
inline constexpr int kMaxSapXmlImportItems = 10000;

// The opening types of one file by name, names compared without regard to case; a name read a
// second time is stored as "name (1)", a third time "name (2)", and so on.
class SapXmlOpeningTypes {
public:
    // Adds Type under its name made unique; returns the name it was stored under.
    QString add(TSAPOpeningType Type);
    // The type of that name; none when there is none.
    const TSAPOpeningType* find(const QString& Name) const;
    int count() const { return static_cast<int>(m_types.size()); }

private:
    std::map<QString, TSAPOpeningType> m_types; // by the case-folded name
    QHash<QString, int> m_lastCounter;          // by the case-folded name as read
};

// One call of the import.
struct SapXmlImportContext {
    SapXmlImportContext(TSAP_V99_Dwelling& Target, QString File)
        : Dwelling(Target), FileName(std::move(File)) {}

    TSAP_V99_Dwelling& Dwelling;
    QString FileName;
    // The namespace of every look-up that is not by name alone; empty matches any.
    QString Namespace;
    const XmlElement* DataNode = nullptr;
    SapXmlOpeningTypes OpeningTypes;

    // Counts one more item read; fails the import past kMaxSapXmlImportItems.
    void countItem();

private:
    int m_items = 0;
};

// ---- Building parts and openings (SapXmlBuildingParts.cpp) ----

// The children of SAP-Opening-Types (none: nothing) into the context's opening types.
void ReadOpeningTypes(const QString& Namespace, const XmlElement* OpeningTypes,
                      SapXmlImportContext& Context);
// A building part of a full SAP assessment into the dwelling: overshading, thermal mass, roofs,
// walls, thermal bridges, storeys, the overheating defaults and the openings.
void ReadSAPBuildingPart(const QString& Namespace, const XmlElement& Part,
                         TSAP_V99_Dwelling& Dwelling, SapXmlImportContext& Context);
void ReadRoofs(const QString& Namespace, const XmlElement* Roofs, TSAP_V99_Dwelling& Dwelling,
               SapXmlImportContext& Context);
void ReadWalls(const QString& Namespace, const XmlElement* Walls, TSAP_V99_Dwelling& Dwelling,
               SapXmlImportContext& Context);
void ReadThermalBridges(const QString& Namespace, const XmlElement* Bridges,
                        TSAP_V99_Dwelling& Dwelling, SapXmlImportContext& Context);
void ReadStoreys(const QString& Namespace, const XmlElement* Storeys, TSAP_V99_Dwelling& Dwelling,
                 SapXmlImportContext& Context);
void ReadOpenings(const QString& Namespace, const XmlElement* Openings, TSAP_V99_Dwelling& Dwelling,
                  SapXmlImportContext& Context);
// A building part of a reduced-data assessment into Part, with its storeys and rooms in the roof.
void ReadRdSAPBuildingPart(const QString& Namespace, const XmlElement& Element,
                           TrdSAPBuildingPart& Part, SapXmlImportContext& Context);

// ---- Heating (SapXmlHeating.cpp, SapXmlMainHeating.cpp) ----

// SAP-Heating: the water heating, the secondary heater, the store and cylinder, solar water
// heating, the community schemes, waste-water heat recovery, the main heating entries and the
// secondary heater's names, in that order.
void ReadHeating(const QString& Namespace, const XmlElement& Heating, SapXmlImportContext& Context);
// One child of Main-Heating-Details: entry 1 into the dwelling, any other into its
// second-main-heating dwelling.
void ReadMainHeating(const QString& Namespace, const XmlElement& Entry,
                     SapXmlImportContext& Context);
// The secondary heater's elements of SAP-Heating.
void ReadSecondaryHeating(const QString& Namespace, const XmlElement& Heating,
                          TSAP_V99_Dwelling& Dwelling);
// The secondary heater's fuel, group, sub-group and type names from the codes read.
void SetSecondaryHeatingNames(TSAP_V99_Dwelling& Dwelling);
// The heat-source rows of a Community-Heat-Sources element (none: nothing) into string value
// StringValueNumber; the hot-water-only scheme's (12) and the space-heating scheme's (11).
void ReadCommunityHeatSources(const QString& Namespace, const XmlElement* Sources,
                              TSAP_V99_Dwelling& Dwelling, int StringValueNumber,
                              SapXmlImportContext& Context);
void ReadDHWOnlyHeatSources(const QString& Namespace, const XmlElement* Sources,
                            TSAP_V99_Dwelling& Dwelling, SapXmlImportContext& Context);
void ReadSpaceHeatingHeatSources(const QString& Namespace, const XmlElement* Sources,
                                 TSAP_V99_Dwelling& Dwelling, SapXmlImportContext& Context);
// The main heating's sub-group and type names (and fuel) from its product records and declared
// values.
void SetHeatingDescriptions(TSAP_V99_Dwelling& Dwelling);
// The hot water source, heater and store from the water heating code, the tariff and the heat
// generator record; a standard-tariff main fuel becomes the off-peak tariff's fuel.
void SetHotWaterFromWaterHeatingCode(TSAP_V99_Dwelling& Dwelling);
// The micro-CHP and range cooker names of a database heat generator.
void SetRangeCookerAndMicroCHPNames(TSAP_V99_Dwelling& Dwelling);

// A collector's or array's facing code: 5 south, 4 and 6 south-east or south-west, 3 and 7
// east or west, 2 and 8 north-east or north-west, 1 north, any other Otherwise.
SolarTankDirections SolarDirectionFromXml(int Code, SolarTankDirections Otherwise);

// ---- Special features, cooling, ventilation, renewables (SapXmlEnergySource.cpp) ----

// SAP-Special-Features (none: nothing): the first feature into the alternative-technology
// fields, the others as rows of the technology list.
void ReadSpecialFeatures(const QString& Namespace, const XmlElement* Features,
                         TSAP_V99_Dwelling& Dwelling, SapXmlImportContext& Context);
// The alternative-technology fuels of electricity at any tariff as the dwelling's tariff.
void SetSpecialFeatureFuels(TSAP_V99_Dwelling& Dwelling);
// SAP-Cooling (none: nothing).
void ReadCooling(const QString& Namespace, const XmlElement* Cooling, TSAP_V99_Dwelling& Dwelling);
// SAP-Ventilation: openings, air tightness, the ventilation type and mechanical ventilation.
void ReadVentilation(const QString& Namespace, const XmlElement& Ventilation,
                     TSAP_V99_Dwelling& Dwelling);
// SAP-Energy-Source: photovoltaics, wind turbines, lighting and hydro-electric generation.
void ReadEnergySource(const QString& Namespace, const XmlElement& EnergySource,
                      TSAP_V99_Dwelling& Dwelling);
// PV-Arrays (none: nothing): up to three arrays.
void ReadPVArrays(const QString& Namespace, const XmlElement* Arrays, TSAP_V99_Dwelling& Dwelling);
// One array into the first array's fields.
void ReadPVArray(const QString& Namespace, const XmlElement& Array, TSAP_V99_Dwelling& Dwelling);
// The first array of FGHRS-Energy-Source's PV-Arrays (either none: nothing) into the flue-gas
// heat recovery array's values.
void ReadFGHRSPVArray(const QString& Namespace, const XmlElement* EnergySource,
                      TSAP_V99_Dwelling& Dwelling);
