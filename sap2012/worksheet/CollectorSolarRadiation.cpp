/*
 * Turns a collector's pitch and direction codes into radiation on its surface and uses that to
 * divide an annual amount between the months. On the SAP 2012 path each month's horizontal flux is
 * multiplied by an incidence factor, the products are summed to a yearly total, and each month is
 * then set against that total. The SAP 2009 path reads fixed tables instead. SpreadOverMonths
 * picks the path, and the total and the shares must come from the same codes, region and kind for
 * the months to add up to the annual amount.
 */
#include "sap2012/worksheet/CollectorSolarRadiation.h"

#include "core/Common.h"
#include "sapmodel/openings/SolarFluxTables.h"
#include "sapmodel/products/PcdbTableRecords.h"
#include "sapmodel/tables/SapNumericTables.h"
#include "sapmodel/tables/SapTableLookup.h"

#include <array>
#include <cstddef>

namespace {

// The latitude (degrees) of the inclined-surface method without a postcode climate row.
constexpr double kDefaultLatitude = 53.5;

// The Table U5 column of a direction code.
OrientationColumn ColumnOfDirection(int DirectionCode) {
    switch (DirectionCode) {
    case 1:
        return OrientationColumn::South;
    case 2:
        return OrientationColumn::SouthEastWest;
    case 4:
        return OrientationColumn::NorthEastWest;
    case 5:
        return OrientationColumn::North;
    default:
        return OrientationColumn::EastWest;
    }
}

// The tilt (degrees) of a pitch code.
double TiltOfPitch(int PitchCode) {
    // The first entry only fills the place of code 0, so that the pitch code can index the table
    // directly.
    constexpr std::array<double, 6> kTilts = {0, 0, 30, 45, 60, 90};
    return TableEntry(kTilts, PitchCode);
}

// The horizontal flux (W/m2) of Month: the UK average, or the postcode row's for the kinds that
// read it (0 without a row).
double HorizontalFlux(int Month, const TTable171PostcodeRegion2012* Region, V98SAPTypes Kind) {
    if (!UsesPostcodeClimate(Kind))
        return TableEntry(UkHorizontalRadiation992, Month - 1);
    return Region ? TableEntry(Region->SolarRadiations, Month - 1) : 0;
}

} // namespace

double SolarIncidenceFactor(int PitchCode, int Month, const TTable171PostcodeRegion2012* Region,
                            V98SAPTypes Kind, int DirectionCode) {
    // A postcode kind without a row still gets a latitude here; it is HorizontalFlux that brings
    // its radiation to 0.
    const double latitude =
        UsesPostcodeClimate(Kind) && Region ? Region->Latitude : kDefaultLatitude;
    return InclinedSurfaceFactor(latitude, Month, TiltOfPitch(PitchCode),
                                 ColumnOfDirection(DirectionCode));
}

double SolarRadiationOnSurface(int PitchCode, int DirectionCode,
                               const TTable171PostcodeRegion2012* Region, V98SAPTypes Kind) {
    double sum = 0;
    for (int month = 1; month <= 12; ++month)
        sum += DaysOfMonth(month) * HorizontalFlux(month, Region, Kind) *
               SolarIncidenceFactor(PitchCode, month, Region, Kind, DirectionCode);
    // 0.024 is 24 hours over 1000, turning W/m2 times days into kWh/m2: 100 W/m2 over 31 days
    // gives 74.4.
    return 0.024 * sum;
}

double MonthlySolarFraction(int PitchCode, int Month, double AnnualRadiation,
                            const TTable171PostcodeRegion2012* Region, V98SAPTypes Kind,
                            int DirectionCode) {
    // 8.76 is 0.024 x 365, so a month whose flux equals the yearly mean gets a factor of 1.
    return Over(8.76 * HorizontalFlux(Month, Region, Kind) *
                    SolarIncidenceFactor(PitchCode, Month, Region, Kind, DirectionCode),
                AnnualRadiation);
}

double AnnualSolarRadiationV99(int PitchCode, int DirectionCode) {
    // The range test must come first, because code 0 less 1, cast to an unsigned index, would land
    // far outside the table.
    if (PitchCode < 1 || PitchCode > 5 || DirectionCode < 1 || DirectionCode > 5)
        return 0;
    return SolarRadiationV99[static_cast<std::size_t>(PitchCode - 1)]
                            [static_cast<std::size_t>(DirectionCode - 1)];
}

double MonthlySolarFactorV99(int PitchCode, int Month) {
    if (PitchCode < 1 || PitchCode > 5)
        return 0;
    return TableEntry(MonthlySolarFactorsV99[static_cast<std::size_t>(PitchCode - 1)], Month - 1);
}

double CollectorOvershadingFactor(int OvershadingCode) {
    return TableEntry(CollectorOvershadingFactors, OvershadingCode);
}

int DaysOfMonth(int Month) {
    return TableEntry(DaysInMonthV99, Month - 1);
}

void SpreadOverMonths(double Annual, int PitchCode, int DirectionCode, bool Sap2012,
                      const TTable171PostcodeRegion2012* Region, V98SAPTypes Kind,
                      MonthlyBox& Out) {
    // Summed once before the loop, since every month is divided by the same total.
    const double radiation =
        Sap2012 ? SolarRadiationOnSurface(PitchCode, DirectionCode, Region, Kind) : 0;
    for (int month = 1; month <= 12; ++month) {
        const double share =
            Sap2012 ? MonthlySolarFraction(PitchCode, month, radiation, Region, Kind, DirectionCode)
                    : MonthlySolarFactorV99(PitchCode, month);
        // With a factor of 1, a month of 31 days receives 31/365 of the annual amount.
        Out[static_cast<std::size_t>(month - 1)] = Annual * share * DaysOfMonth(month) / 365;
    }
}
