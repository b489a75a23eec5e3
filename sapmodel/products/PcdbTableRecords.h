#pragma once

#include "sapmodel/products/LineText.h"

#include "sapmodel/tables/SapMonthArrays.h"

#include <QString>

// Rows of the data tables of the product characteristics database: fuel
// prices, postcode regions (with their climate in the SAP 2012 file) and
// indicative costs of improvements. Each keeps its line as read (and the
// table key where its constructor takes one) and is rebuilt from them.

// A fuel price ($191,291 of the SAP 2005 file, $191,292 of the later ones).
class TTable191Fuel2005 {
public:
    TTable191Fuel2005() = default;
    explicit TTable191Fuel2005(const QString& Line) : TTable191Fuel2005(ProductLine(Line)) {}
    explicit TTable191Fuel2005(ProductLine Line);

    ProductLine OriginalStr;

    int Table191Fuel2005FuelCategory = 0;
    int Table191Fuel2005Fuel = 0;
    int Table191Fuel2005AdditionalPoundsStandingCharge = 0;
    double Table191Fuel2005FuelPricePencePerKW = 0;
    LineText AmmendDate;

    bool operator==(const TTable191Fuel2005&) const = default;
};

// A postcode district of the SAP 2009 file ($171,271).
class TTable171PostcodeRegion {
public:
    TTable171PostcodeRegion() = default;
    explicit TTable171PostcodeRegion(const QString& Line)
        : TTable171PostcodeRegion(ProductLine(Line)) {}
    explicit TTable171PostcodeRegion(ProductLine Line);

    ProductLine OriginalStr;

    LineText AreaCode;
    LineText District;
    int ClimateRegionCode = 0;
    int CountryCode = 0;
    int HeightAboveSea = 0;
    double WindSpeed = 0;
    LineText AmmendDate;

    bool operator==(const TTable171PostcodeRegion&) const = default;
};

// A postcode district of the SAP 2012 file with its monthly climate
// ($172,272). A SAP 2012 dwelling keeps the one of its postcode.
class TTable171PostcodeRegion2012 {
public:
    TTable171PostcodeRegion2012() = default;
    explicit TTable171PostcodeRegion2012(const QString& Line)
        : TTable171PostcodeRegion2012(ProductLine(Line)) {}
    explicit TTable171PostcodeRegion2012(ProductLine Line);

    ProductLine OriginalStr;

    LineText Area;
    LineText District;
    LineText Updated;
    int Region = 0;
    int Country = 0;
    int AreaValues = 0;
    double Height = 0;
    double Latitude = 0;
    double Longitude = 0;
    // January first.
    Double12Array ExternalTemperaturers{};
    Double12Array WindSpeeds{};
    Double12Array SolarRadiations{};
    // Not a field of this format.
    LineText AmmendDate;

    bool operator==(const TTable171PostcodeRegion2012&) const = default;
};

// An indicative cost of an improvement ($181,281 of the SAP 2009 file,
// $181,283 of the SAP 2012 file).
class TTable181Cost {
public:
    TTable181Cost() = default;
    TTable181Cost(const QString& Table, const QString& Line)
        : TTable181Cost(Table, ProductLine(Line)) {}
    TTable181Cost(const QString& Table, ProductLine Line);

    QString TableStr;
    ProductLine OriginalStr;

    LineText Item;
    int Rec = 0;
    int Range = 0;
    int CostType = 0;
    double Alow = 0;
    double Blow = 0;
    double Ahigh = 0;
    double Bhigh = 0;
    LineText AmmendDate;

    bool operator==(const TTable181Cost&) const = default;
};
