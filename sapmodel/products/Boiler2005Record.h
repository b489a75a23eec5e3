#pragma once

#include "sapmodel/products/LineText.h"
#include "sapmodel/products/ProductIdentity.h"

#include "core/CommonTypes.h"

#include <QString>
#include <array>
#include <cstddef>
#include <memory>

class ProductLineReader;

// Test results of a micro-cogeneration package at one plant size ratio. A
// SAP 2005 record holds four of them, columns A to D of its line.
struct TCogenPlantSizeColumn {
    double CogenPlantSizeRatio = 0;
    double CogenAnnualHeatGeneratedForSpaceHeating = 0;
    double CogenAnnualHeatGeneratedForDHW = 0;
    double CogenAuxHeatRequired = 0;
    double CogenHeatingSeasonThermalEff = 0;
    double CogenSummerSeasonThermalEff = 0;
    double CogenHeatingSeasonElecConsumed = 0;
    double CogenSummerSeasonElecConsumed = 0;
    int CogenDaysOfExcessHeating16_9hrs = 0;
    int CogenDaysOfExcessHeating24_9hrs = 0;
    int CogenDaysOfExcessHeating24_16hrs = 0;

    bool operator==(const TCogenPlantSizeColumn&) const = default;
};

// Columns A to D of a micro-cogeneration record's test results. Only the few
// records of that table hold them; every other heat generator reads four
// columns of zeros and carries no more than a pointer.
class TCogenColumns {
public:
    TCogenColumns() = default;
    TCogenColumns(const TCogenColumns& other) { *this = other; }
    TCogenColumns(TCogenColumns&&) noexcept = default;
    TCogenColumns& operator=(const TCogenColumns& other) {
        if (this != &other)
            m_columns = other.m_columns ? std::make_unique<Columns>(*other.m_columns) : nullptr;
        return *this;
    }
    TCogenColumns& operator=(TCogenColumns&&) noexcept = default;

    // Column 0 (A) to 3 (D).
    const TCogenPlantSizeColumn& operator[](std::size_t column) const {
        static const TCogenPlantSizeColumn none;
        return m_columns ? (*m_columns)[column] : none;
    }
    // The four columns, for the record that fills them.
    std::array<TCogenPlantSizeColumn, 4>& fill() {
        if (!m_columns)
            m_columns = std::make_unique<Columns>();
        return *m_columns;
    }

    bool operator==(const TCogenColumns& other) const {
        for (std::size_t i = 0; i < 4; ++i)
            if (!((*this)[i] == other[i]))
                return false;
        return true;
    }

private:
    using Columns = std::array<TCogenPlantSizeColumn, 4>;
    std::unique_ptr<Columns> m_columns;
};

// A heat generator of the SAP 2005 database (bedf2005.dat): gas and oil
// boilers ($103,206), solid fuel boilers ($121,221), range cooker boilers
// ($131,231) and micro-cogeneration ($141,241). Built from the table key and
// the line, both kept, so that a project file can re-create it. The SAP 2009
// and 2012 record TBoiler2009 extends it.
class TBoiler2005 : public TProductIdentity {
public:
    TBoiler2005() = default;
    TBoiler2005(const QString& Table, const QString& Line)
        : TBoiler2005(Table, ProductLine(Line)) {}
    TBoiler2005(const QString& Table, ProductLine Line);
    virtual ~TBoiler2005() = default;
    TBoiler2005(const TBoiler2005&) = default;
    TBoiler2005& operator=(const TBoiler2005&) = default;

    // The efficiency of the boiler: the declared efficiency, or for solid
    // fuel boilers without one the mean of the full-power and part-power test
    // efficiencies, in per cent.
    double getEfficiencyz() const;

    // The field (counted from 1) of a line of the table that holds Model: a
    // list files a record by it before the record is made.
    static int ModelField(const QString& Table);

    LineText Manu;
    LineText ID;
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
    // The declared efficiency.
    double PrivEfficiency = 0;
    int Category = 0;
    int TestGasForLPG = 0;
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

    // Solid fuel boilers.
    double BoilerPowerAtMinBurnRate = 0;
    double FuelInAtFullPower = 0;
    double HeatToWaterAtFullPower = 0;
    double HeatToRoomAtFullPower = 0;
    double FuelInAtPartPower = 0;
    double HeatToWaterAtPartPower = 0;
    double HeatToRoomAtPartPower = 0;
    int PLETestMethod = 0;
    double AdditionalVentilationRate = 0;

    // Range cooker boilers.
    double CaseLossAtFullOutput = 0;
    double FullOutputPower = 0;

    // Micro-cogeneration.
    double CogenPackagePowerBottom = 0;
    double CogenPackagePowerTop = 0;
    int CogenDHWService = 0;
    int CogenSeperateDHWStore = 0;
    int CogenSeperateCirculator = 0;
    // Columns A to D of the test results: CogenColumns[0].CogenPlantSizeRatio
    // is A_CogenPlantSizeRatio, ..., CogenColumns[3]
    // .CogenDaysOfExcessHeating24_16hrs is D_CogenDaysOfExcessHeating24_16hrs.
    TCogenColumns CogenColumns;

    // Warm air units; filled only by TBoiler2009.
    int WA_FanPosition = 0;
    int WA_IntegralWarmAirDistributionFan = 0;
    int WA_WaterPump = 0;
    int WA_HotWaterService = 0;
    int WA_HotWaterServiceType = 0;
    int WA_FlowDirection = 0;
    int WA_HeatExchangerType = 0;
    double WA_SpecificFanPower = 0;
    double WA_PumpElectrcity = 0;
    double WA_StoreLossFactor = 0;
    double WA_WaterHeatingEff = 0;

    bool operator==(const TBoiler2005&) const = default;

protected:
    // The solid fuel rule of getEfficiencyz, shared with the 2009 record.
    double solidFuelEfficiency() const;
    // Runs of fields shared by several formats of both files: the test
    // results that the solid fuel formats end with, and the run from the
    // category to the electrical consumption.
    void readSolidFuelTests(ProductLineReader& r);
    void readCategoryToElectricity(ProductLineReader& r);
};
