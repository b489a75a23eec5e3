/*
 * Turns one comma-separated database line into a ventilation record. Each constructor stores the
 * line in OriginalStr first and then reads the leading fields from that stored copy strictly left
 * to right, so the order of the reads is the file format. The tested configurations that follow
 * are not stored as members: the getters work out a field number and read it from OriginalStr on
 * each call. Those numbers rest on how many leading fields the constructor consumes, so a change
 * to either must be matched in the other.
 */
#include "sapmodel/products/VentilationRecords.h"

#include "sapmodel/products/PcdbTableKeys.h"
#include "sapmodel/products/ProductLineReader.h"

// ---- Central units ----

int TCentralMEV_MVHR::ModelField(const QString&) {
    // Index, ManuRef, ManuName, Brand, Model
    return 5;
}

TCentralMEV_MVHR::TCentralMEV_MVHR(const QString& Table, ProductLine Line) {
    TableStr = Table;
    // The reader runs over the member, not the parameter, because the text fields are byte ranges
    // of the line and need its buffer to last as long as the record.
    ProductLineReader r(OriginalStr = std::move(Line));
    Index = r.integer();
    ManuRef = r.integer();
    ManuName = r.text();
    Brand = r.text();
    Model = r.text();
    Quaifier = r.text();
    Firstyear = r.text();
    Lastyear = r.text();
    MainType = r.integer();
    DuctingType = r.integer();
    // Field 11, the last before the configurations. An unreadable count becomes -1, which makes
    // both getters return 0.
    ExhaustConfigsTested = r.integer();
}

// Configuration w (four fields from field 12) was tested with w wet rooms.
double TCentralMEV_MVHR::zgetSPF(int NumberOfWetRooms) const {
    if (NumberOfWetRooms < 1 || NumberOfWetRooms > ExhaustConfigsTested)
        return 0;
    // The third field of the configuration: 1 wet room gives field 14, 2 give field 18. The
    // efficiency is the field after it.
    return LineFieldAsReal(OriginalStr, 4 * NumberOfWetRooms + 10);
}

double TCentralMEV_MVHR::getEfficiency(int NumberOfWetRooms) const {
    if (NumberOfWetRooms < 1 || NumberOfWetRooms > ExhaustConfigsTested)
        return 0;
    return LineFieldAsReal(OriginalStr, 4 * NumberOfWetRooms + 11);
}

int TCentralMEV_MVHR_2009::ModelField(const QString& Table) {
    // Index, ManuRef, [Status], Updated, ManuName, Brand, Model
    return Table == PcdbTable::T323_426 ? 7 : 6;
}

TCentralMEV_MVHR_2009::TCentralMEV_MVHR_2009(const QString& Table, ProductLine Line) {
    TableStr = Table;
    // Needs TableStr, so it must follow that assignment. Any key other than the 2012 one is read
    // in the 2009 layout.
    const bool format2012 = is2012();
    ProductLineReader r(OriginalStr = std::move(Line));
    Index = r.integer();
    ManuRef = r.integer();
    // Read only where the format has it; otherwise the flag keeps its 0 and the date is the third
    // field. An unconditional read would shift every later field by one.
    if (format2012)
        CentralMEV_StatusFlag = r.integer();
    Updated = r.text();
    ManuName = r.text();
    Brand = r.text();
    Model = r.text();
    Quaifier = r.text();
    Firstyear = r.text();
    Lastyear = r.text();
    MainType = r.integer();
    IntegralOnly = r.integer();
    DuctingType = r.integer();
    TestDuctSize = r.integer();
    SummerByPass = r.integer();
    ExhaustConfigsTested = r.integer();
    // Field 17 of a 2012 line. In a 2009 line the count is field 15 and the configurations start
    // straight after it.
    if (format2012)
        TestFlowRatesBasis = r.text();
}

bool TCentralMEV_MVHR_2009::is2012() const {
    return TableStr == PcdbTable::T323_426;
}

int TCentralMEV_MVHR_2009::getOffsetToTestConfig(int NumberOfWetRooms) const {
    // Six fields a configuration from field 18 in the 2012 format, five from
    // field 16 in the 2009 one; the first holds its number of wet rooms.
    const int first = is2012() ? 18 : 16;
    const int stride = is2012() ? 6 : 5;
    // A malformed count cannot walk past the end of the line.
    const int fieldCount = LineFieldCount(OriginalStr);
    int offset = -1;
    for (int i = 1; i <= ExhaustConfigsTested; ++i) {
        const int field = (i - 1) * stride + first;
        if (field > fieldCount)
            break;
        // The search goes on after a match, so a later configuration with the same number of wet
        // rooms wins.
        if (LineFieldAsInt(OriginalStr, field) == NumberOfWetRooms)
            offset = field;
    }
    return offset;
}

double TCentralMEV_MVHR_2009::zgetSPF(int NumberOfWetRooms) const {
    const int offset = getOffsetToTestConfig(NumberOfWetRooms);
    if (offset < 0)
        return 0;
    // In the 2012 format the second configuration starts at field 24, so its fan power is field 28
    // and its efficiency field 29; in the 2009 format these are 21, 24 and 25.
    return LineFieldAsReal(OriginalStr, offset + (is2012() ? 4 : 3));
}

double TCentralMEV_MVHR_2009::getEfficiency(int NumberOfWetRooms) const {
    const int offset = getOffsetToTestConfig(NumberOfWetRooms);
    if (offset < 0)
        return 0;
    return LineFieldAsReal(OriginalStr, offset + (is2012() ? 5 : 4));
}

// ---- Decentralised fans ----

void TDeCentralMEV::readProductFields(ProductLineReader& r) {
    // Continues from wherever the caller's reader stands, so each constructor must first consume
    // the fields its own format puts before the manufacturer's name.
    ManuName = r.text();
    Brand = r.text();
    Model = r.text();
    Quaifier = r.text();
    Firstyear = r.text();
    Lastyear = r.text();
    MainType = r.integer();
    DuctingType = r.integer();
    ConfigsTested = r.integer();
}

TDeCentralMEV::TDeCentralMEV(ProductLine Line) {
    ProductLineReader r(OriginalStr = std::move(Line));
    Index = r.integer();
    ManuRef = r.integer();
    readProductFields(r);
}

double TDeCentralMEV::configurationValue(int Configuration, int FirstField, int Stride) const {
    // Also refuses everything when the count was unreadable and so is -1.
    if (Configuration < 1 || Configuration > ConfigsTested)
        return 0;
    return LineFieldAsReal(OriginalStr, FirstField + Stride * (Configuration - 1));
}

// A configuration is its number, its description and its specific fan power,
// from field 12.
double TDeCentralMEV::getEfficiency(int Configuration) const {
    // Configuration 1 is fields 12 to 14, configuration 2 fields 15 to 17.
    return configurationValue(Configuration, 14, 3);
}

TDeCentralMEV_2009::TDeCentralMEV_2009(const QString& Table, ProductLine Line) {
    TableStr = Table;
    ProductLineReader r(OriginalStr = std::move(Line));
    Index = r.integer();
    ManuRef = r.integer();
    if (Table == PcdbTable::T322_427)
        DeCentralMEV_StatusFlag = r.integer();
    Updated = r.text();
    readProductFields(r);
}

// A configuration is its number, its air flow, its description and its
// specific fan power, from field 14 (2012) or 13 (2009).
double TDeCentralMEV_2009::getEfficiency(int Configuration) const {
    // The extra status field moves the 2012 values one place on: configuration 3 is read from
    // field 25 there and from field 24 in the 2009 format.
    return configurationValue(Configuration, TableStr == PcdbTable::T322_427 ? 17 : 16, 4);
}

// ---- Ducting and in-use factors ----

TMVHRDuct_2012::TMVHRDuct_2012(const QString& Table, ProductLine Line) {
    TableStr = Table;
    ProductLineReader r(OriginalStr = std::move(Line));
    Index = r.integer();
    ManuRef = r.integer();
    MVHR_StatusFlag = r.integer();
    Updated = r.text();
    ManuName = r.text();
    Brand = r.text();
    Model = r.text();
    Quaifier = r.text();
    Firstyear = r.text();
    Lastyear = r.text();
    DuctType = r.integer();
}

TMVInUseFactor::TMVInUseFactor(ProductLine Line) {
    ProductLineReader r(OriginalStr = std::move(Line));
    SystemType = r.integer();
    // An empty or unreadable factor becomes -1, not the 0 of a default-constructed record. The
    // five App_ factors repeat the order of the first five.
    SFPFlexDuctAdg = r.real();
    SFPRidgedDuctAdg = r.real();
    SFPNoDuctAdg = r.real();
    MVHREffAdgForUninsulatedDucting = r.real();
    MVHREffAdgForInsulatedDucting = r.real();
    App_SFPFlexDuctAdg = r.real();
    App_SFPRidgedDuctAdg = r.real();
    App_SFPNoDuctAdg = r.real();
    App_MVHREffAdgForUninsulatedDucting = r.real();
    App_MVHREffAdgForInsulatedDucting = r.real();
    Updated = r.text();
}
