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
