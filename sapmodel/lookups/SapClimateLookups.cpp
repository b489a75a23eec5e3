#include "sapmodel/lookups/SapClimateLookups.h"

#include "core/Common.h"
#include "sapmodel/tables/SapTableLookup.h"
#include "uvalue/products/EnvironmentalPresetRecord.h"
#include "uvalue/products/UvalueDatabase.h"

namespace {

// The SAP 2009/2012 climate region of each location of the alphabetical location list; entry
// 0 stands for no location.
constexpr std::array<int, 22> kLocationClimateRegions{
    0,  // -
    9,  // Borders
    12, // East Anglia
    11, // East Pennines
    15, // East Scotland
    17, // Highland
    6,  // Midlands
    10, // North East England
    16, // North East Scotland
    8,  // North West England/South West Scotland
    21, // Northern Ireland
    19, // Orkney
    5,  // Severn Valley
    20, // Shetland
    2,  // South East England
    4,  // South West England
    3,  // Southern England
    1,  // Thames Valley
    13, // Wales
    7,  // West Pennines
    14, // West Scotland
    18, // Western Isles
};

struct RiskShift {
    double Temperature;
    double Humidity;
};

// Shifts of the monthly values by risk level 0 to 4.
constexpr std::array<RiskShift, 5> kRiskShifts{{{0, 0}, {-1, 2}, {-1, 4}, {-2, 4}, {-4, 6}}};

constexpr int kMonths = EnvironmentalPresetRecord::kMonths;

} // namespace

int LocationToClimateRegion(int Location) {
    if (Location < 1)
        return 0;
    return TableEntry(kLocationClimateRegions, Location);
}

int ClimateRegionToLocation(int Region) {
    for (std::size_t location = 1; location < kLocationClimateRegions.size(); ++location)
        if (kLocationClimateRegions[location] == Region)
            return static_cast<int>(location);
    return -1;
}

bool LocationClimateData(const QString& Code, const QString& Name, MonthlyClimateValues& Values,
                         int& Region, int& Climate, int Class) {
    EnvironmentalPresetRecord preset;
    if (!FindEnvironmentalPreset(gUvalueDatabase.EnvironmentalConditionsList, Code, Name, preset))
        return false;
    // The values as reals: the pre-set editor writes decimals ("20.5").
    const auto value = [](const QString& Text) { return StrToReal(Text.trimmed()); };
    for (int month = 0; month < kMonths; ++month) {
        Values[static_cast<std::size_t>(month)] = value(preset.temperatureText(month));
        Values[static_cast<std::size_t>(kMonths + month)] = value(preset.humidityText(month));
    }
    Region = StrToIntDefault(preset.region.trimmed(), false);
    Climate = StrToIntDefault(preset.climate.trimmed(), false);
    const RiskShift shift = TableEntry(kRiskShifts, Class);
    for (int month = 0; month < kMonths; ++month) {
        Values[static_cast<std::size_t>(month)] += shift.Temperature;
        Values[static_cast<std::size_t>(kMonths + month)] += shift.Humidity;
    }
    return true;
}
