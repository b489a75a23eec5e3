#pragma once

#include "sapmodel/products/LineText.h"
#include "sapmodel/products/ProductIdentity.h"

#include <QString>

class ProductLineReader;

// Ventilation products of the product characteristics database: central
// extract and heat-recovery units, decentralised extract fans, heat-recovery
// ducting and the in-use factors of ventilation systems. Each record keeps its
// line as read (and the table key where its constructor takes one) and is
// rebuilt from them. The values of the tested configurations are read from the
// kept line on each call.

// A central MEV or MVHR unit of the SAP 2005 file ($321,421).
class TCentralMEV_MVHR : public TProductIdentity {
public:
    TCentralMEV_MVHR() = default;
    TCentralMEV_MVHR(const QString& Table, const QString& Line)
        : TCentralMEV_MVHR(Table, ProductLine(Line)) {}
    TCentralMEV_MVHR(const QString& Table, ProductLine Line);
    virtual ~TCentralMEV_MVHR() = default;
    // The field (counted from 1) of a line of the table that holds Model.
    static int ModelField(const QString& Table);
    TCentralMEV_MVHR(const TCentralMEV_MVHR&) = default;
    TCentralMEV_MVHR& operator=(const TCentralMEV_MVHR&) = default;

    // Specific fan power and heat-exchanger efficiency tested with
    // NumberOfWetRooms wet rooms; 0 when no configuration was tested for it.
    virtual double zgetSPF(int NumberOfWetRooms) const;
    virtual double getEfficiency(int NumberOfWetRooms) const;

    LineText ManuName;
    int MainType = 0;
    int DuctingType = 0;
    int ExhaustConfigsTested = 0;

    bool operator==(const TCentralMEV_MVHR&) const = default;
};

// A central MEV or MVHR unit of the SAP 2009 ($321,425) and 2012 ($323,426)
// files; both share one list.
class TCentralMEV_MVHR_2009 : public TCentralMEV_MVHR {
public:
    TCentralMEV_MVHR_2009() = default;
    TCentralMEV_MVHR_2009(const QString& Table, const QString& Line)
        : TCentralMEV_MVHR_2009(Table, ProductLine(Line)) {}
    TCentralMEV_MVHR_2009(const QString& Table, ProductLine Line);
    // The field (counted from 1) of a line of the table that holds Model.
    static int ModelField(const QString& Table);

    double zgetSPF(int NumberOfWetRooms) const override;
    double getEfficiency(int NumberOfWetRooms) const override;
    // Field number (counted from 1) of the last tested configuration whose
    // number of wet rooms is NumberOfWetRooms; -1 when there is none.
    int getOffsetToTestConfig(int NumberOfWetRooms) const;

    int CentralMEV_StatusFlag = 0;
    int IntegralOnly = 0;
    int TestDuctSize = 0;
    int SummerByPass = 0;
    LineText TestFlowRatesBasis;

    bool operator==(const TCentralMEV_MVHR_2009&) const = default;

private:
    bool is2012() const;
};

// A decentralised extract fan of the SAP 2005 file ($322,422).
class TDeCentralMEV : public TProductIdentity {
public:
    TDeCentralMEV() = default;
    explicit TDeCentralMEV(const QString& Line) : TDeCentralMEV(ProductLine(Line)) {}
    explicit TDeCentralMEV(ProductLine Line);
    virtual ~TDeCentralMEV() = default;
    TDeCentralMEV(const TDeCentralMEV&) = default;
    TDeCentralMEV& operator=(const TDeCentralMEV&) = default;

    // Specific fan power of tested configuration Configuration (1 ..
    // ConfigsTested; callers name it by the number of wet rooms); 0 for a
    // configuration the record does not list.
    virtual double getEfficiency(int Configuration) const;

    LineText ManuName;
    int MainType = 0;
    int DuctingType = 0;
    int ConfigsTested = 0;

    bool operator==(const TDeCentralMEV&) const = default;

protected:
    // The fields from the manufacturer's name to the number of
    // configurations, which all three formats share.
    void readProductFields(ProductLineReader& r);
    // Specific fan power at field FirstField + Stride x (Configuration - 1).
    double configurationValue(int Configuration, int FirstField, int Stride) const;
};

// A decentralised extract fan of the SAP 2009 ($322,424) and 2012 ($322,427)
// files; both share one list.
class TDeCentralMEV_2009 : public TDeCentralMEV {
public:
    TDeCentralMEV_2009() = default;
    TDeCentralMEV_2009(const QString& Table, const QString& Line)
        : TDeCentralMEV_2009(Table, ProductLine(Line)) {}
    TDeCentralMEV_2009(const QString& Table, ProductLine Line);

    double getEfficiency(int Configuration) const override;

    int DeCentralMEV_StatusFlag = 0;

    bool operator==(const TDeCentralMEV_2009&) const = default;
};

// Heat-recovery ducting of the SAP 2012 file ($341,441).
class TMVHRDuct_2012 : public TProductIdentity {
public:
    TMVHRDuct_2012() = default;
    TMVHRDuct_2012(const QString& Table, const QString& Line)
        : TMVHRDuct_2012(Table, ProductLine(Line)) {}
    TMVHRDuct_2012(const QString& Table, ProductLine Line);

    int MVHR_StatusFlag = 0;
    LineText ManuName;
    int DuctType = 0;

    bool operator==(const TMVHRDuct_2012&) const = default;
};

// In-use factors of a mechanical ventilation system type ($329,430).
class TMVInUseFactor {
public:
    TMVInUseFactor() = default;
    explicit TMVInUseFactor(const QString& Line) : TMVInUseFactor(ProductLine(Line)) {}
    explicit TMVInUseFactor(ProductLine Line);

    ProductLine OriginalStr;

    int SystemType = 0;
    double SFPFlexDuctAdg = 0;
    double SFPRidgedDuctAdg = 0;
    double SFPNoDuctAdg = 0;
    double MVHREffAdgForUninsulatedDucting = 0;
    double MVHREffAdgForInsulatedDucting = 0;
    double App_SFPFlexDuctAdg = 0;
    double App_SFPRidgedDuctAdg = 0;
    double App_SFPNoDuctAdg = 0;
    double App_MVHREffAdgForUninsulatedDucting = 0;
    double App_MVHREffAdgForInsulatedDucting = 0;
    LineText Updated;

    bool operator==(const TMVInUseFactor&) const = default;
};
