// One record line of the product characteristics database, read into the
// record of its table as the database loader reads it, and re-created from
// the table key and the line it keeps, as a project file re-creates the
// product records of its dwellings. The re-created record must equal the
// first, and each is asked what the calculations ask of it.
//
// An input that starts with "$" is a table header and a record line: the
// header's table and format pick the record, as they do in a database file.
// Any other input is one line, read under every table header (so a line of a
// real file is a seed for every format).

#include "core/text/TextCodec1252.h"
#include "fuzz/support/FuzzSupport.h"
#include "sapmodel/products/PcdbTableKeys.h"
#include "sapmodel/products/ProductDatabaseLists.h"

#include <QStringList>
#include <array>

namespace {

using namespace PcdbTable;

// Numbers of wet rooms, configurations and heat sources asked for: a few
// beyond what a record holds on both sides.
constexpr int kFirstAsked = -2;
constexpr int kLastAsked = 12;

template <class Record> Record ReadRecord(const QString& key, const QString& line) {
    if constexpr (std::is_constructible_v<Record, const QString&, const QString&>)
        return Record(key, line);
    else
        return Record(line);
}

// Read, then re-created from what it keeps: the same record.
template <class Record> Record ReadAndRecreate(const QString& key, const QString& line) {
    Record record = ReadRecord<Record>(key, line);
    FUZZ_CHECK(record.OriginalStr == line);
    if constexpr (std::is_constructible_v<Record, const QString&, const QString&>) {
        FUZZ_CHECK(record.TableStr == key);
        FUZZ_CHECK(Record(record.TableStr, record.OriginalStr.toString()) == record);
    } else {
        FUZZ_CHECK(Record(record.OriginalStr.toString()) == record);
    }
    return record;
}

void AskBoiler2005(const TBoiler2005& boiler) {
    boiler.getEfficiencyz();
}

void AskBoiler2009(const TBoiler2009& boiler, const QString& line) {
    AskBoiler2005(boiler);
    for (const Seasons season : {Seasons::id_Winter, Seasons::id_Summer, Seasons::id_AnySeason})
        boiler.getSpaceEfficiency(season);
    boiler.getControlCompatibilitiesAsInt();
    const auto size = static_cast<std::size_t>(TBoiler2009::MaxPlantSizes) + 1;
    FUZZ_CHECK(boiler.CogenPlantSizeRations.size() <= size);
    FUZZ_CHECK(boiler.CogenSpaceHeatingEffs.size() <= size);
    FUZZ_CHECK(boiler.CogenNetSpecificEllecConsumedSpaceHeating.size() <= size);

    // Its integral flue gas heat recovery device, from a list that holds the
    // same line as a device of either table.
    StringList<TFGHR> devices(true);
    devices.add(QString(), std::make_unique<TFGHR>(QString(T312_412), line));
    devices.add(QString(), std::make_unique<TFGHR>(QString(T313_413), line));
    if (const auto device = boiler.getIntegralFGHRInDatabase(devices)) {
        FUZZ_CHECK(boiler.zgetHasIntegralFGHRInDatabaseWithSubsiduary());
        FUZZ_CHECK(device->OriginalStr == line);
    }
}

void AskHeatPump(const THeatPump2009& pump) {
    const THeatPump2009::Table2* tables[] = {
        &pump.HeatPumpPlantSizeRations, &pump.HeatPumpSpaceHeatingEffs,
        &pump.HeatPumpNetSpecificEllecConsumedSpaceHeating, &pump.HeatPumpRunningHours};
    for (const THeatPump2009::Table2* table : tables) {
        FUZZ_CHECK(table->size() <= THeatPump2009::MaxAirFlowRates + 1u);
        for (const auto& row : *table)
            FUZZ_CHECK(row.size() <= THeatPump2009::MaxPlantSizeRatios + 1u);
    }
}

void AskFGHR(const TFGHR& device) {
    device.getSummaryStr();
    FUZZ_CHECK(device.Coefficients.size() <= 7u * TFGHR::MaxEquations + 1);
    for (const bool combi : {false, true})
        for (const double demand : {-1.0, 0.0, 50.0, 150.0, 250.0, 400.0, 1e9})
            device.getCoefs(combi, demand);
}

void AskCentral(const TCentralMEV_MVHR& unit) {
    for (int rooms = kFirstAsked; rooms <= kLastAsked; ++rooms) {
        unit.zgetSPF(rooms);
        unit.getEfficiency(rooms);
    }
}

void AskCentral2009(const TCentralMEV_MVHR_2009& unit) {
    AskCentral(unit);
    for (int rooms = kFirstAsked; rooms <= kLastAsked; ++rooms)
        unit.getOffsetToTestConfig(rooms);
}

void AskDecentral(const TDeCentralMEV& fan) {
    for (int configuration = kFirstAsked; configuration <= kLastAsked; ++configuration)
        fan.getEfficiency(configuration);
}

void AskNetwork(const TComHeatingNetwork& network) {
    network.getSummaryStr();
    for (int group = kFirstAsked; group <= kLastAsked; ++group) {
        network.getHeatSourceCode(group);
        network.getFuelCode(group);
        network.getFuelDescription(group);
        network.getHeatEff(group);
        network.getPowerEff(group);
        network.getHeatFraction(group);
        network.getEmmFactor(group);
        network.getFuelFactor(group);
    }
}

void AskControl(const THeatingControl& control) {
    control.getSummaryStr();
    control.getHeatGeneratorControlRequirementsAsInt();
}

using Reader = void (*)(const QString& key, const QString& line);

template <class Record> void Plain(const QString& key, const QString& line) {
    ReadAndRecreate<Record>(key, line);
}
void Boiler2005(const QString& key, const QString& line) {
    AskBoiler2005(ReadAndRecreate<TBoiler2005>(key, line));
}
void Boiler2009(const QString& key, const QString& line) {
    AskBoiler2009(ReadAndRecreate<TBoiler2009>(key, line), line);
}
void HeatPump(const QString& key, const QString& line) {
    AskHeatPump(ReadAndRecreate<THeatPump2009>(key, line));
}
void FGHR(const QString& key, const QString& line) {
    AskFGHR(ReadAndRecreate<TFGHR>(key, line));
}
void WWHR(const QString& key, const QString& line) {
    ReadAndRecreate<TWWHR>(key, line).getSummaryStr();
}
void Central(const QString& key, const QString& line) {
    AskCentral(ReadAndRecreate<TCentralMEV_MVHR>(key, line));
}
void Central2009(const QString& key, const QString& line) {
    AskCentral2009(ReadAndRecreate<TCentralMEV_MVHR_2009>(key, line));
}
void Decentral(const QString& key, const QString& line) {
    AskDecentral(ReadAndRecreate<TDeCentralMEV>(key, line));
}
void Decentral2009(const QString& key, const QString& line) {
    AskDecentral(ReadAndRecreate<TDeCentralMEV_2009>(key, line));
}
void Network(const QString& key, const QString& line) {
    AskNetwork(ReadAndRecreate<TComHeatingNetwork>(key, line));
}
void Control(const QString& key, const QString& line) {
    AskControl(ReadAndRecreate<THeatingControl>(key, line));
}

struct Table {
    QLatin1String key;
    Reader read;
};

// Every table the loader reads, with the record it reads it into.
const Table kTables[] = {
    {T101_204, Plain<TBoiler>},
    {T102_205, Plain<TBoilerMaker>},
    {T102_207, Plain<TBoilerMaker2005>},
    {T301_207, Plain<TBoilerMaker2005>},
    {T103_206, Boiler2005},
    {T121_221, Boiler2005},
    {T131_231, Boiler2005},
    {T141_241, Boiler2005},
    {T191_291, Plain<TTable191Fuel2005>},
    {T321_421, Central},
    {T322_422, Decentral},
    {T104_208, Boiler2009},
    {T121_227, Boiler2009},
    {T121_223, Boiler2009},
    {T131_232, Boiler2009},
    {T142_242, Boiler2009},
    {T361_462, HeatPump},
    {T312_412, FGHR},
    {T351_451, WWHR},
    {T321_425, Central2009},
    {T322_424, Decentral2009},
    {T329_430, Plain<TMVInUseFactor>},
    {T191_292, Plain<TTable191Fuel2005>},
    {T181_281, Plain<TTable181Cost>},
    {T171_271, Plain<TTable171PostcodeRegion>},
    {T105_210, Boiler2009},
    {T122_224, Boiler2009},
    {T131_233, Boiler2009},
    {T143_243, Boiler2009},
    {T381_481, Boiler2009},
    {T391_491, Boiler2009},
    {T362_464, HeatPump},
    {T313_413, FGHR},
    {T353_453, WWHR},
    {T323_426, Central2009},
    {T322_427, Decentral2009},
    {T341_441, Plain<TMVHRDuct_2012>},
    {T371_471, Control},
    {T501_601, Network},
    {T172_272, Plain<TTable171PostcodeRegion2012>},
    {T181_283, Plain<TTable181Cost>},
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzStart();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The database file is read whole and cut into lines, each without its
    // line end.
    QStringList lines = DecodeTextFileContents(FuzzBytes(data, size)).split(u'\n');
    for (QString& line : lines)
        if (line.endsWith(u'\r'))
            line.chop(1);

    if (lines.size() >= 2 && lines.first().startsWith(u'$')) {
        // The header's first two fields: "$105,210,...".
        const QStringList header = lines.first().split(u',');
        const QString key = header.value(0) + u',' + header.value(1);
        for (const Table& table : kTables)
            if (key == table.key)
                table.read(key, lines.at(1));
        return 0;
    }
    for (const Table& table : kTables)
        table.read(QString(table.key), lines.first());
    return 0;
}
