// The summer overheating step of the SAP 2005 worksheet.

#include "sap2005/worksheet/Sap2005Worksheet.h"

#include "core/Common.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sap2005/worksheet/DwellingOpenings.h"
#include "sapmodel/tables/SapNumericTables.h"

namespace {

// The month whose summer flux the openings' gains are worked out with (July).
constexpr int kSummerMonth = 7;
// Thermal mass parameter (kJ/m2K) from which the mass adds nothing to the threshold.
constexpr double kHeavyThermalMass = 10;

} // namespace

// The threshold temperature of the summer overheating check, with the dwelling as it faces. A
// dwelling whose front faces east-west is tried facing each of the eight orientations in turn:
// the first with the highest threshold is reported as the worst, and the results of the last one
// tried (north-west) remain.
void Sap2005Worksheet::SummerOverheating() {
    if (d.BuildingFaces != Orientations::id_EW) {
        CalcSummerOverheating();
        return;
    }
    double worst = -999;
    for (int o = static_cast<int>(Orientations::id_N); o <= static_cast<int>(Orientations::id_NW);
         ++o) {
        const auto faces = static_cast<Orientations>(o);
        CalcSummerOverheating(faces);
        if (d.Tthreshold > worst) {
            worst = d.Tthreshold;
            d.WorstCaseBuildingOrientationForSummerOverheating = faces;
        }
    }
}

void Sap2005Worksheet::CalcSummerOverheating() {
    CalcSummerOverheating(d.BuildingFaces);
}

void Sap2005Worksheet::CalcSummerOverheating(Orientations Faces) {
    d.HvSummer = 0.33 * d.OverheatingEnterAirChangeValue * d.DwellingVolume;
    d.HeatLossEoefficientUnderSummerConditions = d.Box[35] + d.HvSummer;

    d.TotalGSummerSolar = 0;
    const int version = d.getSAPVersion();
    ForEachOpening(d, [&](const TGlassElementV98& opening, const TElement& element) {
        d.TotalGSummerSolar += opening.getGSummerSolar(
            d.SAP_981, false, element.CurtainWall, d.V98SAPType, kSummerMonth, d.LocationInCountry,
            Faces, version, nullptr, d.Country);
    });
    d.TotalSummerGains = d.TotalGSummerSolar + d.Box[55];
    d.SummerGainLossRation = Over(d.TotalSummerGains, d.HeatLossEoefficientUnderSummerConditions);

    // A region index outside the table is taken as region 0 in this run already; the entry stays.
    const int regions = static_cast<int>(SummerTemperatureByRegion.size());
    const int entered = d.OverheatingBuildingRegionz;
    d.OverheatingBuildingRegionzToUseInCalculation =
        entered < 0 || entered >= regions ? 0 : entered;
    d.TeSummer = SummerTemperatureByRegion[static_cast<std::size_t>(
        d.OverheatingBuildingRegionzToUseInCalculation)];

    d.DeltaTMass = d.OverheatingTMP < kHeavyThermalMass ? 2.0 - 0.2 * d.OverheatingTMP : 0;
    d.Tthreshold = d.TeSummer + d.SummerGainLossRation + d.DeltaTMass;
}
