#pragma once

#include "core/CommonTypes.h"
#include "sapmodel/SapEnumerations.h"

#include <QString>

class TBuilding;

// The indicative U-value of a window, door or rooflight (Table 6e) and the SAP 9.70 elemental
// window allowance.

// The indicative U-value (W/m2K) of an opening of kind Opening with glazing Glass, frame Frame
// and gap Gap in a dwelling of Country: the table value by glazing, frame class and gap with the
// frame's adjustment and the rooflight addition, a solid door 3.0 and a half-glazed door the
// mean of its glazing and 3.0; Southern Ireland has a table and rooflight additions of its own.
double IndicativeWindowUvalue(WindowRooflightDoorElements Opening, GlassElementTypesNew Glass,
                              NewSAPWindowFrames Frame, GlassSpaces Gap, Countries Country);

// What the elemental window allowance reads of the SAP 9.70 dwelling's heating.
struct ElementalHeatingInputs {
    HeatingSystemGroups MainHeatingGroup = HeatingSystemGroups::id_UndefinedHeatingSystemGroup;
    double SpaceHeatingUnadjustedEfficiency = 0; // percent
    int MainFuelCodeV97 = 0; // the main fuel's SAP 9.70 code, on-peak read as off-peak
    HotWaterSources HotWaterSource = HotWaterSources::id_UndefinedHotWaterSource;
};

struct ElementalWindowAllowance {
    double Uvalue = 0; // W/m2K
    double Area = 0;   // m2
};

// The allowed window U-value and area of the SAP 9.70 elemental method for Dwelling (its
// country and frames) with the given heating: a quarter of FloorArea at 2.0, or 2.2 when all
// frames are metal; Southern Ireland 2.2 over 0.4825 / (Achieved - 0.27) of the floor area (0
// when negative or when Achieved is 0.27); Scotland 0.2 lower unless the heating keeps the base
// allowances (ScottishHeatingKeepsBaseAllowances with OlderRules).
ElementalWindowAllowance ElementalWindowUvalueAndArea(const TBuilding& Dwelling,
                                                      const ElementalHeatingInputs& Heating,
                                                      bool OlderRules, double Achieved,
                                                      double FloorArea);
