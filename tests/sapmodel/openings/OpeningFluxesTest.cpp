/*
 * Checks that the shared store of solar fluxes gives the same numbers as asking an opening
 * directly. Openings are first given places by placeOf, and flux is then asked by place, season
 * and month. The result is compared with getFluxV99 on the opening itself, called with the same
 * climate arguments, so the two argument lists have to be kept in step.
 */
#include "sapmodel/openings/OpeningFluxes.h"

#include "sapmodel/openings/TGlassElementV98.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

using Kind = WindowRooflightDoorElements;
using Face = NewBuildingOrientations;

// Only face, kind, pitch and area vary; glazing, frame and the rest are fixed, so a difference in
// place or flux can come only from these four.
TGlassElementV98 Opening(Face face, Kind kind, double pitch, double area) {
    return TGlassElementV98(GlassElementTypesNew::id_DblAirLowESoft, 1.6, area, 1.0, face,
                            NewSAPWindowFrames::id_PVCU, GlassSpaces::id_16mm, QString(), QString(),
                            0, 0, 0, 0, 2, SourcesOfGlassUvalue::id_Table6e_SourceOfGlassUvalue,
                            kind, 0, 0, 0, 0, 0, 0, false, 0, pitch);
}

// Comparing bit patterns lets a NaN flux equal an identical NaN, which == on doubles would refuse,
// and tells 0 from -0.
std::uint64_t Bits(double Value) {
    return std::bit_cast<std::uint64_t>(Value);
}

} // namespace

// Openings of one side, kind and pitch share a place; every flux is the opening's own to the
// bit, in every season, month and climate, a pitch that is not a number and a month outside
// the year included.
TEST(OpeningFluxes, GiveEachOpeningItsOwnFluxOncePerPlace) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<TGlassElementV98> openings = {
        Opening(Face::id_Front, Kind::id_Window, 30, 1.2),
        Opening(Face::id_Front, Kind::id_Window, 30, 2.5), // the first's place
        Opening(Face::id_Back, Kind::id_Window, 30, 1.2),
        Opening(Face::id_Left, Kind::id_SolidDoor, 30, 1.9),
        Opening(Face::id_Front, Kind::id_RLightDblUnder70, 30, 0.8),
        Opening(Face::id_Front, Kind::id_RLightDblUnder70, 45, 0.8),
        Opening(Face::id_Right, Kind::id_RLightDblOver70, 30, 0.6),
        Opening(Face::id_Right, Kind::id_RLightDblUnder70, nan, 0.6),
        Opening(Face::id_Right, Kind::id_RLightDblUnder70, nan, 0.7), // the NaN pitch's place
        Opening(Face::id_BackRight, Kind::id_HalfGlazedDoor, 30, 1.9),
    };
    // Places are numbered from 0 in the order first met. Area does not count, so the first two
    // openings share 0. The two NaN pitches share 6, although NaN never equals itself under ==; a
    // plain comparison would give the second a place of its own.
    const std::vector<int> expectedPlaces = {0, 0, 1, 2, 3, 4, 5, 6, 6, 7};

    struct Climate {
        int Version;
        V98SAPTypes Kind;
        Orientations Faces;
        bool Regional;
    };
    const Climate climates[] = {
        {990, V98SAPTypes::ActualDER_V98SAPTypes, Orientations::id_SE, false},
        {991, V98SAPTypes::Ratings_V98SAPTypes, Orientations::id_W, true},
        {992, V98SAPTypes::ActualDER_V98SAPTypes, Orientations::id_N, false},
        {992, V98SAPTypes::TargetTER_V98_SAPTypes, Orientations::id_EW, true},
    };
    const FluxSeasons seasons[] = {FluxSeasons::id_HeatingFluxSeason,
                                   FluxSeasons::id_SummerFluxSeason,
                                   FluxSeasons::id_CoolingFluxSeason};
    for (const Climate& c : climates) {
        // A new store for each climate, since its arguments are fixed at construction; the
        // numbering of places starts again at 0.
        OpeningFluxes fluxes(7, c.Faces, c.Version, c.Kind, nullptr, c.Regional);
        std::vector<int> places;
        for (const TGlassElementV98& o : openings)
            places.push_back(fluxes.placeOf(o));
        EXPECT_EQ(places, expectedPlaces);
        // Asked twice: the second time from what the first worked out.
        for (int pass = 0; pass < 2; ++pass)
            for (FluxSeasons season : seasons)
                for (int month = 0; month <= 13; ++month)
                    for (std::size_t i = 0; i < openings.size(); ++i) {
                        // Months 0 and 13 lie outside the year and must still agree. Two passes, 3
                        // seasons, 14 months and 10 openings make 840 comparisons per climate.
                        const double own = openings[i].getFluxV99(
                            season, month, 7, c.Faces, c.Version, c.Kind, nullptr, c.Regional);
                        EXPECT_EQ(Bits(fluxes.flux(places[i], season, month)), Bits(own))
                            << "version " << c.Version << " season " << static_cast<int>(season)
                            << " month " << month << " opening " << i;
                    }
    }
}
