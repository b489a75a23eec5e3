/*
 * Turns record lines of the product database into rows. Each constructor moves its line into
 * OriginalStr, then takes the fields one after another from a reader on it. The order of the
 * statements is therefore the field order of the format, and swapping or dropping one shifts every
 * later value.
 */
#include "sapmodel/products/PcdbTableRecords.h"

#include "sapmodel/products/ProductLineReader.h"

TTable191Fuel2005::TTable191Fuel2005(ProductLine Line) {
    ProductLineReader r(OriginalStr = std::move(Line));
    Table191Fuel2005FuelCategory = r.integer();
    Table191Fuel2005Fuel = r.integer();
    Table191Fuel2005AdditionalPoundsStandingCharge = r.integer();
    Table191Fuel2005FuelPricePencePerKW = r.real();
    AmmendDate = r.text();
}

TTable171PostcodeRegion::TTable171PostcodeRegion(ProductLine Line) {
    ProductLineReader r(OriginalStr = std::move(Line));
    AreaCode = r.text();
    District = r.text();
    ClimateRegionCode = r.integer();
    CountryCode = r.integer();
    HeightAboveSea = r.integer();
    WindSpeed = r.real();
    AmmendDate = r.text();
}

TTable171PostcodeRegion2012::TTable171PostcodeRegion2012(ProductLine Line) {
    ProductLineReader r(OriginalStr = std::move(Line));
    Area = r.text();
    District = r.text();
    Updated = r.text();
    Region = r.integer();
    Country = r.integer();
    AreaValues = r.integer();
    Height = r.real();
    Latitude = r.real();
    Longitude = r.real();
    // The monthly values follow as three runs of twelve: fields 10 to 21 are temperatures, 22 to
    // 33 wind speeds and 34 to 45 solar radiation.
    for (Double12Array* months : {&ExternalTemperaturers, &WindSpeeds, &SolarRadiations})
        for (double& value : *months)
            value = r.real();
}

// A record line does not carry its table's key, so the caller passes it.
TTable181Cost::TTable181Cost(const QString& Table, ProductLine Line) : TableStr(Table) {
    ProductLineReader r(OriginalStr = std::move(Line));
    Item = r.text();
    Rec = r.integer();
    Range = r.integer();
    CostType = r.integer();
    Alow = r.real();
    Blow = r.real();
    Ahigh = r.real();
    Bhigh = r.real();
    AmmendDate = r.text();
}
