/*
 * Turns one line of a SAP 2009 or 2012 product table into a heat generator record, then answers
 * questions about its space-heating efficiency and its integral flue gas heat recovery device. The
 * constructor reads the fields the formats share and passes the same ProductLineReader on to the
 * read function for the table's family. Each read takes the next field, so the order of the
 * statements is the file format: a read added, dropped or swapped shifts every value after it. The
 * key kept in TableStr later selects the efficiency rule and the heat recovery table to search.
 */
#include "sapmodel/products/Boiler2009Record.h"

#include "core/Common.h"
#include "sapmodel/IntegerConversions.h"
#include "sapmodel/products/HeatRecoveryRecords.h"
#include "sapmodel/products/PcdbTableKeys.h"
#include "sapmodel/products/ProductDatabaseLists.h"
#include "sapmodel/products/ProductLineReader.h"

#include <algorithm>

namespace {

// The table key is the key, character for character; compared inline, since every record of
// the list asks it several times.
bool isKey(const QString& table, QLatin1String key) {
    // The loop below runs to the length of key, so equal lengths must be settled first or it could
    // read past the end of table.
    if (table.size() != key.size())
        return false;
    const QChar* text = table.constData();
    for (qsizetype i = 0; i < key.size(); ++i)
        if (text[i].unicode() != key[i].unicode())
            return false;
    return true;
}

bool isOneOf(const QString& table, std::initializer_list<QLatin1String> keys) {
    return std::any_of(keys.begin(), keys.end(),
                       [&table](QLatin1String key) { return isKey(table, key); });
}

// The tables whose lines carry Boiler2009Status after ManuRef, and those that
// carry AMPVersionNumber after Updated.
bool hasStatusField(const QString& table) {
    using namespace PcdbTable;
    // T131_232 is absent on purpose of the format: only T131_233 of the range cooker tables has
    // the extra field. A key added here moves Model in ModelField and the reads of the constructor
    // together.
    return isOneOf(table, {T105_210, T122_224, T131_233, T381_481, T143_243, T391_491});
}
bool hasAMPVersionField(const QString& table) {
    using namespace PcdbTable;
    return isOneOf(table, {T142_242, T143_243});
}

} // namespace

// Must agree with the reads at the start of the constructor. A T104_208 line has Model in field 6,
// T105_210 and T142_242 lines have one optional field before it and give 7, and T143_243 has both
// and gives 8.
int TBoiler2009::ModelField(const QString& Table) {
    // Index, ManuRef, [Boiler2009Status], Updated, [AMPVersionNumber], Manu,
    // Brand, Model
    return 6 + (hasStatusField(Table) ? 1 : 0) + (hasAMPVersionField(Table) ? 1 : 0);
}

TBoiler2009::TBoiler2009(const QString& Table, ProductLine Line) {
    using namespace PcdbTable;
    TableStr = Table;
    // Line is moved from here, so the reader has to work on the stored OriginalStr and not on the
    // parameter.
    ProductLineReader r(OriginalStr = std::move(Line));
    Index = r.integer();
    ManuRef = r.integer();
    if (hasStatusField(Table))
        Boiler2009Status = r.integer();
    Updated = r.text();
    if (hasAMPVersionField(Table))
        AMPVersionNumber = r.text();
    Manu = r.text();
    Brand = r.text();
    Model = r.text();
    Quaifier = r.text();
    // Lines of these four tables go straight from the qualifier to the first year; reading an ID
    // from them would take the year and shift the rest.
    if (!isOneOf(Table, {T142_242, T143_243, T381_481, T391_491}))
        ID = r.text();
    Firstyear = r.text();
    Lastyear = r.text();

    // From here each family has its own layout. A key that matches no branch leaves a record with
    // the common fields only and the defaults for the others.
    if (isKey(Table, T391_491)) {
        StorageHeaters_StorageCapacity = r.real();
        StorageHeaters_OutputPower = r.real();
        StorageHeaters_BoostOutput = r.real();
        StorageHeaters_HeatRetention = r.real();
        StorageHeaters_HighHeatRetention = r.integer();
    } else if (isOneOf(Table, {T104_208, T105_210})) {
        readBoilerFields(r, isKey(Table, T105_210));
    } else if (isKey(Table, T381_481)) {
        readWarmAirFields(r);
    } else if (isOneOf(Table, {T121_227, T121_223, T122_224})) {
        readSolidFuelFields(r);
    } else if (isOneOf(Table, {T131_231, T131_232, T131_233})) {
        readCookerFields(r);
    } else if (isOneOf(Table, {T142_242, T143_243})) {
        readCogenFields(r);
    }
}

// Nine consecutive fields shared by the gas and oil format, which continues after them, and the
// warm air format, whose reading ends with them.
void TBoiler2009::readHotWaterTests(ProductLineReader& r) {
    FuelEnergyForHWTest1 = r.real();
    ElectricalEnergyForHWTest1 = r.real();
    RejectedEnergy_R1_inHWTest1 = r.real();
    StorageLossFactor_F1 = r.real();
    FuelEnergyForHWTest2 = r.real();
    ElectricalEnergyForHWTest2 = r.real();
    RejectedEnergy_R2_inHWTest2 = r.real();
    StorageLossFactorF2 = r.real();
    StorageLossFactorF3 = r.real();
}

void TBoiler2009::readBoilerFields(ProductLineReader& r, bool Is2012) {
    Fuel = r.integer();
    Mounting = r.integer();
    Exposure = r.integer();
    Maintype = r.integer();
    SubsiduaryType = r.text();
    SubsiduaryTypeTable = r.text();
    SubsiduaryTypeIndex = r.text();
    Condensing = r.integer();
    FlueType = r.integer();
    FanAssist = r.integer();
    OutputLo = r.real();
    OutputHi = r.real();
    BoilerClass = r.text();
    AnnualSeasonalEfficiency = r.real();
    SAPWinterSeasonalEfficiency = r.real();
    SAPSummerSeasonalEfficiency = r.real();
    HotWaterEfficiency = r.real();
    // The 2012 format has a second hot water efficiency here and the control capabilities at the
    // end; a 2009 line has neither, so both reads depend on the table.
    if (Is2012)
        HotWaterEfficiency2 = r.real();
    SAP2005SeasonalEfficiency = r.real();
    Category = r.integer();
    TestGasForLPG = r.integer();
    TestCorrectionForLPG = r.integer();
    Equation = r.real();
    Ignition = r.integer();
    Burner = r.integer();
    Elect1 = r.real();
    Elect2 = r.real();
    StoreType = r.integer();
    LossInTest = r.integer();
    SepStore = r.integer();
    StoreVol = r.real();
    StoreSolarVol = r.real();
    InsThick = r.real();
    InsType = r.integer();
    Temp = r.integerAsReal();
    StoreLoss = r.real();
    SeparateDHWTests = r.integer();
    readHotWaterTests(r);
    KeepHot = r.integer();
    khTimer = r.integer();
    khPowerAsStr = r.text();
    // An empty field becomes -1, which keeps "not given" apart from a stated power of 0. The text
    // itself stays in khPowerAsStr.
    khPower = khPowerAsStr.isEmpty() ? -1 : FieldToReal(khPowerAsStr);
    if (Is2012)
        ControlCapabilities = r.text();
}

void TBoiler2009::readWarmAirFields(ProductLineReader& r) {
    Fuel = r.integer();
    Mounting = r.integer();
    WA_HeatExchangerType = r.integer();
    Condensing = r.integer();
    FlueType = r.integer();
    FanAssist = r.integer();
    WA_FanPosition = r.integer();
    WA_FlowDirection = r.integer();
    OutputLo = r.real();
    OutputHi = r.real();
    BoilerClass = r.text();
    WA_IntegralWarmAirDistributionFan = r.integer();
    WA_SpecificFanPower = r.real();
    WA_WaterPump = r.integer();
    WA_PumpElectrcity = r.real();
    Ignition = r.integer();
    Burner = r.integer();
    // Four fields that the record does not keep. They must still be consumed so that the next read
    // lands on the winter efficiency; the two skipped after it serve the same end for the hot
    // water fields.
    r.skip(4);
    SAPWinterSeasonalEfficiency = r.real();
    r.skip(2);
    WA_HotWaterService = r.integer();
    WA_HotWaterServiceType = r.integer();
    StoreVol = r.real();
    InsThick = r.real();
    WA_StoreLossFactor = r.real();
    WA_WaterHeatingEff = r.real();
    SeparateDHWTests = r.integer();
    readHotWaterTests(r);
}

void TBoiler2009::readSolidFuelFields(ProductLineReader& r) {
    Fuel = r.integer();
    Maintype = r.integer();
    FlueType = r.integer();
    FanAssist = r.integer();
    FuelFeed = r.integer();
    OutputLo = r.real();
    OutputHi = r.real();
    BoilerPowerAtMinBurnRate = r.real();
    BoilerClass = r.text();
    // The seasonal efficiencies stay 0 for solid fuel, which is why getSpaceEfficiency sends these
    // tables to solidFuelEfficiency instead.
    PrivEfficiency = r.real();
    Category = r.integer();
    readSolidFuelTests(r);
}

void TBoiler2009::readCookerFields(ProductLineReader& r) {
    Fuel = r.integer();
    Maintype = r.integer();
    Condensing = r.integer();
    FlueType = r.integer();
    FanAssist = r.integer();
    OutputLo = r.real();
    OutputHi = r.real();
    CaseLossAtFullOutput = r.real();
    FullOutputPower = r.real();
    Band = r.text();
    // Relies on the constructor having set TableStr before this call. T131_231 lines hold two
    // fields here, a class and a declared efficiency, where the other two tables hold five
    // efficiencies; both branches end just before the category.
    if (TableStr == PcdbTable::T131_231) {
        BoilerClass = r.text();
        PrivEfficiency = r.real();
    } else {
        AnnualSeasonalEfficiency = r.real();
        SAPWinterSeasonalEfficiency = r.real();
        SAPSummerSeasonalEfficiency = r.real();
        WaterHeatingEfficiency = r.real();
        SAP2005SeasonalEfficiency = r.real();
    }
    readCategoryToElectricity(r);
}

void TBoiler2009::readCogenFields(ProductLineReader& r) {
    Fuel = r.integer();
    Condensing = r.integer();
    FlueType = r.integer();
    ServiceProvision = r.integer();
    HWVessel = r.integer();
    EnergyEffClass = r.text();
    WaterHeatingEffSch2 = r.real();
    NetSpecificEllecConsumedSch2 = r.real();
    WaterHeatingEffSch3 = r.real();
    NetSpecificEllecConsumedSch3 = r.real();
    CogenPackagePowerBottom = r.real();
    CogenPackagePowerTop = r.real();
    HeatingDuration = r.text();
    CogenSeperateCirculator = r.integer();
    // The cap bounds the memory and the reads below: a line that claims 300 sizes is treated as
    // having 256.
    NumberOfPlantSizes = std::min(r.integer(), MaxPlantSizes);
    // With a count of zero or less the three vectors stay empty, without even the unused entry 0.
    if (NumberOfPlantSizes <= 0)
        return;
    // One entry more than the count, so that sizes can be addressed from 1. For 3 plant sizes the
    // vectors get 4 entries and the loop reads 9 fields, three per size, into entries 1 to 3.
    const auto size = static_cast<std::size_t>(NumberOfPlantSizes) + 1;
    CogenPlantSizeRations.assign(size, 0);
    CogenSpaceHeatingEffs.assign(size, 0);
    CogenNetSpecificEllecConsumedSpaceHeating.assign(size, 0);
    for (std::size_t n = 1; n < size; ++n) {
        CogenPlantSizeRations[n] = r.real();
        CogenSpaceHeatingEffs[n] = r.real();
        CogenNetSpecificEllecConsumedSpaceHeating[n] = r.real();
    }
}

double TBoiler2009::getSpaceEfficiency(Seasons Season) const {
    using namespace PcdbTable;
    if (isOneOf(TableStr, {T121_227, T121_223, T122_224}))
        return solidFuelEfficiency();
    // Warm air lines supply only a winter figure, so the season is not looked at; the switch would
    // give 0 for summer.
    if (TableStr == T381_481)
        return SAPWinterSeasonalEfficiency;
    switch (Season) {
    case Seasons::id_Winter:
        return SAPWinterSeasonalEfficiency;
    case Seasons::id_Summer:
        return SAPSummerSeasonalEfficiency;
    default:
        return 0;
    }
}

int TBoiler2009::getControlCompatibilitiesAsInt() const {
    return HexFieldToInt(ControlCapabilities);
}

// SubsiduaryType is filled by readBoilerFields alone, so records of the other families answer
// false.
bool TBoiler2009::getHasIntegralFGHRInDatabase() const {
    return SubsiduaryType == QLatin1String("1");
}

bool TBoiler2009::zgetHasIntegralFGHRInDatabaseWithSubsiduary() const {
    return getHasIntegralFGHRInDatabase() && !SubsiduaryTypeTable.isEmpty() &&
           !SubsiduaryTypeIndex.isEmpty();
}

// Table and Index are written only when the result is true; callers must not use them otherwise.
bool TBoiler2009::integralFGHRReference(QLatin1String& Table, int& Index) const {
    if (!zgetHasIntegralFGHRInDatabaseWithSubsiduary() ||
        (SubsiduaryTypeTable != QLatin1String("312") &&
         SubsiduaryTypeTable != QLatin1String("313")))
        return false;
    // The 312 or 313 on the line only qualifies the reference. Which devices are searched follows
    // from the boiler's own table: a T105_210 boiler leads to T313_413 even if its line says 312,
    // and other boilers lead to T312_412.
    Table = TableStr == PcdbTable::T105_210 ? PcdbTable::T313_413 : PcdbTable::T312_412;
    Index = ValInt(SubsiduaryTypeIndex);
    return true;
}

std::unique_ptr<TFGHR>
TBoiler2009::getIntegralFGHRInDatabase(const StringList<TFGHR>& FGHRList) const {
    QLatin1String key;
    int index = 0;
    if (!integralFGHRReference(key, index))
        return {};
    for (int i = 0; i < FGHRList.count(); ++i) {
        const TFGHR* device = FGHRList.object(i);
        // Index and table must both match, since the index alone does not tell a 2009 device from
        // a 2012 one. The first match in list order wins, and the caller gets a copy independent
        // of the list.
        if (device != nullptr && device->Index == index && device->TableStr == key)
            return std::make_unique<TFGHR>(*device);
    }
    return {};
}

std::unique_ptr<TFGHR> TBoiler2009::getIntegralFGHRInDatabase() const {
    QLatin1String key;
    int index = 0;
    if (!integralFGHRReference(key, index))
        return {};
    // Same reference as in the overload above, but the lookup is left to the global list, so the
    // database has to be loaded for a device to be found.
    if (const TFGHR* device = gProductDatabase.GlobalFGHRList.findByIndex(index, QString(key)))
        return std::make_unique<TFGHR>(*device);
    return {};
}
