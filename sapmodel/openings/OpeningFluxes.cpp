/*
 * Stores solar fluxes per opening place, so that openings with the same face, kind and pitch share
 * one calculation. A caller turns an opening into an index with placeOf and then asks flux, which
 * answers from the stored months and calls make on a miss. make asks the place's first opening
 * under the climate given at construction. Stored values are not cleared, so that opening must
 * keep its face, kind and pitch.
 */
#include "sapmodel/openings/OpeningFluxes.h"

#include "sapmodel/openings/TGlassElementV98.h"

#include <bit>
#include <cstddef>

OpeningFluxes::OpeningFluxes(int LocationInCountry, Orientations BuildingFaces, int SAPVersion,
                             V98SAPTypes V98SAPType, const TTable171PostcodeRegion2012* Table171,
                             bool RegionalClimate)
    : m_location(LocationInCountry), m_faces(BuildingFaces), m_version(SAPVersion),
      m_kind(V98SAPType), m_table171(Table171), m_regional(RegionalClimate) {}

int OpeningFluxes::placeOf(const TGlassElementV98& Opening) {
    // The pitch by its bits: a pitch that is not a number is its own place too.
    const auto pitch = std::bit_cast<std::uint64_t>(Opening.RooflightPitch);
    for (std::size_t p = 0; p < m_places.size(); ++p) {
        const PlaceFluxes& place = m_places[p];
        if (place.Face == Opening.FaceOfBuilding &&
            place.Kind == Opening.WindowRooflightDoorElement && place.PitchBits == pitch)
            return static_cast<int>(p);
    }
    // Places are only appended, so an index handed out earlier stays right, but this push may move
    // the elements and end references to them.
    m_places.push_back(
        {&Opening, Opening.FaceOfBuilding, Opening.WindowRooflightDoorElement, pitch, {}, {}});
    return static_cast<int>(m_places.size()) - 1;
}

double OpeningFluxes::make(int Place, FluxSeasons Season, int Month) {
    PlaceFluxes& place = m_places[static_cast<std::size_t>(Place)];
    const auto season = static_cast<std::size_t>(Season);
    // A month outside 1-12 is asked of the opening each time, as getFluxV99 reads it.
    if (Month < 1 || Month > 12 || season >= place.Flux.size())
        return place.First->getFluxV99(Season, Month, m_location, m_faces, m_version, m_kind,
                                       m_table171, m_regional);
    const auto m = static_cast<std::size_t>(Month - 1);
    // The separate mark is needed because a flux of 0, as for an unglazed door, is a valid stored
    // result.
    if (!place.Made[season][m]) {
        place.Flux[season][m] = place.First->getFluxV99(Season, Month, m_location, m_faces,
                                                        m_version, m_kind, m_table171, m_regional);
        place.Made[season][m] = true;
    }
    return place.Flux[season][m];
}
