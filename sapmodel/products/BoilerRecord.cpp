/*
 * Fills a SAP 9.70 boiler record from its line, one field after another in file order, so the
 * sequence of reads must match the format exactly.
 */
#include "sapmodel/products/BoilerRecord.h"

#include "sapmodel/products/ProductLineReader.h"

TBoiler::TBoiler(ProductLine Line) {
    // The line is stored first because the move empties the parameter's claim to it; the reader
    // then works on the record's own copy.
    ProductLineReader r(OriginalStr = std::move(Line));
    Index = r.integer();
    ManuRef = r.integer();
    Manu = r.text();
    Model = r.text();
    Quaifier = r.text();
    ID = r.text();
    Firstyear = r.text();
    Lastyear = r.text();
    Fuel = r.integer();
    Mounting = r.integer();
    Exposure = r.integer();
    Maintype = r.integer();
    Condensing = r.integer();
    FlueType = r.integer();
    FanAssist = r.integer();
    OutputLo = r.real();
    OutputHi = r.real();
    Band = r.text();
    BoilerClass = r.text();
    Efficiency = r.real();
    Category = r.integer();
    TestGas = r.integer();
    Equation = r.real();
    Ignition = r.integer();
    Burner = r.integer();
    Elect1 = r.real();
    Elect2 = r.real();
    StoreType = r.integer();
    LossInTest = r.integer();
    SepStore = r.integer();
    StoreVol = r.real();
    InsThick = r.real();
    InsType = r.integer();
    Temp = r.integerAsReal();
    StoreLoss = r.real();
    KeepHot = r.integer();
    khTimer = r.integer();
    khPower = r.real();
    // In this format the update date closes the line, whereas TBoiler2009 reads it near the start.
    Updated = r.text();
}
