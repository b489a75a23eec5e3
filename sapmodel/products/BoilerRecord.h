#pragma once

#include "sapmodel/products/LineText.h"

#include <QString>

// A boiler of the SAP 9.70 database (bedf.dat, table $101,204), one line of
// it. The record keeps the line as read and can be rebuilt from it alone.
class TBoiler {
public:
    TBoiler() = default;
    explicit TBoiler(const QString& Line) : TBoiler(ProductLine(Line)) {}
    explicit TBoiler(ProductLine Line);

    ProductLine OriginalStr;

    int Index = 0;
    int ManuRef = 0;
    LineText Manu;
    LineText Model;
    LineText Quaifier;
    LineText ID;
    LineText Firstyear;
    LineText Lastyear;
    int Fuel = 0;
    int Mounting = 0;
    int Exposure = 0;
    int Maintype = 0;
    int Condensing = 0;
    int FlueType = 0;
    int FanAssist = 0;
    double OutputLo = 0;
    double OutputHi = 0;
    LineText Band;
    LineText BoilerClass;
    double Efficiency = 0;
    int Category = 0;
    int TestGas = 0;
    double Equation = 0;
    int Ignition = 0;
    int Burner = 0;
    double Elect1 = 0;
    double Elect2 = 0;
    int StoreType = 0;
    int LossInTest = 0;
    int SepStore = 0;
    double StoreVol = 0;
    double InsThick = 0;
    int InsType = 0;
    double Temp = 0;
    double StoreLoss = 0;
    int KeepHot = 0;
    int khTimer = 0;
    double khPower = 0;
    LineText Updated;

    bool operator==(const TBoiler&) const = default;
};
