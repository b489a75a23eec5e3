/*
 * Reads a heating control line field by field in line order, with a single layout and so no test
 * of the table key, and works out its summary and control bits on request.
 */
#include "sapmodel/products/HeatingControlRecord.h"

#include "sapmodel/products/ProductLineReader.h"

THeatingControl::THeatingControl(const QString& Table, ProductLine Line) {
    TableStr = Table;
    ProductLineReader r(OriginalStr = std::move(Line));
    Index = r.integer();
    ManuRef = r.integer();
    HeatingControlStatus = r.integer();
    Updated = r.text();
    Manu = r.text();
    Brand = r.text();
    Model = r.text();
    Quaifier = r.text();
    Firstyear = r.text();
    Lastyear = r.text();
    ControllerType = r.integer();
    HeatingSystemCategory = r.integer();
    Fuel = r.integer();
    HeatGeneratorControlRequirements = r.text();
    EfficiencyAdjustmentForBoiler = r.realOrZero();
    HoursHeatingOff = r.real();
    DelayedStart = r.integer();
}

QString THeatingControl::getSummaryStr() const {
    if (OriginalStr.isEmpty())
        return {};
    return BrandModelQualifier();
}

// The field stays text in the record and is parsed on each call: "1A" gives 26, with bits 1, 3 and
// 4 set.
int THeatingControl::getHeatGeneratorControlRequirementsAsInt() const {
    return HexFieldToInt(HeatGeneratorControlRequirements);
}
