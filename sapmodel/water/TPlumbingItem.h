#pragma once

#include "sapmodel/SapEnumerations.h"

#include <QString>

// One water-using fitting, or a group of identical ones, of a water efficiency
// calculation: its kind, where it is and what it is, and its capacity or flow
// rate in the unit of its kind (WaterFittingUnits).
struct TPlumbingItem {
    PlumbingTypes PlumbingType = PlumbingTypes::id_Undefined_PlumbingType;
    QString PlumbingMake;
    QString PlumbingModel;
    QString PlumbingRoom;
    QString PlumbingRef;
    QString PlumbingDescription;
    double PlumbingWaterUsage = 0;
    int PlumbingWaterQuatity = 0;

    bool operator==(const TPlumbingItem&) const = default;

    // The key of the fitting in its calculation's list: the kind as three
    // digits with leading zeros, the room, make and model, joined by "|"
    // ("001|Bathroom|Maker|Model").
    QString getSortationString() const;
    // "make - model, description reference " (the trailing blank included).
    QString getFullDescription() const;
    // The use factor and the fixed use in litres per person per day of the
    // fitting's kind; 0 for an undefined kind.
    double getUseFactor() const;
    double getFixedUsage() const;
    // Litres per person per day: use factor x capacity or flow x number of
    // fittings, plus the kind's fixed use (added even when there are none).
    double getInstallationWaterUsage() const;
};

// The display name and the unit of measure of a kind of fitting; empty for
// the undefined kind or a value outside the kinds.
QString PlumbingTypeName(PlumbingTypes Type);
QString PlumbingTypeUnit(PlumbingTypes Type);
