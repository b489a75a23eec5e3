/*
 * Turns one product line of a boiler table into a record and works out the efficiency to use for
 * it. The constructor reads the fields strictly in sequence, first those shared by all tables and
 * then the layout chosen by the table key, with two helpers for longer runs of fields. The key is
 * kept in the record because the efficiency getter later depends on it: solid fuel records may
 * need a calculation from their test results, while other records return the stored figure.
 */
#include "sapmodel/products/Boiler2005Record.h"

#include "core/Common.h"
#include "sapmodel/products/PcdbTableKeys.h"
#include "sapmodel/products/ProductLineReader.h"

int TBoiler2005::ModelField(const QString&) {
    // Counted from one, and the same for every table because Model comes before the layouts
    // diverge.
    return 5; // after Index, ManuRef, Manu and Brand
}

TBoiler2005::TBoiler2005(const QString& Table, ProductLine Line) {
    TableStr = Table;
    // The line is moved into OriginalStr first and the reader works from that member; Line must
    // not be used afterwards. Each read takes the next field, so the order of the statements below
    // is the file layout.
    ProductLineReader r(OriginalStr = std::move(Line));
    Index = r.integer();
    ManuRef = r.integer();
    Manu = r.text();
    Brand = r.text();
    Model = r.text();
    Quaifier = r.text();
    ID = r.text();
    Firstyear = r.text();
    Lastyear = r.text();
    Fuel = r.integer();

    if (Table == PcdbTable::T103_206) {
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
        PrivEfficiency = r.real();
        readCategoryToElectricity(r);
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
    } else if (Table == PcdbTable::T121_221) {
        Maintype = r.integer();
        FlueType = r.integer();
        FanAssist = r.integer();
        OutputLo = r.real();
        OutputHi = r.real();
        BoilerPowerAtMinBurnRate = r.real();
        Band = r.text();
        BoilerClass = r.text();
        PrivEfficiency = r.real();
        // Category is read here because the fields after it differ from those of
        // readCategoryToElectricity.
        Category = r.integer();
        readSolidFuelTests(r);
    } else if (Table == PcdbTable::T131_231) {
        Maintype = r.integer();
        Condensing = r.integer();
        FlueType = r.integer();
        FanAssist = r.integer();
        OutputLo = r.real();
        OutputHi = r.real();
        CaseLossAtFullOutput = r.real();
        FullOutputPower = r.real();
        Band = r.text();
        BoilerClass = r.text();
        PrivEfficiency = r.real();
        readCategoryToElectricity(r);
    } else if (Table == PcdbTable::T141_241) {
        Maintype = r.integer();
        Condensing = r.integer();
        FlueType = r.integer();
        CogenPackagePowerBottom = r.real();
        CogenPackagePowerTop = r.real();
        Band = r.text();
        BoilerClass = r.text();
        CogenDHWService = r.integer();
        CogenSeperateDHWStore = r.integer();
        CogenSeperateCirculator = r.integer();
        // Each column takes eleven consecutive values, so adding or dropping a read shifts every
        // later column and Updated.
        for (TCogenPlantSizeColumn& column : CogenColumns.fill()) {
            column.CogenPlantSizeRatio = r.real();
            column.CogenAnnualHeatGeneratedForSpaceHeating = r.real();
            column.CogenAnnualHeatGeneratedForDHW = r.real();
            column.CogenAuxHeatRequired = r.real();
            column.CogenHeatingSeasonThermalEff = r.real();
            column.CogenSummerSeasonThermalEff = r.real();
            column.CogenHeatingSeasonElecConsumed = r.real();
            column.CogenSummerSeasonElecConsumed = r.real();
            column.CogenDaysOfExcessHeating16_9hrs = r.integer();
            column.CogenDaysOfExcessHeating24_9hrs = r.integer();
            column.CogenDaysOfExcessHeating24_16hrs = r.integer();
        }
    } else {
        // A table this record does not know: only the fields all share.
        return;
    }
    // Last field of the four known layouts; an unknown table has returned before this.
    Updated = r.text();
}

void TBoiler2005::readSolidFuelTests(ProductLineReader& r) {
    FuelInAtFullPower = r.real();
    HeatToWaterAtFullPower = r.real();
    HeatToRoomAtFullPower = r.real();
    FuelInAtPartPower = r.real();
    HeatToWaterAtPartPower = r.real();
    HeatToRoomAtPartPower = r.real();
    PLETestMethod = r.integer();
    Burner = r.integer();
    Elect1 = r.real();
    Elect2 = r.real();
    AdditionalVentilationRate = r.real();
}

// Seven consecutive fields shared by the T103_206 and T131_231 layouts.
void TBoiler2005::readCategoryToElectricity(ProductLineReader& r) {
    Category = r.integer();
    TestGasForLPG = r.integer();
    Equation = r.real();
    Ignition = r.integer();
    Burner = r.integer();
    Elect1 = r.real();
    Elect2 = r.real();
}

// A stated efficiency above 0 wins. Otherwise the result is the mean of the full and part load
// efficiencies, as a percentage.
double TBoiler2005::solidFuelEfficiency() const {
    if (PrivEfficiency > 0)
        return PrivEfficiency;
    const double full = Over(HeatToWaterAtFullPower + HeatToRoomAtFullPower, FuelInAtFullPower);
    // Part load counts only when both heat outputs are above 0; otherwise it is taken as 95% of
    // full load. With 20 in, 12 to water and 4 to the room, full is 0.8, the assumed part is 0.76
    // and the result is 78.
    const double part =
        HeatToWaterAtPartPower > 0 && HeatToRoomAtPartPower > 0
            ? Over(HeatToWaterAtPartPower + HeatToRoomAtPartPower, FuelInAtPartPower)
            : 0.95 * full;
    return (full + part) / 2 * 100;
}

double TBoiler2005::getEfficiencyz() const {
    if (TableStr == PcdbTable::T121_221)
        return solidFuelEfficiency();
    return PrivEfficiency;
}
