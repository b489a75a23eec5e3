#include "sapmodel/formulas/WindTurbineFormulas.h"

#include "core/Common.h"
#include "sapmodel/tables/SapNumericTables.h"

#include <algorithm>
#include <cstddef>
#include <numbers>

namespace {

// Mean wind speed (m/s) that the terrain's speed factors scale.
constexpr double kReferenceWindSpeed = 5;
// Half the air density (kg/m3) and the turbine's power coefficient.
constexpr double kHalfAirDensity = 0.6125;
constexpr double kTurbinePowerCoefficient = 0.24;
// The wind's energy over the year relative to its mean speed cubed, and hours in a year.
constexpr double kWindEnergyPatternFactor = 1.9;
constexpr double kHoursPerYear = 8766;

bool IsTableTerrain(int Terrain) {
    return Terrain >= 0 && Terrain < static_cast<int>(WindHeightsByTerrain.size());
}

} // namespace

double WindSpeedFactor(int Terrain, double HubHeight) {
    if (!IsTableTerrain(Terrain))
        return 0;
    const auto& heights = WindHeightsByTerrain[static_cast<std::size_t>(Terrain)];
    const auto& factors = WindFactorsByTerrain[static_cast<std::size_t>(Terrain)];
    std::size_t lower = 0;
    for (std::size_t k = 0; k < heights.size(); ++k)
        if (heights[k] <= HubHeight)
            lower = k;
    const std::size_t upper = std::min(lower + 1, heights.size() - 1);
    return InterpolateLinear(factors[lower], factors[upper], heights[lower], heights[upper],
                             HubHeight);
}

WindTurbineOutput WindTurbineYield(int Terrain, double HubHeight, double RotorDiameter,
                                   int Turbines) {
    WindTurbineOutput out;
    out.LimitedHeight = HubHeight;
    if (IsTableTerrain(Terrain))
        out.LimitedHeight = std::min<double>(
            HubHeight, WindHeightsByTerrain[static_cast<std::size_t>(Terrain)].back());
    out.AverageWindSpeed = WindSpeedFactor(Terrain, HubHeight) * kReferenceWindSpeed;
    const double v = out.AverageWindSpeed;
    out.Pwind = kHalfAirDensity * v * v * v * RotorDiameter * RotorDiameter * std::numbers::pi / 4 *
                kTurbinePowerCoefficient;
    out.EWind = Turbines * out.Pwind * kWindEnergyPatternFactor * kHoursPerYear * 0.001;
    return out;
}
