#pragma once

#include "core/text/StringList.h"

#include "sapmodel/SapEnumerations.h"

#include <QChar>
#include <QString>

// The building parts of a reduced-data (rdSAP) survey that a SAP 2009/2012 dwelling holds: the
// main building (part 1) and up to four extensions, each with its storeys and rooms in the roof.
// Every field starts zero, empty or false.

// One storey of a building part, as measured.
struct TrdSAPFloorDimension {
    int Floor = 0;                // storey number 0 to 10
    int FloorConstruction = 0;    // survey code; negative: not given
    int FloorInsulation = 0;      // survey code; negative: not given
    double TotalFloorArea = 0;    // m2
    double HeatLossPerimeter = 0; // m
    double RoomHeight = 0;        // m
};

// One room in the roof of a building part.
struct TrdSAPRoomInRoof {
    double FloorArea = 0;            // m2
    int Insulation = 0;              // survey code
    int RoofInsulationThickness = 0; // mm
    QChar ConstructionAgeBand;
    bool RoofRoomConnected = false;
};

// One building part; it owns its storeys and rooms in the roof (sorted lists whose duplicate keys
// are refused).
struct TrdSAPBuildingPart {
    StringList<TrdSAPFloorDimension> rdSAPFloorDimensions{true, StringListDuplicates::Error};
    StringList<TrdSAPRoomInRoof> rdSAPRoomInRoofs{true, StringListDuplicates::Error};
    QChar ConstructionAgeBand; // "A" to "K"
    QString WallInsulationThickness;
    QString FloorInsulationThickness;
    QString FlatRoofInsulationThickness;
    QString RoofInsulationLocation;
    QString RoofInsulationThickness;
    QString Identifier;
    int mmWallThickness = 0;
    int FloorConstruction = 0;
    int FloorHeatLoss = 0;
    int WallInsulationType = 0;
    int RoofConstruction = 0;
    int WallConstruction = 0;
    int BuildingPartNumber = 0; // 1 the main building, 2 to 5 extensions
    bool FloorUvalueKnown = false;
    bool RoofUvalueKnown = false;
    bool WallUvalueKnown = false;
    bool WallThicknessMeasured = false;
    bool WallDryLined = false;
    double RoofUvalue = 0;
    double WallUvalue = 0;
    double FloorUvalue = 0;

    // Wall thickness in mm: the measured one when WallThicknessMeasured, else the default of the
    // wall construction and age band plus its addition (more for Scottish stone walls). A wall
    // construction without a default thickness gives 0 (logged).
    int getmmWallThickness(Countries CountryToUse) const;
};

// An opening type of a SAP XML file ("SAP-Opening-Types"): the glazing an opening of the file
// names by its type. Its name is unique within one import.
struct TSAPOpeningType {
    QString SAPOpeningTypeName;
    QString SAPOpeningTypeDescription;
    int SAPOpeningTypeDataSource = 0;  // lodgement code of the U-value's source
    int SAPOpeningType = 0;            // lodgement code of the opening kind
    QString SAPOpeningTypeGlazingType; // lodgement glazing code, as written
    int SAPOpeningTypeGlazingGap = 0;  // lodgement code of the air gap
    bool SAPOpeningTypeIsArgonFilled = false;
    int SAPOpeningTypeFrameType = 0; // lodgement code of the frame
    double SAPOpeningTypeSolarTransmittance = 0;
    double SAPOpeningTypeFrameFactor = 0;
    double SAPOpeningTypeUvalue = 0; // W/m2K
    bool operator==(const TSAPOpeningType&) const = default;
};
