/*
 * Supplies the wording of the payback report: names for stored codes and the fixed notes. The four
 * name functions go through one bounds-checked lookup in the shared SAP name lists and differ in
 * the list, the offset and the text for an unknown code. The notes are constant and depend on no
 * input.
 */
#include "printing/widgets/PaybackReportTexts.h"

#include "sapmodel/texts/SapSolarWindLists.h"

#include <span>

namespace {

// Negative codes are turned away first, so the later cast to an unsigned index cannot wrap round
// to a huge number.
QString entry(std::span<const QStringView> names, int code, const QString& otherwise) {
    if (code < 0 || code >= static_cast<int>(names.size()))
        return otherwise;
    return names[static_cast<std::size_t>(code)].toString();
}

} // namespace

QString PaybackPitchName(int Pitch) {
    return entry(CollectorTiltNames, Pitch, {});
}

QString PaybackDirectionName(int Direction) {
    return entry(CollectorOrientationNames, Direction, {});
}

// The stored value counts from 0; the collector list's row 0 is empty.
QString PaybackOvershadingName(int StoredOvershading) {
    // Stored 0 reads row 1 and stored 3 reads row 4; a stored -1 lands on the empty row 0 and so
    // prints as nothing, like a code outside the list.
    return entry(CollectorOvershadingNames, StoredOvershading + 1, {});
}

// The three terrain types; any other code is "n/a".
QString PaybackTerrainName(int Terrain) {
    // Cutting the list to three rows makes code 3 "n/a" even if the list goes on; the list must
    // have at least three.
    return entry(std::span(TerrainTypeNames).first(3), Terrain, QStringLiteral("n/a"));
}

// The pieces of each note join into one string without a separator, so each piece but the last
// ends in a space.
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
