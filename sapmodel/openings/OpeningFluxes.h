#pragma once

#include "core/CommonTypes.h"
#include "sapmodel/SapEnumerations.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

class TGlassElementV98;
class TTable171PostcodeRegion2012;

// The SAP 2009/2012 solar flux on a dwelling's openings (TGlassElementV98::getFluxV99) in one
// run's climate, worked out once for each place an opening can take. The flux of an opening
// depends on nothing of it but its side of the dwelling, its kind and its pitch, so the openings
// of one place receive the same flux, to the bit, month by month: a dwelling of many windows has
// only a few places.
class OpeningFluxes {
public:
    // The climate of getFluxV99 besides the season and month.
    OpeningFluxes(int LocationInCountry, Orientations BuildingFaces, int SAPVersion,
                  V98SAPTypes V98SAPType, const TTable171PostcodeRegion2012* Table171,
                  bool RegionalClimate);

    // The place of an opening, for flux(); the opening must outlive this.
    int placeOf(const TGlassElementV98& Opening);
    // getFluxV99 of the openings of a place in a month 1-12 of a season.
    double flux(int Place, FluxSeasons Season, int Month) {
        const PlaceFluxes& place = m_places[static_cast<std::size_t>(Place)];
        const auto season = static_cast<std::size_t>(Season);
        if (Month >= 1 && Month <= 12 && season < place.Flux.size() &&
            place.Made[season][static_cast<std::size_t>(Month - 1)])
            return place.Flux[season][static_cast<std::size_t>(Month - 1)];
        return make(Place, Season, Month);
    }

private:
    // flux() the first time it is asked for.
    double make(int Place, FluxSeasons Season, int Month);

    struct PlaceFluxes {
        const TGlassElementV98* First; // the opening that made the place, asked for its flux
        NewBuildingOrientations Face;
        WindowRooflightDoorElements Kind;
        std::uint64_t PitchBits;
        // Heating, summer and cooling season, months 1-12; worked out when first asked for.
        std::array<std::array<double, 12>, 3> Flux{};
        std::array<std::array<bool, 12>, 3> Made{};
    };

    int m_location;
    Orientations m_faces;
    int m_version;
    V98SAPTypes m_kind;
    const TTable171PostcodeRegion2012* m_table171;
    bool m_regional;
    std::vector<PlaceFluxes> m_places;
};
