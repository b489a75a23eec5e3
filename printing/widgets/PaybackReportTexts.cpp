#include "printing/widgets/PaybackReportTexts.h"

#include <array>

namespace {

// By code; entry 0 of the first two has no text.
constexpr std::array<const char*, 6> pitchNames = {"",           "Horizontal", "30 degrees",
                                                   "45 degrees", "60 degrees", "Vertical"};
constexpr std::array<const char*, 6> directionNames = {"",          "South", "SE/SW",
                                                       "East/West", "NE/NW", "North"};
// By the stored value 0 to 3 (the table of the report counts them from 1).
constexpr std::array<const char*, 4> overshadingNames = {
    "Heavy (>80 % sky blocked)", "Significant (>60-80 % sky blocked)",
    "Modest (20-60 % sky blocked)", "None or very little  (<20 % sky blocked)"};
constexpr std::array<const char*, 3> terrainNames = {"Dense urban", "Low rise urban / suburan",
                                                     "Rural"};

template <std::size_t N>
QString entry(const std::array<const char*, N>& names, int code, const QString& otherwise) {
    if (code < 0 || code >= static_cast<int>(N))
        return otherwise;
    return QString::fromUtf8(names[static_cast<std::size_t>(code)]);
}

} // namespace

QString PaybackPitchName(int Pitch) {
    return entry(pitchNames, Pitch, {});
}

QString PaybackDirectionName(int Direction) {
    return entry(directionNames, Direction, {});
}

QString PaybackOvershadingName(int StoredOvershading) {
    return entry(overshadingNames, StoredOvershading, {});
}

QString PaybackTerrainName(int Terrain) {
    return entry(terrainNames, Terrain, QStringLiteral("n/a"));
}

QString PaybackPVNote() {
    return QStringLiteral(
        "The performance of solar PV systems is impossible to predict with certainty due to the "
        "variability in the amount of solar radiation (sunlight) from location to location and "
        "from year to year. This estimate is based upon the Government's standard assessment "
        "procedure for energy rating of buildings (SAP) and is given as guidance only. It should "
        "not be considered as a guarantee of performance.");
}

QString PaybackWindNote() {
    return QStringLiteral(
        "This energy performance estimate is based upon a standardised method using publicly "
        "available information. It is given as guidance only and should not be considered to be "
        "a guarantee. The energy performance of wind turbine systems is impossible to predict "
        "with a high degree of certainty due to the variability in the wind from location to "
        "location and from year to year.");
}

QString PaybackWindMonitoringNote() {
    return QStringLiteral(
        "For a greater level of certainty, it is recommended that on-site wind speed monitoring "
        "is undertaken ideally for at least a year. Note: it may be useful to monitor for "
        "shorter periods, especially if the acquired data is then correlated with other sources "
        "in order to estimate an annual mean wind speed.");
}
