// The summer overheating calculation of SAP Appendix P for a SAP 2009/2012 dwelling.

#include "core/Common.h"
#include "sap2005/worksheet/DwellingOpenings.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sapmodel/formulas/ClimateFormulas.h"
#include "sapmodel/lookups/SapClimateLookups.h"
#include "sapmodel/openings/OpeningFluxes.h"
#include "sapmodel/openings/TGlassElementV98.h"

#include <algorithm>

namespace {

// The summer months of Appendix P: June, July and August.
constexpr int kFirstSummerMonth = 6;
constexpr int kLastSummerMonth = 8;

// Thermal mass parameter (kJ/m2K) at which the mass correction is 0 (Table P1).
constexpr double kNeutralThermalMass = 285;

// The thermal mass correction DeltaTMass (K): 2 - 0.007 TMP below the neutral mass, else 0; a
// dwelling that can be cross-ventilated gains a further -0.002 for each unit above it.
double ThermalMassCorrection(double TMP, bool CrossVentilation) {
    double delta = TMP < kNeutralThermalMass ? 2 - 0.007 * TMP : 0;
    if (CrossVentilation && TMP > kNeutralThermalMass)
        delta -= 0.002 * (TMP - kNeutralThermalMass);
    return delta;
}

} // namespace

void TSAP_V99_Dwelling::CalcSummerOverheating(Orientations Faces) {
    MonthlyBox& P3 = Monthly.BoxP3;
    MonthlyBox& P5 = Monthly.BoxP5;
    MonthlyBox& P6 = Monthly.BoxP6;
    MonthlyBox& P7 = Monthly.BoxP7;
    P3 = P5 = P6 = P7 = MonthlyBox{};

    HvSummer = 0.33 * OverheatingEnterAirChangeValue * DwellingVolume;
    HeatLossEoefficientUnderSummerConditions = Box[37] + HvSummer;
    TotalGSummerSolar = 0;

    // The dwelling's own SAP_981 flag: every sub-dwelling carries the actual dwelling's.
    const int version = getSAPVersion();
    // Each opening's summer gains as getGSummerSolar gives them, with the cooling flux worked
    // out once for each place.
    OpeningFluxes fluxes(LocationInCountry, Faces, version, V98SAPType, ATable171PostcodeRegion2012,
                         false);
    ForEachOpening(*this, [&](const TGlassElementV98& opening, const TElement& element) {
        const int place = fluxes.placeOf(opening);
        const TGlassElementV98::SummerSolarFactors factors = opening.getSummerSolarFactorsV99(
            SAP_981, element.CurtainWall, V98SAPType, Faces, Country, version);
        for (int m = kFirstSummerMonth; m <= kLastSummerMonth; ++m)
            P3[static_cast<std::size_t>(m - 1)] += opening.SummerSolarV99(
                fluxes.flux(place, FluxSeasons::id_CoolingFluxSeason, m), factors);
    });

    // The thermal mass parameter of the run, box (35): the entered one or the calculated one.
    DeltaTMass = ThermalMassCorrection(Box[35], getCrossVentilationPossible());

    const int region = LocationToClimateRegion(LocationInCountry);
    Tthreshold = 0;
    for (int m = kFirstSummerMonth; m <= kLastSummerMonth; ++m) {
        const std::size_t i = static_cast<std::size_t>(m - 1);
        P5[i] = P3[i] + Monthly.Box73[i] - Monthly.Box70[i];
        P6[i] = Over(P5[i], HeatLossEoefficientUnderSummerConditions);
        P7[i] = RegionalExternalTemperature(m, region) + P6[i] + DeltaTMass;
        Tthreshold = std::max(Tthreshold, P7[i]);
    }
}
