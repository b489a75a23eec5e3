#pragma once

#include "sapmodel/products/LineText.h"
#include "sapmodel/products/ProductIdentity.h"

#include <QString>
#include <vector>

// Heat recovery devices of the product characteristics database: flue gas
// heat recovery (TFGHR) and waste water heat recovery (TWWHR). Each keeps its
// table key and line and is rebuilt from them; the 2009 and 2012 records of
// a kind share one list and are told apart by TableStr.

// The coefficients of the two equation rows around a monthly space-heating
// demand: the row at or below it, then the row above it.
struct TFGHRCoefs {
    double a1 = 0;
    double b1 = 0;
    double c1 = 0;
    double Qspm1 = 0;
    double a2 = 0;
    double b2 = 0;
    double c2 = 0;
    double Qspm2 = 0;

    bool operator==(const TFGHRCoefs&) const = default;
};

// A flue gas heat recovery device ($312,412 of the SAP 2009 file, $313,413 of
// the SAP 2012 file).
class TFGHR : public TProductIdentity {
public:
    TFGHR() = default;
    TFGHR(const QString& Table, const QString& Line) : TFGHR(Table, ProductLine(Line)) {}
    TFGHR(const QString& Table, ProductLine Line);
    // The field (counted from 1) of a line of the table that holds Model.
    static int ModelField(const QString& Table);

    // "Brand Model Qualifier"; empty when the record holds no line.
    QString getSummaryStr() const;
    // The coefficients of the first set (an instantaneous combination boiler
    // without keep-hot) or of the second set, of the rows around Qspm.
    TFGHRCoefs getCoefs(bool InInstCombiWithOUTKeepHot, double Qspm) const;

    int FGHR_StatusFlag = 0;
    LineText Manu;
    int ApplicableFuel = 0;
    int TestFuel = 0;
    LineText ApplicableBoilerTypes;
    int IntegralOnly = 0;
    int HeatStore = 0;
    double HeatStoreTotalVolume = 0;
    double HeatStoreRecaputuredVolume = 0;
    double HeatStoreLossRate = 0;
    double DirectTotalHeatTecovered = 0;
    double DirectUsefulHeatRecovered = 0;
    double PowerConsumption = 0;
    int PhotovoltaicModule = 0;
    double CableLoss = 0;
    int NumberOfEquations = 0;
    // Seven values per equation row from entry 1: the monthly space-heating
    // demand Qspm at which the row applies, then a, b, c of the first and of
    // the second set. Rows rise in Qspm. Entry 0 is not used; empty when the
    // record has no equations.
    std::vector<double> Coefficients;

    bool operator==(const TFGHR&) const = default;

    // Equation rows kept at most, whatever a malformed line claims.
    static constexpr int MaxEquations = 256;
};

// A waste water heat recovery system ($351,451 of the SAP 2009 file,
// $353,453 of the SAP 2012 file).
class TWWHR : public TProductIdentity {
public:
    TWWHR() = default;
    TWWHR(const QString& Table, const QString& Line) : TWWHR(Table, ProductLine(Line)) {}
    TWWHR(const QString& Table, ProductLine Line);
    // The field (counted from 1) of a line of the table that holds Model.
    static int ModelField(const QString& Table);

    // "Brand Model Qualifier efficiency utilisation" (two decimals each);
    // empty when the record holds no line.
    QString getSummaryStr() const;

    int WWHR_StatusFlag = 0;
    LineText Manu;
    int WWHRInstantaneousOrStorage = -1;
    LineText WWHRSystemType;
    LineText WWHRStorageType;
    double MixerShowerEfficiency = 0;
    double MixerShowerUtilisationFactor = 0;
    double WWHRWasteWaterFraction = 0;
    LineText WWHRTestDedicatedVolume;
    LineText WWHRLowDedicatedVolume;
    LineText WWHRHighDedicatedVolume;
    double WWHRElectricityConsumption = 0;

    bool operator==(const TWWHR&) const = default;
};
